// a2dImageRGBA: the kit's RGBA pixel buffer, 4 bytes a pixel (R, G, B, A), rows stored
// bottom row first. A copy owns its own pixels.
#pragma once

#include <wx/image.h>

#include <cstddef>
#include <vector>

class a2dImageRGBA
{
public:
    // Empty (0 by 0).
    a2dImageRGBA() = default;
    // width by height pixels, all bytes 0; a negative size or one too large to hold is
    // refused and gives an empty buffer.
    a2dImageRGBA(int width, int height);
    // The image's pixels, its bottom row first. Alpha is the image's alpha scaled by
    // alpha / 255; without an alpha channel 0 where the mask hides a pixel, else alpha.
    a2dImageRGBA(const wxImage& image, unsigned char alpha = 255);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool IsOk() const { return m_width > 0 && m_height > 0; }
    // The bytes, row after row from the bottom; null when empty.
    unsigned char* GetData() { return m_pixels.empty() ? nullptr : m_pixels.data(); }
    const unsigned char* GetData() const { return m_pixels.empty() ? nullptr : m_pixels.data(); }
    size_t GetDataSize() const { return m_pixels.size(); }
    // The 4 bytes of pixel (x, row) counted from the bottom row; x and row in range.
    const unsigned char* GetPixel(int x, int row) const
    {
        return &m_pixels[(static_cast<size_t>(row) * m_width + x) * 4];
    }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<unsigned char> m_pixels;
};

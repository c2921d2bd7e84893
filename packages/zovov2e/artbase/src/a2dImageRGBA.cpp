#include "artbase/a2dImageRGBA.h"

#include <wx/debug.h>

#include <cstdint>

namespace
{
// Whether width by height pixels of 4 bytes fit in memory's address range.
bool Holdable(int width, int height)
{
    return width >= 0 && height >= 0 &&
           (height == 0 || static_cast<size_t>(width) <= SIZE_MAX / 4 / static_cast<size_t>(height));
}
} // namespace

a2dImageRGBA::a2dImageRGBA(int width, int height)
{
    wxCHECK_RET(Holdable(width, height), "invalid RGBA image size");
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<size_t>(width) * height * 4, 0);
}

a2dImageRGBA::a2dImageRGBA(const wxImage& image, unsigned char alpha)
{
    if (!image.IsOk() || image.GetWidth() <= 0 || image.GetHeight() <= 0)
        return;
    m_width = image.GetWidth();
    m_height = image.GetHeight();
    m_pixels.resize(static_cast<size_t>(m_width) * m_height * 4);
    const unsigned char* rgb = image.GetData();
    const unsigned char* source = image.HasAlpha() ? image.GetAlpha() : nullptr;
    unsigned char* target = m_pixels.data();
    for (int row = m_height - 1; row >= 0; --row)
        for (int x = 0; x < m_width; ++x)
        {
            const size_t at = static_cast<size_t>(row) * m_width + x;
            target[0] = rgb[at * 3];
            target[1] = rgb[at * 3 + 1];
            target[2] = rgb[at * 3 + 2];
            if (source)
                target[3] = static_cast<unsigned char>(source[at] * alpha / 255);
            else
                target[3] = image.IsTransparent(x, row, 128) ? 0 : alpha;
            target += 4;
        }
}

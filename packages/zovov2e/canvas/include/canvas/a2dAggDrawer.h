// a2dAggDrawer: the drawer on an RGBA buffer of its own, rendered with AGG
// (anti-aliased, with alpha): fills (solid, gradient, hatch, pattern) as spans,
// strokes with width, join, cap and dash, clip polygons as an 8-bit mask.
#pragma once

#include <vector>

#include "canvas/a2dDrawer2D.h"

class a2dAggDrawer : public a2dDeviceOutlineDrawer
{
    wxDECLARE_DYNAMIC_CLASS(a2dAggDrawer);

public:
    // The buffer starts white and opaque.
    a2dAggDrawer(int width = 100, int height = 100);
    a2dAggDrawer(const a2dAggDrawer& other);
    ~a2dAggDrawer() override;

    void SetBufferSize(int width, int height) override;
    // The whole buffer as a bitmap (converted on each call).
    wxBitmap GetBuffer() const override;
    // Converts only the rectangle.
    void BlitBuffer(wxDC& dc, const wxRect& rect, const wxPoint& offset = wxPoint(0, 0)) override;
    void ShiftBuffer(int dxy, bool yshift) override;
    bool HasAlpha() const override { return true; }

    // The pixels, 4 bytes (red, green, blue, alpha) each, row by row.
    const std::vector<unsigned char>& GetRgba() const { return m_rgba; }
    unsigned char* GetRgbaData() { return m_rgba.data(); }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    void DoSetClippingRegion() override;
    void DoDrawPoint(double x, double y) override;
    // Device fonts are drawn by the toolkit into a coverage bitmap, then blended.
    void DoDrawText(const wxString& text, double x, double y, int alignment, bool background) override;
    // The covered device pixels blended into the buffer (within the clip mask).
    void DoDrawImage(const wxImage& image, double xc, double yc, double width, double height,
                     wxUint8 opacity) override;
    void DoDrawImageRGBA(const a2dImageRGBA& image, double x, double y, double width, double height,
                         wxUint8 opacity) override;
    // Blends device pixels (straight RGBA over area) into the buffer.
    void BlendDevicePixels(const wxRect& area, const std::vector<unsigned char>& rgba);
    void DrawDeviceShape(const std::vector<DeviceContour>& contours, bool closed, wxPolygonFillMode fillRule) override;
    void InvertOutline(const std::vector<DeviceContour>& contours, bool closed);

    std::vector<unsigned char> m_rgba;
    // Coverage of the clip polygons; used only while m_maskActive.
    std::vector<unsigned char> m_mask;
    bool m_maskActive = false;
};

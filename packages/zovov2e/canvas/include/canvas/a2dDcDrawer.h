// a2dDcDrawer: the drawer on a toolkit device context given by SetRenderDC, and
// a2dMemDcDrawer, the drawer on an off-screen bitmap of its own (drawn through a
// memory device context; inverting outlines change the bitmap's pixels directly,
// because inverting drawing on a memory device context does not restore them when
// drawn twice).
#pragma once

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>

#include <memory>

#include "canvas/a2dDrawer2D.h"

class a2dDcDrawer : public a2dDeviceOutlineDrawer
{
    wxDECLARE_DYNAMIC_CLASS(a2dDcDrawer);

public:
    a2dDcDrawer(int width = 100, int height = 100);
    a2dDcDrawer(const a2dDcDrawer& other);
    ~a2dDcDrawer() override;

    // Draws on dc from now on until called again with null; not owned.
    void SetRenderDC(wxDC* dc);
    wxDC* GetRenderDC() const { return m_renderDC; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    void DoSetClippingRegion() override;
    void DoDrawPoint(double x, double y) override;
    void DrawDeviceShape(const std::vector<DeviceContour>& contours, bool closed, wxPolygonFillMode fillRule) override;
    // Device fonts are drawn by the context itself, upright, in the stroke colour,
    // scaled to the text box's height in pixels.
    void DoDrawText(const wxString& text, double x, double y, int alignment, bool background) override;
    // The covered device pixels as one bitmap with alpha.
    void DoDrawImage(const wxImage& image, double xc, double yc, double width, double height,
                     wxUint8 opacity) override;
    void DoDrawImageRGBA(const a2dImageRGBA& image, double x, double y, double width, double height,
                         wxUint8 opacity) override;
    // Draws device pixels (straight RGBA over area) as one bitmap with alpha.
    void DrawDevicePixels(const wxRect& area, const std::vector<unsigned char>& rgba);

    // The device context drawn on now, or null.
    virtual wxDC* GetDrawDC() const { return m_renderDC; }
    // The inverting styles: the outlines with inverted pixels. The base inverts
    // through the context's logical function.
    virtual void InvertOutline(const std::vector<DeviceContour>& contours, bool closed);
    // Applies the clip rectangle and polygons to dc.
    void ApplyClipping(wxDC& dc) const;
    // Fills the polygons (device points) with the active fill.
    void FillPolygons(wxDC& dc, const std::vector<std::vector<wxPoint>>& polygons, wxPolygonFillMode fillRule);
    void StrokeOutlines(wxDC& dc, const std::vector<std::vector<wxPoint>>& outlines, bool closed);

    wxDC* m_renderDC = nullptr;
};

class a2dMemDcDrawer : public a2dDcDrawer
{
    wxDECLARE_DYNAMIC_CLASS(a2dMemDcDrawer);

public:
    // The bitmap is made on first use, so that a drawer exists without a display.
    a2dMemDcDrawer(int width = 100, int height = 100);
    a2dMemDcDrawer(const a2dMemDcDrawer& other);
    ~a2dMemDcDrawer() override;

    void SetBufferSize(int width, int height) override;
    // The buffer bitmap (shared data); null without a display.
    wxBitmap GetBuffer() const override;
    void BeginDraw() override;
    void EndDraw() override;
    void ShiftBuffer(int dxy, bool yshift) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    wxDC* GetDrawDC() const override;
    void InvertOutline(const std::vector<DeviceContour>& contours, bool closed) override;
    void DoSetClippingRegion() override;

    // Makes the bitmap (white) when missing; false without a display.
    bool EnsureBuffer();
    void SelectBuffer();
    void DeselectBuffer();

    wxBitmap m_buffer;
    std::unique_ptr<wxMemoryDC> m_memDC;
};

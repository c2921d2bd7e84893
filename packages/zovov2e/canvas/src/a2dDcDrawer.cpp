#include "canvas/a2dDcDrawer.h"

#include "a2dPixelInvert.h"
#include "artbase/a2dStockStyles.h"

#include <wx/app.h>
#include <wx/rawbmp.h>
#include <wx/region.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(a2dDcDrawer, a2dDeviceOutlineDrawer);
wxIMPLEMENT_DYNAMIC_CLASS(a2dMemDcDrawer, a2dDcDrawer);

namespace
{
int Round(double v)
{
    const double limit = 1.0e7;
    return static_cast<int>(std::floor(std::max(-limit, std::min(limit, v)) + 0.5));
}

std::vector<wxPoint> ToPoints(const std::vector<wxRealPoint>& points)
{
    std::vector<wxPoint> out;
    out.reserve(points.size());
    for (const wxRealPoint& p : points)
        out.emplace_back(Round(p.x), Round(p.y));
    return out;
}

wxColour Opaque(const wxColour& colour)
{
    return wxColour(colour.Red(), colour.Green(), colour.Blue());
}

wxPenStyle PenStyleOf(a2dStrokeStyle style)
{
    switch (style)
    {
    case a2dSTROKE_DOT: return wxPENSTYLE_DOT;
    case a2dSTROKE_LONG_DASH: return wxPENSTYLE_LONG_DASH;
    case a2dSTROKE_SHORT_DASH: return wxPENSTYLE_SHORT_DASH;
    case a2dSTROKE_DOT_DASH: return wxPENSTYLE_DOT_DASH;
    case a2dSTROKE_BDIAGONAL_HATCH: return wxPENSTYLE_BDIAGONAL_HATCH;
    case a2dSTROKE_CROSSDIAG_HATCH: return wxPENSTYLE_CROSSDIAG_HATCH;
    case a2dSTROKE_FDIAGONAL_HATCH: return wxPENSTYLE_FDIAGONAL_HATCH;
    case a2dSTROKE_CROSS_HATCH: return wxPENSTYLE_CROSS_HATCH;
    case a2dSTROKE_HORIZONTAL_HATCH: return wxPENSTYLE_HORIZONTAL_HATCH;
    case a2dSTROKE_VERTICAL_HATCH: return wxPENSTYLE_VERTICAL_HATCH;
    case a2dSTROKE_STIPPLE:
    case a2dSTROKE_STIPPLE_MASK_OPAQUE:
    case a2dSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT: return wxPENSTYLE_STIPPLE;
    default: return wxPENSTYLE_SOLID;
    }
}

wxBrushStyle HatchOf(a2dFillStyle style)
{
    switch (style)
    {
    case a2dFILL_BDIAGONAL_HATCH:
    case a2dFILL_TWOCOL_BDIAGONAL_HATCH: return wxBRUSHSTYLE_BDIAGONAL_HATCH;
    case a2dFILL_CROSSDIAG_HATCH:
    case a2dFILL_TWOCOL_CROSSDIAG_HATCH: return wxBRUSHSTYLE_CROSSDIAG_HATCH;
    case a2dFILL_FDIAGONAL_HATCH:
    case a2dFILL_TWOCOL_FDIAGONAL_HATCH: return wxBRUSHSTYLE_FDIAGONAL_HATCH;
    case a2dFILL_CROSS_HATCH:
    case a2dFILL_TWOCOL_CROSS_HATCH: return wxBRUSHSTYLE_CROSS_HATCH;
    case a2dFILL_HORIZONTAL_HATCH:
    case a2dFILL_TWOCOL_HORIZONTAL_HATCH: return wxBRUSHSTYLE_HORIZONTAL_HATCH;
    case a2dFILL_VERTICAL_HATCH:
    case a2dFILL_TWOCOL_VERTICAL_HATCH: return wxBRUSHSTYLE_VERTICAL_HATCH;
    default: return wxBRUSHSTYLE_SOLID;
    }
}

bool IsGradient(const a2dFill& fill)
{
    const a2dFillStyle style = fill.GetStyle();
    return fill.GetType() == a2dFILL_GRADIENT_FILL_LINEAR || fill.GetType() == a2dFILL_GRADIENT_FILL_RADIAL ||
           style == a2dFILL_GRADIENT_FILL_XY_LINEAR || style == a2dFILL_GRADIENT_FILL_XY_RADIAL ||
           style == a2dFILL_GRADIENT_FILL_XY_DROP;
}

bool DrawsNothing(const a2dFill& fill)
{
    return !fill.GetRefData() || fill.GetType() == a2dFILL_NULL || fill.GetStyle() == a2dFILL_TRANSPARENT ||
           fill.GetStyle() == a2dFILL_NULLFILL || fill.GetStyle() == a2dFILL_INHERIT ||
           fill.GetStyle() == a2dFILL_LAYER || !fill.GetFillEnabled();
}
} // namespace

// ----------------------------------------------------------------------------
// a2dDcDrawer
// ----------------------------------------------------------------------------

a2dDcDrawer::a2dDcDrawer(int width, int height)
    : a2dDeviceOutlineDrawer(width, height)
{
}

a2dDcDrawer::a2dDcDrawer(const a2dDcDrawer& other)
    : a2dDeviceOutlineDrawer(other)
{
}

a2dDcDrawer::~a2dDcDrawer() = default;

a2dObject* a2dDcDrawer::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dDcDrawer(*this);
}

void a2dDcDrawer::SetRenderDC(wxDC* dc)
{
    m_renderDC = dc;
    if (m_renderDC)
        ApplyClipping(*m_renderDC);
}

void a2dDcDrawer::DoSetClippingRegion()
{
    if (wxDC* dc = GetDrawDC())
        ApplyClipping(*dc);
}

void a2dDcDrawer::ApplyClipping(wxDC& dc) const
{
    dc.DestroyClippingRegion();
    const wxRect clip = GetClippingRegionDev();
    if (GetClipPolygons().empty())
    {
        if (clip != wxRect(0, 0, m_width, m_height))
            dc.SetDeviceClippingRegion(clip.IsEmpty() ? wxRect(0, 0, 0, 0) : clip);
        return;
    }
    wxRegion region(clip);
    for (const ClipPolygon& polygon : GetClipPolygons())
    {
        const std::vector<wxPoint> points = ToPoints(polygon.m_points);
        const wxRegion shape = points.size() >= 3
                                   ? wxRegion(points.size(), points.data(), polygon.m_fillRule)
                                   : wxRegion();
        switch (polygon.m_operation)
        {
        case a2dCLIP_AND: region.Intersect(shape); break;
        case a2dCLIP_OR: region.Union(shape); break;
        case a2dCLIP_XOR: region.Xor(shape); break;
        case a2dCLIP_DIFF: region.Subtract(shape); break;
        case a2dCLIP_COPY: region = shape; break;
        }
    }
    region.Intersect(clip);
    if (region.IsEmpty())
        dc.SetDeviceClippingRegion(wxRect(0, 0, 0, 0));
    else
        dc.SetDeviceClippingRegion(region);
}

void a2dDcDrawer::DoDrawPoint(double x, double y)
{
    double dx, dy;
    GetUserToDevice().TransformPoint(x, y, dx, dy);
    if (IsInverting())
    {
        InvertOutline({ DeviceContour{ wxRealPoint(dx, dy) } }, false);
        return;
    }
    wxDC* dc = GetDrawDC();
    const a2dStroke stroke = GetActiveStroke();
    if (!dc || !stroke.GetRefData() || !a2dStroke::IsVisibleStyle(stroke.GetStyle()))
        return;
    dc->SetPen(wxPen(Opaque(stroke.GetColour()), 1));
    dc->DrawPoint(Round(dx), Round(dy));
}

void a2dDcDrawer::DoDrawImage(const wxImage& image, double xc, double yc, double width, double height,
                              wxUint8 opacity)
{
    wxRect area;
    std::vector<unsigned char> rgba;
    if (GetDrawDC() && ImageDevicePixels(image, xc, yc, width, height, opacity, area, rgba))
        DrawDevicePixels(area, rgba);
}

void a2dDcDrawer::DoDrawImageRGBA(const a2dImageRGBA& image, double x, double y, double width, double height,
                                  wxUint8 opacity)
{
    wxRect area;
    std::vector<unsigned char> rgba;
    if (GetDrawDC() && ImageDevicePixels(image, x, y, width, height, opacity, area, rgba))
        DrawDevicePixels(area, rgba);
}

void a2dDcDrawer::DrawDevicePixels(const wxRect& area, const std::vector<unsigned char>& rgba)
{
    wxDC* dc = GetDrawDC();
    if (!dc)
        return;
    wxImage patch(area.width, area.height, false);
    patch.InitAlpha();
    unsigned char* rgb = patch.GetData();
    unsigned char* alpha = patch.GetAlpha();
    const size_t count = static_cast<size_t>(area.width) * area.height;
    for (size_t i = 0; i < count; ++i)
    {
        rgb[i * 3] = rgba[i * 4];
        rgb[i * 3 + 1] = rgba[i * 4 + 1];
        rgb[i * 3 + 2] = rgba[i * 4 + 2];
        alpha[i] = rgba[i * 4 + 3];
    }
    dc->DrawBitmap(wxBitmap(patch), area.x, area.y, true);
}

void a2dDcDrawer::DrawDeviceShape(const std::vector<DeviceContour>& contours, bool closed, wxPolygonFillMode fillRule)
{
    std::vector<std::vector<wxPoint>> device;
    std::vector<DeviceContour> kept;
    for (const DeviceContour& contour : contours)
        if (!contour.empty())
        {
            device.push_back(ToPoints(contour));
            kept.push_back(contour);
        }
    if (device.empty())
        return;
    if (IsInverting())
    {
        InvertOutline(kept, closed);
        return;
    }
    wxDC* dc = GetDrawDC();
    if (!dc)
        return;
    if (closed)
        FillPolygons(*dc, device, fillRule);
    StrokeOutlines(*dc, device, closed);
}

void a2dDcDrawer::DoDrawText(const wxString& text, double x, double y, int alignment, bool background)
{
    a2dDeviceOutlineDrawer::DoDrawText(text, x, y, alignment, background);
    wxDC* dc = GetDrawDC();
    const a2dStroke stroke = GetActiveStroke();
    if (!dc || IsInverting() || !stroke.GetRefData() || !a2dStroke::IsVisibleStyle(stroke.GetStyle()))
        return;
    DeviceFontText placed;
    if (!PlaceDeviceFontText(text, x, y, alignment, placed))
        return;
    dc->SetFont(placed.m_font);
    dc->SetTextForeground(Opaque(stroke.GetColour()));
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int left = Round(placed.m_topLeft.x), top = Round(placed.m_topLeft.y);
    if (std::fabs(placed.m_angle) < 1e-9)
        dc->DrawText(text, left, top);
    else
        dc->DrawRotatedText(text, left, top, placed.m_angle);
}

void a2dDcDrawer::FillPolygons(wxDC& dc, const std::vector<std::vector<wxPoint>>& polygons, wxPolygonFillMode fillRule)
{
    const a2dFill fill = GetActiveFill();
    if (DrawsNothing(fill))
        return;
    std::vector<wxPoint> points;
    std::vector<int> counts;
    for (const std::vector<wxPoint>& polygon : polygons)
        if (polygon.size() >= 3)
        {
            points.insert(points.end(), polygon.begin(), polygon.end());
            counts.push_back(static_cast<int>(polygon.size()));
        }
    if (counts.empty())
        return;
    // The context takes several polygons only from two on.
    auto fillAll = [&]() {
        if (counts.size() == 1)
            dc.DrawPolygon(counts[0], points.data(), 0, 0, fillRule);
        else
            dc.DrawPolyPolygon(static_cast<int>(counts.size()), counts.data(), points.data(), 0, 0, fillRule);
    };
    dc.SetPen(*wxTRANSPARENT_PEN);
    if (IsGradient(fill))
    {
        // The gradient is painted over the outlines' box inside a clip of the outlines.
        wxRect box(points[0], points[0]);
        for (const wxPoint& p : points)
            box.Union(wxRect(p, p));
        wxRegion region(static_cast<size_t>(counts[0]), points.data(), fillRule);
        size_t first = counts[0];
        for (size_t i = 1; i < counts.size(); ++i)
        {
            const wxRegion shape(static_cast<size_t>(counts[i]), &points[first], fillRule);
            first += counts[i];
            if (fillRule == wxODDEVEN_RULE)
                region.Xor(shape);
            else
                region.Union(shape);
        }
        region.Intersect(wxRegion(GetEffectiveClip()));
        if (region.IsEmpty())
            return;
        dc.SetDeviceClippingRegion(region);
        if (fill.GetType() == a2dFILL_GRADIENT_FILL_RADIAL || fill.GetStyle() == a2dFILL_GRADIENT_FILL_XY_RADIAL ||
            fill.GetStyle() == a2dFILL_GRADIENT_FILL_XY_DROP)
            dc.GradientFillConcentric(box, Opaque(fill.GetColour2()), Opaque(fill.GetColour()));
        else
        {
            // The direction that the start and stop points mainly run in.
            const wxPoint2DDouble start = fill.GetStart(), stop = fill.GetStop();
            const double dx = stop.m_x - start.m_x, dy = stop.m_y - start.m_y;
            wxDirection direction = wxRIGHT;
            if (std::fabs(dy) > std::fabs(dx))
                direction = dy > 0 ? wxDOWN : wxUP;
            else if (dx < 0)
                direction = wxLEFT;
            dc.GradientFillLinear(box, Opaque(fill.GetColour()), Opaque(fill.GetColour2()), direction);
        }
        ApplyClipping(dc);
        return;
    }
    const a2dFillStyle style = fill.GetStyle();
    if (style >= a2dFILL_TWOCOL_BDIAGONAL_HATCH && style <= a2dFILL_TWOCOL_VERTICAL_HATCH)
    {
        // The second colour fills under the hatch lines.
        dc.SetBrush(wxBrush(Opaque(fill.GetColour2())));
        fillAll();
        dc.SetBrush(wxBrush(Opaque(fill.GetColour()), HatchOf(style)));
    }
    else if (style >= a2dFILL_BDIAGONAL_HATCH && style <= a2dFILL_VERTICAL_HATCH)
        dc.SetBrush(wxBrush(Opaque(fill.GetColour()), HatchOf(style)));
    else if (fill.GetType() == a2dFILL_BITMAP && fill.GetStipple().IsOk())
        dc.SetBrush(wxBrush(fill.GetStipple()));
    else
        dc.SetBrush(wxBrush(Opaque(fill.GetColour())));
    fillAll();
}

void a2dDcDrawer::StrokeOutlines(wxDC& dc, const std::vector<std::vector<wxPoint>>& outlines, bool closed)
{
    const a2dStroke stroke = GetActiveStroke();
    if (!stroke.GetRefData() || stroke.GetType() == a2dSTROKE_NULL || !a2dStroke::IsVisibleStyle(stroke.GetStyle()))
        return;
    const int width = std::max(1, Round(GetStrokeWidthDevice()));
    wxPen pen(Opaque(stroke.GetColour()), width, PenStyleOf(stroke.GetStyle()));
    if (pen.GetStyle() == wxPENSTYLE_STIPPLE)
    {
        if (stroke.GetStipple().IsOk())
            pen.SetStipple(stroke.GetStipple());
        else
            pen.SetStyle(wxPENSTYLE_SOLID);
    }
    pen.SetJoin(stroke.GetJoin());
    pen.SetCap(stroke.GetCap());
    dc.SetPen(pen);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (const std::vector<wxPoint>& points : outlines)
    {
        const int n = static_cast<int>(points.size());
        if (n == 1)
            dc.DrawPoint(points[0]);
        else if (closed)
            dc.DrawPolygon(n, points.data());
        else
            dc.DrawLines(n, points.data());
    }
}

void a2dDcDrawer::InvertOutline(const std::vector<DeviceContour>& contours, bool closed)
{
    wxDC* dc = GetDrawDC();
    if (!dc)
        return;
    const wxRasterOperationMode mode = dc->GetLogicalFunction();
    dc->SetLogicalFunction(wxINVERT);
    dc->SetPen(wxPen(*wxBLACK, 1));
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    for (const DeviceContour& contour : contours)
    {
        const std::vector<wxPoint> device = ToPoints(contour);
        const int n = static_cast<int>(device.size());
        if (n == 1)
            dc->DrawPoint(device[0]);
        else if (closed)
            dc->DrawPolygon(n, device.data());
        else
            dc->DrawLines(n, device.data());
    }
    dc->SetLogicalFunction(mode);
}

// ----------------------------------------------------------------------------
// a2dMemDcDrawer
// ----------------------------------------------------------------------------

a2dMemDcDrawer::a2dMemDcDrawer(int width, int height)
    : a2dDcDrawer(width, height)
{
}

a2dMemDcDrawer::a2dMemDcDrawer(const a2dMemDcDrawer& other)
    : a2dDcDrawer(other)
{
}

a2dMemDcDrawer::~a2dMemDcDrawer()
{
    DeselectBuffer();
}

a2dObject* a2dMemDcDrawer::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dMemDcDrawer(*this);
}

bool a2dMemDcDrawer::EnsureBuffer()
{
    if (m_buffer.IsOk() && m_buffer.GetWidth() == std::max(1, m_width) && m_buffer.GetHeight() == std::max(1, m_height))
        return true;
    // Bitmaps need the display: without a GUI application the drawer draws nothing.
    if (!wxTheApp || !wxTheApp->IsGUI())
        return false;
    const bool selected = m_memDC != nullptr;
    DeselectBuffer();
    wxBitmap bitmap(std::max(1, m_width), std::max(1, m_height), 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        if (m_buffer.IsOk())
            dc.DrawBitmap(m_buffer, 0, 0, false);
    }
    m_buffer = bitmap;
    if (selected)
        SelectBuffer();
    return true;
}

void a2dMemDcDrawer::SelectBuffer()
{
    if (m_memDC || !m_buffer.IsOk())
        return;
    m_memDC.reset(new wxMemoryDC(m_buffer));
    ApplyClipping(*m_memDC);
}

void a2dMemDcDrawer::DeselectBuffer()
{
    if (!m_memDC)
        return;
    m_memDC->SelectObject(wxNullBitmap);
    m_memDC.reset();
}

void a2dMemDcDrawer::SetBufferSize(int width, int height)
{
    a2dDcDrawer::SetBufferSize(width, height);
    if (m_buffer.IsOk())
        EnsureBuffer();
}

wxBitmap a2dMemDcDrawer::GetBuffer() const
{
    a2dMemDcDrawer* self = const_cast<a2dMemDcDrawer*>(this);
    if (!self->EnsureBuffer())
        return wxNullBitmap;
    // The drawing context holds the bitmap while drawing: hand out what it drew.
    if (m_memDC)
    {
        self->DeselectBuffer();
        self->SelectBuffer();
    }
    return m_buffer;
}

void a2dMemDcDrawer::BeginDraw()
{
    a2dDcDrawer::BeginDraw();
    if (EnsureBuffer())
        SelectBuffer();
}

void a2dMemDcDrawer::EndDraw()
{
    a2dDcDrawer::EndDraw();
    if (!IsDrawing())
        DeselectBuffer();
}

wxDC* a2dMemDcDrawer::GetDrawDC() const
{
    if (m_renderDC)
        return m_renderDC;
    // Drawing outside BeginDraw and EndDraw goes into the buffer all the same.
    a2dMemDcDrawer* self = const_cast<a2dMemDcDrawer*>(this);
    if (!m_memDC && self->EnsureBuffer())
        self->SelectBuffer();
    return m_memDC.get();
}

void a2dMemDcDrawer::DoSetClippingRegion()
{
    if (m_renderDC)
        ApplyClipping(*m_renderDC);
    else if (m_memDC)
        ApplyClipping(*m_memDC);
}

void a2dMemDcDrawer::InvertOutline(const std::vector<DeviceContour>& contours, bool closed)
{
    if (m_renderDC)
    {
        a2dDcDrawer::InvertOutline(contours, closed);
        return;
    }
    if (!EnsureBuffer())
        return;
    // The pixels are changed with the bitmap out of the drawing context.
    const bool selected = m_memDC != nullptr;
    DeselectBuffer();
    {
        wxNativePixelData data(m_buffer);
        if (data)
        {
            wxNativePixelData::Iterator it(data);
            a2dPixelInvert::ForEachOutlinePixel(contours, closed, GetEffectiveClip(), [&](int x, int y) {
                it.MoveTo(data, x, y);
                it.Red() = 255 - it.Red();
                it.Green() = 255 - it.Green();
                it.Blue() = 255 - it.Blue();
            });
        }
    }
    if (selected || IsDrawing())
        SelectBuffer();
}

void a2dMemDcDrawer::ShiftBuffer(int dxy, bool yshift)
{
    if (dxy == 0 || !EnsureBuffer())
        return;
    const bool selected = m_memDC != nullptr;
    DeselectBuffer();
    {
        wxNativePixelData data(m_buffer);
        if (data)
        {
            const int w = m_buffer.GetWidth(), h = m_buffer.GetHeight();
            wxNativePixelData::Iterator src(data), dst(data);
            auto copy = [&](int x, int y) {
                const int sx = yshift ? x : x - dxy;
                const int sy = yshift ? y - dxy : y;
                src.MoveTo(data, sx, sy);
                dst.MoveTo(data, x, y);
                dst.Red() = src.Red();
                dst.Green() = src.Green();
                dst.Blue() = src.Blue();
            };
            // Walk against the direction of the move so that no source is overwritten first.
            if (yshift)
            {
                if (dxy > 0)
                    for (int y = h - 1; y >= dxy; --y)
                        for (int x = 0; x < w; ++x)
                            copy(x, y);
                else
                    for (int y = 0; y < h + dxy; ++y)
                        for (int x = 0; x < w; ++x)
                            copy(x, y);
            }
            else
            {
                for (int y = 0; y < h; ++y)
                {
                    if (dxy > 0)
                        for (int x = w - 1; x >= dxy; --x)
                            copy(x, y);
                    else
                        for (int x = 0; x < w + dxy; ++x)
                            copy(x, y);
                }
            }
        }
    }
    if (selected)
        SelectBuffer();
}

#include "canvas/a2dDrawer2D.h"

#include "artbase/a2dArcGeometry.h"
#include "artbase/a2dImageRGBA.h"
#include "artbase/a2dStockStyles.h"
#include "artbase/a2dVertexList.h"
#include "artbase/a2dVpath.h"
#include "general/a2dComEvent.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>
#include <functional>

wxIMPLEMENT_ABSTRACT_CLASS(a2dDrawer2D, a2dObject);
wxIMPLEMENT_DYNAMIC_CLASS(a2dBlindDrawer2D, a2dDrawer2D);
wxIMPLEMENT_ABSTRACT_CLASS(a2dDeviceOutlineDrawer, a2dDrawer2D);

const int a2dDrawer2D::sig_changedMapping = wxNewId();

a2dDrawer2D::a2dDrawer2D(int width, int height)
    : m_width(width), m_height(height), m_clipbox(0, 0, width, height), m_mapWidth(width),
      m_mapHeight(height), m_clipDevice(0, 0, width, height)
{
}

a2dDrawer2D::a2dDrawer2D(const a2dDrawer2D& other)
    : a2dObject(other), m_width(other.m_width), m_height(other.m_height),
      m_currentfill(other.m_currentfill), m_currentstroke(other.m_currentstroke),
      m_drawstyle(other.m_drawstyle), m_yaxis(other.m_yaxis),
      m_usertodevice(other.m_usertodevice), m_devicetouser(other.m_devicetouser),
      m_primitiveThreshold(other.m_primitiveThreshold),
      m_thresholdDrawRectangle(other.m_thresholdDrawRectangle),
      m_clipbox(0, 0, other.m_width, other.m_height), m_mapX(other.m_mapX), m_mapY(other.m_mapY),
      m_mapWidth(other.m_mapWidth), m_mapHeight(other.m_mapHeight), m_deviceRectSet(other.m_deviceRectSet),
      m_virt_minX(other.m_virt_minX), m_virt_minY(other.m_virt_minY), m_xpp(other.m_xpp), m_ypp(other.m_ypp),
      m_keepAspectRatio(other.m_keepAspectRatio), m_mappingSet(other.m_mappingSet),
      m_clipDevice(0, 0, other.m_width, other.m_height)
{
}

a2dDrawer2D::~a2dDrawer2D() = default;

void a2dDrawer2D::SetDrawerFill(const a2dFill& fill)
{
    if (m_drawstyle == a2dFIX_STYLE || m_drawstyle == a2dFIX_STYLE_INVERT)
        return;
    if (fill.GetRefData() == m_currentfill.GetRefData())
        return;
    m_currentfill = fill;
    DoSetActiveFill();
}

void a2dDrawer2D::SetDrawerStroke(const a2dStroke& stroke)
{
    if (m_drawstyle == a2dFIX_STYLE || m_drawstyle == a2dFIX_STYLE_INVERT)
        return;
    if (stroke.GetRefData() == m_currentstroke.GetRefData())
        return;
    m_currentstroke = stroke;
    DoSetActiveStroke();
}

void a2dDrawer2D::SetDrawStyle(a2dDrawStyle style)
{
    if (IsFixedStyle())
        return;
    m_drawstyle = style;
    DoSetDrawStyle(style);
}

void a2dDrawer2D::ResetStyle()
{
    DoSetActiveFill();
    DoSetActiveStroke();
}

void a2dDrawer2D::SetUserToDeviceTransform(const a2dAffineMatrix& matrix)
{
    a2dAffineMatrix inverse = matrix;
    wxCHECK_RET(inverse.Invert(), "mapping cannot be inverted");
    m_usertodevice = matrix;
    m_devicetouser = inverse;
    // The visible minimum and units per pixel as the matrix gives them.
    const double sx = matrix.GetValue(0, 0);
    const double sy = matrix.GetValue(1, 1);
    if (sx != 0.0 && sy != 0.0)
    {
        m_xpp = 1.0 / std::fabs(sx);
        m_ypp = 1.0 / std::fabs(sy);
        m_virt_minX = (m_mapX - matrix.GetValue(2, 0)) / sx;
        const double bottom = sy < 0.0 ? m_mapY + m_mapHeight : m_mapY;
        m_virt_minY = (bottom - matrix.GetValue(2, 1)) / sy;
    }
    m_mappingSet = true;
    MappingChanged();
}

void a2dDrawer2D::SetMappingDeviceRect(int mapx, int mapy, int mapWidth, int mapHeight, bool remap)
{
    m_mapX = mapx;
    m_mapY = mapy;
    m_mapWidth = mapWidth;
    m_mapHeight = mapHeight;
    m_deviceRectSet = true;
    if (remap)
        ComputeMapping();
}

void a2dDrawer2D::SetMappingScale(double vx1, double vy1, double xpp, double ypp)
{
    wxCHECK_RET(xpp > 0.0 && ypp > 0.0 && std::isfinite(xpp) && std::isfinite(ypp) && std::isfinite(vx1) &&
                    std::isfinite(vy1),
                "units per pixel must be positive");
    m_virt_minX = vx1;
    m_virt_minY = vy1;
    m_xpp = xpp;
    m_ypp = ypp;
    m_mappingSet = true;
    ComputeMapping();
}

void a2dDrawer2D::ComputeMapping()
{
    a2dAffineMatrix matrix;
    if (m_yaxis)
        matrix = a2dAffineMatrix(1.0 / m_xpp, 0.0, 0.0, -1.0 / m_ypp, m_mapX - m_virt_minX / m_xpp,
                                 m_mapY + m_mapHeight + m_virt_minY / m_ypp);
    else
        matrix = a2dAffineMatrix(1.0 / m_xpp, 0.0, 0.0, 1.0 / m_ypp, m_mapX - m_virt_minX / m_xpp,
                                 m_mapY - m_virt_minY / m_ypp);
    a2dAffineMatrix inverse = matrix;
    wxCHECK_RET(inverse.Invert(), "mapping cannot be inverted");
    m_usertodevice = matrix;
    m_devicetouser = inverse;
    MappingChanged();
}

void a2dDrawer2D::SetMappingWidthHeight(double vx1, double vy1, double width, double height)
{
    double xpp = m_mapWidth > 0 ? width / m_mapWidth : 0.0;
    double ypp = m_mapHeight > 0 ? height / m_mapHeight : 0.0;
    if (xpp == 0.0 || ypp == 0.0)
        xpp = ypp = 1.0;
    else if (m_keepAspectRatio)
        xpp = ypp = std::max(xpp, ypp);
    SetMappingScale(vx1, vy1, xpp, ypp);
}

void a2dDrawer2D::SetMappingShowBox(const a2dBoundingBox& box)
{
    if (!box.GetValid())
        return;
    double upp = 0.0;
    if (m_mapWidth > 0 && m_mapHeight > 0)
        upp = std::max(box.GetWidth() / m_mapWidth, box.GetHeight() / m_mapHeight);
    if (upp <= 0.0)
        upp = 1.0;
    const double cx = (box.GetMinX() + box.GetMaxX()) / 2.0;
    const double cy = (box.GetMinY() + box.GetMaxY()) / 2.0;
    SetMappingScale(cx - upp * m_mapWidth / 2.0, cy - upp * m_mapHeight / 2.0, upp, upp);
}

void a2dDrawer2D::SetYaxis(bool up)
{
    if (up == m_yaxis)
        return;
    // The visible world area stays.
    m_yaxis = up;
    ComputeMapping();
}

void a2dDrawer2D::MappingChanged()
{
    DoMappingChanged();
    if (m_mappingHold > 0)
    {
        m_mappingChangePending = true;
        return;
    }
    if (wxWindow* window = GetDisplayWindow())
    {
        a2dComEvent event(this, sig_changedMapping);
        window->GetEventHandler()->ProcessEvent(event);
        window->Refresh(false);
    }
}

void a2dDrawer2D::EndMappingChanges()
{
    wxCHECK_RET(m_mappingHold > 0, "EndMappingChanges without BeginMappingChanges");
    if (--m_mappingHold > 0 || !m_mappingChangePending)
        return;
    m_mappingChangePending = false;
    if (wxWindow* window = GetDisplayWindow())
    {
        a2dComEvent event(this, sig_changedMapping);
        window->GetEventHandler()->ProcessEvent(event);
    }
}

void a2dDrawer2D::SetBufferSize(int width, int height)
{
    m_width = width;
    m_height = height;
    if (!m_deviceRectSet)
    {
        m_mapWidth = width;
        m_mapHeight = height;
    }
    m_clipStack.clear();
    m_clipPolygons.clear();
    m_clipPolygonCounts.clear();
    m_clipDevice = wxRect(0, 0, width, height);
    m_clipbox = m_clipDevice;
    if (m_mappingSet)
        ComputeMapping();
}

void a2dDrawer2D::EndDraw()
{
    wxCHECK_RET(m_beginDraw > 0, "EndDraw without BeginDraw");
    --m_beginDraw;
}

void a2dDrawer2D::BlitBuffer(wxDC& dc, const wxRect& rect, const wxPoint& offset)
{
    const wxBitmap buffer = GetBuffer();
    if (!buffer.IsOk())
        return;
    const wxRect area = rect.Intersect(wxRect(0, 0, m_width, m_height));
    if (area.IsEmpty())
        return;
    dc.DrawBitmap(buffer.GetSubBitmap(area), area.x - offset.x, area.y - offset.y, false);
}

void a2dDrawer2D::ShiftBuffer(int, bool)
{
}

a2dAffineMatrix a2dDrawer2D::GetUserToDevice() const
{
    if (GetPixelMode())
        return m_usertoworld;
    return m_usertodevice * m_usertoworld;
}

double a2dDrawer2D::GetStrokeWidthDevice() const
{
    const a2dStroke stroke = GetActiveStroke();
    const double width = stroke.GetWidth();
    if (width <= 0.0 || stroke.GetPixelStroke() || GetPixelMode())
        return std::max(0.0, width);
    const a2dAffineMatrix matrix = m_usertodevice * m_usertoworld;
    return width * std::sqrt(std::fabs(matrix.GetValue(0, 0) * matrix.GetValue(1, 1) -
                                       matrix.GetValue(0, 1) * matrix.GetValue(1, 0)));
}

a2dFill a2dDrawer2D::GetActiveFill() const
{
    if (IsWireFrame() && a2dStockTransparentFill)
        return *a2dStockTransparentFill;
    return m_currentfill;
}

a2dStroke a2dDrawer2D::GetActiveStroke() const
{
    if (!IsWireFrame())
        return m_currentstroke;
    if (m_drawstyle == a2dWIREFRAME || m_drawstyle == a2dWIREFRAME_INVERT)
        return a2dStroke(*wxBLACK, static_cast<double>(m_currentstroke.GetWidth()));
    return a2dStroke(*wxBLACK, 0.0);
}

int a2dDrawer2D::WorldToDeviceX(double x) const
{
    return static_cast<int>(std::floor(GetOffsetX() + GetScaleX() * x + 0.5));
}

int a2dDrawer2D::WorldToDeviceY(double y) const
{
    return static_cast<int>(std::floor(GetOffsetY() + GetScaleY() * y + 0.5));
}

a2dBoundingBox a2dDrawer2D::GetVisibleBbox() const
{
    a2dBoundingBox box(0.0, 0.0, m_width, m_height);
    box.MapBbox(m_devicetouser);
    return box;
}

void a2dDrawer2D::PushTransform(const a2dAffineMatrix& matrix)
{
    m_transformStack.push_back(m_usertoworld);
    m_usertoworld = m_usertoworld * matrix;
}

void a2dDrawer2D::PopTransform()
{
    wxCHECK_RET(!m_transformStack.empty(), "transform stack is empty");
    if (!m_identityDepths.empty() && m_identityDepths.back() == m_transformStack.size())
    {
        m_identityDepths.pop_back();
        EndPixelMode();
    }
    m_usertoworld = m_transformStack.back();
    m_transformStack.pop_back();
}

void a2dDrawer2D::PushIdentityTransform()
{
    m_transformStack.push_back(m_usertoworld);
    m_usertoworld = a2dAffineMatrix();
    m_identityDepths.push_back(m_transformStack.size());
    BeginPixelMode();
}

void a2dDrawer2D::OverRuleFixedStyle()
{
    if (!IsFixedStyle() || m_overRuled)
        return;
    m_overRuled = true;
    m_overRuledFill = m_currentfill;
    m_overRuledStroke = m_currentstroke;
    m_overRuledStyle = m_drawstyle;
    m_drawstyle = a2dFILLED;
}

void a2dDrawer2D::ReStoreFixedStyle()
{
    if (!m_overRuled)
    {
        // Without an overrule the fixed style ends.
        if (IsFixedStyle())
        {
            m_drawstyle = a2dFILLED;
            DoSetDrawStyle(m_drawstyle);
        }
        return;
    }
    m_overRuled = false;
    // The setters refuse in a fixed style: restore the styles first.
    m_drawstyle = a2dFILLED;
    SetDrawerFill(m_overRuledFill);
    SetDrawerStroke(m_overRuledStroke);
    m_drawstyle = m_overRuledStyle;
    DoSetDrawStyle(m_drawstyle);
}

void a2dDrawer2D::EndPixelMode()
{
    wxCHECK_RET(m_pixelMode > 0, "pixel mode not entered");
    --m_pixelMode;
}

namespace
{
// The outline's points: arcs followed within aberration, smoothed with spline.
a2dVertexArray OutlinePoints(const a2dVertexList& list, bool spline, bool closed, double aberration)
{
    a2dVertexList lines(list);
    if (spline)
        lines.ConvertToSpline(aberration, closed);
    else
        lines.ConvertToLines(aberration, closed);
    a2dVertexArray points;
    points.reserve(lines.size());
    for (const a2dVertexList::Item& v : lines)
        points.emplace_back(v->m_x, v->m_y);
    return points;
}

a2dVertexArray SplinePoints(const a2dVertexArray& points, bool closed, double aberration)
{
    a2dVertexList list;
    for (const wxPoint2DDouble& p : points)
        list.push_back(new a2dLineSegment(p.m_x, p.m_y));
    return OutlinePoints(list, true, closed, aberration);
}
} // namespace

void a2dDrawer2D::ExtendAndPushClippingRegion(a2dVertexList* points, bool spline, wxPolygonFillMode fillStyle,
                                              a2dBooleanClip clipoperation)
{
    m_clipStack.push_back(m_clipbox);
    m_clipPolygonCounts.push_back(m_clipPolygons.size());
    ClipPolygon clip;
    clip.m_fillRule = fillStyle;
    clip.m_operation = clipoperation;
    wxRect polygon;
    if (points && !points->empty())
    {
        const a2dAffineMatrix matrix = GetUserToDevice();
        a2dBoundingBox box;
        for (const wxPoint2DDouble& point : OutlinePoints(*points, spline, true, GetUserAberration()))
        {
            double x, y;
            matrix.TransformPoint(point.m_x, point.m_y, x, y);
            clip.m_points.emplace_back(x, y);
            box.Expand(x, y);
        }
        const int x1 = static_cast<int>(std::floor(box.GetMinX()));
        const int y1 = static_cast<int>(std::floor(box.GetMinY()));
        const int x2 = static_cast<int>(std::ceil(box.GetMaxX()));
        const int y2 = static_cast<int>(std::ceil(box.GetMaxY()));
        polygon = wxRect(x1, y1, x2 - x1, y2 - y1);
    }
    // The device box of the region is kept; back-ends combine the real shapes.
    switch (clipoperation)
    {
    case a2dCLIP_AND:
        m_clipbox = m_clipbox.Intersect(polygon);
        break;
    case a2dCLIP_OR:
        m_clipbox = m_clipbox.Union(polygon);
        break;
    case a2dCLIP_COPY:
        m_clipbox = polygon;
        break;
    default:
        break;
    }
    m_clipPolygons.push_back(std::move(clip));
    DoSetClippingRegion();
}

void a2dDrawer2D::PopClippingRegion()
{
    wxCHECK_RET(!m_clipStack.empty(), "clipping region stack is empty");
    m_clipbox = m_clipStack.back();
    m_clipStack.pop_back();
    m_clipPolygons.resize(std::min(m_clipPolygons.size(), m_clipPolygonCounts.back()));
    m_clipPolygonCounts.pop_back();
    DoSetClippingRegion();
}

void a2dDrawer2D::SetClippingRegionDev(int x, int y, int width, int height)
{
    m_clipDevice = wxRect(x, y, width, height).Intersect(wxRect(0, 0, m_width, m_height));
    m_clipbox = m_clipDevice;
    m_clipStack.clear();
    m_clipPolygons.clear();
    m_clipPolygonCounts.clear();
    DoSetClippingRegion();
}

void a2dDrawer2D::DestroyClippingRegion()
{
    SetClippingRegionDev(0, 0, m_width, m_height);
}

void a2dDrawer2D::SetFont(const a2dFont& font)
{
    m_currentfont = font;
    DoSetActiveFont();
}

double a2dDrawer2D::GetUserAberration() const
{
    // In pixel mode user coordinates are pixels.
    if (GetPixelMode())
        return 0.5;
    // Half a pixel along x, taken back through the scale of the current transform.
    const double world = std::fabs(DeviceToWorldXRel(0.5));
    const double scale = std::sqrt(std::fabs(m_usertoworld.GetDeterminant()));
    return scale > 0.0 ? world / scale : world;
}

void a2dDrawer2D::DrawRoundedRectangle(double x, double y, double width, double height, double radius,
                                       bool pixelsize)
{
    if (m_disableDrawing)
        return;
    if (!pixelsize)
    {
        DoDrawRoundedRectangle(x, y, width, height, radius);
        return;
    }
    double dx, dy;
    (m_usertodevice * m_usertoworld).TransformPoint(x, y, dx, dy);
    PushIdentityTransform();
    // Upwards on the device when the world's y axis points up.
    DoDrawRoundedRectangle(dx, m_yaxis ? dy - height : dy, width, height, radius);
    PopTransform();
}

void a2dDrawer2D::DrawRoundedRectangleAtCentre(double xc, double yc, double width, double height, double radius,
                                               bool pixelsize)
{
    if (m_disableDrawing)
        return;
    if (!pixelsize)
    {
        DoDrawRoundedRectangle(xc - width / 2.0, yc - height / 2.0, width, height, radius);
        return;
    }
    double dx, dy;
    (m_usertodevice * m_usertoworld).TransformPoint(xc, yc, dx, dy);
    PushIdentityTransform();
    DoDrawRoundedRectangle(dx - width / 2.0, dy - height / 2.0, width, height, radius);
    PopTransform();
}

void a2dDrawer2D::DrawVpath(const a2dVpath& path)
{
    if (!m_disableDrawing && !path.empty())
        DoDrawVpath(path);
}


void a2dDrawer2D::DrawPolygon(const a2dVertexList* list, bool spline, wxPolygonFillMode fillStyle)
{
    if (m_disableDrawing || !list || list->empty())
        return;
    DoDrawPolygon(OutlinePoints(*list, spline, true, GetUserAberration()), fillStyle);
}

void a2dDrawer2D::DrawPolygon(const a2dVertexArray& points, bool spline, wxPolygonFillMode fillStyle)
{
    if (m_disableDrawing || points.empty())
        return;
    DoDrawPolygon(spline ? SplinePoints(points, true, GetUserAberration()) : points, fillStyle);
}

void a2dDrawer2D::DrawPolyPolygon(const std::vector<const a2dVertexList*>& rings, wxPolygonFillMode fillStyle)
{
    if (m_disableDrawing)
        return;
    std::vector<a2dVertexArray> points;
    for (const a2dVertexList* ring : rings)
        if (ring && !ring->empty())
            points.push_back(OutlinePoints(*ring, false, true, GetUserAberration()));
    if (!points.empty())
        DoDrawPolyPolygon(points, fillStyle);
}

void a2dDrawer2D::DrawLines(const a2dVertexList* list, bool spline)
{
    if (m_disableDrawing || !list || list->empty())
        return;
    DoDrawLines(OutlinePoints(*list, spline, false, GetUserAberration()));
}

void a2dDrawer2D::DrawLines(const a2dVertexArray& points, bool spline)
{
    if (m_disableDrawing || points.empty())
        return;
    DoDrawLines(spline ? SplinePoints(points, false, GetUserAberration()) : points);
}

void a2dDrawer2D::DrawEllipticArc(double xc, double yc, double width, double height, double start, double end,
                                  bool chord)
{
    if (!m_disableDrawing)
        DoDrawEllipticArc(xc, yc, width, height, start, end, chord);
}

void a2dDrawer2D::DrawArc(double x1, double y1, double x2, double y2, double xc, double yc, bool chord)
{
    const double radius = std::hypot(x1 - xc, y1 - yc);
    if (!(radius >= 1e-6))
        return;
    double start = 0.0, end = 0.0;
    if (x1 != x2 || y1 != y2)
    {
        start = std::atan2(y1 - yc, x1 - xc) * 180.0 / M_PI;
        end = std::atan2(y2 - yc, x2 - xc) * 180.0 / M_PI;
    }
    DrawEllipticArc(xc, yc, 2.0 * radius, 2.0 * radius, start, end, chord);
}

void a2dDrawer2D::DrawText(const wxString& text, double x, double y, int alignment, bool background)
{
    if (!m_disableDrawing && !text.empty())
        DoDrawText(text, x, y, alignment, background);
}

void a2dDrawer2D::DrawImage(const wxImage& image, double xc, double yc, double width, double height,
                            wxUint8 opacity)
{
    if (m_disableDrawing || !image.IsOk())
        return;
    // Inverting pixels of an image means nothing: its outline is inverted instead.
    if (IsInverting())
        a2dDrawer2D::DoDrawImage(image, xc, yc, width, height, opacity);
    else
        DoDrawImage(image, xc, yc, width, height, opacity);
}

void a2dDrawer2D::DoDrawImage(const wxImage&, double xc, double yc, double width, double height, wxUint8)
{
    DoDrawRoundedRectangle(xc - width / 2.0, yc - height / 2.0, width, height, 0.0);
}

namespace
{
// The device pixels that the world rectangle (x0, y0)-(x1, y1) of a pw by ph pixel
// picture covers within clip, each sampled at its centre from the nearest picture
// pixel: sample(column, row from the top on the device's up side, out) gives its
// straight RGBA (alpha not yet multiplied by opacity). False when nothing shows.
template <class Sample>
bool SampleDevicePixels(const a2dAffineMatrix& todevice, const wxRect& clip, bool up, int pw, int ph, double x0,
                        double y0, double x1, double y1, wxUint8 opacity, wxRect& area, std::vector<unsigned char>& rgba,
                        Sample sample)
{
    rgba.clear();
    const double width = x1 - x0, height = y1 - y0;
    if (pw <= 0 || ph <= 0 || opacity == 0 || !(std::isfinite(width) && std::isfinite(height)) || width == 0.0 ||
        height == 0.0)
        return false;
    a2dAffineMatrix fromdevice = todevice;
    if (!fromdevice.Invert())
        return false;

    // The corners' device box, cut to the buffer and the clip.
    double minx = HUGE_VAL, miny = HUGE_VAL, maxx = -HUGE_VAL, maxy = -HUGE_VAL;
    for (const wxRealPoint& corner : { wxRealPoint(x0, y0), wxRealPoint(x1, y0), wxRealPoint(x1, y1), wxRealPoint(x0, y1) })
    {
        double dx, dy;
        todevice.TransformPoint(corner.x, corner.y, dx, dy);
        minx = std::min(minx, dx);
        maxx = std::max(maxx, dx);
        miny = std::min(miny, dy);
        maxy = std::max(maxy, dy);
    }
    if (!(std::isfinite(minx) && std::isfinite(maxx) && std::isfinite(miny) && std::isfinite(maxy)))
        return false;
    const double left = std::max<double>(clip.x, std::floor(minx));
    const double top = std::max<double>(clip.y, std::floor(miny));
    const double right = std::min<double>(clip.GetRight() + 1, std::ceil(maxx));
    const double bottom = std::min<double>(clip.GetBottom() + 1, std::ceil(maxy));
    if (right <= left || bottom <= top)
        return false;
    area = wxRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                  static_cast<int>(bottom - top));

    rgba.assign(static_cast<size_t>(area.width) * area.height * 4, 0);
    bool any = false;
    unsigned char pixel[4];
    for (int y = 0; y < area.height; ++y)
    {
        for (int x = 0; x < area.width; ++x)
        {
            double ux, uy;
            fromdevice.TransformPoint(area.x + x + 0.5, area.y + y + 0.5, ux, uy);
            const double fu = (ux - x0) / width * pw;
            const double fv = (up ? (y1 - uy) : (uy - y0)) / height * ph;
            if (!(fu >= 0.0 && fu < pw && fv >= 0.0 && fv < ph))
                continue;
            sample(static_cast<int>(fu), static_cast<int>(fv), pixel);
            const unsigned int a = static_cast<unsigned int>(pixel[3]) * opacity / 255;
            if (a == 0)
                continue;
            unsigned char* target = &rgba[(static_cast<size_t>(y) * area.width + x) * 4];
            target[0] = pixel[0];
            target[1] = pixel[1];
            target[2] = pixel[2];
            target[3] = static_cast<unsigned char>(a);
            any = true;
        }
    }
    return any;
}
} // namespace

bool a2dDrawer2D::ImageDevicePixels(const wxImage& image, double xc, double yc, double width, double height,
                                    wxUint8 opacity, wxRect& area, std::vector<unsigned char>& rgba) const
{
    rgba.clear();
    if (!image.IsOk())
        return false;
    const int pw = image.GetWidth(), ph = image.GetHeight();
    const unsigned char* pixels = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    const bool masked = !alpha && image.HasMask();
    const unsigned char mr = masked ? image.GetMaskRed() : 0, mg = masked ? image.GetMaskGreen() : 0,
                        mb = masked ? image.GetMaskBlue() : 0;
    // The image's top row on the side that is up on the device.
    return SampleDevicePixels(GetUserToDevice(), GetEffectiveClip().Intersect(wxRect(0, 0, m_width, m_height)),
                              m_yaxis, pw, ph, xc - width / 2.0, yc - height / 2.0, xc + width / 2.0,
                              yc + height / 2.0, opacity, area, rgba, [&](int u, int v, unsigned char* out) {
                                  const size_t source = static_cast<size_t>(v) * pw + u;
                                  const unsigned char* rgb = pixels + source * 3;
                                  out[0] = rgb[0];
                                  out[1] = rgb[1];
                                  out[2] = rgb[2];
                                  out[3] = alpha ? alpha[source] : 255;
                                  if (masked && rgb[0] == mr && rgb[1] == mg && rgb[2] == mb)
                                      out[3] = 0;
                              });
}

bool a2dDrawer2D::ImageDevicePixels(const a2dImageRGBA& image, double x, double y, double width, double height,
                                    wxUint8 opacity, wxRect& area, std::vector<unsigned char>& rgba) const
{
    rgba.clear();
    if (!image.IsOk())
        return false;
    const int ph = image.GetHeight();
    // Rows are stored bottom first, so the picture's top is its last row: counted
    // from the device's up side the rows run the other way round.
    return SampleDevicePixels(GetUserToDevice(), GetEffectiveClip().Intersect(wxRect(0, 0, m_width, m_height)),
                              !m_yaxis, image.GetWidth(), ph, x, y, x + width, y + height, opacity, area, rgba,
                              [&](int u, int v, unsigned char* out) {
                                  const unsigned char* p = image.GetPixel(u, v);
                                  out[0] = p[0];
                                  out[1] = p[1];
                                  out[2] = p[2];
                                  out[3] = p[3];
                              });
}

void a2dDrawer2D::DrawImage(const a2dImageRGBA& image, double x, double y, double width, double height,
                            wxUint8 opacity)
{
    if (m_disableDrawing || !image.IsOk())
        return;
    if (IsInverting())
        a2dDrawer2D::DoDrawImageRGBA(image, x, y, width, height, opacity);
    else
        DoDrawImageRGBA(image, x, y, width, height, opacity);
}

void a2dDrawer2D::DoDrawImageRGBA(const a2dImageRGBA&, double x, double y, double width, double height, wxUint8)
{
    DoDrawRoundedRectangle(x, y, width, height, 0.0);
}

void a2dDrawer2D::DrawLine(double x1, double y1, double x2, double y2)
{
    if (!m_disableDrawing)
        DoDrawLine(x1, y1, x2, y2);
}

void a2dDrawer2D::DrawCircle(double x, double y, double radius)
{
    if (!m_disableDrawing)
        DoDrawCircle(x, y, radius);
}

void a2dDrawer2D::DrawEllipse(double xc, double yc, double width, double height)
{
    // Equal angles make the whole ellipse.
    DrawEllipticArc(xc, yc, width, height, 0.0, 0.0, false);
}

void a2dDrawer2D::DrawXCross(double x, double y, double width, double height)
{
    const double hw = width / 2.0;
    const double hh = height / 2.0;
    DrawLine(x - hw, y - hh, x + hw, y + hh);
    DrawLine(x - hw, y + hh, x + hw, y - hh);
}

void a2dDrawer2D::DoDrawCircle(double x, double y, double radius)
{
    DoDrawRoundedRectangle(x - radius, y - radius, 2.0 * radius, 2.0 * radius, radius);
}

void a2dDrawer2D::DrawPoint(double x, double y)
{
    if (!m_disableDrawing)
        DoDrawPoint(x, y);
}

void a2dDrawer2D::DoDrawPoint(double x, double y)
{
    DoDrawLine(x, y, x, y);
}

void a2dDrawer2D::DoDrawPolygon(const a2dVertexArray& points, wxPolygonFillMode)
{
    for (size_t i = 0, n = points.size(); n > 1 && i < n; ++i)
    {
        const wxPoint2DDouble& p = points[i];
        const wxPoint2DDouble& q = points[(i + 1) % n];
        DoDrawLine(p.m_x, p.m_y, q.m_x, q.m_y);
    }
}

void a2dDrawer2D::DoDrawPolyPolygon(const std::vector<a2dVertexArray>& rings, wxPolygonFillMode fillStyle)
{
    for (const a2dVertexArray& ring : rings)
        DoDrawPolygon(ring, fillStyle);
}

void a2dDrawer2D::DoDrawLines(const a2dVertexArray& points)
{
    for (size_t i = 1; i < points.size(); ++i)
        DoDrawLine(points[i - 1].m_x, points[i - 1].m_y, points[i].m_x, points[i].m_y);
}

void a2dDrawer2D::ForEachVpathContour(const a2dVpath& path,
                                      const std::function<void(const a2dVertexArray&, bool)>& contour) const
{
    const double aberration = GetUserAberration();
    a2dVertexArray points;
    auto flush = [&](bool closed) {
        if (points.size() > 1)
            contour(points, closed);
        points.clear();
    };
    for (size_t i = 0; i < path.size(); ++i)
    {
        const a2dVpathSegment* seg = path[i];
        if (seg->IsMove() || i == 0)
        {
            flush(false);
            points.emplace_back(seg->m_x1, seg->m_y1);
        }
        else
        {
            if (points.empty())
            {
                double x, y;
                path.GetStart(i, x, y);
                points.emplace_back(x, y);
            }
            path.ForEachLinePoint(i, aberration, 0, false, [&points](double x, double y) { points.emplace_back(x, y); });
        }
        if (seg->GetClose() != a2dVpathSegment::a2dPATHSEG_END_OPEN)
            flush(true);
    }
    flush(false);
}

void a2dDrawer2D::VpathDeviceContours(const a2dVpath& path, std::vector<DeviceContour>& closed,
                                      std::vector<DeviceContour>& open) const
{
    ForEachVpathContour(path, [&](const a2dVertexArray& points, bool isClosed) {
        (isClosed ? closed : open).push_back(DeviceOutline(points));
    });
}

void a2dDrawer2D::DoDrawVpath(const a2dVpath& path)
{
    ForEachVpathContour(path, [this](const a2dVertexArray& points, bool closed) {
        if (closed)
            DoDrawPolygon(points, wxWINDING_RULE);
        else
            DoDrawLines(points);
    });
}

void a2dDrawer2D::DoDrawEllipticArc(double xc, double yc, double width, double height, double start, double end,
                                    bool chord)
{
    const double rx = width / 2.0, ry = height / 2.0;
    double sweep = std::fmod(end - start, 360.0);
    if (sweep <= 0.0)
        sweep += 360.0;
    const bool full = sweep >= 360.0;
    const double a0 = start * M_PI / 180.0;
    const double radians = sweep * M_PI / 180.0;
    const int steps = a2dArcStepCount(std::max(std::fabs(rx), std::fabs(ry)), radians, GetUserAberration());
    a2dVertexArray points;
    points.reserve(steps + 2);
    for (int i = 0; i <= steps; ++i)
    {
        if (full && i == steps)
            break;
        const double a = a0 + radians * i / steps;
        points.emplace_back(xc + rx * std::cos(a), yc + ry * std::sin(a));
    }
    if (!full && !chord)
        points.emplace_back(xc, yc);
    DoDrawPolygon(points, wxWINDING_RULE);
}

void a2dDrawer2D::DoDrawText(const wxString& text, double x, double y, int alignment, bool background)
{
    if (!m_currentfont.Ok())
        return;
    if (background)
    {
        a2dBoundingBox box = m_currentfont.GetTextExtent(text, alignment);
        box.Translate(x, y);
        DoDrawRoundedRectangle(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight(), 0.0);
    }
    if (m_currentfont.GetType() == a2dFONT_WXDC)
        return;
    a2dVpath outline;
    m_currentfont.GetVpath(text, outline, x, y, alignment, m_yaxis);
    if (!outline.empty())
        DoDrawVpath(outline);
}

a2dDrawer2D::DeviceContour a2dDrawer2D::RoundedRectangleOutline(double x, double y, double width, double height,
                                                                double radius) const
{
    if (width < 0.0)
    {
        x += width;
        width = -width;
    }
    if (height < 0.0)
    {
        y += height;
        height = -height;
    }
    radius = std::min(std::fabs(radius), std::min(width, height) / 2.0);
    const a2dAffineMatrix matrix = GetUserToDevice();
    DeviceContour points;
    auto add = [&](double px, double py) {
        double dx, dy;
        matrix.TransformPoint(px, py, dx, dy);
        points.emplace_back(dx, dy);
    };
    if (radius <= 0.0)
    {
        add(x, y);
        add(x + width, y);
        add(x + width, y + height);
        add(x, y + height);
        return points;
    }
    // A quarter of the whole circle's steps: the minimum count holds for the circle.
    const int steps = std::max(1, (a2dArcStepCount(radius, 2.0 * M_PI, GetUserAberration()) + 3) / 4);
    const double cx[4] = { x + width - radius, x + radius, x + radius, x + width - radius };
    const double cy[4] = { y + radius, y + radius, y + height - radius, y + height - radius };
    // Counter-clockwise in user coordinates from the corner at (max x, min y).
    const double angles[4] = { -M_PI / 2.0, 0.0, M_PI / 2.0, M_PI };
    const double ccx[4] = { cx[0], cx[3], cx[2], cx[1] };
    const double ccy[4] = { cy[0], cy[3], cy[2], cy[1] };
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= steps; ++i)
        {
            const double a = angles[corner] + (M_PI / 2.0) * i / steps;
            add(ccx[corner] + radius * std::cos(a), ccy[corner] + radius * std::sin(a));
        }
    return points;
}

a2dDrawer2D::DeviceContour a2dDrawer2D::DeviceOutline(const a2dVertexArray& points) const
{
    const a2dAffineMatrix matrix = GetUserToDevice();
    DeviceContour device;
    device.reserve(points.size());
    for (const wxPoint2DDouble& p : points)
    {
        double x, y;
        matrix.TransformPoint(p.m_x, p.m_y, x, y);
        device.emplace_back(x, y);
    }
    return device;
}

a2dDeviceOutlineDrawer::a2dDeviceOutlineDrawer(int width, int height)
    : a2dDrawer2D(width, height)
{
}

void a2dDeviceOutlineDrawer::DoDrawRoundedRectangle(double x, double y, double width, double height, double radius)
{
    DrawDeviceShape({ RoundedRectangleOutline(x, y, width, height, radius) }, true, wxODDEVEN_RULE);
}

void a2dDeviceOutlineDrawer::DoDrawLine(double x1, double y1, double x2, double y2)
{
    DrawDeviceShape({ DeviceOutline({ wxPoint2DDouble(x1, y1), wxPoint2DDouble(x2, y2) }) }, false, wxODDEVEN_RULE);
}

void a2dDeviceOutlineDrawer::DoDrawPolygon(const a2dVertexArray& points, wxPolygonFillMode fillStyle)
{
    DrawDeviceShape({ DeviceOutline(points) }, true, fillStyle);
}

void a2dDeviceOutlineDrawer::DoDrawPolyPolygon(const std::vector<a2dVertexArray>& rings, wxPolygonFillMode fillStyle)
{
    std::vector<DeviceContour> contours;
    for (const a2dVertexArray& ring : rings)
        contours.push_back(DeviceOutline(ring));
    DrawDeviceShape(contours, true, fillStyle);
}

void a2dDeviceOutlineDrawer::DoDrawLines(const a2dVertexArray& points)
{
    DrawDeviceShape({ DeviceOutline(points) }, false, wxODDEVEN_RULE);
}

void a2dDeviceOutlineDrawer::DoDrawVpath(const a2dVpath& path)
{
    std::vector<DeviceContour> closed, open;
    VpathDeviceContours(path, closed, open);
    DrawDeviceShape(closed, true, wxWINDING_RULE);
    DrawDeviceShape(open, false, wxWINDING_RULE);
}

a2dBlindDrawer2D::a2dBlindDrawer2D(int width, int height)
    : a2dDrawer2D(width, height)
{
}

a2dObject* a2dBlindDrawer2D::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dBlindDrawer2D(*this);
}

bool a2dDeviceOutlineDrawer::PlaceDeviceFontText(const wxString& text, double x, double y, int alignment,
                                                 DeviceFontText& placed) const
{
    if (!m_currentfont.Ok() || m_currentfont.GetType() != a2dFONT_WXDC)
        return false;
    a2dBoundingBox box = m_currentfont.GetTextExtent(text, alignment);
    box.Translate(x, y);
    const a2dAffineMatrix matrix = GetUserToDevice();
    wxRealPoint corners[4];
    const double user[4][2] = { { box.GetMinX(), box.GetMinY() },
                                { box.GetMaxX(), box.GetMinY() },
                                { box.GetMaxX(), box.GetMaxY() },
                                { box.GetMinX(), box.GetMaxY() } };
    for (int i = 0; i < 4; ++i)
        matrix.TransformPoint(user[i][0], user[i][1], corners[i].x, corners[i].y);
    const wxRealPoint along = corners[1] - corners[0];
    const wxRealPoint across = corners[3] - corners[0];
    const double width = std::hypot(along.x, along.y);
    const double height = std::hypot(across.x, across.y);
    if (!(height >= 1.0 && height <= 4096.0) || !(width > 0.0) || !std::isfinite(width))
        return false;
    placed.m_font = m_currentfont.GetFont();
    if (!placed.m_font.IsOk())
        return false;
    placed.m_font.SetPixelSize(wxSize(0, static_cast<int>(std::lround(height))));
    placed.m_angle = std::atan2(-along.y, along.x) * 180.0 / M_PI;
    // Glyphs stand upright on the baseline: the top-left corner is the one furthest
    // back along the baseline and furthest up across it (device y grows downwards).
    const double ax = along.x / width, ay = along.y / width;
    const double downx = -ay, downy = ax;
    int best = 0;
    double bestValue = 0.0;
    double minx = corners[0].x, maxx = minx, miny = corners[0].y, maxy = miny;
    for (int i = 0; i < 4; ++i)
    {
        const double value = corners[i].x * (ax + downx) + corners[i].y * (ay + downy);
        if (i == 0 || value < bestValue)
        {
            best = i;
            bestValue = value;
        }
        minx = std::min(minx, corners[i].x);
        maxx = std::max(maxx, corners[i].x);
        miny = std::min(miny, corners[i].y);
        maxy = std::max(maxy, corners[i].y);
    }
    placed.m_topLeft = corners[best];
    const int x1 = static_cast<int>(std::floor(minx)), y1 = static_cast<int>(std::floor(miny));
    placed.m_box = wxRect(x1, y1, static_cast<int>(std::ceil(maxx)) - x1, static_cast<int>(std::ceil(maxy)) - y1);
    return true;
}

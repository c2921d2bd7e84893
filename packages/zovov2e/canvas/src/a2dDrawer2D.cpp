#include "canvas/a2dDrawer2D.h"

#include "artbase/a2dArcGeometry.h"
#include "artbase/a2dVertexList.h"
#include "artbase/a2dVpath.h"

#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(a2dDrawer2D, a2dObject);
wxIMPLEMENT_DYNAMIC_CLASS(a2dBlindDrawer2D, a2dDrawer2D);

a2dDrawer2D::a2dDrawer2D(int width, int height)
    : m_width(width), m_height(height), m_clipbox(0, 0, width, height)
{
}

a2dDrawer2D::a2dDrawer2D(const a2dDrawer2D& other)
    : a2dObject(other), m_width(other.m_width), m_height(other.m_height),
      m_currentfill(other.m_currentfill), m_currentstroke(other.m_currentstroke),
      m_drawstyle(other.m_drawstyle), m_yaxis(other.m_yaxis),
      m_usertodevice(other.m_usertodevice), m_devicetouser(other.m_devicetouser),
      m_primitiveThreshold(other.m_primitiveThreshold),
      m_thresholdDrawRectangle(other.m_thresholdDrawRectangle),
      m_clipbox(0, 0, other.m_width, other.m_height)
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

void a2dDrawer2D::SetUserToDeviceTransform(const a2dAffineMatrix& matrix)
{
    a2dAffineMatrix inverse = matrix;
    wxCHECK_RET(inverse.Invert(), "mapping cannot be inverted");
    m_usertodevice = matrix;
    m_devicetouser = inverse;
}

void a2dDrawer2D::SetMappingUpp(double vx1, double vy1, double xpp, double ypp)
{
    wxCHECK_RET(xpp > 0.0 && ypp > 0.0, "units per pixel must be positive");
    if (m_yaxis)
        SetUserToDeviceTransform(
            a2dAffineMatrix(1.0 / xpp, 0.0, 0.0, -1.0 / ypp, -vx1 / xpp, (vy1 + m_height * ypp) / ypp));
    else
        SetUserToDeviceTransform(a2dAffineMatrix(1.0 / xpp, 0.0, 0.0, 1.0 / ypp, -vx1 / xpp, -vy1 / ypp));
}

void a2dDrawer2D::SetYaxis(bool up)
{
    if (up == m_yaxis)
        return;
    // Keep the visible world box.
    const a2dBoundingBox visible = GetVisibleBbox();
    m_yaxis = up;
    SetMappingUpp(visible.GetMinX(), visible.GetMinY(), 1.0 / std::fabs(GetScaleX()),
                  1.0 / std::fabs(GetScaleY()));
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
        return;
    m_overRuled = false;
    // The setters refuse in a fixed style: restore the styles first.
    m_drawstyle = a2dFILLED;
    SetDrawerFill(m_overRuledFill);
    SetDrawerStroke(m_overRuledStroke);
    m_drawstyle = m_overRuledStyle;
}

void a2dDrawer2D::EndPixelMode()
{
    wxCHECK_RET(m_pixelMode > 0, "pixel mode not entered");
    --m_pixelMode;
}

void a2dDrawer2D::ExtendAndPushClippingRegion(a2dVertexList* points, bool, wxPolygonFillMode,
                                              a2dBooleanClip clipoperation)
{
    m_clipStack.push_back(m_clipbox);
    wxRect polygon;
    if (points && !points->empty())
    {
        a2dBoundingBox box = points->GetBbox(m_usertodevice * m_usertoworld);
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
    DoSetClippingRegion();
}

void a2dDrawer2D::PopClippingRegion()
{
    wxCHECK_RET(!m_clipStack.empty(), "clipping region stack is empty");
    m_clipbox = m_clipStack.back();
    m_clipStack.pop_back();
    DoSetClippingRegion();
}

void a2dDrawer2D::SetFont(const a2dFont& font)
{
    m_currentfont = font;
    DoSetActiveFont();
}

double a2dDrawer2D::GetUserAberration() const
{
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

void a2dDrawer2D::DoDrawPolygon(const a2dVertexArray& points, wxPolygonFillMode)
{
    for (size_t i = 0, n = points.size(); n > 1 && i < n; ++i)
    {
        const wxPoint2DDouble& p = points[i];
        const wxPoint2DDouble& q = points[(i + 1) % n];
        DoDrawLine(p.m_x, p.m_y, q.m_x, q.m_y);
    }
}

void a2dDrawer2D::DoDrawLines(const a2dVertexArray& points)
{
    for (size_t i = 1; i < points.size(); ++i)
        DoDrawLine(points[i - 1].m_x, points[i - 1].m_y, points[i].m_x, points[i].m_y);
}

void a2dDrawer2D::DoDrawVpath(const a2dVpath& path)
{
    const double aberration = GetUserAberration();
    a2dVertexArray points;
    auto flush = [&](bool closed) {
        if (points.size() > 1)
        {
            if (closed)
                DoDrawPolygon(points, wxWINDING_RULE);
            else
                DoDrawLines(points);
        }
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

a2dBlindDrawer2D::a2dBlindDrawer2D(int width, int height)
    : a2dDrawer2D(width, height)
{
}

a2dObject* a2dBlindDrawer2D::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dBlindDrawer2D(*this);
}

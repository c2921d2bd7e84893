#include "canvas/a2dDrawer2D.h"

#include "artbase/a2dVertexList.h"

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

void a2dDrawer2D::DrawRoundedRectangle(double x, double y, double width, double height, double radius)
{
    if (!m_disableDrawing)
        DoDrawRoundedRectangle(x, y, width, height, radius);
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

a2dBlindDrawer2D::a2dBlindDrawer2D(int width, int height)
    : a2dDrawer2D(width, height)
{
}

a2dObject* a2dBlindDrawer2D::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dBlindDrawer2D(*this);
}

#include "canvas/a2dRectC.h"

#include "artbase/a2dVertexList.h"
#include "artbase/a2dVpath.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dVectorPath.h"
#include "canvas/hittest.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <algorithm>
#include <cmath>
#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(a2dRectC, a2dCanvasObject);
wxIMPLEMENT_DYNAMIC_CLASS(a2dOrigin, a2dCanvasObject);
A2D_IMPLEMENT_PROPERTY_IDS(a2dRectC, a2dCanvasObject)

a2dPropertyIdDouble* a2dRectC::PROPID_Width = nullptr;
a2dPropertyIdDouble* a2dRectC::PROPID_Height = nullptr;
a2dPropertyIdDouble* a2dRectC::PROPID_Radius = nullptr;

void a2dRectC::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    PROPID_Width = new a2dPropertyIdDouble("Width", 0, &a2dRectC::m_width);
    AddPropertyId(PROPID_Width);
    PROPID_Height = new a2dPropertyIdDouble("Height", 0, &a2dRectC::m_height);
    AddPropertyId(PROPID_Height);
    PROPID_Radius = new a2dPropertyIdDouble("Radius", 0, &a2dRectC::m_radius);
    AddPropertyId(PROPID_Radius);
}

namespace
{
struct a2dRectCIdsInit
{
    a2dRectCIdsInit() { a2dRectC::InitializePropertyIds(); }
};
a2dRectCIdsInit s_a2dRectCIdsInit;
} // namespace

// ----------------------------------------------------------------------------
// a2dRectC
// ----------------------------------------------------------------------------

a2dRectC::a2dRectC() = default;

a2dRectC::a2dRectC(double xc, double yc, double width, double height, double angle, double radius)
    : m_width(width), m_height(height), m_radius(radius)
{
    SetTransformMatrix(xc, yc, 1.0, 1.0, angle);
}

a2dRectC::a2dRectC(const a2dRectC& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_width(other.m_width), m_height(other.m_height),
      m_radius(other.m_radius)
{
}

a2dObject* a2dRectC::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dRectC(*this, options, refs);
}

void a2dRectC::Set(double xc, double yc, double width, double height, double angle, double radius)
{
    SetRotation(angle);
    SetPosXY(xc, yc);
    m_width = width;
    m_height = height;
    m_radius = radius;
    m_bbox.SetValid(false);
    SetPending(true);
}

a2dBoundingBox a2dRectC::DoGetUnTransformedBbox(int) const
{
    const double hw = std::fabs(m_width) / 2.0, hh = std::fabs(m_height) / 2.0;
    a2dBoundingBox box(-hw, -hh, hw, hh);
    if (m_radius > 0.0)
        box.Enlarge(m_radius);
    return box;
}

bool a2dRectC::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double grow = std::max(0.0, m_radius);
    const double hw = std::fabs(m_width) / 2.0 + grow, hh = std::fabs(m_height) / 2.0 + grow;
    const double margin = std::max(0.0, std::fabs(ic.GetHitMarginWorld()) + ic.GetTransformStrokeWidth());
    hitEvent.m_how = HitTestRectangle(hitEvent.m_x, hitEvent.m_y, -hw, -hh, hw, hh, margin);
    return hitEvent.m_how.IsHit();
}

void a2dRectC::DoRender(a2dIterC& ic, wxUint8)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    if (m_radius <= 0.0)
        drawer->DrawRoundedRectangleAtCentre(0.0, 0.0, m_width, m_height, -m_radius, false);
    else
        drawer->DrawRoundedRectangleAtCentre(0.0, 0.0, m_width + 2.0 * m_radius, m_height + 2.0 * m_radius,
                                             m_radius, false);
}

a2dVpath* a2dRectC::MakeOutline(bool transform) const
{
    const double hw = std::fabs(m_width) / 2.0, hh = std::fabs(m_height) / 2.0;
    a2dVpath* path = new a2dVpath;
    if (m_radius == 0.0 || m_width == 0.0 || m_height == 0.0)
    {
        path->MoveTo(-hw, -hh);
        path->LineTo(-hw, hh);
        path->LineTo(hw, hh);
        path->LineTo(hw, -hh);
        path->Close();
    }
    else
    {
        // The rounded outline of the rectangle from the origin, moved to the centre.
        a2dSmrtPtr<a2dRect> corner = new a2dRect(0.0, 0.0, m_width, m_height, m_radius);
        std::unique_ptr<a2dCanvasObjectList> paths(corner->ConvertToVpaths(false));
        if (const a2dVectorPath* outline = dynamic_cast<const a2dVectorPath*>(paths->front()))
            *path = outline->GetSegments();
        a2dAffineMatrix shift;
        shift.Translate(-hw, -hh);
        path->Transform(shift);
    }
    if (transform)
        path->Transform(m_lworld);
    return path;
}

a2dCanvasObjectList* a2dRectC::ConvertToVpaths(bool transform)
{
    std::unique_ptr<a2dVpath> segments(MakeOutline(transform));
    a2dVectorPath* path = new a2dVectorPath(*segments);
    path->SetStroke(GetStroke());
    path->SetFill(GetFill());
    path->SetLayer(m_layer);
    a2dCanvasObjectList* list = new a2dCanvasObjectList;
    list->push_back(path);
    return list;
}

a2dVertexList* a2dRectC::GetAsVertexList(bool& returnIsPolygon, bool) const
{
    returnIsPolygon = true;
    std::unique_ptr<a2dVpath> path(MakeOutline(true));
    path->ConvertToLines(GetAberArcToPolyWorld());
    a2dVertexList* points = new a2dVertexList;
    for (const auto& segment : *path)
        points->push_back(new a2dLineSegment(segment->m_x1, segment->m_y1));
    return points;
}

void a2dRectC::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                      a2dObjectList* towrite)
{
    a2dCanvasObject::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    const double scale = out.GetScale();
    out.WriteAttribute(L"width", m_width * scale);
    out.WriteAttribute(L"height", m_height * scale);
    if (m_radius != 0.0)
        out.WriteAttribute(L"radius", m_radius * scale);
}

void a2dRectC::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dCanvasObject::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    const double scale = parser.GetScale();
    m_width = parser.GetAttributeValueDouble(L"width") * scale;
    m_height = parser.GetAttributeValueDouble(L"height") * scale;
    m_radius = parser.GetAttributeValueDouble(L"radius", 0.0) * scale;
    m_bbox.SetValid(false);
}

// ----------------------------------------------------------------------------
// a2dOrigin
// ----------------------------------------------------------------------------

bool a2dOrigin::sm_showOrigins = true;
double a2dOrigin::sm_defaultW = 100.0;
double a2dOrigin::sm_defaultH = 100.0;

void a2dOrigin::SetDefaultSize(double w, double h)
{
    sm_defaultW = w;
    sm_defaultH = h;
}

a2dOrigin::a2dOrigin()
    : m_w(sm_defaultW), m_h(sm_defaultH)
{
}

a2dOrigin::a2dOrigin(double w, double h)
    : m_w(w), m_h(h)
{
}

a2dOrigin::a2dOrigin(const a2dOrigin& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_w(other.m_w), m_h(other.m_h)
{
}

a2dObject* a2dOrigin::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dOrigin(*this, options, refs);
}

a2dBoundingBox a2dOrigin::DoGetUnTransformedBbox(int) const
{
    return a2dBoundingBox(-m_w, -m_h, m_w, m_h);
}

bool a2dOrigin::DoIsHitWorld(a2dIterC&, a2dHitEvent& hitEvent)
{
    hitEvent.m_how = a2dHitResult::stock_fill;
    return true;
}

void a2dOrigin::DoRender(a2dIterC& ic, wxUint8)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer || !sm_showOrigins)
        return;
    const double w = std::trunc(m_w), h = std::trunc(m_h);
    drawer->DrawLine(-w, 0.0, w, 0.0);
    drawer->DrawLine(0.0, -h, 0.0, h);
}

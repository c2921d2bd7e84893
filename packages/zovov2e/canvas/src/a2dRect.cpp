#include "canvas/a2dRect.h"

#include "a2dBoxPins.h"

#include "artbase/a2dVertexList.h"
#include "artbase/a2dVpath.h"
#include "canvas/a2dCanvasObjectFlags.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dVectorPath.h"
#include "canvas/hittest.h"
#include "general/a2dNumberText.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <algorithm>
#include <cmath>
#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(a2dRect, a2dWH);
A2D_IMPLEMENT_PROPERTY_IDS(a2dRect, a2dWH)

a2dPropertyIdDouble* a2dRect::PROPID_Radius = nullptr;
a2dPropertyIdBool* a2dRect::PROPID_AllowRounding = nullptr;

void a2dRect::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    PROPID_Radius = new a2dPropertyIdDouble("Radius", 0, &a2dRect::m_radius);
    AddPropertyId(PROPID_Radius);
    PROPID_AllowRounding = new a2dPropertyIdBool("AllowRounding", 0, false);
    AddPropertyId(PROPID_AllowRounding);
}

namespace
{
struct a2dRectIdsInit
{
    a2dRectIdsInit() { a2dRect::InitializePropertyIds(); }
};
a2dRectIdsInit s_a2dRectIdsInit;

// An arc around (xc, yc) from the path's last end point: its end and its middle lie on
// that circle in the directions of (ex, ey) and (mx, my) from the centre.
void ArcAround(a2dVpath& path, double xc, double yc, double ex, double ey, double mx, double my)
{
    const a2dVpathSegment* last = path.back();
    const double radius = last ? std::hypot(last->m_x1 - xc, last->m_y1 - yc) : 0.0;
    auto onCircle = [&](double x, double y, double& px, double& py) {
        const double length = std::hypot(x - xc, y - yc);
        const double f = length > 0.0 ? radius / length : 0.0;
        px = xc + (x - xc) * f;
        py = yc + (y - yc) * f;
    };
    double x1, y1, x2, y2;
    onCircle(ex, ey, x1, y1);
    onCircle(mx, my, x2, y2);
    path.ArcTo(x1, y1, x2, y2);
}
} // namespace

a2dRect::a2dRect() = default;

a2dRect::a2dRect(double x, double y, double w, double h, double radius, double contourwidth)
    : a2dWH(x, y, w, h), m_radius(radius), m_contourwidth(contourwidth)
{
}

a2dRect::a2dRect(const wxPoint2DDouble& point1, const wxPoint2DDouble& point2, double radius, double contourwidth)
    : a2dWH(point1.m_x, point1.m_y, point2.m_x - point1.m_x, point2.m_y - point1.m_y), m_radius(radius),
      m_contourwidth(contourwidth)
{
}

a2dRect::a2dRect(const a2dBoundingBox& box, double radius, double contourwidth)
    : a2dWH(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight()), m_radius(radius),
      m_contourwidth(contourwidth)
{
}

a2dRect::a2dRect(const a2dRect& other, CloneOptions options, a2dRefMap* refs)
    : a2dWH(other, options, refs), m_radius(other.m_radius), m_contourwidth(other.m_contourwidth),
      m_roundingRatio(other.m_roundingRatio)
{
}

a2dObject* a2dRect::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dRect(*this, options, refs);
}

void a2dRect::SetRadius(double radius)
{
    m_radius = radius;
    m_bbox.SetValid(false);
    SetPending(true);
}

void a2dRect::SetContourWidth(double width)
{
    m_contourwidth = width;
    m_bbox.SetValid(false);
    SetPending(true);
}

a2dBoundingBox a2dRect::DoGetUnTransformedBbox(int flags) const
{
    a2dBoundingBox box(0.0, 0.0, m_width, m_height);
    if (flags & 1)
        return box;
    if (m_radius > 0.0)
        box.Enlarge(m_radius);
    if (m_contourwidth > 0.0)
        box.Enlarge(m_contourwidth / 2.0);
    return box;
}

bool a2dRect::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double grow = std::max(0.0, m_radius);
    // A negative or broken contour width read from a document gives no negative margin.
    const double margin =
        std::max(0.0, std::fabs(ic.GetHitMarginWorld()) + ic.GetTransformStrokeWidth() + m_contourwidth);
    hitEvent.m_how = HitTestRectangle(hitEvent.m_x, hitEvent.m_y, std::min(0.0, m_width) - grow,
                                      std::min(0.0, m_height) - grow, std::max(0.0, m_width) + grow,
                                      std::max(0.0, m_height) + grow, margin);
    return hitEvent.m_how.IsHit();
}

void a2dRect::DoRender(a2dIterC& ic, wxUint8)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    // The drawers of this system keep no render cache, so every call draws.
    if (m_contourwidth != 0.0)
    {
        std::unique_ptr<a2dCanvasObjectList> paths(ConvertToVpaths(false));
        for (const a2dCanvasObjectPtr& object : *paths)
        {
            const a2dVectorPath* path = dynamic_cast<const a2dVectorPath*>(object.Get());
            if (!path)
            {
                wxFAIL_MSG("wxStaticCast() used incorrectly");
                continue;
            }
            a2dVectorPath::DrawBand(*drawer, path->GetSegments(), path->GetContourWidth(), path->GetPathType(),
                                    path->GetAberArcToPolyWorld());
        }
        return;
    }
    if (m_radius <= 0.0)
    {
        drawer->DrawRoundedRectangle(0.0, 0.0, m_width, m_height, -m_radius);
        return;
    }
    const double dx = m_width >= 0.0 ? m_radius : -m_radius;
    const double dy = m_height >= 0.0 ? m_radius : -m_radius;
    drawer->DrawRoundedRectangle(-dx, -dy, m_width + 2.0 * dx, m_height + 2.0 * dy, m_radius);
}

a2dVpath* a2dRect::MakeOutline(bool transform) const
{
    a2dVpath* path = new a2dVpath;
    const double w = m_width, h = m_height;
    if (m_radius == 0.0)
    {
        if (m_contourwidth == 0.0)
        {
            path->MoveTo(0.0, 0.0);
            path->LineTo(0.0, h);
            path->LineTo(w, h);
            path->LineTo(w, 0.0);
        }
        else
        {
            // The outer and the inner rectangle, joined by unstroked lines, enclose the band.
            const double d = m_contourwidth / 2.0;
            path->MoveTo(-d, -d);
            path->LineTo(-d, h + d);
            path->LineTo(w + d, h + d);
            path->LineTo(w + d, -d);
            path->LineTo(-d, -d);
            path->LineTo(d, d, true);
            path->LineTo(w - d, d);
            path->LineTo(w - d, h - d);
            path->LineTo(d, h - d);
            path->LineTo(d, d);
            path->LineTo(-d, -d, true);
        }
    }
    else if (m_radius > 0.0)
    {
        const double r = m_radius;
        const double a = w >= 0.0 ? r : -r;
        const double b = h >= 0.0 ? -r : r;
        const double c = -b;
        path->MoveTo(0.0, b);
        ArcAround(*path, 0.0, 0.0, -a, 0.0, -a, b);
        path->LineTo(-a, h);
        ArcAround(*path, 0.0, h, 0.0, h + c, -a, h + c);
        path->LineTo(w, h + c);
        ArcAround(*path, w, h, w + a, h, w + a, h + c);
        path->LineTo(w + a, 0.0);
        ArcAround(*path, w, 0.0, w, b, w + a, b);
    }
    else
    {
        const double r = -m_radius;
        const double x = w >= 0.0 ? r : -r;
        const double y = h >= 0.0 ? r : -r;
        path->MoveTo(x, 0.0);
        ArcAround(*path, x, y, 0.0, y, 0.0, 0.0);
        path->LineTo(0.0, h - y);
        ArcAround(*path, x, h - y, x, h, 0.0, h);
        path->LineTo(w - x, h);
        ArcAround(*path, w - x, h - y, w, h - y, w, h);
        path->LineTo(w, y);
        ArcAround(*path, w - x, y, w - x, 0.0, w, 0.0);
    }
    path->Close();
    if (transform)
        path->Transform(m_lworld);
    return path;
}

a2dCanvasObjectList* a2dRect::ConvertToVpaths(bool transform)
{
    a2dCanvasObjectList* list = PathList(MakeOutline(transform));
    if (m_radius != 0.0)
    {
        // The band of the contour width around the rounded outline.
        a2dVectorPath* path = static_cast<a2dVectorPath*>(list->front());
        path->SetContourWidth(m_contourwidth);
        path->SetPathType(2);
    }
    return list;
}

a2dVertexList* a2dRect::GetAsVertexList(bool& returnIsPolygon, bool transform) const
{
    returnIsPolygon = true;
    std::unique_ptr<a2dVpath> path(MakeOutline(transform));
    path->ConvertToLines(GetAberArcToPolyWorld());
    a2dVertexList* points = new a2dVertexList;
    for (const auto& segment : *path)
        points->push_back(new a2dLineSegment(segment->m_x1, segment->m_y1));
    return points;
}

bool a2dRect::GeneratePins(a2dPinClass* pinClass, a2dConnectTask task, double, double, double)
{
    const double w = m_width, h = m_height;
    const a2dBoxPin around[8] = {
        { "pin1", 0.0, 0.0 }, { "pin2", 0.0, h / 2.0 }, { "pin3", 0.0, h },     { "pin4", w / 2.0, h },
        { "pin5", w, h },     { "pin6", w, h / 2.0 },   { "pin7", w, 0.0 },     { "pin8", w / 2.0, 0.0 },
    };
    return a2dGenerateBoxPins(*this, pinClass, task, w / 2.0, h / 2.0, around);
}

void a2dRect::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                     a2dObjectList* towrite)
{
    a2dWH::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    const double scale = out.GetScale();
    if (m_radius != 0.0)
        out.WriteAttribute(L"radius", a2dDoubleToText(m_radius * scale));
    if (m_contourwidth != 0.0)
        out.WriteAttribute(L"contourwidth", a2dDoubleToText(m_contourwidth * scale));
}

void a2dRect::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dWH::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    const double scale = parser.GetScale();
    m_radius = parser.GetAttributeValueDouble(L"radius", 0.0) * scale;
    m_contourwidth = parser.GetAttributeValueDouble(L"contourwidth", 0.0) * scale;
    m_roundingRatio = 1.0;
}

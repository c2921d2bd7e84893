#include "canvas/a2dRect.h"

#include "a2dContourGeometry.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(a2dRect, a2dCanvasObject);

a2dRect::a2dRect() = default;

a2dRect::a2dRect(double x, double y, double w, double h, double radius, double contourwidth)
    : a2dCanvasObject(x, y), m_width(w), m_height(h), m_radius(radius), m_contourwidth(contourwidth)
{
}

a2dRect::a2dRect(const a2dRect& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_width(other.m_width), m_height(other.m_height),
      m_radius(other.m_radius), m_contourwidth(other.m_contourwidth)
{
}

a2dObject* a2dRect::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dRect(*this, options, refs);
}

void a2dRect::SetWidth(double w)
{
    m_width = w;
    m_bbox.SetValid(false);
    SetPending(true);
}

void a2dRect::SetHeight(double h)
{
    m_height = h;
    m_bbox.SetValid(false);
    SetPending(true);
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

a2dBoundingBox a2dRect::DoGetUnTransformedBbox(int) const
{
    a2dBoundingBox box(0.0, 0.0, m_width, m_height);
    // An inward radius keeps the corners.
    a2dEnlargeByContour(box, m_contourwidth);
    return box;
}

void a2dRect::DoRender(a2dIterC& ic, wxUint8)
{
    if (a2dDrawer2D* drawer = ic.GetDrawer2D())
        drawer->DrawRoundedRectangle(0.0, 0.0, m_width, m_height, m_radius);
}

bool a2dRect::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double margin = a2dContourHitMargin(ic, m_contourwidth);
    const double minx = std::min(0.0, m_width), maxx = std::max(0.0, m_width);
    const double miny = std::min(0.0, m_height), maxy = std::max(0.0, m_height);
    const double x = hitEvent.m_x, y = hitEvent.m_y;
    if (x < minx - margin || x > maxx + margin || y < miny - margin || y > maxy + margin)
        return false;
    const double border = std::min(std::min(std::fabs(x - minx), std::fabs(maxx - x)),
                                    std::min(std::fabs(y - miny), std::fabs(maxy - y)));
    hitEvent.m_how.m_how = border <= margin ? a2dHit::hit_stroke : a2dHit::hit_fill;
    return true;
}

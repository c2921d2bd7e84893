#include "canvas/a2dSLine.h"

#include "a2dContourGeometry.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(a2dSLine, a2dCanvasObject);

a2dSLine::a2dSLine() = default;

a2dSLine::a2dSLine(double x1, double y1, double x2, double y2, double contourwidth)
    : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2), m_contourwidth(contourwidth)
{
}

a2dSLine::a2dSLine(const a2dSLine& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_x1(other.m_x1), m_y1(other.m_y1), m_x2(other.m_x2),
      m_y2(other.m_y2), m_contourwidth(other.m_contourwidth)
{
}

a2dObject* a2dSLine::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dSLine(*this, options, refs);
}

void a2dSLine::SetPoints(double x1, double y1, double x2, double y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    m_bbox.SetValid(false);
    SetPending(true);
}

void a2dSLine::SetContourWidth(double width)
{
    m_contourwidth = width;
    m_bbox.SetValid(false);
    SetPending(true);
}

a2dBoundingBox a2dSLine::DoGetUnTransformedBbox(int) const
{
    a2dBoundingBox box(m_x1, m_y1, m_x2, m_y2);
    a2dEnlargeByContour(box, m_contourwidth);
    return box;
}

void a2dSLine::DoRender(a2dIterC& ic, wxUint8)
{
    if (a2dDrawer2D* drawer = ic.GetDrawer2D())
        drawer->DrawLine(m_x1, m_y1, m_x2, m_y2);
}

bool a2dSLine::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double margin = a2dContourHitMargin(ic, m_contourwidth);
    const double dx = m_x2 - m_x1, dy = m_y2 - m_y1;
    const double length2 = dx * dx + dy * dy;
    double t = 0.0;
    if (length2 > 0.0)
        t = std::clamp(((hitEvent.m_x - m_x1) * dx + (hitEvent.m_y - m_y1) * dy) / length2, 0.0, 1.0);
    const double distance = std::hypot(hitEvent.m_x - (m_x1 + t * dx), hitEvent.m_y - (m_y1 + t * dy));
    if (distance > margin)
        return false;
    hitEvent.m_how.m_how = a2dHit::hit_stroke;
    return true;
}

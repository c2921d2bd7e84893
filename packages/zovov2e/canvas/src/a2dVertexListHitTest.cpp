#include "canvas/a2dVertexListHitTest.h"

#include "artbase/a2dLine.h"

#include <cmath>
#include <limits>

namespace
{
// Non-zero winding number of the closed outline around (x, y).
int WindingNumber(const a2dVertexList& points, double x, double y)
{
    int winding = 0;
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i)
    {
        const a2dLineSegment* a = points[i];
        const a2dLineSegment* b = points[(i + 1) % count];
        const double cross = (b->m_x - a->m_x) * (y - a->m_y) - (x - a->m_x) * (b->m_y - a->m_y);
        if (a->m_y <= y)
        {
            if (b->m_y > y && cross > 0.0)
                ++winding;
        }
        else if (b->m_y <= y && cross < 0.0)
            --winding;
    }
    return winding;
}

a2dHitResult HitTestOutline(const a2dVertexList& points, double x, double y, double margin, bool closed)
{
    const size_t count = points.size();
    if (count == 0 || !(margin >= 0.0))
        return a2dHitResult::stock_nohit;
    const bool inside = closed && count > 2 && WindingNumber(points, x, y) != 0;
    const wxUint32 side = inside ? a2dHitResult::stroke1_inside : a2dHitResult::stroke1_outside;
    auto fraction = [margin](double distance) { return margin > 0.0 ? static_cast<float>(distance / margin) : 0.0f; };

    double best = std::numeric_limits<double>::infinity();
    size_t bestIndex = 0;
    for (size_t i = 0; i < count; ++i)
    {
        const double distance = std::hypot(points[i]->m_x - x, points[i]->m_y - y);
        if (distance <= margin && distance < best)
        {
            best = distance;
            bestIndex = i;
        }
    }
    if (best <= margin)
        return a2dHitResult(a2dHitResult::hit_stroke, side, a2dHitResult::stroke2_vertex,
                            static_cast<int>(bestIndex), fraction(best));

    const size_t edges = closed ? count : count - 1;
    wxUint32 bestPart = a2dHitResult::stroke2_none;
    for (size_t i = 0; i < edges; ++i)
    {
        const a2dLineSegment* a = points[i];
        const a2dLineSegment* b = points[(i + 1) % count];
        const a2dLine line(a->m_x, a->m_y, b->m_x, b->m_y);
        double nx, ny;
        const double distance = line.DistanceToSegment(x, y, nx, ny);
        if (distance <= margin && distance < best)
        {
            best = distance;
            bestIndex = i;
            bestPart = a->m_y == b->m_y ? a2dHitResult::stroke2_edgehor
                       : a->m_x == b->m_x ? a2dHitResult::stroke2_edgevert
                                          : a2dHitResult::stroke2_edgeother;
        }
    }
    if (best <= margin)
        return a2dHitResult(a2dHitResult::hit_stroke, side, bestPart, static_cast<int>(bestIndex), fraction(best));
    return inside ? a2dHitResult::stock_fill : a2dHitResult::stock_nohit;
}
} // namespace

a2dHitResult HitTestPolygon(const a2dVertexList& points, double x, double y, double margin)
{
    return HitTestOutline(points, x, y, margin, true);
}

a2dHitResult HitTestPolyline(const a2dVertexList& points, double x, double y, double margin)
{
    return HitTestOutline(points, x, y, margin, false);
}

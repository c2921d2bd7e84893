#include "artbase/a2dVertexListOps.h"

#include "artbase/a2dArcGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
const double twoPi = 2.0 * M_PI;

double Distance(const a2dLineSegment& a, const a2dLineSegment& b)
{
    return std::hypot(a.m_x - b.m_x, a.m_y - b.m_y);
}

// Where the angle of (x, y) lies along the arc: 0 at the start, 1 at the end.
double FractionAlong(const a2dCircleArc& arc, double x, double y)
{
    double rel = std::atan2(y - arc.cy, x - arc.cx) - arc.start;
    if (arc.sweep >= 0.0)
    {
        rel = std::fmod(rel, twoPi);
        if (rel < 0.0)
            rel += twoPi;
    }
    else
    {
        rel = std::fmod(rel, twoPi);
        if (rel > 0.0)
            rel -= twoPi;
    }
    return rel / arc.sweep;
}

// The deviation of a chord of the given length from its circle.
bool ChordWithin(double chord, double radius, double aberration)
{
    const double half = chord / 2.0;
    if (half > radius)
        return false;
    return radius - std::sqrt(radius * radius - half * half) <= aberration;
}

// Whether list[from..to] fits one arc, as a2dConvertLinesToArcs asks.
bool FitRun(const a2dVertexList& list, size_t from, size_t to, double aberration, double radiusMin,
            double radiusMax, a2dCircleArc& arc)
{
    const a2dLineSegment& first = *list[from];
    const a2dLineSegment& middle = *list[(from + to + 1) / 2];
    const a2dLineSegment& last = *list[to];
    if (Distance(first, last) == 0.0)
        return false;
    if (!a2dArcThrough(first.m_x, first.m_y, middle.m_x, middle.m_y, last.m_x, last.m_y, arc))
        return false;
    if (arc.radius < radiusMin || arc.radius > radiusMax)
        return false;
    const double slack = 1e-9;
    double previous = 0.0;
    for (size_t k = from + 1; k <= to; ++k)
    {
        const a2dLineSegment& v = *list[k];
        if (std::fabs(std::hypot(v.m_x - arc.cx, v.m_y - arc.cy) - arc.radius) > aberration)
            return false;
        const double t = k == to ? 1.0 : FractionAlong(arc, v.m_x, v.m_y);
        if (t < previous - slack || t > 1.0 + slack)
            return false;
        previous = t;
        if (!ChordWithin(Distance(*list[k - 1], v), arc.radius, aberration))
            return false;
    }
    return true;
}
} // namespace

bool a2dConvertLinesToArcs(a2dVertexList& list, double AberPolyToArc, double RadiusMin, double RadiusMax)
{
    const size_t n = list.size();
    if (n < 3 || AberPolyToArc < 0.0)
        return false;
    a2dVertexList fitted;
    fitted.reserve(n);
    fitted.push_back(list[0]);
    bool made = false;
    size_t i = 0;
    while (i + 1 < n)
    {
        size_t best = 0;
        a2dCircleArc bestArc;
        for (size_t j = i + 2; j < n && !list[j - 1]->GetArc() && !list[j]->GetArc(); ++j)
        {
            a2dCircleArc arc;
            if (!FitRun(list, i, j, AberPolyToArc, RadiusMin, RadiusMax, arc))
                break;
            best = j;
            bestArc = arc;
        }
        if (best == 0)
        {
            fitted.push_back(list[i + 1]);
            ++i;
            continue;
        }
        double mx, my;
        bestArc.PointAt(0.5, mx, my);
        fitted.push_back(new a2dArcSegment(list[best]->m_x, list[best]->m_y, mx, my));
        made = true;
        i = best;
    }
    if (made)
        list = fitted;
    return made;
}

bool a2dCheckForOneCircle(const a2dVertexList& list, double aberration, double& cx, double& cy, double& radius)
{
    const size_t n = list.size();
    if (n < 2)
        return false;
    a2dCircleArc circle;
    bool found = false;
    for (size_t k = 0; k < n && !found; ++k)
        if (list[k]->GetArc())
            found = static_cast<const a2dArcSegment*>(list[k])->CalcArc(*list[list.PreviousAround(k)], circle);
    if (!found)
    {
        if (n < 3)
            return false;
        const a2dLineSegment& a = *list[0];
        const a2dLineSegment& b = *list[n / 3];
        const a2dLineSegment& c = *list[2 * n / 3];
        if (!a2dArcThrough(a.m_x, a.m_y, b.m_x, b.m_y, c.m_x, c.m_y, circle) || circle.sweep == twoPi)
            return false;
    }
    const double aber = aberration > 0.0 ? aberration : circle.radius * 1e-6;
    double turn = 0.0;
    for (size_t k = 0; k < n; ++k)
    {
        const a2dLineSegment& v = *list[k];
        const a2dLineSegment& prev = *list[list.PreviousAround(k)];
        if (std::fabs(std::hypot(v.m_x - circle.cx, v.m_y - circle.cy) - circle.radius) > aber)
            return false;
        if (v.GetArc())
        {
            a2dCircleArc arc;
            if (!static_cast<const a2dArcSegment&>(v).CalcArc(prev, arc))
                return false;
            if (std::hypot(arc.cx - circle.cx, arc.cy - circle.cy) > aber ||
                std::fabs(arc.radius - circle.radius) > aber)
                return false;
            turn += arc.sweep;
        }
        else
        {
            if (!ChordWithin(Distance(prev, v), circle.radius, aber))
                return false;
            const double a0 = std::atan2(prev.m_y - circle.cy, prev.m_x - circle.cx);
            const double a1 = std::atan2(v.m_y - circle.cy, v.m_x - circle.cx);
            turn += std::remainder(a1 - a0, twoPi);
        }
    }
    if (std::fabs(std::fabs(turn) - twoPi) > 1e-6)
        return false;
    cx = circle.cx;
    cy = circle.cy;
    radius = circle.radius;
    return true;
}

bool a2dRemoveClosePoints(a2dVertexList& list, double Small, bool closed)
{
    const size_t n = list.size();
    if (!(Small > 0.0) || n < 3)
        return false;
    const size_t least = closed ? 3 : 2;
    std::vector<a2dLineSegment*> kept;
    kept.reserve(n);
    kept.push_back(list[0]);
    for (size_t k = 1; k < n; ++k)
    {
        a2dLineSegment* v = list[k];
        const bool mustKeep = v->GetArc() || (!closed && k == n - 1) || kept.size() + (n - k) <= least;
        if (mustKeep || Distance(*v, *kept.back()) >= Small)
            kept.push_back(v);
    }
    if (closed)
        while (kept.size() > least && !kept.back()->GetArc() && Distance(*kept.back(), *kept.front()) < Small)
            kept.pop_back();
    if (kept.size() == n)
        return false;
    a2dVertexList thinned;
    thinned.reserve(kept.size());
    for (a2dLineSegment* v : kept)
        thinned.push_back(v);
    list = thinned;
    return true;
}

double a2dCalcArea(const a2dVertexList& list)
{
    if (list.size() < 3)
        return 0.0;
    a2dVertexList flat(list);
    flat.ConvertToLines(0.0, true);
    double twice = 0.0;
    const size_t n = flat.size();
    for (size_t k = 0; k < n; ++k)
    {
        const a2dLineSegment& a = *flat[k];
        const a2dLineSegment& b = *flat[flat.NextAround(k)];
        twice += a.m_x * b.m_y - b.m_x * a.m_y;
    }
    return std::fabs(twice) / 2.0;
}

a2dVertexList* a2dGetShortSegments(const a2dVertexList& list, double Small, bool closed)
{
    const size_t n = list.size();
    if (n < 2)
        return nullptr;
    std::vector<bool> marked(n, false);
    bool any = false;
    for (size_t k = closed ? 0 : 1; k < n; ++k)
    {
        const size_t prev = list.PreviousAround(k);
        if (list[k]->Length(*list[prev]) < Small)
        {
            marked[prev] = marked[k] = true;
            any = true;
        }
    }
    if (!any)
        return nullptr;
    a2dVertexList* result = new a2dVertexList();
    for (size_t k = 0; k < n; ++k)
        if (marked[k])
            result->push_back(new a2dLineSegment(list[k]->m_x, list[k]->m_y));
    return result;
}

a2dVertexList* a2dPointsAtDistance(const a2dVertexList& list, double distance, bool closed, bool atVertexPoints)
{
    a2dVertexList flat(list);
    flat.ConvertToLines(0.0, closed);
    a2dVertexList* result = new a2dVertexList();
    const size_t n = flat.size();
    if (n < 2 || !(distance > 0.0) || !std::isfinite(distance))
    {
        for (size_t k = 0; k < n; ++k)
            result->push_back(new a2dLineSegment(flat[k]->m_x, flat[k]->m_y));
        return result;
    }
    // Far too many points for any drawing: the distance is raised to keep it bounded.
    double total = 0.0;
    const size_t edges = closed ? n : n - 1;
    for (size_t k = 0; k < edges; ++k)
        total += Distance(*flat[k], *flat[(k + 1) % n]);
    const double maxPoints = 1e6;
    if (total / distance > maxPoints)
        distance = total / maxPoints;

    const double eps = distance * 1e-9;
    result->push_back(new a2dLineSegment(flat[0]->m_x, flat[0]->m_y));
    // Arc length walked since the last point placed.
    double walked = 0.0;
    for (size_t k = 0; k < edges; ++k)
    {
        const a2dLineSegment& a = *flat[k];
        const a2dLineSegment& b = *flat[(k + 1) % n];
        const double length = Distance(a, b);
        double at = distance - walked;
        while (at < length - eps)
        {
            const double t = at / length;
            result->push_back(new a2dLineSegment(a.m_x + t * (b.m_x - a.m_x), a.m_y + t * (b.m_y - a.m_y)));
            at += distance;
        }
        walked = length - (at - distance);
        const bool last = k + 1 == edges;
        if (last)
        {
            if (!closed)
                result->push_back(new a2dLineSegment(b.m_x, b.m_y));
        }
        else if (atVertexPoints)
        {
            result->push_back(new a2dLineSegment(b.m_x, b.m_y));
            walked = 0.0;
        }
    }
    return result;
}

#include "artbase/a2dContourBand.h"

#include "artbase/a2dLine.h"

#include <algorithm>
#include <cmath>

namespace
{
// Mitres longer than this many half widths become bevels.
const double MitreLimit = 4.0;

struct BandStyle
{
    double d;
    int pathtype;
    double aberration;
};

// Points on the circle of radius d around c from angle a0 over sweep, ends excluded.
// Joins and ends are small turns: the arc step rule's angle without its minimum count.
void AddArc(a2dPointRing& out, const wxPoint2DDouble& c, double d, double a0, double sweep, double aberration)
{
    if (!(aberration > 0.0))
        aberration = d / 200.0;
    const double step =
        aberration < d ? std::clamp(2.0 * std::acos((d - aberration) / d), M_PI / 180.0, M_PI / 4.0) : M_PI / 4.0;
    const double count = std::ceil(std::fabs(sweep) / step);
    const int steps = count < 1.0 ? 1 : (count > 360.0 || !std::isfinite(count) ? 360 : static_cast<int>(count));
    for (int i = 1; i < steps; ++i)
    {
        const double a = a0 + sweep * i / steps;
        out.emplace_back(c.m_x + d * std::cos(a), c.m_y + d * std::sin(a));
    }
}

wxPoint2DDouble Offset(const wxPoint2DDouble& p, const a2dLine& line, double d)
{
    return wxPoint2DDouble(p.m_x + d * line.GetNormalX(), p.m_y + d * line.GetNormalY());
}

// The join at vertex p between the offset (left) sides of in and out.
void AddJoin(a2dPointRing& out, const wxPoint2DDouble& p, const a2dLine& in, const a2dLine& next,
             const BandStyle& style)
{
    const wxPoint2DDouble a = Offset(p, in, style.d);
    const wxPoint2DDouble b = Offset(p, next, style.d);
    // Directions are the normals turned back by 90 degrees.
    const double ux1 = in.GetNormalY(), uy1 = -in.GetNormalX();
    const double ux2 = next.GetNormalY(), uy2 = -next.GetNormalX();
    const double cross = ux1 * uy2 - uy1 * ux2;
    const double dot = ux1 * ux2 + uy1 * uy2;

    if (std::fabs(cross) < 1e-12 && dot > 0.0)
    {
        out.push_back(a);
        return;
    }
    if (cross > 0.0)
    {
        // Left turn: this side is the inner one; the offset lines meet within both
        // segments, or the band folds over the vertex.
        const a2dLine la(a.m_x, a.m_y, a.m_x + ux1, a.m_y + uy1);
        const a2dLine lb(b.m_x, b.m_y, b.m_x + ux2, b.m_y + uy2);
        double x, y;
        if (la.Intersect(lb, x, y))
        {
            const double t1 = (x - a.m_x) * ux1 + (y - a.m_y) * uy1;
            const double t2 = (x - b.m_x) * ux2 + (y - b.m_y) * uy2;
            if (t1 <= 0.0 && t1 >= -in.GetLength() && t2 >= 0.0 && t2 <= next.GetLength())
            {
                out.emplace_back(x, y);
                return;
            }
        }
        out.push_back(a);
        out.push_back(p);
        out.push_back(b);
        return;
    }

    // Right turn (or a reversal): the outer side.
    out.push_back(a);
    if (style.pathtype == a2dPATH_END_ROUND)
    {
        const double a0 = std::atan2(a.m_y - p.m_y, a.m_x - p.m_x);
        double sweep = std::atan2(b.m_y - p.m_y, b.m_x - p.m_x) - a0;
        // Clockwise from a to b.
        while (sweep >= 0.0)
            sweep -= 2.0 * M_PI;
        AddArc(out, p, style.d, a0, sweep, style.aberration);
    }
    else if (dot > -1.0 + 1e-12)
    {
        const double mx = in.GetNormalX() + next.GetNormalX(), my = in.GetNormalY() + next.GetNormalY();
        const double scale = style.d / (1.0 + in.GetNormalX() * next.GetNormalX() + in.GetNormalY() * next.GetNormalY());
        if (std::hypot(mx, my) * scale <= MitreLimit * style.d)
            out.emplace_back(p.m_x + mx * scale, p.m_y + my * scale);
    }
    out.push_back(b);
}

// The end from the left offset of the line's end p (direction of line) to its right.
void AddCap(a2dPointRing& out, const wxPoint2DDouble& p, const a2dLine& line, const BandStyle& style)
{
    const wxPoint2DDouble left = Offset(p, line, style.d);
    const wxPoint2DDouble right = Offset(p, line, -style.d);
    out.push_back(left);
    const double ux = line.GetNormalY(), uy = -line.GetNormalX();
    if (style.pathtype == a2dPATH_END_ROUND)
        AddArc(out, p, style.d, std::atan2(line.GetNormalY(), line.GetNormalX()), -M_PI, style.aberration);
    else if (style.pathtype == a2dPATH_END_SQAURE_EXT)
    {
        out.emplace_back(left.m_x + style.d * ux, left.m_y + style.d * uy);
        out.emplace_back(right.m_x + style.d * ux, right.m_y + style.d * uy);
    }
    out.push_back(right);
}

// Left side of the open line from its first point to its last, joins included, the
// end points themselves excluded (the caps add them).
void AddOpenSide(a2dPointRing& out, const a2dPointRing& pts, const BandStyle& style)
{
    for (size_t i = 1; i + 1 < pts.size(); ++i)
        AddJoin(out, pts[i], a2dLine(pts[i - 1].m_x, pts[i - 1].m_y, pts[i].m_x, pts[i].m_y),
                a2dLine(pts[i].m_x, pts[i].m_y, pts[i + 1].m_x, pts[i + 1].m_y), style);
}

a2dPointRing ClosedSide(const a2dPointRing& pts, const BandStyle& style)
{
    a2dPointRing out;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i)
    {
        const wxPoint2DDouble& prev = pts[(i + n - 1) % n];
        const wxPoint2DDouble& next = pts[(i + 1) % n];
        AddJoin(out, pts[i], a2dLine(prev.m_x, prev.m_y, pts[i].m_x, pts[i].m_y),
                a2dLine(pts[i].m_x, pts[i].m_y, next.m_x, next.m_y), style);
    }
    return out;
}

double Area(const a2dPointRing& ring)
{
    double area = 0.0;
    for (size_t i = 0, n = ring.size(); i < n; ++i)
    {
        const wxPoint2DDouble& p = ring[i];
        const wxPoint2DDouble& q = ring[(i + 1) % n];
        area += p.m_x * q.m_y - q.m_x * p.m_y;
    }
    return area / 2.0;
}
} // namespace

void a2dContourBand(const a2dPointRing& points, bool closed, double distance, int pathtype, double aberration,
                    std::vector<a2dPointRing>& rings)
{
    const BandStyle style{ std::fabs(distance), pathtype, aberration };
    if (!(style.d > 0.0) || !std::isfinite(style.d))
        return;

    a2dPointRing pts;
    pts.reserve(points.size());
    for (const wxPoint2DDouble& p : points)
    {
        if (!std::isfinite(p.m_x) || !std::isfinite(p.m_y))
            return;
        if (pts.empty() || pts.back() != p)
            pts.push_back(p);
    }
    if (closed && pts.size() > 1 && pts.back() == pts.front())
        pts.pop_back();
    if (pts.empty())
        return;

    if (pts.size() == 1)
    {
        const wxPoint2DDouble& c = pts.front();
        a2dPointRing dot;
        if (pathtype == a2dPATH_END_ROUND)
        {
            dot.emplace_back(c.m_x + style.d, c.m_y);
            AddArc(dot, c, style.d, 0.0, 2.0 * M_PI, aberration);
        }
        else if (pathtype == a2dPATH_END_SQAURE_EXT)
            dot = { { c.m_x - style.d, c.m_y - style.d },
                    { c.m_x + style.d, c.m_y - style.d },
                    { c.m_x + style.d, c.m_y + style.d },
                    { c.m_x - style.d, c.m_y + style.d } };
        if (!dot.empty())
        {
            if (distance < 0.0)
                std::reverse(dot.begin(), dot.end());
            rings.push_back(dot);
        }
        return;
    }

    if (!closed || pts.size() == 2)
    {
        // Two points closed back onto each other are a line there and back.
        a2dPointRing back(pts.rbegin(), pts.rend());
        const size_t n = pts.size();
        a2dPointRing ring;
        AddOpenSide(ring, pts, style);
        AddCap(ring, pts[n - 1], a2dLine(pts[n - 2].m_x, pts[n - 2].m_y, pts[n - 1].m_x, pts[n - 1].m_y), style);
        AddOpenSide(ring, back, style);
        AddCap(ring, pts[0], a2dLine(pts[1].m_x, pts[1].m_y, pts[0].m_x, pts[0].m_y), style);
        if (distance < 0.0)
            std::reverse(ring.begin(), ring.end());
        rings.push_back(ring);
        return;
    }

    a2dPointRing left = ClosedSide(pts, style);
    a2dPointRing right = ClosedSide(a2dPointRing(pts.rbegin(), pts.rend()), style);
    const bool leftOuter = std::fabs(Area(left)) >= std::fabs(Area(right));
    a2dPointRing& outer = leftOuter ? left : right;
    a2dPointRing& inner = leftOuter ? right : left;
    if (distance < 0.0)
        std::swap(outer, inner);
    rings.push_back(outer);
    rings.push_back(inner);
}

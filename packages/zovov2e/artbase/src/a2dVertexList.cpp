#include "artbase/a2dVertexList.h"

#include "artbase/a2dArcGeometry.h"
#include "artbase/a2dContourBand.h"
#include "artbase/a2dVpath.h"

#include <wx/debug.h>

#include <algorithm>
#include <cmath>

namespace
{
const double twoPi = 2.0 * M_PI;

// True when angle lies on the arc's sweep.
bool OnSweep(const a2dCircleArc& arc, double angle)
{
    double d = std::fmod(arc.sweep >= 0.0 ? angle - arc.start : arc.start - angle, twoPi);
    if (d < 0.0)
        d += twoPi;
    return d <= std::fabs(arc.sweep);
}

void ExpandMapped(a2dBoundingBox& box, const a2dAffineMatrix& matrix, double x, double y)
{
    double tx, ty;
    matrix.TransformPoint(x, y, tx, ty);
    box.Expand(tx, ty);
}

// Maps a point given relative to the chord from (ax, ay) to (bx, by) onto the chord
// from (nax, nay) to (nbx, nby): a similarity, so circles stay circles.
void MapOnChord(double ax, double ay, double bx, double by, double nax, double nay, double nbx, double nby,
                double& x, double& y)
{
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    if (len2 == 0.0)
    {
        x += nax - ax;
        y += nay - ay;
        return;
    }
    const double px = x - ax, py = y - ay;
    const double u = (px * dx + py * dy) / len2;
    const double v = (py * dx - px * dy) / len2;
    const double ndx = nbx - nax, ndy = nby - nay;
    x = nax + u * ndx - v * ndy;
    y = nay + u * ndy + v * ndx;
}

// The deepest halving of one spline piece.
const int splineMaxDepth = 16;

struct SplinePoint
{
    double x, y;
};

SplinePoint Middle(const SplinePoint& a, const SplinePoint& b)
{
    return SplinePoint{ (a.x + b.x) * 0.5, (a.y + b.y) * 0.5 };
}

// Appends the points of the cubic piece p0 c1 c2 p3 (p3 itself excluded): a piece is
// flat when its start lies within accuracy of the middle of its inner control points
// and that middle within accuracy of its end, in both coordinates; a flat piece gives
// its start and that middle.
void AppendSplinePiece(std::vector<SplinePoint>& out, SplinePoint p0, SplinePoint c1, SplinePoint c2,
                       SplinePoint p3, double accuracy, int depth)
{
    const SplinePoint h = Middle(c1, c2);
    const bool flat = std::fabs(p0.x - h.x) <= accuracy && std::fabs(p0.y - h.y) <= accuracy &&
                      std::fabs(h.x - p3.x) <= accuracy && std::fabs(h.y - p3.y) <= accuracy;
    if (flat || depth >= splineMaxDepth)
    {
        out.push_back(p0);
        out.push_back(h);
        return;
    }
    const SplinePoint a = Middle(p0, c1), b = h, c = Middle(c2, p3);
    const SplinePoint ab = Middle(a, b), bc = Middle(b, c), mid = Middle(ab, bc);
    AppendSplinePiece(out, p0, a, ab, mid, accuracy, depth + 1);
    AppendSplinePiece(out, mid, bc, c, p3, accuracy, depth + 1);
}
} // namespace

// --- a2dLineSegment

double a2dLineSegment::Length(const a2dLineSegment& prev) const
{
    return std::hypot(m_x - prev.m_x, m_y - prev.m_y);
}

void a2dLineSegment::AddToBbox(const a2dLineSegment&, a2dBoundingBox& box, const a2dAffineMatrix& matrix) const
{
    ExpandMapped(box, matrix, m_x, m_y);
}

// --- a2dArcSegment

bool a2dArcSegment::CalcArc(const a2dLineSegment& prev, a2dCircleArc& arc) const
{
    return a2dArcThrough(prev.m_x, prev.m_y, m_x2, m_y2, m_x, m_y, arc);
}

double a2dArcSegment::Length(const a2dLineSegment& prev) const
{
    a2dCircleArc arc;
    if (!CalcArc(prev, arc))
        return std::hypot(m_x - prev.m_x, m_y - prev.m_y);
    return arc.radius * std::fabs(arc.sweep);
}

void a2dArcSegment::AddToBbox(const a2dLineSegment& prev, a2dBoundingBox& box, const a2dAffineMatrix& matrix) const
{
    ExpandMapped(box, matrix, m_x, m_y);
    a2dCircleArc arc;
    if (!CalcArc(prev, arc))
    {
        ExpandMapped(box, matrix, m_x2, m_y2);
        return;
    }
    // Extremes of the mapped circle in x and in y lie at these angles and their opposites.
    const double angles[2] = { std::atan2(matrix.GetValue(1, 0), matrix.GetValue(0, 0)),
                               std::atan2(matrix.GetValue(1, 1), matrix.GetValue(0, 1)) };
    for (double base : angles)
    {
        for (double angle : { base, base + M_PI })
        {
            if (OnSweep(arc, angle))
                ExpandMapped(box, matrix, arc.cx + arc.radius * std::cos(angle),
                             arc.cy + arc.radius * std::sin(angle));
        }
    }
}

void a2dArcSegment::SetMiddleOnBisector(const a2dLineSegment& prev, double x, double y)
{
    const double mx = (prev.m_x + m_x) / 2.0, my = (prev.m_y + m_y) / 2.0;
    // Direction of the bisector: the chord turned by 90 degrees.
    const double nx = -(m_y - prev.m_y), ny = m_x - prev.m_x;
    const double len2 = nx * nx + ny * ny;
    if (len2 == 0.0)
    {
        m_x2 = x;
        m_y2 = y;
        return;
    }
    const double t = ((x - mx) * nx + (y - my) * ny) / len2;
    m_x2 = mx + t * nx;
    m_y2 = my + t * ny;
}

// --- a2dVertexList

a2dVertexList::a2dVertexList(const a2dVertexList& other) : a2dRefCounted()
{
    AppendCopies(other);
}

a2dVertexList& a2dVertexList::operator=(const a2dVertexList& other)
{
    if (this != &other)
    {
        m_items.clear();
        AppendCopies(other);
    }
    return *this;
}

bool a2dVertexList::Insert(size_t index, a2dLineSegment* segment)
{
    wxCHECK_MSG(index <= m_items.size(), false, "index higher than list size");
    m_items.emplace(m_items.begin() + index, segment);
    return true;
}

bool a2dVertexList::Remove(const a2dLineSegment* segment)
{
    const int index = IndexOf(segment);
    if (index < 0)
        return false;
    m_items.erase(m_items.begin() + index);
    return true;
}

void a2dVertexList::AppendCopies(const a2dVertexList& other)
{
    if (&other == this)
    {
        const a2dVertexList copy(other);
        AppendCopies(copy);
        return;
    }
    m_items.reserve(m_items.size() + other.m_items.size());
    for (const Item& item : other.m_items)
        m_items.emplace_back(item->Clone());
}

int a2dVertexList::IndexOf(const a2dLineSegment* segment) const
{
    if (!segment)
        return -1;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].Get() == segment)
            return static_cast<int>(i);
    return -1;
}

void a2dVertexList::Reverse()
{
    const size_t count = m_items.size();
    std::vector<Item> reversed;
    reversed.reserve(count);
    for (size_t index = count; index-- > 0;)
    {
        a2dLineSegment* vertex = m_items[index].Get();
        // The segment now leading to this vertex is the one that led from it.
        const a2dLineSegment* from = index + 1 < count ? m_items[index + 1].Get() : nullptr;
        const a2dArcSegment* arc = from && from->GetArc() ? dynamic_cast<const a2dArcSegment*>(from) : nullptr;
        a2dLineSegment* placed = vertex;
        if (arc)
            placed = new a2dArcSegment(vertex->m_x, vertex->m_y, arc->m_x2, arc->m_y2);
        else if (vertex->GetArc())
            placed = new a2dLineSegment(vertex->m_x, vertex->m_y);
        if (placed != vertex)
        {
            placed->SetBin(vertex->GetBin());
            placed->SetBin2(vertex->GetBin2());
        }
        reversed.emplace_back(placed);
    }
    m_items.swap(reversed);
}

void a2dVertexList::Transform(const a2dAffineMatrix& matrix)
{
    if (matrix.IsIdentity())
        return;
    for (Item& item : m_items)
        item->Transform(matrix);
}

a2dBoundingBox a2dVertexList::GetBbox(const a2dAffineMatrix& matrix) const
{
    a2dBoundingBox box;
    if (m_items.empty())
    {
        ExpandMapped(box, matrix, 0.0, 0.0);
        return box;
    }
    const a2dLineSegment* prev = m_items.back().Get();
    for (const Item& item : m_items)
    {
        item->AddToBbox(*prev, box, matrix);
        prev = item.Get();
    }
    return box;
}

double a2dVertexList::Length() const
{
    double length = 0.0;
    for (size_t i = 1; i < m_items.size(); ++i)
        length += m_items[i]->Length(*m_items[i - 1]);
    return length;
}

bool a2dVertexList::HasArcs() const
{
    for (const Item& item : m_items)
        if (item->GetArc())
            return true;
    return false;
}

void a2dVertexList::ConvertToLines(double aberration, bool closed)
{
    if (!HasArcs())
        return;
    std::vector<Item> result;
    result.reserve(m_items.size() * 4);
    const size_t count = m_items.size();
    for (size_t i = 0; i < count; ++i)
    {
        a2dLineSegment* seg = m_items[i].Get();
        if (!seg->GetArc())
        {
            result.push_back(m_items[i]);
            continue;
        }
        const a2dArcSegment* arcseg = static_cast<const a2dArcSegment*>(seg);
        a2dLineSegment* end = new a2dLineSegment(seg->m_x, seg->m_y);
        end->SetBin(seg->GetBin());
        end->SetBin2(seg->GetBin2());

        a2dCircleArc arc;
        const bool hasStart = i > 0 || closed;
        if (hasStart && arcseg->CalcArc(*m_items[i == 0 ? count - 1 : i - 1], arc))
        {
            const int steps = a2dArcStepCount(arc.radius, arc.sweep, aberration);
            for (int step = 1; step < steps; ++step)
            {
                double x, y;
                arc.PointAt(static_cast<double>(step) / steps, x, y);
                result.emplace_back(new a2dLineSegment(x, y));
            }
        }
        result.emplace_back(end);
    }
    m_items.swap(result);
}

void a2dVertexList::ConvertToSpline(double accuracy, bool closed)
{
    if (m_items.size() < 2)
        return;
    ConvertToLines(accuracy, closed);

    const a2dBoundingBox box = GetBbox();
    const double extent = std::max(box.GetWidth(), box.GetHeight());
    const double floor = std::isfinite(extent) ? extent * 1e-9 : 0.0;
    if (!(accuracy >= floor))
        accuracy = floor;

    const size_t count = m_items.size();
    auto vertex = [this](size_t i) { return SplinePoint{ m_items[i]->m_x, m_items[i]->m_y }; };
    std::vector<SplinePoint> points;
    points.reserve(count * 8);
    auto piece = [&](size_t prev, size_t i, size_t next) {
        const SplinePoint v = vertex(i);
        const SplinePoint p0 = Middle(vertex(prev), v), p3 = Middle(v, vertex(next));
        AppendSplinePiece(points, p0, Middle(v, p0), Middle(v, p3), p3, accuracy, 0);
    };
    if (closed)
    {
        for (size_t i = 0; i < count; ++i)
            piece(PreviousAround(i), i, NextAround(i));
    }
    else
    {
        points.push_back(vertex(0));
        for (size_t i = 1; i + 1 < count; ++i)
            piece(i - 1, i, i + 1);
        points.push_back(vertex(count - 1));
    }

    std::vector<Item> result;
    result.reserve(points.size());
    for (const SplinePoint& point : points)
        result.emplace_back(new a2dLineSegment(point.x, point.y));
    m_items.swap(result);
}

a2dVertexList* a2dVertexList::Contour(double distance, int pathtype, bool closed, double aberration) const
{
    a2dVertexList lines(*this);
    lines.ConvertToLines(aberration, closed);
    a2dPointRing points;
    points.reserve(lines.size());
    for (const Item& item : lines)
        if (points.empty() || points.back().m_x != item->m_x || points.back().m_y != item->m_y)
            points.emplace_back(item->m_x, item->m_y);
    if (closed && points.size() > 1 && points.front() == points.back())
        points.pop_back();

    std::vector<a2dPointRing> rings;
    a2dContourBand(points, closed, distance, pathtype, aberration, rings);
    a2dVertexList* result = new a2dVertexList();
    for (size_t r = 0; r < rings.size(); ++r)
    {
        const a2dPointRing& ring = rings[r];
        if (ring.empty())
            continue;
        for (const wxPoint2DDouble& point : ring)
            result->push_back(new a2dLineSegment(point.m_x, point.m_y));
        // Back to the ring's start, so that the next ring hangs on a bridge of zero width.
        if (rings.size() > 1)
            result->push_back(new a2dLineSegment(ring.front().m_x, ring.front().m_y));
    }
    return result;
}

void a2dVertexList::SetPointAdjustArcs(size_t index, double x, double y, bool closed)
{
    wxCHECK_RET(index < m_items.size(), "index higher than list size");
    a2dLineSegment* seg = m_items[index].Get();
    const size_t count = m_items.size();
    const bool hasPrev = index > 0 || closed;
    const bool hasNext = index + 1 < count || (closed && count > 1);

    if (seg->GetArc() && hasPrev)
    {
        const a2dLineSegment* prev = m_items[PreviousAround(index)].Get();
        a2dArcSegment* arc = static_cast<a2dArcSegment*>(seg);
        MapOnChord(prev->m_x, prev->m_y, seg->m_x, seg->m_y, prev->m_x, prev->m_y, x, y, arc->m_x2, arc->m_y2);
    }
    if (hasNext)
    {
        a2dLineSegment* next = m_items[NextAround(index)].Get();
        if (next != seg && next->GetArc())
        {
            a2dArcSegment* arc = static_cast<a2dArcSegment*>(next);
            MapOnChord(seg->m_x, seg->m_y, next->m_x, next->m_y, x, y, next->m_x, next->m_y, arc->m_x2, arc->m_y2);
        }
    }
    seg->SetPoint(x, y);
}

bool a2dVertexList::SetPointAdjustArcs(const a2dLineSegment* segment, double x, double y, bool closed)
{
    const int index = IndexOf(segment);
    if (index < 0)
        return false;
    SetPointAdjustArcs(static_cast<size_t>(index), x, y, closed);
    return true;
}

a2dVpath* a2dVertexList::ConvertToVpath(bool arcs, bool closed, double aberration) const
{
    a2dVpath* path = new a2dVpath();
    if (m_items.empty())
        return path;
    path->reserve(m_items.size() + 1);

    const size_t count = m_items.size();
    // A closed outline whose first vertex is an arc starts at the last vertex, so that
    // this arc is kept; the closing line then has length 0.
    const bool startAtLast = closed && count > 1 && m_items.front()->GetArc();
    const a2dLineSegment* prev = startAtLast ? m_items.back().Get() : m_items.front().Get();
    path->MoveTo(prev->m_x, prev->m_y);
    for (size_t i = startAtLast ? 0 : 1; i < count; ++i)
    {
        const a2dLineSegment* seg = m_items[i].Get();
        if (seg->GetArc())
        {
            const a2dArcSegment* arc = static_cast<const a2dArcSegment*>(seg);
            if (arcs)
                path->ArcTo(arc->m_x, arc->m_y, arc->m_x2, arc->m_y2);
            else
            {
                a2dCircleArc circle;
                if (arc->CalcArc(*prev, circle))
                {
                    const int steps = a2dArcStepCount(circle.radius, circle.sweep, aberration);
                    for (int step = 1; step < steps; ++step)
                    {
                        double x, y;
                        circle.PointAt(static_cast<double>(step) / steps, x, y);
                        path->LineTo(x, y);
                    }
                }
                path->LineTo(arc->m_x, arc->m_y);
            }
        }
        else
            path->LineTo(seg->m_x, seg->m_y);
        prev = seg;
    }
    if (closed)
        path->Close(a2dVpathSegment::a2dPATHSEG_END_CLOSED);
    return path;
}

// Flattening and contour bands of 2,000 vector paths (lines, cubic and quadratic
// curves, arcs; path types 0 to 2, open and closed) beside AGG's curve and stroke
// converters on the same segments with matching ends and joins, in one run. Prints
// milliseconds per pass and the ratio to AGG.
#include "artbase/a2dArcGeometry.h"
#include "artbase/a2dContourBand.h"
#include "artbase/a2dVpath.h"

#include <agg_conv_curve.h>
#include <agg_conv_stroke.h>
#include <agg_path_storage.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
const int PathCount = 2000;
const int Passes = 5;
const double Aberration = 0.05;
const double HalfWidth = 2.0;

a2dVpath MakePath(int i)
{
    const double x = (i % 50) * 40.0, y = (i / 50) * 40.0;
    a2dVpath path;
    path.MoveTo(x, y);
    path.LineTo(x + 20, y + 3);
    path.CBCurveTo(x + 30, y + 20, x + 35, y, x + 10, y + 25);
    path.QBCurveTo(x + 5, y + 30, x + 20, y + 40);
    path.ArcTo(x - 5, y + 10, x - 10, y + 25);
    if (i % 2)
        path.Close();
    return path;
}

// The same segments for AGG; the arc as AGG's elliptic arc through the same circle.
void ToAgg(const a2dVpath& path, agg::path_storage& storage)
{
    for (size_t i = 0; i < path.size(); ++i)
    {
        const a2dVpathSegment* seg = path[i];
        if (seg->IsMove())
            storage.move_to(seg->m_x1, seg->m_y1);
        else if (seg->IsLine())
            storage.line_to(seg->m_x1, seg->m_y1);
        else if (seg->IsCBCurve())
        {
            const a2dVpathCBCurveSegment* c = static_cast<const a2dVpathCBCurveSegment*>(seg);
            storage.curve4(c->m_x2, c->m_y2, c->m_x3, c->m_y3, c->m_x1, c->m_y1);
        }
        else if (seg->IsQBCurve())
        {
            const a2dVpathQBCurveSegment* c = static_cast<const a2dVpathQBCurveSegment*>(seg);
            storage.curve3(c->m_x2, c->m_y2, c->m_x1, c->m_y1);
        }
        else if (seg->IsArc())
        {
            double px, py;
            path.GetStart(i, px, py);
            a2dCircleArc arc;
            if (static_cast<const a2dVpathArcSegment*>(seg)->CalcArc(px, py, arc))
                storage.arc_to(arc.radius, arc.radius, 0.0, std::fabs(arc.sweep) > M_PI, arc.sweep > 0.0,
                               seg->m_x1, seg->m_y1);
            else
                storage.line_to(seg->m_x1, seg->m_y1);
        }
        if (seg->GetClose() != a2dVpathSegment::a2dPATHSEG_END_OPEN)
            storage.close_polygon();
    }
}

template <class Source>
size_t CountVertices(Source& source)
{
    size_t count = 0;
    double x, y;
    source.rewind(0);
    while (!agg::is_stop(source.vertex(&x, &y)))
        ++count;
    return count;
}

template <class F>
double Milliseconds(F&& work)
{
    const auto start = std::chrono::steady_clock::now();
    for (int pass = 0; pass < Passes; ++pass)
        work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / Passes;
}
} // namespace

int main()
{
    std::vector<a2dVpath> paths;
    std::vector<agg::path_storage> storages(PathCount);
    for (int i = 0; i < PathCount; ++i)
    {
        paths.push_back(MakePath(i));
        ToAgg(paths.back(), storages[i]);
    }

    size_t ours = 0, theirs = 0;
    const double flatten = Milliseconds([&] {
        ours = 0;
        for (const a2dVpath& path : paths)
        {
            a2dVpath flat(path);
            flat.ConvertToLines(Aberration);
            ours += flat.size();
        }
    });
    const double aggFlatten = Milliseconds([&] {
        theirs = 0;
        for (agg::path_storage& storage : storages)
        {
            agg::conv_curve<agg::path_storage> curve(storage);
            curve.approximation_scale(0.25 / Aberration);
            theirs += CountVertices(curve);
        }
    });
    std::printf("flatten  %d paths: %8.2f ms (%zu points), AGG %8.2f ms (%zu points), ratio %.2f\n", PathCount,
                flatten, ours, aggFlatten, theirs, flatten / aggFlatten);

    const double contour = Milliseconds([&] {
        ours = 0;
        for (int i = 0; i < PathCount; ++i)
        {
            a2dVpath band(paths[i]);
            band.Contour(HalfWidth, i % 3, Aberration);
            ours += band.size();
        }
    });
    const double aggContour = Milliseconds([&] {
        theirs = 0;
        for (int i = 0; i < PathCount; ++i)
        {
            agg::conv_curve<agg::path_storage> curve(storages[i]);
            curve.approximation_scale(0.25 / Aberration);
            agg::conv_stroke<agg::conv_curve<agg::path_storage>> stroke(curve);
            stroke.width(2.0 * HalfWidth);
            stroke.approximation_scale(0.25 / Aberration);
            static const agg::line_cap_e caps[] = { agg::butt_cap, agg::round_cap, agg::square_cap };
            stroke.line_cap(caps[i % 3]);
            stroke.line_join(i % 3 == a2dPATH_END_ROUND ? agg::round_join : agg::miter_join);
            stroke.miter_limit(4.0);
            theirs += CountVertices(stroke);
        }
    });
    std::printf("contour  %d paths: %8.2f ms (%zu points), AGG %8.2f ms (%zu points), ratio %.2f (goal: 3 at most)\n",
                PathCount, contour, ours, aggContour, theirs, contour / aggContour);
    return 0;
}

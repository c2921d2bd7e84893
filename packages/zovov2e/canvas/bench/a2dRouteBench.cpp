// Speed of the grid route method: 400 blocks in a 20 x 20 field, each joined to the
// next by two wires (800 wires with orthogonal courses, cell size 100); one row of
// blocks is moved one cell down, the grid is built over the field with the wires of
// that row waiting for the reroute, and each wire end whose partner moved is routed
// anew. Printed: the grid build time and the search time per wire end, next to a
// baseline on the same grid in the same run: one zero fill of the route-point array
// plus one breadth-first sweep over every grid point. Target: one search, its fill
// included, at most 4 times the baseline.
//
// Usage: a2dRouteBench [runs]
#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRouteData.h"
#include "canvas/a2dWirePolylineL.h"

#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

const int s_side = 20;
const double s_pitch = 1000.0;
const double s_block = 400.0;
const int s_movedRow = 10;

a2dWirePolylineL* Join(a2dCanvasObject* root, a2dPin* from, a2dPin* to, int lane)
{
    const wxPoint2DDouble a = from->GetAbsXY();
    const wxPoint2DDouble b = to->GetAbsXY();
    a2dVertexList* points = new a2dVertexList;
    points->push_back(new a2dLineSegment(a.m_x, a.m_y));
    if (a.m_y != b.m_y)
    {
        // Round through the gap below the row, each wire in a lane of its own.
        const double gap = a.m_y - std::fmod(a.m_y, s_pitch) + s_block + 100.0 + lane * 100.0;
        points->push_back(new a2dLineSegment(a.m_x + 200.0 + lane * 100.0, a.m_y));
        points->push_back(new a2dLineSegment(a.m_x + 200.0 + lane * 100.0, gap));
        points->push_back(new a2dLineSegment(b.m_x - 200.0 - lane * 100.0, gap));
        points->push_back(new a2dLineSegment(b.m_x - 200.0 - lane * 100.0, b.m_y));
    }
    points->push_back(new a2dLineSegment(b.m_x, b.m_y));
    a2dWirePolylineL* wire = new a2dWirePolylineL(points);
    root->Append(wire);
    wire->AddPin("begin", a.m_x, a.m_y, 0, a2dPinClass::Standard)->ConnectTo(from);
    wire->AddPin("end", b.m_x, b.m_y, 0, a2dPinClass::Standard)->ConnectTo(to);
    return wire;
}

a2dCanvasObjectPtr BuildField(std::vector<a2dCanvasObject*>& blocks, std::vector<a2dWirePolylineL*>& wires)
{
    a2dCanvasObjectPtr root = new a2dCanvasObject();
    for (int row = 0; row < s_side; ++row)
        for (int column = 0; column < s_side; ++column)
        {
            a2dRect* block = new a2dRect(column * s_pitch, row * s_pitch, s_block, s_block);
            root->Append(block);
            block->AddPin("in1", 0, 100, 0, a2dPinClass::Standard);
            block->AddPin("in2", 0, 300, 0, a2dPinClass::Standard);
            block->AddPin("out1", s_block, 100, 0, a2dPinClass::Standard);
            block->AddPin("out2", s_block, 300, 0, a2dPinClass::Standard);
            blocks.push_back(block);
        }
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        a2dCanvasObject* from = blocks[i];
        a2dCanvasObject* to = blocks[(i + 1) % blocks.size()];
        wires.push_back(Join(root, from->HasPinNamed("out1"), to->HasPinNamed("in1"), 0));
        wires.push_back(Join(root, from->HasPinNamed("out2"), to->HasPinNamed("in2"), 1));
    }
    return root;
}

// One zero fill of the route-point array and one breadth-first sweep over all points.
double Baseline(a2dRouteData& grid, std::vector<int32_t>& queue, std::vector<uint8_t>& seen)
{
    const int32_t w = grid.GetWidth() + 1;
    const int32_t h = grid.GetHeight() + 1;
    const size_t points = size_t(w) * size_t(h);
    const Clock::time_point start = Clock::now();
    std::memset(&grid.GetRoutePoint(0, 0, 0), 0, points * 4 * sizeof(a2dRoutePoint));
    std::fill(seen.begin(), seen.end(), 0);
    size_t head = 0, tail = 0;
    queue[tail++] = 0;
    seen[0] = 1;
    while (head < tail)
    {
        const int32_t p = queue[head++];
        const int32_t x = p % w;
        const int32_t y = p / w;
        const int32_t next[4] = { x > 0 ? p - 1 : -1, x + 1 < w ? p + 1 : -1, y > 0 ? p - w : -1,
                                  y + 1 < h ? p + w : -1 };
        for (int32_t n : next)
            if (n >= 0 && !seen[n])
            {
                seen[n] = 1;
                queue[tail++] = n;
            }
    }
    const double seconds = Seconds(start);
    if (tail != points)
        std::fprintf(stderr, "sweep reached %zu of %zu points\n", tail, points);
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    if (!init.IsOk())
    {
        std::fprintf(stderr, "could not start the toolkit\n");
        return 1;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    a2dPinClass::InitializeStockClasses();
    a2dRouteData::m_cellSize = 100.0;

    double build = 1e300, search = 1e300, baseline = 1e300;
    long searches = 0, found = 0, moved = 0, wireCount = 0;
    int32_t width = 0, height = 0;
    for (int run = 0; run < runs; ++run)
    {
        std::vector<a2dCanvasObject*> blocks;
        std::vector<a2dWirePolylineL*> wires;
        a2dCanvasObjectPtr root = BuildField(blocks, wires);
        wireCount = long(wires.size());
        for (int column = 0; column < s_side; ++column)
        {
            a2dCanvasObject* block = blocks[s_movedRow * s_side + column];
            block->SetPosXY(block->GetPosX(), block->GetPosY() + 100.0);
        }
        std::vector<a2dWirePolylineL*> toRoute;
        for (a2dWirePolylineL* wire : wires)
            if (wire->HasMisplacedEndPin())
            {
                wire->SetReroute(true);
                toRoute.push_back(wire);
            }
        moved = long(toRoute.size());

        Clock::time_point start = Clock::now();
        a2dSmrtPtr<a2dRouteData> grid = new a2dRouteData(root, false);
        build = std::min(build, Seconds(start));
        if (!grid->IsValid())
        {
            std::fprintf(stderr, "the grid is invalid\n");
            return 1;
        }
        width = grid->GetWidth();
        height = grid->GetHeight();

        std::vector<int32_t> queue(size_t(width + 1) * size_t(height + 1));
        std::vector<uint8_t> seen(queue.size());
        baseline = std::min(baseline, Baseline(*grid, queue, seen));

        searches = found = 0;
        double seconds = 0;
        for (a2dWirePolylineL* wire : toRoute)
        {
            a2dPin* begin = wire->FindBeginPin();
            a2dPin* end = wire->FindEndPin();
            for (a2dPin* pin : { end, begin })
            {
                if (!pin->FindMisplacedPin())
                    continue;
                start = Clock::now();
                found += grid->RerouteWire(wire, pin, pin == end ? begin : end, pin == end, false);
                seconds += Seconds(start);
                ++searches;
                // The next end starts from where this course left the wire's pins.
                wire->AdjustPinsToShape(false);
            }
        }
        if (searches)
            search = std::min(search, seconds / searches);
    }

    std::printf("%d x %d blocks, %ld wires, %ld of them moved, grid %d x %d cells of %.0f, best of %d runs\n",
                s_side, s_side, wireCount, moved, width, height, a2dRouteData::m_cellSize, runs);
    std::printf("%-36s %10.6f s\n", "baseline: fill + breadth-first sweep", baseline);
    std::printf("%-36s %10.6f s   %6.2f x the baseline\n", "grid build", build, build / baseline);
    std::printf("%-36s %10.6f s   %6.2f x the baseline (target 4)   %ld of %ld routes found\n",
                "search per wire end, fill included", search, search / baseline, found, searches);
    return 0;
}

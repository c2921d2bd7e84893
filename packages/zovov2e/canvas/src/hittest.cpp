#include "canvas/hittest.h"

#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dIterC.h"

#include <algorithm>
#include <cmath>
#include <limits>

const a2dHitResult a2dHitResult::stock_nohit;
const a2dHitResult a2dHitResult::stock_fill(a2dHitResult::hit_fill);
const a2dHitResult a2dHitResult::stock_strokeoutside(a2dHitResult::hit_stroke, a2dHitResult::stroke1_outside);
const a2dHitResult a2dHitResult::stock_strokeinside(a2dHitResult::hit_stroke, a2dHitResult::stroke1_inside);

namespace
{
struct ProximityRow
{
    wxUint32 how;
    wxUint32 part;
    int index;
};

// Indexed by the proximity bits: 1 near min x, 2 near max x, 4 near min y, 8 near max y.
// Near both opposite edges (a rectangle narrower than twice the margin) max x and min y win.
const ProximityRow* ProximityTable()
{
    static const ProximityRow table[16] = {
        { a2dHitResult::hit_fill, a2dHitResult::stroke2_none, 0 },
        { a2dHitResult::hit_stroke, a2dHitResult::stroke2_edgevert, 0 },
        { a2dHitResult::hit_stroke, a2dHitResult::stroke2_edgevert, 1 },
        { a2dHitResult::hit_stroke, a2dHitResult::stroke2_edgevert, 1 },
        { a2dHitResult::hit_stroke, a2dHitResult::stroke2_edgehor, 2 },
        { a2dHitResult::hit_stroke, a2dHitResult::stroke2_vertex, 0 },
        { a2dHitResult::hit_stroke, a2dHitResult::stroke2_vertex, 1 },
        { a2dHitResult::hit_stroke, a2dHitResult::stroke2_vertex, 1 },
        { a2dHitResult::hit_stroke, a2dHitResult::stroke2_edgehor, 3 },
        { a2dHitResult::hit_stroke, a2dHitResult::stroke2_vertex, 2 },
        { a2dHitResult::hit_stroke, a2dHitResult::stroke2_vertex, 3 },
        { a2dHitResult::hit_stroke, a2dHitResult::stroke2_vertex, 3 },
        { a2dHitResult::hit_stroke, a2dHitResult::stroke2_edgehor, 2 },
        { a2dHitResult::hit_stroke, a2dHitResult::stroke2_vertex, 0 },
        { a2dHitResult::hit_stroke, a2dHitResult::stroke2_vertex, 1 },
        { a2dHitResult::hit_stroke, a2dHitResult::stroke2_vertex, 1 },
    };
    return table;
}
} // namespace

a2dHitResult HitTestRectangle(double x, double y, double x1, double y1, double x2, double y2, double margin)
{
    const double minx = std::min(x1, x2), maxx = std::max(x1, x2);
    const double miny = std::min(y1, y2), maxy = std::max(y1, y2);
    wxASSERT_MSG(margin >= 0, "margin >= 0");

    a2dHitResult result;
    if (!(x < maxx + margin && y < maxy + margin && x > minx - margin && y > miny - margin))
        return result;

    const int code = (x < minx + margin ? 1 : 0) | (x > maxx - margin ? 2 : 0) | (y < miny + margin ? 4 : 0) |
                     (y > maxy - margin ? 8 : 0);
    const ProximityRow& row = ProximityTable()[code];
    result.m_how = row.how;
    if (row.how == a2dHitResult::hit_stroke)
    {
        result.m_stroke2 = row.part;
        result.m_index = row.index;
        const bool inside = minx < x && x < maxx && miny < y && y < maxy;
        result.m_stroke1 = inside ? a2dHitResult::stroke1_inside : a2dHitResult::stroke1_outside;
    }
    return result;
}

a2dHitResult HitTestCentredMarker(a2dIterC& ic, double xabs, double yabs, double width, double height,
                                  bool worldSizes)
{
    double x = 0.0, y = 0.0;
    ic.GetTransform().TransformPoint(0.0, 0.0, x, y);
    const double extra = ic.GetTransformStrokeWidth();
    double w = width + extra;
    double h = height + extra;
    if (!worldSizes)
    {
        // Pixel sizes in world units; without a drawer or with a degenerate mapping
        // the pixel counts stand as they are.
        const a2dDrawer2D* drawer = ic.GetDrawer2D();
        const double sx = drawer ? drawer->GetScaleX() : 1.0;
        const double sy = drawer ? drawer->GetScaleY() : 1.0;
        w = std::fabs(sx != 0.0 ? width / sx : width) + extra;
        h = std::fabs(sy != 0.0 ? height / sy : height) + extra;
    }
    return HitTestRectangle(xabs, yabs, x - w / 2.0, y - h / 2.0, x + w / 2.0, y + h / 2.0, 0.0);
}

void GrowMarkerExtend(double width, double height, bool worldSizes, float& worldExtend, wxUint16& pixelExtend)
{
    const double half = std::max(width / 2.0, height / 2.0);
    if (worldSizes)
        worldExtend = std::max(worldExtend, static_cast<float>(half));
    else
    {
        // Whole pixels, within what the extension can hold.
        const double pixels = std::min(std::max(half, 0.0), double(std::numeric_limits<wxUint16>::max()));
        pixelExtend = std::max(pixelExtend, static_cast<wxUint16>(pixels));
    }
}

#include "canvas/a2dManhattanPath.h"

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dWirePolylineL.h"

#include <algorithm>
#include <cmath>

namespace
{

// Where the end pin faces in the start's frame (rows: start direction, columns: end
// direction): 0 local -X, 1 local +X, 2 back towards the start, 3 the start's way.
const int s_endInFrame[4][4] = {
    { 3, 2, 0, 1 },
    { 2, 3, 1, 0 },
    { 1, 0, 3, 2 },
    { 0, 1, 2, 3 },
};

} // namespace

int a2dManhattanPath::AngleToDirection(double degrees)
{
    const double radians = degrees * M_PI / 180.0;
    const double s = std::sin(radians);
    const double u = std::cos(radians);
    // sin and cos of 45 degrees differ in the last bit; the margin makes such an angle
    // vertical, as a diagonal pin is taken.
    if (std::fabs(s) < std::fabs(u) - 1e-12)
        return u > 0 ? dir_xplus : dir_xminus;
    return s > 0 ? dir_yplus : dir_yminus;
}

void a2dManhattanPath::ConvertPathFrame(int mode, int direction, double x1, double y1, double& x, double& y)
{
    double rx = x;
    double ry = y;
    if (mode == 0)
    {
        switch (direction)
        {
        case dir_xminus: rx = y - y1; ry = x1 - x; break;
        case dir_xplus: rx = y1 - y; ry = x - x1; break;
        case dir_yminus: rx = x1 - x; ry = y1 - y; break;
        default: rx = x - x1; ry = y - y1; break;
        }
    }
    else
    {
        switch (direction)
        {
        case dir_xminus: rx = x1 - y; ry = y1 + x; break;
        case dir_xplus: rx = x1 + y; ry = y1 - x; break;
        case dir_yminus: rx = x1 - x; ry = y1 - y; break;
        default: rx = x1 + x; ry = y1 + y; break;
        }
    }
    x = rx;
    y = ry;
}

void a2dManhattanPath::SetPoints(std::initializer_list<wxPoint2DDouble> points)
{
    m_count = 0;
    for (const wxPoint2DDouble& point : points)
        m_points[m_count++] = point;
}

void a2dManhattanPath::MakeCornerPath(double a, double b)
{
    SetPoints({ { 0, 0 }, { 0, b }, { a, b } });
}

void a2dManhattanPath::MakeStepPath(double a, double b)
{
    const double k = m_clearance;
    if (k != 0)
        SetPoints({ { 0, 0 }, { 0, k }, { a, k }, { a, b } });
    else
        SetPoints({ { 0, 0 }, { a, 0 }, { a, b } });
}

void a2dManhattanPath::MakeOvershootPath(double a, double b)
{
    const double k = m_clearance;
    const double n = k != 0 ? k + std::max(b, 0.0) : std::max(b, 0.0);
    SetPoints({ { 0, 0 }, { 0, n }, { a, n }, { a, b } });
}

void a2dManhattanPath::MakeSidePath(double a, double b, double sign)
{
    const double k = m_clearance;
    const double r = m_extent;
    const double h = a * sign;
    if (k != 0)
    {
        const double m = h < -r ? a + sign * k : sign * k + (h >= 0 ? a : 0.0);
        SetPoints({ { 0, 0 }, { 0, k }, { m, k }, { m, b }, { a, b } });
    }
    else
    {
        const double m = (h < -r || h >= 0) ? a : 0.0;
        SetPoints({ { 0, 0 }, { m, 0 }, { m, b }, { a, b } });
    }
}

void a2dManhattanPath::MakeSideStepPath(double a, double b, double sign)
{
    const double k = m_clearance;
    if (k != 0)
        SetPoints({ { 0, 0 }, { 0, k }, { a + sign * k, k }, { a + sign * k, b }, { a, b } });
    else
        SetPoints({ { 0, 0 }, { a, 0 }, { a, b } });
}

void a2dManhattanPath::MakeTurnBackPath(double a, double b, double sign)
{
    const double k = m_clearance;
    const double r = m_extent;
    const double g = a / 2.0;
    double t;
    if (b < 0)
        t = a > 0 ? std::max(g, r) : std::min(g, -r);
    else if (a > 0)
        t = g > r ? g : -r;
    else
        t = g < -r ? g : r;
    if (k != 0)
        SetPoints({ { 0, 0 }, { 0, k }, { t, k }, { t, b + k * sign }, { a, b + k * sign }, { a, b } });
    else
        SetPoints({ { 0, 0 }, { t, 0 }, { t, b }, { a, b } });
}

void a2dManhattanPath::BuildPath(double x1, double y1, int startDirection, double x2, double y2, int endDirection)
{
    const int d1 = std::clamp(startDirection, 0, 3);
    const int d2 = std::clamp(endDirection, 0, 3);
    // o: how far the end lies to the side, l: how far ahead along the start direction.
    double o = x2;
    double l = y2;
    ConvertPathFrame(0, d1, x1, y1, o, l);
    const double r = m_extent;
    switch (s_endInFrame[d1][d2])
    {
    case 0:
        if (l > 0 && o > 0)
            MakeCornerPath(o, l);
        else
            MakeSidePath(o, l, -1);
        break;
    case 1:
        if (l > 0 && o <= 0)
            MakeCornerPath(o, l);
        else
            MakeSidePath(o, l, +1);
        break;
    case 2:
        if (l > 0)
            MakeStepPath(o, l);
        else
            MakeTurnBackPath(o, l, -1);
        break;
    default:
        if (o < -r || o > r)
            MakeOvershootPath(o, l);
        else
            MakeTurnBackPath(o, l, +1);
        break;
    }
    Simplify();
    for (int i = 0; i < m_count; ++i)
        ConvertPathFrame(1, d1, x1, y1, m_points[i].m_x, m_points[i].m_y);
}

void a2dManhattanPath::Simplify()
{
    if (m_count <= 0)
        return;
    int kept = 1;
    for (int i = 1; i < m_count; ++i)
        if (m_points[i] != m_points[kept - 1])
            m_points[kept++] = m_points[i];
    if (kept == 1)
    {
        m_points[1] = m_points[0];
        m_count = 2;
        return;
    }

    const int count = kept;
    kept = 1;
    for (int i = 1; i < count - 1; ++i)
    {
        const wxPoint2DDouble& last = m_points[kept - 1];
        const wxPoint2DDouble& here = m_points[i];
        const wxPoint2DDouble& next = m_points[i + 1];
        const bool sameX = here.m_x == last.m_x && here.m_x == next.m_x;
        const bool sameY = here.m_y == last.m_y && here.m_y == next.m_y;
        if (!sameX && !sameY)
            m_points[kept++] = here;
    }
    m_points[kept++] = m_points[count - 1];
    m_count = kept;
}

namespace
{

int OutCode(double minX, double minY, double width, double height, double x, double y)
{
    int code = 0;
    if (x < minX)
        code |= 1;
    else if (x >= minX + width)
        code |= 2;
    if (y < minY)
        code |= 4;
    else if (y >= minY + height)
        code |= 8;
    return code;
}

} // namespace

bool a2dManhattanPath::SegmentCrossesBox(double minX, double minY, double width, double height, double x1,
                                         double y1, double x2, double y2)
{
    return (OutCode(minX, minY, width, height, x1, y1) & OutCode(minX, minY, width, height, x2, y2)) == 0;
}

void a2dManhattanPath::AvoidBox(double minX, double minY, double width, double height)
{
    if (m_count < 4)
        return;
    const double k = m_clearance;
    for (int f = 2; f <= m_count - 2; ++f)
    {
        wxPoint2DDouble& from = m_points[f - 1];
        wxPoint2DDouble& to = m_points[f];
        if (!SegmentCrossesBox(minX, minY, width, height, from.m_x, from.m_y, to.m_x, to.m_y))
            continue;
        const bool horizontal = from.m_x != to.m_x;
        const double low = (horizontal ? minY : minX) - k + 2.0;
        const double high = (horizontal ? minY + height : minX + width) + k - 3.0;
        const double d = horizontal ? to.m_y : to.m_x;
        const double dp = horizontal ? m_points[f - 2].m_y : m_points[f - 2].m_x;
        const double dn = horizontal ? m_points[f + 1].m_y : m_points[f + 1].m_x;
        // A U turn goes round the side it came from, otherwise round the side it goes to.
        const bool toLow = (d - dp) * (d - dn) > 0 ? d < dp : d < dn;
        const double moved = toLow ? low : high;
        if (horizontal)
            from.m_y = to.m_y = moved;
        else
            from.m_x = to.m_x = moved;
    }
}

void a2dManhattanPath::AvoidPinObject(a2dPin* pin)
{
    if (!pin)
        return;
    a2dCanvasObject* object = pin->GetParent();
    if (dynamic_cast<a2dWireEnd*>(object))
        object = object->GetOriginal();
    if (!object)
        return;
    if (dynamic_cast<a2dWirePolylineL*>(object))
    {
        AvoidBox(pin->GetAbsX(), pin->GetAbsY(), 0, 0);
        return;
    }
    const a2dBoundingBox box = object->GetCalculatedBoundingBox(0);
    if (box.GetValid())
        AvoidBox(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight());
}

void a2dManhattanPath::RouteBetweenPins(a2dPin* a, a2dPin* b)
{
    wxCHECK_RET(a && b, "pins must be given");
    const wxPoint2DDouble from = a->GetAbsXY();
    const wxPoint2DDouble to = b->GetAbsXY();
    BuildPath(from.m_x, from.m_y, AngleToDirection(a->GetAbsAngle()), to.m_x, to.m_y,
              AngleToDirection(b->GetAbsAngle()));
    AvoidPinObject(a);
    AvoidPinObject(b);
}

void a2dManhattanPath::RouteFromPin(a2dPin* a, double x, double y, double angle)
{
    wxCHECK_RET(a, "pin must be given");
    const wxPoint2DDouble from = a->GetAbsXY();
    BuildPath(from.m_x, from.m_y, AngleToDirection(a->GetAbsAngle()), x, y, AngleToDirection(angle));
    AvoidPinObject(a);
}

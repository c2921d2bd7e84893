#include "artbase/a2dArcGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
const double twoPi = 2.0 * M_PI;
const double oneDegree = M_PI / 180.0;
const double maxStep = M_PI / 4.0;

double ArcAberration = 1.0;

// Angle b - a taken counter-clockwise, in [0, 2 pi).
double CcwAngle(double a, double b)
{
    double d = std::fmod(b - a, twoPi);
    if (d < 0.0)
        d += twoPi;
    return d;
}
} // namespace

void a2dCircleArc::PointAt(double fraction, double& x, double& y) const
{
    const double angle = start + fraction * sweep;
    x = cx + radius * std::cos(angle);
    y = cy + radius * std::sin(angle);
}

bool a2dArcThrough(double x0, double y0, double xm, double ym, double x1, double y1, a2dCircleArc& arc,
                   double tolerance)
{
    const double ax = xm - x0, ay = ym - y0;
    const double bx = x1 - x0, by = y1 - y0;
    const double la = std::hypot(ax, ay);
    const double lb = std::hypot(bx, by);
    if (la == 0.0)
        return false;

    if (lb <= la * tolerance)
    {
        // Start and end coincide: the full circle over the diameter start - middle.
        arc.cx = (x0 + xm) / 2.0;
        arc.cy = (y0 + ym) / 2.0;
        arc.radius = la / 2.0;
        arc.start = std::atan2(y0 - arc.cy, x0 - arc.cx);
        arc.sweep = twoPi;
        return true;
    }

    const double cross = ax * by - ay * bx;
    if (std::fabs(cross) <= tolerance * la * lb)
        return false;

    // Centre relative to the start point, from the two perpendicular bisectors.
    const double a2 = ax * ax + ay * ay;
    const double b2 = bx * bx + by * by;
    const double ux = (by * a2 - ay * b2) / (2.0 * cross);
    const double uy = (ax * b2 - bx * a2) / (2.0 * cross);
    arc.cx = x0 + ux;
    arc.cy = y0 + uy;
    arc.radius = std::hypot(ux, uy);
    arc.start = std::atan2(y0 - arc.cy, x0 - arc.cx);
    const double ccwEnd = CcwAngle(arc.start, std::atan2(y1 - arc.cy, x1 - arc.cx));
    const double ccwMid = CcwAngle(arc.start, std::atan2(ym - arc.cy, xm - arc.cx));
    // The middle point on the counter-clockwise way decides the direction.
    arc.sweep = ccwMid <= ccwEnd ? ccwEnd : ccwEnd - twoPi;
    return true;
}

int a2dArcStepCount(double radius, double sweep, double aberration)
{
    if (!(radius > 0.0))
        return 20;
    if (!(aberration > 0.0))
        aberration = radius / 200.0;
    double step = maxStep;
    if (aberration < radius)
        step = std::clamp(2.0 * std::acos((radius - aberration) / radius), oneDegree, maxStep);
    const double steps = std::ceil(std::fabs(sweep) / step);
    // A sweep that is not finite would make the count meaningless; keep the minimum.
    if (!(steps < 1e7))
        return 20;
    return std::max(20, static_cast<int>(steps));
}

double a2dGetGlobalArcAberration()
{
    return ArcAberration;
}

void a2dSetGlobalArcAberration(double aberration)
{
    ArcAberration = aberration;
}

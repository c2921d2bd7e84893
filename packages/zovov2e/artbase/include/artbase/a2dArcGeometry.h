// Circle and arc helpers shared by vertex lists and vector paths.
#pragma once

// A circular arc: centre, radius, start angle and signed sweep in radians
// (positive counter-clockwise with the y axis up).
struct a2dCircleArc
{
    double cx = 0.0;
    double cy = 0.0;
    double radius = 0.0;
    double start = 0.0;
    double sweep = 0.0;

    // The point at start + fraction * sweep.
    void PointAt(double fraction, double& x, double& y) const;
};

// The arc that runs from (x0, y0) through (xm, ym) to (x1, y1). False when the three
// points lie on one line within tolerance (the sine of the angle at the start point),
// or coincide. When start and end coincide the arc is the full circle whose diameter
// runs from the start to the middle point.
bool a2dArcThrough(double x0, double y0, double xm, double ym, double x1, double y1, a2dCircleArc& arc,
                   double tolerance = 1e-6);

// Steps into which an arc is cut so that no chord deviates more than aberration from
// it: steps of 2*acos((r - a) / r), kept within 1 to 45 degrees (45 when a >= r), and
// at least 20 steps. An aberration of 0 or less means radius / 200.
int a2dArcStepCount(double radius, double sweep, double aberration);

// The kit-wide arc aberration used where no tolerance is given: 1.0 until set.
double a2dGetGlobalArcAberration();
void a2dSetGlobalArcAberration(double aberration);

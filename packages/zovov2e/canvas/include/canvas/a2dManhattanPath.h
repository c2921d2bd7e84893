// a2dManhattanPath: a path of horizontal and vertical segments between two pins, or
// from a pin to a free point with a direction. It leaves the start along the start
// direction, keeps a clearance from the objects, arrives at the end from the side the
// end faces, and then pushes its middle segments out of the boxes of the objects that
// own the two pins. A small value object the rerouting code makes for each path.
#pragma once

#include <wx/geometry.h>

#include <initializer_list>

class a2dPin;

class a2dManhattanPath
{
public:
    // Direction codes of a path's ends.
    enum Direction
    {
        dir_xminus = 0,
        dir_xplus = 1,
        dir_yminus = 2,
        dir_yplus = 3,
    };

    a2dManhattanPath() = default;

    void SetDistances(double clearance, double extent)
    {
        m_clearance = clearance;
        m_extent = extent;
    }

    // From pin a to pin b, then the boxes of both pins' objects avoided.
    void RouteBetweenPins(a2dPin* a, a2dPin* b);
    // From pin a to (x, y), arriving as a pin of that angle (degrees) would be entered;
    // then the box of a's object avoided.
    void RouteFromPin(a2dPin* a, double x, double y, double angle);
    // Fills m_points and m_count in world coordinates.
    void BuildPath(double x1, double y1, int startDirection, double x2, double y2, int endDirection);
    // Moves the middle segments that cross the box out of it (the first and last
    // segment stay).
    void AvoidBox(double minX, double minY, double width, double height);
    // Drops repeated points and points in the middle of straight runs.
    void Simplify();
    // The outcodes of the segment's ends have no bit in common: it crosses or lies in
    // the box.
    static bool SegmentCrossesBox(double minX, double minY, double width, double height, double x1, double y1,
                                  double x2, double y2);

    // The direction code of an angle in degrees; 45 degrees counts as vertical.
    static int AngleToDirection(double degrees);
    // Mode 0: the world point (x, y) into the frame whose origin is (x1, y1) and whose
    // Y axis points along direction; mode 1: a point of that frame back to the world.
    static void ConvertPathFrame(int mode, int direction, double x1, double y1, double& x, double& y);

    // --- shapes, in the path frame (start at (0, 0), the start direction along +Y)
    void MakeCornerPath(double a, double b);
    void MakeStepPath(double a, double b);
    void MakeOvershootPath(double a, double b);
    void MakeSidePath(double a, double b, double sign);
    void MakeSideStepPath(double a, double b, double sign);
    void MakeTurnBackPath(double a, double b, double sign);

    // Run straight out of the start before turning, and kept beyond the end or
    // around a box.
    double m_clearance = 0.0;
    // Half width of the corridor in which a path turns back around its start.
    double m_extent = 0.0;
    // The path, first point at the start; no shape needs more than six.
    wxPoint2DDouble m_points[8];
    int m_count = 0;

private:
    void SetPoints(std::initializer_list<wxPoint2DDouble> points);
    // Avoids the box of the object that owns pin (see the source).
    void AvoidPinObject(a2dPin* pin);
};

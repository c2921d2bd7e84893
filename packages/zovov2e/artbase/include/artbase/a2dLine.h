// a2dLine: the line through two points with its unit normal, for hit tests, snapping
// and the offsets of contour bands.
#pragma once

class a2dLine
{
public:
    a2dLine(double x1 = 0.0, double y1 = 0.0, double x2 = 0.0, double y2 = 0.0);

    void Set(double x1, double y1, double x2, double y2);

    double GetX1() const { return m_x1; }
    double GetY1() const { return m_y1; }
    double GetX2() const { return m_x2; }
    double GetY2() const { return m_y2; }
    double GetLength() const { return m_length; }
    // The end points coincide: no direction and no normal.
    bool IsPoint() const { return m_length == 0.0; }

    // The unit normal, 90 degrees counter-clockwise (y up) from the direction first to
    // second point; (0, 0) for a line of zero length.
    double GetNormalX() const { return m_nx; }
    double GetNormalY() const { return m_ny; }

    // Signed distance of (x, y) from the infinite line along the normal (positive on the
    // normal's side); the distance to the first point for a line of zero length.
    double PointOffset(double x, double y) const;

    // The point at distance along the line from the first point (towards the second).
    void PointAtDistance(double distance, double& x, double& y) const;

    // Distance of (x, y) from the segment, ends included; (nx, ny) is the nearest point.
    double DistanceToSegment(double x, double y, double& nx, double& ny) const;

    // The point of the segment straight across from (x, y) along an axis: for a segment
    // higher than wide, the point at y when y lies within its y range (distance the
    // horizontal gap); else the point at x when x lies within its x range (distance the
    // vertical gap). False for a segment of zero length or a point beside the range.
    bool AxisProjection(double x, double y, double& px, double& py, double& distance) const;

    // (x, y) lies within margin of the segment, ends included.
    bool PointOnSegment(double x, double y, double margin) const;

    // Where the infinite lines of this and other cross; false when they are parallel.
    bool Intersect(const a2dLine& other, double& x, double& y) const;

private:
    double m_x1, m_y1, m_x2, m_y2;
    double m_length = 0.0;
    double m_nx = 0.0;
    double m_ny = 0.0;
};

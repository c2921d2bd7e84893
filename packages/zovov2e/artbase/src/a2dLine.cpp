#include "artbase/a2dLine.h"

#include <algorithm>
#include <cmath>

a2dLine::a2dLine(double x1, double y1, double x2, double y2)
{
    Set(x1, y1, x2, y2);
}

void a2dLine::Set(double x1, double y1, double x2, double y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    m_length = std::hypot(x2 - x1, y2 - y1);
    if (m_length > 0.0)
    {
        m_nx = -(y2 - y1) / m_length;
        m_ny = (x2 - x1) / m_length;
    }
    else
        m_nx = m_ny = 0.0;
}

double a2dLine::PointOffset(double x, double y) const
{
    if (IsPoint())
        return std::hypot(x - m_x1, y - m_y1);
    return (x - m_x1) * m_nx + (y - m_y1) * m_ny;
}

void a2dLine::PointAtDistance(double distance, double& x, double& y) const
{
    // The direction is the normal turned back by 90 degrees.
    x = m_x1 + distance * m_ny;
    y = m_y1 - distance * m_nx;
}

double a2dLine::DistanceToSegment(double x, double y, double& nx, double& ny) const
{
    double t = 0.0;
    if (!IsPoint())
    {
        const double dx = m_x2 - m_x1, dy = m_y2 - m_y1;
        t = std::clamp(((x - m_x1) * dx + (y - m_y1) * dy) / (m_length * m_length), 0.0, 1.0);
    }
    nx = m_x1 + t * (m_x2 - m_x1);
    ny = m_y1 + t * (m_y2 - m_y1);
    return std::hypot(x - nx, y - ny);
}

bool a2dLine::AxisProjection(double x, double y, double& px, double& py, double& distance) const
{
    if (IsPoint())
        return false;
    const double dx = m_x2 - m_x1, dy = m_y2 - m_y1;
    if (std::fabs(dy) > std::fabs(dx))
    {
        if (y < std::min(m_y1, m_y2) || y > std::max(m_y1, m_y2))
            return false;
        py = y;
        px = m_x1 + (y - m_y1) * dx / dy;
        distance = std::fabs(x - px);
        return true;
    }
    if (x < std::min(m_x1, m_x2) || x > std::max(m_x1, m_x2))
        return false;
    px = x;
    py = m_y1 + (x - m_x1) * dy / dx;
    distance = std::fabs(y - py);
    return true;
}

bool a2dLine::PointOnSegment(double x, double y, double margin) const
{
    double nx, ny;
    return DistanceToSegment(x, y, nx, ny) <= margin;
}

bool a2dLine::Intersect(const a2dLine& other, double& x, double& y) const
{
    const double dx1 = m_x2 - m_x1, dy1 = m_y2 - m_y1;
    const double dx2 = other.m_x2 - other.m_x1, dy2 = other.m_y2 - other.m_y1;
    const double cross = dx1 * dy2 - dy1 * dx2;
    const double scale = m_length * other.m_length;
    if (scale == 0.0 || std::fabs(cross) <= 1e-12 * scale)
        return false;
    const double t = ((other.m_x1 - m_x1) * dy2 - (other.m_y1 - m_y1) * dx2) / cross;
    x = m_x1 + t * dx1;
    y = m_y1 + t * dy1;
    return true;
}

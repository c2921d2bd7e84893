#include "artbase/a2dBoundingBox.h"

bool a2dBoundingBox::And(const a2dBoundingBox& other)
{
    if (Intersect(other) == _OUT)
    {
        SetValid(false);
        return false;
    }
    m_minx = std::max(m_minx, other.m_minx);
    m_miny = std::max(m_miny, other.m_miny);
    m_maxx = std::min(m_maxx, other.m_maxx);
    m_maxy = std::min(m_maxy, other.m_maxy);
    return true;
}

a2dBoundingBox a2dBoundingBox::Intersection(const a2dBoundingBox& a, const a2dBoundingBox& b)
{
    a2dBoundingBox result(a);
    result.And(b);
    return result;
}

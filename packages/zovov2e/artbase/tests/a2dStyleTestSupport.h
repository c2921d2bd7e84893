// Small helpers shared by the fill and stroke tests.
#pragma once

#include <wx/colour.h>
#include <wx/geometry.h>

#include <ostream>

// Readable failure messages for colours and points.
inline void PrintTo(const wxColour& colour, std::ostream* os)
{
    if (!colour.IsOk())
        *os << "(unset colour)";
    else
        *os << "rgba(" << int(colour.Red()) << "," << int(colour.Green()) << "," << int(colour.Blue()) << ","
            << int(colour.Alpha()) << ")";
}

inline void PrintTo(const wxPoint2DDouble& point, std::ostream* os)
{
    *os << "(" << point.m_x << ", " << point.m_y << ")";
}

namespace a2dStyleTest
{

inline wxColour Black() { return wxColour(0, 0, 0, 255); }
inline wxColour ClearBlack() { return wxColour(0, 0, 0, 0); }
inline wxColour White() { return wxColour(255, 255, 255, 255); }
inline wxColour Red() { return wxColour(255, 0, 0, 255); }
inline wxColour Green() { return wxColour(0, 255, 0, 255); }
inline wxColour Blue() { return wxColour(0, 0, 255, 255); }

} // namespace a2dStyleTest

// The rational angle table and its rounding, shared by the restriction engine and the
// older engine so that both snap to the same angles.
#pragma once

#include <wx/defs.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace a2dRationalAngles
{

// 0 and atan(i / j) for every numerator bit i of nom (1..31) and denominator j >= i
// whose value shifted left by i meets den; sorted, entries closer than 1e-13 merged.
inline std::vector<double> Make(wxUint32 nom, wxUint32 den)
{
    std::vector<double> angles{ 0.0 };
    for (wxUint32 i = 1; i < 32; ++i)
    {
        if (!(nom & (wxUint32(1) << i)))
            continue;
        for (wxUint32 j = i; j < 32; ++j)
            if (den & (j << i))
                angles.push_back(std::atan(double(i) / double(j)));
    }
    std::sort(angles.begin(), angles.end());
    std::vector<double> table;
    for (double angle : angles)
        if (table.empty() || angle - table.back() > 1e-13)
            table.push_back(angle);
    return table;
}

// The angle folded into the first octant, snapped to the nearest entry of table by
// bisection (halfway goes to the larger entry) and unfolded again; in [0, 2π).
inline double Round(double angle, const std::vector<double>& table)
{
    double a = angle;
    if (a < 0.0)
        a += 2.0 * M_PI;
    int quadrant = 0;
    if (a > M_PI)
    {
        a -= M_PI;
        quadrant = 2;
    }
    if (a > M_PI / 2.0)
    {
        a -= M_PI / 2.0;
        ++quadrant;
    }
    const bool mirrored = a > M_PI / 4.0;
    if (mirrored)
        a = M_PI / 2.0 - a;

    double d = 0.0;
    if (table.size() >= 2)
    {
        size_t lo = 0, hi = table.size() - 1;
        while (hi - lo > 1)
        {
            const size_t mid = (lo + hi) / 2;
            if (a > table[mid])
                lo = mid;
            else
                hi = mid;
        }
        d = table[hi] - a <= a - table[lo] ? table[hi] : table[lo];
    }
    if (mirrored)
        d = M_PI / 2.0 - d;
    return d + quadrant * M_PI / 2.0;
}

} // namespace a2dRationalAngles

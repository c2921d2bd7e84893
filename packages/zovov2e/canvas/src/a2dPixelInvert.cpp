#include "a2dPixelInvert.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{
int Round(double v)
{
    // Far outside coordinates are clamped: they only need to stay off the clip.
    const double limit = 1.0e8;
    return static_cast<int>(std::floor(std::max(-limit, std::min(limit, v)) + 0.5));
}

void Line(int x1, int y1, int x2, int y2, const wxRect& clip, std::vector<std::uint64_t>& pixels)
{
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    // A line far longer than the buffer is walked only while it can still meet it.
    long err = static_cast<long>(dx) + dy;
    for (;;)
    {
        if (clip.Contains(x1, y1))
            pixels.push_back((static_cast<std::uint64_t>(static_cast<std::uint32_t>(y1)) << 32) |
                             static_cast<std::uint32_t>(x1));
        if (x1 == x2 && y1 == y2)
            break;
        const long e2 = 2 * err;
        if (e2 >= dy)
        {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx)
        {
            err += dx;
            y1 += sy;
        }
    }
}

// Cuts the segment to a rectangle a little larger than clip (Liang-Barsky), so
// that the pixel walk stays short; false when nothing is left.
bool CutToBox(double& x1, double& y1, double& x2, double& y2, const wxRect& clip)
{
    const double minx = clip.x - 2.0, miny = clip.y - 2.0;
    const double maxx = clip.x + clip.width + 2.0, maxy = clip.y + clip.height + 2.0;
    double t0 = 0.0, t1 = 1.0;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = { -dx, dx, -dy, dy };
    const double q[4] = { x1 - minx, maxx - x1, y1 - miny, maxy - y1 };
    for (int i = 0; i < 4; ++i)
    {
        if (p[i] == 0.0)
        {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = nx1;
    y1 = ny1;
    return true;
}
} // namespace

void a2dPixelInvert::ForEachOutlinePixel(const std::vector<std::vector<wxRealPoint>>& contours, bool closed,
                                         const wxRect& clip, const std::function<void(int, int)>& invert)
{
    if (clip.IsEmpty())
        return;
    std::vector<std::uint64_t> pixels;
    for (const std::vector<wxRealPoint>& points : contours)
    {
        const size_t count = points.size();
        const size_t segments = count <= 1 ? count : (closed ? count : count - 1);
        for (size_t i = 0; i < segments; ++i)
        {
            const wxRealPoint& a = points[i];
            const wxRealPoint& b = points[(i + 1) % count];
            double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
            if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
                continue;
            if (!CutToBox(x1, y1, x2, y2, clip))
                continue;
            Line(Round(x1), Round(y1), Round(x2), Round(y2), clip, pixels);
        }
    }
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    for (std::uint64_t pixel : pixels)
        invert(static_cast<std::int32_t>(pixel & 0xffffffffu), static_cast<std::int32_t>(pixel >> 32));
}

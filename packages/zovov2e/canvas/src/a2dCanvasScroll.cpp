#include "canvas/a2dCanvasScroll.h"

#include <wx/defs.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace a2dCanvasScroll
{

namespace
{
// Truncation to int that saturates instead of overflowing (a tiny step gives huge
// ranges; a bar cannot hold more than an int anyway).
int Truncate(double value)
{
    if (!(value == value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

Bar MakeBar(double areaMin, double areaMax, double fromAreaMin, double visible, double step, int resolution)
{
    Bar bar;
    const double extent = areaMax - areaMin;
    bar.shown = extent > std::fabs(visible);
    bar.thumb = Truncate(std::floor(visible / step * resolution));
    bar.range = Truncate(extent / step * resolution);
    if (bar.shown)
        bar.position = Truncate(fromAreaMin / extent * bar.range);
    return bar;
}
} // namespace

double StepForRequested(int requested)
{
    if (requested == wxDefaultCoord)
        return 10.0;
    return std::max(requested / 10, 1);
}

Bar HorizontalBar(double areaMin, double areaMax, double visibleMin, double visible, double step, int resolution)
{
    return MakeBar(areaMin, areaMax, visibleMin - areaMin, visible, step, resolution);
}

Bar VerticalBar(double areaMin, double areaMax, double visibleMin, double visible, double step, int resolution,
                bool yUp)
{
    const double fromStart = yUp ? areaMax - (visibleMin + visible) : visibleMin - areaMin;
    return MakeBar(areaMin, areaMax, fromStart, visible, step, resolution);
}

void GrowToContain(Area& area, double vx1, double vy1, double vx2, double vy2)
{
    area.minX = std::min(area.minX, vx1);
    area.minY = std::min(area.minY, vy1);
    area.maxX = std::max(area.maxX, vx2);
    area.maxY = std::max(area.maxY, vy2);
}

Clamp ClampToArea(const Area& area, double vx1, double vy1, double vw, double vh, int cw, int ch)
{
    Clamp clamp;
    const bool left = vx1 < area.minX;
    const bool right = vx1 + vw > area.maxX;
    const bool bottom = vy1 < area.minY;
    const bool top = vy1 + vh > area.maxY;
    if (!left && !right && !bottom && !top)
        return clamp;
    const double aw = area.Width(), ah = area.Height();
    if (aw <= vw && ah <= vh)
    {
        clamp.kind = Clamp::Zoom;
        clamp.upp = std::max(aw / (cw + 1), ah / (ch + 1));
        clamp.x = left ? area.minX : vx1;
        clamp.y = bottom ? area.minY : vy1;
        return clamp;
    }
    clamp.kind = Clamp::Move;
    clamp.x = left ? area.minX : right ? std::max(area.minX, area.maxX - vw) : vx1;
    clamp.y = bottom ? area.minY : top ? std::max(area.minY, area.maxY - vh) : vy1;
    return clamp;
}

int PixelOffset(double d, double scale)
{
    const double pixels = d * scale;
    int offset = -Truncate(std::floor(pixels + 0.5));
    if (d != 0.0 && offset == 0)
        offset = pixels > 0.0 ? -1 : 1;
    return offset;
}

int PageSteps(int thumb, int resolution)
{
    return resolution > 0 ? thumb / resolution : 0;
}

double PageFactor(int thumb, int resolution)
{
    return resolution > 0 ? static_cast<double>(thumb) / resolution : 0.0;
}

double ZoomKeepingPoint(double w, double oldMin, double factor)
{
    return w - (w - oldMin) * factor;
}

RectMapping MappingToRect(double x, double y, double w, double h, int cw, int ch)
{
    RectMapping mapping;
    const double ux = w / cw, uy = h / ch;
    mapping.heightLimits = uy > ux;
    if (ux == 0.0 || uy == 0.0)
        mapping.upp = 1.0;
    else
        mapping.upp = mapping.heightLimits ? uy : ux;
    mapping.cx = x + mapping.upp / 2;
    mapping.cy = y + mapping.upp / 2;
    return mapping;
}

bool NeedsBufferResize(int bufferWidth, int bufferHeight, int neededWidth, int neededHeight, int oversize)
{
    return std::abs(bufferWidth - neededWidth) > oversize || std::abs(bufferHeight - neededHeight) > oversize;
}

} // namespace a2dCanvasScroll

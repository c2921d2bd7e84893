// The arithmetic of the canvas window's scrolling and zooming: scroll steps, bar
// values, growing and clamping the scroll area, whole-pixel offsets, page steps and
// zooming about a point. Free of windows, so that it is tested without a display.
#pragma once

namespace a2dCanvasScroll
{

// The scroll area in world units.
struct Area
{
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
    double Width() const { return maxX - minX; }
    double Height() const { return maxY - minY; }
};

// The step of one scroll unit for a requested window extent: a tenth of it in whole
// units, at least 1 (a tenth of less than 10 pixels would be 0); wxDefaultCoord
// takes the default step of 10.
double StepForRequested(int requested);

// One scroll bar: position, thumb and range in scroll units.
struct Bar
{
    bool shown = false;
    int position = 0;
    int thumb = 0;
    int range = 0;
};

// The horizontal bar for the visible extent from visibleMin over visible.
Bar HorizontalBar(double areaMin, double areaMax, double visibleMin, double visible, double step, int resolution);
// The vertical bar; with the Y axis up position 0 is at the area's top (maxY).
Bar VerticalBar(double areaMin, double areaMax, double visibleMin, double visible, double step, int resolution,
                bool yUp);

// Grows the area to contain the visible rectangle; it never shrinks.
void GrowToContain(Area& area, double vx1, double vy1, double vx2, double vy2);

// What keeping the visible rectangle inside the area asks for.
struct Clamp
{
    enum Kind
    {
        None,
        // The whole area fits in the window: zoom to upp with the origin (x, y).
        Zoom,
        // Move the visible minimum to (x, y).
        Move
    } kind = None;
    double x = 0.0;
    double y = 0.0;
    double upp = 0.0;
};
// (vx1, vy1) the visible minimum, vw and vh the visible extents, cw and ch the client size.
Clamp ClampToArea(const Area& area, double vx1, double vy1, double vw, double vh, int cw, int ch);

// The pixel offset that moves the view by a world offset d at scale: whole pixels,
// at least one when d is not 0. The view content moves the opposite way.
int PixelOffset(double d, double scale);

// Whole scroll steps in a thumb (page up and down of the bars).
int PageSteps(int thumb, int resolution);
// The page factor of the keys: the thumb in steps, with fractions.
double PageFactor(int thumb, int resolution);

// The new visible minimum on one axis after scaling the units per pixel by factor so
// that the world point w stays at its pixel.
double ZoomKeepingPoint(double w, double oldMin, double factor);

// The units per pixel and zoom centre that map a world rectangle into a client area;
// heightLimits tells whether the height decided.
struct RectMapping
{
    double upp = 1.0;
    double cx = 0.0;
    double cy = 0.0;
    bool heightLimits = false;
};
RectMapping MappingToRect(double x, double y, double w, double h, int cw, int ch);

// Whether the buffer must be re-allocated for the needed size: a change of more than
// oversize pixels in either direction.
bool NeedsBufferResize(int bufferWidth, int bufferHeight, int neededWidth, int neededHeight, int oversize);

} // namespace a2dCanvasScroll

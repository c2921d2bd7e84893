// The canvas window's scroll arithmetic without a window: steps of a requested size,
// bar values, an area that grows and never shrinks, clamping and fitting, whole-pixel
// offsets, page steps, zooming about a point and the buffer's resize threshold.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvasScroll.h"
#include "canvas/a2dDrawer2D.h"

#include <wx/defs.h>

using namespace a2dCanvasScroll;

TEST(a2dCanvasScrollTest, StepOfARequestedSizeIsATenthAndAtLeastOneUnit)
{
    const struct
    {
        int requested;
        double step;
    } cases[] = { { wxDefaultCoord, 10.0 }, { 800, 80.0 }, { 105, 10.0 }, { 10, 1.0 }, { 9, 1.0 }, { 5, 1.0 }, { 0, 1.0 } };
    for (const auto& c : cases)
        EXPECT_EQ(StepForRequested(c.requested), c.step) << c.requested;
}

TEST(a2dCanvasScrollTest, BarsInScrollUnitsAndTheirYDirection)
{
    // Area 0..1000, 250 visible from 500, step 10: thumb 25 steps, range 100 steps.
    const Bar h = HorizontalBar(0, 1000, 500, 250, 10, 10000);
    EXPECT_TRUE(h.shown);
    EXPECT_EQ(h.thumb, 250000);
    EXPECT_EQ(h.range, 1000000);
    EXPECT_EQ(h.position, 500000);
    // With the Y axis up position 0 is the area's top.
    EXPECT_EQ(VerticalBar(0, 1000, 500, 250, 10, 10000, true).position, 250000);
    EXPECT_EQ(VerticalBar(0, 1000, 500, 250, 10, 10000, false).position, 500000);
    // An area no larger than the visible extent needs no bar.
    EXPECT_FALSE(HorizontalBar(0, 100, 0, 100, 10, 10000).shown);
    // A vanishing step saturates instead of overflowing.
    EXPECT_EQ(HorizontalBar(0, 1000, 0, 10, 1e-12, 10000).range, INT_MAX);
}

TEST(a2dCanvasScrollTest, AreaGrowsWithTheVisibleAreaAndNeverShrinks)
{
    Area area{ 0, 0, 100, 100 };
    GrowToContain(area, 0, 0, 800.0 / 6, 100);
    EXPECT_DOUBLE_EQ(area.maxX, 800.0 / 6);
    GrowToContain(area, -50, 20, 10, 30);
    EXPECT_EQ(area.minX, -50);
    EXPECT_DOUBLE_EQ(area.maxX, 800.0 / 6);
    EXPECT_EQ(area.minY, 0);
    EXPECT_EQ(area.maxY, 100);
}

TEST(a2dCanvasScrollTest, ClampMovesBackInsideOrFitsTheWholeArea)
{
    const Area area{ 0, 0, 1000, 1000 };
    const struct
    {
        const char* name;
        double vx1, vy1, vw, vh;
        Clamp::Kind kind;
        double x, y;
    } cases[] = {
        { "inside", 100, 100, 200, 200, Clamp::None, 0, 0 },
        { "left of the area", -50, 100, 200, 200, Clamp::Move, 0, 100 },
        { "beyond the right", 900, 100, 200, 200, Clamp::Move, 800, 100 },
        { "below and above", 100, -10, 200, 1200, Clamp::Move, 100, 0 },
        { "above the top", 100, 900, 200, 200, Clamp::Move, 100, 800 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Clamp clamp = ClampToArea(area, c.vx1, c.vy1, c.vw, c.vh, 200, 200);
        EXPECT_EQ(clamp.kind, c.kind);
        if (c.kind == Clamp::Move)
        {
            EXPECT_EQ(clamp.x, c.x);
            EXPECT_EQ(clamp.y, c.y);
        }
    }
    // The whole area fits in the window: zoom so that it fills it.
    const Clamp fit = ClampToArea(area, -100, 50, 1500, 1200, 300, 240);
    EXPECT_EQ(fit.kind, Clamp::Zoom);
    EXPECT_DOUBLE_EQ(fit.upp, std::max(1000.0 / 301, 1000.0 / 241));
    EXPECT_EQ(fit.x, 0);
    EXPECT_EQ(fit.y, 50);
}

TEST(a2dCanvasScrollTest, OffsetsAreWholePixelsAndAtLeastOne)
{
    const struct
    {
        double d, scale;
        int pixels;
    } cases[] = {
        { 0.1, 1.0, -1 },  { -0.1, 1.0, 1 }, { 0.0, 1.0, 0 },  { 10.0, 1.0, -10 }, { 2.6, 1.0, -3 },
        // Y axis up: the scale is negative, a positive offset moves the content down.
        { 10.0, -1.0, 10 }, { 0.2, -2.0, 1 }, { 1e-9, 6.0, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(PixelOffset(c.d, c.scale), c.pixels) << c.d << " at " << c.scale;
}

TEST(a2dCanvasScrollTest, PageIsWholeStepsForTheBarAndAFactorForTheKeys)
{
    EXPECT_EQ(PageSteps(27000, 10000), 2);
    EXPECT_DOUBLE_EQ(PageFactor(27000, 10000), 2.7);
    EXPECT_EQ(PageSteps(9999, 10000), 0);
}

TEST(a2dCanvasScrollTest, ZoomKeepsTheWorldPointUnderItsPixel)
{
    for (bool yUp : { false, true })
    {
        SCOPED_TRACE(yUp ? "y up" : "y down");
        a2dBlindDrawer2D drawer(400, 300);
        drawer.SetYaxis(yUp);
        drawer.SetMappingScale(-20, 30, 0.5, 0.5);
        const int px = 123, py = 77;
        const double wx = drawer.DeviceToWorldX(px), wy = drawer.DeviceToWorldY(py);
        for (double factor : { 0.75, 1.5 })
        {
            const double vx = ZoomKeepingPoint(wx, drawer.GetVisibleMinX(), factor);
            const double vy = ZoomKeepingPoint(wy, drawer.GetVisibleMinY(), factor);
            drawer.SetMappingScale(vx, vy, drawer.GetUppX() * factor, drawer.GetUppY() * factor);
            EXPECT_EQ(drawer.WorldToDeviceX(wx), px);
            EXPECT_EQ(drawer.WorldToDeviceY(wy), py);
        }
    }
}

TEST(a2dCanvasScrollTest, MappingToRectTakesTheTighterDirection)
{
    const RectMapping wide = MappingToRect(0, 0, 400, 100, 200, 200);
    EXPECT_EQ(wide.upp, 2.0);
    EXPECT_FALSE(wide.heightLimits);
    EXPECT_EQ(wide.cx, 1.0);
    const RectMapping tall = MappingToRect(10, 10, 100, 400, 200, 200);
    EXPECT_EQ(tall.upp, 2.0);
    EXPECT_TRUE(tall.heightLimits);
    const RectMapping empty = MappingToRect(5, 6, 0, 100, 200, 200);
    EXPECT_EQ(empty.upp, 1.0);
    EXPECT_EQ(empty.cx, 5.5);
    EXPECT_EQ(empty.cy, 6.5);
}

TEST(a2dCanvasScrollTest, BufferIsReallocatedOnlyBeyondTheOversize)
{
    EXPECT_FALSE(NeedsBufferResize(500, 400, 600, 400, 100));
    EXPECT_FALSE(NeedsBufferResize(500, 400, 500, 300, 100));
    EXPECT_TRUE(NeedsBufferResize(500, 400, 601, 400, 100));
    EXPECT_TRUE(NeedsBufferResize(500, 400, 500, 299, 100));
    EXPECT_TRUE(NeedsBufferResize(0, 0, 110, 110, 100));
}

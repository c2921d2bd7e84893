// The canvas window on a display: first mapping and scroll area, growing, clamping
// and fitting, the buffer's resize threshold, the swallowed size event of a bar,
// whole-pixel scrolling, page and line steps in both Y directions, the wheel, and
// changed objects redrawn alone at idle time.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvas.h"
#include "canvas/a2dDcDrawer.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPartTiled.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dRect.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <functional>
#include <vector>

namespace
{
class TestCanvas : public a2dCanvas
{
public:
    using a2dCanvas::a2dCanvas;
    using a2dCanvas::m_bufferWidth;
    using a2dCanvas::m_horizontalScrollbarShown;
    using a2dCanvas::m_keepInsideScrollArea;
    using a2dCanvas::m_lastSizeWidth;
    using a2dCanvas::m_refitOnResize;
    using a2dCanvas::m_scrollAreaMaxX;
    using a2dCanvas::m_scrollAreaMaxY;
    using a2dCanvas::m_scrollAreaMinX;
    using a2dCanvas::m_scrollAreaMinY;
    using a2dCanvas::m_scrollThumbY;
    using a2dCanvas::m_settingHorizontalScrollbar;
    using a2dCanvas::m_verticalScrollbarShown;
};

// A tiled part that records the device rectangles it redraws.
class RecordingPart : public a2dDrawingPartTiled
{
public:
    using a2dDrawingPartTiled::a2dDrawingPartTiled;
    void UpdateArea(int x, int y, int w, int h, wxUint8 id = 0) override
    {
        m_redrawn.emplace_back(x, y, w, h);
        a2dDrawingPartTiled::UpdateArea(x, y, w, h, id);
    }
    using a2dDrawingPartTiled::UpdateArea;
    std::vector<wxRect> m_redrawn;
};

// A drawer that records the rectangles copied to the window.
class RecordingDrawer : public a2dMemDcDrawer
{
public:
    using a2dMemDcDrawer::a2dMemDcDrawer;
    void BlitBuffer(wxDC& dc, const wxRect& rect, const wxPoint& offset) override
    {
        m_blits.push_back(rect);
        a2dMemDcDrawer::BlitBuffer(dc, rect, offset);
    }
    std::vector<wxRect> m_blits;
};

// Runs the event loop until done holds (or about two seconds have passed).
bool Settle(const std::function<bool()>& done)
{
    for (int i = 0; i < 200; ++i)
    {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        if (done())
            return true;
        wxMilliSleep(10);
    }
    return done();
}

// A shown frame whose only child is the canvas window, of client size w x h.
struct CanvasScene
{
    CanvasScene(int w, int h, a2dDrawingPart* part = nullptr, const wxSize& requested = wxDefaultSize)
    {
        if (!part)
            part = new a2dDrawingPartTiled(w + 100, h + 100);
        part->SetShowObject(drawing->GetRootObject());
        canvas = new TestCanvas(part, frame, wxID_ANY, wxDefaultPosition,
                                requested == wxDefaultSize ? wxSize(w, h) : requested, 0);
        frame->SetClientSize(w, h);
        frame->Show();
        EXPECT_TRUE(Settle([&] { return canvas->IsShownOnScreen() && ClientIs(w, h); }));
    }
    ~CanvasScene()
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    bool ClientIs(int w, int h) const { return canvas->GetClientSize() == wxSize(w, h); }
    bool Resize(int w, int h)
    {
        frame->SetClientSize(w, h);
        return Settle([&] { return ClientIs(w, h) && canvas->m_lastSizeWidth == w + 100; });
    }
    a2dDrawer2D* Drawer() const { return canvas->GetDrawingPart()->GetDrawer2D(); }
    void Send(wxEvent& event) { canvas->ProcessWindowEvent(event); }
    void Scroll(wxEventType type, int orientation)
    {
        wxScrollWinEvent event(type, 0, orientation);
        Send(event);
    }
    void Key(int code, bool control = false)
    {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = code;
        event.SetControlDown(control);
        Send(event);
    }
    void Wheel(int rotation, int x, int y, bool alt = false, bool shift = false)
    {
        wxMouseEvent event(wxEVT_MOUSEWHEEL);
        event.m_wheelRotation = rotation;
        event.m_wheelDelta = 120;
        event.m_x = x;
        event.m_y = y;
        event.SetAltDown(alt);
        event.SetShiftDown(shift);
        Send(event);
    }

    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "canvas");
    TestCanvas* canvas = nullptr;
};
} // namespace

TEST(a2dCanvasTest, DefaultSizeGivesTheThousandUnitAreaAndStepsOfTen)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "default");
    a2dSmrtPtr<a2dDrawingPartTiled> part = new a2dDrawingPartTiled(400, 400);
    TestCanvas* canvas = new TestCanvas(part.Get(), frame);
    EXPECT_EQ(canvas->GetScrollStepX(), 10.0);
    EXPECT_EQ(canvas->GetScrollStepY(), 10.0);
    EXPECT_EQ(canvas->m_scrollAreaMinX, 0.0);
    EXPECT_EQ(canvas->m_scrollAreaMinY, 0.0);
    EXPECT_GE(canvas->m_scrollAreaMaxX, 1000.0);
    EXPECT_GE(canvas->m_scrollAreaMaxY, 1000.0);
    frame->Destroy();

    // A requested size below 10 pixels still scrolls by a whole world unit.
    wxFrame* small = new wxFrame(nullptr, wxID_ANY, "small");
    TestCanvas* tiny = new TestCanvas(new a2dDrawingPartTiled(50, 50), small, wxID_ANY, wxDefaultPosition,
                                      wxSize(5, 8), wxHSCROLL | wxVSCROLL);
    EXPECT_EQ(tiny->GetScrollStepX(), 1.0);
    EXPECT_EQ(tiny->GetScrollStepY(), 1.0);
    small->Destroy();
    wxTheApp->ProcessIdle();
}

TEST(a2dCanvasTest, FirstMappingFillsTheWindowAndTheAreaGrowsButNeverShrinks)
{
    CanvasScene scene(800, 600);
    scene.canvas->SetScrollbarsEnabled(true);
    // A drawer whose mapping was never set: the next adjustment maps the area.
    scene.canvas->GetDrawingPart()->SetDrawer(new a2dMemDcDrawer(900, 700));
    scene.canvas->SetScrollMaximum(0, 0, 100, 100);
    EXPECT_DOUBLE_EQ(scene.canvas->GetUnitsPerPixelY(), 1.0 / 6);
    EXPECT_DOUBLE_EQ(scene.canvas->GetUnitsPerPixelX(), 1.0 / 6);
    EXPECT_NEAR(scene.canvas->m_scrollAreaMaxX, 133.333, 1e-3);
    EXPECT_FALSE(scene.canvas->m_horizontalScrollbarShown);
    EXPECT_FALSE(scene.canvas->m_verticalScrollbarShown);

    scene.canvas->SetVisibleMinX(-50);
    EXPECT_DOUBLE_EQ(scene.canvas->m_scrollAreaMinX, -50);
    EXPECT_TRUE(scene.canvas->m_horizontalScrollbarShown);
    scene.canvas->SetVisibleMinX(0);
    EXPECT_DOUBLE_EQ(scene.canvas->m_scrollAreaMinX, -50);
}

TEST(a2dCanvasTest, KeptInsideTheAreaTheViewIsMovedBackOrFitted)
{
    CanvasScene scene(800, 600);
    scene.canvas->m_keepInsideScrollArea = true;
    scene.canvas->SetScrollMaximum(0, 0, 2000, 2000);
    scene.canvas->SetMapping(0, 0, 1, 1);
    scene.canvas->SetVisibleMinX(-50);
    EXPECT_EQ(scene.canvas->GetVisibleMinX(), 0.0);
    EXPECT_FALSE(scene.canvas->IsInsideScrollArea(1500, 0));
    EXPECT_TRUE(scene.canvas->CanScrollBy(-10, 0));
    EXPECT_FALSE(scene.canvas->CanScrollBy(10, 0));

    // The whole area fits in the window: zoomed so that it fills it.
    scene.canvas->SetMapping(0, 0, 5, 5);
    EXPECT_DOUBLE_EQ(scene.canvas->GetUnitsPerPixelX(), 2000.0 / 601);
    EXPECT_DOUBLE_EQ(scene.canvas->m_scrollAreaMaxX, 2000.0);

    A2D_EXPECT_ASSERT(scene.canvas->SetScrollMaximum(10, 0, 5, 100), "min X bigger than max X");
    EXPECT_EQ(scene.canvas->m_scrollAreaMinX, 10.0);
    EXPECT_EQ(scene.canvas->m_scrollAreaMaxX, 5.0);
}

TEST(a2dCanvasTest, BufferIsReallocatedOnlyWhenTheSizeChangesByMoreThanTheOversize)
{
    for (bool yUp : { false, true })
    {
        SCOPED_TRACE(yUp ? "y up" : "y down");
        CanvasScene scene(400, 300);
        ASSERT_EQ(scene.Drawer()->GetBufferWidth(), 500);
        scene.canvas->SetYaxis(yUp);
        scene.canvas->SetMapping(0, 0, 1, 1);
        const double top = scene.canvas->GetVisibleMaxY(), minY = scene.canvas->GetVisibleMinY();

        ASSERT_TRUE(scene.Resize(500, 350));
        EXPECT_EQ(scene.Drawer()->GetBufferWidth(), 500);
        EXPECT_EQ(scene.Drawer()->GetBufferHeight(), 400);
        if (yUp)
            EXPECT_DOUBLE_EQ(scene.canvas->GetVisibleMaxY(), top);
        else
            EXPECT_DOUBLE_EQ(scene.canvas->GetVisibleMinY(), minY);

        ASSERT_TRUE(scene.Resize(501, 350));
        EXPECT_EQ(scene.Drawer()->GetBufferWidth(), 601);
        EXPECT_EQ(scene.canvas->m_bufferWidth, 601);
    }
}

TEST(a2dCanvasTest, SizeEventOfABarTheWindowSetsIsSwallowed)
{
    CanvasScene scene(400, 300);
    const int bufferWidth = scene.Drawer()->GetBufferWidth();
    scene.canvas->m_lastSizeWidth = 0;
    scene.canvas->m_settingHorizontalScrollbar = true;
    wxSizeEvent event(wxSize(1000, 300));
    scene.Send(event);
    EXPECT_FALSE(scene.canvas->m_settingHorizontalScrollbar);
    EXPECT_EQ(scene.canvas->m_lastSizeWidth, 0);
    EXPECT_EQ(scene.Drawer()->GetBufferWidth(), bufferWidth);
}

TEST(a2dCanvasTest, ScrollingMovesByWholePixelsAndAtLeastOne)
{
    CanvasScene scene(400, 300);
    scene.canvas->SetMapping(0, 0, 1, 1);
    EXPECT_TRUE(scene.canvas->ScrollBy(0.1, 0));
    EXPECT_EQ(scene.canvas->GetVisibleMinX(), 1.0);
    scene.canvas->ScrollBy(-0.1, 0);
    EXPECT_EQ(scene.canvas->GetVisibleMinX(), 0.0);
    scene.canvas->ScrollBy(0, 0);
    EXPECT_EQ(scene.canvas->GetVisibleMinX(), 0.0);
    EXPECT_EQ(scene.canvas->GetVisibleMinY(), 0.0);
    scene.canvas->ScrollBy(0, 25.4);
    EXPECT_EQ(scene.canvas->GetVisibleMinY(), 25.0);
}

TEST(a2dCanvasTest, LineAndPageStepsFollowTheYAxis)
{
    for (bool yUp : { false, true })
    {
        SCOPED_TRACE(yUp ? "y up" : "y down");
        CanvasScene scene(400, 300);
        scene.canvas->SetYaxis(yUp);
        scene.canvas->SetMapping(0, 0, 1, 1);
        const double step = scene.canvas->GetScrollStepY();
        const double up = yUp ? step : -step;

        double y = scene.canvas->GetVisibleMinY();
        scene.Scroll(wxEVT_SCROLLWIN_LINEUP, wxVERTICAL);
        EXPECT_DOUBLE_EQ(scene.canvas->GetVisibleMinY(), y + up);
        scene.Key(WXK_UP);
        EXPECT_DOUBLE_EQ(scene.canvas->GetVisibleMinY(), y + 2 * up);
        scene.Scroll(wxEVT_SCROLLWIN_LINEDOWN, wxVERTICAL);
        EXPECT_DOUBLE_EQ(scene.canvas->GetVisibleMinY(), y + up);

        // A thumb of 2.7 steps: the bar pages by 2 whole steps, Control with a key by 2.7.
        y = scene.canvas->GetVisibleMinY();
        scene.canvas->m_scrollThumbY = 27000;
        scene.Scroll(wxEVT_SCROLLWIN_PAGEUP, wxVERTICAL);
        EXPECT_DOUBLE_EQ(scene.canvas->GetVisibleMinY(), y + 2 * up);
        scene.canvas->m_scrollThumbY = 27000;
        scene.Key(WXK_UP, true);
        EXPECT_NEAR(scene.canvas->GetVisibleMinY(), y + 4.7 * up, 0.5);

        const double x = scene.canvas->GetVisibleMinX();
        scene.Scroll(wxEVT_SCROLLWIN_LINEDOWN, wxHORIZONTAL);
        EXPECT_DOUBLE_EQ(scene.canvas->GetVisibleMinX(), x + scene.canvas->GetScrollStepX());
    }
}

TEST(a2dCanvasTest, WheelZoomsAboutTheMouseOrScrollsWithAlt)
{
    CanvasScene scene(400, 300);
    scene.canvas->SetMapping(0, 0, 1, 1);
    double wx = 0, wy = 0;
    scene.canvas->GetDrawingPart()->DeviceToWorld(120, 80, &wx, &wy);
    scene.Wheel(120, 120, 80);
    EXPECT_DOUBLE_EQ(scene.canvas->GetUnitsPerPixelX(), 0.75);
    double ax = 0, ay = 0;
    scene.canvas->GetDrawingPart()->DeviceToWorld(120, 80, &ax, &ay);
    EXPECT_NEAR(ax, wx, 1e-9);
    EXPECT_NEAR(ay, wy, 1e-9);
    scene.Wheel(-120, 120, 80);
    EXPECT_DOUBLE_EQ(scene.canvas->GetUnitsPerPixelX(), 1.125);
    scene.canvas->GetDrawingPart()->DeviceToWorld(120, 80, &ax, &ay);
    EXPECT_NEAR(ax, wx, 1e-9);

    scene.canvas->SetMapping(0, 0, 1, 1);
    scene.Wheel(120, 10, 10, true);
    EXPECT_DOUBLE_EQ(scene.canvas->GetVisibleMinY(), -scene.canvas->GetScrollStepY());
    scene.Wheel(120, 10, 10, true, true);
    EXPECT_DOUBLE_EQ(scene.canvas->GetVisibleMinX(), -scene.canvas->GetScrollStepX());
    EXPECT_EQ(scene.canvas->GetUnitsPerPixelX(), 1.0);
}

TEST(a2dCanvasTest, ChangedAreasAreRedrawnAloneAtIdleTime)
{
    a2dSmrtPtr<RecordingPart> part = new RecordingPart(500, 400);
    CanvasScene scene(400, 300, part.Get());
    ASSERT_TRUE(Settle([&] { return part->GetUpdateAreas().empty() && !part->GetTiles().HasUpdates(); }));

    part->m_redrawn.clear();
    part->AddPendingUpdateArea(10, 10, 20, 20);
    part->AddPendingUpdateArea(300, 280, 30, 10);
    EXPECT_TRUE(part->m_redrawn.empty());
    ASSERT_TRUE(Settle([&] { return !part->m_redrawn.empty() && part->GetUpdateAreas().empty(); }));
    // Each area grows by 2 pixels for its redraw; nothing else is redrawn.
    EXPECT_EQ(part->m_redrawn, (std::vector<wxRect>{ wxRect(8, 8, 24, 24), wxRect(298, 278, 34, 14) }));

    // A changed object: its area alone, once the drawing has processed it.
    scene.drawing->SetLayerSetup(new a2dLayers);
    a2dSmrtPtr<a2dRect> rect = new a2dRect(10, 10, 20, 20);
    scene.drawing->GetRootObject()->Append(rect.Get());
    ASSERT_TRUE(Settle([&] { return !scene.drawing->GetUpdatesPending() && part->GetUpdateAreas().empty(); }));
    part->m_redrawn.clear();
    rect->SetPending(true);
    EXPECT_TRUE(part->m_redrawn.empty());
    ASSERT_TRUE(Settle([&] { return !part->m_redrawn.empty() && part->GetUpdateAreas().empty(); }));
    for (const wxRect& area : part->m_redrawn)
        EXPECT_LT(area.width * area.height, 500 * 400 / 10) << area.x << "," << area.y << " " << area.width;
}

TEST(a2dCanvasTest, FreezingTheWindowFreezesItsDrawingPartOnce)
{
    CanvasScene scene(300, 200);
    a2dDrawingPart* part = scene.canvas->GetDrawingPart();
    scene.canvas->Freeze();
    scene.canvas->Freeze();
    EXPECT_EQ(part->GetFreezeCount(), 1);
    scene.canvas->Thaw();
    EXPECT_EQ(part->GetFreezeCount(), 1);
    scene.canvas->Thaw();
    EXPECT_EQ(part->GetFreezeCount(), 0);

    // Without a drawing part only the operations that test for one remain.
    scene.canvas->SetDrawing(nullptr);
    EXPECT_EQ(scene.canvas->GetDrawingPart(), nullptr);
    EXPECT_FALSE(scene.canvas->SetScrollMaximum(0, 0, 10, 10));
    EXPECT_EQ(scene.canvas->GetUnitsPerPixelX(), 1.0);
    EXPECT_TRUE(scene.canvas->GetYaxis());
}

TEST(a2dCanvasTest, SelfContainedWindowShowsItsOwnDrawingAndZoomsToShowAll)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "own");
    TestCanvas* canvas = new TestCanvas(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 300), 0);
    frame->SetClientSize(400, 300);
    frame->Show();
    ASSERT_TRUE(Settle([&] { return canvas->IsShownOnScreen() && canvas->GetClientSize() == wxSize(400, 300); }));
    ASSERT_TRUE(canvas->GetDrawing());
    EXPECT_TRUE(wxDynamicCast(canvas->GetDrawingPart(), a2dDrawingPartTiled));
    EXPECT_EQ(canvas->GetDrawingPart()->GetShowObject(), canvas->GetDrawing()->GetRootObject());
    EXPECT_EQ(canvas->GetDrawingPart()->GetDrawer2D()->GetBufferWidth(), 500);

    canvas->SetMappingToRect(0, 0, 800, 150, false);
    EXPECT_DOUBLE_EQ(canvas->GetUnitsPerPixelX(), 2.0);
    canvas->SetMappingToRect(0, 0, 100, 600, true);
    EXPECT_DOUBLE_EQ(canvas->GetUnitsPerPixelY(), 2.0);
    // The height decided: the area is the client height in world units on both axes.
    EXPECT_DOUBLE_EQ(canvas->m_scrollAreaMaxY, 600.0);
    EXPECT_GE(canvas->m_scrollAreaMaxX, 600.0);

    // A box of no height is taken as 1000 units high.
    canvas->GetDrawing()->GetRootObject()->Append(new a2dRect(0, 0, 400, 0));
    canvas->ZoomToShowAll(false);
    EXPECT_DOUBLE_EQ(canvas->GetUnitsPerPixelY(), 1000.0 / 300);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

TEST(a2dCanvasTest, ThumbMovesToItsShareOfTheAreaAndOtherKeysGoToTheParent)
{
    CanvasScene scene(400, 300);
    scene.canvas->SetScrollbarsEnabled(true);
    scene.canvas->SetMapping(0, 0, 1, 1);
    const double width = scene.canvas->m_scrollAreaMaxX - scene.canvas->m_scrollAreaMinX;
    wxScrollWinEvent thumb(wxEVT_SCROLLWIN_THUMBRELEASE, 0, wxHORIZONTAL);
    thumb.SetPosition(50000);
    scene.Send(thumb);
    // The position's share of the range, in whole pixels.
    const double range = width / scene.canvas->GetScrollStepX() * 10000;
    EXPECT_NEAR(scene.canvas->GetVisibleMinX(), 50000 / range * width, 0.5);

    int parentKeys = 0;
    scene.frame->Bind(wxEVT_CHAR, [&](wxKeyEvent&) { ++parentKeys; });
    scene.Key('a');
    EXPECT_EQ(parentKeys, 1);
    scene.Key(WXK_DOWN);
    EXPECT_EQ(parentKeys, 1);
}

TEST(a2dCanvasTest, PaintCopiesTheDamagedRectanglesFromTheBuffer)
{
    RecordingDrawer* drawer = new RecordingDrawer(500, 400);
    a2dSmrtPtr<a2dDrawingPartTiled> part = new a2dDrawingPartTiled(drawer);
    CanvasScene scene(400, 300, part.Get());
    // Everything pending shown first, so that only the damage below is painted.
    int quiet = 0;
    ASSERT_TRUE(Settle([&] {
        const bool idle = part->GetUpdateAreas().empty() && !part->GetTiles().HasUpdates() && !drawer->m_blits.empty();
        quiet = idle ? quiet + 1 : 0;
        return quiet > 5;
    }));
    drawer->m_blits.clear();
    const wxRect damaged(20, 30, 40, 50);
    scene.canvas->Refresh(false, &damaged);
    scene.canvas->Update();
    ASSERT_TRUE(Settle([&] { return !drawer->m_blits.empty(); }));
    // Every copied rectangle lies in the damaged one and together they cover it.
    wxRect covered;
    for (const wxRect& blit : drawer->m_blits)
    {
        EXPECT_TRUE(damaged.Contains(blit)) << blit.x << "," << blit.y << " " << blit.width << "x" << blit.height;
        covered = covered.IsEmpty() ? blit : covered.Union(blit);
    }
    EXPECT_EQ(covered, damaged);
}

TEST(a2dCanvasTest, DrawingPartSeesEventsFirstAndStepsSetTheArea)
{
    CanvasScene scene(400, 300);
    // A key the part handles never reaches the window's scrolling.
    scene.canvas->GetDrawingPart()->Bind(wxEVT_CHAR, [](wxKeyEvent&) {});
    scene.canvas->SetMapping(0, 0, 1, 1);
    scene.Key(WXK_DOWN);
    EXPECT_EQ(scene.canvas->GetVisibleMinY(), 0.0);

    scene.canvas->SetYaxis(true);
    scene.canvas->SetScrollStepsAndArea(4, 3, 10, 10, 5, 6);
    EXPECT_FALSE(scene.canvas->GetYaxis());
    EXPECT_EQ(scene.canvas->GetScrollStepX(), 100.0);
    EXPECT_EQ(scene.canvas->GetScrollStepY(), 100.0);
    EXPECT_GE(scene.canvas->m_scrollAreaMaxX, 1000.0);
    EXPECT_EQ(scene.canvas->GetVisibleMinX(), 5.0);
    EXPECT_EQ(scene.canvas->GetVisibleMinY(), 6.0);
    EXPECT_EQ(scene.canvas->GetUnitsPerPixelX(), 1.0);
}

TEST(a2dCanvasTest, RefitScalesThePictureWithTheWindow)
{
    CanvasScene scene(400, 300);
    scene.canvas->m_refitOnResize = true;
    scene.canvas->SetMapping(0, 0, 1, 1);
    double wx = 0, wy = 0;
    scene.canvas->GetDrawingPart()->DeviceToWorld(250, 175, &wx, &wy);
    ASSERT_TRUE(scene.Resize(500, 350));
    // The visible height stays: the picture grows with the window about its middle.
    EXPECT_NEAR(scene.canvas->GetUnitsPerPixelY(), 300.0 / 350, 1e-9);
    EXPECT_NEAR(scene.canvas->GetVisibleHeight(), 300.0, 1e-9);
    double ax = 0, ay = 0;
    scene.canvas->GetDrawingPart()->DeviceToWorld(250, 175, &ax, &ay);
    EXPECT_NEAR(ax, wx, 1e-9);
    EXPECT_NEAR(ay, wy, 1e-9);
}

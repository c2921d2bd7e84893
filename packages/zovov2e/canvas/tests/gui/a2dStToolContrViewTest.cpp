// The stack tool controller of a shown view, driven by window events: zooming about
// the centre and the mouse in wide and tall windows, the zoom list, right-button
// panning against the popup menu, the keys (Escape, Ctrl, undo and redo, R and T),
// the frame's status line, a lost capture and the controller's end with a busy tool.
#include "a2dToolTestFixture.h"

#include <wx/statusbr.h>

#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDragTool.h"
#include "canvas/a2dMovePinTool.h"
#include "canvas/a2dZoomTool.h"

namespace
{
// A drawing tool that may refuse to be popped.
class StubbornTool : public FixtureRectTool
{
public:
    using FixtureRectTool::FixtureRectTool;
    bool AllowPop() override { return allow; }
    bool allow = true;
};

struct Mapping
{
    double x, y, upp;
};

Mapping MappingOf(const ToolFixture& f)
{
    return { f.Drawer()->GetVisibleMinX(), f.Drawer()->GetVisibleMinY(), f.Drawer()->GetUppX() };
}

void ExpectMapping(const ToolFixture& f, const Mapping& expected, const std::string& what)
{
    const Mapping now = MappingOf(f);
    EXPECT_NEAR(now.x, expected.x, 1e-6) << what;
    EXPECT_NEAR(now.y, expected.y, 1e-6) << what;
    EXPECT_NEAR(now.upp, expected.upp, 1e-9) << what;
    EXPECT_NEAR(f.Drawer()->GetUppY(), expected.upp, 1e-9) << what;
}
} // namespace

// One table for both window shapes: the x terms use the width, also in a tall window.
TEST(a2dStToolContrViewTest, ZoomStepsAboutTheCentreAndTheMouseInWideAndTallWindows)
{
    struct Case
    {
        const char* name;
        void (a2dStToolContr::*zoom)();
        // Expected minimum corner from the window (w, h), the mouse (mx, my) and upp 1.
        double (*x)(double w, double h, double mx);
        double (*y)(double w, double h, double my);
        double upp;
    } cases[] = {
        { "ZoomOut2", &a2dStToolContr::ZoomOut2, [](double w, double, double) { return -w * 0.5; },
          [](double, double h, double) { return -h * 0.5; }, 2.0 },
        { "ZoomIn2", &a2dStToolContr::ZoomIn2, [](double w, double, double) { return w * 0.25; },
          [](double, double h, double) { return h * 0.25; }, 0.5 },
        { "ZoomOut2AtMouse", &a2dStToolContr::ZoomOut2AtMouse,
          [](double w, double, double mx) { return mx - w * 0.5; }, [](double, double h, double my) { return my - h * 0.5; },
          2.0 },
        { "ZoomIn2AtMouse", &a2dStToolContr::ZoomIn2AtMouse,
          [](double w, double, double mx) { return mx - w * 0.25; },
          [](double, double h, double my) { return my - h * 0.25; }, 0.5 },
        { "PanToMouse", &a2dStToolContr::PanToMouse, [](double w, double, double mx) { return mx - w * 0.5; },
          [](double, double h, double my) { return my - h * 0.5; }, 1.0 },
    };
    ToolFixture f;
    for (const wxSize size : { wxSize(400, 300), wxSize(300, 400) })
    {
        f.frame->SetClientSize(size);
        ASSERT_TRUE(ToolFixture::Settle([&] { return f.canvas->GetClientSize() == size; }));
        for (const Case& c : cases)
        {
            f.MapView(0, 0, 1);
            f.Move(100, 60);
            const wxPoint2DDouble mouse = f.ToWorld(f.controller->GetMouseX(), f.controller->GetMouseY());
            (f.controller.Get()->*c.zoom)();
            const std::string what = std::string(c.name) + (size.x > size.y ? " wide" : " tall");
            ExpectMapping(f, { c.x(size.x, size.y, mouse.m_x), c.y(size.x, size.y, mouse.m_y), c.upp }, what);
        }
    }
    // The zoom keys of the number pad, Ctrl zooming about the mouse.
    f.MapView(0, 0, 1);
    f.Key(WXK_NUMPAD_ADD);
    EXPECT_NEAR(f.Drawer()->GetUppX(), 0.5, 1e-9);
    f.Key(WXK_NUMPAD_SUBTRACT);
    EXPECT_NEAR(f.Drawer()->GetUppX(), 1.0, 1e-9);
    f.MapView(0, 0, 1);
    f.Move(100, 60);
    const wxPoint2DDouble mouse = f.ToWorld(f.controller->GetMouseX(), f.controller->GetMouseY());
    f.Key(WXK_NUMPAD_ADD, wxMOD_CONTROL);
    ExpectMapping(f, { mouse.m_x - 300 * 0.25, mouse.m_y - 400 * 0.25, 0.5 }, "Ctrl +");
}

TEST(a2dStToolContrViewTest, ZoomUndoGoesBackInReverseOrderThenShowsAll)
{
    ToolFixture f;
    // Nothing remembered: shows the whole drawing, like "Zoom out".
    f.Menu(a2dStToolContr::Id_ZoomUndo);
    const Mapping all = MappingOf(f);
    f.MapView(0, 0, 1);
    f.Menu(a2dStToolContr::Id_ZoomOut);
    ExpectMapping(f, all, "zoom out");
    EXPECT_TRUE(f.controller->GetZoomList().empty());

    f.MapView(0, 0, 1);
    a2dSmrtPtr<a2dZoomTool> zoom = new a2dZoomTool(f.controller.Get());
    f.Push(zoom.Get());
    const Mapping first = MappingOf(f);
    f.Press(20, 20);
    f.Drag(220, 170);
    f.Release(220, 170);
    const Mapping second = MappingOf(f);
    EXPECT_NEAR(second.upp, 0.5, 1e-9);
    f.Press(40, 40);
    f.Drag(90, 70);
    f.Release(90, 70);
    EXPECT_EQ(f.controller->GetZoomList().size(), 2u);

    f.Menu(a2dStToolContr::Id_ZoomUndo);
    ExpectMapping(f, second, "first undo");
    f.Menu(a2dStToolContr::Id_ZoomUndo);
    ExpectMapping(f, first, "second undo");
    EXPECT_TRUE(f.controller->GetZoomList().empty());
    f.Menu(a2dStToolContr::Id_ZoomUndo);
    ExpectMapping(f, all, "third undo");
}

TEST(a2dStToolContrViewTest, ARightClickShowsThePopupAndARightDragPans)
{
    ToolFixture f;
    const size_t cursors = f.part->GetCursorStackSize();
    f.RightPress(100, 100);
    EXPECT_TRUE(f.controller->IsPanning());
    EXPECT_TRUE(f.canvas->HasCapture());
    f.RightRelease(100, 100);
    EXPECT_FALSE(f.controller->IsPanning());
    EXPECT_FALSE(f.canvas->HasCapture());
    EXPECT_EQ(f.part->GetCursorStackSize(), cursors);
    ASSERT_EQ(f.runner.popups.size(), 1u);
    const ToolTestRunner::Popup& popup = f.runner.popups[0];
    EXPECT_EQ(popup.title, "ZOOM");
    const std::vector<wxString> labels = { "end tool", "-", "undo", "redo", "-", "Zoom Window", "Zoom Undo",
                                           "Zoom out", "Zoom out 2X", "Zoom in 2X", "Pan to XY", "Edit Properties" };
    EXPECT_EQ(popup.labels, labels);
    EXPECT_EQ(popup.position, f.ToDevice(100, 100));

    // A drag pans the view with the pointer and shows no menu.
    f.RightPress(100, 100);
    f.Drag(130, 80);
    f.RightRelease(130, 80);
    EXPECT_EQ(f.runner.popups.size(), 1u);
    EXPECT_NEAR(f.Drawer()->GetVisibleMinX(), -30, 1.0);
    EXPECT_NEAR(f.Drawer()->GetVisibleMinY(), 20, 1.0);
    EXPECT_EQ(f.part->GetCursorStackSize(), cursors);

    // A tool that takes the release keeps the controller's menu away.
    a2dSmrtPtr<FixtureRectTool> tool = new FixtureRectTool(f.controller.Get());
    f.Push(tool.Get());
    tool->SetMousePopupMenu(new wxMenu("tool"));
    f.RightPress(50, 50);
    f.RightRelease(50, 50);
    ASSERT_EQ(f.runner.popups.size(), 2u);
    EXPECT_EQ(f.runner.popups[1].title, "tool");
    tool->SetMousePopupMenu(nullptr);

    // Without a menu, or with option 0x2, nothing is shown.
    f.controller->SetOptions(0x2);
    f.RightPress(50, 50);
    f.RightRelease(50, 50);
    EXPECT_EQ(f.runner.popups.size(), 2u);
}

TEST(a2dStToolContrViewTest, ALostCaptureEndsPanning)
{
    ToolFixture f;
    const size_t cursors = f.part->GetCursorStackSize();
    f.RightPress(100, 100);
    ASSERT_TRUE(f.controller->IsPanning());
    wxMouseCaptureLostEvent lost(f.canvas->GetId());
    f.Send(lost);
    EXPECT_FALSE(f.controller->IsPanning());
    EXPECT_EQ(f.part->GetCursorStackSize(), cursors);
    // The release that follows is a plain one: no pan step, no menu.
    if (f.canvas->HasCapture())
        f.canvas->ReleaseMouse();
    f.RightRelease(100, 100);
    EXPECT_TRUE(f.runner.popups.empty());
}

TEST(a2dStToolContrViewTest, EscapePopsAndAbortsUnlessTheToolRefuses)
{
    ToolFixture f;
    a2dSmrtPtr<StubbornTool> tool = new StubbornTool(f.controller.Get());
    f.Push(tool.Get());
    f.Press(300, 100);
    f.Drag(330, 130);
    ASSERT_EQ(f.Objects().size(), 6u);
    tool->allow = false;
    f.Key(WXK_ESCAPE);
    // Refused: the controller keeps the key, the tool goes on drawing.
    EXPECT_EQ(f.Top(), tool.Get());
    EXPECT_TRUE(tool->GetBusy());
    EXPECT_EQ(f.Objects().size(), 6u);

    tool->allow = true;
    f.Key(WXK_ESCAPE);
    EXPECT_EQ(f.Top(), nullptr);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_EQ(f.Objects().size(), 5u);
    EXPECT_EQ(f.controller->GetStatusText(3), "");

    // The permanent bottom tool comes back at once.
    a2dSmrtPtr<a2dZoomTool> bottom = new a2dZoomTool(f.controller.Get());
    f.controller->SetTopTool(bottom.Get());
    ASSERT_EQ(f.Top(), bottom.Get());
    f.Key(WXK_ESCAPE);
    EXPECT_EQ(f.Top(), bottom.Get());
    EXPECT_EQ(f.StackSize(), 1u);

    // "end tool" asks the same.
    tool->allow = false;
    f.Push(tool.Get());
    f.Menu(a2dStToolContr::Id_EndTool);
    EXPECT_EQ(f.Top(), tool.Get());
    tool->allow = true;
    f.Menu(a2dStToolContr::Id_EndTool);
    EXPECT_EQ(f.Top(), bottom.Get());
}

TEST(a2dStToolContrViewTest, CtrlPushesAOneShotDragToolAndItsReleasePopsIt)
{
    ToolFixture f;
    a2dSmrtPtr<FixtureRectTool> tool = new FixtureRectTool(f.controller.Get());
    f.Push(tool.Get());
    EXPECT_TRUE(f.Key(WXK_CONTROL));
    a2dDragTool* drag = dynamic_cast<a2dDragTool*>(f.Top());
    ASSERT_NE(drag, nullptr);
    EXPECT_TRUE(drag->GetOneShot());
    // Held down (the key repeats): no second drag tool.
    f.Key(WXK_CONTROL);
    EXPECT_EQ(f.StackSize(), 2u);
    f.KeyUp(WXK_CONTROL);
    EXPECT_EQ(f.Top(), tool.Get());

    // A busy tool keeps Ctrl from pushing.
    f.Press(300, 100);
    EXPECT_TRUE(f.Key(WXK_CONTROL));
    EXPECT_EQ(f.Top(), tool.Get());
    f.Release(320, 120);

    // A move-pin tool on top is no drag tool: Ctrl pushes one over it, and the key's
    // release does not pop the move-pin tool.
    a2dSmrtPtr<a2dMovePinTool> pin = new a2dMovePinTool(f.controller.Get());
    f.Push(pin.Get());
    f.Key(WXK_CONTROL);
    EXPECT_TRUE(f.Top() != pin.Get() && dynamic_cast<a2dDragTool*>(f.Top()));
    f.KeyUp(WXK_CONTROL);
    EXPECT_EQ(f.Top(), pin.Get());
    f.KeyUp(WXK_CONTROL);
    EXPECT_EQ(f.Top(), pin.Get());
}

TEST(a2dStToolContrViewTest, UndoAndRedoKeysAndThePlainZ)
{
    ToolFixture f;
    a2dSmrtPtr<FixtureRectTool> tool = new FixtureRectTool(f.controller.Get());
    f.Push(tool.Get());
    f.Press(300, 100);
    f.Drag(330, 130);
    f.Release(330, 130);
    ASSERT_EQ(f.Objects().size(), 6u);
    struct Step
    {
        int code, mods;
        size_t objects;
    } steps[] = {
        { 'Z', wxMOD_CONTROL, 5 },
        { 'Z', wxMOD_CONTROL | wxMOD_SHIFT, 6 },
        { 'z', wxMOD_CONTROL, 5 },
        { 'Y', wxMOD_CONTROL, 6 },
        { 'y', wxMOD_CONTROL, 6 },
    };
    for (const Step& step : steps)
    {
        EXPECT_TRUE(f.Key(step.code, step.mods));
        EXPECT_EQ(f.Objects().size(), step.objects) << char(step.code) << step.mods;
    }
    EXPECT_EQ(f.Top(), tool.Get());

    // Plain Z while idle pushes a zoom tool that stays.
    f.Key('Z');
    a2dZoomTool* zoom = dynamic_cast<a2dZoomTool*>(f.Top());
    ASSERT_NE(zoom, nullptr);
    EXPECT_NE(zoom, f.controller->GetZoomTool());
    EXPECT_FALSE(zoom->GetOneShot());
    a2dSmrtPtr<a2dBaseTool> popped;
    f.controller->PopTool(popped);

    // Plain Z while a tool is busy goes on to the tool.
    f.Press(300, 20);
    bool reached = false;
    tool->Bind(wxEVT_KEY_DOWN, [&](wxKeyEvent& event) {
        reached = event.GetKeyCode() == 'Z';
        event.Skip();
    });
    f.Key('Z');
    EXPECT_TRUE(reached);
    EXPECT_EQ(f.Top(), tool.Get());
    // Ctrl+Z while drawing: the busy drawing tool vetoes the undo.
    f.Key('Z', wxMOD_CONTROL);
    EXPECT_TRUE(tool->GetBusy());
    EXPECT_EQ(f.Objects().size(), 7u);
}

TEST(a2dStToolContrViewTest, RCyclesTheRouteMethodsAndTTogglesEditCopies)
{
    ToolFixture f;
    a2dConnectionGenerator* generator = f.Habitat()->GetConnectionGenerator();
    ASSERT_NE(generator, nullptr);
    generator->SetRouteMethod(StraightSegment);
    const a2dRouteMethod cycle[] = { StraightSegmentUnlessPins, ManhattanSegments, ManhattanEndSegments,
                                     ManhattanEndSegmentsStay, ManhattanEndSegmentsConvertAndStay, GridRouting,
                                     StraightEndSegment, StraightEndSegmentUnlessPins, StraightSegment };
    for (a2dRouteMethod expected : cycle)
    {
        f.Key('R');
        EXPECT_EQ(generator->GetRouteMethod(), expected);
    }
    const bool noCopies = generator->GetNoEditCopies();
    f.Key('t');
    EXPECT_NE(generator->GetNoEditCopies(), noCopies);

    // Not while a tool is busy.
    a2dSmrtPtr<FixtureRectTool> tool = new FixtureRectTool(f.controller.Get());
    f.Push(tool.Get());
    f.Press(300, 100);
    f.Key('r');
    f.Key('T');
    EXPECT_EQ(generator->GetRouteMethod(), StraightSegment);
    EXPECT_NE(generator->GetNoEditCopies(), noCopies);
    f.Key(WXK_ESCAPE);

    // Option 0x1 lets every key pass.
    f.controller->SetOptions(0x1);
    f.Key('R');
    EXPECT_EQ(generator->GetRouteMethod(), StraightSegment);
}

TEST(a2dStToolContrViewTest, TheFramesStatusFieldJoinsPixelsWorldAndTool)
{
    ToolFixture f(true);
    a2dSmrtPtr<a2dZoomTool> zoom = new a2dZoomTool(f.controller.Get());
    f.Push(zoom.Get());
    f.Move(100, 50);
    const wxPoint device = f.ToDevice(100, 50);
    const wxPoint2DDouble world = f.ToWorld(device.x, device.y);
    const wxString expected = wxString::Format("%d : %d : %6.1f : %6.1f : a2dZoomTool", device.x, device.y,
                                               world.m_x, world.m_y);
    ASSERT_NE(f.frame->GetStatusBar(), nullptr);
    EXPECT_EQ(f.frame->GetStatusBar()->GetStatusText(0), expected);
}

TEST(a2dStToolContrViewTest, TheControllersEndAbortsABusyToolOnItsDrawing)
{
    ToolFixture f;
    a2dSmrtPtr<FixtureRectTool> tool = new FixtureRectTool(f.controller.Get());
    f.Push(tool.Get());
    f.Press(300, 100);
    ASSERT_TRUE(tool->GetBusy());
    ASSERT_EQ(f.Objects().size(), 6u);
    ASSERT_NE(f.Processor()->GetCurrentGroup(), f.Processor()->GetRootGroup());

    a2dSmrtPtr<a2dStToolContr> controller = f.controller;
    f.controller = nullptr;
    f.part->SetCanvasToolContr(nullptr);
    controller = nullptr;
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_EQ(f.Processor()->GetCurrentGroup(), f.Processor()->GetRootGroup());
    EXPECT_EQ(f.Objects().size(), 5u);
    // The fixture ends with a controller.
    f.controller = new a2dStToolContr(f.part.Get());
}

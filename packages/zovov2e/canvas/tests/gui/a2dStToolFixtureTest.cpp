// The shared tool fixture itself: its mapping (one unit per pixel, y up), a drawing
// tool driven by synthesized mouse and key events, and a recorded popup menu.
#include "a2dToolTestFixture.h"

#include <wx/menu.h>

#include "canvas/a2dCommandMasked.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dRestrictionEngine.h"

TEST(a2dStToolFixtureTest, TheViewShowsOneUnitPerPixelWithYUp)
{
    ToolFixture f;
    EXPECT_EQ(f.canvas->GetClientSize(), wxSize(400, 300));
    EXPECT_DOUBLE_EQ(f.Drawer()->GetUppX(), 1.0);
    EXPECT_DOUBLE_EQ(f.Drawer()->GetUppY(), 1.0);
    EXPECT_DOUBLE_EQ(f.Drawer()->GetVisibleMinX(), 0.0);
    EXPECT_DOUBLE_EQ(f.Drawer()->GetVisibleMinY(), 0.0);
    const wxPoint low = f.ToDevice(10, 10);
    const wxPoint high = f.ToDevice(10, 110);
    EXPECT_EQ(low.y - high.y, 100);
    EXPECT_EQ(f.ToDevice(110, 10).x - low.x, 100);
    const wxPoint2DDouble back = f.ToWorld(low.x, low.y);
    EXPECT_NEAR(back.m_x, 10.0, 1.0);
    EXPECT_NEAR(back.m_y, 10.0, 1.0);
    EXPECT_EQ(f.Objects().size(), 5u);
    EXPECT_EQ(f.controller->GetDrawingPart(), f.part.Get());
    EXPECT_EQ(f.part->GetDisplayWindow(), f.canvas);
}

TEST(a2dStToolFixtureTest, ADrawingToolDrawsThroughWindowEventsInOneGroup)
{
    ToolFixture f;
    a2dSmrtPtr<FixtureRectTool> tool = new FixtureRectTool(f.controller.Get());
    ASSERT_TRUE(f.Push(tool.Get()));
    EXPECT_EQ(f.Top(), tool.Get());

    f.Press(300, 100);
    EXPECT_TRUE(tool->GetBusy());
    ASSERT_NE(tool->GetEditCopy(), nullptr);
    f.Drag(340, 130);
    f.Idle();
    f.Release(340, 130);
    EXPECT_FALSE(tool->GetBusy());
    ASSERT_EQ(f.Objects().size(), 6u);
    a2dRect* drawn = wxDynamicCast(f.Objects().back(), a2dRect);
    ASSERT_NE(drawn, nullptr);
    EXPECT_NEAR(drawn->GetPosX(), 300, 1.0);
    EXPECT_NEAR(drawn->GetPosY(), 100, 1.0);
    EXPECT_NEAR(drawn->GetWidth(), 40, 1.0);
    EXPECT_NEAR(drawn->GetHeight(), 30, 1.0);
    EXPECT_EQ(f.Groups(), std::vector<wxString>{ "Draw fixture rectangle" });

    // Escape while drawing takes the new rectangle away again.
    f.Press(300, 20);
    EXPECT_EQ(f.Objects().size(), 7u);
    f.Key(WXK_ESCAPE);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_EQ(f.Objects().size(), 6u);
}

TEST(a2dStToolFixtureTest, APopupMenuIsRecordedAndItsChoiceSent)
{
    ToolFixture f;
    a2dSmrtPtr<FixtureRectTool> tool = new FixtureRectTool(f.controller.Get());
    f.Push(tool.Get());
    const int id = wxNewId();
    wxMenu* menu = new wxMenu("tool menu");
    menu->Append(id, "first");
    tool->SetMousePopupMenu(menu);
    bool chosen = false;
    f.canvas->Bind(wxEVT_MENU, [&](wxCommandEvent&) { chosen = true; }, id);
    f.runner.popupChoice = id;
    f.RightPress(50, 50);
    f.RightRelease(50, 50);
    ASSERT_EQ(f.runner.popups.size(), 1u);
    EXPECT_EQ(f.runner.popups[0].title, "tool menu");
    EXPECT_EQ(f.runner.popups[0].labels, std::vector<wxString>{ "first" });
    EXPECT_EQ(f.runner.popups[0].position, f.ToDevice(50, 50));
    EXPECT_TRUE(chosen);
}

namespace
{
// Completes its rectangle on the release through the stack tool's completion step.
class CompletingTool : public FixtureRectTool
{
public:
    explicit CompletingTool(a2dStToolContr* controller) : FixtureRectTool(controller)
    {
        Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
            if (!GetBusy())
            {
                event.Skip();
                return;
            }
            CompleteNewObject();
        });
    }
};
} // namespace

// Select-new leaves only the new object selected; option A puts the masked
// selection command into the gesture's group; both also when an edit tool takes
// the new object over.
TEST(a2dStToolFixtureTest, TheFinishOptionsSelectTheNewObjectAndRecordTheSelection)
{
    for (bool editAtEnd : { false, true })
    {
        ToolFixture f;
        f.controller->SetSelectAtEnd(true);
        f.controller->SetFinishMasked(true);
        f.rect1->SetSelected(true);
        a2dSmrtPtr<CompletingTool> tool = new CompletingTool(f.controller.Get());
        tool->SetEditAtEnd(editAtEnd);
        f.Push(tool.Get());
        f.Press(300, 100);
        a2dCanvasObjectPtr made = tool->GetOriginal();
        ASSERT_TRUE(made);
        a2dCommandGroup* group = f.Processor()->GetCurrentGroup();
        f.Release(330, 130);
        EXPECT_FALSE(f.rect1->GetSelected()) << editAtEnd;
        if (!editAtEnd)
        {
            EXPECT_TRUE(made->GetSelected());
            EXPECT_TRUE(made->GetSelected2());
        }
        size_t masked = 0;
        for (const auto& command : group->GetSubCommands())
            masked += dynamic_cast<a2dCommandMasked*>(command.Get()) != nullptr;
        EXPECT_EQ(masked, 1u) << editAtEnd;
        if (editAtEnd)
        {
            // An edit tool edits the new object; the group stays open until it pops.
            EXPECT_NE(dynamic_cast<a2dObjectEditTool*>(f.Top()), nullptr);
            EXPECT_NE(f.Processor()->GetCurrentGroup(), f.Processor()->GetRootGroup());
            a2dSmrtPtr<a2dBaseTool> popped;
            f.controller->PopTool(popped, false);
            EXPECT_EQ(f.Top(), tool.Get());
            EXPECT_EQ(f.Processor()->GetCurrentGroup(), f.Processor()->GetRootGroup());
        }
        else
            EXPECT_EQ(f.Processor()->GetCurrentGroup(), f.Processor()->GetRootGroup());
        EXPECT_EQ(f.Groups(), std::vector<wxString>{ "Draw fixture rectangle" });
    }
}

TEST(a2dStToolFixtureTest, AHaltedOneShotToolDoesNotStopWhenItsGestureEnds)
{
    ToolFixture f;
    a2dSmrtPtr<FixtureRectTool> tool = new FixtureRectTool(f.controller.Get());
    f.Push(tool.Get());
    tool->SetOneShot();
    f.Press(300, 100);
    tool->Halt();
    f.Key(WXK_SPACE);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_FALSE(tool->GetStopTool());
    f.Idle();
    f.Move(10, 10);
    EXPECT_EQ(f.Top(), tool.Get());
}

TEST(a2dStToolFixtureTest, TheSnapSuspendKeySuspendsSnappingWhileHeld)
{
    ToolFixture f;
    a2dSmrtPtr<a2dRestrictionEngine> engine = new a2dRestrictionEngine;
    f.Habitat()->SetRestrictionEngine(engine.Get());
    f.controller->SetSnapSuspendKey(WXK_ALT);
    a2dSmrtPtr<FixtureRectTool> tool = new FixtureRectTool(f.controller.Get());
    f.Push(tool.Get());
    EXPECT_TRUE(f.Key(WXK_ALT));
    EXPECT_TRUE(engine->GetAltDown());
    EXPECT_TRUE(f.KeyUp(WXK_ALT));
    EXPECT_FALSE(engine->GetAltDown());
    f.Habitat()->SetRestrictionEngine(nullptr);
}

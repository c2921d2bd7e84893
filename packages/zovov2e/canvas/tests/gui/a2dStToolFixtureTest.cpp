// The shared tool fixture itself: its mapping (one unit per pixel, y up), a drawing
// tool driven by synthesized mouse and key events, and a recorded popup menu.
#include "a2dToolTestFixture.h"

#include <wx/menu.h>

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

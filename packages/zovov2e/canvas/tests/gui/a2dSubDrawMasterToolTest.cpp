// The sub-draw master tool driven through the window's events.
#include "a2dToolTestFixture.h"

#include "canvas/a2dDragTool.h"
#include "canvas/a2dDrawRectangleTool.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dSubDrawMasterTool.h"

namespace
{
struct SubDrawScene
{
    ToolFixture f;
    a2dSmrtPtr<a2dSubDrawMasterTool> tool = new a2dSubDrawMasterTool(f.controller.Get());

    SubDrawScene() { f.Push(tool.Get()); }
    void RightClick(double x, double y)
    {
        f.RightPress(x, y);
        f.RightRelease(x, y);
    }
};
} // namespace

TEST(a2dSubDrawMasterToolTest, ARightClickOpensTheToolMenu)
{
    SubDrawScene s;
    s.RightClick(300, 150);
    ASSERT_EQ(s.f.runner.popups.size(), 1u);
    const ToolTestRunner::Popup& popup = s.f.runner.popups[0];
    EXPECT_EQ(popup.title, wxString("Tool menu"));
    EXPECT_EQ(popup.labels, (std::vector<wxString>{ "drag", "edit", "draw rectangle" }));
    EXPECT_EQ(popup.ids, (std::vector<int>{ a2dSubDrawMasterTool::Id_Drag, a2dSubDrawMasterTool::Id_Edit,
                                            a2dSubDrawMasterTool::Id_DrawRectangle }));
}

TEST(a2dSubDrawMasterToolTest, PlainMotionPressesAndCharactersGoNoFurther)
{
    SubDrawScene s;
    EXPECT_TRUE(s.f.Move(50, 220));
    EXPECT_EQ(s.tool->GetMouseX(), s.f.ToDevice(50, 220).x);
    EXPECT_TRUE(s.f.Press(50, 220));
    EXPECT_FALSE(s.tool->GetBusy());
    EXPECT_EQ(s.f.StackSize(), 1u);
    EXPECT_TRUE(s.f.Char(WXK_LEFT));
    EXPECT_TRUE(s.f.Char('a'));
    EXPECT_DOUBLE_EQ(s.f.rect1->GetPosX(), 20.0);
    s.f.Release(50, 220);
}

TEST(a2dSubDrawMasterToolTest, WhileInactiveEventsPassUntouched)
{
    SubDrawScene s;
    s.f.Move(10, 10);
    const int x = s.tool->GetMouseX();
    a2dSmrtPtr<a2dDrawRectangleTool> top = new a2dDrawRectangleTool(s.f.controller.Get());
    s.f.Push(top.Get());
    s.f.Move(200, 100);
    EXPECT_EQ(s.tool->GetMouseX(), x);
}

TEST(a2dSubDrawMasterToolTest, DrawRectangleEntryDrawsAndEditsTheNewRectangle)
{
    SubDrawScene s;
    s.f.runner.popupChoice = a2dSubDrawMasterTool::Id_DrawRectangle;
    s.RightClick(300, 150);
    ASSERT_EQ(s.f.Top(), s.tool->GetRectangleTool());
    s.f.Click(300, 150);
    a2dCanvasObjectPtr made = s.tool->GetRectangleTool()->GetOriginal();
    s.f.Move(330, 170);
    s.f.Click(330, 170);
    a2dObjectEditTool* edit = dynamic_cast<a2dObjectEditTool*>(s.f.Top());
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->GetOriginal(), made.Get());
    EXPECT_TRUE(s.f.Has(made.Get()));
}

TEST(a2dSubDrawMasterToolTest, DragAndEditEntriesWorkOnTheObjectUnderTheMenu)
{
    {
        SubDrawScene s;
        s.f.runner.popupChoice = a2dSubDrawMasterTool::Id_Drag;
        s.RightClick(50, 220);
        a2dDragTool* drag = dynamic_cast<a2dDragTool*>(s.f.Top());
        ASSERT_TRUE(drag);
        EXPECT_TRUE(drag->GetOneShot());
    }
    {
        SubDrawScene s;
        s.f.runner.popupChoice = a2dSubDrawMasterTool::Id_Edit;
        s.RightClick(50, 220);
        a2dObjectEditTool* edit = dynamic_cast<a2dObjectEditTool*>(s.f.Top());
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->GetOriginal(), s.f.rect1.Get());
    }
    for (int entry : { a2dSubDrawMasterTool::Id_Drag, a2dSubDrawMasterTool::Id_Edit })
    {
        SubDrawScene s;
        s.f.runner.popupChoice = entry;
        s.RightClick(300, 150);
        EXPECT_EQ(s.f.Top(), s.tool.Get());
    }
}

TEST(a2dSubDrawMasterToolTest, MadeByNameItHandlesNothing)
{
    ToolFixture f;
    a2dSmrtPtr<a2dSubDrawMasterTool> tool =
        wxDynamicCast(wxCreateDynamicObject("a2dSubDrawMasterTool"), a2dSubDrawMasterTool);
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->GetRectangleTool(), nullptr);
    EXPECT_FALSE(tool->PushRectangleTool());
    wxMouseEvent motion(wxEVT_MOTION);
    EXPECT_FALSE(tool->ProcessEvent(motion));
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = 'a';
    EXPECT_FALSE(tool->ProcessEvent(key));
}

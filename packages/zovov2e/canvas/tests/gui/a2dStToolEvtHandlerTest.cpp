// The tool event handlers through window events: undo and redo keys when the
// controller lets keys pass, the selection cleared or kept when a tool is pushed,
// the style of new objects, the habitat's style taken on push, and a current fill
// changed while drawing becoming one undoable style command.
#include "a2dToolTestFixture.h"

#include "canvas/a2dDragMultiTool.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dStToolEvtHandler.h"
#include "canvas/a2dStyleCommands.h"
#include "canvas/a2dZoomTool.h"

namespace
{
size_t StyleCommandsIn(a2dCommandGroup* group)
{
    size_t count = 0;
    for (const auto& command : group->GetSubCommands())
        count += dynamic_cast<a2dCommand_ChangeCanvasObjectStyle*>(command.Get()) != nullptr;
    return count;
}
} // namespace

TEST(a2dStToolEvtHandlerTest, UndoAndRedoKeysReachTheHandlersWhenTheControllerLetsThemPass)
{
    for (bool fixedStyle : { false, true })
    {
        ToolFixture f;
        f.controller->SetOptions(0x1);
        a2dSmrtPtr<FixtureRectTool> tool = new FixtureRectTool(f.controller.Get());
        if (fixedStyle)
            tool->SetEventHandler(f.controller->GetDefaultToolEventHandlerFixedStyle());
        f.Push(tool.Get());
        f.Press(300, 100);
        f.Drag(330, 130);
        f.Release(330, 130);
        ASSERT_EQ(f.Objects().size(), 6u);
        EXPECT_TRUE(f.Key('Z', wxMOD_CONTROL));
        EXPECT_EQ(f.Objects().size(), 5u) << fixedStyle;
        EXPECT_TRUE(f.Key('z', wxMOD_CONTROL | wxMOD_SHIFT));
        EXPECT_EQ(f.Objects().size(), 6u) << fixedStyle;
        f.Key('Z', wxMOD_CONTROL);
        EXPECT_TRUE(f.Key('Y', wxMOD_CONTROL));
        EXPECT_EQ(f.Objects().size(), 6u) << fixedStyle;

        // Busy: the handler passes the key on; the drawing goes on.
        f.Press(300, 20);
        bool reached = false;
        tool->Bind(wxEVT_KEY_DOWN, [&](wxKeyEvent& event) {
            reached = true;
            event.Skip();
        });
        f.Key('Z', wxMOD_CONTROL);
        EXPECT_TRUE(reached);
        EXPECT_TRUE(tool->GetBusy());
        EXPECT_EQ(f.Objects().size(), 7u);
        f.Key(WXK_ESCAPE);
    }
}

TEST(a2dStToolEvtHandlerTest, PushingClearsTheSelectionAsTheRulesSay)
{
    ToolFixture f;
    auto select = [&] {
        f.rect1->SetSelected(true);
        f.rect2->SetSelected(true);
        f.rect2->SetSelected2(true);
    };
    // Through the default handler of the tool on top.
    a2dSmrtPtr<FixtureRectTool> bottom = new FixtureRectTool(f.controller.Get());
    f.Push(bottom.Get());
    select();
    a2dSmrtPtr<a2dDragMultiTool> multi = new a2dDragMultiTool(f.controller.Get());
    f.Push(multi.Get());
    EXPECT_TRUE(f.rect1->GetSelected());
    a2dSmrtPtr<a2dBaseTool> popped;
    f.controller->PopTool(popped);
    a2dSmrtPtr<a2dObjectEditTool> edit = new a2dObjectEditTool(f.controller.Get());
    f.Push(edit.Get());
    EXPECT_TRUE(f.rect1->GetSelected());
    f.controller->PopTool(popped, true);
    a2dSmrtPtr<FixtureRectTool> plain = new FixtureRectTool(f.controller.Get());
    f.Push(plain.Get());
    EXPECT_FALSE(f.rect1->GetSelected());
    EXPECT_FALSE(f.rect2->GetSelected());
    EXPECT_TRUE(f.rect2->GetSelected2());
    f.controller->PopAllTools(true);

    // Through the fixed-style handler: both flags, edit tools not excepted.
    a2dSmrtPtr<a2dZoomTool> zoom = new a2dZoomTool(f.controller.Get());
    f.Push(zoom.Get());
    select();
    a2dSmrtPtr<a2dObjectEditTool> edit2 = new a2dObjectEditTool(f.controller.Get());
    f.Push(edit2.Get());
    EXPECT_FALSE(f.rect1->GetSelected());
    EXPECT_FALSE(f.rect2->GetSelected2());
    f.controller->PopTool(popped, true);
    // Nothing selected: no object is marked.
    f.root->Update(a2dCanvasObject::updatemask_force);
    f.drawing->ProcessPendingObjects();
    a2dSmrtPtr<FixtureRectTool> again = new FixtureRectTool(f.controller.Get());
    f.Push(again.Get());
    EXPECT_FALSE(f.rect1->GetPending());
    EXPECT_FALSE(f.rect2->GetPending());
}

// The default handler gives the fill only to filled objects, and the layer; the
// fixed-style handler always gives fill and stroke and keeps the layer.
TEST(a2dStToolEvtHandlerTest, NewObjectsGetTheToolsStyle)
{
    struct Case
    {
        bool fixedStyle, filled;
        bool getsFill, getsLayer;
    } cases[] = {
        { false, true, true, true },
        { false, false, false, true },
        { true, true, true, false },
        { true, false, true, false },
    };
    for (const Case& c : cases)
    {
        ToolFixture f;
        a2dSmrtPtr<FixtureRectTool> tool = new FixtureRectTool(f.controller.Get());
        if (c.fixedStyle)
            tool->SetEventHandler(f.controller->GetDefaultToolEventHandlerFixedStyle());
        f.Push(tool.Get());
        // After the push, which gives a default-handled tool the habitat's style.
        tool->SetFill(a2dFill(wxColour(200, 0, 0), a2dFILL_SOLID));
        tool->SetStroke(a2dStroke(wxColour(0, 0, 200), 1, a2dSTROKE_SOLID));
        tool->SetLayer(3);
        tool->onNewObject = [&](a2dCanvasObject* object) {
            object->SetFill(a2dFill(wxColour(9, 9, 9), a2dFILL_SOLID));
            object->SetStroke(a2dStroke(wxColour(8, 8, 8), 1, a2dSTROKE_SOLID));
            object->SetLayer(7);
            object->SetFilled(c.filled);
        };
        f.Press(300, 100);
        a2dCanvasObjectPtr made = tool->GetOriginal();
        ASSERT_TRUE(made);
        const std::string what = std::string(c.fixedStyle ? "fixed" : "default") + (c.filled ? " filled" : "");
        EXPECT_EQ(made->GetFill().GetColour(), c.getsFill ? wxColour(200, 0, 0) : wxColour(9, 9, 9)) << what;
        EXPECT_EQ(made->GetStroke().GetColour(), wxColour(0, 0, 200)) << what;
        EXPECT_EQ(made->GetLayer(), c.getsLayer ? 3 : 7) << what;
        f.Release(320, 120);
    }
}

TEST(a2dStToolEvtHandlerTest, APushedDrawingToolTakesTheHabitatsStyle)
{
    ToolFixture f;
    f.Habitat()->SetFill(a2dFill(wxColour(10, 20, 30), a2dFILL_SOLID));
    f.Habitat()->SetStroke(a2dStroke(wxColour(40, 50, 60), 2, a2dSTROKE_SOLID));
    f.Habitat()->SetLayer(2, false);
    f.Habitat()->SetContourWidth(a2dDistance(4.0));
    a2dSmrtPtr<FixtureRectTool> tool = new FixtureRectTool(f.controller.Get());
    EXPECT_EQ(tool->GetFill().GetColour(), wxColour(255, 0, 0));
    f.Push(tool.Get());
    EXPECT_EQ(tool->GetFill().GetColour(), wxColour(10, 20, 30));
    EXPECT_EQ(tool->GetStroke().GetColour(), wxColour(40, 50, 60));
    EXPECT_EQ(tool->GetLayer(), 2);
    EXPECT_DOUBLE_EQ(tool->GetContourWidth(), 4.0);

    // The fixed-style handler leaves a tool's style alone.
    a2dSmrtPtr<FixtureRectTool> fixed = new FixtureRectTool(f.controller.Get());
    fixed->SetEventHandler(f.controller->GetDefaultToolEventHandlerFixedStyle());
    f.Push(fixed.Get());
    EXPECT_EQ(fixed->GetFill().GetColour(), wxColour(255, 0, 0));
}

TEST(a2dStToolEvtHandlerTest, AFillChangedWhileDrawingIsOneStyleCommand)
{
    ToolFixture f;
    a2dSmrtPtr<FixtureRectTool> tool = new FixtureRectTool(f.controller.Get());
    f.Push(tool.Get());
    f.Press(300, 100);
    f.Drag(330, 130);
    a2dCanvasObjectPtr made = tool->GetOriginal();
    ASSERT_TRUE(made);
    a2dCommandGroup* group = f.Processor()->GetCurrentGroup();
    ASSERT_NE(group, f.Processor()->GetRootGroup());
    const a2dFill green(wxColour(0, 160, 0), a2dFILL_SOLID);
    f.Habitat()->SetFill(green);
    EXPECT_EQ(tool->GetFill().GetColour(), wxColour(0, 160, 0));
    EXPECT_EQ(made->GetFill().GetColour(), wxColour(0, 160, 0));
    EXPECT_EQ(StyleCommandsIn(group), 1u);
    // The same fill again changes nothing.
    f.Habitat()->SetFill(green);
    EXPECT_EQ(StyleCommandsIn(group), 1u);
    f.Release(330, 130);
    // One undo takes the whole gesture, style included.
    EXPECT_EQ(f.Groups(), std::vector<wxString>{ "Draw fixture rectangle" });
    f.Key('Z', wxMOD_CONTROL);
    EXPECT_FALSE(f.Has(made.Get()));
}

// The object edit tool: one object edited through its edit copy in the group "Edit
// object", its modes, keys, undo and redo, halting under a pushed tool, the entered
// group's highlight and the ways the tool ends.
#include "a2dEditToolTestSupport.h"

#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dObjectEditTool.h"
#include "general/a2dComEvent.h"

namespace
{
struct EditTool
{
    EditScene& scene;
    a2dSmrtPtr<a2dObjectEditTool> tool;
    std::vector<a2dObject*> started;

    EditTool(EditScene& s, a2dCanvasObject* object) : scene(s)
    {
        tool = new a2dObjectEditTool(scene.controller.Get());
        tool->Bind(wxEVT_COM_EVENT, [this](a2dComEvent& event) {
            if (event.GetId() == a2dObjectEditTool::EditStartedId)
            {
                a2dNamedProperty* value = event.GetProperty();
                started.push_back(value ? value->GetRefObjectOrNull() : nullptr);
            }
            event.Skip();
        });
        EXPECT_TRUE(scene.controller->PushTool(tool.Get()));
        if (object)
            tool->StartToEdit(object);
    }
    bool Key(wxEventType type, int code, bool shift = false)
    {
        wxKeyEvent key = EditScene::Key(type, code, shift);
        return tool->ProcessEvent(key);
    }
    size_t StepSize() const
    {
        a2dCommandGroup* group = tool->GetCommandGroup();
        return group ? group->GetSubCommands().size() : 0;
    }
};
} // namespace

TEST(a2dObjectEditToolTest, StartingMakesTheEditCopyInsideTheGroupEditObject)
{
    EditScene scene;
    EditTool edit(scene, scene.first.Get());
    ASSERT_TRUE(edit.tool->GetBusy());
    a2dCanvasObject* copy = edit.tool->GetEditCopy();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(scene.first->GetEditing());
    EXPECT_EQ(copy->GetOriginal(), scene.first.Get());
    ASSERT_TRUE(edit.tool->GetCommandGroup());
    EXPECT_EQ(edit.tool->GetCommandGroup()->GetGroupName(), "Edit object");
    EXPECT_EQ(edit.started, (std::vector<a2dObject*>{ scene.first.Get() }));
    // The edit copy is where the part delivers its object events first.
    EXPECT_EQ(scene.part->GetEndCorridorObject(), copy);
    EXPECT_FALSE(scene.first->GetSnapTo());
    EXPECT_TRUE(scene.runner.m_messages.empty());
}

TEST(a2dObjectEditToolTest, ShiftTabCyclesTheEditModesMakingTheCopyAnew)
{
    EditScene scene;
    EditTool edit(scene, scene.first.Get());
    ASSERT_TRUE(edit.tool->GetEditCopy());
    EXPECT_EQ(edit.tool->GetEditMode(), 1);
    for (int expected : { 2, 0, 1 })
    {
        a2dCanvasObjectPtr before = edit.tool->GetEditCopy();
        edit.Key(wxEVT_CHAR, WXK_TAB, true);
        EXPECT_EQ(edit.tool->GetEditMode(), expected);
        ASSERT_TRUE(edit.tool->GetEditCopy());
        EXPECT_NE(edit.tool->GetEditCopy(), before.Get());
        EXPECT_EQ(a2dCanvasObject::PROPID_Editmode->GetPropertyValue(edit.tool->GetEditCopy()), expected);
    }
}

TEST(a2dObjectEditToolTest, ArrowsMoveOnlyADraggableCopyAndTheReleaseCommitsOnce)
{
    {
        // Not draggable: the key is taken and nothing moves.
        EditScene scene;
        scene.first->SetDraggable(false);
        EditTool edit(scene, scene.first.Get());
        ASSERT_TRUE(edit.tool->GetEditCopy());
        const a2dAffineMatrix before = edit.tool->GetEditCopy()->GetTransformMatrix();
        EXPECT_TRUE(edit.Key(wxEVT_CHAR, WXK_RIGHT));
        EXPECT_TRUE(edit.tool->GetEditCopy()->GetTransformMatrix() == before);
        edit.Key(wxEVT_KEY_UP, WXK_RIGHT);
        EXPECT_EQ(edit.StepSize(), 0u);
    }
    {
        EditScene scene;
        scene.first->SetDraggable(true);
        EditTool edit(scene, scene.first.Get());
        ASSERT_TRUE(edit.tool->GetEditCopy());
        // A release without a move gives no command.
        edit.Key(wxEVT_KEY_UP, WXK_LEFT);
        EXPECT_EQ(edit.StepSize(), 0u);

        EXPECT_TRUE(edit.Key(wxEVT_CHAR, WXK_RIGHT));
        EXPECT_TRUE(edit.Key(wxEVT_CHAR, WXK_RIGHT));
        EXPECT_DOUBLE_EQ(edit.tool->GetEditCopy()->GetPosX(), 12.0);
        EXPECT_DOUBLE_EQ(scene.first->GetPosX(), 10.0);
        edit.Key(wxEVT_KEY_UP, WXK_RIGHT);
        EXPECT_EQ(edit.StepSize(), 1u);
        EXPECT_DOUBLE_EQ(scene.first->GetPosX(), 12.0);
        // Released again without a further move: still one command.
        edit.Key(wxEVT_KEY_UP, WXK_RIGHT);
        EXPECT_EQ(edit.StepSize(), 1u);
    }
}

TEST(a2dObjectEditToolTest, UndoOfATextChangeUpdatesTheCopyInPlaceAndOtherUndoRebuildsAtIdle)
{
    EditScene scene;
    EditTool edit(scene, scene.text.Get());
    a2dCanvasObjectPtr copy = edit.tool->GetEditCopy();
    a2dText* copyText = dynamic_cast<a2dText*>(copy.Get());
    ASSERT_TRUE(copyText);
    a2dCanvasCommandProcessor* processor = scene.Processor();

    processor->Submit(new a2dCommand_ChangeText(scene.text.Get(), "newer", 2, scene.text->GetFont(), 0.0,
                                                scene.text->GetTextFlags()),
                      true);
    EXPECT_EQ(scene.text->GetText(), "newer");
    processor->Undo();
    EXPECT_EQ(scene.text->GetText(), "old");
    EXPECT_EQ(edit.tool->GetEditCopy(), copy.Get());
    EXPECT_EQ(copyText->GetText(), "old");
    scene.Idle(edit.tool.Get());
    EXPECT_EQ(edit.tool->GetEditCopy(), copy.Get());

    // Any other command: the copy is made anew at the next idle event.
    a2dAffineMatrix moved;
    moved.Translate(5.0, 0.0);
    processor->Submit(new a2dCommand_SetCanvasProperty(scene.second.Get(), a2dCanvasObject::PROPID_TransformMatrix,
                                                       moved),
                      true);
    processor->Undo();
    EXPECT_EQ(edit.tool->GetEditCopy(), copy.Get());
    scene.Idle(edit.tool.Get());
    ASSERT_TRUE(edit.tool->GetEditCopy());
    EXPECT_NE(edit.tool->GetEditCopy(), copy.Get());
}

TEST(a2dObjectEditToolTest, ATextChangeUndoneWhileNoTextIsEditedRebuildsTheCopy)
{
    EditScene scene;
    EditTool edit(scene, scene.first.Get());
    a2dCanvasObjectPtr copy = edit.tool->GetEditCopy();
    ASSERT_TRUE(copy);
    a2dCanvasCommandProcessor* processor = scene.Processor();
    processor->Submit(new a2dCommand_ChangeText(scene.text.Get(), "newer", 2, scene.text->GetFont(), 0.0,
                                                scene.text->GetTextFlags()),
                      true);
    processor->Undo();
    EXPECT_EQ(scene.text->GetText(), "old");
    scene.Idle(edit.tool.Get());
    ASSERT_TRUE(edit.tool->GetEditCopy());
    EXPECT_NE(edit.tool->GetEditCopy(), copy.Get());
    EXPECT_FALSE(dynamic_cast<a2dText*>(edit.tool->GetEditCopy()));
}

TEST(a2dObjectEditToolTest, AClickOnEmptySpaceStopsTheTool)
{
    EditScene scene;
    EditTool edit(scene, scene.first.Get());
    ASSERT_TRUE(edit.tool->GetBusy());
    scene.Mouse(wxEVT_LEFT_DOWN, 250.0, 250.0, true);
    EXPECT_FALSE(edit.tool->GetBusy());
    EXPECT_NE(scene.controller->GetFirstTool(), edit.tool.Get());
    EXPECT_FALSE(scene.first->GetEditing());
    EXPECT_TRUE(scene.first->GetVisible());
}

TEST(a2dObjectEditToolTest, APushedToolHaltsTheEditAndItsPopMakesTheCopyAgain)
{
    EditScene scene;
    EditTool edit(scene, scene.first.Get());
    ASSERT_TRUE(edit.tool->GetEditCopy());
    a2dSmrtPtr<a2dObjectEditTool> above = new a2dObjectEditTool(scene.controller.Get());
    ASSERT_TRUE(scene.controller->PushTool(above.Get()));
    EXPECT_TRUE(edit.tool->GetHalted());
    EXPECT_FALSE(edit.tool->GetEditCopy());
    EXPECT_TRUE(edit.tool->GetBusy());

    a2dSmrtPtr<a2dBaseTool> popped;
    ASSERT_TRUE(scene.controller->PopTool(popped, false));
    EXPECT_EQ(popped.Get(), above.Get());
    EXPECT_FALSE(edit.tool->GetHalted());
    ASSERT_TRUE(edit.tool->GetEditCopy());
    EXPECT_TRUE(scene.first->GetEditing());
}

TEST(a2dObjectEditToolTest, AnObjectInsideAnEnteredGroupHighlightsTheGroupWhileEdited)
{
    EditScene scene;
    a2dIterC ic(scene.part.Get());
    a2dIterCUScope level(ic, scene.group.Get());
    a2dSmrtPtr<a2dObjectEditTool> tool = new a2dObjectEditTool(scene.controller.Get(), ic, 1, true);
    ASSERT_TRUE(scene.controller->PushTool(tool.Get()));
    EXPECT_EQ(tool->GetParentObject(), scene.group.Get());
    tool->StartToEdit(scene.inner.Get());
    ASSERT_TRUE(tool->GetBusy());
    EXPECT_TRUE(scene.group->GetHighLight());
    tool->FinishBusyMode(true);
    EXPECT_FALSE(scene.group->GetHighLight());
}

TEST(a2dObjectEditToolTest, ADrawingThatMayNotBeEditedOnlyWarns)
{
    EditScene scene;
    scene.drawing->SetMayEdit(false);
    a2dTest::ClearLogs();
    EditTool edit(scene, scene.first.Get());
    EXPECT_FALSE(edit.tool->GetBusy());
    EXPECT_FALSE(edit.tool->GetEditCopy());
    EXPECT_FALSE(scene.first->GetEditing());
    EXPECT_TRUE(a2dTest::LogContains("You may not edit this drawing", wxLOG_Warning));
    EXPECT_TRUE(scene.runner.m_messages.empty());

    // An object that gives no edit copy is reported.
    scene.drawing->SetMayEdit(true);
    scene.second->SetEditable(false);
    edit.tool->StartToEdit(scene.second.Get());
    EXPECT_FALSE(edit.tool->GetBusy());
    EXPECT_EQ(scene.runner.m_messages, (std::vector<wxString>{ "Editing Component: wanted object can not be edited" }));
}

// The edit copy is the corridor's end and gets every press; a press on the copy itself
// keeps the edit (it is where the copy is dragged from), only one beside it ends it.
TEST(a2dObjectEditToolTest, APressOnTheEditCopyKeepsTheEdit)
{
    EditScene scene;
    EditTool edit(scene, scene.first.Get());
    ASSERT_TRUE(edit.tool->GetBusy());
    scene.Mouse(wxEVT_LEFT_DOWN, 30.0, 20.0, true);
    EXPECT_TRUE(edit.tool->GetBusy());
    EXPECT_TRUE(scene.first->GetEditing());
    EXPECT_EQ(scene.controller->GetFirstTool(), edit.tool.Get());
    scene.Mouse(wxEVT_LEFT_UP, 30.0, 20.0);
    scene.Mouse(wxEVT_LEFT_DOWN, 250.0, 250.0, true);
    EXPECT_FALSE(edit.tool->GetBusy());
    EXPECT_FALSE(scene.first->GetEditing());
}

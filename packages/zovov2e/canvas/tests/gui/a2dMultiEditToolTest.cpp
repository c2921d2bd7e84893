// The multi edit tool (several objects through one group, membership steps that do
// not outlive the edit) and the recursive edit tool (one child after another, one
// undo group "Edit" per object, following an entered group).
#include "a2dEditToolTestSupport.h"

#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dMultiSelectGroup.h"
#include "canvas/a2dObjectEditTool.h"

namespace
{
size_t CountById(const a2dCommandGroup* group, const a2dCommandId& id)
{
    size_t count = 0;
    for (const auto& command : group->GetSubCommands())
    {
        if (command->GetCommandId() == &id)
            ++count;
        if (a2dCommandGroup* inner = command->IsCommandGroup())
            count += CountById(inner, id);
    }
    return count;
}

size_t CountMatrixCommands(const a2dCommandGroup* group)
{
    size_t count = 0;
    for (const auto& command : group->GetSubCommands())
    {
        if (dynamic_cast<a2dCommand_SetCanvasProperty*>(command.Get()))
            ++count;
        if (a2dCommandGroup* inner = command->IsCommandGroup())
            count += CountMatrixCommands(inner);
    }
    return count;
}

a2dSmrtPtr<a2dMultiEditTool> PushMulti(EditScene& scene)
{
    a2dSmrtPtr<a2dMultiEditTool> tool = new a2dMultiEditTool(scene.controller.Get());
    EXPECT_TRUE(scene.controller->PushTool(tool.Get()));
    return tool;
}

void Press(EditScene& scene, double x, double y, bool shift = false)
{
    scene.Mouse(wxEVT_LEFT_DOWN, x, y, true, shift);
    scene.Mouse(wxEVT_LEFT_UP, x, y, false, shift);
}
} // namespace

TEST(a2dMultiEditToolTest, NothingSelectedStartsNothing)
{
    EditScene scene;
    a2dSmrtPtr<a2dMultiEditTool> tool = PushMulti(scene);
    const size_t children = scene.root->GetChildObjectsCount();
    EXPECT_FALSE(tool->StartEditSelected());
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_FALSE(tool->GetOriginal());
    EXPECT_EQ(scene.root->GetChildObjectsCount(), children);
}

TEST(a2dMultiEditToolTest, MembershipStepsAreGoneAfterTheEditButTransformsStayUndoable)
{
    EditScene scene;
    scene.first->SetSelected(true);
    scene.second->SetSelected(true);
    a2dSmrtPtr<a2dMultiEditTool> tool = PushMulti(scene);
    ASSERT_TRUE(tool->StartEditSelected());
    ASSERT_TRUE(tool->GetBusy());
    a2dCanvasObjectPtr group = tool->GetOriginal();
    ASSERT_TRUE(dynamic_cast<a2dMultiSelectGroup*>(group.Get()));
    EXPECT_TRUE(HasChild(scene.root.Get(), group.Get()));
    ASSERT_TRUE(tool->GetEditCopy());
    EXPECT_TRUE(HasChild(tool->GetEditCopy(), scene.first.Get()));
    a2dCommandGroup* step = tool->GetCommandGroup();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->GetGroupName(), "Edit object");

    // Shift+click adds the text as one undoable step; undo takes it out of both.
    const a2dBoundingBox textBox = scene.text->GetBbox();
    Press(scene, textBox.GetCentreX(), textBox.GetCentreY(), true);
    EXPECT_TRUE(HasChild(group.Get(), scene.text.Get()));
    EXPECT_TRUE(HasChild(tool->GetEditCopy(), scene.text.Get()));
    EXPECT_EQ(CountById(step, a2dCommand_AddObjectToGroup::Id()), 1u);
    scene.Processor()->Undo();
    EXPECT_FALSE(HasChild(group.Get(), scene.text.Get()));
    ASSERT_TRUE(tool->GetEditCopy());
    EXPECT_FALSE(HasChild(tool->GetEditCopy(), scene.text.Get()));
    EXPECT_TRUE(HasChild(scene.root.Get(), scene.text.Get()));

    // Shift+click on a member takes it out.
    Press(scene, 110.0, 20.0, true);
    EXPECT_FALSE(HasChild(group.Get(), scene.second.Get()));
    EXPECT_EQ(CountById(step, a2dCommand_ReleaseObjectFromGroup::Id()), 1u);
    EXPECT_TRUE(HasChild(scene.root.Get(), scene.second.Get()));

    // Dragging the far corner of the one member left scales it.
    a2dCanvasObject* handle3 = tool->GetEditCopy()->Find("handle3");
    ASSERT_TRUE(handle3);
    double hx, hy;
    tool->GetEditCopy()->GetTransformMatrix().TransformPoint(handle3->GetPosX(), handle3->GetPosY(), hx, hy);
    scene.Mouse(wxEVT_LEFT_DOWN, hx, hy, true);
    scene.Mouse(wxEVT_MOTION, hx + 40.0, hy + 20.0, true);
    scene.Mouse(wxEVT_LEFT_UP, hx + 40.0, hy + 20.0, false);
    EXPECT_NEAR(scene.first->GetTransformMatrix().GetScaleX(), 1.5, 1e-9);
    EXPECT_EQ(CountMatrixCommands(step), 1u);

    // Ending the edit drops the membership steps and the group, not the transforms.
    scene.Mouse(wxEVT_LEFT_DCLICK, 250.0, 250.0, true);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_FALSE(HasChild(scene.root.Get(), group.Get()));
    EXPECT_TRUE(HasChild(scene.root.Get(), scene.first.Get()));
    const std::vector<wxString> groups = scene.TopGroups();
    ASSERT_FALSE(groups.empty());
    EXPECT_EQ(groups.back(), "Edit object");
    const a2dCommandGroup* done = scene.Processor()->GetRootGroup()->GetSubCommands().back()->IsCommandGroup();
    EXPECT_EQ(CountById(done, a2dCommand_AddObjectToGroup::Id()), 0u);
    EXPECT_EQ(CountById(done, a2dCommand_ReleaseObjectFromGroup::Id()), 0u);
    EXPECT_EQ(CountMatrixCommands(done), 1u);
    scene.Processor()->Undo();
    EXPECT_NEAR(scene.first->GetTransformMatrix().GetScaleX(), 1.0, 1e-9);
}

TEST(a2dMultiEditToolTest, ARightPressNeverReachesTheGroup)
{
    EditScene scene;
    a2dSmrtPtr<a2dMultiEditTool> tool = PushMulti(scene);
    ASSERT_TRUE(tool->StartEditObject(scene.first.Get()));
    a2dCanvasObject* copy = tool->GetEditCopy();
    ASSERT_TRUE(copy);
    int reached = 0;
    copy->Bind(a2dEVT_OBJECT_MOUSE, [&reached](a2dCanvasObjectMouseEvent& event) {
        ++reached;
        event.Skip();
    });
    scene.Mouse(wxEVT_RIGHT_DOWN, 30.0, 20.0);
    EXPECT_EQ(reached, 0);
    EXPECT_TRUE(tool->GetBusy());
    // The controller pans from a right press to its release.
    scene.Mouse(wxEVT_RIGHT_UP, 30.0, 20.0);
    // A motion with a button held does reach it.
    scene.Mouse(wxEVT_MOTION, 30.0, 20.0, true);
    EXPECT_GT(reached, 0);
}

namespace
{
a2dSmrtPtr<a2dRecursiveEditTool> PushRecursive(EditScene& scene)
{
    a2dSmrtPtr<a2dRecursiveEditTool> tool = new a2dRecursiveEditTool(scene.controller.Get());
    EXPECT_TRUE(scene.controller->PushTool(tool.Get()));
    return tool;
}

// Moves the edit copy one step right and commits it, so that the object's group has
// a command.
void Nudge(a2dObjectEditTool* tool)
{
    wxKeyEvent press = EditScene::Key(wxEVT_CHAR, WXK_RIGHT);
    tool->ProcessEvent(press);
    wxKeyEvent release = EditScene::Key(wxEVT_KEY_UP, WXK_RIGHT);
    tool->ProcessEvent(release);
}
} // namespace

TEST(a2dRecursiveEditToolTest, OneObjectAfterAnotherEachInItsOwnGroupEdit)
{
    EditScene scene;
    scene.first->SetDraggable(true);
    scene.second->SetDraggable(true);
    a2dSmrtPtr<a2dRecursiveEditTool> tool = PushRecursive(scene);
    EXPECT_FALSE(tool->GetOneShot());

    Press(scene, 30.0, 20.0);
    ASSERT_TRUE(tool->GetBusy());
    EXPECT_EQ(tool->GetOriginal(), scene.first.Get());
    Nudge(tool.Get());

    // A click on the next object ends this edit and starts that one.
    Press(scene, 110.0, 20.0);
    if (!tool->GetBusy())
        Press(scene, 110.0, 20.0);
    ASSERT_TRUE(tool->GetBusy());
    EXPECT_EQ(tool->GetOriginal(), scene.second.Get());
    EXPECT_FALSE(scene.first->GetEditing());
    Nudge(tool.Get());
    tool->FinishBusyMode(true);
    EXPECT_EQ(scene.controller->GetFirstTool(), tool.Get());

    EXPECT_EQ(scene.TopGroups(), (std::vector<wxString>{ "Edit", "Edit" }));
    EXPECT_DOUBLE_EQ(scene.first->GetPosX(), 11.0);
    EXPECT_DOUBLE_EQ(scene.second->GetPosX(), 101.0);
}

TEST(a2dRecursiveEditToolTest, AnObjectThatMayNotBeEditedIsPassedOver)
{
    EditScene scene;
    scene.second->SetEditable(false);
    a2dSmrtPtr<a2dRecursiveEditTool> tool = PushRecursive(scene);
    Press(scene, 110.0, 20.0);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_FALSE(scene.second->GetEditing());
    EXPECT_EQ(scene.runner.m_messages.size(), 0u);
}

TEST(a2dRecursiveEditToolTest, EnteringAGroupAbortsTheEditAndEditsTheGroupsChildren)
{
    EditScene scene;
    a2dSmrtPtr<a2dRecursiveEditTool> tool = PushRecursive(scene);
    Press(scene, 30.0, 20.0);
    ASSERT_TRUE(tool->GetBusy());

    scene.part->SetShowObject(scene.group.Get());
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_FALSE(scene.first->GetEditing());
    EXPECT_EQ(tool->GetParentObject(), scene.group.Get());
    EXPECT_EQ(scene.controller->GetFirstTool(), tool.Get());
}

TEST(a2dMultiEditToolTest, DraggingTheCopyMovesEveryMemberInOneStep)
{
    EditScene scene;
    scene.first->SetSelected(true);
    scene.second->SetSelected(true);
    a2dSmrtPtr<a2dMultiEditTool> tool = PushMulti(scene);
    ASSERT_TRUE(tool->StartEditSelected());
    ASSERT_TRUE(tool->GetEditCopy());
    tool->GetEditCopy()->SetDraggable(true);
    a2dCommandGroup* step = tool->GetCommandGroup();
    ASSERT_TRUE(step);

    scene.Mouse(wxEVT_LEFT_DOWN, 30.0, 20.0, true);
    scene.Mouse(wxEVT_MOTION, 35.0, 25.0, true);
    scene.Mouse(wxEVT_MOTION, 40.0, 30.0, true);
    scene.Mouse(wxEVT_LEFT_UP, 40.0, 30.0, false);
    EXPECT_EQ(CountMatrixCommands(step), 2u);
    EXPECT_DOUBLE_EQ(scene.first->GetPosX(), 20.0);
    EXPECT_DOUBLE_EQ(scene.first->GetPosY(), 20.0);
    EXPECT_DOUBLE_EQ(scene.second->GetPosX(), 110.0);
    EXPECT_TRUE(tool->GetEditCopy()->GetTransformMatrix().IsIdentity());
}

TEST(a2dMultiEditToolTest, GroupCommandsDoNothingOnceTheirToolIsGone)
{
    EditScene scene;
    a2dSmrtPtr<a2dMultiEditTool> tool = new a2dMultiEditTool(scene.controller.Get());
    a2dSmrtPtr<a2dCommand> add = new a2dCommand_AddObjectToGroup(tool.Get(), scene.first.Get());
    a2dSmrtPtr<a2dCommand> release = new a2dCommand_ReleaseObjectFromGroup(tool.Get(), scene.second.Get());
    tool = nullptr; // the commands held it without counting: it is gone now

    const size_t children = scene.root->GetChildObjectsCount();
    for (a2dCommand* command : { add.Get(), release.Get() })
    {
        EXPECT_FALSE(command->Do());
        EXPECT_FALSE(command->Undo());
    }
    EXPECT_EQ(scene.root->GetChildObjectsCount(), children);
}

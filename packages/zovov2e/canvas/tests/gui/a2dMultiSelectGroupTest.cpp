// The multi-select group: its edit copy shares the members, the handles scale,
// rotate and skew all members together, a release commits one matrix command per
// member, and the membership commands follow the multi edit tool.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dMultiSelectGroup.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dStToolContr.h"
#include "general/a2dCommand.h"

#include <cmath>
#include <vector>

namespace
{
bool HasMember(a2dCanvasObject* parent, a2dCanvasObject* object)
{
    if (parent->GetChildObjectList() == wxNullCanvasObjectList)
        return false;
    for (const a2dCanvasObjectPtr& child : *parent->GetChildObjectList())
        if (child.Get() == object && !child->GetRelease())
            return true;
    return false;
}

// Two rectangles side by side, (0, 0)-(40, 20) and (60, 0)-(80, 20), gathered in a
// group whose edit copy is made by a plain tool.
struct GroupScene
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("group", new a2dHabitat);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dSmrtPtr<a2dStToolContr> controller;
    a2dSmrtPtr<a2dBaseTool> tool;
    a2dCanvasObjectPtr root;
    a2dSmrtPtr<a2dRect> left = new a2dRect(0.0, 0.0, 40.0, 20.0);
    a2dSmrtPtr<a2dRect> right = new a2dRect(60.0, 0.0, 20.0, 20.0);
    a2dSmrtPtr<a2dMultiSelectGroup> group = new a2dMultiSelectGroup();
    a2dCanvasObjectPtr copy;

    explicit GroupScene(bool zeroWidth = false)
    {
        root = drawing->GetRootObject();
        part->SetShowObject(root.Get());
        controller = new a2dStToolContr(part.Get());
        tool = new a2dBaseTool(controller.Get());
        tool->SetParentObject(root.Get());
        if (zeroWidth)
        {
            // Both members on the line x = 10: the group has no width.
            left = new a2dRect(10.0, 0.0, 0.0, 20.0);
            right = new a2dRect(10.0, 30.0, 0.0, 10.0);
        }
        for (a2dRect* rect : { left.Get(), right.Get() })
        {
            rect->SetEditable(true);
            root->Append(rect);
            group->Append(rect);
        }
        group->SetEditable(true);
        group->SetVisible(false);
        root->Append(group.Get());
        group->Update(a2dCanvasObject::updatemask_force);
        copy = group->StartEdit(tool.Get(), 1, 1);
    }
    ~GroupScene()
    {
        if (copy && copy->GetEditingRender())
            copy->EndEdit();
        part->SetCanvasToolContr(nullptr);
        part->ClearCorridor();
        part->SetShowObject(nullptr);
    }
    a2dCanvasCommandProcessor* Processor() const { return drawing->GetCanvasCommandProcessor(); }

    void HandleEvent(const wxString& name, wxEventType type, bool leftHeld, double x, double y)
    {
        a2dIterC ic(part.Get(), 0);
        a2dIterCUScope level(ic, copy.Get());
        wxMouseEvent mouse(type);
        mouse.SetLeftDown(leftHeld);
        a2dCanvasObjectPtr handle = copy->Find(name);
        ASSERT_TRUE(handle) << name.utf8_string();
        a2dHandleMouseEvent event(&ic, handle.Get(), x, y, mouse);
        copy->ProcessEvent(event);
    }
    void Drag(const wxString& name, double x, double y) { HandleEvent(name, wxEVT_MOTION, true, x, y); }
    void Release(const wxString& name, double x, double y) { HandleEvent(name, wxEVT_LEFT_UP, false, x, y); }

    // Where the copy's matrix puts a point of the group.
    wxPoint2DDouble Mapped(double x, double y) const
    {
        wxPoint2DDouble p;
        copy->GetTransformMatrix().TransformPoint(x, y, p.m_x, p.m_y);
        return p;
    }
};

const a2dCommandGroup* LastGroup(a2dCanvasCommandProcessor* processor, const wxString& name)
{
    const a2dCommandGroup* found = nullptr;
    for (const auto& command : processor->GetRootGroup()->GetSubCommands())
        if (a2dCommandGroup* group = command->IsCommandGroup())
            if (group->GetGroupName() == name)
                found = group;
    return found;
}
} // namespace

TEST(a2dMultiSelectGroupTest, TheEditCopySharesTheMembersAndCarriesEveryHandle)
{
    GroupScene scene;
    ASSERT_TRUE(scene.copy);
    EXPECT_TRUE(dynamic_cast<a2dMultiSelectGroup*>(scene.copy.Get()));
    EXPECT_TRUE(HasMember(scene.copy.Get(), scene.left.Get()));
    EXPECT_TRUE(HasMember(scene.copy.Get(), scene.right.Get()));
    EXPECT_TRUE(scene.group->GetEditing());
    EXPECT_TRUE(scene.copy->GetEditingRender());
    EXPECT_EQ(scene.copy->GetOriginal(), scene.group.Get());
    for (const char* name : { "handle1", "handle3", "handle12", "handle23", "rotate", "skewx", "skewy" })
        EXPECT_TRUE(scene.copy->Find(name)) << name;
    // The handles sit on the members' common box.
    a2dCanvasObject* handle3 = scene.copy->Find("handle3");
    ASSERT_TRUE(handle3);
    EXPECT_DOUBLE_EQ(handle3->GetPosX(), 80.0);
    EXPECT_DOUBLE_EQ(handle3->GetPosY(), 20.0);

    // A group that may not be edited gives no copy.
    a2dSmrtPtr<a2dMultiSelectGroup> locked = new a2dMultiSelectGroup();
    locked->SetEditable(false);
    EXPECT_FALSE(locked->StartEdit(scene.tool.Get(), 1, 1));
}

// The group's corners share the sizing of a canvas object's own handles, but not its
// aspect keeping: x and y scale apart even with preserveAspectRatio set.
TEST(a2dMultiSelectGroupTest, ACornerScalesXAndYApartWhateverTheAspectProperty)
{
    GroupScene scene;
    ASSERT_TRUE(scene.copy);
    a2dCanvasObject::PROPID_preserveAspectRatio->SetPropertyToObject(scene.copy.Get(), true);
    a2dCanvasObject::PROPID_preserveAspectRatio->SetPropertyToObject(scene.group.Get(), true);
    scene.Drag("handle3", 100.0, 40.0);
    const wxPoint2DDouble corner = scene.Mapped(80.0, 20.0);
    EXPECT_NEAR(corner.m_x, 90.0, 1e-9);
    EXPECT_NEAR(corner.m_y, 30.0, 1e-9);
}

TEST(a2dMultiSelectGroupTest, RightPressAsksTheCopyForItsPopup)
{
    GroupScene scene;
    ASSERT_TRUE(scene.copy);
    int asked = 0;
    bool answer = false;
    a2dCanvasObject* asker = nullptr;
    scene.copy->Bind(a2dEVT_OBJECT_POPUP, [&](a2dCanvasObjectMouseEvent& event) {
        ++asked;
        asker = event.GetCanvasObject();
        if (!answer)
            event.Skip();
    });
    a2dIterC ic(scene.part.Get(), 0);
    wxMouseEvent mouse(wxEVT_RIGHT_DOWN);
    // Not taken: the press goes on to others (the canvas object's own table asks too).
    a2dCanvasObjectMouseEvent press(&ic, scene.copy.Get(), a2dEVT_OBJECT_MOUSE, 10.0, 10.0, mouse);
    EXPECT_FALSE(scene.copy->ProcessEvent(press));
    EXPECT_GE(asked, 1);
    EXPECT_EQ(asker, scene.copy.Get());
    // Taken: the group asks once and the press ends there.
    answer = true;
    asked = 0;
    asker = nullptr;
    a2dCanvasObjectMouseEvent again(&ic, scene.copy.Get(), a2dEVT_OBJECT_MOUSE, 10.0, 10.0, mouse);
    EXPECT_TRUE(scene.copy->ProcessEvent(again));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(asker, scene.copy.Get());
}

TEST(a2dMultiSelectGroupTest, ReleasingACornerGivesOneCommandPerMemberInOneStep)
{
    GroupScene scene;
    ASSERT_TRUE(scene.copy);
    a2dCanvasCommandProcessor* processor = scene.Processor();
    a2dCommandGroup* step = processor->CommandGroupBegin("Edit object");

    // The far corner moves half the way to the pointer: x by 10 of 80, y by 10 of 20.
    scene.Drag("handle3", 100.0, 40.0);
    const wxPoint2DDouble corner = scene.Mapped(80.0, 20.0);
    EXPECT_NEAR(corner.m_x, 90.0, 1e-9);
    EXPECT_NEAR(corner.m_y, 30.0, 1e-9);
    const wxPoint2DDouble origin = scene.Mapped(0.0, 0.0);
    EXPECT_NEAR(origin.m_x, 0.0, 1e-9);
    EXPECT_NEAR(origin.m_y, 0.0, 1e-9);

    scene.Release("handle3", 100.0, 40.0);
    processor->CommandGroupEnd(step);

    ASSERT_EQ(step->GetSubCommands().size(), 2u);
    for (const auto& command : step->GetSubCommands())
        EXPECT_TRUE(dynamic_cast<a2dCommand_SetCanvasProperty*>(command.Get()));
    EXPECT_TRUE(scene.copy->GetTransformMatrix().IsIdentity());
    EXPECT_NEAR(scene.right->GetPosX(), 67.5, 1e-9);
    EXPECT_NEAR(scene.left->GetTransformMatrix().GetScaleX(), 1.125, 1e-9);
    EXPECT_NEAR(scene.left->GetTransformMatrix().GetScaleY(), 1.5, 1e-9);
    // The handles follow the change themselves.
    EXPECT_NEAR(scene.copy->Find("handle3")->GetPosX(), 90.0, 1e-9);

    EXPECT_TRUE(LastGroup(processor, "Edit object"));
    processor->Undo();
    EXPECT_TRUE(scene.left->GetTransformMatrix().IsIdentity());
    EXPECT_NEAR(scene.right->GetPosX(), 60.0, 1e-9);
    EXPECT_NEAR(scene.right->GetTransformMatrix().GetScaleX(), 1.0, 1e-9);
}

TEST(a2dMultiSelectGroupTest, AReleaseWithoutChangeSubmitsNothing)
{
    GroupScene scene;
    ASSERT_TRUE(scene.copy);
    a2dCanvasCommandProcessor* processor = scene.Processor();
    a2dCommandGroup* step = processor->CommandGroupBegin("Edit object");
    scene.HandleEvent("handle3", wxEVT_LEFT_DOWN, true, 80.0, 20.0);
    scene.Release("handle3", 80.0, 20.0);
    processor->CommandGroupEnd(step);
    EXPECT_TRUE(step->GetSubCommands().empty());
}

TEST(a2dMultiSelectGroupTest, SideHandlesScaleOneAxisAndKeepTheOppositeSide)
{
    {
        // "handle12" on the left side: only x changes, the right edge stays.
        GroupScene scene;
        ASSERT_TRUE(scene.copy);
        scene.Drag("handle12", -20.0, 50.0);
        EXPECT_NEAR(scene.Mapped(80.0, 20.0).m_x, 80.0, 1e-9);
        EXPECT_NEAR(scene.Mapped(80.0, 20.0).m_y, 20.0, 1e-9);
        EXPECT_NEAR(scene.Mapped(0.0, 0.0).m_x, -10.0, 1e-9);
        EXPECT_NEAR(scene.copy->GetTransformMatrix().GetScaleY(), 1.0, 1e-9);
    }
    {
        // "handle23" on the top side (y = 20): only y changes, y = 0 stays.
        GroupScene scene;
        ASSERT_TRUE(scene.copy);
        scene.Drag("handle23", 500.0, 30.0);
        EXPECT_NEAR(scene.Mapped(0.0, 0.0).m_y, 0.0, 1e-9);
        EXPECT_NEAR(scene.Mapped(80.0, 0.0).m_x, 80.0, 1e-9);
        EXPECT_NEAR(scene.Mapped(0.0, 20.0).m_y, 25.0, 1e-9);
        EXPECT_NEAR(scene.copy->GetTransformMatrix().GetScaleX(), 1.0, 1e-9);
    }
}

TEST(a2dMultiSelectGroupTest, RotationFollowsThePointerAboutTheCentreAndIsZeroOnIt)
{
    GroupScene scene;
    ASSERT_TRUE(scene.copy);
    // The centre of the box is (40, 10): straight above it is 90 degrees.
    scene.Drag("rotate", 40.0, 60.0);
    EXPECT_NEAR(scene.copy->GetTransformMatrix().GetRotation(), 90.0, 1e-9);
    EXPECT_NEAR(scene.Mapped(40.0, 10.0).m_x, 40.0, 1e-9);
    EXPECT_NEAR(scene.Mapped(40.0, 10.0).m_y, 10.0, 1e-9);

    // Exactly on the mapped centre the target angle is 0.
    scene.Drag("rotate", 40.0, 10.0);
    EXPECT_NEAR(scene.copy->GetTransformMatrix().GetRotation(), 0.0, 1e-9);
    EXPECT_NEAR(scene.Mapped(40.0, 10.0).m_x, 40.0, 1e-9);
}

TEST(a2dMultiSelectGroupTest, AGroupWithoutWidthKeepsItsWidthInsteadOfBecomingSingular)
{
    GroupScene scene(true);
    ASSERT_TRUE(scene.copy);
    a2dCanvasCommandProcessor* processor = scene.Processor();
    a2dCommandGroup* step = processor->CommandGroupBegin("Edit object");
    scene.Drag("handle3", 50.0, 60.0);
    const a2dAffineMatrix matrix = scene.copy->GetTransformMatrix();
    EXPECT_NEAR(matrix.GetScaleX(), 1.0, 1e-9);
    EXPECT_NEAR(matrix.GetScaleY(), 1.25, 1e-9); // 40 high, the pointer 20 above
    scene.Release("handle3", 50.0, 60.0);
    processor->CommandGroupEnd(step);
    ASSERT_EQ(step->GetSubCommands().size(), 2u);
    for (a2dRect* member : { scene.left.Get(), scene.right.Get() })
    {
        a2dAffineMatrix inverse = member->GetTransformMatrix();
        EXPECT_TRUE(inverse.Invert());
        EXPECT_NEAR(member->GetTransformMatrix().GetScaleX(), 1.0, 1e-9);
    }
}

TEST(a2dMultiSelectGroupTest, SkewHandlesKeepTheCentreInPlace)
{
    for (const char* name : { "skewx", "skewy" })
    {
        GroupScene scene;
        ASSERT_TRUE(scene.copy);
        scene.Drag(name, 70.0, 35.0);
        EXPECT_FALSE(scene.copy->GetTransformMatrix().IsIdentity()) << name;
        EXPECT_NEAR(scene.Mapped(40.0, 10.0).m_x, 40.0, 1e-9) << name;
        EXPECT_NEAR(scene.Mapped(40.0, 10.0).m_y, 10.0, 1e-9) << name;
    }
}

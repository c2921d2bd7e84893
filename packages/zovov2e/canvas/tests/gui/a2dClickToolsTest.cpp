// The delete, property and follow-link tools, driven by clicks through the window.
#include "a2dToolTestFixture.h"

#include "canvas/a2dDeleteTool.h"
#include "canvas/a2dFollowLink.h"
#include "canvas/a2dPropertyTool.h"
#include "general/a2dPropertyEditEvent.h"
#include "general/a2dValueProperties.h"

#include <gtest/gtest.h>

namespace
{
// Answers the property edit of object by switching its Draggable flag off.
struct DraggableOffEditor
{
    a2dCanvasObject* object;
    int asked = 0;
    explicit DraggableOffEditor(a2dCanvasObject* edited) : object(edited)
    {
        object->Bind(a2dEVT_PROPERTY_EDIT, &DraggableOffEditor::OnEdit, this);
    }
    ~DraggableOffEditor() { object->Unbind(a2dEVT_PROPERTY_EDIT, &DraggableOffEditor::OnEdit, this); }
    void OnEdit(a2dPropertyEditEvent& event)
    {
        ++asked;
        a2dPropertyList* list = event.GetPropertyList();
        if (!list)
            return;
        list->clear();
        list->push_back(new a2dBoolProperty(a2dCanvasObject::PROPID_Draggable, false));
        event.SetEdited(true);
    }
};
} // namespace

TEST(a2dDeleteToolTest, AClickDeletesUndoablyAndUndoBringsItBackVisible)
{
    ToolFixture f;
    a2dSmrtPtr<a2dDeleteTool> tool = new a2dDeleteTool(f.controller.Get());
    f.Push(tool.Get());
    // Empty space: the press is passed on.
    EXPECT_FALSE(f.Press(300, 250));
    f.Release(300, 250);
    EXPECT_TRUE(f.Press(50, 220));
    f.Release(50, 220);
    EXPECT_FALSE(f.Has(f.rect1.Get()));
    EXPECT_EQ(f.Groups().back(), wxString("Delete object"));
    EXPECT_EQ(f.Top(), tool.Get());
    f.Processor()->Undo();
    EXPECT_TRUE(f.Has(f.rect1.Get()));
    EXPECT_TRUE(f.rect1->GetVisible());
}

// Objects that fail the mask stay; a one-shot tool still ends after the click.
TEST(a2dDeleteToolTest, TheMaskLeavesOtherObjectsAlone)
{
    ToolFixture f;
    f.rect1->SetSelectable(false);
    a2dSmrtPtr<a2dDeleteTool> tool = new a2dDeleteTool(f.controller.Get(), a2dCanvasObjectFlags::SELECTABLE);
    tool->SetOneShot();
    f.Push(tool.Get());
    f.Click(50, 220);
    EXPECT_TRUE(f.Has(f.rect1.Get()));
    EXPECT_TRUE(tool->GetStopTool());
    f.Idle();
    EXPECT_NE(f.Top(), tool.Get());

    // On a drawing that may not be edited nothing goes.
    a2dSmrtPtr<a2dDeleteTool> plain = new a2dDeleteTool(f.controller.Get());
    f.Push(plain.Get());
    f.drawing->SetMayEdit(false);
    f.Click(150, 220);
    EXPECT_TRUE(f.Has(f.rect2.Get()));
    f.drawing->SetMayEdit(true);
}

// The object edits its properties; the changes are one undo step named after the tool.
TEST(a2dPropertyToolTest, AClickEditsThePropertiesInOneStep)
{
    ToolFixture f;
    DraggableOffEditor editor(f.rect1.Get());
    a2dSmrtPtr<a2dPropertyTool> tool = new a2dPropertyTool(f.controller.Get());
    f.Push(tool.Get());
    const size_t groups = f.Groups().size();
    EXPECT_FALSE(f.Press(300, 250));
    f.Release(300, 250);
    EXPECT_EQ(editor.asked, 0);
    f.Click(50, 220);
    EXPECT_EQ(editor.asked, 1);
    EXPECT_FALSE(f.rect1->GetDraggable());
    ASSERT_EQ(f.Groups().size(), groups + 1);
    EXPECT_EQ(f.Groups().back(), wxString("a2dPropertyTool"));
    EXPECT_FALSE(tool->GetBusy());
    f.Processor()->Undo();
    EXPECT_TRUE(f.rect1->GetDraggable());
}

// The controller's popup entry pushes a one-shot property tool that edits the
// object under the pointer.
TEST(a2dPropertyToolTest, TheEditPropertiesPopupEntryEditsTheObjectUnderThePointer)
{
    ToolFixture f;
    DraggableOffEditor editor(f.rect2.Get());
    f.runner.popupChoice = a2dStToolContr::Id_EditProperties;
    f.Move(150, 220);
    f.RightPress(150, 220);
    f.RightRelease(150, 220);
    ASSERT_EQ(f.runner.popups.size(), 1u);
    EXPECT_EQ(editor.asked, 1);
    EXPECT_FALSE(f.rect2->GetDraggable());
    EXPECT_TRUE(f.rect1->GetDraggable());
    f.Idle();
    EXPECT_EQ(f.StackSize(), 0u);
}

// The base follow-link tool only picks the object; a click on empty space is passed on.
TEST(a2dFollowLinkTest, AClickPicksTheObjectAndAOneShotToolEnds)
{
    ToolFixture f;
    a2dSmrtPtr<a2dFollowLink> tool = new a2dFollowLink(f.controller.Get());
    tool->SetOneShot();
    f.Push(tool.Get());
    EXPECT_FALSE(f.Press(300, 250));
    f.Release(300, 250);
    EXPECT_FALSE(tool->GetStopTool());
    EXPECT_TRUE(tool->FollowAtWorld(50, 220));
    EXPECT_TRUE(tool->GetStopTool());
    EXPECT_TRUE(f.Groups().empty());
    f.Idle();
    EXPECT_EQ(f.StackSize(), 0u);
}

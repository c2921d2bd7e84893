// The single-click master tool: hovering decides as the hover-deciding master does,
// a click edits, a drag moves.
#include "a2dMasterToolTestSupport.h"

#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDragMultiTool.h"
#include "canvas/a2dDragTool.h"
#include "canvas/a2dMasterSingleClick.h"

#include <gtest/gtest.h>

namespace
{
using Mode = a2dMasterDrawBase::MasterMode;

class EditSpy : public a2dMasterSingleClick
{
public:
    using a2dMasterSingleClick::a2dMasterSingleClick;
    bool PushEditTool(a2dCanvasObject* object) override
    {
        edited.push_back(object);
        return true;
    }
    void EditStyle(a2dCanvasObject* object, bool forceEdit, bool) override
    {
        styled.push_back(object);
        forced.push_back(forceEdit);
    }
    std::vector<a2dCanvasObject*> edited;
    std::vector<a2dCanvasObject*> styled;
    std::vector<bool> forced;
};

struct SingleFixture : MasterFixture<EditSpy>
{
    bool anyObject = Habitat()->GetConnectionGenerator()->GetGeneratePinsOnAnyObject();
    SingleFixture() { Habitat()->GetConnectionGenerator()->SetGeneratePinsOnAnyObject(false); }
    ~SingleFixture() { Habitat()->GetConnectionGenerator()->SetGeneratePinsOnAnyObject(anyObject); }
};
} // namespace

TEST(a2dMasterSingleClickTest, AClickOnAnUnselectedObjectEditsItWithoutSelecting)
{
    SingleFixture f;
    f.Move(50, 220);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_edit);
    EXPECT_EQ(f.master->GetModeObject(), f.rect1.Get());
    f.Click(50, 220);
    ASSERT_EQ(f.master->edited.size(), 1u);
    EXPECT_EQ(f.master->edited[0], f.rect1.Get());
    EXPECT_FALSE(f.rect1->GetSelected());
}

TEST(a2dMasterSingleClickTest, ADragMovesTheObjectWithTheDragTool)
{
    SingleFixture f;
    f.Move(50, 220);
    f.Press(50, 220);
    f.Drag(53, 223);
    EXPECT_EQ(f.Top(), f.master.Get());
    f.Drag(70, 220);
    EXPECT_NE(f.TopAs<a2dDragTool>(), nullptr);
    EXPECT_TRUE(f.master->edited.empty());
}

TEST(a2dMasterSingleClickTest, TheSelectionIsDragged)
{
    SingleFixture f;
    f.rect1->SetSelected(true);
    f.Move(50, 220);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_dragmulti);
    EXPECT_EQ(f.master->GetModeObject(), f.rect1.Get());
    f.Press(50, 220);
    f.Drag(80, 220);
    EXPECT_NE(f.TopAs<a2dDragMultiTool>(), nullptr);
}

// A double click edits; with Shift it opens the style dialog (here the modal one),
// except on an object with a fixed style, which is always edited.
TEST(a2dMasterSingleClickTest, DoubleClickEditsAndWithShiftOpensTheStyleDialog)
{
    SingleFixture f;
    f.master->SetModalStyleDialog(true);
    // The click of the double click edits already; the double click edits again.
    f.Move(150, 220);
    f.DoubleClick(150, 220);
    ASSERT_EQ(f.master->edited.size(), 2u);
    EXPECT_EQ(f.master->edited[1], f.rect2.Get());
    EXPECT_EQ(f.runner.dialogs, 0);

    f.Release(150, 220);
    f.Move(150, 220, wxMOD_SHIFT);
    f.DoubleClick(150, 220, wxMOD_SHIFT);
    EXPECT_EQ(f.master->edited.size(), 2u);
    EXPECT_EQ(f.runner.dialogs, 1);

    f.Release(150, 220, wxMOD_SHIFT);
    f.rect2->SetFixedStyle(true);
    f.Move(150, 220, wxMOD_SHIFT);
    f.DoubleClick(150, 220, wxMOD_SHIFT);
    EXPECT_EQ(f.master->edited.size(), 3u);
    EXPECT_EQ(f.runner.dialogs, 1);
}

TEST(a2dMasterSingleClickTest, AbortOnTheIdleMasterOnlyDeselects)
{
    SingleFixture f;
    f.rect2->SetSelected(true);
    const size_t cursors = f.part->GetCursorStackSize();
    A2D_EXPECT_NO_ASSERT(f.master->AbortBusyMode());
    EXPECT_FALSE(f.rect2->GetSelected());
    EXPECT_EQ(f.part->GetCursorStackSize(), cursors);
}

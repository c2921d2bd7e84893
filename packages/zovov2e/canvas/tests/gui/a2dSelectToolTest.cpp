// The select tool through window events: the click table, the rectangle table with
// the leftmost object as primary selection, the 3-pixel rule, one undoable step
// "Select object(s)" with undo on, and Shift kept from orthogonal snapping.
#include "a2dDragToolTestSupport.h"

#include "canvas/a2dSelectTool.h"

namespace
{
a2dSelectTool* PushSelect(ToolFixture& f, bool shiftIsAdd, bool withUndo = false)
{
    a2dSmrtPtr<a2dSelectTool> tool = new a2dSelectTool(f.controller.Get());
    tool->SetShiftIsAdd(shiftIsAdd);
    tool->SetUndo(withUndo);
    f.Push(tool.Get());
    return tool.Get();
}
} // namespace

TEST(a2dSelectToolTest, ClickTable)
{
    // rect2 is selected beforehand; the click lands on rect1, rect2 or nothing.
    enum Target { none, unselected, selected };
    struct Case
    {
        bool shiftIsAdd;
        bool shift;
        Target target;
        bool rect1After; // rect1 (the unselected object)
        bool rect2After; // rect2 (the selected object)
    } cases[] = {
        { false, false, none, false, true },        { false, false, unselected, true, true },
        { false, false, selected, false, false },   { false, true, selected, false, false },
        { true, false, none, false, false },        { true, false, unselected, true, false },
        { true, true, none, false, true },          { true, true, unselected, true, true },
    };
    for (const Case& c : cases)
    {
        ToolFixture f;
        NoSnap(f);
        f.rect2->SetSelected(true);
        PushSelect(f, c.shiftIsAdd);
        const double x = c.target == none ? 300 : c.target == unselected ? 50 : 150;
        f.Click(x, 150 + 70 * (c.target != none), c.shift ? wxMOD_SHIFT : 0);
        EXPECT_EQ(f.rect1->GetSelected(), c.rect1After) << c.shiftIsAdd << c.shift << c.target;
        EXPECT_EQ(f.rect2->GetSelected(), c.rect2After) << c.shiftIsAdd << c.shift << c.target;
        // Without undo nothing enters the history.
        EXPECT_TRUE(f.Groups().empty());
        EXPECT_FALSE(f.Processor()->CanUndo());
    }
}

TEST(a2dSelectToolTest, RectangleTable)
{
    struct Case
    {
        bool shiftIsAdd;
        bool shift;
        bool rect1After; // inside the rectangle, unselected before
        bool rect2After; // inside the rectangle, selected before
        bool block1After; // outside the rectangle, selected before
    } cases[] = {
        { true, false, true, true, false },
        { true, true, true, true, true },
        { false, false, true, true, true },
        { false, true, false, false, true },
    };
    for (const Case& c : cases)
    {
        ToolFixture f;
        NoSnap(f);
        f.rect2->SetSelected(true);
        f.block1->SetSelected(true);
        PushSelect(f, c.shiftIsAdd);
        Gesture(f, 10, 260, 190, 190, 4, c.shift ? wxMOD_SHIFT : 0);
        EXPECT_EQ(f.rect1->GetSelected(), c.rect1After) << c.shiftIsAdd << c.shift;
        EXPECT_EQ(f.rect2->GetSelected(), c.rect2After) << c.shiftIsAdd << c.shift;
        EXPECT_EQ(f.block1->GetSelected(), c.block1After) << c.shiftIsAdd << c.shift;
        if (c.rect1After)
        {
            // The leftmost inside is the primary selection.
            EXPECT_TRUE(f.rect1->GetSelected2());
            EXPECT_FALSE(f.rect2->GetSelected2());
        }
    }
}

TEST(a2dSelectToolTest, ObjectsCrossingTheBorderOrInvisibleStayAndNothingInsideKeepsThePrimary)
{
    ToolFixture f;
    NoSnap(f);
    f.rect2->SetVisible(false);
    f.block1->SetSelected(true);
    f.block1->SetSelected2(true);
    PushSelect(f, false);
    // rect1 crosses the border, rect2 is invisible.
    Gesture(f, 30, 260, 190, 190);
    EXPECT_FALSE(f.rect1->GetSelected());
    EXPECT_FALSE(f.rect2->GetSelected());
    EXPECT_TRUE(f.block1->GetSelected2());
}

TEST(a2dSelectToolTest, TwoPixelsIsAClickThreeARectangle)
{
    for (double size : { 2.0, 3.0 })
    {
        ToolFixture f;
        NoSnap(f);
        PushSelect(f, false);
        // From inside rect1: a click selects it, a small rectangle holds nothing.
        Gesture(f, 50, 220, 50 + size, 220 - size);
        EXPECT_EQ(f.rect1->GetSelected(), size == 2.0) << size;
    }
}

TEST(a2dSelectToolTest, WithUndoOneStepRevertsTheGesture)
{
    ToolFixture f;
    NoSnap(f);
    f.block1->SetSelected(true);
    PushSelect(f, true, true);
    Gesture(f, 10, 260, 190, 190);
    EXPECT_TRUE(f.rect1->GetSelected());
    EXPECT_TRUE(f.rect2->GetSelected());
    EXPECT_FALSE(f.block1->GetSelected());
    ASSERT_EQ(f.Groups(), std::vector<wxString>{ "Select object(s)" });
    f.Processor()->Undo();
    EXPECT_FALSE(f.rect1->GetSelected());
    EXPECT_FALSE(f.rect2->GetSelected());
    // The deselect-all part of a replacing gesture is direct, not undone.
    EXPECT_FALSE(f.block1->GetSelected());
}

TEST(a2dSelectToolTest, ShiftNeverTurnsOnOrthogonalSnapping)
{
    ToolFixture f;
    a2dSmrtPtr<a2dRestrictionEngine> engine = new a2dRestrictionEngine;
    engine->SetSnap(false);
    f.Habitat()->SetRestrictionEngine(engine.Get());
    engine->SetOrthogonal(false);
    PushSelect(f, true);
    f.Press(300, 150);
    f.Drag(320, 160);
    f.Key(WXK_SHIFT, wxMOD_SHIFT);
    EXPECT_FALSE(engine->GetOrthogonal());
    f.KeyUp(WXK_SHIFT, wxMOD_SHIFT);
    f.Release(320, 160);
    // The rectangle is gone.
    EXPECT_EQ(LiveOf<a2dRect>(f).size(), 4u);
    f.Habitat()->SetRestrictionEngine(nullptr);
}

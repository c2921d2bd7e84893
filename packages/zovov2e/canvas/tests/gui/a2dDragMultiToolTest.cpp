// The multi-object drag tools driven by window events: the selection moves as one
// transform with its joining wire (then selected), a wire to a fixed object is
// rerouted, one undo takes all back; arrow keys move by steps and only an arrow
// starts a keyboard move; copies never land on the originals and a drawing that
// may not be edited is left untouched; new objects follow the pointer and are
// added on release, or dropped when the tool is stopped.
#include "a2dDragToolTestSupport.h"

#include "canvas/a2dCommandMasked.h"
#include "canvas/a2dCopyMultiTool.h"
#include "canvas/a2dDragMultiNewTool.h"
#include "canvas/a2dDragMultiTool.h"
#include "canvas/a2dTransformCommands.h"

namespace
{
double WireY(ToolFixture& f, const char* end)
{
    return PinAt(f.wire.Get(), end).m_y;
}
} // namespace

TEST(a2dDragMultiToolTest, SelectionMovesWithItsJoiningWireInOneStep)
{
    ToolFixture f;
    NoSnap(f);
    f.block1->SetSelected(true);
    f.block2->SetSelected(true);
    f.Push(new a2dDragMultiTool(f.controller.Get()));
    Gesture(f, 60, 70, 60, 110);
    EXPECT_DOUBLE_EQ(f.block1->GetPosY(), 100.0);
    EXPECT_DOUBLE_EQ(f.block2->GetPosY(), 100.0);
    // The wire between two dragged objects moved whole, its matrix folded into its
    // points, and became selected.
    EXPECT_NEAR(WireY(f, "begin"), 110.0, 1e-9);
    EXPECT_NEAR(WireY(f, "end"), 110.0, 1e-9);
    EXPECT_TRUE(f.wire->GetTransformMatrix().IsIdentity());
    EXPECT_TRUE(f.wire->GetSelected());
    ASSERT_EQ(f.Groups(), std::vector<wxString>{ "Move multiple objects" });
    EXPECT_EQ(CountOf<a2dCommand_TransformMask>(LastGroupCommands(f)), 1);
    EXPECT_EQ(LiveOf<a2dRect>(f).size(), 4u);

    f.Processor()->Undo();
    EXPECT_DOUBLE_EQ(f.block1->GetPosY(), 60.0);
    EXPECT_DOUBLE_EQ(f.block2->GetPosY(), 60.0);
    EXPECT_NEAR(WireY(f, "begin"), 70.0, 1e-9);
    EXPECT_NEAR(WireY(f, "end"), 70.0, 1e-9);
}

TEST(a2dDragMultiToolTest, AWireToAFixedObjectIsRerouted)
{
    ToolFixture f;
    NoSnap(f);
    f.block2->SetSelected(true);
    f.rect2->SetSelected(true);
    f.Push(new a2dDragMultiTool(f.controller.Get()));
    Gesture(f, 220, 70, 220, 110);
    EXPECT_DOUBLE_EQ(f.block2->GetPosY(), 100.0);
    EXPECT_DOUBLE_EQ(f.rect2->GetPosY(), 240.0);
    EXPECT_DOUBLE_EQ(f.block1->GetPosY(), 60.0);
    EXPECT_NEAR(WireY(f, "begin"), 70.0, 1e-9);
    EXPECT_NEAR(WireY(f, "end"), 110.0, 1e-9);
    EXPECT_FALSE(f.wire->GetSelected());
    f.Processor()->Undo();
    EXPECT_NEAR(WireY(f, "end"), 70.0, 1e-9);
    EXPECT_DOUBLE_EQ(f.rect2->GetPosY(), 200.0);
}

TEST(a2dDragMultiToolTest, PressOnAnUnselectedObjectOrOutsideReleaseMovesNothing)
{
    ToolFixture f;
    NoSnap(f);
    f.rect1->SetSelected(true);
    a2dSmrtPtr<a2dDragMultiTool> tool = new a2dDragMultiTool(f.controller.Get());
    f.Push(tool.Get());
    f.Press(150, 220);
    EXPECT_FALSE(tool->GetBusy());
    f.Release(150, 220);
    Gesture(f, 50, 220, 50, 320);
    EXPECT_DOUBLE_EQ(f.rect1->GetPosY(), 200.0);
    EXPECT_TRUE(f.Groups().empty());
    EXPECT_EQ(LiveOf<a2dRect>(f).size(), 4u);
}

TEST(a2dDragMultiToolTest, OnlyAnArrowKeyStartsAKeyboardMoveAndEachStepIsOneUndo)
{
    ToolFixture f;
    NoSnap(f);
    f.rect1->SetSelected(true);
    a2dSmrtPtr<a2dDragMultiTool> tool = new a2dDragMultiTool(f.controller.Get());
    f.Push(tool.Get());
    f.Key('A');
    EXPECT_FALSE(tool->GetBusy());
    f.Key(WXK_RIGHT);
    EXPECT_TRUE(tool->GetBusy());
    f.KeyUp(WXK_RIGHT);
    EXPECT_FALSE(tool->GetBusy());
    f.Stroke(WXK_UP);
    EXPECT_DOUBLE_EQ(f.rect1->GetPosX(), 21.0);
    EXPECT_DOUBLE_EQ(f.rect1->GetPosY(), 201.0);
    EXPECT_EQ(f.Groups().size(), 2u);
    f.Processor()->Undo();
    EXPECT_DOUBLE_EQ(f.rect1->GetPosY(), 200.0);
    EXPECT_DOUBLE_EQ(f.rect1->GetPosX(), 21.0);
}

TEST(a2dCopyMultiToolTest, CopiesNeverLandOnTheOriginals)
{
    ToolFixture f;
    NoSnap(f);
    f.rect1->SetSelected(true);
    f.rect2->SetSelected(true);
    a2dSmrtPtr<a2dCopyMultiTool> tool = new a2dCopyMultiTool(f.controller.Get());
    f.Push(tool.Get());
    f.Press(50, 220);
    // Space is the tool's while it copies.
    EXPECT_TRUE(f.Char(WXK_SPACE));
    f.Release(50, 220);
    const std::vector<a2dRect*> rects = LiveOf<a2dRect>(f);
    ASSERT_EQ(rects.size(), 6u);
    EXPECT_DOUBLE_EQ(f.rect1->GetPosX(), 20.0);
    EXPECT_FALSE(f.rect1->GetSelected());
    int copies = 0;
    for (a2dRect* rect : rects)
        if (rect != f.rect1.Get() && rect != f.rect2.Get() && rect->GetSelected())
        {
            ++copies;
            EXPECT_TRUE(rect->GetPosX() == 25.0 || rect->GetPosX() == 125.0) << rect->GetPosX();
            EXPECT_DOUBLE_EQ(rect->GetPosY(), 202.5);
        }
    EXPECT_EQ(copies, 2);
    ASSERT_EQ(f.Groups(), std::vector<wxString>{ "Copy multiple objects" });
    f.Processor()->Undo();
    EXPECT_EQ(LiveOf<a2dRect>(f).size(), 4u);
}

TEST(a2dCopyMultiToolTest, ADrawingThatMayNotBeEditedIsLeftUntouched)
{
    ToolFixture f;
    NoSnap(f);
    f.rect1->SetSelected(true);
    f.drawing->SetMayEdit(false);
    a2dSmrtPtr<a2dCopyMultiTool> tool = new a2dCopyMultiTool(f.controller.Get());
    f.Push(tool.Get());
    Gesture(f, 50, 220, 90, 220);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_EQ(LiveOf<a2dRect>(f).size(), 4u);
    EXPECT_TRUE(f.rect1->GetSelected());
    EXPECT_TRUE(f.Groups().empty());
    EXPECT_FALSE(f.Processor()->CanUndo());
}

TEST(a2dDragMultiNewToolTest, NewObjectsFollowThePointerAndStoppingDropsThem)
{
    ToolFixture f;
    NoSnap(f);
    a2dCanvasObjectList templates;
    templates.push_back(new a2dRect(0, 0, 10, 10));
    templates.push_back(new a2dRect(20, 0, 10, 10));
    a2dSmrtPtr<a2dDragMultiNewTool> tool = new a2dDragMultiNewTool(f.controller.Get(), templates);
    f.Push(tool.Get());
    f.Move(300, 100);
    ASSERT_TRUE(tool->GetBusy());
    f.Move(310, 120);
    f.Click(310, 120);
    std::vector<a2dRect*> rects = LiveOf<a2dRect>(f);
    ASSERT_EQ(rects.size(), 6u);
    EXPECT_DOUBLE_EQ(rects[4]->GetPosX(), 310.0);
    EXPECT_DOUBLE_EQ(rects[5]->GetPosX(), 330.0);
    EXPECT_DOUBLE_EQ(rects[5]->GetPosY(), 120.0);
    EXPECT_EQ(f.Groups(), std::vector<wxString>{ "Create new object" });
    f.Processor()->Undo();
    EXPECT_EQ(LiveOf<a2dRect>(f).size(), 4u);

    f.Move(200, 150);
    ASSERT_TRUE(tool->GetBusy());
    tool->FinishOrAbort(false);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_EQ(LiveOf<a2dRect>(f).size(), 4u);
}

// With connect-after-drag a moved block whose free pin lands on a free pin of
// another object is joined to it in the same undo step; without it nothing is
// joined. The controller's finish-masked adds the masked command to the group.
TEST(a2dDragMultiToolTest, ConnectAfterDragJoinsPinsThatMeetAndFinishMaskedAddsItsCommand)
{
    for (bool connect : { false, true })
    {
        ToolFixture f;
        NoSnap(f);
        a2dPin* target = BlockWaitingRightOfBlock2(f);
        f.controller->SetFinishMasked(true);
        a2dSmrtPtr<a2dDragMultiTool> tool = new a2dDragMultiTool(f.controller.Get());
        tool->SetConnectAfterDrag(connect);
        f.Push(tool.Get());
        // block2's right pin goes from (240, 70) to (300, 70).
        Gesture(f, 220, 70, 280, 70);
        EXPECT_DOUBLE_EQ(f.block2->GetPosX(), 260.0) << connect;
        a2dPin* moved = f.block2->HasPinNamed("right");
        EXPECT_EQ(moved->IsConnectedTo(target) != nullptr, connect) << connect;
        ASSERT_EQ(f.Groups(), std::vector<wxString>{ "Move multiple objects" }) << connect;
        int masked = 0;
        for (a2dCommand* command : LastGroupCommands(f))
            if (typeid(*command) == typeid(a2dCommandMasked))
                ++masked;
        EXPECT_EQ(masked, 1) << connect;
        f.Processor()->Undo();
        EXPECT_DOUBLE_EQ(f.block2->GetPosX(), 200.0) << connect;
        EXPECT_FALSE(moved->IsConnectedTo(target)) << connect;
    }
}

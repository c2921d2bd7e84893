// The multi-object tools while busy: a copy dropped with connect-after-drag joins the
// pins its copies meet (the originals stay as they were), and only the release of an
// arrow key ends a multi drag; other keys let go of during it change nothing.
#include "a2dDragToolTestSupport.h"

#include "canvas/a2dCopyMultiTool.h"
#include "canvas/a2dDragMultiTool.h"

TEST(a2dCopyMultiToolTest, ConnectAfterDragJoinsThePinsTheCopiesMeet)
{
    for (bool connect : { false, true })
    {
        ToolFixture f;
        NoSnap(f);
        a2dPin* target = BlockWaitingRightOfBlock2(f);
        a2dSmrtPtr<a2dCopyMultiTool> tool = new a2dCopyMultiTool(f.controller.Get());
        tool->SetConnectAfterDrag(connect);
        f.Push(tool.Get());
        // The copy of block2 takes its right pin from (240, 70) to (300, 70).
        Gesture(f, 220, 70, 280, 70);
        EXPECT_FALSE(tool->GetBusy());
        a2dRect* copy = nullptr;
        for (a2dRect* rect : LiveOf<a2dRect>(f))
            if (rect != f.block2.Get() && rect->GetPosY() == 60.0 && rect->GetPosX() == 260.0)
                copy = rect;
        ASSERT_NE(copy, nullptr) << connect;
        a2dPin* copied = copy->HasPinNamed("right");
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->IsConnectedTo(target) != nullptr, connect) << connect;
        EXPECT_EQ(target->GetConnectedPinsNr(), connect ? 1u : 0u) << connect;
        // The original stays where it was, still on its wire and not on the target.
        EXPECT_DOUBLE_EQ(f.block2->GetPosX(), 200.0);
        EXPECT_FALSE(f.block2->HasPinNamed("right")->IsConnectedTo(target));
        EXPECT_NE(f.block2->HasPinNamed("left")->IsConnectedTo(), nullptr);
        ASSERT_EQ(f.Groups(), std::vector<wxString>{ "Copy multiple objects" }) << connect;
        // One undo takes the copy and its connection.
        f.Processor()->Undo();
        EXPECT_EQ(target->GetConnectedPinsNr(), 0u) << connect;
        EXPECT_EQ(LiveOf<a2dRect>(f).size(), 5u) << connect;
    }
}

TEST(a2dDragMultiToolTest, OnlyAnArrowKeyReleasedEndsABusyMultiDrag)
{
    const int others[] = { 'A', WXK_SHIFT, WXK_CONTROL, WXK_DELETE, WXK_HOME, WXK_PAGEUP };
    // A mouse drag: no key let go of during it ends it; the release does.
    {
        ToolFixture f;
        NoSnap(f);
        f.rect1->SetSelected(true);
        a2dSmrtPtr<a2dDragMultiTool> tool = new a2dDragMultiTool(f.controller.Get());
        f.Push(tool.Get());
        f.Press(30, 210);
        f.Drag(40, 210);
        f.Drag(60, 210);
        ASSERT_TRUE(tool->GetBusy());
        for (int code : others)
        {
            f.KeyUp(code);
            EXPECT_TRUE(tool->GetBusy()) << code;
        }
        f.Release(60, 210);
        EXPECT_FALSE(tool->GetBusy());
        EXPECT_DOUBLE_EQ(f.rect1->GetPosX(), 50.0);
        EXPECT_EQ(f.Groups().size(), 1u);
    }
    // A keyboard move: only the arrow's release makes the step.
    {
        ToolFixture f;
        NoSnap(f);
        f.rect1->SetSelected(true);
        a2dSmrtPtr<a2dDragMultiTool> tool = new a2dDragMultiTool(f.controller.Get());
        f.Push(tool.Get());
        f.Key(WXK_RIGHT);
        ASSERT_TRUE(tool->GetBusy());
        for (int code : others)
        {
            f.KeyUp(code);
            EXPECT_TRUE(tool->GetBusy()) << code;
        }
        f.KeyUp(WXK_RIGHT);
        EXPECT_FALSE(tool->GetBusy());
        EXPECT_DOUBLE_EQ(f.rect1->GetPosX(), 21.0);
        EXPECT_EQ(f.Groups().size(), 1u);
    }
}

// The move-pin tool through window events: a rewired wire end moves onto another
// pin and connects there in one undo step; the search takes pins within a tenth of
// the hit margin only; a pin already connected gets no second connection; a press
// on no pin does nothing; a drawing that may not be edited keeps its connections.
#include "a2dDragToolTestSupport.h"

#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dMovePinTool.h"

namespace
{
a2dPin* WireEnd(ToolFixture& f)
{
    return f.wire->HasPinNamed("end");
}
} // namespace

TEST(a2dMovePinToolTest, RewiredEndConnectsToThePinItIsDroppedOn)
{
    ToolFixture f;
    NoSnap(f);
    a2dPin* end = WireEnd(f);
    a2dPin* left = f.block2->HasPinNamed("left");
    a2dPin* right = f.block2->HasPinNamed("right");
    a2dSmrtPtr<a2dMovePinTool> tool = new a2dMovePinTool(f.controller.Get(), end, 200, 70, true);
    f.Push(tool.Get());
    ASSERT_TRUE(tool->GetBusy());
    EXPECT_FALSE(end->IsConnectedTo(left));
    f.Drag(220, 70);
    f.Drag(240, 70);
    f.Release(240, 70);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_NEAR(end->GetAbsX(), 240.0, 1e-9);
    EXPECT_TRUE(end->IsConnectedTo(right));
    EXPECT_FALSE(end->IsConnectedTo(left));
    ASSERT_EQ(f.Groups(), std::vector<wxString>{ "Move Pin object" });
    EXPECT_EQ(CountOf<a2dCommand_ConnectPins>(LastGroupCommands(f)), 1);
    // The handle went with the gesture.
    EXPECT_EQ(LiveOf<a2dRect>(f).size(), 4u);
    for (a2dCanvasObject* object : f.Objects())
        EXPECT_FALSE(wxString(object->GetClassInfo()->GetClassName()) == "a2dRectC");

    f.Processor()->Undo();
    EXPECT_NEAR(end->GetAbsX(), 200.0, 1e-9);
    EXPECT_TRUE(end->IsConnectedTo(left));
    EXPECT_FALSE(end->IsConnectedTo(right));
}

TEST(a2dMovePinToolTest, OnlyPinsWithinATenthOfTheMarginAreTaken)
{
    for (double tenths : { 0.5, 3.0 })
    {
        ToolFixture f;
        NoSnap(f);
        a2dPin* end = WireEnd(f);
        a2dPin* right = f.block2->HasPinNamed("right");
        a2dSmrtPtr<a2dMovePinTool> tool = new a2dMovePinTool(f.controller.Get(), end, 200, 70, true);
        f.Push(tool.Get());
        const double off = tool->GetHitMarginWorld() / 10 * tenths;
        ASSERT_GT(off, 0.0);
        f.Drag(240, 70 + off);
        f.Release(240, 70 + off);
        EXPECT_EQ(end->IsConnectedTo(right) != nullptr, tenths < 1) << tenths;
    }
}

TEST(a2dMovePinToolTest, APinAlreadyConnectedGetsNoCommandAndNoPinNoMove)
{
    ToolFixture f;
    NoSnap(f);
    a2dSmrtPtr<a2dMovePinTool> tool = new a2dMovePinTool(f.controller.Get());
    f.Push(tool.Get());
    // Nothing there: nothing starts.
    f.Click(300, 150);
    EXPECT_TRUE(f.Groups().empty());
    // The wire end (or the block's pin under it) dropped where it is.
    f.Click(200, 70);
    ASSERT_EQ(f.Groups(), std::vector<wxString>{ "Move Pin object" });
    EXPECT_EQ(CountOf<a2dCommand_ConnectPins>(LastGroupCommands(f)), 0);
    EXPECT_TRUE(WireEnd(f)->IsConnectedTo(f.block2->HasPinNamed("left")));
    // No wire was made in place of the handle's joins.
    EXPECT_EQ(LiveOf<a2dWirePolylineL>(f).size(), 1u);
}

TEST(a2dMovePinToolTest, ALockedDrawingKeepsItsConnections)
{
    ToolFixture f;
    NoSnap(f);
    f.drawing->SetMayEdit(false);
    a2dPin* end = WireEnd(f);
    a2dSmrtPtr<a2dMovePinTool> tool = new a2dMovePinTool(f.controller.Get(), end, 200, 70, true);
    f.Push(tool.Get());
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_TRUE(end->IsConnectedTo(f.block2->HasPinNamed("left")));
    EXPECT_FALSE(f.Processor()->CanUndo());
}

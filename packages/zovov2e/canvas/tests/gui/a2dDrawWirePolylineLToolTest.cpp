// The wire tool through window events: start rules and their messages, a wire from
// a free pin through a vertex to another pin in one undo step, the near and far
// double click, two vertices per click with a corner, a wire started on another
// wire (its generated pin made permanent, the wire split), nothing left behind when
// no wire can be made or the drawing may not be edited, and no polyline started by
// a "SetCursor" command while the wire tool is on top.
#include "a2dDragToolTestSupport.h"

#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawPolylineLTool.h"
#include "canvas/a2dDrawWirePolylineLTool.h"
#include "canvas/a2dStyleCommands.h"

namespace
{
a2dDrawWirePolylineLTool* PushWire(ToolFixture& f, int pinClassMode = 4, int polylineMode = 0)
{
    a2dSmrtPtr<a2dDrawWirePolylineLTool> tool = new a2dDrawWirePolylineLTool(f.controller.Get());
    tool->SetPolylineMode(polylineMode);
    tool->SetPinClassMode(pinClassMode);
    f.Push(tool.Get());
    return tool.Get();
}

a2dWirePolylineL* NewWire(ToolFixture& f)
{
    for (a2dWirePolylineL* wire : LiveOf<a2dWirePolylineL>(f))
        if (wire != f.wire.Get())
            return wire;
    return nullptr;
}
} // namespace

TEST(a2dDrawWirePolylineLToolTest, StartRulesAndTheirMessages)
{
    struct Case
    {
        int pinClassMode;
        double x, y;
        bool drag;
        const char* message;
    } cases[] = {
        { 4, 300, 150, false, "Connect: A connection must start at a pin or another connection" },
        { 3, 40, 70, false, "Connect: A connection must start at a pin or another connection" },
        { 4, 40, 70, true, "Connect: you can not drag a pin" },
    };
    for (const Case& c : cases)
    {
        ToolFixture f;
        NoSnap(f);
        a2dDrawWirePolylineLTool* tool = PushWire(f, c.pinClassMode);
        if (c.drag)
            Gesture(f, c.x, c.y, c.x + 20, c.y + 20);
        else
            f.Click(c.x, c.y);
        EXPECT_FALSE(tool->GetBusy()) << c.message;
        ASSERT_EQ(f.runner.messages.size(), 1u) << c.message;
        EXPECT_EQ(f.runner.messages[0], c.message);
        EXPECT_TRUE(f.Groups().empty());
    }
}

TEST(a2dDrawWirePolylineLToolTest, FromAFreePinThroughAVertexToAnotherPin)
{
    ToolFixture f;
    NoSnap(f);
    a2dDrawWirePolylineLTool* tool = PushWire(f);
    f.Click(40, 70);
    ASSERT_TRUE(tool->GetBusy());
    f.Move(20, 120);
    f.Click(20, 120);
    f.Move(240, 70);
    EXPECT_EQ(f.controller->GetStatusText(3), "Click to end wire at this pin");
    f.Click(240, 70);
    EXPECT_FALSE(tool->GetBusy());
    a2dWirePolylineL* wire = NewWire(f);
    ASSERT_TRUE(wire);
    EXPECT_EQ(wire->GetSegments()->size(), 3u);
    a2dPin* startPin = f.block1->HasPinNamed("left");
    a2dPin* endPin = f.block2->HasPinNamed("right");
    EXPECT_TRUE(startPin->IsConnectedTo());
    EXPECT_TRUE(endPin->IsConnectedTo());
    EXPECT_FALSE(wire->GetToolOwned());
    EXPECT_TRUE(wire->GetGeneratePins());
    ASSERT_EQ(f.Groups(), std::vector<wxString>{ "create connection" });
    f.Processor()->Undo();
    EXPECT_FALSE(NewWire(f));
    EXPECT_FALSE(startPin->IsConnectedTo());
    EXPECT_FALSE(endPin->IsConnectedTo());
}

TEST(a2dDrawWirePolylineLToolTest, DoubleClickNearTheStartDropsTheWireFartherKeepsAFreeEnd)
{
    for (bool far : { false, true })
    {
        ToolFixture f;
        NoSnap(f);
        a2dDrawWirePolylineLTool* tool = PushWire(f);
        f.Click(40, 70);
        ASSERT_TRUE(tool->GetBusy());
        const double x = far ? 20 : 41;
        const double y = far ? 150 : 70;
        f.Move(x, y);
        f.DoubleClick(x, y);
        EXPECT_FALSE(tool->GetBusy());
        a2dWirePolylineL* wire = NewWire(f);
        EXPECT_EQ(wire != nullptr, far) << far;
        EXPECT_EQ(f.Groups().size(), far ? 1u : 0u) << far;
        if (wire)
        {
            EXPECT_EQ(wire->GetSegments()->size(), 2u);
        }
    }
}

TEST(a2dDrawWirePolylineLToolTest, WithACornerEachClickCommitsTwoVertices)
{
    ToolFixture f;
    NoSnap(f);
    a2dDrawWirePolylineLTool* tool = PushWire(f, 4, 1);
    f.Click(40, 70);
    ASSERT_TRUE(tool->GetBusy());
    // The first pixels of movement are horizontal: the corner lies on the start's y.
    f.Move(30, 72);
    f.Move(10, 150);
    f.Click(10, 150);
    a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(tool->GetOriginal());
    ASSERT_TRUE(wire);
    ASSERT_EQ(wire->GetSegments()->size(), 3u);
    const a2dVertexList& points = *wire->GetSegments();
    EXPECT_NEAR(points[1]->m_x, 10.0, 1e-9);
    EXPECT_NEAR(points[1]->m_y, 70.0, 1e-9);
    EXPECT_NEAR(points[2]->m_y, 150.0, 1e-9);
    // A right release keeps the wire with its free end on the last vertex.
    f.RightPress(10, 150);
    f.RightRelease(10, 150);
    EXPECT_FALSE(tool->GetBusy());
    ASSERT_TRUE(NewWire(f));
    EXPECT_EQ(NewWire(f)->GetSegments()->size(), 3u);
}

TEST(a2dDrawWirePolylineLToolTest, StartingOnAWireMakesItsPinPermanentAndSplitsIt)
{
    ToolFixture f;
    NoSnap(f);
    // As a wire made by the generator: its ends know their class.
    f.wire->SetWireBeginClass(a2dPinClass::Standard);
    f.wire->SetWireEndClass(a2dPinClass::Standard);
    a2dDrawWirePolylineLTool* tool = PushWire(f);
    f.Move(140, 70);
    f.Click(140, 70);
    ASSERT_TRUE(tool->GetBusy());
    f.Move(140, 150);
    f.DoubleClick(140, 150);
    EXPECT_EQ(LiveOf<a2dWirePolylineL>(f).size(), 3u);
    ASSERT_EQ(f.Groups(), std::vector<wxString>{ "create connection" });
    f.Processor()->Undo();
    EXPECT_EQ(LiveOf<a2dWirePolylineL>(f).size(), 1u);
    EXPECT_TRUE(f.wire->HasPinNamed("end")->IsConnectedTo());
}

TEST(a2dDrawWirePolylineLToolTest, NothingStaysWhenNoWireIsMadeOrTheDrawingIsLocked)
{
    for (bool locked : { false, true })
    {
        ToolFixture f;
        NoSnap(f);
        a2dConnectionGenerator* generator = a2dPinClass::Standard->GetConnectionGenerator();
        ASSERT_TRUE(generator);
        a2dCanvasObjectPtr saved = generator->GetConnectObject();
        // A template whose ends take a class that no pin here fits.
        a2dPinClass lonely(wxS("lonely"));
        a2dSmrtPtr<a2dWirePolylineL> misfit = static_cast<a2dWirePolylineL*>(saved->Clone(a2dObject::clone_deep));
        misfit->SetWireBeginClass(&lonely);
        misfit->SetWireEndClass(&lonely);
        if (locked)
            f.drawing->SetMayEdit(false);
        else
            generator->SetConnectObject(misfit.Get());
        a2dDrawWirePolylineLTool* tool = PushWire(f);
        f.Click(40, 70);
        generator->SetConnectObject(saved.Get());
        EXPECT_FALSE(tool->GetBusy()) << locked;
        EXPECT_FALSE(tool->GetCommandGroup()) << locked;
        EXPECT_FALSE(NewWire(f)) << locked;
        EXPECT_FALSE(f.Processor()->CanUndo()) << locked;
        EXPECT_FALSE(f.block1->HasPinNamed("left")->IsConnectedTo()) << locked;
    }
}

TEST(a2dDrawWirePolylineLToolTest, SetCursorStartsAPolylineButNoWire)
{
    for (bool wireTool : { false, true })
    {
        ToolFixture f;
        NoSnap(f);
        a2dSmrtPtr<a2dStTool> tool;
        if (wireTool)
            tool = PushWire(f);
        else
        {
            tool = new a2dDrawPolylineLTool(f.controller.Get());
            f.Push(tool.Get());
        }
        f.Processor()->Submit(new a2dCommand_SetCursor(300, 150));
        EXPECT_EQ(tool->GetBusy(), !wireTool) << wireTool;
        if (tool->GetBusy())
            tool->FinishOrAbort(true);
    }
}

TEST(a2dDrawWirePolylineLToolTest, AnEndPinOfAClassThatRefusesTheWireIsNotTaken)
{
    // Declared before the fixture: its pins go first.
    a2dPinClass lonely(wxS("lonely"));
    ToolFixture f;
    NoSnap(f);
    lonely.SetConnectionGenerator(f.Habitat()->GetConnectionGenerator());
    a2dSmrtPtr<a2dRect> block = new a2dRect(280, 140, 40, 20);
    f.root->Append(block.Get());
    a2dPin* refusing = block->AddPin(wxS("in"), 0, 10, 0, &lonely);
    f.root->Update(a2dCanvasObject::updatemask_force);
    a2dDrawWirePolylineLTool* tool = PushWire(f);
    f.Click(40, 70);
    ASSERT_TRUE(tool->GetBusy());
    f.Move(280, 150);
    f.Click(280, 150);
    ASSERT_EQ(f.runner.messages.size(), 1u);
    EXPECT_EQ(f.runner.messages[0], "Connect: You cannot connect to this end pin");
    // Nothing was added: the wire goes on from its start.
    EXPECT_TRUE(tool->GetBusy());
    a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(tool->GetOriginal());
    ASSERT_TRUE(wire);
    EXPECT_EQ(wire->GetSegments()->size(), 1u);
    EXPECT_FALSE(refusing->IsConnectedTo());
    f.Key(WXK_ESCAPE);
    EXPECT_FALSE(refusing->IsConnectedTo());
    EXPECT_TRUE(f.Groups().empty());
}

TEST(a2dDrawWirePolylineLToolTest, SpaceAddsThePointerAndEnds)
{
    ToolFixture f;
    NoSnap(f);
    a2dDrawWirePolylineLTool* tool = PushWire(f);
    f.Click(40, 70);
    ASSERT_TRUE(tool->GetBusy());
    f.Move(20, 150);
    f.Key(WXK_SPACE);
    EXPECT_FALSE(tool->GetBusy());
    a2dWirePolylineL* wire = NewWire(f);
    ASSERT_TRUE(wire);
    ASSERT_EQ(wire->GetSegments()->size(), 2u);
    EXPECT_NEAR(wire->GetSegments()->back()->m_x, 20.0, 1e-9);
    EXPECT_NEAR(wire->GetSegments()->back()->m_y, 150.0, 1e-9);
    EXPECT_EQ(f.Groups(), std::vector<wxString>{ "create connection" });
}

TEST(a2dDrawWirePolylineLToolTest, TabTurnsTheCornerOnAndUndoRedoRebuildTheShownWire)
{
    ToolFixture f;
    NoSnap(f);
    a2dDrawWirePolylineLTool* tool = PushWire(f);
    f.Click(40, 70);
    ASSERT_TRUE(tool->GetBusy());
    f.Move(30, 72);
    f.Char(WXK_TAB);
    EXPECT_EQ(tool->GetPolylineMode(), 1);
    // Start, corner and the moving point are shown.
    a2dPolygonL* copy = dynamic_cast<a2dPolygonL*>(tool->GetEditCopy());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetSegments()->size(), 3u);
    f.Move(10, 150);
    f.Click(10, 150);
    a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(tool->GetOriginal());
    ASSERT_TRUE(wire);
    ASSERT_EQ(wire->GetSegments()->size(), 3u);

    // Each undo takes one added vertex away and the shown wire ends at the last one.
    ASSERT_TRUE(f.Processor()->CanUndo());
    f.Processor()->Undo();
    EXPECT_TRUE(tool->GetBusy());
    EXPECT_EQ(wire->GetSegments()->size(), 2u);
    copy = dynamic_cast<a2dPolygonL*>(tool->GetEditCopy());
    ASSERT_TRUE(copy);
    EXPECT_NEAR(copy->GetSegments()->back()->m_x, 10.0, 1e-9);
    EXPECT_NEAR(copy->GetSegments()->back()->m_y, 70.0, 1e-9);
    f.Processor()->Redo();
    EXPECT_EQ(wire->GetSegments()->size(), 3u);
    copy = dynamic_cast<a2dPolygonL*>(tool->GetEditCopy());
    ASSERT_TRUE(copy);
    EXPECT_NEAR(copy->GetSegments()->back()->m_y, 150.0, 1e-9);
    // Two more Tabs: no corner, then back to none.
    f.Char(WXK_TAB);
    EXPECT_EQ(tool->GetPolylineMode(), 2);
    f.Char(WXK_TAB);
    EXPECT_EQ(tool->GetPolylineMode(), 0);
    f.Key(WXK_ESCAPE);
}

TEST(a2dDrawWirePolylineLToolTest, WhileDrawingAnUndoneVertexMayBeRedone)
{
    ToolFixture f;
    NoSnap(f);
    a2dDrawWirePolylineLTool* tool = PushWire(f);
    f.Click(40, 70);
    ASSERT_TRUE(tool->GetBusy());
    f.Move(10, 150);
    f.Click(10, 150);
    ASSERT_TRUE(f.Processor()->CanUndo());
    f.Processor()->Undo();
    ASSERT_TRUE(tool->GetBusy());
    // The drawing tools' base vetoes every redo while busy; a vertex of the wire is
    // let through.
    EXPECT_TRUE(f.Processor()->CanRedo());
    f.Processor()->Redo();
    EXPECT_FALSE(f.Processor()->CanRedo());
    f.Key(WXK_ESCAPE);
}

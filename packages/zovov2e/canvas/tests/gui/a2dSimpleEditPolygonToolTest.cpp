// The vertex and segment edit tool through window events on the fixture's wire: a
// press that misses the wire makes no handle and changes nothing; a dragged vertex
// moves in one group "Edit polygon"; Alt in insert mode drags the segment instead
// of inserting a vertex; a wire end dragged onto a free pin connects there in the
// same undo step.
#include "a2dDragToolTestSupport.h"

#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dSimpleEditPolygonTool.h"

namespace
{
a2dSmrtPtr<a2dSimpleEditPolygonTool> PushEdit(ToolFixture& f, int index, int mode)
{
    f.wire->SetEditable(true);
    a2dSmrtPtr<a2dSimpleEditPolygonTool> tool = new a2dSimpleEditPolygonTool(f.controller.Get(), f.wire.Get(), index, mode);
    tool->SetOneShot();
    f.Push(tool.Get());
    return tool;
}

// A wire of three vertices: (80, 70), (140, 70), (200, 70).
void ThreeVertexWire(ToolFixture& f)
{
    a2dVertexList* points = f.wire->GetSegments();
    points->Insert(1, new a2dLineSegment(140, 70));
    f.wire->SetPending(true);
}
} // namespace

TEST(a2dSimpleEditPolygonToolTest, AMissMakesNoHandleAndChangesNothing)
{
    ToolFixture f;
    NoSnap(f);
    a2dSmrtPtr<a2dSimpleEditPolygonTool> tool = PushEdit(f, 0, 0);
    f.Press(140, 150);
    EXPECT_TRUE(tool->GetBusy());
    EXPECT_FALSE(tool->GetHandle());
    f.Drag(150, 160);
    f.Release(150, 160);
    EXPECT_EQ(f.wire->GetSegments()->size(), 2u);
    EXPECT_NEAR(PinAt(f.wire.Get(), "end").m_x, 200.0, 1e-9);
    EXPECT_FALSE(tool->GetBusy());
}

TEST(a2dSimpleEditPolygonToolTest, AltInInsertModeDragsTheSegment)
{
    for (bool alt : { false, true })
    {
        ToolFixture f;
        NoSnap(f);
        ThreeVertexWire(f);
        a2dSmrtPtr<a2dSimpleEditPolygonTool> tool = PushEdit(f, 0, 2);
        const int mods = alt ? wxMOD_ALT : 0;
        f.Press(110, 70, mods);
        ASSERT_TRUE(tool->GetHandle()) << alt;
        EXPECT_EQ(tool->GetHandle()->GetName(), alt ? "__segment__" : "__insert__");
        f.Drag(110, 90, mods);
        f.Release(110, 90, mods);
        EXPECT_EQ(f.wire->GetSegments()->size(), alt ? 3u : 4u) << alt;
        EXPECT_EQ(f.Groups().back(), "Edit polygon") << alt;
    }
}

TEST(a2dSimpleEditPolygonToolTest, AWireEndDraggedOntoAFreePinConnectsInTheSameStep)
{
    ToolFixture f;
    NoSnap(f);
    a2dPin* right = f.block2->HasPinNamed("right");
    PushEdit(f, 1, 0);
    f.Press(200, 70);
    f.Drag(220, 70);
    f.Drag(240, 70);
    f.Release(240, 70);
    EXPECT_NEAR(PinAt(f.wire.Get(), "end").m_x, 240.0, 1e-9);
    EXPECT_TRUE(f.wire->HasPinNamed("end")->IsConnectedTo(right));
    ASSERT_EQ(f.Groups(), std::vector<wxString>{ "Edit polygon" });
    f.Processor()->Undo();
    EXPECT_NEAR(PinAt(f.wire.Get(), "end").m_x, 200.0, 1e-9);
    EXPECT_FALSE(f.wire->HasPinNamed("end")->IsConnectedTo(right));
}

TEST(a2dSimpleEditPolygonToolTest, SegmentModeMovesBothVerticesOfTheSegmentInOneStep)
{
    ToolFixture f;
    NoSnap(f);
    // (80, 70), (120, 70), (160, 70), (200, 70): the middle segment is index 1.
    a2dVertexList* points = f.wire->GetSegments();
    points->Insert(1, new a2dLineSegment(160, 70));
    points->Insert(1, new a2dLineSegment(120, 70));
    f.wire->SetPending(true);
    a2dSmrtPtr<a2dSimpleEditPolygonTool> tool = PushEdit(f, 1, 1);
    f.Press(140, 70);
    ASSERT_TRUE(tool->GetHandle());
    EXPECT_EQ(tool->GetHandle()->GetName(), "__segment__");
    f.Drag(140, 80);
    f.Drag(140, 90);
    f.Release(140, 90);
    ASSERT_EQ(points->size(), 4u);
    EXPECT_NEAR((*points)[1]->m_y, 90.0, 1e-9);
    EXPECT_NEAR((*points)[2]->m_y, 90.0, 1e-9);
    EXPECT_NEAR((*points)[1]->m_x, 120.0, 1e-9);
    EXPECT_NEAR((*points)[2]->m_x, 160.0, 1e-9);
    EXPECT_NEAR(PinAt(f.wire.Get(), "begin").m_y, 70.0, 1e-9);
    EXPECT_NEAR(PinAt(f.wire.Get(), "end").m_y, 70.0, 1e-9);
    ASSERT_EQ(f.Groups(), std::vector<wxString>{ "Edit polygon" });
    f.Processor()->Undo();
    EXPECT_NEAR((*f.wire->GetSegments())[1]->m_y, 70.0, 1e-9);
    EXPECT_NEAR((*f.wire->GetSegments())[2]->m_y, 70.0, 1e-9);
}

TEST(a2dSimpleEditPolygonToolTest, AnEndDroppedOnThePinItIsConnectedToGetsNoCommand)
{
    ToolFixture f;
    NoSnap(f);
    a2dPin* left = f.block2->HasPinNamed("left");
    PushEdit(f, 1, 0);
    f.Press(200, 70);
    f.Drag(210, 80);
    f.Drag(200, 70);
    f.Release(200, 70);
    EXPECT_TRUE(f.wire->HasPinNamed("end")->IsConnectedTo(left));
    EXPECT_EQ(CountOf<a2dCommand_ConnectPins>(LastGroupCommands(f)), 0);
}

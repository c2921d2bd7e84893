// Vertex editing of polygons: handles per vertex, inserting by dragging an edge, Alt
// dragging an edge and deleting a vertex, selected edges collapsed by Delete, arc
// middles, Tab; each release one undo step on the source; wires keep their end vertices.
#include "testsupport/a2dTestSupport.h"

#include "a2dPolyTestSupport.h"

#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPolyHandleL.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dToolContr.h"
#include "canvas/a2dWirePolylineL.h"

#include <utility>
#include <vector>

namespace
{
using a2dPolyTest::MakeList;
using a2dPolyTest::Points;
using a2dPolyTest::PointsOf;

wxMouseEvent Mouse(wxEventType type, bool leftHeld = false, bool alt = false)
{
    wxMouseEvent mouse(type);
    mouse.SetLeftDown(leftHeld || type == wxEVT_LEFT_DOWN);
    mouse.SetAltDown(alt);
    return mouse;
}

class Controller : public a2dToolContr
{
public:
    using a2dToolContr::a2dToolContr;
};

// A polygon (or polyline) in a drawing, shown in a part, edited in vertex mode.
struct VertexEditScene
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("vertices", new a2dHabitat);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    a2dSmrtPtr<a2dPolygonL> source;
    a2dSmrtPtr<Controller> controller = new Controller(part.Get());
    a2dSmrtPtr<a2dBaseTool> tool = new a2dBaseTool(controller.Get());
    a2dSmrtPtr<a2dPolygonL> copy;

    explicit VertexEditScene(a2dPolygonL* polygon) : source(polygon)
    {
        source->SetEditable(true);
        top->Append(source.Get());
        top->SetRoot(drawing.Get());
        part->SetShowObject(top.Get());
        tool->SetParentObject(top.Get());
        copy = dynamic_cast<a2dPolygonL*>(source->StartEdit(tool.Get(), 1, 0));
    }
    ~VertexEditScene()
    {
        if (copy && copy->GetEditingRender())
            copy->EndEdit();
        part->ClearCorridor();
        part->SetShowObject(nullptr);
    }

    a2dPolyHandleL* Handle(const wxString& name, size_t nth = 0) const
    {
        for (const a2dCanvasObjectPtr& child : *copy->GetChildObjectList())
        {
            a2dPolyHandleL* handle = dynamic_cast<a2dPolyHandleL*>(child.Get());
            if (handle && !handle->GetRelease() && handle->GetName() == name && nth-- == 0)
                return handle;
        }
        return nullptr;
    }

    // A mouse event on the copy as the dispatch sends it, with the hit record given.
    void CopyEvent(const wxMouseEvent& mouse, double x, double y, const a2dHitResult& how)
    {
        a2dIterC ic(part.Get(), 0);
        a2dCanvasObjectMouseEvent event(&ic, copy.Get(), how, x, y, mouse);
        copy->ProcessEvent(event);
    }

    // A handle event, the context standing at the copy's level.
    void HandleEvent(a2dCanvasObject* handle, const wxMouseEvent& mouse, double x, double y)
    {
        a2dIterC ic(part.Get(), 0);
        a2dIterCUScope level(ic, copy.Get());
        a2dHandleMouseEvent event(&ic, handle, x, y, mouse);
        copy->ProcessEvent(event);
    }

    void Key(int code)
    {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = code;
        copy->ProcessEvent(key);
    }

    size_t UndoSteps() const
    {
        a2dCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
        size_t count = 0;
        while (processor->CanUndo() && processor->Undo())
            ++count;
        for (size_t i = 0; i < count; ++i)
            processor->Redo();
        return count;
    }
};

a2dHitResult EdgeHit(int index, wxUint32 part = a2dHitResult::stroke2_edgehor)
{
    return a2dHitResult(a2dHitResult::hit_stroke, a2dHitResult::stroke1_outside, part, index);
}
} // namespace

TEST(a2dPolygonLEditingTest, VertexModeGivesAHandlePerVertexAndArcMiddle)
{
    a2dVertexList* list = MakeList({ { 0, 0 }, { 10, 0 } });
    list->push_back(new a2dArcSegment(10, 10, 15, 5));
    VertexEditScene scene(new a2dPolygonL(list));
    ASSERT_TRUE(scene.copy);
    EXPECT_TRUE(scene.Handle("__index__", 2));
    EXPECT_FALSE(scene.Handle("__index__", 3));
    a2dPolyHandleL* arc = scene.Handle("__indexarc__");
    ASSERT_TRUE(arc);
    EXPECT_EQ(arc->GetPosX(), 15.0);
    EXPECT_TRUE(arc->GetArcHandle());
    EXPECT_EQ(arc->GetSourceSegment(), (*scene.source->GetSegments())[2]);
    EXPECT_FALSE(arc->GetPrerenderaschild());
}

TEST(a2dPolygonLEditingTest, DraggingAVertexIsOneUndoStep)
{
    VertexEditScene scene(new a2dPolygonL(MakeList({ { 0, 0 }, { 10, 0 }, { 10, 10 } })));
    a2dPolyHandleL* handle = scene.Handle("__index__", 1);
    ASSERT_TRUE(handle);
    scene.HandleEvent(handle, Mouse(wxEVT_LEFT_DOWN), 10, 0);
    scene.HandleEvent(handle, Mouse(wxEVT_MOTION, true), 11, 1);
    scene.HandleEvent(handle, Mouse(wxEVT_MOTION, true), 12, 2);
    EXPECT_EQ(PointsOf(*scene.copy->GetSegments())[1], std::make_pair(12.0, 2.0));
    EXPECT_EQ(PointsOf(*scene.source->GetSegments())[1], std::make_pair(10.0, 0.0));
    scene.HandleEvent(handle, Mouse(wxEVT_LEFT_UP), 12, 2);
    EXPECT_EQ(PointsOf(*scene.source->GetSegments())[1], std::make_pair(12.0, 2.0));
    EXPECT_EQ(scene.UndoSteps(), 1u);
    ASSERT_TRUE(scene.drawing->GetCanvasCommandProcessor()->Undo());
    EXPECT_EQ(PointsOf(*scene.source->GetSegments())[1], std::make_pair(10.0, 0.0));
}

TEST(a2dPolygonLEditingTest, DraggingAnEdgeInsertsOneVertexAndOneAddPoint)
{
    VertexEditScene scene(new a2dPolygonL(MakeList({ { 0, 0 }, { 10, 0 }, { 10, 10 } })));
    scene.CopyEvent(Mouse(wxEVT_LEFT_DOWN), 5, 0, EdgeHit(0));
    a2dPolyHandleL* insert = scene.Handle("__insert__");
    ASSERT_TRUE(insert);
    for (double y : { -1.0, -2.0, -3.0 })
        scene.HandleEvent(insert, Mouse(wxEVT_MOTION, true), 5, y);
    scene.HandleEvent(insert, Mouse(wxEVT_LEFT_UP), 5, -3);
    const Points expected{ { 0, 0 }, { 5, -3 }, { 10, 0 }, { 10, 10 } };
    EXPECT_EQ(PointsOf(*scene.copy->GetSegments()), expected);
    EXPECT_EQ(PointsOf(*scene.source->GetSegments()), expected);
    EXPECT_EQ(scene.UndoSteps(), 1u);
    // The handle stays as the new vertex's handle, bound in both lists.
    EXPECT_EQ(insert->GetName(), "__index__");
    EXPECT_EQ(insert->GetSourceSegment(), (*scene.source->GetSegments())[1]);
    EXPECT_EQ(insert->GetSegment(), (*scene.copy->GetSegments())[1]);
}

TEST(a2dPolygonLEditingTest, ClickingAnEdgeTogglesItsSelectionAndAddsNothing)
{
    VertexEditScene scene(new a2dPolygonL(MakeList({ { 0, 0 }, { 10, 0 }, { 10, 10 } })));
    for (bool selected : { true, false })
    {
        scene.CopyEvent(Mouse(wxEVT_LEFT_DOWN), 5, 0, EdgeHit(0));
        a2dPolyHandleL* insert = scene.Handle("__insert__");
        ASSERT_TRUE(insert);
        scene.HandleEvent(insert, Mouse(wxEVT_LEFT_UP), 5, 0);
        EXPECT_TRUE(insert->GetRelease());
        EXPECT_EQ((*scene.copy->GetSegments())[0]->GetBin(), selected);
        scene.copy->Update(a2dCanvasObject::updatemask_force);
    }
    EXPECT_EQ(scene.source->GetNumberOfSegments(), 3u);
    EXPECT_EQ(scene.UndoSteps(), 0u);
}

TEST(a2dPolygonLEditingTest, AltDragOfAnEdgeMovesBothVerticesByTwoCommands)
{
    VertexEditScene scene(new a2dPolygonL(MakeList({ { 0, 0 }, { 10, 5 }, { 0, 10 } })));
    scene.CopyEvent(Mouse(wxEVT_LEFT_DOWN, false, true), 5, 2.5, EdgeHit(0, a2dHitResult::stroke2_edgeother));
    a2dPolyHandleL* segment = scene.Handle("__segment__");
    ASSERT_TRUE(segment);
    scene.HandleEvent(segment, Mouse(wxEVT_MOTION, true, true), 6, 4.5);
    scene.HandleEvent(segment, Mouse(wxEVT_MOTION, true, true), 8, 6.5);
    scene.HandleEvent(segment, Mouse(wxEVT_LEFT_UP, false, true), 8, 6.5);
    const Points expected{ { 3, 4 }, { 13, 9 }, { 0, 10 } };
    EXPECT_EQ(PointsOf(*scene.source->GetSegments()), expected);
    EXPECT_EQ(PointsOf(*scene.copy->GetSegments()), expected);
    EXPECT_EQ(scene.UndoSteps(), 2u);
    EXPECT_TRUE(segment->GetRelease());
}

TEST(a2dPolygonLEditingTest, AltPressOnAVertexDeletesItAtOnceAndUndoBringsItBack)
{
    VertexEditScene scene(new a2dPolygonL(MakeList({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } })));
    a2dPolyHandleL* handle = scene.Handle("__index__", 2);
    ASSERT_TRUE(handle);
    scene.HandleEvent(handle, Mouse(wxEVT_LEFT_DOWN, false, true), 10, 10);
    const Points expected{ { 0, 0 }, { 10, 0 }, { 0, 10 } };
    EXPECT_EQ(PointsOf(*scene.source->GetSegments()), expected);
    EXPECT_EQ(PointsOf(*scene.copy->GetSegments()), expected);
    ASSERT_TRUE(scene.drawing->GetCanvasCommandProcessor()->Undo());
    EXPECT_EQ(scene.source->GetNumberOfSegments(), 4u);
}

TEST(a2dPolygonLEditingTest, DeleteCollapsesASelectedEdgeOfATriangleAndWarns)
{
    VertexEditScene scene(new a2dPolygonL(MakeList({ { 0, 0 }, { 10, 0 }, { 5, 10 } })));
    a2dTest::ClearLogs();
    scene.Key(WXK_DELETE);
    EXPECT_EQ(scene.source->GetNumberOfSegments(), 3u);
    EXPECT_FALSE(a2dTest::LogContains("object should keep at least one segment"));

    (*scene.copy->GetSegments())[0]->SetBin(true);
    scene.Key(WXK_DELETE);
    EXPECT_EQ(PointsOf(*scene.source->GetSegments()), (Points{ { 5, 0 }, { 5, 10 } }));
    EXPECT_EQ(PointsOf(*scene.copy->GetSegments()), (Points{ { 5, 0 }, { 5, 10 } }));
    EXPECT_TRUE(a2dTest::LogContains("stopped removing segment or vertexes, object should keep at least one segment",
                                     wxLOG_Warning));
}

TEST(a2dPolygonLEditingTest, ClickOnAnArcHandleSubmitsItsUnchangedMiddle)
{
    a2dVertexList* list = MakeList({ { 0, 0 }, { 10, 0 } });
    list->push_back(new a2dArcSegment(10, 10, 15, 5));
    VertexEditScene scene(new a2dPolygonL(list));
    a2dPolyHandleL* arc = scene.Handle("__indexarc__");
    ASSERT_TRUE(arc);
    scene.HandleEvent(arc, Mouse(wxEVT_LEFT_DOWN), 15, 5);
    scene.HandleEvent(arc, Mouse(wxEVT_LEFT_UP), 15, 5);
    EXPECT_EQ(scene.UndoSteps(), 1u);
    const a2dArcSegment* middle = static_cast<const a2dArcSegment*>((*scene.source->GetSegments())[2]);
    EXPECT_EQ(middle->m_x2, 15.0);
    EXPECT_EQ(middle->m_y2, 5.0);
}

TEST(a2dPolygonLEditingTest, TabSwitchesBetweenVertexAndTransformEditing)
{
    VertexEditScene scene(new a2dPolygonL(MakeList({ { 0, 0 }, { 10, 0 }, { 10, 10 } })));
    ASSERT_TRUE(scene.Handle("__index__"));
    scene.Key(WXK_TAB);
    EXPECT_EQ(a2dCanvasObject::PROPID_Editmode->GetPropertyValue(scene.copy.Get()), 0);
    EXPECT_FALSE(scene.Handle("__index__"));
    scene.Key(WXK_TAB);
    EXPECT_EQ(a2dCanvasObject::PROPID_Editmode->GetPropertyValue(scene.copy.Get()), 1);
    EXPECT_TRUE(scene.Handle("__index__"));
}

TEST(a2dPolygonLEditingTest, HoverShowsVerticesOnlyWhenSwitchedOn)
{
    a2dSmrtPtr<a2dPolygonL> polygon = new a2dPolygonL(MakeList({ { 0, 0 }, { 10, 0 }, { 10, 10 } }));
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100);
    for (bool on : { false, true })
    {
        a2dPolygonL::SetHoverShowsVertices(on);
        a2dIterC ic(part.Get(), 0);
        a2dCanvasObjectMouseEvent enter(&ic, polygon.Get(), a2dEVT_OBJECT_ENTER, 1, 1, wxMouseEvent(wxEVT_MOTION));
        polygon->ProcessEvent(enter);
        EXPECT_EQ(polygon->GetShowVertices(), on);
    }
    a2dPolygonL::SetHoverShowsVertices(false);
}

TEST(a2dPolygonLEditingTest, DeleteOnATwoVertexPolylineWarnsAndKeepsIt)
{
    VertexEditScene scene(new a2dPolylineL(MakeList({ { 0, 0 }, { 10, 0 } })));
    ASSERT_TRUE(scene.copy);
    a2dTest::ClearLogs();
    scene.Handle("__index__")->SetSelected(true);
    scene.Key(WXK_DELETE);
    EXPECT_EQ(scene.source->GetNumberOfSegments(), 2u);
    EXPECT_TRUE(a2dTest::LogContains("object should keep at least one segment", wxLOG_Warning));
}

namespace
{
// A wire with its end pins, edited in vertex mode.
a2dWirePolylineL* EndPinnedWire(const Points& points)
{
    a2dWirePolylineL* wire = new a2dWirePolylineL(MakeList(points));
    wire->AddPin("begin", points.front().first, points.front().second, 0, a2dPinClass::Standard);
    wire->AddPin("end", points.back().first, points.back().second, 0, a2dPinClass::Standard);
    return wire;
}
} // namespace

TEST(a2dWireEditTest, EndHandlesCarryTheEditedWiresEndPins)
{
    VertexEditScene scene(EndPinnedWire({ { 0, 0 }, { 10, 0 }, { 10, 10 } }));
    a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(scene.source.Get());
    EXPECT_EQ(scene.Handle("__index__", 0)->GetPin(), wire->FindBeginPin());
    EXPECT_EQ(scene.Handle("__index__", 1)->GetPin(), nullptr);
    EXPECT_EQ(scene.Handle("__index__", 2)->GetPin(), wire->FindEndPin());
}

TEST(a2dWireEditTest, DeleteKeyTable)
{
    const char* keep = "stopped removing segment or vertexes, object should keep at least one segment";
    const char* ends = "end or begin pins maybe not be deleted this way, select and remove whole wire instead";
    struct Case
    {
        const char* name;
        Points points;
        int selected;  // handle selected, or -1
        int segment;   // vertex whose segment is flagged, or -1
        Points result; // of the edited wire
        const char* warning;
    };
    const Case cases[] = {
        { "middle vertex", { { 0, 0 }, { 10, 0 }, { 10, 10 } }, 1, -1, { { 0, 0 }, { 10, 10 } }, nullptr },
        { "end vertex", { { 0, 0 }, { 10, 0 }, { 10, 10 } }, 2, -1, { { 0, 0 }, { 10, 0 }, { 10, 10 } }, ends },
        { "two vertices", { { 0, 0 }, { 10, 0 } }, 1, -1, { { 0, 0 }, { 10, 0 } }, keep },
        { "inner segment",
          { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 20, 10 } },
          -1,
          1,
          { { 0, 0 }, { 10, 5 }, { 20, 10 } },
          nullptr },
        { "first segment", { { 0, 0 }, { 10, 0 }, { 10, 10 } }, -1, 0, { { 0, 0 }, { 10, 0 }, { 10, 10 } }, ends },
        { "segment before the end",
          { { 0, 0 }, { 10, 0 }, { 10, 10 } },
          -1,
          1,
          { { 0, 0 }, { 10, 0 }, { 10, 10 } },
          ends },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        VertexEditScene scene(EndPinnedWire(c.points));
        a2dTest::ClearLogs();
        if (c.selected >= 0)
            scene.Handle("__index__", static_cast<size_t>(c.selected))->SetSelected(true);
        if (c.segment >= 0)
            (*scene.copy->GetSegments())[static_cast<size_t>(c.segment)]->SetBin(true);
        scene.Key(WXK_DELETE);
        EXPECT_EQ(PointsOf(*scene.source->GetSegments()), c.result);
        if (c.warning)
            EXPECT_TRUE(a2dTest::LogContains(c.warning, wxLOG_Warning));
        else
            EXPECT_FALSE(a2dTest::LogContains("", wxLOG_Warning));
        // The end pins stay on the end vertices.
        a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(scene.source.Get());
        EXPECT_EQ(wire->FindEndPin()->GetPosX(), c.result.back().first);
        EXPECT_EQ(wire->FindEndPin()->GetPosY(), c.result.back().second);
    }

    // A second Delete after the middle vertex went keeps the two left.
    VertexEditScene scene(EndPinnedWire({ { 0, 0 }, { 10, 0 }, { 10, 10 } }));
    scene.Handle("__index__", 1)->SetSelected(true);
    scene.Key(WXK_DELETE);
    a2dTest::ClearLogs();
    scene.Key(WXK_DELETE);
    EXPECT_EQ(scene.source->GetNumberOfSegments(), 2u);
    EXPECT_TRUE(a2dTest::LogContains(keep, wxLOG_Warning));
}

TEST(a2dWireEditTest, DraggedEndHandleTakesTheEndPinAlongAndJoinsWhereItIsDropped)
{
    VertexEditScene scene(EndPinnedWire({ { 0, 0 }, { 10, 0 }, { 10, 10 } }));
    a2dCanvasObject* block = new a2dCanvasObject();
    scene.top->Append(block);
    a2dPin* target = block->AddPin("in", 20, 10, 0, a2dPinClass::Standard);
    a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(scene.source.Get());
    a2dPolyHandleL* handle = scene.Handle("__index__", 2);
    ASSERT_TRUE(handle && handle->GetPin());

    scene.HandleEvent(handle, Mouse(wxEVT_LEFT_DOWN), 10, 10);
    scene.HandleEvent(handle, Mouse(wxEVT_MOTION, true), 15, 10);
    scene.HandleEvent(handle, Mouse(wxEVT_MOTION, true), 20, 10);
    scene.HandleEvent(handle, Mouse(wxEVT_LEFT_UP), 20, 10);
    EXPECT_EQ(PointsOf(*wire->GetSegments()).back(), std::make_pair(20.0, 10.0));
    EXPECT_EQ(wire->FindEndPin()->GetPosX(), 20);
    EXPECT_TRUE(wire->FindEndPin()->IsConnectedTo(target));
    EXPECT_EQ(scene.UndoSteps(), 1u);
    ASSERT_TRUE(scene.drawing->GetCanvasCommandProcessor()->Undo());
    EXPECT_EQ(PointsOf(*wire->GetSegments()).back(), std::make_pair(10.0, 10.0));
    EXPECT_EQ(wire->FindEndPin()->GetPosX(), 10);
    EXPECT_FALSE(wire->FindEndPin()->IsConnectedTo(target));
}

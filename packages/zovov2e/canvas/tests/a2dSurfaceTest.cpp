// Surfaces: the global vertex index over all rings, drawing all rings as one shape,
// hits in holes, deep-copied holes, conversions, the XML form and hole editing.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"

#include "artbase/a2dVertexList.h"
#include "artbase/a2dVpath.h"
#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPolyHandleL.h"
#include "canvas/a2dToolContr.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dSurface.h"
#include "canvas/a2dVectorPath.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
typedef std::vector<std::pair<double, double>> Points;

a2dVertexList* Ring(std::initializer_list<std::pair<double, double>> points)
{
    a2dVertexList* ring = new a2dVertexList();
    for (const auto& p : points)
        ring->push_back(new a2dLineSegment(p.first, p.second));
    return ring;
}

Points PointsOf(const a2dVertexList& ring)
{
    Points points;
    for (const a2dVertexList::Item& vertex : ring)
        points.emplace_back(vertex->m_x, vertex->m_y);
    return points;
}

// A square frame: outer ring counter-clockwise, the hole clockwise.
a2dSmrtPtr<a2dSurface> Frame()
{
    a2dSmrtPtr<a2dSurface> surface = new a2dSurface(Ring({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }));
    surface->AddHole(Ring({ { 2, 2 }, { 2, 8 }, { 8, 8 }, { 8, 2 } }));
    return surface;
}
} // namespace

TEST(a2dSurfaceTest, OneIndexAddressesEveryRing)
{
    a2dSmrtPtr<a2dSurface> surface = new a2dSurface(Ring({ { 0, 0 }, { 10, 0 }, { 5, 10 } }));
    a2dSmrtPtr<a2dVertexList> hole = Ring({ { 2, 2 }, { 2, 4 }, { 4, 4 }, { 4, 2 } });
    surface->AddHole(hole.Get());
    a2dVertexList* outer = surface->GetSegments();
    for (size_t i = 0; i <= 8; ++i)
    {
        SCOPED_TRACE(i);
        const bool inOuter = i <= 3;
        EXPECT_EQ(surface->GetSegmentListAtIndex(i), inOuter ? outer : hole.Get());
        a2dLineSegment* expected = i < 3 ? (*outer)[i] : (i >= 4 && i < 8 ? (*hole)[i - 4] : nullptr);
        EXPECT_EQ(surface->GetSegmentAtIndex(i), expected);
        if (expected)
        {
            EXPECT_EQ(surface->GetIndexSegment(expected), static_cast<int>(i));
        }
    }
    EXPECT_EQ(surface->GetSegmentListAtIndex(9), nullptr);
    EXPECT_EQ(surface->GetSegmentAtIndex(9), nullptr);
    EXPECT_EQ(surface->GetIndexSegment(nullptr), 2);
    a2dSmrtPtr<a2dLineSegment> foreign = new a2dLineSegment(1, 1);
    EXPECT_EQ(surface->GetIndexSegment(foreign.Get()), -1);

    // Insertion by index: before a hole vertex, at a hole's end, nowhere above.
    surface->InsertSegment(4, new a2dLineSegment(1, 1));
    surface->InsertSegment(9, new a2dLineSegment(3, 1));
    a2dSmrtPtr<a2dLineSegment> nowhere = new a2dLineSegment(9, 9);
    surface->InsertSegment(20, nowhere.Get());
    EXPECT_EQ(PointsOf(*hole), (Points{ { 1, 1 }, { 2, 2 }, { 2, 4 }, { 4, 4 }, { 4, 2 }, { 3, 1 } }));
    EXPECT_EQ(outer->size(), 3u);

    // Removal and moves find the vertex in whichever ring holds it.
    surface->SetPending(false);
    double x = -1, y = -1;
    a2dLineSegment* second = (*hole)[1];
    surface->SetPosXYSegment(second, 2.5, 2.5);
    EXPECT_EQ(PointsOf(*hole)[1], std::make_pair(2.5, 2.5));
    surface->RemoveSegment(x, y, second, false);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(2.5, 2.5));
    EXPECT_EQ(hole->size(), 5u);
    EXPECT_TRUE(surface->GetPending());
    x = y = -1;
    surface->RemoveSegment(x, y, foreign.Get(), false);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(-1.0, -1.0));
    EXPECT_EQ(hole->size(), 5u);
}

TEST(a2dSurfaceTest, DrawsAllRingsAsOneShapeAndLeavesThemOpen)
{
    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<RecordingPart> part = new RecordingPart(200, 200, drawer);
    drawer->SetUserToDeviceTransform(a2dAffineMatrix(1, 0, 0, 1, 0, 0));
    a2dSmrtPtr<a2dSurface> surface = Frame();
    surface->AddHole(Ring({ { 5, 5 } }));
    surface->AddHole(new a2dVertexList());
    a2dIterC ic(part.Get(), 0);
    surface->Render(ic, a2dBoundingBox::_IN);
    const RecordingDrawer::Call* call = drawer->Find("polypolygon");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->m_fillRule, wxWINDING_RULE);
    // The outer ring and the frame's hole, each closed on its first vertex.
    EXPECT_EQ(call->m_ringSizes, (std::vector<size_t>{ 5, 5 }));
    EXPECT_EQ(call->m_points.front(), call->m_points[4]);
    // The closing references are gone again.
    EXPECT_EQ(surface->GetSegments()->size(), 4u);
    EXPECT_EQ(surface->GetHoles()[0]->size(), 4u);
    EXPECT_EQ(surface->GetHoles()[1]->size(), 1u);
}

TEST(a2dSurfaceTest, PointsInAHoleHitTheHoleNotTheArea)
{
    a2dSmrtPtr<a2dSurface> surface = Frame();
    EXPECT_FALSE(surface->HitTestPolygon(wxPoint2DDouble(5, 5), 0).IsHit());
    EXPECT_TRUE(surface->HitTestPolygon(wxPoint2DDouble(1, 1), 0).IsFillHit());

    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    top->Append(surface.Get());
    struct Case
    {
        double x, y;
        bool hit;
        int minIndex;  // global index at least
    };
    for (const Case& c : { Case{ 5, 5, true, 5 }, Case{ 2, 5, true, 5 }, Case{ 1, 1, true, 0 },
                           Case{ 20, 20, false, 0 } })
    {
        SCOPED_TRACE(c.x);
        a2dIterC ic(part.Get(), 0);
        ic.SetHitMarginWorld(0.1);
        a2dHitEvent hit(c.x, c.y);
        wxUint8 kinds = 0x2;
        EXPECT_EQ(top->IsHitWorldChildren(ic, kinds, hit) == surface.Get(), c.hit);
        if (c.hit)
        {
            EXPECT_GE(static_cast<int>(hit.m_how.m_index), c.minIndex);
        }
    }
}

TEST(a2dSurfaceTest, CopiesOwnTheirHolesAndAddedHolesAreShared)
{
    a2dSmrtPtr<a2dVertexList> hole = Ring({ { 2, 2 }, { 2, 8 }, { 8, 8 } });
    a2dSmrtPtr<a2dSurface> surface = new a2dSurface(Ring({ { 0, 0 }, { 10, 0 }, { 10, 10 } }));
    surface->AddHole(hole.Get());
    EXPECT_EQ(surface->GetHoles()[0].Get(), hole.Get());
    a2dSmrtPtr<a2dObject> copy(surface->Clone(a2dObject::clone_flat));
    a2dSurface* copied = dynamic_cast<a2dSurface*>(copy.Get());
    ASSERT_TRUE(copied && copied->GetHoles().size() == 1);
    EXPECT_NE(copied->GetHoles()[0].Get(), hole.Get());
    copied->SetPosXYSegment(copied->GetHoles()[0]->front(), 3, 3);
    EXPECT_EQ(hole->front()->m_x, 2.0);

    // No contour, whatever is set.
    surface->SetContourWidth(5);
    EXPECT_EQ(surface->GetContourWidth(), 0.0);
    surface->ClearSegments();
    EXPECT_TRUE(surface->GetHoles().empty());
    EXPECT_TRUE(surface->GetSegments()->empty());
}

TEST(a2dSurfaceTest, ConversionsTreatEveryRing)
{
    a2dSmrtPtr<a2dSurface> surface = Frame();
    surface->AddHole(Ring({ { 5, 5 } }));
    surface->SetFill(wxColour(0, 0, 255));
    surface->SetLayer(3);

    // One path: the outer ring, then the hole between unstroked lines; a lone point
    // is left out.
    std::unique_ptr<a2dCanvasObjectList> paths(surface->ConvertToVpaths(true));
    ASSERT_EQ(paths->size(), 1u);
    const a2dVpath& path = static_cast<a2dVectorPath*>(paths->front())->GetSegments();
    ASSERT_EQ(path.size(), 4u + 7u);
    for (size_t i = 0; i + 1 < path.size(); ++i)
        EXPECT_EQ(path[i]->GetClose(), a2dVpathSegment::a2dPATHSEG_END_OPEN) << i;
    EXPECT_EQ(path.back()->GetClose(), a2dVpathSegment::a2dPATHSEG_END_CLOSED);
    EXPECT_TRUE(path[4]->GetNoStroke());
    EXPECT_TRUE(path.back()->GetNoStroke());
    EXPECT_EQ(std::make_pair(path.back()->m_x1, path.back()->m_y1), std::make_pair(0.0, 10.0));
    a2dSmrtPtr<a2dSurface> plain = new a2dSurface(Ring({ { 0, 0 }, { 10, 0 }, { 10, 10 } }));
    paths.reset(plain->ConvertToVpaths(true));
    EXPECT_EQ(static_cast<a2dVectorPath*>(paths->front())->GetSegments().back()->GetClose(),
              a2dVpathSegment::a2dPATHSEG_END_CLOSED);

    // One polygon or closed polyline per ring, lone point included.
    surface->SetPosXY(100, 0);
    std::unique_ptr<a2dCanvasObjectList> polygons(surface->ConvertToPolygons(true));
    ASSERT_EQ(polygons->size(), 3u);
    const a2dPolygonL* hole = static_cast<a2dPolygonL*>(std::next(polygons->begin())->Get());
    EXPECT_EQ(PointsOf(*hole->GetSegments()).front(), std::make_pair(102.0, 2.0));
    EXPECT_TRUE(hole->GetTransformMatrix().IsIdentity());
    EXPECT_EQ(hole->GetLayer(), 3);
    std::unique_ptr<a2dCanvasObjectList> polylines(surface->ConvertToPolylines(false));
    ASSERT_EQ(polylines->size(), 3u);
    const a2dPolylineL* outline = dynamic_cast<a2dPolylineL*>(polylines->front());
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->GetNumberOfSegments(), 5u);
    EXPECT_EQ(PointsOf(*outline->GetSegments()).back(), std::make_pair(0.0, 0.0));
    bool polygon = true;
    EXPECT_EQ(surface->ConvertToVertexList(polygon), nullptr);

    // Folding a rotation keeps the holes in place relative to the outer ring.
    a2dSmrtPtr<a2dSurface> turned = Frame();
    turned->SetTransformMatrix(0, 0, 1, 1, 90);
    turned->EliminateMatrix();
    EXPECT_NEAR(turned->GetHoles()[0]->front()->m_x, -2.0, 1e-9);
    EXPECT_NEAR(turned->GetHoles()[0]->front()->m_y, 2.0, 1e-9);
    EXPECT_NEAR((*turned->GetSegments())[1]->m_y, 10.0, 1e-9);
}

TEST(a2dSurfaceTest, XmlKeepsTheHolesTheElementsGive)
{
    a2dSmrtPtr<a2dSurface> surface = Frame();
    surface->GetHoles()[0]->push_back(new a2dArcSegment(8, 2, 5, 1));
    const std::string xml = a2dCanvasXmlTest::SaveXml(*surface);
    EXPECT_NE(xml.find("holes=\"1\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("<hole>"), std::string::npos) << xml;
    a2dSmrtPtr<a2dCanvasObject> loaded = a2dCanvasXmlTest::LoadXml(xml);
    a2dSurface* back = dynamic_cast<a2dSurface*>(loaded.Get());
    ASSERT_TRUE(back && back->GetHoles().size() == 1);
    EXPECT_EQ(PointsOf(*back->GetHoles()[0]), PointsOf(*surface->GetHoles()[0]));
    EXPECT_TRUE(back->GetHoles()[0]->back()->GetArc());
    EXPECT_EQ(PointsOf(*back->GetSegments()), PointsOf(*surface->GetSegments()));

    a2dSmrtPtr<a2dSurface> none = new a2dSurface(Ring({ { 0, 0 }, { 1, 0 }, { 1, 1 } }));
    EXPECT_NE(a2dCanvasXmlTest::SaveXml(*none).find("holes=\"0\""), std::string::npos);

    // The elements decide; a contour width read still widens the box.
    const std::string file = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                             "<o classname=\"a2dSurface\" points=\"3\" holes=\"5\" contourwidth=\"2\">"
                             "<xy x=\"0\" y=\"0\"/><xy x=\"10\" y=\"0\"/><xy x=\"10\" y=\"10\"/>"
                             "<hole><xy x=\"2\" y=\"1\"/><xy x=\"8\" y=\"1\"/><xy x=\"8\" y=\"7\"/></hole></o>\n";
    loaded = a2dCanvasXmlTest::LoadXml(file);
    back = dynamic_cast<a2dSurface*>(loaded.Get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetHoles().size(), 1u);
    EXPECT_EQ(back->GetContourWidth(), 0.0);
    EXPECT_DOUBLE_EQ(back->GetBbox().GetMinX(), -1.0);
}

// --- hole editing

namespace
{
wxMouseEvent Mouse(wxEventType type, bool leftHeld = false, bool alt = false, bool control = false)
{
    wxMouseEvent mouse(type);
    mouse.SetLeftDown(leftHeld || type == wxEVT_LEFT_DOWN);
    mouse.SetAltDown(alt);
    mouse.SetControlDown(control);
    return mouse;
}

class Controller : public a2dToolContr
{
public:
    using a2dToolContr::a2dToolContr;
};

// A surface in a drawing, shown in a part, edited in vertex mode.
struct SurfaceEditScene
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("surfaces", new a2dHabitat);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    a2dSmrtPtr<a2dSurface> source = Frame();
    a2dSmrtPtr<Controller> controller = new Controller(part.Get());
    a2dSmrtPtr<a2dBaseTool> tool = new a2dBaseTool(controller.Get());
    a2dSmrtPtr<a2dSurface> copy;

    explicit SurfaceEditScene(wxUint16 editmode = 1)
    {
        source->SetEditable(true);
        top->Append(source.Get());
        top->SetRoot(drawing.Get());
        part->SetShowObject(top.Get());
        tool->SetParentObject(top.Get());
        copy = dynamic_cast<a2dSurface*>(source->StartEdit(tool.Get(), editmode, 0));
    }
    ~SurfaceEditScene()
    {
        if (copy && copy->GetEditingRender())
            copy->EndEdit();
        part->ClearCorridor();
        part->SetShowObject(nullptr);
    }

    size_t Count(const wxString& name) const
    {
        size_t count = 0;
        for (const a2dCanvasObjectPtr& child : *copy->GetChildObjectList())
            if (dynamic_cast<a2dPolyHandleL*>(child.Get()) && !child->GetRelease() && child->GetName() == name)
                ++count;
        return count;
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
    void CopyEvent(const wxMouseEvent& mouse, double x, double y, const a2dHitResult& how)
    {
        a2dIterC ic(part.Get(), 0);
        a2dCanvasObjectMouseEvent event(&ic, copy.Get(), how, x, y, mouse);
        copy->ProcessEvent(event);
    }
    void HandleEvent(a2dCanvasObject* handle, const wxMouseEvent& mouse, double x, double y)
    {
        a2dIterC ic(part.Get(), 0);
        a2dIterCUScope level(ic, copy.Get());
        a2dHandleMouseEvent event(&ic, handle, x, y, mouse);
        copy->ProcessEvent(event);
    }
    a2dCanvasCommandProcessor* Processor() const { return drawing->GetCanvasCommandProcessor(); }
};

// An edge hit on the edge that starts at global index.
a2dHitResult EdgeHit(size_t index)
{
    return a2dHitResult(a2dHitResult::hit_stroke, a2dHitResult::stroke1_outside, a2dHitResult::stroke2_edgeother,
                        static_cast<int>(index));
}
} // namespace

TEST(a2dSurfaceEditingTest, HoleHandlesAndTheModifiersOfHoleEdges)
{
    SurfaceEditScene scene;
    ASSERT_TRUE(scene.copy);
    EXPECT_EQ(scene.Count("__index__"), 4u);
    EXPECT_EQ(scene.Count("__indexhole__"), 4u);

    // The hole's first edge runs from global index 5, (2, 2), to (2, 8).
    scene.CopyEvent(Mouse(wxEVT_LEFT_DOWN, false, true), 2, 5, EdgeHit(5));
    EXPECT_EQ(scene.Count("__inserthole__"), 1u);
    scene.CopyEvent(Mouse(wxEVT_LEFT_DOWN), 2, 5, EdgeHit(5));
    EXPECT_EQ(scene.Count("__segmenthole__"), 1u);
    // An edge of the outer ring is the polygon's.
    scene.CopyEvent(Mouse(wxEVT_LEFT_DOWN, false, true), 5, 0, EdgeHit(0));
    EXPECT_EQ(scene.Count("__inserthole__") + scene.Count("__segmenthole__"), 2u);
}

TEST(a2dSurfaceEditingTest, DraggedHoleVertexIsOneUndoStep)
{
    SurfaceEditScene scene;
    ASSERT_TRUE(scene.copy);
    a2dPolyHandleL* handle = scene.Handle("__indexhole__", 2);
    ASSERT_TRUE(handle);
    scene.HandleEvent(handle, Mouse(wxEVT_LEFT_DOWN), 8, 8);
    scene.HandleEvent(handle, Mouse(wxEVT_MOTION, true), 7, 7);
    EXPECT_EQ(PointsOf(*scene.copy->GetHoles()[0])[2], std::make_pair(7.0, 7.0));
    EXPECT_EQ(PointsOf(*scene.source->GetHoles()[0])[2], std::make_pair(8.0, 8.0));
    scene.HandleEvent(handle, Mouse(wxEVT_LEFT_UP), 7, 7);
    EXPECT_EQ(PointsOf(*scene.source->GetHoles()[0])[2], std::make_pair(7.0, 7.0));
    ASSERT_TRUE(scene.Processor()->Undo());
    EXPECT_EQ(PointsOf(*scene.source->GetHoles()[0])[2], std::make_pair(8.0, 8.0));
}

TEST(a2dSurfaceEditingTest, AltPressDragInsertsIntoTheSameHoleOfTheSource)
{
    SurfaceEditScene scene;
    ASSERT_TRUE(scene.copy);
    scene.CopyEvent(Mouse(wxEVT_LEFT_DOWN, false, true), 2, 5, EdgeHit(5));
    a2dPolyHandleL* handle = scene.Handle("__inserthole__");
    ASSERT_TRUE(handle);
    scene.HandleEvent(handle, Mouse(wxEVT_MOTION, true), 3, 5);
    scene.HandleEvent(handle, Mouse(wxEVT_LEFT_UP), 3, 5);
    const Points expected{ { 2, 2 }, { 3, 5 }, { 2, 8 }, { 8, 8 }, { 8, 2 } };
    EXPECT_EQ(PointsOf(*scene.copy->GetHoles()[0]), expected);
    EXPECT_EQ(PointsOf(*scene.source->GetHoles()[0]), expected);
    EXPECT_EQ(scene.source->GetSegments()->size(), 4u);
}

TEST(a2dSurfaceEditingTest, DraggedHoleEdgeKeepsItsShapeInTwoUndoSteps)
{
    SurfaceEditScene scene;
    ASSERT_TRUE(scene.copy);
    scene.CopyEvent(Mouse(wxEVT_LEFT_DOWN), 2, 5, EdgeHit(5));
    a2dPolyHandleL* handle = scene.Handle("__segmenthole__");
    ASSERT_TRUE(handle);
    scene.HandleEvent(handle, Mouse(wxEVT_MOTION, true), 3, 5);
    scene.HandleEvent(handle, Mouse(wxEVT_LEFT_UP), 3, 5);
    EXPECT_EQ(PointsOf(*scene.source->GetHoles()[0]),
              (Points{ { 3, 2 }, { 3, 8 }, { 8, 8 }, { 8, 2 } }));
    EXPECT_EQ(scene.Count("__segmenthole__"), 0u);
    ASSERT_TRUE(scene.Processor()->Undo());
    ASSERT_TRUE(scene.Processor()->Undo());
    EXPECT_EQ(PointsOf(*scene.source->GetHoles()[0]), (Points{ { 2, 2 }, { 2, 8 }, { 8, 8 }, { 8, 2 } }));
}

TEST(a2dSurfaceEditingTest, CtrlPressRemovesHoleVerticesAltPressDoesNot)
{
    SurfaceEditScene scene;
    ASSERT_TRUE(scene.copy);
    scene.HandleEvent(scene.Handle("__indexhole__"), Mouse(wxEVT_LEFT_DOWN, false, true), 2, 2);
    EXPECT_EQ(scene.source->GetHoles()[0]->size(), 4u);
    scene.HandleEvent(scene.Handle("__indexhole__"), Mouse(wxEVT_LEFT_UP), 2, 2);
    for (size_t left = 4; left > 0; --left)
    {
        a2dPolyHandleL* handle = scene.Handle("__indexhole__");
        ASSERT_TRUE(handle);
        scene.HandleEvent(handle, Mouse(wxEVT_LEFT_DOWN, false, false, true), handle->GetPosX(), handle->GetPosY());
        EXPECT_EQ(scene.copy->GetHoles()[0]->size(), left - 1);
        EXPECT_EQ(scene.source->GetHoles()[0]->size(), left - 1);
    }
}

TEST(a2dSurfaceEditingTest, OtherEditModesMakeTheBoxHandlesOnceAndHoleHandlesStayInert)
{
    SurfaceEditScene boxes(0);
    ASSERT_TRUE(boxes.copy);
    EXPECT_EQ(boxes.Count("__indexhole__"), 0u);
    EXPECT_EQ(boxes.Count("__index__"), 0u);
    EXPECT_GT(boxes.copy->GetChildObjectsCount(), 0u);

    SurfaceEditScene scene;
    ASSERT_TRUE(scene.copy);
    a2dCanvasObject::PROPID_Editmode->SetPropertyToObject(scene.copy.Get(), wxUint16(0));
    a2dPolyHandleL* handle = scene.Handle("__indexhole__");
    scene.HandleEvent(handle, Mouse(wxEVT_LEFT_DOWN, false, false, true), 2, 2);
    EXPECT_EQ(scene.copy->GetHoles()[0]->size(), 4u);
}

// Layer walkers: the fourteen layer operations, small objects and segments, allowed
// objects, and rendering layer by layer.
#include "testsupport/a2dTestSupport.h"

#include <cfloat>
#include <cmath>
#include <functional>

#include "a2dCanvasRenderTestObjects.h"
#include "a2dCanvasTestObjects.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCircle.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dSLine.h"
#include "canvas/a2dVectorPath.h"
#include "canvas/a2dWalker_LayerGroup.h"
#include "canvas/a2dWalker_RenderLayers.h"

namespace
{
std::vector<a2dCanvasObject*> Children(a2dCanvasObject* object)
{
    std::vector<a2dCanvasObject*> all;
    if (object->HasChildren())
        for (const a2dCanvasObjectPtr& child : *object->GetChildObjectList())
            if (child && !child->GetRelease())
                all.push_back(child.Get());
    return all;
}

template <class T>
std::vector<T*> OfClass(a2dCanvasObject* object)
{
    std::vector<T*> found;
    for (a2dCanvasObject* child : Children(object))
        if (T* typed = dynamic_cast<T*>(child))
            found.push_back(typed);
    return found;
}

a2dVertexList* Regular(double r, int count)
{
    a2dVertexList* list = new a2dVertexList();
    for (int k = 0; k < count; ++k)
        list->push_back(new a2dLineSegment(r * std::cos(2 * M_PI * k / count), r * std::sin(2 * M_PI * k / count)));
    return list;
}

a2dVertexList* Line(std::initializer_list<std::pair<double, double>> points)
{
    a2dVertexList* list = new a2dVertexList();
    for (const auto& p : points)
        list->push_back(new a2dLineSegment(p.first, p.second));
    return list;
}

template <class T>
T* OnLayer(T* object, wxUint16 layer)
{
    object->SetLayer(layer);
    return object;
}

// An operation on layer 1 to target 5 over start.
bool RunOperation(a2dCanvasObject* start, const a2dLayerOperation* operation,
         const std::function<void(a2dWalker_LayerCanvasObjects&)>& setUp = {})
{
    a2dWalker_LayerCanvasObjects walker;
    walker.m_sourceLayers = { 1 };
    walker.SetTarget(5);
    walker.m_operation = operation;
    if (setUp)
        setUp(walker);
    return walker.Start(start);
}
} // namespace

TEST(a2dLayerWalkerTest, FieldsStartAtTheirDefaultsAndInitializeRestoresThem)
{
    a2dWalker_LayerCanvasObjects walker;
    const double epsilon = a2dCanvasGlobals->GetHabitat()->GetCoordinateEpsilon();
    auto expectDefaults = [&]() {
        EXPECT_EQ(walker.m_targetLayer, 0);
        EXPECT_FALSE(walker.m_onlySelected);
        EXPECT_FALSE(walker.m_otherSwitch);
        EXPECT_EQ(walker.m_minRadius, 0.0);
        EXPECT_EQ(walker.m_maxRadius, DBL_MAX);
        EXPECT_EQ(walker.m_aberration, epsilon);
        EXPECT_EQ(walker.m_arcToLineAberration, 0.0);
        EXPECT_EQ(walker.m_distance, 100.0);
        EXPECT_FALSE(walker.m_contourFlagA);
        EXPECT_TRUE(walker.m_contourFlagB);
        EXPECT_FALSE(walker.m_detectCircle);
        EXPECT_EQ(walker.m_area, 0.0);
        EXPECT_EQ(walker.m_minDistance, 0.0);
        EXPECT_EQ(walker.m_operation, a2dLayerOperation::Move);
    };
    expectDefaults();
    walker.m_targetLayer = 3;
    walker.m_arcToLineAberration = 2;
    walker.m_minDistance = 4;
    walker.m_operation = a2dLayerOperation::Area;
    walker.m_sourceLayers = { 2 };
    walker.Initialize();
    expectDefaults();
    EXPECT_EQ(walker.m_sourceLayers, std::vector<wxInt16>{ 2 });

    a2dWalker_DetectSmall small;
    a2dWalker_DetectSmallSegments segments;
    a2dWalker_AllowedObjects allowed;
    EXPECT_EQ(small.m_size, 0.0);
    EXPECT_EQ(segments.m_size, 0.0);
    EXPECT_FALSE(allowed.m_output);
    EXPECT_FALSE(small.m_toCVG);
    small.m_toCVG = true;
    small.Initialize();
    EXPECT_FALSE(small.m_toCVG);
}

TEST(a2dLayerWalkerTest, SetTargetAbove32765AssertsAndStoresAllTheSame)
{
    a2dWalker_LayerGroup walker;
    A2D_EXPECT_ASSERT(walker.SetTarget(32766), " targetlayer > wxMAXLAYER, index to high");
    EXPECT_EQ(walker.m_targetLayer, 32766);
    A2D_EXPECT_NO_ASSERT(walker.SetTarget(32765));
    EXPECT_EQ(walker.m_targetLayer, 32765);
}

TEST(a2dLayerWalkerTest, MoveTakesTheSourceLayersOrEveryLayer)
{
    struct Case
    {
        std::vector<wxInt16> sources;
        bool onlySelected;
        std::vector<wxUint16> layers;
    };
    const Case cases[] = {
        { { 1 }, false, { 5, 2, 5 } },
        { { 0x7fff }, false, { 5, 5, 5 } },
        { { 1, 2 }, true, { 5, 2, 1 } },
        { { 7 }, false, { 1, 2, 1 } },
    };
    for (const Case& c : cases)
    {
        a2dCanvasObjectPtr start = new a2dCanvasObject();
        TestRect* a = OnLayer(new TestRect(0, 0, 1, 1, "a"), 1);
        TestRect* b = OnLayer(new TestRect(0, 0, 1, 1, "b"), 2);
        TestRect* d = OnLayer(new TestRect(0, 0, 1, 1, "d"), 1);
        a->SetSelected(true);
        for (TestRect* r : { a, b, d })
            start->Append(r);
        a2dWalker_LayerCanvasObjects walker;
        walker.m_sourceLayers = c.sources;
        walker.m_onlySelected = c.onlySelected;
        walker.SetTarget(5);
        const bool found = walker.Start(start.Get());
        EXPECT_EQ(found, c.layers != std::vector<wxUint16>({ 1, 2, 1 }));
        EXPECT_EQ((std::vector<wxUint16>{ a->GetLayer(), b->GetLayer(), d->GetLayer() }), c.layers);
    }
}

TEST(a2dLayerWalkerTest, CopyCopiesEachSourceObjectOnceAndDeleteReleases)
{
    a2dCanvasObjectPtr start = new a2dCanvasObject();
    start->Append(OnLayer(new TestRect(0, 0, 1, 1, "a"), 1));
    start->Append(OnLayer(new TestRect(5, 0, 1, 1, "b"), 1));
    EXPECT_TRUE(RunOperation(start.Get(), a2dLayerOperation::Copy));
    const std::vector<a2dCanvasObject*> all = Children(start.Get());
    ASSERT_EQ(all.size(), 4u);
    // Copies go first, each with Bin on the target layer.
    EXPECT_EQ(all[0]->GetName(), "b");
    EXPECT_EQ(all[1]->GetName(), "a");
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_TRUE(all[i]->GetBin());
        EXPECT_EQ(all[i]->GetLayer(), 5);
        EXPECT_EQ(all[i + 2]->GetLayer(), 1);
    }

    EXPECT_TRUE(RunOperation(start.Get(), a2dLayerOperation::Delete));
    EXPECT_EQ(Children(start.Get()).size(), 2u);
}

TEST(a2dLayerWalkerTest, PolylineOutlineNeedsAContourWidth)
{
    a2dCanvasObjectPtr start = new a2dCanvasObject();
    a2dPolylineL* thin = OnLayer(new a2dPolylineL(Line({ { 0, 0 }, { 10, 0 } })), 1);
    start->Append(thin);
    EXPECT_TRUE(RunOperation(start.Get(), a2dLayerOperation::PolylineOutline));
    EXPECT_EQ(Children(start.Get()).size(), 1u);

    thin->SetContourWidth(2);
    EXPECT_TRUE(RunOperation(start.Get(), a2dLayerOperation::PolylineOutline));
    const std::vector<a2dCanvasObject*> all = Children(start.Get());
    ASSERT_EQ(all.size(), 2u);
    a2dPolygonL* outline = dynamic_cast<a2dPolygonL*>(all[1]);
    ASSERT_TRUE(outline);
    EXPECT_EQ(dynamic_cast<a2dPolylineL*>(all[1]), nullptr);
    EXPECT_EQ(outline->GetLayer(), 5);
    const a2dBoundingBox box = outline->GetBbox();
    EXPECT_NEAR(box.GetMinY(), -1, 1e-9);
    EXPECT_NEAR(box.GetMaxY(), 1, 1e-9);
}

TEST(a2dLayerWalkerTest, ArcFittingDetectsACircle)
{
    a2dCanvasObjectPtr start = new a2dCanvasObject();
    a2dPolygonL* polygon = OnLayer(new a2dPolygonL(Regular(100, 64)), 1);
    polygon->SetPosXY(30, 40);
    start->Append(polygon);
    EXPECT_TRUE(RunOperation(start.Get(), a2dLayerOperation::PolygonArcFitting, [](a2dWalker_LayerCanvasObjects& w) {
        w.m_aberration = 0.2;
        w.m_detectCircle = true;
    }));
    const std::vector<a2dCircle*> circles = OfClass<a2dCircle>(start.Get());
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(OfClass<a2dPolygonL>(start.Get()).size(), 1u); // the source only
    EXPECT_NEAR(circles[0]->GetPosX(), 30, 1e-6);
    EXPECT_NEAR(circles[0]->GetPosY(), 40, 1e-6);
    EXPECT_NEAR(circles[0]->GetRadius(), 100, 1e-6);
    EXPECT_EQ(circles[0]->GetLayer(), 5);

    // Without the switch: a fitted copy, the source untouched.
    a2dCanvasObjectPtr start2 = new a2dCanvasObject();
    a2dPolygonL* source = OnLayer(new a2dPolygonL(Regular(100, 64)), 1);
    start2->Append(source);
    RunOperation(start2.Get(), a2dLayerOperation::PolygonArcFitting, [](a2dWalker_LayerCanvasObjects& w) { w.m_aberration = 0.2; });
    const std::vector<a2dPolygonL*> polygons = OfClass<a2dPolygonL>(start2.Get());
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_TRUE(polygons[0]->GetSegments()->HasArcs());
    EXPECT_LT(polygons[0]->GetSegments()->size(), 64u);
    EXPECT_EQ(source->GetSegments()->size(), 64u);
}

TEST(a2dLayerWalkerTest, ConversionsPutTheirResultsOnTheTarget)
{
    struct Case
    {
        const a2dLayerOperation* operation;
        size_t added;
        const char* className;
    };
    const Case cases[] = {
        { a2dLayerOperation::ToPolygons, 1, "a2dPolygonL" },
        { a2dLayerOperation::ToPolygonsArcsToLines, 1, "a2dPolygonL" },
        { a2dLayerOperation::ToVectorPaths, 1, "a2dVectorPath" },
        { a2dLayerOperation::PolygonsToParts, 4, "a2dSLine" },
        { a2dLayerOperation::ToPolylines, 1, "a2dPolylineL" },
        { a2dLayerOperation::Offset, 1, "a2dPolygonL" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.operation->m_number);
        a2dCanvasObjectPtr start = new a2dCanvasObject();
        start->Append(OnLayer(new a2dRect(0, 0, 10, 5), 1));
        EXPECT_TRUE(RunOperation(start.Get(), c.operation, [](a2dWalker_LayerCanvasObjects& w) { w.m_distance = 1; }));
        const std::vector<a2dCanvasObject*> all = Children(start.Get());
        ASSERT_EQ(all.size(), c.added + 1);
        for (size_t i = 0; i < c.added; ++i)
        {
            EXPECT_EQ(all[i]->GetClassInfo()->GetClassName(), wxString(c.className));
            EXPECT_EQ(all[i]->GetLayer(), 5);
            // The offset band is no source of the walk, the others are flagged.
            EXPECT_EQ(all[i]->GetBin(), c.operation != a2dLayerOperation::Offset);
        }
        // A line on the source layer gives no polygon of more than two points.
        a2dCanvasObjectPtr lines = new a2dCanvasObject();
        lines->Append(OnLayer(new a2dSLine(0, 0, 10, 0), 1));
        EXPECT_TRUE(RunOperation(lines.Get(), a2dLayerOperation::ToPolygons));
        EXPECT_EQ(Children(lines.Get()).size(), 1u);
    }
}

TEST(a2dLayerWalkerTest, ThinningAndArea)
{
    a2dCanvasObjectPtr start = new a2dCanvasObject();
    a2dPolylineL* line = OnLayer(new a2dPolylineL(Line({ { 0, 0 }, { 0.5, 0 }, { 10, 0 } })), 1);
    start->Append(line);
    // Distance 0 (the default): nothing removed, the object still moves to the target.
    EXPECT_TRUE(RunOperation(start.Get(), a2dLayerOperation::ThinOutPoints));
    EXPECT_EQ(line->GetSegments()->size(), 3u);
    EXPECT_EQ(line->GetLayer(), 5);
    line->SetLayer(1);
    RunOperation(start.Get(), a2dLayerOperation::ThinOutPoints, [](a2dWalker_LayerCanvasObjects& w) { w.m_minDistance = 1; });
    EXPECT_EQ(line->GetSegments()->size(), 2u);
    line->SetLayer(1);

    a2dWalker_LayerCanvasObjects area;
    area.m_sourceLayers = { 1 };
    area.m_operation = a2dLayerOperation::Area;
    start->Append(OnLayer(new a2dRect(0, 0, 10, 5), 1));
    start->Append(OnLayer(new a2dRect(20, 0, 2, 2), 1));
    EXPECT_TRUE(area.Start(start.Get()));
    // The polyline without contour width counts nothing.
    EXPECT_NEAR(area.m_area, 54.0, 1e-9);
}

TEST(a2dLayerWalkerTest, DetectSmallTakesNineByNineNotNineByTen)
{
    a2dCanvasObjectPtr start = new a2dCanvasObject();
    start->Append(new TestRect(0, 0, 9, 9, "small"));
    start->Append(new TestRect(20, 0, 9, 10, "tall"));
    a2dWalker_DetectSmall walker;
    walker.m_sourceLayers = { 0 };
    walker.m_size = 10;
    walker.SetTarget(3);
    EXPECT_TRUE(walker.Start(start.Get()));
    const std::vector<a2dCanvasObject*> all = Children(start.Get());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->GetName(), "small");
    EXPECT_EQ(all[0]->GetLayer(), 3);
    EXPECT_TRUE(all[0]->GetBin());

    // As CVG text, the drawing unchanged.
    a2dCanvasObjectPtr start2 = new a2dCanvasObject();
    start2->Append(new TestRect(0, 0, 9, 9, "small"));
    a2dWalker_DetectSmall toText;
    toText.m_sourceLayers = { 0 };
    toText.m_size = 10;
    toText.m_toCVG = true;
    EXPECT_TRUE(toText.Start(start2.Get()));
    EXPECT_EQ(Children(start2.Get()).size(), 1u);
    const wxString text = toText.GetCVGText();
    EXPECT_TRUE(text.StartsWith("<?xml version=\"1.0\""));
    EXPECT_NE(text.Find("<cvg classname=\"a2dIOHandlerCVGOut\""), wxNOT_FOUND) << text;
    EXPECT_NE(text.Find("<o classname=\"a2dCanvasObject\""), wxNOT_FOUND) << text;
    EXPECT_NE(text.Find("classname=\"TestRect\""), wxNOT_FOUND) << text;
    EXPECT_NE(text.Find("</cvg>"), wxNOT_FOUND) << text;
}

TEST(a2dLayerWalkerTest, DetectSmallSegmentsAndAllowedObjects)
{
    a2dCanvasObjectPtr start = new a2dCanvasObject();
    a2dPolylineL* line = new a2dPolylineL(Line({ { 0, 0 }, { 10, 0 }, { 10, 0.5 }, { 20, 0.5 } }));
    line->SetPosXY(100, 0);
    start->Append(line);
    start->Append(new a2dPolylineL(Line({ { 0, 0 }, { 10, 0 }, { 20, 0 } })));
    a2dWalker_DetectSmallSegments segments;
    segments.m_sourceLayers = { 0 };
    segments.m_size = 1;
    segments.SetTarget(4);
    EXPECT_TRUE(segments.Start(start.Get()));
    const std::vector<a2dCanvasObject*> all = Children(start.Get());
    ASSERT_EQ(all.size(), 3u);
    a2dPolylineL* marks = dynamic_cast<a2dPolylineL*>(all[2]);
    ASSERT_TRUE(marks);
    EXPECT_EQ(marks->GetLayer(), 4);
    EXPECT_EQ(marks->GetSegments()->size(), 2u);
    EXPECT_EQ(marks->GetPosX(), 100);

    // Allowed objects: without output only the answer.
    a2dWalker_AllowedObjects allowed;
    allowed.m_sourceLayers = { 0 };
    allowed.AddClassName("a2dRect");
    EXPECT_FALSE(allowed.Start(start.Get()));
    allowed.Initialize();
    allowed.AddClassName("a2dPolylineL");
    EXPECT_TRUE(allowed.Start(start.Get()));
    EXPECT_EQ(Children(start.Get()).size(), 3u);
    allowed.m_output = true;
    allowed.SetTarget(6);
    EXPECT_TRUE(allowed.Start(start.Get()));
    // The two polylines of layer 0 are copied; the marks lie on layer 4.
    EXPECT_EQ(Children(start.Get()).size(), 5u);
}

TEST(a2dLayerWalkerTest, RenderLayersCullsSmallObjectsButNeverAZeroWidthBox)
{
    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<RecordingPart> part = new RecordingPart(200, 200, drawer);
    drawer->SetUserToDeviceTransform(a2dAffineMatrix(1, 0, 0, 1, 0, 0));
    drawer->SetPrimitiveThreshold(5);
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    top->Append(new RenderRect("big", 10, 10, 20, 20));
    top->Append(new RenderRect("tiny", 50, 50, 2, 2));
    top->Append(new RenderRect("vertical", 80, 10, 0, 2));
    a2dCanvasObject* other = new RenderRect("otherlayer", 10, 60, 20, 20);
    other->SetLayer(3);
    top->Append(other);

    a2dIterC ic(part.Get(), 0);
    ic.SetLayer(0);
    a2dWalker_RenderLayers walker(ic);
    EXPECT_TRUE(walker.Start(top.Get()));
    EXPECT_EQ(drawer->Tags(), (std::vector<wxString>{ "big", "vertical" }));

    drawer->m_calls.clear();
    drawer->SetThresholdDrawRectangle(true);
    ic.SetLayer(wxLAYER_ALL);
    walker.Start(top.Get());
    EXPECT_EQ(drawer->Tags(), (std::vector<wxString>{ "big", "", "vertical", "otherlayer" }));
    EXPECT_DOUBLE_EQ(drawer->m_calls[1].m_x1, 50.0);
}

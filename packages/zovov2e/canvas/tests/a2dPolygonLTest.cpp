// Polygons: vertex operations and their index rules, redundant vertices, the undoable
// vertex commands, the edit handle's binding, spline approximation and the XML form.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasXmlTestSupport.h"
#include "a2dPolyTestSupport.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPolyHandleL.h"
#include "canvas/a2dPolygonL.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
using a2dPolyTest::MakeList;
using a2dPolyTest::Points;
using a2dPolyTest::PointsOf;

// A polygon in a drawing, so that commands have a processor.
struct PolygonScene
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("poly", new a2dHabitat);
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    a2dSmrtPtr<a2dPolygonL> polygon;

    explicit PolygonScene(const Points& points) : polygon(new a2dPolygonL(MakeList(points)))
    {
        top->Append(polygon.Get());
        top->SetRoot(drawing.Get());
    }
    a2dCanvasCommandProcessor* Processor() const { return drawing->GetCanvasCommandProcessor(); }
};
} // namespace

// --- index rules

TEST(a2dPolygonLTest, IndexRulesAtMinusOneCountAndBeyond)
{
    const Points triangle{ { 0, 0 }, { 10, 0 }, { 10, 10 } };
    struct Case
    {
        int index;
        Points afterAdd;       // AddPoint(99, 99, index)
        Points afterRemove;    // RemoveSegment(x, y, index)
        double getX;           // GetPosXYSegment(index), 7 when left unchanged
        bool listAtIndex;      // GetSegmentListAtIndex(index) not null
    };
    const Case cases[] = {
        { -1, { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 99, 99 } }, { { 0, 0 }, { 10, 0 } }, 10, false },
        { 0, { { 99, 99 }, { 0, 0 }, { 10, 0 }, { 10, 10 } }, { { 10, 0 }, { 10, 10 } }, 0, true },
        { 3, { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 99, 99 } }, triangle, 7, true },
        { 4, { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 99, 99 } }, triangle, 7, false },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.index);
        a2dSmrtPtr<a2dPolygonL> add = new a2dPolygonL(MakeList(triangle));
        add->AddPoint(99, 99, c.index);
        EXPECT_EQ(PointsOf(*add->GetSegments()), c.afterAdd);

        a2dSmrtPtr<a2dPolygonL> remove = new a2dPolygonL(MakeList(triangle));
        double x = 7, y = 7;
        remove->RemoveSegment(x, y, c.index);
        EXPECT_EQ(PointsOf(*remove->GetSegments()), c.afterRemove);
        EXPECT_TRUE(remove->GetPending());

        a2dSmrtPtr<a2dPolygonL> get = new a2dPolygonL(MakeList(triangle));
        x = 7;
        get->GetPosXYSegment(c.index, x, y);
        EXPECT_EQ(x, c.getX);
        if (c.index >= 0)
        {
            EXPECT_EQ(get->GetSegmentListAtIndex(static_cast<size_t>(c.index)) != nullptr, c.listAtIndex);
        }
    }

    a2dSmrtPtr<a2dPolygonL> empty = new a2dPolygonL();
    EXPECT_EQ(empty->GetIndexSegment(nullptr), -1);
    a2dSmrtPtr<a2dPolygonL> polygon = new a2dPolygonL(MakeList(triangle));
    EXPECT_EQ(polygon->GetIndexSegment(nullptr), 2);
    a2dSmrtPtr<a2dLineSegment> stranger = new a2dLineSegment(1, 1);
    EXPECT_EQ(polygon->GetIndexSegment(stranger.Get()), -1);
}

TEST(a2dPolygonLTest, InsertBeyondTheCountAssertsAndInsertsNothing)
{
    a2dSmrtPtr<a2dPolygonL> polygon = new a2dPolygonL(MakeList({ { 0, 0 } }));
    a2dSmrtPtr<a2dLineSegment> point = new a2dLineSegment(5, 5);
    A2D_EXPECT_ASSERT(polygon->InsertSegment(2, point.Get()), "index higher than list size");
    EXPECT_EQ(polygon->GetNumberOfSegments(), 1u);
}

TEST(a2dPolygonLTest, AddPointFromWorldAndBeforeAStrangerVertex)
{
    a2dSmrtPtr<a2dPolygonL> polygon = new a2dPolygonL(MakeList({ { 0, 0 } }));
    polygon->SetPosXY(5, 5);
    polygon->AddPoint(20, 30, nullptr, true);
    EXPECT_EQ(PointsOf(*polygon->GetSegments()), (Points{ { 0, 0 }, { 15, 25 } }));

    a2dSmrtPtr<a2dLineSegment> stranger = new a2dLineSegment(1, 1);
    a2dSmrtPtr<a2dLineSegment> orphan = polygon->AddPoint(3, 3, stranger.Get());
    ASSERT_TRUE(orphan);
    EXPECT_EQ(polygon->GetNumberOfSegments(), 2u);
    EXPECT_EQ(polygon->GetIndexSegment(orphan.Get()), -1);
}

TEST(a2dPolygonLTest, MiddlePointOfAnArcGoesOntoTheChordBisector)
{
    a2dVertexList* list = MakeList({ { 0, 0 } });
    list->push_back(new a2dArcSegment(10, 0, 5, 5));
    a2dSmrtPtr<a2dPolygonL> polygon = new a2dPolygonL(list);
    polygon->SetPosXYMidSegment(1, 8, 3);
    double x = 0, y = 0;
    polygon->GetPosXYMidSegment(1, x, y);
    EXPECT_DOUBLE_EQ(x, 5.0);
    EXPECT_DOUBLE_EQ(y, 3.0);

    x = y = 7;
    A2D_EXPECT_ASSERT(polygon->GetPosXYMidSegment(0, x, y), "this is not an arc segment.");
    EXPECT_EQ(x, 7);
}

// --- redundant vertices

TEST(a2dPolygonLTest, RemoveRedundantDropsDuplicatesAndAxisRunsButNotTheClosingEdge)
{
    const std::pair<Points, Points> cases[] = {
        { { { 0, 0 }, { 0, 0 }, { 5, 0 }, { 10, 0 }, { 10, 10 } }, { { 0, 0 }, { 10, 0 }, { 10, 10 } } },
        { { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 }, { 0, 5 } },
          { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 }, { 0, 5 } } },
        // Slanted collinear points stay.
        { { { 0, 0 }, { 5, 5 }, { 10, 10 } }, { { 0, 0 }, { 5, 5 }, { 10, 10 } } },
    };
    for (const auto& c : cases)
    {
        a2dSmrtPtr<a2dPolygonL> polygon = new a2dPolygonL(MakeList(c.first));
        polygon->RemoveRedundant();
        EXPECT_EQ(PointsOf(*polygon->GetSegments()), c.second);
    }
}

TEST(a2dPolygonLTest, RemoveRedundantKeepsAnArcAndMirrorsRemovalsAsUndoableCommands)
{
    PolygonScene scene({ { 0, 0 }, { 0, 0 }, { 5, 0 }, { 10, 0 }, { 10, 10 } });
    a2dSmrtPtr<a2dPolygonL> copy = wxStaticCast(scene.polygon->Clone(a2dObject::clone_flat), a2dPolygonL);
    copy->SetRoot(scene.drawing.Get());
    copy->RemoveRedundant(scene.polygon.Get());
    EXPECT_EQ(PointsOf(*scene.polygon->GetSegments()), (Points{ { 0, 0 }, { 10, 0 }, { 10, 10 } }));
    while (scene.Processor()->CanUndo())
        scene.Processor()->Undo();
    EXPECT_EQ(PointsOf(*scene.polygon->GetSegments()),
              (Points{ { 0, 0 }, { 0, 0 }, { 5, 0 }, { 10, 0 }, { 10, 10 } }));

    // The first of a pair that is an arc stays.
    a2dVertexList* list = MakeList({ { 0, 0 } });
    list->push_back(new a2dArcSegment(0, 0, 1, 1));
    list->push_back(new a2dLineSegment(0, 0));
    a2dSmrtPtr<a2dPolygonL> arcs = new a2dPolygonL(list);
    arcs->RemoveRedundant();
    EXPECT_EQ(arcs->GetNumberOfSegments(), 2u);
    EXPECT_TRUE((*arcs->GetSegments())[0]->GetArc());
}

// --- undoable vertex commands

TEST(a2dPolygonLTest, VertexCommandsDoAndUndo)
{
    PolygonScene scene({ { 0, 0 }, { 10, 0 }, { 10, 10 } });
    a2dPolygonL* polygon = scene.polygon.Get();
    a2dCanvasCommandProcessor* processor = scene.Processor();
    const Points start = PointsOf(*polygon->GetSegments());
    a2dLineSegment* second = (*polygon->GetSegments())[1];

    struct Step
    {
        const char* name;
        a2dCommand* command;
        Points done;
    };
    const Step steps[] = {
        { "move", new a2dCommand_MoveSegment(polygon, 12, 2, second), { { 0, 0 }, { 12, 2 }, { 10, 10 } } },
        { "add", new a2dCommand_AddPoint(polygon, 5, -1, second), { { 0, 0 }, { 5, -1 }, { 10, 0 }, { 10, 10 } } },
        { "add last", new a2dCommand_AddPoint(polygon, 0, 10, nullptr), { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } } },
        { "remove vertex", new a2dCommand_RemoveSegment(polygon, second), { { 0, 0 }, { 10, 10 } } },
        { "remove index", new a2dCommand_RemoveSegment(polygon, -1), { { 0, 0 }, { 10, 0 } } },
        { "set list", new a2dCommand_SetSegments(polygon, MakeList({ { 1, 1 } })), { { 1, 1 } } },
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        polygon->SetPending(false);
        ASSERT_TRUE(processor->Submit(step.command, true));
        EXPECT_EQ(PointsOf(*polygon->GetSegments()), step.done);
        EXPECT_TRUE(polygon->GetPending());
        ASSERT_TRUE(processor->Undo());
        EXPECT_EQ(PointsOf(*polygon->GetSegments()), start);
        ASSERT_TRUE(processor->Redo());
        EXPECT_EQ(PointsOf(*polygon->GetSegments()), step.done);
        ASSERT_TRUE(processor->Undo());
    }
    // The vertex removed and put back is the very same one.
    EXPECT_EQ((*polygon->GetSegments())[1], second);
}

TEST(a2dPolygonLTest, MoveMidSegmentCommandMovesTheArcMiddleBack)
{
    a2dVertexList* list = MakeList({ { 0, 0 } });
    list->push_back(new a2dArcSegment(10, 0, 5, 5));
    PolygonScene scene({});
    scene.polygon->SetSegments(list);
    a2dLineSegment* arc = (*list)[1];
    ASSERT_TRUE(scene.Processor()->Submit(new a2dCommand_MoveMidSegment(scene.polygon.Get(), 5, -4, arc), true));
    EXPECT_DOUBLE_EQ(static_cast<a2dArcSegment*>(arc)->m_y2, -4.0);
    ASSERT_TRUE(scene.Processor()->Undo());
    EXPECT_DOUBLE_EQ(static_cast<a2dArcSegment*>(arc)->m_y2, 5.0);
}

// --- the edit handle

TEST(a2dPolygonLTest, HandleBindingSurvivesInsertionAndListReplacement)
{
    a2dSmrtPtr<a2dPolygonL> polygon = new a2dPolygonL(MakeList({ { 0, 0 }, { 10, 0 }, { 10, 10 } }));
    a2dVertexList* list = polygon->GetSegments();
    a2dSmrtPtr<a2dPolyHandleL> handle =
        new a2dPolyHandleL(polygon.Get(), (*list)[1], (*list)[1], list, list, wxS("__index__"));
    EXPECT_EQ(handle->GetPosX(), 10.0);

    polygon->AddPoint(5, 0, 1);
    EXPECT_EQ(list->IndexOf(handle->GetSegment()), 2);
    polygon->SetSegments(MakeList({ { 1, 1 } }));
    // The old list lives on with the handle.
    ASSERT_EQ(handle->GetSegments(), list);
    EXPECT_EQ(handle->GetSegments()->size(), 4u);
    EXPECT_EQ(handle->GetSegment()->m_x, 10.0);
}

TEST(a2dPolygonLTest, HandleDefaultsCloneAndTemporaryIds)
{
    a2dSmrtPtr<a2dPolyHandleL> made = wxStaticCast(wxCreateDynamicObject("a2dPolyHandleL"), a2dPolyHandleL);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetName(), "dummy");

    a2dSmrtPtr<a2dPolygonL> polygon = new a2dPolygonL(MakeList({ { 0, 0 }, { 4, 4 } }));
    a2dVertexList* list = polygon->GetSegments();
    a2dSmrtPtr<a2dPolyHandleL> handle =
        new a2dPolyHandleL(polygon.Get(), (*list)[1], (*list)[0], list, list, 2, 3, wxS("__indexarc__"));
    handle->SetArcHandle(true);
    handle->SetDragging(true);
    a2dSmrtPtr<a2dPolyHandleL> clone = wxStaticCast(handle->Clone(a2dObject::clone_flat), a2dPolyHandleL);
    EXPECT_EQ(clone->GetSegment(), (*list)[1]);
    EXPECT_EQ(clone->GetSourceSegment(), (*list)[0]);
    EXPECT_TRUE(clone->GetArcHandle());
    EXPECT_FALSE(clone->GetDragging());
    EXPECT_FALSE(clone->GetPin());

    EXPECT_EQ(handle->GetPropertyId("tmpXIV1"), a2dPolyHandleL::PROPID_tmpXIV1);
    EXPECT_EQ(handle->GetPropertyId("TransformMatrix"), a2dCanvasObject::PROPID_TransformMatrix);
    A2D_EXPECT_ASSERT(a2dPolyHandleL::AddPropertyId(new a2dPropertyIdDouble("tmpXIH", 1, 0.0)),
                      "The property id name 'tmpXIH' already exists in #classname");
    a2dPolyHandleL::PROPID_tmpXIH->SetPropertyToObject(handle.Get(), 4.5);
    EXPECT_EQ(a2dPolyHandleL::PROPID_tmpXIH->GetPropertyValue(handle.Get()), 4.5);
}

// --- spline approximation

TEST(a2dPolygonLTest, SplineEndsAtAccuracyZeroAndKeepsAnOpenLinesEnds)
{
    a2dSmrtPtr<a2dVertexList> closed = MakeList({ { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } });
    closed->ConvertToSpline(0.0, true);
    EXPECT_GT(closed->size(), 4u);
    EXPECT_LE(closed->size(), 4u * 2u * (1u << 16));
    // The curve runs through the edge middles and cuts the corners.
    const a2dBoundingBox box = closed->GetBbox();
    EXPECT_EQ(box.GetMinX(), 0.0);
    EXPECT_EQ(box.GetMaxY(), 100.0);
    for (const a2dVertexList::Item& item : *closed)
        EXPECT_GE(item->m_x + item->m_y, 31.25 - 1e-6);

    a2dSmrtPtr<a2dVertexList> open = MakeList({ { 0, 0 }, { 50, 50 }, { 100, 0 } });
    open->ConvertToSpline(0.5, false);
    ASSERT_GT(open->size(), 3u);
    EXPECT_EQ(PointsOf(*open).front(), (std::pair<double, double>(0, 0)));
    EXPECT_EQ(PointsOf(*open).back(), (std::pair<double, double>(100, 0)));
    double top = 0;
    for (const a2dVertexList::Item& item : *open)
        top = std::max(top, item->m_y);
    // The cubic between the edge middles peaks at 34.375 below the vertex at 50.
    EXPECT_NEAR(top, 34.375, 0.5);

    a2dSmrtPtr<a2dVertexList> single = MakeList({ { 3, 4 } });
    single->ConvertToSpline(0.0, true);
    EXPECT_EQ(PointsOf(*single), (Points{ { 3, 4 } }));
}

// --- XML form

TEST(a2dPolygonLTest, XmlWritesPointsAndXyElementsAndReadsThemBack)
{
    a2dVertexList* list = MakeList({ { 0, 0 }, { 10, 0 } });
    list->push_back(new a2dArcSegment(10, 10, 15, 5));
    list->push_back(new a2dLineSegment(0, 10));
    a2dSmrtPtr<a2dPolygonL> polygon = new a2dPolygonL(list, true);
    polygon->SetContourWidth(-1);
    const std::string xml = a2dCanvasXmlTest::SaveXml(*polygon, 2.0);
    EXPECT_NE(xml.find("spline=\"true\" points=\"4\" contourwidth=\"-2\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("<xy x=\"0\" y=\"0\"/> <xy x=\"20\" y=\"0\"/> <xy x=\"20\" y=\"20\" xm=\"30\" ym=\"10\"/> "),
              std::string::npos)
        << xml;

    a2dSmrtPtr<a2dCanvasObject> loaded = a2dCanvasXmlTest::LoadXml(xml, 0.5);
    a2dPolygonL* back = dynamic_cast<a2dPolygonL*>(loaded.Get());
    ASSERT_TRUE(back);
    EXPECT_EQ(PointsOf(*back->GetSegments()), PointsOf(*list));
    EXPECT_TRUE((*back->GetSegments())[2]->GetArc());
    EXPECT_TRUE(back->GetSpline());
    EXPECT_EQ(back->GetContourWidth(), -1.0);
    EXPECT_TRUE(back->GetFilled());
}

TEST(a2dPolygonLTest, EmptyPolygonSavesNoVerticesAndBoxesTheOrigin)
{
    a2dSmrtPtr<a2dPolygonL> polygon = new a2dPolygonL();
    polygon->SetFilled(false);
    const std::string xml = a2dCanvasXmlTest::SaveXml(*polygon);
    EXPECT_NE(xml.find("points=\"0\""), std::string::npos);
    EXPECT_EQ(xml.find("<xy"), std::string::npos);
    a2dSmrtPtr<a2dCanvasObject> loaded = a2dCanvasXmlTest::LoadXml(xml);
    ASSERT_TRUE(loaded);
    // Loading always makes a polygon filled.
    EXPECT_TRUE(loaded->GetFilled());
    const a2dBoundingBox box = loaded->GetUnTransformedBbox();
    EXPECT_EQ(box.GetMinX(), 0.0);
    EXPECT_EQ(box.GetMaxY(), 0.0);
}

TEST(a2dPolygonLTest, BoxGrowsByHalfAPositiveContourOnly)
{
    for (const double width : { 4.0, -1.0 })
    {
        a2dSmrtPtr<a2dPolygonL> polygon = new a2dPolygonL(MakeList({ { 0, 0 }, { 10, 0 }, { 10, 10 } }));
        polygon->SetContourWidth(width);
        const a2dBoundingBox box = polygon->GetUnTransformedBbox();
        EXPECT_EQ(box.GetMinX(), width > 0 ? -2.0 : 0.0);
        EXPECT_EQ(box.GetMaxY(), width > 0 ? 12.0 : 10.0);
    }
}

TEST(a2dPolygonLTest, EliminateMatrixMapsTheVertices)
{
    a2dSmrtPtr<a2dPolygonL> polygon = new a2dPolygonL(MakeList({ { 0, 0 }, { 10, 0 } }));
    polygon->SetTransformMatrix(5, 6, 2, 2, 0);
    polygon->EliminateMatrix();
    EXPECT_TRUE(polygon->GetTransformMatrix().IsIdentity());
    EXPECT_EQ(PointsOf(*polygon->GetSegments()), (Points{ { 5, 6 }, { 25, 6 } }));
}

// Polygons and polylines hit, banded and clipped: vertex, edge and closing-edge hits
// with arcs, bands per path type, the clippers' balanced clip regions and their boxes.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "a2dPolyTestSupport.h"

#include "artbase/a2dContourBand.h"
#include "canvas/a2dArc.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dSLine.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dPolygonLClipper.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dVertexListHitTest.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using a2dPolyTest::MakeList;
using a2dPolyTest::Points;

TEST(a2dPolygonLHitTest, VertexEdgeClosingEdgeAndInside)
{
    a2dSmrtPtr<a2dVertexList> square = MakeList({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } });
    struct Case
    {
        const char* name;
        double x, y;
        a2dHitResult expected;
    };
    const wxUint32 stroke = a2dHitResult::hit_stroke;
    const Case cases[] = {
        { "vertex", 10, 10, a2dHitResult(stroke, a2dHitResult::stroke1_outside, a2dHitResult::stroke2_vertex, 2, 0.0f) },
        // Within the margin of a vertex and its edges: the vertex wins.
        { "near vertex", 9.8, 0.1, a2dHitResult(stroke, a2dHitResult::stroke1_inside, a2dHitResult::stroke2_vertex, 1,
                                                 static_cast<float>(std::hypot(0.2, 0.1) / 0.5)) },
        { "horizontal edge", 5, -0.25, a2dHitResult(stroke, a2dHitResult::stroke1_outside, a2dHitResult::stroke2_edgehor, 0, 0.5f) },
        { "vertical edge", 10.25, 5, a2dHitResult(stroke, a2dHitResult::stroke1_outside, a2dHitResult::stroke2_edgevert, 1, 0.5f) },
        { "closing edge", 0.25, 5, a2dHitResult(stroke, a2dHitResult::stroke1_inside, a2dHitResult::stroke2_edgevert, 3, 0.5f) },
        { "inside", 5, 5, a2dHitResult::stock_fill },
        { "outside", 20, 5, a2dHitResult::stock_nohit },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const a2dHitResult hit = HitTestPolygon(*square, c.x, c.y, 0.5);
        EXPECT_EQ(hit.m_how, c.expected.m_how);
        EXPECT_EQ(hit.m_stroke1, c.expected.m_stroke1);
        EXPECT_EQ(hit.m_stroke2, c.expected.m_stroke2);
        EXPECT_EQ(hit.m_index, c.expected.m_index);
        EXPECT_NEAR(hit.m_distance, c.expected.m_distance, 1e-6);
    }
    // An open line has no closing edge and no inside.
    EXPECT_FALSE(HitTestPolyline(*square, 0.25, 5, 0.5).IsHit());
    EXPECT_FALSE(HitTestPolyline(*square, 5, 5, 0.5).IsHit());
    EXPECT_EQ(HitTestPolyline(*square, 5, 10.1, 0.5).m_index, 2);
}

TEST(a2dPolygonLHitTest, ArcPolygonIsHitOnItsArc)
{
    a2dVertexList* list = MakeList({ { 0, 0 }, { 10, 0 } });
    // A half circle bulging to x = 15 from (10, 0) to (10, 10).
    list->push_back(new a2dArcSegment(10, 10, 15, 5));
    list->push_back(new a2dLineSegment(0, 10));
    a2dSmrtPtr<a2dPolygonL> polygon = new a2dPolygonL(list);
    EXPECT_TRUE(polygon->HitTestPolygon(wxPoint2DDouble(14.9, 5), 0.2).IsStrokeHit());
    EXPECT_TRUE(polygon->HitTestPolygon(wxPoint2DDouble(13, 5), 0.2).IsFillHit());
    EXPECT_FALSE(polygon->HitTestPolygon(wxPoint2DDouble(15.5, 5), 0.2).IsHit());
}

TEST(a2dPolygonLHitTest, BandExtentsPerPathTypeAndNegativeContour)
{
    struct Case
    {
        int pathtype;
        double minx, maxx;
    };
    for (const Case& c : { Case{ 0, 0, 10 }, Case{ 1, -2, 12 }, Case{ 2, -2, 12 } })
    {
        SCOPED_TRACE(c.pathtype);
        a2dSmrtPtr<a2dVertexList> line = MakeList({ { 0, 0 }, { 10, 0 } });
        std::unique_ptr<a2dVertexList> band(line->Contour(2, c.pathtype, false));
        const a2dBoundingBox box = band->GetBbox();
        EXPECT_NEAR(box.GetMinX(), c.minx, 0.05);
        EXPECT_NEAR(box.GetMaxX(), c.maxx, 0.05);
        EXPECT_NEAR(box.GetMinY(), -2, 1e-9);
        EXPECT_NEAR(box.GetMaxY(), 2, 1e-9);
    }
    // A closed band: outer and inner ring joined, so that odd-even filling leaves the
    // middle empty.
    a2dSmrtPtr<a2dVertexList> square = MakeList({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } });
    std::unique_ptr<a2dVertexList> band(square->Contour(1, 0, true));
    EXPECT_NEAR(band->GetBbox().GetMinX(), -1, 1e-9);
    EXPECT_NEAR(band->GetBbox().GetMaxX(), 11, 1e-9);

    // The polyline's box of a band of width 4 with round ends.
    a2dSmrtPtr<a2dPolylineL> polyline = new a2dPolylineL(MakeList({ { 0, 0 }, { 10, 0 } }));
    polyline->SetContourWidth(4);
    polyline->SetPathType(1);
    const a2dBoundingBox box = polyline->GetUnTransformedBbox();
    EXPECT_EQ(box.GetMinX(), -2);
    EXPECT_EQ(box.GetMaxX(), 12);
    EXPECT_EQ(box.GetMaxY(), 2);
}

TEST(a2dPolygonLHitTest, ClipperBuiltOnTheStackHasTheCornersInOrder)
{
    a2dPolygonLClipper none;
    EXPECT_EQ(none.GetNumberOfSegments(), 0u);
    a2dPolygonLClipper clipper;
    for (const auto& corner : { std::make_pair(1.0, 2.0), std::make_pair(1.0, 8.0), std::make_pair(6.0, 8.0),
                                std::make_pair(6.0, 2.0) })
        clipper.AddPoint(corner.first, corner.second, nullptr, true);
    a2dSmrtPtr<a2dVertexList> points = clipper.GetSegments();
    EXPECT_EQ(points->size(), 4u);

    a2dPolygonLClipper2 boxed(a2dBoundingBox(1, 2, 6, 8));
    const a2dVertexList& list = *boxed.GetSegments();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1]->m_x, 1.0);
    EXPECT_EQ(list[1]->m_y, 8.0);
    EXPECT_EQ(list[3]->m_x, 6.0);
    EXPECT_EQ(list[3]->m_y, 2.0);
}

TEST(a2dPolygonLHitTest, ClippersPopWhatTheyPushAndBoxWithoutChildren)
{
    for (bool second : { false, true })
    {
        SCOPED_TRACE(second);
        a2dSmrtPtr<a2dPolygonL> clipper;
        if (second)
            clipper = new a2dPolygonLClipper2(a2dBoundingBox(0, 0, 10, 10));
        else
            clipper = new a2dPolygonLClipper(a2dBoundingBox(0, 0, 10, 10));
        clipper->Append(new RenderRect("far", 100, 100, 5, 5));
        clipper->Update(a2dCanvasObject::updatemask_force);
        EXPECT_EQ(clipper->GetBbox().GetMaxX(), 10.0);

        RecordingDrawer* drawer = new RecordingDrawer(200, 200);
        a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, drawer);
        a2dIterC ic(part.Get(), 0);
        const size_t depth = drawer->GetClippingDepth();
        clipper->Render(ic, a2dBoundingBox::_HIT);
        EXPECT_EQ(drawer->GetClippingDepth(), depth);
        EXPECT_GT(drawer->m_clipChanges, 0);

        // While an a2dPolygonLClipper2 is edited nothing is clipped.
        drawer->m_clipChanges = 0;
        clipper->SetEditingRender(true);
        clipper->Render(ic, a2dBoundingBox::_HIT);
        EXPECT_EQ(drawer->m_clipChanges > 0, !second);
        EXPECT_EQ(drawer->GetClippingDepth(), depth);
    }
}

TEST(a2dPolygonLHitTest, CopiedClipperHasTheIdentityClipTransform)
{
    a2dSmrtPtr<a2dPolygonLClipper> clipper = new a2dPolygonLClipper(a2dBoundingBox(0, 0, 10, 10));
    a2dAffineMatrix moved;
    moved.Translate(50, 0);
    clipper->SetClipTransform(moved);
    clipper->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(clipper->GetBbox().GetMinX(), 50.0);
    a2dSmrtPtr<a2dPolygonLClipper> copy = wxStaticCast(clipper->Clone(a2dObject::clone_flat), a2dPolygonLClipper);
    EXPECT_TRUE(copy->GetClipTransform().IsIdentity());
}

TEST(a2dPolygonLHitTest, PolylineHitOnAnEndObjectReportsTheChildKind)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("hits", new a2dHabitat);
    a2dSmrtPtr<a2dPolylineL> line = new a2dPolylineL(MakeList({ { 0, 0 }, { 10, 0 }, { 20, 0 } }));
    line->SetEndObject(new RenderRect("arrow", 0, -2, 4, 4));
    line->SetRoot(drawing.Get());
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, new RecordingDrawer(200, 200));
    a2dIterC ic(part.Get(), 0);
    ic.SetHitMarginWorld(0.1);
    // The end object points back into the line: it covers x 16..20 around y 0.
    a2dHitEvent hit(17, 1.5);
    ASSERT_TRUE(line->IsHitWorld(ic, hit));
    EXPECT_TRUE(hit.m_how.IsChildHit());
    EXPECT_EQ(hit.m_how.m_index, 2);

    // A scale of 0 leaves the end object out of hit tests.
    line->SetEndScaleX(0);
    a2dHitEvent miss(17, 1.5);
    EXPECT_FALSE(line->IsHitWorld(ic, miss));
}

TEST(a2dPolygonLHitTest, LinesAndArcsPerEdge)
{
    a2dSmrtPtr<a2dPolygonL> empty = new a2dPolygonL();
    std::unique_ptr<a2dCanvasObjectList> none(empty->GetAsLinesArcs(true));
    EXPECT_TRUE(none->empty());

    a2dSmrtPtr<a2dPolygonL> single = new a2dPolygonL(MakeList({ { 3, 4 } }));
    std::unique_ptr<a2dCanvasObjectList> one(single->GetAsLinesArcs(true));
    ASSERT_EQ(one->size(), 1u);
    const a2dSLine* line = dynamic_cast<a2dSLine*>(one->front());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetX1(), line->GetX2());

    a2dVertexList* list = MakeList({ { 0, 0 }, { 10, 0 } });
    list->push_back(new a2dArcSegment(10, 10, 15, 5));
    a2dSmrtPtr<a2dPolygonL> polygon = new a2dPolygonL(list);
    polygon->SetPosXY(100, 0);
    std::unique_ptr<a2dCanvasObjectList> edges(polygon->GetAsLinesArcs(true));
    ASSERT_EQ(edges->size(), 3u);
    // The closing edge comes first: from the last vertex to the first.
    const a2dSLine* closing = dynamic_cast<a2dSLine*>(edges->front());
    ASSERT_TRUE(closing);
    EXPECT_EQ(closing->GetX1(), 110.0);
    EXPECT_EQ(closing->GetY1(), 10.0);
    EXPECT_TRUE(dynamic_cast<a2dArc*>(edges->back()));
}

TEST(a2dPolygonLHitTest, SnapTargetsOfEdgesMiddlesAndVertices)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("snaps", new a2dHabitat);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, new RecordingDrawer(200, 200));
    const Points points{ { 0, 0 }, { 10, 0 }, { 10, 10 } };
    a2dSmrtPtr<a2dPolylineL> line = new a2dPolylineL(MakeList(points));
    a2dSmrtPtr<a2dPolygonL> polygon = new a2dPolygonL(MakeList(points));
    struct Case
    {
        const char* name;
        a2dPolygonL* object;
        wxUint32 mask;
        wxPoint2DDouble point;
        bool snaps;
        wxPoint2DDouble snapped;
    };
    const Case cases[] = {
        { "polyline's first vertex", line.Get(), 0x2000, { 0.2, 0.2 }, false, {} },
        { "polyline's later vertex", line.Get(), 0x2000, { 10.2, 0.3 }, true, { 10, 0 } },
        { "polygon's first vertex", polygon.Get(), 0x2000, { 0.2, 0.2 }, true, { 0, 0 } },
        { "edge middle", line.Get(), 0x4000, { 5.3, 0.2 }, true, { 5, 0 } },
        { "closing edge middle", polygon.Get(), 0x4000, { 5.2, 5.3 }, true, { 5, 5 } },
        { "no closing edge", line.Get(), 0x4000, { 5.2, 5.3 }, false, {} },
        { "nearest edge point", line.Get(), 0x8000, { 3, 0.4 }, true, { 3, 0 } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.object->SetRoot(drawing.Get());
        c.object->SetSnapTo(true);
        a2dIterC ic(part.Get(), 0);
        wxPoint2DDouble best(1e9, 1e9);
        EXPECT_EQ(c.object->RestrictToObject(ic, c.point, best, c.mask, 1.0), c.snaps);
        if (c.snaps)
        {
            EXPECT_EQ(best, c.snapped);
        }
        c.object->SetSnapTo(false);
        wxPoint2DDouble untouched(1e9, 1e9);
        EXPECT_FALSE(c.object->RestrictToObject(ic, c.point, untouched, c.mask, 1.0));
    }
}

TEST(a2dPolygonLHitTest, PolylineHitMarginNeverBelowTheCoordinateEpsilon)
{
    a2dHabitat* habitat = new a2dHabitat;
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("epsilon", habitat);
    // Diagonal, so that the point lies inside the box: 0.3 / sqrt(2) off the line.
    a2dSmrtPtr<a2dPolylineL> line = new a2dPolylineL(MakeList({ { 0, 0 }, { 10, 10 } }));
    line->SetRoot(drawing.Get());
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, new RecordingDrawer(200, 200));
    a2dIterC ic(part.Get(), 0);
    ic.SetHitMarginWorld(0);
    habitat->SetCoordinatePrecision(10000.0 * 0.5);
    a2dHitEvent near(5, 5.3);
    EXPECT_TRUE(line->IsHitWorld(ic, near));
    habitat->SetCoordinatePrecision(10000.0 * 0.1);
    a2dHitEvent far(5, 5.3);
    EXPECT_FALSE(line->IsHitWorld(ic, far));
}

TEST(a2dPolygonLHitTest, PolylineBecomesAnOpenPathOrItsBand)
{
    a2dSmrtPtr<a2dPolylineL> line = new a2dPolylineL(MakeList({ { 0, 0 }, { 10, 0 } }));
    line->SetPosXY(100, 0);
    bool polygon = true;
    std::unique_ptr<a2dVertexList> open(line->GetAsVertexList(polygon));
    EXPECT_FALSE(polygon);
    EXPECT_EQ(a2dPolyTest::PointsOf(*open), (Points{ { 100, 0 }, { 110, 0 } }));

    line->SetContourWidth(2);
    polygon = false;
    std::unique_ptr<a2dVertexList> band(line->GetAsVertexList(polygon));
    EXPECT_FALSE(polygon);
    ASSERT_GE(band->size(), 4u);
    // Closed explicitly for a caller that asked for a line.
    EXPECT_EQ(band->front()->m_x, band->back()->m_x);
    EXPECT_EQ(band->front()->m_y, band->back()->m_y);
    EXPECT_NEAR(band->GetBbox().GetMinX(), 100, 1e-9);
    EXPECT_NEAR(band->GetBbox().GetMaxX(), 110, 1e-9);
    EXPECT_NEAR(band->GetBbox().GetMinY(), -1, 1e-9);

    std::unique_ptr<a2dCanvasObjectList> paths(line->ConvertToVpaths(true));
    ASSERT_EQ(paths->size(), 1u);
    EXPECT_NEAR(paths->front()->GetBbox().GetMinY(), -1, 1e-9);
    EXPECT_NEAR(paths->front()->GetBbox().GetMaxX(), 110, 1e-9);
}

// Lines with end objects: where the ends are placed and drawn, the scaled line's
// band, boxes and hits with the ends, shared and copied end objects, the line style
// handed on, and the XML form with the "derived" element.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"
#include "canvas/a2dArrow.h"
#include "canvas/a2dEndsLine.h"

#include <cmath>

using namespace a2dCanvasXmlTest;

namespace
{
bool Near(double a, double b)
{
    return std::fabs(a - b) < 1e-9;
}

bool SameBox(const a2dBoundingBox& box, const a2dBoundingBox& expected)
{
    return Near(box.GetMinX(), expected.GetMinX()) && Near(box.GetMinY(), expected.GetMinY()) &&
           Near(box.GetMaxX(), expected.GetMaxX()) && Near(box.GetMaxY(), expected.GetMaxY());
}

// The point (x, y) mapped by matrix is (ex, ey).
bool Maps(const a2dAffineMatrix& matrix, double x, double y, double ex, double ey)
{
    matrix.TransformPoint(x, y);
    return Near(x, ex) && Near(y, ey);
}

// The polygons an object drew, in world coordinates.
std::vector<a2dVertexArray> DrawnPolygons(a2dCanvasObject& object)
{
    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, drawer);
    a2dIterC ic(part.Get(), 0);
    object.Render(ic, 1);
    std::vector<a2dVertexArray> polygons;
    for (const RecordingDrawer::Call& call : drawer->m_calls)
    {
        if (call.m_what != "polygon")
            continue;
        a2dVertexArray points = call.m_points;
        for (wxPoint2DDouble& point : points)
            call.m_transform.TransformPoint(point.m_x, point.m_y);
        polygons.push_back(points);
    }
    return polygons;
}
} // namespace

TEST(a2dEndsLineTest, EndObjectsPointAwayFromTheLine)
{
    a2dSmrtPtr<a2dEndsLine> line = new a2dEndsLine(0, 0, 10, 0);
    line->SetEndObject(new a2dArrow(0, 0, 4, 2, 2));
    // The end: tip at (10, 0), body back along the line.
    EXPECT_TRUE(Maps(line->GetEndPlacement(), 0, 0, 10, 0));
    EXPECT_TRUE(Maps(line->GetEndPlacement(), 4, 1, 6, -1));
    EXPECT_TRUE(Maps(line->GetBeginPlacement(), 4, 1, 4, 1));
    const std::vector<a2dVertexArray> drawn = DrawnPolygons(*line);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(Near(drawn[0][0].m_x, 10) && Near(drawn[0][0].m_y, 0));
    EXPECT_TRUE(Near(drawn[0][2].m_x, 8) && Near(drawn[0][2].m_y, 0));

    // Scales stretch the head along and across; the box takes the placed head.
    line->SetEndScaleX(2);
    line->SetEndScaleY(3);
    EXPECT_TRUE(Maps(line->GetEndPlacement(), 4, 1, 2, -3));
    EXPECT_TRUE(SameBox(line->GetUnTransformedBbox(), a2dBoundingBox(0, -3, 10, 3)));

    // Coinciding end points: the ends are not turned.
    a2dSmrtPtr<a2dEndsLine> point = new a2dEndsLine(5, 5, 5, 5);
    EXPECT_TRUE(Maps(point->GetBeginPlacement(), 1, 1, 6, 6));
    EXPECT_TRUE(Maps(point->GetEndPlacement(), 1, 1, 6, 6));
}

TEST(a2dEndsLineTest, HitOnAnEndObjectIsAStrokeHit)
{
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dSmrtPtr<a2dEndsLine> line = new a2dEndsLine(0, 0, 10, 0);
    line->SetBeginObject(new a2dArrow(0, 0, 4, 4, 4));
    line->Update(a2dCanvasObject::updatemask_force);
    struct Case
    {
        double x, y;
        bool hit;
    };
    for (const Case& c : { Case{ 5, 0.1, true }, Case{ 3, 1.2, true }, Case{ 3, 1.8, false }, Case{ 8, 1.2, false } })
    {
        a2dIterC ic(part.Get(), 0);
        ic.SetHitMarginWorld(0.1);
        a2dHitEvent hit(c.x, c.y);
        EXPECT_EQ(line->IsHitWorld(ic, hit) != nullptr, c.hit) << c.x << "," << c.y;
        if (c.hit)
        {
            EXPECT_TRUE(hit.m_how.IsStrokeHit());
        }
    }
    // A scale of 0 leaves the end without area: it is never hit and nothing breaks.
    line->SetEndScaleX(0);
    line->Update(a2dCanvasObject::updatemask_force);
    a2dIterC ic(part.Get(), 0);
    ic.SetHitMarginWorld(0.1);
    a2dHitEvent hit(3, 1.2);
    EXPECT_EQ(line->IsHitWorld(ic, hit), nullptr);
}

TEST(a2dEndsLineTest, ScaledLineShortensItsBandAtTheHeads)
{
    a2dSmrtPtr<a2dScaledEndLine> line = new a2dScaledEndLine(0, 0, 10, 0, 1);
    ASSERT_NE(wxDynamicCast(line->GetBeginObject(), a2dArrow), nullptr);
    ASSERT_NE(wxDynamicCast(line->GetEndObject(), a2dArrow), nullptr);
    line->SetEndScaleX(5);
    line->Update(a2dCanvasObject::updatemask_force);
    EXPECT_DOUBLE_EQ(line->GetEndScaleX(), 1.0);
    EXPECT_DOUBLE_EQ(line->GetEndScaleY(), 1.0);

    const std::vector<a2dVertexArray> drawn = DrawnPolygons(*line);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0], (a2dVertexArray{ { 2, 0.5 }, { 8, 0.5 }, { 8, -0.5 }, { 2, -0.5 } }));
    EXPECT_TRUE(Near(drawn[1][0].m_x, 0) && Near(drawn[2][0].m_x, 10)); // heads at the full ends
    EXPECT_TRUE(SameBox(line->GetUnTransformedBbox(), a2dBoundingBox(-0.5, -0.5, 10.5, 0.5)));

    // Without a width: a thin line and no heads.
    line->SetContourWidth(0);
    line->Update(a2dCanvasObject::updatemask_force);
    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, drawer);
    a2dIterC ic(part.Get(), 0);
    line->Render(ic, 1);
    ASSERT_EQ(drawer->m_calls.size(), 1u);
    EXPECT_EQ(drawer->m_calls[0].m_what, "line");
}

TEST(a2dEndsLineTest, CopiesShareOrCloneTheirEnds)
{
    a2dSmrtPtr<a2dEndsLine> line = new a2dEndsLine(0, 0, 10, 0);
    a2dArrow* head = new a2dArrow(0, 0, 4, 2, 2);
    line->SetEndObject(head);
    line->SetEndScaleX(2);
    a2dSmrtPtr<a2dEndsLine> shared = wxStaticCast(line->Clone(a2dObject::clone_flat), a2dEndsLine);
    a2dSmrtPtr<a2dEndsLine> cloned = wxStaticCast(line->Clone(a2dObject::clone_members), a2dEndsLine);
    EXPECT_EQ(shared->GetEndObject(), head);
    ASSERT_NE(cloned->GetEndObject(), nullptr);
    EXPECT_NE(cloned->GetEndObject(), head);
    EXPECT_DOUBLE_EQ(cloned->GetEndScaleX(), 2.0);
    line->SetEndArrow(6, 3, 2);
    EXPECT_DOUBLE_EQ(wxStaticCast(shared->GetEndObject(), a2dArrow)->GetL1(), 6.0);
    EXPECT_DOUBLE_EQ(wxStaticCast(cloned->GetEndObject(), a2dArrow)->GetL1(), 4.0);

    a2dSmrtPtr<a2dEndsLine> fromLine = new a2dEndsLine(a2dSLine(1, 2, 3, 4, 5), a2dObject::clone_flat, nullptr);
    EXPECT_DOUBLE_EQ(fromLine->GetX2(), 3.0);
    EXPECT_DOUBLE_EQ(fromLine->GetContourWidth(), 5.0);
    EXPECT_EQ(fromLine->GetEndObject(), nullptr);
}

TEST(a2dEndsLineTest, TakeLineStyleHandsTheStrokeToTheEnds)
{
    a2dSmrtPtr<a2dEndsLine> line = new a2dEndsLine(0, 0, 10, 0);
    line->SetBeginObject(new a2dArrow);
    line->SetEndObject(new a2dArrow);
    line->SetTakeLineStyle(true);
    line->SetStroke(a2dStroke(wxColour(0, 0, 255), 1.0));
    line->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(line->GetBeginObject()->GetStroke().GetColour(), wxColour(0, 0, 255));
    EXPECT_EQ(line->GetEndObject()->GetStroke().GetColour(), wxColour(0, 0, 255));
}

TEST(a2dEndsLineTest, XmlWritesEndsOnceInsideDerived)
{
    a2dSmrtPtr<a2dEndsLine> bare = new a2dEndsLine(0, 0, 10, 0);
    const std::string bareXml = SaveXml(*bare);
    for (const char* absent : { "xscale", "yscale", "begin=", "end=", "derived" })
        EXPECT_EQ(bareXml.find(absent), std::string::npos) << absent;
    a2dSmrtPtr<a2dCanvasObject> loadedBare = LoadXml(bareXml);
    a2dEndsLine* backBare = dynamic_cast<a2dEndsLine*>(loadedBare.Get());
    ASSERT_NE(backBare, nullptr);
    EXPECT_DOUBLE_EQ(backBare->GetEndScaleX(), 0.0);
    EXPECT_DOUBLE_EQ(backBare->GetEndScaleY(), 0.0);

    a2dSmrtPtr<a2dScaledEndLine> scaled = new a2dScaledEndLine(0, 0, 10, 0, 1);
    scaled->SetBeginArrow(3, 1, 2);
    const std::string xml = SaveXml(*scaled, 2.0);
    EXPECT_NE(xml.find("<derived>"), std::string::npos) << xml;
    a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(xml);
    a2dScaledEndLine* back = dynamic_cast<a2dScaledEndLine*>(loaded.Get());
    ASSERT_NE(back, nullptr);
    a2dArrow* begin = wxDynamicCast(back->GetBeginObject(), a2dArrow);
    a2dArrow* end = wxDynamicCast(back->GetEndObject(), a2dArrow);
    ASSERT_NE(begin, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_DOUBLE_EQ(begin->GetL1(), 6.0);
    EXPECT_DOUBLE_EQ(end->GetL1(), 4.0);
    EXPECT_DOUBLE_EQ(back->GetEndScaleX(), 2.0);
    EXPECT_DOUBLE_EQ(back->GetX2(), 20.0);
}

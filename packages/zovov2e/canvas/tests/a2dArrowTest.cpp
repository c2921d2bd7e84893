// The arrow head: its outline and box, drawing, the open V's hit margin, conversions
// and its XML form.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"
#include "canvas/a2dArrow.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dVectorPath.h"

#include <cmath>
#include <memory>

using namespace a2dCanvasXmlTest;

TEST(a2dArrowTest, OutlineBoxAndDrawing)
{
    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, drawer);
    a2dIterC ic(part.Get(), 0);

    a2dSmrtPtr<a2dArrow> arrow = new a2dArrow;
    EXPECT_EQ(arrow->GetUnTransformedBbox(), a2dBoundingBox(0, -5, 40, 5));
    arrow->Render(ic, 1);
    const RecordingDrawer::Call* outline = drawer->Find("polygon");
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->m_points, (a2dVertexArray{ { 0, 0 }, { 40, 5 }, { 20, 0 }, { 40, -5 } }));
    EXPECT_EQ(outline->m_fillRule, wxWINDING_RULE);

    // A triangle, and a base middle beyond the barbs: the box follows l1 and b only.
    for (double l2 : { 40.0, 55.0, -3.0 })
    {
        a2dSmrtPtr<a2dArrow> other = new a2dArrow(0, 0, 40, l2, 10);
        EXPECT_EQ(other->GetUnTransformedBbox(), a2dBoundingBox(0, -5, 40, 5)) << l2;
    }
    arrow->Set(7, 8, 4, 2, 6, true);
    EXPECT_DOUBLE_EQ(arrow->GetPosX(), 7.0);
    EXPECT_DOUBLE_EQ(arrow->GetL1(), 4.0);
    EXPECT_TRUE(arrow->GetSpline());
    EXPECT_TRUE(arrow->GetPending());
}

TEST(a2dArrowTest, OpenVIsHitBetweenItsStrokesOnlyWithinTheMargin)
{
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dSmrtPtr<a2dArrow> wire = new a2dArrow(0, 0, 4, 0, 2);
    const double distance = 2.0 / std::sqrt(17.0);
    struct Case
    {
        double margin;
        bool hit;
    };
    for (const Case& c : { Case{ distance - 0.01, false }, Case{ distance + 0.01, true } })
    {
        a2dIterC ic(part.Get(), 0);
        ic.SetHitMarginWorld(c.margin);
        a2dHitEvent hit(2, 0);
        EXPECT_EQ(wire->IsHitWorld(ic, hit) != nullptr, c.hit) << c.margin;
    }
    // The indented head is filled between its barbs.
    a2dSmrtPtr<a2dArrow> head = new a2dArrow(0, 0, 4, 2, 2);
    a2dIterC ic(part.Get(), 0);
    ic.SetHitMarginWorld(0);
    a2dHitEvent inside(1.5, 0);
    EXPECT_NE(head->IsHitWorld(ic, inside), nullptr);
}

TEST(a2dArrowTest, ConversionsPlaceTheOutline)
{
    a2dSmrtPtr<a2dArrow> arrow = new a2dArrow(10, 0, 40, 20, 10);
    bool polygon = false;
    std::unique_ptr<a2dVertexList> points(arrow->GetAsVertexList(polygon));
    EXPECT_TRUE(polygon);
    ASSERT_EQ(points->size(), 4u);
    const double expected[4][2] = { { 10, 0 }, { 50, 5 }, { 30, 0 }, { 50, -5 } };
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_DOUBLE_EQ((*points)[i]->m_x, expected[i][0]) << i;
        EXPECT_DOUBLE_EQ((*points)[i]->m_y, expected[i][1]) << i;
    }

    std::unique_ptr<a2dCanvasObjectList> paths(arrow->ConvertToVpaths(false));
    ASSERT_EQ(paths->size(), 1u);
    const a2dVectorPath* path = dynamic_cast<const a2dVectorPath*>(paths->front());
    ASSERT_NE(path, nullptr);
    ASSERT_EQ(path->GetSegments().size(), 4u);
    EXPECT_DOUBLE_EQ(path->GetSegments()[1]->m_x1, 40.0);
    EXPECT_EQ(path->GetSegments()[3]->GetClose(), a2dVpathSegment::a2dPATHSEG_END_CLOSED);
    EXPECT_DOUBLE_EQ(path->GetContourWidth(), 0.0);
}

TEST(a2dArrowTest, XmlKeepsItsShapeAndRequiresTheLengths)
{
    a2dSmrtPtr<a2dArrow> arrow = new a2dArrow(1, 2, 4, 1.5, 3, true);
    const std::string xml = SaveXml(*arrow);
    EXPECT_NE(xml.find("l1=\"4\" l2=\"1.5\" b=\"3\" spline=\"true\""), std::string::npos) << xml;
    a2dSmrtPtr<a2dArrow> same = new a2dArrow(1, 2, 4, 1.5, 3, true);
    const std::string doubled = SaveXml(*same, 2.0);
    a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(doubled);
    a2dArrow* back = dynamic_cast<a2dArrow*>(loaded.Get());
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->GetL1(), 8.0);
    EXPECT_DOUBLE_EQ(back->GetL2(), 3.0);
    EXPECT_DOUBLE_EQ(back->GetBase(), 6.0);
    EXPECT_TRUE(back->GetSpline());

    std::string withoutL1 = xml;
    withoutL1.erase(withoutL1.find("l1=\"4\" "), 7);
    EXPECT_EQ(LoadXml(withoutL1).Get(), nullptr);
    std::string withoutB = xml;
    withoutB.erase(withoutB.find("b=\"3\" "), 6);
    a2dSmrtPtr<a2dCanvasObject> flat = LoadXml(withoutB);
    ASSERT_NE(dynamic_cast<a2dArrow*>(flat.Get()), nullptr);
    EXPECT_DOUBLE_EQ(static_cast<a2dArrow*>(flat.Get())->GetBase(), 0.0);
}

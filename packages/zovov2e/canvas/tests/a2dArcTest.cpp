// The circular arc: construction, three-point arcs, its boxes, its path of 2 pi / 128
// steps, pie and chord hits, rendering and its XML form.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"
#include "canvas/a2dArc.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dVectorPath.h"

#include <cmath>
#include <memory>

using namespace a2dCanvasXmlTest;

TEST(a2dArcTest, ConstructionAndThreePoints)
{
    a2dSmrtPtr<a2dArc> arc = new a2dArc(0, 0, 10, 0, 90);
    EXPECT_NEAR(arc->GetX1(), 10, 1e-12);
    EXPECT_NEAR(arc->GetY1(), 0, 1e-12);
    EXPECT_NEAR(arc->GetX2(), 0, 1e-12);
    EXPECT_NEAR(arc->GetY2(), 10, 1e-12);
    EXPECT_EQ(arc->GetUnTransformedBbox(), a2dBoundingBox(-10, -10, 10, 10));
    arc->Update(a2dCanvasObject::updatemask_force);
    const a2dBoundingBox& box = arc->GetBbox();
    EXPECT_NEAR(box.GetMinX(), 0, 1e-9);
    EXPECT_NEAR(box.GetMinY(), 0, 1e-9);
    EXPECT_NEAR(box.GetMaxX(), 10, 1e-9);
    EXPECT_NEAR(box.GetMaxY(), 10, 1e-9);

    struct Case
    {
        double x1, y1, xm, ym, x2, y2;
        double cx, cy, sx, sy, ex, ey;
    };
    const Case cases[] = {
        { 10, 0, 0, 10, -10, 0, 0, 0, 10, 0, -10, 0 },
        { -10, 0, 0, 10, 10, 0, 0, 0, 10, 0, -10, 0 }, // turned to run through the middle point
        { 15, 5, 5, 15, -5, 5, 5, 5, 10, 0, -10, 0 },
        { 0, 0, 4, 0, 0, 0, 2, 0, -2, 0, -2, 0 },     // equal ends: the circle over the diameter
    };
    for (const Case& c : cases)
    {
        a2dSmrtPtr<a2dArc> three = new a2dArc;
        three->SetFromThreePoints(c.x1, c.y1, c.xm, c.ym, c.x2, c.y2);
        EXPECT_NEAR(three->GetPosX(), c.cx, 1e-9) << c.x1;
        EXPECT_NEAR(three->GetPosY(), c.cy, 1e-9) << c.x1;
        EXPECT_NEAR(three->GetX1(), c.sx, 1e-9) << c.x1;
        EXPECT_NEAR(three->GetY1(), c.sy, 1e-9) << c.x1;
        EXPECT_NEAR(three->GetX2(), c.ex, 1e-9) << c.x1;
        EXPECT_NEAR(three->GetY2(), c.ey, 1e-9) << c.x1;
    }
    a2dSmrtPtr<a2dArc> collinear = new a2dArc;
    collinear->SetFromThreePoints(0, 0, 5, 0, 10, 0);
    EXPECT_GT(collinear->GetRadius(), 1e6);

    a2dSmrtPtr<a2dArc> sized = new a2dArc(10, 0, 0, 20, 0, 0, false, 0);
    EXPECT_NEAR(sized->GetY2(), 10, 1e-9); // the end point only gives the direction
    sized->SetRadius(5);
    EXPECT_NEAR(sized->GetX1(), 5, 1e-9);
    EXPECT_NEAR(sized->GetY2(), 5, 1e-9);
}

TEST(a2dArcTest, PathOfSmallSteps)
{
    a2dSmrtPtr<a2dArc> arc = new a2dArc(3, 4, 10, 0, 90);
    for (bool chord : { false, true })
    {
        arc->SetChord(chord);
        std::unique_ptr<a2dCanvasObjectList> list(arc->ConvertToVpaths(false));
        ASSERT_EQ(list->size(), 1u);
        const a2dVectorPath* path = dynamic_cast<const a2dVectorPath*>(list->front());
        ASSERT_NE(path, nullptr);
        const a2dVpath& segments = path->GetSegments();
        ASSERT_EQ(segments.size(), chord ? 33u : 34u);
        EXPECT_TRUE(segments[0]->IsMove());
        EXPECT_NEAR(segments[0]->m_x1, 10, 1e-9);
        EXPECT_NEAR(segments[32]->m_x1, 0, 1e-9);
        EXPECT_NEAR(segments[32]->m_y1, 10, 1e-9);
        EXPECT_EQ(path->GetPathType(), 1);
        EXPECT_TRUE(path->GetTransformMatrix().IsIdentity());
        if (!chord)
        {
            EXPECT_EQ(segments[33]->m_x1, 0.0);
            EXPECT_EQ(segments[33]->GetClose(), a2dVpathSegment::a2dPATHSEG_END_CLOSED);
        }
        else
        {
            EXPECT_EQ(segments[32]->GetClose(), a2dVpathSegment::a2dPATHSEG_END_OPEN);
        }
    }
    std::unique_ptr<a2dCanvasObjectList> mapped(arc->ConvertToVpaths(true));
    EXPECT_NEAR(dynamic_cast<const a2dVectorPath*>(mapped->front())->GetSegments()[0]->m_x1, 13, 1e-9);

    bool closed = false;
    a2dSmrtPtr<a2dVertexList> vertices = arc->GetAsVertexList(closed);
    EXPECT_TRUE(closed);
    EXPECT_EQ(vertices->size(), 33u);

    // A radius that is no number gives no points.
    a2dSmrtPtr<a2dArc> broken = new a2dArc(0, 0, std::nan(""), 0, 90);
    std::unique_ptr<a2dCanvasObjectList> none(broken->ConvertToVpaths(false));
    EXPECT_EQ(dynamic_cast<const a2dVectorPath*>(none->front())->GetNumberOfSegments(), 0u);
}

TEST(a2dArcTest, PathCarriesTheArcsStyleLayerAndContourWidth)
{
    a2dSmrtPtr<a2dArc> arc = new a2dArc(0, 0, 10, 0, 90);
    arc->SetLayer(3);
    arc->SetFill(wxColour(0, 0, 255));
    arc->SetStroke(wxColour(255, 0, 0));
    arc->SetContourWidth(2.5);
    std::unique_ptr<a2dCanvasObjectList> list(arc->ConvertToVpaths(false));
    ASSERT_EQ(list->size(), 1u);
    const a2dVectorPath* path = dynamic_cast<const a2dVectorPath*>(list->front());
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->GetLayer(), 3);
    EXPECT_EQ(path->GetFill().GetColour(), wxColour(0, 0, 255));
    EXPECT_EQ(path->GetStroke().GetColour(), wxColour(255, 0, 0));
    EXPECT_EQ(path->GetContourWidth(), 2.5);
}

TEST(a2dArcTest, PieAndChordHits)
{
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    struct Case
    {
        double x, y;
        bool chord;
        bool hit;
        a2dHitResult how;
    };
    const Case cases[] = {
        { 5, 5, false, true, a2dHitResult::stock_fill },
        { 9.8, 0.1, false, true, a2dHitResult::stock_strokeinside },
        { 10.2, 0.1, false, true, a2dHitResult::stock_strokeoutside },
        { -5, 5, false, false, a2dHitResult::stock_nohit },
        { 11, 0.1, false, false, a2dHitResult::stock_nohit },
        { 5, 5, true, false, a2dHitResult::stock_nohit },
        { 9.8, 0.1, true, true, a2dHitResult::stock_strokeinside },
    };
    for (const Case& c : cases)
    {
        a2dSmrtPtr<a2dArc> arc = new a2dArc(0, 0, 10, 0, 90, c.chord);
        arc->SetEditable(false);
        arc->Update(a2dCanvasObject::updatemask_force);
        a2dIterC ic(part.Get(), 0);
        ic.SetHitMarginWorld(0.5);
        a2dHitEvent hit(c.x, c.y);
        EXPECT_EQ(arc->IsHitWorld(ic, hit) != nullptr, c.hit) << c.x << "," << c.y << " " << c.chord;
        EXPECT_EQ(hit.m_how, c.how) << c.x << "," << c.y << " " << c.chord;
    }
}

TEST(a2dArcTest, RendersThroughTheDrawerArc)
{
    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, drawer);
    a2dIterC ic(part.Get(), 0);
    a2dSmrtPtr<a2dArc> arc = new a2dArc(0, 0, 10, 0, 90, true);
    arc->Render(ic, 1);
    ASSERT_EQ(drawer->Count("ellipticarc"), 1u);
    EXPECT_TRUE(drawer->Find("ellipticarc")->m_flag);

    drawer->m_calls.clear();
    arc->SetEditingRender(true); // the copy under edit shows the pie
    arc->Render(ic, 1);
    EXPECT_FALSE(drawer->Find("ellipticarc")->m_flag);

    drawer->m_calls.clear();
    arc->SetContourWidth(2);
    arc->Render(ic, 1);
    EXPECT_EQ(drawer->Count("vpath"), 1u);

    drawer->m_calls.clear();
    a2dSmrtPtr<a2dArc> same = new a2dArc(0, 0, 10, 30, 30);
    same->Render(ic, 1);
    EXPECT_TRUE(drawer->m_calls.empty());
}

TEST(a2dArcTest, XmlAndPropertyIds)
{
    a2dSmrtPtr<a2dArc> arc = new a2dArc(1, 2, 10, 0, 90);
    const std::string xml = SaveXml(*arc);
    EXPECT_NE(xml.find("chord=\"false\""), std::string::npos) << xml;
    EXPECT_EQ(xml.find("contourwidth"), std::string::npos);
    a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(xml);
    a2dArc* back = dynamic_cast<a2dArc*>(loaded.Get());
    ASSERT_NE(back, nullptr);
    EXPECT_NEAR(back->GetX1(), 10, 1e-9);
    EXPECT_NEAR(back->GetY2(), 10, 1e-9);
    EXPECT_DOUBLE_EQ(back->GetPosX(), 1.0);

    a2dSmrtPtr<a2dArc> bare = new a2dArc;
    bare->SetChord(true);
    bare->SetContourWidth(3);
    std::string text = SaveXml(*bare);
    a2dSmrtPtr<a2dCanvasObject> again = LoadXml(text);
    ASSERT_NE(dynamic_cast<a2dArc*>(again.Get()), nullptr);
    EXPECT_TRUE(dynamic_cast<a2dArc*>(again.Get())->GetChord());
    EXPECT_DOUBLE_EQ(dynamic_cast<a2dArc*>(again.Get())->GetContourWidth(), 3.0);

    a2dSmrtPtr<a2dArc> angles = new a2dArc;
    EXPECT_EQ(a2dArc::PROPID_StartAngle->GetPropertyValue(angles.Get()), 0.0);
    angles->SetPosXY(0, 0, false);
    a2dArc::PROPID_X1->SetPropertyToObject(angles.Get(), 3.0);
    a2dArc::PROPID_Y1->SetPropertyToObject(angles.Get(), 4.0);
    a2dArc::PROPID_EndAngle->SetPropertyToObject(angles.Get(), 0.0);
    EXPECT_NEAR(angles->GetX2(), 5.0, 1e-12);
    EXPECT_NEAR(angles->GetY2(), 0.0, 1e-12);
    EXPECT_EQ(angles->GetPropertyId("X1"), a2dArc::PROPID_X1);
    EXPECT_EQ(angles->GetPropertyId("Chord"), a2dArc::PROPID_Chord);
}

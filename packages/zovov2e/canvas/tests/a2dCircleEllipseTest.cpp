// Circles and ellipses: boxes in both frames, the disc, ring and ellipse hit tables,
// their outlines as paths and vertex lists, drawing, pins and the XML form.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"
#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCircle.h"
#include "canvas/a2dEllipse.h"
#include "canvas/a2dVectorPath.h"

#include <cmath>
#include <memory>

using namespace a2dCanvasXmlTest;

namespace
{
bool NearBox(const a2dBoundingBox& box, double x1, double y1, double x2, double y2)
{
    const double e = 1e-9;
    return std::fabs(box.GetMinX() - x1) < e && std::fabs(box.GetMinY() - y1) < e &&
           std::fabs(box.GetMaxX() - x2) < e && std::fabs(box.GetMaxY() - y2) < e;
}

enum Expect
{
    none,
    fill,
    inside,
    outside
};

Expect HitKind(a2dCanvasObject& object, double x, double y, double margin)
{
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    object.Update(a2dCanvasObject::updatemask_force);
    a2dIterC ic(part.Get(), 0);
    ic.SetHitMarginWorld(margin);
    a2dHitEvent hit(x, y);
    if (!object.IsHitWorld(ic, hit))
        return none;
    if (hit.m_how == a2dHitResult::stock_fill)
        return fill;
    if (hit.m_how == a2dHitResult::stock_strokeinside)
        return inside;
    return hit.m_how == a2dHitResult::stock_strokeoutside ? outside : none;
}
} // namespace

TEST(a2dCircleEllipseTest, BoxesInTheirOwnAndTheParentFrame)
{
    a2dSmrtPtr<a2dCircle> ring = new a2dCircle(0, 0, 5, 2);
    EXPECT_EQ(ring->GetUnTransformedBbox(), a2dBoundingBox(-6, -6, 6, 6));
    EXPECT_EQ(ring->GetUnTransformedBbox(1), a2dBoundingBox(-5, -5, 5, 5));

    for (double degrees : { 0.0, 30.0, 90.0 })
    {
        a2dSmrtPtr<a2dCircle> circle = new a2dCircle(0, 0, 5);
        circle->Rotate(degrees);
        circle->SetPosXY(10, 0);
        circle->Update(a2dCanvasObject::updatemask_force);
        EXPECT_TRUE(NearBox(circle->GetBbox(), 5, -5, 15, 5)) << degrees;
    }

    a2dSmrtPtr<a2dEllipse> ellipse = new a2dEllipse(0, 0, 20, 10);
    ellipse->Rotate(90);
    ellipse->Update(a2dCanvasObject::updatemask_force);
    EXPECT_TRUE(NearBox(ellipse->GetBbox(), -5, -10, 5, 10));
    ellipse->SetContourWidth(2);
    ellipse->Update(a2dCanvasObject::updatemask_force);
    EXPECT_TRUE(NearBox(ellipse->GetBbox(), -6, -11, 6, 11));
}

TEST(a2dCircleEllipseTest, DiscRingAndEllipseHitTables)
{
    struct Case
    {
        double width, distance;
        Expect expect;
    };
    const Case cases[] = {
        { 0, 9, fill },     { 0, 9.7, inside },   { 0, 10.2, outside }, { 0, 10.6, none },
        { 2, 8, none },     { 2, 8.7, outside },  { 2, 9.2, inside },   { 2, 10, fill },
        { 2, 11.2, outside }, { 2, 12, none },
    };
    for (const Case& c : cases)
    {
        a2dSmrtPtr<a2dCircle> circle = new a2dCircle(0, 0, 10, c.width);
        EXPECT_EQ(HitKind(*circle, 0, c.distance, 0.5), c.expect) << c.width << " at " << c.distance;
    }

    // The ellipse ignores its contour width.
    for (double width : { 0.0, 4.0 })
    {
        a2dSmrtPtr<a2dEllipse> ellipse = new a2dEllipse(0, 0, 20, 10, width);
        EXPECT_EQ(HitKind(*ellipse, 9, 0, 0.5), fill);
        EXPECT_EQ(HitKind(*ellipse, 9.7, 0, 0.5), inside);
        EXPECT_EQ(HitKind(*ellipse, 10.2, 0, 0.5), outside);
        EXPECT_EQ(HitKind(*ellipse, 0, 5.6, 0.5), none);
    }
    // A side of 0 hits nothing without a margin, and nothing divides by 0.
    a2dSmrtPtr<a2dEllipse> flat = new a2dEllipse(0, 0, 0, 10);
    EXPECT_EQ(HitKind(*flat, 0, 1, 0), none);
    // A side as small as the margin: the band around it is stroke, not fill.
    a2dSmrtPtr<a2dEllipse> thin = new a2dEllipse(0, 0, 1, 10);
    EXPECT_EQ(HitKind(*thin, 0, 0, 0.5), inside);
}

TEST(a2dCircleEllipseTest, OutlinesAsPathsAndVertexLists)
{
    a2dSmrtPtr<a2dCircle> ring = new a2dCircle(0, 0, 10, 2);
    std::unique_ptr<a2dCanvasObjectList> ringPaths(ring->ConvertToVpaths(false));
    const a2dVectorPath* ringPath = dynamic_cast<const a2dVectorPath*>(ringPaths->front());
    ASSERT_NE(ringPath, nullptr);
    const a2dVpath& r = ringPath->GetSegments();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_DOUBLE_EQ(r[0]->m_y1, 11.0);
    EXPECT_EQ(r[3]->GetType(), a2dVpathSegment::a2dPATHSEG_LINETO_NOSTROKE);
    EXPECT_DOUBLE_EQ(r[3]->m_y1, 9.0);
    EXPECT_EQ(r[6]->GetClose(), a2dVpathSegment::a2dPATHSEG_END_CLOSED);
    EXPECT_DOUBLE_EQ(ringPath->GetContourWidth(), 0.0);

    a2dSmrtPtr<a2dCircle> disc = new a2dCircle(0, 0, 10);
    std::unique_ptr<a2dCanvasObjectList> discPaths(disc->ConvertToVpaths(false));
    EXPECT_EQ(static_cast<const a2dVectorPath*>(discPaths->front())->GetSegments().size(), 3u);

    a2dSmrtPtr<a2dEllipse> ellipse = new a2dEllipse(5, 0, 20, 10, 3);
    std::unique_ptr<a2dCanvasObjectList> paths(ellipse->ConvertToVpaths(false));
    const a2dVectorPath* path = static_cast<const a2dVectorPath*>(paths->front());
    const a2dVpath& e = path->GetSegments();
    ASSERT_EQ(e.size(), 128u);
    EXPECT_EQ(e[0]->GetType(), a2dVpathSegment::a2dPATHSEG_MOVETO);
    EXPECT_DOUBLE_EQ(e[0]->m_x1, 10.0);
    EXPECT_LT(e[1]->m_y1, 0.0); // clockwise
    EXPECT_EQ(e[127]->GetClose(), a2dVpathSegment::a2dPATHSEG_END_CLOSED);
    EXPECT_DOUBLE_EQ(path->GetContourWidth(), 3.0);
    EXPECT_EQ(path->GetPathType(), 1);

    for (a2dCanvasObject* shape : { static_cast<a2dCanvasObject*>(disc.Get()), static_cast<a2dCanvasObject*>(ellipse.Get()) })
    {
        bool polygon = false;
        std::unique_ptr<a2dVertexList> points(shape->GetAsVertexList(polygon));
        EXPECT_TRUE(polygon);
        EXPECT_GT(points->size(), 8u);
    }
    bool polygon = false;
    std::unique_ptr<a2dVertexList> placed(ellipse->GetAsVertexList(polygon));
    EXPECT_DOUBLE_EQ((*placed)[0]->m_x, 15.0);
}

TEST(a2dCircleEllipseTest, DrawnAsCircleEllipseOrBand)
{
    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, drawer);
    a2dIterC ic(part.Get(), 0);
    a2dSmrtPtr<a2dCircle> disc = new a2dCircle(0, 0, 4);
    disc->Render(ic, 1);
    a2dSmrtPtr<a2dEllipse> ellipse = new a2dEllipse(0, 0, 8, 6);
    ellipse->Render(ic, 1);
    ASSERT_EQ(drawer->m_calls.size(), 2u);
    EXPECT_EQ(drawer->m_calls[0].m_what, "rect"); // the drawer's circle
    EXPECT_EQ(drawer->m_calls[0].m_radius, 4.0);
    EXPECT_EQ(drawer->m_calls[1].m_what, "ellipticarc");
    EXPECT_EQ(drawer->m_calls[1].m_x2, 8.0);
    EXPECT_EQ(drawer->m_calls[1].m_y2, 6.0);

    drawer->m_calls.clear();
    a2dSmrtPtr<a2dCircle> ring = new a2dCircle(0, 0, 4, 1);
    ring->Render(ic, 1);
    EXPECT_EQ(drawer->Count("vpath"), 1u);
}

TEST(a2dCircleEllipseTest, XmlKeepsRadiusAndContour)
{
    a2dSmrtPtr<a2dCircle> circle = new a2dCircle(1, 2, 3);
    const std::string xml = SaveXml(*circle);
    EXPECT_NE(xml.find("radius=\"3\""), std::string::npos) << xml;
    EXPECT_EQ(xml.find("contourwidth"), std::string::npos);
    a2dSmrtPtr<a2dCanvasObject> scaled = LoadXml(xml, 10.0);
    ASSERT_NE(dynamic_cast<a2dCircle*>(scaled.Get()), nullptr);
    EXPECT_DOUBLE_EQ(static_cast<a2dCircle*>(scaled.Get())->GetRadius(), 30.0);
    std::string withoutRadius = xml;
    withoutRadius.erase(withoutRadius.find("radius=\"3\""), 10);
    EXPECT_EQ(LoadXml(withoutRadius).Get(), nullptr);

    a2dSmrtPtr<a2dEllipse> ellipse = new a2dEllipse(0, 0, 4, 2, 0.5);
    a2dSmrtPtr<a2dCanvasObject> back = LoadXml(SaveXml(*ellipse));
    a2dEllipse* loaded = dynamic_cast<a2dEllipse*>(back.Get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_DOUBLE_EQ(loaded->GetWidth(), 4.0);
    EXPECT_DOUBLE_EQ(loaded->GetContourWidth(), 0.5);
    EXPECT_EQ(loaded->GetPropertyId("Width"), a2dWHCenter::PROPID_Width);
    EXPECT_EQ(circle->GetPropertyId("Radius"), a2dCircle::PROPID_Radius);
}

// The box base and the rectangle: boxes, drawing, hits and outlines of a 10 x 6
// rectangle with outward, inward and no rounding, with a contour and with a negative
// size; generated pins; property ids and their order; the XML form; and the abstract
// base that is never made by name.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"
#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dVectorPath.h"
#include "general/a2dValueProperties.h"

#include <memory>

using namespace a2dCanvasXmlTest;

namespace
{
// The end points of the path's segments.
a2dVertexArray EndPoints(const a2dVpath& path)
{
    a2dVertexArray points;
    for (const auto& segment : path)
        points.push_back({ segment->m_x1, segment->m_y1 });
    return points;
}

std::unique_ptr<a2dCanvasObjectList> Outline(a2dRect& rect, bool transform = false)
{
    return std::unique_ptr<a2dCanvasObjectList>(rect.ConvertToVpaths(transform));
}

a2dVectorPath* OnlyPath(const a2dCanvasObjectList& list)
{
    return list.size() == 1 ? dynamic_cast<a2dVectorPath*>(list.front()) : nullptr;
}
} // namespace

TEST(a2dRectTest, TenBySixBoxesDrawingAndHits)
{
    struct Case
    {
        double w, h, radius, contour;
        a2dBoundingBox box;
        // What the drawer is asked for: a rectangle (x, y, w, h, radius), or a band.
        bool band;
        double rx, ry, rw, rh, rr;
        // A point just inside the hit area's edge and one just beyond it (margin 0.5).
        double inX, outX;
    };
    const Case cases[] = {
        { 10, 6, 0, 0, a2dBoundingBox(0, 0, 10, 6), false, 0, 0, 10, 6, 0, 10.4, 10.6 },
        // The margin grows by the whole contour width; the box by half of it limits it.
        { 10, 6, 0, 4, a2dBoundingBox(-2, -2, 12, 8), true, 0, 0, 0, 0, 0, 12.4, 12.6 },
        { 10, 6, -2, 0, a2dBoundingBox(0, 0, 10, 6), false, 0, 0, 10, 6, 2, 10.4, 10.6 },
        { 10, 6, 2, 0, a2dBoundingBox(-2, -2, 12, 8), false, -2, -2, 14, 10, 2, 12.4, 12.6 },
        { -10, -6, 2, 0, a2dBoundingBox(-12, -8, 2, 2), false, 2, 2, -14, -10, 2, 2.4, 2.6 },
    };
    for (const Case& c : cases)
    {
        RecordingDrawer* drawer = new RecordingDrawer(200, 200);
        a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, drawer);
        a2dSmrtPtr<a2dRect> rect = new a2dRect(50, 50, c.w, c.h, c.radius, c.contour);
        rect->SetStroke(a2dStroke());
        EXPECT_EQ(rect->GetUnTransformedBbox(), c.box) << c.radius << " " << c.contour;
        EXPECT_EQ(rect->GetUnTransformedBbox(1), a2dBoundingBox(0, 0, c.w, c.h));

        rect->Update(a2dCanvasObject::updatemask_force);
        a2dIterC ic(part.Get(), 0);
        rect->Render(ic, 1);
        if (c.band)
        {
            EXPECT_EQ(drawer->Count("rect"), 0u);
            EXPECT_GE(drawer->Count("vpath") + drawer->Count("polygon"), 1u);
        }
        else
        {
            const RecordingDrawer::Call* drawn = drawer->Find("rect");
            ASSERT_NE(drawn, nullptr);
            EXPECT_DOUBLE_EQ(drawn->m_x1, c.rx);
            EXPECT_DOUBLE_EQ(drawn->m_y1, c.ry);
            EXPECT_DOUBLE_EQ(drawn->m_x2 - drawn->m_x1, c.rw);
            EXPECT_DOUBLE_EQ(drawn->m_y2 - drawn->m_y1, c.rh);
            EXPECT_DOUBLE_EQ(drawn->m_radius, c.rr);
        }

        // The hit margin grows by the whole contour width.
        ic.SetHitMarginWorld(0.5);
        a2dHitEvent inside(50 + c.inX, 50 + c.h / 2);
        EXPECT_NE(rect->IsHitWorld(ic, inside), nullptr) << c.radius << " " << c.contour;
        EXPECT_TRUE(inside.m_how.IsStrokeHit());
        a2dHitEvent beyond(50 + c.outX, 50 + c.h / 2);
        EXPECT_EQ(rect->IsHitWorld(ic, beyond), nullptr) << c.radius << " " << c.contour;
    }
}

TEST(a2dRectTest, OutlinesAsVectorPaths)
{
    a2dSmrtPtr<a2dRect> plain = new a2dRect(5, 0, 10, 6);
    auto list = Outline(*plain, true);
    a2dVectorPath* path = OnlyPath(*list);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(EndPoints(path->GetSegments()), (a2dVertexArray{ { 5, 0 }, { 5, 6 }, { 15, 6 }, { 15, 0 } }));
    EXPECT_EQ(path->GetSegments().back()->GetClose(), a2dVpathSegment::a2dPATHSEG_END_CLOSED);
    EXPECT_TRUE(path->GetTransformMatrix().IsIdentity());

    a2dSmrtPtr<a2dRect> ring = new a2dRect(0, 0, 10, 6, 0, 4);
    list = Outline(*ring);
    path = OnlyPath(*list);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(EndPoints(path->GetSegments()),
              (a2dVertexArray{ { -2, -2 }, { -2, 8 }, { 12, 8 }, { 12, -2 }, { -2, -2 }, { 2, 2 },
                               { 8, 2 }, { 8, 4 }, { 2, 4 }, { 2, 2 }, { -2, -2 } }));
    EXPECT_EQ(path->GetSegments()[5]->GetType(), a2dVpathSegment::a2dPATHSEG_LINETO_NOSTROKE);
    EXPECT_EQ(path->GetContourWidth(), 0.0);

    // Outward: clockwise from the lower edge, the middles on the corner diagonals.
    a2dSmrtPtr<a2dRect> rounded = new a2dRect(0, 0, 10, 6, 2, 1);
    list = Outline(*rounded);
    path = OnlyPath(*list);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(EndPoints(path->GetSegments()),
              (a2dVertexArray{ { 0, -2 }, { -2, 0 }, { -2, 6 }, { 0, 8 }, { 10, 8 }, { 12, 6 }, { 12, 0 },
                               { 10, -2 } }));
    const auto* corner = dynamic_cast<const a2dVpathArcSegment*>(path->GetSegments()[1]);
    ASSERT_NE(corner, nullptr);
    EXPECT_NEAR(corner->m_x2, -std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(corner->m_y2, -std::sqrt(2.0), 1e-12);
    EXPECT_EQ(path->GetContourWidth(), 1.0);
    EXPECT_EQ(path->GetPathType(), 2);

    // Inward: the corners cut inside the box.
    a2dSmrtPtr<a2dRect> cut = new a2dRect(0, 0, 10, 6, -2);
    list = Outline(*cut);
    path = OnlyPath(*list);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(EndPoints(path->GetSegments()),
              (a2dVertexArray{ { 2, 0 }, { 0, 2 }, { 0, 4 }, { 2, 6 }, { 8, 6 }, { 10, 4 }, { 10, 2 }, { 8, 0 } }));

    // A negative size: the same shape on the other side of the origin.
    a2dSmrtPtr<a2dRect> negative = new a2dRect(0, 0, -10, -6, 2);
    list = Outline(*negative);
    path = OnlyPath(*list);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->GetSegments().GetBbox(), a2dBoundingBox(-12, -8, 2, 2));

    // Straight vertices in the parent's frame, closed.
    bool closed = false;
    std::unique_ptr<a2dVertexList> points(cut->ConvertToVertexList(closed));
    EXPECT_TRUE(closed);
    ASSERT_GT(points->size(), 8u);
    const a2dBoundingBox box = points->GetBbox();
    EXPECT_NEAR(box.GetMinX(), 0.0, 1e-9);
    EXPECT_NEAR(box.GetMinY(), 0.0, 1e-9);
    EXPECT_NEAR(box.GetMaxX(), 10.0, 1e-9);
    EXPECT_NEAR(box.GetMaxY(), 6.0, 1e-9);

    // As polygons: in the parent's frame without a matrix, or in its own frame placed
    // like the rectangle.
    bool unused = false;
    std::unique_ptr<a2dVertexList> own(plain->ConvertToVertexList(unused, false));
    EXPECT_EQ(own->GetBbox(), a2dBoundingBox(0, 0, 10, 6));
    std::unique_ptr<a2dCanvasObjectList> polygons(plain->ConvertToPolygons());
    ASSERT_EQ(polygons->size(), 1u);
    EXPECT_EQ(polygons->front()->GetUnTransformedBbox(1), a2dBoundingBox(5, 0, 15, 6));
    EXPECT_TRUE(polygons->front()->GetTransformMatrix().IsIdentity());
    polygons.reset(plain->ConvertToPolylines(false));
    ASSERT_EQ(polygons->size(), 1u);
    EXPECT_EQ(polygons->front()->GetUnTransformedBbox(1), a2dBoundingBox(0, 0, 10, 6));
    EXPECT_EQ(polygons->front()->GetTransformMatrix(), plain->GetTransformMatrix());
}

TEST(a2dRectTest, GeneratedPinsAroundTheBox)
{
    a2dPinClass pinClass("rectpins");
    pinClass.AddConnectable(&pinClass);
    pinClass.SetConnectionGenerator(new a2dConnectionGenerator());

    a2dSmrtPtr<a2dRect> rect = new a2dRect(0, 0, 20, 10);
    rect->SetGeneratePins(false);
    EXPECT_FALSE(rect->GeneratePins(&pinClass, a2dConnectTask_MayConnect, 0, 0));
    rect->SetGeneratePins(true);
    EXPECT_FALSE(rect->GeneratePins(&pinClass, a2dConnectTask(-1), 0, 0));
    EXPECT_EQ(rect->GetPinCount(), 0);

    EXPECT_TRUE(rect->GeneratePins(&pinClass, a2dConnectTask_MayConnect, 0, 0));
    struct Expected
    {
        const char* name;
        double x, y;
    };
    const Expected expected[] = { { "pinc", 10, 5 }, { "pin1", 0, 0 },  { "pin2", 0, 5 },
                                  { "pin3", 0, 10 }, { "pin4", 10, 10 }, { "pin5", 20, 10 },
                                  { "pin6", 20, 5 }, { "pin7", 20, 0 },  { "pin8", 10, 0 } };
    for (const Expected& e : expected)
    {
        a2dPin* pin = rect->HasPinNamed(e.name);
        ASSERT_NE(pin, nullptr) << e.name;
        EXPECT_DOUBLE_EQ(pin->GetPosX(), e.x) << e.name;
        EXPECT_DOUBLE_EQ(pin->GetPosY(), e.y) << e.name;
        EXPECT_FALSE(pin->GetPrerenderaschild());
    }
    EXPECT_TRUE(rect->HasPinNamed("pinc")->GetInternal());
    EXPECT_TRUE(rect->GetVisiblechilds());
    EXPECT_EQ(rect->GetPinCount(), 9);

    // Again: nothing new while they are free; a connected one gets a free twin.
    EXPECT_TRUE(rect->GeneratePins(&pinClass, a2dConnectTask_MayConnect, 0, 0));
    EXPECT_EQ(rect->GetPinCount(), 9);
    a2dSmrtPtr<a2dRect> other = new a2dRect(0, 10, 4, 4);
    a2dPin* far = other->AddPin("far", 0, 0, 0, &pinClass);
    rect->HasPinNamed("pin3")->ConnectTo(far);
    EXPECT_TRUE(rect->GeneratePins(&pinClass, a2dConnectTask_MayConnect, 0, 0));
    EXPECT_EQ(rect->GetPinCount(), 10);
    a2dPin* twin = rect->HasPinNamed("pin3", true);
    ASSERT_NE(twin, nullptr);
    EXPECT_FALSE(twin->IsConnectedTo(far));
    EXPECT_DOUBLE_EQ(twin->GetPosY(), 10.0);
    rect->HasPinNamed("pin3")->DisConnectWith(far);
}

TEST(a2dRectTest, PropertyIdsAndTheirOrder)
{
    a2dSmrtPtr<a2dRect> rect = new a2dRect(0, 0, 10, 6, 2);
    EXPECT_EQ(rect->GetPropertyId("Width"), a2dWH::PROPID_Width);
    EXPECT_EQ(rect->GetPropertyId("Radius"), a2dRect::PROPID_Radius);

    // Never carried: false.
    EXPECT_FALSE(a2dRect::PROPID_AllowRounding->GetPropertyValue(rect.Get()));
    a2dPropertyList without;
    rect->CollectProperties(without);
    ASSERT_GE(without.size(), 3u);
    auto name = [](const a2dPropertyList& list, size_t i) {
        auto it = list.begin();
        std::advance(it, i);
        return (*it)->GetName();
    };
    EXPECT_EQ(name(without, 0), "Radius");
    EXPECT_EQ(name(without, 1), "Height");
    EXPECT_EQ(name(without, 2), "Width");

    a2dRect::PROPID_AllowRounding->SetPropertyToObject(rect.Get(), true);
    a2dPropertyList with;
    rect->CollectProperties(with);
    ASSERT_GE(with.size(), 4u);
    EXPECT_EQ(name(with, 0), "AllowRounding");
    EXPECT_EQ(name(with, 1), "Radius");
    EXPECT_EQ(name(with, 3), "Width");

    a2dRect::PROPID_Width->SetPropertyToObject(rect.Get(), 4.0);
    EXPECT_DOUBLE_EQ(rect->GetWidth(), 4.0);
}

TEST(a2dRectTest, XmlAndCreationByName)
{
    a2dSmrtPtr<a2dRect> plain = new a2dRect(1, 2, 10, 6);
    const std::string xml = SaveXml(*plain);
    EXPECT_NE(xml.find("width=\"10\" height=\"6\""), std::string::npos) << xml;
    EXPECT_EQ(xml.find("radius"), std::string::npos);
    EXPECT_EQ(xml.find("contourwidth"), std::string::npos);

    a2dSmrtPtr<a2dRect> ring = new a2dRect(1, 2, 10, 6, 0, 3);
    a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(SaveXml(*ring), 2.0);
    a2dRect* back = dynamic_cast<a2dRect*>(loaded.Get());
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->GetContourWidth(), 6.0);
    EXPECT_DOUBLE_EQ(back->GetRadius(), 0.0);
    EXPECT_DOUBLE_EQ(back->GetWidth(), 20.0);

    // "width" and "height" are required.
    EXPECT_EQ(LoadXml("<o classname=\"a2dRect\" width=\"3\"/>").Get(), nullptr);

    std::unique_ptr<wxObject> made(wxCreateDynamicObject("a2dRect"));
    EXPECT_NE(dynamic_cast<a2dRect*>(made.get()), nullptr);
    EXPECT_EQ(wxCreateDynamicObject("a2dWH"), nullptr);
    EXPECT_EQ(LoadXml("<o classname=\"a2dWH\" width=\"3\" height=\"4\"/>").Get(), nullptr);
    EXPECT_TRUE(made->IsKindOf(wxCLASSINFO(a2dWH)));
}

// A contour width read from a document may be negative or broken: the hit test then
// uses no margin beyond the box, and nothing asserts.
TEST(a2dRectTest, BrokenContourWidthNeverMakesANegativeMargin)
{
    a2dSmrtPtr<a2dCanvasObject> loaded =
        LoadXml("<o classname=\"a2dRect\" width=\"10\" height=\"6\" contourwidth=\"-50\"/>");
    ASSERT_NE(loaded.Get(), nullptr);
    loaded->Update(a2dCanvasObject::updatemask_force);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dIterC ic(part.Get(), 0);
    ic.SetHitMarginWorld(0.5);
    a2dHitEvent inside(5, 3);
    A2D_EXPECT_NO_ASSERT(EXPECT_NE(loaded->IsHitWorld(ic, inside), nullptr));
}

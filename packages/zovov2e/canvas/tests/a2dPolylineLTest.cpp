// Polylines: the Filled flag following the contour width, placement of the end
// objects, the "derived" element of end objects, reversals and the end pins.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasXmlTestSupport.h"
#include "a2dPolyTestSupport.h"

#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPolylineL.h"
#include "general/a2dGeneralGlobal.h"

#include <cmath>
#include <utility>
#include <vector>

namespace
{
using a2dPolyTest::MakeList;
using a2dPolyTest::Points;
using a2dPolyTest::PointsOf;

// A named end object with a box of its own.
a2dCanvasObject* EndObject(const wxString& name)
{
    a2dCanvasObject* object = new a2dCanvasObject();
    object->SetName(name);
    return object;
}

::testing::AssertionResult Maps(const a2dAffineMatrix& matrix, double x, double y, double ex, double ey)
{
    matrix.TransformPoint(x, y);
    if (std::fabs(x - ex) < 1e-9 && std::fabs(y - ey) < 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") expected (" << ex << ", " << ey << ")";
}
} // namespace

TEST(a2dPolylineLTest, FilledFollowsTheContourWidth)
{
    a2dSmrtPtr<a2dPolylineL> line = new a2dPolylineL(MakeList({ { 0, 0 }, { 10, 0 } }));
    EXPECT_FALSE(line->GetFilled());
    EXPECT_FALSE(line->GetGeneratePins());
    line->SetPending(false);
    line->SetContourWidth(2);
    EXPECT_TRUE(line->GetFilled());
    EXPECT_TRUE(line->GetPending());
    line->SetPending(false);
    line->SetContourWidth(0);
    EXPECT_FALSE(line->GetFilled());
    EXPECT_TRUE(line->GetPending());
}

TEST(a2dPolylineLTest, EndObjectsTurnAlongTheLineAndScale)
{
    a2dSmrtPtr<a2dPolylineL> line = new a2dPolylineL(MakeList({ { 0, 0 }, { 0, 0 }, { 10, 0 }, { 10, 10 }, { 10, 10 } }));
    line->SetEndScaleX(2);
    line->SetEndScaleY(0.5);
    // The begin direction does not skip the coinciding vertex: unrotated.
    EXPECT_TRUE(Maps(line->GetBeginPlacement(), 1, 1, 2, 0.5));
    // The end direction skips it: from (10, 10) towards (10, 0), x turned to -y.
    EXPECT_TRUE(Maps(line->GetEndPlacement(), 1, 0, 10, 8));
    EXPECT_TRUE(Maps(line->GetEndPlacement(), 0, 1, 10.5, 10));

    a2dSmrtPtr<a2dPolylineL> single = new a2dPolylineL(MakeList({ { 3, 4 } }));
    EXPECT_TRUE(Maps(single->GetBeginPlacement(), 1, 0, 4, 4));
    EXPECT_TRUE(Maps(single->GetEndPlacement(), 1, 0, 4, 4));
}

TEST(a2dPolylineLTest, WithoutEndObjectsNothingOfThemIsWrittenAndScalesReadAsZero)
{
    a2dSmrtPtr<a2dPolylineL> line = new a2dPolylineL(MakeList({ { 0, 0 }, { 10, 0 } }));
    line->SetFill(a2dFill(*wxRED));
    const std::string xml = a2dCanvasXmlTest::SaveXml(*line);
    for (const char* absent : { "xscale", "yscale", "begin=", "end=", "<derived" })
        EXPECT_EQ(xml.find(absent), std::string::npos) << absent;
    a2dSmrtPtr<a2dCanvasObject> loaded = a2dCanvasXmlTest::LoadXml(xml);
    a2dPolylineL* back = dynamic_cast<a2dPolylineL*>(loaded.Get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetEndScaleX(), 0.0);
    EXPECT_EQ(back->GetEndScaleY(), 0.0);
    // A thin polyline loses its fill.
    EXPECT_FALSE(back->FindProperty(a2dCanvasObject::PROPID_Fill));
    EXPECT_EQ(PointsOf(*back->GetSegments()), (Points{ { 0, 0 }, { 10, 0 } }));
}

// Begin only, end only, both, and the same object at both ends: every end comes back
// in its own slot, and nothing is left unresolved.
TEST(a2dPolylineLTest, DerivedEndObjectsComeBackInTheirSlots)
{
    struct Case
    {
        const char* name;
        bool begin;
        bool end;
        bool same;
    };
    const Case cases[] = {
        { "begin only", true, false, false },
        { "end only", false, true, false },
        { "both", true, true, false },
        { "one object at both ends", true, true, true },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        a2dTest::ClearLogs();
        a2dSmrtPtr<a2dPolylineL> line = new a2dPolylineL(MakeList({ { 0, 0 }, { 10, 0 } }));
        a2dCanvasObjectPtr head = EndObject("head");
        if (c.begin)
            line->SetBeginObject(head.Get());
        if (c.end)
            line->SetEndObject(c.same ? head.Get() : EndObject("tail"));
        line->SetPathType(2);
        const std::string xml = a2dCanvasXmlTest::SaveXml(*line);
        EXPECT_NE(xml.find("<derived"), std::string::npos);
        EXPECT_NE(xml.find("pathtype=\"2\""), std::string::npos);

        a2dSmrtPtr<a2dCanvasObject> loaded = a2dCanvasXmlTest::LoadXml(xml);
        a2dPolylineL* back = dynamic_cast<a2dPolylineL*>(loaded.Get());
        ASSERT_TRUE(back);
        EXPECT_FALSE(a2dTest::LogContains("Reference not resolved"));
        EXPECT_EQ(back->GetPathType(), 2);
        EXPECT_EQ(back->GetEndScaleX(), 1.0);
        ASSERT_EQ(back->GetBeginObject() != nullptr, c.begin);
        ASSERT_EQ(back->GetEndObject() != nullptr, c.end);
        if (c.begin)
        {
            EXPECT_EQ(back->GetBeginObject()->GetName(), "head");
        }
        if (c.end)
        {
            EXPECT_EQ(back->GetEndObject()->GetName(), c.same ? "head" : "tail");
        }
        if (c.same)
        {
            EXPECT_EQ(back->GetBeginObject(), back->GetEndObject());
        }
    }
}

// An end object written earlier in the same save is only referred to by id.
TEST(a2dPolylineLTest, EndObjectWrittenEarlierIsBoundByItsId)
{
    a2dTest::ClearLogs();
    a2dCanvasObjectPtr group = new a2dCanvasObject();
    a2dCanvasObjectPtr head = EndObject("head");
    group->Append(head.Get());
    a2dSmrtPtr<a2dPolylineL> line = new a2dPolylineL(MakeList({ { 0, 0 }, { 10, 0 } }));
    line->SetBeginObject(head.Get());
    group->Append(line.Get());
    const std::string xml = a2dCanvasXmlTest::SaveXml(*group);
    EXPECT_EQ(xml.find("<derived"), std::string::npos);

    a2dSmrtPtr<a2dCanvasObject> loaded = a2dCanvasXmlTest::LoadXml(xml);
    ASSERT_TRUE(loaded && loaded->GetChildObjectList()->size() == 2);
    a2dPolylineL* back = dynamic_cast<a2dPolylineL*>(loaded->GetChildObjectList()->back());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetBeginObject(), loaded->GetChildObjectList()->front());
    EXPECT_FALSE(a2dTest::LogContains("Reference not resolved"));
}

// Older files wrote a single-owner end object without "id": it takes the first slot
// named by an attribute that is still empty. The classes tell the objects apart.
TEST(a2dPolylineLTest, OlderDerivedObjectsWithoutIdTakeTheNamedSlots)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                             "<o classname=\"a2dPolylineL\" points=\"2\" xscale=\"1\" yscale=\"1\" ";
    const std::string vertices = "><xy x=\"0\" y=\"0\"/> <xy x=\"10\" y=\"0\"/> <derived>";
    const std::string tail = "</derived></o>\n";
    const std::string first = "<o classname=\"a2dCanvasObject\"/>";
    const std::string second = "<o classname=\"a2dPolygonL\" points=\"0\"/>";
    struct Case
    {
        const char* name;
        std::string attributes;
        std::string objects;
        const char* begin;
        const char* end;
    };
    const Case cases[] = {
        { "end only", "end=\"77\"", second, "", "a2dPolygonL" },
        { "both", "begin=\"76\" end=\"77\"", first + second, "a2dCanvasObject", "a2dPolygonL" },
        { "no ids at all", "", first + second, "a2dCanvasObject", "a2dPolygonL" },
    };
    auto classOf = [](const a2dCanvasObject* object) {
        return object ? wxString(object->GetClassInfo()->GetClassName()) : wxString();
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        a2dTest::ClearLogs();
        a2dSmrtPtr<a2dCanvasObject> loaded = a2dCanvasXmlTest::LoadXml(head + c.attributes + vertices + c.objects + tail);
        a2dPolylineL* back = dynamic_cast<a2dPolylineL*>(loaded.Get());
        ASSERT_TRUE(back);
        EXPECT_FALSE(a2dTest::LogContains("Reference not resolved"));
        EXPECT_EQ(classOf(back->GetBeginObject()), c.begin);
        EXPECT_EQ(classOf(back->GetEndObject()), c.end);
    }
}

TEST(a2dPolylineLTest, CloneCopiesTheEndObjects)
{
    a2dSmrtPtr<a2dPolylineL> line = new a2dPolylineL(MakeList({ { 0, 0 }, { 10, 0 } }));
    line->SetEndObject(EndObject("tail"));
    line->SetContourWidth(3);
    line->SetGeneratePins(true);
    a2dSmrtPtr<a2dPolylineL> copy = wxStaticCast(line->Clone(a2dObject::clone_deep), a2dPolylineL);
    ASSERT_TRUE(copy->GetEndObject());
    EXPECT_NE(copy->GetEndObject(), line->GetEndObject());
    EXPECT_TRUE(copy->GetFilled());
    EXPECT_FALSE(copy->GetGeneratePins());
}

TEST(a2dPolylineLTest, RemoveReversalsAndRedundantVertices)
{
    const std::pair<Points, Points> reversals[] = {
        { { { 0, 0 }, { 10, 0 }, { 5, 0 } }, { { 0, 0 }, { 5, 0 } } },
        { { { 0, 0 }, { 10, 0 }, { 10, 5 } }, { { 0, 0 }, { 10, 0 }, { 10, 5 } } },
    };
    for (const auto& c : reversals)
    {
        a2dSmrtPtr<a2dPolylineL> line = new a2dPolylineL(MakeList(c.first));
        line->RemoveReversals();
        EXPECT_EQ(PointsOf(*line->GetSegments()), c.second);
    }
    a2dSmrtPtr<a2dPolylineL> line = new a2dPolylineL(MakeList({ { 0, 0 }, { 0, 0 }, { 5, 0 }, { 10, 0 }, { 10, 5 } }));
    line->RemoveRedundant();
    EXPECT_EQ(PointsOf(*line->GetSegments()), (Points{ { 0, 0 }, { 10, 0 }, { 10, 5 } }));
}

TEST(a2dPolylineLTest, EndPinsByNameAndInTurn)
{
    a2dSmrtPtr<a2dPolylineL> line = new a2dPolylineL(MakeList({ { 0, 0 }, { 10, 0 } }));
    a2dPin* end = line->AddPin("end", 10, 0, 0, a2dPinClass::Standard);
    int state = 0;
    EXPECT_EQ(line->GetNextEndPin(state), end);
    EXPECT_EQ(state, 2);
    EXPECT_EQ(line->GetNextEndPin(state), nullptr);
    EXPECT_EQ(line->FindBeginPin(), nullptr);
    EXPECT_EQ(line->GetFirstSegment()->m_x, 0.0);
    EXPECT_EQ(line->GetLastSegment()->m_x, 10.0);
}

// Elliptic arcs and chords: boxes, the 33- and 129-point paths, the pie hit test,
// the XML form, and the chord's end objects placed along the arc.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"
#include "canvas/a2dArrow.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dEllipticArc.h"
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

a2dVpath PathOf(a2dEllipticArc& arc)
{
    std::unique_ptr<a2dCanvasObjectList> paths(arc.ConvertToVpaths(false));
    return static_cast<const a2dVectorPath*>(paths->front())->GetSegments();
}

// A box object for end-object placement.
class UnitBox : public a2dCanvasObject
{
protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new UnitBox; }
    a2dBoundingBox DoGetUnTransformedBbox(int) const override { return a2dBoundingBox(-1, -1, 1, 1); }
};
} // namespace

TEST(a2dEllipticArcTest, BoxesOfPieAndChord)
{
    for (bool chord : { false, true })
    {
        a2dSmrtPtr<a2dEllipticArc> arc = new a2dEllipticArc(0, 0, 20, 10, 0, 90, chord);
        EXPECT_EQ(arc->GetUnTransformedBbox(), a2dBoundingBox(-10, -5, 10, 5));
        arc->Update(a2dCanvasObject::updatemask_force);
        EXPECT_TRUE(NearBox(arc->GetBbox(), 0, 0, 10, 5)) << chord;
    }
    a2dSmrtPtr<a2dEllipticArc> banded = new a2dEllipticArc(0, 0, 20, 10, 0, 90, false, 2);
    EXPECT_EQ(banded->GetUnTransformedBbox(), a2dBoundingBox(-11, -6, 11, 6));
    EXPECT_EQ(banded->GetUnTransformedBbox(1), a2dBoundingBox(-10, -5, 10, 5));
}

TEST(a2dEllipticArcTest, PathsOfQuarterAndFullEllipse)
{
    a2dSmrtPtr<a2dEllipticArc> quarter = new a2dEllipticArc(0, 0, 20, 10, 0, 90);
    const a2dVpath q = PathOf(*quarter);
    ASSERT_EQ(q.size(), 34u); // 33 points and the line to the centre
    EXPECT_NEAR(q[32]->m_x1, 0.0, 1e-9);
    EXPECT_NEAR(q[32]->m_y1, 5.0, 1e-9);
    EXPECT_DOUBLE_EQ(q[33]->m_x1, 0.0);
    EXPECT_DOUBLE_EQ(q[33]->m_y1, 0.0);
    EXPECT_EQ(q[33]->GetClose(), a2dVpathSegment::a2dPATHSEG_END_CLOSED);

    a2dSmrtPtr<a2dEllipticArc> full = new a2dEllipticArc(0, 0, 20, 10, 30, 30);
    const a2dVpath f = PathOf(*full);
    ASSERT_EQ(f.size(), 130u);
    EXPECT_NEAR(f[128]->m_x1, f[0]->m_x1, 1e-9);
    EXPECT_NEAR(f[128]->m_y1, f[0]->m_y1, 1e-9);

    full->SetChord(true);
    EXPECT_EQ(PathOf(*full).size(), 129u);
    EXPECT_EQ(PathOf(*full).back()->GetClose(), a2dVpathSegment::a2dPATHSEG_END_OPEN);

    a2dSmrtPtr<a2dEllipticArc> below = new a2dEllipticArc(0, 0, 20, 10, -90, 0);
    const a2dVpath b = PathOf(*below);
    EXPECT_NEAR(b[0]->m_x1, 0.0, 1e-9);
    EXPECT_NEAR(b[0]->m_y1, -5.0, 1e-9);
}

TEST(a2dEllipticArcTest, HitIsThePieWhateverTheChord)
{
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    struct Case
    {
        double x, y;
        bool hit;
    };
    const Case cases[] = { { 3, 1, true }, { -3, 1, false }, { 3, -1, false }, { 11, 0.1, false } };
    for (bool chord : { false, true })
        for (const Case& c : cases)
        {
            a2dSmrtPtr<a2dEllipticArc> arc = new a2dEllipticArc(0, 0, 20, 10, 0, 90, chord);
            a2dIterC ic(part.Get(), 0);
            ic.SetHitMarginWorld(0);
            a2dHitEvent hit(c.x, c.y);
            EXPECT_EQ(arc->IsHitWorld(ic, hit) != nullptr, c.hit) << chord << ": " << c.x << "," << c.y;
            if (c.hit)
            {
                EXPECT_EQ(hit.m_how, a2dHitResult::stock_fill);
            }
        }
    a2dSmrtPtr<a2dEllipticArc> flat = new a2dEllipticArc(0, 0, 0, 10, 0, 90);
    a2dIterC ic(part.Get(), 0);
    ic.SetHitMarginWorld(1);
    a2dHitEvent hit(0, 1);
    EXPECT_EQ(flat->IsHitWorld(ic, hit), nullptr);
}

TEST(a2dEllipticArcTest, XmlWritesAnglesUnscaled)
{
    a2dSmrtPtr<a2dEllipticArc> arc = new a2dEllipticArc(0, 0, 20, 10, 30, 120, true, 1);
    const std::string xml = SaveXml(*arc, 2.0);
    EXPECT_NE(xml.find("start=\"30\" end=\"120\" chord=\"true\" contourwidth=\"2\""), std::string::npos) << xml;
    a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(xml);
    a2dEllipticArc* back = dynamic_cast<a2dEllipticArc*>(loaded.Get());
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->GetStart(), 30.0);
    EXPECT_DOUBLE_EQ(back->GetEnd(), 120.0);
    EXPECT_TRUE(back->GetChord());
    EXPECT_DOUBLE_EQ(back->GetWidth(), 40.0);
    EXPECT_EQ(back->GetPropertyId("StartAngle"), a2dEllipticArc::PROPID_StartAngle);
}

TEST(a2dEllipticArcTest, ChordPlacesItsEndsAlongTheArc)
{
    a2dSmrtPtr<a2dEndsEllipticChord> chord = new a2dEndsEllipticChord(0, 0, 20, 10, 0, 90);
    EXPECT_TRUE(chord->GetChord());
    const std::string bare = SaveXml(*chord);
    for (const char* absent : { "xscale", "yscale", "beginobj", "endobj", "derived" })
        EXPECT_EQ(bare.find(absent), std::string::npos) << absent;

    chord->SetBeginObject(new UnitBox);
    chord->SetEndScaleX(2);
    chord->SetEndScaleY(2);
    // At (10, 0), its x axis along the arc (turned by 90 degrees).
    double x = 1, y = 0;
    chord->GetBeginTransform().TransformPoint(x, y);
    EXPECT_NEAR(x, 10.0, 1e-9);
    EXPECT_NEAR(y, 2.0, 1e-9);
    const a2dBoundingBox box = chord->GetUnTransformedBbox();
    EXPECT_TRUE(NearBox(box, -10, -5, 12, 5));

    // A hit on the arc itself is reported as a stroke hit.
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    chord->Update(a2dCanvasObject::updatemask_force);
    a2dIterC ic(part.Get(), 0);
    ic.SetHitMarginWorld(0);
    a2dHitEvent hit(3, 1);
    ASSERT_NE(chord->IsHitWorld(ic, hit), nullptr);
    EXPECT_EQ(hit.m_how, a2dHitResult::stock_strokeoutside);
}

TEST(a2dEllipticArcTest, ChordEndsRoundTripAndCopies)
{
    a2dSmrtPtr<a2dEndsEllipticChord> chord = new a2dEndsEllipticChord(0, 0, 20, 10, 0, 90);
    chord->SetBeginObject(new a2dArrow(0, 0, 3, 1, 2));
    chord->SetEndObject(new a2dArrow(0, 0, 5, 1, 2));
    const std::string xml = SaveXml(*chord);
    EXPECT_NE(xml.find("beginobj="), std::string::npos) << xml;
    EXPECT_NE(xml.find("<derived>"), std::string::npos);
    a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(xml);
    a2dEndsEllipticChord* back = dynamic_cast<a2dEndsEllipticChord*>(loaded.Get());
    ASSERT_NE(back, nullptr);
    ASSERT_NE(wxDynamicCast(back->GetBeginObject(), a2dArrow), nullptr);
    ASSERT_NE(wxDynamicCast(back->GetEndObject(), a2dArrow), nullptr);
    EXPECT_DOUBLE_EQ(static_cast<a2dArrow*>(back->GetBeginObject())->GetL1(), 3.0);
    EXPECT_DOUBLE_EQ(static_cast<a2dArrow*>(back->GetEndObject())->GetL1(), 5.0);
    EXPECT_DOUBLE_EQ(back->GetEndScaleX(), 1.0);

    a2dSmrtPtr<a2dEndsEllipticChord> shared = wxStaticCast(chord->Clone(a2dObject::clone_flat), a2dEndsEllipticChord);
    a2dSmrtPtr<a2dEndsEllipticChord> cloned = wxStaticCast(chord->Clone(a2dObject::clone_members), a2dEndsEllipticChord);
    EXPECT_EQ(shared->GetBeginObject(), chord->GetBeginObject());
    EXPECT_NE(cloned->GetBeginObject(), chord->GetBeginObject());
}

TEST(a2dEllipticArcTest, FileValuesOutsideTheUsualRangeDrawAndHitQuietly)
{
    // A scale of 0 leaves the end object without an inverse; angles beyond a turn; a
    // head without width ends a scaled band.
    const char* files[] = {
        "<o classname=\"a2dEndsEllipticChord\" width=\"20\" height=\"10\" start=\"-90\" end=\"400\" chord=\"true\" "
        "contourwidth=\"2\" xscale=\"0\" yscale=\"2\" beginobj=\"701\"><derived><o classname=\"a2dCircle\" id=\"701\" "
        "radius=\"1\"/></derived></o>",
        "<o classname=\"a2dScaledEndLine\" x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\" contourwidth=\"1\" begin=\"601\" "
        "end=\"602\"><derived><o classname=\"a2dArrow\" id=\"601\" l1=\"2\" l2=\"1\" b=\"0\"/><o classname=\"a2dArrow\" "
        "id=\"602\" l1=\"4\" l2=\"0\" b=\"0\"/></derived></o>",
        "<o classname=\"a2dEllipse\" width=\"0\" height=\"10\" contourwidth=\"4\"/>",
    };
    for (const char* file : files)
    {
        a2dSmrtPtr<a2dCanvasObject> object = LoadXml(file);
        ASSERT_NE(object.Get(), nullptr) << file;
        object->Update(a2dCanvasObject::updatemask_force);
        RecordingDrawer* drawer = new RecordingDrawer(100, 100);
        a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100, drawer);
        a2dIterC ic(part.Get(), 0);
        object->Render(ic, 1);
        for (const RecordingDrawer::Call& call : drawer->m_calls)
            for (const wxPoint2DDouble& point : call.m_points)
                EXPECT_TRUE(std::isfinite(point.m_x) && std::isfinite(point.m_y)) << file;
        ic.SetHitMarginWorld(0.5);
        a2dHitEvent hit(5, 0.2);
        object->IsHitWorld(ic, hit);
    }
}

// The vector path object: its box, rendering plain and as a band, hits, snapping,
// folding the matrix in, conversion and the "seg" elements of its XML form.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"
#include "artbase/a2dContourBand.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dVectorPath.h"

#include <cmath>

using namespace a2dCanvasXmlTest;

namespace
{
a2dVpath EveryKind()
{
    a2dVpath path;
    path.MoveTo(0, 0);
    path.LineTo(10, 0);
    path.push_back(new a2dVpathSegment(10, 5, a2dVpathSegment::a2dPATHSEG_LINETO_NOSTROKE));
    path.QBCurveTo(20, 5, 15, 10);
    path.QBCurveTo(20, 0, 25, 2.5, true);
    path.CBCurveTo(30, 0, 22, 5, 28, 5);
    path.CBCurveTo(30, 10, 35, 3, 35, 7, true);
    path.ArcTo(20, 10, 25, 15);
    path.Close(a2dVpathSegment::a2dPATHSEG_END_CLOSED_NOSTROKE);
    path.ArcTo(0, 10, 10, 12, true);
    path.Close();
    return path;
}

void ExpectSameSegments(const a2dVpath& a, const a2dVpath& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
    {
        EXPECT_EQ(a[i]->GetType(), b[i]->GetType()) << i;
        EXPECT_EQ(a[i]->GetClose(), b[i]->GetClose()) << i;
        EXPECT_DOUBLE_EQ(a[i]->m_x1, b[i]->m_x1) << i;
        EXPECT_DOUBLE_EQ(a[i]->m_y1, b[i]->m_y1) << i;
    }
}
} // namespace

TEST(a2dVectorPathTest, BoxGrowsByTheFullContourWidth)
{
    a2dSmrtPtr<a2dVectorPath> empty = new a2dVectorPath;
    EXPECT_EQ(empty->GetUnTransformedBbox(), a2dBoundingBox(0, 0, 0, 0));

    a2dVpath path;
    path.MoveTo(0, 0);
    path.LineTo(10, 5);
    a2dSmrtPtr<a2dVectorPath> wide = new a2dVectorPath(path);
    wide->SetContourWidth(2);
    EXPECT_EQ(wide->GetUnTransformedBbox(), a2dBoundingBox(-2, -2, 12, 7));

    // An arc whose points lie on one line adds only its points.
    a2dVpath flat;
    flat.MoveTo(0, 0);
    flat.ArcTo(10, 0, 5, 0);
    EXPECT_EQ(a2dSmrtPtr<a2dVectorPath>(new a2dVectorPath(flat))->GetUnTransformedBbox(), a2dBoundingBox(0, 0, 10, 0));
    a2dVpath round;
    round.MoveTo(0, 0);
    round.ArcTo(10, 0, 5, 5);
    EXPECT_EQ(a2dSmrtPtr<a2dVectorPath>(new a2dVectorPath(round))->GetUnTransformedBbox(),
              a2dBoundingBox(0, -5, 10, 5));
}

TEST(a2dVectorPathTest, RendersThePathOrItsBand)
{
    a2dVpath path;
    path.MoveTo(0, 0);
    path.LineTo(10, 0);
    path.LineTo(10, 10);
    a2dSmrtPtr<a2dVectorPath> object = new a2dVectorPath(path);

    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, drawer);
    a2dIterC ic(part.Get(), 0);
    object->Render(ic, 1);
    ASSERT_EQ(drawer->Count("vpath"), 1u);
    EXPECT_EQ(drawer->Find("vpath")->m_segments, 3u);

    // A band of width 2 with round ends: one closed ring, drawn as one path.
    drawer->m_calls.clear();
    object->SetContourWidth(2);
    object->SetPathType(a2dPATH_END_ROUND);
    drawer->m_decompose = true;
    object->Render(ic, 1);
    ASSERT_EQ(drawer->Count("vpath"), 1u);
    EXPECT_GT(drawer->Find("vpath")->m_segments, 10u);
    ASSERT_EQ(drawer->Count("polygon"), 1u);
    for (const wxPoint2DDouble& p : drawer->Find("polygon")->m_points)
    {
        EXPECT_GE(p.m_x, -1 - 1e-9);
        EXPECT_LE(p.m_x, 11 + 1e-9);
        EXPECT_LE(p.m_y, 11 + 1e-9);
    }

    // Every point that reaches it is a fill hit.
    a2dHitEvent hit(5, 5);
    ic.SetHitMarginWorld(0.5);
    object->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(object->IsHitWorld(ic, hit), object.Get());
    EXPECT_EQ(hit.m_how, a2dHitResult::stock_fill);
}

TEST(a2dVectorPathTest, SnapsToSegmentEndsFirst)
{
    a2dVpath path;
    path.MoveTo(0, 0);
    path.LineTo(10, 0);
    a2dSmrtPtr<a2dVectorPath> object = new a2dVectorPath(path);
    object->SetPosXY(100, 0, false);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dIterC ic(part.Get(), 0);

    wxPoint2DDouble best(1e9, 1e9);
    EXPECT_TRUE(object->RestrictToObject(ic, wxPoint2DDouble(109, 1), best, 0x2000, 2));
    EXPECT_EQ(best, wxPoint2DDouble(110, 0));
    best = wxPoint2DDouble(1e9, 1e9);
    EXPECT_FALSE(object->RestrictToObject(ic, wxPoint2DDouble(105, 1), best, 0x2000, 2));
    // Without the vertex bit the position is offered by the base rule.
    best = wxPoint2DDouble(1e9, 1e9);
    EXPECT_TRUE(object->RestrictToObject(ic, wxPoint2DDouble(101, 1), best, 0x2000 | 0x1, 2));
    EXPECT_EQ(best, wxPoint2DDouble(100, 0));
}

TEST(a2dVectorPathTest, EliminateMatrixFlattensTheRotatedArc)
{
    a2dVpath path;
    path.MoveTo(10, 0);
    path.ArcTo(-10, 0, 0, 10);
    a2dSmrtPtr<a2dVectorPath> object = new a2dVectorPath(path);
    object->Rotate(90);
    object->SetPosXY(5, 5, false);
    EXPECT_TRUE(object->EliminateMatrix());
    EXPECT_TRUE(object->GetTransformMatrix().IsIdentity());
    const a2dVpath& result = object->GetSegments();
    ASSERT_GT(result.size(), 10u);
    for (size_t i = 0; i < result.size(); ++i)
    {
        EXPECT_FALSE(result[i]->IsArc());
        EXPECT_NEAR(std::hypot(result[i]->m_x1 - 5, result[i]->m_y1 - 5), 10.0, 1e-9) << i;
        // Rotated a quarter: the arc runs over x <= 5.
        EXPECT_LE(result[i]->m_x1, 5 + 1e-9);
    }
    EXPECT_NEAR(result[0]->m_x1, 5.0, 1e-9);
    EXPECT_NEAR(result[0]->m_y1, 15.0, 1e-9);
}

TEST(a2dVectorPathTest, ConvertToVpathsMapsOrCopies)
{
    a2dVpath path;
    path.MoveTo(0, 0);
    path.LineTo(10, 5);
    a2dSmrtPtr<a2dVectorPath> object = new a2dVectorPath(path);
    object->SetPosXY(10, 0, false);
    object->SetContourWidth(3);

    std::unique_ptr<a2dCanvasObjectList> mapped(object->ConvertToVpaths(true));
    ASSERT_EQ(mapped->size(), 1u);
    a2dVectorPath* copy = dynamic_cast<a2dVectorPath*>(mapped->front());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetTransformMatrix().IsIdentity());
    EXPECT_DOUBLE_EQ(copy->GetSegments()[1]->m_x1, 20.0);
    EXPECT_DOUBLE_EQ(copy->GetContourWidth(), 3.0);

    std::unique_ptr<a2dCanvasObjectList> exact(object->ConvertToVpaths(false));
    a2dVectorPath* same = dynamic_cast<a2dVectorPath*>(exact->front());
    ASSERT_NE(same, nullptr);
    EXPECT_DOUBLE_EQ(same->GetPosX(), 10.0);
    EXPECT_DOUBLE_EQ(same->GetSegments()[1]->m_x1, 10.0);
}

TEST(a2dVectorPathTest, SegmentsRoundTripThroughXml)
{
    a2dSmrtPtr<a2dVectorPath> object = new a2dVectorPath(EveryKind());
    object->SetContourWidth(2);
    object->SetPathType(1);
    const std::string xml = SaveXml(*object);
    EXPECT_NE(xml.find("segments=\"9\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("<seg type=\"moveto\" x1=\"0\" y1=\"0\" end=\"open\"/>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<seg type=\"cb_curveto_nostroke\" x1=\"30\" y1=\"10\" x2=\"35\" y2=\"3\" x3=\"35\" "
                       "y3=\"7\" end=\"open\"/>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<seg type=\"arcto\" x1=\"20\" y1=\"10\" x2=\"25\" y2=\"15\" end=\"closed_nostroke\"/>"),
              std::string::npos)
        << xml;

    a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(xml);
    a2dVectorPath* path = dynamic_cast<a2dVectorPath*>(loaded.Get());
    ASSERT_NE(path, nullptr);
    ExpectSameSegments(path->GetSegments(), object->GetSegments());
    // Contour width and path type are no part of the file.
    EXPECT_EQ(path->GetContourWidth(), 0.0);
    EXPECT_EQ(path->GetPathType(), 0);

    // Lengths follow the scale factors.
    a2dSmrtPtr<a2dVectorPath> fresh = new a2dVectorPath(EveryKind());
    const std::string doubled = SaveXml(*fresh, 2.0);
    a2dSmrtPtr<a2dCanvasObject> scaled = LoadXml(doubled, 0.25);
    a2dVectorPath* half = dynamic_cast<a2dVectorPath*>(scaled.Get());
    ASSERT_NE(half, nullptr);
    ASSERT_EQ(half->GetNumberOfSegments(), 9u) << doubled << Reports();
    EXPECT_DOUBLE_EQ(half->GetSegments()[1]->m_x1, 5.0);
}

TEST(a2dVectorPathTest, LoadingSkipsSegmentsOfUnknownKind)
{
    a2dSmrtPtr<a2dVectorPath> empty = new a2dVectorPath;
    const std::string emptyXml = SaveXml(*empty);
    EXPECT_NE(emptyXml.find("segments=\"0\""), std::string::npos);
    EXPECT_EQ(emptyXml.find("<seg"), std::string::npos);

    a2dSmrtPtr<a2dVectorPath> one = new a2dVectorPath;
    a2dVpath path;
    path.MoveTo(1, 2);
    one->SetSegments(path);
    const std::string xml = SaveXml(*one);
    const std::string seg = "<seg type=\"moveto\" x1=\"1\" y1=\"2\" end=\"open\"/>";
    const size_t at = xml.find(seg);
    ASSERT_NE(at, std::string::npos) << xml;

    struct Case
    {
        const char* element;
        size_t segments;
        int close;
        bool reported;
    };
    const Case cases[] = {
        { "<seg type=\"lineto\" x1=\"3\" y1=\"4\"/>", 1, a2dVpathSegment::a2dPATHSEG_END_OPEN, false },
        { "<seg type=\"lineto\" x1=\"3\" end=\"closed\"/>", 1, a2dVpathSegment::a2dPATHSEG_END_CLOSED, false },
        { "<seg type=\"lineto\" end=\"shut\"/>", 1, a2dVpathSegment::a2dPATHSEG_END_OPEN, false },
        { "<seg type=\"spiralto\" x1=\"3\" y1=\"4\"/>", 0, 0, true },
        { "<seg x1=\"3\" y1=\"4\"/>", 0, 0, true },
        { "<seg type=\"arcto\" x1=\"3\" y1=\"4\"></seg><seg type=\"moveto\"/>", 2, 0, false },
    };
    for (const Case& c : cases)
    {
        std::string text = xml;
        text.replace(at, seg.size(), c.element);
        a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(text);
        a2dVectorPath* result = dynamic_cast<a2dVectorPath*>(loaded.Get());
        ASSERT_NE(result, nullptr) << c.element;
        ASSERT_EQ(result->GetNumberOfSegments(), c.segments) << c.element;
        if (c.segments == 1)
        {
            EXPECT_EQ(result->GetSegments()[0]->GetClose(), c.close) << c.element;
            EXPECT_TRUE(result->GetSegments()[0]->IsLine());
        }
        EXPECT_EQ(Reports().Contains("unknown type"), c.reported) << c.element;
    }
}

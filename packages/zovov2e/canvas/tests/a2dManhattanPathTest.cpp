// Manhattan path builder: the shapes between two directed ends, the frame
// conversions, pushing middle segments out of boxes and dropping redundant points,
// and the paths between the pins of real objects.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dManhattanPath.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dWirePolylineL.h"

#include <vector>

namespace
{

typedef std::vector<wxPoint2DDouble> Points;

Points PathPoints(const a2dManhattanPath& path)
{
    return Points(path.m_points, path.m_points + path.m_count);
}

std::string Describe(const Points& points)
{
    std::string text;
    for (const wxPoint2DDouble& point : points)
        text += "(" + std::to_string(point.m_x) + ", " + std::to_string(point.m_y) + ") ";
    return text;
}

void ExpectPoints(const a2dManhattanPath& path, const Points& expected)
{
    EXPECT_EQ(Describe(PathPoints(path)), Describe(expected));
}

struct BuildCase
{
    const char* what;
    double x1, y1;
    int d1;
    double x2, y2;
    int d2;
    double clearance, extent;
    Points expected;
};

} // namespace

TEST(a2dManhattanPath, BuildPathGivesTheShapeForTheEndsAndDistances)
{
    const std::vector<BuildCase> cases = {
        { "end ahead and to the side, facing back: corner", 0, 0, 1, 10, 5, 2, 20, 400,
          { { 0, 0 }, { 10, 0 }, { 10, 5 } } },
        { "end behind, no clearance: side path turning at once", 0, 0, 1, -10, 5, 2, 0, 400,
          { { 0, 0 }, { -10, 0 }, { -10, 5 } } },
        { "both facing +x, level within the extent: six-point turn-back", 0, 0, 1, 100, 50, 1, 20, 400,
          { { 0, 0 }, { 20, 0 }, { 20, -400 }, { 120, -400 }, { 120, 50 }, { 100, 50 } } },
        { "end behind and to the side, facing +x: side path with clearance", 0, 0, 3, 50, -100, 1, 20, 400,
          { { 0, 0 }, { 0, 20 }, { 70, 20 }, { 70, -100 }, { 50, -100 } } },
        { "end ahead facing the start: step at the clearance", 0, 0, 1, 100, 50, 0, 20, 400,
          { { 0, 0 }, { 20, 0 }, { 20, 50 }, { 100, 50 } } },
        { "end ahead facing the start, no clearance: step at once", 0, 0, 1, 100, 50, 0, 0, 400,
          { { 0, 0 }, { 0, 50 }, { 100, 50 } } },
        { "same way, beyond the extent: overshoot", 0, 0, 1, 100, 500, 1, 20, 400,
          { { 0, 0 }, { 120, 0 }, { 120, 500 }, { 100, 500 } } },
        { "end facing +y ahead on the left: corner", 0, 0, 1, 100, -50, 3, 20, 400,
          { { 0, 0 }, { 100, 0 }, { 100, -50 } } },
        { "end behind facing the start: turn-back round the extent", 0, 0, 1, -100, 30, 0, 20, 400,
          { { 0, 0 }, { 20, 0 }, { 20, 400 }, { -120, 400 }, { -120, 30 }, { -100, 30 } } },
        { "start off the origin facing -y", 10, 10, 2, -40, -90, 2, 20, 400,
          { { 10, 10 }, { 10, -10 }, { 410, -10 }, { 410, -110 }, { -40, -110 }, { -40, -90 } } },
    };
    for (const BuildCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        a2dManhattanPath path;
        path.SetDistances(c.clearance, c.extent);
        path.BuildPath(c.x1, c.y1, c.d1, c.x2, c.y2, c.d2);
        ExpectPoints(path, c.expected);
    }
}

TEST(a2dManhattanPath, DirectionsAndFramesOfTheFourStartDirections)
{
    EXPECT_EQ(a2dManhattanPath::AngleToDirection(0), a2dManhattanPath::dir_xplus);
    EXPECT_EQ(a2dManhattanPath::AngleToDirection(180), a2dManhattanPath::dir_xminus);
    EXPECT_EQ(a2dManhattanPath::AngleToDirection(90), a2dManhattanPath::dir_yplus);
    EXPECT_EQ(a2dManhattanPath::AngleToDirection(-90), a2dManhattanPath::dir_yminus);
    EXPECT_EQ(a2dManhattanPath::AngleToDirection(44), a2dManhattanPath::dir_xplus);
    EXPECT_EQ(a2dManhattanPath::AngleToDirection(45), a2dManhattanPath::dir_yplus);
    EXPECT_EQ(a2dManhattanPath::AngleToDirection(135), a2dManhattanPath::dir_yplus);
    EXPECT_EQ(a2dManhattanPath::AngleToDirection(-135), a2dManhattanPath::dir_yminus);

    // Into the frame and back gives the point again; ahead is +Y in every frame.
    for (int d = 0; d < 4; ++d)
    {
        double x = 7, y = -3;
        a2dManhattanPath::ConvertPathFrame(0, d, 2, 5, x, y);
        a2dManhattanPath::ConvertPathFrame(1, d, 2, 5, x, y);
        EXPECT_DOUBLE_EQ(x, 7);
        EXPECT_DOUBLE_EQ(y, -3);
    }
    const double ahead[4][2] = { { 1, 5 }, { 3, 5 }, { 2, 4 }, { 2, 6 } };
    for (int d = 0; d < 4; ++d)
    {
        double x = ahead[d][0], y = ahead[d][1];
        a2dManhattanPath::ConvertPathFrame(0, d, 2, 5, x, y);
        EXPECT_DOUBLE_EQ(x, 0) << d;
        EXPECT_DOUBLE_EQ(y, 1) << d;
    }
}

TEST(a2dManhattanPath, AvoidBoxMovesCrossingMiddleSegmentsOnly)
{
    a2dManhattanPath path;
    path.SetDistances(20, 400);

    // A U turn whose middle run crosses the box goes round the side it came from.
    path.BuildPath(0, 0, 3, 50, -100, 1);
    path.AvoidBox(10, 10, 20, 20);
    ExpectPoints(path, { { 0, 0 }, { 0, 47 }, { 70, 47 }, { 70, -100 }, { 50, -100 } });

    // A run between neighbours on opposite sides goes to the side of the next one.
    path.m_count = 4;
    path.m_points[0] = { 0, 0 };
    path.m_points[1] = { 20, 0 };
    path.m_points[2] = { 20, 100 };
    path.m_points[3] = { 100, 100 };
    path.AvoidBox(10, 40, 20, 20);
    ExpectPoints(path, { { 0, 0 }, { -8, 0 }, { -8, 100 }, { 100, 100 } });

    // The first and last segment stay even when they cross the box, and a path of
    // three points is never moved.
    path.AvoidBox(40, 90, 20, 20);
    path.AvoidBox(-5, -10, 2, 20);
    ExpectPoints(path, { { 0, 0 }, { -8, 0 }, { -8, 100 }, { 100, 100 } });
    path.BuildPath(0, 0, 1, 10, 5, 2);
    path.AvoidBox(-100, -100, 200, 200);
    ExpectPoints(path, { { 0, 0 }, { 10, 0 }, { 10, 5 } });

    EXPECT_TRUE(a2dManhattanPath::SegmentCrossesBox(0, 0, 10, 10, 2, 2, 3, 3));
    EXPECT_TRUE(a2dManhattanPath::SegmentCrossesBox(0, 0, 10, 10, -5, 5, 15, 5));
    EXPECT_FALSE(a2dManhattanPath::SegmentCrossesBox(0, 0, 10, 10, -5, 10, 15, 10));
    EXPECT_FALSE(a2dManhattanPath::SegmentCrossesBox(0, 0, 10, 10, -5, -1, -2, 20));
}

TEST(a2dManhattanPath, SimplifyDropsRepeatsAndPointsOnStraightRuns)
{
    struct Case
    {
        Points in;
        Points out;
    };
    const std::vector<Case> cases = {
        { { { 0, 0 }, { 0, 5 }, { 5, 5 } }, { { 0, 0 }, { 0, 5 }, { 5, 5 } } },
        { { { 0, 0 }, { 5, 0 }, { 10, 0 } }, { { 0, 0 }, { 10, 0 } } },
        { { { 0, 0 }, { 0, 0 }, { 0, 5 }, { 0, 5 }, { 3, 5 } }, { { 0, 0 }, { 0, 5 }, { 3, 5 } } },
        { { { 0, 0 }, { 0, 3 }, { 0, 8 }, { 4, 8 }, { 9, 8 }, { 9, 2 } }, { { 0, 0 }, { 0, 8 }, { 9, 8 }, { 9, 2 } } },
        { { { 2, 3 }, { 2, 3 }, { 2, 3 } }, { { 2, 3 }, { 2, 3 } } },
    };
    for (const Case& c : cases)
    {
        a2dManhattanPath path;
        path.m_count = static_cast<int>(c.in.size());
        std::copy(c.in.begin(), c.in.end(), path.m_points);
        path.Simplify();
        ExpectPoints(path, c.out);
    }
}

TEST(a2dManhattanPath, RouteBetweenPinsAvoidsTheEndObjectsBox)
{
    a2dPinClass::InitializeStockClasses();
    a2dCanvasObjectPtr from = new a2dRect(-100, -50, 100, 100);
    a2dCanvasObjectPtr to = new a2dRect(200, -50, 100, 100);
    a2dPin* a = from->AddPin("a", 100, 50, 0, a2dPinClass::Standard);
    a2dPin* b = to->AddPin("b", 100, 50, 0, a2dPinClass::Standard);
    ASSERT_TRUE(a && b);

    // Both pins face +x; the turn-back runs through the end object and is pushed below it.
    a2dManhattanPath path;
    path.SetDistances(20, 30);
    path.RouteBetweenPins(a, b);
    ExpectPoints(path, { { 0, 0 }, { 20, 0 }, { 20, -68 }, { 320, -68 }, { 320, 0 }, { 300, 0 } });

    // A stand-in for the end object is measured by the object it stands for.
    a2dCanvasObjectPtr end = new a2dWireEnd(0, 0);
    a2dCanvasObject::PROPID_Original->SetPropertyToObject(end.Get(), to);
    a2dPin* standIn = end->AddPin("b", 300, 0, 0, a2dPinClass::Standard);
    path.RouteBetweenPins(a, standIn);
    ExpectPoints(path, { { 0, 0 }, { 20, 0 }, { 20, -68 }, { 320, -68 }, { 320, 0 }, { 300, 0 } });

    // A free point: only the start object's box counts.
    path.RouteFromPin(a, 300, 0, 0);
    ExpectPoints(path, { { 0, 0 }, { 20, 0 }, { 20, -30 }, { 320, -30 }, { 320, 0 }, { 300, 0 } });
}

TEST(a2dManhattanPath, ShapeBuildersWorkInThePathFrame)
{
    a2dManhattanPath path;
    path.SetDistances(20, 400);
    path.MakeSideStepPath(10, 50, 1);
    ExpectPoints(path, { { 0, 0 }, { 0, 20 }, { 30, 20 }, { 30, 50 }, { 10, 50 } });
    path.MakeOvershootPath(10, -50);
    ExpectPoints(path, { { 0, 0 }, { 0, 20 }, { 10, 20 }, { 10, -50 } });
    path.SetDistances(0, 400);
    path.MakeSideStepPath(10, 50, 1);
    ExpectPoints(path, { { 0, 0 }, { 10, 0 }, { 10, 50 } });
    // A turn-back behind the start on the right goes round the extent.
    path.MakeTurnBackPath(30, -100, -1);
    ExpectPoints(path, { { 0, 0 }, { 400, 0 }, { 400, -100 }, { 30, -100 } });
}

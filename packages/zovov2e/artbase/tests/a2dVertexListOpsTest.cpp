// Vertex-list operations: arc fitting, the circle test, thinning, area, short segments.
#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dVertexListOps.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

namespace
{
a2dVertexList Points(std::initializer_list<std::pair<double, double>> points)
{
    a2dVertexList list;
    for (const auto& p : points)
        list.push_back(new a2dLineSegment(p.first, p.second));
    return list;
}

// A regular polygon around (cx, cy); count vertices, or only the first ones of them.
a2dVertexList Regular(double cx, double cy, double r, int count, int taken = -1)
{
    a2dVertexList list;
    for (int k = 0; k < (taken < 0 ? count : taken); ++k)
    {
        const double a = 2.0 * M_PI * k / count;
        list.push_back(new a2dLineSegment(cx + r * std::cos(a), cy + r * std::sin(a)));
    }
    return list;
}
} // namespace

TEST(a2dVertexListOpsTest, ArcFittingTurnsRunsOnOneCircleIntoArcs)
{
    // A quarter of a 64-gon of radius 100 (chord deviation 0.12), then a straight tail.
    a2dVertexList list = Regular(0, 0, 100, 64, 17);
    list.push_back(new a2dLineSegment(-50, 200));
    ASSERT_TRUE(a2dConvertLinesToArcs(list, 0.2, 0.0, DBL_MAX));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FALSE(list[0]->GetArc());
    ASSERT_TRUE(list[1]->GetArc());
    EXPECT_NEAR(list[1]->m_x, 0, 1e-9);
    EXPECT_NEAR(list[1]->m_y, 100, 1e-9);
    const a2dArcSegment* arc = static_cast<const a2dArcSegment*>(list[1]);
    EXPECT_NEAR(arc->m_x2, 100 * std::cos(M_PI / 4), 1e-6);
    EXPECT_NEAR(arc->m_y2, 100 * std::sin(M_PI / 4), 1e-6);
    EXPECT_FALSE(list[2]->GetArc());
}

TEST(a2dVertexListOpsTest, ArcFittingRefusesWhatDoesNotFit)
{
    struct Case
    {
        const char* what;
        a2dVertexList list;
        double aberration, rmin, rmax;
    };
    const Case cases[] = {
        { "aberration smaller than the chord deviation", Regular(0, 0, 100, 64, 17), 0.05, 0.0, DBL_MAX },
        { "radius below the range", Regular(0, 0, 100, 64, 17), 0.2, 150.0, DBL_MAX },
        { "radius above the range", Regular(0, 0, 100, 64, 17), 0.2, 0.0, 50.0 },
        // Four corners on one circle, but the sides are far from it.
        { "square", Points({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }), 0.5, 0.0, DBL_MAX },
        { "straight line", Points({ { 0, 0 }, { 10, 0 }, { 20, 0 }, { 30, 0 } }), 0.5, 0.0, DBL_MAX },
        { "two vertices", Points({ { 0, 0 }, { 10, 0 } }), 0.5, 0.0, DBL_MAX },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        a2dVertexList list(c.list);
        EXPECT_FALSE(a2dConvertLinesToArcs(list, c.aberration, c.rmin, c.rmax));
        EXPECT_EQ(list.size(), c.list.size());
    }
}

TEST(a2dVertexListOpsTest, CircleTestOnAFittedRegularPolygon)
{
    a2dVertexList polygon = Regular(30, 40, 100, 64);
    ASSERT_TRUE(a2dConvertLinesToArcs(polygon, 0.2, 0.0, DBL_MAX));
    double cx = 0, cy = 0, r = 0;
    ASSERT_TRUE(a2dCheckForOneCircle(polygon, 0.2, cx, cy, r));
    EXPECT_NEAR(cx, 30, 1e-6);
    EXPECT_NEAR(cy, 40, 1e-6);
    EXPECT_NEAR(r, 100, 1e-6);

    // The unfitted polygon passes too; a square, a half circle and a tight aberration do not.
    EXPECT_TRUE(a2dCheckForOneCircle(Regular(0, 0, 100, 64), 0.2, cx, cy, r));
    EXPECT_FALSE(a2dCheckForOneCircle(Regular(0, 0, 100, 64), 0.05, cx, cy, r));
    EXPECT_FALSE(a2dCheckForOneCircle(Points({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }), 0.5, cx, cy, r));
    EXPECT_FALSE(a2dCheckForOneCircle(Regular(0, 0, 100, 64, 33), 0.2, cx, cy, r));
}

TEST(a2dVertexListOpsTest, ThinningKeepsEndsAndThreeOfAClosedList)
{
    struct Case
    {
        const char* what;
        a2dVertexList list;
        double small;
        bool closed;
        size_t left;
    };
    const Case cases[] = {
        { "distance 0 removes nothing", Points({ { 0, 0 }, { 0, 0 }, { 1, 0 } }), 0.0, false, 3 },
        { "close middle points go", Points({ { 0, 0 }, { 0.5, 0 }, { 0.9, 0 }, { 10, 0 } }), 1.0, false, 2 },
        { "open ends stay", Points({ { 0, 0 }, { 0.1, 0 }, { 0.2, 0 } }), 1.0, false, 2 },
        { "equal neighbours count once", Points({ { 0, 0 }, { 5, 0 }, { 5, 0 }, { 10, 0 } }), 0.001, false, 3 },
        { "closed: tail near the first goes", Points({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 }, { 0, 0.5 } }),
          1.0, true, 4 },
        { "closed: three stay", Points({ { 0, 0 }, { 0.1, 0 }, { 0.2, 0 }, { 0.3, 0 } }), 1.0, true, 3 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        a2dVertexList list(c.list);
        EXPECT_EQ(a2dRemoveClosePoints(list, c.small, c.closed), c.left != c.list.size());
        EXPECT_EQ(list.size(), c.left);
        EXPECT_EQ(list.front()->m_x, c.list.front()->m_x);
        if (!c.closed)
        {
            EXPECT_EQ(list.back()->m_x, c.list.back()->m_x);
        }
    }

    // Arc vertices stay even when close.
    a2dVertexList withArc = Points({ { 0, 0 }, { 10, 0 } });
    withArc.push_back(new a2dArcSegment(10.2, 0, 10.1, 0.1));
    withArc.push_back(new a2dLineSegment(20, 0));
    EXPECT_FALSE(a2dRemoveClosePoints(withArc, 1.0, false));
    EXPECT_EQ(withArc.size(), 4u);
}

TEST(a2dVertexListOpsTest, AreaAndShortSegments)
{
    EXPECT_DOUBLE_EQ(a2dCalcArea(Points({ { 0, 0 }, { 10, 0 }, { 10, 5 }, { 0, 5 } })), 50.0);
    EXPECT_DOUBLE_EQ(a2dCalcArea(Points({ { 0, 5 }, { 10, 5 }, { 10, 0 }, { 0, 0 } })), 50.0);
    EXPECT_DOUBLE_EQ(a2dCalcArea(Points({ { 0, 0 }, { 10, 0 } })), 0.0);
    // A half disc of radius 10 on the x axis: arcs count with their area.
    a2dVertexList half = Points({ { -10, 0 }, { 10, 0 } });
    half.push_back(new a2dArcSegment(-10, 0, 0, 10));
    EXPECT_NEAR(a2dCalcArea(half), M_PI * 50.0, 1.0); // flattened within radius / 200, 20 steps at least

    const a2dVertexList shape = Points({ { 0, 0 }, { 10, 0 }, { 10, 0.5 }, { 20, 0.5 }, { 20, 10 }, { 0.2, 10 } });
    EXPECT_EQ(a2dGetShortSegments(shape, 0.1, true), nullptr);
    std::unique_ptr<a2dVertexList> open(a2dGetShortSegments(shape, 1.0, false));
    ASSERT_TRUE(open);
    ASSERT_EQ(open->size(), 2u);
    EXPECT_EQ((*open)[0]->m_x, 10);
    EXPECT_EQ((*open)[1]->m_y, 0.5);
    // Closed: the closing segment (0.2,10) -> (0,0) is long, so the same result; a
    // closing segment shorter than the limit adds its two ends.
    std::unique_ptr<a2dVertexList> closed(a2dGetShortSegments(Points({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 0.5 } }),
                                                               1.0, true));
    ASSERT_TRUE(closed);
    ASSERT_EQ(closed->size(), 2u);
    EXPECT_EQ((*closed)[0]->m_x, 0);
    EXPECT_EQ((*closed)[1]->m_y, 0.5);
}

// The line through two points: offsets along its normal, nearest points, axis
// projections and crossings.
#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dLine.h"

#include <cmath>

TEST(a2dLineTest, NormalOffsetAndDistanceAlongTheLine)
{
    const a2dLine line(0, 0, 10, 0);
    EXPECT_DOUBLE_EQ(line.GetNormalX(), 0.0);
    EXPECT_DOUBLE_EQ(line.GetNormalY(), 1.0);
    EXPECT_DOUBLE_EQ(line.PointOffset(3, 2), 2.0);
    EXPECT_DOUBLE_EQ(line.PointOffset(3, -2), -2.0);
    double x, y;
    line.PointAtDistance(4, x, y);
    EXPECT_DOUBLE_EQ(x, 4.0);
    EXPECT_DOUBLE_EQ(y, 0.0);

    const a2dLine point(2, 2, 2, 2);
    EXPECT_TRUE(point.IsPoint());
    EXPECT_DOUBLE_EQ(point.PointOffset(5, 6), 5.0);
}

TEST(a2dLineTest, NearestPointAndAxisProjection)
{
    struct Case
    {
        double x1, y1, x2, y2, px, py;
        double nearx, neary;
        bool axis;
        double axisx, axisy, axisdistance;
    };
    const Case cases[] = {
        { 0, 0, 10, 0, -5, 3, 0, 0, false, 0, 0, 0 },  // nearest clamped to the end, nothing across
        { 0, 0, 10, 0, 4, 3, 4, 0, true, 4, 0, 3 },
        { 10, 0, 10, 10, 9, 1, 10, 1, true, 10, 1, 1 }, // higher than wide: across in x
        { 0, 0, 10, 5, 4, 8, 6.4, 3.2, true, 4, 2, 6 },
        { 3, 3, 3, 3, 4, 3, 3, 3, false, 0, 0, 0 },    // zero length: never across
    };
    for (const Case& c : cases)
    {
        const a2dLine line(c.x1, c.y1, c.x2, c.y2);
        double nx, ny;
        const double d = line.DistanceToSegment(c.px, c.py, nx, ny);
        EXPECT_NEAR(nx, c.nearx, 1e-12) << c.px << "," << c.py;
        EXPECT_NEAR(ny, c.neary, 1e-12) << c.px << "," << c.py;
        EXPECT_NEAR(d, std::hypot(c.px - nx, c.py - ny), 1e-12);
        EXPECT_TRUE(line.PointOnSegment(c.px, c.py, d));
        EXPECT_FALSE(line.PointOnSegment(c.px, c.py, d - 1e-6));

        double ax = 0, ay = 0, ad = 0;
        ASSERT_EQ(line.AxisProjection(c.px, c.py, ax, ay, ad), c.axis) << c.px << "," << c.py;
        if (c.axis)
        {
            EXPECT_NEAR(ax, c.axisx, 1e-12);
            EXPECT_NEAR(ay, c.axisy, 1e-12);
            EXPECT_NEAR(ad, c.axisdistance, 1e-12);
        }
    }
}

TEST(a2dLineTest, Intersection)
{
    double x, y;
    ASSERT_TRUE(a2dLine(0, 0, 10, 10).Intersect(a2dLine(0, 10, 10, 0), x, y));
    EXPECT_NEAR(x, 5.0, 1e-12);
    EXPECT_NEAR(y, 5.0, 1e-12);
    // Beyond the segments: the infinite lines count.
    ASSERT_TRUE(a2dLine(0, 0, 1, 0).Intersect(a2dLine(5, 1, 5, 2), x, y));
    EXPECT_NEAR(x, 5.0, 1e-12);
    EXPECT_NEAR(y, 0.0, 1e-12);
    EXPECT_FALSE(a2dLine(0, 0, 10, 0).Intersect(a2dLine(0, 1, 10, 1), x, y));
    EXPECT_FALSE(a2dLine(0, 0, 0, 0).Intersect(a2dLine(0, 1, 10, 1), x, y));
}

// Contour bands around lines and vector paths: ends per path type, joins, the two
// rings of closed lines and the effect of the distance's sign.
#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dContourBand.h"
#include "artbase/a2dLine.h"
#include "artbase/a2dVpath.h"

#include <algorithm>
#include <cmath>

namespace
{
struct Box
{
    double minx = 1e300, miny = 1e300, maxx = -1e300, maxy = -1e300;
};

Box BoxOf(const a2dPointRing& ring)
{
    Box box;
    for (const wxPoint2DDouble& p : ring)
    {
        box.minx = std::min(box.minx, p.m_x);
        box.miny = std::min(box.miny, p.m_y);
        box.maxx = std::max(box.maxx, p.m_x);
        box.maxy = std::max(box.maxy, p.m_y);
    }
    return box;
}

void ExpectBox(const a2dPointRing& ring, double minx, double miny, double maxx, double maxy)
{
    const Box box = BoxOf(ring);
    EXPECT_NEAR(box.minx, minx, 1e-9);
    EXPECT_NEAR(box.miny, miny, 1e-9);
    EXPECT_NEAR(box.maxx, maxx, 1e-9);
    EXPECT_NEAR(box.maxy, maxy, 1e-9);
}

double Area(const a2dPointRing& ring)
{
    double area = 0;
    for (size_t i = 0; i < ring.size(); ++i)
    {
        const wxPoint2DDouble& p = ring[i];
        const wxPoint2DDouble& q = ring[(i + 1) % ring.size()];
        area += p.m_x * q.m_y - q.m_x * p.m_y;
    }
    return area / 2;
}

bool Contains(const a2dPointRing& ring, double x, double y)
{
    for (const wxPoint2DDouble& p : ring)
        if (std::fabs(p.m_x - x) < 1e-9 && std::fabs(p.m_y - y) < 1e-9)
            return true;
    return false;
}

std::vector<a2dPointRing> Band(const a2dPointRing& points, bool closed, double distance, int type)
{
    std::vector<a2dPointRing> rings;
    a2dContourBand(points, closed, distance, type, 0.0, rings);
    return rings;
}
} // namespace

TEST(a2dContourBandTest, OpenLineEndsPerPathType)
{
    const a2dPointRing line = { { 0, 0 }, { 10, 0 } };
    struct Case
    {
        int type;
        double minx, maxx;
        bool rounded;
    };
    const Case cases[] = {
        { a2dPATH_END_SQAURE, 0, 10, false },
        { a2dPATH_END_ROUND, -1, 11, true },
        { a2dPATH_END_SQAURE_EXT, -1, 11, false },
    };
    for (const Case& c : cases)
    {
        const std::vector<a2dPointRing> rings = Band(line, false, 1.0, c.type);
        ASSERT_EQ(rings.size(), 1u) << c.type;
        ExpectBox(rings[0], c.minx, -1, c.maxx, 1);
        EXPECT_EQ(rings[0].size() > 8, c.rounded) << c.type;
        // Every point of a rounded end lies on the half circle.
        for (const wxPoint2DDouble& p : rings[0])
        {
            double nx, ny;
            const double d = a2dLine(0, 0, 10, 0).DistanceToSegment(p.m_x, p.m_y, nx, ny);
            if (c.rounded)
            {
                EXPECT_NEAR(d, 1.0, 1e-9);
            }
        }
        // The sign of the distance turns the ring.
        const std::vector<a2dPointRing> reversed = Band(line, false, -1.0, c.type);
        ASSERT_EQ(reversed.size(), 1u);
        EXPECT_NEAR(Area(reversed[0]), -Area(rings[0]), 1e-9);
    }
}

TEST(a2dContourBandTest, ClosedLineGivesOuterAndInnerRingOfOppositeTurn)
{
    const a2dPointRing square = { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } };
    for (int type : { a2dPATH_END_SQAURE, a2dPATH_END_ROUND, a2dPATH_END_SQAURE_EXT })
    {
        const std::vector<a2dPointRing> rings = Band(square, true, 1.0, type);
        ASSERT_EQ(rings.size(), 2u);
        ExpectBox(rings[0], -1, -1, 11, 11);
        ExpectBox(rings[1], 1, 1, 9, 9);
        EXPECT_LT(Area(rings[0]) * Area(rings[1]), 0.0);
        // Mitred corners reach the corner of the grown box, round ones do not.
        EXPECT_EQ(Contains(rings[0], -1, -1), type != a2dPATH_END_ROUND) << type;
        EXPECT_TRUE(Contains(rings[1], 1, 1));

        const std::vector<a2dPointRing> swapped = Band(square, true, -1.0, type);
        ASSERT_EQ(swapped.size(), 2u);
        ExpectBox(swapped[0], 1, 1, 9, 9);
        ExpectBox(swapped[1], -1, -1, 11, 11);
    }
    // The same square turning the other way gives the same band.
    const a2dPointRing clockwise(square.rbegin(), square.rend());
    const std::vector<a2dPointRing> rings = Band(clockwise, true, 1.0, a2dPATH_END_SQAURE);
    ASSERT_EQ(rings.size(), 2u);
    ExpectBox(rings[0], -1, -1, 11, 11);
}

TEST(a2dContourBandTest, SharpJoinsAreBevelledBeyondTheMitreLimit)
{
    // A right angle mitres (1.41 half widths); a 10 degree turn back would need 11.5.
    const a2dPointRing corner = { { 0, 0 }, { 10, 0 }, { 10, 10 } };
    const std::vector<a2dPointRing> right = Band(corner, false, 1.0, a2dPATH_END_SQAURE);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_TRUE(Contains(right[0], 11, -1));

    const double a = 170.0 * M_PI / 180.0;
    const a2dPointRing spike = { { 0, 0 }, { 10, 0 }, { 10 + 10 * std::cos(a), 10 * std::sin(a) } };
    const std::vector<a2dPointRing> bevel = Band(spike, false, 1.0, a2dPATH_END_SQAURE);
    ASSERT_EQ(bevel.size(), 1u);
    EXPECT_LT(BoxOf(bevel[0]).maxx, 11.0 + 1e-9);

    const std::vector<a2dPointRing> round = Band(spike, false, 1.0, a2dPATH_END_ROUND);
    ASSERT_EQ(round.size(), 1u);
    EXPECT_NEAR(BoxOf(round[0]).maxx, 11.0, 0.005); // within the aberration of radius / 200
}

TEST(a2dContourBandTest, DegenerateInput)
{
    const a2dPointRing dot = { { 5, 5 }, { 5, 5 } };
    EXPECT_TRUE(Band(dot, false, 1.0, a2dPATH_END_SQAURE).empty());
    const std::vector<a2dPointRing> circle = Band(dot, false, 1.0, a2dPATH_END_ROUND);
    ASSERT_EQ(circle.size(), 1u);
    ExpectBox(circle[0], 4, 4, 6, 6);
    const std::vector<a2dPointRing> square = Band(dot, false, 1.0, a2dPATH_END_SQAURE_EXT);
    ASSERT_EQ(square.size(), 1u);
    EXPECT_EQ(square[0].size(), 4u);

    const a2dPointRing line = { { 0, 0 }, { 10, 0 } };
    EXPECT_TRUE(Band(line, false, 0.0, a2dPATH_END_ROUND).empty());
    EXPECT_TRUE(Band(line, false, std::nan(""), a2dPATH_END_ROUND).empty());
    EXPECT_TRUE(Band({ { 0, 0 }, { std::nan(""), 1 } }, false, 1.0, a2dPATH_END_ROUND).empty());
    EXPECT_TRUE(Band({}, true, 1.0, a2dPATH_END_ROUND).empty());
}

TEST(a2dContourBandTest, PathContourReplacesEverySubPathByItsBand)
{
    a2dVpath path;
    path.MoveTo(0, 0);
    path.LineTo(10, 0);
    path.MoveTo(20, 0); // draws nothing: no band
    path.MoveTo(0, 20);
    path.LineTo(10, 20);
    path.LineTo(10, 30);
    path.Close();
    path.QBCurveTo(0, 40, 20, 40); // starts where the closed sub-path ended
    path.Contour(1.0, a2dPATH_END_ROUND);

    int rings = 0;
    for (size_t i = 0; i < path.size(); ++i)
    {
        EXPECT_FALSE(path[i]->IsArc() || path[i]->IsQBCurve() || path[i]->IsCBCurve());
        if (path[i]->IsMove())
            ++rings;
        if (i + 1 == path.size() || path[i + 1]->IsMove())
        {
            EXPECT_EQ(path[i]->GetClose(), a2dVpathSegment::a2dPATHSEG_END_CLOSED);
        }
    }
    EXPECT_EQ(rings, 4); // one for each open line, two for the closed triangle
    const a2dBoundingBox box = path.GetBbox();
    EXPECT_NEAR(box.GetMinX(), -1.0, 1e-9);
    EXPECT_NEAR(box.GetMinY(), -1.0, 1e-9);
    EXPECT_GT(box.GetMaxY(), 31.0);

    a2dVpath unchanged;
    unchanged.MoveTo(0, 0);
    unchanged.LineTo(1, 1);
    unchanged.Contour(0.0, a2dPATH_END_SQAURE);
    EXPECT_EQ(unchanged.size(), 2u);
}


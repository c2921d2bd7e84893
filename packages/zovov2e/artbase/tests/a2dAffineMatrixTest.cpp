// Affine matrix algebra: inversion, product order, rotation and scale about a point,
// identity flag, helpers.
#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dAffineMatrix.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

const double pi = 3.141592653589793;

void ExpectMaps(const a2dAffineMatrix& m, double x, double y, double ex, double ey)
{
    double tx = 0, ty = 0;
    m.TransformPoint(x, y, tx, ty);
    EXPECT_NEAR(tx, ex, 1e-9) << "x of (" << x << ", " << y << ")";
    EXPECT_NEAR(ty, ey, 1e-9) << "y of (" << x << ", " << y << ")";
}

a2dAffineMatrix Translation(double tx, double ty)
{
    a2dAffineMatrix m;
    m.Translate(tx, ty);
    return m;
}

a2dAffineMatrix Scaling(double sx, double sy)
{
    a2dAffineMatrix m;
    m.Scale(sx, sy);
    return m;
}

// A few matrices that mix every operation.
std::vector<a2dAffineMatrix> Samples()
{
    std::vector<a2dAffineMatrix> all;
    all.push_back(Translation(1234567.5, -42.25));
    a2dAffineMatrix m;
    m.Rotate(33, 5, -7);
    m.Scale(2, -0.5, 1, 1);
    m.Translate(10, 20);
    all.push_back(m);
    m.SkewX(20);
    m.Mirror(true, false);
    all.push_back(m);
    all.push_back(a2dAffineMatrix(1e-3, 2, -3, 4, 1e5, -1e5));
    all.push_back(a2dAffineMatrix(15, -8, 3, 0.25, 170));
    return all;
}

} // namespace

TEST(a2dAffineMatrixTest, DefaultIsIdentityAndMapsPointsUnchanged)
{
    a2dAffineMatrix m;
    EXPECT_TRUE(m.IsIdentity());
    ExpectMaps(m, 3.5, -2, 3.5, -2);
    double dx = 3, dy = 4;
    m.TransformDistance(dx, dy);
    EXPECT_EQ(dx, 3);
    EXPECT_EQ(dy, 4);
}

TEST(a2dAffineMatrixTest, ElementsMapAPointInRowVectorForm)
{
    a2dAffineMatrix m(2, 3, 5, 7, 11, 13);
    EXPECT_FALSE(m.IsIdentity());
    EXPECT_EQ(m.GetValue(0, 1), 3);
    EXPECT_EQ(m(1, 0), 5);
    EXPECT_EQ(m.GetValue(2, 1), 13);
    // x' = a00 x + a10 y + a20, y' = a01 x + a11 y + a21
    ExpectMaps(m, 1, 10, 2 + 50 + 11, 3 + 70 + 13);
    double x = 1, y = 10;
    m.TransformPoint(x, y);
    EXPECT_EQ(x, 63);
    EXPECT_EQ(y, 86);
    double dx = 1, dy = 10;
    m.TransformDistance(dx, dy);
    EXPECT_EQ(dx, 52);
    EXPECT_EQ(dy, 73);
}

TEST(a2dAffineMatrixTest, IdentityFlagFollowsTheElements)
{
    a2dAffineMatrix m;
    m.Translate(1, 0);
    EXPECT_FALSE(m.IsIdentity());
    m.Translate(-1, 0);
    EXPECT_TRUE(m.IsIdentity());
    m.SetValue(1, 1, 2);
    EXPECT_FALSE(m.IsIdentity());
    m.SetValue(1, 1, 1);
    EXPECT_TRUE(m.IsIdentity());
    m.Mirror(true, true);
    EXPECT_FALSE(m.IsIdentity());
    m.Identity();
    EXPECT_TRUE(m.IsIdentity());
    m.Set(1, 0, 0, 1, 0, 0);
    EXPECT_TRUE(m.IsIdentity());
}

TEST(a2dAffineMatrixTest, IndexOutsideTheMatrixAssertsAndGivesZero)
{
    a2dAffineMatrix m(2, 3, 5, 7, 11, 13);
    double value = -1;
    A2D_EXPECT_ASSERT(value = m.GetValue(3, 0), "matrix index out of range");
    EXPECT_EQ(value, 0);
    A2D_EXPECT_ASSERT(value = m.GetValue(0, 2), "matrix index out of range");
    EXPECT_EQ(value, 0);
    A2D_EXPECT_ASSERT(m.SetValue(-1, 0, 99), "matrix index out of range");
    EXPECT_EQ(m, a2dAffineMatrix(2, 3, 5, 7, 11, 13));
}

TEST(a2dAffineMatrixTest, InverseTimesMatrixIsIdentity)
{
    for (const a2dAffineMatrix& m : Samples())
    {
        a2dAffineMatrix inverse = m;
        ASSERT_TRUE(inverse.Invert());
        EXPECT_EQ(inverse * m, a2dAffineMatrix());
        EXPECT_EQ(m * inverse, a2dAffineMatrix());
        double x = 17.25, y = -3;
        m.TransformPoint(x, y);
        inverse.TransformPoint(x, y);
        EXPECT_NEAR(x, 17.25, 1e-6);
        EXPECT_NEAR(y, -3, 1e-6);
    }
}

TEST(a2dAffineMatrixTest, SingularMatrixIsNotInvertedAndStaysAsItWas)
{
    a2dAffineMatrix m(1, 2, 2, 4, 5, 6);
    EXPECT_FALSE(m.Invert());
    EXPECT_EQ(m, a2dAffineMatrix(1, 2, 2, 4, 5, 6));
    a2dAffineMatrix flat = Scaling(0, 1);
    EXPECT_FALSE(flat.Invert());
}

TEST(a2dAffineMatrixTest, ProductAppliesTheRightOperandFirst)
{
    const a2dAffineMatrix move = Translation(10, 0);
    const a2dAffineMatrix twice = Scaling(2, 2);
    // move * twice: scale first, then move.
    ExpectMaps(move * twice, 1, 1, 12, 2);
    ExpectMaps(twice * move, 1, 1, 22, 2);

    // Multiply applies its argument after the matrix.
    a2dAffineMatrix m = move;
    m.Multiply(twice);
    EXPECT_EQ(m, twice * move);

    a2dAffineMatrix n = move;
    n *= twice;
    EXPECT_EQ(n, move * twice);
}

TEST(a2dAffineMatrixTest, RotationAboutAPointKeepsThatPoint)
{
    for (a2dAffineMatrix m : Samples())
    {
        // The point that m takes onto the centre is still taken there after the turn.
        a2dAffineMatrix inverse = m;
        ASSERT_TRUE(inverse.Invert());
        double qx = 3, qy = 4;
        inverse.TransformPoint(qx, qy);
        m.Rotate(37, 3, 4);
        ExpectMaps(m, qx, qy, 3, 4);
    }
    a2dAffineMatrix turn;
    turn.Rotate(90, 1, 1);
    ExpectMaps(turn, 2, 1, 1, 2); // counter-clockwise with y up
    ExpectMaps(turn, 1, 1, 1, 1);
}

TEST(a2dAffineMatrixTest, ZeroAnglesChangeNothing)
{
    a2dAffineMatrix m(0.1, 0.2, 0.3, 0.4, 0.5, 0.6);
    const a2dAffineMatrix before = m;
    m.Rotate(0, 100, 200);
    m.SkewX(0);
    m.SkewY(0);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(m.GetValue(c, r), before.GetValue(c, r));
}

TEST(a2dAffineMatrixTest, ScaleAboutAPointKeepsThatPoint)
{
    a2dAffineMatrix m = Translation(5, 5);
    m.Scale(3, -2, 8, 1);
    ExpectMaps(m, 3, -4, 8, 1);
    ExpectMaps(m, 4, -4, 11, 1);
    ExpectMaps(m, 3, -3, 8, -1);
}

TEST(a2dAffineMatrixTest, SkewAndMirrorOnIdentity)
{
    const double t = std::tan(30 * pi / 180);
    a2dAffineMatrix sx;
    sx.SkewX(30);
    ExpectMaps(sx, 2, 3, 2 + t * 3, 3);
    a2dAffineMatrix sy;
    sy.SkewY(30);
    ExpectMaps(sy, 2, 3, 2, 3 + t * 2);

    a2dAffineMatrix mirrored = Translation(4, 5);
    mirrored.Mirror(true, false);
    ExpectMaps(mirrored, 1, 1, -5, 6);
    mirrored = Translation(4, 5);
    mirrored.FlipYAxis();
    ExpectMaps(mirrored, 1, 1, 5, -6);
}

TEST(a2dAffineMatrixTest, RotationScaleAndTheirRemoval)
{
    a2dAffineMatrix m;
    m.Scale(2, 3);
    m.Rotate(30);
    m.Translate(5, 6);
    EXPECT_NEAR(m.GetRotation(), 30, 1e-9);
    EXPECT_NEAR(m.GetScaleX(), 2, 1e-12);
    EXPECT_NEAR(m.GetScaleY(), 3, 1e-12);
    EXPECT_NEAR(m.GetScale(), std::sqrt(6.0), 1e-12);
    EXPECT_NEAR(m.TransformDistance(1.0), std::sqrt(6.0), 1e-12);

    a2dAffineMatrix unscaled = m;
    unscaled.RemoveScale();
    EXPECT_NEAR(unscaled.GetScaleX(), 1, 1e-12);
    EXPECT_NEAR(unscaled.GetScaleY(), 1, 1e-12);
    EXPECT_NEAR(unscaled.GetRotation(), 30, 1e-9);
    EXPECT_EQ(unscaled.GetValue(2, 0), 5);
    EXPECT_EQ(unscaled.GetValue(2, 1), 6);

    m.SetRotation(-45);
    EXPECT_NEAR(m.GetRotation(), -45, 1e-9);
    EXPECT_NEAR(m.GetScaleX(), 2, 1e-12);
    EXPECT_EQ(m.GetValue(2, 0), 5);
    EXPECT_EQ(m.GetValue(2, 1), 6);

    a2dAffineMatrix half;
    half.Rotate(180);
    EXPECT_NEAR(half.GetRotation(), 180, 1e-9);
    a2dAffineMatrix minusHalf(-1, -0.0, 0, -1, 0, 0);
    EXPECT_EQ(minusHalf.GetRotation(), 180);
}

TEST(a2dAffineMatrixTest, PlacementConstructorScalesRotatesThenTranslates)
{
    a2dAffineMatrix m(10, 20, 2, 3, 90);
    ExpectMaps(m, 1, 0, 10, 22);
    ExpectMaps(m, 0, 1, 7, 20);
    EXPECT_TRUE(a2dAffineMatrix(0, 0).IsIdentity());
}

TEST(a2dAffineMatrixTest, EqualityAllowsOnlyRoundingDifferences)
{
    a2dAffineMatrix a(1, 0, 0, 1, 1e6, 0.5);
    EXPECT_EQ(a, a2dAffineMatrix(1, 0, 0, 1, 1e6 + 1e-7, 0.5 + 1e-13));
    EXPECT_NE(a, a2dAffineMatrix(1, 0, 0, 1, 1e6 + 1e-2, 0.5));
    EXPECT_NE(a, a2dAffineMatrix(1, 1e-6, 0, 1, 1e6, 0.5));
}

TEST(a2dAffineMatrixTest, DebugDumpWritesTheElementsAndTheMappedBox)
{
    a2dTest::ClearLogs();
    a2dAffineMatrix m(2, 0, 0, 3, 10, -20);
    m.DebugDump("my matrix %s", 4, 6);
    std::vector<wxString> lines;
    for (const auto& log : a2dTest::Logs())
        if (log.level == wxLOG_Debug)
            lines.push_back(log.msg);
    const std::vector<wxString> expected = {
        "my matrix %s",
        "a00=    2.000000, a01=    0.000000",
        "a10=    0.000000, a11=    3.000000",
        "a20=   10.000000. a21=  -20.000000",
        "w  =    4.000000, h  =    6.000000",
        "cx =   14.000000, cy =  -11.000000",
        "lx =    8.000000, ly =   18.000000",
        "",
    };
    EXPECT_EQ(lines, expected);

    a2dTest::ClearLogs();
    wxLog::SetLogLevel(wxLOG_Info);
    m.DebugDump("quiet", 1, 1);
    wxLog::SetLogLevel(wxLOG_Max);
    EXPECT_FALSE(a2dTest::LogContains("quiet"));
}

#include <gtest/gtest.h>

#include <cmath>

#include "canvas/a2dRestrictionEngineOld.h"
#include "testsupport/a2dTestSupport.h"

namespace
{
// The engine is abstract; a subclass supplies the clone.
class TestEngine : public a2dRestrictionEngineOld
{
public:
    a2dObject* OwnClone() const { return a2dRestrictionEngineOld::DoClone(clone_flat); }

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new TestEngine(); }
};

typedef a2dRestrictionEngineOld E;

// A box from (0, 0) to (2.6, 1), centre (1.3, 0.5).
E::SnapObject Box()
{
    E::SnapObject box;
    box.maxX = 2.6;
    box.maxY = 1.0;
    box.centreX = 1.3;
    box.centreY = 0.5;
    return box;
}

double AxisAngle(const a2dAffineMatrix& m, int col)
{
    return std::atan2(m.GetValue(col, 1), m.GetValue(col, 0)) * 180.0 / M_PI;
}
double AxisLength(const a2dAffineMatrix& m, int col)
{
    return std::hypot(m.GetValue(col, 0), m.GetValue(col, 1));
}
} // namespace

TEST(a2dRestrictionEngineOldTest, DefaultsAndItsOwnCloneReports)
{
    a2dSmrtPtr<TestEngine> engine(new TestEngine);
    EXPECT_EQ(engine->GetGridX(), 1.0);
    EXPECT_EQ(engine->GetGridY(), 1.0);
    EXPECT_EQ(engine->GetGridOffsetX(), 0.0);
    EXPECT_EQ(engine->GetGridOffsetY(), 0.0);
    EXPECT_EQ(engine->GetRotationStep(), 2.0);
    EXPECT_EQ(engine->GetSizeStepX(), 1.0);
    EXPECT_EQ(engine->GetMinSizeY(), 1.0);
    EXPECT_EQ(engine->GetMaxSizeX(), DBL_MAX);
    EXPECT_EQ(engine->GetRotationRationalNom(), 63u);
    EXPECT_EQ(engine->GetRotationRationalDen(), 36u);
    EXPECT_EQ(engine->GetPosModesX() | engine->GetPosModesY() | engine->GetSizeModesX() |
                  engine->GetSizeModesY() | engine->GetRotModes(),
              0u);

    a2dObject* clone = nullptr;
    A2D_EXPECT_ASSERT(clone = engine->OwnClone(), "0");
    EXPECT_EQ(clone, nullptr);

    // Without modes nothing moves.
    a2dAffineMatrix m(0.3, 0.7);
    engine->RestrictAffine(m, nullptr, 0xFF, Box());
    EXPECT_EQ(m, a2dAffineMatrix(0.3, 0.7));
}

TEST(a2dRestrictionEngineOldTest, PositionXTakesTheSmallestCorrection)
{
    a2dSmrtPtr<TestEngine> engine(new TestEngine);
    engine->SetPosModesX(E::pos_minMin | E::pos_maxMin);
    engine->SetPosModesY(0xFFFFFFFF);

    // min x 0.3 wants -0.3, max x 2.9 wants +0.1; y is not requested.
    a2dAffineMatrix m(0.3, 0.7);
    engine->RestrictAffine(m, nullptr, E::restrict_posX, Box());
    EXPECT_NEAR(m.GetValue(2, 0), 0.4, 1e-12);
    EXPECT_EQ(m.GetValue(2, 1), 0.7);

    // The object's own modes cut the engine's.
    E::SnapObject onlyMin = Box();
    onlyMin.posModesX = E::pos_minMin;
    m = a2dAffineMatrix(0.3, 0.7);
    engine->RestrictAffine(m, nullptr, E::restrict_posX, onlyMin);
    EXPECT_NEAR(m.GetValue(2, 0), 0.0, 1e-12);

    // The aligned points count only while the x axis is vertical.
    engine->SetPosModesX(E::pos_alignedA1);
    m = a2dAffineMatrix(0.3, 0.7);
    engine->RestrictAffine(m, nullptr, E::restrict_posX, Box());
    EXPECT_EQ(m.GetValue(2, 0), 0.3);
    a2dAffineMatrix turned(0.0, 1.0, -1.0, 0.0, 0.3, 0.7); // x axis up
    engine->RestrictAffine(turned, nullptr, E::restrict_posX, Box());
    // (1.3, 0) maps to x 0.3: one grid line at 0.
    EXPECT_NEAR(turned.GetValue(2, 0), 0.0, 1e-12);

    // Extra points, and no grid at all.
    std::vector<wxPoint2DDouble> extra{ wxPoint2DDouble(0.45, 0.0) };
    E::SnapObject withExtra = Box();
    withExtra.extraPoints = &extra;
    engine->SetPosModesX(E::pos_extraPoints);
    m = a2dAffineMatrix(0.3, 0.7);
    engine->RestrictAffine(m, nullptr, E::restrict_posX, withExtra);
    EXPECT_NEAR(m.GetValue(2, 0), 0.55, 1e-12);
    engine->SetGrid(0.0, 1.0);
    m = a2dAffineMatrix(0.3, 0.7);
    engine->RestrictAffine(m, nullptr, E::restrict_posX, withExtra);
    EXPECT_EQ(m.GetValue(2, 0), 0.3);
}

TEST(a2dRestrictionEngineOldTest, PositionYUsesItsOwnGrid)
{
    a2dSmrtPtr<TestEngine> engine(new TestEngine);
    engine->SetPosModesY(E::pos_centre);
    engine->SetGrid(1.0, 0.5);
    engine->SetGridOffset(0.0, 0.25);
    // Centre y 0.5 + 0.4 = 0.9 goes to 0.75.
    a2dAffineMatrix m(0.3, 0.4);
    engine->RestrictAffine(m, nullptr, E::restrict_posY, Box());
    EXPECT_NEAR(m.GetValue(2, 1), 0.25, 1e-12);
    EXPECT_EQ(m.GetValue(2, 0), 0.3);

    // RestrictPoint rounds only the axes whose bit 16 is set.
    double x = 0.3, y = 0.4;
    EXPECT_FALSE(engine->RestrictPoint(x, y));
    engine->SetPosModesY(E::pos_point);
    EXPECT_TRUE(engine->RestrictPoint(x, y));
    EXPECT_EQ(x, 0.3);
    EXPECT_NEAR(y, 0.25, 1e-12);
}

TEST(a2dRestrictionEngineOldTest, SizeStepsLimitsAndScaleFactors)
{
    a2dSmrtPtr<TestEngine> engine(new TestEngine);
    engine->SetSizeModesX(E::size_length);
    engine->SetSizeModesY(E::size_length | E::size_min);
    engine->SetMinSize(1.0, 1.0);

    // Either size bit restricts both axes: 2.3 becomes 2, 0.4 the minimum 1.
    a2dAffineMatrix m(0.0, 0.0, 2.3, 0.4);
    engine->RestrictAffine(m, nullptr, E::restrict_sizeX, Box());
    EXPECT_NEAR(m.GetValue(0, 0), 2.0, 1e-12);
    EXPECT_NEAR(m.GetValue(1, 1), 1.0, 1e-12);

    // The maximum wins over the step.
    engine->SetSizeModesX(E::size_length | E::size_max);
    engine->SetMaxSize(1.5, 10.0);
    m = a2dAffineMatrix(0.0, 0.0, 2.3, 2.0);
    engine->RestrictAffine(m, nullptr, E::restrict_sizeY, Box());
    EXPECT_NEAR(m.GetValue(0, 0), 1.5, 1e-12);

    // The smallest change among the measures: length 2.5 wants +0.5 (halves go up),
    // the x component 2.4 wants -0.4.
    engine->SetSizeModesX(E::size_length | E::size_component);
    engine->SetMaxSize(DBL_MAX, DBL_MAX);
    m = a2dAffineMatrix(2.4, 0.7, 0.0, 1.0, 0.0, 0.0);
    engine->RestrictAffine(m, nullptr, E::restrict_sizeX, Box());
    EXPECT_NEAR(m.GetValue(0, 0), 2.0, 1e-12);
    EXPECT_NEAR(AxisLength(m, 0), 2.5 * 2.0 / 2.4, 1e-12);

    // With the scale-factor bit the passed factor takes the change.
    engine->SetSizeModesX(E::size_length);
    double scaleX = 2.0, scaleY = 1.0;
    m = a2dAffineMatrix(0.0, 0.0, 1.2, 1.0);
    engine->RestrictAffine(m, nullptr, E::restrict_sizeX | E::restrict_scaleFactor, Box(), &scaleX, &scaleY);
    EXPECT_EQ(m.GetValue(0, 0), 1.2);
    EXPECT_NEAR(scaleX, 2.0 * 2.0 / 2.4, 1e-12);

    // A measure never rounds to nothing.
    engine->SetSizeModesX(E::size_length);
    m = a2dAffineMatrix(0.0, 0.0, 0.3, 1.0);
    engine->RestrictAffine(m, nullptr, E::restrict_sizeX, Box());
    EXPECT_NEAR(m.GetValue(0, 0), 1.0, 1e-12);
}

TEST(a2dRestrictionEngineOldTest, RotationTurnsTheAxesToSteps)
{
    a2dSmrtPtr<TestEngine> engine(new TestEngine);
    engine->SetRotationStep(15.0);
    engine->SetRotModes(E::rot_xAxisStep | E::rot_perpendicular);

    // x axis at 31° becomes 30° with its length; the skewed y axis stands square on it.
    const double d = M_PI / 180.0;
    a2dAffineMatrix m(2.0 * std::cos(31 * d), 2.0 * std::sin(31 * d), std::cos(131 * d), std::sin(131 * d), 0.0,
                      0.0);
    const double yLength = AxisLength(m, 1);
    const double xLength = AxisLength(m, 0);
    engine->RestrictAffine(m, nullptr, E::restrict_rotation, Box());
    EXPECT_NEAR(AxisAngle(m, 0), 30.0, 1e-9);
    EXPECT_NEAR(AxisLength(m, 0), xLength, 1e-9);
    EXPECT_NEAR(AxisAngle(m, 1), 120.0, 1e-9);
    EXPECT_NEAR(AxisLength(m, 1), yLength, 1e-9);

    // A mirrored matrix keeps its orientation.
    a2dAffineMatrix mirrored(1.0, 0.0, 0.2, -1.0, 0.0, 0.0);
    engine->RestrictAffine(mirrored, nullptr, E::restrict_rotation, Box());
    EXPECT_NEAR(mirrored.GetValue(1, 0), 0.0, 1e-12);
    EXPECT_LT(mirrored.GetValue(1, 1), 0.0);

    // Rational angles: atan(1/2) is in the table of the default masks.
    engine->SetRotModes(E::rot_yAxisRational);
    const double half = std::atan(0.5);
    a2dAffineMatrix r(1.0, 0.0, std::cos(half + 0.01), std::sin(half + 0.01), 0.0, 0.0);
    engine->RestrictAffine(r, nullptr, E::restrict_rotation, Box());
    EXPECT_NEAR(std::atan2(r.GetValue(1, 1), r.GetValue(1, 0)), half, 1e-12);

    // No step, no rotation.
    engine->SetRotModes(E::rot_xAxisStep);
    engine->SetRotationStep(0.0);
    a2dAffineMatrix still(0.0, 0.0, 1.0, 1.0, 31.0);
    engine->RestrictAffine(still, nullptr, E::restrict_rotation, Box());
    EXPECT_NEAR(AxisAngle(still, 0), 31.0, 1e-9);
}

TEST(a2dRestrictionEngineOldTest, SkewMovesAnAxisAlongTheOther)
{
    a2dSmrtPtr<TestEngine> engine(new TestEngine);
    engine->SetRotModes(E::skew_xAxisStep);
    // x axis at atan(0.05) = 2.86° moves up the y axis onto the 2° ray.
    a2dAffineMatrix m(1.0, 0.05, 0.0, 1.0, 0.0, 0.0);
    engine->RestrictAffine(m, nullptr, E::restrict_skew, Box());
    EXPECT_NEAR(m.GetValue(0, 0), 1.0, 1e-12);
    EXPECT_NEAR(m.GetValue(0, 1), std::tan(2.0 * M_PI / 180.0), 1e-12);

    // The y axis made vertical, only while the x axis leans.
    engine->SetRotModes(E::rot_yAxisVertical);
    a2dAffineMatrix leaning(1.0, 0.5, 0.3, 1.0, 0.0, 0.0);
    engine->RestrictAffine(leaning, nullptr, E::restrict_skew, Box());
    EXPECT_EQ(leaning.GetValue(1, 0), 0.0);
    EXPECT_NEAR(leaning.GetValue(1, 1), std::hypot(0.3, 1.0), 1e-12);
    a2dAffineMatrix flat(1.0, 0.0, 0.3, 1.0, 0.0, 0.0);
    engine->RestrictAffine(flat, nullptr, E::restrict_skew, Box());
    EXPECT_EQ(flat.GetValue(1, 0), 0.3);
}

TEST(a2dRestrictionEngineOldTest, AngleRequestRoundsToStepOrRational)
{
    a2dSmrtPtr<TestEngine> engine(new TestEngine);
    engine->SetRotationStep(15.0);
    double angle = 31.0;
    engine->SetRotModes(E::rot_angleStep | E::rot_angleRational);
    EXPECT_FALSE(engine->RestrictAngle(angle, E::restrict_rotation));
    EXPECT_EQ(angle, 31.0);
    EXPECT_TRUE(engine->RestrictAngle(angle, E::restrict_angle));
    EXPECT_DOUBLE_EQ(angle, 30.0);

    // Rational: atan(3/5) = 30.96°.
    angle = 31.0;
    engine->SetRotModes(E::rot_angleRational);
    EXPECT_TRUE(engine->RestrictAngle(angle, E::restrict_angle));
    EXPECT_NEAR(angle, std::atan(0.6) * 180.0 / M_PI, 1e-9);
    // In the mirrored half of a quadrant, and below zero.
    EXPECT_NEAR(engine->RoundToRationalAngle(-M_PI / 2.0), 1.5 * M_PI, 1e-12);
    EXPECT_NEAR(engine->RoundToRationalAngle(M_PI / 2.0 - std::atan(0.5) + 0.001), M_PI / 2.0 - std::atan(0.5),
                1e-12);

    // The object's modes cut the engine's.
    angle = 31.0;
    EXPECT_FALSE(engine->RestrictAngle(angle, E::restrict_angle, E::rot_angleStep));
}

TEST(a2dRestrictionEngineOldTest, ReferenceKeepsTheFixedPoint)
{
    a2dSmrtPtr<TestEngine> engine(new TestEngine);
    engine->SetSizeModesX(E::size_length);
    engine->SetSizeModesY(E::size_length);
    engine->SetPosModesX(E::pos_minMin);

    // Scaled by 2.3 about (5, 5); the size step makes it 2, still about (5, 5).
    a2dAffineMatrix reference;
    a2dAffineMatrix m;
    m.Scale(2.3, 2.3, 5.0, 5.0);
    engine->RestrictAffine(m, &reference, E::restrict_sizeX, Box());
    EXPECT_NEAR(m.GetValue(0, 0), 2.0, 1e-12);
    double x, y;
    m.TransformPoint(5.0, 5.0, x, y);
    EXPECT_NEAR(x, 5.0, 1e-9);
    EXPECT_NEAR(y, 5.0, 1e-9);

    // Stretched in x only: the fixed line x = 5 stays.
    m = a2dAffineMatrix();
    m.Scale(2.3, 1.0, 5.0, 0.0);
    engine->RestrictAffine(m, &reference, E::restrict_sizeX, Box());
    m.TransformPoint(5.0, 3.0, x, y);
    EXPECT_NEAR(x, 5.0, 1e-9);
    EXPECT_NEAR(y, 3.0, 1e-9);

    // Equal to the reference: nothing happens, grid or not.
    a2dAffineMatrix same(0.3, 0.7);
    const a2dAffineMatrix sameReference(0.3, 0.7);
    engine->RestrictAffine(same, &sameReference, E::restrict_posX | E::restrict_sizeX, Box());
    EXPECT_EQ(same.GetValue(2, 0), 0.3);

    // Only moved: the position is restricted as without reference.
    a2dAffineMatrix moved(0.3, 0.7);
    engine->RestrictAffine(moved, &reference, E::restrict_posX, Box());
    EXPECT_NEAR(moved.GetValue(2, 0), 0.0, 1e-12);
}

// Bounding boxes: union with invalid sides, mapping, intersection answers, point test,
// and the assertion on reading an invalid box.
#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dBoundingBox.h"

#include <cmath>

namespace
{
void ExpectBox(const a2dBoundingBox& box, double minx, double miny, double maxx, double maxy, double eps = 1e-9)
{
    ASSERT_TRUE(box.GetValid());
    EXPECT_NEAR(box.GetMinX(), minx, eps);
    EXPECT_NEAR(box.GetMinY(), miny, eps);
    EXPECT_NEAR(box.GetMaxX(), maxx, eps);
    EXPECT_NEAR(box.GetMaxY(), maxy, eps);
}
} // namespace

TEST(a2dBoundingBoxTest, DefaultAndSharedConstantAreInvalid)
{
    a2dBoundingBox box;
    EXPECT_FALSE(box.GetValid());
    EXPECT_FALSE(InvalidBoundingBox.GetValid());
    EXPECT_TRUE(box == InvalidBoundingBox);
    // Callers recognise the shared constant by its address.
    const a2dBoundingBox& ref = InvalidBoundingBox;
    EXPECT_EQ(&ref, &InvalidBoundingBox);
}

TEST(a2dBoundingBoxTest, CornersInAnyOrderGiveAValidBox)
{
    ExpectBox(a2dBoundingBox(10, -2, -4, 7), -4, -2, 10, 7);
    const a2dBoundingBox box(10, -2, -4, 7);
    EXPECT_DOUBLE_EQ(box.GetWidth(), 14);
    EXPECT_DOUBLE_EQ(box.GetHeight(), 9);
    double cx, cy;
    box.GetCentre(cx, cy);
    EXPECT_DOUBLE_EQ(cx, 3);
    EXPECT_DOUBLE_EQ(cy, 2.5);
}

TEST(a2dBoundingBoxTest, ExpandTakesTheOtherSideWhenOneIsInvalid)
{
    a2dBoundingBox box;
    box.Expand(a2dBoundingBox());
    EXPECT_FALSE(box.GetValid());

    box.Expand(a2dBoundingBox(1, 2, 3, 4));
    ExpectBox(box, 1, 2, 3, 4);

    box.Expand(a2dBoundingBox()); // an invalid box changes nothing
    ExpectBox(box, 1, 2, 3, 4);

    box.Expand(-5, 10);
    ExpectBox(box, -5, 2, 3, 10);

    a2dBoundingBox fromPoint;
    fromPoint.Expand(7, -7);
    ExpectBox(fromPoint, 7, -7, 7, -7);
    fromPoint.Expand(a2dBoundingBox(0, 0, 1, 1));
    ExpectBox(fromPoint, 0, -7, 7, 1);

    // Points beyond both sides in one call sequence: each lands on the right side.
    a2dBoundingBox grow(0, 0);
    grow.Expand(5, 5);
    grow.Expand(-5, -5);
    ExpectBox(grow, -5, -5, 5, 5);
}

TEST(a2dBoundingBoxTest, EnlargeAndTranslate)
{
    a2dBoundingBox box(0, 0, 10, 4);
    box.Enlarge(2);
    ExpectBox(box, -2, -2, 12, 6);
    box.Translate(3, -1);
    ExpectBox(box, 1, -3, 15, 5);

    a2dBoundingBox empty;
    empty.Enlarge(20);
    ExpectBox(empty, -20, -20, 20, 20);

    a2dBoundingBox zero;
    zero.Enlarge(0);
    ExpectBox(zero, 0, 0, 0, 0);

    // Shrinking past the centre collapses instead of inverting.
    a2dBoundingBox thin(0, 0, 10, 2);
    thin.Enlarge(-3);
    ExpectBox(thin, 3, 1, 7, 1);

    a2dBoundingBox invalid;
    invalid.Translate(5, 5);
    EXPECT_FALSE(invalid.GetValid());
}

TEST(a2dBoundingBoxTest, MapBboxGivesTheBoxOfTheMappedCorners)
{
    a2dBoundingBox box(0, 0, 10, 4);
    a2dAffineMatrix rotate;
    rotate.Rotate(90);
    box.MapBbox(rotate);
    ExpectBox(box, -4, 0, 0, 10);

    a2dBoundingBox square(-1, -1, 1, 1);
    a2dAffineMatrix turn45(5, 0, 1, 1, 45);
    square.MapBbox(turn45);
    const double h = std::sqrt(2.0);
    ExpectBox(square, 5 - h, -h, 5 + h, h);

    a2dBoundingBox mirrored(1, 2, 3, 5);
    a2dAffineMatrix mirror;
    mirror.Mirror(true, false);
    mirror.Scale(2, 1);
    mirrored.MapBbox(mirror);
    ExpectBox(mirrored, -6, 2, -2, 5);

    a2dBoundingBox invalid;
    invalid.MapBbox(turn45);
    EXPECT_FALSE(invalid.GetValid());
}

TEST(a2dBoundingBoxTest, IntersectAnswers)
{
    const a2dBoundingBox outer(0, 0, 10, 10);
    struct Case
    {
        a2dBoundingBox other;
        double margin;
        a2dBoundingBox::OVERLAP expected;
        const char* what;
    };
    const Case cases[] = {
        { a2dBoundingBox(2, 2, 8, 8), 0, a2dBoundingBox::_IN, "inside" },
        { a2dBoundingBox(0, 0, 10, 10), 0, a2dBoundingBox::_IN, "equal, edges included" },
        { a2dBoundingBox(0, 3, 10, 4), 0, a2dBoundingBox::_IN, "touching both sides from inside" },
        { a2dBoundingBox(5, 5, 15, 15), 0, a2dBoundingBox::_HIT, "partly" },
        { a2dBoundingBox(-5, -5, 15, 15), 0, a2dBoundingBox::_HIT, "this lies inside the other" },
        { a2dBoundingBox(10, 2, 12, 3), 0, a2dBoundingBox::_HIT, "touching an edge from outside" },
        { a2dBoundingBox(11, 2, 12, 3), 0, a2dBoundingBox::_OUT, "right of it" },
        { a2dBoundingBox(2, -5, 3, -0.001), 0, a2dBoundingBox::_OUT, "below it" },
        { a2dBoundingBox(11, 2, 12, 3), 1, a2dBoundingBox::_HIT, "reached through the margin" },
        { a2dBoundingBox(-1, -1, 11, 11), 1, a2dBoundingBox::_IN, "inside through the margin" },
        { a2dBoundingBox(), 0, a2dBoundingBox::_OUT, "invalid other" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(outer.Intersect(c.other, c.margin), c.expected) << c.what;

    EXPECT_EQ(a2dBoundingBox().Intersect(outer), a2dBoundingBox::_OUT);
    EXPECT_EQ(int(a2dBoundingBox::_IN), 1);
    EXPECT_EQ(int(a2dBoundingBox::_HIT), 2);
    EXPECT_EQ(int(a2dBoundingBox::_OUT), 4);
}

TEST(a2dBoundingBoxTest, IntersectionBox)
{
    ExpectBox(a2dBoundingBox::Intersection(a2dBoundingBox(0, 0, 10, 10), a2dBoundingBox(5, -5, 15, 7)), 5, 0, 10, 7);
    ExpectBox(a2dBoundingBox::Intersection(a2dBoundingBox(0, 0, 10, 10), a2dBoundingBox(2, 2, 3, 3)), 2, 2, 3, 3);
    // Touching boxes share an edge of zero width.
    ExpectBox(a2dBoundingBox::Intersection(a2dBoundingBox(0, 0, 10, 10), a2dBoundingBox(10, 4, 20, 6)), 10, 4, 10, 6);

    EXPECT_FALSE(a2dBoundingBox::Intersection(a2dBoundingBox(0, 0, 1, 1), a2dBoundingBox(2, 2, 3, 3)).GetValid());
    EXPECT_FALSE(a2dBoundingBox::Intersection(a2dBoundingBox(0, 0, 1, 1), a2dBoundingBox()).GetValid());
    EXPECT_FALSE(a2dBoundingBox::Intersection(a2dBoundingBox(), a2dBoundingBox(0, 0, 1, 1)).GetValid());

    a2dBoundingBox box(0, 0, 4, 4);
    EXPECT_FALSE(box.And(a2dBoundingBox(5, 5, 6, 6)));
    EXPECT_FALSE(box.GetValid());
}

TEST(a2dBoundingBoxTest, PointInBoxWithMargin)
{
    const a2dBoundingBox box(0, 0, 10, 5);
    struct Case
    {
        double x, y, margin;
        bool inside;
    };
    const Case cases[] = {
        { 5, 2, 0, true },   { 0, 0, 0, true },      { 10, 5, 0, true },   { 10.5, 2, 0, false },
        { 10.5, 2, 1, true }, { -1, -1, 1, true },   { -1.01, 0, 1, false }, { 5, 2, -2, true },
        { 1, 2, -2, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(box.PointInBox(c.x, c.y, c.margin), c.inside) << c.x << ", " << c.y << " margin " << c.margin;
    EXPECT_FALSE(a2dBoundingBox().PointInBox(0, 0, 100));
}

TEST(a2dBoundingBoxTest, ReadingAnInvalidBoxAssertsAndGivesZero)
{
    const a2dBoundingBox box;
    double value = 1;
    A2D_EXPECT_ASSERT(value = box.GetMinX(), "invalid bbox");
    EXPECT_EQ(value, 0);
    A2D_EXPECT_ASSERT(value = box.GetMaxY(), "invalid bbox");
    EXPECT_EQ(value, 0);
    A2D_EXPECT_ASSERT(value = box.GetWidth(), "invalid bbox");
    EXPECT_EQ(value, 0);
    double cx = 1, cy = 1;
    A2D_EXPECT_ASSERT(box.GetCentre(cx, cy), "invalid bbox");
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 0);
}

TEST(a2dBoundingBoxTest, EqualityAndValidity)
{
    a2dBoundingBox a(0, 0, 1, 1), b(1, 1, 0, 0);
    EXPECT_TRUE(a == b);
    b.Expand(2, 2);
    EXPECT_TRUE(a != b);

    // Invalid boxes are equal whatever they held.
    a.SetValid(false);
    EXPECT_TRUE(a == a2dBoundingBox());
    EXPECT_FALSE(a.GetValid());

    a2dBoundingBox c(3, 4);
    c.SetValid(false);
    c.SetValid(true); // cleared extent: the origin
    ExpectBox(c, 0, 0, 0, 0);
}

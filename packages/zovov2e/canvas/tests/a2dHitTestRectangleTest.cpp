// The hit record of a point against a rectangle whose outline is picked within a margin.
#include "testsupport/a2dTestSupport.h"

#include "canvas/hittest.h"

TEST(a2dHitTestRectangleTest, KindSidePartAndIndex)
{
    struct Case
    {
        double x, y, x1, y1, x2, y2, margin;
        wxUint32 how, side, part;
        int index;
    };
    using R = a2dHitResult;
    const Case cases[] = {
        { 5, 5, 0, 0, 10, 10, 1, R::hit_fill, 0, 0, 0 },
        { 11, 5, 0, 0, 10, 10, 1, R::hit_none, 0, 0, 0 },          // on the grown boundary: strict
        { 10.9, 5, 0, 0, 10, 10, 1, R::hit_stroke, R::stroke1_outside, R::stroke2_edgevert, 1 },
        { 9.5, 5, 0, 0, 10, 10, 1, R::hit_stroke, R::stroke1_inside, R::stroke2_edgevert, 1 },
        { 0.5, 5, 0, 0, 10, 10, 1, R::hit_stroke, R::stroke1_inside, R::stroke2_edgevert, 0 },
        { 5, -0.5, 0, 0, 10, 10, 1, R::hit_stroke, R::stroke1_outside, R::stroke2_edgehor, 2 },
        { 5, 10, 0, 0, 10, 10, 1, R::hit_stroke, R::stroke1_outside, R::stroke2_edgehor, 3 },
        { -0.5, -0.5, 0, 0, 10, 10, 1, R::hit_stroke, R::stroke1_outside, R::stroke2_vertex, 0 },
        { 10.5, 0.5, 0, 0, 10, 10, 1, R::hit_stroke, R::stroke1_outside, R::stroke2_vertex, 1 },
        { 0.5, 9.5, 0, 0, 10, 10, 1, R::hit_stroke, R::stroke1_inside, R::stroke2_vertex, 2 },
        { 9.5, 9.5, 0, 0, 10, 10, 1, R::hit_stroke, R::stroke1_inside, R::stroke2_vertex, 3 },
        { 9.5, 9.5, 10, 10, 0, 0, 1, R::hit_stroke, R::stroke1_inside, R::stroke2_vertex, 3 }, // swapped corners
        { 5, 5, 10, 0, 0, 10, 1, R::hit_fill, 0, 0, 0 },
        { 10, 5, 0, 0, 10, 10, 0, R::hit_none, 0, 0, 0 },          // margin 0: outline is no hit
        { 9.999, 5, 0, 0, 10, 10, 0, R::hit_fill, 0, 0, 0 },
        { 1, 1, 0, 0, 2, 2, 5, R::hit_stroke, R::stroke1_inside, R::stroke2_vertex, 1 }, // narrow: max x, min y
        { 1, 4, 0, 0, 2, 10, 5, R::hit_stroke, R::stroke1_inside, R::stroke2_vertex, 1 },
        { 1, 5, 0, 0, 2, 10, 2, R::hit_stroke, R::stroke1_inside, R::stroke2_edgevert, 1 },
        // Every side of the grown boundary is strict, and so are the margin tests within.
        { -1, 5, 0, 0, 10, 10, 1, R::hit_none, 0, 0, 0 },
        { 5, -1, 0, 0, 10, 10, 1, R::hit_none, 0, 0, 0 },
        { 5, 11, 0, 0, 10, 10, 1, R::hit_none, 0, 0, 0 },
        { 1, 5, 0, 0, 10, 10, 1, R::hit_fill, 0, 0, 0 },
        { 9, 9, 0, 0, 10, 10, 1, R::hit_fill, 0, 0, 0 },
        { 0, 5, 0, 0, 10, 10, 1, R::hit_stroke, R::stroke1_outside, R::stroke2_edgevert, 0 }, // on the outline
        // The points of the kind: (min - m/2, min - m/2) and (max x - m/2, mid y).
        { -1, -1, 0, 0, 10, 10, 2, R::hit_stroke, R::stroke1_outside, R::stroke2_vertex, 0 },
        { 9, 5, 0, 0, 10, 10, 2, R::hit_stroke, R::stroke1_inside, R::stroke2_edgevert, 1 },
        // Narrower than twice the margin in one direction only: max x wins over min x.
        { 1, 5, 0, 0, 2, 10, 3, R::hit_stroke, R::stroke1_inside, R::stroke2_edgevert, 1 },
        { 5, 1, 0, 0, 10, 2, 3, R::hit_stroke, R::stroke1_inside, R::stroke2_edgehor, 2 },
    };
    for (const Case& c : cases)
    {
        const a2dHitResult hit = HitTestRectangle(c.x, c.y, c.x1, c.y1, c.x2, c.y2, c.margin);
        EXPECT_EQ(hit.m_how, c.how) << c.x << "," << c.y << " m " << c.margin;
        EXPECT_EQ(hit.m_stroke1, c.side) << c.x << "," << c.y;
        EXPECT_EQ(hit.m_stroke2, c.part) << c.x << "," << c.y;
        EXPECT_EQ(hit.m_index, c.index) << c.x << "," << c.y;
        EXPECT_EQ(hit.m_distance, 0.0f);
        // Any order of the corners gives the same record.
        EXPECT_EQ(HitTestRectangle(c.x, c.y, c.x2, c.y2, c.x1, c.y1, c.margin), hit);
        EXPECT_EQ(HitTestRectangle(c.x, c.y, c.x1, c.y2, c.x2, c.y1, c.margin), hit);
    }
}

TEST(a2dHitTestRectangleTest, NegativeMarginAssertsAndShrinks)
{
    a2dTest::AssertScope asserts;
    EXPECT_FALSE(HitTestRectangle(0.5, 5, 0, 0, 10, 10, -1).IsHit());
    EXPECT_TRUE(HitTestRectangle(5, 5, 0, 0, 10, 10, -1).IsFillHit());
    EXPECT_TRUE(asserts.Saw("margin >= 0"));
}

TEST(a2dHitTestRectangleTest, StockRecords)
{
    EXPECT_FALSE(a2dHitResult::stock_nohit.IsHit());
    EXPECT_TRUE(a2dHitResult::stock_fill.IsFillHit());
    EXPECT_EQ(a2dHitResult::stock_fill.m_stroke1, 0u);
    EXPECT_TRUE(a2dHitResult::stock_strokeoutside.IsStrokeHit());
    EXPECT_FALSE(a2dHitResult::stock_strokeoutside.IsInsideHit());
    EXPECT_TRUE(a2dHitResult::stock_strokeinside.IsInsideHit());
    a2dHit alias = a2dHitResult::stock_fill;
    alias.m_how |= a2dHit::hit_child;
    EXPECT_EQ(alias.m_how, 0xAu);
}

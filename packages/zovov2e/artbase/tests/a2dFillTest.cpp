// Fills: the null fill, the kinds of data, style changes between kinds, copy-on-write,
// identity of shared data, fills from brushes and the extended fill.
#include "testsupport/a2dTestSupport.h"

#include "a2dStyleTestSupport.h"
#include "artbase/a2dFill.h"

#include <functional>
#include <string>
#include <vector>

using namespace a2dStyleTest;

namespace
{

int RefCount(const a2dFill& fill)
{
    return fill.GetRefData() ? fill.GetRefData()->GetRefCount() : 0;
}

} // namespace

TEST(a2dFillTest, NullFillAnswersNeutralValues)
{
    const a2dFill fill;
    EXPECT_EQ(fill.GetRefData(), nullptr);
    EXPECT_EQ(fill.GetType(), a2dFILL_NULL);
    EXPECT_EQ(fill.GetStyle(), a2dFILL_NULLFILL);
    EXPECT_EQ(fill.GetColour(), Black());
    EXPECT_EQ(fill.GetColour2(), ClearBlack());
    // The alpha of the black it reports, not the style number.
    EXPECT_EQ(fill.GetAlpha(), 255);
    EXPECT_FALSE(fill.GetStipple().IsOk());
    EXPECT_FALSE(fill.GetFillEnabled());
}

TEST(a2dFillTest, CreatedByClassNameIsNullFill)
{
    wxObject* object = wxCreateDynamicObject("a2dFill");
    ASSERT_NE(object, nullptr);
    a2dFill* fill = wxDynamicCast(object, a2dFill);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->GetType(), a2dFILL_NULL);
    delete object;
}

TEST(a2dFillTest, SetterOnNullFillStartsFromSolidBlack)
{
    a2dFill fill;
    fill.SetColour(Red());
    EXPECT_EQ(fill.GetType(), a2dFILL_ONE_COLOUR);
    EXPECT_EQ(fill.GetStyle(), a2dFILL_SOLID);
    EXPECT_EQ(fill.GetColour(), Red());
    EXPECT_TRUE(fill.GetFillEnabled());

    a2dFill second;
    second.SetColour2(Red());
    EXPECT_EQ(second.GetType(), a2dFILL_ONE_COLOUR);
    EXPECT_EQ(second.GetColour(), Black());
    EXPECT_EQ(second.GetColour2(), ClearBlack());
}

TEST(a2dFillTest, ConstructorsBuildTheirKinds)
{
    const a2dFill solid(Blue());
    EXPECT_EQ(solid.GetType(), a2dFILL_ONE_COLOUR);
    EXPECT_EQ(solid.GetStyle(), a2dFILL_SOLID);
    EXPECT_EQ(solid.GetColour(), Blue());
    EXPECT_EQ(solid.GetColour2(), ClearBlack());

    const a2dFill hatched(Red(), a2dFILL_CROSS_HATCH);
    EXPECT_EQ(hatched.GetType(), a2dFILL_ONE_COLOUR);
    EXPECT_EQ(hatched.GetStyle(), a2dFILL_CROSS_HATCH);

    const a2dFill linear(Red(), Green(), 1, 2, 3, 4);
    EXPECT_EQ(linear.GetType(), a2dFILL_GRADIENT_FILL_LINEAR);
    EXPECT_EQ(linear.GetStyle(), a2dFILL_GRADIENT_FILL_XY_LINEAR);
    EXPECT_EQ(linear.GetColour(), Red());
    EXPECT_EQ(linear.GetColour2(), Green());
    EXPECT_EQ(linear.GetStart(), wxPoint2DDouble(1, 2));
    EXPECT_EQ(linear.GetStop(), wxPoint2DDouble(3, 4));

    const a2dFill radial(Red(), Green(), 1, 2, 3, 4, 5);
    EXPECT_EQ(radial.GetType(), a2dFILL_GRADIENT_FILL_RADIAL);
    EXPECT_EQ(radial.GetStyle(), a2dFILL_GRADIENT_FILL_XY_RADIAL);
    EXPECT_EQ(radial.GetFocal(), wxPoint2DDouble(1, 2));
    EXPECT_EQ(radial.GetCenter(), wxPoint2DDouble(3, 4));
    EXPECT_DOUBLE_EQ(radial.GetRadius(), 5);
}

TEST(a2dFillTest, OneColourDataRefusesOtherStylesAndStaysSolid)
{
    for (int style : {-1, 8, 14, 17, 21, 23})
    {
        SCOPED_TRACE(style);
        a2dFill fill;
        A2D_EXPECT_ASSERT(fill = a2dFill(Red(), static_cast<a2dFillStyle>(style)),
                          "invalid style for a2dOneColourFillData");
        EXPECT_EQ(fill.GetType(), a2dFILL_ONE_COLOUR);
        EXPECT_EQ(fill.GetStyle(), a2dFILL_SOLID);
        EXPECT_EQ(fill.GetColour(), Red());
    }
    // The null style is one of the stored ones (XML keeps what it reads).
    A2D_EXPECT_NO_ASSERT(a2dFill stored(Red(), a2dFILL_NULLFILL); EXPECT_EQ(stored.GetStyle(), a2dFILL_NULLFILL));
}

// The constructor from two colours and a style, for every style.
TEST(a2dFillTest, TwoColourConstructorByStyle)
{
    for (int style = a2dFILL_TRANSPARENT; style <= a2dFILL_NULLFILL; ++style)
    {
        SCOPED_TRACE(style);
        a2dFillType expected = a2dFILL_NULL;
        if (style >= a2dFILL_TWOCOL_BDIAGONAL_HATCH && style <= a2dFILL_TWOCOL_VERTICAL_HATCH)
            expected = a2dFILL_HATCH_TWO_COLOUR;
        else if (style >= a2dFILL_STIPPLE && style <= a2dFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT)
            expected = a2dFILL_BITMAP;
        else if (style == a2dFILL_GRADIENT_FILL_XY_LINEAR)
            expected = a2dFILL_GRADIENT_FILL_LINEAR;
        else if (style == a2dFILL_GRADIENT_FILL_XY_RADIAL)
            expected = a2dFILL_GRADIENT_FILL_RADIAL;

        a2dFill fill;
        if (expected == a2dFILL_NULL)
        {
            A2D_EXPECT_ASSERT(fill = a2dFill(Red(), Green(), static_cast<a2dFillStyle>(style)),
                              "invalid style for in a2dFill for two colours");
            EXPECT_EQ(fill.GetRefData(), nullptr);
            continue;
        }
        A2D_EXPECT_NO_ASSERT(fill = a2dFill(Red(), Green(), static_cast<a2dFillStyle>(style)));
        EXPECT_EQ(fill.GetType(), expected);
        EXPECT_EQ(fill.GetStyle(), style);
        if (expected == a2dFILL_BITMAP)
        {
            // Pattern data keeps its own black colours and the null bitmap.
            EXPECT_EQ(fill.GetColour(), Black());
            EXPECT_EQ(fill.GetColour2(), Black());
            EXPECT_FALSE(fill.GetStipple().IsOk());
        }
        else
        {
            EXPECT_EQ(fill.GetColour(), Red());
            EXPECT_EQ(fill.GetColour2(), Green());
        }
        if (expected == a2dFILL_GRADIENT_FILL_LINEAR)
        {
            EXPECT_EQ(fill.GetStop(), wxPoint2DDouble(0, 0));
        }
        if (expected == a2dFILL_GRADIENT_FILL_RADIAL)
        {
            EXPECT_DOUBLE_EQ(fill.GetRadius(), 0);
        }
    }
}

TEST(a2dFillTest, GradientGettersOnOtherKindsAssertAndAnswerZero)
{
    const a2dFill solid(Red());
    const a2dFill radial(Red(), Green(), 1, 2, 3, 4, 5);
    const a2dFill linear(Red(), Green(), 1, 2, 3, 4);
    const a2dFill null;

    wxPoint2DDouble point(9, 9);
    A2D_EXPECT_ASSERT(point = solid.GetStart(), "No ref data");
    EXPECT_EQ(point, wxPoint2DDouble(0, 0));
    A2D_EXPECT_ASSERT(point = radial.GetStop(), "GetType() == a2dFILL_GRADIENT_FILL_LINEAR");
    A2D_EXPECT_ASSERT(point = linear.GetCenter(), "GetType() == a2dFILL_GRADIENT_FILL_RADIAL");
    A2D_EXPECT_ASSERT(point = null.GetFocal(), "No ref data");
    double radius = 9;
    A2D_EXPECT_ASSERT(radius = linear.GetRadius(), "No ref data");
    EXPECT_DOUBLE_EQ(radius, 0);
}

TEST(a2dFillTest, StampsTellGradientsApartAndCopiesGetTheirOwn)
{
    const a2dFill linear(Red(), Green(), 1, 2, 3, 4);
    const a2dFill radial(Red(), Green(), 1, 2, 3, 4, 5);
    EXPECT_NE(linear.GetStamp(), 0);
    EXPECT_NE(radial.GetStamp(), 0);
    EXPECT_NE(linear.GetStamp(), radial.GetStamp());

    a2dFill shared = linear;
    EXPECT_EQ(shared.GetStamp(), linear.GetStamp());
    shared.SetColour(Blue());
    EXPECT_NE(shared.GetStamp(), linear.GetStamp());

    int stamp = -1;
    A2D_EXPECT_ASSERT(stamp = a2dFill(Red()).GetStamp(), "Not a gradient fill");
    EXPECT_EQ(stamp, 0);
    A2D_EXPECT_ASSERT(stamp = a2dFill().GetStamp(), "Not a gradient fill");
}

// ---------------------------------------------------------------------------------
// Style changes: from every kind to every style.
// ---------------------------------------------------------------------------------

namespace
{

struct FillSource
{
    const char* name;
    std::function<a2dFill()> make;
};

std::vector<FillSource> FillSources()
{
    return {
        {"null", [] { return a2dFill(); }},
        {"one colour", [] { return a2dFill(Blue(), a2dFILL_SOLID); }},
        {"hatch", [] { return a2dFill(Red(), Green(), a2dFILL_TWOCOL_CROSSDIAG_HATCH); }},
        {"linear", [] { return a2dFill(Red(), Green(), 1, 2, 3, 4); }},
        {"radial", [] { return a2dFill(Red(), Green(), 1, 2, 3, 4, 5); }},
        {"pattern", [] { return a2dFill(Red(), Green(), a2dFILL_STIPPLE); }},
    };
}

// The kind each style needs; -1 keeps the current kind (one colour for a null fill).
const int kTypeForStyle[] = {
    -1,                                                   // 0 transparent
    1, 1, 1, 1, 1, 1, 1,                                  // 1..7 one colour
    2, 2, 2, 2, 2, 2,                                     // 8..13 two-colour hatch
    5, 5, 5,                                              // 14..16 pattern
    3, 4,                                                 // 17 linear, 18 radial
    0,                                                    // 19 invalid
    0, 0, 0,                                              // 20..22 null
};

} // namespace

TEST(a2dFillTest, SetStyleFromEveryKindToEveryStyle)
{
    for (const FillSource& source : FillSources())
    {
        for (int style = -1; style <= 23; ++style)
        {
            SCOPED_TRACE(std::string(source.name) + " to style " + std::to_string(style));
            const a2dFill original = source.make();
            a2dFill fill = original;
            const bool invalid = style < 0 || style == a2dFILL_GRADIENT_FILL_XY_DROP || style > a2dFILL_NULLFILL;

            // The null fill is unshared into solid black one-colour data first.
            const a2dFillType sourceType = original.GetType() == a2dFILL_NULL ? a2dFILL_ONE_COLOUR : original.GetType();
            a2dFillType expected = a2dFILL_NULL;
            if (!invalid)
                expected = kTypeForStyle[style] < 0 ? sourceType : static_cast<a2dFillType>(kTypeForStyle[style]);

            if (invalid)
            {
                A2D_EXPECT_ASSERT(fill.SetStyle(static_cast<a2dFillStyle>(style)), "invalid style for in a2dFill");
            }
            else
            {
                A2D_EXPECT_NO_ASSERT(fill.SetStyle(static_cast<a2dFillStyle>(style)));
            }

            // The fill it was copied from never changes.
            EXPECT_EQ(original.GetType(), source.make().GetType());
            EXPECT_EQ(original.GetStyle(), source.make().GetStyle());
            EXPECT_EQ(original.GetColour(), source.make().GetColour());

            if (style == original.GetStyle())
            {
                EXPECT_TRUE(fill.IsSameAs(original)) << "an unchanged style keeps sharing";
                continue;
            }
            EXPECT_FALSE(fill.IsSameAs(original) && fill.GetRefData() != nullptr);
            ASSERT_EQ(fill.GetType(), expected);
            if (expected == a2dFILL_NULL)
            {
                EXPECT_EQ(fill.GetRefData(), nullptr);
                EXPECT_EQ(fill.GetStyle(), a2dFILL_NULLFILL);
                continue;
            }
            EXPECT_EQ(fill.GetStyle(), style);
            EXPECT_TRUE(fill.GetFillEnabled());

            if (expected == sourceType)
            {
                // Changed in place: colours and coordinates stay.
                EXPECT_EQ(fill.GetColour(), original.GetColour());
                EXPECT_EQ(fill.GetColour2(), original.GetColour2());
                if (expected == a2dFILL_GRADIENT_FILL_LINEAR)
                {
                    EXPECT_EQ(fill.GetStop(), wxPoint2DDouble(3, 4));
                }
                if (expected == a2dFILL_GRADIENT_FILL_RADIAL)
                {
                    EXPECT_DOUBLE_EQ(fill.GetRadius(), 5);
                }
            }
            else if (expected == a2dFILL_BITMAP)
            {
                EXPECT_EQ(fill.GetColour(), Black());
                EXPECT_EQ(fill.GetColour2(), Black());
                EXPECT_FALSE(fill.GetStipple().IsOk());
            }
            else
            {
                // Another kind takes the colours only; a one-colour source gives colour2
                // black with alpha 0.
                EXPECT_EQ(fill.GetColour(), original.GetColour());
                if (expected != a2dFILL_ONE_COLOUR)
                {
                    EXPECT_EQ(fill.GetColour2(), original.GetColour2());
                }
                if (expected == a2dFILL_GRADIENT_FILL_LINEAR)
                {
                    EXPECT_EQ(fill.GetStart(), wxPoint2DDouble(0, 0));
                    EXPECT_EQ(fill.GetStop(), wxPoint2DDouble(0, 0));
                }
                if (expected == a2dFILL_GRADIENT_FILL_RADIAL)
                {
                    EXPECT_DOUBLE_EQ(fill.GetRadius(), 0);
                }
            }
        }
    }
}

TEST(a2dFillTest, StyleChangeExamples)
{
    a2dFill blue(Blue());
    blue.SetStyle(a2dFILL_TWOCOL_CROSS_HATCH);
    EXPECT_EQ(blue.GetType(), a2dFILL_HATCH_TWO_COLOUR);
    EXPECT_EQ(blue.GetColour(), Blue());
    EXPECT_EQ(blue.GetColour2(), ClearBlack());

    a2dFill linear(Red(), Green(), 1, 2, 3, 4);
    linear.SetStyle(a2dFILL_TRANSPARENT);
    EXPECT_EQ(linear.GetType(), a2dFILL_GRADIENT_FILL_LINEAR);
    EXPECT_EQ(linear.GetStyle(), a2dFILL_TRANSPARENT);
    EXPECT_EQ(linear.GetStart(), wxPoint2DDouble(1, 2));

    a2dFill null;
    null.SetStyle(a2dFILL_TRANSPARENT);
    EXPECT_EQ(null.GetType(), a2dFILL_ONE_COLOUR);
    EXPECT_EQ(null.GetStyle(), a2dFILL_TRANSPARENT);
    EXPECT_EQ(null.GetColour(), Black());
}

// ---------------------------------------------------------------------------------
// Sharing and copy-on-write
// ---------------------------------------------------------------------------------

TEST(a2dFillTest, CopiesShareDataAndCountAsTheSameFill)
{
    const a2dFill fill(Red(), Green(), 1, 2, 3, 4);
    EXPECT_EQ(RefCount(fill), 1);
    {
        a2dFill copy(fill);
        a2dFill assigned;
        assigned = copy;
        EXPECT_EQ(copy.GetRefData(), fill.GetRefData());
        EXPECT_EQ(assigned.GetRefData(), fill.GetRefData());
        EXPECT_TRUE(assigned.IsSameAs(fill));
        EXPECT_EQ(RefCount(fill), 3);
    }
    EXPECT_EQ(RefCount(fill), 1);

    // Equal content is not the same fill; two null fills are.
    EXPECT_FALSE(a2dFill(Red()).IsSameAs(a2dFill(Red())));
    EXPECT_TRUE(a2dFill().IsSameAs(a2dFill()));
}

TEST(a2dFillTest, EverySetterLeavesOtherHoldersAlone)
{
    struct Change
    {
        const char* name;
        std::function<void(a2dFill&)> apply;
    };
    const std::vector<Change> changes = {
        {"SetColour", [](a2dFill& f) { f.SetColour(Blue()); }},
        {"SetColour2", [](a2dFill& f) { f.SetColour2(Blue()); }},
        {"SetAlpha", [](a2dFill& f) { f.SetAlpha(10); }},
        {"SetStyle", [](a2dFill& f) { f.SetStyle(a2dFILL_TRANSPARENT); }},
        {"SetFillEnabled", [](a2dFill& f) { f.SetFillEnabled(false); }},
        {"SetStipple", [](a2dFill& f) { f.SetStipple(wxNullBitmap); }},
        {"MakeExclusive", [](a2dFill& f) { f.MakeExclusive(); }},
    };
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.name);
        const a2dFill original(Red(), Green(), a2dFILL_TWOCOL_CROSS_HATCH);
        const wxObjectRefData* data = original.GetRefData();
        a2dFill copy = original;

        change.apply(copy);
        EXPECT_NE(copy.GetRefData(), data);
        EXPECT_EQ(original.GetRefData(), data);
        EXPECT_EQ(RefCount(original), 1);
        EXPECT_EQ(original.GetType(), a2dFILL_HATCH_TWO_COLOUR);
        EXPECT_EQ(original.GetStyle(), a2dFILL_TWOCOL_CROSS_HATCH);
        EXPECT_EQ(original.GetColour(), Red());
        EXPECT_EQ(original.GetColour2(), Green());
        EXPECT_TRUE(original.GetFillEnabled());

        // Data held alone is changed where it is.
        const wxObjectRefData* own = copy.GetRefData();
        change.apply(copy);
        EXPECT_EQ(copy.GetRefData(), own);
    }
}

TEST(a2dFillTest, ColourAlphaAndEnabledSetters)
{
    a2dFill fill(Red(), Green(), a2dFILL_GRADIENT_FILL_XY_RADIAL);
    fill.SetAlpha(128);
    EXPECT_EQ(fill.GetColour(), wxColour(255, 0, 0, 128));
    EXPECT_EQ(fill.GetAlpha(), 128);
    EXPECT_EQ(fill.GetColour2(), Green());

    a2dFill one(Red());
    one.SetColour2(Blue());
    EXPECT_EQ(one.GetColour2(), ClearBlack());
    EXPECT_EQ(one.GetColour(), Red());

    fill.SetFillEnabled(false);
    EXPECT_FALSE(fill.GetFillEnabled());
    a2dFill copy = fill;
    copy.SetColour(Blue());
    EXPECT_FALSE(copy.GetFillEnabled()) << "a copy keeps the flag";
}

TEST(a2dFillTest, FillEnabledOnNullFillIsRefused)
{
    a2dFill fill;
    A2D_EXPECT_NO_ASSERT(fill.SetFillEnabled(false));
    A2D_EXPECT_ASSERT(fill.SetFillEnabled(true), "No ref data");
    EXPECT_EQ(fill.GetRefData(), nullptr);
    EXPECT_FALSE(fill.GetFillEnabled());

    // An unchanged flag does not unshare.
    const a2dFill solid(Red());
    a2dFill copy = solid;
    copy.SetFillEnabled(true);
    EXPECT_TRUE(copy.IsSameAs(solid));
}

TEST(a2dFillTest, SetStippleOnAnotherKindGivesBlackPatternData)
{
    a2dFill fill(Red());
    fill.SetStipple(wxNullBitmap);
    EXPECT_EQ(fill.GetType(), a2dFILL_BITMAP);
    EXPECT_EQ(fill.GetStyle(), a2dFILL_STIPPLE);
    EXPECT_EQ(fill.GetColour(), Black());
}

// ---------------------------------------------------------------------------------
// Fills from brushes
// ---------------------------------------------------------------------------------

TEST(a2dFillTest, FillFromBrushFollowsTheBrushStyle)
{
    struct Case
    {
        wxBrushStyle brush;
        a2dFillStyle fill;
    };
    const Case cases[] = {
        {wxBRUSHSTYLE_SOLID, a2dFILL_SOLID},
        {wxBRUSHSTYLE_BDIAGONAL_HATCH, a2dFILL_BDIAGONAL_HATCH},
        {wxBRUSHSTYLE_CROSSDIAG_HATCH, a2dFILL_CROSSDIAG_HATCH},
        {wxBRUSHSTYLE_FDIAGONAL_HATCH, a2dFILL_FDIAGONAL_HATCH},
        {wxBRUSHSTYLE_CROSS_HATCH, a2dFILL_CROSS_HATCH},
        {wxBRUSHSTYLE_HORIZONTAL_HATCH, a2dFILL_HORIZONTAL_HATCH},
        {wxBRUSHSTYLE_VERTICAL_HATCH, a2dFILL_VERTICAL_HATCH},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.brush));
        const a2dFill fill(wxBrush(Blue(), c.brush));
        EXPECT_EQ(fill.GetType(), a2dFILL_ONE_COLOUR);
        EXPECT_EQ(fill.GetStyle(), c.fill);
        EXPECT_EQ(fill.GetColour(), Blue());
    }
}

TEST(a2dFillTest, TransparentNullAndOtherBrushes)
{
    a2dFill transparent;
    A2D_EXPECT_NO_ASSERT(transparent = a2dFill(wxBrush(Blue(), wxBRUSHSTYLE_TRANSPARENT)));
    EXPECT_EQ(transparent.GetType(), a2dFILL_ONE_COLOUR);
    EXPECT_EQ(transparent.GetStyle(), a2dFILL_TRANSPARENT);
    EXPECT_FALSE(transparent.GetColour().IsOk()) << "the colour is left unset";
    A2D_EXPECT_NO_ASSERT(EXPECT_EQ(transparent.GetAlpha(), 255));
    A2D_EXPECT_NO_ASSERT(transparent.SetAlpha(7));
    EXPECT_EQ(transparent.GetColour(), wxColour(0, 0, 0, 7));

    a2dFill null(Red());
    A2D_EXPECT_NO_ASSERT(null = a2dFill(wxNullBrush));
    EXPECT_EQ(null.GetRefData(), nullptr);

    const a2dFill masked(wxBrush(Blue(), wxBRUSHSTYLE_STIPPLE_MASK));
    EXPECT_EQ(masked.GetRefData(), nullptr);
}

// ---------------------------------------------------------------------------------
// Extended fill
// ---------------------------------------------------------------------------------

TEST(a2dExtFillTest, TakesOnlyFillsItCanEdit)
{
    const a2dFill fallback(Green());
    const a2dExtFill none;
    EXPECT_FALSE(none.IsSet());
    EXPECT_TRUE(none.Get(fallback).IsSameAs(fallback));

    struct Case
    {
        const char* name;
        a2dFill fill;
        bool taken;
    };
    a2dFill layer(Red());
    layer.SetStyle(a2dFILL_LAYER);
    const Case cases[] = {
        {"solid", a2dFill(Red()), true},
        {"transparent", a2dFill(Red(), a2dFILL_TRANSPARENT), true},
        {"null", a2dFill(), true},
        {"layer made null", layer, true},
        {"one-colour hatch", a2dFill(Red(), a2dFILL_CROSS_HATCH), false},
        {"two-colour hatch", a2dFill(Red(), Green(), a2dFILL_TWOCOL_CROSS_HATCH), false},
        {"linear", a2dFill(Red(), Green(), 0, 0, 1, 1), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const a2dExtFill built(c.fill);
        EXPECT_EQ(built.IsSet(), c.taken);
        EXPECT_TRUE(built.Get(fallback).IsSameAs(c.taken ? c.fill : fallback));
    }

    // A refused fill clears the flag but keeps what was stored.
    const a2dFill solid(Red());
    a2dExtFill ext(solid);
    ext.Set(a2dFill(Red(), Green(), a2dFILL_TWOCOL_CROSS_HATCH));
    EXPECT_FALSE(ext.IsSet());
    ext.Set(solid);
    EXPECT_TRUE(ext.Get(fallback).IsSameAs(solid));
}

TEST(a2dExtFillTest, AccumulateKeepsOnlyWhatAllHaveInCommon)
{
    struct Case
    {
        const char* name;
        a2dFill first;
        a2dFill next;
        bool staysSet;
    };
    const Case cases[] = {
        {"same solid colour", a2dFill(Red()), a2dFill(Red()), true},
        {"other solid colour", a2dFill(Red()), a2dFill(Blue()), false},
        {"both transparent", a2dFill(Red(), a2dFILL_TRANSPARENT), a2dFill(Blue(), a2dFILL_TRANSPARENT), true},
        {"solid and transparent", a2dFill(Red()), a2dFill(Red(), a2dFILL_TRANSPARENT), false},
        {"null and null", a2dFill(), a2dFill(), false},
        {"solid and hatch", a2dFill(Red()), a2dFill(Red(), a2dFILL_CROSS_HATCH), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        a2dExtFill ext(c.first);
        ASSERT_TRUE(ext.IsSet());
        ext.Accumulate(c.next);
        EXPECT_EQ(ext.IsSet(), c.staysSet);
        // Once cleared it stays cleared.
        ext.Accumulate(c.first);
        EXPECT_EQ(ext.IsSet(), c.staysSet);
    }
}

// Strokes: the null stroke, widths in pixels and world units, styles and kinds,
// copy-on-write, identity of shared data, strokes from pens and the extended stroke.
#include "testsupport/a2dTestSupport.h"

#include "a2dStyleTestSupport.h"
#include "artbase/a2dStroke.h"

#include <functional>
#include <string>
#include <vector>

using namespace a2dStyleTest;

namespace
{

int RefCount(const a2dStroke& stroke)
{
    return stroke.GetRefData() ? stroke.GetRefData()->GetRefCount() : 0;
}

} // namespace

TEST(a2dStrokeTest, NullStrokeAnswersNeutralValues)
{
    const a2dStroke stroke;
    EXPECT_EQ(stroke.GetRefData(), nullptr);
    EXPECT_EQ(stroke.GetType(), a2dSTROKE_NULL);
    EXPECT_EQ(stroke.GetStyle(), a2dSTROKE_NULLSTROKE);
    EXPECT_EQ(stroke.GetWidth(), 0.0f);
    EXPECT_EQ(stroke.GetExtendWidth(), 0.0f);
    EXPECT_EQ(stroke.GetColour(), Black());
    EXPECT_EQ(stroke.GetColour2(), Black());
    EXPECT_EQ(stroke.GetAlpha(), 255);
    EXPECT_EQ(stroke.GetJoin(), wxJOIN_ROUND);
    EXPECT_EQ(stroke.GetCap(), wxCAP_ROUND);
    EXPECT_FALSE(stroke.GetPixelStroke());
    EXPECT_FALSE(stroke.GetStipple().IsOk());
}

TEST(a2dStrokeTest, CreatedByClassNameIsNullStroke)
{
    wxObject* object = wxCreateDynamicObject("a2dStroke");
    ASSERT_NE(object, nullptr);
    a2dStroke* stroke = wxDynamicCast(object, a2dStroke);
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(stroke->GetType(), a2dSTROKE_NULL);
    delete object;
}

TEST(a2dStrokeTest, SetterOnNullStrokeStartsFromSolidBlackWorldHairline)
{
    a2dStroke stroke;
    stroke.SetColour(Red());
    EXPECT_EQ(stroke.GetType(), a2dSTROKE_ONE_COLOUR);
    EXPECT_EQ(stroke.GetStyle(), a2dSTROKE_SOLID);
    EXPECT_EQ(stroke.GetColour(), Red());
    EXPECT_EQ(stroke.GetWidth(), 0.0f);
    EXPECT_FALSE(stroke.GetPixelStroke());
}

// ---------------------------------------------------------------------------------
// Widths: world units and device pixels
// ---------------------------------------------------------------------------------

TEST(a2dStrokeTest, WidthUnitFollowsTheConstructor)
{
    struct Case
    {
        const char* name;
        a2dStroke stroke;
        float width;
        bool pixels;
    };
    const Case cases[] = {
        {"colour and style", a2dStroke(Red(), a2dSTROKE_DOT), 0.0f, false},
        {"double width", a2dStroke(Red(), 2.5, a2dSTROKE_DOT), 2.5f, false},
        {"float width", a2dStroke(Red(), 1.5f), 1.5f, false},
        {"int width", a2dStroke(Red(), 3, a2dSTROKE_DOT), 3.0f, true},
        {"pen", a2dStroke(wxPen(Red(), 4)), 4.0f, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.stroke.GetType(), a2dSTROKE_ONE_COLOUR);
        EXPECT_EQ(c.stroke.GetWidth(), c.width);
        EXPECT_EQ(c.stroke.GetExtendWidth(), c.width);
        EXPECT_EQ(c.stroke.GetPixelStroke(), c.pixels);
        EXPECT_EQ(c.stroke.GetColour(), Red());
    }
}

TEST(a2dStrokeTest, WidthAndUnitAreSetApart)
{
    a2dStroke stroke(Red(), 2);
    stroke.SetPixelStroke(false);
    EXPECT_EQ(stroke.GetWidth(), 2.0f) << "changing the unit keeps the number";
    stroke.SetWidth(0.25f);
    EXPECT_FALSE(stroke.GetPixelStroke());
    EXPECT_EQ(stroke.GetWidth(), 0.25f);
}

// ---------------------------------------------------------------------------------
// Styles and kinds
// ---------------------------------------------------------------------------------

namespace
{

struct StyleRow
{
    int style;
    int kind;       // GetTypeForStyle; -1 keeps the current kind (one colour when null)
    bool accepted;  // by one-colour data
    bool visible;   // draws a line of its own
};

const StyleRow kStyleTable[] = {
    {0, -1, true, false},  {1, 3, true, true},   {2, 3, true, true},   {3, 3, true, true},
    {4, 3, true, true},    {5, 3, true, true},   {6, 3, true, true},   {7, 3, true, true},
    {8, 3, true, true},    {9, 3, true, true},   {10, 3, true, true},  {11, 3, true, true},
    {12, 3, true, true},   {13, 4, true, true},  {14, 4, true, true},  {15, 4, true, true},
    {16, 0, false, true},  {17, 0, false, false}, {18, 0, false, false}, {19, 0, true, false},
    {20, 0, false, true},  {-1, 0, false, true},
};

bool InvalidStyle(int style)
{
    return style == 16 || style < 0 || style > 19;
}

} // namespace

TEST(a2dStrokeTest, StyleTableKindsAcceptanceAndVisibility)
{
    const a2dStroke null;
    const a2dStroke one(Red(), a2dSTROKE_SOLID);
    a2dStroke pattern(Red());
    pattern.SetStyle(a2dSTROKE_STIPPLE);
    ASSERT_EQ(pattern.GetType(), a2dSTROKE_BITMAP);

    for (const StyleRow& row : kStyleTable)
    {
        SCOPED_TRACE(row.style);
        const a2dStrokeStyle style = static_cast<a2dStrokeStyle>(row.style);
        EXPECT_EQ(a2dStroke::IsVisibleStyle(style), row.visible);

        for (const a2dStroke* stroke : std::initializer_list<const a2dStroke*>{&null, &one, &pattern})
        {
            a2dStrokeType kind = a2dSTROKE_NULL;
            if (InvalidStyle(row.style))
            {
                A2D_EXPECT_ASSERT(kind = stroke->GetTypeForStyle(style), "invalid style for in a2dStroke");
            }
            else
            {
                A2D_EXPECT_NO_ASSERT(kind = stroke->GetTypeForStyle(style));
            }
            const int expected =
                row.kind >= 0 ? row.kind : (stroke->GetType() == a2dSTROKE_NULL ? 3 : stroke->GetType());
            EXPECT_EQ(kind, expected);
        }

        // One-colour data from a colour and a refused style keeps the solid style.
        a2dStroke built;
        if (row.accepted)
        {
            A2D_EXPECT_NO_ASSERT(built = a2dStroke(Red(), style));
            EXPECT_EQ(built.GetStyle(), style);
        }
        else
        {
            A2D_EXPECT_ASSERT(built = a2dStroke(Red(), style), "invalid style for a2dStroke");
            EXPECT_EQ(built.GetStyle(), a2dSTROKE_SOLID);
        }
        EXPECT_EQ(built.GetType(), a2dSTROKE_ONE_COLOUR);
    }
}

TEST(a2dStrokeTest, SetStyleFromEachKindToEveryStyle)
{
    struct Source
    {
        const char* name;
        std::function<a2dStroke()> make;
    };
    const std::vector<Source> sources = {
        {"null", [] { return a2dStroke(); }},
        {"one colour",
         [] {
             a2dStroke s(Red(), 3, a2dSTROKE_DOT);
             s.SetJoin(wxJOIN_MITER);
             s.SetCap(wxCAP_BUTT);
             return s;
         }},
        {"pattern",
         [] {
             a2dStroke s(Red(), 3, a2dSTROKE_DOT);
             s.SetJoin(wxJOIN_MITER);
             s.SetCap(wxCAP_BUTT);
             s.SetStyle(a2dSTROKE_STIPPLE);
             return s;
         }},
    };
    for (const Source& source : sources)
    {
        for (const StyleRow& row : kStyleTable)
        {
            SCOPED_TRACE(std::string(source.name) + " to style " + std::to_string(row.style));
            const a2dStroke original = source.make();
            a2dStroke stroke = original;
            const a2dStrokeStyle style = static_cast<a2dStrokeStyle>(row.style);

            if (InvalidStyle(row.style))
            {
                A2D_EXPECT_ASSERT(stroke.SetStyle(style), "invalid style for in a2dStroke");
            }
            else
            {
                A2D_EXPECT_NO_ASSERT(stroke.SetStyle(style));
            }

            // The stroke it was copied from never changes.
            EXPECT_EQ(original.GetType(), source.make().GetType());
            EXPECT_EQ(original.GetStyle(), source.make().GetStyle());

            if (row.style == original.GetStyle())
            {
                EXPECT_TRUE(stroke.IsSameAs(original)) << "an unchanged style keeps sharing";
                continue;
            }
            const a2dStrokeType sourceKind =
                original.GetType() == a2dSTROKE_NULL ? a2dSTROKE_ONE_COLOUR : original.GetType();
            const int kind = row.kind >= 0 ? row.kind : sourceKind;
            ASSERT_EQ(stroke.GetType(), kind);
            if (kind == a2dSTROKE_NULL)
            {
                EXPECT_EQ(stroke.GetRefData(), nullptr);
                EXPECT_EQ(stroke.GetStyle(), a2dSTROKE_NULLSTROKE) << "inherit and layer read as null";
                continue;
            }
            EXPECT_EQ(stroke.GetStyle(), row.style);
            // Every field but the bitmap carries over between kinds.
            EXPECT_EQ(stroke.GetColour(), original.GetColour());
            EXPECT_EQ(stroke.GetWidth(), original.GetWidth());
            EXPECT_EQ(stroke.GetPixelStroke(), original.GetPixelStroke());
            EXPECT_EQ(stroke.GetJoin(), original.GetJoin());
            EXPECT_EQ(stroke.GetCap(), original.GetCap());
            EXPECT_FALSE(stroke.GetStipple().IsOk());
        }
    }
}

TEST(a2dStrokeTest, StippleStyleOnRedStrokeKeepsItsFields)
{
    a2dStroke stroke(Red(), 3.0);
    stroke.SetStyle(a2dSTROKE_STIPPLE);
    EXPECT_EQ(stroke.GetType(), a2dSTROKE_BITMAP);
    EXPECT_EQ(stroke.GetColour(), Red());
    EXPECT_EQ(stroke.GetWidth(), 3.0f);
    EXPECT_FALSE(stroke.GetPixelStroke());

    stroke.SetStyle(a2dSTROKE_TRANSPARENT);
    EXPECT_EQ(stroke.GetType(), a2dSTROKE_BITMAP) << "transparent keeps the kind";

    // Pattern data has one colour under both names; one-colour data has no second one.
    stroke.SetColour2(Blue());
    EXPECT_EQ(stroke.GetColour(), Blue());
    EXPECT_EQ(stroke.GetColour2(), Blue());

    stroke.SetStyle(a2dSTROKE_SOLID);
    EXPECT_EQ(stroke.GetType(), a2dSTROKE_ONE_COLOUR);
    stroke.SetColour2(Green());
    EXPECT_EQ(stroke.GetColour(), Blue());
    EXPECT_EQ(stroke.GetColour2(), Black());
}

TEST(a2dStrokeTest, SetStippleOnOneColourStrokeStartsFromDefaults)
{
    a2dStroke stroke(Red(), 3);
    A2D_EXPECT_ASSERT(stroke.SetStipple(wxNullBitmap), "Stipple Bitmap not oke");
    EXPECT_EQ(stroke.GetType(), a2dSTROKE_BITMAP);
    EXPECT_EQ(stroke.GetStyle(), a2dSTROKE_STIPPLE);
    EXPECT_EQ(stroke.GetColour(), Black());
    EXPECT_EQ(stroke.GetWidth(), 0.0f);
    EXPECT_FALSE(stroke.GetPixelStroke());
}

// ---------------------------------------------------------------------------------
// Strokes from pens
// ---------------------------------------------------------------------------------

TEST(a2dStrokeTest, PenStylesMapToStrokeStyles)
{
    struct Case
    {
        wxPenStyle pen;
        a2dStrokeStyle stroke;
    };
    const Case cases[] = {
        {wxPENSTYLE_SOLID, a2dSTROKE_SOLID},
        {wxPENSTYLE_DOT, a2dSTROKE_DOT},
        {wxPENSTYLE_LONG_DASH, a2dSTROKE_LONG_DASH},
        {wxPENSTYLE_SHORT_DASH, a2dSTROKE_SHORT_DASH},
        {wxPENSTYLE_DOT_DASH, a2dSTROKE_DOT_DASH},
        {wxPENSTYLE_TRANSPARENT, a2dSTROKE_TRANSPARENT},
        {wxPENSTYLE_BDIAGONAL_HATCH, a2dSTROKE_BDIAGONAL_HATCH},
        {wxPENSTYLE_CROSSDIAG_HATCH, a2dSTROKE_CROSSDIAG_HATCH},
        {wxPENSTYLE_FDIAGONAL_HATCH, a2dSTROKE_FDIAGONAL_HATCH},
        {wxPENSTYLE_CROSS_HATCH, a2dSTROKE_CROSS_HATCH},
        {wxPENSTYLE_HORIZONTAL_HATCH, a2dSTROKE_HORIZONTAL_HATCH},
        {wxPENSTYLE_VERTICAL_HATCH, a2dSTROKE_VERTICAL_HATCH},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.pen));
        wxPen pen(Blue(), 2, c.pen);
        pen.SetJoin(wxJOIN_BEVEL);
        pen.SetCap(wxCAP_PROJECTING);
        a2dStroke stroke;
        A2D_EXPECT_NO_ASSERT(stroke = a2dStroke(pen));
        EXPECT_EQ(stroke.GetType(), a2dSTROKE_ONE_COLOUR);
        EXPECT_EQ(stroke.GetStyle(), c.stroke);
        EXPECT_EQ(stroke.GetColour(), Blue());
        EXPECT_EQ(stroke.GetWidth(), 2.0f);
        EXPECT_TRUE(stroke.GetPixelStroke());
        EXPECT_EQ(stroke.GetJoin(), wxJOIN_BEVEL);
        EXPECT_EQ(stroke.GetCap(), wxCAP_PROJECTING);
    }
}

TEST(a2dStrokeTest, PensWithoutStrokeStyleKeepSolid)
{
    a2dStroke dashed;
    A2D_EXPECT_ASSERT(dashed = a2dStroke(wxPen(Blue(), 2, wxPENSTYLE_USER_DASH)),
                      "invalid style for a2dOneColourStroke");
    EXPECT_EQ(dashed.GetStyle(), a2dSTROKE_SOLID);
    EXPECT_EQ(dashed.GetColour(), Blue());
    EXPECT_EQ(dashed.GetWidth(), 2.0f);

    // The null pen has nothing to ask: a black solid pixel hairline.
    a2dStroke null;
    A2D_EXPECT_NO_ASSERT(null = a2dStroke(wxNullPen));
    EXPECT_EQ(null.GetType(), a2dSTROKE_ONE_COLOUR);
    EXPECT_EQ(null.GetStyle(), a2dSTROKE_SOLID);
    EXPECT_EQ(null.GetWidth(), 0.0f);
    EXPECT_TRUE(null.GetPixelStroke());
    EXPECT_EQ(null.GetColour(), Black());
    EXPECT_EQ(null.GetJoin(), wxJOIN_ROUND);
    EXPECT_EQ(null.GetCap(), wxCAP_ROUND);
}

// ---------------------------------------------------------------------------------
// Sharing and copy-on-write
// ---------------------------------------------------------------------------------

TEST(a2dStrokeTest, CopiesShareDataAndCountAsTheSameStroke)
{
    const a2dStroke stroke(Red(), 2.0);
    {
        a2dStroke copy(stroke);
        a2dStroke assigned;
        assigned = copy;
        EXPECT_EQ(copy.GetRefData(), stroke.GetRefData());
        EXPECT_TRUE(assigned.IsSameAs(stroke));
        EXPECT_EQ(RefCount(stroke), 3);
    }
    EXPECT_EQ(RefCount(stroke), 1);
    EXPECT_FALSE(a2dStroke(Red()).IsSameAs(a2dStroke(Red())));
    EXPECT_TRUE(a2dStroke().IsSameAs(a2dStroke()));
}

TEST(a2dStrokeTest, EverySetterLeavesOtherHoldersAlone)
{
    struct Change
    {
        const char* name;
        std::function<void(a2dStroke&)> apply;
    };
    const std::vector<Change> changes = {
        {"SetColour", [](a2dStroke& s) { s.SetColour(Blue()); }},
        {"SetColour2", [](a2dStroke& s) { s.SetColour2(Blue()); }},
        {"SetAlpha", [](a2dStroke& s) { s.SetAlpha(10); }},
        {"SetWidth", [](a2dStroke& s) { s.SetWidth(7); }},
        {"SetPixelStroke", [](a2dStroke& s) { s.SetPixelStroke(true); }},
        {"SetJoin", [](a2dStroke& s) { s.SetJoin(wxJOIN_MITER); }},
        {"SetCap", [](a2dStroke& s) { s.SetCap(wxCAP_BUTT); }},
        {"SetStyle", [](a2dStroke& s) { s.SetStyle(a2dSTROKE_DOT); }},
        {"MakeExclusive", [](a2dStroke& s) { s.MakeExclusive(); }},
    };
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.name);
        const a2dStroke original(Red(), 2.0, a2dSTROKE_SOLID);
        const wxObjectRefData* data = original.GetRefData();
        a2dStroke copy = original;

        change.apply(copy);
        EXPECT_NE(copy.GetRefData(), data);
        EXPECT_EQ(original.GetRefData(), data);
        EXPECT_EQ(RefCount(original), 1);
        EXPECT_EQ(original.GetColour(), Red());
        EXPECT_EQ(original.GetWidth(), 2.0f);
        EXPECT_FALSE(original.GetPixelStroke());
        EXPECT_EQ(original.GetJoin(), wxJOIN_ROUND);
        EXPECT_EQ(original.GetCap(), wxCAP_ROUND);
        EXPECT_EQ(original.GetStyle(), a2dSTROKE_SOLID);

        // Data held alone is changed where it is.
        const wxObjectRefData* own = copy.GetRefData();
        change.apply(copy);
        EXPECT_EQ(copy.GetRefData(), own);
    }
}

TEST(a2dStrokeTest, SharedPatternStrokeIsCopiedOnChange)
{
    a2dStroke pattern(Red(), 2);
    pattern.SetStyle(a2dSTROKE_STIPPLE_MASK_OPAQUE);
    const a2dStroke other = pattern;
    pattern.SetColour(Blue());
    EXPECT_FALSE(pattern.IsSameAs(other));
    EXPECT_EQ(pattern.GetType(), a2dSTROKE_BITMAP);
    EXPECT_EQ(pattern.GetStyle(), a2dSTROKE_STIPPLE_MASK_OPAQUE);
    EXPECT_EQ(pattern.GetWidth(), 2.0f);
    EXPECT_TRUE(pattern.GetPixelStroke());
    EXPECT_EQ(other.GetColour(), Red());
}

TEST(a2dStrokeTest, AlphaKeepsTheColourChannels)
{
    a2dStroke stroke(wxColour(10, 20, 30));
    stroke.SetAlpha(40);
    EXPECT_EQ(stroke.GetColour(), wxColour(10, 20, 30, 40));
    EXPECT_EQ(stroke.GetAlpha(), 40);
}

// ---------------------------------------------------------------------------------
// Extended stroke
// ---------------------------------------------------------------------------------

TEST(a2dExtStrokeTest, DefaultRecordsNothing)
{
    const a2dExtStroke ext;
    EXPECT_FALSE(ext.IsStyleSet());
    EXPECT_FALSE(ext.IsRecorded());
    EXPECT_FALSE(ext.Draws());
    EXPECT_FALSE(ext.IsColourSet());
    EXPECT_FALSE(ext.IsWidthSet());
    EXPECT_FALSE(ext.IsCapSet());
    EXPECT_FALSE(ext.IsJoinSet());
    EXPECT_FALSE(ext.GetColour().IsOk());

    const a2dStroke fallback(Red(), 2.0);
    EXPECT_TRUE(ext.Get(fallback).IsSameAs(fallback));
}

TEST(a2dExtStrokeTest, SetRecordsFieldsOnlyOfDrawingStrokes)
{
    a2dStroke red(Red(), 2.0);
    red.SetCap(wxCAP_BUTT);
    const a2dExtStroke drawn(red);
    EXPECT_TRUE(drawn.IsStyleSet());
    EXPECT_EQ(drawn.GetStyle(), a2dSTROKE_SOLID);
    EXPECT_TRUE(drawn.IsRecorded());
    EXPECT_TRUE(drawn.Draws());
    EXPECT_TRUE(drawn.IsColourSet() && drawn.IsWidthSet() && drawn.IsCapSet() && drawn.IsJoinSet());
    EXPECT_EQ(drawn.GetColour(), Red());
    EXPECT_EQ(drawn.GetWidth(), 2.0f);
    EXPECT_EQ(drawn.GetCap(), wxCAP_BUTT);

    for (const a2dStroke& quiet : {a2dStroke(), a2dStroke(Red(), a2dSTROKE_TRANSPARENT)})
    {
        const a2dExtStroke ext(quiet);
        EXPECT_TRUE(ext.IsStyleSet());
        EXPECT_EQ(ext.GetStyle(), quiet.GetStyle());
        EXPECT_FALSE(ext.IsRecorded());
        EXPECT_FALSE(ext.IsColourSet());
    }
}

TEST(a2dExtStrokeTest, MaskNarrowsToWhatStrokesShare)
{
    a2dExtStroke ext(a2dStroke(Red(), 2.0));
    ext.Mask(a2dStroke(Blue(), 2.0));
    EXPECT_TRUE(ext.IsStyleSet());
    EXPECT_TRUE(ext.IsWidthSet());
    EXPECT_FALSE(ext.IsColourSet());
    EXPECT_TRUE(ext.IsCapSet());

    // A cleared flag is not compared again.
    ext.Mask(a2dStroke(Red(), 2.0));
    EXPECT_FALSE(ext.IsColourSet());

    // A stroke without a line differs in style only.
    ext.Mask(a2dStroke(Green(), 9.0, a2dSTROKE_TRANSPARENT));
    EXPECT_FALSE(ext.IsStyleSet());
    EXPECT_TRUE(ext.IsWidthSet());
    EXPECT_EQ(ext.GetWidth(), 2.0f);

    a2dStroke mitred(Red(), 3.0, a2dSTROKE_SOLID);
    mitred.SetJoin(wxJOIN_MITER);
    ext.Mask(mitred);
    EXPECT_FALSE(ext.IsWidthSet());
    EXPECT_FALSE(ext.IsJoinSet());
    EXPECT_TRUE(ext.IsCapSet());
}

TEST(a2dExtStrokeTest, MaskRecordsTheFirstDrawingStroke)
{
    a2dExtStroke ext{a2dStroke()};
    ASSERT_FALSE(ext.IsRecorded());
    ext.Mask(a2dStroke(Blue(), 4.0, a2dSTROKE_SOLID));
    EXPECT_FALSE(ext.IsStyleSet()) << "null and solid differ";
    EXPECT_TRUE(ext.IsRecorded());
    EXPECT_TRUE(ext.IsColourSet());
    EXPECT_EQ(ext.GetColour(), Blue());
    EXPECT_EQ(ext.GetWidth(), 4.0f);
}

TEST(a2dExtStrokeTest, GetBuildsTheRecordedStroke)
{
    const a2dStroke fallback(Red(), 2.0, a2dSTROKE_SOLID);

    // Only the set fields are applied; equal values keep the data shared.
    a2dExtStroke ext;
    ext.SetWidth(2.0f);
    EXPECT_TRUE(ext.Get(fallback).IsSameAs(fallback));
    ext.SetColour(Blue());
    a2dStroke built = ext.Get(fallback);
    EXPECT_FALSE(built.IsSameAs(fallback));
    EXPECT_EQ(built.GetColour(), Blue());
    EXPECT_EQ(built.GetWidth(), 2.0f);
    EXPECT_EQ(fallback.GetColour(), Red());

    ext.SetStyle(a2dSTROKE_DOT);
    EXPECT_TRUE(ext.Draws());
    EXPECT_EQ(ext.Get(fallback).GetStyle(), a2dSTROKE_DOT);

    // A default without a line: unchanged while no style is set, else built from scratch.
    a2dExtStroke colourOnly;
    colourOnly.SetColour(Blue());
    EXPECT_TRUE(colourOnly.Get(a2dStroke()).IsSameAs(a2dStroke()));
    built = ext.Get(a2dStroke());
    EXPECT_EQ(built.GetType(), a2dSTROKE_ONE_COLOUR);
    EXPECT_EQ(built.GetStyle(), a2dSTROKE_DOT);
    EXPECT_EQ(built.GetColour(), Blue());
    EXPECT_EQ(built.GetWidth(), 2.0f);
}

TEST(a2dExtStrokeTest, GetOfTheStylesWithoutLine)
{
    const a2dStroke fallback(Red(), 2.0);
    a2dExtStroke ext;
    ext.SetStyle(a2dSTROKE_TRANSPARENT);
    EXPECT_FALSE(ext.Draws());
    const a2dStroke first = ext.Get(fallback);
    EXPECT_EQ(first.GetStyle(), a2dSTROKE_TRANSPARENT);
    EXPECT_EQ(first.GetColour(), White());
    EXPECT_TRUE(ext.Get(a2dStroke()).IsSameAs(first)) << "one shared transparent stroke";

    for (a2dStrokeStyle style : {a2dSTROKE_LAYER, a2dSTROKE_NULLSTROKE, a2dSTROKE_INHERIT})
    {
        ext.SetStyle(style);
        EXPECT_EQ(ext.Get(fallback).GetType(), a2dSTROKE_NULL);
    }
}

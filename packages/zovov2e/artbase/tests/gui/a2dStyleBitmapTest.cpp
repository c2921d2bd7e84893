// Fills and strokes with real pattern bitmaps (bitmaps and masks need the display):
// stipples, masks keyed on a colour, stipple brushes and sharing of pattern data.
#include "testsupport/a2dTestSupport.h"

#include "../a2dStyleTestSupport.h"
#include "artbase/a2dFill.h"
#include "artbase/a2dStroke.h"

#include <wx/bitmap.h>
#include <wx/image.h>

using namespace a2dStyleTest;

namespace
{

// 4 by 4 pixels: the left half red, the right half blue.
wxBitmap RedBlueBitmap()
{
    wxImage image(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.SetRGB(x, y, x < 2 ? 255 : 0, 0, x < 2 ? 0 : 255);
    return wxBitmap(image);
}

// Whether the stipple masks out its red half and keeps its blue half.
bool MaskedOnRed(const wxBitmap& stipple)
{
    if (!stipple.GetMask())
        return false;
    const wxImage image = stipple.ConvertToImage();
    return image.HasMask() && image.IsTransparent(0, 0) && !image.IsTransparent(3, 3);
}

// Whether the stipple masks out only black, which it does not contain.
bool MaskedOnBlack(const wxBitmap& stipple)
{
    if (!stipple.GetMask())
        return false;
    const wxImage image = stipple.ConvertToImage();
    return !image.IsTransparent(0, 0) && !image.IsTransparent(3, 3);
}

} // namespace

TEST(a2dStyleBitmapTest, SetStippleOnSolidFillGivesBlackPatternSharingTheBitmap)
{
    const wxBitmap bitmap = RedBlueBitmap();
    a2dFill fill(Red());
    fill.SetStipple(bitmap);
    EXPECT_EQ(fill.GetType(), a2dFILL_BITMAP);
    EXPECT_EQ(fill.GetStyle(), a2dFILL_STIPPLE);
    EXPECT_EQ(fill.GetColour(), Black());
    EXPECT_TRUE(fill.GetStipple().IsSameAs(bitmap));

    // Pattern data copied on change still shares the bitmap.
    const a2dFill other = fill;
    fill.SetColour(Green());
    EXPECT_FALSE(fill.IsSameAs(other));
    EXPECT_TRUE(fill.GetStipple().IsSameAs(other.GetStipple()));
    EXPECT_EQ(other.GetColour(), Black());

    // Another kind drops the bitmap.
    fill.SetStyle(a2dFILL_SOLID);
    EXPECT_FALSE(fill.GetStipple().IsOk());
    EXPECT_EQ(fill.GetColour(), Green());
}

TEST(a2dStyleBitmapTest, PatternFillConstructorsAndMasks)
{
    const wxBitmap bitmap = RedBlueBitmap();
    const a2dFill coloured(bitmap, Red(), Green(), a2dFILL_STIPPLE);
    EXPECT_EQ(coloured.GetColour(), Red());
    EXPECT_EQ(coloured.GetColour2(), Green());
    EXPECT_FALSE(coloured.GetStipple().GetMask());

    // A masked style wants a mask; without one it reports and makes one keyed on black.
    a2dFill masked;
    A2D_EXPECT_ASSERT(masked = a2dFill(bitmap, a2dFILL_STIPPLE_MASK_OPAQUE), "require a mask for a2dFILL_STIPPLE_MASK_OPAQUE");
    EXPECT_EQ(masked.GetStyle(), a2dFILL_STIPPLE_MASK_OPAQUE);
    EXPECT_TRUE(MaskedOnBlack(masked.GetStipple()));

    // Changing to a masked style keys the new mask on the fill's colour.
    a2dFill fill(bitmap, Red(), Green(), a2dFILL_STIPPLE);
    A2D_EXPECT_NO_ASSERT(fill.SetStyle(a2dFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT));
    EXPECT_EQ(fill.GetStyle(), a2dFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT);
    EXPECT_TRUE(MaskedOnRed(fill.GetStipple()));
    EXPECT_FALSE(bitmap.GetMask()) << "the caller's bitmap keeps no mask";

    // A mask once made stays, also through a plain stipple style.
    fill.SetStyle(a2dFILL_STIPPLE);
    EXPECT_TRUE(fill.GetStipple().GetMask());
}

TEST(a2dStyleBitmapTest, PatternDataRefusesStylesOfOtherKinds)
{
    a2dPatternFillData* fillData = new a2dPatternFillData(RedBlueBitmap(), a2dFILL_STIPPLE);
    A2D_EXPECT_ASSERT(fillData->SetStyle(a2dFILL_SOLID), "invalid style for a2dPatternFillData");
    fillData->DecRef();

    a2dPatternStrokeData* strokeData = new a2dPatternStrokeData(RedBlueBitmap(), a2dSTROKE_STIPPLE);
    A2D_EXPECT_ASSERT(strokeData->SetStyle(a2dSTROKE_DOT), "invalid style for a2dPatternStrokeData");
    A2D_EXPECT_NO_ASSERT(strokeData->SetStyle(a2dSTROKE_TRANSPARENT));
    strokeData->DecRef();
}

TEST(a2dStyleBitmapTest, FillFromStippleBrush)
{
    const wxBitmap bitmap = RedBlueBitmap();
    wxBrush brush(bitmap);
    brush.SetColour(Blue());
    ASSERT_EQ(brush.GetStyle(), wxBRUSHSTYLE_STIPPLE);
    const a2dFill fill(brush);
    EXPECT_EQ(fill.GetType(), a2dFILL_BITMAP);
    EXPECT_EQ(fill.GetStyle(), a2dFILL_STIPPLE);
    EXPECT_EQ(fill.GetColour(), Blue());
    EXPECT_TRUE(fill.GetStipple().IsOk());
    EXPECT_EQ(fill.GetStipple().GetWidth(), 4);
}

TEST(a2dStyleBitmapTest, PatternStrokeKeepsBitmapUntilItChangesKind)
{
    const wxBitmap bitmap = RedBlueBitmap();
    a2dStroke stroke;
    A2D_EXPECT_NO_ASSERT(stroke = a2dStroke(bitmap, Red(), a2dSTROKE_STIPPLE));
    EXPECT_EQ(stroke.GetType(), a2dSTROKE_BITMAP);
    EXPECT_EQ(stroke.GetColour(), Red());
    EXPECT_TRUE(stroke.GetStipple().IsSameAs(bitmap));

    stroke.SetWidth(3);
    stroke.SetStyle(a2dSTROKE_STIPPLE_MASK_OPAQUE);
    EXPECT_TRUE(MaskedOnRed(stroke.GetStipple()));
    EXPECT_EQ(stroke.GetWidth(), 3.0f);

    const wxBitmap other = RedBlueBitmap();
    stroke.SetStipple(other);
    EXPECT_TRUE(stroke.GetStipple().IsSameAs(other));

    stroke.SetStyle(a2dSTROKE_SOLID);
    EXPECT_EQ(stroke.GetType(), a2dSTROKE_ONE_COLOUR);
    EXPECT_FALSE(stroke.GetStipple().IsOk());
    EXPECT_EQ(stroke.GetColour(), Red());
    EXPECT_EQ(stroke.GetWidth(), 3.0f);

    // One-colour data given a stipple starts over from the defaults.
    stroke.SetStipple(bitmap);
    EXPECT_EQ(stroke.GetType(), a2dSTROKE_BITMAP);
    EXPECT_EQ(stroke.GetStyle(), a2dSTROKE_STIPPLE);
    EXPECT_EQ(stroke.GetColour(), Black());
    EXPECT_EQ(stroke.GetWidth(), 0.0f);
}

TEST(a2dStyleBitmapTest, MaskedStrokeWithoutMaskReports)
{
    a2dStroke stroke;
    A2D_EXPECT_ASSERT(stroke = a2dStroke(RedBlueBitmap(), a2dSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT),
                      "require a mask for a2dSTROKE_STIPPLE_MASK_OPAQUE");
    EXPECT_EQ(stroke.GetStyle(), a2dSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT);
    EXPECT_TRUE(MaskedOnBlack(stroke.GetStipple()));
}

// The standard styles as the art-base module creates them at start-up, and the forced
// font creation that falls back on the standard default font.
#include "testsupport/a2dTestSupport.h"

#include "../a2dFontTestSupport.h"
#include "../a2dStyleTestSupport.h"
#include "artbase/a2dArtBaseModule.h"
#include "artbase/a2dFontDc.h"
#include "artbase/a2dStockStyles.h"

using namespace a2dStyleTest;

// Links the module into this program, so that the toolkit starts it.
static const wxClassInfo* const artBaseModule = wxCLASSINFO(a2dArtBaseModule);

TEST(a2dStockStylesTest, CreatedByTheModule)
{
    ASSERT_NE(artBaseModule, nullptr);
    ASSERT_NE(a2dStockDefaultFont, nullptr);
    EXPECT_EQ(a2dStockNullFill->GetType(), a2dFILL_NULL);
    EXPECT_EQ(a2dStockNullFill->GetStyle(), a2dFILL_NULLFILL);
    EXPECT_EQ(a2dStockTransparentFill->GetStyle(), a2dFILL_TRANSPARENT);
    EXPECT_EQ(a2dStockTransparentFill->GetColour(), White());
    EXPECT_EQ(a2dStockBlackFill->GetColour(), Black());
    EXPECT_EQ(a2dStockWhiteFill->GetStyle(), a2dFILL_SOLID);
    EXPECT_EQ(a2dStockBlackTransparentFill->GetStyle(), a2dFILL_TRANSPARENT);
    EXPECT_EQ(a2dStockBlackTransparentFill->GetColour(), Black());

    EXPECT_EQ(a2dStockNullStroke->GetType(), a2dSTROKE_NULL);
    EXPECT_EQ(a2dStockBlackStroke->GetWidth(), 0.0f);
    EXPECT_FALSE(a2dStockBlackStroke->GetPixelStroke());
    EXPECT_EQ(a2dStockTransparentStroke->GetStyle(), a2dSTROKE_TRANSPARENT);
    EXPECT_TRUE(a2dStockInheritStroke->GetPixelStroke());
    EXPECT_EQ(a2dStockYellowStroke->GetColour(), wxColour(255, 255, 0));
    EXPECT_EQ(a2dStockYellowStroke->GetWidth(), 2.0f);
    EXPECT_TRUE(a2dStockYellowStroke->GetPixelStroke());

    EXPECT_EQ(a2dStockNullFont->GetType(), a2dFONT_NULL);
    EXPECT_EQ(a2dStockDefaultFont->GetType(), a2dFONT_WXDC);
    EXPECT_TRUE(a2dStockDefaultFont->Ok());
    EXPECT_DOUBLE_EQ(a2dStockDefaultFont->GetSize(), 100.0);

    // Every standard style has data of its own.
    EXPECT_FALSE(a2dStockBlackFill->IsSameAs(*a2dStockInheritFill));
    EXPECT_FALSE(a2dStockBlackStroke->IsSameAs(*a2dStockInheritStroke));
}

TEST(a2dStockStylesTest, InheritStylesAreRecognisedByTheirData)
{
    a2dFill fill = *a2dStockInheritFill;
    EXPECT_TRUE(fill.IsSameAs(*a2dStockInheritFill));
    // Equal content is not enough.
    EXPECT_EQ(a2dStockBlackFill->GetColour(), a2dStockInheritFill->GetColour());
    EXPECT_EQ(a2dStockBlackFill->GetStyle(), a2dStockInheritFill->GetStyle());
    EXPECT_FALSE(a2dStockBlackFill->IsSameAs(*a2dStockInheritFill));

    fill.SetColour(Black());
    EXPECT_FALSE(fill.IsSameAs(*a2dStockInheritFill));
    EXPECT_EQ(a2dStockInheritFill->GetColour(), Black());

    a2dStroke stroke = *a2dStockInheritStroke;
    EXPECT_TRUE(stroke.IsSameAs(*a2dStockInheritStroke));
    stroke.SetWidth(1.0f);
    EXPECT_FALSE(stroke.IsSameAs(*a2dStockInheritStroke));
    EXPECT_EQ(a2dStockInheritStroke->GetWidth(), 0.0f);
}

TEST(a2dStockStylesTest, FallbackFontIsACopyOfTheDefaultFont)
{
    const a2dFontRefData* stock = a2dStockDefaultFont->GetFontData();
    const a2dFont font = a2dFont::DefaultFontOfSize(7.0);
    EXPECT_EQ(font.GetType(), a2dFONT_WXDC);
    EXPECT_DOUBLE_EQ(font.GetSize(), 7.0);
    EXPECT_NE(font.GetFontData(), stock);
    EXPECT_EQ(a2dStockDefaultFont->GetFontData(), stock);
    EXPECT_DOUBLE_EQ(a2dStockDefaultFont->GetSize(), 100.0);
}

TEST(a2dStockStylesTest, ForcedCreateFontAlwaysAnswersAndCaches)
{
    a2dFontTest::FontPathGuard guard;
    guard.Use({});
    const a2dFontInfo info("Mystery font-Sans-Bold-3-");
    const a2dFont font = a2dFont::CreateFont(info, true);
    EXPECT_TRUE(font.Ok());
    EXPECT_DOUBLE_EQ(font.GetSize(), 3.0);
    EXPECT_EQ(a2dFont::GetFontCache().count(info.CreateString()), 1u);
    EXPECT_EQ(a2dFont::CreateFont(info, true).GetFontData(), font.GetFontData());
    EXPECT_DOUBLE_EQ(a2dStockDefaultFont->GetSize(), 100.0);
}

TEST(a2dStockStylesTest, TheApplicationMayReplaceTheDefaultFont)
{
    // The module deletes the replacement at shutdown (a leak or a second delete would
    // show under the sanitizers).
    delete a2dStockDefaultFont;
    a2dStockDefaultFont = new a2dFont(100.0, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
    const a2dFont font = a2dFont::DefaultFontOfSize(5.0);
    EXPECT_EQ(font.GetFontInfo().GetStyle(), "Bold");
    EXPECT_DOUBLE_EQ(font.GetSize(), 5.0);
}

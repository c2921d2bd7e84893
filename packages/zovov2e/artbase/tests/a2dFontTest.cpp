// The font handle: the null font, text extents with alignment, the outline of a whole
// text, and the font cache (kinds that need no display).
#include "testsupport/a2dTestSupport.h"

#include "a2dFontTestSupport.h"
#include "artbase/a2dFont.h"
#include "artbase/a2dFontDc.h"
#include "artbase/a2dFontFreetype.h"
#include "artbase/a2dFontStroke.h"
#include "artbase/a2dVpath.h"

using namespace a2dFontTest;

namespace
{

// A font kind of fixed metrics: every character 2.5 per unit of size wide, kerning
// -0.25 between "A" and "V", height ratio 4 and descent ratio 1. Its outline of a
// character is one move to the translation of the matrix.
class FixedFontData : public a2dFontRefData
{
public:
    FixedFontData()
    {
        m_fontinfo = a2dFontInfo("Fixed font", "Fixed", "Regular", 1.0, wxString());
        m_height = 4.0;
        m_desc = 1.0;
        m_lead = 0.5;
        m_ok = true;
    }
    int GetType() const override { return 7; }
    double GetWidth(wxChar) override { return 2.5 * GetSize(); }
    double GetKerning(wxChar c1, wxChar c2) override { return c1 == 'A' && c2 == 'V' ? -0.25 * GetSize() : 0.0; }
    bool GetVpath(wxChar, a2dVpath& vpath, const a2dAffineMatrix& affine) override
    {
        double x, y;
        affine.TransformPoint(0.0, 0.0, x, y);
        vpath.MoveTo(x, y);
        return true;
    }
};

class FixedFont : public a2dFont
{
public:
    FixedFont() { m_refData = new FixedFontData; }
};

} // namespace

TEST(a2dFontTest, NullFontAnswersNeutralValues)
{
    const a2dFont font;
    EXPECT_EQ(font.GetType(), a2dFONT_NULL);
    EXPECT_FALSE(font.Ok());
    EXPECT_EQ(font.GetSize(), 0.0);
    EXPECT_EQ(font.GetLineHeight(), 0.0);
    EXPECT_EQ(font.GetDescription(), "");
    EXPECT_EQ(font.GetFontInfo(), a2dFontInfo());
    EXPECT_EQ(font.GetWidth('A'), 0.0);
    EXPECT_EQ(font.GetStrokeWidth(), 0.0);
    EXPECT_EQ(font.GetDeviceHeight(), 0.0);

    a2dVpath path;
    EXPECT_FALSE(font.GetVpath('A', path));
    font.GetVpath("AB", path, 1.0, 2.0);
    EXPECT_TRUE(path.empty());

    double w = 1, h = 1, d = 1, l = 1;
    const a2dBoundingBox box = font.GetTextExtent("AB", wxMINX, &w, &h, &d, &l);
    EXPECT_EQ(box, a2dBoundingBox(0.0, 0.0, 0.0, 0.0));
    EXPECT_EQ(w + h + d + l, 0.0);

    wxFont toolkit;
    A2D_EXPECT_ASSERT(toolkit = font.GetFont(), "need wxDc font a2dFontDcData");
    EXPECT_FALSE(toolkit.IsOk());
    A2D_EXPECT_ASSERT(font.GetGlyphFreetype('A'), "need stroked font a2dFontFreetypeData");
    A2D_EXPECT_ASSERT(font.GetGlyphStroke('A'), "need stroked font a2dFontStrokeData");
}

// This program runs on wxBase alone: a device font cannot measure (that needs the
// GUI toolkit's display) and is unusable, rather than ending the process.
TEST(a2dFontTest, DeviceFontWithoutTheGuiToolkitIsUnusable)
{
    a2dFont font(10.0, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString,
                 wxFONTENCODING_DEFAULT);
    EXPECT_EQ(font.GetType(), a2dFONT_WXDC);
    EXPECT_FALSE(font.Ok());
    EXPECT_EQ(font.GetWidth('A'), 0.0);
    double w = 1, h = 1, d = 1, l = 1;
    font.GetTextExtent("AB", wxMINX, &w, &h, &d, &l);
    EXPECT_EQ(w + h + d + l, 0.0);
}

TEST(a2dFontTest, TextExtentAlignmentBoxes)
{
    FixedFont font;
    font.GetFontData()->SetSize(1.0);
    struct Case
    {
        int alignment;
        double minx, miny, maxx, maxy;
    };
    // At size 1: width 5, height 4, descent 1.
    const Case cases[] = {
        { 0, -2.5, -2.0, 2.5, 2.0 },
        { wxMINX | wxMINY, 0.0, 0.0, 5.0, 4.0 },
        { wxMAXX | wxMAXY, -5.0, -4.0, 0.0, 0.0 },
        { wxBASELINE, -2.5, -1.0, 2.5, 3.0 },
        { wxBASELINE_CONTRA, -2.5, -3.0, 2.5, 1.0 },
        // Precedence: wxMINY before wxMAXY, both x flags centre.
        { wxMINY | wxMAXY | wxMINX | wxMAXX, -2.5, 0.0, 2.5, 4.0 },
        { wxMAXY | wxBASELINE, -2.5, -4.0, 2.5, 0.0 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.alignment);
        double w = 0, h = 0, d = 0, l = 0;
        const a2dBoundingBox box = font.GetTextExtent("AB", c.alignment, &w, &h, &d, &l);
        EXPECT_EQ(box, a2dBoundingBox(c.minx, c.miny, c.maxx, c.maxy));
        EXPECT_DOUBLE_EQ(w, 5.0);
        EXPECT_DOUBLE_EQ(h, 4.0);
        EXPECT_DOUBLE_EQ(d, 1.0);
        EXPECT_DOUBLE_EQ(l, 0.5);
    }
    // Kerning counts between neighbours only.
    double w, h;
    font.GetTextExtent("AVA", w, h);
    EXPECT_DOUBLE_EQ(w, 7.25);
    font.GetTextExtent("", w, h);
    EXPECT_DOUBLE_EQ(w, 0.0);
    EXPECT_DOUBLE_EQ(h, 4.0);
}

TEST(a2dFontTest, TextOutlinePlacesEachCharacterAfterWidthAndKerning)
{
    FixedFont font;
    font.GetFontData()->SetSize(2.0);
    a2dVpath path;
    // Anchor at the bottom left, moved to (10, 20).
    font.GetVpath("AVA", path, 10.0, 20.0, wxMINX | wxMINY, true);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_DOUBLE_EQ(path[0]->m_x1, 10.0);
    EXPECT_DOUBLE_EQ(path[1]->m_x1, 14.5);
    EXPECT_DOUBLE_EQ(path[2]->m_x1, 19.5);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(path[i]->m_y1, 20.0);

    // Centred, then mapped by a scale of the given matrix.
    path.clear();
    a2dAffineMatrix scale;
    scale.Scale(2.0, 2.0);
    font.GetVpath("AB", path, 0.0, 0.0, 0, true, scale);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_DOUBLE_EQ(path[0]->m_x1, -10.0);
    EXPECT_DOUBLE_EQ(path[0]->m_y1, -8.0);
    EXPECT_DOUBLE_EQ(path[1]->m_x1, 0.0);

    // With the y axis pointing down the line is flipped about its height.
    path.clear();
    font.GetVpath("A", path, 0.0, 0.0, wxMINX | wxMINY, false);
    ASSERT_EQ(path.size(), 1u);
    EXPECT_DOUBLE_EQ(path[0]->m_y1, 8.0);
}

TEST(a2dFontTest, UnknownKindIsNotCopiedOnChange)
{
    FixedFont font;
    a2dFont copy = font;
    EXPECT_EQ(copy.GetFontData(), font.GetFontData());
    // Only the three kinds of the kit know how to copy themselves.
    copy.SetSize(3.0);
    EXPECT_EQ(copy.GetFontData(), nullptr);
    EXPECT_DOUBLE_EQ(font.GetSize(), 1.0);
}

TEST(a2dFontTest, CreateFontOfUnknownKindWithoutForceIsNullAndNotCached)
{
    FontPathGuard guard;
    guard.Use({});
    const a2dFont font = a2dFont::CreateFont(a2dFontInfo("Mystery font-X-Regular-3-"), false);
    EXPECT_EQ(font.GetType(), a2dFONT_NULL);
    EXPECT_TRUE(a2dFont::GetFontCache().empty());
}

TEST(a2dFontTest, ToolkitFontOfFreetypeKindStaysNullAndIsNotCached)
{
    FontPathGuard guard;
    a2dFont* font = nullptr;
    A2D_EXPECT_ASSERT(font = new a2dFont(wxNullFont, 10.0, a2dFONT_FREETYPE), "freetype based on wxFont not enabled");
    EXPECT_EQ(font->GetType(), a2dFONT_NULL);
    delete font;
    A2D_EXPECT_ASSERT(font = new a2dFont(wxNullFont, 10.0, a2dFONT_STROKED), "wrong font to set a wxFont to");
    EXPECT_EQ(font->GetType(), a2dFONT_NULL);
    delete font;
    EXPECT_TRUE(a2dFont::GetFontCache().empty());
}

TEST(a2dFontTest, NullFontGetsDeviceDataOnSetSize)
{
    a2dFont font;
    font.SetSize(5.0);
    EXPECT_EQ(font.GetType(), a2dFONT_WXDC);
    EXPECT_DOUBLE_EQ(font.GetSize(), 5.0);
    // The null toolkit font measures nothing.
    EXPECT_FALSE(font.Ok());
    EXPECT_EQ(font.GetWidth('A'), 0.0);
    EXPECT_EQ(font.GetLineHeight(), 0.0);
}

TEST(a2dFontTest, LoadFlagsAreKept)
{
    const int old = a2dFont::GetLoadFlags();
    a2dFont::SetLoadFlags(32);
    EXPECT_EQ(a2dFont::GetLoadFlags(), 32);
    a2dFont::SetLoadFlags(old);
}

TEST(a2dFontTest, SetFilenameOnOtherKinds)
{
    FixedFont font;
    A2D_EXPECT_ASSERT(font.SetFilename("x.ttf"), "wrong font to set a filename");
    EXPECT_EQ(font.GetFilename(), "");
}

TEST(a2dFontTest, ClassRegistrations)
{
    const wxClassInfo* font = wxClassInfo::FindClass("a2dFont");
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->IsKindOf(wxCLASSINFO(wxObject)));
    // Fonts are not made by class name.
    EXPECT_FALSE(font->IsDynamic());
    const wxClassInfo* module = wxClassInfo::FindClass("a2dFreetypeModule");
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(module->IsDynamic());
    EXPECT_TRUE(module->IsKindOf(wxCLASSINFO(wxModule)));
}

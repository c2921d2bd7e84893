// The record of what selected texts have in common: validity after merging, the font
// a text gets (style kept, "Regular", or none), gathering from a list, and the font
// lists. The all-fonts list is filled by the test.
#include "testsupport/a2dTestSupport.h"

#include "../../artbase/tests/a2dFontTestSupport.h"

#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dText.h"
#include "canvas/a2dTextChanges.h"

#include <vector>

namespace
{
a2dFont DeviceFont(double size, wxFontFamily family = wxFONTFAMILY_SWISS)
{
    return a2dFont(size, family);
}

a2dFont Liberation(const wxString& face, const wxString& style, double size = 10.0)
{
    return a2dFont::CreateFont(a2dFontInfo("Freetype font", "Liberation " + face, style, size,
                                           "Liberation" + face + "-" + style + ".ttf"));
}

// The all-fonts list holds entries of name "Face" in two styles, or is emptied.
struct FontListScene
{
    FontListScene()
    {
        a2dTextChanges::GetAllFonts().Clear();
        a2dTextChanges::GetAllFonts().Append(new a2dFontInfo("T", "Face", "Bold", "b.ttf"));
        a2dTextChanges::GetAllFonts().Append(new a2dFontInfo("T", "Face", "Regular", "r.ttf"));
        a2dTextChanges::GetAllFonts().Append(new a2dFontInfo("T", "Other", "Bold", "o.ttf"));
    }
    ~FontListScene()
    {
        a2dTextChanges::GetAllFonts().Clear();
        a2dTextChanges::GetFontsInUse().Clear();
    }
};
} // namespace

TEST(a2dTextChangesTest, MergeClearsExactlyWhatDiffers)
{
    if (a2dFontTest::LiberationDir().empty())
        GTEST_SKIP() << "no Liberation fonts on the font path";
    const a2dFont base = Liberation("Sans", "Regular");
    ASSERT_TRUE(base.Ok());
    struct Case
    {
        const char* name;
        a2dFont font;
        unsigned int flags;
        int alignment;
        bool nameValid, styleValid, sizeValid, alignmentValid, flagsValid;
    };
    const Case cases[] = {
        { "same", base, 26, 9, true, true, true, true, true },
        { "other size", Liberation("Sans", "Regular", 12.0), 26, 9, true, true, false, true, true },
        { "other style", Liberation("Sans", "Bold"), 26, 9, true, false, true, true, true },
        { "other alignment", base, 26, 5, true, true, true, false, true },
        { "other flags", base, 10, 9, true, true, true, true, false },
        { "other face", Liberation("Serif", "Regular"), 26, 9, false, true, true, true, true },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        a2dTextChanges record(base, 26, 9);
        record.Merge(c.font, c.flags, c.alignment);
        EXPECT_TRUE(record.GetFontValid());
        EXPECT_TRUE(record.GetTypeValid());
        EXPECT_EQ(record.GetNameValid(), c.nameValid);
        EXPECT_EQ(record.GetStyleValid(), c.styleValid);
        EXPECT_EQ(record.GetSizeValid(), c.sizeValid);
        EXPECT_EQ(record.GetAlignmentValid(), c.alignmentValid);
        EXPECT_EQ(record.GetTextFlagsValid(), c.flagsValid);
        EXPECT_EQ(record.GetAlignment(1), c.alignmentValid ? 9 : 1);
        EXPECT_EQ(record.GetTextFlags(2), c.flagsValid ? 26u : 2u);
    }

    a2dTextChanges empty;
    EXPECT_FALSE(empty.GetFontValid());
    EXPECT_EQ(empty.GetAlignment(3), 3);
}

TEST(a2dTextChangesTest, CollectTakesTheSelectedTextsOnly)
{
    a2dCanvasObjectList list;
    a2dText* first = new a2dText("a", 0, 0, DeviceFont(10), 0.0, true, 5);
    a2dText* second = new a2dText("b", 0, 0, DeviceFont(10), 0.0, true, 9);
    a2dText* fixed = new a2dText("c", 0, 0, DeviceFont(20), 0.0, true, 9);
    fixed->SetFixedStyle(true);
    list.push_back(first);
    list.push_back(second);
    list.push_back(fixed);
    list.push_back(new a2dCanvasObject());
    a2dTextChanges record;
    EXPECT_EQ(record.Collect(&list), 2);
    EXPECT_TRUE(first->GetBin2());
    EXPECT_FALSE(fixed->GetBin2());
    EXPECT_TRUE(record.GetFontValid());
    EXPECT_TRUE(record.GetSizeValid());
    EXPECT_FALSE(record.GetAlignmentValid());
    EXPECT_EQ(record.GetAlignment(first->GetAlignment()), 5);
    EXPECT_EQ(record.GetAlignment(second->GetAlignment()), 9);
}

TEST(a2dTextChangesTest, NewFaceKeepsTheStyleOrTakesRegularOrNone)
{
    if (a2dFontTest::LiberationDir().empty())
        GTEST_SKIP() << "no Liberation fonts on the font path";
    const a2dFont current = Liberation("Sans", "Bold");
    const a2dFont target = Liberation("Serif", "Regular");
    ASSERT_TRUE(current.Ok() && target.Ok());
    // Only the face is to change: the name is valid, the style is not.
    a2dTextChanges record;
    record.Set(target, 26, 9, true);
    record.Merge(Liberation("Serif", "Italic"), 26, 9);
    ASSERT_TRUE(record.GetNameValid());
    ASSERT_FALSE(record.GetStyleValid());

    struct Case
    {
        std::vector<wxString> styles;
        wxString expected;
    };
    const wxString kept = current.GetFontInfo().GetStyle();
    const Case cases[] = {
        { { "Italic", kept, "Regular" }, kept },
        { { "Italic", "Regular" }, "Regular" },
        { { "Italic" }, "" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        wxArrayString styles, extras;
        for (const wxString& style : c.styles)
        {
            styles.Add(style);
            extras.Add("LiberationSerif-" + style + ".ttf");
        }
        const a2dFont result = record.GetFont(current, styles, extras);
        if (c.expected.empty())
        {
            // No style asked for: the font made of the name alone has neither.
            EXPECT_NE(result.GetFontInfo().GetStyle(), kept);
            EXPECT_NE(result.GetFontInfo().GetStyle(), "Regular");
            continue;
        }
        EXPECT_EQ(result.GetFontInfo().GetStyle(), c.expected);
        EXPECT_EQ(result.GetFontInfo().GetName(), target.GetFontInfo().GetName());
    }
}

TEST(a2dTextChangesTest, FontListIsFilledOnce)
{
    FontListScene scene;
    wxArrayString names;
    names.Add("Nothing");
    a2dTextChanges::FillFontList(names, "None");
    EXPECT_EQ(a2dTextChanges::GetAllFonts().GetCount(), 3u);

    // Styles offered for the font of a record come from the all-fonts list.
    a2dTextChanges::GetFontsInUse().Append(new a2dFontInfo("T", "Face", "Regular", "r.ttf"));
    a2dTextChanges cleared;
    EXPECT_EQ(a2dTextChanges::GetFontsInUse().GetCount(), 0u);
}

// Font descriptions: the one-line text form, its parser and the cache keys of fonts made
// from files.
#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dFontInfo.h"

TEST(a2dFontInfoTest, ParseAndWriteTable)
{
    struct Case
    {
        const char* text;
        const char* type;
        const char* name;
        const char* style;
        double size;
        const char* extra;
        const char* written; // CreateString of the parsed description
    };
    const Case cases[] = {
        { "Device font-Sans-Italic-10-", "Device font", "Sans", "Italic", 10, "", "Device font-Sans-Italic-10-" },
        { "Freetype font-Liberation Sans-Bold-12--LiberationSans-Bold.ttf", "Freetype font", "Liberation Sans",
          "Bold", 12, "LiberationSans-Bold.ttf", "Freetype font-Liberation Sans-Bold-12--LiberationSans-Bold.ttf" },
        { "Freetype font-Sans-Regular-12", "Freetype font", "Sans", "Regular", 12, "",
          "Freetype font-Sans-Regular-12" },
        // The field after the size is skipped, the extra may hold "-".
        { "Freetype font-Sans-Regular-12-x-dir-file.ttf", "Freetype font", "Sans", "Regular", 12, "dir-file.ttf",
          "Freetype font-Sans-Regular-12--dir-file.ttf" },
        { "Stroke font-Simple-10.0% of height-2-monoSpaced-", "Stroke font", "Simple", "10.0% of height", 2, "",
          "Stroke font-Simple-10.0% of height-2-" },
        { "Stroke font-Simple-Normalized Pen-3.5--font.chr", "Stroke font", "Simple", "Normalized Pen", 3.5,
          "font.chr", "Stroke font-Simple-Normalized Pen-3.5--font.chr" },
        // No "-": the whole text is the type, the size 0.
        { "Just a name", "Just a name", "", "", 0, "", "Just a name---0-" },
        { "", "", "", "", 0, "", "---0-" },
        // A name with "-" moves the fields on; a size that is no number reads 0.
        { "Device font-Sans-Serif-Bold-9-", "Device font", "Sans", "Serif", 0, "", "Device font-Sans-Serif-0-" },
        { "Device font-Sans-Bold-0.25-", "Device font", "Sans", "Bold", 0.25, "", "Device font-Sans-Bold-0.25-" },
        { "Device font-Sans-Bold-1234567-", "Device font", "Sans", "Bold", 1234567, "",
          "Device font-Sans-Bold-1.23457e+06-" },
    };
    a2dTest::CommaLocale comma;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const a2dFontInfo info{ wxString(c.text) };
        EXPECT_EQ(info.GetType(), c.type);
        EXPECT_EQ(info.GetName(), c.name);
        EXPECT_EQ(info.GetStyle(), c.style);
        EXPECT_DOUBLE_EQ(info.GetSize(), c.size);
        EXPECT_EQ(info.GetExtra(), c.extra);
        EXPECT_EQ(info.CreateString(), c.written);
    }
}

TEST(a2dFontInfoTest, FreetypeListEntryKeepsOnlyTheFileNameThroughTheText)
{
    const a2dFontInfo entry("Freetype font", "Liberation Sans", "Regular", 12.0,
                            "/usr/share/fonts/truetype/LiberationSans-Regular.ttf");
    const wxString text = entry.CreateString();
    EXPECT_EQ(text, "Freetype font-Liberation Sans-Regular-12--LiberationSans-Regular.ttf");
    const a2dFontInfo back(text);
    EXPECT_EQ(back.GetExtra(), "LiberationSans-Regular.ttf");
    EXPECT_NE(back, entry);
    EXPECT_EQ(back, a2dFontInfo("Freetype font", "Liberation Sans", "Regular", 12.0, "LiberationSans-Regular.ttf"));
}

TEST(a2dFontInfoTest, ConstructorsAndEquality)
{
    const a2dFontInfo listEntry("Stroke font", "Simple", "Pixel Pen", "simp.chr");
    EXPECT_DOUBLE_EQ(listEntry.GetSize(), 1.0);
    a2dFontInfo copy;
    copy = listEntry;
    EXPECT_EQ(copy, listEntry);
    copy = copy;
    EXPECT_EQ(copy, listEntry);
    copy.SetSize(2.0);
    EXPECT_NE(copy, listEntry);
    // Case counts.
    EXPECT_NE(a2dFontInfo("Stroke font", "simple", "Pixel Pen", "simp.chr"), listEntry);
}

TEST(a2dFontInfoTest, CacheKeysOfFontFiles)
{
    a2dTest::CommaLocale comma;
    struct FreetypeCase
    {
        int weight;
        const char* expected;
    };
    const FreetypeCase freetype[] = {
        { 400, "Freetype font-LiberationSans-Regular-Regular-2.5--LiberationSans-Regular.ttf" },
        { 700, "Freetype font-LiberationSans-Regular-Bold-2.5--LiberationSans-Regular.ttf" },
        { 300, "Freetype font-LiberationSans-Regular-Light-2.5--LiberationSans-Regular.ttf" },
        { 500, "Freetype font-LiberationSans-Regular--2.5--LiberationSans-Regular.ttf" },
    };
    for (const FreetypeCase& c : freetype)
        EXPECT_EQ(a2dFontInfo::CreateFreetypeString("/fonts/LiberationSans-Regular.ttf", 2.5, 0, c.weight),
                  c.expected);

    struct StrokeCase
    {
        bool mono;
        double weight;
        const char* expected;
    };
    const StrokeCase stroke[] = {
        { false, 0.0, "Stroke font-nen.chr-Pixel Pen-12-" },
        { true, -1.0, "Stroke font-nen.chr-Normalized Pen-12-monoSpaced" },
        { false, 10.0, "Stroke font-nen.chr-10.0% of height-12-" },
        { false, 2.25, "Stroke font-nen.chr-2.2% of height-12-" },
    };
    for (const StrokeCase& c : stroke)
        EXPECT_EQ(a2dFontInfo::CreateStrokeString("nen.chr", 12.0, c.mono, c.weight), c.expected);
}

TEST(a2dFontInfoTest, ToolkitFontOfWrongKind)
{
    wxString text;
    A2D_EXPECT_ASSERT(text = a2dFontInfo::CreateString(3, wxNullFont, 10.0), "wrong font to set a wxFont to");
    EXPECT_EQ(text, "---10");
}

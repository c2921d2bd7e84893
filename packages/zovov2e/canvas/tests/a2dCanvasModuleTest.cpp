// The canvas module's kit-wide fonts: device fonts, or FreeType fonts from the font
// path with "arialbd.ttf" and "arial.ttf" as the fallbacks of the Liberation fonts.
#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dFont.h"
#include "artbase/a2dGlobal.h"
#include "canvas/a2dCanvasGlobal.h"

#include <wx/filefn.h>
#include <wx/filename.h>

namespace
{

// Only the given directory on the font path; the path and the module's fonts are put
// back after.
class FontPathScope
{
public:
    explicit FontPathScope(const wxString& dir) : m_saved(a2dGlobal::GetFontPathList())
    {
        a2dGlobal::GetFontPathList().Clear();
        a2dGlobal::GetFontPathList().Add(dir);
    }
    ~FontPathScope()
    {
        a2dGlobal::GetFontPathList() = m_saved;
        a2dCanvasModule::MakeDefaultFonts();
    }

private:
    a2dPathList m_saved;
};

// A TrueType file of the system to stand in for the named fonts.
wxString SomeTrueTypeFile()
{
    for (const char* name : { "LiberationSans-Regular.ttf", "DejaVuSans.ttf" })
    {
        const wxString found = a2dGlobal::GetFontPathList().FindValidPath(name, false);
        if (!found.empty())
            return found;
    }
    for (const char* path : { "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                              "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf" })
        if (wxFileExists(path))
            return path;
    return wxString();
}

} // namespace

TEST(a2dCanvasModuleTest, WithoutFontFilesTheFourFontsAreDeviceFontsOfTheirSizes)
{
    a2dTest::TempDir empty;
    FontPathScope scope(empty.Path());
    a2dCanvasModule::MakeDefaultFonts();
    struct Case
    {
        const a2dFont& font;
        double size;
    };
    const Case cases[] = { { a2dBoldFont(), 1.0 }, { a2dNormalFont(), 1.0 }, { a2dSmallFont(), 0.8 },
                           { a2dTinyFont(), 0.5 } };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.font.GetType(), a2dFONT_WXDC);
        EXPECT_DOUBLE_EQ(c.font.GetSize(), c.size);
    }
}

TEST(a2dCanvasModuleTest, ArialStandsInForTheRegularLiberationFontAndLeavesTheBoldFont)
{
    const wxString source = SomeTrueTypeFile();
    if (source.empty())
        GTEST_SKIP() << "no TrueType font on this machine";
    a2dTest::TempDir dir;
    ASSERT_TRUE(wxCopyFile(source, dir.File("arial.ttf")));
    FontPathScope scope(dir.Path());
    a2dCanvasModule::MakeDefaultFonts();

    struct Case
    {
        const a2dFont& font;
        double size;
    };
    const Case cases[] = { { a2dNormalFont(), 1.0 }, { a2dSmallFont(), 0.8 }, { a2dTinyFont(), 0.5 } };
    for (const Case& c : cases)
    {
        ASSERT_EQ(c.font.GetType(), a2dFONT_FREETYPE);
        EXPECT_EQ(c.font.GetFilename(true), "arial.ttf");
        EXPECT_DOUBLE_EQ(c.font.GetSize(), c.size);
    }
    EXPECT_EQ(a2dBoldFont().GetType(), a2dFONT_WXDC);

    // "arialbd.ttf" stands in for the bold one; the regular fallback is still taken.
    ASSERT_TRUE(wxCopyFile(source, dir.File("arialbd.ttf")));
    a2dCanvasModule::MakeDefaultFonts();
    EXPECT_EQ(a2dBoldFont().GetType(), a2dFONT_FREETYPE);
    EXPECT_EQ(a2dBoldFont().GetFilename(true), "arialbd.ttf");
    EXPECT_EQ(a2dNormalFont().GetFilename(true), "arial.ttf");
}

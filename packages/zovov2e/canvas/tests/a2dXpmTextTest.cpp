// X pixmap texts are taken apart into lines in a buffer of their own, as the toolkit's
// reader takes them apart, and decoded from those lines: pictures with rows longer
// than the text between their strings read as written (the toolkit's reader copies
// such rows over themselves), and texts its reader would read beyond are refused.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dImage.h"
#include "canvas/a2dXpmText.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct Split
{
    const char* what;
    std::string text;
    bool read;
    std::vector<std::string> lines;
};

// The XPM handler for the lifetime of the object, when the program has none.
class XpmDecoder
{
public:
    XpmDecoder()
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_XPM))
        {
            wxImage::AddHandler(new wxXPMHandler);
            m_added = true;
        }
    }
    ~XpmDecoder()
    {
        if (m_added)
            wxImage::RemoveHandler("XPM file");
    }

private:
    bool m_added = false;
};
} // namespace

TEST(a2dXpmTextTest, LinesAsTheToolkitsReaderTakesThemApart)
{
    const Split cases[] = {
        { "strings end lines, the last keeps its line end", "/* XPM */\n{\n\"1 1 1 1\",\n\"a c red\"\n};\n", true,
          { "1 1 1 1", "a c red\n" } },
        { "a line end inside a string", "\"a\nb\" \"c\" ", true, { "a", "b", "c\n" } },
        { "a comment between strings", "\"a\"/* \"x\" */ \"b\" ", true, { "a", "b\n" } },
        // The character after a comment is stepped over: the string it opens is not
        // seen as one, so a comment inside it is taken out.
        { "string right after a comment", "/**/\"/*c*/x\" \"y\" ", true, { "x", "y\n" } },
        { "single quotes keep a comment", "'/*' \"a\" ", true, { "a\n" } },
        // The character after a closing quote is stepped over, here the next opening one.
        { "strings without a separator", "\"a\"\"b\" \" ", true, { "a", " \n" } },
        { "the text ends at a NUL", std::string("\"a\" \0\"b\" ", 9), true, { "a\n" } },
        { "no string", "/* XPM */ static char* x[] = {};", false, {} },
        { "open comment", "\"a\" /* open", false, {} },
        { "comment at the very end", "\"a\" /**/", false, {} },
        { "open string", "\"a\" \"b", false, {} },
        { "string closing at the very end", "\"a\" \"b\"", false, {} },
    };
    for (const Split& split : cases)
    {
        SCOPED_TRACE(split.what);
        a2dXpmText text;
        EXPECT_EQ(text.Read(split.text.data(), split.text.size()), split.read);
        EXPECT_EQ(text.GetLines(), split.lines);
    }
}

TEST(a2dXpmTextTest, PicturesTheToolkitWritesReadAsWritten)
{
    XpmDecoder decoder;
    struct Picture
    {
        int width, height, colours;
        bool mask;
    };
    // Rows of 300 and more characters are longer than the text the toolkit's reader
    // drops before them; 200 colours take two characters a pixel.
    const Picture pictures[] = { { 5, 3, 2, false }, { 300, 3, 2, false }, { 1000, 2, 200, false },
                                 { 400, 4, 16, true } };
    for (const Picture& p : pictures)
    {
        SCOPED_TRACE(testing::Message() << p.width << " x " << p.height << ", " << p.colours << " colours");
        wxImage picture(p.width, p.height);
        for (int x = 0; x < p.width; ++x)
            for (int y = 0; y < p.height; ++y)
            {
                const int c = (x * 7 + y * 13) % p.colours;
                picture.SetRGB(x, y, static_cast<unsigned char>(c), static_cast<unsigned char>(3 * c), 40);
            }
        if (p.mask)
            picture.SetMaskColour(0, 0, 40);
        wxMemoryOutputStream out;
        ASSERT_TRUE(picture.SaveFile(out, wxBITMAP_TYPE_XPM));
        std::string bytes(out.GetSize(), '\0');
        out.CopyTo(&bytes[0], bytes.size());
        for (wxBitmapType type : { wxBITMAP_TYPE_XPM, wxBITMAP_TYPE_ANY })
        {
            wxImage read;
            ASSERT_TRUE(a2dImage::ReadImageBytes(bytes.data(), bytes.size(), type, read));
            ASSERT_EQ(read.GetWidth(), p.width);
            ASSERT_EQ(read.GetHeight(), p.height);
            ASSERT_EQ(read.HasMask(), p.mask);
            // Masked pixels take the mask colour the decoder picks.
            int wrong = 0;
            for (int x = 0; x < p.width; ++x)
                for (int y = 0; y < p.height; ++y)
                {
                    const bool masked = p.mask && picture.IsTransparent(x, y);
                    if (masked ? !read.IsTransparent(x, y)
                               : read.GetRed(x, y) != picture.GetRed(x, y) ||
                                     read.GetGreen(x, y) != picture.GetGreen(x, y) ||
                                     read.GetBlue(x, y) != picture.GetBlue(x, y))
                        ++wrong;
                }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(a2dXpmTextTest, FuzzingFindingsAreRefusedWithoutCopyingOverThemselves)
{
    XpmDecoder decoder;
    // Texts whose first string the toolkit's reader copied over itself, as found.
    const std::string findings[] = {
        std::string("/* XPM */\n\"1 1 1 1\"\x01\0\0\0\0\0\0\0n", 28),
        std::string("/* XPM */\n\"1 1 1 1\",\n\0\xff\xff\xff\0\x01\0\x18\0?\0\0\0/* open", 41),
        "/* XPM */\nstatic c(on = {\n\"1 1 1 6 char* x[] = {\n\"1 1 1 = {\n\"1 1 4\",\n\"a c 64\",\n\"a c "
        "#000000\",\n\"a\"\n};\n",
    };
    for (const std::string& finding : findings)
    {
        SCOPED_TRACE(finding);
        for (wxBitmapType type : { wxBITMAP_TYPE_XPM, wxBITMAP_TYPE_ANY })
        {
            wxImage image(3, 3);
            EXPECT_FALSE(a2dImage::ReadImageBytes(finding.data(), finding.size(), type, image));
            EXPECT_EQ(image.GetWidth(), 3);
        }
    }
}

// Picture bytes whose header gives a size the decoder cannot or should not make: they
// are refused before the toolkit's decoder sees them, with no assertion; pictures the
// toolkit writes itself still read.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dImage.h"

#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/imagtiff.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Every decoder of the program, for the lifetime of the object; the ones it added
// are removed again.
class AllDecoders
{
public:
    AllDecoders()
    {
        Add(new wxBMPHandler);
        Add(new wxICOHandler);
        Add(new wxCURHandler);
        Add(new wxANIHandler);
        Add(new wxPNGHandler);
        Add(new wxJPEGHandler);
        Add(new wxGIFHandler);
        Add(new wxPCXHandler);
        Add(new wxPNMHandler);
        Add(new wxTGAHandler);
        Add(new wxTIFFHandler);
        Add(new wxXPMHandler);
        Add(new wxIFFHandler);
    }
    ~AllDecoders()
    {
        for (const wxString& name : m_added)
            wxImage::RemoveHandler(name);
    }

private:
    void Add(wxImageHandler* handler)
    {
        if (wxImage::FindHandler(handler->GetType()))
        {
            delete handler;
            return;
        }
        m_added.push_back(handler->GetName());
        wxImage::AddHandler(handler);
    }
    std::vector<wxString> m_added;
};

std::string Le16(unsigned v)
{
    return std::string{ char(v & 0xff), char(v >> 8 & 0xff) };
}

std::string Le32(unsigned long v)
{
    return Le16(v & 0xffff) + Le16(v >> 16 & 0xffff);
}

std::string Be16(unsigned v)
{
    return std::string{ char(v >> 8 & 0xff), char(v & 0xff) };
}

// A bitmap file header and an information header, then pixels.
std::string Bmp(long width, long height, unsigned bits, unsigned long compression, const std::string& pixels)
{
    return "BM" + Le32(54 + pixels.size()) + Le32(0) + Le32(54) + Le32(40) + Le32(width) + Le32(height) + Le16(1) +
           Le16(bits) + Le32(compression) + Le32(pixels.size()) + Le32(0) + Le32(0) + Le32(0) + Le32(0) + pixels;
}

// An icon directory of one picture, a bitmap of width by height (mask rows counted).
std::string Ico(long width, long height)
{
    return Le16(0) + Le16(1) + Le16(1) + std::string(1, char(width)) + std::string(1, char(height / 2)) +
           std::string(2, '\0') + Le16(1) + Le16(24) + Le32(40 + 64) + Le32(22) + Le32(40) + Le32(width) +
           Le32(height) + Le16(1) + Le16(24) + Le32(0) + std::string(20, '\0') + std::string(64, '\0');
}

std::string Pcx(unsigned xmin, unsigned ymin, unsigned xmax, unsigned ymax)
{
    std::string header = std::string{ 0x0a, 5, 1, 8 } + Le16(xmin) + Le16(ymin) + Le16(xmax) + Le16(ymax);
    header.resize(128, '\0');
    header[65] = 1;
    return header + std::string(16, '\0');
}

std::string Tga(unsigned width, unsigned height)
{
    return std::string{ 0, 0, 2 } + std::string(9, '\0') + Le16(width) + Le16(height) + std::string{ 24, 0 } +
           std::string(64, '\0');
}

std::string Gif(unsigned width, unsigned height)
{
    return "GIF89a" + Le16(1) + Le16(1) + std::string{ 0, 0, 0 } + "\x2c" + Le16(0) + Le16(0) + Le16(width) +
           Le16(height) + std::string{ 0, 2, 2, 0x4c, 1, 0, 0x3b };
}

std::string Iff(unsigned width, unsigned height)
{
    const std::string bmhd = "BMHD" + std::string{ 0, 0, 0, 20 } + Be16(width) + Be16(height) + std::string(16, '\0');
    return "FORM" + std::string{ 0, 0, 0, char(4 + bmhd.size()) } + "ILBM" + bmhd;
}

std::string Tiff(unsigned width, unsigned height)
{
    return "II" + Le16(42) + Le32(8) + Le16(2) + Le16(256) + Le16(3) + Le32(1) + Le16(width) + Le16(0) + Le16(257) +
           Le16(3) + Le32(1) + Le16(height) + Le16(0) + Le32(0);
}

std::string Xpm(const std::string& header)
{
    return "/* XPM */\nstatic const char* x[] = {\n\"" + header + "\",\n\"a c #000000\",\n\"a\"\n};\n";
}

struct Crafted
{
    const char* what;
    wxBitmapType type;
    std::string bytes;
};

std::vector<unsigned char> Written(const wxImage& image, wxBitmapType type)
{
    wxMemoryOutputStream out;
    std::vector<unsigned char> bytes;
    if (!image.SaveFile(out, type))
        return bytes;
    bytes.resize(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}
} // namespace

TEST(a2dImageHeaderTest, CraftedHeadersAreRefusedWithoutAnAssertion)
{
    AllDecoders decoders;
    const std::string pixels2x2(16, '\0');
    const Crafted cases[] = {
        { "pnm width 0", wxBITMAP_TYPE_PNM, "P6\n0 2\n255\n" + std::string(12, 'x') },
        { "pnm negative width", wxBITMAP_TYPE_PNM, "P6\n-1 2\n255\n" + std::string(12, 'x') },
        { "pnm width beyond 32 bits", wxBITMAP_TYPE_PNM, "P5\n4294967297 1\n255\nxx" },
        { "pnm more pixels than bytes", wxBITMAP_TYPE_PNM, "P6\n1000 1000\n255\nxyz" },
        { "pnm written samples missing", wxBITMAP_TYPE_PNM, "P3\n100 100\n255\n1 2 3\n" },
        { "pnm maximum 0", wxBITMAP_TYPE_PNM, "P2\n1 1\n0\n7\n" },
        { "pnm maximum above 16 bits", wxBITMAP_TYPE_PNM, "P5\n1 1\n65536\nx" },
        { "pnm comment in place of height", wxBITMAP_TYPE_PNM, "P5\n2 #x\n255\nxxxx" },
        { "pnm absurd size", wxBITMAP_TYPE_PNM, "P5\n100000 100000\n255\n" },
        { "pnm NUL in a comment", wxBITMAP_TYPE_PNM, std::string("P5\n#a\0b\n2 1\n255\nxx", 18) },
        { "pnm NUL in the magic line", wxBITMAP_TYPE_PNM, std::string("P5\0\n2 1\n255\nxx", 14) },
        { "pnm lone carriage return", wxBITMAP_TYPE_PNM, std::string("P6;\r#6\n01\n2\n2\n0\0GGG", 19) },
        { "pnm byte order mark after the magic", wxBITMAP_TYPE_PNM,
          std::string("P2\xff\xfe\xff\n5  1  1 P2\xff\xfe\xff\n5  1  1\0\0\0\0\0\xff\xff", 34) },
        { "pnm detected", wxBITMAP_TYPE_ANY, "P6\n0 0\n255\n" },
        { "bmp width 0", wxBITMAP_TYPE_BMP, Bmp(0, 2, 24, 0, pixels2x2) },
        { "bmp negative width", wxBITMAP_TYPE_BMP, Bmp(-2, 2, 24, 0, pixels2x2) },
        { "bmp height 0", wxBITMAP_TYPE_BMP, Bmp(2, 0, 24, 0, pixels2x2) },
        { "bmp rows missing", wxBITMAP_TYPE_BMP, Bmp(300, 300, 24, 0, pixels2x2) },
        { "bmp absurd run-length size", wxBITMAP_TYPE_BMP, Bmp(30000, 30000, 8, 1, std::string(2, '\0')) },
        { "bmp bit count 7", wxBITMAP_TYPE_BMP, Bmp(2, 2, 7, 0, pixels2x2) },
        { "bmp detected", wxBITMAP_TYPE_ANY, Bmp(0, 2, 24, 0, pixels2x2) },
        { "bmp without its signature, width 0", wxBITMAP_TYPE_BMP, "\x01\x97" + Bmp(0, 2, 24, 0, pixels2x2).substr(2) },
        { "icon width 0", wxBITMAP_TYPE_ICO, Ico(0, 8) },
        { "icon height 1 (no picture rows)", wxBITMAP_TYPE_ICO, Ico(4, 1) },
        { "cursor width 0", wxBITMAP_TYPE_CUR, Ico(0, 8) },
        { "pcx right of left", wxBITMAP_TYPE_PCX, Pcx(10, 0, 5, 3) },
        { "tga width 0", wxBITMAP_TYPE_TGA, Tga(0, 4) },
        { "gif frame height 0", wxBITMAP_TYPE_GIF, Gif(4, 0) },
        { "gif absurd frame", wxBITMAP_TYPE_GIF, Gif(65535, 65535) },
        { "iff absurd size", wxBITMAP_TYPE_IFF, Iff(65535, 65535) },
        { "tiff width 0", wxBITMAP_TYPE_TIFF, Tiff(0, 4) },
        { "tiff absurd size", wxBITMAP_TYPE_TIFF, Tiff(65535, 65535) },
        { "xpm 64 characters per pixel", wxBITMAP_TYPE_XPM, Xpm("1 1 1 64") },
        { "xpm width 0", wxBITMAP_TYPE_XPM, Xpm("0 1 1 1") },
        { "xpm open comment", wxBITMAP_TYPE_XPM, "/* XPM */\n\"1 1 1 1\",\n/* open" },
        { "xpm open string", wxBITMAP_TYPE_XPM, "/* XPM */\n\"1 1 1 1\",\n\"a c #000000" },
        { "xpm string closing at the end", wxBITMAP_TYPE_XPM, "/* XPM */\n\"1 1 1 1\",\n\"a c #000000\",\"a\"" },
        { "xpm pixel rows missing", wxBITMAP_TYPE_XPM, Xpm("8000 8000 1 1") },
        { "xpm pixel row short", wxBITMAP_TYPE_XPM, Xpm("3 1 1 1") },
        { "xpm colour lines missing", wxBITMAP_TYPE_XPM, Xpm("1 1 3 1") },
        { "xpm colour key twice", wxBITMAP_TYPE_XPM,
          "/* XPM */\n\"2 1 3 1\",\n\"a c #000000\",\n\"b c #ffffff\",\n\"a c #ff0000\",\n\"ab\"\n};\n" },
    };
    for (const Crafted& crafted : cases)
    {
        SCOPED_TRACE(crafted.what);
        wxImage image(3, 3);
        EXPECT_FALSE(a2dImage::ReadImageBytes(crafted.bytes.data(), crafted.bytes.size(), crafted.type, image));
        // Refused: the image is left as it was.
        EXPECT_EQ(image.GetWidth(), 3);
        if (crafted.type != wxBITMAP_TYPE_ANY)
        {
            EXPECT_FALSE(a2dImage::HeaderAllows(crafted.type, crafted.bytes.data(), crafted.bytes.size()));
        }
    }
}

TEST(a2dImageHeaderTest, PicturesTheToolkitWritesStillRead)
{
    AllDecoders decoders;
    wxImage picture(5, 3);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 3; ++y)
            picture.SetRGB(x, y, static_cast<unsigned char>(50 * x), static_cast<unsigned char>(80 * y), 9);
    const wxBitmapType types[] = { wxBITMAP_TYPE_BMP, wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_PNM,
                                   wxBITMAP_TYPE_PCX, wxBITMAP_TYPE_TGA, wxBITMAP_TYPE_TIFF, wxBITMAP_TYPE_XPM,
                                   wxBITMAP_TYPE_ICO, wxBITMAP_TYPE_CUR };
    for (wxBitmapType type : types)
    {
        SCOPED_TRACE(wxImage::FindHandler(type)->GetName().utf8_string());
        const std::vector<unsigned char> bytes = Written(picture, type);
        ASSERT_FALSE(bytes.empty());
        EXPECT_TRUE(a2dImage::HeaderAllows(type, bytes.data(), bytes.size()));
        for (wxBitmapType asked : { type, wxBITMAP_TYPE_ANY })
        {
            wxImage read;
            ASSERT_TRUE(a2dImage::ReadImageBytes(bytes.data(), bytes.size(), asked, read));
            EXPECT_EQ(read.GetWidth(), 5);
            EXPECT_EQ(read.GetHeight(), 3);
        }
    }
    // Hand-made pictures: a comment and written samples, top-down rows, a GIF frame.
    const Crafted made[] = {
        { "pnm comment and written samples", wxBITMAP_TYPE_PNM, "#made\nP2\n# size\n2 1\n255\n0 255\n" },
        { "pnm Latin-1 comment", wxBITMAP_TYPE_PNM, "P2\n# gr\xfc\xdf\n2 1\n255\n0 255\n" },
        { "bmp top-down", wxBITMAP_TYPE_BMP, Bmp(2, -2, 24, 0, std::string(16, '\0')) },
        { "gif 2 by 1", wxBITMAP_TYPE_GIF, Gif(2, 1) },
    };
    for (const Crafted& crafted : made)
    {
        SCOPED_TRACE(crafted.what);
        EXPECT_TRUE(a2dImage::HeaderAllows(crafted.type, crafted.bytes.data(), crafted.bytes.size()));
        wxImage read;
        if (crafted.type != wxBITMAP_TYPE_GIF)
        {
            EXPECT_TRUE(a2dImage::ReadImageBytes(crafted.bytes.data(), crafted.bytes.size(), crafted.type, read));
        }
    }
}

// Pattern fills and strokes with image files: loading from the image search path, the
// black stand-in of a missing image, and what a save writes.
#include "testsupport/a2dTestSupport.h"

#include "../a2dStyleTestSupport.h"
#include "artbase/a2dFill.h"
#include "artbase/a2dGlobal.h"
#include "artbase/a2dStroke.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/ffile.h>
#include <wx/image.h>

#include <functional>
#include <vector>

using namespace a2dStyleTest;

namespace
{

// 4 by 4 pixels: the left half red, the right half blue.
wxImage RedBlueImage()
{
    wxImage image(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.SetRGB(x, y, x < 2 ? 255 : 0, 0, x < 2 ? 0 : 255);
    return image;
}

bool IsBlackStandIn(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk() || bitmap.GetWidth() != 32 || bitmap.GetHeight() != 32)
        return false;
    const wxImage image = bitmap.ConvertToImage();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (image.GetRed(x, y) || image.GetGreen(x, y) || image.GetBlue(x, y))
                return false;
    return true;
}

bool IsRedBlue(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk() || bitmap.GetWidth() != 4)
        return false;
    const wxImage image = bitmap.ConvertToImage();
    return image.GetRed(0, 0) == 255 && image.GetBlue(0, 0) == 0 && image.GetRed(3, 3) == 0 &&
           image.GetBlue(3, 3) == 255;
}

size_t FileCount(const wxString& dir)
{
    wxArrayString files;
    return wxDir::Exists(dir) ? wxDir::GetAllFiles(dir, &files) : 0;
}

class PatternFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxInitAllImageHandlers();
        m_savedPath = a2dGlobal::GetImagePathList();
        a2dGlobal::GetImagePathList().Clear();
        a2dGlobal::GetImagePathList().Add(m_images.Path());
        ASSERT_TRUE(RedBlueImage().SaveFile(m_images.File("pat.bmp"), wxBITMAP_TYPE_BMP));
        m_layers = m_save.Path() + "/layers";
        a2dVariablesMap& vars = a2dGeneralGlobal::GetVariablesHash();
        vars.SetVariableString("zovov2elayers", "test.cvg");
        vars.SetVariableString("layerFileSavePath", m_layers);
        a2dTest::ClearLogs();
    }
    void TearDown() override
    {
        a2dGlobal::GetImagePathList() = m_savedPath;
        a2dVariablesMap& vars = a2dGeneralGlobal::GetVariablesHash();
        vars.SetVariableString("zovov2elayers", wxEmptyString);
        vars.SetVariableString("layerFileSavePath", wxEmptyString);
        a2dTest::ClearLogs();
    }

    static a2dPatternFillData* FillData(const a2dFill& fill)
    {
        return static_cast<a2dPatternFillData*>(fill.GetRefData());
    }
    static a2dPatternStrokeData* StrokeData(const a2dStroke& stroke)
    {
        return static_cast<a2dPatternStrokeData*>(stroke.GetRefData());
    }

    // The "filename" value a save writes; a failed image write fails the test.
    template <class Data>
    static wxString Saved(Data* data, const wxString& folder = wxString())
    {
        wxString value;
        EXPECT_TRUE(data->SaveStippleFile(folder, value));
        return value;
    }

    a2dTest::TempDir m_images;
    a2dTest::TempDir m_save;
    wxString m_layers;
    a2dPathList m_savedPath;
};

} // namespace

TEST_F(PatternFileTest, LoadsFromTheSearchPathAndSavesTheNameOnly)
{
    const a2dFill fill(wxFileName("pat.bmp"), a2dFILL_STIPPLE);
    ASSERT_EQ(fill.GetType(), a2dFILL_BITMAP);
    EXPECT_EQ(fill.GetStyle(), a2dFILL_STIPPLE);
    EXPECT_TRUE(IsRedBlue(fill.GetStipple()));
    a2dPatternFillData* data = FillData(fill);
    EXPECT_EQ(data->GetFilename(), "pat.bmp");
    EXPECT_FALSE(data->GetFileMissing());
    EXPECT_TRUE(a2dTest::Logs().empty());

    EXPECT_EQ(Saved(data), "pat.bmp");
    EXPECT_EQ(FileCount(m_layers), 0u);

    // As a document names it: the path found is kept, the name alone is written.
    data->LoadStippleFile("pat.bmp");
    EXPECT_EQ(data->GetFilename(), m_images.File("pat.bmp"));
    EXPECT_EQ(Saved(data), "pat.bmp");
    EXPECT_EQ(FileCount(m_layers), 0u);

    const a2dStroke stroke(wxFileName("pat.bmp"), Red());
    EXPECT_EQ(stroke.GetType(), a2dSTROKE_BITMAP);
    EXPECT_TRUE(IsRedBlue(stroke.GetStipple()));
    EXPECT_EQ(stroke.GetColour(), Red());
    EXPECT_EQ(Saved(StrokeData(stroke)), "pat.bmp");
}

TEST_F(PatternFileTest, MaskedStylesFromAFileAreKeyedOnBlack)
{
    const a2dFill fill(wxFileName("pat.bmp"), Red(), Blue(), a2dFILL_STIPPLE_MASK_OPAQUE);
    EXPECT_EQ(fill.GetStyle(), a2dFILL_STIPPLE_MASK_OPAQUE);
    EXPECT_EQ(fill.GetColour(), Red());
    ASSERT_NE(fill.GetStipple().GetMask(), nullptr);
    const wxImage image = fill.GetStipple().ConvertToImage();
    // Neither red nor blue is masked out.
    EXPECT_FALSE(image.IsTransparent(0, 0));
    EXPECT_FALSE(image.IsTransparent(3, 3));

    const a2dStroke stroke(wxFileName("pat.bmp"), a2dSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT);
    EXPECT_EQ(stroke.GetStyle(), a2dSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT);
    EXPECT_NE(stroke.GetStipple().GetMask(), nullptr);
}

TEST_F(PatternFileTest, MissingImageKeepsItsNameThroughARoundTrip)
{
    const a2dFill fill(wxFileName("art/gone.bmp"));
    a2dPatternFillData* data = FillData(fill);
    EXPECT_TRUE(IsBlackStandIn(fill.GetStipple()));
    EXPECT_TRUE(data->GetFileMissing());
    EXPECT_TRUE(a2dTest::LogContains("CVG : Could not load bitmap \"art/gone.bmp\" for a2dPatternFill from path \":" +
                                     m_images.Path() + "\" ",
                                     wxLOG_Error));

    // Read from a document and written back: the same name, and no image written in
    // place of the one that was not found.
    a2dTest::ClearLogs();
    data->LoadStippleFile("art/gone.bmp");
    EXPECT_TRUE(a2dTest::LogContains("for a2dPatternFillData from path", wxLOG_Error));
    EXPECT_EQ(data->GetFilename(), "art/gone.bmp");
    EXPECT_EQ(Saved(data), "art/gone.bmp");
    EXPECT_EQ(data->GetFilename(), "art/gone.bmp");
    EXPECT_EQ(FileCount(m_layers), 0u);
    EXPECT_FALSE(wxFileExists("gone.bmp"));

    // Once the image turns up on the path it is written by name as usual.
    ASSERT_TRUE(wxFileName::Mkdir(m_images.Path() + "/art"));
    ASSERT_TRUE(RedBlueImage().SaveFile(m_images.File("art/gone.bmp"), wxBITMAP_TYPE_BMP));
    EXPECT_EQ(Saved(data), "gone.bmp");

    const a2dStroke stroke(wxFileName("other.bmp"));
    EXPECT_TRUE(a2dTest::LogContains("for a2dPatternStroke from path", wxLOG_Error));
    EXPECT_EQ(Saved(StrokeData(stroke)), "other.bmp");
    EXPECT_EQ(FileCount(m_layers), 0u);
}

TEST_F(PatternFileTest, EmptyAndUnreadableFilesGiveTheStandIn)
{
    {
        wxFFile junk(m_images.File("junk.bmp"), "w");
        junk.Write(wxString("not an image"));
    }
    a2dFill fill(wxFileName("junk.bmp"));
    EXPECT_TRUE(IsBlackStandIn(fill.GetStipple()));
    EXPECT_TRUE(a2dTest::LogContains("CVG : Could not load bitmap " + m_images.File("junk.bmp") + " for a2dPatternFill",
                                     wxLOG_Error));

    // A header that asks for 5 by 33554434 pixels: refused before anything is decoded.
    {
        const unsigned char huge[] = { 'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0, 40, 0, 0, 0, 5, 0, 0, 0,
                                       0xFE, 0xFF, 0xFF, 0xFD, 1, 0, 4, 0, 0, 0, 0, 0, 8, 0, 0, 0 };
        wxFFile file(m_images.File("huge.bmp"), "wb");
        file.Write(huge, sizeof(huge));
    }
    a2dTest::ClearLogs();
    a2dFill hugeFill(wxFileName("huge.bmp"));
    EXPECT_TRUE(IsBlackStandIn(hugeFill.GetStipple()));
    EXPECT_TRUE(a2dTest::LogContains("CVG : Could not load bitmap " + m_images.File("huge.bmp") + " for a2dPatternFill",
                                     wxLOG_Error));

    a2dTest::ClearLogs();
    FillData(fill)->LoadStippleFile(wxString());
    EXPECT_TRUE(a2dTest::LogContains("CVG : bitmap file for a2dPatternFillData not specified or empty", wxLOG_Error));
    EXPECT_TRUE(IsBlackStandIn(fill.GetStipple()));

    a2dTest::ClearLogs();
    const a2dStroke stroke{ wxFileName(wxString()) };
    EXPECT_TRUE(a2dTest::LogContains("CVG : bitmap file for a2dPatternStroke not specified or empty", wxLOG_Error));
    EXPECT_TRUE(IsBlackStandIn(stroke.GetStipple()));
}

// A 2 by 2 BMP of 24 bits, plain rows padded to 8 bytes, then one field spoiled per
// case: the header is refused before the decoder sees it.
TEST_F(PatternFileTest, SpoiledBmpHeadersGiveTheStandIn)
{
    auto put32 = [](std::vector<unsigned char>& b, size_t at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    auto put16 = [](std::vector<unsigned char>& b, size_t at, uint16_t v)
    {
        b[at] = static_cast<unsigned char>(v);
        b[at + 1] = static_cast<unsigned char>(v >> 8);
    };
    auto valid = [&]()
    {
        std::vector<unsigned char> b(54 + 16, 0);
        b[0] = 'B';
        b[1] = 'M';
        put32(b, 2, static_cast<uint32_t>(b.size()));
        put32(b, 10, 54);
        put32(b, 14, 40);
        put32(b, 18, 2);
        put32(b, 22, 2);
        put16(b, 26, 1);
        put16(b, 28, 24);
        for (size_t i = 54; i < b.size(); ++i)
            b[i] = 0x80;
        return b;
    };
    struct Case
    {
        const char* what;
        std::function<void(std::vector<unsigned char>&)> spoil;
        bool loads;
    };
    const Case cases[] = {
        {"valid", [](std::vector<unsigned char>&) {}, true},
        {"depth 7", [&](std::vector<unsigned char>& b) { put16(b, 28, 7); }, false},
        {"two planes", [&](std::vector<unsigned char>& b) { put16(b, 26, 2); }, false},
        {"RLE8 on 24 bits", [&](std::vector<unsigned char>& b) { put32(b, 30, 1); }, false},
        {"unknown compression", [&](std::vector<unsigned char>& b) { put32(b, 30, 9); }, false},
        {"300 palette colours", [&](std::vector<unsigned char>& b) { put32(b, 46, 300); }, false},
        {"data past the end", [&](std::vector<unsigned char>& b) { put32(b, 10, 5000); }, false},
        {"rows cut short", [](std::vector<unsigned char>& b) { b.resize(b.size() - 5); }, false},
        {"unknown info size", [&](std::vector<unsigned char>& b) { put32(b, 14, 20); }, false},
        {"zero width", [&](std::vector<unsigned char>& b) { put32(b, 18, 0); }, false},
        {"negative width", [&](std::vector<unsigned char>& b) { put32(b, 18, 0xFFFFFFFE); }, false},
    };
    for (const Case& c : cases)
    {
        std::vector<unsigned char> bytes = valid();
        c.spoil(bytes);
        {
            wxFFile file(m_images.File("spoiled.bmp"), "wb");
            file.Write(bytes.data(), bytes.size());
        }
        a2dTest::ClearLogs();
        wxBitmap bitmap;
        A2D_EXPECT_NO_ASSERT(bitmap = a2dFill(wxFileName("spoiled.bmp")).GetStipple());
        EXPECT_EQ(IsBlackStandIn(bitmap), !c.loads) << c.what;
        EXPECT_EQ(a2dTest::LogContains("CVG : Could not load bitmap", wxLOG_Error), !c.loads) << c.what;
    }
}

// 8-bit palette images of 2 by 2 pixels with a palette of two colours, plain or run
// coded: indices past the palette and runs past a row are refused before decoding.
TEST_F(PatternFileTest, PaletteIndicesAndRunsAreCheckedBeforeDecoding)
{
    auto bmp = [](uint32_t compression, const std::vector<unsigned char>& pixels)
    {
        std::vector<unsigned char> b(62, 0);
        auto put32 = [&b](size_t at, uint32_t v)
        {
            for (int i = 0; i < 4; ++i)
                b[at + i] = static_cast<unsigned char>(v >> (8 * i));
        };
        b[0] = 'B';
        b[1] = 'M';
        put32(10, 62);
        put32(14, 40);
        put32(18, 2);
        put32(22, 2);
        b[26] = 1;
        b[28] = 8;
        put32(30, compression);
        put32(46, 2);
        b[58] = b[59] = b[60] = 0xFF; // palette: black, white
        b.insert(b.end(), pixels.begin(), pixels.end());
        put32(2, static_cast<uint32_t>(b.size()));
        return b;
    };
    struct Case
    {
        const char* what;
        std::vector<unsigned char> bytes;
        bool loads;
    };
    const Case cases[] = {
        {"plain", bmp(0, {0, 1, 0, 0, 1, 0, 0, 0}), true},
        {"plain, index past the palette", bmp(0, {0, 2, 0, 0, 1, 0, 0, 0}), false},
        {"runs", bmp(1, {2, 1, 0, 0, 2, 0, 0, 1}), true},
        {"run past the row", bmp(1, {9, 1, 0, 0, 0, 1}), false},
        {"run below the last row", bmp(1, {2, 1, 0, 0, 2, 0, 0, 0, 2, 1, 0, 1}), false},
        {"run index past the palette", bmp(1, {2, 5, 0, 1}), false},
        {"absolute run past the row", bmp(1, {0, 3, 1, 0, 1, 0, 0, 1}), false},
        {"runs stored top-down", [&bmp]() {
             std::vector<unsigned char> b = bmp(1, {2, 1, 0, 0, 2, 0, 0, 1});
             b[22] = 0xFE; // height -2
             b[23] = b[24] = b[25] = 0xFF;
             return b;
         }(), false},
    };
    for (const Case& c : cases)
    {
        {
            wxFFile file(m_images.File("palette.bmp"), "wb");
            file.Write(c.bytes.data(), c.bytes.size());
        }
        wxBitmap bitmap;
        A2D_EXPECT_NO_ASSERT(bitmap = a2dFill(wxFileName("palette.bmp")).GetStipple());
        EXPECT_EQ(IsBlackStandIn(bitmap), !c.loads) << c.what;
    }
}

TEST_F(PatternFileTest, BitmapInMemoryIsWrittenIntoTheLayerDirectory)
{
    wxBitmap bitmap(RedBlueImage());
    const a2dFill fill(bitmap);
    a2dPatternFillData* data = FillData(fill);
    ASSERT_FALSE(wxDirExists(m_layers));

    const wxString name = Saved(data);
    EXPECT_TRUE(name.StartsWith("canpat_"));
    EXPECT_TRUE(name.EndsWith(".bmp"));
    EXPECT_EQ(data->GetFilename(), name);
    const wxString written = m_layers + "/" + name;
    ASSERT_TRUE(wxFileExists(written));
    {
        wxFFile file(written, "rb");
        char magic[2] = { 0, 0 };
        ASSERT_EQ(file.Read(magic, 2), 2u);
        EXPECT_EQ(magic[0], 'B');
        EXPECT_EQ(magic[1], 'M');
    }
    wxImage back;
    ASSERT_TRUE(back.LoadFile(written, wxBITMAP_TYPE_BMP));
    EXPECT_TRUE(IsRedBlue(wxBitmap(back)));

    // The second save keeps the name and writes again while the directory is not searched.
    ASSERT_TRUE(wxRemoveFile(written));
    EXPECT_EQ(Saved(data), name);
    EXPECT_TRUE(wxFileExists(written));
    // Found on the path: the file there is left as it is.
    a2dGlobal::GetImagePathList().Add(m_layers);
    ASSERT_TRUE(wxImage(2, 2, true).SaveFile(written, wxBITMAP_TYPE_BMP));
    EXPECT_EQ(Saved(data), name);
    ASSERT_TRUE(back.LoadFile(written, wxBITMAP_TYPE_BMP));
    EXPECT_EQ(back.GetWidth(), 2);

    // Each new image gets the next number.
    const a2dFill other(bitmap);
    const wxString second = Saved(FillData(other));
    EXPECT_NE(second, name);
    EXPECT_TRUE(wxFileExists(m_layers + "/" + second));

    const a2dStroke stroke(bitmap);
    const wxString strokeName = Saved(StrokeData(stroke));
    EXPECT_TRUE(strokeName.StartsWith("canpat_"));
    EXPECT_TRUE(wxFileExists(m_layers + "/" + strokeName));
}

TEST_F(PatternFileTest, WithoutAConfiguredFolderTheImageGoesBesideTheDrawingOnly)
{
    a2dVariablesMap& vars = a2dGeneralGlobal::GetVariablesHash();
    vars.SetVariableString("zovov2elayers", wxEmptyString);
    a2dTest::TempDir drawing;
    a2dTest::TempDir working;
    const wxString before = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(working.Path()));

    const a2dFill fill{ wxBitmap(RedBlueImage()) };
    const a2dStroke stroke{ wxBitmap(RedBlueImage()) };
    // No folder to write to: a failure, logged; the pattern stays in memory.
    for (const auto& save : { std::function<bool(wxString&)>([&](wxString& value) {
                                  return FillData(fill)->SaveStippleFile(wxString(), value);
                              }),
                              std::function<bool(wxString&)>([&](wxString& value) {
                                  return StrokeData(stroke)->SaveStippleFile(wxString(), value);
                              }) })
    {
        a2dTest::ClearLogs();
        wxString value;
        EXPECT_FALSE(save(value));
        EXPECT_TRUE(value.StartsWith("canpat_")) << value;
        EXPECT_TRUE(a2dTest::LogContains("Could not save bitmap " + value, wxLOG_Error));
    }
    EXPECT_TRUE(IsRedBlue(fill.GetStipple()));
    EXPECT_EQ(FileCount(working.Path()), 0u);

    // Beside the drawing, under the name chosen before.
    const wxString name = Saved(FillData(fill), drawing.Path());
    EXPECT_TRUE(wxFileExists(drawing.File(name)));
    EXPECT_EQ(FileCount(working.Path()), 0u);
    EXPECT_EQ(FileCount(m_layers), 0u);

    // A folder that does not exist is not made up.
    wxString value;
    EXPECT_FALSE(FillData(fill)->SaveStippleFile(drawing.File("gone"), value));
    EXPECT_FALSE(wxDirExists(drawing.File("gone")));

    ASSERT_TRUE(wxSetWorkingDirectory(before));
}

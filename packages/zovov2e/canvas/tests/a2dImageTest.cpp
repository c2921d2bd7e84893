// The image object: its sizes, pixels in the document ("filedata") and in files beside
// it, what a broken or hostile document gives, the drawing order, hits and the runs
// of a colour range.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"
#include "artbase/a2dGlobal.h"
#include "artbase/a2dStockStyles.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dImage.h"
#include "canvas/a2dRect.h"

#include <wx/base64.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <cmath>
#include <cstring>
#include <regex>

using namespace a2dCanvasXmlTest;

namespace
{
// 4 by 2 pixels, each of its own colour.
wxImage Colours()
{
    wxImage image(4, 2);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            image.SetRGB(x, y, static_cast<unsigned char>(60 * x), static_cast<unsigned char>(100 * y), 7);
    return image;
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.IsOk() && b.IsOk() && a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           std::memcmp(a.GetData(), b.GetData(), static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

std::string PngBytes(const wxImage& image)
{
    wxMemoryOutputStream stream;
    EXPECT_TRUE(image.SaveFile(stream, wxBITMAP_TYPE_PNG));
    std::string bytes(stream.GetSize(), '\0');
    stream.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

std::string Attribute(const std::string& xml, const std::string& name)
{
    std::smatch match;
    if (std::regex_search(xml, match, std::regex(" " + name + "=\"([^\"]*)\"")))
        return match[1];
    return "<none>";
}

// Saves object as the document at path would (the writer knows the file).
std::string SaveAsDocument(a2dObject& object, const wxString& path)
{
    a2dStringOutputStream stream;
    a2dIOHandlerXmlSerOut out;
    out.SetFileName(wxFileName(path));
    out.Save(stream, &object);
    return stream.GetBytes();
}

a2dSmrtPtr<a2dImage> LoadAsDocument(const std::string& xml, const wxString& path)
{
    a2dTheGeneralGlobal->ClearErrors();
    wxMemoryInputStream stream(xml.data(), xml.size());
    a2dIOHandlerXmlSerIn reader;
    reader.SetFileName(wxFileName(path));
    a2dRootObjectReader root;
    if (!reader.Load(stream, &root))
        return nullptr;
    return a2dSmrtPtr<a2dImage>(dynamic_cast<a2dImage*>(root.m_loaded.Get()));
}

a2dSmrtPtr<a2dImage> LoadImage(const std::string& xml)
{
    a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(xml);
    return a2dSmrtPtr<a2dImage>(dynamic_cast<a2dImage*>(loaded.Get()));
}

// The element of an image named "pic" with attributes in place of its own.
std::string ImageElement(const std::string& attributes)
{
    a2dImage image(wxImage(1, 1), 0, 0);
    image.SetName("pic");
    const std::string xml = SaveXml(image);
    const size_t from = xml.find(" filedata="), to = xml.find(">", from);
    return xml.substr(0, from) + " " + attributes + xml.substr(to);
}

// The stock styles, made for the scope where no module made them.
struct StockStyles
{
    const bool made = !a2dStockTransparentFill;
    StockStyles()
    {
        if (made)
            a2dCreateStockStyles();
    }
    ~StockStyles()
    {
        if (made)
            a2dDeleteStockStyles();
    }
};

// The image path list holds only one directory while it lives.
struct ImagePath
{
    a2dPathList saved = a2dGlobal::GetImagePathList();
    explicit ImagePath(const wxString& dir)
    {
        a2dGlobal::GetImagePathList().Clear();
        a2dGlobal::GetImagePathList().Add(dir);
    }
    ~ImagePath() { a2dGlobal::GetImagePathList() = saved; }
};
} // namespace

TEST(a2dImageTest, SizesFromThePixelsOrAsGivenAndPixelsShared)
{
    const wxImage pixels = Colours();
    a2dImage natural(pixels, 5, 6);
    EXPECT_DOUBLE_EQ(natural.GetWidth(), 4.0);
    EXPECT_DOUBLE_EQ(natural.GetHeight(), 2.0);
    EXPECT_DOUBLE_EQ(natural.GetPosX(), 5.0);
    EXPECT_EQ(natural.GetImage().GetRefData(), pixels.GetRefData());
    EXPECT_EQ(natural.GetImageType(), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(natural.GetOpacityFactor(), 255);

    a2dImage stretched(pixels, 0, 0, 40, 10);
    EXPECT_DOUBLE_EQ(stretched.GetWidth(), 40.0);
    EXPECT_DOUBLE_EQ(stretched.GetHeight(), 10.0);
    a2dBoundingBox box = stretched.GetUnTransformedBbox();
    EXPECT_DOUBLE_EQ(box.GetMinX(), -20.0);
    EXPECT_DOUBLE_EQ(box.GetMaxY(), 5.0);

    a2dSmrtPtr<a2dImage> clone(dynamic_cast<a2dImage*>(stretched.Clone(a2dObject::clone_deep)));
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->GetImage().GetRefData(), pixels.GetRefData());
    EXPECT_DOUBLE_EQ(clone->GetWidth(), 40.0);

    a2dImage plain;
    EXPECT_EQ(plain.GetImage().GetWidth(), 10);
    EXPECT_DOUBLE_EQ(plain.GetWidth(), 10.0);

    // Width and height are property ids of the class.
    EXPECT_EQ(stretched.GetPropertyId("Width"), a2dImage::PROPID_Width);
    a2dImage::PROPID_Height->SetPropertyToObject(&stretched, 3.0);
    EXPECT_DOUBLE_EQ(stretched.GetHeight(), 3.0);
}

TEST(a2dImageTest, EmbeddedPixelsRoundTripByteForByte)
{
    a2dImage image(Colours(), 1, 2, 8, 4);
    image.SetName("pic");
    image.SetOpacityFactor(128);
    const std::string xml = SaveXml(image);
    // The PNG bytes, standard Base64, and the attributes in their order.
    EXPECT_EQ(Attribute(xml, "filedata"), std::string(wxBase64Encode(PngBytes(Colours()).data(),
                                                                      PngBytes(Colours()).size()).utf8_str()));
    EXPECT_NE(xml.find("width=\"8\" height=\"4\" type=\"15\" patternontop=\"false\" opacityfactor=\"128\""),
              std::string::npos)
        << xml;
    EXPECT_EQ(Attribute(xml, "filename"), "<none>");

    a2dSmrtPtr<a2dImage> back = LoadImage(xml);
    ASSERT_TRUE(back);
    EXPECT_TRUE(SamePixels(back->GetImage(), Colours()));
    EXPECT_EQ(back->GetOpacityFactor(), 128);
    EXPECT_EQ(SaveXml(*back), xml);
    EXPECT_EQ(Reports(), "");
}

TEST(a2dImageTest, BrokenEmbeddedDataGivesABlankImageOfTheStoredSizeAndAReport)
{
    const std::string good = std::string(wxBase64Encode(PngBytes(Colours()).data(), PngBytes(Colours()).size()).utf8_str());
    const std::string tooLarge = [] {
        // A PNG header announcing 10000 by 10000 pixels, nothing after it.
        const unsigned char header[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                         0, 0, 0x27, 0x10, 0, 0, 0x27, 0x10, 8, 2, 0, 0, 0 };
        return std::string(wxBase64Encode(header, sizeof header).utf8_str());
    }();
    const struct
    {
        const char* what;
        std::string attributes;
        int width, height;
    } cases[] = {
        { "outside the alphabet", "filedata=\"" + good.substr(0, 8) + "!" + good.substr(9) + "\" width=\"6\" height=\"3\"", 6, 3 },
        { "no data", "width=\"5\" height=\"2.9\"", 5, 2 },
        { "not an image", "filedata=\"QUJDREVG\" width=\"2\" height=\"2\"", 2, 2 },
        { "over 64 Mpixel", "filedata=\"" + tooLarge + "\" width=\"7\" height=\"7\"", 7, 7 },
        { "huge sizes", "width=\"1e300\" height=\"-4\"", 4096, 1 },
        { "non-finite size", "width=\"nan\" height=\"inf\"", 1, 1 },
    };
    for (const auto& c : cases)
    {
        a2dSmrtPtr<a2dImage> image;
        A2D_EXPECT_NO_ASSERT(image = LoadImage(ImageElement(c.attributes)));
        ASSERT_TRUE(image) << c.what;
        EXPECT_EQ(image->GetImage().GetWidth(), c.width) << c.what;
        EXPECT_EQ(image->GetImage().GetHeight(), c.height) << c.what;
        EXPECT_EQ(image->GetImage().GetRed(0, 0), 0) << c.what;
        EXPECT_TRUE(Reports().Contains("could not load embedded image pic")) << c.what << ": " << Reports();
    }
}

TEST(a2dImageTest, OpacityDefaultsToOpaqueAndUnknownTypeCodesRoundTrip)
{
    const std::string data = std::string(wxBase64Encode(PngBytes(Colours()).data(), PngBytes(Colours()).size()).utf8_str());
    // An older element: no opacity, no type (0), a type without a handler.
    for (const char* type : { "", "type=\"0\"", "type=\"99\"" })
    {
        a2dSmrtPtr<a2dImage> image = LoadImage(ImageElement("filedata=\"" + data + "\" width=\"4\" height=\"2\" " + type));
        ASSERT_TRUE(image) << type;
        EXPECT_EQ(image->GetOpacityFactor(), 255) << type;
        EXPECT_TRUE(SamePixels(image->GetImage(), Colours())) << type;
        EXPECT_EQ(Reports(), "") << type;
        const std::string again = SaveXml(*image);
        EXPECT_EQ(Attribute(again, "filedata"), data) << type;
        EXPECT_EQ(Attribute(again, "opacityfactor"), "255");
    }
    a2dSmrtPtr<a2dImage> coded = LoadImage(ImageElement("filedata=\"" + data + "\" type=\"99\""));
    ASSERT_TRUE(coded);
    EXPECT_EQ(coded->GetImageType(), 99);
    EXPECT_EQ(Attribute(SaveXml(*coded), "type"), "99");
}

TEST(a2dImageTest, FileBesideTheDocumentIsWrittenAndFoundBeforeThePathList)
{
    a2dTest::TempDir documents, library;
    ImagePath path(library.Path());
    const wxString document = documents.File("drawing.cvg");

    a2dImage image(Colours(), 0, 0, 8, 4);
    image.SetFilename("pic.png", wxBITMAP_TYPE_PNG, false);
    a2dTheGeneralGlobal->ClearErrors();
    const std::string xml = SaveAsDocument(image, document);
    EXPECT_EQ(Attribute(xml, "filename"), "pic.png");
    EXPECT_EQ(Attribute(xml, "filedata"), "<none>");
    ASSERT_TRUE(wxFileExists(documents.File("pic.png")));
    EXPECT_EQ(Reports(), "");

    // A different image of the same name on the path list loses against the one beside.
    wxImage other(3, 3, true);
    ASSERT_TRUE(other.SaveFile(library.File("pic.png"), wxBITMAP_TYPE_PNG));
    a2dSmrtPtr<a2dImage> back = LoadAsDocument(xml, document);
    ASSERT_TRUE(back);
    EXPECT_TRUE(SamePixels(back->GetImage(), Colours()));

    // Without the file beside, the path list gives it.
    ASSERT_TRUE(wxRemoveFile(documents.File("pic.png")));
    back = LoadAsDocument(xml, document);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetImage().GetWidth(), 3);

    // Found on the path list, nothing is written beside the document.
    SaveAsDocument(image, document);
    EXPECT_FALSE(wxFileExists(documents.File("pic.png")));

    // Nowhere: reported, the default image kept.
    ASSERT_TRUE(wxRemoveFile(library.File("pic.png")));
    back = LoadAsDocument(xml, document);
    ASSERT_TRUE(back);
    EXPECT_TRUE(Reports().Contains("could not open file pic.png for loading image")) << Reports();
    EXPECT_EQ(back->GetImage().GetWidth(), 10);
}

TEST(a2dImageTest, NamesLeavingTheFolderWriteNothingAndAFailedWriteIsReported)
{
    a2dTest::TempDir documents, library;
    ImagePath path(library.Path());
    const wxString document = documents.File("sub/drawing.cvg");
    ASSERT_TRUE(wxFileName::Mkdir(documents.File("sub")));
    for (const wxString& name : { wxString("../escaped.png"), documents.File("absolute.png") })
    {
        a2dImage image(Colours(), 0, 0);
        image.SetFilename(name, wxBITMAP_TYPE_PNG, false);
        a2dTheGeneralGlobal->ClearErrors();
        const std::string xml = SaveAsDocument(image, document);
        EXPECT_EQ(Attribute(xml, "filename"), std::string(name.utf8_str()));
        EXPECT_FALSE(wxFileExists(documents.File("escaped.png")));
        EXPECT_FALSE(wxFileExists(documents.File("absolute.png")));
    }

    // A folder that does not exist: reported, and the document is still written whole.
    a2dImage image(Colours(), 0, 0);
    image.SetFilename("missing/pic.png", wxBITMAP_TYPE_PNG, false);
    a2dTheGeneralGlobal->ClearErrors();
    const std::string xml = SaveAsDocument(image, document);
    EXPECT_EQ(a2dTheGeneralGlobal->GetLastErrorCode(), a2dError_FileCouldNotOpen.GetErrorCode());
    EXPECT_TRUE(Reports().Contains("could not write image file")) << Reports();
    EXPECT_NE(xml.find("opacityfactor=\"255\""), std::string::npos);
}

TEST(a2dImageTest, FileNamedAtConstructionOrLater)
{
    a2dTest::TempDir dir;
    ASSERT_TRUE(Colours().SaveFile(dir.File("c.png"), wxBITMAP_TYPE_PNG));
    a2dImage read(dir.File("c.png"), wxBITMAP_TYPE_PNG, 0, 0, 0, 0);
    EXPECT_TRUE(SamePixels(read.GetImage(), Colours()));
    EXPECT_DOUBLE_EQ(read.GetWidth(), 4.0);

    a2dTheGeneralGlobal->ClearErrors();
    a2dImage missing(dir.File("none.png"), wxBITMAP_TYPE_PNG, 0, 0, 0, 0);
    EXPECT_EQ(missing.GetImage().GetWidth(), 100);
    EXPECT_DOUBLE_EQ(missing.GetHeight(), 100.0);
    EXPECT_TRUE(Reports().Contains("image file")) << Reports();

    // A file that is no image is reported, not asserted.
    a2dTest::WriteBytes(dir.File("bad.png"), "not a png");
    a2dImage later(Colours(), 0, 0);
    a2dTheGeneralGlobal->ClearErrors();
    A2D_EXPECT_NO_ASSERT(later.SetFilename(dir.File("bad.png"), wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(Reports().Contains("invalid image file")) << Reports();
    EXPECT_TRUE(SamePixels(later.GetImage(), Colours()));
    later.SetFilename(dir.File("c.png"), wxBITMAP_TYPE_JPEG, false);
    EXPECT_EQ(later.GetImageType(), wxBITMAP_TYPE_JPEG);
}

TEST(a2dImageTest, RectangleUnderOrOverTheImageAndOutlineWhenInverting)
{
    StockStyles stock;
    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, drawer);
    a2dIterC ic(part.Get(), 0);
    a2dSmrtPtr<a2dImage> image = new a2dImage(Colours(), 0, 0, 20, 10);
    image->SetOpacityFactor(90);
    auto order = [&]() {
        drawer->m_calls.clear();
        image->Update(a2dCanvasObject::updatemask_force);
        image->Render(ic, 1);
        std::vector<wxString> what;
        for (const RecordingDrawer::Call& call : drawer->m_calls)
            what.push_back(call.m_what);
        return what;
    };
    image->SetFill(*a2dStockTransparentFill);
    image->SetStroke(*a2dStockTransparentStroke);
    EXPECT_EQ(order(), (std::vector<wxString>{ "image" }));
    const RecordingDrawer::Call* drawn = drawer->Find("image");
    ASSERT_NE(drawn, nullptr);
    EXPECT_DOUBLE_EQ(drawn->m_x1, 0.0);
    EXPECT_DOUBLE_EQ(drawn->m_x2, 20.0);
    EXPECT_DOUBLE_EQ(drawn->m_y2, 10.0);
    EXPECT_DOUBLE_EQ(drawn->m_radius, 90.0);

    image->SetFill(a2dFill(*wxRED));
    EXPECT_EQ(order(), (std::vector<wxString>{ "rect", "image" }));
    const RecordingDrawer::Call* rect = drawer->Find("rect");
    ASSERT_NE(rect, nullptr);
    EXPECT_DOUBLE_EQ(rect->m_x1, -10.0);
    EXPECT_DOUBLE_EQ(rect->m_y2, 5.0);
    image->SetPatternOnTop(true);
    EXPECT_EQ(order(), (std::vector<wxString>{ "image", "rect" }));

    image->SetFill(*a2dStockTransparentFill);
    drawer->SetDrawStyle(a2dWIREFRAME_INVERT);
    EXPECT_EQ(order(), (std::vector<wxString>{ "rect" }));
}

TEST(a2dImageTest, HitOnItsRectangleWhateverTheSignOfItsSize)
{
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100);
    for (double w : { 20.0, -20.0 })
    {
        a2dSmrtPtr<a2dImage> image = new a2dImage(Colours(), 0, 0, w, 10);
        a2dIterC ic(part.Get(), 0);
        ic.SetHitMarginWorld(1.0);
        const struct
        {
            double x, y;
            bool hit;
        } points[] = { { 0, 0, true }, { 9.5, 4.5, true }, { 10.8, 0, true }, { 12, 0, false }, { 0, 6.5, false } };
        for (const auto& p : points)
        {
            a2dHitEvent event(p.x, p.y);
            EXPECT_EQ(image->IsHitWorld(ic, event) != nullptr, p.hit) << w << " " << p.x << "," << p.y;
        }
    }
}

TEST(a2dImageTest, ColourRangeGivesOneRectanglePerRun)
{
    // Row 0: inside at 2, 3, 4 and 7; row 1: the last pixel only.
    wxImage pixels(8, 2);
    pixels.SetRGB(wxRect(0, 0, 8, 2), 255, 255, 255);
    for (int x : { 2, 3, 4, 7 })
        pixels.SetRGB(x, 0, 10, 10, 10);
    pixels.SetRGB(7, 1, 173, 173, 175);
    a2dSmrtPtr<a2dImage> image = new a2dImage(pixels, 100, 50, 16, 4);
    image->SetLayer(3);
    const double cw = 2.0, ch = 2.0;

    std::unique_ptr<a2dCanvasObjectList> rects(
        image->ColourRangeToRectangles(wxColour(0, 0, 0), wxColour(173, 173, 175), false));
    ASSERT_EQ(rects->size(), 3u);
    const struct
    {
        double x, y, w;
    } expected[] = { { 2 * cw - 8, 2, 3 * cw }, { 7 * cw - 8, 2, cw }, { 7 * cw - 8, 2 - ch, cw } };
    size_t i = 0;
    for (const a2dCanvasObjectPtr& object : *rects)
    {
        a2dRect* rect = dynamic_cast<a2dRect*>(object.Get());
        ASSERT_NE(rect, nullptr);
        EXPECT_DOUBLE_EQ(rect->GetPosX(), expected[i].x) << i;
        EXPECT_DOUBLE_EQ(rect->GetPosY(), expected[i].y) << i;
        EXPECT_DOUBLE_EQ(rect->GetWidth(), expected[i].w) << i;
        EXPECT_DOUBLE_EQ(rect->GetHeight(), -ch) << i;
        EXPECT_EQ(rect->GetLayer(), 3) << i;
        ++i;
    }

    // With transform the image's placement comes after the rectangle's own.
    std::unique_ptr<a2dCanvasObjectList> placed(
        image->ColourRangeToRectangles(wxColour(0, 0, 0), wxColour(173, 173, 175), true));
    ASSERT_EQ(placed->size(), 3u);
    EXPECT_DOUBLE_EQ(placed->front()->GetPosX(), 100 + 2 * cw - 8);
    EXPECT_DOUBLE_EQ(placed->front()->GetPosY(), 52.0);
}

TEST(a2dImageTest, Base64ReadsAsTheToolkitsStrictModeDoes)
{
    const char* texts[] = { "QQ==", "QQ=", "QQ", "Q===", "QQ==QQ==", "QQ==Q", " QQ==", "QQ\n==", "QUJD", "QUJ=",
                            "QR==", "====", "=", "QUJDRA==", "QUJDRA", "QUJ", "QU=D", "Q=Q=", "QUJD=", "QUJDR===",
                            "QQ=A", "QU-D", "QU_D", "ab+/09AZ" };
    for (const char* text : texts)
    {
        const wxMemoryBuffer expected = wxBase64Decode(text, std::strlen(text), wxBase64DecodeMode_Strict);
        std::vector<unsigned char> bytes;
        const bool read = a2dImage::DecodeBase64(wxString::FromUTF8(text), bytes);
        EXPECT_EQ(read, expected.GetDataLen() > 0) << text;
        if (read)
        {
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
                      std::string(static_cast<const char*>(expected.GetData()), expected.GetDataLen()))
                << text;
        }
    }
    // Characters outside ASCII are refused, whatever their low byte.
    std::vector<unsigned char> bytes;
    EXPECT_FALSE(a2dImage::DecodeBase64(wxString(L"QUŁD"), bytes));
    EXPECT_FALSE(a2dImage::DecodeBase64(wxString(L"QUJĀ"), bytes));
    EXPECT_TRUE(a2dImage::DecodeBase64(wxString(), bytes));
    EXPECT_TRUE(bytes.empty());
}

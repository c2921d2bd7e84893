// The images placed by their corners: defaults and creation by class name, the pixels
// of an a2dImageMM in a file beside the document, the rectangle's attributes, the
// drawing order and hits.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"
#include "artbase/a2dGlobal.h"
#include "artbase/a2dStockStyles.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dImageMM.h"
#include "canvas/a2dRect.h"

#include <wx/filename.h>
#include <wx/mstream.h>

#include <cstring>
#include <memory>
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

std::string Attribute(const std::string& xml, const std::string& name)
{
    std::smatch match;
    if (std::regex_search(xml, match, std::regex(" " + name + "=\"([^\"]*)\"")))
        return match[1];
    return "<none>";
}

std::string SaveAsDocument(a2dObject& object, const wxString& path)
{
    a2dStringOutputStream stream;
    a2dIOHandlerXmlSerOut out;
    out.SetFileName(wxFileName(path));
    out.Save(stream, &object);
    return stream.GetBytes();
}

template <class T>
a2dSmrtPtr<T> LoadAsDocument(const std::string& xml, const wxString& path)
{
    a2dTheGeneralGlobal->ClearErrors();
    wxMemoryInputStream stream(xml.data(), xml.size());
    a2dIOHandlerXmlSerIn reader;
    reader.SetFileName(wxFileName(path));
    a2dRootObjectReader root;
    if (!reader.Load(stream, &root))
        return nullptr;
    return a2dSmrtPtr<T>(dynamic_cast<T*>(root.m_loaded.Get()));
}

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

// The working directory moved to dir while it lives.
struct WorkingDir
{
    wxString saved = wxGetCwd();
    explicit WorkingDir(const wxString& dir) { wxSetWorkingDirectory(dir); }
    ~WorkingDir() { wxSetWorkingDirectory(saved); }
};
} // namespace

TEST(a2dImageMMTest, DefaultsAndCreationByClassName)
{
    a2dSmrtPtr<a2dObject> rgba(wxDynamicCast(wxCreateDynamicObject("a2dRgbaImage"), a2dObject));
    a2dRgbaImage* made = wxDynamicCast(rgba.Get(), a2dRgbaImage);
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->GetPatternOnTop());
    EXPECT_EQ(made->GetOpacity(), 255);
    EXPECT_FALSE(made->GetPixels().IsOk());
    EXPECT_DOUBLE_EQ(made->GetMaxX(), 0.0);

    a2dSmrtPtr<a2dObject> mm(wxDynamicCast(wxCreateDynamicObject("a2dImageMM"), a2dObject));
    a2dImageMM* image = wxDynamicCast(mm.Get(), a2dImageMM);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetImage().GetWidth(), 10);
    EXPECT_EQ(image->GetImageType(), wxBITMAP_TYPE_PNG);
    EXPECT_FALSE(image->GetPatternOnTop());
    EXPECT_DOUBLE_EQ(image->GetMaxX(), 10.0);
    EXPECT_DOUBLE_EQ(image->GetMaxY(), 10.0);
    EXPECT_TRUE(image->IsKindOf(wxCLASSINFO(a2dRectMM)));
    EXPECT_EQ(wxCreateDynamicObject("a2dRectMM"), nullptr);

    // The pixel constructor: the image's size, the alpha also the opacity, a deep copy.
    a2dSmrtPtr<a2dRgbaImage> pixels = new a2dRgbaImage(5, 6, Colours(), 90);
    EXPECT_EQ(pixels->GetOpacity(), 90);
    EXPECT_DOUBLE_EQ(pixels->GetMaxX(), 4.0);
    EXPECT_DOUBLE_EQ(pixels->GetMaxY(), 2.0);
    EXPECT_DOUBLE_EQ(pixels->GetPosX(), 5.0);
    EXPECT_EQ(pixels->GetPixels().GetPixel(0, 0)[3], 90);
    a2dSmrtPtr<a2dObject> copy(pixels->Clone(a2dObject::clone_flat));
    const a2dRgbaImage* copied = wxDynamicCast(copy.Get(), a2dRgbaImage);
    ASSERT_TRUE(copied);
    EXPECT_NE(copied->GetPixels().GetData(), pixels->GetPixels().GetData());
    EXPECT_EQ(std::memcmp(copied->GetPixels().GetData(), pixels->GetPixels().GetData(), 4 * 2 * 4), 0);
    EXPECT_EQ(copied->GetOpacity(), 90);
}

TEST(a2dImageMMTest, ContourWidthIsWrittenWithOrWithoutRounding)
{
    const struct
    {
        double radius, contour;
        const char* radiusText;
        const char* contourText;
    } cases[] = {
        { 0, 0, "<none>", "<none>" },
        { 0, 2.5, "<none>", "2.5" },
        { 3, 0, "3", "<none>" },
        { -3, 1, "-3", "1" },
    };
    for (const auto& c : cases)
    {
        a2dRgbaImage image(0, 0, Colours(), 255);
        image.SetCorners(-1, -2, 7, 8.5);
        image.SetRadius(c.radius);
        image.SetContourWidth(c.contour);
        const std::string xml = SaveXml(image);
        EXPECT_EQ(Attribute(xml, "radius"), c.radiusText) << xml;
        EXPECT_EQ(Attribute(xml, "contourwidth"), c.contourText) << xml;
        EXPECT_NE(xml.find("minx=\"-1\" miny=\"-2\" maxx=\"7\" maxy=\"8.5\""), std::string::npos) << xml;
        a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(xml);
        a2dRgbaImage* back = wxDynamicCast(loaded.Get(), a2dRgbaImage);
        ASSERT_TRUE(back) << xml;
        EXPECT_DOUBLE_EQ(back->GetRadius(), c.radius);
        EXPECT_DOUBLE_EQ(back->GetContourWidth(), c.contour);
        EXPECT_DOUBLE_EQ(back->GetMinY(), -2.0);
        EXPECT_DOUBLE_EQ(back->GetMaxY(), 8.5);
        // Its pixels are not kept in the document.
        EXPECT_FALSE(back->GetPixels().IsOk());
    }
}

TEST(a2dImageMMTest, PixelsAreWrittenBesideTheDocumentAndFoundThereFirst)
{
    a2dTest::TempDir documents, library, elsewhere;
    ImagePath path(library.Path());
    WorkingDir cwd(elsewhere.Path());
    const wxString document = documents.File("drawing.cvg");

    a2dImageMM image(Colours(), 0, 0, 8, 4);
    image.SetName("pic.png");
    a2dTheGeneralGlobal->ClearErrors();
    const std::string xml = SaveAsDocument(image, document);
    EXPECT_EQ(Reports(), "");
    EXPECT_EQ(Attribute(xml, "filename"), "pic.png");
    EXPECT_EQ(Attribute(xml, "type"), "15");
    EXPECT_EQ(Attribute(xml, "patternontop"), "false");
    ASSERT_TRUE(wxFileExists(documents.File("pic.png")));
    // Nothing where the program happens to run.
    EXPECT_FALSE(wxFileExists(elsewhere.File("pic.png")));
    wxImage written;
    ASSERT_TRUE(written.LoadFile(documents.File("pic.png"), wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(SamePixels(written, Colours()));

    // Beside the document wins against the path list.
    ASSERT_TRUE(wxImage(3, 3, true).SaveFile(library.File("pic.png"), wxBITMAP_TYPE_PNG));
    a2dSmrtPtr<a2dImageMM> back = LoadAsDocument<a2dImageMM>(xml, document);
    ASSERT_TRUE(back);
    EXPECT_EQ(Reports(), "");
    EXPECT_TRUE(SamePixels(back->GetImage(), Colours()));
    EXPECT_EQ(back->GetFilename(), "pic.png");
    EXPECT_DOUBLE_EQ(back->GetMaxX(), 8.0);

    // Then the path list.
    ASSERT_TRUE(wxRemoveFile(documents.File("pic.png")));
    back = LoadAsDocument<a2dImageMM>(xml, document);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetImage().GetWidth(), 3);

    // Nowhere, or not an image: reported, the default image kept.
    ASSERT_TRUE(wxRemoveFile(library.File("pic.png")));
    back = LoadAsDocument<a2dImageMM>(xml, document);
    ASSERT_TRUE(back);
    EXPECT_TRUE(Reports().Contains("could not open file pic.png for loading image")) << Reports();
    EXPECT_EQ(back->GetImage().GetWidth(), 10);
    a2dTest::WriteBytes(documents.File("pic.png"), "no picture");
    A2D_EXPECT_NO_ASSERT(back = LoadAsDocument<a2dImageMM>(xml, document));
    ASSERT_TRUE(back);
    EXPECT_TRUE(Reports().Contains("could not open file pic.png for loading image")) << Reports();
}

TEST(a2dImageMMTest, OnlyPlainNamesAreWrittenAndAFailedWriteIsReported)
{
    a2dTest::TempDir documents;
    ASSERT_TRUE(wxFileName::Mkdir(documents.File("sub")));
    const wxString document = documents.File("sub/drawing.cvg");
    for (const wxString& name : { wxString("../escaped.png"), wxString("inner/pic.png"), documents.File("abs.png"),
                                  wxString("..") })
    {
        a2dImageMM image(Colours(), 0, 0, 4, 2);
        image.SetName(name);
        a2dTheGeneralGlobal->ClearErrors();
        const std::string xml = SaveAsDocument(image, document);
        EXPECT_EQ(Attribute(xml, "filename"), std::string(name.utf8_str()));
        EXPECT_EQ(Reports(), "") << name;
    }
    EXPECT_FALSE(wxFileExists(documents.File("escaped.png")));
    EXPECT_FALSE(wxFileExists(documents.File("abs.png")));
    EXPECT_FALSE(wxDirExists(documents.File("sub/inner")));

    // A named file keeps its name and is not written again.
    a2dImageMM named(Colours(), 0, 0, 4, 2);
    named.SetName("object.png");
    named.SetFilename("given.png", wxBITMAP_TYPE_PNG, false);
    const std::string xml = SaveAsDocument(named, document);
    EXPECT_EQ(Attribute(xml, "filename"), "given.png");
    EXPECT_FALSE(wxFileExists(documents.File("sub/object.png")));

    // A document folder that does not exist: reported, the document still written.
    a2dImageMM image(Colours(), 0, 0, 4, 2);
    image.SetName("pic.png");
    a2dTheGeneralGlobal->ClearErrors();
    const std::string missing = SaveAsDocument(image, documents.File("none/drawing.cvg"));
    EXPECT_TRUE(Reports().Contains("could not write image file")) << Reports();
    EXPECT_EQ(Attribute(missing, "patternontop"), "false");
}

TEST(a2dImageMMTest, WithoutAFileNameABlankImageOfItsSizeWithinBounds)
{
    const struct
    {
        const char* corners;
        int width, height;
    } cases[] = {
        { "minx=\"0\" miny=\"0\" maxx=\"12.9\" maxy=\"3\"", 12, 3 },
        { "minx=\"0\" miny=\"0\" maxx=\"1e12\" maxy=\"-5\"", 4096, 1 },
        { "minx=\"5\" miny=\"0\" maxx=\"0\" maxy=\"0.5\"", 1, 1 },
    };
    for (const auto& c : cases)
    {
        a2dImageMM image;
        std::string xml = SaveXml(image);
        xml = std::regex_replace(xml, std::regex("minx=\"[^\"]*\" miny=\"[^\"]*\" maxx=\"[^\"]*\" maxy=\"[^\"]*\""),
                                 c.corners);
        xml = std::regex_replace(xml, std::regex("filename=\"[^\"]*\""), "filename=\"\"");
        a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(xml);
        a2dImageMM* back = wxDynamicCast(loaded.Get(), a2dImageMM);
        ASSERT_TRUE(back) << xml;
        EXPECT_EQ(back->GetImage().GetWidth(), c.width) << xml;
        EXPECT_EQ(back->GetImage().GetHeight(), c.height) << c.corners;
    }
}

TEST(a2dImageMMTest, DrawingOrderOfPixelsAndRectangle)
{
    StockStyles stock;
    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, drawer);
    a2dIterC ic(part.Get(), 0);
    auto order = [&](a2dCanvasObject& object) {
        drawer->m_calls.clear();
        object.Update(a2dCanvasObject::updatemask_force);
        object.Render(ic, 1);
        std::vector<wxString> what;
        for (const RecordingDrawer::Call& call : drawer->m_calls)
            what.push_back(call.m_what);
        return what;
    };
    using Calls = std::vector<wxString>;

    a2dSmrtPtr<a2dRgbaImage> rgba = new a2dRgbaImage(0, 0, Colours(), 70);
    rgba->SetCorners(2, 3, 22, 13);
    rgba->SetFill(*a2dStockTransparentFill);
    rgba->SetStroke(*a2dStockTransparentStroke);
    EXPECT_EQ(order(*rgba), (Calls{ "imagergba" }));
    const RecordingDrawer::Call* drawn = drawer->Find("imagergba");
    ASSERT_NE(drawn, nullptr);
    EXPECT_DOUBLE_EQ(drawn->m_x1, 2.0);
    EXPECT_DOUBLE_EQ(drawn->m_y1, 3.0);
    EXPECT_DOUBLE_EQ(drawn->m_x2, 20.0);
    EXPECT_DOUBLE_EQ(drawn->m_y2, 10.0);
    EXPECT_DOUBLE_EQ(drawn->m_radius, 70.0);
    rgba->SetFill(a2dFill(*wxRED));
    EXPECT_EQ(order(*rgba), (Calls{ "rect", "imagergba" }));
    rgba->SetPatternOnTop(true);
    EXPECT_EQ(order(*rgba), (Calls{ "imagergba", "rect" }));
    rgba->SetSelected(true);
    EXPECT_EQ(order(*rgba), (Calls{ "imagergba", "rect", "rect" }));
    // Read from a document it has no pixels: only its rectangle shows.
    rgba->SetSelected(false);
    rgba->SetPixels(a2dImageRGBA());
    EXPECT_EQ(order(*rgba), (Calls{ "rect" }));

    a2dSmrtPtr<a2dImageMM> image = new a2dImageMM(Colours(), 0, 0, 20, 10);
    image->SetCorners(2, 3, 22, 13);
    image->SetFill(*a2dStockTransparentFill);
    image->SetStroke(*a2dStockTransparentStroke);
    EXPECT_EQ(order(*image), (Calls{ "image" }));
    drawn = drawer->Find("image");
    ASSERT_NE(drawn, nullptr);
    EXPECT_DOUBLE_EQ(drawn->m_x1, 12.0);
    EXPECT_DOUBLE_EQ(drawn->m_y1, 8.0);
    EXPECT_DOUBLE_EQ(drawn->m_radius, 255.0);
    image->SetSelected(true);
    EXPECT_EQ(order(*image), (Calls{ "rect", "image" }));
    const RecordingDrawer::Call* rect = drawer->Find("rect");
    ASSERT_NE(rect, nullptr);
    EXPECT_DOUBLE_EQ(rect->m_x1, 2.0);
    EXPECT_DOUBLE_EQ(rect->m_y1, 3.0);
    image->SetPatternOnTop(true);
    EXPECT_EQ(order(*image), (Calls{ "image", "rect" }));
    image->SetSelected(false);
    drawer->SetDrawStyle(a2dWIREFRAME_INVERT);
    EXPECT_EQ(order(*image), (Calls{ "rect" }));
    EXPECT_EQ(order(*rgba), (Calls{ "rect", "rect" }));
}

TEST(a2dImageMMTest, HitsOnTheRectangleWithinTheMargin)
{
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100);
    a2dSmrtPtr<a2dRgbaImage> rgba = new a2dRgbaImage(0, 0, Colours(), 255);
    rgba->SetCorners(-10, -5, 10, 5);
    rgba->SetContourWidth(1.0);
    a2dSmrtPtr<a2dImageMM> image = new a2dImageMM(Colours(), 0, 0, 20, 10);
    image->SetCorners(-10, -5, 10, 5);
    for (a2dCanvasObject* object : { static_cast<a2dCanvasObject*>(rgba.Get()), static_cast<a2dCanvasObject*>(image.Get()) })
    {
        object->Update(a2dCanvasObject::updatemask_force);
        a2dIterC ic(part.Get(), 0);
        ic.SetHitMarginWorld(1.0);
        const struct
        {
            double x, y;
            bool hit;
        } points[] = { { 0, 0, true }, { 9.5, 4.5, true }, { 10.8, 0, true }, { 13, 0, false }, { 0, 7.5, false } };
        for (const auto& p : points)
        {
            a2dHitEvent event(p.x, p.y);
            EXPECT_EQ(object->IsHitWorld(ic, event) != nullptr, p.hit)
                << object->GetClassInfo()->GetClassName() << " " << p.x << "," << p.y;
        }
    }
}

TEST(a2dImageMMTest, ColourRangeGivesOneRectanglePerRunFromTheCorner)
{
    // Row 0 (the top): inside at 2, 3, 4 and 7; row 1: the last pixel only.
    wxImage pixels(8, 2);
    pixels.SetRGB(wxRect(0, 0, 8, 2), 255, 255, 255);
    for (int x : { 2, 3, 4, 7 })
        pixels.SetRGB(x, 0, 10, 10, 10);
    pixels.SetRGB(7, 1, 173, 173, 175);
    a2dSmrtPtr<a2dImageMM> image = new a2dImageMM(pixels, 100, 50, 16, 4);
    image->SetLayer(3);

    std::unique_ptr<a2dCanvasObjectList> rects(
        image->ColourRangeToRectangles(wxColour(0, 0, 0), wxColour(173, 173, 175), false));
    ASSERT_EQ(rects->size(), 3u);
    const struct
    {
        double x, y, w;
    } expected[] = { { 4, 4, 6 }, { 14, 4, 2 }, { 14, 2, 2 } };
    size_t i = 0;
    for (const a2dCanvasObjectPtr& object : *rects)
    {
        a2dRect* rect = dynamic_cast<a2dRect*>(object.Get());
        ASSERT_NE(rect, nullptr);
        EXPECT_DOUBLE_EQ(rect->GetPosX(), expected[i].x) << i;
        EXPECT_DOUBLE_EQ(rect->GetPosY(), expected[i].y) << i;
        EXPECT_DOUBLE_EQ(rect->GetWidth(), expected[i].w) << i;
        EXPECT_DOUBLE_EQ(rect->GetHeight(), -2.0) << i;
        EXPECT_EQ(rect->GetLayer(), 3) << i;
        ++i;
    }
    std::unique_ptr<a2dCanvasObjectList> placed(
        image->ColourRangeToRectangles(wxColour(0, 0, 0), wxColour(173, 173, 175), true));
    ASSERT_EQ(placed->size(), 3u);
    EXPECT_DOUBLE_EQ(placed->front()->GetPosX(), 104.0);
    EXPECT_DOUBLE_EQ(placed->front()->GetPosY(), 54.0);
}

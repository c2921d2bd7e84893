// Printing a drawing part: the preview path draws straight into a memory device
// context, a printer page goes through an off-screen bitmap (PostScript to a file and
// SVG, where the placement can be read back); margins, stretch and aspect, title and
// footer, and the part on the screen left as it was.
#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dStockStyles.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDcDrawer.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dDrawingPrintOut.h"
#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dRect.h"

#include <wx/dcmemory.h>
#include <wx/dcps.h>
#include <wx/dcsvg.h>
#include <wx/paper.h>
#include <wx/generic/printps.h>
#include <wx/regex.h>

#include <memory>

namespace
{
wxColour PixelOf(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Reads the members that a derived printout reads, from any printout.
struct Members : a2dDrawingPrintOut
{
    static wxPageSetupDialogData* PageSetup(a2dDrawingPrintOut& p) { return p.*(&Members::m_pageSetupData); }
    static wxUint16 PrintType(a2dDrawingPrintOut& p) { return p.*(&Members::m_printType); }
    static a2dDrawingPart* Part(a2dDrawingPrintOut& p) { return p.*(&Members::m_drawingPart); }
    static const wxString& Title(a2dDrawingPrintOut& p) { return p.*(&Members::m_title); }
    static const wxString& Footer(a2dDrawingPrintOut& p) { return p.*(&Members::m_footer); }
    static bool DrawFrame(a2dDrawingPrintOut& p) { return p.*(&Members::m_drawFrame); }
    static bool Stretch(a2dDrawingPrintOut& p) { return p.*(&Members::m_stretch); }
};

// A drawing with one red rectangle over the world rectangle (0, 0)-(100, 50), shown by
// a part whose 100 by 50 pixel view maps exactly that rectangle.
struct Scene
{
    a2dSmrtPtr<a2dDrawing> drawing;
    a2dSmrtPtr<a2dDrawingPart> part;

    explicit Scene(bool withRect = true)
    {
        drawing = new a2dDrawing(wxEmptyString, a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr);
        drawing->SetDescription(wxS("Kessel 1"));
        // Without the rectangle in the view a small one far outside it: an empty
        // object would show its origin cross.
        a2dRect* rect = withRect ? new a2dRect(0, 0, 100, 50) : new a2dRect(5000, 5000, 1, 1);
        rect->SetFill(a2dFill(*wxRED));
        rect->SetStroke(a2dStroke(*wxRED, 0.0));
        drawing->GetRootObject()->Append(rect);
        drawing->GetRootObject()->Update(a2dCanvasObject::updatemask_force);
        part = new a2dDrawingPart(100, 50);
        part->SetShowObject(drawing->GetRootObject());
        part->SetDrawStyle(0x1);
        part->GetDrawer2D()->SetMappingWidthHeight(0, 0, 100, 50);
    }
};

// A page of w by h pixels that measures wmm by hmm millimetres.
void SetPage(wxPrintout& printout, wxDC& dc, int w, int h, int wmm, int hmm)
{
    printout.SetDC(&dc);
    printout.SetPageSizePixels(w, h);
    printout.SetPageSizeMM(wmm, hmm);
}

wxImage PrintIntoMemory(wxPrintout& printout, int w, int h, int wmm, int hmm)
{
    wxBitmap page(w, h, 24);
    {
        wxMemoryDC dc(page);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        SetPage(printout, dc, w, h, wmm, hmm);
        EXPECT_TRUE(printout.OnPrintPage(1));
        printout.SetDC(nullptr);
    }
    return page.ConvertToImage();
}

wxPageSetupDialogData Margins(int left, int top, int right, int bottom)
{
    wxPageSetupDialogData data;
    data.SetMarginTopLeft(wxPoint(left, top));
    data.SetMarginBottomRight(wxPoint(right, bottom));
    return data;
}
} // namespace

TEST(a2dDrawingPrintOutTest, OnePageAndThePartsOwnPrintout)
{
    Scene scene;
    wxPageSetupDialogData setup = Margins(0, 0, 0, 0);
    std::unique_ptr<wxPrintout> made(scene.part->OnCreatePrintout(20, &setup));
    a2dDrawingPrintOut* printout = dynamic_cast<a2dDrawingPrintOut*>(made.get());
    ASSERT_TRUE(printout);
    EXPECT_EQ(printout->GetTitle(), wxS("Kessel 1"));
    EXPECT_EQ(Members::Title(*printout), wxS("Kessel 1"));
    EXPECT_TRUE(Members::Footer(*printout).empty());
    EXPECT_EQ(Members::PrintType(*printout), 20);
    EXPECT_EQ(Members::Part(*printout), scene.part.Get());
    EXPECT_EQ(Members::PageSetup(*printout), &setup);
    EXPECT_FALSE(Members::DrawFrame(*printout));
    EXPECT_FALSE(Members::Stretch(*printout));
    EXPECT_TRUE(printout->HasPage(1));
    EXPECT_FALSE(printout->HasPage(2));
    int pages[4] = { 0, 0, 0, 0 };
    printout->GetPageInfo(&pages[0], &pages[1], &pages[2], &pages[3]);
    for (int page : pages)
        EXPECT_EQ(page, 1);

    scene.part->SetPrintTitleFromDrawing(false);
    std::unique_ptr<wxPrintout> untitled(scene.part->OnCreatePrintout(21, &setup));
    EXPECT_TRUE(untitled->GetTitle().empty());
}

TEST(a2dDrawingPrintOutTest, TheViewsRectangleKeepsItsProportionsOrStretches)
{
    Scene scene;
    wxPageSetupDialogData setup = Margins(0, 0, 0, 0);
    struct Case
    {
        wxUint16 type;
        bool stretch;
        wxColour lowerHalf;
    } cases[] = { { 22, false, *wxWHITE }, { 23, false, *wxWHITE }, { 22, true, *wxRED }, { 23, true, *wxRED } };
    for (const Case& c : cases)
    {
        a2dDrawingPrintOut printout(&setup, scene.part.Get(), wxEmptyString, wxEmptyString, c.type, false, c.stretch);
        // Zero margins: the picture starts at the device context's origin.
        const wxImage page = PrintIntoMemory(printout, 200, 200, 100, 100);
        EXPECT_EQ(PixelOf(page, 0, 0), *wxRED) << c.type << c.stretch;
        EXPECT_EQ(PixelOf(page, 199, 90), *wxRED) << c.type << c.stretch;
        EXPECT_EQ(PixelOf(page, 100, 150), c.lowerHalf) << c.type << c.stretch;
        EXPECT_EQ(PixelOf(page, 199, 199), c.lowerHalf) << c.type << c.stretch;
    }
}

TEST(a2dDrawingPrintOutTest, OtherPrintTypesFitTheWholeShownObject)
{
    Scene scene;
    // The view shows only the left quarter of the rectangle.
    scene.part->GetDrawer2D()->SetMappingWidthHeight(0, 0, 25, 12.5);
    wxPageSetupDialogData setup = Margins(0, 0, 0, 0);
    for (wxUint16 type : { 20, 21 })
    {
        a2dDrawingPrintOut whole(&setup, scene.part.Get(), wxEmptyString, wxEmptyString, type, false, false);
        const wxImage page = PrintIntoMemory(whole, 200, 200, 100, 100);
        // The whole rectangle fits the width, centred in the height.
        EXPECT_EQ(PixelOf(page, 100, 100), *wxRED) << type;
        EXPECT_EQ(PixelOf(page, 100, 5), *wxWHITE) << type;
        EXPECT_EQ(PixelOf(page, 100, 195), *wxWHITE) << type;
    }
    a2dDrawingPrintOut shown(&setup, scene.part.Get(), wxEmptyString, wxEmptyString, 22, false, false);
    const wxImage page = PrintIntoMemory(shown, 200, 200, 100, 100);
    EXPECT_EQ(PixelOf(page, 100, 5), *wxRED);
    EXPECT_EQ(PixelOf(page, 100, 95), *wxRED);
}

TEST(a2dDrawingPrintOutTest, MarginsPlaceThePictureAndTheFrameSurroundsIt)
{
    Scene scene;
    // 2 pixels per millimetre: left 10, top 5, right 20, bottom 15 millimetres.
    wxPageSetupDialogData setup = Margins(10, 5, 20, 15);
    a2dDrawingPrintOut printout(&setup, scene.part.Get(), wxEmptyString, wxEmptyString, 22, true, true);
    const wxImage page = PrintIntoMemory(printout, 200, 160, 100, 80);
    // L 20, T 10, W 140, H 120.
    EXPECT_EQ(PixelOf(page, 21, 11), *wxRED);
    EXPECT_EQ(PixelOf(page, 158, 128), *wxRED);
    for (const wxPoint& outside : { wxPoint(10, 50), wxPoint(100, 5), wxPoint(170, 50), wxPoint(100, 140) })
        EXPECT_EQ(PixelOf(page, outside.x, outside.y), *wxWHITE) << outside.x << "," << outside.y;

    // The red frame lies on the printable area's border.
    Scene blank(false);
    a2dDrawingPrintOut framed(&setup, blank.part.Get(), wxEmptyString, wxEmptyString, 22, true, false);
    const wxImage frame = PrintIntoMemory(framed, 200, 160, 100, 80);
    for (const wxPoint& border : { wxPoint(20, 60), wxPoint(159, 60), wxPoint(90, 10), wxPoint(90, 129) })
        EXPECT_EQ(PixelOf(frame, border.x, border.y), *wxRED) << border.x << "," << border.y;
    for (const wxPoint& off : { wxPoint(90, 60), wxPoint(10, 60), wxPoint(170, 60), wxPoint(90, 140) })
        EXPECT_EQ(PixelOf(frame, off.x, off.y), *wxWHITE) << off.x << "," << off.y;
}

TEST(a2dDrawingPrintOutTest, MarginsLargerThanThePageLeaveOutThePicture)
{
    Scene scene;
    wxPageSetupDialogData setup = Margins(60, 0, 60, 0);
    a2dDrawingPrintOut printout(&setup, scene.part.Get(), wxEmptyString, wxEmptyString, 22, true, false);
    wxImage page;
    A2D_EXPECT_NO_ASSERT(page = PrintIntoMemory(printout, 200, 160, 100, 80));
    for (int x = 0; x < 200; x += 7)
        for (int y = 0; y < 160; y += 7)
            ASSERT_EQ(PixelOf(page, x, y), *wxWHITE) << x << "," << y;

    // A device context so small that the title's size would be 0 points.
    a2dDrawingPrintOut tiny(&setup, scene.part.Get(), wxS("T"), wxS("F"), 20, false, false);
    A2D_EXPECT_NO_ASSERT(PrintIntoMemory(tiny, 30, 30, 10, 10));
}

TEST(a2dDrawingPrintOutTest, OriginAndGridAreNeverPrintedAndTheScreenPartStaysAsItWas)
{
    Scene scene(false);
    a2dDrawingPart& part = *scene.part;
    part.SetShowOrigin(true);
    part.SetGrid(true);
    part.SetGridLines(true);
    part.SetGridX(10);
    part.SetGridY(10);
    a2dDrawer2D* drawer = part.GetDrawer2D();
    // The origin in the middle of the view.
    drawer->SetMappingWidthHeight(-50, -25, 100, 50);
    part.UpdateArea(0, 0, 100, 50, 0);
    const wxImage screen = drawer->GetBuffer().ConvertToImage();
    bool marked = false;
    for (int x = 0; x < 100 && !marked; ++x)
        for (int y = 0; y < 50 && !marked; ++y)
            marked = PixelOf(screen, x, y) != *wxWHITE;
    ASSERT_TRUE(marked) << "the screen shows neither grid nor origin";
    const a2dAffineMatrix mapping = drawer->GetUserToDeviceTransform();

    wxPageSetupDialogData setup = Margins(0, 0, 0, 0);
    a2dDrawingPrintOut printout(&setup, &part, wxEmptyString, wxEmptyString, 22, false, false);
    const wxImage page = PrintIntoMemory(printout, 200, 100, 100, 50);
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 100; ++y)
            ASSERT_EQ(PixelOf(page, x, y), *wxWHITE) << x << "," << y;

    EXPECT_EQ(part.GetDrawer2D(), drawer);
    EXPECT_TRUE(part.GetShowOrigin());
    EXPECT_TRUE(part.GetGrid());
    EXPECT_TRUE(part.GetEvtHandlerEnabled());
    EXPECT_EQ(part.GetShowObject(), scene.drawing->GetRootObject());
    EXPECT_TRUE(drawer->GetUserToDeviceTransform() == mapping);
    EXPECT_EQ(part.GetBufferWidth(), 100);
    EXPECT_EQ(part.GetBufferHeight(), 50);
    const wxImage after = drawer->GetBuffer().ConvertToImage();
    EXPECT_TRUE(std::equal(screen.GetData(), screen.GetData() + 100 * 50 * 3, after.GetData()));
    EXPECT_EQ(a2dCanvasGlobals->GetActiveDrawingPart(), &part);
}

TEST(a2dDrawingPrintOutTest, APrinterPageGoesThroughABitmapBetweenTheMargins)
{
    Scene scene;
    wxPageSetupDialogData setup = Margins(10, 5, 20, 15);
    // Title and footer on a page 1000 pixels wide; the SVG keeps their coordinates.
    a2dTest::TempDir dir;
    const wxString file = dir.File(wxS("page.svg"));
    wxString title = wxS("Heizkreis");
    int tw = 0;
    {
        wxSVGFileDC dc(file, 1000, 800);
        const wxFont font(12, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString);
        dc.SetFont(font);
        // A title of odd width, so that both halves are truncated.
        while ((tw = dc.GetTextExtent(title).x) % 2 == 0)
            title += wxS("i");
        a2dDrawingPrintOut printout(&setup, scene.part.Get(), title, wxS("Seite 1"), 22, false, false);
        SetPage(printout, dc, 1000, 800, 500, 400);
        EXPECT_TRUE(printout.OnPrintPage(1));
    }
    const std::string svg = a2dTest::ReadBytes(file);
    ASSERT_FALSE(svg.empty());
    // S = 800 * 0.015 = 12; the title at x = 500 - tw / 2, y = 12.
    const int titleX = 500 - tw / 2;
    const std::string titleAt = wxString::Format("<text x=\"%d.00\"", titleX).utf8_string();
    EXPECT_NE(svg.find(titleAt + " y="), std::string::npos) << titleAt << "\n" << svg;
    EXPECT_NE(svg.find(">" + title.utf8_string() + "</text>"), std::string::npos);
    // The footer at x = S.
    EXPECT_NE(svg.find("<text x=\"12.00\""), std::string::npos);
    EXPECT_NE(svg.find(">Seite 1</text>"), std::string::npos);
    // The picture: one bitmap of W 940 by H 760 at L 20, T 10.
    EXPECT_NE(svg.find("<image x=\"20\" y=\"10\" width=\"940px\" height=\"760px\""), std::string::npos) << svg;
}

TEST(a2dDrawingPrintOutTest, PrintsToAPostScriptFile)
{
    Scene scene;
    a2dTest::TempDir dir;
    wxPrintData data;
    data.SetFilename(dir.File(wxS("page.ps")));
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetPaperId(wxPAPER_A4);
    wxPageSetupDialogData setup(data);
    setup.SetMarginTopLeft(wxPoint(10, 10));
    setup.SetMarginBottomRight(wxPoint(10, 10));
    a2dDrawingPrintOut printout(&setup, scene.part.Get(), wxS("Anlage"), wxEmptyString, 20, true, false);
    {
        wxPostScriptDC dc(data);
        ASSERT_TRUE(dc.IsOk());
        ASSERT_TRUE(dc.StartDoc(wxS("Anlage")));
        dc.StartPage();
        int w = 0, h = 0;
        dc.GetSize(&w, &h);
        SetPage(printout, dc, w, h, 210, 297);
        EXPECT_TRUE(printout.OnPrintPage(1));
        dc.EndPage();
        dc.EndDoc();
    }
    const std::string ps = a2dTest::ReadBytes(data.GetFilename());
    ASSERT_FALSE(ps.empty());
    EXPECT_EQ(ps.compare(0, 4, "%!PS"), 0);
    EXPECT_NE(ps.find("Anlage"), std::string::npos);
    // The picture as an image, the frame in red.
    EXPECT_NE(ps.find("image"), std::string::npos);
}

TEST(a2dDrawingPrintOutTest, TheModuleInstallsThePostScriptFactoryAndAPaperDatabase)
{
    EXPECT_TRUE(wxThePrintPaperDatabase);
    a2dPrintFactory* factory = dynamic_cast<a2dPrintFactory*>(wxPrintFactory::GetFactory());
    ASSERT_TRUE(factory);
    wxPrintDialogData data;
    std::unique_ptr<wxPrinterBase> printer(factory->CreatePrinter(&data));
    EXPECT_TRUE(dynamic_cast<wxPostScriptPrinter*>(printer.get()));
    Scene scene;
    wxPageSetupDialogData setup = Margins(0, 0, 0, 0);
    std::unique_ptr<wxPrintPreviewBase> preview(
        factory->CreatePrintPreview(scene.part->OnCreatePrintout(21, &setup), scene.part->OnCreatePrintout(20, &setup),
                                    &data));
    EXPECT_TRUE(dynamic_cast<wxPostScriptPrintPreview*>(preview.get()));
    ASSERT_TRUE(wxNullLayerInfo);
    EXPECT_EQ(wxNullLayerInfo->GetName(), wxS("not defined"));
}

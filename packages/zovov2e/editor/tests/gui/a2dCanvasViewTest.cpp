// The canvas view: its drawing part and document, events offered to its window first,
// its printout (one page of the view's drawing part with title, file line and frame,
// the visible area or the whole drawing), and the overview window.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvas.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasSim.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dDrawingPrintOut.h"
#include "canvas/a2dRect.h"
#include "docview/a2dDocument.h"
#include "docview/a2dViewEvent.h"
#include "editor/a2dCanvasDocument.h"
#include "editor/a2dCanvasView.h"

#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/frame.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace
{

wxColour PixelOf(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

class OtherDocument : public a2dDocument
{
};

// A canvas document with a red rectangle over the world rectangle (0, 0)-(200, 100),
// shown by a canvas window in a frame through a canvas view; the view's drawing part
// maps exactly that rectangle onto 200 by 100 pixels.
struct ViewScene
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "view");
    a2dCanvas* canvas = nullptr;
    a2dSmrtPtr<a2dCanvasDocument> document = new a2dCanvasDocument;
    a2dSmrtPtr<a2dCanvasView> view = new a2dCanvasView;

    ViewScene()
    {
        document->SetDescription(wxS("Kessel 2"));
        document->SetFilename(wxFileName(wxS("/anlagen/haus.cvg")));
        a2dRect* rect = new a2dRect(0, 0, 200, 100);
        rect->SetFill(a2dFill(*wxRED));
        rect->SetStroke(a2dStroke(*wxRED, 0.0));
        document->GetDrawing()->GetRootObject()->Append(rect);
        document->GetDrawing()->GetRootObject()->Update(a2dCanvasObject::updatemask_force);
        canvas = new a2dCanvas(frame, wxID_ANY, wxDefaultPosition, wxSize(200, 100));
        canvas->SetDrawing(document->GetDrawing());
        Part()->SetDrawStyle(0x1);
        Map(0, 0, 200, 100);
        view->SetDocument(document.Get());
        view->SetDisplayWindow(canvas);
    }
    ~ViewScene()
    {
        view->SetClosed();
        frame->Destroy();
    }
    a2dDrawingPart* Part() const { return canvas->GetDrawingPart(); }
    void Map(double x, double y, double w, double h)
    {
        Part()->GetDrawer2D()->SetMappingWidthHeight(x, y, w, h);
    }
    std::unique_ptr<wxPrintout> Printout(int kind, wxPageSetupDialogData& setup)
    {
        return std::unique_ptr<wxPrintout>(view->OnCreatePrintout(kind, &setup));
    }
};

wxPageSetupDialogData Margins(int left, int top, int right, int bottom)
{
    wxPageSetupDialogData data;
    data.SetMarginTopLeft(wxPoint(left, top));
    data.SetMarginBottomRight(wxPoint(right, bottom));
    return data;
}

// Prints page 1 into a bitmap of w by h pixels (the preview path) that measures wmm by
// hmm millimetres.
wxImage PrintIntoMemory(wxPrintout& printout, int w, int h, int wmm, int hmm)
{
    wxBitmap page(w, h, 24);
    {
        wxMemoryDC dc(page);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        printout.SetDC(&dc);
        printout.SetPageSizePixels(w, h);
        printout.SetPageSizeMM(wmm, hmm);
        EXPECT_TRUE(printout.OnPrintPage(1));
        printout.SetDC(nullptr);
    }
    return page.ConvertToImage();
}

// Prints page 1 as SVG (the printer path) and answers the file's text.
std::string PrintIntoSvg(wxPrintout& printout, int w, int h, int wmm, int hmm)
{
    a2dTest::TempDir dir;
    const wxString file = dir.File(wxS("page.svg"));
    {
        wxSVGFileDC dc(file, w, h);
        printout.SetDC(&dc);
        printout.SetPageSizePixels(w, h);
        printout.SetPageSizeMM(wmm, hmm);
        EXPECT_TRUE(printout.OnPrintPage(1));
        printout.SetDC(nullptr);
    }
    return a2dTest::ReadBytes(file);
}

// The red part of a page: its bounding rectangle.
wxRect RedArea(const wxImage& page)
{
    int x1 = page.GetWidth(), y1 = page.GetHeight(), x2 = -1, y2 = -1;
    for (int y = 0; y < page.GetHeight(); ++y)
        for (int x = 0; x < page.GetWidth(); ++x)
            if (PixelOf(page, x, y) == *wxRED)
            {
                x1 = std::min(x1, x);
                y1 = std::min(y1, y);
                x2 = std::max(x2, x);
                y2 = std::max(y2, y);
            }
    return x2 < 0 ? wxRect() : wxRect(wxPoint(x1, y1), wxPoint(x2, y2));
}

} // namespace

TEST(a2dCanvasViewTest, TheDrawingPartComesFromACanvasOrASimulationWindowOnly)
{
    ViewScene scene;
    EXPECT_EQ(scene.view->GetDrawingPart(), scene.Part());
    EXPECT_EQ(scene.view->GetCanvasDocument(), scene.document.Get());

    a2dCanvasSim* sim = new a2dCanvasSim(scene.frame, wxID_ANY, wxDefaultPosition, wxSize(50, 40));
    ASSERT_NE(sim->GetDrawingPart(), nullptr);
    EXPECT_EQ(sim->GetDrawingPart()->GetDisplayWindow(), sim);
    scene.view->SetDisplayWindow(sim);
    EXPECT_EQ(scene.view->GetDrawingPart(), sim->GetDrawingPart());

    wxWindow* plain = new wxWindow(scene.frame, wxID_ANY);
    scene.view->SetDisplayWindow(plain);
    EXPECT_EQ(scene.view->GetDrawingPart(), nullptr);
    scene.view->SetDisplayWindow(nullptr);
    EXPECT_EQ(scene.view->GetDrawingPart(), nullptr);

    // A document of another class is the caller's mistake.
    a2dSmrtPtr<a2dCanvasView> other = new a2dCanvasView;
    EXPECT_EQ(other->GetCanvasDocument(), nullptr);
    a2dSmrtPtr<OtherDocument> document = new OtherDocument;
    other->SetDocument(document.Get());
    A2D_EXPECT_ASSERT(EXPECT_EQ(other->GetCanvasDocument(), nullptr), "wxStaticCast() used incorrectly");
    other->SetClosed();

    A2D_EXPECT_ASSERT(scene.view->OnDraw(nullptr),
                      "a2dCanvasView::OnDraw is not implemented, see a2dViewPrintout::OnPrintPage(int)");
}

TEST(a2dCanvasViewTest, EventsGoToTheDisplayWindowFirstAndAreHeldWhileTheViewIsOff)
{
    ViewScene scene;
    const wxEventTypeTag<wxCommandEvent> probe(wxNewEventType());
    int atWindow = 0;
    bool windowTakes = true;
    scene.canvas->Bind(probe, [&](wxCommandEvent& event) {
        ++atWindow;
        event.Skip(!windowTakes);
    });
    wxCommandEvent event(probe);
    EXPECT_TRUE(scene.view->ProcessEvent(event));
    EXPECT_EQ(atWindow, 1);

    // Not taken by the window: the view's own processing, which does not take it.
    windowTakes = false;
    wxCommandEvent passed(probe);
    EXPECT_FALSE(scene.view->ProcessEvent(passed));
    EXPECT_EQ(atWindow, 2);

    // A disabled view lets only the enabling events through.
    scene.view->SetViewEnabled(false);
    wxCommandEvent held(probe);
    EXPECT_FALSE(scene.view->ProcessEvent(held));
    EXPECT_EQ(atWindow, 2);
    int enables = 0;
    scene.canvas->Bind(wxEVT_ENABLE_VIEW, [&](a2dViewEvent& e) {
        ++enables;
        e.Skip();
    });
    a2dViewEvent enable(wxEVT_ENABLE_VIEW, true, scene.view->GetId());
    enable.SetEventObject(scene.view.Get());
    scene.view->ProcessEvent(enable);
    EXPECT_EQ(enables, 1);
    scene.view->SetViewEnabled(true);
}

TEST(a2dCanvasViewTest, ThePrintoutTakesTheDocumentsDescriptionAndFileAsTheViewSays)
{
    ViewScene scene;
    wxPageSetupDialogData setup = Margins(0, 0, 0, 0);
    {
        std::unique_ptr<wxPrintout> printout = scene.Printout(3, setup);
        ASSERT_TRUE(dynamic_cast<a2dViewPrintout*>(printout.get()));
        EXPECT_EQ(printout->GetTitle(), "Kessel 2");
        const std::string svg = PrintIntoSvg(*printout, 800, 1100, 200, 275);
        // Title font trunc(1100 * 0.015) = 16, file font trunc(16 * 0.5 + 0.5) = 8.
        EXPECT_NE(svg.find(">Kessel 2</text>"), std::string::npos) << svg;
        EXPECT_NE(svg.find(">" + wxFileName(wxS("/anlagen/haus.cvg")).GetFullPath().utf8_string() + "</text>"),
                  std::string::npos);
        EXPECT_NE(svg.find("font-size:16.00pt"), std::string::npos) << svg;
        EXPECT_NE(svg.find("font-size:8.00pt"), std::string::npos);
        // The file line at x = 16 (its top at 1100 - 16 - 2 * 8; the file holds the
        // base line).
        EXPECT_NE(svg.find("<text x=\"16.00\""), std::string::npos);
        // Zero margins: the picture covers the whole page from its origin.
        EXPECT_NE(svg.find("<image x=\"0\" y=\"0\" width=\"800px\" height=\"1100px\""), std::string::npos);
    }

    // Title and file line off: the drawing and the frame only.
    scene.view->SetPrintTitle(false);
    scene.view->SetPrintFileName(false);
    std::unique_ptr<wxPrintout> bare = scene.Printout(3, setup);
    EXPECT_TRUE(bare->GetTitle().empty());
    const std::string svg = PrintIntoSvg(*bare, 800, 1100, 200, 275);
    EXPECT_EQ(svg.find("<text"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<image"), std::string::npos);
}

TEST(a2dCanvasViewTest, KindsOneThreeAndFourPrintTheVisibleAreaOthersTheWholeDrawing)
{
    ViewScene scene;
    scene.view->SetPrintFrame(false);
    wxPageSetupDialogData setup = Margins(0, 0, 0, 0);
    // Zoomed in on the left half: the visible area is all red.
    scene.Map(0, 0, 100, 50);
    for (int kind : { 1, 3, 4 })
    {
        std::unique_ptr<wxPrintout> printout = scene.Printout(kind, setup);
        const wxImage page = PrintIntoMemory(*printout, 100, 100, 50, 50);
        EXPECT_EQ(PixelOf(page, 50, 10), *wxRED) << kind;
        EXPECT_EQ(PixelOf(page, 98, 10), *wxRED) << kind;
    }
    // Kind 5 shows the whole rectangle, twice as wide as high, with white below it.
    for (int kind : { 5, 6, 0 })
    {
        std::unique_ptr<wxPrintout> printout = scene.Printout(kind, setup);
        const wxImage page = PrintIntoMemory(*printout, 100, 100, 50, 50);
        const wxRect red = RedArea(page);
        EXPECT_GT(red.width, 1.5 * red.height) << kind;
        EXPECT_EQ(PixelOf(page, 50, 98), *wxWHITE) << kind;
    }
}

TEST(a2dCanvasViewTest, FitToPageFillsTheAreaWhereTheAspectLeavesRoom)
{
    ViewScene scene;
    scene.view->SetPrintFrame(false);
    wxPageSetupDialogData setup = Margins(0, 0, 0, 0);
    // A visible area twice as wide as high, on a square page.
    scene.Map(0, 0, 200, 100);
    {
        std::unique_ptr<wxPrintout> printout = scene.Printout(3, setup);
        const wxImage page = PrintIntoMemory(*printout, 100, 100, 50, 50);
        const wxRect red = RedArea(page);
        EXPECT_NEAR(red.height, 50, 2);
        EXPECT_EQ(PixelOf(page, 50, 90), *wxWHITE);
    }
    scene.view->SetFitToPage(true);
    std::unique_ptr<wxPrintout> printout = scene.Printout(3, setup);
    const wxImage page = PrintIntoMemory(*printout, 100, 100, 50, 50);
    EXPECT_EQ(PixelOf(page, 50, 90), *wxRED);
    EXPECT_EQ(PixelOf(page, 98, 98), *wxRED);
}

TEST(a2dCanvasViewTest, APageWithoutSizeOrWithoutRoomPrintsNoPicture)
{
    ViewScene scene;
    struct Case
    {
        const char* what;
        wxPageSetupDialogData setup;
        int wmm;
        int hmm;
    };
    const Case cases[] = {
        { "0 mm page", Margins(10, 10, 10, 10), 0, 0 },
        { "0 mm high", Margins(0, 0, 0, 0), 50, 0 },
        { "margins wider than the page", Margins(30, 0, 30, 0), 50, 50 },
        { "margins higher than the page", Margins(0, 25, 0, 25), 50, 50 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        wxPageSetupDialogData setup = c.setup;
        std::unique_ptr<wxPrintout> printout = scene.Printout(3, setup);
        wxImage page;
        A2D_EXPECT_NO_ASSERT(page = PrintIntoMemory(*printout, 100, 100, c.wmm, c.hmm));
        EXPECT_TRUE(RedArea(page).IsEmpty()) << RedArea(page).x << "," << RedArea(page).width;
    }
}

TEST(a2dCanvasViewTest, ThePrintThroughBitmapSwitchIsTheOneOfEveryDrawingPrintout)
{
    ViewScene scene;
    wxPageSetupDialogData setup = Margins(0, 0, 0, 0);
    ASSERT_TRUE(a2dDrawingPrintOut::GetPrintAsBitmap());
    a2dDrawingPrintOut::SetPrintAsBitmap(false);
    std::unique_ptr<wxPrintout> printout = scene.Printout(3, setup);
    const std::string svg = PrintIntoSvg(*printout, 400, 300, 100, 75);
    a2dDrawingPrintOut::SetPrintAsBitmap(true);
    // Drawn straight onto the page: no bitmap, the rectangle itself.
    EXPECT_EQ(svg.find("<image"), std::string::npos) << svg;
    EXPECT_TRUE(svg.find("<rect") != std::string::npos || svg.find("<path") != std::string::npos ||
                svg.find("<polygon") != std::string::npos);
}

TEST(a2dCanvasViewTest, TheOverviewShowsTheDrawingAndTheVisibleAreaUntilTheViewCloses)
{
    ViewScene scene;
    a2dZoomedView* overview = new a2dZoomedView(scene.frame, wxID_ANY, wxDefaultPosition, wxSize(100, 100), 0,
                                                scene.view.Get());
    EXPECT_EQ(overview->GetName(), "panel");
    scene.Map(0, 0, 100, 50);
    a2dTest::TempDir dir;
    auto overviewSvg = [&]() {
        const wxString file = dir.File(wxS("overview.svg"));
        {
            wxSVGFileDC dc(file, 100, 100);
            overview->DrawOverview(dc);
        }
        return a2dTest::ReadBytes(file);
    };
    int cw = 0, ch = 0;
    overview->GetClientSize(&cw, &ch);
    ASSERT_GT(cw, 0);
    ASSERT_GT(ch, 0);
    std::string svg = overviewSvg();
    // The drawing 200 by 100 into the window: as wide as the window, half as high; the
    // visible area its left half.
    const double scale = std::min(cw / 200.0, ch / 100.0);
    auto rect = [](int x, int y, int w, int h) {
        return wxString::Format("<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"", x, y, w, h).utf8_string();
    };
    const std::string drawing = ch > cw * 100 / 200 ? rect(0, 0, cw, cw / 2) : rect(0, 0, 2 * ch, ch);
    EXPECT_NE(svg.find(drawing), std::string::npos) << drawing << "\n" << svg;
    EXPECT_NE(svg.find(rect(0, 0, int(100 * scale), int(50 * scale))), std::string::npos) << svg;

    // A drawing without extent: the frame only.
    scene.document->GetDrawing()->GetRootObject()->ReleaseChildObjects();
    scene.document->GetDrawing()->GetRootObject()->Update(a2dCanvasObject::updatemask_force);
    svg = overviewSvg();
    EXPECT_NE(svg.find(rect(0, 0, cw, ch)), std::string::npos) << svg;

    // Closing the view detaches it.
    EXPECT_TRUE(scene.view->Close(true));
    EXPECT_EQ(overview->GetCanvasView(), nullptr);
    svg = overviewSvg();
    EXPECT_EQ(svg.find("<rect"), std::string::npos);
}

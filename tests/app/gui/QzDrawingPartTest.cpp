// The program's drawing part: page area, page grid, page numbers and the drawing grid
// bounded by the pages, under the display switches; printouts; freezing with the
// window; the document template's new-document request; the page settings command.
#include "testsupport/a2dTestSupport.h"

#include <wx/frame.h>

#include "Kvx500/KVXReglerZ7.h"
#include "QzDisplaySwitches.h"
#include "QzDocument.h"
#include "QzDocumentTemplate.h"
#include "QzDrawing.h"
#include "QzDrawingPart.h"
#include "QzHabitat.h"
#include "QzModule.h"
#include "QzPrintOut.h"
#include "QzView.h"
#include "a2dCommand_QzPageSettingsDrawing.h"
#include "canvas/a2dAppear.h"
#include "canvas/a2dCanvas.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dRect.h"
#include "editor/a2dCanvasDocument.h"

#include <algorithm>
#include <vector>

namespace
{

// Records what the part paints.
class PaintRecorder : public a2dDrawer2D
{
public:
    struct Call
    {
        wxString what;  // "rect", "line", "text", "point", "circle"
        double x1, y1, x2, y2;
        bool pixel;
        wxColour strokeColour;
        a2dStrokeStyle strokeStyle;
        bool pixelStroke;
        wxColour fillColour;
        bool fillTransparent;
        wxString text;
        int alignment;
        bool background;
    };

    PaintRecorder(int w, int h) : a2dDrawer2D(w, h) {}

    std::vector<Call> m_calls;

    std::vector<Call> Of(const wxString& what) const
    {
        std::vector<Call> found;
        std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(found),
                     [&](const Call& c) { return c.what == what; });
        return found;
    }

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }
    void DoDrawRoundedRectangle(double x, double y, double w, double h, double) override
    {
        Record("rect", x, y, x + w, y + h);
    }
    void DoDrawLine(double x1, double y1, double x2, double y2) override { Record("line", x1, y1, x2, y2); }
    void DoDrawPoint(double x, double y) override { Record("point", x, y, x, y); }
    void DoDrawCircle(double x, double y, double r) override { Record("circle", x, y, r, r); }
    void DoDrawText(const wxString& text, double x, double y, int alignment, bool background) override
    {
        Call& call = Record("text", x, y, x, y);
        call.text = text;
        call.alignment = alignment;
        call.background = background;
    }

private:
    Call& Record(const wxString& what, double x1, double y1, double x2, double y2)
    {
        const a2dStroke& stroke = GetDrawerStroke();
        const a2dFill& fill = GetDrawerFill();
        m_calls.push_back(Call{what, x1, y1, x2, y2, GetPixelMode(), stroke.GetColour(), stroke.GetStyle(),
                               stroke.GetPixelStroke(), fill.GetColour(), fill.GetStyle() == a2dFILL_TRANSPARENT, {}, 0, false});
        return m_calls.back();
    }
};

// Showing a drawing makes its habitat the canvas globals' current one: put it back.
struct GlobalHabitatKeeper
{
    GlobalHabitatKeeper() : saved(a2dCanvasGlobals->GetHabitat()) {}
    ~GlobalHabitatKeeper() { a2dCanvasGlobals->SetHabitat(saved.Get()); }
    a2dSmrtPtr<a2dHabitat> saved;
};

// Sets the three switches for one test and puts them back.
struct Switches
{
    Switches(bool numbers, bool pageGrid, bool drawingGrid)
    {
        QzShowPageNumbers = numbers;
        QzShowPageGrid = pageGrid;
        QzShowDrawingGrid = drawingGrid;
    }
    QzDisplaySwitchesKeeper keep;
};

// A drawing of 4 x 2 pages of 200 x 280 mm usable, shown by a part of 500 x 300 px.
struct PageFixture
{
    GlobalHabitatKeeper keepHabitat;

    PageFixture()
    {
        drawing = new QzDrawing(wxEmptyString, GetHabitatKvx());
        drawing->m_pageWidth = 214;
        drawing->m_pageHeight = 300;
        drawing->m_orientation = 1;
        drawing->m_marginTopLeft = wxPoint(70, 100);
        drawing->m_marginBottomRight = wxPoint(70, 100);
        drawing->m_pagesX = 4;
        drawing->m_pagesY = 2;
        recorder = new PaintRecorder(500, 300);
        part = new QzDrawingPart(500, 300, recorder);
        part->SetShowObject(drawing->GetRootObject());
        part->SetFill(a2dFill(wxColour(220, 220, 220)));
        recorder->m_calls.clear();
    }

    a2dSmrtPtr<QzDrawing> drawing;
    PaintRecorder* recorder;  // owned by the part
    a2dSmrtPtr<QzDrawingPart> part;
};

} // namespace

TEST(QzDrawingPartPaint, FourByTwoPagesWithGridAndNumbers)
{
    Switches on(true, true, true);
    PageFixture f;
    ASSERT_DOUBLE_EQ(f.drawing->GetUnitsScale(), 0.01);
    ASSERT_DOUBLE_EQ(f.drawing->GetUsableWidth(), 200);
    ASSERT_DOUBLE_EQ(f.drawing->GetUsableHeight(), 280);
    f.part->PaintBackground(10, 20, 30, 40);

    // The update rectangle in the background fill, in pixels; the page area white.
    const auto rects = f.recorder->Of("rect");
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_TRUE(rects[0].pixel);
    EXPECT_EQ(wxRect(rects[0].x1, rects[0].y1, rects[0].x2 - rects[0].x1, rects[0].y2 - rects[0].y1),
              wxRect(10, 20, 30, 40));
    EXPECT_EQ(rects[0].fillColour, wxColour(220, 220, 220));
    EXPECT_FALSE(rects[1].pixel);
    EXPECT_EQ(rects[1].fillColour, *wxWHITE);
    EXPECT_DOUBLE_EQ(rects[1].x1, 0);
    EXPECT_DOUBLE_EQ(rects[1].y1, 0);
    EXPECT_DOUBLE_EQ(rects[1].x2, 80000);
    EXPECT_DOUBLE_EQ(rects[1].y2, 56000);

    // Three rows of the grid, then five columns, grey dotted one pixel wide.
    const auto lines = f.recorder->Of("line");
    ASSERT_EQ(lines.size(), 8u);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_DOUBLE_EQ(lines[i].x1, 0);
        EXPECT_DOUBLE_EQ(lines[i].x2, 80000);
        EXPECT_DOUBLE_EQ(lines[i].y1, i * 28000.0);
        EXPECT_DOUBLE_EQ(lines[i].y2, i * 28000.0);
    }
    for (int i = 0; i < 5; ++i)
    {
        const auto& line = lines[3 + i];
        EXPECT_DOUBLE_EQ(line.x1, i * 20000.0);
        EXPECT_DOUBLE_EQ(line.x2, i * 20000.0);
        EXPECT_DOUBLE_EQ(line.y1, 0);
        EXPECT_DOUBLE_EQ(line.y2, 56000);
    }
    for (const auto& line : lines)
    {
        EXPECT_EQ(line.strokeColour, wxColour(139, 139, 139));
        EXPECT_EQ(line.strokeStyle, a2dSTROKE_DOT);
        EXPECT_TRUE(line.pixelStroke);
        EXPECT_TRUE(line.fillTransparent);
    }

    // " 1" to " 4" along the first row, " 5" to " 8" along the second, each at the
    // corner of its page with the smallest coordinates.
    const auto texts = f.recorder->Of("text");
    ASSERT_EQ(texts.size(), 8u);
    for (int n = 0; n < 8; ++n)
    {
        EXPECT_EQ(texts[n].text, wxString::Format(" %d", n + 1));
        EXPECT_DOUBLE_EQ(texts[n].x1, (n % 4) * 20000.0) << n;
        EXPECT_DOUBLE_EQ(texts[n].y1, (n / 4) * 28000.0) << n;
        EXPECT_EQ(texts[n].alignment, 5);
        EXPECT_TRUE(texts[n].background);
    }
    // The page-number font: 6 mm, made once.
    ASSERT_NE(QzDrawingPart::GetPageNumberFont(), nullptr);
    EXPECT_DOUBLE_EQ(QzDrawingPart::GetPageNumberFont()->GetSize(), 600);
    // Styles left transparent.
    EXPECT_EQ(f.recorder->GetDrawerFill().GetStyle(), a2dFILL_TRANSPARENT);
    EXPECT_EQ(f.recorder->GetDrawerStroke().GetStyle(), a2dSTROKE_TRANSPARENT);
}

TEST(QzDrawingPartPaint, OnePageGridIsItsBorder)
{
    Switches on(false, true, false);
    PageFixture f;
    f.drawing->m_pagesX = 1;
    f.drawing->m_pagesY = 1;
    f.part->PaintBackground(0, 0, 500, 300);
    EXPECT_EQ(f.recorder->Of("line").size(), 4u);
    EXPECT_TRUE(f.recorder->Of("text").empty());
}

TEST(QzDrawingPartPaint, AllSwitchesOffLeaveBackgroundAndPages)
{
    Switches off(false, false, false);
    PageFixture f;
    f.part->PaintBackground(0, 0, 500, 300);
    f.part->PaintGrid(0, 0, 500, 300);
    ASSERT_EQ(f.recorder->m_calls.size(), 2u);
    EXPECT_EQ(f.recorder->m_calls[0].what, "rect");
    EXPECT_EQ(f.recorder->m_calls[1].what, "rect");
    EXPECT_EQ(f.recorder->m_calls[1].fillColour, *wxWHITE);
}

TEST(QzDrawingPartPaint, DrawingGridStaysOnThePages)
{
    Switches grid(false, false, true);
    PageFixture f;
    f.part->SetGridX(100);
    f.part->SetGridY(100);
    f.part->SetGridThreshold(5);
    f.part->SetGridStroke(a2dStroke(wxColour(129, 129, 129), 0, a2dSTROKE_DOT));
    for (bool yUp : {false, true})
    {
        // 200 units a pixel from (-10000, -2000): the view reaches past the pages on
        // every side; the spacing doubles to 1600.
        f.recorder->SetYaxis(yUp);
        f.recorder->SetMappingScale(-10000, -2000, 200, 200);
        f.recorder->m_calls.clear();
        f.part->PaintGrid(0, 0, 500, 300);
        const auto points = f.recorder->Of("point");
        ASSERT_FALSE(points.empty()) << yUp;
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (const auto& p : points)
        {
            EXPECT_TRUE(p.pixel);
            const double wx = f.recorder->DeviceToWorldX(p.x1), wy = f.recorder->DeviceToWorldY(p.y1);
            minX = std::min(minX, wx);
            maxX = std::max(maxX, wx);
            minY = std::min(minY, wy);
            maxY = std::max(maxY, wy);
        }
        EXPECT_NEAR(minX, 0, 1) << yUp;
        EXPECT_NEAR(minY, 0, 1) << yUp;
        EXPECT_LE(maxX, 80000 + 1) << yUp;
        EXPECT_GT(maxX, 80000 - 1600 - 1) << yUp;
        EXPECT_LE(maxY, 56000 + 1) << yUp;
        EXPECT_GT(maxY, 56000 - 1600 - 1) << yUp;
        EXPECT_EQ(points[0].strokeColour, wxColour(129, 129, 129));
    }

    // Grid lines end at the page area too.
    f.recorder->SetYaxis(false);
    f.part->SetGridLines(true);
    f.recorder->m_calls.clear();
    f.part->PaintGrid(0, 0, 500, 300);
    const auto lines = f.recorder->Of("line");
    ASSERT_FALSE(lines.empty());
    const int left = f.recorder->WorldToDeviceX(0), right = f.recorder->WorldToDeviceX(80000);
    const int top = f.recorder->WorldToDeviceY(0), bottom = f.recorder->WorldToDeviceY(56000);
    for (const auto& l : lines)
    {
        EXPECT_GE(std::min(l.x1, l.x2), left);
        EXPECT_LE(std::max(l.x1, l.x2), right);
        EXPECT_GE(std::min(l.y1, l.y2), top);
        EXPECT_LE(std::max(l.y1, l.y2), bottom);
    }

    // A view wholly left of the pages shows no grid at all.
    f.part->SetGridLines(false);
    f.recorder->SetMappingScale(-200000, 0, 200, 200);
    f.recorder->m_calls.clear();
    f.part->PaintGrid(0, 0, 500, 300);
    EXPECT_TRUE(f.recorder->m_calls.empty());
}

TEST(QzDrawingPartPaint, SymbolDrawingGetsTheKitGridAndOrigin)
{
    Switches grid(false, false, true);
    GlobalHabitatKeeper keepHabitat;
    a2dSmrtPtr<a2dSymbol> symbol = new a2dSymbol();
    a2dSmrtPtr<a2dDrawing> inner = new QzDrawing(wxEmptyString, GetHabitatKvx());
    symbol->SetDrawing(inner.Get());
    PaintRecorder* recorder = new PaintRecorder(100, 100);
    a2dSmrtPtr<QzDrawingPart> part = new QzDrawingPart(100, 100, recorder);
    part->SetShowObject(inner->GetRootObject());
    part->SetGridX(10);
    part->SetGridY(10);
    part->SetShowOrigin(true);
    recorder->SetMappingScale(-50, -50, 1, 1);
    recorder->m_calls.clear();
    part->PaintGrid(0, 0, 100, 100);
    // Points at negative coordinates too, then the origin cross.
    const auto points = recorder->Of("point");
    ASSERT_FALSE(points.empty());
    EXPECT_LT(recorder->DeviceToWorldX(points.front().x1), 0);
    EXPECT_EQ(recorder->Of("line").size(), 2u);
}

TEST(QzDrawingPartParts, DrawStyleWindowAndPrintouts)
{
    PageFixture f;
    // Until an object is shown with the habitat's styles.
    const unsigned int habitatStyle = a2dCanvasGlobals->GetHabitat()->GetDrawStyle();
    a2dSmrtPtr<QzDrawingPart> fresh = new QzDrawingPart(100, 100);
    EXPECT_EQ(fresh->GetDrawStyle(), habitatStyle | 0x20000u | 0x40000u);
    // The copy keeps the style of its original.
    f.part->SetDrawStyle(0x1);
    a2dSmrtPtr<QzDrawingPart> copy = new QzDrawingPart(*f.part);
    EXPECT_EQ(copy->GetDrawStyle(), 0x1u);
    // Made by class name: 1000 x 1000 pixels.
    wxObject* made = wxCreateDynamicObject("QzDrawingPart");
    ASSERT_NE(dynamic_cast<QzDrawingPart*>(made), nullptr);
    a2dSmrtPtr<QzDrawingPart> byName = static_cast<QzDrawingPart*>(made);
    EXPECT_EQ(byName->GetBufferWidth(), 1000);
    EXPECT_EQ(byName->GetBufferHeight(), 1000);

    // The window shows the part without taking drops.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "part");
    f.part->SetDisplayWindow(frame);
    EXPECT_EQ(f.part->GetDisplayWindow(), frame);
    EXPECT_EQ(f.recorder->GetDisplayWindow(), frame);
    EXPECT_EQ(frame->GetDropTarget(), nullptr);
    f.part->SetDisplayWindow(nullptr);
    frame->Destroy();

    wxPageSetupDialogData data;
    f.drawing->SetDescription("Anlage");
    for (bool titled : {true, false})
    {
        f.part->SetPrintTitleFromDrawing(titled);
        std::unique_ptr<wxPrintout> printout(f.part->OnCreatePrintout(QzPrintDrawing, &data));
        ASSERT_NE(dynamic_cast<QzDrawingPrintOut*>(printout.get()), nullptr);
        EXPECT_EQ(printout->GetTitle(), titled ? "Anlage" : "");
    }
}

TEST(QzDrawingPartParts, HiddenWindowFreezesTheParts)
{
    PageFixture f;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "part");
    f.part->SetDisplayWindow(frame);
    wxIdleEvent idle;
    f.part->ProcessEvent(idle);
    EXPECT_EQ(f.part->GetFreezeCount(), 1);
    // Once frozen, a hidden window freezes no further.
    f.part->ProcessEvent(idle);
    EXPECT_EQ(f.part->GetFreezeCount(), 1);
    frame->Show();
    f.part->ProcessEvent(idle);
    EXPECT_EQ(f.part->GetFreezeCount(), 0);
    // No window at all counts as hidden.
    f.part->SetDisplayWindow(nullptr);
    f.part->ProcessEvent(idle);
    EXPECT_EQ(f.part->GetFreezeCount(), 1);
    frame->Destroy();
}

TEST(QzDrawingPartParts, HiddenProgramPausesTheSimulationExchange)
{
    GlobalHabitatKeeper keepHabitat;
    a2dSmrtPtr<ReglerZ7> regler = new ReglerZ7(0, 0, "Z7");
    a2dSmrtPtr<QzDrawing> program = new QzDrawing(wxEmptyString, GetHabitatKvx());
    regler->SetDrawing(program.Get());
    a2dSmrtPtr<QzDrawingPart> part = new QzDrawingPart(200, 100);
    part->SetShowObject(program->GetRootObject());
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "program");
    part->SetDisplayWindow(frame);
    Z7Simulation& simulation = regler->GetSimulation();

    wxIdleEvent idle;
    part->ProcessEvent(idle);
    EXPECT_TRUE(simulation.IsPaused());
    frame->Show();
    part->ProcessEvent(idle);
    EXPECT_FALSE(simulation.IsPaused());
    frame->Hide();
    part->ProcessEvent(idle);
    EXPECT_TRUE(simulation.IsPaused());

    part->SetDisplayWindow(nullptr);
    part->SetShowObject(static_cast<a2dCanvasObject*>(nullptr));
    regler->SetDrawing(nullptr);
    frame->Destroy();
}

TEST(QzDocumentTemplateTest, NewDocumentRequestBypassesThePrototype)
{
    a2dSmrtPtr<QzDocumentTemplate> docTemplate =
        new QzDocumentTemplate("Pelvo2 Zeichnung", "*.pvz", "", "pvz", "QzDocument", wxCLASSINFO(QzDocument));
    a2dSmrtPtr<a2dCanvasDocument> prototype = new a2dCanvasDocument();
    docTemplate->SetDocumentCreate(prototype.Get());

    a2dSmrtPtr<a2dDocument> fresh = docTemplate->CreateDocument(wxFileName("neu.pvz"), 1);
    QzDocument* made = dynamic_cast<QzDocument*>(fresh.Get());
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, prototype.Get());
    EXPECT_EQ(made->m_purpose, 1);
    EXPECT_EQ(made->GetDocumentTemplate(), docTemplate.Get());
    EXPECT_EQ(made->GetDocumentTypeName(), "QzDocument");
    EXPECT_EQ(made->GetFilename().GetFullName(), "neu.pvz");
    EXPECT_FALSE(made->IsModified());

    // Other requests clone the prototype.
    a2dSmrtPtr<a2dDocument> cloned = docTemplate->CreateDocument(wxFileName("alt.pvz"), 0);
    ASSERT_NE(cloned.Get(), nullptr);
    EXPECT_EQ(dynamic_cast<QzDocument*>(cloned.Get()), nullptr);
    EXPECT_NE(cloned.Get(), prototype.Get());

    // Without a document class nothing is made.
    a2dSmrtPtr<QzDocumentTemplate> bare = new QzDocumentTemplate("x", "*.x", "", "x", "X");
    EXPECT_EQ(bare->CreateDocument(wxFileName("a.x"), 1), nullptr);
}

TEST(QzPageSettingsCommand, DoUndoRedoExchangeTextsValuesAndScrollArea)
{
    PageFixture f;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "view");
    a2dSmrtPtr<QzDrawingPart> shown = new QzDrawingPart(400, 300);
    a2dCanvas* canvas = new a2dCanvas(shown.Get(), frame, wxID_ANY, wxDefaultPosition, wxSize(400, 300));
    canvas->SetDrawing(f.drawing.Get());
    a2dSmrtPtr<QzView> view = new QzView();
    view->SetDisplayWindow(canvas);

    QzDrawing& d = *f.drawing;
    d.m_header.m_left = "alt L";
    d.m_footer.m_right = "alt R";
    d.m_headerPosition = 50;
    d.m_footerPosition = 60;
    HeaderFooterData header("header");
    header.m_left = "neu L";
    header.m_middle = "$[Seite]";
    HeaderFooterData footer("footer");
    footer.m_right = "neu R";

    a2dSmrtPtr<a2dCommand_QzPageSettingsDrawing> command = new a2dCommand_QzPageSettingsDrawing(
        &d, view.Get(), header, footer, 297, 210, 3, 1, 2, 11, 12, 13, 14, 40, 45);
    EXPECT_TRUE(command->CanUndo());
    EXPECT_EQ(command->GetCommandId()->GetName(), "QzPageSettingsDrawing");

    struct Values
    {
        wxString hl, hm, fr;
        double pw, ph;
        int px, py, o, ml, mt, mr, mb, hp, fp;
        double maxX, maxY;
    };
    auto now = [&]
    {
        return Values{d.m_header.m_left, d.m_header.m_middle, d.m_footer.m_right, d.m_pageWidth,
                      d.m_pageHeight, d.m_pagesX, d.m_pagesY, d.m_orientation, d.m_marginTopLeft.x,
                      d.m_marginTopLeft.y, d.m_marginBottomRight.x, d.m_marginBottomRight.y,
                      d.m_headerPosition, d.m_footerPosition, canvas->GetScrollMaximumX(),
                      canvas->GetScrollMaximumY()};
    };
    auto expectEqual = [](const Values& a, const Values& b, const char* step)
    {
        EXPECT_EQ(a.hl, b.hl) << step;
        EXPECT_EQ(a.hm, b.hm) << step;
        EXPECT_EQ(a.fr, b.fr) << step;
        EXPECT_DOUBLE_EQ(a.pw, b.pw) << step;
        EXPECT_DOUBLE_EQ(a.ph, b.ph) << step;
        EXPECT_EQ(std::vector<int>({a.px, a.py, a.o, a.ml, a.mt, a.mr, a.mb, a.hp, a.fp}),
                  std::vector<int>({b.px, b.py, b.o, b.ml, b.mt, b.mr, b.mb, b.hp, b.fp}))
            << step;
    };

    const Values before = now();
    ASSERT_TRUE(command->Do());
    // Landscape A4 less margins 1.1 + 1.3 and 1.2 + 1.4 mm: 294.6 x 207.4 mm a page.
    const Values after{"neu L", "$[Seite]", "neu R", 297, 210, 3, 1, 2, 11, 12, 13, 14, 40, 45, 0, 0};
    expectEqual(now(), after, "do");
    EXPECT_EQ(d.m_header.m_name, "header");
    EXPECT_EQ(d.m_footer.m_name, "footer");
    EXPECT_DOUBLE_EQ(canvas->GetScrollMinimumX(), -1000);
    EXPECT_DOUBLE_EQ(canvas->GetScrollMinimumY(), -1000);
    EXPECT_NEAR(canvas->GetScrollMaximumX(), 3 * d.GetUsableWidth() * 100 + 1000, 1e-6);
    EXPECT_NEAR(canvas->GetScrollMaximumY(), 1 * d.GetUsableHeight() * 100 + 1000, 1e-6);
    // The command now holds the old texts.
    EXPECT_EQ(command->GetHeader().m_left, "alt L");

    ASSERT_TRUE(command->Undo());
    expectEqual(now(), before, "undo");
    EXPECT_DOUBLE_EQ(canvas->GetScrollMaximumX(), 4 * 200 * 100 + 1000);
    EXPECT_DOUBLE_EQ(canvas->GetScrollMaximumY(), 2 * 280 * 100 + 1000);

    ASSERT_TRUE(command->Redo());
    expectEqual(now(), after, "redo");

    // Without a view only the drawing changes.
    a2dSmrtPtr<a2dCommand_QzPageSettingsDrawing> viewless = new a2dCommand_QzPageSettingsDrawing(
        &d, nullptr, header, footer, 210, 297, 1, 1, 1, 70, 100, 70, 100, 50, 50);
    EXPECT_TRUE(viewless->Do());
    EXPECT_EQ(d.m_pagesX, 1);

    view->SetDisplayWindow(nullptr);
    view->SetClosed();
    frame->Destroy();
}

TEST(QzPageSettingsCommand, AViewGoneMeanwhileIsLeftAlone)
{
    PageFixture f;
    a2dSmrtPtr<QzView> view = new QzView();
    HeaderFooterData header("header");
    HeaderFooterData footer("footer");
    a2dSmrtPtr<a2dCommand_QzPageSettingsDrawing> command = new a2dCommand_QzPageSettingsDrawing(
        f.drawing.Get(), view.Get(), header, footer, 210, 297, 1, 1, 1, 70, 100, 70, 100, 50, 50);
    ASSERT_TRUE(command->Do());
    EXPECT_EQ(f.drawing->m_pagesX, 1);
    view->SetClosed();
    view = nullptr;
    // The command still holds the drawing's old values, and no view.
    ASSERT_TRUE(command->Undo());
    EXPECT_EQ(f.drawing->m_pagesX, 4);
}

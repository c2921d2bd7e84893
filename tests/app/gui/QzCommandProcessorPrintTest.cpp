// The central processor's print, preview and page setup commands on the current
// view's drawing: the page setup taken from the drawing, the printouts of the print
// codes, the paper kept from one drawing print to the next, the page setup dialog
// ending in one undoable page settings command; and the image import and export items
// on the same view.
#include "testsupport/a2dTestSupport.h"

#include <wx/cmndata.h>
#include <wx/frame.h>
#include <wx/paper.h>
#include <wx/print.h>

#include "QzCommandProcessor.h"
#include "QzDocument.h"
#include "QzDrawing.h"
#include "QzDrawingPart.h"
#include "QzHabitat.h"
#include "QzModule.h"
#include "QzPageSetupDialog.h"
#include "QzPageSetupDialogData.h"
#include "QzPrintOut.h"
#include "QzView.h"
#include "canvas/a2dCanvas.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dHabitat.h"
#include "docview/a2dDocumentTemplate.h"
#include "editor/a2dCanvasDocumentIOHandlerImage.h"
#include "editor/a2dCanvasView.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

#include <functional>
#include <typeinfo>
#include <vector>

namespace
{

// Answers the print, preview and page setup dialogs as a user would.
class PrintRunner : public a2dUiRunner
{
public:
    struct Call
    {
        wxString what;       // "print" or "preview"
        wxString printout;   // "view" or "drawing"
        wxString title;
        wxPaperSize paper;
        wxString printer;
    };

    bool Print(wxPrintout& printout, wxPrintDialogData& data, wxWindow*, bool) override
    {
        Record("print", &printout, data);
        // The user picks paper and printer in the print dialog.
        data.GetPrintData().SetPaperId(m_choosePaper);
        data.GetPrintData().SetPrinterName(m_choosePrinter);
        return true;
    }
    bool PrintPreview(wxPrintout* preview, wxPrintout* printing, wxPrintDialogData& data, const wxString&,
                      wxWindow*) override
    {
        Record("preview", preview, data);
        delete preview;
        delete printing;
        return true;
    }
    int ShowModal(wxDialog& dialog) override
    {
        ++m_dialogs;
        if (QzPageSetupDialog* setup = dynamic_cast<QzPageSetupDialog*>(&dialog))
            if (m_setup)
                m_setup(setup->GetData());
        return m_answer;
    }

    std::vector<Call> m_calls;
    wxPaperSize m_choosePaper = wxPAPER_LETTER;
    wxString m_choosePrinter = "Drucker 2";
    std::function<void(QzPageSetupDialogData&)> m_setup;
    int m_answer = wxID_OK;
    int m_dialogs = 0;

private:
    void Record(const wxString& what, wxPrintout* printout, wxPrintDialogData& data)
    {
        const wxString kind = dynamic_cast<QzDrawingPrintOut*>(printout) ? "drawing"
                              : dynamic_cast<QzPrintOut*>(printout)      ? "view"
                                                                         : "other";
        m_calls.push_back({what, kind, printout ? printout->GetTitle() : wxString(),
                           data.GetPrintData().GetPaperId(), data.GetPrintData().GetPrinterName()});
    }
};

// A drawing document with a view on a canvas, current in a processor of its own.
struct PrintFixture : ::testing::Test
{
    void SetUp() override
    {
        savedHabitat = a2dCanvasGlobals->GetHabitat();
        previousRunner = a2dGeneralGlobal::SetUiRunner(&runner);
        frame = new wxFrame(nullptr, wxID_ANY, "print");
        document = new QzDocument();
        document->SetFilename(wxFileName("/daten/anlagen/plan.pvz"), false);
        drawing = new QzDrawing(wxEmptyString, GetHabitatKvx());
        drawing->m_pageWidth = 210;
        drawing->m_pageHeight = 297;
        drawing->m_pagesX = 2;
        drawing->m_pagesY = 3;
        drawing->m_orientation = 2;
        drawing->m_marginTopLeft = wxPoint(11, 12);
        drawing->m_marginBottomRight = wxPoint(13, 14);
        drawing->m_headerPosition = 33;
        drawing->m_footerPosition = 44;
        part = new QzDrawingPart(300, 200);
        canvas = new a2dCanvas(part.Get(), frame, wxID_ANY, wxDefaultPosition, wxSize(300, 200));
        canvas->SetDrawing(drawing.Get());
        part->SetShowObject(drawing->GetRootObject());
        view = new QzView();
        view->SetDocument(document.Get());
        view->SetDisplayWindow(canvas);
        processor->AddDocument(document.Get());
        processor->SetCurrentView(view.Get());
        a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
    }
    void TearDown() override
    {
        a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
        processor->SetCurrentView(nullptr);
        view->SetDisplayWindow(nullptr);
        view->SetClosed();
        processor->CloseDocuments(true);
        frame->Destroy();
        a2dGeneralGlobal::SetUiRunner(previousRunner);
        a2dCanvasGlobals->SetHabitat(savedHabitat.Get());
    }

    void Menu(const a2dMenuIdItem& item)
    {
        wxCommandEvent event(wxEVT_MENU, item.GetId());
        processor->ProcessEvent(event);
    }
    QzPageSetupDialogData& Data()
    {
        QzPageSetupDialogData* data = dynamic_cast<QzPageSetupDialogData*>(processor->GetPageSetupData(3));
        EXPECT_NE(data, nullptr);
        return *data;
    }

    a2dSmrtPtr<a2dHabitat> savedHabitat;
    PrintRunner runner;
    a2dUiRunner* previousRunner = nullptr;
    wxFrame* frame = nullptr;
    a2dSmrtPtr<QzDocument> document;
    a2dSmrtPtr<QzDrawing> drawing;
    a2dSmrtPtr<QzDrawingPart> part;
    a2dCanvas* canvas = nullptr;
    a2dSmrtPtr<QzView> view;
    // Counted: the views it follows hold it.
    a2dSmrtPtr<QzCommandProcessor> processor = new QzCommandProcessor(0, true, -1);
};

} // namespace

TEST_F(PrintFixture, PrintCodesMakeTheirPrintoutsAfterTakingThePageSetup)
{
    struct Case
    {
        const a2dMenuIdItem& item;
        const char* what;
        const char* printout;
    };
    using P = QzCommandProcessor;
    const Case cases[] = {
        {P::CmdMenu_QzPrintView(), "print", "view"},        {P::CmdMenu_QzPreviewView(), "preview", "view"},
        {P::CmdMenu_QzPrintDocument(), "print", "view"},    {P::CmdMenu_QzPreviewDocument(), "preview", "view"},
        {P::CmdMenu_QzPrintDrawing(), "print", "drawing"},  {P::CmdMenu_QzPreviewDrawing(), "preview", "drawing"},
    };
    for (const Case& c : cases)
    {
        runner.m_calls.clear();
        Data().m_pagesX = 9;
        drawing->SetDescription(wxEmptyString);
        Menu(c.item);
        ASSERT_EQ(runner.m_calls.size(), 1u) << c.item.GetIdName();
        EXPECT_EQ(runner.m_calls[0].what, c.what) << c.item.GetIdName();
        EXPECT_EQ(runner.m_calls[0].printout, c.printout) << c.item.GetIdName();
        // The page setup came from the drawing first.
        EXPECT_EQ(Data().m_pagesX, 2) << c.item.GetIdName();
        EXPECT_EQ(Data().m_pagesY, 3);
        EXPECT_EQ(Data().GetPrintData().GetOrientation(), wxLANDSCAPE);
        EXPECT_EQ(Data().GetMarginTopLeft(), wxPoint(11, 12));
        EXPECT_EQ(Data().GetMarginBottomRight(), wxPoint(13, 14));
        EXPECT_EQ(Data().m_headerPosition, 33);
        EXPECT_EQ(Data().m_footerPosition, 44);
    }
    // Views and drawings print under the document's file name.
    EXPECT_EQ(drawing->GetDescription(), "plan");
    EXPECT_EQ(runner.m_calls[0].title, "plan");
}

TEST_F(PrintFixture, ASecondDrawingPrintStartsFromTheFirstDialogsPaperAndPrinter)
{
    // A page that matches no paper keeps the paper the data names.
    drawing->m_pageWidth = 123;
    drawing->m_pageHeight = 456;
    Data().GetPrintData().SetPaperId(wxPAPER_A4);
    Menu(QzCommandProcessor::CmdMenu_QzPrintDrawing());
    ASSERT_EQ(runner.m_calls.size(), 1u);
    EXPECT_EQ(runner.m_calls[0].paper, wxPAPER_A4);

    runner.m_choosePaper = wxPAPER_A3;
    Menu(QzCommandProcessor::CmdMenu_QzPrintDrawing());
    ASSERT_EQ(runner.m_calls.size(), 2u);
    EXPECT_EQ(runner.m_calls[1].paper, wxPAPER_LETTER);
    EXPECT_EQ(runner.m_calls[1].printer, "Drucker 2");
    // The processor's data is a copy of the drawing processor's, not shared.
    wxPageSetupDialogData* own = processor->GetPageSetupData();
    EXPECT_NE(own, drawing->GetCanvasCommandProcessor()->GetPageSetupData());
    EXPECT_NE(dynamic_cast<QzPageSetupDialogData*>(own), nullptr);
    EXPECT_EQ(own->GetPrintData().GetPaperId(), wxPAPER_A3);

    // A preview brings nothing back.
    runner.m_choosePaper = wxPAPER_A5;
    Menu(QzCommandProcessor::CmdMenu_QzPreviewDrawing());
    EXPECT_EQ(processor->GetPageSetupData()->GetPrintData().GetPaperId(), wxPAPER_A3);
}

TEST_F(PrintFixture, PageSetupIsOneUndoableStepWithAPaperAndNoneWithout)
{
    HeaderFooterData header("header");
    header.m_left = "Anlage $[Datei]";
    runner.m_setup = [&](QzPageSetupDialogData& data)
    {
        data.SetPaperSize(wxSize(297, 420));
        data.GetPrintData().SetOrientation(wxPORTRAIT);
        data.SetMarginTopLeft(wxPoint(50, 60));
        data.SetMarginBottomRight(wxPoint(70, 80));
        data.m_pagesX = 5;
        data.m_pagesY = 1;
        data.m_header = header;
        data.m_headerPosition = 20;
        data.m_footerPosition = 25;
    };
    a2dCanvasCommandProcessor* commands = drawing->GetCanvasCommandProcessor();
    Menu(QzCommandProcessor::CmdMenu_QzPrintSetup());
    EXPECT_EQ(runner.m_dialogs, 1);
    EXPECT_EQ(Data().m_pagesX, 5);
    EXPECT_EQ(Data().m_header.m_left, "Anlage $[Datei]");
    EXPECT_DOUBLE_EQ(drawing->m_pageWidth, 297);
    EXPECT_DOUBLE_EQ(drawing->m_pageHeight, 420);
    EXPECT_EQ(drawing->m_orientation, 1);
    EXPECT_EQ(drawing->m_pagesX, 5);
    EXPECT_EQ(drawing->m_pagesY, 1);
    EXPECT_EQ(drawing->m_marginTopLeft, wxPoint(50, 60));
    EXPECT_EQ(drawing->m_marginBottomRight, wxPoint(70, 80));
    EXPECT_EQ(drawing->m_header.m_left, "Anlage $[Datei]");
    EXPECT_EQ(drawing->m_headerPosition, 20);
    EXPECT_EQ(drawing->m_footerPosition, 25);
    EXPECT_DOUBLE_EQ(canvas->GetScrollMaximumX(), 5 * drawing->GetUsableWidth() * 100 + 1000);

    ASSERT_TRUE(commands->Undo());
    EXPECT_DOUBLE_EQ(drawing->m_pageWidth, 210);
    EXPECT_EQ(drawing->m_pagesX, 2);
    EXPECT_EQ(drawing->m_orientation, 2);
    EXPECT_EQ(drawing->m_marginTopLeft, wxPoint(11, 12));
    EXPECT_EQ(drawing->m_header.m_left, "");
    EXPECT_FALSE(commands->CanUndo());

    // A paper of 0 x 0: the data changes, the drawing does not.
    runner.m_setup = [](QzPageSetupDialogData& data)
    {
        data.SetPaperSize(wxSize(0, 0));
        data.m_pagesX = 7;
    };
    Menu(QzCommandProcessor::CmdMenu_QzPrintSetup());
    EXPECT_EQ(Data().m_pagesX, 7);
    EXPECT_EQ(drawing->m_pagesX, 2);
    EXPECT_FALSE(commands->CanUndo());

    // Cancel changes nothing.
    runner.m_answer = wxID_CANCEL;
    runner.m_setup = [](QzPageSetupDialogData& data) { data.m_pagesX = 11; };
    Menu(QzCommandProcessor::CmdMenu_QzPrintSetup());
    EXPECT_EQ(Data().m_pagesX, 7);
    EXPECT_FALSE(commands->CanUndo());
}

TEST_F(PrintFixture, WithoutTheProgramsViewNothingIsPrintedOrSetUp)
{
    // A kit view of the same drawing on a kit drawing part.
    a2dSmrtPtr<a2dDrawingPart> plainPart = new a2dDrawingPart(100, 100);
    a2dCanvas* plainCanvas = new a2dCanvas(plainPart.Get(), frame, wxID_ANY, wxDefaultPosition, wxSize(100, 100));
    plainPart->SetShowObject(drawing->GetRootObject());
    a2dSmrtPtr<a2dCanvasView> plain = new a2dCanvasView();
    plain->SetDocument(document.Get());
    plain->SetDisplayWindow(plainCanvas);
    processor->SetCurrentView(plain.Get());
    ASSERT_EQ(processor->GetCurrentView(), plain.Get());

    using P = QzCommandProcessor;
    for (const a2dMenuIdItem* item : {&P::CmdMenu_QzPrintView(), &P::CmdMenu_QzPreviewView(),
                                      &P::CmdMenu_QzPrintDrawing(), &P::CmdMenu_QzPreviewDrawing(),
                                      &P::CmdMenu_QzPrintSetup()})
        Menu(*item);
    EXPECT_TRUE(runner.m_calls.empty());
    EXPECT_EQ(runner.m_dialogs, 0);
    EXPECT_EQ(Data().m_pagesX, 1);

    processor->SetCurrentView(view.Get());
    plain->SetDisplayWindow(nullptr);
    plain->SetClosed();
}

namespace
{

// Cancels every question, so that import and export stop after their preparation.
class CancelRunner : public a2dUiRunner
{
public:
    int MessageBox(const wxString&, const wxString&, long, wxWindow*) override { return wxCANCEL; }
    wxString FileSelector(const wxString&, const wxString&, const wxString&, const wxString&, const wxString&, int,
                          wxWindow*) override
    {
        return wxEmptyString;
    }
    int FileDialog(const wxString&, const wxString&, const wxString&, const wxString&, int, wxWindow*,
                   const wxPoint&, int&, wxArrayString&) override
    {
        return wxID_CANCEL;
    }
    int SingleChoiceIndex(const wxString&, const wxString&, const wxArrayString&, wxWindow*, int, int, int) override
    {
        return -1;
    }
    int ShowModal(wxDialog&) override { return wxID_CANCEL; }
};

} // namespace

TEST_F(PrintFixture, ImportAndExportHandTheCurrentViewsPartToTheTemplatesImageHandlers)
{
    CancelRunner cancel;
    a2dUiRunner* printRunner = a2dGeneralGlobal::SetUiRunner(&cancel);
    a2dSmrtPtr<a2dCanvasDocumentIOHandlerImageIn> reader = new a2dCanvasDocumentIOHandlerImageIn;
    a2dSmrtPtr<a2dCanvasDocumentIOHandlerImageOut> writer = new a2dCanvasDocumentIOHandlerImageOut;
    a2dSmrtPtr<a2dDocumentTemplate> images =
        new a2dDocumentTemplate(wxS("Bild"), wxS("*.png"), wxEmptyString, wxS("png"), wxS("QzDocument"),
                                CLASSINFO(QzDocument), nullptr,
                                a2dTemplateFlagSet::IMPORT | a2dTemplateFlagSet::EXPORT | a2dTemplateFlagSet::VISIBLE,
                                reader.Get(), writer.Get());
    processor->AssociateDocTemplate(images.Get());
    ASSERT_EQ(view->GetDrawingPart(), part.Get());

    Menu(a2dDocumentCommandProcessor::CmdMenu_FileImport());
    EXPECT_EQ(reader->GetDrawingPart(), part.Get());
    Menu(a2dDocumentCommandProcessor::CmdMenu_FileExport());
    EXPECT_EQ(writer->GetShowObject(), drawing->GetRootObject());
    EXPECT_EQ(writer->GetBorder(), 5);
    EXPECT_TRUE(writer->GetBorderInPercent());

    reader->SetDrawingPart(nullptr);
    writer->SetShowObject(nullptr);
    processor->DisassociateDocTemplate(images.Get());
    a2dGeneralGlobal::SetUiRunner(printRunner);
}

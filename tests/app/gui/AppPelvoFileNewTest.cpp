// "&Datei"/New as the program runs it: the central processor with the program's
// templates and the notebook connector; the device question is answered, and the new
// drawing gets its page with the controller's empty program in front.
#include "testsupport/a2dTestSupport.h"

#include <wx/app.h>

#include "AppPelvo.h"
#include "AuiNotebookRegelungen.h"
#include "CanHv4/CANHV4.h"
#include "FrameApp.h"
#include "QzCommandProcessor.h"
#include "QzDocument.h"
#include "QzDocumentViews.h"
#include "QzNewDocumentDialog.h"
#include "QzNotebookConnector.h"
#include "QzView.h"
#include "QzViewCanvas.h"
#include "canvas/a2dCanvasObjectList.h"
#include "docview/a2dDocviewGlobal.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

namespace
{

// Picks the first offered template and the given device type, or cancels.
class NewRunner : public a2dUiRunner
{
public:
    NewRunner() : m_previous(a2dGeneralGlobal::SetUiRunner(this)) {}
    ~NewRunner() override { a2dGeneralGlobal::SetUiRunner(m_previous); }
    int SingleChoiceIndex(const wxString&, const wxString&, const wxArrayString& choices, wxWindow*, int, int,
                          int) override
    {
        offered = choices;
        return 0;
    }
    int ShowModal(wxDialog& dialog) override
    {
        QzNewDocumentDialog* question = dynamic_cast<QzNewDocumentDialog*>(&dialog);
        if (!question)
            return wxID_CANCEL;
        ++asked;
        question->SetSelDevType(devType);
        return answer;
    }
    wxArrayString offered;
    int asked = 0;
    int32_t devType = 1;
    int answer = wxID_OK;

private:
    a2dUiRunner* m_previous;
};

struct Program
{
    a2dSmrtPtr<a2dDocumentCommandProcessor> previous = a2dTheDocviewGlobal->GetDocviewCommandProcessor();
    a2dSmrtPtr<QzCommandProcessor> processor = new QzCommandProcessor(0, true, -1);
    a2dSmrtPtr<QzNotebookConnector> connector = new QzNotebookConnector;
    FrameApp* frame = nullptr;

    Program()
    {
        {
            // The main frame's menus assert outside the application.
            a2dTest::AssertScope menus;
            frame = new FrameApp;
        }
        processor->Initialize();
        a2dTheDocviewGlobal->SetDocviewCommandProcessor(processor.Get());
        AppPelvo::RegisterDocTemplates(*processor, connector.Get());
        connector->SetFrame(frame, frame->GetNotebook());
        frame->Show();
    }
    ~Program()
    {
        for (const auto& document : a2dDocumentList(processor->GetDocuments()))
            document->Modify(false);
        processor->CloseDocuments(true);
        connector->DisassociateViewTemplates();
        a2dTheDocviewGlobal->SetDocviewCommandProcessor(previous.Get());
        // Gone from the display before the next test looks for program windows.
        frame->Hide();
        frame->Destroy();
        for (int i = 0; i < 10; ++i)
        {
            wxTheApp->Yield(true);
            wxTheApp->ProcessIdle();
        }
    }
};

QzViewCanvas* CanvasOf(wxWindow* page)
{
    if (QzViewCanvas* canvas = dynamic_cast<QzViewCanvas*>(page))
        return canvas;
    for (wxWindow* child : page->GetChildren())
        if (QzViewCanvas* canvas = dynamic_cast<QzViewCanvas*>(child))
            return canvas;
    return nullptr;
}

} // namespace

TEST(AppPelvoFileNew, AsksTheDeviceAndShowsTheEmptyProgram)
{
    Program program;
    NewRunner runner;
    runner.devType = 8;
    a2dSmrtPtr<a2dDocument> made;
    program.processor->FileNew(made);
    QzDocument* document = dynamic_cast<QzDocument*>(made.Get());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(runner.asked, 1);

    CANHV4* controller = dynamic_cast<CANHV4*>(QzNotebookConnector::GetController(document));
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetModel(), 2);
    ASSERT_NE(controller->GetDrawing(), nullptr);
    EXPECT_EQ(controller->GetDrawing()->GetRootObject()->GetChildObjectList()->size(), 0u);

    AuiNotebookRegelungen* notebook = program.frame->GetNotebook();
    ASSERT_EQ(notebook->GetPageCount(), 1u);
    EXPECT_EQ(notebook->GetPageText(0), document->GetTitle());
    QzDocumentViews* page = dynamic_cast<QzDocumentViews*>(notebook->GetPage(0));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetPageCount(), 2u);
    EXPECT_EQ(page->GetPageText(0), wxS("Hydraulik"));
    EXPECT_EQ(page->GetPageText(1), wxS("Programmierung"));
    EXPECT_EQ(page->GetSelection(), 1);
    QzViewCanvas* programCanvas = CanvasOf(page->GetPage(1));
    ASSERT_NE(programCanvas, nullptr);
    EXPECT_EQ(programCanvas->GetDrawingPart()->GetShowObject(), controller->GetDrawing()->GetRootObject());
}

TEST(AppPelvoFileNew, CancelledQuestionAddsNoDocument)
{
    Program program;
    NewRunner runner;
    runner.answer = wxID_CANCEL;
    a2dSmrtPtr<a2dDocument> made;
    program.processor->FileNew(made);
    EXPECT_EQ(runner.asked, 1);
    EXPECT_TRUE(program.processor->GetDocuments().empty());
    EXPECT_EQ(program.frame->GetNotebook()->GetPageCount(), 0u);
}

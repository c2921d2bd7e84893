// The drawing processor's style dialog, print and preview (through the UI runner) and
// real-size zoom on the active drawing part.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dStyleDialog.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/display.h>
#include <wx/print.h>

typedef a2dCanvasCommandProcessor P;

namespace
{
class PagePrintout : public wxPrintout
{
public:
    PagePrintout() : wxPrintout("page") {}
    bool OnPrintPage(int) override { return true; }
};

// A part that hands out printouts, counting them.
class PrintingPart : public a2dDrawingPart
{
public:
    PrintingPart() : a2dDrawingPart(200, 100) {}
    wxPrintout* OnCreatePrintout(wxUint16 printType, wxPageSetupDialogData*) override
    {
        m_types.push_back(printType);
        return m_makes ? new PagePrintout : nullptr;
    }
    bool m_makes = true;
    std::vector<wxUint16> m_types;
};

class PrintRunner : public a2dUiRunner
{
public:
    PrintRunner() : m_previous(a2dGeneralGlobal::SetUiRunner(this)) {}
    ~PrintRunner() override { a2dGeneralGlobal::SetUiRunner(m_previous); }

    bool Print(wxPrintout&, wxPrintDialogData& data, wxWindow*, bool prompt) override
    {
        ++m_prints;
        m_prompted = prompt;
        data.GetPrintData().SetNoCopies(3);
        return m_succeeds;
    }
    bool PrintPreview(wxPrintout* preview, wxPrintout* printing, wxPrintDialogData&, const wxString& title,
                      wxWindow*) override
    {
        ++m_previews;
        m_title = title;
        m_both = preview && printing;
        delete preview;
        delete printing;
        return m_succeeds;
    }
    int MessageBox(const wxString& message, const wxString& caption, long style, wxWindow*) override
    {
        m_message = message;
        m_caption = caption;
        m_style = style;
        return wxOK;
    }
    bool m_succeeds = true;
    int m_prints = 0;
    int m_previews = 0;
    bool m_prompted = false;
    bool m_both = false;
    wxString m_title;
    wxString m_message;
    wxString m_caption;
    long m_style = 0;

private:
    a2dUiRunner* m_previous;
};

struct ViewScene
{
    a2dDrawingPart* previous = a2dCanvasGlobals->GetActiveDrawingPart();
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("view");
    a2dSmrtPtr<PrintingPart> part = new PrintingPart;

    ViewScene()
    {
        part->SetShowObject(drawing->GetRootObject());
        a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
    }
    ~ViewScene()
    {
        a2dCanvasGlobals->SetActiveDrawingPart(previous);
        part->SetShowObject(nullptr);
        wxTheApp->ProcessIdle();
    }
    P* Processor() const { return drawing->GetCanvasCommandProcessor(); }
};
} // namespace

TEST(a2dCanvasCommandProcessorViewTest, StyleDialogIsMadeOnceAndToggledOnlyByAChange)
{
    ViewScene scene;
    a2dHabitat* habitat = scene.drawing->GetHabitat();
    const a2dFill previousFill = habitat->GetFill();
    habitat->SetFill(a2dFill(wxColour(1, 2, 3)));
    EXPECT_TRUE(scene.Processor()->ShowStyleDialog(true));
    a2dStyleDialog* dialog = dynamic_cast<a2dStyleDialog*>(P::GetDialog(P::dlg_style));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetFill().GetColour(), wxColour(1, 2, 3));
    EXPECT_EQ(dialog->GetHabitat(), habitat);
    EXPECT_TRUE(dialog->HasFlag(wxSTAY_ON_TOP));

    EXPECT_FALSE(scene.Processor()->ShowStyleDialog(true));
    EXPECT_EQ(P::GetDialog(P::dlg_style), dialog);
    EXPECT_TRUE(scene.Processor()->ShowStyleDialog(false));
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_FALSE(scene.Processor()->ShowStyleDialog(false));
    dialog->Destroy();
    habitat->SetFill(previousFill);
}

TEST(a2dCanvasCommandProcessorViewTest, PrintRunsThePartsPrintoutAndKeepsThePrintersSettings)
{
    ViewScene scene;
    PrintRunner runner;
    EXPECT_TRUE(scene.Processor()->Print(4));
    EXPECT_EQ(runner.m_prints, 1);
    EXPECT_TRUE(runner.m_prompted);
    EXPECT_EQ(scene.part->m_types, std::vector<wxUint16>{ 4 });
    EXPECT_EQ(scene.Processor()->GetPageSetupData()->GetPrintData().GetNoCopies(), 3);

    // A failed print keeps the page setup; a part without printout prints nothing.
    scene.Processor()->GetPageSetupData()->GetPrintData().SetNoCopies(1);
    runner.m_succeeds = false;
    EXPECT_TRUE(scene.Processor()->Print(4));
    EXPECT_EQ(scene.Processor()->GetPageSetupData()->GetPrintData().GetNoCopies(), 1);
    scene.part->m_makes = false;
    EXPECT_TRUE(scene.Processor()->Print(4));
    EXPECT_EQ(runner.m_prints, 2);
}

TEST(a2dCanvasCommandProcessorViewTest, PreviewWithoutPrinterShowsTheMessage)
{
    ViewScene scene;
    PrintRunner runner;
    EXPECT_TRUE(scene.Processor()->PrintPreview(2));
    EXPECT_EQ(runner.m_previews, 1);
    EXPECT_TRUE(runner.m_both);
    EXPECT_EQ(runner.m_title, "Print Preview");
    EXPECT_TRUE(runner.m_message.empty());

    runner.m_succeeds = false;
    EXPECT_FALSE(scene.Processor()->PrintPreview(2));
    EXPECT_EQ(runner.m_message, "Sorry, print preview needs a printer to be installed.");
    EXPECT_EQ(runner.m_caption, "Message");
    EXPECT_EQ(runner.m_style, 5);

    // No printout: nothing to preview, and no failure.
    scene.part->m_makes = false;
    EXPECT_TRUE(scene.Processor()->PrintPreview(2));
    EXPECT_EQ(runner.m_previews, 2);
}

TEST(a2dCanvasCommandProcessorViewTest, RealSizeZoomCentresOnTheSelection)
{
    ViewScene scene;
    a2dDrawer2D* drawer = scene.part->GetDrawer2D();
    ASSERT_TRUE(drawer);
    a2dCanvasObjectPtr rect = new a2dRect(100, 200, 20, 40);
    scene.drawing->Append(rect.Get());
    rect->Update(a2dCanvasObject::updatemask_force);
    rect->SetSelected(true);

    const double ppmm = wxGetDisplayPPI().x / 25.4;
    ASSERT_GT(ppmm, 0.0);
    EXPECT_TRUE(scene.Processor()->ZoomRealSize(2.0, true));
    EXPECT_NEAR(drawer->GetUppX(), 1.0 / (ppmm * 2.0), 1e-12);
    EXPECT_NEAR(drawer->GetVisibleMinX() + drawer->GetVisibleWidth() / 2, 110.0, 1e-9);
    EXPECT_NEAR(drawer->GetVisibleMinY() + drawer->GetVisibleHeight() / 2, 220.0, 1e-9);

    // Without selection the middle of the view stays.
    rect->SetSelected(false);
    EXPECT_TRUE(scene.Processor()->ZoomRealSize(1.0, true));
    EXPECT_NEAR(drawer->GetVisibleMinX() + drawer->GetVisibleWidth() / 2, 110.0, 1e-9);
    EXPECT_NEAR(drawer->GetUppX(), 1.0 / ppmm, 1e-12);
}

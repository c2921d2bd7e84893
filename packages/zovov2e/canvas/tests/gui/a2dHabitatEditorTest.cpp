// The habitat's symbol editor: the modal drawing editor on a cameleon's symbol, run
// through the UI runner, with the main window and the active tools switched off while
// it runs; the non-modal editor for a cameleon with a diagram only.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvas.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingEditor.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dSelectTool.h"
#include "canvas/a2dStToolContr.h"
#include "docview/a2dDocumentFrame.h"
#include "general/a2dUiRunner.h"

#include <wx/app.h>

#include <functional>
#include <stdexcept>

namespace
{

// Answers the modal editor with a fixed code, after looking at it and at the state of
// the windows and tools meanwhile.
class EditorRunner : public a2dUiRunner
{
public:
    int ShowModal(wxDialog& dialog) override
    {
        ++m_calls;
        m_title = dialog.GetTitle();
        m_id = dialog.GetId();
        m_parent = dialog.GetParent();
        if (auto* editor = dynamic_cast<a2dDrawingEditorDialog*>(&dialog))
            m_drawing = editor->GetDrawing();
        if (m_during)
            m_during(dialog);
        if (m_throw)
            throw std::runtime_error("editor failed");
        return m_answer;
    }
    int m_calls = 0;
    int m_answer = wxID_OK;
    bool m_throw = false;
    wxString m_title;
    int m_id = 0;
    wxWindow* m_parent = nullptr;
    a2dDrawing* m_drawing = nullptr;
    std::function<void(wxDialog&)> m_during;
};

// A main window that is a document frame, an active drawing part with a stack tool
// controller and its bottom tool, and a cameleon instance with a symbol.
struct EditorScene
{
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
    a2dSmrtPtr<a2dCameleon> cameleon;
    a2dSmrtPtr<a2dCameleonInst> instance;
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100);
    a2dSmrtPtr<a2dStToolContr> controller;
    a2dSmrtPtr<a2dSelectTool> tool;
    wxWindow* previousTop = wxTheApp->GetTopWindow();
    a2dDocumentFrame* top = new a2dDocumentFrame(nullptr, wxID_ANY, "main");
    a2dDrawingPart* previousPart = a2dCanvasGlobals->GetActiveDrawingPart();
    EditorRunner runner;
    a2dUiRunner* previousRunner = nullptr;

    explicit EditorScene(bool withSymbol = true)
    {
        a2dPinClass::InitializeStockClasses();
        cameleon = new a2dCameleon("c", 0, 0, habitat.Get());
        if (withSymbol)
        {
            a2dSymbol* symbol = cameleon->GetSymbol(true);
            symbol->GetDrawing()->Append(new a2dRect(0, 0, 10, 5));
            instance = new a2dCameleonInst(0, 0, symbol);
        }
        else
            instance = new a2dCameleonInst(0, 0, cameleon->GetDiagram(true));
        controller = new a2dStToolContr(part.Get());
        part->SetCanvasToolContr(controller.Get());
        tool = new a2dSelectTool(controller.Get());
        controller->SetTopTool(tool.Get());
        wxTheApp->SetTopWindow(top);
        a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
        previousRunner = a2dGeneralGlobal::SetUiRunner(&runner);
    }
    ~EditorScene()
    {
        a2dGeneralGlobal::SetUiRunner(previousRunner);
        a2dCanvasGlobals->SetActiveDrawingPart(previousPart);
        wxTheApp->SetTopWindow(previousTop);
        top->Destroy();
        part->SetCanvasToolContr(nullptr);
    }

    bool Edit() { return habitat->EditCanvasObject(instance.Get(), instance.Get()); }

    void ExpectEnabled(bool enabled)
    {
        EXPECT_EQ(top->GetEvtHandlerEnabled(), enabled);
        EXPECT_EQ(controller->GetEvtHandlerEnabled(), enabled);
        EXPECT_EQ(tool->GetEvtHandlerEnabled(), enabled);
    }
};

} // namespace

TEST(a2dHabitatEditorTest, TheSymbolIsEditedModallyWithTheMainWindowAndToolsSwitchedOff)
{
    EditorScene scene;
    scene.runner.m_during = [&](wxDialog& dialog) {
        scene.ExpectEnabled(false);
        // The editor's own canvas becomes the active part meanwhile.
        auto& editor = dynamic_cast<a2dDrawingEditorDialog&>(dialog);
        ASSERT_NE(editor.GetCanvas(), nullptr);
        a2dCanvasGlobals->SetActiveDrawingPart(editor.GetCanvas()->GetDrawingPart());
        EXPECT_EQ(dialog.GetWindowStyleFlag() & (wxCAPTION | wxRESIZE_BORDER), long(wxCAPTION | wxRESIZE_BORDER));
    };
    A2D_EXPECT_NO_ASSERT(EXPECT_TRUE(scene.Edit()));
    EXPECT_EQ(scene.runner.m_calls, 1);
    EXPECT_EQ(scene.runner.m_title, "Symbol editor");
    EXPECT_EQ(scene.runner.m_id, a2dHabitat::SymbolEditorId);
    EXPECT_EQ(scene.runner.m_parent, scene.top);
    EXPECT_EQ(scene.runner.m_drawing, scene.cameleon->GetSymbol()->GetDrawing());
    scene.ExpectEnabled(true);
    EXPECT_EQ(a2dCanvasGlobals->GetActiveDrawingPart(), scene.part.Get());

    scene.runner.m_answer = wxID_CANCEL;
    scene.runner.m_during = nullptr;
    EXPECT_FALSE(scene.Edit());
    scene.ExpectEnabled(true);
}

TEST(a2dHabitatEditorTest, AFailingEditorStillSwitchesEverythingBackOn)
{
    EditorScene scene;
    scene.runner.m_throw = true;
    EXPECT_THROW(scene.Edit(), std::runtime_error);
    scene.ExpectEnabled(true);
    EXPECT_EQ(a2dCanvasGlobals->GetActiveDrawingPart(), scene.part.Get());
}

TEST(a2dHabitatEditorTest, MissingMainWindowControllerOrToolAreSkipped)
{
    EditorScene scene;
    // No active drawing part at all.
    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    EXPECT_TRUE(scene.Edit());
    EXPECT_EQ(scene.runner.m_calls, 1);

    // A part without tool controller, then a controller without tools.
    a2dSmrtPtr<a2dDrawingPart> bare = new a2dDrawingPart(50, 50);
    a2dCanvasGlobals->SetActiveDrawingPart(bare.Get());
    EXPECT_TRUE(scene.Edit());
    a2dSmrtPtr<a2dToolContr> empty = new a2dToolContr(bare.Get());
    bare->SetCanvasToolContr(empty.Get());
    ASSERT_EQ(empty->GetFirstTool(), nullptr);
    EXPECT_TRUE(scene.Edit());
    EXPECT_TRUE(empty->GetEvtHandlerEnabled());
    EXPECT_EQ(a2dCanvasGlobals->GetActiveDrawingPart(), bare.Get());
    bare->SetCanvasToolContr(nullptr);

    // A main window that is no document frame: the caller's mistake is reported and the
    // editor opens without parent; the frame is left alone.
    wxFrame* plain = new wxFrame(nullptr, wxID_ANY, "plain");
    wxTheApp->SetTopWindow(plain);
    A2D_EXPECT_ASSERT(EXPECT_TRUE(scene.Edit()), "wxStaticCast() used incorrectly");
    EXPECT_EQ(scene.runner.m_parent, nullptr);
    EXPECT_TRUE(plain->GetEvtHandlerEnabled());
    EXPECT_EQ(scene.runner.m_calls, 4);
    wxTheApp->SetTopWindow(scene.top);
    plain->Destroy();
}

TEST(a2dHabitatEditorTest, OnlyCameleonInstancesAreEditedAndADiagramGetsTheNonModalEditor)
{
    EditorScene scene(false);
    a2dSmrtPtr<a2dRect> rect = new a2dRect(0, 0, 1, 1);
    EXPECT_FALSE(scene.habitat->EditCanvasObject(rect.Get(), rect.Get()));
    EXPECT_FALSE(scene.habitat->EditCanvasObject(nullptr, nullptr));
    EXPECT_EQ(scene.runner.m_calls, 0);

    // With a diagram only the frame opens, shown, and the answer is false.
    EXPECT_FALSE(scene.habitat->OpenObjectEditor(scene.instance.Get(), scene.instance.Get()));
    EXPECT_EQ(scene.runner.m_calls, 0);
    auto* frame = dynamic_cast<a2dDrawingEditorFrame*>(wxWindow::FindWindowById(a2dHabitat::SymbolEditorId));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), "Symbol editor");
    EXPECT_EQ(frame->GetParent(), scene.top);
    EXPECT_EQ(frame->GetDrawing(), scene.cameleon->GetDiagram()->GetDrawing());
    scene.ExpectEnabled(true);
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}

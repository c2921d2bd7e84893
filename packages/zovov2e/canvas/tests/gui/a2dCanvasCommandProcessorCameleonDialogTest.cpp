// The processor's cameleon menu items that show a dialog: the cameleon creation
// dialog and the object chooser, answered by a runner that fills and presses them.
#include "testsupport/a2dTestSupport.h"

#include "../a2dCameleonMenuTestSupport.h"

#include "canvas/a2dCamCreate.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCameleonSymbolicRef.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasMenuItems.h"
#include "canvas/a2dCanvasObjectsChooseDialog.h"
#include "canvas/a2dDragNewTool.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dStToolContr.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <vector>

namespace
{
// Types m_answer into the creation dialog's name, or picks the chooser's row labelled
// m_answer (none when there is no such row), then presses m_button.
class DialogRunner : public a2dUiRunner
{
public:
    DialogRunner() : m_previous(a2dGeneralGlobal::SetUiRunner(this)) {}
    ~DialogRunner() override { a2dGeneralGlobal::SetUiRunner(m_previous); }

    int ShowModal(wxDialog& dialog) override
    {
        m_id = dialog.GetId();
        m_title = dialog.GetTitle();
        m_rows.clear();
        if (wxTextCtrl* name = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("name", &dialog)))
            name->ChangeValue(m_answer);
        if (wxListBox* list = dynamic_cast<wxListBox*>(wxWindow::FindWindowByName("objects", &dialog)))
        {
            for (unsigned int row = 0; row < list->GetCount(); ++row)
                m_rows.push_back(list->GetString(row));
            list->SetSelection(list->FindString(m_answer, true));
        }
        wxCommandEvent press(wxEVT_BUTTON, m_button);
        press.SetEventObject(&dialog);
        dialog.GetEventHandler()->ProcessEvent(press);
        return dialog.GetReturnCode();
    }

    wxString m_answer;
    int m_button = wxID_OK;
    int m_id = 0;
    wxString m_title;
    std::vector<wxString> m_rows;

private:
    a2dUiRunner* m_previous;
};

typedef a2dCameleonMenuScene<DialogRunner> CameleonDialogScene;
} // namespace

TEST(a2dCanvasCommandProcessorCameleonDialogTest, CreatedCameleonIsAnnouncedAndItsDiagramDragged)
{
    CameleonDialogScene scene;
    scene.runner.m_answer = "boiler";
    EXPECT_TRUE(scene.Select(CmdMenu_PushTool_Cameleon()));
    EXPECT_EQ(scene.runner.m_id, 10013);
    EXPECT_EQ(scene.runner.m_title, "camcreate");
    ASSERT_EQ(scene.announced.size(), 1u);
    a2dCameleon* cameleon = scene.announced[0].Get();
    EXPECT_EQ(cameleon->GetName(), "boiler");
    a2dDragNewTool* tool = scene.DragNew();
    ASSERT_TRUE(tool);
    a2dCameleonInst* instance = dynamic_cast<a2dCameleonInst*>(tool->GetTemplateObject());
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetAppearance(), cameleon->GetDiagram(false));
    EXPECT_TRUE(tool->GetCentreOnPointer());
    EXPECT_FALSE(tool->GetOneShot());
    EXPECT_EQ(tool->GetInitiatingMenu(), &CmdMenu_PushTool_Cameleon());

    // Shown in the cameleon root: announced, but nothing to drag there.
    CameleonDialogScene inRoot;
    inRoot.part->SetShowObject(inRoot.root.Get());
    inRoot.runner.m_answer = "burner";
    EXPECT_TRUE(inRoot.Select(CmdMenu_PushTool_Cameleon()));
    ASSERT_EQ(inRoot.announced.size(), 1u);
    EXPECT_EQ(inRoot.controller->GetToolCount(), 0u);
}

TEST(a2dCanvasCommandProcessorCameleonDialogTest, CancelledOrNamelessCreationDoesNothing)
{
    struct Case
    {
        const char* answer;
        int button;
    };
    for (const Case& c : { Case{"boiler", wxID_CANCEL}, Case{"  ", wxID_OK} })
    {
        SCOPED_TRACE(c.answer);
        CameleonDialogScene scene;
        scene.runner.m_answer = c.answer;
        scene.runner.m_button = c.button;
        EXPECT_TRUE(scene.Select(CmdMenu_PushTool_Cameleon()));
        EXPECT_TRUE(scene.announced.empty());
        EXPECT_EQ(scene.controller->GetToolCount(), 0u);
    }
}

TEST(a2dCanvasCommandProcessorCameleonDialogTest, ChosenCameleonIsPlacedByTheRuleAndOtherwiseNothing)
{
    CameleonDialogScene scene;
    a2dCameleon* block = scene.AddCameleon("block");
    a2dCanvasObjectPtr wrapped = new a2dRect(0, 0, 10, 10);
    block->AddAppearance(new a2dBuildIn(block, 0, 0, wrapped.Get()));
    a2dSymbol* symbol = scene.AddCameleon("pump")->GetSymbol(true);
    a2dRect* panel = new a2dRect(0, 0, 5, 5);
    panel->SetName("panel");
    scene.root->Append(panel);

    scene.runner.m_answer = "block";
    EXPECT_TRUE(scene.Select(CmdMenu_PushTool_CameleonInstDlg()));
    EXPECT_EQ(scene.runner.m_id, 10090);
    EXPECT_EQ(scene.runner.m_title, "Choose Canvas Object");
    // All children of the root are listed.
    EXPECT_EQ(scene.runner.m_rows, (std::vector<wxString>{"block", "pump", "panel"}));
    EXPECT_EQ(scene.Placed(), wrapped.Get());
    EXPECT_EQ(scene.DragNew()->GetInitiatingMenu(), &CmdMenu_PushTool_CameleonInstDlg());

    scene.runner.m_answer = "pump";
    EXPECT_TRUE(scene.Select(CmdMenu_PushTool_CameleonInstDlg()));
    a2dCameleonInst* instance = dynamic_cast<a2dCameleonInst*>(scene.Placed());
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetAppearance(), symbol);

    // Cancel, an object that is no cameleon, and no choice leave the tool in place.
    a2dBaseTool* before = scene.controller->GetFirstTool();
    scene.runner.m_answer = "pump";
    scene.runner.m_button = wxID_CANCEL;
    EXPECT_TRUE(scene.Select(CmdMenu_PushTool_CameleonInstDlg()));
    scene.runner.m_button = wxID_OK;
    for (const char* answer : { "panel", "" })
    {
        scene.runner.m_answer = answer;
        EXPECT_TRUE(scene.Select(CmdMenu_PushTool_CameleonInstDlg()));
    }
    EXPECT_EQ(scene.controller->GetFirstTool(), before);
}

TEST(a2dCanvasCommandProcessorCameleonDialogTest, ReferenceItemsReferToTheChosenObjectOfTheirKind)
{
    CameleonDialogScene scene;
    a2dCameleon* pump = scene.AddCameleon("pump");
    a2dSmrtPtr<a2dDiagram> diagram = new a2dDiagram(pump, 0, 0);
    diagram->SetName("plan");
    a2dSmrtPtr<a2dSymbol> symbol = new a2dSymbol(pump, 0, 0);
    symbol->SetName("icon");
    scene.root->Append(diagram.Get());
    scene.root->Append(symbol.Get());

    struct Case
    {
        const a2dMenuIdItem& item;
        const char* answer;
        std::vector<wxString> rows;
        a2dObject* referred;
    };
    const Case cases[] = {
        {CmdMenu_PushTool_CameleonRefDlg_Diagram(), "plan", {"plan"}, diagram.Get()},
        {CmdMenu_PushTool_CameleonRefDlg_Symbol(), "icon", {"icon"}, symbol.Get()},
        {CmdMenu_PushTool_CameleonRefDlg(), "pump", {"pump", "plan", "icon"}, pump},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.item.GetIdName());
        scene.runner.m_answer = c.answer;
        EXPECT_TRUE(scene.Select(c.item));
        EXPECT_EQ(scene.runner.m_rows, c.rows);
        a2dCameleonSymbolicRef* reference = dynamic_cast<a2dCameleonSymbolicRef*>(scene.Placed());
        ASSERT_TRUE(reference);
        if (c.referred == pump)
            EXPECT_EQ(reference->GetCameleon(), pump);
        else
            EXPECT_EQ(reference->GetAppearance(), c.referred);
        EXPECT_TRUE(scene.DragNew()->GetCentreOnPointer());
        EXPECT_FALSE(scene.DragNew()->GetOneShot());
        EXPECT_EQ(scene.DragNew()->GetInitiatingMenu(), &c.item);
    }

    // Nothing chosen: the diagram and symbol items say so, the plain one is silent;
    // Cancel says nothing either.
    struct Refused
    {
        const a2dMenuIdItem& item;
        int button;
        const char* warning;
    };
    const Refused refused[] = {
        {CmdMenu_PushTool_CameleonRefDlg_Diagram(), wxID_OK, "Diagram not available choosen"},
        {CmdMenu_PushTool_CameleonRefDlg_Symbol(), wxID_OK, "Symbol not available choosen"},
        {CmdMenu_PushTool_CameleonRefDlg(), wxID_OK, nullptr},
        {CmdMenu_PushTool_CameleonRefDlg_Diagram(), wxID_CANCEL, nullptr},
    };
    a2dBaseTool* before = scene.controller->GetFirstTool();
    for (const Refused& r : refused)
    {
        SCOPED_TRACE(r.item.GetIdName());
        a2dTest::ClearLogs();
        scene.runner.m_answer = "";
        scene.runner.m_button = r.button;
        EXPECT_TRUE(scene.Select(r.item));
        if (r.warning)
            EXPECT_TRUE(a2dTest::LogContains(r.warning, wxLOG_Warning));
        else
            EXPECT_TRUE(a2dTest::Logs().empty());
    }
    EXPECT_EQ(scene.controller->GetFirstTool(), before);
}

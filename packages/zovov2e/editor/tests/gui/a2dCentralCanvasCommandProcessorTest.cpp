// The central canvas command processor: menu and update-UI events that reach the
// active drawing, the current view's events, the global root object, the
// aberration globals, and the operations on the active drawing part.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasMenuItems.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dToolContr.h"
#include "docview/a2dDocviewGlobal.h"
#include "editor/a2dCanvasDocument.h"
#include "editor/a2dCanvasObjectsDocDialog.h"
#include "editor/a2dCanvasView.h"
#include "editor/a2dCentralCanvasCommandProcessor.h"
#include "editor/a2dCentralCanvasMenuItems.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommand.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/app.h>

#include <map>
#include <string>
#include <vector>

namespace
{
// Adds one to a counter; undone, takes it off.
class CountCommand : public a2dCommand
{
public:
    explicit CountCommand(int& counter) : m_counter(counter) {}
    bool Do() override
    {
        ++m_counter;
        return true;
    }
    bool Undo() override
    {
        --m_counter;
        return true;
    }

private:
    int& m_counter;
};

class PlainView : public a2dView
{
public:
    void OnDraw(wxDC*) override {}
};

// The central processor installed as the document manager, nothing active.
struct CentralScene
{
    a2dSmrtPtr<a2dDocumentCommandProcessor> previous = a2dTheDocviewGlobal->GetDocviewCommandProcessor();
    a2dDrawingPart* previousPart = a2dCanvasGlobals->GetActiveDrawingPart();
    a2dCanvasObject* previousRoot = a2dCameleon::GetCameleonRoot();
    a2dSmrtPtr<a2dCentralCanvasCommandProcessor> central = new a2dCentralCanvasCommandProcessor;

    CentralScene()
    {
        a2dTheDocviewGlobal->SetDocviewCommandProcessor(central.Get());
        a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
        a2dTheGeneralGlobal->ClearErrors();
    }
    ~CentralScene()
    {
        a2dCanvasGlobals->SetActiveDrawingPart(previousPart);
        a2dTheDocviewGlobal->SetDocviewCommandProcessor(previous.Get());
        a2dCameleon::SetCameleonRoot(previousRoot);
    }
    int LastError() const { return a2dTheGeneralGlobal->GetLastErrorCode(); }
};

// A canvas document shown by the active drawing part.
struct ActiveDrawing
{
    a2dSmrtPtr<a2dCanvasDocument> document = new a2dCanvasDocument;
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 100);

    ActiveDrawing()
    {
        part->SetShowObject(document->GetDrawing()->GetRootObject());
        a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
    }
    ~ActiveDrawing()
    {
        a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
        part->SetCanvasToolContr(nullptr);
        part->SetShowObject(nullptr);
    }
    a2dCanvasCommandProcessor* Processor() const { return document->GetDrawing()->GetCanvasCommandProcessor(); }
};
} // namespace

TEST(a2dCentralCanvasCommandProcessorTest, IsFoundThroughTheDocviewGlobals)
{
    EXPECT_EQ(wxClassInfo::FindClass("a2dCentralCanvasCommandProcessor")->GetBaseClass1(),
              wxCLASSINFO(a2dDocumentCommandProcessor));
    EXPECT_EQ(GetCentralCanvasCommandProcessor(), nullptr);
    {
        CentralScene scene;
        EXPECT_EQ(GetCentralCanvasCommandProcessor(), scene.central.Get());
    }
    EXPECT_EQ(GetCentralCanvasCommandProcessor(), nullptr);
}

TEST(a2dCentralCanvasCommandProcessorTest, WithoutAnActiveDrawingMenusAreConsumedAndDrawingItemsDisabled)
{
    CentralScene scene;
    wxCommandEvent menu(wxEVT_MENU, CmdMenu_Selected_CameleonSymbol().GetId());
    EXPECT_TRUE(scene.central->ProcessEvent(menu));

    struct Case
    {
        const char* what;
        int id;
        bool disabled;
    } cases[] = {
        { "drawing item", CmdMenu_Selected_CameleonSymbol().GetId(), true },
        { "tool item", CmdMenu_PushTool_Zoom().GetId(), true },
        { "drawing item bound here too", CmdMenu_ShowDlgLayersGlobal().GetId(), true },
        { "foreign item", wxID_HIGHEST + 4321, false },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        wxUpdateUIEvent update(c.id);
        EXPECT_TRUE(scene.central->ProcessEvent(update));
        EXPECT_EQ(update.GetSetEnabled() && !update.GetEnabled(), c.disabled);
    }

    // Other events are not taken.
    a2dComEvent com(scene.central.Get(), a2dComEvent::sm_default);
    EXPECT_FALSE(scene.central->ProcessEvent(com));
}

TEST(a2dCentralCanvasCommandProcessorTest, UnhandledMenusGoToTheActiveDrawingsProcessorWithItsAnswer)
{
    CentralScene scene;
    ActiveDrawing active;
    const int id = wxID_HIGHEST + 777;
    int reached = 0;
    bool take = true;
    active.Processor()->Bind(wxEVT_MENU,
                             [&](wxCommandEvent& event) {
                                 ++reached;
                                 if (!take)
                                     event.Skip();
                             },
                             id);
    wxCommandEvent menu(wxEVT_MENU, id);
    EXPECT_TRUE(scene.central->ProcessEvent(menu));
    EXPECT_EQ(reached, 1);
    take = false;
    EXPECT_FALSE(scene.central->ProcessEvent(menu));
    EXPECT_EQ(reached, 2);

    // The central items' own menu commands stay here: without a current canvas
    // document they are dropped, not passed on.
    wxCommandEvent own(wxEVT_MENU, CmdMenu_ViewAsSvg().GetId());
    scene.central->ProcessEvent(own);
    EXPECT_EQ(reached, 2);
}

TEST(a2dCentralCanvasCommandProcessorTest, UndoIsEnabledOnceTheActiveDrawingHasSomethingToUndo)
{
    CentralScene scene;
    ActiveDrawing active;
    scene.central->SetCurrentDocument(active.document.Get());
    wxUpdateUIEvent undo(wxID_UNDO);
    EXPECT_TRUE(scene.central->ProcessEvent(undo));
    EXPECT_TRUE(undo.GetSetEnabled());
    EXPECT_FALSE(undo.GetEnabled());

    int value = 0;
    EXPECT_TRUE(scene.central->SubmitToDrawing(new CountCommand(value)));
    EXPECT_EQ(value, 1);
    wxUpdateUIEvent after(wxID_UNDO);
    EXPECT_TRUE(scene.central->ProcessEvent(after));
    EXPECT_TRUE(after.GetEnabled());
    wxUpdateUIEvent redo(wxID_REDO);
    EXPECT_TRUE(scene.central->ProcessEvent(redo));
    EXPECT_FALSE(redo.GetEnabled());
    active.Processor()->Undo();
    wxUpdateUIEvent redoAfter(wxID_REDO);
    scene.central->ProcessEvent(redoAfter);
    EXPECT_TRUE(redoAfter.GetEnabled());

    // The export items need a canvas document and a shown drawing.
    wxUpdateUIEvent svg(CmdMenu_ViewAsSvg().GetId());
    EXPECT_TRUE(scene.central->ProcessEvent(svg));
    EXPECT_TRUE(svg.GetEnabled());
    wxUpdateUIEvent modal(CmdMenu_ShowDlgStructureDocumentModal().GetId());
    EXPECT_TRUE(scene.central->ProcessEvent(modal));
    EXPECT_TRUE(modal.GetSetChecked());
    EXPECT_FALSE(modal.GetChecked());
    scene.central->SetCurrentDocument(nullptr);
}

TEST(a2dCentralCanvasCommandProcessorTest, AChangedViewKeepsOnlyTheOldViewsChangeEvent)
{
    // Views made while the default manager is installed: only the central
    // processor's own connections are counted.
    a2dSmrtPtr<a2dCanvasDocument> document = new a2dCanvasDocument;
    a2dSmrtPtr<PlainView> a = new PlainView;
    a2dSmrtPtr<PlainView> b = new PlainView;
    a->SetDocument(document.Get());
    b->SetDocument(document.Get());
    CentralScene scene;
    const wxEventType commandTypes[] = { a2dEVT_COMMAND_DO, a2dEVT_COMMAND_UNDO, a2dEVT_COMMAND_REDO,
                                         a2dEVT_COMMAND_CANUNDO, a2dEVT_COMMAND_CANREDO };
    // How many of the view's change and command event types have a sink more than at the start.
    std::map<const a2dView*, std::vector<size_t>> start;
    auto counts = [&](const a2dView* view) {
        std::vector<size_t> now = { view->GetConnectedCount(wxEVT_COM_EVENT) };
        for (wxEventType type : commandTypes)
            now.push_back(view->GetConnectedCount(type));
        return now;
    };
    start[a.Get()] = counts(a.Get());
    start[b.Get()] = counts(b.Get());
    auto added = [&](const a2dView* view) {
        std::string pattern;
        const std::vector<size_t> now = counts(view);
        for (size_t i = 0; i < now.size(); ++i)
            pattern += now[i] > start[view][i] ? '+' : '-';
        return pattern;
    };

    // Null while none is current changes nothing, the root object included.
    a2dCanvasObject* marker = document->GetDrawing()->GetRootObject();
    a2dCameleon::SetCameleonRoot(marker);
    scene.central->SetCurrentView(nullptr);
    EXPECT_EQ(a2dCameleon::GetCameleonRoot(), marker);
    EXPECT_EQ(added(a.Get()), "------");
    a2dCameleon::SetCameleonRoot(nullptr);

    scene.central->SetCurrentView(a.Get());
    EXPECT_EQ(added(a.Get()), "++++++");
    EXPECT_EQ(scene.central->GetCurrentDocument(), document.Get());
    EXPECT_EQ(a2dCameleon::GetCameleonRoot(), document->GetDrawing()->GetRootObject());

    scene.central->SetCurrentView(b.Get());
    EXPECT_EQ(added(a.Get()), "+-----");
    EXPECT_EQ(added(b.Get()), "++++++");

    // The same view again keeps its connections.
    scene.central->SetCurrentView(b.Get());
    EXPECT_EQ(added(b.Get()), "++++++");

    // A dying document lets go of the root object it held.
    scene.central->ClearCurrentView();
    scene.central->SetCurrentDocument(nullptr);
    a->SetClosed();
    b->SetClosed();
    a2dCanvasObject* root = document->GetDrawing()->GetRootObject();
    EXPECT_EQ(a2dCameleon::GetCameleonRoot(), root);
    document = nullptr;
    EXPECT_EQ(a2dCameleon::GetCameleonRoot(), nullptr);
}

TEST(a2dCentralCanvasCommandProcessorTest, TheAberrationGlobalsFollowTheDocumentsUnits)
{
    CentralScene scene;
    a2dHabitat* habitat = a2dCanvasGlobals->GetHabitat();
    const double polyToArc = habitat->GetAberPolyToArc();
    const double arcToPoly = habitat->GetAberArcToPoly();
    scene.central->SetAberPolyToArc(a2dDistance(0.4));
    scene.central->SetAberArcToPoly(a2dDistance(0.2));
    EXPECT_DOUBLE_EQ(scene.central->GetAberPolyToArc().GetValue(), 0.4);

    a2dSmrtPtr<a2dCanvasDocument> document = new a2dCanvasDocument;
    document->SetUnitsScale(2.0);
    EXPECT_DOUBLE_EQ(scene.central->GetUnitsScale(), 1.0);
    scene.central->SetCurrentDocument(document.Get());
    EXPECT_DOUBLE_EQ(scene.central->GetUnitsScale(), 2.0);
    EXPECT_DOUBLE_EQ(a2dHabitat::GetGlobalAberPolyToArc(), 0.2);
    EXPECT_DOUBLE_EQ(a2dHabitat::GetGlobalAberArcToPoly(), 0.1);
    scene.central->SetCurrentDocument(nullptr);

    // The other forwarded settings reach the habitat as they are.
    const a2dDistance small = scene.central->GetSmall();
    scene.central->SetSmall(a2dDistance(3.0, "mm"));
    EXPECT_DOUBLE_EQ(habitat->GetSmall(), a2dDistance(3.0, "mm").GetValue());
    scene.central->SetSmall(small);
    const bool holes = scene.central->GetBooleanEngineLinkHoles();
    scene.central->SetBooleanEngineLinkHoles(!holes);
    EXPECT_EQ(habitat->GetBooleanEngineLinkHoles(), !holes);
    scene.central->SetBooleanEngineLinkHoles(holes);

    habitat->SetAberPolyToArc(polyToArc);
    habitat->SetAberArcToPoly(arcToPoly);
}

TEST(a2dCentralCanvasCommandProcessorTest, PopToolAndZoomReportWhatIsMissing)
{
    CentralScene scene;
    EXPECT_FALSE(scene.central->PopTool());
    EXPECT_EQ(scene.LastError(), a2dError_NoView.GetErrorCode());
    EXPECT_FALSE(scene.central->ZoomDrawing(0, 0, 10, 10, false));
    EXPECT_EQ(scene.LastError(), a2dError_NoView.GetErrorCode());
    EXPECT_FALSE(scene.central->UpdateCurrentView());
    int value = 0;
    EXPECT_FALSE(scene.central->SubmitToDrawing(new CountCommand(value)));
    EXPECT_EQ(scene.central->GetActiveTool(), nullptr);

    ActiveDrawing active;
    a2dTheGeneralGlobal->ClearErrors();
    EXPECT_FALSE(scene.central->PopTool());
    EXPECT_EQ(scene.LastError(), a2dError_NoController.GetErrorCode());

    a2dSmrtPtr<a2dToolContr> controller = new a2dToolContr(active.part.Get());
    a2dTheGeneralGlobal->ClearErrors();
    EXPECT_FALSE(scene.central->PopTool());
    EXPECT_EQ(scene.LastError(), a2dError_NoTool.GetErrorCode());

    a2dSmrtPtr<a2dBaseTool> tool = new a2dBaseTool(controller.Get());
    ASSERT_TRUE(controller->PushTool(tool.Get()));
    EXPECT_EQ(scene.central->GetActiveTool(), tool.Get());
    EXPECT_EQ(scene.central->PopTool(), tool.Get());
    EXPECT_TRUE(tool->GetStopTool());
    EXPECT_EQ(controller->GetToolCount(), 0u);

    // With a drawing the zoom reaches the active part.
    EXPECT_TRUE(scene.central->ZoomDrawing(0, 0, 400, 200, false));
    EXPECT_EQ(scene.central->GetActiveDrawer(), active.part->GetDrawer2D());
}

TEST(a2dCentralCanvasCommandProcessorTest, ExitForgetsTheActivePartAndDestroysTheDialogs)
{
    CentralScene scene;
    ActiveDrawing active;
    wxDialog* layers = new wxDialog(nullptr, wxID_ANY, "layers");
    a2dCanvasObjectsDocDialog* structure = new a2dCanvasObjectsDocDialog(nullptr, nullptr, false);
    scene.central->SetLayerDialog(layers);
    scene.central->SetStructureDialog(structure);
    EXPECT_FALSE(scene.central->IsStructureDialogShown());
    structure->Show();
    EXPECT_TRUE(scene.central->IsStructureDialogShown());

    scene.central->OnExit();
    EXPECT_EQ(a2dCanvasGlobals->GetActiveDrawingPart(), nullptr);
    EXPECT_EQ(scene.central->GetLayerDialog(), nullptr);
    EXPECT_EQ(scene.central->GetStructureDialog(), nullptr);
    wxTheApp->ProcessIdle();
}

TEST(a2dCentralCanvasCommandProcessorTest, MenuItemsAreMadeOnceWithTheirTexts)
{
    EXPECT_EQ(&CmdMenu_ViewAsImage(), &CmdMenu_ViewAsImage());
    EXPECT_EQ(CmdMenu_ViewAsImage().GetId(), CmdMenu_ViewAsImage().GetId());
    EXPECT_EQ(CmdMenu_ViewAsImage().GetLabel(), "n");
    EXPECT_EQ(CmdMenu_ViewAsImage().GetHelp(), "n");
    EXPECT_EQ(CmdMenu_GdsIoSaveTextAsPolygon().GetLabel(), "Gdsii Save text as Polgyon");
    EXPECT_EQ(CmdMenu_GdsIoSaveTextAsPolygon().GetKind(), wxITEM_CHECK);
    EXPECT_EQ(CmdMenu_CreateViewSelected().GetKind(), wxITEM_NORMAL);
    EXPECT_EQ(CmdMenu_ShowDlgLayersGlobal().GetLabel(), "&Init Layer Global");
}

TEST(a2dCentralCanvasCommandProcessorTest, TheActivePartWaitsWhileTheCentralProcessorWorks)
{
    CentralScene scene;
    scene.central->SendBusyEvent(true, nullptr);
    scene.central->SendBusyEvent(false, nullptr);

    // Without an art directory every request makes a new cursor: this provider keeps
    // each one, so that the cursors compare as the same.
    struct KeepingArt : a2dArtProvider
    {
        wxCursor GetCursor(long id) override
        {
            auto found = m_kept.find(id);
            if (found == m_kept.end())
                found = m_kept.emplace(id, a2dArtProvider::GetCursor(id)).first;
            return found->second;
        }
        std::map<long, wxCursor> m_kept;
    };
    a2dSmrtPtr<a2dArtProvider> previousArt = a2dCanvasGlobals->GetArtProvider();
    a2dCanvasGlobals->SetArtProvider(new KeepingArt);
    ActiveDrawing active;
    // The top of the part's stack is replaced, not pushed.
    const wxCursor hand(wxCURSOR_HAND);
    active.part->PushCursor(hand);
    const size_t depth = active.part->GetCursorStackSize();
    scene.central->SendBusyEvent(true, nullptr);
    EXPECT_TRUE(active.part->GetCursor().IsOk());
    EXPECT_TRUE(active.part->GetCursor().IsSameAs(a2dCanvasCursor(a2dCursorId_Wait)));
    EXPECT_EQ(active.part->GetCursorStackSize(), depth);
    scene.central->SendBusyEvent(false, nullptr);
    EXPECT_TRUE(active.part->GetCursor().IsSameAs(a2dCanvasCursor(a2dCursorId_Arrow)));
    EXPECT_EQ(active.part->GetCursorStackSize(), depth);
    a2dCanvasGlobals->SetArtProvider(previousArt.Get());
}

TEST(a2dCentralCanvasCommandProcessorTest, HabitatFlagsCheckTheirItemsAndTheGridFollowsTheDocumentsUnits)
{
    CentralScene scene;
    a2dHabitat* habitat = a2dCanvasGlobals->GetHabitat();
    const bool gdsText = habitat->GetGdsIoSaveTextAsPolygon();
    const bool keyView = habitat->GetKeyIoSaveFromView();
    habitat->SetGdsIoSaveTextAsPolygon(true);
    habitat->SetKeyIoSaveFromView(false);
    wxUpdateUIEvent gds(CmdMenu_GdsIoSaveTextAsPolygon().GetId());
    EXPECT_TRUE(scene.central->ProcessEvent(gds));
    EXPECT_TRUE(gds.GetChecked());
    wxUpdateUIEvent key(CmdMenu_SetKeyIoSaveFromView().GetId());
    EXPECT_TRUE(scene.central->ProcessEvent(key));
    EXPECT_TRUE(key.GetSetChecked());
    EXPECT_FALSE(key.GetChecked());
    habitat->SetGdsIoSaveTextAsPolygon(gdsText);
    habitat->SetKeyIoSaveFromView(keyView);

    // The grid changes only for a canvas document; the part takes document units.
    ActiveDrawing active;
    const double gridX = habitat->GetGridX();
    const double partGrid = active.part->GetGridX();
    scene.central->SetGridX(a2dDistance(5.0));
    EXPECT_EQ(habitat->GetGridX(), gridX);
    EXPECT_EQ(active.part->GetGridX(), partGrid);
    active.document->SetUnitsScale(2.0);
    scene.central->SetCurrentDocument(active.document.Get());
    scene.central->SetGridX(a2dDistance(5.0));
    EXPECT_DOUBLE_EQ(habitat->GetGridX(), 5.0);
    EXPECT_DOUBLE_EQ(active.part->GetGridX(), 2.5);
    scene.central->SetCurrentDocument(nullptr);
    habitat->SetGridX(gridX);
}

TEST(a2dCentralCanvasCommandProcessorTest, AnEmptyPropertyRegistryAnswersAsTheBaseClass)
{
    CentralScene scene;
    a2dSmrtPtr<a2dDocumentCommandProcessor> plain = new a2dDocumentCommandProcessor;
    EXPECT_TRUE(a2dCentralCanvasCommandProcessor::GetPropertyIdMap().empty());
    EXPECT_EQ(scene.central->GetPropertyId("Name"), plain->GetPropertyId("Name"));
    EXPECT_EQ(scene.central->GetPropertyId("NoSuchProperty"), nullptr);
    scene.central->SetName("central");
    a2dSmrtPtr<a2dNamedProperty> name = scene.central->FindPropertyByName("Name");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->GetString(), "central");
    a2dPropertyList mine;
    a2dPropertyList base;
    scene.central->CollectProperties(mine);
    plain->SetName("central");
    plain->CollectProperties(base);
    EXPECT_EQ(mine.size(), base.size());
}

TEST(a2dCentralCanvasCommandProcessorTest, OnlyACanvasViewIsUpdatedAsTheCurrentCanvasView)
{
    a2dSmrtPtr<a2dCanvasDocument> document = new a2dCanvasDocument;
    a2dSmrtPtr<a2dCanvasView> canvasView = new a2dCanvasView;
    a2dSmrtPtr<PlainView> plainView = new PlainView;
    canvasView->SetDocument(document.Get());
    plainView->SetDocument(document.Get());
    CentralScene scene;

    scene.central->SetCurrentView(plainView.Get());
    EXPECT_EQ(scene.central->GetCurrentCanvasView(), nullptr);
    EXPECT_FALSE(scene.central->UpdateCurrentView());
    EXPECT_EQ(scene.LastError(), a2dError_NoView.GetErrorCode());

    scene.central->SetCurrentView(canvasView.Get());
    EXPECT_EQ(scene.central->GetCurrentCanvasView(), canvasView.Get());
    EXPECT_EQ(scene.central->GetCurrentCanvasDocument(), document.Get());
    int updates = 0;
    canvasView->Bind(wxEVT_UPDATE_VIEWS, [&](a2dDocumentEvent& event) {
        ++updates;
        event.Skip();
    });
    EXPECT_TRUE(scene.central->UpdateCurrentView());
    scene.central->UpdateCurrentDocument();
    EXPECT_EQ(updates, 2);

    scene.central->ClearCurrentView();
    scene.central->SetCurrentDocument(nullptr);
    canvasView->SetClosed();
    plainView->SetClosed();
}

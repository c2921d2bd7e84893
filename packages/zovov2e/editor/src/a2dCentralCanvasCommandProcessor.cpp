#include "editor/a2dCentralCanvasCommandProcessor.h"

#include <wx/filedlg.h>

#include <unordered_set>

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasMenuItems.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dLayerOrderDlg.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dFollowLinkDocDrawCam.h"
#include "canvas/a2dLinkTool.h"
#include "canvas/a2dStyleCommands.h"
#include "canvas/a2dMasterTagGroups3Link.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dToolContr.h"
#include "canvas/LayerPropertiesDialog.h"
#include "docview/a2dDocumentTemplate.h"
#include "docview/a2dViewConnector.h"
#include "docview/a2dDocviewGlobal.h"
#include "editor/a2dCanvasDocument.h"
#include "editor/a2dCanvasObjectsDocDialog.h"
#include "editor/a2dCanvasDocumentIOHandlerImage.h"
#include "editor/a2dCanvasView.h"
#include "editor/a2dCentralCanvasCommands.h"
#include "editor/a2dCentralCanvasMenuItems.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dPathList.h"
#include "general/a2dUiRunner.h"

wxIMPLEMENT_CLASS(a2dCentralCanvasCommandProcessor, a2dDocumentCommandProcessor);
A2D_IMPLEMENT_PROPERTY_IDS(a2dCentralCanvasCommandProcessor, a2dDocumentCommandProcessor)

namespace
{
typedef void (wxEvtHandler::*a2dCommandProcessorEventFunction)(a2dCommandProcessorEvent&);
} // namespace

// The menu items get their ids when first used: the table binds every id and the
// entry handlers pick the items of this processor.
wxBEGIN_EVENT_TABLE(a2dCentralCanvasCommandProcessor, a2dDocumentCommandProcessor)
    wx__DECLARE_EVT0(a2dEVT_COMMAND_BEGINBUSY,
                     wxEVENT_HANDLER_CAST(a2dCommandProcessorEventFunction, a2dCentralCanvasCommandProcessor::OnBusyBegin))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_ENDBUSY,
                     wxEVENT_HANDLER_CAST(a2dCommandProcessorEventFunction, a2dCentralCanvasCommandProcessor::OnBusyEnd))
    EVT_CURRENT_DOCUMENT_CHANGED(a2dCentralCanvasCommandProcessor::OnChangedDocument)
    EVT_MENU(wxID_ANY, a2dCentralCanvasCommandProcessor::OnMenuEntry)
    EVT_UPDATE_UI(wxID_UNDO, a2dCentralCanvasCommandProcessor::OnUpdateUndo)
    EVT_UPDATE_UI(wxID_REDO, a2dCentralCanvasCommandProcessor::OnUpdateRedo)
    EVT_UPDATE_UI(wxID_ANY, a2dCentralCanvasCommandProcessor::OnUpdateMenuEntry)
wxEND_EVENT_TABLE()

namespace
{
typedef std::unordered_set<int> IdSet;

bool Contains(const IdSet& ids, int id)
{
    return ids.find(id) != ids.end();
}

// The 38 items of OnMenu.
const IdSet& MenuIds()
{
    static const IdSet ids = {
        CmdMenu_ChangeCentralStyle().GetId(),
        CmdMenu_GdsIoSaveTextAsPolygon().GetId(),
        CmdMenu_KeyIoSaveTextAsPolygon().GetId(),
        CmdMenu_SetGdsIoSaveFromView().GetId(),
        CmdMenu_SetKeyIoSaveFromView().GetId(),
        CmdMenu_SaveLayers().GetId(),
        CmdMenu_SaveLayersHome().GetId(),
        CmdMenu_SaveLayersLastDir().GetId(),
        CmdMenu_SaveLayersCurrentDir().GetId(),
        CmdMenu_LoadLayers().GetId(),
        CmdMenu_LoadLayersHome().GetId(),
        CmdMenu_LoadLayersLastDir().GetId(),
        CmdMenu_LoadLayersCurrentDir().GetId(),
        CmdMenu_GdsIoSaveFromView().GetId(),
        CmdMenu_KeyIoSaveFromView().GetId(),
        CmdMenu_SetLayersProperty().GetId(),
        CmdMenu_PushTool_RenderImageZoom().GetId(),
        CmdMenu_ShowDlgLayers().GetId(),
        CmdMenu_ShowDlgLayersDocument().GetId(),
        CmdMenu_ShowDlgLayersGlobal().GetId(),
        CmdMenu_ShowDlgLayerOrderDocument().GetId(),
        CmdMenu_ShowDlgLayerOrderGlobal().GetId(),
        CmdMenu_ShowDlgStructureDocument().GetId(),
        CmdMenu_ShowDlgStructureDocumentModal().GetId(),
        CmdMenu_SetFont().GetId(),
        CmdMenu_ViewAsImage().GetId(),
        CmdMenu_ViewAsImage_Png().GetId(),
        CmdMenu_ViewAsImage_Bmp().GetId(),
        CmdMenu_DocumentAsImage_Png().GetId(),
        CmdMenu_DocumentAsImage_Bmp().GetId(),
        CmdMenu_ViewAsSvg().GetId(),
        CmdMenu_PushTool_Link_OneShot().GetId(),
        CmdMenu_PushTool_Link().GetId(),
        CmdMenu_PushTool_FollowLinkDocDrawCam().GetId(),
        CmdMenu_PushTool_Master3Link().GetId(),
        CmdMenu_CreateViewSelected().GetId(),
        a2dDocumentCommandProcessor::CmdMenu_FileImport().GetId(),
        a2dDocumentCommandProcessor::CmdMenu_FileExport().GetId(),
    };
    return ids;
}

// The 19 items of OnUpdateMenu.
const IdSet& UpdateMenuIds()
{
    static const IdSet ids = {
        CmdMenu_GdsIoSaveTextAsPolygon().GetId(),
        CmdMenu_KeyIoSaveTextAsPolygon().GetId(),
        CmdMenu_SetGdsIoSaveFromView().GetId(),
        CmdMenu_SetKeyIoSaveFromView().GetId(),
        CmdMenu_ShowDlgStructureDocument().GetId(),
        CmdMenu_ShowDlgStructureDocumentModal().GetId(),
        CmdMenu_ShowDlgLayers().GetId(),
        CmdMenu_ShowDlgLayersDocument().GetId(),
        CmdMenu_ShowDlgLayersGlobal().GetId(),
        CmdMenu_ShowDlgLayerOrderDocument().GetId(),
        CmdMenu_ShowDlgLayerOrderGlobal().GetId(),
        CmdMenu_SetLayerDlgModeless().GetId(),
        CmdMenu_ViewAsImage_Png().GetId(),
        CmdMenu_ViewAsImage_Bmp().GetId(),
        CmdMenu_DocumentAsImage_Png().GetId(),
        CmdMenu_DocumentAsImage_Bmp().GetId(),
        CmdMenu_ViewAsSvg().GetId(),
        a2dDocumentCommandProcessor::CmdMenu_FileExport().GetId(),
        a2dDocumentCommandProcessor::CmdMenu_FileImport().GetId(),
    };
    return ids;
}

// The items of the drawing's menus: disabled while no drawing takes them.
const IdSet& DrawingMenuIds()
{
    static const IdSet ids = {
#define A2D_DRAWING_MENU_ITEM_ID(name) name().GetId(),
        A2D_CANVAS_MENU_ITEMS_WITH_UPDATE(A2D_DRAWING_MENU_ITEM_ID)
        A2D_CANVAS_MENU_ITEMS(A2D_DRAWING_MENU_ITEM_ID)
        A2D_CANVAS_TOOL_MENU_ITEMS(A2D_DRAWING_MENU_ITEM_ID)
#undef A2D_DRAWING_MENU_ITEM_ID
        CmdMenu_ChangeCentralStyle().GetId(),
        CmdMenu_PushTool_RenderImageZoom().GetId(),
        CmdMenu_ShowDlgLayersGlobal().GetId(),
        CmdMenu_ShowDlgLayerOrderGlobal().GetId(),
    };
    return ids;
}

a2dDrawingPart* ActivePart()
{
    return a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
}

a2dHabitat* GlobalHabitat()
{
    return a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
}

void Report(const a2dError& error)
{
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportError(error, wxEmptyString);
}

// The folder the layer file selector of item id starts in.
wxString LayerFileDir(int id, const a2dMenuIdItem& application, const a2dMenuIdItem& lastDir,
                      const a2dMenuIdItem& home)
{
    return id == application.GetId() ? wxS("@{layerFileApplication}")
           : id == lastDir.GetId()   ? wxS("@{lastLayerFileSavePath}")
           : id == home.GetId()      ? wxS("@{layerFileSavePath}")
                                     : wxS("./");
}

// Undo and redo ask the active drawing's processor; without a current canvas document
// and an active part the event goes on.
void UpdateUndoRedo(const a2dCentralCanvasCommandProcessor& central, wxUpdateUIEvent& event, bool undo)
{
    a2dDrawingPart* part = ActivePart();
    if (!central.GetCurrentCanvasDocument() || !part)
    {
        event.Skip();
        return;
    }
    a2dCanvasCommandProcessor* drawing = central.GetDrawingCommandProcessor();
    event.Enable(drawing && (undo ? drawing->CanUndo() : drawing->CanRedo()));
}

// One grid distance to the habitat and, in the document's units, to the active part.
void SetGrid(const a2dCentralCanvasCommandProcessor& central, const a2dDistance& value,
             void (a2dHabitat::*setHabitat)(double), void (a2dDrawingPart::*setPart)(double))
{
    if (!central.GetCurrentCanvasDocument())
        return;
    if (a2dHabitat* habitat = GlobalHabitat())
        (habitat->*setHabitat)(value.GetValue());
    if (a2dDrawingPart* part = ActivePart())
    {
        (part->*setPart)(value.GetValue() / central.GetUnitsScale());
        part->Update(4);
    }
}

// The six events of the current view that the processor follows; the change event
// stays connected when the view stops being current.
const wxEventType* CommandEventTypes()
{
    static const wxEventType types[] = { a2dEVT_COMMAND_DO, a2dEVT_COMMAND_UNDO, a2dEVT_COMMAND_REDO,
                                         a2dEVT_COMMAND_CANUNDO, a2dEVT_COMMAND_CANREDO };
    return types;
}
const size_t commandEventTypeCount = 5;
} // namespace

a2dCentralCanvasCommandProcessor* GetCentralCanvasCommandProcessor()
{
    a2dDocumentCommandProcessor* manager =
        a2dTheDocviewGlobal ? a2dTheDocviewGlobal->GetDocviewCommandProcessor() : nullptr;
    return dynamic_cast<a2dCentralCanvasCommandProcessor*>(manager);
}

a2dCentralCanvasCommandProcessor::a2dCentralCanvasCommandProcessor(long flags, bool initialize, int maxCommands)
    : a2dDocumentCommandProcessor(flags, initialize, maxCommands)
{
}

a2dCentralCanvasCommandProcessor::a2dCentralCanvasCommandProcessor(const a2dDocumentCommandProcessor& other)
    : a2dDocumentCommandProcessor(other)
{
}

a2dCentralCanvasCommandProcessor::~a2dCentralCanvasCommandProcessor()
{
    DestroyDialogs();
    m_libraryDocument = nullptr;
}

a2dObject* a2dCentralCanvasCommandProcessor::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}

// ----------------------------------------------------------------------------
// event road
// ----------------------------------------------------------------------------

bool a2dCentralCanvasCommandProcessor::ProcessEvent(wxEvent& event)
{
    if (a2dDocumentCommandProcessor::ProcessEvent(event))
        return true;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MENU)
    {
        // Nothing active to take it: the command goes nowhere.
        a2dSmrtPtr<a2dCanvasCommandProcessor> drawing = GetDrawingCommandProcessor();
        if (!drawing)
            return true;
        event.Skip(false);
        return drawing->ProcessEvent(event);
    }
    if (type == wxEVT_UPDATE_UI)
    {
        a2dSmrtPtr<a2dCanvasCommandProcessor> drawing = GetDrawingCommandProcessor();
        if (!drawing)
        {
            if (Contains(DrawingMenuIds(), event.GetId()))
                if (wxUpdateUIEvent* update = dynamic_cast<wxUpdateUIEvent*>(&event))
                    update->Enable(false);
            return true;
        }
        event.Skip(false);
        return drawing->ProcessEvent(event);
    }
    return false;
}

void a2dCentralCanvasCommandProcessor::OnMenuEntry(wxCommandEvent& event)
{
    if (Contains(MenuIds(), event.GetId()))
        OnMenu(event);
    else
        event.Skip();
}

void a2dCentralCanvasCommandProcessor::OnUpdateMenuEntry(wxUpdateUIEvent& event)
{
    if (Contains(UpdateMenuIds(), event.GetId()))
        OnUpdateMenu(event);
    else
        event.Skip();
}

void a2dCentralCanvasCommandProcessor::OnMenu(wxCommandEvent& event)
{
    const int id = event.GetId();
    // Passed on to the next handler whatever the state.
    if (id == CmdMenu_PushTool_RenderImageZoom().GetId() || id == CmdMenu_SetFont().GetId() ||
        id == CmdMenu_ViewAsImage().GetId())
    {
        event.Skip();
        return;
    }

    a2dCanvasDocument* document = GetCurrentCanvasDocument();
    a2dCanvasView* view = GetCurrentCanvasView();
    a2dDrawingPart* viewPart = view ? view->GetDrawingPart() : nullptr;
    if (!document || !view || !viewPart || !viewPart->GetDrawing())
        return;
    a2dSmrtPtr<a2dCanvasDocument> keepDocument = document;
    a2dHabitat* habitat = GlobalHabitat();
    a2dDrawingPart* active = ActivePart();

    bool done = false;
    if (id == CmdMenu_ChangeCentralStyle().GetId() || id == CmdMenu_SetLayersProperty().GetId())
        return;
    else if (id == CmdMenu_GdsIoSaveTextAsPolygon().GetId())
    {
        // The "GDS-II" templates' writers would take the new value; the kit has none.
        if (habitat)
            habitat->SetGdsIoSaveTextAsPolygon(!habitat->GetGdsIoSaveTextAsPolygon());
        done = true;
    }
    else if (id == CmdMenu_KeyIoSaveTextAsPolygon().GetId())
    {
        if (habitat)
            habitat->SetKeyIoSaveTextAsPolygon(!habitat->GetKeyIoSaveTextAsPolygon());
        done = true;
    }
    else if (id == CmdMenu_SetGdsIoSaveFromView().GetId() || id == CmdMenu_GdsIoSaveFromView().GetId())
    {
        if (habitat)
        {
            habitat->SetGdsIoSaveFromView(!habitat->GetGdsIoSaveFromView());
            Submit(new a2dCommand_GdsIoSaveFromView(habitat->GetGdsIoSaveFromView()), true);
        }
        done = true;
    }
    else if (id == CmdMenu_SetKeyIoSaveFromView().GetId() || id == CmdMenu_KeyIoSaveFromView().GetId())
    {
        if (habitat)
        {
            habitat->SetKeyIoSaveFromView(!habitat->GetKeyIoSaveFromView());
            Submit(new a2dCommand_KeyIoSaveFromView(habitat->GetKeyIoSaveFromView()), true);
        }
        done = true;
    }
    else if (id == CmdMenu_SaveLayers().GetId() || id == CmdMenu_SaveLayersLastDir().GetId() ||
             id == CmdMenu_SaveLayersHome().GetId() || id == CmdMenu_SaveLayersCurrentDir().GetId())
    {
        const wxString dir =
            LayerFileDir(id, CmdMenu_SaveLayers(), CmdMenu_SaveLayersLastDir(), CmdMenu_SaveLayersHome());
        const wxString file = AskFile(_("Give Name of output Layer file"), dir, wxEmptyString, wxS("*.cvg"),
                                      wxS("*.cvg"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        // The user's choice is taken as it is: not expanded again.
        a2dCanvasDocument::SaveLayers(document, wxFileName(file), false);
        done = true;
    }
    else if (id == CmdMenu_LoadLayers().GetId() || id == CmdMenu_LoadLayersHome().GetId() ||
             id == CmdMenu_LoadLayersLastDir().GetId() || id == CmdMenu_LoadLayersCurrentDir().GetId())
    {
        const wxString dir =
            LayerFileDir(id, CmdMenu_LoadLayers(), CmdMenu_LoadLayersLastDir(), CmdMenu_LoadLayersHome());
        const wxString file = AskFile(_("Give Name of input Layer file"), dir, wxEmptyString, wxS("*.cvg"),
                                      wxS("*.cvg"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        a2dCanvasDocument::LoadLayers(document, wxFileName(file), false);
        done = true;
    }
    else if (id == CmdMenu_ShowDlgLayers().GetId() || id == CmdMenu_ShowDlgLayersDocument().GetId() ||
             id == CmdMenu_ShowDlgLayersGlobal().GetId())
        done = ShowLayerDialog(id, document);
    else if (id == CmdMenu_ShowDlgLayerOrderDocument().GetId() || id == CmdMenu_ShowDlgLayerOrderGlobal().GetId())
        done = ShowLayerOrderDialog(id, document);
    else if (id == CmdMenu_ViewAsImage_Png().GetId() || id == CmdMenu_ViewAsImage_Bmp().GetId() ||
             id == CmdMenu_DocumentAsImage_Png().GetId() || id == CmdMenu_DocumentAsImage_Bmp().GetId())
    {
        const bool png = id == CmdMenu_ViewAsImage_Png().GetId() || id == CmdMenu_DocumentAsImage_Png().GetId();
        const bool ofView = id == CmdMenu_ViewAsImage_Png().GetId() || id == CmdMenu_ViewAsImage_Bmp().GetId();
        if (ofView && !active)
            return;
        const wxString file = AskFile(png ? _("Give Name of output PNG file") : _("Give Name of output BMP file"),
                                      wxEmptyString, wxEmptyString, png ? wxS("*.png") : wxS("*.bmp"),
                                      png ? wxS("*.png") : wxS("*.bmp"), wxFD_SAVE);
        a2dCanvasObject* top = ofView ? active->GetShowObject() : document->GetDrawing()->GetRootObject();
        a2dCanvasDocument::SaveViewAsImage(document, file, png ? wxBITMAP_TYPE_PNG : wxBITMAP_TYPE_BMP, top, false);
        done = true;
    }
    else if (id == CmdMenu_ViewAsSvg().GetId())
    {
        const wxString file = AskFile(_("Give Name of output SVG file"), wxEmptyString, wxEmptyString, wxS("*.svg"),
                                      wxS("*.svg"), wxFD_SAVE);
        Submit(new a2dCommand_ViewAsSvg(a2dCommand_ViewAsSvg::Args().file(file).literal()), true);
        done = true;
    }
    else if (id == CmdMenu_ShowDlgStructureDocument().GetId())
        done = ShowStructureDialog(document);
    else if (id == CmdMenu_ShowDlgStructureDocumentModal().GetId())
    {
        if (!active)
            return;
        done = ShowStructureDialogModal(document, active);
    }
    else if (id == CmdMenu_PushTool_Link().GetId() || id == CmdMenu_PushTool_Link_OneShot().GetId() ||
             id == CmdMenu_PushTool_FollowLinkDocDrawCam().GetId() || id == CmdMenu_PushTool_Master3Link().GetId())
    {
        if (!active)
            return;
        done = PushLinkTool(id, active);
    }
    else if (id == CmdMenu_CreateViewSelected().GetId())
    {
        if (!active || !active->GetShowObject())
            return;
        done = CreateViewSelected(document);
    }
    else if (id == a2dDocumentCommandProcessor::CmdMenu_FileImport().GetId())
    {
        ImportIntoPart(viewPart);
        done = true;
    }
    else if (id == a2dDocumentCommandProcessor::CmdMenu_FileExport().GetId())
    {
        ExportShownObject(viewPart);
        done = true;
    }

    if (done && a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->SendToLogTarget();
}

void a2dCentralCanvasCommandProcessor::ImportIntoPart(a2dDrawingPart* part)
{
    for (a2dSmrtPtr<a2dDocumentTemplate> docTemplate : GetDocTemplates())
        if (a2dCanvasDocumentIOHandlerImageIn* reader =
                dynamic_cast<a2dCanvasDocumentIOHandlerImageIn*>(docTemplate->GetDocumentIOHandlerStrIn()))
            reader->SetDrawingPart(part);
    FileImport(wxFileName(), wxEmptyString, 0);
}

void a2dCentralCanvasCommandProcessor::ExportShownObject(a2dDrawingPart* part)
{
    for (a2dSmrtPtr<a2dDocumentTemplate> docTemplate : GetDocTemplates())
        if (a2dCanvasDocumentIOHandlerImageOut* writer =
                dynamic_cast<a2dCanvasDocumentIOHandlerImageOut*>(docTemplate->GetDocumentIOHandlerStrOut()))
        {
            writer->SetShowObject(part->GetShowObject());
            writer->SetBorder(5, true);
        }
    FileExport(wxFileName(), wxEmptyString, 0);
}

bool a2dCentralCanvasCommandProcessor::PushLinkTool(int id, a2dDrawingPart* active)
{
    // The link tools are stack tools: another controller gets none of them.
    a2dStToolContr* controller = dynamic_cast<a2dStToolContr*>(active->GetCanvasToolContr());
    if (!controller)
        return false;
    a2dSmrtPtr<a2dBaseTool> tool;
    if (id == CmdMenu_PushTool_Link().GetId() || id == CmdMenu_PushTool_Link_OneShot().GetId())
    {
        tool = new a2dLinkTool(controller);
        tool->SetOneShot(id == CmdMenu_PushTool_Link_OneShot().GetId());
    }
    else if (id == CmdMenu_PushTool_Master3Link().GetId())
    {
        a2dMasterTagGroups3Link* master = new a2dMasterTagGroups3Link(controller);
        tool = master;
        master->SetStyleEditOnDClick(true);
        master->SetModalStyleDialog(true);
        master->SetEditOnShiftDClick(true);
    }
    else
        tool = new a2dFollowLinkDocDrawCam(controller);
    controller->PushTool(tool.Get());
    return true;
}

bool a2dCentralCanvasCommandProcessor::ShowLayerDialog(int id, a2dCanvasDocument* document)
{
    a2dHabitat* habitat = GlobalHabitat();
    if (!m_layerDialog)
        m_layerDialog = new LayerPropertiesDialog(nullptr, habitat ? habitat->GetLayerSetup() : nullptr, false,
                                                  _("Layer of Document"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
                                                  wxS("Layer_Properties_Dialog"));
    if (m_layerDialog->IsShown())
    {
        m_layerDialog->Hide();
        return true;
    }
    m_layerDialog->Show(true);
    LayerPropertiesDialog* dialog = dynamic_cast<LayerPropertiesDialog*>(m_layerDialog.get());
    if (!dialog)
        return true;
    // A table that does not exist leaves the dialog showing what it showed.
    a2dLayers* layers = nullptr;
    if (id == CmdMenu_ShowDlgLayersDocument().GetId())
        layers = document->GetLayerSetup();
    else if (id == CmdMenu_ShowDlgLayers().GetId())
        layers = document->GetDrawing() ? document->GetDrawing()->GetLayerSetup() : nullptr;
    else if (habitat)
        layers = habitat->GetLayerSetup();
    dialog->Init(layers);
    return true;
}

bool a2dCentralCanvasCommandProcessor::ShowLayerOrderDialog(int id, a2dCanvasDocument* document)
{
    if (!m_layerOrderDialog)
        m_layerOrderDialog = new a2dLayerOrderDlg(nullptr, nullptr, _("Layer of Document"),
                                                  wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, wxS("layer_order_dlg"));
    if (m_layerOrderDialog->IsShown())
    {
        m_layerOrderDialog->Hide();
        return true;
    }
    // Loaded before showing; a missing table leaves the dialog as it is.
    a2dHabitat* habitat = GlobalHabitat();
    if (a2dLayerOrderDlg* dialog = dynamic_cast<a2dLayerOrderDlg*>(m_layerOrderDialog.get()))
        dialog->Init(id == CmdMenu_ShowDlgLayerOrderDocument().GetId() ? document->GetLayerSetup()
                     : habitat                                        ? habitat->GetLayerSetup()
                                                                      : nullptr);
    m_layerOrderDialog->Show(true);
    return true;
}

bool a2dCentralCanvasCommandProcessor::ShowStructureDialog(a2dCanvasDocument* document)
{
    if (!m_structureDialog)
        m_structureDialog = new a2dCanvasObjectsDocDialog(nullptr, document, false,
                                                          wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxSTAY_ON_TOP,
                                                          10000, _("Choose Canvas Object"));
    a2dCanvasObjectsDocDialog* dialog = GetStructureDialog();
    if (dialog->IsShown())
    {
        dialog->Hide();
        return true;
    }
    dialog->Show(true);
    dialog->Init(document);
    return true;
}

bool a2dCentralCanvasCommandProcessor::ShowStructureDialogModal(a2dCanvasDocument* document, a2dDrawingPart* part)
{
    a2dCanvasObjectsDocDialog* dialog = new a2dCanvasObjectsDocDialog(
        nullptr, document, true, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxSTAY_ON_TOP, 10000,
        _("Choose Canvas Object"));
    a2dUiRunner* runner = a2dGeneralGlobal::GetUiRunner();
    const int answer = runner ? runner->ShowModal(*dialog) : wxID_CANCEL;
    a2dSmrtPtr<a2dCanvasObject> chosen = dialog->GetCanvasObject();
    dialog->Destroy();
    // The show command belongs to the processor of the part's drawing: it asks that
    // processor for the drawing's settings, which the central one does not have.
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    a2dCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (answer != wxID_OK || !chosen || !processor)
        return true;
    a2dShowObjectRequest request;
    request.m_object = chosen;
    request.m_objectGiven = true;
    processor->Submit(new a2dCommand_SetShowObject(part, request), true);
    return true;
}

bool a2dCentralCanvasCommandProcessor::CreateViewSelected(a2dCanvasDocument* document)
{
    a2dDrawingPart* active = ActivePart();
    a2dCanvasObject* shown = active->GetShowObject();
    a2dCanvasObject* selected = shown->Find(wxEmptyString, wxEmptyString, a2dCanvasObjectFlags::SELECTED);
    a2dSmrtPtr<a2dCanvasObject> toOpen = selected ? selected->PushInTest(shown) : nullptr;
    if (!toOpen)
    {
        if (a2dUiRunner* runner = a2dGeneralGlobal::GetUiRunner())
            runner->MessageBox(_("unable to view selected"), _("create view"), wxOK | wxICON_INFORMATION,
                               FindDialogParent());
        return true;
    }
    if (toOpen->GetSelectable() && toOpen->GetSelected())
    {
        toOpen->SetSelectPending(true);
        toOpen->SetSelected(false);
    }
    if (a2dCanvasObjectList* children = toOpen->GetChildObjectList())
        if (children != wxNullCanvasObjectList)
            children->SetSpecificFlags(false, a2dCanvasObjectFlags::SELECTED);

    a2dDocumentTemplate* docTemplate = document->GetDocumentTemplate();
    a2dViewConnector* connector = docTemplate ? docTemplate->GetViewConnector() : nullptr;
    if (!connector)
        return true;
    a2dView* created = connector->CreateView(document, wxEmptyString, 0x3D);
    if (a2dCanvasView* canvasView = dynamic_cast<a2dCanvasView*>(created))
        if (a2dDrawingPart* part = canvasView->GetDrawingPart())
            part->SetShowObject(toOpen.Get());
    return true;
}

// ----------------------------------------------------------------------------
// writer options and the file selector
// ----------------------------------------------------------------------------

bool a2dCentralCanvasCommandProcessor::SetGdsIoSaveTextAsPolygon(bool value)
{
    if (a2dHabitat* habitat = GlobalHabitat())
        habitat->SetGdsIoSaveTextAsPolygon(value);
    return true;
}

bool a2dCentralCanvasCommandProcessor::SetKeyIoSaveTextAsPolygon(bool value)
{
    if (a2dHabitat* habitat = GlobalHabitat())
        habitat->SetKeyIoSaveTextAsPolygon(value);
    return true;
}

bool a2dCentralCanvasCommandProcessor::SetGdsIoSaveFromView(bool)
{
    a2dHabitat* habitat = GlobalHabitat();
    return habitat && habitat->GetGdsIoSaveFromView();
}

bool a2dCentralCanvasCommandProcessor::SetKeyIoSaveFromView(bool)
{
    a2dHabitat* habitat = GlobalHabitat();
    return habitat && habitat->GetKeyIoSaveFromView();
}

wxString a2dCentralCanvasCommandProcessor::AskFile(const wxString& message, const wxString& defaultDir,
                                                   const wxString& defaultFile, const wxString& defaultExtension,
                                                   const wxString& wildcard, int flags, int, int)
{
    wxString dir = defaultDir;
    if (!dir.empty())
    {
        a2dPathList paths;
        if (!paths.ExpandPath(dir))
        {
            if (a2dTheGeneralGlobal)
                a2dTheGeneralGlobal->ReportWarningF(a2dError_CouldNotEvaluatePath, _("Could not expand %s"),
                                                    defaultDir);
            return wxString();
        }
    }
    a2dUiRunner* runner = a2dGeneralGlobal::GetUiRunner();
    if (!runner)
        return wxString();
    return runner->FileSelector(message, dir, defaultFile, defaultExtension, wildcard, flags, FindDialogParent());
}

void a2dCentralCanvasCommandProcessor::OnUpdateMenu(wxUpdateUIEvent& event)
{
    const int id = event.GetId();
    a2dHabitat* habitat = GlobalHabitat();
    if (id == CmdMenu_GdsIoSaveTextAsPolygon().GetId())
        event.Check(habitat && habitat->GetGdsIoSaveTextAsPolygon());
    else if (id == CmdMenu_KeyIoSaveTextAsPolygon().GetId())
        event.Check(habitat && habitat->GetKeyIoSaveTextAsPolygon());
    else if (id == CmdMenu_SetGdsIoSaveFromView().GetId())
        event.Check(habitat && habitat->GetGdsIoSaveFromView());
    else if (id == CmdMenu_SetKeyIoSaveFromView().GetId())
        event.Check(habitat && habitat->GetKeyIoSaveFromView());
    else if (id == CmdMenu_ShowDlgStructureDocumentModal().GetId())
        event.Check(IsStructureDialogShown());
    else if (id == a2dDocumentCommandProcessor::CmdMenu_FileExport().GetId() ||
             id == a2dDocumentCommandProcessor::CmdMenu_FileImport().GetId() ||
             id == CmdMenu_ViewAsImage_Png().GetId() || id == CmdMenu_ViewAsImage_Bmp().GetId() ||
             id == CmdMenu_DocumentAsImage_Png().GetId() || id == CmdMenu_DocumentAsImage_Bmp().GetId() ||
             id == CmdMenu_ViewAsSvg().GetId())
    {
        a2dDrawingPart* part = ActivePart();
        event.Enable(GetCurrentCanvasDocument() && part && part->GetDrawing());
    }
    else
        event.Skip();
}

void a2dCentralCanvasCommandProcessor::OnUpdateUndo(wxUpdateUIEvent& event)
{
    UpdateUndoRedo(*this, event, true);
}

void a2dCentralCanvasCommandProcessor::OnUpdateRedo(wxUpdateUIEvent& event)
{
    UpdateUndoRedo(*this, event, false);
}

void a2dCentralCanvasCommandProcessor::OnBusyBegin(a2dCommandProcessorEvent&)
{
    if (a2dDrawingPart* part = ActivePart())
        part->SetCursor(a2dCanvasCursor(a2dCursorId_Wait));
}

void a2dCentralCanvasCommandProcessor::OnBusyEnd(a2dCommandProcessorEvent&)
{
    if (a2dDrawingPart* part = ActivePart())
        part->SetCursor(a2dCanvasCursor(a2dCursorId_Arrow));
}

void a2dCentralCanvasCommandProcessor::OnChangedDocument(a2dCommandEvent& event)
{
    event.Skip();
    a2dCanvasDocument* document = GetCurrentCanvasDocument();
    a2dHabitat* habitat = GlobalHabitat();
    if (!document || !habitat)
        return;
    const double scale = document->GetUnitsScale();
    if (scale == 0.0)
        return;
    a2dHabitat::SetGlobalAberPolyToArc(habitat->GetAberPolyToArc() / scale);
    a2dHabitat::SetGlobalAberArcToPoly(habitat->GetAberArcToPoly() / scale);
}

void a2dCentralCanvasCommandProcessor::SetCurrentView(a2dView* view)
{
    a2dView* current = GetCurrentView();
    if (!current)
    {
        if (!view)
            return;
        view->ConnectEvent(wxEVT_COM_EVENT, this);
        for (size_t i = 0; i < commandEventTypeCount; ++i)
            view->ConnectEvent(CommandEventTypes()[i], this);
    }
    else if (current != view || current->IsClosed())
    {
        for (size_t i = 0; i < commandEventTypeCount; ++i)
            current->DisconnectEvent(CommandEventTypes()[i], this);
        if (view)
        {
            view->ConnectEvent(wxEVT_COM_EVENT, this);
            for (size_t i = 0; i < commandEventTypeCount; ++i)
                view->ConnectEvent(CommandEventTypes()[i], this);
        }
    }

    a2dDocumentCommandProcessor::SetCurrentView(view);

    a2dCanvasDocument* document = GetCurrentCanvasDocument();
    a2dDrawing* drawing = document ? document->GetDrawing() : nullptr;
    a2dCameleon::SetCameleonRoot(drawing ? drawing->GetRootObject() : nullptr);
}

// ----------------------------------------------------------------------------
// current state
// ----------------------------------------------------------------------------

a2dCanvasDocument* a2dCentralCanvasCommandProcessor::GetCurrentCanvasDocument() const
{
    return dynamic_cast<a2dCanvasDocument*>(GetCurrentDocument());
}

a2dCanvasView* a2dCentralCanvasCommandProcessor::GetCurrentCanvasView() const
{
    return dynamic_cast<a2dCanvasView*>(GetCurrentView());
}

double a2dCentralCanvasCommandProcessor::GetUnitsScale() const
{
    a2dCanvasDocument* document = GetCurrentCanvasDocument();
    return document ? document->GetUnitsScale() : 1.0;
}

a2dCanvasCommandProcessor* a2dCentralCanvasCommandProcessor::GetDrawingCommandProcessor() const
{
    a2dDrawingPart* part = ActivePart();
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    return drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
}

a2dDrawer2D* a2dCentralCanvasCommandProcessor::GetActiveDrawer() const
{
    a2dDrawingPart* part = ActivePart();
    return part ? part->GetDrawer2D() : nullptr;
}

a2dSmrtPtr<a2dBaseTool> a2dCentralCanvasCommandProcessor::GetActiveTool() const
{
    a2dDrawingPart* part = ActivePart();
    a2dToolContr* controller = part ? part->GetCanvasToolContr() : nullptr;
    return controller ? controller->GetFirstTool() : nullptr;
}

bool a2dCentralCanvasCommandProcessor::IsStructureDialogShown() const
{
    return m_structureDialog && m_structureDialog->IsShown();
}

a2dCanvasObjectsDocDialog* a2dCentralCanvasCommandProcessor::GetStructureDialog() const
{
    return static_cast<a2dCanvasObjectsDocDialog*>(m_structureDialog.get());
}

void a2dCentralCanvasCommandProcessor::SetStructureDialog(a2dCanvasObjectsDocDialog* dialog)
{
    m_structureDialog = dialog;
}

// ----------------------------------------------------------------------------
// the active drawing
// ----------------------------------------------------------------------------

bool a2dCentralCanvasCommandProcessor::SubmitToDrawing(a2dCommand* command, bool storeIt)
{
    a2dSmrtPtr<a2dCommand> hold = command;
    a2dCanvasCommandProcessor* drawing = GetDrawingCommandProcessor();
    return drawing && drawing->Submit(command, storeIt);
}

a2dCanvasObject* a2dCentralCanvasCommandProcessor::AddObjectToDrawing(a2dCanvasObject* object, bool withUndo,
                                                                     const std::vector<const a2dPropertyId*>* ids,
                                                                     a2dCanvasObject* parent)
{
    a2dCanvasCommandProcessor* drawing = GetDrawingCommandProcessor();
    return drawing ? drawing->AddCurrent(object, withUndo, ids, parent) : nullptr;
}

bool a2dCentralCanvasCommandProcessor::ZoomDrawing(double x, double y, double w, double h, bool upp)
{
    // A part whose drawing has no processor has nobody to zoom it either.
    a2dCanvasCommandProcessor* drawing = GetDrawingCommandProcessor();
    if (!drawing)
    {
        Report(a2dError_NoView);
        return false;
    }
    drawing->SetMapping(x, y, w, h, upp);
    return true;
}

a2dSmrtPtr<a2dBaseTool> a2dCentralCanvasCommandProcessor::PopTool()
{
    a2dDrawingPart* part = ActivePart();
    if (!part)
    {
        Report(a2dError_NoView);
        return nullptr;
    }
    a2dSmrtPtr<a2dToolContr> controller = part->GetCanvasToolContr();
    if (!controller)
    {
        Report(a2dError_NoController);
        return nullptr;
    }
    a2dSmrtPtr<a2dBaseTool> popped;
    controller->PopTool(popped, true);
    if (!popped)
        Report(a2dError_NoTool);
    return popped;
}

void a2dCentralCanvasCommandProcessor::SetGridX(const a2dDistance& x)
{
    SetGrid(*this, x, &a2dHabitat::SetGridX, &a2dDrawingPart::SetGridX);
}

void a2dCentralCanvasCommandProcessor::SetGridY(const a2dDistance& y)
{
    SetGrid(*this, y, &a2dHabitat::SetGridY, &a2dDrawingPart::SetGridY);
}

// ----------------------------------------------------------------------------
// updates, dialogs, exit
// ----------------------------------------------------------------------------

void a2dCentralCanvasCommandProcessor::UpdateCurrentDocument()
{
    a2dCanvasDocument* document = GetCurrentCanvasDocument();
    if (!document)
        return;
    if (a2dDrawing* drawing = document->GetDrawing())
        if (a2dCanvasObject* root = drawing->GetRootObject())
            root->Update(3);
    if (a2dView* view = GetCurrentCanvasView())
        view->Update(5);
}

bool a2dCentralCanvasCommandProcessor::UpdateCurrentView()
{
    a2dView* view = GetCurrentCanvasView();
    if (!view)
    {
        Report(a2dError_NoView);
        return false;
    }
    view->Update(44);
    return true;
}

void a2dCentralCanvasCommandProcessor::UpdateAllDocuments()
{
    const a2dDocumentList documents = GetDocuments();
    for (const a2dSmrtPtr<a2dDocument>& document : documents)
        if (document)
            document->UpdateAllViews(nullptr, 4, nullptr);
}

void a2dCentralCanvasCommandProcessor::DestroyDialogs()
{
    for (wxWeakRef<wxDialog>* dialog : { &m_layerDialog, &m_layerOrderDialog, &m_structureDialog })
    {
        if (*dialog)
            (*dialog)->Destroy();
        *dialog = nullptr;
    }
}

void a2dCentralCanvasCommandProcessor::PrepareForExit()
{
    if (a2dCanvasGlobals)
        a2dCanvasGlobals->SetActiveDrawingPart(nullptr, false);
    DestroyDialogs();
}

// ----------------------------------------------------------------------------
// settings of the canvas globals' habitat
// ----------------------------------------------------------------------------

#define A2D_HABITAT_FORWARD(Type, Name, Empty)                                            \
    Type a2dCentralCanvasCommandProcessor::Get##Name() const                            \
    {                                                                                   \
        a2dHabitat* habitat = GlobalHabitat();                                          \
        return habitat ? Type(habitat->Get##Name()) : Type(Empty);                      \
    }                                                                                   \
    void a2dCentralCanvasCommandProcessor::Set##Name(Type value)                        \
    {                                                                                   \
        if (a2dHabitat* habitat = GlobalHabitat())                                      \
            habitat->Set##Name(value);                                                  \
    }

A2D_HABITAT_FORWARD(wxInt32, BooleanEngineGrid, 0)
A2D_HABITAT_FORWARD(double, BooleanEngineDGrid, 0.0)
A2D_HABITAT_FORWARD(bool, BooleanEngineWindingRule, false)
A2D_HABITAT_FORWARD(double, BooleanEngineRoundfactor, 0.0)
A2D_HABITAT_FORWARD(bool, BooleanEngineLinkHoles, false)
#undef A2D_HABITAT_FORWARD

#define A2D_HABITAT_FORWARD_DISTANCE(Name)                                                \
    a2dDistance a2dCentralCanvasCommandProcessor::Get##Name() const                     \
    {                                                                                   \
        a2dHabitat* habitat = GlobalHabitat();                                          \
        return habitat ? a2dDistance(habitat->Get##Name()) : a2dDistance();             \
    }                                                                                   \
    void a2dCentralCanvasCommandProcessor::Set##Name(const a2dDistance& value)          \
    {                                                                                   \
        if (a2dHabitat* habitat = GlobalHabitat())                                      \
            habitat->Set##Name(value);                                                  \
    }

A2D_HABITAT_FORWARD_DISTANCE(BooleanEngineMarge)
A2D_HABITAT_FORWARD_DISTANCE(BooleanEngineCorrectionAber)
A2D_HABITAT_FORWARD_DISTANCE(BooleanEngineCorrectionFactor)
A2D_HABITAT_FORWARD_DISTANCE(BooleanEngineMaxlinemerge)
A2D_HABITAT_FORWARD_DISTANCE(BooleanEngineSmoothAber)
A2D_HABITAT_FORWARD_DISTANCE(AberPolyToArc)
A2D_HABITAT_FORWARD_DISTANCE(AberArcToPoly)
#undef A2D_HABITAT_FORWARD_DISTANCE

// The habitat keeps these as a number and its unit's factor.
#define A2D_HABITAT_FORWARD_SCALED(Name)                                                  \
    a2dDistance a2dCentralCanvasCommandProcessor::Get##Name() const                     \
    {                                                                                   \
        a2dHabitat* habitat = GlobalHabitat();                                          \
        return habitat ? a2dDistance(habitat->Get##Name()) : a2dDistance();             \
    }                                                                                   \
    void a2dCentralCanvasCommandProcessor::Set##Name(const a2dDistance& value)          \
    {                                                                                   \
        if (a2dHabitat* habitat = GlobalHabitat())                                      \
            habitat->Set##Name(value.GetNumber(), value.GetMultiplier());               \
    }

A2D_HABITAT_FORWARD_SCALED(RadiusMin)
A2D_HABITAT_FORWARD_SCALED(RadiusMax)
A2D_HABITAT_FORWARD_SCALED(Small)
#undef A2D_HABITAT_FORWARD_SCALED

a2dSmrtPtr<a2dNamedProperty> a2dCentralCanvasCommandProcessor::FindPropertyByName(const wxString& name)
{
    if (a2dPropertyId* id = a2dObject::RegistryFind(PropertyIdRegistry(), name))
        return GetProperty(id, 0);
    return a2dDocumentCommandProcessor::FindPropertyByName(name);
}

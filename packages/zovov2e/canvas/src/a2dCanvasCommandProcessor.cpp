#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"

#include <wx/dialog.h>
#include <wx/intl.h>

#include <array>
#include <unordered_set>

#include "canvas/a2dArc.h"
#include "canvas/a2dArrow.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCameleonCommands.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasMenuItems.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectReference.h"
#include "canvas/a2dCircle.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dEllipse.h"
#include "canvas/a2dEllipticArc.h"
#include "canvas/a2dEndsLine.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dImage.h"
#include "canvas/a2dMeasureDlg.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRectC.h"
#include "canvas/a2dSelectCommands.h"
#include "canvas/a2dSLine.h"
#include "canvas/a2dText.h"
#include "canvas/a2dToolCommandIds.h"
#include "canvas/a2dVectorPath.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dPathList.h"
#include "general/a2dUiRunner.h"
#include "general/a2dPropertyEditEvent.h"
#include "general/a2dPropertyList.h"

wxIMPLEMENT_CLASS(a2dCanvasCommandProcessor, a2dCommandProcessor);

const int a2dCanvasCommandProcessor::sm_clearMeasurements = wxNewId();
const int a2dCanvasCommandProcessor::sm_moveMeasurePoint = wxNewId();
const int a2dCanvasCommandProcessor::sm_addMeasurePoint = wxNewId();

namespace
{
typedef void (wxEvtHandler::*a2dCommandProcessorEventFunction)(a2dCommandProcessorEvent&);
typedef void (wxEvtHandler::*a2dPropertyEditEventFunction)(a2dPropertyEditEvent&);
} // namespace

// Menu items are matched by id in the entry handlers: the items are made at run
// time, so the table binds every id and the entries pass unknown ids on.
wxBEGIN_EVENT_TABLE(a2dCanvasCommandProcessor, a2dCommandProcessor)
    EVT_MENU(wxID_ANY, a2dCanvasCommandProcessor::OnMenuEntry)
    EVT_UPDATE_UI(wxID_ANY, a2dCanvasCommandProcessor::OnUpdateMenuEntry)
    wx__DECLARE_EVT0(a2dEVT_COMMAND_BEGINBUSY,
                     wxEVENT_HANDLER_CAST(a2dCommandProcessorEventFunction, a2dCanvasCommandProcessor::OnBusyBegin))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_ENDBUSY,
                     wxEVENT_HANDLER_CAST(a2dCommandProcessorEventFunction, a2dCanvasCommandProcessor::OnBusyEnd))
    wx__DECLARE_EVT0(a2dEVT_PROPERTY_EDIT,
                     wxEVENT_HANDLER_CAST(a2dPropertyEditEventFunction, a2dCanvasCommandProcessor::OnEditProperties))
wxEND_EVENT_TABLE()

namespace
{
typedef std::unordered_set<int> IdSet;

const IdSet& MenuIdsWithUpdate()
{
    static const IdSet ids = {
#define A2D_MENU_ITEM_ID(name) name().GetId(),
        A2D_CANVAS_MENU_ITEMS_WITH_UPDATE(A2D_MENU_ITEM_ID)
    };
    return ids;
}

const IdSet& MenuIdsOnly()
{
    static const IdSet ids = {A2D_CANVAS_MENU_ITEMS(A2D_MENU_ITEM_ID)};
    return ids;
}

const IdSet& ToolMenuIds()
{
    static const IdSet ids = {A2D_CANVAS_TOOL_MENU_ITEMS(A2D_MENU_ITEM_ID)
#undef A2D_MENU_ITEM_ID
    };
    return ids;
}

bool Contains(const IdSet& ids, int id)
{
    return ids.find(id) != ids.end();
}

std::array<wxWeakRef<wxDialog>, a2dCanvasCommandProcessor::dlg_count>& Dialogs()
{
    static std::array<wxWeakRef<wxDialog>, a2dCanvasCommandProcessor::dlg_count> dialogs;
    return dialogs;
}
} // namespace

a2dCanvasCommandProcessor::a2dCanvasCommandProcessor(a2dDrawing* drawing, int maxCommands)
    : a2dCommandProcessor(maxCommands), m_drawing(drawing)
{
    m_currentParent = drawing ? drawing->GetRootObject() : nullptr;
    // A new processor forgets the shared dialogs without closing them.
    for (auto& dialog : Dialogs())
        dialog = nullptr;
}

wxPageSetupDialogData* a2dCanvasCommandProcessor::GetPageSetupData() const
{
    if (!m_pageSetupData)
        m_pageSetupData.reset(new wxPageSetupDialogData);
    return m_pageSetupData.get();
}

a2dCanvasCommandProcessor::~a2dCanvasCommandProcessor()
{
    for (auto& dialog : Dialogs())
    {
        if (dialog)
            dialog->Destroy();
        dialog = nullptr;
    }
}

// ----------------------------------------------------------------------------
// submitting
// ----------------------------------------------------------------------------

bool a2dCanvasCommandProcessor::Submit(a2dCommand* command, bool storeIt)
{
    wxCHECK_MSG(command, false, "no command in a2dCanvasCommandProcessor::Submit");
    if (!storeIt)
        command->SetModifies(false);
    return a2dCommandProcessor::Submit(command, storeIt);
}

bool a2dCanvasCommandProcessor::Undo()
{
    a2dSmrtPtr<a2dCommand> current = GetCurrentCommand();
    SendBusyEvent(true, current.Get());
    DeselectAll();
    const bool done = a2dCommandProcessor::Undo();
    SendBusyEvent(false, current.Get());
    return done;
}

bool a2dCanvasCommandProcessor::Redo()
{
    a2dSmrtPtr<a2dCommand> current = GetCurrentCommand();
    SendBusyEvent(true, current.Get());
    DeselectAll();
    const bool done = a2dCommandProcessor::Redo();
    SendBusyEvent(false, current.Get());
    return done;
}

bool a2dCanvasCommandProcessor::SubmitMultiple(a2dCommand* command, a2dCanvasObjectList* objects,
                                               bool asGroup)
{
    wxCHECK_MSG(command, false, "no command in a2dCanvasCommandProcessor::SubmitMultiple");
    // The template is ours from here on.
    a2dSmrtPtr<a2dCommand> templateCommand = command;
    if (!objects || objects->empty())
        return true;

    a2dCommandGroup* group = nullptr;
    if (asGroup)
        group = CommandGroupBegin(wxString(_("Multiple ")) + command->GetName());
    bool result = true;
    // A copy of the list: a command may change the list it was made from.
    const a2dCanvasObjectList targets = *objects;
    for (const auto& object : targets)
    {
        a2dCommand* single = command->CloneAndBind(object.Get());
        if (!single || !Submit(single, asGroup))
            result = false;
    }
    if (group)
        CommandGroupEnd(group);
    return result;
}

void a2dCanvasCommandProcessor::DeselectAll()
{
    a2dDrawingPart* part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
    a2dCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    if (!shown || !shown->HasChildren())
        return;
    const a2dCanvasObjectFlagsMask selection = a2dCanvasObjectFlags::SELECTED | a2dCanvasObjectFlags::SELECTED2;
    for (const auto& child : *shown->GetChildObjectList())
    {
        if (child->GetFlags() & selection)
            child->SetPending(true);
        child->SetSpecificFlags(false, selection);
    }
    if (a2dDrawing* drawing = shown->GetRoot())
        drawing->SetUpdatesPending(true);
}

// ----------------------------------------------------------------------------
// current parent and object
// ----------------------------------------------------------------------------

bool a2dCanvasCommandProcessor::SetCurrentParent(a2dCanvasObject* object)
{
    a2dCanvasObject* root = m_drawing ? m_drawing->GetRootObject() : nullptr;
    if (!object)
        object = root;
    if (object == m_currentParent)
        return true;
    const bool child = root && object && root->FindChild(object);
    m_currentParent = child ? object : root;
    m_currentObject = nullptr;
    return child;
}

void a2dCanvasCommandProcessor::SetCurrentCanvasObject(a2dCanvasObject* object, bool takeOverProperties)
{
    m_currentObject = object;
    if (!object || !takeOverProperties)
        return;
    a2dPropertyList properties;
    object->CollectProperties(properties, nullptr, 0x2);
    for (const auto& property : properties)
        if (property)
            SetProperty(property.Get());
}

// ----------------------------------------------------------------------------
// measuring, page setup
// ----------------------------------------------------------------------------

void a2dCanvasCommandProcessor::SendMeasureEvent(int signal)
{
    a2dComEvent event(this, signal);
    ProcessEvent(event);
}

void a2dCanvasCommandProcessor::ClearMeasurements()
{
    SendMeasureEvent(sm_clearMeasurements);
}

void a2dCanvasCommandProcessor::SetMeasurePoint(double x, double y)
{
    m_measureX = x;
    m_measureY = y;
    SendMeasureEvent(sm_moveMeasurePoint);
}

void a2dCanvasCommandProcessor::AddMeasurePoint(double x, double y)
{
    if (a2dHabitat* habitat = m_drawing ? m_drawing->GetHabitat() : nullptr)
        habitat->SetLastPointMeasured(x, y);
    SendMeasureEvent(sm_addMeasurePoint);
}

void a2dCanvasCommandProcessor::SetPageSetupData(wxPageSetupDialogData* data)
{
    m_pageSetupData.reset(data);
}

// ----------------------------------------------------------------------------
// conversions
// ----------------------------------------------------------------------------

a2dCanvasObjectList* a2dCanvasCommandProcessor::ConvertToVpaths(a2dCanvasObject* object, bool flag)
{
    wxCHECK_MSG(object, wxNullCanvasObjectList, "no object to convert");
    // The kinds that have vector path forms; the rest of the primitives come later.
    if (dynamic_cast<a2dRect*>(object) || dynamic_cast<a2dPolygonL*>(object) ||
        dynamic_cast<a2dVectorPath*>(object) || dynamic_cast<a2dText*>(object) ||
        dynamic_cast<a2dSLine*>(object))
        return object->ConvertToVpaths(flag);
    return wxNullCanvasObjectList;
}

a2dCanvasObjectList* a2dCanvasCommandProcessor::ConvertToPolygons(a2dCanvasObject* object)
{
    wxCHECK_MSG(object, nullptr, "no object to convert");
    a2dCanvasObjectList* polygons = object->GetAsPolygons();
    return polygons == wxNullCanvasObjectList ? nullptr : polygons;
}

// ----------------------------------------------------------------------------
// dialogs
// ----------------------------------------------------------------------------

wxDialog* a2dCanvasCommandProcessor::GetDialog(Dialog which)
{
    wxCHECK_MSG(which >= 0 && which < dlg_count, nullptr, "no such dialog");
    return Dialogs()[which].get();
}

void a2dCanvasCommandProcessor::SetDialog(Dialog which, wxDialog* dialog)
{
    wxCHECK_RET(which >= 0 && which < dlg_count, "no such dialog");
    Dialogs()[which] = dialog;
}

bool a2dCanvasCommandProcessor::IsShownDialog(Dialog which)
{
    wxDialog* dialog = GetDialog(which);
    return dialog && dialog->IsShown();
}

// ----------------------------------------------------------------------------
// event table
// ----------------------------------------------------------------------------

void a2dCanvasCommandProcessor::OnMenuEntry(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (Contains(MenuIdsWithUpdate(), id) || Contains(MenuIdsOnly(), id))
        OnMenu(event);
    else if (Contains(ToolMenuIds(), id))
        OnPushToolMenu(event);
    else
        event.Skip();
}

void a2dCanvasCommandProcessor::OnUpdateMenuEntry(wxUpdateUIEvent& event)
{
    const int id = event.GetId();
    if (Contains(MenuIdsWithUpdate(), id))
        OnUpdateMenu(event);
    else if (Contains(ToolMenuIds(), id))
        OnUpdatePushToolMenu(event);
    else
        event.Skip();
}

// The cameleon items act on the selected children of the shown object; the other
// drawing menu handlers come with the menu commands, until then their events travel
// on.
void a2dCanvasCommandProcessor::OnMenu(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (id == CmdMenu_ShowDlgMeasure().GetId())
    {
        // One dialog for all drawings, made on first use; the command shows or hides it.
        wxDialog* dialog = GetDialog(dlg_measure);
        if (!dialog)
        {
            a2dHabitat* habitat = m_drawing ? m_drawing->GetHabitat() : nullptr;
            dialog = new a2dMeasureDlg(habitat, nullptr, wxID_ANY, _("Measure"), wxDefaultPosition, wxSize(400, 300),
                                       wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
            SetDialog(dlg_measure, dialog);
        }
        dialog->Show(!dialog->IsShown());
        return;
    }
    if (id == CmdMenu_PushTool_Measure().GetId() || id == CmdMenu_PushTool_Measure_OneShot().GetId())
    {
        PushToolById(PushTool_Measure(), 0, id == CmdMenu_PushTool_Measure_OneShot().GetId());
        return;
    }
    int mode = -1;
    if (id == CmdMenu_Selected_CameleonSymbol().GetId())
        mode = 0;
    else if (id == CmdMenu_Selected_CameleonDiagram().GetId())
        mode = 1;
    else if (id == CmdMenu_Selected_CameleonSymbolDiagram().GetId())
        mode = 3;
    const bool flatten = id == CmdMenu_Selected_FlattenCameleon().GetId();
    const bool clone = id == CmdMenu_Selected_CloneCameleonFromInst().GetId();
    if (mode < 0 && !flatten && !clone)
    {
        event.Skip();
        return;
    }
    a2dDrawingPart* part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
    a2dCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    if (!shown)
        return;
    const a2dCanvasObjectFlagsMask selected = a2dCanvasObjectFlags::SELECTED;
    if (mode >= 0)
        Submit(new a2dCommand_CreateCameleonMask(shown, wxEmptyString, selected, mode));
    else if (flatten)
        Submit(new a2dCommand_FlattenCameleonMask(shown, selected));
    else
        Submit(new a2dCommand_CloneCameleonFromInstMask(shown, selected));
}

void a2dCanvasCommandProcessor::OnUpdateMenu(wxUpdateUIEvent& event)
{
    event.Skip();
}

void a2dCanvasCommandProcessor::OnUpdatePushToolMenu(wxUpdateUIEvent& event)
{
    event.Skip();
}

void a2dCanvasCommandProcessor::OnEditProperties(a2dPropertyEditEvent&)
{
}

bool a2dCanvasCommandProcessor::AddPointToCurrent(double x, double y)
{
    if (a2dPolygonL* polygon = dynamic_cast<a2dPolygonL*>(m_currentObject))
        Submit(new a2dCommand_AddPoint(polygon, x, y, -1, true), m_withUndo);
    return true;
}

bool a2dCanvasCommandProcessor::MoveSegmentOfCurrent(int index, double x, double y)
{
    a2dPolygonL* polygon = dynamic_cast<a2dPolygonL*>(m_currentObject);
    if (polygon && index >= 0 && polygon->GetSegments() && static_cast<size_t>(index) < polygon->GetSegments()->size())
        Submit(new a2dCommand_MoveSegment(polygon, x, y, index, true), m_withUndo);
    return true;
}

// ----------------------------------------------------------------------------
// selection by box
// ----------------------------------------------------------------------------

namespace
{
bool SubmitSelectInBox(a2dCanvasCommandProcessor& processor, bool select, double x1, double y1, double x2, double y2)
{
    if (!a2dCanvasGlobals || !a2dCanvasGlobals->GetActiveDrawingPart())
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportError(a2dError_NoView, wxEmptyString);
        return false;
    }
    wxCHECK_MSG(processor.GetCurrentParent(), false, "no current parent to select in");
    processor.Submit(new a2dCommand_SetFlags(processor.GetCurrentParent(), a2dCanvasObjectFlags::SELECTED, select, false,
                                             a2dCanvasObjectFlags::ALL, a2dBoundingBox(x1, y1, x2, y2)),
                     processor.GetWithUndo());
    return true;
}
} // namespace

bool a2dCanvasCommandProcessor::SelectObjects(double x1, double y1, double x2, double y2)
{
    return SubmitSelectInBox(*this, true, x1, y1, x2, y2);
}

bool a2dCanvasCommandProcessor::DeSelectObjects(double x1, double y1, double x2, double y2)
{
    return SubmitSelectInBox(*this, false, x1, y1, x2, y2);
}

// ----------------------------------------------------------------------------
// adding objects
// ----------------------------------------------------------------------------

namespace
{
a2dCameleon* CameleonOfNew(a2dCanvasObject* object)
{
    if (a2dCameleonInst* instance = dynamic_cast<a2dCameleonInst*>(object))
        return instance->GetCameleon();
    return dynamic_cast<a2dCameleon*>(object);
}
} // namespace

a2dCanvasObject* a2dCanvasCommandProcessor::AddCurrent(a2dCanvasObject* object, bool withUndo,
                                                       const std::vector<const a2dPropertyId*>* ids,
                                                       a2dCanvasObject* parent)
{
    // Held for the call: a new object has no other owner until it is added.
    a2dCanvasObjectPtr hold(object);
    wxCHECK_MSG(m_drawing, nullptr, "no drawing to add objects to");
    if (parent)
        SetCurrentParent(parent);
    m_currentObject = object;
    if (object && ids)
        object->TakeOverProperties(this, ids);
    if (!object)
        return m_currentObject;

    if (withUndo)
    {
        wxCHECK_MSG(m_currentParent, m_currentObject, "no current parent to add to");
        a2dSmrtPtr<a2dCommand_AddObject> command = new a2dCommand_AddObject(m_currentParent, object);
        command->SetSendBusyEvent(false);
        Submit(command.Get(), true);
        const bool cameleon = dynamic_cast<a2dCameleonInst*>(object) || dynamic_cast<a2dCameleon*>(object);
        if (cameleon && m_drawing)
        {
            a2dCameleonEvent event(m_drawing, CameleonOfNew(object));
            m_drawing->ProcessEvent(event);
        }
    }
    else if (m_drawing)
    {
        if (m_appendObjects)
            m_drawing->Append(object);
        else
            m_drawing->Prepend(object);
    }
    return m_currentObject;
}

a2dCanvasObject* a2dCanvasCommandProcessor::AddCurrent(a2dCanvasObject* object, bool withUndo)
{
    return AddCurrent(object, withUndo, nullptr, nullptr);
}

a2dCanvasObject* a2dCanvasCommandProcessor::AddCanvasObject(double x, double y)
{
    return AddCurrent(new a2dCanvasObject(x, y), m_withUndo);
}

a2dCanvasObject* a2dCanvasCommandProcessor::AddReference(double x, double y, a2dCanvasObject* object)
{
    return AddCurrent(new a2dCanvasObjectReference(x, y, object), m_withUndo);
}

a2dCanvasObject* a2dCanvasCommandProcessor::AddOrigin(double x, double y)
{
    // The origin's own two-value form takes half sizes: it is placed instead.
    a2dCanvasObject* origin = new a2dOrigin();
    origin->SetPosXY(x, y);
    return AddCurrent(origin, m_withUndo);
}

a2dCanvasObject* a2dCanvasCommandProcessor::AddHandle(double x, double y, int w, int h, double angle, int radius)
{
    return AddCurrent(new a2dHandle(nullptr, x, y, wxEmptyString, w, h, angle, radius), m_withUndo);
}

a2dCanvasObject* a2dCanvasCommandProcessor::AddRectC(double x, double y, double w, double h, double angle,
                                                     double radius)
{
    return AddCurrent(new a2dRectC(x, y, w, h, angle, radius), m_withUndo);
}

a2dCanvasObject* a2dCanvasCommandProcessor::AddArrow(double x, double y, double l1, double l2, double b, int spline)
{
    return AddCurrent(new a2dArrow(x, y, l1, l2, b, spline != 0), m_withUndo);
}

a2dCanvasObject* a2dCanvasCommandProcessor::AddRect(double x, double y, double w, double h, double radius)
{
    return AddCurrent(new a2dRect(x, y, w, h, radius, 0.0), m_withUndo);
}

a2dCanvasObject* a2dCanvasCommandProcessor::AddCircle(double x, double y, double radius)
{
    return AddCurrent(new a2dCircle(x, y, radius, 0.0), m_withUndo);
}

a2dCanvasObject* a2dCanvasCommandProcessor::AddEllipse(double xc, double yc, double w, double h)
{
    return AddCurrent(new a2dEllipse(xc, yc, w, h, 0.0), m_withUndo);
}

a2dCanvasObject* a2dCanvasCommandProcessor::AddEllipticArc(double xc, double yc, double w, double h, double start,
                                                           double end)
{
    return AddCurrent(new a2dEllipticArc(xc, yc, w, h, start, end, false, 0.0), m_withUndo);
}

a2dCanvasObject* a2dCanvasCommandProcessor::AddArc(double xc, double yc, double radius, double start, double end)
{
    return AddCurrent(new a2dArc(xc, yc, radius, start, end, false, 0.0), m_withUndo);
}

a2dCanvasObject* a2dCanvasCommandProcessor::AddLine(double x1, double y1, double x2, double y2)
{
    return AddCurrent(new a2dSLine(x1, y1, x2, y2, 0.0), m_withUndo);
}

a2dCanvasObject* a2dCanvasCommandProcessor::AddEndsLine(double x1, double y1, double x2, double y2)
{
    return AddCurrent(new a2dEndsLine(x1, y1, x2, y2, 0.0), m_withUndo);
}

a2dCanvasObject* a2dCanvasCommandProcessor::AddImage(const wxImage& image, double xc, double yc, double w, double h)
{
    return AddCurrent(new a2dImage(image, xc, yc, w, h), m_withUndo);
}

a2dCanvasObject* a2dCanvasCommandProcessor::AddImage(const wxString& filename, int type, double xc, double yc,
                                                     double w, double h)
{
    return AddCurrent(new a2dImage(filename, static_cast<wxBitmapType>(type), xc, yc, w, h), m_withUndo);
}

a2dCanvasObject* a2dCanvasCommandProcessor::AddText(const wxString& text, double x, double y, double angle,
                                                    const a2dFont& font)
{
    return AddCurrent(new a2dText(text, x, y, font, angle, false, wxMINX | wxMAXY), m_withUndo);
}

a2dCanvasObject* a2dCanvasCommandProcessor::AddPolygon(a2dVertexList* points, int spline)
{
    // Shared with the new object; held while it is made.
    a2dSmrtPtr<a2dVertexList> hold(points);
    return AddCurrent(new a2dPolygonL(points, spline != 0), m_withUndo);
}

a2dCanvasObject* a2dCanvasCommandProcessor::AddPolyline(a2dVertexList* points, int spline)
{
    a2dSmrtPtr<a2dVertexList> hold(points);
    return AddCurrent(new a2dPolylineL(points, spline != 0), m_withUndo);
}

wxString a2dCanvasCommandProcessor::AskFile(const wxString& message, const wxString& defaultDir,
                                            const wxString& defaultFile, const wxString& extension,
                                            const wxString& wildcard, int style, int, int)
{
    // The selector has no place of its own: x and y are kept for the callers.
    a2dPathList paths;
    wxString directory = defaultDir;
    if (!paths.ExpandPath(directory))
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_CouldNotEvaluatePath, "Could not expand %s", defaultDir);
        return wxEmptyString;
    }
    a2dDrawingPart* part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
    wxWindow* parent = part ? part->GetDisplayWindow() : nullptr;
    return a2dGeneralGlobal::GetUiRunner()->FileSelector(message, directory, defaultFile, extension, wildcard,
                                                        style, parent);
}

#include "canvas/a2dBaseTool.h"

#include <wx/log.h>

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dStyleProperties.h"
#include "canvas/a2dToolContr.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

wxIMPLEMENT_CLASS(a2dBaseTool, a2dObject);
A2D_IMPLEMENT_PROPERTY_IDS(a2dBaseTool, a2dObject)

typedef void (wxEvtHandler::*a2dToolComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*a2dToolCommandEventFunction)(a2dCommandProcessorEvent&);
#define a2dToolComEventHandler(func) wxEVENT_HANDLER_CAST(a2dToolComEventFunction, func)
#define a2dToolCommandEventHandler(func) wxEVENT_HANDLER_CAST(a2dToolCommandEventFunction, func)

wxBEGIN_EVENT_TABLE(a2dBaseTool, a2dObject)
    EVT_MOUSE_EVENTS(a2dBaseTool::OnMouseEvent)
    EVT_CHAR(a2dBaseTool::OnChar)
    EVT_KEY_DOWN(a2dBaseTool::OnKeyDown)
    EVT_KEY_UP(a2dBaseTool::OnKeyUp)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, a2dToolComEventHandler(a2dBaseTool::OnComEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_DO, a2dToolCommandEventHandler(a2dBaseTool::OnDoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_UNDO, a2dToolCommandEventHandler(a2dBaseTool::OnUndoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_REDO, a2dToolCommandEventHandler(a2dBaseTool::OnRedoEvent))
wxEND_EVENT_TABLE()

a2dPropertyIdBool* a2dBaseTool::PROPID_Oneshot = nullptr;
a2dPropertyIdBool* a2dBaseTool::PROPID_Stop = nullptr;
a2dPropertyIdUint16* a2dBaseTool::PROPID_Layer = nullptr;
a2dPropertyIdFill* a2dBaseTool::PROPID_Fill = nullptr;
a2dPropertyIdStroke* a2dBaseTool::PROPID_Stroke = nullptr;

void a2dBaseTool::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    typedef a2dBaseTool T;
    PROPID_Oneshot = new a2dPropertyIdBool("Oneshot", 0, &T::m_oneshot);
    AddPropertyId(PROPID_Oneshot);
    PROPID_Stop = new a2dPropertyIdBool("Stop", 0, &T::m_stop);
    AddPropertyId(PROPID_Stop);
    PROPID_Layer = new a2dPropertyIdUint16("Layer", 0, &T::m_layer);
    AddPropertyId(PROPID_Layer);
    const a2dPropertyId::Flags styleFlags = 0x02 | a2dPropertyId::deepClone;
    PROPID_Fill = new a2dPropertyIdFill("Fill", styleFlags, &T::m_fill);
    AddPropertyId(PROPID_Fill);
    PROPID_Stroke = new a2dPropertyIdStroke("Stroke", styleFlags, &T::m_stroke);
    AddPropertyId(PROPID_Stroke);
}

namespace
{
struct a2dBaseToolIdsInit
{
    a2dBaseToolIdsInit() { a2dBaseTool::InitializePropertyIds(); }
};
a2dBaseToolIdsInit s_a2dBaseToolIdsInit;
} // namespace

a2dBaseTool::a2dBaseTool(a2dToolContr* controller, const a2dMenuIdItem* initiatingMenu)
    : m_initiatingMenu(initiatingMenu),
      m_toolcursor(a2dCanvasCursor(a2dCursorId_Arrow)),
      m_toolBusyCursor(a2dCanvasCursor(a2dCursorId_Arrow)),
      m_controller(controller),
      m_annotateFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString)
{
    if (a2dDrawingPart* part = GetDrawingPart())
    {
        m_corridor = a2dCorridor(*part);
        TakeParentFromCorridor("a2dBaseTool");
    }
}

a2dBaseTool::a2dBaseTool(const a2dBaseTool& other, CloneOptions options, a2dRefMap* refs)
    : a2dObject(other, options, refs),
      m_initiatingMenu(other.m_initiatingMenu),
      m_toolcursor(other.m_toolcursor),
      m_toolBusyCursor(other.m_toolBusyCursor),
      m_controller(other.m_controller.Get()),
      m_eventHandler(other.m_eventHandler),
      m_holdPendingUpdates(other.m_holdPendingUpdates),
      m_corridor(other.m_corridor),
      m_checkEditable(other.m_checkEditable),
      m_deselectAtStart(other.m_deselectAtStart),
      m_subToolOption(other.m_subToolOption),
      m_oneshot(other.m_oneshot),
      m_fill(other.m_fill),
      m_stroke(other.m_stroke),
      m_layer(other.m_layer),
      m_annotate(other.m_annotate),
      m_annotateFont(other.m_annotateFont),
      m_mode(other.m_mode)
{
    m_parentobject = m_corridor.empty() ? other.m_parentobject.Get() : m_corridor.back();
}

a2dBaseTool::~a2dBaseTool() = default;

a2dDrawingPart* a2dBaseTool::GetDrawingPart() const
{
    return m_controller ? m_controller->GetDrawingPart() : nullptr;
}

a2dDrawing* a2dBaseTool::GetDrawing() const
{
    a2dDrawingPart* part = GetDrawingPart();
    return part ? part->GetDrawing() : nullptr;
}

a2dCanvasCommandProcessor* a2dBaseTool::GetCanvasCommandProcessor() const
{
    a2dDrawingPart* part = GetDrawingPart();
    if (!part || !part->GetShowObject())
        return nullptr;
    a2dDrawing* drawing = part->GetDrawing();
    return drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
}

a2dDrawer2D* a2dBaseTool::GetDrawer() const
{
    a2dDrawingPart* part = GetDrawingPart();
    return part ? part->GetDrawer2D() : nullptr;
}

wxWindow* a2dBaseTool::GetDisplayWindow() const
{
    a2dDrawingPart* part = GetDrawingPart();
    return part ? part->GetDisplayWindow() : nullptr;
}

void a2dBaseTool::SetParentObject(a2dCanvasObject* parent)
{
    m_parentobject = parent;
}

void a2dBaseTool::TakeParentFromCorridor(const char* function)
{
    if (!m_corridor.empty())
    {
        m_parentobject = m_corridor.back();
        if (m_parentobject && !m_parentobject->GetRoot())
            wxOnAssert(__FILE__, __LINE__, function, "m_parentobject->GetRoot() != 0",
                       "parentobject of tools has no drawing root set");
        return;
    }
    a2dDrawingPart* part = GetDrawingPart();
    m_parentobject = part ? part->GetShowObject() : nullptr;
}

void a2dBaseTool::SetCorridor(const a2dCorridor& corridor)
{
    m_corridor = corridor;
    a2dDrawingPart* part = GetDrawingPart();
    if (m_corridor.empty() && part && part->GetShowObject())
        m_corridor.Push(part->GetShowObject());
    TakeParentFromCorridor("SetCorridor");
    if (part)
        part->SetCorridorPath(m_corridor);
}

void a2dBaseTool::SetCorridorFromDrawingPart()
{
    a2dDrawingPart* part = GetDrawingPart();
    m_corridor = part ? a2dCorridor(*part) : a2dCorridor();
    TakeParentFromCorridor("SetCorridorFromDrawingPart");
}

void a2dBaseTool::AddToolObject(a2dCanvasObject* object, bool decoration, const char* function)
{
    wxCHECK_RET(object, "no tool object");
    object->SetToolOwned(true);
    if (decoration)
        a2dCanvasObject::PROPID_ToolDecoration->SetPropertyToObject(object, true);
    else
        a2dCanvasObject::PROPID_ToolObject->SetPropertyToObject(object, static_cast<void*>(this));
    if (a2dDrawingPart* part = GetDrawingPart())
        a2dCanvasObject::PROPID_ViewSpecific->SetPropertyToObject(object, a2dSmrtPtr<a2dObject>(part));
    if (m_parentobject && !m_parentobject->GetRoot())
        wxOnAssert(__FILE__, __LINE__, function, "m_parentobject->GetRoot() != 0",
                   "parentobject of tools has no drawing root set");
    if (decoration)
        object->SetHitFlags(a2dCanvasObject::hit_non);
    if (m_parentobject)
        m_parentobject->Append(object);
    object->SetSnapTo(false);
}

void a2dBaseTool::AddEditobject(a2dCanvasObject* object)
{
    AddToolObject(object, false, "AddEditobject");
}

void a2dBaseTool::AddDecorationObject(a2dCanvasObject* object)
{
    AddToolObject(object, true, "AddDecorationObject");
}

void a2dBaseTool::RemoveEditobject(a2dCanvasObject* object)
{
    if (!object || !m_parentobject)
        return;
    a2dCanvasObjectList* children = m_parentobject->GetChildObjectList();
    if (!children || children == wxNullCanvasObjectList)
        return;
    children->Release(object, true, false, true, a2dCanvasObject::PROPID_ToolObject);
}

void a2dBaseTool::RemoveAllDecorObjectsNoUpdate()
{
    if (!m_parentobject)
        return;
    a2dCanvasObjectList* children = m_parentobject->GetChildObjectList();
    if (!children || children == wxNullCanvasObjectList)
        return;
    // A copy: releasing changes the list.
    std::vector<a2dCanvasObjectPtr> decorations;
    for (const a2dCanvasObjectPtr& child : *children)
        if (child && child->GetToolOwned() && a2dCanvasObject::PROPID_ToolDecoration->GetPropertyValue(child.Get()))
            decorations.push_back(child);
    for (const a2dCanvasObjectPtr& child : decorations)
        m_parentobject->ReleaseChild(child.Get());
}

void a2dBaseTool::RemoveAllDecorObjects()
{
    RemoveAllDecorObjectsNoUpdate();
    if (a2dDrawing* drawing = GetDrawing())
        drawing->ProcessPendingObjects();
}

wxString a2dBaseTool::GetToolString() const
{
    return GetClassInfo() ? wxString(GetClassInfo()->GetClassName()) : wxString();
}

bool a2dBaseTool::OnPushed()
{
    m_stop = false;
    if (a2dDrawingPart* part = GetDrawingPart())
        part->PushCursor(m_toolcursor);
    return true;
}

void a2dBaseTool::SetActive(bool active)
{
    m_active = active;
    // Back on top: a tool that was worked over is its own master again.
    if (active)
        m_halted = false;
    a2dDrawingPart* part = GetDrawingPart();
    if (!part)
        return;
    if (a2dDrawing* drawing = part->GetDrawing())
        drawing->SetIgnorePendingObjects(m_holdPendingUpdates);
    if (active)
        part->SetCorridorPath(m_corridor);
    else
        part->ClearCorridorPath();
}

void a2dBaseTool::SetHoldPendingUpdates(bool hold)
{
    m_holdPendingUpdates = hold;
    if (a2dDrawing* drawing = GetDrawing())
        drawing->SetIgnorePendingObjects(hold);
}

bool a2dBaseTool::EnterBusyMode()
{
    wxASSERT(!m_busy);
    return DoEnterBusyMode(true);
}

bool a2dBaseTool::EnterBusyModeNoGroup()
{
    wxASSERT(!m_busy);
    return DoEnterBusyMode(false);
}

bool a2dBaseTool::DoEnterBusyMode(bool withGroup)
{
    a2dDrawing* drawing = GetDrawing();
    if (m_checkEditable && drawing && !drawing->GetMayEdit())
    {
        wxLogWarning(wxS("You may not edit this drawing"));
        return false;
    }
    m_busy = true;
    m_pending = true;
    if (withGroup)
        OpenCommandGroup(false);
    if (a2dDrawingPart* part = GetDrawingPart())
        part->PushCursor(m_toolBusyCursor);
    return true;
}

void a2dBaseTool::FinishBusyMode(bool closeCommandGroup)
{
    wxASSERT(m_busy);
    a2dSmrtPtr<a2dBaseTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    m_busy = false;
    m_pending = true;
    if (closeCommandGroup)
        CloseCommandGroup();
    if (a2dDrawingPart* part = GetDrawingPart())
        part->PopCursor();
    if (m_oneshot && !m_halted)
        StopTool(false);
}

void a2dBaseTool::AbortBusyMode()
{
    wxASSERT(m_busy);
    a2dSmrtPtr<a2dBaseTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    m_busy = false;
    m_pending = true;
    a2dSmrtPtr<a2dCommandGroup> group = m_commandgroup;
    CloseCommandGroup();
    // Only a group that this call ended is the tool's own last step; anything else
    // on the processor is the user's and stays.
    const bool closedHere = group && !m_commandgroup && !group->IsActive();
    a2dDrawingPart* part = GetDrawingPart();
    if (part)
        part->PopCursor();
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (processor && closedHere && processor->GetCurrentCommand() == group.Get())
    {
        processor->Undo();
        // What was undone cannot be redone.
        if (a2dCommand* current = processor->GetCurrentCommand())
            processor->GetCurrentGroup()->ClearAfter(current);
        else
            processor->ClearCommands();
    }
    if (m_oneshot)
        StopTool(false);
}

void a2dBaseTool::FinishOrAbort(bool abort)
{
    if (!m_busy)
        return;
    if (abort)
        AbortBusyMode();
    else
        FinishBusyMode(true);
}

void a2dBaseTool::StopTool(bool abort)
{
    a2dSmrtPtr<a2dBaseTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    ++m_stoppingDepth;
    if (m_stop)
    {
        --m_stoppingDepth;
        return;
    }
    FinishOrAbort(abort);
    // Finishing a one-shot tool's action stops it from within, cursor included: its
    // cursor must not be popped twice.
    if (!m_stop)
    {
        if (a2dDrawingPart* part = GetDrawingPart())
            part->PopCursor();
        m_stop = true;
    }
    --m_stoppingDepth;
}

void a2dBaseTool::OpenCommandGroup(bool continued)
{
    if (m_commandgroup)
        return;
    wxString name = GetCommandGroupName();
    if (continued)
        name += _(" (continued)");
    OpenCommandGroupNamed(name);
}

a2dCommandGroup* a2dBaseTool::OpenCommandGroupNamed(const wxString& name)
{
    wxASSERT_MSG(!m_commandgroup, "Unclosed command group");
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (!processor)
    {
        m_commandgroup = nullptr;
        return nullptr;
    }
    m_commandgroup = processor->CommandGroupBegin(name);
    return m_commandgroup.Get();
}

void a2dBaseTool::CloseCommandGroup()
{
    if (!m_commandgroup)
        return;
    a2dToolContr* controller = m_controller.Get();
    if (!controller || controller->GetFirstTool() != this)
        return;
    if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->CommandGroupEnd(m_commandgroup.Get());
    m_commandgroup = nullptr;
}

double a2dBaseTool::GetHitMarginWorld() const
{
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    a2dHabitat* habitat = drawing ? drawing->GetHabitat() : nullptr;
    if (!habitat)
        return 0.0;
    const double half = 0.5 * habitat->GetPinSize();
    if (a2dPin::sm_WorldSizes)
        return half;
    a2dDrawer2D* drawer = part->GetDrawer2D();
    const double scaleX = drawer ? drawer->GetUserToDeviceTransform().GetValue(0, 0) : 0.0;
    return scaleX != 0.0 ? half / scaleX : 0.0;
}

bool a2dBaseTool::ProcessEvent(wxEvent& event)
{
    if (!GetEvtHandlerEnabled())
        return false;
    a2dSmrtPtr<a2dBaseTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    if (a2dSmrtPtr<a2dObject> handler = m_eventHandler)
    {
        if (handler->ProcessEvent(event))
            return true;
        event.Skip(false);
    }
    return a2dObject::ProcessEvent(event);
}

a2dSmrtPtr<a2dNamedProperty> a2dBaseTool::FindPropertyByName(const wxString& name)
{
    if (a2dPropertyId* id = a2dObject::RegistryFind(PropertyIdRegistry(), name))
        return GetProperty(id, 0);
    return a2dObject::FindPropertyByName(name);
}

void a2dBaseTool::SetFill(const a2dFill& fill)
{
    if (&fill != &m_fill)
        m_fill = fill;
}

void a2dBaseTool::SetStroke(const a2dStroke& stroke)
{
    if (&stroke != &m_stroke)
        m_stroke = stroke;
}

a2dObject* a2dBaseTool::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}

void a2dBaseTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

void a2dBaseTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dBaseTool::OnKeyDown(wxKeyEvent& event)
{
    event.Skip();
}

void a2dBaseTool::OnKeyUp(wxKeyEvent& event)
{
    event.Skip();
}

void a2dBaseTool::OnComEvent(a2dComEvent& event)
{
    a2dDrawingPart* part = GetDrawingPart();
    if (part && event.GetEventObject() == part && event.GetId() == a2dDrawingPart::sig_changedShowObject)
    {
        a2dNamedProperty* value = event.GetProperty();
        a2dCanvasObject* shown = value ? wxDynamicCast(value->GetRefObjectOrNull(), a2dCanvasObject) : nullptr;
        if (shown)
        {
            a2dCorridor corridor;
            corridor.Push(shown);
            SetCorridor(corridor);
        }
        else
            StopTool();
    }
    event.Skip();
}

void a2dBaseTool::OnDoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dBaseTool::OnUndoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dBaseTool::OnRedoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

#include "canvas/a2dObjectEditTool.h"

#include <wx/log.h>

#include "artbase/a2dStockStyles.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCommandMasked.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dText.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dRefMap.h"
#include "general/a2dUiRunner.h"

wxIMPLEMENT_CLASS(a2dObjectEditTool, a2dStTool);

namespace
{
typedef void (wxEvtHandler::*a2dEditComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*a2dEditCommandEventFunction)(a2dCommandProcessorEvent&);
} // namespace

#define A2D_EDIT_COM_EVENT(func) \
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, wxEVENT_HANDLER_CAST(a2dEditComEventFunction, func))
#define A2D_EDIT_COMMAND_EVENT(type, func) \
    wx__DECLARE_EVT0(type, wxEVENT_HANDLER_CAST(a2dEditCommandEventFunction, func))

wxBEGIN_EVENT_TABLE(a2dObjectEditTool, a2dStTool)
    A2D_EDIT_COM_EVENT(a2dObjectEditTool::OnComEvent)
    EVT_MOUSE_EVENTS(a2dObjectEditTool::OnMouseEvent)
    EVT_IDLE(a2dObjectEditTool::OnIdle)
    EVT_CHAR(a2dObjectEditTool::OnChar)
    A2D_EDIT_COMMAND_EVENT(a2dEVT_COMMAND_UNDO, a2dObjectEditTool::OnUndoEvent)
    A2D_EDIT_COMMAND_EVENT(a2dEVT_COMMAND_REDO, a2dObjectEditTool::OnRedoEvent)
    A2D_EDIT_COMMAND_EVENT(a2dEVT_COMMAND_DO, a2dObjectEditTool::OnDoEvent)
    EVT_KEY_UP(a2dObjectEditTool::OnKeyUp)
    EVT_KEY_DOWN(a2dObjectEditTool::OnKeyDown)
wxEND_EVENT_TABLE()

const int a2dObjectEditTool::EditStartedId = wxNewEventType();

namespace
{
// Clears the selection flags of a selectable object, asking for the redraw of each
// flag that was set.
void ClearSelection(a2dCanvasObject* object)
{
    if (!object->GetSelectable())
        return;
    if (object->GetSelected())
    {
        object->SetSelectPending(true);
        object->SetSpecificFlags(false, a2dCanvasObjectFlags::SELECTED);
    }
    if (object->GetSelected2())
    {
        object->SetSelectPending(true);
        object->SetSelected2(false);
    }
}

void AdjustPins(a2dCanvasObject* object)
{
    if (a2dText* text = dynamic_cast<a2dText*>(object))
        text->AdjustPinLocation();
}

bool IsArrow(int code)
{
    return code == WXK_LEFT || code == WXK_RIGHT || code == WXK_UP || code == WXK_DOWN;
}
} // namespace

// ----------------------------------------------------------------------------
// construction
// ----------------------------------------------------------------------------

a2dObjectEditTool::a2dObjectEditTool(a2dStToolContr* controller, wxUint16 editmode, bool stopOnEmptyClick)
    : a2dStTool(controller), m_stopOnEmptyClick(stopOnEmptyClick)
{
    Construct(editmode, stopOnEmptyClick);
    HighlightParent(true);
    ConnectNotifications();
}

a2dObjectEditTool::a2dObjectEditTool(a2dStToolContr* controller, a2dIterC& ic, wxUint16 editmode,
                                     bool stopOnEmptyClick)
    : a2dStTool(controller), m_stopOnEmptyClick(stopOnEmptyClick)
{
    TakeCorridor(ic);
    Construct(editmode, stopOnEmptyClick);
    ConnectNotifications();
}

a2dObjectEditTool::~a2dObjectEditTool()
{
    if (a2dDrawingPart* part = GetDrawingPart())
        part->SetMouseEvents(true);
    DisconnectNotifications();
}

void a2dObjectEditTool::Construct(wxUint16 editmode, bool stopOnEmptyClick)
{
    m_original = nullptr;
    m_mode = editmode;
    if (a2dDrawingPart* part = GetDrawingPart())
        part->SetMouseEvents(false);
    m_toolcursor = a2dCanvasCursor(a2dCursorId_EditB);
    m_canvasobject = nullptr;
    m_halted = false;
    m_oneshot = true;
    m_triggerReStart = false;
    m_stopOnEmptyClick = stopOnEmptyClick;
}

void a2dObjectEditTool::TakeCorridor(a2dIterC& ic)
{
    m_corridor = a2dCorridor(ic);
    TakeParentFromCorridor("SetContext");
}

void a2dObjectEditTool::ConnectNotifications()
{
    if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
    {
        processor->ConnectEvent(a2dEVT_COMMAND_DO, this);
        processor->ConnectEvent(a2dEVT_COMMAND_UNDO, this);
        processor->ConnectEvent(a2dEVT_COMMAND_REDO, this);
        processor->ConnectEvent(wxEVT_COM_EVENT, this);
        m_connectedProcessor = processor;
    }
    if (a2dCanvasGlobals)
        a2dCanvasGlobals->ConnectEvent(wxEVT_COM_EVENT, this);
}

void a2dObjectEditTool::DisconnectNotifications()
{
    if (a2dObject* processor = m_connectedProcessor.Get())
    {
        processor->DisconnectEvent(a2dEVT_COMMAND_DO, this);
        processor->DisconnectEvent(a2dEVT_COMMAND_UNDO, this);
        processor->DisconnectEvent(a2dEVT_COMMAND_REDO, this);
        processor->DisconnectEvent(wxEVT_COM_EVENT, this);
        m_connectedProcessor = nullptr;
    }
    if (a2dCanvasGlobals)
        a2dCanvasGlobals->DisconnectEvent(wxEVT_COM_EVENT, this);
}

void a2dObjectEditTool::HighlightParent(bool on)
{
    a2dDrawingPart* part = GetDrawingPart();
    if (m_parentobject && part && m_parentobject.Get() != part->GetShowObject())
        m_parentobject->SetHighLight(on);
    else if (m_parentobject && !on)
        m_parentobject->SetHighLight(false);
}

// ----------------------------------------------------------------------------
// starting and restarting
// ----------------------------------------------------------------------------

void a2dObjectEditTool::StartToEdit(a2dCanvasObject* object)
{
    a2dDrawing* drawing = GetDrawing();
    if (drawing && !drawing->GetMayEdit())
    {
        if (wxLog::GetLogLevel() >= wxLOG_Warning)
            wxLogWarning(_("You may not edit this drawing"));
        return;
    }

    m_original = object;
    HighlightParent(true);
    m_noEditCopy = false;

    if (object && EnterBusyMode() && m_canvasobject)
    {
        if (m_original && !m_original->GetEditing())
        {
            if (m_noEditCopy)
                AbortBusyMode();
            else
                FinishBusyMode(true);
        }
        return;
    }
    a2dGeneralGlobal::GetUiRunner()->MessageBox(_("wanted object can not be edited"), _("Editing Component"), wxOK,
                                                GetDisplayWindow());
}

void a2dObjectEditTool::SetContext(a2dIterC& ic, a2dCanvasObject* object)
{
    TakeCorridor(ic);
    if (object)
        StartToEdit(object);
    TakeCorridor(ic);
}

void a2dObjectEditTool::ReStartEdit(wxUint16 editmode)
{
    if (m_canvasobject)
        m_canvasobject->Update(a2dCanvasObject::updatemask_force);
    if (m_original)
        m_original->Update(a2dCanvasObject::updatemask_force);
    NotifyEditObject(nullptr);
    if (m_busy)
    {
        if (m_original && m_original->GetEditing() && m_canvasobject)
            m_canvasobject->EndEdit();
        AdjustPins(m_original.Get());
        if (a2dHabitat* habitat = GetToolHabitat())
            if (a2dConnectionGenerator* generator = habitat->GetConnectionGenerator())
                generator->RerouteWires(true, true);
    }
    a2dStTool::RemoveToolObjects();
    m_canvasobject = nullptr;
    m_mode = editmode;
    CreateToolObjects();
}

void a2dObjectEditTool::TriggerReStartEdit(wxUint16)
{
    m_triggerReStart = true;
}

void a2dObjectEditTool::NotifyEditObject(a2dCanvasObject* object)
{
    if (!GetDrawingPart())
        return;
    a2dComEvent event(this, object, editObjectSignal);
    ProcessEvent(event);
}

bool a2dObjectEditTool::CreateToolObjects()
{
    AdjustRenderOptions();
    if (!m_original)
        return false;
    a2dCanvasObjectPtr original = m_original;

    if (original->GetVisible() != m_renderOriginal)
    {
        original->SetVisible(m_renderOriginal);
        original->SetPending(true);
    }

    m_wasSelected = original->GetSelected();
    ClearSelection(original.Get());

    a2dRefMap refs;
    a2dCanvasObjectPtr copy = original->StartEdit(this, static_cast<wxUint16>(m_mode), 1, &refs);
    if (!copy)
    {
        m_canvasobject = nullptr;
        return false;
    }
    m_canvasobject = copy;

    if (copy->GetSelected())
    {
        copy->SetSelectPending(true);
        copy->SetSpecificFlags(false, a2dCanvasObjectFlags::SELECTED);
    }
    original->SetSnapTo(false);

    a2dComEvent started(this, original.Get(), EditStartedId);
    ProcessEvent(started);

    a2dCanvasObjectList edited;
    edited.push_back(original);
    PrepareWires(edited, true, false, false, !copy->IsConnect(), &refs);
    refs.LinkReferences();

    if (original->GetVisible() && !m_renderOriginal)
    {
        original->SetVisible(false);
        original->SetPending(true);
    }

    if (a2dDrawingPart* part = GetDrawingPart())
    {
        NotifyEditObject(original.Get());
        copy->SetIsOnCorridorPath(true);
        part->SetCorridor(copy.Get(), copy.Get());
    }
    return true;
}

void a2dObjectEditTool::RemoveToolObjects()
{
    NotifyEditObject(nullptr);
    if (m_busy)
    {
        a2dHabitat* habitat = GetToolHabitat();
        if (a2dConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : nullptr)
            generator->RerouteWires(true, true);
        if (m_original && m_original->GetEditing() && m_canvasobject)
            m_canvasobject->EndEdit();
        if (m_original && m_original->GetSelectable())
        {
            if (m_original->GetSelected() != m_wasSelected || m_original->GetSelected2() != m_wasSelected)
                m_original->SetSelectPending(true);
            m_original->SetSpecificFlags(m_wasSelected, a2dCanvasObjectFlags::SELECTED);
            m_original->SetSelected2(m_wasSelected);
        }
        a2dStToolContr* controller = GetStToolContr();
        a2dDrawingPart* part = GetDrawingPart();
        a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
        if (controller && controller->GetSelectAtEnd() && part && part->GetShowObject() && processor)
        {
            // The selection after the edit is recorded as one masked command.
            processor->Submit(new a2dCommandMasked(part->GetShowObject(), nullptr, a2dCanvasObjectFlags::SELECTED,
                                                   a2dCanvasObjectFlags::NON),
                              true);
            for (const a2dCanvasObjectPtr& child : *part->GetShowObject()->GetChildObjectList())
                if (child && child->GetSelected())
                    child->SetSelected2(true);
        }
        AdjustPins(m_original.Get());
        if (!m_halted)
            CloseCommandGroup();
    }
    a2dStTool::RemoveToolObjects();
    m_canvasobject = nullptr;
}

// ----------------------------------------------------------------------------
// virtual operations
// ----------------------------------------------------------------------------

void a2dObjectEditTool::SetActive(bool active)
{
    if (active && m_halted)
    {
        m_halted = false;
        CreateToolObjects();
        m_active = true;
    }
    else if (!active)
        NotifyEditObject(nullptr);
    m_pending = true;
    a2dStTool::SetActive(active);
}

void a2dObjectEditTool::FinishBusyMode(bool closeCommandGroup)
{
    if (m_oneshot && !m_halted && m_parentobject)
        m_parentobject->SetHighLight(false);
    a2dStTool::FinishBusyMode(closeCommandGroup);
}

void a2dObjectEditTool::SetMode(int mode)
{
    if (m_canvasobject)
        m_canvasobject->EndEdit();
    if (a2dDrawingPart* part = GetDrawingPart())
        part->Update(0);
    m_mode = mode > 2 ? 0 : mode;
    CreateToolObjects();
}

void a2dObjectEditTool::Render()
{
    if (!m_original || !m_busy)
        return;
    a2dStTool::Render();
    a2dDrawingPart* part = GetDrawingPart();
    if (!part)
        return;
    a2dStToolContr* controller = GetStToolContr();
    const bool ownStyle = m_useEditOpaque == 1 ||
                          (m_useEditOpaque == 4 && controller && controller->GetUseOpaqueEditcopy());
    if (ownStyle)
    {
        part->RenderTopObjectStyles(0x2000, 0);
        return;
    }
    a2dHabitat* habitat = GetToolHabitat();
    if (a2dDrawer2D* drawer = part->GetDrawer2D())
    {
        drawer->SetDrawerFill(*a2dStockTransparentFill);
        if (a2dHandle* handle = habitat ? habitat->GetHandle() : nullptr)
            drawer->SetDrawerStroke(handle->GetStroke());
    }
    part->RenderTopObjectStyles(0x1000, 0);
}

wxString a2dObjectEditTool::GetCommandGroupName() const
{
    return _("Edit object");
}

void a2dObjectEditTool::FinishOrAbort(bool abort)
{
    a2dCanvasObjectPtr keep = m_canvasobject;
    a2dStTool::FinishOrAbort(abort);
    if (GetDrawingPart())
        if (a2dDrawing* drawing = GetDrawing())
            drawing->ProcessPendingObjects();
    if (m_parentobject)
        m_parentobject->SetHighLight(false);
}

void a2dObjectEditTool::AdjustRenderOptions()
{
    a2dStToolContr* controller = GetStToolContr();
    switch (controller ? controller->GetRenderMode() : 3)
    {
    case 0:
        m_renderOriginal = true;
        m_renderEditcopy = false;
        m_renderEditcopyOnTop = false;
        m_renderEditcopyRectangle = true;
        break;
    case 2:
        wxFAIL_MSG("m_renderEditcopy is not yet implemented, m_renderEditcopyOnTop used instead");
        [[fallthrough]];
    case 1:
        m_renderOriginal = false;
        m_renderEditcopy = false;
        m_renderEditcopyOnTop = true;
        m_renderEditcopyRectangle = false;
        break;
    default:
        break;
    }
}

// ----------------------------------------------------------------------------
// mouse
// ----------------------------------------------------------------------------

void a2dObjectEditTool::StoreMouse(const wxMouseEvent& event)
{
    m_x = event.GetX();
    m_y = event.GetY();
    MouseToToolWorld(m_x, m_y, m_xwprev, m_ywprev);
}

a2dCanvasObject* a2dObjectEditTool::HitChild()
{
    a2dDrawingPart* part = GetDrawingPart();
    if (!part || !m_parentobject)
        return nullptr;
    double x, y;
    m_parentobject->GetTransformMatrix().TransformPoint(m_xwprev, m_ywprev, x, y);
    a2dIterC ic(part);
    a2dHitEvent hit(x, y, false, a2dHitEvent::option_childrenonly);
    return m_parentobject->IsHitWorld(ic, hit);
}

void a2dObjectEditTool::FollowShape()
{
    if (!m_canvasobject)
        return;
    AdjustPins(m_canvasobject.Get());
    if (a2dHabitat* habitat = GetToolHabitat())
        if (a2dConnectionGenerator* generator = habitat->GetConnectionGenerator())
            generator->RerouteWires(false, true);
}

void a2dObjectEditTool::OnMouseEvent(wxMouseEvent& event)
{
    if (m_takenOver & own_mouse)
    {
        event.Skip();
        return;
    }
    if (!m_active || m_halted)
    {
        event.Skip();
        return;
    }
    StoreMouse(event);

    if (event.LeftDClick())
    {
        if (m_busy)
            FinishBusyMode(true);
        else
            StopTool(false);
        return;
    }
    if (event.LeftDown())
    {
        if (!m_busy)
        {
            event.Skip();
            return;
        }
        if (RedirectToEditcopy(event) || GetStopTool() || m_halted)
            return;
        a2dCanvasObject* hit = HitChild();
        if ((hit && hit != m_original.Get() && hit != m_canvasobject.Get()) || (!hit && m_stopOnEmptyClick))
            StopTool(false);
        return;
    }
    if (m_busy)
    {
        if (!RedirectToEditcopy(event))
            event.Skip();
        return;
    }
    event.Skip();
}

bool a2dObjectEditTool::RedirectToEditcopy(wxMouseEvent& event)
{
    if (!m_original || !m_original->GetEditing())
        return false;
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    bool used = false;
    if (part && drawer)
    {
        const double x = drawer->DeviceToWorldX(m_x);
        const double y = drawer->DeviceToWorldY(m_y);
        a2dHabitat* habitat = GetToolHabitat();
        bool isHit = false;
        used = part->ProcessCanvasObjectEvent(event, isHit, x, y, habitat ? habitat->GetHitMarginDevice() : 0);
    }

    if (m_canvasobject && !(event.GetEventType() == wxEVT_MOTION && !event.ButtonIsDown(wxMOUSE_BTN_ANY)))
    {
        FollowShape();
        a2dBoundingBox box = m_canvasobject->GetUnTransformedBbox(0x3);
        box.MapBbox(m_canvasobject->GetTransformMatrix());
        a2dStToolContr* controller = GetStToolContr();
        a2dDrawing* drawing = GetDrawing();
        const double scale = drawing ? drawing->GetUnitsScale() : 1.0;
        if (controller && box.GetValid())
        {
            const wxString format = controller->GetNumberFormat();
            controller->SetStatusText(wxString::Format(format + " " + format, box.GetMinX() * scale,
                                                       box.GetMinY() * scale),
                                      10);
            controller->SetStatusText(wxString::Format("width = " + format + " height = " + format,
                                                       box.GetWidth() * scale, box.GetHeight() * scale),
                                      11);
        }
    }

    if (part)
        if (a2dStToolContr* controller = GetStToolContr())
            part->DrawCrossHair(controller->GetMouseX(), controller->GetMouseY());

    if (m_original && !m_original->GetEditing())
    {
        if (m_halted)
            RemoveToolObjects();
        else
            FinishBusyMode(true);
    }
    return used;
}

// ----------------------------------------------------------------------------
// keys, idle and notifications
// ----------------------------------------------------------------------------

void a2dObjectEditTool::OnChar(wxKeyEvent& event)
{
    if (m_takenOver & own_char)
    {
        event.Skip();
        return;
    }
    if (!m_busy)
    {
        event.Skip();
        return;
    }
    const int code = event.GetKeyCode();
    if (code == WXK_TAB && event.ShiftDown())
        SetMode(m_mode + 1);
    else
    {
        bool used = false;
        if (m_canvasobject)
        {
            a2dCanvasObjectPtr copy = m_canvasobject;
            event.Skip(false);
            used = copy->ProcessEvent(event);
        }
        if (!used)
        {
            if (code == WXK_TAB)
                event.Skip();
            else if (m_canvasobject && m_canvasobject->GetDraggable())
            {
                if (IsArrow(code))
                {
                    double dx = 0.0, dy = 0.0;
                    GetKeyboardStep(dx, dy);
                    a2dAffineMatrix matrix = m_canvasobject->GetTransformMatrix();
                    matrix.Translate(code == WXK_LEFT ? -dx : code == WXK_RIGHT ? dx : 0.0,
                                     code == WXK_UP ? dy : code == WXK_DOWN ? -dy : 0.0);
                    m_canvasobject->SetTransformMatrix(matrix);
                    event.Skip(false);
                }
                else
                    event.Skip();
                m_canvasobject->SetPending(true);
                m_pending = true;
            }
            else
                event.Skip(false);
        }
    }
    FollowShape();
}

void a2dObjectEditTool::OnKeyUp(wxKeyEvent& event)
{
    if (m_takenOver & own_keys)
    {
        event.Skip();
        return;
    }
    if (m_busy && m_pending && IsArrow(event.GetKeyCode()) && m_canvasobject && m_original &&
        m_canvasobject->GetTransformMatrix() != m_original->GetTransformMatrix())
    {
        if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->Submit(new a2dCommand_SetCanvasProperty(m_original.Get(), a2dCanvasObject::PROPID_TransformMatrix,
                                                               m_canvasobject->GetTransformMatrix()),
                              true);
        return;
    }
    event.Skip();
}

void a2dObjectEditTool::OnKeyDown(wxKeyEvent& event)
{
    if (m_takenOver & own_keys)
    {
        event.Skip();
        return;
    }
    if (m_busy && event.GetKeyCode() == WXK_ESCAPE)
        StopTool(false);
    else
        event.Skip();
}

void a2dObjectEditTool::OnIdle(wxIdleEvent& event)
{
    if (m_takenOver & own_idle)
    {
        event.Skip();
        return;
    }
    if (m_triggerReStart && m_busy && !m_halted)
    {
        ReStartEdit(m_canvasobject ? a2dCanvasObject::PROPID_Editmode->GetPropertyValue(m_canvasobject.Get())
                                   : static_cast<wxUint16>(m_mode));
        m_triggerReStart = false;
    }
    if (!m_original)
        a2dStTool::OnIdle(event);
    event.Skip(false);
}

void a2dObjectEditTool::OnComEvent(a2dComEvent& event)
{
    event.Skip();
    if (!(m_takenOver & own_com))
        HandleComEvent(event);
}

void a2dObjectEditTool::HandleComEvent(a2dComEvent& event)
{
    if (!m_busy)
        return;
    const int id = event.GetId();
    if (id == a2dToolContr::toolBeforePushSignal)
    {
        if (!m_halted)
        {
            m_halted = true;
            RemoveToolObjects();
        }
        m_pending = true;
    }
    else if (id == a2dDrawingPart::sig_changedShowObject && event.GetEventObject() == GetDrawingPart())
        StopTool(false);
    else if (id == a2dHabitat::ContourWidthChangedId)
    {
        a2dHabitat* habitat = GetToolHabitat();
        a2dDrawing* drawing = GetDrawing();
        const double scale = drawing && drawing->GetUnitsScale() != 0.0 ? drawing->GetUnitsScale() : 1.0;
        if (habitat)
        {
            m_contourwidth = habitat->GetContourWidth().GetValue() / scale;
            if (m_canvasobject)
                m_canvasobject->SetContourWidth(m_contourwidth);
            if (m_original)
                m_original->SetContourWidth(m_contourwidth);
        }
    }
    else if (id == a2dHabitat::PathTypeChangedId)
    {
        a2dHabitat* habitat = GetToolHabitat();
        a2dPolylineL* original = dynamic_cast<a2dPolylineL*>(m_original.Get());
        a2dPolylineL* copy = dynamic_cast<a2dPolylineL*>(m_canvasobject.Get());
        if (habitat && original)
        {
            original->SetPathType(habitat->GetPathType());
            original->SetPending(true);
            if (copy)
            {
                copy->SetPathType(habitat->GetPathType());
                copy->SetPending(true);
            }
        }
    }
}

void a2dObjectEditTool::OnUndoEvent(a2dCommandProcessorEvent& event)
{
    if (m_takenOver & own_undo)
    {
        event.Skip();
        return;
    }
    event.Skip();
    if (!m_busy || m_halted)
        return;
    a2dCommand* command = event.GetCommand();
    a2dText* copyText = dynamic_cast<a2dText*>(m_canvasobject.Get());
    a2dCommand_ChangeText* change = dynamic_cast<a2dCommand_ChangeText*>(command);
    // A text change can only be taken over by the copy of a text; any other case is
    // rebuilt like every other command.
    if (command && command->GetCommandId() == &a2dCommand_ChangeText::Id() && copyText && change && change->GetObject())
    {
        copyText->SetText(change->GetObject()->GetText());
        copyText->SetCaret(change->GetObject()->GetCaret());
        copyText->SetPending(true);
        return;
    }
    if (m_canvasobject)
        TriggerReStartEdit(a2dCanvasObject::PROPID_Editmode->GetPropertyValue(m_canvasobject.Get()));
    else
        m_noEditCopy = true;
}

void a2dObjectEditTool::OnRedoEvent(a2dCommandProcessorEvent& event)
{
    OnUndoEvent(event);
}

void a2dObjectEditTool::OnDoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

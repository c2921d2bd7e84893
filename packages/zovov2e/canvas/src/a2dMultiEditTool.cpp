// The two variants of the object edit tool: a2dRecursiveEditTool edits one child of
// the parent object after another, a2dMultiEditTool several objects together through
// an a2dMultiSelectGroup.
#include "canvas/a2dObjectEditTool.h"

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dMultiSelectGroup.h"
#include "canvas/a2dStToolContr.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

wxIMPLEMENT_CLASS(a2dRecursiveEditTool, a2dObjectEditTool);
wxIMPLEMENT_CLASS(a2dMultiEditTool, a2dObjectEditTool);

namespace
{
typedef void (wxEvtHandler::*a2dVariantComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*a2dVariantCommandEventFunction)(a2dCommandProcessorEvent&);
} // namespace

#define A2D_VARIANT_COM_EVENT(func) \
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, wxEVENT_HANDLER_CAST(a2dVariantComEventFunction, func))
#define A2D_VARIANT_COMMAND_EVENT(type, func) \
    wx__DECLARE_EVT0(type, wxEVENT_HANDLER_CAST(a2dVariantCommandEventFunction, func))

wxBEGIN_EVENT_TABLE(a2dRecursiveEditTool, a2dObjectEditTool)
    A2D_VARIANT_COM_EVENT(a2dRecursiveEditTool::OnComEvent)
    EVT_MOUSE_EVENTS(a2dRecursiveEditTool::OnMouseEvent)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(a2dMultiEditTool, a2dObjectEditTool)
    A2D_VARIANT_COM_EVENT(a2dMultiEditTool::OnComEvent)
    EVT_MOUSE_EVENTS(a2dMultiEditTool::OnMouseEvent)
    EVT_IDLE(a2dMultiEditTool::OnIdle)
    EVT_CHAR(a2dMultiEditTool::OnChar)
    A2D_VARIANT_COMMAND_EVENT(a2dEVT_COMMAND_UNDO, a2dMultiEditTool::OnUndoEvent)
    A2D_VARIANT_COMMAND_EVENT(a2dEVT_COMMAND_REDO, a2dMultiEditTool::OnRedoEvent)
wxEND_EVENT_TABLE()

// ----------------------------------------------------------------------------
// a2dRecursiveEditTool
// ----------------------------------------------------------------------------

a2dRecursiveEditTool::a2dRecursiveEditTool(a2dStToolContr* controller, wxUint16 editmode, bool stopOnEmptyClick)
    : a2dObjectEditTool(controller, editmode, stopOnEmptyClick)
{
    m_takenOver = own_mouse | own_com;
    m_oneshot = false;
}

a2dRecursiveEditTool::a2dRecursiveEditTool(a2dStToolContr* controller, a2dIterC& ic, wxUint16 editmode,
                                           bool stopOnEmptyClick)
    : a2dObjectEditTool(controller, ic, editmode, stopOnEmptyClick)
{
    m_takenOver = own_mouse | own_com;
    SetContext(ic, nullptr);
    m_oneshot = false;
}

wxString a2dRecursiveEditTool::GetCommandGroupName() const
{
    return _("Edit");
}

void a2dRecursiveEditTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!m_active || m_halted)
    {
        event.Skip();
        return;
    }
    StoreMouse(event);
    a2dDrawingPart* part = GetDrawingPart();

    if (event.GetEventType() == wxEVT_MOTION && !event.ButtonIsDown(wxMOUSE_BTN_ANY) && !m_busy)
    {
        if (part)
        {
            a2dDrawer2D* drawer = part->GetDrawer2D();
            a2dCanvasObject* under =
                drawer ? part->IsHitWorld(drawer->DeviceToWorldX(m_x), drawer->DeviceToWorldY(m_y), wxLAYER_ALL) : nullptr;
            part->SetCursor(under && under->GetDraggable() ? a2dCanvasCursor(a2dCursorId_EditA) : m_toolcursor);
        }
        event.Skip();
        return;
    }

    if (event.LeftDClick())
    {
        if (m_busy)
            FinishBusyMode(true);
        else
            StopTool(false);
        return;
    }

    if (event.LeftDown() && !m_busy)
    {
        m_original = HitChild();
        if (m_original)
            EnterBusyMode();
        return;
    }

    if (event.LeftDown())
    {
        if (RedirectToEditcopy(event) || GetStopTool() || m_halted)
            return;
        a2dCanvasObjectPtr hit = HitChild();
        if (m_oneshot)
        {
            if ((hit && hit != m_original && hit != m_canvasobject) || (!hit && m_stopOnEmptyClick))
                StopTool(false);
            return;
        }
        if (hit && (hit == m_original || hit == m_canvasobject))
            return;
        if (hit)
        {
            if (!hit->GetEditable())
                return;
            FinishBusyMode(true);
            m_original = hit;
            if (EnterBusyMode())
                RedirectToEditcopy(event);
            return;
        }
        if (m_stopOnEmptyClick)
        {
            FinishBusyMode(true);
            a2dToolContr* controller = GetToolController();
            if (controller && dynamic_cast<a2dRecursiveEditTool*>(controller->GetFirstTool()))
                StopTool(false);
        }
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

void a2dRecursiveEditTool::OnComEvent(a2dComEvent& event)
{
    event.Skip();
    if (!m_busy)
        return;
    if (event.GetId() != a2dDrawingPart::sig_changedShowObject || event.GetEventObject() != GetDrawingPart())
    {
        HandleComEvent(event);
        return;
    }
    a2dNamedProperty* value = event.GetProperty();
    a2dCanvasObject* shown = value ? dynamic_cast<a2dCanvasObject*>(value->GetRefObjectOrNull()) : nullptr;
    if (!shown)
    {
        StopTool(false);
        return;
    }
    a2dCanvasObjectPtr hold(shown);
    AbortBusyMode();
    a2dCorridor corridor;
    corridor.push_back(shown);
    SetCorridor(corridor);
}

// ----------------------------------------------------------------------------
// a2dMultiEditTool
// ----------------------------------------------------------------------------

a2dMultiEditTool::a2dMultiEditTool(a2dStToolContr* controller) : a2dObjectEditTool(controller, 1, true)
{
    m_takenOver = own_mouse | own_com | own_char | own_keys | own_idle | own_undo;
    if (a2dDrawingPart* part = GetDrawingPart())
        part->SetMouseEvents(false);
    m_toolcursor = a2dCanvasCursor(a2dCursorId_EditB);
    m_oneshot = false;
}

a2dMultiSelectGroup* a2dMultiEditTool::GetGroup() const
{
    return dynamic_cast<a2dMultiSelectGroup*>(m_original.Get());
}

void a2dMultiEditTool::MakeGroup(const std::vector<a2dCanvasObjectPtr>& objects)
{
    a2dSmrtPtr<a2dMultiSelectGroup> group = new a2dMultiSelectGroup();
    m_original = group.Get();
    if (group->GetVisible())
    {
        group->SetVisible(false);
        group->SetPending(true);
    }
    for (const a2dCanvasObjectPtr& object : objects)
        group->Append(object.Get());
}

bool a2dMultiEditTool::HangAndEdit()
{
    if (!m_original || !m_parentobject)
        return false;
    m_parentobject->Append(m_original.Get());
    m_original->Update(a2dCanvasObject::updatemask_force);
    return EnterBusyMode();
}

bool a2dMultiEditTool::StartEditSelected()
{
    std::vector<a2dCanvasObjectPtr> selected;
    if (m_parentobject && m_parentobject->GetChildObjectList() != wxNullCanvasObjectList)
        for (const a2dCanvasObjectPtr& child : *m_parentobject->GetChildObjectList())
            if (child && !child->GetRelease() && child->GetSelected())
                selected.push_back(child);
    // An empty group would take its handles from an invalid box.
    if (selected.empty())
        return false;
    MakeGroup(selected);
    HangAndEdit();
    return true;
}

bool a2dMultiEditTool::StartEditGroup()
{
    return HangAndEdit();
}

bool a2dMultiEditTool::StartEditObject(a2dCanvasObject* object)
{
    if (!object)
        return false;
    MakeGroup({ a2dCanvasObjectPtr(object) });
    HangAndEdit();
    return true;
}

bool a2dMultiEditTool::AddToGroup(a2dCanvasObject* object)
{
    if (a2dMultiSelectGroup* group = GetGroup())
        group->AddMember(object);
    return true;
}

bool a2dMultiEditTool::RemoveFromGroup(a2dCanvasObject* object)
{
    if (a2dMultiSelectGroup* group = GetGroup())
        group->RemoveMember(object);
    return true;
}

bool a2dMultiEditTool::RedirectToGroup(wxMouseEvent& event)
{
    if (!m_original || !m_original->GetEditing())
        return false;
    a2dDrawingPart* part = GetDrawingPart();
    bool used = false;
    if (part)
    {
        a2dHabitat* habitat = GetToolHabitat();
        bool isHit = false;
        used = part->ProcessCanvasObjectEvent(event, isHit, m_xwprev, m_ywprev,
                                              habitat ? habitat->GetHitMarginDevice() : 0);
        if (a2dStToolContr* controller = GetStToolContr())
            part->DrawCrossHair(controller->GetMouseX(), controller->GetMouseY());
    }
    if (m_original && !m_original->GetEditing())
    {
        if (m_halted)
            RemoveToolObjects();
        else
            FinishBusyMode(true);
    }
    return used;
}

a2dCanvasObject* a2dMultiEditTool::ObjectAtMouse()
{
    a2dDrawingPart* part = GetDrawingPart();
    return part ? part->IsHitWorld(m_xwprev, m_ywprev, wxLAYER_ALL) : nullptr;
}

void a2dMultiEditTool::SetActive(bool active)
{
    if (active && m_halted)
    {
        m_halted = false;
        CreateToolObjects();
        m_active = true;
    }
    m_pending = true;
    a2dStTool::SetActive(active);
}

void a2dMultiEditTool::FinishOrAbort(bool abort)
{
    a2dObjectEditTool::FinishOrAbort(abort);
}

void a2dMultiEditTool::RemoveToolObjects()
{
    NotifyEditObject(nullptr);
    a2dSmrtPtr<a2dMultiSelectGroup> group = GetGroup();
    if (m_busy && group)
    {
        if (group->GetEditing() && m_canvasobject)
            m_canvasobject->EndEdit();
        if (a2dDrawingPart* part = GetDrawingPart())
            part->SetCursor(a2dCanvasCursor(a2dCursorId_Arrow));
        if (group->GetSelectable() && group->GetSelected() != m_wasSelected)
        {
            group->SetSelectPending(true);
            group->SetSpecificFlags(m_wasSelected, a2dCanvasObjectFlags::SELECTED);
        }
        // The membership steps lose their meaning with the group; the member
        // transformations stay undoable.
        a2dCommandGroup* history = m_commandgroup.Get();
        if (!history)
            if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
                history = processor->GetCurrentGroup();
        if (history)
        {
            history->ClearCommandsById(a2dCommand_AddObjectToGroup::Id());
            history->ClearCommandsById(a2dCommand_ReleaseObjectFromGroup::Id());
        }
        if (m_parentobject)
            m_parentobject->ReleaseChild(group.Get(), false, false, true);
        if (a2dHabitat* habitat = GetToolHabitat())
            if (a2dConnectionGenerator* generator = habitat->GetConnectionGenerator())
                generator->RerouteWires(true, true);
        if (!m_halted)
            CloseCommandGroup();
    }
    a2dStTool::RemoveToolObjects();
    m_canvasobject = nullptr;
    if (group)
        m_original = nullptr;
}

void a2dMultiEditTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!m_active)
    {
        event.Skip();
        return;
    }
    m_x = event.GetX();
    m_y = event.GetY();
    a2dDrawingPart* part = GetDrawingPart();
    if (a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr)
    {
        m_xwprev = drawer->DeviceToWorldX(m_x);
        m_ywprev = drawer->DeviceToWorldY(m_y);
    }

    if (event.GetEventType() == wxEVT_MOTION && !event.ButtonIsDown(wxMOUSE_BTN_ANY))
    {
        if (m_busy)
        {
            RedirectToGroup(event);
            return;
        }
        if (part)
            part->SetCursor(a2dCanvasCursor(ObjectAtMouse() ? a2dCursorId_EditA : a2dCursorId_EditB));
        event.Skip();
        return;
    }

    if (event.LeftDown() && m_busy)
    {
        a2dCanvasObject* object = ObjectAtMouse();
        if (object && (object == m_original.Get() || object == m_canvasobject.Get()) && m_canvasobject)
        {
            a2dIterC ic(part);
            a2dIterCUScope level(ic, m_canvasobject.Get());
            a2dHitEvent hit(m_xwprev, m_ywprev, false, a2dHitEvent::option_childrenonly);
            // Any child of the copy counts, its handles too; only a member itself can
            // be taken out.
            a2dCanvasObjectPtr member = m_canvasobject->IsHitWorld(ic, hit);
            if (member && member != m_canvasobject)
            {
                if (!event.ShiftDown())
                    RedirectToGroup(event);
                else if (m_original->FindChild(member.Get()))
                {
                    if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
                        processor->Submit(new a2dCommand_ReleaseObjectFromGroup(this, member.Get()), true);
                }
                return;
            }
        }
        object = ObjectAtMouse();
        if (!object)
            RedirectToGroup(event);
        else if (object->GetEditable() && object != m_canvasobject.Get() && event.ShiftDown())
        {
            if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
                processor->Submit(new a2dCommand_AddObjectToGroup(this, object), true);
        }
        return;
    }

    if (event.LeftDown())
    {
        if (a2dCanvasObject* object = ObjectAtMouse())
        {
            MakeGroup({ a2dCanvasObjectPtr(object) });
            if (StartEditGroup())
                RedirectToGroup(event);
        }
        return;
    }

    if (event.LeftDClick())
    {
        if (m_busy)
            FinishBusyMode(true);
        else
            event.Skip();
        return;
    }

    // A right press is left to the tools below and the popup: the group never sees it.
    if (m_busy && !event.RightDown())
    {
        if (!RedirectToGroup(event))
            event.Skip();
        return;
    }
    event.Skip();
}

void a2dMultiEditTool::OnComEvent(a2dComEvent& event)
{
    event.Skip();
}

void a2dMultiEditTool::OnIdle(wxIdleEvent& event)
{
    if (!m_original)
        a2dStTool::OnIdle(event);
    event.Skip(false);
}

void a2dMultiEditTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dMultiEditTool::OnUndoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
    if (m_busy && !m_halted && m_canvasobject)
        ReStartEdit(a2dCanvasObject::PROPID_Editmode->GetPropertyValue(m_canvasobject.Get()));
}

void a2dMultiEditTool::OnRedoEvent(a2dCommandProcessorEvent& event)
{
    OnUndoEvent(event);
}

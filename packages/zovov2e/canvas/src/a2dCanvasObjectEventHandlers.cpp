// Handlers of the event table of a2dCanvasObject for entering and leaving an object,
// its popup menu and its property changes. The editing handlers are in
// a2dCanvasObjectEditing.cpp.
#include "canvas/a2dCanvasObject.h"

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dVisibleProperty.h"
#include "general/a2dComEvent.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/menu.h>
#include <wx/tipwin.h>
#include <wx/window.h>

#include <vector>

namespace
{
a2dDrawingPart* DrawingPartOf(const a2dCanvasObjectEvent& event)
{
    return event.GetIterC() ? event.GetIterC()->GetDrawingPart() : nullptr;
}
} // namespace

void a2dCanvasObject::OnEnterObject(a2dCanvasObjectMouseEvent& event)
{
    a2dDrawingPart* part = DrawingPartOf(event);
    if (HasProperties())
    {
        if (a2dCanvasObjectPtrProperty* tip =
                dynamic_cast<a2dCanvasObjectPtrProperty*>(FindProperty(PROPID_Objecttip, 0)))
        {
            tip->SetVisible(true);
            SetPending(true);
        }
        if (a2dNamedProperty* property = FindProperty(PROPID_TipWindow, 0))
        {
            a2dTipWindowProperty* tipProperty = dynamic_cast<a2dTipWindowProperty*>(property);
            wxWindow* window = part ? part->GetDisplayWindow() : nullptr;
            if (!tipProperty)
                wxFAIL_MSG("wxStaticCast() used incorrectly");
            else if (window)
            {
                if (wxTipWindow* open = dynamic_cast<wxTipWindow*>(tipProperty->GetValue()))
                {
                    open->SetTipWindowPtr(nullptr);
                    open->Close();
                }
                wxRect bounds;
                if (tipProperty->GetFlag() && event.GetIterC())
                {
                    const wxRect area = GetAbsoluteArea(*event.GetIterC(), 2);
                    const wxPoint topLeft = window->ClientToScreen(area.GetTopLeft());
                    const wxPoint bottomRight = window->ClientToScreen(area.GetBottomRight());
                    bounds = wxRect(topLeft, bottomRight);
                }
                else
                {
                    const wxRect& rect = tipProperty->GetRect();
                    const wxPoint mouse = window->ClientToScreen(event.GetMouseEvent().GetPosition());
                    bounds = wxRect(mouse.x - rect.x, mouse.y - rect.y, rect.width, rect.height);
                }
                // The property holds the window weakly, so the tip needs no pointer to
                // clear when it closes.
                wxTipWindow* tip = new wxTipWindow(window, tipProperty->GetTipString(), 200, nullptr, &bounds);
                tipProperty->SetValue(tip);
            }
        }
    }
    if (m_flags.m_editingCopy && m_flags.m_editable && part)
        part->SetCursor(a2dCanvasCursor(a2dCursorId_ObjectEnter));
}

void a2dCanvasObject::OnLeaveObject(a2dCanvasObjectMouseEvent& event)
{
    // The tip window is left open: it closes itself.
    if (HasProperties())
        if (a2dCanvasObjectPtrProperty* tip =
                dynamic_cast<a2dCanvasObjectPtrProperty*>(FindProperty(PROPID_Objecttip, 0)))
        {
            tip->SetVisible(false);
            SetPending(true);
        }
    a2dDrawingPart* part = DrawingPartOf(event);
    if (m_flags.m_editingCopy && m_flags.m_editable && part)
        part->SetCursor(a2dCanvasCursor(a2dCursorId_ObjectLeave));
}

void a2dCanvasObject::OnPopupMenuEvent(a2dCanvasObjectMouseEvent& event)
{
    a2dNamedProperty* property = HasProperties() ? FindProperty(PROPID_PopupMenu, 0) : nullptr;
    if (!property)
    {
        event.Skip();
        return;
    }
    a2dMenuProperty* menuProperty = dynamic_cast<a2dMenuProperty*>(property);
    if (!menuProperty)
    {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        event.Skip();
        return;
    }
    a2dDrawingPart* part = DrawingPartOf(event);
    wxWindow* window = part ? part->GetDisplayWindow() : nullptr;
    wxMenu* menu = menuProperty->GetValue();
    // Without a window or a menu there is nothing to show: others may.
    if (!window || !menu)
    {
        event.Skip();
        return;
    }
    a2dGeneralGlobal::GetUiRunner()->PopupMenu(window, menu, event.GetMouseEvent().GetPosition());
}

void a2dCanvasObject::OnPropertyChangeEvent(a2dComEvent& event)
{
    const a2dPropertyId* id = event.GetPropertyId();
    if (!id)
        return;
    if (!id->CheckFlags(a2dPropertyId::flag_norender))
        SetPending(true);
    if (!HasChildren())
        return;
    const std::vector<a2dCanvasObjectPtr> children(m_childobjects->begin(), m_childobjects->end());
    for (const a2dCanvasObjectPtr& child : children)
    {
        a2dVisibleProperty* shown = dynamic_cast<a2dVisibleProperty*>(child.Get());
        if (shown && shown->GetShownPropertyId() == id)
            shown->ProcessEvent(event);
    }
    // Whatever the children did with it, this object processed the change.
    event.Skip(false);
}

// ----------------------------------------------------------------------------
// table entries
// ----------------------------------------------------------------------------

void a2dCanvasObject::OnEnterObjectEvent(wxEvent& event)
{
    if (a2dCanvasObjectMouseEvent* mouse = dynamic_cast<a2dCanvasObjectMouseEvent*>(&event))
        OnEnterObject(*mouse);
}

void a2dCanvasObject::OnLeaveObjectEvent(wxEvent& event)
{
    if (a2dCanvasObjectMouseEvent* mouse = dynamic_cast<a2dCanvasObjectMouseEvent*>(&event))
        OnLeaveObject(*mouse);
}

void a2dCanvasObject::OnPopupMenuEventEntry(wxEvent& event)
{
    if (a2dCanvasObjectMouseEvent* mouse = dynamic_cast<a2dCanvasObjectMouseEvent*>(&event))
        OnPopupMenuEvent(*mouse);
    else
        event.Skip();
}

void a2dCanvasObject::OnPropertyChangeEventEntry(wxEvent& event)
{
    // One event type carries every change signal: only property changes are ours.
    a2dComEvent* change = dynamic_cast<a2dComEvent*>(&event);
    if (change && change->GetId() == a2dComEvent::PropertyChangedSignal())
        OnPropertyChangeEvent(*change);
    else
        event.Skip();
}

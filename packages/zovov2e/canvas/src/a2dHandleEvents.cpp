// Mouse processing of a2dHandle: a handle of an edit copy captures the mouse on a
// press and hands press, motion and release to its parent as handle events.
#include "canvas/a2dHandle.h"

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dIterC.h"

wxBEGIN_EVENT_TABLE(a2dHandle, a2dCanvasObject)
    EVT_CUSTOM(a2dEVT_OBJECT_MOUSE, wxID_ANY, a2dHandle::OnHandleMouseEntry)
    EVT_CUSTOM(a2dEVT_OBJECT_ENTER, wxID_ANY, a2dHandle::OnHandleEnterEntry)
    EVT_CUSTOM(a2dEVT_OBJECT_LEAVE, wxID_ANY, a2dHandle::OnHandleLeaveEntry)
wxEND_EVENT_TABLE()

void a2dHandle::OnHandleMouseEntry(wxEvent& event)
{
    a2dCanvasObjectMouseEvent* objectEvent = dynamic_cast<a2dCanvasObjectMouseEvent*>(&event);
    a2dCanvasObjectPtr parent = m_parent;
    a2dIterC* ic = objectEvent ? objectEvent->GetIterC() : nullptr;
    // Only the handles of an edit copy (or of no object) take the mouse.
    if (!objectEvent || !ic || (parent && !parent->GetEditingRender()))
    {
        event.Skip();
        return;
    }
    const wxMouseEvent& mouse = objectEvent->GetMouseEvent();
    a2dDrawingPart* part = ic->GetDrawingPart();
    a2dHandleMouseEvent handleEvent(ic, this, objectEvent->GetX(), objectEvent->GetY(), mouse);

    if (mouse.LeftDown())
    {
        // The handle captures the mouse until the release.
        ic->SetCorridorPathToObject(this);
        SetRenderState(HandleStateHighlight);
        if (part)
        {
            sm_cursorPushed = true;
            part->PushCursor(a2dCanvasCursor(a2dCursorId_HandleB));
        }
        if (parent)
            parent->ProcessEvent(handleEvent);
        return;
    }
    if (mouse.GetEventType() == wxEVT_MOTION)
    {
        if (parent)
            parent->ProcessEvent(handleEvent);
        return;
    }
    if (mouse.LeftUp() && part && part->GetEndCorridorObject() == this)
    {
        SetRenderState(HandleStateNormal);
        ic->SetCorridorPath(false);
        if (sm_cursorPushed)
            part->PopCursor();
        sm_cursorPushed = false;
        if (parent)
            parent->ProcessEvent(handleEvent);
        return;
    }
    event.Skip();
}

void a2dHandle::OnHandleEnterEntry(wxEvent& event)
{
    a2dCanvasObjectMouseEvent* objectEvent = dynamic_cast<a2dCanvasObjectMouseEvent*>(&event);
    SetRenderState(HandleStateHighlight);
    a2dCanvasObjectPtr parent = m_parent;
    if (objectEvent && parent)
    {
        a2dHandleMouseEvent enter(objectEvent->GetIterC(), this, objectEvent->GetX(), objectEvent->GetY(),
                                  objectEvent->GetMouseEvent(), a2dEVT_HANDLE_ENTER);
        parent->ProcessEvent(enter);
    }
    // The object's own enter handling (tips) runs as well.
    event.Skip();
}

void a2dHandle::OnHandleLeaveEntry(wxEvent& event)
{
    a2dCanvasObjectMouseEvent* objectEvent = dynamic_cast<a2dCanvasObjectMouseEvent*>(&event);
    SetRenderState(HandleStateNormal);
    a2dCanvasObjectPtr parent = m_parent;
    if (objectEvent && parent)
    {
        a2dHandleMouseEvent leave(objectEvent->GetIterC(), this, objectEvent->GetX(), objectEvent->GetY(),
                                  objectEvent->GetMouseEvent(), a2dEVT_HANDLE_LEAVE);
        parent->ProcessEvent(leave);
    }
    event.Skip();
}

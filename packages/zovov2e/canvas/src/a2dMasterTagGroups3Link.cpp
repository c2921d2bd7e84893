#include "canvas/a2dMasterTagGroups3Link.h"

#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dFollowLinkDocDrawCam.h"

wxIMPLEMENT_CLASS(a2dMasterTagGroups3Link, a2dMasterTagGroups3);

wxBEGIN_EVENT_TABLE(a2dMasterTagGroups3Link, a2dMasterTagGroups3)
    EVT_MOUSE_EVENTS(a2dMasterTagGroups3Link::OnMouseEvent)
wxEND_EVENT_TABLE()

a2dMasterTagGroups3Link::a2dMasterTagGroups3Link(a2dStToolContr* controller)
    : a2dMasterTagGroups3(controller)
{
}

bool a2dMasterTagGroups3Link::FollowLink(a2dCanvasObject* object)
{
    return a2dFollowLinkDocDrawCam::FollowLinkIn(GetDrawingPart(), object);
}

void a2dMasterTagGroups3Link::OnMouseEvent(wxMouseEvent& event)
{
    a2dDrawingPart* part = GetDrawingPart();
    if (!GetActive() || !part || !event.LeftDClick() || event.ControlDown() || event.ShiftDown() ||
        event.AltDown())
    {
        event.Skip();
        return;
    }
    m_x = event.GetX();
    m_y = event.GetY();
    MouseToToolWorld(m_x, m_y, m_xwprev, m_ywprev);
    a2dCanvasObjectPtr hit = part->IsHitWorld(m_xwprev, m_ywprev);
    if (!hit || !FollowLink(hit.Get()))
    {
        event.Skip();
        return;
    }
    hit->SetPending(true);
    // As the master's own double click: the toolkit's release after it is no click.
    m_ignoreLeftUp = true;
    m_pressPending = false;
    ClearModeObject();
}

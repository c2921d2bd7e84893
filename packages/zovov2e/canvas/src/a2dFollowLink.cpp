#include "canvas/a2dFollowLink.h"

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dStToolEvtHandler.h"

#include <cmath>

wxIMPLEMENT_CLASS(a2dFollowLink, a2dStTool);

wxBEGIN_EVENT_TABLE(a2dFollowLink, a2dStTool)
    EVT_CHAR(a2dFollowLink::OnChar)
    EVT_MOUSE_EVENTS(a2dFollowLink::OnMouseEvent)
wxEND_EVENT_TABLE()

a2dFollowLink::a2dFollowLink(a2dStToolContr* controller)
    : a2dStTool(controller)
{
    if (controller)
        SetEventHandler(new a2dStToolFixedToolStyleEvtHandler(controller));
    m_toolcursor = a2dCanvasCursor(a2dCursorId_Bullseye);
    m_canvasobject = nullptr;
}

bool a2dFollowLink::FollowAtWorld(double x, double y)
{
    a2dDrawer2D* drawer = GetDrawer();
    if (!drawer)
        return true;
    const a2dAffineMatrix& mapping = drawer->GetUserToDeviceTransform();
    return FollowAtDevice(static_cast<int>(std::floor(x * mapping.GetValue(0, 0) + mapping.GetValue(2, 0) + 0.5)),
                          static_cast<int>(std::floor(y * mapping.GetValue(1, 1) + mapping.GetValue(2, 1) + 0.5)));
}

bool a2dFollowLink::FollowAtDevice(int x, int y)
{
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.m_x = x;
    press.m_y = y;
    press.SetLeftDown(true);
    // Through the event tables, so that a derived tool follows its link.
    ProcessEvent(press);
    return true;
}

void a2dFollowLink::OnChar(wxKeyEvent& event)
{
    if (m_busy && event.GetKeyCode() == WXK_SPACE)
    {
        FinishBusyMode(true);
        return;
    }
    event.Skip();
}

void a2dFollowLink::OnMouseEvent(wxMouseEvent& event)
{
    a2dDrawingPart* part = GetDrawingPart();
    if (!GetActive() || !part)
    {
        event.Skip();
        return;
    }
    part->SetCursor(m_toolcursor);
    m_x = event.GetX();
    m_y = event.GetY();
    MouseToToolWorld(m_x, m_y, m_xwprev, m_ywprev);
    if (!event.LeftDown())
    {
        event.Skip();
        return;
    }
    m_canvasobject = part->IsHitWorld(m_xwprev, m_ywprev, wxLAYER_ALL);
    a2dCanvasObjectPtr object = m_canvasobject;
    if (!object)
    {
        event.Skip();
        return;
    }
    object->SetPending(true);
    CloseCommandGroup();
    m_canvasobject = nullptr;
    if (m_oneshot)
        StopTool(false);
}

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
    wxMouseEvent press;
    if (LeftPressAtWorld(x, y, press))
        ProcessEvent(press);
    return true;
}

bool a2dFollowLink::FollowAtDevice(int x, int y)
{
    wxMouseEvent press = LeftPressAt(x, y);
    // Through the event tables, so that a derived tool follows its link.
    ProcessEvent(press);
    return true;
}

void a2dFollowLink::OnChar(wxKeyEvent& event)
{
    FinishOnSpace(event);
}

void a2dFollowLink::OnMouseEvent(wxMouseEvent& event)
{
    a2dCanvasObjectPtr object = HitOnLeftPress(event);
    if (!object)
        return;
    object->SetPending(true);
    CloseCommandGroup();
    m_canvasobject = nullptr;
    if (m_oneshot)
        StopTool(false);
}

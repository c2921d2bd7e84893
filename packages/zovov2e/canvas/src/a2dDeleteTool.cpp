#include "canvas/a2dDeleteTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"


wxIMPLEMENT_CLASS(a2dDeleteTool, a2dStTool);
wxIMPLEMENT_CLASS(a2dPropertyTool, a2dStTool);
wxIMPLEMENT_CLASS(a2dFollowLink, a2dStTool);

a2dDeleteTool::a2dDeleteTool(a2dStToolContr* controller, a2dCanvasObjectFlagsMask mask)
    : a2dStTool(controller), m_maskFlags(mask)
{
}

a2dPropertyTool::a2dPropertyTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
}

a2dFollowLink::a2dFollowLink(a2dStToolContr* controller)
    : a2dStTool(controller)
{
}

wxBEGIN_EVENT_TABLE(a2dDeleteTool, a2dStTool)
    EVT_CHAR(a2dDeleteTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDeleteTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dDeleteTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dDeleteTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

wxBEGIN_EVENT_TABLE(a2dPropertyTool, a2dStTool)
    EVT_CHAR(a2dPropertyTool::OnChar)
    EVT_MOUSE_EVENTS(a2dPropertyTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dPropertyTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dPropertyTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

wxBEGIN_EVENT_TABLE(a2dFollowLink, a2dStTool)
    EVT_CHAR(a2dFollowLink::OnChar)
    EVT_MOUSE_EVENTS(a2dFollowLink::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dFollowLink::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dFollowLink::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

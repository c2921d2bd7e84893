#include "canvas/a2dZoomTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"


wxIMPLEMENT_CLASS(a2dZoomTool, a2dStTool);

a2dZoomTool::a2dZoomTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
}

wxBEGIN_EVENT_TABLE(a2dZoomTool, a2dStTool)
    EVT_CHAR(a2dZoomTool::OnChar)
    EVT_MOUSE_EVENTS(a2dZoomTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dZoomTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dZoomTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

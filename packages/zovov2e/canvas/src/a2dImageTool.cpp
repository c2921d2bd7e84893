#include "canvas/a2dImageTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"


wxIMPLEMENT_CLASS(a2dImageTool, a2dStDrawTool);

a2dImageTool::a2dImageTool(a2dStToolContr* controller)
    : a2dStDrawTool(controller)
{
}

wxBEGIN_EVENT_TABLE(a2dImageTool, a2dStDrawTool)
    EVT_CHAR(a2dImageTool::OnChar)
    EVT_MOUSE_EVENTS(a2dImageTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dImageTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dImageTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

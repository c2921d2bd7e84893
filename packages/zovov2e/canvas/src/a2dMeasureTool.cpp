#include "canvas/a2dMeasureTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"


wxIMPLEMENT_CLASS(a2dMeasureTool, a2dDrawPolylineLTool);

a2dMeasureTool::a2dMeasureTool(a2dStToolContr* controller)
    : a2dDrawPolylineLTool(controller)
{
}

wxBEGIN_EVENT_TABLE(a2dMeasureTool, a2dDrawPolylineLTool)
    EVT_CHAR(a2dMeasureTool::OnChar)
    EVT_MOUSE_EVENTS(a2dMeasureTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dMeasureTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dMeasureTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

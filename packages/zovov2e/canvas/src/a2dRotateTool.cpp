#include "canvas/a2dRotateTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"


wxIMPLEMENT_CLASS(a2dRotateTool, a2dStTool);

a2dRotateTool::a2dRotateTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
}

wxBEGIN_EVENT_TABLE(a2dRotateTool, a2dStTool)
    EVT_CHAR(a2dRotateTool::OnChar)
    EVT_MOUSE_EVENTS(a2dRotateTool::OnMouseEvent)
    EVT_IDLE(a2dRotateTool::OnIdle)
    // The base's handler, bound again: it runs a second time when it skips.
    EVT_KEY_DOWN(a2dRotateTool::OnKeyDown)
wxEND_EVENT_TABLE()

void a2dRotateTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dRotateTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

void a2dRotateTool::OnIdle(wxIdleEvent& event)
{
    event.Skip();
}

#include "canvas/a2dDrawWirePolylineLTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"


typedef void (wxEvtHandler::*a2dComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*a2dCommandEventFunction)(a2dCommandProcessorEvent&);

wxIMPLEMENT_CLASS(a2dDrawWirePolylineLTool, a2dDrawPolylineLTool);

a2dDrawWirePolylineLTool::a2dDrawWirePolylineLTool(a2dStToolContr* controller)
    : a2dDrawPolylineLTool(controller)
{
}

wxBEGIN_EVENT_TABLE(a2dDrawWirePolylineLTool, a2dDrawPolylineLTool)
    EVT_MOUSE_EVENTS(a2dDrawWirePolylineLTool::OnMouseEvent)
    EVT_KEY_DOWN(a2dDrawWirePolylineLTool::OnKeyDown)
    EVT_CHAR(a2dDrawWirePolylineLTool::OnChar)
    wx__DECLARE_EVT0(a2dEVT_COMMAND_UNDO, wxEVENT_HANDLER_CAST(a2dCommandEventFunction, a2dDrawWirePolylineLTool::OnUndoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_REDO, wxEVENT_HANDLER_CAST(a2dCommandEventFunction, a2dDrawWirePolylineLTool::OnRedoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_CANUNDO, wxEVENT_HANDLER_CAST(a2dCommandEventFunction, a2dDrawWirePolylineLTool::OnCanUndoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_CANREDO, wxEVENT_HANDLER_CAST(a2dCommandEventFunction, a2dDrawWirePolylineLTool::OnCanRedoEvent))
    EVT_IDLE(a2dDrawWirePolylineLTool::OnIdle)
wxEND_EVENT_TABLE()

void a2dDrawWirePolylineLTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

void a2dDrawWirePolylineLTool::OnKeyDown(wxKeyEvent& event)
{
    event.Skip();
}

void a2dDrawWirePolylineLTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dDrawWirePolylineLTool::OnUndoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dDrawWirePolylineLTool::OnRedoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dDrawWirePolylineLTool::OnCanUndoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dDrawWirePolylineLTool::OnCanRedoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dDrawWirePolylineLTool::OnIdle(wxIdleEvent& event)
{
    event.Skip();
}

#include "canvas/a2dDrawVPathTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

#include "canvas/a2dVectorPath.h"

typedef void (wxEvtHandler::*a2dComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*a2dCommandEventFunction)(a2dCommandProcessorEvent&);

wxIMPLEMENT_CLASS(a2dDrawVPathTool, a2dStDrawTool);

a2dDrawVPathTool::a2dDrawVPathTool(a2dStToolContr* controller, a2dVectorPath* templateObject)
    : a2dStDrawTool(controller), m_templateObject(templateObject)
{
}

a2dDrawVPathTool::~a2dDrawVPathTool() = default;

wxBEGIN_EVENT_TABLE(a2dDrawVPathTool, a2dStDrawTool)
    EVT_IDLE(a2dDrawVPathTool::OnIdle)
    EVT_CHAR(a2dDrawVPathTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDrawVPathTool::OnMouseEvent)
    wx__DECLARE_EVT0(a2dEVT_COMMAND_UNDO, wxEVENT_HANDLER_CAST(a2dCommandEventFunction, a2dDrawVPathTool::OnUndoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_REDO, wxEVENT_HANDLER_CAST(a2dCommandEventFunction, a2dDrawVPathTool::OnRedoEvent))
wxEND_EVENT_TABLE()

void a2dDrawVPathTool::OnIdle(wxIdleEvent& event)
{
    event.Skip();
}

void a2dDrawVPathTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dDrawVPathTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

void a2dDrawVPathTool::OnUndoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dDrawVPathTool::OnRedoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dDrawVPathTool::SetMode(int mode)
{
    a2dStDrawTool::SetMode(mode > 2 ? 0 : mode);
    if (m_canvasobject)
        m_pending = true;
}

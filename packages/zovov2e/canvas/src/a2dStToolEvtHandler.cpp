#include "canvas/a2dStToolEvtHandler.h"

#include "canvas/a2dStToolContr.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

typedef void (wxEvtHandler::*a2dStHandlerComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*a2dStHandlerCommandEventFunction)(a2dCommandProcessorEvent&);
#define a2dStHandlerComEventHandler(func) wxEVENT_HANDLER_CAST(a2dStHandlerComEventFunction, func)
#define a2dStHandlerCommandEventHandler(func) wxEVENT_HANDLER_CAST(a2dStHandlerCommandEventFunction, func)

wxBEGIN_EVENT_TABLE(a2dStToolEvtHandler, a2dToolEvtHandler)
    EVT_KEY_DOWN(a2dStToolEvtHandler::OnKeyDown)
    EVT_KEY_UP(a2dStToolEvtHandler::OnKeyUp)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, a2dStHandlerComEventHandler(a2dStToolEvtHandler::OnComEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_DO, a2dStHandlerCommandEventHandler(a2dStToolEvtHandler::OnDoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_UNDO, a2dStHandlerCommandEventHandler(a2dStToolEvtHandler::OnUndoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_REDO, a2dStHandlerCommandEventHandler(a2dStToolEvtHandler::OnRedoEvent))
    EVT_IDLE(a2dStToolEvtHandler::OnIdle)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(a2dStToolFixedToolStyleEvtHandler, a2dToolEvtHandler)
    EVT_KEY_DOWN(a2dStToolFixedToolStyleEvtHandler::OnKeyDown)
    EVT_KEY_UP(a2dStToolFixedToolStyleEvtHandler::OnKeyUp)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, a2dStHandlerComEventHandler(a2dStToolFixedToolStyleEvtHandler::OnComEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_DO, a2dStHandlerCommandEventHandler(a2dStToolFixedToolStyleEvtHandler::OnDoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_UNDO,
                     a2dStHandlerCommandEventHandler(a2dStToolFixedToolStyleEvtHandler::OnUndoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_REDO,
                     a2dStHandlerCommandEventHandler(a2dStToolFixedToolStyleEvtHandler::OnRedoEvent))
wxEND_EVENT_TABLE()

a2dStToolEvtHandler::a2dStToolEvtHandler(a2dStToolContr* controller)
    : m_controller(controller)
{
}

void a2dStToolEvtHandler::OnKeyDown(wxKeyEvent& event)
{
    event.Skip();
}

void a2dStToolEvtHandler::OnKeyUp(wxKeyEvent& event)
{
    event.Skip();
}

void a2dStToolEvtHandler::OnComEvent(a2dComEvent& event)
{
    event.Skip();
}

void a2dStToolEvtHandler::OnDoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dStToolEvtHandler::OnUndoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dStToolEvtHandler::OnRedoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dStToolEvtHandler::OnIdle(wxIdleEvent& event)
{
    event.Skip();
}

a2dStToolFixedToolStyleEvtHandler::a2dStToolFixedToolStyleEvtHandler(a2dStToolContr* controller)
    : m_controller(controller)
{
}

void a2dStToolFixedToolStyleEvtHandler::OnKeyDown(wxKeyEvent& event)
{
    event.Skip();
}

void a2dStToolFixedToolStyleEvtHandler::OnKeyUp(wxKeyEvent& event)
{
    event.Skip();
}

void a2dStToolFixedToolStyleEvtHandler::OnComEvent(a2dComEvent& event)
{
    event.Skip();
}

void a2dStToolFixedToolStyleEvtHandler::OnDoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dStToolFixedToolStyleEvtHandler::OnUndoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dStToolFixedToolStyleEvtHandler::OnRedoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

#include "PelvoFixedTools.h"

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dStTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dNamedProperty.h"

typedef void (wxEvtHandler::*PelvoComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*PelvoCommandEventFunction)(a2dCommandProcessorEvent&);
#define PelvoComEventHandler(func) wxEVENT_HANDLER_CAST(PelvoComEventFunction, func)
#define PelvoCommandEventHandler(func) wxEVENT_HANDLER_CAST(PelvoCommandEventFunction, func)

// A handler that skips lets the toolkit go on to the base class's table, so the kit's
// handling (a new object gets the tool's fill and stroke) still applies.
wxBEGIN_EVENT_TABLE(PelvoFixedTools, a2dStToolFixedToolStyleEvtHandler)
    EVT_KEY_DOWN(PelvoFixedTools::OnKeyDown)
    EVT_KEY_UP(PelvoFixedTools::OnKeyUp)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, PelvoComEventHandler(PelvoFixedTools::OnComEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_DO, PelvoCommandEventHandler(PelvoFixedTools::OnDoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_UNDO, PelvoCommandEventHandler(PelvoFixedTools::OnUndoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_REDO, PelvoCommandEventHandler(PelvoFixedTools::OnRedoEvent))
wxEND_EVENT_TABLE()

PelvoFixedTools::PelvoFixedTools(a2dStToolContr* controller) : a2dStToolFixedToolStyleEvtHandler(controller) {}

void PelvoFixedTools::OnKeyUp(wxKeyEvent& event)
{
    event.Skip();
}

void PelvoFixedTools::OnComEvent(a2dComEvent& event)
{
    if (event.GetId() == a2dStTool::addObjectSignal)
    {
        a2dObject* added = event.GetProperty() ? event.GetProperty()->GetRefObjectOrNull() : nullptr;
        wxASSERT_MSG(dynamic_cast<a2dCanvasObject*>(added), "a tool added an object that is no a2dCanvasObject");
    }
    event.Skip();
}

void PelvoFixedTools::OnDoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void PelvoFixedTools::OnUndoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void PelvoFixedTools::OnRedoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

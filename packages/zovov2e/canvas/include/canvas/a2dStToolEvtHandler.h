// The tool event handlers of a stack tool controller, which see every event of the
// tools they are attached to before the tools do: a2dStToolEvtHandler for the stack
// tools, a2dStToolFixedToolStyleEvtHandler for the drag tools. What they do with
// the events (styles of new objects, habitat changes) comes later; until then they
// pass everything on.
#pragma once

#include "canvas/a2dToolContr.h"

class a2dCommandProcessorEvent;
class a2dStToolContr;
class wxIdleEvent;
class wxKeyEvent;

class a2dStToolEvtHandler : public a2dToolEvtHandler
{
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dStToolEvtHandler(a2dStToolContr* controller);

    a2dStToolContr* GetController() const { return m_controller; }

protected:
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnComEvent(a2dComEvent& event);
    void OnDoEvent(a2dCommandProcessorEvent& event);
    void OnUndoEvent(a2dCommandProcessorEvent& event);
    void OnRedoEvent(a2dCommandProcessorEvent& event);
    void OnIdle(wxIdleEvent& event);

    // The controller owns its handlers.
    a2dStToolContr* m_controller;
};

class a2dStToolFixedToolStyleEvtHandler : public a2dToolEvtHandler
{
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dStToolFixedToolStyleEvtHandler(a2dStToolContr* controller);

    a2dStToolContr* GetController() const { return m_controller; }

protected:
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnComEvent(a2dComEvent& event);
    void OnDoEvent(a2dCommandProcessorEvent& event);
    void OnUndoEvent(a2dCommandProcessorEvent& event);
    void OnRedoEvent(a2dCommandProcessorEvent& event);

    a2dStToolContr* m_controller;
};

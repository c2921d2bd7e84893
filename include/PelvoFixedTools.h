// PelvoFixedTools: the style event handler of the drag tools that place pasted and
// inserted objects. It behaves as the kit's handler with fixed tool styles: every
// event is the kit's or reaches the kit's handler for it; only an object a tool adds
// is checked to be a canvas object. Not creatable by class name.
#pragma once

#include "canvas/a2dStToolEvtHandler.h"

class PelvoFixedTools : public a2dStToolFixedToolStyleEvtHandler
{
    wxDECLARE_EVENT_TABLE();

public:
    explicit PelvoFixedTools(a2dStToolContr* controller);

protected:
    // Each passes the event on to the base's handler of the same event.
    void OnKeyUp(wxKeyEvent& event);
    void OnComEvent(a2dComEvent& event);
    void OnDoEvent(a2dCommandProcessorEvent& event);
    void OnUndoEvent(a2dCommandProcessorEvent& event);
    void OnRedoEvent(a2dCommandProcessorEvent& event);
};

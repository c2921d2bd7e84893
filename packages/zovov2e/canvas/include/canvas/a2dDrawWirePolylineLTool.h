// a2dDrawWirePolylineLTool: draws wires between pins. Pins, routing and gestures
// come later.
#pragma once

#include "canvas/a2dDrawPolylineLTool.h"

class a2dDrawWirePolylineLTool : public a2dDrawPolylineLTool
{
    wxDECLARE_CLASS(a2dDrawWirePolylineLTool);
    wxDECLARE_EVENT_TABLE();

public:
    // Its own row of the group names, not the polygon tool's.
    wxString GetCommandGroupName() const override { return a2dStTool::GetCommandGroupName(); }
    explicit a2dDrawWirePolylineLTool(a2dStToolContr* controller);

protected:
    void OnMouseEvent(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnUndoEvent(a2dCommandProcessorEvent& event);
    void OnRedoEvent(a2dCommandProcessorEvent& event);
    void OnCanUndoEvent(a2dCommandProcessorEvent& event);
    void OnCanRedoEvent(a2dCommandProcessorEvent& event);
    void OnIdle(wxIdleEvent& event);
};

// a2dMeasureTool: measures distances along a polyline that it draws as a guide only:
// the polyline is an overlay of the view, never part of the drawing, and leaves no
// undo step. The first press starts a measurement at the point, each further press
// adds a measured point, a double click ends it; each is told to the drawing's
// command processor, whose listeners (the measure dialog) show the distances.
#pragma once

#include "canvas/a2dDrawPolylineLTool.h"

class a2dMeasureTool : public a2dDrawPolylineLTool
{
    wxDECLARE_CLASS(a2dMeasureTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dMeasureTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return true; }
    wxString GetCommandGroupName() const override;
    // "x %6.3f y %6.3f l %6.3f": the pointer and the length drawn so far.
    void UpdateAnnotation() override;
    // Busy without a command group: nothing of a measurement is a document change.
    bool EnterBusyMode() override;

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    bool StoresVertexCommands() const override { return false; }
    // The first press: the guide polyline starts at (x, y).
    void StartMeasure(double x, double y);
};

// a2dMeasureTool: measures distances along a polyline it draws. Its measuring and
// the report to the processor come later.
#pragma once

#include "canvas/a2dDrawPolylineLTool.h"

class a2dMeasureTool : public a2dDrawPolylineLTool
{
    wxDECLARE_CLASS(a2dMeasureTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dMeasureTool(a2dStToolContr* controller);

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
};

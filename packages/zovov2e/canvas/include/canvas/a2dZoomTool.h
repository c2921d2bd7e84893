// a2dZoomTool: zooms a view to a rectangle dragged with the mouse. Its rubber band,
// zooming and key handling come later.
#pragma once

#include "canvas/a2dStTool.h"

class a2dZoomTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dZoomTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dZoomTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return true; }

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
};

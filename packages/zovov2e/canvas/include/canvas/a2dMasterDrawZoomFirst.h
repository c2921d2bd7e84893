// a2dMasterDrawZoomFirst: a master tool whose empty-area drag zooms to the rectangle
// dragged; clicks select, Shift and Control drags select by rectangle, a drag from a
// selected draggable object moves (Control and Shift: copies) the selection, pins
// start wires, P-hovering edits wire parts, a double click edits and the right button
// zooms. It tells a click from a drag itself (4 pixels) and draws its own rectangle.
#pragma once

#include "canvas/a2dMasterDrawBase.h"

class a2dRect;

class a2dMasterDrawZoomFirst : public a2dMasterDrawBase
{
    wxDECLARE_CLASS(a2dMasterDrawZoomFirst);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dMasterDrawZoomFirst(a2dStToolContr* controller);

    // The rectangle is an overlay object of the drawing.
    void Render() override {}
    void AbortBusyMode() override;

protected:
    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);

    void DecideZoomFirst(bool shift, bool control);
    // The rubber band of this press, or null.
    a2dRect* RubberBand() const;
    bool RubberBandMode() const;
    void StartRubberBand();
    void EndRubberBand();
};

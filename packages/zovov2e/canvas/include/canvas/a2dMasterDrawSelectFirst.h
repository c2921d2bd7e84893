// a2dMasterDrawSelectFirst: a master tool for graphics editing where a press selects
// the object under the mouse, or drags or copies the selection when it is a selected
// draggable object; a double click edits, the space bar arms zooming, the right button
// zooms.
#pragma once

#include "canvas/a2dMasterDrawBase.h"

class a2dMasterDrawSelectFirst : public a2dMasterDrawBase
{
    wxDECLARE_CLASS(a2dMasterDrawSelectFirst);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dMasterDrawSelectFirst(a2dStToolContr* controller);

protected:
    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);

    // The hover decision for hit (may be null) and the request that found it.
    void DecideSelectFirst(a2dCanvasObject* hit, bool shift, bool control);
};

// a2dGraphicsMasterTool: a master tool for graphics editing where a press drags or
// copies the object under the mouse (the selection when it is selected), draws a wire
// from a free pin, or with Shift edits a wire's vertices and segments; elsewhere it
// selects.
#pragma once

#include "canvas/a2dMasterDrawBase.h"

class a2dGraphicsMasterTool : public a2dMasterDrawBase
{
    wxDECLARE_CLASS(a2dGraphicsMasterTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dGraphicsMasterTool(a2dStToolContr* controller);

protected:
    void OnMouseEvent(wxMouseEvent& event);
};

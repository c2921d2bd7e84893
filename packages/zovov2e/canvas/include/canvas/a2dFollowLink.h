// a2dFollowLink: the base of the tools that follow a link of the object clicked on; it
// picks the object and marks it for redraw, derived tools follow the link.
#pragma once

#include "canvas/a2dStTool.h"

class a2dFollowLink : public a2dStTool
{
    wxDECLARE_CLASS(a2dFollowLink);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dFollowLink(a2dStToolContr* controller);
    bool IsInterruptible() const override { return true; }

    // A left press at a world (device) point, as if clicked there; true.
    bool FollowAtWorld(double x, double y);
    bool FollowAtDevice(int x, int y);

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
};

// a2dRotateTool: turns one object with the mouse. Its gesture comes later.
#pragma once

#include "canvas/a2dStTool.h"

class a2dRotateTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dRotateTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dRotateTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return !m_busy; }

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnIdle(wxIdleEvent& event);
};

// a2dDrawVPathTool: draws vector paths. Its segments and gestures come later.
#pragma once

#include "canvas/a2dStDrawTool.h"

class a2dVectorPath;

class a2dDrawVPathTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawVPathTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dDrawVPathTool(a2dStToolContr* controller, a2dVectorPath* templateObject = nullptr);
    ~a2dDrawVPathTool() override;
    bool IsInterruptible() const override { return true; }
    // Modes 0 to 2; a mode above 2 becomes 0. An edit copy is redrawn.
    void SetMode(int mode) override;

protected:
    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnUndoEvent(a2dCommandProcessorEvent& event);
    void OnRedoEvent(a2dCommandProcessorEvent& event);

    a2dCanvasObjectPtr m_templateObject;
};

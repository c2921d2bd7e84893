// a2dRotateTool: turns one object with the mouse. A press on a draggable object fixes
// the centre of rotation (Shift: the object's own position), dragging turns the object
// itself about it and the release commits the new orientation as one undoable
// command in the group "Rotate object". Space reverts; an abort gives the object its
// orientation from before the press back.
#pragma once

#include "artbase/a2dAffineMatrix.h"
#include "canvas/a2dStTool.h"

class a2dRotateTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dRotateTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dRotateTool(a2dStToolContr* controller);
    ~a2dRotateTool() override;
    bool IsInterruptible() const override { return !m_busy; }
    wxString GetCommandGroupName() const override;

    // "angle %6.3f" at the turning point.
    void UpdateAnnotation() override;
    // The group, then the corridor on the object and the mouse captured.
    bool EnterBusyMode() override;
    // Corridor cleared and mouse released, then the stack tool's finishing step.
    void FinishBusyMode(bool closeCommandGroup = true) override;
    // As finishing, and the object gets its matrix from before the press back.
    void AbortBusyMode() override;

    // The object being turned, or null.
    a2dCanvasObject* GetObject() const { return m_canvasobject.Get(); }
    double GetCentreX() const { return m_centreX; }
    double GetCentreY() const { return m_centreY; }
    double GetAngle() const { return m_angle; }
    const a2dAffineMatrix& GetStartMatrix() const { return m_startMatrix; }

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnIdle(wxIdleEvent& event);

    // Turns the object about the centre from the tool's pointer to (x, y); the pointer
    // becomes (x, y).
    void TurnTo(double x, double y);
    void ReleaseCorridorAndMouse();

    double m_centreX = 0.0;
    double m_centreY = 0.0;
    bool m_centreOnObject = false;
    a2dAffineMatrix m_startMatrix;
    double m_angle = 0.0;
    // The device position of the last turn step, shared by all rotate tools.
    static int sm_lastTurnX;
    static int sm_lastTurnY;
};

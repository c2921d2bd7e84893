// a2dDragOrgTool: drags the original object itself, no edit copy; the release writes
// its matrix through one command of the group "Move object". An aborted drag puts
// the object back where it was.
#pragma once

#include "canvas/a2dStTool.h"

class a2dDragOrgTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dDragOrgTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dDragOrgTool(a2dStToolContr* controller);
    ~a2dDragOrgTool() override;
    bool IsInterruptible() const override { return !m_busy; }

    bool EnterBusyMode() override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    void AbortBusyMode() override;
    bool CreateToolObjects() override;

    // Starts dragging object from the device point (x, y); false when it cannot.
    bool StartDragging(int x, int y, a2dCanvasObject* object);
    // Moves the original to the world point (x, y), snapped.
    void DragAbsolute(double x, double y);

    void SetDeleteOnOutsideDrop(bool on) { m_deleteOnOutsideDrop = on; }
    bool GetDeleteOnOutsideDrop() const { return m_deleteOnOutsideDrop; }

protected:
    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void CaptureMouse();
    void ReleaseMouse();
    a2dConnectionGenerator* Generator() const;

    a2dAffineMatrix m_startMatrix;
    bool m_savedDoConnect = false;
    // Kept for the master tools' settings; the commit does not connect.
    bool m_connectAfterDrag = true;
    bool m_mouseCaptured = false;
    bool m_deleteOnOutsideDrop = false;
    double m_startPositionX = 0.0;
    double m_startPositionY = 0.0;
    double m_startPointerX = 0.0;
    double m_startPointerY = 0.0;
};

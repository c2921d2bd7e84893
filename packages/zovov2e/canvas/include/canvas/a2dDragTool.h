// a2dDragTool: moves one object with the mouse. While the button is held an edit
// copy follows the pointer, snapped by the habitat's restriction engine, and the
// wires joined to the object are rerouted; the release moves the original through
// undoable commands in one group "Move object". A release outside the visible area
// cancels, or removes the object when the tool is set to. It can also hand the
// object to the desktop's drag and drop.
#pragma once

#include "canvas/a2dStTool.h"

// Lengthens (dx, dy) to length minimum when it is shorter; (0, 0) becomes
// (minimum, minimum / 2).
void a2dLengthenCopyShift(double& dx, double& dy, double minimum);

class a2dDragTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dDragTool);
    wxDECLARE_EVENT_TABLE();

public:
    // startNow: start dragging the topmost object at the world point (x, y) at once.
    explicit a2dDragTool(a2dStToolContr* controller, bool startNow = false, double x = 0.0, double y = 0.0);
    ~a2dDragTool() override;
    bool IsInterruptible() const override { return !m_busy; }

    bool EnterBusyMode() override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    void AbortBusyMode() override;
    void Render() override;
    bool CreateToolObjects() override;

    // Starts a drag at the device point (x, y) with the hit object (may be none);
    // false, and the tool idle, when nothing can be dragged.
    bool StartDragging(int x, int y, a2dCanvasObject* object);
    // Moves the edit copy to the world point (x, y), snapped.
    virtual void DragAbsolute(double x, double y);

    // After a move, connect the object's pins to pins at the new place.
    void SetConnectAfterDrag(bool connect) { m_connectAfterDrag = connect; }
    bool GetConnectAfterDrag() const { return m_connectAfterDrag; }
    void SetDeleteOnOutsideDrop(bool on) { m_deleteOnOutsideDrop = on; }
    bool GetDeleteOnOutsideDrop() const { return m_deleteOnOutsideDrop; }
    // A press on an object hands it to the desktop's drag and drop.
    void SetDragAndDrop(bool on) { m_dragAndDrop = on; }
    bool GetDragAndDrop() const { return m_dragAndDrop; }

    // May change the drag shift (world units) before the edit copy is moved by it;
    // the drag tool leaves it.
    virtual void AdjustDragOffset(double& /*dx*/, double& /*dy*/) {}
    void AdjustShift(double& dx, double& dy) { AdjustDragOffset(dx, dy); }

protected:
    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);

    // The corridor runs to the edit copy, and the window holds the mouse.
    void CaptureMouse();
    void ReleaseMouse();
    // The habitat's connection generator, or the tool's own.
    a2dConnectionGenerator* Generator() const;
    // Snapping of the edit copy at (x, y) through the restriction engine; the
    // original does not snap to itself meanwhile.
    void SnapEditCopy(double& x, double& y);
    // The press on an object with drag and drop on: the clone as drag data.
    void DoDesktopDrag(a2dCanvasObject* hit);
    // The selection steps after a copy or a new object was placed.
    void SelectPlaced(a2dCanvasObject* placed);
    // With no object or no edit copy there is nothing to commit: a busy tool gets
    // the base's finish only, and true is returned.
    bool FinishWhenNothingDragged(bool closeCommandGroup);

    a2dAffineMatrix m_startMatrix;
    bool m_savedDoConnect = false;
    bool m_connectAfterDrag = true;
    bool m_mouseCaptured = false;
    bool m_deleteOnOutsideDrop = false;
    bool m_dragAndDrop = false;
    // Direct pin joins of the dragged object are replaced by wires before the drag.
    bool m_createWiresOnDrag = true;
    double m_startPositionX = 0.0;
    double m_startPositionY = 0.0;
    double m_startPointerX = 0.0;
    double m_startPointerY = 0.0;
};

// a2dDragMultiTool: moves all selected objects together. The object under the
// pointer leads: edit copies of the dragged objects follow it, snapped by the
// habitat's restriction engine; the wires that join dragged objects to objects that
// stay are rerouted live; the release moves the originals by one undoable transform
// in the group "Move multiple objects". Arrow keys move the selection step by step.
#pragma once

#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dStTool.h"

class a2dDragMultiTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dDragMultiTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dDragMultiTool(a2dStToolContr* controller);
    ~a2dDragMultiTool() override;
    bool IsInterruptible() const override { return !m_busy; }

    bool EnterBusyMode() override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    void AbortBusyMode() override;
    void Render() override;
    bool CreateToolObjects() override;

    // Starts dragging the selection from the device point (x, y) with object (the
    // hit object, may be none) leading; false when it is not selected and draggable.
    bool StartDragging(int x, int y, a2dCanvasObject* object);
    // Puts the lead copy at the world point (x, y), snapped, the others following.
    void DragAbsolute(double x, double y);

    // May change the drag shift before it is applied; the drag tool leaves it.
    virtual void AdjustDragOffset(double& /*dx*/, double& /*dy*/) {}
    void AdjustShift(double& dx, double& dy) { AdjustDragOffset(dx, dy); }

    // After the drag, connect the moved objects' pins to pins at their new place.
    void SetConnectAfterDrag(bool connect) { m_connectAfterDrag = connect; }
    bool GetConnectAfterDrag() const { return m_connectAfterDrag; }
    // Mouse events are swallowed; only the keyboard moves the objects.
    void SetKeysOnly(bool keysOnly) { m_keysOnly = keysOnly; }
    bool GetKeysOnly() const { return m_keysOnly; }

    const a2dCanvasObjectList& GetDraggedObjects() const { return m_objects; }
    const a2dCanvasObjectList& GetCopies() const { return m_copies; }

protected:
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

    void CaptureMouse();
    void ReleaseMouse();
    a2dConnectionGenerator* Generator() const;
    // The selected children of the shown object into m_objects.
    void CollectSelected();
    // The pointer at the device point (x, y) kept, object the lead; false, no lead,
    // when it is not a selected, draggable object.
    bool TakeLead(int x, int y, a2dCanvasObject* object);
    // Start values after EnterBusyMode: busy events held back, pointer and lead.
    void BeginDrag();
    // Collects the selection and starts dragging it with m_original leading; false,
    // the tool idle, when it cannot.
    bool StartSelectionDrag();
    // Lets busy events through again when the drag held them back.
    void PopBusyEvent();
    // Shows every dragged original again and empties the lists.
    void RestoreObjects();
    // Wire matrices folded, Bin2 cleared, wires rerouted for good.
    void SettleWires();
    void ConnectMoved(bool withPinsOnly);
    void SubmitFinishMasked();
    // One arrow-key step; false when the key is no arrow.
    bool ArrowStep(int code, double& dx, double& dy) const;

    a2dCanvasObjectList m_objects;
    a2dCanvasObjectList m_copies;
    double m_objStartX = 0.0;
    double m_objStartY = 0.0;
    double m_mouseStartX = 0.0;
    double m_mouseStartY = 0.0;
    bool m_connectAfterDrag = false;
    bool m_keysOnly = false;
    bool m_busyEventPushed = false;
};

// a2dDragTool and its variants: move one object (a2dDragTool, and a2dDragOrgTool on
// the original itself), place a new object (a2dDragNewTool) and place a copy
// (a2dCopyTool). Dragging, snapping, rerouting and the commit come later.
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
    // startNow: start dragging the object at the world point (x, y) at once (comes
    // with dragging; the tool starts idle).
    explicit a2dDragTool(a2dStToolContr* controller, bool startNow = false, double x = 0.0, double y = 0.0);
    bool IsInterruptible() const override { return !m_busy; }

    // After a move, connect the object's pins to pins at the new place.
    void SetConnectAfterDrag(bool connect) { m_connectAfterDrag = connect; }
    bool GetConnectAfterDrag() const { return m_connectAfterDrag; }
    void SetDeleteOnOutsideDrop(bool on) { m_deleteOnOutsideDrop = on; }
    bool GetDeleteOnOutsideDrop() const { return m_deleteOnOutsideDrop; }

    // May change the drag shift (world units) before the edit copy is moved by it;
    // the drag tool leaves it.
    virtual void AdjustDragOffset(double& /*dx*/, double& /*dy*/) {}
    void AdjustShift(double& dx, double& dy) { AdjustDragOffset(dx, dy); }

protected:
    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);

    bool m_connectAfterDrag = true;
    bool m_mouseCaptured = false;
    bool m_deleteOnOutsideDrop = false;
    bool m_dragAndDrop = false;
};

class a2dDragOrgTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dDragOrgTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dDragOrgTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return !m_busy; }

protected:
    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);

    bool m_connectAfterDrag = true;
    bool m_deleteOnOutsideDrop = false;
};

class a2dDragNewTool : public a2dDragTool
{
    wxDECLARE_CLASS(a2dDragNewTool);
    wxDECLARE_EVENT_TABLE();

public:
    // templateObject: cloned for each placement; menu: the item that started the tool.
    a2dDragNewTool(a2dStToolContr* controller, a2dCanvasObject* templateObject, const a2dMenuIdItem& menu);
    ~a2dDragNewTool() override;
    bool IsInterruptible() const override { return true; }

    a2dCanvasObject* GetTemplateObject() const { return m_template.Get(); }
    // Place the new object with its box centre at the pointer instead of its origin.
    void SetCentreOnPointer(bool centre) { m_centreOnPointer = centre; }
    bool GetCentreOnPointer() const { return m_centreOnPointer; }
    // The object placed stays hidden while the tool works.
    void AdjustRenderOptions() override;

protected:
    void OnEnterWindow(wxMouseEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnComEvent(a2dComEvent& event);
    void OnChar(wxKeyEvent& event);

    a2dCanvasObjectPtr m_template;
    a2dCanvasObjectPtr m_parentAtStart;
    bool m_centreOnPointer = false;
};

class a2dCopyTool : public a2dDragTool
{
    wxDECLARE_CLASS(a2dCopyTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dCopyTool(a2dStToolContr* controller, bool startNow = false, double x = 0.0, double y = 0.0);

    // A shift shorter than the minimum copy distance is lengthened to it along its
    // own direction (none: (m, m/2)), so that the copy never covers the original.
    void AdjustDragOffset(double& dx, double& dy) override;
    void SetCopyMinDistance(double distance) { m_copyMinDistance = distance; }
    double GetCopyMinDistance() const { return m_copyMinDistance; }

protected:
    void OnMouseEvent(wxMouseEvent& event);

    bool m_shallowClone = true;
    // World units; the habitat's minimum copy distance comes with its settings.
    double m_copyMinDistance = 5.0;
};

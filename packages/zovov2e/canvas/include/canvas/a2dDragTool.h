// a2dDragTool and its variants: move one object (a2dDragTool, and a2dDragOrgTool on
// the original itself), place a new object (a2dDragNewTool) and place a copy
// (a2dCopyTool). Dragging, snapping, rerouting and the commit come later.
#pragma once

#include "canvas/a2dStTool.h"

class a2dDragTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dDragTool);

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

protected:
    bool m_connectAfterDrag = true;
    bool m_mouseCaptured = false;
    bool m_deleteOnOutsideDrop = false;
    bool m_dragAndDrop = false;
};

class a2dDragOrgTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dDragOrgTool);

public:
    explicit a2dDragOrgTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return !m_busy; }

protected:
    bool m_connectAfterDrag = true;
    bool m_deleteOnOutsideDrop = false;
};

class a2dDragNewTool : public a2dDragTool
{
    wxDECLARE_CLASS(a2dDragNewTool);

public:
    // templateObject: cloned for each placement; menu: the item that started the tool.
    a2dDragNewTool(a2dStToolContr* controller, a2dCanvasObject* templateObject, const a2dMenuIdItem& menu);
    ~a2dDragNewTool() override;
    bool IsInterruptible() const override { return true; }

    a2dCanvasObject* GetTemplateObject() const { return m_template.Get(); }
    // Place the new object with its box centre at the pointer instead of its origin.
    void SetCentreOnPointer(bool centre) { m_centreOnPointer = centre; }
    bool GetCentreOnPointer() const { return m_centreOnPointer; }

protected:
    a2dCanvasObjectPtr m_template;
    a2dCanvasObjectPtr m_parentAtStart;
    bool m_centreOnPointer = false;
};

class a2dCopyTool : public a2dDragTool
{
    wxDECLARE_CLASS(a2dCopyTool);

public:
    explicit a2dCopyTool(a2dStToolContr* controller, bool startNow = false, double x = 0.0, double y = 0.0);

protected:
    bool m_shallowClone = true;
};

// a2dDragMultiNewTool: places copies of its template objects. They follow the
// pointer as soon as it moves over the view, without a button held, and the left
// release adds them to the drawing in one group "Create new object".
#pragma once

#include "canvas/a2dDragMultiTool.h"

class a2dDragMultiNewTool : public a2dDragMultiTool
{
    wxDECLARE_CLASS(a2dDragMultiNewTool);
    wxDECLARE_EVENT_TABLE();

public:
    // objects: the templates, copied into the tool.
    a2dDragMultiNewTool(a2dStToolContr* controller, const a2dCanvasObjectList& objects);
    ~a2dDragMultiNewTool() override;
    bool IsInterruptible() const override { return true; }

    bool EnterBusyMode() override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    void AbortBusyMode() override;
    // A busy placement is always dropped, whatever abort says.
    void FinishOrAbort(bool abort) override;
    // Nothing of the originals shows while the copies follow the pointer.
    void AdjustRenderOptions() override;

    // Places copies of the templates at the device point (x, y) and starts dragging
    // them; false with no templates.
    bool StartDragging(int x, int y);
    const a2dCanvasObjectList& GetNewObjects() const { return m_newObjects; }

protected:
    void OnEnterWindow(wxMouseEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnComEvent(a2dComEvent& event);

    a2dCanvasObjectList m_newObjects;
};

// a2dSelectTool: changes the selection of a view: a click on an object selects or
// deselects it, a rectangle dragged with the left button selects (or deselects) the
// objects lying wholly inside it. The Shift key modifies both gestures, the way
// m_shiftIsAdd says; the rectangle's size is shown beside the pointer.
#pragma once

#include "canvas/a2dStTool.h"

class a2dSelectTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dSelectTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dSelectTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return true; }

    // Busy without a command group; the rectangle is shown.
    bool EnterBusyMode() override;
    // The rectangle's width and height beside the pointer.
    void UpdateAnnotation() override;
    // The selection rectangle, of size 0 at the pointer, as the tool's overlay.
    bool CreateToolObjects() override;

    // True: a gesture without Shift replaces the selection, with Shift it adds.
    // False: without Shift it adds, with Shift it removes.
    void SetShiftIsAdd(bool shiftIsAdd = true) { m_shiftIsAdd = shiftIsAdd; }
    bool GetShiftIsAdd() const { return m_shiftIsAdd; }
    // Whether selection changes are undoable, in one group per gesture.
    void SetUndo(bool withUndo) { m_withUndo = withUndo; }
    bool GetUndo() const { return m_withUndo; }

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    // The release: a click or a rectangle changes the selection.
    void SelectStep(bool shift);

    bool m_shiftIsAdd = false;
    bool m_withUndo = false;
};

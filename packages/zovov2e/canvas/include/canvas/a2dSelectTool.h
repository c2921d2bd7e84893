// a2dSelectTool: changes the selection by clicks and dragged rectangles, in the
// habitat's selection style. Its gestures come later.
#pragma once

#include "canvas/a2dStTool.h"

class a2dSelectTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dSelectTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dSelectTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return true; }

    // True: a gesture without Shift replaces the selection, with Shift it adds.
    // False: without Shift it adds, with Shift it removes.
    void SetShiftIsAdd(bool shiftIsAdd = true) { m_shiftIsAdd = shiftIsAdd; }
    bool GetShiftIsAdd() const { return m_shiftIsAdd; }
    // Whether selection changes are undoable.
    void SetUndo(bool withUndo) { m_withUndo = withUndo; }
    bool GetUndo() const { return m_withUndo; }

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);

    bool m_shiftIsAdd = false;
    bool m_withUndo = false;
};

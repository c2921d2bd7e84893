// a2dMasterDrawBase: the base of the master tools, the bottom tools of a stack tool
// controller that choose a sub-tool for each mouse action. Hover decisions, the
// push operations, selection and style editing come later.
#pragma once

#include "canvas/a2dStTool.h"

class a2dMasterDrawBase : public a2dStTool
{
    wxDECLARE_ABSTRACT_CLASS(a2dMasterDrawBase);

public:
    explicit a2dMasterDrawBase(a2dStToolContr* controller);
    ~a2dMasterDrawBase() override;
    bool IsInterruptible() const override { return true; }

    // A double click edits the object's style instead of the object.
    void SetStyleEditOnDClick(bool on) { m_styleEditOnDClick = on; }
    bool GetStyleEditOnDClick() const { return m_styleEditOnDClick; }
    // Style editing uses a modal dialog of its own instead of the shared one.
    void SetModalStyleDialog(bool on) { m_modalStyleDialog = on; }
    bool GetModalStyleDialog() const { return m_modalStyleDialog; }
    // Drag tools pushed by the master connect pins only when the drag ends.
    void SetLateConnect(bool on) { m_connectAfterDrag = on; }
    bool GetLateConnect() const { return m_connectAfterDrag; }
    // Escape stops the busy sub-tool.
    void SetEscapeStopsTool(bool on) { m_escapeStopsTool = on; }
    bool GetEscapeStopsTool() const { return m_escapeStopsTool; }
    // Hovering a pin of an unselected object offers a wire from it.
    void SetWiring(bool on) { m_wiring = on; }
    bool GetWiring() const { return m_wiring; }

protected:
    int m_pinClassMode = 4;
    bool m_ignoreLeftUp = false;
    bool m_styleEditOnDClick = false;
    bool m_modalStyleDialog = false;
    bool m_textStyleDialog = false;
    bool m_connectAfterDrag = true;
    bool m_escapeStopsTool = true;
    bool m_wiring = true;
    bool m_multiEditOnDClick = true;
    bool m_undoableSelect = false;
    a2dFill m_selectFill;
    a2dStroke m_selectStroke;
};

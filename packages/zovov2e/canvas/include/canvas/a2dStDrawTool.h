// a2dStDrawTool: the base of the tools that create objects by drawing them: the
// style of what they create, habitat changes of the contour width taken over, the
// edit copy made from the new object, Escape and Space while drawing, and no undo
// or redo while an object is being drawn.
#pragma once

#include "canvas/a2dStTool.h"

class a2dStDrawTool : public a2dStTool
{
    wxDECLARE_ABSTRACT_CLASS(a2dStDrawTool);
    wxDECLARE_EVENT_TABLE();

public:
    // Draws with a black solid hairline and a red solid fill; listens to the canvas
    // globals for habitat changes.
    explicit a2dStDrawTool(a2dStToolContr* controller);
    ~a2dStDrawTool() override;

    bool EnterBusyMode() override;
    // Selects the new object and submits the masked command when the controller asks
    // for it, then (while busy) the stack tool's finishing step.
    void FinishBusyMode(bool closeCommandGroup = true) override;
    void AbortBusyMode() override;
    void AdjustRenderOptions() override;
    // The edit copy: a clone of the new object, shown as the tool's edit object.
    bool CreateToolObjects() override;

    // Whether habitat changes (contour width, templates) are taken over.
    void SetFollowHabitat(bool follow) { m_followHabitat = follow; }
    bool GetFollowHabitat() const { return m_followHabitat; }

protected:
    // While busy: Escape aborts, Space finishes; everything else passes on.
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    // While busy no character gets past the tool.
    void OnChar(wxKeyEvent& event);
    // The habitat's contour width, when followed.
    void OnComEvent(a2dComEvent& event);
    // Busy and not halted: vetoed.
    void OnCanUndoEvent(a2dCommandProcessorEvent& event);
    void OnCanRedoEvent(a2dCommandProcessorEvent& event);

    bool m_followHabitat = true;
};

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
    // The drawing tools' pointer step. Inactive: the event is skipped, false. Else
    // the tool point (m_x, m_y) and its world point, snapped with all snap sources,
    // in (x, y) and (m_xwprev, m_ywprev).
    bool TakeDrawPoint(wxMouseEvent& event, double& x, double& y);
    // The annotation text a text height right of and below the tool point; the old
    // and the new area are refreshed.
    void AnnotateBesidePointer(const wxString& text);
    // The template's layer, fill, stroke and contour width become the tool's.
    void TakeTemplateStyle(const a2dCanvasObject& templ);
    // The habitat's contour width in drawing units becomes the tool's and, while
    // busy, the edit copy's and the original's.
    void TakeHabitatContourWidth(const a2dHabitat& habitat);
    // The tool's contour width, stroke, fill and layer on a new object.
    void ApplyDrawStyle(a2dCanvasObject* object);
    // The new object becomes the original and, once busy mode is entered, is added
    // to the drawing; refused, the original is dropped and false returned.
    bool BeginWith(a2dCanvasObject* object);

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

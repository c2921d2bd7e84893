// QzDragMultiNewTool: places several new objects at once. Copies of the objects
// follow the pointer from the first mouse event on, keeping their places to each
// other; the release adds copies of them to the drawing (their diagram elements
// given the target controller) in the tool's command group. A paste or an inserted
// library element brings the objects, and with them the controller they came from.
#pragma once

#include <vector>

#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDragMultiTool.h"
#include "general/a2dSmrtPtr.h"

class Regler;

class QzDragMultiNewTool : public a2dDragMultiTool
{
    wxDECLARE_CLASS(QzDragMultiNewTool);
    wxDECLARE_EVENT_TABLE();

public:
    // objects: placed as a group (not changed themselves); source: the controller
    // they come from, or none; target: the controller that gets the placed diagram
    // elements, or none.
    QzDragMultiNewTool(a2dStToolContr* controller, const a2dCanvasObjectList& objects, Regler* source,
                       Regler* target);
    ~QzDragMultiNewTool() override;

    bool IsInterruptible() const override { return true; }
    bool EnterBusyMode() override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    void AbortBusyMode() override;
    // Ends also a group opened before the first mouse event: aborting undoes what
    // was done in it (a merge of inputs and outputs), finishing keeps it.
    void FinishOrAbort(bool abort) override;
    bool CreateToolObjects() override;

    // Hold the objects with the centre of their common box at the pointer instead of
    // the first object's origin.
    void SetCentreOnPointer(bool centre) { m_centreOnPointer = centre; }
    bool GetCentreOnPointer() const { return m_centreOnPointer; }

    const a2dCanvasObjectList& GetNewObjects() const { return m_newObjects; }
    Regler* GetSourceController() const;
    Regler* GetTargetController() const;

protected:
    void OnMouseEvent(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);

    a2dCanvasObjectList m_newObjects;
    // The drawings the objects live in, held while the tool copies from them: the
    // objects know theirs without holding it.
    std::vector<a2dSmrtPtr<a2dDrawing>> m_newObjectDrawings;
    a2dSmrtPtr<a2dCanvasObject> m_source;
    a2dSmrtPtr<a2dCanvasObject> m_target;
    bool m_centreOnPointer = false;
    // The first copy's start position and the pointer's at the start.
    double m_leadStartX = 0.0;
    double m_leadStartY = 0.0;
};

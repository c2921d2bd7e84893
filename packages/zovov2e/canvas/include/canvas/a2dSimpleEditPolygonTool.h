// a2dSimpleEditPolygonTool: edits one polyline, in practice a wire, by one of its
// parts: drags a vertex, drags a segment, or inserts a vertex into a segment and
// drags it. The tool puts an edit handle on the edit copy and hands the mouse
// events to it, so that the handle's own dragging changes the copy and the
// original; the wires joined to the edited one are rerouted after every event. The
// release connects a dragged wire end to a pin found there; the whole edit is one
// group "Edit polygon".
#pragma once

#include "canvas/a2dStTool.h"

class a2dStToolContr;

class a2dSimpleEditPolygonTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dSimpleEditPolygonTool);
    wxDECLARE_EVENT_TABLE();

public:
    // editMode: 0 the vertex at index, 1 the segment, 2 insert a vertex into it.
    a2dSimpleEditPolygonTool(a2dStToolContr* controller, a2dCanvasObject* object, int index, int editMode);
    ~a2dSimpleEditPolygonTool() override;
    bool IsInterruptible() const override { return true; }

    bool EnterBusyMode() override;
    // Ends the edit as finished: what was done so far stays, the group is closed.
    void AbortBusyMode() override;
    void FinishOrAbort(bool abort) override;
    bool CreateToolObjects() override;
    // The joined wires rerouted for good first.
    void RemoveToolObjects() override;
    // The release: a dragged wire end connected, the selection and rerouting
    // setting given back, the group closed.
    void FinishEdit();

    int GetIndex() const { return m_index; }
    int GetEditMode() const { return m_editMode; }
    a2dCanvasObject* GetHandle() const { return m_handle.Get(); }

protected:
    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void StartEdit(wxMouseEvent& event);
    // The event handed to the object at the pointer (the handle), then the joined
    // wires rerouted.
    void Deliver(wxMouseEvent& event);
    a2dConnectionGenerator* Generator() const;

    int m_index;
    int m_editMode;
    a2dCanvasObjectPtr m_handle;
    bool m_savedSelected = false;
    bool m_savedRerouting = false;
};

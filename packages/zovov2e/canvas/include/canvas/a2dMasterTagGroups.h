// a2dMasterTagGroups: a wiring-oriented master tool. Hovering decides what a press
// would do and shows it by the cursor; a press on an object only arms the decision,
// which is carried out when the press becomes a drag (beyond 4 pixels) or a click.
// With Control, or with the wire mode (key W) on, objects and wires offer pins to
// start a wire from; in wire mode a selected editable wire offers its vertices and
// segments for editing.
#pragma once

#include "canvas/a2dMasterDrawBase.h"

class a2dMasterTagGroups : public a2dMasterDrawBase
{
    wxDECLARE_CLASS(a2dMasterTagGroups);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dMasterTagGroups(a2dStToolContr* controller);
    ~a2dMasterTagGroups() override = default;

    // Deselects, then the stack tool's abort.
    void AbortBusyMode() override;
    void Render() override {}

    // The hover decision at the world pointer: mode, mode object, wire part, cursor.
    void DecideAction(bool ctrlDown, bool shiftDown);
    // The wire part nearest the pointer among the request's extended results (the
    // first of equal ones); no mode object when none has a stroke code. Always true.
    bool PickWirePart(a2dCanvasObject* wire, const a2dHitEvent& request);


protected:
    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);

    // The selection change of a click without a drag.
    void ClickSelection(bool ctrl, bool shift);
    // Sets Selected of object, marking it select-pending when it changes.
    static void SetSelectedMarked(a2dCanvasObject* object, bool on);

};

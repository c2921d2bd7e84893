// a2dMasterTagGroups3: the master tool of diagram views with wires. While the mouse
// moves it decides from what lies under the pointer and from Shift, Control and Alt
// what a press or a drag would do, shows it as a hint (status field 3) and cursor,
// and keeps it as the pending mode. A press gives selection feedback and arms the
// action; a drag beyond 4 pixels pushes the sub-tool; a click on a pin starts a wire;
// a double click edits the object or its style; style changes of the habitat go to
// the selection or to the hovered object.
#pragma once

#include "canvas/a2dMasterDrawBase.h"

#include <memory>

class a2dCanvasObjectList;
class a2dComEvent;

// Set by the program's views when they make their master tool: a press without Shift
// replaces the selection by the object pressed. False at start.
extern bool a2dClickReplacesSelection;

class a2dMasterTagGroups3 : public a2dMasterDrawBase
{
    wxDECLARE_CLASS(a2dMasterTagGroups3);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dMasterTagGroups3(a2dStToolContr* controller);
    ~a2dMasterTagGroups3() override;

    // The class name, then " Wires" in wire mode, else " Dlg" with style editing.
    wxString GetToolString() const override;
    // Becoming active decides at once for the last pointer position.
    void SetActive(bool active = true) override;
    // Deselects, then the stack tool's abort.
    void AbortBusyMode() override;
    void Render() override {}

    // Decides mode and mode object for the pointer, and shows hint and cursor.
    virtual void DecideMouseAction(bool ctrl, bool shift, bool alt);

    // Swaps the meaning of Control for pin generation on objects and wires.
    // A Shift double click with at most one selected object edits the object
    // instead of its style.
    void SetEditOnShiftDClick(bool on) { m_editOnShiftDClick = on; }
    bool GetEditOnShiftDClick() const { return m_editOnShiftDClick; }
    void SetGeneratePins(bool on) { m_generatePins = on; }
    bool GetGeneratePins() const { return m_generatePins; }
    void SetGeneratePinsAlways(bool on) { m_generatePinsAlways = on; }
    bool GetGeneratePinsAlways() const { return m_generatePinsAlways; }

protected:
    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnComEvent(a2dComEvent& event);
    // A plain W (toggling the wire mode on its key-down) or a modifier key decides
    // again for the pointer; other keys pass.
    void DecideOnKey(wxKeyEvent& event, bool toggleWireMode);

    // The objects selected before a press that replaced the selection come back.
    void RestoreSavedSelection();
    // The selection change of a press on the mode object.
    void ClickSelection(a2dCanvasObject* object, bool shift);
    // Applies a style change of the habitat to the selection or the hovered object.
    void ApplyStyleChange(const a2dComEvent& event);

    bool m_shiftDown = false;
    bool m_ctrlDown = false;
    bool m_altDown = false;
    bool m_editOnShiftDClick = true;
    std::unique_ptr<a2dCanvasObjectList> m_savedSelection;
    bool m_generatePins = true;
    bool m_generatePinsAlways = true;
};

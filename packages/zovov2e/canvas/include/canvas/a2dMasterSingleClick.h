// a2dMasterSingleClick: a master tool that decides by hovering like the tag-groups
// master tool but acts on the release: a click on an object edits it, a click in
// select mode toggles the object, a click on a pin starts a wire; a drag beyond 4
// pixels pushes the drag, pin and wire-edit tools.
#pragma once

#include "canvas/a2dMasterDrawBase.h"

class a2dComEvent;

class a2dMasterSingleClick : public a2dMasterDrawBase
{
    wxDECLARE_CLASS(a2dMasterSingleClick);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dMasterSingleClick(a2dStToolContr* controller);
    ~a2dMasterSingleClick() override;

    wxString GetToolString() const override;
    // Becoming active arms selecting, without a decision.
    void SetActive(bool active = true) override;
    void AbortBusyMode() override;
    void Render() override {}
    // As the base's, without selecting the object first.
    bool PushEditTool(a2dCanvasObject* object) override;

    // Decides mode and mode object for the pointer, and shows hint and cursor.
    void DecideMouseAction(bool ctrl, bool shift, bool alt);

    // Swaps the meaning of Control for pin generation on objects and wires.

protected:
    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnComEvent(a2dComEvent& event);

    // Selects or deselects the mode object by the saved selected flag.
    void Toggle();

};

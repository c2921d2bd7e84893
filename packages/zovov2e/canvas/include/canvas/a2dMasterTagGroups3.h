// a2dMasterTagGroups3: the tag-groups master tool, deciding by hovering what a press
// does, with a wire mode. Its decisions and events come later.
#pragma once

#include "canvas/a2dMasterDrawBase.h"

class a2dMasterTagGroups3 : public a2dMasterDrawBase
{
    wxDECLARE_CLASS(a2dMasterTagGroups3);

public:
    explicit a2dMasterTagGroups3(a2dStToolContr* controller);

    // Swaps the meaning of Control for pin generation on objects and wires.
    void SetWireMode(bool wireMode) { m_wireMode = wireMode; }
    bool GetWireMode() const { return m_wireMode; }
    // A Shift double click with at most one selected object edits the object
    // instead of its style.
    void SetEditOnShiftDClick(bool on) { m_editOnShiftDClick = on; }
    bool GetEditOnShiftDClick() const { return m_editOnShiftDClick; }

protected:
    bool m_wireMode = false;
    bool m_shiftDown = false;
    bool m_ctrlDown = false;
    bool m_altDown = false;
    bool m_editOnShiftDClick = true;
    bool m_generatePins = true;
    bool m_generatePinsAlways = true;
};

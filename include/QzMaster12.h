// QzMaster12: the master tool of the function-diagram view and of the symbol editor.
// The kit's wiring master does hover and wiring; the program's own hover decisions
// and simulation popups come with the diagram tools.
#pragma once

#include "canvas/a2dMasterTagGroups3.h"

class QzMaster12 : public a2dMasterTagGroups3
{
    wxDECLARE_CLASS(QzMaster12);

public:
    explicit QzMaster12(a2dStToolContr* controller);

    // The node-editing behaviour of hover and click.
    void SetNodeMode(bool on) { m_nodeMode = on; }
    bool GetNodeMode() const { return m_nodeMode; }

    // Closes the simulation value editor when one is open; the editor comes with the
    // simulation.
    void CloseSimValueEditor() {}

protected:
    bool m_nodeMode = false;
};

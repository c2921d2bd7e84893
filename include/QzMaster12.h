// QzMaster12: the master tool of the function-diagram view and of the symbol editor.
// Its hover decisions, wiring and simulation popups come with the diagram tools.
#pragma once

#include "canvas/a2dMasterDrawBase.h"

class QzMaster12 : public a2dMasterDrawBase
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

// a2dMasterSingleClick: the single-click master tool. Its decisions and events come
// later.
#pragma once

#include "canvas/a2dMasterDrawBase.h"

class a2dMasterSingleClick : public a2dMasterDrawBase
{
    wxDECLARE_CLASS(a2dMasterSingleClick);

public:
    explicit a2dMasterSingleClick(a2dStToolContr* controller);

    void SetWireMode(bool wireMode) { m_wireMode = wireMode; }
    bool GetWireMode() const { return m_wireMode; }

protected:
    bool m_wireMode = false;
};

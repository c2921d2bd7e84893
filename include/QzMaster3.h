// QzMaster3: the master tool of the hydraulic view and of the symbol editor's edit
// mode. Its own mouse handling, decisions and hints come with the diagram tools.
#pragma once

#include "canvas/a2dMasterDrawBase.h"

class QzMaster3 : public a2dMasterDrawBase
{
    wxDECLARE_CLASS(QzMaster3);

public:
    explicit QzMaster3(a2dStToolContr* controller);
};

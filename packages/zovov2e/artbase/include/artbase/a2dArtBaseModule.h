// a2dArtBaseModule: starts the art-base package: its globals, the variables of the
// pattern save directory and the standard styles (which need the toolkit's display:
// the default font is a device font).
#pragma once

#include <wx/module.h>

class a2dArtBaseModule : public wxModule
{
    wxDECLARE_DYNAMIC_CLASS(a2dArtBaseModule);

public:
    a2dArtBaseModule();
    bool OnInit() override;
    void OnExit() override;
};

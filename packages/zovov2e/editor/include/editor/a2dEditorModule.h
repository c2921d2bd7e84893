// a2dEditorModule: the module of the canvas document package; applications that
// build on canvas documents depend on it so that the kit starts before them.
#pragma once

#include <wx/module.h>

class a2dEditorModule : public wxModule
{
    wxDECLARE_DYNAMIC_CLASS(a2dEditorModule);

public:
    // Starts after the canvas and document/view modules.
    a2dEditorModule();

    bool OnInit() override { return true; }
    void OnExit() override {}
};

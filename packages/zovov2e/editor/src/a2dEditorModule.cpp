#include "editor/a2dEditorModule.h"

#include "canvas/a2dCanvasGlobal.h"
#include "docview/a2dDocviewGlobal.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dEditorModule, wxModule);

a2dEditorModule::a2dEditorModule()
{
    AddDependency(wxCLASSINFO(a2dCanvasModule));
    AddDependency(wxCLASSINFO(a2dDocviewModule));
}

#include "artbase/a2dArtBaseModule.h"

#include "artbase/a2dGlobal.h"
#include "artbase/a2dStockStyles.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dArtBaseModule, wxModule);

a2dArtBaseModule::a2dArtBaseModule()
{
    AddDependency(wxCLASSINFO(a2dGeneralModule));
}

bool a2dArtBaseModule::OnInit()
{
    a2dGlobals = new a2dGlobal;
    // Defined only when missing: the application's module may have set them already.
    a2dVariablesMap& variables = a2dGeneralGlobal::GetVariablesHash();
    if (!variables.GetVariable("zovov2elayers"))
        variables.SetVariableString("zovov2elayers", wxEmptyString);
    if (!variables.GetVariable("layerFileSavePath"))
        variables.SetVariableString("layerFileSavePath", wxEmptyString);
    a2dCreateStockStyles();
    return true;
}

void a2dArtBaseModule::OnExit()
{
    a2dDeleteStockStyles();
    a2dGlobals = nullptr;
}

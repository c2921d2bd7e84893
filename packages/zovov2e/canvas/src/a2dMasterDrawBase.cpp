#include "canvas/a2dMasterDrawBase.h"

#include "canvas/a2dHabitat.h"

wxIMPLEMENT_ABSTRACT_CLASS(a2dMasterDrawBase, a2dStTool);

a2dMasterDrawBase::a2dMasterDrawBase(a2dStToolContr* controller)
    : a2dStTool(controller)
{
    if (a2dHabitat* habitat = GetToolHabitat())
    {
        m_selectStroke = habitat->GetSelectStroke();
        m_selectFill = habitat->GetSelectFill();
    }
}

a2dMasterDrawBase::~a2dMasterDrawBase() = default;

#include "canvas/a2dStDrawTool.h"

wxIMPLEMENT_ABSTRACT_CLASS(a2dStDrawTool, a2dStTool);

a2dStDrawTool::a2dStDrawTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
    m_stroke = a2dStroke(wxColour(0, 0, 0), 0, a2dSTROKE_SOLID);
    m_fill = a2dFill(wxColour(255, 0, 0), a2dFILL_SOLID);
}

a2dStDrawTool::~a2dStDrawTool() = default;

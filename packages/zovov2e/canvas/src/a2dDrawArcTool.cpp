#include "canvas/a2dDrawArcTool.h"

#include "canvas/a2dEllipticArc.h"

wxIMPLEMENT_CLASS(a2dDrawArcTool, a2dStDrawTool);
wxIMPLEMENT_CLASS(a2dDrawEllipticArcTool, a2dStDrawTool);

a2dDrawArcTool::a2dDrawArcTool(a2dStToolContr* controller)
    : a2dStDrawTool(controller)
{
}

a2dDrawEllipticArcTool::a2dDrawEllipticArcTool(a2dStToolContr* controller, a2dEllipticArc* templateObject)
    : a2dStDrawTool(controller), m_templateObject(templateObject)
{
}

a2dDrawEllipticArcTool::~a2dDrawEllipticArcTool() = default;

#include "canvas/a2dDrawVPathTool.h"

#include "canvas/a2dVectorPath.h"

wxIMPLEMENT_CLASS(a2dDrawVPathTool, a2dStDrawTool);

a2dDrawVPathTool::a2dDrawVPathTool(a2dStToolContr* controller, a2dVectorPath* templateObject)
    : a2dStDrawTool(controller), m_templateObject(templateObject)
{
}

a2dDrawVPathTool::~a2dDrawVPathTool() = default;

#include "canvas/a2dDeleteTool.h"

wxIMPLEMENT_CLASS(a2dDeleteTool, a2dStTool);
wxIMPLEMENT_CLASS(a2dPropertyTool, a2dStTool);

a2dDeleteTool::a2dDeleteTool(a2dStToolContr* controller, a2dCanvasObjectFlagsMask mask)
    : a2dStTool(controller), m_maskFlags(mask)
{
}

a2dPropertyTool::a2dPropertyTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
}

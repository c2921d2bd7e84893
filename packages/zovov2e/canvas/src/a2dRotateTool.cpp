#include "canvas/a2dRotateTool.h"

wxIMPLEMENT_CLASS(a2dRotateTool, a2dStTool);

a2dRotateTool::a2dRotateTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
}

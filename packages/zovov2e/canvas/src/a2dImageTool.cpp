#include "canvas/a2dImageTool.h"

wxIMPLEMENT_CLASS(a2dImageTool, a2dStDrawTool);

a2dImageTool::a2dImageTool(a2dStToolContr* controller)
    : a2dStDrawTool(controller)
{
}

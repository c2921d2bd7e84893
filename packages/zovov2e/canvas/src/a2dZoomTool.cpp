#include "canvas/a2dZoomTool.h"

wxIMPLEMENT_CLASS(a2dZoomTool, a2dStTool);

a2dZoomTool::a2dZoomTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
}

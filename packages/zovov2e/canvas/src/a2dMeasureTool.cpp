#include "canvas/a2dMeasureTool.h"

wxIMPLEMENT_CLASS(a2dMeasureTool, a2dDrawPolylineLTool);

a2dMeasureTool::a2dMeasureTool(a2dStToolContr* controller)
    : a2dDrawPolylineLTool(controller)
{
}

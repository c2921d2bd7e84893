#include "canvas/a2dDrawWirePolylineLTool.h"

wxIMPLEMENT_CLASS(a2dDrawWirePolylineLTool, a2dDrawPolylineLTool);

a2dDrawWirePolylineLTool::a2dDrawWirePolylineLTool(a2dStToolContr* controller)
    : a2dDrawPolylineLTool(controller)
{
}

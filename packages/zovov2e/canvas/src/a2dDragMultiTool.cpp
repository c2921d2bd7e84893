#include "canvas/a2dDragMultiTool.h"

wxIMPLEMENT_CLASS(a2dDragMultiTool, a2dStTool);
wxIMPLEMENT_CLASS(a2dCopyMultiTool, a2dDragMultiTool);

a2dDragMultiTool::a2dDragMultiTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
}

a2dCopyMultiTool::a2dCopyMultiTool(a2dStToolContr* controller)
    : a2dDragMultiTool(controller)
{
}

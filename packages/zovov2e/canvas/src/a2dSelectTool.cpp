#include "canvas/a2dSelectTool.h"

#include "canvas/a2dHabitat.h"

wxIMPLEMENT_CLASS(a2dSelectTool, a2dStTool);

a2dSelectTool::a2dSelectTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
    if (a2dHabitat* habitat = GetToolHabitat())
    {
        m_stroke = habitat->GetSelectStroke();
        m_fill = habitat->GetSelectFill();
    }
}

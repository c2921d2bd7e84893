#include "canvas/a2dDragTool.h"

#include "artbase/a2dStockStyles.h"

wxIMPLEMENT_CLASS(a2dDragTool, a2dStTool);
wxIMPLEMENT_CLASS(a2dDragOrgTool, a2dStTool);
wxIMPLEMENT_CLASS(a2dDragNewTool, a2dDragTool);
wxIMPLEMENT_CLASS(a2dCopyTool, a2dDragTool);

namespace
{
// Drag tools show the edit copy's outline with a red dotted pixel line.
void SetDragStyle(a2dBaseTool& tool)
{
    if (a2dStockTransparentFill)
        tool.SetFill(*a2dStockTransparentFill);
    tool.SetStroke(a2dStroke(wxColour(255, 0, 0), 1, a2dSTROKE_DOT));
}
} // namespace

a2dDragTool::a2dDragTool(a2dStToolContr* controller, bool, double, double)
    : a2dStTool(controller)
{
    SetDragStyle(*this);
}

a2dDragOrgTool::a2dDragOrgTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
    SetDragStyle(*this);
}

a2dDragNewTool::a2dDragNewTool(a2dStToolContr* controller, a2dCanvasObject* templateObject,
                               const a2dMenuIdItem& menu)
    : a2dDragTool(controller), m_template(templateObject)
{
    SetInitiatingMenu(&menu);
}

a2dDragNewTool::~a2dDragNewTool() = default;

a2dCopyTool::a2dCopyTool(a2dStToolContr* controller, bool, double, double)
    : a2dDragTool(controller)
{
}

#include "a2dDragToolSupport.h"

#include "artbase/a2dStockStyles.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dStTool.h"
#include "canvas/a2dStToolContr.h"

wxCursor a2dToolArtCursor(long id)
{
    if (a2dCanvasGlobals)
        if (a2dArtProvider* provider = a2dCanvasGlobals->GetArtProvider())
            return provider->GetCursor(id);
    return wxCursor(wxCURSOR_ARROW);
}

void a2dSetDragToolStyle(a2dBaseTool& tool)
{
    if (a2dStockTransparentFill)
        tool.SetFill(*a2dStockTransparentFill);
    tool.SetStroke(a2dStroke(wxColour(255, 0, 0), 1, a2dSTROKE_DOT));
}

bool a2dOutsideVisibleArea(a2dDrawingPart* part, double x, double y)
{
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    if (!drawer)
        return false;
    return x < drawer->GetVisibleMinX() || x > drawer->GetVisibleMaxX() || y < drawer->GetVisibleMinY() ||
           y > drawer->GetVisibleMaxY();
}

void a2dWriteBoxStatus(a2dStTool& tool, double minX, double minY, double width, double height)
{
    a2dStToolContr* controller = tool.GetStToolContr();
    if (!controller)
        return;
    a2dDrawing* drawing = tool.GetDrawing();
    const double units = drawing ? drawing->GetUnitsScale() : 1.0;
    const wxString format = controller->GetNumberFormat();
    tool.SetStatusText(wxString::Format(format + wxS(" ") + format, minX * units, minY * units), 10);
    tool.SetStatusText(wxString::Format(wxS("width = ") + format + wxS(" height = ") + format, width * units,
                                        height * units),
                       11);
}

bool a2dDraggableAt(a2dDrawingPart* part, double x, double y)
{
    a2dCanvasObject* hit = part ? part->IsHitWorld(x, y, wxLAYER_ALL) : nullptr;
    return hit && hit->GetDraggable();
}

void a2dKeepLastToolPosition(a2dHabitat* habitat, double x, double y)
{
    if (habitat)
        habitat->SetLastToolPosition(x, y);
}

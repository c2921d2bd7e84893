#include "a2dDragToolSupport.h"

#include <wx/window.h>

#include "artbase/a2dStockStyles.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dStTool.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dZoomTool.h"
#include "general/a2dComEvent.h"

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

void a2dSetDragToolCursors(a2dBaseTool& tool, a2dStToolContr* controller)
{
    if (controller)
        tool.SetEventHandler(controller->GetDefaultToolEventHandlerFixedStyle());
    tool.SetToolCursor(a2dToolArtCursor(a2dCursorId_Arrow));
    tool.SetBusyCursor(a2dToolArtCursor(a2dCursorId_Drag));
}

bool a2dEnterBusyWithToolObjects(a2dStTool& tool)
{
    if (!tool.a2dBaseTool::EnterBusyMode())
        return false;
    if (!tool.CreateToolObjects())
    {
        tool.a2dBaseTool::AbortBusyMode();
        return false;
    }
    return true;
}

bool a2dPlacingToolBeforePush(a2dStTool& tool, a2dComEvent& event)
{
    if (!tool.GetBusy() || event.GetId() != a2dToolContr::ToolBeforePushId)
    {
        event.Skip();
        return false;
    }
    a2dObject* pushed = event.GetProperty() ? event.GetProperty()->GetRefObject() : nullptr;
    if (dynamic_cast<a2dZoomTool*>(pushed))
        tool.Halt();
    else
        tool.FinishBusyMode(true);
    return true;
}

void a2dHideBeforeRelease(a2dCanvasObject& object, a2dDrawing* drawing)
{
    object.SetPending(true);
    if (object.GetVisible())
    {
        object.SetVisible(false);
        object.SetPending(true);
    }
    if (drawing)
        drawing->ProcessPendingObjects();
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

void a2dWriteObjectBoxStatus(a2dStTool& tool, a2dCanvasObject& object)
{
    const a2dBoundingBox& box = object.GetBbox();
    if (box.GetValid())
        a2dWriteBoxStatus(tool, box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight());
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

a2dConnectionGenerator* a2dToolConnectionGenerator(a2dHabitat* habitat, a2dConnectionGenerator* own)
{
    if (habitat && habitat->GetConnectionGenerator())
        return habitat->GetConnectionGenerator();
    return own;
}

a2dRestrictionEngine* a2dToolRestrictionEngine(a2dHabitat* habitat)
{
    return habitat ? habitat->GetRestrictionEngine() : nullptr;
}

void a2dSetRestrictPoint(a2dHabitat* habitat, double x, double y)
{
    if (a2dRestrictionEngine* engine = a2dToolRestrictionEngine(habitat))
    {
        engine->SetRestrictPoint(x, y);
        engine->SignalChange();
    }
}

void a2dSnapEditCopy(a2dRestrictionEngine& engine, a2dCanvasObject& editCopy, a2dCanvasObject* original,
                     wxUint32 sourceFeatures, wxUint32 targetFeatures, double& x, double& y)
{
    const bool snapTo = original ? original->GetSnapTo() : false;
    if (original)
        original->SetSnapTo(false);
    editCopy.SetPosXY(x, y);
    if (engine.GetOrthogonal())
        engine.RestrictPoint(x, y, 0xfe3fffff);
    else
    {
        const wxUint32 savedSource = engine.GetSnapSourceFeatures();
        if (sourceFeatures)
        {
            engine.SetSnapSourceFeatures(sourceFeatures);
            engine.SignalChange();
        }
        wxPoint2DDouble point;
        double dx = 0.0;
        double dy = 0.0;
        if (engine.RestrictCanvasObject(&editCopy, point, dx, dy, targetFeatures))
        {
            x += dx;
            y += dy;
        }
        engine.SetSnapSourceFeatures(savedSource);
        engine.SignalChange();
    }
    if (original)
        original->SetSnapTo(snapTo);
}

void a2dCaptureToolMouse(a2dDrawingPart& part, a2dCanvasObject* object)
{
    part.SetCorridor(object, object);
    if (wxWindow* window = part.GetDisplayWindow())
        if (!window->HasCapture())
            window->CaptureMouse();
}

void a2dReleaseToolMouse(a2dDrawingPart& part)
{
    part.ClearCorridor();
    if (wxWindow* window = part.GetDisplayWindow())
        if (window->HasCapture())
            window->ReleaseMouse();
}

void a2dShowDragHoverCursor(a2dDrawingPart* part, double x, double y, const wxCursor& idle)
{
    if (part)
        part->SetCursor(a2dDraggableAt(part, x, y) ? a2dToolArtCursor(a2dCursorId_Hand) : idle);
}

bool a2dStepByArrowKey(int code, double stepX, double stepY, double& x, double& y)
{
    switch (code)
    {
    case WXK_LEFT:
        x -= stepX;
        return true;
    case WXK_UP:
        y += stepY;
        return true;
    case WXK_RIGHT:
        x += stepX;
        return true;
    case WXK_DOWN:
        y -= stepY;
        return true;
    default:
        return false;
    }
}

void a2dUpdateAndWarpPointer(a2dDrawingPart* part, double x, double y)
{
    if (!part)
        return;
    part->Update(41);
    a2dDrawer2D* drawer = part->GetDrawer2D();
    if (wxWindow* window = part->GetDisplayWindow())
        if (drawer)
            window->WarpPointer(drawer->WorldToDeviceX(x), drawer->WorldToDeviceY(y));
}

void a2dRotateAboutPosition(a2dCanvasObject& object, double angle)
{
    a2dAffineMatrix matrix = object.GetTransformMatrix();
    matrix.Rotate(angle, object.GetPosX(), object.GetPosY());
    object.SetTransformMatrix(matrix);
    object.SetPending(true);
}

void a2dFocusDisplayWindow(a2dDrawingPart* part)
{
    if (wxWindow* window = part ? part->GetDisplayWindow() : nullptr)
        if (wxWindow::FindFocus() != window)
            window->SetFocus();
}

void a2dSelectWithPending(a2dCanvasObject& object)
{
    if (!object.GetSelectable())
        return;
    if (!object.GetSelected())
        object.SetSelectPending(true);
    object.SetSelected(true);
}

void a2dDeselectWithPending(a2dCanvasObject& object)
{
    if (!object.GetSelectable())
        return;
    if (object.GetSelected())
        object.SetSelectPending(true);
    object.SetSelected(false);
}

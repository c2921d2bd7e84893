#include "a2dShapeToolSteps.h"

#include <wx/dcmemory.h>
#include <wx/window.h>

#include <cmath>

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCircle.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dSLine.h"
#include "canvas/a2dStTool.h"
#include "canvas/a2dStToolContr.h"
#include "general/a2dGeneralGlobal.h"

namespace a2dShapeToolSteps
{
a2dHabitat* HabitatOf(const a2dStTool& tool)
{
    if (a2dDrawing* drawing = tool.GetDrawing())
        if (drawing->GetHabitat())
            return drawing->GetHabitat();
    return a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
}

void SetDrawCursors(a2dStTool& tool)
{
    tool.SetToolCursor(a2dCanvasCursor(a2dCursorId_Pencil));
    tool.SetBusyCursor(a2dCanvasCursor(a2dCursorId_Cross));
}

double HabitatContourWidth(const a2dStTool& tool)
{
    a2dHabitat* habitat = HabitatOf(tool);
    a2dDrawing* drawing = tool.GetDrawing();
    const double scale = drawing && drawing->GetUnitsScale() != 0.0 ? drawing->GetUnitsScale() : 1.0;
    return habitat ? habitat->GetContourWidth().GetValue() / scale : 0.0;
}

void WorldPoint(const a2dStTool& tool, const wxMouseEvent& event, double& x, double& y, bool withShift)
{
    tool.MouseToToolWorld(event.GetX(), event.GetY(), x, y);
    a2dHabitat* habitat = HabitatOf(tool);
    if (a2dRestrictionEngine* engine = habitat ? habitat->GetRestrictionEngine() : nullptr)
    {
        if (withShift)
            engine->SetShiftDown(event.ShiftDown());
        engine->RestrictPoint(x, y, allSnapSources, false);
    }
}

void StoreLastPosition(const a2dStTool& tool, double x, double y)
{
    if (a2dHabitat* habitat = HabitatOf(tool))
        habitat->SetCursorPosition(x, y);
}

namespace
{
double UnitsScale(const a2dStTool& tool)
{
    a2dDrawing* drawing = tool.GetDrawing();
    return drawing ? drawing->GetUnitsScale() : 1.0;
}

wxString CoordinateFormat(const a2dStTool& tool)
{
    a2dStToolContr* controller = tool.GetStToolContr();
    return controller ? controller->GetNumberFormat() : wxString(wxS("%6.1f"));
}
} // namespace

void ShowPositionSize(a2dStTool& tool, double x, double y, double width, double height)
{
    const double s = UnitsScale(tool);
    const wxString f = CoordinateFormat(tool);
    tool.SetStatusText(wxString::Format(f + wxS(" ") + f, x * s, y * s), 10);
    tool.SetStatusText(wxString::Format(wxS("width = ") + f + wxS(" height = ") + f, width * s, height * s), 11);
}

void ShowPositionRadius(a2dStTool& tool, double x, double y, double radius)
{
    const double s = UnitsScale(tool);
    const wxString f = CoordinateFormat(tool);
    tool.SetStatusText(wxString::Format(f + wxS(" ") + f, x * s, y * s), 10);
    tool.SetStatusText(wxString::Format(wxS("radius = ") + f, radius * s), 11);
}

int TextHeight(const wxFont& font, const wxString& text)
{
    wxMemoryDC dc;
    if (font.IsOk())
        dc.SetFont(font);
    wxCoord w = 0;
    wxCoord h = 0;
    dc.GetTextExtent(text, &w, &h);
    return h;
}

void WorldToDevice(const a2dStTool& tool, double x, double y, int& dx, int& dy)
{
    a2dDrawingPart* part = tool.GetDrawingPart();
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    if (!drawer)
    {
        dx = static_cast<int>(std::floor(x + 0.5));
        dy = static_cast<int>(std::floor(y + 0.5));
        return;
    }
    const a2dAffineMatrix& matrix = drawer->GetUserToDeviceTransform();
    double devx = x;
    double devy = y;
    matrix.TransformPoint(devx, devy);
    dx = static_cast<int>(std::floor(devx + 0.5));
    dy = static_cast<int>(std::floor(devy + 0.5));
}

void WarpPointerTo(const a2dStTool& tool, double x, double y)
{
    int px = 0;
    int py = 0;
    WorldToDevice(tool, x, y, px, py);
    if (a2dDrawingPart* part = tool.GetDrawingPart())
        if (wxWindow* window = part->GetDisplayWindow())
            window->WarpPointer(px, py);
}

void AddCircleOverlay(a2dStTool& tool, a2dCanvasObject* editCopy, double pointerX, double pointerY, double startX,
                      double startY, bool lineFirst)
{
    if (!editCopy)
        return;
    const wxColour red(255, 0, 0);
    const a2dFill transparent(wxColour(255, 255, 255), a2dFILL_TRANSPARENT);

    a2dSmrtPtr<a2dRect> box = new a2dRect(editCopy->GetBbox(), 0.0, 0.0);
    box->SetStroke(a2dStroke(red, 0, a2dSTROKE_LONG_DASH));
    box->SetFill(transparent);

    a2dSmrtPtr<a2dSLine> line = new a2dSLine(editCopy->GetPosX(), editCopy->GetPosY(), pointerX, pointerY);
    line->SetStroke(a2dStroke(red, 0, a2dSTROKE_DOT));

    a2dDrawingPart* part = tool.GetDrawingPart();
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    const double scale = drawer && drawer->GetScaleX() != 0.0 ? std::fabs(drawer->GetScaleX()) : 1.0;
    a2dSmrtPtr<a2dCircle> dot = new a2dCircle(startX, startY, 3.0 / scale);
    dot->SetFill(a2dFill(red, a2dFILL_SOLID));

    if (lineFirst)
    {
        tool.AddDecorationObject(line.Get());
        tool.AddDecorationObject(box.Get());
    }
    else
    {
        tool.AddDecorationObject(box.Get());
        tool.AddDecorationObject(line.Get());
    }
    tool.AddDecorationObject(dot.Get());
}

void TranslateBy(a2dCanvasObject& object, double dx, double dy)
{
    a2dAffineMatrix matrix = object.GetTransformMatrix();
    matrix.Translate(dx, dy);
    object.SetTransformMatrix(matrix);
    object.SetPending(true);
}

bool ArrowKeyMove(wxKeyEvent& event, double stepX, double stepY, double& moveX, double& moveY)
{
    switch (event.GetKeyCode())
    {
    case WXK_LEFT:
        moveX = -stepX;
        return true;
    case WXK_UP:
        moveY = stepY;
        return true;
    case WXK_RIGHT:
        moveX = stepX;
        return true;
    case WXK_DOWN:
        moveY = -stepY;
        return true;
    default:
        event.Skip();
        return false;
    }
}

void IdleCircleOverlay(a2dStTool& tool, wxIdleEvent& event, double startX, double startY, bool lineFirst)
{
    if (tool.GetPending() && tool.GetBusy())
    {
        tool.RemoveAllDecorObjectsNoUpdate();
        AddCircleOverlay(tool, tool.GetEditCopy(), tool.GetWorldX(), tool.GetWorldY(), startX, startY, lineFirst);
    }
    event.Skip();
}

void NextModeOnTab(a2dStTool& tool, wxKeyEvent& event)
{
    if (!tool.GetBusy() || event.GetKeyCode() != WXK_TAB)
    {
        event.Skip();
        return;
    }
    tool.SetMode(tool.GetMode() + 1);
}

void ZoomKeys(a2dStTool& tool, wxKeyEvent& event)
{
    a2dStToolContr* controller = tool.GetStToolContr();
    if (tool.GetBusy() || !controller)
    {
        event.Skip();
        return;
    }
    switch (event.GetKeyCode())
    {
    case WXK_RETURN:
        controller->Zoomout();
        break;
    case WXK_SUBTRACT:
        controller->ZoomUndo();
        break;
    default:
        event.Skip();
    }
}

void CircleOfMode(int mode, double sx, double sy, double x, double y, double& cx, double& cy, double& r)
{
    const double dx = x - sx;
    const double dy = y - sy;
    cx = sx;
    cy = sy;
    switch (mode)
    {
    case 0:
    {
        double ox = 0.0;
        double oy = 0.0;
        if (std::fabs(dx) > std::fabs(dy))
        {
            ox = dx / 2.0;
            r = std::fabs(ox);
            oy = y > sy ? r : -r;
        }
        else
        {
            oy = dy / 2.0;
            r = std::fabs(oy);
            ox = x > sx ? r : -r;
        }
        cx = sx + ox;
        cy = sy + oy;
        break;
    }
    case 1:
        r = std::sqrt(dx * dx + dy * dy);
        break;
    default:
        cx = (sx + x) / 2.0;
        cy = (sy + y) / 2.0;
        r = std::sqrt(dx * dx + dy * dy) / 2.0;
        break;
    }
}

void EllipseOfMode(int mode, double sx, double sy, double x, double y, double& cx, double& cy, double& w,
                   double& h)
{
    cx = mode == 0 ? sx : (sx + x) / 2.0;
    cy = mode == 0 ? sy : (sy + y) / 2.0;
    w = std::fabs(2.0 * (x - cx));
    h = std::fabs(2.0 * (y - cy));
}

void Record(a2dStTool& tool, const wxString& line)
{
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->RecordText(&tool, wxS("%s"), line);
}

void Complete(a2dStTool& tool)
{
    a2dStToolContr* controller = tool.GetStToolContr();
    if (tool.GetEditAtEnd() && controller && tool.GetDrawingPart())
    {
        a2dSmrtPtr<a2dStTool> hold;
        if (tool.GetRefCount() > 0)
            hold = &tool;
        a2dCanvasObjectPtr original = tool.GetOriginal();
        tool.SetPending(true);
        // The drawing tools' own finishing selects the new object and submits the
        // masked command before the edit tool takes over.
        tool.EditNewObject(original.Get());
        return;
    }
    if (tool.GetBusy())
        tool.FinishBusyMode(true);
}
} // namespace a2dShapeToolSteps

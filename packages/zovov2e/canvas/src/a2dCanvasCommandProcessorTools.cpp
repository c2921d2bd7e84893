// The processor's tool, view, print and file operations on the active drawing part.
#include "canvas/a2dCanvasCommandProcessor.h"

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/print.h>
#include <wx/wfstream.h>

#include <algorithm>

#include "artbase/a2dBoundingBox.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDeleteTool.h"
#include "canvas/a2dCopyMultiTool.h"
#include "canvas/a2dDragMultiNewTool.h"
#include "canvas/a2dDragMultiTool.h"
#include "canvas/a2dCopyTool.h"
#include "canvas/a2dDragNewTool.h"
#include "canvas/a2dDragOrgTool.h"
#include "canvas/a2dDragTool.h"
#include "canvas/a2dDrawArcTool.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingCommandIds.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dDrawLineTool.h"
#include "canvas/a2dDrawPolygonLTool.h"
#include "canvas/a2dDrawPolylineLTool.h"
#include "canvas/a2dDrawRectangleTool.h"
#include "canvas/a2dDrawTextTool.h"
#include "canvas/a2dDrawVPathTool.h"
#include "canvas/a2dDrawWirePolylineLTool.h"
#include "canvas/a2dEndsLine.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dImageTool.h"
#include "canvas/a2dIOHandlerCVG.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dMeasureTool.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dRotateTool.h"
#include "canvas/a2dSelectTool.h"
#include "canvas/a2dStDrawTool.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dStyleDialog.h"
#include "canvas/a2dText.h"
#include "canvas/a2dToolCommandIds.h"
#include "canvas/a2dZoomTool.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dIOHandler.h"
#include "general/a2dPathList.h"
#include "general/a2dSafeFileWriter.h"
#include "general/a2dUiRunner.h"
#include "general/a2dWalker_SetProperty.h"

namespace
{
void Report(const a2dError& error)
{
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportError(error, wxEmptyString);
}

a2dDrawingPart* ActivePart()
{
    return a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
}

// Tools of the table work on a stack tool controller only.
a2dStToolContr* ActiveStackController()
{
    a2dDrawingPart* part = ActivePart();
    return part ? dynamic_cast<a2dStToolContr*>(part->GetCanvasToolContr()) : nullptr;
}

// The pixel size of the window the part is shown in, else of its buffer.
wxSize WindowSize(a2dDrawingPart& part)
{
    if (wxWindow* window = part.GetDisplayWindow())
        return window->GetClientSize();
    return wxSize(part.GetBufferWidth(), part.GetBufferHeight());
}
} // namespace

// ----------------------------------------------------------------------------
// tools
// ----------------------------------------------------------------------------

bool a2dCanvasCommandProcessor::PushToolById(const a2dCommandId& toolId, int variant, bool oneShot)
{
    if (!m_drawing)
    {
        Report(a2dError_NoView);
        return false;
    }
    a2dStToolContr* controller = ActiveStackController();
    if (!controller)
    {
        Report(a2dError_NoController);
        return false;
    }
    if (!a2dCanvasGlobals || a2dCanvasGlobals->GetPopBeforePush())
    {
        a2dSmrtPtr<a2dBaseTool> popped;
        controller->PopTool(popped, false);
    }
    if (&toolId == &a2dDrawingCommandIds::PopTool())
        return PopTool();

    a2dHabitat* habitat = m_drawing->GetHabitat();
    if (!habitat && a2dCanvasGlobals)
        habitat = a2dCanvasGlobals->GetHabitat();

    // Each entry makes its tool; settings that the pushed tool takes follow the push.
    a2dSmrtPtr<a2dStTool> tool;
    a2dSelectTool* select = nullptr;
    a2dZoomTool* zoom = nullptr;
    a2dDrawLineTool* scaledArrow = nullptr;
    a2dDrawArcTool* arcChord = nullptr;
    a2dDrawEllipticArcTool* ellipticChord = nullptr;
    a2dDrawPolygonLTool* polygon = nullptr;
    bool spline = false;
    bool lineEnds = false;
    const a2dCommandId* id = &toolId;
    if (id == &PushTool_Select())
    {
        tool = select = new a2dSelectTool(controller);
        select->SetShiftIsAdd(variant == 0);
    }
    else if (id == &PushTool_RecursiveEdit())
        tool = new a2dRecursiveEditTool(controller, true, true);
    else if (id == &PushTool_ObjectEdit())
        tool = new a2dObjectEditTool(controller, true, true);
    else if (id == &PushTool_MultiEdit())
        tool = new a2dMultiEditTool(controller);
    else if (id == &PushTool_Drag())
        tool = new a2dDragTool(controller, false, 0, 0);
    else if (id == &PushTool_DragOrg())
        tool = new a2dDragOrgTool(controller);
    else if (id == &PushTool_Copy())
        tool = new a2dCopyTool(controller, false, 0, 0);
    else if (id == &PushTool_Rotate())
        tool = new a2dRotateTool(controller);
    else if (id == &PushTool_Zoom())
        tool = zoom = new a2dZoomTool(controller);
    else if (id == &PushTool_Delete())
        tool = new a2dDeleteTool(controller, a2dCanvasObjectFlags::ALL);
    else if (id == &PushTool_DrawText())
        tool = new a2dDrawTextTool(controller, habitat ? habitat->GetTextTemplateObject() : nullptr);
    else if (id == &PushTool_Image())
        tool = new a2dImageTool(controller);
    else if (id == &PushTool_Image_Embedded())
    {
        a2dImageTool* image = new a2dImageTool(controller);
        image->SetEmbed(true);
        tool = image;
    }
    else if (id == &PushTool_DrawRectangle())
        tool = new a2dDrawRectangleTool(controller, nullptr);
    else if (id == &PushTool_DrawCircle())
        tool = new a2dDrawCircleTool(controller);
    else if (id == &PushTool_DrawLine())
        tool = new a2dDrawLineTool(controller, nullptr);
    else if (id == &PushTool_DrawLineScaledArrow())
        tool = scaledArrow = new a2dDrawLineTool(controller, nullptr);
    else if (id == &PushTool_DrawEllipse())
        tool = new a2dDrawEllipseTool(controller);
    else if (id == &PushTool_EllipticArc())
        tool = new a2dDrawEllipticArcTool(controller, nullptr);
    else if (id == &PushTool_EllipticArcChord())
        tool = ellipticChord = new a2dDrawEllipticArcTool(controller, nullptr);
    else if (id == &PushTool_DrawArc())
        tool = new a2dDrawArcTool(controller);
    else if (id == &PushTool_DrawArcChord())
        tool = arcChord = new a2dDrawArcTool(controller);
    else if (id == &PushTool_DrawPolylineL() || id == &PushTool_DrawPolylineL_Splined())
    {
        tool = polygon = new a2dDrawPolylineLTool(controller, nullptr);
        spline = id == &PushTool_DrawPolylineL_Splined();
        lineEnds = true;
    }
    else if (id == &PushTool_DrawPolygonL() || id == &PushTool_DrawPolygonL_Splined())
    {
        tool = polygon = new a2dDrawPolygonLTool(controller, nullptr);
        spline = id == &PushTool_DrawPolygonL_Splined();
    }
    else if (id == &PushTool_DragMulti())
        tool = new a2dDragMultiTool(controller);
    else if (id == &PushTool_CopyMulti())
        tool = new a2dCopyMultiTool(controller);
    else if (id == &PushTool_Property())
        tool = new a2dPropertyTool(controller);
    else if (id == &PushTool_Measure())
        tool = new a2dMeasureTool(controller);
    else if (id == &PushTool_DrawWirePolylineL())
        tool = new a2dDrawWirePolylineLTool(controller);
    else if (id == &PushTool_DrawVPath())
        tool = new a2dDrawVPathTool(controller, nullptr);

    if (!tool)
        Report(a2dError_NoTool);
    else
    {
        if (oneShot)
            tool->SetOneShot(true);
        controller->PushTool(tool.Get());
        if (select)
            select->SetStroke(a2dStroke(wxColour(200, 0, 0), 0, a2dSTROKE_LONG_DASH));
        if (zoom)
            zoom->SetStroke(a2dStroke(wxColour(0, 0, 0), 1, a2dSTROKE_LONG_DASH));
        if (scaledArrow)
            scaledArrow->SetTemplateObject(new a2dScaledEndLine());
        if (arcChord)
            arcChord->SetChord(true);
        if (ellipticChord)
            ellipticChord->SetChord(true);
        if (polygon)
        {
            polygon->SetSpline(spline);
            if (lineEnds && habitat)
            {
                a2dDrawPolylineLTool* polyline = static_cast<a2dDrawPolylineLTool*>(polygon);
                polyline->SetLineBegin(habitat->GetLineBegin());
                polyline->SetLineEnd(habitat->GetLineEnd());
            }
            if (habitat)
                habitat->SetSpline(spline);
        }
    }

    if (a2dStTool* top = dynamic_cast<a2dStTool*>(controller->GetFirstTool()))
    {
        if (a2dStDrawTool* draw = dynamic_cast<a2dStDrawTool*>(top))
            draw->SetEditAtEnd(!a2dCanvasGlobals || a2dCanvasGlobals->GetEditAtEndTools());
        top->SetActive(true);
    }
    return true;
}

bool a2dCanvasCommandProcessor::PushDragNewTool(a2dCanvasObject* object, const a2dMenuIdItem& menuItem, bool centre,
                                                bool oneShot, bool last)
{
    if (!m_drawing)
    {
        Report(a2dError_NoView);
        return false;
    }
    a2dStToolContr* controller = ActiveStackController();
    if (!controller)
    {
        Report(a2dError_NoController);
        return false;
    }
    if (dynamic_cast<a2dDragNewTool*>(controller->GetFirstTool()))
    {
        a2dSmrtPtr<a2dBaseTool> popped;
        controller->PopTool(popped, false);
    }
    if (!object)
        return false;

    // Held while the tool is made, for an object that no one holds yet.
    a2dCanvasObjectPtr hold = object;
    object->SetParent(ActivePart()->GetShowObject());
    a2dSmrtPtr<a2dDragNewTool> tool = new a2dDragNewTool(controller, object, menuItem);
    tool->SetStroke(a2dStroke(wxColour(255, 0, 0), 1, a2dSTROKE_SOLID));
    tool->SetFill(a2dFill(wxColour(192, 255, 255), a2dFILL_SOLID));
    tool->SetCentreOnPointer(centre);
    tool->SetConnectAfterDrag(last);
    tool->SetOneShot(oneShot);
    controller->PushTool(tool.Get());
    return true;
}

bool a2dCanvasCommandProcessor::PopTool()
{
    a2dDrawingPart* part = ActivePart();
    if (!part)
    {
        Report(a2dError_NoView);
        return false;
    }
    a2dToolContr* controller = part->GetCanvasToolContr();
    if (!controller)
    {
        Report(a2dError_NoController);
        return false;
    }
    a2dSmrtPtr<a2dBaseTool> popped;
    if (controller->PopTool(popped, false) && popped)
        return true;
    Report(a2dError_NoTool);
    return false;
}

a2dText* a2dCanvasCommandProcessor::GetEditedTextObject()
{
    a2dStToolContr* controller = ActiveStackController();
    a2dObjectEditTool* edit = controller ? dynamic_cast<a2dObjectEditTool*>(controller->GetFirstTool()) : nullptr;
    return edit ? dynamic_cast<a2dText*>(edit->GetOriginal()) : nullptr;
}

bool a2dCanvasCommandProcessor::ShowStyleDialog(bool show)
{
    a2dHabitat* habitat = m_drawing ? m_drawing->GetHabitat() : nullptr;
    if (!habitat && a2dCanvasGlobals)
        habitat = a2dCanvasGlobals->GetHabitat();
    a2dStyleDialog* dialog = dynamic_cast<a2dStyleDialog*>(GetDialog(dlg_style));
    if (!dialog)
    {
        dialog = new a2dStyleDialog(habitat, nullptr,
                                    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxSTAY_ON_TOP, false,
                                    true);
        SetDialog(dlg_style, dialog);
    }
    if (habitat)
    {
        dialog->SetFill(habitat->GetFill());
        dialog->SetStroke(habitat->GetStroke());
    }
    if (dialog->IsShown() && !show)
    {
        dialog->Show(false);
        return true;
    }
    if (!dialog->IsShown() && show)
    {
        dialog->Show(true);
        return true;
    }
    return false;
}

// ----------------------------------------------------------------------------
// views
// ----------------------------------------------------------------------------

bool a2dCanvasCommandProcessor::SetMapping(double x, double y, double w, double h, bool asUnitsPerPixel)
{
    a2dDrawingPart* part = ActivePart();
    if (!part)
    {
        Report(a2dError_NoView);
        return false;
    }
    if (asUnitsPerPixel)
    {
        part->SetMapping(x, y, w, h, -1, -1);
        return true;
    }
    const wxSize window = WindowSize(*part);
    double upp = 1.0;
    if (w != 0.0 && h != 0.0 && window.x > 0 && window.y > 0)
        upp = std::max(h / window.y, w / window.x);
    part->SetMapping(x, y, upp, upp, -1, -1);
    return true;
}

bool a2dCanvasCommandProcessor::ZoomRealSize(double scale, bool selectedOnly)
{
    a2dDrawingPart* part = ActivePart();
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    if (!drawer)
        return false;
    a2dDrawing* drawing = part->GetDrawing() ? part->GetDrawing() : m_drawing;
    const double unitsScale = drawing ? drawing->GetUnitsScale() : 1.0;
    // A screen that reports no resolution counts as the common 96 pixels per inch.
    wxSize ppi = wxGetDisplayPPI();
    const double pixelsPerMm = (ppi.x > 0 ? ppi.x : 96) / 25.4;
    const double factor = unitsScale * pixelsPerMm * scale;
    if (factor <= 0.0)
        return false;
    const double upp = 1.0 / factor;

    double cx = drawer->GetVisibleMinX() + drawer->GetVisibleWidth() / 2;
    double cy = drawer->GetVisibleMinY() + drawer->GetVisibleHeight() / 2;
    a2dCanvasObject* shown = part->GetShowObject();
    if (selectedOnly && shown && shown->HasChildren())
    {
        a2dBoundingBox box;
        for (const auto& child : *shown->GetChildObjectList())
            if (child && !child->GetRelease() && child->GetSelected() && child->GetVisible())
                box.Expand(child->GetBbox());
        if (box.GetValid())
        {
            cx = box.GetCentreX();
            cy = box.GetCentreY();
        }
    }
    const wxRect device = drawer->GetMappingDeviceRect();
    part->SetMapping(cx - upp * device.width / 2, cy - upp * device.height / 2, upp, upp, -1, -1);
    return true;
}

bool a2dCanvasCommandProcessor::ZoomAll()
{
    if (a2dDrawingPart* part = ActivePart())
        part->ZoomOut();
    return true;
}

void a2dCanvasCommandProcessor::RefreshViews()
{
    a2dDrawingPart* part = ActivePart();
    if (!m_drawing || !part)
        return;
    if (a2dCanvasObject* root = m_drawing->GetRootObject())
        root->Update(a2dCanvasObject::updatemask_force);
    part->Update(a2dUPDATE_PROCESS_PENDING | a2dUPDATE_ALL);
}

// ----------------------------------------------------------------------------
// printing
// ----------------------------------------------------------------------------

bool a2dCanvasCommandProcessor::Print(int printType)
{
    a2dDrawingPart* part = ActivePart();
    if (!part)
        return false;
    wxPrintDialogData data(GetPageSetupData()->GetPrintData());
    std::unique_ptr<wxPrintout> printout(part->OnCreatePrintout(static_cast<wxUint16>(printType), GetPageSetupData()));
    if (printout && a2dGeneralGlobal::GetUiRunner()->Print(*printout, data, part->GetDisplayWindow(), true))
        GetPageSetupData()->SetPrintData(data.GetPrintData());
    return true;
}

bool a2dCanvasCommandProcessor::PrintPreview(int printType)
{
    a2dDrawingPart* part = ActivePart();
    if (!part)
        return false;
    const wxUint16 type = static_cast<wxUint16>(printType);
    wxPrintout* preview = part->OnCreatePrintout(type, GetPageSetupData());
    if (!preview)
        return true;
    wxPrintout* printing = part->OnCreatePrintout(type, GetPageSetupData());
    wxPrintDialogData data(GetPageSetupData()->GetPrintData());
    a2dUiRunner* runner = a2dGeneralGlobal::GetUiRunner();
    // The runner takes both printouts.
    if (runner->PrintPreview(preview, printing, data, _("Print Preview"), wxTheApp ? wxTheApp->GetTopWindow() : nullptr))
        return true;
    runner->MessageBox(_("Sorry, print preview needs a printer to be installed."), wxS("Message"), wxOK | wxCENTRE,
                       nullptr);
    return false;
}

// ----------------------------------------------------------------------------
// files
// ----------------------------------------------------------------------------

// The handler is asked before anything is opened, and the file is replaced only once
// the whole of it was written.
bool a2dCanvasCommandProcessor::SaveToFile(a2dObject* object, const wxString& fileName, a2dIOHandlerStrOut* handler)
{
    wxCHECK_MSG(object, false, "no object to save");
    if (!handler)
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_IOHandler, _("template I/O handler not set in document template"));
        return false;
    }
    if (!handler->CanSave(object))
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_IOHandler,
                                              _("template I/O handler not capable of saving in this format."));
        return false;
    }
    a2dWalker_SetCheck(false).Start(object);

    a2dSafeFileWriter writer(fileName);
    if (!writer.IsOk())
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_SaveFile, _("Sorry, could not open file %s for saving"), fileName);
        return false;
    }
    if (!handler->Save(writer.GetStream(), object) || !writer.Commit())
    {
        writer.Discard();
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_SaveFile,
                                              _("template I/O handler not succeeded to save in this format to file %s"),
                                              fileName);
        return false;
    }
    return true;
}

// A path that exists is taken as it is: expanding it could turn a name that merely
// holds a variable sign into another file.
bool a2dCanvasCommandProcessor::ImportLayers(const wxFileName& file)
{
    if (!m_drawing)
        return false;
    const wxString path = file.GetFullPath();
    wxString result = path;
    if (!wxFileExists(path))
    {
        a2dPathList paths;
        paths.Add(wxS("."));
        if (!paths.ExpandPath(result))
        {
            if (a2dTheGeneralGlobal)
                a2dTheGeneralGlobal->ReportErrorF(a2dError_CouldNotEvaluatePath, _("Could not expand %s resulted in %s"),
                                                  path, result);
            return false;
        }
        if (result.empty())
        {
            if (a2dTheGeneralGlobal)
                a2dTheGeneralGlobal->ReportErrorF(a2dError_NotSpecified, _("Filename %s not in %s"), result,
                                                  paths.GetAsString());
            return false;
        }
    }

    std::unique_ptr<wxFileInputStream> stream;
    {
        // The failure is reported below, in the kit's own words.
        wxLogNull quiet;
        if (wxFileExists(result))
            stream.reset(new wxFileInputStream(result));
    }
    if (!stream || !stream->IsOk())
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_FileCouldNotOpen, _("Sorry, could not open file %s for import"),
                                              result);
        return false;
    }
    a2dSmrtPtr<a2dLayers> layers = new a2dLayers;
    a2dSmrtPtr<a2dIOHandlerCVGIn> reader = new a2dIOHandlerCVGIn;
    // The reader reports what went wrong; the drawing keeps its setup then.
    if (!reader->LoadLayers(*stream, layers.Get()))
        return false;
    m_drawing->SetLayerSetup(layers.Get());
    return true;
}

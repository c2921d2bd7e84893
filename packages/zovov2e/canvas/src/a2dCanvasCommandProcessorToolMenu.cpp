// The processor's tool menu items and busy cursor.
#include "canvas/a2dCanvasCommandProcessor.h"

#include <wx/intl.h>
#include <wx/log.h>

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasMenuItems.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectsChooseDialog.h"
#include "canvas/a2dCamCreate.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCameleonSymbolicRef.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dMasterSingleClick.h"
#include "canvas/a2dMasterTagGroups3.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPort.h"
#include "canvas/a2dRectC.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dToolCommandIds.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

namespace
{
typedef const a2dMenuIdItem& (*MenuItem)();
typedef const a2dCommandId& (*ToolId)();

// The plain tool items: one-shot item, lasting item, tool id and variant, in the
// order of the comparisons.
struct PlainTool
{
    MenuItem oneShot;
    MenuItem lasting;
    ToolId tool;
    int variant;
};

const PlainTool plainTools[] = {
    {CmdMenu_PushTool_Zoom_OneShot, CmdMenu_PushTool_Zoom, PushTool_Zoom, 0},
    {CmdMenu_PushTool_Select_OneShot, CmdMenu_PushTool_Select, PushTool_Select, 0},
    {CmdMenu_PushTool_Select2_OneShot, CmdMenu_PushTool_Select2, PushTool_Select, 1},
    {CmdMenu_PushTool_RecursiveEdit_OneShot, CmdMenu_PushTool_RecursiveEdit, PushTool_RecursiveEdit, 0},
    {CmdMenu_PushTool_MultiEdit_OneShot, CmdMenu_PushTool_MultiEdit, PushTool_MultiEdit, 0},
    {CmdMenu_PushTool_DragOriginal_OneShot, CmdMenu_PushTool_DragOriginal, PushTool_DragOrg, 0},
    {CmdMenu_PushTool_Drag_OneShot, CmdMenu_PushTool_Drag, PushTool_Drag, 0},
    {CmdMenu_PushTool_Copy_OneShot, CmdMenu_PushTool_Copy, PushTool_Copy, 0},
    {CmdMenu_PushTool_Rotate_OneShot, CmdMenu_PushTool_Rotate, PushTool_Rotate, 0},
    {CmdMenu_PushTool_Delete_OneShot, CmdMenu_PushTool_Delete, PushTool_Delete, 0},
    {CmdMenu_PushTool_DrawText_OneShot, CmdMenu_PushTool_DrawText, PushTool_DrawText, 0},
    {CmdMenu_PushTool_Image_OneShot, CmdMenu_PushTool_Image, PushTool_Image, 0},
    {CmdMenu_PushTool_Image_Embedded_OneShot, CmdMenu_PushTool_Image_Embedded, PushTool_Image_Embedded, 0},
    {CmdMenu_PushTool_DrawLine_OneShot, CmdMenu_PushTool_DrawLine, PushTool_DrawLine, 0},
    {CmdMenu_PushTool_DrawLineScaledArrow_OneShot, CmdMenu_PushTool_DrawLineScaledArrow, PushTool_DrawLineScaledArrow,
     0},
    {CmdMenu_PushTool_DrawEllipse_OneShot, CmdMenu_PushTool_DrawEllipse, PushTool_DrawEllipse, 0},
    {CmdMenu_PushTool_DrawEllipticArc_OneShot, CmdMenu_PushTool_DrawEllipticArc, PushTool_EllipticArc, 0},
    {CmdMenu_PushTool_DrawEllipticArc_Chord_OneShot, CmdMenu_PushTool_DrawEllipticArc_Chord, PushTool_EllipticArcChord,
     0},
    {CmdMenu_PushTool_DrawArc_OneShot, CmdMenu_PushTool_DrawArc, PushTool_DrawArc, 0},
    {CmdMenu_PushTool_DrawArc_Chord_OneShot, CmdMenu_PushTool_DrawArc_Chord, PushTool_DrawArcChord, 0},
    {CmdMenu_PushTool_DrawPolylineL_OneShot, CmdMenu_PushTool_DrawPolylineL, PushTool_DrawPolylineL, 0},
    {CmdMenu_PushTool_DrawPolygonL_OneShot, CmdMenu_PushTool_DrawPolygonL, PushTool_DrawPolygonL, 0},
    {CmdMenu_PushTool_DrawPolylineL_Splined_OneShot, CmdMenu_PushTool_DrawPolylineL_Splined,
     PushTool_DrawPolylineL_Splined, 0},
    {CmdMenu_PushTool_DrawPolygonL_Splined_OneShot, CmdMenu_PushTool_DrawPolygonL_Splined,
     PushTool_DrawPolygonL_Splined, 0},
    {CmdMenu_PushTool_Property_OneShot, CmdMenu_PushTool_Property, PushTool_Property, 0},
    {CmdMenu_PushTool_Measure_OneShot, CmdMenu_PushTool_Measure, PushTool_Measure, 0},
    {CmdMenu_PushTool_DrawWirePolylineL_OneShot, CmdMenu_PushTool_DrawWirePolylineL, PushTool_DrawWirePolylineL, 0},
    {CmdMenu_PushTool_DragMulti_OneShot, CmdMenu_PushTool_DragMulti, PushTool_DragMulti, 0},
    {CmdMenu_PushTool_CopyMulti_OneShot, CmdMenu_PushTool_CopyMulti, PushTool_CopyMulti, 0},
    {CmdMenu_PushTool_DrawRectangle_OneShot, CmdMenu_PushTool_DrawRectangle, PushTool_DrawRectangle, 0},
    {CmdMenu_PushTool_DrawCircle_OneShot, CmdMenu_PushTool_DrawCircle, PushTool_DrawCircle, 0},
    {CmdMenu_PushTool_DrawVPath_OneShot, CmdMenu_PushTool_DrawVPath, PushTool_DrawVPath, 0},
};

// The fixed styles of a new origin or port.
void SetFixedStyle(a2dCanvasObject& object)
{
    object.SetStroke(a2dStroke(wxColour(0, 24, 255), 0, a2dSTROKE_SOLID));
    object.SetFill(a2dFill(wxColour(255, 0, 0), a2dFILL_SOLID));
}
} // namespace

void a2dCanvasCommandProcessor::OnPushToolMenu(wxCommandEvent& event)
{
    if (!m_drawing)
        return;
    const int id = event.GetId();

    for (const PlainTool& tool : plainTools)
        if (id == tool.oneShot().GetId())
        {
            PushToolById(tool.tool(), tool.variant, true);
            return;
        }
    if (id == CmdMenu_PushTool_Origin_OneShot().GetId())
    {
        a2dCanvasObjectPtr origin = new a2dOrigin();
        SetFixedStyle(*origin);
        PushDragNewTool(origin.Get(), CmdMenu_PushTool_Origin_OneShot(), true, true, true);
        return;
    }
    for (const PlainTool& tool : plainTools)
        if (id == tool.lasting().GetId())
        {
            PushToolById(tool.tool(), tool.variant, false);
            return;
        }

    if (id == CmdMenu_PushTool_Port().GetId())
    {
        a2dCanvasObjectPtr port =
            new a2dPort(nullptr, 0, 0, wxEmptyString, a2dPinClass::Standard, a2dPinClass::Standard);
        SetFixedStyle(*port);
        PushDragNewTool(port.Get(), CmdMenu_PushTool_Port(), false, false, true);
        return;
    }

    if (OnPushCameleonToolMenu(event))
        return;

    // The master tool items, in the order of the comparisons.
    struct MasterItem
    {
        MenuItem item;
        bool singleClick;
        bool wireMode;
        bool dlgMode;
    };
    static const MasterItem masterItems[] = {
        {CmdMenu_PushTool_TagGroups, false, false, false},
        {CmdMenu_PushTool_TagGroups_WireMode, false, true, false},
        {CmdMenu_PushTool_TagGroups_DlgMode, false, false, true},
        {CmdMenu_PushTool_TagGroups_WireMode_DlgMode, false, true, true},
        {CmdMenu_PushTool_SingleClick, true, false, false},
    };
    for (const MasterItem& master : masterItems)
    {
        if (id != master.item().GetId())
            continue;
        a2dDrawingPart* part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
        a2dStToolContr* controller = part ? dynamic_cast<a2dStToolContr*>(part->GetCanvasToolContr()) : nullptr;
        if (!controller)
            return;
        a2dSmrtPtr<a2dMasterDrawBase> tool;
        if (master.singleClick)
            tool = new a2dMasterSingleClick(controller);
        else
        {
            a2dMasterTagGroups3* tagTool = new a2dMasterTagGroups3(controller);
            tagTool->SetWireMode(master.wireMode);
            tool = tagTool;
        }
        tool->SetInitiatingMenu(&master.item());
        if (master.dlgMode)
        {
            tool->SetStyleEditOnDClick(true);
            tool->SetModalStyleDialog(true);
        }
        controller->PushTool(tool.Get());
        return;
    }
    event.Skip();
}

namespace
{
// What a menu places for a cameleon: the wrapped object of a built-in itself, else an
// instance of its symbol, else of its diagram.
a2dCanvasObjectPtr PlacementOf(a2dCameleon& cameleon)
{
    if (a2dBuildIn* buildIn = cameleon.GetBuildIn(false))
        return buildIn->GetBuildInObject();
    if (a2dSymbol* symbol = cameleon.GetSymbol(false))
        return new a2dCameleonInst(0, 0, symbol);
    if (a2dDiagram* diagram = cameleon.GetDiagram(false))
        return new a2dCameleonInst(0, 0, diagram);
    return nullptr;
}

a2dCanvasObjectList* CameleonRootChildren()
{
    a2dCanvasObject* root = a2dCameleon::GetCameleonRoot();
    return root ? root->GetChildObjectList() : nullptr;
}
} // namespace

bool a2dCanvasCommandProcessor::OnPushCameleonToolMenu(wxCommandEvent& event)
{
    const int id = event.GetId();
    a2dUiRunner* runner = a2dGeneralGlobal::GetUiRunner();

    if (id == CmdMenu_PushTool_Cameleon().GetId())
    {
        a2dCamCreate dialog(nullptr, m_drawing->GetHabitat(), 10013, _("camcreate"), wxDefaultPosition,
                            wxSize(400, 300), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
        if (runner->ShowModal(dialog) != wxID_OK || !dialog.GetCameleon())
            return true;
        a2dSmrtPtr<a2dCameleon> cameleon = dialog.GetCameleon();
        a2dCameleonEvent announce(m_drawing, cameleon.Get());
        ProcessEvent(announce);
        a2dDrawingPart* part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
        if (part && part->GetShowObject() != a2dCameleon::GetCameleonRoot())
            if (a2dDiagram* diagram = cameleon->GetDiagram(false))
            {
                a2dCanvasObjectPtr instance = new a2dCameleonInst(0, 0, diagram);
                PushDragNewTool(instance.Get(), CmdMenu_PushTool_Cameleon(), true, false, true);
            }
        return true;
    }

    if (id == CmdMenu_PushTool_Cameleon_BuildIn().GetId())
    {
        const wxString className =
            runner->TextFromUser(_("give Build in Canvas Object it's ClassName:"), wxS("Input Text"), wxEmptyString,
                                 nullptr);
        // The name comes from the user: only a creatable canvas object class is made.
        const wxClassInfo* info = className.empty() ? nullptr : wxClassInfo::FindClass(className);
        a2dCanvasObjectPtr object;
        if (info && info->IsDynamic() && info->IsKindOf(wxCLASSINFO(a2dCanvasObject)))
            object = dynamic_cast<a2dCanvasObject*>(info->CreateObject());
        if (!object)
        {
            wxLogWarning(wxS("%s"), wxS("This BuildIn object not available"));
            return true;
        }
        a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon(wxS("cameleon_"), 0, 0);
        a2dCameleonEvent announce(m_drawing, cameleon.Get());
        ProcessEvent(announce);
        a2dBuildIn* appearance = new a2dBuildIn(cameleon.Get(), 0, 0, object.Get());
        appearance->SetName(className);
        cameleon->AddAppearance(appearance);
        cameleon->SetName(className);
        return true;
    }

    const bool instByName = id == CmdMenu_PushTool_CameleonInst().GetId();
    const bool instByDialog = id == CmdMenu_PushTool_CameleonInstDlg().GetId();
    const bool refDiagram = id == CmdMenu_PushTool_CameleonRefDlg_Diagram().GetId();
    const bool refSymbol = id == CmdMenu_PushTool_CameleonRefDlg_Symbol().GetId();
    const bool refCameleon = id == CmdMenu_PushTool_CameleonRefDlg().GetId();
    if (!instByName && !instByDialog && !refDiagram && !refSymbol && !refCameleon)
        return false;

    a2dCanvasObjectList* cameleons = CameleonRootChildren();
    if (!a2dCameleon::GetCameleonRoot())
    {
        wxLogWarning(wxS("%s"), wxS("a2dCameleon::GetCameleonRoot() not available"));
        return true;
    }
    const a2dMenuIdItem& item = instByName     ? CmdMenu_PushTool_CameleonInst()
                                : instByDialog ? CmdMenu_PushTool_CameleonInstDlg()
                                : refDiagram   ? CmdMenu_PushTool_CameleonRefDlg_Diagram()
                                : refSymbol    ? CmdMenu_PushTool_CameleonRefDlg_Symbol()
                                               : CmdMenu_PushTool_CameleonRefDlg();

    if (instByName)
    {
        const wxString name =
            runner->TextFromUser(_("give a2dCameleon name:"), wxS("Input Text"), wxEmptyString, nullptr);
        if (name.empty())
            return true;
        a2dCameleon* cameleon = nullptr;
        if (cameleons && cameleons != wxNullCanvasObjectList)
            cameleon = dynamic_cast<a2dCameleon*>(cameleons->Find(name, wxS("a2dCameleon")));
        if (!cameleon)
        {
            wxLogWarning(wxS("%s"), wxS("A a2dcameleon with this name does not exist"));
            return true;
        }
        if (a2dCanvasObjectPtr place = PlacementOf(*cameleon))
            PushDragNewTool(place.Get(), item, true, false, true);
        return true;
    }

    if (instByDialog)
    {
        a2dCanvasObjectsChooseDialog dialog(nullptr, cameleons, wxEmptyString, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
                                            10090, _("Choose Canvas Object"), wxDefaultPosition, wxSize(200, 600));
        if (runner->ShowModal(dialog) != wxID_OK)
            return true;
        if (a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(dialog.GetCanvasObject()))
            if (a2dCanvasObjectPtr place = PlacementOf(*cameleon))
                PushDragNewTool(place.Get(), item, true, false, true);
        return true;
    }

    const wxString filter = refDiagram ? wxS("a2dDiagram") : refSymbol ? wxS("a2dSymbol") : wxString();
    a2dCanvasObjectsChooseDialog dialog(nullptr, cameleons, filter, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, 10090,
                                        _("Choose Canvas Object"), wxDefaultPosition, wxSize(400, 300));
    if (runner->ShowModal(dialog) != wxID_OK)
        return true;
    a2dCanvasObject* chosen = dialog.GetCanvasObject();
    a2dCanvasObjectPtr reference;
    if (refDiagram)
    {
        if (a2dDiagram* diagram = dynamic_cast<a2dDiagram*>(chosen))
            reference = new a2dCameleonSymbolicRef(0, 0, diagram);
        else
            wxLogWarning(wxS("%s"), wxS("Diagram not available choosen"));
    }
    else if (refSymbol)
    {
        if (a2dSymbol* symbol = dynamic_cast<a2dSymbol*>(chosen))
            reference = new a2dCameleonSymbolicRef(0, 0, symbol);
        else
            wxLogWarning(wxS("%s"), wxS("Symbol not available choosen"));
    }
    else if (a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(chosen))
        reference = new a2dCameleonSymbolicRef(0, 0, cameleon);
    if (reference)
        PushDragNewTool(reference.Get(), item, true, false, true);
    return true;
}

// A drawing part that changed the cursor itself marks the event; without an active
// part the event stops here.
void a2dCanvasCommandProcessor::OnBusyBegin(a2dCommandProcessorEvent& event)
{
    if (!event.GetCursorHandled())
    {
        a2dDrawingPart* part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
        if (!part)
            return;
        part->SetCursor(a2dCanvasCursor(a2dCursorId_Wait));
    }
    event.Skip();
}

void a2dCanvasCommandProcessor::OnBusyEnd(a2dCommandProcessorEvent& event)
{
    if (!event.GetCursorHandled())
    {
        a2dDrawingPart* part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
        if (!part)
            return;
        part->SetCursor(a2dCanvasCursor(a2dCursorId_Arrow));
    }
    event.Skip();
}

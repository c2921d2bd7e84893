#include "canvas/a2dMasterDrawBase.h"

#include "artbase/a2dStockStyles.h"
#include "canvas/a2dArc.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectFilter.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dCommandMasked.h"
#include "canvas/a2dCommand_ConvertMask.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDialogStyle.h"
#include "canvas/a2dCopyMultiTool.h"
#include "canvas/a2dCopyTool.h"
#include "canvas/a2dDragMultiTool.h"
#include "canvas/a2dDragTool.h"
#include "canvas/a2dDrawWirePolylineLTool.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dEllipticArc.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dMovePinTool.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dPort.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dSLine.h"
#include "canvas/a2dSelectCommands.h"
#include "canvas/a2dSelectTool.h"
#include "canvas/a2dSimpleEditPolygonTool.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dStToolEvtHandler.h"
#include "canvas/a2dStyleCommands.h"
#include "canvas/a2dStyleDialog.h"
#include "canvas/a2dText.h"
#include "canvas/a2dTextPropDlgExt.h"
#include "canvas/a2dTransformCommands.h"
#include "canvas/a2dWirePolylineL.h"
#include "canvas/a2dZoomTool.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"


#include <wx/log.h>

#include <cfloat>
#include <cstdlib>

wxIMPLEMENT_ABSTRACT_CLASS(a2dMasterDrawBase, a2dStTool);

wxBEGIN_EVENT_TABLE(a2dMasterDrawBase, a2dStTool)
    EVT_MOUSE_EVENTS(a2dMasterDrawBase::OnMouseEvent)
    EVT_CHAR(a2dMasterDrawBase::OnChar)
    EVT_KEY_DOWN(a2dMasterDrawBase::OnKeyDown)
    EVT_KEY_UP(a2dMasterDrawBase::OnKeyUp)
wxEND_EVENT_TABLE()

namespace
{
// Controller options of a master tool: keys pass the controller, and Control held
// pushes no temporary drag tool.
constexpr wxUint32 masterControllerOptions = 0x1 | 0x4;

// A press turns into a drag beyond this many device pixels in x or y.
constexpr int dragThreshold = 4;

// What the objects passing mask share of their strokes (fills), each taken object
// flagged Bin2; released objects and fixed styles are passed over, and objects that
// draw no area take no part in the fill. An object drawn with its layer's style gives
// the layer's. The number of objects taken.
int GatherStroke(a2dExtStroke& stroke, const a2dCanvasObjectList& objects, a2dCanvasObjectFlagsMask mask,
                 a2dLayers* layers)
{
    int count = 0;
    for (const a2dCanvasObjectPtr& object : objects)
    {
        if (!object || object->GetRelease() || object->GetFixedStyle() || !object->CheckMask(mask))
            continue;
        object->SetBin2(true);
        a2dStroke own = object->GetStroke();
        if (layers && (!own.GetRefData() || own.GetStyle() == a2dSTROKE_LAYER))
            own = layers->GetStroke(object->GetLayer());
        if (count++ == 0)
            stroke.Set(own);
        else
            stroke.Mask(own);
    }
    return count;
}

bool DrawsNoArea(a2dCanvasObject* object)
{
    if (dynamic_cast<a2dPolylineL*>(object) || dynamic_cast<a2dSLine*>(object))
        return true;
    if (a2dArc* arc = dynamic_cast<a2dArc*>(object))
        return arc->GetChord();
    if (a2dEllipticArc* arc = dynamic_cast<a2dEllipticArc*>(object))
        return arc->GetChord();
    return false;
}

int GatherFill(a2dExtFill& fill, const a2dCanvasObjectList& objects, a2dCanvasObjectFlagsMask mask,
               a2dLayers* layers)
{
    int count = 0;
    for (const a2dCanvasObjectPtr& object : objects)
    {
        if (!object || object->GetRelease() || object->GetFixedStyle() || !object->CheckMask(mask) ||
            DrawsNoArea(object.Get()))
            continue;
        object->SetBin2(true);
        a2dFill own = object->GetFill();
        if (layers && (!own.GetRefData() || own.GetStyle() == a2dFILL_LAYER))
            own = layers->GetFill(object->GetLayer());
        if (count++ == 0)
            fill.Set(own);
        else
            fill.Accumulate(own);
    }
    return count;
}

a2dUiRunner& Runner()
{
    static a2dUiRunner fallback;
    a2dUiRunner* runner = a2dGeneralGlobal::GetUiRunner();
    return runner ? *runner : fallback;
}
} // namespace

a2dMasterDrawBase::a2dMasterDrawBase(a2dStToolContr* controller)
    : a2dStTool(controller), m_hitRequest(0.0, 0.0, true)
{
    if (a2dHabitat* habitat = GetToolHabitat())
        m_polylineMode = habitat->GetPolylineMode();
    m_mode = mode_none;
    m_toolcursor = a2dCanvasCursor(cursorMaster);
    m_canvasobject = nullptr;
    if (controller)
    {
        controller->SetOptions(controller->GetOptions() | masterControllerOptions);
        SetEventHandler(new a2dStToolFixedToolStyleEvtHandler(controller));
    }
    if (a2dCanvasGlobals && a2dCanvasGlobals->GetHabitat())
    {
        m_selectStroke = a2dCanvasGlobals->GetHabitat()->GetSelectStroke();
        m_selectFill = a2dCanvasGlobals->GetHabitat()->GetSelectFill();
    }
    a2dDrawer2D* drawer = GetDrawer();
    if (drawer && drawer->HasAlpha())
    {
        SetFill(a2dFill(wxColour(66, 159, 235, 150), a2dFILL_SOLID));
        SetStroke(a2dStroke(wxColour(66, 159, 235, 165), 1, a2dSTROKE_LONG_DASH));
    }
    else
    {
        const a2dFill transparent = a2dStockTransparentFill ? *a2dStockTransparentFill : a2dFill();
        SetFill(transparent);
        SetStroke(a2dStroke(*wxBLACK, 2, a2dSTROKE_LONG_DASH));
        m_selectFill = transparent;
    }
}

a2dMasterDrawBase::~a2dMasterDrawBase() = default;

void a2dMasterDrawBase::FinishOrAbort(bool abort)
{
    a2dStTool::FinishOrAbort(abort);
    m_pressPending = false;
}

a2dCanvasObject* a2dMasterDrawBase::GetModeObject() const
{
    a2dCanvasObject* object = m_modeObject.Get();
    return object && !object->GetRelease() ? object : nullptr;
}

void a2dMasterDrawBase::ClearModeObject()
{
    m_modeObject = nullptr;
    m_wirePartFound = false;
    m_wirePartStroke1 = 0;
    m_wirePartKind = 0;
    m_wirePartIndex = 0;
    m_wirePartDistance = 0.0f;
}

void a2dMasterDrawBase::ShowCursor(long id)
{
    if (a2dDrawingPart* part = GetDrawingPart())
        part->SetCursor(a2dCanvasCursor(id));
}

bool a2dMasterDrawBase::HasSelection() const
{
    a2dCanvasObject* parent = m_parentobject.Get();
    if (!parent || !parent->HasChildren())
        return false;
    for (const a2dCanvasObjectPtr& child : *parent->GetChildObjectList())
        if (child && !child->GetRelease() && child->GetSelected())
            return true;
    return false;
}

int a2dMasterDrawBase::CountSelected() const
{
    a2dCanvasObject* parent = m_parentobject.Get();
    int count = 0;
    if (parent && parent->HasChildren())
        for (const a2dCanvasObjectPtr& child : *parent->GetChildObjectList())
            if (child && !child->GetRelease() && child->GetSelected())
                ++count;
    return count;
}

void a2dMasterDrawBase::SetSecondSelected(a2dCanvasObject* object, bool on)
{
    if (object->GetSelected2() == on)
        return;
    object->SetSelected2(on);
    object->SetSelectPending(true);
}

void a2dMasterDrawBase::SetSelectedFlag(a2dCanvasObject* object, bool on)
{
    if (object->GetSelected() != on)
        object->SetSelected(on);
}

// ----------------------------------------------------------------------------
// push operations
// ----------------------------------------------------------------------------

bool a2dMasterDrawBase::PushSubTool(a2dStTool* tool)
{
    a2dSmrtPtr<a2dStTool> hold = tool;
    a2dStToolContr* controller = GetStToolContr();
    if (!controller)
        return false;
    tool->SetOneShot(true);
    tool->SetSubToolOption(m_subToolOption);
    return controller->PushTool(tool);
}

bool a2dMasterDrawBase::PushZoomTool()
{
    a2dSmrtPtr<a2dZoomTool> tool = new a2dZoomTool(GetStToolContr());
    tool->SetFill(GetFill());
    tool->SetStroke(GetStroke());
    return PushSubTool(tool.Get());
}

bool a2dMasterDrawBase::PushSelectTool()
{
    a2dSmrtPtr<a2dSelectTool> tool = new a2dSelectTool(GetStToolContr());
    tool->SetShiftIsAdd(true);
    tool->SetFill(m_selectFill);
    tool->SetStroke(m_selectStroke);
    return PushSubTool(tool.Get());
}

bool a2dMasterDrawBase::PushDragTool(a2dCanvasObject* object)
{
    a2dCanvasObjectPtr hold = object;
    if (object)
        SelectOnly(object);
    a2dSmrtPtr<a2dDragTool> tool = new a2dDragTool(GetStToolContr(), false, m_xwprev, m_ywprev);
    if (object && object->HasPins())
        tool->SetSnapSourceFeatures(0x400);
    tool->SetConnectAfterDrag(m_connectAfterDrag);
    tool->SetToolCursor(a2dCanvasCursor(cursorDrag));
    tool->SetBusyCursor(a2dCanvasCursor(cursorDrag));
    tool->SetDeleteOnOutsideDrop(true);
    if (!PushSubTool(tool.Get()))
        return false;
    if (object)
        tool->StartDragging(m_x, m_y, object);
    return true;
}

bool a2dMasterDrawBase::PushDragMultiTool(a2dCanvasObject* object, bool keysOnly)
{
    a2dCanvasObjectPtr hold = object;
    a2dCanvasObject* anchor = object;
    if (object && !object->HasPins() && m_parentobject && m_parentobject->HasChildren())
        for (const a2dCanvasObjectPtr& child : *m_parentobject->GetChildObjectList())
            if (child && !child->GetRelease() && child->GetSelected() && child->HasPins())
            {
                anchor = child.Get();
                break;
            }
    a2dSmrtPtr<a2dDragMultiTool> tool = new a2dDragMultiTool(GetStToolContr());
    if (anchor && anchor->HasPins())
        tool->SetSnapSourceFeatures(0x400);
    tool->SetToolCursor(a2dCanvasCursor(cursorDrag));
    tool->SetBusyCursor(a2dCanvasCursor(cursorDrag));
    if (!PushSubTool(tool.Get()))
        return false;
    tool->SetKeysOnly(keysOnly);
    tool->SetConnectAfterDrag(m_connectAfterDrag);
    if (anchor)
        tool->StartDragging(m_x, m_y, anchor);
    return true;
}

bool a2dMasterDrawBase::PushCopyTool(a2dCanvasObject* object)
{
    a2dCanvasObjectPtr hold = object;
    if (object)
        SelectOnly(object);
    a2dSmrtPtr<a2dCopyTool> tool = new a2dCopyTool(GetStToolContr(), false, 0.0, 0.0);
    tool->SetToolCursor(a2dCanvasCursor(cursorDrag));
    tool->SetBusyCursor(a2dCanvasCursor(cursorDrag));
    tool->SetDeleteOnOutsideDrop(true);
    return PushSubTool(tool.Get());
}

bool a2dMasterDrawBase::PushCopyMultiTool(a2dCanvasObject* object)
{
    a2dCanvasObjectPtr hold = object;
    a2dSmrtPtr<a2dCopyMultiTool> tool = new a2dCopyMultiTool(GetStToolContr());
    tool->SetToolCursor(a2dCanvasCursor(cursorCopy));
    tool->SetBusyCursor(a2dCanvasCursor(cursorCopy));
    if (!PushSubTool(tool.Get()))
        return false;
    // Without an object the copy tool starts on the press it gets next.
    if (object)
        tool->StartDragging(m_x, m_y, object);
    return true;
}

bool a2dMasterDrawBase::PushEditTool(a2dCanvasObject* object)
{
    a2dCanvasObjectPtr hold = object;
    if (object)
        SelectOnly(object);
    a2dSmrtPtr<a2dObjectEditTool> tool = new a2dObjectEditTool(GetStToolContr(), 1, true);
    tool->SetToolCursor(a2dCanvasCursor(cursorEditObject));
    tool->SetBusyCursor(a2dCanvasCursor(cursorEditObject));
    if (!PushSubTool(tool.Get()))
        return false;
    if (object)
        tool->StartToEdit(object);
    return true;
}

bool a2dMasterDrawBase::PushEditToolInContext(a2dCanvasObject* object)
{
    a2dCanvasObjectPtr hold = object;
    if (object)
        SelectOnly(object);
    a2dSmrtPtr<a2dObjectEditTool> tool = new a2dObjectEditTool(GetStToolContr(), 1, true);
    if (!PushSubTool(tool.Get()))
        return false;
    if (object)
        tool->StartToEdit(object);
    return true;
}

bool a2dMasterDrawBase::PushMultiEditTool(a2dCanvasObject* /*object*/)
{
    a2dSmrtPtr<a2dMultiEditTool> tool = new a2dMultiEditTool(GetStToolContr());
    tool->SetToolCursor(a2dCanvasCursor(cursorEditObject));
    tool->SetBusyCursor(a2dCanvasCursor(cursorEditObject));
    return PushSubTool(tool.Get());
}

bool a2dMasterDrawBase::PushWireEditTool(a2dCanvasObject* object, int index, int editMode, long cursor)
{
    a2dCanvasObjectPtr hold = object;
    a2dPolygonL* polygon = dynamic_cast<a2dPolygonL*>(object);
    wxCHECK_MSG(polygon, false, "wxStaticCast() used incorrectly");
    SelectOnly(object);
    a2dSmrtPtr<a2dSimpleEditPolygonTool> tool = new a2dSimpleEditPolygonTool(GetStToolContr(), polygon, index, editMode);
    tool->SetToolCursor(a2dCanvasCursor(cursor));
    tool->SetBusyCursor(a2dCanvasCursor(cursor));
    return PushSubTool(tool.Get());
}

bool a2dMasterDrawBase::PushEditWireSegmentTool(a2dCanvasObject* object, int index)
{
    return PushWireEditTool(object, index, 1, cursorEditSegment);
}

bool a2dMasterDrawBase::PushEditWireVertexTool(a2dCanvasObject* object, int index)
{
    return PushWireEditTool(object, index, 0, cursorEditVertex);
}

bool a2dMasterDrawBase::PushEditWireHorizontalTool(a2dCanvasObject* object, int index)
{
    return PushWireEditTool(object, index, 1, cursorEditHorizontal);
}

bool a2dMasterDrawBase::PushEditWireVerticalTool(a2dCanvasObject* object, int index)
{
    return PushWireEditTool(object, index, 1, cursorEditVertical);
}

bool a2dMasterDrawBase::PushEditWireInsertTool(a2dCanvasObject* object, int index)
{
    return PushWireEditTool(object, index, 2, cursorEditInsert);
}

bool a2dMasterDrawBase::PushWireTool(a2dCanvasObject* /*pin*/)
{
    // The wire tool finds the start pin under the press that follows.
    a2dSmrtPtr<a2dDrawWirePolylineLTool> tool = new a2dDrawWirePolylineLTool(GetStToolContr());
    tool->SetPolylineMode(m_polylineMode);
    tool->SetPinClassMode(m_pinClassMode);
    return PushSubTool(tool.Get());
}

bool a2dMasterDrawBase::PushMovePinTool(a2dCanvasObject* object)
{
    a2dCanvasObjectPtr hold = object;
    a2dPin* pin = dynamic_cast<a2dPin*>(object);
    wxCHECK_MSG(pin, false, "wxStaticCast() used incorrectly");
    a2dSmrtPtr<a2dMovePinTool> tool = new a2dMovePinTool(GetStToolContr(), pin, m_xwprev, m_ywprev, false);
    tool->SetToolCursor(a2dCanvasCursor(cursorDrag));
    tool->SetBusyCursor(a2dCanvasCursor(cursorDrag));
    return PushSubTool(tool.Get());
}

bool a2dMasterDrawBase::PushRewirePinTool(a2dCanvasObject* object)
{
    a2dCanvasObjectPtr hold = object;
    a2dPin* pin = dynamic_cast<a2dPin*>(object);
    wxCHECK_MSG(pin, false, "wxStaticCast() used incorrectly");
    a2dCanvasObject* parent = pin->GetParent();
    if (!parent || !parent->IsConnect())
    {
        a2dPin* wirePin = pin->FindWirePin(a2dCanvasObjectFlags::SELECTED);
        if (!wirePin)
            wirePin = pin->FindWirePin(a2dCanvasObjectFlags::ALL);
        pin = wirePin;
    }
    // A pin without a joined wire has nothing to rewire.
    if (!pin)
    {
        m_mode = mode_none;
        return false;
    }
    a2dSmrtPtr<a2dMovePinTool> tool = new a2dMovePinTool(GetStToolContr(), pin, m_xwprev, m_ywprev, true);
    tool->SetToolCursor(a2dCanvasCursor(cursorDrag));
    tool->SetBusyCursor(a2dCanvasCursor(cursorDrag));
    return PushSubTool(tool.Get());
}

// ----------------------------------------------------------------------------
// selection helpers
// ----------------------------------------------------------------------------

void a2dMasterDrawBase::SelectOnly(a2dCanvasObject* object)
{
    if (!object)
        return;
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (m_undoableSelect && processor)
    {
        a2dCommandGroup* group = processor->CommandGroupBegin(_("Select"));
        processor->DeselectAll();
        processor->Submit(new a2dCommand_SetSelectFlag(object, true));
        processor->CommandGroupEnd(group);
        return;
    }
    DeselectAll();
    if (object->GetSelectable())
    {
        SetSelectedFlag(object, true);
        SetSecondSelected(object, true);
    }
}

void a2dMasterDrawBase::SelectOnlyInGroup(a2dCanvasObject* object)
{
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (!processor)
    {
        SelectOnly(object);
        return;
    }
    a2dCommandGroup* group = processor->CommandGroupBegin(_("Select"));
    SelectOnly(object);
    processor->CommandGroupEnd(group);
}

void a2dMasterDrawBase::MarkSecondSelection(a2dCanvasObject* object, bool on)
{
    a2dDrawingPart* part = GetDrawingPart();
    a2dCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    if (shown && shown->HasChildren())
        for (const a2dCanvasObjectPtr& child : *shown->GetChildObjectList())
        {
            if (!child)
                continue;
            if (child->GetSelected2())
                child->SetPending(true);
            child->SetSelected2(false);
        }
    if (object && object->GetSelectable())
        SetSecondSelected(object, on);
    if (a2dDrawing* drawing = GetDrawing())
        drawing->SetUpdatesPending(true);
}

a2dCanvasObject* a2dMasterDrawBase::FindLeftmostSelected() const
{
    a2dCanvasObject* parent = m_parentobject.Get();
    if (!parent || !parent->HasChildren())
        return nullptr;
    a2dCanvasObject* best = nullptr;
    for (const a2dCanvasObjectPtr& child : *parent->GetChildObjectList())
    {
        if (!child || child->GetRelease() || !child->GetVisible() || !child->GetSelected())
            continue;
        if (!best)
        {
            best = child.Get();
            continue;
        }
        const a2dBoundingBox& box = child->GetBbox();
        const a2dBoundingBox& bestBox = best->GetBbox();
        if (box.GetMinX() < bestBox.GetMinX() ||
            (box.GetMinX() == bestBox.GetMinX() && box.GetMaxY() < bestBox.GetMaxY()))
            best = child.Get();
    }
    return best;
}

void a2dMasterDrawBase::ShowSelectionInStatus()
{
    a2dCanvasObject* parent = m_parentobject.Get();
    a2dStToolContr* controller = GetStToolContr();
    if (!parent || !parent->HasChildren() || !controller)
        return;
    a2dBoundingBox box;
    for (const a2dCanvasObjectPtr& child : *parent->GetChildObjectList())
        if (child && !child->GetRelease() && child->GetSelected() && child->GetVisible())
            box.Expand(child->GetBbox());
    if (!box.GetValid())
        return;
    const double scale = GetDrawing() ? GetDrawing()->GetUnitsScale() : 1.0;
    const wxString format = controller->GetNumberFormat();
    SetStatusText(wxString::Format(format + " " + format, box.GetMinX() * scale, box.GetMinY() * scale), 10);
    SetStatusText(wxString::Format("width = " + format + " height = " + format, box.GetWidth() * scale,
                                   box.GetHeight() * scale),
                  11);
}

void a2dMasterDrawBase::MouseDump(const wxMouseEvent& event, wxString text) const
{
    if (event.LeftDown())
        text += "LeftDown";
    if (event.LeftUp())
        text += "LeftUp";
    if (event.LeftDClick())
        text += "LeftDoubleClick";
    if (event.RightDClick())
        text += "RightDoubleClick";
    if (event.Moving() || event.Dragging())
        text += event.Dragging() ? "Dragging" : "Moving";
    if (event.ShiftDown())
        text += " s ";
    if (event.ControlDown())
        text += " c ";
    if (event.AltDown())
        text += " a ";
    if (wxLog::GetLogLevel() > 5)
        wxLogDebug("%s", text);
}

void a2dMasterDrawBase::InitMouseEvent(wxObject* source, wxMouseEvent& event, int x, int y,
                                       const wxMouseEvent& original)
{
    event.m_x = x;
    event.m_y = y;
    event.SetControlDown(original.ControlDown());
    event.SetShiftDown(original.ShiftDown());
    event.SetAltDown(original.AltDown());
    event.SetLeftDown(original.LeftIsDown());
    event.SetMiddleDown(original.MiddleIsDown());
    event.SetRightDown(original.RightIsDown());
    event.SetEventObject(source);
    event.SetId(original.GetId());
}

bool a2dMasterDrawBase::RotateNinety(bool clockwise)
{
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    a2dDrawingPart* part = GetDrawingPart();
    if (!processor || !part || !part->GetShowObject() || !HasSelection())
        return false;
    processor->Submit(new a2dCommand_RotateMask(part->GetShowObject(), clockwise ? 90.0 : -90.0, 0,
                                                a2dCanvasObjectFlags::SELECTED));
    return true;
}

// ----------------------------------------------------------------------------
// style editing on double click
// ----------------------------------------------------------------------------

void a2dMasterDrawBase::EditStyle(a2dCanvasObject* object, bool forceEdit, bool onlySelectedWires)
{
    if (!object || object->GetRelease())
        return;
    a2dCanvasObjectPtr hold = object;
    const auto edit = [&] {
        if (object->GetSelectable())
            SetSelectedFlag(object, m_savedSelected);
        ShowCursor(cursorMaster);
        m_mode = mode_edit;
        PushEditTool(object);
    };

    if (!m_styleEditOnDClick || object->GetFixedStyle() || forceEdit)
    {
        if (dynamic_cast<a2dWirePolylineL*>(object) && !object->GetSelected() && onlySelectedWires)
            return;
        edit();
        return;
    }
    if (dynamic_cast<a2dPort*>(object) || dynamic_cast<a2dCameleonInst*>(object))
    {
        edit();
        return;
    }
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (!processor)
        return;
    if (!m_modalStyleDialog)
    {
        processor->ShowStyleDialog();
        return;
    }
    if (m_textStyleDialog)
    {
        EditStyleTextAware(object);
        return;
    }

    EditStyleByDialog(object, processor, true);
}

void a2dMasterDrawBase::EditStyleByDialog(a2dCanvasObject* object, a2dCanvasCommandProcessor* processor,
                                          bool toSelection)
{
    a2dStyleDialog dialog(GetToolHabitat(), nullptr,
                          wxDEFAULT_DIALOG_STYLE | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxDIALOG_NO_PARENT, true, true);
    dialog.SetFill(object->GetFill());
    dialog.SetStroke(object->GetStroke());
    if (Runner().ShowModal(dialog) != wxID_OK || object->GetRelease())
        return;
    a2dDrawingPart* part = GetDrawingPart();
    if (toSelection && object->GetSelected() && part && part->GetShowObject())
        processor->Submit(new a2dCommand_SetFillStrokeMask(part->GetShowObject(), a2dCanvasObjectFlags::SELECTED));
    else
        // Undoable, and the drawing knows it changed.
        processor->Submit(new a2dCommand_ChangeCanvasObjectStyle(object, dialog.GetFill(), dialog.GetStroke()));
}

bool a2dMasterDrawBase::SubmitStyleToSelection(int id, a2dHabitat* habitat, a2dCanvasObject* shown,
                                               a2dCanvasCommandProcessor* processor)
{
    a2dCanvasObjectList selected;
    if (m_parentobject)
        m_parentobject->CollectObjects(&selected, wxEmptyString, a2dCanvasObjectFlags::SELECTED);
    if (selected.empty())
        return false;
    if (id == a2dHabitat::LayerChangedId)
        processor->Submit(new a2dCommand_SetLayerMask(shown, habitat->GetLayer(), a2dCanvasObjectFlags::SELECTED));
    else
        processor->Submit(new a2dCommand_SetFillStrokeMask(shown, a2dCanvasObjectFlags::SELECTED));
    return true;
}

void a2dMasterDrawBase::DeselectAndEndBusy()
{
    if (HasSelection())
        DeselectAll();
    // Callers use it on the idle master to drop the selection; the busy state and
    // its cursor are ended only when there is one.
    if (m_busy)
        a2dStTool::AbortBusyMode();
}

void a2dMasterDrawBase::EditStyleTextAware(a2dCanvasObject* object)
{
    a2dDrawingPart* part = GetDrawingPart();
    a2dCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (!shown || !processor)
        return;

    const bool wasSelected = object->GetSelected();
    if (object->GetSelectable())
        SetSelectedFlag(object, true);

    const bool isText = dynamic_cast<a2dText*>(object) != nullptr;
    a2dCanvasObjectList kind;
    if (shown->HasChildren())
        for (const a2dCanvasObjectPtr& child : *shown->GetChildObjectList())
            if (child && (dynamic_cast<a2dText*>(child.Get()) != nullptr) == isText)
                kind.push_back(child);

    a2dDrawing* drawing = GetDrawing();
    a2dLayers* layers = drawing ? drawing->GetLayerSetup() : nullptr;
    const double unitsScale = drawing ? drawing->GetUnitsScale() : 1.0;
    a2dExtStroke stroke;
    a2dExtFill fill;
    const int strokes = GatherStroke(stroke, kind, a2dCanvasObjectFlags::SELECTED, layers);
    const int fills = GatherFill(fill, kind, a2dCanvasObjectFlags::SELECTED, layers);
    a2dTextChanges changes;
    if (isText)
        changes.Collect(&kind, a2dCanvasObjectFlags::SELECTED);

    if (strokes > 0 || fills > 0)
    {
        if (!isText)
        {
            a2dDialogStyle dialog(nullptr, fills > 0, unitsScale);
            dialog.SetExtStroke(stroke);
            dialog.SetExtFill(fill);
            if (Runner().ShowModal(dialog) == wxID_OK && !object->GetRelease())
            {
                if (object->GetSelected())
                    processor->Submit(new a2dCommand_SetFillStrokeExtMask(shown, dialog.GetExtStroke(),
                                                                          dialog.GetExtFill(),
                                                                          a2dCanvasObjectFlags::BIN2));
                else
                    processor->Submit(new a2dCommand_ChangeCanvasObjectStyle(
                        object, dialog.GetExtFill().Get(object->GetFill()),
                        dialog.GetExtStroke().Get(object->GetStroke())));
            }
        }
        else
        {
            part->PushCursor(a2dCanvasCursor(a2dCursorId_Wait));
            a2dTextPropDlgExt dialog(GetToolHabitat(), nullptr, false, fills > 0);
            dialog.SetExtStroke(stroke);
            dialog.SetExtFill(fill);
            dialog.SetTextChanges(changes);
            dialog.SetUnitsScale(unitsScale);
            if (Runner().ShowModal(dialog) == wxID_OK && !object->GetRelease())
            {
                if (object->GetSelected())
                {
                    processor->Submit(new a2dCommand_SetFillStrokeExtMask(shown, dialog.GetExtStroke(),
                                                                          dialog.GetExtFill(),
                                                                          a2dCanvasObjectFlags::BIN2));
                    processor->Submit(new a2dCommand_SetTextChangesMask(shown, dialog.GetTextChanges(),
                                                                        a2dCanvasObjectFlags::BIN2));
                }
                else
                    processor->Submit(new a2dCommand_ChangeCanvasObjectStyle(
                        object, dialog.GetExtFill().Get(object->GetFill()),
                        dialog.GetExtStroke().Get(object->GetStroke())));
            }
            part->PopCursor();
        }
    }

    if (object->GetSelectable())
        SetSelectedFlag(object, wasSelected);
    if (shown->HasChildren())
        for (const a2dCanvasObjectPtr& child : *shown->GetChildObjectList())
            if (child)
                child->SetBin2(false);
}

// ----------------------------------------------------------------------------
// events
// ----------------------------------------------------------------------------

void a2dMasterDrawBase::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
    if (!GetActive() || !event.LeftDown())
        return;
    a2dCanvasObject* object = GetModeObject();
    switch (m_mode)
    {
        case mode_zoom:
            PushZoomTool();
            break;
        case mode_select:
            PushSelectTool();
            break;
        case mode_drag:
            if (object)
                PushDragTool(object);
            break;
        case mode_dragmulti:
            if (object)
                PushDragMultiTool(object, false);
            break;
        case mode_copy:
            if (object)
                PushCopyTool(object);
            break;
        case mode_copymulti:
            if (object)
                PushCopyMultiTool(object);
            break;
        case mode_drawwire:
            if (object)
                PushWireTool(object);
            break;
        case mode_editwire_segment:
        case mode_editwire_horizontal:
        case mode_editwire_vertical:
        case mode_editwire_insert:
        case mode_editwire_vertex:
        case mode_movepin:
            if (object)
                PushModeTool(m_mode, object);
            break;
        case mode_none:
            break;
        default:
            m_mode = mode_none;
            break;
    }
    event.Skip();
}

bool a2dMasterDrawBase::SwallowsCharWhileSelecting() const
{
    return !HasSelection() && m_busy && m_dragStarted &&
           (m_mode == mode_zoom || m_mode == mode_select || m_mode == mode_selectnew);
}

void a2dMasterDrawBase::OnChar(wxKeyEvent& event)
{
    event.Skip();
    if (!GetActive())
        return;
    const int code = event.GetKeyCode();
    a2dDrawingPart* part = GetDrawingPart();
    if (code == WXK_SPACE)
        ZoomKey(WXK_SPACE, false);
    else if (code == WXK_DELETE && part)
    {
        wxASSERT_MSG(m_parentobject.Get() == part->GetShowObject(), "m_parentobject == GetDrawingPart()->GetShowObject()");
        a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
        if (processor && m_parentobject)
            processor->Submit(new a2dCommand_DeleteMask(m_parentobject.Get(), a2dCanvasObjectFlags::SELECTED));
        a2dHabitat* habitat = GetToolHabitat();
        if (habitat && habitat->GetConnectionGenerator() && part->GetShowObject())
            habitat->GetConnectionGenerator()->SetPinsToBeginState(part->GetShowObject(), a2dCanvasObjectFlags::VISIBLE);
    }
    if (code == WXK_ESCAPE && HasSelection())
        if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->DeselectAll();
    event.Skip();
}

void a2dMasterDrawBase::OnKeyDown(wxKeyEvent& event)
{
    a2dStToolContr* controller = GetStToolContr();
    a2dSmrtPtr<a2dBaseTool> top = controller ? controller->GetFirstTool() : nullptr;
    const int code = event.GetKeyCode();
    if (code == WXK_ESCAPE)
    {
        if (!m_escapeStopsTool || !top)
        {
            event.Skip();
            return;
        }
        // The master itself is the stack's permanent tool: the controller would push
        // it again and offer it the same key, so only a tool above it is stopped.
        a2dStTool* stTool = dynamic_cast<a2dStTool*>(top.Get());
        if (top.Get() != this && (!stTool || stTool->AllowPop()))
        {
            top->StopTool(true);
            return;
        }
    }
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    const bool anyModifier = event.ControlDown() || event.ShiftDown() || event.AltDown() || event.MetaDown();
    switch (code)
    {
        case WXK_SPACE:
            m_spaceDown = true;
            m_mode = mode_zoom;
            ClearModeObject();
            event.Skip();
            return;
        case 'O':
        case 'o':
            if (anyModifier)
                break;
            m_movePinKeyDown = true;
            return;
        case 'P':
        case 'p':
            if (anyModifier)
                break;
            m_editWireKeyDown = true;
            return;
        case 'R':
        case 'r':
            if (anyModifier)
                break;
            if (a2dHabitat* habitat = GetToolHabitat())
                if (a2dConnectionGenerator* generator = habitat->GetConnectionGenerator())
                    generator->NextRouteMethod();
            return;
        case 'T':
        case 't':
            if (anyModifier)
                break;
            if (a2dHabitat* habitat = GetToolHabitat())
                if (a2dConnectionGenerator* generator = habitat->GetConnectionGenerator())
                    generator->SetRerouteOnDrag(!generator->GetRerouteOnDrag());
            return;
        case 'Z':
        case 'z':
            if (anyModifier || (top && top->GetBusy()))
                break;
            PushZoomTool();
            return;
        case WXK_LEFT:
        case WXK_UP:
        case WXK_RIGHT:
        case WXK_DOWN:
        {
            a2dCanvasObject* first = nullptr;
            if (m_parentobject && m_parentobject->HasChildren())
                for (const a2dCanvasObjectPtr& child : *m_parentobject->GetChildObjectList())
                    if (child && !child->GetRelease() && child->GetSelected())
                    {
                        first = child.Get();
                        break;
                    }
            if (!first)
                break;
            a2dCanvasObjectPtr hold = first;
            a2dHabitat* habitat = GetToolHabitat();
            a2dSmrtPtr<a2dRestrictionEngine> engine = habitat ? habitat->GetRestrictionEngine() : nullptr;
            int threshold = 0;
            if (engine)
            {
                threshold = engine->GetSnapThresHold();
                engine->SetSnapThresHold(0);
                engine->SignalChange();
            }
            if (PushDragMultiTool(first, true) && controller)
                if (a2dSmrtPtr<a2dBaseTool> dragger = controller->GetFirstTool(); dragger && dragger.Get() != this)
                {
                    wxKeyEvent copy(event);
                    dragger->ProcessEvent(copy);
                }
            if (engine)
            {
                engine->SetSnapThresHold(threshold);
                engine->SignalChange();
            }
            return;
        }
        case WXK_NUMPAD_ENTER:
            if (anyModifier)
                break;
            ZoomKey(WXK_NUMPAD_ENTER, false);
            return;
        case WXK_NUMPAD_ADD:
        case WXK_NUMPAD_SUBTRACT:
            if (event.ShiftDown() || event.AltDown() || event.MetaDown())
                break;
            ZoomKey(code, event.ControlDown());
            return;
        default:
            break;
    }
    event.Skip();
}

void a2dMasterDrawBase::OnKeyUp(wxKeyEvent& event)
{
    if (GetActive())
        switch (event.GetKeyCode())
        {
            case 'O':
            case 'o':
                m_movePinKeyDown = false;
                return;
            case 'P':
            case 'p':
                m_editWireKeyDown = false;
                return;
            default:
                break;
        }
    event.Skip();
}

void a2dMasterDrawBase::ZoomKey(int code, bool atMouse)
{
    a2dStToolContr* controller = GetStToolContr();
    if (!controller)
        return;
    if (code == WXK_NUMPAD_ADD)
        atMouse ? controller->ZoomIn2AtMouse() : controller->ZoomIn2();
    else if (code == WXK_NUMPAD_SUBTRACT)
        atMouse ? controller->ZoomOut2AtMouse() : controller->ZoomOut2();
    else
        controller->Zoomout();
}

// ----------------------------------------------------------------------------
// decision steps shared by the hover-deciding master tools
// ----------------------------------------------------------------------------

void a2dMasterDrawBase::ShowHint(const wxString& hint)
{
    SetStatusText(wxGetTranslation(hint), 3);
}

void a2dMasterDrawBase::SetAction(int mode, a2dCanvasObject* object, const wxString& hint, long cursor)
{
    m_mode = mode;
    m_modeObject = object;
    ShowHint(hint);
    ShowCursor(cursor);
}

a2dCanvasObject* a2dMasterDrawBase::HitTestPointer(wxUint32 options)
{
    a2dDrawingPart* part = GetDrawingPart();
    a2dCanvasObject* shown = m_parentobject.Get();
    m_hitRequest = a2dHitEvent(m_xwprev, m_ywprev, true, options, true);
    if (!part || !shown)
        return nullptr;
    a2dIterC ic(part);
    ic.SetLayer(wxLAYER_ALL);
    a2dSmrtPtr<a2dCanvasObjectFilter> filter = new a2dCanvasObjectFilterLayerMask(
        wxLAYER_ALL, a2dCanvasObjectFlags::VISIBLE | a2dCanvasObjectFlags::SELECTABLE, 0);
    ic.SetObjectFilter(filter.Get());
    return shown->IsHitWorld(ic, m_hitRequest);
}

a2dCanvasObject* a2dMasterDrawBase::NearestWireStroke(a2dCanvasObject* wire, const a2dHitEvent& request,
                                                       a2dHit& hit)
{
    a2dCanvasObject* candidate = wire;
    float best = FLT_MAX;
    for (const a2dExtendedResultItem& item : request.m_extended)
        if (dynamic_cast<a2dWirePolylineL*>(item.m_object.Get()) && item.m_hit.m_distance < best &&
            item.m_hit.IsStrokeHit())
        {
            candidate = item.m_object.Get();
            hit = item.m_hit;
            best = item.m_hit.m_distance;
        }
    return candidate;
}

void a2dMasterDrawBase::SetWirePart(a2dCanvasObject* object, const a2dHit& hit)
{
    m_modeObject = object;
    m_wirePartFound = hit.IsHit();
    m_wirePartStroke1 = static_cast<int>(hit.m_stroke1);
    m_wirePartKind = static_cast<int>(hit.m_stroke2);
    m_wirePartIndex = hit.m_index;
    m_wirePartDistance = hit.m_distance;
}

bool a2dMasterDrawBase::ChooseWireHit(a2dCanvasObject* wire, const a2dHitEvent& hitRequest, bool alt)
{
    a2dHit candidateHit;
    a2dCanvasObject* candidate = NearestWireStroke(wire, hitRequest, candidateHit);
    if (!candidate)
        return true;
    SetWirePart(candidate, candidateHit);
    switch (m_wirePartKind)
    {
        case a2dHit::stroke2_vertex:
            if (alt)
                SetAction(mode_editwire_vertex, candidate, "click to remove vertex from wire", cursorDeleteVertexHover);
            else
                SetAction(mode_editwire_vertex, candidate, "drag to move vertex on the wire", cursorEditVertexHover);
            break;
        case a2dHit::stroke2_edgehor:
            if (alt)
                SetAction(mode_editwire_horizontal, candidate, "drag to move segment of the wire", cursorEditHorizontal);
            else
                SetAction(mode_editwire_insert, candidate, "drag to insert vertex on the wire", cursorEditInsert);
            break;
        case a2dHit::stroke2_edgevert:
            if (alt)
                SetAction(mode_editwire_vertical, candidate, "drag to move segment of the wire", cursorEditVertical);
            else
                SetAction(mode_editwire_insert, candidate, "drag to insert vertex on the wire", cursorEditInsert);
            break;
        case a2dHit::stroke2_edgeother:
            if (alt)
                SetAction(mode_editwire_segment, candidate, "drag to move segment, Alt key to insert a vertex on wire",
                          cursorEditSegment);
            else
                SetAction(mode_editwire_insert, candidate, "drag to insert vertex on the wire", cursorEditInsert);
            break;
        default:
            ClearModeObject();
            break;
    }
    return true;
}

bool a2dMasterDrawBase::PickWirePart(const a2dHitEvent& request)
{
    const a2dExtendedResultItem* kept = nullptr;
    float best = FLT_MAX;
    for (const a2dExtendedResultItem& item : request.m_extended)
        if (dynamic_cast<a2dWirePolylineL*>(item.m_object.Get()) && item.m_hit.m_how == a2dHit::hit_stroke &&
            item.m_hit.m_distance < best)
        {
            kept = &item;
            best = item.m_hit.m_distance;
        }
    if (!kept)
        return false;
    // Found: its hit is exactly a stroke hit.
    SetWirePart(kept->m_object.Get(), kept->m_hit);
    switch (m_wirePartKind)
    {
        case a2dHit::stroke2_vertex:
            m_mode = mode_editwire_vertex;
            ShowCursor(cursorEditVertexHover);
            return true;
        case a2dHit::stroke2_edgehor:
            m_mode = mode_editwire_horizontal;
            ShowCursor(cursorEditHorizontal);
            return true;
        case a2dHit::stroke2_edgevert:
            m_mode = mode_editwire_vertical;
            ShowCursor(cursorEditVertical);
            return true;
        case a2dHit::stroke2_edgeother:
            m_mode = mode_editwire_insert;
            ShowCursor(cursorEditInsert);
            return true;
        default:
            ClearModeObject();
            return false;
    }
}

void a2dMasterDrawBase::ResendPress(const wxMouseEvent& event)
{
    a2dStToolContr* controller = GetStToolContr();
    a2dSmrtPtr<a2dBaseTool> top = controller ? controller->GetFirstTool() : nullptr;
    if (!top || top.Get() == this)
        return;
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    InitMouseEvent(this, press, m_xprev2, m_yprev2, event);
    press.SetLeftDown(true);
    top->ProcessEvent(press);
}

a2dCanvasObjectPtr a2dMasterDrawBase::HoverHit(bool dragging, wxUint32 options, a2dConnectionGenerator* generator)
{
    if (dragging)
        return GetModeObject();
    m_mode = mode_none;
    ClearModeObject();
    a2dCanvasObjectPtr hit = HitTestPointer(options);
    generator->SetPinsToBeginState(m_parentobject.Get(), a2dCanvasObjectFlags::VISIBLE);
    return hit;
}

void a2dMasterDrawBase::TakePointer(int x, int y)
{
    m_x = x;
    m_y = y;
    MouseToToolWorld(m_x, m_y, m_xwprev, m_ywprev);
}

void a2dMasterDrawBase::NotePressPoint()
{
    m_dragStarted = false;
    m_dragstartx = m_xprev2 = m_x;
    m_dragstarty = m_yprev2 = m_y;
}

void a2dMasterDrawBase::PressOnNothing(wxMouseEvent& event)
{
    ShowCursor(cursorMaster);
    m_mode = mode_select;
    m_pressPending = false;
    event.Skip();
}

void a2dMasterDrawBase::ResendWireClick(int x, int y)
{
    a2dStToolContr* controller = GetStToolContr();
    a2dDrawingPart* part = GetDrawingPart();
    const int id = part && part->GetDisplayWindow() ? part->GetDisplayWindow()->GetId() : wxID_ANY;
    for (const wxEventType type : { wxEVT_LEFT_DOWN, wxEVT_LEFT_UP })
    {
        a2dSmrtPtr<a2dBaseTool> top = controller ? controller->GetFirstTool() : nullptr;
        if (!top || top.Get() == this)
            break;
        wxMouseEvent synthetic(type);
        synthetic.m_x = x;
        synthetic.m_y = y;
        synthetic.SetControlDown(true);
        synthetic.SetLeftDown(true);
        synthetic.SetEventObject(this);
        synthetic.SetId(id);
        top->ProcessEvent(synthetic);
    }
}

bool a2dMasterDrawBase::PressMovedBeyondThreshold() const
{
    return std::abs(m_x - m_xprev2) > dragThreshold || std::abs(m_y - m_yprev2) > dragThreshold;
}

bool a2dMasterDrawBase::PushModeTool(int mode, a2dCanvasObject* object)
{
    switch (mode)
    {
        case mode_editwire_segment:
            return PushEditWireSegmentTool(object, m_wirePartIndex);
        case mode_editwire_horizontal:
            return PushEditWireHorizontalTool(object, m_wirePartIndex);
        case mode_editwire_vertical:
            return PushEditWireVerticalTool(object, m_wirePartIndex);
        case mode_editwire_insert:
            return PushEditWireInsertTool(object, m_wirePartIndex);
        case mode_editwire_vertex:
            return PushEditWireVertexTool(object, m_wirePartIndex);
        case mode_movepin:
            return PushMovePinTool(object);
        case mode_rewirepin:
            return PushRewirePinTool(object);
        default:
            return false;
    }
}

a2dPin* a2dMasterDrawBase::PinSearch(a2dCanvasObject* hit)
{
    return GeneratedPinAt(hit ? hit : m_parentobject.Get());
}

a2dPin* a2dMasterDrawBase::GeneratedPinAt(a2dCanvasObject* object)
{
    a2dHabitat* habitat = GetToolHabitat();
    a2dConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : nullptr;
    a2dDrawingPart* part = GetDrawingPart();
    a2dCanvasObject* shown = m_parentobject.Get();
    if (!generator || !part || !shown)
        return nullptr;
    if (object)
        generator->GeneratePinsToConnect(part, object, a2dPinClass::Any, a2dConnectTask_StartWire, m_xwprev,
                                         m_ywprev, a2dCanvasObjectFlags::VISIBLE);
    return generator->FindPinsToConnect(shown, m_xwprev, m_ywprev, a2dPinClass::Any, GetHitMarginWorld(),
                                        a2dCanvasObjectFlags::VISIBLE);
}

void a2dMasterDrawBase::DecideWirePin(a2dPin* q, bool gen, bool dragging)
{
    a2dCanvasObject* parent = q->GetParent();
    const bool onWire = parent && parent->IsConnect();
    if (!dragging)
    {
        if (q->GetTemporaryPin() || (onWire && !q->FindNonWirePin(a2dCanvasObjectFlags::ALL)))
            SetAction(mode_drawwire, q, gen ? "start a wire with a click" : "Drag the pin or start a wire with a click",
                      cursorDrawWire);
        else
            SetAction(mode_drawwire, q,
                      q->GetConnectedPinsNr() <= 1 ? "draw a wire from pin, or drag to rewire" : "draw a wire from pin",
                      cursorDrawWire);
        return;
    }
    if (q->GetTemporaryPin())
    {
        if (gen)
            SetAction(mode_drawwire, q, "start a wire with a click", cursorDrawWire);
        return;
    }
    if (gen)
        return;
    if (onWire && !q->FindNonWirePin(a2dCanvasObjectFlags::ALL))
        SetAction(mode_movepin, q, "drag the pin and reroute wires", cursorDrag);
    else if (q->GetConnectedPinsNr() <= 1)
        // The found pin stays the mode object: the rewire push finds the wire pin.
        SetAction(mode_rewirepin, q, "drag to rewire", cursorDrawWire);
    else
        SetAction(mode_drawwire, q, "draw a wire from pin", cursorDrawWire);
}

void a2dMasterDrawBase::DecidePinDrag(a2dPin* q, bool g, bool dragParent)
{
    a2dCanvasObject* parent = q->GetParent();
    const bool onWire = parent && parent->IsConnect();
    if (q->GetTemporaryPin())
        return;
    if (!g && onWire && !q->FindNonWirePin(a2dCanvasObjectFlags::ALL))
        SetAction(mode_movepin, q, "drag the pin and reroute wires", cursorDrag);
    else if (onWire && !q->IsConnectedTo(nullptr))
        SetAction(mode_rewirepin, q, "Rewire this pin", cursorDrawWire);
    else if (onWire && !q->FindNonWirePin(a2dCanvasObjectFlags::ALL))
        SetAction(mode_drawwire, q, "draw a wire from this pin", cursorDrawWire);
    else if (!onWire && q->IsConnectedTo(nullptr))
        SetAction(mode_rewirepin, q, "Rewire this pin", cursorDrawWire);
    else if (dragParent)
    {
        m_mode = mode_drag;
        m_modeObject = parent;
        ShowHint("drag object to new position");
    }
    else
    {
        m_mode = mode_drawwire;
        m_modeObject = q;
    }
}

wxString a2dMasterDrawBase::MasterToolString(bool wireMode) const
{
    wxString name = GetClassInfo() ? wxString(GetClassInfo()->GetClassName()) : wxString();
    if (wireMode)
        name += " Wires";
    else if (m_styleEditOnDClick)
        name += " Dlg";
    return name;
}

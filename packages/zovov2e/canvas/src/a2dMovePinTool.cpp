#include "canvas/a2dMovePinTool.h"

#include "artbase/a2dStockStyles.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRectC.h"

// The record names a2dStTool, not a2dDragTool: the controller's Ctrl handling and
// other kind-of tests must not take a pin move for a drag.
wxIMPLEMENT_CLASS(a2dMovePinTool, a2dStTool);

wxBEGIN_EVENT_TABLE(a2dMovePinTool, a2dDragTool)
    EVT_MOUSE_EVENTS(a2dMovePinTool::OnMouseEvent)
    // The drag tool's character handler, bound again.
    EVT_CHAR(a2dMovePinTool::OnChar)
wxEND_EVENT_TABLE()

a2dMovePinTool::a2dMovePinTool(a2dStToolContr* controller, a2dPin* pin, double x, double y, bool rewire)
    : a2dDragTool(controller), m_pin(pin)
{
    m_deleteOnOutsideDrop = false;
    // The handle's pin copy is joined to the pin and its partners only for the
    // drag: a wire in place of such a join would stay behind on the released handle.
    m_createWiresOnDrag = false;
    m_snapSourceFeatures = 0x400;
    m_snapTargetFeatures = 0x10030400;
    if (a2dStockTransparentFill)
        m_fill = *a2dStockTransparentFill;
    m_stroke = a2dStroke(wxColour(255, 0, 0), 1, a2dSTROKE_SOLID);
    if (!pin)
        return;
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    a2dDrawing* drawing = GetDrawing();
    // A drawing that may not be edited refuses before the pin is disconnected.
    if (m_checkEditable && drawing && !drawing->GetMayEdit())
    {
        wxLogWarning(wxS("You may not edit this drawing"));
        return;
    }
    if (rewire && pin->FindNonWirePin() && pin->GetParent())
    {
        OpenCommandGroup(false);
        pin->GetParent()->DisConnectAt(pin, true);
    }
    if (!drawer)
        return;
    m_x = drawer->WorldToDeviceX(x);
    m_y = drawer->WorldToDeviceY(y);
    BuildHandle(x, y, true);
    if (!StartDragging(m_x, m_y, m_handle.Get()))
        UndoOpenGroup();
}

a2dMovePinTool::~a2dMovePinTool()
{
    m_handlePin = nullptr;
    m_handle = nullptr;
    m_pin = nullptr;
}

a2dPin* a2dMovePinTool::GetPin() const
{
    return m_pin.Get();
}

void a2dMovePinTool::AdjustRenderOptions()
{
    a2dDragTool::AdjustRenderOptions();
    m_renderOriginal = false;
}

void a2dMovePinTool::UndoOpenGroup()
{
    if (!m_commandgroup)
        return;
    a2dSmrtPtr<a2dCommandGroup> group = m_commandgroup;
    CloseCommandGroup();
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (processor && !m_commandgroup && processor->GetCurrentCommand() == group.Get())
    {
        processor->Undo();
        if (a2dCommand* current = processor->GetCurrentCommand())
            processor->GetCurrentGroup()->ClearAfter(current);
        else
            processor->ClearCommands();
    }
}

void a2dMovePinTool::BuildHandle(double x, double y, bool styled)
{
    const double margin = GetHitMarginWorld();
    m_handle = new a2dRectC(x, y, 4 * margin, 4 * margin, 0.0, 0.0);
    m_handle->SetToolOwned(true);
    if (styled)
    {
        m_handle->SetFill(m_fill);
        m_handle->SetStroke(m_stroke);
    }
    m_handlePin = dynamic_cast<a2dPin*>(m_pin->Clone(CloneOptions(7)));
    if (!m_handlePin)
    {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        return;
    }
    m_handlePin->SetTemporaryPin(false);
    m_handlePin->SetPosXY(0.0, 0.0);
    m_handlePin->SetParent(m_handle.Get());
    m_handle->Append(m_handlePin.Get());
    m_handle->HasPins(true);
    if (m_handle->GetSelectable())
    {
        m_handle->SetSelectPending(true);
        m_handle->SetSelected(true);
    }
    m_pin->ConnectLinkedPins(false);
    m_pin->ConnectTo(m_handlePin.Get());
    m_handlePin->ConnectPinsOf(m_pin.Get(), false);
    if (a2dDrawingPart* part = GetDrawingPart())
        if (a2dCanvasObject* shown = part->GetShowObject())
        {
            m_handle->SetRoot(shown->GetRoot());
            shown->Append(m_handle.Get());
        }
}

bool a2dMovePinTool::EnterBusyMode()
{
    if (!a2dDragTool::EnterBusyMode())
        return false;
    ReleaseMouse();
    if (a2dDrawingPart* part = GetDrawingPart())
        part->ClearCorridor();
    return true;
}

void a2dMovePinTool::AbortBusyMode()
{
    a2dSmrtPtr<a2dMovePinTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    a2dDragTool::AbortBusyMode();
    // The pin copy was linked into the pin's connections directly: it leaves them.
    if (m_handle)
    {
        if (m_handlePin)
            m_handle->DisConnectAt(m_handlePin.Get(), false);
        m_handle->SetRelease(true);
    }
}

void a2dMovePinTool::FinishOrAbort(bool /*abort*/)
{
    if (m_busy)
        AbortBusyMode();
    if (m_commandgroup)
        CloseCommandGroup();
}

void a2dMovePinTool::FinishBusyMode(bool closeCommandGroup)
{
    a2dSmrtPtr<a2dMovePinTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    if (!m_handle || !m_canvasobject || !m_pin)
    {
        if (m_busy)
            a2dStTool::FinishBusyMode(closeCommandGroup);
        return;
    }
    m_handle->SetRelease(true);
    m_handle->SetDoConnect(m_savedDoConnect);
    ReleaseMouse();
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (processor)
        processor->Submit(new a2dCommand_SetCanvasProperty(m_handle.Get(), a2dCanvasObject::PROPID_TransformMatrix,
                                                           m_canvasobject->GetTransformMatrix()));
    if (a2dConnectionGenerator* generator = Generator())
        generator->RerouteWires(true, true);

    a2dCanvasObject* owner = m_pin->GetParent();
    const bool ownerOwned = owner ? owner->GetToolOwned() : false;
    const bool copyOwned = m_canvasobject->GetToolOwned();
    if (owner)
        owner->SetToolOwned(true);
    m_handle->SetToolOwned(true);
    m_canvasobject->SetToolOwned(true);
    a2dPinClass* pinClass = m_pin->GetPinClass();
    a2dConnectionGenerator* generator = pinClass ? pinClass->GetConnectionGenerator() : nullptr;
    a2dDrawingPart* part = GetDrawingPart();
    if (generator && part && part->GetShowObject())
    {
        a2dPin* found = generator->FindPinsToConnectToPin(part->GetShowObject(), m_pin.Get(),
                                                          a2dConnectTask_PinsNearPin, GetHitMarginWorld() / 10,
                                                          a2dCanvasObjectFlags::VISIBLE);
        if (found && !m_pin->IsConnectedTo(found) && processor)
            processor->Submit(new a2dCommand_ConnectPins(m_pin.Get(), found));
    }
    if (owner)
        owner->SetToolOwned(ownerOwned);
    m_canvasobject->SetToolOwned(copyOwned);
    m_handle->DisConnectAt(m_handlePin.Get(), false);
    if (m_busy)
        a2dStTool::FinishBusyMode(closeCommandGroup);
}

void a2dMovePinTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    a2dSmrtPtr<a2dMovePinTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    m_x = event.GetX();
    m_y = event.GetY();
    MouseToToolWorld(m_x, m_y, m_xwprev, m_ywprev);
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN && !m_busy)
    {
        a2dHabitat* habitat = GetToolHabitat();
        a2dConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : nullptr;
        a2dDrawingPart* part = GetDrawingPart();
        a2dPin* found = generator && part && part->GetShowObject()
                            ? generator->FindPinsToConnect(part->GetShowObject(), m_xwprev, m_ywprev,
                                                           a2dPinClass::Any, GetHitMarginWorld(),
                                                           a2dCanvasObjectFlags::VISIBLE)
                            : nullptr;
        if (!found)
            return;
        m_pin = found;
        BuildHandle(m_xwprev, m_ywprev, false);
        if (!StartDragging(m_x, m_y, m_handle.Get()) && m_handle)
        {
            m_handle->DisConnectAt(m_handlePin.Get(), false);
            m_handle->SetRelease(true);
        }
        return;
    }
    if (type == wxEVT_RIGHT_DOWN)
    {
        event.Skip();
        return;
    }
    a2dDragTool::OnMouseEvent(event);
    if (type == wxEVT_LEFT_UP)
        if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->SetCurrentCanvasObject(nullptr);
}

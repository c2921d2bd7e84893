#include "canvas/a2dDrawWirePolylineLTool.h"

#include <wx/window.h>

#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dWireCommands.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"
#include "general/a2dUiRunner.h"

#include <cmath>
#include <cstdlib>

typedef void (wxEvtHandler::*a2dWireCommandEventFunction)(a2dCommandProcessorEvent&);

wxIMPLEMENT_CLASS(a2dDrawWirePolylineLTool, a2dDrawPolylineLTool);

wxBEGIN_EVENT_TABLE(a2dDrawWirePolylineLTool, a2dDrawPolylineLTool)
    EVT_MOUSE_EVENTS(a2dDrawWirePolylineLTool::OnMouseEvent)
    EVT_KEY_DOWN(a2dDrawWirePolylineLTool::OnKeyDown)
    EVT_CHAR(a2dDrawWirePolylineLTool::OnChar)
    // Undo, redo and may-redo are the polygon tool's; only may-undo differs.
    wx__DECLARE_EVT0(a2dEVT_COMMAND_CANUNDO,
                     wxEVENT_HANDLER_CAST(a2dWireCommandEventFunction, a2dDrawWirePolylineLTool::OnCanUndoEvent))
    EVT_IDLE(a2dDrawWirePolylineLTool::OnIdle)
wxEND_EVENT_TABLE()

namespace
{
const a2dCanvasObjectFlagsMask s_visible = a2dCanvasObjectFlags::VISIBLE;

int ShowMessage(const wxString& message)
{
    a2dUiRunner* runner = a2dGeneralGlobal::GetUiRunner();
    return runner ? runner->MessageBox(message, _("Connect"), wxOK | wxICON_INFORMATION, nullptr) : wxOK;
}

a2dConnectionGenerator* GeneratorOf(a2dPin* pin)
{
    a2dPinClass* pinClass = pin ? pin->GetPinClass() : nullptr;
    return pinClass ? pinClass->GetConnectionGenerator() : nullptr;
}
} // namespace

a2dDrawWirePolylineLTool::a2dDrawWirePolylineLTool(a2dStToolContr* controller)
    : a2dDrawPolylineLTool(controller)
{
    if (controller)
        SetEventHandler(controller->GetDefaultToolEventHandlerFixedStyle());
    m_snapSourceFeatures = 0x400;
    m_snapTargetFeatures = 0x1003E800;
    m_toolBusyCursor = wxCursor(wxCURSOR_ARROW);
}

void a2dDrawWirePolylineLTool::AdjustRenderOptions()
{
    m_renderOriginal = true;
    m_renderEditcopyOnTop = false;
    m_renderEditcopy = true;
    m_renderEditcopyRectangle = false;
}

void a2dDrawWirePolylineLTool::RestorePins()
{
    a2dHabitat* habitat = GetToolHabitat();
    a2dConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : nullptr;
    a2dDrawingPart* part = GetDrawingPart();
    if (generator && part && part->GetShowObject())
        generator->SetPinsToEndState(part->GetShowObject(), s_visible);
}

void a2dDrawWirePolylineLTool::SetActive(bool active)
{
    if (!active && GetDrawingPart())
        RestorePins();
    a2dDrawPolylineLTool::SetActive(active);
}

void a2dDrawWirePolylineLTool::FinishBusyMode(bool /*closeCommandGroup*/)
{
    RestorePins();
    a2dDrawPolylineLTool::FinishBusyMode(true);
}

void a2dDrawWirePolylineLTool::AbortBusyMode()
{
    RestorePins();
    a2dDrawPolylineLTool::AbortBusyMode();
}

void a2dDrawWirePolylineLTool::SnapOwn(double& x, double& y) const
{
    a2dHabitat* habitat = GetToolHabitat();
    a2dRestrictionEngine* engine = habitat ? habitat->GetRestrictionEngine() : nullptr;
    if (!engine)
        return;
    const wxUint32 saved = engine->GetSnapSourceFeatures();
    if (m_snapSourceFeatures)
    {
        engine->SetSnapSourceFeatures(m_snapSourceFeatures);
        engine->SignalChange();
    }
    engine->RestrictPoint(x, y, m_snapTargetFeatures, true);
    if (m_snapSourceFeatures)
    {
        engine->SetSnapSourceFeatures(saved);
        engine->SignalChange();
    }
}

a2dPin* a2dDrawWirePolylineLTool::FindStartPin(double x, double y)
{
    a2dHabitat* habitat = GetToolHabitat();
    a2dConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : nullptr;
    a2dDrawingPart* part = GetDrawingPart();
    if (!generator || !part || !part->GetShowObject())
        return nullptr;
    a2dPin* pin = generator->FindPinsToConnect(part->GetShowObject(), x, y, a2dPinClass::Any, GetHitMarginWorld(),
                                               s_visible);
    if (!pin)
        return nullptr;
    switch (m_pinClassMode)
    {
    case 0:
        m_startPinClass = generator->GetReturnPinClass();
        return pin;
    case 1:
    case 2:
    case 4:
        m_startPinClass = pin->GetPinClass();
        return pin;
    default:
        return nullptr;
    }
}

a2dPin* a2dDrawWirePolylineLTool::MovingEndPin(a2dCanvasObject* wire) const
{
    return wire ? wire->HasPinNamed(m_reverse ? wxS("begin") : wxS("end")) : nullptr;
}

void a2dDrawWirePolylineLTool::UndoAttempt()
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

void a2dDrawWirePolylineLTool::StartWire()
{
    double x = m_xwprev;
    double y = m_ywprev;
    SnapOwn(x, y);
    a2dPinPtr pin = FindStartPin(x, y);
    if (!pin)
        pin = FindStartPin(m_xwprev, m_ywprev);
    if (!pin)
    {
        ShowMessage(_("A connection must start at a pin or another connection"));
        if (m_oneshot)
            StopTool(false);
        return;
    }
    a2dCanvasObjectPtr owner = pin->GetParent();
    if (!owner || !owner->GetDoConnect())
        return;
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    a2dDrawingPart* part = GetDrawingPart();
    OpenCommandGroupNamed(wxS("create connection"));
    if (pin->GetTemporaryPin())
    {
        a2dPinPtr permanent = dynamic_cast<a2dPin*>(pin->Clone(a2dObject::clone_deep));
        if (permanent && processor)
        {
            permanent->SetTemporaryPin(false);
            processor->Submit(new a2dCommand_AddObject(owner.Get(), permanent.Get()));
            pin = permanent;
        }
    }
    if (m_splitWires && pin->IsDynamicPin() && owner->IsConnect() && processor && part && part->GetShowObject())
        processor->Submit(new a2dCommand_SplitAtPin(part->GetShowObject(), pin.Get(), GetHitMarginWorld()));
    const double startX = pin->GetAbsX();
    const double startY = pin->GetAbsY();
    a2dCanvasObject* parent = pin->GetParent() ? pin->GetParent() : owner.Get();
    m_original = parent->CreateConnectObject(m_parentobject.Get(), pin.Get(), nullptr, true);
    if (!m_original)
    {
        // No template wire fits the pin: nothing of the attempt stays.
        UndoAttempt();
        return;
    }
    a2dCanvasObjectPtr wire = m_original;
    wire->SetToolOwned(true);
    wire->SetPending(true);
    wire->SetGeneratePins(false);
    if (a2dConnectionGenerator* generator = GeneratorOf(pin.Get()))
        m_reverse = generator->GetReverse();
    wire->EliminateMatrix();
    if (!EnterBusyMode())
    {
        // Refused (a drawing that may not be edited): the wire made for it goes.
        wire->SetToolOwned(false);
        m_original = nullptr;
        UndoAttempt();
        return;
    }
    if (m_canvasobject)
        m_canvasobject->RemovePins(true, false, true);
    a2dPolygonL* copy = dynamic_cast<a2dPolygonL*>(m_canvasobject.Get());
    m_points = copy ? copy->GetSegments() : nullptr;
    a2dPin* moving = MovingEndPin(wire.Get());
    m_endPinClass = moving ? moving->GetPinClass() : nullptr;
    Record(wxS("polylinewire"));
    Record(a2dFormatC("addpoint %f %f ", startX, startY));
    m_corner = m_cornerOn ? AppendToCopy(startX, startY) : nullptr;
    m_point = AppendToCopy(startX, startY);
    m_prevX = startX;
    m_prevY = startY;
    SetEngineLastPoint(startX, startY);
    m_startPosX = m_x;
    m_startPosY = m_y;
    m_pending = true;
}

void a2dDrawWirePolylineLTool::RubberBand()
{
    double x = m_xwprev;
    double y = m_ywprev;
    SnapOwn(x, y);
    a2dPin* moving = MovingEndPin(m_original.Get());
    a2dDrawingPart* part = GetDrawingPart();
    a2dCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    if (moving)
    {
        moving->SetAbsXY(x, y);
        a2dConnectionGenerator* generator = GeneratorOf(moving);
        if (generator && shown)
        {
            generator->SetPinsToBeginState(shown, s_visible);
            generator->GeneratePinsToConnect(part, shown, moving->GetPinClass(), a2dConnectTask_DragWireEnd, x, y,
                                             s_visible);
            a2dPin* found = nullptr;
            if (m_pinClassMode <= 2 || m_pinClassMode == 4)
                found = generator->FindPinsToConnectToPin(shown, moving, a2dConnectTask_PinsNearPin,
                                                          GetHitMarginWorld(), s_visible);
            SetStatusText(found ? _("Click to end wire at this pin")
                                : _("Click to add vertex or end wire at other pin or at Double Click"),
                          3);
        }
    }
    a2dDrawer2D* drawer = GetDrawer();
    if (drawer)
    {
        const double dxPx = m_x - drawer->WorldToDeviceX(m_prevX);
        const double dyPx = m_y - drawer->WorldToDeviceY(m_prevY);
        if (std::sqrt(dxPx * dxPx + dyPx * dyPx) < 25)
            m_horizontalFirst = std::fabs(y - m_prevY) <= std::fabs(x - m_prevX);
    }
    m_cornerX = m_horizontalFirst ? x : m_prevX;
    m_cornerY = m_horizontalFirst ? m_prevY : y;
    if (m_cornerOn && m_corner)
        m_corner->SetPoint(m_cornerX, m_cornerY);
    if (m_point)
        m_point->SetPoint(x, y);
    if (m_canvasobject)
        m_canvasobject->SetPending(true);
    m_pending = true;
    WriteVertexStatus(x, y);
}

void a2dDrawWirePolylineLTool::Hover()
{
    double x = m_xwprev;
    double y = m_ywprev;
    SnapPoint(x, y);
    a2dHabitat* habitat = GetToolHabitat();
    a2dConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : nullptr;
    a2dDrawingPart* part = GetDrawingPart();
    a2dCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    if (!generator || !shown)
        return;
    generator->SetPinsToBeginState(shown, s_visible);
    // Objects ask the class's generator for their pins; the stock class that matches
    // any pin has none, and then the standard class stands in for it.
    a2dPinClass* any = a2dPinClass::Any && a2dPinClass::Any->GetConnectionGenerator() ? a2dPinClass::Any
                                                                                        : a2dPinClass::Standard;
    generator->GeneratePinsToConnect(part, shown, any, a2dConnectTask_StartWire, m_xwprev, m_ywprev, s_visible);
    if (m_pinClassMode == 0 || m_pinClassMode == 4)
        generator->FindPinsToConnect(shown, m_xwprev, m_ywprev, a2dPinClass::Any, GetHitMarginWorld(), s_visible);
    else if ((m_pinClassMode == 1 || m_pinClassMode == 2) && m_startPinClass)
        generator->FindPinsToConnect(shown, m_xwprev, m_ywprev, m_startPinClass, GetHitMarginWorld(), s_visible);
}

void a2dDrawWirePolylineLTool::RemoveRepeatedVertices()
{
    a2dPolygonL* wire = dynamic_cast<a2dPolygonL*>(m_original.Get());
    a2dVertexList* list = wire ? wire->GetSegments() : nullptr;
    if (!list)
        return;
    for (size_t i = 0; i + 1 < list->size();)
    {
        const a2dLineSegment* a = (*list)[i];
        const a2dLineSegment* b = (*list)[i + 1];
        if (a->m_x == b->m_x && a->m_y == b->m_y)
            list->RemoveAt(i + 1);
        else
            ++i;
    }
}

void a2dDrawWirePolylineLTool::SettleWire()
{
    if (m_original)
    {
        m_original->SetPending(true);
        m_original->SetGeneratePins(true);
        m_original->SetToolOwned(false);
    }
    RestorePins();
}

void a2dDrawWirePolylineLTool::FinishOrAbortByStart()
{
    a2dHabitat* habitat = GetToolHabitat();
    const double handle = habitat ? habitat->GetHandleSize() : 0.0;
    if (std::abs(m_x - m_startPosX) > handle || std::abs(m_y - m_startPosY) > handle)
        EditNewObject(m_original.Get());
    else
        AbortBusyMode();
}

void a2dDrawWirePolylineLTool::AddVertexOrEnd()
{
    a2dSmrtPtr<a2dDrawWirePolylineLTool> hold = this;
    const double rawX = m_xwprev;
    const double rawY = m_ywprev;
    double x = rawX;
    double y = rawY;
    SnapOwn(x, y);
    if (m_point)
        m_point->SetPoint(x, y);
    a2dCanvasObjectPtr wire = m_original;
    if (!wire)
        return;
    wire->RemovePins(true, true, false);
    a2dPin* moving = MovingEndPin(wire.Get());
    if (a2dPin* copyEnd = MovingEndPin(m_canvasobject.Get()))
        copyEnd->SetAbsXY(x, y);
    if (!moving)
        return;
    moving->SetAbsXY(x, y);
    a2dDrawingPart* part = GetDrawingPart();
    a2dCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    a2dConnectionGenerator* generator = GeneratorOf(moving);
    a2dPinPtr found;
    if (generator && shown)
    {
        found = generator->FindPinsToConnectToPin(shown, moving, a2dConnectTask_PinsNearPin, GetHitMarginWorld(),
                                                  s_visible);
        if (!found)
        {
            moving->SetAbsXY(rawX, rawY);
            found = generator->FindPinsToConnectToPin(shown, moving, a2dConnectTask_PinsNearPin,
                                                      GetHitMarginWorld(), s_visible);
        }
    }
    a2dDrawer2D* drawer = GetDrawer();
    if (drawer && std::abs(m_x - drawer->WorldToDeviceX(m_prevX)) <= 2 &&
        std::abs(m_y - drawer->WorldToDeviceY(m_prevY)) <= 2)
        return;
    if (found)
    {
        a2dPinClass* foundClass = found->GetPinClass();
        if (!foundClass || !foundClass->CanConnectTo(moving->GetPinClass()))
        {
            ShowMessage(_("You cannot connect to this end pin"));
            return;
        }
        SetEngineLastPoint(x, y);
        x = found->GetAbsX();
        y = found->GetAbsY();
    }
    else
        SetEngineLastPoint(x, y);
    moving->SetAbsXY(x, y);
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    const int index = m_reverse ? 0 : -1;
    if (m_cornerOn)
    {
        m_cornerX = m_horizontalFirst ? x : m_prevX;
        m_cornerY = m_horizontalFirst ? m_prevY : y;
        if (m_corner)
            m_corner->SetPoint(m_cornerX, m_cornerY);
        if (processor)
            processor->Submit(new a2dCommand_AddPoint(wire.Get(), m_cornerX, m_cornerY, index, false));
    }
    if (processor)
        processor->Submit(new a2dCommand_AddPoint(wire.Get(), x, y, index, false));
    if (m_point)
        m_point->SetPoint(x, y);
    if (m_cornerOn)
        m_corner = AppendToCopy(x, y);
    m_point = AppendToCopy(x, y);
    m_prevX = x;
    m_prevY = y;
    Record(a2dFormatC("addpoint %f %f ", x, y));
    RemoveRepeatedVertices();
    if (!found)
        return;
    if (found->GetTemporaryPin() && found->GetParent() && processor)
    {
        a2dPinPtr permanent = dynamic_cast<a2dPin*>(found->Clone(a2dObject::clone_deep));
        if (permanent)
        {
            permanent->SetTemporaryPin(false);
            processor->Submit(new a2dCommand_AddObject(found->GetParent(), permanent.Get()));
            found = permanent;
        }
    }
    if (processor)
        processor->Submit(new a2dCommand_ConnectPins(moving, found.Get()));
    if (m_splitWires && found->IsDynamicPin() && found->GetParent() && found->GetParent()->IsConnect() && processor &&
        shown)
        processor->Submit(new a2dCommand_SplitAtPin(shown, found.Get(), GetHitMarginWorld()));
    Record(wxS("end"));
    SettleWire();
    EditNewObject(wire.Get());
}

void a2dDrawWirePolylineLTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    a2dSmrtPtr<a2dDrawWirePolylineLTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    TakeMousePoint(event);
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN)
    {
        m_ignoreNextLeftUp = false;
        m_pressX = m_x;
        m_pressY = m_y;
        return;
    }
    if (type == wxEVT_LEFT_UP)
    {
        if (m_busy)
            AddVertexOrEnd();
        else if (m_ignoreNextLeftUp)
            m_ignoreNextLeftUp = false;
        else if (std::abs(m_x - m_pressX) <= 2 && std::abs(m_y - m_pressY) <= 2)
            StartWire();
        else
            ShowMessage(_("you can not drag a pin"));
        return;
    }
    if (type == wxEVT_MOTION)
    {
        if (m_busy)
            RubberBand();
        else if (!event.LeftIsDown() && !event.MiddleIsDown() && !event.RightIsDown())
            Hover();
        else
            event.Skip();
        return;
    }
    if (type == wxEVT_LEFT_DCLICK && m_busy)
    {
        m_ignoreNextLeftUp = true;
        EndAtPointer();
        return;
    }
    if (type == wxEVT_RIGHT_UP && m_busy)
    {
        m_ignoreNextLeftUp = true;
        double x = m_xwprev;
        double y = m_ywprev;
        SnapPoint(x, y);
        a2dPolygonL* wire = dynamic_cast<a2dPolygonL*>(m_original.Get());
        a2dVertexList* list = wire ? wire->GetSegments() : nullptr;
        double endX = m_prevX;
        double endY = m_prevY;
        if (m_reverse && list && list->front())
        {
            endX = list->front()->m_x;
            endY = list->front()->m_y;
        }
        if (a2dPin* moving = MovingEndPin(m_original.Get()))
            moving->SetAbsXY(endX, endY);
        Record(wxS("end"));
        SettleWire();
        const size_t count = list ? list->size() : 0;
        if (count > (m_cornerOn ? 2u : 1u))
            EditNewObject(m_original.Get());
        else
            AbortBusyMode();
        return;
    }
    event.Skip();
}

void a2dDrawWirePolylineLTool::OnKeyDown(wxKeyEvent& event)
{
    if (!m_busy)
    {
        event.Skip();
        return;
    }
    a2dSmrtPtr<a2dDrawWirePolylineLTool> hold = this;
    switch (event.GetKeyCode())
    {
    case WXK_ESCAPE:
        AbortBusyMode();
        return;
    case WXK_SPACE:
    {
        AddVertexOrEnd();
        if (!m_busy)
            return;
        EndAtPointer();
        return;
    }
    default:
        event.Skip();
    }
}

void a2dDrawWirePolylineLTool::OnChar(wxKeyEvent& event)
{
    if (!m_busy || !m_canvasobject)
    {
        event.Skip();
        return;
    }
    double sx = 0.0;
    double sy = 0.0;
    GetKeyboardStep(sx, sy);
    bool arrow = true;
    switch (event.GetKeyCode())
    {
    case WXK_TAB:
        SetPolylineMode((m_polylineMode + 1) % 3);
        return;
    case WXK_LEFT:
        m_xwprev -= sx;
        break;
    case WXK_UP:
        m_ywprev += sy;
        break;
    case WXK_RIGHT:
        m_xwprev += sx;
        break;
    case WXK_DOWN:
        m_ywprev -= sy;
        break;
    default:
        arrow = false;
        event.Skip();
        break;
    }
    if (arrow && m_point)
        m_point->SetPoint(m_xwprev, m_ywprev);
    WarpToMovingPoint();
    if (arrow)
        m_pending = true;
}

void a2dDrawWirePolylineLTool::EndAtPointer()
{
    double x = m_xwprev;
    double y = m_ywprev;
    SnapPoint(x, y);
    Record(wxS("end"));
    SettleWire();
    FinishOrAbortByStart();
}

void a2dDrawWirePolylineLTool::RenewWireCopy(double cornerX, double cornerY, double x, double y)
{
    a2dStDrawTool::CreateToolObjects();
    if (m_canvasobject)
        m_canvasobject->RemovePins(true, false, true);
    a2dPolygonL* copy = dynamic_cast<a2dPolygonL*>(m_canvasobject.Get());
    m_points = copy ? copy->GetSegments() : nullptr;
    m_corner = m_cornerOn ? AppendToCopy(cornerX, cornerY) : nullptr;
    m_point = AppendToCopy(x, y);
}

void a2dDrawWirePolylineLTool::PinAtMovingPoint()
{
    if (a2dPin* moving = MovingEndPin(m_original.Get()))
        if (m_point)
            moving->SetAbsXY(m_point->m_x, m_point->m_y);
}

void a2dDrawWirePolylineLTool::SetPolylineMode(int mode)
{
    m_polylineMode = mode;
    m_cornerOn = mode == 1 || mode == 2;
    m_horizontalFirst = mode != 2;
    m_cornerX = m_horizontalFirst ? m_xwprev : m_prevX;
    m_cornerY = m_horizontalFirst ? m_prevY : m_ywprev;
    if (!m_canvasobject)
        return;
    a2dPolygonL* wire = dynamic_cast<a2dPolygonL*>(m_original.Get());
    if (wire && wire->GetSegments() && wire->GetSegments()->size() > 0)
    {
        RemoveToolObjects();
        if (a2dDrawingPart* part = GetDrawingPart())
            part->Update(41);
        RenewWireCopy(m_cornerX, m_cornerY, m_xwprev, m_ywprev);
    }
    PinAtMovingPoint();
    if (m_original)
        m_original->SetPending(true);
    if (m_canvasobject)
        m_canvasobject->SetPending(true);
    m_pending = true;
}

void a2dDrawWirePolylineLTool::RebuildEditCopy()
{
    a2dPolygonL* wire = dynamic_cast<a2dPolygonL*>(m_original.Get());
    a2dVertexList* list = wire ? wire->GetSegments() : nullptr;
    if (list && list->size() > 0)
    {
        const a2dLineSegment* last = m_reverse ? list->front() : list->back();
        const double x = last->m_x;
        const double y = last->m_y;
        RemoveToolObjects();
        RenewWireCopy(x, y, x, y);
        m_xwprev = m_prevX = x;
        m_ywprev = m_prevY = y;
    }
    PinAtMovingPoint();
}

void a2dDrawWirePolylineLTool::OnCanUndoEvent(a2dCommandProcessorEvent& event)
{
    if (m_busy)
        event.Veto(!(!m_halted && dynamic_cast<a2dCommand_AddPoint*>(event.GetCommand())));
}

void a2dDrawWirePolylineLTool::OnIdle(wxIdleEvent&)
{
    // The polygon tool's overlay never shows for wires.
}

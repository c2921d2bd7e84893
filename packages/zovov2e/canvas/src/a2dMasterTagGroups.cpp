#include "canvas/a2dMasterTagGroups.h"

#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dWirePolylineL.h"

wxIMPLEMENT_CLASS(a2dMasterTagGroups, a2dMasterDrawBase);

wxBEGIN_EVENT_TABLE(a2dMasterTagGroups, a2dMasterDrawBase)
    EVT_MOUSE_EVENTS(a2dMasterTagGroups::OnMouseEvent)
    EVT_CHAR(a2dMasterTagGroups::OnChar)
    EVT_KEY_DOWN(a2dMasterTagGroups::OnKeyDown)
    EVT_KEY_UP(a2dMasterTagGroups::OnKeyUp)
wxEND_EVENT_TABLE()

namespace
{
bool IsWire(const a2dCanvasObject* object)
{
    return dynamic_cast<const a2dWirePolylineL*>(object) != nullptr;
}
} // namespace

a2dMasterTagGroups::a2dMasterTagGroups(a2dStToolContr* controller)
    : a2dMasterDrawBase(controller)
{
}

void a2dMasterTagGroups::AbortBusyMode()
{
    DeselectAndEndBusy();
}

void a2dMasterTagGroups::SetSelectedMarked(a2dCanvasObject* object, bool on)
{
    if (object->GetSelected() == on)
        return;
    object->SetSelected(on);
    object->SetSelectPending(true);
}

// ----------------------------------------------------------------------------
// the decision
// ----------------------------------------------------------------------------

void a2dMasterTagGroups::DecideAction(bool ctrlDown, bool shiftDown)
{
    m_mode = mode_none;
    ClearModeObject();
    a2dCanvasObject* shown = m_parentobject.Get();
    a2dHabitat* habitat = GetToolHabitat();
    a2dConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : nullptr;
    if (!GetDrawingPart() || !shown || !generator)
        return;

    a2dCanvasObjectPtr hit = HitTestPointer(0x1);
    generator->SetPinsToBeginState(shown, a2dCanvasObjectFlags::VISIBLE);

    if (shiftDown && !ctrlDown)
    {
        m_modeObject = hit;
        m_mode = mode_select;
        ShowCursor(hit ? cursorMaster : cursorSelect);
        return;
    }
    if (!hit)
    {
        m_mode = mode_select;
        ShowCursor(cursorSelect);
        return;
    }

    const bool wiring = ctrlDown || m_wireMode;
    if (a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(hit.Get()))
    {
        if (wire->GetSelected() && m_wireMode)
        {
            PickWirePart(wire, m_hitRequest);
            return;
        }
        if (!wiring)
            wire->RemovePins(true, true, false);
        a2dPin* pin = GeneratedPinAt(wiring ? wire : nullptr);
        if (pin && pin->GetTemporaryPin())
        {
            if (wiring)
                SetAction(mode_drawwire, pin, wxEmptyString, cursorDrawWire);
            return;
        }
        if (pin)
        {
            a2dCanvasObject* parent = pin->GetParent();
            if (!wiring && parent && parent->IsConnect() && !pin->FindNonWirePin(a2dCanvasObjectFlags::ALL))
                SetAction(mode_movepin, pin, wxEmptyString, cursorDrag);
            else
                SetAction(mode_drawwire, pin, wxEmptyString, cursorDrawWire);
            return;
        }
        if (wiring)
            SetAction(mode_drawwire, nullptr, wxEmptyString, cursorDrawWire);
        else if (wire->GetEditable())
            PickWirePart(wire, m_hitRequest);
        else
            SetAction(mode_select, wire, wxEmptyString, cursorMaster);
        return;
    }

    if (!ctrlDown && !shiftDown)
    {
        a2dPin* pin = GeneratedPinAt(hit);
        if (pin && !(IsWire(pin->GetParent()) && pin->GetParent()->GetSelected()))
        {
            SetAction(mode_drawwire, pin, wxEmptyString, cursorDrawWire);
            return;
        }
    }
    if (hit->GetDraggable() && hit->GetSelected())
    {
        if (ctrlDown && shiftDown)
            SetAction(mode_copymulti, hit, wxEmptyString, cursorCopy);
        else
            SetAction(mode_dragmulti, hit, wxEmptyString, cursorDrag);
        return;
    }
    SetAction(mode_select, hit, wxEmptyString, cursorMaster);
}

bool a2dMasterTagGroups::PickWirePart(a2dCanvasObject* wire, const a2dHitEvent& request)
{
    a2dHit candidateHit;
    SetWirePart(NearestWireStroke(wire, request, candidateHit), candidateHit);
    switch (m_wirePartKind)
    {
        case a2dHit::stroke2_vertex:
            m_mode = mode_editwire_vertex;
            ShowCursor(cursorEditVertexHover);
            break;
        case a2dHit::stroke2_edgehor:
            m_mode = mode_editwire_horizontal;
            ShowCursor(cursorEditHorizontal);
            break;
        case a2dHit::stroke2_edgevert:
            m_mode = mode_editwire_vertical;
            ShowCursor(cursorEditVertical);
            break;
        case a2dHit::stroke2_edgeother:
            m_mode = mode_editwire_insert;
            ShowCursor(cursorEditInsert);
            break;
        default:
            ClearModeObject();
            break;
    }
    return true;
}

// ----------------------------------------------------------------------------
// events
// ----------------------------------------------------------------------------

void a2dMasterTagGroups::ClickSelection(bool ctrl, bool shift)
{
    a2dCanvasObjectPtr object = GetModeObject();
    m_savedSelected = object && object->GetSelected();
    const bool selectable = object && object->GetSelectable();
    if ((shift && !ctrl) || (ctrl && shift && m_wireMode))
    {
        if (selectable)
            SetSelectedMarked(object.Get(), !object->GetSelected());
        return;
    }
    if (ctrl && !shift && m_wireMode)
    {
        if (!object)
            DeselectAll();
        else if (selectable && object->GetSelected())
            SetSelectedMarked(object.Get(), false);
        else if (selectable)
        {
            if (HasSelection())
                DeselectAll();
            SetSelectedMarked(object.Get(), true);
        }
        return;
    }
    DeselectAll();
    if (selectable)
        SetSelectedMarked(object.Get(), m_wireMode ? true : !m_savedSelected);
}

void a2dMasterTagGroups::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    const bool ctrl = event.ControlDown();
    const bool shift = event.ShiftDown();
    TakePointer(event.GetX(), event.GetY());

    if (event.LeftDClick())
    {
        if (m_pressPending || ctrl || shift)
        {
            event.Skip();
            return;
        }
        m_ignoreLeftUp = true;
        a2dCanvasObjectPtr object = GetModeObject();
        if (!object || (IsWire(object.Get()) && !object->GetSelected() && m_wireMode))
            return;
        if (object->GetSelectable())
            SetSelectedMarked(object.Get(), m_savedSelected);
        ShowCursor(cursorMaster);
        m_mode = mode_edit;
        PushEditTool(object.Get());
        return;
    }

    if (event.Moving())
    {
        if (!m_pressPending)
            DecideAction(ctrl, shift);
        event.Skip();
        return;
    }

    if (event.Dragging())
    {
        if (!m_pressPending)
        {
            event.Skip();
            return;
        }
        if (m_dragStarted)
            return;
        if (!PressMovedBeyondThreshold())
            return;

        a2dCanvasObjectPtr object = GetModeObject();
        a2dPin* pin = dynamic_cast<a2dPin*>(object.Get());
        const bool usablePin = pin && !pin->GetTemporaryPin() && (ctrl || !m_wireMode);
        const bool pinOnWire = pin && pin->GetParent() && pin->GetParent()->IsConnect();

        const auto movePin = [&] {
            ShowCursor(cursorDrag);
            m_mode = mode_movepin;
            m_pressPending = false;
            PushMovePinTool(object.Get());
            event.Skip();
        };
        const auto act = [&] {
            m_pressPending = false;
            bool pushed = false;
            switch (m_mode)
            {
                case mode_select:
                    return;
                case mode_selectnew:
                    DeselectAll();
                    m_pressPending = true;
                    event.Skip();
                    return;
                case mode_drag:
                    PushDragTool(object.Get());
                    return;
                case mode_dragmulti:
                    PushDragMultiTool(object.Get(), false);
                    return;
                case mode_copy:
                    PushCopyTool(object.Get());
                    return;
                case mode_copymulti:
                    PushCopyMultiTool(object.Get());
                    return;
                case mode_editwire_segment:
                case mode_editwire_horizontal:
                case mode_editwire_vertical:
                case mode_editwire_insert:
                case mode_editwire_vertex:
                    pushed = PushModeTool(m_mode, object.Get());
                    break;
                case mode_movepin:
                    PushMovePinTool(object.Get());
                    event.Skip();
                    return;
                default:
                    m_pressPending = true;
                    return;
            }
            if (pushed)
                ResendPress(event);
            event.Skip();
        };
        const auto rewireCheck = [&] {
            if (pinOnWire)
                movePin();
            else
                act();
        };

        if (!pin && ctrl && !shift)
        {
            ShowCursor(cursorMaster);
            m_mode = mode_selectnew;
            m_dragStarted = true;
            DeselectAll();
            event.Skip();
            return;
        }
        if (shift && !ctrl)
        {
            ShowCursor(cursorMaster);
            m_mode = mode_select;
            m_dragStarted = true;
            m_pressPending = false;
            return;
        }
        if (!object)
        {
            ShowCursor(cursorMaster);
            m_mode = mode_select;
            m_pressPending = false;
            return;
        }
        // A wire-edit decision on a wire is kept even when the wire is draggable
        // and selected: that is the state in which it is offered.
        if (IsWire(object.Get()) && m_mode >= mode_editwire_segment && m_mode <= mode_editwire_vertex)
        {
            m_dragStarted = true;
            return act();
        }
        if (object->GetDraggable() && object->GetSelected())
        {
            if (usablePin)
                return rewireCheck();
            if (ctrl && shift)
            {
                m_dragStarted = true;
                ShowCursor(cursorCopy);
                m_mode = mode_copymulti;
            }
            else
            {
                ShowCursor(cursorDrag);
                m_mode = mode_dragmulti;
            }
            return act();
        }
        if (object->GetDraggable())
        {
            if (usablePin)
                return rewireCheck();
            if (IsWire(object.Get()))
                m_dragStarted = true;
            else
            {
                ShowCursor(cursorDrag);
                m_mode = mode_drag;
            }
            return act();
        }
        if (IsWire(object.Get()))
        {
            m_dragStarted = true;
            return act();
        }
        if (!usablePin)
        {
            ShowCursor(cursorMaster);
            m_mode = mode_select;
            m_pressPending = false;
            return;
        }
        if (pinOnWire)
        {
            m_dragStarted = true;
            return movePin();
        }
        return act();
    }

    if (event.LeftDown() && !m_pressPending)
    {
        NotePressPoint();
        if (!GetModeObject())
        {
            PressOnNothing(event);
            return;
        }
        if (m_mode == mode_selectnew)
            DeselectAll();
        m_pressPending = true;
        return;
    }

    if (event.LeftUp())
    {
        if (m_ignoreLeftUp)
        {
            m_ignoreLeftUp = false;
            return;
        }
        if (!m_pressPending)
        {
            event.Skip();
            return;
        }
        m_pressPending = false;
        if (m_dragStarted)
        {
            m_mode = mode_none;
            m_dragStarted = false;
            ShowCursor(cursorMaster);
            return;
        }
        m_mode = mode_none;
        ClickSelection(ctrl, shift);
        const bool plain = !(shift && !ctrl) && !(ctrl && shift && m_wireMode) && !(ctrl && !shift && m_wireMode);
        a2dCanvasObjectPtr object = GetModeObject();
        if (plain && m_wireMode && IsWire(object.Get()))
        {
            if (a2dPin* pin = GeneratedPinAt(object.Get()))
            {
                a2dSmrtPtr<a2dPin> hold = pin;
                ShowCursor(cursorDrawWire);
                m_modeObject = pin;
                m_mode = mode_drawwire;
                if (PushWireTool(pin))
                    ResendPress(event);
                DecideAction(ctrl, shift);
                event.Skip();
                return;
            }
        }
        DecideAction(ctrl, shift);
        return;
    }

    // The stack controller pans on a right press of its own; the press comes here only
    // while the left button is held. The zoom tool then takes the gesture: a press that
    // waited for its drag or click would get no release and block the hover decisions
    // once the zoom tool is gone.
    if (event.RightDown() && !m_busy && PushZoomTool())
    {
        m_pressPending = false;
        m_dragStarted = false;
        m_mode = mode_none;
    }
    event.Skip();
}

void a2dMasterTagGroups::OnChar(wxKeyEvent& event)
{
    if (!SwallowsCharWhileSelecting())
        event.Skip();
}

void a2dMasterTagGroups::OnKeyDown(wxKeyEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    const int code = event.GetKeyCode();
    if (code == 'W' || code == 'w')
    {
        m_wireMode = !m_wireMode;
        DecideAction(event.ControlDown(), event.ShiftDown());
        return;
    }
    if (event.ControlDown() || event.ShiftDown())
        DecideAction(event.ControlDown(), event.ShiftDown());
    event.Skip();
}

void a2dMasterTagGroups::OnKeyUp(wxKeyEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    const int code = event.GetKeyCode();
    if (code == 'W' || code == 'w')
    {
        DecideAction(event.ControlDown(), event.ShiftDown());
        return;
    }
    if (!(event.ControlDown() && event.ShiftDown()))
        DecideAction(event.ControlDown(), event.ShiftDown());
    event.Skip();
}

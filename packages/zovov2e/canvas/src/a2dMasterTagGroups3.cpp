#include "canvas/a2dMasterTagGroups3.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawWirePolylineLTool.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dStyleCommands.h"
#include "canvas/a2dWirePolylineL.h"
#include "general/a2dComEvent.h"

bool a2dClickReplacesSelection = false;

wxIMPLEMENT_CLASS(a2dMasterTagGroups3, a2dMasterDrawBase);

typedef void (wxEvtHandler::*a2dMasterComEventFunction)(a2dComEvent&);
#define a2dMasterComEventHandler(func) wxEVENT_HANDLER_CAST(a2dMasterComEventFunction, func)

wxBEGIN_EVENT_TABLE(a2dMasterTagGroups3, a2dMasterDrawBase)
    EVT_MOUSE_EVENTS(a2dMasterTagGroups3::OnMouseEvent)
    EVT_CHAR(a2dMasterTagGroups3::OnChar)
    EVT_KEY_DOWN(a2dMasterTagGroups3::OnKeyDown)
    EVT_KEY_UP(a2dMasterTagGroups3::OnKeyUp)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, a2dMasterComEventHandler(a2dMasterTagGroups3::OnComEvent))
wxEND_EVENT_TABLE()

namespace
{
bool SameStyleData(const wxObject& a, const wxObject& b)
{
    return a.GetRefData() == b.GetRefData();
}
} // namespace

a2dMasterTagGroups3::a2dMasterTagGroups3(a2dStToolContr* controller)
    : a2dMasterDrawBase(controller)
{
    if (a2dCanvasGlobals)
        a2dCanvasGlobals->ConnectEvent(wxEVT_COM_EVENT, this);
}

a2dMasterTagGroups3::~a2dMasterTagGroups3()
{
    if (a2dCanvasGlobals)
        a2dCanvasGlobals->DisconnectEvent(wxEVT_COM_EVENT, this);
}

wxString a2dMasterTagGroups3::GetToolString() const
{
    return MasterToolString(m_wireMode);
}

void a2dMasterTagGroups3::SetActive(bool active)
{
    a2dMasterDrawBase::SetActive(active);
    m_pending = true;
    if (!active)
        return;
    if (a2dStToolContr* controller = GetStToolContr())
    {
        TakePointer(controller->GetMouseX(), controller->GetMouseY());
    }
    DecideMouseAction(false, false, false);
    ShowSelectionInStatus();
}

void a2dMasterTagGroups3::AbortBusyMode()
{
    DeselectAndEndBusy();
}

// ----------------------------------------------------------------------------
// the decision
// ----------------------------------------------------------------------------

void a2dMasterTagGroups3::DecideMouseAction(bool ctrl, bool shift, bool alt)
{
    a2dDrawingPart* part = GetDrawingPart();
    a2dCanvasObject* shown = m_parentobject.Get();
    a2dHabitat* habitat = GetToolHabitat();
    a2dConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : nullptr;
    if (!part || !shown || !generator)
        return;
    double x = m_xwprev;
    double y = m_ywprev;
    const bool g = m_wireMode != ctrl;
    const bool dragging = m_dragStarted;

    // 1. What lies under the pointer; while dragging, the object of the press.
    a2dCanvasObjectPtr hit = HoverHit(dragging, 0x3, generator);

    // 2. Empty space.
    if (!hit)
    {
        if (shift && !ctrl)
            SetAction(mode_select, nullptr, "click on object or drag rectangle to select extra objects", cursorSelect);
        else
            SetAction(mode_select, nullptr, "click on object, drag rectangle to select objects", cursorSelect);
        return;
    }

    // 3. A pin of an object inside the shown one is usable.
    a2dPin* usablePin = dynamic_cast<a2dPin*>(hit.Get());
    if (usablePin && usablePin->GetParent() == shown)
        usablePin = nullptr;
    if (!usablePin && shift && !ctrl)
    {
        SetAction(mode_select, hit, "click to select, double click to edit", cursorMaster);
        return;
    }

    // 4. Route by wire or object.
    a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(hit.Get());
    bool objectStep = !m_wiring;
    bool generate = false;
    if (!objectStep && wire)
        generate = wire->GetSelected() ? ctrl : g;

    if (!objectStep && wire)
    {
        // 5. A wire under the pointer.
        if (!generate)
            wire->RemovePins(true, true, false);
        else
        {
            a2dRestrictionEngine* engine = habitat->GetRestrictionEngine();
            const wxUint32 kind = m_hitRequest.m_how.m_stroke2;
            if (engine && kind >= a2dHit::stroke2_vertex && kind <= a2dHit::stroke2_edgevert)
            {
                engine->RestrictPoint(x, y, 0xFE3FFFFF, false);
                habitat->SetCursorPosition(x, y);
            }
            generator->GeneratePinsToConnect(part, wire, a2dPinClass::Any, a2dConnectTask_StartWire, x, y,
                                             a2dCanvasObjectFlags::VISIBLE);
        }
        a2dPin* found = generator->FindPinsToConnect(shown, x, y, a2dPinClass::Any, GetHitMarginWorld(),
                                                     a2dCanvasObjectFlags::VISIBLE);
        if (!found)
        {
            if (generate)
                return;
            if (wire->GetEditable())
                ChooseWireHit(wire, m_hitRequest, alt);
            else
                SetAction(mode_select, hit, "click to select object", cursorMaster);
            return;
        }
        part->WorldToWindow(x, y, m_pinPointX, m_pinPointY);
        // 6. A pin on or at the wire.
        DecideWirePin(found, generate, dragging);
        return;
    }

    if (!objectStep)
    {
        // 7. An object, not a wire.
        a2dPin* found = nullptr;
        if (shift || usablePin)
            found = usablePin;
        else
        {
            if (m_generatePins && (m_generatePinsAlways || g))
                generator->GeneratePinsToConnect(part, hit, a2dPinClass::Any, a2dConnectTask_StartWire, x, y,
                                                 a2dCanvasObjectFlags::VISIBLE);
            found = generator->FindPinsToConnect(shown, x, y, a2dPinClass::Any, GetHitMarginWorld(),
                                                 a2dCanvasObjectFlags::VISIBLE);
            if (found && found->GetParent() && dynamic_cast<a2dWirePolylineL*>(found->GetParent()) &&
                found->GetParent()->GetSelected())
                found = nullptr;
        }
        if (found)
        {
            part->WorldToWindow(x, y, m_pinPointX, m_pinPointY);
            if (!dragging)
                SetAction(mode_drawwire, found, "draw a wire from this pin", cursorDrawWire);
            else
                DecidePinDrag(found, g, true);
            return;
        }
    }

    // 8. The object itself.
    if (!hit->GetDraggable())
        SetAction(mode_select, hit, "can not drag this object, double click to edit", cursorMaster);
    else if (!hit->GetSelected())
    {
        if (!dragging)
            SetAction(mode_select, hit, "click to select object, double click to edit", cursorMaster);
        else
            SetAction(mode_drag, hit, "drag to move object", cursorDrag);
    }
    else if (ctrl && shift)
        SetAction(mode_copymulti, hit, "drag to copy selected objects", cursorCopy);
    else
        SetAction(mode_dragmulti, hit, "drag to move selected objects, double click to edit", cursorDrag);
}

// ----------------------------------------------------------------------------
// selection on a press
// ----------------------------------------------------------------------------

void a2dMasterTagGroups3::RestoreSavedSelection()
{
    if (!m_savedSelection)
        return;
    std::unique_ptr<a2dCanvasObjectList> saved = std::move(m_savedSelection);
    DeselectAll();
    for (const a2dCanvasObjectPtr& object : *saved)
        if (object && !object->GetRelease())
            SetSelectedFlag(object.Get(), true);
}

void a2dMasterTagGroups3::ClickSelection(a2dCanvasObject* object, bool shift)
{
    if (shift)
    {
        if (!object->GetSelectable())
            return;
        if (object->GetSelected())
        {
            object->SetSelectPending(true);
            object->SetSelected(false);
            if (object->GetSelected2())
            {
                MarkSecondSelection(object, false);
                if (a2dCanvasObject* leftmost = FindLeftmostSelected())
                    MarkSecondSelection(leftmost, true);
            }
        }
        else
        {
            object->SetSelectPending(true);
            object->SetSelected(true);
            MarkSecondSelection(object, true);
        }
        return;
    }
    if (a2dClickReplacesSelection && m_parentobject)
    {
        m_savedSelection.reset(m_parentobject->GetChildObjectList()->Clone(a2dCanvasObjectFlags::SELECTED,
                                                                            a2dObject::clone_flat));
        DeselectAll();
    }
    if (!object->GetSelectable())
        return;
    const bool select = m_wireMode ? true : !m_savedSelected;
    SetSelectedFlag(object, select);
    MarkSecondSelection(object, select);
}

// ----------------------------------------------------------------------------
// events
// ----------------------------------------------------------------------------

void a2dMasterTagGroups3::OnMouseEvent(wxMouseEvent& event)
{
    m_ctrlDown = event.ControlDown();
    m_shiftDown = event.ShiftDown();
    m_altDown = event.AltDown();
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    TakePointer(event.GetX(), event.GetY());
    ShowSelectionInStatus();

    if (event.LeftDClick() && !m_pressPending)
    {
        m_ignoreLeftUp = true;
        a2dCanvasObjectPtr object = GetModeObject();
        if (a2dPin* pin = dynamic_cast<a2dPin*>(object.Get()))
        {
            object = pin->GetParent();
            m_modeObject = object;
        }
        if (!m_shiftDown)
        {
            if (!m_savedSelected)
                DeselectAll();
            else if (object)
                RestoreSavedSelection();
        }
        else if (object && m_savedSelected)
            RestoreSavedSelection();
        const int selected = CountSelected();
        EditStyle(object, m_editOnShiftDClick && m_shiftDown && selected <= 1, m_wireMode);
        return;
    }

    if (event.Dragging() && m_pressPending && !m_dragStarted)
    {
        if (!PressMovedBeyondThreshold())
            return;
        m_dragStarted = true;
        if (GetModeObject())
            RestoreSavedSelection();
        DecideMouseAction(m_ctrlDown, m_shiftDown, m_altDown);
        m_pressPending = false;
        a2dCanvasObjectPtr object = GetModeObject();
        const auto fromPress = [&] {
            TakePointer(m_xprev2, m_yprev2);
            m_dragStarted = false;
        };
        switch (m_mode)
        {
            case mode_none:
            case mode_drawwire:
                m_dragStarted = false;
                return;
            case mode_select:
                // Pending again, so that the release ends the gesture.
                m_pressPending = true;
                return;
            case mode_selectnew:
                DeselectAll();
                m_pressPending = true;
                event.Skip();
                return;
            case mode_drag:
                fromPress();
                if (object)
                    PushDragTool(object);
                return;
            case mode_dragmulti:
                fromPress();
                if (object)
                    PushDragMultiTool(object, false);
                return;
            case mode_copy:
                fromPress();
                if (object)
                    PushCopyTool(object);
                return;
            case mode_copymulti:
                fromPress();
                if (object)
                    PushCopyMultiTool(object);
                return;
            case mode_editwire_segment:
            case mode_editwire_horizontal:
            case mode_editwire_vertical:
            case mode_editwire_insert:
            case mode_editwire_vertex:
            case mode_movepin:
            case mode_rewirepin:
            {
                m_dragStarted = false;
                const bool pushed = object && PushModeTool(m_mode, object);
                if (pushed)
                    ResendPress(event);
                return;
            }
            default:
                m_pressPending = true;
                return;
        }
    }
    if (event.Dragging() && m_pressPending)
        return;
    if (event.Moving() && !m_pressPending)
    {
        DecideMouseAction(m_ctrlDown, m_shiftDown, m_altDown);
        event.Skip();
        return;
    }
    if (event.Moving() || event.Dragging())
    {
        event.Skip();
        return;
    }

    if (event.LeftDown() && !m_pressPending)
    {
        m_savedSelection.reset();
        a2dCanvasObjectPtr object = GetModeObject();
        m_savedSelected = object && object->GetSelected();
        SetStatusText(wxEmptyString, 0);
        NotePressPoint();
        HookAfterEdit(object);
        object = GetModeObject();
        if (!object)
        {
            PressOnNothing(event);
            return;
        }
        switch (m_mode)
        {
            case mode_select:
            case mode_dragmulti:
            case mode_copymulti:
            case mode_editwire_segment:
            case mode_editwire_horizontal:
            case mode_editwire_vertical:
            case mode_editwire_insert:
                m_pressPending = true;
                ClickSelection(object, event.ShiftDown());
                return;
            case mode_drawwire:
            case mode_movepin:
            case mode_rewirepin:
                m_pressPending = true;
                return;
            case mode_editwire_vertex:
                if (m_altDown)
                {
                    PushEditWireVertexTool(object, m_wirePartIndex);
                    event.Skip();
                    return;
                }
                m_pressPending = true;
                return;
            case mode_editincontext:
                PushEditToolInContext(object);
                return;
            default:
                m_mode = mode_none;
                m_pressPending = true;
                event.Skip();
                return;
        }
    }

    if (event.LeftUp() && m_pressPending)
    {
        m_pressPending = false;
        if (m_dragStarted)
        {
            m_dragStarted = false;
            m_mode = mode_none;
            ShowCursor(cursorMaster);
            return;
        }
        a2dPin* pin = dynamic_cast<a2dPin*>(GetModeObject());
        if (m_mode == mode_drawwire && pin)
        {
            a2dSmrtPtr<a2dPin> hold = pin;
            ShowCursor(cursorDrawWire);
            m_modeObject = pin;
            m_mode = mode_drawwire;
            if (PushWireTool(pin))
                ResendWireClick(m_pinPointX, m_pinPointY);
        }
        return;
    }

    if (event.RightDown() && !m_busy)
        PushZoomTool();
    event.Skip();
}

void a2dMasterTagGroups3::OnChar(wxKeyEvent& event)
{
    if (!SwallowsCharWhileSelecting())
        event.Skip();
}

void a2dMasterTagGroups3::OnKeyDown(wxKeyEvent& event)
{
    DecideOnKey(event, true);
}

void a2dMasterTagGroups3::OnKeyUp(wxKeyEvent& event)
{
    DecideOnKey(event, false);
}

void a2dMasterTagGroups3::DecideOnKey(wxKeyEvent& event, bool toggleWireMode)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    const int code = event.GetKeyCode();
    if (code == 'W' || code == 'w')
    {
        if (event.ControlDown() || event.ShiftDown() || event.AltDown() || event.MetaDown())
        {
            event.Skip();
            return;
        }
        if (toggleWireMode)
            m_wireMode = !m_wireMode;
        DecideMouseAction(false, false, false);
        return;
    }
    if (code == WXK_SHIFT || code == WXK_ALT || code == WXK_CONTROL)
    {
        DecideMouseAction(event.ControlDown(), event.ShiftDown(), event.AltDown());
        if (event.ShiftDown() && (m_mode == mode_select || m_mode == mode_copymulti))
            return;
    }
    event.Skip();
}

void a2dMasterTagGroups3::OnComEvent(a2dComEvent& event)
{
    event.Skip();
    if (!GetEvtHandlerEnabled())
        return;
    const int id = event.GetId();
    if (id == a2dToolContr::ToolPoppedId)
    {
        if (a2dDrawingPart* part = GetDrawingPart())
            part->Update(a2dUPDATE_PROCESS_PENDING);
        // The next wire starts in the polyline mode the last one ended in.
        a2dNamedProperty* value = event.GetProperty();
        if (a2dDrawWirePolylineLTool* wireTool =
                value ? dynamic_cast<a2dDrawWirePolylineLTool*>(value->GetRefObjectOrNull()) : nullptr)
        {
            m_polylineMode = wireTool->GetPolylineMode();
            if (a2dHabitat* habitat = GetToolHabitat())
                habitat->SetPolylineMode(m_polylineMode);
        }
        return;
    }
    ApplyStyleChange(event);
    event.Skip();
}

void a2dMasterTagGroups3::ApplyStyleChange(const a2dComEvent& event)
{
    const int id = event.GetId();
    const bool plain = id == a2dHabitat::FillChangedId || id == a2dHabitat::StrokeChangedId ||
                       id == a2dHabitat::LayerChangedId;
    const bool text = id == a2dHabitat::TextFillChangedId || id == a2dHabitat::TextStrokeChangedId;
    if (!plain && !text)
        return;
    a2dDrawingPart* part = GetDrawingPart();
    // Every view has its own master: only the one of the view being worked in acts.
    if (!GetActive() || !part || !a2dCanvasGlobals || a2dCanvasGlobals->GetActiveDrawingPart() != part)
        return;
    a2dHabitat* habitat = dynamic_cast<a2dHabitat*>(event.GetEventObject());
    if (!habitat)
        habitat = GetToolHabitat();
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    a2dCanvasObject* shown = part->GetShowObject();
    if (!habitat || !processor || !shown)
        return;
    a2dCanvasObjectPtr object = GetModeObject();

    if ((!m_modalStyleDialog || (object && object->GetSelected())) &&
        SubmitStyleToSelection(id, habitat, shown, processor))
        return;
    if (!object)
        return;
    if (id == a2dHabitat::FillChangedId && !SameStyleData(habitat->GetFill(), GetFill()))
        processor->Submit(new a2dCommand_ChangeCanvasObjectStyle(object, habitat->GetFill()));
    else if (id == a2dHabitat::StrokeChangedId && !SameStyleData(habitat->GetStroke(), GetStroke()))
        processor->Submit(new a2dCommand_ChangeCanvasObjectStyle(object, habitat->GetStroke()));
    else if (id == a2dHabitat::TextFillChangedId && !SameStyleData(habitat->GetTextFill(), object->GetFill()))
        processor->Submit(new a2dCommand_ChangeCanvasObjectStyle(object, habitat->GetTextFill()));
    else if (id == a2dHabitat::TextStrokeChangedId && !SameStyleData(habitat->GetTextStroke(), object->GetStroke()))
        processor->Submit(new a2dCommand_ChangeCanvasObjectStyle(object, habitat->GetTextStroke()));
}

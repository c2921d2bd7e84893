#include "canvas/a2dMasterSingleClick.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dStyleCommands.h"
#include "canvas/a2dWirePolylineL.h"
#include "general/a2dComEvent.h"

wxIMPLEMENT_CLASS(a2dMasterSingleClick, a2dMasterDrawBase);

typedef void (wxEvtHandler::*a2dSingleClickComEventFunction)(a2dComEvent&);
#define a2dSingleClickComEventHandler(func) wxEVENT_HANDLER_CAST(a2dSingleClickComEventFunction, func)

wxBEGIN_EVENT_TABLE(a2dMasterSingleClick, a2dMasterDrawBase)
    EVT_MOUSE_EVENTS(a2dMasterSingleClick::OnMouseEvent)
    EVT_CHAR(a2dMasterSingleClick::OnChar)
    EVT_KEY_DOWN(a2dMasterSingleClick::OnKeyDown)
    EVT_KEY_UP(a2dMasterSingleClick::OnKeyUp)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, a2dSingleClickComEventHandler(a2dMasterSingleClick::OnComEvent))
wxEND_EVENT_TABLE()

a2dMasterSingleClick::a2dMasterSingleClick(a2dStToolContr* controller)
    : a2dMasterDrawBase(controller)
{
    if (a2dCanvasGlobals)
        a2dCanvasGlobals->ConnectEvent(wxEVT_COM_EVENT, this);
}

a2dMasterSingleClick::~a2dMasterSingleClick()
{
    if (a2dCanvasGlobals)
        a2dCanvasGlobals->DisconnectEvent(wxEVT_COM_EVENT, this);
}

wxString a2dMasterSingleClick::GetToolString() const
{
    return MasterToolString(m_wireMode);
}

void a2dMasterSingleClick::SetActive(bool active)
{
    a2dMasterDrawBase::SetActive(active);
    m_pending = true;
    if (active)
    {
        m_mode = mode_select;
        m_modeObject = nullptr;
    }
}

void a2dMasterSingleClick::AbortBusyMode()
{
    DeselectAndEndBusy();
}

bool a2dMasterSingleClick::PushEditTool(a2dCanvasObject* object)
{
    a2dCanvasObjectPtr hold = object;
    a2dSmrtPtr<a2dObjectEditTool> tool = new a2dObjectEditTool(GetStToolContr(), 1, true);
    tool->SetToolCursor(a2dCanvasCursor(cursorEditObject));
    tool->SetBusyCursor(a2dCanvasCursor(cursorEditObject));
    if (!PushSubTool(tool.Get()))
        return false;
    if (object)
        tool->StartToEdit(object);
    return true;
}

void a2dMasterSingleClick::DecideMouseAction(bool ctrl, bool shift, bool alt)
{
    a2dDrawingPart* part = GetDrawingPart();
    a2dCanvasObject* shown = m_parentobject.Get();
    a2dHabitat* habitat = GetToolHabitat();
    a2dConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : nullptr;
    if (!part || !shown || !generator)
        return;
    const double x = m_xwprev;
    const double y = m_ywprev;
    const bool g = m_wireMode != ctrl;
    const bool dragging = m_dragStarted;

    a2dCanvasObjectPtr hit = HoverHit(dragging, 0x1, generator);
    if (!hit)
    {
        if (shift && !ctrl)
            SetAction(mode_select, nullptr, "move to object and click to select", cursorSelect);
        else
            SetAction(mode_select, nullptr, "click on object, to edit or drag", cursorSelect);
        return;
    }

    a2dPin* usablePin = dynamic_cast<a2dPin*>(hit.Get());
    if (!usablePin && !ctrl && shift)
    {
        SetAction(mode_select, hit, "click to select", cursorMaster);
        return;
    }

    if (a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(hit.Get()))
    {
        bool generate = false;
        if (wire->GetSelected())
        {
            if (ctrl)
            {
                m_mode = mode_edit;
                m_modeObject = wire;
                return;
            }
        }
        else
            generate = g;
        if (generate)
            generator->GeneratePinsToConnect(part, wire, a2dPinClass::Any, a2dConnectTask_StartWire, x, y,
                                             a2dCanvasObjectFlags::VISIBLE);
        else
            wire->RemovePins(true, true, false);
        a2dPin* found = generator->FindPinsToConnect(shown, x, y, a2dPinClass::Any, GetHitMarginWorld(),
                                                     a2dCanvasObjectFlags::VISIBLE);
        if (!found)
        {
            if (generate)
                SetAction(mode_drawwire, nullptr, "draw a wire", cursorDrawWire);
            else if (!shift)
                ChooseWireHit(wire, m_hitRequest, alt);
            else
                SetAction(mode_select, hit, "click to select or deselect", cursorMaster);
            return;
        }
        DecideWirePin(found, generate, dragging);
        return;
    }

    a2dPin* found = nullptr;
    bool toObject = false;
    if (shift || usablePin)
        found = usablePin;
    else
    {
        if (g)
            generator->GeneratePinsToConnect(part, hit, a2dPinClass::Any, a2dConnectTask_StartWire, x, y,
                                             a2dCanvasObjectFlags::VISIBLE);
        found = generator->FindPinsToConnect(shown, x, y, a2dPinClass::Any, GetHitMarginWorld(),
                                             a2dCanvasObjectFlags::VISIBLE);
        if (found && dynamic_cast<a2dWirePolylineL*>(found->GetParent()) && found->GetParent()->GetSelected())
        {
            found = nullptr;
            toObject = true;
        }
    }
    if (found)
    {
        if (!dragging)
            SetAction(mode_drawwire, found, "draw a wire from this pin", cursorDrawWire);
        else
            DecidePinDrag(found, g, false);
        return;
    }
    if (!toObject && shift)
    {
        SetAction(mode_select, hit, "click to (de)select, double click for dlg", cursorToggleSelect);
        return;
    }

    if (!hit->GetDraggable())
        return;
    if (hit->GetSelected())
        SetAction(mode_dragmulti, hit, "drag to move selected objects", cursorDrag);
    else if (dragging)
        SetAction(mode_drag, hit, "drag to move object", cursorDrag);
    else
        SetAction(mode_edit, hit, "click to select object, double click to edit", cursorMaster);
}

void a2dMasterSingleClick::Toggle()
{
    a2dCanvasObject* object = GetModeObject();
    if (!object)
    {
        DeselectAll();
        return;
    }
    if (!object->GetSelectable())
        return;
    SetSelectedFlag(object, !m_savedSelected);
    MarkSecondSelection(object, !m_savedSelected);
}

void a2dMasterSingleClick::OnMouseEvent(wxMouseEvent& event)
{
    MouseDump(event, "OnM ");
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    TakePointer(event.GetX(), event.GetY());
    const bool ctrl = event.ControlDown();
    const bool shift = event.ShiftDown();
    const bool alt = event.AltDown();

    if (event.LeftDClick() && !m_pressPending)
    {
        m_ignoreLeftUp = true;
        a2dCanvasObjectPtr object = GetModeObject();
        if (!object)
            return;
        const bool edit = object->GetFixedStyle() || (m_styleEditOnDClick ? shift : !shift);
        if (edit)
        {
            if (dynamic_cast<a2dWirePolylineL*>(object.Get()) && !object->GetSelected() && m_wireMode)
                return;
            if (object->GetSelectable())
                SetSelectedFlag(object, m_savedSelected);
            MarkSecondSelection(object, m_savedSelected);
            ShowCursor(cursorMaster);
            m_mode = mode_edit;
            PushEditTool(object);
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
        // Only the object itself, even when it is selected.
        EditStyleByDialog(object, processor, false);
        return;
    }

    if (event.Dragging() && m_pressPending && !m_dragStarted)
    {
        if (!PressMovedBeyondThreshold())
            return;
        m_dragStarted = true;
        DecideMouseAction(ctrl, shift, alt);
        m_pressPending = false;
        a2dCanvasObjectPtr object = GetModeObject();
        bool pushed = false;
        switch (m_mode)
        {
            case mode_none:
            case mode_drawwire:
                m_dragStarted = false;
                return;
            case mode_drag:
                m_dragStarted = false;
                if (object)
                    PushDragTool(object);
                return;
            case mode_dragmulti:
                m_dragStarted = false;
                if (object)
                    PushDragMultiTool(object, false);
                return;
            case mode_copymulti:
                m_dragStarted = false;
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
                m_dragStarted = false;
                pushed = object && PushModeTool(m_mode, object);
                break;
            default:
                m_pressPending = true;
                return;
        }
        if (pushed)
            ResendPress(event);
        return;
    }
    if (event.Dragging() && m_pressPending)
        return;
    if (event.Moving() && !m_pressPending)
    {
        DecideMouseAction(ctrl, shift, alt);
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
        SetStatusText(wxEmptyString, 0);
        NotePressPoint();
        a2dCanvasObject* object = GetModeObject();
        if (!object)
        {
            PressOnNothing(event);
            return;
        }
        switch (m_mode)
        {
            case mode_edit:
            case mode_select:
            case mode_drawwire:
            case mode_editwire_segment:
            case mode_editwire_horizontal:
            case mode_editwire_vertical:
            case mode_editwire_insert:
            case mode_movepin:
            case mode_rewirepin:
                m_pressPending = true;
                return;
            case mode_editwire_vertex:
                if (alt)
                {
                    PushEditWireVertexTool(object, m_wirePartIndex);
                    event.Skip();
                    return;
                }
                m_pressPending = true;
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
        a2dCanvasObjectPtr object = GetModeObject();
        m_savedSelected = object && object->GetSelected();
        a2dPin* pin = dynamic_cast<a2dPin*>(object.Get());
        if (m_mode == mode_select || (m_mode == mode_drawwire && shift))
            Toggle();
        else if (m_mode == mode_drawwire && pin)
        {
            ShowCursor(cursorDrawWire);
            m_mode = mode_drawwire;
            if (PushWireTool(pin))
                ResendWireClick(m_xprev2, m_yprev2);
        }
        else if (m_mode == mode_edit && object && !pin)
        {
            ShowCursor(cursorEdit);
            PushEditTool(object);
        }
        if (GetActive())
            DecideMouseAction(ctrl, shift, alt);
        return;
    }

    if (event.RightDown() && !m_busy)
        PushZoomTool();
    event.Skip();
}

void a2dMasterSingleClick::OnChar(wxKeyEvent& event)
{
    if (!SwallowsCharWhileSelecting())
        event.Skip();
}

void a2dMasterSingleClick::OnKeyDown(wxKeyEvent& event)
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
        DecideMouseAction(event.ControlDown(), event.ShiftDown(), event.AltDown());
        return;
    }
    if (event.ControlDown() || event.ShiftDown() || event.AltDown())
        DecideMouseAction(event.ControlDown(), event.ShiftDown(), event.AltDown());
    event.Skip();
}

void a2dMasterSingleClick::OnKeyUp(wxKeyEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    const int code = event.GetKeyCode();
    if (code == 'W' || code == 'w')
    {
        DecideMouseAction(event.ControlDown(), event.ShiftDown(), event.AltDown());
        return;
    }
    if (!(event.ControlDown() && event.ShiftDown() && event.AltDown()))
        DecideMouseAction(event.ControlDown(), event.ShiftDown(), event.AltDown());
    event.Skip();
}

void a2dMasterSingleClick::OnComEvent(a2dComEvent& event)
{
    event.Skip();
    if (!GetEvtHandlerEnabled())
        return;
    const int id = event.GetId();
    if (id != a2dHabitat::FillChangedId && id != a2dHabitat::StrokeChangedId && id != a2dHabitat::LayerChangedId)
        return;
    a2dStToolContr* controller = GetStToolContr();
    a2dStTool* top = controller ? dynamic_cast<a2dStTool*>(controller->GetFirstTool()) : nullptr;
    a2dDrawingPart* part = top ? top->GetDrawingPart() : nullptr;
    if (!top || !top->GetActive() || !top->GetEvtHandlerEnabled() || !part || !part->GetShowObject())
        return;
    // Every view has its own master: only the one of the view being worked in acts.
    if (!a2dCanvasGlobals || a2dCanvasGlobals->GetActiveDrawingPart() != part)
        return;
    a2dHabitat* habitat = dynamic_cast<a2dHabitat*>(event.GetEventObject());
    if (!habitat)
        habitat = GetToolHabitat();
    a2dCanvasCommandProcessor* processor = top->GetCanvasCommandProcessor();
    if (!habitat || !processor)
        return;
    a2dCanvasObjectPtr object = GetModeObject();
    if (!object || SubmitStyleToSelection(id, habitat, part->GetShowObject(), processor))
        return;
    if (id == a2dHabitat::FillChangedId && habitat->GetFill().GetRefData() != top->GetFill().GetRefData())
        processor->Submit(new a2dCommand_ChangeCanvasObjectStyle(object, habitat->GetFill()));
    else if (id == a2dHabitat::StrokeChangedId && habitat->GetStroke().GetRefData() != top->GetStroke().GetRefData())
        processor->Submit(new a2dCommand_ChangeCanvasObjectStyle(object, habitat->GetStroke()));
}

#include "canvas/a2dMasterDrawSelectFirst.h"

#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dStToolContr.h"

wxIMPLEMENT_CLASS(a2dMasterDrawSelectFirst, a2dMasterDrawBase);

wxBEGIN_EVENT_TABLE(a2dMasterDrawSelectFirst, a2dMasterDrawBase)
    EVT_MOUSE_EVENTS(a2dMasterDrawSelectFirst::OnMouseEvent)
    EVT_CHAR(a2dMasterDrawSelectFirst::OnChar)
    EVT_KEY_DOWN(a2dMasterDrawSelectFirst::OnKeyDown)
    EVT_KEY_UP(a2dMasterDrawSelectFirst::OnKeyUp)
wxEND_EVENT_TABLE()

a2dMasterDrawSelectFirst::a2dMasterDrawSelectFirst(a2dStToolContr* controller)
    : a2dMasterDrawBase(controller)
{
}

void a2dMasterDrawSelectFirst::DecideSelectFirst(a2dCanvasObject* hit, bool shift, bool control)
{
    m_mode = mode_select;
    ShowCursor(cursorMaster);
    ClearModeObject();
    if (m_spaceDown)
    {
        ShowCursor(cursorZoom);
        m_mode = mode_zoom;
        return;
    }
    if (!hit)
    {
        if (a2dDrawingPart* part = GetDrawingPart())
            part->SetCursor(m_toolcursor);
        return;
    }
    m_mode = mode_none;
    m_modeObject = hit;
    a2dHabitat* habitat = GetToolHabitat();
    if (habitat && habitat->GetConnectionGenerator() && m_parentobject)
        habitat->GetConnectionGenerator()->SetPinsToBeginState(m_parentobject.Get(), a2dCanvasObjectFlags::VISIBLE);
    if (m_editWireKeyDown && !m_hitRequest.m_extended.empty() && PickWirePart(m_hitRequest))
        return;
    if (shift)
    {
        m_mode = mode_select;
        return;
    }
    if (!control)
        if (a2dPin* pin = PinSearch(m_parentobject.Get()))
        {
            m_modeObject = pin;
            if (m_movePinKeyDown)
            {
                m_mode = mode_movepin;
                ShowCursor(cursorDrag);
            }
            else
            {
                m_mode = mode_drawwire;
                ShowCursor(cursorDrawWire);
            }
            return;
        }
    if (hit->GetDraggable() && hit->GetSelected())
    {
        m_mode = control ? mode_copymulti : mode_dragmulti;
        ShowCursor(control ? cursorCopy : cursorDrag);
    }
    else
        m_mode = mode_select;
}

void a2dMasterDrawSelectFirst::OnMouseEvent(wxMouseEvent& event)
{
    a2dDrawingPart* part = GetDrawingPart();
    if (!GetActive() || !part)
    {
        event.Skip();
        return;
    }
    TakePointer(event.GetX(), event.GetY());
    part->Update(a2dUPDATE_PROCESS_PENDING);
    const bool shift = event.ShiftDown();
    const bool control = event.ControlDown();
    a2dCanvasObjectPtr hit = HitTestPointer(shift && control ? 5 : 1);

    if (hit && event.LeftDClick() && !m_busy)
    {
        ShowCursor(cursorSelect);
        m_modeObject = hit;
        if (CountSelected() < 2)
        {
            m_mode = mode_edit;
            PushEditTool(hit);
        }
        else
        {
            m_mode = mode_multiedit;
            PushMultiEditTool(hit);
        }
        return;
    }
    if (event.Moving() && !m_busy)
        DecideSelectFirst(hit, shift, control);
    else if (event.LeftDown() && !m_busy)
    {
        switch (m_mode)
        {
            case mode_drag:
            case mode_copy:
            case mode_reserved11:
                return;
            case mode_dragmulti:
                if (a2dCanvasObject* object = GetModeObject())
                    PushDragMultiTool(object, false);
                break;
            case mode_copymulti:
                PushCopyMultiTool(nullptr);
                break;
            case mode_none:
            case mode_zoom:
            case mode_select:
                break;
            default:
                if (m_mode < mode_drawwire || m_mode > mode_movepin)
                    m_mode = mode_none;
                break;
        }
    }
    else if (event.RightDown() && !m_busy)
        PushZoomTool();
    event.Skip();
}

void a2dMasterDrawSelectFirst::OnChar(wxKeyEvent& event)
{
    if (GetActive() && event.GetKeyCode() == WXK_SPACE)
        return;
    event.Skip();
}

void a2dMasterDrawSelectFirst::OnKeyDown(wxKeyEvent& event)
{
    if (GetActive())
        switch (event.GetKeyCode())
        {
            case WXK_SHIFT:
                return;
            case WXK_CONTROL:
                m_mode = mode_copy;
                m_modeObject = nullptr;
                return;
            case WXK_SPACE:
                m_spaceDown = true;
                m_mode = mode_zoom;
                m_modeObject = nullptr;
                return;
            default:
                break;
        }
    event.Skip();
}

void a2dMasterDrawSelectFirst::OnKeyUp(wxKeyEvent& event)
{
    if (GetActive())
        switch (event.GetKeyCode())
        {
            case WXK_SPACE:
                m_spaceDown = false;
                m_mode = mode_zoom;
                m_modeObject = nullptr;
                return;
            case WXK_SHIFT:
                return;
            default:
                break;
        }
    event.Skip();
}

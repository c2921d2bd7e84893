#include "canvas/a2dGraphicsMasterTool.h"

#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dStToolContr.h"

wxIMPLEMENT_CLASS(a2dGraphicsMasterTool, a2dMasterDrawBase);

wxBEGIN_EVENT_TABLE(a2dGraphicsMasterTool, a2dMasterDrawBase)
    EVT_MOUSE_EVENTS(a2dGraphicsMasterTool::OnMouseEvent)
wxEND_EVENT_TABLE()

a2dGraphicsMasterTool::a2dGraphicsMasterTool(a2dStToolContr* controller)
    : a2dMasterDrawBase(controller)
{
    m_toolcursor = a2dCanvasCursor(cursorSelect);
}

void a2dGraphicsMasterTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawer2D* drawer = GetDrawer();
    if (!GetActive() || !part || !drawer)
        return;
    m_x = event.GetX();
    m_y = event.GetY();
    const a2dAffineMatrix& mapping = drawer->GetUserToDeviceTransform();
    m_xwprev = (m_x - mapping.GetValue(2, 0)) / mapping.GetValue(0, 0);
    m_ywprev = (m_y - mapping.GetValue(2, 1)) / mapping.GetValue(1, 1);
    const bool shift = event.ShiftDown();
    const bool control = event.ControlDown();
    const bool hovering = event.Moving() && !m_busy;
    a2dHabitat* habitat = GetToolHabitat();
    a2dConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : nullptr;
    if (hovering && !shift && !control && generator && m_parentobject)
        generator->SetPinsToBeginState(m_parentobject.Get(), a2dCanvasObjectFlags::VISIBLE);
    a2dCanvasObjectPtr hit = HitTestPointer(1);
    if (!hovering)
        return;

    m_mode = mode_none;
    ClearModeObject();
    if (generator && m_parentobject)
        generator->SetPinsToBeginState(m_parentobject.Get(), a2dCanvasObjectFlags::VISIBLE);
    const auto select = [&](a2dCanvasObject* object) {
        ShowCursor(cursorSelect);
        m_mode = mode_select;
        m_modeObject = object;
    };
    if (!hit)
    {
        select(nullptr);
        return;
    }
    if (!shift && !control)
        if (a2dPin* pin = PinSearch(hit))
        {
            a2dCanvasObject* owner = pin->GetParent();
            const bool selectedWire = owner && owner->IsConnect() && owner->GetSelected();
            if (!selectedWire && !m_editWireKeyDown)
            {
                ShowCursor(cursorDrawWire);
                m_mode = mode_drawwire;
                m_modeObject = pin;
                return;
            }
        }
    const bool picked = PickWirePart(m_hitRequest);
    if (shift)
    {
        if (!picked)
            select(hit);
        return;
    }
    if (!hit->GetDraggable())
    {
        select(hit);
        return;
    }
    const a2dHit& how = m_hitRequest.m_how;
    const bool fillHit = (how.m_how & a2dHit::hit_fill) != 0;
    const bool strokeHit = (how.m_how & a2dHit::hit_stroke) != 0 && how.m_stroke1 == 2;
    if (!fillHit && !strokeHit && !dynamic_cast<a2dPolylineL*>(hit.Get()))
    {
        select(hit);
        return;
    }
    if (control)
    {
        ShowCursor(cursorCopy);
        m_mode = hit->GetSelected() ? mode_copymulti : mode_copy;
    }
    else
    {
        ShowCursor(cursorDrag);
        m_mode = hit->GetSelected() ? mode_dragmulti : mode_drag;
    }
    m_modeObject = hit;
}

#include "canvas/a2dMasterDrawZoomFirst.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dSelectCommands.h"
#include "canvas/a2dStToolContr.h"

#include <cmath>
#include <cstdlib>
#include <memory>

wxIMPLEMENT_CLASS(a2dMasterDrawZoomFirst, a2dMasterDrawBase);

wxBEGIN_EVENT_TABLE(a2dMasterDrawZoomFirst, a2dMasterDrawBase)
    EVT_MOUSE_EVENTS(a2dMasterDrawZoomFirst::OnMouseEvent)
    EVT_CHAR(a2dMasterDrawZoomFirst::OnChar)
    EVT_KEY_DOWN(a2dMasterDrawZoomFirst::OnKeyDown)
    EVT_KEY_UP(a2dMasterDrawZoomFirst::OnKeyUp)
wxEND_EVENT_TABLE()

namespace
{
// A rectangle smaller than this in both directions at the release is a click.
constexpr int clickSize = 3;
} // namespace

a2dMasterDrawZoomFirst::a2dMasterDrawZoomFirst(a2dStToolContr* controller)
    : a2dMasterDrawBase(controller)
{
    m_toolcursor = a2dCanvasCursor(cursorZoom);
}

a2dRect* a2dMasterDrawZoomFirst::RubberBand() const
{
    if (!m_canvasobject)
        return nullptr;
    a2dRect* rect = dynamic_cast<a2dRect*>(m_canvasobject.Get());
    wxASSERT_MSG(rect, "wxStaticCast() used incorrectly");
    return rect;
}

bool a2dMasterDrawZoomFirst::RubberBandMode() const
{
    return m_mode == mode_zoom || m_mode == mode_select || m_mode == mode_selectnew;
}

void a2dMasterDrawZoomFirst::EndRubberBand()
{
    if (a2dRect* rect = RubberBand())
    {
        if (a2dDrawingPart* part = GetDrawingPart())
        {
            const a2dBoundingBox& box = rect->GetBbox();
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            part->WorldToWindow(box.GetMinX(), box.GetMinY(), x1, y1);
            part->WorldToWindow(box.GetMaxX(), box.GetMaxY(), x2, y2);
            part->AddPendingUpdateArea(wxRect(wxPoint(std::min(x1, x2) - 2, std::min(y1, y2) - 2),
                                              wxPoint(std::max(x1, x2) + 2, std::max(y1, y2) + 2)));
        }
    }
    RemoveAllDecorObjects();
    m_canvasobject = nullptr;
}

void a2dMasterDrawZoomFirst::AbortBusyMode()
{
    if (HasSelection())
        DeselectAll();
    if (m_busy && m_dragStarted && RubberBandMode())
        EndRubberBand();
    // On the idle master only the selection goes.
    if (m_busy)
        a2dMasterDrawBase::AbortBusyMode();
}

void a2dMasterDrawZoomFirst::StartRubberBand()
{
    m_dragStarted = true;
    if (a2dDrawingPart* part = GetDrawingPart())
        m_parentobject = part->GetShowObject();
    double x = 0.0;
    double y = 0.0;
    MouseToToolWorld(m_dragstartx, m_dragstarty, x, y);
    a2dSmrtPtr<a2dRect> rect = new a2dRect(x, y, 0.0, 0.0);
    if (m_mode == mode_zoom)
    {
        rect->SetFill(GetFill());
        rect->SetStroke(GetStroke());
    }
    else
    {
        rect->SetFill(m_selectFill);
        rect->SetStroke(m_selectStroke);
    }
    rect->Update(a2dCanvasObject::updatemask_force);
    AddDecorationObject(rect.Get());
    m_canvasobject = rect.Get();
    m_pending = true;
    EnterBusyMode();
}

void a2dMasterDrawZoomFirst::DecideZoomFirst(bool shift, bool control)
{
    m_mode = mode_none;
    ClearModeObject();
    a2dHabitat* habitat = GetToolHabitat();
    a2dConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : nullptr;
    const auto hitTest = [&] {
        a2dCanvasObject* hit = HitTestPointer(1);
        if (generator && m_parentobject)
            generator->SetPinsToBeginState(m_parentobject.Get(), a2dCanvasObjectFlags::VISIBLE);
        return hit;
    };
    if (control != shift)
    {
        ShowCursor(cursorMaster);
        m_modeObject = hitTest();
        m_mode = control ? mode_selectnew : mode_select;
        return;
    }
    a2dCanvasObjectPtr hit = hitTest();
    if (!hit)
    {
        if (a2dDrawingPart* part = GetDrawingPart())
            part->SetCursor(m_toolcursor);
        return;
    }
    if (m_editWireKeyDown && !m_hitRequest.m_extended.empty() && PickWirePart(m_hitRequest))
        return;
    if (!control && !shift)
        if (a2dPin* pin = PinSearch(hit))
        {
            a2dCanvasObject* owner = pin->GetParent();
            if (!(owner && owner->IsConnect() && owner->GetSelected()) && !m_editWireKeyDown)
            {
                m_modeObject = pin;
                m_mode = m_movePinKeyDown ? mode_movepin : mode_drawwire;
                ShowCursor(m_movePinKeyDown ? cursorDrag : cursorDrawWire);
                return;
            }
        }
    m_modeObject = hit;
    if (hit->GetDraggable() && hit->GetSelected())
    {
        m_mode = control && shift ? mode_copymulti : mode_dragmulti;
        ShowCursor(control && shift ? cursorCopy : cursorDrag);
    }
    else
    {
        m_mode = mode_zoom;
        ShowCursor(cursorZoom);
    }
}

void a2dMasterDrawZoomFirst::OnMouseEvent(wxMouseEvent& event)
{
    a2dDrawingPart* part = GetDrawingPart();
    if (!GetActive() || !part)
    {
        event.Skip();
        return;
    }
    TakePointer(event.GetX(), event.GetY());
    const bool shift = event.ShiftDown();
    const bool control = event.ControlDown();

    if (event.LeftDClick() && !m_pressPending && !m_busy)
    {
        a2dCanvasObjectPtr object = GetModeObject();
        if (!object)
            return;
        if (object->GetSelectable())
            SetSelectedFlag(object, m_savedSelected);
        ShowCursor(cursorMaster);
        if (CountSelected() > 1 && m_multiEditOnDClick)
        {
            m_mode = mode_multiedit;
            PushMultiEditTool(object);
        }
        else
        {
            m_mode = mode_edit;
            PushEditTool(object);
        }
        return;
    }
    if (event.Dragging() && m_pressPending && !m_dragStarted && !event.AltDown())
    {
        if (!PressMovedBeyondThreshold())
            return;
        a2dCanvasObjectPtr object = GetModeObject();
        if (control && !shift)
        {
            ShowCursor(cursorMaster);
            m_mode = mode_selectnew;
        }
        else if (shift && !control)
        {
            ShowCursor(cursorMaster);
            m_mode = mode_select;
        }
        else if (object && object->GetDraggable() && object->GetSelected())
        {
            m_dragStarted = true;
            if (control && shift)
            {
                m_mode = mode_copymulti;
                ShowCursor(cursorCopy);
                PushCopyMultiTool(object);
            }
            else
            {
                m_mode = mode_dragmulti;
                ShowCursor(cursorDrag);
                PushDragMultiTool(object, false);
            }
            event.Skip();
            return;
        }
        else
        {
            ShowCursor(cursorZoom);
            m_mode = mode_zoom;
        }
        StartRubberBand();
        event.Skip();
        return;
    }
    if (event.Dragging() && m_pressPending && m_dragStarted)
    {
        a2dRect* rect = RubberBand();
        if (rect && RubberBandMode())
        {
            rect->SetWidth(m_xwprev - rect->GetPosX());
            rect->SetHeight(m_ywprev - rect->GetPosY());
            rect->SetPending(true);
        }
        return;
    }
    if (event.Moving() && !m_busy)
    {
        DecideZoomFirst(shift, control);
        event.Skip();
        return;
    }
    if (event.LeftDown() && !m_busy)
    {
        m_dragstartx = m_xprev2 = m_x;
        m_dragstarty = m_yprev2 = m_y;
        m_pressPending = true;
        m_dragStarted = false;
        if (!GetModeObject())
            m_mode = mode_none;
        else if (m_mode < mode_drawwire || m_mode > mode_movepin)
            m_mode = mode_none;
        event.Skip();
        return;
    }
    if (event.LeftUp() && m_busy && m_dragStarted && RubberBand())
    {
        m_pressPending = false;
        m_dragStarted = false;
        a2dSmrtPtr<a2dRect> rect = RubberBand();
        rect->Update(a2dCanvasObject::updatemask_force);
        const a2dBoundingBox box = rect->GetBbox();
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        part->WorldToWindow(box.GetMinX(), box.GetMinY(), x1, y1);
        part->WorldToWindow(box.GetMaxX(), box.GetMaxY(), x2, y2);
        // Below 3 pixels both ways the rectangle counts as a click: no zoom to nothing.
        const bool tiny = std::abs(x2 - x1) < clickSize && std::abs(y2 - y1) < clickSize;
        switch (m_mode)
        {
            case mode_selectnew:
            case mode_select:
            {
                if (a2dDrawing* drawing = GetDrawing())
                    drawing->SetIgnorePendingObjects(false);
                if (m_mode == mode_selectnew)
                    if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
                        processor->DeselectAll();
                a2dCommand_Select::Args args;
                args.mode = a2dCommand_Select::SelectRect;
                args.x1 = box.GetMinX();
                args.y1 = box.GetMinY();
                args.x2 = box.GetMaxX();
                args.y2 = box.GetMaxY();
                if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
                    processor->Submit(new a2dCommand_Select(m_parentobject.Get(), args));
                FinishBusyMode(true);
                EndRubberBand();
                return;
            }
            case mode_zoom:
            {
                a2dDrawer2D* drawer = GetDrawer();
                if (drawer && !tiny)
                {
                    if (a2dStToolContr* controller = GetStToolContr())
                        controller->GetZoomList().push_front(std::make_unique<a2dBoundingBox>(
                            drawer->GetVisibleMinX(), drawer->GetVisibleMinY(), drawer->GetVisibleMaxX(),
                            drawer->GetVisibleMaxY()));
                    part->SetMappingWidthHeight(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight());
                }
                FinishBusyMode(true);
                EndRubberBand();
                return;
            }
            default:
                ShowCursor(cursorZoom);
                return;
        }
    }
    if (event.LeftUp() && m_pressPending)
    {
        m_pressPending = false;
        a2dCanvasObjectPtr object = GetModeObject();
        m_savedSelected = object && object->GetSelected();
        if (control)
        {
            DeselectAll();
            if (object && object->GetSelectable())
                SetSelectedFlag(object, true);
        }
        else if (shift)
        {
            if (object && object->GetSelectable())
                SetSelectedFlag(object, true);
        }
        else if (!object)
            DeselectAll();
        else if (object->GetSelected())
        {
            if (m_mode == mode_none && object->GetSelectable())
                SetSelectedFlag(object, false);
        }
        else if (m_mode == mode_none && object->GetSelectable())
        {
            if (HasSelection())
                DeselectAll();
            SetSelectedFlag(object, true);
        }
        ShowCursor(cursorZoom);
        return;
    }
    if (event.RightDown() && !m_busy)
        PushZoomTool();
    event.Skip();
}

void a2dMasterDrawZoomFirst::OnChar(wxKeyEvent& event)
{
    if (!HasSelection() && m_busy && m_dragStarted && RubberBandMode() && RubberBand())
    {
        FinishBusyMode(true);
        EndRubberBand();
        return;
    }
    event.Skip();
}

void a2dMasterDrawZoomFirst::OnKeyDown(wxKeyEvent& event)
{
    if (GetActive() && event.GetKeyCode() == WXK_SPACE)
    {
        m_spaceDown = true;
        m_mode = mode_zoom;
        m_modeObject = nullptr;
        return;
    }
    event.Skip();
}

void a2dMasterDrawZoomFirst::OnKeyUp(wxKeyEvent& event)
{
    if (GetActive() && event.GetKeyCode() == WXK_SPACE)
    {
        m_spaceDown = false;
        m_mode = mode_zoom;
        m_modeObject = nullptr;
        return;
    }
    event.Skip();
}

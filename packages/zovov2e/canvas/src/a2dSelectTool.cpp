#include "canvas/a2dSelectTool.h"

#include <wx/dcmemory.h>

#include "a2dDragToolSupport.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dSelectCommands.h"
#include "canvas/a2dStToolContr.h"

#include <cmath>
#include <cstdlib>

wxIMPLEMENT_CLASS(a2dSelectTool, a2dStTool);

wxBEGIN_EVENT_TABLE(a2dSelectTool, a2dStTool)
    EVT_CHAR(a2dSelectTool::OnChar)
    EVT_MOUSE_EVENTS(a2dSelectTool::OnMouseEvent)
    EVT_KEY_DOWN(a2dSelectTool::OnKeyDown)
    EVT_KEY_UP(a2dSelectTool::OnKeyUp)
wxEND_EVENT_TABLE()

a2dSelectTool::a2dSelectTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
    if (controller)
        SetEventHandler(controller->GetDefaultToolEventHandlerFixedStyle());
    m_checkEditable = false;
    m_deselectAtStart = false;
    m_annotate = true;
    m_toolcursor = a2dToolArtCursor(a2dCursorId_Cross);
    m_toolBusyCursor = m_toolcursor;
    a2dHabitat* habitat = a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
    if (!habitat)
        habitat = GetToolHabitat();
    if (habitat)
    {
        m_stroke = habitat->GetSelectStroke();
        m_fill = habitat->GetSelectFill();
    }
}

bool a2dSelectTool::EnterBusyMode()
{
    if (!EnterBusyModeNoGroup())
        return false;
    if (!CreateToolObjects())
    {
        a2dBaseTool::AbortBusyMode();
        return false;
    }
    return true;
}

bool a2dSelectTool::CreateToolObjects()
{
    a2dRect* rect = new a2dRect(m_xwprev, m_ywprev, 0.0, 0.0, 0.0, 0.0);
    m_canvasobject = rect;
    rect->SetFill(m_fill);
    rect->SetStroke(m_stroke);
    rect->Update(3);
    rect->SetPending(true);
    AddDecorationObject(rect);
    return true;
}

void a2dSelectTool::UpdateAnnotation()
{
    AddAnnotationArea();
    m_annotation.clear();
    a2dRect* rect = dynamic_cast<a2dRect*>(m_canvasobject.Get());
    if (rect)
        m_annotation = wxString::Format(wxS("w %6.3f h %6.3f"), rect->GetWidth(), rect->GetHeight());
    wxMemoryDC dc;
    dc.SetFont(m_annotateFont);
    wxCoord w = 0;
    wxCoord h = 0;
    if (!m_annotation.empty())
        dc.GetTextExtent(m_annotation, &w, &h);
    m_xanno = m_x + h;
    m_yanno = m_y + h;
    AddAnnotationArea();
}

void a2dSelectTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    a2dSmrtPtr<a2dSelectTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    m_x = event.GetX();
    m_y = event.GetY();
    MouseToToolWorld(m_x, m_y, m_xwprev, m_ywprev);
    a2dDrawingPart* part = GetDrawingPart();
    if (event.Moving() && !m_busy)
    {
        if (part)
            part->SetCursor(part->IsHitWorld(m_xwprev, m_ywprev, wxLAYER_ALL) ? a2dToolArtCursor(a2dCursorId_Hand)
                                                                               : m_toolcursor);
        event.Skip();
        return;
    }
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DCLICK)
    {
        if (m_busy)
            event.Skip();
        return;
    }
    if (type == wxEVT_LEFT_DOWN)
    {
        if (m_busy || EnterBusyMode())
            event.Skip();
        return;
    }
    if (type == wxEVT_MOTION && event.Dragging())
    {
        if (!m_busy)
        {
            event.Skip();
            return;
        }
        if (a2dRect* rect = dynamic_cast<a2dRect*>(m_canvasobject.Get()))
        {
            rect->SetWidth(m_xwprev - rect->GetPosX());
            rect->SetPending(true);
            rect->SetHeight(m_ywprev - rect->GetPosY());
            rect->SetPending(true);
        }
        m_pending = true;
        return;
    }
    if (type == wxEVT_LEFT_UP && m_busy)
    {
        SelectStep(event.ShiftDown());
        return;
    }
    event.Skip();
}

void a2dSelectTool::SelectStep(bool shift)
{
    a2dSmrtPtr<a2dSelectTool> hold = this;
    if (m_withUndo)
        OpenCommandGroup(false);
    a2dRect* rect = dynamic_cast<a2dRect*>(m_canvasobject.Get());
    if (!rect)
    {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        FinishBusyMode(m_withUndo);
        return;
    }
    if (rect->GetVisible())
    {
        rect->SetVisible(false);
        rect->SetPending(true);
    }
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    const double sx = drawer ? drawer->GetUserToDeviceTransform().GetValue(0, 0) : 1.0;
    const double sy = drawer ? drawer->GetUserToDeviceTransform().GetValue(1, 1) : 1.0;
    const int widthPx = static_cast<int>(std::floor(sx * rect->GetWidth() + 0.5));
    const int heightPx = static_cast<int>(std::floor(sy * rect->GetHeight() + 0.5));
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    auto setSelect = [&](a2dCanvasObject* object, bool value) {
        if (processor)
            processor->Submit(new a2dCommand_SetSelectFlag(object, value), m_withUndo);
    };
    if (std::abs(widthPx) < 3 && std::abs(heightPx) < 3)
    {
        a2dCanvasObject* hit = part ? part->IsHitWorld(m_xwprev, m_ywprev, wxLAYER_ALL) : nullptr;
        if (!hit)
        {
            if (m_shiftIsAdd && !shift)
                DeselectAll();
            m_pending = true;
            FinishBusyMode(m_withUndo);
            return;
        }
        a2dCanvasObjectPtr object = hit;
        if (!m_shiftIsAdd)
            setSelect(object.Get(), shift ? false : !object->GetSelected());
        else if (!shift)
        {
            DeselectAll();
            setSelect(object.Get(), true);
        }
        else
            setSelect(object.Get(), !object->GetSelected());
    }
    else
    {
        a2dCommand_Select::Args args;
        const a2dBoundingBox& box = rect->GetBbox();
        args.x1 = box.GetMinX();
        args.y1 = box.GetMinY();
        args.x2 = box.GetMaxX();
        args.y2 = box.GetMaxY();
        args.mode = m_shiftIsAdd || !shift ? a2dCommand_Select::SelectRect : a2dCommand_Select::DeSelectRect;
        if (m_shiftIsAdd && !shift)
            DeselectAll();
        if (processor && m_parentobject)
            processor->Submit(new a2dCommand_Select(m_parentobject.Get(), args), m_withUndo);
    }
    m_pending = true;
    FinishBusyMode(m_withUndo);
    if (part)
        part->Update(41);
}

// Shift belongs to the selection gestures here: it must not switch on the stack
// tool's orthogonal snapping.
void a2dSelectTool::OnKeyDown(wxKeyEvent& event)
{
    if (!(GetActive() && event.ShiftDown()))
        event.Skip();
}

void a2dSelectTool::OnKeyUp(wxKeyEvent& event)
{
    if (!(GetActive() && event.ShiftDown()))
        event.Skip();
}

void a2dSelectTool::OnChar(wxKeyEvent& event)
{
    a2dStToolContr* controller = GetStToolContr();
    if (!m_busy && controller && event.GetKeyCode() == WXK_RETURN)
    {
        wxCommandEvent zoomOut(wxEVT_MENU, a2dStToolContr::Id_ZoomOut);
        controller->ProcessEvent(zoomOut);
        return;
    }
    if (!m_busy && controller && event.GetKeyCode() == WXK_NUMPAD_SUBTRACT)
    {
        wxCommandEvent zoomUndo(wxEVT_MENU, a2dStToolContr::Id_ZoomUndo);
        controller->ProcessEvent(zoomUndo);
        return;
    }
    event.Skip();
}

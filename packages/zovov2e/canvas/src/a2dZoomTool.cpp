#include "canvas/a2dZoomTool.h"

#include <wx/dcmemory.h>
#include <wx/window.h>

#include "artbase/a2dStockStyles.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dStToolContr.h"
#include "a2dShapeToolSteps.h"
#include "general/a2dGeneralGlobal.h"

#include <cmath>

wxIMPLEMENT_CLASS(a2dZoomTool, a2dStTool);

wxBEGIN_EVENT_TABLE(a2dZoomTool, a2dStTool)
    EVT_CHAR(a2dZoomTool::OnChar)
    EVT_MOUSE_EVENTS(a2dZoomTool::OnMouseEvent)
wxEND_EVENT_TABLE()

a2dZoomTool::a2dZoomTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
    if (controller)
        SetEventHandler(controller->GetDefaultToolEventHandlerFixedStyle());
    // Zooming changes no document: it works on drawings that may not be edited.
    m_checkEditable = false;
    m_annotate = true;
    m_toolcursor = a2dCanvasCursor(a2dCursorId_Magnifier);
    m_toolBusyCursor = a2dCanvasCursor(a2dCursorId_Cross);
    a2dDrawingPart* part = controller ? controller->GetDrawingPart() : nullptr;
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    if (drawer && drawer->HasAlpha())
    {
        m_fill = a2dFill(wxColour(66, 159, 235, 50), a2dFILL_SOLID);
        m_stroke = a2dStroke(wxColour(66, 159, 235, 165), 2, a2dSTROKE_LONG_DASH);
    }
    else
    {
        m_fill = a2dStockTransparentFill ? *a2dStockTransparentFill : a2dFill(*wxWHITE, a2dFILL_TRANSPARENT);
        m_stroke = a2dStroke(*wxBLACK, 1, a2dSTROKE_LONG_DASH);
    }
}

a2dZoomTool::a2dZoomTool(const a2dZoomTool& other, CloneOptions options, a2dRefMap* refs)
    : a2dStTool(other, options, refs)
{
    m_eventHandler = other.m_eventHandler;
    m_annotate = other.m_annotate;
    m_toolcursor = other.m_toolcursor;
    m_toolBusyCursor = other.m_toolBusyCursor;
    m_checkEditable = other.m_checkEditable;
    m_fill = other.m_fill;
    m_stroke = other.m_stroke;
}

a2dObject* a2dZoomTool::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dZoomTool(*this, options, refs);
}

void a2dZoomTool::OnChar(wxKeyEvent& event)
{
    a2dShapeToolSteps::ZoomKeys(*this, event);
}

void a2dZoomTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    a2dSmrtPtr<a2dZoomTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    m_x = event.GetX();
    m_y = event.GetY();
    a2dStToolContr* controller = GetStToolContr();
    const wxEventType type = event.GetEventType();

    if (type == wxEVT_LEFT_DCLICK && !m_busy)
    {
        if (controller)
            controller->Zoomout();
        return;
    }
    if (type == wxEVT_LEFT_DOWN && !m_busy)
    {
        double x = 0.0;
        double y = 0.0;
        MouseToToolWorld(m_x, m_y, x, y);
        m_xwprev = x;
        m_ywprev = y;
        a2dSmrtPtr<a2dRect> rect = new a2dRect(x, y, 0, 0, 0, 0);
        m_canvasobject = rect.Get();
        AddDecorationObject(rect.Get());
        rect->SetFill(m_fill);
        rect->SetStroke(m_stroke);
        rect->Update(a2dCanvasObject::updatemask_force);
        m_pending = true;
        event.Skip();
        EnterBusyMode();
        return;
    }
    if (type == wxEVT_MOTION && event.ButtonIsDown(wxMOUSE_BTN_ANY))
    {
        a2dRect* rect = dynamic_cast<a2dRect*>(m_canvasobject.Get());
        if (!m_busy || !rect)
        {
            event.Skip();
            return;
        }
        double x = 0.0;
        double y = 0.0;
        MouseToToolWorld(m_x, m_y, x, y);
        m_xwprev = x;
        m_ywprev = y;
        rect->SetWidth(x - rect->GetPosX());
        rect->SetPending(true);
        rect->SetHeight(y - rect->GetPosY());
        rect->SetPending(true);
        m_pending = true;
        return;
    }
    if (type == wxEVT_LEFT_UP && m_busy)
    {
        ZoomToRectangle();
        event.Skip();
        return;
    }
    if (type == wxEVT_RIGHT_UP && m_busy && m_oneshot)
    {
        StopTool(false);
        event.Skip();
        return;
    }
    event.Skip();
}

void a2dZoomTool::ZoomToRectangle()
{
    a2dRect* rect = dynamic_cast<a2dRect*>(m_canvasobject.Get());
    a2dStToolContr* controller = GetStToolContr();
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    if (!rect || !controller || !drawer)
    {
        FinishBusyMode(true);
        return;
    }
    if (rect->GetVisible())
    {
        rect->SetVisible(false);
        rect->SetPending(true);
    }
    const int wPx = static_cast<int>(std::floor(drawer->GetScaleX() * rect->GetWidth() + 0.5));
    const int hPx = static_cast<int>(std::floor(drawer->GetScaleY() * rect->GetHeight() + 0.5));
    if (std::abs(wPx) < 3 && std::abs(hPx) < 3)
    {
        // A click: nothing to zoom to.
        if (wxWindow* window = part->GetDisplayWindow())
            window->Refresh(true);
        FinishBusyMode(true);
        return;
    }
    a2dBoundingBox shown(drawer->GetVisibleMinX(), drawer->GetVisibleMinY(), drawer->GetVisibleMaxX(),
                         drawer->GetVisibleMaxY());
    controller->PushZoomArea(shown);

    const double x0 = std::min(rect->GetPosX(), rect->GetPosX() + rect->GetWidth());
    const double y0 = std::min(rect->GetPosY(), rect->GetPosY() + rect->GetHeight());
    const double w = std::fabs(rect->GetWidth());
    const double h = std::fabs(rect->GetHeight());
    // This tool's own view, not whichever view is active: two views of one drawing
    // each zoom by their own tools.
    controller->MapArea(x0, y0, w, h);
    a2dTheGeneralGlobal->RecordText(this, wxS("%s"),
                                    wxS("zoom ") + wxString::FromCDouble(x0, 6) + wxS(" ") +
                                        wxString::FromCDouble(y0, 6) + wxS(" ") +
                                        wxString::FromCDouble(x0 + w, 6) + wxS(" ") +
                                        wxString::FromCDouble(y0 + h, 6));
    FinishBusyMode(true);
    RemoveAllDecorObjects();
}

void a2dZoomTool::UpdateAnnotation()
{
    AddAnnotationArea();
    a2dRect* rect = dynamic_cast<a2dRect*>(m_canvasobject.Get());
    wxCHECK_RET(rect, "wxStaticCast() used incorrectly");
    m_annotation = wxString::Format(wxS("w %6.3f h %6.3f"), rect->GetWidth(), rect->GetHeight());
    wxMemoryDC dc;
    dc.SetFont(m_annotateFont.IsOk() ? m_annotateFont : *wxNORMAL_FONT);
    wxCoord w = 0;
    wxCoord h = 0;
    dc.GetTextExtent(m_annotation, &w, &h);
    m_xanno = m_x + h;
    m_yanno = m_y + h;
    AddAnnotationArea();
}

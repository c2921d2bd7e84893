#include "canvas/a2dDrawRectangleTool.h"

#include <wx/intl.h>

#include <cmath>

#include "a2dShapeToolSteps.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCircle.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dEllipse.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dRect.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"

wxIMPLEMENT_CLASS(a2dDrawRectangleTool, a2dStDrawTool);
wxIMPLEMENT_CLASS(a2dDrawCircleTool, a2dStDrawTool);
wxIMPLEMENT_CLASS(a2dDrawEllipseTool, a2dStDrawTool);

using namespace a2dShapeToolSteps;


// ----------------------------------------------------------------------------
// rectangle
// ----------------------------------------------------------------------------

a2dDrawRectangleTool::a2dDrawRectangleTool(a2dStToolContr* controller, a2dRect* templateObject)
    : a2dStDrawTool(controller), m_templateObject(templateObject)
{
    SetDrawCursors(*this);
    m_followHabitat = true;
    if (templateObject)
    {
        TakeTemplateStyle(*templateObject);
        return;
    }
    m_contourwidth = HabitatContourWidth(*this);
    m_templateObject = new a2dRect(0.0, 0.0, 0.0, 0.0, 0.0, m_contourwidth);
}

a2dDrawRectangleTool::~a2dDrawRectangleTool() = default;

a2dRect* a2dDrawRectangleTool::GetTemplateObject() const
{
    return dynamic_cast<a2dRect*>(m_templateObject.Get());
}

wxString a2dDrawRectangleTool::GetCommandGroupName() const
{
    return _("Draw Rectangle");
}

void a2dDrawRectangleTool::UpdateAnnotation()
{
    a2dRect* copy = dynamic_cast<a2dRect*>(m_canvasobject.Get());
    AnnotateBesidePointer(copy ? wxString::Format(wxS("w %6.3f h %6.3f"), copy->GetWidth(), copy->GetHeight())
                               : wxString());
}

void a2dDrawRectangleTool::PopPressCursor()
{
    if (!m_pressCursorPushed)
        return;
    m_pressCursorPushed = false;
    if (a2dDrawingPart* part = GetDrawingPart())
        part->PopCursor();
}

void a2dDrawRectangleTool::FinishBusyMode(bool closeCommandGroup)
{
    PopPressCursor();
    a2dStDrawTool::FinishBusyMode(closeCommandGroup);
}

void a2dDrawRectangleTool::AbortBusyMode()
{
    PopPressCursor();
    a2dStDrawTool::AbortBusyMode();
}

wxBEGIN_EVENT_TABLE(a2dDrawRectangleTool, a2dStDrawTool)
    // The base's handler, bound again: it runs a second time when it skips.
    EVT_CHAR(a2dDrawRectangleTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDrawRectangleTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dDrawRectangleTool::OnMouseEvent(wxMouseEvent& event)
{
    double x = 0.0;
    double y = 0.0;
    if (!TakeDrawPoint(event, x, y))
        return;

    a2dRect* copy = dynamic_cast<a2dRect*>(m_canvasobject.Get());
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN && !m_busy)
    {
        StoreLastPosition(*this, x, y);
        a2dRect* templ = GetTemplateObject();
        a2dDrawingPart* part = GetDrawingPart();
        if (!templ || !part)
            return;
        part->PushCursor(m_toolBusyCursor);
        m_pressCursorPushed = true;
        a2dObject* clone = templ->Clone(a2dObject::clone_childs);
        a2dCanvasObjectPtr original = dynamic_cast<a2dCanvasObject*>(clone);
        if (!original)
        {
            PopPressCursor();
            return;
        }
        TranslateBy(*original, x, y);
        ApplyDrawStyle(original.Get());
        if (!BeginWith(original.Get()))
        {
            // Refused: the pushed cursor goes with the attempt.
            PopPressCursor();
            return;
        }
        if (a2dRect* made = dynamic_cast<a2dRect*>(m_canvasobject.Get()))
            ShowPositionSize(*this, made->GetPosX(), made->GetPosY(), made->GetWidth(), made->GetHeight());
        return;
    }
    if (type == wxEVT_LEFT_DOWN && m_busy)
    {
        PopPressCursor();
        StoreLastPosition(*this, x, y);
        if (copy)
            Record(*this, a2dFormatC("rect %f %f %f %f", copy->GetPosX(), copy->GetPosY(), copy->GetWidth(),
                                     copy->GetHeight()));
        Complete(*this);
        return;
    }
    if (type == wxEVT_MOTION && m_busy && copy)
    {
        copy->SetWidth(x - copy->GetPosX());
        copy->SetHeight(y - copy->GetPosY());
        copy->SetPending(true);
        if (a2dRect* original = dynamic_cast<a2dRect*>(m_original.Get()))
        {
            original->SetWidth(copy->GetWidth());
            original->SetHeight(copy->GetHeight());
            original->SetPending(true);
        }
        ShowPositionSize(*this, copy->GetPosX(), copy->GetPosY(), copy->GetWidth(), copy->GetHeight());
        m_pending = true;
        return;
    }
    event.Skip();
}

// ----------------------------------------------------------------------------
// circle
// ----------------------------------------------------------------------------

a2dDrawCircleTool::a2dDrawCircleTool(a2dStToolContr* controller)
    : a2dStDrawTool(controller)
{
    SetDrawCursors(*this);
}

wxBEGIN_EVENT_TABLE(a2dDrawCircleTool, a2dStDrawTool)
    EVT_IDLE(a2dDrawCircleTool::OnIdle)
    EVT_CHAR(a2dDrawCircleTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDrawCircleTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dDrawCircleTool::SetMode(int mode)
{
    a2dStDrawTool::SetMode(mode < 3 ? mode : 0);
    a2dCircle* copy = dynamic_cast<a2dCircle*>(m_canvasobject.Get());
    if (!copy)
        return;
    double cx = 0.0;
    double cy = 0.0;
    double r = 0.0;
    CircleOfMode(m_mode, m_startX, m_startY, m_xwprev, m_ywprev, cx, cy, r);
    copy->SetPosXY(cx, cy);
    copy->SetRadius(r);
    copy->SetPending(true);
    m_radius = r;
    if (a2dCircle* original = dynamic_cast<a2dCircle*>(m_original.Get()))
    {
        original->SetPosXY(copy->GetPosX(), copy->GetPosY());
        original->SetRadius(r);
        original->SetPending(true);
    }
    ShowPositionRadius(*this, copy->GetPosX(), copy->GetPosY(), r);
    m_pending = true;
}

void a2dDrawCircleTool::UpdateAnnotation()
{
    AnnotateBesidePointer(wxString::Format(wxS("radius %6.3f"), m_radius));
}

void a2dDrawCircleTool::OnMouseEvent(wxMouseEvent& event)
{
    double x = 0.0;
    double y = 0.0;
    if (!TakeDrawPoint(event, x, y))
        return;

    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN && !m_busy)
    {
        StoreLastPosition(*this, x, y);
        m_radius = 0.0;
        a2dCanvasObjectPtr circle = new a2dCircle(x, y, 0.0, 0.0);
        ApplyDrawStyle(circle.Get());
        m_startX = x;
        m_startY = y;
        BeginWith(circle.Get());
        return;
    }
    if (type == wxEVT_LEFT_DOWN && m_busy)
    {
        StoreLastPosition(*this, x, y);
        a2dCanvasObject* copy = m_canvasobject.Get();
        if (copy)
            Record(*this, a2dFormatC("circle %f %f %f", copy->GetPosX(), copy->GetPosY(), m_radius));
        if (a2dCircle* original = dynamic_cast<a2dCircle*>(m_original.Get()); original && copy)
        {
            original->SetPosXY(copy->GetPosX(), copy->GetPosY());
            original->SetRadius(m_radius);
            original->SetPending(true);
        }
        Complete(*this);
        return;
    }
    if (type == wxEVT_MOTION && m_busy)
    {
        SetMode(m_mode);
        return;
    }
    event.Skip();
}

void a2dDrawCircleTool::OnChar(wxKeyEvent& event)
{
    NextModeOnTab(*this, event);
}

void a2dDrawCircleTool::OnIdle(wxIdleEvent& event)
{
    IdleCircleOverlay(*this, event, m_startX, m_startY, false);
}

// ----------------------------------------------------------------------------
// ellipse
// ----------------------------------------------------------------------------

a2dDrawEllipseTool::a2dDrawEllipseTool(a2dStToolContr* controller)
    : a2dStDrawTool(controller)
{
    SetDrawCursors(*this);
}

wxBEGIN_EVENT_TABLE(a2dDrawEllipseTool, a2dStDrawTool)
    EVT_IDLE(a2dDrawEllipseTool::OnIdle)
    EVT_CHAR(a2dDrawEllipseTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDrawEllipseTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dDrawEllipseTool::SetMode(int mode)
{
    a2dStDrawTool::SetMode(mode < 2 ? mode : 0);
    a2dEllipse* copy = dynamic_cast<a2dEllipse*>(m_canvasobject.Get());
    if (!copy)
        return;
    double cx = 0.0;
    double cy = 0.0;
    double w = 0.0;
    double h = 0.0;
    EllipseOfMode(m_mode, m_startX, m_startY, m_xwprev, m_ywprev, cx, cy, w, h);
    copy->SetPosXY(cx, cy);
    copy->SetWidth(w);
    copy->SetHeight(h);
    copy->SetPending(true);
    ShowPositionSize(*this, copy->GetPosX(), copy->GetPosY(), copy->GetWidth(), copy->GetHeight());
    m_pending = true;
}

void a2dDrawEllipseTool::UpdateAnnotation()
{
    a2dEllipse* copy = dynamic_cast<a2dEllipse*>(m_canvasobject.Get());
    AnnotateBesidePointer(copy ? wxString::Format(wxS("w %6.3f h %6.3f"), copy->GetWidth(), copy->GetHeight())
                               : wxString());
}

void a2dDrawEllipseTool::OnMouseEvent(wxMouseEvent& event)
{
    double x = 0.0;
    double y = 0.0;
    if (!TakeDrawPoint(event, x, y))
        return;

    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN && !m_busy)
    {
        StoreLastPosition(*this, x, y);
        a2dCanvasObjectPtr ellipse = new a2dEllipse(x, y, 0.0, 0.0, 0.0);
        if (a2dDrawing* drawing = GetDrawing())
            ellipse->SetRoot(drawing, true);
        m_startX = x;
        m_startY = y;
        BeginWith(ellipse.Get());
        return;
    }
    if (type == wxEVT_LEFT_DOWN && m_busy)
    {
        StoreLastPosition(*this, x, y);
        a2dEllipse* copy = dynamic_cast<a2dEllipse*>(m_canvasobject.Get());
        if (copy)
        {
            Record(*this, a2dFormatC("ellipse %f %f %f %f", copy->GetPosX(), copy->GetPosY(), copy->GetWidth(),
                                     copy->GetHeight()));
            if (a2dEllipse* original = dynamic_cast<a2dEllipse*>(m_original.Get()))
            {
                original->SetPosXY(copy->GetPosX(), copy->GetPosY());
                original->SetWidth(copy->GetWidth());
                original->SetHeight(copy->GetHeight());
                original->SetPending(true);
            }
        }
        Complete(*this);
        return;
    }
    if (type == wxEVT_MOTION && m_busy)
    {
        SetMode(m_mode);
        return;
    }
    event.Skip();
}

void a2dDrawEllipseTool::OnChar(wxKeyEvent& event)
{
    NextModeOnTab(*this, event);
}

void a2dDrawEllipseTool::OnIdle(wxIdleEvent& event)
{
    IdleCircleOverlay(*this, event, m_startX, m_startY, false);
}

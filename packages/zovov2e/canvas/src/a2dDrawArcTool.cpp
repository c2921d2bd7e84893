#include "canvas/a2dDrawArcTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

#include "canvas/a2dEllipticArc.h"

wxIMPLEMENT_CLASS(a2dDrawArcTool, a2dStDrawTool);
wxIMPLEMENT_CLASS(a2dDrawEllipticArcTool, a2dStDrawTool);

a2dDrawArcTool::a2dDrawArcTool(a2dStToolContr* controller)
    : a2dStDrawTool(controller)
{
}

a2dDrawEllipticArcTool::a2dDrawEllipticArcTool(a2dStToolContr* controller, a2dEllipticArc* templateObject)
    : a2dStDrawTool(controller), m_templateObject(templateObject)
{
}

a2dDrawEllipticArcTool::~a2dDrawEllipticArcTool() = default;

wxBEGIN_EVENT_TABLE(a2dDrawEllipticArcTool, a2dStDrawTool)
    EVT_IDLE(a2dDrawEllipticArcTool::OnIdle)
    EVT_CHAR(a2dDrawEllipticArcTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDrawEllipticArcTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dDrawEllipticArcTool::OnIdle(wxIdleEvent& event)
{
    event.Skip();
}

void a2dDrawEllipticArcTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dDrawEllipticArcTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

wxBEGIN_EVENT_TABLE(a2dDrawArcTool, a2dStDrawTool)
    EVT_IDLE(a2dDrawArcTool::OnIdle)
    EVT_CHAR(a2dDrawArcTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDrawArcTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dDrawArcTool::OnIdle(wxIdleEvent& event)
{
    event.Skip();
}

void a2dDrawArcTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dDrawArcTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

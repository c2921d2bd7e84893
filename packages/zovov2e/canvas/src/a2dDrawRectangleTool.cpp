#include "canvas/a2dDrawRectangleTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

#include "canvas/a2dRect.h"

wxIMPLEMENT_CLASS(a2dDrawRectangleTool, a2dStDrawTool);
wxIMPLEMENT_CLASS(a2dDrawCircleTool, a2dStDrawTool);
wxIMPLEMENT_CLASS(a2dDrawEllipseTool, a2dStDrawTool);

a2dDrawRectangleTool::a2dDrawRectangleTool(a2dStToolContr* controller, a2dRect* templateObject)
    : a2dStDrawTool(controller), m_templateObject(templateObject)
{
    if (templateObject)
    {
        m_fill = templateObject->GetFill();
        m_stroke = templateObject->GetStroke();
    }
    else
        m_templateObject = new a2dRect();
}

a2dDrawRectangleTool::~a2dDrawRectangleTool() = default;

a2dRect* a2dDrawRectangleTool::GetTemplateObject() const
{
    return dynamic_cast<a2dRect*>(m_templateObject.Get());
}

a2dDrawCircleTool::a2dDrawCircleTool(a2dStToolContr* controller)
    : a2dStDrawTool(controller)
{
}

a2dDrawEllipseTool::a2dDrawEllipseTool(a2dStToolContr* controller)
    : a2dStDrawTool(controller)
{
}

wxBEGIN_EVENT_TABLE(a2dDrawRectangleTool, a2dStDrawTool)
    // The base's handler, bound again: it runs a second time when it skips.
    EVT_CHAR(a2dDrawRectangleTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDrawRectangleTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dDrawRectangleTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

wxBEGIN_EVENT_TABLE(a2dDrawCircleTool, a2dStDrawTool)
    EVT_IDLE(a2dDrawCircleTool::OnIdle)
    EVT_CHAR(a2dDrawCircleTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDrawCircleTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dDrawCircleTool::OnIdle(wxIdleEvent& event)
{
    event.Skip();
}

void a2dDrawCircleTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

wxBEGIN_EVENT_TABLE(a2dDrawEllipseTool, a2dStDrawTool)
    EVT_IDLE(a2dDrawEllipseTool::OnIdle)
    EVT_CHAR(a2dDrawEllipseTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDrawEllipseTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dDrawEllipseTool::OnIdle(wxIdleEvent& event)
{
    event.Skip();
}

void a2dDrawEllipseTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

// The shape of the edit copy follows the mode with the tool's gestures.
void a2dDrawCircleTool::SetMode(int mode)
{
    a2dStDrawTool::SetMode(mode < 3 ? mode : 0);
}

void a2dDrawEllipseTool::SetMode(int mode)
{
    a2dStDrawTool::SetMode(mode < 2 ? mode : 0);
}

// Tab while drawing: the next construction mode.
void a2dDrawCircleTool::OnChar(wxKeyEvent& event)
{
    if (!m_busy || event.GetKeyCode() != WXK_TAB)
    {
        event.Skip();
        return;
    }
    ++m_mode;
    SetMode(m_mode);
}

void a2dDrawEllipseTool::OnChar(wxKeyEvent& event)
{
    if (!m_busy || event.GetKeyCode() != WXK_TAB)
    {
        event.Skip();
        return;
    }
    ++m_mode;
    SetMode(m_mode);
}

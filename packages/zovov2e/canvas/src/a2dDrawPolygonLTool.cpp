#include "canvas/a2dDrawPolygonLTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

#include "canvas/a2dHabitat.h"
#include "canvas/a2dPolygonL.h"

typedef void (wxEvtHandler::*a2dComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*a2dCommandEventFunction)(a2dCommandProcessorEvent&);

wxIMPLEMENT_CLASS(a2dDrawPolygonLTool, a2dStDrawTool);

a2dDrawPolygonLTool::a2dDrawPolygonLTool(a2dStToolContr* controller, a2dPolygonL* templateObject)
    : a2dStDrawTool(controller), m_templateObject(templateObject)
{
    if (templateObject)
    {
        m_fill = templateObject->GetFill();
        m_stroke = templateObject->GetStroke();
        return;
    }
    a2dPolygonL* polygon = new a2dPolygonL();
    a2dHabitat* habitat = GetToolHabitat();
    polygon->SetSpline(habitat && habitat->GetSpline());
    polygon->SetPending(true);
    m_templateObject = polygon;
}

a2dDrawPolygonLTool::~a2dDrawPolygonLTool() = default;

a2dPolygonL* a2dDrawPolygonLTool::GetTemplateObject() const
{
    return dynamic_cast<a2dPolygonL*>(m_templateObject.Get());
}

void a2dDrawPolygonLTool::SetSpline(bool spline)
{
    if (a2dPolygonL* polygon = GetTemplateObject())
    {
        polygon->SetSpline(spline);
        polygon->SetPending(true);
    }
}

bool a2dDrawPolygonLTool::GetSpline() const
{
    a2dPolygonL* polygon = GetTemplateObject();
    return polygon && polygon->GetSpline();
}

wxBEGIN_EVENT_TABLE(a2dDrawPolygonLTool, a2dStDrawTool)
    EVT_IDLE(a2dDrawPolygonLTool::OnIdle)
    EVT_CHAR(a2dDrawPolygonLTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDrawPolygonLTool::OnMouseEvent)
    wx__DECLARE_EVT0(a2dEVT_COMMAND_DO, wxEVENT_HANDLER_CAST(a2dCommandEventFunction, a2dDrawPolygonLTool::OnDoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_UNDO, wxEVENT_HANDLER_CAST(a2dCommandEventFunction, a2dDrawPolygonLTool::OnUndoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_REDO, wxEVENT_HANDLER_CAST(a2dCommandEventFunction, a2dDrawPolygonLTool::OnRedoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_CANUNDO, wxEVENT_HANDLER_CAST(a2dCommandEventFunction, a2dDrawPolygonLTool::OnCanUndoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_CANREDO, wxEVENT_HANDLER_CAST(a2dCommandEventFunction, a2dDrawPolygonLTool::OnCanRedoEvent))
wxEND_EVENT_TABLE()

void a2dDrawPolygonLTool::OnIdle(wxIdleEvent& event)
{
    event.Skip();
}

void a2dDrawPolygonLTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dDrawPolygonLTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

void a2dDrawPolygonLTool::OnDoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dDrawPolygonLTool::OnUndoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dDrawPolygonLTool::OnRedoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dDrawPolygonLTool::OnCanUndoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dDrawPolygonLTool::OnCanRedoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}


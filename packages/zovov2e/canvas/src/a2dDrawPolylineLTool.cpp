#include "canvas/a2dDrawPolylineLTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

#include "canvas/a2dHabitat.h"
#include "canvas/a2dPolylineL.h"

typedef void (wxEvtHandler::*a2dComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*a2dCommandEventFunction)(a2dCommandProcessorEvent&);

// Kind-of tests treat polyline tools apart from polygon tools.
wxIMPLEMENT_CLASS(a2dDrawPolylineLTool, a2dStDrawTool);

a2dDrawPolylineLTool::a2dDrawPolylineLTool(a2dStToolContr* controller, a2dPolylineL* templatePolyline)
    : a2dDrawPolygonLTool(controller)
{
    m_followHabitat = true;
    if (templatePolyline)
    {
        m_templateObject = templatePolyline;
        m_fill = templatePolyline->GetFill();
        m_stroke = templatePolyline->GetStroke();
        return;
    }
    a2dPolylineL* polyline = new a2dPolylineL();
    if (a2dHabitat* habitat = GetToolHabitat())
    {
        polyline->SetBeginObject(habitat->GetLineBegin());
        polyline->SetEndObject(habitat->GetLineEnd());
    }
    m_templateObject = polyline;
}

a2dPolylineL* a2dDrawPolylineLTool::GetTemplatePolyline() const
{
    return dynamic_cast<a2dPolylineL*>(m_templateObject.Get());
}

void a2dDrawPolylineLTool::SetLineBegin(a2dCanvasObject* object)
{
    if (a2dPolylineL* polyline = GetTemplatePolyline())
    {
        polyline->SetBeginObject(object);
        polyline->SetPending(true);
    }
}

void a2dDrawPolylineLTool::SetLineEnd(a2dCanvasObject* object)
{
    if (a2dPolylineL* polyline = GetTemplatePolyline())
    {
        polyline->SetEndObject(object);
        polyline->SetPending(true);
    }
}

wxBEGIN_EVENT_TABLE(a2dDrawPolylineLTool, a2dDrawPolygonLTool)
    EVT_MOUSE_EVENTS(a2dDrawPolylineLTool::OnMouseEvent)
    wx__DECLARE_EVT0(a2dEVT_COMMAND_DO, wxEVENT_HANDLER_CAST(a2dCommandEventFunction, a2dDrawPolylineLTool::OnDoEvent))
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, wxEVENT_HANDLER_CAST(a2dComEventFunction, a2dDrawPolylineLTool::OnComEvent))
wxEND_EVENT_TABLE()

void a2dDrawPolylineLTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

void a2dDrawPolylineLTool::OnDoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dDrawPolylineLTool::OnComEvent(a2dComEvent& event)
{
    event.Skip();
}

#include "canvas/a2dDrawLineTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

#include "canvas/a2dEndsLine.h"
#include "canvas/a2dHabitat.h"

typedef void (wxEvtHandler::*a2dComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*a2dCommandEventFunction)(a2dCommandProcessorEvent&);

wxIMPLEMENT_CLASS(a2dDrawLineTool, a2dStDrawTool);

a2dDrawLineTool::a2dDrawLineTool(a2dStToolContr* controller, a2dEndsLine* templateObject)
    : a2dStDrawTool(controller), m_templateObject(templateObject)
{
    if (templateObject)
    {
        m_fill = templateObject->GetFill();
        m_stroke = templateObject->GetStroke();
        return;
    }
    a2dEndsLine* line = new a2dEndsLine();
    m_templateObject = line;
    if (a2dHabitat* habitat = GetToolHabitat())
    {
        line->SetBeginObject(habitat->GetLineBegin());
        line->SetEndObject(habitat->GetLineEnd());
    }
}

a2dDrawLineTool::~a2dDrawLineTool() = default;

a2dEndsLine* a2dDrawLineTool::GetTemplateObject() const
{
    return dynamic_cast<a2dEndsLine*>(m_templateObject.Get());
}

void a2dDrawLineTool::SetTemplateObject(a2dEndsLine* templateObject)
{
    wxCHECK_RET(templateObject, "a line tool needs a template line");
    m_templateObject = templateObject;
}

void a2dDrawLineTool::SetLineBegin(a2dCanvasObject* object)
{
    if (a2dEndsLine* line = GetTemplateObject())
        line->SetBeginObject(object);
}

void a2dDrawLineTool::SetLineEnd(a2dCanvasObject* object)
{
    if (a2dEndsLine* line = GetTemplateObject())
        line->SetEndObject(object);
}

wxBEGIN_EVENT_TABLE(a2dDrawLineTool, a2dStDrawTool)
    EVT_CHAR(a2dDrawLineTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDrawLineTool::OnMouseEvent)
    wx__DECLARE_EVT0(a2dEVT_COMMAND_DO, wxEVENT_HANDLER_CAST(a2dCommandEventFunction, a2dDrawLineTool::OnDoEvent))
wxEND_EVENT_TABLE()

void a2dDrawLineTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dDrawLineTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

void a2dDrawLineTool::OnDoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

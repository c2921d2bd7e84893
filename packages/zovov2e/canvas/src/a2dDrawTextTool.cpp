#include "canvas/a2dDrawTextTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

#include "canvas/a2dText.h"

wxIMPLEMENT_CLASS(a2dDrawTextTool, a2dStDrawTool);

a2dDrawTextTool::a2dDrawTextTool(a2dStToolContr* controller, a2dText* templateObject)
    : a2dStDrawTool(controller), m_templateObject(templateObject)
{
    if (templateObject)
    {
        m_fill = templateObject->GetFill();
        m_stroke = templateObject->GetStroke();
        return;
    }
    // The habitat's font and the text flags come with the tool's typing.
    a2dText* text = new a2dText(wxString());
    text->SetFill(m_fill);
    text->SetStroke(m_stroke);
    m_templateObject = text;
}

a2dDrawTextTool::~a2dDrawTextTool() = default;

a2dText* a2dDrawTextTool::GetTemplateObject() const
{
    return dynamic_cast<a2dText*>(m_templateObject.Get());
}

wxBEGIN_EVENT_TABLE(a2dDrawTextTool, a2dStDrawTool)
    EVT_MOUSE_EVENTS(a2dDrawTextTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dDrawTextTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

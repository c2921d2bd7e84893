#include "canvas/a2dDrawLineTool.h"

#include "canvas/a2dEndsLine.h"
#include "canvas/a2dHabitat.h"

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

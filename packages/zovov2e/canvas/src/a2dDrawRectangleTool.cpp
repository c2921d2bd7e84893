#include "canvas/a2dDrawRectangleTool.h"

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

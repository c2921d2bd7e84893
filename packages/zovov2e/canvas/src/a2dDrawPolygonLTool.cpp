#include "canvas/a2dDrawPolygonLTool.h"

#include "canvas/a2dHabitat.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dPolylineL.h"

// Kind-of tests treat polyline tools apart from polygon tools.
wxIMPLEMENT_CLASS(a2dDrawPolygonLTool, a2dStDrawTool);
wxIMPLEMENT_CLASS(a2dDrawPolylineLTool, a2dStDrawTool);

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

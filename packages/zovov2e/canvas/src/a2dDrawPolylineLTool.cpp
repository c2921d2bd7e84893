#include "canvas/a2dDrawPolylineLTool.h"

#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPolylineL.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dNumberText.h"

typedef void (wxEvtHandler::*a2dPolylineComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*a2dPolylineCommandEventFunction)(a2dCommandProcessorEvent&);

// Kind-of tests treat polyline tools apart from polygon tools.
wxIMPLEMENT_CLASS(a2dDrawPolylineLTool, a2dStDrawTool);

wxBEGIN_EVENT_TABLE(a2dDrawPolylineLTool, a2dDrawPolygonLTool)
    EVT_MOUSE_EVENTS(a2dDrawPolylineLTool::OnMouseEvent)
    wx__DECLARE_EVT0(a2dEVT_COMMAND_DO,
                     wxEVENT_HANDLER_CAST(a2dPolylineCommandEventFunction, a2dDrawPolylineLTool::OnDoEvent))
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, wxEVENT_HANDLER_CAST(a2dPolylineComEventFunction, a2dDrawPolylineLTool::OnComEvent))
wxEND_EVENT_TABLE()

namespace
{
double UnitsScaleOf(a2dDrawing* drawing)
{
    return drawing && drawing->GetUnitsScale() != 0.0 ? drawing->GetUnitsScale() : 1.0;
}
} // namespace

a2dDrawPolylineLTool::a2dDrawPolylineLTool(a2dStToolContr* controller, a2dPolylineL* templatePolyline)
    : a2dDrawPolygonLTool(controller)
{
    // The drawing tool base listens to the canvas globals already.
    m_followHabitat = true;
    if (templatePolyline)
    {
        m_templateObject = templatePolyline;
        TakeTemplateStyle(*templatePolyline);
        return;
    }
    a2dPolylineL* polyline = new a2dPolylineL();
    if (a2dHabitat* habitat = GetToolHabitat())
    {
        polyline->SetEndScaleX(habitat->GetEndScaleX());
        polyline->SetEndScaleY(habitat->GetEndScaleY());
        polyline->SetBeginObject(habitat->GetLineBegin());
        polyline->SetEndObject(habitat->GetLineEnd());
        polyline->SetPathType(habitat->GetPathType());
        m_contourwidth = habitat->GetContourWidth().GetValue() / UnitsScaleOf(GetDrawing());
        polyline->SetContourWidth(m_contourwidth);
    }
    m_templateObject = polyline;
}

a2dDrawPolylineLTool::~a2dDrawPolylineLTool() = default;

a2dPolylineL* a2dDrawPolylineLTool::GetTemplatePolyline() const
{
    return dynamic_cast<a2dPolylineL*>(m_templateObject.Get());
}

template <class F>
void a2dDrawPolylineLTool::ForEachPolyline(F&& change)
{
    a2dPolylineL* targets[] = { GetTemplatePolyline(), m_busy ? dynamic_cast<a2dPolylineL*>(m_canvasobject.Get()) : nullptr,
                                m_busy ? dynamic_cast<a2dPolylineL*>(m_original.Get()) : nullptr };
    for (a2dPolylineL* polyline : targets)
        if (polyline)
        {
            change(polyline);
            polyline->SetPending(true);
        }
}

void a2dDrawPolylineLTool::SetLineBegin(a2dCanvasObject* object)
{
    ForEachPolyline([object](a2dPolylineL* polyline) { polyline->SetBeginObject(object); });
}

void a2dDrawPolylineLTool::SetLineEnd(a2dCanvasObject* object)
{
    ForEachPolyline([object](a2dPolylineL* polyline) { polyline->SetEndObject(object); });
}

void a2dDrawPolylineLTool::SetPathType(int pathType)
{
    ForEachPolyline([pathType](a2dPolylineL* polyline) { polyline->SetPathType(pathType); });
}

void a2dDrawPolylineLTool::SetEndScaleX(double scale)
{
    if (a2dPolylineL* polyline = GetTemplatePolyline())
    {
        polyline->SetEndScaleX(scale);
        polyline->SetPending(true);
    }
}

void a2dDrawPolylineLTool::SetEndScaleY(double scale)
{
    if (a2dPolylineL* polyline = GetTemplatePolyline())
    {
        polyline->SetEndScaleY(scale);
        polyline->SetPending(true);
    }
}

void a2dDrawPolylineLTool::StartPolyline(double x, double y)
{
    SnapPoint(x, y);
    a2dCanvasObjectPtr created = PlacedTemplateClone(x, y);
    if (!created)
        return;
    if (m_contourwidth != 0.0)
        created->SetContourWidth(m_contourwidth);
    created->SetStroke(m_stroke);
    if (created->GetFilled())
        created->SetFill(m_fill);
    created->SetLayer(m_layer);
    if (!BeginWith(created.Get()))
        return;
    FirstPolylinePoint(created.Get(), x, y);
}

void a2dDrawPolylineLTool::FirstPolylinePoint(a2dCanvasObject* created, double x, double y)
{
    if (m_canvasobject)
    {
        m_canvasobject->SetContourWidth(m_contourwidth);
        m_canvasobject->SetRoot(GetDrawing(), true);
    }
    a2dPolygonL* copy = dynamic_cast<a2dPolygonL*>(m_canvasobject.Get());
    m_points = copy ? copy->GetSegments() : nullptr;
    Record(wxS("polyline"));
    if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->Submit(new a2dCommand_AddPoint(created, x, y, m_reverse ? 0 : -1, false),
                          StoresVertexCommands());
    AppendToCopy(x, y);
    Record(a2dFormatC("addpoint %f %f ", x, y));
    m_point = AppendToCopy(x, y);
    m_prevX = x;
    m_prevY = y;
    SetEngineLastPoint(x, y);
    m_pending = true;
}

void a2dDrawPolylineLTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive() || m_busy || event.GetEventType() != wxEVT_LEFT_DOWN)
    {
        event.Skip();
        return;
    }
    a2dSmrtPtr<a2dDrawPolylineLTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    TakeMousePoint(event);
    StartPolyline(m_xwprev, m_ywprev);
}

void a2dDrawPolylineLTool::OnDoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dDrawPolylineLTool::OnComEvent(a2dComEvent& event)
{
    a2dHabitat* habitat = GetToolHabitat();
    if (!m_followHabitat || !habitat)
    {
        event.Skip();
        return;
    }
    if (event.GetId() == a2dHabitat::ContourWidthChangedId)
    {
        TakeHabitatContourWidth(*habitat);
        return;
    }
    if (event.GetId() == a2dHabitat::PathTypeChangedId)
    {
        if (m_busy)
            for (a2dCanvasObject* object : { m_original.Get(), m_canvasobject.Get() })
                if (a2dPolylineL* polyline = dynamic_cast<a2dPolylineL*>(object))
                {
                    polyline->SetPathType(habitat->GetPathType());
                    polyline->SetPending(true);
                }
        return;
    }
    event.Skip();
}

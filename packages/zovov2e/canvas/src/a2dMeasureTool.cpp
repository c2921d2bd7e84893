#include "canvas/a2dMeasureTool.h"

#include <wx/intl.h>

#include "a2dShapeToolSteps.h"
#include "artbase/a2dVertexList.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dStToolEvtHandler.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dNumberText.h"

wxIMPLEMENT_CLASS(a2dMeasureTool, a2dDrawPolylineLTool);

using namespace a2dShapeToolSteps;

a2dMeasureTool::a2dMeasureTool(a2dStToolContr* controller)
    : a2dDrawPolylineLTool(controller)
{
    // The style settings do not reach the guide polyline.
    if (controller)
        SetEventHandler(new a2dStToolFixedToolStyleEvtHandler(controller));
    m_annotate = true;
    m_editatend = false;
    SetToolCursor(a2dCanvasCursor(a2dCursorId_Cross));
    SetBusyCursor(a2dCanvasCursor(a2dCursorId_Cross));
    m_fill = a2dFill(wxColour(255, 255, 255), a2dFILL_TRANSPARENT);
    m_stroke = a2dStroke(wxColour(0, 0, 0), 2, a2dSTROKE_LONG_DASH);
}

wxString a2dMeasureTool::GetCommandGroupName() const
{
    return _("Measure Tool");
}

bool a2dMeasureTool::EnterBusyMode()
{
    m_pending = true;
    if (!a2dBaseTool::EnterBusyModeNoGroup())
        return false;
    if (!CreateToolObjects())
    {
        AbortBusyMode();
        return false;
    }
    return true;
}

void a2dMeasureTool::UpdateAnnotation()
{
    AddAnnotationArea();
    a2dPolylineL* copy = dynamic_cast<a2dPolylineL*>(m_canvasobject.Get());
    const double length = copy && copy->GetSegments() ? copy->GetSegments()->Length() : 0.0;
    m_annotation = wxString::Format(wxS("x %6.3f y %6.3f l %6.3f"), m_xwprev, m_ywprev, length);
    const int h = TextHeight(m_annotateFont, m_annotation);
    m_xanno = m_x + h;
    m_yanno = m_y + h;
    AddAnnotationArea();
}

wxBEGIN_EVENT_TABLE(a2dMeasureTool, a2dDrawPolylineLTool)
    EVT_CHAR(a2dMeasureTool::OnChar)
    EVT_MOUSE_EVENTS(a2dMeasureTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dMeasureTool::OnChar(wxKeyEvent& event)
{
    a2dStToolContr* controller = GetStToolContr();
    if (m_busy || !controller)
    {
        event.Skip();
        return;
    }
    switch (event.GetKeyCode())
    {
    case WXK_RETURN:
        controller->Zoomout();
        break;
    case WXK_SUBTRACT:
        controller->ZoomUndo();
        break;
    default:
        event.Skip();
    }
}

void a2dMeasureTool::StartMeasure(double x, double y)
{
    StoreLastPosition(*this, x, y);
    if (!m_templateObject)
        return;
    a2dCanvasObjectPtr created = dynamic_cast<a2dCanvasObject*>(m_templateObject->Clone(a2dObject::clone_deep));
    if (!created)
        return;
    created->SetPosXY(x, y);
    created->SetPending(true);
    created->SetRoot(GetDrawing(), true);
    created->EliminateMatrix();
    created->SetContourWidth(m_contourwidth);
    created->SetStroke(m_stroke);
    created->SetFill(m_fill);
    created->SetLayer(m_layer);
    m_original = created;
    // As the polyline tool: nothing more when the drawing may not be edited.
    if (!EnterBusyMode())
    {
        m_original = nullptr;
        return;
    }
    // Shown with the view only; no document change.
    AddDecorationObject(created.Get());
    if (m_canvasobject)
    {
        m_canvasobject->SetContourWidth(m_contourwidth);
        m_canvasobject->SetRoot(GetDrawing(), true);
    }
    a2dPolygonL* copy = dynamic_cast<a2dPolygonL*>(m_canvasobject.Get());
    m_points = copy ? copy->GetSegments() : nullptr;
    Record(wxS("polyline"));
    if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->Submit(new a2dCommand_AddPoint(created.Get(), x, y, m_reverse ? 0 : -1, false),
                          StoresVertexCommands());
    AppendToCopy(x, y);
    Record(a2dFormatC("addpoint %f %f ", x, y));
    m_point = AppendToCopy(x, y);
    m_prevX = x;
    m_prevY = y;
    SetEngineLastPoint(x, y);
    m_pending = true;
}

void a2dMeasureTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    a2dSmrtPtr<a2dMeasureTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    a2dDrawingPart* part = GetDrawingPart();
    if (part)
        part->SetCursor(m_busy ? m_toolBusyCursor : m_toolcursor);
    m_x = event.GetX();
    m_y = event.GetY();
    double x = 0.0;
    double y = 0.0;
    // The Shift state is not handed to the engine here.
    WorldPoint(*this, event, x, y, false);
    m_xwprev = x;
    m_ywprev = y;
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();

    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DCLICK)
    {
        if (m_busy)
            m_editatend = false;
        if (processor)
        {
            processor->ClearMeasurePoints();
            if (!m_busy)
                processor->StoreMeasureStart(x, y);
        }
        event.Skip();
        return;
    }
    if (type == wxEVT_LEFT_DOWN)
    {
        if (m_busy)
        {
            if (processor)
                processor->AddMeasurePoint(x, y);
            event.Skip();
            return;
        }
        if (processor)
            processor->SetMeasureStart(x, y);
        StartMeasure(x, y);
        return;
    }
    event.Skip();
}

#include "canvas/a2dMeasureTool.h"

#include <wx/intl.h>

#include "a2dShapeToolSteps.h"
#include "artbase/a2dVertexList.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dStToolEvtHandler.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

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
    a2dPolylineL* copy = dynamic_cast<a2dPolylineL*>(m_canvasobject.Get());
    const double length = copy && copy->GetSegments() ? copy->GetSegments()->Length() : 0.0;
    AnnotateBesidePointer(wxString::Format(wxS("x %6.3f y %6.3f l %6.3f"), m_xwprev, m_ywprev, length));
}

wxBEGIN_EVENT_TABLE(a2dMeasureTool, a2dDrawPolylineLTool)
    EVT_CHAR(a2dMeasureTool::OnChar)
    EVT_MOUSE_EVENTS(a2dMeasureTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dMeasureTool::OnChar(wxKeyEvent& event)
{
    ZoomKeys(*this, event);
}

void a2dMeasureTool::StartMeasure(double x, double y)
{
    StoreLastPosition(*this, x, y);
    a2dCanvasObjectPtr created = PlacedTemplateClone(x, y);
    if (!created)
        return;
    ApplyDrawStyle(created.Get());
    m_original = created;
    // As the polyline tool: nothing more when the drawing may not be edited.
    if (!EnterBusyMode())
    {
        m_original = nullptr;
        return;
    }
    // Shown with the view only; no document change.
    AddDecorationObject(created.Get());
    FirstPolylinePoint(created.Get(), x, y);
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

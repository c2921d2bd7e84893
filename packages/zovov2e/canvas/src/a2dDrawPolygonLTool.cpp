#include "canvas/a2dDrawPolygonLTool.h"

#include <wx/window.h>

#include "a2dDragToolSupport.h"
#include "a2dShapeToolSteps.h"
#include "artbase/a2dStockStyles.h"
#include "artbase/a2dVertexList.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dStyleCommands.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"

#include <cmath>
#include <cstdlib>

typedef void (wxEvtHandler::*a2dPolygonCommandEventFunction)(a2dCommandProcessorEvent&);

wxIMPLEMENT_CLASS(a2dDrawPolygonLTool, a2dStDrawTool);

wxBEGIN_EVENT_TABLE(a2dDrawPolygonLTool, a2dStDrawTool)
    EVT_IDLE(a2dDrawPolygonLTool::OnIdle)
    EVT_CHAR(a2dDrawPolygonLTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDrawPolygonLTool::OnMouseEvent)
    wx__DECLARE_EVT0(a2dEVT_COMMAND_DO, wxEVENT_HANDLER_CAST(a2dPolygonCommandEventFunction, a2dDrawPolygonLTool::OnDoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_UNDO,
                     wxEVENT_HANDLER_CAST(a2dPolygonCommandEventFunction, a2dDrawPolygonLTool::OnUndoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_REDO,
                     wxEVENT_HANDLER_CAST(a2dPolygonCommandEventFunction, a2dDrawPolygonLTool::OnRedoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_CANUNDO,
                     wxEVENT_HANDLER_CAST(a2dPolygonCommandEventFunction, a2dDrawPolygonLTool::OnCanUndoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_CANREDO,
                     wxEVENT_HANDLER_CAST(a2dPolygonCommandEventFunction, a2dDrawPolygonLTool::OnCanRedoEvent))
wxEND_EVENT_TABLE()

namespace
{
double UnitsScale(a2dDrawing* drawing)
{
    return drawing && drawing->GetUnitsScale() != 0.0 ? drawing->GetUnitsScale() : 1.0;
}
} // namespace

a2dDrawPolygonLTool::a2dDrawPolygonLTool(a2dStToolContr* controller, a2dPolygonL* templateObject)
    : a2dStDrawTool(controller), m_templateObject(templateObject)
{
    m_toolcursor = a2dToolArtCursor(a2dCursorId_Pencil);
    m_toolBusyCursor = a2dToolArtCursor(a2dCursorId_Cross);
    a2dHabitat* habitat = GetToolHabitat();
    const double units = UnitsScale(GetDrawing());
    m_contourwidth = habitat ? habitat->GetContourWidth().GetValue() / units : 0.0;
    if (templateObject)
    {
        TakeTemplateStyle(*templateObject);
        return;
    }
    a2dPolygonL* polygon = new a2dPolygonL();
    polygon->SetContourWidth(m_contourwidth);
    polygon->SetSpline(habitat && habitat->GetSpline());
    polygon->SetPending(true);
    m_templateObject = polygon;
}

a2dDrawPolygonLTool::~a2dDrawPolygonLTool()
{
    m_point = nullptr;
    m_points = nullptr;
    m_templateObject = nullptr;
}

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

void a2dDrawPolygonLTool::SetMode(int mode)
{
    m_mode = mode > 2 ? 0 : mode;
    if (m_canvasobject)
        m_pending = true;
}

void a2dDrawPolygonLTool::SnapPoint(double& x, double& y) const
{
    a2dHabitat* habitat = GetToolHabitat();
    if (a2dRestrictionEngine* engine = habitat ? habitat->GetRestrictionEngine() : nullptr)
        engine->RestrictPoint(x, y, 0xFE3FFFFF);
}

void a2dDrawPolygonLTool::SetEngineLastPoint(double x, double y)
{
    a2dHabitat* habitat = GetToolHabitat();
    if (a2dRestrictionEngine* engine = habitat ? habitat->GetRestrictionEngine() : nullptr)
    {
        engine->SetRestrictPoint(x, y);
        engine->SignalChange();
    }
}

void a2dDrawPolygonLTool::Record(const wxString& line)
{
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->RecordText(this, wxS("%s"), line);
}

a2dLineSegment* a2dDrawPolygonLTool::AppendToCopy(double x, double y)
{
    if (!m_points)
        return nullptr;
    a2dLineSegment* segment = new a2dLineSegment(x, y);
    if (m_reverse)
        m_points->push_front(segment);
    else
        m_points->push_back(segment);
    return segment;
}

size_t a2dDrawPolygonLTool::OriginalVertexCount() const
{
    a2dPolygonL* polygon = dynamic_cast<a2dPolygonL*>(m_original.Get());
    return polygon && polygon->GetSegments() ? polygon->GetSegments()->size() : 0;
}

a2dCanvasObjectPtr a2dDrawPolygonLTool::PlacedTemplateClone(double x, double y) const
{
    if (!m_templateObject)
        return nullptr;
    a2dCanvasObjectPtr created = dynamic_cast<a2dCanvasObject*>(m_templateObject->Clone(a2dObject::clone_deep));
    if (!created)
        return nullptr;
    created->SetPosXY(x, y);
    created->SetPending(true);
    created->SetRoot(GetDrawing(), true);
    created->EliminateMatrix();
    return created;
}

void a2dDrawPolygonLTool::StartPolygon(double x, double y)
{
    SnapPoint(x, y);
    a2dCanvasObjectPtr created = PlacedTemplateClone(x, y);
    if (!created)
        return;
    ApplyDrawStyle(created.Get());
    if (!BeginWith(created.Get()))
        return;
    if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->Submit(new a2dCommand_AddPoint(created.Get(), x, y, -1, false));
    a2dPolygonL* copy = dynamic_cast<a2dPolygonL*>(m_canvasobject.Get());
    m_points = copy ? copy->GetSegments() : nullptr;
    AppendToCopy(x, y);
    m_point = AppendToCopy(x, y);
    Record(wxS("polygon"));
    Record(a2dFormatC("addpoint %f %f", x, y));
    m_pending = true;
    m_prevX = x;
    m_prevY = y;
    SetEngineLastPoint(x, y);
}

void a2dDrawPolygonLTool::AddVertex(double x, double y)
{
    SnapPoint(x, y);
    if (m_point)
        m_point->SetPoint(x, y);
    a2dDrawer2D* drawer = GetDrawer();
    const int prevX = drawer ? drawer->WorldToDeviceX(m_prevX) : m_x;
    const int prevY = drawer ? drawer->WorldToDeviceY(m_prevY) : m_y;
    if (std::abs(m_x - prevX) > 2 || std::abs(m_y - prevY) > 2)
    {
        if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->Submit(new a2dCommand_AddPoint(m_original.Get(), x, y, m_reverse ? 0 : -1, false),
                              StoresVertexCommands());
        Record(a2dFormatC("addpoint %f %f ", x, y));
        m_point = AppendToCopy(x, y);
        m_prevX = x;
        m_prevY = y;
    }
    m_pending = true;
    SetEngineLastPoint(x, y);
}

void a2dDrawPolygonLTool::WriteVertexStatus(double x, double y)
{
    a2dStToolContr* controller = GetStToolContr();
    if (!controller)
        return;
    const double units = UnitsScale(GetDrawing());
    const wxString format = controller->GetNumberFormat();
    SetStatusText(wxString::Format(_("Lpx") + format + _(" Lpy") + format, m_prevX * units, m_prevY * units), 10);
    SetStatusText(wxString::Format(_("dx = ") + format + _(" dy = ") + format, (x - m_prevX) * units,
                                   (y - m_prevY) * units),
                  11);
}

void a2dDrawPolygonLTool::RubberBand(double x, double y)
{
    SnapPoint(x, y);
    if (m_point)
        m_point->SetPoint(x, y);
    if (m_canvasobject)
        m_canvasobject->SetPending(true);
    m_pending = true;
    WriteVertexStatus(x, y);
}

void a2dDrawPolygonLTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    a2dSmrtPtr<a2dDrawPolygonLTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    TakeMousePoint(event);
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN)
    {
        if (m_busy)
            AddVertex(m_xwprev, m_ywprev);
        else
            StartPolygon(m_xwprev, m_ywprev);
        return;
    }
    if (m_busy && type == wxEVT_MOTION && !event.LeftIsDown() && !event.MiddleIsDown() && !event.RightIsDown())
    {
        RubberBand(m_xwprev, m_ywprev);
        event.Skip();
        return;
    }
    if (m_busy && (type == wxEVT_LEFT_DCLICK || type == wxEVT_RIGHT_UP))
    {
        double x = m_xwprev;
        double y = m_ywprev;
        SnapPoint(x, y);
        Record(wxS("end"));
        EditNewObject(m_original.Get());
        return;
    }
    event.Skip();
}

void a2dDrawPolygonLTool::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!m_pending || !m_busy || !m_canvasobject)
        return;
    RemoveAllDecorObjectsNoUpdate();
    if (m_mode == 0)
        return;
    if (m_mode == 2)
    {
        a2dPolygonL* copy = dynamic_cast<a2dPolygonL*>(m_canvasobject.Get());
        if (copy && copy->GetSpline())
        {
            a2dPolygonL* control = static_cast<a2dPolygonL*>(copy->Clone(a2dObject::clone_deep));
            control->SetVisible(true);
            control->SetSpline(false);
            if (a2dStockTransparentFill)
                control->SetFill(*a2dStockTransparentFill);
            control->SetStroke(a2dStroke(*wxBLACK, 0, a2dSTROKE_DOT_DASH));
            control->SetRoot(GetDrawing(), true);
            AddDecorationObject(control);
        }
    }
    const a2dBoundingBox& box = m_canvasobject->GetBbox();
    if (!box.GetValid())
        return;
    a2dRect* frame = new a2dRect(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight(), 0.0, 0.0);
    frame->SetStroke(a2dStroke(wxColour(255, 0, 0), 0, a2dSTROKE_DOT_DASH));
    if (a2dStockTransparentFill)
        frame->SetFill(*a2dStockTransparentFill);
    frame->SetRoot(GetDrawing(), true);
    AddDecorationObject(frame);
}

void a2dDrawPolygonLTool::OnChar(wxKeyEvent& event)
{
    if (!m_busy || !m_canvasobject)
    {
        event.Skip();
        return;
    }
    double sx = 0.0;
    double sy = 0.0;
    GetKeyboardStep(sx, sy);
    double dx = 0.0;
    double dy = 0.0;
    if (event.GetKeyCode() == WXK_TAB)
    {
        SetMode(m_mode + 1);
        return;
    }
    a2dShapeToolSteps::ArrowKeyMove(event, sx, sy, dx, dy);
    if (event.ControlDown())
    {
        m_canvasobject->SetPosXY(m_canvasobject->GetPosX() + dx, m_canvasobject->GetPosY() + dy, true);
        m_canvasobject->EliminateMatrix();
    }
    else if (m_point)
        m_point->SetPoint(m_point->m_x + dx, m_point->m_y + dy);
    if (m_canvasobject)
        m_canvasobject->SetPending(true);
    WarpToMovingPoint();
    m_pending = true;
}

void a2dDrawPolygonLTool::WarpToMovingPoint()
{
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    if (m_point && drawer)
        if (wxWindow* window = part->GetDisplayWindow())
            window->WarpPointer(drawer->WorldToDeviceX(m_point->m_x), drawer->WorldToDeviceY(m_point->m_y));
}

void a2dDrawPolygonLTool::OnDoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
    if (!FollowsSetCursor() || !dynamic_cast<a2dCommand_SetCursor*>(event.GetCommand()))
        return;
    a2dHabitat* habitat = GetToolHabitat();
    if (!habitat)
        return;
    const double x = habitat->GetCursorX();
    const double y = habitat->GetCursorY();
    if (!m_busy || m_halted)
    {
        if (!m_busy)
            StartPolygon(x, y);
    }
    else
        AddVertex(x, y);
}

void a2dDrawPolygonLTool::RebuildEditCopy()
{
    RemoveToolObjects();
    if (a2dDrawingPart* part = GetDrawingPart())
        part->Update(41);
    a2dStDrawTool::CreateToolObjects();
    a2dPolygonL* copy = dynamic_cast<a2dPolygonL*>(m_canvasobject.Get());
    m_points = copy ? copy->GetSegments() : nullptr;
    m_point = AppendToCopy(m_xwprev, m_ywprev);
}

void a2dDrawPolygonLTool::OnUndoEvent(a2dCommandProcessorEvent& event)
{
    if (m_busy && !m_halted && dynamic_cast<a2dCommand_AddPoint*>(event.GetCommand()))
        RebuildEditCopy();
}

void a2dDrawPolygonLTool::OnRedoEvent(a2dCommandProcessorEvent& event)
{
    OnUndoEvent(event);
}

void a2dDrawPolygonLTool::OnCanUndoEvent(a2dCommandProcessorEvent& event)
{
    if (!m_busy)
        return;
    const bool addPoint = dynamic_cast<a2dCommand_AddPoint*>(event.GetCommand()) != nullptr;
    event.Veto(!(!m_halted && addPoint && OriginalVertexCount() >= 2));
}

void a2dDrawPolygonLTool::OnCanRedoEvent(a2dCommandProcessorEvent& event)
{
    if (!m_busy)
        return;
    const bool addPoint = dynamic_cast<a2dCommand_AddPoint*>(event.GetCommand()) != nullptr;
    event.Veto(!(!m_halted && addPoint));
}

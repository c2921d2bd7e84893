#include "canvas/a2dDrawVPathTool.h"

#include <wx/intl.h>

#include "a2dShapeToolSteps.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dVectorPath.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dNumberText.h"

typedef void (wxEvtHandler::*a2dVPathToolCommandEventFunction)(a2dCommandProcessorEvent&);

wxIMPLEMENT_CLASS(a2dDrawVPathTool, a2dStDrawTool);

using namespace a2dShapeToolSteps;

namespace
{
// Folds the path's matrix into its segments. The path's own EliminateMatrix turns
// curves into lines first, which would end the curve being drawn.
void FoldMatrix(a2dVectorPath& path)
{
    const a2dAffineMatrix matrix = path.GetTransformMatrix();
    if (matrix.IsIdentity())
        return;
    path.ChangeSegments().Transform(matrix);
    path.SetTransformMatrix(a2dAffineMatrix());
    path.SetPending(true);
}

a2dVpathCBCurveSegment* NewCurve(double x, double y)
{
    return new a2dVpathCBCurveSegment(x, y, x, y, x, y);
}
} // namespace

a2dDrawVPathTool::a2dDrawVPathTool(a2dStToolContr* controller, a2dVectorPath* templateObject)
    : a2dStDrawTool(controller), m_templateObject(templateObject)
{
    SetDrawCursors(*this);
    m_contourwidth = HabitatContourWidth(*this);
}

a2dDrawVPathTool::~a2dDrawVPathTool() = default;

wxString a2dDrawVPathTool::GetCommandGroupName() const
{
    return _("Draw polygon");
}

void a2dDrawVPathTool::SetMode(int mode)
{
    a2dStDrawTool::SetMode(mode > 2 ? 0 : mode);
    if (m_canvasobject)
        m_pending = true;
}

a2dVpath* a2dDrawVPathTool::CopySegments() const
{
    a2dVectorPath* copy = dynamic_cast<a2dVectorPath*>(m_canvasobject.Get());
    return copy ? &copy->ChangeSegments() : nullptr;
}

void a2dDrawVPathTool::AppendSegment(a2dVpathSegment* segment)
{
    a2dVpath* segments = CopySegments();
    wxCHECK_RET(segment, "no segment to append");
    if (segments)
        segments->push_back(segment);
}

a2dVpathCBCurveSegment* a2dDrawVPathTool::GetCurrentSegment() const
{
    return dynamic_cast<a2dVpathCBCurveSegment*>(m_currentSegment.Get());
}

bool a2dDrawVPathTool::IsOnLastSegment(double x, double y) const
{
    return m_lastSegment && m_lastSegment->m_x1 == x && m_lastSegment->m_y1 == y;
}

void a2dDrawVPathTool::SetEngineLastPoint(double x, double y)
{
    a2dHabitat* habitat = HabitatOf(*this);
    if (a2dRestrictionEngine* engine = habitat ? habitat->GetRestrictionEngine() : nullptr)
    {
        engine->SetRestrictPoint(x, y);
        engine->SignalChange();
    }
}

wxBEGIN_EVENT_TABLE(a2dDrawVPathTool, a2dStDrawTool)
    EVT_IDLE(a2dDrawVPathTool::OnIdle)
    EVT_CHAR(a2dDrawVPathTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDrawVPathTool::OnMouseEvent)
    wx__DECLARE_EVT0(a2dEVT_COMMAND_UNDO, wxEVENT_HANDLER_CAST(a2dVPathToolCommandEventFunction, a2dDrawVPathTool::OnUndoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_REDO, wxEVENT_HANDLER_CAST(a2dVPathToolCommandEventFunction, a2dDrawVPathTool::OnRedoEvent))
wxEND_EVENT_TABLE()

void a2dDrawVPathTool::StartPath(double x, double y)
{
    StoreLastPosition(*this, x, y);
    a2dSmrtPtr<a2dVectorPath> path;
    if (a2dVectorPath* templ = dynamic_cast<a2dVectorPath*>(m_templateObject.Get()))
    {
        path = dynamic_cast<a2dVectorPath*>(templ->Clone(a2dObject::clone_childs));
        if (!path)
            return;
        TranslateBy(*path, x, y);
        FoldMatrix(*path);
    }
    else
    {
        path = new a2dVectorPath();
        ApplyDrawStyle(path.Get());
    }
    if (!BeginWith(path.Get()))
        return;
    if (a2dDrawing* drawing = GetDrawing())
        path->SetRoot(drawing, true);
    path->ChangeSegments().push_back(new a2dVpathSegment(x, y, a2dVpathSegment::a2dPATHSEG_MOVETO));
    path->SetPending(true);

    m_lastSegment = new a2dVpathSegment(x, y, a2dVpathSegment::a2dPATHSEG_MOVETO);
    AppendSegment(m_lastSegment.Get());
    m_currentSegment = NewCurve(x, y);
    AppendSegment(m_currentSegment.Get());
    Record(*this, wxS("polygon"));
    Record(*this, a2dFormatC("addpoint %f %f", x, y));
    m_pending = true;
    m_anchored = m_tangentFixed = m_dragged = false;
    m_lastX = m_anchorX = x;
    m_lastY = m_anchorY = y;
    SetEngineLastPoint(x, y);
}

void a2dDrawVPathTool::Commit(double x, double y)
{
    StoreLastPosition(*this, x, y);
    int lastX = 0;
    int lastY = 0;
    WorldToDevice(*this, m_lastX, m_lastY, lastX, lastY);
    if (std::abs(m_x - lastX) > 2 || std::abs(m_y - lastY) > 2)
    {
        if (a2dVectorPath* original = dynamic_cast<a2dVectorPath*>(m_original.Get()); original && m_currentSegment)
        {
            original->ChangeSegments().push_back(m_currentSegment->Clone());
            original->SetPending(true);
        }
        m_lastSegment = m_currentSegment;
        m_currentSegment = NewCurve(x, y);
        AppendSegment(m_currentSegment.Get());
        m_anchored = m_tangentFixed = m_dragged = false;
        m_lastX = x;
        m_lastY = y;
    }
    m_pending = true;
    SetEngineLastPoint(x, y);
}

void a2dDrawVPathTool::OnMouseEvent(wxMouseEvent& event)
{
    double x = 0.0;
    double y = 0.0;
    if (!TakeDrawPoint(event, x, y))
        return;

    const wxEventType type = event.GetEventType();
    if (!m_busy)
    {
        if (type == wxEVT_LEFT_DOWN)
            StartPath(x, y);
        else
            event.Skip();
        return;
    }
    a2dVpathCBCurveSegment* current = GetCurrentSegment();
    if (type == wxEVT_LEFT_DOWN)
    {
        if (IsOnLastSegment(x, y))
            m_anchored = false;
        else if (!m_dragged && !m_tangentFixed)
        {
            m_anchorX = x;
            m_anchorY = y;
            m_anchored = true;
        }
        return;
    }
    if (type == wxEVT_LEFT_UP)
    {
        if (IsOnLastSegment(x, y))
            return;
        if (m_dragged)
        {
            if (!m_anchored)
            {
                m_anchorX = x;
                m_anchorY = y;
                m_anchored = true;
                m_tangentFixed = true;
                return;
            }
            if (!m_tangentFixed)
            {
                m_tangentFixed = true;
                return;
            }
        }
        Commit(x, y);
        return;
    }
    if (type == wxEVT_MOTION && !event.ButtonIsDown(wxMOUSE_BTN_ANY))
    {
        if (current)
        {
            current->m_x1 = x;
            current->m_y1 = y;
        }
        if (m_canvasobject)
            m_canvasobject->SetPending(true);
        if (m_original)
            m_original->SetPending(true);
        m_pending = true;
        event.Skip();
        return;
    }
    if (type == wxEVT_MOTION)
    {
        m_dragged = true;
        if (current)
        {
            if (m_tangentFixed)
            {
                current->m_x1 = x;
                current->m_y1 = y;
            }
            else
            {
                current->m_x2 = m_anchored ? 2.0 * m_anchorX - x : x;
                current->m_y2 = m_anchored ? 2.0 * m_anchorY - y : y;
                current->m_x3 = x;
                current->m_y3 = y;
                current->m_x1 = x + 1.0;
                current->m_y1 = y + 1.0;
            }
        }
        if (m_canvasobject)
            m_canvasobject->SetPending(true);
        m_pending = true;
        event.Skip();
        return;
    }
    if (type == wxEVT_LEFT_DCLICK)
    {
        StoreLastPosition(*this, x, y);
        Record(*this, wxS("end"));
        Complete(*this);
        return;
    }
    event.Skip();
}

void a2dDrawVPathTool::OnChar(wxKeyEvent& event)
{
    a2dVectorPath* copy = dynamic_cast<a2dVectorPath*>(m_canvasobject.Get());
    if (!m_busy || !copy)
    {
        event.Skip();
        return;
    }
    double dx = 0.0;
    double dy = 0.0;
    GetKeyboardStep(dx, dy);
    double moveX = 0.0;
    double moveY = 0.0;
    if (event.GetKeyCode() == WXK_TAB)
        SetMode(m_mode + 1);
    else
        ArrowKeyMove(event, dx, dy, moveX, moveY);
    a2dVpathCBCurveSegment* current = GetCurrentSegment();
    if (event.ControlDown())
    {
        if (current)
        {
            current->m_x1 += moveX;
            current->m_y1 += moveY;
        }
    }
    else
    {
        double x = copy->GetPosX() + moveX;
        double y = copy->GetPosY() + moveY;
        a2dHabitat* habitat = HabitatOf(*this);
        if (a2dRestrictionEngine* engine = habitat ? habitat->GetRestrictionEngine() : nullptr)
            engine->RestrictPoint(x, y, allSnapSources, false);
        copy->SetPosXY(x, y);
        FoldMatrix(*copy);
    }
    copy->SetPending(true);
    if (current)
        WarpPointerTo(*this, current->m_x1, current->m_y1);
    m_pending = true;
}

void a2dDrawVPathTool::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!m_pending || !m_busy)
        return;
    RemoveAllDecorObjectsNoUpdate();
    const wxColour red(255, 0, 0);
    const a2dFill transparent(wxColour(255, 255, 255), a2dFILL_TRANSPARENT);
    a2dVpathCBCurveSegment* current = GetCurrentSegment();
    if (m_mode == 0)
    {
        if (!current || !m_dragged || !m_lastSegment)
            return;
        a2dVertexList* points = new a2dVertexList;
        points->push_back(new a2dLineSegment(m_lastSegment->m_x1, m_lastSegment->m_y1));
        points->push_back(new a2dLineSegment(current->m_x2, current->m_y2));
        points->push_back(new a2dLineSegment(current->m_x3, current->m_y3));
        points->push_back(new a2dLineSegment(current->m_x1, current->m_y1));
        m_controlPolygon = new a2dPolylineL(points);
        m_controlPolygon->SetVisible(true);
        m_controlPolygon->SetPending(true);
        m_controlPolygon->SetFill(transparent);
        m_controlPolygon->SetStroke(a2dStroke(red, 0, a2dSTROKE_SOLID));
        AddDecorationObject(m_controlPolygon.Get());
    }
    else if (m_mode == 1 && m_canvasobject)
    {
        a2dSmrtPtr<a2dRect> box = new a2dRect(m_canvasobject->GetBbox(), 0.0, 0.0);
        box->SetStroke(a2dStroke(red, 0, a2dSTROKE_DOT_DASH));
        box->SetFill(transparent);
        if (a2dDrawing* drawing = GetDrawing())
            box->SetRoot(drawing, false);
        AddDecorationObject(box.Get());
    }
}

void a2dDrawVPathTool::OnUndoEvent(a2dCommandProcessorEvent& event)
{
    OnUndoRedo(event);
}

void a2dDrawVPathTool::OnRedoEvent(a2dCommandProcessorEvent& event)
{
    OnUndoRedo(event);
}

void a2dDrawVPathTool::OnUndoRedo(a2dCommandProcessorEvent&)
{
    if (!m_busy || m_halted)
        return;
    a2dVpath* segments = CopySegments();
    if (!segments || segments->empty())
        return;
    a2dSmrtPtr<a2dVpathSegment> kept = segments->back();
    RemoveToolObjects();
    if (a2dDrawingPart* part = GetDrawingPart())
        part->Update(1);
    CreateToolObjects();
    m_currentSegment = kept->Clone();
    AppendSegment(m_currentSegment.Get());
    a2dVpath* rebuilt = CopySegments();
    // The last committed point is the one before the current segment.
    m_lastSegment = rebuilt && rebuilt->size() >= 2 ? (*rebuilt)[rebuilt->size() - 2] : nullptr;
    m_pending = true;
}

#include "canvas/a2dDrawArcTool.h"

#include <wx/intl.h>

#include <cmath>

#include "a2dShapeToolSteps.h"
#include "canvas/a2dArc.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dEllipticArc.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dNumberText.h"

wxIMPLEMENT_CLASS(a2dDrawArcTool, a2dStDrawTool);
wxIMPLEMENT_CLASS(a2dDrawEllipticArcTool, a2dStDrawTool);

using namespace a2dShapeToolSteps;

namespace
{
// Direction of (x, y) from (cx, cy) in degrees.
double DirectionDegrees(double x, double y, double cx, double cy)
{
    return std::atan2(y - cy, x - cx) * 180.0 / M_PI;
}

// Radius r at the tool's angles (degrees). A radius of 0 on the way (the pointer back
// on the start point) would otherwise lose the directions that keep the angles.
void SetArcRadius(a2dArc& arc, double r, double startAngle, double endAngle)
{
    const double sa = startAngle * M_PI / 180.0;
    const double ea = endAngle * M_PI / 180.0;
    a2dArc::PROPID_X1->SetPropertyToObject(&arc, r * std::cos(sa));
    a2dArc::PROPID_Y1->SetPropertyToObject(&arc, r * std::sin(sa));
    a2dArc::PROPID_X2->SetPropertyToObject(&arc, r * std::cos(ea));
    a2dArc::PROPID_Y2->SetPropertyToObject(&arc, r * std::sin(ea));
}
} // namespace

// ----------------------------------------------------------------------------
// arc
// ----------------------------------------------------------------------------

a2dDrawArcTool::a2dDrawArcTool(a2dStToolContr* controller)
    : a2dStDrawTool(controller)
{
    SetDrawCursors(*this);
}

wxString a2dDrawArcTool::GetCommandGroupName() const
{
    return _("Draw Arc");
}

void a2dDrawArcTool::SetStage(int stage)
{
    m_stage = stage < 3 && stage >= 0 ? stage : 0;
    if (m_canvasobject)
        m_pending = true;
}

void a2dDrawArcTool::SetMode(int mode)
{
    a2dStDrawTool::SetMode(mode < 3 ? mode : 0);
    a2dArc* copy = dynamic_cast<a2dArc*>(m_canvasobject.Get());
    if (!copy)
        return;
    double cx = 0.0;
    double cy = 0.0;
    double r = 0.0;
    CircleOfMode(m_mode, m_startX, m_startY, m_xwprev, m_ywprev, cx, cy, r);
    copy->SetPosXY(cx, cy);
    SetArcRadius(*copy, r, m_startAngle, m_endAngle);
    copy->SetPending(true);
    if (a2dArc* original = dynamic_cast<a2dArc*>(m_original.Get()))
    {
        original->SetPosXY(copy->GetPosX(), copy->GetPosY());
        SetArcRadius(*original, r, m_startAngle, m_endAngle);
        original->SetPending(true);
    }
    ShowPositionRadius(*this, copy->GetPosX(), copy->GetPosY(), r);
    m_pending = true;
}

void a2dDrawArcTool::UpdateAnnotation()
{
    a2dArc* copy = dynamic_cast<a2dArc*>(m_canvasobject.Get());
    AnnotateBesidePointer(copy ? wxString::Format(wxS("radius %6.3f"), copy->GetRadius()) : wxString());
}

void a2dDrawArcTool::RecordAndShape()
{
    a2dArc* copy = dynamic_cast<a2dArc*>(m_canvasobject.Get());
    if (!copy)
        return;
    Record(*this, a2dFormatC("arc %f %f %f %f %f", copy->GetPosX(), copy->GetPosY(), copy->GetRadius(), m_startAngle,
                             m_endAngle));
    // Position, radius and the angles the stages set: the edit copy's end points.
    if (a2dArc* original = dynamic_cast<a2dArc*>(m_original.Get()))
    {
        original->SetPosXY(copy->GetPosX(), copy->GetPosY());
        a2dArc::PROPID_X1->SetPropertyToObject(original, copy->GetX1());
        a2dArc::PROPID_Y1->SetPropertyToObject(original, copy->GetY1());
        a2dArc::PROPID_X2->SetPropertyToObject(original, copy->GetX2());
        a2dArc::PROPID_Y2->SetPropertyToObject(original, copy->GetY2());
        original->SetPending(true);
    }
}

wxBEGIN_EVENT_TABLE(a2dDrawArcTool, a2dStDrawTool)
    EVT_IDLE(a2dDrawArcTool::OnIdle)
    EVT_CHAR(a2dDrawArcTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDrawArcTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dDrawArcTool::OnMouseEvent(wxMouseEvent& event)
{
    double x = 0.0;
    double y = 0.0;
    if (!TakeDrawPoint(event, x, y))
        return;

    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN && !m_busy)
    {
        StoreLastPosition(*this, x, y);
        a2dSmrtPtr<a2dArc> arc = new a2dArc(x, y, 0.00001, m_startAngle, m_endAngle, false, 0.0);
        arc->SetChord(m_chord);
        m_startX = x;
        m_startY = y;
        BeginWith(arc.Get());
        return;
    }
    if (type == wxEVT_LEFT_DOWN && m_busy)
    {
        StoreLastPosition(*this, x, y);
        m_stage = 0;
        RecordAndShape();
        Complete(*this);
        return;
    }
    if (type == wxEVT_MOTION && m_busy)
    {
        a2dArc* copy = dynamic_cast<a2dArc*>(m_canvasobject.Get());
        if (m_stage == 0)
            SetMode(m_mode);
        else if (copy)
        {
            const double a = DirectionDegrees(x, y, copy->GetPosX(), copy->GetPosY());
            if (m_stage == 1)
            {
                m_startAngle = a;
                copy->SetStartAngle(a * M_PI / 180.0);
            }
            else
            {
                // The pointer's offset itself: only its direction counts for the arc.
                a2dArc::PROPID_X2->SetPropertyToObject(copy, x - copy->GetPosX());
                a2dArc::PROPID_Y2->SetPropertyToObject(copy, y - copy->GetPosY());
                m_endAngle = a;
            }
            copy->SetPending(true);
        }
        m_pending = true;
        return;
    }
    event.Skip();
}

void a2dDrawArcTool::OnChar(wxKeyEvent& event)
{
    if (!m_busy)
    {
        event.Skip();
        return;
    }
    switch (event.GetKeyCode())
    {
    case WXK_RETURN:
        SetStage(m_stage + 1);
        break;
    case WXK_SPACE:
        RecordAndShape();
        Complete(*this);
        break;
    case WXK_TAB:
        SetMode(m_mode + 1);
        break;
    default:
        event.Skip();
    }
}

void a2dDrawArcTool::OnIdle(wxIdleEvent& event)
{
    IdleCircleOverlay(*this, event, m_startX, m_startY, true);
}

// ----------------------------------------------------------------------------
// elliptic arc
// ----------------------------------------------------------------------------

a2dDrawEllipticArcTool::a2dDrawEllipticArcTool(a2dStToolContr* controller, a2dEllipticArc* templateObject)
    : a2dStDrawTool(controller), m_templateObject(templateObject)
{
    SetDrawCursors(*this);
}

a2dDrawEllipticArcTool::~a2dDrawEllipticArcTool() = default;

void a2dDrawEllipticArcTool::SetStage(int stage)
{
    m_stage = stage < 3 && stage >= 0 ? stage : 0;
    if (m_canvasobject)
        m_pending = true;
}

void a2dDrawEllipticArcTool::SetMode(int mode)
{
    a2dStDrawTool::SetMode(mode < 2 ? mode : 0);
    a2dEllipticArc* copy = dynamic_cast<a2dEllipticArc*>(m_canvasobject.Get());
    if (!copy)
        return;
    double cx = 0.0;
    double cy = 0.0;
    double w = 0.0;
    double h = 0.0;
    EllipseOfMode(m_mode, m_startX, m_startY, m_xwprev, m_ywprev, cx, cy, w, h);
    copy->SetPosXY(cx, cy);
    copy->SetWidth(w);
    copy->SetHeight(h);
    copy->SetPending(true);
    if (a2dEllipticArc* original = dynamic_cast<a2dEllipticArc*>(m_original.Get()))
    {
        original->SetWidth(w);
        original->SetHeight(h);
        original->SetPosXY(cx, cy);
        original->SetPending(true);
    }
    ShowPositionSize(*this, cx, cy, w, h);
    m_pending = true;
}

void a2dDrawEllipticArcTool::UpdateAnnotation()
{
    a2dEllipticArc* copy = dynamic_cast<a2dEllipticArc*>(m_canvasobject.Get());
    AnnotateBesidePointer(copy ? wxString::Format(wxS("w %6.3f h %6.3f"), copy->GetWidth(), copy->GetHeight())
                               : wxString());
}

void a2dDrawEllipticArcTool::Shape()
{
    a2dEllipticArc* copy = dynamic_cast<a2dEllipticArc*>(m_canvasobject.Get());
    a2dEllipticArc* original = dynamic_cast<a2dEllipticArc*>(m_original.Get());
    if (!copy || !original)
        return;
    original->SetWidth(copy->GetWidth());
    original->SetHeight(copy->GetHeight());
    original->SetPosXY(copy->GetPosX(), copy->GetPosY());
    // The angles the stages set.
    original->SetStart(copy->GetStart());
    original->SetEnd(copy->GetEnd());
    original->SetPending(true);
}

wxBEGIN_EVENT_TABLE(a2dDrawEllipticArcTool, a2dStDrawTool)
    EVT_IDLE(a2dDrawEllipticArcTool::OnIdle)
    EVT_CHAR(a2dDrawEllipticArcTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDrawEllipticArcTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dDrawEllipticArcTool::OnMouseEvent(wxMouseEvent& event)
{
    double x = 0.0;
    double y = 0.0;
    if (!TakeDrawPoint(event, x, y))
        return;

    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN && !m_busy)
    {
        StoreLastPosition(*this, x, y);
        a2dCanvasObjectPtr arc;
        if (a2dEllipticArc* templ = dynamic_cast<a2dEllipticArc*>(m_templateObject.Get()))
        {
            a2dEllipticArc* clone = dynamic_cast<a2dEllipticArc*>(templ->Clone(a2dObject::clone_childs));
            arc = clone;
            if (clone)
            {
                clone->SetStart(m_startAngle);
                clone->SetEnd(m_endAngle);
                clone->SetPending(true);
                TranslateBy(*clone, x, y);
                clone->EliminateMatrix();
            }
        }
        else
        {
            a2dEllipticArc* made = new a2dEllipticArc(x, y, 0.0, 0.0, m_startAngle, m_endAngle, false, 0.0);
            arc = made;
            made->SetChord(m_chord);
        }
        if (!arc)
            return;
        BeginWith(arc.Get());
        m_startX = x;
        m_startY = y;
        return;
    }
    if (type == wxEVT_LEFT_DOWN && m_busy)
    {
        StoreLastPosition(*this, x, y);
        m_stage = 0;
        if (a2dEllipticArc* copy = dynamic_cast<a2dEllipticArc*>(m_canvasobject.Get()))
            Record(*this, a2dFormatC("ellipticArc %f %f %f %f %f %f", copy->GetPosX(), copy->GetPosY(),
                                     copy->GetWidth(), copy->GetHeight(), copy->GetStart(), copy->GetEnd()));
        Shape();
        Complete(*this);
        return;
    }
    if (type == wxEVT_MOTION && m_busy)
    {
        a2dEllipticArc* copy = dynamic_cast<a2dEllipticArc*>(m_canvasobject.Get());
        if (m_stage == 0)
            SetMode(m_mode);
        else if (copy)
        {
            const double a = DirectionDegrees(x, y, copy->GetPosX(), copy->GetPosY());
            if (m_stage == 1)
            {
                m_startAngle = a;
                copy->SetStart(a);
            }
            else
            {
                m_endAngle = a;
                copy->SetEnd(a);
            }
            copy->SetPending(true);
        }
        m_pending = true;
        return;
    }
    event.Skip();
}

void a2dDrawEllipticArcTool::OnChar(wxKeyEvent& event)
{
    if (!m_busy)
    {
        event.Skip();
        return;
    }
    switch (event.GetKeyCode())
    {
    case WXK_RETURN:
        SetStage(m_stage + 1);
        break;
    case WXK_SPACE:
        // The width comes third and is never negative: the blank flag only pads it.
        if (a2dEllipticArc* copy = dynamic_cast<a2dEllipticArc*>(m_canvasobject.Get()))
            Record(*this, a2dFormatC("ellipticArc %f %f% f %f %f %f", copy->GetPosX(), copy->GetPosY(),
                                     copy->GetWidth(), copy->GetHeight(), copy->GetStart(), copy->GetEnd()));
        Shape();
        Complete(*this);
        break;
    case WXK_TAB:
        SetMode(m_mode + 1);
        break;
    default:
        event.Skip();
    }
}

void a2dDrawEllipticArcTool::OnIdle(wxIdleEvent& event)
{
    IdleCircleOverlay(*this, event, m_startX, m_startY, true);
}

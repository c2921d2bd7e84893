// a2dPolylineL: what wires build on: end pins and a dynamic pin on the run, offering
// the line to a pin looking for a partner, the nearest point and the axis projection,
// moving a dynamic pin back onto the line, the segment under a point or pin, and
// deleting vertices and segments with the keyboard.
#include "canvas/a2dPolylineL.h"

#include "artbase/a2dLine.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dVertexListHitTest.h"
#include "general/a2dValueProperties.h"

#include <limits>
#include <memory>

wxBEGIN_EVENT_TABLE(a2dPolylineL, a2dPolygonL)
    EVT_CUSTOM(wxEVT_CHAR, wxID_ANY, a2dPolylineL::OnPolylineCharEntry)
wxEND_EVENT_TABLE()

bool a2dPolylineL::GeneratePins(a2dPinClass* pinClass, a2dConnectTask task, double x, double y, double)
{
    if (!GetGeneratePins() || !pinClass)
        return false;
    a2dConnectionGenerator* generator = pinClass->GetConnectionGenerator();
    a2dPinClass* offered = generator ? generator->GetPinClassForTask(pinClass, task, this) : nullptr;
    if (!offered)
        return false;
    SetVisiblechilds(true);
    const a2dVertexList& list = *m_lsegments;
    if (!list.empty())
    {
        if (!HasPinNamed(wxS("begin")))
            AddPin(wxS("begin"), list.front()->m_x, list.front()->m_y, 6, offered, false);
        if (!HasPinNamed(wxS("end")))
            AddPin(wxS("end"), list.back()->m_x, list.back()->m_y, 6, offered, false);
    }
    double nx, ny;
    if (list.size() >= 2 && FindNearestPoint(&m_lworld, x, y, nx, ny))
    {
        FromWorld(nx, ny);
        if (a2dPin* pin = AddPin(wxS("dynamic"), nx, ny, 7, offered, false))
        {
            pin->SetRenderState(a2dPinStateConnectable);
            pin->SetMouseInObject(true);
        }
    }
    wxASSERT_MSG(HasPins(), "HasPins()");
    for (const a2dCanvasObjectPtr& child : *m_childobjects)
        if (dynamic_cast<a2dPin*>(child.Get()))
            child->SetPrerenderaschild(false);
    return true;
}

bool a2dPolylineL::FindPinToConnect(a2dIterC& ic, a2dPin* pin, double, bool search)
{
    RemovePins(true, true, false);
    if (!pin || pin->GetParent() == this || FindProperty(PROPID_Editcopy, 0) || !search)
        return false;
    a2dHitEvent hitEvent(pin->GetAbsX(), pin->GetAbsY());
    if (!IsHitWorld(ic, hitEvent))
        return false;
    return GeneratePins(pin->GetPinClass(), a2dConnectTask_MayConnect, pin->GetPosX(), pin->GetPosY(), 0.0);
}

// ----------------------------------------------------------------------------
// nearest points
// ----------------------------------------------------------------------------

bool a2dPolylineL::NearestOnLine(const a2dAffineMatrix* matrix, double& x, double& y, bool axis,
                                 a2dAffineMatrix& frame, a2dVertexList*& owned) const
{
    owned = nullptr;
    if (m_lsegments->size() < 2)
        return false;
    frame = a2dAffineMatrix();
    if (matrix)
        frame = *matrix * m_lworld;
    a2dAffineMatrix inverse = frame;
    inverse.Invert();
    inverse.TransformPoint(x, y);
    if (m_spline)
    {
        owned = m_lsegments->Clone();
        owned->ConvertToSpline(10.0, false);
    }
    (void)axis;
    return true;
}

bool a2dPolylineL::FindNearestPoint(const a2dAffineMatrix* matrix, double x, double y, double& xn, double& yn) const
{
    a2dAffineMatrix frame;
    a2dVertexList* owned;
    if (!NearestOnLine(matrix, x, y, false, frame, owned))
        return false;
    std::unique_ptr<a2dVertexList> keep(owned);
    const a2dVertexList& list = owned ? *owned : *m_lsegments;
    double best = std::numeric_limits<double>::max();
    double bx = 0.0, by = 0.0;
    for (size_t i = 0; i + 1 < list.size(); ++i)
    {
        const a2dLine line(list[i]->m_x, list[i]->m_y, list[i + 1]->m_x, list[i + 1]->m_y);
        double px, py;
        const double distance = line.DistanceToSegment(x, y, px, py);
        if (distance < best)
        {
            best = distance;
            bx = px;
            by = py;
        }
    }
    frame.TransformPoint(bx, by, xn, yn);
    return true;
}

bool a2dPolylineL::FindAxisProjection(const a2dAffineMatrix* matrix, double x, double y, double& xn,
                                      double& yn) const
{
    a2dAffineMatrix frame;
    a2dVertexList* owned;
    if (!NearestOnLine(matrix, x, y, true, frame, owned))
        return false;
    std::unique_ptr<a2dVertexList> keep(owned);
    const a2dVertexList& list = owned ? *owned : *m_lsegments;
    double best = std::numeric_limits<double>::max();
    double bx = 0.0, by = 0.0;
    bool found = false;
    for (size_t i = 0; i + 1 < list.size(); ++i)
    {
        const a2dLine line(list[i]->m_x, list[i]->m_y, list[i + 1]->m_x, list[i + 1]->m_y);
        double px, py, distance;
        if (line.AxisProjection(x, y, px, py, distance) && distance < best)
        {
            best = distance;
            bx = px;
            by = py;
            found = true;
        }
    }
    if (found)
        frame.TransformPoint(bx, by, xn, yn);
    return found;
}

bool a2dPolylineL::MoveDynamicPinCloseTo(a2dPin* pin, const wxPoint2DDouble& point, bool undo)
{
    wxCHECK_MSG(pin, false, "pin");
    wxCHECK_MSG(pin->IsDynamicPin(), false, "pin->IsDynamicPin()");
    wxCHECK_MSG(pin->GetParent() == this, false, "pin->GetParent() == this");
    double x = point.m_x, y = point.m_y;
    FromWorld(x, y);
    double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
    const bool a = FindAxisProjection(nullptr, x, y, ax, ay);
    const bool b = FindNearestPoint(nullptr, x, y, bx, by);
    double cx, cy;
    const auto squared = [x, y](double px, double py) { return (px - x) * (px - x) + (py - y) * (py - y); };
    if (a)
    {
        cx = ax;
        cy = ay;
        if (b && 4.0 * squared(bx, by) <= squared(ax, ay))
        {
            cx = bx;
            cy = by;
        }
    }
    else if (b)
    {
        cx = bx;
        cy = by;
    }
    else
        return false;
    if (cx == pin->GetPosX() && cy == pin->GetPosY())
        return false;
    if (!undo)
    {
        pin->SetPosXY(cx, cy);
        return true;
    }
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    a2dSmrtPtr<a2dCommand> command = new a2dCommand_SetCanvasProperty(
        pin, new a2dPoint2DProperty(PROPID_Position, wxPoint2DDouble(cx, cy)));
    if (processor)
        processor->Submit(command.Get(), true);
    else
        command->Do();
    return true;
}

// ----------------------------------------------------------------------------
// segments under a point or a pin
// ----------------------------------------------------------------------------

int a2dPolylineL::FindSegmentIndexAt(const wxPoint2DDouble& point, double margin) const
{
    const a2dHitResult hit = ::HitTestPolyline(*m_lsegments, point.m_x, point.m_y, margin);
    return hit.IsHit() ? hit.m_index : -1;
}

int a2dPolylineL::FindSegmentIndexAtPin(a2dPin* pin, double margin) const
{
    if (!pin)
        return -1;
    return FindSegmentIndexAt(wxPoint2DDouble(pin->GetPosX(), pin->GetPosY()), margin);
}

a2dLineSegment* a2dPolylineL::FindSegmentAtPin(a2dPin* pin, double margin) const
{
    const int index = FindSegmentIndexAtPin(pin, margin);
    return index < 0 ? nullptr : GetSegmentAtIndex(static_cast<size_t>(index));
}

// ----------------------------------------------------------------------------
// keys
// ----------------------------------------------------------------------------

void a2dPolylineL::OnPolylineCharEntry(wxEvent& event)
{
    wxKeyEvent* key = dynamic_cast<wxKeyEvent*>(&event);
    if (!key || !GetEditingRender() || key->GetKeyCode() != WXK_DELETE)
    {
        event.Skip();
        return;
    }
    DeleteSelected(false);
}

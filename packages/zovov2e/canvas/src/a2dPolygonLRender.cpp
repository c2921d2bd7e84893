// a2dPolygonL: rendering, hit test, snapping and conversion to other shapes.
#include "canvas/a2dPolygonL.h"

#include "artbase/a2dLine.h"
#include "artbase/a2dStockStyles.h"
#include "artbase/a2dVpath.h"
#include "canvas/a2dArc.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dSLine.h"
#include "canvas/a2dVectorPath.h"
#include "canvas/a2dVertexListHitTest.h"

#include <algorithm>
#include <memory>

// ----------------------------------------------------------------------------
// accuracy
// ----------------------------------------------------------------------------

namespace
{
// A world tolerance, or, when the habitat leaves it to the geometry (0), 1/200 of the
// outline's extent.
double ToleranceFor(double world, const a2dVertexList& points)
{
    if (world > 0.0)
        return world;
    const a2dBoundingBox box = points.GetBbox();
    return std::max(box.GetWidth(), box.GetHeight()) / 200.0;
}
} // namespace

double a2dPolygonL::GetPolyToArcAccuracy() const
{
    return GetAberPolyToArcWorld();
}

double a2dPolygonL::GetArcToPolyAccuracy() const
{
    return GetAberArcToPolyWorld();
}

a2dVertexList* a2dPolygonL::ApproximatedCopy(bool closed, double accuracy) const
{
    if (m_spline)
    {
        a2dVertexList* copy = m_lsegments->Clone();
        copy->ConvertToSpline(ToleranceFor(accuracy, *m_lsegments), closed);
        return copy;
    }
    if (m_lsegments->HasArcs())
    {
        a2dVertexList* copy = m_lsegments->Clone();
        copy->ConvertToLines(accuracy, closed);
        return copy;
    }
    return nullptr;
}

// ----------------------------------------------------------------------------
// rendering
// ----------------------------------------------------------------------------

void a2dPolygonL::DoRender(a2dIterC& ic, wxUint8)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    if (m_contourwidth != 0.0)
    {
        std::unique_ptr<a2dVertexList> contour(
            m_lsegments->Contour(m_contourwidth / 2.0, 1, true, GetArcToPolyAccuracy()));
        drawer->DrawPolygon(contour.get(), m_spline, wxODDEVEN_RULE);
    }
    else
        drawer->DrawPolygon(m_lsegments.Get(), m_spline, wxWINDING_RULE);
    RenderVertices(ic);
    if (GetEditingRender())
        RenderEditAids(ic, true);
}

void a2dPolygonL::RenderVertices(a2dIterC& ic)
{
    if (!m_showVertices)
        return;
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    const a2dFill fill = drawer->GetDrawerFill();
    const a2dStroke stroke = drawer->GetDrawerStroke();
    if (a2dHandle* handle = GetHabitat()->GetHandle())
    {
        drawer->SetDrawerFill(handle->GetFill());
        drawer->SetDrawerStroke(handle->GetStroke());
    }
    // Circles of two pixels around each vertex, in device coordinates.
    const a2dAffineMatrix toDevice = drawer->GetUserToDeviceTransform() * drawer->GetTransform();
    drawer->PushIdentityTransform();
    for (const a2dVertexList::Item& segment : *m_lsegments)
    {
        double x, y;
        toDevice.TransformPoint(segment->m_x, segment->m_y, x, y);
        drawer->DrawCircle(x, y, 2.0);
    }
    drawer->PopTransform();
    drawer->SetDrawerFill(fill);
    drawer->SetDrawerStroke(stroke);
}

void a2dPolygonL::RenderEditAids(a2dIterC& ic, bool closed)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    const a2dDrawStyle style = drawer->GetDrawStyle();
    const bool fixed = style == a2dFIX_STYLE || style == a2dFIX_STYLE_INVERT;
    const a2dFill fill = drawer->GetDrawerFill();
    const a2dStroke stroke = drawer->GetDrawerStroke();
    if (fixed)
        drawer->SetDrawStyle(a2dFILLED);

    const a2dBoundingBox box = DoGetUnTransformedBbox();
    if (m_spline)
    {
        if (closed)
            drawer->DrawPolygon(m_lsegments.Get(), false, wxWINDING_RULE);
        else
            drawer->DrawLines(m_lsegments.Get(), false);
    }
    drawer->SetDrawerFill(*a2dStockTransparentFill);
    drawer->SetDrawerStroke(a2dStroke(wxColour(255, 0, 0), 0, a2dSTROKE_DOT_DASH));
    drawer->DrawRoundedRectangle(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight(), 0);

    a2dHabitat* habitat = GetHabitat();
    drawer->SetDrawerFill(habitat->GetSelectFill());
    drawer->SetDrawerStroke(habitat->GetSelectStroke());
    const a2dVertexList& list = *m_lsegments;
    const size_t count = list.size();
    const size_t edges = closed ? count : (count ? count - 1 : 0);
    for (size_t i = 0; i < edges; ++i)
    {
        if (!list[i]->GetBin())
            continue;
        const a2dLineSegment* next = list[list.NextAround(i)];
        drawer->DrawLine(list[i]->m_x, list[i]->m_y, next->m_x, next->m_y);
    }

    if (fixed)
        drawer->SetDrawStyle(style);
    drawer->SetDrawerFill(fill);
    drawer->SetDrawerStroke(stroke);
}

// ----------------------------------------------------------------------------
// hit test and snapping
// ----------------------------------------------------------------------------

a2dHitResult a2dPolygonL::HitTestPolygon(const wxPoint2DDouble& point, double margin)
{
    std::unique_ptr<a2dVertexList> copy(ApproximatedCopy(true, GetArcToPolyAccuracy()));
    return ::HitTestPolygon(copy ? *copy : *m_lsegments, point.m_x, point.m_y, margin);
}

bool a2dPolygonL::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double margin = ic.GetHitMarginWorld() + ic.GetTransformStrokeWidth();
    hitEvent.m_how = HitTestPolygon(wxPoint2DDouble(hitEvent.m_x, hitEvent.m_y), margin);
    return hitEvent.m_how.IsHit();
}

bool a2dPolygonL::RestrictToEdges(a2dIterC& ic, const wxPoint2DDouble& pointToSnapTo,
                                  wxPoint2DDouble& bestPointSofar, wxUint32 snapToWhat, double thresHoldWorld,
                                  bool closed)
{
    ic.SetTransformStrokeWidth(StrokeHalfWidth(ic));
    const double stroke = ic.GetTransformStrokeWidth();
    const a2dVertexList& list = *m_lsegments;
    const size_t count = list.size();
    bool snapped = false;
    if (count == 0)
        return false;
    // A polygon starts with its closing edge, a polyline with its first segment.
    const size_t first = closed ? 0 : 1;
    for (size_t i = first; i < count; ++i)
    {
        const a2dLineSegment* a = list[i == 0 ? count - 1 : i - 1];
        const a2dLineSegment* b = list[i];
        double ax, ay, bx, by;
        m_lworld.TransformPoint(a->m_x, a->m_y, ax, ay);
        m_lworld.TransformPoint(b->m_x, b->m_y, bx, by);
        if (snapToWhat & 0x8000)
        {
            const a2dLine line(ax, ay, bx, by);
            double nx, ny;
            if (line.DistanceToSegment(pointToSnapTo.m_x, pointToSnapTo.m_y, nx, ny) < thresHoldWorld + stroke)
                snapped |= RestrictPointToPoint(pointToSnapTo, wxPoint2DDouble(nx, ny), bestPointSofar,
                                                thresHoldWorld + stroke);
        }
        // The middle of the edge.
        if (snapToWhat & 0x4000)
            snapped |= RestrictPointToPoint(pointToSnapTo, wxPoint2DDouble((ax + bx) / 2.0, (ay + by) / 2.0),
                                            bestPointSofar, thresHoldWorld);
        if (snapToWhat & 0x2000)
            snapped |= RestrictPointToPoint(pointToSnapTo, wxPoint2DDouble(bx, by), bestPointSofar, thresHoldWorld);
    }
    return snapped;
}

bool a2dPolygonL::RestrictToObject(a2dIterC& ic, const wxPoint2DDouble& pointToSnapTo,
                                   wxPoint2DDouble& bestPointSofar, wxUint32 snapToWhat, double thresHoldWorld)
{
    if (!GetSnapTo())
        return false;
    if ((snapToWhat & (0x8000 | 0x4000 | 0x2000)) &&
        RestrictToEdges(ic, pointToSnapTo, bestPointSofar, snapToWhat, thresHoldWorld, true))
        return true;
    return a2dCanvasObject::RestrictToObject(ic, pointToSnapTo, bestPointSofar, snapToWhat & ~0x2000u,
                                             thresHoldWorld);
}

// ----------------------------------------------------------------------------
// conversions
// ----------------------------------------------------------------------------

a2dCanvasObjectList* a2dPolygonL::ConvertToVpaths(bool transform)
{
    a2dVpath* path = m_lsegments->ConvertToVpath(true, true);
    std::unique_ptr<a2dVpath> keep(path);
    if (m_contourwidth != 0.0)
    {
        std::unique_ptr<a2dVertexList> contour(
            m_lsegments->Contour(m_contourwidth / 2.0, 1, true, GetArcToPolyAccuracy()));
        keep.reset(contour->ConvertToVpath(false, true));
    }
    return VectorPathObjects(*keep, transform);
}

a2dCanvasObjectList* a2dPolygonL::VectorPathObjects(a2dVpath& path, bool transform) const
{
    if (transform)
        path.Transform(m_lworld);
    a2dVectorPath* object = new a2dVectorPath(path);
    object->SetStroke(GetStroke());
    object->SetFill(GetFill());
    object->SetLayer(m_layer);
    object->SetRoot(GetRoot(), false);
    a2dCanvasObjectList* result = new a2dCanvasObjectList;
    result->push_back(object);
    return result;
}

a2dVertexList* a2dPolygonL::GetAsVertexList(bool& returnIsPolygon, bool transform) const
{
    a2dVertexList* result = m_lsegments->Clone();
    if (transform)
        result->Transform(m_lworld);
    returnIsPolygon = true;
    return result;
}

a2dCanvasObjectList* a2dPolygonL::GetAsLinesArcs(bool transform)
{
    return LinesArcs(transform, true);
}

a2dCanvasObjectList* a2dPolygonL::LinesArcs(bool transform, bool closed)
{
    a2dCanvasObjectList* result = new a2dCanvasObjectList;
    const a2dVertexList& list = *m_lsegments;
    if (list.empty() || (!closed && list.size() < 2))
        return result;
    auto mapped = [&](double x, double y) {
        if (transform)
            m_lworld.TransformPoint(x, y);
        return wxPoint2DDouble(x, y);
    };
    wxPoint2DDouble start = closed ? mapped(list.back()->m_x, list.back()->m_y) : mapped(list[0]->m_x, list[0]->m_y);
    for (size_t i = closed ? 0 : 1; i < list.size(); ++i)
    {
        const a2dLineSegment* segment = list[i];
        const wxPoint2DDouble end = mapped(segment->m_x, segment->m_y);
        a2dCanvasObject* object;
        if (segment->GetArc())
        {
            const a2dArcSegment* arc = static_cast<const a2dArcSegment*>(segment);
            const wxPoint2DDouble middle = mapped(arc->m_x2, arc->m_y2);
            a2dArc* shape = new a2dArc();
            shape->SetChord(true);
            shape->SetFromThreePoints(start.m_x, start.m_y, middle.m_x, middle.m_y, end.m_x, end.m_y);
            object = shape;
        }
        else
            object = new a2dSLine(start.m_x, start.m_y, end.m_x, end.m_y);
        object->SetStroke(GetStroke());
        object->SetFill(GetFill());
        object->SetLayer(m_layer);
        object->SetContourWidth(m_contourwidth);
        object->SetRoot(GetRoot(), false);
        result->push_back(object);
        start = end;
    }
    return result;
}

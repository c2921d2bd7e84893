// a2dPolylineL: rendering, hit test, snapping and conversion to other shapes.
#include "canvas/a2dPolylineL.h"

#include "artbase/a2dVpath.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dVectorPath.h"
#include "canvas/a2dVertexListHitTest.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// The inverse of an end object's placement; false when it has none (a scale of 0).
bool Inverse(a2dAffineMatrix matrix, a2dAffineMatrix& inverse)
{
    if (matrix.GetDeterminant() == 0.0 || !matrix.Invert())
        return false;
    inverse = matrix;
    return true;
}
} // namespace

void a2dPolylineL::DoRender(a2dIterC& ic, wxUint8 clipparent)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    const double w = m_contourwidth;
    if (w == 0.0)
        drawer->DrawLines(m_lsegments.Get(), m_spline);
    else if (m_pathtype == 1)
    {
        // Round ends and joins: a circle at every vertex and a quadrilateral per segment.
        a2dVertexList lines(*m_lsegments);
        lines.ConvertToLines(GetArcToPolyAccuracy(), false);
        const double half = w / 2.0;
        for (size_t i = 0; i + 1 < lines.size(); ++i)
        {
            const a2dLineSegment* a = lines[i];
            const a2dLineSegment* b = lines[i + 1];
            const double dx = b->m_x - a->m_x, dy = b->m_y - a->m_y;
            const double length = std::hypot(dx, dy);
            if (length == 0.0)
                continue;
            const double nx = -dy / length * half, ny = dx / length * half;
            drawer->DrawCircle(a->m_x, a->m_y, half);
            const a2dVertexArray band{ { a->m_x - nx, a->m_y - ny }, { a->m_x + nx, a->m_y + ny },
                                       { b->m_x + nx, b->m_y + ny }, { b->m_x - nx, b->m_y - ny } };
            drawer->DrawPolygon(band, false, wxODDEVEN_RULE);
        }
        if (!lines.empty())
            drawer->DrawCircle(lines.back()->m_x, lines.back()->m_y, half);
    }
    else
    {
        std::unique_ptr<a2dVertexList> contour(m_lsegments->Contour(w / 2.0, m_pathtype, false, GetArcToPolyAccuracy()));
        drawer->DrawPolygon(contour.get(), m_spline, wxODDEVEN_RULE);
    }
    RenderVertices(ic);
    if (GetEditingRender())
        RenderEditAids(ic, false);

    for (const auto& end : { std::make_pair(m_begin.Get(), GetBeginPlacement()),
                             std::make_pair(m_end.Get(), GetEndPlacement()) })
    {
        if (!end.first)
            continue;
        a2dIterCUScope level(ic, end.second, clipparent);
        end.first->Render(ic, clipparent);
    }
}

a2dHitResult a2dPolylineL::HitTestLine(const wxPoint2DDouble& point, double margin)
{
    std::unique_ptr<a2dVertexList> copy(ApproximatedCopy(false, GetArcToPolyAccuracy()));
    return ::HitTestPolyline(copy ? *copy : *m_lsegments, point.m_x, point.m_y, margin);
}

bool a2dPolylineL::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    double margin = m_contourwidth / 2.0 + ic.GetTransformStrokeWidth() + ic.GetHitMarginWorld();
    margin = std::max(margin, GetHabitat()->GetCoordinateEpsilon());
    hitEvent.m_how = HitTestLine(wxPoint2DDouble(hitEvent.m_x, hitEvent.m_y), margin);
    if (hitEvent.m_how.IsHit())
        return true;

    const int last = static_cast<int>(m_lsegments->size()) - 1;
    const struct
    {
        a2dCanvasObject* object;
        a2dAffineMatrix placement;
        int index;
    } ends[] = { { m_begin.Get(), GetBeginPlacement(), 0 }, { m_end.Get(), GetEndPlacement(), std::max(last, 0) } };
    const double keepX = hitEvent.m_x, keepY = hitEvent.m_y;
    for (const auto& end : ends)
    {
        a2dAffineMatrix inverse;
        // An end object whose placement cannot be inverted (a scale of 0) is not hit.
        if (!end.object || !Inverse(end.placement, inverse))
            continue;
        if (hitEvent.m_how.IsHit() && !(hitEvent.m_option & a2dHitEvent::option_collectall))
            break;
        a2dIterCUScope level(ic, end.placement, a2dBoundingBox::_HIT);
        if (end.object->IsHitWorld(ic, hitEvent))
            hitEvent.m_how = a2dHitResult(hitEvent.m_how.m_how | a2dHitResult::hit_child,
                                          a2dHitResult::stroke1_outside, a2dHitResult::stroke2_vertex, end.index);
        hitEvent.m_x = keepX;
        hitEvent.m_y = keepY;
    }
    return hitEvent.m_how.IsHit();
}

bool a2dPolylineL::RestrictToObject(a2dIterC& ic, const wxPoint2DDouble& pointToSnapTo,
                                    wxPoint2DDouble& bestPointSofar, wxUint32 snapToWhat, double thresHoldWorld)
{
    if (!GetSnapTo())
        return false;
    if ((snapToWhat & 0xF000) && RestrictToEdges(ic, pointToSnapTo, bestPointSofar, snapToWhat, thresHoldWorld, false))
        return true;
    return a2dCanvasObject::RestrictToObject(ic, pointToSnapTo, bestPointSofar, snapToWhat & ~0x2000u,
                                             thresHoldWorld);
}

a2dCanvasObjectList* a2dPolylineL::ConvertToVpaths(bool transform)
{
    std::unique_ptr<a2dVpath> path(m_lsegments->ConvertToVpath(true, false));
    if (m_contourwidth != 0.0)
    {
        std::unique_ptr<a2dVertexList> contour(
            m_lsegments->Contour(m_contourwidth / 2.0, m_pathtype, false, GetArcToPolyAccuracy()));
        path.reset(contour->ConvertToVpath(false, true));
    }
    return VectorPathObjects(*path, transform);
}

a2dVertexList* a2dPolylineL::GetAsVertexList(bool& returnIsPolygon, bool transform) const
{
    a2dVertexList* result;
    if (m_contourwidth != 0.0)
    {
        result = m_lsegments->Contour(m_contourwidth / 2.0, m_pathtype, false, GetArcToPolyAccuracy());
        if (!returnIsPolygon && !result->empty())
            result->push_back(result->front()->Clone());
    }
    else
    {
        result = m_lsegments->Clone();
        returnIsPolygon = false;
    }
    if (transform)
        result->Transform(m_lworld);
    return result;
}

a2dCanvasObjectList* a2dPolylineL::GetAsLinesArcs(bool transform)
{
    return LinesArcs(transform, false);
}

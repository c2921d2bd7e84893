#include "canvas/a2dVectorPath.h"

#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dPolylineL.h"

#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(a2dVectorPath, a2dCanvasObject);

a2dVectorPath::a2dVectorPath() = default;

a2dVectorPath::a2dVectorPath(const a2dVpath& path) : m_segments(path)
{
}

a2dVectorPath::a2dVectorPath(const a2dVectorPath& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_segments(other.m_segments)
{
}

a2dObject* a2dVectorPath::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dVectorPath(*this, options, refs);
}

void a2dVectorPath::SetSegments(const a2dVpath& path)
{
    m_segments = path;
    m_bbox.SetValid(false);
    SetPending(true);
}

a2dBoundingBox a2dVectorPath::DoGetUnTransformedBbox(int) const
{
    return m_segments.GetBbox();
}

a2dCanvasObjectList* a2dVectorPath::ConvertToVpaths(bool transform)
{
    a2dVectorPath* copy = new a2dVectorPath(*this, clone_members | clone_properties);
    if (transform && !m_lworld.IsIdentity())
    {
        copy->m_segments.Transform(m_lworld);
        copy->m_lworld.Identity();
    }
    a2dCanvasObjectList* list = new a2dCanvasObjectList;
    list->push_back(copy);
    return list;
}

namespace
{
// Collects the vertices of one sub-path and turns it into a polygon or polyline.
class SubPathBuilder
{
public:
    SubPathBuilder(const a2dVectorPath& source, bool transform, a2dCanvasObjectList& result)
        : m_source(source), m_transform(transform), m_result(result)
    {
    }

    bool Started() const { return m_points != nullptr; }

    void Start(double x, double y)
    {
        m_points = new a2dVertexList();
        m_points->push_back(new a2dLineSegment(x, y));
        m_drawn = false;
    }

    void Add(a2dLineSegment* vertex)
    {
        m_points->push_back(vertex);
        m_drawn = true;
    }

    // A sub-path of a lone point draws nothing and is dropped.
    void Finish(bool closed)
    {
        a2dSmrtPtr<a2dVertexList> points = std::move(m_points);
        if (!points || !m_drawn || points->size() < 2)
            return;
        if (closed && points->size() > 2)
        {
            // An explicit line back to the start is the polygon's own closing edge.
            const a2dLineSegment* first = points->front();
            const a2dLineSegment* last = points->back();
            if (!last->GetArc() && last->m_x == first->m_x && last->m_y == first->m_y)
                points->RemoveAt(points->size() - 1);
        }
        a2dPolygonL* shape = closed ? new a2dPolygonL(points.Get()) : new a2dPolylineL(points.Get());
        if (!m_transform)
            shape->SetTransformMatrix(m_source.GetTransformMatrix());
        shape->SetLayer(m_source.GetLayer());
        shape->SetFill(m_source.GetFill());
        shape->SetStroke(m_source.GetStroke());
        m_result.push_back(shape);
    }

private:
    const a2dVectorPath& m_source;
    bool m_transform;
    a2dCanvasObjectList& m_result;
    a2dSmrtPtr<a2dVertexList> m_points;
    bool m_drawn = false;
};
} // namespace

a2dCanvasObjectList* a2dVectorPath::ConvertToPolygons(bool transform, double aberration) const
{
    a2dVpath path(m_segments);
    if (transform && !m_lworld.IsIdentity())
        path.Transform(m_lworld);

    a2dCanvasObjectList* result = new a2dCanvasObjectList;
    SubPathBuilder builder(*this, transform, *result);
    for (size_t i = 0; i < path.size(); ++i)
    {
        const a2dVpathSegment* segment = path[i];
        if (segment->IsMove() || i == 0)
        {
            // A path without a leading move starts at its first end point.
            builder.Finish(false);
            builder.Start(segment->m_x1, segment->m_y1);
        }
        else
        {
            if (!builder.Started())
            {
                // After a closed sub-path the next one starts where that one ended.
                double x, y;
                path.GetStart(i, x, y);
                builder.Start(x, y);
            }
            if (segment->IsArc())
            {
                const a2dVpathArcSegment* arc = static_cast<const a2dVpathArcSegment*>(segment);
                builder.Add(new a2dArcSegment(arc->m_x1, arc->m_y1, arc->m_x2, arc->m_y2));
            }
            else
                path.ForEachLinePoint(i, aberration, 0, false,
                                      [&builder](double x, double y) { builder.Add(new a2dLineSegment(x, y)); });
        }
        if (segment->GetClose() != a2dVpathSegment::a2dPATHSEG_END_OPEN)
            builder.Finish(true);
    }
    builder.Finish(false);
    return result;
}

bool a2dVectorPath::RestrictToObject(a2dIterC& ic, const wxPoint2DDouble& pointToSnapTo,
                                     wxPoint2DDouble& bestPointSofar, wxUint32 snapToWhat, double thresHoldWorld)
{
    if (!GetSnapTo())
        return false;
    // Same order as the base: pins and position, path points, box points.
    bool snapped = a2dCanvasObject::RestrictToObject(ic, pointToSnapTo, bestPointSofar,
                                                     snapToWhat & (0x1 | 0x2 | 0x400 | 0x800), thresHoldWorld);
    if (snapToWhat & 0x2000)
        for (const a2dVpath::Item& segment : m_segments)
        {
            double x = segment->m_x1, y = segment->m_y1;
            m_lworld.TransformPoint(x, y);
            snapped |= RestrictPointToPoint(pointToSnapTo, wxPoint2DDouble(x, y), bestPointSofar, thresHoldWorld);
        }
    snapped |= a2dCanvasObject::RestrictToObject(ic, pointToSnapTo, bestPointSofar, snapToWhat & 0x2000000,
                                                 thresHoldWorld);
    return snapped;
}

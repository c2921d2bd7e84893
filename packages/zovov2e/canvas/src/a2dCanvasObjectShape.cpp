// Snap paths and the conversion of a2dCanvasObject into vector paths, polygons and
// polylines.
#include "canvas/a2dCanvasObject.h"

#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dClipPathProperty.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dVectorPath.h"
#include "a2dSnapPins.h"

#include <memory>

namespace
{
// Frees a list unless it is the shared empty one.
void FreeList(a2dCanvasObjectList* list)
{
    if (list && list != wxNullCanvasObjectList)
        delete list;
}

// A polygon or polyline through points, styled as source; placed by matrix.
a2dPolygonL* ShapeLike(const a2dCanvasObject& source, a2dVertexList* points, bool polygon,
                       const a2dAffineMatrix& matrix)
{
    a2dPolygonL* shape = polygon ? new a2dPolygonL(points) : new a2dPolylineL(points);
    shape->SetTransformMatrix(matrix);
    shape->SetLayer(source.GetLayer());
    shape->SetFill(source.GetFill());
    shape->SetStroke(source.GetStroke());
    return shape;
}

// The matrix of converted shapes: none when their points are in the parent's frame.
a2dAffineMatrix ShapeMatrix(const a2dCanvasObject& source, bool transform)
{
    return transform ? a2dAffineMatrix() : source.GetTransformMatrix();
}

// The polygons and polylines of every vector path of the object; null when there are
// none. Without transform they are taken back into the object's frame and take its
// matrix (left in the parent's frame when the matrix cannot be inverted).
a2dCanvasObjectList* PolygonsFromVpaths(a2dCanvasObject& object, bool transform)
{
    a2dCanvasObjectList* paths = object.ConvertToVpaths(true);
    if (!paths || paths == wxNullCanvasObjectList)
        return nullptr;
    a2dAffineMatrix inverse = object.GetTransformMatrix();
    const bool back = !transform && !inverse.IsIdentity() && inverse.Invert();
    a2dCanvasObjectList* result = new a2dCanvasObjectList;
    for (const a2dCanvasObjectPtr& entry : *paths)
    {
        const a2dVectorPath* path = dynamic_cast<const a2dVectorPath*>(entry.Get());
        if (!path)
            continue;
        // Every path counts, not only the last one.
        std::unique_ptr<a2dCanvasObjectList> shapes(path->ConvertToPolyObjects());
        for (const a2dCanvasObjectPtr& shape : *shapes)
        {
            a2dPolygonL* outline = dynamic_cast<a2dPolygonL*>(shape.Get());
            if (!outline)
                continue;
            shape->SetLayer(path->GetLayer());
            shape->SetFill(path->GetFill());
            shape->SetStroke(path->GetStroke());
            if (back)
            {
                outline->GetSegments()->Transform(inverse);
                outline->SetTransformMatrix(object.GetTransformMatrix());
            }
            result->push_back(shape);
        }
    }
    FreeList(paths);
    if (result->empty())
    {
        delete result;
        return nullptr;
    }
    return result;
}
} // namespace

a2dCanvasObjectList* a2dCanvasObject::GetSnapVpath(wxUint32 snapToWhat)
{
    a2dVpath points;
    if ((snapToWhat & (0x400 | 0x800)) && HasChildren() && m_flags.m_hasPins)
        a2dOfferSnapPins(*m_childobjects, m_lworld, snapToWhat, [&](double x, double y) { points.MoveTo(x, y); });

    if (snapToWhat & (0x1 | 0x2))
        points.MoveTo(GetPosX(), GetPosY());

    a2dCanvasObjectList* own = wxNullCanvasObjectList;
    if (snapToWhat & 0x2000)
        own = ConvertToVpaths(true);

    if (snapToWhat & 0x2000000)
    {
        a2dBoundingBox box = GetUnTransformedBbox(1);
        if (box.GetWidth() == 0.0 || box.GetHeight() == 0.0)
            box = GetUnTransformedBbox(3);
        for (const auto& corner : { wxPoint2DDouble(box.GetMinX(), box.GetMinY()),
                                    wxPoint2DDouble(box.GetMinX(), box.GetMaxY()),
                                    wxPoint2DDouble(box.GetMaxX(), box.GetMaxY()),
                                    wxPoint2DDouble(box.GetMaxX(), box.GetMinY()) })
        {
            double x = corner.m_x, y = corner.m_y;
            m_lworld.TransformPoint(x, y);
            points.MoveTo(x, y);
        }
    }

    a2dCanvasObjectList* result = new a2dCanvasObjectList;
    result->push_back(new a2dVectorPath(points));
    if (own && own != wxNullCanvasObjectList)
        for (const a2dCanvasObjectPtr& path : *own)
            if (path)
                result->push_back(path);
    FreeList(own);
    return result;
}

bool a2dCanvasObject::RestrictToSnapVpaths(a2dIterC& ic, const wxPoint2DDouble& pointToSnapTo,
                                           wxPoint2DDouble& bestPointSofar, double thresHoldWorld)
{
    a2dCanvasObjectList* paths = GetSnapVpath(0x2000);
    if (!paths)
        return false;
    bool snapped = false;
    for (const a2dCanvasObjectPtr& path : *paths)
        if (path)
            snapped |= path->RestrictToObject(ic, pointToSnapTo, bestPointSofar, 0x2000, thresHoldWorld);
    FreeList(paths);
    return snapped;
}

a2dCanvasObjectList* a2dCanvasObject::ConvertToVpaths(bool)
{
    return wxNullCanvasObjectList;
}

a2dVertexList* a2dCanvasObject::GetAsVertexList(bool& returnIsPolygon, bool) const
{
    returnIsPolygon = false;
    return nullptr;
}

a2dCanvasObjectList* a2dCanvasObject::GetAsPolygons(bool transform)
{
    bool closed = false;
    if (a2dVertexList* points = GetAsVertexList(closed, transform))
    {
        if (closed)
        {
            a2dCanvasObjectList* result = new a2dCanvasObjectList;
            result->push_back(ShapeLike(*this, points, true, ShapeMatrix(*this, transform)));
            return result;
        }
        // An open outline gives no polygon: the vector paths decide.
        a2dSmrtPtr<a2dVertexList> discard(points);
    }
    a2dCanvasObjectList* result = PolygonsFromVpaths(*this, transform);
    return result ? result : wxNullCanvasObjectList;
}

a2dCanvasObjectList* a2dCanvasObject::GetAsPolylines(bool transform)
{
    bool closed = false;
    if (a2dVertexList* points = GetAsVertexList(closed, transform))
    {
        a2dCanvasObjectList* result = new a2dCanvasObjectList;
        result->push_back(ShapeLike(*this, points, false, ShapeMatrix(*this, transform)));
        return result;
    }
    a2dCanvasObjectList* result = PolygonsFromVpaths(*this, transform);
    if (!result)
        return wxNullCanvasObjectList;
    for (a2dCanvasObjectList::iterator it = result->begin(); it != result->end(); ++it)
    {
        if (dynamic_cast<a2dPolylineL*>(it->Get()))
            continue;
        const a2dPolygonL* polygon = dynamic_cast<const a2dPolygonL*>(it->Get());
        if (!polygon || polygon->GetNumberOfSegments() <= 2)
            continue;
        *it = ShapeLike(*polygon, polygon->GetSegments()->Clone(), false, polygon->GetTransformMatrix());
    }
    return result;
}

a2dBoundingBox a2dCanvasObject::GetClipBbox()
{
    a2dBoundingBox box;
    for (const auto& property : GetPropertyList())
    {
        const a2dClipPathProperty* clip = dynamic_cast<const a2dClipPathProperty*>(property.Get());
        if (clip && clip->GetClipObject())
            box.Expand(clip->GetClipObject()->GetBbox());
    }
    if (box.GetValid() && !m_lworld.IsIdentity())
        box.MapBbox(m_lworld);
    return box;
}

#include "canvas/a2dPolylineL.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dPolylineL, a2dPolygonL);

a2dPolylineL::a2dPolylineL(a2dVertexList* points, bool spline)
    : a2dPolygonL(points, spline)
{
}

a2dPolylineL::a2dPolylineL(const a2dPolylineL& other, CloneOptions options, a2dRefMap* refs)
    : a2dPolygonL(other, options, refs)
{
}

a2dObject* a2dPolylineL::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dPolylineL(*this, options, refs);
}

#include "canvas/a2dPolygonL.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dPolygonL, a2dCanvasObject);

a2dPolygonL::a2dPolygonL(a2dVertexList* points, bool spline)
    : m_lsegments(points ? points : new a2dVertexList()), m_spline(spline)
{
}

a2dPolygonL::a2dPolygonL(const a2dPolygonL& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs),
      m_lsegments(other.m_lsegments->Clone()),
      m_spline(other.m_spline),
      m_mode(other.m_mode)
{
}

a2dObject* a2dPolygonL::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dPolygonL(*this, options, refs);
}

a2dBoundingBox a2dPolygonL::DoGetUnTransformedBbox(int) const
{
    if (!m_lsegments || m_lsegments->empty())
        return a2dBoundingBox();
    return m_lsegments->GetBbox();
}

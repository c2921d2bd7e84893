#include "canvas/a2dWirePolylineL.h"

#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dPin.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dWirePolylineL, a2dPolylineL);

a2dWirePolylineL::a2dWirePolylineL(a2dVertexList* points, bool spline)
    : a2dPolylineL(points, spline)
{
    SetGeneratePins(true);
}

a2dWirePolylineL::a2dWirePolylineL(const a2dWirePolylineL& other, CloneOptions options,
                                   a2dRefMap* refs)
    : a2dPolylineL(other, options, refs), m_objBeginClass(other.m_objBeginClass),
      m_objEndClass(other.m_objEndClass), m_wireBeginClass(other.m_wireBeginClass),
      m_wireEndClass(other.m_wireEndClass), m_inverted(other.m_inverted)
{
    SetDraggable(other.GetDraggable());
    SetGeneratePins(other.GetGeneratePins());
}

a2dObject* a2dWirePolylineL::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dWirePolylineL(*this, options, refs);
}

void a2dWirePolylineL::SetConnectionInfo(bool inverted, a2dPinClass* objBegin, a2dPinClass* objEnd)
{
    m_inverted = inverted;
    m_objBeginClass = objBegin;
    m_objEndClass = objEnd;
}

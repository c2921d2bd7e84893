#include "canvas/a2dCanvasObjectReference.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dCanvasObjectReference, a2dCanvasObject);

a2dCanvasObjectReference::a2dCanvasObjectReference(double x, double y, a2dCanvasObject* object)
    : a2dCanvasObject(x, y), m_object(object)
{
}

a2dCanvasObjectReference::a2dCanvasObjectReference(const a2dCanvasObjectReference& other,
                                                   CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_object(other.m_object)
{
}

void a2dCanvasObjectReference::SetCanvasObject(a2dCanvasObject* object)
{
    m_object = object;
    SetPending(true);
}

a2dObject* a2dCanvasObjectReference::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dCanvasObjectReference(*this, options, refs);
}

#include "general/a2dRefMap.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dRefMap, a2dObject);

a2dRefMap::a2dRefMap() = default;

a2dRefMap::a2dRefMap(const a2dRefMap& other, CloneOptions options, a2dRefMap* refs)
    : a2dObject(other, options, refs)
{
}

a2dRefMap::~a2dRefMap() = default;

a2dObject* a2dRefMap::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dRefMap(*this, options, refs);
}

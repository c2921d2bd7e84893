// a2dPolylineL: an open line through a counted vertex list. Line ends, rendering,
// editing, hit testing and the XML form are completed with the polygon objects.
#pragma once

#include "artbase/a2dVertexList.h"
#include "canvas/a2dPolygonL.h"

class a2dPolylineL : public a2dPolygonL
{
    wxDECLARE_DYNAMIC_CLASS(a2dPolylineL);

public:
    explicit a2dPolylineL(a2dVertexList* points = nullptr, bool spline = false);
    a2dPolylineL(const a2dPolylineL& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
};

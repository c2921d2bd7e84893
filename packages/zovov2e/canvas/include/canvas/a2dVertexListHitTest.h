// Hit tests of outlines of straight vertices (arcs and splines are approximated by
// the caller), filling the hit record: a vertex within the margin wins over an edge;
// an edge reports its start vertex, the closing edge of a polygon the last vertex.
#pragma once

#include "artbase/a2dVertexList.h"
#include "canvas/a2dHitEvent.h"

// The closed outline: a stroke hit within margin of it, else a fill hit inside by the
// non-zero winding rule, else none.
a2dHitResult HitTestPolygon(const a2dVertexList& points, double x, double y, double margin);
// The open line: a stroke hit within margin of it, else none (no fill, no closing edge).
a2dHitResult HitTestPolyline(const a2dVertexList& points, double x, double y, double margin);

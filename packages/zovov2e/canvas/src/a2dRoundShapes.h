// Steps that the circle, the ellipse and the arcs share.
#pragma once

#include "artbase/a2dAffineMatrix.h"
#include "artbase/a2dBoundingBox.h"
#include "canvas/a2dCanvasObject.h"

#include <functional>
#include <initializer_list>

class a2dVertexList;
class a2dVpath;

namespace a2dRoundShapes
{
// The box in the parent's frame of the ellipse with half axes rx, ry mapped by m: its
// points whose images are extreme in x and y (those onArc accepts, given their
// parameter angle in radians) and the extra points, all mapped by m.
a2dBoundingBox MappedEllipseBox(const a2dAffineMatrix& m, double rx, double ry,
                                const std::function<bool(double)>& onArc,
                                std::initializer_list<wxPoint2DDouble> extra);
// "pinc" at the centre and "pin1" ... "pin8" around the ellipse of half axes rx, ry,
// each only while missing; false when the object generates no pins or no pin class
// fits the task.
bool GeneratePins(a2dCanvasObject& object, a2dPinClass* pinClass, a2dConnectTask task, double rx, double ry);
// A new list holding one new vector path on segments (taken over), with the object's
// stroke, fill and layer, the contour width and the path type.
a2dCanvasObjectList* PathList(const a2dCanvasObject& object, a2dVpath* segments, double contourwidth,
                              int pathtype);
// The end points of the path's segments, curves cut into lines within aberration, as
// a new vertex list.
a2dVertexList* VertexList(a2dVpath& path, double aberration);
} // namespace a2dRoundShapes

// The "xy" elements in which outlines keep their vertices.
#pragma once

#include "artbase/a2dVertexList.h"

class a2dIOHandlerXmlSerOut;
class a2dIOHandlerXmlSerIn;

namespace a2dVertexXml
{
// One empty "xy" element: "x", "y" and, for an arc vertex, "xm", "ym".
void Save(a2dIOHandlerXmlSerOut& out, const a2dLineSegment& segment, double scale);
// The "xy" elements from the current element on, appended to points.
void Load(a2dIOHandlerXmlSerIn& parser, a2dVertexList& points, double scale);
} // namespace a2dVertexXml

// Hit tests and extents of simple shapes that objects share.
#pragma once

#include "canvas/a2dHitEvent.h"

#include <wx/defs.h>

class a2dIterC;

// Where (x, y) lies against the axis-parallel rectangle with opposite corners (x1, y1)
// and (x2, y2) (in any order) whose outline is picked within margin: no hit, a stroke
// hit near the outline (side, corner or edge and its index), or a fill hit inside.
a2dHitResult HitTestRectangle(double x, double y, double x1, double y1, double x2, double y2, double margin);

// A marker of width × height centred on the object's origin (pins, handles): its size
// is in world units with worldSizes, else in pixels of the iteration's drawer.
a2dHitResult HitTestCentredMarker(a2dIterC& ic, double x, double y, double width, double height, bool worldSizes);

// Grows the world or pixel extension of an object by half the marker's larger side.
void GrowMarkerExtend(double width, double height, bool worldSizes, float& worldExtend, wxUint16& pixelExtend);

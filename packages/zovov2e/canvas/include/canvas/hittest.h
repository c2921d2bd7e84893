// Hit tests of simple shapes that objects share.
#pragma once

#include "canvas/a2dHitEvent.h"

// Where (x, y) lies against the axis-parallel rectangle with opposite corners (x1, y1)
// and (x2, y2) (in any order) whose outline is picked within margin: no hit, a stroke
// hit near the outline (side, corner or edge and its index), or a fill hit inside.
a2dHitResult HitTestRectangle(double x, double y, double x1, double y1, double x2, double y2, double margin);

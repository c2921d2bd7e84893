// What rectangles and lines with a contour width share: the contour lies half outside
// the shape, for the box as well as for hits.
#pragma once

#include "artbase/a2dBoundingBox.h"
#include "canvas/a2dIterC.h"

#include <algorithm>

// The box grown by half the contour; a negative contour grows nothing.
inline void a2dEnlargeByContour(a2dBoundingBox& box, double contourwidth)
{
    box.Enlarge(std::max(0.0, contourwidth / 2.0));
}

// How far from the shape a hit still counts: the world margin, the stroke and half the contour.
inline double a2dContourHitMargin(a2dIterC& ic, double contourwidth)
{
    return ic.GetHitMarginWorld() + ic.GetTransformStrokeWidth() + contourwidth / 2.0;
}

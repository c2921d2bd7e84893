// The band of a given half width around a line of points: the outline that a contour
// width draws for vector paths, polylines and polygons.
#pragma once

#include "artbase/a2dVertexList.h"

#include <vector>

// End styles of a band (the path type of polylines and vector paths).
enum a2dPATH_END_TYPE
{
    a2dPATH_END_SQAURE = 0,    // ends cut off at the end points
    a2dPATH_END_ROUND = 1,     // half circles around the end points
    a2dPATH_END_SQAURE_EXT = 2 // ends cut off half the width beyond the end points
};

typedef a2dVertexArray a2dPointRing;

// Appends the rings of the band of half width |distance| around points to rings.
// An open line gives one ring with ends of pathtype; a closed one an outer and an inner
// ring of opposite turn (outer first; a negative distance gives the inner first and
// turns an open line's ring the other way). Joins are round for a2dPATH_END_ROUND, else
// mitred up to 4 half widths and bevelled beyond. Round parts follow the kit's arc step
// rule at aberration (0: radius / 200). Coinciding neighbours count once; a single
// point gives a circle (round) or a square (extended) and nothing for cut-off ends; a
// zero or non-finite distance gives nothing.
void a2dContourBand(const a2dPointRing& points, bool closed, double distance, int pathtype,
                    double aberration, std::vector<a2dPointRing>& rings);

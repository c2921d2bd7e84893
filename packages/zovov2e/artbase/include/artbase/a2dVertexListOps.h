// Vertex-list operations of the layer and drawing commands: arc fitting, the circle
// test, thinning out close points, the area and the segments shorter than a length.
// They work on the vertices as given (no matrix); lengths are in the list's units.
#pragma once

#include "artbase/a2dVertexList.h"

// Arc fitting, greedy from the front: from each vertex on, the longest run of three or
// more vertices (the start vertex and at least two straight vertices after it) that
// lies on one circle becomes one arc vertex ending at the run's last vertex, whose
// middle point is the arc's middle. A run fits when its radius is within
// [RadiusMin, RadiusMax], every vertex of it lies within AberPolyToArc of the circle,
// the vertices follow each other along the arc, and no chord deviates more than
// AberPolyToArc from the arc. Arc vertices already in the list end a run and stay.
// The closing segment of a closed list is not fitted. True when an arc was made.
bool a2dConvertLinesToArcs(a2dVertexList& list, double AberPolyToArc, double RadiusMin, double RadiusMax);

// Whether the closed list runs once around one circle: every vertex within aberration
// of it, every straight segment's chord within aberration of it, every arc on it, and
// the turn around the centre one full turn. The circle is the first arc's, else the one
// through three vertices spread over the list. Gives centre and radius when true. An
// aberration of 0 or less takes a millionth of the radius.
bool a2dCheckForOneCircle(const a2dVertexList& list, double aberration, double& cx, double& cy, double& radius);

// Thinning: walking from the first vertex, a straight vertex closer than Small to the
// last vertex kept is dropped; arc vertices stay. An open list keeps its first and last
// vertex; a closed list keeps at least three vertices, and its last vertices closer
// than Small to the first are dropped as well. Small of 0 or less removes nothing.
// True when a vertex was removed.
bool a2dRemoveClosePoints(a2dVertexList& list, double Small, bool closed = true);

// The area enclosed by the list as a closed outline (shoelace; arcs first flattened
// within radius / 200), never negative.
double a2dCalcArea(const a2dVertexList& list);

// A new list (owned by the caller) of copies of the end points of every segment
// shorter than Small, each vertex once, in list order; a closed list counts its closing
// segment too. Null when there is none.
a2dVertexList* a2dGetShortSegments(const a2dVertexList& list, double Small, bool closed = true);

// A new list (owned by the caller) of points at the given arc length from each other
// along the outline, starting at the first vertex; arcs are flattened first (radius /
// 200). A closed list runs round its closing segment and does not repeat the first
// point; an open list ends with its last vertex. With atVertexPoints the vertices
// themselves are kept too and the count restarts at each of them, so that corners
// stay. A distance of 0 or less, or a list of fewer than two vertices, gives a copy of
// the vertices.
a2dVertexList* a2dPointsAtDistance(const a2dVertexList& list, double distance, bool closed = true,
                                   bool atVertexPoints = false);

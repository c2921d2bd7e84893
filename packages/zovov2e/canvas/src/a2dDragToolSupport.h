// Small steps shared by the drag tools: their cursors and style, the visible-area
// test of a release, the restriction engine of the drawing shown and the position
// and size status fields.
#pragma once

#include <wx/cursor.h>

#include "artbase/a2dBoundingBox.h"

class a2dBaseTool;
class a2dDrawingPart;
class a2dHabitat;
class a2dRestrictionEngine;
class a2dStTool;

// The art provider's cursor of that id; the standard arrow without one.
wxCursor a2dToolArtCursor(long id);
// Drag tools show what they move with a red dotted pixel line and no fill.
void a2dSetDragToolStyle(a2dBaseTool& tool);
// Whether the world point lies outside the part's visible world area; on its border
// counts as inside.
bool a2dOutsideVisibleArea(a2dDrawingPart* part, double x, double y);
// Fields 10 (minimum corner) and 11 (width and height) of box, in drawing units,
// with the controller's number format.
void a2dWriteBoxStatus(a2dStTool& tool, double minX, double minY, double width, double height);
// Whether the drawing part's cursor should be the hand: a draggable object at the
// world point.
bool a2dDraggableAt(a2dDrawingPart* part, double x, double y);
// The world point becomes the habitat's last tool position (none: nothing).
void a2dKeepLastToolPosition(a2dHabitat* habitat, double x, double y);

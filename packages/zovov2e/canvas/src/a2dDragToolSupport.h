// Small steps shared by the drag tools: their cursors and style, the visible-area
// test of a release, the restriction engine of the drawing shown, the position
// and size status fields, the mouse capture, snapping of the edit copy and the
// keyboard steps.
#pragma once

#include <wx/cursor.h>

#include "artbase/a2dBoundingBox.h"

class a2dBaseTool;
class a2dCanvasObject;
class a2dComEvent;
class a2dConnectionGenerator;
class a2dDrawing;
class a2dDrawingPart;
class a2dHabitat;
class a2dRestrictionEngine;
class a2dStTool;
class a2dStToolContr;

// The art provider's cursor of that id; the standard arrow without one.
wxCursor a2dToolArtCursor(long id);
// Drag tools show what they move with a red dotted pixel line and no fill.
void a2dSetDragToolStyle(a2dBaseTool& tool);
// A drag tool takes the controller's fixed-style event handler (no controller: none),
// the arrow as its cursor and the drag cursor while busy.
void a2dSetDragToolCursors(a2dBaseTool& tool, a2dStToolContr* controller);
// The base tool's busy mode with the tool objects made; when they cannot be made the
// base's busy mode is aborted and false returned.
bool a2dEnterBusyWithToolObjects(a2dStTool& tool);
// A placing tool's answer to a tool about to be pushed over it while it places: a
// zoom tool halts it, any other tool finishes the placement; true then. Any other
// event, or an idle tool, is skipped and false returned.
bool a2dPlacingToolBeforePush(a2dStTool& tool, a2dComEvent& event);
// Before object is released after a drop outside: hidden, and the drawing's pending
// objects processed.
void a2dHideBeforeRelease(a2dCanvasObject& object, a2dDrawing* drawing);
// Whether the world point lies outside the part's visible world area; on its border
// counts as inside.
bool a2dOutsideVisibleArea(a2dDrawingPart* part, double x, double y);
// Fields 10 (minimum corner) and 11 (width and height) of box, in drawing units,
// with the controller's number format.
void a2dWriteBoxStatus(a2dStTool& tool, double minX, double minY, double width, double height);
// The same for the box of object, when it is valid.
void a2dWriteObjectBoxStatus(a2dStTool& tool, a2dCanvasObject& object);
// Whether the drawing part's cursor should be the hand: a draggable object at the
// world point.
bool a2dDraggableAt(a2dDrawingPart* part, double x, double y);
// The world point becomes the habitat's last tool position (none: nothing).
void a2dKeepLastToolPosition(a2dHabitat* habitat, double x, double y);

// The habitat's connection generator, or own when there is none there.
a2dConnectionGenerator* a2dToolConnectionGenerator(a2dHabitat* habitat, a2dConnectionGenerator* own);
// The habitat's restriction engine (none: nullptr).
a2dRestrictionEngine* a2dToolRestrictionEngine(a2dHabitat* habitat);
// The restriction engine snaps relative to the world point (x, y) from now on.
void a2dSetRestrictPoint(a2dHabitat* habitat, double x, double y);
// Snaps the edit copy put at the world point (x, y): a shift held restricts the point
// only, else the copy's features snap to the target features. The original does not
// snap to itself meanwhile.
void a2dSnapEditCopy(a2dRestrictionEngine& engine, a2dCanvasObject& editCopy, a2dCanvasObject* original,
                     wxUint32 sourceFeatures, wxUint32 targetFeatures, double& x, double& y);
// The corridor runs to object, and the part's window holds the mouse.
void a2dCaptureToolMouse(a2dDrawingPart& part, a2dCanvasObject* object);
// The corridor cleared and the mouse let go.
void a2dReleaseToolMouse(a2dDrawingPart& part);
// Before a drag: the hand over a draggable object, else idle.
void a2dShowDragHoverCursor(a2dDrawingPart* part, double x, double y, const wxCursor& idle);
// Moves (x, y) one step (stepX, stepY) the way of an arrow key; false, unchanged,
// when code is no arrow key.
bool a2dStepByArrowKey(int code, double stepX, double stepY, double& x, double& y);
// After a keyboard step: the part redrawn and the pointer put at the world point.
void a2dUpdateAndWarpPointer(a2dDrawingPart* part, double x, double y);
// Turns object by angle degrees about its position.
void a2dRotateAboutPosition(a2dCanvasObject& object, double angle);
// The part's window takes the keyboard focus when it has not got it.
void a2dFocusDisplayWindow(a2dDrawingPart* part);
// A selectable object becomes selected (not selected: unselected), its redraw asked
// for when that changes.
void a2dSelectWithPending(a2dCanvasObject& object);
void a2dDeselectWithPending(a2dCanvasObject& object);

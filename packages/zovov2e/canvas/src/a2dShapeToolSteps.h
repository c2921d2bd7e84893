// Steps every shape drawing tool shares: the pointer preamble (world point, snapped
// by the habitat's restriction engine), the last position kept in the habitat, the
// position and size status fields, the annotation placement and the overlay of the
// circle-like tools.
#pragma once

#include <wx/event.h>
#include <wx/string.h>

class a2dCanvasObject;
class a2dHabitat;
class a2dStTool;
class wxFont;

namespace a2dShapeToolSteps
{
// Every snap source feature.
constexpr wxUint32 allSnapSources = 0xFE3FFFFF;

// The habitat of the tool's drawing, else the canvas globals' one; may be none.
a2dHabitat* HabitatOf(const a2dStTool& tool);

// The pencil while idle, the cross while drawing.
void SetDrawCursors(a2dStTool& tool);

// The habitat's contour width in drawing units (divided by the units scale).
double HabitatContourWidth(const a2dStTool& tool);

// The world point of the event's device position, snapped with all snap sources;
// the engine is told the Shift state first when withShift.
void WorldPoint(const a2dStTool& tool, const wxMouseEvent& event, double& x, double& y, bool withShift = true);

// The habitat's last position becomes (x, y).
void StoreLastPosition(const a2dStTool& tool, double x, double y);

// Field 10: the position; field 11: "width = ... height = ..." or "radius = ...", each
// value times the drawing's units scale in the controller's coordinate format.
void ShowPositionSize(a2dStTool& tool, double x, double y, double width, double height);
void ShowPositionRadius(a2dStTool& tool, double x, double y, double radius);

// Height of text in font, device pixels.
int TextHeight(const wxFont& font, const wxString& text);

// The drawer's device point of a world point: mapped, plus 0.5, floored.
void WorldToDevice(const a2dStTool& tool, double x, double y, int& dx, int& dy);

// The pointer warped to the device point of world point (x, y) in the tool's window.
void WarpPointerTo(const a2dStTool& tool, double x, double y);

// The overlay of the circle-like tools: the edit copy's box (long dash), the line from
// its position to the pointer (dot) and a 3-pixel dot at the start point, red; the
// line comes first when lineFirst.
void AddCircleOverlay(a2dStTool& tool, a2dCanvasObject* editCopy, double pointerX, double pointerY, double startX,
                      double startY, bool lineFirst);

// The object's matrix translated by (dx, dy); the object pending.
void TranslateBy(a2dCanvasObject& object, double dx, double dy);

// The move of an arrow key by the keyboard step (stepX, stepY): left -stepX, right
// stepX, up stepY, down -stepY; false for any other key, which passes on.
bool ArrowKeyMove(wxKeyEvent& event, double stepX, double stepY, double& moveX, double& moveY);

// The idle step of the circle-like tools: busy with a change pending, the overlay
// made again at the pointer; the event passes on in any case.
void IdleCircleOverlay(a2dStTool& tool, wxIdleEvent& event, double startX, double startY, bool lineFirst);

// Tab while busy: the next mode; any other key, or Tab while idle, passes on.
void NextModeOnTab(a2dStTool& tool, wxKeyEvent& event);

// Idle, with a controller: Return zooms out, keypad minus undoes the last zoom;
// anything else passes on.
void ZoomKeys(a2dStTool& tool, wxKeyEvent& event);

// Centre and radius of the circle tools' modes from the start point (sx, sy) and
// the pointer (x, y): 0 the circle in the square spanned from the start point, 1
// centre and rim, 2 diameter.
void CircleOfMode(int mode, double sx, double sy, double x, double y, double& cx, double& cy, double& r);
// Centre, width and height of the ellipse tools' modes: 0 centre and corner, 1 corner
// and corner.
void EllipseOfMode(int mode, double sx, double sy, double x, double y, double& cx, double& cy, double& w,
                   double& h);

// A line recorded for the action recorder.
void Record(a2dStTool& tool, const wxString& line);

// The drawing tools' completion: with edit-new-objects the new object goes to an
// object edit tool (the group stays open), otherwise the tool finishes.
void Complete(a2dStTool& tool);
} // namespace a2dShapeToolSteps

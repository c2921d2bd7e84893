// Steps that the handle editing of boxes, circles and arcs shares: handles and the
// dashed guide on the edit copy, pointer restriction, and the commit of property
// values to the edited object as one undo step.
#pragma once

#include "canvas/a2dCanvasObject.h"

#include <initializer_list>

class a2dHandle;
class a2dRect;

namespace a2dShapeEditing
{
// A handle of the default size at (x, y) of the copy, on the copy's layer.
a2dHandle* AddHandle(a2dCanvasObject& copy, double x, double y, const wxString& name);
// The guide "around" from (x, y) of size w x h: red dot-dash, transparent, never hit.
a2dRect* AddAround(a2dCanvasObject& copy, double x, double y, double w, double h);
// Moves and sizes the copy's guide "around", when it has one.
void FitAround(a2dCanvasObject& copy, double x, double y, double w, double h);
// Moves the copy's child of that name, when it has one.
void MoveChild(a2dCanvasObject& copy, const wxString& name, double x, double y);
// Handles are drawn after the copy, and Bin2 marks them.
void FinishHandles(a2dCanvasObject& copy);
// The pointer snapped by the habitat's restriction engine, when there is one.
void RestrictPoint(const a2dCanvasObject& copy, double& x, double& y, wxUint32 mask);
// An angle in radians snapped by the engine's angle rules, when there is an engine.
void RestrictAngle(const a2dCanvasObject& copy, double& angle);
// Submits each property to the edited object (the copy's "Original") on its drawing's
// command processor, inside a group of that name unless the name is empty. Without a
// processor the values are set directly.
void Commit(a2dCanvasObject& copy, const wxString& group, std::initializer_list<a2dNamedProperty*> properties);
// Tab on an edit copy: mode 0 or 0xffff goes one up, any other to 0, and the edit
// restarts in it. Nothing without an edit mode.
void TabEditMode(a2dCanvasObject& copy);
} // namespace a2dShapeEditing

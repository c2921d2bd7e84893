// Small steps of editing by handles, shared by a canvas object's own editing and the
// multi-select group, so that both size, keep in place and deselect alike.
#pragma once

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dHabitat.h"

class a2dBaseTool;
class a2dCanvasObjectMouseEvent;

namespace a2dEditing
{

const double degreesPerRadian = 180.0 / 3.14159265358979323846;

inline a2dRestrictionEngine* RestrictionEngineOf(const a2dCanvasObject* object)
{
    a2dHabitat* habitat = object->GetHabitat();
    return habitat ? habitat->GetRestrictionEngine() : nullptr;
}

// A side of 0 would give a singular matrix: such a side keeps its size.
inline double Factor(double numerator, double side)
{
    return side == 0.0 ? 1.0 : numerator / side;
}

// Moves matrix so that (x, y) maps where before maps it.
inline void KeepInPlace(a2dAffineMatrix& matrix, const a2dAffineMatrix& before, double x, double y)
{
    double xWas, yWas, xNow, yNow;
    before.TransformPoint(x, y, xWas, yWas);
    matrix.TransformPoint(x, y, xNow, yNow);
    matrix.Translate(xWas - xNow, yWas - yNow);
}

// Deselects a selectable object, asking for the redraw of its selection.
inline void Deselect(a2dCanvasObject* object)
{
    if (!object->GetSelectable())
        return;
    if (object->GetSelected() && !a2dCanvasObject::GetIgnoreAllPending())
        object->SetSelectPending(true);
    object->SetSpecificFlags(false, a2dCanvasObjectFlags::SELECTED);
}

// The rest of starting an edit once copy, the edit copy of original, is made and
// deselected: the properties every edit copy carries, then its own DoStartEdit. Answers
// the copy, handed to tool, or nullptr after ending the edit when DoStartEdit refuses.
a2dCanvasObject* StartEditCopy(a2dCanvasObject* original, a2dCanvasObject* copy, a2dBaseTool* tool,
                               wxUint16 editmode, wxUint16 editstyle);

// A press that starts a restricted motion at (x, y), where there is an engine.
void StartRestriction(a2dRestrictionEngine* engine, double x, double y);

// A right press on object becomes its popup event, and the press is skipped when
// nobody takes the popup. Answers whether the press was a right press.
bool OfferPopup(a2dCanvasObject* object, a2dCanvasObjectMouseEvent& event);

// Moves a dragged edit copy to (x, y), snapped by engine where there is one.
void DragTo(a2dCanvasObject* object, a2dRestrictionEngine* engine, double x, double y);

enum class HandleOutcome
{
    other,   // not a handle of this kind
    leftOut, // this motion is left out
    moved    // matrix holds the new matrix
};

// The matrix that dragging the sizing handle name to (ox, oy) gives, from the matrix
// before and the untransformed box. Corner handles keep the aspect where aspectOwner
// (may be nullptr) has preserveAspectRatio set.
HandleOutcome SizeByHandle(const wxString& name, const a2dBoundingBox& box, const a2dAffineMatrix& before,
                           double ox, double oy, const a2dCanvasObject* aspectOwner, a2dAffineMatrix& matrix);

// The same for the skew handles ("skewx", "skewy").
HandleOutcome SkewByHandle(const wxString& name, const a2dBoundingBox& box, const a2dAffineMatrix& before,
                           double ox, double oy, a2dAffineMatrix& matrix);

} // namespace a2dEditing

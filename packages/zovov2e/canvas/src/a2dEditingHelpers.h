// Small steps of editing by handles, shared by a canvas object's own editing and the
// multi-select group, so that both size, keep in place and deselect alike.
#pragma once

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dHabitat.h"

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

} // namespace a2dEditing

// a2dCorridor: the path of objects from the shown object down to the object that a
// tool works on, outermost first, with the product of their local matrices.
#pragma once

#include "artbase/a2dAffineMatrix.h"
#include "canvas/a2dCanvasObjectList.h"

class a2dDrawingPart;
class a2dIterC;

class a2dCorridor : public a2dCanvasObjectList
{
public:
    // Empty, identity matrices.
    a2dCorridor();
    // One entry per level of the context (none for a matrix level), with the
    // innermost level's matrices.
    explicit a2dCorridor(const a2dIterC& ic);
    // The objects of the part's shown tree that are flagged IsOnCorridorPath, in
    // walk order.
    explicit a2dCorridor(const a2dDrawingPart& part);

    // Appends object and recomputes the matrices; answers whether the product could
    // be inverted.
    bool Push(a2dCanvasObject* object);

    const a2dAffineMatrix& GetTransform() const { return m_relativeTransform; }
    const a2dAffineMatrix& GetInverseTransform() const { return m_inverseRelativeTransform; }

private:
    // matrix = identity * each entry's local matrix in turn; answers the inversion.
    bool ComputeTransforms();

    a2dAffineMatrix m_relativeTransform;
    a2dAffineMatrix m_inverseRelativeTransform;
};

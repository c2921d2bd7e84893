// QzCanvasGlobal: the kit's global object of the program; chooses the habitat of a
// drawing by its id.
#pragma once

#include "canvas/a2dCanvasGlobal.h"

class QzCanvasGlobal : public a2dCanvasGlobal
{
public:
    QzCanvasGlobal() = default;
    ~QzCanvasGlobal() override;

    using a2dCanvasGlobal::GetHabitat;
    // The outside habitat for physical drawings, the diagram habitat for programming
    // and device drawings, the own habitat for every other id.
    a2dHabitat* GetHabitat(const a2dDrawingId& drawingId) const override;
};

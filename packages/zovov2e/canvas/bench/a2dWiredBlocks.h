// The scenes of the canvas benchmarks that drag or hover over wired blocks.
#pragma once

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dWirePolylineL.h"

#include <vector>

namespace a2dBench
{

// A straight wire from pin from to pin to, appended to root and connected at both ends.
inline a2dWirePolylineL* AppendWire(a2dCanvasObject* root, a2dPin* from, a2dPin* to)
{
    a2dVertexList* vertices = new a2dVertexList;
    vertices->push_back(new a2dLineSegment(from->GetAbsX(), from->GetAbsY()));
    vertices->push_back(new a2dLineSegment(to->GetAbsX(), to->GetAbsY()));
    a2dWirePolylineL* wire = new a2dWirePolylineL(vertices);
    root->Append(wire);
    wire->AddPin("begin", from->GetAbsX(), from->GetAbsY(), 0, a2dPinClass::Standard)->ConnectTo(from);
    wire->AddPin("end", to->GetAbsX(), to->GetAbsY(), 0, a2dPinClass::Standard)->ConnectTo(to);
    return wire;
}

// The multi-drag scene: pairs of 20x10 blocks in rows of columns pairs; the first of
// a pair has a pin "out" joined by a wire to the pin "in" of the second, 50 to the
// right and 40 down. Answers the first blocks, the ones a drag moves.
inline std::vector<a2dRect*> AppendBlockPairs(a2dCanvasObject* root, int pairs, int columns)
{
    std::vector<a2dRect*> moved;
    for (int i = 0; i < pairs; ++i)
    {
        const double x = 20 + (i % columns) * 90;
        const double y = 20 + (i / columns) * 80;
        a2dRect* block = new a2dRect(x, y, 20, 10);
        a2dRect* fixed = new a2dRect(x + 50, y + 40, 20, 10);
        root->Append(block);
        root->Append(fixed);
        moved.push_back(block);
        AppendWire(root, block->AddPin("out", 20, 5, 0, a2dPinClass::Standard),
                   fixed->AddPin("in", 0, 5, 0, a2dPinClass::Standard));
    }
    return moved;
}

} // namespace a2dBench

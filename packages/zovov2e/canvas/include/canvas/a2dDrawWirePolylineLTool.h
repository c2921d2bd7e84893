// a2dDrawWirePolylineLTool: draws wires between pins. Pins, routing and gestures
// come later.
#pragma once

#include "canvas/a2dDrawPolygonLTool.h"

class a2dDrawWirePolylineLTool : public a2dDrawPolylineLTool
{
    wxDECLARE_CLASS(a2dDrawWirePolylineLTool);

public:
    explicit a2dDrawWirePolylineLTool(a2dStToolContr* controller);
};

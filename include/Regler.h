// Regler: a controller of a drawing. Its modules, pins and parameter image come with
// the controller subsystems.
#pragma once

#include "canvas/a2dCanvasObject.h"

class Regler : public a2dCanvasObject
{
public:
    Regler() = default;
};

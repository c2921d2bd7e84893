// Regler: a controller of a drawing. Its modules, pins and parameter image come with
// the controller subsystems.
#pragma once

#include "Mavo.h"

class Regler : public Mavo
{
public:
    Regler() = default;
};

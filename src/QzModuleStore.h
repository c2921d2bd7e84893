// What the start-up module makes and the program's services hand out: kept apart
// from the module, so that a program linking only the services (the fuzz programs)
// does not pull the module in, which looks for the resource tree.
#pragma once

#include <wx/colour.h>
#include <wx/window.h>

#include "QzHabitat.h"
#include "artbase/a2dFill.h"
#include "artbase/a2dFont.h"
#include "artbase/a2dStroke.h"
#include "general/a2dSmrtPtr.h"

struct QzModuleResources
{
    wxWindow* mainFrame = nullptr;
    a2dFont* font220Bold = nullptr;
    a2dFont* font220 = nullptr;
    a2dFont* font190 = nullptr;
    a2dFont* font180 = nullptr;
    a2dFont* font160 = nullptr;
    a2dStroke* strokes[10] = {};
    a2dFill* fills[3] = {};
    wxColour* colourLightGreen = nullptr;
    a2dSmrtPtr<QzHabitatKvx> habitatKvx;
    a2dSmrtPtr<QzHabitatOutKvx> habitatOutKvx;
};

QzModuleResources& QzModuleStore();

// Pins generated on the box of a shape: a centre pin "pinc" and eight named pins
// around it, each added only while no unconnected pin has its name.
#pragma once

#include "canvas/a2dCanvasObject.h"

struct a2dBoxPin
{
    const char* name;
    double x;
    double y;
};

// False when the object may not generate pins or the pin class's connection generator
// gives no pin class for the task.
bool a2dGenerateBoxPins(a2dCanvasObject& object, a2dPinClass* pinClass, a2dConnectTask task, double cx, double cy,
                        const a2dBoxPin (&around)[8]);

// Small look-ups that the reroute cycle and the route methods of the connection
// generator share.
#pragma once

#include <vector>

#include "canvas/a2dPin.h"

namespace a2dRerouteShared
{

// The live child pins of object, held: moving, disconnecting and releasing during a
// visit neither frees a pin nor disturbs the visit.
inline std::vector<a2dPinPtr> LivePinsOf(const a2dCanvasObject* object)
{
    std::vector<a2dPinPtr> pins;
    if (!object || !object->HasChildren())
        return pins;
    for (const a2dCanvasObjectPtr& child : *object->GetChildObjectList())
        if (a2dPin* pin = dynamic_cast<a2dPin*>(child.Get()))
            if (!pin->GetRelease())
                pins.emplace_back(pin);
    return pins;
}

// A point of the wire's parent frame in the wire's own frame.
inline wxPoint2DDouble InWireFrame(const a2dCanvasObject* wire, const wxPoint2DDouble& point)
{
    a2dAffineMatrix inverse = wire->GetTransformMatrix();
    inverse.Invert();
    double x, y;
    inverse.TransformPoint(point.m_x, point.m_y, x, y);
    return wxPoint2DDouble(x, y);
}

// "begin" and "end" name the end pins of a wire; every other wire pin is a middle pin.
inline bool IsWireEndName(const a2dPin* pin)
{
    return pin->GetName() == wxS("begin") || pin->GetName() == wxS("end");
}

} // namespace a2dRerouteShared

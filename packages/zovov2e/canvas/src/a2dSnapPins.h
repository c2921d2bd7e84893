// The pins of an object that snapping offers: both the snap path and the snap to an
// object visit them the same way.
#pragma once

#include "artbase/a2dAffineMatrix.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dPin.h"

#include <wx/defs.h>

// Calls offer(x, y) for every child pin, in the parent coordinates of the object
// placed by lworld. Released pins are skipped, and connected pins unless snapToWhat
// has 0x400.
template <class Offer>
void a2dOfferSnapPins(const a2dCanvasObjectList& children, const a2dAffineMatrix& lworld, wxUint32 snapToWhat,
                      Offer offer)
{
    for (const a2dCanvasObjectPtr& child : children)
    {
        a2dPin* pin = dynamic_cast<a2dPin*>(child.Get());
        if (!pin || pin->GetRelease())
            continue;
        if (!(snapToWhat & 0x400) && pin->IsConnectedTo())
            continue;
        double x = pin->GetPosX(), y = pin->GetPosY();
        lworld.TransformPoint(x, y);
        offer(x, y);
    }
}

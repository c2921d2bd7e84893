// Drawing and hitting a loaded canvas object the way a view would, for the fuzz
// programs that read canvas trees.
#pragma once

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"

#include <algorithm>
#include <cmath>

inline void a2dFuzzShowAndHit(a2dCanvasObject& object)
{
    object.Update(a2dCanvasObject::updatemask_force);
    a2dBlindDrawer2D* drawer = new a2dBlindDrawer2D(100, 100);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100, drawer);
    const a2dBoundingBox box = object.GetBbox();
    const bool shown = box.GetValid() && std::isfinite(box.GetWidth()) && std::isfinite(box.GetHeight());
    // The whole box in view, as zooming to it does.
    const double upp = shown ? std::max(box.GetWidth(), box.GetHeight()) / 100.0 : 0.0;
    if (shown && upp > 0.0 && std::isfinite(upp))
        drawer->SetMappingUpp(box.GetMinX(), box.GetMinY(), upp, upp);
    a2dIterC ic(part.Get(), 0);
    object.Render(ic, 1);
    if (!shown)
        return;
    ic.SetHitMarginWorld(upp);
    a2dHitEvent hit(box.GetMinX() + box.GetWidth() / 2.0, box.GetMinY() + box.GetHeight() / 2.0);
    object.IsHitWorld(ic, hit);
}

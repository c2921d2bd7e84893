// Small look-ups that the drawing, event, filter and XML code of canvas objects share.
#pragma once

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dLayers.h"

#include <vector>

namespace a2dCanvasShared
{

// The layer setup of the object's drawing, or null.
inline a2dLayers* LayerSetupOf(const a2dCanvasObject* object)
{
    return object->GetRoot() ? object->GetRoot()->GetLayerSetup() : nullptr;
}

// Whether a style holds the very data of a stock style.
inline bool SharesData(const wxObject& style, const wxObject* stock)
{
    return stock && style.GetRefData() && style.GetRefData() == stock->GetRefData();
}

// The layer numbers in drawing order (ascending order of the layers), reversed on
// request.
inline std::vector<wxUint16> LayerOrder(a2dLayers* layers, bool descending)
{
    std::vector<wxUint16> order;
    for (const auto& layer : descending ? layers->GetReverseOrderSort() : layers->GetOrderSort())
        order.push_back(layer->GetLayer());
    return order;
}

} // namespace a2dCanvasShared

// Small look-ups that the drawing, event, filter and XML code of canvas objects share.
#pragma once

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dLayers.h"

#include <vector>

class a2dCommand;
class a2dIterC;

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

// The 7-pixel cross at the origin of the context's current frame, in device pixels
// whatever the zoom; in black, or in the drawer's current stroke.
void RenderOriginCross(a2dIterC& ic, bool black = true);

// While it exists, object reads the objects it holds (children, property objects,
// derived objects) from a file.
class LoadingContent
{
public:
    explicit LoadingContent(const a2dCanvasObject* object);
    ~LoadingContent();
    LoadingContent(const LoadingContent&) = delete;
    LoadingContent& operator=(const LoadingContent&) = delete;
};
// Whether the object is reading the objects it holds right now: it encloses the
// element being read.
bool IsLoadingContent(const a2dCanvasObject* object);

// Event-table entries take any event: the one of the expected kind goes to its
// handler, any other is passed on.
template <class E, class F>
void ForwardAs(wxEvent& event, F handle)
{
    if (E* typed = dynamic_cast<E*>(&event))
        handle(*typed);
    else
        event.Skip();
}

// Submits command to the command processor of object's drawing as one undo step;
// outside a drawing it is only done.
void SubmitOrDo(a2dCanvasObject* object, a2dCommand* command);

} // namespace a2dCanvasShared

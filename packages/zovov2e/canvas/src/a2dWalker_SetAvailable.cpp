#include "canvas/a2dWalker_SetAvailable.h"

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dLayers.h"

a2dWalker_SetAvailable::a2dWalker_SetAvailable(a2dLayers* layers)
    : m_layers(layers)
{
}

a2dWalker_SetAvailable::a2dWalker_SetAvailable(a2dDrawingPart* drawingPart)
    : m_drawingPart(drawingPart)
{
}

bool a2dWalker_SetAvailable::Start(a2dObject* object)
{
    if (object)
        object->Walker(nullptr, *this);
    return true;
}

bool a2dWalker_SetAvailable::WalkTask(wxObject*, wxObject* object, int event)
{
    if (event == a2dWalker_CanvasObjectStart)
        if (a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object))
        {
            const wxUint16 layer = canvasObject->GetLayer();
            if (m_drawingPart)
                m_drawingPart->GetLayerEntry(layer).available = true;
            // A layer missing from the table is added with its defaults, so that the
            // flag has an entry to live in.
            if (m_layers)
                m_layers->SetAvailable(layer, true);
        }
    return event != a2dWalker_CanvasObjectAfterChildren;
}

// a2dWalker_SetAvailable: flags the layers that the objects of a tree lie on as
// available, in a drawing part's per-layer entries and/or in a layer table.
#pragma once

#include "general/a2dWalkerIOHandler.h"

class a2dDrawingPart;
class a2dLayers;

class a2dWalker_SetAvailable : public a2dWalkerIOHandler
{
public:
    explicit a2dWalker_SetAvailable(a2dLayers* layers);
    explicit a2dWalker_SetAvailable(a2dDrawingPart* drawingPart);

    // Walks object; true.
    bool Start(a2dObject* object);
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

    // Not owned; either may be null.
    a2dDrawingPart* m_drawingPart = nullptr;
    a2dLayers* m_layers = nullptr;
};

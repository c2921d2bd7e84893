// a2dWalker_RenderLayers: draws a tree object by object through an iteration context,
// each object alone (its children come as the walk reaches them), on the context's
// layer, in the styles of its layer; objects smaller than the drawer's small-object
// size are skipped or drawn as their box.
#pragma once

#include "canvas/a2dWalkerIOHandlerWithContext.h"

class a2dWalker_RenderLayers : public a2dWalkerIOHandlerWithContext
{
public:
    explicit a2dWalker_RenderLayers(a2dIterC& ic) : a2dWalkerIOHandlerWithContext(ic) {}

    using a2dWalkerIOHandlerWithContext::WalkTask;
    bool WalkTask(a2dIterC& ic, wxObject* parent, wxObject* object, int event) override;

private:
    void RenderObject(a2dIterC& ic, a2dCanvasObject* object);
};

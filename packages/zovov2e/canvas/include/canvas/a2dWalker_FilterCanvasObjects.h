// a2dWalker_FilterCanvasObjects: base of the walkers that act on the canvas objects
// passing a filter, and a2dWalker_CollectCanvasObjects, which collects them. Only the
// flag mask filters yet; the property, class, name, id, depth and box filters come
// later.
#pragma once

#include "canvas/a2dCanvasObjectList.h"
#include "general/a2dWalkerIOHandler.h"

class a2dWalker_FilterCanvasObjects : public a2dWalkerIOHandler
{
    wxDECLARE_ABSTRACT_CLASS(a2dWalker_FilterCanvasObjects);

public:
    explicit a2dWalker_FilterCanvasObjects(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);

    // Whether the walker acts on object.
    virtual bool ObjectOke(a2dCanvasObject* object) const;

protected:
    a2dCanvasObjectFlagsMask m_mask;
};

class a2dWalker_CollectCanvasObjects : public a2dWalker_FilterCanvasObjects
{
public:
    explicit a2dWalker_CollectCanvasObjects(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);

    void Initialize() override;
    // Collects each passing canvas object when it is entered; false for the
    // after-children signal, so children are walked once.
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

    a2dCanvasObjectList m_found;
};

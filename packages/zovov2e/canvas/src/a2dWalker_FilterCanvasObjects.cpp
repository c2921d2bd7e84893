#include "canvas/a2dWalker_FilterCanvasObjects.h"

wxIMPLEMENT_ABSTRACT_CLASS(a2dWalker_FilterCanvasObjects, a2dWalkerIOHandler);

a2dWalker_FilterCanvasObjects::a2dWalker_FilterCanvasObjects(a2dCanvasObjectFlagsMask mask)
    : m_mask(mask)
{
}

bool a2dWalker_FilterCanvasObjects::ObjectOke(a2dCanvasObject* object) const
{
    return object && object->CheckMask(m_mask);
}

a2dWalker_CollectCanvasObjects::a2dWalker_CollectCanvasObjects(a2dCanvasObjectFlagsMask mask)
    : a2dWalker_FilterCanvasObjects(mask)
{
}

void a2dWalker_CollectCanvasObjects::Initialize()
{
    m_found.clear();
}

bool a2dWalker_CollectCanvasObjects::WalkTask(wxObject*, wxObject* object, int event)
{
    if (event == a2dWalker_CanvasObjectStart)
    {
        a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object);
        if (ObjectOke(canvasObject))
            m_found.push_back(canvasObject);
    }
    return event != a2dWalker_CanvasObjectAfterChildren;
}

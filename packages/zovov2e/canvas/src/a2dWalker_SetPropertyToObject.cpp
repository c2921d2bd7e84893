#include "canvas/a2dWalker_SetPropertyToObject.h"

#include "canvas/a2dCanvasObject.h"

a2dWalker_SetPropertyToObject::a2dWalker_SetPropertyToObject(a2dNamedProperty* property)
    : m_property(property)
{
}

bool a2dWalker_SetPropertyToObject::WalkTask(wxObject*, wxObject* object, int event)
{
    if (event == a2dWalker_CanvasObjectStart && m_property)
        if (a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object))
            canvasObject->SetProperty(m_property);
    return event != a2dWalker_CanvasObjectAfterChildren;
}

#include "canvas/a2dWalker_FindCanvasObject.h"

#include "canvas/a2dCanvasObject.h"

a2dWalker_FindCanvasObject::a2dWalker_FindCanvasObject(a2dObject* target)
    : m_target(target)
{
}

bool a2dWalker_FindCanvasObject::Start(a2dObject* object)
{
    m_result = false;
    if (!object)
        return false;
    object->Walker(nullptr, *this);
    return m_result;
}

bool a2dWalker_FindCanvasObject::WalkTask(wxObject*, wxObject* object, int event)
{
    if (event == a2dWalker_CanvasObjectStart && object && object == m_target.Get())
    {
        m_stopWalking = true;
        m_result = true;
    }
    return event != a2dWalker_CanvasObjectAfterChildren;
}

a2dWalker_FindAndSetCorridorPath::a2dWalker_FindAndSetCorridorPath(a2dObject* target)
    : a2dWalker_FindCanvasObject(target)
{
}

bool a2dWalker_FindAndSetCorridorPath::WalkTask(wxObject*, wxObject* object, int event)
{
    if (event == a2dWalker_CanvasObjectAfterChildren)
        return false;
    // Found: the stop flag stays set and nothing else changes.
    if (m_result)
        return true;
    a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object);
    if (event == a2dWalker_ObjectContentStart)
        m_stopWalking = true;
    else if (event == a2dWalker_ObjectContentEnd)
        m_stopWalking = false;
    else if (event == a2dWalker_CanvasObjectStart && canvasObject)
    {
        canvasObject->SetIsOnCorridorPath(true);
        if (object == m_target.Get())
        {
            m_result = true;
            m_stopWalking = true;
        }
    }
    else if (event == a2dWalker_CanvasObjectEnd && canvasObject)
        canvasObject->SetIsOnCorridorPath(false);
    return true;
}

#include "canvas/a2dWalker_SetViewDependent.h"

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawingPart.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dWalker_SetViewDependent, a2dWalkerIOHandler);

a2dWalker_SetViewDependent::a2dWalker_SetViewDependent(a2dDrawingPart* drawingPart, bool viewdependent,
                                                       bool viewspecific, bool onlyinternalarea)
    : m_drawingPart(drawingPart), m_viewdependent(viewdependent), m_viewspecific(viewspecific),
      m_onlyinternalarea(onlyinternalarea)
{
}

bool a2dWalker_SetViewDependent::Start(a2dObject* object)
{
    if (object)
        object->Walker(nullptr, *this);
    return true;
}

bool a2dWalker_SetViewDependent::WalkTask(wxObject*, wxObject* object, int event)
{
    if (event == a2dWalker_CanvasObjectStart)
        if (a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object))
            canvasObject->SetViewDependent(m_drawingPart, m_viewdependent, m_viewspecific,
                                           m_onlyinternalarea, false);
    return event != a2dWalker_CanvasObjectAfterChildren;
}

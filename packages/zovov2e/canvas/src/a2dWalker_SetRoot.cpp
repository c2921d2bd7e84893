#include "canvas/a2dWalker_SetRoot.h"

#include "canvas/a2dCanvasObject.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dWalker_SetRoot, a2dWalkerIOHandler);

a2dWalker_SetRoot::a2dWalker_SetRoot(a2dDrawing* root)
    : m_root(root)
{
    m_skipAppearances = true;
}

bool a2dWalker_SetRoot::Start(a2dObject* object)
{
    if (object)
        object->Walker(nullptr, *this);
    return true;
}

bool a2dWalker_SetRoot::WalkTask(wxObject*, wxObject* object, int event)
{
    if (event == a2dWalker_CanvasObjectStart)
        if (a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object))
            canvasObject->SetRoot(m_root, false);
    return event != a2dWalker_CanvasObjectAfterChildren;
}

#include "canvas/a2dWalkerIOHandlerWithContext.h"

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dIterC.h"
#include "general/a2dWalker_SetProperty.h"

wxIMPLEMENT_ABSTRACT_CLASS(a2dWalkerIOHandlerWithContext, a2dWalkerIOHandler);

bool a2dWalkerIOHandlerWithContext::WalkTask(a2dIterC&, wxObject* parent, wxObject* object, int event)
{
    return WalkTask(parent, object, event);
}

bool a2dWalkerIOHandlerWithContext::Start(a2dCanvasObject* object)
{
    if (!object)
        return false;
    a2dWalker_SetCheck clear(false);
    clear.m_skipAppearances = true;
    clear.Start(object);
    m_recursiveChildrenFirst = false;
    m_result = true;
    m_context.SetClipStatus(2);
    m_context.SetFoundCorridorEnd(false);
    object->WalkerWithContext(m_context, nullptr, *this);
    return m_result;
}

#include "canvas/a2dWalkerIOHandlerWithContext.h"

wxIMPLEMENT_ABSTRACT_CLASS(a2dWalkerIOHandlerWithContext, a2dWalkerIOHandler);

bool a2dWalkerIOHandlerWithContext::WalkTask(a2dIterC&, wxObject* parent, wxObject* object, int event)
{
    return WalkTask(parent, object, event);
}

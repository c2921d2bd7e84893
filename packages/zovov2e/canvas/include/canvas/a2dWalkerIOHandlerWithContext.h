// a2dWalkerIOHandlerWithContext: a walker that carries an iteration context and is
// asked through the context form of WalkTask.
#pragma once

#include "general/a2dWalkerIOHandler.h"

class a2dIterC;
class a2dCanvasObject;

class a2dWalkerIOHandlerWithContext : public a2dWalkerIOHandler
{
    wxDECLARE_ABSTRACT_CLASS(a2dWalkerIOHandlerWithContext);

public:
    explicit a2dWalkerIOHandlerWithContext(a2dIterC& ic) : m_context(ic) {}

    using a2dWalkerIOHandler::WalkTask;
    // The base answers the plain WalkTask.
    virtual bool WalkTask(a2dIterC& ic, wxObject* parent, wxObject* object, int event);

    a2dIterC& GetContext() const { return m_context; }

    // Clears the check flags of the tree, switches recursive-children-first off, sets the
    // result flag, puts the context's clip status to partly visible and walks object
    // through the context; the result flag.
    bool Start(a2dCanvasObject* object);

protected:
    a2dIterC& m_context;
};

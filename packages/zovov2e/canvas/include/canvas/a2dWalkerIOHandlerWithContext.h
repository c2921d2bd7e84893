// a2dWalkerIOHandlerWithContext: a walker that carries an iteration context and is
// asked through the context form of WalkTask. Its start operation comes later.
#pragma once

#include "general/a2dWalkerIOHandler.h"

class a2dIterC;

class a2dWalkerIOHandlerWithContext : public a2dWalkerIOHandler
{
    wxDECLARE_ABSTRACT_CLASS(a2dWalkerIOHandlerWithContext);

public:
    explicit a2dWalkerIOHandlerWithContext(a2dIterC& ic) : m_context(ic) {}

    using a2dWalkerIOHandler::WalkTask;
    // The base answers the plain WalkTask.
    virtual bool WalkTask(a2dIterC& ic, wxObject* parent, wxObject* object, int event);

    a2dIterC& GetContext() const { return m_context; }

protected:
    a2dIterC& m_context;
};

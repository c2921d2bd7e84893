// a2dWalker_CallMemberFunc and a2dWalker_CallMemberFuncW: call one member function on
// every canvas object of a tree, the second passing the walker.
#pragma once

#include "general/a2dWalkerIOHandler.h"

class a2dCanvasObject;

class a2dWalker_CallMemberFunc : public a2dWalkerIOHandler
{
public:
    typedef void (a2dCanvasObject::*Function)();

    // Recursive children are walked first.
    a2dWalker_CallMemberFunc();

    // Stores func and walks object; true.
    bool Start(a2dObject* object, Function func);
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

    Function m_func = nullptr;
};

class a2dWalker_CallMemberFuncW : public a2dWalkerIOHandler
{
public:
    typedef void (a2dCanvasObject::*Function)(a2dWalkerIOHandler& walker);

    a2dWalker_CallMemberFuncW();

    bool Start(a2dObject* object, Function func);
    // Records the parent of each canvas object as the current parent before calling.
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

    Function m_func = nullptr;
};

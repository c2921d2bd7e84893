// a2dDumpWalker: writes a trace of an object tree (object names, property ids) to the
// log at debug level.
#pragma once

#include "general/a2dWalkerIOHandler.h"

class a2dDumpWalker : public a2dWalkerIOHandler
{
public:
    a2dDumpWalker() = default;

    void Initialize() override {}
    // Walks object; true.
    bool Start(a2dObject* object);
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
};

// a2dWalker_SetRoot: sets the drawing of every canvas object it visits.
#pragma once

#include "general/a2dWalkerIOHandler.h"

class a2dDrawing;

class a2dWalker_SetRoot : public a2dWalkerIOHandler
{
    wxDECLARE_DYNAMIC_CLASS(a2dWalker_SetRoot);

public:
    // Cameleons' appearances keep their own drawings: they are skipped.
    explicit a2dWalker_SetRoot(a2dDrawing* root = nullptr);

    // Walks object; true.
    bool Start(a2dObject* object);

    // True for the before-children signal and false for the after-children one, so
    // children are walked once.
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

protected:
    // Not owned.
    a2dDrawing* m_root;
};

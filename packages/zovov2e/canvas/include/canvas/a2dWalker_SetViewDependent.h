// a2dWalker_SetViewDependent: makes every canvas object of a tree view dependent on a
// drawing part, or undoes that.
#pragma once

#include "general/a2dWalkerIOHandler.h"

class a2dDrawingPart;

class a2dWalker_SetViewDependent : public a2dWalkerIOHandler
{
    wxDECLARE_DYNAMIC_CLASS(a2dWalker_SetViewDependent);

public:
    explicit a2dWalker_SetViewDependent(a2dDrawingPart* drawingPart = nullptr, bool viewdependent = false,
                                        bool viewspecific = false, bool onlyinternalarea = false);

    // Leaves the settings in place.
    void Initialize() override {}
    // Walks object; true.
    bool Start(a2dObject* object);
    // Calls SetViewDependent (not deep) on each canvas object at its start; children
    // are walked once.
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

protected:
    // Not owned.
    a2dDrawingPart* m_drawingPart;
    bool m_viewdependent;
    bool m_viewspecific;
    bool m_onlyinternalarea;
};

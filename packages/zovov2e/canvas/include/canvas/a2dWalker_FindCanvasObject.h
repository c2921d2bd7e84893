// a2dWalker_FindCanvasObject: whether an object lies in a tree; and
// a2dWalker_FindAndSetCorridorPath, which flags the path down to it with
// IsOnCorridorPath.
#pragma once

#include "general/a2dSmrtPtr.h"
#include "general/a2dWalkerIOHandler.h"

class a2dWalker_FindCanvasObject : public a2dWalkerIOHandler
{
public:
    explicit a2dWalker_FindCanvasObject(a2dObject* target = nullptr);

    // Releases the target only.
    void Initialize() override { m_target = nullptr; }
    // Clears the result flag and walks; true when the target is in the tree.
    bool Start(a2dObject* object);
    // Once the target is met nothing further is entered; later objects are only
    // compared.
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

    a2dSmrtPtr<a2dObject> m_target;
};

class a2dWalker_FindAndSetCorridorPath : public a2dWalker_FindCanvasObject
{
public:
    explicit a2dWalker_FindAndSetCorridorPath(a2dObject* target = nullptr);

    // The target and the objects above it carry IsOnCorridorPath afterwards; objects
    // left before it was found have it cleared.
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
};

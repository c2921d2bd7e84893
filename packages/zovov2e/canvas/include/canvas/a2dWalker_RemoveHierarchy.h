// a2dWalker_MakeTree and a2dWalker_RemoveHierarchy: restructure the subtrees of the
// direct children of a start object that pass the filter. MakeTree turns references
// into private copies, so that nothing in those subtrees is shared; RemoveHierarchy
// then dissolves the groups, moving their children up into the start object.
#pragma once

#include <vector>

#include "canvas/a2dWalker_FilterCanvasObjects.h"

class a2dWalker_MakeTree : public a2dWalker_FilterCanvasObjects
{
public:
    explicit a2dWalker_MakeTree(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    a2dWalker_MakeTree(const a2dPropertyIdList& ids, a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    a2dWalker_MakeTree(const a2dPropertyId* id, a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);

    // Result, stop flag and depth cleared; the filter stays.
    void Initialize() override;
    // Clears the check flags of the tree, then walks it. True.
    bool Start(a2dObject* object);
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

    // Inside the subtree of a direct child of the start object that passed the filter.
    bool m_inSelected = false;

private:
    void SetSwitches();
};

class a2dWalker_RemoveHierarchy : public a2dWalker_FilterCanvasObjects
{
public:
    explicit a2dWalker_RemoveHierarchy(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    a2dWalker_RemoveHierarchy(const a2dPropertyIdList& ids,
                              a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    a2dWalker_RemoveHierarchy(const a2dPropertyId* id, a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    ~a2dWalker_RemoveHierarchy() override;

    void Initialize() override;
    // Makes the selected subtrees private (a2dWalker_MakeTree), then dissolves their
    // groups. The dissolved groups stay flagged for release until the drawing removes
    // them. True.
    bool Start(a2dObject* object);
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

    // The Selected flag given to selectable children that move up.
    bool m_selectMoved = true;
    bool m_inSelected = false;
    // The objects entered, innermost last.
    std::vector<a2dSmrtPtr<a2dObject>> m_parents;
    int32_t m_parentsCount = 0;

private:
    void SetSwitches();
    void Dissolve(a2dCanvasObject* group, a2dCanvasObject* parent);
};

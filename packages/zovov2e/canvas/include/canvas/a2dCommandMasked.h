// Commands on the children of one parent whose flags match a mask (usually the
// selected ones): a2dCommandMasked, a command group that records the matched children
// and gives them back exactly their mask flags on undo and redo, with its delete and
// order commands; and the plain mask commands that copy, move, put on a layer, group
// and ungroup the matched children and keep their own undo records.
#pragma once

#include <vector>

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectFlags.h"
#include "canvas/a2dCanvasObjectList.h"
#include "general/a2dCommand.h"

class a2dCanvasCommandProcessor;
class a2dDrawing;
class a2dHabitat;

class a2dCommandMasked : public a2dCommandGroup
{
public:
    // parentGroup: the group the command belongs to (null: the processor's current
    // group at submission).
    a2dCommandMasked(a2dCanvasObject* parentObject, a2dCommandGroup* parentGroup,
                     a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::SELECTED,
                     a2dCanvasObjectFlagsMask mask2 = a2dCanvasObjectFlags::SELECTED2, bool index = false,
                     bool rewire = false, const a2dCommandId& commandId = a2dCommandId::NoCommandId(),
                     const a2dCommandId& commandTypeId = a2dCommandId::NoCommandTypeId(),
                     const wxString& menuString = wxEmptyString);
    ~a2dCommandMasked() override;

    // "gr_" + the id's name + "_" + a number of its own.
    wxString GetName() const override { return m_name; }

    bool Do() override;
    bool Undo() override;
    bool PostDo() override;
    bool Redo() override;

    a2dCanvasObject* GetParentObject() const { return m_parentObject; }
    a2dCanvasObjectFlagsMask GetMask() const { return m_mask; }
    a2dCanvasObjectFlagsMask GetMask2() const { return m_mask2; }
    // The children that matched at Do, in child-list order.
    const a2dCanvasObjectList& GetObjects() const { return m_objects; }
    // Their places among the children not released (recorded when asked for).
    const std::vector<int>& GetPositions() const { return m_positions; }
    a2dCanvasObject* GetDestination() const { return m_destination.Get(); }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dCanvasCommandProcessor* GetCanvasProcessor() const;
    a2dDrawing* GetDrawing() const;
    a2dHabitat* GetHabitat() const;
    // Through the processor, stored in this group while it is current.
    bool SubmitChild(a2dCommand* command);
    // Steps 1 and 2 of undo and redo: the recorded children get back the mask flags.
    void RestoreMaskFlags();
    // Whether object counts as matched in the work loops of the subclasses.
    bool Matches(const a2dCanvasObject* object) const;

    a2dCanvasObject* m_parentObject;
    a2dCanvasObjectFlagsMask m_mask;
    a2dCanvasObjectFlagsMask m_mask2;
    bool m_index;
    bool m_rewire;
    a2dCanvasObjectList m_objects;
    std::vector<int> m_positions;
    a2dCanvasObjectPtr m_destination;
    a2dCanvasObjectList m_copies;
    wxString m_name;
};

// Releases the matched children, each through a2dCommand_ReleaseObject.
class a2dCommand_DeleteMask : public a2dCommandMasked
{
public:
    a2dCommand_DeleteMask(a2dCanvasObject* parent,
                          a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::SELECTED);
    static const a2dCommandId& Id();
    bool Do() override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
};

// Moves the matched children to the end of the child list (drawn last), in order.
class a2dCommand_ToTopMask : public a2dCommandMasked
{
public:
    a2dCommand_ToTopMask(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::SELECTED);
    static const a2dCommandId& Id();
    bool Do() override;
    bool Undo() override;
    bool Redo() override;

protected:
    a2dCommand_ToTopMask(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask, const a2dCommandId& id);
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // Moves the children matching the mask (to the end; ToBack: to the front).
    virtual void MoveMatching();
    // The recorded children back at their recorded places.
    void PutBack();
};

// Moves the matched children, each in turn, to the front of the child list.
class a2dCommand_ToBackMask : public a2dCommand_ToTopMask
{
public:
    a2dCommand_ToBackMask(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::SELECTED);
    static const a2dCommandId& Id();

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void MoveMatching() override;
};

// The plain mask commands hold their parent counted and share the layer rules.
class a2dCommandMaskBase : public a2dCommand
{
public:
    a2dCommandMaskBase(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask, const a2dCommandId& id);
    ~a2dCommandMaskBase() override;

    a2dCanvasObject* GetParentObject() const { return m_parent.Get(); }

protected:
    a2dDrawing* GetDrawing() const;
    // -1 becomes the habitat's target layer, once.
    void ResolveTargetLayer(int& layer) const;
    // False, with the message box "Target Layer is not available", for 32767 and more.
    static bool CheckTargetLayer(int layer);
    // The children not released that match the mask, in order.
    std::vector<a2dCanvasObjectPtr> MatchingChildren() const;

    a2dCanvasObjectPtr m_parent;
    a2dCanvasObjectFlagsMask m_mask;
};

// Copies the matched children, offset, in front of all children; the copies are not
// selected. A redo puts back the copies the first Do made.
class a2dCommand_CopyMask : public a2dCommandMaskBase
{
public:
    a2dCommand_CopyMask(a2dCanvasObject* parent, double x, double y, int target = -1,
                        bool useTarget = false, a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::SELECTED);
    static const a2dCommandId& Id();
    bool Do() override;
    bool Undo() override;
    bool Redo() override;

    const a2dCanvasObjectList& GetCopies() const { return m_copies; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    double m_x;
    double m_y;
    int m_target;
    bool m_useTarget;
    a2dCanvasObjectList m_copies;
    // The copies stay in m_copies after an undo, for the redo.
    bool m_copiesIn = false;
    bool m_done = false;
};

// Moves the matched children by an offset, optionally onto the target layer.
class a2dCommand_MoveMask : public a2dCommandMaskBase
{
public:
    a2dCommand_MoveMask(a2dCanvasObject* parent, double x, double y, int target = -1, bool useTarget = false,
                        a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::SELECTED);
    static const a2dCommandId& Id();
    bool Do() override;
    bool Undo() override;
    // Moves the objects the first Do moved, whatever is selected by then.
    bool Redo() override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    // The move itself, on the listed objects.
    void Apply();

    double m_x;
    double m_y;
    int m_target;
    bool m_useTarget;
    bool m_done = false;
    std::vector<a2dCanvasObjectPtr> m_objects;
    std::vector<wxUint16> m_layers;
};

// Puts the matched children on a layer.
class a2dCommand_SetLayerMask : public a2dCommandMaskBase
{
public:
    a2dCommand_SetLayerMask(a2dCanvasObject* parent, wxUint16 layer,
                            a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::SELECTED);
    static const a2dCommandId& Id();
    bool Do() override;
    bool Undo() override;
    // The objects of the first Do go on the layer again.
    bool Redo() override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    wxUint16 m_layer;
    bool m_done = false;
    std::vector<a2dCanvasObjectPtr> m_objects;
    std::vector<wxUint16> m_layers;
};

// Gathers the matched children into a new group placed at their common box's lower
// corner; a named group gets a name reference in the root object. A redo puts back
// the group the first Do made.
class a2dCommand_GroupMask : public a2dCommandMaskBase
{
public:
    a2dCommand_GroupMask(a2dCanvasObject* parent, const wxString& groupName = wxEmptyString,
                         a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::SELECTED);
    static const a2dCommandId& Id();
    bool Do() override;
    bool Undo() override;
    bool Redo() override;

    a2dCanvasObject* GetGroup() const { return m_group.Get(); }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    wxString m_groupName;
    std::vector<a2dCanvasObjectPtr> m_objects;
    std::vector<int> m_positions;
    // The members' matrices before grouping and inside the group.
    std::vector<a2dAffineMatrix> m_matrices;
    std::vector<a2dAffineMatrix> m_inGroup;
    a2dCanvasObjectPtr m_group;
};

// Dissolves the matched groups into the parent (deep: nested groups too) with
// a2dWalker_RemoveHierarchy; undo puts everything the walk changed back as it was (the
// children into their groups with their matrices, the groups at their places, pin
// joins and references), redo gives the state of the first Do again.
class a2dCommand_UnGroupMask : public a2dCommandMaskBase
{
public:
    a2dCommand_UnGroupMask(a2dCanvasObject* parent, bool deep = false,
                           a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::SELECTED);
    ~a2dCommand_UnGroupMask() override;
    static const a2dCommandId& Id();
    bool Do() override;
    bool Undo() override;
    bool Redo() override;

    // The groups the first Do took apart, and their places among the parent's children
    // not released.
    const std::vector<a2dCanvasObjectPtr>& GetGroups() const { return m_groups; }
    const std::vector<int>& GetPositions() const { return m_positions; }

    // What the walk may change of one object.
    struct State
    {
        a2dCanvasObjectPtr object;
        bool hasChildren = false;
        std::vector<a2dCanvasObjectPtr> children;
        a2dAffineMatrix matrix;
        bool selected = false;
        bool release = false;
        std::vector<a2dSmrtPtr<a2dObject>> partners;
        bool isReference = false;
        a2dCanvasObjectPtr referenced;
    };
    typedef std::vector<State> Snapshot;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    bool m_deep;
    bool m_done = false;
    std::vector<a2dCanvasObjectPtr> m_groups;
    std::vector<int> m_positions;
    Snapshot m_before;
    Snapshot m_after;
};

// a2dMultiSelectGroup: the temporary, invisible group through which the multi edit
// tool edits several objects at once. Its edit copy shares the members; each release
// of a handle or of a drag gives every member one undoable matrix command and puts
// the copy's matrix back to the identity. a2dCommand_AddObjectToGroup and
// a2dCommand_ReleaseObjectFromGroup change the members while the tool edits.
#pragma once

#include "canvas/a2dCanvasObject.h"
#include "general/a2dCommand.h"
#include "general/a2dSmrtPtr.h"

class a2dMultiEditTool;

// Never saved or created by name: it has no class information of its own.
class a2dMultiSelectGroup : public a2dCanvasObject
{
    wxDECLARE_EVENT_TABLE();

public:
    a2dMultiSelectGroup();
    a2dMultiSelectGroup(const a2dMultiSelectGroup& other, CloneOptions options = clone_flat,
                        a2dRefMap* refs = nullptr);
    // A group holding the objects of children.
    explicit a2dMultiSelectGroup(const a2dCanvasObjectList& children);

    // The copy shares the members and always gets the sizing, rotation and skew handles.
    a2dCanvasObject* StartEdit(a2dBaseTool* tool, wxUint16 editmode, wxUint16 editstyle = 0,
                               a2dRefMap* refs = nullptr) override;

    // Only an edit copy (EditingRender and Editable) acts on these.
    void OnCanvasObjectMouseEvent(a2dCanvasObjectMouseEvent& event);
    void OnHandleEvent(a2dHandleMouseEvent& event);

    // Membership while editing, with the edit copy following: object keeps its place on
    // the screen (the copy's matrix is taken off it) and the handles are rebuilt. On the
    // group itself, not on its copy.
    void AddMember(a2dCanvasObject* object);
    void RemoveMember(a2dCanvasObject* object);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

private:
    void OnCanvasObjectMouseEventEntry(wxEvent& event);
    void OnHandleEventEntry(wxEvent& event);

    // On the edit copy: one "TransformMatrix" command per member of the original group
    // when the copy's matrix differs from the group's, the handles follow directly, and
    // the copy's matrix becomes the identity again.
    void CommitTransform();

    // The drag offset of the one group being dragged.
    static double sm_groupDragOffsetX;
    static double sm_groupDragOffsetY;
};

// Adds an object to the group of a multi edit tool; undo takes it out again (the
// object keeps the matrix Do gave it). Do and Undo answer false once the tool is gone.
class a2dCommand_AddObjectToGroup : public a2dCommand
{
public:
    a2dCommand_AddObjectToGroup(a2dMultiEditTool* tool, a2dCanvasObject* object);
    ~a2dCommand_AddObjectToGroup() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;

private:
    a2dAutoZeroPtr<a2dMultiEditTool> m_tool;
    a2dCanvasObjectPtr m_object;
};

// Takes an object out of the group of a multi edit tool; undo adds it again.
class a2dCommand_ReleaseObjectFromGroup : public a2dCommand
{
public:
    a2dCommand_ReleaseObjectFromGroup(a2dMultiEditTool* tool, a2dCanvasObject* object);
    ~a2dCommand_ReleaseObjectFromGroup() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;

private:
    a2dAutoZeroPtr<a2dMultiEditTool> m_tool;
    a2dCanvasObjectPtr m_object;
};

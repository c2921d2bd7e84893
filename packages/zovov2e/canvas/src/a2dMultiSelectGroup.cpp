#include "canvas/a2dMultiSelectGroup.h"
#include "a2dEditingHelpers.h"

#include "a2dCanvasObjectShared.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dRestrictionEngine.h"

#include <cmath>
#include <vector>

wxBEGIN_EVENT_TABLE(a2dMultiSelectGroup, a2dCanvasObject)
    EVT_CUSTOM(a2dEVT_OBJECT_MOUSE, wxID_ANY, a2dMultiSelectGroup::OnCanvasObjectMouseEventEntry)
    EVT_CUSTOM(a2dEVT_HANDLE_MOUSE, wxID_ANY, a2dMultiSelectGroup::OnHandleEventEntry)
wxEND_EVENT_TABLE()

double a2dMultiSelectGroup::sm_groupDragOffsetX = 0.0;
double a2dMultiSelectGroup::sm_groupDragOffsetY = 0.0;

namespace
{
using a2dEditing::degreesPerRadian;
using a2dEditing::Deselect;
using a2dEditing::DragTo;
using a2dEditing::HandleOutcome;
using a2dEditing::OfferPopup;
using a2dEditing::RestrictionEngineOf;
using a2dEditing::SizeByHandle;
using a2dEditing::SkewByHandle;
using a2dEditing::StartEditCopy;
using a2dEditing::StartRestriction;

// The live entries of object's children, held while the list may change.
std::vector<a2dCanvasObjectPtr> LiveChildren(a2dCanvasObject* object)
{
    std::vector<a2dCanvasObjectPtr> children;
    if (object->GetChildObjectList() != wxNullCanvasObjectList)
        for (const a2dCanvasObjectPtr& child : *object->GetChildObjectList())
            if (child && !child->GetRelease())
                children.push_back(child);
    return children;
}

// Takes object out of group's own list at once. The object stays in the drawing, so
// its pin connections are kept (a plain ReleaseChild would cut them).
void TakeOut(a2dCanvasObject* group, a2dCanvasObject* object)
{
    if (group->GetChildObjectList() == wxNullCanvasObjectList)
        return;
    if (group->GetChildObjectList()->Release(object, false, false, true, nullptr))
        group->SetPending(true);
}

// Rebuilds the frame and handles of copy around its present members.
void RestartCopy(a2dCanvasObject* copy)
{
    copy->Update(a2dCanvasObject::updatemask_force);
    copy->ClearEditState(a2dCanvasObject::PROPID_Editmode->GetPropertyValue(copy));
}

a2dMultiSelectGroup* GroupOf(a2dMultiEditTool* tool)
{
    return tool ? dynamic_cast<a2dMultiSelectGroup*>(tool->GetOriginal()) : nullptr;
}

// Adds object to the group of tool, or takes it out; false once either is gone.
bool ChangeMembership(a2dMultiEditTool* tool, a2dCanvasObject* object, bool add)
{
    a2dMultiSelectGroup* group = GroupOf(tool);
    if (!group || !object)
        return false;
    if (add)
        group->AddMember(object);
    else
        group->RemoveMember(object);
    return true;
}
} // namespace

// ----------------------------------------------------------------------------
// construction
// ----------------------------------------------------------------------------

a2dMultiSelectGroup::a2dMultiSelectGroup() : a2dCanvasObject(0.0, 0.0) {}

a2dMultiSelectGroup::a2dMultiSelectGroup(const a2dMultiSelectGroup& other, CloneOptions options,
                                         a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs)
{
}

a2dMultiSelectGroup::a2dMultiSelectGroup(const a2dCanvasObjectList& children) : a2dCanvasObject(0.0, 0.0)
{
    for (const a2dCanvasObjectPtr& child : children)
        if (child)
            Append(child.Get());
}

a2dObject* a2dMultiSelectGroup::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dMultiSelectGroup(*this, options, refs);
}

// ----------------------------------------------------------------------------
// edit copy
// ----------------------------------------------------------------------------

a2dCanvasObject* a2dMultiSelectGroup::StartEdit(a2dBaseTool* tool, wxUint16 editmode, wxUint16 editstyle,
                                                a2dRefMap* refs)
{
    if (!GetEditable())
        return nullptr;
    wxCHECK_MSG(tool, nullptr, "no tool to edit with");

    // Without clone_childs the copy's list holds the group's members themselves.
    const CloneOptions options = clone_members | clone_properties | clone_setoriginal | clone_seteditcopy;
    a2dCanvasObjectPtr copy = dynamic_cast<a2dCanvasObject*>(Clone(options, refs));
    wxCHECK_MSG(copy, nullptr, "object could not be copied for editing");

    copy->SetDoConnect(false);
    SetSnapTo(false);
    copy->SetSnapTo(false);
    Deselect(this);
    Deselect(copy.Get());

    for (const a2dPropertyIdBool* id : { PROPID_Allowrotation, PROPID_Allowsizing, PROPID_Allowskew })
        if (!id->GetPropertyValue(this))
            id->SetPropertyToObject(copy.Get(), true);

    return StartEditCopy(this, copy.Get(), tool, editmode, editstyle);
}

void a2dMultiSelectGroup::CommitTransform()
{
    a2dCanvasObjectPtr original = GetOriginal();
    if (!original || original->GetTransformMatrix() == m_lworld)
        return;
    const a2dAffineMatrix matrix = m_lworld;

    a2dCanvasCommandProcessor* processor = original->GetCanvasCommandProcessor();
    if (!processor)
        processor = GetCanvasCommandProcessor();
    for (const a2dCanvasObjectPtr& member : LiveChildren(original.Get()))
    {
        const a2dAffineMatrix moved = matrix * member->GetTransformMatrix();
        // Outside a drawing there is no undo: the change is made directly.
        if (processor)
            processor->Submit(new a2dCommand_SetCanvasProperty(member.Get(), PROPID_TransformMatrix, moved), true);
        else
            member->SetTransformMatrix(moved);
    }

    // The frame and handles are the copy's own: they take the change directly.
    for (const a2dCanvasObjectPtr& child : LiveChildren(this))
        if (child->GetBin2())
        {
            child->SetTransformMatrix(matrix * child->GetTransformMatrix());
            child->SetPending(true);
        }

    SetTransformMatrix(a2dAffineMatrix());
    SetPending(true);
}

// ----------------------------------------------------------------------------
// handles
// ----------------------------------------------------------------------------

void a2dMultiSelectGroup::OnHandleEvent(a2dHandleMouseEvent& event)
{
    a2dIterC* ic = event.GetIterC();
    a2dCanvasObject* handle = event.GetCanvasObject();
    if (!GetEditingRender() || !GetEditable() || !ic || !handle)
        return;

    a2dRestrictionEngine* engine = RestrictionEngineOf(this);
    double xw = event.GetX();
    double yw = event.GetY();
    double xi, yi;
    ic->GetInverseTransform().TransformPoint(xw, yw, xi, yi);

    const a2dBoundingBox box = GetUnTransformedBbox(PROPID_IncludeChildren->GetPropertyValue(this) ? 3 : 1);
    const double minx = box.GetMinX();
    const double miny = box.GetMinY();
    const double w = box.GetWidth();
    const double h = box.GetHeight();
    const a2dAffineMatrix saved = m_lworld;

    const wxMouseEvent& mouse = event.GetMouseEvent();
    if (mouse.LeftDown())
    {
        StartRestriction(engine, xw, yw);
        return;
    }
    if (mouse.LeftUp())
    {
        CommitTransform();
        return;
    }
    if (!mouse.Dragging())
        return;

    if (engine)
    {
        engine->RestrictPoint(xw, yw, a2dRestrictionEngine::snapToAllButRotation, false);
        ic->GetInverseTransform().TransformPoint(xw, yw, xi, yi);
    }

    const wxString name = handle->GetName();
    a2dAffineMatrix matrix;
    switch (SizeByHandle(name, box, saved, xi, yi, nullptr, matrix))
    {
    case HandleOutcome::leftOut:
        return;
    case HandleOutcome::moved:
        SetTransformMatrix(matrix);
        SetPending(true);
        return;
    case HandleOutcome::other:
        break;
    }

    if (name == "rotate")
    {
        double pcx, pcy;
        saved.TransformPoint(minx + w / 2.0, miny + h / 2.0, pcx, pcy);
        const double target =
            (xw - pcx == 0.0 && yw - pcy == 0.0) ? 0.0 : std::atan2(yw - pcy, xw - pcx) * degreesPerRadian;
        matrix = saved;
        matrix.Rotate(target - saved.GetRotation(), pcx, pcy);
        SetTransformMatrix(matrix);
        SetPending(true);
        return;
    }

    if (SkewByHandle(name, box, saved, xi, yi, matrix) == HandleOutcome::moved)
    {
        SetTransformMatrix(matrix);
        SetPending(true);
        return;
    }

    event.Skip();
    SetPending(true);
}

// ----------------------------------------------------------------------------
// dragging the copy
// ----------------------------------------------------------------------------

void a2dMultiSelectGroup::OnCanvasObjectMouseEvent(a2dCanvasObjectMouseEvent& event)
{
    a2dIterC* ic = event.GetIterC();
    if (ic)
        ic->SetPerLayerMode(false);
    if (OfferPopup(this, event))
        return;
    const wxMouseEvent& mouse = event.GetMouseEvent();

    if (!GetEditingRender() || !GetEditable() || !ic)
    {
        event.Skip();
        return;
    }

    a2dRestrictionEngine* engine = RestrictionEngineOf(this);
    a2dDrawingPart* part = ic->GetDrawingPart();
    const double xw = event.GetX();
    const double yw = event.GetY();
    double xi, yi;
    ic->GetInverseTransform().TransformPoint(xw, yw, xi, yi);

    if (mouse.Moving())
    {
        if (part)
            part->SetCursor(a2dCanvasCursor(a2dCursorId_EditA));
        return;
    }

    if (mouse.LeftDClick())
    {
        EndEdit();
        return;
    }

    if (mouse.LeftDown())
    {
        a2dHitEvent hit(xw, yw);
        if (!IsHitWorld(*ic, hit))
        {
            EndEdit();
            return;
        }
        StartRestriction(engine, xw, yw);
        if (GetDraggable())
        {
            ic->SetCorridorPathToObject(this);
            sm_groupDragOffsetX = GetPosX() - xi;
            sm_groupDragOffsetY = GetPosY() - yi;
        }
        return;
    }

    const bool corridorEnd = part && part->GetEndCorridorObject() == this;
    if (mouse.LeftUp() && corridorEnd)
    {
        ic->SetCorridorPath();
        part->SetCursor(a2dCanvasCursor(a2dCursorId_EditA));
        CommitTransform();
        return;
    }

    if (mouse.Dragging() && GetDraggable() && corridorEnd)
    {
        DragTo(this, engine, xi + sm_groupDragOffsetX, yi + sm_groupDragOffsetY);
        return;
    }

    event.Skip();
}

void a2dMultiSelectGroup::OnCanvasObjectMouseEventEntry(wxEvent& event)
{
    a2dCanvasShared::ForwardAs<a2dCanvasObjectMouseEvent>(event,
                                                          [this](a2dCanvasObjectMouseEvent& e) { OnCanvasObjectMouseEvent(e); });
}

void a2dMultiSelectGroup::OnHandleEventEntry(wxEvent& event)
{
    a2dCanvasShared::ForwardAs<a2dHandleMouseEvent>(event, [this](a2dHandleMouseEvent& e) { OnHandleEvent(e); });
}

// ----------------------------------------------------------------------------
// membership
// ----------------------------------------------------------------------------

void a2dMultiSelectGroup::AddMember(a2dCanvasObject* object)
{
    wxCHECK_RET(object, "no object to add");
    a2dCanvasObjectPtr hold(object);
    a2dCanvasObjectPtr copy = PROPID_Editcopy->GetPropertyValue(this);
    if (copy)
    {
        a2dAffineMatrix inverse = copy->GetTransformMatrix();
        inverse.Invert();
        object->Transform(inverse);
        object->SetPending(true);
    }
    Append(object);
    if (copy)
    {
        copy->Append(object);
        RestartCopy(copy.Get());
    }
}

void a2dMultiSelectGroup::RemoveMember(a2dCanvasObject* object)
{
    wxCHECK_RET(object, "no object to remove");
    a2dCanvasObjectPtr hold(object);
    a2dCanvasObjectPtr copy = PROPID_Editcopy->GetPropertyValue(this);
    TakeOut(this, object);
    Update(updatemask_force);
    if (copy)
    {
        TakeOut(copy.Get(), object);
        RestartCopy(copy.Get());
    }
}

// ----------------------------------------------------------------------------
// commands
// ----------------------------------------------------------------------------

a2dCommand_AddObjectToGroup::a2dCommand_AddObjectToGroup(a2dMultiEditTool* tool, a2dCanvasObject* object)
    : a2dCommand(true, Id(), a2dCommandId::NoCommandTypeId()), m_tool(tool), m_object(object)
{
}

a2dCommand_AddObjectToGroup::~a2dCommand_AddObjectToGroup() = default;

const a2dCommandId& a2dCommand_AddObjectToGroup::Id()
{
    static const a2dCommandId id(wxS("AddObjectToGroup"));
    return id;
}

bool a2dCommand_AddObjectToGroup::Do()
{
    return ChangeMembership(m_tool.Get(), m_object.Get(), true);
}

bool a2dCommand_AddObjectToGroup::Undo()
{
    return ChangeMembership(m_tool.Get(), m_object.Get(), false);
}

a2dCommand_ReleaseObjectFromGroup::a2dCommand_ReleaseObjectFromGroup(a2dMultiEditTool* tool,
                                                                     a2dCanvasObject* object)
    : a2dCommand(true, Id(), a2dCommandId::NoCommandTypeId()), m_tool(tool), m_object(object)
{
}

a2dCommand_ReleaseObjectFromGroup::~a2dCommand_ReleaseObjectFromGroup() = default;

const a2dCommandId& a2dCommand_ReleaseObjectFromGroup::Id()
{
    static const a2dCommandId id(wxS("ReleaseObjectFromGroup"));
    return id;
}

bool a2dCommand_ReleaseObjectFromGroup::Do()
{
    return ChangeMembership(m_tool.Get(), m_object.Get(), false);
}

bool a2dCommand_ReleaseObjectFromGroup::Undo()
{
    return ChangeMembership(m_tool.Get(), m_object.Get(), true);
}

namespace
{
// Registered at program start, as every command id.
const bool s_groupIdsRegistered = [] {
    a2dCommand_AddObjectToGroup::Id();
    a2dCommand_ReleaseObjectFromGroup::Id();
    return true;
}();
} // namespace

#include "canvas/a2dCommandMasked.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dCanvasObjectReference.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingCommandIds.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dNameReference.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dWalker_FilterCanvasObjects.h"
#include "canvas/a2dWalker_RemoveHierarchy.h"
#include "canvas/a2dWalker_RemoveProperty.h"
#include "canvas/a2dWireCommands.h"
#include "canvas/a2dWirePolylineL.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dRefMap.h"
#include "general/a2dUiRunner.h"

#include <wx/intl.h>

#include <algorithm>
#include <set>
#include <utility>

typedef a2dCanvasObjectFlags F;

namespace
{
// The children of parent, kept alive while a command works on them.
std::vector<a2dCanvasObjectPtr> ChildrenOf(a2dCanvasObject* parent)
{
    std::vector<a2dCanvasObjectPtr> children;
    const a2dCanvasObjectList* list = parent ? parent->GetChildObjectList() : nullptr;
    if (!list || list == wxNullCanvasObjectList)
        return children;
    for (const a2dCanvasObjectPtr& child : *list)
        if (child)
            children.push_back(child);
    return children;
}

// A mask of 0 or all ones matches every object: it names no flags to set or clear.
bool NamesFlags(a2dCanvasObjectFlagsMask mask)
{
    return mask != F::NON && mask != F::ALL;
}

void RemoveFromChildren(a2dCanvasObject* parent, a2dCanvasObject* object)
{
    a2dCanvasObjectList* list = parent ? parent->GetChildObjectList() : nullptr;
    if (list && list != wxNullCanvasObjectList)
        list->RemoveFirst(object);
}

// Translates in the parent's coordinates.
void MoveBy(a2dCanvasObject* object, double dx, double dy)
{
    a2dAffineMatrix matrix = object->GetTransformMatrix();
    matrix.Translate(dx, dy);
    object->SetTransformMatrix(matrix);
    object->SetPending(true);
}

// Clone options of the rewire copies: children cloned, the copy names its original
// and the original its copy.
const a2dObject::CloneOptions rewireCopyOptions = 0x1B4;
} // namespace

// ----------------------------------------------------------------------------
// a2dCommandMasked
// ----------------------------------------------------------------------------

a2dCommandMasked::a2dCommandMasked(a2dCanvasObject* parentObject, a2dCommandGroup* parentGroup,
                                   a2dCanvasObjectFlagsMask mask, a2dCanvasObjectFlagsMask mask2, bool index,
                                   bool rewire, const a2dCommandId& commandId, const a2dCommandId& commandTypeId,
                                   const wxString& menuString)
    : a2dCommandGroup(parentGroup, commandId, commandTypeId, menuString), m_parentObject(parentObject),
      m_mask(mask), m_mask2(mask2), m_index(index), m_rewire(rewire)
{
    wxASSERT_MSG(parentObject, "parent object");
    m_name = wxString::Format("gr_%s_%ld", commandId.GetName(), a2dNewUniqueId());
    // Only a command that opens itself as the current group is active.
    m_active = false;
}

a2dCommandMasked::~a2dCommandMasked() = default;

a2dCanvasCommandProcessor* a2dCommandMasked::GetCanvasProcessor() const
{
    return dynamic_cast<a2dCanvasCommandProcessor*>(GetCommandProcessor());
}

a2dDrawing* a2dCommandMasked::GetDrawing() const
{
    a2dCanvasCommandProcessor* processor = GetCanvasProcessor();
    if (processor && processor->GetDrawing())
        return processor->GetDrawing();
    return m_parentObject ? m_parentObject->GetRoot() : nullptr;
}

a2dHabitat* a2dCommandMasked::GetHabitat() const
{
    a2dDrawing* drawing = GetDrawing();
    if (drawing)
        return drawing->GetHabitat();
    return m_parentObject ? m_parentObject->GetHabitat() : nullptr;
}

bool a2dCommandMasked::SubmitChild(a2dCommand* command)
{
    a2dSmrtPtr<a2dCommand> keep(command);
    a2dCommandProcessor* processor = GetCommandProcessor();
    if (!processor)
        return command->Do();
    return processor->Submit(command, true);
}

bool a2dCommandMasked::Matches(const a2dCanvasObject* object) const
{
    return object && !object->GetRelease() && object->CheckMask(m_mask);
}

bool a2dCommandMasked::Do()
{
    wxCHECK_MSG(m_parentObject, false, "no parent object");
    m_objects.clear();
    m_positions.clear();
    m_destination = nullptr;

    int position = 0;
    for (const a2dCanvasObjectPtr& child : ChildrenOf(m_parentObject))
    {
        if (child->GetRelease())
            continue;
        if (child->CheckMask(m_mask))
        {
            if (m_index)
                m_positions.push_back(position);
            m_objects.push_back(child);
        }
        if (child->CheckMask(m_mask2))
            m_destination = child;
        ++position;
    }

    if (!m_rewire)
        return true;

    a2dCanvasObjectList collected;
    for (const a2dCanvasObjectPtr& object : m_objects)
        if (!object->IsConnect())
            collected.push_back(object);

    a2dSmrtPtr<a2dRefMap> refs(new a2dRefMap);
    for (const a2dCanvasObjectPtr& object : collected)
    {
        a2dCanvasObjectPtr copy(dynamic_cast<a2dCanvasObject*>(object->Clone(rewireCopyOptions, refs)));
        object->SetBin(true);
        if (!copy)
            continue;
        m_copies.push_back(copy);
        if (copy->GetSelectable() && copy->GetSelected())
        {
            copy->SetSelectPending(true);
            copy->SetSpecificFlags(false, F::SELECTED);
        }
    }
    refs->LinkReferences(true);
    a2dHabitat* habitat = GetHabitat();
    if (a2dConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : nullptr)
        generator->PrepareRewire(m_parentObject, collected, true, false, false, true, nullptr, refs);
    refs->LinkReferences(true);
    return true;
}

void a2dCommandMasked::RestoreMaskFlags()
{
    if (!m_parentObject)
        return;
    a2dCanvasObjectFlagsMask clear = F::NON;
    if (NamesFlags(m_mask))
        clear |= m_mask;
    if (NamesFlags(m_mask2))
        clear |= m_mask2;
    if (clear != F::NON)
    {
        for (const a2dCanvasObjectPtr& child : ChildrenOf(m_parentObject))
        {
            if (child->GetRelease() || !child->CheckMask(m_mask))
                continue;
            child->SetSpecificFlags(false, clear);
            child->SetPending(true);
        }
    }
    for (const a2dCanvasObjectPtr& object : m_objects)
    {
        if (NamesFlags(m_mask))
            object->SetSpecificFlags(true, m_mask);
        object->SetPending(true);
    }
    // The destination gets its mark back even when it was not among the matched.
    if (m_destination && NamesFlags(m_mask2))
    {
        m_destination->SetSpecificFlags(true, m_mask2);
        m_destination->SetPending(true);
    }
}

bool a2dCommandMasked::Undo()
{
    RestoreMaskFlags();
    return a2dCommandGroup::Undo();
}

bool a2dCommandMasked::Redo()
{
    RestoreMaskFlags();
    return a2dCommandGroup::Redo();
}

bool a2dCommandMasked::PostDo()
{
    if (!m_rewire || !m_parentObject)
        return true;

    for (const a2dCanvasObjectPtr& child : ChildrenOf(m_parentObject))
    {
        if (!Matches(child) || !dynamic_cast<a2dWirePolylineL*>(child.Get()))
            continue;
        if (!child->GetTransformMatrix().IsIdentity())
            SubmitChild(new a2dCommand_EliminateMatrix(child));
    }
    for (const a2dCanvasObjectPtr& copy : m_copies)
    {
        const a2dCanvasObjectPtr original = a2dCanvasObject::PROPID_Original->GetPropertyValue(copy);
        if (!original)
            continue;
        copy->SetTransformMatrix(original->GetTransformMatrix());
        copy->SetPending(true);
    }
    a2dHabitat* habitat = GetHabitat();
    if (a2dConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : nullptr)
        generator->RerouteWires(true, true);

    for (const a2dCanvasObjectPtr& copy : m_copies)
    {
        a2dWalker_RemovePropertyCandoc remove(a2dCanvasObject::PROPID_Original, F::ALL);
        remove.Start(copy);
    }
    m_copies.clear();
    for (const a2dCanvasObjectPtr& object : m_objects)
    {
        a2dWalker_RemovePropertyCandoc removeOriginal(a2dCanvasObject::PROPID_Original, F::ALL);
        removeOriginal.Start(object);
        a2dWalker_RemovePropertyCandoc removeEditcopy(a2dCanvasObject::PROPID_Editcopy, F::ALL);
        removeEditcopy.Start(object);
        object->SetBin(false);
    }
    return true;
}

a2dObject* a2dCommandMasked::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    a2dCommandMasked* copy =
        new a2dCommandMasked(m_parentObject, m_parentGroup, m_mask, m_mask2, false, false, a2dCommandId::NoCommandId());
    for (const auto& child : m_subcommands)
    {
        a2dObject* clone = child->Clone(options, refs);
        if (a2dCommand* command = dynamic_cast<a2dCommand*>(clone))
            copy->Add(command);
        else if (clone)
            clone->DeleteIfUnowned();
    }
    return copy;
}

// ----------------------------------------------------------------------------
// a2dCommand_DeleteMask
// ----------------------------------------------------------------------------

a2dCommand_DeleteMask::a2dCommand_DeleteMask(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask)
    : a2dCommandMasked(parent, nullptr, mask, F::SELECTED2, false, false, Id())
{
}

const a2dCommandId& a2dCommand_DeleteMask::Id()
{
    return a2dDrawingCommandIds::DeleteMask();
}

bool a2dCommand_DeleteMask::Do()
{
    a2dCommandProcessor* processor = GetCommandProcessor();
    if (processor)
        processor->SetCurrentGroup(this);
    a2dCommandMasked::Do();
    for (const a2dCanvasObjectPtr& object : m_objects)
        object->SetBin(true);
    for (const a2dCanvasObjectPtr& object : m_objects)
        SubmitChild(new a2dCommand_ReleaseObject(m_parentObject, object, true));
    for (const a2dCanvasObjectPtr& object : m_objects)
        object->SetBin(false);
    if (processor)
        processor->CommandGroupEnd(this);
    return true;
}

a2dObject* a2dCommand_DeleteMask::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_DeleteMask(m_parentObject, m_mask);
}

// ----------------------------------------------------------------------------
// a2dCommand_ToTopMask, a2dCommand_ToBackMask
// ----------------------------------------------------------------------------

a2dCommand_ToTopMask::a2dCommand_ToTopMask(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask)
    : a2dCommandMasked(parent, nullptr, mask, F::SELECTED2, true, false, Id())
{
}

a2dCommand_ToTopMask::a2dCommand_ToTopMask(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask,
                                           const a2dCommandId& id)
    : a2dCommandMasked(parent, nullptr, mask, F::SELECTED2, true, false, id)
{
}

const a2dCommandId& a2dCommand_ToTopMask::Id()
{
    return a2dDrawingCommandIds::ToTopMask();
}

void a2dCommand_ToTopMask::MoveMatching()
{
    a2dCanvasObjectList* list = m_parentObject ? m_parentObject->GetChildObjectList() : nullptr;
    if (list && list != wxNullCanvasObjectList)
        list->MoveToTop(m_mask);
}

bool a2dCommand_ToTopMask::Do()
{
    a2dCommandProcessor* processor = GetCommandProcessor();
    if (processor)
        processor->SetCurrentGroup(this);
    a2dCommandMasked::Do();
    MoveMatching();
    if (processor)
        processor->CommandGroupEnd(this);
    return true;
}

void a2dCommand_ToTopMask::PutBack()
{
    std::vector<std::pair<int, a2dCanvasObjectPtr>> places;
    size_t i = 0;
    for (const a2dCanvasObjectPtr& object : m_objects)
    {
        if (i >= m_positions.size())
            break;
        places.emplace_back(m_positions[i++], object);
    }
    for (const auto& place : places)
        RemoveFromChildren(m_parentObject, place.second);
    std::stable_sort(places.begin(), places.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& place : places)
    {
        m_parentObject->Insert(static_cast<size_t>(place.first), place.second, true);
        place.second->SetPending(true);
    }
}

bool a2dCommand_ToTopMask::Undo()
{
    const bool undone = a2dCommandMasked::Undo();
    PutBack();
    return undone;
}

bool a2dCommand_ToTopMask::Redo()
{
    const bool redone = a2dCommandMasked::Redo();
    MoveMatching();
    return redone;
}

a2dObject* a2dCommand_ToTopMask::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_ToTopMask(m_parentObject, m_mask);
}

a2dCommand_ToBackMask::a2dCommand_ToBackMask(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask)
    : a2dCommand_ToTopMask(parent, mask, Id())
{
}

const a2dCommandId& a2dCommand_ToBackMask::Id()
{
    return a2dDrawingCommandIds::ToBackMask();
}

void a2dCommand_ToBackMask::MoveMatching()
{
    a2dCanvasObjectList* list = m_parentObject ? m_parentObject->GetChildObjectList() : nullptr;
    if (list && list != wxNullCanvasObjectList)
        list->MoveToBack(m_mask);
}

a2dObject* a2dCommand_ToBackMask::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_ToBackMask(m_parentObject, m_mask);
}

// ----------------------------------------------------------------------------
// a2dCommandMaskBase
// ----------------------------------------------------------------------------

a2dCommandMaskBase::a2dCommandMaskBase(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask,
                                       const a2dCommandId& id)
    : a2dCommand(true, id), m_parent(parent), m_mask(mask)
{
    wxASSERT_MSG(parent, "parent");
}

a2dCommandMaskBase::~a2dCommandMaskBase() = default;

a2dDrawing* a2dCommandMaskBase::GetDrawing() const
{
    a2dCanvasCommandProcessor* processor = dynamic_cast<a2dCanvasCommandProcessor*>(GetCommandProcessor());
    if (processor && processor->GetDrawing())
        return processor->GetDrawing();
    return m_parent ? m_parent->GetRoot() : nullptr;
}

void a2dCommandMaskBase::ResolveTargetLayer(int& layer) const
{
    if (layer != -1)
        return;
    a2dDrawing* drawing = GetDrawing();
    a2dHabitat* habitat = drawing ? drawing->GetHabitat() : (m_parent ? m_parent->GetHabitat() : nullptr);
    if (habitat)
        layer = habitat->GetTarget();
}

bool a2dCommandMaskBase::CheckTargetLayer(int layer)
{
    if (layer >= 0 && layer < wxLAYER_ALL)
        return true;
    a2dGeneralGlobal::GetUiRunner()->MessageBox(_("Target Layer is not available"), _("Layers"),
                                                wxOK | wxICON_INFORMATION, nullptr);
    return false;
}

std::vector<a2dCanvasObjectPtr> a2dCommandMaskBase::MatchingChildren() const
{
    std::vector<a2dCanvasObjectPtr> matching;
    for (const a2dCanvasObjectPtr& child : ChildrenOf(m_parent))
        if (!child->GetRelease() && child->CheckMask(m_mask))
            matching.push_back(child);
    return matching;
}

// ----------------------------------------------------------------------------
// a2dCommand_CopyMask
// ----------------------------------------------------------------------------

a2dCommand_CopyMask::a2dCommand_CopyMask(a2dCanvasObject* parent, double x, double y, int target, bool useTarget,
                                         a2dCanvasObjectFlagsMask mask)
    : a2dCommandMaskBase(parent, mask, Id()), m_x(x), m_y(y), m_target(target), m_useTarget(useTarget)
{
}

const a2dCommandId& a2dCommand_CopyMask::Id()
{
    return a2dDrawingCommandIds::CopyMask();
}

bool a2dCommand_CopyMask::Do()
{
    wxCHECK_MSG(m_parent, false, "no parent object");
    ResolveTargetLayer(m_target);
    if (!CheckTargetLayer(m_target))
        return false;

    a2dSmrtPtr<a2dRefMap> refs(new a2dRefMap);
    for (const a2dCanvasObjectPtr& child : ChildrenOf(m_parent))
    {
        child->SetCheck(false);
        if (child->GetRelease() || !child->CheckMask(m_mask))
            continue;
        a2dCanvasObjectPtr copy(dynamic_cast<a2dCanvasObject*>(child->Clone(a2dObject::clone_deep, refs)));
        if (!copy)
            continue;
        m_parent->Prepend(copy);
        MoveBy(copy, m_x, m_y);
        if (NamesFlags(m_mask))
            copy->SetSpecificFlags(false, m_mask);
        copy->SetCheck(true);
        if (m_useTarget)
            copy->SetLayer(static_cast<wxUint16>(m_target));
    }
    refs->LinkReferences(true);

    m_copies.clear();
    for (const a2dCanvasObjectPtr& child : ChildrenOf(m_parent))
        if (child->GetCheck() && !child->GetRelease())
            m_copies.push_back(child);
    m_copiesIn = true;
    m_done = true;
    return true;
}

bool a2dCommand_CopyMask::Undo()
{
    if (!m_copiesIn)
        return true;
    for (const a2dCanvasObjectPtr& copy : m_copies)
        RemoveFromChildren(m_parent, copy);
    m_copiesIn = false;
    m_parent->SetPending(true);
    return true;
}

bool a2dCommand_CopyMask::Redo()
{
    // The copies of the first Do come back, so that later commands in the history
    // still find the objects they recorded.
    if (!m_done)
        return Do();
    if (m_copiesIn)
        return true;
    for (auto copy = m_copies.rbegin(); copy != m_copies.rend(); ++copy)
    {
        (*copy)->SetRelease(false);
        m_parent->Prepend(*copy);
    }
    m_copiesIn = true;
    m_parent->SetPending(true);
    return true;
}

a2dObject* a2dCommand_CopyMask::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_CopyMask(m_parent, m_x, m_y, m_target, m_useTarget, m_mask);
}

// ----------------------------------------------------------------------------
// a2dCommand_MoveMask
// ----------------------------------------------------------------------------

a2dCommand_MoveMask::a2dCommand_MoveMask(a2dCanvasObject* parent, double x, double y, int target, bool useTarget,
                                         a2dCanvasObjectFlagsMask mask)
    : a2dCommandMaskBase(parent, mask, Id()), m_x(x), m_y(y), m_target(target), m_useTarget(useTarget)
{
}

const a2dCommandId& a2dCommand_MoveMask::Id()
{
    return a2dDrawingCommandIds::MoveMask();
}

bool a2dCommand_MoveMask::Do()
{
    wxCHECK_MSG(m_parent, false, "no parent object");
    ResolveTargetLayer(m_target);
    if (!CheckTargetLayer(m_target))
        return false;
    m_objects = MatchingChildren();
    m_layers.clear();
    for (const a2dCanvasObjectPtr& object : m_objects)
        m_layers.push_back(object->GetLayer());
    Apply();
    m_done = true;
    return true;
}

void a2dCommand_MoveMask::Apply()
{
    for (const a2dCanvasObjectPtr& object : m_objects)
    {
        MoveBy(object, m_x, m_y);
        if (m_useTarget)
            object->SetLayer(static_cast<wxUint16>(m_target));
    }
    if (m_parent)
        m_parent->SetPending(true);
}

bool a2dCommand_MoveMask::Redo()
{
    if (!m_done)
        return Do();
    Apply();
    return true;
}

bool a2dCommand_MoveMask::Undo()
{
    for (size_t i = 0; i < m_objects.size() && i < m_layers.size(); ++i)
    {
        MoveBy(m_objects[i], -m_x, -m_y);
        m_objects[i]->SetLayer(m_layers[i]);
    }
    if (m_parent)
        m_parent->SetPending(true);
    return true;
}

a2dObject* a2dCommand_MoveMask::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_MoveMask(m_parent, m_x, m_y, m_target, m_useTarget, m_mask);
}

// ----------------------------------------------------------------------------
// a2dCommand_SetLayerMask
// ----------------------------------------------------------------------------

a2dCommand_SetLayerMask::a2dCommand_SetLayerMask(a2dCanvasObject* parent, wxUint16 layer,
                                                 a2dCanvasObjectFlagsMask mask)
    : a2dCommandMaskBase(parent, mask, Id()), m_layer(layer)
{
}

const a2dCommandId& a2dCommand_SetLayerMask::Id()
{
    return a2dDrawingCommandIds::SetLayerMask();
}

bool a2dCommand_SetLayerMask::Do()
{
    wxCHECK_MSG(m_parent, false, "no parent object");
    if (!CheckTargetLayer(m_layer))
        return false;
    m_objects = MatchingChildren();
    m_layers.clear();
    for (const a2dCanvasObjectPtr& object : m_objects)
    {
        m_layers.push_back(object->GetLayer());
        object->SetLayer(m_layer);
    }
    m_done = true;
    return true;
}

bool a2dCommand_SetLayerMask::Redo()
{
    if (!m_done)
        return Do();
    for (const a2dCanvasObjectPtr& object : m_objects)
        object->SetLayer(m_layer);
    return true;
}

bool a2dCommand_SetLayerMask::Undo()
{
    for (size_t i = 0; i < m_objects.size() && i < m_layers.size(); ++i)
        m_objects[i]->SetLayer(m_layers[i]);
    return true;
}

a2dObject* a2dCommand_SetLayerMask::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_SetLayerMask(m_parent, m_layer, m_mask);
}

// ----------------------------------------------------------------------------
// a2dCommand_GroupMask
// ----------------------------------------------------------------------------

a2dCommand_GroupMask::a2dCommand_GroupMask(a2dCanvasObject* parent, const wxString& groupName,
                                           a2dCanvasObjectFlagsMask mask)
    : a2dCommandMaskBase(parent, mask, Id()), m_groupName(groupName)
{
}

const a2dCommandId& a2dCommand_GroupMask::Id()
{
    return a2dDrawingCommandIds::GroupMask();
}

bool a2dCommand_GroupMask::Do()
{
    wxCHECK_MSG(m_parent, false, "no parent object");
    m_objects.clear();
    m_positions.clear();
    m_matrices.clear();
    m_inGroup.clear();
    m_group = nullptr;
    int position = 0;
    for (const a2dCanvasObjectPtr& child : ChildrenOf(m_parent))
    {
        if (child->GetRelease())
            continue;
        if (child->CheckMask(m_mask))
        {
            m_objects.push_back(child);
            m_positions.push_back(position);
            m_matrices.push_back(child->GetTransformMatrix());
        }
        ++position;
    }
    if (m_objects.empty())
        return true;

    m_group = m_parent->CreateHierarchy(m_mask, false);
    if (!m_group)
        return true;
    if (!m_groupName.empty())
        m_group->SetName(m_groupName);
    if (NamesFlags(m_mask))
    {
        a2dWalker_SetSpecificFlagsCanvasObjects clear(m_mask);
        clear.Start(m_parent, false);
    }
    m_parent->SetPending(true);

    if (!m_groupName.empty())
    {
        a2dDrawing* drawing = GetDrawing();
        a2dCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
        if (root)
        {
            a2dCanvasObjectPtr reference(new a2dNameReference(0.0, 0.0, m_group));
            reference->Update(a2dCanvasObject::updatemask_force);
            root->Append(reference);
        }
    }
    return true;
}

bool a2dCommand_GroupMask::Undo()
{
    if (!m_group)
        return true;
    RemoveFromChildren(m_parent, m_group);
    std::vector<size_t> order(m_objects.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return m_positions[a] < m_positions[b]; });
    m_inGroup.resize(m_objects.size());
    for (size_t i : order)
    {
        a2dCanvasObject* object = m_objects[i];
        m_inGroup[i] = object->GetTransformMatrix();
        RemoveFromChildren(m_group, object);
        object->SetTransformMatrix(m_matrices[i]);
        object->SetPending(true);
        m_parent->Insert(static_cast<size_t>(m_positions[i]), object, true);
    }
    m_parent->SetPending(true);
    return true;
}

bool a2dCommand_GroupMask::Redo()
{
    // The group of the first Do comes back with the same members, and no second name
    // reference is made.
    if (!m_group)
        return Do();
    for (size_t i = 0; i < m_objects.size(); ++i)
    {
        a2dCanvasObject* object = m_objects[i];
        RemoveFromChildren(m_parent, object);
        if (i < m_inGroup.size())
            object->SetTransformMatrix(m_inGroup[i]);
        if (NamesFlags(m_mask))
            object->SetSpecificFlags(false, m_mask);
        m_group->Append(object);
    }
    m_group->SetRelease(false);
    m_parent->Append(m_group);
    m_parent->SetPending(true);
    return true;
}

a2dObject* a2dCommand_GroupMask::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_GroupMask(m_parent, m_groupName, m_mask);
}

// ----------------------------------------------------------------------------
// a2dCommand_UnGroupMask
// ----------------------------------------------------------------------------

a2dCommand_UnGroupMask::a2dCommand_UnGroupMask(a2dCanvasObject* parent, bool deep, a2dCanvasObjectFlagsMask mask)
    : a2dCommandMaskBase(parent, mask, Id()), m_deep(deep)
{
}

const a2dCommandId& a2dCommand_UnGroupMask::Id()
{
    return a2dDrawingCommandIds::UnGroupMask();
}

a2dCommand_UnGroupMask::~a2dCommand_UnGroupMask() = default;

namespace
{
typedef a2dCommand_UnGroupMask::State UnGroupState;
typedef a2dCommand_UnGroupMask::Snapshot UnGroupSnapshot;

// A state taken before the walk holds plain objects uncounted: the walk copies every
// child that someone else holds, so counting them here would make it copy them all.
// Groups are held, as the walk drops the nested ones it dissolves (so it works on
// copies of those), and so is what a reference shows, as the walk drops it too.
struct WeakState
{
    a2dAutoZeroPtr<a2dCanvasObject> object;
    a2dCanvasObjectPtr keep;
    bool hasChildren = false;
    std::vector<a2dAutoZeroPtr<a2dCanvasObject>> children;
    a2dAffineMatrix matrix;
    bool selected = false;
    bool release = false;
    std::vector<a2dAutoZeroPtr<a2dObject>> partners;
    bool isReference = false;
    a2dCanvasObjectPtr referenced;
};

void TakeWeakState(std::vector<WeakState>& snapshot, std::set<a2dCanvasObject*>& seen, a2dCanvasObject* object,
                   bool recursive)
{
    if (!object || !seen.insert(object).second)
        return;
    WeakState state;
    state.object = object;
    const a2dCanvasObjectList* list = object->GetChildObjectList();
    state.hasChildren = list && list != wxNullCanvasObjectList;
    std::vector<a2dCanvasObject*> children;
    if (state.hasChildren)
        for (const a2dCanvasObjectPtr& child : *list)
            if (child)
            {
                state.children.emplace_back(child.Get());
                children.push_back(child.Get());
            }
    if (!children.empty())
        state.keep = object;
    state.matrix = object->GetTransformMatrix();
    state.selected = object->GetSelected();
    state.release = object->GetRelease();
    if (a2dPin* pin = dynamic_cast<a2dPin*>(object))
        for (a2dPin* partner : pin->GetConnectedPins())
            if (partner)
                state.partners.emplace_back(partner);
    if (a2dCanvasObjectReference* reference = dynamic_cast<a2dCanvasObjectReference*>(object))
    {
        state.isReference = true;
        state.referenced = reference->GetCanvasObject();
    }
    snapshot.push_back(std::move(state));
    if (recursive)
        for (a2dCanvasObject* child : children)
            TakeWeakState(snapshot, seen, child, true);
}

// The states whose objects outlived the walk, now held.
UnGroupSnapshot Hold(const std::vector<WeakState>& weak)
{
    UnGroupSnapshot snapshot;
    for (const WeakState& from : weak)
    {
        if (!from.object)
            continue;
        UnGroupState state;
        state.object = from.object.Get();
        state.hasChildren = from.hasChildren;
        for (const auto& child : from.children)
            if (child)
                state.children.emplace_back(child.Get());
        state.matrix = from.matrix;
        state.selected = from.selected;
        state.release = from.release;
        for (const auto& partner : from.partners)
            if (partner)
                state.partners.emplace_back(partner.Get());
        state.isReference = from.isReference;
        state.referenced = from.referenced;
        snapshot.push_back(std::move(state));
    }
    return snapshot;
}

void RestoreStates(const UnGroupSnapshot& snapshot)
{
    for (const UnGroupState& state : snapshot)
    {
        a2dCanvasObject* object = state.object;
        if (state.hasChildren)
        {
            a2dCanvasObjectList* list = object->CreateChildObjectList();
            list->clear();
            for (const a2dCanvasObjectPtr& child : state.children)
            {
                list->push_back(child);
                child->SetParent(object);
            }
        }
        else if (object->GetChildObjectList() && object->GetChildObjectList() != wxNullCanvasObjectList)
            object->GetChildObjectList()->clear();
        if (state.isReference)
            if (a2dCanvasObjectReference* reference = dynamic_cast<a2dCanvasObjectReference*>(object))
                reference->SetCanvasObject(state.referenced);
        object->SetTransformMatrix(state.matrix);
        object->SetSpecificFlags(state.selected, F::SELECTED);
        object->SetRelease(state.release);
        object->SetPending(true);
    }
    // Joins last, once every pin is where it was.
    for (const UnGroupState& state : snapshot)
        if (a2dPin* pin = dynamic_cast<a2dPin*>(state.object.Get()))
            pin->Disconnect(nullptr);
    for (const UnGroupState& state : snapshot)
    {
        a2dPin* pin = dynamic_cast<a2dPin*>(state.object.Get());
        if (!pin)
            continue;
        for (const a2dSmrtPtr<a2dObject>& partner : state.partners)
        {
            a2dPin* other = dynamic_cast<a2dPin*>(partner.Get());
            if (other && !pin->IsConnectedTo(other))
                pin->ConnectTo(other);
        }
    }
}
} // namespace

bool a2dCommand_UnGroupMask::Do()
{
    wxCHECK_MSG(m_parent, false, "no parent object");
    m_groups.clear();
    m_positions.clear();
    m_before.clear();
    m_after.clear();

    std::set<a2dCanvasObject*> seen;
    std::vector<WeakState> before;
    TakeWeakState(before, seen, m_parent, false);
    int position = 0;
    for (const a2dCanvasObjectPtr& child : ChildrenOf(m_parent))
    {
        if (child->GetRelease())
            continue;
        if (child->CheckMask(m_mask))
        {
            m_groups.push_back(child);
            m_positions.push_back(position);
        }
        ++position;
    }
    for (const a2dCanvasObjectPtr& group : m_groups)
        TakeWeakState(before, seen, group, true);
    // Counting the groups themselves is harmless: the walk copies only what lies in them.
    if (!m_groups.empty())
    {
        a2dWalker_RemoveHierarchy walker(m_mask);
        // Levels below the parent; the walk counts the parent itself as level 1.
        walker.m_depth = 1 + (m_deep ? 20 : 1);
        walker.Start(m_parent);
    }
    m_parent->SetPending(true);
    m_before = Hold(before);

    // What the walk left, for the redo: the objects it could have changed and what it
    // moved into the parent.
    std::vector<WeakState> after;
    std::set<a2dCanvasObject*> seenAfter;
    TakeWeakState(after, seenAfter, m_parent, false);
    for (const UnGroupState& state : m_before)
        TakeWeakState(after, seenAfter, state.object, false);
    for (const a2dCanvasObjectPtr& child : ChildrenOf(m_parent))
        TakeWeakState(after, seenAfter, child, false);
    m_after = Hold(after);
    m_done = true;
    return true;
}

bool a2dCommand_UnGroupMask::Undo()
{
    RestoreStates(m_before);
    if (m_parent)
        m_parent->SetPending(true);
    return true;
}

bool a2dCommand_UnGroupMask::Redo()
{
    if (!m_done)
        return Do();
    RestoreStates(m_after);
    if (m_parent)
        m_parent->SetPending(true);
    return true;
}

a2dObject* a2dCommand_UnGroupMask::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_UnGroupMask(m_parent, m_deep, m_mask);
}

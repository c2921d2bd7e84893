// a2dCanvasObject: the child list, insertion and release, drawing membership,
// searches, restructuring one level, walks and the event pass over the children.
#include "canvas/a2dCanvasObject.h"

#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dCanvasObjectReference.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dWalkerIOHandlerWithContext.h"
#include "canvas/a2dWalker_SetRoot.h"
#include "general/a2dWalkSnapshot.h"
#include "general/a2dWalkerIOHandler.h"

#include <vector>

namespace
{
// The entries as they are now: handlers and walks may change the list meanwhile.
std::vector<a2dCanvasObjectPtr> Snapshot(const a2dCanvasObjectList* list)
{
    return std::vector<a2dCanvasObjectPtr>(list->begin(), list->end());
}
} // namespace

// ----------------------------------------------------------------------------
// access
// ----------------------------------------------------------------------------

a2dCanvasObjectList* a2dCanvasObject::CreateChildObjectList()
{
    if (m_childobjects == wxNullCanvasObjectList)
        m_childobjects = new a2dCanvasObjectList;
    return m_childobjects;
}

void a2dCanvasObject::FreeEmptyChildList()
{
    if (m_childobjects != wxNullCanvasObjectList && m_childobjects->empty())
    {
        delete m_childobjects;
        m_childobjects = wxNullCanvasObjectList;
    }
}

size_t a2dCanvasObject::GetChildObjectsCount() const
{
    return m_childobjects == wxNullCanvasObjectList ? 0 : m_childobjects->size();
}

bool a2dCanvasObject::HasChildren() const
{
    return m_childobjects != wxNullCanvasObjectList && !m_childobjects->empty();
}

bool a2dCanvasObject::IsRecursive()
{
    return HasChildren();
}

int a2dCanvasObject::IndexOf(a2dCanvasObject* object) const
{
    return m_childobjects == wxNullCanvasObjectList ? -1 : m_childobjects->IndexOf(object);
}

// ----------------------------------------------------------------------------
// insertion
// ----------------------------------------------------------------------------

void a2dCanvasObject::Append(a2dCanvasObject* object)
{
    wxCHECK_RET(object, "cannot append a null object");
    CreateChildObjectList();
    if (m_root)
        object->SetRoot(m_root, true);
    m_childobjects->push_back(object);
    object->SetPending(true);
    object->SetParent(this);
}

void a2dCanvasObject::Prepend(a2dCanvasObject* object)
{
    wxCHECK_RET(object, "cannot prepend a null object");
    CreateChildObjectList();
    if (m_root)
        object->SetRoot(m_root, true);
    m_childobjects->push_front(object);
    object->SetPending(true);
}

void a2dCanvasObject::Insert(size_t before, a2dCanvasObject* object, bool ignoreReleased)
{
    wxCHECK_RET(object, "cannot insert a null object");
    CreateChildObjectList();
    if (m_root)
        object->SetRoot(m_root, true);
    m_childobjects->Insert(before, object, ignoreReleased);
}

// ----------------------------------------------------------------------------
// release
// ----------------------------------------------------------------------------

int a2dCanvasObject::ReleaseChild(a2dCanvasObject* object, bool backwards, bool all, bool now,
                                  bool undoCommands)
{
    if (!object || m_childobjects == wxNullCanvasObjectList)
        return 0;

    a2dCanvasObjectPtr hold(object);
    const int released = m_childobjects->Release(object, backwards, all, now, nullptr);
    if (released && object->HasPins())
        object->DisConnectWith(nullptr, wxEmptyString, undoCommands);
    hold = nullptr;

    if (now)
        SetPending(true);
    FreeEmptyChildList();
    return released;
}

bool a2dCanvasObject::ReleaseChildObjects(a2dCanvasObjectFlagsMask mask)
{
    if (m_childobjects == wxNullCanvasObjectList)
        return false;
    const bool removed = m_childobjects->Release(mask, wxEmptyString, nullptr, wxEmptyString, true) > 0;
    if (removed)
        SetPending(true);
    FreeEmptyChildList();
    return removed;
}

bool a2dCanvasObject::RemoveReleasedChilds()
{
    if (m_childobjects == wxNullCanvasObjectList)
        return false;

    bool removed = false;
    for (auto it = m_childobjects->begin(); it != m_childobjects->end();)
    {
        a2dCanvasObject* child = it->Get();
        if (!child || !child->GetRelease())
        {
            ++it;
            continue;
        }
        child->RemoveReleasedChilds();
        // An edit copy flagged for release stays with the object it was made for.
        a2dCanvasObject* owner = PROPID_Parent->GetPropertyValue(child).Get();
        if (owner && owner != this)
        {
            ++it;
            continue;
        }
        if (child->HasPins())
            child->DisConnectWith(nullptr, wxEmptyString, false);
        const wxUint16 layer = child->GetLayer();
        it = m_childobjects->erase(it);
        removed = true;
        if (m_root)
            if (a2dLayers* layers = m_root->GetLayerSetup())
                layers->AddIfMissing(layer)->DecrementObjectCount();
    }
    return removed;
}

// ----------------------------------------------------------------------------
// drawing membership
// ----------------------------------------------------------------------------

void a2dCanvasObject::SetRoot(a2dDrawing* root, bool recursive)
{
    m_root = root;
    if (recursive)
    {
        a2dWalker_SetRoot walker(root);
        walker.Start(this);
    }
}

// ----------------------------------------------------------------------------
// searches
// ----------------------------------------------------------------------------

a2dCanvasObject* a2dCanvasObject::Find(const wxString& objectname, const wxString& classname,
                                       a2dCanvasObjectFlagsMask mask, const a2dPropertyId* propid,
                                       const wxString& valueAsString, int64_t id) const
{
    if (m_childobjects == wxNullCanvasObjectList)
        return nullptr;
    return m_childobjects->Find(objectname, classname, mask, propid, valueAsString, id);
}

a2dCanvasObject* a2dCanvasObject::FindChild(a2dCanvasObject* object) const
{
    if (m_childobjects == wxNullCanvasObjectList)
        return nullptr;
    return m_childobjects->FindObject(object);
}

int a2dCanvasObject::CollectObjects(a2dCanvasObjectList* total, const wxString& classname,
                                   a2dCanvasObjectFlagsMask mask, const a2dPropertyId* propid,
                                   const a2dBoundingBox& box) const
{
    if (m_childobjects == wxNullCanvasObjectList)
        return 0;
    return m_childobjects->CollectObjects(total, classname, mask, propid, box);
}

bool a2dCanvasObject::SwitchChildNamed(const wxString& objectname, a2dCanvasObject* newobject)
{
    if (m_childobjects == wxNullCanvasObjectList)
        return false;
    return m_childobjects->SwitchNamed(objectname, newobject);
}

a2dBoundingBox a2dCanvasObject::GetCalculatedBoundingBox(int nrOfLevels)
{
    a2dBoundingBox box = DoGetUnTransformedBbox(0);
    if (nrOfLevels > 0 && m_flags.m_visiblechilds && HasChildren())
        for (const a2dCanvasObjectPtr& child : *m_childobjects)
            if (child)
                box.Expand(child->GetCalculatedBoundingBox(nrOfLevels - 1));
    if (!box.GetValid())
        box = a2dBoundingBox(0.0, 0.0);
    box.MapBbox(m_lworld);
    return box;
}

// ----------------------------------------------------------------------------
// restructuring one level
// ----------------------------------------------------------------------------

bool a2dCanvasObject::RemoveHierarchy()
{
    if (!HasChildren())
        return false;
    for (const a2dCanvasObjectPtr& child : Snapshot(m_childobjects))
    {
        if (!child || !child->HasChildren())
            continue;
        for (const a2dCanvasObjectPtr& grandchild : Snapshot(child->m_childobjects))
        {
            if (!grandchild || grandchild->GetRelease())
                continue;
            grandchild->m_lworld = child->m_lworld * grandchild->m_lworld;
            grandchild->SetPending(true);
            m_childobjects->push_front(grandchild);
            child->m_childobjects->RemoveFirst(grandchild);
        }
    }
    return true;
}

a2dCanvasObject* a2dCanvasObject::CreateHierarchy(a2dCanvasObjectFlagsMask mask, bool asReference)
{
    CreateChildObjectList();
    a2dCanvasObjectPtr group;
    for (auto it = m_childobjects->begin(); it != m_childobjects->end();)
    {
        a2dCanvasObjectPtr child = *it;
        if (!child || !child->CheckMask(mask))
        {
            ++it;
            continue;
        }
        if (!group)
            group = new a2dCanvasObject(0.0, 0.0);
        it = m_childobjects->erase(it);
        group->Append(child);
    }
    if (!group)
    {
        // No match: the list made above must not stay behind as an own empty list.
        FreeEmptyChildList();
        return nullptr;
    }

    group->SetRoot(m_root, true);
    group->SetIgnoreLayer(true);
    group->Update(updatemask_force);
    const a2dBoundingBox& box = group->GetBbox();
    const double minx = box.GetMinX();
    const double miny = box.GetMinY();

    for (const a2dCanvasObjectPtr& member : *group->m_childobjects)
    {
        if (!member)
            continue;
        member->m_lworld.Translate(-minx, -miny);
        member->SetPending(true);
    }

    if (asReference)
    {
        a2dCanvasObjectPtr reference = new a2dCanvasObjectReference(minx, miny, group);
        reference->SetRoot(m_root, true);
        Append(reference);
    }
    else
    {
        group->SetPosXY(minx, miny);
        Append(group);
    }
    Update(updatemask_force);
    // The group lives on in this object's list or in the reference.
    return group.Get();
}

void a2dCanvasObject::MakeReferencesUnique()
{
    if (m_childobjects != wxNullCanvasObjectList)
        m_childobjects->MakeReferencesUnique();
}

// ----------------------------------------------------------------------------
// walks
// ----------------------------------------------------------------------------

namespace
{
// The children of one stage of a walk. The stop flag is asked once, before the stage:
// a child that sets it keeps its own children out, not its siblings. Children that
// the walker's passOver answers true for are left out.
template <class Visit>
void WalkChildren(const a2dCanvasObjectList* list, bool recursiveOnes, bool otherOnes,
                  bool (*passOver)(const a2dObject*), Visit visit)
{
    const a2dWalkSnapshot<a2dCanvasObject> children(list->begin(), list->end(), list->size());
    // IsRecursive only answers; when both kinds are walked it need not be asked.
    const bool everyKind = recursiveOnes && otherOnes;
    for (const a2dCanvasObjectPtr& child : children)
    {
        if (!child || child->GetRelease())
            continue;
        if (!everyKind && (child->IsRecursive() ? !recursiveOnes : !otherOnes))
            continue;
        if (passOver && passOver(child.Get()))
            continue;
        visit(child.Get());
    }
}
} // namespace

void a2dCanvasObject::DoWalker(wxObject* parent, a2dWalkerIOHandler& handler)
{
    handler.Signal(parent, this, a2dWalker_CanvasObjectStart);
    a2dObject::DoWalker(parent, handler);

    const bool recursiveFirst = handler.m_recursiveChildrenFirst;
    auto visit = [this, &handler](a2dCanvasObject* child) { child->Walker(this, handler); };
    if (recursiveFirst && HasChildren() && !handler.m_stopWalking)
        WalkChildren(m_childobjects, true, false, handler.m_passOverChild, visit);
    if (handler.Signal(parent, this, a2dWalker_CanvasObjectBeforeChildren) && HasChildren() &&
        !handler.m_stopWalking)
        WalkChildren(m_childobjects, !recursiveFirst, true, handler.m_passOverChild, visit);
    if (handler.Signal(parent, this, a2dWalker_CanvasObjectAfterChildren) && HasChildren() &&
        !handler.m_stopWalking)
        WalkChildren(m_childobjects, !recursiveFirst, true, handler.m_passOverChild, visit);
    handler.Signal(parent, this, a2dWalker_CanvasObjectEnd);
}

void a2dCanvasObject::DependencyPending(a2dWalkerIOHandler& handler)
{
    if (!GetPending())
        return;
    a2dObject* above = handler.m_currentParent;
    if (!above || !above->IsKindOf(wxCLASSINFO(a2dCanvasObject)))
        return;
    a2dCanvasObject* parent = static_cast<a2dCanvasObject*>(above);
    if (parent->GetHighLight() && !parent->GetPending())
        parent->SetPending(true);
}

void a2dCanvasObject::WalkerWithContext(a2dIterC& ic, wxObject* parent,
                                        a2dWalkerIOHandlerWithContext& handler)
{
    if (handler.m_useCheck && GetCheck())
        return;
    ++handler.m_depth;
    handler.WalkTask(ic, parent, this, a2dWalker_ObjectStart);
    {
        a2dIterCUScope level(ic, this);
        DoWalkerWithContext(ic, parent, handler);
    }
    handler.WalkTask(ic, parent, this, a2dWalker_ObjectEnd);
    --handler.m_depth;
}

void a2dCanvasObject::DoWalkerWithContext(a2dIterC& ic, wxObject* parent,
                                          a2dWalkerIOHandlerWithContext& handler)
{
    const bool recursiveFirst = handler.m_recursiveChildrenFirst;
    auto visit = [this, &ic, &handler](a2dCanvasObject* child) {
        child->WalkerWithContext(ic, this, handler);
    };
    if (recursiveFirst && HasChildren() && !handler.m_stopWalking)
        WalkChildren(m_childobjects, true, false, handler.m_passOverChild, visit);
    if (handler.WalkTask(ic, parent, this, a2dWalker_CanvasObjectBeforeChildren) && HasChildren() &&
        !handler.m_stopWalking)
        WalkChildren(m_childobjects, !recursiveFirst, true, handler.m_passOverChild, visit);
    if (handler.WalkTask(ic, parent, this, a2dWalker_CanvasObjectAfterChildren) && HasChildren() &&
        !handler.m_stopWalking)
        WalkChildren(m_childobjects, !recursiveFirst, true, handler.m_passOverChild, visit);
}

void a2dCanvasObject::ForEach(void (*function)(a2dCanvasObject* object))
{
    wxCHECK_RET(function, "no function");
    a2dCanvasObjectPtr keep(GetRefCount() > 0 ? this : nullptr);
    function(this);
    if (m_childobjects != wxNullCanvasObjectList)
        for (const a2dCanvasObjectPtr& child : Snapshot(m_childobjects))
            if (child)
                function(child.Get());
}

void a2dCanvasObject::ForEach(void (a2dCanvasObject::*function)())
{
    wxCHECK_RET(function, "no function");
    a2dCanvasObjectPtr keep(GetRefCount() > 0 ? this : nullptr);
    (this->*function)();
    if (m_childobjects != wxNullCanvasObjectList)
        for (const a2dCanvasObjectPtr& child : Snapshot(m_childobjects))
            if (child)
                (child.Get()->*function)();
}

// ----------------------------------------------------------------------------
// event pass
// ----------------------------------------------------------------------------

bool a2dCanvasObject::ProcessChildEvents(a2dIterC& ic, wxUint8& state, a2dHitEvent& hitEvent)
{
    const wxUint8 wanted = state;
    size_t count = 0;
    bool anyProperty = false;
    bool anyOrdinary = false;
    if (m_childobjects != wxNullCanvasObjectList)
    {
        const std::vector<a2dCanvasObjectPtr> children = Snapshot(m_childobjects);
        for (auto it = children.rbegin(); it != children.rend(); ++it)
        {
            a2dCanvasObject* child = it->Get();
            if (!child)
                continue;
            ++count;
            anyProperty = anyProperty || child->GetIsProperty();
            anyOrdinary = anyOrdinary || !child->GetPrerenderaschild();

            bool considered;
            if (child->GetIsProperty())
                considered = (wanted & 0x4) != 0;
            else if (child->GetPrerenderaschild())
                considered = (wanted & 0x1) != 0;
            else
                considered = (wanted & 0x2) != 0;
            // Released children are out of every event pass.
            if (!considered || child->GetRelease())
                continue;
            if (ic.GetLayer() == child->GetLayer() || ic.GetLayer() == wxLAYER_ALL ||
                child->GetChildObjectsCount() > 0 || child->GetIgnoreLayer())
                child->ProcessCanvasObjectEvent(ic, hitEvent);
        }
    }

    state &= ~0x7;
    if (count > 0)
        state |= 0x1;
    if (anyProperty)
        state |= 0x4;
    if (count > 1 || (count == 1 && anyOrdinary))
        state |= 0x2;
    return hitEvent.m_processed;
}

namespace
{
// Whether an object below object holds the mouse; asks nothing else.
bool HoldsMouseBelow(const a2dCanvasObjectList* children)
{
    if (children == wxNullCanvasObjectList)
        return false;
    for (const a2dCanvasObjectPtr& child : *children)
        if (child && (child->GetMouseInObject() || HoldsMouseBelow(child->GetChildObjectList())))
            return true;
    return false;
}
} // namespace

void a2dCanvasObject::LeaveInObjects(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    // Without an object below that holds the mouse no event goes and no flag changes:
    // the pointer leaving the drawing need not copy every list below it.
    if (!HoldsMouseBelow(m_childobjects))
        return;
    const std::vector<a2dCanvasObjectPtr> children = Snapshot(m_childobjects);
    for (const a2dCanvasObjectPtr& child : children)
        if (child)
            child->LeaveInObjects(ic, hitEvent);

    wxMouseEvent mouse;
    if (wxMouseEvent* dispatched = dynamic_cast<wxMouseEvent*>(hitEvent.m_event))
        mouse = *dispatched;
    for (const a2dCanvasObjectPtr& child : children)
    {
        if (!child || !child->GetMouseInObject())
            continue;
        child->SetMouseInObject(false);
        a2dCanvasObjectMouseEvent leave(&ic, child.Get(), a2dEVT_OBJECT_LEAVE, hitEvent.m_xabs,
                                        hitEvent.m_yabs, mouse);
        hitEvent.m_processed = child->ProcessEvent(leave);
    }
}

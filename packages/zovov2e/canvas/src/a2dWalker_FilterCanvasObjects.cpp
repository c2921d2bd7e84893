#include "canvas/a2dWalker_FilterCanvasObjects.h"

#include <climits>

#include "canvas/a2dDrawing.h"
#include "canvas/a2dLayers.h"

wxIMPLEMENT_ABSTRACT_CLASS(a2dWalker_FilterCanvasObjects, a2dWalkerIOHandler);
wxIMPLEMENT_DYNAMIC_CLASS(a2dWalker_SetPendingFlags, a2dWalker_FilterCanvasObjects);
wxIMPLEMENT_DYNAMIC_CLASS(a2dWalker_ResetPendingFlags, a2dWalker_FilterCanvasObjects);

// ----------------------------------------------------------------------------
// a2dWalker_FilterCanvasObjects
// ----------------------------------------------------------------------------

a2dWalker_FilterCanvasObjects::a2dWalker_FilterCanvasObjects(a2dCanvasObjectFlagsMask mask)
{
    ResetFilter(mask);
}

a2dWalker_FilterCanvasObjects::a2dWalker_FilterCanvasObjects(const a2dPropertyIdList& ids,
                                                             a2dCanvasObjectFlagsMask mask)
{
    ResetFilter(mask);
    m_propertyIds = ids;
}

a2dWalker_FilterCanvasObjects::a2dWalker_FilterCanvasObjects(const a2dPropertyId* id,
                                                             a2dCanvasObjectFlagsMask mask)
{
    ResetFilter(mask);
    AddPropertyId(id);
}

void a2dWalker_FilterCanvasObjects::ResetFilter(a2dCanvasObjectFlagsMask mask)
{
    m_propertyIds.clear();
    m_mask = mask;
    m_classNames.clear();
    m_nameFilter.clear();
    m_id = -1;
    m_depth = INT32_MAX;
    m_bbox = a2dBoundingBox();
    m_bboxRelation = a2dBoundingBox::_IN;
    m_requireVisibleLayer = false;
    m_requireSelectableLayer = false;
    m_leaveStartObject = false;
    m_classesAllowed = true;
}

void a2dWalker_FilterCanvasObjects::Initialize()
{
    ResetFilter(a2dCanvasObjectFlags::ALL);
}

void a2dWalker_FilterCanvasObjects::AddPropertyId(const a2dPropertyId* id)
{
    wxCHECK_RET(id, "no property id");
    m_propertyIds.emplace_back(id);
}

bool a2dWalker_FilterCanvasObjects::PassesFilter(a2dCanvasObject* object)
{
    if (!object)
        return false;
    // The object's name is the pattern: an object named "*" matches every filter text.
    if (!m_nameFilter.empty() && !m_nameFilter.Matches(object->GetName()))
        return false;
    // All 64 bits: ids from 2^31 on must match as well.
    if (m_id != -1 && object->GetId() != m_id)
        return false;
    if (!object->CheckMask(m_mask))
        return false;
    if (m_requireVisibleLayer && m_requireSelectableLayer && object->GetRoot())
        if (a2dLayers* layers = object->GetRoot()->GetLayerSetup())
        {
            const a2dLayerInfo* info = layers->AddIfMissing(object->GetLayer());
            if (!info->GetVisible() || !info->GetSelectable())
                return false;
        }
    if (m_bbox.GetValid() && !(m_bbox.Intersect(object->GetBbox()) & m_bboxRelation))
        return false;
    for (const a2dSmrtPtr<const a2dPropertyId>& id : m_propertyIds)
        if (!object->CheckPropertyValue(id.Get(), wxEmptyString))
            return false;
    return true;
}

bool a2dWalker_FilterCanvasObjects::PassesClassFilter(a2dCanvasObject* object) const
{
    if (m_classNames.empty())
        return true;
    if (!object)
        return false;
    const bool listed = m_classNames.count(object->GetClassInfo()->GetClassName()) != 0;
    return listed == m_classesAllowed;
}

void a2dWalker_FilterCanvasObjects::LimitDepth(int event)
{
    // m_depth is the limit; the walk's own depth count is the base's.
    const int32_t current = a2dWalkerIOHandler::m_depth;
    if (event == a2dWalker_ObjectContentStart || current > m_depth)
        m_stopWalking = true;
    else if (event == a2dWalker_ObjectContentEnd && current < m_depth)
        m_stopWalking = false;
}

// ----------------------------------------------------------------------------
// a2dWalker_SetSpecificFlagsCanvasObjects and the pending walkers
// ----------------------------------------------------------------------------

a2dWalker_SetSpecificFlagsCanvasObjects::a2dWalker_SetSpecificFlagsCanvasObjects(
    a2dCanvasObjectFlagsMask which, a2dCanvasObjectFlagsMask mask)
    : a2dWalker_FilterCanvasObjects(mask), m_which(which)
{
}

a2dWalker_SetSpecificFlagsCanvasObjects::a2dWalker_SetSpecificFlagsCanvasObjects(
    a2dCanvasObjectFlagsMask which, const a2dPropertyIdList& ids, a2dCanvasObjectFlagsMask mask)
    : a2dWalker_FilterCanvasObjects(ids, mask), m_which(which)
{
}

a2dWalker_SetSpecificFlagsCanvasObjects::a2dWalker_SetSpecificFlagsCanvasObjects(
    a2dCanvasObjectFlagsMask which, const a2dPropertyId* id, a2dCanvasObjectFlagsMask mask)
    : a2dWalker_FilterCanvasObjects(id, mask), m_which(which)
{
}

bool a2dWalker_SetSpecificFlagsCanvasObjects::Start(a2dObject* object, bool value)
{
    if (!object)
        return false;
    m_value = value;
    object->Walker(nullptr, *this);
    return m_result;
}

bool a2dWalker_SetSpecificFlagsCanvasObjects::WalkTask(wxObject*, wxObject* object, int event)
{
    LimitDepth(event);
    // The toolkit's class test is much cheaper than the language's cast, and the
    // pending reset runs this at every object of every idle pass.
    if (event == a2dWalker_CanvasObjectStart && object && object->IsKindOf(wxCLASSINFO(a2dCanvasObject)))
        SetFlagsOf(static_cast<a2dCanvasObject*>(object));
    return event != a2dWalker_CanvasObjectAfterChildren;
}

void a2dWalker_SetSpecificFlagsCanvasObjects::SetFlagsOf(a2dCanvasObject* object)
{
    if (m_leaveStartObject && a2dWalkerIOHandler::m_depth == 1)
        return;
    if (PassesFilter(object) && PassesClassFilter(object))
    {
        object->SetSpecificFlags(m_value, m_which);
        m_result = true;
    }
}

a2dWalker_SetPendingFlags::a2dWalker_SetPendingFlags(a2dCanvasObjectFlagsMask which,
                                                     a2dCanvasObjectFlagsMask mask)
    : a2dWalker_SetSpecificFlagsCanvasObjects(which, mask)
{
}

void a2dWalker_SetPendingFlags::SetFlagsOf(a2dCanvasObject* object)
{
    if (!object->CheckMask(m_mask))
        return;
    object->SetPending(m_value);
    object->SetSelectPending(m_value);
    m_result = true;
}

a2dWalker_ResetPendingFlags::a2dWalker_ResetPendingFlags(a2dCanvasObjectFlagsMask which,
                                                         a2dCanvasObjectFlagsMask mask)
    : a2dWalker_SetSpecificFlagsCanvasObjects(which, mask)
{
}

void a2dWalker_ResetPendingFlags::SetFlagsOf(a2dCanvasObject* object)
{
    if (!object->GetPending() && !object->GetSelectPending())
        return;
    object->SetPending(m_value);
    object->SetSelectPending(m_value);
    m_result = true;
}

// ----------------------------------------------------------------------------
// collecting
// ----------------------------------------------------------------------------

a2dWalker_CollectCanvasObjects::a2dWalker_CollectCanvasObjects(a2dCanvasObjectFlagsMask mask)
    : a2dWalker_FilterCanvasObjects(mask)
{
}

a2dWalker_CollectCanvasObjects::a2dWalker_CollectCanvasObjects(const a2dPropertyIdList& ids,
                                                               a2dCanvasObjectFlagsMask mask)
    : a2dWalker_FilterCanvasObjects(ids, mask)
{
}

a2dWalker_CollectCanvasObjects::a2dWalker_CollectCanvasObjects(const a2dPropertyId* id,
                                                               a2dCanvasObjectFlagsMask mask)
    : a2dWalker_FilterCanvasObjects(id, mask)
{
}

void a2dWalker_CollectCanvasObjects::Initialize()
{
    m_found.clear();
}

bool a2dWalker_CollectCanvasObjects::Start(a2dObject* object)
{
    if (!object)
        return false;
    object->Walker(nullptr, *this);
    return m_result;
}

bool a2dWalker_CollectCanvasObjects::WalkTask(wxObject*, wxObject* object, int event)
{
    LimitDepth(event);
    if (event == a2dWalker_CanvasObjectStart)
    {
        a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object);
        if (PassesFilter(canvasObject) && PassesClassFilter(canvasObject))
        {
            m_found.push_back(canvasObject);
            m_result = true;
        }
    }
    return event != a2dWalker_CanvasObjectAfterChildren;
}

namespace
{
int CompareNames(const a2dCanvasObject* x, const a2dCanvasObject* y)
{
    return x->GetName().compare(y->GetName());
}

bool NameAscending(const a2dCanvasObject* x, const a2dCanvasObject* y)
{
    return CompareNames(x, y) < 0;
}

bool NameDescending(const a2dCanvasObject* x, const a2dCanvasObject* y)
{
    return CompareNames(x, y) > 0;
}

template <bool moreFirst>
bool ByChildCount(const a2dCanvasObject* x, const a2dCanvasObject* y)
{
    const size_t cx = x->GetChildObjectsCount();
    const size_t cy = y->GetChildObjectsCount();
    if (cx != cy)
        return moreFirst ? cx > cy : cx < cy;
    return CompareNames(x, y) < 0;
}
} // namespace

a2dWalker_CollectCanvasObjectsSet::a2dWalker_CollectCanvasObjectsSet(a2dCanvasObjectFlagsMask mask)
    : a2dWalker_FilterCanvasObjects(mask)
{
}

a2dWalker_CollectCanvasObjectsSet::a2dWalker_CollectCanvasObjectsSet(const a2dPropertyIdList& ids,
                                                                     a2dCanvasObjectFlagsMask mask)
    : a2dWalker_FilterCanvasObjects(ids, mask)
{
}

a2dWalker_CollectCanvasObjectsSet::a2dWalker_CollectCanvasObjectsSet(const a2dPropertyId* id,
                                                                     a2dCanvasObjectFlagsMask mask)
    : a2dWalker_FilterCanvasObjects(id, mask)
{
}

void a2dWalker_CollectCanvasObjectsSet::Initialize()
{
    m_foundSet.clear();
    m_onlyWithChildren = false;
    m_sortMode = 0;
}

bool a2dWalker_CollectCanvasObjectsSet::Start(a2dObject* object)
{
    switch (m_sortMode)
    {
        case 0: a2dCanvasObjectList::SetSortFunction(&NameAscending); break;
        case 1: a2dCanvasObjectList::SetSortFunction(&NameDescending); break;
        case 2: a2dCanvasObjectList::SetSortFunction(&ByChildCount<true>); break;
        case 3: a2dCanvasObjectList::SetSortFunction(&ByChildCount<false>); break;
        default: break;
    }
    if (!object)
        return false;
    object->Walker(nullptr, *this);
    return m_result;
}

bool a2dWalker_CollectCanvasObjectsSet::WalkTask(wxObject*, wxObject* object, int event)
{
    LimitDepth(event);
    if (event == a2dWalker_CanvasObjectStart)
    {
        a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object);
        if (PassesFilter(canvasObject) && PassesClassFilter(canvasObject))
        {
            if (!m_onlyWithChildren || canvasObject->GetChildObjectList() != wxNullCanvasObjectList)
                m_foundSet.insert(a2dCanvasObjectPtr(canvasObject));
            m_result = true;
        }
    }
    return event != a2dWalker_CanvasObjectAfterChildren;
}

#include "canvas/a2dCanvasObjectList.h"

#include "general/a2dRefMap.h"

namespace
{
// Constant-initialised pointer to the shared empty list, so that objects made during
// static initialisation may already point to it; they never read it before main.
a2dCanvasObjectList s_nullCanvasObjectList;

bool ClassMatches(const a2dCanvasObject* object, const wxString& classname)
{
    return classname.empty() || object->GetClassInfo()->GetClassName() == classname;
}

bool PropertyMatches(const a2dCanvasObject* object, const a2dPropertyId* propid,
                     const wxString& value = wxEmptyString)
{
    return !propid || object->CheckPropertyValue(propid, value);
}

// An invalid box matches every object; a valid one only objects wholly inside it.
bool BoxMatches(a2dCanvasObject* object, const a2dBoundingBox& box)
{
    return !box.GetValid() || box.Intersect(object->GetBbox()) == a2dBoundingBox::_IN;
}

bool Copies(a2dObject::CloneOptions options)
{
    return (options & a2dObject::clone_deep) != 0;
}

a2dCanvasObject* CloneObject(const a2dCanvasObject* object, a2dObject::CloneOptions options,
                             a2dRefMap* refs = nullptr)
{
    return dynamic_cast<a2dCanvasObject*>(object->Clone(options, refs));
}

// Takes the objects matching the mask out of items into moved, each in front of the one
// taken before it (reversed) or behind it (in order), and marks them pending.
void TakeMatching(a2dCanvasObjectList::Container& items, a2dCanvasObjectList::Container& moved,
                  a2dCanvasObjectFlagsMask mask, bool useCheck, bool reversed)
{
    for (auto it = items.begin(); it != items.end();)
    {
        a2dCanvasObject* object = it->Get();
        if (object && useCheck)
            object->SetCheck(false);
        if (!object || !object->CheckMask(mask))
        {
            ++it;
            continue;
        }
        auto next = std::next(it);
        moved.splice(reversed ? moved.begin() : moved.end(), items, it);
        it = next;
        object->SetPending(true);
        if (useCheck)
            object->SetCheck(true);
    }
}
} // namespace

a2dCanvasObjectList* const wxNullCanvasObjectList = &s_nullCanvasObjectList;

// ----------------------------------------------------------------------------
// construction, assignment, plain access
// ----------------------------------------------------------------------------

a2dCanvasObjectList::a2dCanvasObjectList() = default;

a2dCanvasObjectList::a2dCanvasObjectList(const a2dCanvasObjectList& other)
    : m_items(other.m_items)
{
}

a2dCanvasObjectList::~a2dCanvasObjectList() = default;

a2dCanvasObjectList& a2dCanvasObjectList::operator=(const a2dCanvasObjectList& other)
{
    wxCHECK_MSG(this != wxNullCanvasObjectList, *this, "this != wxNullCanvasObjectList");
    if (&other == wxNullCanvasObjectList || &other == this)
        return *this;
    m_items = other.m_items;
    return *this;
}

bool a2dCanvasObjectList::Writable() const
{
    wxCHECK_MSG(this != wxNullCanvasObjectList, false, "this != wxNullCanvasObjectList");
    return true;
}

void a2dCanvasObjectList::push_back(a2dCanvasObject* object)
{
    if (Writable())
        m_items.push_back(object);
}

void a2dCanvasObjectList::push_front(a2dCanvasObject* object)
{
    if (Writable())
        m_items.push_front(object);
}

a2dCanvasObjectList::iterator a2dCanvasObjectList::insert(iterator before, a2dCanvasObject* object)
{
    if (!Writable())
        return before;
    return m_items.insert(before, object);
}

// ----------------------------------------------------------------------------
// copies
// ----------------------------------------------------------------------------

a2dCanvasObjectList* a2dCanvasObjectList::Clone(a2dObject::CloneOptions options) const
{
    if (this == wxNullCanvasObjectList)
        return wxNullCanvasObjectList;
    a2dCanvasObjectList* result = new a2dCanvasObjectList;
    for (const a2dCanvasObjectPtr& object : m_items)
    {
        if (object && (options & a2dObject::clone_childs))
            result->m_items.push_back(CloneObject(object, options));
        else
            result->m_items.push_back(object);
    }
    return result;
}

a2dCanvasObjectList* a2dCanvasObjectList::Clone(a2dCanvasObjectFlagsMask mask,
                                                a2dObject::CloneOptions options,
                                                std::vector<long>* objectsIndex,
                                                const a2dBoundingBox& box) const
{
    if (this == wxNullCanvasObjectList)
        return wxNullCanvasObjectList;
    a2dCanvasObjectList* result = new a2dCanvasObjectList;
    long position = 0;
    for (const a2dCanvasObjectPtr& object : m_items)
    {
        if (object && object->GetRelease())
            continue;
        const long index = position++;
        if (!object || !object->CheckMask(mask) || !BoxMatches(object, box))
            continue;
        result->m_items.push_back(Copies(options) ? CloneObject(object, options) : object.Get());
        if (objectsIndex)
            objectsIndex->push_back(index);
    }
    return result;
}

a2dCanvasObjectList* a2dCanvasObjectList::CloneChecked(a2dObject::CloneOptions options,
                                                       std::vector<long>* objectsIndex) const
{
    if (this == wxNullCanvasObjectList)
        return wxNullCanvasObjectList;
    a2dCanvasObjectList* result = new a2dCanvasObjectList;
    long position = 0;
    for (const a2dCanvasObjectPtr& object : m_items)
    {
        if (object && object->GetRelease())
            continue;
        const long index = position++;
        if (!object || !object->GetCheck())
            continue;
        result->m_items.push_back(Copies(options) ? CloneObject(object, options) : object.Get());
        if (objectsIndex)
            objectsIndex->push_back(index);
    }
    return result;
}

void a2dCanvasObjectList::MakeReferencesUnique()
{
    for (a2dCanvasObjectPtr& entry : m_items)
    {
        if (!entry)
            continue;
        // This entry and the temporary make two; more means someone else holds it.
        const a2dCanvasObjectPtr object = entry;
        if (object->GetRefCount() > 2)
            entry = CloneObject(object, a2dObject::clone_deep);
    }
}

// ----------------------------------------------------------------------------
// insertion and plain look-ups
// ----------------------------------------------------------------------------

void a2dCanvasObjectList::Insert(size_t before, a2dCanvasObject* object, bool ignoreReleased)
{
    wxCHECK_RET(object, "cannot insert a null object");
    if (!Writable())
        return;
    iterator position = m_items.begin();
    if (ignoreReleased)
    {
        // Behind the before-th entry that is not flagged for release.
        size_t counted = 0;
        while (counted < before && position != m_items.end())
        {
            if (!*position || !(*position)->GetRelease())
                ++counted;
            ++position;
        }
    }
    else if (before >= m_items.size())
        position = m_items.end();
    else
        std::advance(position, before);
    m_items.insert(position, object);
    object->SetPending(true);
}

int a2dCanvasObjectList::IndexOf(a2dCanvasObject* object) const
{
    int index = 0;
    for (const a2dCanvasObjectPtr& entry : m_items)
    {
        if (entry.Get() == object)
            return index;
        ++index;
    }
    return -1;
}

a2dCanvasObject* a2dCanvasObjectList::FindObject(a2dCanvasObject* object) const
{
    if (!object)
        return nullptr;
    for (const a2dCanvasObjectPtr& entry : m_items)
        if (entry.Get() == object)
            return object;
    return nullptr;
}

bool a2dCanvasObjectList::RemoveFirst(a2dCanvasObject* object)
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it)
        if (it->Get() == object)
        {
            m_items.erase(it);
            return true;
        }
    return false;
}

// ----------------------------------------------------------------------------
// searches
// ----------------------------------------------------------------------------

a2dCanvasObject* a2dCanvasObjectList::Find(const wxString& objectname, const wxString& classname,
                                           a2dCanvasObjectFlagsMask mask,
                                           const a2dPropertyId* propid,
                                           const wxString& valueAsString, int64_t id) const
{
    for (const a2dCanvasObjectPtr& object : m_items)
    {
        if (!object)
            continue;
        if (!objectname.empty() && !objectname.Matches(object->GetName()))
            continue;
        if (!ClassMatches(object, classname))
            continue;
        if (id != 0 && object->GetId() != id)
            continue;
        if (!PropertyMatches(object, propid, valueAsString))
            continue;
        if (!object->CheckMask(mask))
            continue;
        return object.Get();
    }
    return nullptr;
}

int a2dCanvasObjectList::CollectObjects(a2dCanvasObjectList* total, const wxString& classname,
                                        a2dCanvasObjectFlagsMask mask,
                                        const a2dPropertyId* propid,
                                        const a2dBoundingBox& box) const
{
    const bool deposit = total && total != wxNullCanvasObjectList;
    int count = 0;
    for (const a2dCanvasObjectPtr& object : m_items)
    {
        if (!object || !BoxMatches(object, box) || !ClassMatches(object, classname) ||
            !PropertyMatches(object, propid) || !object->CheckMask(mask))
            continue;
        ++count;
        if (deposit)
            total->m_items.push_back(object);
    }
    return count;
}

bool a2dCanvasObjectList::SwitchNamed(const wxString& objectname, a2dCanvasObject* object)
{
    wxCHECK_MSG(object, false, "cannot switch to a null object");
    for (a2dCanvasObjectPtr& entry : m_items)
        if (entry && entry->GetName() == objectname)
        {
            object->SetRoot(entry->GetRoot(), false);
            entry = object;
            return true;
        }
    return false;
}

a2dBoundingBox a2dCanvasObjectList::GetBbox(a2dCanvasObjectFlagsMask mask) const
{
    a2dBoundingBox box;
    for (const a2dCanvasObjectPtr& object : m_items)
        if (object && !object->GetRelease() && object->CheckMask(mask))
            box.Expand(object->GetBbox());
    return box;
}

// ----------------------------------------------------------------------------
// moving objects between lists
// ----------------------------------------------------------------------------

int a2dCanvasObjectList::MoveObjectsTo(a2dCanvasObjectList* target, const wxString& classname,
                                       a2dCanvasObjectFlagsMask mask, const a2dPropertyId* propid)
{
    std::vector<iterator> matches;
    for (auto it = m_items.begin(); it != m_items.end(); ++it)
    {
        const a2dCanvasObjectPtr& object = *it;
        if (object && ClassMatches(object, classname) && PropertyMatches(object, propid) &&
            object->CheckMask(mask))
            matches.push_back(it);
    }
    if (target && target != wxNullCanvasObjectList)
        for (iterator it : matches)
            target->m_items.splice(target->m_items.end(), m_items, it);
    return static_cast<int>(matches.size());
}

int a2dCanvasObjectList::MoveObjectsFrom(a2dCanvasObjectList* source, const wxString& classname,
                                         a2dCanvasObjectFlagsMask mask, const a2dPropertyId* propid)
{
    wxCHECK_MSG(source, 0, "no source list");
    return source->MoveObjectsTo(this, classname, mask, propid);
}

// ----------------------------------------------------------------------------
// removal
// ----------------------------------------------------------------------------

int a2dCanvasObjectList::Release(a2dCanvasObjectFlagsMask mask, const wxString& classname,
                                 const a2dPropertyId* propid, const wxString& objectname, bool now)
{
    int count = 0;
    for (auto it = m_items.begin(); it != m_items.end();)
    {
        a2dCanvasObject* object = it->Get();
        const bool match = object && ClassMatches(object, classname) &&
                           PropertyMatches(object, propid) &&
                           (objectname.empty() || object->GetName() == objectname) &&
                           object->CheckMask(mask);
        if (!match)
        {
            ++it;
            continue;
        }
        ++count;
        if (now)
            it = m_items.erase(it);
        else
        {
            object->SetRelease(true);
            object->SetPending(true);
            ++it;
        }
    }
    return count;
}

int a2dCanvasObjectList::Release(a2dCanvasObject* object, bool backwards, bool all, bool now,
                                 const a2dPropertyId* propid)
{
    if (!object || !PropertyMatches(object, propid))
        return 0;
    // Alive until the last entry is handled, whatever the entries held.
    const a2dCanvasObjectPtr hold(object);
    int count = 0;
    auto handle = [&](iterator it) {
        ++count;
        if (now)
            return m_items.erase(it);
        object->SetRelease(true);
        object->SetPending(true);
        return std::next(it);
    };
    if (backwards)
    {
        for (auto it = m_items.end(); it != m_items.begin();)
        {
            --it;
            if (it->Get() != object)
                continue;
            it = handle(it);
            if (!all)
                break;
        }
    }
    else
    {
        for (auto it = m_items.begin(); it != m_items.end();)
        {
            if (it->Get() != object)
            {
                ++it;
                continue;
            }
            it = handle(it);
            if (!all)
                break;
        }
    }
    return count;
}

bool a2dCanvasObjectList::DropDuplicates(const wxString& classname)
{
    bool removed = false;
    for (auto it = m_items.begin(); it != m_items.end(); ++it)
    {
        if (!*it || !ClassMatches(*it, classname))
            continue;
        for (auto later = std::next(it); later != m_items.end();)
        {
            if (later->Get() == it->Get())
            {
                later = m_items.erase(later);
                removed = true;
            }
            else
                ++later;
        }
    }
    return removed;
}

// ----------------------------------------------------------------------------
// changing the matching objects in place
// ----------------------------------------------------------------------------

bool a2dCanvasObjectList::SetSpecificFlags(bool value, a2dCanvasObjectFlagsMask which,
                                           const wxString& classname,
                                           a2dCanvasObjectFlagsMask whichObjects,
                                           const a2dBoundingBox& box, const a2dAffineMatrix& matrix)
{
    bool any = false;
    for (const a2dCanvasObjectPtr& object : m_items)
    {
        if (!object || !ClassMatches(object, classname) || !object->CheckMask(whichObjects))
            continue;
        if (box.GetValid() && box.Intersect(object->GetMappedBbox(matrix)) != a2dBoundingBox::_IN)
            continue;
        object->SetSpecificFlags(value, which);
        any = true;
    }
    return any;
}

bool a2dCanvasObjectList::AssignLayer(wxUint16 layer, a2dCanvasObjectFlagsMask mask)
{
    bool any = false;
    for (const a2dCanvasObjectPtr& object : m_items)
        if (object && object->CheckMask(mask))
        {
            object->SetLayer(layer);
            any = true;
        }
    return any;
}

void a2dCanvasObjectList::ApplyTransform(const a2dAffineMatrix& matrix, const wxString& classname,
                                         a2dCanvasObjectFlagsMask mask, const a2dPropertyId* propid)
{
    for (const a2dCanvasObjectPtr& object : m_items)
        if (object && ClassMatches(object, classname) && PropertyMatches(object, propid) &&
            object->CheckMask(mask))
        {
            object->m_lworld = matrix * object->m_lworld;
            object->SetPending(true);
        }
}

void a2dCanvasObjectList::AssignTransform(const a2dAffineMatrix& matrix, const wxString& classname,
                                          a2dCanvasObjectFlagsMask mask, const a2dPropertyId* propid)
{
    for (const a2dCanvasObjectPtr& object : m_items)
        if (object && ClassMatches(object, classname) && PropertyMatches(object, propid) &&
            object->CheckMask(mask))
        {
            object->m_lworld = matrix;
            object->SetPending(true);
        }
}

int a2dCanvasObjectList::MoveBy(double dx, double dy, a2dCanvasObjectFlagsMask mask, int layer,
                                bool useCheck)
{
    int count = 0;
    for (const a2dCanvasObjectPtr& object : m_items)
    {
        if (!object)
            continue;
        if (useCheck)
            object->SetCheck(false);
        if (!object->CheckMask(mask))
            continue;
        object->m_lworld.Translate(dx, dy);
        object->SetPending(true);
        if (layer != -1)
            object->SetLayer(static_cast<wxUint16>(layer));
        if (useCheck)
            object->SetCheck(true);
        ++count;
    }
    return count;
}

int a2dCanvasObjectList::MoveToBack(a2dCanvasObjectFlagsMask mask, bool useCheck)
{
    // Each goes in front of the one moved before it.
    Container moved;
    TakeMatching(m_items, moved, mask, useCheck, true);
    const int count = static_cast<int>(moved.size());
    m_items.splice(m_items.begin(), moved);
    return count;
}

int a2dCanvasObjectList::MoveToTop(a2dCanvasObjectFlagsMask mask, bool useCheck)
{
    Container moved;
    TakeMatching(m_items, moved, mask, useCheck, false);
    const int count = static_cast<int>(moved.size());
    m_items.splice(m_items.end(), moved);
    return count;
}

int a2dCanvasObjectList::DuplicateObjects(double dx, double dy, a2dCanvasObjectFlagsMask mask,
                                          int layer, bool useCheck)
{
    // One map for the whole operation: an object shared by several copied objects is
    // copied once.
    a2dSmrtPtr<a2dRefMap> refs(new a2dRefMap);
    int count = 0;
    // The copies go in front, so walking on from the first source never meets them.
    for (auto it = m_items.begin(); it != m_items.end(); ++it)
    {
        a2dCanvasObject* object = it->Get();
        if (!object)
            continue;
        if (useCheck)
            object->SetCheck(false);
        if (!object->CheckMask(mask))
            continue;
        a2dCanvasObject* copy = CloneObject(object, a2dObject::clone_deep, refs.Get());
        if (!copy)
            continue;
        m_items.push_front(copy);
        copy->m_lworld.Translate(dx, dy);
        copy->SetPending(true);
        copy->SetSpecificFlags(false, mask);
        if (useCheck)
            copy->SetCheck(true);
        if (layer != -1)
            copy->SetLayer(static_cast<wxUint16>(layer));
        ++count;
    }
    refs->LinkReferences();
    return count;
}

// ----------------------------------------------------------------------------
// sorting
// ----------------------------------------------------------------------------

a2dCanvasObjectList::SortFunction& a2dCanvasObjectList::SortSlot()
{
    static SortFunction slot = nullptr;
    return slot;
}

void a2dCanvasObjectList::Sort()
{
    const SortFunction compare = SortSlot();
    wxCHECK_RET(compare, "no sort function installed");
    // Null entries go first, so the order stays a strict weak ordering.
    m_items.sort([compare](const a2dCanvasObjectPtr& x, const a2dCanvasObjectPtr& y) {
        if (!x || !y)
            return !x && y;
        return compare(x.Get(), y.Get());
    });
}

namespace
{
// Ascending on the first coordinate (x or y), then on the other, ascending or descending.
template <bool xFirst, bool thenDescending>
bool ByPosition(const a2dCanvasObject* x, const a2dCanvasObject* y)
{
    const double x1 = xFirst ? x->GetPosX() : x->GetPosY();
    const double y1 = xFirst ? y->GetPosX() : y->GetPosY();
    if (x1 != y1)
        return x1 < y1;
    const double x2 = xFirst ? x->GetPosY() : x->GetPosX();
    const double y2 = xFirst ? y->GetPosY() : y->GetPosX();
    return thenDescending ? x2 > y2 : x2 < y2;
}
} // namespace

void a2dCanvasObjectList::SortByXThenY()
{
    SetSortFunction(&ByPosition<true, false>);
    Sort();
}

void a2dCanvasObjectList::SortByXThenYDescending()
{
    SetSortFunction(&ByPosition<true, true>);
    Sort();
}

void a2dCanvasObjectList::SortByYThenX()
{
    SetSortFunction(&ByPosition<false, false>);
    Sort();
}

void a2dCanvasObjectList::SortByYThenXDescending()
{
    SetSortFunction(&ByPosition<false, true>);
    Sort();
}

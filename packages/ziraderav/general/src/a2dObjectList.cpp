#include "general/a2dObjectList.h"

#include <wx/utils.h>

a2dObjectList* wxNullRefObjectList = nullptr;

namespace
{
bool ClassMatches(const a2dObject* object, const wxString& className)
{
    if (className.empty())
        return true;
    return object && object->GetClassInfo() && className == object->GetClassInfo()->GetClassName();
}
} // namespace

a2dObjectList::~a2dObjectList()
{
    clear();
}

a2dObjectList::iterator a2dObjectList::erase(iterator position)
{
    // The entry leaves the list before its object may be destroyed, so that a
    // destructor looking at this list sees it consistent.
    a2dSmrtPtr<a2dObject> object = std::move(*position);
    return m_entries.erase(position);
}

void a2dObjectList::pop_front()
{
    if (!m_entries.empty())
        erase(m_entries.begin());
}

void a2dObjectList::pop_back()
{
    if (!m_entries.empty())
        erase(std::prev(m_entries.end()));
}

bool a2dObjectList::remove(a2dObject* object)
{
    bool removed = false;
    for (iterator entry = m_entries.begin(); entry != m_entries.end();)
    {
        if (entry->Get() == object)
        {
            entry = erase(entry);
            removed = true;
        }
        else
            ++entry;
    }
    return removed;
}

void a2dObjectList::clear()
{
    while (!m_entries.empty())
        erase(m_entries.begin());
}

a2dObjectList* a2dObjectList::Clone() const
{
    if (this == wxNullRefObjectList)
        return wxNullRefObjectList;
    a2dObjectList* copy = new a2dObjectList;
    for (const auto& entry : m_entries)
        copy->push_back(entry.Get());
    return copy;
}

void a2dObjectList::UnshareObjects()
{
    for (auto& entry : m_entries)
    {
        if (!entry || entry->GetRefCount() <= 1)
            continue;
        a2dObject* copy = entry->Clone(a2dObject::clone_flat, nullptr);
        // An object that cannot be copied stays shared.
        if (copy)
            entry = copy;
    }
}

bool a2dObjectList::RemoveByClassName(const wxString& className, bool all)
{
    bool removed = false;
    for (iterator entry = m_entries.begin(); entry != m_entries.end();)
    {
        if (ClassMatches(entry->Get(), className))
        {
            entry = erase(entry);
            removed = true;
            if (!all)
                break;
        }
        else
            ++entry;
    }
    return removed;
}

a2dObject* a2dObjectList::FindByClassAndName(const wxString& className, const wxString& name) const
{
    for (const auto& entry : m_entries)
    {
        if (!ClassMatches(entry.Get(), className))
            continue;
        if (name.empty())
            return entry.Get();
        if (entry && entry->GetName() == name)
            return entry.Get();
    }
    return nullptr;
}

int a2dObjectList::CollectMatching(a2dObjectList* target, const wxString& namePattern,
                                   const wxString& className) const
{
    const bool deposit = target && target != wxNullRefObjectList;
    int count = 0;
    // Walks only the entries present at the start, so that collecting into this
    // list itself ends.
    size_t remaining = m_entries.size();
    for (auto entry = m_entries.begin(); remaining > 0; ++entry, --remaining)
    {
        if (!ClassMatches(entry->Get(), className))
            continue;
        if (!namePattern.empty() && !(*entry && wxMatchWild(namePattern, (*entry)->GetName(), false)))
            continue;
        ++count;
        if (deposit)
            target->push_back(entry->Get());
    }
    return count;
}

#include "general/a2dPropertyList.h"
#include "general/a2dNamedProperty.h"
#include "general/a2dPropertyId.h"

#include <algorithm>

a2dPropertyList::a2dPropertyList() = default;

a2dPropertyList::a2dPropertyList(const a2dPropertyList& other)
{
    m_items.reserve(other.m_items.size());
    for (const auto& property : other.m_items)
        m_items.emplace_back(property->Clone(a2dObject::clone_flat));
}

a2dPropertyList& a2dPropertyList::operator=(const a2dPropertyList& other)
{
    if (this != &other)
    {
        Container copy;
        copy.reserve(other.m_items.size());
        for (const auto& property : other.m_items)
            copy.emplace_back(property->Clone(a2dObject::clone_flat));
        m_items.swap(copy);
    }
    return *this;
}

a2dPropertyList::~a2dPropertyList() = default;

a2dNamedProperty* a2dPropertyList::front() const
{
    return m_items.empty() ? nullptr : m_items.front().Get();
}

a2dNamedProperty* a2dPropertyList::at(size_t index) const
{
    return index < m_items.size() ? m_items[index].Get() : nullptr;
}

void a2dPropertyList::push_back(a2dNamedProperty* property)
{
    wxCHECK_RET(property, "null property");
    m_items.emplace_back(property);
}

void a2dPropertyList::clear()
{
    // Released one by one while the list is already empty, in case a property's
    // destruction reaches back into this list.
    Container old;
    old.swap(m_items);
}

bool a2dPropertyList::Remove(const a2dPropertyId* id, bool all)
{
    bool removed = false;
    for (auto it = m_items.begin(); it != m_items.end();)
    {
        if ((*it)->GetId() == id)
        {
            it = m_items.erase(it);
            removed = true;
            if (!all)
                break;
        }
        else
            ++it;
    }
    return removed;
}

void a2dPropertyList::RemoveTransient()
{
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [](const a2dSmrtPtr<a2dNamedProperty>& property) {
                                     const a2dPropertyId* id = property->GetId();
                                     return id && id->IsTransient();
                                 }),
                  m_items.end());
}

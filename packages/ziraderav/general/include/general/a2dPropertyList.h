// The ordered list of counted properties that every a2dObject owns.
#pragma once

#include <vector>

#include "general/a2dSmrtPtr.h"

class a2dNamedProperty;
class a2dPropertyId;

class a2dPropertyList
{
public:
    typedef std::vector<a2dSmrtPtr<a2dNamedProperty>> Container;
    typedef Container::iterator iterator;
    typedef Container::const_iterator const_iterator;

    a2dPropertyList();
    // Copies hold clones of every entry, in order (no clone options, no reference map).
    a2dPropertyList(const a2dPropertyList& other);
    a2dPropertyList& operator=(const a2dPropertyList& other);
    ~a2dPropertyList();

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    a2dNamedProperty* front() const;
    a2dNamedProperty* at(size_t index) const;

    // Appends; the list takes a reference.
    void push_back(a2dNamedProperty* property);
    // Releases every entry.
    void clear();
    // Removes the first entry with id, or every one when all; true when any was removed.
    bool Remove(const a2dPropertyId* id, bool all = false);
    // Removes every entry whose id is transient.
    void RemoveTransient();

private:
    Container m_items;
};

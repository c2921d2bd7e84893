// a2dObjectList: a list of counted references to a2dObjects, with searches and
// clean-ups by class name and object name.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <list>

#include "general/a2dObject.h"

class a2dObjectList
{
public:
    typedef std::list<a2dSmrtPtr<a2dObject>> Entries;
    typedef Entries::iterator iterator;
    typedef Entries::const_iterator const_iterator;

    a2dObjectList() = default;
    // Gives back the reference of every entry, first entry first.
    ~a2dObjectList();

    // Copies go through Clone, which knows the shared empty instance.
    a2dObjectList(const a2dObjectList&) = delete;
    a2dObjectList& operator=(const a2dObjectList&) = delete;

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    size_t GetCount() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    a2dObject* front() const { return m_entries.empty() ? nullptr : m_entries.front().Get(); }
    a2dObject* back() const { return m_entries.empty() ? nullptr : m_entries.back().Get(); }

    // Each added entry takes a reference to its object (which may be null).
    void push_back(a2dObject* object) { m_entries.emplace_back(object); }
    void push_front(a2dObject* object) { m_entries.emplace_front(object); }
    iterator insert(iterator position, a2dObject* object) { return m_entries.emplace(position, object); }

    // Each removed entry gives back its reference.
    iterator erase(iterator position);
    void pop_front();
    void pop_back();
    // Removes the entries that refer to object; true when there was one.
    bool remove(a2dObject* object);
    void clear();

    // A copy holding the same objects (each referenced once more), owned by the
    // caller; the shared empty instance answers itself.
    a2dObjectList* Clone() const;

    // Replaces every object that is also referenced elsewhere by a copy of its own.
    void UnshareObjects();

    // Removes the first entry (all of them with all) whose object's class name is
    // className; an empty name matches every entry.
    bool RemoveByClassName(const wxString& className = wxEmptyString, bool all = false);

    // The object of the first entry of the class (empty: any) and, when name is not
    // empty, of that name.
    a2dObject* FindByClassAndName(const wxString& className = wxEmptyString,
                                  const wxString& name = wxEmptyString) const;

    // Counts the entries of the class (empty: any) whose name matches the wildcard
    // pattern (empty: any), and appends them to target unless that is null or the
    // shared empty instance.
    int CollectMatching(a2dObjectList* target, const wxString& namePattern = wxEmptyString,
                        const wxString& className = wxEmptyString) const;

private:
    Entries m_entries;
};

// The shared empty list that stands for "no list" where an operation takes an
// optional target; created and destroyed by the document/view module.
extern a2dObjectList* wxNullRefObjectList;

// Renumbering of pasted modules: each id that is taken in the target gets the
// smallest id from 1 that is free in the target and among the pasted ones; the
// others keep theirs. Answers the map of old to new ids.
#pragma once

#include <map>
#include <set>
#include <vector>

std::map<int, int> QzMapPasteIds(std::vector<int*>& ids, const std::set<int>& taken);

// Replaces every reference found in idMap by its new id.
void QzMapPasteRefs(std::vector<int>& refs, const std::map<int, int>& idMap);

// The lists of pasted elements (function modules, peripheral devices) keep entries
// with an id in m_Id.
template <class Entry>
bool QzHasEntryId(const std::vector<Entry>& entries, int id)
{
    for (const Entry& entry : entries)
        if (entry.m_Id == id)
            return true;
    return false;
}

// QzMapPasteIds for the pasted entries against the ids the target's entries take.
template <class Entry>
std::map<int, int> QzMapPastedEntryIds(std::vector<Entry>& pasted, const std::vector<Entry>& target)
{
    std::set<int> taken;
    for (const Entry& entry : target)
        taken.insert(entry.m_Id);
    std::vector<int*> ids;
    for (Entry& entry : pasted)
        ids.push_back(&entry.m_Id);
    return QzMapPasteIds(ids, taken);
}

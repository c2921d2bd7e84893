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

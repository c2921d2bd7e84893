#include "QzPasteIds.h"

std::map<int, int> QzMapPasteIds(std::vector<int*>& ids, const std::set<int>& taken)
{
    std::set<int> used = taken;
    std::map<int, int> idMap;
    for (int* id : ids)
    {
        int next = *id;
        if (used.count(next))
        {
            next = 1;
            while (used.count(next))
                ++next;
        }
        used.insert(next);
        idMap[*id] = next;
        *id = next;
    }
    return idMap;
}

void QzMapPasteRefs(std::vector<int>& refs, const std::map<int, int>& idMap)
{
    for (int& ref : refs)
    {
        const auto found = idMap.find(ref);
        if (found != idMap.end())
            ref = found->second;
    }
}

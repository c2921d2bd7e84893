// The caller's share of a conversion result: a new list to delete, or the shared
// empty list, which is never deleted.
#pragma once

#include "canvas/a2dCanvasObjectList.h"

struct a2dOwnedObjectList
{
    explicit a2dOwnedObjectList(a2dCanvasObjectList* list) : m_list(list) {}
    ~a2dOwnedObjectList()
    {
        if (m_list && m_list != wxNullCanvasObjectList)
            delete m_list;
    }
    a2dOwnedObjectList(const a2dOwnedObjectList&) = delete;
    a2dOwnedObjectList& operator=(const a2dOwnedObjectList&) = delete;
    bool Empty() const { return !m_list || m_list == wxNullCanvasObjectList; }

    a2dCanvasObjectList* m_list;
};

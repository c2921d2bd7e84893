// a2dWalkSnapshot: the entries of a list as they are when a stage of a walk starts,
// each one held, so that the walk's tasks may add or remove entries meanwhile.
#pragma once

#include <cstddef>
#include <vector>

#include "general/a2dSmrtPtr.h"

// Most objects have few children and few properties, and a walk takes a snapshot at
// every object that has any: up to N entries sit in the snapshot itself, so such a
// stage does not allocate. Entries are released first to last, as a vector releases
// them, so objects that only the snapshot still held go in the same order.
template <class T, size_t N = 4>
class a2dWalkSnapshot
{
public:
    // count: the number of entries from first to last (a hint for where they go).
    template <class Iterator>
    a2dWalkSnapshot(Iterator first, Iterator last, size_t count)
    {
        if (count > N)
            m_more.reserve(count);
        for (; first != last; ++first)
            Add(*first);
    }

    ~a2dWalkSnapshot()
    {
        for (size_t i = 0; i < m_inlineCount; ++i)
            m_inline[i] = nullptr;
    }

    a2dWalkSnapshot(const a2dWalkSnapshot&) = delete;
    a2dWalkSnapshot& operator=(const a2dWalkSnapshot&) = delete;

    const a2dSmrtPtr<T>* begin() const { return m_more.empty() ? m_inline : m_more.data(); }
    const a2dSmrtPtr<T>* end() const { return m_more.empty() ? m_inline + m_inlineCount : m_more.data() + m_more.size(); }
    size_t size() const { return m_more.empty() ? m_inlineCount : m_more.size(); }

private:
    void Add(const a2dSmrtPtr<T>& entry)
    {
        if (m_more.empty() && m_inlineCount < N && m_more.capacity() == 0)
        {
            m_inline[m_inlineCount++] = entry;
            return;
        }
        if (m_more.empty())
        {
            // More entries than the hint said: the ones kept here move over, in order.
            for (size_t i = 0; i < m_inlineCount; ++i)
                m_more.push_back(std::move(m_inline[i]));
            m_inlineCount = 0;
        }
        m_more.push_back(entry);
    }

    a2dSmrtPtr<T> m_inline[N];
    size_t m_inlineCount = 0;
    std::vector<a2dSmrtPtr<T>> m_more;
};

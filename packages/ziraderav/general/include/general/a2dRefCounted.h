// One rule for giving back a reference, shared by every class that counts its owners.
#pragma once

#include <wx/debug.h>

#include <cstdint>

// Drops one reference. A count that goes below zero is a Release too many and is
// reported with the class's own text. True when no reference is left: the caller
// deletes the object, exactly once, since the count is back at zero. An object that
// was never owned is therefore deleted by one Release (with the report); a
// non-dynamic object's count never gets there.
inline bool a2dDropReference(int32_t& count, const char* extraRelease)
{
    if (--count > 0)
        return false;
    if (count < 0)
    {
        wxFAIL_COND_MSG("m_refcount >= 0", extraRelease);
        count = 0;
    }
    return true;
}

// Counted base for the small shared classes outside the object tree (vertices,
// path segments, property ids, properties, iteration levels). T gives its report
// text through a static ExtraReleaseText(). Copies start without owners.
template <class T>
class a2dRefCounted
{
public:
    T* Own()
    {
        ++m_refcount;
        return static_cast<T*>(this);
    }
    const T* Own() const
    {
        ++m_refcount;
        return static_cast<const T*>(this);
    }
    // True when the last reference went and the object was deleted.
    bool Release() const
    {
        if (!a2dDropReference(m_refcount, T::ExtraReleaseText()))
            return false;
        delete static_cast<const T*>(this);
        return true;
    }
    int GetRefCount() const { return m_refcount; }

protected:
    a2dRefCounted() = default;
    a2dRefCounted(const a2dRefCounted&) {}
    a2dRefCounted& operator=(const a2dRefCounted&) { return *this; }
    ~a2dRefCounted() = default;

private:
    mutable int32_t m_refcount = 0;
};

// Owning and non-owning pointers over the kit's reference-counted objects.
#pragma once

#include <cstddef>
#include <utility>

// Owning pointer over any class that offers Own() and Release(): every a2dObject,
// and the property classes and property ids, which keep counts of their own.
template <class T>
class a2dSmrtPtr
{
public:
    typedef T TType;

    a2dSmrtPtr() = default;
    a2dSmrtPtr(T* object)
        : m_ptr(object)
    {
        if (m_ptr)
            m_ptr->Own();
    }
    a2dSmrtPtr(const a2dSmrtPtr& other)
        : a2dSmrtPtr(other.m_ptr)
    {
    }
    template <class U>
    a2dSmrtPtr(const a2dSmrtPtr<U>& other)
        : a2dSmrtPtr(other.Get())
    {
    }
    a2dSmrtPtr(a2dSmrtPtr&& other) noexcept
        : m_ptr(other.m_ptr)
    {
        other.m_ptr = nullptr;
    }
    ~a2dSmrtPtr()
    {
        if (m_ptr)
            m_ptr->Release();
    }

    // Own the new target first, so that assigning the held pointer is safe.
    a2dSmrtPtr& operator=(T* object)
    {
        if (object)
            object->Own();
        T* old = m_ptr;
        m_ptr = object;
        if (old)
            old->Release();
        return *this;
    }
    a2dSmrtPtr& operator=(const a2dSmrtPtr& other) { return *this = other.m_ptr; }
    template <class U>
    a2dSmrtPtr& operator=(const a2dSmrtPtr<U>& other)
    {
        return *this = other.Get();
    }
    a2dSmrtPtr& operator=(a2dSmrtPtr&& other) noexcept
    {
        if (this != &other)
        {
            T* old = m_ptr;
            m_ptr = other.m_ptr;
            other.m_ptr = nullptr;
            if (old)
                old->Release();
        }
        return *this;
    }

    T* Get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    operator T*() const { return m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }

    // Drops the reference without releasing it; the caller takes it over.
    T* Detach()
    {
        T* old = m_ptr;
        m_ptr = nullptr;
        return old;
    }

    bool operator==(const T* other) const { return m_ptr == other; }
    bool operator!=(const T* other) const { return m_ptr != other; }
    bool operator==(const a2dSmrtPtr& other) const { return m_ptr == other.m_ptr; }
    bool operator!=(const a2dSmrtPtr& other) const { return m_ptr != other.m_ptr; }
    bool operator==(std::nullptr_t) const { return m_ptr == nullptr; }
    bool operator!=(std::nullptr_t) const { return m_ptr != nullptr; }

private:
    T* m_ptr = nullptr;
};

class a2dObject;

// Chain link of a non-owning pointer; the target clears every link of its chain
// when it is destroyed. The typed pointer below is what callers use.
class a2dAutoZeroPtrBase
{
public:
    a2dObject* GetRaw() const { return m_target; }

protected:
    a2dAutoZeroPtrBase() = default;
    ~a2dAutoZeroPtrBase() { Unlink(); }

    void Assign(a2dObject* object);
    void Unlink();

private:
    friend class a2dObject;

    a2dObject* m_target = nullptr;
    a2dAutoZeroPtrBase* m_next = nullptr;
    a2dAutoZeroPtrBase* m_prev = nullptr;
};

// Non-owning pointer to an a2dObject (or a derived class) that is set to null when
// its target dies. Holding it does not change the target's reference count.
template <class T>
class a2dAutoZeroPtr : public a2dAutoZeroPtrBase
{
public:
    a2dAutoZeroPtr() = default;
    a2dAutoZeroPtr(T* object) { Assign(object); }
    a2dAutoZeroPtr(const a2dAutoZeroPtr& other)
        : a2dAutoZeroPtrBase()
    {
        Assign(other.Get());
    }
    ~a2dAutoZeroPtr() = default;

    a2dAutoZeroPtr& operator=(T* object)
    {
        Assign(object);
        return *this;
    }
    a2dAutoZeroPtr& operator=(const a2dAutoZeroPtr& other)
    {
        Assign(other.Get());
        return *this;
    }

    T* Get() const { return static_cast<T*>(GetRaw()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    operator T*() const { return Get(); }

    bool operator==(const T* other) const { return Get() == other; }
    bool operator!=(const T* other) const { return Get() != other; }
    bool operator==(const a2dAutoZeroPtr& other) const { return Get() == other.Get(); }
    bool operator!=(const a2dAutoZeroPtr& other) const { return Get() != other.Get(); }
};

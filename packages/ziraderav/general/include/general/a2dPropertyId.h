// Property ids: the name of a kind of property and how its value is read from and
// written to an object (a data member, an accessor pair, or the property list).
#pragma once

#include <wx/string.h>
#include <wx/log.h>
#include <wx/debug.h>

#include <cstdint>
#include <functional>

#include "general/a2dSmrtPtr.h"
#include "general/a2dObject.h"
#include "general/a2dNamedProperty.h"

class a2dPropertyId : public a2dRefCounted<a2dPropertyId>
{
public:
    typedef unsigned int Flags;
    // Flag bits, fixed throughout the system.
    enum : Flags
    {
        flag_none = 0x000,
        transient = 0x001,  // never saved
        memberOnly = 0x004, // without member or setter nothing is stored
        multiple = 0x020,   // setting appends instead of assigning
        deepClone = 0x040,  // held objects are cloned with clone option 2
        noRedraw = 0x100,   // a change does not make a drawn object redraw
        runtime = 0x200,    // created while the program ran
        sendEvent = 0x800,  // a change is announced with an a2dComEvent

        // Names by which the canvas code knows the same bits.
        flag_temporary = transient,
        flag_onlymember = memberOnly,
        flag_multiple = multiple,
        flag_clonedeep = deepClone,
        flag_norender = noRedraw,
        flag_userDefined = runtime,
        flag_notify = sendEvent,
    };
    // Flags of the set operations.
    enum SetFlags : unsigned int
    {
        set_none = 0x00,
        setOnlyMember = 0x10,     // only through a member or setter, never in the list
        setRemoveExisting = 0x40, // first remove every property with this id

        set_onlymember = setOnlyMember,
        set_removeproperties = setRemoveExisting,
    };

    a2dPropertyId(const wxString& name, Flags flags);
    virtual ~a2dPropertyId();

    a2dPropertyId(const a2dPropertyId&) = delete;
    a2dPropertyId& operator=(const a2dPropertyId&) = delete;

    virtual wxString GetName() const { return m_name; }
    virtual const a2dPropertyId* GetMainId() const { return this; }
    virtual const a2dPropertyId* GetSubId() const { return nullptr; }
    virtual bool IsSameId(const a2dPropertyId* other) const { return other == this; }
    virtual a2dNamedProperty* MakePropertyFromString(const wxString& text) const;
    virtual a2dNamedProperty* CreatePropertyFromObject(const a2dObject* object) const;
    virtual void SetNamedPropertyToObject(a2dObject* object, const a2dNamedProperty* property) const;
    // Whether property is of the class this id stores (readers check before setting).
    virtual bool FitsProperty(const a2dNamedProperty&) const { return true; }
    // The names the canvas code uses for the same operations.
    inline bool IsEqual(const a2dPropertyId* other) const { return IsSameId(other); }
    inline a2dNamedProperty* CreatePropertyFromString(const wxString& text) const
    {
        return MakePropertyFromString(text);
    }
    // Never turns the default value into a property: null when there is no value.
    inline a2dNamedProperty* GetPropertyAsNamedProperty(const a2dObject* object) const
    {
        return CreatePropertyFromObject(object);
    }

    // Counted like the other shared objects; the registry holds one reference.
    static const char* ExtraReleaseText() { return "a2dPropertyId Own/Release not matched (extra Release calls)"; }

    Flags GetFlags() const { return m_flags; }
    // True when every bit of mask is set.
    bool CheckFlags(Flags mask) const { return (m_flags & mask) == mask; }
    bool IsTransient() const { return CheckFlags(transient); }
    inline bool IsTemporary() const { return IsTransient(); }

    // Removes every property with this id from the object's list.
    void RemovePropertyFromObject(a2dObject* object) const;

protected:
    // Steps shared by the set operations: the id must be this one and be known to
    // the object's class (warnings otherwise).
    bool CheckSetTarget(a2dObject* object, const a2dNamedProperty* property) const;
    // Stores a list property: assign to the first entry with this id, or append a
    // clone (always a clone with the multiple flag), then announce the change.
    void StoreInList(a2dObject* object, const a2dNamedProperty* property) const;

private:
    wxString m_name;
    Flags m_flags;
};

// Reports the verifying downcast's assertion when property is not of class P.
template <class P>
inline const P* a2dCheckedPropertyCast(const a2dNamedProperty* property)
{
    const P* typed = dynamic_cast<const P*>(property);
    if (!typed && property)
        wxFAIL_MSG("wxStaticCast() used incorrectly");
    return typed;
}

// A copy (clone options 7) of the first property with id that object stores, when it
// is of class P; none otherwise.
template <class P>
inline a2dNamedProperty* a2dCloneStoredProperty(const a2dObject* object, const a2dPropertyId* id)
{
    const a2dNamedProperty* found = object->FindProperty(id, 0);
    if (!found)
        return nullptr;
    a2dNamedProperty* copy = found->Clone(a2dObject::clone_deep);
    if (!a2dCheckedPropertyCast<P>(copy))
    {
        delete copy;
        return nullptr;
    }
    return copy;
}

// A property id for values of type T held by the property class P. Bound to a data
// member, to an accessor pair, or to nothing (the value lives in the property list).
template <class T, class P>
class a2dPropertyIdTyped : public a2dPropertyId
{
public:
    typedef T ValueType;
    typedef P PropertyType;

    // Unbound: the value lives in the object's property list.
    a2dPropertyIdTyped(const wxString& name, Flags flags, const T& defaultValue)
        : a2dPropertyId(name, flags), m_defaultvalue(defaultValue)
    {
    }
    a2dPropertyIdTyped(const wxString& name, Flags flags)
        : a2dPropertyId(name, flags), m_defaultvalue()
    {
    }

    // Bound to a data member of class C.
    template <class C>
    a2dPropertyIdTyped(const wxString& name, Flags flags, T C::*member)
        : a2dPropertyId(name, flags), m_defaultvalue()
    {
        m_member = [member](const a2dObject* object) -> T* {
            const C* owner = CheckedOwner<C>(object);
            return owner ? const_cast<T*>(&(owner->*member)) : nullptr;
        };
    }

    // Bound to accessors by value.
    template <class C>
    a2dPropertyIdTyped(const wxString& name, Flags flags, T (C::*getter)() const, void (C::*setter)(T))
        : a2dPropertyId(name, flags), m_defaultvalue()
    {
        SetGetByValue<C>(getter);
        if (setter)
            m_setByValue = [setter](a2dObject* object, const T& value) {
                if (C* owner = const_cast<C*>(CheckedOwner<C>(object)))
                    (owner->*setter)(value);
            };
    }

    // Bound to accessors by reference.
    template <class C>
    a2dPropertyIdTyped(const wxString& name, Flags flags, const T& (C::*getter)() const,
                       void (C::*setter)(const T&))
        : a2dPropertyId(name, flags), m_defaultvalue()
    {
        if (getter)
            m_getByRef = [getter](const a2dObject* object, T& out) {
                const C* owner = CheckedOwner<C>(object);
                if (!owner)
                    return false;
                out = (owner->*getter)();
                return true;
            };
        SetSetByRef<C>(setter);
    }

    // Getter by value, setter by reference.
    template <class C>
    a2dPropertyIdTyped(const wxString& name, Flags flags, T (C::*getter)() const,
                       void (C::*setter)(const T&))
        : a2dPropertyId(name, flags), m_defaultvalue()
    {
        SetGetByValue<C>(getter);
        SetSetByRef<C>(setter);
    }

    // Binds an unbound id to accessor functions after construction (values that are
    // not reached through one plain member function, e.g. bit-field flags).
    void SetAccessors(std::function<T(const a2dObject*)> getter,
                      std::function<void(a2dObject*, const T&)> setter)
    {
        if (getter)
            m_getByValue = [getter](const a2dObject* object, T& out) {
                out = getter(object);
                return true;
            };
        m_setByValue = std::move(setter);
    }

    const T& GetDefaultValue() const { return m_defaultvalue; }
    bool HasMember() const { return bool(m_member); }
    bool HasSetter() const { return m_setByValue || m_setByRef; }

    // The object's value: member, getter by value, getter by reference, stored
    // property, or else the default.
    T GetPropertyValue(const a2dObject* object) const
    {
        if (m_member)
        {
            if (T* value = m_member(object))
                return *value;
            return m_defaultvalue;
        }
        if (m_getByValue || m_getByRef)
        {
            T value = m_defaultvalue;
            if (m_getByValue)
                m_getByValue(object, value);
            else
                m_getByRef(object, value);
            return value;
        }
        const a2dNamedProperty* found = object->FindProperty(this, 0);
        if (!found)
            return m_defaultvalue;
        const P* typed = a2dCheckedPropertyCast<P>(found);
        return typed ? T(typed->GetValue()) : m_defaultvalue;
    }

    void SetPropertyValue(a2dObject* object, const T& value, unsigned int setflags = 0) const
    {
        P property(this, value);
        SetPropertyToObject(object, &property, setflags);
    }

    inline void SetPropertyToObject(a2dObject* object, const T& value, unsigned int setflags = 0) const
    {
        SetPropertyValue(object, value, setflags);
    }

    void SetPropertyToObject(a2dObject* object, const a2dNamedProperty* property,
                             unsigned int setflags = 0) const
    {
        if (!CheckSetTarget(object, property))
            return;
        if (setflags & setRemoveExisting)
            object->RemoveProperty(this, true);
        const P* typed = a2dCheckedPropertyCast<P>(property);
        if (!typed)
            return;
        if (m_member || m_setByValue || m_setByRef)
        {
            if (m_member)
            {
                if (T* member = m_member(object))
                    *member = typed->GetValue();
            }
            else if (m_setByValue)
                m_setByValue(object, typed->GetValue());
            else
            {
                T copy = typed->GetValue();
                m_setByRef(object, copy);
            }
            object->OnPropertyChanged(property->GetId());
            return;
        }
        if (CheckFlags(memberOnly) || (setflags & setOnlyMember))
            return;
        StoreInList(object, property);
    }

    a2dNamedProperty* MakePropertyFromString(const wxString& text) const override
    {
        return P::CreateFromText(this, text);
    }

    a2dNamedProperty* CreatePropertyFromObject(const a2dObject* object) const override
    {
        if (m_member)
        {
            T* value = m_member(object);
            return value ? new P(this, *value) : nullptr;
        }
        if (m_getByValue)
        {
            T value = m_defaultvalue;
            if (!m_getByValue(object, value))
                return nullptr;
            return new P(this, value);
        }
        return a2dCloneStoredProperty<P>(object, this);
    }

    void SetNamedPropertyToObject(a2dObject* object, const a2dNamedProperty* property) const override
    {
        if (!a2dCheckedPropertyCast<P>(property))
            return;
        SetPropertyToObject(object, property, 0);
    }
    bool FitsProperty(const a2dNamedProperty& property) const override
    {
        return dynamic_cast<const P*>(&property) != nullptr;
    }

    // The placeholder id of this value type for values carried outside any object.
    static const a2dPropertyIdTyped* GetDummy()
    {
        static a2dSmrtPtr<const a2dPropertyIdTyped> dummy(new a2dPropertyIdTyped("__dummy__", 0));
        return dummy.Get();
    }

private:
    template <class C>
    static const C* CheckedOwner(const a2dObject* object)
    {
        const C* owner = dynamic_cast<const C*>(object);
        if (!owner)
            wxFAIL_MSG("wxStaticCast() used incorrectly");
        return owner;
    }
    template <class C>
    void SetGetByValue(T (C::*getter)() const)
    {
        if (getter)
            m_getByValue = [getter](const a2dObject* object, T& out) {
                const C* owner = CheckedOwner<C>(object);
                if (!owner)
                    return false;
                out = (owner->*getter)();
                return true;
            };
    }
    template <class C>
    void SetSetByRef(void (C::*setter)(const T&))
    {
        if (setter)
            m_setByRef = [setter](a2dObject* object, const T& value) {
                if (C* owner = const_cast<C*>(CheckedOwner<C>(object)))
                    (owner->*setter)(value);
            };
    }

    std::function<bool(const a2dObject*, T&)> m_getByValue;
    std::function<bool(const a2dObject*, T&)> m_getByRef;
    std::function<void(a2dObject*, const T&)> m_setByValue;
    std::function<void(a2dObject*, const T&)> m_setByRef;
    std::function<T*(const a2dObject*)> m_member;
    T m_defaultvalue;
};

// The id of properties that are their own value (no binding, no default).
template <class P>
class a2dPropertyIdProp : public a2dPropertyId
{
public:
    a2dPropertyIdProp(const wxString& name, Flags flags)
        : a2dPropertyId(name, flags)
    {
    }

    a2dNamedProperty* CreatePropertyFromObject(const a2dObject* object) const override
    {
        return a2dCloneStoredProperty<P>(object, this);
    }

    inline void SetPropertyToObject(a2dObject* object, const a2dNamedProperty* property) const
    {
        SetNamedPropertyToObject(object, property);
    }

    bool FitsProperty(const a2dNamedProperty& property) const override
    {
        return dynamic_cast<const P*>(&property) != nullptr;
    }

    void SetNamedPropertyToObject(a2dObject* object, const a2dNamedProperty* property) const override
    {
        if (!CheckSetTarget(object, property))
            return;
        if (!a2dCheckedPropertyCast<P>(property))
            return;
        if (CheckFlags(memberOnly))
            return;
        StoreInList(object, property);
    }
};

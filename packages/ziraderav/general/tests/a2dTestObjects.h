// Small concrete objects for the foundation's tests.
#pragma once

#include "general/a2dObject.h"
#include "general/a2dPropertyId.h"
#include "general/a2dValueProperties.h"
#include "general/a2dObjectProperties.h"
#include "general/a2dRefMap.h"

// A plain object; counts its destructions.
class TestObject : public a2dObject
{
public:
    TestObject() = default;
    TestObject(const TestObject& other, CloneOptions options, a2dRefMap* refs)
        : a2dObject(other, options, refs), m_value(other.m_value)
    {
    }
    ~TestObject() override { ++Destroyed(); }

    static int& Destroyed()
    {
        static int count = 0;
        return count;
    }

    int m_value = 0;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override
    {
        return new TestObject(*this, options, refs);
    }
};

// An object with ids of its own: bound to a member, to accessors by value and by
// reference, and unbound ones with the various flags.
class TestPropertyObject : public TestObject
{
    A2D_DECLARE_PROPERTY_IDS()

public:
    TestPropertyObject() = default;
    TestPropertyObject(const TestPropertyObject& other, CloneOptions options, a2dRefMap* refs)
        : TestObject(other, options, refs), m_width(other.m_width), m_height(other.m_height),
          m_label(other.m_label)
    {
    }

    double GetHeight() const { return m_height; }
    void SetHeight(double height) { m_height = height; }
    const wxString& GetLabel() const { return m_label; }
    void SetLabel(const wxString& label) { m_label = label; }

    void OnPropertyChanged(const a2dPropertyId* id) override
    {
        m_changes.push_back(id);
        TestObject::OnPropertyChanged(id);
    }

    int32_t m_width = 0;
    double m_height = 0;
    wxString m_label;
    std::vector<const a2dPropertyId*> m_changes;

    static a2dPropertyIdInt32* PROPID_Width;      // data member
    static a2dPropertyIdDouble* PROPID_Height;    // accessors by value
    static a2dPropertyIdString* PROPID_Label;     // accessors by reference
    static a2dPropertyIdInt32* PROPID_Count;      // unbound, default 7
    static a2dPropertyIdString* PROPID_Tag;       // unbound, multiple
    static a2dPropertyIdInt32* PROPID_MemberOnly; // unbound, memberOnly
    static a2dPropertyIdBool* PROPID_Notify;      // unbound, sendEvent
    static a2dPropertyIdInt32* PROPID_Scratch;    // unbound, transient
    static a2dPropertyIdRefObject* PROPID_Ref;    // object held, deepClone
    static a2dPropertyIdRefObject* PROPID_Shared; // object held, shared on copy

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override
    {
        return new TestPropertyObject(*this, options, refs);
    }
};

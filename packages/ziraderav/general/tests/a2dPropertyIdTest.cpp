// Property ids: binding precedence, the set steps with their warnings and flags,
// properties made from objects and texts, placeholder ids and property-valued ids.
#include "testsupport/a2dTestSupport.h"

#include "a2dTestObjects.h"
#include "general/a2dComEvent.h"

#include <vector>

namespace
{

// One int32 value per binding kind, each also reachable by a decoy list entry.
class BindingObject : public TestObject
{
    A2D_DECLARE_PROPERTY_IDS()

public:
    int32_t GetByValue() const { return m_byValue; }
    void SetByValue(int32_t value) { m_byValue = value; }
    const int32_t& GetByRef() const { return m_byRef; }
    void SetByRef(const int32_t& value) { m_byRef = value; }
    int32_t GetMixed() const { return m_mixed; }
    void SetMixed(const int32_t& value) { m_mixed = value; }

    void OnPropertyChanged(const a2dPropertyId* id) override
    {
        m_changes.push_back(id);
        TestObject::OnPropertyChanged(id);
    }

    int32_t m_member = 1;
    int32_t m_byValue = 2;
    int32_t m_byRef = 3;
    int32_t m_mixed = 4;
    std::vector<const a2dPropertyId*> m_changes;

    static a2dPropertyIdInt32* PROPID_Member;
    static a2dPropertyIdInt32* PROPID_ByValue;
    static a2dPropertyIdInt32* PROPID_ByRef;
    static a2dPropertyIdInt32* PROPID_Mixed;
    static a2dPropertyIdInt32* PROPID_Unbound;
    static a2dPropertyIdProp<a2dStringProperty>* PROPID_Style;
    static a2dPropertyIdProp<a2dStringProperty>* PROPID_StyleMulti;

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new BindingObject; }
};

A2D_IMPLEMENT_PROPERTY_IDS(BindingObject, TestObject)

a2dPropertyIdInt32* BindingObject::PROPID_Member = nullptr;
a2dPropertyIdInt32* BindingObject::PROPID_ByValue = nullptr;
a2dPropertyIdInt32* BindingObject::PROPID_ByRef = nullptr;
a2dPropertyIdInt32* BindingObject::PROPID_Mixed = nullptr;
a2dPropertyIdInt32* BindingObject::PROPID_Unbound = nullptr;
a2dPropertyIdProp<a2dStringProperty>* BindingObject::PROPID_Style = nullptr;
a2dPropertyIdProp<a2dStringProperty>* BindingObject::PROPID_StyleMulti = nullptr;

struct BindingInit
{
    BindingInit()
    {
        typedef BindingObject B;
        B::PROPID_Member = new a2dPropertyIdInt32("Member", 0, &B::m_member);
        B::AddPropertyId(B::PROPID_Member);
        B::PROPID_ByValue = new a2dPropertyIdInt32("ByValue", 0, &B::GetByValue, &B::SetByValue);
        B::AddPropertyId(B::PROPID_ByValue);
        B::PROPID_ByRef = new a2dPropertyIdInt32("ByRef", 0, &B::GetByRef, &B::SetByRef);
        B::AddPropertyId(B::PROPID_ByRef);
        B::PROPID_Mixed = new a2dPropertyIdInt32("Mixed", 0, &B::GetMixed, &B::SetMixed);
        B::AddPropertyId(B::PROPID_Mixed);
        B::PROPID_Unbound = new a2dPropertyIdInt32("Unbound", 0, 5);
        B::AddPropertyId(B::PROPID_Unbound);
        B::PROPID_Style = new a2dPropertyIdProp<a2dStringProperty>("Style", 0);
        B::AddPropertyId(B::PROPID_Style);
        B::PROPID_StyleMulti = new a2dPropertyIdProp<a2dStringProperty>("StyleMulti", a2dPropertyId::multiple);
        B::AddPropertyId(B::PROPID_StyleMulti);
    }
} s_bindingInit;

typedef TestPropertyObject TPO;

template <class T>
a2dSmrtPtr<T> Make()
{
    return a2dSmrtPtr<T>(new T);
}

size_t CountEntries(const a2dObject& object, const a2dPropertyId* id)
{
    size_t count = 0;
    for (const auto& property : object.GetPropertyList())
        if (property->GetId() == id)
            ++count;
    return count;
}

// An id that reports its destruction.
class CountedId : public a2dPropertyIdInt32
{
public:
    explicit CountedId(bool* destroyed) : a2dPropertyIdInt32("Counted", 0, 0), m_destroyed(destroyed) {}
    ~CountedId() override { *m_destroyed = true; }

private:
    bool* m_destroyed;
};

} // namespace

// ----------------------------------------------------------------------------
// binding precedence
// ----------------------------------------------------------------------------

struct PrecedenceCase
{
    const char* what;
    a2dPropertyIdInt32* const* id;
    int32_t value;   // GetPropertyValue with a decoy 99 in the list
    int32_t created; // CreatePropertyFromObject with the same decoy
};

TEST(a2dPropertyIdTest, BindingPrecedenceMemberGetterByValueGetterByReferenceList)
{
    typedef BindingObject B;
    const PrecedenceCase cases[] = {
        { "member", &B::PROPID_Member, 1, 1 },
        { "getter by value", &B::PROPID_ByValue, 2, 2 },
        // CreatePropertyFromObject does not consult the getter by reference.
        { "getter by reference", &B::PROPID_ByRef, 3, 99 },
        { "getter by value, setter by reference", &B::PROPID_Mixed, 4, 4 },
        { "unbound", &B::PROPID_Unbound, 99, 99 },
    };
    for (const auto& c : cases)
    {
        auto object = Make<B>();
        const a2dPropertyIdInt32* id = *c.id;
        object->AddProperty(new a2dInt32Property(id, 99));
        EXPECT_EQ(id->GetPropertyValue(object), c.value) << c.what;
        a2dSmrtPtr<a2dNamedProperty> created(id->CreatePropertyFromObject(object));
        ASSERT_NE(created.Get(), nullptr) << c.what;
        EXPECT_EQ(created->GetInt32(), c.created) << c.what;
        EXPECT_EQ(created->GetId(), id) << c.what;
        EXPECT_NE(created.Get(), object->FindProperty(id)) << c.what;
    }
}

TEST(a2dPropertyIdTest, UnboundIdWithoutPropertyReportsItsDefault)
{
    auto object = Make<BindingObject>();
    EXPECT_EQ(BindingObject::PROPID_Unbound->GetPropertyValue(object), 5);
    EXPECT_EQ(BindingObject::PROPID_Unbound->CreatePropertyFromObject(object), nullptr);
    EXPECT_EQ(a2dObject::PROPID_Name->GetPropertyValue(object), "");
    EXPECT_EQ(TPO::PROPID_Count->GetPropertyValue(Make<TPO>()), 7);
}

TEST(a2dPropertyIdTest, BoundIdsWriteTheObjectAndNotTheList)
{
    typedef BindingObject B;
    struct Case
    {
        const char* what;
        a2dPropertyIdInt32* const* id;
        int32_t B::*field;
    };
    const Case cases[] = {
        { "member", &B::PROPID_Member, &B::m_member },
        { "setter by value", &B::PROPID_ByValue, &B::m_byValue },
        { "setter by reference", &B::PROPID_ByRef, &B::m_byRef },
        { "setter by reference, getter by value", &B::PROPID_Mixed, &B::m_mixed },
    };
    for (const auto& c : cases)
    {
        auto object = Make<B>();
        const a2dPropertyIdInt32* id = *c.id;
        id->SetPropertyValue(object, 40);
        EXPECT_EQ((*object).*c.field, 40) << c.what;
        EXPECT_TRUE(object->GetPropertyList().empty()) << c.what;
        EXPECT_EQ(object->m_changes, (std::vector<const a2dPropertyId*>{ id })) << c.what;
        // setOnlyMember does not stop a bound id.
        id->SetPropertyValue(object, 41, a2dPropertyId::setOnlyMember);
        EXPECT_EQ((*object).*c.field, 41) << c.what;
        EXPECT_EQ(id->GetPropertyValue(object), 41) << c.what;
    }
}

TEST(a2dPropertyIdTest, CheckIdChangesTheFlagAndStoresNothing)
{
    auto object = Make<TPO>();
    a2dObject::PROPID_Check->SetPropertyValue(object, true);
    EXPECT_TRUE(object->GetCheck());
    EXPECT_TRUE(object->GetPropertyList().empty());
    EXPECT_TRUE(a2dObject::PROPID_Check->GetPropertyValue(object));
    object->SetCheck(false);
    EXPECT_FALSE(a2dObject::PROPID_Check->GetPropertyValue(object));
}

// ----------------------------------------------------------------------------
// storing in the list
// ----------------------------------------------------------------------------

TEST(a2dPropertyIdTest, UnboundIdAssignsToTheStoredPropertyMultipleAppends)
{
    auto object = Make<TPO>();
    TPO::PROPID_Count->SetPropertyValue(object, 1);
    a2dNamedProperty* stored = object->FindProperty(TPO::PROPID_Count);
    TPO::PROPID_Count->SetPropertyValue(object, 2);
    EXPECT_EQ(CountEntries(*object, TPO::PROPID_Count), 1u);
    EXPECT_EQ(object->FindProperty(TPO::PROPID_Count), stored); // assigned in place
    EXPECT_EQ(stored->GetInt32(), 2);

    TPO::PROPID_Tag->SetPropertyValue(object, "a");
    TPO::PROPID_Tag->SetPropertyValue(object, "b");
    ASSERT_EQ(CountEntries(*object, TPO::PROPID_Tag), 2u);
    EXPECT_EQ(object->FindProperty(TPO::PROPID_Tag)->GetString(), "a");
    EXPECT_EQ(object->m_changes.size(), 4u);
}

TEST(a2dPropertyIdTest, SetRemoveExistingLeavesExactlyOneProperty)
{
    auto object = Make<TPO>();
    object->AddProperty(new a2dInt32Property(TPO::PROPID_Count, 1));
    object->AddProperty(new a2dInt32Property(TPO::PROPID_Count, 2));
    TPO::PROPID_Count->SetPropertyValue(object, 3, a2dPropertyId::setRemoveExisting);
    EXPECT_EQ(CountEntries(*object, TPO::PROPID_Count), 1u);
    EXPECT_EQ(TPO::PROPID_Count->GetPropertyValue(object), 3);

    TPO::PROPID_Tag->SetPropertyValue(object, "a");
    TPO::PROPID_Tag->SetPropertyValue(object, "b");
    TPO::PROPID_Tag->SetPropertyValue(object, "c", a2dPropertyId::setRemoveExisting);
    ASSERT_EQ(CountEntries(*object, TPO::PROPID_Tag), 1u);
    EXPECT_EQ(TPO::PROPID_Tag->GetPropertyValue(object), "c");
}

TEST(a2dPropertyIdTest, MemberOnlyOrSetOnlyMemberOnUnboundIdStoresAndAnnouncesNothing)
{
    struct Case
    {
        const char* what;
        const a2dPropertyIdInt32* id;
        unsigned int setflags;
    };
    const Case cases[] = {
        { "memberOnly id", TPO::PROPID_MemberOnly, 0 },
        { "setOnlyMember flag", TPO::PROPID_Count, a2dPropertyId::setOnlyMember },
    };
    for (const auto& c : cases)
    {
        auto object = Make<TPO>();
        c.id->SetPropertyValue(object, 9, c.setflags);
        EXPECT_TRUE(object->GetPropertyList().empty()) << c.what;
        EXPECT_TRUE(object->m_changes.empty()) << c.what;
    }
    // Through SetProperty only SetProperty's own notice remains.
    auto object = Make<TPO>();
    object->SetProperty(a2dInt32Property(TPO::PROPID_MemberOnly, 9));
    EXPECT_TRUE(object->GetPropertyList().empty());
    EXPECT_EQ(object->m_changes.size(), 1u);
}

TEST(a2dPropertyIdTest, MismatchedIdWarnsWithBothNamesAndChangesNothing)
{
    auto object = Make<TPO>();
    a2dTest::ClearLogs();
    a2dInt32Property width(TPO::PROPID_Width, 5);
    TPO::PROPID_Count->SetPropertyToObject(object, &width);
    EXPECT_TRUE(a2dTest::LogContains(
        "a2dNamedProperty Id with name Width does not fit propertyId to set with name: Count", wxLOG_Warning));
    EXPECT_TRUE(object->GetPropertyList().empty());
    EXPECT_EQ(object->m_width, 0);
    EXPECT_TRUE(object->m_changes.empty());
}

TEST(a2dPropertyIdTest, IdUnknownToTheClassWarnsWithObjectAndIdName)
{
    auto object = Make<TPO>();
    object->SetName("valve");
    object->m_changes.clear();
    a2dTest::ClearLogs();
    BindingObject::PROPID_Unbound->SetPropertyValue(object, 3);
    EXPECT_TRUE(a2dTest::LogContains("object with name valve does not have propertyId with name: Unbound",
                                     wxLOG_Warning));
    EXPECT_EQ(object->GetPropertyList().size(), 1u);
    EXPECT_TRUE(object->m_changes.empty());
}

TEST(a2dPropertyIdTest, PropertyOfTheWrongClassSetsNothing)
{
    auto object = Make<TPO>();
    a2dStringProperty wrong(TPO::PROPID_Count, "12");
    A2D_EXPECT_ASSERT(TPO::PROPID_Count->SetPropertyToObject(object, &wrong), "wxStaticCast() used incorrectly");
    A2D_EXPECT_ASSERT(TPO::PROPID_Count->SetNamedPropertyToObject(object, &wrong),
                      "wxStaticCast() used incorrectly");
    // The id check comes first: a warning, no assertion.
    a2dTest::ClearLogs();
    A2D_EXPECT_NO_ASSERT(TPO::PROPID_Width->SetPropertyToObject(object, &wrong));
    EXPECT_TRUE(a2dTest::LogContains("does not fit propertyId to set with name: Width", wxLOG_Warning));
    EXPECT_TRUE(object->GetPropertyList().empty());
    EXPECT_TRUE(object->m_changes.empty());
}

TEST(a2dPropertyIdTest, StoredPropertyOfTheWrongClassGivesTheDefault)
{
    auto object = Make<TPO>();
    object->AddProperty(new a2dStringProperty(TPO::PROPID_Count, "12"));
    int32_t value = -1;
    A2D_EXPECT_ASSERT(value = TPO::PROPID_Count->GetPropertyValue(object), "wxStaticCast() used incorrectly");
    EXPECT_EQ(value, 7);
    a2dNamedProperty* created = reinterpret_cast<a2dNamedProperty*>(1);
    A2D_EXPECT_ASSERT(created = TPO::PROPID_Count->CreatePropertyFromObject(object),
                      "wxStaticCast() used incorrectly");
    EXPECT_EQ(created, nullptr);
}

TEST(a2dPropertyIdTest, SetPropertyOnASendEventIdAnnouncesTwice)
{
    auto object = Make<TPO>();
    std::vector<const a2dNamedProperty*> carried;
    object->Bind(wxEVT_COM_EVENT, [&carried](a2dComEvent& event) {
        EXPECT_EQ(event.GetId(), a2dComEvent::PropertyChangedSignal());
        EXPECT_EQ(event.GetPropertyId(), TPO::PROPID_Notify);
        carried.push_back(event.GetProperty());
        event.Skip();
    });
    object->SetProperty(a2dBoolProperty(TPO::PROPID_Notify, true));
    ASSERT_EQ(carried.size(), 2u);
    EXPECT_EQ(carried[0], object->FindProperty(TPO::PROPID_Notify));
    EXPECT_EQ(carried[1], carried[0]);

    // Through the id directly: one notice.
    carried.clear();
    TPO::PROPID_Notify->SetPropertyValue(object, false);
    EXPECT_EQ(carried.size(), 1u);
}

TEST(a2dPropertyIdTest, RemovePropertyFromObjectRemovesEveryProperty)
{
    auto object = Make<TPO>();
    TPO::PROPID_Tag->SetPropertyValue(object, "a");
    TPO::PROPID_Tag->SetPropertyValue(object, "b");
    TPO::PROPID_Count->SetPropertyValue(object, 1);
    TPO::PROPID_Tag->RemovePropertyFromObject(object);
    EXPECT_EQ(CountEntries(*object, TPO::PROPID_Tag), 0u);
    EXPECT_EQ(CountEntries(*object, TPO::PROPID_Count), 1u);
}

// ----------------------------------------------------------------------------
// properties from texts; placeholder ids; counting
// ----------------------------------------------------------------------------

TEST(a2dPropertyIdTest, MakePropertyFromStringDelegatesToThePropertyClass)
{
    a2dSmrtPtr<a2dNamedProperty> count(TPO::PROPID_Count->MakePropertyFromString(" 12abc"));
    ASSERT_NE(count.Get(), nullptr);
    EXPECT_TRUE(count->IsKindOf(wxCLASSINFO(a2dInt32Property)));
    EXPECT_EQ(count->GetId(), TPO::PROPID_Count);
    EXPECT_EQ(count->GetInt32(), 12);

    EXPECT_EQ(TPO::PROPID_Ref->MakePropertyFromString("RefObject"), nullptr);
    EXPECT_EQ(a2dObject::PROPID_autozeroptrlist->MakePropertyFromString("VOID"), nullptr);
    EXPECT_EQ(BindingObject::PROPID_Style->MakePropertyFromString("x"), nullptr);
    a2dPropertyId plain("plain", 0);
    EXPECT_EQ(plain.MakePropertyFromString("x"), nullptr);
    EXPECT_EQ(plain.CreatePropertyFromObject(Make<TPO>()), nullptr);
    EXPECT_EQ(plain.GetMainId(), &plain);
    EXPECT_EQ(plain.GetSubId(), nullptr);
    EXPECT_TRUE(plain.IsSameId(&plain));
    a2dPropertyId other("plain", 0);
    EXPECT_FALSE(plain.IsSameId(&other));
}

TEST(a2dPropertyIdTest, DummyIdsAreSharedPerValueType)
{
    const a2dPropertyIdInt32* int32Dummy = a2dPropertyIdInt32::GetDummy();
    EXPECT_EQ(a2dPropertyIdInt32::GetDummy(), int32Dummy);
    EXPECT_EQ(int32Dummy->GetName(), "__dummy__");
    EXPECT_EQ(int32Dummy->GetFlags(), 0u);
    EXPECT_EQ(int32Dummy->GetDefaultValue(), 0);
    EXPECT_FALSE(int32Dummy->HasMember());
    EXPECT_FALSE(int32Dummy->HasSetter());

    EXPECT_EQ(a2dPropertyIdString::GetDummy()->GetDefaultValue(), "");
    EXPECT_EQ(a2dPropertyIdDouble::GetDummy()->GetDefaultValue(), 0.0);
    EXPECT_EQ(a2dPropertyIdBool::GetDummy()->GetDefaultValue(), false);
    EXPECT_EQ(a2dPropertyIdRefObject::GetDummy()->GetDefaultValue().Get(), nullptr);

    const void* ids[] = { int32Dummy, a2dPropertyIdString::GetDummy(), a2dPropertyIdDouble::GetDummy(),
                          a2dPropertyIdRefObject::GetDummy(), a2dPropertyIdBool::GetDummy(),
                          a2dPropertyIdInt16::GetDummy(), a2dPropertyIdUint16::GetDummy(),
                          a2dPropertyIdUint32::GetDummy() };
    for (size_t i = 0; i < 8; ++i)
        for (size_t j = i + 1; j < 8; ++j)
            EXPECT_NE(ids[i], ids[j]) << i << " " << j;

    // Registered with no class.
    EXPECT_FALSE(Make<TPO>()->HasPropertyId(int32Dummy));
}

TEST(a2dPropertyIdTest, ReleaseDeletesAtZeroAndReportsExtraReleases)
{
    bool destroyed = false;
    CountedId* id = new CountedId(&destroyed);
    id->Own();
    id->Own();
    EXPECT_FALSE(id->Release());
    EXPECT_FALSE(destroyed);
    A2D_EXPECT_NO_ASSERT(EXPECT_TRUE(id->Release()));
    EXPECT_TRUE(destroyed);

    destroyed = false;
    CountedId* never = new CountedId(&destroyed);
    A2D_EXPECT_ASSERT(never->Release(), "a2dPropertyId Own/Release not matched (extra Release calls)");
    EXPECT_TRUE(destroyed);
}

// ----------------------------------------------------------------------------
// ids of properties that are their own value
// ----------------------------------------------------------------------------

TEST(a2dPropertyIdTest, PropertyIdPropStoresAndCopiesTheProperty)
{
    typedef BindingObject B;
    auto object = Make<B>();
    a2dStringProperty first(B::PROPID_Style, "dashed");
    object->SetProperty(first);
    ASSERT_EQ(CountEntries(*object, B::PROPID_Style), 1u);
    a2dNamedProperty* stored = object->FindProperty(B::PROPID_Style);
    EXPECT_NE(stored, &first);

    object->SetProperty(a2dStringProperty(B::PROPID_Style, "dotted"));
    EXPECT_EQ(CountEntries(*object, B::PROPID_Style), 1u);
    EXPECT_EQ(object->FindProperty(B::PROPID_Style), stored);
    EXPECT_EQ(stored->GetString(), "dotted");

    a2dSmrtPtr<a2dNamedProperty> copy(B::PROPID_Style->CreatePropertyFromObject(object));
    ASSERT_NE(copy.Get(), nullptr);
    EXPECT_NE(copy.Get(), stored);
    EXPECT_EQ(copy->GetString(), "dotted");

    object->SetProperty(a2dStringProperty(B::PROPID_StyleMulti, "a"));
    object->SetProperty(a2dStringProperty(B::PROPID_StyleMulti, "b"));
    EXPECT_EQ(CountEntries(*object, B::PROPID_StyleMulti), 2u);
}

TEST(a2dPropertyIdTest, PropertyIdPropRefusesAPropertyOfAnotherClass)
{
    typedef BindingObject B;
    auto object = Make<B>();
    a2dInt32Property wrong(B::PROPID_Style, 3);
    A2D_EXPECT_ASSERT(B::PROPID_Style->SetNamedPropertyToObject(object, &wrong),
                      "wxStaticCast() used incorrectly");
    EXPECT_EQ(object->FindProperty(B::PROPID_Style), nullptr);
    EXPECT_TRUE(object->m_changes.empty());

    // Nor is it assigned over a stored one.
    object->SetProperty(a2dStringProperty(B::PROPID_Style, "dashed"));
    object->m_changes.clear();
    A2D_EXPECT_ASSERT(B::PROPID_Style->SetNamedPropertyToObject(object, &wrong),
                      "wxStaticCast() used incorrectly");
    EXPECT_EQ(object->FindProperty(B::PROPID_Style)->GetString(), "dashed");
    EXPECT_TRUE(object->m_changes.empty());
}

TEST(a2dPropertyIdTest, PropertyIdPropChecksIdAndClassOfTheObject)
{
    typedef BindingObject B;
    auto object = Make<TPO>();
    object->SetName("pump");
    a2dTest::ClearLogs();
    a2dStringProperty style(B::PROPID_Style, "x");
    B::PROPID_Style->SetNamedPropertyToObject(object, &style);
    EXPECT_TRUE(a2dTest::LogContains("object with name pump does not have propertyId with name: Style"));
    auto owner = Make<B>();
    a2dStringProperty mismatched(B::PROPID_StyleMulti, "x");
    B::PROPID_Style->SetNamedPropertyToObject(owner, &mismatched);
    EXPECT_TRUE(a2dTest::LogContains(
        "a2dNamedProperty Id with name StyleMulti does not fit propertyId to set with name: Style"));
    EXPECT_TRUE(owner->GetPropertyList().empty());
}

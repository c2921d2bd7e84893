// The object's side of properties: the property list, the per-class id registry,
// find/add/remove/set/get/collect, value checks, change notices and edit requests.
#include "testsupport/a2dTestSupport.h"

#include "a2dTestObjects.h"
#include "general/a2dComEvent.h"
#include "general/a2dPropertyEditEvent.h"

#include <vector>

namespace
{

// Two levels of registries, so that the collection order (own ids first, by name,
// then the base's) is visible.
class CollectBase : public TestObject
{
    A2D_DECLARE_PROPERTY_IDS()

public:
    static a2dPropertyIdInt32* PROPID_Beta;
    static a2dPropertyIdInt32* PROPID_Alpha;

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new CollectBase; }
};

class CollectDerived : public CollectBase
{
    A2D_DECLARE_PROPERTY_IDS()

public:
    // The recursion flag is protected; tests set it to see SetProperty complain.
    void SetRecursionActive(bool active) { m_recursion_active = active; }

    static a2dPropertyIdInt32* PROPID_Zeta;
    static a2dPropertyIdInt32* PROPID_Gamma;

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new CollectDerived; }
};

// A class whose registry receives a duplicate name.
class DuplicateIdObject : public TestObject
{
    A2D_DECLARE_PROPERTY_IDS()

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new DuplicateIdObject; }
};

A2D_IMPLEMENT_PROPERTY_IDS(CollectBase, TestObject)
A2D_IMPLEMENT_PROPERTY_IDS(CollectDerived, CollectBase)
A2D_IMPLEMENT_PROPERTY_IDS(DuplicateIdObject, TestObject)

a2dPropertyIdInt32* CollectBase::PROPID_Beta = nullptr;
a2dPropertyIdInt32* CollectBase::PROPID_Alpha = nullptr;
a2dPropertyIdInt32* CollectDerived::PROPID_Zeta = nullptr;
a2dPropertyIdInt32* CollectDerived::PROPID_Gamma = nullptr;

struct CollectInit
{
    CollectInit()
    {
        // Registered out of name order on purpose.
        CollectBase::PROPID_Beta = new a2dPropertyIdInt32("Beta", a2dPropertyId::transient, 0);
        CollectBase::AddPropertyId(CollectBase::PROPID_Beta);
        CollectBase::PROPID_Alpha = new a2dPropertyIdInt32("Alpha", 0, 0);
        CollectBase::AddPropertyId(CollectBase::PROPID_Alpha);
        CollectDerived::PROPID_Zeta = new a2dPropertyIdInt32("Zeta", a2dPropertyId::transient, 0);
        CollectDerived::AddPropertyId(CollectDerived::PROPID_Zeta);
        CollectDerived::PROPID_Gamma = new a2dPropertyIdInt32("Gamma", 0, 0);
        CollectDerived::AddPropertyId(CollectDerived::PROPID_Gamma);
    }
} s_collectInit;

typedef TestPropertyObject TPO;

a2dSmrtPtr<TPO> NewObject()
{
    return a2dSmrtPtr<TPO>(new TPO);
}

std::vector<wxString> Names(const a2dPropertyList& list)
{
    std::vector<wxString> names;
    for (const auto& property : list)
        names.push_back(property->GetName());
    return names;
}

std::vector<wxString> Values(const a2dObject& object, const a2dPropertyId* id)
{
    std::vector<wxString> values;
    for (const auto& property : object.GetPropertyList())
        if (property->GetId() == id)
            values.push_back(property->StringValueRepresentation());
    return values;
}

} // namespace

// ----------------------------------------------------------------------------
// find, add, remove
// ----------------------------------------------------------------------------

TEST(a2dPropertyListTest, FindPropertyReturnsTheFirstStoredEntryItself)
{
    auto object = NewObject();
    object->AddProperty(new a2dStringProperty(TPO::PROPID_Tag, "one"));
    object->AddProperty(new a2dStringProperty(TPO::PROPID_Tag, "two"));
    a2dNamedProperty* found = object->FindProperty(TPO::PROPID_Tag);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, object->GetPropertyList().at(0));
    EXPECT_EQ(found->StringValueRepresentation(), "one");
    const TPO& constObject = *object;
    EXPECT_EQ(constObject.FindProperty(TPO::PROPID_Tag), found);
    EXPECT_EQ(object->FindProperty(TPO::PROPID_Count), nullptr);
}

TEST(a2dPropertyListTest, FindPropertyTestsTheMaskAgainstTheIdsFlags)
{
    auto object = NewObject();
    object->AddProperty(new a2dStringProperty(TPO::PROPID_Tag, "one"));
    object->AddProperty(new a2dBoolProperty(TPO::PROPID_Notify, true));
    EXPECT_EQ(object->FindProperty(TPO::PROPID_Tag, a2dPropertyId::sendEvent), nullptr);
    EXPECT_NE(object->FindProperty(TPO::PROPID_Tag, a2dPropertyId::multiple), nullptr);
    EXPECT_NE(object->FindProperty(TPO::PROPID_Notify, a2dPropertyId::sendEvent), nullptr);
    // Every bit of the mask must be set.
    EXPECT_EQ(object->FindProperty(TPO::PROPID_Notify, a2dPropertyId::sendEvent | a2dPropertyId::transient),
              nullptr);
}

TEST(a2dPropertyListTest, AddPropertyAppendsWithoutLookingOrAnnouncing)
{
    auto object = NewObject();
    a2dSmrtPtr<a2dInt32Property> first(new a2dInt32Property(TPO::PROPID_Count, 1));
    EXPECT_TRUE(object->AddProperty(first));
    EXPECT_TRUE(object->AddProperty(new a2dInt32Property(TPO::PROPID_Count, 2)));
    EXPECT_EQ(Values(*object, TPO::PROPID_Count), (std::vector<wxString>{ "1", "2" }));
    EXPECT_EQ(first->GetRefCount(), 2); // the list took a reference
    EXPECT_TRUE(object->m_changes.empty());
}

TEST(a2dPropertyListTest, RemovePropertyOneAllOrNothing)
{
    auto object = NewObject();
    for (const char* text : { "a", "b", "c" })
        object->AddProperty(new a2dStringProperty(TPO::PROPID_Tag, text));
    object->AddProperty(new a2dInt32Property(TPO::PROPID_Count, 5));

    EXPECT_TRUE(object->RemoveProperty(TPO::PROPID_Tag, false));
    EXPECT_EQ(Values(*object, TPO::PROPID_Tag), (std::vector<wxString>{ "b", "c" }));
    EXPECT_EQ(object->m_changes, (std::vector<const a2dPropertyId*>{ TPO::PROPID_Tag }));

    EXPECT_TRUE(object->RemoveProperty(TPO::PROPID_Tag, true));
    EXPECT_TRUE(Values(*object, TPO::PROPID_Tag).empty());
    EXPECT_EQ(object->m_changes.size(), 2u);

    object->m_changes.clear();
    EXPECT_FALSE(object->RemoveProperty(TPO::PROPID_Tag, true));
    EXPECT_TRUE(object->m_changes.empty());
    EXPECT_EQ(object->GetPropertyList().size(), 1u); // Count untouched
}

TEST(a2dPropertyListTest, RemovePropertyReleasesTheEntry)
{
    auto object = NewObject();
    a2dSmrtPtr<a2dInt32Property> kept(new a2dInt32Property(TPO::PROPID_Count, 5));
    object->AddProperty(kept);
    ASSERT_EQ(kept->GetRefCount(), 2);
    object->RemoveProperty(TPO::PROPID_Count);
    EXPECT_EQ(kept->GetRefCount(), 1);
}

TEST(a2dPropertyListTest, RemoveTransientPropertiesRemovesOnlyThoseAndAnnouncesNothing)
{
    auto object = NewObject();
    object->AddProperty(new a2dInt32Property(TPO::PROPID_Scratch, 1));
    object->AddProperty(new a2dInt32Property(TPO::PROPID_Count, 2));
    object->AddProperty(new a2dInt32Property(TPO::PROPID_Scratch, 3));
    object->RemoveTransientProperties();
    EXPECT_EQ(Names(object->GetPropertyList()), (std::vector<wxString>{ "Count" }));
    EXPECT_TRUE(object->m_changes.empty());
}

TEST(a2dPropertyListTest, ListCopyHoldsClonesInOrderAndRemovalsReport)
{
    a2dPropertyList list;
    list.push_back(new a2dStringProperty(TPO::PROPID_Tag, "x"));
    list.push_back(new a2dInt32Property(TPO::PROPID_Scratch, 1));
    list.push_back(new a2dStringProperty(TPO::PROPID_Tag, "y"));

    a2dPropertyList copy(list);
    ASSERT_EQ(copy.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_NE(copy.at(i), list.at(i));
        EXPECT_EQ(copy.at(i)->GetId(), list.at(i)->GetId());
        EXPECT_EQ(copy.at(i)->StringValueRepresentation(), list.at(i)->StringValueRepresentation());
    }
    EXPECT_EQ(copy.at(3), nullptr);

    EXPECT_TRUE(copy.Remove(TPO::PROPID_Tag));
    EXPECT_EQ(copy.size(), 2u);
    EXPECT_FALSE(copy.Remove(TPO::PROPID_Count, true));
    copy.RemoveTransient();
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy.front()->StringValueRepresentation(), "y");
    copy.clear();
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(copy.front(), nullptr);
    EXPECT_EQ(list.size(), 3u);
}

// ----------------------------------------------------------------------------
// set and get
// ----------------------------------------------------------------------------

TEST(a2dPropertyListTest, SetPropertyTwiceLeavesOneEntryWithTheSecondValue)
{
    auto object = NewObject();
    a2dSmrtPtr<a2dInt32Property> first(new a2dInt32Property(TPO::PROPID_Count, 1));
    a2dInt32Property second(TPO::PROPID_Count, 2);
    object->SetProperty(first.Get());
    object->SetProperty(second);
    ASSERT_EQ(object->GetPropertyList().size(), 1u);
    const a2dNamedProperty* stored = object->GetPropertyList().at(0);
    EXPECT_NE(stored, first.Get());
    EXPECT_NE(stored, &second);
    EXPECT_EQ(stored->GetInt32(), 2);
    // The caller keeps what it passed.
    EXPECT_EQ(first->GetRefCount(), 1);
    EXPECT_EQ(second.GetRefCount(), 0);
    EXPECT_EQ(first->GetInt32(), 1);
}

TEST(a2dPropertyListTest, SetPropertyOfUnknownIdWarnsStoresNothingButStillNotifies)
{
    auto object = NewObject();
    object->SetName("pump");
    object->m_changes.clear();
    a2dTest::ClearLogs();
    // Gamma belongs to another class.
    a2dInt32Property foreign(CollectDerived::PROPID_Gamma, 3);
    object->SetProperty(foreign);
    EXPECT_TRUE(a2dTest::LogContains("object with name pump does not have propertyId with name: Gamma",
                                     wxLOG_Warning));
    EXPECT_EQ(object->FindProperty(CollectDerived::PROPID_Gamma), nullptr);
    EXPECT_EQ(object->GetPropertyList().size(), 1u); // just the name
    EXPECT_EQ(object->m_changes, (std::vector<const a2dPropertyId*>{ CollectDerived::PROPID_Gamma }));
}

TEST(a2dPropertyListTest, SetPropertyDuringRecursionAssertsAndSetsAllTheSame)
{
    a2dSmrtPtr<CollectDerived> object(new CollectDerived);
    object->SetRecursionActive(true);
    A2D_EXPECT_ASSERT(object->SetProperty(a2dInt32Property(CollectDerived::PROPID_Gamma, 4)),
                      "!m_recursion_active");
    object->SetRecursionActive(false);
    EXPECT_EQ(CollectDerived::PROPID_Gamma->GetPropertyValue(object), 4);
}

TEST(a2dPropertyListTest, SetPropertyWithoutIdAsserts)
{
    auto object = NewObject();
    a2dInt32Property noId;
    A2D_EXPECT_ASSERT(object->SetProperty(noId), "id not set in property");
    EXPECT_TRUE(object->GetPropertyList().empty());
}

TEST(a2dPropertyListTest, GetPropertyReturnsACopyThatTheCallerHolds)
{
    auto object = NewObject();
    TPO::PROPID_Count->SetPropertyValue(object, 5);
    object->m_width = 12;
    a2dSmrtPtr<a2dNamedProperty> got = object->GetProperty(TPO::PROPID_Count);
    ASSERT_NE(got, nullptr);
    EXPECT_NE(got.Get(), object->FindProperty(TPO::PROPID_Count));
    EXPECT_EQ(got->GetInt32(), 5);
    EXPECT_EQ(got->GetRefCount(), 1); // the caller's alone

    // Changing the copy does not change the object.
    static_cast<a2dInt32Property*>(got.Get())->SetValue(9);
    EXPECT_EQ(TPO::PROPID_Count->GetPropertyValue(object), 5);

    // Later calls leave the first result alone, also when they find nothing.
    a2dSmrtPtr<a2dNamedProperty> next = object->GetProperty(TPO::PROPID_Width);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(object->GetProperty(TPO::PROPID_Tag), nullptr);
    EXPECT_EQ(got->GetRefCount(), 1);
    EXPECT_EQ(got->GetInt32(), 9);
    EXPECT_EQ(next->GetInt32(), 12);
}

TEST(a2dPropertyListTest, CheckIdReadsAndWritesTheCheckFlag)
{
    auto object = NewObject();
    a2dSmrtPtr<a2dNamedProperty> check = object->GetProperty(a2dObject::PROPID_Check);
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->GetBool());

    object->SetProperty(a2dBoolProperty(a2dObject::PROPID_Check, true));
    EXPECT_TRUE(object->GetCheck());
    EXPECT_TRUE(object->GetPropertyList().empty());
    EXPECT_TRUE(object->GetProperty(a2dObject::PROPID_Check)->GetBool());
    object->SetCheck(false);
    EXPECT_FALSE(object->GetProperty(a2dObject::PROPID_Check)->GetBool());
}

TEST(a2dPropertyListTest, ObjectIdsAreRegisteredWithTheirFlags)
{
    struct Expected
    {
        const a2dPropertyId* id;
        const char* name;
        unsigned int flags;
    };
    const Expected ids[] = {
        { a2dObject::PROPID_Check, "Check", 0x101 },
        { a2dObject::PROPID_URI, "URI", 0x400 },
        { a2dObject::PROPID_Name, "Name", 0x500 },
        { a2dObject::PROPID_autozeroptrlist, "autozeroptrlist", 0 },
    };
    auto object = NewObject();
    for (const auto& e : ids)
    {
        ASSERT_NE(e.id, nullptr) << e.name;
        EXPECT_EQ(e.id->GetName(), e.name);
        EXPECT_EQ(e.id->GetFlags(), e.flags) << e.name;
        EXPECT_EQ(object->GetPropertyId(e.name), e.id);
    }
    EXPECT_EQ(a2dObject::PROPID_Name->GetPropertyValue(object), "");
    EXPECT_EQ(a2dObject::PROPID_URI->GetPropertyValue(object).BuildURI(), "");
    EXPECT_EQ(a2dObject::PROPID_autozeroptrlist->GetPropertyValue(object), nullptr);
}

TEST(a2dPropertyListTest, LookupsSeeOwnIdsThenTheBases)
{
    a2dSmrtPtr<CollectDerived> object(new CollectDerived);
    EXPECT_EQ(object->GetPropertyId("Gamma"), CollectDerived::PROPID_Gamma);
    EXPECT_EQ(object->GetPropertyId("Alpha"), CollectBase::PROPID_Alpha);
    EXPECT_EQ(object->GetPropertyId("Name"), a2dObject::PROPID_Name);
    EXPECT_EQ(object->GetPropertyId("Width"), nullptr);

    a2dSmrtPtr<CollectBase> base(new CollectBase);
    EXPECT_EQ(base->GetPropertyId("Gamma"), nullptr);
    EXPECT_FALSE(base->HasPropertyId(CollectDerived::PROPID_Gamma));
    EXPECT_TRUE(object->HasPropertyId(CollectBase::PROPID_Alpha));

    // Registration is by name: another id object with a registered name counts.
    a2dPropertyIdInt32 sameName("Alpha", 0, 0);
    a2dPropertyIdInt32 otherName("Delta", 0, 0);
    EXPECT_TRUE(object->HasPropertyId(&sameName));
    EXPECT_FALSE(object->HasPropertyId(&otherName));
}

TEST(a2dPropertyListTest, FindPropertyByNameGivesTheCurrentValue)
{
    auto object = NewObject();
    object->m_width = 12;
    a2dSmrtPtr<a2dNamedProperty> width = object->FindPropertyByName("Width");
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->GetInt32(), 12);
    EXPECT_EQ(object->FindPropertyByName("Count"), nullptr); // registered, no value
    EXPECT_EQ(object->FindPropertyByName("NoSuchName"), nullptr);
}

TEST(a2dPropertyListTest, CollectPropertiesOwnIdsByNameThenBasesAndMask)
{
    a2dSmrtPtr<CollectDerived> object(new CollectDerived);
    // Inserted in an order that differs from both name and registration order.
    object->SetProperty(a2dInt32Property(CollectDerived::PROPID_Zeta, 1));
    object->SetProperty(a2dInt32Property(CollectBase::PROPID_Beta, 2));
    object->SetProperty(a2dInt32Property(CollectDerived::PROPID_Gamma, 3));
    object->SetProperty(a2dInt32Property(CollectBase::PROPID_Alpha, 4));
    object->SetName("n");

    a2dPropertyList all;
    object->CollectProperties(all);
    EXPECT_EQ(Names(all), (std::vector<wxString>{ "Gamma", "Zeta", "Alpha", "Beta", "Check", "Name" }));
    // Collected entries are copies.
    for (const auto& property : all)
        EXPECT_NE(property.Get(), object->FindProperty(property->GetId()));

    a2dPropertyList transient;
    object->CollectProperties(transient, nullptr, a2dPropertyId::transient);
    EXPECT_EQ(Names(transient), (std::vector<wxString>{ "Zeta", "Beta", "Check" }));

    a2dPropertyList one;
    object->CollectProperties(one, CollectBase::PROPID_Alpha);
    EXPECT_EQ(Names(one), (std::vector<wxString>{ "Alpha" }));

    // The id itself must match: an equally named stranger collects nothing.
    a2dPropertyIdInt32 stranger("Alpha", 0, 0);
    a2dPropertyList none;
    object->CollectProperties(none, &stranger);
    EXPECT_TRUE(none.empty());

    // Appends to what the list already holds.
    object->CollectProperties(one, CollectDerived::PROPID_Gamma);
    EXPECT_EQ(Names(one), (std::vector<wxString>{ "Alpha", "Gamma" }));
}

struct CheckValueCase
{
    const char* what;
    const a2dPropertyId* id;
    const char* value;
    bool expected;
};

TEST(a2dPropertyListTest, CheckPropertyValue)
{
    auto object = NewObject();
    TPO::PROPID_Count->SetPropertyValue(object, 5);
    object->m_width = 0;
    object->SetName("pump");
    const CheckValueCase cases[] = {
        { "stored, any value", TPO::PROPID_Count, "", true },
        { "stored, same text", TPO::PROPID_Count, "5", true },
        { "stored, other text", TPO::PROPID_Count, "6", false },
        { "registered, nothing stored", TPO::PROPID_Tag, "", false },
        { "member always yields", TPO::PROPID_Width, "", true },
        { "member text", TPO::PROPID_Width, "0", true },
        { "base class id", a2dObject::PROPID_Name, "pump", true },
        { "id of another class", CollectDerived::PROPID_Gamma, "", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(object->CheckPropertyValue(c.id, c.value), c.expected) << c.what;
}

TEST(a2dPropertyListTest, TakeOverPropertiesCopiesTheListedValues)
{
    auto from = NewObject();
    auto to = NewObject();
    TPO::PROPID_Count->SetPropertyValue(from, 5);
    from->m_width = 3;
    from->SetCheck(true);

    std::vector<const a2dPropertyId*> ids{ TPO::PROPID_Count, TPO::PROPID_Width, TPO::PROPID_Tag };
    to->TakeOverProperties(from, nullptr);
    EXPECT_TRUE(to->GetPropertyList().empty());
    EXPECT_EQ(to->m_width, 0);

    to->TakeOverProperties(from, &ids);
    EXPECT_EQ(TPO::PROPID_Count->GetPropertyValue(to), 5);
    EXPECT_EQ(to->m_width, 3);
    EXPECT_EQ(to->FindProperty(TPO::PROPID_Tag), nullptr);
    EXPECT_FALSE(to->GetCheck()); // not listed
    EXPECT_NE(to->FindProperty(TPO::PROPID_Count), from->FindProperty(TPO::PROPID_Count));
}

// ----------------------------------------------------------------------------
// change notices and edit requests
// ----------------------------------------------------------------------------

TEST(a2dPropertyListTest, OnPropertyChangedSendsAnEventOnlyForSendEventIds)
{
    auto object = NewObject();
    std::vector<a2dComEvent> seen;
    object->Bind(wxEVT_COM_EVENT, [&seen](a2dComEvent& event) {
        seen.push_back(event);
        event.Skip();
    });
    TPO::PROPID_Notify->SetPropertyValue(object, true);
    seen.clear();

    object->OnPropertyChanged(TPO::PROPID_Notify);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].GetId(), a2dComEvent::PropertyChangedSignal());
    EXPECT_EQ(seen[0].GetEventObject(), object.Get());
    EXPECT_EQ(seen[0].GetPropertyId(), TPO::PROPID_Notify);

    // Inside the handler the event carries the stored entry, not a copy.
    const a2dNamedProperty* carried = nullptr;
    bool owned = true;
    object->Bind(wxEVT_COM_EVENT, [&](a2dComEvent& event) {
        carried = event.GetProperty();
        owned = event.OwnsProperty();
        event.Skip();
    });
    object->OnPropertyChanged(TPO::PROPID_Notify);
    EXPECT_EQ(carried, object->FindProperty(TPO::PROPID_Notify));
    EXPECT_FALSE(owned);

    seen.clear();
    object->OnPropertyChanged(TPO::PROPID_Count);
    object->OnPropertyChanged(TPO::PROPID_Width);
    EXPECT_TRUE(seen.empty());
}

TEST(a2dPropertyListTest, RemovingASendEventPropertyAnnouncesItWithoutProperty)
{
    auto object = NewObject();
    TPO::PROPID_Notify->SetPropertyValue(object, true);
    int events = 0;
    const a2dNamedProperty* carried = reinterpret_cast<const a2dNamedProperty*>(1);
    object->Bind(wxEVT_COM_EVENT, [&](a2dComEvent& event) {
        ++events;
        carried = event.GetProperty();
        event.Skip();
    });
    EXPECT_TRUE(object->RemoveProperty(TPO::PROPID_Notify));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(carried, nullptr);
}

namespace
{
// Stands in for a property dialog: optionally changes the Count value, then sets
// m_edited as told.
struct EditHandler
{
    bool accept = true;
    int32_t newCount = 0;
    int calls = 0;
    size_t listed = 0;

    void operator()(a2dPropertyEditEvent& event)
    {
        ++calls;
        a2dPropertyList* list = event.GetPropertyList();
        listed = list ? list->size() : 0;
        if (list)
            for (const auto& property : *list)
                if (property->GetId() == TPO::PROPID_Count)
                    static_cast<a2dInt32Property*>(property.Get())->SetValue(newCount);
        event.m_edited = accept;
    }
};
} // namespace

TEST(a2dPropertyListTest, EditPropertiesWritesBackWhatAnAcceptingHandlerEdited)
{
    auto object = NewObject();
    TPO::PROPID_Count->SetPropertyValue(object, 5);
    object->m_changes.clear();
    EditHandler handler;
    handler.newCount = 42;
    object->Bind(a2dEVT_PROPERTY_EDIT, [&handler](a2dPropertyEditEvent& event) { handler(event); });

    EXPECT_TRUE(object->EditProperties(TPO::PROPID_Count));
    EXPECT_EQ(handler.calls, 1);
    EXPECT_EQ(handler.listed, 1u);
    EXPECT_EQ(TPO::PROPID_Count->GetPropertyValue(object), 42);
    EXPECT_EQ(object->GetPropertyList().size(), 1u);
    EXPECT_FALSE(object->m_changes.empty());

    // Declined: nothing written.
    handler.accept = false;
    handler.newCount = 7;
    EXPECT_FALSE(object->EditProperties(TPO::PROPID_Count));
    EXPECT_EQ(TPO::PROPID_Count->GetPropertyValue(object), 42);

    // Accepted, but nothing was collected.
    handler.accept = true;
    EXPECT_FALSE(object->EditProperties(TPO::PROPID_Tag));
    EXPECT_EQ(handler.listed, 0u);
}

TEST(a2dPropertyListTest, EditPropertiesWithoutHandlerChangesNothing)
{
    auto object = NewObject();
    TPO::PROPID_Count->SetPropertyValue(object, 5);
    object->m_changes.clear();
    EXPECT_FALSE(object->EditProperties(nullptr));
    EXPECT_EQ(TPO::PROPID_Count->GetPropertyValue(object), 5);
    EXPECT_TRUE(object->m_changes.empty());
}

// ----------------------------------------------------------------------------
// the registry
// ----------------------------------------------------------------------------

TEST(a2dPropertyListTest, DuplicateRegistrationKeepsTheFirstAndAsserts)
{
    a2dPropertyIdString* first = new a2dPropertyIdString("Name", 0, wxString("first"));
    a2dPropertyIdString* second = new a2dPropertyIdString("Name", 0, wxString("second"));
    EXPECT_TRUE(DuplicateIdObject::AddPropertyId(first));
    bool result = false;
    A2D_EXPECT_ASSERT(result = DuplicateIdObject::AddPropertyId(second),
                      "The property id name 'Name' already exists in #classname");
    EXPECT_TRUE(result);

    a2dSmrtPtr<DuplicateIdObject> object(new DuplicateIdObject);
    EXPECT_EQ(object->GetPropertyId("Name"), first);
    EXPECT_EQ(first->GetRefCount(), 1);
    // A class keeps a pointer to every id it created; the rejected one must stay
    // usable (the registry takes no reference to it).
    EXPECT_EQ(second->GetName(), "Name");
    EXPECT_EQ(second->GetDefaultValue(), "second");

    // The same through a2dObject's own registry.
    a2dPropertyIdString* again = new a2dPropertyIdString("Name", 0, wxString());
    A2D_EXPECT_ASSERT(a2dObject::AddPropertyId(again), "already exists in #classname");
    EXPECT_EQ(object->GetPropertyId("Name"), first); // own registry first
    a2dSmrtPtr<TPO> plain(new TPO);
    EXPECT_EQ(plain->GetPropertyId("Name"), a2dObject::PROPID_Name);
    EXPECT_EQ(again->GetFlags(), 0u);
}

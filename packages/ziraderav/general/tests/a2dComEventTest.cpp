// Change events: constructors and property ownership, copies, the property id a
// change names, and the serial numbers of the kit's other events.
#include "testsupport/a2dTestSupport.h"

#include "a2dTestObjects.h"
#include "general/a2dComEvent.h"

#include <climits>
#include <functional>
#include <memory>

namespace
{

typedef TestPropertyObject TPO;

// A minimal event of the a2dEvent family.
class SerialEvent : public a2dEvent
{
public:
    SerialEvent() : a2dEvent(0, wxEVT_NULL) {}
    wxEvent* Clone() const override { return new SerialEvent(*this); }
};

} // namespace

TEST(a2dComEventTest, DefaultAndSignalOnlyEventsCarryNoProperty)
{
    a2dComEvent plain;
    EXPECT_EQ(plain.GetEventType(), wxEVT_COM_EVENT);
    EXPECT_EQ(plain.GetId(), a2dComEvent::DefaultSignal());
    EXPECT_EQ(plain.GetEventObject(), nullptr);
    EXPECT_EQ(plain.GetProperty(), nullptr);
    EXPECT_EQ(plain.GetPropertyId(), nullptr);

    a2dSmrtPtr<TPO> sender(new TPO);
    const int signal = a2dNewUniqueId();
    a2dComEvent signalled(sender.Get(), signal);
    EXPECT_EQ(signalled.GetId(), signal);
    EXPECT_EQ(signalled.GetEventObject(), sender.Get());
    EXPECT_EQ(signalled.GetProperty(), nullptr);
    EXPECT_FALSE(signalled.OwnsProperty());

    // The three signals are distinct.
    EXPECT_NE(a2dComEvent::PropertyChangedSignal(), a2dComEvent::DefaultSignal());
    EXPECT_NE(a2dComEvent::sm_non, a2dComEvent::DefaultSignal());
    EXPECT_NE(a2dComEvent::sm_non, a2dComEvent::PropertyChangedSignal());

    std::unique_ptr<wxObject> created(wxCreateDynamicObject("a2dComEvent"));
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsKindOf(wxCLASSINFO(a2dComEvent)));
}

TEST(a2dComEventTest, EventFromSendersPropertyIdCarriesTheStoredEntry)
{
    a2dSmrtPtr<TPO> sender(new TPO);
    {
        a2dComEvent none(sender.Get(), TPO::PROPID_Count, a2dComEvent::PropertyChangedSignal());
        EXPECT_EQ(none.GetProperty(), nullptr);
        EXPECT_EQ(none.GetPropertyId(), nullptr);
    }
    TPO::PROPID_Count->SetPropertyValue(sender, 5);
    a2dNamedProperty* stored = sender->FindProperty(TPO::PROPID_Count);
    {
        a2dComEvent event(sender.Get(), TPO::PROPID_Count, a2dComEvent::PropertyChangedSignal());
        EXPECT_EQ(event.GetProperty(), stored);
        EXPECT_FALSE(event.OwnsProperty());
        EXPECT_EQ(event.GetPropertyId(), TPO::PROPID_Count);
    }
    EXPECT_EQ(stored->GetRefCount(), 1);
    EXPECT_EQ(sender->FindProperty(TPO::PROPID_Count), stored);
}

TEST(a2dComEventTest, OwnedPropertyIsAClonePassedOneIsLeftAlone)
{
    a2dSmrtPtr<TestObject> held(new TestObject);
    a2dSmrtPtr<a2dProperty> property(new a2dProperty(TPO::PROPID_Shared, held));
    ASSERT_EQ(held->GetRefCount(), 2);
    {
        a2dComEvent borrowed(nullptr, property.Get(), 1, false);
        EXPECT_EQ(borrowed.GetProperty(), property.Get());
        EXPECT_FALSE(borrowed.OwnsProperty());
    }
    EXPECT_EQ(property->GetRefCount(), 1); // alive and untouched

    {
        a2dComEvent owning(nullptr, property.Get(), 1, true);
        EXPECT_NE(owning.GetProperty(), property.Get());
        EXPECT_TRUE(owning.OwnsProperty());
        EXPECT_EQ(owning.GetPropertyId(), TPO::PROPID_Shared);
        EXPECT_EQ(held->GetRefCount(), 3); // the clone holds the object too
    }
    EXPECT_EQ(held->GetRefCount(), 2); // the clone went with the event

    {
        a2dComEvent byReference(nullptr, *property, 1);
        EXPECT_NE(byReference.GetProperty(), property.Get());
        EXPECT_TRUE(byReference.OwnsProperty());
        EXPECT_EQ(held->GetRefCount(), 3);
    }
    EXPECT_EQ(held->GetRefCount(), 2);
    EXPECT_EQ(property->GetRefCount(), 1);
}

TEST(a2dComEventTest, OwnedPropertyStillHeldByAListenerOutlivesTheEvent)
{
    a2dSmrtPtr<a2dNamedProperty> kept;
    {
        a2dComEvent event(nullptr, int32_t(7), 1);
        kept = event.GetProperty();
    }
    ASSERT_NE(kept.Get(), nullptr);
    EXPECT_EQ(kept->GetInt32(), 7);
    EXPECT_EQ(kept->GetRefCount(), 1);
}

TEST(a2dComEventTest, CopyOwnsACloneOfTheProperty)
{
    a2dSmrtPtr<TPO> sender(new TPO);
    TPO::PROPID_Count->SetPropertyValue(sender, 5);
    a2dComEvent original(sender.Get(), TPO::PROPID_Count, 3);
    ASSERT_FALSE(original.OwnsProperty());

    a2dComEvent copy(original);
    EXPECT_TRUE(copy.OwnsProperty());
    EXPECT_NE(copy.GetProperty(), original.GetProperty());
    EXPECT_EQ(copy.GetProperty()->GetInt32(), 5);
    EXPECT_EQ(copy.GetPropertyId(), TPO::PROPID_Count);
    EXPECT_EQ(copy.GetId(), 3);
    EXPECT_EQ(copy.GetEventObject(), sender.Get());

    std::unique_ptr<wxEvent> cloned(original.Clone());
    a2dComEvent* clonedCom = wxDynamicCast(cloned.get(), a2dComEvent);
    ASSERT_NE(clonedCom, nullptr);
    EXPECT_TRUE(clonedCom->OwnsProperty());
    EXPECT_EQ(clonedCom->GetProperty()->GetInt32(), 5);

    a2dComEvent empty(sender.Get(), 4);
    a2dComEvent emptyCopy(empty);
    EXPECT_EQ(emptyCopy.GetProperty(), nullptr);
    EXPECT_FALSE(emptyCopy.OwnsProperty());
}

struct ValueEventCase
{
    const char* what;
    std::function<a2dComEvent*(wxObject*)> make;
    wxClassInfo* propertyClass;
    const a2dPropertyId* id;
    const char* valueText;
};

TEST(a2dComEventTest, BareValueEventsUseThePlaceholderIdOfTheirKind)
{
    a2dSmrtPtr<TestObject> object(new TestObject);
    TestObject* raw = object.Get();
    const ValueEventCase cases[] = {
        { "bool", [](wxObject* s) { return new a2dComEvent(s, true, 1); }, wxCLASSINFO(a2dBoolProperty),
          a2dPropertyIdBool::GetDummy(), "true" },
        { "int16", [](wxObject* s) { return new a2dComEvent(s, int16_t(-3), 1); },
          wxCLASSINFO(a2dInt16Property), a2dPropertyIdInt16::GetDummy(), "-3" },
        { "uint16", [](wxObject* s) { return new a2dComEvent(s, uint16_t(65535), 1); },
          wxCLASSINFO(a2dUint16Property), a2dPropertyIdUint16::GetDummy(), "65535" },
        { "uint32", [](wxObject* s) { return new a2dComEvent(s, uint32_t(4000000000u), 1); },
          wxCLASSINFO(a2dUint32Property), a2dPropertyIdUint32::GetDummy(), "4000000000" },
        { "int32", [](wxObject* s) { return new a2dComEvent(s, int32_t(-70000), 1); },
          wxCLASSINFO(a2dInt32Property), a2dPropertyIdInt32::GetDummy(), "-70000" },
        { "double", [](wxObject* s) { return new a2dComEvent(s, 2.5, 1); }, wxCLASSINFO(a2dDoubleProperty),
          a2dPropertyIdDouble::GetDummy(), "2.5" },
        { "string", [](wxObject* s) { return new a2dComEvent(s, wxString("pump"), 1); },
          wxCLASSINFO(a2dStringProperty), a2dPropertyIdString::GetDummy(), "pump" },
        { "object", [raw](wxObject* s) { return new a2dComEvent(s, static_cast<a2dObject*>(raw), 1); },
          wxCLASSINFO(a2dProperty), a2dPropertyIdRefObject::GetDummy(), "RefObject" },
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<a2dComEvent> first(c.make(raw));
        std::unique_ptr<a2dComEvent> second(c.make(raw));
        ASSERT_NE(first->GetProperty(), nullptr) << c.what;
        EXPECT_TRUE(first->GetProperty()->IsKindOf(c.propertyClass)) << c.what;
        EXPECT_EQ(first->GetProperty()->GetClassInfo(), c.propertyClass) << c.what;
        EXPECT_TRUE(first->OwnsProperty()) << c.what;
        EXPECT_EQ(first->GetPropertyId(), c.id) << c.what;
        EXPECT_EQ(second->GetPropertyId(), first->GetPropertyId()) << c.what;
        EXPECT_EQ(c.id->GetName(), "__dummy__") << c.what;
        EXPECT_EQ(first->GetProperty()->StringValueRepresentation(), c.valueText) << c.what;
        EXPECT_EQ(first->GetEventObject(), raw) << c.what;
    }
    EXPECT_EQ(object->GetRefCount(), 1); // the object events let go of it
}

TEST(a2dComEventTest, TypedIdEventsCarryANewPropertyUnderThatId)
{
    a2dSmrtPtr<TestObject> held(new TestObject);
    a2dPropertyIdBool boolId("flag", 0, false);
    a2dPropertyIdUint16 uint16Id("u16", 0, 0);
    a2dPropertyIdString stringId("text", 0, wxString());
    const int signal = 9;

    a2dComEvent ref(nullptr, TPO::PROPID_Ref, held.Get(), signal);
    EXPECT_EQ(ref.GetPropertyId(), TPO::PROPID_Ref);
    EXPECT_EQ(ref.GetProperty()->GetRefObject(), held.Get());
    EXPECT_TRUE(ref.OwnsProperty());

    a2dComEvent flag(nullptr, &boolId, false, signal);
    EXPECT_EQ(flag.GetPropertyId(), &boolId);
    EXPECT_FALSE(flag.GetProperty()->GetBool());

    a2dComEvent u16(nullptr, &uint16Id, uint16_t(12), signal);
    EXPECT_EQ(u16.GetProperty()->GetUint16(), 12);

    a2dComEvent i32(nullptr, TPO::PROPID_Count, int32_t(-4), signal);
    EXPECT_EQ(i32.GetPropertyId(), TPO::PROPID_Count);
    EXPECT_EQ(i32.GetProperty()->GetInt32(), -4);

    a2dComEvent dbl(nullptr, TPO::PROPID_Height, 1.5, signal);
    EXPECT_EQ(dbl.GetPropertyId(), TPO::PROPID_Height);
    EXPECT_EQ(dbl.GetProperty()->GetDouble(), 1.5);

    a2dComEvent text(nullptr, &stringId, wxString("pump"), signal);
    EXPECT_EQ(text.GetProperty()->GetString(), "pump");
    EXPECT_EQ(text.GetId(), signal);
}

TEST(a2dComEventTest, PropertyWithoutIdReportsItFromGetPropertyId)
{
    a2dInt32Property noId;
    a2dComEvent event(nullptr, &noId, 1, false);
    const a2dPropertyId* id = reinterpret_cast<const a2dPropertyId*>(1);
    A2D_EXPECT_ASSERT(id = event.GetPropertyId(), "id not set in property");
    EXPECT_EQ(id, nullptr);
}

TEST(a2dComEventTest, DestroyingAReferencedEventAsserts)
{
    a2dComEvent* event = new a2dComEvent(nullptr, int32_t(1), 1);
    event->Own();
    A2D_EXPECT_ASSERT(delete event, "deleting a2dComEvent while referenced");

    a2dComEvent* balanced = new a2dComEvent(nullptr, 1);
    balanced->Own();
    EXPECT_TRUE(balanced->Release());
    A2D_EXPECT_NO_ASSERT(delete balanced);
}

TEST(a2dComEventTest, ListenersConnectedToTheSenderReceiveChanges)
{
    class Listener : public TestObject
    {
    public:
        Listener() { wxEvtHandler::Bind(wxEVT_COM_EVENT, &Listener::OnChange, this); }
        void OnChange(a2dComEvent& event)
        {
            if (event.GetId() == a2dComEvent::PropertyChangedSignal())
                m_ids.push_back(event.GetPropertyId());
            event.Skip();
        }
        std::vector<const a2dPropertyId*> m_ids;
    };
    a2dSmrtPtr<TPO> sender(new TPO);
    a2dSmrtPtr<Listener> listener(new Listener);
    sender->ConnectEvent(wxEVT_COM_EVENT, listener);
    TPO::PROPID_Notify->SetPropertyValue(sender, true);
    TPO::PROPID_Count->SetPropertyValue(sender, 3); // announces nothing
    EXPECT_EQ(listener->m_ids, (std::vector<const a2dPropertyId*>{ TPO::PROPID_Notify }));
}

// ----------------------------------------------------------------------------
// a2dEvent serial numbers
// ----------------------------------------------------------------------------

TEST(a2dEventTest, SerialNumbersAreConsecutiveAndWrapToOne)
{
    SerialEvent first;
    SerialEvent second;
    EXPECT_GE(first.GetTimestamp(), 1);
    EXPECT_EQ(second.GetTimestamp(), first.GetTimestamp() + 1);

    a2dEvent::SetSerialForTest(INT32_MAX - 1);
    SerialEvent last;
    SerialEvent wrapped;
    SerialEvent after;
    EXPECT_EQ(last.GetTimestamp(), INT32_MAX);
    EXPECT_EQ(wrapped.GetTimestamp(), 1);
    EXPECT_EQ(after.GetTimestamp(), 2);

    // A copy keeps its serial number.
    std::unique_ptr<wxEvent> copy(after.Clone());
    EXPECT_EQ(copy->GetTimestamp(), 2);
}

// Reference counting, ids, auto-zero pointers, cloning, connected events, versions.
#include "testsupport/a2dTestSupport.h"

#include "a2dTestObjects.h"
#include "general/a2dComEvent.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/app.h>
#include <sstream>

TEST(a2dObjectTest, ReleaseOfUnownedObjectDeletesAndReportsExtraRelease)
{
    int before = TestObject::Destroyed();
    TestObject* object = new TestObject;
    bool deleted = false;
    A2D_EXPECT_ASSERT(deleted = object->Release(), "a2dObject Own/Release not matched (extra Release calls)");
    EXPECT_TRUE(deleted);
    EXPECT_EQ(TestObject::Destroyed(), before + 1);
}

TEST(a2dObjectTest, DeleteIfUnownedDeletesOnlyUnownedObjects)
{
    int before = TestObject::Destroyed();
    A2D_EXPECT_NO_ASSERT((new TestObject)->DeleteIfUnowned());
    EXPECT_EQ(TestObject::Destroyed(), before + 1);

    a2dSmrtPtr<TestObject> owned(new TestObject);
    owned->DeleteIfUnowned();
    EXPECT_EQ(TestObject::Destroyed(), before + 1);
    EXPECT_EQ(owned->GetRefCount(), 1);
}

TEST(a2dObjectTest, SecondReleaseDeletes)
{
    int before = TestObject::Destroyed();
    TestObject* object = new TestObject;
    object->Own();
    object->Own();
    EXPECT_FALSE(object->Release());
    EXPECT_EQ(TestObject::Destroyed(), before);
    EXPECT_TRUE(object->Release());
    EXPECT_EQ(TestObject::Destroyed(), before + 1);
}

TEST(a2dObjectTest, SmartPointerAssignmentOwnsBeforeReleasing)
{
    int before = TestObject::Destroyed();
    a2dSmrtPtr<TestObject> a(new TestObject);
    a = a.Get(); // self-assignment keeps the object
    EXPECT_EQ(a->GetRefCount(), 1);
    a2dSmrtPtr<TestObject> b = a;
    EXPECT_EQ(a->GetRefCount(), 2);
    a = nullptr;
    EXPECT_EQ(b->GetRefCount(), 1);
    b = new TestObject;
    EXPECT_EQ(TestObject::Destroyed(), before + 1);
}

TEST(a2dObjectTest, NonDynamicObjectIsNeverDeleted)
{
    int before = TestObject::Destroyed();
    {
        TestObject onStack;
        onStack.SetNonDynamic();
        for (int i = 0; i < 3; ++i)
        {
            a2dSmrtPtr<TestObject> holder(&onStack);
        }
        EXPECT_EQ(TestObject::Destroyed(), before);
        EXPECT_EQ(onStack.GetRefCount(), refcount_nondynamic);
    } // the destructor raises no assertion
    EXPECT_EQ(TestObject::Destroyed(), before + 1);
}

TEST(a2dObjectTest, SetNonDynamicOnOwnedObjectAsserts)
{
    a2dSmrtPtr<TestObject> owned(new TestObject);
    A2D_EXPECT_ASSERT(owned->SetNonDynamic(), "Setting a referenced a2dObject to non-dynamic");
    EXPECT_EQ(owned->GetRefCount(), 1 + refcount_nondynamic);
    A2D_EXPECT_ASSERT(delete owned.Detach(), "deleting a2dObject while referenced");
}

TEST(a2dObjectTest, IdsStrictlyIncrease)
{
    TestObject first;
    TestObject second;
    EXPECT_GT(second.GetId(), first.GetId());
    int64_t previous = a2dNextObjectId();
    for (int i = 0; i < 1000; ++i)
    {
        int64_t next = a2dNextObjectId();
        ASSERT_GT(next, previous);
        previous = next;
    }
}

TEST(a2dObjectTest, UniqueSignalNumbersCountUp)
{
    long first = a2dNewUniqueId();
    EXPECT_GE(first, 1);
    EXPECT_EQ(a2dNewUniqueId(), first + 1);
}

TEST(a2dObjectTest, NameDefaultsToIdAndDumpIdWritesIt)
{
    TestObject object;
    object.SetId(1234567890123LL);
    EXPECT_EQ(object.GetName(), "1234567890123");
    std::ostringstream out;
    object.DumpId(out);
    EXPECT_EQ(out.str(), "1234567890123");
    object.SetName("pump");
    EXPECT_EQ(object.GetName(), "pump");
}

TEST(a2dObjectTest, CopyHasNewIdZeroCountAndClonedPropertiesInOrder)
{
    a2dSmrtPtr<TestPropertyObject> source(new TestPropertyObject);
    source->SetName("source");
    TestPropertyObject::PROPID_Tag->SetPropertyValue(source, "one");
    TestPropertyObject::PROPID_Tag->SetPropertyValue(source, "two");

    a2dSmrtPtr<a2dObject> copy(source->Clone(a2dObject::clone_flat));
    EXPECT_NE(copy->GetId(), source->GetId());
    EXPECT_EQ(copy->GetRefCount(), 1);
    ASSERT_EQ(copy->GetPropertyList().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_NE(copy->GetPropertyList().at(i), source->GetPropertyList().at(i));
        EXPECT_EQ(copy->GetPropertyList().at(i)->StringValueRepresentation(),
                  source->GetPropertyList().at(i)->StringValueRepresentation());
    }
}

TEST(a2dObjectTest, CloneWithReferenceMapCopiesSharedObjectOnce)
{
    a2dSmrtPtr<TestObject> shared(new TestObject);
    a2dRefMap refs;
    refs.SetNonDynamic();
    a2dSmrtPtr<a2dObject> first(shared->Clone(a2dObject::clone_deep, &refs));
    a2dSmrtPtr<a2dObject> second(shared->Clone(a2dObject::clone_deep, &refs));
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_NE(first.Get(), shared.Get());

    // Two holders that share one object, cloned deeply with one map, still share.
    a2dSmrtPtr<TestPropertyObject> a(new TestPropertyObject);
    a2dSmrtPtr<TestPropertyObject> b(new TestPropertyObject);
    TestPropertyObject::PROPID_Ref->SetPropertyValue(a, shared.Get());
    TestPropertyObject::PROPID_Ref->SetPropertyValue(b, shared.Get());
    a2dRefMap map;
    map.SetNonDynamic();
    a2dSmrtPtr<a2dObject> ca(a->Clone(a2dObject::clone_deep, &map));
    a2dSmrtPtr<a2dObject> cb(b->Clone(a2dObject::clone_deep, &map));
    a2dObject* heldA = TestPropertyObject::PROPID_Ref->GetPropertyValue(ca).Get();
    a2dObject* heldB = TestPropertyObject::PROPID_Ref->GetPropertyValue(cb).Get();
    ASSERT_NE(heldA, nullptr);
    EXPECT_NE(heldA, shared.Get());
    // Held objects are cloned without the map, so each holder gets its own copy;
    // the map keeps the holders themselves unique.
    EXPECT_NE(heldA, heldB);
    a2dSmrtPtr<a2dObject> again(a->Clone(a2dObject::clone_deep, &map));
    EXPECT_EQ(again.Get(), ca.Get());
}

TEST(a2dObjectTest, CloneWithReferenceMapAssertsOnZeroId)
{
    TestObject object;
    object.SetNonDynamic();
    object.SetId(0);
    a2dRefMap refs;
    refs.SetNonDynamic();
    a2dObject* copy = nullptr;
    A2D_EXPECT_ASSERT(copy = object.Clone(a2dObject::clone_flat, &refs), "id != 0");
    ASSERT_NE(copy, nullptr);
    copy->DeleteIfUnowned();
}

TEST(a2dObjectTest, AssignmentKeepsTheTargetsObjectPart)
{
    TestPropertyObject a, b;
    a.SetNonDynamic();
    b.SetNonDynamic();
    a.SetName("a");
    int64_t idB = b.GetId();
    b = a;
    EXPECT_EQ(b.GetId(), idB);
    EXPECT_TRUE(b.GetPropertyList().empty());
}

// ----------------------------------------------------------------------------
// auto-zero pointers
// ----------------------------------------------------------------------------

class AutoZeroChain : public ::testing::TestWithParam<int>
{
};

TEST_P(AutoZeroChain, AllPointersClearedWhenTargetDiesAfterRemovingOne)
{
    // Three pointers; the one at the given chain position is reassigned first.
    TestObject* target = new TestObject;
    a2dAutoZeroPtr<TestObject> p1(target), p2(target), p3(target); // chain: p3, p2, p1
    a2dAutoZeroPtr<TestObject>* chain[3] = { &p3, &p2, &p1 };
    TestObject other;
    other.SetNonDynamic();
    *chain[GetParam()] = &other;
    target->DeleteIfUnowned();
    for (int i = 0; i < 3; ++i)
    {
        if (i == GetParam())
            EXPECT_EQ(chain[i]->Get(), &other);
        else
            EXPECT_EQ(chain[i]->Get(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(HeadMiddleTail, AutoZeroChain, ::testing::Values(0, 1, 2));

TEST(a2dObjectTest, AutoZeroPointerDestroyedBeforeTargetUnlinks)
{
    TestObject* target = new TestObject;
    {
        a2dAutoZeroPtr<TestObject> gone(target);
        a2dAutoZeroPtr<TestObject> copy(gone);
        EXPECT_EQ(copy.Get(), target);
        EXPECT_EQ(target->GetRefCount(), 0);
    }
    a2dAutoZeroPtr<TestObject> stays(target);
    target->DeleteIfUnowned();
    EXPECT_EQ(stays.Get(), nullptr);
    stays = nullptr;
}

// ----------------------------------------------------------------------------
// connected events
// ----------------------------------------------------------------------------

namespace
{

wxDEFINE_EVENT(testEVT_PING, wxCommandEvent);

// A sink that counts what reaches it; it can disconnect itself while handling.
class CountingSink : public TestObject
{
public:
    CountingSink()
    {
        wxEvtHandler::Bind(testEVT_PING, &CountingSink::OnPing, this);
    }
    void OnPing(wxCommandEvent& event)
    {
        ++m_seen;
        if (m_disconnectFrom)
            m_disconnectFrom->DisconnectEvent(testEVT_PING, this);
        if (m_swallow)
            return; // handled, not skipped
        event.Skip();
    }
    int m_seen = 0;
    bool m_swallow = false;
    a2dObject* m_disconnectFrom = nullptr;
};

// An object whose own handler counts too.
class Sender : public TestObject
{
public:
    Sender() { wxEvtHandler::Bind(testEVT_PING, &Sender::OnPing, this); }
    void OnPing(wxCommandEvent&) { ++m_own; }
    int m_own = 0;
};

} // namespace

TEST(a2dObjectConnectTest, SinkConnectedOncePerType)
{
    a2dSmrtPtr<Sender> sender(new Sender);
    a2dSmrtPtr<CountingSink> sink(new CountingSink);
    sender->ConnectEvent(testEVT_PING, sink);
    sender->ConnectEvent(testEVT_PING, sink);
    EXPECT_EQ(sender->GetConnectedCount(testEVT_PING), 1u);
    wxCommandEvent ping(testEVT_PING);
    sender->ProcessEvent(ping);
    EXPECT_EQ(sink->m_seen, 1);
}

TEST(a2dObjectConnectTest, ConnectedWithItselfOrNoSinkReachesItsOwnHandlersOnce)
{
    for (bool itself : { true, false })
    {
        SCOPED_TRACE(itself ? "itself" : "no sink");
        a2dSmrtPtr<Sender> sender(new Sender);
        a2dSmrtPtr<CountingSink> sink(new CountingSink);
        sender->ConnectEvent(testEVT_PING, itself ? static_cast<wxEvtHandler*>(sender.Get()) : nullptr);
        sender->ConnectEvent(testEVT_PING, sink);
        EXPECT_EQ(sender->GetConnectedCount(testEVT_PING), 2u);

        wxCommandEvent ping(testEVT_PING);
        sender->ProcessEvent(ping);
        EXPECT_EQ(sender->m_own, 1);
        EXPECT_EQ(sink->m_seen, 1);
    }
}

TEST(a2dObjectConnectTest, OwnHandlersRunAfterTheSinkWhateverItDid)
{
    a2dSmrtPtr<Sender> sender(new Sender);
    a2dSmrtPtr<CountingSink> sink(new CountingSink);
    sink->m_swallow = true;
    sender->ConnectEvent(testEVT_PING, sink);
    wxCommandEvent ping(testEVT_PING);
    sender->ProcessEvent(ping);
    EXPECT_EQ(sink->m_seen, 1);
    EXPECT_EQ(sender->m_own, 1);
}

TEST(a2dObjectConnectTest, DisconnectInsideHandlerIsDeferredAndNotRunAgain)
{
    a2dSmrtPtr<Sender> sender(new Sender);
    a2dSmrtPtr<CountingSink> sink(new CountingSink);
    a2dSmrtPtr<CountingSink> second(new CountingSink);
    sender->ConnectEvent(testEVT_PING, second);
    sender->ConnectEvent(testEVT_PING, sink);
    sink->m_disconnectFrom = sender.Get();

    // A nested dispatch from inside the handler must not run the flagged entry.
    class Nester : public TestObject
    {
    public:
        explicit Nester(a2dObject* target) : m_target(target)
        {
            wxEvtHandler::Bind(testEVT_PING, &Nester::OnPing, this);
        }
        void OnPing(wxCommandEvent& event)
        {
            if (!m_nested)
            {
                m_nested = true;
                m_countDuring = m_target->GetConnectedCount(testEVT_PING);
                wxCommandEvent inner(testEVT_PING);
                m_target->ProcessEvent(inner);
            }
            event.Skip();
        }
        a2dObject* m_target;
        bool m_nested = false;
        size_t m_countDuring = 0;
    };
    a2dSmrtPtr<Nester> nester(new Nester(sender));
    sender->ConnectEvent(testEVT_PING, nester); // runs first (last connected)

    wxCommandEvent ping(testEVT_PING);
    sender->ProcessEvent(ping);
    // The sink ran once in the nested dispatch, disconnected itself there, and was
    // skipped by the outer walk.
    EXPECT_EQ(sink->m_seen, 1);
    EXPECT_EQ(second->m_seen, 2);
    EXPECT_EQ(sender->GetConnectedCount(testEVT_PING), 2u);

    wxCommandEvent again(testEVT_PING);
    sender->ProcessEvent(again);
    EXPECT_EQ(sink->m_seen, 1);
}

TEST(a2dObjectConnectTest, DeadSinkEntryIsDropped)
{
    a2dSmrtPtr<Sender> sender(new Sender);
    CountingSink* sink = new CountingSink;
    sender->ConnectEvent(testEVT_PING, sink);
    sink->DeleteIfUnowned();
    EXPECT_EQ(sender->GetConnectedCount(testEVT_PING), 0u);
    wxCommandEvent ping(testEVT_PING);
    sender->ProcessEvent(ping);
    EXPECT_EQ(sender->m_own, 1);
}

TEST(a2dObjectConnectTest, SinkThatReleasesItsLastOwnerSurvivesTheDispatch)
{
    // The sink drops the only reference to itself while handling; dispatch owns it.
    class SelfDropping : public TestObject
    {
    public:
        SelfDropping() { wxEvtHandler::Bind(testEVT_PING, &SelfDropping::OnPing, this); }
        void OnPing(wxCommandEvent& event)
        {
            m_holder->operator=(nullptr);
            m_value = 42; // still alive here
            event.Skip();
        }
        a2dSmrtPtr<SelfDropping>* m_holder = nullptr;
    };
    a2dSmrtPtr<Sender> sender(new Sender);
    a2dSmrtPtr<SelfDropping> holder(new SelfDropping);
    holder->m_holder = &holder;
    sender->ConnectEvent(testEVT_PING, holder);
    int before = TestObject::Destroyed();
    wxCommandEvent ping(testEVT_PING);
    sender->ProcessEvent(ping);
    EXPECT_EQ(TestObject::Destroyed(), before + 1);
    EXPECT_EQ(sender->GetConnectedCount(testEVT_PING), 0u);
}

TEST(a2dObjectConnectTest, DisconnectAllAndBindUnbind)
{
    a2dSmrtPtr<Sender> sender(new Sender);
    a2dSmrtPtr<CountingSink> sink(new CountingSink);
    sender->ConnectEvent(testEVT_PING, sink);
    sender->ConnectEvent(wxEVT_COM_EVENT, sink);
    EXPECT_TRUE(sender->DisconnectEventAll(sink));
    EXPECT_EQ(sender->GetConnectedCount(), 0u);
    EXPECT_FALSE(sender->DisconnectEvent(testEVT_PING, sink));

    int calls = 0;
    auto functor = [&calls](wxCommandEvent& event) {
        ++calls;
        event.Skip();
    };
    sender->Bind(testEVT_PING, &CountingSink::OnPing, sink.Get());
    wxCommandEvent ping(testEVT_PING);
    sender->ProcessEvent(ping);
    EXPECT_EQ(sink->m_seen, 1);
    EXPECT_TRUE(sender->Unbind(testEVT_PING, &CountingSink::OnPing, sink.Get()));
    EXPECT_FALSE(sender->Unbind(testEVT_PING, &CountingSink::OnPing, sink.Get()));
    sender->Bind(testEVT_PING, functor);
    wxCommandEvent pong(testEVT_PING);
    sender->ProcessEvent(pong);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sink->m_seen, 1);
}

TEST(a2dObjectConnectTest, TracingLogsConnectedDispatch)
{
    a2dSmrtPtr<Sender> sender(new Sender);
    a2dSmrtPtr<CountingSink> sink(new CountingSink);
    sink->m_swallow = true;
    sender->ConnectEvent(testEVT_PING, sink);
    a2dTest::ClearLogs();
    a2dTheGeneralGlobal->m_traceConnectedEvents = true;
    wxCommandEvent ping(testEVT_PING);
    sender->ProcessEvent(ping);
    a2dTheGeneralGlobal->m_traceConnectedEvents = false;
    EXPECT_TRUE(a2dTest::LogContains("connect event: id: "));
    EXPECT_TRUE(a2dTest::LogContains("    event processed: id: "));
}

namespace
{
class FilterApp : public wxAppConsole
{
public:
    int FilterEvent(wxEvent& event) override
    {
        return event.GetEventType() == testEVT_PING ? m_result : -1;
    }
    int m_result = -1;
};
} // namespace

TEST(a2dObjectConnectTest, ApplicationFilterCanStopProcessing)
{
    wxAppConsole* previous = wxAppConsole::GetInstance();
    FilterApp app;
    wxApp::SetInstance(&app);
    a2dSmrtPtr<Sender> sender(new Sender);

    app.m_result = 0;
    wxCommandEvent stopped(testEVT_PING);
    EXPECT_FALSE(sender->ProcessEvent(stopped));
    EXPECT_EQ(sender->m_own, 0);

    app.m_result = -1;
    wxCommandEvent passes(testEVT_PING);
    EXPECT_TRUE(sender->ProcessEvent(passes));
    EXPECT_EQ(sender->m_own, 1);
    wxApp::SetInstance(previous);
}

// ----------------------------------------------------------------------------
// a2dVersion
// ----------------------------------------------------------------------------

struct VersionCase
{
    const char* text;
    int major, minor, micro;
};

class a2dVersionParse : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(a2dVersionParse, ReadsTheFirstThreeParts)
{
    const VersionCase& c = GetParam();
    a2dVersion version{ wxString(c.text) };
    EXPECT_EQ(version.GetMajor(), c.major) << c.text;
    EXPECT_EQ(version.GetMinor(), c.minor) << c.text;
    EXPECT_EQ(version.GetMicro(), c.micro) << c.text;
}

void PrintTo(const VersionCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, a2dVersionParse,
    ::testing::Values(VersionCase{ "1.0.20", 1, 0, 20 }, VersionCase{ "3", 3, 0, 0 },
                      VersionCase{ "", 0, 0, 0 }, VersionCase{ "1..2", 1, 0, 2 },
                      VersionCase{ "1.2.", 1, 2, 0 }, VersionCase{ "3abc.4", 3, 4, 0 },
                      VersionCase{ " 7.-2.+5", 7, -2, 5 }, VersionCase{ "x.1.2", 0, 1, 2 },
                      VersionCase{ "1.2.3.4", 1, 2, 3 }, VersionCase{ "99999999999.1", 0, 1, 0 }));

TEST(a2dVersionTest, ComparesLexicographically)
{
    EXPECT_TRUE(a2dVersion("1.0.20") > a2dVersion("1.0.19"));
    EXPECT_TRUE(a2dVersion("1.1") > a2dVersion("1.0.99"));
    EXPECT_TRUE(a2dVersion("2") >= a2dVersion("2.0.0"));
    EXPECT_TRUE(a2dVersion("2") == a2dVersion("2.0.0"));
    EXPECT_FALSE(a2dVersion("1.0.2") > a2dVersion("1.0.10"));
    EXPECT_FALSE(a2dVersion("1.0.2") >= a2dVersion("1.0.10"));
}

// The one rule every counted class gives a reference back by.
TEST(a2dObjectTest, DropReferenceRule)
{
    struct Case
    {
        int32_t before;
        bool last;
        int32_t after;
        bool reported;
    };
    const Case cases[] = {
        {3, false, 2, false},
        {1, true, 0, false},
        {0, true, 0, true},  // never owned: deleted once, with the report
        {-4, true, 0, true}, // a count gone wrong is never left negative
    };
    for (const Case& c : cases)
    {
        int32_t count = c.before;
        bool last = false;
        if (c.reported)
            A2D_EXPECT_ASSERT(last = a2dDropReference(count, "extra"), "extra");
        else
            A2D_EXPECT_NO_ASSERT(last = a2dDropReference(count, "extra"));
        EXPECT_EQ(last, c.last) << c.before;
        EXPECT_EQ(count, c.after) << c.before;
    }
}

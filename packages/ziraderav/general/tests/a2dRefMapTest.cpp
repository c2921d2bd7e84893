// Reference resolution: backward and forward references in all three forms, the
// last read "refid", unresolved references and their warnings.
#include "testsupport/a2dTestSupport.h"

#include "a2dTestObjects.h"
#include "general/a2dRefMap.h"

#include <functional>
#include <memory>
#include <vector>

namespace
{

// Records what LinkReference was given.
class TestLinkObject : public TestObject
{
    wxDECLARE_DYNAMIC_CLASS(TestLinkObject);

public:
    TestLinkObject() = default;
    TestLinkObject(const TestLinkObject& other, CloneOptions options, a2dRefMap* refs)
        : TestObject(other, options, refs)
    {
    }

    bool LinkReference(a2dObject* other) override
    {
        m_linked.push_back(other);
        return true;
    }

    std::vector<a2dObject*> m_linked;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override
    {
        return new TestLinkObject(*this, options, refs);
    }
};

wxIMPLEMENT_DYNAMIC_CLASS(TestLinkObject, a2dObject);

class a2dRefMapTest : public ::testing::Test
{
protected:
    a2dRefMapTest()
    {
        m_map.SetNonDynamic();
        a2dTest::ClearLogs();
    }

    void Register(const wxString& id, a2dObject* object) { m_map.GetObjectHashMap()[id] = object; }

    std::vector<wxString> Warnings() const
    {
        std::vector<wxString> warnings;
        for (const auto& log : a2dTest::Logs())
            if (log.level == wxLOG_Warning)
                warnings.push_back(log.msg);
        return warnings;
    }

    a2dRefMap m_map;
};

} // namespace

TEST_F(a2dRefMapTest, BackwardReferenceResolvesAtOnceAndReleasesThePlaceholder)
{
    a2dSmrtPtr<TestObject> target(new TestObject);
    Register("12", target);
    const int destroyed = TestObject::Destroyed();
    a2dSmrtPtr<a2dObject> slot(new TestObject); // the placeholder read in its place

    m_map.SetLastObjectLoadedId("12");
    EXPECT_TRUE(m_map.ResolveOrAdd(&slot));
    EXPECT_EQ(slot.Get(), target.Get());
    EXPECT_EQ(TestObject::Destroyed(), destroyed + 1);
    EXPECT_TRUE(m_map.GetLastObjectLoadedId().empty());
    EXPECT_TRUE(m_map.GetResolveIdList().empty());
}

TEST_F(a2dRefMapTest, ForwardReferenceResolvesWhenLinked)
{
    const int destroyed = TestObject::Destroyed();
    a2dSmrtPtr<a2dObject> slot(new TestObject);
    TestObject* placeholder = static_cast<TestObject*>(slot.Get());

    m_map.SetLastObjectLoadedId("42");
    EXPECT_FALSE(m_map.ResolveOrAdd(&slot));
    EXPECT_TRUE(m_map.GetLastObjectLoadedId().empty());
    EXPECT_EQ(slot.Get(), placeholder); // kept until the reference is linked
    ASSERT_EQ(m_map.GetResolveIdList().size(), 1u);
    EXPECT_EQ(m_map.GetResolveIdList().front()->m_id, "42");

    a2dSmrtPtr<TestObject> target(new TestObject);
    Register("42", target);
    EXPECT_TRUE(m_map.LinkReferences(false));
    EXPECT_EQ(slot.Get(), target.Get());
    EXPECT_EQ(TestObject::Destroyed(), destroyed + 1);
    EXPECT_TRUE(m_map.GetResolveIdList().empty());
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(a2dRefMapTest, AutoZeroAndLinkFormsResolveBackwardAndForward)
{
    a2dSmrtPtr<TestObject> early(new TestObject);
    a2dSmrtPtr<TestObject> late(new TestObject);
    a2dSmrtPtr<TestLinkObject> linker(new TestLinkObject);
    a2dAutoZeroPtr<a2dObject> weakEarly;
    a2dAutoZeroPtr<a2dObject> weakLate;
    Register("1", early);

    EXPECT_TRUE(m_map.ResolveOrAdd(&weakEarly, "1"));
    EXPECT_EQ(weakEarly.Get(), early.Get());
    EXPECT_TRUE(m_map.ResolveOrAddLink(linker, "1"));
    EXPECT_FALSE(m_map.ResolveOrAdd(&weakLate, "2"));
    EXPECT_FALSE(m_map.ResolveOrAddLink(linker, "2"));
    EXPECT_EQ(weakLate.Get(), nullptr);
    EXPECT_EQ(m_map.GetResolveIdList().size(), 2u);

    Register("2", late);
    m_map.LinkReferences(false);
    EXPECT_EQ(weakLate.Get(), late.Get());
    EXPECT_EQ(linker->m_linked, (std::vector<a2dObject*>{ early.Get(), late.Get() }));
    EXPECT_EQ(late->GetRefCount(), 1); // an auto-zero pointer takes no reference
    EXPECT_TRUE(m_map.GetResolveIdList().empty());
}

TEST_F(a2dRefMapTest, NothingToResolveDoesNothing)
{
    a2dSmrtPtr<a2dObject> slot;
    a2dAutoZeroPtr<a2dObject> weak;
    a2dSmrtPtr<TestLinkObject> linker(new TestLinkObject);
    A2D_EXPECT_NO_ASSERT({
        EXPECT_FALSE(m_map.ResolveOrAdd(&slot));
        EXPECT_FALSE(m_map.ResolveOrAdd(&weak));
        EXPECT_FALSE(m_map.ResolveOrAddLink(linker));
    });
    EXPECT_TRUE(m_map.GetResolveIdList().empty());

    // A null target leaves the last "refid" for its real consumer.
    m_map.SetLastObjectLoadedId("7");
    EXPECT_FALSE(m_map.ResolveOrAdd(static_cast<a2dSmrtPtr<a2dObject>*>(nullptr)));
    EXPECT_FALSE(m_map.ResolveOrAdd(static_cast<a2dAutoZeroPtr<a2dObject>*>(nullptr)));
    EXPECT_FALSE(m_map.ResolveOrAddLink(nullptr));
    EXPECT_EQ(m_map.GetLastObjectLoadedId(), "7");
    // An explicit id does not consume it either.
    EXPECT_FALSE(m_map.ResolveOrAdd(&slot, "8"));
    EXPECT_EQ(m_map.GetLastObjectLoadedId(), "7");
    EXPECT_EQ(m_map.GetResolveIdList().front()->m_id, "8");
}

TEST_F(a2dRefMapTest, UnconsumedRefidAssertsAndIsOverwritten)
{
    m_map.SetLastObjectLoadedId("1");
    A2D_EXPECT_ASSERT(m_map.SetLastObjectLoadedId("2"), "last refid not resolved");
    A2D_EXPECT_ASSERT(m_map.SetLastObjectLoadedId("3"), "m_lastObjectId.IsEmpty()");
    EXPECT_EQ(m_map.GetLastObjectLoadedId(), "3");
}

TEST_F(a2dRefMapTest, UnresolvedReferencesStayAndAreLoggedUnlessIgnored)
{
    a2dSmrtPtr<a2dObject> withPlaceholder(new TestLinkObject);
    a2dSmrtPtr<a2dObject> empty;
    a2dAutoZeroPtr<a2dObject> weak;
    a2dSmrtPtr<TestLinkObject> linker(new TestLinkObject);
    m_map.ResolveOrAdd(&withPlaceholder, "77");
    m_map.ResolveOrAdd(&empty, "78");
    m_map.ResolveOrAdd(&weak, "79");
    m_map.ResolveOrAddLink(linker, "80");

    EXPECT_TRUE(m_map.LinkReferences(true));
    EXPECT_EQ(m_map.GetResolveIdList().size(), 4u);
    EXPECT_TRUE(Warnings().empty());

    EXPECT_TRUE(m_map.LinkReferences(false));
    EXPECT_EQ(m_map.GetResolveIdList().size(), 4u);
    EXPECT_EQ(Warnings(), (std::vector<wxString>{
                              "Reference not resolved:  TestLinkObject 77",
                              "Reference not resolved: 78",
                              "Reference not resolved: 79",
                              "Reference not resolved:  TestLinkObject 80",
                          }));
    EXPECT_NE(withPlaceholder.Get(), nullptr);
    EXPECT_TRUE(linker->m_linked.empty());
}

TEST_F(a2dRefMapTest, LinkObjectThatDiedBeforeLinkingIsDropped)
{
    TestLinkObject* linker = new TestLinkObject;
    m_map.ResolveOrAddLink(linker, "5");
    delete linker;
    a2dSmrtPtr<TestObject> target(new TestObject);
    Register("5", target);
    A2D_EXPECT_NO_ASSERT(m_map.LinkReferences(false));
    EXPECT_TRUE(m_map.GetResolveIdList().empty());
}

TEST_F(a2dRefMapTest, RemoveReferenceDeletesTheFirstMatchingRecord)
{
    a2dSmrtPtr<a2dObject> a, b, c;
    m_map.ResolveOrAdd(&a, "1");
    m_map.ResolveOrAdd(&b, "2");
    m_map.ResolveOrAdd(&c, "1");
    EXPECT_TRUE(m_map.RemoveReference("1"));
    ASSERT_EQ(m_map.GetResolveIdList().size(), 2u);
    EXPECT_EQ(m_map.GetResolveIdList().front()->m_storedHere, &b);
    EXPECT_EQ(m_map.GetResolveIdList().back()->m_storedHere, &c);
    EXPECT_FALSE(m_map.RemoveReference("3"));
    EXPECT_EQ(m_map.GetResolveIdList().size(), 2u);
}

TEST_F(a2dRefMapTest, InitializeEmptiesMapPendingAndLastIdButNotRenames)
{
    a2dSmrtPtr<TestObject> object(new TestObject);
    a2dSmrtPtr<a2dObject> slot;
    Register("1", object);
    m_map.ResolveOrAdd(&slot, "2");
    m_map.SetLastObjectLoadedId("3");
    m_map.GetClassRenames()["Old"] = "New";
    m_map.Initialize();
    EXPECT_TRUE(m_map.GetObjectHashMap().empty());
    EXPECT_TRUE(m_map.GetResolveIdList().empty());
    EXPECT_TRUE(m_map.GetLastObjectLoadedId().empty());
    EXPECT_EQ(m_map.GetClassRenames().size(), 1u);
}

TEST_F(a2dRefMapTest, AssignAnswersByMode)
{
    a2dSmrtPtr<TestObject> found(new TestObject);
    a2dSmrtPtr<a2dObject> slot;
    a2dResolveIdInfo smart("1", &slot);
    EXPECT_FALSE(smart.Assign(nullptr));
    EXPECT_TRUE(smart.Assign(found));
    EXPECT_EQ(slot.Get(), found.Get());

    a2dAutoZeroPtr<a2dObject> weak;
    a2dResolveIdInfo autoZero("1", &weak);
    EXPECT_TRUE(autoZero.Assign(found));
    EXPECT_EQ(weak.Get(), found.Get());

    a2dSmrtPtr<TestLinkObject> linker(new TestLinkObject);
    a2dResolveIdInfo link("1", linker.Get());
    EXPECT_TRUE(link.Assign(found));
    EXPECT_EQ(linker->m_linked.size(), 1u);

    link.m_mode = 3;
    bool answer = true;
    A2D_EXPECT_ASSERT(answer = link.Assign(found), "0");
    EXPECT_FALSE(answer);
    EXPECT_EQ(linker->m_linked.size(), 1u);
}

TEST_F(a2dRefMapTest, ErrorRecordStartsAsNoError)
{
    EXPECT_EQ(m_map.GetLastError(), a2dError_NoError);
    m_map.SetLastError(a2dError_XMLparse);
    EXPECT_EQ(m_map.GetLastError(), a2dError_XMLparse);
}

TEST_F(a2dRefMapTest, PointerQueuedWhileItsHolderReadsItselfIsNeverWrittenOnceTheHolderDied)
{
    // The slot lives inside its holder: both go together, before the target is read.
    struct
    {
        const char* label;
        std::function<void(a2dRefMap&, a2dSmrtPtr<a2dObject>*)> queueAndDrop;
    } const cases[] = {
        { "object",
          [](a2dRefMap& map, a2dSmrtPtr<a2dObject>* slot) {
              a2dSmrtPtr<TestObject> holder(new TestObject);
              a2dRefMap::LoadingScope loading(map, holder.Get());
              map.ResolveOrAdd(slot, "9");
          } },
        { "property",
          [](a2dRefMap& map, a2dSmrtPtr<a2dObject>* slot) {
              a2dSmrtPtr<a2dNamedProperty> holder(new a2dInt32Property(TestPropertyObject::PROPID_Width, 1));
              a2dRefMap::LoadingScope loading(map, holder.Get());
              map.ResolveOrAdd(slot, "9");
          } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        m_map.Initialize();
        auto slot = std::make_unique<a2dSmrtPtr<a2dObject>>();
        c.queueAndDrop(m_map, slot.get());
        slot.reset();
        a2dSmrtPtr<TestObject> target(new TestObject);
        Register("9", target);
        A2D_EXPECT_NO_ASSERT(m_map.LinkReferences(false));
        EXPECT_TRUE(m_map.GetResolveIdList().empty());
        EXPECT_EQ(target->GetRefCount(), 1);
    }

    // A holder that still lives gets its pointer bound.
    m_map.Initialize();
    a2dSmrtPtr<TestObject> holder(new TestObject);
    a2dSmrtPtr<a2dObject> slot;
    {
        a2dRefMap::LoadingScope loading(m_map, holder.Get());
        EXPECT_FALSE(m_map.ResolveOrAdd(&slot, "9"));
    }
    a2dSmrtPtr<TestObject> target(new TestObject);
    Register("9", target);
    m_map.LinkReferences(false);
    EXPECT_EQ(slot.Get(), target.Get());
}

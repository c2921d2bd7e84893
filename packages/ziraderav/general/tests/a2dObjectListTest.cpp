// a2dObjectList: counted references, the shared empty instance, searches and clean-ups.
#include "testsupport/a2dTestSupport.h"

#include "a2dTestObjects.h"
#include "general/a2dObjectList.h"

#include <memory>
#include <vector>

// Objects with class information of their own, so that class names differ.
class a2dListTestShape : public TestObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dListTestShape);

public:
    a2dListTestShape() = default;
    explicit a2dListTestShape(const wxString& name) { SetName(name); }
    a2dListTestShape(const a2dListTestShape& other, CloneOptions options, a2dRefMap* refs)
        : TestObject(other, options, refs)
    {
    }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override
    {
        return new a2dListTestShape(*this, options, refs);
    }
};
wxIMPLEMENT_DYNAMIC_CLASS(a2dListTestShape, a2dObject);

class a2dListTestPin : public TestObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dListTestPin);

public:
    a2dListTestPin() = default;
    explicit a2dListTestPin(const wxString& name) { SetName(name); }
    ~a2dListTestPin() override { DestroyedNames().push_back(m_name); }

    static std::vector<wxString>& DestroyedNames()
    {
        static std::vector<wxString> names;
        return names;
    }

    wxString m_name;

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }
};
wxIMPLEMENT_DYNAMIC_CLASS(a2dListTestPin, a2dObject);

namespace
{
std::vector<wxString> Names(const a2dObjectList& list)
{
    std::vector<wxString> names;
    for (const auto& entry : list)
        names.push_back(entry ? entry->GetName() : wxString("<none>"));
    return names;
}

// Installs a shared empty instance for the test and restores the previous one.
class SharedEmptyList
{
public:
    SharedEmptyList()
        : m_previous(wxNullRefObjectList)
    {
        wxNullRefObjectList = &m_list;
    }
    ~SharedEmptyList() { wxNullRefObjectList = m_previous; }
    a2dObjectList* Get() { return &m_list; }

private:
    a2dObjectList m_list;
    a2dObjectList* m_previous;
};

// [pump1 (shape), pin1 (pin), pump2 (shape), valve (plain object)]
class a2dObjectListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pump1 = new a2dListTestShape("pump1");
        pin1 = new a2dListTestPin("pin1");
        pump2 = new a2dListTestShape("pump2");
        valve = new TestObject;
        valve->SetName("valve");
        for (a2dObject* object : { (a2dObject*)pump1.Get(), (a2dObject*)pin1.Get(),
                                   (a2dObject*)pump2.Get(), (a2dObject*)valve.Get() })
            list.push_back(object);
    }

    a2dSmrtPtr<a2dListTestShape> pump1, pump2;
    a2dSmrtPtr<a2dListTestPin> pin1;
    a2dSmrtPtr<TestObject> valve;
    a2dObjectList list;
};
} // namespace

TEST(a2dObjectListBasicTest, EntriesHoldReferencesAndDestructionReleasesInOrder)
{
    a2dListTestPin::DestroyedNames().clear();
    auto* list = new a2dObjectList;
    EXPECT_EQ(list->size(), 0u);
    for (const char* name : { "first", "second", "third" })
    {
        auto* pin = new a2dListTestPin(name);
        pin->m_name = name;
        list->push_back(pin);
        EXPECT_EQ(pin->GetRefCount(), 1);
    }
    a2dSmrtPtr<a2dListTestPin> kept(static_cast<a2dListTestPin*>(list->back()));
    EXPECT_EQ(kept->GetRefCount(), 2);
    list->push_front(nullptr);
    EXPECT_EQ(list->size(), 4u);
    delete list;
    EXPECT_EQ(a2dListTestPin::DestroyedNames(), std::vector<wxString>({ "first", "second" }));
    EXPECT_EQ(kept->GetRefCount(), 1);
}

TEST_F(a2dObjectListTest, RemovingEntriesGivesBackTheirReferences)
{
    EXPECT_EQ(pin1->GetRefCount(), 2);
    EXPECT_TRUE(list.remove(pin1));
    EXPECT_EQ(pin1->GetRefCount(), 1);
    EXPECT_FALSE(list.remove(pin1));
    list.pop_front();
    EXPECT_EQ(pump1->GetRefCount(), 1);
    list.erase(list.begin());
    EXPECT_EQ(pump2->GetRefCount(), 1);
    list.insert(list.begin(), pump1);
    EXPECT_EQ(Names(list), std::vector<wxString>({ "pump1", "valve" }));
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(pump1->GetRefCount(), 1);
    EXPECT_EQ(list.front(), nullptr);
}

TEST_F(a2dObjectListTest, RemoveByClassName)
{
    const struct
    {
        const char* className;
        bool all;
        bool result;
        std::vector<wxString> left;
    } cases[] = {
        { "a2dListTestShape", false, true, { "pin1", "pump2", "valve" } },
        { "a2dListTestShape", true, true, { "pin1", "valve" } },
        { "a2dObject", true, true, { "pump1", "pin1", "pump2" } },
        { "a2dListTestPin", true, true, { "pump1", "pump2", "valve" } },
        { "NoSuchClass", true, false, { "pump1", "pin1", "pump2", "valve" } },
        { "", false, true, { "pin1", "pump2", "valve" } },
        { "", true, true, {} },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%s all=%d", c.className, c.all).utf8_string());
        list.clear();
        for (a2dObject* object : { (a2dObject*)pump1.Get(), (a2dObject*)pin1.Get(),
                                   (a2dObject*)pump2.Get(), (a2dObject*)valve.Get() })
            list.push_back(object);
        EXPECT_EQ(list.RemoveByClassName(c.className, c.all), c.result);
        EXPECT_EQ(Names(list), c.left);
    }
    EXPECT_EQ(pump1->GetRefCount(), 1);

    a2dObjectList empty;
    EXPECT_FALSE(empty.RemoveByClassName("", true));
}

TEST_F(a2dObjectListTest, EntryWithoutObjectMatchesOnlyEmptyCriteria)
{
    list.push_front(nullptr);
    EXPECT_EQ(list.CollectMatching(nullptr, "", "a2dListTestShape"), 2);
    EXPECT_EQ(list.CollectMatching(nullptr, "*", ""), 4);
    EXPECT_EQ(list.CollectMatching(nullptr, "", ""), 5);
    EXPECT_EQ(list.FindByClassAndName("", "pump2"), pump2.Get());
    EXPECT_FALSE(list.RemoveByClassName("NoSuchClass", true));
    EXPECT_TRUE(list.RemoveByClassName("", false));
    EXPECT_EQ(Names(list), std::vector<wxString>({ "pump1", "pin1", "pump2", "valve" }));
}

TEST_F(a2dObjectListTest, FindByClassAndName)
{
    EXPECT_EQ(list.FindByClassAndName("a2dListTestShape"), pump1.Get());
    EXPECT_EQ(list.FindByClassAndName("a2dListTestShape", "pump2"), pump2.Get());
    EXPECT_EQ(list.FindByClassAndName("a2dListTestShape", "valve"), nullptr);
    EXPECT_EQ(list.FindByClassAndName("", "valve"), valve.Get());
    EXPECT_EQ(list.FindByClassAndName("a2dObject"), valve.Get());
    EXPECT_EQ(list.FindByClassAndName("", ""), pump1.Get());
    EXPECT_EQ(list.FindByClassAndName("NoSuchClass"), nullptr);
    // Names are compared exactly, not as patterns.
    EXPECT_EQ(list.FindByClassAndName("", "pump*"), nullptr);
}

TEST_F(a2dObjectListTest, CollectMatchingCountsAndAppends)
{
    const struct
    {
        const char* pattern;
        const char* className;
        std::vector<wxString> expected;
    } cases[] = {
        { "pump*", "", { "pump1", "pump2" } },
        { "?ump1", "", { "pump1" } },
        { "*1", "", { "pump1", "pin1" } },
        { "", "a2dListTestPin", { "pin1" } },
        { "*", "a2dListTestShape", { "pump1", "pump2" } },
        { "pin?", "a2dListTestShape", {} },
        { "", "", { "pump1", "pin1", "pump2", "valve" } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%s / %s", c.pattern, c.className).utf8_string());
        a2dObjectList target;
        EXPECT_EQ(list.CollectMatching(&target, c.pattern, c.className), (int)c.expected.size());
        EXPECT_EQ(Names(target), c.expected);
        EXPECT_EQ(list.CollectMatching(nullptr, c.pattern, c.className), (int)c.expected.size());
    }
    a2dObjectList target;
    list.CollectMatching(&target, "pump1");
    EXPECT_EQ(pump1->GetRefCount(), 3);
}

TEST_F(a2dObjectListTest, CollectMatchingIntoTheSharedEmptyInstanceOnlyCounts)
{
    SharedEmptyList shared;
    EXPECT_EQ(list.CollectMatching(shared.Get(), "pump*"), 2);
    EXPECT_TRUE(shared.Get()->empty());
    EXPECT_EQ(pump1->GetRefCount(), 2);
}

TEST_F(a2dObjectListTest, CollectMatchingIntoItselfEnds)
{
    EXPECT_EQ(list.CollectMatching(&list, "pump*"), 2);
    EXPECT_EQ(Names(list), std::vector<wxString>({ "pump1", "pin1", "pump2", "valve", "pump1", "pump2" }));
}

TEST_F(a2dObjectListTest, CloneSharesTheObjects)
{
    std::unique_ptr<a2dObjectList> copy(list.Clone());
    ASSERT_NE(copy.get(), &list);
    EXPECT_EQ(Names(*copy), Names(list));
    auto original = list.begin();
    for (const auto& entry : *copy)
        EXPECT_EQ(entry.Get(), (original++)->Get());
    EXPECT_EQ(pump1->GetRefCount(), 3);
    EXPECT_EQ(pin1->GetRefCount(), 3);
    EXPECT_EQ(valve->GetRefCount(), 3);
    copy.reset();
    EXPECT_EQ(pump1->GetRefCount(), 2);
}

TEST(a2dObjectListBasicTest, CloneOfTheSharedEmptyInstanceIsItself)
{
    SharedEmptyList shared;
    EXPECT_EQ(shared.Get()->Clone(), shared.Get());
}

TEST(a2dObjectListBasicTest, UnshareObjectsCopiesWhatOthersAlsoHold)
{
    a2dSmrtPtr<a2dListTestShape> shared(new a2dListTestShape("shared"));
    auto* own = new a2dListTestShape("own");
    a2dSmrtPtr<a2dListTestPin> uncopyable(new a2dListTestPin("pin"));
    a2dObjectList list;
    list.push_back(shared);
    list.push_back(own);
    list.push_back(nullptr);
    list.push_back(uncopyable);
    a2dObjectList other;
    other.push_back(shared);

    list.UnshareObjects();
    auto entry = list.begin();
    a2dObject* copy = (entry++)->Get();
    EXPECT_NE(copy, shared.Get());
    EXPECT_TRUE(copy->IsKindOf(wxCLASSINFO(a2dListTestShape)));
    EXPECT_EQ(copy->GetName(), "shared");
    EXPECT_EQ(copy->GetRefCount(), 1);
    EXPECT_EQ((entry++)->Get(), own);
    EXPECT_EQ((entry++)->Get(), nullptr);
    // An object that cannot be copied stays where it was.
    EXPECT_EQ((entry++)->Get(), uncopyable.Get());

    EXPECT_EQ(other.front(), shared.Get());
    EXPECT_EQ(shared->GetRefCount(), 2);
}

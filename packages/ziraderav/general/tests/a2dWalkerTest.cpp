// Walking object trees: signal order and depth, stop, use-check, re-initialising,
// class tasks of the base walker, renumbering.
#include "testsupport/a2dTestSupport.h"

#include "a2dTestObjects.h"
#include "general/a2dWalkerIOHandler.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace
{

// An object with child objects, walked after its own part as an object with
// children would.
class TestTreeObject : public TestObject
{
public:
    TestTreeObject() = default;
    TestTreeObject(const TestTreeObject& other, CloneOptions options, a2dRefMap* refs)
        : TestObject(other, options, refs)
    {
    }

    void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler) override
    {
        TestObject::DoWalker(parent, handler);
        if (handler.m_stopWalking)
            return;
        for (const auto& child : m_children)
            child->Walker(this, handler);
    }

    std::vector<a2dSmrtPtr<a2dObject>> m_children;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override
    {
        return new TestTreeObject(*this, options, refs);
    }
};

struct Visit
{
    int event;
    int depth;
    wxObject* parent;
    wxObject* object;
};

// Records every signal; an optional hook acts on it.
class RecordingWalker : public a2dWalkerIOHandler
{
public:
    bool WalkTask(wxObject* parent, wxObject* object, int event) override
    {
        m_visits.push_back({ event, m_depth, parent, object });
        if (m_hook)
            m_hook(parent, object, event);
        return true;
    }

    std::vector<int> Events() const
    {
        std::vector<int> events;
        for (const Visit& visit : m_visits)
            events.push_back(visit.event);
        return events;
    }

    std::vector<Visit> m_visits;
    std::function<void(wxObject*, wxObject*, int)> m_hook;
};

a2dNamedProperty* AddInt(a2dObject* object, int32_t value)
{
    a2dNamedProperty* property = new a2dInt32Property(TestPropertyObject::PROPID_Count, value);
    object->AddProperty(property);
    return property;
}

} // namespace

TEST(a2dWalkerTest, SignalsAreSeventeenConsecutiveIds)
{
    const int signals[] = {
        a2dWalker_ObjectStart, a2dWalker_ObjectEnd, a2dWalker_ObjectContentStart,
        a2dWalker_ObjectContentEnd, a2dWalker_PropertyListStart, a2dWalker_PropertyListEnd,
        a2dWalker_PropertyStart, a2dWalker_PropertyEnd, a2dWalker_CanvasObjectStart,
        a2dWalker_CanvasObjectBeforeChildren, a2dWalker_CanvasObjectAfterChildren,
        a2dWalker_CanvasObjectEnd, a2dWalker_AttachedStart, a2dWalker_AttachedObject,
        a2dWalker_AttachedEnd, a2dWalker_DrawingStart, a2dWalker_DrawingEnd,
    };
    EXPECT_GT(signals[0], 0);
    for (size_t i = 1; i < sizeof(signals) / sizeof(signals[0]); ++i)
        EXPECT_EQ(signals[i], signals[0] + static_cast<int>(i)) << i;
}

TEST(a2dWalkerTest, ObjectWithTwoPropertiesGivesSignalsInOrderWithDepths)
{
    a2dSmrtPtr<TestObject> object(new TestObject);
    a2dNamedProperty* first = AddInt(object, 1);
    a2dNamedProperty* second = AddInt(object, 2);
    RecordingWalker walker;
    walker.SetNonDynamic();
    EXPECT_TRUE(walker.Start(object));

    wxObject* o = object.Get();
    const std::vector<Visit> expected = {
        { a2dWalker_ObjectStart, 1, nullptr, o },
        { a2dWalker_ObjectContentStart, 1, nullptr, o },
        { a2dWalker_PropertyListStart, 1, o, o },
        { a2dWalker_PropertyStart, 1, o, first },
        { a2dWalker_PropertyEnd, 2, o, first },
        { a2dWalker_PropertyStart, 1, o, second },
        { a2dWalker_PropertyEnd, 2, o, second },
        { a2dWalker_PropertyListEnd, 1, o, o },
        { a2dWalker_ObjectContentEnd, 1, nullptr, o },
        { a2dWalker_ObjectEnd, 1, nullptr, o },
    };
    ASSERT_EQ(walker.m_visits.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(walker.m_visits[i].event, expected[i].event);
        EXPECT_EQ(walker.m_visits[i].depth, expected[i].depth);
        EXPECT_EQ(walker.m_visits[i].parent, expected[i].parent);
        EXPECT_EQ(walker.m_visits[i].object, expected[i].object);
    }
    EXPECT_EQ(walker.m_depth, 0);
}

TEST(a2dWalkerTest, StopOnContentStartSkipsThePropertiesOnly)
{
    a2dSmrtPtr<TestTreeObject> root(new TestTreeObject);
    AddInt(root, 1);
    root->m_children.push_back(new TestObject);
    RecordingWalker walker;
    walker.SetNonDynamic();
    walker.m_hook = [&walker](wxObject*, wxObject*, int event) {
        if (event == a2dWalker_ObjectContentStart)
            walker.m_stopWalking = true;
    };
    walker.Start(root);
    EXPECT_EQ(walker.Events(), (std::vector<int>{ a2dWalker_ObjectStart, a2dWalker_ObjectContentStart,
                                                  a2dWalker_ObjectContentEnd, a2dWalker_ObjectEnd }));
    EXPECT_EQ(walker.m_depth, 0);
}

TEST(a2dWalkerTest, UseCheckSkipsCheckedObjectsAndWhatIsBelowThem)
{
    a2dSmrtPtr<TestTreeObject> root(new TestTreeObject);
    TestTreeObject* checked = new TestTreeObject;
    TestObject* below = new TestObject;
    TestObject* sibling = new TestObject;
    checked->m_children.push_back(below);
    AddInt(checked, 1);
    checked->SetCheck(true);
    root->m_children.push_back(checked);
    root->m_children.push_back(sibling);

    auto objectsStarted = [](const RecordingWalker& walker) {
        std::vector<wxObject*> objects;
        for (const Visit& visit : walker.m_visits)
            if (visit.event == a2dWalker_ObjectStart)
                objects.push_back(visit.object);
        return objects;
    };
    auto touched = [](const RecordingWalker& walker, wxObject* object) {
        return std::any_of(walker.m_visits.begin(), walker.m_visits.end(), [object](const Visit& v) {
            return v.object == object || v.parent == object;
        });
    };

    RecordingWalker all;
    all.SetNonDynamic();
    all.Start(root);
    EXPECT_EQ(objectsStarted(all),
              (std::vector<wxObject*>{ root.Get(), checked, below, sibling }));

    RecordingWalker skipping;
    skipping.SetNonDynamic();
    skipping.m_useCheck = true;
    skipping.Start(root);
    EXPECT_EQ(objectsStarted(skipping), (std::vector<wxObject*>{ root.Get(), sibling }));
    EXPECT_FALSE(touched(skipping, checked));
    EXPECT_FALSE(touched(skipping, below));

    // A checked start object sends no signal at all.
    root->SetCheck(true);
    RecordingWalker none;
    none.SetNonDynamic();
    none.m_useCheck = true;
    EXPECT_TRUE(none.Start(root));
    EXPECT_TRUE(none.m_visits.empty());
    EXPECT_EQ(none.m_depth, 0);
}

TEST(a2dWalkerTest, InitializeResetsTheWalkButKeepsRegisteredObjects)
{
    a2dSmrtPtr<TestObject> object(new TestObject);
    RecordingWalker walker;
    walker.SetNonDynamic();
    walker.GetObjectHashMap()["5"] = object.Get();
    walker.m_hook = [&walker, &object](wxObject*, wxObject*, int event) {
        if (event == a2dWalker_ObjectContentStart)
        {
            walker.m_result = true;
            walker.m_stopWalking = true;
            walker.m_currentParent = object.Get();
        }
    };
    walker.m_useCheck = true;
    walker.m_skipRecursive = true;
    walker.Start(object);
    ++walker.m_depth; // as if a walk had been left half-way
    ASSERT_TRUE(walker.m_result);
    ASSERT_TRUE(walker.m_stopWalking);

    walker.Initialize();
    EXPECT_FALSE(walker.m_result);
    EXPECT_FALSE(walker.m_stopWalking);
    EXPECT_EQ(walker.m_depth, 0);
    EXPECT_EQ(walker.m_currentParent, nullptr);
    EXPECT_TRUE(walker.m_useCheck);
    EXPECT_TRUE(walker.m_skipRecursive);
    ASSERT_EQ(walker.GetObjectHashMap().count("5"), 1u);
    EXPECT_EQ(walker.GetObjectHashMap()["5"], object.Get());
}

TEST(a2dWalkerTest, BaseWalkTaskCallsTheTaskRegisteredForTheClass)
{
    a2dSmrtPtr<TestObject> object(new TestObject);
    a2dNamedProperty* property = AddInt(object, 3);
    a2dWalkerIOHandler walker;
    walker.SetNonDynamic();
    EXPECT_FALSE(walker.WalkTask(nullptr, property, a2dWalker_PropertyStart));
    EXPECT_FALSE(walker.WalkTask(nullptr, nullptr, a2dWalker_PropertyStart));

    std::vector<Visit> calls;
    walker.RegisterClassHandler("a2dInt32Property", [&calls](wxObject* parent, wxObject* o, int event) {
        calls.push_back({ event, 0, parent, o });
    });
    EXPECT_TRUE(walker.WalkTask(object, property, a2dWalker_PropertyEnd));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].event, a2dWalker_PropertyEnd);
    EXPECT_EQ(calls[0].parent, object.Get());
    EXPECT_EQ(calls[0].object, property);

    // A whole walk reaches the task for the property's two signals only.
    calls.clear();
    walker.Start(object);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].event, a2dWalker_PropertyStart);
    EXPECT_EQ(calls[1].event, a2dWalker_PropertyEnd);

    walker.RegisterClassHandler("a2dInt32Property", a2dWalkerClassHandler());
    EXPECT_FALSE(walker.WalkTask(object, property, a2dWalker_PropertyEnd));
    walker.RegisterClassHandler("a2dInt32Property", [](wxObject*, wxObject*, int) {});
    walker.UnregisterClassHandler("a2dInt32Property");
    EXPECT_FALSE(walker.WalkTask(object, property, a2dWalker_PropertyEnd));

    EXPECT_FALSE(walker.Start(nullptr));
}

TEST(a2dWalkerTest, TaskThatRemovesPropertiesDuringTheWalkIsSafe)
{
    a2dSmrtPtr<TestObject> object(new TestObject);
    AddInt(object, 1);
    AddInt(object, 2);
    RecordingWalker walker;
    walker.SetNonDynamic();
    walker.m_hook = [&object](wxObject*, wxObject*, int event) {
        if (event == a2dWalker_PropertyStart)
            object->RemoveProperty(TestPropertyObject::PROPID_Count, true);
    };
    walker.Start(object);
    // The list as it was when the walk reached it is walked to its end.
    const std::vector<int> events = walker.Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), a2dWalker_PropertyEnd), 2);
    EXPECT_FALSE(object->HasProperties());
    EXPECT_EQ(walker.m_depth, 0);
}

// Short lists and long ones are held in different ways during a walk: both must walk
// exactly the properties there were when the list's walk started, in order, while a
// task removes them all and adds new ones.
TEST(a2dWalkerTest, TaskThatChangesThePropertyListWalksItAsItWas)
{
    for (int count : { 1, 4, 5, 9 })
    {
        SCOPED_TRACE(count);
        a2dSmrtPtr<TestObject> object(new TestObject);
        std::vector<wxObject*> listed;
        for (int i = 0; i < count; ++i)
            listed.push_back(AddInt(object, i));
        RecordingWalker walker;
        walker.SetNonDynamic();
        std::vector<a2dNamedProperty*> added;
        walker.m_hook = [&object, &added](wxObject*, wxObject*, int event) {
            if (event == a2dWalker_PropertyStart)
            {
                // From the first on, the listed properties are held by the walk alone.
                object->RemoveProperty(TestPropertyObject::PROPID_Count, true);
                added.push_back(AddInt(object, 100));
            }
        };
        walker.Start(object);
        std::vector<wxObject*> walked;
        for (const Visit& visit : walker.m_visits)
            if (visit.event == a2dWalker_PropertyStart)
                walked.push_back(visit.object);
        EXPECT_EQ(walked, listed);
        ASSERT_EQ(object->GetPropertyList().size(), 1u);
        EXPECT_EQ(object->GetPropertyList().front(), added.back());
        EXPECT_EQ(walker.m_depth, 0);
    }
}

// A walker that said it acts at two signals only is called there alone, the walk goes
// on below as before and answers the other signals as such a walker would. A walker
// derived from it may act at more signals, so it gets them all; so does one walked
// without its Start.
TEST(a2dWalkerTest, LimitedSignalsHoldForThatWalkerClassOnly)
{
    class LimitedWalker : public RecordingWalker
    {
    public:
        LimitedWalker() { LimitSignals(typeid(LimitedWalker), { a2dWalker_ObjectStart, a2dWalker_PropertyStart }); }
        bool Start(a2dObject* object)
        {
            ApplySignalLimit();
            return RecordingWalker::Start(object);
        }
    };
    class DerivedWalker : public LimitedWalker
    {
    public:
        bool WalkTask(wxObject* parent, wxObject* object, int event) override
        {
            return LimitedWalker::WalkTask(parent, object, event);
        }
    };

    a2dSmrtPtr<TestTreeObject> root(new TestTreeObject);
    AddInt(root, 1);
    TestObject* child = new TestObject;
    root->m_children.emplace_back(child);
    AddInt(child, 2);
    AddInt(child, 3);

    RecordingWalker full;
    full.SetNonDynamic();
    EXPECT_TRUE(full.Start(root));

    LimitedWalker limited;
    limited.SetNonDynamic();
    EXPECT_TRUE(limited.Start(root));
    EXPECT_EQ(limited.Events(), (std::vector<int>{ a2dWalker_ObjectStart, a2dWalker_PropertyStart,
                                                   a2dWalker_ObjectStart, a2dWalker_PropertyStart,
                                                   a2dWalker_PropertyStart }));
    EXPECT_EQ(limited.m_visits[2].object, child);
    EXPECT_EQ(limited.m_visits[2].depth, 2);
    EXPECT_EQ(limited.m_depth, 0);
    // Ids that are not walk signals always reach the task.
    limited.m_visits.clear();
    EXPECT_TRUE(limited.Signal(nullptr, root.Get(), a2dWalker_DrawingEnd + 1));
    EXPECT_FALSE(limited.Signal(nullptr, root.Get(), a2dWalker_CanvasObjectAfterChildren));
    EXPECT_EQ(limited.Events(), std::vector<int>{ a2dWalker_DrawingEnd + 1 });

    DerivedWalker derived;
    derived.SetNonDynamic();
    EXPECT_TRUE(derived.Start(root));
    EXPECT_EQ(derived.Events(), full.Events());

    LimitedWalker direct;
    direct.SetNonDynamic();
    EXPECT_TRUE(root->Walker(nullptr, direct));
    EXPECT_EQ(direct.Events(), full.Events());
}

TEST(a2dWalkerTest, RenumberGivesEveryVisitedObjectAFreshLargerId)
{
    a2dWalker_Renumber renumber;
    renumber.SetNonDynamic();
    EXPECT_TRUE(renumber.m_skipRecursive);

    a2dSmrtPtr<TestTreeObject> root(new TestTreeObject);
    TestTreeObject* child = new TestTreeObject;
    TestObject* grandChild = new TestObject;
    TestObject* held = new TestObject;
    root->m_children.push_back(child);
    child->m_children.push_back(grandChild);
    // What a property holds is not walked, so it keeps its id.
    root->AddProperty(new a2dProperty(TestPropertyObject::PROPID_Ref, held));
    AddInt(grandChild, 4);

    const std::vector<a2dObject*> visited = { root.Get(), child, grandChild };
    int64_t before = 0;
    for (a2dObject* object : visited)
        before = std::max(before, object->GetId());
    before = std::max(before, held->GetId());
    const int64_t heldId = held->GetId();

    EXPECT_TRUE(renumber.Start(root));
    int64_t previous = before;
    for (a2dObject* object : visited)
    {
        EXPECT_GT(object->GetId(), previous);
        previous = object->GetId();
    }
    EXPECT_EQ(held->GetId(), heldId);
}

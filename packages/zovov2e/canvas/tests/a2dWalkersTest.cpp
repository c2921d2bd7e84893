// Walkers over trees of canvas objects: the filter, flags, collecting, finding, the
// corridor path, removing properties, connecting events, member calls, layers and the
// check flags.
#include "testsupport/a2dTestSupport.h"

#include <functional>

#include "a2dCanvasTestObjects.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dWalker_CallMemberFunc.h"
#include "canvas/a2dWalker_ConnectEvent.h"
#include "canvas/a2dWalker_FilterCanvasObjects.h"
#include "canvas/a2dWalker_FindCanvasObject.h"
#include "canvas/a2dWalker_RemoveProperty.h"
#include "canvas/a2dWalker_SetAvailable.h"
#include "general/a2dWalker_SetProperty.h"

typedef a2dCanvasObjectFlags F;

namespace
{

// top
//   a   (10,10) 10x10, child a1 (a pin), a2
//   b   (95,95) 10x10
//   c   (200,200) 10x10
a2dCanvasObjectPtr FilterTree()
{
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    top->SetName("top");
    TestRect* a = new TestRect(10, 10, 10, 10, "a");
    a2dPin* a1 = new a2dPin(a, "a1", a2dPinClass::Standard, 0, 0);
    a->Append(a1);
    a->Append(new TestRect(1, 1, 2, 2, "a2"));
    top->Append(a);
    top->Append(new TestRect(95, 95, 10, 10, "b"));
    top->Append(new TestRect(200, 200, 10, 10, "c"));
    return top;
}

std::vector<wxString> Sorted(std::vector<wxString> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(a2dWalkerFilterTest, FilterSettingsTable)
{
    struct Case
    {
        const char* what;
        std::function<void(a2dWalker_CollectCanvasObjects&)> setUp;
        std::vector<wxString> expected;
    };
    const std::vector<Case> cases = {
        { "no filter", [](a2dWalker_CollectCanvasObjects&) {},
          Strings({ "top", "a", "a1", "a2", "b", "c" }) },
        { "depth 1: the start object only", [](a2dWalker_CollectCanvasObjects& w) { w.m_depth = 1; },
          Strings({ "top" }) },
        { "depth 2: every direct child, none of theirs",
          [](a2dWalker_CollectCanvasObjects& w) { w.m_depth = 2; }, Strings({ "top", "a", "b", "c" }) },
        { "pins left out", [](a2dWalker_CollectCanvasObjects& w) {
              w.AddClassName("a2dPin");
              w.m_classesAllowed = false;
          },
          Strings({ "top", "a", "a2", "b", "c" }) },
        { "pins only", [](a2dWalker_CollectCanvasObjects& w) { w.AddClassName("a2dPin"); },
          Strings({ "a1" }) },
        { "exact name", [](a2dWalker_CollectCanvasObjects& w) { w.m_nameFilter = "a"; },
          Strings({ "a" }) },
        { "box, wholly inside", [](a2dWalker_CollectCanvasObjects& w) {
              w.AddClassName("TestRect");
              w.m_bbox = a2dBoundingBox(0, 0, 100, 100);
          },
          Strings({ "a", "a2" }) },
        { "box, inside or overlapping", [](a2dWalker_CollectCanvasObjects& w) {
              w.AddClassName("TestRect");
              w.m_bbox = a2dBoundingBox(0, 0, 100, 100);
              w.m_bboxRelation = 3;
          },
          Strings({ "a", "a2", "b" }) },
        { "box, disjoint", [](a2dWalker_CollectCanvasObjects& w) {
              w.AddClassName("TestRect");
              w.m_bbox = a2dBoundingBox(0, 0, 100, 100);
              w.m_bboxRelation = 4;
          },
          Strings({ "c" }) },
        { "flag mask", [](a2dWalker_CollectCanvasObjects& w) { w.m_mask = F::SELECTED; }, Strings({ "b" }) },
        { "property", [](a2dWalker_CollectCanvasObjects& w) { w.AddPropertyId(a2dCanvasObject::PROPID_Allowskew); },
          Strings({ "c" }) },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        a2dCanvasObjectPtr top = FilterTree();
        top->Find("b")->SetSelected(true);
        a2dCanvasObject::PROPID_Allowskew->SetPropertyToObject(top->Find("c"), true);
        a2dWalker_CollectCanvasObjects walker;
        c.setUp(walker);
        const bool any = walker.Start(top);
        EXPECT_EQ(Sorted(Names(&walker.m_found)), Sorted(c.expected));
        EXPECT_EQ(any, !c.expected.empty());
    }
}

TEST(a2dWalkerFilterTest, NameFilterTakesTheObjectsNameAsPattern)
{
    struct Case
    {
        const char* objectName;
        const char* filter;
        bool passes;
    };
    const Case cases[] = {
        { "left", "left", true },  { "left", "left2", false }, { "l*", "left", true },
        { "*", "anything", true }, { "l?ft", "loft", true },    { "left", "l*", false },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%s ~ %s", c.objectName, c.filter));
        a2dCanvasObjectPtr object = new TestRect(0, 0, 1, 1, c.objectName);
        a2dWalker_CollectCanvasObjects walker;
        walker.m_nameFilter = c.filter;
        EXPECT_EQ(walker.PassesFilter(object), c.passes);
    }
}

TEST(a2dWalkerFilterTest, IdFilterComparesAllSixtyFourBits)
{
    a2dCanvasObjectPtr top = FilterTree();
    const int64_t wide = (int64_t(1) << 32) + 5;
    top->Find("a")->SetId(wide);
    top->Find("b")->SetId(5);
    a2dCanvasObjectPtr high = new TestRect(0, 0, 1, 1, "high");
    high->SetId(int64_t(1) << 31);
    top->Append(high);

    a2dWalker_CollectCanvasObjects walker;
    walker.m_id = wide;
    walker.Start(top);
    EXPECT_EQ(Names(&walker.m_found), Strings({ "a" }));

    a2dWalker_CollectCanvasObjects highWalker;
    highWalker.m_id = int64_t(1) << 31;
    highWalker.Start(top);
    EXPECT_EQ(Names(&highWalker.m_found), Strings({ "high" }));
}

TEST(a2dWalkerFilterTest, InitializeRestoresTheFilterButNotTheResult)
{
    a2dWalker_CollectCanvasObjects walker(F::SELECTED);
    walker.m_nameFilter = "x";
    walker.m_depth = 3;
    walker.AddClassName("TestRect");
    walker.m_result = true;
    walker.a2dWalker_FilterCanvasObjects::Initialize();
    EXPECT_EQ(walker.m_mask, F::ALL);
    EXPECT_TRUE(walker.m_nameFilter.empty());
    EXPECT_EQ(walker.m_depth, INT32_MAX);
    EXPECT_TRUE(walker.m_classNames.empty());
    EXPECT_EQ(walker.m_id, -1);
    EXPECT_EQ(walker.m_bboxRelation, 1);
    EXPECT_TRUE(walker.m_result);
}

TEST(a2dWalkerFlagsTest, SetSpecificFlagsCanLeaveTheStartObject)
{
    a2dCanvasObjectPtr top = FilterTree();
    a2dWalker_SetSpecificFlagsCanvasObjects walker(F::BIN | F::BIN2);
    walker.m_leaveStartObject = true;
    EXPECT_TRUE(walker.Start(top, true));
    EXPECT_FALSE(top->GetBin());
    for (const char* name : { "a", "b", "c" })
        EXPECT_TRUE(top->Find(name)->GetBin() && top->Find(name)->GetBin2()) << name;
    EXPECT_TRUE(top->Find("a")->Find("a2")->GetBin());

    a2dWalker_SetSpecificFlagsCanvasObjects clear(F::BIN);
    EXPECT_FALSE(clear.Start(nullptr, false));
    EXPECT_TRUE(clear.Start(top, false));
    EXPECT_FALSE(top->Find("a")->GetBin());
    EXPECT_TRUE(top->Find("a")->GetBin2());
}

TEST(a2dWalkerFlagsTest, PendingWalkers)
{
    a2dCanvasObject::SetIgnoreAllPending(false);
    a2dCanvasObjectPtr top = FilterTree();
    top->Find("b")->SetSelected(true);
    a2dWalker_SetPendingFlags set(F::PENDING, F::SELECTED);
    set.Start(top, true);
    EXPECT_TRUE(top->Find("b")->GetPending());
    EXPECT_TRUE(top->Find("b")->GetSelectPending());
    EXPECT_FALSE(top->Find("c")->GetSelectPending());

    a2dWalker_ResetPendingFlags reset;
    EXPECT_TRUE(reset.Start(top, false));
    EXPECT_FALSE(top->Find("b")->GetPending());
    EXPECT_FALSE(top->Find("b")->GetSelectPending());
}

TEST(a2dWalkerCollectTest, SetKeepsOneEntryAndSortsByMode)
{
    a2dCanvasObjectPtr top = FilterTree();
    a2dCanvasObjectPtr shared = new TestRect(0, 0, 1, 1, "shared");
    top->Find("b")->Append(shared);
    top->Find("c")->Append(shared);
    a2dWalker_CollectCanvasObjectsSet walker;
    walker.m_nameFilter = "shared";
    walker.m_sortMode = 1;
    EXPECT_TRUE(walker.Start(top));
    EXPECT_EQ(walker.m_foundSet.size(), 1u);

    a2dCanvasObjectList list;
    list.push_back(top->Find("b"));
    list.push_back(top->Find("a"));
    list.push_back(top->Find("c"));
    list.Sort();
    EXPECT_EQ(Names(&list), Strings({ "c", "b", "a" }));

    a2dWalker_CollectCanvasObjectsSet withChildren;
    withChildren.m_onlyWithChildren = true;
    withChildren.m_sortMode = 2;
    withChildren.Start(top);
    EXPECT_EQ(withChildren.m_foundSet.size(), 4u); // top, a, b, c
    list.Sort();
    EXPECT_EQ(Names(&list), Strings({ "a", "b", "c" }));
}

TEST(a2dWalkerFindTest, FindsTheTargetAndEntersNothingAfterIt)
{
    a2dCanvasObjectPtr top = FilterTree();
    a2dCanvasObjectPtr stranger = new TestRect(0, 0, 1, 1, "stranger");
    a2dWalker_FindCanvasObject missing(stranger);
    EXPECT_FALSE(missing.Start(top));

    a2dWalker_FindCanvasObject find(top->Find("a"));
    EXPECT_TRUE(find.Start(top));
    EXPECT_TRUE(find.m_stopWalking);
}

TEST(a2dWalkerFindTest, CorridorPathFlagsTheWayDownOnly)
{
    a2dCanvasObjectPtr top = FilterTree();
    a2dCanvasObject* a = top->Find("a");
    a2dCanvasObject* a2 = a->Find("a2");
    a2dCanvasObjectPtr inner = new TestRect(0, 0, 1, 1, "inner");
    a2->Append(inner);
    top->Find("c")->SetIsOnCorridorPath(true); // left by an earlier walk

    a2dWalker_FindAndSetCorridorPath walker(a2);
    top->Walker(nullptr, walker);
    EXPECT_TRUE(walker.m_result);
    EXPECT_TRUE(top->GetIsOnCorridorPath());
    EXPECT_TRUE(a->GetIsOnCorridorPath());
    EXPECT_TRUE(a2->GetIsOnCorridorPath());
    // Visited before the target: cleared again.
    EXPECT_FALSE(a->Find("a1")->GetIsOnCorridorPath());
    // Below the target and after it: not entered, flags as they were.
    EXPECT_FALSE(inner->GetIsOnCorridorPath());
    EXPECT_FALSE(top->Find("b")->GetIsOnCorridorPath());
    EXPECT_TRUE(top->Find("c")->GetIsOnCorridorPath());
}

TEST(a2dWalkerPropertiesTest, RemovePropertyFirstOrAll)
{
    const a2dPropertyIdBool* id = a2dCanvasObject::PROPID_Allowskew;
    for (bool all : { false, true })
    {
        SCOPED_TRACE(all);
        a2dCanvasObjectPtr top = FilterTree();
        for (const char* name : { "b", "c" })
        {
            top->Find(name)->AddProperty(new a2dBoolProperty(id, true));
            top->Find(name)->AddProperty(new a2dBoolProperty(id, false));
        }
        a2dWalker_RemoveProperty walker(id, all);
        EXPECT_TRUE(walker.Start(top));
        for (const char* name : { "b", "c" })
        {
            const a2dNamedProperty* left = top->Find(name)->FindProperty(id, 0);
            if (all)
                EXPECT_EQ(left, nullptr) << name;
            else
            {
                ASSERT_NE(left, nullptr) << name;
                EXPECT_FALSE(left->GetBool()) << name;
            }
        }
    }

    a2dCanvasObjectPtr top = FilterTree();
    a2dWalker_RemoveProperty nothing(id, true);
    EXPECT_FALSE(nothing.Start(top));
}

TEST(a2dWalkerPropertiesTest, RemovePropertyCandocOnMaskSetsPending)
{
    a2dCanvasObject::SetIgnoreAllPending(false);
    a2dCanvasObjectPtr top = FilterTree();
    a2dCanvasObject* b = top->Find("b");
    a2dCanvasObject* c = top->Find("c");
    a2dCanvasObject::PROPID_Allowskew->SetPropertyToObject(b, true);
    a2dCanvasObject::PROPID_Allowskew->SetPropertyToObject(c, true);
    b->SetSelected(true);
    b->SetPending(false);
    a2dWalker_RemovePropertyCandoc walker(a2dCanvasObject::PROPID_Allowskew, F::SELECTED);
    walker.m_setPending = true;
    EXPECT_TRUE(walker.Start(top));
    EXPECT_EQ(b->FindProperty(a2dCanvasObject::PROPID_Allowskew, 0), nullptr);
    EXPECT_NE(c->FindProperty(a2dCanvasObject::PROPID_Allowskew, 0), nullptr);
    EXPECT_TRUE(b->GetPending());
}

TEST(a2dWalkerEventsTest, ConnectEventByClassNameOrKind)
{
    const wxEventType type = wxNewEventType();
    struct Sink : public a2dObject
    {
        int m_calls = 0;
        void OnEvent(wxEvent&) { ++m_calls; }

    protected:
        a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }
    };
    a2dSmrtPtr<Sink> sink = new Sink;
    sink->Bind(type, &Sink::OnEvent, sink.Get());
    auto fire = [type](a2dObject* object) {
        wxCommandEvent event(type);
        object->ProcessEvent(event);
    };

    a2dCanvasObjectPtr top = FilterTree();
    a2dWalker_ConnectEvent none(sink, type);
    none.Start(top);
    fire(top->Find("b"));
    EXPECT_EQ(sink->m_calls, 0);

    a2dWalker_ConnectEvent byName(sink, type);
    byName.AddClassName("TestRect");
    byName.AddClassName("TestRect");
    EXPECT_EQ(byName.m_classNames.size(), 1u);
    byName.Start(top);
    fire(top->Find("b"));
    fire(top);
    EXPECT_EQ(sink->m_calls, 1);

    a2dWalker_ConnectEvent byKind(sink, type, false);
    byKind.AddClassInfo(wxCLASSINFO(a2dCanvasObject));
    byKind.Start(top);
    fire(top->Find("b"));
    EXPECT_EQ(sink->m_calls, 1);
}

TEST(a2dWalkerCallTest, DependencyPendingReachesHighlightedParents)
{
    a2dCanvasObject::SetIgnoreAllPending(false);
    a2dCanvasObjectPtr top = FilterTree();
    a2dCanvasObject* a = top->Find("a");
    a2dCanvasObject* b = top->Find("b");
    for (a2dCanvasObject* object : { top.Get(), a, b, a->Find("a2"), top->Find("c") })
        object->SetPending(false);
    a->SetHighLight(true);
    a->Find("a2")->SetPending(true);
    b->SetHighLight(true);
    a2dWalker_CallMemberFuncW walker;
    EXPECT_TRUE(walker.Start(top, &a2dCanvasObject::DependencyPending));
    EXPECT_TRUE(a->GetPending());
    EXPECT_FALSE(b->GetPending());
    EXPECT_FALSE(top->GetPending());
}

namespace
{
// Records each dependency call with the parent the walker gave.
class CallRecordingRect : public TestRect
{
public:
    CallRecordingRect(const wxString& name, std::vector<wxString>* log)
        : TestRect(0, 0, 1, 1, name), m_log(log)
    {
    }
    void DependencyPending(a2dWalkerIOHandler& handler) override
    {
        const a2dObject* parent = handler.m_currentParent;
        m_log->push_back(GetName() + "<" + (parent ? parent->GetName() : wxString("-")));
    }
    std::vector<wxString>* m_log;
};
} // namespace

// The member-call and property-removal walkers act at one or two signals, and the walks
// call them there only: every object is still reached once, at any depth and through a
// rendered property pointer, with the right parent. A walker derived from them gets
// every signal (it may act at more), and comes to the same.
TEST(a2dWalkerCallTest, EveryObjectIsReachedOnceWhateverTheWalkerKind)
{
    class CountingCall : public a2dWalker_CallMemberFuncW
    {
    public:
        bool WalkTask(wxObject* parent, wxObject* object, int event) override
        {
            ++m_signals;
            return a2dWalker_CallMemberFuncW::WalkTask(parent, object, event);
        }
        int m_signals = 0;
    };
    class CountingRemove : public a2dWalker_RemovePropertyCandoc
    {
    public:
        using a2dWalker_RemovePropertyCandoc::a2dWalker_RemovePropertyCandoc;
        bool WalkTask(wxObject* parent, wxObject* object, int event) override
        {
            ++m_signals;
            return a2dWalker_RemovePropertyCandoc::WalkTask(parent, object, event);
        }
        int m_signals = 0;
    };

    std::vector<wxString> log;
    // top( a( a1( a11 ) ), b [property: held] )
    auto build = [&log]() {
        a2dCanvasObjectPtr top = new CallRecordingRect("top", &log);
        a2dCanvasObject* a = new CallRecordingRect("a", &log);
        a2dCanvasObject* a1 = new CallRecordingRect("a1", &log);
        a2dCanvasObject* a11 = new CallRecordingRect("a11", &log);
        a2dCanvasObject* b = new CallRecordingRect("b", &log);
        top->Append(a);
        a->Append(a1);
        a1->Append(a11);
        top->Append(b);
        b->AddProperty(new a2dCanvasObjectPtrProperty(a2dCanvasObject::PROPID_Begin,
                                                      new CallRecordingRect("held", &log), false, true));
        for (a2dCanvasObject* object : { top.Get(), a, a1, a11, b })
            a2dCanvasObject::PROPID_Allowskew->SetPropertyToObject(object, true);
        return top;
    };
    const std::vector<wxString> expected = { "top<-", "a<top", "a1<a", "a11<a1", "b<top", "held<-" };

    a2dCanvasObjectPtr top = build();
    a2dWalker_CallMemberFuncW call;
    EXPECT_TRUE(call.Start(top, &a2dCanvasObject::DependencyPending));
    EXPECT_EQ(log, expected);

    log.clear();
    CountingCall counting;
    EXPECT_TRUE(counting.Start(top, &a2dCanvasObject::DependencyPending));
    EXPECT_EQ(log, expected);
    EXPECT_GT(counting.m_signals, 6 * 10);

    for (bool derived : { false, true })
    {
        SCOPED_TRACE(derived);
        a2dCanvasObjectPtr tree = build();
        CountingRemove counted(a2dCanvasObject::PROPID_Allowskew, F::ALL);
        a2dWalker_RemovePropertyCandoc plain(a2dCanvasObject::PROPID_Allowskew, F::ALL);
        EXPECT_TRUE(derived ? counted.Start(tree) : plain.Start(tree));
        std::vector<a2dCanvasObject*> objects = { tree.Get() };
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->HasChildren())
                for (const a2dCanvasObjectPtr& child : *objects[i]->GetChildObjectList())
                    objects.push_back(child.Get());
        EXPECT_EQ(objects.size(), 5u);
        for (a2dCanvasObject* object : objects)
            EXPECT_EQ(object->FindProperty(a2dCanvasObject::PROPID_Allowskew, 0), nullptr) << object->GetName();
        if (derived)
        {
            EXPECT_EQ(counted.m_signals, 5 * 8);
        }
    }
}

TEST(a2dWalkerLayersTest, SetAvailableAddsMissingLayers)
{
    a2dCanvasObjectPtr top = FilterTree();
    top->Find("b")->SetLayer(3);
    a2dSmrtPtr<a2dLayers> layers = new a2dLayers;
    a2dWalker_SetAvailable walker(layers.Get());
    EXPECT_TRUE(walker.Start(top));
    EXPECT_TRUE(layers->GetAvailable(0));
    ASSERT_NE(layers->GetLayerInfo(3), nullptr);
    EXPECT_TRUE(layers->GetLayerInfo(3)->GetAvailable());
    EXPECT_EQ(layers->GetLayerIndex().count(4), 0u);

    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart;
    a2dWalker_SetAvailable partWalker(part.Get());
    partWalker.Start(top);
    EXPECT_TRUE(part->GetLayerEntry(3).available);
    EXPECT_FALSE(part->GetLayerEntry(5).available);
}

TEST(a2dWalkerCheckTest, SetCheckSetsAndClearsEveryObject)
{
    a2dCanvasObjectPtr top = FilterTree();
    a2dWalker_SetCheck set(true);
    set.Start(top);
    EXPECT_TRUE(top->GetCheck());
    EXPECT_TRUE(top->Find("a")->Find("a2")->GetCheck());
    a2dWalker_SetCheck clear(false);
    clear.Start(top);
    EXPECT_FALSE(top->GetCheck());
    EXPECT_FALSE(top->Find("a")->Find("a1")->GetCheck());
}

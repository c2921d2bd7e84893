// Child objects: insertion and release, drawing membership, searches, restructuring,
// walks and the event pass.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasTestObjects.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dCanvasObjectReference.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dWalkerIOHandlerWithContext.h"

typedef a2dCanvasObjectFlags F;

namespace
{
a2dCanvasObjectPtr Group(std::initializer_list<const char*> names)
{
    a2dCanvasObjectPtr parent = new a2dCanvasObject();
    parent->SetName("top");
    for (const char* name : names)
        parent->Append(new TestRect(0, 0, 1, 1, name));
    return parent;
}
} // namespace

// ----------------------------------------------------------------------------
// insertion and drawing membership
// ----------------------------------------------------------------------------

TEST(a2dCanvasObjectChildrenTest, InsertionGivesTheWholeSubtreeTheDrawing)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    top->SetRoot(drawing);

    for (int form = 0; form < 3; ++form)
    {
        a2dCanvasObjectPtr branch = new a2dCanvasObject();
        a2dCanvasObjectPtr leaf = new a2dCanvasObject();
        branch->Append(leaf);
        a2dSmrtPtr<a2dPin> pin = new a2dPin(nullptr, "pin", nullptr, 0, 0);
        branch->Append(pin);
        pin->SetParent(nullptr);
        a2dCanvasObjectPtr released = new a2dCanvasObject();
        branch->Append(released);
        branch->ReleaseChild(released);
        branch->SetPending(false);

        a2dSmrtPtr<a2dPin> joined = new a2dPin(nullptr, "p", nullptr, 0, 0);
        if (form == 0)
            top->Append(joined);
        else if (form == 1)
            top->Prepend(joined);
        else
            top->Insert(0, joined);
        EXPECT_EQ(joined->GetParent(), form == 0 ? top.Get() : nullptr) << form;

        top->Append(branch);
        EXPECT_EQ(branch->GetRoot(), drawing.Get());
        EXPECT_EQ(leaf->GetRoot(), drawing.Get());
        EXPECT_EQ(released->GetRoot(), nullptr);
        EXPECT_TRUE(branch->GetPending());
    }
    EXPECT_EQ(top->GetChildObjectsCount(), 6u);
}

TEST(a2dCanvasObjectChildrenTest, PrivateListLivesFromFirstInsertionToEmptyingRelease)
{
    a2dCanvasObjectPtr parent = new a2dCanvasObject();
    EXPECT_FALSE(parent->IsRecursive());
    EXPECT_EQ(parent->IndexOf(parent), -1);
    a2dCanvasObjectPtr child = new a2dCanvasObject();
    parent->Append(child);
    EXPECT_NE(parent->GetChildObjectList(), wxNullCanvasObjectList);
    EXPECT_TRUE(parent->IsRecursive());

    parent->SetPending(false);
    EXPECT_EQ(parent->ReleaseChild(child, false, false, true), 1);
    EXPECT_TRUE(parent->GetPending());
    EXPECT_EQ(parent->GetChildObjectList(), wxNullCanvasObjectList);
    EXPECT_EQ(child->GetRefCount(), 1);

    // Not a child: nothing released, but the parent is still set pending with now.
    parent->SetPending(false);
    EXPECT_EQ(parent->ReleaseChild(child, false, false, true), 0);
    EXPECT_FALSE(parent->GetPending());
    parent->Append(new a2dCanvasObject());
    parent->SetPending(false);
    EXPECT_EQ(parent->ReleaseChild(child, false, false, true), 0);
    EXPECT_TRUE(parent->GetPending());
}

TEST(a2dCanvasObjectChildrenTest, DeferredReleaseIsRemovedAtUpdate)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dSmrtPtr<a2dLayers> layers = new a2dLayers;
    drawing->SetLayerSetup(layers);
    a2dCanvasObjectPtr parent = Group({ "a", "b" });
    parent->SetRoot(drawing);
    a2dCanvasObjectPtr b = parent->Find("b");
    b->SetLayer(4);
    layers->AddIfMissing(4)->SetObjectCount(3);
    b->SetPending(false);

    EXPECT_EQ(parent->ReleaseChild(b), 1);
    EXPECT_EQ(parent->IndexOf(b), 1);
    EXPECT_TRUE(b->GetRelease());
    EXPECT_TRUE(b->GetPending());
    // Flagged children no longer count in the list's box.
    EXPECT_EQ(parent->GetChildObjectList()->GetBbox(), a2dBoundingBox(0, 0, 1, 1));

    parent->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(Names(parent->GetChildObjectList()), Strings({ "a" }));
    EXPECT_EQ(layers->GetLayerInfo(4)->GetObjectCount(), 2u);
    EXPECT_EQ(b->GetRefCount(), 1);

    // An emptied list is freed by the update.
    parent->ReleaseChild(parent->Find("a"));
    parent->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(parent->GetChildObjectList(), wxNullCanvasObjectList);
}

TEST(a2dCanvasObjectChildrenTest, RemoveReleasedChildsKeepsAnotherObjectsEditCopy)
{
    a2dCanvasObjectPtr parent = Group({ "a", "copy" });
    a2dCanvasObjectPtr other = new a2dCanvasObject();
    a2dCanvasObject* copy = parent->Find("copy");
    copy->SetProperty(a2dCanvasObjectPtrProperty(a2dCanvasObject::PROPID_Parent, other));
    copy->SetRelease(true);
    a2dCanvasObject* a = parent->Find("a");
    a->Append(new TestRect(0, 0, 1, 1, "grandchild"));
    a->GetChildObjectList()->front()->SetRelease(true);
    a->SetRelease(true);

    EXPECT_TRUE(parent->RemoveReleasedChilds());
    EXPECT_EQ(Names(parent->GetChildObjectList()), Strings({ "copy" }));
    copy->RemoveProperty(a2dCanvasObject::PROPID_Parent);
}

TEST(a2dCanvasObjectChildrenTest, ReleasingAChildUndoesItsPinConnections)
{
    a2dCanvasObjectPtr parent = new a2dCanvasObject();
    a2dCanvasObjectPtr left = new a2dCanvasObject();
    a2dCanvasObjectPtr right = new a2dCanvasObject();
    parent->Append(left);
    parent->Append(right);
    a2dPin* own = new a2dPin(left, "out", nullptr, 1, 0);
    a2dPin* other = new a2dPin(right, "in", nullptr, 1, 0);
    left->Append(own);
    right->Append(other);
    // A pin made with a parent sets the parent's HasPins.
    EXPECT_TRUE(left->HasPins());
    EXPECT_TRUE(left->HasPins(true));
    right->HasPins(true);
    own->ConnectTo(other);
    ASSERT_EQ(other->IsConnectedTo(), own);

    EXPECT_EQ(parent->ReleaseChild(left), 1);
    EXPECT_EQ(own->IsConnectedTo(), nullptr);
    EXPECT_EQ(other->IsConnectedTo(), nullptr);
}

TEST(a2dCanvasObjectChildrenTest, DisConnectWithAnObjectOrWithUndo)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dCanvasObjectPtr left = new a2dCanvasObject();
    a2dCanvasObjectPtr right = new a2dCanvasObject();
    a2dCanvasObjectPtr third = new a2dCanvasObject();
    left->SetRoot(drawing);
    a2dPin* out = new a2dPin(left, "out", nullptr, 0, 0);
    a2dPin* in = new a2dPin(right, "in", nullptr, 0, 0);
    a2dPin* far = new a2dPin(third, "far", nullptr, 0, 0);
    left->Append(out);
    right->Append(in);
    third->Append(far);
    left->HasPins(true);
    out->ConnectTo(in);
    out->ConnectTo(far);

    EXPECT_FALSE(left->DisConnectWith(right, "other"));
    EXPECT_TRUE(left->DisConnectWith(right, "out"));
    EXPECT_EQ(out->IsConnectedTo(in), nullptr);
    EXPECT_EQ(out->IsConnectedTo(far), far);

    EXPECT_TRUE(left->DisConnectWith(nullptr, wxEmptyString, true));
    EXPECT_EQ(out->IsConnectedTo(), nullptr);
    left->GetCanvasCommandProcessor()->Undo();
    EXPECT_EQ(out->IsConnectedTo(far), far);

    EXPECT_FALSE(left->DisConnectWith());
    EXPECT_EQ(out->IsConnectedTo(), nullptr);
}

TEST(a2dCanvasObjectChildrenTest, ReleaseChildObjectsByMask)
{
    a2dCanvasObjectPtr parent = Group({ "a", "b", "c" });
    parent->Find("a")->SetBin2(true);
    parent->Find("c")->SetBin2(true);
    parent->SetPending(false);
    EXPECT_TRUE(parent->ReleaseChildObjects(F::BIN2));
    EXPECT_TRUE(parent->GetPending());
    EXPECT_EQ(Names(parent->GetChildObjectList()), Strings({ "b" }));
    EXPECT_FALSE(parent->ReleaseChildObjects(F::BIN2));
    EXPECT_TRUE(parent->ReleaseChildObjects(F::ALL));
    EXPECT_EQ(parent->GetChildObjectList(), wxNullCanvasObjectList);
}

// ----------------------------------------------------------------------------
// searches and boxes
// ----------------------------------------------------------------------------

TEST(a2dCanvasObjectChildrenTest, SearchesLookAtDirectChildren)
{
    a2dCanvasObjectPtr parent = Group({ "a", "b" });
    parent->Find("a")->Append(new TestRect(0, 0, 1, 1, "deep"));
    EXPECT_EQ(parent->Find("deep"), nullptr);
    EXPECT_EQ(parent->Find("", "TestRect")->GetName(), "a");
    a2dCanvasObject* b = parent->Find("b");
    EXPECT_EQ(parent->FindChild(b), b);
    EXPECT_EQ(parent->FindChild(parent), nullptr);

    a2dCanvasObjectList found;
    b->SetSelected(true);
    EXPECT_EQ(parent->CollectObjects(&found, wxEmptyString, F::SELECTED), 1);
    EXPECT_EQ(Names(&found), Strings({ "b" }));

    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dCanvasObjectPtr newcomer = new TestRect(0, 0, 1, 1, "new");
    parent->Find("a")->SetRoot(drawing, false);
    EXPECT_TRUE(parent->SwitchChildNamed("a", newcomer));
    EXPECT_EQ(Names(parent->GetChildObjectList()), Strings({ "new", "b" }));
    EXPECT_EQ(newcomer->GetRoot(), drawing.Get());
    EXPECT_FALSE(parent->SwitchChildNamed("a", newcomer));

    a2dCanvasObjectPtr lonely = new a2dCanvasObject();
    EXPECT_EQ(lonely->Find("a"), nullptr);
    EXPECT_EQ(lonely->CollectObjects(&found), 0);
}

TEST(a2dCanvasObjectChildrenTest, CalculatedBoundingBoxByLevels)
{
    a2dCanvasObjectPtr top = new a2dCanvasObject(100, 0);
    a2dCanvasObjectPtr hidden = new TestRect(1, 1, 2, 2, "hidden");
    hidden->SetVisible(false);
    top->Append(hidden);
    hidden->Append(new TestRect(10, 10, 1, 1, "inner"));

    EXPECT_EQ(top->GetCalculatedBoundingBox(0), a2dBoundingBox(100, 0));
    EXPECT_EQ(top->GetCalculatedBoundingBox(1), a2dBoundingBox(101, 1, 103, 3));
    EXPECT_EQ(top->GetCalculatedBoundingBox(2), a2dBoundingBox(101, 1, 112, 12));
    EXPECT_EQ(top->GetCalculatedBoundingBox(5), top->GetCalculatedBoundingBox(2));
}

// ----------------------------------------------------------------------------
// restructuring
// ----------------------------------------------------------------------------

TEST(a2dCanvasObjectChildrenTest, CreateHierarchyMovesMembersToTheGroupOrigin)
{
    for (bool asReference : { false, true })
    {
        a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
        a2dCanvasObjectPtr top = new a2dCanvasObject();
        top->SetRoot(drawing);
        top->Append(new TestRect(5, 7, 2, 2, "p"));
        top->Append(new TestRect(0, 0, 1, 1, "stay"));
        top->Append(new TestRect(8, 3, 1, 1, "q"));
        top->Find("p")->SetGroupA(true);
        top->Find("q")->SetGroupA(true);

        a2dCanvasObject* group = top->CreateHierarchy(F::GROUPA, asReference);
        ASSERT_TRUE(group);
        EXPECT_EQ(Names(group->GetChildObjectList()), Strings({ "p", "q" }));
        EXPECT_TRUE(group->GetIgnoreLayer());
        EXPECT_EQ(group->GetRoot(), drawing.Get());
        a2dCanvasObject* p = group->Find("p");
        a2dCanvasObject* q = group->Find("q");
        EXPECT_EQ(p->GetPosX(), 0);
        EXPECT_EQ(p->GetPosY(), 4);
        EXPECT_EQ(q->GetPosX(), 3);
        EXPECT_EQ(q->GetPosY(), 0);

        ASSERT_EQ(top->GetChildObjectsCount(), 2u);
        a2dCanvasObject* added = top->GetChildObjectList()->back();
        EXPECT_EQ(added->GetPosX(), 5);
        EXPECT_EQ(added->GetPosY(), 3);
        if (asReference)
        {
            a2dCanvasObjectReference* reference = dynamic_cast<a2dCanvasObjectReference*>(added);
            ASSERT_TRUE(reference);
            EXPECT_EQ(reference->GetCanvasObject(), group);
            EXPECT_EQ(reference->GetRoot(), drawing.Get());
        }
        else
        {
            EXPECT_EQ(added, group);
            EXPECT_EQ(top->GetBbox(), a2dBoundingBox(0, 0, 9, 9));
        }
    }
}

TEST(a2dCanvasObjectChildrenTest, CreateHierarchyWithoutMatchLeavesNoList)
{
    a2dCanvasObjectPtr empty = new a2dCanvasObject();
    EXPECT_EQ(empty->CreateHierarchy(F::SELECTED), nullptr);
    EXPECT_EQ(empty->GetChildObjectList(), wxNullCanvasObjectList);

    a2dCanvasObjectPtr parent = Group({ "a", "b" });
    EXPECT_EQ(parent->CreateHierarchy(F::SELECTED), nullptr);
    EXPECT_EQ(Names(parent->GetChildObjectList()), Strings({ "a", "b" }));
}

TEST(a2dCanvasObjectChildrenTest, RemoveHierarchyLiftsGrandchildren)
{
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    a2dCanvasObjectPtr group = new a2dCanvasObject(10, 20);
    group->SetName("group");
    top->Append(new TestRect(0, 0, 1, 1, "leaf"));
    top->Append(group);
    group->Append(new TestRect(1, 2, 1, 1, "g1"));
    group->Append(new TestRect(3, 4, 1, 1, "g2"));
    group->Append(new TestRect(5, 6, 1, 1, "gone"));
    group->Find("gone")->SetRelease(true);

    EXPECT_TRUE(top->RemoveHierarchy());
    EXPECT_EQ(Names(top->GetChildObjectList()), Strings({ "g2", "g1", "leaf", "group" }));
    EXPECT_EQ(Names(group->GetChildObjectList()), Strings({ "gone" }));
    a2dCanvasObject* g1 = top->Find("g1");
    EXPECT_EQ(g1->GetPosX(), 11);
    EXPECT_EQ(g1->GetPosY(), 22);
}

// ----------------------------------------------------------------------------
// walks
// ----------------------------------------------------------------------------

namespace
{
// top( a( a1 ), b, c ) with c flagged for release.
a2dCanvasObjectPtr WalkTree()
{
    a2dCanvasObjectPtr top = Group({ "a", "b", "c" });
    top->Find("a")->Append(new TestRect(0, 0, 1, 1, "a1"));
    top->Find("c")->SetRelease(true);
    return top;
}
} // namespace

TEST(a2dCanvasObjectWalkTest, SignalOrderAndReleasedChildrenSkipped)
{
    a2dCanvasObjectPtr top = WalkTree();
    RecordingWalker walker;
    walker.Start(top);
    EXPECT_EQ(walker.m_log,
              Strings({ "top:start", "top:before", "a:start", "a:before", "a1:start", "a1:before",
                        "a1:after", "a1:end", "a:after", "a:end", "b:start", "b:before", "b:after",
                        "b:end", "top:after", "top:end" }));
}

TEST(a2dCanvasObjectWalkTest, RecursiveChildrenFirst)
{
    a2dCanvasObjectPtr top = Group({ "b" });
    a2dCanvasObjectPtr a = new a2dCanvasObject();
    a->SetName("a");
    a->Append(new TestRect(0, 0, 1, 1, "a1"));
    top->Append(a);
    RecordingWalker walker;
    walker.m_recursiveChildrenFirst = true;
    walker.Start(top);
    EXPECT_EQ(walker.m_log,
              Strings({ "top:start", "a:start", "a:before", "a1:start", "a1:before", "a1:after",
                        "a1:end", "a:after", "a:end", "top:before", "b:start", "b:before",
                        "b:after", "b:end", "top:after", "top:end" }));
}

TEST(a2dCanvasObjectWalkTest, StopKeepsChildrenOutButSiblingsAndEndSignalsStillCome)
{
    a2dCanvasObjectPtr top = WalkTree();
    RecordingWalker walker;
    walker.m_stopAt = "a";
    walker.Start(top);
    EXPECT_EQ(walker.m_log, Strings({ "top:start", "top:before", "a:start", "a:before", "a:after",
                                      "a:end", "b:start", "b:before", "b:after", "b:end",
                                      "top:after", "top:end" }));
}

// Each stage of the children walks the list as it was when the stage started, every
// entry held, whatever the tasks do to the list meanwhile: a child taken out of the list
// (held by the walk alone) is still walked, a child added comes in the next stage only,
// a child flagged for release before its turn is passed over. Short lists and long ones
// are held in different ways, so both are walked.
TEST(a2dCanvasObjectWalkTest, TasksThatChangeTheChildListSeeEachStageAsItStarted)
{
    class ChangingWalker : public RecordingWalker
    {
    public:
        bool WalkTask(wxObject* parent, wxObject* object, int event) override
        {
            const bool answer = RecordingWalker::WalkTask(parent, object, event);
            // The top walks its children a second time, after them.
            if (object == m_top)
                return answer || event == a2dWalker_CanvasObjectAfterChildren;
            a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object);
            if (!canvasObject || event != a2dWalker_CanvasObjectStart)
                return answer;
            a2dCanvasObjectList* list = m_top->GetChildObjectList();
            if (canvasObject->GetName() == "a" && !m_changed)
            {
                m_changed = true;
                for (auto it = list->begin(); it != list->end(); ++it)
                    if ((*it)->GetName() == "b")
                    {
                        list->erase(it);
                        break;
                    }
                m_top->Append(new TestRect(0, 0, 1, 1, "new"));
            }
            else if (canvasObject->GetName() == "c")
            {
                if (a2dCanvasObject* d = m_top->Find("d"))
                    d->SetRelease(true);
            }
            return answer;
        }
        a2dCanvasObject* m_top = nullptr;
        bool m_changed = false;
    };

    struct Case
    {
        std::initializer_list<const char*> children;
        std::vector<wxString> expected;
    };
    const Case cases[] = {
        { { "a", "b", "c", "d" },
          { "top:start", "top:before", "a:start", "a:before", "a:after", "a:end", "b:start", "b:before",
            "b:after", "b:end", "c:start", "c:before", "c:after", "c:end", "top:after", "a:start", "a:before",
            "a:after", "a:end", "c:start", "c:before", "c:after", "c:end", "new:start", "new:before", "new:after",
            "new:end", "top:end" } },
        { { "a", "b", "c", "d", "e", "f", "g" },
          { "top:start", "top:before", "a:start", "a:before", "a:after", "a:end", "b:start", "b:before",
            "b:after", "b:end", "c:start", "c:before", "c:after", "c:end", "e:start", "e:before", "e:after",
            "e:end", "f:start", "f:before", "f:after", "f:end", "g:start", "g:before", "g:after", "g:end",
            "top:after", "a:start", "a:before", "a:after", "a:end", "c:start", "c:before", "c:after", "c:end",
            "e:start", "e:before", "e:after", "e:end", "f:start", "f:before", "f:after", "f:end", "g:start",
            "g:before", "g:after", "g:end", "new:start", "new:before", "new:after", "new:end", "top:end" } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.children.size());
        a2dCanvasObjectPtr top = Group(c.children);
        ChangingWalker walker;
        walker.m_top = top.Get();
        walker.Start(top);
        EXPECT_EQ(walker.m_log, c.expected);
        EXPECT_EQ(walker.m_depth, 0);
        EXPECT_EQ(top->Find("b"), nullptr);
    }
}

TEST(a2dCanvasObjectWalkTest, WalkerWithContextEntersOneLevelPerObject)
{
    class ContextWalker : public a2dWalkerIOHandlerWithContext
    {
    public:
        using a2dWalkerIOHandlerWithContext::a2dWalkerIOHandlerWithContext;
        using a2dWalkerIOHandlerWithContext::WalkTask;
        bool WalkTask(a2dIterC& ic, wxObject*, wxObject* object, int event) override
        {
            a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object);
            if (event == a2dWalker_CanvasObjectBeforeChildren)
            {
                double x, y;
                ic.GetTransform().TransformPoint(0, 0, x, y);
                m_log.push_back(wxString::Format("%s %d %g,%g", canvasObject->GetName(),
                                                 m_depth, x, y));
            }
            return event != a2dWalker_CanvasObjectAfterChildren;
        }
        std::vector<wxString> m_log;
    };

    a2dCanvasObjectPtr top = new a2dCanvasObject(10, 0);
    top->SetName("top");
    a2dCanvasObjectPtr a = new a2dCanvasObject(1, 1);
    a->SetName("a");
    top->Append(a);
    a->Append(new TestRect(2, 2, 1, 1, "a1"));
    a2dCanvasObjectPtr checked = new TestRect(0, 0, 1, 1, "checked");
    checked->SetCheck(true);
    top->Append(checked);

    a2dIterC ic;
    ContextWalker walker(ic);
    walker.m_useCheck = true;
    top->WalkerWithContext(ic, nullptr, walker);
    EXPECT_EQ(walker.m_log, Strings({ "top 1 10,0", "a 2 11,1", "a1 3 13,3" }));
    EXPECT_EQ(walker.m_depth, 0);
    EXPECT_EQ(ic.GetLevelCount(), 0u);
}

TEST(a2dCanvasObjectWalkTest, ForEachVisitsObjectThenDirectChildren)
{
    a2dCanvasObjectPtr top = WalkTree();
    static std::vector<wxString> visited;
    visited.clear();
    top->ForEach([](a2dCanvasObject* object) { visited.push_back(object->GetName()); });
    EXPECT_EQ(visited, Strings({ "top", "a", "b", "c" }));

    top->ForEach(&a2dCanvasObject::MakeReferencesUnique);
}

// ----------------------------------------------------------------------------
// event pass
// ----------------------------------------------------------------------------

TEST(a2dCanvasObjectEventTest, ChildKindSwitchesChooseWhoGetsTheEvent)
{
    a2dCanvasObjectPtr parent = Group({ "plain", "pre", "prop" });
    parent->Find("pre")->SetPrerenderaschild(true);
    parent->Find("prop")->SetIsProperty(true);

    struct Case
    {
        wxUint8 state;
        std::vector<wxString> reached;
    };
    const Case cases[] = {
        { 0x1, Strings({ "pre" }) },
        { 0x2, Strings({ "plain" }) },
        { 0x4, Strings({ "prop" }) },
        { 0x7, Strings({ "prop", "pre", "plain" }) },
        { 0x0, Strings({}) },
    };
    for (const Case& test : cases)
    {
        TestRect::EventLog().clear();
        a2dIterC ic;
        a2dHitEvent hit;
        wxUint8 state = test.state | 0x80;
        parent->ProcessChildEvents(ic, state, hit);
        EXPECT_EQ(TestRect::EventLog(), test.reached) << int(test.state);
        EXPECT_EQ(state, 0x80 | 0x7) << int(test.state);
    }
}

TEST(a2dCanvasObjectEventTest, StateReportsTheKindsOfChildren)
{
    struct Case
    {
        const char* what;
        std::vector<int> kinds; // 0 plain, 1 prerender, 2 property
        wxUint8 expected;
    };
    const Case cases[] = {
        { "no children", {}, 0x0 },
        { "one prerender child", { 1 }, 0x1 },
        { "one plain child", { 0 }, 0x3 },
        { "two prerender children", { 1, 1 }, 0x3 },
        { "one property child", { 2 }, 0x7 },
    };
    for (const Case& test : cases)
    {
        a2dCanvasObjectPtr parent = new a2dCanvasObject();
        for (int kind : test.kinds)
        {
            a2dCanvasObject* child = new TestRect();
            child->SetPrerenderaschild(kind == 1);
            child->SetIsProperty(kind == 2);
            parent->Append(child);
        }
        a2dIterC ic;
        a2dHitEvent hit;
        wxUint8 state = 0x7;
        parent->ProcessChildEvents(ic, state, hit);
        EXPECT_EQ(state, test.expected) << test.what;
    }
}

TEST(a2dCanvasObjectEventTest, OtherLayerReachesOnlyGroupsAndLayerlessChildren)
{
    a2dCanvasObjectPtr parent = Group({ "leaf", "group", "ignore", "same", "gone" });
    for (const char* name : { "leaf", "group", "ignore", "gone" })
        parent->Find(name)->SetLayer(1);
    parent->Find("same")->SetLayer(2);
    parent->Find("group")->Append(new a2dCanvasObject());
    parent->Find("ignore")->SetIgnoreLayer(true);
    parent->Find("gone")->SetRelease(true);

    TestRect::EventLog().clear();
    a2dIterC ic;
    ic.SetLayer(2);
    a2dHitEvent hit;
    hit.m_processed = true;
    wxUint8 state = 0x2;
    EXPECT_TRUE(parent->ProcessChildEvents(ic, state, hit));
    EXPECT_EQ(TestRect::EventLog(), Strings({ "same", "ignore", "group" }));
}

// Only the objects that hold the mouse hear of it, also two levels below a child that
// does not; with none, nothing is sent and the hit keeps its state.
TEST(a2dCanvasObjectEventTest, LeaveInObjectsFindsTheMouseDeepBelowAChildThatDoesNotHoldIt)
{
    a2dCanvasObjectPtr parent = Group({ "first", "middle", "last" });
    a2dCanvasObject* middle = parent->Find("middle");
    middle->Append(new TestRect(0, 0, 1, 1, "inner"));
    a2dCanvasObject* inner = middle->Find("inner");
    inner->Append(new TestRect(0, 0, 1, 1, "deepest"));
    a2dCanvasObject* deepest = inner->Find("deepest");

    std::vector<wxString> left;
    for (a2dCanvasObject* object : { parent->Find("first"), middle, inner, deepest, parent->Find("last") })
        object->Bind(a2dEVT_OBJECT_LEAVE, [&left](a2dCanvasObjectMouseEvent& event) {
            left.push_back(event.GetCanvasObject()->GetName());
        });

    a2dIterC ic;
    a2dHitEvent quiet(7, 8);
    parent->LeaveInObjects(ic, quiet);
    EXPECT_TRUE(left.empty());
    EXPECT_FALSE(quiet.m_processed);

    deepest->SetMouseInObject(true);
    parent->Find("last")->SetMouseInObject(true);
    a2dHitEvent hit(7, 8);
    parent->LeaveInObjects(ic, hit);
    EXPECT_EQ(left, Strings({ "deepest", "last" }));
    EXPECT_FALSE(deepest->GetMouseInObject());
    EXPECT_FALSE(parent->Find("last")->GetMouseInObject());
}

TEST(a2dCanvasObjectEventTest, LeaveInObjectsSendsLeaveToChildrenThatHoldTheMouse)
{
    a2dCanvasObjectPtr parent = Group({ "in", "out" });
    a2dCanvasObject* in = parent->Find("in");
    in->Append(new TestRect(0, 0, 1, 1, "deep"));
    in->Find("deep")->SetMouseInObject(true);
    in->SetMouseInObject(true);

    std::vector<wxString> left;
    for (a2dCanvasObject* object : { in, in->Find("deep"), parent->Find("out") })
        object->Bind(a2dEVT_OBJECT_LEAVE, [&left](a2dCanvasObjectMouseEvent& event) {
            left.push_back(wxString::Format("%s %g", event.GetCanvasObject()->GetName(), event.GetX()));
        });

    a2dIterC ic;
    a2dHitEvent hit(7, 8);
    parent->LeaveInObjects(ic, hit);
    EXPECT_EQ(left, Strings({ "deep 7", "in 7" }));
    EXPECT_FALSE(in->GetMouseInObject());
    EXPECT_TRUE(hit.m_processed);
}

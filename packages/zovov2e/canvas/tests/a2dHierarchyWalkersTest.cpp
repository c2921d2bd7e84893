// Hierarchy walkers: references made private, groups dissolved into the start object.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasTestObjects.h"
#include "canvas/a2dCanvasObjectReference.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dWalker_RemoveHierarchy.h"
#include "general/a2dWalker_SetProperty.h"

namespace
{
std::vector<a2dCanvasObject*> LiveChildren(a2dCanvasObject* object)
{
    std::vector<a2dCanvasObject*> live;
    if (object->HasChildren())
        for (const a2dCanvasObjectPtr& child : *object->GetChildObjectList())
            if (child && !child->GetRelease())
                live.push_back(child.Get());
    return live;
}

std::vector<wxString> Names(const std::vector<a2dCanvasObject*>& objects)
{
    std::vector<wxString> names;
    for (a2dCanvasObject* object : objects)
        names.push_back(object->GetName());
    return names;
}

a2dCanvasObject* Group(double x, double y, const wxString& name)
{
    a2dCanvasObject* group = new a2dCanvasObject(x, y);
    group->SetName(name);
    return group;
}
} // namespace

TEST(a2dHierarchyWalkerTest, GroupOfThreeRectanglesDissolvesWithComposedMatrices)
{
    a2dCanvasObjectPtr start = Group(0, 0, "start");
    a2dCanvasObject* group = Group(100, 50, "group");
    group->Rotate(90);
    TestRect* r1 = new TestRect(1, 2, 5, 5, "r1");
    TestRect* r2 = new TestRect(3, 4, 5, 5, "r2");
    TestRect* r3 = new TestRect(5, 6, 5, 5, "r3");
    r1->SetSelectable(true);
    r2->SetSelectable(true);
    r3->SetSelectable(false);
    for (TestRect* r : { r1, r2, r3 })
        group->Append(r);
    start->Append(group);
    const a2dAffineMatrix groupMatrix = group->GetTransformMatrix();
    const a2dAffineMatrix r1Matrix = r1->GetTransformMatrix();

    a2dWalker_RemoveHierarchy walker;
    EXPECT_TRUE(walker.Start(start.Get()));

    EXPECT_EQ(Names(LiveChildren(start.Get())), Strings({ "r1", "r2", "r3" }));
    EXPECT_TRUE(group->GetRelease());
    EXPECT_EQ(group->GetChildObjectsCount(), 0u);
    const a2dAffineMatrix expected = groupMatrix * r1Matrix;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r)
            EXPECT_NEAR(r1->GetTransformMatrix().GetValue(c, r), expected.GetValue(c, r), 1e-9);
    EXPECT_NEAR(r1->GetPosX(), 100 - 2, 1e-9);
    EXPECT_NEAR(r1->GetPosY(), 50 + 1, 1e-9);
    EXPECT_TRUE(r1->GetSelected());
    EXPECT_TRUE(r2->GetSelected());
    EXPECT_FALSE(r3->GetSelected());
}

TEST(a2dHierarchyWalkerTest, SelectMovedFalseDeselectsMovedChildren)
{
    a2dCanvasObjectPtr start = Group(0, 0, "start");
    a2dCanvasObject* group = Group(0, 0, "group");
    TestRect* r = new TestRect(0, 0, 5, 5, "r");
    r->SetSelectable(true);
    r->SetSelected(true);
    group->Append(r);
    start->Append(group);

    a2dWalker_RemoveHierarchy walker;
    walker.m_selectMoved = false;
    walker.Start(start.Get());
    EXPECT_FALSE(r->GetSelected());
    EXPECT_TRUE(r->GetSelectPending());
}

TEST(a2dHierarchyWalkerTest, PinInADissolvedGroupLosesItsConnections)
{
    a2dCanvasObjectPtr start = Group(0, 0, "start");
    a2dCanvasObject* group = Group(10, 0, "group");
    a2dPin* inner = new a2dPin(group, "inner", a2dPinClass::Standard, 0, 0);
    group->Append(inner);
    TestRect* outside = new TestRect(10, 0, 5, 5, "outside");
    a2dPin* outer = new a2dPin(outside, "outer", a2dPinClass::Standard, 0, 0);
    outside->Append(outer);
    start->Append(group);
    start->Append(outside);
    inner->ConnectTo(outer);
    ASSERT_TRUE(inner->IsConnectedTo(outer));

    a2dWalker_RemoveHierarchy walker;
    walker.AddClassName("a2dCanvasObject"); // the group only, not the rectangle
    walker.Start(start.Get());

    EXPECT_EQ(inner->GetParent(), start.Get());
    EXPECT_EQ(start->IndexOf(inner) >= 0, true);
    EXPECT_EQ(inner->GetConnectedPinsNr(), 0u);
    EXPECT_EQ(outer->GetConnectedPinsNr(), 0u);
    EXPECT_NEAR(inner->GetPosX(), 10, 1e-9);
    EXPECT_FALSE(outside->GetRelease());
}

TEST(a2dHierarchyWalkerTest, ArrayReferenceOfTwoRowsAndThreeColumnsGivesSixClones)
{
    a2dCanvasObjectPtr start = Group(0, 0, "start");
    a2dSmrtPtr<TestRect> shown = new TestRect(1, 1, 4, 4, "cell");
    a2dCanvasObjectArrayReference* array = new a2dCanvasObjectArrayReference(100, 0, 2, 3, 10, 20, shown.Get());
    start->Append(array);

    a2dWalker_MakeTree walker;
    EXPECT_TRUE(walker.Start(start.Get()));

    EXPECT_EQ(array->GetCanvasObject(), nullptr);
    const std::vector<a2dCanvasObject*> cells = LiveChildren(array);
    ASSERT_EQ(cells.size(), 6u);
    for (size_t i = 0; i < cells.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NE(cells[i], shown.Get());
        EXPECT_EQ(cells[i]->GetName(), "cell");
        EXPECT_NEAR(cells[i]->GetPosX(), 1 + 10.0 * (i % 3), 1e-9);
        EXPECT_NEAR(cells[i]->GetPosY(), 1 + 20.0 * (i / 3), 1e-9);
    }
    // The shown object itself is untouched.
    EXPECT_NEAR(shown->GetPosX(), 1, 1e-9);
}

TEST(a2dHierarchyWalkerTest, ReferenceDissolvesIntoItsPrivateCopy)
{
    a2dCanvasObjectPtr start = Group(0, 0, "start");
    a2dSmrtPtr<TestRect> shown = new TestRect(1, 2, 4, 4, "shown");
    a2dCanvasObjectReference* reference = new a2dCanvasObjectReference(50, 0, shown.Get());
    start->Append(reference);

    A2D_EXPECT_NO_ASSERT(a2dWalker_RemoveHierarchy().Start(start.Get()));

    EXPECT_TRUE(reference->GetRelease());
    const std::vector<a2dCanvasObject*> live = LiveChildren(start.Get());
    ASSERT_EQ(Names(live), Strings({ "shown" }));
    EXPECT_NE(live[0], shown.Get());
    EXPECT_NEAR(live[0]->GetPosX(), 51, 1e-9);
    EXPECT_NEAR(live[0]->GetPosY(), 2, 1e-9);
}

TEST(a2dHierarchyWalkerTest, ReferenceStillReferringAtTheDissolveStepAsserts)
{
    a2dCanvasObjectPtr start = Group(0, 0, "start");
    a2dSmrtPtr<TestRect> shown = new TestRect(0, 0, 4, 4, "shown");
    start->Append(new a2dCanvasObjectReference(0, 0, shown.Get()));

    // The walk alone, without the a2dWalker_MakeTree step of Start.
    a2dWalker_RemoveHierarchy walker;
    a2dWalker_SetCheck(false).Start(start.Get());
    A2D_EXPECT_ASSERT(start->Walker(nullptr, walker), "No references allowed at this stage");
}

TEST(a2dHierarchyWalkerTest, NestedGroupsEndFlatAndDepthLimitsStopTheDissolve)
{
    // Nothing is held outside the tree: a2dWalker_MakeTree copies shared objects.
    a2dCanvasObjectPtr flat = Group(0, 0, "start");
    a2dCanvasObjectPtr limited = Group(0, 0, "start");
    for (a2dCanvasObject* start : { flat.Get(), limited.Get() })
    {
        a2dCanvasObject* outer = Group(10, 0, "outer");
        a2dCanvasObject* inner = Group(0, 10, "inner");
        inner->Append(new TestRect(1, 1, 2, 2, "leaf"));
        outer->Append(inner);
        outer->Append(new TestRect(0, 0, 2, 2, "r"));
        start->Append(outer);
    }

    a2dWalker_RemoveHierarchy().Start(flat.Get());
    const std::vector<a2dCanvasObject*> all = LiveChildren(flat.Get());
    ASSERT_EQ(Names(all), Strings({ "r", "leaf" }));
    EXPECT_NEAR(all[1]->GetPosX(), 11, 1e-9);
    EXPECT_NEAR(all[1]->GetPosY(), 11, 1e-9);

    // Depth 2: the outer group dissolves, the inner one is neither entered nor dissolved.
    a2dWalker_RemoveHierarchy walker;
    walker.m_depth = 2;
    walker.Start(limited.Get());
    const std::vector<a2dCanvasObject*> top = LiveChildren(limited.Get());
    ASSERT_EQ(Names(top), Strings({ "inner", "r" }));
    EXPECT_NEAR(top[0]->GetPosX(), 10, 1e-9);
    EXPECT_NEAR(top[0]->GetPosY(), 10, 1e-9);
    const std::vector<a2dCanvasObject*> kept = LiveChildren(top[0]);
    ASSERT_EQ(Names(kept), Strings({ "leaf" }));
    EXPECT_NEAR(kept[0]->GetPosX(), 1, 1e-9);
}

TEST(a2dHierarchyWalkerTest, ChildrenFailingTheFilterAndBinGroupsKeepTheirSubtrees)
{
    a2dCanvasObjectPtr start = Group(0, 0, "start");
    a2dCanvasObject* picked = Group(0, 0, "picked");
    a2dCanvasObject* other = Group(0, 0, "other");
    picked->SetSelected(true);
    picked->Append(new TestRect(0, 0, 1, 1, "p"));
    other->Append(new TestRect(0, 0, 1, 1, "o"));
    start->Append(picked);
    start->Append(other);

    a2dWalker_RemoveHierarchy walker(a2dCanvasObjectFlags::SELECTED);
    walker.Start(start.Get());
    EXPECT_EQ(Names(LiveChildren(start.Get())), Strings({ "other", "p" }));
    EXPECT_EQ(Names(LiveChildren(other)), Strings({ "o" }));

    // A group flagged Bin during the walk is passed over (Start clears Bin first, so
    // this runs the walk alone).
    a2dCanvasObjectPtr start2 = Group(0, 0, "start2");
    a2dCanvasObject* binned = Group(0, 0, "binned");
    binned->Append(new TestRect(0, 0, 1, 1, "b"));
    binned->SetBin(true);
    start2->Append(binned);
    a2dWalker_RemoveHierarchy walker2;
    a2dWalker_SetCheck(false).Start(start2.Get());
    start2->Walker(nullptr, walker2);
    EXPECT_FALSE(binned->GetRelease());
    EXPECT_EQ(Names(LiveChildren(binned)), Strings({ "b" }));
}

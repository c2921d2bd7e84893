// The canvas object list: copies, insertion, searches, removal, bulk changes,
// sorting, and the corridor.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasTestObjects.h"
#include "canvas/a2dCorridor.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dIterC.h"

typedef a2dCanvasObjectFlags F;

namespace
{
// A list of 1 by 1 rectangles at x = 0, 10, 20, ... named as given.
void Fill(a2dCanvasObjectList& list, std::initializer_list<const char*> names)
{
    double x = 0;
    for (const char* name : names)
    {
        list.push_back(new TestRect(x, 0, 1, 1, name));
        x += 10;
    }
}

a2dCanvasObject* Named(const a2dCanvasObjectList& list, const char* name)
{
    return list.Find(name);
}
} // namespace

// ----------------------------------------------------------------------------
// assignment and copies
// ----------------------------------------------------------------------------

TEST(a2dCanvasObjectListTest, AssignmentSharesAndNeverWritesTheNullList)
{
    a2dCanvasObjectList source;
    Fill(source, { "a", "b" });
    source.front()->SetRelease(true);
    a2dCanvasObjectList target;
    Fill(target, { "x" });

    target = *wxNullCanvasObjectList;
    EXPECT_EQ(Names(&target), Strings({ "x" }));
    target = source;
    EXPECT_EQ(Names(&target), Strings({ "a", "b" }));
    EXPECT_EQ(target.front(), source.front());
    const a2dCanvasObjectList& same = target;
    target = same;
    EXPECT_EQ(target.size(), 2u);

    a2dCanvasObjectPtr refused = new TestRect;
    A2D_EXPECT_ASSERT(*wxNullCanvasObjectList = source, "this != wxNullCanvasObjectList");
    A2D_EXPECT_ASSERT(wxNullCanvasObjectList->push_back(refused), "this != wxNullCanvasObjectList");
    A2D_EXPECT_ASSERT(wxNullCanvasObjectList->Insert(0, refused), "this != wxNullCanvasObjectList");
    EXPECT_EQ(refused->GetRefCount(), 1);
    EXPECT_TRUE(wxNullCanvasObjectList->empty());
}

TEST(a2dCanvasObjectListTest, CloneSharesOrCopiesEveryEntry)
{
    a2dCanvasObjectList list;
    Fill(list, { "a", "b" });
    list.back()->SetRelease(true);

    std::unique_ptr<a2dCanvasObjectList> shared(list.Clone(a2dObject::clone_flat));
    EXPECT_EQ(shared->front(), list.front());
    EXPECT_EQ(shared->back(), list.back());
    std::unique_ptr<a2dCanvasObjectList> copied(list.Clone(a2dObject::clone_childs));
    EXPECT_EQ(Names(copied.get()), Strings({ "a", "b" }));
    EXPECT_NE(copied->front(), list.front());

    EXPECT_EQ(wxNullCanvasObjectList->Clone(a2dObject::clone_deep), wxNullCanvasObjectList);
    EXPECT_EQ(wxNullCanvasObjectList->Clone(F::ALL, a2dObject::clone_deep), wxNullCanvasObjectList);
    EXPECT_EQ(wxNullCanvasObjectList->CloneChecked(a2dObject::clone_deep), wxNullCanvasObjectList);
}

TEST(a2dCanvasObjectListTest, MaskedCloneCountsIndexesAmongEntriesNotReleased)
{
    a2dCanvasObjectList list;
    Fill(list, { "a", "b", "c", "d" });
    Named(list, "b")->SetRelease(true);
    // c reaches from x = 20 to 21: the box takes only half of it.
    dynamic_cast<TestRect*>(Named(list, "c"))->m_w = 2;
    const a2dBoundingBox box(-1, -1, 21, 5);
    Named(list, "d")->SetTransformMatrix(a2dAffineMatrix(15, 0));

    struct Case
    {
        const char* what;
        a2dCanvasObjectFlagsMask mask;
        a2dBoundingBox box;
        std::vector<wxString> names;
        std::vector<long> indexes;
    };
    Named(list, "a")->SetGroupA(true);
    const Case cases[] = {
        { "all", F::ALL, a2dBoundingBox(), Strings({ "a", "c", "d" }), { 0, 1, 2 } },
        { "box", F::ALL, box, Strings({ "a", "d" }), { 0, 2 } },
        { "mask", F::GROUPA, a2dBoundingBox(), Strings({ "a" }), { 0 } },
    };
    for (const Case& test : cases)
    {
        std::vector<long> indexes;
        std::unique_ptr<a2dCanvasObjectList> result(
            list.Clone(test.mask, a2dObject::clone_flat, &indexes, test.box));
        EXPECT_EQ(Names(result.get()), test.names) << test.what;
        EXPECT_EQ(indexes, test.indexes) << test.what;
        EXPECT_EQ(result->front(), list.front()) << test.what;
    }

    std::unique_ptr<a2dCanvasObjectList> copies(list.Clone(F::ALL, a2dObject::clone_members));
    EXPECT_NE(copies->front(), list.front());

    Named(list, "b")->SetCheck(true);
    Named(list, "d")->SetCheck(true);
    std::vector<long> indexes;
    std::unique_ptr<a2dCanvasObjectList> checked(list.CloneChecked(a2dObject::clone_flat, &indexes));
    EXPECT_EQ(Names(checked.get()), Strings({ "d" }));
    EXPECT_EQ(indexes, std::vector<long>({ 2 }));
}

TEST(a2dCanvasObjectListTest, MakeReferencesUniqueCopiesOnlySharedObjects)
{
    a2dCanvasObjectList list;
    Fill(list, { "own", "shared" });
    a2dCanvasObjectList other;
    other.push_back(Named(list, "shared"));
    a2dCanvasObject* ownBefore = list.front();

    list.MakeReferencesUnique();
    EXPECT_EQ(list.front(), ownBefore);
    EXPECT_NE(list.back(), other.front());
    EXPECT_EQ(list.back()->GetName(), "shared");
    EXPECT_EQ(other.front()->GetRefCount(), 1);
}

// ----------------------------------------------------------------------------
// insertion and look-ups
// ----------------------------------------------------------------------------

TEST(a2dCanvasObjectListTest, InsertPositions)
{
    struct Case
    {
        const char* what;
        size_t before;
        bool ignoreReleased;
        std::vector<wxString> names;
    };
    // The list is a, b, c with b flagged for release.
    const Case cases[] = {
        { "first", 0, true, Strings({ "x", "a", "b", "c" }) },
        { "behind the first kept entry", 1, true, Strings({ "a", "x", "b", "c" }) },
        { "released entries passed over", 2, true, Strings({ "a", "b", "c", "x" }) },
        { "by plain position", 2, false, Strings({ "a", "b", "x", "c" }) },
        { "at the count", 3, false, Strings({ "a", "b", "c", "x" }) },
        { "past the count appends", 8, false, Strings({ "a", "b", "c", "x" }) },
        { "past the kept ones appends", 8, true, Strings({ "a", "b", "c", "x" }) },
    };
    for (const Case& test : cases)
    {
        a2dCanvasObjectList list;
        Fill(list, { "a", "b", "c" });
        Named(list, "b")->SetRelease(true);
        a2dCanvasObjectPtr x = new TestRect(0, 0, 1, 1, "x");
        x->SetPending(false);
        list.Insert(test.before, x, test.ignoreReleased);
        EXPECT_EQ(Names(&list), test.names) << test.what;
        EXPECT_TRUE(x->GetPending()) << test.what;
    }
}

TEST(a2dCanvasObjectListTest, PlainLookUps)
{
    a2dCanvasObjectList list;
    Fill(list, { "a", "b" });
    a2dCanvasObjectPtr b = Named(list, "b");
    list.push_back(b);
    a2dCanvasObjectPtr stranger = new TestRect;
    EXPECT_EQ(list.IndexOf(b), 1);
    EXPECT_EQ(list.IndexOf(stranger), -1);
    EXPECT_EQ(list.FindObject(b), b.Get());
    EXPECT_EQ(list.FindObject(stranger), nullptr);
    EXPECT_TRUE(list.RemoveFirst(b));
    EXPECT_EQ(list.IndexOf(b), 1);
    EXPECT_FALSE(list.RemoveFirst(stranger));
}

TEST(a2dCanvasObjectListTest, FindMatchesEveryGivenCriterion)
{
    a2dCanvasObjectList list;
    Fill(list, { "pin?", "label", "other" });
    Named(list, "label")->SetSelected(true);
    a2dCanvasObject::PROPID_Editmode->SetPropertyValue(Named(list, "other"), 3);
    const int64_t id = Named(list, "other")->GetId();

    EXPECT_EQ(list.Find("pin1")->GetName(), "pin?");
    EXPECT_EQ(list.Find("pin12"), nullptr);
    EXPECT_EQ(list.Find("", "", F::SELECTED)->GetName(), "label");
    EXPECT_EQ(list.Find("", "a2dPin"), nullptr);
    EXPECT_EQ(list.Find("", "TestRect")->GetName(), "pin?");
    EXPECT_EQ(list.Find("", "", F::ALL, a2dCanvasObject::PROPID_Editmode)->GetName(), "other");
    EXPECT_EQ(list.Find("", "", F::ALL, a2dCanvasObject::PROPID_Editmode, "4"), nullptr);
    EXPECT_EQ(list.Find("", "", F::ALL, a2dCanvasObject::PROPID_Editmode, "3")->GetName(), "other");
    EXPECT_EQ(list.Find("", "", F::ALL, nullptr, "", id)->GetName(), "other");
    EXPECT_EQ(list.Find("", "", F::ALL, nullptr, "", 0)->GetName(), "pin?");
    EXPECT_EQ(list.Find("", "", F::ALL, nullptr, "", id + 1), nullptr);
}

TEST(a2dCanvasObjectListTest, CollectAndMoveCountEvenWithoutTarget)
{
    a2dCanvasObjectList list;
    Fill(list, { "a", "b", "c" });
    Named(list, "a")->SetGroupA(true);
    Named(list, "c")->SetGroupA(true);

    EXPECT_EQ(list.CollectObjects(wxNullCanvasObjectList, "", F::GROUPA), 2);
    EXPECT_TRUE(wxNullCanvasObjectList->empty());
    EXPECT_EQ(list.CollectObjects(nullptr, "", F::GROUPA), 2);
    a2dCanvasObjectList collected;
    EXPECT_EQ(list.CollectObjects(&collected, "", F::ALL, nullptr, a2dBoundingBox(-1, -1, 12, 2)), 2);
    EXPECT_EQ(Names(&collected), Strings({ "a", "b" }));

    EXPECT_EQ(list.MoveObjectsTo(wxNullCanvasObjectList, "", F::GROUPA), 2);
    EXPECT_EQ(list.size(), 3u);
    a2dCanvasObjectList moved;
    EXPECT_EQ(moved.MoveObjectsFrom(&list, "", F::GROUPA), 2);
    EXPECT_EQ(Names(&moved), Strings({ "a", "c" }));
    EXPECT_EQ(Names(&list), Strings({ "b" }));
    EXPECT_EQ(list.MoveObjectsTo(&list), 1);
    EXPECT_EQ(Names(&list), Strings({ "b" }));
}

TEST(a2dCanvasObjectListTest, SwitchNamedAndBox)
{
    a2dCanvasObjectList list;
    Fill(list, { "a", "b" });
    EXPECT_EQ(list.GetBbox(), a2dBoundingBox(0, 0, 11, 1));
    Named(list, "b")->SetRelease(true);
    EXPECT_EQ(list.GetBbox(), a2dBoundingBox(0, 0, 1, 1));
    EXPECT_FALSE(list.GetBbox(F::SELECTED).GetValid());

    EXPECT_TRUE(list.SwitchNamed("a", new TestRect(0, 0, 1, 1, "n")));
    EXPECT_EQ(Names(&list), Strings({ "n", "b" }));
    a2dCanvasObjectPtr unused = new TestRect;
    EXPECT_FALSE(list.SwitchNamed("a", unused));
}

// ----------------------------------------------------------------------------
// removal
// ----------------------------------------------------------------------------

TEST(a2dCanvasObjectListTest, ReleaseOfAnObjectHeldTwice)
{
    struct Case
    {
        bool backwards;
        bool all;
        int count;
        std::vector<wxString> names;
    };
    const Case cases[] = {
        { false, false, 1, Strings({ "m", "x", "n" }) },
        { true, false, 1, Strings({ "x", "m", "n" }) },
        { false, true, 2, Strings({ "m", "n" }) },
        { true, true, 2, Strings({ "m", "n" }) },
    };
    for (const Case& test : cases)
    {
        a2dCanvasObjectList list;
        a2dCanvasObjectPtr x = new TestRect(0, 0, 1, 1, "x");
        list.push_back(x);
        list.push_back(new TestRect(0, 0, 1, 1, "m"));
        list.push_back(x);
        list.push_back(new TestRect(0, 0, 1, 1, "n"));
        EXPECT_EQ(list.Release(x, test.backwards, test.all, true), test.count);
        EXPECT_EQ(Names(&list), test.names) << test.backwards << test.all;
    }
}

TEST(a2dCanvasObjectListTest, DeferredAndConditionalRelease)
{
    a2dCanvasObjectList list;
    Fill(list, { "a", "b", "c" });
    a2dCanvasObjectPtr a = Named(list, "a");
    EXPECT_EQ(list.Release(a, false, false, false, a2dCanvasObject::PROPID_Editmode), 0);
    EXPECT_FALSE(a->GetRelease());

    a->SetPending(false);
    EXPECT_EQ(list.Release(a), 1);
    EXPECT_TRUE(a->GetRelease());
    EXPECT_TRUE(a->GetPending());
    EXPECT_EQ(list.size(), 3u);

    Named(list, "b")->SetGroupB(true);
    Named(list, "c")->SetGroupB(true);
    EXPECT_EQ(list.Release(F::GROUPB, "", nullptr, "c", true), 1);
    EXPECT_EQ(Names(&list), Strings({ "a", "b" }));
    EXPECT_EQ(list.Release(F::ALL, "", nullptr, "", false), 2);
    EXPECT_TRUE(Named(list, "b")->GetRelease());
    EXPECT_EQ(list.Release(F::ALL, "a2dPin"), 0);
    EXPECT_EQ(list.Release(F::ALL), 2);
    EXPECT_TRUE(list.empty());
}

TEST(a2dCanvasObjectListTest, DropDuplicates)
{
    a2dCanvasObjectList list;
    Fill(list, { "a", "b" });
    list.push_back(list.front());
    list.push_back(list.back());
    list.push_back(list.front());
    EXPECT_EQ(Names(&list), Strings({ "a", "b", "a", "a", "a" }));
    EXPECT_FALSE(list.DropDuplicates("a2dPin"));
    EXPECT_TRUE(list.DropDuplicates());
    EXPECT_EQ(Names(&list), Strings({ "a", "b" }));
    EXPECT_FALSE(list.DropDuplicates());
}

// ----------------------------------------------------------------------------
// bulk changes
// ----------------------------------------------------------------------------

TEST(a2dCanvasObjectListTest, MoveToBackReversesMoveToTopKeepsOrder)
{
    for (bool toBack : { true, false })
    {
        a2dCanvasObjectList list;
        Fill(list, { "1", "2", "3", "4" });
        Named(list, "2")->SetSelected(true);
        Named(list, "4")->SetSelected(true);
        for (const a2dCanvasObjectPtr& object : list)
        {
            object->SetCheck(true);
            object->SetPending(false);
        }
        const int moved = toBack ? list.MoveToBack(F::SELECTED, true) : list.MoveToTop(F::SELECTED, true);
        EXPECT_EQ(moved, 2);
        EXPECT_EQ(Names(&list), toBack ? Strings({ "4", "2", "1", "3" }) : Strings({ "1", "3", "2", "4" }));
        for (const a2dCanvasObjectPtr& object : list)
        {
            EXPECT_EQ(object->GetCheck(), object->GetSelected()) << object->GetName();
            EXPECT_EQ(object->GetPending(), object->GetSelected()) << object->GetName();
        }
    }
}

TEST(a2dCanvasObjectListTest, DuplicateObjectsPutsUnselectedCopiesInFront)
{
    a2dCanvasObjectList list;
    Fill(list, { "a", "b", "c" });
    Named(list, "a")->SetSelected(true);
    Named(list, "c")->SetSelected(true);

    EXPECT_EQ(list.DuplicateObjects(5, 1, F::SELECTED, 3, true), 2);
    EXPECT_EQ(Names(&list), Strings({ "c", "a", "a", "b", "c" }));
    auto it = list.begin();
    for (double x : { 25.0, 5.0 })
    {
        a2dCanvasObject* copy = (it++)->Get();
        EXPECT_FALSE(copy->GetSelected());
        EXPECT_TRUE(copy->GetCheck());
        EXPECT_EQ(copy->GetLayer(), 3);
        EXPECT_EQ(copy->GetPosX(), x);
        EXPECT_EQ(copy->GetPosY(), 1);
    }
    for (; it != list.end(); ++it)
    {
        EXPECT_FALSE((*it)->GetCheck());
        EXPECT_EQ((*it)->GetLayer(), 0);
    }
    EXPECT_TRUE((*std::next(list.begin(), 2))->GetSelected());
}

TEST(a2dCanvasObjectListTest, DuplicateObjectsCopiesASharedChildOnce)
{
    a2dCanvasObjectList list;
    a2dCanvasObjectPtr shared = new TestRect(0, 0, 1, 1, "shared");
    for (int i = 0; i < 2; ++i)
    {
        a2dCanvasObject* group = new a2dCanvasObject();
        group->Append(shared);
        list.push_back(group);
    }
    EXPECT_EQ(list.DuplicateObjects(0, 0), 2);
    a2dCanvasObject* first = list.front()->Find("shared");
    a2dCanvasObject* second = (*std::next(list.begin()))->Find("shared");
    EXPECT_EQ(first, second);
    EXPECT_NE(first, shared.Get());
}

TEST(a2dCanvasObjectListTest, FlagsLayersAndTransformsOfMatchingObjects)
{
    a2dCanvasObjectList list;
    Fill(list, { "a", "b", "c" });
    Named(list, "a")->SetGroupA(true);
    Named(list, "b")->SetGroupA(true);

    // Mapped through the matrix, only a lies inside the box.
    a2dAffineMatrix shift(-5, 0);
    EXPECT_TRUE(list.SetSpecificFlags(true, F::BIN, "", F::GROUPA, a2dBoundingBox(-6, -1, 2, 2), shift));
    EXPECT_TRUE(Named(list, "a")->GetBin());
    EXPECT_FALSE(Named(list, "b")->GetBin());
    EXPECT_FALSE(list.SetSpecificFlags(true, F::BIN, "a2dPin"));

    EXPECT_TRUE(list.AssignLayer(9, F::GROUPA));
    EXPECT_EQ(Named(list, "b")->GetLayer(), 9);
    EXPECT_EQ(Named(list, "c")->GetLayer(), 0);
    EXPECT_FALSE(list.AssignLayer(9, F::SELECTED));

    list.ApplyTransform(a2dAffineMatrix(0, 0, 2, 2), "", F::GROUPA);
    EXPECT_EQ(Named(list, "b")->GetPosX(), 20);
    list.AssignTransform(a2dAffineMatrix(1, 1), "", F::GROUPA);
    EXPECT_EQ(Named(list, "b")->GetPosX(), 1);
    EXPECT_EQ(Named(list, "c")->GetPosX(), 20);

    for (const a2dCanvasObjectPtr& object : list)
        object->SetCheck(true);
    EXPECT_EQ(list.MoveBy(2, 3, F::GROUPA, 4, true), 2);
    EXPECT_EQ(Named(list, "a")->GetPosY(), 4);
    EXPECT_EQ(Named(list, "a")->GetLayer(), 4);
    EXPECT_TRUE(Named(list, "a")->GetCheck());
    EXPECT_FALSE(Named(list, "c")->GetCheck());
}

// ----------------------------------------------------------------------------
// sorting
// ----------------------------------------------------------------------------

TEST(a2dCanvasObjectListTest, SortsAreStable)
{
    struct Case
    {
        void (a2dCanvasObjectList::*sort)();
        std::vector<wxString> names;
    };
    // Positions: p(1, 5), q(0, 7), r(1, 2), s(1, 5), t(0, 2).
    const Case cases[] = {
        { &a2dCanvasObjectList::SortByXThenY, Strings({ "t", "q", "r", "p", "s" }) },
        { &a2dCanvasObjectList::SortByXThenYDescending, Strings({ "q", "t", "p", "s", "r" }) },
        { &a2dCanvasObjectList::SortByYThenX, Strings({ "t", "r", "p", "s", "q" }) },
        { &a2dCanvasObjectList::SortByYThenXDescending, Strings({ "r", "t", "p", "s", "q" }) },
    };
    for (const Case& test : cases)
    {
        a2dCanvasObjectList list;
        list.push_back(new TestRect(1, 5, 0, 0, "p"));
        list.push_back(new TestRect(0, 7, 0, 0, "q"));
        list.push_back(new TestRect(1, 2, 0, 0, "r"));
        list.push_back(new TestRect(1, 5, 0, 0, "s"));
        list.push_back(new TestRect(0, 2, 0, 0, "t"));
        (list.*test.sort)();
        EXPECT_EQ(Names(&list), test.names);
    }

    a2dCanvasObjectList withNull;
    withNull.push_back(new TestRect(1, 0, 0, 0, "b"));
    withNull.push_back(nullptr);
    withNull.push_back(new TestRect(0, 0, 0, 0, "a"));
    withNull.SortByXThenY();
    EXPECT_EQ(Names(&withNull), Strings({ "-", "a", "b" }));
}

// ----------------------------------------------------------------------------
// corridor
// ----------------------------------------------------------------------------

TEST(a2dCorridorTest, FromAnEmptyContextAndFromLevels)
{
    a2dIterC empty;
    a2dCorridor none(empty);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(none.GetTransform().IsIdentity());
    EXPECT_TRUE(none.GetInverseTransform().IsIdentity());

    a2dIterC ic;
    a2dCanvasObjectPtr outer = new TestRect(10, 0, 1, 1, "outer");
    a2dCanvasObjectPtr inner = new TestRect(0, 5, 1, 1, "inner");
    a2dIterCUScope first(ic, outer);
    a2dIterCUScope matrix(ic, a2dAffineMatrix(0, 0, 2, 2), 2);
    a2dIterCUScope second(ic, inner);
    a2dCorridor corridor(ic);
    EXPECT_EQ(Names(&corridor), Strings({ "outer", "-", "inner" }));
    double x, y;
    corridor.GetTransform().TransformPoint(0, 0, x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    corridor.GetInverseTransform().TransformPoint(10, 10, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(a2dCorridorTest, FromTheFlaggedPathOfAView)
{
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart;
    a2dCorridor nothingShown(*part);
    EXPECT_TRUE(nothingShown.empty());

    a2dCanvasObjectPtr top = new TestRect(1, 0, 1, 1, "top");
    a2dCanvasObjectPtr group = new TestRect(0, 2, 1, 1, "group");
    a2dCanvasObjectPtr end = new TestRect(3, 0, 1, 1, "end");
    top->Append(new TestRect(0, 0, 1, 1, "aside"));
    top->Append(group);
    group->Append(end);
    group->SetIsOnCorridorPath(true);
    end->SetIsOnCorridorPath(true);
    part->SetShowObject(top);

    a2dCorridor corridor(*part);
    EXPECT_EQ(Names(&corridor), Strings({ "group", "end" }));
    double x, y;
    corridor.GetTransform().TransformPoint(0, 0, x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 2);

    EXPECT_TRUE(corridor.Push(top));
    corridor.GetTransform().TransformPoint(0, 0, x, y);
    EXPECT_EQ(x, 4);
    a2dCanvasObjectPtr flat = new a2dCanvasObject();
    flat->Scale(0, 1);
    EXPECT_FALSE(corridor.Push(flat));
}

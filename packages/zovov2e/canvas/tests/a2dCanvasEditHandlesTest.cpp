// The edit frame and handles that an edit copy gets, for each combination of the
// Allow flags, and the rebuild of an edit copy.
#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dStockStyles.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dSLine.h"

#include <map>
#include <set>
#include <vector>

typedef a2dCanvasObject C;

namespace
{
struct Point
{
    double x, y;
};

// Name -> position of every child, released ones excepted.
std::map<wxString, Point> Children(const a2dCanvasObject& object)
{
    std::map<wxString, Point> found;
    if (!object.GetChildObjectList())
        return found;
    for (const a2dCanvasObjectPtr& child : *object.GetChildObjectList())
        if (child && !child->GetRelease())
            found[child->GetName()] = { child->GetPosX(), child->GetPosY() };
    return found;
}

int CountNamed(const a2dCanvasObject& object, const wxString& name)
{
    int count = 0;
    if (object.GetChildObjectList())
        for (const a2dCanvasObjectPtr& child : *object.GetChildObjectList())
            if (child && !child->GetRelease() && child->GetName() == name)
                ++count;
    return count;
}

a2dCanvasObject* Child(const a2dCanvasObject& object, const wxString& name)
{
    return object.Find(name);
}

// A rectangle edited by the standard handles, as every object without handles of its
// own is (the rectangle itself brings its own).
class StandardEditRect : public a2dRect
{
public:
    using a2dRect::a2dRect;
    bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle) override
    {
        return a2dCanvasObject::DoStartEdit(editmode, editstyle);
    }
};

// A 40 x 20 rectangle whose minimum corner is at (10, 30) in its parent.
a2dSmrtPtr<a2dRect> EditableRect()
{
    a2dSmrtPtr<a2dRect> rect(new StandardEditRect(10.0, 30.0, 40.0, 20.0));
    rect->SetEditable(true);
    rect->SetLayer(3);
    return rect;
}

struct HandleCase
{
    bool rotation;
    bool sizing;
    bool skew;
    std::set<wxString> names;
};

const std::set<wxString> sizingNames = { "handle1",  "handle2",  "handle3",  "handle4",
                                         "handle12", "handle23", "handle34", "handle41" };

std::set<wxString> Join(std::initializer_list<std::set<wxString>> parts)
{
    std::set<wxString> all = { "around" };
    for (const auto& part : parts)
        all.insert(part.begin(), part.end());
    return all;
}

const std::set<wxString> rotationNames = { "rotline", "rotate" };
const std::set<wxString> skewNames = { "skewx", "skewy" };
} // namespace

class a2dCanvasEditHandlesTest : public ::testing::TestWithParam<HandleCase>
{
};

TEST_P(a2dCanvasEditHandlesTest, HandleSetFollowsTheAllowFlags)
{
    const HandleCase& param = GetParam();
    a2dSmrtPtr<a2dRect> copy = EditableRect();
    C::PROPID_Allowrotation->SetPropertyToObject(copy.Get(), param.rotation);
    C::PROPID_Allowsizing->SetPropertyToObject(copy.Get(), param.sizing);
    C::PROPID_Allowskew->SetPropertyToObject(copy.Get(), param.skew);

    ASSERT_TRUE(copy->DoStartEdit(0, 0));

    const std::map<wxString, Point> children = Children(*copy);
    std::set<wxString> names;
    for (const auto& entry : children)
        names.insert(entry.first);
    EXPECT_EQ(names, param.names);
    EXPECT_EQ(copy->GetChildObjectsCount(), param.names.size());

    // Positions in the copy's own coordinates: box (0, 0) to (40, 20).
    const std::map<wxString, Point> expected = {
        { "around", { 0, 0 } },    { "handle1", { 0, 0 } },   { "handle2", { 0, 20 } },
        { "handle3", { 40, 20 } }, { "handle4", { 40, 0 } },  { "handle12", { 0, 10 } },
        { "handle23", { 20, 20 } }, { "handle34", { 40, 10 } }, { "handle41", { 20, 0 } },
        { "rotate", { 30, 10 } },  { "skewx", { 30, 20 } },   { "skewy", { 40, 15 } },
        { "rotline", { 0, 0 } },
    };
    for (const auto& entry : children)
    {
        SCOPED_TRACE(entry.first.utf8_string());
        ASSERT_TRUE(expected.count(entry.first));
        EXPECT_DOUBLE_EQ(entry.second.x, expected.at(entry.first).x);
        EXPECT_DOUBLE_EQ(entry.second.y, expected.at(entry.first).y);
    }

    // Everything editing added is released by the end of the edit, and only that.
    for (const a2dCanvasObjectPtr& child : *copy->GetChildObjectList())
    {
        EXPECT_TRUE(child->GetBin2()) << child->GetName().utf8_string();
        EXPECT_FALSE(child->GetPrerenderaschild()) << child->GetName().utf8_string();
        EXPECT_EQ(child->GetLayer(), 3) << child->GetName().utf8_string();
        if (a2dHandle* handle = dynamic_cast<a2dHandle*>(child.Get()))
        {
            EXPECT_EQ(handle->GetParent(), copy.Get());
        }
    }
    EXPECT_TRUE(copy->GetVisiblechilds());
    EXPECT_TRUE(copy->GetChildrenOnSameLayer());
}

INSTANTIATE_TEST_SUITE_P(
    AllowFlags, a2dCanvasEditHandlesTest,
    ::testing::Values(HandleCase{ false, false, false, Join({}) },
                      HandleCase{ true, false, false, Join({ rotationNames }) },
                      HandleCase{ false, true, false, Join({ sizingNames }) },
                      HandleCase{ false, false, true, Join({ skewNames }) },
                      HandleCase{ true, true, false, Join({ rotationNames, sizingNames }) },
                      HandleCase{ true, false, true, Join({ rotationNames, skewNames }) },
                      HandleCase{ false, true, true, Join({ sizingNames, skewNames }) },
                      HandleCase{ true, true, true, Join({ rotationNames, sizingNames, skewNames }) }));

TEST(a2dCanvasEditFrameTest, FrameAndRotationLineLook)
{
    a2dSmrtPtr<a2dRect> copy = EditableRect();
    C::PROPID_Allowrotation->SetPropertyToObject(copy.Get(), true);
    ASSERT_TRUE(copy->DoStartEdit(0, 0));

    a2dRect* around = dynamic_cast<a2dRect*>(Child(*copy, "around"));
    ASSERT_NE(around, nullptr);
    EXPECT_DOUBLE_EQ(around->GetWidth(), 40.0);
    EXPECT_DOUBLE_EQ(around->GetHeight(), 20.0);
    EXPECT_DOUBLE_EQ(around->GetRadius(), 0.0);
    EXPECT_EQ(around->GetHitFlags(), C::hit_non);
    EXPECT_EQ(around->GetStroke().GetColour(), wxColour(255, 0, 0));
    EXPECT_EQ(around->GetStroke().GetStyle(), a2dSTROKE_DOT_DASH);
    EXPECT_TRUE(around->GetStroke().GetPixelStroke());
    EXPECT_EQ(around->GetStroke().GetWidth(), 0.0f);
    EXPECT_EQ(around->GetFill().GetStyle(), a2dFILL_TRANSPARENT);

    a2dSLine* rotline = dynamic_cast<a2dSLine*>(Child(*copy, "rotline"));
    ASSERT_NE(rotline, nullptr);
    EXPECT_DOUBLE_EQ(rotline->GetX1(), 20.0);
    EXPECT_DOUBLE_EQ(rotline->GetY1(), 10.0);
    EXPECT_DOUBLE_EQ(rotline->GetX2(), 30.0);
    EXPECT_DOUBLE_EQ(rotline->GetY2(), 10.0);
    EXPECT_EQ(rotline->GetHitFlags(), C::hit_non);
    EXPECT_EQ(rotline->GetStroke().GetStyle(), a2dSTROKE_SOLID);
    EXPECT_EQ(rotline->GetStroke().GetColour(), wxColour(255, 0, 0));

    // The copy's box is up to date and holds its decorations.
    const a2dBoundingBox& box = copy->GetBbox();
    EXPECT_TRUE(box.GetValid());
    EXPECT_DOUBLE_EQ(box.GetMinX(), 10.0);
    EXPECT_DOUBLE_EQ(box.GetMaxX(), 50.0);
    EXPECT_TRUE(copy->GetPending());
}

TEST(a2dCanvasEditFrameTest, NotEditableGetsNothing)
{
    a2dSmrtPtr<a2dRect> copy = EditableRect();
    copy->SetEditable(false);
    C::PROPID_Allowsizing->SetPropertyToObject(copy.Get(), true);
    EXPECT_FALSE(copy->DoStartEdit(0, 0));
    EXPECT_FALSE(copy->HasChildren());
    EXPECT_FALSE(copy->GetChildrenOnSameLayer());
}

TEST(a2dCanvasEditFrameTest, FlatObjectTakesTheBoxWithItsChildren)
{
    // A horizontal line has no height of its own; its child gives the frame one.
    a2dSmrtPtr<a2dSLine> line(new a2dSLine(0.0, 0.0, 40.0, 0.0));
    line->SetEditable(true);
    line->Append(new a2dRect(5.0, -5.0, 10.0, 10.0));
    ASSERT_TRUE(line->DoStartEdit(0, 0));
    a2dRect* around = dynamic_cast<a2dRect*>(Child(*line, "around"));
    ASSERT_NE(around, nullptr);
    EXPECT_DOUBLE_EQ(around->GetPosX(), 0.0);
    EXPECT_DOUBLE_EQ(around->GetPosY(), -5.0);
    EXPECT_DOUBLE_EQ(around->GetWidth(), 40.0);
    EXPECT_DOUBLE_EQ(around->GetHeight(), 10.0);
}

TEST(a2dCanvasEditFrameTest, EndEditReleasesOnlyTheDecorations)
{
    a2dSmrtPtr<a2dRect> copy = EditableRect();
    a2dRect* own = new a2dRect(0.0, 0.0, 5.0, 5.0);
    own->SetName("own");
    copy->Append(own);
    C::PROPID_Allowsizing->SetPropertyToObject(copy.Get(), true);
    C::PROPID_Allowrotation->SetPropertyToObject(copy.Get(), true);
    ASSERT_TRUE(copy->DoStartEdit(0, 0));
    EXPECT_EQ(copy->GetChildObjectsCount(), 12u);

    copy->EndEdit();
    const std::map<wxString, Point> left = Children(*copy);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.begin()->first, "own");
}

namespace
{
// An edited object in a parent, and its edit copy as the editing tool leaves it.
struct EditSetup
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing();
    a2dCanvasObjectPtr parent = new a2dCanvasObject();
    a2dSmrtPtr<a2dRect> original = EditableRect();
    a2dSmrtPtr<a2dRect> copy = EditableRect();
    a2dCanvasObjectPtr controller = new a2dCanvasObject();

    EditSetup()
    {
        parent->SetRoot(drawing.Get());
        parent->Append(original.Get());
        C::PROPID_Original->SetPropertyToObject(copy.Get(), original);
        C::PROPID_Parent->SetPropertyToObject(copy.Get(), parent);
        C::PROPID_Controller->SetPropertyToObject(copy.Get(), a2dAutoZeroPtr<a2dObject>(controller.Get()));
        C::PROPID_Editstyle->SetPropertyToObject(copy.Get(), wxUint16(7));
        C::PROPID_Editmode->SetPropertyToObject(copy.Get(), wxUint16(1));
        C::PROPID_Allowsizing->SetPropertyToObject(copy.Get(), true);
        C::PROPID_Editcopy->SetPropertyToObject(original.Get(), a2dCanvasObjectPtr(copy.Get()));
        original->SetEditing(true);
        copy->SetEditingRender(true);
        parent->Append(copy.Get());
        copy->DoStartEdit(1, 7);
    }
    // The end of the edit breaks the links between copy, original and parent.
    ~EditSetup() { copy->EndEdit(); }

    int EntriesOfCopy() const
    {
        int count = 0;
        for (const a2dCanvasObjectPtr& child : *parent->GetChildObjectList())
            if (child.Get() == copy.Get())
                ++count;
        return count;
    }
};
} // namespace

TEST(a2dCanvasRestartEditingTest, RebuildsFrameAndHandlesAndKeepsTheEditLinks)
{
    EditSetup setup;
    a2dRect* copy = setup.copy.Get();
    // The copy's content changed: it is now twice as wide.
    copy->SetWidth(80.0);

    copy->RestartEditing(4);

    // All handles now (the restart allows everything), one frame of the new size.
    EXPECT_EQ(Children(*copy).size(), 1u + 8u + 2u + 2u);
    EXPECT_EQ(CountNamed(*copy, "around"), 1);
    EXPECT_EQ(copy->GetChildObjectsCount(), 13u);
    a2dRect* around = dynamic_cast<a2dRect*>(Child(*copy, "around"));
    ASSERT_NE(around, nullptr);
    EXPECT_DOUBLE_EQ(around->GetWidth(), 80.0);
    EXPECT_DOUBLE_EQ(Children(*copy).at("handle3").x, 80.0);

    EXPECT_EQ(C::PROPID_Original->GetPropertyValue(copy).Get(), setup.original.Get());
    EXPECT_EQ(C::PROPID_Parent->GetPropertyValue(copy).Get(), setup.parent.Get());
    EXPECT_EQ(C::PROPID_Controller->GetPropertyValue(copy).Get(), setup.controller.Get());
    EXPECT_EQ(C::PROPID_Editstyle->GetPropertyValue(copy), 7);
    EXPECT_EQ(C::PROPID_Editmode->GetPropertyValue(copy), 4);
    EXPECT_TRUE(C::PROPID_IncludeChildren->GetPropertyValue(copy));
    EXPECT_TRUE(C::PROPID_Allowrotation->GetPropertyValue(copy));
    EXPECT_TRUE(C::PROPID_Allowskew->GetPropertyValue(copy));
    EXPECT_FALSE(C::PROPID_preserveAspectRatio->GetPropertyValue(copy));
    ASSERT_NE(copy->FindProperty(C::PROPID_preserveAspectRatio), nullptr);

    EXPECT_TRUE(setup.original->GetEditing());
    EXPECT_EQ(C::PROPID_Editcopy->GetPropertyValue(setup.original.Get()).Get(), copy);
    EXPECT_TRUE(copy->GetEditingRender());
    EXPECT_TRUE(copy->GetVisible());
    EXPECT_FALSE(copy->GetRelease());
    EXPECT_FALSE(copy->GetNoDrawingUpdate());

    // Still exactly one entry in the parent, not flagged for release.
    EXPECT_EQ(setup.EntriesOfCopy(), 1);
    setup.parent->Update(C::updatemask_force);
    EXPECT_EQ(setup.EntriesOfCopy(), 1);
}

TEST(a2dCanvasRestartEditingTest, SelectedCopyIsDeselected)
{
    EditSetup setup;
    a2dRect* copy = setup.copy.Get();
    copy->SetSelectable(true);
    copy->SetSelected(true);
    copy->SetSelectPending(false);
    setup.drawing->SetUpdatesPending(false);

    copy->RestartEditing(0);

    EXPECT_FALSE(copy->GetSelected());
    EXPECT_TRUE(copy->GetSelectPending());
    EXPECT_TRUE(setup.drawing->GetUpdatesPending());
}

TEST(a2dCanvasRestartEditingTest, CopyWithoutParentIsRebuiltInPlace)
{
    a2dSmrtPtr<a2dRect> copy = EditableRect();
    C::PROPID_Allowsizing->SetPropertyToObject(copy.Get(), true);
    copy->SetEditingRender(true);
    copy->DoStartEdit(0, 0);
    copy->RestartEditing(0);
    EXPECT_EQ(CountNamed(*copy, "around"), 1);
    EXPECT_EQ(Children(*copy).size(), 13u);
    EXPECT_TRUE(copy->GetVisible());
}

// Box updates with stroke extents, redraw areas, rendering through a recording
// drawer, hit tests, event order and snapping of canvas objects.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "artbase/a2dVertexList.h"
#include "canvas/a2dBoudingBoxProperty.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dLayers.h"

#include <memory>

namespace
{
struct Scene
{
    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<RecordingPart> part = new RecordingPart(200, 200, drawer);
};
} // namespace

// --- Update

TEST(a2dCanvasObjectUpdateTest, StrokeWidthsGiveTheExtentsAndChildrenTheBox)
{
    a2dCanvasObjectPtr rect = new RenderRect("r", 10, 20, 30, 40);
    rect->SetStroke(*wxBLACK, 4.0);  // world units
    rect->Update(a2dCanvasObject::updatemask_force);
    EXPECT_FLOAT_EQ(rect->GetWorldExtend(), 2.0f);
    EXPECT_EQ(rect->GetPixelExtend(), 0);
    EXPECT_EQ(rect->GetBbox(), a2dBoundingBox(10, 20, 40, 60));

    rect->SetStroke(*wxBLACK, 5);  // pixels: 5 / 2 = 2
    rect->Update(a2dCanvasObject::updatemask_force);
    EXPECT_FLOAT_EQ(rect->GetWorldExtend(), 0.0f);
    EXPECT_EQ(rect->GetPixelExtend(), 2);

    // A group takes the union of its children and their largest extents.
    a2dCanvasObjectPtr group = new a2dCanvasObject(100, 0);
    RenderRect* a = new RenderRect("a", 0, 0, 10, 10);
    a->SetStroke(*wxBLACK, 2.0);
    RenderRect* b = new RenderRect("b", 20, 5, 10, 10);
    b->SetStroke(*wxBLACK, 7);
    group->Append(a);
    group->Append(b);
    group->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(group->GetBbox(), a2dBoundingBox(99, -1, 131, 16));
    EXPECT_EQ(group->GetPixelExtend(), 3);

    // An invisible child does not count; an empty plain object is the point of its position.
    b->SetVisible(false);
    group->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(group->GetBbox(), a2dBoundingBox(99, -1, 111, 11));
    a2dCanvasObjectPtr empty = new a2dCanvasObject(3, 4);
    empty->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(empty->GetBbox(), a2dBoundingBox(3, 4));
}

TEST(a2dCanvasObjectUpdateTest, ChildOnlyTranslateFollowsThePositionOnly)
{
    // A parent turned and scaled; one child follows the whole matrix, the other only
    // the parent's position.
    a2dCanvasObjectPtr parent = new a2dCanvasObject();
    parent->SetTransformMatrix(100, 0, 2, 2, 90);
    RenderRect* follows = new RenderRect("follows", 0, 0, 10, 10);
    RenderRect* translated = new RenderRect("translated", 5, 5, 10, 10);
    translated->SetChildOnlyTranslate(true);
    parent->Append(follows);
    parent->Append(translated);
    parent->Update(a2dCanvasObject::updatemask_force);
    // follows: (0,0)-(10,10) scaled by 2, turned a quarter: x in [80, 100], y in [0, 20];
    // translated: (5,5)-(15,15) moved by (100, 0).
    const a2dBoundingBox& box = parent->GetBbox();
    EXPECT_NEAR(box.GetMinX(), 80.0, 1e-9);
    EXPECT_NEAR(box.GetMinY(), 0.0, 1e-9);
    EXPECT_NEAR(box.GetMaxX(), 115.0, 1e-9);
    EXPECT_NEAR(box.GetMaxY(), 20.0, 1e-9);

    translated->SetVisible(false);
    parent->Update(a2dCanvasObject::updatemask_force);
    EXPECT_NEAR(parent->GetBbox().GetMaxX(), 100.0, 1e-9);
}

TEST(a2dCanvasObjectUpdateTest, PendingChildRebuildsTheParentAndMovesKeepTheOldBox)
{
    a2dCanvasObjectPtr group = new a2dCanvasObject();
    RenderRect* child = new RenderRect("c", 0, 0, 10, 10);
    group->Append(child);
    group->Update(a2dCanvasObject::updatemask_force);
    group->SetPending(false);
    child->SetPending(false);
    EXPECT_FALSE(group->Update(a2dCanvasObject::updatemask_include_boundingbox));

    // Moving out of the old box with the save bit keeps it as a property.
    child->SetPosXY(50, 0);
    EXPECT_TRUE(child->GetPending());
    EXPECT_TRUE(group->Update(a2dCanvasObject::updatemask_save | a2dCanvasObject::updatemask_include_boundingbox));
    EXPECT_EQ(group->GetBbox(), a2dBoundingBox(50, 0, 60, 10));
    const a2dNamedProperty* kept = child->FindProperty(a2dCanvasObject::PROPID_BoundingBox, 0);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(static_cast<const a2dBoudingBoxProperty*>(kept)->GetValue(), a2dBoundingBox(0, 0, 10, 10));

    // The kept box counts in the next update that includes boxes.
    child->SetPending(true);
    group->Update(a2dCanvasObject::updatemask_include_boundingbox);
    EXPECT_EQ(group->GetBbox(), a2dBoundingBox(0, 0, 60, 10));

    // A change whose new box holds the old one adds none.
    RenderRect* big = new RenderRect("big", 0, 0, 100, 100);
    group->Append(big);
    group->Update(a2dCanvasObject::updatemask_force);
    big->SetPending(false);
    big->Scale(2, 2);
    big->Update(a2dCanvasObject::updatemask_save);
    EXPECT_EQ(big->FindProperty(a2dCanvasObject::PROPID_BoundingBox, 0), nullptr);
}

TEST(a2dCanvasObjectUpdateTest, IgnoreAllPendingKeepsBoxAccessQuiet)
{
    a2dCanvasObject::SetIgnoreAllPending(true);
    a2dCanvasObjectPtr rect = new RenderRect("r", 0, 0, 1, 1);
    EXPECT_EQ(rect->GetBbox(), a2dBoundingBox(0, 0, 1, 1));
    EXPECT_FALSE(rect->GetPending());
    a2dCanvasObject::SetIgnoreAllPending(false);
    a2dCanvasObjectPtr other = new RenderRect("o", 0, 0, 1, 1);
    other->SetPending(false);
    other->GetBbox();  // already valid after construction? then computed now
    a2dCanvasObjectPtr fresh = new RenderRect("f", 0, 0, 1, 1);
    fresh->SetPending(false);
    fresh->Update(a2dCanvasObject::updatemask_force);
    fresh->SetPosXY(5, 5);
    EXPECT_TRUE(fresh->GetPending());
}

TEST(a2dCanvasObjectUpdateTest, AddPendingFilesTheDeviceAreaOfPendingObjects)
{
    Scene scene;
    scene.drawer->SetUserToDeviceTransform(a2dAffineMatrix(2, 0, 0, 2, 0, 0));
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    RenderRect* child = new RenderRect("c", 10, 10, 5, 5);
    RenderRect* quiet = new RenderRect("q", 50, 50, 5, 5);
    top->Append(child);
    top->Append(quiet);
    top->Update(a2dCanvasObject::updatemask_force);
    top->SetPending(false);
    quiet->SetPending(false);
    child->SetPending(true);
    scene.part->SetShowObject(top.Get());
    a2dIterC ic(scene.part.Get(), 0);
    top->AddPending(ic);
    // (20, 20)-(30, 30) on the device, width + 1, inflated by 2.
    ASSERT_EQ(scene.part->GetPendingUpdateAreas(false).size(), 1u);
    EXPECT_EQ(scene.part->GetPendingUpdateAreas(false)[0], wxRect(18, 18, 15, 15));
    EXPECT_EQ(scene.part->GetLayerEntry(0).count, 3);

    // A single point covers one pixel before inflation.
    a2dCanvasObjectPtr point = new a2dCanvasObject(1, 1);
    EXPECT_EQ(point->GetAbsoluteArea(ic, 0), wxRect(2, 2, 1, 1));
}

// --- rendering

TEST(a2dCanvasObjectRenderTest, OrderOfPrerenderChildrenObjectChildrenAndPropertyChildren)
{
    Scene scene;
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat();
    const a2dFill habitatFill(*wxGREEN);
    const a2dStroke habitatStroke(*wxBLUE, 1.0);
    habitat->SetFourthFill(habitatFill);
    habitat->SetFourthStroke(habitatStroke);
    // Without a layer setup objects take the habitat's styles.
    habitat->SetLayerSetup(nullptr);
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("d", habitat.Get());
    drawing->SetUseGlobalLayerSetup(false);
    drawing->SetLayerSetup(nullptr);

    a2dCanvasObjectPtr parent = new RenderRect("parent", 10, 0, 50, 50);
    const a2dFill parentFill(*wxRED);
    parent->SetFill(parentFill);
    RenderRect* pre = new RenderRect("pre", 0, 0, 5, 5);
    pre->SetPrerenderaschild(true);
    RenderRect* first = new RenderRect("first", 1, 0, 5, 5);
    RenderRect* second = new RenderRect("second", 2, 0, 5, 5);
    second->SetFill(a2dFill(*wxBLACK));
    RenderRect* prop = new RenderRect("prop", 3, 0, 5, 5);
    prop->SetIsProperty(true);
    parent->Append(prop);
    parent->Append(first);
    parent->Append(pre);
    parent->Append(second);
    parent->SetRoot(drawing.Get());

    a2dIterC ic(scene.part.Get(), 0);
    parent->Render(ic, 1);
    ASSERT_EQ(scene.drawer->Tags(), (std::vector<wxString>{ "pre", "parent", "first", "second", "prop" }));
    const auto& calls = scene.drawer->m_calls;
    // Children inherit nothing but what the drawer holds: the habitat's fill unless their own.
    EXPECT_EQ(calls[1].m_fill, parentFill.GetRefData());
    EXPECT_EQ(calls[2].m_fill, habitatFill.GetRefData());
    EXPECT_NE(calls[3].m_fill, habitatFill.GetRefData());
    EXPECT_EQ(calls[3].m_stroke, habitatStroke.GetRefData());
    double x = 0, y = 0;
    calls[3].m_transform.TransformPoint(x, y);
    EXPECT_DOUBLE_EQ(x, 12.0);
    EXPECT_TRUE(scene.drawer->GetTransform().IsIdentity());
    EXPECT_EQ(scene.drawer->GetTransformDepth(), 0u);
}

TEST(a2dCanvasObjectRenderTest, LayerOfTheContextSelectsTheObjectsDrawn)
{
    Scene scene;
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    RenderRect* onOne = new RenderRect("one", 0, 0, 5, 5);
    onOne->SetLayer(1);
    RenderRect* onTwo = new RenderRect("two", 0, 0, 5, 5);
    onTwo->SetLayer(2);
    top->Append(onOne);
    top->Append(onTwo);
    a2dIterC ic(scene.part.Get(), 0);
    ic.SetLayer(2);
    top->Render(ic, 1);
    EXPECT_EQ(scene.drawer->Tags(), (std::vector<wxString>{ "two" }));
    scene.drawer->m_calls.clear();
    ic.SetLayer(wxLAYER_ALL);
    top->Render(ic, 1);
    EXPECT_EQ(scene.drawer->Tags(), (std::vector<wxString>{ "one", "two" }));
}

TEST(a2dCanvasObjectRenderTest, ClipStatusThresholdAndTheCrossOfAPlainObject)
{
    Scene scene;
    scene.drawer->SetUserToDeviceTransform(a2dAffineMatrix(1, 0, 0, 1, 0, 0));
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    top->Append(new RenderRect("inside", 10, 10, 5, 5));
    top->Append(new RenderRect("outside", 500, 500, 5, 5));
    RenderRect* tiny = new RenderRect("tiny", 20, 20, 4, 4);
    tiny->Append(new RenderRect("tinychild", 0, 0, 1, 1));
    top->Append(tiny);
    scene.drawer->SetPrimitiveThreshold(5);
    a2dIterC ic(scene.part.Get(), 0);
    top->Render(ic, 2);
    EXPECT_EQ(scene.drawer->Tags(), (std::vector<wxString>{ "inside" }));

    scene.drawer->m_calls.clear();
    scene.drawer->SetThresholdDrawRectangle(true);
    tiny->Render(ic, 1);
    ASSERT_EQ(scene.drawer->m_calls.size(), 1u);
    EXPECT_EQ(scene.drawer->m_calls[0].m_tag, "");
    EXPECT_DOUBLE_EQ(scene.drawer->m_calls[0].m_x1, 20.0);

    scene.drawer->m_calls.clear();
    a2dCanvasObjectPtr plain = new a2dCanvasObject(7.4, 9.6);
    plain->Render(ic, 1);
    ASSERT_EQ(scene.drawer->m_calls.size(), 2u);
    const auto& h = scene.drawer->m_calls[0];
    EXPECT_TRUE(h.m_pixel);
    EXPECT_EQ(h.m_what, "line");
    EXPECT_DOUBLE_EQ(h.m_x1, 4.0);
    EXPECT_DOUBLE_EQ(h.m_x2, 11.0);
    EXPECT_DOUBLE_EQ(h.m_y1, 10.0);
    EXPECT_DOUBLE_EQ(scene.drawer->m_calls[1].m_y1, 13.0);
    EXPECT_DOUBLE_EQ(scene.drawer->m_calls[1].m_y2, 6.0);
    EXPECT_FALSE(scene.drawer->GetPixelMode());
}

// --- hit tests

namespace
{
struct HitCase
{
    double x, y;
    const char* expected;  // the direct child of top hit, or ""
    bool childBit;
};
} // namespace

TEST(a2dCanvasObjectHitTest, NestedObjectsThroughTransformsWithMargins)
{
    // top -> group (at 100, 0, scaled 2) -> leaf (0..10 at 5, 5): world 110..130.
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    part->SetHitMarginDevice(0);
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    a2dCanvasObject* group = new a2dCanvasObject(100, 0);
    group->Scale(2, 2);
    group->SetName("group");
    group->Append(new RenderRect("leaf", 5, 5, 10, 10));
    top->Append(group);
    top->Append(new RenderRect("plain", 0, 0, 20, 20));

    const HitCase cases[] = {
        { 120, 20, "group", true }, { 110, 10, "group", true }, { 109.8, 10, "group", true },
        { 109, 10, "", false },
        { 131, 20, "", false },     { 10, 10, "plain", false }, { 20.4, 10, "plain", false },
        { 50, 50, "", false },
    };
    for (const HitCase& c : cases)
    {
        a2dIterC ic(part.Get(), 0);
        ic.SetHitMarginWorld(0.5);
        a2dHitEvent hit(c.x, c.y);
        wxUint8 kinds = 0x2;
        a2dCanvasObject* found = top->IsHitWorldChildren(ic, kinds, hit);
        EXPECT_EQ(found ? found->GetName() : wxString(), wxString(c.expected)) << c.x << ", " << c.y;
        EXPECT_EQ((hit.m_how.m_how & a2dHit::hit_child) != 0, c.childBit) << c.x << ", " << c.y;
    }

    // A "non" object is never hit, nor are its children.
    group->SetHitFlags(a2dCanvasObject::hit_non);
    a2dIterC ic(part.Get(), 0);
    a2dHitEvent hit(120, 20);
    wxUint8 kinds = 0x2;
    EXPECT_EQ(top->IsHitWorldChildren(ic, kinds, hit), nullptr);
}

TEST(a2dCanvasObjectHitTest, HitFlagsDecideStrokeAndFill)
{
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dCanvasObjectPtr rect = new RenderRect("r", 0, 0, 10, 10);
    rect->SetStroke(*wxBLACK, 2.0);
    struct Case
    {
        wxUint8 flags;
        double x;
        bool expected;
    } cases[] = {
        { a2dCanvasObject::hit_stroke, 5, false }, { a2dCanvasObject::hit_stroke, 1, true },
        { a2dCanvasObject::hit_fill, 5, true },    { a2dCanvasObject::hit_fill, 0.5, false },
        { a2dCanvasObject::hit_visible, 0.5, true }, { a2dCanvasObject::hit_fill_non_transparent, 5, true },
        { a2dCanvasObject::hit_stroke_non_transparent, 1, true },
    };
    for (const Case& c : cases)
    {
        rect->SetHitFlags(c.flags);
        a2dIterC ic(part.Get(), 0);
        a2dHitEvent hit(c.x, 5);
        hit.m_x = c.x;
        hit.m_y = 5;
        EXPECT_EQ(rect->IsHitSelf(ic, hit), c.expected) << int(c.flags) << " at " << c.x;
        EXPECT_DOUBLE_EQ(ic.GetTransformStrokeWidth(), 0.0);
    }
}

TEST(a2dCanvasObjectHitTest, PressVisitsChildrenTopmostFirstThenTheParent)
{
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    RenderRect* parent = new RenderRect("parent", 0, 0, 100, 100);
    RenderRect* lower = new RenderRect("lower", 0, 0, 50, 50);
    RenderRect* upper = new RenderRect("upper", 10, 10, 50, 50);
    RenderRect* away = new RenderRect("away", 80, 80, 10, 10);
    parent->Append(lower);
    parent->Append(upper);
    parent->Append(away);
    top->Append(parent);
    std::vector<wxString> order;
    bool consume = false;
    for (a2dCanvasObject* object : { static_cast<a2dCanvasObject*>(parent), static_cast<a2dCanvasObject*>(lower),
                                     static_cast<a2dCanvasObject*>(upper), static_cast<a2dCanvasObject*>(away) })
        object->Bind(a2dEVT_OBJECT_MOUSE, [&order, &consume, object, upper](a2dCanvasObjectMouseEvent& event) {
            order.push_back(object->GetName());
            if (!consume || object != upper)
                event.Skip();
        });

    a2dIterC ic(part.Get(), 0);
    ic.SetPerLayerMode(false);
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    a2dHitEvent hit(20, 20);
    hit.m_event = &press;
    EXPECT_FALSE(top->ProcessCanvasObjectEvent(ic, hit));
    EXPECT_EQ(order, (std::vector<wxString>{ "upper", "lower", "parent" }));
    EXPECT_TRUE(hit.m_isHit);
    EXPECT_EQ(ic.GetFirstObjectHit(), upper);

    // A child that processes the event keeps it from the parent and from the later
    // siblings' own handlers.
    order.clear();
    consume = true;
    a2dIterC ic2(part.Get(), 0);
    a2dHitEvent hit2(20, 20);
    hit2.m_event = &press;
    EXPECT_TRUE(top->ProcessCanvasObjectEvent(ic2, hit2));
    EXPECT_EQ(order, (std::vector<wxString>{ "upper" }));
}

TEST(a2dCanvasObjectHitTest, MotionSendsEnterAndLeave)
{
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    part->SetHitMarginDevice(0);
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    RenderRect* parent = new RenderRect("parent", 0, 0, 100, 100);
    RenderRect* child = new RenderRect("child", 10, 10, 10, 10);
    parent->Append(child);
    top->Append(parent);
    std::vector<wxString> log;
    for (a2dCanvasObject* object : { static_cast<a2dCanvasObject*>(parent), static_cast<a2dCanvasObject*>(child) })
    {
        object->Bind(a2dEVT_OBJECT_ENTER, [&log, object](a2dCanvasObjectMouseEvent& e) {
            log.push_back("enter " + object->GetName());
            e.Skip();
        });
        object->Bind(a2dEVT_OBJECT_LEAVE, [&log, object](a2dCanvasObjectMouseEvent& e) {
            log.push_back("leave " + object->GetName());
            e.Skip();
        });
    }
    auto move = [&](double x, double y) {
        a2dIterC ic(part.Get(), 0);
        ic.SetHitMarginWorld(0.0);
        wxMouseEvent motion(wxEVT_MOTION);
        a2dHitEvent hit(x, y);
        hit.m_event = &motion;
        top->ProcessCanvasObjectEvent(ic, hit);
    };
    move(15, 15);
    EXPECT_EQ(log, (std::vector<wxString>{ "enter child", "enter parent" }));
    log.clear();
    move(50, 50);
    EXPECT_EQ(log, (std::vector<wxString>{ "leave child" }));
    move(15, 15);
    log.clear();
    move(500, 500);
    EXPECT_EQ(log, (std::vector<wxString>{ "leave child", "leave parent" }));
    EXPECT_FALSE(child->GetMouseInObject());
}

// --- snapping

TEST(a2dCanvasObjectSnapTest, SnapsToPositionAndBoxPoints)
{
    a2dIterC ic;
    a2dCanvasObjectPtr rect = new RenderRect("r", 10, 20, 30, 40);
    rect->SetSnapTo(true);
    wxPoint2DDouble best(1e10, 1e10);
    EXPECT_TRUE(rect->RestrictToObject(ic, wxPoint2DDouble(11, 21), best, 0x1, 5));
    EXPECT_EQ(best, wxPoint2DDouble(10, 20));

    best = wxPoint2DDouble(1e10, 1e10);
    EXPECT_TRUE(rect->RestrictToObject(ic, wxPoint2DDouble(38, 41), best, 0x2000000, 5));
    EXPECT_EQ(best, wxPoint2DDouble(40, 40));  // right edge midpoint

    // Closer in x but farther in y is not taken.
    best = wxPoint2DDouble(12, 20.5);
    EXPECT_FALSE(a2dCanvasObject::RestrictPointToPoint(wxPoint2DDouble(11, 21), wxPoint2DDouble(11, 23), best, 5));
    EXPECT_EQ(best, wxPoint2DDouble(12, 20.5));

    rect->SetSnapTo(false);
    best = wxPoint2DDouble(1e10, 1e10);
    EXPECT_FALSE(rect->RestrictToObject(ic, wxPoint2DDouble(11, 21), best, 0xFFFFFFFF, 5));

    std::unique_ptr<a2dVertexList> points(rect->GetSnapVertexes());
    ASSERT_EQ(points->size(), 9u);
    EXPECT_DOUBLE_EQ((*points)[2]->m_x, 40.0);
    EXPECT_DOUBLE_EQ((*points)[2]->m_y, 60.0);
    EXPECT_DOUBLE_EQ((*points)[8]->m_x, 10.0);
    EXPECT_DOUBLE_EQ((*points)[8]->m_y, 40.0);
    EXPECT_EQ(rect->GetAlignmentBbox(), a2dBoundingBox(10, 20, 40, 60));
}

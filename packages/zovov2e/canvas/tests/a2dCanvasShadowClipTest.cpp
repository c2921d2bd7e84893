// Shadows and clip paths of canvas objects in the box update and in rendering, the
// drawer's style value, and where the redraw areas of tool objects are filed.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dClipPathProperty.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dShadowStyleProperty.h"

#include <vector>

namespace
{

// Records the clip stack depth with every draw and every clip change.
class ClipRecordingDrawer : public RecordingDrawer
{
public:
    ClipRecordingDrawer() : RecordingDrawer(200, 200) {}

    // "clip N" after a push or pop, "tag@N" for a rectangle drawn at depth N.
    std::vector<wxString> m_events;
    std::vector<wxRect> m_clipAtDraw;

protected:
    void DoSetClippingRegion() override
    {
        m_events.push_back(wxString::Format("clip %d", static_cast<int>(GetClippingDepth())));
        RecordingDrawer::DoSetClippingRegion();
    }
    void DoDrawRoundedRectangle(double x, double y, double w, double h, double radius) override
    {
        m_events.push_back(wxString::Format("%s@%d", m_tag, static_cast<int>(GetClippingDepth())));
        m_clipAtDraw.push_back(GetClippingBox());
        RecordingDrawer::DoDrawRoundedRectangle(x, y, w, h, radius);
    }
};

struct Scene
{
    ClipRecordingDrawer* drawer = new ClipRecordingDrawer();
    a2dSmrtPtr<RecordingPart> part = new RecordingPart(200, 200, drawer);
    // The part starts its drawer without a clip: that is not part of the cases.
    Scene() { drawer->m_events.clear(); }
};

// A square polygon (x, y)-(x + size, y + size).
a2dPolygonL* Square(double x, double y, double size)
{
    a2dPolygonL* polygon = new a2dPolygonL();
    for (const auto& p : { std::make_pair(x, y), std::make_pair(x + size, y), std::make_pair(x + size, y + size),
                           std::make_pair(x, y + size) })
        polygon->GetSegments()->push_back(new a2dLineSegment(p.first, p.second));
    return polygon;
}

const a2dPropertyId* ClipId()
{
    static a2dPropertyIdProp<a2dClipPathProperty> id("TestClip", a2dPropertyId::flag_multiple);
    return &id;
}

a2dClipPathProperty* AddClip(a2dCanvasObject* object, a2dPolygonL* polygon)
{
    a2dClipPathProperty* clip = new a2dClipPathProperty(ClipId(), polygon);
    object->AddProperty(clip);
    return clip;
}

a2dShadowStyleProperty* AddShadow(a2dCanvasObject* object, double depth, double degrees)
{
    a2dShadowStyleProperty* shadow = new a2dShadowStyleProperty(a2dCanvasObject::PROPID_Shadowstyle, depth, degrees);
    object->AddProperty(shadow);
    return shadow;
}

} // namespace

// --- box update

TEST(a2dCanvasShadowClipUpdateTest, AClipPathCutsTheBoxUnlessTheObjectIsAnEditCopy)
{
    a2dCanvasObjectPtr group = new a2dCanvasObject(5, 0);
    group->Append(new RenderRect("big", 0, 0, 100, 100));
    AddClip(group.Get(), Square(10, 10, 10));
    group->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(group->GetBbox(), a2dBoundingBox(15, 10, 25, 20));

    group->SetEditingRender(true);
    group->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(group->GetBbox(), a2dBoundingBox(5, 0, 105, 100));

    // Children wholly outside the clip: nothing is left but the object's position.
    a2dCanvasObjectPtr outside = new a2dCanvasObject(1, 2);
    outside->Append(new RenderRect("far", 50, 50, 10, 10));
    AddClip(outside.Get(), Square(0, 0, 10));
    outside->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(outside->GetBbox(), a2dBoundingBox(1, 2));

    // A shown clip path counts as drawn, within itself.
    a2dCanvasObjectPtr shown = new a2dCanvasObject();
    shown->Append(new RenderRect("small", 0, 0, 2, 2));
    AddClip(shown.Get(), Square(0, 0, 10))->SetVisible(true);
    shown->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(shown->GetBbox(), a2dBoundingBox(0, 0, 10, 10));
}

TEST(a2dCanvasShadowClipUpdateTest, AShadowAddsTheBoxMovedAlongItsAngleInDegrees)
{
    struct Case
    {
        double depth, degrees;
        a2dBoundingBox box;
    } cases[] = {
        { 10, 0, a2dBoundingBox(0, 0, 20, 10) },
        { 10, 90, a2dBoundingBox(0, 0, 10, 20) },
        { 4, 180, a2dBoundingBox(-4, 0, 10, 10) },
        { 0, 30, a2dBoundingBox(0, 0, 10, 10) },
    };
    for (const Case& c : cases)
    {
        a2dCanvasObjectPtr rect = new RenderRect("r", 0, 0, 10, 10);
        AddShadow(rect.Get(), c.depth, c.degrees);
        rect->Update(a2dCanvasObject::updatemask_force);
        const a2dBoundingBox& box = rect->GetBbox();
        EXPECT_NEAR(box.GetMinX(), c.box.GetMinX(), 1e-9) << c.degrees;
        EXPECT_NEAR(box.GetMinY(), c.box.GetMinY(), 1e-9) << c.degrees;
        EXPECT_NEAR(box.GetMaxX(), c.box.GetMaxX(), 1e-9) << c.degrees;
        EXPECT_NEAR(box.GetMaxY(), c.box.GetMaxY(), 1e-9) << c.degrees;

        // An update that rebuilds nothing does not move the box again.
        rect->SetPending(false);
        rect->Update(0);
        EXPECT_NEAR(rect->GetBbox().GetMaxX(), c.box.GetMaxX(), 1e-9) << c.degrees;
    }
}

// --- rendering

TEST(a2dCanvasShadowClipRenderTest, TheShadowIsDrawnFirstThenChildrenObjectPropertiesAndHighlight)
{
    Scene scene;
    a2dCanvasObjectPtr object = new RenderRect("object", 10, 20, 50, 50);
    const a2dFill ownFill(*wxRED);
    object->SetFill(ownFill);
    object->SetShowshadow(true);
    object->SetHighLight(true);
    a2dShadowStyleProperty* shadow = AddShadow(object.Get(), 10, 90);
    const a2dFill shadowFill(*wxLIGHT_GREY);
    shadow->SetFill(shadowFill);

    RenderRect* pre = new RenderRect("pre", 0, 0, 5, 5);
    pre->SetPrerenderaschild(true);
    RenderRect* child = new RenderRect("child", 1, 0, 5, 5);
    RenderRect* propertyChild = new RenderRect("propertychild", 2, 0, 5, 5);
    propertyChild->SetIsProperty(true);
    object->Append(propertyChild);
    object->Append(child);
    object->Append(pre);
    object->AddProperty(new a2dCanvasObjectPtrProperty(a2dCanvasObject::PROPID_Objecttip,
                                                       new RenderRect("propertyobject", 3, 0, 5, 5), true, true));

    // The highlight frame takes its styles from the habitat of the drawing.
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("d", new a2dHabitat());
    object->SetRoot(drawing.Get());

    a2dIterC ic(scene.part.Get(), 0);
    object->Render(ic, 1);
    const auto& calls = scene.drawer->m_calls;
    ASSERT_EQ(scene.drawer->Tags(),
              (std::vector<wxString>{ "object", "pre", "object", "child", "propertychild", "propertyobject", "" }));

    // The shadow: the object offset by the depth along 90 degrees, in the shadow's fill.
    double x = 0, y = 0;
    calls[0].m_transform.TransformPoint(x, y);
    EXPECT_NEAR(x, 10.0, 1e-9);
    EXPECT_NEAR(y, 30.0, 1e-9);
    EXPECT_EQ(calls[0].m_fill, shadowFill.GetRefData());
    // The object itself where it is, in its own fill.
    x = 0, y = 0;
    calls[2].m_transform.TransformPoint(x, y);
    EXPECT_DOUBLE_EQ(x, 10.0);
    EXPECT_DOUBLE_EQ(y, 20.0);
    EXPECT_EQ(calls[2].m_fill, ownFill.GetRefData());
    EXPECT_TRUE(scene.drawer->GetTransform().IsIdentity());
    EXPECT_EQ(scene.drawer->GetTransformDepth(), 0u);

    // Without Showshadow no shadow is drawn.
    scene.drawer->m_calls.clear();
    object->SetShowshadow(false);
    object->SetHighLight(false);
    object->Render(ic, 1);
    EXPECT_EQ(scene.drawer->Tags(),
              (std::vector<wxString>{ "pre", "object", "child", "propertychild", "propertyobject" }));
}

TEST(a2dCanvasShadowClipRenderTest, ClipsArePushedAroundTheSubtreeAndPoppedInBalance)
{
    Scene scene;
    a2dCanvasObjectPtr group = new a2dCanvasObject();
    group->Append(new RenderRect("child", 0, 0, 50, 50));
    AddClip(group.Get(), Square(10, 10, 20));
    AddClip(group.Get(), Square(15, 15, 5));
    // A clip property without a polygon pushes nothing.
    AddClip(group.Get(), nullptr);
    a2dIterC ic(scene.part.Get(), 0);
    group->Render(ic, 1);
    EXPECT_EQ(scene.drawer->m_events,
              (std::vector<wxString>{ "clip 1", "clip 2", "child@2", "clip 1", "clip 0" }));
    // The first clip is combined with "and", the further ones with "diff".
    ASSERT_EQ(scene.drawer->m_clipAtDraw.size(), 1u);
    EXPECT_EQ(scene.drawer->m_clipAtDraw[0], wxRect(10, 10, 20, 20));
    EXPECT_EQ(scene.drawer->GetClippingDepth(), 0u);

    // An edit copy is drawn unclipped.
    scene.drawer->m_events.clear();
    group->SetEditingRender(true);
    group->Render(ic, 1);
    EXPECT_EQ(scene.drawer->m_events, (std::vector<wxString>{ "child@0" }));
}

TEST(a2dCanvasShadowClipRenderTest, AnObjectShownInAnotherPartLeavesTheClipStackAsItFoundIt)
{
    Scene scene;
    a2dSmrtPtr<a2dDrawingPart> other = new a2dDrawingPart(10, 10);
    a2dCanvasObjectPtr group = new RenderRect("group", 0, 0, 50, 50);
    group->Append(new RenderRect("child", 0, 0, 5, 5));
    AddClip(group.Get(), Square(0, 0, 20));
    AddClip(group.Get(), Square(0, 0, 10));
    group->AddProperty(new a2dProperty(a2dCanvasObject::PROPID_ViewSpecific, other.Get()));
    a2dIterC ic(scene.part.Get(), 0);
    group->Render(ic, 1);
    EXPECT_EQ(scene.drawer->m_events, (std::vector<wxString>{ "clip 1", "clip 2", "clip 1", "clip 0" }));
    EXPECT_EQ(scene.drawer->GetClippingDepth(), 0u);
    EXPECT_TRUE(scene.drawer->m_calls.empty());

    // In its own part it is drawn.
    scene.drawer->m_events.clear();
    group->RemoveProperty(a2dCanvasObject::PROPID_ViewSpecific);
    group->AddProperty(new a2dProperty(a2dCanvasObject::PROPID_ViewSpecific, scene.part.Get()));
    group->Render(ic, 1);
    EXPECT_EQ(scene.drawer->Tags(), (std::vector<wxString>{ "group", "child" }));
    EXPECT_EQ(scene.drawer->GetClippingDepth(), 0u);
}

TEST(a2dCanvasShadowClipRenderTest, HabitatStylesResetTheDrawerStyleValueLayerStylesDoNot)
{
    Scene scene;
    a2dIterC ic(scene.part.Get(), 0);
    a2dCanvasObjectPtr object = new RenderRect("o", 0, 0, 5, 5);

    scene.drawer->SetStyleValue(7);
    object->Render(ic, 1);
    EXPECT_EQ(scene.drawer->GetStyleValue(), 0);

    // Both styles set by properties: nothing comes from the habitat.
    scene.drawer->SetStyleValue(7);
    object->SetFill(a2dFill(*wxRED));
    object->SetStroke(a2dStroke(*wxRED, 1.0));
    object->Render(ic, 1);
    EXPECT_EQ(scene.drawer->GetStyleValue(), 7);

    a2dCanvasObjectPtr layered = new RenderRect("l", 0, 0, 5, 5);
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("d");
    drawing->SetLayerSetup(new a2dLayers());
    layered->SetRoot(drawing.Get());
    layered->Render(ic, 1);
    EXPECT_EQ(scene.drawer->GetStyleValue(), 7);
}

// --- redraw areas

TEST(a2dCanvasShadowClipPendingTest, ToolObjectsDecorationsAndEditCopiesAreFiledWithTheTools)
{
    struct Case
    {
        const char* what;
        bool toolObject, decoration, editCopy, on;
    } cases[] = {
        { "plain", false, false, false, false },
        { "tool object", true, false, false, true },
        { "tool decoration", false, true, false, true },
        { "edit copy", false, false, true, true },
    };
    for (const Case& c : cases)
    {
        Scene scene;
        a2dCanvasObjectPtr object = new RenderRect("o", 0, 0, 5, 5);
        if (c.toolObject)
            object->AddProperty(new a2dVoidPtrProperty(a2dCanvasObject::PROPID_ToolObject, nullptr));
        if (c.decoration)
            object->AddProperty(new a2dBoolProperty(a2dCanvasObject::PROPID_ToolDecoration, true));
        object->SetEditingRender(c.editCopy);
        object->SetPending(true);
        scene.part->AddPendingUpdateArea(object.Get(), wxRect(1, 1, 4, 4));
        EXPECT_EQ(scene.part->GetPendingUpdateAreas(true).size(), c.on ? 1u : 0u) << c.what;
        EXPECT_EQ(scene.part->GetPendingUpdateAreas(false).size(), c.on ? 0u : 1u) << c.what;
    }
}

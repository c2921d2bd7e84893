// The drawer's mapping, styles, transforms and clipping; the iteration context and
// the object filters.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "canvas/a2dCanvasObjectFilter.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dIterC.h"
#include "artbase/a2dVertexList.h"

#include <cmath>

namespace
{
struct RoundCase
{
    double scale;
    double offset;
    double value;
    int expected;
};

a2dSmrtPtr<a2dDrawingPart> PartWith(RecordingDrawer* drawer)
{
    return new a2dDrawingPart(drawer->GetWidth(), drawer->GetHeight(), drawer);
}
} // namespace

TEST(a2dDrawer2DTest, WorldToDeviceRoundsHalfUpPerAxis)
{
    const RoundCase cases[] = {
        { 1.0, 0.0, 2.5, 3 },   { 1.0, 0.0, 2.4999, 2 }, { 1.0, 0.0, -2.5, -2 }, { 1.0, 0.0, -2.6, -3 },
        { 2.0, 10.0, -5.25, 0 }, { 2.0, 10.0, -5.3, -1 }, { -1.0, 100.0, 30.5, 70 }, { 0.5, -3.0, 7.0, 1 },
    };
    for (const RoundCase& c : cases)
    {
        RecordingDrawer drawer;
        drawer.SetUserToDeviceTransform(a2dAffineMatrix(c.scale, 0, 0, c.scale, c.offset, c.offset));
        EXPECT_EQ(drawer.WorldToDeviceX(c.value), c.expected) << c.scale << " " << c.offset << " " << c.value;
        EXPECT_EQ(drawer.WorldToDeviceY(c.value), c.expected) << c.scale << " " << c.offset << " " << c.value;
    }
}

TEST(a2dDrawer2DTest, MappingWithYAxisUpKeepsVisibleBox)
{
    RecordingDrawer drawer(200, 100);
    drawer.SetMappingUpp(-10, 20, 0.5, 0.5);
    EXPECT_EQ(drawer.WorldToDeviceX(-10), 0);
    EXPECT_EQ(drawer.WorldToDeviceY(20), 0);
    EXPECT_EQ(drawer.GetVisibleBbox(), a2dBoundingBox(-10, 20, 90, 70));

    drawer.SetYaxis(true);
    EXPECT_TRUE(drawer.GetYaxis());
    EXPECT_EQ(drawer.GetVisibleBbox(), a2dBoundingBox(-10, 20, 90, 70));
    EXPECT_EQ(drawer.WorldToDeviceY(20), 100);  // bottom of the device
    EXPECT_EQ(drawer.WorldToDeviceY(70), 0);
    EXPECT_LT(drawer.GetScaleY(), 0.0);
    EXPECT_DOUBLE_EQ(drawer.DeviceToWorldY(50), 45.0);

    // A mapping that cannot be inverted is refused.
    A2D_EXPECT_ASSERT(drawer.SetUserToDeviceTransform(a2dAffineMatrix(0, 0, 0, 0, 0, 0)),
                      "mapping cannot be inverted");
    EXPECT_EQ(drawer.GetVisibleBbox(), a2dBoundingBox(-10, 20, 90, 70));
}

TEST(a2dDrawer2DTest, PushAppliesTheNewMatrixFirst)
{
    RecordingDrawer drawer;
    drawer.PushTransform(a2dAffineMatrix(10, 0));            // translate
    drawer.PushTransform(a2dAffineMatrix(0, 0, 2.0, 2.0));   // then scale, applied first
    double x = 1, y = 1;
    drawer.GetTransform().TransformPoint(x, y);
    EXPECT_DOUBLE_EQ(x, 12.0);
    EXPECT_DOUBLE_EQ(y, 2.0);
    drawer.PopTransform();
    drawer.PopTransform();
    EXPECT_TRUE(drawer.GetTransform().IsIdentity());
    A2D_EXPECT_ASSERT(drawer.PopTransform(), "transform stack is empty");
}

TEST(a2dDrawer2DTest, StylesAreKeptInFixedStylesAndWhenShared)
{
    RecordingDrawer drawer;
    const a2dFill red(*wxRED);
    drawer.SetDrawerFill(red);
    EXPECT_EQ(drawer.GetDrawerFill().GetRefData(), red.GetRefData());

    drawer.SetDrawStyle(a2dFIX_STYLE);
    drawer.SetDrawerFill(a2dFill(*wxBLUE));
    drawer.SetDrawerStroke(a2dStroke(*wxBLUE, 2.0));
    EXPECT_EQ(drawer.GetDrawerFill().GetRefData(), red.GetRefData());
    EXPECT_EQ(drawer.GetDrawerStroke().GetRefData(), nullptr);
    // Another style waits until the fixed one has ended.
    drawer.SetDrawStyle(a2dFIX_STYLE_INVERT);
    EXPECT_EQ(drawer.GetDrawStyle(), a2dFIX_STYLE);
    drawer.SetDrawerFill(a2dFill(*wxBLUE));
    EXPECT_EQ(drawer.GetDrawerFill().GetRefData(), red.GetRefData());

    drawer.ReStoreFixedStyle();
    drawer.SetDrawStyle(a2dWIREFRAME);
    const a2dStroke green(*wxGREEN, 3);
    drawer.SetDrawerStroke(green);
    EXPECT_EQ(drawer.GetDrawerStroke().GetRefData(), green.GetRefData());
}

TEST(a2dDrawer2DTest, ASplinedClipPolygonFollowsTheCurveNotItsControlPoints)
{
    RecordingDrawer drawer(100, 100);
    a2dVertexList square;
    square.push_back(new a2dLineSegment(10, 10));
    square.push_back(new a2dLineSegment(50, 10));
    square.push_back(new a2dLineSegment(50, 50));
    square.push_back(new a2dLineSegment(10, 50));
    drawer.ExtendAndPushClippingRegion(&square, true);
    ASSERT_EQ(drawer.GetClipPolygons().size(), 1u);
    const std::vector<wxRealPoint>& points = drawer.GetClipPolygons()[0].m_points;
    EXPECT_GT(points.size(), 8u);
    // The curve cuts the corners and stays inside its control polygon.
    for (const wxRealPoint& p : points)
    {
        EXPECT_GE(std::hypot(p.x - 50, p.y - 50), 3.0);
        EXPECT_TRUE(p.x >= 10 - 1e-9 && p.x <= 50 + 1e-9 && p.y >= 10 - 1e-9 && p.y <= 50 + 1e-9);
    }
    EXPECT_TRUE(wxRect(10, 10, 40, 40).Contains(drawer.GetClippingBox()));
    drawer.PopClippingRegion();
}

TEST(a2dDrawer2DTest, ClippingPushPopBalancesAndDisabledDrawingRecordsNothing)
{
    RecordingDrawer drawer(100, 100);
    a2dVertexList square;
    square.push_back(new a2dLineSegment(10, 10));
    square.push_back(new a2dLineSegment(50, 10));
    square.push_back(new a2dLineSegment(50, 60));
    drawer.ExtendAndPushClippingRegion(&square, false, wxODDEVEN_RULE, a2dCLIP_AND);
    EXPECT_EQ(drawer.GetClippingBox(), wxRect(10, 10, 40, 50));
    a2dVertexList other;
    other.push_back(new a2dLineSegment(30, 0));
    other.push_back(new a2dLineSegment(90, 40));
    drawer.ExtendAndPushClippingRegion(&other, false, wxODDEVEN_RULE, a2dCLIP_AND);
    EXPECT_EQ(drawer.GetClippingBox(), wxRect(30, 10, 20, 30));
    EXPECT_EQ(drawer.GetClippingDepth(), 2u);
    drawer.PopClippingRegion();
    EXPECT_EQ(drawer.GetClippingBox(), wxRect(10, 10, 40, 50));
    drawer.PopClippingRegion();
    EXPECT_EQ(drawer.GetClippingBox(), wxRect(0, 0, 100, 100));
    EXPECT_EQ(drawer.GetClippingDepth(), 0u);
    EXPECT_EQ(drawer.m_clipChanges, 4);
    A2D_EXPECT_ASSERT(drawer.PopClippingRegion(), "clipping region stack is empty");

    drawer.SetDisableDrawing(true);
    drawer.DrawLine(0, 0, 1, 1);
    drawer.DrawRoundedRectangle(0, 0, 1, 1, 0);
    EXPECT_TRUE(drawer.m_calls.empty());
    drawer.SetDisableDrawing(false);
    drawer.DrawLine(0, 0, 1, 1);
    EXPECT_EQ(drawer.m_calls.size(), 1u);
}

// --- iteration context

TEST(a2dIterCTest, EmptyContextAnswersNeutralValues)
{
    a2dIterC ic;
    EXPECT_TRUE(ic.GetTransform().IsIdentity());
    EXPECT_TRUE(ic.GetInverseTransform().IsIdentity());
    EXPECT_EQ(ic.GetClipStatus(), 1);
    EXPECT_EQ(ic.GetParentClipStatus(), 2);
    EXPECT_EQ(ic.GetParent(), nullptr);
    EXPECT_EQ(ic.GetObject(), nullptr);
    EXPECT_EQ(ic.GetLayer(), wxLAYER_ALL);
    EXPECT_TRUE(ic.GetPerLayerMode());
    ic.SetClipStatus(4);  // nothing to set
    EXPECT_EQ(ic.GetClipStatus(), 1);
    EXPECT_TRUE(ic.FilterObject(nullptr));
}

TEST(a2dIterCTest, LevelsAccumulateMatricesAndKeepThePathToTheFirstHit)
{
    RecordingDrawer* drawer = new RecordingDrawer();
    drawer->SetUserToDeviceTransform(a2dAffineMatrix(4, 0, 0, 4, 0, 0));
    a2dSmrtPtr<a2dDrawingPart> part = PartWith(drawer);
    part->SetHitMarginDevice(8);
    a2dIterC ic(part.Get(), 0);
    EXPECT_DOUBLE_EQ(ic.GetHitMarginWorldStored(), 2.0);

    a2dCanvasObjectPtr outer = new RenderRect("outer", 10, 0, 5, 5);
    outer->Scale(2, 2);
    a2dCanvasObjectPtr inner = new RenderRect("inner", 1, 1, 5, 5);
    {
        a2dIterCUScope l1(ic, outer.Get());
        a2dIterCUScope l2(ic, inner.Get());
        EXPECT_EQ(ic.GetDepth(), 2);
        EXPECT_EQ(ic.GetParent(), nullptr);  // fewer than three levels
        double x = 0, y = 0;
        ic.GetTransform().TransformPoint(x, y);
        EXPECT_DOUBLE_EQ(x, 12.0);
        EXPECT_DOUBLE_EQ(y, 2.0);
        EXPECT_EQ(drawer->GetTransform(), ic.GetTransform());
        a2dIterCUScope l3(ic, a2dAffineMatrix(1, 1), 2);
        EXPECT_EQ(ic.GetParent(), inner.Get());
        EXPECT_EQ(ic.GetClipStatus(), 2);
        // The parent level scales by 2: the margin of 2 world units is 1 there.
        EXPECT_DOUBLE_EQ(ic.GetHitMarginWorld(), 1.0);
        EXPECT_EQ(ic.GetPathCount(), 3u);
        ic.SetFirstObjectHit(inner.Get());
    }
    // The path stays at the levels down to the first hit.
    EXPECT_EQ(ic.GetPathCount(), 3u);
    EXPECT_EQ(ic.GetPathLevel(1)->GetObject(), inner.Get());
    EXPECT_EQ(ic.GetLevelCount(), 0u);
    EXPECT_EQ(ic.GetDepth(), 0);
    EXPECT_EQ(drawer->GetTransformDepth(), 0u);
}

TEST(a2dIterCTest, CorridorPathFlagsTheLevelObjects)
{
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100);
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    a2dCanvasObject* mid = new a2dCanvasObject();
    a2dCanvasObject* leaf = new a2dCanvasObject();
    top->Append(mid);
    mid->Append(leaf);
    part->SetShowObject(top.Get());
    a2dIterC ic(part.Get(), 0);
    {
        a2dIterCUScope l1(ic, top.Get());
        a2dIterCUScope l2(ic, mid);
        a2dIterCUScope l3(ic, leaf);
        ic.SetCorridorPath();
        EXPECT_TRUE(top->GetIsOnCorridorPath());
        EXPECT_TRUE(mid->GetIsOnCorridorPath());
        EXPECT_FALSE(leaf->GetIsOnCorridorPath());
        EXPECT_EQ(part->GetStartCorridorObject(), top.Get());
        EXPECT_EQ(part->GetEndCorridorObject(), mid);

        ic.SetCorridorPathToObject(leaf);
        EXPECT_TRUE(leaf->GetIsOnCorridorPath());
        EXPECT_EQ(part->GetEndCorridorObject(), leaf);
        A2D_EXPECT_ASSERT(ic.SetCorridorPathToObject(nullptr), "captureObject");

        ic.SetCorridorPath(false);
        EXPECT_FALSE(top->GetIsOnCorridorPath());
        EXPECT_FALSE(leaf->GetIsOnCorridorPath());
        EXPECT_EQ(part->GetEndCorridorObject(), nullptr);
    }
}

// --- filters

TEST(a2dCanvasObjectFilterTest, LayerMaskAcceptsTheTopObjectAndGroupsThatMayHoldTheLayer)
{
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100);
    a2dIterC ic(part.Get(), 0);
    a2dCanvasObjectPtr group = new a2dCanvasObject();
    group->Append(new RenderRect("c", 0, 0, 1, 1));
    a2dCanvasObjectPtr leaf = new RenderRect("leaf", 0, 0, 1, 1);
    a2dCanvasObjectPtr onFive = new RenderRect("five", 0, 0, 1, 1);
    onFive->SetLayer(5);

    a2dCanvasObjectFilterLayerMask layer5(5, a2dCanvasObjectFlags::ALL);
    EXPECT_TRUE(layer5.Filter(ic, group.Get()));
    EXPECT_FALSE(layer5.Filter(ic, leaf.Get()));
    EXPECT_TRUE(layer5.Filter(ic, onFive.Get()));
    group->SetChildrenOnSameLayer(true);
    EXPECT_FALSE(layer5.Filter(ic, group.Get()));
    part->GetLayerEntry(5).dirty = false;
    EXPECT_FALSE(layer5.Filter(ic, onFive.Get()));

    // The mask and the exclusion mask do not apply at depth 0.
    leaf->SetSelected(false);
    a2dCanvasObjectFilterLayerMask selectedOnly(wxLAYER_ALL, a2dCanvasObjectFlags::SELECTED,
                                                a2dCanvasObjectFlags::VISIBLE);
    EXPECT_TRUE(selectedOnly.Filter(ic, leaf.Get()));
    {
        a2dIterCUScope level(ic, group.Get());
        EXPECT_FALSE(selectedOnly.Filter(ic, leaf.Get()));
        leaf->SetSelected(true);
        EXPECT_FALSE(selectedOnly.Filter(ic, leaf.Get()));  // excluded: visible
        a2dCanvasObjectFilterLayerMask noExclusion(wxLAYER_ALL, a2dCanvasObjectFlags::SELECTED);
        EXPECT_TRUE(noExclusion.Filter(ic, leaf.Get()));

        a2dCanvasObjectFilterLayerMaskNoToolNoEdit noEdit(wxLAYER_ALL, a2dCanvasObjectFlags::ALL);
        EXPECT_TRUE(noEdit.Filter(ic, leaf.Get()));
        leaf->SetEditingRender(true);
        EXPECT_FALSE(noEdit.Filter(ic, leaf.Get()));
    }
}

TEST(a2dCanvasObjectFilterTest, SelectedFilterDrawsOnlySelectedTopChildrenWithTheirSubtree)
{
    RecordingDrawer* drawer = new RecordingDrawer();
    a2dSmrtPtr<a2dDrawingPart> part = PartWith(drawer);
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    RenderRect* plain = new RenderRect("plain", 0, 0, 10, 10);
    RenderRect* selectedInside = new RenderRect("selectedInside", 0, 0, 10, 10);
    selectedInside->SetSelected(true);
    plain->Append(selectedInside);
    RenderRect* selected = new RenderRect("selected", 0, 0, 10, 10);
    selected->SetSelected(true);
    selected->Append(new RenderRect("child", 0, 0, 10, 10));
    top->Append(plain);
    top->Append(selected);
    part->SetShowObject(top.Get());

    a2dIterC ic(part.Get(), 0);
    ic.SetObjectFilter(new a2dCanvasObjectFilterSelected());
    drawer->SetDisableDrawing(true);
    top->Render(ic, 1);
    EXPECT_EQ(drawer->Tags(), (std::vector<wxString>{ "selected", "child" }));
    EXPECT_TRUE(drawer->GetDisableDrawing());
}

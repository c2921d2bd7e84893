// The zoom tool in a shown view: the 3-pixel click threshold, reversed drags, the
// zoom list with the subtract key, double click and Return, the annotation, the
// style by drawer, a one-shot clone stopped by the right button, and a tool that
// zooms its own view while another view of the drawing is active.
#include "a2dToolTestFixture.h"

#include "canvas/a2dAggDrawer.h"
#include "canvas/a2dZoomTool.h"

namespace
{
a2dSmrtPtr<a2dZoomTool> PushZoom(ToolFixture& f)
{
    a2dSmrtPtr<a2dZoomTool> zoom = new a2dZoomTool(f.controller.Get());
    f.Push(zoom.Get());
    return zoom;
}

void DragRect(ToolFixture& f, double x1, double y1, double x2, double y2)
{
    f.Press(x1, y1);
    f.Drag(x2, y2);
    f.Release(x2, y2);
}
} // namespace

TEST(a2dZoomToolTest, ThreePixelsInEitherDirectionZoomLessIsAClick)
{
    struct Case
    {
        double dx, dy;
        bool zooms;
    } cases[] = {
        { 2, 2, false }, { -2, 2, false }, { 2.4, -2.4, false }, { 3, 0, true },
        { 0, 3, true },  { 0, -3, true },  { 2.6, 0, true },     { 0, 0, false },
    };
    for (const Case& c : cases)
    {
        ToolFixture f;
        a2dSmrtPtr<a2dZoomTool> zoom = PushZoom(f);
        DragRect(f, 100, 100, 100 + c.dx, 100 + c.dy);
        EXPECT_EQ(f.controller->GetZoomList().size(), c.zooms ? 1u : 0u) << c.dx << "," << c.dy;
        // A flat rectangle keeps one unit per pixel but moves the corner there.
        EXPECT_EQ(f.Drawer()->GetVisibleMinX() != 0.0, c.zooms) << c.dx << "," << c.dy;
        EXPECT_FALSE(zoom->GetBusy());
        EXPECT_EQ(f.Processor()->GetCurrentGroup(), f.Processor()->GetRootGroup());
    }
}

TEST(a2dZoomToolTest, AReversedDragZoomsToTheSameAreaAndAnnotatesNegativeSizes)
{
    ToolFixture f;
    a2dSmrtPtr<a2dZoomTool> zoom = PushZoom(f);
    EXPECT_TRUE(zoom->GetAnnotate());
    DragRect(f, 50, 50, 150, 120);
    const double x = f.Drawer()->GetVisibleMinX();
    const double y = f.Drawer()->GetVisibleMinY();
    const double upp = f.Drawer()->GetUppX();
    // The wider side decides: 100 units over 400 pixels against 70 over 300.
    EXPECT_NEAR(x, 50, 1e-6);
    EXPECT_NEAR(y, 50, 1e-6);
    EXPECT_NEAR(upp, 0.25, 1e-9);
    EXPECT_NEAR(f.Drawer()->GetUppY(), upp, 1e-12);

    f.MapView(0, 0, 1);
    f.Press(150, 120);
    f.Drag(50, 50);
    f.Idle();
    EXPECT_EQ(zoom->GetAnnotation(), "w -100.000 h -70.000");
    f.Release(50, 50);
    EXPECT_NEAR(f.Drawer()->GetVisibleMinX(), x, 1e-6);
    EXPECT_NEAR(f.Drawer()->GetVisibleMinY(), y, 1e-6);
    EXPECT_NEAR(f.Drawer()->GetUppX(), upp, 1e-9);

    // A tall rectangle: the height decides and the view extends to the right.
    f.MapView(0, 0, 1);
    DragRect(f, 10, 10, 40, 160);
    EXPECT_NEAR(f.Drawer()->GetUppX(), 0.5, 1e-9);
    EXPECT_NEAR(f.Drawer()->GetVisibleMinX(), 10, 1e-6);
    EXPECT_NEAR(f.Drawer()->GetVisibleMinY(), 10, 1e-6);
}

TEST(a2dZoomToolTest, TheSubtractKeyWalksTheListBackThenShowsAll)
{
    ToolFixture f;
    f.controller->Zoomout();
    const double allX = f.Drawer()->GetVisibleMinX();
    const double allUpp = f.Drawer()->GetUppX();
    f.MapView(0, 0, 1);
    a2dSmrtPtr<a2dZoomTool> zoom = PushZoom(f);
    DragRect(f, 0, 0, 200, 150);
    DragRect(f, 20, 20, 70, 60);
    ASSERT_EQ(f.controller->GetZoomList().size(), 2u);
    // Newest first: the area shown before the second zoom.
    EXPECT_NEAR(f.controller->GetZoomList().front()->GetMinX(), 0, 1e-6);
    EXPECT_NEAR(f.controller->GetZoomList().front()->GetMaxX(), 200, 1e-6);

    // Not while dragging.
    f.Press(30, 30);
    f.Char(WXK_SUBTRACT);
    f.Char(WXK_RETURN);
    EXPECT_EQ(f.controller->GetZoomList().size(), 2u);
    f.Release(30, 30);

    EXPECT_TRUE(f.Char(WXK_SUBTRACT));
    EXPECT_NEAR(f.Drawer()->GetUppX(), 0.5, 1e-9);
    EXPECT_TRUE(f.Char(WXK_SUBTRACT));
    EXPECT_NEAR(f.Drawer()->GetUppX(), 1.0, 1e-9);
    EXPECT_NEAR(f.Drawer()->GetVisibleMinX(), 0, 1e-6);
    EXPECT_TRUE(f.Char(WXK_SUBTRACT));
    EXPECT_NEAR(f.Drawer()->GetVisibleMinX(), allX, 1e-6);
    EXPECT_NEAR(f.Drawer()->GetUppX(), allUpp, 1e-9);

    // Return and a double click show everything and remember nothing.
    f.MapView(0, 0, 1);
    EXPECT_TRUE(f.Char(WXK_RETURN));
    EXPECT_NEAR(f.Drawer()->GetUppX(), allUpp, 1e-9);
    f.MapView(0, 0, 1);
    f.DoubleClick(100, 100);
    EXPECT_NEAR(f.Drawer()->GetUppX(), allUpp, 1e-9);
    EXPECT_TRUE(f.controller->GetZoomList().empty());
    EXPECT_FALSE(zoom->GetBusy());
}

TEST(a2dZoomToolTest, TheStyleFollowsTheDrawersAlphaAndClonesKeepIt)
{
    ToolFixture f;
    a2dSmrtPtr<a2dZoomTool> plain = new a2dZoomTool(f.controller.Get());
    EXPECT_EQ(plain->GetFill().GetStyle(), a2dFILL_TRANSPARENT);
    EXPECT_EQ(plain->GetStroke().GetColour(), wxColour(0, 0, 0));
    EXPECT_EQ(plain->GetStroke().GetStyle(), a2dSTROKE_LONG_DASH);
    EXPECT_EQ(plain->GetEventHandler(), f.controller->GetDefaultToolEventHandlerFixedStyle());
    EXPECT_FALSE(plain->GetCheckEditable());
    EXPECT_EQ(plain->GetCommandGroupName(), "Zoom objects");

    f.part->SetDrawer(new a2dAggDrawer(ToolFixture::clientWidth, ToolFixture::clientHeight));
    ASSERT_TRUE(f.Drawer()->HasAlpha());
    a2dSmrtPtr<a2dZoomTool> alpha = new a2dZoomTool(f.controller.Get());
    EXPECT_EQ(alpha->GetFill().GetColour(), wxColour(66, 159, 235, 50));
    EXPECT_EQ(alpha->GetFill().GetStyle(), a2dFILL_SOLID);
    EXPECT_EQ(alpha->GetStroke().GetColour(), wxColour(66, 159, 235, 165));
    EXPECT_EQ(alpha->GetStroke().GetStyle(), a2dSTROKE_LONG_DASH);

    // A clone looks like its prototype, also with a style given later.
    alpha->SetFill(a2dFill(wxColour(1, 2, 3), a2dFILL_SOLID));
    a2dSmrtPtr<a2dZoomTool> clone = dynamic_cast<a2dZoomTool*>(alpha->Clone(a2dObject::clone_deep));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetFill().GetColour(), wxColour(1, 2, 3));
    EXPECT_EQ(clone->GetStroke().GetColour(), wxColour(66, 159, 235, 165));
    EXPECT_TRUE(clone->GetAnnotate());
    EXPECT_FALSE(clone->GetCheckEditable());
    EXPECT_EQ(clone->GetEventHandler(), alpha->GetEventHandler());

    // The rectangle drawn gets the tool's style.
    f.Push(clone.Get());
    f.Press(10, 10);
    f.Drag(60, 50);
    ASSERT_NE(clone->GetEditCopy(), nullptr);
    EXPECT_EQ(clone->GetEditCopy()->GetFill().GetColour(), wxColour(1, 2, 3));
    f.Release(60, 50);
}

TEST(a2dZoomToolTest, AOneShotCloneStopsOnTheRightButtonWithoutZooming)
{
    ToolFixture f;
    f.Menu(a2dStToolContr::Id_ZoomWindow);
    a2dZoomTool* zoom = dynamic_cast<a2dZoomTool*>(f.Top());
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(zoom->GetOneShot());
    EXPECT_NE(zoom, f.controller->GetZoomTool());
    f.Press(10, 10);
    f.Drag(100, 100);
    f.RightPress(100, 100);
    f.RightRelease(100, 100);
    EXPECT_EQ(f.Top(), nullptr);
    EXPECT_NEAR(f.Drawer()->GetUppX(), 1.0, 1e-12);
    EXPECT_TRUE(f.controller->GetZoomList().empty());

    // A one-shot clone pops after its zoom.
    f.Menu(a2dStToolContr::Id_ZoomWindow);
    DragRect(f, 0, 0, 100, 75);
    EXPECT_NEAR(f.Drawer()->GetUppX(), 0.25, 1e-9);
    f.Idle();
    EXPECT_EQ(f.Top(), nullptr);
}

// Two views of one drawing: the zoom goes to the tool's own view, not the active one.
TEST(a2dZoomToolTest, ItZoomsItsOwnViewWhileAnotherViewIsActive)
{
    ToolFixture f;
    a2dSmrtPtr<a2dDrawingPart> other = new a2dDrawingPart(400, 300);
    other->SetShowObject(f.root);
    other->SetMapping(0, 0, 1, 1);
    a2dCanvasGlobals->SetActiveDrawingPart(other.Get());
    a2dSmrtPtr<a2dZoomTool> zoom = PushZoom(f);
    DragRect(f, 100, 100, 200, 175);
    EXPECT_NEAR(f.Drawer()->GetUppX(), 0.25, 1e-9);
    EXPECT_NEAR(f.Drawer()->GetVisibleMinX(), 100, 1e-6);
    EXPECT_NEAR(other->GetDrawer2D()->GetUppX(), 1.0, 1e-12);
    EXPECT_NEAR(other->GetDrawer2D()->GetVisibleMinX(), 0, 1e-12);
    other->SetShowObject(nullptr);
}

TEST(a2dZoomToolTest, ZoomingWorksOnADrawingThatMayNotBeEdited)
{
    ToolFixture f;
    f.drawing->SetMayEdit(false);
    a2dSmrtPtr<a2dZoomTool> zoom = PushZoom(f);
    DragRect(f, 0, 0, 100, 75);
    EXPECT_NEAR(f.Drawer()->GetUppX(), 0.25, 1e-9);
    f.drawing->SetMayEdit(true);
}

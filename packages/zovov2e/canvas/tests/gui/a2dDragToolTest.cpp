// The single-object drag tools driven by mouse and key events: a click commits an
// unchanged matrix, a drag moves the object and reroutes its wire in one undo step,
// releases on the border and outside the view, key 9, the original itself dragged
// and put back on abort, copies kept away from the original, and new objects placed
// one per gesture.
#include "a2dDragToolTestSupport.h"

#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCopyTool.h"
#include "canvas/a2dDragNewTool.h"
#include "canvas/a2dDragOrgTool.h"
#include "canvas/a2dDragTool.h"
#include "canvas/a2dZoomTool.h"
#include "general/a2dMenuIdItem.h"

#include <cmath>

namespace
{
wxPoint2DDouble WireEnd(a2dWirePolylineL* wire)
{
    a2dPin* end = wire->HasPinNamed("end");
    return end ? end->GetAbsXY() : wxPoint2DDouble(-1, -1);
}
} // namespace

TEST(a2dDragToolTest, ClickCommitsOneUnchangedMatrix)
{
    DragScene scene;
    scene.Push(new a2dDragTool(scene.controller.Get()));
    const a2dAffineMatrix before = scene.square->GetTransformMatrix();
    scene.Mouse(wxEVT_LEFT_DOWN, 60, 210);
    scene.Mouse(wxEVT_LEFT_UP, 60, 210);
    ASSERT_EQ(scene.TopGroups(), std::vector<wxString>{ "Move object" });
    const std::vector<a2dCommand*> commands = scene.LastGroupCommands();
    ASSERT_EQ(CountOf<a2dCommand_SetCanvasProperty>(commands), 1);
    EXPECT_TRUE(scene.square->GetTransformMatrix() == before);
    // The edit copy is gone again.
    EXPECT_EQ(scene.Children<a2dRect>().size(), 3u);
    EXPECT_FALSE(scene.controller->GetFirstTool()->GetBusy());
}

TEST(a2dDragToolTest, DragMovesAndReroutesInOneUndoStep)
{
    DragScene scene;
    scene.Push(new a2dDragTool(scene.controller.Get()));
    scene.Mouse(wxEVT_LEFT_DOWN, 210, 60);
    scene.Mouse(wxEVT_MOTION, 220, 80, true);
    // Position and size of the edit copy while dragging.
    EXPECT_EQ(scene.controller->GetStatusText(10), " 210.0   70.0");
    EXPECT_EQ(scene.controller->GetStatusText(11), "width =   40.0 height =   40.0");
    scene.Mouse(wxEVT_MOTION, 230, 100, true);
    scene.Mouse(wxEVT_LEFT_UP, 230, 100);
    EXPECT_DOUBLE_EQ(scene.right->GetPosX(), 220.0);
    EXPECT_DOUBLE_EQ(scene.right->GetPosY(), 90.0);
    // The wire's end follows the moved pin.
    const wxPoint2DDouble end = WireEnd(scene.wire.Get());
    EXPECT_NEAR(end.m_x, 220.0, 1e-9);
    EXPECT_NEAR(end.m_y, 110.0, 1e-9);
    EXPECT_TRUE(scene.in->IsConnectedTo());
    ASSERT_EQ(scene.TopGroups(), std::vector<wxString>{ "Move object" });

    scene.Processor()->Undo();
    EXPECT_DOUBLE_EQ(scene.right->GetPosX(), 200.0);
    EXPECT_DOUBLE_EQ(scene.right->GetPosY(), 50.0);
    const wxPoint2DDouble back = WireEnd(scene.wire.Get());
    EXPECT_NEAR(back.m_x, 200.0, 1e-9);
    EXPECT_NEAR(back.m_y, 70.0, 1e-9);
}

TEST(a2dDragToolTest, ReleaseOnTheBorderCommitsOutsideCancelsOrRemoves)
{
    struct Case
    {
        double x, y;
        bool deleteOnDrop;
        bool moved;
        bool removed;
    } cases[] = {
        { 400, 299, false, true, false }, // on the right border: inside
        { 420, 200, false, false, false },
        { 420, 200, true, false, true },
    };
    for (const Case& c : cases)
    {
        DragScene scene;
        a2dDragTool* tool = scene.Push(new a2dDragTool(scene.controller.Get()));
        tool->SetDeleteOnOutsideDrop(c.deleteOnDrop);
        scene.Drag(60, 210, c.x, c.y);
        EXPECT_EQ(scene.square->GetPosX() != 50.0, c.moved) << c.x;
        EXPECT_EQ(scene.square->GetRelease(), c.removed) << c.x;
        EXPECT_EQ(scene.TopGroups().size(), c.moved || c.removed ? 1u : 0u) << c.x;
        // Never a copy left behind.
        EXPECT_EQ(scene.Children<a2dRect>().size(), c.removed ? 2u : 3u) << c.x;
    }
}

TEST(a2dDragToolTest, NineTurnsWhatIsCommitted)
{
    DragScene scene;
    scene.Push(new a2dDragTool(scene.controller.Get()));
    scene.Mouse(wxEVT_LEFT_DOWN, 60, 210);
    scene.Mouse(wxEVT_MOTION, 70, 210, true);
    scene.Key(wxEVT_CHAR, '9');
    scene.Mouse(wxEVT_LEFT_UP, 70, 210);
    const a2dAffineMatrix& matrix = scene.square->GetTransformMatrix();
    EXPECT_NEAR(std::fabs(matrix.GetValue(0, 1)), 1.0, 1e-9);
    EXPECT_NEAR(matrix.GetValue(0, 0), 0.0, 1e-9);
    EXPECT_NEAR(scene.square->GetPosX(), 60.0, 1e-9);
}

TEST(a2dDragToolTest, RenderModeTwoMovesTheOriginalWhileDragging)
{
    for (int mode : { 2, 3 })
    {
        DragScene scene;
        scene.controller->SetRenderMode(mode);
        scene.Push(new a2dDragTool(scene.controller.Get()));
        scene.Mouse(wxEVT_LEFT_DOWN, 60, 210);
        scene.Mouse(wxEVT_MOTION, 80, 220, true);
        EXPECT_EQ(scene.square->GetPosX(), mode == 2 ? 70.0 : 50.0) << mode;
        scene.Mouse(wxEVT_LEFT_UP, 80, 220);
        EXPECT_EQ(scene.square->GetPosX(), 70.0);
    }
}

TEST(a2dDragToolTest, NothingStartsOnEmptySpaceOrAnUndraggableObject)
{
    DragScene scene;
    scene.square->SetDraggable(false);
    a2dDragTool* tool = scene.Push(new a2dDragTool(scene.controller.Get()));
    scene.Mouse(wxEVT_LEFT_DOWN, 300, 250);
    EXPECT_FALSE(tool->GetBusy());
    scene.Mouse(wxEVT_LEFT_DOWN, 60, 210);
    EXPECT_FALSE(tool->GetBusy());
    scene.drawing->SetMayEdit(false);
    scene.Mouse(wxEVT_LEFT_DOWN, 60, 60);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_TRUE(scene.TopGroups().empty());
}

TEST(a2dDragOrgToolTest, DragsTheOriginalAndAbortPutsItBack)
{
    DragScene scene;
    a2dDragOrgTool* tool = scene.Push(new a2dDragOrgTool(scene.controller.Get()));
    scene.Drag(210, 60, 230, 100);
    EXPECT_DOUBLE_EQ(scene.right->GetPosX(), 220.0);
    EXPECT_NEAR(WireEnd(scene.wire.Get()).m_y, 110.0, 1e-9);
    ASSERT_EQ(scene.TopGroups(), std::vector<wxString>{ "Move object" });
    // The original keeps its own DoConnect.
    EXPECT_TRUE(scene.right->GetDoConnect());
    scene.Processor()->Undo();
    EXPECT_DOUBLE_EQ(scene.right->GetPosX(), 200.0);
    EXPECT_NEAR(WireEnd(scene.wire.Get()).m_y, 70.0, 1e-9);

    // Aborted halfway: back at the start, the wire too, and nothing to undo.
    scene.Mouse(wxEVT_LEFT_DOWN, 210, 60);
    scene.Mouse(wxEVT_MOTION, 250, 120, true);
    EXPECT_DOUBLE_EQ(scene.right->GetPosX(), 240.0);
    tool->FinishOrAbort(true);
    EXPECT_DOUBLE_EQ(scene.right->GetPosX(), 200.0);
    EXPECT_DOUBLE_EQ(scene.right->GetPosY(), 50.0);
    EXPECT_NEAR(WireEnd(scene.wire.Get()).m_y, 70.0, 1e-9);
    EXPECT_FALSE(scene.Processor()->CanUndo());
}

TEST(a2dCopyToolTest, CopiesKeepTheMinimumDistance)
{
    struct Case
    {
        double dx, dy, ex, ey;
    } cases[] = {
        { 0, 0, 5, 2.5 }, { 1, 1, 5 / std::sqrt(2.0), 5 / std::sqrt(2.0) }, { 3, 0, 5, 0 }, { 10, 0, 10, 0 },
    };
    for (const Case& c : cases)
    {
        DragScene scene;
        scene.Push(new a2dCopyTool(scene.controller.Get()));
        scene.Mouse(wxEVT_LEFT_DOWN, 60, 210);
        if (c.dx != 0 || c.dy != 0)
            scene.Mouse(wxEVT_MOTION, 60 + c.dx, 210 + c.dy, true);
        scene.Mouse(wxEVT_LEFT_UP, 60 + c.dx, 210 + c.dy);
        const std::vector<a2dRect*> rects = scene.Children<a2dRect>();
        ASSERT_EQ(rects.size(), 4u) << c.dx;
        a2dRect* copy = rects.back();
        EXPECT_NE(copy, scene.square.Get());
        EXPECT_NEAR(copy->GetPosX(), 50 + c.ex, 1e-9) << c.dx << "," << c.dy;
        EXPECT_NEAR(copy->GetPosY(), 200 + c.ey, 1e-9) << c.dx << "," << c.dy;
        EXPECT_DOUBLE_EQ(scene.square->GetPosX(), 50.0);
        ASSERT_EQ(scene.TopGroups(), std::vector<wxString>{ "Copy" });
        scene.Processor()->Undo();
        EXPECT_EQ(scene.Children<a2dRect>().size(), 3u);
    }
}

TEST(a2dCopyToolTest, APressWhileBusyCountsAsMotion)
{
    DragScene scene;
    a2dCopyTool* tool = scene.Push(new a2dCopyTool(scene.controller.Get(), true, 60, 210));
    ASSERT_TRUE(tool->GetBusy());
    scene.Mouse(wxEVT_LEFT_DOWN, 100, 210);
    scene.Mouse(wxEVT_LEFT_UP, 100, 210);
    const std::vector<a2dRect*> rects = scene.Children<a2dRect>();
    ASSERT_EQ(rects.size(), 4u);
    EXPECT_NEAR(rects.back()->GetPosX(), 90.0, 1e-9);
    EXPECT_EQ(scene.TopGroups().size(), 1u);
}

TEST(a2dDragNewToolTest, PlacesOneObjectPerGesture)
{
    DragScene scene;
    a2dCanvasObjectPtr shape = new a2dRect(0, 0, 10, 10);
    static a2dMenuIdItem menu(wxS("TestPlace"), wxS("Place"), wxS("Place"));
    a2dDragNewTool* tool = scene.Push(new a2dDragNewTool(scene.controller.Get(), shape.Get(), menu));
    scene.Mouse(wxEVT_MOTION, 300, 100);
    EXPECT_TRUE(tool->GetBusy());
    scene.Mouse(wxEVT_MOTION, 310, 110);
    scene.Mouse(wxEVT_LEFT_DOWN, 310, 110);
    scene.Mouse(wxEVT_LEFT_UP, 310, 110);
    std::vector<a2dRect*> rects = scene.Children<a2dRect>();
    ASSERT_EQ(rects.size(), 4u);
    EXPECT_DOUBLE_EQ(rects.back()->GetPosX(), 310.0);
    EXPECT_EQ(scene.TopGroups(), std::vector<wxString>{ "Create new object" });
    // The next motion takes up the next object; stopping the tool drops it.
    scene.Mouse(wxEVT_MOTION, 320, 150);
    EXPECT_TRUE(tool->GetBusy());
    tool->FinishOrAbort(false);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_EQ(scene.Children<a2dRect>().size(), 4u);
    EXPECT_EQ(scene.TopGroups().size(), 1u);
}

TEST(a2dDragNewToolTest, PushedZoomHaltsAnyOtherPushFinishes)
{
    // The tool's own table sees the push only when its handler passes it on.
    class PassOn : public a2dObject
    {
    public:
        a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }
    };
    for (bool zoom : { true, false })
    {
        DragScene scene;
        a2dCanvasObjectPtr shape = new a2dRect(0, 0, 10, 10);
        static a2dMenuIdItem menu(wxS("TestPlace2"), wxS("Place"), wxS("Place"));
        a2dSmrtPtr<a2dDragNewTool> tool = new a2dDragNewTool(scene.controller.Get(), shape.Get(), menu);
        tool->SetEventHandler(new PassOn);
        scene.Push(tool.Get());
        scene.Mouse(wxEVT_MOTION, 300, 100);
        ASSERT_TRUE(tool->GetBusy());
        if (zoom)
            scene.controller->PushTool(new a2dZoomTool(scene.controller.Get()));
        else
            scene.controller->PushTool(new a2dDragTool(scene.controller.Get()));
        EXPECT_EQ(tool->GetBusy(), zoom);
        EXPECT_EQ(tool->GetHalted(), zoom);
        EXPECT_EQ(scene.Children<a2dRect>().size(), zoom ? 3u : 4u);
    }
}

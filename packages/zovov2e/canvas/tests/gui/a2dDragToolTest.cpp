// The single-object drag tools driven by window events: a click commits an
// unchanged matrix, a drag moves the object and reroutes its wire in one undo step,
// releases on the border and outside the view, key 9, the original itself dragged
// and put back on abort, copies kept away from the original, and new objects placed
// one per gesture.
#include "a2dDragToolTestSupport.h"

#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCommandMasked.h"
#include "canvas/a2dCopyMultiTool.h"
#include "canvas/a2dCopyTool.h"
#include "canvas/a2dDnDCanvasObjectDropTarget.h"
#include "canvas/a2dDragMultiNewTool.h"
#include "canvas/a2dDragNewTool.h"
#include "canvas/a2dDragOrgTool.h"
#include "canvas/a2dDragTool.h"
#include "canvas/a2dZoomTool.h"
#include "general/a2dMenuIdItem.h"

#include <cmath>

TEST(a2dDragToolTest, ClickCommitsOneUnchangedMatrix)
{
    ToolFixture f;
    NoSnap(f);
    f.Push(new a2dDragTool(f.controller.Get()));
    const a2dAffineMatrix before = f.rect1->GetTransformMatrix();
    f.Click(50, 220);
    ASSERT_EQ(f.Groups(), std::vector<wxString>{ "Move object" });
    EXPECT_EQ(CountOf<a2dCommand_SetCanvasProperty>(LastGroupCommands(f)), 1);
    EXPECT_TRUE(f.rect1->GetTransformMatrix() == before);
    // The edit copy is gone again.
    EXPECT_EQ(LiveOf<a2dRect>(f).size(), 4u);
    EXPECT_FALSE(f.Top()->GetBusy());
}

TEST(a2dDragToolTest, DragMovesAndReroutesInOneUndoStep)
{
    ToolFixture f;
    NoSnap(f);
    f.Push(new a2dDragTool(f.controller.Get()));
    f.Press(220, 70);
    f.Drag(230, 90);
    // Position and size of the edit copy while dragging.
    EXPECT_EQ(f.controller->GetStatusText(10), " 210.0   80.0");
    EXPECT_EQ(f.controller->GetStatusText(11), "width =   40.0 height =   20.0");
    f.Drag(240, 110);
    f.Release(240, 110);
    EXPECT_DOUBLE_EQ(f.block2->GetPosX(), 220.0);
    EXPECT_DOUBLE_EQ(f.block2->GetPosY(), 100.0);
    // The wire's end follows the moved pin and stays connected.
    const wxPoint2DDouble end = PinAt(f.wire.Get(), "end");
    EXPECT_NEAR(end.m_x, 220.0, 1e-9);
    EXPECT_NEAR(end.m_y, 110.0, 1e-9);
    EXPECT_TRUE(f.block2->HasPinNamed("left")->IsConnectedTo());
    ASSERT_EQ(f.Groups(), std::vector<wxString>{ "Move object" });

    f.Processor()->Undo();
    EXPECT_DOUBLE_EQ(f.block2->GetPosX(), 200.0);
    EXPECT_DOUBLE_EQ(f.block2->GetPosY(), 60.0);
    const wxPoint2DDouble back = PinAt(f.wire.Get(), "end");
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
        { 400, 250, false, true, false }, // on the right border: inside
        { 420, 250, false, false, false },
        { 420, 250, true, false, true },
    };
    for (const Case& c : cases)
    {
        ToolFixture f;
        NoSnap(f);
        a2dSmrtPtr<a2dDragTool> tool = new a2dDragTool(f.controller.Get());
        tool->SetDeleteOnOutsideDrop(c.deleteOnDrop);
        f.Push(tool.Get());
        Gesture(f, 50, 220, c.x, c.y);
        EXPECT_EQ(f.rect1->GetPosX() != 20.0, c.moved) << c.x;
        EXPECT_EQ(f.Has(f.rect1.Get()), !c.removed) << c.x;
        EXPECT_EQ(f.Groups().size(), c.moved || c.removed ? 1u : 0u) << c.x;
        // Never a copy left behind.
        EXPECT_EQ(LiveOf<a2dRect>(f).size(), c.removed ? 3u : 4u) << c.x;
    }
}

TEST(a2dDragToolTest, NineTurnsWhatIsCommitted)
{
    ToolFixture f;
    NoSnap(f);
    f.Push(new a2dDragTool(f.controller.Get()));
    f.Press(50, 220);
    f.Drag(60, 220);
    f.Char('9');
    f.Release(60, 220);
    const a2dAffineMatrix& matrix = f.rect1->GetTransformMatrix();
    EXPECT_NEAR(std::fabs(matrix.GetValue(0, 1)), 1.0, 1e-9);
    EXPECT_NEAR(matrix.GetValue(0, 0), 0.0, 1e-9);
    EXPECT_NEAR(f.rect1->GetPosX(), 30.0, 1e-9);
}

TEST(a2dDragToolTest, RenderModeTwoMovesTheOriginalWhileDragging)
{
    for (int mode : { 2, 3 })
    {
        ToolFixture f;
        NoSnap(f);
        f.controller->SetRenderMode(mode);
        f.Push(new a2dDragTool(f.controller.Get()));
        f.Press(50, 220);
        f.Drag(70, 230);
        EXPECT_EQ(f.rect1->GetPosX(), mode == 2 ? 40.0 : 20.0) << mode;
        f.Release(70, 230);
        EXPECT_EQ(f.rect1->GetPosX(), 40.0);
    }
}

TEST(a2dDragToolTest, NothingStartsOnEmptySpaceAnUndraggableObjectOrALockedDrawing)
{
    ToolFixture f;
    NoSnap(f);
    f.rect1->SetDraggable(false);
    a2dSmrtPtr<a2dDragTool> tool = new a2dDragTool(f.controller.Get());
    f.Push(tool.Get());
    f.Press(300, 150);
    EXPECT_FALSE(tool->GetBusy());
    f.Release(300, 150);
    f.Press(50, 220);
    EXPECT_FALSE(tool->GetBusy());
    f.Release(50, 220);
    f.drawing->SetMayEdit(false);
    f.Press(150, 220);
    EXPECT_FALSE(tool->GetBusy());
    f.Release(150, 220);
    EXPECT_TRUE(f.Groups().empty());
}

TEST(a2dDragOrgToolTest, DragsTheOriginalAndAbortPutsItBack)
{
    ToolFixture f;
    NoSnap(f);
    a2dSmrtPtr<a2dDragOrgTool> tool = new a2dDragOrgTool(f.controller.Get());
    f.Push(tool.Get());
    Gesture(f, 220, 70, 240, 110);
    EXPECT_DOUBLE_EQ(f.block2->GetPosX(), 220.0);
    EXPECT_NEAR(PinAt(f.wire.Get(), "end").m_y, 110.0, 1e-9);
    ASSERT_EQ(f.Groups(), std::vector<wxString>{ "Move object" });
    // The original keeps its own DoConnect.
    EXPECT_TRUE(f.block2->GetDoConnect());
    f.Processor()->Undo();
    EXPECT_DOUBLE_EQ(f.block2->GetPosX(), 200.0);
    EXPECT_NEAR(PinAt(f.wire.Get(), "end").m_y, 70.0, 1e-9);

    // Aborted halfway: back at the start, the wire too, and nothing new to undo.
    f.Press(220, 70);
    f.Drag(260, 130);
    EXPECT_DOUBLE_EQ(f.block2->GetPosX(), 240.0);
    tool->FinishOrAbort(true);
    f.Release(260, 130);
    EXPECT_DOUBLE_EQ(f.block2->GetPosX(), 200.0);
    EXPECT_DOUBLE_EQ(f.block2->GetPosY(), 60.0);
    EXPECT_NEAR(PinAt(f.wire.Get(), "end").m_y, 70.0, 1e-9);
    EXPECT_FALSE(f.Processor()->CanUndo());
}

// Arrow keys step the pointer by the keyboard step (a pixel, no restriction engine
// here) while the button is held, and the dragged object's position goes to it, for
// the edit copy and for the original alike; the release commits where the keys left
// it. Delete while dragging removes nothing.
TEST(a2dDragToolTest, ArrowKeysStepTheDraggedObject)
{
    for (bool org : { false, true })
    {
        ToolFixture f;
        NoSnap(f);
        if (org)
            f.Push(new a2dDragOrgTool(f.controller.Get()));
        else
            f.Push(new a2dDragTool(f.controller.Get()));
        f.Press(50, 220);
        ASSERT_TRUE(f.Top()->GetBusy()) << org;
        for (int code : { WXK_RIGHT, WXK_RIGHT, WXK_UP, WXK_LEFT, WXK_UP, WXK_UP, WXK_DOWN, WXK_DELETE })
            f.Char(code);
        f.Release(50, 220);
        EXPECT_DOUBLE_EQ(f.rect1->GetPosX(), 50.0 + 1.0) << org;
        EXPECT_DOUBLE_EQ(f.rect1->GetPosY(), 220.0 + 2.0) << org;
        EXPECT_TRUE(f.Has(f.rect1.Get())) << org;
        EXPECT_EQ(f.Groups(), std::vector<wxString>{ "Move object" }) << org;
        EXPECT_EQ(LiveOf<a2dRect>(f).size(), 4u) << org;
    }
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
        ToolFixture f;
        NoSnap(f);
        f.Push(new a2dCopyTool(f.controller.Get()));
        f.Press(50, 220);
        if (c.dx != 0 || c.dy != 0)
            f.Drag(50 + c.dx, 220 + c.dy);
        f.Release(50 + c.dx, 220 + c.dy);
        const std::vector<a2dRect*> rects = LiveOf<a2dRect>(f);
        ASSERT_EQ(rects.size(), 5u) << c.dx;
        a2dRect* copy = rects.back();
        EXPECT_NE(copy, f.rect1.Get());
        EXPECT_NEAR(copy->GetPosX(), 20 + c.ex, 1e-9) << c.dx << "," << c.dy;
        EXPECT_NEAR(copy->GetPosY(), 200 + c.ey, 1e-9) << c.dx << "," << c.dy;
        EXPECT_DOUBLE_EQ(f.rect1->GetPosX(), 20.0);
        ASSERT_EQ(f.Groups(), std::vector<wxString>{ "Copy" });
        f.Processor()->Undo();
        EXPECT_EQ(LiveOf<a2dRect>(f).size(), 4u);
    }
}

TEST(a2dCopyToolTest, APressWhileBusyCountsAsMotion)
{
    ToolFixture f;
    NoSnap(f);
    a2dSmrtPtr<a2dCopyTool> tool = new a2dCopyTool(f.controller.Get(), true, 50, 220);
    f.Push(tool.Get());
    ASSERT_TRUE(tool->GetBusy());
    f.Press(90, 220);
    f.Release(90, 220);
    const std::vector<a2dRect*> rects = LiveOf<a2dRect>(f);
    ASSERT_EQ(rects.size(), 5u);
    EXPECT_NEAR(rects.back()->GetPosX(), 60.0, 1e-9);
    EXPECT_EQ(f.Groups().size(), 1u);
}

TEST(a2dDragNewToolTest, PlacesOneObjectPerGestureAndStoppingDropsIt)
{
    ToolFixture f;
    NoSnap(f);
    a2dCanvasObjectPtr shape = new a2dRect(0, 0, 10, 10);
    static a2dMenuIdItem menu(wxS("TestPlaceNew"), wxS("Place"), wxS("Place"));
    a2dSmrtPtr<a2dDragNewTool> tool = new a2dDragNewTool(f.controller.Get(), shape.Get(), menu);
    f.Push(tool.Get());
    f.Move(300, 100);
    EXPECT_TRUE(tool->GetBusy());
    f.Move(310, 110);
    f.Click(310, 110);
    std::vector<a2dRect*> rects = LiveOf<a2dRect>(f);
    ASSERT_EQ(rects.size(), 5u);
    EXPECT_DOUBLE_EQ(rects.back()->GetPosX(), 310.0);
    EXPECT_EQ(f.Groups(), std::vector<wxString>{ "Create new object" });
    // The next motion takes up the next object; stopping the tool drops it.
    f.Move(320, 150);
    EXPECT_TRUE(tool->GetBusy());
    tool->FinishOrAbort(false);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_EQ(LiveOf<a2dRect>(f).size(), 5u);
    EXPECT_EQ(f.Groups().size(), 1u);
}

namespace
{
// A tool event handler that passes everything on to the tool's own tables.
class PassOnHandler : public a2dObject
{
public:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }
};
} // namespace

TEST(a2dDragNewToolTest, PushedZoomHaltsAnyOtherPushFinishes)
{
    for (bool zoom : { true, false })
    {
        ToolFixture f;
        NoSnap(f);
        a2dCanvasObjectPtr shape = new a2dRect(0, 0, 10, 10);
        static a2dMenuIdItem menu(wxS("TestPlaceNew2"), wxS("Place"), wxS("Place"));
        a2dSmrtPtr<a2dDragNewTool> tool = new a2dDragNewTool(f.controller.Get(), shape.Get(), menu);
        tool->SetEventHandler(new PassOnHandler);
        f.Push(tool.Get());
        f.Move(300, 100);
        ASSERT_TRUE(tool->GetBusy());
        if (zoom)
            f.Push(new a2dZoomTool(f.controller.Get()));
        else
            f.Push(new a2dDragTool(f.controller.Get()));
        EXPECT_EQ(tool->GetBusy(), zoom) << zoom;
        EXPECT_EQ(tool->GetHalted(), zoom) << zoom;
        EXPECT_EQ(LiveOf<a2dRect>(f).size(), zoom ? 4u : 5u) << zoom;
        if (zoom)
        {
            // Back on top the placement goes on in a continued group.
            a2dSmrtPtr<a2dBaseTool> popped;
            f.controller->PopTool(popped);
            EXPECT_TRUE(tool->GetBusy());
            f.Click(320, 120);
            EXPECT_EQ(LiveOf<a2dRect>(f).size(), 5u);
        }
    }
}

// As the single placing tool: a zoom pushed over the placing tool halts it, any
// other tool finishes the placement.
TEST(a2dDragMultiNewToolTest, PushedZoomHaltsAnyOtherPushFinishes)
{
    for (bool zoom : { true, false })
    {
        ToolFixture f;
        NoSnap(f);
        a2dCanvasObjectList templates;
        templates.push_back(new a2dRect(0, 0, 10, 10));
        a2dSmrtPtr<a2dDragMultiNewTool> tool = new a2dDragMultiNewTool(f.controller.Get(), templates);
        tool->SetEventHandler(new PassOnHandler);
        f.Push(tool.Get());
        f.Move(300, 100);
        ASSERT_TRUE(tool->GetBusy());
        if (zoom)
            f.Push(new a2dZoomTool(f.controller.Get()));
        else
            f.Push(new a2dDragTool(f.controller.Get()));
        EXPECT_EQ(tool->GetBusy(), zoom) << zoom;
        EXPECT_EQ(tool->GetHalted(), zoom) << zoom;
        EXPECT_EQ(LiveOf<a2dRect>(f).size(), zoom ? 4u : 5u) << zoom;
    }
}

namespace
{
// Answers a desktop drag with a chosen result and keeps the payload of the own format.
class DropRunner : public ToolTestRunner
{
public:
    int DoDragDrop(wxWindow*, wxDataObject& data, int) override
    {
        const wxDataFormat format(wxS("a2dCanvasObject"));
        ++drags;
        std::string bytes(data.GetDataSize(format), '\0');
        if (!bytes.empty())
            data.GetDataHere(format, &bytes[0]);
        payload = bytes;
        return result;
    }
    int result = wxDragMove;
    int drags = 0;
    std::string payload;
};
} // namespace

TEST(a2dDragToolTest, DesktopDragCarriesTheCopyAsTextAndChangesNothing)
{
    struct Case
    {
        int result;
        const char* status;
    } cases[] = {
        { wxDragMove, "Shape successfully moved" },
        { wxDragCopy, "Shape successfully copied" },
        { wxDragNone, "No drop happened" },
        { wxDragCancel, "Drag and drop operation cancelled" },
    };
    for (const Case& c : cases)
    {
        ToolFixture f;
        NoSnap(f);
        DropRunner runner;
        runner.result = c.result;
        a2dSmrtPtr<a2dDragTool> tool = new a2dDragTool(f.controller.Get());
        tool->SetDragAndDrop(true);
        f.Push(tool.Get());
        f.Press(50, 220);
        f.Release(50, 220);
        ASSERT_EQ(runner.drags, 1) << c.status;
        EXPECT_FALSE(tool->GetBusy());
        EXPECT_EQ(f.controller->GetStatusText(3), c.status);
        EXPECT_TRUE(f.Has(f.rect1.Get()));
        EXPECT_TRUE(f.Groups().empty());
        // The payload reads back as one rectangle.
        a2dDnDCanvasObjectDataCVG dropped;
        ASSERT_TRUE(dropped.SetData(wxDataFormat(wxS("a2dCanvasObject")), runner.payload.size(),
                                    runner.payload.data()));
        const a2dCanvasObjectList* children = dropped.GetDrawing()->GetRootObject()->GetChildObjectList();
        ASSERT_EQ(children->size(), 1u);
        EXPECT_TRUE(dynamic_cast<a2dRect*>(children->front()));
    }
}

// Both copy tools take the habitat's copy distance when they are made; every drag
// and copy tool leaves where its gesture started and ended as the habitat's last
// tool position.
TEST(a2dCopyToolTest, HabitatGivesTheCopyDistanceAndKeepsTheLastToolPosition)
{
    for (bool multi : { false, true })
    {
        ToolFixture f;
        NoSnap(f);
        f.Habitat()->SetCopyMinDistance(8.0);
        f.rect1->SetSelected(true);
        if (multi)
            f.Push(new a2dCopyMultiTool(f.controller.Get()));
        else
            f.Push(new a2dCopyTool(f.controller.Get()));
        f.Press(50, 220);
        EXPECT_DOUBLE_EQ(f.Habitat()->GetLastToolX(), 50.0) << multi;
        EXPECT_DOUBLE_EQ(f.Habitat()->GetLastToolY(), 220.0) << multi;
        f.Release(50, 220);
        const std::vector<a2dRect*> rects = LiveOf<a2dRect>(f);
        ASSERT_EQ(rects.size(), 5u) << multi;
        EXPECT_NEAR(rects.back()->GetPosX(), 28.0, 1e-9) << multi;
        EXPECT_NEAR(rects.back()->GetPosY(), 204.0, 1e-9) << multi;
    }
    ToolFixture f;
    NoSnap(f);
    f.Push(new a2dDragTool(f.controller.Get()));
    Gesture(f, 50, 220, 90, 250);
    EXPECT_DOUBLE_EQ(f.Habitat()->GetLastToolX(), 90.0);
    EXPECT_DOUBLE_EQ(f.Habitat()->GetLastToolY(), 250.0);
}

// With centre-on-pointer the box centre of the new object follows the pointer; 9
// turns the object being placed and the template for the next one; the controller's
// select-at-end makes the placed object the only selection, and its finish-masked
// adds the masked command to the placement's group.
TEST(a2dDragNewToolTest, CentreNineAndTheSelectionAtTheEnd)
{
    for (bool centre : { false, true })
    {
        ToolFixture f;
        NoSnap(f);
        f.rect1->SetSelected(true);
        f.controller->SetSelectAtEnd(true);
        f.controller->SetFinishMasked(true);
        a2dCanvasObjectPtr shape = new a2dRect(0, 0, 20, 10);
        static a2dMenuIdItem menu(wxS("TestPlaceNew3"), wxS("Place"), wxS("Place"));
        a2dSmrtPtr<a2dDragNewTool> tool = new a2dDragNewTool(f.controller.Get(), shape.Get(), menu);
        tool->SetCentreOnPointer(centre);
        f.Push(tool.Get());
        f.Move(300, 100);
        f.Move(310, 110);
        ASSERT_TRUE(tool->GetBusy());
        f.Char('9');
        f.Click(310, 110);
        std::vector<a2dRect*> rects = LiveOf<a2dRect>(f);
        ASSERT_EQ(rects.size(), 5u) << centre;
        a2dRect* placed = rects.back();
        const a2dAffineMatrix& matrix = placed->GetTransformMatrix();
        EXPECT_NEAR(std::fabs(matrix.GetValue(0, 1)), 1.0, 1e-9) << centre;
        // Turned about its position, which lies half the box off the pointer when
        // centred.
        EXPECT_NEAR(placed->GetPosX(), centre ? 300.0 : 310.0, 1e-9) << centre;
        EXPECT_NEAR(placed->GetPosY(), centre ? 105.0 : 110.0, 1e-9) << centre;
        EXPECT_NEAR(std::fabs(shape->GetTransformMatrix().GetValue(0, 1)), 1.0, 1e-9) << centre;
        EXPECT_TRUE(placed->GetSelected()) << centre;
        EXPECT_TRUE(placed->GetSelected2()) << centre;
        EXPECT_FALSE(f.rect1->GetSelected()) << centre;
        EXPECT_EQ(CountOf<a2dCommandMasked>(LastGroupCommands(f)), 1) << centre;
        tool->FinishOrAbort(false);
    }
}

// Without Shift the dragged object snaps by its features: the upper right corner of
// the copy, 3 units from the lower left corner of rect2, takes the object along.
// With Shift only the point itself (the object's position, far from every feature)
// is restricted, so the object stays where the pointer puts it.
TEST(a2dDragToolTest, ShiftRestrictsThePointOnly)
{
    for (bool shift : { false, true })
    {
        ToolFixture f;
        if (!f.Habitat()->GetRestrictionEngine())
            f.Habitat()->SetRestrictionEngine(new a2dRestrictionEngine);
        a2dRestrictionEngine* engine = f.Habitat()->GetRestrictionEngine();
        engine->SetSnap(true);
        f.Push(new a2dDragTool(f.controller.Get()));
        const int mods = shift ? wxMOD_SHIFT : 0;
        Gesture(f, 50, 220, 87, 183, 4, mods);
        EXPECT_NEAR(f.rect1->GetPosX(), shift ? 57.0 : 60.0, 1e-9) << shift;
        EXPECT_NEAR(f.rect1->GetPosY(), shift ? 163.0 : 160.0, 1e-9) << shift;
    }
}

// The per-tool tables (command group names, interruptible answers), the "drag the
// new object" menu item, and how a busy stack tool renders by render mode.
#include "a2dToolTestFixture.h"

#include "canvas/a2dCopyMultiTool.h"
#include "canvas/a2dCopyTool.h"
#include "canvas/a2dDeleteTool.h"
#include "canvas/a2dDragMultiNewTool.h"
#include "canvas/a2dDragMultiTool.h"
#include "canvas/a2dDragNewTool.h"
#include "canvas/a2dDragOrgTool.h"
#include "canvas/a2dDragTool.h"
#include "canvas/a2dDrawArcTool.h"
#include "canvas/a2dDrawLineTool.h"
#include "canvas/a2dDrawPolygonLTool.h"
#include "canvas/a2dDrawPolylineLTool.h"
#include "canvas/a2dDrawRectangleTool.h"
#include "canvas/a2dDrawTextTool.h"
#include "canvas/a2dDrawVPathTool.h"
#include "canvas/a2dDrawWirePolylineLTool.h"
#include "canvas/a2dImageTool.h"
#include "canvas/a2dMasterDrawBase.h"
#include "canvas/a2dMeasureTool.h"
#include "canvas/a2dMovePinTool.h"
#include "canvas/a2dRotateTool.h"
#include "canvas/a2dSelectTool.h"
#include "canvas/a2dZoomTool.h"
#include "general/a2dMenuIdItem.h"

#include <functional>

namespace
{
// Sets the busy flag of any tool, for asking its interruptible answer.
struct BusyFlag : a2dBaseTool
{
    static void Set(a2dBaseTool* tool, bool busy) { tool->*(&BusyFlag::m_busy) = busy; }
};
} // namespace

TEST(a2dStToolTablesTest, GroupNamesAndInterruptibleAnswersOfEveryTool)
{
    ToolFixture f;
    a2dStToolContr* c = f.controller.Get();
    a2dCanvasObjectList none;
    struct Row
    {
        std::function<a2dStTool*()> make;
        const char* group;
        bool interruptibleWhileBusy;
    } rows[] = {
        { [c] { return new a2dZoomTool(c); }, "Zoom objects", true },
        { [c] { return new a2dSelectTool(c); }, "Select object(s)", true },
        { [c] { return new a2dDeleteTool(c); }, "Delete object", true },
        { [c] { return new a2dRotateTool(c); }, "Rotate object", false },
        { [c] { return new a2dDragTool(c); }, "Move object", false },
        { [c] { return new a2dDragOrgTool(c); }, "Move object", false },
        { [c] { return new a2dDragNewTool(c, new a2dRect(0, 0, 1, 1), CmdMenu_NoMenu()); }, "Create new object", true },
        { [c] { return new a2dCopyTool(c); }, "Copy", false },
        { [c] { return new a2dMovePinTool(c); }, "Move Pin object", false },
        { [c] { return new a2dDragMultiTool(c); }, "Move multiple objects", false },
        { [c, &none] { return new a2dDragMultiNewTool(c, none); }, "Create new object", true },
        { [c] { return new a2dCopyMultiTool(c); }, "Copy multiple objects", false },
        { [c] { return new a2dDrawRectangleTool(c); }, "Draw Rectangle", true },
        { [c] { return new a2dDrawArcTool(c); }, "Draw Arc", true },
        { [c] { return new a2dDrawVPathTool(c); }, "Draw polygon", true },
        { [c] { return new a2dDrawPolygonLTool(c); }, "Draw polygon", true },
        { [c] { return new a2dDrawPolylineLTool(c); }, "Draw polygon", true },
        { [c] { return new a2dDrawWirePolylineLTool(c); }, "Draw wire", true },
        { [c] { return new a2dMeasureTool(c); }, "Measure Tool", true },
        { [c] { return new a2dDrawCircleTool(c); }, "a2dDrawCircleTool", true },
        { [c] { return new a2dDrawEllipseTool(c); }, "a2dDrawEllipseTool", true },
        { [c] { return new a2dDrawEllipticArcTool(c); }, "a2dDrawEllipticArcTool", true },
        { [c] { return new a2dDrawLineTool(c); }, "a2dDrawLineTool", true },
        { [c] { return new a2dDrawTextTool(c); }, "a2dDrawTextTool", true },
        { [c] { return new a2dImageTool(c); }, "a2dImageTool", true },
        { [c] { return new a2dPropertyTool(c); }, "a2dPropertyTool", true },
        { [c] { return new a2dFollowLink(c); }, "a2dFollowLink", true },
    };
    for (const Row& row : rows)
    {
        a2dSmrtPtr<a2dStTool> tool = row.make();
        const wxString name = tool->GetClassInfo()->GetClassName();
        EXPECT_EQ(tool->GetCommandGroupName(), row.group) << name;
        EXPECT_EQ(tool->GetToolString(), name);
        EXPECT_TRUE(tool->IsInterruptible()) << name;
        // Busy as far as the answer goes.
        BusyFlag::Set(tool.Get(), true);
        EXPECT_EQ(tool->IsInterruptible(), row.interruptibleWhileBusy) << name;
        BusyFlag::Set(tool.Get(), false);
    }
}

TEST(a2dStToolTablesTest, TheDragTheNewObjectItemIsMadeOnce)
{
    const a2dMenuIdItem& item = CmdMenu_NoDragMenu();
    EXPECT_EQ(&item, &CmdMenu_NoDragMenu());
    EXPECT_EQ(item.GetIdName(), "CmdMenu_NoDragMenu");
    EXPECT_EQ(item.GetLabel(), "Drag the new object");
    EXPECT_EQ(item.GetHelp(), "Drag new object in place");
}

// Mode 2 keeps the original and draws no copy; mode 3 draws the copy in the fixed
// style; 1 on top in its own style; 0 only its frame. The overlays always.
TEST(a2dStToolTablesTest, ABusyToolRendersItsCopyAsTheRenderModeSays)
{
    struct Case
    {
        int mode;
        bool originalVisible;
        std::vector<unsigned int> passes;
    } cases[] = {
        { 0, false, { a2dStTool::renderPassToolObjectBoxes, a2dStTool::renderPassToolDecorations } },
        { 1, false, { a2dStTool::renderPassToolObjects, a2dStTool::renderPassToolDecorations } },
        { 2, true, { a2dStTool::renderPassToolDecorations } },
        { 3, true, { a2dStTool::renderPassToolObjectsFixed, a2dStTool::renderPassToolDecorations } },
    };
    for (const Case& c : cases)
    {
        ToolFixture f;
        f.controller->SetRenderMode(c.mode);
        a2dSmrtPtr<FixtureRectTool> tool = new FixtureRectTool(f.controller.Get());
        f.Push(tool.Get());
        f.Press(300, 100);
        f.Drag(340, 140);
        ASSERT_TRUE(tool->GetBusy());
        f.part->toolPasses.clear();
        f.part->UpdateArea(0, 0, ToolFixture::clientWidth, ToolFixture::clientHeight);
        EXPECT_EQ(f.part->toolPasses, c.passes) << c.mode;
        EXPECT_EQ(tool->GetOriginal()->GetVisible(), c.originalVisible) << c.mode;
        a2dCanvasObjectPtr original = tool->GetOriginal();
        f.Release(340, 140);
        EXPECT_TRUE(original->GetVisible()) << c.mode;
        // Idle: nothing of the tool is drawn.
        f.part->toolPasses.clear();
        f.part->UpdateArea(0, 0, ToolFixture::clientWidth, ToolFixture::clientHeight);
        EXPECT_TRUE(f.part->toolPasses.empty()) << c.mode;
    }
}

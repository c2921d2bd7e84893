// The drawing processor's tool menu items: plain tools one-shot or lasting, the origin
// and port placed by a drag-new tool, the master tools, and ids passed on.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasMenuItems.h"
#include "canvas/a2dDragNewTool.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dMasterSingleClick.h"
#include "canvas/a2dMasterTagGroups3.h"
#include "canvas/a2dPort.h"
#include "canvas/a2dRectC.h"
#include "canvas/a2dSelectTool.h"
#include "canvas/a2dStToolContr.h"
#include "general/a2dGeneralGlobal.h"

namespace
{
struct MenuScene
{
    a2dDrawingPart* previous = a2dCanvasGlobals->GetActiveDrawingPart();
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("menu");
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 100);
    a2dSmrtPtr<a2dStToolContr> controller;

    MenuScene()
    {
        part->SetShowObject(drawing->GetRootObject());
        controller = new a2dStToolContr(part.Get());
        part->SetCanvasToolContr(controller.Get());
        a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
    }
    ~MenuScene()
    {
        a2dCanvasGlobals->SetActiveDrawingPart(previous);
        part->SetCanvasToolContr(nullptr);
        part->SetShowObject(nullptr);
    }
    // Whether the processor took the menu event.
    bool Select(const a2dMenuIdItem& item) const
    {
        wxCommandEvent event(wxEVT_MENU, item.GetId());
        return drawing->GetCanvasCommandProcessor()->ProcessEvent(event);
    }
    a2dBaseTool* Top() const { return controller->GetFirstTool(); }
    wxString TopClass() const { return Top() ? wxString(Top()->GetClassInfo()->GetClassName()) : wxString(); }
};

std::string StyleOf(const a2dCanvasObject& object)
{
    const a2dStroke stroke = object.GetStroke();
    return (stroke.GetColour().GetAsString(wxC2S_HTML_SYNTAX) +
            wxString::Format(" %g%s %d / ", stroke.GetWidth(), stroke.GetPixelStroke() ? "px" : "",
                             static_cast<int>(stroke.GetStyle())) +
            object.GetFill().GetColour().GetAsString(wxC2S_HTML_SYNTAX) +
            wxString::Format(" %d", static_cast<int>(object.GetFill().GetStyle())))
        .ToStdString();
}
} // namespace

TEST(a2dCanvasCommandProcessorToolMenuTest, PlainItemsPushTheirToolOneShotOrLasting)
{
    struct Case
    {
        const a2dMenuIdItem& item;
        const char* className;
        bool oneShot;
    };
    const Case cases[] = {
        {CmdMenu_PushTool_Zoom_OneShot(), "a2dZoomTool", true},
        {CmdMenu_PushTool_Zoom(), "a2dZoomTool", false},
        {CmdMenu_PushTool_DragOriginal(), "a2dDragOrgTool", false},
        {CmdMenu_PushTool_DrawEllipticArc_Chord_OneShot(), "a2dDrawEllipticArcTool", true},
        {CmdMenu_PushTool_DrawPolygonL_Splined(), "a2dDrawPolygonLTool", false},
        {CmdMenu_PushTool_Property(), "a2dPropertyTool", false},
        {CmdMenu_PushTool_Property_OneShot(), "a2dPropertyTool", true},
        {CmdMenu_PushTool_Measure_OneShot(), "a2dMeasureTool", true},
        {CmdMenu_PushTool_DrawVPath(), "a2dDrawVPathTool", false},
    };
    MenuScene scene;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.item.GetIdName());
        EXPECT_TRUE(scene.Select(c.item));
        ASSERT_EQ(scene.TopClass(), c.className);
        EXPECT_EQ(scene.Top()->GetOneShot(), c.oneShot);
    }
}

TEST(a2dCanvasCommandProcessorToolMenuTest, Select2PushesTheSelectToolInItsSecondVariant)
{
    MenuScene scene;
    for (const bool oneShot : { false, true })
    {
        EXPECT_TRUE(scene.Select(oneShot ? CmdMenu_PushTool_Select2_OneShot() : CmdMenu_PushTool_Select2()));
        a2dSelectTool* select = dynamic_cast<a2dSelectTool*>(scene.Top());
        ASSERT_TRUE(select);
        EXPECT_FALSE(select->GetShiftIsAdd());
        EXPECT_EQ(select->GetOneShot(), oneShot);
    }
    EXPECT_TRUE(scene.Select(CmdMenu_PushTool_Select()));
    ASSERT_TRUE(dynamic_cast<a2dSelectTool*>(scene.Top()));
    EXPECT_TRUE(static_cast<a2dSelectTool*>(scene.Top())->GetShiftIsAdd());
}

TEST(a2dCanvasCommandProcessorToolMenuTest, OriginAndPortArePlacedByADragNewToolInTheFixedStyle)
{
    MenuScene scene;
    EXPECT_TRUE(scene.Select(CmdMenu_PushTool_Origin_OneShot()));
    a2dDragNewTool* tool = dynamic_cast<a2dDragNewTool*>(scene.Top());
    ASSERT_TRUE(tool);
    ASSERT_TRUE(dynamic_cast<a2dOrigin*>(tool->GetTemplateObject()));
    EXPECT_EQ(StyleOf(*tool->GetTemplateObject()), "#0018FF 0px 1 / #FF0000 1");
    EXPECT_TRUE(tool->GetCentreOnPointer());
    EXPECT_TRUE(tool->GetOneShot());
    EXPECT_TRUE(tool->GetConnectAfterDrag());
    EXPECT_EQ(tool->GetInitiatingMenu(), &CmdMenu_PushTool_Origin_OneShot());

    EXPECT_TRUE(scene.Select(CmdMenu_PushTool_Port()));
    tool = dynamic_cast<a2dDragNewTool*>(scene.Top());
    ASSERT_TRUE(tool);
    a2dPort* port = dynamic_cast<a2dPort*>(tool->GetTemplateObject());
    ASSERT_TRUE(port);
    EXPECT_EQ(port->GetPosX(), 0.0);
    EXPECT_EQ(StyleOf(*port), "#0018FF 0px 1 / #FF0000 1");
    EXPECT_FALSE(tool->GetCentreOnPointer());
    EXPECT_FALSE(tool->GetOneShot());
    EXPECT_EQ(tool->GetInitiatingMenu(), &CmdMenu_PushTool_Port());
    // The port replaced the origin's drag-new tool.
    EXPECT_EQ(scene.controller->GetToolCount(), 1u);
}

TEST(a2dCanvasCommandProcessorToolMenuTest, MasterItemsPushAMasterToolInItsModes)
{
    struct Case
    {
        const a2dMenuIdItem& item;
        bool singleClick;
        bool wireMode;
        bool dlgMode;
    };
    const Case cases[] = {
        {CmdMenu_PushTool_TagGroups(), false, false, false},
        {CmdMenu_PushTool_TagGroups_WireMode(), false, true, false},
        {CmdMenu_PushTool_TagGroups_DlgMode(), false, false, true},
        {CmdMenu_PushTool_TagGroups_WireMode_DlgMode(), false, true, true},
        {CmdMenu_PushTool_SingleClick(), true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.item.GetIdName());
        MenuScene scene;
        EXPECT_TRUE(scene.Select(c.item));
        a2dMasterDrawBase* master = dynamic_cast<a2dMasterDrawBase*>(scene.Top());
        ASSERT_TRUE(master);
        EXPECT_EQ(master->GetInitiatingMenu(), &c.item);
        EXPECT_EQ(master->GetStyleEditOnDClick(), c.dlgMode);
        EXPECT_EQ(master->GetModalStyleDialog(), c.dlgMode);
        if (c.singleClick)
            EXPECT_TRUE(dynamic_cast<a2dMasterSingleClick*>(master));
        else
        {
            a2dMasterTagGroups3* tagGroups = dynamic_cast<a2dMasterTagGroups3*>(master);
            ASSERT_TRUE(tagGroups);
            EXPECT_EQ(tagGroups->GetWireMode(), c.wireMode);
        }

        // A plain tool controller takes no master tool.
        a2dSmrtPtr<a2dToolContr> plain = new a2dToolContr(scene.part.Get());
        scene.part->SetCanvasToolContr(plain.Get());
        EXPECT_TRUE(scene.Select(c.item));
        EXPECT_EQ(plain->GetToolCount(), 0u);
    }
}

TEST(a2dCanvasCommandProcessorToolMenuTest, OtherIdsPassOnAndWithoutDrawingNothingHappens)
{
    MenuScene scene;
    wxCommandEvent other(wxEVT_MENU, CmdMenu_SetFont().GetId() + 100000);
    EXPECT_FALSE(scene.drawing->GetCanvasCommandProcessor()->ProcessEvent(other));

    a2dSmrtPtr<a2dCanvasCommandProcessor> orphan = new a2dCanvasCommandProcessor;
    wxCommandEvent zoom(wxEVT_MENU, CmdMenu_PushTool_Zoom().GetId());
    EXPECT_TRUE(orphan->ProcessEvent(zoom));
    EXPECT_EQ(scene.controller->GetToolCount(), 0u);
}

// The stack tool base, the drawing tool base and the stack tool controller on a
// drawing part without a window: render options from the controller's render mode,
// busy mode with the edit copy, the keys of a drawing tool, the undo veto, idle
// redraw, arrow-key steps, snapping parent, the popup menu and the status texts.
#include "testsupport/a2dTestSupport.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dStDrawTool.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dStToolEvtHandler.h"
#include "canvas/a2dZoomTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dMenuIdItem.h"

#include <cmath>
#include <vector>

namespace
{
// A stack tool that does nothing of its own.
class PlainStTool : public a2dStTool
{
public:
    using a2dStTool::a2dStTool;
    bool IsInterruptible() const override { return true; }
    using a2dStTool::m_canvasobject;
    using a2dStTool::m_commandgroup;
    using a2dStTool::m_x;
    using a2dStTool::m_xwprev;
    using a2dStTool::m_y;
    using a2dStTool::m_ywprev;
    using a2dStTool::MouseToToolWorld;
    using a2dStTool::TakeMousePoint;
};

// A drawing tool that draws 10 by 10 rectangles.
class RectDrawTool : public a2dStDrawTool
{
public:
    using a2dStDrawTool::a2dStDrawTool;
    bool IsInterruptible() const override { return true; }

    // Starts a new rectangle at (x, y), inside the tool's group.
    bool Start(double x, double y)
    {
        m_original = new a2dRect(x, y, 10, 10);
        a2dCanvasObjectPtr original = m_original;
        if (!EnterBusyMode())
            return false;
        AddCurrent(original.Get());
        return true;
    }
};

// A drawing shown by a drawing part without a window, with a stack tool controller.
struct StToolScene
{
    a2dDrawingPart* previous = a2dCanvasGlobals->GetActiveDrawingPart();
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("sttool");
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 100);
    a2dSmrtPtr<a2dStToolContr> controller;

    explicit StToolScene(wxFrame* frame = nullptr, bool statusToFrame = false)
    {
        part->SetShowObject(drawing->GetRootObject());
        a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
        controller = new a2dStToolContr(part.Get(), frame, statusToFrame);
    }
    ~StToolScene()
    {
        controller->PopAllTools(true);
        if (ownEngine && Habitat() && Habitat()->GetRestrictionEngine() == ownEngine.Get())
            Habitat()->SetRestrictionEngine(nullptr);
        part->SetCanvasToolContr(nullptr);
        part->SetShowObject(nullptr);
        a2dCanvasGlobals->SetActiveDrawingPart(previous);
    }
    a2dCanvasObject* Root() const { return drawing->GetRootObject(); }
    a2dCanvasCommandProcessor* Processor() const { return drawing->GetCanvasCommandProcessor(); }
    size_t Children() const
    {
        const a2dCanvasObjectList* children = Root()->GetChildObjectList();
        size_t count = 0;
        if (children && children != wxNullCanvasObjectList)
            for (const a2dCanvasObjectPtr& child : *children)
                if (child && !child->GetRelease())
                    ++count;
        return count;
    }
    bool HasChild(a2dCanvasObject* object) const
    {
        const a2dCanvasObjectList* children = Root()->GetChildObjectList();
        if (!children || children == wxNullCanvasObjectList)
            return false;
        for (const a2dCanvasObjectPtr& child : *children)
            if (child.Get() == object && !child->GetRelease())
                return true;
        return false;
    }
    a2dHabitat* Habitat() const
    {
        return drawing->GetHabitat() ? drawing->GetHabitat() : a2dCanvasGlobals->GetHabitat();
    }
    // The habitat's engine, one made for the scene when it has none.
    a2dRestrictionEngine* Engine()
    {
        a2dHabitat* habitat = Habitat();
        if (!habitat)
            return nullptr;
        if (!habitat->GetRestrictionEngine())
        {
            ownEngine = new a2dRestrictionEngine;
            habitat->SetRestrictionEngine(ownEngine.Get());
        }
        return habitat->GetRestrictionEngine();
    }
    a2dSmrtPtr<a2dRestrictionEngine> ownEngine;
};

bool Key(a2dBaseTool& tool, wxEventType type, int code)
{
    wxKeyEvent key(type);
    key.m_keyCode = code;
    return tool.ProcessEvent(key);
}
} // namespace

TEST(a2dStToolTest, ANewStackToolStartsFromTheControllersSettings)
{
    StToolScene scene;
    a2dSmrtPtr<PlainStTool> tool = new PlainStTool(scene.controller.Get());
    EXPECT_EQ(tool->GetInitiatingMenu(), &CmdMenu_NoMenu());
    EXPECT_EQ(tool->GetEventHandler(), scene.controller->GetDefaultToolEventHandler());
    EXPECT_NE(dynamic_cast<a2dStToolEvtHandler*>(scene.controller->GetDefaultToolEventHandler()), nullptr);
    EXPECT_NE(dynamic_cast<a2dStToolFixedToolStyleEvtHandler*>(
                  scene.controller->GetDefaultToolEventHandlerFixedStyle()),
              nullptr);
    EXPECT_FALSE(tool->GetAnnotate());
    EXPECT_EQ(tool->GetEditOpacity(), 125);
    EXPECT_EQ(tool->GetUseOpaqueEditcopy(), 4);
    EXPECT_EQ(tool->GetCommandGroup(), nullptr);
    EXPECT_EQ(tool->GetOriginal(), nullptr);
    EXPECT_EQ(tool->GetStToolContr(), scene.controller.Get());
    EXPECT_EQ(a2dStTool::ObjectAddedId, a2dStTool::addObjectSignal);
    EXPECT_NE(a2dStTool::addObjectSignal, a2dStTool::editObjectSignal);
    EXPECT_EQ(a2dStToolContr::StatusChangedId, a2dStToolContr::statusChangedSignal);

    // The controller's defaults.
    EXPECT_EQ(scene.controller->GetRenderMode(), 3);
    EXPECT_EQ(scene.controller->GetOptions(), 0u);
    EXPECT_EQ(scene.controller->GetNumberFormat(), "%6.1f");
    EXPECT_EQ(scene.controller->GetOpacityFactorEditcopy(), 125);
    EXPECT_FALSE(scene.controller->GetUseOpaqueEditcopy());
    EXPECT_EQ(scene.controller->GetTopTool(), nullptr);
    EXPECT_TRUE(scene.controller->GetZoomTool() && scene.controller->GetZoomTool()->IsKindOf(wxCLASSINFO(a2dZoomTool)));
    EXPECT_TRUE(scene.controller->GetZoomList().empty());
    ASSERT_NE(a2dStToolContr::PROPID_zoomfirst, nullptr);
    EXPECT_EQ(a2dStToolContr::PROPID_zoomfirst->GetName(), "zoomfirst");
    EXPECT_EQ(scene.controller->GetPropertyId("zoomfirst"), a2dStToolContr::PROPID_zoomfirst);
}

TEST(a2dStToolTest, TheRenderModeSetsTheRenderOptions)
{
    struct Case
    {
        int mode;
        bool original, onTop, styled, frame;
    } cases[] = {
        { 0, false, false, false, true },
        { 1, false, true, false, false },
        { 2, true, false, false, false },
        { 3, true, false, true, false },
    };
    StToolScene scene;
    for (const Case& c : cases)
    {
        scene.controller->SetRenderMode(c.mode);
        // Taken when the tool is made, and again on every adjustment.
        a2dSmrtPtr<PlainStTool> tool = new PlainStTool(scene.controller.Get());
        EXPECT_EQ(tool->GetRenderOriginal(), c.original) << c.mode;
        EXPECT_EQ(tool->GetRenderEditcopyOnTop(), c.onTop) << c.mode;
        EXPECT_EQ(tool->GetRenderEditcopy(), c.styled) << c.mode;
        EXPECT_EQ(tool->GetRenderEditcopyRectangle(), c.frame) << c.mode;
    }
    a2dSmrtPtr<PlainStTool> tool = new PlainStTool(scene.controller.Get());
    scene.controller->SetRenderMode(7);
    A2D_EXPECT_ASSERT(tool->AdjustRenderOptions(), "render mode");
    EXPECT_TRUE(tool->GetRenderOriginal());
    EXPECT_TRUE(tool->GetRenderEditcopy());
    EXPECT_FALSE(tool->GetRenderEditcopyOnTop());
}

TEST(a2dStToolTest, ADrawingToolMakesItsEditCopyAndEscapeUndoesWhatItDrew)
{
    StToolScene scene;
    a2dSmrtPtr<RectDrawTool> tool = new RectDrawTool(scene.controller.Get());
    ASSERT_TRUE(scene.controller->PushTool(tool.Get()));
    std::vector<wxObject*> added;
    tool->Bind(wxEVT_COM_EVENT, [&](a2dComEvent& event) {
        if (event.GetId() == a2dStTool::ObjectAddedId && event.GetProperty())
            added.push_back(event.GetProperty()->GetRefObjectOrNull());
        event.Skip();
    });

    ASSERT_TRUE(tool->Start(5, 5));
    a2dCanvasObjectPtr original = tool->GetOriginal();
    a2dCanvasObjectPtr copy = tool->GetEditCopy();
    ASSERT_TRUE(original && copy);
    EXPECT_EQ(added, (std::vector<wxObject*>{ original.Get() }));
    EXPECT_TRUE(tool->GetBusy());
    EXPECT_TRUE(scene.HasChild(original.Get()));
    EXPECT_TRUE(scene.HasChild(copy.Get()));
    EXPECT_FALSE(original->GetSnapTo());
    EXPECT_EQ(a2dCanvasObject::PROPID_Original->GetPropertyValue(copy.Get()), original.Get());
    EXPECT_TRUE(a2dCanvasObject::PROPID_ToolObject->GetPropertyValue(copy.Get()) != nullptr);

    // Other keys pass, characters are swallowed while drawing.
    EXPECT_FALSE(Key(*tool, wxEVT_KEY_DOWN, 'A'));
    EXPECT_FALSE(Key(*tool, wxEVT_KEY_UP, WXK_ESCAPE));
    EXPECT_TRUE(Key(*tool, wxEVT_CHAR, 'A'));
    EXPECT_TRUE(tool->GetBusy());

    EXPECT_TRUE(Key(*tool, wxEVT_KEY_DOWN, WXK_ESCAPE));
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_FALSE(scene.HasChild(original.Get()));
    EXPECT_FALSE(scene.HasChild(copy.Get()));
    EXPECT_EQ(tool->GetEditCopy(), nullptr);
    EXPECT_EQ(tool->GetOriginal(), nullptr);
    EXPECT_TRUE(original->GetVisible());
    EXPECT_TRUE(original->GetSnapTo());
    EXPECT_FALSE(scene.Processor()->CanUndo());

    // Idle, every key passes.
    for (int code : { int(WXK_ESCAPE), int(WXK_SPACE), int('A') })
    {
        EXPECT_FALSE(Key(*tool, wxEVT_KEY_DOWN, code)) << code;
        EXPECT_FALSE(Key(*tool, wxEVT_CHAR, code)) << code;
    }
}

TEST(a2dStToolTest, SpaceFinishesTheDrawingAndKeepsTheObject)
{
    StToolScene scene;
    scene.controller->SetSelectAtEnd(true);
    a2dSmrtPtr<a2dRect> other = new a2dRect(50, 50, 5, 5);
    scene.Root()->Append(other.Get());
    other->SetSelected(true);
    a2dSmrtPtr<RectDrawTool> tool = new RectDrawTool(scene.controller.Get());
    ASSERT_TRUE(scene.controller->PushTool(tool.Get()));
    ASSERT_TRUE(tool->Start(5, 5));
    a2dCanvasObjectPtr original = tool->GetOriginal();
    a2dCanvasObjectPtr copy = tool->GetEditCopy();

    EXPECT_TRUE(Key(*tool, wxEVT_KEY_DOWN, WXK_SPACE));
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_TRUE(scene.HasChild(original.Get()));
    EXPECT_FALSE(scene.HasChild(copy.Get()));
    EXPECT_TRUE(original->GetSnapTo());
    EXPECT_TRUE(original->GetVisible());
    EXPECT_EQ(tool->GetCommandGroup(), nullptr);
    EXPECT_TRUE(scene.Processor()->CanUndo());
    // Only the new object is selected now.
    EXPECT_TRUE(original->GetSelected());
    EXPECT_TRUE(original->GetSelected2());
    EXPECT_FALSE(other->GetSelected());

    // One undo takes the whole drawing back.
    scene.Processor()->Undo();
    EXPECT_FALSE(scene.HasChild(original.Get()));
}

TEST(a2dStToolTest, ADrawingToolVetoesUndoAndRedoOnlyWhileBusyAndNotHalted)
{
    StToolScene scene;
    a2dSmrtPtr<RectDrawTool> tool = new RectDrawTool(scene.controller.Get());
    ASSERT_TRUE(scene.controller->PushTool(tool.Get()));
    auto vetoes = [&](wxEventType type) {
        a2dCommandProcessorEvent query(type);
        tool->ProcessEvent(query);
        return query.IsVetoed();
    };
    EXPECT_FALSE(vetoes(a2dEVT_COMMAND_CANUNDO));
    EXPECT_FALSE(vetoes(a2dEVT_COMMAND_CANREDO));
    ASSERT_TRUE(tool->Start(0, 0));
    EXPECT_TRUE(vetoes(a2dEVT_COMMAND_CANUNDO));
    EXPECT_TRUE(vetoes(a2dEVT_COMMAND_CANREDO));
    EXPECT_FALSE(tool->Halt());
    EXPECT_TRUE(tool->GetHalted());
    EXPECT_TRUE(tool->GetPending());
    EXPECT_FALSE(vetoes(a2dEVT_COMMAND_CANUNDO));
    EXPECT_FALSE(vetoes(a2dEVT_COMMAND_CANREDO));
    tool->AbortBusyMode();
    EXPECT_FALSE(vetoes(a2dEVT_COMMAND_CANUNDO));
}

TEST(a2dStToolTest, IdleRedrawsAPendingEditCopyOnlyWhileBusy)
{
    StToolScene scene;
    a2dSmrtPtr<RectDrawTool> tool = new RectDrawTool(scene.controller.Get());
    ASSERT_TRUE(scene.controller->PushTool(tool.Get()));
    tool->SetPending(true);
    wxIdleEvent idle;
    EXPECT_FALSE(tool->ProcessEvent(idle));
    EXPECT_TRUE(tool->GetPending());

    ASSERT_TRUE(tool->Start(0, 0));
    tool->SetPending(true);
    EXPECT_TRUE(tool->ProcessEvent(idle));
    EXPECT_FALSE(tool->GetPending());
    // Nothing pending: passed on.
    EXPECT_FALSE(tool->ProcessEvent(idle));
    tool->AbortBusyMode();
}

TEST(a2dStToolTest, ArrowKeysMoveADraggableEditCopyByOneKeyboardStep)
{
    StToolScene scene;
    a2dRestrictionEngine* engine = scene.Engine();
    ASSERT_NE(engine, nullptr);
    const a2dDistance gridX = engine->GetSnapGridX();
    const a2dDistance gridY = engine->GetSnapGridY();
    a2dSmrtPtr<PlainStTool> tool = new PlainStTool(scene.controller.Get());
    ASSERT_TRUE(scene.controller->PushTool(tool.Get()));
    a2dDrawer2D* drawer = scene.part->GetDrawer2D();
    ASSERT_NE(drawer, nullptr);

    // Without a grid: one device pixel.
    engine->SetSnapGrid(a2dDistance(0.0), a2dDistance(0.0));
    double dx = 0.0;
    double dy = 0.0;
    tool->GetKeyboardStep(dx, dy);
    const double pixel = 1.0 / drawer->GetScaleX();
    EXPECT_DOUBLE_EQ(dx, pixel);
    EXPECT_DOUBLE_EQ(dy, drawer->GetYaxis() ? pixel : -pixel);

    // With a grid: the grid in drawing units.
    scene.drawing->SetUnitsScale(2.0);
    engine->SetSnapGrid(a2dDistance(4.0), a2dDistance(6.0));
    tool->GetKeyboardStep(dx, dy);
    EXPECT_DOUBLE_EQ(dx, 2.0);
    EXPECT_DOUBLE_EQ(dy, drawer->GetYaxis() ? 3.0 : -3.0);

    a2dStTool* plain = tool.Get();
    a2dSmrtPtr<a2dRect> copy = new a2dRect(0, 0, 5, 5);
    copy->SetDraggable(true);
    tool->m_canvasobject = copy.Get();
    EXPECT_FALSE(Key(*plain, wxEVT_CHAR, WXK_LEFT)); // not busy
    plain->EnterBusyModeNoGroup();
    ASSERT_TRUE(plain->GetBusy());
    EXPECT_TRUE(Key(*plain, wxEVT_CHAR, WXK_LEFT));
    EXPECT_DOUBLE_EQ(copy->GetPosX(), -2.0);
    EXPECT_TRUE(Key(*plain, wxEVT_CHAR, WXK_UP));
    EXPECT_DOUBLE_EQ(copy->GetPosY(), drawer->GetYaxis() ? 3.0 : -3.0);
    EXPECT_DOUBLE_EQ(plain->GetWorldX(), -2.0);
    EXPECT_FALSE(Key(*plain, wxEVT_CHAR, 'x'));
    copy->SetDraggable(false);
    EXPECT_FALSE(Key(*plain, wxEVT_CHAR, WXK_RIGHT));
    EXPECT_DOUBLE_EQ(copy->GetPosX(), -2.0);
    tool->m_canvasobject = nullptr;
    tool->FinishBusyMode(false);
    engine->SetSnapGrid(gridX, gridY);
}

TEST(a2dStToolTest, ShiftWhileBusyMakesSnappingOrthogonal)
{
    StToolScene scene;
    a2dRestrictionEngine* engine = scene.Engine();
    ASSERT_NE(engine, nullptr);
    a2dSmrtPtr<PlainStTool> tool = new PlainStTool(scene.controller.Get());
    ASSERT_TRUE(scene.controller->PushTool(tool.Get()));
    EXPECT_FALSE(Key(*tool, wxEVT_KEY_DOWN, WXK_SHIFT));
    EXPECT_FALSE(engine->GetOrthogonal());
    ASSERT_TRUE(tool->EnterBusyMode());
    EXPECT_TRUE(Key(*tool, wxEVT_KEY_DOWN, WXK_SHIFT));
    EXPECT_TRUE(engine->GetOrthogonal());
    EXPECT_TRUE(Key(*tool, wxEVT_KEY_UP, WXK_SHIFT));
    EXPECT_FALSE(engine->GetOrthogonal());
    EXPECT_FALSE(Key(*tool, wxEVT_KEY_DOWN, 'A'));
    tool->AbortBusyMode();
}

// A mouse event gives the tool point, its world point, and orthogonal snapping while
// Shift is held, as the placing and drawing tools take them.
TEST(a2dStToolTest, AMouseEventGivesTheToolPointAndShiftMakesSnappingOrthogonal)
{
    StToolScene scene;
    a2dRestrictionEngine* engine = scene.Engine();
    ASSERT_NE(engine, nullptr);
    a2dSmrtPtr<PlainStTool> tool = new PlainStTool(scene.controller.Get());
    ASSERT_TRUE(scene.controller->PushTool(tool.Get()));
    for (bool shift : {true, false})
    {
        wxMouseEvent motion(wxEVT_MOTION);
        motion.m_x = 30;
        motion.m_y = 40;
        motion.m_shiftDown = shift;
        tool->TakeMousePoint(motion);
        EXPECT_EQ(tool->m_x, 30);
        EXPECT_EQ(tool->m_y, 40);
        double x = 0.0;
        double y = 0.0;
        tool->MouseToToolWorld(30, 40, x, y);
        EXPECT_DOUBLE_EQ(tool->m_xwprev, x);
        EXPECT_DOUBLE_EQ(tool->m_ywprev, y);
        EXPECT_EQ(engine->GetOrthogonal(), shift);
    }
}

TEST(a2dStToolTest, ActivationSetsTheSnapParentAndAHaltedToolGoesOnInAContinuedGroup)
{
    StToolScene scene;
    a2dRestrictionEngine* engine = scene.Engine();
    ASSERT_NE(engine, nullptr);
    a2dSmrtPtr<PlainStTool> tool = new PlainStTool(scene.controller.Get());
    ASSERT_TRUE(scene.controller->PushTool(tool.Get()));
    engine->SetParentSnapObjects(nullptr);
    tool->SetActive(true);
    EXPECT_EQ(engine->GetParentSnapObjects(), scene.Root());

    ASSERT_TRUE(tool->EnterBusyMode());
    a2dCommandGroup* first = tool->GetCommandGroup();
    ASSERT_NE(first, nullptr);
    tool->Halt();
    // The group was closed while another tool worked on top.
    scene.Processor()->CommandGroupEnd(first);
    tool->m_commandgroup = nullptr;
    tool->SetActive(true);
    EXPECT_FALSE(tool->GetHalted());
    ASSERT_NE(tool->GetCommandGroup(), nullptr);
    EXPECT_TRUE(tool->GetCommandGroup()->GetGroupName().EndsWith(_(" (continued)")))
        << tool->GetCommandGroup()->GetGroupName();
    tool->AbortBusyMode();
}

TEST(a2dStToolTest, ThePoppedSignalClosesTheGroupOfAToolThatEditsItsNewObjects)
{
    struct Case
    {
        bool editAtEnd;
        bool busy;
        bool enabled;
        bool closes;
    } cases[] = {
        { true, false, true, true },
        { false, false, true, false },
        { true, true, true, false },
        { true, false, false, false },
    };
    for (const Case& c : cases)
    {
        StToolScene scene;
        a2dSmrtPtr<PlainStTool> tool = new PlainStTool(scene.controller.Get());
        ASSERT_TRUE(scene.controller->PushTool(tool.Get()));
        tool->SetEditAtEnd(c.editAtEnd);
        if (c.busy)
            ASSERT_TRUE(tool->EnterBusyMode());
        else
            tool->OpenCommandGroup(false);
        ASSERT_NE(tool->GetCommandGroup(), nullptr);
        tool->SetEvtHandlerEnabled(c.enabled);
        a2dComEvent popped(scene.controller.Get(), a2dToolContr::toolPoppedSignal);
        tool->a2dObject::ProcessEvent(popped);
        EXPECT_EQ(tool->GetCommandGroup() == nullptr, c.closes)
            << c.editAtEnd << c.busy << c.enabled;
        tool->SetEvtHandlerEnabled(true);
        if (c.busy)
            tool->AbortBusyMode();
        else
            tool->CloseCommandGroup();
    }
}

TEST(a2dStToolTest, RemovingToolObjectsLeavesThoseOfOtherTools)
{
    StToolScene scene;
    a2dSmrtPtr<PlainStTool> tool = new PlainStTool(scene.controller.Get());
    a2dSmrtPtr<PlainStTool> other = new PlainStTool(scene.controller.Get());
    a2dSmrtPtr<a2dRect> mine = new a2dRect(0, 0, 1, 1);
    a2dSmrtPtr<a2dRect> theirs = new a2dRect(0, 0, 1, 1);
    a2dSmrtPtr<a2dRect> plain = new a2dRect(0, 0, 1, 1);
    tool->AddEditobject(mine.Get());
    other->AddEditobject(theirs.Get());
    scene.Root()->Append(plain.Get());
    tool->CleanupToolObjects();
    EXPECT_TRUE(mine->GetRelease());
    EXPECT_EQ(a2dCanvasObject::PROPID_ToolObject->GetPropertyValue(mine.Get()), nullptr);
    EXPECT_FALSE(theirs->GetRelease());
    EXPECT_FALSE(plain->GetRelease());
    other->RemoveToolObjects();
    EXPECT_TRUE(theirs->GetRelease());
}

TEST(a2dStToolTest, ADrawingToolFollowsTheHabitatsContourWidth)
{
    StToolScene scene;
    a2dHabitat* habitat = scene.drawing->GetHabitat() ? scene.drawing->GetHabitat() : a2dCanvasGlobals->GetHabitat();
    ASSERT_NE(habitat, nullptr);
    const a2dDistance before = habitat->GetContourWidth();
    a2dSmrtPtr<RectDrawTool> tool = new RectDrawTool(scene.controller.Get());
    // Its own style until pushed (the handler gives it the habitat's then).
    EXPECT_EQ(tool->GetStroke().GetColour(), wxColour(0, 0, 0));
    EXPECT_EQ(tool->GetStroke().GetWidth(), 0.0f);
    EXPECT_EQ(tool->GetStroke().GetStyle(), a2dSTROKE_SOLID);
    EXPECT_EQ(tool->GetFill().GetColour(), wxColour(255, 0, 0));
    EXPECT_EQ(tool->GetFill().GetStyle(), a2dFILL_SOLID);
    ASSERT_TRUE(scene.controller->PushTool(tool.Get()));
    ASSERT_TRUE(tool->Start(0, 0));
    habitat->SetContourWidth(a2dDistance(3.0));
    EXPECT_DOUBLE_EQ(tool->GetContourWidth(), 3.0);
    EXPECT_DOUBLE_EQ(tool->GetOriginal()->GetContourWidth(), 3.0);

    tool->SetFollowHabitat(false);
    habitat->SetContourWidth(a2dDistance(1.0));
    EXPECT_DOUBLE_EQ(tool->GetContourWidth(), 3.0);
    tool->AbortBusyMode();
    habitat->SetContourWidth(before);
}

TEST(a2dStToolTest, TheControllerBuildsItsPopupMenuAndOwnsItsZoomAreas)
{
    StToolScene scene;
    wxMenu* menu = scene.controller->GetPopupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetTitle(), _("ZOOM"));
    const std::vector<std::pair<int, const char*>> expected = {
        { a2dStToolContr::Id_EndTool, "end tool" },
        { wxID_SEPARATOR, "" },
        { a2dStToolContr::Id_Undo, "undo" },
        { a2dStToolContr::Id_Redo, "redo" },
        { wxID_SEPARATOR, "" },
        { a2dStToolContr::Id_ZoomWindow, "Zoom Window" },
        { a2dStToolContr::Id_ZoomUndo, "Zoom Undo" },
        { a2dStToolContr::Id_ZoomOut, "Zoom out" },
        { a2dStToolContr::Id_ZoomOut2x, "Zoom out 2X" },
        { a2dStToolContr::Id_ZoomIn2x, "Zoom in 2X" },
        { a2dStToolContr::Id_PanToXY, "Pan to XY" },
        { a2dStToolContr::Id_EditProperties, "Edit Properties" },
    };
    // The toolkit may show the title as leading entries of its own.
    ASSERT_GE(menu->GetMenuItemCount(), expected.size());
    const size_t first = menu->GetMenuItemCount() - expected.size();
    for (size_t i = 0; i < expected.size(); ++i)
    {
        wxMenuItem* item = menu->FindItemByPosition(first + i);
        if (expected[i].first == wxID_SEPARATOR)
        {
            EXPECT_TRUE(item->IsSeparator()) << i;
            continue;
        }
        EXPECT_EQ(item->GetId(), expected[i].first) << i;
        EXPECT_EQ(item->GetItemLabelText(), wxGetTranslation(expected[i].second)) << i;
    }

    scene.controller->SetPopupMenu(nullptr);
    EXPECT_EQ(scene.controller->GetPopupMenu(), nullptr);
    scene.controller->GetZoomList().emplace_front(new a2dBoundingBox(0, 0, 10, 10));
    scene.controller->GetZoomList().emplace_front(new a2dBoundingBox(1, 1, 5, 5));
    EXPECT_EQ(scene.controller->GetZoomList().size(), 2u);
    // Freed with the controller (the sanitizer watches).
}

TEST(a2dStToolTest, StatusTextsAreRecomputedAndPublishedToTheFrame)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "status");
    {
        StToolScene scene(frame, false);
        int announced = 0;
        wxObject* sender = nullptr;
        frame->Bind(wxEVT_COM_EVENT, [&](a2dComEvent& event) {
            if (event.GetId() == a2dStToolContr::StatusChangedId)
            {
                ++announced;
                sender = event.GetEventObject();
            }
        });
        scene.controller->SetMousePosition(12, 34);
        scene.controller->SetStatusText("length 5", 4);
        EXPECT_EQ(announced, 1);
        EXPECT_EQ(sender, scene.controller.Get());
        EXPECT_EQ(scene.controller->GetStatusText(0), "12 : 34");
        EXPECT_EQ(scene.controller->GetStatusText(4), "length 5");
        EXPECT_TRUE(scene.controller->GetStatusText(1).Contains(" : "));
        EXPECT_EQ(scene.controller->GetStatusText(2), "");

        // A top tool that takes the announcement keeps it from the frame.
        a2dSmrtPtr<PlainStTool> tool = new PlainStTool(scene.controller.Get());
        tool->Bind(wxEVT_COM_EVENT, [](a2dComEvent& event) {
            if (event.GetId() != a2dStToolContr::StatusChangedId)
                event.Skip();
        });
        scene.controller->PushTool(tool.Get());
        announced = 0;
        scene.controller->SetStatusText("x", 3);
        EXPECT_EQ(announced, 0);
        EXPECT_EQ(scene.controller->GetStatusText(2), "a2dStTool");
    }
    frame->Destroy();

    // Straight into the frame's status bar.
    wxFrame* barFrame = new wxFrame(nullptr, wxID_ANY, "bar");
    barFrame->CreateStatusBar(1);
    {
        StToolScene scene(barFrame, true);
        scene.controller->SetMousePosition(1, 2);
        scene.controller->SetStatusText(wxEmptyString, 3);
        EXPECT_TRUE(barFrame->GetStatusBar()->GetStatusText(0).StartsWith("1 : 2 : "));
    }
    barFrame->Destroy();
}

// The stack tools as the rest of the system finds them: their class records and
// kind-of tests, creation by name, the event tables, the controller's popup ids;
// then the controller's restart, editing entry, undo and redo entries and menu
// strings, and the small key handlers and overrides of the tools.
#include "testsupport/a2dTestSupport.h"

#include <wx/menu.h>

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDeleteTool.h"
#include "canvas/a2dCopyMultiTool.h"
#include "canvas/a2dDragMultiNewTool.h"
#include "canvas/a2dDragMultiTool.h"
#include "canvas/a2dCopyTool.h"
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
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dImageTool.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dMeasureDlg.h"
#include "canvas/a2dMeasureTool.h"
#include "canvas/a2dMovePinTool.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRotateTool.h"
#include "canvas/a2dSelectTool.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dZoomTool.h"
#include "general/a2dCommand.h"
#include "general/a2dCommandProcessorEvent.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace
{
// A drawing shown by a drawing part without a window, with a stack tool controller.
struct RegistryScene
{
    a2dDrawingPart* previous = a2dCanvasGlobals->GetActiveDrawingPart();
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("registry");
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 100);
    a2dSmrtPtr<a2dStToolContr> controller;

    RegistryScene()
    {
        part->SetShowObject(drawing->GetRootObject());
        a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
        controller = new a2dStToolContr(part.Get());
    }
    ~RegistryScene()
    {
        controller->SetTopTool(nullptr);
        controller->PopAllTools(true);
        part->SetCanvasToolContr(nullptr);
        part->SetShowObject(nullptr);
        a2dCanvasGlobals->SetActiveDrawingPart(previous);
    }
    a2dCanvasCommandProcessor* Processor() const { return drawing->GetCanvasCommandProcessor(); }
};

// A tool that can be counted and stopped.
class CountTool : public a2dStTool
{
public:
    using a2dStTool::a2dStTool;
    bool IsInterruptible() const override { return true; }
};

// Adds delta to a counter; undone, takes it off again.
class CountCommand : public a2dCommand
{
public:
    CountCommand(int& counter, int delta) : a2dCommand(true), m_counter(counter), m_delta(delta) {}
    bool Do() override
    {
        m_counter += m_delta;
        return true;
    }
    bool Undo() override
    {
        m_counter -= m_delta;
        return true;
    }

private:
    int& m_counter;
    int m_delta;
};

bool Key(a2dBaseTool& tool, wxEventType type, int code, bool shift = false)
{
    wxKeyEvent key(type);
    key.m_keyCode = code;
    key.m_shiftDown = shift;
    return tool.ProcessEvent(key);
}

// How many entries of the class's table and its parents take type with the handler
// of the first entry for type found from the class down.
int TimesBound(const wxEventTable* table, wxEventType type)
{
    const wxEventFunctor* handler = nullptr;
    int count = 0;
    for (; table; table = table->baseTable)
        for (const wxEventTableEntry* entry = table->entries; entry->m_fn; ++entry)
            if (entry->m_eventType == type)
            {
                if (!handler)
                    handler = entry->m_fn;
                if (entry->m_fn->IsMatching(*handler))
                    ++count;
            }
    return count;
}

struct Exposed : a2dMovePinTool
{
    using a2dMovePinTool::a2dMovePinTool;
    static const wxEventTable* Table() { return &sm_eventTable; }
};
struct ExposedRotate : a2dRotateTool
{
    using a2dRotateTool::a2dRotateTool;
    static const wxEventTable* Table() { return &sm_eventTable; }
};
struct ExposedRectangle : a2dDrawRectangleTool
{
    using a2dDrawRectangleTool::a2dDrawRectangleTool;
    static const wxEventTable* Table() { return &sm_eventTable; }
};
} // namespace

TEST(a2dStToolRegistryTest, ClassRecordsNameTheirBasesAndKindOfTestsFollowThem)
{
    // class, the base its record names
    const std::vector<std::pair<const char*, const char*>> records = {
        { "a2dStToolContr", "a2dToolContr" },
        { "a2dStTool", "a2dBaseTool" },
        { "a2dZoomTool", "a2dStTool" },
        { "a2dDragTool", "a2dStTool" },
        { "a2dDragOrgTool", "a2dStTool" },
        { "a2dDragNewTool", "a2dDragTool" },
        { "a2dCopyTool", "a2dDragTool" },
        { "a2dRotateTool", "a2dStTool" },
        { "a2dDeleteTool", "a2dStTool" },
        { "a2dSelectTool", "a2dStTool" },
        { "a2dStDrawTool", "a2dStTool" },
        { "a2dImageTool", "a2dStDrawTool" },
        { "a2dDrawRectangleTool", "a2dStDrawTool" },
        { "a2dDrawCircleTool", "a2dStDrawTool" },
        { "a2dDrawLineTool", "a2dStDrawTool" },
        { "a2dDrawEllipseTool", "a2dStDrawTool" },
        { "a2dDrawEllipticArcTool", "a2dStDrawTool" },
        { "a2dDrawArcTool", "a2dStDrawTool" },
        { "a2dDrawPolylineLTool", "a2dStDrawTool" },
        { "a2dDrawWirePolylineLTool", "a2dDrawPolylineLTool" },
        { "a2dDrawPolygonLTool", "a2dStDrawTool" },
        { "a2dDrawVPathTool", "a2dStDrawTool" },
        { "a2dDrawTextTool", "a2dStDrawTool" },
        { "a2dDragMultiTool", "a2dStTool" },
        { "a2dDragMultiNewTool", "a2dDragMultiTool" },
        { "a2dCopyMultiTool", "a2dDragMultiTool" },
        { "a2dPropertyTool", "a2dStTool" },
        { "a2dFollowLink", "a2dStTool" },
        { "a2dMovePinTool", "a2dStTool" },
        { "a2dMeasureDlg", "wxDialog" },
        { "a2dMeasureTool", "a2dDrawPolylineLTool" },
    };
    ASSERT_EQ(records.size(), 31u);
    for (const auto& record : records)
    {
        const wxClassInfo* info = wxClassInfo::FindClass(record.first);
        ASSERT_NE(info, nullptr) << record.first;
        EXPECT_STREQ(wxString(info->GetBaseClassName1()).utf8_str(), record.second) << record.first;
        // Only the measure dialog is made by name.
        wxObject* made = wxCreateDynamicObject(record.first);
        EXPECT_EQ(made != nullptr, std::string(record.first) == "a2dMeasureDlg") << record.first;
        delete made;
    }

    RegistryScene scene;
    a2dStToolContr* c = scene.controller.Get();
    a2dSmrtPtr<a2dStTool> polyline = new a2dDrawPolylineLTool(c);
    a2dSmrtPtr<a2dStTool> wire = new a2dDrawWirePolylineLTool(c);
    a2dSmrtPtr<a2dStTool> measure = new a2dMeasureTool(c);
    a2dSmrtPtr<a2dStTool> pin = new a2dMovePinTool(c);
    a2dSmrtPtr<a2dStTool> copy = new a2dCopyTool(c);
    a2dSmrtPtr<a2dStTool> polygon = new a2dDrawPolygonLTool(c);
    EXPECT_FALSE(polyline->IsKindOf(wxCLASSINFO(a2dDrawPolygonLTool)));
    EXPECT_FALSE(wire->IsKindOf(wxCLASSINFO(a2dDrawPolygonLTool)));
    EXPECT_EQ(wxDynamicCast(wire.Get(), a2dDrawPolygonLTool), nullptr);
    EXPECT_TRUE(wire->IsKindOf(wxCLASSINFO(a2dDrawPolylineLTool)));
    EXPECT_TRUE(measure->IsKindOf(wxCLASSINFO(a2dDrawPolylineLTool)));
    EXPECT_TRUE(polygon->IsKindOf(wxCLASSINFO(a2dDrawPolygonLTool)));
    EXPECT_FALSE(pin->IsKindOf(wxCLASSINFO(a2dDragTool)));
    EXPECT_EQ(wxDynamicCast(pin.Get(), a2dDragTool), nullptr);
    EXPECT_NE(wxDynamicCast(copy.Get(), a2dDragTool), nullptr);
    for (a2dStTool* tool : { polyline.Get(), wire.Get(), measure.Get(), pin.Get(), copy.Get(), polygon.Get() })
    {
        EXPECT_TRUE(tool->IsKindOf(wxCLASSINFO(a2dStTool))) << tool->GetClassInfo()->GetClassName();
        EXPECT_TRUE(tool->IsKindOf(wxCLASSINFO(a2dBaseTool)));
    }
}

TEST(a2dStToolRegistryTest, TheMeasureDialogIsSafeWithoutProcessorsAndListensWhenThere)
{
    a2dDrawingPart* previous = a2dCanvasGlobals->GetActiveDrawingPart();
    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    {
        a2dMeasureDlg lonely;
        EXPECT_EQ(lonely.GetHabitat(), nullptr);
    }
    {
        RegistryScene scene;
        a2dMeasureDlg* dialog = new a2dMeasureDlg(nullptr, nullptr, wxID_ANY, "Measure");
        for (int id : { 10001, 10002, 10003, 10004, 10005, 10006 })
            EXPECT_NE(dialog->FindWindow(id), nullptr) << id;
        dialog->Destroy();
    }
    a2dCanvasGlobals->SetActiveDrawingPart(previous);
}

TEST(a2dStToolRegistryTest, AHandlerBoundInTheClassAndItsParentRunsTwiceWhenItSkips)
{
    EXPECT_EQ(TimesBound(ExposedRotate::Table(), wxEVT_KEY_DOWN), 2);
    EXPECT_EQ(TimesBound(ExposedRectangle::Table(), wxEVT_CHAR), 2);
    EXPECT_EQ(TimesBound(Exposed::Table(), wxEVT_CHAR), 2);
    // The plain case: one binding.
    EXPECT_EQ(TimesBound(ExposedRotate::Table(), wxEVT_CHAR), 1);

    // A skipping handler run twice still passes the key on.
    RegistryScene scene;
    a2dSmrtPtr<a2dRotateTool> rotate = new a2dRotateTool(scene.controller.Get());
    EXPECT_FALSE(Key(*rotate, wxEVT_KEY_DOWN, 'A'));
}

TEST(a2dStToolRegistryTest, TheTenPopupIdsAreDistinct)
{
    const std::set<int> ids = {
        a2dStToolContr::Id_Undo,      a2dStToolContr::Id_Redo,    a2dStToolContr::Id_EndTool,
        a2dStToolContr::Id_ZoomWindow, a2dStToolContr::Id_ZoomOut, a2dStToolContr::Id_ZoomUndo,
        a2dStToolContr::Id_ZoomOut2x, a2dStToolContr::Id_ZoomIn2x, a2dStToolContr::Id_PanToXY,
        a2dStToolContr::Id_EditProperties,
    };
    EXPECT_EQ(ids.size(), 10u);
    for (int id : { a2dStTool::addObjectSignal, a2dStTool::editObjectSignal, a2dToolContr::toolPoppedSignal })
        EXPECT_EQ(ids.count(id), 0u) << id;
}

TEST(a2dStToolRegistryTest, ReStartLeavesOnlyTheTopToolFreshlyPushed)
{
    RegistryScene scene;
    a2dSmrtPtr<CountTool> top = new CountTool(scene.controller.Get());
    scene.controller->SetTopTool(top.Get());
    ASSERT_EQ(scene.controller->GetFirstTool(), top.Get());
    std::vector<a2dSmrtPtr<CountTool>> above;
    for (int i = 0; i < 3; ++i)
    {
        above.push_back(new CountTool(scene.controller.Get()));
        ASSERT_TRUE(scene.controller->PushTool(above.back().Get()));
    }
    ASSERT_TRUE(above[2]->EnterBusyMode());
    ASSERT_EQ(scene.controller->GetToolCount(), 4u);

    scene.controller->ReStart();
    EXPECT_EQ(scene.controller->GetToolCount(), 1u);
    EXPECT_EQ(scene.controller->GetFirstTool(), top.Get());
    EXPECT_TRUE(top->GetActive());
    for (const a2dSmrtPtr<CountTool>& tool : above)
        EXPECT_TRUE(tool->GetStopTool());
    EXPECT_FALSE(above[2]->GetBusy());

    // Pushed again even when it was the only tool.
    scene.controller->ReStart();
    EXPECT_EQ(scene.controller->GetToolCount(), 1u);
    EXPECT_EQ(scene.controller->GetFirstTool(), top.Get());

    // Without a top tool the stack stays empty.
    scene.controller->SetTopTool(nullptr);
    scene.controller->PushTool(new CountTool(scene.controller.Get()));
    scene.controller->ReStart();
    EXPECT_EQ(scene.controller->GetToolCount(), 0u);
}

TEST(a2dStToolRegistryTest, StartEditingObjectPushesAnEditToolAboveWhatIsThere)
{
    RegistryScene scene;
    a2dSmrtPtr<a2dRect> rect = new a2dRect(0, 0, 10, 10);
    rect->SetEditable(true);
    scene.drawing->GetRootObject()->Append(rect.Get());
    a2dSmrtPtr<CountTool> below = new CountTool(scene.controller.Get());
    scene.controller->PushTool(below.Get());
    EXPECT_TRUE(scene.controller->StartEditingObject(rect.Get()));
    a2dObjectEditTool* edit = wxDynamicCast(scene.controller->GetFirstTool(), a2dObjectEditTool);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetEditMode(), 1);
    EXPECT_TRUE(edit->GetStopOnEmptyClick());
    EXPECT_FALSE(below->GetActive());
    scene.controller->PopAllTools(true);

    // Through an iteration context: the same, one edit tool on top.
    scene.controller->PushTool(below.Get());
    a2dIterC ic(scene.part.Get());
    EXPECT_TRUE(scene.controller->StartEditingObject(rect.Get(), ic));
    edit = wxDynamicCast(scene.controller->GetFirstTool(), a2dObjectEditTool);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetEditMode(), 1);
    EXPECT_EQ(scene.controller->GetToolCount(), 2u);
    scene.controller->PopAllTools(true);
}

TEST(a2dStToolRegistryTest, PopupUndoAndRedoReachTheShownDrawingsProcessorOnly)
{
    RegistryScene scene;
    int counter = 0;
    scene.Processor()->Submit(new CountCommand(counter, 5));
    ASSERT_EQ(counter, 5);
    wxCommandEvent undo(wxEVT_MENU, a2dStToolContr::Id_Undo);
    EXPECT_TRUE(scene.controller->ProcessEvent(undo));
    EXPECT_EQ(counter, 0);
    wxCommandEvent redo(wxEVT_MENU, a2dStToolContr::Id_Redo);
    EXPECT_TRUE(scene.controller->ProcessEvent(redo));
    EXPECT_EQ(counter, 5);

    // A part that shows nothing has no processor: nothing happens.
    scene.part->SetShowObject(nullptr);
    A2D_EXPECT_NO_ASSERT(scene.controller->ProcessEvent(undo));
    EXPECT_EQ(counter, 5);
}

TEST(a2dStToolRegistryTest, MenuStringsOfTheShownProcessorSetThePopupEntriesAndPassOn)
{
    RegistryScene scene;
    wxMenu* menu = scene.controller->GetPopupMenu();
    ASSERT_NE(menu, nullptr);

    a2dCommandProcessorEvent strings(a2dEVT_COMMAND_MENUSTRINGS);
    strings.SetEventObject(scene.Processor());
    strings.m_undoLabel = "Undo Move";
    strings.m_canUndo = true;
    strings.m_redoLabel = "Redo";
    strings.m_canRedo = false;
    EXPECT_FALSE(scene.controller->ProcessEvent(strings));
    EXPECT_EQ(menu->GetLabelText(a2dStToolContr::Id_Undo), "Undo Move");
    EXPECT_TRUE(menu->IsEnabled(a2dStToolContr::Id_Undo));
    EXPECT_FALSE(menu->IsEnabled(a2dStToolContr::Id_Redo));

    // Another processor's strings leave the entries alone and are passed on.
    a2dSmrtPtr<a2dDrawing> other = new a2dDrawing("other");
    a2dCommandProcessorEvent foreign(a2dEVT_COMMAND_MENUSTRINGS);
    foreign.SetEventObject(other->GetCanvasCommandProcessor());
    foreign.m_undoLabel = "Undo Other";
    foreign.m_canUndo = false;
    EXPECT_FALSE(scene.controller->ProcessEvent(foreign));
    EXPECT_EQ(menu->GetLabelText(a2dStToolContr::Id_Undo), "Undo Move");
    EXPECT_TRUE(menu->IsEnabled(a2dStToolContr::Id_Undo));

    // A menu without the entries, and no menu at all, change nothing.
    wxMenu* bare = new wxMenu;
    bare->Append(wxID_ANY, "x");
    scene.controller->SetPopupMenu(bare);
    EXPECT_FALSE(scene.controller->ProcessEvent(strings));
    scene.controller->SetPopupMenu(nullptr);
    EXPECT_FALSE(scene.controller->ProcessEvent(strings));

    // The processor's own announcements after a command and after its undo.
    wxMenu* fresh = new wxMenu;
    fresh->Append(a2dStToolContr::Id_Undo, "undo");
    fresh->Append(a2dStToolContr::Id_Redo, "redo");
    scene.controller->SetPopupMenu(fresh);
    int counter = 0;
    scene.Processor()->Submit(new CountCommand(counter, 1));
    scene.Processor()->SetMenuStrings();
    EXPECT_TRUE(fresh->IsEnabled(a2dStToolContr::Id_Undo));
    scene.Processor()->Undo();
    scene.Processor()->SetMenuStrings();
    EXPECT_FALSE(fresh->IsEnabled(a2dStToolContr::Id_Undo));
}

TEST(a2dStToolRegistryTest, CopyToolsKeepTheCopyAtTheMinimumDistance)
{
    struct Case
    {
        double dx, dy, ex, ey;
    } cases[] = {
        { 0.0, 0.0, 5.0, 2.5 },
        { 1.0, 1.0, 5.0 / std::sqrt(2.0), 5.0 / std::sqrt(2.0) },
        // Shorter than 5 (though its square is not): lengthened.
        { 3.0, 0.0, 5.0, 0.0 },
        { 0.0, -4.0, 0.0, -5.0 },
        { 6.0, 8.0, 6.0, 8.0 },
        { 5.0, 0.0, 5.0, 0.0 },
    };
    RegistryScene scene;
    a2dSmrtPtr<a2dCopyTool> copy = new a2dCopyTool(scene.controller.Get());
    a2dSmrtPtr<a2dCopyMultiTool> multi = new a2dCopyMultiTool(scene.controller.Get());
    EXPECT_DOUBLE_EQ(copy->GetCopyMinDistance(), 5.0);
    EXPECT_DOUBLE_EQ(multi->GetMinCopyDistance(), 5.0);
    for (const Case& c : cases)
    {
        double dx = c.dx;
        double dy = c.dy;
        copy->AdjustShift(dx, dy);
        EXPECT_NEAR(dx, c.ex, 1e-12) << c.dx << "," << c.dy;
        EXPECT_NEAR(dy, c.ey, 1e-12) << c.dx << "," << c.dy;
        dx = c.dx;
        dy = c.dy;
        multi->AdjustDragOffset(dx, dy);
        EXPECT_NEAR(dx, c.ex, 1e-12);
        EXPECT_NEAR(dy, c.ey, 1e-12);
    }
    // The plain drag tools leave the shift.
    a2dSmrtPtr<a2dDragTool> drag = new a2dDragTool(scene.controller.Get());
    a2dSmrtPtr<a2dDragMultiTool> dragMulti = new a2dDragMultiTool(scene.controller.Get());
    double dx = 0.0;
    double dy = 0.0;
    drag->AdjustDragOffset(dx, dy);
    dragMulti->AdjustDragOffset(dx, dy);
    EXPECT_EQ(dx, 0.0);
    EXPECT_EQ(dy, 0.0);
}

TEST(a2dStToolRegistryTest, ModesOfTheVectorPathCircleAndEllipseTools)
{
    RegistryScene scene;
    a2dSmrtPtr<a2dDrawVPathTool> vpath = new a2dDrawVPathTool(scene.controller.Get());
    for (const std::pair<int, int>& c : std::vector<std::pair<int, int>>{ { 3, 0 }, { 2, 2 }, { -1, -1 }, { 7, 0 } })
    {
        vpath->SetMode(c.first);
        EXPECT_EQ(vpath->GetMode(), c.second) << c.first;
    }

    a2dSmrtPtr<a2dDrawCircleTool> circle = new a2dDrawCircleTool(scene.controller.Get());
    a2dSmrtPtr<a2dDrawEllipseTool> ellipse = new a2dDrawEllipseTool(scene.controller.Get());
    // Idle: Tab passes.
    EXPECT_FALSE(Key(*circle, wxEVT_CHAR, WXK_TAB));
    EXPECT_EQ(circle->GetMode(), 0);
    scene.controller->PushTool(circle.Get());
    ASSERT_TRUE(circle->EnterBusyMode());
    std::vector<int> modes;
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(Key(*circle, wxEVT_CHAR, WXK_TAB));
        modes.push_back(circle->GetMode());
    }
    EXPECT_EQ(modes, (std::vector<int>{ 1, 2, 0 }));
    circle->AbortBusyMode();

    scene.controller->PushTool(ellipse.Get());
    ASSERT_TRUE(ellipse->EnterBusyMode());
    modes.clear();
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_TRUE(Key(*ellipse, wxEVT_CHAR, WXK_TAB));
        modes.push_back(ellipse->GetMode());
    }
    EXPECT_EQ(modes, (std::vector<int>{ 1, 0 }));
    ellipse->AbortBusyMode();
}

TEST(a2dStToolRegistryTest, SmallKeyHandlersOfTheSelectTool)
{
    RegistryScene scene;
    // The select tool keeps Shift from the stack tool while it is active.
    a2dSmrtPtr<a2dSelectTool> select = new a2dSelectTool(scene.controller.Get());
    scene.controller->PushTool(select.Get());
    ASSERT_TRUE(select->GetActive());
    EXPECT_TRUE(Key(*select, wxEVT_KEY_DOWN, WXK_SHIFT, true));
    EXPECT_TRUE(Key(*select, wxEVT_KEY_UP, 'A', true));
    EXPECT_FALSE(Key(*select, wxEVT_KEY_DOWN, 'A', false));
    EXPECT_FALSE(Key(*select, wxEVT_KEY_UP, 'A', false));
    select->SetActive(false);
    EXPECT_FALSE(Key(*select, wxEVT_KEY_DOWN, WXK_SHIFT, true));
    // The multi tools' keys are tested with their gestures.
}

TEST(a2dStToolRegistryTest, PlacingToolsHideTheOriginalWhateverTheRenderMode)
{
    RegistryScene scene;
    for (int mode : { 0, 1, 2, 3 })
    {
        scene.controller->SetRenderMode(mode);
        a2dSmrtPtr<a2dRect> proto = new a2dRect(0, 0, 1, 1);
        a2dCanvasObjectList objects;
        objects.push_back(proto.Get());
        a2dSmrtPtr<a2dStTool> tools[] = {
            new a2dDragNewTool(scene.controller.Get(), proto.Get(), CmdMenu_NoMenu()),
            new a2dMovePinTool(scene.controller.Get()),
        };
        a2dSmrtPtr<a2dStTool> plain = new a2dDragTool(scene.controller.Get());
        plain->AdjustRenderOptions();
        for (a2dSmrtPtr<a2dStTool>& tool : tools)
        {
            tool->AdjustRenderOptions();
            EXPECT_FALSE(tool->GetRenderOriginal()) << mode;
            EXPECT_EQ(tool->GetRenderEditcopy(), plain->GetRenderEditcopy()) << mode;
            EXPECT_EQ(tool->GetRenderEditcopyOnTop(), plain->GetRenderEditcopyOnTop()) << mode;
            EXPECT_EQ(tool->GetRenderEditcopyRectangle(), plain->GetRenderEditcopyRectangle()) << mode;
        }
        // The multi placing tool shows nothing of the edit copies either.
        a2dSmrtPtr<a2dStTool> multiNew = new a2dDragMultiNewTool(scene.controller.Get(), objects);
        multiNew->AdjustRenderOptions();
        EXPECT_FALSE(multiNew->GetRenderOriginal() || multiNew->GetRenderEditcopy() ||
                     multiNew->GetRenderEditcopyOnTop() || multiNew->GetRenderEditcopyRectangle())
            << mode;
    }
}

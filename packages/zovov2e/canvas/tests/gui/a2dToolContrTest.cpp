// The tool stack of a drawing part: the event walk from the top tool down, pushes
// and pops with their notifications, busy mode inside the tool's own undo group,
// one-shot tools, the cursors they leave, and the tool and edit objects.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dToolContr.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommand.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
// Adds delta to a counter; undone, takes it off again.
class CountCommand : public a2dCommand
{
public:
    CountCommand(int& counter, int delta) : m_counter(counter), m_delta(delta) {}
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

// A tool that plays a script on left-button presses and writes down what reached it.
class ScriptTool : public a2dBaseTool
{
public:
    // The press handler: answers whether the press is handled.
    typedef std::function<bool(ScriptTool&)> Script;

    ScriptTool(a2dToolContr* controller, const std::string& name, std::vector<std::string>* journal = nullptr)
        : a2dBaseTool(controller), m_name(name), m_journal(journal)
    {
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
            ++m_presses;
            if (m_journal)
                m_journal->push_back(m_name);
            if (!(m_script && m_script(*this)))
                event.Skip();
        });
        Bind(wxEVT_COM_EVENT, [this](a2dComEvent& event) {
            a2dNamedProperty* value = event.GetProperty();
            m_signals.push_back(event.GetId());
            m_values.push_back(value ? value->GetRefObjectOrNull() : nullptr);
            event.Skip();
        });
    }
    bool CanPop() override { return m_mayPop; }
    wxString GetCommandGroupName() const override { return wxString::FromUTF8(m_name); }

    std::string m_name;
    std::vector<std::string>* m_journal;
    Script m_script;
    int m_presses = 0;
    bool m_mayPop = true;
    std::vector<int> m_signals;
    std::vector<wxObject*> m_values;
};

// A drawing shown by a drawing part without a window, with a tool controller.
struct ToolStackScene
{
    a2dDrawingPart* previous = a2dCanvasGlobals->GetActiveDrawingPart();
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("stack");
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 100);
    a2dSmrtPtr<a2dToolContr> controller;
    std::vector<std::string> journal;

    ToolStackScene()
    {
        part->SetShowObject(drawing->GetRootObject());
        controller = new a2dToolContr(part.Get());
    }
    ~ToolStackScene()
    {
        part->SetCanvasToolContr(nullptr);
        part->SetShowObject(nullptr);
        a2dCanvasGlobals->SetActiveDrawingPart(previous);
    }
    a2dSmrtPtr<ScriptTool> Push(const std::string& name)
    {
        a2dSmrtPtr<ScriptTool> tool = new ScriptTool(controller.Get(), name, &journal);
        EXPECT_TRUE(controller->PushTool(tool.Get()));
        return tool;
    }
    bool Press()
    {
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        return controller->ProcessEvent(press);
    }
    a2dCanvasCommandProcessor* Processor() const { return drawing->GetCanvasCommandProcessor(); }
};
} // namespace

TEST(a2dToolContrTest, AnUnhandledEventIsOfferedOnceToEveryToolFromTheTopDown)
{
    ToolStackScene scene;
    scene.Push("bottom");
    a2dSmrtPtr<ScriptTool> middle = scene.Push("middle");
    scene.Push("top");
    EXPECT_FALSE(scene.Press());
    EXPECT_EQ(scene.journal, (std::vector<std::string>{ "top", "middle", "bottom" }));

    // The first tool that handles it ends the walk.
    scene.journal.clear();
    middle->m_script = [](ScriptTool&) { return true; };
    EXPECT_TRUE(scene.Press());
    EXPECT_EQ(scene.journal, (std::vector<std::string>{ "top", "middle" }));
}

TEST(a2dToolContrTest, AToolPushedWhileHandlingAnEventSeesTheSameEvent)
{
    ToolStackScene scene;
    a2dSmrtPtr<ScriptTool> bottom = scene.Push("bottom");
    a2dSmrtPtr<ScriptTool> top = scene.Push("top");
    a2dSmrtPtr<ScriptTool> pushed = new ScriptTool(scene.controller.Get(), "pushed", &scene.journal);
    top->m_script = [&](ScriptTool& self) {
        if (self.m_presses == 1)
            scene.controller->PushTool(pushed.Get());
        return false;
    };
    EXPECT_FALSE(scene.Press());
    ASSERT_GE(scene.journal.size(), 2u);
    EXPECT_EQ(scene.journal[0], "top");
    EXPECT_EQ(scene.journal[1], "pushed");
    EXPECT_EQ(pushed->m_presses, 1);
    EXPECT_EQ(bottom->m_presses, 1);
    EXPECT_EQ(scene.controller->GetFirstTool(), pushed.Get());
}

TEST(a2dToolContrTest, AToolThatStopsItselfIsPoppedAndTheToolBelowGetsTheEvent)
{
    ToolStackScene scene;
    a2dSmrtPtr<ScriptTool> below = scene.Push("below");
    a2dSmrtPtr<ScriptTool> top = scene.Push("top");
    top->m_script = [](ScriptTool& self) {
        self.StopTool();
        return true;
    };
    below->m_script = [](ScriptTool&) { return true; };
    below->m_signals.clear();
    below->m_values.clear();

    EXPECT_TRUE(scene.Press());
    EXPECT_EQ(scene.journal, (std::vector<std::string>{ "top", "below" }));
    EXPECT_EQ(scene.controller->GetFirstTool(), below.Get());
    EXPECT_EQ(scene.controller->GetToolCount(), 1u);
    EXPECT_FALSE(top->GetActive());
    ASSERT_EQ(below->m_signals.size(), 1u);
    EXPECT_EQ(below->m_signals[0], a2dToolContr::toolPoppedSignal);
    EXPECT_EQ(below->m_values[0], top.Get());

    // A tool stopped outside the walk goes at the controller's next event.
    below->StopTool();
    EXPECT_EQ(scene.controller->GetToolCount(), 1u);
    EXPECT_FALSE(scene.Press());
    EXPECT_EQ(scene.controller->GetToolCount(), 0u);
}

TEST(a2dToolContrTest, AHandlerThatEmptiesTheStackEndsTheWalkWithItsResult)
{
    for (bool handles : { true, false })
    {
        ToolStackScene scene;
        a2dSmrtPtr<ScriptTool> below = scene.Push("below");
        a2dSmrtPtr<ScriptTool> top = scene.Push("top");
        top->m_script = [&](ScriptTool&) {
            scene.controller->PopAllTools(true);
            return handles;
        };
        EXPECT_EQ(scene.Press(), handles);
        EXPECT_EQ(below->m_presses, 0);
        EXPECT_EQ(scene.controller->GetToolCount(), 0u);
    }
}

TEST(a2dToolContrTest, PushAndPopNotifyTheToolsAndActivateOnlyTheTop)
{
    ToolStackScene scene;
    a2dSmrtPtr<ScriptTool> first = scene.Push("first");
    ASSERT_EQ(first->m_signals.size(), 1u);
    EXPECT_EQ(first->m_signals[0], a2dToolContr::ToolPushedId);
    first->m_signals.clear();
    first->m_values.clear();

    a2dSmrtPtr<ScriptTool> second = scene.Push("second");
    ASSERT_EQ(first->m_signals.size(), 1u);
    EXPECT_EQ(first->m_signals[0], a2dToolContr::ToolBeforePushId);
    EXPECT_EQ(first->m_values[0], second.Get());
    EXPECT_EQ(second->m_signals, (std::vector<int>{ a2dToolContr::toolPushedSignal }));
    EXPECT_FALSE(first->GetActive());
    EXPECT_TRUE(second->GetActive());

    // CanPop is asked only when the pop is no abort.
    second->m_mayPop = false;
    a2dSmrtPtr<a2dBaseTool> popped;
    EXPECT_FALSE(scene.controller->PopTool(popped, false));
    EXPECT_FALSE(popped);
    EXPECT_EQ(scene.controller->GetFirstTool(), second.Get());
    EXPECT_FALSE(second->GetStopTool());
    EXPECT_TRUE(scene.controller->PopTool(popped, true));
    EXPECT_EQ(popped, second.Get());
    EXPECT_TRUE(second->GetStopTool());
    EXPECT_EQ(first->m_signals.back(), a2dToolContr::toolPoppedSignal);
    EXPECT_EQ(first->m_values.back(), second.Get());
    EXPECT_FALSE(second->GetActive());

    // A tool that refuses in OnPushed leaves the stack as it was.
    class Refusing : public a2dBaseTool
    {
    public:
        using a2dBaseTool::a2dBaseTool;
        bool OnPushed() override { return false; }
    };
    a2dSmrtPtr<a2dBaseTool> refusing = new Refusing(scene.controller.Get());
    EXPECT_FALSE(scene.controller->PushTool(refusing.Get()));
    EXPECT_EQ(scene.controller->GetFirstTool(), first.Get());
    EXPECT_EQ(scene.controller->GetToolCount(), 1u);

    // Queries and switches change nothing on the stack's order and tell nobody.
    scene.controller->AppendTool(second.Get());
    EXPECT_EQ(scene.controller->GetToolCount(), 2u);
    EXPECT_EQ(scene.controller->FindToolByName("a2dBaseTool"), first.Get());
    EXPECT_EQ(scene.controller->FindToolByName("a2dZoomTool"), nullptr);
    EXPECT_TRUE(scene.controller->DisableTool(second.Get()));
    EXPECT_FALSE(second->GetEvtHandlerEnabled());
    EXPECT_TRUE(scene.controller->EnableTool(second.Get(), true));
    EXPECT_TRUE(second->GetEvtHandlerEnabled());
    EXPECT_FALSE(first->GetEvtHandlerEnabled());
    EXPECT_TRUE(scene.controller->EnableToolByName("a2dBaseTool"));
    EXPECT_TRUE(first->GetEvtHandlerEnabled());
    EXPECT_FALSE(scene.controller->DisableToolByName("a2dZoomTool"));
    first->SetActive(false);
    EXPECT_TRUE(scene.controller->ActivateToolByName("a2dBaseTool"));
    EXPECT_TRUE(first->GetActive() && second->GetActive());
}

TEST(a2dToolContrTest, DisabledControllersAndToolsHandleNothing)
{
    a2dSmrtPtr<a2dToolContr> loose = new a2dToolContr;
    a2dSmrtPtr<ScriptTool> tool = new ScriptTool(loose.Get(), "loose");
    tool->m_script = [](ScriptTool&) { return true; };
    ASSERT_TRUE(loose->PushTool(tool.Get()));
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    EXPECT_FALSE(loose->GetEvtHandlerEnabled());
    EXPECT_FALSE(loose->ProcessEvent(press));
    EXPECT_EQ(tool->m_presses, 0);

    // Attached, it takes events; a disabled tool is passed over.
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100);
    loose->SetDrawingPart(part.Get());
    EXPECT_EQ(part->GetCanvasToolContr(), loose.Get());
    EXPECT_TRUE(loose->GetEvtHandlerEnabled());
    EXPECT_TRUE(loose->ProcessEvent(press));
    EXPECT_EQ(tool->m_presses, 1);
    loose->DisableTool(tool.Get());
    EXPECT_FALSE(loose->ProcessEvent(press));
    EXPECT_EQ(tool->m_presses, 1);

    // Leaving the part pops the tools and disables the controller again.
    loose->SetDrawingPart(nullptr);
    EXPECT_EQ(part->GetCanvasToolContr(), nullptr);
    EXPECT_FALSE(loose->GetEvtHandlerEnabled());
    EXPECT_EQ(loose->GetToolCount(), 0u);
    EXPECT_FALSE(loose->ProcessEvent(press));
}

TEST(a2dToolContrTest, TheAttachedHandlerSeesToolEventsFirst)
{
    ToolStackScene scene;
    a2dSmrtPtr<ScriptTool> tool = scene.Push("tool");
    a2dSmrtPtr<a2dToolEvtHandler> handler = new a2dToolEvtHandler;
    int seen = 0;
    bool take = false;
    handler->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent& event) {
        ++seen;
        if (!take)
            event.Skip();
    });
    tool->SetEventHandler(handler.Get());
    scene.Press();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(tool->m_presses, 1);
    take = true;
    EXPECT_TRUE(scene.Press());
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(tool->m_presses, 1);

    // The base handler passes change events on.
    a2dComEvent com(tool.Get(), a2dComEvent::sm_default);
    EXPECT_FALSE(handler->ProcessEvent(com));
}

TEST(a2dToolContrTest, FinishingOrAbortingAOneShotToolStopsItUnlessItWasHalted)
{
    struct Case
    {
        const char* what;
        bool abort;
        bool halted;
        bool stops;
    } cases[] = {
        { "finish", false, false, true },
        { "finish while halted", false, true, false },
        { "abort", true, false, true },
        { "abort while halted", true, true, true },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ToolStackScene scene;
        scene.Push("master");
        a2dSmrtPtr<ScriptTool> tool = scene.Push("oneshot");
        tool->SetOneShot(true);
        ASSERT_TRUE(tool->EnterBusyMode());
        tool->SetHalted(c.halted);
        if (c.abort)
            tool->AbortBusyMode();
        else
            tool->FinishBusyMode();
        EXPECT_FALSE(tool->GetBusy());
        EXPECT_EQ(tool->GetStopTool(), c.stops);
        // The stopped tool goes at the next event.
        scene.Press();
        EXPECT_EQ(scene.controller->GetToolCount(), c.stops ? 1u : 2u);
        EXPECT_EQ(tool->GetHalted(), c.halted);
    }
}

TEST(a2dToolContrTest, CursorsStayBalancedThroughBusyModeAndStopping)
{
    struct Case
    {
        const char* what;
        bool oneShot;
        bool busy;
        bool abort;
    } cases[] = {
        { "idle", false, false, false },   { "busy, finished", false, true, false },
        { "busy, aborted", false, true, true }, { "one-shot idle", true, false, false },
        { "one-shot busy, finished", true, true, false }, { "one-shot busy, aborted", true, true, true },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ToolStackScene scene;
        scene.Push("master");
        const size_t base = scene.part->GetCursorStackSize();
        a2dSmrtPtr<ScriptTool> tool = scene.Push("tool");
        EXPECT_EQ(scene.part->GetCursorStackSize(), base + 1);
        tool->SetOneShot(c.oneShot);
        if (c.busy)
        {
            ASSERT_TRUE(tool->EnterBusyMode());
            EXPECT_EQ(scene.part->GetCursorStackSize(), base + 2);
        }
        tool->StopTool(c.abort);
        EXPECT_TRUE(tool->GetStopTool());
        EXPECT_FALSE(tool->GetBusy());
        EXPECT_EQ(scene.part->GetCursorStackSize(), base);
        // A second stop does nothing.
        tool->StopTool(c.abort);
        EXPECT_EQ(scene.part->GetCursorStackSize(), base);
    }
}

TEST(a2dToolContrTest, AbortUndoesTheToolsOwnGroupOnlyAndDropsItsRedo)
{
    ToolStackScene scene;
    int value = 0;
    // The user's own earlier command.
    scene.Processor()->Submit(new CountCommand(value, 1));
    a2dSmrtPtr<ScriptTool> master = scene.Push("master");
    a2dSmrtPtr<ScriptTool> tool = scene.Push("editing");

    ASSERT_TRUE(tool->EnterBusyMode());
    ASSERT_TRUE(tool->GetCommandGroup());
    EXPECT_EQ(tool->GetCommandGroup()->GetGroupName(), "editing");
    scene.Processor()->Submit(new CountCommand(value, 10));
    scene.Processor()->Submit(new CountCommand(value, 100));
    EXPECT_EQ(value, 111);
    tool->AbortBusyMode();
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(tool->GetCommandGroup());
    EXPECT_FALSE(scene.Processor()->CanRedo());
    EXPECT_TRUE(scene.Processor()->CanUndo());

    // Busy without a group: aborting leaves the user's command alone.
    ASSERT_TRUE(tool->EnterBusyModeNoGroup());
    EXPECT_FALSE(tool->GetCommandGroup());
    tool->AbortBusyMode();
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(scene.Processor()->CanUndo());

    // A tool below the top keeps its group open; its abort undoes nothing.
    ASSERT_TRUE(master->EnterBusyMode());
    a2dSmrtPtr<a2dCommandGroup> open = master->GetCommandGroup();
    scene.Processor()->Submit(new CountCommand(value, 5));
    EXPECT_TRUE(scene.controller->GetFirstTool() == tool.Get());
    master->CloseCommandGroup();
    EXPECT_EQ(master->GetCommandGroup(), open.Get());
    EXPECT_TRUE(open->IsActive());
    master->AbortBusyMode();
    EXPECT_EQ(value, 6);
    EXPECT_EQ(master->GetCommandGroup(), open.Get());
    EXPECT_TRUE(open->IsActive());

    // On top again, the group closes; finishing keeps what was done.
    a2dSmrtPtr<a2dBaseTool> popped;
    scene.controller->PopTool(popped, true);
    master->CloseCommandGroup();
    EXPECT_FALSE(master->GetCommandGroup());
    EXPECT_FALSE(open->IsActive());
    EXPECT_EQ(value, 6);
}

TEST(a2dToolContrTest, CommandGroupsAreNamedAfterTheToolAndOpenedOnce)
{
    ToolStackScene scene;
    a2dSmrtPtr<ScriptTool> tool = scene.Push("Drag object");
    tool->OpenCommandGroup(true);
    a2dSmrtPtr<a2dCommandGroup> group = tool->GetCommandGroup();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetGroupName(), "Drag object (continued)");
    tool->OpenCommandGroup(false);
    EXPECT_EQ(tool->GetCommandGroup(), group.Get());
    A2D_EXPECT_ASSERT(tool->OpenCommandGroupNamed("other"), "Unclosed command group");
    tool->CloseCommandGroup();
    EXPECT_TRUE(group->IsActive());
    scene.Processor()->CommandGroupEnd(group.Get());

    // A drawing that may not be edited refuses busy mode, unless the tool does not check.
    scene.drawing->SetMayEdit(false);
    a2dTest::ClearLogs();
    EXPECT_FALSE(tool->EnterBusyMode());
    EXPECT_TRUE(a2dTest::LogContains("You may not edit this drawing", wxLOG_Warning));
    EXPECT_FALSE(tool->GetBusy());
    tool->SetCheckEditable(false);
    EXPECT_TRUE(tool->EnterBusyModeNoGroup());
    A2D_EXPECT_ASSERT(tool->EnterBusyModeNoGroup(), "!m_busy");
    tool->FinishBusyMode();
    A2D_EXPECT_ASSERT(tool->FinishBusyMode(), "m_busy");
    scene.drawing->SetMayEdit(true);
}

TEST(a2dToolContrTest, ReleasingThePartAbortsBusyToolsOnTheLivingDrawing)
{
    int value = 0;
    ToolStackScene scene;
    a2dSmrtPtr<ScriptTool> tool = scene.Push("tool");
    ASSERT_TRUE(tool->EnterBusyMode());
    scene.Processor()->Submit(new CountCommand(value, 7));

    // A part that takes another controller releases the old one: its tools abort.
    a2dSmrtPtr<a2dToolContr> other = new a2dToolContr(scene.part.Get());
    EXPECT_EQ(scene.part->GetCanvasToolContr(), other.Get());
    EXPECT_EQ(scene.controller->GetDrawingPart(), nullptr);
    EXPECT_EQ(scene.controller->GetToolCount(), 0u);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(scene.Processor()->CanRedo());

    // A part that dies does the same for the tools of its controller.
    a2dSmrtPtr<a2dDrawingPart> dying = new a2dDrawingPart(100, 100);
    dying->SetShowObject(scene.drawing->GetRootObject());
    a2dSmrtPtr<ScriptTool> busy;
    {
        a2dToolContr* controller = new a2dToolContr(dying.Get());
        busy = new ScriptTool(controller, "busy");
        controller->PushTool(busy.Get());
    }
    ASSERT_TRUE(busy->EnterBusyMode());
    scene.Processor()->Submit(new CountCommand(value, 3));
    EXPECT_EQ(value, 3);
    dying = nullptr;
    EXPECT_EQ(busy->GetToolController(), nullptr);
    EXPECT_TRUE(busy->GetStopTool());
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(scene.Processor()->CanRedo());
}

TEST(a2dToolContrTest, ThePinHitMarginIsHalfThePinSizeInWorldUnits)
{
    ToolStackScene scene;
    a2dSmrtPtr<ScriptTool> tool = scene.Push("tool");
    a2dHabitat* habitat = scene.drawing->GetHabitat();
    ASSERT_TRUE(habitat);
    const double pinSize = habitat->GetPinSize();
    const bool worldSizes = a2dPin::sm_WorldSizes;
    const a2dAffineMatrix mapping = scene.part->GetDrawer2D()->GetUserToDeviceTransform();

    habitat->SetPinSize(8.0);
    a2dPin::sm_WorldSizes = true;
    EXPECT_DOUBLE_EQ(tool->GetHitMarginWorld(), 4.0);
    a2dPin::sm_WorldSizes = false;
    scene.part->GetDrawer2D()->SetUserToDeviceTransform(a2dAffineMatrix(2, 0, 0, 2, 0, 0));
    EXPECT_DOUBLE_EQ(tool->GetHitMarginWorld(), 2.0);

    a2dSmrtPtr<ScriptTool> loose = new ScriptTool(nullptr, "loose");
    EXPECT_EQ(loose->GetHitMarginWorld(), 0.0);

    scene.part->GetDrawer2D()->SetUserToDeviceTransform(mapping);
    a2dPin::sm_WorldSizes = worldSizes;
    habitat->SetPinSize(pinSize);
}

TEST(a2dToolContrTest, EditAndDecorationObjectsAreTheToolsChildrenOfItsParent)
{
    ToolStackScene scene;
    a2dSmrtPtr<ScriptTool> tool = scene.Push("tool");
    a2dCanvasObject* root = scene.drawing->GetRootObject();
    EXPECT_EQ(tool->GetParentObject(), root);

    a2dSmrtPtr<a2dRect> edit = new a2dRect(0, 0, 10, 10);
    a2dSmrtPtr<a2dRect> decoration = new a2dRect(0, 0, 5, 5);
    a2dSmrtPtr<a2dRect> plain = new a2dRect(0, 0, 5, 5);
    root->Append(plain.Get());
    tool->AddEditobject(edit.Get());
    tool->AddDecorationObject(decoration.Get());
    EXPECT_EQ(root->FindChild(edit.Get()), edit.Get());
    EXPECT_EQ(root->FindChild(decoration.Get()), decoration.Get());
    for (a2dRect* object : { edit.Get(), decoration.Get() })
    {
        EXPECT_TRUE(object->GetToolOwned());
        EXPECT_FALSE(object->GetSnapTo());
        EXPECT_EQ(a2dCanvasObject::PROPID_ViewSpecific->GetPropertyValue(object).Get(), scene.part.Get());
    }
    EXPECT_EQ(a2dCanvasObject::PROPID_ToolObject->GetPropertyValue(edit.Get()), static_cast<void*>(tool.Get()));
    EXPECT_TRUE(a2dCanvasObject::PROPID_ToolDecoration->GetPropertyValue(decoration.Get()));
    EXPECT_EQ(decoration->GetHitFlags(), a2dCanvasObject::hit_non);

    // Only tool objects are taken out.
    tool->RemoveEditobject(plain.Get());
    tool->RemoveEditobject(decoration.Get());
    EXPECT_EQ(root->FindChild(plain.Get()), plain.Get());
    EXPECT_EQ(root->FindChild(decoration.Get()), decoration.Get());
    tool->RemoveEditobject(edit.Get());
    EXPECT_EQ(root->FindChild(edit.Get()), nullptr);
    tool->RemoveAllDecorObjects();
    EXPECT_EQ(root->FindChild(decoration.Get()), nullptr);
    EXPECT_EQ(root->FindChild(plain.Get()), plain.Get());
}

TEST(a2dToolContrTest, SnapSwitchGoesToTheDrawingsRestrictionEngine)
{
    ToolStackScene scene;
    a2dHabitat* habitat = scene.drawing->GetHabitat();
    a2dSmrtPtr<a2dRestrictionEngine> kept = habitat->GetRestrictionEngine();
    a2dSmrtPtr<a2dRestrictionEngine> engine = new a2dRestrictionEngine;
    habitat->SetRestrictionEngine(engine.Get());
    // Counts the engine's change notifications.
    struct Listener : wxEvtHandler
    {
        void OnCom(a2dComEvent& event)
        {
            if (event.GetId() == a2dRestrictionEngine::sig_changed)
                ++signals;
            event.Skip();
        }
        int signals = 0;
    } listener;
    engine->Bind(wxEVT_COM_EVENT, &Listener::OnCom, &listener);
    int& signals = listener.signals;
    // A new controller starts with snapping off.
    a2dSmrtPtr<a2dToolContr> fresh = new a2dToolContr(scene.part.Get());
    EXPECT_FALSE(engine->GetSnap());
    EXPECT_EQ(signals, 1);
    fresh->SetSnap(true);
    EXPECT_TRUE(fresh->GetSnap());
    EXPECT_TRUE(engine->GetSnap());
    EXPECT_EQ(signals, 2);
    fresh->SetSnap(false);
    EXPECT_FALSE(engine->GetSnap());
    // The corridor goes to the top tool; without one that is a caller's mistake.
    A2D_EXPECT_ASSERT(fresh->SetCorridor(a2dCorridor()), "No tool set in controller");
    engine->Unbind(wxEVT_COM_EVENT, &Listener::OnCom, &listener);
    habitat->SetRestrictionEngine(kept.Get());
}

TEST(a2dToolContrTest, ToolPropertiesAreFoundByName)
{
    ToolStackScene scene;
    a2dSmrtPtr<ScriptTool> tool = scene.Push("tool");
    tool->SetLayer(3);
    a2dSmrtPtr<a2dNamedProperty> layer = tool->FindPropertyByName("Layer");
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->GetId(), a2dBaseTool::PROPID_Layer);
    EXPECT_TRUE(a2dBaseTool::PROPID_Fill->CheckFlags(0x02 | 0x40));
    EXPECT_TRUE(a2dBaseTool::PROPID_Stroke->CheckFlags(0x02 | 0x40));
    tool->SetFill(a2dFill(wxColour(1, 2, 3)));
    tool->SetStroke(a2dStroke(wxColour(4, 5, 6)));
    a2dPropertyList styles;
    tool->CollectProperties(styles, nullptr, 0x40);
    EXPECT_EQ(styles.size(), 2u);
    A2D_EXPECT_ASSERT(a2dBaseTool::AddPropertyId(new a2dPropertyIdBool("Stop", 0, false)), "already exists");
    EXPECT_EQ(a2dBaseTool::PropertyIdRegistry().size(), 5u);
}

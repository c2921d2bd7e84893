// Drawings: root object, layer setup, modification count through the drawing's own
// processor, event order, cameleons, copies; the processor's submit rules, undo
// after dropping the selection, many objects in one step, menu bindings and ids.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasTestObjects.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasMenuItems.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingCommandIds.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dWalker_SetRoot.h"
#include "general/a2dCommandException.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dPropertyEditEvent.h"

#include <functional>
#include <vector>

typedef a2dCanvasObjectFlags F;

namespace
{
// A command whose checks answer as told; it counts its runs and may throw.
class ScriptedCommand : public a2dCommand
{
public:
    explicit ScriptedCommand(bool doResult = true, bool preDo = false, bool postDo = false,
                             a2dCanvasObject* target = nullptr)
        : a2dCommand(true, a2dCommandId::NoCommandId(), a2dCommandId::NoCommandTypeId(), "Scripted"),
          m_doResult(doResult), m_preDo(preDo), m_postDo(postDo), m_target(target)
    {
    }

    bool PreDo() override { return m_preDo; }
    bool PostDo() override { return m_postDo; }
    bool Do() override
    {
        if (m_throw)
            throw a2dCommandException("broken % command");
        ++m_done;
        if (m_target)
            m_target->SetName(m_target->GetName() + "+");
        return m_doResult;
    }
    bool Undo() override
    {
        ++m_undone;
        if (m_target)
            m_target->SetName(m_target->GetName().RemoveLast());
        return true;
    }
    a2dCommand* CloneAndBind(a2dObject* object) override
    {
        return new ScriptedCommand(m_doResult, m_preDo, m_postDo, dynamic_cast<a2dCanvasObject*>(object));
    }

    bool m_doResult;
    bool m_preDo;
    bool m_postDo;
    bool m_throw = false;
    int m_done = 0;
    int m_undone = 0;
    a2dCanvasObjectPtr m_target;
};

// Records the events a handler sees, in order, and whether it let them pass.
class RecordingHandler : public wxEvtHandler
{
public:
    explicit RecordingHandler(bool skip = true) : m_skip(skip) {}
    bool ProcessEvent(wxEvent& event) override
    {
        m_types.push_back(event.GetEventType());
        if (event.GetEventType() == a2dEVT_DRAWING_MODIFIED)
            m_deltas.push_back(static_cast<a2dDrawingEvent&>(event).GetModificationDelta());
        if (m_log)
            m_log->push_back(m_name);
        event.Skip(m_skip);
        return !m_skip;
    }
    size_t Count(wxEventType type) const { return std::count(m_types.begin(), m_types.end(), type); }

    bool m_skip;
    std::vector<wxEventType> m_types;
    std::vector<int> m_deltas;
    std::vector<wxString>* m_log = nullptr;
    wxString m_name;
};

// The drawing's last handler in the toolkit's chain.
struct ChainedDrawing
{
    ChainedDrawing() : drawing(new a2dDrawing) { drawing->SetNextHandler(&next); }
    ~ChainedDrawing() { drawing->SetNextHandler(nullptr); }
    RecordingHandler next;
    a2dSmrtPtr<a2dDrawing> drawing;
};
} // namespace

// ----------------------------------------------------------------------------
// construction and copies
// ----------------------------------------------------------------------------

TEST(a2dDrawingTest, NewDrawingHasAnEmptyRootAndCopiesTheHabitatsLayerSetup)
{
    a2dHabitat* global = a2dCanvasGlobals->GetHabitat();
    ASSERT_TRUE(global);
    a2dSmrtPtr<a2dLayers> globalLayers = new a2dLayers;
    globalLayers->AddIfMissing(3);
    global->SetLayerSetup(globalLayers);

    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("page");
    global->SetLayerSetup(nullptr);

    EXPECT_EQ(drawing->GetHabitat(), global);
    EXPECT_EQ(drawing->GetName(), "page");
    a2dCanvasObject* root = drawing->GetRootObject();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetPosX(), 0.0);
    EXPECT_EQ(root->GetPosY(), 0.0);
    EXPECT_FALSE(root->HasChildren());
    EXPECT_EQ(root->GetRoot(), drawing.Get());
    EXPECT_EQ(drawing->GetCanvasCommandProcessor()->GetCurrentParent(), root);
    EXPECT_EQ(drawing->GetModifiedCount(), 0);

    a2dLayers* own = drawing->GetLayerSetup();
    ASSERT_TRUE(own);
    EXPECT_NE(own, globalLayers.Get());
    EXPECT_EQ(own->GetRoot(), drawing.Get());
    EXPECT_EQ(own->GetLayerIndex().count(3), 1u);
}

TEST(a2dDrawingTest, CopyHasItsOwnObjectsAndNoParentHandler)
{
    RecordingHandler owner;
    a2dSmrtPtr<a2dDrawing> original = new a2dDrawing;
    original->SetParent(&owner);
    original->Append(new TestRect(0, 0, 5, 5, "box"));
    original->SetDescription("kept");

    a2dSmrtPtr<a2dDrawing> copy = dynamic_cast<a2dDrawing*>(original->Clone(a2dObject::clone_deep));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetParent(), nullptr);
    EXPECT_EQ(copy->GetDescription(), "");
    ASSERT_NE(copy->GetRootObject(), original->GetRootObject());
    a2dCanvasObject* box = copy->GetRootObject()->Find("box");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetRoot(), copy.Get());

    // Changes of the copy never reach the original's owner.
    copy->Modify(true);
    EXPECT_EQ(owner.Count(a2dEVT_DRAWING_MODIFIED), 0u);
    original->SetParent(nullptr);
}

TEST(a2dDrawingTest, NullLayerSetupWithoutDefaultsStillAnnouncesTheChange)
{
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
    habitat->SetLayerSetup(nullptr);
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing(wxEmptyString, habitat);
    drawing->SetUseGlobalLayerSetup(false);
    std::vector<a2dObject*> values;
    int announced = 0;
    drawing->Bind(wxEVT_COM_EVENT, [&](a2dComEvent& event) {
        if (event.GetId() == a2dDrawing::sm_changedLayerSetup)
            ++announced;
        event.Skip();
    });
    drawing->SetLayerSetup(new a2dLayers);
    ASSERT_TRUE(drawing->GetLayerSetup());
    drawing->SetLayerSetup(nullptr);
    EXPECT_EQ(drawing->GetLayerSetup(), nullptr);
    EXPECT_EQ(announced, 2);
}

TEST(a2dDrawingTest, NullRootIsRefused)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dCanvasObject* root = drawing->GetRootObject();
    a2dTest::AssertScope scope;
    drawing->SetRootObject(nullptr);
    EXPECT_TRUE(scope.Saw("a2dDrawing its root object can not be NULL"));
    EXPECT_EQ(drawing->GetRootObject(), root);
}

TEST(a2dDrawingTest, SetRootWalkStopsAtANestedDrawing)
{
    a2dSmrtPtr<a2dDrawing> outer = new a2dDrawing;
    a2dSmrtPtr<a2dDrawing> inner = new a2dDrawing;
    TestRect* innerRect = new TestRect(0, 0, 1, 1, "inner");
    inner->Append(innerRect);
    a2dWalker_SetRoot walker(outer);
    walker.Start(inner);
    EXPECT_EQ(innerRect->GetRoot(), inner.Get());
}

// ----------------------------------------------------------------------------
// modification count and submitting
// ----------------------------------------------------------------------------

TEST(a2dDrawingTest, ModificationCountFollowsStoredCommands)
{
    struct Case
    {
        const char* name;
        bool store;
        bool doResult;
        bool preDo;
        bool throws;
        bool submitted;
        int count;
        bool inHistory;
    };
    const Case cases[] = {
        {"stored", true, true, false, false, true, 1, true},
        {"unstored", false, true, false, false, true, 0, false},
        {"failed Do after a passing PreDo", true, false, true, false, true, 0, true},
        {"all checks fail", true, false, false, false, false, 0, false},
        {"exception", true, true, true, true, false, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        a2dTheGeneralGlobal->ClearErrors();
        a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
        a2dCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
        a2dSmrtPtr<ScriptedCommand> command = new ScriptedCommand(c.doResult, c.preDo);
        command->m_throw = c.throws;

        EXPECT_EQ(processor->Submit(command, c.store), c.submitted);
        EXPECT_EQ(drawing->GetModifiedCount(), c.count);
        EXPECT_EQ(processor->GetCurrentCommand() == command.Get(), c.inHistory);
        EXPECT_EQ(command->GetCommandProcessor(), processor);
        if (c.throws)
        {
            ASSERT_EQ(a2dTheGeneralGlobal->GetErrors().size(), 1u);
            EXPECT_EQ(a2dTheGeneralGlobal->GetErrors()[0].GetErrorCode(), a2dError_CommandError.GetErrorCode());
            EXPECT_EQ(a2dTheGeneralGlobal->GetErrors()[0].GetErrorMessage(), "broken % command");
            EXPECT_TRUE(processor->GetRootGroup()->GetSubCommands().empty());
        }
    }
}

TEST(a2dDrawingTest, UndoAndRedoSendOneModificationEventEach)
{
    ChainedDrawing chained;
    a2dDrawing* drawing = chained.drawing.Get();
    a2dCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    processor->Submit(new ScriptedCommand);
    processor->Undo();
    EXPECT_EQ(drawing->GetModifiedCount(), 0);
    processor->Redo();
    EXPECT_EQ(drawing->GetModifiedCount(), 1);
    // The drawing's own handler lets every modification event pass on.
    EXPECT_EQ(chained.next.m_deltas, (std::vector<int>{1, -1, 1}));
    // The drawing consumes the processor's done, undone and redone events.
    EXPECT_EQ(chained.next.Count(a2dEVT_COMMAND_DO), 0u);
    EXPECT_EQ(chained.next.Count(a2dEVT_COMMAND_UNDO), 0u);
}

TEST(a2dDrawingTest, SubmitMultipleMakesOneUndoStep)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    a2dCanvasObjectList objects;
    for (const char* name : {"a", "b", "c"})
        objects.push_back(new TestRect(0, 0, 1, 1, name));

    a2dCanvasObjectList empty;
    EXPECT_TRUE(processor->SubmitMultiple(new ScriptedCommand, &empty, true));
    EXPECT_EQ(processor->GetCurrentCommand(), nullptr);

    EXPECT_TRUE(processor->SubmitMultiple(new ScriptedCommand, &objects, true));
    const a2dCommandList& history = processor->GetRootGroup()->GetSubCommands();
    ASSERT_EQ(history.size(), 1u);
    a2dCommandGroup* group = history[0]->IsCommandGroup();
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->GetGroupName().StartsWith("Multiple Scripted"));
    EXPECT_EQ(group->GetSubCommands().size(), 3u);
    for (const char* name : {"a+", "b+", "c+"})
        EXPECT_TRUE(objects.Find(name)) << name;
    EXPECT_EQ(drawing->GetModifiedCount(), 3);

    EXPECT_TRUE(processor->Undo());
    for (const char* name : {"a", "b", "c"})
        EXPECT_TRUE(objects.Find(name)) << name;
    EXPECT_EQ(drawing->GetModifiedCount(), 0);

    // Without a group nothing is stored or counted.
    EXPECT_TRUE(processor->SubmitMultiple(new ScriptedCommand, &objects, false));
    EXPECT_EQ(drawing->GetModifiedCount(), 0);
    EXPECT_EQ(processor->GetRootGroup()->GetSubCommands().size(), 1u);
}

TEST(a2dDrawingTest, UndoDropsTheSelectionOfTheActivePart)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100);
    part->SetShowObject(drawing->GetRootObject());
    a2dCanvasGlobals->SetActiveDrawingPart(part);
    TestRect* first = new TestRect(0, 0, 1, 1, "first");
    TestRect* second = new TestRect(0, 0, 1, 1, "second");
    drawing->Append(first);
    drawing->Append(second);
    first->SetSpecificFlags(true, F::SELECTED);
    second->SetSpecificFlags(true, F::SELECTED2);
    drawing->SetUpdatesPending(false);

    drawing->GetCanvasCommandProcessor()->Submit(new ScriptedCommand);
    EXPECT_TRUE(drawing->GetCanvasCommandProcessor()->Undo());
    EXPECT_FALSE(first->GetFlag(F::SELECTED));
    EXPECT_FALSE(second->GetFlag(F::SELECTED2));
    EXPECT_TRUE(first->GetPending());
    EXPECT_TRUE(drawing->GetUpdatesPending());
    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
}

TEST(a2dDrawingTest, CurrentParentIsTheRootOrADirectChild)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    a2dCanvasObject* root = drawing->GetRootObject();
    TestRect* child = new TestRect(0, 0, 1, 1, "child");
    TestRect* grandChild = new TestRect(0, 0, 1, 1, "grandchild");
    drawing->Append(child);
    child->Append(grandChild);

    processor->SetCurrentCanvasObject(child);
    EXPECT_TRUE(processor->SetCurrentParent(child));
    EXPECT_EQ(processor->GetCurrentParent(), child);
    EXPECT_EQ(processor->GetCurrentCanvasObject(), nullptr);
    EXPECT_TRUE(processor->SetCurrentParent(child));

    processor->SetCurrentCanvasObject(child);
    EXPECT_FALSE(processor->SetCurrentParent(grandChild));
    EXPECT_EQ(processor->GetCurrentParent(), root);
    EXPECT_EQ(processor->GetCurrentCanvasObject(), nullptr);
    EXPECT_TRUE(processor->SetCurrentParent(nullptr));
}

TEST(a2dDrawingTest, MeasuringNotifiesAndStoresTheLastPoint)
{
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing(wxEmptyString, habitat);
    a2dCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    std::vector<int> signals;
    processor->Bind(wxEVT_COM_EVENT, [&](a2dComEvent& event) { signals.push_back(event.GetId()); });
    processor->ClearMeasurements();
    processor->SetMeasurePoint(1, 2);
    processor->AddMeasurePoint(3, 4);
    EXPECT_EQ(signals, (std::vector<int>{a2dCanvasCommandProcessor::sm_clearMeasurements,
                                         a2dCanvasCommandProcessor::sm_moveMeasurePoint,
                                         a2dCanvasCommandProcessor::sm_addMeasurePoint}));
    EXPECT_EQ(processor->GetMeasureX(), 1.0);
    EXPECT_EQ(processor->GetMeasureY(), 2.0);
    EXPECT_EQ(habitat->GetLastPointMeasuredX(), 3.0);
    EXPECT_EQ(habitat->GetLastPointMeasuredY(), 4.0);
}

// ----------------------------------------------------------------------------
// events
// ----------------------------------------------------------------------------

TEST(a2dDrawingTest, ParentHandlerSeesEveryEventFirst)
{
    std::vector<wxString> order;
    RecordingHandler parent;
    parent.m_log = &order;
    parent.m_name = "parent";
    ChainedDrawing chained;
    chained.next.m_log = &order;
    chained.next.m_name = "next";
    chained.drawing->SetParent(&parent);
    chained.drawing->Bind(a2dEVT_DRAWING_MODIFIED, [&](a2dDrawingEvent& event) {
        order.push_back("bound");
        event.Skip();
    });

    chained.drawing->Modify(true);
    EXPECT_EQ(order, (std::vector<wxString>{"parent", "bound", "next"}));
    chained.drawing->SetParent(nullptr);
}

TEST(a2dDrawingTest, CameleonEventsStopAtTheDrawing)
{
    struct Case
    {
        const char* name;
        std::function<a2dCanvasObject*(a2dCameleon*)> make;
        bool announced;
    };
    const Case cases[] = {
        {"cameleon", [](a2dCameleon* cameleon) { return cameleon; }, true},
        {"instance", [](a2dCameleon* cameleon) { return new a2dCameleonInst(0, 0, cameleon->GetSymbol(true)); }, true},
        {"plain object", [](a2dCameleon*) { return new a2dCanvasObject; }, false},
    };
    for (bool prepend : {false, true})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            ChainedDrawing chained;
            std::vector<a2dCameleon*> seen;
            chained.drawing->Bind(a2dEVT_CAMELEON, [&](a2dCameleonEvent& event) {
                seen.push_back(event.GetCameleon());
                EXPECT_EQ(event.GetEventObject(), chained.drawing.Get());
                event.Skip();
            });
            a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("cam");
            a2dCanvasObject* object = c.make(cameleon);
            if (prepend)
                chained.drawing->Prepend(object);
            else
                chained.drawing->Append(object);
            EXPECT_EQ(chained.drawing->GetRootObject()->FindChild(object), object);
            EXPECT_EQ(seen, c.announced ? std::vector<a2dCameleon*>{cameleon.Get()} : std::vector<a2dCameleon*>{});
            EXPECT_EQ(chained.next.Count(a2dEVT_CAMELEON), 0u);
        }
}

TEST(a2dDrawingTest, ArrangeCameleonsFillsRowsOfTheGivenLength)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    std::vector<a2dCameleon*> cameleons;
    for (int i = 0; i < 5; ++i)
    {
        a2dCameleon* cameleon = new a2dCameleon(wxString::Format("c%d", i));
        cameleon->Append(new TestRect(0, 0, 10, 20, "shape"));
        cameleons.push_back(cameleon);
        drawing->Append(cameleon);
    }
    drawing->Append(new TestRect(7, 7, 1, 1, "other"));
    drawing->ArrangeCameleons(3);

    const double w = cameleons[0]->GetBbox().GetWidth();
    const double h = cameleons[0]->GetBbox().GetHeight();
    const double row1 = 50 + h - 1;
    const double row2 = row1 + h - 1;
    const double expected[5][2] = {{50, row1}, {50 + w + 1, row1}, {50 + 2 * (w + 1), row1}, {50, row2},
                                   {50 + w + 1, row2}};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_DOUBLE_EQ(cameleons[i]->GetPosX(), expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(cameleons[i]->GetPosY(), expected[i][1]) << i;
    }
    EXPECT_EQ(drawing->GetRootObject()->Find("other")->GetPosX(), 7.0);
}

// ----------------------------------------------------------------------------
// the processor's bindings and the module's ids
// ----------------------------------------------------------------------------

TEST(a2dDrawingTest, ProcessorPassesUnboundMenusOnAndConsumesPropertyEdits)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    RecordingHandler next;
    processor->SetNextHandler(&next);

    wxCommandEvent unbound(wxEVT_MENU, wxWindow::NewControlId());
    processor->ProcessEvent(unbound);
    EXPECT_EQ(next.Count(wxEVT_MENU), 1u);

    a2dPropertyEditEvent edit(drawing.Get(), nullptr);
    EXPECT_TRUE(processor->ProcessEvent(edit));
    EXPECT_EQ(next.Count(a2dEVT_PROPERTY_EDIT), 0u);
    processor->SetNextHandler(nullptr);
}

TEST(a2dDrawingTest, CommandIdsAreRegisteredOnceInListOrder)
{
    ASSERT_EQ(a2dDrawingCommandIds::Count(), 77u);
    EXPECT_EQ(a2dDrawingCommandIds::At(0).GetName(), "SetLayerGroup");
    EXPECT_EQ(a2dDrawingCommandIds::At(76).GetName(), "SetCanvasObjectStyleCommand");
    EXPECT_EQ(&a2dCommandId::GetCommandByName("ToBackMask"), &a2dDrawingCommandIds::ToBackMask());
    EXPECT_EQ(&a2dCommand_AddObject::Id(), &a2dDrawingCommandIds::AddObject());
    EXPECT_EQ(&a2dCommand_ConnectPins::Id(), &a2dDrawingCommandIds::ConnectPins());
    EXPECT_EQ(&a2dCommand_DisConnectPins::Id(), &a2dDrawingCommandIds::DisConnectPins());

    {
        a2dTest::AssertScope scope;
        a2dCommandId duplicate("ShowDlgTrans");
        EXPECT_TRUE(scope.Saw("ShowDlgTrans"));
    }
    EXPECT_EQ(CmdMenu_PushTool_Zoom().GetIdName(), "CmdMenu_PushTool_Zoom");
    EXPECT_EQ(&CmdMenu_PushTool_Zoom(), &a2dMenuIdItem::GetItemByName("CmdMenu_PushTool_Zoom"));
    EXPECT_NE(CmdMenu_PushTool_Zoom().GetId(), CmdMenu_SetFont().GetId());
}

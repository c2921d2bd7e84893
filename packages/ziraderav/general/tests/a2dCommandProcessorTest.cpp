// The command processor's history, labels, queries and busy events, and the
// undoable property and variable commands.
#include "testsupport/a2dTestSupport.h"

#include "a2dTestObjects.h"
#include "general/a2dCommandException.h"
#include "general/a2dCommandProcessor.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dPropertyCommands.h"

#include <wx/utils.h>

namespace
{

// Records its calls by name; results can be set per command.
class StepCommand : public a2dCommand
{
public:
    StepCommand(const wxString& name, std::vector<wxString>* log)
        : a2dCommand(true, a2dCommandId::NoCommandId(), a2dCommandId::NoCommandTypeId(), name),
          m_log(log)
    {
    }
    bool Do() override
    {
        m_log->push_back("do " + GetName());
        if (m_throw)
            throw a2dCommandException("broken " + GetName());
        if (m_nested)
            m_cmp->Submit(m_nested);
        return m_doResult;
    }
    bool Undo() override
    {
        m_log->push_back("undo " + GetName());
        return m_undoResult;
    }
    bool PreDo() override { return m_preResult; }
    bool PostDo() override { return m_postResult; }

    std::vector<wxString>* m_log;
    bool m_doResult = true;
    bool m_undoResult = true;
    bool m_preResult = true;
    bool m_postResult = true;
    bool m_throw = false;
    a2dSmrtPtr<a2dCommand> m_nested;
};

// Listens to a processor's events.
class Listener : public TestObject
{
public:
    Listener()
    {
        wxEvtHandler::Bind(a2dEVT_COMMAND_BEGINBUSY, &Listener::OnBusy, this);
        wxEvtHandler::Bind(a2dEVT_COMMAND_ENDBUSY, &Listener::OnBusy, this);
        wxEvtHandler::Bind(a2dEVT_COMMAND_CANUNDO, &Listener::OnCanUndo, this);
        wxEvtHandler::Bind(a2dEVT_COMMAND_MENUSTRINGS, &Listener::OnMenu, this);
    }
    void OnBusy(a2dCommandProcessorEvent& event)
    {
        m_busy.push_back(event.GetEventType() == a2dEVT_COMMAND_BEGINBUSY ? "begin" : "end");
    }
    void OnCanUndo(a2dCommandProcessorEvent& event)
    {
        if (m_vetoUndo)
            event.Veto();
    }
    void OnMenu(a2dCommandProcessorEvent& event)
    {
        m_lastCanUndo = event.CanUndo();
        m_lastUndoLabel = event.GetUndoMenuLabel();
        ++m_menuEvents;
    }
    std::vector<wxString> m_busy;
    bool m_vetoUndo = false;
    bool m_lastCanUndo = true;
    wxString m_lastUndoLabel;
    int m_menuEvents = 0;
};

class a2dCommandProcessorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cmp = new a2dCommandProcessor(-1);
        listener = new Listener;
        for (auto type : { a2dEVT_COMMAND_BEGINBUSY, a2dEVT_COMMAND_ENDBUSY, a2dEVT_COMMAND_CANUNDO,
                           a2dEVT_COMMAND_MENUSTRINGS })
            cmp->ConnectEvent(type, listener);
    }
    StepCommand* Make(const wxString& name) { return new StepCommand(name, &log); }
    std::vector<wxString> Names(const a2dCommandGroup* group) const
    {
        std::vector<wxString> names;
        for (const auto& command : group->GetSubCommands())
            names.push_back(command->GetName());
        return names;
    }
    std::vector<wxString> RootNames() const { return Names(cmp->GetRootGroup()); }

    std::vector<wxString> log;
    a2dSmrtPtr<a2dCommandProcessor> cmp;
    a2dSmrtPtr<Listener> listener;
};

} // namespace

TEST_F(a2dCommandProcessorTest, FreshProcessor)
{
    EXPECT_FALSE(cmp->CanUndo());
    EXPECT_FALSE(cmp->CanRedo());
    EXPECT_EQ(cmp->GetUndoMenuLabel(), "&Undo\tCtrl+Z");
    EXPECT_EQ(cmp->GetRedoMenuLabel(), "&Redo\tCtrl+Y");
    EXPECT_TRUE(cmp->GetRootGroup()->GetName().StartsWith("Root_"));
    EXPECT_EQ(cmp->GetCurrentGroup(), cmp->GetRootGroup());
}

TEST_F(a2dCommandProcessorTest, UndoRedoMovesTheCurrentCommand)
{
    StepCommand* a = Make("A");
    StepCommand* b = Make("B");
    EXPECT_TRUE(cmp->Submit(a));
    EXPECT_TRUE(cmp->Submit(b));
    EXPECT_TRUE(cmp->Undo());
    EXPECT_EQ(cmp->GetCurrentCommand(), a);
    EXPECT_EQ(cmp->GetRedoMenuLabel(), "&Redo B\tCtrl+Y");
    EXPECT_EQ(cmp->GetUndoMenuLabel(), "&Undo A\tCtrl+Z");
    EXPECT_TRUE(cmp->Redo());
    EXPECT_EQ(cmp->GetCurrentCommand(), b);

    EXPECT_TRUE(cmp->Undo());
    EXPECT_TRUE(cmp->Undo());
    EXPECT_EQ(cmp->GetCurrentCommand(), nullptr);
    EXPECT_FALSE(cmp->Undo());
    EXPECT_TRUE(cmp->CanRedo());
    cmp->Submit(Make("C"));
    EXPECT_EQ(RootNames(), std::vector<wxString>({ "C" }));
    EXPECT_EQ(log, std::vector<wxString>({ "do A", "do B", "undo B", "do B", "undo B", "undo A", "do C" }));
}

TEST_F(a2dCommandProcessorTest, SubmitAfterUndoDropsTheRedoHistory)
{
    cmp->Submit(Make("A"));
    cmp->Submit(Make("B"));
    cmp->Submit(Make("C"));
    cmp->Undo();
    cmp->Submit(Make("D"));
    EXPECT_EQ(RootNames(), std::vector<wxString>({ "A", "B", "D" }));
}

TEST_F(a2dCommandProcessorTest, LimitTrimsTheOldest)
{
    cmp->SetMaxCommands(2);
    cmp->Submit(Make("A"));
    cmp->Submit(Make("B"));
    cmp->Submit(Make("C"));
    EXPECT_EQ(RootNames(), std::vector<wxString>({ "B", "C" }));

    // The trimmed entry was undone: nothing undone may stay before the new one.
    cmp->Undo();
    cmp->Undo();
    cmp->Submit(Make("D"));
    EXPECT_EQ(RootNames(), std::vector<wxString>({ "D" }));
}

TEST_F(a2dCommandProcessorTest, LimitTrimsTheOldestBeforeTheRedoHistoryGoes)
{
    struct
    {
        int limit;
        std::vector<wxString> done;
        int undos;
        std::vector<wxString> kept; // after submitting "N"
    } const cases[] = {
        // Full: the oldest entry goes first, then the undone C.
        { 3, { "A", "B", "C" }, 1, { "B", "N" } },
        // The oldest entry is the current command: the undone B and C go, A stays.
        { 3, { "A", "B", "C" }, 2, { "A", "N" } },
        { 1, { "A" }, 0, { "N" } },
        { 3, { "A", "B" }, 1, { "A", "N" } },
        { -1, { "A", "B", "C" }, 0, { "A", "B", "C", "N" } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", " << c.undos << " undone");
        cmp = new a2dCommandProcessor(c.limit);
        for (const wxString& name : c.done)
            cmp->Submit(Make(name));
        for (int n = 0; n < c.undos; ++n)
            ASSERT_TRUE(cmp->Undo());
        StepCommand* added = Make("N");
        cmp->Submit(added);
        EXPECT_EQ(RootNames(), c.kept);
        EXPECT_EQ(cmp->GetCurrentCommand(), added);
    }
}

TEST_F(a2dCommandProcessorTest, GroupIsOneUndoStep)
{
    a2dCommandGroup* group = cmp->CommandGroupBegin("G");
    StepCommand* a = Make("A");
    cmp->Submit(a);
    cmp->Submit(Make("B"));
    cmp->CommandGroupEnd(group);
    ASSERT_EQ(cmp->GetRootGroup()->GetSubCommands().size(), 1u);
    EXPECT_EQ(Names(group), std::vector<wxString>({ "A", "B" }));
    EXPECT_EQ(cmp->GetCurrentCommand(), group);
    EXPECT_EQ(cmp->GetCurrentGroup(), cmp->GetRootGroup());

    log.clear();
    EXPECT_TRUE(cmp->Undo());
    EXPECT_EQ(log, std::vector<wxString>({ "undo B", "undo A" }));
    EXPECT_EQ(cmp->GetCurrentCommand(), nullptr);

    log.clear();
    EXPECT_TRUE(cmp->Redo());
    EXPECT_EQ(log, std::vector<wxString>({ "do A", "do B" }));
    EXPECT_EQ(cmp->GetCurrentCommand(), group);
    EXPECT_EQ(cmp->GetCurrentGroup(), cmp->GetRootGroup());
}

TEST_F(a2dCommandProcessorTest, SubmitSucceedsUnlessPreDoDoAndPostDoAllFail)
{
    StepCommand* failing = Make("F");
    failing->m_doResult = false;
    EXPECT_TRUE(cmp->Submit(failing));
    EXPECT_EQ(RootNames(), std::vector<wxString>({ "F" }));

    StepCommand* allFail = Make("X");
    allFail->m_doResult = false;
    allFail->m_preResult = false;
    allFail->m_postResult = false;
    EXPECT_FALSE(cmp->Submit(allFail));
    EXPECT_EQ(RootNames(), std::vector<wxString>({ "F" }));
    EXPECT_EQ(cmp->GetCurrentCommand()->GetName(), "F");
}

TEST_F(a2dCommandProcessorTest, ThrowingCommandIsReportedAndDropped)
{
    a2dTheGeneralGlobal->ClearErrors();
    cmp->Submit(Make("A"));
    StepCommand* broken = Make("B");
    broken->m_throw = true;
    EXPECT_FALSE(cmp->Submit(broken));
    EXPECT_EQ(RootNames(), std::vector<wxString>({ "A" }));
    EXPECT_EQ(a2dTheGeneralGlobal->GetLastErrorCode(), a2dError_CommandError.GetErrorCode());
    EXPECT_EQ(a2dTheGeneralGlobal->GetLastError().GetErrorMessage(), "broken B");
    EXPECT_EQ(listener->m_busy, std::vector<wxString>({ "begin", "end", "begin", "end" }));
}

TEST_F(a2dCommandProcessorTest, VetoedUndoQueryStillLetsUndoRun)
{
    cmp->Submit(Make("A"));
    listener->m_vetoUndo = true;
    EXPECT_FALSE(cmp->CanUndo());
    cmp->SetMenuStrings();
    EXPECT_FALSE(listener->m_lastCanUndo);
    EXPECT_TRUE(cmp->Undo());
}

TEST_F(a2dCommandProcessorTest, NestedSubmitGivesOneBusyBracket)
{
    StepCommand* outer = Make("Outer");
    outer->m_nested = Make("Inner");
    cmp->Submit(outer);
    EXPECT_EQ(listener->m_busy, std::vector<wxString>({ "begin", "end" }));

    cmp->PushSendBusyEvent(false);
    cmp->Submit(Make("Quiet"));
    EXPECT_TRUE(cmp->PopSendBusyEvent());
    EXPECT_EQ(listener->m_busy.size(), 2u);
}

TEST_F(a2dCommandProcessorTest, NullCommandsAreRefused)
{
    A2D_EXPECT_ASSERT(EXPECT_FALSE(cmp->Submit(nullptr)), "no command in a2dCommandProcessor::Submit");
    A2D_EXPECT_ASSERT(cmp->Store(nullptr), "no command in a2dCommandProcessor::Store");
}

TEST_F(a2dCommandProcessorTest, CommandThatRefusesUndoKeepsTheHistory)
{
    StepCommand* a = Make("A");
    cmp->Submit(a);
    a->m_undoResult = false;
    EXPECT_FALSE(cmp->Undo());
    EXPECT_EQ(cmp->GetCurrentCommand(), a);
}

TEST(a2dCommandProcessorMisc, ExtraReleaseNamesTheProcessor)
{
    a2dCommandProcessor* cmp = new a2dCommandProcessor;
    A2D_EXPECT_ASSERT(cmp->Release(), "a2dCommandProcessor Own/Release not matched (extra Release calls)");
}

// ----------------------------------------------------------------------------
// property commands
// ----------------------------------------------------------------------------

TEST(a2dCommandSetPropertyTest, UndoRemovesAPropertyThatDidNotExist)
{
    a2dSmrtPtr<a2dCommandProcessor> cmp(new a2dCommandProcessor);
    a2dSmrtPtr<TestPropertyObject> object(new TestPropertyObject);
    const a2dPropertyIdInt32* id = TestPropertyObject::PROPID_Count;
    cmp->Submit(new a2dCommand_SetProperty(object.Get(), id, int32_t(5)));
    EXPECT_EQ(id->GetPropertyValue(object), 5);
    EXPECT_EQ(cmp->GetUndoMenuLabel(), "&Undo Count\tCtrl+Z");
    cmp->Undo();
    EXPECT_EQ(object->FindProperty(id), nullptr);
    cmp->Redo();
    EXPECT_EQ(id->GetPropertyValue(object), 5);
}

TEST(a2dCommandSetPropertyTest, UndoRestoresThePreviousValue)
{
    a2dSmrtPtr<a2dCommandProcessor> cmp(new a2dCommandProcessor);
    a2dSmrtPtr<TestPropertyObject> object(new TestPropertyObject);
    const a2dPropertyIdInt32* id = TestPropertyObject::PROPID_Count;
    id->SetPropertyValue(object, 1);
    cmp->Submit(new a2dCommand_SetProperty(object.Get(), id, int32_t(2)));
    EXPECT_EQ(id->GetPropertyValue(object), 2);
    cmp->Undo();
    EXPECT_EQ(id->GetPropertyValue(object), 1);
    // A member-bound id swaps the member the same way.
    cmp->Submit(new a2dCommand_SetProperty(object.Get(), TestPropertyObject::PROPID_Width, int32_t(9)));
    EXPECT_EQ(object->m_width, 9);
    cmp->Undo();
    EXPECT_EQ(object->m_width, 0);
}

TEST(a2dCommandSetPropertyTest, TargetDestroyedMeanwhile)
{
    a2dSmrtPtr<a2dCommandProcessor> cmp(new a2dCommandProcessor);
    a2dSmrtPtr<TestPropertyObject> object(new TestPropertyObject);
    cmp->Submit(new a2dCommand_SetProperty(object.Get(), TestPropertyObject::PROPID_Count, int32_t(3)));
    object = nullptr;
    EXPECT_TRUE(cmp->Undo());
    EXPECT_TRUE(cmp->Redo());
}

TEST(a2dCommandSetPropertyTest, SetOrAddPropertyToObjectByText)
{
    a2dSmrtPtr<a2dCommandProcessor> cmp(new a2dCommandProcessor);
    a2dSmrtPtr<TestPropertyObject> object(new TestPropertyObject);
    EXPECT_TRUE(cmp->SetOrAddPropertyToObject(object, "Count", "42"));
    EXPECT_EQ(TestPropertyObject::PROPID_Count->GetPropertyValue(object), 42);
    size_t before = cmp->GetRootGroup()->GetSubCommands().size();
    EXPECT_FALSE(cmp->SetOrAddPropertyToObject(object, "NoSuchProperty", "1"));
    EXPECT_EQ(cmp->GetRootGroup()->GetSubCommands().size(), before);
    A2D_EXPECT_ASSERT(EXPECT_FALSE(cmp->SetOrAddPropertyToObject(nullptr, "Count", "1")),
                      "a2dObject not NULL");
}

TEST(a2dVariableCommandsTest, SetAndGetVariablesAndEnvironment)
{
    a2dSmrtPtr<a2dCommandProcessor> cmp(new a2dCommandProcessor);
    a2dSmrtPtr<a2dCommand_SetVariable> set(new a2dCommand_SetVariable("cmdVar", "value1"));
    EXPECT_TRUE(cmp->Submit(set));
    a2dSmrtPtr<a2dCommand_GetVariable> get(new a2dCommand_GetVariable("cmdVar"));
    cmp->Submit(get);
    EXPECT_TRUE(get->GetFound());
    EXPECT_EQ(get->GetValue(), "value1");
    EXPECT_FALSE(set->Undo());

    a2dTheGeneralGlobal->ClearErrors();
    a2dSmrtPtr<a2dCommand_GetVariable> missing(new a2dCommand_GetVariable("noSuchCmdVar"));
    missing->Do();
    EXPECT_FALSE(missing->GetFound());
    EXPECT_EQ(a2dTheGeneralGlobal->GetLastErrorCode(), a2dError_GetVar.GetErrorCode());

    a2dSmrtPtr<a2dCommand_SetEnvironmentVariable> setEnv(
        new a2dCommand_SetEnvironmentVariable("PELVO2_TEST_ENV", "abc"));
    EXPECT_TRUE(setEnv->Do());
    a2dSmrtPtr<a2dCommand_GetEnvVariable> getEnv(new a2dCommand_GetEnvVariable("PELVO2_TEST_ENV"));
    EXPECT_TRUE(getEnv->Do());
    EXPECT_EQ(getEnv->GetValue(), "abc");
    wxUnsetEnv("PELVO2_TEST_ENV");
    EXPECT_FALSE(getEnv->Do());

    a2dTheGeneralGlobal->ClearErrors();
    a2dSmrtPtr<a2dCommand_GetEnvVariable> empty(new a2dCommand_GetEnvVariable(""));
    EXPECT_EQ(a2dTheGeneralGlobal->GetLastErrorCode(), a2dError_GetEnv.GetErrorCode());
    a2dTheGeneralGlobal->ClearErrors();
}

// Commands, command groups and the command processor's event.
#include "testsupport/a2dTestSupport.h"

#include "general/a2dCommand.h"
#include "general/a2dCommandProcessor.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dPropertyEditEvent.h"

#include <memory>
#include <vector>

namespace
{
// What the test commands did, in order: "do A", "undo B", "event undo B", ...
typedef std::vector<wxString> Trace;

class TraceCommand : public a2dCommand
{
public:
    TraceCommand(const wxString& name, Trace* trace,
                 const a2dCommandId& commandId = a2dCommandId::NoCommandId())
        : a2dCommand(true, commandId, a2dCommandId::NoCommandTypeId(), name), m_trace(trace)
    {
    }
    TraceCommand(const TraceCommand& other) = default;
    ~TraceCommand() override { ++Destroyed(); }

    static int& Destroyed()
    {
        static int count = 0;
        return count;
    }

    bool Do() override { return Note("do", m_doResult); }
    bool Undo() override { return Note("undo", m_undoResult); }
    bool Redo() override
    {
        m_cmpSeenAtRedo = m_cmp;
        return Note("redo", m_redoResult);
    }
    // Records instead of dispatching, so that the group's walk is seen without a processor.
    void SendCommandEvent(wxEventType type) override
    {
        wxString kind = type == a2dEVT_COMMAND_UNDO ? "undo" : type == a2dEVT_COMMAND_REDO ? "redo" : "other";
        if (m_trace)
            m_trace->push_back("event " + kind + " " + GetMenuString());
    }

    void SetProcessor(a2dCommandProcessor* cmp) { m_cmp = cmp; }

    bool m_doResult = true;
    bool m_undoResult = true;
    bool m_redoResult = true;
    a2dCommandProcessor* m_cmpSeenAtRedo = nullptr;

protected:
    bool Note(const char* what, bool result)
    {
        if (m_trace)
            m_trace->push_back(wxString(what) + " " + GetMenuString());
        return result;
    }
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new TraceCommand(*this); }

    Trace* m_trace;
};

// A command that keeps the base's refusals to be copied.
class PlainCommand : public a2dCommand
{
public:
    using a2dCommand::a2dCommand;
    bool Do() override { return true; }
    bool Undo() override { return true; }
    void SetProcessor(a2dCommandProcessor* cmp) { m_cmp = cmp; }
};

// Sets a group's processor, and records the events it is asked to send when given a trace.
class ProbeGroup : public a2dCommandGroup
{
public:
    ProbeGroup(const wxString& name, a2dCommandGroup* parent = nullptr, Trace* trace = nullptr)
        : a2dCommandGroup(name, parent), m_trace(trace)
    {
    }
    void SetProcessor(a2dCommandProcessor* cmp) { m_cmp = cmp; }
    void SendCommandEvent(wxEventType type) override
    {
        if (m_trace)
            m_trace->push_back(wxString(type == a2dEVT_COMMAND_UNDO ? "event undo " : "event other ") + GetGroupName());
        else
            a2dCommandGroup::SendCommandEvent(type);
    }

    Trace* m_trace;
};

// A processor address that is only compared, never used.
a2dCommandProcessor* FakeProcessor()
{
    static int token;
    return reinterpret_cast<a2dCommandProcessor*>(&token);
}

std::vector<wxString> Names(const a2dCommandGroup& group)
{
    std::vector<wxString> names;
    for (const auto& child : group.GetSubCommands())
        names.push_back(child->GetName());
    return names;
}
} // namespace

// ----------------------------------------------------------------------------
// a2dCommand
// ----------------------------------------------------------------------------

TEST(a2dCommandTest, ConstructionDefaults)
{
    a2dSmrtPtr<PlainCommand> command(new PlainCommand);
    EXPECT_TRUE(command->CanUndo());
    EXPECT_TRUE(command->GetModifies());
    EXPECT_TRUE(command->GetSendBusyEvent());
    EXPECT_EQ(command->GetCommandId(), &a2dCommandId::NoCommandId());
    EXPECT_EQ(command->GetCommandTypeId(), &a2dCommandId::NoCommandTypeId());
    EXPECT_EQ(command->GetCommandProcessor(), nullptr);
    EXPECT_TRUE(command->GetMenuString().empty());
    EXPECT_EQ(command->IsCommandGroup(), nullptr);
    EXPECT_TRUE(command->PreDo());
    EXPECT_TRUE(command->PostDo());

    a2dSmrtPtr<PlainCommand> fixed(new PlainCommand(false, a2dCommandId::SetPropertyId(),
                                                    a2dCommandId::GroupCommandId(), "Move"));
    EXPECT_FALSE(fixed->CanUndo());
    EXPECT_EQ(fixed->GetCommandId(), &a2dCommandId::SetPropertyId());
    EXPECT_EQ(fixed->GetCommandTypeId(), &a2dCommandId::GroupCommandId());
}

TEST(a2dCommandTest, NameIsMenuStringElseCommandIdName)
{
    a2dSmrtPtr<PlainCommand> named(new PlainCommand(true, a2dCommandId::SetPropertyId(),
                                                    a2dCommandId::NoCommandTypeId(), "Set width"));
    EXPECT_EQ(named->GetName(), "Set width");
    a2dSmrtPtr<PlainCommand> unnamed(new PlainCommand(true, a2dCommandId::SetPropertyId()));
    EXPECT_EQ(unnamed->GetName(), "SetProperty");
}

TEST(a2dCommandTest, CopyTakesIdsTextsFlagsAndProcessor)
{
    a2dSmrtPtr<PlainCommand> original(new PlainCommand(false, a2dCommandId::SetEnvId(),
                                                       a2dCommandId::GetVariableId(), "Env"));
    original->SetProcessor(FakeProcessor());
    a2dSmrtPtr<PlainCommand> copy(new PlainCommand(*original));
    EXPECT_FALSE(copy->CanUndo());
    EXPECT_EQ(copy->GetCommandId(), &a2dCommandId::SetEnvId());
    EXPECT_EQ(copy->GetCommandTypeId(), &a2dCommandId::GetVariableId());
    EXPECT_EQ(copy->GetMenuString(), "Env");
    EXPECT_EQ(copy->GetCommandProcessor(), FakeProcessor());
    EXPECT_NE(copy->GetId(), original->GetId());
}

TEST(a2dCommandTest, RedoDoesTheCommandAgain)
{
    Trace trace;
    a2dSmrtPtr<a2dCommand> command(new TraceCommand("A", &trace));
    command->a2dCommand::Redo();
    EXPECT_EQ(trace, Trace({ "do A" }));
}

TEST(a2dCommandTest, LeafTreeQueriesOnlyKnowTheCommandItself)
{
    a2dSmrtPtr<PlainCommand> a(new PlainCommand);
    a2dSmrtPtr<PlainCommand> b(new PlainCommand);
    EXPECT_TRUE(a->ClearAfter(a));
    EXPECT_FALSE(a->ClearAfter(b));
    EXPECT_TRUE(a->ContainsCommand(a));
    EXPECT_FALSE(a->ContainsCommand(b));
    EXPECT_EQ(a->FindPrevious(a), nullptr);
    EXPECT_EQ(a->FindNext(a), nullptr);
    EXPECT_FALSE(a->Remove(a));
}

TEST(a2dCommandTest, CloneAndBindOfTheBaseAssertsAndGivesNothing)
{
    a2dSmrtPtr<PlainCommand> command(new PlainCommand);
    a2dCommand* bound = reinterpret_cast<a2dCommand*>(1);
    A2D_EXPECT_ASSERT(bound = command->CloneAndBind(command), "a2dCommand::CloneAndBind not overloaded in derived class");
    EXPECT_EQ(bound, nullptr);
}

TEST(a2dCommandTest, CloneOfTheBaseReportsACommandError)
{
    a2dTheGeneralGlobal->ClearErrors();
    a2dSmrtPtr<PlainCommand> command(new PlainCommand);
    EXPECT_EQ(command->Clone(a2dObject::clone_deep), nullptr);
    EXPECT_EQ(a2dTheGeneralGlobal->GetLastErrorCode(), a2dError_CommandError.GetErrorCode());
    EXPECT_EQ(a2dTheGeneralGlobal->GetLastError().GetErrorMessage(), "clone not implemented for this command");
    a2dTheGeneralGlobal->ClearErrors();
    a2dTest::ClearLogs();
}

TEST(a2dCommandTest, SendingAnEventWithoutProcessorIsRefused)
{
    a2dSmrtPtr<PlainCommand> command(new PlainCommand);
    for (wxEventType type : { a2dEVT_COMMAND_DO, a2dEVT_COMMAND_UNDO, a2dEVT_COMMAND_REDO,
                              a2dEVT_COMMAND_CANUNDO, a2dEVT_COMMAND_CANREDO })
        A2D_EXPECT_ASSERT(command->SendCommandEvent(type), "command has no command processor");
    // Types a command does not send are ignored before the processor is asked for.
    for (wxEventType type : std::vector<wxEventType>{ a2dEVT_COMMAND_MENUSTRINGS, a2dEVT_COMMAND_BEGINBUSY,
                                                      a2dEVT_COMMAND_ENDBUSY, a2dEVT_RECORD_TEXT,
                                                      a2dEVT_PROPERTY_EDIT })
        A2D_EXPECT_NO_ASSERT(command->SendCommandEvent(type));
}

// ----------------------------------------------------------------------------
// a2dCommandProcessorEvent
// ----------------------------------------------------------------------------

TEST(a2dCommandProcessorEventTest, NewEventCarriesTheCommandAndNeutralFields)
{
    a2dSmrtPtr<PlainCommand> command(new PlainCommand);
    a2dEvent::SetSerialForTest(41);
    a2dCommandProcessorEvent event(a2dEVT_COMMAND_DO, command);
    EXPECT_EQ(event.GetEventType(), a2dEVT_COMMAND_DO);
    EXPECT_EQ(event.GetCommand(), command.Get());
    EXPECT_EQ(event.GetId(), 0);
    EXPECT_EQ(event.GetTimestamp(), 42);
    EXPECT_FALSE(event.IsVetoed());
    EXPECT_FALSE(event.CanUndo());
    EXPECT_FALSE(event.CanRedo());
    EXPECT_TRUE(event.GetUndoMenuLabel().empty());
    EXPECT_TRUE(event.GetRedoMenuLabel().empty());

    a2dCommandProcessorEvent none(a2dEVT_RECORD_TEXT);
    EXPECT_EQ(none.GetCommand(), nullptr);
    EXPECT_EQ(none.GetTimestamp(), 43);
}

TEST(a2dCommandProcessorEventTest, CloneCopiesEveryField)
{
    a2dSmrtPtr<PlainCommand> command(new PlainCommand);
    a2dCommandProcessorEvent event(a2dEVT_COMMAND_MENUSTRINGS, command);
    event.m_undoLabel = "&Undo Move\tCtrl+Z";
    event.m_canUndo = true;
    event.m_redoLabel = "&Redo\tCtrl+Y";
    event.m_canRedo = false;
    event.m_reserved = true;
    event.Veto();
    std::unique_ptr<wxEvent> copy(event.Clone());
    auto* clone = dynamic_cast<a2dCommandProcessorEvent*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetEventType(), a2dEVT_COMMAND_MENUSTRINGS);
    EXPECT_EQ(clone->GetCommand(), command.Get());
    EXPECT_TRUE(clone->IsVetoed());
    EXPECT_EQ(clone->GetUndoMenuLabel(), "&Undo Move\tCtrl+Z");
    EXPECT_TRUE(clone->CanUndo());
    EXPECT_EQ(clone->GetRedoMenuLabel(), "&Redo\tCtrl+Y");
    EXPECT_FALSE(clone->CanRedo());
    EXPECT_TRUE(clone->m_reserved);
    EXPECT_EQ(clone->GetTimestamp(), event.GetTimestamp());
}

TEST(a2dCommandProcessorEventTest, EventTypesAreDistinct)
{
    const std::vector<wxEventType> types = {
        a2dEVT_COMMAND_DO, a2dEVT_COMMAND_UNDO, a2dEVT_COMMAND_REDO, a2dEVT_COMMAND_CANUNDO,
        a2dEVT_COMMAND_CANREDO, a2dEVT_COMMAND_MENUSTRINGS, a2dEVT_COMMAND_BEGINBUSY,
        a2dEVT_COMMAND_ENDBUSY, a2dEVT_PROPERTY_EDIT, a2dEVT_RECORD_TEXT,
    };
    for (size_t i = 0; i < types.size(); ++i)
        for (size_t j = i + 1; j < types.size(); ++j)
            EXPECT_NE(types[i], types[j]) << i << " " << j;
}

// ----------------------------------------------------------------------------
// a2dCommandGroup
// ----------------------------------------------------------------------------

TEST(a2dCommandGroupTest, GroupHasAnOwnRegisteredIdAndNoClassRecord)
{
    a2dSmrtPtr<a2dCommandGroup> first(new a2dCommandGroup("Edit"));
    a2dSmrtPtr<a2dCommandGroup> second(new a2dCommandGroup("Edit"));
    const wxString firstName = first->GetCommandId()->GetName();
    const wxString secondName = second->GetCommandId()->GetName();
    EXPECT_TRUE(firstName.StartsWith("Edit_"));
    EXPECT_TRUE(secondName.StartsWith("Edit_"));
    EXPECT_NE(firstName, secondName);
    long number = 0;
    EXPECT_TRUE(firstName.Mid(5).ToLong(&number));
    EXPECT_EQ(&a2dCommandId::GetCommandByName(firstName), first->GetCommandId());
    EXPECT_EQ(&a2dCommandId::GetCommandByName(secondName), second->GetCommandId());

    EXPECT_EQ(first->GetGroupName(), "Edit");
    EXPECT_EQ(first->GetName(), firstName);
    EXPECT_EQ(first->GetCommandTypeId(), &a2dCommandId::NoCommandTypeId());
    EXPECT_FALSE(first->GetModifies());
    EXPECT_TRUE(first->CanUndo());
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(first->GetParentGroup(), nullptr);
    EXPECT_EQ(first->IsCommandGroup(), first.Get());
    EXPECT_EQ(wxString(first->GetClassInfo()->GetClassName()), "a2dObject");

    // The owned id goes with its group and is no longer handed out.
    first = nullptr;
    EXPECT_EQ(&a2dCommandId::GetCommandByName(firstName), &a2dCommandId::NoCommandId());
}

TEST(a2dCommandGroupTest, GroupWithGivenIdDoesNotOwnIt)
{
    a2dCommandId id("TestSelectMaskGroup");
    a2dSmrtPtr<a2dCommandGroup> parent(new a2dCommandGroup("Root"));
    {
        a2dSmrtPtr<a2dCommandGroup> group(new a2dCommandGroup(parent, id, a2dCommandId::SetEnvId(), "Select"));
        EXPECT_EQ(group->GetCommandId(), &id);
        EXPECT_EQ(group->GetCommandTypeId(), &a2dCommandId::SetEnvId());
        EXPECT_EQ(group->GetGroupName(), "TestSelectMaskGroup");
        EXPECT_EQ(group->GetName(), "Select");
        EXPECT_EQ(group->GetParentGroup(), parent.Get());
        EXPECT_TRUE(group->IsActive());
        EXPECT_FALSE(group->GetModifies());
    }
    EXPECT_EQ(&a2dCommandId::GetCommandByName("TestSelectMaskGroup"), &id);
}

TEST(a2dCommandGroupTest, EmptyGroup)
{
    a2dSmrtPtr<a2dCommandProcessor> cmp(new a2dCommandProcessor);
    a2dSmrtPtr<ProbeGroup> group(new ProbeGroup("Empty", cmp->GetRootGroup()));
    group->SetProcessor(cmp);
    a2dSmrtPtr<PlainCommand> other(new PlainCommand);
    EXPECT_TRUE(group->Do());
    EXPECT_TRUE(group->Undo());
    EXPECT_TRUE(group->Redo());
    EXPECT_EQ(group->FindPrevious(other), nullptr);
    EXPECT_EQ(group->FindNext(other), nullptr);
    EXPECT_EQ(group->FindPrevious(group), nullptr);
    EXPECT_EQ(group->FindNext(group), nullptr);
    EXPECT_FALSE(group->ClearAfter(other));
    EXPECT_TRUE(group->ClearAfter(group));
    EXPECT_FALSE(group->Remove(other));
    EXPECT_TRUE(group->ContainsCommand(group));
    EXPECT_FALSE(group->ContainsCommand(other));
}

// Group [A, G[B, C], D] and a command X outside it.
class a2dCommandGroupNestedTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = new a2dCommandGroup("Root");
        inner = new ProbeGroup("G", root, &trace);
        a = new TraceCommand("A", &trace);
        b = new TraceCommand("B", &trace);
        c = new TraceCommand("C", &trace);
        d = new TraceCommand("D", &trace);
        x = new TraceCommand("X", &trace);
        inner->Add(b);
        inner->Add(c);
        root->Add(a);
        root->Add(inner);
        root->Add(d);
    }

    Trace trace;
    a2dSmrtPtr<a2dCommandGroup> root;
    a2dSmrtPtr<ProbeGroup> inner;
    a2dSmrtPtr<TraceCommand> a, b, c, d, x;
};

TEST_F(a2dCommandGroupNestedTest, FindPreviousAndNextWalkThroughNestedGroups)
{
    const struct
    {
        const char* what;
        bool previous;
        a2dCommand* of;
        a2dCommand* expected;
    } cases[] = {
        { "prev A", true, a, nullptr },
        { "prev B", true, b, a },
        { "prev C", true, c, b },
        { "prev D", true, d, inner },
        { "prev G", true, inner, a },
        { "prev X", true, x, nullptr },
        { "next A", false, a, inner },
        { "next B", false, b, c },
        { "next C", false, c, d },
        { "next D", false, d, nullptr },
        { "next X", false, x, nullptr },
    };
    for (const auto& t : cases)
    {
        SCOPED_TRACE(t.what);
        EXPECT_EQ(t.previous ? root->FindPrevious(t.of) : root->FindNext(t.of), t.expected);
    }
}

TEST_F(a2dCommandGroupNestedTest, ContainsCommandSearchesEveryDepth)
{
    for (a2dCommand* command : { (a2dCommand*)a, (a2dCommand*)b, (a2dCommand*)c, (a2dCommand*)d,
                                 (a2dCommand*)inner.Get(), (a2dCommand*)root.Get() })
        EXPECT_TRUE(root->ContainsCommand(command)) << command->GetName();
    EXPECT_FALSE(root->ContainsCommand(x));
    EXPECT_FALSE(inner->ContainsCommand(a));
}

TEST_F(a2dCommandGroupNestedTest, ClearAfterInsideANestedGroupClearsOnBothLevels)
{
    a2dSmrtPtr<TraceCommand> e(new TraceCommand("E", &trace));
    inner->Add(e);
    int before = TraceCommand::Destroyed();
    e = nullptr;
    d = nullptr;
    // [A, G[B, C, E], D] cleared after C: E and D go.
    EXPECT_TRUE(root->ClearAfter(c));
    EXPECT_EQ(TraceCommand::Destroyed(), before + 2);
    EXPECT_EQ(Names(*root), std::vector<wxString>({ "A", inner->GetName() }));
    EXPECT_EQ(Names(*inner), std::vector<wxString>({ "B", "C" }));

    EXPECT_FALSE(root->ClearAfter(x));
    EXPECT_EQ(root->GetSubCommands().size(), 2u);
    // Clearing after the group itself drops what follows it.
    root->Add(x);
    EXPECT_TRUE(root->ClearAfter(inner));
    EXPECT_EQ(Names(*root), std::vector<wxString>({ "A", inner->GetName() }));
}

TEST_F(a2dCommandGroupNestedTest, RemoveFindsCommandsAtAnyDepth)
{
    int before = TraceCommand::Destroyed();
    b = nullptr;
    EXPECT_TRUE(root->Remove(inner->GetSubCommands().front()));
    EXPECT_EQ(TraceCommand::Destroyed(), before + 1);
    EXPECT_EQ(Names(*inner), std::vector<wxString>({ "C" }));
    EXPECT_TRUE(root->Remove(d));
    EXPECT_EQ(Names(*root), std::vector<wxString>({ "A", inner->GetName() }));
    EXPECT_FALSE(root->Remove(x));
    EXPECT_FALSE(root->Remove(root));
}

TEST_F(a2dCommandGroupNestedTest, UndoWalksBackwardsAndSendsAnEventPerChild)
{
    EXPECT_TRUE(root->Undo());
    EXPECT_EQ(trace, Trace({ "undo D", "event undo D", "undo C", "event undo C", "undo B",
                             "event undo B", "event undo G", "undo A", "event undo A" }));
}

TEST_F(a2dCommandGroupNestedTest, UndoStopsAtTheFirstFailure)
{
    c->m_undoResult = false;
    EXPECT_FALSE(root->Undo());
    // D stays undone, B and A are not touched, and the nested group sends nothing.
    EXPECT_EQ(trace, Trace({ "undo D", "event undo D", "undo C" }));
}

TEST_F(a2dCommandGroupNestedTest, RedoWalksForwardsAndHandsTheProcessorOn)
{
    a2dSmrtPtr<a2dCommandProcessor> cmp(new a2dCommandProcessor);
    a2dSmrtPtr<ProbeGroup> group(new ProbeGroup("Redo", cmp->GetRootGroup()));
    group->Add(a);
    group->Add(b);
    group->SetProcessor(cmp);
    EXPECT_TRUE(group->Redo());
    // The group was current while its children ran, and is ended again afterwards.
    EXPECT_FALSE(group->IsActive());
    EXPECT_EQ(cmp->GetCurrentGroup(), cmp->GetRootGroup());
    EXPECT_EQ(trace, Trace({ "redo A", "event redo A", "redo B", "event redo B" }));
    EXPECT_EQ(a->m_cmpSeenAtRedo, cmp.Get());
    EXPECT_EQ(b->GetCommandProcessor(), cmp.Get());
}

TEST_F(a2dCommandGroupNestedTest, RedoStopsAtTheFirstFailure)
{
    a2dSmrtPtr<ProbeGroup> group(new ProbeGroup("Redo"));
    group->Add(a);
    group->Add(b);
    group->Add(c);
    b->m_redoResult = false;
    EXPECT_FALSE(group->Redo());
    EXPECT_EQ(trace, Trace({ "redo A", "event redo A", "redo B" }));
}

TEST(a2dCommandGroupTest, ClearAfterDropsEverythingFollowing)
{
    Trace trace;
    a2dSmrtPtr<a2dCommandGroup> group(new a2dCommandGroup("Root"));
    a2dSmrtPtr<TraceCommand> b(new TraceCommand("B", &trace));
    for (const char* name : { "A", "B", "C", "D" })
        group->Add(wxString(name) == "B" ? b.Get() : new TraceCommand(name, &trace));
    int before = TraceCommand::Destroyed();
    EXPECT_TRUE(group->ClearAfter(b));
    EXPECT_EQ(Names(*group), std::vector<wxString>({ "A", "B" }));
    EXPECT_EQ(TraceCommand::Destroyed(), before + 2);
    // Clearing after the last command changes nothing.
    EXPECT_TRUE(group->ClearAfter(b));
    EXPECT_EQ(group->GetSubCommands().size(), 2u);
}

TEST(a2dCommandGroupTest, ClearCommandsByIdWorksOnTheGroupsOwnList)
{
    Trace trace;
    a2dCommandId move("TestMoveById");
    a2dCommandId size("TestSizeById");
    a2dSmrtPtr<a2dCommandGroup> group(new a2dCommandGroup("Root"));
    a2dSmrtPtr<a2dCommandGroup> nested(new a2dCommandGroup("G", group));
    nested->Add(new TraceCommand("m0", &trace, move));
    a2dSmrtPtr<TraceCommand> s1(new TraceCommand("s1", &trace, size));
    group->Add(new TraceCommand("m1", &trace, move));
    group->Add(s1);
    group->Add(new TraceCommand("m2", &trace, move));
    group->Add(nested);
    group->Add(new TraceCommand("m3", &trace, move));

    // From s1 on: m2 and m3 go, m1 before it stays, the nested group is not searched.
    EXPECT_TRUE(group->ClearCommandsById(move, s1));
    EXPECT_EQ(Names(*group), std::vector<wxString>({ "m1", "s1", nested->GetName() }));
    EXPECT_EQ(nested->GetSubCommands().size(), 1u);

    // The starting command itself is removed when it carries the id.
    EXPECT_TRUE(group->ClearCommandsById(size, s1));
    EXPECT_EQ(Names(*group), std::vector<wxString>({ "m1", nested->GetName() }));

    EXPECT_FALSE(group->ClearCommandsById(size));
    a2dSmrtPtr<TraceCommand> stranger(new TraceCommand("x", &trace, move));
    EXPECT_FALSE(group->ClearCommandsById(move, stranger));
    EXPECT_TRUE(group->ClearCommandsById(move));
    EXPECT_EQ(Names(*group), std::vector<wxString>({ nested->GetName() }));
}

TEST(a2dCommandGroupTest, CloneMakesANewGroupOfClonedChildrenAndSkipsUncopyableOnes)
{
    Trace trace;
    a2dSmrtPtr<a2dCommandGroup> parent(new a2dCommandGroup("Root"));
    a2dSmrtPtr<a2dCommandGroup> group(new a2dCommandGroup("Edit", parent));
    a2dSmrtPtr<a2dCommandGroup> nested(new a2dCommandGroup("Inner", group));
    a2dSmrtPtr<TraceCommand> a(new TraceCommand("A", &trace));
    nested->Add(new TraceCommand("N", &trace));
    group->Add(a);
    group->Add(new PlainCommand(true, a2dCommandId::NoCommandId(), a2dCommandId::NoCommandTypeId(), "plain"));
    group->Add(nested);

    a2dTheGeneralGlobal->ClearErrors();
    a2dSmrtPtr<a2dObject> object(group->Clone(a2dObject::clone_deep));
    a2dTheGeneralGlobal->ClearErrors();
    a2dTest::ClearLogs();
    a2dCommandGroup* copy = dynamic_cast<a2dCommand*>(object.Get())->IsCommandGroup();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetGroupName(), "Edit");
    EXPECT_EQ(copy->GetParentGroup(), parent.Get());
    EXPECT_NE(copy->GetCommandId(), group->GetCommandId());
    EXPECT_TRUE(copy->GetCommandId()->GetName().StartsWith("Edit_"));

    ASSERT_EQ(copy->GetSubCommands().size(), 2u);
    EXPECT_NE(copy->GetSubCommands()[0].Get(), a.Get());
    EXPECT_EQ(copy->GetSubCommands()[0]->GetName(), "A");
    a2dCommandGroup* nestedCopy = copy->GetSubCommands()[1]->IsCommandGroup();
    ASSERT_NE(nestedCopy, nullptr);
    EXPECT_NE(nestedCopy, nested.Get());
    EXPECT_EQ(Names(*nestedCopy), std::vector<wxString>({ "N" }));
}

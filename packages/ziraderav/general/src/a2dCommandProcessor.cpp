#include "general/a2dCommandProcessor.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dError.h"
#include "general/a2dPropertyCommands.h"
#include "general/a2dPropertyId.h"

#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(a2dCommandProcessor, a2dObject);

a2dCommandProcessor::a2dCommandProcessor(int maxCommands)
    : m_maxCommands(maxCommands)
{
    m_rootGroup = new a2dCommandGroup(_("Root"), nullptr);
    m_rootGroup->m_cmp = this;
    m_currentGroup = m_rootGroup;
    m_undoAccelerator = _("\tCtrl+Z");
    m_redoAccelerator = _("\tCtrl+Y");
}

a2dCommandProcessor::~a2dCommandProcessor()
{
    m_currentGroup = m_rootGroup;
    m_currentCommand = nullptr;
    if (m_rootGroup)
        m_rootGroup->m_subcommands.clear();
    m_currentGroup = nullptr;
    m_rootGroup = nullptr;
}

bool a2dCommandProcessor::Release()
{
    return ReleaseReporting("a2dCommandProcessor Own/Release not matched (extra Release calls)");
}

a2dObject* a2dCommandProcessor::DoClone(CloneOptions, a2dRefMap*) const
{
    wxFAIL_MSG("cannot clone a2dIOHandler");
    return nullptr;
}

bool a2dCommandProcessor::Submit(a2dCommand* command, bool storeIt)
{
    wxCHECK_MSG(command, false, "no command in a2dCommandProcessor::Submit");

    a2dSmrtPtr<a2dCommand> keep(command);
    SendBusyEvent(true, command);

    command->m_cmp = this;
    if (a2dCommandGroup* group = command->IsCommandGroup())
        group->m_parentGroup = m_currentGroup.Get();

    bool success = false;
    bool postDone = false;
    bool failed = false;
    try
    {
        success = PreDo(command);
        if (storeIt)
            Store(command);
        if (DoCommand(command))
            success = true;
        postDone = PostDo(command);
    }
    catch (const a2dCommandException& error)
    {
        a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_CommandError, "%s", error.GetMessage());
        failed = true;
    }

    if (!failed && (postDone || success))
    {
        SendBusyEvent(false, command);
        return true;
    }

    if (storeIt)
    {
        m_currentGroup->Remove(command);
        SelectLastActiveCommand();
    }
    SendBusyEvent(false, command);
    return false;
}

void a2dCommandProcessor::Store(a2dCommand* command)
{
    wxCHECK_RET(command, "no command in a2dCommandProcessor::Store");

    a2dCommandList& list = m_currentGroup->m_subcommands;
    // Equality: -1 never trims, nor does a list already longer than a lowered limit.
    auto full = [&] { return m_maxCommands >= 0 && (int)list.size() == m_maxCommands && !list.empty(); };
    auto dropRedoHistory = [&] {
        if (m_currentCommand)
            m_currentGroup->ClearAfter(m_currentCommand);
        else
            ClearCommands();
    };

    if (full() && list.front().Get() != m_currentCommand.Get())
    {
        // The oldest entry makes room, then the redo history goes.
        list.erase(list.begin());
        dropRedoHistory();
    }
    else
    {
        // The oldest entry is the current command itself: trimmed first, the undone
        // commands after it would survive before the new one. So the redo history
        // goes first.
        dropRedoHistory();
        if (full())
        {
            if (list.front().Get() == m_currentCommand.Get())
                m_currentCommand = nullptr;
            list.erase(list.begin());
        }
    }

    m_currentCommand = command;
    m_currentGroup->Add(command);
    SetMenuStrings();
}

bool a2dCommandProcessor::Undo()
{
    a2dCommand* current = m_currentCommand.Get();
    if (!current || !current->CanUndo())
        return false;
    a2dSmrtPtr<a2dCommand> keep(current);
    if (!UndoCommand(current))
        return false;
    m_currentCommand = m_currentGroup->FindPrevious(current);
    SetMenuStrings();
    return true;
}

a2dCommand* a2dCommandProcessor::NextCommand() const
{
    if (m_currentCommand)
        return m_currentGroup->FindNext(m_currentCommand);
    const a2dCommandList& list = m_currentGroup->GetSubCommands();
    return list.empty() ? nullptr : list.front().Get();
}

bool a2dCommandProcessor::Redo()
{
    a2dCommand* next = NextCommand();
    if (!next)
        return false;
    a2dSmrtPtr<a2dCommand> keep(next);
    if (!RedoCommand(next))
        return false;
    m_currentCommand = next;
    SetMenuStrings();
    return true;
}

bool a2dCommandProcessor::CanUndo()
{
    a2dCommand* current = m_currentCommand.Get();
    if (!current || !current->CanUndo())
        return false;
    a2dCommandProcessorEvent event(a2dEVT_COMMAND_CANUNDO, current);
    event.SetEventObject(this);
    ProcessEvent(event);
    return !event.IsVetoed();
}

bool a2dCommandProcessor::CanRedo()
{
    if (!m_currentCommand)
        return !m_currentGroup->GetSubCommands().empty();
    a2dCommand* next = m_currentGroup->FindNext(m_currentCommand);
    if (!next || !next->CanUndo())
        return false;
    a2dCommandProcessorEvent event(a2dEVT_COMMAND_CANREDO, next);
    event.SetEventObject(this);
    ProcessEvent(event);
    return !event.IsVetoed();
}

void a2dCommandProcessor::Initialize()
{
    SelectLastActiveCommand();
    SetMenuStrings();
}

void a2dCommandProcessor::SetMenuStrings()
{
    const bool canRedo = CanRedo();
    const wxString redoLabel = GetRedoMenuLabel();
    const bool canUndo = CanUndo();
    const wxString undoLabel = GetUndoMenuLabel();

    a2dCommandProcessorEvent event(a2dEVT_COMMAND_MENUSTRINGS, m_currentCommand.Get());
    event.m_undoLabel = undoLabel;
    event.m_canUndo = canUndo;
    event.m_redoLabel = redoLabel;
    event.m_canRedo = canRedo;
    event.SetEventObject(this);
    ProcessEvent(event);
}

void a2dCommandProcessor::ClearCommands()
{
    // Released while the list is already empty, in case a command's destruction
    // reaches back into the history.
    a2dCommandList old;
    old.swap(m_currentGroup->m_subcommands);
    m_currentCommand = nullptr;
}

bool a2dCommandProcessor::SetOrAddPropertyToObject(a2dObject* object, const wxString& propertyName,
                                                   const wxString& valueText, bool withUndo)
{
    wxCHECK_MSG(object, false, "a2dObject not NULL");
    const a2dPropertyId* id = object->GetPropertyId(propertyName);
    if (!id)
        return false;
    a2dSmrtPtr<a2dNamedProperty> property(id->MakePropertyFromString(valueText));
    if (!property)
        return false;
    return Submit(new a2dCommand_SetProperty(object, property.Get()), withUndo);
}

bool a2dCommandProcessor::SetOrAddPropertyToObject(a2dObject* object, a2dNamedProperty* property,
                                                   bool withUndo)
{
    wxCHECK_MSG(object, false, "a2dObject not NULL");
    wxCHECK_MSG(property, false, "no property");
    return Submit(new a2dCommand_SetProperty(object, property), withUndo);
}

bool a2dCommandProcessor::PreDo(a2dCommand* command)
{
    return command->PreDo();
}

bool a2dCommandProcessor::PostDo(a2dCommand* command)
{
    return command->PostDo();
}

bool a2dCommandProcessor::DoCommand(a2dCommand* command)
{
    if (!command->Do())
        return false;
    command->SendCommandEvent(a2dEVT_COMMAND_DO);
    return true;
}

bool a2dCommandProcessor::UndoCommand(a2dCommand* command)
{
    if (!command->Undo())
        return false;
    command->SendCommandEvent(a2dEVT_COMMAND_UNDO);
    return true;
}

bool a2dCommandProcessor::RedoCommand(a2dCommand* command)
{
    if (!command->Redo())
        return false;
    command->SendCommandEvent(a2dEVT_COMMAND_REDO);
    return true;
}

a2dCommandGroup* a2dCommandProcessor::CommandGroupBegin(const wxString& name)
{
    a2dCommandGroup* group = new a2dCommandGroup(name, m_currentGroup.Get());
    group->m_cmp = this;
    Store(group);
    m_currentGroup = group;
    return group;
}

void a2dCommandProcessor::CommandGroupBegin(a2dCommandGroup* group)
{
    wxCHECK_RET(group, "no command group");
    group->m_active = true;
    group->m_cmp = this;
    group->m_parentGroup = m_currentGroup.Get();
    Store(group);
    m_currentGroup = group;
}

void a2dCommandProcessor::CommandGroupEnd(a2dCommandGroup* group)
{
    wxCHECK_RET(group, "no command group");
    a2dCommandGroup* parent = group->m_parentGroup;
    wxCHECK_RET(parent, "the root group cannot be ended");
    m_currentGroup = parent;
    group->m_active = false;
    wxASSERT_MSG(m_currentGroup->m_active, "m_currentGroup->m_active");
    SelectLastActiveCommand();
    SetMenuStrings();
}

void a2dCommandProcessor::SetCurrentGroup(a2dCommandGroup* group)
{
    wxCHECK_RET(group, "no command group");
    group->m_active = true;
    m_currentGroup = group;
}

a2dCommandGroup* a2dCommandProcessor::FindInnermostActiveGroup()
{
    a2dCommandGroup* group = m_currentGroup.Get();
    while (!group->GetSubCommands().empty())
    {
        a2dCommandGroup* last = group->GetSubCommands().back()->IsCommandGroup();
        if (!last || !last->m_active)
            break;
        group = last;
    }
    return group;
}

void a2dCommandProcessor::SelectLastActiveCommand()
{
    a2dCommandGroup* group = m_currentGroup.Get();
    while (!group->GetSubCommands().empty())
    {
        a2dCommandGroup* last = group->GetSubCommands().back()->IsCommandGroup();
        if (!last || !last->m_active || last->GetSubCommands().empty())
            break;
        group = last;
    }
    const a2dCommandList& list = group->GetSubCommands();
    m_currentCommand = list.empty() ? nullptr : list.back().Get();
}

void a2dCommandProcessor::SendBusyEvent(bool start, a2dCommand* command)
{
    if (!m_sendBusyEvent || (command && !command->GetSendBusyEvent()))
        return;
    if (start)
    {
        if (m_busyStack.empty())
        {
            a2dCommandProcessorEvent event(a2dEVT_COMMAND_BEGINBUSY, command);
            event.SetEventObject(this);
            ProcessEvent(event);
        }
        m_busyStack.push_back(true);
    }
    else
    {
        if (m_busyStack.empty())
            return;
        m_busyStack.pop_back();
        if (m_busyStack.empty())
        {
            a2dCommandProcessorEvent event(a2dEVT_COMMAND_ENDBUSY, command);
            event.SetEventObject(this);
            ProcessEvent(event);
        }
    }
}

void a2dCommandProcessor::PushSendBusyEvent(bool flag)
{
    m_busyStack.push_back(m_sendBusyEvent);
    m_sendBusyEvent = flag;
}

bool a2dCommandProcessor::PopSendBusyEvent()
{
    if (m_busyStack.empty())
        return m_sendBusyEvent;
    m_sendBusyEvent = m_busyStack.back();
    m_busyStack.pop_back();
    return m_sendBusyEvent;
}

namespace
{
wxString CommandLabelName(const a2dCommand* command)
{
    wxString name = command->GetName();
    return name.empty() ? wxString(_("Unnamed command")) : name;
}
} // namespace

wxString a2dCommandProcessor::GetUndoMenuLabel() const
{
    const a2dCommand* current = m_currentCommand.Get();
    if (!current)
        return wxString(_("&Undo")) + m_undoAccelerator;
    wxString label = current->CanUndo() ? _("&Undo") : _("Can't &Undo");
    return label + " " + CommandLabelName(current) + m_undoAccelerator;
}

wxString a2dCommandProcessor::GetRedoMenuLabel() const
{
    const a2dCommand* next = NextCommand();
    if (!next)
        return wxString(_("&Redo")) + m_redoAccelerator;
    return wxString(_("&Redo")) + " " + CommandLabelName(next) + m_redoAccelerator;
}

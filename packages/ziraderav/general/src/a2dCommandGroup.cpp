#include "general/a2dCommand.h"

#include "general/a2dCommandProcessor.h"
#include "general/a2dCommandProcessorEvent.h"

#include <wx/debug.h>

#include <string>

a2dCommandGroup::a2dCommandGroup(const wxString& name, a2dCommandGroup* parent)
    : a2dCommand(true, a2dCommandId::GroupCommandId(), a2dCommandId::NoCommandTypeId()),
      m_parentGroup(parent), m_groupName(name), m_ownsId(true), m_active(true)
{
    m_modifies = false;
    // Every group gets an id of its own, so that it can be told apart in the history.
    const long number = a2dNewUniqueId();
    // Built without a format: every drawing's processor makes a group at its start.
    wxString id(name);
    id += wxS('_');
    id += std::to_wstring(number);
    m_commandId = new a2dCommandId(id);
}

a2dCommandGroup::a2dCommandGroup(a2dCommandGroup* parent, const a2dCommandId& commandId,
                                 const a2dCommandId& commandTypeId, const wxString& menuString)
    : a2dCommand(true, commandId, commandTypeId, menuString), m_parentGroup(parent),
      m_groupName(commandId.GetName()), m_ownsId(false), m_active(true)
{
    m_modifies = false;
}

a2dCommandGroup::~a2dCommandGroup()
{
    // Released front to back before the id goes, since children may still ask for it.
    while (!m_subcommands.empty())
    {
        a2dSmrtPtr<a2dCommand> child = std::move(m_subcommands.front());
        m_subcommands.erase(m_subcommands.begin());
    }
    if (m_ownsId)
        delete m_commandId;
    m_commandId = nullptr;
}

bool a2dCommandGroup::Undo()
{
    // A snapshot keeps every child alive while it runs, whatever it does to the group.
    const a2dCommandList children = m_subcommands;
    for (auto child = children.rbegin(); child != children.rend(); ++child)
    {
        if (!(*child)->Undo())
            return false;
        (*child)->SendCommandEvent(a2dEVT_COMMAND_UNDO);
    }
    return true;
}

bool a2dCommandGroup::Redo()
{
    m_active = true;
    if (m_cmp)
        m_cmp->SetCurrentGroup(this);
    const a2dCommandList children = m_subcommands;
    for (const auto& child : children)
    {
        child->m_cmp = m_cmp;
        if (!child->Redo())
            return false;
        child->SendCommandEvent(a2dEVT_COMMAND_REDO);
    }
    if (m_cmp)
        m_cmp->CommandGroupEnd(this);
    return true;
}

bool a2dCommandGroup::ContainsCommand(a2dCommand* command) const
{
    if (command == this)
        return true;
    for (auto child = m_subcommands.rbegin(); child != m_subcommands.rend(); ++child)
        if ((*child)->ContainsCommand(command))
            return true;
    return false;
}

a2dCommand* a2dCommandGroup::FindPrevious(a2dCommand* command) const
{
    for (size_t i = m_subcommands.size(); i-- > 0;)
    {
        if (!m_subcommands[i]->ContainsCommand(command))
            continue;
        if (a2dCommand* inner = m_subcommands[i]->FindPrevious(command))
            return inner;
        return i > 0 ? m_subcommands[i - 1].Get() : nullptr;
    }
    return nullptr;
}

a2dCommand* a2dCommandGroup::FindNext(a2dCommand* command) const
{
    for (size_t i = m_subcommands.size(); i-- > 0;)
    {
        if (!m_subcommands[i]->ContainsCommand(command))
            continue;
        if (a2dCommand* inner = m_subcommands[i]->FindNext(command))
            return inner;
        return i + 1 < m_subcommands.size() ? m_subcommands[i + 1].Get() : nullptr;
    }
    return nullptr;
}

bool a2dCommandGroup::ClearAfter(a2dCommand* command)
{
    if (command == this)
        return true;
    for (size_t i = m_subcommands.size(); i-- > 0;)
    {
        if (!m_subcommands[i]->ClearAfter(command))
            continue;
        // Released one by one from the end, the list staying consistent meanwhile.
        while (m_subcommands.size() > i + 1)
        {
            a2dSmrtPtr<a2dCommand> last = std::move(m_subcommands.back());
            m_subcommands.pop_back();
        }
        return true;
    }
    return false;
}

bool a2dCommandGroup::Remove(a2dCommand* command)
{
    for (size_t i = m_subcommands.size(); i-- > 0;)
    {
        if (m_subcommands[i].Get() == command)
        {
            a2dSmrtPtr<a2dCommand> removed = std::move(m_subcommands[i]);
            m_subcommands.erase(m_subcommands.begin() + i);
            return true;
        }
        if (m_subcommands[i]->Remove(command))
            return true;
    }
    return false;
}

void a2dCommandGroup::Add(a2dCommand* command)
{
    wxCHECK_RET(command, "no command to add to a2dCommandGroup");
    m_subcommands.push_back(command);
}

bool a2dCommandGroup::ClearCommandsById(const a2dCommandId& commandId, a2dCommand* fromCommand)
{
    bool removed = false;
    bool started = fromCommand == nullptr;
    for (size_t i = 0; i < m_subcommands.size();)
    {
        if (!started && m_subcommands[i].Get() == fromCommand)
            started = true;
        if (started && m_subcommands[i]->m_commandId == &commandId)
        {
            a2dSmrtPtr<a2dCommand> entry = std::move(m_subcommands[i]);
            m_subcommands.erase(m_subcommands.begin() + i);
            removed = true;
            continue;
        }
        ++i;
    }
    return removed;
}

a2dObject* a2dCommandGroup::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    a2dCommandGroup* copy = new a2dCommandGroup(m_groupName, m_parentGroup);
    for (const auto& child : m_subcommands)
    {
        a2dObject* clone = child->Clone(options, refs);
        a2dCommand* command = dynamic_cast<a2dCommand*>(clone);
        // A child that cannot be copied is left out rather than held as an empty entry.
        if (command)
            copy->m_subcommands.push_back(command);
        else if (clone)
            clone->DeleteIfUnowned();
    }
    return copy;
}

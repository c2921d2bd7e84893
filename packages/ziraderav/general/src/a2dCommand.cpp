#include "general/a2dCommand.h"

#include "general/a2dCommandProcessor.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/debug.h>
#include <wx/intl.h>

a2dCommand::a2dCommand(bool canUndo, const a2dCommandId& commandId,
                       const a2dCommandId& commandTypeId, const wxString& menuString)
    : m_canUndo(canUndo), m_modifies(true), m_sendBusyEvent(true), m_commandId(&commandId),
      m_commandTypeId(&commandTypeId), m_cmp(nullptr), m_menuString(menuString)
{
}

a2dCommand::a2dCommand(const a2dCommand& other)
    : a2dObject(other, clone_deep, nullptr), m_canUndo(other.m_canUndo),
      m_modifies(other.m_modifies), m_sendBusyEvent(other.m_sendBusyEvent),
      m_commandId(other.m_commandId), m_commandTypeId(other.m_commandTypeId), m_cmp(other.m_cmp),
      m_menuString(other.m_menuString)
{
}

a2dCommand::~a2dCommand() = default;

a2dCommand* a2dCommand::CloneAndBind(a2dObject*)
{
    wxFAIL_MSG("a2dCommand::CloneAndBind not overloaded in derived class");
    return nullptr;
}

a2dCommand* a2dCommand::FindPrevious(a2dCommand*) const
{
    return nullptr;
}

a2dCommand* a2dCommand::FindNext(a2dCommand*) const
{
    return nullptr;
}

bool a2dCommand::Remove(a2dCommand*)
{
    return false;
}

void a2dCommand::SendCommandEvent(wxEventType eventType)
{
    if (eventType != a2dEVT_COMMAND_DO && eventType != a2dEVT_COMMAND_UNDO &&
        eventType != a2dEVT_COMMAND_REDO && eventType != a2dEVT_COMMAND_CANUNDO &&
        eventType != a2dEVT_COMMAND_CANREDO)
        return;
    wxCHECK_RET(m_cmp, "command has no command processor to send its event");
    a2dCommandProcessorEvent event(eventType, this);
    event.SetEventObject(m_cmp);
    m_cmp->ProcessEvent(event);
}

wxString a2dCommand::GetName() const
{
    if (!m_menuString.empty())
        return m_menuString;
    return m_commandId ? m_commandId->GetName() : wxString();
}

a2dObject* a2dCommand::DoClone(CloneOptions, a2dRefMap*) const
{
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_CommandError, "%s",
                                                  _("clone not implemented for this command"));
    return nullptr;
}

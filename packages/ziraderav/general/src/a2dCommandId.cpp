#include "general/a2dCommandId.h"

#include <wx/debug.h>
#include <wx/intl.h>

#include <unordered_map>

namespace
{
struct TextHash
{
    size_t operator()(const wxString& text) const { return std::hash<std::wstring>()(text.ToStdWstring()); }
};

typedef std::unordered_map<wxString, a2dCommandId*, TextHash> a2dCommandIdRegistry;

// Created on first use and never destroyed, so ids of any module may register or
// unregister at any point of program start or exit.
a2dCommandIdRegistry& Registry()
{
    static a2dCommandIdRegistry* registry = new a2dCommandIdRegistry;
    return *registry;
}

struct FoundationIds
{
    a2dCommandId noCommand{wxS("NoCommandId")};
    a2dCommandId noCommandType{wxS("NoCommandTypeId")};
    a2dCommandId group{wxS("GroupCommandId")};
    a2dCommandId setProperty{wxS("SetProperty")};
    a2dCommandId setVariable{wxS("SetVariable")};
    a2dCommandId setEnv{wxS("SetEnv")};
    a2dCommandId getVariable{wxS("GetVariable")};
};

const FoundationIds& Foundation()
{
    static const FoundationIds ids;
    return ids;
}

// Registers the foundation ids at program start.
const bool s_foundationRegistered = (Foundation(), true);
} // namespace

a2dCommandId::a2dCommandId(const wxString& name)
    : m_name(name)
{
    a2dCommandIdRegistry& registry = Registry();
    auto found = registry.find(name);
    if (found != registry.end())
    {
        wxFAIL_MSG(_("The command id name '") + name + _("' already exists"));
        found->second = this;
    }
    else
        registry.emplace(name, this);
}

a2dCommandId::~a2dCommandId()
{
    a2dCommandIdRegistry& registry = Registry();
    auto found = registry.find(m_name);
    if (found != registry.end() && found->second == this)
        registry.erase(found);
}

const a2dCommandId& a2dCommandId::GetCommandByName(const wxString& name)
{
    const FoundationIds& foundation = Foundation();
    const a2dCommandIdRegistry& registry = Registry();
    auto found = registry.find(name);
    if (found != registry.end())
        return *found->second;
    return foundation.noCommand;
}

const a2dCommandId& a2dCommandId::NoCommandId() { return Foundation().noCommand; }
const a2dCommandId& a2dCommandId::NoCommandTypeId() { return Foundation().noCommandType; }
const a2dCommandId& a2dCommandId::GroupCommandId() { return Foundation().group; }
const a2dCommandId& a2dCommandId::SetPropertyId() { return Foundation().setProperty; }
const a2dCommandId& a2dCommandId::SetVariableId() { return Foundation().setVariable; }
const a2dCommandId& a2dCommandId::SetEnvId() { return Foundation().setEnv; }
const a2dCommandId& a2dCommandId::GetVariableId() { return Foundation().getVariable; }

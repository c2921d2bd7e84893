#include "canvas/a2dDrawingId.h"

#include <map>

namespace
{
// Never destroyed: ids of any module may register during program start.
std::map<wxString, const a2dDrawingId*>& Registry()
{
    static auto* registry = new std::map<wxString, const a2dDrawingId*>;
    return *registry;
}
} // namespace

a2dDrawingId::a2dDrawingId(wxUint16 id, const wxString& name)
    : m_id(id), m_name(name)
{
    Registry()[name] = this;
}

const a2dDrawingId& a2dDrawingId::GetItemByName(const wxString& name)
{
    auto found = Registry().find(name);
    return found == Registry().end() ? a2dDrawingId_normal() : *found->second;
}

const a2dDrawingId& a2dDrawingId_normal()
{
    static const a2dDrawingId id(0, wxS("normal"));
    return id;
}

namespace
{
const bool s_normalRegistered = (a2dDrawingId_normal(), true);
}

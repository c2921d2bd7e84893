#include "canvas/a2dDrawingId.h"

#include <wx/debug.h>

#include <map>

namespace
{
// Never destroyed: ids of any module may register during program start.
std::map<wxString, const a2dDrawingId*>& Registry()
{
    static auto* registry = new std::map<wxString, const a2dDrawingId*>;
    return *registry;
}

// Numbers handed out at run time; 0 is the ordinary drawing's.
wxUint16 NextNumber()
{
    static wxUint16 next = 1;
    return next++;
}
} // namespace

a2dDrawingId::a2dDrawingId()
    : m_id(a2dDrawingId_noId().GetId()), m_name(a2dDrawingId_noId().GetName())
{
}

a2dDrawingId::a2dDrawingId(const wxString& name)
    : m_id(NextNumber()), m_name(name)
{
    Register();
}

a2dDrawingId::a2dDrawingId(wxUint16 id, const wxString& name)
    : m_id(id), m_name(name)
{
    Register();
}

a2dDrawingId::~a2dDrawingId()
{
    // A registered id leaves with its object, so no look-up finds a dead id.
    auto found = Registry().find(m_name);
    if (found != Registry().end() && found->second == this)
        Registry().erase(found);
}

void a2dDrawingId::Register()
{
    auto inserted = Registry().emplace(m_name, this);
    wxASSERT_MSG(inserted.second, "duplicate id");
}

const a2dDrawingId& a2dDrawingId::GetItemByName(const wxString& name)
{
    auto found = Registry().find(name);
    return found == Registry().end() ? a2dDrawingId_normal() : *found->second;
}

const a2dDrawingId& a2dDrawingId::GetByName(const wxString& name)
{
    auto found = Registry().find(name);
    return found == Registry().end() ? a2dDrawingId_noId() : *found->second;
}

const a2dDrawingId& a2dDrawingId_normal()
{
    static const a2dDrawingId id(0, wxS("normal"));
    return id;
}

const a2dDrawingId& a2dDrawingId_noId()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_noId"));
    return id;
}

const a2dDrawingId& a2dDrawingId_cameleonrefs()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_cameleonrefs"));
    return id;
}

const a2dDrawingId& a2dDrawingId_physical()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_physical"));
    return id;
}

const a2dDrawingId& a2dDrawingId_programming()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_programming"));
    return id;
}

const a2dDrawingId& a2dDrawingId_appearances()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_appearances"));
    return id;
}

namespace
{
const bool s_normalRegistered = (a2dDrawingId_normal(), a2dDrawingId_noId(), a2dDrawingId_appearances(), true);
}

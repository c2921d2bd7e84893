#include "general/a2dObject.h"
#include "general/a2dPropertyId.h"
#include "general/a2dNamedProperty.h"
#include "general/a2dValueProperties.h"
#include "general/a2dObjectProperties.h"
#include "general/a2dComEvent.h"
#include "general/a2dPropertyEditEvent.h"
#include "general/a2dRefMap.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dWalkSnapshot.h"
#include "general/a2dWalkerIOHandler.h"

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/time.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ostream>

wxIMPLEMENT_ABSTRACT_CLASS(a2dObject, wxEvtHandler);

// ----------------------------------------------------------------------------
// process-wide generators
// ----------------------------------------------------------------------------

int64_t a2dNextObjectId()
{
    static int64_t last = wxGetUTCTimeUSec().GetValue();
    int64_t now = wxGetUTCTimeUSec().GetValue();
    if (now > last)
        last = now;
    else
        ++last;
    return last;
}

long a2dNewUniqueId()
{
    static long counter = 0;
    return ++counter;
}

// ----------------------------------------------------------------------------
// auto-zero pointers
// ----------------------------------------------------------------------------

void a2dAutoZeroPtrBase::Unlink()
{
    if (!m_target)
        return;
    if (m_prev)
        m_prev->m_next = m_next;
    else
        m_target->m_autozeroptrlist = m_next;
    if (m_next)
        m_next->m_prev = m_prev;
    m_next = nullptr;
    m_prev = nullptr;
    m_target = nullptr;
}

void a2dAutoZeroPtrBase::Assign(a2dObject* object)
{
    if (object == m_target)
        return;
    Unlink();
    m_target = object;
    if (object)
    {
        m_next = object->m_autozeroptrlist;
        if (m_next)
            m_next->m_prev = this;
        m_prev = nullptr;
        object->m_autozeroptrlist = this;
    }
}

// ----------------------------------------------------------------------------
// property ids of a2dObject
// ----------------------------------------------------------------------------

a2dPropertyIdBool* a2dObject::PROPID_Check = nullptr;
a2dPropertyIdUri* a2dObject::PROPID_URI = nullptr;
a2dPropertyIdString* a2dObject::PROPID_Name = nullptr;
a2dPropertyIdVoidPtr* a2dObject::PROPID_autozeroptrlist = nullptr;

a2dPropertyIdRegistry& a2dObject::PropertyIdRegistry()
{
    static a2dPropertyIdRegistry registry;
    return registry;
}

bool a2dObject::AddPropertyId(a2dPropertyId* id)
{
    return RegisterPropertyId(PropertyIdRegistry(), id);
}

bool a2dObject::RegisterPropertyId(a2dPropertyIdRegistry& registry, a2dPropertyId* id)
{
    wxCHECK_MSG(id, false, "null property id");
    const wxString name = id->GetName();
    if (registry.find(name) != registry.end())
    {
        wxFAIL_MSG(wxString(_("The property id name '")) + name + _("' already exists in #classname"));
        // The first id stays and the registry takes no reference to the second. The
        // declaring class still holds a pointer to it, so it is kept alive until
        // program end instead of being deleted here.
        static std::vector<a2dSmrtPtr<a2dPropertyId>> rejected;
        rejected.push_back(id);
        return true;
    }
    registry[name] = id;
    return true;
}

bool a2dObject::RegistryHasId(const a2dPropertyIdRegistry& registry, const a2dPropertyId* id)
{
    return id && registry.find(id->GetName()) != registry.end();
}

a2dPropertyId* a2dObject::RegistryFind(const a2dPropertyIdRegistry& registry, const wxString& name)
{
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second.Get();
}

namespace
{
// Setter of the "Check" id: the check flag is a bit field, so it is reached through
// these accessors.
struct a2dObjectIdsInit
{
    a2dObjectIdsInit()
    {
        a2dObject::PROPID_Check = new a2dPropertyIdBool(
            "Check", a2dPropertyId::transient | a2dPropertyId::noRedraw, &a2dObject::GetCheck,
            static_cast<void (a2dObject::*)(bool)>(&a2dObject::SetCheck));
        a2dObject::AddPropertyId(a2dObject::PROPID_Check);
        a2dObject::PROPID_URI = new a2dPropertyIdUri("URI", 0x400, wxURI());
        a2dObject::AddPropertyId(a2dObject::PROPID_URI);
        a2dObject::PROPID_Name = new a2dPropertyIdString("Name", 0x400 | a2dPropertyId::noRedraw, wxString());
        a2dObject::AddPropertyId(a2dObject::PROPID_Name);
        a2dObject::PROPID_autozeroptrlist = new a2dPropertyIdVoidPtr("autozeroptrlist", 0, nullptr);
        a2dObject::AddPropertyId(a2dObject::PROPID_autozeroptrlist);
    }
};
a2dObjectIdsInit s_a2dObjectIdsInit;
} // namespace

// ----------------------------------------------------------------------------
// construction and counting
// ----------------------------------------------------------------------------

a2dObject::a2dObject()
    : m_check(false), m_release(false), m_recursion_active(false), m_pendingDisconnects(false),
      m_id(a2dNextObjectId())
{
}

a2dObject::a2dObject(const a2dObject& other, CloneOptions options, a2dRefMap* refs)
    : wxEvtHandler(), m_check(false), m_release(false), m_recursion_active(false),
      m_pendingDisconnects(false), m_id(a2dNextObjectId())
{
    for (const auto& property : other.m_propertylist)
        m_propertylist.push_back(property->Clone(options, refs));
}

a2dObject::~a2dObject()
{
    wxASSERT_MSG(m_refcount == 0 || m_refcount == refcount_nondynamic,
                 "deleting a2dObject while referenced");
    while (a2dAutoZeroPtrBase* link = m_autozeroptrlist)
    {
        m_autozeroptrlist = link->m_next;
        link->m_target = nullptr;
        link->m_next = nullptr;
        link->m_prev = nullptr;
    }
    m_propertylist.clear();
    m_dynamic.clear();
}

bool a2dObject::Release()
{
    return ReleaseReporting("a2dObject Own/Release not matched (extra Release calls)");
}

a2dObject* a2dObject::SetNonDynamic()
{
    wxASSERT_MSG(m_refcount == 0, "Setting a referenced a2dObject to non-dynamic");
    m_refcount += refcount_nondynamic;
    return this;
}

void a2dObject::DeleteIfUnowned()
{
    if (m_refcount <= 0)
        delete this;
}

std::ostream& a2dObject::DumpId(std::ostream& stream) const
{
    stream << static_cast<long long>(m_id);
    return stream;
}

wxString a2dObject::GetName() const
{
    if (const a2dNamedProperty* name = FindProperty(PROPID_Name, 0))
        return name->StringValueRepresentation();
    return wxString::Format("%lld", static_cast<long long>(m_id));
}

void a2dObject::SetName(const wxString& name)
{
    PROPID_Name->SetPropertyValue(this, name);
}

wxURI a2dObject::GetURI() const
{
    return PROPID_URI->GetPropertyValue(this);
}

void a2dObject::SetURI(const wxURI& uri)
{
    PROPID_URI->SetPropertyValue(this, uri);
}

a2dObject* a2dObject::Clone(CloneOptions options, a2dRefMap* refs) const
{
    if (!refs)
        return DoClone(options, nullptr);
    wxASSERT_MSG(m_id != 0, "id != 0");
    const wxString key = wxString::Format("%lld", static_cast<long long>(m_id));
    a2dHashMapIntToObject& map = refs->GetObjectHashMap();
    auto found = map.find(key);
    if (found != map.end())
        return found->second;
    a2dObject* copy = DoClone(options, refs);
    map[key] = copy;
    return copy;
}

bool a2dObject::LinkReference(a2dObject*)
{
    wxFAIL_MSG("0");
    return false;
}

void a2dObject::ResolveInform()
{
    wxFAIL_MSG("0");
}

// ----------------------------------------------------------------------------
// walking
// ----------------------------------------------------------------------------

bool a2dObject::Walker(wxObject* parent, a2dWalkerIOHandler& handler)
{
    if (handler.m_useCheck && m_check)
        return false;
    ++handler.m_depth;
    handler.Signal(parent, this, a2dWalker_ObjectStart);
    DoWalker(parent, handler);
    const bool answer = handler.Signal(parent, this, a2dWalker_ObjectEnd);
    --handler.m_depth;
    return answer;
}

void a2dObject::DoWalker(wxObject* parent, a2dWalkerIOHandler& handler)
{
    handler.Signal(parent, this, a2dWalker_ObjectContentStart);
    if (!handler.m_stopWalking)
    {
        handler.Signal(this, this, a2dWalker_PropertyListStart);
        // A task may add or remove properties: walk the list as it was, keeping
        // each property alive while it is walked.
        const a2dWalkSnapshot<a2dNamedProperty> properties(m_propertylist.begin(), m_propertylist.end(),
                                                           m_propertylist.size());
        for (const auto& property : properties)
            property->Walker(this, handler);
        handler.Signal(this, this, a2dWalker_PropertyListEnd);
    }
    handler.Signal(parent, this, a2dWalker_ObjectContentEnd);
}

// ----------------------------------------------------------------------------
// properties
// ----------------------------------------------------------------------------

a2dNamedProperty* a2dObject::FindProperty(const a2dPropertyId* id, unsigned int flags)
{
    return const_cast<a2dNamedProperty*>(static_cast<const a2dObject*>(this)->FindProperty(id, flags));
}

const a2dNamedProperty* a2dObject::FindProperty(const a2dPropertyId* id, unsigned int flags) const
{
    wxCHECK_MSG(id, nullptr, "null property id");
    if (!id->CheckFlags(flags))
        return nullptr;
    for (const auto& property : m_propertylist)
        if (property->GetId() == id)
            return property.Get();
    return nullptr;
}

bool a2dObject::AddProperty(a2dNamedProperty* property)
{
    wxCHECK_MSG(property, false, "null property");
    m_propertylist.push_back(property);
    return true;
}

bool a2dObject::RemoveProperty(const a2dPropertyId* id, bool all)
{
    if (!m_propertylist.Remove(id, all))
        return false;
    OnPropertyChanged(id);
    return true;
}

void a2dObject::RemoveTransientProperties()
{
    m_propertylist.RemoveTransient();
}

bool a2dObject::HasPropertyId(const a2dPropertyId* id) const
{
    return RegistryHasId(PropertyIdRegistry(), id);
}

a2dPropertyId* a2dObject::GetPropertyId(const wxString& name) const
{
    return RegistryFind(PropertyIdRegistry(), name);
}

a2dSmrtPtr<a2dNamedProperty> a2dObject::FindPropertyByName(const wxString& name)
{
    const a2dPropertyId* id = GetPropertyId(name);
    return id ? GetProperty(id, 0) : nullptr;
}

void a2dObject::CollectFromRegistry(const a2dPropertyIdRegistry& registry, a2dPropertyList& list,
                                    const a2dPropertyId* id, unsigned int flags) const
{
    for (const auto& entry : registry)
    {
        const a2dPropertyId* candidate = entry.second.Get();
        if ((!id || id == candidate) && candidate->CheckFlags(flags))
            if (a2dNamedProperty* property = candidate->CreatePropertyFromObject(this))
                list.push_back(property);
    }
}

void a2dObject::CollectProperties(a2dPropertyList& list, const a2dPropertyId* id, unsigned int flags) const
{
    CollectFromRegistry(PropertyIdRegistry(), list, id, flags);
}

void a2dObject::SetProperty(const a2dNamedProperty* property, unsigned int)
{
    wxCHECK_RET(property, "null property");
    wxASSERT_MSG(!m_recursion_active, "!m_recursion_active");
    const a2dPropertyId* id = property->GetId();
    wxCHECK_RET(id, "id not set in property");
    id->SetNamedPropertyToObject(this, property);
    OnPropertyChanged(id);
}

void a2dObject::SetProperty(const a2dNamedProperty& property, unsigned int setflags)
{
    SetProperty(&property, setflags);
}

a2dSmrtPtr<a2dNamedProperty> a2dObject::GetProperty(const a2dPropertyId* id, unsigned int flags) const
{
    a2dPropertyList collected;
    CollectProperties(collected, id, flags);
    if (collected.empty())
        return nullptr;
    return collected.front();
}

void a2dObject::TakeOverProperties(a2dObject* from, const std::vector<const a2dPropertyId*>* ids)
{
    if (!from || !ids)
        return;
    for (const a2dPropertyId* id : *ids)
        if (a2dSmrtPtr<a2dNamedProperty> property = from->GetProperty(id, 0))
            SetProperty(property);
}

bool a2dObject::CheckPropertyValue(const a2dPropertyId* id, const wxString& value) const
{
    if (!HasPropertyId(id))
        return false;
    a2dSmrtPtr<a2dNamedProperty> property = GetProperty(id, 0);
    if (!property)
        return false;
    if (value.empty())
        return true;
    return property->StringValueRepresentation() == value;
}

void a2dObject::OnPropertyChanged(const a2dPropertyId* id)
{
    if (!id || !id->CheckFlags(a2dPropertyId::sendEvent))
        return;
    a2dComEvent event(this, FindProperty(id, 0), a2dComEvent::sm_changedProperty, false);
    ProcessEvent(event);
}

bool a2dObject::EditProperties(const a2dPropertyId* id)
{
    a2dPropertyList list;
    CollectProperties(list, id, 0);
    a2dPropertyEditEvent event(this, &list);
    ProcessEvent(event);
    if (!event.GetEdited() || list.empty())
        return false;
    for (const auto& property : list)
        SetProperty(property.Get());
    return true;
}

// ----------------------------------------------------------------------------
// connected events
// ----------------------------------------------------------------------------

void a2dObject::AddDynamicEntry(wxEventType type, int winid, int lastId, wxEventFunctor* functor,
                                wxObject* userData, wxEvtHandler* sink)
{
    auto entry = std::make_unique<DynamicEntry>();
    entry->type = type;
    entry->id = winid;
    entry->lastId = lastId;
    entry->functor.reset(functor);
    entry->userData.reset(userData);
    wxEvtHandler* handler = functor ? functor->GetEvtHandler() : sink;
    if (handler && handler != this)
    {
        entry->sink = handler;
        entry->tracked = true;
    }
    m_dynamic.push_back(std::move(entry));
}

void a2dObject::ConnectEvent(wxEventType eventType, wxEvtHandler* sink)
{
    for (const auto& entry : m_dynamic)
    {
        if (entry->functor || entry->disconnected)
            continue;
        if (entry->tracked && !entry->sink)
            continue; // sink died: an empty entry
        if (eventType != wxEVT_NULL && entry->type != eventType)
            continue;
        if (!sink || entry->sink.get() == sink)
            return;
    }
    auto entry = std::make_unique<DynamicEntry>();
    entry->type = eventType;
    if (sink && sink != this)
    {
        entry->sink = sink;
        entry->tracked = true;
    }
    m_dynamic.push_back(std::move(entry));
}

bool a2dObject::DisconnectEvent(wxEventType eventType, wxEvtHandler* sink)
{
    bool flagged = false;
    for (const auto& entry : m_dynamic)
    {
        if (entry->functor || entry->id != wxID_ANY)
            continue;
        if (eventType != wxEVT_NULL && entry->type != eventType)
            continue;
        if (sink && entry->sink.get() != sink)
            continue;
        entry->disconnected = true;
        flagged = true;
    }
    if (flagged)
        ScheduleRemoval();
    return flagged;
}

bool a2dObject::DisconnectEventAll(wxEvtHandler* sink)
{
    bool flagged = false;
    for (const auto& entry : m_dynamic)
    {
        wxEvtHandler* handler = entry->tracked ? entry->sink.get() : nullptr;
        if (handler != sink)
            continue;
        entry->disconnected = true;
        flagged = true;
    }
    if (flagged)
        ScheduleRemoval();
    return flagged;
}

bool a2dObject::RemoveDynamicEntry(wxEventType type, int winid, int lastId,
                                   const wxEventFunctor& functor, wxObject* userData)
{
    for (const auto& entry : m_dynamic)
    {
        if (!entry->functor || entry->disconnected)
            continue;
        if (entry->id != winid)
            continue;
        if (lastId != wxID_ANY && entry->lastId != lastId)
            continue;
        if (type != wxEVT_NULL && entry->type != type)
            continue;
        if (!entry->functor->IsMatching(functor))
            continue;
        if (userData && entry->userData.get() != userData)
            continue;
        entry->disconnected = true;
        ScheduleRemoval();
        return true;
    }
    return false;
}

size_t a2dObject::GetConnectedCount(wxEventType eventType) const
{
    size_t count = 0;
    for (const auto& entry : m_dynamic)
        if (!entry->disconnected && !(entry->tracked && !entry->sink) &&
            (eventType == wxEVT_NULL || entry->type == eventType))
            ++count;
    return count;
}

void a2dObject::ScheduleRemoval()
{
    m_pendingDisconnects = true;
    if (m_dispatchDepth == 0)
        RemoveDisconnected();
}

void a2dObject::RemoveDisconnected()
{
    if (m_dispatchDepth != 0)
        return;
    m_dynamic.erase(std::remove_if(m_dynamic.begin(), m_dynamic.end(),
                                   [](const std::unique_ptr<DynamicEntry>& entry) {
                                       return entry->disconnected;
                                   }),
                    m_dynamic.end());
    m_pendingDisconnects = false;
}

bool a2dObject::ProcessConnectedEvent(wxEvtHandler* sink, wxEvent& event)
{
    const bool trace = a2dTheGeneralGlobal && a2dTheGeneralGlobal->m_traceConnectedEvents &&
                       wxLog::IsLevelEnabled(wxLOG_Debug, wxLOG_COMPONENT);
    if (trace)
        wxLogDebug("connect event: id: %d, type: %d on classname = %s", event.GetId(),
                   (int)event.GetEventType(), sink->GetClassInfo()->GetClassName());
    bool processed = sink->ProcessEvent(event);
    // The event goes on to the object's other handlers whatever the sink did.
    event.Skip();
    if (trace)
        wxLogDebug(processed ? "    event processed: id: %d, type: %d on classname = %s"
                             : "    event not processed: id: %d, type: %d on classname = %s",
                   event.GetId(), (int)event.GetEventType(), sink->GetClassInfo()->GetClassName());
    return processed;
}

bool a2dObject::RunEntry(DynamicEntry& entry, wxEvent& event)
{
    const int id = event.GetId();
    if (entry.id != wxID_ANY)
    {
        if (entry.lastId != wxID_ANY ? (id < entry.id || id > entry.lastId) : id != entry.id)
            return false;
    }
    // Connected with the object itself or no sink: the object's own handlers see the
    // event in the dispatch that follows; processing it here again would come back
    // to this entry without end.
    if (!entry.functor && !entry.tracked)
        return false;
    event.Skip(false);
    if (!entry.functor)
    {
        ProcessConnectedEvent(entry.sink.get(), event);
    }
    else
    {
        wxEvtHandler* handler = entry.tracked ? entry.sink.get() : this;
        wxObject* oldUserData = event.m_callbackUserData;
        event.m_callbackUserData = entry.userData.get();
        (*entry.functor)(handler, event);
        event.m_callbackUserData = oldUserData;
    }
    return !event.GetSkipped();
}

bool a2dObject::SearchDynamicEventTable(wxEvent& event)
{
    if (m_dynamic.empty())
    {
        wxFAIL_MSG("caller should check that we have dynamic events");
        return false;
    }

    // Connected a2dObject sinks stay alive for the whole dispatch.
    std::vector<a2dObject*> owned;
    for (const auto& entry : m_dynamic)
        if (entry->tracked)
            if (a2dObject* sinkObject = dynamic_cast<a2dObject*>(entry->sink.get()))
            {
                sinkObject->Own();
                owned.push_back(sinkObject);
            }

    ++m_dispatchDepth;
    bool handled = false;
    bool empties = false;
    // Entries appended during dispatch are not run by this walk.
    for (size_t n = m_dynamic.size(); n-- > 0;)
    {
        DynamicEntry& entry = *m_dynamic[n];
        if (entry.tracked && !entry.sink)
        {
            empties = true;
            continue;
        }
        if (entry.disconnected || entry.type != event.GetEventType())
            continue;
        if (RunEntry(entry, event))
        {
            handled = true;
            break;
        }
    }
    --m_dispatchDepth;

    for (a2dObject* sinkObject : owned)
        sinkObject->Release();

    if (empties && m_dispatchDepth == 0)
    {
        m_dynamic.erase(std::remove_if(m_dynamic.begin(), m_dynamic.end(),
                                       [](const std::unique_ptr<DynamicEntry>& entry) {
                                           return entry->tracked && !entry->sink;
                                       }),
                        m_dynamic.end());
    }
    if (m_dispatchDepth == 0 && m_pendingDisconnects)
        RemoveDisconnected();
    return handled;
}

bool a2dObject::TryBefore(wxEvent& event)
{
    if (wxEvtHandler::TryBefore(event))
        return true;
    if (!GetEvtHandlerEnabled() || m_dynamic.empty())
        return false;
    return SearchDynamicEventTable(event) && !event.GetSkipped();
}

// ----------------------------------------------------------------------------
// a2dVersion
// ----------------------------------------------------------------------------

namespace
{
// The number at the start of a part, leading blanks and a sign allowed; 0 when
// there is none or it does not fit 32 bits.
int32_t VersionPart(const wxString& part)
{
    const wxScopedCharBuffer text = part.utf8_str();
    const char* start = text.data();
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(start, &end, 10);
    if (end == start || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        return 0;
    return static_cast<int32_t>(value);
}
} // namespace

a2dVersion::a2dVersion(const wxString& text)
    : m_major(0), m_minor(0), m_micro(0)
{
    std::vector<wxString> parts;
    wxString current;
    for (wxUniChar c : text)
    {
        if (c == '.')
        {
            parts.push_back(current);
            current.clear();
        }
        else
            current += c;
    }
    // A dot at the very end gives no further part.
    if (!current.empty())
        parts.push_back(current);
    int32_t* fields[3] = { &m_major, &m_minor, &m_micro };
    for (size_t i = 0; i < parts.size() && i < 3; ++i)
        *fields[i] = VersionPart(parts[i]);
}

bool a2dVersion::operator>(const a2dVersion& other) const
{
    if (m_major != other.m_major)
        return m_major > other.m_major;
    if (m_minor != other.m_minor)
        return m_minor > other.m_minor;
    return m_micro > other.m_micro;
}

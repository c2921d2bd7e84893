#include "general/a2dRefMap.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNamedProperty.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <type_traits>

wxIMPLEMENT_DYNAMIC_CLASS(a2dRefMap, a2dObject);

// ----------------------------------------------------------------------------
// a2dPendingAnchor
// ----------------------------------------------------------------------------

a2dPendingAnchor::a2dPendingAnchor(a2dObject* object)
{
    if (!object)
        return;
    m_kind = Kind::object;
    m_object = object;
}

a2dPendingAnchor::a2dPendingAnchor(const a2dNamedProperty* property)
{
    if (!property)
        return;
    m_kind = Kind::property;
    m_property = property->GetLifeToken();
}

bool a2dPendingAnchor::Died() const
{
    switch (m_kind)
    {
    case Kind::object:
        return !m_object.Get();
    case Kind::property:
        return m_property.expired();
    default:
        return false;
    }
}

// ----------------------------------------------------------------------------
// a2dResolveIdInfo
// ----------------------------------------------------------------------------

a2dResolveIdInfo::a2dResolveIdInfo(const wxString& id, a2dSmrtPtr<a2dObject>* storedHere)
    : m_mode(mode_smrtPtr), m_id(id), m_storedHere(storedHere)
{
}

a2dResolveIdInfo::a2dResolveIdInfo(const wxString& id, a2dAutoZeroPtr<a2dObject>* storedHere)
    : m_mode(mode_autoZeroPtr), m_id(id), m_autoZeroStoredHere(storedHere)
{
}

a2dResolveIdInfo::a2dResolveIdInfo(const wxString& id, a2dObject* linkObject)
    : m_mode(mode_link), m_id(id), m_linkObject(linkObject)
{
}

bool a2dResolveIdInfo::Assign(a2dObject* found)
{
    if (AnchorDied())
        return false;
    switch (m_mode)
    {
    case mode_smrtPtr:
        if (!found || !m_storedHere)
            return false;
        *m_storedHere = found;
        return true;
    case mode_autoZeroPtr:
        if (m_autoZeroStoredHere)
            *m_autoZeroStoredHere = found;
        return true;
    case mode_link:
        // The linking object may have died since it registered.
        return m_linkObject ? m_linkObject->LinkReference(found) : false;
    default:
        wxFAIL_COND_MSG("0", "");
        return false;
    }
}

// ----------------------------------------------------------------------------
// a2dRefMap
// ----------------------------------------------------------------------------

a2dRefMap::a2dRefMap() = default;

a2dRefMap::~a2dRefMap()
{
    CheckUnownedOnDestroy();
    m_objecthashmap.clear();
    m_classRenames.clear();
    m_toResolve.clear();
    m_registered.clear();
}

void a2dRefMap::CheckUnownedOnDestroy() const
{
    // A map set non-dynamic (kept on the stack) carries the non-dynamic amount.
    if (m_refcount != 0 && m_refcount != refcount_nondynamic)
        wxFAIL_COND_MSG("m_refcount == 0", "");
}

a2dObject* a2dRefMap::DoClone(CloneOptions, a2dRefMap*) const
{
    wxFAIL_MSG("cannot clone a2dRefMap");
    return nullptr;
}

void a2dRefMap::DoSave(wxObject*, a2dIOHandlerXmlSerOut&, a2dXmlSer_flag, a2dObjectList*)
{
    wxFAIL_MSG("cannot Save a2dRefMap");
}

void a2dRefMap::DoLoad(wxObject*, a2dIOHandlerXmlSerIn&, a2dXmlSer_flag)
{
    wxFAIL_MSG("cannot Load a2dRefMap");
}

void a2dRefMap::Initialize()
{
    m_objecthashmap.clear();
    m_toResolve.clear();
    m_lastObjectId.clear();
    m_registered.clear();
}

void a2dRefMap::RegisterObject(const wxString& id, a2dObject* object)
{
    const auto entry = m_objecthashmap.insert_or_assign(id, object).first;
    RegisteredGuard& guard = m_registered[&entry->first];
    guard.registered = object;
    guard.alive = object;
}

namespace
{
// Pending records of one pointer kind that store into from move to to (or are
// dropped when to is null), anchored to the object that now holds the pointer.
template <class Ptr>
void MovePendingRecords(a2dResolveIdList& pending, int mode, Ptr* a2dResolveIdInfo::*storedHere, Ptr* from,
                        Ptr* to, const a2dPendingAnchor& anchor)
{
    if (!from)
        return;
    for (auto it = pending.begin(); it != pending.end();)
    {
        a2dResolveIdInfo& info = **it;
        if (info.m_mode != mode || info.*storedHere != from)
        {
            ++it;
            continue;
        }
        if (!to)
        {
            it = pending.erase(it);
            continue;
        }
        info.*storedHere = to;
        info.m_anchor = anchor;
        ++it;
    }
}
} // namespace

void a2dRefMap::MovePending(a2dSmrtPtr<a2dObject>* from, a2dSmrtPtr<a2dObject>* to,
                            const a2dPendingAnchor& anchor)
{
    MovePendingRecords(m_toResolve, a2dResolveIdInfo::mode_smrtPtr, &a2dResolveIdInfo::m_storedHere, from,
                       to, anchor);
}

void a2dRefMap::MovePending(a2dAutoZeroPtr<a2dObject>* from, a2dAutoZeroPtr<a2dObject>* to,
                            const a2dPendingAnchor& anchor)
{
    MovePendingRecords(m_toResolve, a2dResolveIdInfo::mode_autoZeroPtr,
                       &a2dResolveIdInfo::m_autoZeroStoredHere, from, to, anchor);
}

wxString a2dRefMap::TakeKey(const wxString& id)
{
    if (!id.empty())
        return id;
    wxString key;
    key.swap(m_lastObjectId);
    return key;
}

a2dObject* a2dRefMap::FindRegistered(const wxString& key) const
{
    auto found = m_objecthashmap.find(key);
    if (found == m_objecthashmap.end())
        return nullptr;
    // An entry made by RegisterObject whose object has died since.
    auto guard = m_registered.find(&found->first);
    if (guard != m_registered.end() && guard->second.registered == found->second && !guard->second.alive.Get())
        return nullptr;
    return found->second;
}

// Both pointer kinds: bound now when the object is known, else queued for linking.
template <class Ptr>
bool a2dRefMap::ResolveOrQueue(Ptr* storedHere, const wxString& id)
{
    if (!storedHere)
        return false;
    const wxString key = TakeKey(id);
    if (key.empty())
        return false;
    if (a2dObject* found = FindRegistered(key))
    {
        // A counted pointer to an object that encloses its holder would make that
        // object hold itself: the placeholder stays.
        if (std::is_same<Ptr, a2dSmrtPtr<a2dObject>>::value && IsEnclosing(found))
        {
            ReportHoldingItself(found, key);
            return false;
        }
        // Releases the placeholder that was read in its place.
        *storedHere = found;
        return true;
    }
    auto info = std::make_unique<a2dResolveIdInfo>(key, storedHere);
    if (!m_loading.empty())
        info->m_anchor = m_loading.back();
    m_toResolve.push_back(std::move(info));
    return false;
}

bool a2dRefMap::ResolveOrAdd(a2dSmrtPtr<a2dObject>* storedHere, const wxString& id)
{
    return ResolveOrQueue(storedHere, id);
}

bool a2dRefMap::ResolveOrAdd(a2dAutoZeroPtr<a2dObject>* storedHere, const wxString& id)
{
    return ResolveOrQueue(storedHere, id);
}

bool a2dRefMap::ResolveOrAddLink(a2dObject* linkObject, const wxString& id)
{
    if (!linkObject)
        return false;
    const wxString key = TakeKey(id);
    if (key.empty())
        return false;
    if (a2dObject* found = FindRegistered(key))
    {
        linkObject->LinkReference(found);
        return true;
    }
    m_toResolve.push_back(std::make_unique<a2dResolveIdInfo>(key, linkObject));
    return false;
}

bool a2dRefMap::ResolveOrAddHoldingLink(a2dObject* linkObject, const wxString& id)
{
    if (!linkObject)
        return false;
    const wxString key = TakeKey(id);
    if (key.empty())
        return false;
    if (a2dObject* found = FindRegistered(key))
    {
        if (IsEnclosing(found))
        {
            ReportHoldingItself(found, key);
            return false;
        }
        linkObject->LinkReference(found);
        return true;
    }
    m_toResolve.push_back(std::make_unique<a2dResolveIdInfo>(key, linkObject));
    return false;
}

bool a2dRefMap::IsEnclosing(const a2dObject* object) const
{
    if (!object)
        return false;
    for (auto it = m_loading.rbegin(); it != m_loading.rend(); ++it)
    {
        if (it->IsNone())
            return false;
        if (it->IsObject(object))
            return true;
    }
    return false;
}

void a2dRefMap::ReportHoldingItself(const a2dObject* found, const wxString& key) const
{
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_LinkRef,
                                                  _("reference %s to %s: the object would contain itself, not linked"),
                                                  key, found->GetClassInfo()->GetClassName());
}

a2dRefMap::LoadingScope::LoadingScope(a2dRefMap& map, const a2dPendingAnchor& holder)
    : m_map(map)
{
    m_map.m_loading.push_back(holder);
}

a2dRefMap::LoadingScope::~LoadingScope()
{
    m_map.m_loading.pop_back();
}

void a2dRefMap::SetLastObjectLoadedId(const wxString& id)
{
    wxASSERT_MSG(m_lastObjectId.IsEmpty(), "last refid not resolved");
    m_lastObjectId = id;
}

bool a2dRefMap::RemoveReference(const wxString& id)
{
    for (auto it = m_toResolve.begin(); it != m_toResolve.end(); ++it)
        if ((*it)->m_id == id)
        {
            m_toResolve.erase(it);
            return true;
        }
    return false;
}

bool a2dRefMap::LinkReferences(bool ignoreNonResolved)
{
    for (auto it = m_toResolve.begin(); it != m_toResolve.end();)
    {
        a2dResolveIdInfo& info = **it;
        if (info.AnchorDied())
        {
            // The pointer to bind died with its owner.
            it = m_toResolve.erase(it);
            continue;
        }
        if (a2dObject* found = FindRegistered(info.m_id))
        {
            info.Assign(found);
            it = m_toResolve.erase(it);
            continue;
        }
        if (!ignoreNonResolved)
        {
            const wxObject* holder = nullptr;
            if (info.m_mode == a2dResolveIdInfo::mode_smrtPtr && info.m_storedHere)
                holder = info.m_storedHere->Get();
            else if (info.m_mode == a2dResolveIdInfo::mode_link)
                holder = info.m_linkObject.Get();
            if (holder)
                wxLogWarning("%s %s %s", _("Reference not resolved: "),
                             holder->GetClassInfo()->GetClassName(), info.m_id);
            else
                wxLogWarning("%s%s", _("Reference not resolved: "), info.m_id);
        }
        ++it;
    }
    return true;
}

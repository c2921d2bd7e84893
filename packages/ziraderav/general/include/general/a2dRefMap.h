// a2dRefMap: map from object id to object, used to keep shared objects shared
// while cloning and, for the IO handlers built on it, to resolve references while
// reading.
#pragma once

#include <wx/object.h>
#include <wx/string.h>

#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "general/a2dError.h"
#include "general/a2dObject.h"

// Objects by the decimal text of their id.
typedef std::unordered_map<wxString, a2dObject*> a2dHashMapIntToObject;

// Class name -> name of the class to create instead (class names of older files).
typedef std::unordered_map<wxString, wxString> a2dClassRenameMap;

class a2dNamedProperty;

// What holds the slot a pending reference fills: an object or a property, or
// nothing (a slot that outlives the load). Once the holder died the slot is gone
// with it and the reference binds nothing.
class a2dPendingAnchor
{
public:
    a2dPendingAnchor() = default;
    a2dPendingAnchor(a2dObject* object);
    a2dPendingAnchor(const a2dNamedProperty* property);

    bool Died() const;
    // The object this anchor stands for (never for a property or nothing).
    bool IsObject(const a2dObject* object) const { return m_kind == Kind::object && m_object.Get() == object; }
    // Nothing: a load whose enclosing elements do not own what it reads.
    bool IsNone() const { return m_kind == Kind::none; }

private:
    enum class Kind
    {
        none,
        object,
        property
    };
    Kind m_kind = Kind::none;
    a2dAutoZeroPtr<a2dObject> m_object;
    std::weak_ptr<const void> m_property;
};

// One reference that could not be resolved yet: which pointer (or object) to bind to
// the object that is registered under m_id.
class a2dResolveIdInfo : public wxObject
{
public:
    enum : int
    {
        mode_smrtPtr = 0,     // set an a2dSmrtPtr<a2dObject>
        mode_autoZeroPtr = 1, // set an a2dAutoZeroPtr<a2dObject>
        mode_link = 2,        // call LinkReference of an object
    };

    a2dResolveIdInfo(const wxString& id, a2dSmrtPtr<a2dObject>* storedHere);
    a2dResolveIdInfo(const wxString& id, a2dAutoZeroPtr<a2dObject>* storedHere);
    a2dResolveIdInfo(const wxString& id, a2dObject* linkObject);

    // Binds the target to found; see the modes above. A link record answers the
    // linking object's LinkReference. A record whose anchor died binds nothing.
    bool Assign(a2dObject* found);

    // Whether the holder of the pointer to bind has died since.
    bool AnchorDied() const { return m_anchor.Died(); }

    int m_mode;
    wxString m_id;
    a2dSmrtPtr<a2dObject>* m_storedHere = nullptr;
    a2dAutoZeroPtr<a2dObject>* m_autoZeroStoredHere = nullptr;
    // Not owned: the linking object is usually still being read and nobody owns it
    // yet; the pointer reads null should it die before the link is made.
    a2dAutoZeroPtr<a2dObject> m_linkObject;
    // The holder of the pointer to bind: the object or property reading itself when
    // the record was made, or the one MovePending named.
    a2dPendingAnchor m_anchor;
};

// The unresolved references, in the order they were registered.
typedef std::list<std::unique_ptr<a2dResolveIdInfo>> a2dResolveIdList;

class a2dRefMap : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dRefMap);

public:
    a2dRefMap();
    a2dRefMap(const a2dRefMap&) = delete;
    ~a2dRefMap() override;

    // Empties the id map and the pending list and forgets the last read "refid".
    virtual void Initialize();

    // Binds *storedHere to the object registered under id (or, for an empty id, under
    // the "refid" just read). True when bound now; false when queued for
    // LinkReferences, or when there was nothing to resolve.
    bool ResolveOrAdd(a2dSmrtPtr<a2dObject>* storedHere, const wxString& id = wxEmptyString);
    bool ResolveOrAdd(a2dAutoZeroPtr<a2dObject>* storedHere, const wxString& id = wxEmptyString);
    // As ResolveOrAdd, but calls linkObject->LinkReference(found).
    bool ResolveOrAddLink(a2dObject* linkObject, const wxString& id = wxEmptyString);
    // As ResolveOrAddLink, for a link that makes the object being read hold the one
    // found: an object that encloses it in the file (see IsEnclosing) would come to
    // hold itself, so it is refused with a reported a2dError_LinkRef and nothing is
    // linked or queued. False then too.
    bool ResolveOrAddHoldingLink(a2dObject* linkObject, const wxString& id = wxEmptyString);

    // True while object is being read and encloses the element read now, up to the
    // first load opened with an empty anchor (whose enclosing elements do not own
    // what it reads). A counted pointer of the element read now to such an object
    // would make it hold itself.
    bool IsEnclosing(const a2dObject* object) const;

    // Registers object under the decimal text id of its "id" attribute, replacing
    // an earlier entry. An object that dies during the load is no longer found.
    void RegisterObject(const wxString& id, a2dObject* object);

    // The pending records that bind *from bind *to instead, for as long as anchor
    // (the holder of *to) lives; with to null they are dropped. For pointers that
    // wait for a forward reference and are copied or dropped.
    void MovePending(a2dSmrtPtr<a2dObject>* from, a2dSmrtPtr<a2dObject>* to, const a2dPendingAnchor& anchor);
    void MovePending(a2dAutoZeroPtr<a2dObject>* from, a2dAutoZeroPtr<a2dObject>* to,
                     const a2dPendingAnchor& anchor);

    // While it exists, holder is reading itself: the pointers queued by ResolveOrAdd
    // meanwhile are its own and are never written once it died. Object and
    // property loads open one, so no reader has to remember it.
    class LoadingScope
    {
    public:
        LoadingScope(a2dRefMap& map, const a2dPendingAnchor& holder);
        ~LoadingScope();
        LoadingScope(const LoadingScope&) = delete;
        LoadingScope& operator=(const LoadingScope&) = delete;

    private:
        a2dRefMap& m_map;
    };

    // Records the "refid" of the element just read, for the caller's ResolveOrAdd.
    void SetLastObjectLoadedId(const wxString& id);
    const wxString& GetLastObjectLoadedId() const { return m_lastObjectId; }
    void ClearLastObjectLoadedId() { m_lastObjectId.clear(); }

    // Deletes the first pending record for id; false when there is none.
    bool RemoveReference(const wxString& id);

    // Binds every pending record whose id is now registered; the others stay pending
    // and are logged as warnings unless ignoreNonResolved. Always true.
    virtual bool LinkReferences(bool ignoreNonResolved = false);

    a2dHashMapIntToObject& GetObjectHashMap() { return m_objecthashmap; }
    const a2dHashMapIntToObject& GetObjectHashMap() const { return m_objecthashmap; }
    a2dClassRenameMap& GetClassRenames() { return m_classRenames; }
    const a2dClassRenameMap& GetClassRenames() const { return m_classRenames; }
    const a2dResolveIdList& GetResolveIdList() const { return m_toResolve; }

    const a2dError& GetLastError() const { return m_lastError; }
    void SetLastError(const a2dError& error) { m_lastError = error; }

    // A map is neither saved nor loaded: both report and do nothing.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    // Asserts (condition "m_refcount == 0") when the map is destroyed while owned.
    void CheckUnownedOnDestroy() const;
    // Forgets what RegisterObject watched; with every clearing of the id map.
    void ClearRegistered() { m_registered.clear(); }

    a2dHashMapIntToObject m_objecthashmap;
    a2dClassRenameMap m_classRenames;
    a2dResolveIdList m_toResolve;
    wxString m_lastObjectId;
    a2dError m_lastError;

private:
    // The key to resolve: id, else the "refid" just read (which is then consumed);
    // empty when there is neither.
    wxString TakeKey(const wxString& id);
    a2dObject* FindRegistered(const wxString& key) const;
    template <class Ptr>
    bool ResolveOrQueue(Ptr* storedHere, const wxString& id);

    // Reports a link to an enclosing object as refused.
    void ReportHoldingItself(const a2dObject* found, const wxString& key) const;

    // Objects registered by RegisterObject, watched so that one deleted during the
    // load is never handed out: the object registered and whether it still lives.
    // Keyed by the address of the id text in m_objecthashmap (stable while the entry
    // is there), so that the id is hashed and copied once: a load registers thousands.
    struct RegisteredGuard
    {
        a2dObject* registered = nullptr;
        a2dAutoZeroPtr<a2dObject> alive;
    };
    std::unordered_map<const wxString*, RegisteredGuard> m_registered;
    // The objects and properties reading themselves, innermost last.
    std::vector<a2dPendingAnchor> m_loading;
};

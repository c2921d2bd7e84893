// a2dObject: reference-counted base of the kit's long-lived objects, with a unique
// 64-bit id, named properties, cloning and connected events.
#pragma once

#include <wx/event.h>
#include <wx/string.h>
#include <wx/uri.h>
#include <wx/weakref.h>

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <vector>

#include "general/a2dRefCounted.h"
#include "general/a2dSmrtPtr.h"
#include "general/a2dPropertyList.h"

class a2dObject;
class a2dNamedProperty;
class a2dPropertyId;
class a2dRefMap;
class a2dWalkerIOHandler;
class a2dIOHandlerXmlSerIn;
class a2dIOHandlerXmlSerOut;
class a2dObjectList;
template <class T, class P> class a2dPropertyIdTyped;
class a2dBoolProperty;
class a2dStringProperty;
class a2dUriProperty;
class a2dVoidPtrProperty;

typedef a2dPropertyIdTyped<bool, a2dBoolProperty> a2dPropertyIdBool;
typedef a2dPropertyIdTyped<wxString, a2dStringProperty> a2dPropertyIdString;
typedef a2dPropertyIdTyped<wxURI, a2dUriProperty> a2dPropertyIdUri;
typedef a2dPropertyIdTyped<void*, a2dVoidPtrProperty> a2dPropertyIdVoidPtr;

// The amount SetNonDynamic adds to the count, so that no Release brings it to zero.
enum : int32_t { refcount_nondynamic = 0x76543210 };

// Next unique 64-bit object id: strictly increasing, seeded from the UTC time in
// microseconds, so ids of later runs are larger than those handed out before.
int64_t a2dNextObjectId();

// Next signal number (1, 2, ...) for the kit's static signal constants and
// generated names.
long a2dNewUniqueId();

// The two passes of DoSave and DoLoad: attributes while the start tag is open,
// then the element's content.
enum a2dXmlSer_flag : int
{
    a2dXmlSer_attrib = 0,
    a2dXmlSer_Content = 1,
};

// A per-class registry of property ids: name -> id, ordered by name.
typedef std::map<wxString, a2dSmrtPtr<a2dPropertyId>> a2dPropertyIdRegistry;

// Declares the property-id registry of a class; lookups see the class's own ids
// first, then those of its bases. Pair with A2D_IMPLEMENT_PROPERTY_IDS.
#define A2D_DECLARE_PROPERTY_IDS()                                                     \
public:                                                                                \
    static a2dPropertyIdRegistry& PropertyIdRegistry();                                \
    static bool AddPropertyId(a2dPropertyId* id);                                      \
    bool HasPropertyId(const a2dPropertyId* id) const override;                        \
    a2dPropertyId* GetPropertyId(const wxString& name) const override;                 \
    void CollectProperties(a2dPropertyList& list, const a2dPropertyId* id = nullptr, \
                           unsigned int flags = 0) const override;

#define A2D_IMPLEMENT_PROPERTY_IDS(cls, base)                                          \
    a2dPropertyIdRegistry& cls::PropertyIdRegistry()                                   \
    {                                                                                  \
        static a2dPropertyIdRegistry registry;                                         \
        return registry;                                                               \
    }                                                                                  \
    bool cls::AddPropertyId(a2dPropertyId* id)                                         \
    {                                                                                  \
        return a2dObject::RegisterPropertyId(PropertyIdRegistry(), id);                \
    }                                                                                  \
    bool cls::HasPropertyId(const a2dPropertyId* id) const                             \
    {                                                                                  \
        return a2dObject::RegistryHasId(PropertyIdRegistry(), id) || base::HasPropertyId(id); \
    }                                                                                  \
    a2dPropertyId* cls::GetPropertyId(const wxString& name) const                      \
    {                                                                                  \
        a2dPropertyId* found = a2dObject::RegistryFind(PropertyIdRegistry(), name);   \
        return found ? found : base::GetPropertyId(name);                              \
    }                                                                                  \
    void cls::CollectProperties(a2dPropertyList& list, const a2dPropertyId* id,   \
                                unsigned int flags) const                              \
    {                                                                                  \
        CollectFromRegistry(PropertyIdRegistry(), list, id, flags);                    \
        base::CollectProperties(list, id, flags);                                      \
    }

class a2dObject : public wxEvtHandler
{
    wxDECLARE_ABSTRACT_CLASS(a2dObject);

public:
    // Clone option bits, passed unchanged to DoClone, the copy constructor and every
    // property's clone. a2dObject tests none of them itself.
    typedef unsigned int CloneOptions;
    enum : CloneOptions
    {
        clone_flat = 0x0,
        clone_members = 0x1,
        clone_properties = 0x2,
        clone_childs = 0x4,
        clone_deep = clone_members | clone_properties | clone_childs,
    };

    a2dObject();
    a2dObject(const a2dObject& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);
    ~a2dObject() override;

    // Copies nothing of the a2dObject part: id, count, flags, properties and event
    // tables stay the target's own; derived classes copy their own members.
    a2dObject& operator=(const a2dObject&) { return *this; }

    // --- reference counting
    virtual a2dObject* Own()
    {
        ++m_refcount;
        return this;
    }
    virtual bool Release();
    virtual a2dObject* SetNonDynamic();
    int GetOwnedBy() const { return m_refcount; }
    int GetRefCount() const { return m_refcount; }
    // Deletes the object when nobody owns it.
    void DeleteIfUnowned();

    // --- identity
    int64_t GetId() const { return m_id; }
    void SetId(int64_t id) { m_id = id; }
    virtual std::ostream& DumpId(std::ostream& stream) const;
    virtual wxString GetName() const;
    virtual void SetName(const wxString& name);
    wxURI GetURI() const;
    void SetURI(const wxURI& uri);

    // --- flags
    bool GetCheck() const { return m_check; }
    void SetCheck(bool check) { m_check = check; }
    bool GetRelease() const { return m_release; }
    void SetRelease(bool release) { m_release = release; }
    virtual bool GetRecursionActive() const { return m_recursion_active; }

    // --- cloning
    a2dObject* Clone(CloneOptions options, a2dRefMap* refs = nullptr) const;

    // --- XML serialisation: one "o" element per object (a2dObjectXml.cpp)
    // True: Save writes nothing for this object.
    virtual bool IsTemporary() const { return false; }
    // True: Save writes "id" even when the object has a single owner.
    virtual bool AlwaysWriteId() const { return false; }
    // Writes the object, or a "refid" element when it was written before in this
    // save (m_check set). towrite: objects still to write, passed on to DoSave.
    virtual void Save(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite);
    // Reads one "o" element; the reader stands on its start tag and ends after it.
    virtual void Load(wxObject* parent, a2dIOHandlerXmlSerIn& parser);
    // The two passes; overrides write and read their attributes in the first, their
    // children in the second, and call the base in both.
    virtual void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                        a2dObjectList* towrite);
    virtual void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts);
    // The object and everything it queues as a stand-alone "cvg" document.
    void WriteCvgDocument(a2dIOHandlerXmlSerOut& out);
    // Reads such a document into this object, from a reader prepared for a load.
    void ReadCvgDocument(a2dIOHandlerXmlSerIn& parser);

    // --- references (resolution by a reference map)
    virtual bool LinkReference(a2dObject* other);
    virtual void ResolveInform();

    // --- walking: signals around DoWalker, unless the handler skips checked objects.
    // Answers the object-end task's answer; false for a skipped object.
    bool Walker(wxObject* parent, a2dWalkerIOHandler& handler);
    // The object's own part of a walk; overrides add their sub-objects and call the base.
    virtual void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler);

    // --- properties
    virtual a2dNamedProperty* FindProperty(const a2dPropertyId* id, unsigned int flags = 0);
    virtual const a2dNamedProperty* FindProperty(const a2dPropertyId* id, unsigned int flags = 0) const;
    virtual bool CheckPropertyValue(const a2dPropertyId* id, const wxString& value) const;
    virtual void OnPropertyChanged(const a2dPropertyId* id);
    virtual bool EditProperties(const a2dPropertyId* id);
    virtual bool RemoveProperty(const a2dPropertyId* id, bool all = true);
    virtual bool AddProperty(a2dNamedProperty* property);
    virtual bool HasPropertyId(const a2dPropertyId* id) const;
    virtual a2dPropertyId* GetPropertyId(const wxString& name) const;
    virtual a2dSmrtPtr<a2dNamedProperty> FindPropertyByName(const wxString& name);
    virtual void CollectProperties(a2dPropertyList& list, const a2dPropertyId* id = nullptr,
                                   unsigned int flags = 0) const;

    void SetProperty(const a2dNamedProperty* property, unsigned int setflags = 0);
    void SetProperty(const a2dNamedProperty& property, unsigned int setflags = 0);
    // A property holding the current value for id, held for the caller.
    a2dSmrtPtr<a2dNamedProperty> GetProperty(const a2dPropertyId* id, unsigned int flags = 0) const;
    void TakeOverProperties(a2dObject* from, const std::vector<const a2dPropertyId*>* ids);
    void RemoveTransientProperties();
    inline void RemoveTemporaryProperties() { RemoveTransientProperties(); }

    const a2dPropertyList& GetPropertyList() const { return m_propertylist; }
    bool HasProperties() const { return !m_propertylist.empty(); }

    // --- the id registry of a2dObject itself
    static a2dPropertyIdRegistry& PropertyIdRegistry();
    static bool AddPropertyId(a2dPropertyId* id);
    static a2dPropertyIdBool* PROPID_Check;
    static a2dPropertyIdUri* PROPID_URI;
    static a2dPropertyIdString* PROPID_Name;
    static a2dPropertyIdVoidPtr* PROPID_autozeroptrlist;

    // Shared by the registry macros.
    static bool RegisterPropertyId(a2dPropertyIdRegistry& registry, a2dPropertyId* id);
    static bool RegistryHasId(const a2dPropertyIdRegistry& registry, const a2dPropertyId* id);
    static a2dPropertyId* RegistryFind(const a2dPropertyIdRegistry& registry, const wxString& name);

    // --- connected events
    // Attaches sink so that it sees every event of eventType this object processes;
    // a sink is connected at most once per type.
    void ConnectEvent(wxEventType eventType, wxEvtHandler* sink);
    bool DisconnectEvent(wxEventType eventType, wxEvtHandler* sink = nullptr);
    bool DisconnectEventAll(wxEvtHandler* sink);
    // Number of live entries of the connected/bound table (flagged ones excluded).
    size_t GetConnectedCount(wxEventType eventType = wxEVT_NULL) const;

    // The object's own binding of handlers; entries live in the same table as the
    // connected events and follow the same deferred removal.
    template <typename EventTag, typename Class, typename EventArg, typename EventHandler>
    void Bind(const EventTag& eventType, void (Class::*method)(EventArg&), EventHandler* handler,
              int winid = wxID_ANY, int lastId = wxID_ANY, wxObject* userData = nullptr)
    {
        AddDynamicEntry(eventType, winid, lastId,
                        wxNewEventFunctor(eventType, method, handler), userData, nullptr);
    }
    template <typename EventTag, typename Functor>
    void Bind(const EventTag& eventType, const Functor& functor, int winid = wxID_ANY,
              int lastId = wxID_ANY, wxObject* userData = nullptr)
    {
        AddDynamicEntry(eventType, winid, lastId, wxNewEventFunctor(eventType, functor), userData,
                        nullptr);
    }
    template <typename EventTag, typename Class, typename EventArg, typename EventHandler>
    bool Unbind(const EventTag& eventType, void (Class::*method)(EventArg&), EventHandler* handler,
                int winid = wxID_ANY, int lastId = wxID_ANY, wxObject* userData = nullptr)
    {
        return RemoveDynamicEntry(eventType, winid, lastId,
                                  wxMakeEventFunctor(eventType, method, handler), userData);
    }
    template <typename EventTag, typename Functor>
    bool Unbind(const EventTag& eventType, const Functor& functor, int winid = wxID_ANY,
                int lastId = wxID_ANY, wxObject* userData = nullptr)
    {
        return RemoveDynamicEntry(eventType, winid, lastId, wxMakeEventFunctor(eventType, functor),
                                  userData);
    }

    // Searches the connected/bound table, last entry first. Connected sinks that are
    // a2dObjects are owned for the duration, and flagged entries are removed only at
    // the end of the outermost dispatch.
    bool SearchDynamicEventTable(wxEvent& event);

protected:
    // Release with the class's own report for a Release too many.
    bool ReleaseReporting(const char* extraRelease)
    {
        if (!a2dDropReference(m_refcount, extraRelease))
            return false;
        delete this;
        return true;
    }

    virtual a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const = 0;

    // Runs the connected/bound table before the toolkit's own tables.
    bool TryBefore(wxEvent& event) override;

    void CollectFromRegistry(const a2dPropertyIdRegistry& registry, a2dPropertyList& list,
                             const a2dPropertyId* id, unsigned int flags) const;

    // After SetProperty(read) during a load: the entry this object kept in place of the
    // property read (the last with its id that holds what it holds), to take over the
    // read property's pending references; null when there is none.
    a2dNamedProperty* FindKeptProperty(const a2dNamedProperty* read) const;

    a2dPropertyList m_propertylist;
    int32_t m_refcount = 0;
    bool m_check : 1;
    bool m_release : 1;
    bool m_recursion_active : 1;
    bool m_pendingDisconnects : 1;

private:
    friend class a2dAutoZeroPtrBase;

    struct DynamicEntry
    {
        wxEventType type = wxEVT_NULL;
        int id = wxID_ANY;
        int lastId = wxID_ANY;
        std::unique_ptr<wxEventFunctor> functor; // null: a connected sink
        std::unique_ptr<wxObject> userData;
        wxWeakRef<wxEvtHandler> sink;            // connected sink, or the functor's handler
        bool tracked = false;                    // a handler other than this was given
        bool disconnected = false;
    };

    void AddDynamicEntry(wxEventType type, int winid, int lastId, wxEventFunctor* functor,
                         wxObject* userData, wxEvtHandler* sink);
    bool RemoveDynamicEntry(wxEventType type, int winid, int lastId, const wxEventFunctor& functor,
                            wxObject* userData);
    bool RunEntry(DynamicEntry& entry, wxEvent& event);
    // Flagged entries go at once, or at the end of the outermost dispatch.
    void ScheduleRemoval();
    void RemoveDisconnected();
    static bool ProcessConnectedEvent(wxEvtHandler* sink, wxEvent& event);

    std::vector<std::unique_ptr<DynamicEntry>> m_dynamic;
    int32_t m_dispatchDepth = 0;
    a2dAutoZeroPtrBase* m_autozeroptrlist = nullptr;
    int64_t m_id;
};

// Version of a file format: major.minor.micro, compared lexicographically.
class a2dVersion
{
public:
    a2dVersion(int major = 0, int minor = 0, int micro = 0)
        : m_major(major), m_minor(minor), m_micro(micro)
    {
    }
    explicit a2dVersion(const wxString& text);

    int GetMajor() const { return m_major; }
    int GetMinor() const { return m_minor; }
    int GetMicro() const { return m_micro; }

    bool operator==(const a2dVersion& other) const
    {
        return m_major == other.m_major && m_minor == other.m_minor && m_micro == other.m_micro;
    }
    bool operator!=(const a2dVersion& other) const { return !(*this == other); }
    bool operator>(const a2dVersion& other) const;
    bool operator>=(const a2dVersion& other) const { return *this > other || *this == other; }
    bool operator<(const a2dVersion& other) const { return other > *this; }

private:
    int32_t m_major;
    int32_t m_minor;
    int32_t m_micro;
};

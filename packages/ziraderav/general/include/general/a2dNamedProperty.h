// a2dNamedProperty: one value attached to an a2dObject under a property id.
#pragma once

#include <wx/object.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>

#include "general/a2dObject.h"
#include "general/a2dRefCounted.h"

class a2dPropertyId;
class a2dRefMap;
class a2dWalkerIOHandler;
class a2dIOHandlerXmlSerIn;
class a2dIOHandlerXmlSerOut;
class a2dObjectList;

class a2dNamedProperty : public wxObject, public a2dRefCounted<a2dNamedProperty>
{
    wxDECLARE_ABSTRACT_CLASS(a2dNamedProperty);

public:
    a2dNamedProperty();
    explicit a2dNamedProperty(const a2dPropertyId* id);
    a2dNamedProperty(const a2dNamedProperty& other);
    ~a2dNamedProperty() override;

    a2dNamedProperty& operator=(const a2dNamedProperty&) = delete;

    static const char* ExtraReleaseText() { return "a2dNamedProperty Own/Release not matched (extra Release calls)"; }

    // Replaces the value with the other's; the other must be of the same class.
    virtual void Assign(const a2dNamedProperty& other) = 0;
    virtual bool NeedsSave() const { return true; }
    // The parent's id of that name. Without one the base reports a2dError_XMLparse
    // and answers null; bool, string, int32 and double properties create a runtime id.
    virtual a2dPropertyId* FindOrCreatePropertyId(a2dObject* parent, const wxString& name) const;

    // Typed getters: each value class answers its own; the others complain.
    virtual wxString GetString() const;
    virtual double GetDouble() const;
    virtual float GetFloat() const;
    virtual bool GetBool() const;
    virtual int16_t GetInt16() const;
    virtual uint16_t GetUint16() const;
    virtual int32_t GetInt32() const;
    virtual uint32_t GetUint32() const;
    virtual void* GetVoidPtr() const;
    virtual a2dObject* GetRefObject() const;
    virtual a2dObject* GetRefObjectOrNull() const { return nullptr; }

    // Name and value as shown in dialogs and lists.
    virtual wxString StringRepresentation() const;
    // The value alone; what CheckPropertyValue compares.
    virtual wxString StringValueRepresentation() const;

    virtual bool IsVisible() const { return true; }
    virtual bool IsRenderable() const { return false; }

    a2dNamedProperty* Clone(a2dObject::CloneOptions options, a2dRefMap* refs = nullptr) const
    {
        return DoClone(options, refs);
    }

    const a2dPropertyId* GetId() const;
    void SetId(const a2dPropertyId* id) { m_id = id; }
    wxString GetName() const;

    // Advance position past separators in the value text: white space only, or
    // white space and commas. Each stops at the first other character.
    void SkipSpaces(size_t& position) const;
    void SkipCommaSpaces(size_t& position) const;

    // Property start and end signals around DoWalker, one level deeper.
    void Walker(wxObject* parent, a2dWalkerIOHandler& handler);
    // Nothing: a walk does not enter what a property holds.
    virtual void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler);

    // --- XML (a2dNamedPropertyXml.cpp): an "o" element with "classname" and "name";
    // nothing for a transient id.
    virtual void Save(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite);
    // Reads such an element; parent (an a2dObject) names the id. Without an id the
    // caller drops the property.
    virtual void Load(wxObject* parent, a2dIOHandlerXmlSerIn& parser);
    // The base writes nothing, and reads "name" to bind the id in the attribute pass.
    virtual void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                        a2dObjectList* towrite);
    virtual void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts);
    // A property that was read is dropped or copied after loading. A reference it
    // still waits for (a forward "refid") must then bind the copy kept in place of
    // it, keeper, while keeper lives, or nothing when keeper is null. Properties
    // that hold objects override this.
    virtual void HandOverPendingReferences(a2dRefMap& refs, a2dNamedProperty* keeper);
    // Watched by the pending references of a load that fill a slot of this
    // property: they lapse when it dies. Made on first use; a copy has its own.
    std::weak_ptr<const void> GetLifeToken() const;

    // Whether an id is set (GetId asserts when not).
    bool HasId() const { return m_id != nullptr; }
    // The number at position in the value text (C locale, as the value texts are
    // written); position moves past it. 0.0 and a report when there is none.
    double ParseDouble(size_t& position) const;

protected:
    virtual a2dNamedProperty* DoClone(a2dObject::CloneOptions options, a2dRefMap* refs) const = 0;

    const a2dPropertyId* m_id = nullptr;

private:
    mutable std::shared_ptr<const void> m_lifeToken;
};

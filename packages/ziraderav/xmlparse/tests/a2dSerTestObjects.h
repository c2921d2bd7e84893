// Objects for the serialisation tests, creatable by class name.
#pragma once

#include "general/a2dObject.h"
#include "general/a2dObjectProperties.h"
#include "general/a2dPathList.h"
#include "general/a2dPropertyId.h"
#include "general/a2dValueProperties.h"

#include <list>
#include <vector>

// An object with an id of every property class.
class SerTestObject : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(SerTestObject);
    A2D_DECLARE_PROPERTY_IDS()

public:
    SerTestObject() = default;
    SerTestObject(const SerTestObject& other, CloneOptions options, a2dRefMap* refs)
        : a2dObject(other, options, refs)
    {
    }

    static a2dPropertyIdBool* PROPID_Flag;
    static a2dPropertyIdInt16* PROPID_Small;
    static a2dPropertyIdUint16* PROPID_USmall;
    static a2dPropertyIdInt32* PROPID_Count;
    static a2dPropertyIdUint32* PROPID_Big;
    static a2dPropertyIdDouble* PROPID_Ratio;
    static a2dPropertyIdFloat* PROPID_Scale;
    static a2dPropertyIdString* PROPID_Label;
    static a2dPropertyIdArrayString* PROPID_Words;
    static a2dPropertyIdFileName* PROPID_File;
    static a2dPropertyIdDateTime* PROPID_When;
    static a2dPropertyIdColour* PROPID_Colour;
    static a2dPropertyIdUri* PROPID_Link;
    static a2dPropertyIdVoidPtr* PROPID_Pointer;
    static a2dPropertyIdPathList* PROPID_Paths;
    static a2dPropertyIdInt32* PROPID_Scratch;                // transient
    static a2dPropertyIdRefObject* PROPID_Ref;                // holds an object
    static a2dPropertyIdRefObject* PROPID_Ref2;               // holds an object
    static a2dPropertyIdRefObjectAutoZero* PROPID_Weak;       // points to an object
    static a2dPropertyIdRefObject* PROPID_Many;               // multiple

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override
    {
        return new SerTestObject(*this, options, refs);
    }
};

// Has a name of its own (written as "name", read back in its attribute pass) and
// can ask for its id always to be written.
class SerNamedObject : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(SerNamedObject);

public:
    SerNamedObject() = default;

    wxString GetName() const override { return m_name.empty() ? a2dObject::GetName() : m_name; }
    void SetName(const wxString& name) override { m_name = name; }
    bool AlwaysWriteId() const override { return m_alwaysWriteId; }
    bool IsTemporary() const override { return m_temporary; }

    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    wxString m_name;
    bool m_alwaysWriteId = false;
    bool m_temporary = false;

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new SerNamedObject(); }
};

// Holds child objects as its content, after its properties; objects in m_queue are
// handed to the document writer to be written after it.
class SerParentObject : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(SerParentObject);

public:
    SerParentObject() = default;

    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    std::list<a2dSmrtPtr<a2dObject>> m_children; // stable: a pending reference points into it
    std::vector<a2dSmrtPtr<a2dObject>> m_queue;
    double m_width = 0;

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new SerParentObject(); }
};

// A registered class that is no a2dObject and no property. Counts its
// constructions: a reader must not make one where it wants another kind.
class SerNotAnObject : public wxObject
{
    wxDECLARE_DYNAMIC_CLASS(SerNotAnObject);

public:
    SerNotAnObject() { ++s_made; }
    static int s_made;
};

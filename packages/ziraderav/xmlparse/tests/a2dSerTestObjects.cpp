#include "a2dSerTestObjects.h"

#include "general/a2dObjectList.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

wxIMPLEMENT_DYNAMIC_CLASS(SerTestObject, a2dObject);
wxIMPLEMENT_DYNAMIC_CLASS(SerNamedObject, a2dObject);
wxIMPLEMENT_DYNAMIC_CLASS(SerParentObject, a2dObject);
wxIMPLEMENT_DYNAMIC_CLASS(SerNotAnObject, wxObject);
int SerNotAnObject::s_made = 0;

A2D_IMPLEMENT_PROPERTY_IDS(SerTestObject, a2dObject)

a2dPropertyIdBool* SerTestObject::PROPID_Flag = nullptr;
a2dPropertyIdInt16* SerTestObject::PROPID_Small = nullptr;
a2dPropertyIdUint16* SerTestObject::PROPID_USmall = nullptr;
a2dPropertyIdInt32* SerTestObject::PROPID_Count = nullptr;
a2dPropertyIdUint32* SerTestObject::PROPID_Big = nullptr;
a2dPropertyIdDouble* SerTestObject::PROPID_Ratio = nullptr;
a2dPropertyIdFloat* SerTestObject::PROPID_Scale = nullptr;
a2dPropertyIdString* SerTestObject::PROPID_Label = nullptr;
a2dPropertyIdArrayString* SerTestObject::PROPID_Words = nullptr;
a2dPropertyIdFileName* SerTestObject::PROPID_File = nullptr;
a2dPropertyIdDateTime* SerTestObject::PROPID_When = nullptr;
a2dPropertyIdColour* SerTestObject::PROPID_Colour = nullptr;
a2dPropertyIdUri* SerTestObject::PROPID_Link = nullptr;
a2dPropertyIdVoidPtr* SerTestObject::PROPID_Pointer = nullptr;
a2dPropertyIdPathList* SerTestObject::PROPID_Paths = nullptr;
a2dPropertyIdInt32* SerTestObject::PROPID_Scratch = nullptr;
a2dPropertyIdRefObject* SerTestObject::PROPID_Ref = nullptr;
a2dPropertyIdRefObject* SerTestObject::PROPID_Ref2 = nullptr;
a2dPropertyIdRefObjectAutoZero* SerTestObject::PROPID_Weak = nullptr;
a2dPropertyIdRefObject* SerTestObject::PROPID_Many = nullptr;

namespace
{
template <class Id>
Id* Register(Id* id)
{
    SerTestObject::AddPropertyId(id);
    return id;
}

struct Init
{
    Init()
    {
        typedef a2dPropertyId P;
        typedef SerTestObject S;
        S::PROPID_Flag = Register(new a2dPropertyIdBool("Flag", 0, false));
        S::PROPID_Small = Register(new a2dPropertyIdInt16("Small", 0, 0));
        S::PROPID_USmall = Register(new a2dPropertyIdUint16("USmall", 0, 0));
        S::PROPID_Count = Register(new a2dPropertyIdInt32("Count", 0, 0));
        S::PROPID_Big = Register(new a2dPropertyIdUint32("Big", 0, 0));
        S::PROPID_Ratio = Register(new a2dPropertyIdDouble("Ratio", 0, 0.0));
        S::PROPID_Scale = Register(new a2dPropertyIdFloat("Scale", 0, 0.0f));
        S::PROPID_Label = Register(new a2dPropertyIdString("Label", 0, wxString()));
        S::PROPID_Words = Register(new a2dPropertyIdArrayString("Words", 0, wxArrayString()));
        S::PROPID_File = Register(new a2dPropertyIdFileName("File", 0, wxFileName()));
        S::PROPID_When = Register(new a2dPropertyIdDateTime("When", 0, wxDateTime()));
        S::PROPID_Colour = Register(new a2dPropertyIdColour("Colour", 0, wxColour()));
        S::PROPID_Link = Register(new a2dPropertyIdUri("Link", 0, wxURI()));
        S::PROPID_Pointer = Register(new a2dPropertyIdVoidPtr("Pointer", 0, nullptr));
        S::PROPID_Paths = Register(new a2dPropertyIdPathList("Paths", 0, a2dPathList()));
        S::PROPID_Scratch = Register(new a2dPropertyIdInt32("Scratch", P::transient, 0));
        S::PROPID_Ref = Register(new a2dPropertyIdRefObject("Ref", 0, a2dSmrtPtr<a2dObject>()));
        S::PROPID_Ref2 = Register(new a2dPropertyIdRefObject("Ref2", 0, a2dSmrtPtr<a2dObject>()));
        S::PROPID_Weak =
            Register(new a2dPropertyIdRefObjectAutoZero("Weak", 0, a2dAutoZeroPtr<a2dObject>()));
        S::PROPID_Many = Register(new a2dPropertyIdRefObject("Many", P::multiple, a2dSmrtPtr<a2dObject>()));
    }
} s_init;
} // namespace

void SerNamedObject::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dObject::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_attrib)
        m_name = parser.GetAttributeValue("name", wxEmptyString);
}

void SerParentObject::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                             a2dObjectList* towrite)
{
    a2dObject::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts == a2dXmlSer_attrib)
    {
        out.WriteAttribute("width", m_width);
        return;
    }
    for (const auto& child : m_children)
        child->Save(this, out, towrite);
    if (towrite)
        for (const auto& queued : m_queue)
            towrite->push_back(queued.Get());
}

void SerParentObject::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dObject::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_attrib)
    {
        m_width = parser.GetAttributeValueDouble("width", 0);
        return;
    }
    while (parser.GetEventType() == START_TAG && parser.GetTagName() == "o")
    {
        a2dSmrtPtr<a2dObject> child = parser.LoadOneObject(this);
        if (!child)
            continue;
        m_children.push_back(child);
        // A child read as a reference stands in for the object referred to.
        if (child->GetCheck())
            parser.ResolveOrAdd(&m_children.back());
    }
}

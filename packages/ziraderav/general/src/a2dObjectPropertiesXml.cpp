// The XML form of the properties that hold objects or pointers.
#include "general/a2dObjectProperties.h"
#include "general/a2dGeneralGlobal.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <wx/intl.h>

#include <optional>

namespace
{
// On an "o" start tag: a new object of its class, or none after reporting the
// element (which is then skipped). setLastError: the reader's error record takes
// the report.
a2dSmrtPtr<a2dObject> CreateHeldObject(a2dIOHandlerXmlSerIn& parser, bool setLastError)
{
    parser.Require(START_TAG, L"o");
    const wxString classname = parser.GetAttributeValue(L"classname", wxEmptyString);
    if (a2dSmrtPtr<a2dObject> object = parser.CreateObjectOf<a2dObject>(classname))
        return object;
    if (a2dTheGeneralGlobal)
    {
        a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_XMLparse,
                                                  _("could not create a2dObject %s, will be skipped line %d"),
                                                  classname, parser.GetCurrentLineNumber());
        if (setLastError)
            parser.SetLastError(a2dTheGeneralGlobal->GetLastError());
    }
    parser.SkipSubTree();
    parser.Require(END_TAG, L"o");
    parser.Next();
    return {};
}

bool AtObjectStart(a2dIOHandlerXmlSerIn& parser)
{
    return parser.GetEventType() == START_TAG && parser.GetTagName() == L"o";
}

// The object of the "o" element the reader is on, into slot. A slot that does not
// own what it points to leaves the object to the reader until the load ends, in
// case an owner takes it over by a reference; only an owning slot's failure goes
// into the reader's error record.
template <class Ptr>
void LoadHeldObject(a2dIOHandlerXmlSerIn& parser, a2dNamedProperty* property, Ptr& slot, bool owning)
{
    if (!AtObjectStart(parser))
        return;
    a2dSmrtPtr<a2dObject> object = CreateHeldObject(parser, owning);
    if (!object)
        return;
    if (!owning)
        parser.KeepUntilLoaded(object);
    slot = object;
    {
        // What the property does not own is not held by the elements around it
        // either: links inside may point back to them without making a cycle.
        std::optional<a2dRefMap::LoadingScope> notOwned;
        if (!owning)
            notOwned.emplace(parser, a2dPendingAnchor());
        object->Load(property, parser);
    }
    // Read as a "refid": the placeholder gives way to the object referred to, now
    // or when the references are linked at the end of the load.
    if (object->GetCheck())
        parser.ResolveOrAdd(&slot);
}

} // namespace

// ----------------------------------------------------------------------------
// a2dProperty
// ----------------------------------------------------------------------------

void a2dProperty::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                         a2dObjectList* towrite)
{
    if (xmlparts == a2dXmlSer_Content && m_object)
        m_object->Save(parent, out, towrite);
}

void a2dProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_attrib)
    {
        m_object = nullptr;
        return;
    }
    LoadHeldObject(parser, this, m_object, true);
}

void a2dProperty::HandOverPendingReferences(a2dRefMap& refs, a2dNamedProperty* keeper)
{
    a2dProperty* kept = dynamic_cast<a2dProperty*>(keeper);
    refs.MovePending(&m_object, kept ? &kept->m_object : nullptr, kept);
}

// ----------------------------------------------------------------------------
// a2dAutoZeroProperty
// ----------------------------------------------------------------------------

void a2dAutoZeroProperty::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                                 a2dObjectList* towrite)
{
    if (xmlparts == a2dXmlSer_Content && m_object.Get())
        m_object->Save(parent, out, towrite);
}

void a2dAutoZeroProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_attrib)
    {
        m_object = nullptr;
        return;
    }
    LoadHeldObject(parser, this, m_object, false);
}

void a2dAutoZeroProperty::HandOverPendingReferences(a2dRefMap& refs, a2dNamedProperty* keeper)
{
    a2dAutoZeroProperty* kept = dynamic_cast<a2dAutoZeroProperty*>(keeper);
    refs.MovePending(&m_object, kept ? &kept->m_object : nullptr, kept);
}

// ----------------------------------------------------------------------------
// a2dVoidPtrProperty
// ----------------------------------------------------------------------------

void a2dVoidPtrProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    if (xmlparts == a2dXmlSer_attrib)
        out.WriteAttribute(L"value", L"VOID");
}

void a2dVoidPtrProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_attrib)
        m_value = nullptr;
}

// The XML form of a property: an "o" element inside its owner's "properties".
#include "general/a2dNamedProperty.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dPropertyId.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

namespace
{
// The owner named by a property's parent; the check assertion when it is none.
a2dObject* OwnerOf(wxObject* parent)
{
    a2dObject* owner = dynamic_cast<a2dObject*>(parent);
    if (!owner)
        wxFAIL_MSG("wxStaticCast() used incorrectly");
    return owner;
}
} // namespace

void a2dNamedProperty::Save(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite)
{
    wxCHECK_RET(m_id, "id not set in property");
    if (m_id->IsTransient())
        return;
    out.WriteStartElementAttributes(L"o", true);
    out.WriteAttribute(L"classname", GetClassInfo()->GetClassName());
    out.WriteAttribute(L"name", m_id->GetName());
    DoSave(parent, out, a2dXmlSer_attrib, towrite);
    out.WriteEndAttributes(false);
    DoSave(parent, out, a2dXmlSer_Content, towrite);
    out.WriteEndElement(true);
}

void a2dNamedProperty::Load(wxObject* parent, a2dIOHandlerXmlSerIn& parser)
{
    parser.Require(START_TAG, L"o");
    a2dRefMap::LoadingScope loading(parser, this);
    // Both are required: a missing one ends the load.
    parser.GetAttributeValue(L"classname");
    const wxString name = parser.GetAttributeValue(L"name");
    if (a2dObject* owner = OwnerOf(parent))
    {
        if (!FindOrCreatePropertyId(owner, name) && a2dTheGeneralGlobal)
            parser.SetLastError(a2dTheGeneralGlobal->GetLastError());
    }
    DoLoad(parent, parser, a2dXmlSer_attrib);
    parser.Next();
    DoLoad(parent, parser, a2dXmlSer_Content);
    parser.Require(END_TAG, L"o");
    parser.Next();
}

void a2dNamedProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut&, a2dXmlSer_flag, a2dObjectList*)
{
}

void a2dNamedProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    if (xmlparts != a2dXmlSer_attrib)
        return;
    const wxString name = parser.GetAttributeValue(L"name");
    // The parent's id of that name, a runtime id included; none when it has none.
    if (a2dObject* owner = dynamic_cast<a2dObject*>(parent))
        m_id = owner->GetPropertyId(name);
    else
        m_id = nullptr;
}

void a2dNamedProperty::HandOverPendingReferences(a2dRefMap&, a2dNamedProperty*)
{
}

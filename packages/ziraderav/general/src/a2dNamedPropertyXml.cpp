// The XML form of a property: an "o" element inside its owner's "properties".
#include "general/a2dNamedProperty.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dPropertyId.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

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
    parser.RequireAttribute(L"classname");
    const wxString& name = parser.RequireAttribute(L"name");
    if (a2dObject* owner = parser.ParentOfKind<a2dObject>(parent, GetClassInfo()->GetClassName()))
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
    const wxString& name = parser.RequireAttribute(L"name");
    // The parent's id of that name, a runtime id included; none when it has none.
    m_id = nullptr;
    a2dObject* owner = dynamic_cast<a2dObject*>(parent);
    if (!owner)
        return;
    const a2dPropertyId* id = owner->GetPropertyId(name);
    if (id && !id->FitsProperty(*this))
    {
        // The file pairs a name with a class of another value type: the property
        // stays without id, so its owner skips it.
        parser.SetLastError(a2dError_XMLparse);
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorFormatted(
                a2dError_XMLparse, _("property %s of class %s does not fit its id, will be skipped line %d"), name,
                GetClassInfo()->GetClassName(), parser.GetCurrentLineNumber());
        return;
    }
    m_id = id;
}

void a2dNamedProperty::HandOverPendingReferences(a2dRefMap&, a2dNamedProperty*)
{
}

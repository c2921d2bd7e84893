// The XML form of a pin: its size, class and flags as attributes, and its partners
// by id, so that the connections are made again once the partners are read.
#include "canvas/a2dPin.h"


#include <wx/intl.h>

#include "canvas/a2dPinClass.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

void a2dPin::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList* towrite)
{
    a2dCanvasObject::DoSave(parent, out, xmlparts, towrite);

    std::vector<const a2dPin*> partners;
    for (const a2dPin* other : m_connections)
        if (other)
            partners.push_back(other);

    if (xmlparts == a2dXmlSer_attrib)
    {
        out.WriteAttribute(L"width", a2dDoubleToText(m_width));
        out.WriteAttribute(L"height", a2dDoubleToText(m_height));
        if (m_radius != 0.0)
            out.WriteAttribute(L"radius", a2dDoubleToText(m_radius));
        out.WriteAttribute(L"pinclass", m_pinclass ? m_pinclass->GetName() : wxString());
        if (partners.size() == 1)
        {
            wxASSERT_MSG(!m_temporaryPin, "temporary pins should have bin deleted");
            out.WriteAttribute(L"resolveid", a2dIntegerToText(static_cast<long long>(partners.front()->GetId())));
        }
        out.WriteAttribute(L"RenderConnected", m_renderConnected, true);
        out.WriteAttribute(L"dynamicPin", m_dynamicPin, true);
        out.WriteAttribute(L"internal", m_internal, true);
        return;
    }

    if (partners.size() <= 1)
        return;
    for (const a2dPin* other : partners)
    {
        wxASSERT_MSG(!m_temporaryPin, "temporary pins should have bin deleted");
        out.WriteStartElementAttributes(L"connect", true);
        out.WriteAttribute(L"resolveid", a2dIntegerToText(static_cast<long long>(other->GetId())));
        out.WriteEndAttributes(true);
    }
}

void a2dPin::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dCanvasObject* owner = parser.ParentOfKind<a2dCanvasObject>(parent, "a2dPin");
    SetParent(owner);
    if (owner)
        owner->SetSpecificFlags(true, a2dCanvasObjectFlags::HASPINS);

    a2dCanvasObject::DoLoad(parent, parser, xmlparts);

    if (xmlparts == a2dXmlSer_attrib)
    {
        // Whole numbers: a fraction is cut off.
        m_width = parser.GetAttributeValueInt(L"width");
        m_height = parser.GetAttributeValueInt(L"height");
        m_radius = parser.GetAttributeValueInt(L"radius", 0);
        m_name = parser.GetAttributeValue(L"name", m_name);
        const wxString& className = parser.RequireAttribute(L"pinclass");
        m_pinclass = a2dPinClass::FindPinClass(className);
        if (!m_pinclass)
        {
            m_pinclass = a2dPinClass::Standard;
            if (a2dTheGeneralGlobal)
                a2dTheGeneralGlobal->ReportError(
                    a2dError_NoPinClass,
                    wxString::Format(_("a2dPin with name %s \n Pin class %s not found (replaced with Standard)"),
                                     m_name, className));
        }
        if (parser.HasAttribute(L"resolveid"))
            parser.ResolveOrAddLink(this, parser.GetAttributeText(L"resolveid"));
        m_renderConnected = parser.GetAttributeValueBool(L"RenderConnected", false);
        m_dynamicPin = parser.GetAttributeValueBool(L"dynamicPin", false);
        m_internal = parser.GetAttributeValueBool(L"internal", false);
        return;
    }

    while (parser.GetEventType() == START_TAG && parser.GetTagName() == L"connect")
    {
        parser.Require(START_TAG, L"connect");
        if (parser.HasAttribute(L"resolveid"))
            parser.ResolveOrAddLink(this, parser.GetAttributeText(L"resolveid"));
        parser.Next();
        parser.Require(END_TAG, L"connect");
        parser.Next();
    }
}

bool a2dPin::LinkReference(a2dObject* other)
{
    if (!other)
        return false;
    a2dPin* partner = dynamic_cast<a2dPin*>(other);
    if (!partner)
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportError(
                a2dError_LinkPin, wxString::Format(_("a2dPin with name %s \n Linked to wrong object type"), m_name));
        return false;
    }
    // A file may name the pin itself; a pin is never its own partner.
    if (partner == this)
        return false;
    // Both partners refer to each other: the second link finds them connected.
    if (!IsConnectedTo(partner))
        ConnectTo(partner);
    return true;
}

#include "canvas/a2dVisibleParameter.h"

#include "canvas/a2dCanvasObjectList.h"
#include "general/a2dComEvent.h"
#include "general/a2dNamedProperty.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dVisibleParameter, a2dText);

namespace
{
void SetConstructorFlags(a2dVisibleParameter& text, bool visible)
{
    text.SetPrerenderaschild(false);
    text.SetVisible(visible);
    text.SetSubEditAsChild(true);
}
} // namespace

a2dVisibleParameter::a2dVisibleParameter()
    : a2dText(wxS("not specified"))
{
    SetConstructorFlags(*this, true);
}

a2dVisibleParameter::a2dVisibleParameter(a2dHasParameters* parent, a2dPropertyId* propId, double x, double y,
                                         double angle)
    : a2dText(wxEmptyString, x, y, a2dText(wxEmptyString).GetFont(), angle, false, wxMINX | wxMAXY),
      m_parent(parent), m_propId(propId)
{
    SetConstructorFlags(*this, true);
    Bind(wxEVT_COM_EVENT, &a2dVisibleParameter::OnChange, this);
    m_handlerConnected = true;
}

a2dVisibleParameter::a2dVisibleParameter(a2dHasParameters* parent, a2dPropertyId* propId, double x, double y,
                                         bool visible, const a2dFont& font, double angle)
    : a2dText(wxEmptyString, x, y, font, angle, false, wxMINX | wxMAXY), m_parent(parent), m_propId(propId)
{
    SetConstructorFlags(*this, visible);
    Bind(wxEVT_COM_EVENT, &a2dVisibleParameter::OnChange, this);
    m_handlerConnected = true;
}

a2dVisibleParameter::a2dVisibleParameter(const a2dVisibleParameter& other, CloneOptions options, a2dRefMap* refs)
    : a2dText(other, options, refs), m_parent(other.m_parent), m_propId(other.m_propId),
      m_showName(other.m_showName), m_propIdName(other.m_propIdName)
{
}

a2dVisibleParameter::~a2dVisibleParameter()
{
    if (m_handlerConnected)
        Unbind(wxEVT_COM_EVENT, &a2dVisibleParameter::OnChange, this);
}

a2dObject* a2dVisibleParameter::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dVisibleParameter(*this, options, refs);
}

void a2dVisibleParameter::SetParentObject(a2dHasParameters* parent)
{
    m_parent = parent;
    ResolvePropertyId();
    SetPending(true);
}

void a2dVisibleParameter::SetShowName(bool show)
{
    m_showName = show;
    SetPending(true);
}

wxString a2dVisibleParameter::GetPropertyIdName() const
{
    return m_propId ? m_propId->GetName() : m_propIdName;
}

void a2dVisibleParameter::ResolvePropertyId()
{
    if (m_propId || m_propIdName.empty() || !m_parent)
        return;
    // Parameter ids belong to the parent's own table, not to its class.
    if (a2dPropertyId* id = m_parent->FindParameterId(m_propIdName))
    {
        m_propId = id;
        m_propIdName.clear();
    }
}

void a2dVisibleParameter::OnChange(a2dComEvent& event)
{
    if (m_propId && event.GetPropertyId() == m_propId.Get())
        SetPending(true);
}

bool a2dVisibleParameter::DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                                   const a2dBoundingBox& propbox)
{
    if (!m_bbox.GetValid())
    {
        ResolvePropertyId();
        // Without parent or id the text stays as it is.
        if (m_parent && m_propId)
        {
            wxString text;
            unsigned int first = 0;
            if (m_showName)
            {
                text = m_propId->GetName() + wxS(" = ");
                first = static_cast<unsigned int>(text.length());
            }
            if (const a2dNamedProperty* value = m_parent->GetParameter(m_propId.Get()))
                text += value->StringValueRepresentation();
            m_text = text;
            m_firsteditable = first;
            if (m_caret >= 0 && m_caret < static_cast<int>(first))
                m_caret = static_cast<int>(first);
            ClampToText();
            InvalidateBox();
        }
    }
    return a2dText::DoUpdate(mode, childbox, clipbox, propbox);
}

void a2dVisibleParameter::DoEndEdit()
{
    ResolvePropertyId();
    if (m_parent && m_propId)
    {
        const unsigned int first = std::min<unsigned int>(m_firsteditable, static_cast<unsigned int>(m_text.length()));
        a2dSmrtPtr<a2dNamedProperty> value(m_propId->CreatePropertyFromString(m_text.Mid(first)));
        if (value)
        {
            a2dSmrtPtr<a2dHasParameters> parent(m_parent.Get());
            parent->SetParameter(m_propId.Get(), value.Get());
            // The change notice: the parent and every text that shows the value.
            a2dComEvent changed(parent.Get(), *value, a2dComEvent::sm_changedProperty);
            parent->ProcessEvent(changed);
            if (a2dCanvasObjectList* children = parent->GetChildObjectList())
                for (const auto& child : *children)
                    if (a2dVisibleParameter* shown = dynamic_cast<a2dVisibleParameter*>(child.Get()))
                        if (shown->m_propId == m_propId)
                            shown->SetPending(true);
            if (a2dText* edited = GetEditedText())
                edited->SetPending(true);
            parent->SetPending(true);
        }
    }
    a2dText::DoEndEdit();
}

void a2dVisibleParameter::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                                 a2dObjectList* towrite)
{
    a2dText::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    if (m_showName)
        out.WriteAttribute(L"showname", wxString(wxS("true")));
    out.WriteAttribute(L"propertyId", GetPropertyIdName());
}

void a2dVisibleParameter::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dText::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    m_showName = parser.GetAttributeValue(L"showname", wxEmptyString) == wxS("true");
    if (parser.HasAttribute(L"propertyId"))
    {
        m_propId = nullptr;
        m_propIdName = parser.GetAttributeValue(L"propertyId", wxEmptyString);
        // The load parent is not the object whose parameter is shown; that one is
        // set by the placing code.
        if (!m_parent)
            m_parent = dynamic_cast<a2dHasParameters*>(parent);
        ResolvePropertyId();
    }
}

#include "canvas/a2dVisibleProperty.h"

#include "artbase/a2dStockStyles.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dDrawing.h"
#include "general/a2dComEvent.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(a2dVisibleProperty, a2dText);

wxBEGIN_EVENT_TABLE(a2dVisibleProperty, a2dText)
    EVT_CUSTOM(a2dEVT_OBJECT_MOUSE, wxID_ANY, a2dVisibleProperty::OnMouseEvent)
    EVT_CHAR(a2dVisibleProperty::OnChar)
wxEND_EVENT_TABLE()

namespace
{
// Left side, text below the anchor (as object tips).
const int visiblePropertyAlignment = 9;

a2dFont DefaultFont()
{
    return a2dStockDefaultFont ? *a2dStockDefaultFont : a2dFont();
}
} // namespace

a2dVisibleProperty::a2dVisibleProperty()
    : a2dText("not specified")
{
    SetPrerenderaschild(false);
    SetSubEditAsChild(true);
    SetVisible(true);
}

a2dVisibleProperty::a2dVisibleProperty(a2dCanvasObject* parent, const a2dPropertyId* propertyId, double x,
                                       double y, double angle)
    : a2dText(wxEmptyString, x, y, DefaultFont(), angle, false, visiblePropertyAlignment),
      m_parent(parent), m_propId(propertyId)
{
    SetPrerenderaschild(false);
    SetSubEditAsChild(true);
    SetVisible(true);
    Bind(wxEVT_COM_EVENT, &a2dVisibleProperty::OnChangedProperty, this);
    m_listening = true;
}

a2dVisibleProperty::a2dVisibleProperty(a2dCanvasObject* parent, const a2dPropertyId* propertyId, double x,
                                       double y, bool visible, const a2dFont& font, double angle)
    : a2dText(wxEmptyString, x, y, font, angle, false, visiblePropertyAlignment),
      m_parent(parent), m_propId(propertyId)
{
    SetPrerenderaschild(false);
    SetSubEditAsChild(true);
    SetVisible(visible);
    Bind(wxEVT_COM_EVENT, &a2dVisibleProperty::OnChangedProperty, this);
    m_listening = true;
}

a2dVisibleProperty::a2dVisibleProperty(const a2dVisibleProperty& other, CloneOptions options, a2dRefMap* refs)
    : a2dText(other, options, refs), m_parent(other.m_parent), m_propId(other.m_propId),
      m_showname(other.m_showname)
{
    SetPrerenderaschild(false);
    SetSubEditAsChild(true);
}

a2dVisibleProperty::~a2dVisibleProperty()
{
    if (m_listening)
        Unbind(wxEVT_COM_EVENT, &a2dVisibleProperty::OnChangedProperty, this);
}

a2dObject* a2dVisibleProperty::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dVisibleProperty(*this, options, refs);
}

void a2dVisibleProperty::SetParent(a2dCanvasObject* parent)
{
    m_parent = parent;
    SetPending(true);
}

void a2dVisibleProperty::SetShowName(bool showname)
{
    m_showname = showname;
    SetPending(true);
}

bool a2dVisibleProperty::DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                                  const a2dBoundingBox& propbox)
{
    if (!m_bbox.GetValid())
    {
        wxString text;
        if (m_showname && m_propId)
            text = m_propId->GetName() + " = ";
        const unsigned int fixed = static_cast<unsigned int>(text.length());
        if (a2dCanvasObject* parent = m_parent.Get())
            if (m_propId)
                if (a2dSmrtPtr<a2dNamedProperty> property = parent->GetProperty(m_propId, 0))
                    text += property->StringValueRepresentation();
        m_text = text;
        ClampToText();
        m_firsteditable = fixed;
        // No caret (-1) stays none; a caret is never in the fixed part.
        if (m_caret != -1 && m_caret < static_cast<int>(fixed))
            m_caret = static_cast<int>(fixed);
        InvalidateBox();
    }
    return a2dText::DoUpdate(mode, childbox, clipbox, propbox);
}

void a2dVisibleProperty::DoEndEdit()
{
    // Nothing is submitted that could not be set: no parent, no id, no drawing, or a
    // value from which the id makes no property.
    a2dCanvasObject* parent = m_parent.Get();
    a2dCanvasCommandProcessor* processor = m_root ? m_root->GetCanvasCommandProcessor() : nullptr;
    if (parent && m_propId && processor)
    {
        const wxString value = m_text.Mid(std::min<size_t>(m_firsteditable, m_text.length()));
        if (a2dNamedProperty* property = m_propId->CreatePropertyFromString(value))
            processor->Submit(new a2dCommand_SetCanvasProperty(parent, property), true);
    }
    a2dText::DoEndEdit();
}

void a2dVisibleProperty::OnMouseEvent(wxEvent& event)
{
    event.Skip();
}

void a2dVisibleProperty::OnChangedProperty(a2dComEvent& event)
{
    // A change of this object's own properties is left to the canvas object's handler.
    if (event.GetEventObject() == this)
    {
        event.Skip();
        return;
    }
    if (m_propId && event.GetPropertyId() == m_propId)
        SetPending(true);
}

void a2dVisibleProperty::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                                a2dObjectList* towrite)
{
    a2dText::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    if (m_showname)
        out.WriteAttribute(wxString("showname"), true);
    if (m_propId)
        out.WriteAttribute(wxString("propertyId"), m_propId->GetName());
}

void a2dVisibleProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dText::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    a2dCanvasObject* owner = parser.ParentOfKind<a2dCanvasObject>(parent, "a2dVisibleProperty");
    m_parent = owner;
    m_propId = nullptr;
    if (owner && parser.HasAttribute("propertyId"))
        m_propId = owner->GetPropertyId(parser.GetAttributeValue("propertyId", wxEmptyString));
    m_showname = parser.GetAttributeValueBool("showname", false);
}

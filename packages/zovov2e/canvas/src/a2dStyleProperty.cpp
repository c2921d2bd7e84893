#include "canvas/a2dStyleProperty.h"

#include "artbase/a2dStockStyles.h"
#include "general/a2dPropertyId.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dStyleProperty, a2dNamedProperty);

namespace
{
a2dFill NullFill()
{
    return a2dStockNullFill ? *a2dStockNullFill : a2dFill();
}

a2dStroke NullStroke()
{
    return a2dStockNullStroke ? *a2dStockNullStroke : a2dStroke();
}

// Which style an "o" element of the content holds, by its class name (the older
// one-colour and pattern names included).
bool IsStrokeClass(const wxString& classname)
{
    return classname.Contains(L"Stroke");
}
} // namespace

a2dStyleProperty::a2dStyleProperty()
    : m_stroke(NullStroke()), m_fill(NullFill())
{
}

a2dStyleProperty::a2dStyleProperty(const a2dPropertyId* id)
    : a2dNamedProperty(id), m_stroke(NullStroke()), m_fill(NullFill())
{
}

a2dStyleProperty::a2dStyleProperty(const a2dStyleProperty& other)
    : a2dNamedProperty(other), m_stroke(other.m_stroke), m_fill(other.m_fill)
{
}

a2dStyleProperty::~a2dStyleProperty() = default;

void a2dStyleProperty::Assign(const a2dNamedProperty& other)
{
    const a2dStyleProperty* typed = a2dCheckedPropertyCast<a2dStyleProperty>(&other);
    if (!typed || typed == this)
        return;
    SetStroke(typed->m_stroke);
    SetFill(typed->m_fill);
}

void a2dStyleProperty::SetFill(const a2dFill& fill)
{
    if (fill.GetRefData() != m_fill.GetRefData())
        m_fill = fill;
}

void a2dStyleProperty::SetFill(const wxColour& colour, a2dFillStyle style)
{
    m_fill = a2dFill(colour, style);
}

void a2dStyleProperty::SetFill(const wxColour& colour, const wxColour& colour2, a2dFillStyle style)
{
    m_fill = a2dFill(colour, colour2, style);
}

void a2dStyleProperty::SetStroke(const a2dStroke& stroke)
{
    if (stroke.GetRefData() != m_stroke.GetRefData())
        m_stroke = stroke;
}

void a2dStyleProperty::SetStroke(const wxColour& colour, float width, a2dStrokeStyle style)
{
    m_stroke = a2dStroke(colour, static_cast<double>(width), style);
}

void a2dStyleProperty::SetStroke(const wxColour& colour, int width, a2dStrokeStyle style)
{
    m_stroke = a2dStroke(colour, width, style);
}

bool a2dStyleProperty::IsEmpty() const
{
    return !m_fill.GetRefData() && !m_stroke.GetRefData();
}

wxString a2dStyleProperty::StringValueRepresentation() const
{
    return wxString(L"fill ") + L"stroke ";
}

wxString a2dStyleProperty::StringRepresentation() const
{
    const wxString name = m_id ? m_id->GetName() : wxString();
    return name + L" = " + StringValueRepresentation();
}

void a2dStyleProperty::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                              a2dObjectList* towrite)
{
    if (xmlparts != a2dXmlSer_Content)
        return;
    if (m_fill.GetRefData())
        m_fill.Save(parent, out, towrite);
    if (m_stroke.GetRefData())
        m_stroke.Save(parent, out, towrite);
}

void a2dStyleProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_Content)
        LoadStyles(parser);
}

void a2dStyleProperty::LoadStyles(a2dIOHandlerXmlSerIn& parser)
{
    while (parser.GetEventType() == START_TAG)
    {
        const wxString tag = parser.GetTagName();
        if (tag == L"o")
        {
            // The form written now: each style as its own element.
            const wxString classname = parser.GetAttributeValue(L"classname", wxEmptyString);
            if (IsStrokeClass(classname))
            {
                a2dStroke stroke;
                stroke.Load(this, parser);
                m_stroke = stroke;
            }
            else
            {
                a2dFill fill;
                fill.Load(this, parser);
                m_fill = fill;
            }
            continue;
        }
        if (tag != L"fill" && tag != L"stroke")
            return;

        // The older form: an element named after the style.
        const bool isFill = tag == L"fill";
        if (parser.GetAttributeValue(L"style", wxEmptyString) == L"inherit")
        {
            if (isFill)
                m_fill = a2dStockInheritFill ? *a2dStockInheritFill : a2dFill();
            else
                m_stroke = a2dStockInheritStroke ? *a2dStockInheritStroke : a2dStroke();
            parser.Next();
            parser.Require(END_TAG, tag);
            parser.Next();
            continue;
        }
        if (isFill)
        {
            a2dFill fill;
            fill.LoadElement(this, parser, tag);
            m_fill = fill;
        }
        else
        {
            a2dStroke stroke;
            stroke.LoadElement(this, parser, tag);
            m_stroke = stroke;
        }
    }
}

a2dNamedProperty* a2dStyleProperty::DoClone(a2dObject::CloneOptions, a2dRefMap*) const
{
    return new a2dStyleProperty(*this);
}

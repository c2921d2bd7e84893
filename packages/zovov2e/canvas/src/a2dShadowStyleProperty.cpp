#include "canvas/a2dShadowStyleProperty.h"

#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(a2dShadowStyleProperty, a2dStyleProperty);

a2dShadowStyleProperty::a2dShadowStyleProperty() = default;

a2dShadowStyleProperty::a2dShadowStyleProperty(const a2dPropertyId* id, double depth, double angle)
    : a2dStyleProperty(id), m_depth(depth), m_angle(angle)
{
}

a2dShadowStyleProperty::a2dShadowStyleProperty(const a2dShadowStyleProperty& other)
    : a2dStyleProperty(other), m_depth(other.m_depth), m_angle(other.m_angle)
{
}

double a2dShadowStyleProperty::GetOffsetX() const
{
    return m_depth * std::cos(m_angle * M_PI / 180.0);
}

double a2dShadowStyleProperty::GetOffsetY() const
{
    return m_depth * std::sin(m_angle * M_PI / 180.0);
}

void a2dShadowStyleProperty::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                                    a2dObjectList* towrite)
{
    if (xmlparts == a2dXmlSer_attrib)
    {
        out.WriteAttribute(L"depth", m_depth);
        out.WriteAttribute(L"angle", m_angle);
    }
    a2dStyleProperty::DoSave(parent, out, xmlparts, towrite);
}

void a2dShadowStyleProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    if (xmlparts == a2dXmlSer_attrib)
    {
        // Absent values are 0, not the defaults of a new property.
        m_depth = parser.GetAttributeValueDouble(L"depth", 0.0);
        m_angle = parser.GetAttributeValueDouble(L"angle", 0.0);
    }
    a2dStyleProperty::DoLoad(parent, parser, xmlparts);
}

a2dNamedProperty* a2dShadowStyleProperty::DoClone(a2dObject::CloneOptions, a2dRefMap*) const
{
    return new a2dShadowStyleProperty(*this);
}

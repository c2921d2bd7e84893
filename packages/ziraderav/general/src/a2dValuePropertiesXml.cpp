// The XML form of the value properties: the value travels in one attribute,
// written in the attribute pass and read there after the base bound the id.
#include "general/a2dValueProperties.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

namespace
{
const char* const combinedDateFormat = "%Y-%m-%dT%H:%M:%S";

// The parts every value class shares: the base first, then the value in the
// attribute pass only.
bool ValuePass(a2dXmlSer_flag xmlparts)
{
    return xmlparts == a2dXmlSer_attrib;
}
} // namespace

// ----------------------------------------------------------------------------
// flag and numbers
// ----------------------------------------------------------------------------

void a2dBoolProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    if (ValuePass(xmlparts))
        out.WriteAttribute(L"value", m_value);
}

void a2dBoolProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (ValuePass(xmlparts))
        m_value = parser.GetAttributeValueBool(L"value", true);
}

void a2dInt16Property::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    if (ValuePass(xmlparts))
        out.WriteAttribute(L"value", static_cast<int>(m_value));
}

void a2dInt16Property::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (ValuePass(xmlparts))
        m_value = static_cast<int16_t>(parser.GetAttributeValueInt(L"value", 0) & 0xFFFF);
}

void a2dUint16Property::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    if (ValuePass(xmlparts))
        out.WriteAttribute(L"value", static_cast<unsigned int>(m_value));
}

void a2dUint16Property::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (ValuePass(xmlparts))
        m_value = static_cast<uint16_t>(parser.GetAttributeValueInt(L"value", 0) & 0xFFFF);
}

void a2dInt32Property::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    if (ValuePass(xmlparts))
        out.WriteAttribute(L"value", static_cast<long>(m_value));
}

void a2dInt32Property::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (ValuePass(xmlparts))
        m_value = parser.GetAttributeValueInt(L"value", 0);
}

void a2dUint32Property::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    if (ValuePass(xmlparts))
        out.WriteAttribute(L"value", static_cast<unsigned long>(m_value));
}

void a2dUint32Property::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (!ValuePass(xmlparts))
        return;
    // Read wide enough for the whole unsigned range, which is what is written; a
    // negative 32-bit text is taken as the same bits. Anything else is 0.
    const int64_t value = parser.GetAttributeValueLongLong(L"value", 0);
    m_value = value >= INT32_MIN && value <= static_cast<int64_t>(UINT32_MAX) ? static_cast<uint32_t>(value) : 0;
}

void a2dDoubleProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    if (ValuePass(xmlparts))
        out.WriteAttribute(L"value", m_value);
}

void a2dDoubleProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (ValuePass(xmlparts))
        m_value = parser.GetAttributeValueDouble(L"value", 0.0);
}

void a2dFloatProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    if (ValuePass(xmlparts))
        out.WriteAttribute(L"value", static_cast<double>(m_value));
}

void a2dFloatProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (!ValuePass(xmlparts))
        return;
    // A double beyond the float range has no float value.
    const double value = parser.GetAttributeValueDouble(L"value", 0.0);
    m_value = std::fabs(value) > FLT_MAX ? 0.0f : static_cast<float>(value);
}

// ----------------------------------------------------------------------------
// texts
// ----------------------------------------------------------------------------

void a2dStringProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    if (ValuePass(xmlparts))
        out.WriteAttributeEnt(L"value", m_value);
}

void a2dStringProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (ValuePass(xmlparts))
        m_value = parser.GetAttributeValue(L"value", wxEmptyString);
}

void a2dArrayStringProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                                    a2dObjectList*)
{
    if (!ValuePass(xmlparts))
        return;
    wxString joined;
    for (size_t i = 0; i < m_value.size(); ++i)
    {
        if (i > 0)
            joined += ",";
        joined += m_value[i];
    }
    out.WriteAttributeEnt(L"value", joined);
}

void a2dArrayStringProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (!ValuePass(xmlparts))
        return;
    for (const wxString& piece : SplitAtCommas(parser.GetAttributeValue(L"value", wxEmptyString)))
        m_value.Add(piece);
}

void a2dFileNameProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    if (ValuePass(xmlparts))
        out.WriteAttributeEnt(L"fullfilename", m_value.GetFullPath());
}

void a2dFileNameProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (ValuePass(xmlparts))
        m_value = wxFileName(parser.GetAttributeValue(L"fullfilename", wxEmptyString));
}

void a2dUriProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    if (ValuePass(xmlparts))
        out.WriteAttributeEnt(L"uri", m_value.BuildURI());
}

void a2dUriProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (ValuePass(xmlparts))
        m_value = wxURI(parser.GetAttributeValue(L"uri", wxEmptyString));
}

// ----------------------------------------------------------------------------
// date and time, colour
// ----------------------------------------------------------------------------

void a2dDateTimeProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    if (!ValuePass(xmlparts))
        return;
    // An invalid value has no text: the property takes the time of saving.
    if (!m_value.IsValid())
        m_value = wxDateTime::Now();
    out.WriteAttributeEnt(L"datetime", FormatCombined(m_value));
}

void a2dDateTimeProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (!ValuePass(xmlparts))
        return;
    const wxString text = parser.GetAttributeValue(L"datetime", wxEmptyString);
    wxDateTime value;
    wxString::const_iterator end;
    if (value.ParseFormat(text, combinedDateFormat, &end) && end == text.end())
    {
        m_value = value;
        return;
    }
    value = wxDateTime();
    if (value.ParseFormat(text, "%c", &end) && value.IsValid())
    {
        m_value = value;
        return;
    }
    m_value = wxDateTime::Now();
}

void a2dColourProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    if (!ValuePass(xmlparts))
        return;
    // An invalid colour has no components; its empty text reads back as invalid.
    if (!m_value.IsOk())
    {
        out.WriteAttributeEnt(L"colour", wxEmptyString);
        return;
    }
    out.WriteAttributeEnt(L"colour", wxString::Format("%d %d %d", (int)m_value.Red(), (int)m_value.Green(),
                                                     (int)m_value.Blue()));
}

void a2dColourProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (ValuePass(xmlparts))
        m_value = ParseSvgColour(parser.GetAttributeValue(L"colour", wxEmptyString));
}

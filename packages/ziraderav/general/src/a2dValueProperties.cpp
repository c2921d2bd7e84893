#include "general/a2dValueProperties.h"
#include "general/a2dNumberText.h"

#include <wx/gdicmn.h>
#include <wx/intl.h>
#include <wx/tokenzr.h>
#include <wx/log.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cwchar>

wxIMPLEMENT_DYNAMIC_CLASS(a2dBoolProperty, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dInt16Property, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dUint16Property, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dInt32Property, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dUint32Property, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dDoubleProperty, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dFloatProperty, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dStringProperty, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dArrayStringProperty, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dFileNameProperty, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dDateTimeProperty, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dColourProperty, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dUriProperty, a2dNamedProperty);

// ----------------------------------------------------------------------------
// ids for names no class declares
// ----------------------------------------------------------------------------

namespace
{

// The parent's id of that name, else a new unbound id of type IdT with the runtime
// flag, registered with a2dObject so that later loads find it again.
template <class IdT>
a2dPropertyId* FindOrCreateRuntimeId(a2dObject* parent, const wxString& name,
                                     const typename IdT::ValueType& defaultValue)
{
    wxCHECK_MSG(parent, nullptr, "wxStaticCast() used incorrectly");
    if (a2dPropertyId* id = parent->GetPropertyId(name))
        return id;
    a2dObject::AddPropertyId(new IdT(name, a2dPropertyId::runtime, defaultValue));
    // The registered id, also should the registry have kept an earlier one.
    return a2dObject::RegistryFind(a2dObject::PropertyIdRegistry(), name);
}

} // namespace

a2dPropertyId* a2dBoolProperty::FindOrCreatePropertyId(a2dObject* parent, const wxString& name) const
{
    return FindOrCreateRuntimeId<a2dPropertyIdBool>(parent, name, false);
}

a2dPropertyId* a2dStringProperty::FindOrCreatePropertyId(a2dObject* parent, const wxString& name) const
{
    return FindOrCreateRuntimeId<a2dPropertyIdString>(parent, name, wxString());
}

a2dPropertyId* a2dInt32Property::FindOrCreatePropertyId(a2dObject* parent, const wxString& name) const
{
    return FindOrCreateRuntimeId<a2dPropertyIdInt32>(parent, name, 0);
}

a2dPropertyId* a2dDoubleProperty::FindOrCreatePropertyId(a2dObject* parent, const wxString& name) const
{
    return FindOrCreateRuntimeId<a2dPropertyIdDouble>(parent, name, 0.0);
}

namespace
{

const char* const combinedDateFormat = "%Y-%m-%dT%H:%M:%S";

// Signed number at the start of the text; 0 when there is none or it does not fit
// 32 bits.
int32_t LeadingInt32(const wxString& text)
{
    long long value = 0;
    if (!a2dTextToLongLong(text, value) || value < INT32_MIN || value > INT32_MAX)
        return 0;
    return static_cast<int32_t>(value);
}

uint32_t LeadingUint32(const wxString& text)
{
    unsigned long long value = 0;
    if (!a2dTextToULongLong(text, value) || value > UINT32_MAX)
        return 0;
    return static_cast<uint32_t>(value);
}

// The number at the start of the text in the current locale's number format; 0
// when there is none or it is out of range, as for the integers.
double LeadingDoubleLocale(const wxString& text)
{
    const wxWCharBuffer wide = text.wc_str();
    const wchar_t* start = wide.data();
    wchar_t* end = nullptr;
    errno = 0;
    double value = std::wcstod(start, &end);
    return end == start || errno == ERANGE ? 0.0 : value;
}

float LeadingFloatLocale(const wxString& text)
{
    const double value = LeadingDoubleLocale(text);
    return std::fabs(value) > FLT_MAX ? 0.0f : static_cast<float>(value);
}

wxString NameEquals(const a2dNamedProperty& property, const wxString& value)
{
    return property.GetName() + " = " + value;
}

} // namespace

// ----------------------------------------------------------------------------
// text forms
// ----------------------------------------------------------------------------

wxString a2dBoolProperty::StringRepresentation() const
{
    return GetName() + StringValueRepresentation();
}

wxString a2dBoolProperty::StringValueRepresentation() const
{
    return m_value ? "true" : "false";
}

a2dBoolProperty* a2dBoolProperty::CreateFromText(const a2dPropertyId* id, const wxString& text)
{
    wxString value = text.Lower();
    value.Trim(true).Trim(false);
    const bool yes = value == L"true" || value == L"yes" || value == L"y" || value == L"1" ||
                     value == wxString(_("yes")).Lower();
    return new a2dBoolProperty(id, yes);
}

wxString a2dInt16Property::StringRepresentation() const
{
    return NameEquals(*this, StringValueRepresentation());
}

wxString a2dInt16Property::StringValueRepresentation() const
{
    return wxString::Format("%d", (int)m_value);
}

a2dInt16Property* a2dInt16Property::CreateFromText(const a2dPropertyId* id, const wxString& text)
{
    return new a2dInt16Property(id, static_cast<int16_t>(LeadingInt32(text) & 0xFFFF));
}

wxString a2dUint16Property::StringRepresentation() const
{
    return NameEquals(*this, StringValueRepresentation());
}

wxString a2dUint16Property::StringValueRepresentation() const
{
    return wxString::Format("%d", (int)m_value);
}

a2dUint16Property* a2dUint16Property::CreateFromText(const a2dPropertyId* id, const wxString& text)
{
    return new a2dUint16Property(id, static_cast<uint16_t>(LeadingUint32(text) & 0xFFFF));
}

wxString a2dInt32Property::StringRepresentation() const
{
    return NameEquals(*this, StringValueRepresentation());
}

wxString a2dInt32Property::StringValueRepresentation() const
{
    return wxString::Format("%d", (int)m_value);
}

a2dInt32Property* a2dInt32Property::CreateFromText(const a2dPropertyId* id, const wxString& text)
{
    return new a2dInt32Property(id, LeadingInt32(text));
}

// Unsigned throughout, so values from 2^31 upward neither show negative nor read
// back as 0.
wxString a2dUint32Property::StringRepresentation() const
{
    return NameEquals(*this, StringValueRepresentation());
}

wxString a2dUint32Property::StringValueRepresentation() const
{
    return wxString::Format("%u", (unsigned)m_value);
}

a2dUint32Property* a2dUint32Property::CreateFromText(const a2dPropertyId* id, const wxString& text)
{
    return new a2dUint32Property(id, LeadingUint32(text));
}

wxString a2dDoubleProperty::StringRepresentation() const
{
    return NameEquals(*this, StringValueRepresentation());
}

wxString a2dDoubleProperty::StringValueRepresentation() const
{
    return a2dDoubleToText(m_value);
}

a2dDoubleProperty* a2dDoubleProperty::CreateFromText(const a2dPropertyId* id, const wxString& text)
{
    return new a2dDoubleProperty(id, LeadingDoubleLocale(text));
}

wxString a2dFloatProperty::StringRepresentation() const
{
    return NameEquals(*this, StringValueRepresentation());
}

wxString a2dFloatProperty::StringValueRepresentation() const
{
    return a2dDoubleToText(static_cast<double>(m_value));
}

a2dFloatProperty* a2dFloatProperty::CreateFromText(const a2dPropertyId* id, const wxString& text)
{
    return new a2dFloatProperty(id, LeadingFloatLocale(text));
}

wxString a2dStringProperty::StringRepresentation() const
{
    return GetName() + m_value;
}

wxString a2dStringProperty::StringValueRepresentation() const
{
    return m_value;
}

a2dStringProperty* a2dStringProperty::CreateFromText(const a2dPropertyId* id, const wxString& text)
{
    return new a2dStringProperty(id, text);
}

a2dArrayStringProperty::a2dArrayStringProperty(const a2dPropertyId* id, const wxString& commaText)
    : a2dValuePropertyT(id, SplitAtCommas(commaText))
{
}

wxArrayString a2dArrayStringProperty::SplitAtCommas(const wxString& text)
{
    wxArrayString pieces;
    wxStringTokenizer tokens(text, ",");
    while (tokens.HasMoreTokens())
        pieces.Add(tokens.GetNextToken());
    return pieces;
}

wxString a2dArrayStringProperty::StringRepresentation() const
{
    return NameEquals(*this, StringValueRepresentation());
}

wxString a2dArrayStringProperty::StringValueRepresentation() const
{
    wxString all;
    for (const wxString& text : m_value)
        all += text;
    return all;
}

a2dArrayStringProperty* a2dArrayStringProperty::CreateFromText(const a2dPropertyId* id,
                                                               const wxString& text)
{
    wxArrayString words;
    wxStringTokenizer tokens(text, " \t\r\n", wxTOKEN_STRTOK);
    while (tokens.HasMoreTokens())
        words.Add(tokens.GetNextToken());
    return new a2dArrayStringProperty(id, words);
}

wxString a2dFileNameProperty::StringRepresentation() const
{
    return NameEquals(*this, StringValueRepresentation());
}

wxString a2dFileNameProperty::StringValueRepresentation() const
{
    return m_value.GetFullPath();
}

a2dFileNameProperty* a2dFileNameProperty::CreateFromText(const a2dPropertyId* id, const wxString& text)
{
    return new a2dFileNameProperty(id, wxFileName(text));
}

wxString a2dDateTimeProperty::FormatCombined(const wxDateTime& value)
{
    return value.IsValid() ? value.Format(combinedDateFormat) : wxString();
}

wxString a2dDateTimeProperty::StringRepresentation() const
{
    return NameEquals(*this, StringValueRepresentation());
}

wxString a2dDateTimeProperty::StringValueRepresentation() const
{
    return FormatCombined(m_value);
}

a2dDateTimeProperty* a2dDateTimeProperty::CreateFromText(const a2dPropertyId* id, const wxString& text)
{
    wxDateTime value;
    wxString::const_iterator end;
    if (!value.ParseFormat(text, combinedDateFormat, &end))
        value = wxDateTime();
    return new a2dDateTimeProperty(id, value);
}

wxString a2dColourProperty::StringRepresentation() const
{
    if (!m_value.IsOk())
        return GetName() + " = ";
    return wxString::Format("%s = {%d %d %d}", GetName(), (int)m_value.Red(), (int)m_value.Green(),
                            (int)m_value.Blue());
}

wxString a2dColourProperty::StringValueRepresentation() const
{
    if (!m_value.IsOk())
        return wxString();
    return wxString::Format("{%d %d %d}", (int)m_value.Red(), (int)m_value.Green(), (int)m_value.Blue());
}

a2dColourProperty* a2dColourProperty::CreateFromText(const a2dPropertyId* id, const wxString& text)
{
    return new a2dColourProperty(id, ParseSvgColour(text));
}

a2dUriProperty* a2dUriProperty::CreateFromText(const a2dPropertyId* id, const wxString& text)
{
    return new a2dUriProperty(id, wxURI(text));
}

// ----------------------------------------------------------------------------
// colour texts
// ----------------------------------------------------------------------------

namespace
{

int HexPair(const wxString& text, size_t at)
{
    unsigned long value = 0;
    if (!text.Mid(at, 2).ToULong(&value, 16))
        return 0;
    return static_cast<int>(value);
}

// Three pieces that each hold an unsigned number alone (leading white space allowed).
bool ThreeComponents(const wxArrayString& pieces, wxColour& colour)
{
    if (pieces.size() != 3)
        return false;
    unsigned long rgb[3];
    for (size_t i = 0; i < 3; ++i)
    {
        wxString piece = pieces[i];
        piece.Trim(false);
        if (piece.empty() || piece[0] == '-' || !piece.ToULong(&rgb[i], 10))
            return false;
    }
    colour.Set(rgb[0] & 0xFF, rgb[1] & 0xFF, rgb[2] & 0xFF, 255);
    return true;
}

wxArrayString Split(const wxString& text, const wxString& delimiters, wxStringTokenizerMode mode)
{
    wxArrayString pieces;
    wxStringTokenizer tokens(text, delimiters, mode);
    while (tokens.HasMoreTokens())
        pieces.Add(tokens.GetNextToken());
    return pieces;
}

bool AllHex(const wxString& text)
{
    for (wxUniChar c : text)
        if (!wxIsxdigit(c))
            return false;
    return true;
}

} // namespace

wxColour ColourFromHexText(const wxString& text)
{
    if (text.length() == 6)
        return wxColour(HexPair(text, 0), HexPair(text, 2), HexPair(text, 4), 255);
    if (text.length() == 8)
        return wxColour(HexPair(text, 0), HexPair(text, 2), HexPair(text, 4), HexPair(text, 6));
    return wxColour(0, 0, 0, 255);
}

wxString ColourToHexText(const wxColour& colour)
{
    if (!colour.IsOk())
        return "000000FF";
    return wxString::Format("%02X%02X%02X%02X", (int)colour.Red(), (int)colour.Green(),
                            (int)colour.Blue(), (int)colour.Alpha());
}

wxColour ParseSvgColour(const wxString& input)
{
    wxString text = input;
    text.Trim(true).Trim(false);

    if (text.StartsWith("#"))
        return ColourFromHexText(text.Mid(1));

    if (text.Left(4).Lower() == L"rgb(")
    {
        wxString inner = text.Mid(4);
        int close = inner.Find(')', true);
        inner = close == wxNOT_FOUND ? wxString() : inner.Left(close);
        wxArrayString pieces = Split(inner, ",", wxTOKEN_DEFAULT);
        if (pieces.size() != 3)
            wxLogWarning(_("Invalid RGB value"));
        long rgb[3] = { 0, 0, 0 };
        for (size_t i = 0; i < 3; ++i)
        {
            if (i >= pieces.size())
                continue;
            wxString piece = pieces[i];
            piece.Trim(true).Trim(false);
            if (!piece.ToLong(&rgb[i], 10))
            {
                rgb[i] = 0;
                wxLogWarning(_("Invalid RGB value"));
            }
        }
        return wxColour(rgb[0] & 0xFF, rgb[1] & 0xFF, rgb[2] & 0xFF, 255);
    }

    if (text.length() == 6 && AllHex(text))
        return ColourFromHexText(text);

    wxColour colour;
    if (ThreeComponents(Split(text, ",", wxTOKEN_RET_EMPTY_ALL), colour))
        return colour;
    if (ThreeComponents(Split(text, " ", wxTOKEN_DEFAULT), colour))
        return colour;

    // Only a colour name is left. The toolkit's colour-text parser would also take
    // forms such as "rgba(...)"; the database knows names only. Without a GUI
    // application there is no global database, so a local one serves.
    if (wxTheColourDatabase)
        return wxTheColourDatabase->Find(text);
    static wxColourDatabase database;
    return database.Find(text);
}

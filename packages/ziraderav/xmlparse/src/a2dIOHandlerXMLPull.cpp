#include "xmlparse/a2dIOHandlerXMLPull.h"

#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(a2dIOHandlerXMLPull, a2dIOHandlerStrIn);

namespace
{

int ClampToInt(long long value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// Numbers are read with std::from_chars, which ignores the locale by construction
// and needs neither a locale switch nor a converted copy of the whole text: the
// number's characters (after white space and a plus sign, which from_chars does
// not take) are copied to a small buffer; a longer text goes to the general
// conversions.
enum class NumberScan
{
    ok,
    none,
    tooLong,
};

template <class Parse>
NumberScan ScanNumber(const wxString& text, size_t start, size_t& consumed, Parse parse)
{
    const wchar_t* p = text.wc_str();
    const size_t n = text.length();
    size_t i = start;
    while (i < n && (p[i] == ' ' || p[i] == '\t' || p[i] == '\n' || p[i] == '\r' || p[i] == '\f' || p[i] == '\v'))
        ++i;
    if (i < n && p[i] == '+')
    {
        ++i;
        if (i < n && p[i] == '-')
            return NumberScan::none;
    }
    char buffer[128];
    size_t k = 0;
    const size_t first = i;
    while (i < n && p[i] > ' ' && p[i] < 0x7F)
    {
        if (k == sizeof(buffer))
            return NumberScan::tooLong;
        buffer[k++] = static_cast<char>(p[i++]);
    }
    const char* end = parse(buffer, buffer + k);
    if (!end)
        return NumberScan::none;
    consumed = first - start + static_cast<size_t>(end - buffer);
    return NumberScan::ok;
}

// The number at start of text; false when there is none or it is not finite.
bool ReadDouble(const wxString& text, size_t start, double& value, size_t& consumed)
{
    const NumberScan scan = ScanNumber(text, start, consumed, [&](const char* first, const char* last) -> const char* {
        const std::from_chars_result result = std::from_chars(first, last, value);
        return result.ec == std::errc() ? result.ptr : nullptr;
    });
    if (scan == NumberScan::tooLong)
        value = a2dTextToDouble(start == 0 ? text : text.substr(start), &consumed);
    else if (scan == NumberScan::none)
        consumed = 0;
    return consumed != 0 && std::isfinite(value);
}

bool ReadLongLong(const wxString& text, long long& value)
{
    size_t consumed = 0;
    const NumberScan scan = ScanNumber(text, 0, consumed, [&](const char* first, const char* last) -> const char* {
        const std::from_chars_result result = std::from_chars(first, last, value, 10);
        return result.ec == std::errc() ? result.ptr : nullptr;
    });
    if (scan == NumberScan::tooLong)
        return a2dTextToLongLong(text, value);
    return scan == NumberScan::ok;
}

} // namespace

a2dIOHandlerXMLPull::a2dIOHandlerXMLPull()
    : a2dIOHandlerStrIn(wxMBConvStrictUTF8()),
      m_startdoc(new a2dXMLTag(START_DOCUMENT, "startdocument")),
      m_enddoc(new a2dXMLTag(END_DOCUMENT, "enddocument"))
{
}

a2dIOHandlerXMLPull::~a2dIOHandlerXMLPull()
{
    m_current = nullptr;
    m_elements.clear();
    m_spareTags.clear();
    m_spareAttributes.clear();
}

void a2dIOHandlerXMLPull::InitializeLoad()
{
    a2dIOHandlerStrIn::InitializeLoad();
    m_elements.clear();
    m_current = m_startdoc.Get();
}

void a2dIOHandlerXMLPull::ResetLoad()
{
    m_elements.clear();
    m_current = nullptr;
    m_spareTags.clear();
    m_spareAttributes.clear();
    a2dIOHandlerStrIn::ResetLoad();
}

int a2dIOHandlerXMLPull::GetCurrentColumnNumber()
{
    return m_current ? m_current->m_column : -1;
}

int a2dIOHandlerXMLPull::GetCurrentLineNumber()
{
    return m_current ? m_current->m_line : -1;
}

a2dXMLEventType a2dIOHandlerXMLPull::Next()
{
    // Only the tag that was current is consumed: a tag queued while a sentinel was
    // current (GetContent on the start sentinel) has not been seen yet.
    if (CurrentIsQueued())
    {
        RecycleTag(std::move(m_elements.front()));
        m_elements.pop_front();
    }
    if (m_elements.empty())
        FillQueue();
    if (!m_elements.empty())
    {
        m_current = m_elements.front().Get();
        return m_current->m_type;
    }
    m_current = m_enddoc.Get();
    return END_DOCUMENT;
}

a2dXMLEventType a2dIOHandlerXMLPull::NextTag()
{
    const a2dXMLEventType type = Next();
    if (type != START_TAG && type != END_TAG)
        ThrowAtCurrent("expected start or end tag");
    return type;
}

void a2dIOHandlerXMLPull::Require(a2dXMLEventType type, const wxString& name)
{
    const int line = m_current ? m_current->m_line : 0;
    const int column = m_current ? m_current->m_column : 0;
    if (m_elements.empty() || !m_current)
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_XMLparse,
                                                      _("XML end of file reached  at line %d"), line);
        throw a2dIOHandlerXMLException("XML end of file reached", line, column);
    }
    if (m_current->m_type == type && m_current->m_tag == name)
        return;
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorFormatted(
            a2dError_XMLparse, _("expected: %s '%s'\ngot %s '%s' at line %d"), a2dXMLEventTypeText(type),
            name, a2dXMLEventTypeText(m_current->m_type), m_current->m_tag, line);
    throw a2dIOHandlerXMLException(wxString("expected:") + name, line, column);
}

void a2dIOHandlerXMLPull::SkipSubTree()
{
    int depth = 1;
    for (;;)
    {
        switch (Next())
        {
        case START_TAG:
            ++depth;
            break;
        case END_TAG:
            if (depth == 1)
                return;
            --depth;
            break;
        case END_DOCUMENT:
            // The input ended first: the end sentinel stays current, so that the
            // caller's Require reports the end of the file.
            return;
        default:
            break;
        }
    }
}

const wxString& a2dIOHandlerXMLPull::GetTagName() const
{
    static const wxString none;
    return m_current ? m_current->m_tag : none;
}

a2dSmrtPtr<a2dXMLTag> a2dIOHandlerXMLPull::NewTag(a2dXMLEventType type)
{
    if (m_spareTags.empty())
        return a2dSmrtPtr<a2dXMLTag>(new a2dXMLTag(type));
    a2dSmrtPtr<a2dXMLTag> tag = std::move(m_spareTags.back());
    m_spareTags.pop_back();
    tag->m_type = type;
    return tag;
}

void a2dIOHandlerXMLPull::RecycleTag(a2dSmrtPtr<a2dXMLTag>&& tag)
{
    a2dSmrtPtr<a2dXMLTag> consumed = std::move(tag);
    // Held elsewhere (the reading code kept it): it is theirs now.
    if (!consumed || consumed->GetRefCount() != 1 || m_spareTags.size() >= 64)
        return;
    a2dXMLAttributeHash& attributes = consumed->m_attributes;
    while (!attributes.empty() && m_spareAttributes.size() < 1024)
    {
        a2dXMLAttributeHash::node_type node = attributes.extract(attributes.begin());
        // A long value (an embedded image) is not worth keeping.
        if (node.mapped().capacity() <= 1024 && node.key().capacity() <= 1024)
            m_spareAttributes.push_back(std::move(node));
    }
    consumed->Reset(consumed->m_type);
    m_spareTags.push_back(std::move(consumed));
}

a2dXMLEventType a2dIOHandlerXMLPull::GetEventType() const
{
    return m_current ? m_current->m_type : NO_EVENT;
}

bool a2dIOHandlerXMLPull::HasAttribute(const a2dXMLName& name) const
{
    return m_current && m_current->GetAttribute(name) != nullptr;
}

void a2dIOHandlerXMLPull::ThrowAtCurrent(const wxString& message) const
{
    throw a2dIOHandlerXMLException(message, m_current ? m_current->m_line : 0,
                                   m_current ? m_current->m_column : 0);
}

const wxString* a2dIOHandlerXMLPull::FindAttribute(const a2dXMLName& name) const
{
    if (!m_current || m_current->m_type != START_TAG)
        ThrowAtCurrent("GetAttributeValue on non starttag");
    return m_current->GetAttribute(name);
}

const wxString& a2dIOHandlerXMLPull::RequireAttribute(const a2dXMLName& name) const
{
    const wxString* value = FindAttribute(name);
    if (!value)
        ThrowAtCurrent(wxString("No such attribute: ") + name.ToString());
    return *value;
}

wxString a2dIOHandlerXMLPull::GetAttributeValue(const a2dXMLName& name, const wxString& defaultValue)
{
    const wxString* value = FindAttribute(name);
    return value ? *value : defaultValue;
}

const wxString& a2dIOHandlerXMLPull::GetAttributeText(const a2dXMLName& name) const
{
    static const wxString empty;
    const wxString* value = FindAttribute(name);
    return value ? *value : empty;
}

wxString a2dIOHandlerXMLPull::GetAttributeValue(const a2dXMLName& name)
{
    return RequireAttribute(name);
}

double a2dIOHandlerXMLPull::ToDouble(const wxString& text)
{
    double value = 0.0;
    size_t consumed = 0;
    // "inf", "nan" and overflowing numbers are no coordinates.
    return ReadDouble(text, 0, value, consumed) ? value : 0.0;
}

int64_t a2dIOHandlerXMLPull::ToLongLong(const wxString& text)
{
    long long value = 0;
    return ReadLongLong(text, value) ? static_cast<int64_t>(value) : 0;
}

int a2dIOHandlerXMLPull::ToInt(const wxString& text)
{
    long long value = 0;
    if (!ReadLongLong(text, value) || value < INT32_MIN || value > INT32_MAX)
        return 0;
    return static_cast<int>(value);
}

unsigned int a2dIOHandlerXMLPull::ToUint(const wxString& text)
{
    return static_cast<unsigned int>(ToInt(text));
}

bool a2dIOHandlerXMLPull::ToBool(const wxString& text)
{
    return text.length() == 4 && text.CmpNoCase(L"true") == 0;
}

double a2dIOHandlerXMLPull::GetAttributeValueDouble(const a2dXMLName& name, double defaultValue)
{
    const wxString* value = FindAttribute(name);
    return value && !value->empty() ? ToDouble(*value) : defaultValue;
}

int64_t a2dIOHandlerXMLPull::GetAttributeValueLongLong(const a2dXMLName& name, int64_t defaultValue)
{
    const wxString* value = FindAttribute(name);
    return value && !value->empty() ? ToLongLong(*value) : defaultValue;
}

int a2dIOHandlerXMLPull::GetAttributeValueInt(const a2dXMLName& name, int defaultValue)
{
    const wxString* value = FindAttribute(name);
    return value && !value->empty() ? ToInt(*value) : defaultValue;
}

unsigned int a2dIOHandlerXMLPull::GetAttributeValueUint(const a2dXMLName& name, unsigned int defaultValue)
{
    const wxString* value = FindAttribute(name);
    return value && !value->empty() ? ToUint(*value) : defaultValue;
}

bool a2dIOHandlerXMLPull::GetAttributeValueBool(const a2dXMLName& name, bool defaultValue)
{
    const wxString* value = FindAttribute(name);
    return value && !value->empty() ? ToBool(*value) : defaultValue;
}

double a2dIOHandlerXMLPull::GetAttributeValueDouble(const a2dXMLName& name)
{
    return ToDouble(RequireAttribute(name));
}

int64_t a2dIOHandlerXMLPull::GetAttributeValueLongLong(const a2dXMLName& name)
{
    return ToLongLong(RequireAttribute(name));
}

int a2dIOHandlerXMLPull::GetAttributeValueInt(const a2dXMLName& name)
{
    return ToInt(RequireAttribute(name));
}

unsigned int a2dIOHandlerXMLPull::GetAttributeValueUint(const a2dXMLName& name)
{
    return ToUint(RequireAttribute(name));
}

bool a2dIOHandlerXMLPull::GetAttributeValueBool(const a2dXMLName& name)
{
    return ToBool(RequireAttribute(name));
}

double a2dIOHandlerXMLPull::ReadNumber(const wxString& text, size_t& position)
{
    const size_t start = position;
    size_t consumed = 0;
    double value = 0.0;
    if (start >= text.length() || !ReadDouble(text, start, value, consumed))
    {
        const int line = m_current ? m_current->m_line : 0;
        const int column = m_current ? m_current->m_column : 0;
        throw a2dIOHandlerXMLException("not a number near: ", line,
                                       ClampToInt(static_cast<long long>(column) +
                                                  static_cast<long long>(std::min<size_t>(start, INT_MAX))));
    }
    position = start + consumed;
    return value;
}

void a2dIOHandlerXMLPull::SkipSeparators(const wxString& text, size_t& position)
{
    const size_t n = text.length();
    while (position < n)
    {
        const wxUniChar c = text[position];
        if (c != '\t' && c != '\n' && c != '\r' && c != ' ' && c != ',')
            break;
        ++position;
    }
}

void a2dIOHandlerXMLPull::SkipWhitespace(const wxString& text, size_t& position)
{
    const size_t n = text.length();
    while (position < n)
    {
        const wxUniChar c = text[position];
        if (c != '\t' && c != '\n' && c != '\r' && c != ' ')
            break;
        ++position;
    }
}

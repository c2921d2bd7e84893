#include "xmlparse/a2dIOHandlerXMLWrite.h"

#include "general/a2dNamedProperty.h"
#include "general/a2dNumberText.h"

#include <algorithm>
#include <charconv>

wxIMPLEMENT_ABSTRACT_CLASS(a2dIOHandlerXMLWrite, a2dIOHandlerStrOut);

namespace
{

// XML 1.0 Char production; everything else cannot appear in a document, not even as
// a character reference.
inline bool IsXmlChar(wxUint32 c)
{
    if (c < 0x20)
        return c == 0x9 || c == 0xA || c == 0xD;
    if (c < 0xD800)
        return true;
    if (c < 0xE000)
        return false;
    if (c < 0xFFFE)
        return true;
    return c >= 0x10000 && c <= 0x10FFFF;
}

// Replacement of c, or null when c passes unchanged (or is dropped, see IsXmlChar).
inline const wchar_t* Replacement(wxUint32 c, bool attribute)
{
    switch (c)
    {
    case '&':
        return L"&amp;";
    case '<':
        return L"&lt;";
    case '>':
        return L"&gt;";
    case '"':
        return L"&quot;";
    // A carriage return would read back as a line feed.
    case '\r':
        return L"&#13;";
    // Attribute values are normalised on reading: tab and line feed would become blanks.
    case '\t':
        return attribute ? L"&#9;" : nullptr;
    case '\n':
        return attribute ? L"&#10;" : nullptr;
    default:
        return nullptr;
    }
}

inline bool NeedsWork(wxUint32 c, bool attribute)
{
    return Replacement(c, attribute) || !IsXmlChar(c);
}

} // namespace

a2dIOHandlerXMLWrite::a2dIOHandlerXMLWrite()
    : a2dIOHandlerStrOut(wxMBConvStrictUTF8()),
      m_startdoc(new a2dXMLTag(START_DOCUMENT, "startdocument")),
      m_enddoc(new a2dXMLTag(END_DOCUMENT, "enddocument"))
{
}

a2dIOHandlerXMLWrite::~a2dIOHandlerXMLWrite()
{
    m_current = nullptr;
    m_elements.clear();
    m_spare.clear();
}

void a2dIOHandlerXMLWrite::InitializeSave()
{
    a2dIOHandlerStrOut::InitializeSave();
    m_elements.clear();
    m_indentLevel = 0;
    m_depth = 0;
    m_startdoc->m_hascontent = false;
    m_enddoc->m_hascontent = false;
    m_current = m_startdoc.Get();
}

void a2dIOHandlerXMLWrite::ResetSave()
{
    a2dIOHandlerStrOut::ResetSave();
    m_current = nullptr;
}

void a2dIOHandlerXMLWrite::WriteDouble(double value)
{
    // The "%g" form: to_chars with a precision formats as printf does in the C
    // locale, without switching the locale per number.
    char text[64];
    const std::to_chars_result result =
        std::to_chars(text, text + sizeof(text), value, std::chars_format::general, 6);
    if (result.ec != std::errc())
    {
        WriteString(a2dDoubleToText(value));
        return;
    }
    WriteString(wxString::FromAscii(text, static_cast<size_t>(result.ptr - text)));
}

int a2dIOHandlerXMLWrite::GetCurrentColumnNumber()
{
    wxCHECK_MSG(m_current, 0, "no current element");
    return m_current->m_column;
}

int a2dIOHandlerXMLWrite::GetCurrentLineNumber()
{
    wxCHECK_MSG(m_current, 0, "no current element");
    return m_current->m_line;
}

void a2dIOHandlerXMLWrite::WriteStartDocument(const wxString& version, const wxString& encoding,
                                              bool standalone)
{
    m_depth = 0;
    m_scratch.clear();
    m_scratch << L"<?xml version=\"" << version << L"\" encoding=\"" << encoding
              << L"\" standalone=\"" << (standalone ? L"yes" : L"no") << L"\"?>\n";
    WriteString(m_scratch);
}

a2dSmrtPtr<a2dXMLTag> a2dIOHandlerXMLWrite::NewElement(const wxString& name)
{
    if (m_spare.empty())
        return a2dSmrtPtr<a2dXMLTag>(new a2dXMLTag(START_TAG, name));
    a2dSmrtPtr<a2dXMLTag> tag = std::move(m_spare.back());
    m_spare.pop_back();
    tag->Reset(START_TAG);
    tag->m_tag = name;
    return tag;
}

bool a2dIOHandlerXMLWrite::PushElement(a2dSmrtPtr<a2dXMLTag> tag, bool newLine)
{
    wxCHECK_MSG(m_current, false, "no current element: InitializeSave first");
    m_current->m_hascontent = true;
    if (newLine)
        WriteNewLine();
    m_current = tag.Get();
    m_elements.push_back(std::move(tag));
    ++m_depth;
    m_indentLevel = m_depth;
    return true;
}

void a2dIOHandlerXMLWrite::PopElement()
{
    a2dSmrtPtr<a2dXMLTag> closed = std::move(m_elements.back());
    m_elements.pop_back();
    m_current = m_elements.empty() ? m_enddoc.Get() : m_elements.back().Get();
    if (closed->GetRefCount() == 1 && m_spare.size() < 16)
        m_spare.push_back(std::move(closed));
}

void a2dIOHandlerXMLWrite::WriteStartElement(const wxString& name, bool newLine)
{
    if (!PushElement(NewElement(name), newLine))
        return;
    m_scratch.clear();
    m_scratch << L'<' << name << L'>';
    WriteString(m_scratch);
}

void a2dIOHandlerXMLWrite::WriteStartElementAttributes(const wxString& name, bool newLine)
{
    a2dSmrtPtr<a2dXMLTag> tag = NewElement(name);
    tag->m_hasattributes = true;
    if (!PushElement(std::move(tag), newLine))
        return;
    m_scratch.clear();
    m_scratch << L'<' << name;
    WriteString(m_scratch);
}

void a2dIOHandlerXMLWrite::WriteStartElement(const a2dXMLTag& tag, bool newLine)
{
    a2dSmrtPtr<a2dXMLTag> copy(tag.CreateCopy());
    copy->m_type = START_TAG;
    copy->m_hasattributes = true;
    if (!PushElement(std::move(copy), newLine))
        return;
    m_scratch.clear();
    m_scratch << L'<' << tag.m_tag;
    WriteString(m_scratch);
    // Sorted, so that the same tag is always written the same way.
    std::vector<const a2dXMLAttributeHash::value_type*> sorted;
    sorted.reserve(tag.m_attributes.size());
    for (const auto& attribute : tag.m_attributes)
        sorted.push_back(&attribute);
    std::sort(sorted.begin(), sorted.end(),
              [](const auto* a, const auto* b) { return a->first < b->first; });
    for (const auto* attribute : sorted)
        WriteAttributeEnt(attribute->first, attribute->second);
}

bool a2dIOHandlerXMLWrite::CheckAttributesOpen()
{
    wxCHECK_MSG(m_current, false, "no current element: InitializeSave first");
    wxASSERT_MSG(this->m_current->m_hasattributes, wxString("Wrong start tag") + m_current->m_tag);
    return true;
}

void a2dIOHandlerXMLWrite::WriteAttributeStart(const wxString& name)
{
    m_scratch.clear();
    m_scratch << L' ' << name << L"=\"";
    WriteString(m_scratch);
}

void a2dIOHandlerXMLWrite::WriteAttribute(const wxString& name, const wxChar* value)
{
    WriteAttributeEnt(name, value ? wxString(value) : wxString());
}

void a2dIOHandlerXMLWrite::WriteAttribute(const wxString& name, const char* value)
{
    WriteAttributeEnt(name, value ? wxString(value) : wxString());
}

void a2dIOHandlerXMLWrite::WriteAttribute(const wxString& name, bool value, bool onlyIfTrue)
{
    if (!CheckAttributesOpen())
        return;
    if (onlyIfTrue && !value)
        return;
    m_scratch.clear();
    m_scratch << L' ' << name << L"=\"" << (value ? L"true" : L"false") << L'"';
    WriteString(m_scratch);
}

void a2dIOHandlerXMLWrite::WriteAttribute(const a2dNamedProperty& property)
{
    WriteAttributeEnt(property.GetName(), property.StringValueRepresentation());
}

void a2dIOHandlerXMLWrite::WriteAttributeEnt(const wxString& name, const wxString& value)
{
    if (!CheckAttributesOpen())
        return;
    m_scratch.clear();
    m_scratch << L' ' << name << L"=\"";
    AppendEscaped(m_scratch, value, true);
    m_scratch << L'"';
    WriteString(m_scratch);
}

void a2dIOHandlerXMLWrite::WriteEndAttributes(bool close)
{
    if (!CheckAttributesOpen())
        return;
    m_current->m_hasattributes = false;
    if (close)
    {
        wxCHECK_RET(!m_elements.empty(), "no open element");
        --m_depth;
        WriteString(wxString(L"/>"));
        PopElement();
    }
    else
    {
        WriteString(wxString(L'>'));
    }
    m_indentLevel = m_depth;
}

void a2dIOHandlerXMLWrite::WriteElement(const wxString& name, const wxString& content, bool newLine)
{
    if (newLine)
        WriteNewLine();
    m_scratch.clear();
    m_scratch << L'<' << name << L'>';
    AppendEscaped(m_scratch, content, false);
    m_scratch << L"</" << name << L'>';
    WriteString(m_scratch);
    m_indentLevel = m_depth;
}

void a2dIOHandlerXMLWrite::WriteEndElement(bool newLine)
{
    wxCHECK_RET(m_current, "no current element: InitializeSave first");
    wxASSERT_MSG(!this->m_current->m_hasattributes,
                 wxString("Wrong start tag or attributes not written") + m_current->m_tag);
    wxCHECK_RET(!m_elements.empty(), "no open element");
    m_current->m_hasattributes = false;
    --m_depth;
    m_indentLevel = m_depth;
    if (newLine)
        WriteNewLine();
    m_scratch.clear();
    m_scratch << L"</" << m_elements.back()->m_tag << L'>';
    WriteString(m_scratch);
    PopElement();
}

void a2dIOHandlerXMLWrite::WriteEndDocument()
{
    wxASSERT_MSG(m_elements.empty(), "not end of document, still elements open");
    wxASSERT_MSG(m_current == m_enddoc.Get(), "unBalanced");
}

void a2dIOHandlerXMLWrite::WriteNewLine()
{
    m_scratch.clear();
    m_scratch << L'\n';
    m_scratch.append(static_cast<size_t>(m_indent) * m_indentLevel, L' ');
    WriteString(m_scratch);
}

void a2dIOHandlerXMLWrite::WriteContent(const wxString& text)
{
    m_indentLevel = m_depth;
    WriteString(text);
}

void a2dIOHandlerXMLWrite::WriteNewLineContent(const wxString& text)
{
    WriteNewLine();
    WriteString(text);
}

void a2dIOHandlerXMLWrite::WriteEscapedText(const wxString& text)
{
    const wchar_t* p = text.wc_str();
    const size_t n = text.length();
    size_t i = 0;
    while (i < n && !NeedsWork(static_cast<wxUint32>(p[i]), false))
        ++i;
    if (i == n)
    {
        // Nothing to replace: no copy.
        WriteString(text);
        return;
    }
    m_scratch.clear();
    AppendEscaped(m_scratch, text, false);
    WriteString(m_scratch);
}

void a2dIOHandlerXMLWrite::AppendEscaped(wxString& out, const wxString& text, bool attribute)
{
    const wchar_t* p = text.wc_str();
    const size_t n = text.length();
    size_t run = 0;
    for (size_t i = 0; i < n; ++i)
    {
        const wxUint32 c = static_cast<wxUint32>(p[i]);
        if (!NeedsWork(c, attribute))
            continue;
        // Ordinary characters go over as one block.
        if (i > run)
            out.append(p + run, i - run);
        run = i + 1;
        if (const wchar_t* replacement = Replacement(c, attribute))
            out.append(replacement);
    }
    if (n > run)
        out.append(p + run, n - run);
}

void a2dIOHandlerXMLWrite::WriteCharacterReferences(const wxChar* text)
{
    if (!text)
        return;
    m_scratch.clear();
    for (const wxChar* p = text; *p; ++p)
    {
        const wxUint32 c = static_cast<wxUint32>(*p);
        if (!IsXmlChar(c))
            continue;
        if (c == '"' || c == '&' || c == '<' || c == '>' || c < 32 || c > 126)
            m_scratch << L"&#" << static_cast<unsigned long>(c) << L';';
        else
            m_scratch << static_cast<wxChar>(c);
    }
    WriteString(m_scratch);
}

void a2dIOHandlerXMLWrite::WriteCommandElement(const wxString& name, bool close)
{
    WriteStartElementAttributes(L"command", false);
    WriteAttribute(L"name", name);
    if (close)
        WriteEndAttributes(true);
}

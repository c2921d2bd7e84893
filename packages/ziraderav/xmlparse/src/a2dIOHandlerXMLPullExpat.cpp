#include "xmlparse/a2dIOHandlerXMLPullExpat.h"

#include "general/a2dGeneralGlobal.h"

#include <expat.h>

#include <algorithm>

#include <climits>
#include <cstdint>
#include <cstring>

wxIMPLEMENT_ABSTRACT_CLASS(a2dIOHandlerXMLPullExpat, a2dIOHandlerXMLPull);

namespace
{

int ClampToInt(XML_Size value)
{
    return value > static_cast<XML_Size>(INT_MAX) ? INT_MAX : static_cast<int>(value);
}

// Decodes UTF-8 into out (which must hold length characters). Expat hands out
// valid UTF-8 only; anything else still stays inside the bounds and becomes U+FFFD.
size_t DecodeUtf8(const char* text, size_t length, wchar_t* out)
{
    size_t count = 0;
    size_t i = 0;
    while (i < length)
    {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80)
        {
            // Runs of ASCII eight bytes at a time: long attribute values (embedded
            // images) are nothing else.
            std::uint64_t word;
            while (i + 8 <= length && (std::memcpy(&word, text + i, 8), (word & 0x8080808080808080ull) == 0))
            {
                for (size_t k = 0; k < 8; ++k)
                    out[count + k] = static_cast<wchar_t>(static_cast<unsigned char>(text[i + k]));
                count += 8;
                i += 8;
            }
            if (i < length && static_cast<unsigned char>(text[i]) < 0x80)
            {
                out[count++] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
                ++i;
            }
            continue;
        }
        size_t size;
        wxUint32 code;
        if ((lead & 0xE0) == 0xC0)
        {
            size = 2;
            code = lead & 0x1F;
        }
        else if ((lead & 0xF0) == 0xE0)
        {
            size = 3;
            code = lead & 0x0F;
        }
        else if ((lead & 0xF8) == 0xF0)
        {
            size = 4;
            code = lead & 0x07;
        }
        else
        {
            out[count++] = 0xFFFD;
            ++i;
            continue;
        }
        size_t k = 1;
        for (; k < size && i + k < length; ++k)
        {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                break;
            code = (code << 6) | (next & 0x3F);
        }
        if (k < size)
        {
            out[count++] = 0xFFFD;
            i += k;
            continue;
        }
        out[count++] = static_cast<wchar_t>(code);
        i += size;
    }
    return count;
}

} // namespace

// The parser's callbacks. They run inside XML_ParseBuffer, so nothing may be thrown
// through them: a failure stops the parser and is rethrown after the chunk.
struct a2dExpatHandlers
{
    static a2dIOHandlerXMLPullExpat* Reader(void* userData)
    {
        return static_cast<a2dIOHandlerXMLPullExpat*>(userData);
    }

    static void Fail(a2dIOHandlerXMLPullExpat* reader)
    {
        if (!reader->m_handlerFailure)
            reader->m_handlerFailure = std::current_exception();
        XML_StopParser(reader->m_parser, XML_FALSE);
    }

    // Fills target with the decoded text, reusing the memory both already hold.
    static void Assign(a2dIOHandlerXMLPullExpat* reader, wxString& target, const char* text, size_t length)
    {
        std::wstring& wide = reader->m_decoded;
        if (wide.size() < length)
            wide.resize(length);
        target.assign(wide.data(), DecodeUtf8(text, length, &wide[0]));
    }

    static void Append(a2dIOHandlerXMLPullExpat* reader, wxString& target, const char* text, size_t length)
    {
        std::wstring& wide = reader->m_decoded;
        if (wide.size() < length)
            wide.resize(length);
        target.append(wide.data(), DecodeUtf8(text, length, &wide[0]));
    }

    static void Queue(a2dIOHandlerXMLPullExpat* reader, a2dSmrtPtr<a2dXMLTag>&& tag)
    {
        tag->m_line = ClampToInt(XML_GetCurrentLineNumber(reader->m_parser));
        tag->m_column = ClampToInt(XML_GetCurrentColumnNumber(reader->m_parser));
        reader->m_elements.push_back(std::move(tag));
    }

    static void XMLCALL StartElement(void* userData, const XML_Char* name, const XML_Char** attributes)
    {
        a2dIOHandlerXMLPullExpat* reader = Reader(userData);
        try
        {
            a2dSmrtPtr<a2dXMLTag> tag = reader->NewTag(START_TAG);
            Assign(reader, tag->m_tag, name, std::strlen(name));
            if (attributes)
            {
                for (const XML_Char** pair = attributes; pair[0] && pair[1]; pair += 2)
                {
                    reader->AddAttribute(*tag, [&](wxString& key, wxString& value) {
                        Assign(reader, key, pair[0], std::strlen(pair[0]));
                        Assign(reader, value, pair[1], std::strlen(pair[1]));
                    });
                }
            }
            Queue(reader, std::move(tag));
        }
        catch (...)
        {
            Fail(reader);
        }
    }

    static void XMLCALL EndElement(void* userData, const XML_Char* name)
    {
        a2dIOHandlerXMLPullExpat* reader = Reader(userData);
        try
        {
            a2dSmrtPtr<a2dXMLTag> tag = reader->NewTag(END_TAG);
            Assign(reader, tag->m_tag, name, std::strlen(name));
            Queue(reader, std::move(tag));
        }
        catch (...)
        {
            Fail(reader);
        }
    }

    // Text belongs to the tag queued last; with nothing queued it is lost.
    static void XMLCALL CharacterData(void* userData, const XML_Char* text, int length)
    {
        a2dIOHandlerXMLPullExpat* reader = Reader(userData);
        if (reader->m_elements.empty() || length <= 0)
            return;
        try
        {
            Append(reader, reader->m_elements.back()->m_text, text, static_cast<size_t>(length));
        }
        catch (...)
        {
            Fail(reader);
        }
    }

    static void XMLCALL Comment(void*, const XML_Char*) {}

    // The declaration, processing instructions, the document type declaration and
    // references to entities other than the predefined ones end here, unexpanded.
    static void XMLCALL Default(void*, const XML_Char*, int) {}
};

a2dIOHandlerXMLPullExpat::a2dIOHandlerXMLPullExpat() = default;

a2dIOHandlerXMLPullExpat::~a2dIOHandlerXMLPullExpat()
{
    if (m_parser)
        XML_ParserFree(m_parser);
    m_parser = nullptr;
}

void a2dIOHandlerXMLPullExpat::InitializeLoad()
{
    a2dIOHandlerXMLPull::InitializeLoad();
    m_buffer = nullptr;
    m_eof = false;
    m_chunkSize = ChunkSize;
    m_handlerFailure = nullptr;
    if (m_parser)
        XML_ParserFree(m_parser);
    m_parser = XML_ParserCreate(nullptr);
    wxCHECK_RET(m_parser, "could not create the XML parser");
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(m_parser, &a2dExpatHandlers::StartElement, &a2dExpatHandlers::EndElement);
    XML_SetCharacterDataHandler(m_parser, &a2dExpatHandlers::CharacterData);
    XML_SetCommentHandler(m_parser, &a2dExpatHandlers::Comment);
    XML_SetDefaultHandler(m_parser, &a2dExpatHandlers::Default);
    // No external entity handler is installed, and no external DTD or parameter
    // entity is ever read: a file must not make the reader open other files.
    XML_SetParamEntityParsing(m_parser, XML_PARAM_ENTITY_PARSING_NEVER);
}

void a2dIOHandlerXMLPullExpat::ResetLoad()
{
    m_buffer = nullptr;
    m_eof = false;
    m_chunkSize = ChunkSize;
    m_handlerFailure = nullptr;
    std::wstring().swap(m_decoded);
    a2dIOHandlerXMLPull::ResetLoad();
    if (m_parser)
        XML_ParserFree(m_parser);
    m_parser = nullptr;
}

int a2dIOHandlerXMLPullExpat::GetParserLineNumber() const
{
    return m_parser ? ClampToInt(XML_GetCurrentLineNumber(m_parser)) : 0;
}

int a2dIOHandlerXMLPullExpat::GetParserColumnNumber() const
{
    return m_parser ? ClampToInt(XML_GetCurrentColumnNumber(m_parser)) : 0;
}

void a2dIOHandlerXMLPullExpat::ThrowParserError(bool report, const wxString& reportFormat)
{
    const XML_LChar* text = XML_ErrorString(XML_GetErrorCode(m_parser));
    const wxString message = text ? wxString::FromUTF8(text) : wxString();
    const int line = GetParserLineNumber();
    if (report && a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_XMLparse, reportFormat, message, line);
    throw a2dIOHandlerXMLException(message, line, GetParserColumnNumber());
}

void a2dIOHandlerXMLPullExpat::ParseChunk()
{
    if (!m_parser)
    {
        wxFAIL_MSG("no XML parser: InitializeLoad first");
        m_eof = true;
        return;
    }
    const size_t size = m_chunkSize;
    m_buffer = static_cast<char*>(XML_GetBuffer(m_parser, static_cast<int>(size)));
    if (!m_buffer)
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportError(a2dError_XMLparse, _("XML couldnot allocate buffer"));
        ThrowParserError(false, wxString());
    }
    // A missing stream reads as empty input, which the parser rejects.
    size_t got = 0;
    if (m_streami)
    {
        // Streams may deliver less than asked before their end.
        while (got < size)
        {
            const size_t read = Read(m_buffer + got, size - got);
            if (read == 0)
                break;
            got += read;
        }
    }
    m_eof = got < size;
    const size_t queued = m_elements.size();
    const XML_Status status = XML_ParseBuffer(m_parser, static_cast<int>(got), m_eof ? XML_TRUE : XML_FALSE);
    m_buffer = nullptr;
    // Chunks grow while they hold only a few tags and keep their size afterwards: a
    // chunk that ends inside a long token (an embedded image) has that token scanned
    // again from its start, so the fewer chunk ends fall inside such tokens the better.
    if (m_elements.size() < queued + FewTags)
        m_chunkSize = std::min<size_t>(size * 2, MaxChunkSize);
    if (m_handlerFailure)
    {
        std::exception_ptr failure = m_handlerFailure;
        m_handlerFailure = nullptr;
        std::rethrow_exception(failure);
    }
    if (status != XML_STATUS_OK)
        ThrowParserError(true, _("XML parsing error: '%s' at line %d"));
}

void a2dIOHandlerXMLPullExpat::FillQueue()
{
    while (m_elements.empty() && !m_eof)
        ParseChunk();
}

wxString a2dIOHandlerXMLPullExpat::GetContent()
{
    // The text is complete once the next tag is queued or the input ends.
    while (m_elements.size() <= 1 && !m_eof)
        ParseChunk();
    return m_current ? m_current->m_text : wxString();
}

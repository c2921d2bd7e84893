#include "general/a2dIOHandler.h"
#include "general/a2dNumberText.h"

#include <cstring>
#include <cwchar>

wxIMPLEMENT_ABSTRACT_CLASS(a2dIOHandler, a2dRefMap);
wxIMPLEMENT_ABSTRACT_CLASS(a2dIOHandlerStrIn, a2dIOHandler);
wxIMPLEMENT_ABSTRACT_CLASS(a2dIOHandlerStrOut, a2dIOHandler);

// ----------------------------------------------------------------------------
// a2dIOHandler
// ----------------------------------------------------------------------------

a2dIOHandler::a2dIOHandler() = default;

a2dIOHandler::~a2dIOHandler()
{
    CheckUnownedOnDestroy();
    m_objecthashmap.clear();
    m_classRenames.clear();
    m_toResolve.clear();
    m_lastObjectId.clear();
}

a2dObject* a2dIOHandler::DoClone(CloneOptions, a2dRefMap*) const
{
    wxFAIL_MSG("cannot clone a2dIOHandler");
    return nullptr;
}

void a2dIOHandler::DoSave(wxObject*, a2dIOHandlerXmlSerOut&, a2dXmlSer_flag, a2dObjectList*)
{
    wxFAIL_MSG("cannot Save a2dIOHandler");
}

void a2dIOHandler::DoLoad(wxObject*, a2dIOHandlerXmlSerIn&, a2dXmlSer_flag)
{
    wxFAIL_MSG("cannot Load a2dIOHandler");
}

wxObject* a2dIOHandler::CreateObject(const wxString& classname)
{
    const wxClassInfo* info = FindCreatableClass(classname, wxCLASSINFO(wxObject));
    return info ? info->CreateObject() : nullptr;
}

const wxClassInfo* a2dIOHandler::FindCreatableClass(const wxString& classname, const wxClassInfo* kind) const
{
    auto renamed = m_classRenames.find(classname);
    const wxString& name = renamed == m_classRenames.end() ? classname : renamed->second;
    const wxClassInfo* info = wxClassInfo::FindClass(name);
    if (!info || !info->IsDynamic() || !kind || !info->IsKindOf(kind))
        return nullptr;
    // Maps and handlers belong to the reading, never to what is read.
    if (info->IsKindOf(wxCLASSINFO(a2dRefMap)))
        return nullptr;
    return info;
}

// ----------------------------------------------------------------------------
// a2dIOHandlerStrIn
// ----------------------------------------------------------------------------

a2dIOHandlerStrIn::a2dIOHandlerStrIn(const wxMBConv& conv)
    : m_conv(conv.Clone())
{
}

a2dIOHandlerStrIn::~a2dIOHandlerStrIn()
{
    CheckUnownedOnDestroy();
}

void a2dIOHandlerStrIn::InitializeLoad()
{
    m_objecthashmap.clear();
    ClearRegistered();
    m_toResolve.clear();
}

void a2dIOHandlerStrIn::ResetLoad()
{
    m_objecthashmap.clear();
    ClearRegistered();
    m_toResolve.clear();
}

int a2dIOHandlerStrIn::Peek()
{
    wxCHECK_MSG(m_streami, wxEOF, "no input stream");
    // The streams' own Peek does not tell the end from a zero byte everywhere;
    // reading and putting back does.
    const int c = m_streami->GetC();
    if (c != wxEOF)
        m_streami->Ungetch(static_cast<char>(c));
    return c;
}

int a2dIOHandlerStrIn::Get()
{
    wxCHECK_MSG(m_streami, wxEOF, "no input stream");
    return m_streami->GetC();
}

size_t a2dIOHandlerStrIn::Read(void* buffer, size_t n)
{
    wxCHECK_MSG(m_streami, 0, "no input stream");
    if (!buffer || n == 0)
        return 0;
    return m_streami->Read(buffer, n).LastRead();
}

a2dIOHandlerStrIn& a2dIOHandlerStrIn::SeekI(wxFileOffset position)
{
    wxCHECK_MSG(m_streami, *this, "no input stream");
    m_streami->Reset();
    m_streami->SeekI(position, wxFromStart);
    return *this;
}

bool a2dIOHandlerStrIn::Eof() const
{
    wxCHECK_MSG(m_streami, true, "no input stream");
    return m_streami->Eof();
}

// ----------------------------------------------------------------------------
// a2dIOHandlerStrOut
// ----------------------------------------------------------------------------

namespace
{
// Whether conv turns each ASCII character into that one byte.
bool WritesAsciiAsBytes(const wxMBConv& conv)
{
    wchar_t wide[128];
    char expected[128];
    for (int c = 1; c < 128; ++c)
    {
        wide[c - 1] = static_cast<wchar_t>(c);
        expected[c - 1] = static_cast<char>(c);
    }
    char bytes[256];
    const size_t n = conv.FromWChar(bytes, sizeof(bytes), wide, 127);
    return n == 127 && std::memcmp(bytes, expected, 127) == 0;
}
} // namespace

a2dIOHandlerStrOut::a2dIOHandlerStrOut(const wxMBConv& conv)
    : m_conv(conv.Clone()), m_asciiBytes(WritesAsciiAsBytes(conv))
{
}

a2dIOHandlerStrOut::~a2dIOHandlerStrOut() = default;

void a2dIOHandlerStrOut::InitializeSave()
{
    m_objecthashmap.clear();
    ClearRegistered();
    m_toResolve.clear();
}

void a2dIOHandlerStrOut::ResetSave()
{
    m_objecthashmap.clear();
    ClearRegistered();
    m_toResolve.clear();
}

void a2dIOHandlerStrOut::SetMode(wxEOL mode)
{
    m_mode = mode == wxEOL_NATIVE ? wxEOL_UNIX : mode;
}

bool a2dIOHandlerStrOut::IsOk() const
{
    return m_streamo && m_streamo->IsOk();
}

void a2dIOHandlerStrOut::WriteDouble(double value)
{
    if (m_precision < 0)
        WriteString(a2dFormatC("%g", value));
    else
        WriteString(a2dFormatC("%.*f", static_cast<int>(m_precision), value));
}

void a2dIOHandlerStrOut::WriteString(const wxString& text)
{
    wxCHECK_RET(m_streamo, "no output stream");

    const wchar_t* lineEnd = L"\n";
    size_t lineEndLength = 1;
    switch (m_mode)
    {
    case wxEOL_UNIX:
        break;
    case wxEOL_MAC:
        lineEnd = L"\r";
        break;
    case wxEOL_DOS:
        lineEnd = L"\r\n";
        lineEndLength = 2;
        break;
    default:
        wxFAIL_MSG("unknown EOL mode in a2dIOHandlerStrOut");
        break;
    }

    // The text ends at its first null character, as a converted C string would.
    const wchar_t* p = text.wc_str();
    const size_t length = std::wcslen(p);

    // Plain ASCII, nearly all of what the kit writes, goes over byte for byte.
    if (m_asciiBytes)
    {
        m_bytes.clear();
        size_t i = 0;
        for (; i < length; ++i)
        {
            const wchar_t c = p[i];
            if (static_cast<wxUint32>(c) >= 0x80)
                break;
            if (c == L'\n')
                m_bytes.append(lineEnd, lineEnd + lineEndLength);
            else
                m_bytes.push_back(static_cast<char>(c));
        }
        if (i == length)
        {
            if (!m_bytes.empty())
                m_streamo->Write(m_bytes.data(), m_bytes.size());
            return;
        }
    }

    const wchar_t* source = p;
    size_t sourceLength = length;
    if (m_mode != wxEOL_UNIX)
    {
        m_wide.clear();
        for (size_t i = 0; i < length; ++i)
        {
            if (p[i] == L'\n')
                m_wide.append(lineEnd, lineEndLength);
            else
                m_wide.push_back(p[i]);
        }
        source = m_wide.data();
        sourceLength = m_wide.size();
    }
    if (sourceLength == 0)
        return;
    // A text the conversion cannot represent is not written at all.
    const size_t needed = m_conv->FromWChar(nullptr, 0, source, sourceLength);
    if (needed == wxCONV_FAILED)
        return;
    m_bytes.resize(needed);
    if (m_conv->FromWChar(&m_bytes[0], needed, source, sourceLength) == wxCONV_FAILED)
        return;
    // As for a C string: the bytes up to the first null byte.
    const void* nul = std::memchr(m_bytes.data(), 0, needed);
    const size_t n = nul ? static_cast<size_t>(static_cast<const char*>(nul) - m_bytes.data()) : needed;
    if (n > 0)
        m_streamo->Write(m_bytes.data(), n);
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(const wxString& text)
{
    WriteString(text);
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(const wxChar* text)
{
    WriteString(text ? wxString(text) : wxString());
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(char c)
{
    const unsigned char byte = static_cast<unsigned char>(c);
    wxASSERT_MSG(byte < 0x80, "non-ASCII narrow character");
    WriteString(wxString(wxUniChar(static_cast<unsigned int>(byte))));
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(wchar_t c)
{
    WriteString(wxString(wxUniChar(c)));
    return *this;
}


a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(unsigned char value)
{
    WriteString(a2dIntegerToText(static_cast<unsigned long long>(value)));
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(short value)
{
    WriteString(a2dIntegerToText(static_cast<long long>(value)));
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(unsigned short value)
{
    WriteString(a2dIntegerToText(static_cast<unsigned long long>(value)));
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(unsigned int value)
{
    WriteString(a2dIntegerToText(static_cast<unsigned long long>(value)));
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(long value)
{
    WriteString(a2dIntegerToText(static_cast<long long>(value)));
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(unsigned long value)
{
    WriteString(a2dIntegerToText(static_cast<unsigned long long>(value)));
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(long long value)
{
    WriteString(a2dIntegerToText(static_cast<long long>(value)));
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(unsigned long long value)
{
    WriteString(a2dIntegerToText(static_cast<unsigned long long>(value)));
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(const wxLongLong& value)
{
    WriteString(value.ToString());
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(const wxULongLong& value)
{
    WriteString(value.ToString());
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(double value)
{
    WriteDouble(value);
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(float value)
{
    WriteDouble(static_cast<double>(value));
    return *this;
}

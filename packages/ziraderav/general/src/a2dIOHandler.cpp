#include "general/a2dIOHandler.h"
#include "general/a2dNumberText.h"

#include <cstring>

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

wxObject* a2dIOHandler::CreateObject(const wxString& classname)
{
    auto renamed = m_classRenames.find(classname);
    const wxString& name = renamed == m_classRenames.end() ? classname : renamed->second;
    return wxCreateDynamicObject(name);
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
    m_toResolve.clear();
}

void a2dIOHandlerStrIn::ResetLoad()
{
    m_objecthashmap.clear();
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

a2dIOHandlerStrOut::a2dIOHandlerStrOut(const wxMBConv& conv)
    : m_conv(conv.Clone())
{
}

a2dIOHandlerStrOut::~a2dIOHandlerStrOut() = default;

void a2dIOHandlerStrOut::InitializeSave()
{
    m_objecthashmap.clear();
    m_toResolve.clear();
}

void a2dIOHandlerStrOut::ResetSave()
{
    m_objecthashmap.clear();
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

    wxString converted;
    const wxString* out = &text;
    if (m_mode != wxEOL_UNIX)
    {
        const wchar_t* lineEnd = L"\n";
        switch (m_mode)
        {
        case wxEOL_MAC:
            lineEnd = L"\r";
            break;
        case wxEOL_DOS:
            lineEnd = L"\r\n";
            break;
        default:
            wxFAIL_MSG("unknown EOL mode in a2dIOHandlerStrOut");
            break;
        }
        converted.reserve(text.length());
        for (wxUniChar c : text)
        {
            if (c == '\n')
                converted += lineEnd;
            else
                converted += c;
        }
        out = &converted;
    }

    const wxCharBuffer bytes = m_conv->cWC2MB(out->wc_str());
    if (bytes.data())
        m_streamo->Write(bytes.data(), std::strlen(bytes.data()));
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
    WriteString(wxString::Format("%u", static_cast<unsigned int>(value)));
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(short value)
{
    WriteString(wxString::Format("%d", static_cast<int>(value)));
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(unsigned short value)
{
    WriteString(wxString::Format("%u", static_cast<unsigned int>(value)));
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(unsigned int value)
{
    WriteString(wxString::Format("%u", value));
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(long value)
{
    WriteString(wxString::Format("%ld", value));
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(unsigned long value)
{
    WriteString(wxString::Format("%lu", value));
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(long long value)
{
    WriteString(wxString::Format("%lld", value));
    return *this;
}

a2dIOHandlerStrOut& a2dIOHandlerStrOut::operator<<(unsigned long long value)
{
    WriteString(wxString::Format("%llu", value));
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

#include "xmlparse/a2dXmlString.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dXmlString, a2dIOHandlerXMLWrite);

size_t a2dStringOutputStream::OnSysWrite(const void* buffer, size_t size)
{
    if (buffer && size)
        m_bytes.append(static_cast<const char*>(buffer), size);
    return size;
}

a2dXmlString::a2dXmlString(const wxString& text)
    : m_stream(new a2dStringOutputStream)
{
    m_streamo = m_stream.get();
    m_indentLevel = 0;
    m_depth = 0;
    m_current = m_startdoc.Get();
    m_objecthashmap.clear();
    m_toResolve.clear();
    WriteString(text);
}

a2dXmlString::~a2dXmlString()
{
    m_objecthashmap.clear();
    m_toResolve.clear();
    m_current = nullptr;
    m_streamo = nullptr;
}

wxString a2dXmlString::GetString() const
{
    const std::string& bytes = m_stream->GetBytes();
    return wxString::FromUTF8(bytes.data(), bytes.size());
}

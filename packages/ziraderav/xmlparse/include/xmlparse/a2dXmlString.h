// a2dXmlString: the XML writer writing into memory (clipboard and drag-and-drop
// texts, small documents built in code).
#pragma once

#include <wx/stream.h>
#include <wx/string.h>

#include <memory>
#include <string>

#include "xmlparse/a2dIOHandlerXMLWrite.h"

// Output stream that appends every byte to a string.
class a2dStringOutputStream : public wxOutputStream
{
public:
    a2dStringOutputStream() = default;

    const std::string& GetBytes() const { return m_bytes; }
    void Clear() { m_bytes.clear(); }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;
    wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(m_bytes.size()); }

private:
    std::string m_bytes;
};

class a2dXmlString : public a2dIOHandlerXMLWrite
{
    wxDECLARE_DYNAMIC_CLASS(a2dXmlString);

public:
    // Ready to write (no InitializeSave needed); text is written first, through
    // WriteString.
    explicit a2dXmlString(const wxString& text = wxEmptyString);
    ~a2dXmlString() override;

    bool CanSave(const a2dObject*) override { return true; }
    // Writes nothing: the string is filled by the writing operations themselves.
    bool Save(wxOutputStream&, a2dObject*) override { return true; }

    // The UTF-8 bytes written so far.
    const std::string& GetBytes() const { return m_stream->GetBytes(); }
    // The text written so far.
    wxString GetString() const;

private:
    std::unique_ptr<a2dStringOutputStream> m_stream;
};

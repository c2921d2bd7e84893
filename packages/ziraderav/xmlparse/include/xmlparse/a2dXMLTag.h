// a2dXMLTag: one element record, shared by the XML writer (its element stack) and
// the pull reader (its tag queue).
#pragma once

#include <wx/string.h>

#include <cwchar>
#include <unordered_map>

#include "general/a2dObject.h"

// Kinds of tags; the texts are what the reader's error messages print.
enum a2dXMLEventType : int
{
    NO_EVENT = 0,
    START_DOCUMENT = 1,
    END_DOCUMENT = 2,
    START_TAG = 3,
    END_TAG = 4,
    // Reserved: nothing creates such a tag.
    CONTENT = 5,
};

// "START_TAG", "END_TAG", ...; the empty text for any value outside the table.
const wxString& a2dXMLEventTypeText(int type);

// Attribute name -> value; setting an existing name replaces its value.
typedef std::unordered_map<wxString, wxString> a2dXMLAttributeHash;

// An attribute name as the readers' getters take it. Wide literals and strings are
// looked at in place: a load asks for a few names per element, and copying each into
// a string of its own cost more than the look-up.
class a2dXMLName
{
public:
    a2dXMLName(const wchar_t* name) : m_name(name), m_length(std::wcslen(name)) {}
    a2dXMLName(const wxString& name) : m_name(name.wx_str()), m_length(name.length()) {}
    a2dXMLName(const char* name) : m_owned(name), m_name(m_owned.wx_str()), m_length(m_owned.length()) {}
    a2dXMLName(const a2dXMLName&) = delete;
    a2dXMLName& operator=(const a2dXMLName&) = delete;

    bool Is(const wxString& other) const
    {
        return other.length() == m_length && std::wmemcmp(other.wx_str(), m_name, m_length) == 0;
    }
    wxString ToString() const { return wxString(m_name, m_length); }

private:
    wxString m_owned;
    const wchar_t* m_name;
    size_t m_length;
};

class a2dXMLTag : public a2dObject
{
    wxDECLARE_ABSTRACT_CLASS(a2dXMLTag);

public:
    explicit a2dXMLTag(a2dXMLEventType type = NO_EVENT, const wxString& name = wxEmptyString);
    // Type, name and attributes; no text, both flags false, line and column 0.
    a2dXMLTag(const a2dXMLTag& other);
    ~a2dXMLTag() override;

    a2dXMLTag& operator=(const a2dXMLTag&) = delete;

    a2dXMLTag* CreateCopy() const { return new a2dXMLTag(*this); }

    wxString GetName() const override { return m_tag; }
    const wxString& GetTagName() const { return m_tag; }

    // Makes a recycled tag new again: type set, name, text and attributes emptied
    // (their memory kept), flags false, line and column 0.
    void Reset(a2dXMLEventType type);

    // Stores or replaces the value; true when the name was present before.
    bool SetAttribute(const wxString& name, const wxString& value);
    // The stored value, or null when there is none.
    const wxString* GetAttribute(const a2dXMLName& name) const;

    wxString m_tag;
    // Character data that followed the tag in the input (reader only).
    wxString m_text;
    a2dXMLEventType m_type;
    int m_line = 0;
    int m_column = 0;
    // Writer: a child element was started inside this one.
    bool m_hascontent = false;
    // Writer: the start tag is still open and takes attributes.
    bool m_hasattributes = false;
    a2dXMLAttributeHash m_attributes;

    // A tag is not itself serialised: both only assert.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    // A tag is never cloned.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
};

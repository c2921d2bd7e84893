// a2dIOHandlerXMLWrite: streaming XML writer with an element stack, indentation,
// attribute writing and escaping. Everything is appended at once through
// WriteString; well-formedness is the caller's duty and is checked by assertions.
#pragma once

#include <wx/string.h>

#include <vector>

#include "general/a2dIOHandler.h"
#include "xmlparse/a2dXMLTag.h"

class a2dNamedProperty;

class a2dIOHandlerXMLWrite : public a2dIOHandlerStrOut
{
    wxDECLARE_ABSTRACT_CLASS(a2dIOHandlerXMLWrite);

public:
    a2dIOHandlerXMLWrite();
    ~a2dIOHandlerXMLWrite() override;

    // Level and depth 0, the start sentinel current, the reference map cleared and a
    // stack left over from an interrupted save emptied.
    void InitializeSave() override;
    // Clears the reference map; no element is current afterwards.
    void ResetSave() override;

    // Always the C locale's "%g" form; the handler's precision does not apply.
    void WriteDouble(double value) override;

    // Column and line of the current element (0 for the tags the writer makes).
    virtual int GetCurrentColumnNumber();
    virtual int GetCurrentLineNumber();

    // "<?xml version=".." encoding=".." standalone=".."?>" and a line feed; sets the
    // depth to 0. Version and encoding are written as passed.
    void WriteStartDocument(const wxString& version, const wxString& encoding, bool standalone);

    // Opens an element: "<name>".
    void WriteStartElement(const wxString& name, bool newLine = true);
    // Opens an element whose attributes follow: "<name"; WriteEndAttributes ends it.
    void WriteStartElementAttributes(const wxString& name, bool newLine = true);
    // Opens an element named after tag. Its attributes are written (escaped) and the
    // start tag is left open for more, to be ended by WriteEndAttributes.
    void WriteStartElement(const a2dXMLTag& tag, bool newLine = true);

    // One attribute: a blank, name, "=" and the value between double quotes. Numbers
    // and characters are formatted by the stream-style writers of the base.
    template <class T>
    void WriteAttribute(const wxString& name, const T& value)
    {
        if (!CheckAttributesOpen())
            return;
        WriteAttributeStart(name);
        *this << value;
        WriteString(wxString(L'"'));
    }
    // Texts are escaped: a text that holds markup characters must not break the file.
    void WriteAttribute(const wxString& name, const wxString& value) { WriteAttributeEnt(name, value); }
    void WriteAttribute(const wxString& name, const wxChar* value);
    // A narrow text is converted with the default (locale) conversion.
    void WriteAttribute(const wxString& name, const char* value);
    // "true" or "false"; with onlyIfTrue nothing at all for false.
    void WriteAttribute(const wxString& name, bool value, bool onlyIfTrue = false);
    // The property's id name and its value text (escaped).
    void WriteAttribute(const a2dNamedProperty& property);
    // One attribute whose value has markup characters, tab, line feed and carriage
    // return replaced by references.
    void WriteAttributeEnt(const wxString& name, const wxString& value);
    // Ends the attribute list: "/>" (the element is closed) or ">" (content follows).
    void WriteEndAttributes(bool close = false);

    // A whole element with escaped text content: "<name>content</name>". The
    // element stack is not touched.
    void WriteElement(const wxString& name, const wxString& content = wxEmptyString,
                      bool newLine = true);
    // Closes the innermost open element: "</name>".
    void WriteEndElement(bool newLine = true);
    // Writes nothing; asserts that every element was closed.
    void WriteEndDocument();

    // A line feed and four spaces per indentation level.
    void WriteNewLine();
    // Text as passed, unescaped.
    void WriteContent(const wxString& text);
    void WriteNewLineContent(const wxString& text);
    // Text with markup characters replaced by entities.
    void WriteEscapedText(const wxString& text);
    // Markup and every character outside printable ASCII as "&#code;".
    void WriteCharacterReferences(const wxChar* text);
    // <command name="..."; closed with "/>" when close.
    void WriteCommandElement(const wxString& name, bool close = false);

    unsigned int GetDepth() const { return m_depth; }
    unsigned int GetIndentLevel() const { return m_indentLevel; }
    size_t GetElementCount() const { return m_elements.size(); }
    a2dXMLTag* GetCurrentElement() const { return m_current; }
    a2dXMLTag* GetStartSentinel() const { return m_startdoc.Get(); }
    a2dXMLTag* GetEndSentinel() const { return m_enddoc.Get(); }

    // Appends text to out with the replacements of element content (attribute false)
    // or of attribute values (attribute true); characters XML 1.0 forbids are dropped.
    static void AppendEscaped(wxString& out, const wxString& text, bool attribute);

protected:
    // Asserts that the current element takes attributes; false when there is no
    // current element at all (then nothing may be written).
    bool CheckAttributesOpen();
    // " name=\""
    void WriteAttributeStart(const wxString& name);
    // A START_TAG element named name, recycled when a closed one is spare.
    a2dSmrtPtr<a2dXMLTag> NewElement(const wxString& name);
    // Opens an element without writing its start tag.
    bool PushElement(a2dSmrtPtr<a2dXMLTag> tag, bool newLine);
    // Removes the innermost element; the next becomes current, or the end sentinel.
    void PopElement();

    unsigned int m_indentLevel = 0;
    const unsigned int m_indent = 4;
    unsigned int m_depth = 0;
    // Open elements; the innermost is the last.
    std::vector<a2dSmrtPtr<a2dXMLTag>> m_elements;
    a2dSmrtPtr<a2dXMLTag> m_startdoc;
    a2dSmrtPtr<a2dXMLTag> m_enddoc;
    a2dXMLTag* m_current = nullptr;
    // Closed elements nobody else holds, for the next ones: a document has many.
    std::vector<a2dSmrtPtr<a2dXMLTag>> m_spare;
    // Reused for the texts built per call, so that writing does not allocate each time.
    wxString m_scratch;
};

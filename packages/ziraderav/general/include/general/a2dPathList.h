// a2dPathList: a search path list whose entries, and the names looked up in it, may
// refer to environment variables ("$") and to the kit's variables ("%", "@"); and
// a2dPathListProperty, the property that carries one.
#pragma once

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/string.h>

#include "general/a2dValueProperties.h"

class a2dPathList : public wxPathList
{
public:
    // Every directory, each preceded by ":"; empty for an empty list.
    wxString GetAsString() const;

    // Expands the references in path (in place). On an error answers false, leaves
    // path unchanged and keeps the message in GetErrorText().
    bool ExpandPath(wxString& path, wxPathFormat format = wxPATH_NATIVE);

    // The expanded path of the first existing file: the name itself, else the name
    // (its base name when absolute) below each directory in turn. Empty when none
    // exists; then reported when reportError is set.
    wxString FindValidPath(const wxString& file, bool reportError = true);
    // As FindValidPath with reporting, made absolute against the working directory.
    wxString FindAbsoluteValidPath(const wxString& file);

    // The message of the last failed expansion; empty after a success.
    const wxString& GetErrorText() const { return m_error_mes; }
    // The name read by the last reference.
    const wxString& GetVariableName() const { return m_varref; }

    // Passes after which an expansion gives up: references that keep producing
    // references (a variable referring back to itself) would never end.
    enum { maxExpansionPasses = 64 };

private:
    // One pass over m_path into m_output; false on an error.
    bool ExpandPass(bool& expanded);
    // A reference at the cursor; appends its value to m_output.
    bool VarRef(wchar_t kind);
    bool Name();
    void NextChar();

    wchar_t m_c = 0;        // the character at the cursor; 0 at the end
    wxString m_path;        // the text of the current pass
    size_t m_position = 0;  // the cursor
    wxString m_output;
    wxString m_error_mes;
    wxString m_varref;
};

// A property holding one search path list. It travels in no document: its text
// forms are empty and a saved one loads as an empty list.
class a2dPathListProperty : public a2dValuePropertyT<a2dPathListProperty, a2dPathList>
{
    wxDECLARE_DYNAMIC_CLASS(a2dPathListProperty);

public:
    a2dPathListProperty();
    a2dPathListProperty(const a2dPropertyId* id, const a2dPathList& value);
    a2dPathListProperty(const a2dPathListProperty& other);

    wxString StringRepresentation() const override;
    wxString StringValueRepresentation() const override;

    // A list holding text as its one directory.
    static a2dPathListProperty* CreateFromText(const a2dPropertyId* id, const wxString& text);
};

typedef a2dPropertyIdTyped<a2dPathList, a2dPathListProperty> a2dPropertyIdPathList;

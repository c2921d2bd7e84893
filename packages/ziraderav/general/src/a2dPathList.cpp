#include "general/a2dPathList.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/intl.h>
#include <wx/utils.h>

#include <cwctype>

namespace
{

// Length past which an expansion gives up: references that each repeat another (a
// variable "%b%b" with b "%c%c" ...) double the text with every pass.
const size_t maxExpandedLength = 32768;

bool IsNameStart(wchar_t c)
{
    return c != 0 && (std::iswalnum(c) || c == '_' || c == '-');
}

bool IsNameChar(wchar_t c)
{
    return c != 0 && (std::iswalnum(c) || c == '_');
}

bool IsKind(wchar_t c)
{
    return c == '$' || c == '%' || c == '@';
}

} // namespace

wxString a2dPathList::GetAsString() const
{
    wxString all;
    for (const wxString& dir : *this)
        all << ':' << dir;
    return all;
}

void a2dPathList::NextChar()
{
    if (m_position < m_path.length())
        ++m_position;
    m_c = m_position < m_path.length() ? static_cast<wchar_t>(m_path[m_position].GetValue()) : 0;
}

bool a2dPathList::Name()
{
    m_varref.clear();
    if (!IsNameStart(m_c))
    {
        m_error_mes = _("wrong name");
        return false;
    }
    m_varref += m_c;
    NextChar();
    while (IsNameChar(m_c))
    {
        m_varref += m_c;
        NextChar();
    }
    return true;
}

bool a2dPathList::VarRef(wchar_t kind)
{
    if (!IsKind(m_c))
    {
        m_error_mes = _("wrong environment $ or % or @ missing");
        return false;
    }
    NextChar();
    if (m_c == '{')
    {
        NextChar();
        if (!Name())
            return false;
        if (m_c != '}')
        {
            m_error_mes = _("wrong environment name, end brace missing");
            return false;
        }
        NextChar();
    }
    else if (!Name())
        return false;

    if (kind == '$')
    {
        wxString value;
        if (!wxGetEnv(m_varref, &value))
        {
            m_error_mes = _("wrong environment Variable, environment does not exist");
            return false;
        }
        m_output += value;
        return true;
    }

    const a2dNamedProperty* variable = a2dGeneralGlobal::GetVariablesHash().GetVariable(m_varref);
    if (!variable)
    {
        m_error_mes = _("wrong Variable name, Variable does not exist");
        return false;
    }
    m_output += variable->StringValueRepresentation();
    return true;
}

bool a2dPathList::ExpandPass(bool& expanded)
{
    m_output.clear();
    m_varref.clear();
    m_error_mes.clear();
    expanded = false;
    m_position = 0;
    m_c = m_path.empty() ? 0 : static_cast<wchar_t>(m_path[0].GetValue());

    // The text after ";", a tab or a line feed is dropped.
    while (m_c != 0 && m_c != ';' && m_c != '\t' && m_c != '\n')
    {
        if (IsKind(m_c))
        {
            if (!VarRef(m_c))
                return false;
            expanded = true;
            if (m_output.length() > maxExpandedLength)
            {
                m_error_mes = _("expanded path too long, variables repeat each other");
                return false;
            }
        }
        else
        {
            m_output += m_c;
            NextChar();
        }
    }
    return true;
}

bool a2dPathList::ExpandPath(wxString& path, wxPathFormat format)
{
    m_path = path;
    m_output.clear();
    m_output.reserve(1020);

    // Values may hold references themselves: expand again until a pass finds none.
    for (int pass = 0; pass < maxExpansionPasses; ++pass)
    {
        bool expanded = false;
        if (!ExpandPass(expanded))
            return false;
        m_path = m_output;
        if (!expanded)
        {
            path = wxFileName(m_output, wxPATH_NATIVE).GetFullPath(format);
            return true;
        }
    }
    m_error_mes = _("too many nested references, a variable refers back to itself");
    return false;
}

wxString a2dPathList::FindValidPath(const wxString& file, bool reportError)
{
    wxString name = wxFileName(file).GetFullPath();
    wxString expanded = name;
    if (ExpandPath(expanded))
    {
        if (wxFileExists(expanded))
            return expanded;
        name = expanded;
    }

    wxFileName asFile(name);
    const wxString tail = asFile.IsAbsolute() ? asFile.GetFullName() : name;

    for (const wxString& entry : *this)
    {
        wxString candidate = wxFileName(entry).GetFullPath();
        if (!candidate.empty() && !candidate.EndsWith(wxFileName::GetPathSeparator()))
            candidate += '/';
        candidate += tail;
        if (ExpandPath(candidate) && wxFileExists(candidate))
            return candidate;
    }

    if (reportError && a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_FileCouldNotOpen,
                                                  _("valid Path not found for: %s in path list: %s"),
                                                  file, GetAsString());
    return wxString();
}

wxString a2dPathList::FindAbsoluteValidPath(const wxString& file)
{
    const wxString found = FindValidPath(file, true);
    if (found.empty() || found.StartsWith("/"))
        return found;
    wxString cwd = wxGetCwd();
    if (!cwd.EndsWith(wxFileName::GetPathSeparator()))
        cwd += wxFileName::GetPathSeparator();
    return cwd + found;
}

// ----------------------------------------------------------------------------
// a2dPathListProperty
// ----------------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(a2dPathListProperty, a2dNamedProperty);

a2dPathListProperty::a2dPathListProperty()
    : a2dValuePropertyT(a2dPathList())
{
}

a2dPathListProperty::a2dPathListProperty(const a2dPropertyId* id, const a2dPathList& value)
    : a2dValuePropertyT(id, value)
{
}

a2dPathListProperty::a2dPathListProperty(const a2dPathListProperty& other)
    : a2dValuePropertyT(other)
{
}

wxString a2dPathListProperty::StringRepresentation() const
{
    return wxString();
}

wxString a2dPathListProperty::StringValueRepresentation() const
{
    return wxString();
}

a2dPathListProperty* a2dPathListProperty::CreateFromText(const a2dPropertyId* id, const wxString& text)
{
    a2dPathList list;
    list.Add(text);
    return new a2dPathListProperty(id, list);
}

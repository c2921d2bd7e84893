#include "general/a2dFileConfigText.h"

#include <wx/convauto.h>
#include <wx/intl.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/textbuf.h>

#include <map>

#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"

namespace
{
// A name as the parser takes it in: a backslash keeps the character after it.
wxString FilterIn(const wxString& name)
{
    wxString result;
    for (auto it = name.begin(); it != name.end(); ++it)
    {
        if (*it == '\\' && ++it == name.end())
            break;
        result += *it;
    }
    return result;
}

// The group a header names, split as the parser splits it: ".." goes up, empty
// parts are dropped, and a "." is dropped but its text stays for the next part.
// Group names compare without case. Empty for the root.
wxString GroupPath(const wxString& name)
{
    std::vector<wxString> parts;
    wxString part;
    const wxString path = FilterIn(name) + "/";
    for (wxUniChar c : path)
    {
        if (c != '/')
        {
            part += c;
            continue;
        }
        if (part == ".")
            continue;
        if (part == "..")
        {
            if (!parts.empty())
                parts.pop_back();
        }
        else if (!part.empty())
            parts.push_back(part);
        part.clear();
    }
    wxString joined;
    for (const wxString& each : parts)
        joined += "/" + each;
    return joined.Lower();
}

// One line as the parser sees it: up to a NUL, leading space skipped.
wxString Visible(const wxString& line)
{
    const size_t nul = line.find(wxUniChar(0));
    const wxString upToNul = nul == wxString::npos ? line : line.Left(nul);
    size_t start = 0;
    while (start < upToNul.length() && wxIsspace(upToNul[start]))
        ++start;
    return upToNul.Mid(start);
}

struct Section
{
    std::vector<wxString> lines;
};
} // namespace

wxString a2dMendFileConfigText(const wxString& text, std::vector<wxString>* mends)
{
    const wxString unix = wxTextBuffer::Translate(text, wxTextFileType_Unix);
    // The lines before the first header, then each group's lines under its first
    // header, in the order the groups first come.
    std::vector<Section> sections(1);
    std::map<wxString, size_t> groupSection;
    size_t current = 0;
    size_t number = 0;
    size_t start = 0;
    while (start <= unix.length())
    {
        size_t end = unix.find('\n', start);
        const bool last = end == wxString::npos;
        if (last)
            end = unix.length();
        const wxString line = unix.Mid(start, end - start);
        start = end + 1;
        ++number;
        if (last && line.empty())
            break;
        const wxString seen = Visible(line);
        if (seen.empty() || seen[0] == ';' || seen[0] == '#')
        {
            sections[current].lines.push_back(line);
            continue;
        }
        if (seen[0] == '[')
        {
            size_t close = 1;
            for (; close < seen.length() && seen[close] != ']'; ++close)
                if (seen[close] == '\\')
                    ++close;
            const wxString path = close < seen.length() ? GroupPath(seen.Mid(1, close - 1)) : wxString();
            // A line without its "]" or one naming the root the parser copes with.
            if (path.empty())
            {
                sections[current].lines.push_back(line);
                continue;
            }
            auto found = groupSection.find(path);
            if (found == groupSection.end())
            {
                groupSection[path] = sections.size();
                current = sections.size();
                sections.emplace_back();
                sections[current].lines.push_back(line);
                continue;
            }
            current = found->second;
            if (mends)
                mends->push_back(wxString::Format(_("line %zu: group %s comes again, its entries are joined to it"),
                                                  number, path));
            continue;
        }
        // An entry: the key reaches up to the first "=" that no backslash keeps.
        size_t equals = 0;
        for (; equals < seen.length() && seen[equals] != '='; ++equals)
            if (seen[equals] == '\\' && ++equals == seen.length())
                break;
        if (equals < seen.length() && FilterIn(seen.Left(equals).Trim()).empty())
        {
            if (mends)
                mends->push_back(wxString::Format(_("line %zu: entry without a key left out"), number));
            continue;
        }
        sections[current].lines.push_back(line);
    }
    wxString mended;
    for (const Section& section : sections)
        for (const wxString& line : section.lines)
            mended << line << '\n';
    return mended;
}

std::unique_ptr<wxFileConfig> a2dReadFileConfig(wxInputStream& stream, const wxString& name)
{
    wxMemoryOutputStream bytes;
    stream.Read(bytes);
    const size_t size = bytes.GetSize();
    wxString text;
    if (size > 0)
    {
        std::vector<char> buffer(size);
        bytes.CopyTo(buffer.data(), size);
        text = wxString(buffer.data(), wxConvAuto(), size);
    }
    std::vector<wxString> mends;
    const wxString mended = a2dMendFileConfigText(text, &mends);
    if (a2dTheGeneralGlobal)
        for (const wxString& mend : mends)
            a2dTheGeneralGlobal->ReportWarning(a2dError_LoadFile,
                                               name.empty() ? mend : wxString::Format("%s: %s", name, mend));
    wxStringInputStream in(mended);
    return std::unique_ptr<wxFileConfig>(new wxFileConfig(in, wxConvUTF8));
}

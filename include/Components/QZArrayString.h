// The program's list of texts and the translation of its German source texts.
// Still to come: the translation helpers of tagged texts and the table-filling
// constructors of QZArrayString.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/translation.h>

// The translation of a German text written in UTF-8 in the source. The toolkit's
// _() converts a narrow literal through the C library's locale, which turns every
// text with an umlaut into an empty one.
#define QZ_TR(s) wxGetTranslation(wxString::FromUTF8(s))

// The program's list of texts: message lists, requirement lines, choice texts.
class QZArrayString : public wxArrayString
{
public:
    QZArrayString() = default;
    QZArrayString(const QZArrayString&) = default;
    QZArrayString& operator=(const QZArrayString&) = default;
    virtual ~QZArrayString();
};

// Every text followed by a line feed, the last one too; empty for an empty list.
wxString JoinLines(const QZArrayString& lines);

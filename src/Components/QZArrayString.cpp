#include "Components/QZArrayString.h"

QZArrayString::~QZArrayString() = default;

wxString JoinLines(const QZArrayString& lines)
{
    wxString joined;
    for (const wxString& line : lines)
    {
        joined += line;
        joined += '\n';
    }
    return joined;
}

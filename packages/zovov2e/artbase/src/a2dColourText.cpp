#include "artbase/a2dColourText.h"

#include "general/a2dValueProperties.h"

#include <wx/gdicmn.h>

namespace
{

// Without a GUI application there is no global database; a local one serves then.
wxColourDatabase& ColourDatabase()
{
    if (wxTheColourDatabase)
        return *wxTheColourDatabase;
    static wxColourDatabase database;
    return database;
}

} // namespace

wxString a2dColourToText(const wxColour& colour)
{
    if (colour.IsOk())
    {
        const wxString name = ColourDatabase().FindName(colour);
        if (!name.empty())
            return name;
    }
    return L"#" + ColourToHexText(colour);
}

wxColour a2dTextToColour(const wxString& text)
{
    if (!text.empty() && text[0] == L'#')
        return ColourFromHexText(text.Mid(1));
    const wxColour found = ColourDatabase().Find(text);
    if (!found.IsOk())
        return wxColour(0, 0, 0, 255);
    return found;
}

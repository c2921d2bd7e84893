// The names of the two shipped symbol libraries and of their elements. The library
// files hold German names; these tables put them into the program's catalogue, through
// which the library panel shows them, and let the panel check that a shipped library
// still matches its table.
#pragma once

#include <wx/string.h>

#include <cstddef>

// The file names, without extension, of the two standard libraries.
extern const wchar_t* const QzLibTitleHydraulics; // "Hydrauliksymbole"
extern const wchar_t* const QzLibTitleVentilation; // "Lueftungssymbole"

struct QzLibNameList
{
    const wchar_t* const* names;
    size_t count;
};

// The element names of "Hydrauliksymbole", of "Lueftungssymbole", and further labels,
// in this order. Read by nothing but the catalogue.
extern const QzLibNameList QzLibElementTranslations[3];

// The number of element names for a library title (exact, case-sensitive): 37 for
// "Hydrauliksymbole", 10 for "Lueftungssymbole", 0 for any other text.
int QzLibElementTranslationsCount(const wxString& title);

// The text under which a library's title is looked up in the catalogue and shown:
// "Lüftungssymbole" for "Lueftungssymbole", otherwise the name itself.
wxString QzLibDisplayTitle(const wxString& fileName);

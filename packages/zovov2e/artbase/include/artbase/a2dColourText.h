// The text form of colours in the XML of fills and strokes: a name of the toolkit's
// colour database where it has one, else "#" and eight hexadecimal digits.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

// The database's name of a colour equal to colour (alpha included), else "#RRGGBBAA"
// in upper-case hexadecimal digits.
wxString a2dColourToText(const wxColour& colour);

// "#" with six digits (opaque) or eight (with alpha); any other "#" text is opaque
// black. Other text is a name of the colour database; an unknown name is opaque black.
wxColour a2dTextToColour(const wxString& text);

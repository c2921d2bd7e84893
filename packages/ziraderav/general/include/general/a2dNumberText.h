// Number text in the C locale, whatever the user's locale: what files hold.
#pragma once

#include <wx/string.h>

#include <cstddef>

// printf-style formatting under the C locale (decimal point ".").
wxString a2dFormatC(const char* format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Decimal digits of an integer, as files and ids hold them.
wxString a2dIntegerToText(long long value);
wxString a2dIntegerToText(unsigned long long value);

// A double as the C locale's "%g" (six significant digits).
wxString a2dDoubleToText(double value);

// Reads the number at the start of text in the C locale (leading white space
// allowed). consumed receives the number of characters read; 0 when none were.
double a2dTextToDouble(const wxString& text, size_t* consumed = nullptr);

// Reads the decimal integer at the start of text (leading white space and a sign
// allowed). False when there is none or it does not fit a long long.
bool a2dTextToLongLong(const wxString& text, long long& value);
// As above for unsigned values; a leading minus sign is no number.
bool a2dTextToULongLong(const wxString& text, unsigned long long& value);

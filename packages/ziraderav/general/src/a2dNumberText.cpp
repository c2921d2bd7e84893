#include "general/a2dNumberText.h"

#include <charconv>
#include <cerrno>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <vector>

namespace
{

locale_t CLocale()
{
    static locale_t c = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return c;
}

// Switches this thread to the C locale for its lifetime.
class CLocaleScope
{
public:
    CLocaleScope() : m_old(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(m_old); }

private:
    locale_t m_old;
};

} // namespace

wxString a2dFormatC(const char* format, ...)
{
    CLocaleScope scope;
    char small[128];
    va_list args;
    va_start(args, format);
    int needed = std::vsnprintf(small, sizeof(small), format, args);
    va_end(args);
    if (needed < 0)
        return wxString();
    if (static_cast<size_t>(needed) < sizeof(small))
        return wxString::FromUTF8(small, needed);
    std::vector<char> big(needed + 1);
    va_start(args, format);
    std::vsnprintf(big.data(), big.size(), format, args);
    va_end(args);
    return wxString::FromUTF8(big.data(), needed);
}

wxString a2dDoubleToText(double value)
{
    return a2dFormatC("%g", value);
}

double a2dTextToDouble(const wxString& text, size_t* consumed)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const char* start = utf8.data();
    char* end = nullptr;
    double value = strtod_l(start, &end, CLocale());
    if (consumed)
    {
        // Characters, not bytes: the number itself is ASCII, leading white space too.
        *consumed = (end && end != start) ? wxString::FromUTF8(start, end - start).length() : 0;
    }
    return end == start ? 0.0 : value;
}

bool a2dTextToLongLong(const wxString& text, long long& value)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const char* start = utf8.data();
    char* end = nullptr;
    errno = 0;
    long long result = strtoll_l(start, &end, 10, CLocale());
    if (end == start || errno == ERANGE)
        return false;
    value = result;
    return true;
}

bool a2dTextToULongLong(const wxString& text, unsigned long long& value)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const char* start = utf8.data();
    const char* p = start;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v')
        ++p;
    if (*p == '-')
        return false;
    char* end = nullptr;
    errno = 0;
    unsigned long long result = strtoull_l(start, &end, 10, CLocale());
    if (end == start || errno == ERANGE)
        return false;
    value = result;
    return true;
}

namespace
{
template <class T>
wxString DecimalText(T value)
{
    char text[24];
    const std::to_chars_result result = std::to_chars(text, text + sizeof(text), value);
    return wxString::FromAscii(text, static_cast<size_t>(result.ptr - text));
}
} // namespace

wxString a2dIntegerToText(long long value)
{
    return DecimalText(value);
}

wxString a2dIntegerToText(unsigned long long value)
{
    return DecimalText(value);
}

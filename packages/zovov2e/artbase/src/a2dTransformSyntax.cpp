#include "artbase/a2dTransformSyntax.h"

#include "general/a2dNumberText.h"

#include <wx/intl.h>
#include <wx/wxcrt.h>

#include <cmath>
#include <string>

namespace
{

// No transform takes more than six; a longer list is counted but not kept.
const size_t maxArguments = 12;

bool IsAsciiLetter(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

bool IsNumberChar(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || c == L'+' || c == L'-' || c == L'.' || c == L'e' || c == L'E';
}

void SkipSpaces(const std::wstring& s, size_t& p)
{
    while (p < s.size() && wxIsspace(s[p]))
        ++p;
}

wxString MissingText()
{
    return _("CVG parsing error: missing");
}

wxString WrongCountText(const wxString& name)
{
    return wxString::Format(_("CVG : wrong number of arguments %s "), name);
}

wxString InvalidText(const wxString& name)
{
    return wxString::Format(_("CVG : invalid transform %s "), name);
}

// Applies one transform; false with error set when name or count do not fit.
bool Apply(a2dAffineMatrix& matrix, const wxString& name, const double* args, size_t n, wxString& error)
{
    bool fits;
    if (name == L"matrix")
        fits = n == 6;
    else if (name == L"translate" || name == L"scale")
        fits = n == 1 || n == 2;
    else if (name == L"rotate" || name == L"skewX" || name == L"skewY")
        fits = n == 1;
    else if (name == L"flipX" || name == L"flipY")
        fits = n == 0;
    else
    {
        error = InvalidText(name);
        return false;
    }
    if (!fits)
    {
        error = WrongCountText(name);
        return false;
    }

    if (name == L"matrix")
        matrix.Set(args[0], args[1], args[2], args[3], args[4], args[5]);
    else if (name == L"translate")
        matrix.Translate(args[0], n == 2 ? args[1] : 0.0);
    else if (name == L"scale")
        // About the image of the origin, which therefore stays in place.
        matrix.Scale(args[0], n == 2 ? args[1] : 1.0, matrix.GetValue(2, 0), matrix.GetValue(2, 1));
    else if (name == L"rotate")
        matrix.Rotate(-args[0], 0.0, 0.0);
    else if (name == L"skewX")
        matrix.SkewX(args[0]);
    else if (name == L"skewY")
        matrix.SkewY(args[0]);
    else if (name == L"flipX")
        matrix.Mirror(false, true);
    else
        matrix.Mirror(true, false);
    return true;
}

bool IsFinite(const a2dAffineMatrix& matrix)
{
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 2; ++row)
            if (!std::isfinite(matrix.GetValue(col, row)))
                return false;
    return true;
}

} // namespace

bool ParseTransformAttribute(a2dAffineMatrix& matrix, const wxString& text, wxString& error)
{
    if (text.empty())
        return false;

    const std::wstring s = text.ToStdWstring();
    const size_t len = s.size();
    size_t p = 0;
    for (;;)
    {
        SkipSpaces(s, p);
        const size_t nameStart = p;
        while (p < len && IsAsciiLetter(s[p]))
            ++p;
        const wxString name(s.substr(nameStart, p - nameStart));

        SkipSpaces(s, p);
        if (p >= len || s[p] != L'(')
        {
            error = MissingText();
            return false;
        }
        ++p;
        SkipSpaces(s, p);

        double args[maxArguments] = {};
        size_t n = 0;
        for (;;)
        {
            if (p >= len)
            {
                error = MissingText();
                return false;
            }
            if (s[p] == L')')
                break;
            if (!IsNumberChar(s[p]))
            {
                // Neither number, separator nor ")": the transform cannot be read.
                error = InvalidText(name);
                return false;
            }
            const size_t tokenStart = p;
            while (p < len && IsNumberChar(s[p]))
                ++p;
            const double value = a2dTextToDouble(wxString(s.substr(tokenStart, p - tokenStart)));
            if (n < maxArguments)
                args[n] = value;
            ++n;
            while (p < len && (wxIsspace(s[p]) || s[p] == L','))
                ++p;
        }

        // Applied to a copy: a transform whose result is not finite (a number too
        // large for a double) is refused, as its written form would not read back.
        a2dAffineMatrix applied = matrix;
        if (!Apply(applied, name, args, n, error))
            return false;
        if (!IsFinite(applied))
        {
            error = InvalidText(name);
            return false;
        }
        matrix = applied;

        // The character after ")" is passed over whatever it is (normally the blank
        // between two transforms).
        p += 2;
        if (p >= len)
            return true;
    }
}

wxString a2dMatrixToTransformText(const a2dAffineMatrix& matrix)
{
    wxString text = "matrix(";
    const int order[6][2] = { { 0, 0 }, { 0, 1 }, { 1, 0 }, { 1, 1 }, { 2, 0 }, { 2, 1 } };
    for (const auto& element : order)
        text << ' ' << a2dDoubleToText(matrix.GetValue(element[0], element[1]));
    text << " )";
    return text;
}

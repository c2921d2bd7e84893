#include "artbase/a2dDistance.h"

#include "general/a2dNumberText.h"

#include <charconv>
#include <iterator>

namespace
{
struct UnitEntry
{
    const wchar_t* name;
    double factor;
};

// A mil is a thousandth of an inch.
const UnitEntry Units[] = {
    {L"pm", 1e-12}, {L"nm", 1e-9},   {L"um", 1e-6},      {L"mm", 0.001},   {L"cm", 0.01},
    {L"dm", 0.1},   {L"m", 1.0},     {L"inch", 0.0254},  {L"mil", 2.54e-5},
};
} // namespace

a2dDistance::a2dDistance(double number, const wxString& unit) : m_number(number)
{
    SetUnit(unit);
}

void a2dDistance::SetUnit(const wxString& unit)
{
    m_unit = unit;
    UnitFactor(unit, m_factor);
}

bool a2dDistance::UnitFactor(const wxString& unit, double& factor)
{
    for (const UnitEntry& entry : Units)
    {
        if (unit == entry.name)
        {
            factor = entry.factor;
            return true;
        }
    }
    factor = 1.0;
    return false;
}

wxString a2dDistance::GetAsText() const
{
    // to_chars is locale-independent and gives the shortest exact form.
    char text[64];
    const std::to_chars_result result = std::to_chars(text, text + sizeof(text), m_number);
    wxString out = wxString::FromAscii(text, result.ec == std::errc() ? result.ptr - text : 0);
    if (!m_unit.empty())
        out << wxS(' ') << m_unit;
    return out;
}

a2dDistance a2dDistance::FromText(const wxString& text)
{
    size_t consumed = 0;
    const double number = a2dTextToDouble(text, &consumed);
    wxString unit = text.Mid(consumed);
    unit.Trim(true).Trim(false);
    return a2dDistance(consumed ? number : 0.0, unit);
}

// a2dDistance: a length given as a number and a unit, as settings hold it
// ("2.5 mm"). Its value is the number times the unit's factor in metres; a plain
// number has factor 1. Files keep the unit's name, never the factor.
#pragma once

#include <wx/string.h>

class a2dDistance
{
public:
    a2dDistance() = default;
    // A plain number: factor 1, no unit name.
    a2dDistance(double number) : m_number(number) {}
    // A unit that is not known keeps its name and gets factor 1.
    a2dDistance(double number, const wxString& unit);

    double GetValue() const { return m_number * m_factor; }
    double GetNumber() const { return m_number; }
    void SetNumber(double number) { m_number = number; }
    double GetMultiplier() const { return m_factor; }
    const wxString& GetUnit() const { return m_unit; }
    void SetUnit(const wxString& unit);

    // "number unit" (just the number without a unit), the number in its shortest
    // form that reads back to the same double, with a decimal point whatever the
    // user's locale.
    wxString GetAsText() const;
    // Reads the text form; no number at the start gives 0, the rest (trimmed) is
    // the unit.
    static a2dDistance FromText(const wxString& text);

    // The factor of a unit name ("pm" … "mil"); false, factor 1, for any other.
    static bool UnitFactor(const wxString& unit, double& factor);

    bool operator==(const a2dDistance& other) const
    {
        return m_number == other.m_number && m_factor == other.m_factor && m_unit == other.m_unit;
    }
    bool operator!=(const a2dDistance& other) const { return !(*this == other); }

private:
    double m_number = 0.0;
    double m_factor = 1.0;
    wxString m_unit;
};

// The habitat's settings in a configuration object.
#include "canvas/a2dHabitat.h"

#include <wx/config.h>

#include "general/a2dNumberText.h"

namespace
{
// Doubles go through our own C-locale text: the toolkit's double form follows the
// user's decimal comma.
void WriteDouble(wxConfigBase& config, const wxString& key, double value)
{
    config.Write(key, a2dDistance(value).GetAsText());
}

// The whole text must be a number; integer texts read as well. A decimal comma, as
// the toolkit wrote under such a locale, is taken too.
bool ReadDouble(wxConfigBase& config, const wxString& key, double& value)
{
    wxString text;
    if (!config.Read(key, &text))
        return false;
    text.Trim(true).Trim(false);
    for (int pass = 0; pass < 2; ++pass)
    {
        size_t consumed = 0;
        const double number = a2dTextToDouble(text, &consumed);
        if (consumed && consumed == text.length())
        {
            value = number;
            return true;
        }
        if (pass == 0 && text.Find(L'.') == wxNOT_FOUND && text.Freq(L',') == 1)
            text.Replace(L",", L".");
        else
            break;
    }
    return false;
}

// A number with its unit multiplier as distance text; the unit name is found again
// from the multiplier (a plain number for 1).
a2dDistance DistanceOf(double number, double multiplier)
{
    static const wchar_t* const names[] = { L"pm", L"nm", L"um", L"mm", L"cm", L"dm", L"inch", L"mil" };
    if (multiplier != 1.0)
    {
        for (const wchar_t* name : names)
        {
            double factor = 1.0;
            if (a2dDistance::UnitFactor(name, factor) && factor == multiplier)
                return a2dDistance(number, name);
        }
        return a2dDistance(number * multiplier);
    }
    return a2dDistance(number);
}

void WriteDistance(wxConfigBase& config, const wxString& key, const a2dDistance& distance)
{
    config.Write(key, distance.GetAsText());
}

bool ReadDistance(wxConfigBase& config, const wxString& key, a2dDistance& distance)
{
    wxString text;
    if (!config.Read(key, &text) || text.empty())
        return false;
    distance = a2dDistance::FromText(text);
    return true;
}
} // namespace

void a2dHabitat::SaveConfig(wxConfigBase& config) const
{
    WriteDouble(config, "Habitat/DefaultUnitsScale", m_unitsScale);
    WriteDouble(config, "Habitat/UnitsAccuracy", m_unitsAccuracy);
    config.Write("Habitat/Units", m_units);
    config.Write("Habitat/GroupA", m_groupA.ToText());
    config.Write("Habitat/GroupB", m_groupB.ToText());
    config.Write("Habitat/Target", long(m_target));
    config.Write("Habitat/SelectedOnlyA", m_selectedOnlyA);
    config.Write("Habitat/SelectedOnlyB", m_selectedOnlyB);
    WriteDistance(config, "Habitat/AberPolyToArc", DistanceOf(m_aberPolyToArc, m_aberPolyToArcMultiplier));
    WriteDistance(config, "Habitat/AberArcToPoly", DistanceOf(m_aberArcToPoly, m_aberArcToPolyMultiplier));
    WriteDistance(config, "Habitat/RadiusMin", DistanceOf(m_radiusMin, m_radiusMinMultiplier));
    WriteDistance(config, "Habitat/RadiusMax", DistanceOf(m_radiusMax, m_radiusMaxMultiplier));
    WriteDistance(config, "Habitat/Small", DistanceOf(m_small, m_smallMultiplier));
    WriteDistance(config, "Habitat/BooleanEngineMarge", m_booleanEngineMarge);
    config.Write("Habitat/BooleanEngineGrid", long(m_booleanEngineGrid));
    WriteDouble(config, "Habitat/BooleanEngineDGrid", m_booleanEngineDGrid);
    WriteDistance(config, "Habitat/BooleanEngineCorrectionAber", m_booleanEngineCorrectionAber);
    WriteDistance(config, "Habitat/BooleanEngineCorrectionFactor", m_booleanEngineCorrectionFactor);
    WriteDistance(config, "Habitat/BooleanEngineMaxlinemerge", m_booleanEngineMaxlinemerge);
    config.Write("Habitat/BooleanEngineWindingRule", m_booleanEngineWindingRule);
    WriteDouble(config, "Habitat/BooleanEngineRoundfactor", m_booleanEngineRoundfactor);
    WriteDistance(config, "Habitat/BooleanEngineSmoothAber", m_booleanEngineSmoothAber);
    config.Write("Habitat/BooleanEngineLinkHoles", m_booleanEngineLinkHoles);
}

void a2dHabitat::LoadConfig(wxConfigBase& config)
{
    double number = 0.0;
    if (ReadDouble(config, "Habitat/DefaultUnitsScale", number))
        m_unitsScale = number;
    if (ReadDouble(config, "Habitat/UnitsAccuracy", number))
        m_unitsAccuracy = number;
    wxString text;
    if (config.Read("Habitat/Units", &text))
        m_units = text;

    // A missing group is an empty one.
    a2dLayerGroup groupA;
    if (config.Read("Habitat/GroupA", &text))
        groupA.FromText(text);
    m_groupA = groupA;
    a2dLayerGroup groupB;
    if (config.Read("Habitat/GroupB", &text))
        groupB.FromText(text);
    m_groupB = groupB;

    long value = 0;
    if (config.Read("Habitat/Target", &value))
        SetTarget(static_cast<wxUint16>(value));
    bool flag = false;
    if (config.Read("Habitat/SelectedOnlyA", &flag))
        m_selectedOnlyA = flag;
    if (config.Read("Habitat/SelectedOnlyB", &flag))
        m_selectedOnlyB = flag;

    a2dDistance distance;
    if (ReadDistance(config, "Habitat/AberPolyToArc", distance))
        SetAberPolyToArc(distance);
    if (ReadDistance(config, "Habitat/AberArcToPoly", distance))
        SetAberArcToPoly(distance);
    if (ReadDistance(config, "Habitat/RadiusMin", distance))
        SetRadiusMin(distance.GetNumber(), distance.GetMultiplier());
    if (ReadDistance(config, "Habitat/RadiusMax", distance))
        SetRadiusMax(distance.GetNumber(), distance.GetMultiplier());
    if (ReadDistance(config, "Habitat/Small", distance))
        SetSmall(distance.GetNumber(), distance.GetMultiplier());
    if (ReadDistance(config, "Habitat/BooleanEngineMarge", distance))
        m_booleanEngineMarge = distance;

    if (config.Read("Habitat/BooleanEngineGrid", &value))
        m_booleanEngineGrid = static_cast<wxInt32>(value);
    // Written as a double, so read as one.
    if (ReadDouble(config, "Habitat/BooleanEngineDGrid", number))
        m_booleanEngineDGrid = number;

    if (ReadDistance(config, "Habitat/BooleanEngineCorrectionAber", distance))
        m_booleanEngineCorrectionAber = distance;
    if (ReadDistance(config, "Habitat/BooleanEngineCorrectionFactor", distance))
        m_booleanEngineCorrectionFactor = distance;
    if (ReadDistance(config, "Habitat/BooleanEngineMaxlinemerge", distance))
        m_booleanEngineMaxlinemerge = distance;
    if (config.Read("Habitat/BooleanEngineWindingRule", &flag))
        m_booleanEngineWindingRule = flag;
    if (config.Read("Habitat/BooleanEngineLinkHoles", &flag))
        m_booleanEngineLinkHoles = flag;
    if (ReadDouble(config, "Habitat/BooleanEngineRoundfactor", number) && number != 0.0)
        m_booleanEngineRoundfactor = number;
    if (ReadDistance(config, "Habitat/BooleanEngineSmoothAber", distance))
        m_booleanEngineSmoothAber = distance;
}

// CustomColours: the sixteen user colours of the colour dialog, kept by the settings
// and shared by the colour boxes of the style dialogs.
#pragma once

#include <wx/colour.h>
#include <wx/colourdata.h>
#include <wx/debug.h>

class CustomColours
{
public:
    CustomColours() { Reset(); }

    // Every colour white.
    void Reset()
    {
        for (wxColour& colour : m_colours)
            colour = *wxWHITE;
    }

    wxColour Get(int i) const
    {
        wxCHECK_MSG(i >= 0 && i < wxColourData::NUM_CUSTOM, wxColour(), "i < wxColourData::NUM_CUSTOM");
        return m_colours[i];
    }
    void Set(int i, const wxColour& colour)
    {
        wxCHECK_RET(i >= 0 && i < wxColourData::NUM_CUSTOM, "i < wxColourData::NUM_CUSTOM");
        m_colours[i] = colour;
    }

    // Entry i is the dialog's custom colour i, both ways.
    void ToColourData(wxColourData& data) const
    {
        for (int i = 0; i < wxColourData::NUM_CUSTOM; ++i)
            data.SetCustomColour(i, m_colours[i]);
    }
    void FromColourData(const wxColourData& data)
    {
        for (int i = 0; i < wxColourData::NUM_CUSTOM; ++i)
            m_colours[i] = data.GetCustomColour(i);
    }

    bool operator==(const CustomColours& other) const
    {
        for (int i = 0; i < wxColourData::NUM_CUSTOM; ++i)
            if (m_colours[i] != other.m_colours[i])
                return false;
        return true;
    }
    bool operator!=(const CustomColours& other) const { return !(*this == other); }

private:
    wxColour m_colours[wxColourData::NUM_CUSTOM];
};

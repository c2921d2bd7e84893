#include "artbase/a2dFontInfo.h"

#include "general/a2dNumberText.h"

#include <wx/filename.h>
#include <wx/listimpl.cpp>

WX_DEFINE_LIST(a2dFontInfoList);

namespace
{

// The next field of text from pos up to the next "-" (or the end); pos moves past the
// "-". A position past the end gives an empty field.
wxString NextField(const wxString& text, size_t& pos)
{
    if (pos > text.length())
        return wxString();
    const size_t dash = text.find('-', pos);
    wxString field;
    if (dash == wxString::npos)
    {
        field = text.substr(pos);
        pos = text.length() + 1;
    }
    else
    {
        field = text.substr(pos, dash - pos);
        pos = dash + 1;
    }
    return field;
}

} // namespace

wxString a2dFontInfo::CreateString() const
{
    const wxString size = a2dDoubleToText(m_size);
    if (m_type == "Freetype font")
    {
        wxString text = m_type + "-" + m_name + "-" + m_style + "-" + size;
        if (!m_extra.empty())
            text += "--" + wxFileName(m_extra).GetFullName();
        return text;
    }
    wxString text = m_type + "-" + m_name + "-" + m_style + "-" + size + "-";
    if (!m_extra.empty())
        text += "-" + m_extra;
    return text;
}

void a2dFontInfo::ParseString(const wxString& text)
{
    size_t pos = 0;
    m_type = NextField(text, pos);
    m_name = NextField(text, pos);
    m_style = NextField(text, pos);
    const wxString size = NextField(text, pos);
    size_t consumed = 0;
    const double value = a2dTextToDouble(size, &consumed);
    m_size = consumed ? value : 0.0;
    // The field after the size is skipped, whatever it holds.
    NextField(text, pos);
    m_extra = pos <= text.length() ? text.substr(pos) : wxString();
}

wxString a2dFontInfo::CreateString(int type, const wxFont& font, double size)
{
    wxString typeWord;
    if (type == 1)
        typeWord = "Device font";
    else if (type == 2)
        typeWord = "Freetype font";
    else
        wxFAIL_MSG("wrong font to set a wxFont to");

    wxString style;
    wxString face;
    if (font.IsOk())
    {
        const int weight = font.GetNumericWeight();
        const wxFontStyle slant = font.GetStyle();
        if (weight == wxFONTWEIGHT_LIGHT)
            style = "Light ";
        else if (weight == wxFONTWEIGHT_BOLD)
            style = "Bold ";
        else if (weight == wxFONTWEIGHT_NORMAL && slant == wxFONTSTYLE_NORMAL)
            style = "Regular";
        if (slant == wxFONTSTYLE_ITALIC || slant == wxFONTSTYLE_SLANT)
            style += "Italic";
        style.Trim(true);
        face = font.GetFaceName();
    }
    return typeWord + "-" + face + "-" + style + "-" + a2dDoubleToText(size);
}

wxString a2dFontInfo::CreateFreetypeString(const wxString& filename, double size, int /*encoding*/, int weight)
{
    wxString style;
    if (weight == wxFONTWEIGHT_NORMAL)
        style = "Regular";
    else if (weight == wxFONTWEIGHT_BOLD)
        style = "Bold";
    else if (weight == wxFONTWEIGHT_LIGHT)
        style = "Light";
    const wxFileName file(filename);
    return "Freetype font-" + file.GetName() + "-" + style + "-" + a2dDoubleToText(size) + "--" +
           file.GetFullName();
}

wxString a2dFontInfo::CreateStrokeString(const wxString& filename, double size, bool monoSpaced, double weight)
{
    return "Stroke font-" + filename + "-" + StrokeWeightText(weight) + "-" + a2dDoubleToText(size) + "-" +
           (monoSpaced ? "monoSpaced" : "");
}

wxString a2dFontInfo::StrokeWeightText(double weight)
{
    if (weight == 0.0)
        return "Pixel Pen";
    if (weight == -1.0)
        return "Normalized Pen";
    return a2dFormatC("%.1f%% of height", weight);
}

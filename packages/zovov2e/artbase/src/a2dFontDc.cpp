#include "artbase/a2dFontDc.h"

#include "artbase/a2dStockStyles.h"

#include <wx/app.h>
#include <wx/dcmemory.h>

#include <algorithm>

namespace
{

const int FirstTableChar = 32;
const int LastTableChar = 126;
const int TableSize = LastTableChar - FirstTableChar + 1;

// The standard null font while it exists, else a null font of our own.
a2dFont NullOutlineFont()
{
    return a2dStockNullFont ? *a2dStockNullFont : a2dFont();
}

wxString StyleText(const wxFont& font)
{
    wxString style;
    const int weight = font.GetNumericWeight();
    const wxFontStyle slant = font.GetStyle();
    if (weight == wxFONTWEIGHT_BOLD)
        style = "Bold ";
    else if (weight == wxFONTWEIGHT_LIGHT)
        style = "Light ";
    else if (weight == wxFONTWEIGHT_NORMAL && slant == wxFONTSTYLE_NORMAL)
        style = "Regular";
    if (slant == wxFONTSTYLE_ITALIC || slant == wxFONTSTYLE_SLANT)
        style += "Italic";
    style.Trim(true);
    return style;
}

} // namespace

a2dFontDcData::a2dFontDcData(const wxFont& font, double size) : m_devh(1000.0)
{
    m_fontinfo.SetType("Device font");
    m_fontinfo.SetSize(size);
    SetFont(font);
}

a2dFontDcData::a2dFontDcData(double size, wxFontFamily family, wxFontStyle style, wxFontWeight weight,
                             bool underline, const wxString& faceName, wxFontEncoding encoding)
    : m_devh(1000.0)
{
    m_fontinfo.SetType("Device font");
    m_fontinfo.SetSize(size);
    SetFont(wxFont(1, family, style, weight, underline, faceName, encoding));
}

a2dFontDcData::a2dFontDcData(const a2dFontDcData& other) : a2dFontRefData(other), m_devh(1000.0)
{
    SetFont(other.m_font);
}

a2dFontDcData::~a2dFontDcData() = default;

void a2dFontDcData::SetFont(const wxFont& font)
{
    m_font = font;
    // Measuring needs a memory DC, which exists only once the GUI toolkit runs (with
    // its display): elsewhere (a tool on wxBase alone) the font is unusable.
    const wxAppConsole* app = wxAppConsole::GetInstance();
    m_ok = m_font.IsOk() && app && app->IsGUI();
    m_widthMap.clear();
    if (!m_widthTable)
        m_widthTable.reset(new double[TableSize]());

    if (m_ok)
    {
        wxMemoryDC dc;
        wxFont measured = m_font;
        const double q = m_devh / 1.3;
        int scale = 1;
        int pointSize = static_cast<int>(q);
        if (q < 2.0)
        {
            // Small heights are measured ten times larger, for precision.
            scale = 10;
            pointSize = static_cast<int>(m_devh * 10.0 / 1.3);
        }
        measured.SetPointSize(std::max(pointSize, 1));
        dc.SetFont(measured);

        const double unit = m_devh * scale;
        wxCoord w = 0, h = 0, d = 0, l = 0;
        wxCoord maxDescent = 0;
        for (int c = FirstTableChar; c <= LastTableChar; ++c)
        {
            dc.GetTextExtent(wxString(static_cast<wxChar>(c)), &w, &h, &d, &l);
            m_widthTable[c - FirstTableChar] = static_cast<float>(w / unit);
            maxDescent = std::max(maxDescent, d);
        }
        m_height = h / unit;
        m_desc = maxDescent / unit;
        m_lead = l / unit;
        dc.SetFont(wxNullFont);

        const wxString face = m_font.GetFaceName();
        m_fontinfo.SetName(face.empty() ? wxString("LiberationSans") : face);
        m_fontinfo.SetStyle(StyleText(m_font));
    }
    else
    {
        for (int i = 0; i < TableSize; ++i)
            m_widthTable[i] = 0.0;
        m_fontinfo.SetName("LiberationSans");
        m_fontinfo.SetStyle(wxString());
    }
    m_outlineFont = NullOutlineFont();
}

void a2dFontDcData::SetSize(double size)
{
    m_fontinfo.SetSize(size);
    if (m_outlineFont.GetFontData())
        m_outlineFont.SetSize(size);
}

double a2dFontDcData::MeasureAtDeviceHeight(const wxString& text)
{
    ++m_measureCount;
    wxMemoryDC dc;
    wxFont measured = m_font;
    measured.SetPointSize(std::max(static_cast<int>(static_cast<int>(m_devh) / 1.3), 1));
    dc.SetFont(measured);
    wxCoord w = 0, h = 0, d = 0, l = 0;
    dc.GetTextExtent(text, &w, &h, &d, &l);
    dc.SetFont(wxNullFont);
    return w;
}

double a2dFontDcData::UnitWidth(wxChar c)
{
    if (!m_ok)
        return 0.0;
    const int code = static_cast<int>(c);
    if (code >= FirstTableChar && code <= LastTableChar)
        return m_widthTable[code - FirstTableChar];
    const auto found = m_widthMap.find(code);
    if (found != m_widthMap.end())
        return found->second;
    const double width = MeasureAtDeviceHeight(wxString(c)) / m_devh;
    m_widthMap[code] = width;
    return width;
}

double a2dFontDcData::GetWidth(wxChar c)
{
    if (!m_ok)
        return 0.0;
    return UnitWidth(c) * m_fontinfo.GetSize();
}

double a2dFontDcData::GetKerning(wxChar c1, wxChar c2)
{
    if (!m_ok)
        return 0.0;
    wxString key(c1);
    key += c2;
    const auto found = m_kerningMap.find(key);
    if (found != m_kerningMap.end())
        return found->second * m_fontinfo.GetSize();
    // Per unit of size from the per-unit widths: no division by a size that may be 0.
    const double kerning = MeasureAtDeviceHeight(key) / m_devh - (UnitWidth(c1) + UnitWidth(c2));
    m_kerningMap[key] = kerning;
    return kerning * m_fontinfo.GetSize();
}

bool a2dFontDcData::GetVpath(wxChar c, a2dVpath& vpath, const a2dAffineMatrix& affine)
{
    a2dFontRefData* outline = m_outlineFont.GetFontData();
    if (!outline)
        return false;
    return outline->GetVpath(c, vpath, affine);
}

void a2dFontDcData::GetTextExtent(const wxString& text, double& width, double& height, double& descent,
                                  double& externalLeading)
{
    a2dFontRefData::GetTextExtent(text, width, height, descent, externalLeading);
}

void a2dFontDcData::SetDeviceHeight(double height)
{
    if (height == m_devh)
        return;
    if (height < 1.0)
    {
        m_devh = 1.0;
        if (m_font.IsOk())
            m_font.SetPointSize(0);
    }
    else
    {
        m_devh = height;
        if (m_font.IsOk())
            m_font.SetPointSize(static_cast<int>(static_cast<int>(height) / 1.3));
    }
    SetFont(m_font);
}

a2dFontDcData* a2dFontDcData::CreateFont(const a2dFontInfo& info, bool force)
{
    if (!force && info.GetType().Upper() != "DEVICE FONT")
        return nullptr;
    const wxString style = info.GetStyle().Upper();
    const wxFontStyle slant = style.Contains("ITALIC") ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL;
    wxFontWeight weight = style.Contains("BOLD") ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL;
    if (style.Contains("LIGHT"))
        weight = wxFONTWEIGHT_LIGHT;
    a2dFontDcData* data = new a2dFontDcData(info.GetSize(), wxFONTFAMILY_SWISS, slant, weight, false, info.GetName(),
                                            wxFONTENCODING_DEFAULT);
    if (data->Ok())
        return data;
    data->DecRef();
    return nullptr;
}

void a2dFontDcData::GetInfoList(a2dFontInfoList& list)
{
    DcFontEnumerator enumerator;
    enumerator.EnumerateFacenames(wxFONTENCODING_SYSTEM, false);
    static const char* const styles[] = { "Regular", "Italic", "Bold", "Bold Italic", "Light", "Light Italic" };
    for (const wxString& face : enumerator.GetFacenames())
        for (const char* style : styles)
            list.Append(new a2dFontInfo("Device font", face, style, wxString()));
}

bool DcFontEnumerator::OnFacename(const wxString& facename)
{
    m_facenames.Add(facename);
    return true;
}

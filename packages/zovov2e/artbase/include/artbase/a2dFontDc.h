// Device fonts: font data drawn through the toolkit's own fonts. The metrics are measured
// once with a memory device context at a reference height in device pixels (the device
// height) and kept per unit of font size. Measuring needs the toolkit's display.
#pragma once

#include "artbase/a2dFont.h"

#include <wx/arrstr.h>
#include <wx/fontenum.h>
#include <wx/hashmap.h>

#include <memory>

WX_DECLARE_HASH_MAP(int, double, wxIntegerHash, wxIntegerEqual, a2dFontWidthHash);
WX_DECLARE_STRING_HASH_MAP(double, a2dFontKerningHash);

class a2dFontDcData : public a2dFontRefData
{
public:
    a2dFontDcData(const wxFont& font, double size);
    a2dFontDcData(double size, wxFontFamily family, wxFontStyle style, wxFontWeight weight, bool underline,
                  const wxString& faceName, wxFontEncoding encoding);
    // Measures the other's toolkit font anew at the device height 1000.
    a2dFontDcData(const a2dFontDcData& other);

    int GetType() const override { return a2dFONT_WXDC; }
    // Also resizes the outline font when it has data.
    void SetSize(double size) override;
    double GetKerning(wxChar c1, wxChar c2) override;
    double GetWidth(wxChar c) override;
    // The outline font's outline; false while it has no data.
    bool GetVpath(wxChar c, a2dVpath& vpath, const a2dAffineMatrix& affine) override;
    void GetTextExtent(const wxString& text, double& width, double& height, double& descent,
                       double& externalLeading) override;

    // Takes the toolkit font and measures it.
    void SetFont(const wxFont& font);
    const wxFont& GetFont() const { return m_font; }

    // Measures again at another height in device pixels (at least 1).
    void SetDeviceHeight(double height);
    double GetDeviceHeight() const { return m_devh; }

    const a2dFont& GetOutlineFont() const { return m_outlineFont; }
    void SetOutlineFont(const a2dFont& font) { m_outlineFont = font; }

    // How often a text was measured with a device context since construction.
    unsigned GetMeasureCount() const { return m_measureCount; }

    // New usable data for a description of the device kind (any kind when forced), or null.
    static a2dFontDcData* CreateFont(const a2dFontInfo& info, bool force = false);
    // Six descriptions per face name of the toolkit's fonts.
    static void GetInfoList(a2dFontInfoList& list);

protected:
    ~a2dFontDcData() override;

private:
    // The advance of c per unit of font size, measured on first use; 0 when not usable.
    double UnitWidth(wxChar c);
    // Width in device pixels of text in the font at the point size of the device height.
    double MeasureAtDeviceHeight(const wxString& text);

    double m_devh;
    wxFont m_font;
    // Advances of the characters 32 to 126 per unit of size; created by the first measuring.
    std::unique_ptr<double[]> m_widthTable;
    a2dFontWidthHash m_widthMap;
    a2dFontKerningHash m_kerningMap;
    a2dFont m_outlineFont;
    unsigned m_measureCount = 0;
};

// Collects the face names of the toolkit's fonts.
class DcFontEnumerator : public wxFontEnumerator
{
public:
    DcFontEnumerator() = default;
    ~DcFontEnumerator() override = default;

    bool OnFacename(const wxString& facename) override;

    const wxArrayString& GetFacenames() const { return m_facenames; }

private:
    wxArrayString m_facenames;
};

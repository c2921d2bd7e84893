// a2dFontInfo: the description of a font (kind, name, style, size, font file) with its
// one-line text form, which text objects store and the font cache uses as its key;
// a2dFontInfoList: the descriptions of the fonts that can be offered to the user.
#pragma once

#include <wx/font.h>
#include <wx/list.h>
#include <wx/string.h>

class a2dFontInfo
{
public:
    // Everything empty, size 0.
    a2dFontInfo() : m_size(0.0) {}
    a2dFontInfo(const wxString& type, const wxString& name, const wxString& style, double size,
                const wxString& extra)
        : m_type(type), m_name(name), m_style(style), m_size(size), m_extra(extra)
    {
    }
    // Size 1: the entries of the font lists.
    a2dFontInfo(const wxString& type, const wxString& name, const wxString& style, const wxString& extra)
        : m_type(type), m_name(name), m_style(style), m_size(1.0), m_extra(extra)
    {
    }
    // Parsed from the text form.
    explicit a2dFontInfo(const wxString& text) : m_size(0.0) { ParseString(text); }

    a2dFontInfo(const a2dFontInfo&) = default;
    a2dFontInfo& operator=(const a2dFontInfo&) = default;

    bool operator==(const a2dFontInfo& other) const
    {
        return m_type == other.m_type && m_name == other.m_name && m_style == other.m_style &&
               m_size == other.m_size && m_extra == other.m_extra;
    }
    bool operator!=(const a2dFontInfo& other) const { return !(*this == other); }

    const wxString& GetType() const { return m_type; }
    const wxString& GetName() const { return m_name; }
    const wxString& GetStyle() const { return m_style; }
    double GetSize() const { return m_size; }
    const wxString& GetExtra() const { return m_extra; }
    void SetType(const wxString& type) { m_type = type; }
    void SetName(const wxString& name) { m_name = name; }
    void SetStyle(const wxString& style) { m_style = style; }
    void SetSize(double size) { m_size = size; }
    void SetExtra(const wxString& extra) { m_extra = extra; }

    // The text form: "type-name-style-size-" and "-extra" when there is an extra; a
    // FreeType description ends at the size, or with "--" and the bare file name.
    wxString CreateString() const;
    // Sets all five fields from a text form; never fails, missing fields are empty
    // (the size 0 when it is missing or no number).
    void ParseString(const wxString& text);

    // The text form of a toolkit font of kind 1 (device) or 2 (FreeType), without extra.
    static wxString CreateString(int type, const wxFont& font, double size);
    // Cache key of a FreeType font made from a file (never parsed back).
    static wxString CreateFreetypeString(const wxString& filename, double size, int encoding, int weight);
    // Cache key of a stroke font made from a file.
    static wxString CreateStrokeString(const wxString& filename, double size, bool monoSpaced, double weight);

    // The style text of a stroke weight: "Pixel Pen", "Normalized Pen" or "<w>% of height".
    static wxString StrokeWeightText(double weight);

private:
    wxString m_type;
    wxString m_name;
    wxString m_style;
    double m_size;
    wxString m_extra;
};

WX_DECLARE_LIST(a2dFontInfo, a2dFontInfoList);

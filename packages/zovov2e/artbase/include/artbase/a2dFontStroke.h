// Stroke fonts: every character is a few polylines drawn with the current pen, read
// from a stroked vector font file (*.chr), completely, into memory.
#pragma once

#include "artbase/a2dFont.h"

#include <cstdint>
#include <vector>

class a2dFontStrokeData : public a2dFontRefData
{
public:
    // Weight: 0 pixel pen, -1 normalized pen, otherwise percent of the font size.
    a2dFontStrokeData(const wxString& filename, double size = 0.0, bool monoSpaced = false, double weight = 0.0);
    // Loads the other's file anew: every copy has its own tables.
    a2dFontStrokeData(const a2dFontStrokeData& other);

    int GetType() const override { return a2dFONT_STROKED; }
    double GetKerning(wxChar, wxChar) override { return 0.0; }
    double GetWidth(wxChar c) override;
    // The strokes scaled by the size and mapped through the whole matrix, as open polylines.
    bool GetVpath(wxChar c, a2dVpath& vpath, const a2dAffineMatrix& affine) override;

    // Loads the file (found on the font path); a file that is missing or damaged leaves
    // the data unusable.
    void SetFilename(const wxString& filename);
    wxString GetFilename(bool filenameOnly = false) const;

    // From the weight text: "Pixel Pen", "Normalized Pen" or a number before "%".
    void SetWeight(const wxString& weight);
    // The style becomes the weight's text.
    void SetWeight(double weight);
    double GetWeight() const { return m_weight; }
    bool GetMonoSpaced() const { return m_monoSpaced; }

    // The pen width of the weight in world units.
    double GetStrokeWidth() const;

    // The strokes of the character (low 8 bits of the code; "?" for a code outside the
    // file), in normalized units, ending with a null entry; null when there are none.
    a2dVertexList* const* GetGlyph(wxChar c) const;

    // Cap height in font units; 0 when nothing is loaded.
    unsigned GetCapHeight() const { return m_capHeight; }
    unsigned GetFirstChar() const { return m_firstChar; }
    unsigned GetCharCount() const { return m_charCount; }

    // New usable data for a description of the stroke kind (any kind when forced), or null.
    static a2dFontStrokeData* CreateFont(const a2dFontInfo& info, bool force = false);
    // Eight descriptions (one per stroke weight) per readable *.chr file on the font path.
    static void GetInfoList(a2dFontInfoList& list);
    // The display name of a four-character font code; an unknown code is its own name.
    static wxString GetDisplayName(const wxString& code);

protected:
    ~a2dFontStrokeData() override;

private:
    void ReleaseTables();
    // The table entry of the character, or -1.
    int EntryOf(wxChar c) const;

    wxString m_filename;
    std::vector<uint16_t> m_widths;
    // Per character its strokes, each list ending with a null entry; owned.
    std::vector<std::vector<a2dVertexList*>> m_glyphs;
    uint16_t m_firstChar;
    uint16_t m_charCount;
    uint16_t m_capHeight;
    double m_weight;
    bool m_monoSpaced;
};

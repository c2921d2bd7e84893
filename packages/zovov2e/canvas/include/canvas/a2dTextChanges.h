// a2dTextChanges: what several selected texts have in common (font, its name, type,
// style and size, alignment, text flags), each attribute valid or not, and the font
// a text gets when the valid parts are applied to it. Two process-wide font lists
// serve it: all fonts the system can use, and the descriptions met while gathering.
#pragma once

#include "artbase/a2dFont.h"
#include "artbase/a2dFontInfo.h"
#include "canvas/a2dCanvasObjectFlags.h"

#include <wx/arrstr.h>

class a2dCanvasObjectList;

class a2dTextChanges
{
public:
    // Nothing valid, alignment 9, text flags 26; empties the fonts-in-use list.
    a2dTextChanges();
    a2dTextChanges(const a2dFont& font, unsigned int textflags, int alignment);

    // Takes all three as valid; unless noStyleList, the styles of the font are filled.
    void Set(const a2dFont& font, unsigned int textflags, int alignment, bool noStyleList = false);
    // Every attribute in which the values differ becomes not valid.
    void Merge(const a2dFont& font, unsigned int textflags, int alignment);
    // The texts of objects (fixed style and released ones passed over) whose flags
    // pass mask: the first set, the others merged; each gets Bin2. How many.
    int Collect(const a2dCanvasObjectList* objects, a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);

    // The record's value when valid, else the given one.
    int GetAlignment(int alignment) const { return m_alignmentValid ? m_alignment : alignment; }
    unsigned int GetTextFlags(unsigned int textflags) const { return m_textflagsValid ? m_textflags : textflags; }
    // The font a text in font current gets; styles and extras are the parallel lists
    // of the styles offered for the new font name and their extra values.
    a2dFont GetFont(const a2dFont& current, const wxArrayString& styles, const wxArrayString& extras) const;

    const a2dFont& GetFont() const { return m_font; }
    bool GetFontValid() const { return m_fontValid; }
    bool GetNameValid() const { return m_nameValid; }
    bool GetTypeValid() const { return m_typeValid; }
    bool GetStyleValid() const { return m_styleValid; }
    bool GetSizeValid() const { return m_sizeValid; }
    bool GetAlignmentValid() const { return m_alignmentValid; }
    bool GetTextFlagsValid() const { return m_textflagsValid; }
    const wxArrayString& GetStyles() const { return m_styles; }

    // Fills the all-fonts list once (later calls change nothing): every font the
    // system offers, or with names and a type only those.
    static void FillFontList(const wxArrayString& names, const wxString& type);
    // Process-wide; both own their entries.
    static a2dFontInfoList& GetAllFonts();
    static a2dFontInfoList& GetFontsInUse();

private:
    a2dFont m_font;
    bool m_fontValid = false;
    bool m_nameValid = false;
    bool m_typeValid = false;
    bool m_styleValid = false;
    bool m_sizeValid = false;
    int m_alignment = 9;
    bool m_alignmentValid = false;
    unsigned int m_textflags = 26;
    bool m_textflagsValid = false;
    wxArrayString m_styles;
};

// Fonts: a small handle (a2dFont) over shared, reference-counted font data of one of
// three kinds (device, FreeType, stroke), changed copy-on-write; the program-wide font
// cache that makes equal fonts share their data; text extents with alignment and the
// outline of a whole text. Metrics are kept per unit of font size, so the size (in world
// units) only scales them.
#pragma once

#include "artbase/a2dAffineMatrix.h"
#include "artbase/a2dBoundingBox.h"
#include "artbase/a2dFontInfo.h"

#include <wx/font.h>
#include <wx/object.h>
#include <wx/string.h>

#include <map>

class a2dVpath;
class a2dVertexList;
struct a2dGlyph;

// The kinds of font data (the value of GetType).
enum a2dFontType : int
{
    a2dFONT_NULL = 0,
    a2dFONT_WXDC = 1,
    a2dFONT_FREETYPE = 2,
    a2dFONT_STROKED = 3
};

// Where the anchor of a text lies on its box; the names are also the words of the text
// form of an alignment. wxMIDX and wxMIDY (no bit) centre the box.
enum a2dTextAlignment : int
{
    wxMIDX = 0,
    wxMIDY = 0,
    wxMINX = 0x01,
    wxMAXX = 0x02,
    wxMINY = 0x04,
    wxMAXY = 0x08,
    wxBASELINE = 0x10,
    wxBASELINE_CONTRA = 0x20
};

// Base of the three kinds of font data.
class a2dFontRefData : public wxRefCounter
{
    friend class a2dFont;

public:
    a2dFontRefData();
    a2dFontRefData(const a2dFontRefData& other);
    a2dFontRefData& operator=(const a2dFontRefData&) = delete;

    // The kind (a2dFontType); 0 for the base.
    virtual int GetType() const { return a2dFONT_NULL; }
    // Sets the size of the description, in world units.
    virtual void SetSize(double size);
    // Kerning between two characters in world units.
    virtual double GetKerning(wxChar /*c1*/, wxChar /*c2*/) { return 0.0; }
    // Advance width of a character in world units.
    virtual double GetWidth(wxChar c) = 0;
    // Appends the character's outline, mapped by the matrix; true when one was produced.
    virtual bool GetVpath(wxChar /*c*/, a2dVpath& /*vpath*/, const a2dAffineMatrix& /*affine*/) { return false; }
    // Width (widths plus kerning), height, descent and external leading of a text in
    // world units; all 0 when the data is not usable.
    virtual void GetTextExtent(const wxString& text, double& width, double& height, double& descent,
                               double& externalLeading);

    const a2dFontInfo& GetFontInfo() const { return m_fontinfo; }
    double GetSize() const { return m_fontinfo.GetSize(); }
    bool Ok() const { return m_ok; }
    double GetHeightRatio() const { return m_height; }
    double GetDescentRatio() const { return m_desc; }
    double GetExternalLeadingRatio() const { return m_lead; }

protected:
    ~a2dFontRefData() override;

    a2dFontInfo m_fontinfo;
    // Per unit of font size.
    double m_height;
    double m_desc;
    double m_lead;
    // The font was found and measured; metrics are valid only when set.
    bool m_ok;
};

class a2dFont;
// The font cache: description text to font, compared case-sensitively.
typedef std::map<wxString, a2dFont> a2dFontCache;

class a2dFont : public wxObject
{
    wxDECLARE_CLASS(a2dFont);

public:
    // The null font.
    a2dFont() = default;
    a2dFont(const a2dFont& other) = default;
    a2dFont& operator=(const a2dFont& other) = default;
    ~a2dFont() override = default;

    // A device font of these values, shared through the cache.
    a2dFont(double size, wxFontFamily family, wxFontStyle style = wxFONTSTYLE_NORMAL,
            wxFontWeight weight = wxFONTWEIGHT_NORMAL, bool underline = false,
            const wxString& faceName = wxEmptyString, wxFontEncoding encoding = wxFONTENCODING_DEFAULT);
    // A device font of the toolkit font (kind a2dFONT_WXDC only), shared through the cache.
    a2dFont(const wxFont& font, double size, a2dFontType type = a2dFONT_WXDC);
    // A stroke font read from a *.chr file, shared through the cache.
    a2dFont(const wxString& filename, double size, bool monoSpaced, double weight = 0.0);
    // A FreeType font read from a font file, shared through the cache.
    a2dFont(const wxString& filename, double size = 0.0, wxFontEncoding encoding = wxFONTENCODING_DEFAULT,
            int faceIndex = 0);

    int GetType() const { return m_refData ? Data()->GetType() : a2dFONT_NULL; }
    bool Ok() const { return m_refData && Data()->m_ok; }
    const a2dFontInfo& GetFontInfo() const;
    wxString GetDescription() const { return m_refData ? Data()->m_fontinfo.CreateString() : wxString(); }

    // Unshares first; a null font first becomes a device font of the null toolkit font.
    void SetSize(double size);
    double GetSize() const { return m_refData ? Data()->m_fontinfo.GetSize() : 0.0; }
    double GetLineHeight() const;
    double GetDescent() const;
    double GetExternalLeading() const;

    double GetWidth(wxChar c) const { return m_refData ? Data()->GetWidth(c) : 0.0; }
    double GetKerning(wxChar c1, wxChar c2) const { return m_refData ? Data()->GetKerning(c1, c2) : 0.0; }
    bool GetVpath(wxChar c, a2dVpath& vpath, const a2dAffineMatrix& affine = a2dAffineMatrix()) const;
    // The outline of the whole text, placed at (x, y) by the alignment; without yaxis the
    // text is flipped for a y axis that points down.
    void GetVpath(const wxString& text, a2dVpath& vpath, double x = 0.0, double y = 0.0, int alignment = wxMINX | wxMINY,
                  bool yaxis = true, const a2dAffineMatrix& matrix = a2dAffineMatrix()) const;

    // The box of the text relative to its anchor; the outputs given receive the extents.
    a2dBoundingBox GetTextExtent(const wxString& text, int alignment, double* width = nullptr,
                                 double* height = nullptr, double* descent = nullptr,
                                 double* externalLeading = nullptr) const;
    void GetTextExtent(const wxString& text, double& width, double& height, double& descent,
                       double& externalLeading) const;
    void GetTextExtent(const wxString& text, double& width, double& height) const;

    // Device and FreeType kinds: the pixel height at which the font is measured.
    void SetDeviceHeight(double height);
    // FreeType kind: its device height; other kinds 0.
    double GetDeviceHeight() const;
    // Stroke kind: the pen width of its weight, in world units; other kinds 0.
    double GetStrokeWidth() const;
    // Stroke kind: its weight; other kinds 0.
    double GetWeight() const;
    void SetWeight(const wxString& weight);
    void SetWeight(double weight);

    // Device kind: its toolkit font; otherwise the null toolkit font after an assertion.
    wxFont GetFont() const;

    // FreeType kind: the cached glyph of the character, or null.
    a2dGlyph* GetGlyphFreetype(wxChar c) const;
    // Stroke kind: the character's strokes, ending with a null entry, or null.
    a2dVertexList* const* GetGlyphStroke(wxChar c) const;

    void SetFilename(const wxString& filename);
    wxString GetFilename(bool filenameOnly = false) const;

    // The FreeType glyph load flags used by every glyph load.
    static void SetLoadFlags(int flags);
    static int GetLoadFlags();

    // A font for the description, through the cache: FreeType, stroke, then device
    // kind; when forced and none fits, a copy of the standard default font.
    static a2dFont CreateFont(const a2dFontInfo& info, bool force = false);
    // Keeps a call with a changeable description and a force flag from meaning the size.
    static a2dFont CreateFont(a2dFontInfo& info, bool force)
    {
        return CreateFont(static_cast<const a2dFontInfo&>(info), force);
    }
    // Writes size into info, then CreateFont without forcing.
    static a2dFont CreateFont(a2dFontInfo& info, double size);

    // The last resort of a forced CreateFont: a copy of the standard default font (as
    // installed at this moment) at the size; the standard font itself is not changed.
    // The null font when there is no standard default font.
    static a2dFont DefaultFontOfSize(double size);

    // Appends the descriptions of every available font: FreeType, stroke, device.
    static void GetInfoList(a2dFontInfoList& list);

    static a2dFontCache& GetFontCache();

    // The data, for the drawers and for tests; null for the null font.
    a2dFontRefData* GetFontData() const { return Data(); }

protected:
    wxObjectRefData* CreateRefData() const override;
    wxObjectRefData* CloneRefData(const wxObjectRefData* data) const override;

private:
    a2dFontRefData* Data() const { return static_cast<a2dFontRefData*>(m_refData); }
    // Drops the current data and holds the given one (its count taken over).
    void Install(a2dFontRefData* data);
    // Shares the cached font of key, or installs make() and caches it under key.
    template <class MakeData>
    void ShareCachedOrInstall(const wxString& key, MakeData make);
    // Unshares the data; a null font first gets device data.
    a2dFontRefData* Exclusive();
};

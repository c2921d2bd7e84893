// FreeType fonts: font data read from a scalable font file through FreeType, with a
// cache of glyph outlines at the device height; the module that opens and closes the
// FreeType library; the conversion of glyph outlines to vector paths.
#pragma once

#include "artbase/a2dFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <wx/module.h>

#include <memory>
#include <unordered_map>
#include <vector>

class wxEncodingConverter;

// The kit's FreeType library handle: null before the module started and after it ended.
FT_Library a2dGetFreetypeLibrary();

// A cached glyph. It owns its outline unless it borrowed the outline of "?" (a glyph
// that failed to load); releasing is done once, by the owner.
struct a2dGlyph
{
    a2dGlyph() = default;
    a2dGlyph(a2dGlyph&& other) noexcept;
    a2dGlyph& operator=(a2dGlyph&& other) noexcept;
    a2dGlyph(const a2dGlyph&) = delete;
    a2dGlyph& operator=(const a2dGlyph&) = delete;
    ~a2dGlyph() { ClearOutline(); }

    // Releases an owned outline (FT_Done_Glyph) and forgets it; the index stays.
    void ClearOutline();
    bool Failed() const { return m_glyph == FailedGlyph(); }
    bool HasOutline() const { return m_glyph && !Failed(); }

    // The value of a glyph whose loading failed: never released, never retried.
    static FT_Glyph FailedGlyph();

    int m_index = -1;
    FT_Glyph m_glyph = nullptr;
    int m_lsb = 0;
    int m_rsb = 0;
    FT_Face m_face = nullptr;
    bool m_borrowed = false;
};

class a2dFontFreetypeData : public a2dFontRefData
{
public:
    a2dFontFreetypeData(const wxString& filename, double size = 0.0, int encoding = 0, int faceIndex = 0);
    // Opens the other's file anew: every copy has its own face and cache.
    a2dFontFreetypeData(const a2dFontFreetypeData& other);

    int GetType() const override { return a2dFONT_FREETYPE; }
    double GetKerning(wxChar c1, wxChar c2) override;
    double GetWidth(wxChar c) override;
    // Uses only the translation of affine; false without an outline glyph.
    bool GetVpath(wxChar c, a2dVpath& vpath, const a2dAffineMatrix& affine) override;
    void GetTextExtent(const wxString& text, double& width, double& height, double& descent,
                       double& externalLeading) override;

    // Opens the file, found on the font path; errors are reported, the data stays unusable.
    void SetFilename(const wxString& filename);
    wxString GetFilename(bool filenameOnly = false) const;

    // Sizes the face at another pixel height (at least 1) and empties the glyph cache.
    void SetDeviceHeight(double height);
    double GetDeviceHeight() const { return m_devh; }

    // The cached glyph of the character (loaded on first use), or null.
    a2dGlyph* GetGlyph(wxChar c);
    // Forgets every cached outline, each released once.
    void ClearCache();

    FT_Face GetFace() const { return m_face; }

    // New usable data for a description of the FreeType kind (any kind when forced), or null.
    static a2dFontFreetypeData* CreateFont(const a2dFontInfo& info, bool force = false);
    // A description per *.ttf file on the font path that FreeType opens.
    static void GetInfoList(a2dFontInfoList& list);

    // Releases the glyphs and faces of every live FreeType data; the module calls it
    // before it closes the library.
    static void ReleaseAllFaces();

protected:
    ~a2dFontFreetypeData() override;

private:
    // The ratios from the face's size metrics at the device height.
    void SetRatios();
    // The glyph array with 95 empty records, or the cache emptied.
    void ResetCache();
    void CloseFace();

    wxString m_filename;
    std::vector<a2dGlyph> m_glyphs;
    std::unordered_map<int, a2dGlyph> m_glyphMap;
    int m_lastChar;
    a2dGlyph* m_lastGlyph;
    FT_Face m_face;
    int m_encoding;
    double m_devh;
    int m_faceIndex;
    std::unique_ptr<wxEncodingConverter> m_converter;
};

// Appends a FreeType outline to the vector path: a point (px, py) in 26.6 units maps to
// (x0 + k * px, y0 + k * py). Each contour becomes a closed sub-path; false on a contour
// the outline format does not allow (contours before it stay appended).
bool a2dFreetypeOutlineToVpath(const FT_Outline& outline, a2dVpath& vpath, double x0, double y0, double k);

// Opens the FreeType library when the toolkit starts; empties the font cache and closes
// the library when it ends.
class a2dFreetypeModule : public wxModule
{
    wxDECLARE_DYNAMIC_CLASS(a2dFreetypeModule);

public:
    a2dFreetypeModule();
    bool OnInit() override;
    void OnExit() override;
};

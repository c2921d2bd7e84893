#include "artbase/a2dFontFreetype.h"

#include "artbase/a2dGlobal.h"
#include "artbase/a2dVpath.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/dir.h>
#include <wx/encconv.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <cmath>
#include <set>


wxIMPLEMENT_DYNAMIC_CLASS(a2dFreetypeModule, wxModule);

namespace
{

const int FirstArrayChar = 32;
const int LastArrayChar = 126;
const int ArraySize = LastArrayChar - FirstArrayChar + 1;

FT_Library& Library()
{
    static FT_Library library = nullptr;
    return library;
}

// Every FreeType data alive, so that the module can release their FreeType objects
// before it closes the library.
std::set<a2dFontFreetypeData*>& LiveData()
{
    // Never destroyed: data held by other statics may die after it.
    static std::set<a2dFontFreetypeData*>* live = new std::set<a2dFontFreetypeData*>;
    return *live;
}

wxString FaceText(const char* text)
{
    if (!text)
        return wxString();
    wxString result = wxString::FromUTF8(text);
    if (result.empty() && *text)
        result = wxString(text, wxConvISO8859_1);
    return result;
}

// Opens face index of the file; the path in the current multibyte encoding (empty when
// it cannot be converted).
FT_Error OpenFace(const wxString& path, int faceIndex, FT_Face* face)
{
    const wxScopedCharBuffer name = path.mb_str();
    return FT_New_Face(Library(), name.length() ? name.data() : "", faceIndex, face);
}

void ReportFontError(const wxString& message, const wxString& filename)
{
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_FileCouldNotOpen, message, filename);
}

} // namespace

FT_Library a2dGetFreetypeLibrary()
{
    return Library();
}

// ---------------------------------------------------------------------------------
// a2dGlyph
// ---------------------------------------------------------------------------------

FT_Glyph a2dGlyph::FailedGlyph()
{
    static FT_GlyphRec failed{};
    return &failed;
}

a2dGlyph::a2dGlyph(a2dGlyph&& other) noexcept
    : m_index(other.m_index), m_glyph(other.m_glyph), m_lsb(other.m_lsb), m_rsb(other.m_rsb),
      m_face(other.m_face), m_borrowed(other.m_borrowed)
{
    other.m_glyph = nullptr;
    other.m_borrowed = false;
}

a2dGlyph& a2dGlyph::operator=(a2dGlyph&& other) noexcept
{
    if (this != &other)
    {
        ClearOutline();
        m_index = other.m_index;
        m_glyph = other.m_glyph;
        m_lsb = other.m_lsb;
        m_rsb = other.m_rsb;
        m_face = other.m_face;
        m_borrowed = other.m_borrowed;
        other.m_glyph = nullptr;
        other.m_borrowed = false;
    }
    return *this;
}

void a2dGlyph::ClearOutline()
{
    // After the library is closed nothing may be released any more.
    if (HasOutline() && !m_borrowed && Library())
        FT_Done_Glyph(m_glyph);
    m_glyph = nullptr;
    m_borrowed = false;
}

// ---------------------------------------------------------------------------------
// a2dFontFreetypeData
// ---------------------------------------------------------------------------------

a2dFontFreetypeData::a2dFontFreetypeData(const wxString& filename, double size, int encoding, int faceIndex)
    : m_lastChar(-1), m_lastGlyph(nullptr), m_face(nullptr), m_encoding(encoding), m_devh(1000.0),
      m_faceIndex(faceIndex)
{
    m_fontinfo.SetType("Freetype font");
    m_fontinfo.SetSize(size);
    if (m_encoding != 0)
    {
        m_converter.reset(new wxEncodingConverter);
        if (!m_converter->Init(static_cast<wxFontEncoding>(m_encoding), wxFONTENCODING_UTF32))
            m_converter.reset();
    }
    LiveData().insert(this);
    SetFilename(filename);
}

a2dFontFreetypeData::a2dFontFreetypeData(const a2dFontFreetypeData& other)
    : a2dFontRefData(other), m_lastChar(-1), m_lastGlyph(nullptr), m_face(nullptr), m_encoding(other.m_encoding),
      m_devh(1000.0), m_faceIndex(other.m_faceIndex)
{
    if (m_encoding != 0)
    {
        m_converter.reset(new wxEncodingConverter);
        if (!m_converter->Init(static_cast<wxFontEncoding>(m_encoding), wxFONTENCODING_UTF32))
            m_converter.reset();
    }
    LiveData().insert(this);
    SetFilename(other.m_filename);
}

a2dFontFreetypeData::~a2dFontFreetypeData()
{
    ClearCache();
    CloseFace();
    LiveData().erase(this);
}

void a2dFontFreetypeData::CloseFace()
{
    // The records refer to the face.
    ClearCache();
    if (m_face && Library())
        FT_Done_Face(m_face);
    m_face = nullptr;
}

void a2dFontFreetypeData::ClearCache()
{
    m_lastChar = -1;
    m_lastGlyph = nullptr;
    // Records that borrowed the outline of "?" only forget it; its owner releases it.
    for (a2dGlyph& glyph : m_glyphs)
        glyph.ClearOutline();
    for (auto& entry : m_glyphMap)
        entry.second.ClearOutline();
    m_glyphMap.clear();
}

void a2dFontFreetypeData::ResetCache()
{
    if (m_glyphs.empty())
        m_glyphs.resize(ArraySize);
    else
        ClearCache();
}

void a2dFontFreetypeData::SetRatios()
{
    const FT_Size_Metrics& metrics = m_face->size->metrics;
    const double unit = 64.0 * m_devh;
    m_height = (metrics.ascender - metrics.descender) / unit;
    m_desc = -metrics.descender / unit;
    m_lead = (metrics.height - (metrics.ascender - metrics.descender)) / unit;
}

void a2dFontFreetypeData::SetFilename(const wxString& filename)
{
    if (filename == m_filename)
    {
        // Usable only with an open face, also after an open that failed.
        m_ok = m_face != nullptr;
        return;
    }
    m_filename = filename;
    CloseFace();
    m_ok = false;
    ResetCache();

    if (filename.empty())
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportError(a2dError_FileCouldNotOpen, _("Font file path is empty"));
        return;
    }

    const wxString found = a2dGlobal::GetFontPathList().FindValidPath(filename, true);
    if (found.empty() || !wxFileExists(found))
    {
        ReportFontError(_("Sorry, could not open file %s for loading font"), m_filename);
        return;
    }
    if (OpenFace(found, m_faceIndex, &m_face) != 0)
    {
        m_face = nullptr;
        ReportFontError(_("file %s contains wrong font"), m_filename);
        return;
    }
    if (!(m_face->face_flags & FT_FACE_FLAG_SCALABLE))
    {
        ReportFontError(_("file %s contains non scalable font"), m_filename);
        CloseFace();
        return;
    }
    if (FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(m_devh)) != 0)
    {
        wxFAIL_MSG("a2dText problem setting character size");
        CloseFace();
        return;
    }
    SetRatios();
    m_fontinfo.SetName(FaceText(m_face->family_name));
    m_fontinfo.SetStyle(FaceText(m_face->style_name));
    m_fontinfo.SetExtra(GetFilename(true));
    m_ok = true;
}

wxString a2dFontFreetypeData::GetFilename(bool filenameOnly) const
{
    return filenameOnly ? wxFileName(m_filename).GetFullName() : m_filename;
}

void a2dFontFreetypeData::SetDeviceHeight(double height)
{
    if (std::fabs(m_devh - height) <= 0.0001)
        return;
    FT_UInt pixels;
    if (height < 1.0)
    {
        m_devh = 1.0;
        pixels = 1;
    }
    else
    {
        m_devh = height;
        pixels = static_cast<FT_UInt>(height);
    }
    if (!m_face || FT_Set_Pixel_Sizes(m_face, 0, pixels) != 0)
    {
        wxFAIL_MSG("a2dText problem setting character size");
        CloseFace();
        m_ok = false;
        return;
    }
    SetRatios();
    ResetCache();
}

a2dGlyph* a2dFontFreetypeData::GetGlyph(wxChar c)
{
    const int ch = static_cast<int>(c);
    if (ch == m_lastChar)
        return m_lastGlyph;
    if (!m_face)
        return nullptr;
    if (m_glyphs.empty())
        m_glyphs.resize(ArraySize);

    // Map entries keep their address while the map grows.
    a2dGlyph* record = ch >= FirstArrayChar && ch <= LastArrayChar ? &m_glyphs[ch - FirstArrayChar] : &m_glyphMap[ch];
    if (!record->m_glyph)
    {
        FT_ULong code = static_cast<FT_ULong>(ch);
        if (m_converter)
        {
            wchar_t in[2] = { static_cast<wchar_t>(ch), 0 };
            wchar_t out[2] = { 0, 0 };
            if (m_converter->Convert(in, out))
                code = static_cast<FT_ULong>(out[0]);
        }
        const FT_UInt index = FT_Get_Char_Index(m_face, code);
        FT_Glyph glyph = nullptr;
        bool loaded = false;
        if (FT_Load_Glyph(m_face, index, a2dFont::GetLoadFlags()) != 0)
            wxFAIL_MSG("Glyph could not be loaded");
        else if (FT_Get_Glyph(m_face->glyph, &glyph) != 0)
            wxFAIL_MSG("Glyph could not be get");
        else
            loaded = true;

        if (loaded)
        {
            // Measurements rely on the slot's advance in 26.6 units.
            glyph->advance = m_face->glyph->advance;
            record->m_index = static_cast<int>(index);
            record->m_glyph = glyph;
            record->m_borrowed = false;
            record->m_lsb = static_cast<int>(m_face->glyph->lsb_delta);
            record->m_rsb = static_cast<int>(m_face->glyph->rsb_delta);
            record->m_face = m_face;
        }
        else
        {
            a2dGlyph* question = (code == '?' || ch == '?') ? nullptr : GetGlyph('?');
            if (!question)
            {
                record->m_glyph = a2dGlyph::FailedGlyph();
            }
            else
            {
                record->m_index = question->m_index;
                record->m_glyph = question->m_glyph;
                record->m_borrowed = true;
                record->m_lsb = static_cast<int>(m_face->glyph->lsb_delta);
                record->m_rsb = static_cast<int>(m_face->glyph->rsb_delta);
                record->m_face = m_face;
            }
        }
    }
    m_lastChar = ch;
    m_lastGlyph = record->Failed() ? nullptr : record;
    return m_lastGlyph;
}

double a2dFontFreetypeData::GetKerning(wxChar c1, wxChar c2)
{
    if (!m_face)
        return 0.0;
    const a2dGlyph* first = GetGlyph(c1);
    const a2dGlyph* second = GetGlyph(c2);
    if (!first || !second)
        return 0.0;
    FT_Vector kerning;
    if (FT_Get_Kerning(m_face, first->m_index, second->m_index, FT_KERNING_DEFAULT, &kerning) != 0)
        return 0.0;
    const int delta = first->m_rsb - second->m_lsb;
    const int correction = delta >= 32 ? -64 : (delta < -32 ? 64 : 0);
    return (correction + kerning.x) * m_fontinfo.GetSize() / (64.0 * m_devh);
}

double a2dFontFreetypeData::GetWidth(wxChar c)
{
    if (!m_face)
        return 0.0;
    const a2dGlyph* glyph = GetGlyph(c);
    if (!glyph)
        return 0.0;
    return glyph->m_glyph->advance.x * m_fontinfo.GetSize() / (64.0 * m_devh);
}

bool a2dFontFreetypeData::GetVpath(wxChar c, a2dVpath& vpath, const a2dAffineMatrix& affine)
{
    const double size = m_fontinfo.GetSize();
    const double x0 = affine.GetValue(2, 0);
    const double y0 = affine.GetValue(2, 1) + size * m_desc;
    const double k = size / (64.0 * m_devh);
    const a2dGlyph* glyph = GetGlyph(c);
    if (!glyph || glyph->m_glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return false;
    const FT_OutlineGlyph outline = reinterpret_cast<FT_OutlineGlyph>(glyph->m_glyph);
    return a2dFreetypeOutlineToVpath(outline->outline, vpath, x0, y0, k);
}

void a2dFontFreetypeData::GetTextExtent(const wxString& text, double& width, double& height, double& descent,
                                        double& externalLeading)
{
    width = height = descent = externalLeading = 0.0;
    if (!m_ok)
        return;

    FT_Pos pen = 0;
    FT_Pos xmin = 0;
    const a2dGlyph* previous = nullptr;
    for (size_t i = 0; i < text.length(); ++i)
    {
        const a2dGlyph* glyph = GetGlyph(text[i]);
        // A character without any glyph leaves all four results 0.
        if (!glyph)
            return;
        if (!previous)
        {
            FT_BBox box;
            FT_Glyph_Get_CBox(glyph->m_glyph, FT_GLYPH_BBOX_PIXELS, &box);
            xmin = box.xMin;
        }
        else
        {
            FT_Vector kerning;
            if (FT_Get_Kerning(glyph->m_face, previous->m_index, glyph->m_index, FT_KERNING_DEFAULT, &kerning) == 0)
                pen += kerning.x / 64;
            const int delta = previous->m_rsb - glyph->m_lsb;
            if (delta > 31)
                pen -= 1;
            else if (delta < -32)
                pen += 1;
        }
        pen += glyph->m_glyph->advance.x / 64;
        previous = glyph;
    }

    const double size = m_fontinfo.GetSize();
    width = text.empty() ? size / m_devh : (pen + 1 - xmin) * size / m_devh;
    height = size * m_height;
    descent = size * m_desc;
    externalLeading = size * m_lead;
}

a2dFontFreetypeData* a2dFontFreetypeData::CreateFont(const a2dFontInfo& info, bool force)
{
    if (!force && info.GetType().Upper() != "FREETYPE FONT")
        return nullptr;
    if (!info.GetExtra().empty())
    {
        a2dFontFreetypeData* data = new a2dFontFreetypeData(info.GetExtra(), info.GetSize(), 0, 0);
        if (data->Ok())
            return data;
        data->DecRef();
        return nullptr;
    }

    a2dFontInfoList list;
    list.DeleteContents(true);
    GetInfoList(list);

    for (const a2dFontInfo* entry : list)
    {
        if (entry->GetName() != info.GetName() || entry->GetStyle() != info.GetStyle())
            continue;
        a2dFontFreetypeData* data = new a2dFontFreetypeData(entry->GetExtra(), info.GetSize(), 0, 0);
        if (data->Ok())
            return data;
        data->DecRef();
    }

    const wxString name = info.GetName().Upper();
    a2dFontFreetypeData* best = nullptr;
    int bestRank = 0;
    for (const a2dFontInfo* entry : list)
    {
        const wxString entryName = entry->GetName().Upper();
        int rank = 0;
        if (entry->GetName() == info.GetName())
            rank = 3;
        else if (entryName == name)
            rank = 2;
        else if (entryName.Contains(name) || name.Contains(entryName))
            rank = 1;
        if (rank <= bestRank)
            continue;
        a2dFontFreetypeData* data = new a2dFontFreetypeData(entry->GetExtra(), info.GetSize(), 0, 0);
        if (!data->Ok())
        {
            data->DecRef();
            continue;
        }
        if (best)
            best->DecRef();
        best = data;
        bestRank = rank;
    }
    return best;
}

void a2dFontFreetypeData::GetInfoList(a2dFontInfoList& list)
{
    // Unreadable directories are passed over without a message.
    wxLogNull noLog;
    for (const wxString& dirName : a2dGlobal::GetFontDirectories())
    {
        wxDir dir(dirName);
        if (!dir.IsOpened())
            continue;
        wxString file;
        for (bool more = dir.GetFirst(&file, "*.ttf", wxDIR_FILES); more; more = dir.GetNext(&file))
        {
            const wxString path = wxFileName(dirName, file).GetFullPath();
            FT_Face face = nullptr;
            if (!Library() || OpenFace(path, 0, &face) != 0)
                continue;
            list.Append(new a2dFontInfo("Freetype font", FaceText(face->family_name), FaceText(face->style_name), path));
            FT_Done_Face(face);
        }
    }
}

void a2dFontFreetypeData::ReleaseAllFaces()
{
    for (a2dFontFreetypeData* data : LiveData())
    {
        data->CloseFace();
        data->m_ok = false;
    }
}

// ---------------------------------------------------------------------------------
// Outline conversion
// ---------------------------------------------------------------------------------

bool a2dFreetypeOutlineToVpath(const FT_Outline& outline, a2dVpath& vpath, double x0, double y0, double k)
{
    const FT_Vector* points = outline.points;
    const unsigned char* tags = reinterpret_cast<const unsigned char*>(outline.tags);
    const int pointCount = outline.n_points;
    auto tagOf = [tags](int i) { return tags[i] & 3; };
    auto mx = [x0, k](double px) { return x0 + k * px; };
    auto my = [y0, k](double py) { return y0 + k * py; };

    int first = 0;
    for (int n = 0; n < outline.n_contours; ++n)
    {
        const int last = outline.contours[n];
        if (last < first || last >= pointCount)
            return false;

        FT_Vector start = points[first];
        const int firstTag = tagOf(first);
        if (firstTag == FT_CURVE_TAG_CUBIC)
            return false;
        int limit = last;
        int i = first;
        if (firstTag == FT_CURVE_TAG_CONIC)
        {
            if (tagOf(last) == FT_CURVE_TAG_ON)
            {
                start = points[last];
                --limit;
            }
            else
            {
                start.x = (start.x + points[last].x) / 2;
                start.y = (start.y + points[last].y) / 2;
            }
            // The first point is then visited as a control point.
            i = first - 1;
        }
        const double sx = mx(start.x), sy = my(start.y);
        vpath.MoveTo(sx, sy);

        bool closed = false;
        while (!closed && i < limit)
        {
            ++i;
            const int tag = tagOf(i);
            if (tag == FT_CURVE_TAG_ON)
            {
                vpath.LineTo(mx(points[i].x), my(points[i].y));
                continue;
            }
            if (tag == FT_CURVE_TAG_CONIC)
            {
                double cx = points[i].x, cy = points[i].y;
                for (;;)
                {
                    if (i >= limit)
                    {
                        vpath.QBCurveTo(sx, sy, mx(cx), my(cy));
                        closed = true;
                        break;
                    }
                    ++i;
                    const double px = points[i].x, py = points[i].y;
                    const int next = tagOf(i);
                    if (next == FT_CURVE_TAG_ON)
                    {
                        vpath.QBCurveTo(mx(px), my(py), mx(cx), my(cy));
                        break;
                    }
                    if (next != FT_CURVE_TAG_CONIC)
                        return false;
                    vpath.QBCurveTo(mx((cx + px) / 2.0), my((cy + py) / 2.0), mx(cx), my(cy));
                    cx = px;
                    cy = py;
                }
                continue;
            }
            // Cubic: two control points, then an on-curve point or the contour's end.
            if (i + 1 > limit || tagOf(i + 1) != FT_CURVE_TAG_CUBIC)
                return false;
            const FT_Vector c1 = points[i];
            const FT_Vector c2 = points[i + 1];
            i += 2;
            if (i <= limit)
            {
                vpath.CBCurveTo(mx(points[i].x), my(points[i].y), mx(c1.x), my(c1.y), mx(c2.x), my(c2.y));
                continue;
            }
            vpath.CBCurveTo(sx, sy, mx(c1.x), my(c1.y), mx(c2.x), my(c2.y));
            closed = true;
        }
        vpath.LineTo(sx, sy);
        vpath.Close(a2dVpathSegment::a2dPATHSEG_END_CLOSED);
        first = last + 1;
    }
    return true;
}

// ---------------------------------------------------------------------------------
// a2dFreetypeModule
// ---------------------------------------------------------------------------------

a2dFreetypeModule::a2dFreetypeModule()
{
    AddDependency(wxCLASSINFO(a2dGeneralModule));
}

bool a2dFreetypeModule::OnInit()
{
    return FT_Init_FreeType(&Library()) == 0;
}

void a2dFreetypeModule::OnExit()
{
    a2dFont::GetFontCache().clear();
    a2dFontFreetypeData::ReleaseAllFaces();
    if (Library())
        FT_Done_FreeType(Library());
    Library() = nullptr;
}

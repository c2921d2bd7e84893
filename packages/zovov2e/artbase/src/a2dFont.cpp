#include "artbase/a2dFont.h"

#include "artbase/a2dFontDc.h"
#include "artbase/a2dFontFreetype.h"
#include "artbase/a2dFontStroke.h"
#include "artbase/a2dStockStyles.h"
#include "artbase/a2dVpath.h"

#include <wx/debug.h>
#include <wx/intl.h>

wxIMPLEMENT_CLASS(a2dFont, wxObject);

namespace
{

int& LoadFlags()
{
    static int flags = 0;
    return flags;
}

} // namespace

// ---------------------------------------------------------------------------------
// a2dFontRefData
// ---------------------------------------------------------------------------------

a2dFontRefData::a2dFontRefData() : m_height(1.0), m_desc(0.0), m_lead(0.0), m_ok(false) {}

a2dFontRefData::a2dFontRefData(const a2dFontRefData& other)
    : wxRefCounter(), m_fontinfo(other.m_fontinfo), m_height(other.m_height), m_desc(other.m_desc),
      m_lead(other.m_lead), m_ok(other.m_ok)
{
}

a2dFontRefData::~a2dFontRefData() = default;

void a2dFontRefData::SetSize(double size)
{
    m_fontinfo.SetSize(size);
}

void a2dFontRefData::GetTextExtent(const wxString& text, double& width, double& height, double& descent,
                                   double& externalLeading)
{
    if (!m_ok)
    {
        width = height = descent = externalLeading = 0.0;
        return;
    }
    double w = 0.0;
    const size_t count = text.length();
    for (size_t i = 0; i < count; ++i)
    {
        w += GetWidth(text[i]);
        if (i + 1 < count)
            w += GetKerning(text[i], text[i + 1]);
    }
    const double size = m_fontinfo.GetSize();
    width = w;
    height = size * m_height;
    descent = size * m_desc;
    externalLeading = size * m_lead;
}

// ---------------------------------------------------------------------------------
// a2dFont
// ---------------------------------------------------------------------------------

template <class MakeData>
void a2dFont::ShareCachedOrInstall(const wxString& key, MakeData make)
{
    a2dFontCache& cache = GetFontCache();
    const auto found = cache.find(key);
    if (found != cache.end())
    {
        Ref(found->second);
        return;
    }
    Install(make());
    cache[key] = *this;
}

a2dFont::a2dFont(double size, wxFontFamily family, wxFontStyle style, wxFontWeight weight, bool underline,
                 const wxString& faceName, wxFontEncoding encoding)
{
    const wxFont font(1, family, style, weight, underline, faceName, encoding);
    const wxString key = a2dFontInfo::CreateString(a2dFONT_WXDC, font, size);
    ShareCachedOrInstall(key, [&] {
        return new a2dFontDcData(size, family, style, weight, underline, faceName, encoding);
    });
}

a2dFont::a2dFont(const wxFont& font, double size, a2dFontType type)
{
    if (type == a2dFONT_FREETYPE)
    {
        // Stays null; a null font is never cached.
        wxFAIL_MSG("freetype based on wxFont not enabled");
        return;
    }
    if (type != a2dFONT_WXDC)
    {
        wxFAIL_MSG("wrong font to set a wxFont to");
        return;
    }
    const wxString key = a2dFontInfo::CreateString(a2dFONT_WXDC, font, size);
    ShareCachedOrInstall(key, [&] { return new a2dFontDcData(font, size); });
}

a2dFont::a2dFont(const wxString& filename, double size, bool monoSpaced, double weight)
{
    const wxString key = a2dFontInfo::CreateStrokeString(filename, size, monoSpaced, weight);
    ShareCachedOrInstall(key, [&] { return new a2dFontStrokeData(filename, size, monoSpaced, weight); });
}

a2dFont::a2dFont(const wxString& filename, double size, wxFontEncoding encoding, int faceIndex)
{
    const wxString key = a2dFontInfo::CreateFreetypeString(filename, size, encoding, wxFONTWEIGHT_NORMAL);
    ShareCachedOrInstall(key, [&] { return new a2dFontFreetypeData(filename, size, encoding, faceIndex); });
}

const a2dFontInfo& a2dFont::GetFontInfo() const
{
    if (m_refData)
        return Data()->m_fontinfo;
    static const a2dFontInfo empty;
    return empty;
}

void a2dFont::SetSize(double size)
{
    if (a2dFontRefData* data = Exclusive())
        data->SetSize(size);
}

double a2dFont::GetLineHeight() const
{
    return Ok() ? Data()->GetSize() * Data()->m_height : 0.0;
}

double a2dFont::GetDescent() const
{
    return Ok() ? Data()->GetSize() * Data()->m_desc : 0.0;
}

double a2dFont::GetExternalLeading() const
{
    return Ok() ? Data()->GetSize() * Data()->m_lead : 0.0;
}

bool a2dFont::GetVpath(wxChar c, a2dVpath& vpath, const a2dAffineMatrix& affine) const
{
    return m_refData ? Data()->GetVpath(c, vpath, affine) : false;
}

void a2dFont::GetVpath(const wxString& text, a2dVpath& vpath, double x, double y, int alignment, bool yaxis,
                       const a2dAffineMatrix& matrix) const
{
    if (!m_refData)
        return;
    a2dBoundingBox box = GetTextExtent(text, alignment);
    box.Translate(x, y);
    const double x0 = box.GetMinX();
    const double y0 = box.GetMinY();

    a2dAffineMatrix placement;
    if (!yaxis)
    {
        placement.Translate(0.0, -GetLineHeight());
        placement.FlipYAxis();
    }
    placement.Translate(x0, y0);

    a2dAffineMatrix running = matrix;
    running *= placement;

    a2dFontRefData* data = Data();
    const size_t count = text.length();
    for (size_t i = 0; i < count; ++i)
    {
        const wxChar c = text[i];
        const double width = data->GetWidth(c);
        data->GetVpath(c, vpath, running);
        if (i + 1 == count)
            break;
        const double kerning = data->GetKerning(c, text[i + 1]);
        running *= a2dAffineMatrix(width + kerning, 0.0);
    }
}

a2dBoundingBox a2dFont::GetTextExtent(const wxString& text, int alignment, double* width, double* height,
                                      double* descent, double* externalLeading) const
{
    double w = 0.0, h = 0.0, d = 0.0, l = 0.0;
    if (m_refData)
        Data()->GetTextExtent(text, w, h, d, l);

    double y;
    if (alignment & wxMINY)
        y = 0.0;
    else if (alignment & wxMAXY)
        y = -h;
    else if (alignment & wxBASELINE)
        y = -d;
    else if (alignment & wxBASELINE_CONTRA)
        y = d - h;
    else
        y = -h / 2.0;

    double x = -w / 2.0;
    if (alignment & wxMINX)
        x += w / 2.0;
    if (alignment & wxMAXX)
        x -= w / 2.0;

    if (width)
        *width = w;
    if (height)
        *height = h;
    if (descent)
        *descent = d;
    if (externalLeading)
        *externalLeading = l;
    return a2dBoundingBox(x, y, x + w, y + h);
}

void a2dFont::GetTextExtent(const wxString& text, double& width, double& height, double& descent,
                            double& externalLeading) const
{
    if (!m_refData)
    {
        width = height = descent = externalLeading = 0.0;
        return;
    }
    Data()->GetTextExtent(text, width, height, descent, externalLeading);
}

void a2dFont::GetTextExtent(const wxString& text, double& width, double& height) const
{
    double descent, externalLeading;
    GetTextExtent(text, width, height, descent, externalLeading);
}

void a2dFont::SetDeviceHeight(double height)
{
    switch (GetType())
    {
    case a2dFONT_WXDC:
        static_cast<a2dFontDcData*>(m_refData)->SetDeviceHeight(height);
        break;
    case a2dFONT_FREETYPE:
        static_cast<a2dFontFreetypeData*>(m_refData)->SetDeviceHeight(height);
        break;
    default:
        break;
    }
}

double a2dFont::GetDeviceHeight() const
{
    if (GetType() == a2dFONT_FREETYPE)
        return static_cast<a2dFontFreetypeData*>(m_refData)->GetDeviceHeight();
    return 0.0;
}

double a2dFont::GetStrokeWidth() const
{
    if (GetType() == a2dFONT_STROKED && Ok())
        return static_cast<a2dFontStrokeData*>(m_refData)->GetStrokeWidth();
    return 0.0;
}

double a2dFont::GetWeight() const
{
    if (GetType() == a2dFONT_STROKED)
        return static_cast<a2dFontStrokeData*>(m_refData)->GetWeight();
    return 0.0;
}

void a2dFont::SetWeight(const wxString& weight)
{
    a2dFontRefData* data = Exclusive();
    if (data && data->GetType() == a2dFONT_STROKED)
        static_cast<a2dFontStrokeData*>(data)->SetWeight(weight);
}

void a2dFont::SetWeight(double weight)
{
    if (weight == GetWeight())
        return;
    a2dFontRefData* data = Exclusive();
    if (data && data->GetType() == a2dFONT_STROKED)
        static_cast<a2dFontStrokeData*>(data)->SetWeight(weight);
}

wxFont a2dFont::GetFont() const
{
    if (GetType() == a2dFONT_WXDC)
        return static_cast<a2dFontDcData*>(m_refData)->GetFont();
    wxFAIL_MSG(_("need wxDc font a2dFontDcData"));
    return wxNullFont;
}

a2dGlyph* a2dFont::GetGlyphFreetype(wxChar c) const
{
    if (GetType() == a2dFONT_FREETYPE)
        return static_cast<a2dFontFreetypeData*>(m_refData)->GetGlyph(c);
    wxFAIL_MSG(_("need stroked font a2dFontFreetypeData"));
    return nullptr;
}

a2dVertexList* const* a2dFont::GetGlyphStroke(wxChar c) const
{
    if (GetType() == a2dFONT_STROKED)
        return static_cast<a2dFontStrokeData*>(m_refData)->GetGlyph(c);
    wxFAIL_MSG(_("need stroked font a2dFontStrokeData"));
    return nullptr;
}

void a2dFont::SetFilename(const wxString& filename)
{
    const int type = GetType();
    if (type != a2dFONT_FREETYPE && type != a2dFONT_STROKED)
    {
        wxFAIL_MSG("wrong font to set a filename");
        return;
    }
    // A cached font's data is never changed in place.
    a2dFontRefData* data = Exclusive();
    if (!data)
        return;
    if (type == a2dFONT_FREETYPE)
        static_cast<a2dFontFreetypeData*>(data)->SetFilename(filename);
    else
        static_cast<a2dFontStrokeData*>(data)->SetFilename(filename);
}

wxString a2dFont::GetFilename(bool filenameOnly) const
{
    switch (GetType())
    {
    case a2dFONT_FREETYPE:
        return static_cast<a2dFontFreetypeData*>(m_refData)->GetFilename(filenameOnly);
    case a2dFONT_STROKED:
        return static_cast<a2dFontStrokeData*>(m_refData)->GetFilename(filenameOnly);
    default:
        return wxString();
    }
}

void a2dFont::SetLoadFlags(int flags)
{
    LoadFlags() = flags;
}

int a2dFont::GetLoadFlags()
{
    return LoadFlags();
}

a2dFont a2dFont::CreateFont(const a2dFontInfo& info, bool force)
{
    const wxString key = info.CreateString();
    a2dFontCache& cache = GetFontCache();
    const auto found = cache.find(key);
    if (found != cache.end())
        return found->second;

    a2dFontRefData* data = a2dFontFreetypeData::CreateFont(info, false);
    if (!data)
        data = a2dFontStrokeData::CreateFont(info, false);
    if (!data)
        data = a2dFontDcData::CreateFont(info, false);
    if (!data && !force)
        return a2dFont();
    if (!data)
        data = a2dFontFreetypeData::CreateFont(info, true);
    if (!data)
        data = a2dFontStrokeData::CreateFont(info, true);
    if (!data)
        data = a2dFontDcData::CreateFont(info, true);

    a2dFont font;
    if (data)
        font.Install(data);
    else
        font = DefaultFontOfSize(info.GetSize());
    if (!font.m_refData)
        return font;
    cache[key] = font;
    return font;
}

a2dFont a2dFont::DefaultFontOfSize(double size)
{
    if (!a2dStockDefaultFont || !a2dStockDefaultFont->m_refData)
        return a2dFont();
    // Shares first; setting the size unshares, so the standard font keeps its own.
    a2dFont font = *a2dStockDefaultFont;
    font.SetSize(size);
    return font;
}

a2dFont a2dFont::CreateFont(a2dFontInfo& info, double size)
{
    info.SetSize(size);
    return CreateFont(static_cast<const a2dFontInfo&>(info), false);
}

void a2dFont::GetInfoList(a2dFontInfoList& list)
{
    a2dFontFreetypeData::GetInfoList(list);
    a2dFontStrokeData::GetInfoList(list);
    a2dFontDcData::GetInfoList(list);
}

a2dFontCache& a2dFont::GetFontCache()
{
    static a2dFontCache cache;
    return cache;
}

wxObjectRefData* a2dFont::CreateRefData() const
{
    switch (GetType())
    {
    case a2dFONT_FREETYPE:
        return new a2dFontFreetypeData(wxEmptyString, 0.0, 0, 0);
    case a2dFONT_STROKED:
        return new a2dFontStrokeData(wxEmptyString, 0.0, false, 0.0);
    default:
        return new a2dFontDcData(wxNullFont, 0.0);
    }
}

wxObjectRefData* a2dFont::CloneRefData(const wxObjectRefData* data) const
{
    const a2dFontRefData* fontData = static_cast<const a2dFontRefData*>(data);
    switch (fontData->GetType())
    {
    case a2dFONT_FREETYPE:
        return new a2dFontFreetypeData(*static_cast<const a2dFontFreetypeData*>(fontData));
    case a2dFONT_STROKED:
        return new a2dFontStrokeData(*static_cast<const a2dFontStrokeData*>(fontData));
    case a2dFONT_WXDC:
        return new a2dFontDcData(*static_cast<const a2dFontDcData*>(fontData));
    default:
        return nullptr;
    }
}

void a2dFont::Install(a2dFontRefData* data)
{
    UnRef();
    m_refData = data;
}

a2dFontRefData* a2dFont::Exclusive()
{
    if (!m_refData)
    {
        m_refData = CreateRefData();
    }
    else if (m_refData->GetRefCount() > 1)
    {
        // A kind that cannot copy itself leaves the font null.
        wxObjectRefData* copy = CloneRefData(m_refData);
        UnRef();
        m_refData = copy;
    }
    return Data();
}

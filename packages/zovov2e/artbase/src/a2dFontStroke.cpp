#include "artbase/a2dFontStroke.h"

#include "artbase/a2dGlobal.h"
#include "artbase/a2dVertexList.h"
#include "artbase/a2dVpath.h"
#include "general/a2dNumberText.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace
{

// Every offset of the format is 16 bits wide, so no valid file needs more.
const size_t MaxFileBytes = 1u << 20;
const size_t MaxDescription = 107;

// The headers of a stroke font file, as far as they were found.
struct StrokeHeaders
{
    wxString description;
    wxString code;
    size_t fontHeader = 0;
    unsigned count = 0;
    unsigned first = 0;
    unsigned strokeOffset = 0;
    int top = 0;
    int baseline = 0;
    int bottom = 0;
};

unsigned U16(const std::vector<unsigned char>& bytes, size_t pos)
{
    return bytes[pos] | (static_cast<unsigned>(bytes[pos + 1]) << 8);
}

int S8(unsigned char byte)
{
    return byte < 0x80 ? byte : static_cast<int>(byte) - 256;
}

// A 7-bit two's-complement coordinate.
int Coordinate(unsigned char byte)
{
    const int value = byte & 0x7F;
    return (value & 0x40) ? value - 128 : value;
}

bool ReadFileBytes(const wxString& path, std::vector<unsigned char>& bytes)
{
    wxLogNull noLog;
    if (!wxFileExists(path))
        return false;
    wxFile file(path, wxFile::read);
    if (!file.IsOpened())
        return false;
    const wxFileOffset length = file.Length();
    if (length <= 0)
        return length == 0;
    bytes.resize(static_cast<size_t>(std::min<wxFileOffset>(length, MaxFileBytes)));
    const ssize_t read = file.Read(bytes.data(), bytes.size());
    if (read < 0)
        return false;
    bytes.resize(static_cast<size_t>(read));
    return true;
}

// Signature, description, header size, font code and the font header; false for a
// file that is not a stroke font or ends before its headers.
bool ParseHeaders(const std::vector<unsigned char>& bytes, StrokeHeaders& headers)
{
    static const unsigned char signature[4] = { 0x50, 0x4B, 0x08, 0x08 };
    if (bytes.size() < 8 || !std::equal(signature, signature + 4, bytes.begin()))
        return false;
    size_t pos = 8;
    while (pos < bytes.size() && bytes[pos] != 0x1A)
    {
        if (pos - 8 < MaxDescription)
            headers.description += static_cast<wxChar>(bytes[pos]);
        ++pos;
    }
    if (pos >= bytes.size())
        return false;
    ++pos;
    if (pos + 12 > bytes.size())
        return false;
    headers.fontHeader = U16(bytes, pos);
    headers.code = wxString(reinterpret_cast<const char*>(&bytes[pos + 2]), wxConvISO8859_1, 4);

    const size_t header = headers.fontHeader;
    if (header + 16 > bytes.size() || bytes[header] != '+')
        return false;
    headers.count = U16(bytes, header + 1);
    headers.first = bytes[header + 4];
    headers.strokeOffset = U16(bytes, header + 5);
    headers.top = S8(bytes[header + 8]);
    headers.baseline = S8(bytes[header + 9]);
    headers.bottom = S8(bytes[header + 10]);
    return true;
}

} // namespace

a2dFontStrokeData::a2dFontStrokeData(const wxString& filename, double size, bool monoSpaced, double weight)
    : m_firstChar(0), m_charCount(0), m_capHeight(0), m_weight(0.0), m_monoSpaced(monoSpaced)
{
    m_fontinfo.SetType("Stroke font");
    m_fontinfo.SetSize(size);
    SetWeight(weight);
    SetFilename(filename);
}

a2dFontStrokeData::a2dFontStrokeData(const a2dFontStrokeData& other)
    : a2dFontRefData(other), m_firstChar(0), m_charCount(0), m_capHeight(0), m_weight(other.m_weight),
      m_monoSpaced(other.m_monoSpaced)
{
    m_fontinfo.SetType("Stroke font");
    SetFilename(other.m_filename);
}

a2dFontStrokeData::~a2dFontStrokeData()
{
    ReleaseTables();
}

void a2dFontStrokeData::ReleaseTables()
{
    for (std::vector<a2dVertexList*>& strokes : m_glyphs)
        for (a2dVertexList* stroke : strokes)
            delete stroke;
    m_glyphs.clear();
    m_widths.clear();
    m_firstChar = 0;
    m_charCount = 0;
    m_capHeight = 0;
}

void a2dFontStrokeData::SetFilename(const wxString& filename)
{
    m_ok = false;
    ReleaseTables();
    m_filename = filename;
    if (filename.empty())
        return;

    wxString path = a2dGlobal::GetFontPathList().FindValidPath(filename, true);
    if (path.empty())
        path = filename;
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(path, bytes))
        return;
    StrokeHeaders headers;
    if (!ParseHeaders(bytes, headers))
        return;

    // The cap height divides every coordinate.
    const int capHeight = headers.top - headers.baseline;
    if (capHeight <= 0)
        return;
    const size_t offsets = headers.fontHeader + 16;
    const size_t widths = offsets + 2 * static_cast<size_t>(headers.count);
    if (widths + headers.count > bytes.size())
        return;

    const double H = capHeight;
    m_height = 1.11;
    m_desc = (headers.baseline - headers.bottom + 1.5) / H;
    m_lead = 0.0;
    const double baseline = headers.baseline;
    const double descent = m_desc;
    auto normalized = [H, baseline, descent](int x, int y, double& nx, double& ny)
    {
        nx = x / H;
        ny = (y - baseline) / H + descent;
    };

    m_glyphs.resize(headers.count);
    m_widths.resize(headers.count);
    for (unsigned k = 0; k < headers.count; ++k)
    {
        m_widths[k] = bytes[widths + k];
        std::vector<a2dVertexList*>& strokes = m_glyphs[k];
        a2dVertexList* stroke = new a2dVertexList;
        int penX = 0, penY = 0;
        // Commands that run past the end of the file end the character there.
        size_t pos = headers.fontHeader + headers.strokeOffset + U16(bytes, offsets + 2 * k);
        while (pos + 2 <= bytes.size())
        {
            const unsigned char bx = bytes[pos];
            const unsigned char by = bytes[pos + 1];
            pos += 2;
            const int opcode = ((bx >> 7) << 1) | (by >> 7);
            if (opcode == 0)
                break;
            if (opcode == 1)
                continue;
            const int x = Coordinate(bx);
            const int y = Coordinate(by);
            if (opcode == 2)
            {
                if (!stroke->empty())
                {
                    strokes.push_back(stroke);
                    stroke = new a2dVertexList;
                }
            }
            else
            {
                double nx, ny;
                if (stroke->empty())
                {
                    normalized(penX, penY, nx, ny);
                    stroke->push_back(new a2dLineSegment(nx, ny));
                }
                normalized(x, y, nx, ny);
                stroke->push_back(new a2dLineSegment(nx, ny));
            }
            penX = x;
            penY = y;
        }
        strokes.push_back(stroke);
        strokes.push_back(nullptr);
    }

    m_firstChar = static_cast<uint16_t>(headers.first);
    m_charCount = static_cast<uint16_t>(headers.count);
    m_capHeight = static_cast<uint16_t>(capHeight);
    m_ok = true;
    m_fontinfo.SetName(GetDisplayName(headers.code));
    m_fontinfo.SetExtra(GetFilename(true));
}

wxString a2dFontStrokeData::GetFilename(bool filenameOnly) const
{
    return filenameOnly ? wxFileName(m_filename).GetFullName() : m_filename;
}

void a2dFontStrokeData::SetWeight(const wxString& weight)
{
    m_fontinfo.SetStyle(weight);
    const wxString upper = weight.Upper();
    if (upper == "PIXEL PEN")
    {
        m_weight = 0.0;
        return;
    }
    if (upper == "NORMALIZED PEN")
    {
        m_weight = -1.0;
        return;
    }
    m_weight = -1.0;
    const size_t percent = weight.find('%');
    if (percent == wxString::npos || percent == 0)
        return;
    const size_t blank = weight.rfind(' ', percent - 1);
    const size_t start = blank == wxString::npos ? 0 : blank + 1;
    size_t consumed = 0;
    const double value = a2dTextToDouble(weight.substr(start, percent - start), &consumed);
    // Text before "%" that is no number counts as the normalized pen.
    if (consumed)
        m_weight = value;
}

void a2dFontStrokeData::SetWeight(double weight)
{
    m_weight = weight;
    m_fontinfo.SetStyle(a2dFontInfo::StrokeWeightText(weight));
}

double a2dFontStrokeData::GetStrokeWidth() const
{
    if (!m_ok || m_capHeight == 0)
        return 0.0;
    const double size = m_fontinfo.GetSize();
    if (m_weight == -1.0)
        return size * 1.25 / m_capHeight;
    if (m_weight != 0.0)
        return m_weight * size * 0.01;
    return 0.0;
}

int a2dFontStrokeData::EntryOf(wxChar c) const
{
    if (!m_ok || m_glyphs.empty())
        return -1;
    const unsigned code = static_cast<unsigned>(c) & 0xFF;
    const unsigned end = static_cast<unsigned>(m_firstChar) + m_charCount;
    if (code >= m_firstChar && code < end)
        return static_cast<int>(code - m_firstChar);
    if ('?' >= m_firstChar && '?' < end)
        return '?' - m_firstChar;
    return -1;
}

a2dVertexList* const* a2dFontStrokeData::GetGlyph(wxChar c) const
{
    const int entry = EntryOf(c);
    if (entry < 0 || static_cast<size_t>(entry) >= m_glyphs.size())
        return nullptr;
    return m_glyphs[entry].data();
}

double a2dFontStrokeData::GetWidth(wxChar c)
{
    if (!m_ok || m_widths.empty() || m_capHeight == 0)
        return 0.0;
    const int entry = EntryOf(m_monoSpaced ? wxChar('m') : c);
    if (entry < 0 || static_cast<size_t>(entry) >= m_widths.size())
        return 0.0;
    double width = m_widths[entry] * m_fontinfo.GetSize() / m_capHeight;
    if (m_monoSpaced)
        width *= 0.83;
    return width;
}

bool a2dFontStrokeData::GetVpath(wxChar c, a2dVpath& vpath, const a2dAffineMatrix& affine)
{
    a2dVertexList* const* strokes = GetGlyph(c);
    if (!strokes)
        return true;
    const double size = m_fontinfo.GetSize();
    for (; *strokes; ++strokes)
    {
        bool firstPoint = true;
        for (const a2dVertexList::Item& vertex : **strokes)
        {
            double x, y;
            affine.TransformPoint(vertex->m_x * size, vertex->m_y * size, x, y);
            if (firstPoint)
                vpath.MoveTo(x, y);
            else
                vpath.LineTo(x, y);
            firstPoint = false;
        }
    }
    return true;
}

a2dFontStrokeData* a2dFontStrokeData::CreateFont(const a2dFontInfo& info, bool force)
{
    if (!force && info.GetType().Upper() != "STROKE FONT")
        return nullptr;
    auto tryFile = [&info](const wxString& file) -> a2dFontStrokeData*
    {
        a2dFontStrokeData* data = new a2dFontStrokeData(file, info.GetSize(), false, 0.0);
        data->SetWeight(info.GetStyle());
        if (data->Ok())
            return data;
        data->DecRef();
        return nullptr;
    };
    if (!info.GetExtra().empty())
        if (a2dFontStrokeData* data = tryFile(info.GetExtra()))
            return data;

    a2dFontInfoList list;
    list.DeleteContents(true);
    GetInfoList(list);
    for (const a2dFontInfo* entry : list)
        if (entry->GetName() == info.GetName())
            if (a2dFontStrokeData* data = tryFile(entry->GetExtra()))
                return data;
    const wxString name = info.GetName().Upper();
    for (const a2dFontInfo* entry : list)
    {
        const wxString entryName = entry->GetName().Upper();
        if (entryName.Contains(name) || name.Contains(entryName))
            if (a2dFontStrokeData* data = tryFile(entry->GetExtra()))
                return data;
    }
    return nullptr;
}

void a2dFontStrokeData::GetInfoList(a2dFontInfoList& list)
{
    static const char* const weights[] = { "Pixel Pen",     "Normalized Pen", " 2% of height", " 5% of height",
                                           " 7% of height", "10% of height",  "15% of height", "20% of height" };
    wxLogNull noLog;
    for (const wxString& dirName : a2dGlobal::GetFontDirectories())
    {
        wxDir dir(dirName);
        if (!dir.IsOpened())
            continue;
        wxString file;
        for (bool more = dir.GetFirst(&file, "*.chr", wxDIR_FILES); more; more = dir.GetNext(&file))
        {
            std::vector<unsigned char> bytes;
            StrokeHeaders headers;
            if (!ReadFileBytes(wxFileName(dirName, file).GetFullPath(), bytes) || !ParseHeaders(bytes, headers))
                continue;
            const wxString name = GetDisplayName(headers.code);
            for (const char* weight : weights)
                list.Append(new a2dFontInfo("Stroke font", name, weight, file));
        }
    }
}

wxString a2dFontStrokeData::GetDisplayName(const wxString& code)
{
    static const char* const table[][2] = { { "EURO", "EuroStyle" },  { "GOTH", "Gothic" },
                                            { "LCOM", "Complex" },    { "LITT", "Small" },
                                            { "SANS", "Sans serif" }, { "SCRI", "Script" },
                                            { "SIMP", "Simple" },     { "TRIP", "Triplex" },
                                            { "TSCR", "Triplex Script" }, { "NEN ", "NEN 3094" } };
    for (const auto& entry : table)
        if (code == entry[0])
            return entry[1];
    return code;
}

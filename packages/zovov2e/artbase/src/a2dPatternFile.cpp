#include "artbase/a2dPatternFile.h"

#include "artbase/a2dGlobal.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{

void LogPatternError(const wxString& message)
{
    wxLogError("%s", message);
}

// Pixels past which a pattern image is not decoded: a pattern is a small tile, and
// the size in a file's header, not the file's length, decides what decoding allocates.
const long long maxPatternPixels = 4096LL * 4096LL;

// Whether palette indices of the pixel rows stay below colours; an index past the
// palette makes the decoder read past its colour table.
bool IndicesFit(const unsigned char* row, long long pixels, long long bits, long long colours)
{
    for (long long x = 0; x < pixels; ++x)
    {
        long long index;
        if (bits == 8)
            index = row[x];
        else if (bits == 4)
            index = (x % 2 == 0) ? (row[x / 2] >> 4) : (row[x / 2] & 0x0F);
        else
            index = (row[x / 8] >> (7 - x % 8)) & 1;
        if (index >= colours)
            return false;
    }
    return true;
}

// Whether run-length coded pixels (8 or 4 bits) stay inside the image and the
// palette: a run past a row's end or below the last row makes the decoder write
// past its buffer.
bool RunsFit(const unsigned char* data, size_t length, long long width, long long height, long long bits,
             long long colours)
{
    long long x = 0;
    long long y = 0;
    size_t i = 0;
    auto pixelOk = [&](unsigned char value, long long at)
    {
        const long long index = bits == 8 ? value : (at % 2 == 0 ? value >> 4 : value & 0x0F);
        return index < colours;
    };
    while (i + 1 < length)
    {
        const unsigned count = data[i];
        const unsigned value = data[i + 1];
        i += 2;
        if (count > 0)
        {
            if (y >= height || x + count > width)
                return false;
            for (unsigned k = 0; k < count && k < 2; ++k)
                if (!pixelOk(static_cast<unsigned char>(value), k))
                    return false;
            x += count;
        }
        else if (value == 0)
        {
            x = 0;
            ++y;
        }
        else if (value == 1)
        {
            return true;
        }
        else if (value == 2)
        {
            if (i + 1 >= length)
                return false;
            x += data[i];
            y += data[i + 1];
            i += 2;
            if (x > width || y > height)
                return false;
        }
        else
        {
            const size_t bytes = bits == 8 ? value : (value + 1) / 2;
            if (y >= height || x + value > width || i + bytes > length)
                return false;
            for (unsigned k = 0; k < value; ++k)
                if (!pixelOk(bits == 8 ? data[i + k] : data[i + k / 2], k))
                    return false;
            x += value;
            i += bytes + (bytes % 2);
        }
    }
    return true;
}

// Whether the file at path is a BMP the decoder may be given: its header and, for
// palette images, its pixels are checked first, since the decoder trusts them
// (sizes, palette, runs, pixel data inside the file) and asserts, allocates or
// writes by them. Refused as well: more pixels than a pattern may have.
bool IsDecodableBmp(const wxString& path)
{
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return false;
    const long long fileLength = file.Length();
    if (fileLength < 26 || fileLength > maxPatternPixels * 4 + (1 << 16))
        return false;
    std::vector<unsigned char> bytes(static_cast<size_t>(fileLength));
    if (file.Read(bytes.data(), bytes.size()) != bytes.size())
        return false;
    const unsigned char* header = bytes.data();
    if (header[0] != 'B' || header[1] != 'M')
        return false;
    auto u16 = [header](int at) { return static_cast<long long>(header[at] | (header[at + 1] << 8)); };
    auto u32 = [header](int at)
    {
        return static_cast<long long>(header[at] | (header[at + 1] << 8) | (header[at + 2] << 16) |
                                      (static_cast<uint32_t>(header[at + 3]) << 24));
    };
    auto s32 = [&u32](int at) { return static_cast<long long>(static_cast<int32_t>(static_cast<uint32_t>(u32(at)))); };

    const long long infoSize = u32(14);
    const bool core = infoSize == 12;
    if (!core && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 64 && infoSize != 108 &&
        infoSize != 124)
        return false;
    if (!core && fileLength < 54)
        return false;
    const long long width = core ? u16(18) : s32(18);
    const long long height = core ? u16(20) : std::llabs(s32(22));
    const long long planes = core ? u16(22) : u16(26);
    const long long bits = core ? u16(24) : u16(28);
    const long long compression = core ? 0 : u32(30);
    const long long coloursUsed = core ? 0 : u32(46);
    if (width <= 0 || height <= 0 || width * height > maxPatternPixels || planes != 1)
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    // 0 plain, 1 RLE8, 2 RLE4, 3 bit fields: each only with its own depth.
    if (!(compression == 0 || (compression == 1 && bits == 8) || (compression == 2 && bits == 4) ||
          (compression == 3 && (bits == 16 || bits == 32))))
        return false;
    // Run-length coded images are stored bottom-up only.
    if ((compression == 1 || compression == 2) && s32(22) < 0)
        return false;
    if (coloursUsed > 256 || (bits <= 8 && coloursUsed > (1LL << bits)))
        return false;
    const long long dataOffset = u32(10);
    if (dataOffset < 14 + infoSize || dataOffset >= fileLength)
        return false;
    const long long colours = bits <= 8 ? (coloursUsed ? coloursUsed : (1LL << bits)) : 0;
    // The palette lies between the header and the pixels.
    if (14 + infoSize + colours * (core ? 3 : 4) > dataOffset)
        return false;
    const unsigned char* pixels = header + dataOffset;
    if (compression == 1 || compression == 2)
        return RunsFit(pixels, static_cast<size_t>(fileLength - dataOffset), width, height, bits, colours);
    const long long rowBytes = ((width * bits + 31) / 32) * 4;
    if (dataOffset + rowBytes * height > fileLength)
        return false;
    if (bits <= 8)
        for (long long y = 0; y < height; ++y)
            if (!IndicesFit(pixels + y * rowBytes, width, bits, colours))
                return false;
    return true;
}

} // namespace

wxBitmap a2dLoadPatternImage(const wxString& name, const wxString& owner, wxString& foundPath, bool& missing)
{
    missing = true;
    foundPath.clear();
    wxBitmap bitmap;
    if (name.empty())
    {
        LogPatternError(wxString::Format(_("CVG : bitmap file for %s not specified or empty"), owner));
    }
    else
    {
        a2dPathList& path = a2dGlobal::GetImagePathList();
        foundPath = path.FindValidPath(name, false);
        if (!foundPath.empty())
        {
            wxImage image;
            bool loaded;
            {
                wxLogNull noToolkitMessages;
                loaded = IsDecodableBmp(foundPath) && image.LoadFile(foundPath, wxBITMAP_TYPE_BMP);
            }
            if (loaded)
            {
                bitmap = wxBitmap(image);
                missing = false;
            }
            else
            {
                LogPatternError(wxString::Format(_("CVG : Could not load bitmap %s for %s"), foundPath, owner));
            }
        }
        else
        {
            LogPatternError(wxString::Format(_("CVG : Could not load bitmap \"%s\" for %s from path \"%s\" "), name,
                                             owner, path.GetAsString()));
        }
    }
    if (missing)
    {
        // The stand-in: 32 by 32 pixels cleared to black.
        const wxImage blank(32, 32, true);
        bitmap = wxBitmap(blank);
    }
    return bitmap;
}

bool a2dSavePatternImage(wxString& filename, const wxBitmap& stipple, bool missing, const wxString& owner,
                         const wxString& folder, wxString& value)
{
    if (!filename.empty() && !a2dGlobal::GetImagePathList().FindValidPath(filename, false).empty())
    {
        value = wxFileName(filename).GetFullName();
        return true;
    }
    // The reference read from the document stays as it was.
    if (missing && !filename.empty())
    {
        value = filename;
        return true;
    }

    // Never the working directory: the configured folder, else the drawing's own.
    wxString directory = folder;
    a2dVariablesMap& variables = a2dGeneralGlobal::GetVariablesHash();
    const wxString* layers = variables.GetVariableString("zovov2elayers");
    const wxString* layerfiledir = variables.GetVariableString("layerFileSavePath");
    if (layers && !layers->empty() && layerfiledir && !layerfiledir->empty())
    {
        directory = *layerfiledir;
        if (!wxDirExists(directory))
            wxFileName::Mkdir(directory, 0777, wxPATH_MKDIR_FULL);
    }
    if (filename.empty())
        filename = wxString::Format("canpat_%ld.bmp", a2dNewUniqueId());
    value = wxFileName(filename).GetFullName();
    const wxString target = directory.empty() ? value : directory + "/" + value;

    bool saved = false;
    if (stipple.IsOk() && !directory.empty() && wxDirExists(directory))
    {
        wxLogNull noToolkitMessages;
        saved = stipple.SaveFile(target, wxBITMAP_TYPE_BMP);
    }
    if (!saved)
        LogPatternError(wxString::Format(_("Could not save bitmap %s for %s"), target, owner));
    return saved;
}

wxBitmap a2dLoadPatternFile(const wxString& name, const wxString& owner, wxString& filename, bool& missing)
{
    wxString found;
    wxBitmap image = a2dLoadPatternImage(name, owner, found, missing);
    // name may be filename itself: it is replaced only now.
    filename = found.empty() ? name : found;
    return image;
}

void a2dMaskPattern(wxBitmap& stipple, const wxColour& key)
{
    if (stipple.IsOk() && !stipple.GetMask())
        stipple.SetMask(new wxMask(stipple, key.IsOk() ? key : wxColour(0, 0, 0, 255)));
}

a2dPatternData::a2dPatternData(const wxFileName& filename, const wxString& owner)
    : m_filename(filename.GetFullPath())
{
    wxString found;
    m_stipple = a2dLoadPatternImage(m_filename, owner, found, m_fileMissing);
}

void a2dPatternData::LoadFile(const wxString& filename, const wxString& owner)
{
    m_stipple = a2dLoadPatternFile(filename, owner, m_filename, m_fileMissing);
}

bool a2dPatternData::SaveFile(const wxString& owner, const wxString& folder, wxString& value)
{
    return a2dSavePatternImage(m_filename, m_stipple, m_fileMissing, owner, folder, value);
}

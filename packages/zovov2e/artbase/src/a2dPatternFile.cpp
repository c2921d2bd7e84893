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

namespace
{

void LogPatternError(const wxString& message)
{
    wxLogError("%s", message);
}

// Pixels past which a pattern image is not decoded: a pattern is a small tile, and
// the size in a file's header, not the file's length, decides what decoding allocates.
const long long maxPatternPixels = 4096LL * 4096LL;

// Whether the BMP header of the file at path asks for more pixels than a pattern may
// have. A file too short to tell is left to the decoder.
bool ClaimsTooManyPixels(const wxString& path)
{
    wxFFile file(path, "rb");
    unsigned char header[26] = {};
    if (!file.IsOpened() || file.Read(header, sizeof(header)) != sizeof(header))
        return false;
    auto u16 = [&header](int at) { return static_cast<long long>(header[at] | (header[at + 1] << 8)); };
    auto s32 = [&header](int at)
    {
        const uint32_t v = header[at] | (header[at + 1] << 8) | (header[at + 2] << 16) |
                           (static_cast<uint32_t>(header[at + 3]) << 24);
        return static_cast<long long>(static_cast<int32_t>(v));
    };
    // The oldest info header (12 bytes) has 16-bit sizes, the others 32-bit ones.
    const bool core = u16(14) == 12 && u16(16) == 0;
    const long long width = core ? u16(18) : std::llabs(s32(18));
    const long long height = core ? u16(20) : std::llabs(s32(22));
    return width * height > maxPatternPixels;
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
                loaded = !ClaimsTooManyPixels(foundPath) && image.LoadFile(foundPath, wxBITMAP_TYPE_BMP);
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

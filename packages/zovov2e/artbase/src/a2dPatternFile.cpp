#include "artbase/a2dPatternFile.h"

#include "artbase/a2dGlobal.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace
{

void LogPatternError(const wxString& message)
{
    wxLogError("%s", message);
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
                loaded = image.LoadFile(foundPath, wxBITMAP_TYPE_BMP);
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

wxString a2dSavePatternImage(wxString& filename, const wxBitmap& stipple, bool missing, const wxString& owner)
{
    if (!filename.empty() && !a2dGlobal::GetImagePathList().FindValidPath(filename, false).empty())
        return wxFileName(filename).GetFullName();
    // The reference read from the document stays as it was.
    if (missing && !filename.empty())
        return filename;

    wxString target;
    a2dVariablesMap& variables = a2dGeneralGlobal::GetVariablesHash();
    const wxString* layers = variables.GetVariableString("zovov2elayers");
    const wxString* layerfiledir = variables.GetVariableString("layerFileSavePath");
    if (layers && !layers->empty() && layerfiledir && !layerfiledir->empty())
    {
        if (!wxDirExists(*layerfiledir))
            wxFileName::Mkdir(*layerfiledir, 0777, wxPATH_MKDIR_FULL);
        wxASSERT_MSG(wxDirExists( *layerfiledir ),
                     *layerfiledir + " directory does not exist, and could not be created");
        target = *layerfiledir + "/";
    }
    if (filename.empty())
        filename = wxString::Format("canpat_%ld.bmp", a2dNewUniqueId());
    target += wxFileName(filename).GetFullName();

    bool saved = false;
    if (stipple.IsOk())
    {
        wxLogNull noToolkitMessages;
        saved = stipple.SaveFile(target, wxBITMAP_TYPE_BMP);
    }
    if (!saved)
        LogPatternError(wxString::Format(_("Could not save bitmap %s for %s"), target, owner));
    return wxFileName(filename).GetFullName();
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

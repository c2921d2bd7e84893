#include "artbase/a2dGlobal.h"

#include <wx/filefn.h>
#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(a2dGlobal, a2dGeneralGlobal);

a2dSmrtPtr<a2dGlobal> a2dGlobals;

a2dGlobal::a2dGlobal() = default;

a2dGlobal::~a2dGlobal() = default;

a2dPathList& a2dGlobal::GetFontPathList()
{
    static a2dPathList path = []
    {
        a2dPathList list;
        wxString truetype;
        if (wxGetEnv("TRUETYPE", &truetype) && !truetype.empty())
            list.Add(truetype);
        // Only the general globals' own lookup: no message box when it is not set.
        const wxString artdir =
            a2dTheGeneralGlobal ? a2dTheGeneralGlobal->GetArtDirFromEnvironment(true, true) : wxString();
        if (!artdir.empty())
        {
            list.Add(artdir + "fonts");
            list.Add(artdir + "fonts/liberation-fonts-ttf-2.00.1");
        }
        list.Add("./fonts");
        list.Add("/usr/share/fonts/truetype");
        // Where the system installs the Liberation fonts (the application's defaults).
        list.Add("/usr/share/fonts/truetype/liberation2");
        return list;
    }();
    return path;
}

a2dPathList& a2dGlobal::GetImagePathList()
{
    static a2dPathList path;
    return path;
}

std::vector<wxString> a2dGlobal::GetFontDirectories()
{
    std::vector<wxString> dirs;
    a2dPathList& path = GetFontPathList();
    for (const wxString& entry : path)
    {
        wxString dir = entry;
        if (!path.ExpandPath(dir))
            dir = entry;
        if (wxDirExists(dir))
            dirs.push_back(dir);
    }
    return dirs;
}

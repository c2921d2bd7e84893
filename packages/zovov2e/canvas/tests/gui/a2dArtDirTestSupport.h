// Points the kit's art directory at a given directory (or at none) for a test's
// lifetime: the "ZOVOV2E_ART" variable and both environment values are put back after.
#pragma once

#include "general/a2dGeneralGlobal.h"

#include <wx/utils.h>

namespace a2dArtDirTest
{

class ArtDirGuard
{
public:
    // An empty directory means none is configured.
    explicit ArtDirGuard(const wxString& dir)
    {
        if (const wxString* stored = a2dGeneralGlobal::GetVariablesHash().GetVariableString("ZOVOV2E_ART"))
            m_variable = *stored;
        m_hadArt = wxGetEnv("ZOVOV2E_ART", &m_art);
        m_hadRoot = wxGetEnv("ZOVOV2E", &m_root);
        wxUnsetEnv("ZOVOV2E_ART");
        wxUnsetEnv("ZOVOV2E");
        a2dGeneralGlobal::GetVariablesHash().SetVariableString("ZOVOV2E_ART", dir);
    }
    ~ArtDirGuard()
    {
        a2dGeneralGlobal::GetVariablesHash().SetVariableString("ZOVOV2E_ART", m_variable);
        if (m_hadArt)
            wxSetEnv("ZOVOV2E_ART", m_art);
        if (m_hadRoot)
            wxSetEnv("ZOVOV2E", m_root);
    }
    ArtDirGuard(const ArtDirGuard&) = delete;
    ArtDirGuard& operator=(const ArtDirGuard&) = delete;

private:
    wxString m_variable;
    wxString m_art;
    wxString m_root;
    bool m_hadArt = false;
    bool m_hadRoot = false;
};

// The art directory the build writes the kit's cursors into.
inline wxString BuildArtDir()
{
    return wxString::FromUTF8(PELVO2_ART_DIR);
}

} // namespace a2dArtDirTest

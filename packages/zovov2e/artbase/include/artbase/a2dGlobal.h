// a2dGlobal: the globals of the art-base package: the search path of font files and the
// search path of pattern images. The lists are static, shared by every globals object,
// and exist before the module starts, so that data code can use them without it.
#pragma once

#include "general/a2dGeneralGlobal.h"

#include <vector>

class a2dGlobal : public a2dGeneralGlobal
{
    wxDECLARE_DYNAMIC_CLASS(a2dGlobal);

public:
    a2dGlobal();
    ~a2dGlobal() override;

    // Where font files (*.ttf, *.chr) are looked for. Filled on first use with the
    // directory of "TRUETYPE", the art directory's "fonts" and
    // "fonts/liberation-fonts-ttf-2.00.1", "./fonts", "/usr/share/fonts/truetype" and
    // the Liberation fonts below it; the application may empty it and add its own.
    static a2dPathList& GetFontPathList();
    // Where pattern images are looked for; filled by the application.
    static a2dPathList& GetImagePathList();

    // The directories of the font path that exist, with their references expanded, in
    // list order.
    static std::vector<wxString> GetFontDirectories();
};

// The art-base globals: set by a2dArtBaseModule for the life of the program.
extern a2dSmrtPtr<a2dGlobal> a2dGlobals;

#include "QzModule.h"
#include "QzModuleStore.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "QzCanvasGlobal.h"
#include "QzHabitat.h"
#include "artbase/a2dArtBaseModule.h"
#include "artbase/a2dFill.h"
#include "artbase/a2dFont.h"
#include "artbase/a2dFontFreetype.h"
#include "artbase/a2dGlobal.h"
#include "artbase/a2dStroke.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dText.h"
#include "docview/a2dDocviewGlobal.h"
#include "editor/a2dEditorModule.h"

wxIMPLEMENT_DYNAMIC_CLASS(QzModule, wxModule);

namespace
{

wxString WithSeparator(const wxString& dir)
{
    if (dir.empty() || dir.EndsWith("/"))
        return dir;
    return dir + "/";
}

bool DirExists(const wxString& dir)
{
    return wxFileName::DirExists(dir);
}

a2dFont* MakeFont(const wxString& file, double size)
{
    wxString path = a2dGlobal::GetFontPathList().FindValidPath(file);
    return new a2dFont(path, size);
}

a2dStroke* WideStroke(const wxColour& colour, double width)
{
    a2dStroke* stroke = new a2dStroke(colour, width, a2dSTROKE_SOLID);
    stroke->SetCap(wxCAP_BUTT);
    stroke->SetJoin(wxJOIN_MITER);
    return stroke;
}

template <typename T> void DeleteAndClear(T*& object)
{
    delete object;
    object = nullptr;
}

} // namespace

wxString DeterminePelvo2Root(const wxString& exeDirIn, const wxString& envRoot)
{
    const wxString exeDir = WithSeparator(exeDirIn);
    if (DirExists(exeDir + "art"))
        return exeDir;
    if (envRoot.empty())
    {
        wxFAIL_MSG("Unable to determine path to resources.");
        return exeDir;
    }
    const wxString root = WithSeparator(envRoot);
    if (exeDir.StartsWith(root))
        return root;

    // A sibling tree of the named one that holds the executable and its own "art".
    wxFileName rootName = wxFileName::DirName(root, wxPATH_UNIX);
    const wxFileName exeName = wxFileName::DirName(exeDir, wxPATH_UNIX);
    if (rootName.GetDirCount() > 0)
    {
        rootName.RemoveLastDir();
        const wxString parent = rootName.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR, wxPATH_UNIX);
        const size_t depth = rootName.GetDirCount();
        if (exeDir.StartsWith(parent) && exeName.GetDirCount() > depth)
        {
            const wxString sibling = parent + exeName.GetDirs()[depth] + "/";
            if (DirExists(sibling + "art"))
                return sibling;
        }
    }
    return root;
}

wxString DeterminePelvo2Root()
{
    const wxString exeDir =
        wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR, wxPATH_UNIX);
    wxString envRoot;
    wxGetEnv("PELVO2_ROOT", &envRoot);
    return DeterminePelvo2Root(exeDir, envRoot);
}

QzModule::QzModule()
{
    Pelvo2Root = DeterminePelvo2Root();
    a2dGeneralGlobal::GetVariablesHash().SetVariableString("zovov2elayers", "pelvo2layers.cvg");
    a2dGeneralGlobal::GetVariablesHash().SetVariableString("ZOVOV2E_ART", Pelvo2Root + "art");
    AddDependency(wxCLASSINFO(a2dEditorModule));
    AddDependency(wxCLASSINFO(a2dCanvasModule));
    AddDependency(wxCLASSINFO(a2dDocviewModule));
    AddDependency(wxCLASSINFO(a2dFreetypeModule));
    AddDependency(wxCLASSINFO(a2dArtBaseModule));
}

bool QzModule::OnInit()
{
    QzModuleResources& store = QzModuleStore();
    a2dCanvasGlobals = new QzCanvasGlobal;
    a2dCanvasGlobals->SetHabitat(new a2dHabitat);

    const wxString root = Pelvo2Root;
    a2dPathList& config = a2dGeneralGlobal::GetConfigPath();
    config.Clear();
    config.Add(root + "config");
    a2dPathList& fonts = a2dGlobal::GetFontPathList();
    fonts.Clear();
    fonts.Add("/Fonts/");
    fonts.Add(root + "art/fonts");
    fonts.Add("/usr/share/fonts/truetype");
    a2dPathList& images = a2dGlobal::GetImagePathList();
    images.Clear();
    images.Add(root + "art/bitmaps");
    images.Add(root + "art/layers");
    images.Add(".");
    a2dPathList& layers = a2dCanvasGlobal::GetLayerPathList();
    layers.Clear();
    layers.Add(root + "art/layers");

    wxInitAllImageHandlers();

    store.habitatKvx = new QzHabitatKvx;
    store.habitatOutKvx = new QzHabitatOutKvx;

    store.font220Bold = MakeFont("LiberationSans-Bold.ttf", 2.2 * 100);
    store.font220 = MakeFont("LiberationSans-Regular.ttf", 2.2 * 100);
    store.font190 = MakeFont("LiberationSans-Regular.ttf", 190);
    store.font180 = MakeFont("LiberationSans-Regular.ttf", 180);
    store.font160 = MakeFont("LiberationSans-Regular.ttf", 160);

    store.strokes[0] = WideStroke(wxColour(0, 0, 0), 20);
    store.strokes[1] = WideStroke(wxColour(0, 0, 0), 10);
    store.strokes[2] = new a2dStroke(wxColour(0, 0, 255), 0.0);
    store.strokes[3] = WideStroke(wxColour(0, 128, 0), 20);
    store.strokes[4] = new a2dStroke(wxColour(128, 0, 128), 0.0);
    store.strokes[5] = new a2dStroke(wxColour(255, 255, 0), 0.0);
    store.strokes[6] = new a2dStroke(wxColour(0, 255, 255), 0.0);
    store.strokes[7] = new a2dStroke(wxColour(0, 128, 255), 0.0);
    store.strokes[8] = new a2dStroke(wxColour(255, 102, 0), 0.0);
    store.strokes[9] = new a2dStroke(wxColour(255, 0, 0), 0.0);
    store.fills[0] = new a2dFill(wxColour(230, 230, 230));
    store.fills[1] = new a2dFill(wxColour(255, 255, 255));
    store.fills[2] = new a2dFill(wxColour(25, 154, 239));
    store.colourLightGreen = new wxColour(135, 255, 135);

    const wxString textFontPath = a2dGlobal::GetFontPathList().FindValidPath("LiberationSans-Regular.ttf");
    a2dFont textFont(textFontPath, 2.47 * 100);
    store.habitatKvx->SetFont(textFont);
    store.habitatOutKvx->SetFont(textFont);
    a2dSmrtPtr<a2dText> textTemplate = new a2dText(wxEmptyString, 0, 0, textFont, 0.0);
    store.habitatKvx->SetTextTemplateObject(textTemplate.Get());
    store.habitatOutKvx->SetTextTemplateObject(textTemplate.Get());
    store.habitatKvx->SetAberPolyToArc(100, 1);
    store.habitatOutKvx->SetAberPolyToArc(100, 1);
    return true;
}

void QzModule::OnExit()
{
    QzModuleResources& store = QzModuleStore();
    store.habitatKvx = nullptr;
    store.habitatOutKvx = nullptr;
    DeleteAndClear(store.font220Bold);
    DeleteAndClear(store.font220);
    DeleteAndClear(store.font190);
    DeleteAndClear(store.font180);
    DeleteAndClear(store.font160);
    for (a2dStroke*& stroke : store.strokes)
        DeleteAndClear(stroke);
    for (a2dFill*& fill : store.fills)
        DeleteAndClear(fill);
    DeleteAndClear(store.colourLightGreen);
}


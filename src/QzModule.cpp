#include "QzModule.h"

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
#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dMasterDrawBase.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dText.h"
#include "canvas/a2dToolContr.h"
#include "docview/a2dDocviewGlobal.h"
#include "editor/a2dEditorModule.h"

wxIMPLEMENT_DYNAMIC_CLASS(QzModule, wxModule);

wxString Pelvo2Root;
wxString TextEingangsvariable;
wxString TextAusgangsvariable;
wxString TextLine30(30, '-');
wxString TextLine35(35, '-');
wxString TextDoubleLine35(35, '=');

namespace
{

wxWindow* g_mainFrame = nullptr;
a2dFont* g_font220Bold = nullptr;
a2dFont* g_font220 = nullptr;
a2dFont* g_font190 = nullptr;
a2dFont* g_font180 = nullptr;
a2dFont* g_font160 = nullptr;
a2dStroke* g_strokes[10] = {};
a2dFill* g_fills[3] = {};
wxColour* g_colourLightGreen = nullptr;
a2dSmrtPtr<QzHabitatKvx> g_habitatKvx;
a2dSmrtPtr<QzHabitatOutKvx> g_habitatOutKvx;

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

    g_habitatKvx = new QzHabitatKvx;
    g_habitatOutKvx = new QzHabitatOutKvx;

    g_font220Bold = MakeFont("LiberationSans-Bold.ttf", 2.2 * 100);
    g_font220 = MakeFont("LiberationSans-Regular.ttf", 2.2 * 100);
    g_font190 = MakeFont("LiberationSans-Regular.ttf", 190);
    g_font180 = MakeFont("LiberationSans-Regular.ttf", 180);
    g_font160 = MakeFont("LiberationSans-Regular.ttf", 160);

    g_strokes[0] = WideStroke(wxColour(0, 0, 0), 20);
    g_strokes[1] = WideStroke(wxColour(0, 0, 0), 10);
    g_strokes[2] = new a2dStroke(wxColour(0, 0, 255), 0.0);
    g_strokes[3] = WideStroke(wxColour(0, 128, 0), 20);
    g_strokes[4] = new a2dStroke(wxColour(128, 0, 128), 0.0);
    g_strokes[5] = new a2dStroke(wxColour(255, 255, 0), 0.0);
    g_strokes[6] = new a2dStroke(wxColour(0, 255, 255), 0.0);
    g_strokes[7] = new a2dStroke(wxColour(0, 128, 255), 0.0);
    g_strokes[8] = new a2dStroke(wxColour(255, 102, 0), 0.0);
    g_strokes[9] = new a2dStroke(wxColour(255, 0, 0), 0.0);
    g_fills[0] = new a2dFill(wxColour(230, 230, 230));
    g_fills[1] = new a2dFill(wxColour(255, 255, 255));
    g_fills[2] = new a2dFill(wxColour(25, 154, 239));
    g_colourLightGreen = new wxColour(135, 255, 135);

    const wxString textFontPath = a2dGlobal::GetFontPathList().FindValidPath("LiberationSans-Regular.ttf");
    a2dFont textFont(textFontPath, 2.47 * 100);
    g_habitatKvx->SetFont(textFont);
    g_habitatOutKvx->SetFont(textFont);
    a2dSmrtPtr<a2dText> textTemplate = new a2dText(wxEmptyString, 0, 0, textFont, 0.0);
    g_habitatKvx->SetTextTemplateObject(textTemplate.Get());
    g_habitatOutKvx->SetTextTemplateObject(textTemplate.Get());
    g_habitatKvx->SetAberPolyToArc(100, 1);
    g_habitatOutKvx->SetAberPolyToArc(100, 1);
    return true;
}

void QzModule::OnExit()
{
    g_habitatKvx = nullptr;
    g_habitatOutKvx = nullptr;
    DeleteAndClear(g_font220Bold);
    DeleteAndClear(g_font220);
    DeleteAndClear(g_font190);
    DeleteAndClear(g_font180);
    DeleteAndClear(g_font160);
    for (a2dStroke*& stroke : g_strokes)
        DeleteAndClear(stroke);
    for (a2dFill*& fill : g_fills)
        DeleteAndClear(fill);
    DeleteAndClear(g_colourLightGreen);
}

void SetMainFrame(wxWindow* frame) { g_mainFrame = frame; }
wxWindow* GetMainFrame() { return g_mainFrame; }

const a2dFont* GetFont220Bold() { return g_font220Bold; }
const a2dFont* GetFont220() { return g_font220; }
const a2dFont* GetFont190() { return g_font190; }
const a2dFont* GetFont180() { return g_font180; }
const a2dFont* GetFont160() { return g_font160; }
const a2dStroke* GetStrokeBlackWide() { return g_strokes[0]; }
const a2dStroke* GetStrokeBlackMedium() { return g_strokes[1]; }
const a2dStroke* GetStrokeBlue() { return g_strokes[2]; }
const a2dStroke* GetStrokeGreenWide() { return g_strokes[3]; }
const a2dStroke* GetStrokePurple() { return g_strokes[4]; }
const a2dStroke* GetStrokeYellow() { return g_strokes[5]; }
const a2dStroke* GetStrokeCyan() { return g_strokes[6]; }
const a2dStroke* GetStrokeSkyBlue() { return g_strokes[7]; }
const a2dStroke* GetStrokeOrange() { return g_strokes[8]; }
const a2dStroke* GetStrokeRed() { return g_strokes[9]; }
const a2dFill* GetStrokePaleGrey() { return g_fills[0]; }
const a2dFill* GetStrokeWhite() { return g_fills[1]; }
const a2dFill* GetStrokeLightBlue() { return g_fills[2]; }
const wxColour* GetColourLightGreen() { return g_colourLightGreen; }
QzHabitatKvx* GetHabitatKvx() { return g_habitatKvx.Get(); }
QzHabitatOutKvx* GetHabitatOutKvx() { return g_habitatOutKvx.Get(); }

wxBitmapBundle QzLoadBitmapBundle(const wxString& name, const wxSize& size)
{
    const wxString dir = a2dCanvasGlobals ? a2dCanvasGlobals->GetArtDirFromEnvironment(true, true) + "resources/"
                                          : Pelvo2Root + "art/resources/";
    wxBitmapBundle bundle;
    if (wxFileName::FileExists(dir + name + ".svg"))
        bundle = wxBitmapBundle::FromSVGFile(dir + name + ".svg", size);
    else if (wxFileName::FileExists(dir + name + ".ico"))
        bundle = wxBitmapBundle::FromIconBundle(wxIconBundle(dir + name + ".ico", wxBITMAP_TYPE_ICO));
    else if (wxFileName::FileExists(dir + name + ".png"))
        bundle = wxBitmapBundle::FromFiles(dir, name, "png");
    else if (wxFileName::FileExists(dir + name + ".bmp"))
        bundle = wxBitmapBundle::FromFiles(dir, name, "bmp");
    if (!bundle.IsOk())
    {
        wxLogError("Could not load icon '%s'.", name);
        return wxBitmapBundle();
    }
    return bundle;
}

void PopToolsToMasterTool(a2dToolContr* controller)
{
    if (!controller)
        return;
    a2dSmrtPtr<a2dBaseTool> top = controller->GetFirstTool();
    if (!top)
        return;
    a2dSmrtPtr<a2dBaseTool> popped = top;
    while (popped)
    {
        top = controller->GetFirstTool();
        // The language's cast: the toolkit's first converts to the asked class, which
        // is undefined for a tool of another kind.
        if (dynamic_cast<a2dMasterDrawBase*>(top.Get()))
            return;
        const bool abort = !dynamic_cast<a2dObjectEditTool*>(top.Get());
        popped = nullptr;
        controller->PopTool(popped, abort);
    }
}

#include "QzModule.h"
#include "QzModuleStore.h"

#include <wx/filename.h>
#include <wx/log.h>

#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dMasterDrawBase.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dToolContr.h"

wxString Pelvo2Root;
wxString TextEingangsvariable;
wxString TextAusgangsvariable;
wxString TextLine30(30, '-');
wxString TextLine35(35, '-');
wxString TextDoubleLine35(35, '=');

QzModuleResources& QzModuleStore()
{
    static QzModuleResources store;
    return store;
}

void SetMainFrame(wxWindow* frame) { QzModuleStore().mainFrame = frame; }
wxWindow* GetMainFrame() { return QzModuleStore().mainFrame; }

const a2dFont* GetFont220Bold() { return QzModuleStore().font220Bold; }
const a2dFont* GetFont220() { return QzModuleStore().font220; }
const a2dFont* GetFont190() { return QzModuleStore().font190; }
const a2dFont* GetFont180() { return QzModuleStore().font180; }
const a2dFont* GetFont160() { return QzModuleStore().font160; }
const a2dStroke* GetStrokeBlackWide() { return QzModuleStore().strokes[0]; }
const a2dStroke* GetStrokeBlackMedium() { return QzModuleStore().strokes[1]; }
const a2dStroke* GetStrokeBlue() { return QzModuleStore().strokes[2]; }
const a2dStroke* GetStrokeGreenWide() { return QzModuleStore().strokes[3]; }
const a2dStroke* GetStrokePurple() { return QzModuleStore().strokes[4]; }
const a2dStroke* GetStrokeYellow() { return QzModuleStore().strokes[5]; }
const a2dStroke* GetStrokeCyan() { return QzModuleStore().strokes[6]; }
const a2dStroke* GetStrokeSkyBlue() { return QzModuleStore().strokes[7]; }
const a2dStroke* GetStrokeOrange() { return QzModuleStore().strokes[8]; }
const a2dStroke* GetStrokeRed() { return QzModuleStore().strokes[9]; }
const a2dFill* GetStrokePaleGrey() { return QzModuleStore().fills[0]; }
const a2dFill* GetStrokeWhite() { return QzModuleStore().fills[1]; }
const a2dFill* GetStrokeLightBlue() { return QzModuleStore().fills[2]; }
const wxColour* GetColourLightGreen() { return QzModuleStore().colourLightGreen; }
QzHabitatKvx* GetHabitatKvx() { return QzModuleStore().habitatKvx.Get(); }
QzHabitatOutKvx* GetHabitatOutKvx() { return QzModuleStore().habitatOutKvx.Get(); }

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

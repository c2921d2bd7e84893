// QzModule: the start-up module. Finds the resource root, fills the kit's search
// paths and makes the program-wide fonts, strokes, fills and the two habitats
// before the application starts.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/module.h>
#include <wx/string.h>

class a2dFill;
class a2dFont;
class a2dStroke;
class a2dToolContr;
class QzHabitatKvx;
class QzHabitatOutKvx;
class wxColour;
class wxWindow;

class QzModule : public wxModule
{
    wxDECLARE_DYNAMIC_CLASS(QzModule);

public:
    QzModule();

    bool OnInit() override;
    void OnExit() override;
};

// The resource root, with a trailing separator; empty until the module exists.
extern wxString Pelvo2Root;

// The resource root of an executable in exeDir (with a trailing separator) with
// PELVO2_ROOT set to envRoot (empty when unset): exeDir when it holds "art", else
// the tree named by envRoot or a sibling tree of it holding the executable and "art".
wxString DeterminePelvo2Root(const wxString& exeDir, const wxString& envRoot);
// The same for the running executable and the process environment.
wxString DeterminePelvo2Root();

void SetMainFrame(wxWindow* frame);
wxWindow* GetMainFrame();

const a2dFont* GetFont220Bold();
const a2dFont* GetFont220();
const a2dFont* GetFont190();
const a2dFont* GetFont180();
const a2dFont* GetFont160();
const a2dStroke* GetStrokeBlackWide();
const a2dStroke* GetStrokeBlackMedium();
const a2dStroke* GetStrokeBlue();
const a2dStroke* GetStrokeGreenWide();
const a2dStroke* GetStrokePurple();
const a2dStroke* GetStrokeYellow();
const a2dStroke* GetStrokeCyan();
const a2dStroke* GetStrokeSkyBlue();
const a2dStroke* GetStrokeOrange();
const a2dStroke* GetStrokeRed();
// These three are fills.
const a2dFill* GetStrokePaleGrey();
const a2dFill* GetStrokeWhite();
const a2dFill* GetStrokeLightBlue();
const wxColour* GetColourLightGreen();
QzHabitatKvx* GetHabitatKvx();
QzHabitatOutKvx* GetHabitatOutKvx();

extern wxString TextEingangsvariable;
extern wxString TextAusgangsvariable;
extern wxString TextLine30;
extern wxString TextLine35;
extern wxString TextDoubleLine35;

// A command bitmap of the art directory's "resources/" by name: ".svg" (rendered
// at size), else ".ico", ".png", ".bmp"; the empty bundle with a logged error when
// none can be read.
wxBitmapBundle QzLoadBitmapBundle(const wxString& name, const wxSize& size);

// Ends the tools above the controller's master tool: object-edit tools normally,
// every other one aborted.
void PopToolsToMasterTool(a2dToolContr* controller);

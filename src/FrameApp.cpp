#include "FrameApp.h"

#include "Components/QZArrayString.h"

#include <wx/menu.h>
#include <wx/sizer.h>

#include "AppPelvo.h"
#include "AuiNotebookRegelungen.h"
#include "QzCommandProcessor.h"
#include "canvas/a2dCanvasMenuItems.h"
#include "docview/a2dDocumentCommandProcessor.h"
#include "docview/a2dDocviewGlobal.h"

FrameApp::FrameApp()
    : a2dDocumentFrame(true, nullptr, nullptr, wxID_ANY, "Pelvo2", wxDefaultPosition,
                       wxSize(1024, 768))
{
    m_notebook = new AuiNotebookRegelungen(this, wxID_ANY);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_notebook, 1, wxEXPAND);
    SetSizer(sizer);
    CreateMenuBar();
    SetDropTarget(new FrameAppDropTarget);
}

FrameApp::~FrameApp()
{
    // The history must not keep a menu that goes with the frame.
    if (a2dTheDocviewGlobal && a2dTheDocviewGlobal->GetDocviewCommandProcessor() && m_recentFilesMenu)
        a2dTheDocviewGlobal->GetDocviewCommandProcessor()->FileHistoryRemoveMenu(m_recentFilesMenu);
}

void FrameApp::CreateMenuBar()
{
    wxMenuBar* bar = new wxMenuBar;
    SetMenuBar(bar);
    wxMenu* file = new wxMenu;
    AddCmdMenu(file, a2dDocumentCommandProcessor::CmdMenu_FileNew());
    AddCmdMenu(file, a2dDocumentCommandProcessor::CmdMenu_FileOpen());
    AddCmdMenu(file, a2dDocumentCommandProcessor::CmdMenu_FileClose());
    AddCmdMenu(file, a2dDocumentCommandProcessor::CmdMenu_FileCloseAll());
    AddCmdMenu(file, a2dDocumentCommandProcessor::CmdMenu_FileSave());
    AddCmdMenu(file, a2dDocumentCommandProcessor::CmdMenu_FileSaveAs());
    AddCmdMenu(file, a2dDocumentCommandProcessor::CmdMenu_FileSaveAll());
    file->AppendSeparator();
    AddCmdMenu(file, QzCommandProcessor::CmdMenu_QzPrintSetup());
    AddCmdMenu(file, QzCommandProcessor::CmdMenu_QzPreviewDrawing());
    AddCmdMenu(file, QzCommandProcessor::CmdMenu_QzPrintDrawing());
    file->AppendSeparator();
    // The descriptor is shared: its users see these texts from now on.
    a2dMenuIdItem& import = const_cast<a2dMenuIdItem&>(a2dDocumentCommandProcessor::CmdMenu_FileImport());
    import.SetItemLabel(_("Bild..."));
    import.SetHelp(_("Bild in aktuelles Dokument importieren"));
    wxMenu* importMenu = new wxMenu;
    AddCmdMenu(importMenu, import);
    file->AppendSubMenu(importMenu, _("Importieren"), wxEmptyString);
    wxMenu* exportMenu = new wxMenu;
    AddCmdMenu(exportMenu, QzCommandProcessor::CmdMenu_ImageExport());
    file->AppendSubMenu(exportMenu, _("Exportieren"), wxEmptyString);
    file->AppendSeparator();
    m_recentFilesMenu = new wxMenu;
    file->AppendSubMenu(m_recentFilesMenu, QZ_TR("Zuletzt geöffnete Dateien"), wxEmptyString);
    file->AppendSeparator();
    AddCmdMenu(file, a2dDocumentCommandProcessor::CmdMenu_Exit());
    bar->Append(file, _("&Datei"));

    wxMenu* view = new wxMenu;
    AddCmdMenu(view, QzCommandProcessor::CmdMenu_PageText());
    AddCmdMenu(view, QzCommandProcessor::CmdMenu_PageGrid());
    AddCmdMenu(view, QzCommandProcessor::CmdMenu_SnapGridFineCoarse());
    bar->Append(view, _("&Ansicht"));

    wxMenu* object = new wxMenu;
    AddCmdMenu(object, CmdMenu_Selected_SetExtStyle());
    AddCmdMenu(object, CmdMenu_Selected_SetTextChanges());
    bar->Append(object, _("Objekt"));
}

bool FrameAppDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files)
{
    AppPelvo* app = dynamic_cast<AppPelvo*>(wxTheApp);
    if (!app || app->m_modalHook.IsModalOpen())
        return false;
    app->QueueDroppedFiles(files);
    AppPelvo::QueueOpenFilesEvent();
    return true;
}

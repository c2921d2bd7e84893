#include "FrameApp.h"

#include "Components/QZArrayString.h"

#include <wx/menu.h>
#include <wx/sizer.h>

#include "AppPelvo.h"
#include "AuiNotebookRegelungen.h"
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
    m_recentFilesMenu = new wxMenu;
    file->AppendSubMenu(m_recentFilesMenu, QZ_TR("Zuletzt geöffnete Dateien"), wxEmptyString);
    file->AppendSeparator();
    AddCmdMenu(file, a2dDocumentCommandProcessor::CmdMenu_Exit());
    bar->Append(file, _("&Datei"));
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

#include "AppPelvo.h"

#include "Components/QZArrayString.h"

#include <wx/cmdline.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/snglinst.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include "BibliothekenPanel.h"
#include "ConfigPelvo.h"
#include "FrameApp.h"
#include "QzArtProvider.h"
#include "QzCommandProcessor.h"
#include "QzDrawing.h"
#include "QzModule.h"
#include "QzNotebookConnector.h"
#include "canvas/a2dCanvasGlobal.h"
#include "docview/a2dDocument.h"
#include "docview/a2dDocviewGlobal.h"
#include "general/a2dGeneralGlobal.h"

const wxEventType OpenFilesEventType = wxNewEventType();
const int OpenFilesEventId = wxNewId();

wxIMPLEMENT_CLASS(AppPelvo, wxApp);

wxBEGIN_EVENT_TABLE(AppPelvo, wxApp)
    wx__DECLARE_EVT1(OpenFilesEventType, OpenFilesEventId,
                     wxCommandEventHandler(AppPelvo::OnOpenFilesEvent))
wxEND_EVENT_TABLE()

namespace
{

// Start-up messages: caption "Pelvo2", OK button, warning icon.
void StartupMessage(const wxString& message)
{
    a2dGeneralGlobal::GetUiRunner()->MessageBox(message, "Pelvo2", wxOK | wxICON_WARNING, nullptr);
}

bool UsableName(const wxFileName& name)
{
    return name.HasName() || name.HasExt() || !name.GetPath().empty();
}

} // namespace

AppPelvo::AppPelvo()
{
    SetAppName("Pelvo2");
    SetAppDisplayName("Pelvo2");
    SetVendorName("QZ");
    SetVendorDisplayName("Vandrel");
    // The configuration store forms its own directory names.
    wxStandardPaths::Get().UseAppInfo(wxStandardPaths::AppInfo_None);
    InitStandardPathsFileLayout();
    wxSetEnv("UBUNTU_MENUPROXY", "0");
}

AppPelvo::~AppPelvo()
{
    ConfigPelvo::Destroy();
    delete m_checker;
    m_checker = nullptr;
    delete m_ipcServer;
    m_ipcServer = nullptr;
    m_files.Clear();
    m_notebookConnector = nullptr;
    m_modalHook.Unregister();
}

bool AppPelvo::OnInit()
{
    m_files.Clear();
    if (!wxApp::OnInit())
        return false;

    if (!CheckSingleInstance())
        return false;

    m_notebookConnector = new QzNotebookConnector;
    CreateDocTemplates();
    ApplyConfig();
    InitLanguage();

    FrameApp* frame = new FrameApp;
    SetTopWindow(frame);
    SetMainFrame(frame);

    if (m_commandProcessor)
        m_commandProcessor->SetAllowReopen(false);
    m_notebookConnector->SetFrame(frame, frame->GetNotebook());

    if (ConfigPelvo::Get() && m_commandProcessor)
    {
        wxConfigBase& config = ConfigPelvo::Get()->GetConfig();
        config.SetPath("/History/Files");
        m_commandProcessor->FileHistoryLoad(config);
        config.SetPath("/");
    }
    if (m_commandProcessor)
    {
        m_commandProcessor->FileHistoryUseMenu(frame->GetRecentFilesMenu());
        m_commandProcessor->FileHistoryAddFilesToMenu();
    }

    frame->Show(true);
    frame->Update();

    // The library panel is not built yet, so there are no library files to check.

    OpenFiles();
    m_modalHook.Register();
    return true;
}

int AppPelvo::OnExit()
{
    if (m_notebookConnector)
        m_notebookConnector->DisassociateViewTemplates();
    if (ConfigPelvo::Get())
    {
        wxConfigBase& config = ConfigPelvo::Get()->GetConfig();
        if (m_commandProcessor)
        {
            config.SetPath("/History/Files");
            m_commandProcessor->FileHistorySave(config);
            config.SetPath("/");
        }
        ConfigPelvo::Get()->Write();
    }
    return wxApp::OnExit();
}

void AppPelvo::OnInitCmdLine(wxCmdLineParser& parser)
{
    parser.AddParam("file to load", wxCMD_LINE_VAL_STRING,
                    wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE);
    wxApp::OnInitCmdLine(parser);
}

bool AppPelvo::OnCmdLineParsed(wxCmdLineParser& parser)
{
    if (!wxApp::OnCmdLineParsed(parser))
        return false;
    for (size_t i = 0; i < parser.GetParamCount(); ++i)
        m_files.Add(parser.GetParam(i));
    return true;
}

bool AppPelvo::OnCmdLineHelp(wxCmdLineParser& parser)
{
    parser.Usage();
    return false;
}

bool AppPelvo::OnCmdLineError(wxCmdLineParser&)
{
    return false;
}

bool AppPelvo::ProcessIdle()
{
    // The application's own idle event, log flushing and pending deletions.
    bool needMore = wxAppConsoleBase::ProcessIdle();

    wxIdleEvent event;
    for (wxWindowList::compatibility_iterator node = wxTopLevelWindows.GetFirst(); node;
         node = node->GetNext())
    {
        wxWindow* window = node->GetData();
        if (!window->GetEvtHandlerEnabled() || wxPendingDelete.Member(window))
            continue;
        if (window->SendIdleEvents(event))
            needMore = true;
    }
    wxUpdateUIEvent::ResetUpdateTime();
    return needMore;
}

void AppPelvo::InitLanguage()
{
    m_locale.Init(wxLANGUAGE_DEFAULT, 0);
    wxLanguage language = ConfigPelvo::Get() ? ConfigPelvo::Get()->GetLanguage() : wxLANGUAGE_GERMAN;
    wxTranslations* translations = wxTranslations::Get();
    if (!translations)
    {
        translations = new wxTranslations;
        wxTranslations::Set(translations);
    }
    translations->SetLanguage(language);
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(
        wxFileName(Pelvo2Root + "share/locale/").GetPathWithSep(wxPATH_NATIVE));
    LoadCatalogues(*translations, language);

    // The static text tables of the elements come with their subsystems.
    TextEingangsvariable = _("Eingangsvariable");
    TextAusgangsvariable = _("Ausgangsvariable");
    TranslateHeaderFooterStrings();
}

int AppPelvo::LoadCatalogues(wxTranslations& translations, wxLanguage language)
{
    int reports = 0;
    const bool english = language == wxLANGUAGE_ENGLISH || language == wxLANGUAGE_ENGLISH_US ||
                         language == wxLANGUAGE_ENGLISH_UK;
    if (!translations.AddCatalog("wxstd", wxLANGUAGE_ENGLISH_US) && !english)
    {
        StartupMessage("Language file 'wxstd' couldn't be loaded.\n"
                       "Maybe not all required components are installed.");
        ++reports;
    }
    if (!translations.AddCatalog("zovov2e", wxLANGUAGE_ENGLISH_US))
    {
        StartupMessage("Language file 'zovov2e' couldn't be loaded.\n"
                       "Maybe not all required components are installed.");
        ++reports;
    }
    if (!translations.AddCatalog("pelvo2", wxLANGUAGE_GERMAN))
    {
        StartupMessage("Language file 'pelvo2' couldn't be loaded.\n"
                       "Maybe not all required components are installed.");
        ++reports;
    }
    return reports;
}

void AppPelvo::ReportNotOpened(const wxString& name)
{
    wxString message = QZ_TR("Die Datei %s konnte nicht geöffnet werden!");
    message.Replace("%s", name, false);
    StartupMessage(message);
}

int AppPelvo::OpenFileList(wxArrayString& pending, const std::function<void(const wxString&)>& open,
                           const std::function<void()>& yield)
{
    // Names handed over while the loop yields arrive in pending and wait there
    // for the open-files event queued with them.
    wxArrayString files;
    files.swap(pending);
    int count = 0;
    for (const wxString& entry : files)
    {
        wxFileName name(entry);
        if (UsableName(name) && name.FileExists())
        {
            open(name.GetFullPath());
            ++count;
        }
        else
            ReportNotOpened(entry);
        if (yield)
            yield();
    }
    return count;
}

int AppPelvo::OpenFiles()
{
    if (m_modalHook.IsModalOpen())
    {
        // Kept for when the last modal dialog has closed.
        if (!m_files.empty())
            m_modalHook.CallWhenClosed([] { QueueOpenFilesEvent(); });
        return 0;
    }
    a2dDocumentCommandProcessor* processor =
        a2dTheDocviewGlobal ? a2dTheDocviewGlobal->GetDocviewCommandProcessor() : nullptr;
    return OpenFileList(
        m_files,
        [processor](const wxString& path)
        {
            if (!processor)
                return;
            a2dSmrtPtr<a2dDocument> document;
            processor->FileOpen(document, wxFileName(path),
                                a2dTemplateFlagSet::VISIBLE | a2dTemplateFlagSet::LOAD);
        },
        [] { wxSafeYield(nullptr, true); });
}

void AppPelvo::AcceptDroppedFiles(const wxArrayString& files, wxArrayString& accepted)
{
    for (const wxString& entry : files)
    {
        wxFileName name(entry);
        if (UsableName(name) && name.GetExt() == "pvz" && name.FileExists())
            accepted.Add(entry);
        else
            ReportNotOpened(entry);
    }
}

void AppPelvo::QueueDroppedFiles(const wxArrayString& files)
{
    AcceptDroppedFiles(files, m_files);
}

void AppPelvo::QueueOpenFilesEvent()
{
    if (!wxTheApp)
        return;
    wxWindow* top = wxTheApp->GetTopWindow();
    wxCommandEvent event(OpenFilesEventType, OpenFilesEventId);
    // Before the main frame exists (a start-up message box is up), the application
    // object takes the event itself and opens the files once it runs its loop.
    wxEvtHandler* handler = top ? top->GetEventHandler() : static_cast<wxEvtHandler*>(wxTheApp);
    handler->AddPendingEvent(event);
}

bool AppPelvo::CheckSingleInstance()
{
    m_checker = new wxSingleInstanceChecker;
    if (wxTheApp && m_checker->Create("Pelvo2-" + wxGetUserId()) && m_checker->IsAnotherRunning())
    {
        if (m_files.empty())
            return true;
        QzIpcClientLink link(ConfigPelvo::GetConfigDir() + QzIpcServiceName);
        QzIpcClock clock;
        return QzIpcHandOver(m_files, link, clock) == QzHandOverOutcome::GoOnAlone;
    }

    // A first start on this account has no settings directory yet.
    const wxString dir = ConfigPelvo::GetConfigDir();
    if (!wxFileName::DirExists(dir))
        wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    m_ipcServer = new QzIpcServer(this);
    if (!m_ipcServer->Start(dir + QzIpcServiceName))
    {
        delete m_ipcServer;
        m_ipcServer = nullptr;
        StartupMessage("IPC service could not be created.");
        return false;
    }
    return true;
}

bool AppPelvo::IsIpcBusy() const
{
    return dynamic_cast<wxFrame*>(GetTopWindow()) && m_modalHook.IsModalOpen();
}

void AppPelvo::OnIpcExecute(const wxString& text)
{
    m_files.Clear();
    QzIpcSplitFiles(text, m_files);
}

void AppPelvo::RaiseIpcFrame()
{
    if (wxFrame* frame = dynamic_cast<wxFrame*>(GetTopWindow()))
    {
        frame->Iconize(false);
        frame->Raise();
    }
}

void AppPelvo::OnOpenFilesEvent(wxCommandEvent&)
{
    if (wxFrame* frame = wxDynamicCast(GetTopWindow(), wxFrame))
    {
        frame->Iconize(false);
        frame->Raise();
    }
    OpenFiles();
}

void AppPelvo::CreateDocTemplates()
{
    // From here on the kit's tools take their cursors from the program.
    if (a2dCanvasGlobals)
        a2dCanvasGlobals->SetArtProvider(new QzArtProvider);
    // Habitat styles, snapping, the templates, pin class rules and the font list come
    // with the document templates.
    m_commandProcessor = new QzCommandProcessor(0, true, -1);
    m_commandProcessor->Initialize();
    if (a2dTheDocviewGlobal)
        a2dTheDocviewGlobal->SetDocviewCommandProcessor(m_commandProcessor);
}

void AppPelvo::ApplyConfig()
{
    ConfigPelvo::Create();
    ConfigPelvo::Get()->Read();
    // Applying the settings to the habitats comes with the settings groups.
}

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
#include "QzDisplaySwitches.h"
#include "QzDocument.h"
#include "QzDocumentTemplate.h"
#include "QzHabitat.h"
#include "QzPageSetupDialogData.h"
#include "QzPinClasses.h"
#include "QzView.h"
#include "QZCanvasDocumentIOHandlerImageOut.h"
#include "a2dIOHandlerPelvo.h"
#include "artbase/a2dStockStyles.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dText.h"
#include "docview/a2dDocumentTemplate.h"
#include "docview/a2dViewTemplate.h"
#include "editor/a2dCanvasDocumentIOHandlerImage.h"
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
    TranslateDocTemplatesDescription();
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

bool AppPelvo::CreateDocTemplates()
{
    // From here on the kit's tools take their cursors from the program.
    if (a2dCanvasGlobals)
        a2dCanvasGlobals->SetArtProvider(new QzArtProvider);

    const a2dStroke selectStroke(wxColour(255, 110, 110), 2, a2dSTROKE_SOLID);
    const a2dStroke select2Stroke(wxColour(255, 20, 20), 2, a2dSTROKE_SOLID);
    const a2dFill selectFill(*a2dStockTransparentFill);
    const a2dFill select2Fill(*a2dStockTransparentFill);
    if (QzHabitatOutKvx* outside = GetHabitatOutKvx())
        outside->m_reglerVisible = false;
    for (a2dHabitat* habitat : {static_cast<a2dHabitat*>(GetHabitatOutKvx()), static_cast<a2dHabitat*>(GetHabitatKvx())})
    {
        if (!habitat)
            continue;
        habitat->SetFill(*a2dStockTransparentFill);
        habitat->SetStroke(*a2dStockBlackStroke);
        habitat->SetSelectStroke(selectStroke);
        habitat->SetSelect2Stroke(select2Stroke);
        habitat->SetSelectFill(selectFill);
        habitat->SetSelect2Fill(select2Fill);
        habitat->SetDrawStyle(0x200);
    }

    m_commandProcessor = new QzCommandProcessor(0, true, -1);
    m_commandProcessor->SetPageSetupData(new QzPageSetupDialogData);
    m_commandProcessor->Initialize();
    if (a2dTheDocviewGlobal)
        a2dTheDocviewGlobal->SetDocviewCommandProcessor(m_commandProcessor);

    InstallRestrictionEngine();
    RegisterDocTemplates(*m_commandProcessor, m_notebookConnector.Get());

    InitPinClassRules();
    if (QzHabitatKvx* diagram = GetHabitatKvx())
        if (a2dConnectionGenerator* generator = diagram->GetConnectionGenerator())
        {
            generator->SetRouteMethod(ManhattanEndSegmentsStay);
            generator->SetRerouteOnDrag(true);
        }
    OfferedFonts();
    return true;
}

void AppPelvo::InstallRestrictionEngine()
{
    a2dSmrtPtr<a2dRestrictionEngine> engine = new a2dRestrictionEngine;
    engine->SetSnapThresHold(3);
    engine->SignalChange();
    engine->SetSnapTargetFeatures(0x10830803);
    engine->SignalChange();
    engine->SetSnapSourceFeatures(0x2002803);
    engine->SignalChange();
    engine->SetSnap(true);
    engine->SignalChange();
    engine->SetRotationAngle(1.0);
    engine->SignalChange();
    if (QzHabitatKvx* diagram = GetHabitatKvx())
        diagram->SetRestrictionEngine(engine.Get());
    if (QzHabitatOutKvx* outside = GetHabitatOutKvx())
        outside->SetRestrictionEngine(engine.Get());
    engine->SetSnapGrid(a2dDistance(1.0), a2dDistance(1.0));
    engine->UpdateInternalSnapDistances();
    engine->SignalChange();
}

void AppPelvo::RegisterDocTemplates(a2dDocumentCommandProcessor& processor, a2dViewConnector* connector)
{
    // One reader and one writer serve drawings and libraries.
    a2dSmrtPtr<a2dIOHandlerPelvoIn> reader = new a2dIOHandlerPelvoIn;
    a2dSmrtPtr<a2dIOHandlerPelvoOut> writer = new a2dIOHandlerPelvoOut;

    a2dSmrtPtr<QzDocumentTemplate> drawings =
        new QzDocumentTemplate(wxS("Pelvo2 Zeichnung"), wxS("*.pvz"), wxEmptyString, wxS("pvz"), wxS("QzDocument"),
                               wxCLASSINFO(QzDocument), connector, 13, reader.Get(), writer.Get());
    drawings->SetPageSetupData(nullptr);
    processor.AssociateDocTemplate(drawings.Get());

    a2dSmrtPtr<QzDocumentTemplate> libraries =
        new QzDocumentTemplate(wxS("Pelvo2 Zeichnung"), wxS("*.lib"), wxEmptyString, wxS("lib"), wxS("QzDocument"),
                               wxCLASSINFO(QzDocument), connector, 9, reader.Get(), writer.Get());
    libraries->SetPageSetupData(nullptr);
    processor.AssociateDocTemplate(libraries.Get());

    a2dSmrtPtr<a2dCanvasDocumentIOHandlerImageIn> pngReader = new a2dCanvasDocumentIOHandlerImageIn(wxBITMAP_TYPE_PNG);
    a2dSmrtPtr<QZCanvasDocumentIOHandlerImageOut> pngWriter = new QZCanvasDocumentIOHandlerImageOut(wxBITMAP_TYPE_PNG);
    pngWriter->SetYaxis(false);
    a2dSmrtPtr<a2dDocumentTemplate> images =
        new a2dDocumentTemplate(wxS("PNG Datei"), wxS("*.png"), wxEmptyString, wxS("png"), wxS("QzDocument"),
                                wxCLASSINFO(QzDocument), connector, 49, pngReader.Get(), pngWriter.Get());
    processor.AssociateDocTemplate(images.Get());

    a2dSmrtPtr<a2dViewTemplate> views =
        new a2dViewTemplate(wxS("Pelvo2 Zeichnung"), wxS("QzDocument"), wxS("Drawing View NoteBook Page"),
                            wxCLASSINFO(QzView), connector, 61, wxSize(100, 400));
    views->SetPageSetupData(nullptr);
    if (connector)
        connector->AssociateViewTemplate(views.Get());
    processor.AssociateViewTemplate(views.Get());
}

const wxArrayString& AppPelvo::OfferedFontFamilies()
{
    static const wxArrayString families = [] {
        wxArrayString names;
        for (const char* name : {"Arial", "Comic Sans MS", "Georgia", "Impact", "Lucida Sans", "Palatino Linotype",
                                 "Tahoma", "Times New Roman", "Trebuchet MS", "Verdana", "Liberation Sans",
                                 "Liberation Serif", "Liberation Mono", "DejaVu Sans", "DejaVu Sans Mono",
                                 "DejaVu Serif"})
            names.Add(name);
        return names;
    }();
    return families;
}

const std::vector<a2dFontInfo>& AppPelvo::OfferedFonts()
{
    // Built once, from the fonts found at the first call.
    static const std::vector<a2dFontInfo> offered = [] {
        std::vector<a2dFontInfo> kept;
        a2dFontInfoList found;
        found.DeleteContents(true);
        a2dFont::GetInfoList(found);
        for (const a2dFontInfo* info : found)
            if (info->GetType() == wxS("Freetype font") && OfferedFontFamilies().Index(info->GetName()) != wxNOT_FOUND)
                kept.push_back(*info);
        return kept;
    }();
    return offered;
}

void AppPelvo::ApplyConfig()
{
    ConfigPelvo::Create();
    ConfigPelvo::Get()->Read();
    ApplySettings(*ConfigPelvo::Get());
}

void AppPelvo::ApplySettings(ConfigPelvo& config)
{
    QzShowPageNumbers = config.m_showPageNumbers;
    QzShowPageGrid = config.m_showPageGrid;
    QzShowDrawingGrid = config.m_showDrawingGrid;

    QzHabitatKvx* diagram = GetHabitatKvx();
    QzHabitatOutKvx* outside = GetHabitatOutKvx();
    if (a2dRestrictionEngine* engine = diagram ? diagram->GetRestrictionEngine() : nullptr)
    {
        const double step = QzShowDrawingGrid ? 1.0 : 0.1;
        engine->SetSnapGrid(a2dDistance(step), a2dDistance(step));
        engine->UpdateInternalSnapDistances();
        engine->SignalChange();
    }
    for (a2dHabitat* habitat : {static_cast<a2dHabitat*>(diagram), static_cast<a2dHabitat*>(outside)})
        if (habitat)
        {
            habitat->SetFill(config.m_globalFill);
            habitat->SetStroke(config.m_globalStroke);
        }

    a2dSmrtPtr<a2dText> text = new a2dText(wxEmptyString, 0, 0, config.m_textFont, 0.0);
    text->SetAlignment(9);
    text->SetFill(*a2dStockTransparentFill);
    text->SetStroke(*a2dStockBlackStroke);
    text->SetTextFlags(config.m_textFlags);
    if (config.m_textAlignment != 9)
        text->SetAlignment(config.m_textAlignment);
    for (a2dHabitat* habitat : {static_cast<a2dHabitat*>(diagram), static_cast<a2dHabitat*>(outside)})
        if (habitat)
            habitat->SetTextTemplateObject(text.Get());
    for (a2dHabitat* habitat : {static_cast<a2dHabitat*>(outside), static_cast<a2dHabitat*>(diagram)})
        if (habitat)
        {
            habitat->SetTextFill(config.m_textFill);
            habitat->SetTextStroke(config.m_textStroke);
        }
    text->SetTextFlags(text->GetTextFlags() | 0x10);

    config.UpdatePreferredDocTemplates(false);
}

void AppPelvo::TranslateDocTemplatesDescription()
{
    if (m_commandProcessor)
        TranslateDescriptions(*m_commandProcessor);
}

void AppPelvo::TranslateDescriptions(a2dDocumentCommandProcessor& processor)
{
    for (const auto& docTemplate : processor.GetDocTemplates())
        if (docTemplate->GetDocumentTypeName() == wxS("QzDocument"))
            docTemplate->SetDescription(wxGetTranslation(docTemplate->GetDescription()));
}

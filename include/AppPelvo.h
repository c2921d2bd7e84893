// AppPelvo: the application object. Runs the start-up, keeps the files waiting to
// be opened and opens them, saves the file history and the settings at the end.
#pragma once

#include <wx/app.h>
#include <wx/intl.h>

#include <functional>
#include <vector>

#include "artbase/a2dFontInfo.h"

#include "QzIPC.h"
#include "QzModalDialogHook.h"
#include "general/a2dSmrtPtr.h"

class BibliothekenPanel;
class ConfigPelvo;
class a2dDocumentCommandProcessor;
class a2dViewConnector;
class QzCommandProcessor;
class QzNotebookConnector;
class wxSingleInstanceChecker;
class wxTranslations;

// The open-files event: a plain command event of this type and id, queued to the
// top window; the file names travel in AppPelvo::m_files.
extern const wxEventType OpenFilesEventType;
extern const int OpenFilesEventId;

class AppPelvo : public wxApp, public QzIpcHost
{
    wxDECLARE_CLASS(AppPelvo);
    wxDECLARE_EVENT_TABLE();

public:
    AppPelvo();
    ~AppPelvo() override;

    bool OnInit() override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;
    bool OnCmdLineHelp(wxCmdLineParser& parser) override;
    bool OnCmdLineError(wxCmdLineParser& parser) override;
    bool ProcessIdle() override;

    // Locale, message catalogues and translated static texts.
    void InitLanguage();
    // Opens the entries of m_files; answers how many went to the document framework.
    int OpenFiles();
    // Appends the names that can be opened to m_files.
    void QueueDroppedFiles(const wxArrayString& files);
    void OnOpenFilesEvent(wxCommandEvent& event);
    // Art provider, habitat styles, the command processor, snapping, the document and
    // view templates, the pin class rules and the offered fonts; true.
    bool CreateDocTemplates();
    // Reads the settings file and applies it to the display switches and habitats.
    void ApplyConfig();
    // The descriptions of the drawing templates in the loaded language.
    void TranslateDocTemplatesDescription();
    // Queues the open-files event to the top window (to the application object
    // while there is none).
    static void QueueOpenFilesEvent();

    // Single-instance check and hand-over: false when this start ends here.
    bool CheckSingleInstance();

    // The hand-over server's side.
    bool IsIpcBusy() const override;
    void OnIpcExecute(const wxString& text) override;
    void QueueIpcOpenFiles() override { QueueOpenFilesEvent(); }
    void RaiseIpcFrame() override;

    // --- the steps of the operations above, apart so that they run without an
    // application object
    // The open loop of OpenFiles: takes the pending list over (names that arrive
    // while it yields stay in pending for the next event), opens each usable,
    // existing entry through open and reports every other one.
    static int OpenFileList(wxArrayString& pending,
                            const std::function<void(const wxString&)>& open,
                            const std::function<void()>& yield);
    // The names of files that may be dropped: usable, extension exactly "pvz",
    // existing; every other name is reported.
    static void AcceptDroppedFiles(const wxArrayString& files, wxArrayString& accepted);
    // Loads "wxstd", "zovov2e" and "pelvo2" into translations; a catalogue that
    // fails is reported (wxstd not when language is English). Answers the number of
    // reports.
    static int LoadCatalogues(wxTranslations& translations, wxLanguage language);
    // The drawing, library and PNG templates with their readers and writers, and the
    // view template, registered with processor and connector.
    static void RegisterDocTemplates(a2dDocumentCommandProcessor& processor, a2dViewConnector* connector);
    // The snapping engine shared by both habitats.
    static void InstallRestrictionEngine();
    // The settings' display switches, snap step, styles and text template applied to
    // the habitats, and the preferred templates taken over.
    static void ApplySettings(ConfigPelvo& config);
    // Every template of the document type "QzDocument" gets its description translated.
    static void TranslateDescriptions(a2dDocumentCommandProcessor& processor);
    // The sixteen families offered in font lists.
    static const wxArrayString& OfferedFontFamilies();
    // The installed FreeType fonts of those families, found once on the first call.
    static const std::vector<a2dFontInfo>& OfferedFonts();
    // "Die Datei %s konnte nicht geöffnet werden!" for name.
    static void ReportNotOpened(const wxString& name);

    QzModalDialogHook m_modalHook;
    wxLocale m_locale;
    a2dSmrtPtr<QzNotebookConnector> m_notebookConnector;
    QzCommandProcessor* m_commandProcessor = nullptr;
    BibliothekenPanel* m_libraryPanel = nullptr;
    wxArrayString m_files;
    wxSingleInstanceChecker* m_checker = nullptr;
    QzIpcServer* m_ipcServer = nullptr;
};

wxDECLARE_APP(AppPelvo);

// a2dDocumentCommandProcessor: the document manager. A command processor that also
// keeps the document and view templates, the open documents, the current view and
// document, the recent-files history and the default print settings; it creates,
// opens, saves, imports, exports, prints and closes documents from its menu
// commands. One instance lives in the docview globals.
#pragma once

#include <wx/arrstr.h>
#include <wx/event.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/string.h>

#include <memory>
#include <vector>

#include "general/a2dCommandProcessor.h"
#include "general/a2dError.h"
#include "general/a2dMenuIdItem.h"
#include "general/a2dSmrtPtr.h"
#include "docview/a2dCommandEvent.h"
#include "docview/a2dDocument.h"
#include "docview/a2dDocumentTemplate.h"
#include "docview/a2dFileHistory.h"
#include "docview/a2dView.h"
#include "docview/a2dViewEvent.h"
#include "docview/a2dViewTemplate.h"

class wxConfigBase;
class wxMenu;
class wxPageSetupDialogData;
class wxUpdateUIEvent;
class wxWindow;

// The open documents, oldest first.
typedef std::vector<a2dSmrtPtr<a2dDocument>> a2dDocumentList;

// A file dialog through the installed UI runner. selectedPaths receives the chosen
// paths (several with wxFD_MULTIPLE); filterIndex, when given, preselects a filter
// (positive values only) and receives the one chosen. a2dError_Canceled for any
// answer but OK.
a2dError a2dFileSelectorEx(const wxString& message, const wxString& defaultDirectory,
                           const wxString& defaultFileName, int* filterIndex,
                           const wxString& wildcard, int dialogFlags, wxWindow* parent,
                           wxArrayString* selectedPaths, int x = -1, int y = -1);

class a2dDocumentCommandProcessor : public a2dCommandProcessor
{
    wxDECLARE_DYNAMIC_CLASS(a2dDocumentCommandProcessor);
    wxDECLARE_EVENT_TABLE();

public:
    // flags are stored, never interpreted; initialize is not used.
    a2dDocumentCommandProcessor(long flags = 0, bool initialize = true, int maxCommands = -1);
    // Copies flags, page settings, the history's paths, the templates, the remembered
    // templates and the reopen switch; not the documents nor the last directory.
    a2dDocumentCommandProcessor(const a2dDocumentCommandProcessor& other);
    // Closes every document with force.
    ~a2dDocumentCommandProcessor() override;

    // The base's initialisation, then a new file history.
    void Initialize() override;

    // --- the menu commands (built on first use; their ids are fixed for the process)
    static const a2dMenuIdItem& CmdMenu_Exit();
    static const a2dMenuIdItem& CmdMenu_FileClose();
    static const a2dMenuIdItem& CmdMenu_FileCloseAll();
    static const a2dMenuIdItem& CmdMenu_FileOpen();
    static const a2dMenuIdItem& CmdMenu_FileNew();
    static const a2dMenuIdItem& CmdMenu_FileSave();
    static const a2dMenuIdItem& CmdMenu_FileSaveAll();
    static const a2dMenuIdItem& CmdMenu_FileSaveAs();
    static const a2dMenuIdItem& CmdMenu_FileImport();
    static const a2dMenuIdItem& CmdMenu_FileExport();
    static const a2dMenuIdItem& CmdMenu_FileRevert();
    static const a2dMenuIdItem& CmdMenu_CreateView();
    static const a2dMenuIdItem& CmdMenu_Print();
    static const a2dMenuIdItem& CmdMenu_Preview();
    static const a2dMenuIdItem& CmdMenu_PrintView();
    static const a2dMenuIdItem& CmdMenu_PreviewView();
    static const a2dMenuIdItem& CmdMenu_PrintDocument();
    static const a2dMenuIdItem& CmdMenu_PreviewDocument();
    static const a2dMenuIdItem& CmdMenu_PrintSetup();
    static const a2dMenuIdItem& CmdMenu_EmptyDocument();

    // --- overridable operations
    // Called by Exit between its two closing passes; subclasses save settings here.
    virtual void PrepareForExit();
    // Submits command to the current document's command processor.
    virtual bool SubmitToDocument(a2dCommand* command, bool storeIt = true);
    // documentFlags 1: a new document; 2: path given, no file dialog.
    virtual a2dError CreateDocument(const wxString& path, a2dDocumentFlagMask documentFlags = 0,
                                    a2dDocumentTemplate* wantedTemplate = nullptr,
                                    int dialogFlags = wxFD_OPEN,
                                    a2dTemplateFlagMask templateMask = a2dTemplateFlagSet::VISIBLE);
    // A view through the view template SelectViewType chooses; null without one.
    virtual a2dView* CreateView(a2dDocument* document, const wxString& viewTypeName = wxEmptyString,
                                a2dDocumentFlagMask documentFlags = 0,
                                a2dTemplateFlagMask templateMask = a2dTemplateFlagSet::VISIBLE);
    // A file dialog whose wildcard lists the templates that fit templateMask. path is
    // the start directory and receives the directory of the first chosen file;
    // chosenTemplate the template of the chosen filter (or, when opening, the one
    // matching the first file), possibly null.
    virtual a2dError SelectDocumentPath(const wxString& title,
                                        const a2dDocumentTemplateList& docTemplates,
                                        wxString& path, a2dDocumentFlagMask documentFlags,
                                        wxArrayString& selectedPaths,
                                        a2dDocumentTemplate*& chosenTemplate,
                                        int dialogFlags = wxFD_OPEN,
                                        a2dTemplateFlagMask templateMask = a2dTemplateFlagSet::VISIBLE,
                                        const a2dDocumentTemplate* preferredTemplate = nullptr);
    // One template per document type that fits mask; with several the user chooses
    // (null when cancelled).
    virtual a2dDocumentTemplate* SelectDocumentType(bool sort = false,
                                                    a2dTemplateFlagMask mask = a2dTemplateFlagSet::VISIBLE);
    // The first template of docTemplates that accepts path and fits mask.
    virtual a2dDocumentTemplate* FindTemplateForPath(const a2dDocumentTemplateList& docTemplates,
                                                     const wxString& path,
                                                     a2dTemplateFlagMask mask = a2dTemplateFlagSet::VISIBLE);
    // With a view type name the first template of viewTemplates of that name.
    // Otherwise the templates with a view type name that fit mask and serve the
    // document's type; with several the user chooses (null when cancelled).
    virtual a2dViewTemplate* SelectViewType(a2dDocument* document,
                                            const a2dViewTemplateList& viewTemplates,
                                            const wxString& viewTypeName = wxEmptyString,
                                            bool sort = false,
                                            a2dTemplateFlagMask mask = a2dTemplateFlagSet::VISIBLE);
    // Closes every document (a refusal without force keeps it open); true when all
    // closed.
    virtual bool CloseDocuments(bool force = true);
    // "unnamed%d" with a counter that grows by one per call.
    virtual bool MakeDefaultName(wxString& name);
    // The document's printable name, modifiedSuffix when modified, " - " and the
    // application's display name; the display name alone without document.
    virtual wxString MakeFrameTitle(a2dDocument* document,
                                    const wxString& modifiedSuffix = wxEmptyString);

    // --- recent files; every forwarder does nothing without a history
    // Nine entries with menu ids from wxID_FILE1.
    virtual a2dFileHistory* CreateFileHistory();
    virtual a2dFileHistory* GetFileHistory() const { return m_fileHistory.get(); }
    virtual void AddFileToHistory(const wxFileName& file, a2dDocumentTemplate* docTemplate = nullptr,
                                  a2dViewTemplate* viewTemplate = nullptr);
    virtual void RemoveFileFromHistory(size_t i);
    virtual int GetHistoryFilesCount() const;
    virtual a2dFileHistoryItem* GetHistoryFileItem(size_t i) const;
    virtual wxString GetHistoryFile(size_t i) const;
    virtual void FileHistoryUseMenu(wxMenu* menu);
    virtual void FileHistoryRemoveMenu(wxMenu* menu);
    virtual void FileHistoryLoad(wxConfigBase& config);
    virtual void FileHistorySave(wxConfigBase& config);
    virtual void FileHistoryAddFilesToMenu();
    virtual void FileHistoryAddFilesToMenu(wxMenu* menu);

    // Makes view current (null keeps the current view) and its document current.
    virtual void SetCurrentView(a2dView* view);

    // --- templates
    // Appends the template unless the list holds it already.
    void AssociateDocTemplate(a2dDocumentTemplate* docTemplate);
    void DisassociateDocTemplate(a2dDocumentTemplate* docTemplate);
    void AssociateViewTemplate(a2dViewTemplate* viewTemplate);
    void DisassociateViewTemplate(a2dViewTemplate* viewTemplate);
    const a2dDocumentTemplateList& GetDocTemplates() const { return m_docTemplates; }
    const a2dViewTemplateList& GetViewTemplates() const { return m_viewTemplates; }
    // FindTemplateForPath over every template, visible ones only.
    a2dDocumentTemplate* FindTemplateForPath(const wxString& path)
    {
        return FindTemplateForPath(m_docTemplates, path, a2dTemplateFlagSet::VISIBLE);
    }
    // CloseDocuments, then both template lists are emptied when all closed.
    bool Clear(bool force = true);

    // --- documents and views
    // Appends document unless it is there, and makes it current.
    void AddDocument(a2dDocument* document);
    void RemoveDocument(a2dDocument* document);
    // Registers a document the caller built; a2dError_NoDocTemplateRef when no
    // template serves its type.
    a2dError AddCreatedDocument(a2dDocument* document, bool sendPreAddEvent = false,
                                bool sendPostCreateEvent = false,
                                a2dDocumentFlagMask documentFlags = 0,
                                a2dTemplateFlagMask templateMask = a2dTemplateFlagSet::VISIBLE);
    a2dView* AddDocumentAndView(a2dDocument* document, const wxString& viewTypeName = wxEmptyString,
                                a2dDocumentFlagMask documentFlags = 0,
                                a2dTemplateFlagMask templateMask = a2dTemplateFlagSet::VISIBLE);
    const a2dDocumentList& GetDocuments() const { return m_docs; }
    a2dDocument* GetCurrentDocument() const { return m_currentDocument.Get(); }
    a2dView* GetCurrentView() const { return m_currentView; }
    a2dCommandProcessor* GetCurrentDocumentCommandProcessor() const;
    void SetCurrentDocument(a2dDocument* document);
    // Forgets view when it is the current view (or any current view for null); views
    // call this when they are destroyed.
    void ClearCurrentView(a2dView* view = nullptr);

    unsigned int GetMaxDocsOpen() const { return m_maxDocsOpen; }
    void SetMaxDocsOpen(unsigned int maxDocsOpen) { m_maxDocsOpen = maxDocsOpen; }
    // When off, opening a file an open document has activates that document.
    bool GetAllowReopen() const { return m_allowReopen; }
    void SetAllowReopen(bool allowReopen) { m_allowReopen = allowReopen; }
    // The templates last chosen for opening, importing and exporting; null when none
    // was chosen or it is gone.
    a2dDocumentTemplate* GetLastOpenTemplate() const { return m_lastOpenTemplate.Get(); }
    void SetLastOpenTemplate(a2dDocumentTemplate* docTemplate) { m_lastOpenTemplate = docTemplate; }
    a2dDocumentTemplate* GetLastImportTemplate() const { return m_lastImportTemplate.Get(); }
    void SetLastImportTemplate(a2dDocumentTemplate* docTemplate) { m_lastImportTemplate = docTemplate; }
    a2dDocumentTemplate* GetLastExportTemplate() const { return m_lastExportTemplate.Get(); }
    void SetLastExportTemplate(a2dDocumentTemplate* docTemplate) { m_lastExportTemplate = docTemplate; }
    const wxString& GetLastDirectory() const { return m_lastDirectory; }
    void SetLastDirectory(const wxString& directory) { m_lastDirectory = directory; }
    bool GetBusyExit() const { return m_busyExit; }
    long GetManagerFlags() const { return m_managerFlags; }

    // --- file commands
    void OnMenu(wxCommandEvent& event);
    // document receives the new document (null on failure).
    a2dError FileNew(a2dSmrtPtr<a2dDocument>& document,
                     a2dTemplateFlagMask templateMask = a2dTemplateFlagSet::VISIBLE);
    // An empty file name lets the user choose the file.
    a2dError FileOpen(a2dSmrtPtr<a2dDocument>& document, const wxFileName& file,
                      a2dTemplateFlagMask templateMask = a2dTemplateFlagSet::VISIBLE |
                                                         a2dTemplateFlagSet::LOAD);
    a2dError FilesOpen(const wxString& path = wxEmptyString, int dialogFlags = wxFD_MULTIPLE | wxFD_OPEN,
                       a2dTemplateFlagMask templateMask = a2dTemplateFlagSet::VISIBLE |
                                                          a2dTemplateFlagSet::LOAD);
    // Opens file unless an open document has it and is up to date; then that
    // document gets one more view.
    a2dError FileOpenCheck(a2dSmrtPtr<a2dDocument>& document, const wxFileName& file,
                           bool flag = true);
    bool FileClose(bool force = false);
    bool FileSave();
    bool FileSaveAll();
    bool FileSaveAs(const wxFileName& file = wxFileName(), unsigned int flags = 0);
    bool FileRevert();
    // flags 2: use file as given, no file dialog.
    bool FileImport(const wxFileName& file = wxFileName(), const wxString& description = wxEmptyString,
                    unsigned int flags = 0);
    bool FileExport(const wxFileName& file = wxFileName(), const wxString& description = wxEmptyString,
                    unsigned int flags = 0);
    bool Exit(bool force = false);

    // --- printing; kinds 3/4 print and preview the view, 5/6 the document, 9 page setup
    bool Print(int printKind = 3);
    bool Preview(int printKind = 4);
    bool PrintSetup(int printKind = 9);
    // The settings of the current view's or document's template for kind, else the
    // manager's.
    wxPageSetupDialogData* GetPageSetupData(int printKind = 0) const;
    // Owns data; the previous settings are deleted.
    void SetPageSetupData(wxPageSetupDialogData* data);
    wxPageSetupDialogData GetDefaultPrintSettings();

    // The parent of the manager's dialogs: the dialog or frame around the window that
    // has the focus, else the application's top window.
    wxWindow* FindDialogParent();

protected:
    // After a save: the directory becomes the last one and the template's, the file
    // goes into the history.
    void RememberSavedFile(a2dDocument* document);

    // The oldest document is closed when the limit is reached; false when it refuses.
    bool MakeRoomForDocument();
    // Sends one of the manager's own events about document.
    void SendDocumentEvent(wxEventType type, a2dDocument* document);
    // The page settings Print and Preview use.
    wxPageSetupDialogData* PrintSettings() const;

    struct TransferKind;
    bool FileTransfer(const TransferKind& kind, const wxFileName& file,
                      const wxString& description, unsigned int flags);

    void OnUpdateMenu(wxUpdateUIEvent& event);
    void OnActivateView(a2dViewEvent& event);
    void OnAddView(a2dDocumentEvent& event);
    void OnRemoveView(a2dDocumentEvent& event);
    void OnCannotOpenDocument(a2dCommandEvent& event);

    long m_managerFlags;
    int m_defaultNameCounter = 1;
    unsigned int m_maxDocsOpen = 10000;
    a2dDocumentList m_docs;
    a2dDocumentTemplateList m_docTemplates;
    a2dViewTemplateList m_viewTemplates;
    a2dView* m_currentView = nullptr;
    // Cleared when the document dies: a document made current through its view need
    // not be one of m_docs.
    a2dAutoZeroPtr<a2dDocument> m_currentDocument;
    std::unique_ptr<a2dFileHistory> m_fileHistory;
    wxString m_lastDirectory;
    // Cleared when the template dies.
    a2dAutoZeroPtr<a2dDocumentTemplate> m_lastImportTemplate;
    a2dAutoZeroPtr<a2dDocumentTemplate> m_lastExportTemplate;
    a2dAutoZeroPtr<a2dDocumentTemplate> m_lastOpenTemplate;
    bool m_busyExit = false;
    bool m_allowReopen = true;
    wxPageSetupDialogData* m_pageSetupData = nullptr;
};

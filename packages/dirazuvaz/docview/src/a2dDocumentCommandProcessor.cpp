// The document manager: its registrations, templates, documents and views. The
// file commands are in a2dDocumentCommandProcessorCommands.cpp.
#include "docview/a2dDocumentCommandProcessor.h"
#include "docview/a2dDocument.h"
#include "docview/a2dDocviewGlobal.h"
#include "docview/a2dView.h"
#include "general/a2dUiRunner.h"

#include "a2dDocviewInternal.h"

#include <wx/cmndata.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/window.h>

#include <algorithm>

using namespace a2dDocviewInternal;

// The manager's own event types, allocated before its event table is built.
wxDEFINE_EVENT(wxEVT_DOCUMENT_ADDED, a2dCommandEvent);
wxDEFINE_EVENT(wxEVT_DOCUMENT_REMOVED, a2dCommandEvent);
wxDEFINE_EVENT(wxEVT_CURRENT_DOCUMENT_CHANGED, a2dCommandEvent);
wxDEFINE_EVENT(wxEVT_DOCUMENT_LOAD_FAILED, a2dCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(a2dDocumentCommandProcessor, a2dCommandProcessor);

// ----------------------------------------------------------------------------
// menu commands
// ----------------------------------------------------------------------------

#define A2D_DOCVIEW_MENU_ITEM(name, label, help)                             \
    const a2dMenuIdItem& a2dDocumentCommandProcessor::name()                 \
    {                                                                        \
        static const a2dMenuIdItem item(wxS(#name), wxS(label), wxS(help));  \
        return item;                                                         \
    }

A2D_DOCVIEW_MENU_ITEM(CmdMenu_Exit, "&Exit\tAlt-X", "Exit application")
A2D_DOCVIEW_MENU_ITEM(CmdMenu_FileClose, "&Close", "Close current file")
A2D_DOCVIEW_MENU_ITEM(CmdMenu_FileCloseAll, "&Close All", "Close all open files")
A2D_DOCVIEW_MENU_ITEM(CmdMenu_FileOpen, "&Open", "Open existing file")
A2D_DOCVIEW_MENU_ITEM(CmdMenu_FileNew, "&New", "Create new file")
A2D_DOCVIEW_MENU_ITEM(CmdMenu_FileSave, "Save", "Save file")
A2D_DOCVIEW_MENU_ITEM(CmdMenu_FileSaveAll, "&Save All", "Save all open files")
A2D_DOCVIEW_MENU_ITEM(CmdMenu_FileSaveAs, "Save &As", "Save file with different Name")
A2D_DOCVIEW_MENU_ITEM(CmdMenu_FileImport, "&Import", "Import file into current document")
A2D_DOCVIEW_MENU_ITEM(CmdMenu_FileExport, "&Export", "Export file to formatX")
A2D_DOCVIEW_MENU_ITEM(CmdMenu_FileRevert, "&Revert", "reload file")
A2D_DOCVIEW_MENU_ITEM(CmdMenu_CreateView, "&CreateView", "create a view on current document")
A2D_DOCVIEW_MENU_ITEM(CmdMenu_Print, "Print", "&Print")
A2D_DOCVIEW_MENU_ITEM(CmdMenu_Preview, "Preview", "Preview")
A2D_DOCVIEW_MENU_ITEM(CmdMenu_PrintView, "Print View", "Print View")
A2D_DOCVIEW_MENU_ITEM(CmdMenu_PreviewView, "Preview View", "Preview Print View")
A2D_DOCVIEW_MENU_ITEM(CmdMenu_PrintDocument, "Print Document", "Print Document")
A2D_DOCVIEW_MENU_ITEM(CmdMenu_PreviewDocument, "Preview Document", "Preview Print Document")
A2D_DOCVIEW_MENU_ITEM(CmdMenu_PrintSetup, "Print Setup", "Setup Print")
A2D_DOCVIEW_MENU_ITEM(CmdMenu_EmptyDocument, "Empty Document", "Remove contents of document")

#undef A2D_DOCVIEW_MENU_ITEM

// The table calls the item getters in the order of the menu commands, so that the
// items are built (and get their ids) in that order at program start.
wxBEGIN_EVENT_TABLE(a2dDocumentCommandProcessor, a2dCommandProcessor)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_Exit().GetId(), a2dDocumentCommandProcessor::OnMenu)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_FileClose().GetId(), a2dDocumentCommandProcessor::OnMenu)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_FileCloseAll().GetId(), a2dDocumentCommandProcessor::OnMenu)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_FileOpen().GetId(), a2dDocumentCommandProcessor::OnMenu)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_FileNew().GetId(), a2dDocumentCommandProcessor::OnMenu)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_FileSave().GetId(), a2dDocumentCommandProcessor::OnMenu)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_FileSaveAll().GetId(), a2dDocumentCommandProcessor::OnMenu)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_FileSaveAs().GetId(), a2dDocumentCommandProcessor::OnMenu)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_FileImport().GetId(), a2dDocumentCommandProcessor::OnMenu)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_FileExport().GetId(), a2dDocumentCommandProcessor::OnMenu)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_FileRevert().GetId(), a2dDocumentCommandProcessor::OnMenu)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_CreateView().GetId(), a2dDocumentCommandProcessor::OnMenu)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_Print().GetId(), a2dDocumentCommandProcessor::OnMenu)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_Preview().GetId(), a2dDocumentCommandProcessor::OnMenu)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_PrintView().GetId(), a2dDocumentCommandProcessor::OnMenu)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_PreviewView().GetId(), a2dDocumentCommandProcessor::OnMenu)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_PrintDocument().GetId(), a2dDocumentCommandProcessor::OnMenu)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_PreviewDocument().GetId(), a2dDocumentCommandProcessor::OnMenu)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_PrintSetup().GetId(), a2dDocumentCommandProcessor::OnMenu)
    EVT_MENU(a2dDocumentCommandProcessor::CmdMenu_EmptyDocument().GetId(), a2dDocumentCommandProcessor::OnMenu)

    EVT_UPDATE_UI(a2dDocumentCommandProcessor::CmdMenu_FileOpen().GetId(), a2dDocumentCommandProcessor::OnUpdateMenu)
    EVT_UPDATE_UI(a2dDocumentCommandProcessor::CmdMenu_FileClose().GetId(), a2dDocumentCommandProcessor::OnUpdateMenu)
    EVT_UPDATE_UI(a2dDocumentCommandProcessor::CmdMenu_FileCloseAll().GetId(), a2dDocumentCommandProcessor::OnUpdateMenu)
    EVT_UPDATE_UI(a2dDocumentCommandProcessor::CmdMenu_FileRevert().GetId(), a2dDocumentCommandProcessor::OnUpdateMenu)
    EVT_UPDATE_UI(a2dDocumentCommandProcessor::CmdMenu_FileNew().GetId(), a2dDocumentCommandProcessor::OnUpdateMenu)
    EVT_UPDATE_UI(a2dDocumentCommandProcessor::CmdMenu_FileSave().GetId(), a2dDocumentCommandProcessor::OnUpdateMenu)
    EVT_UPDATE_UI(a2dDocumentCommandProcessor::CmdMenu_FileSaveAll().GetId(), a2dDocumentCommandProcessor::OnUpdateMenu)
    EVT_UPDATE_UI(a2dDocumentCommandProcessor::CmdMenu_FileSaveAs().GetId(), a2dDocumentCommandProcessor::OnUpdateMenu)
    EVT_UPDATE_UI(a2dDocumentCommandProcessor::CmdMenu_CreateView().GetId(), a2dDocumentCommandProcessor::OnUpdateMenu)
    EVT_UPDATE_UI(wxID_UNDO, a2dDocumentCommandProcessor::OnUpdateMenu)
    EVT_UPDATE_UI(wxID_REDO, a2dDocumentCommandProcessor::OnUpdateMenu)
    EVT_UPDATE_UI(a2dDocumentCommandProcessor::CmdMenu_Print().GetId(), a2dDocumentCommandProcessor::OnUpdateMenu)
    EVT_UPDATE_UI(a2dDocumentCommandProcessor::CmdMenu_Preview().GetId(), a2dDocumentCommandProcessor::OnUpdateMenu)

    EVT_ACTIVATE_VIEW(a2dDocumentCommandProcessor::OnActivateView)
    EVT_REMOVE_VIEW(a2dDocumentCommandProcessor::OnRemoveView)
    EVT_ADD_VIEW(a2dDocumentCommandProcessor::OnAddView)
    EVT_CANNOT_OPEN_DOCUMENT(a2dDocumentCommandProcessor::OnCannotOpenDocument)
wxEND_EVENT_TABLE()

namespace
{

template <class List, class T>
bool Holds(const List& list, T* item)
{
    return std::any_of(list.begin(), list.end(), [item](const auto& held) { return held.Get() == item; });
}

template <class List, class T>
void RemoveFrom(List& list, T* item)
{
    auto found = std::find_if(list.begin(), list.end(),
                              [item](const auto& held) { return held.Get() == item; });
    if (found != list.end())
        list.erase(found);
}

// The application's display name, empty without application.
wxString AppDisplayName()
{
    wxAppConsole* app = wxAppConsole::GetInstance();
    return app ? app->GetAppDisplayName() : wxString();
}

// Candidates sorted by their shown text: for each sorted text the last candidate
// showing it. Only candidates are used, so that nothing outside the mask is chosen.
template <class T, class Text>
void SortCandidates(wxArrayString& strings, std::vector<T*>& candidates, Text text)
{
    strings.Sort();
    std::vector<T*> sorted;
    for (const wxString& shown : strings)
    {
        T* last = nullptr;
        for (T* candidate : candidates)
            if (text(candidate) == shown)
                last = candidate;
        sorted.push_back(last);
    }
    candidates.swap(sorted);
}

} // namespace

// ----------------------------------------------------------------------------
// construction
// ----------------------------------------------------------------------------

a2dDocumentCommandProcessor::a2dDocumentCommandProcessor(long flags, bool, int maxCommands)
    : a2dCommandProcessor(maxCommands), m_managerFlags(flags),
      m_pageSetupData(new wxPageSetupDialogData)
{
    Initialize();
}

a2dDocumentCommandProcessor::a2dDocumentCommandProcessor(const a2dDocumentCommandProcessor& other)
    : a2dCommandProcessor(other.GetMaxCommands()), m_managerFlags(other.m_managerFlags),
      m_pageSetupData(other.m_pageSetupData ? new wxPageSetupDialogData(*other.m_pageSetupData)
                                            : nullptr)
{
    Initialize();
    if (a2dFileHistory* history = other.GetFileHistory())
        for (size_t i = 0; i < history->GetCount(); ++i)
            AddFileToHistory(wxFileName(history->GetHistoryFile(i)), nullptr, nullptr);
    m_docTemplates = other.m_docTemplates;
    m_viewTemplates = other.m_viewTemplates;
    m_lastImportTemplate = other.m_lastImportTemplate.Get();
    m_lastExportTemplate = other.m_lastExportTemplate.Get();
    m_lastOpenTemplate = other.m_lastOpenTemplate.Get();
    m_allowReopen = other.m_allowReopen;
}

a2dDocumentCommandProcessor::~a2dDocumentCommandProcessor()
{
    // Closing views may take and drop references to the manager (it is a connected
    // sink of the current view); they must not start a second destruction.
    const int32_t count = m_refcount;
    m_refcount = count + 1;

    m_busyExit = true;
    if (CloseDocuments(true))
    {
        m_docTemplates.clear();
        m_viewTemplates.clear();
    }
    m_currentView = nullptr;
    m_fileHistory.reset();
    delete m_pageSetupData;
    m_pageSetupData = nullptr;
    m_docs.clear();
    m_viewTemplates.clear();
    m_docTemplates.clear();

    m_refcount = count;
}

void a2dDocumentCommandProcessor::Initialize()
{
    a2dCommandProcessor::Initialize();
    m_fileHistory.reset();
    m_fileHistory.reset(CreateFileHistory());
}

// ----------------------------------------------------------------------------
// templates
// ----------------------------------------------------------------------------

void a2dDocumentCommandProcessor::AssociateDocTemplate(a2dDocumentTemplate* docTemplate)
{
    if (docTemplate && !Holds(m_docTemplates, docTemplate))
        m_docTemplates.push_back(docTemplate);
}

void a2dDocumentCommandProcessor::DisassociateDocTemplate(a2dDocumentTemplate* docTemplate)
{
    RemoveFrom(m_docTemplates, docTemplate);
}

void a2dDocumentCommandProcessor::AssociateViewTemplate(a2dViewTemplate* viewTemplate)
{
    if (viewTemplate && !Holds(m_viewTemplates, viewTemplate))
        m_viewTemplates.push_back(viewTemplate);
}

void a2dDocumentCommandProcessor::DisassociateViewTemplate(a2dViewTemplate* viewTemplate)
{
    RemoveFrom(m_viewTemplates, viewTemplate);
}

bool a2dDocumentCommandProcessor::Clear(bool force)
{
    if (!CloseDocuments(force))
        return false;
    m_docTemplates.clear();
    m_viewTemplates.clear();
    return true;
}

a2dDocumentTemplate* a2dDocumentCommandProcessor::FindTemplateForPath(
    const a2dDocumentTemplateList& docTemplates, const wxString& path, a2dTemplateFlagMask mask)
{
    // A copy: matching reads the file through the templates' handlers.
    const a2dDocumentTemplateList templates = docTemplates;
    for (const auto& docTemplate : templates)
        if (docTemplate->FileMatchesTemplate(path) && docTemplate->CheckMask(mask))
            return docTemplate.Get();
    return nullptr;
}

a2dDocumentTemplate* a2dDocumentCommandProcessor::SelectDocumentType(bool sort,
                                                                     a2dTemplateFlagMask mask)
{
    wxArrayString strings;
    std::vector<a2dDocumentTemplate*> candidates;
    for (const auto& docTemplate : m_docTemplates)
    {
        if (!docTemplate->CheckMask(mask))
            continue;
        const bool sameType = std::any_of(candidates.begin(), candidates.end(),
                                          [&docTemplate](a2dDocumentTemplate* earlier) {
                                              return earlier->GetDocumentTypeName() ==
                                                     docTemplate->GetDocumentTypeName();
                                          });
        if (sameType)
            continue;
        strings.Add(docTemplate->GetDescription());
        candidates.push_back(docTemplate.Get());
    }

    if (sort)
        SortCandidates(strings, candidates,
                       [](a2dDocumentTemplate* t) { return t->GetDescription(); });

    if (candidates.empty())
        return nullptr;
    if (candidates.size() == 1)
        return candidates.front();

    // Held while the dialog runs, which may change the list.
    std::vector<a2dSmrtPtr<a2dDocumentTemplate>> keep(candidates.begin(), candidates.end());
    const int chosen = a2dGeneralGlobal::GetUiRunner()->SingleChoiceIndex(
        _("Select a document template"), _("Templates"), strings, FindDialogParent(), 200, 150, 0);
    if (chosen < 0 || static_cast<size_t>(chosen) >= candidates.size())
        return nullptr;
    return candidates[static_cast<size_t>(chosen)];
}

a2dViewTemplate* a2dDocumentCommandProcessor::SelectViewType(a2dDocument* document,
                                                             const a2dViewTemplateList& viewTemplates,
                                                             const wxString& viewTypeName,
                                                             bool sort, a2dTemplateFlagMask mask)
{
    if (!viewTypeName.empty())
    {
        for (const auto& viewTemplate : viewTemplates)
            if (viewTemplate->GetViewTypeName() == viewTypeName)
                return viewTemplate.Get();
        return nullptr;
    }

    wxArrayString strings;
    std::vector<a2dViewTemplate*> candidates;
    for (const auto& viewTemplate : viewTemplates)
    {
        if (viewTemplate->GetViewTypeName().empty() || !viewTemplate->CheckMask(mask))
            continue;
        if (!document || viewTemplate->GetDocumentTypeName() != document->GetDocumentTypeName())
            continue;
        strings.Add(viewTemplate->GetViewTypeName());
        candidates.push_back(viewTemplate.Get());
    }

    if (sort)
        SortCandidates(strings, candidates,
                       [](a2dViewTemplate* t) { return t->GetViewTypeName(); });

    if (candidates.empty())
        return nullptr;
    if (candidates.size() == 1)
        return candidates.front();

    std::vector<a2dSmrtPtr<a2dViewTemplate>> keep(candidates.begin(), candidates.end());
    const wxString message = wxString::Format(_("Select a document view for the file %s"),
                                              document->GetFilename().GetFullName());
    const int chosen = a2dGeneralGlobal::GetUiRunner()->SingleChoiceIndex(
        message, _("Views"), strings, FindDialogParent(), 200, 150, 0);
    if (chosen < 0 || static_cast<size_t>(chosen) >= candidates.size())
        return nullptr;
    return candidates[static_cast<size_t>(chosen)];
}

// ----------------------------------------------------------------------------
// file dialogs
// ----------------------------------------------------------------------------

a2dError a2dFileSelectorEx(const wxString& message, const wxString& defaultDirectory,
                           const wxString& defaultFileName, int* filterIndex,
                           const wxString& wildcard, int dialogFlags, wxWindow* parent,
                           wxArrayString* selectedPaths, int x, int y)
{
    wxCHECK_MSG(selectedPaths, a2dError_NoSelection, "must have return path wxArrayString");
    selectedPaths->Empty();

    int index = filterIndex ? *filterIndex : -1;
    const int answer = a2dGeneralGlobal::GetUiRunner()->FileDialog(
        message, defaultDirectory, defaultFileName, wildcard, dialogFlags, parent, wxPoint(x, y),
        index, *selectedPaths);
    if (answer != wxID_OK)
    {
        selectedPaths->Empty();
        return a2dError_Canceled;
    }
    if (filterIndex)
        *filterIndex = index;
    return a2dError_NoError;
}

a2dError a2dDocumentCommandProcessor::SelectDocumentPath(
    const wxString& title, const a2dDocumentTemplateList& docTemplates, wxString& path,
    a2dDocumentFlagMask, wxArrayString& selectedPaths, a2dDocumentTemplate*& chosenTemplate,
    int dialogFlags, a2dTemplateFlagMask templateMask, const a2dDocumentTemplate* preferredTemplate)
{
    // A copy holds the templates while the dialog runs.
    const a2dDocumentTemplateList templates = docTemplates;

    wxString wildcard;
    int filterIndex = -1;
    std::vector<a2dDocumentTemplate*> matching;
    for (const auto& docTemplate : templates)
    {
        if (!docTemplate->CheckMask(templateMask))
            continue;
        if (!matching.empty())
            wildcard << "|";
        wildcard << docTemplate->GetDescription() << " (" << docTemplate->GetFileFilter() << ") |"
                 << docTemplate->GetFileFilter();
        if (docTemplate.Get() == preferredTemplate)
            filterIndex = static_cast<int>(matching.size());
        matching.push_back(docTemplate.Get());
    }

    if (path.empty())
    {
        if (preferredTemplate)
            path = preferredTemplate->GetDirectory();
        else if (!templates.empty())
            path = templates.front()->GetDirectory();
    }

    chosenTemplate = nullptr;
    const a2dError result = a2dFileSelectorEx(title, path, wxEmptyString, &filterIndex, wildcard,
                                              dialogFlags, FindDialogParent(), &selectedPaths, -1, -1);
    if (result.GetErrorCode() != a2dError_NoError.GetErrorCode())
        return result;
    if (selectedPaths.empty())
        return a2dError_NoSelection;

    if (dialogFlags & wxFD_OPEN)
    {
        for (const wxString& selected : selectedPaths)
        {
            if (wxFileExists(selected))
                continue;
            wxString caption = AppDisplayName();
            if (caption.empty())
                caption = _("File error");
            a2dGeneralGlobal::GetUiRunner()->MessageBox(
                wxString::Format(_("Sorry, could not open the file: %s\n"), selected), caption,
                wxOK | wxICON_EXCLAMATION, FindDialogParent());
            return a2dError_FileCouldNotOpen;
        }
    }

    path = wxFileName(selectedPaths[0]).GetPath(wxPATH_GET_VOLUME);

    if (filterIndex >= 0 && static_cast<size_t>(filterIndex) < matching.size())
        chosenTemplate = matching[static_cast<size_t>(filterIndex)];
    if (!chosenTemplate && (dialogFlags & wxFD_OPEN))
        chosenTemplate = FindTemplateForPath(templates, selectedPaths[0], a2dTemplateFlagSet::VISIBLE);
    return a2dError_NoError;
}

wxWindow* a2dDocumentCommandProcessor::FindDialogParent()
{
    wxApp* app = GuiApp();
    if (!app)
        return nullptr;
    for (wxWindow* window = wxWindow::FindFocus(); window; window = window->GetParent())
        if (dynamic_cast<wxDialog*>(window) || dynamic_cast<wxFrame*>(window))
            return window;
    return app->GetTopWindow();
}

// ----------------------------------------------------------------------------
// creating documents and views
// ----------------------------------------------------------------------------

bool a2dDocumentCommandProcessor::MakeRoomForDocument()
{
    if (m_docs.empty() || m_docs.size() < m_maxDocsOpen)
        return true;
    a2dSmrtPtr<a2dDocument> oldest = m_docs.front();
    if (!oldest->Close(false))
        return false;
    oldest->CloseViews();
    RemoveDocument(oldest);
    return true;
}

a2dError a2dDocumentCommandProcessor::CreateDocument(const wxString& path,
                                                     a2dDocumentFlagMask documentFlags,
                                                     a2dDocumentTemplate* wantedTemplate,
                                                     int dialogFlags,
                                                     a2dTemplateFlagMask templateMask)
{
    a2dSmrtPtr<a2dDocumentTemplate> wanted(wantedTemplate);
    size_t count = 0;
    if (wanted)
        count = 1;
    else
    {
        for (const auto& docTemplate : m_docTemplates)
        {
            if (!docTemplate->CheckMask(templateMask))
                continue;
            if (!wanted)
                wanted = docTemplate;
            ++count;
        }
        if (count == 0)
            return a2dError_NoDocTemplateRef;
    }

    if (!MakeRoomForDocument())
        return a2dError_ToManyOpen;

    std::vector<a2dSmrtPtr<a2dDocument>> added;

    if (documentFlags & 1)
    {
        a2dSmrtPtr<a2dDocumentTemplate> docTemplate = wanted;
        if (count != 1)
            docTemplate = SelectDocumentType(false, templateMask);
        if (!docTemplate)
            return a2dError_NoDocTemplateRef;

        a2dSmrtPtr<a2dDocument> document(docTemplate->CreateDocument(wxFileName(path), documentFlags));
        if (!document)
            return a2dError_CouldNotCreateDocument;

        a2dDocumentEvent newEvent(wxEVT_NEW_DOCUMENT, wxFileName(path), documentFlags, 0);
        newEvent.SetEventObject(document.Get());
        document->ProcessEvent(newEvent);
        if (!newEvent.GetResult())
        {
            SetCurrentView(m_currentView);
            return a2dError_Canceled;
        }

        if (docTemplate->SendPreAddDocumentEvent(document, documentFlags) == document.Get() &&
            !document->IsClosed())
        {
            AddDocument(document);
            docTemplate->SendPostCreateDocumentEvent(document, documentFlags);
            document->SetFilename(document->GetFilename(), true);
            document->SetTitle(document->GetTitle(), true);
            added.push_back(document);
        }
    }
    else
    {
        wxArrayString paths;
        a2dSmrtPtr<a2dDocumentTemplate> chosen;
        if (documentFlags & 2)
        {
            if (count == 1)
                chosen = wanted;
            else
                chosen = FindTemplateForPath(m_docTemplates, path, a2dTemplateFlagSet::VISIBLE);
            if (!chosen)
                return a2dError_NoDocTemplateRef;
            paths.Add(path);
        }
        else
        {
            a2dDocumentTemplateList templates;
            if (count == 1)
                templates.push_back(wanted);
            else
                templates = m_docTemplates;
            wxString directory = path;
            a2dDocumentTemplate* chosenTemplate = nullptr;
            const a2dError selected =
                SelectDocumentPath(_("File Open"), templates, directory, documentFlags, paths,
                                   chosenTemplate, dialogFlags, templateMask, m_lastOpenTemplate.Get());
            if (selected.GetErrorCode() != a2dError_NoError.GetErrorCode())
                return a2dError_Canceled;
            chosen = chosenTemplate;
            m_lastOpenTemplate = chosenTemplate;
            m_lastDirectory = directory;
        }
        if (!chosen)
            return a2dError_NoDocTemplateRef;
        // Before any dialog was used there is no last directory; the template keeps
        // its own rather than losing it.
        if (!m_lastDirectory.empty())
            chosen->SetDirectory(m_lastDirectory);

        for (const wxString& filePath : paths)
        {
            if (!m_allowReopen)
            {
                const a2dDocumentList docs = m_docs;
                auto open = std::find_if(docs.begin(), docs.end(), [&filePath](const auto& doc) {
                    return doc->GetFilename().GetFullPath() == filePath;
                });
                if (open != docs.end())
                {
                    a2dViewList views;
                    (*open)->ReportViews(&views);
                    if (!views.empty())
                        views.front()->Activate(true);
                    continue;
                }
            }

            a2dSmrtPtr<a2dDocument> document(chosen->CreateDocument(wxFileName(filePath), documentFlags));
            if (!document)
                return a2dError_CouldNotCreateDocument;

            a2dDocumentEvent openEvent(wxEVT_OPEN_DOCUMENT, wxFileName(filePath), documentFlags, 0);
            openEvent.SetEventObject(document.Get());
            if (!document->ProcessEvent(openEvent) || !openEvent.GetResult())
            {
                SendDocumentEvent(wxEVT_DOCUMENT_LOAD_FAILED, document);
                // A document that did not load is never a success, whatever it carries.
                if (openEvent.GetError().GetErrorCode() == a2dError_NoError.GetErrorCode())
                    return a2dError_CouldNotLoad;
                return openEvent.GetError();
            }

            if (chosen->SendPreAddDocumentEvent(document, documentFlags) == document.Get() &&
                !document->IsClosed())
            {
                AddDocument(document);
                AddFileToHistory(wxFileName(filePath), chosen, nullptr);
                chosen->SendPostCreateDocumentEvent(document, documentFlags);
                document->SetFilename(document->GetFilename(), true);
                document->SetTitle(document->GetTitle(), true);
                added.push_back(document);
            }
        }
    }

    for (const auto& document : added)
        document->UpdateAllViews(nullptr, 4, nullptr);
    return a2dError_NoError;
}

a2dView* a2dDocumentCommandProcessor::CreateView(a2dDocument* document, const wxString& viewTypeName,
                                                 a2dDocumentFlagMask documentFlags,
                                                 a2dTemplateFlagMask templateMask)
{
    a2dSmrtPtr<a2dViewTemplate> viewTemplate(
        SelectViewType(document, m_viewTemplates, viewTypeName, false, templateMask));
    if (viewTemplate)
        return viewTemplate->CreateView(document, documentFlags);
    if (!viewTypeName.empty())
        wxFAIL_MSG("a2dDocumentCommandProcessor::CreateView could not find template of given type");
    return nullptr;
}

a2dError a2dDocumentCommandProcessor::AddCreatedDocument(a2dDocument* newDocument,
                                                         bool sendPreAddEvent,
                                                         bool sendPostCreateEvent,
                                                         a2dDocumentFlagMask documentFlags,
                                                         a2dTemplateFlagMask templateMask)
{
    wxCHECK_MSG(newDocument, a2dError_NoDocument, "no document to add");
    a2dSmrtPtr<a2dDocument> document(newDocument);

    a2dSmrtPtr<a2dDocumentTemplate> docTemplate(document->GetDocumentTemplate());
    if (!docTemplate)
    {
        for (const auto& candidate : m_docTemplates)
            if (candidate->CheckMask(templateMask) &&
                candidate->GetDocumentTypeName() == document->GetDocumentTypeName())
            {
                docTemplate = candidate;
                break;
            }
        if (!docTemplate)
        {
            wxFAIL_MSG("a2dDocumentCommandProcessor::AddCreatedDocument Could not find template for document type name");
            return a2dError_NoDocTemplateRef;
        }
    }
    else if (docTemplate->GetDocumentTypeName() != document->GetDocumentTypeName())
        wxFAIL_MSG("a2dDocumentCommandProcessor::AddCreatedDocument template DocumentTypeName different from document");

    if (!MakeRoomForDocument())
        return a2dError_Canceled;

    document->SetFilename(wxFileName(), false);
    document->CreateCommandProcessor();
    document->SetDocumentTypeName(docTemplate->GetDocumentTypeName());
    document->SetDocumentTemplate(docTemplate);

    a2dDocumentEvent newEvent(wxEVT_NEW_DOCUMENT, wxFileName(), documentFlags, 0);
    newEvent.SetEventObject(document.Get());
    document->ProcessEvent(newEvent);
    if (!newEvent.GetResult())
        return a2dError_Canceled;

    if (sendPreAddEvent)
        docTemplate->SendPreAddDocumentEvent(document, documentFlags);
    AddDocument(document);
    if (sendPostCreateEvent)
    {
        docTemplate->SendPostCreateDocumentEvent(document, documentFlags);
        document->UpdateAllViews(nullptr, 4, nullptr);
    }
    return a2dError_NoError;
}

a2dView* a2dDocumentCommandProcessor::AddDocumentAndView(a2dDocument* document,
                                                         const wxString& viewTypeName,
                                                         a2dDocumentFlagMask documentFlags,
                                                         a2dTemplateFlagMask templateMask)
{
    a2dSmrtPtr<a2dDocument> keep(document);
    AddCreatedDocument(document, false, false, documentFlags, templateMask);
    return CreateView(document, viewTypeName, documentFlags, templateMask);
}

// ----------------------------------------------------------------------------
// open documents, current document and view
// ----------------------------------------------------------------------------

void a2dDocumentCommandProcessor::SendDocumentEvent(wxEventType type, a2dDocument* document)
{
    a2dCommandEvent event(type, document);
    event.SetEventObject(this);
    ProcessEvent(event);
}

void a2dDocumentCommandProcessor::AddDocument(a2dDocument* document)
{
    if (!document)
        return;
    a2dSmrtPtr<a2dDocument> keep(document);
    if (Holds(m_docs, document))
    {
        SetCurrentDocument(document);
        return;
    }
    m_docs.push_back(document);
    SetCurrentDocument(document);
    SendDocumentEvent(wxEVT_DOCUMENT_ADDED, document);
}

void a2dDocumentCommandProcessor::RemoveDocument(a2dDocument* document)
{
    if (!document)
        return;
    a2dSmrtPtr<a2dDocument> keep(document);
    if (m_currentDocument.Get() == document)
        SetCurrentDocument(nullptr);
    if (!Holds(m_docs, document))
        return;
    RemoveFrom(m_docs, document);
    SendDocumentEvent(wxEVT_DOCUMENT_REMOVED, document);
}

void a2dDocumentCommandProcessor::SetCurrentDocument(a2dDocument* document)
{
    if (m_currentDocument.Get() == document)
        return;
    m_currentDocument = document;
    SendDocumentEvent(wxEVT_CURRENT_DOCUMENT_CHANGED, document);
}

a2dCommandProcessor* a2dDocumentCommandProcessor::GetCurrentDocumentCommandProcessor() const
{
    return m_currentDocument ? m_currentDocument->GetCommandProcessor() : nullptr;
}

void a2dDocumentCommandProcessor::ClearCurrentView(a2dView* view)
{
    if (!view || view == m_currentView)
        m_currentView = nullptr;
}

void a2dDocumentCommandProcessor::SetCurrentView(a2dView* view)
{
    // One guard for the whole program: deactivating the old view sends its
    // activation event back here.
    static bool busy = false;
    if (busy)
        return;
    busy = true;
    struct Reset
    {
        ~Reset() { busy = false; }
    } reset;

    if (m_currentView && m_currentView->IsClosed())
        m_currentView = nullptr;

    if (m_currentView)
    {
        a2dSmrtPtr<a2dView> current(m_currentView);
        if (current.Get() == view)
        {
            SetCurrentDocument(current->GetDocument());
            return;
        }
        if (current->GetActive())
            current->Activate(false);
        if (!view)
        {
            // The deactivation may have closed it.
            if (m_currentView == current.Get())
                SetCurrentDocument(current->GetDocument());
            return;
        }
    }
    if (!view)
        return;

    m_currentView = view;
    // The manager and its subclasses see these events of the current view.
    view->ConnectEvent(wxEVT_CLOSE_VIEW, this);
    view->ConnectEvent(wxEVT_ENABLE_VIEW, this);
    view->ConnectEvent(wxEVT_ENABLE_VIEWS, this);
    view->ConnectEvent(wxEVT_DOCUMENT_FILENAME_CHANGED, this);
    view->ConnectEvent(wxEVT_DOCUMENT_TITLE_CHANGED, this);
    view->ConnectEvent(wxEVT_REPORT_VIEWS, this);
    view->ConnectEvent(wxEVT_DISCONNECT_ALL_VIEWS, this);
    SetCurrentDocument(view->GetDocument());
}

bool a2dDocumentCommandProcessor::CloseDocuments(bool force)
{
    bool allClosed = true;
    // Each document is held while it closes; the list may change meanwhile.
    const a2dDocumentList docs = m_docs;
    for (const auto& document : docs)
    {
        if (!Holds(m_docs, document.Get()))
            continue;
        const bool viewShowsIt = m_currentView && m_currentView->GetDocument() == document.Get();
        if (document->Close(force) || force)
        {
            document->CloseViews();
            const bool wasCurrent = m_currentDocument.Get() == document.Get();
            RemoveDocument(document);
            if (wasCurrent)
            {
                m_currentDocument = nullptr;
                if (viewShowsIt)
                    m_currentView = nullptr;
            }
        }
        else
            allClosed = false;
    }
    if (allClosed)
    {
        m_currentView = nullptr;
        m_currentDocument = nullptr;
    }
    return allClosed;
}

// ----------------------------------------------------------------------------
// names
// ----------------------------------------------------------------------------

bool a2dDocumentCommandProcessor::MakeDefaultName(wxString& name)
{
    name = wxString::Format(_("unnamed%d"), m_defaultNameCounter);
    ++m_defaultNameCounter;
    return true;
}

wxString a2dDocumentCommandProcessor::MakeFrameTitle(a2dDocument* document,
                                                     const wxString& modifiedSuffix)
{
    const wxString appName = AppDisplayName();
    if (!document)
        return appName;
    wxString title = document->GetPrintableName();
    if (document->IsModified())
        title += modifiedSuffix;
    return title + " - " + appName;
}

// ----------------------------------------------------------------------------
// recent files
// ----------------------------------------------------------------------------

a2dFileHistory* a2dDocumentCommandProcessor::CreateFileHistory()
{
    return new a2dFileHistory(9, wxID_FILE1);
}

void a2dDocumentCommandProcessor::AddFileToHistory(const wxFileName& file,
                                                   a2dDocumentTemplate* docTemplate,
                                                   a2dViewTemplate* viewTemplate)
{
    if (m_fileHistory)
        m_fileHistory->AddFileToHistory(file, docTemplate, viewTemplate);
}

void a2dDocumentCommandProcessor::RemoveFileFromHistory(size_t i)
{
    if (m_fileHistory)
        m_fileHistory->RemoveFileFromHistory(i);
}

int a2dDocumentCommandProcessor::GetHistoryFilesCount() const
{
    return m_fileHistory ? static_cast<int>(m_fileHistory->GetCount()) : 0;
}

a2dFileHistoryItem* a2dDocumentCommandProcessor::GetHistoryFileItem(size_t i) const
{
    return m_fileHistory ? m_fileHistory->GetHistoryFileItem(i) : nullptr;
}

wxString a2dDocumentCommandProcessor::GetHistoryFile(size_t i) const
{
    return m_fileHistory ? m_fileHistory->GetHistoryFile(i) : wxString();
}

void a2dDocumentCommandProcessor::FileHistoryUseMenu(wxMenu* menu)
{
    if (m_fileHistory)
        m_fileHistory->UseMenu(menu);
}

void a2dDocumentCommandProcessor::FileHistoryRemoveMenu(wxMenu* menu)
{
    if (m_fileHistory)
        m_fileHistory->RemoveMenu(menu);
}

void a2dDocumentCommandProcessor::FileHistoryLoad(wxConfigBase& config)
{
    if (m_fileHistory)
        m_fileHistory->Load(config);
}

void a2dDocumentCommandProcessor::FileHistorySave(wxConfigBase& config)
{
    if (m_fileHistory)
        m_fileHistory->Save(config);
}

void a2dDocumentCommandProcessor::FileHistoryAddFilesToMenu()
{
    if (m_fileHistory)
        m_fileHistory->AddFilesToMenu();
}

void a2dDocumentCommandProcessor::FileHistoryAddFilesToMenu(wxMenu* menu)
{
    if (m_fileHistory)
        m_fileHistory->AddFilesToMenu(menu);
}

// ----------------------------------------------------------------------------
// event handlers
// ----------------------------------------------------------------------------

void a2dDocumentCommandProcessor::OnActivateView(a2dViewEvent& event)
{
    SetCurrentView(dynamic_cast<a2dView*>(event.GetEventObject()));
    event.Skip();
}

void a2dDocumentCommandProcessor::OnAddView(a2dDocumentEvent& event)
{
    if (event.GetEnable())
        SetCurrentView(event.GetView());
}

void a2dDocumentCommandProcessor::OnRemoveView(a2dDocumentEvent& event)
{
    if (event.GetView() && event.GetView() == m_currentView)
        SetCurrentView(nullptr);
}

void a2dDocumentCommandProcessor::OnCannotOpenDocument(a2dCommandEvent& event)
{
    a2dSmrtPtr<a2dDocument> document(event.GetDocument());
    if (!document)
        return;
    document->CloseViews();
    document->DeleteContents();
}

// ----------------------------------------------------------------------------
// other
// ----------------------------------------------------------------------------

void a2dDocumentCommandProcessor::PrepareForExit()
{
}

bool a2dDocumentCommandProcessor::SubmitToDocument(a2dCommand* command, bool storeIt)
{
    a2dCommandProcessor* processor = GetCurrentDocumentCommandProcessor();
    if (!processor)
    {
        // Nobody else takes the command.
        if (command && command->GetRefCount() == 0)
            command->DeleteIfUnowned();
        return false;
    }
    return processor->Submit(command, storeIt);
}

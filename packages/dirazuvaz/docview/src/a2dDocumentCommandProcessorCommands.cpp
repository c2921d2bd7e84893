// The document manager's file commands: new, open, close, save, revert, import,
// export, print, preview, page setup and exit, and the enabling of their menu
// entries.
#include "docview/a2dDocumentCommandProcessor.h"
#include "docview/a2dDocument.h"
#include "docview/a2dDocumentTemplate.h"
#include "docview/a2dDocviewGlobal.h"
#include "docview/a2dView.h"
#include "docview/a2dViewTemplate.h"
#include "general/a2dUiRunner.h"

#include "a2dDocviewInternal.h"

#include <wx/cmndata.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/print.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <memory>

using namespace a2dDocviewInternal;

namespace
{

bool Is(const a2dError& error, const a2dError& kind)
{
    return error.GetErrorCode() == kind.GetErrorCode();
}

wxWindow* TopWindow()
{
    wxApp* app = GuiApp();
    return app ? app->GetTopWindow() : nullptr;
}

} // namespace

// ----------------------------------------------------------------------------
// menu
// ----------------------------------------------------------------------------

void a2dDocumentCommandProcessor::OnMenu(wxCommandEvent& event)
{
    const int id = event.GetId();
    a2dSmrtPtr<a2dDocument> current(m_currentDocument.Get());
    a2dSmrtPtr<a2dDocument> document;

    if (id == CmdMenu_Exit().GetId())
        Exit(false);
    else if (id == CmdMenu_FileClose().GetId())
    {
        if (current && current->Close(false))
            RemoveDocument(current);
    }
    else if (id == CmdMenu_FileCloseAll().GetId())
        CloseDocuments(false);
    else if (id == CmdMenu_FileOpen().GetId())
        FileOpen(document, wxFileName(), a2dTemplateFlagSet::VISIBLE | a2dTemplateFlagSet::LOAD);
    else if (id == CmdMenu_FileNew().GetId())
        FileNew(document, a2dTemplateFlagSet::VISIBLE);
    else if (id == CmdMenu_FileSave().GetId())
        FileSave();
    else if (id == CmdMenu_FileSaveAll().GetId())
        FileSaveAll();
    else if (id == CmdMenu_FileSaveAs().GetId())
        FileSaveAs(wxFileName(), 0);
    else if (id == CmdMenu_FileImport().GetId())
        FileImport(wxFileName(), wxEmptyString, 0);
    else if (id == CmdMenu_FileExport().GetId())
        FileExport(wxFileName(), wxEmptyString, 0);
    else if (id == CmdMenu_FileRevert().GetId())
    {
        if (current)
            current->Revert();
    }
    else if (id == CmdMenu_CreateView().GetId())
        CreateView(current, wxEmptyString, 0, a2dTemplateFlagSet::VISIBLE);
    else if (id == CmdMenu_Print().GetId() || id == CmdMenu_PrintView().GetId())
        Print(3);
    else if (id == CmdMenu_Preview().GetId() || id == CmdMenu_PreviewView().GetId())
        Preview(4);
    else if (id == CmdMenu_PrintDocument().GetId())
        Print(5);
    else if (id == CmdMenu_PreviewDocument().GetId())
        Preview(6);
    else if (id == CmdMenu_PrintSetup().GetId())
        PrintSetup(9);
    else if (id == CmdMenu_EmptyDocument().GetId())
    {
        if (current)
        {
            current->DeleteContents();
            if (a2dCommandProcessor* processor = current->GetCommandProcessor())
                processor->Initialize();
        }
    }

    if (a2dTheDocviewGlobal)
        a2dTheDocviewGlobal->SendToLogTarget();
}

void a2dDocumentCommandProcessor::OnUpdateMenu(wxUpdateUIEvent& event)
{
    const int id = event.GetId();
    a2dDocument* current = m_currentDocument.Get();

    if (id == CmdMenu_FileOpen().GetId() || id == CmdMenu_FileNew().GetId())
        event.Enable(true);
    else if (id == CmdMenu_FileClose().GetId() || id == CmdMenu_FileRevert().GetId() ||
             id == CmdMenu_FileSaveAs().GetId() || id == CmdMenu_CreateView().GetId() ||
             id == CmdMenu_Print().GetId() || id == CmdMenu_Preview().GetId())
        event.Enable(current != nullptr);
    else if (id == CmdMenu_FileCloseAll().GetId())
        event.Enable(!m_docs.empty());
    else if (id == CmdMenu_FileSave().GetId())
        event.Enable(current && current->IsModified());
    else if (id == CmdMenu_FileSaveAll().GetId())
        event.Enable(std::any_of(m_docs.begin(), m_docs.end(),
                                 [](const auto& document) { return document->IsModified(); }));
    else if (id == wxID_UNDO)
    {
        a2dCommandProcessor* processor = GetCurrentDocumentCommandProcessor();
        event.Enable(processor && processor->CanUndo());
    }
    else if (id == wxID_REDO)
    {
        a2dCommandProcessor* processor = GetCurrentDocumentCommandProcessor();
        event.Enable(processor && processor->CanRedo());
    }
    else
        event.Skip();
}

// ----------------------------------------------------------------------------
// new and open
// ----------------------------------------------------------------------------

a2dError a2dDocumentCommandProcessor::FileNew(a2dSmrtPtr<a2dDocument>& document,
                                              a2dTemplateFlagMask templateMask)
{
    document = nullptr;
    const a2dError error = CreateDocument(wxEmptyString, 5, nullptr, wxFD_OPEN, templateMask);
    if (Is(error, a2dError_NoError))
        document = m_docs.empty() ? nullptr : m_docs.back().Get();
    else if (!Is(error, a2dError_Canceled))
        Report(error, _("could not create document, a2dDocumentCommandProcessor::FileNew"));
    return error;
}

namespace
{

// How FileOpen and FileOpenCheck report a failed open.
void ReportOpenFailure(const a2dError& error, bool versionIsQuiet)
{
    if (Is(error, a2dError_Canceled) || (versionIsQuiet && Is(error, a2dError_FileVersion)))
        return;
    if (Is(error, a2dError_NoDocTemplateRef))
        Report(a2dError_CouldNotCreateDocument,
               _("No templates, could not create document, a2dDocumentCommandProcessor::FileOpen"));
    else
        Report(error, _("could not create document, a2dDocumentCommandProcessor::FileOpen"));
}

} // namespace

a2dError a2dDocumentCommandProcessor::FileOpen(a2dSmrtPtr<a2dDocument>& document,
                                               const wxFileName& file,
                                               a2dTemplateFlagMask templateMask)
{
    document = nullptr;
    const wxString path = file.GetFullPath();
    const a2dError error = path.empty()
                               ? CreateDocument(wxEmptyString, 0, nullptr, wxFD_OPEN, templateMask)
                               : CreateDocument(path, 2, nullptr, wxFD_OPEN, templateMask);
    if (Is(error, a2dError_NoError))
        document = m_docs.empty() ? nullptr : m_docs.back().Get();
    else
        ReportOpenFailure(error, true);
    return error;
}

a2dError a2dDocumentCommandProcessor::FilesOpen(const wxString& path, int dialogFlags,
                                                a2dTemplateFlagMask templateMask)
{
    const a2dError error = CreateDocument(path, 0, nullptr, dialogFlags, templateMask);
    if (!Is(error, a2dError_NoError) && !Is(error, a2dError_Canceled))
        Report(error, _("could not create document, a2dDocumentCommandProcessor::FilesOpen"));
    return error;
}

a2dError a2dDocumentCommandProcessor::FileOpenCheck(a2dSmrtPtr<a2dDocument>& document,
                                                    const wxFileName& file, bool)
{
    const wxString path = file.GetFullPath();
    if (path.empty())
    {
        wxFAIL_MSG("need a filename that is not empty");
        document = nullptr;
        const a2dError error = CreateDocument(wxEmptyString, 0, nullptr, wxFD_OPEN,
                                              a2dTemplateFlagSet::VISIBLE | a2dTemplateFlagSet::LOAD);
        if (Is(error, a2dError_NoError))
            document = m_docs.empty() ? nullptr : m_docs.back().Get();
        else
            ReportOpenFailure(error, false);
        return error;
    }

    document = nullptr;
    const a2dDocumentList docs = m_docs;
    for (const auto& open : docs)
    {
        if (open->GetFilename().GetFullPath() != path)
            continue;
        document = open;

        wxDateTime fileTime;
        {
            wxLogNull noLog;
            fileTime = file.GetModificationTime();
        }
        const wxDateTime& documentTime = open->GetModificationTime();
        const bool newer =
            fileTime.IsValid() && (!documentTime.IsValid() || fileTime.IsLaterThan(documentTime));
        if (newer)
            return FileOpen(document, file, a2dTemplateFlagSet::VISIBLE | a2dTemplateFlagSet::LOAD);

        a2dSmrtPtr<a2dDocumentTemplate> docTemplate(open->GetDocumentTemplate());
        if (!docTemplate)
            for (const auto& candidate : m_docTemplates)
                if (candidate->CheckMask(a2dTemplateFlagSet::VISIBLE))
                {
                    docTemplate = candidate;
                    break;
                }
        if (!docTemplate)
            return a2dError_NoDocTemplateRef;
        docTemplate->SendPostCreateDocumentEvent(open, 0);
        return a2dError_NoError;
    }
    return FileOpen(document, file, a2dTemplateFlagSet::VISIBLE | a2dTemplateFlagSet::LOAD);
}

// ----------------------------------------------------------------------------
// close, save, revert
// ----------------------------------------------------------------------------

bool a2dDocumentCommandProcessor::FileClose(bool force)
{
    a2dSmrtPtr<a2dDocument> document(m_currentDocument.Get());
    if (!document)
        return false;
    if (!document->Close(force))
        return false;
    RemoveDocument(document);
    return true;
}

void a2dDocumentCommandProcessor::RememberSavedFile(a2dDocument* document)
{
    m_lastDirectory = document->GetFilename().GetPath(wxPATH_GET_VOLUME);
    if (a2dDocumentTemplate* docTemplate = document->GetDocumentTemplate())
        docTemplate->SetDirectory(m_lastDirectory);
    AddFileToHistory(document->GetFilename(), nullptr, nullptr);
}

bool a2dDocumentCommandProcessor::FileSave()
{
    a2dSmrtPtr<a2dDocument> document(m_currentDocument.Get());
    if (!document)
        return false;
    const bool saved = document->SaveDocument();
    if (saved)
        RememberSavedFile(document.Get());
    return saved;
}

bool a2dDocumentCommandProcessor::FileSaveAll()
{
    const a2dDocumentList docs = m_docs;
    for (const auto& document : docs)
        if (document->IsModified() && document->SaveDocument())
            AddFileToHistory(document->GetFilename(), nullptr, nullptr);
    return true;
}

bool a2dDocumentCommandProcessor::FileSaveAs(const wxFileName& file, unsigned int flags)
{
    a2dSmrtPtr<a2dDocument> document(m_currentDocument.Get());
    if (!document)
        return false;
    const bool saved = document->SaveAsDocument(file, flags);
    if (saved)
        RememberSavedFile(document.Get());
    return saved;
}

bool a2dDocumentCommandProcessor::FileRevert()
{
    a2dSmrtPtr<a2dDocument> document(m_currentDocument.Get());
    if (!document)
        return false;
    document->Revert();
    return true;
}

// ----------------------------------------------------------------------------
// import and export
// ----------------------------------------------------------------------------

// What differs between import and export.
struct a2dDocumentCommandProcessor::TransferKind
{
    bool isExport;
    a2dTemplateFlagMask candidateMask;
    a2dAutoZeroPtr<a2dDocumentTemplate> a2dDocumentCommandProcessor::*remembered;
    wxString dialogTitle;
    int dialogFlags;
    a2dTemplateFlagMask dialogMask;
    wxString noTemplateMessage;
    wxString dialogFailedMessage;
    wxString selectorTitle;
};

bool a2dDocumentCommandProcessor::FileExport(const wxFileName& file, const wxString& description,
                                             unsigned int flags)
{
    const TransferKind kind{
        true,
        a2dTemplateFlagSet::EXPORT,
        &a2dDocumentCommandProcessor::m_lastExportTemplate,
        _("Export File"),
        wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
        a2dTemplateFlagSet::EXPORT | a2dTemplateFlagSet::VISIBLE,
        _("Sorry, there is no document template for exporting this document."),
        _("suitable template I/O handler for loading not available in document templates."),
        _("Export as"),
    };
    return FileTransfer(kind, file, description, flags);
}

bool a2dDocumentCommandProcessor::FileImport(const wxFileName& file, const wxString& description,
                                             unsigned int flags)
{
    const TransferKind kind{
        false,
        a2dTemplateFlagSet::IMPORT,
        &a2dDocumentCommandProcessor::m_lastImportTemplate,
        _("File import"),
        wxFD_OPEN,
        a2dTemplateFlagSet::IMPORT | a2dTemplateFlagSet::VISIBLE,
        _("Sorry, there is no document template for importing this document."),
        _("suitable template I/O handler for import not available in document templates."),
        _("File import"),
    };
    return FileTransfer(kind, file, description, flags);
}

bool a2dDocumentCommandProcessor::FileTransfer(const TransferKind& kind, const wxFileName& file,
                                               const wxString& description, unsigned int flags)
{
    a2dSmrtPtr<a2dDocument> document(m_currentDocument.Get());
    if (!document)
        return false;

    a2dDocumentTemplate* documentTemplate = document->GetDocumentTemplate();
    const wxString documentType =
        documentTemplate ? documentTemplate->GetDocumentTypeName() : document->GetDocumentTypeName();

    a2dDocumentTemplateList candidates;
    for (const auto& docTemplate : m_docTemplates)
    {
        if (!docTemplate->CheckMask(kind.candidateMask))
            continue;
        const bool named = description == docTemplate->GetDescription() || !file.HasExt() ||
                           (description.empty() && file.GetExt() == docTemplate->GetDefaultExtension());
        if (!named || docTemplate->GetDocumentTypeName() != documentType)
            continue;
        a2dIOHandlerStrOut* handler = docTemplate->GetDocumentIOHandlerStrOut();
        if (handler && !handler->CanSave(document))
            continue;
        candidates.push_back(docTemplate);
    }

    a2dAutoZeroPtr<a2dDocumentTemplate>& remembered = this->*(kind.remembered);
    const bool rememberedIsCandidate =
        remembered && std::any_of(candidates.begin(), candidates.end(), [&remembered](const auto& t) {
            return t.Get() == remembered.Get();
        });

    if (candidates.empty())
    {
        Report(a2dError_NoDocTemplateRef, kind.noTemplateMessage);
        return false;
    }

    wxString path = file.GetFullPath();
    wxString directory, name, extension;
    wxFileName::SplitPath(path, &directory, &name, &extension);

    a2dSmrtPtr<a2dDocumentTemplate> chosen;
    if (candidates.size() > 1)
    {
        if (!rememberedIsCandidate)
            remembered = nullptr;
        if (directory.empty() && remembered && !remembered->GetDirectory().empty())
            directory = remembered->GetDirectory();

        wxArrayString paths;
        a2dDocumentTemplate* chosenTemplate = nullptr;
        const a2dError error =
            SelectDocumentPath(kind.dialogTitle, candidates, directory, 0, paths, chosenTemplate,
                               kind.dialogFlags, kind.dialogMask, remembered.Get());
        if (!Is(error, a2dError_NoError))
        {
            if (!Is(error, a2dError_Canceled))
                Report(a2dError_IOHandler, kind.dialogFailedMessage);
            return false;
        }
        // Without a template nothing knows the format of the chosen file.
        if (!chosenTemplate)
            return false;
        path = paths[0];
        chosen = chosenTemplate;
        chosen->SetDirectory(wxFileName(path).GetPath(wxPATH_GET_VOLUME));
        remembered = chosenTemplate;
    }
    else
    {
        chosen = candidates.front();
        if (!(flags & 2))
        {
            wxString defaultDir, defaultName, defaultExtension, wildcard;
            int selectorFlags;
            if (kind.isExport)
            {
                defaultDir = directory;
                defaultName = name;
                defaultExtension = extension;
                if (directory.empty())
                {
                    defaultDir = chosen->GetDirectory();
                    defaultName = path;
                    if (extension.empty())
                        defaultExtension = chosen->GetDefaultExtension();
                }
                wildcard = chosen->GetFileFilter();
                selectorFlags = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
            }
            else
            {
                defaultDir = chosen->GetDirectory();
                defaultName = path;
                defaultExtension = chosen->GetDefaultExtension();
                wildcard = chosen->GetDescription() + " (" + chosen->GetFileFilter() + ") |" +
                           chosen->GetFileFilter();
                selectorFlags = wxFD_OPEN;
            }
            const wxString answer = a2dGeneralGlobal::GetUiRunner()->FileSelector(
                kind.selectorTitle, defaultDir, defaultName, defaultExtension, wildcard,
                selectorFlags, document->GetAssociatedWindow());
            if (answer.empty())
                return false;
            path = answer;
            if (!kind.isExport)
                chosen->SetDirectory(wxFileName(path).GetPath(wxPATH_GET_VOLUME));
        }
    }

    if (kind.isExport)
        return document->Export(chosen, wxFileName(path), flags);
    return document->Import(chosen, wxFileName(path), flags);
}

// ----------------------------------------------------------------------------
// exit
// ----------------------------------------------------------------------------

bool a2dDocumentCommandProcessor::Exit(bool force)
{
    if (m_busyExit)
        return true;
    // Closing documents may release the last other reference to the manager.
    a2dSmrtPtr<a2dDocumentCommandProcessor> keep(m_refcount != 0 ? this : nullptr);

    m_busyExit = true;
    if (!CloseDocuments(force))
    {
        m_busyExit = false;
        if (!m_currentDocument && !m_docs.empty())
            SetCurrentDocument(m_docs.front());
        return false;
    }
    PrepareForExit();
    if (!CloseDocuments(force))
        return false;
    m_docTemplates.clear();
    m_viewTemplates.clear();

    wxWindow* top = TopWindow();
    if (top && wxTopLevelWindows.Find(top) && !wxPendingDelete.Member(top))
        top->Close(true);
    return true;
}

// ----------------------------------------------------------------------------
// printing
// ----------------------------------------------------------------------------

wxPageSetupDialogData* a2dDocumentCommandProcessor::GetPageSetupData(int printKind) const
{
    wxPageSetupDialogData* viewSettings = nullptr;
    if (m_currentView && m_currentView->GetViewTemplate())
        viewSettings = m_currentView->GetViewTemplate()->GetPageSetupData();
    wxPageSetupDialogData* documentSettings = nullptr;
    if (m_currentDocument && m_currentDocument->GetDocumentTemplate())
        documentSettings = m_currentDocument->GetDocumentTemplate()->GetPageSetupData();

    switch (printKind)
    {
    case 3:
        return viewSettings ? viewSettings : m_pageSetupData;
    case 9:
        if (viewSettings)
            return viewSettings;
        return documentSettings ? documentSettings : m_pageSetupData;
    case 5:
    case 6:
        return documentSettings ? documentSettings : m_pageSetupData;
    default:
        return m_pageSetupData;
    }
}

void a2dDocumentCommandProcessor::SetPageSetupData(wxPageSetupDialogData* data)
{
    if (data == m_pageSetupData)
        return;
    delete m_pageSetupData;
    m_pageSetupData = data;
}

wxPageSetupDialogData* a2dDocumentCommandProcessor::PrintSettings() const
{
    if (m_currentView && m_currentView->GetViewTemplate() &&
        m_currentView->GetViewTemplate()->GetPageSetupData())
        return m_currentView->GetViewTemplate()->GetPageSetupData();
    if (m_currentDocument && m_currentDocument->GetDocumentTemplate() &&
        m_currentDocument->GetDocumentTemplate()->GetPageSetupData())
        return m_currentDocument->GetDocumentTemplate()->GetPageSetupData();
    return m_pageSetupData;
}

bool a2dDocumentCommandProcessor::Print(int printKind)
{
    a2dSmrtPtr<a2dView> view(m_currentView);
    if (!view)
        return false;
    wxPageSetupDialogData* settings = PrintSettings();
    wxPrintDialogData printData(settings ? settings->GetPrintData() : wxPrintData());

    std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout(printKind, settings));
    if (printout &&
        a2dGeneralGlobal::GetUiRunner()->Print(*printout, printData, view->GetDisplayWindow(), true) &&
        settings)
        settings->SetPrintData(printData.GetPrintData());
    return true;
}

bool a2dDocumentCommandProcessor::Preview(int printKind)
{
    a2dSmrtPtr<a2dView> view(m_currentView);
    if (!view)
        return false;
    wxPageSetupDialogData* settings = PrintSettings();
    wxPrintDialogData printData(settings ? settings->GetPrintData() : wxPrintData());

    wxPrintout* preview = view->OnCreatePrintout(printKind, settings);
    if (!preview)
        return true;
    wxPrintout* printing = view->OnCreatePrintout(printKind, settings);
    if (a2dGeneralGlobal::GetUiRunner()->PrintPreview(preview, printing, printData,
                                                      _("Print Preview"), TopWindow()))
        return true;
    a2dGeneralGlobal::GetUiRunner()->MessageBox(
        _("Sorry, print preview needs a printer to be installed."), "Message", wxOK | wxCENTRE,
        TopWindow());
    return false;
}

bool a2dDocumentCommandProcessor::PrintSetup(int printKind)
{
    wxPageSetupDialogData* settings = GetPageSetupData(printKind);
    // Without settings there is nothing to set up.
    if (!settings)
        return false;
    a2dGeneralGlobal::GetUiRunner()->PageSetup(*settings, TopWindow());
    return true;
}

wxPageSetupDialogData a2dDocumentCommandProcessor::GetDefaultPrintSettings()
{
    std::unique_ptr<wxPageSetupDialogData> temporary;
    wxPageSetupDialogData* settings = m_pageSetupData;
    if (!settings)
    {
        temporary = std::make_unique<wxPageSetupDialogData>();
        settings = temporary.get();
    }
    settings->SetDefaultInfo(true);
    wxPageSetupDialogData result(*settings);
    a2dGeneralGlobal::GetUiRunner()->PageSetup(result, nullptr);
    return result;
}

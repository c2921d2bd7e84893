#include "docview/a2dDocument.h"
#include "docview/a2dDocumentTemplate.h"
#include "docview/a2dView.h"
#include "general/a2dSafeFileWriter.h"
#include "general/a2dUiRunner.h"

#include "a2dDocviewInternal.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <memory>

using namespace a2dDocviewInternal;

wxIMPLEMENT_ABSTRACT_CLASS(a2dDocument, a2dObject);

wxBEGIN_EVENT_TABLE(a2dDocument, a2dObject)
    EVT_CLOSE_VIEW(a2dDocument::OnCloseView)
    EVT_ADD_VIEW(a2dDocument::OnAddView)
    EVT_REMOVE_VIEW(a2dDocument::OnRemoveView)
    EVT_CLOSE_DOCUMENT(a2dDocument::OnCloseDocument)
    EVT_OPEN_DOCUMENT(a2dDocument::OnOpenDocument)
    EVT_SAVE_DOCUMENT(a2dDocument::OnSaveDocument)
    EVT_SAVEAS_DOCUMENT(a2dDocument::OnSaveAsDocument)
    EVT_EXPORT_DOCUMENT(a2dDocument::OnExportDocument)
    EVT_IMPORT_DOCUMENT(a2dDocument::OnImportDocument)
    EVT_NEW_DOCUMENT(a2dDocument::OnNewDocument)
    EVT_CREATE_DOCUMENT(a2dDocument::OnCreateDocument)
wxEND_EVENT_TABLE()

namespace
{

// A file opened for reading; the toolkit's own complaint is not logged, the caller
// reports the failure in its own words.
std::unique_ptr<wxFileInputStream> OpenForReading(const wxString& path)
{
    wxLogNull noLog;
    auto stream = std::make_unique<wxFileInputStream>(path);
    if (!stream->IsOk())
        stream.reset();
    return stream;
}

// A read that stopped early: an error state other than the end of the file.
bool ReadFailed(const wxInputStream& stream)
{
    const wxStreamError error = stream.GetLastError();
    return error != wxSTREAM_NO_ERROR && error != wxSTREAM_EOF;
}

bool IsNoError(const a2dError& error)
{
    return error.GetErrorCode() == a2dError_NoError.GetErrorCode();
}

// path with "." and the default extension appended when it has no extension.
wxString WithDefaultExtension(const wxString& path, const wxString& extension)
{
    if (wxFileName(path).HasExt())
        return path;
    return path + "." + extension;
}

void Fail(a2dDocumentEvent& event, const a2dError& error)
{
    event.SetResult(false);
    event.SetError(error);
}

} // namespace

// ----------------------------------------------------------------------------
// construction and counting
// ----------------------------------------------------------------------------

a2dDocument::a2dDocument()
    : m_documentModificationTime(wxDateTime::Now()), m_id(wxNewId()), m_lastError(a2dError_NoError)
{
}

a2dDocument::a2dDocument(const a2dDocument& other)
    : a2dObject(), m_askSaveWhenOwned(other.m_askSaveWhenOwned),
      m_documentFile(other.m_documentFile),
      m_documentModificationTime(other.m_documentModificationTime),
      m_documentTitle(other.m_documentTitle), m_documentTypeName(other.m_documentTypeName),
      m_commandProcessor(other.m_commandProcessor), m_savedYet(other.m_savedYet),
      m_isClosed(other.m_isClosed), m_id(wxNewId()), m_lastError(a2dError_NoError)
{
}

a2dDocument::~a2dDocument()
{
    CloseViews();
    m_commandProcessor = nullptr;
    m_documentTemplate = nullptr;
}

a2dObject* a2dDocument::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dDocument(*this);
}

a2dObject* a2dDocument::Own()
{
    ++m_refcount;
    return this;
}

bool a2dDocument::Release()
{
    if (m_refcount > 1)
    {
        --m_refcount;
        return false;
    }
    // The last reference (or one too many): ask once more while holding one
    // reference, so whoever takes and drops one during the question cannot delete
    // the document a second time.
    const int32_t extra = m_refcount < 1 ? 1 : 0;
    m_refcount = 1;
    SaveModifiedDialog(true);
    if (m_refcount > 1)
    {
        --m_refcount; // a reference was taken meanwhile and is still held
        return false;
    }
    m_refcount -= extra;
    return ReleaseReporting("a2dDocument::Release Negative reference count");
}

// ----------------------------------------------------------------------------
// state
// ----------------------------------------------------------------------------

void a2dDocument::SetFilename(const wxFileName& filename, bool notifyViews)
{
    m_documentFile = filename;
    if (notifyViews)
    {
        a2dDocumentEvent event(wxEVT_DOCUMENT_FILENAME_CHANGED, m_documentFile, 0, m_id);
        event.SetEventObject(this);
        ProcessEvent(event);
    }
}

void a2dDocument::SetTitle(const wxString& title, bool notifyViews)
{
    m_documentTitle = title;
    if (notifyViews)
    {
        a2dDocumentEvent event(wxEVT_DOCUMENT_TITLE_CHANGED, m_documentFile, 0, m_id);
        event.SetEventObject(this);
        ProcessEvent(event);
    }
}

wxString a2dDocument::GetPrintableName() const
{
    if (!m_documentTitle.empty())
        return m_documentTitle;
    const wxString path = m_documentFile.GetFullPath();
    if (!path.empty())
        return path;
    return _("unnamed");
}

void a2dDocument::Modify(bool mod)
{
    m_documentModified = mod ? m_documentModified + 1 : 0;
    a2dDocumentEvent event(wxEVT_DOCUMENT_MODIFIED_CHANGED, static_cast<a2dView*>(nullptr), true, 0);
    event.SetEventObject(this);
    ProcessEvent(event);
}

void a2dDocument::SetDocumentTemplate(a2dDocumentTemplate* docTemplate)
{
    m_documentTemplate = docTemplate;
}

wxWindow* a2dDocument::GetAssociatedWindow() const
{
    wxApp* app = GuiApp();
    return app ? app->GetTopWindow() : nullptr;
}

// ----------------------------------------------------------------------------
// requests
// ----------------------------------------------------------------------------

bool a2dDocument::SaveDocument()
{
    a2dDocumentEvent event(wxEVT_SAVE_DOCUMENT, m_documentFile, 0, 0);
    event.SetEventObject(this);
    if (!ProcessEvent(event))
        return false;
    return event.GetResult();
}

bool a2dDocument::SaveAsDocument(const wxFileName& filename, unsigned int flags)
{
    const wxFileName& name = filename.GetFullPath().empty() ? m_documentFile : filename;
    a2dDocumentEvent event(wxEVT_SAVE_AS_DOCUMENT, name, flags, 0);
    event.SetEventObject(this);
    if (!ProcessEvent(event))
        return false;
    return event.GetResult();
}

bool a2dDocument::Export(a2dDocumentTemplate* doctemplate, const wxFileName& filename,
                         unsigned int flags)
{
    const wxFileName& name = filename.GetFullPath().empty() ? m_documentFile : filename;
    a2dDocumentEvent event(wxEVT_EXPORT_DOCUMENT, name, flags, 0);
    event.SetDocumentTemplate(doctemplate);
    event.SetEventObject(this);
    if (!ProcessEvent(event))
        return false;
    return event.GetResult();
}

bool a2dDocument::Import(a2dDocumentTemplate* doctemplate, const wxFileName& filename,
                         unsigned int flags)
{
    a2dDocumentEvent event(wxEVT_IMPORT_DOCUMENT, filename, flags, 0);
    event.SetDocumentTemplate(doctemplate);
    event.SetEventObject(this);
    if (!ProcessEvent(event))
        return false;
    return event.GetResult();
}

bool a2dDocument::Close(bool force)
{
    if (m_isClosed)
        return true;
    // The close may drop the last other reference; the document stays until the
    // answer is known.
    a2dSmrtPtr<a2dDocument> keep(m_refcount != 0 ? this : nullptr);
    m_isClosed = true;
    a2dCloseDocumentEvent event(m_id);
    event.SetEventObject(this);
    event.SetCanVeto(!force);
    const bool processed = ProcessEvent(event);
    if (!processed || (event.CanVeto() && event.GetVeto()))
    {
        m_isClosed = false;
        return false;
    }
    return true;
}

// ----------------------------------------------------------------------------
// notifications
// ----------------------------------------------------------------------------

void a2dDocument::UpdateAllViews(a2dView* sender, unsigned int hint, wxObject* objecthint)
{
    a2dDocumentEvent event(wxEVT_UPDATE_VIEWS, sender, true, 0);
    event.SetEventObject(this);
    event.SetUpdateHint(hint);
    event.SetUpdateObject(objecthint);
    ProcessEvent(event);
}

void a2dDocument::EnableAllViews(bool enable, a2dView* sender)
{
    a2dDocumentEvent event(wxEVT_ENABLE_VIEWS, sender, enable, 0);
    event.SetEventObject(this);
    ProcessEvent(event);
}

void a2dDocument::ReportViews(a2dViewList* list)
{
    a2dDocumentEvent event(list);
    event.SetEventObject(this);
    ProcessEvent(event);
}

void a2dDocument::CloseViews()
{
    a2dDocumentEvent event(wxEVT_DISCONNECT_ALL_VIEWS, m_documentFile, 0, 0);
    event.SetEventObject(this);
    ProcessEvent(event);
}

// ----------------------------------------------------------------------------
// hooks
// ----------------------------------------------------------------------------

bool a2dDocument::Revert()
{
    return false;
}

void a2dDocument::DeleteContents()
{
}

void a2dDocument::CreateCommandProcessor()
{
    // A processor shared with a copy of this document stops feeding it.
    if (m_commandProcessor)
        m_commandProcessor->DisconnectEventAll(this);
    m_commandProcessor = new a2dCommandProcessor(-1);
    m_commandProcessor->ConnectEvent(a2dEVT_COMMAND_MENUSTRINGS, this);
    m_commandProcessor->ConnectEvent(a2dEVT_COMMAND_DO, this);
    m_commandProcessor->ConnectEvent(a2dEVT_COMMAND_UNDO, this);
    m_commandProcessor->ConnectEvent(a2dEVT_COMMAND_REDO, this);
}

int a2dDocument::SaveModifiedDialog(bool canCancel)
{
    if (m_documentModified == 0)
        return wxNO;

    wxString name = m_documentFile.GetFullPath();
    if (name.empty())
        name = _("unnamed");
    wxString caption;
    if (wxAppConsole* app = wxAppConsole::GetInstance())
        caption = app->GetAppName();
    if (caption.empty())
        caption = _("Warning");

    const wxString message = wxString::Format(_("Do you want to save changes to document %s?"), name);
    long style = wxYES_NO | wxICON_QUESTION;
    if (canCancel)
        style |= wxCANCEL;
    const int answer =
        a2dGeneralGlobal::GetUiRunner()->MessageBox(message, caption, style, GetAssociatedWindow());
    switch (answer)
    {
    case wxYES:
        return SaveDocument() ? wxYES : wxCANCEL;
    case wxNO:
        Modify(false);
        return wxNO;
    case wxCANCEL:
        return wxCANCEL;
    default:
        return wxNO;
    }
}

wxInputStream& a2dDocument::DoLoadDocument(wxInputStream& stream, a2dIOHandlerStrIn* handler)
{
    if (!stream.IsOk())
    {
        m_lastError = a2dError_ImportObject;
        Report(a2dError_ImportObject);
        return stream;
    }
    if (!handler)
    {
        m_lastError = a2dError_IOHandler;
        Report(a2dError_IOHandler,
               _("I/O handler must be != NULL, maybe template I/O handler not available in document template."));
        return stream;
    }
    const wxClassInfo* classInfo =
        m_documentTemplate ? m_documentTemplate->GetDocumentClassInfo() : nullptr;
    if (!handler->CanLoad(stream, this, classInfo))
    {
        m_lastError = a2dError_IOHandler;
        Report(a2dError_IOHandler);
        return stream;
    }
    if (!handler->Load(stream, this))
    {
        m_lastError = a2dError_CouldNotLoad;
        Report(a2dError_CouldNotLoad);
        return stream;
    }
    a2dDocumentEvent event(wxEVT_POST_LOAD_DOCUMENT, static_cast<a2dView*>(nullptr), true, 0);
    event.SetEventObject(this);
    ProcessEvent(event);
    return stream;
}

wxOutputStream& a2dDocument::DoSaveDocument(wxOutputStream& stream, a2dIOHandlerStrOut* handler)
{
    if (!stream.IsOk())
    {
        m_lastError = a2dError_SaveObject;
        Report(a2dError_SaveObject);
        return stream;
    }
    if (!handler)
    {
        m_lastError = a2dError_IOHandler;
        Report(a2dError_IOHandler, _("I/O handler must be != NULL, maybe not available in template"));
        return stream;
    }
    if (!handler->CanSave(this))
    {
        m_lastError = a2dError_IOHandler;
        Report(a2dError_IOHandler, _("I/O handler cannot save document"));
        return stream;
    }
    if (!handler->Save(stream, this))
    {
        m_lastError = a2dError_IOHandler;
        Report(a2dError_IOHandler);
    }
    return stream;
}

// ----------------------------------------------------------------------------
// request handlers
// ----------------------------------------------------------------------------

void a2dDocument::OnCloseView(a2dCloseViewEvent& event)
{
    if (m_refcount == 1 || m_askSaveWhenOwned)
    {
        if (SaveModifiedDialog(true) == wxCANCEL && event.CanVeto())
            event.Veto();
    }
}

void a2dDocument::OnAddView(a2dDocumentEvent&)
{
}

void a2dDocument::OnRemoveView(a2dDocumentEvent& event)
{
    if (m_refcount == 1 || m_askSaveWhenOwned)
    {
        if (SaveModifiedDialog(true) == wxCANCEL)
            event.SetResult(false);
    }
}

void a2dDocument::OnCloseDocument(a2dCloseDocumentEvent& event)
{
    if (SaveModifiedDialog(event.CanVeto()) == wxCANCEL)
    {
        if (event.CanVeto())
            event.Veto();
        else
            wxFAIL_MSG("You can not Cancel this Close Document event");
        return;
    }
    a2dSmrtPtr<a2dDocument> keep(m_refcount != 0 ? this : nullptr);
    CloseViews();
    DeleteContents();
    if (m_commandProcessor)
        m_commandProcessor->ClearCommands();
    Modify(false);
}

void a2dDocument::OnOpenDocument(a2dDocumentEvent& event)
{
    if (SaveModifiedDialog(true) == wxCANCEL)
    {
        Fail(event, a2dError_Canceled);
        return;
    }

    const wxString path = event.GetFileName().GetFullPath();
    std::unique_ptr<wxFileInputStream> stream = OpenForReading(path);
    if (!stream)
    {
        Report(a2dError_FileCouldNotOpen,
               wxString::Format(_("Sorry, could not open file %s for loading"), path));
        Fail(event, a2dError_FileCouldNotOpen);
        return;
    }
    if (!m_documentTemplate)
    {
        Report(a2dError_NoDocTemplateRef);
        Fail(event, a2dError_NoDocTemplateRef);
        return;
    }

    {
        a2dIOHandlerStrIn* handler = m_documentTemplate->GetDocumentIOHandlerForLoad(*stream, this);
        a2dBusyCursor busy;
        m_lastError = a2dError_NoError;
        if (handler)
            handler->SetFileName(event.GetFileName());
        DoLoadDocument(*stream, handler);
    }

    if (!IsNoError(m_lastError) || ReadFailed(*stream))
    {
        Report(a2dError_FileCouldNotOpen,
               wxString::Format(_("Sorry, could not Load file %s"), path));
        Fail(event, m_lastError);
    }
    stream.reset();

    SetFilename(event.GetFileName(), true);
    Modify(false);
    m_savedYet = true;
    m_isClosed = false;
    UpdateAllViews(nullptr, 4, nullptr);
}

bool a2dDocument::WriteDocumentFile(a2dDocumentEvent& event, const wxString& path,
                                    a2dDocumentTemplate* docTemplate,
                                    const wxString& openFailText, bool needHandler,
                                    const a2dError& writeError, const wxString& writeFailText)
{
    a2dSafeFileWriter writer(path);
    if (!writer.IsOk())
    {
        Report(a2dError_FileCouldNotOpen, openFailText);
        Fail(event, a2dError_FileCouldNotOpen);
        return false;
    }
    a2dBusyCursor busy;
    m_lastError = a2dError_NoError;
    a2dIOHandlerStrOut* handler = docTemplate->GetDocumentIOHandlerForSave(path, this);
    if (!handler && needHandler)
    {
        Report(a2dError_ExportFile,
               wxString::Format(_("could not export document to file, no io handler %s"), path));
        Fail(event, a2dError_ExportFile);
        return false;
    }
    if (handler)
        handler->SetFileName(wxFileName(path));
    DoSaveDocument(writer.GetStream(), handler);
    if (IsNoError(m_lastError) && !writer.Commit())
        m_lastError = writeError;
    if (IsNoError(m_lastError))
        return true;
    Report(writeError, writeFailText);
    Fail(event, m_lastError);
    return false;
}

void a2dDocument::OnSaveDocument(a2dDocumentEvent& event)
{
    const wxString path = event.GetFileName().GetFullPath();

    if (IsModified() && !path.empty() && m_savedYet)
    {
        if (!m_documentTemplate)
        {
            Report(a2dError_NoDocTemplateRef);
            Fail(event, a2dError_NoDocTemplateRef);
            return;
        }
        if (!WriteDocumentFile(event, path, m_documentTemplate.Get(),
                               wxString::Format(_("Sorry, could not open file %s for saving."), path),
                               false, a2dError_SaveFile,
                               wxString::Format(_("Sorry, could not save document to file %s"), path)))
            return;
        Modify(false);
        SetFilename(wxFileName(path), false);
        m_savedYet = true;
        return;
    }

    if (!IsModified() && m_savedYet)
    {
        event.SetResult(false);
        return;
    }

    if (!SaveAsDocument(wxFileName(), 0))
        event.SetResult(false);
}

void a2dDocument::OnSaveAsDocument(a2dDocumentEvent& event)
{
    if (!m_documentTemplate)
    {
        Report(a2dError_NoDocTemplateRef);
        Fail(event, a2dError_NoDocTemplateRef);
        return;
    }

    wxString path;
    if (!(event.GetFlags() & 0x02))
    {
        const wxString wildcard = m_documentTemplate->GetDescription() + " (" +
                                  m_documentTemplate->GetFileFilter() + ") |" +
                                  m_documentTemplate->GetFileFilter();
        path = a2dGeneralGlobal::GetUiRunner()->FileSelector(
            _("Save as"), m_documentTemplate->GetDirectory(), event.GetFileName().GetFullName(),
            m_documentTemplate->GetDefaultExtension(), wildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
            GetAssociatedWindow());
        if (path.empty())
        {
            event.SetResult(false);
            return;
        }
    }
    else
    {
        path = event.GetFileName().GetFullPath();
        // Without a name there is nothing to write to; a bare default extension would
        // make up a hidden file in the working directory.
        if (path.empty())
        {
            Fail(event, a2dError_CouldNotEvaluatePath);
            return;
        }
    }
    path = WithDefaultExtension(path, m_documentTemplate->GetDefaultExtension());

    if (!WriteDocumentFile(event, path, m_documentTemplate.Get(),
                           wxString::Format(_("Sorry, could not open file %s for saving"), path),
                           false, a2dError_SaveFile,
                           wxString::Format(_("Sorry, could not save document to file %s"), path)))
        return;
    Modify(false);
    SetFilename(wxFileName(path), true);
    m_savedYet = true;
}

void a2dDocument::OnExportDocument(a2dDocumentEvent& event)
{
    a2dDocumentTemplate* doctemplate = event.GetDocumentTemplate();
    wxString path = event.GetFileName().GetFullPath();
    if (!doctemplate)
    {
        Report(a2dError_NoDocTemplateRef,
               wxString::Format(_("Sorry, no document template for %s export."), path));
        Fail(event, a2dError_NoDocTemplateRef);
        return;
    }
    if (path.empty())
    {
        event.SetResult(false);
        return;
    }

    path = WithDefaultExtension(path, doctemplate->GetDefaultExtension());
    WriteDocumentFile(event, path, doctemplate,
                      wxString::Format(_("Sorry, could not open file %s for export."), path), true,
                      a2dError_ExportFile, wxString::Format(_("Sorry, could not export document to file %s"), path));
}

void a2dDocument::OnImportDocument(a2dDocumentEvent& event)
{
    a2dDocumentTemplate* doctemplate = event.GetDocumentTemplate();
    wxString path = event.GetFileName().GetFullPath();
    if (!doctemplate)
    {
        Report(a2dError_NoDocTemplateRef,
               wxString::Format(_("Sorry, no document template for %s import."), path));
        Fail(event, a2dError_NoDocTemplateRef);
        return;
    }
    if (path.empty())
    {
        Fail(event, a2dError_CouldNotEvaluatePath);
        return;
    }
    path = WithDefaultExtension(path, doctemplate->GetDefaultExtension());

    {
        a2dBusyCursor busy;
        std::unique_ptr<wxFileInputStream> stream = OpenForReading(path);
        if (!stream)
        {
            Report(a2dError_FileCouldNotOpen,
                   wxString::Format(_("Sorry, could not open file %s for import"), path));
            Fail(event, a2dError_FileCouldNotOpen);
            return;
        }
        a2dIOHandlerStrIn* handler = doctemplate->GetDocumentIOHandlerForLoad(*stream, this);
        m_lastError = a2dError_NoError;
        if (handler)
            handler->SetFileName(event.GetFileName());
        DoLoadDocument(*stream, handler);
        if (!IsNoError(m_lastError) || ReadFailed(*stream))
        {
            Report(a2dError_ImportFile,
                   wxString::Format(_("template I/O handler not capable of importing this format from file %s"),
                                    path));
            Fail(event, m_lastError);
        }
    }
    UpdateAllViews(nullptr, 4, nullptr);
}

void a2dDocument::OnNewDocument(a2dDocumentEvent&)
{
    Modify(false);
    wxString name;
    if (a2dDocumentCommandProcessor* manager = Manager())
        manager->MakeDefaultName(name);
    m_documentTitle = name;
    SetFilename(wxFileName(name), true);
}

void a2dDocument::OnCreateDocument(a2dDocumentEvent&)
{
}

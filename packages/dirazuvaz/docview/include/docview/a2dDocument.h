// a2dDocument: base of every document: the data one or more views show, with a
// title, a file name, a modified count and its own undo history, loaded and saved
// through the IO handlers of its document template. Every request to a document
// and every notification from it is an event the document processes itself.
#pragma once

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/stream.h>
#include <wx/string.h>

#include "general/a2dCommandProcessor.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dError.h"
#include "general/a2dIOHandler.h"
#include "general/a2dObject.h"
#include "docview/a2dDocumentEvent.h"
#include "docview/a2dViewEvent.h"

class wxWindow;
class a2dDocumentTemplate;
class a2dView;

class a2dDocument : public a2dObject
{
    wxDECLARE_ABSTRACT_CLASS(a2dDocument);
    wxDECLARE_EVENT_TABLE();

public:
    a2dDocument();
    // Shares the command processor; the copy has no template, is not modified and
    // gets a new id.
    a2dDocument(const a2dDocument& other);
    // Tells the remaining views to disconnect first.
    ~a2dDocument() override;

    a2dObject* Own() override;
    // The last release asks once more to save changes before the document goes.
    bool Release() override;

    // --- state
    void SetFilename(const wxFileName& filename, bool notifyViews = false);
    const wxFileName& GetFilename() const { return m_documentFile; }
    // notifyViews sends the file name, not the title, to the views.
    void SetTitle(const wxString& title, bool notifyViews = false);
    const wxString& GetTitle() const { return m_documentTitle; }
    // The title, else the file's full path, else "unnamed".
    wxString GetPrintableName() const;
    // true counts one more change, false resets the count; always tells the handlers.
    void Modify(bool mod);
    bool IsModified() const { return m_documentModified != 0; }
    const wxString& GetDocumentTypeName() const { return m_documentTypeName; }
    void SetDocumentTypeName(const wxString& name) { m_documentTypeName = name; }
    a2dDocumentTemplate* GetDocumentTemplate() const { return m_documentTemplate.Get(); }
    void SetDocumentTemplate(a2dDocumentTemplate* docTemplate);
    a2dCommandProcessor* GetCommandProcessor() const { return m_commandProcessor.Get(); }
    const wxDateTime& GetModificationTime() const { return m_documentModificationTime; }
    void SetModificationTime(const wxDateTime& time) { m_documentModificationTime = time; }
    bool IsClosed() const { return m_isClosed; }
    bool GetSavedYet() const { return m_savedYet; }
    // The id of the document's close, file-name and title events.
    int GetDocumentId() const { return m_id; }
    const a2dError& GetLastError() const { return m_lastError; }
    bool GetAskSaveOnViewClose() const { return m_askSaveWhenOwned; }

    // --- requests, each an event the document processes itself
    // The answer is the event's result flag; false when nothing handled it.
    bool SaveDocument();
    // An empty file name stands for the document's own.
    bool SaveAsDocument(const wxFileName& filename = wxFileName(), unsigned int flags = 0);
    bool SaveAs(const wxFileName& filename = wxFileName(), unsigned int flags = 0)
    {
        return SaveAsDocument(filename, flags);
    }
    bool Export(a2dDocumentTemplate* doctemplate, const wxFileName& filename = wxFileName(),
                unsigned int flags = 0);
    bool Import(a2dDocumentTemplate* doctemplate, const wxFileName& filename,
                unsigned int flags = 0);
    // Whether the document is closed now; a close without force may be vetoed.
    bool Close(bool force);

    // --- notifications to the views
    virtual void UpdateAllViews(a2dView* sender = nullptr, unsigned int hint = 0,
                                wxObject* objecthint = nullptr);
    void EnableAllViews(bool enable, a2dView* sender = nullptr);
    // Every open view of the document appends itself to list.
    void ReportViews(a2dViewList* list);
    void CollectViews(a2dViewList* list) { ReportViews(list); }
    // The views disconnect from the document or close.
    void CloseViews();

    // --- hooks
    // Nothing to revert in the base; false.
    virtual bool Revert();
    // Both answer stream; failures are in the last error and reported.
    virtual wxInputStream& DoLoadDocument(wxInputStream& stream, a2dIOHandlerStrIn* handler);
    virtual wxOutputStream& DoSaveDocument(wxOutputStream& stream, a2dIOHandlerStrOut* handler);
    // wxYES, wxNO or wxCANCEL; asks only when the document is modified.
    virtual int SaveModifiedDialog(bool canCancel = true);
    // A new processor without undo limit whose do, undo, redo and menu-string events
    // reach the document.
    virtual void CreateCommandProcessor();
    virtual void DeleteContents();
    // Parent of the document's message boxes and file dialogs.
    virtual wxWindow* GetAssociatedWindow() const;

    // --- XML form: the "cvg" root with the class name and a "title" element
    // parent and towrite are not used by the base document.
    void Save(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite) override;
    // The same text, for a writer alone.
    void Save(a2dIOHandlerXmlSerOut& out);
    // Reads the root and the title; the root's attributes are not read.
    void Load(wxObject* parent, a2dIOHandlerXmlSerIn& parser) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    void OnCloseView(a2dCloseViewEvent& event);
    void OnAddView(a2dDocumentEvent& event);
    void OnRemoveView(a2dDocumentEvent& event);
    void OnCloseDocument(a2dCloseDocumentEvent& event);
    void OnOpenDocument(a2dDocumentEvent& event);
    void OnSaveDocument(a2dDocumentEvent& event);
    void OnSaveAsDocument(a2dDocumentEvent& event);
    void OnExportDocument(a2dDocumentEvent& event);
    void OnImportDocument(a2dDocumentEvent& event);
    void OnNewDocument(a2dDocumentEvent& event);
    void OnCreateDocument(a2dDocumentEvent& event);

    // Save, save as and export: writes the document to path through the save handler of
    // docTemplate into a safe writer, so that the old file is replaced only by a complete
    // new one. True only when the new file is in place. Otherwise the failure is
    // reported and fails the event: openFailText when path cannot be opened, the
    // missing handler (with needHandler), and writeFailText with m_lastError (writeError
    // when the final commit failed) when the document could not be written.
    bool WriteDocumentFile(a2dDocumentEvent& event, const wxString& path,
                           a2dDocumentTemplate* docTemplate, const wxString& openFailText,
                           bool needHandler, const a2dError& writeError, const wxString& writeFailText);

    bool m_askSaveWhenOwned = true;
    wxFileName m_documentFile;
    wxDateTime m_documentModificationTime;
    wxString m_documentTitle;
    wxString m_documentTypeName;
    a2dSmrtPtr<a2dDocumentTemplate> m_documentTemplate;
    int m_documentModified = 0;
    a2dSmrtPtr<a2dCommandProcessor> m_commandProcessor;
    bool m_savedYet = false;
    bool m_isClosed = false;
    int m_id;
    a2dError m_lastError;
};

// a2dDocumentTemplate: one kind of document file: how it is offered to the user,
// which document class it creates, which IO handlers read and write it, which view
// connector makes its views and for what it may be used. a2dDocumentTemplateAuto
// borrows the handlers of the other templates of its document type.
#pragma once

#include <wx/filename.h>
#include <wx/stream.h>
#include <wx/string.h>

#include <vector>

#include "general/a2dIOHandler.h"
#include "general/a2dObject.h"
#include "docview/a2dTemplateFlagSet.h"

class wxPageSetupDialogData;
class a2dDocument;
class a2dViewConnector;

class a2dDocumentTemplate : public a2dObject
{
    wxDECLARE_CLASS(a2dDocumentTemplate);

public:
    a2dDocumentTemplate(const wxString& descr, const wxString& filter, const wxString& dir,
                        const wxString& ext, const wxString& docTypeName,
                        wxClassInfo* docClassInfo = nullptr, a2dViewConnector* connector = nullptr,
                        a2dTemplateFlagMask flags = a2dTemplateFlagSet::DEFAULT,
                        a2dIOHandlerStrIn* handlerIn = nullptr,
                        a2dIOHandlerStrOut* handlerOut = nullptr);
    ~a2dDocumentTemplate() override;

    a2dObject* Own() override;
    bool Release() override;

    // A new document for path (or null): made by the document class, or cloned from
    // the prototype document; it gets its file name, this template, a command
    // processor and the type name, and is sent wxEVT_CREATE_DOCUMENT.
    virtual a2dDocument* CreateDocument(const wxFileName& path, a2dDocumentFlagMask flags = 0);

    // Whether path is a file of this kind: by default extension, by an input handler
    // that accepts its contents, or by the file filter.
    virtual bool FileMatchesTemplate(const wxString& path);

    virtual a2dIOHandlerStrIn* GetDocumentIOHandlerStrIn() { return m_ioHandlerStrIn.Get(); }
    virtual a2dIOHandlerStrOut* GetDocumentIOHandlerStrOut() { return m_ioHandlerStrOut.Get(); }
    // The input handler when it accepts stream for document (may be null), else null.
    virtual a2dIOHandlerStrIn* GetDocumentIOHandlerForLoad(wxInputStream& stream,
                                                           a2dDocument* document);
    // The output handler when it accepts document, else null.
    virtual a2dIOHandlerStrOut* GetDocumentIOHandlerForSave(const wxString& path,
                                                            a2dDocument* document);
    virtual void SetDocumentIOHandlerStrIn(a2dIOHandlerStrIn* handler);
    virtual void SetDocumentIOHandlerStrOut(a2dIOHandlerStrOut* handler);

    // wxEVT_PRE_ADD_DOCUMENT to the connector (or to the template without one);
    // answers the event's document, which a handler may have replaced.
    a2dDocument* SendPreAddDocumentEvent(a2dDocument* document, a2dDocumentFlagMask flags);
    // wxEVT_POST_CREATE_DOCUMENT the same way; answers whether it was processed.
    bool SendPostCreateDocumentEvent(a2dDocument* document, a2dDocumentFlagMask flags);

    const wxString& GetDescription() const { return m_description; }
    // The text file dialogs show; the application translates it once its catalogues
    // are loaded.
    void SetDescription(const wxString& descr) { m_description = descr; }
    const wxString& GetFileFilter() const { return m_fileFilter; }
    const wxString& GetDirectory() const { return m_directory; }
    void SetDirectory(const wxString& dir) { m_directory = dir; }
    const wxString& GetDefaultExtension() const { return m_defaultExt; }
    const wxString& GetDocumentTypeName() const { return m_docTypeName; }
    wxClassInfo* GetDocumentClassInfo() const { return m_docClassInfo; }
    a2dViewConnector* GetViewConnector() const { return m_connector.Get(); }

    // When set, CreateDocument clones it instead of using the document class.
    a2dObject* GetDocumentCreate() const { return m_documentCreate.Get(); }
    void SetDocumentCreate(a2dObject* prototype) { m_documentCreate = prototype; }

    a2dTemplateFlagMask GetFlags() const { return m_flags.GetFlags(); }
    bool GetFlag(a2dTemplateFlagMask flag) const { return m_flags.GetFlag(flag); }
    void SetFlags(a2dTemplateFlagMask mask) { m_flags.SetFlags(mask); }
    bool CheckMask(a2dTemplateFlagMask mask) const { return m_flags.CheckMask(mask); }

    wxPageSetupDialogData* GetPageSetupData() const { return m_pageSetupData; }
    // Owns data (may be null); the previous settings are deleted.
    void SetPageSetupData(wxPageSetupDialogData* data);

protected:
    // The steps every created document takes, whoever made it: its file name, this
    // template, a command processor when it has none, the type name, then
    // wxEVT_CREATE_DOCUMENT sent to it. Answers document.
    a2dDocument* SetUpCreatedDocument(a2dDocument* document, const wxFileName& path, a2dDocumentFlagMask flags);
    // Templates are not cloned.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // Nor written or read as objects.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    a2dTemplateFlagSet m_flags;
    wxString m_fileFilter;
    wxString m_directory;
    wxString m_description;
    wxString m_defaultExt;
    wxString m_docTypeName;
    wxClassInfo* m_docClassInfo;
    a2dSmrtPtr<a2dObject> m_documentCreate;
    a2dSmrtPtr<a2dIOHandlerStrIn> m_ioHandlerStrIn;
    a2dSmrtPtr<a2dIOHandlerStrOut> m_ioHandlerStrOut;
    a2dSmrtPtr<a2dViewConnector> m_connector;
    wxPageSetupDialogData* m_pageSetupData = nullptr;
};

typedef std::vector<a2dSmrtPtr<a2dDocumentTemplate>> a2dDocumentTemplateList;

// Has no handlers of its own: loads and saves through the handlers of the other
// templates of the document manager with the same document type name.
class a2dDocumentTemplateAuto : public a2dDocumentTemplate
{
    wxDECLARE_CLASS(a2dDocumentTemplateAuto);

public:
    a2dDocumentTemplateAuto(const wxString& descr, const wxString& filter, const wxString& dir,
                            const wxString& ext, const wxString& docTypeName,
                            wxClassInfo* docClassInfo = nullptr,
                            a2dViewConnector* connector = nullptr,
                            a2dTemplateFlagMask flags = a2dTemplateFlagSet::DEFAULT);

    // The first other template's input handler that accepts stream.
    a2dIOHandlerStrIn* GetDocumentIOHandlerForLoad(wxInputStream& stream,
                                                   a2dDocument* document) override;
    // The first other template's output handler that accepts document; with a path,
    // only one of a template whose default extension is the path's.
    a2dIOHandlerStrOut* GetDocumentIOHandlerForSave(const wxString& path,
                                                    a2dDocument* document) override;
};

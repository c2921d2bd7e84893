#include "docview/a2dDocumentTemplate.h"
#include "docview/a2dDocument.h"
#include "docview/a2dTemplateEvent.h"
#include "docview/a2dViewConnector.h"

#include "a2dDocviewInternal.h"

#include <wx/cmndata.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/wfstream.h>

#include <memory>

using namespace a2dDocviewInternal;

wxIMPLEMENT_CLASS(a2dDocumentTemplate, a2dObject);
wxIMPLEMENT_CLASS(a2dDocumentTemplateAuto, a2dDocumentTemplate);

namespace
{

// A copy of the document manager's print settings, or none without a manager.
wxPageSetupDialogData* CopyOfManagerPageSetup()
{
    a2dDocumentCommandProcessor* manager = Manager();
    if (manager && manager->GetPageSetupData())
        return new wxPageSetupDialogData(*manager->GetPageSetupData());
    return nullptr;
}

} // namespace

a2dDocumentTemplate::a2dDocumentTemplate(const wxString& descr, const wxString& filter,
                                         const wxString& dir, const wxString& ext,
                                         const wxString& docTypeName, wxClassInfo* docClassInfo,
                                         a2dViewConnector* connector, a2dTemplateFlagMask flags,
                                         a2dIOHandlerStrIn* handlerIn,
                                         a2dIOHandlerStrOut* handlerOut)
    : m_flags(flags), m_fileFilter(filter), m_directory(dir), m_description(descr),
      m_defaultExt(ext), m_docTypeName(docTypeName), m_docClassInfo(docClassInfo),
      m_ioHandlerStrIn(handlerIn), m_ioHandlerStrOut(handlerOut), m_connector(connector),
      m_pageSetupData(CopyOfManagerPageSetup())
{
}

a2dDocumentTemplate::~a2dDocumentTemplate()
{
    delete m_pageSetupData;
    m_pageSetupData = nullptr;
    m_connector = nullptr;
    m_ioHandlerStrOut = nullptr;
    m_ioHandlerStrIn = nullptr;
    m_documentCreate = nullptr;
}

a2dObject* a2dDocumentTemplate::Own()
{
    ++m_refcount;
    return this;
}

bool a2dDocumentTemplate::Release()
{
    return ReleaseReporting("a2dDocumentTemplate::Release Negative reference count");
}

a2dObject* a2dDocumentTemplate::DoClone(CloneOptions, a2dRefMap*) const
{
    wxLogMessage("%s", _("Not implemented"));
    return nullptr;
}

void a2dDocumentTemplate::DoSave(wxObject*, a2dIOHandlerXmlSerOut&, a2dXmlSer_flag, a2dObjectList*)
{
    wxLogMessage("%s", _("Not implemented"));
}

void a2dDocumentTemplate::DoLoad(wxObject*, a2dIOHandlerXmlSerIn&, a2dXmlSer_flag)
{
    wxLogMessage("%s", _("Not implemented"));
}

void a2dDocumentTemplate::SetPageSetupData(wxPageSetupDialogData* data)
{
    if (data == m_pageSetupData)
        return;
    delete m_pageSetupData;
    m_pageSetupData = data;
}

void a2dDocumentTemplate::SetDocumentIOHandlerStrIn(a2dIOHandlerStrIn* handler)
{
    m_ioHandlerStrIn = handler;
}

void a2dDocumentTemplate::SetDocumentIOHandlerStrOut(a2dIOHandlerStrOut* handler)
{
    m_ioHandlerStrOut = handler;
}

a2dDocument* a2dDocumentTemplate::CreateDocument(const wxFileName& path, a2dDocumentFlagMask flags)
{
    if (!m_docClassInfo)
        return nullptr;

    a2dDocument* document = nullptr;
    if (m_documentCreate)
    {
        a2dObject* copy = m_documentCreate->Clone(a2dObject::clone_deep, nullptr);
        document = dynamic_cast<a2dDocument*>(copy);
        if (!document)
        {
            if (copy)
                copy->DeleteIfUnowned();
            return nullptr;
        }
    }
    else
    {
        if (!m_docClassInfo->IsDynamic())
            return nullptr;
        wxObject* object = m_docClassInfo->CreateObject();
        document = dynamic_cast<a2dDocument*>(object);
        if (!document)
        {
            delete object;
            return nullptr;
        }
    }
    return SetUpCreatedDocument(document, path, flags);
}

a2dDocument* a2dDocumentTemplate::SetUpCreatedDocument(a2dDocument* document, const wxFileName& path,
                                                       a2dDocumentFlagMask flags)
{
    document->SetFilename(path, false);
    document->SetDocumentTemplate(this);
    if (!document->GetCommandProcessor())
        document->CreateCommandProcessor();
    document->SetDocumentTypeName(m_docTypeName);

    a2dDocumentEvent event(wxEVT_CREATE_DOCUMENT, path, flags, 0);
    event.SetEventObject(this);
    document->ProcessEvent(event);
    return document;
}

bool a2dDocumentTemplate::FileMatchesTemplate(const wxString& path)
{
    const wxFileName name(path);
    if (name.HasExt() && name.GetExt() == m_defaultExt)
        return true;

    std::unique_ptr<wxFileInputStream> stream;
    {
        wxLogNull noLog;
        stream = std::make_unique<wxFileInputStream>(path);
    }
    if (!stream->IsOk())
        return false;
    if (GetDocumentIOHandlerForLoad(*stream, nullptr))
        return true;

    wxStringTokenizer patterns(m_fileFilter, ";");
    while (patterns.HasMoreTokens())
    {
        const wxString pattern = patterns.GetNextToken().Strip(wxString::both);
        if (pattern == "*")
            return true;
        // A pattern without a dot names no extension.
        if (pattern.Find('.', true) == wxNOT_FOUND)
            continue;
        const wxString extension = pattern.AfterLast('.');
        if (extension == "*" || extension == name.GetExt())
            return true;
    }
    return false;
}

a2dIOHandlerStrIn* a2dDocumentTemplate::GetDocumentIOHandlerForLoad(wxInputStream& stream,
                                                                    a2dDocument* document)
{
    if (m_ioHandlerStrIn && m_ioHandlerStrIn->CanLoad(stream, document, m_docClassInfo))
        return m_ioHandlerStrIn.Get();
    return nullptr;
}

a2dIOHandlerStrOut* a2dDocumentTemplate::GetDocumentIOHandlerForSave(const wxString&,
                                                                     a2dDocument* document)
{
    if (m_ioHandlerStrOut && m_ioHandlerStrOut->CanSave(document))
        return m_ioHandlerStrOut.Get();
    return nullptr;
}

a2dDocument* a2dDocumentTemplate::SendPreAddDocumentEvent(a2dDocument* document,
                                                           a2dDocumentFlagMask flags)
{
    a2dTemplateEvent event(document, wxEVT_PRE_ADD_DOCUMENT, flags, a2dTemplateFlagSet::DEFAULT, 0);
    event.SetEventObject(this);
    if (m_connector)
        m_connector->ProcessEvent(event);
    else
        ProcessEvent(event);
    return event.GetDocument();
}

bool a2dDocumentTemplate::SendPostCreateDocumentEvent(a2dDocument* document,
                                                      a2dDocumentFlagMask flags)
{
    a2dTemplateEvent event(document, wxEVT_POST_CREATE_DOCUMENT, flags, a2dTemplateFlagSet::DEFAULT,
                           0);
    event.SetEventObject(this);
    if (m_connector)
        return m_connector->ProcessEvent(event);
    return ProcessEvent(event);
}

// ----------------------------------------------------------------------------
// a2dDocumentTemplateAuto
// ----------------------------------------------------------------------------

a2dDocumentTemplateAuto::a2dDocumentTemplateAuto(const wxString& descr, const wxString& filter,
                                                 const wxString& dir, const wxString& ext,
                                                 const wxString& docTypeName,
                                                 wxClassInfo* docClassInfo,
                                                 a2dViewConnector* connector,
                                                 a2dTemplateFlagMask flags)
    : a2dDocumentTemplate(descr, filter, dir, ext, docTypeName, docClassInfo, connector, flags)
{
}

a2dIOHandlerStrIn* a2dDocumentTemplateAuto::GetDocumentIOHandlerForLoad(wxInputStream& stream,
                                                                        a2dDocument* document)
{
    a2dDocumentCommandProcessor* manager = Manager();
    if (!manager)
        return nullptr;
    // A copy, so that a handler that registers templates cannot upset the walk.
    const a2dDocumentTemplateList templates = manager->GetDocTemplates();
    for (const auto& other : templates)
    {
        if (other.Get() == this || other->GetDocumentTypeName() != m_docTypeName)
            continue;
        a2dIOHandlerStrIn* handler = other->GetDocumentIOHandlerStrIn();
        if (handler && handler->CanLoad(stream, document, other->GetDocumentClassInfo()))
            return handler;
    }
    return nullptr;
}

a2dIOHandlerStrOut* a2dDocumentTemplateAuto::GetDocumentIOHandlerForSave(const wxString& path,
                                                                         a2dDocument* document)
{
    a2dDocumentCommandProcessor* manager = Manager();
    if (!manager)
        return nullptr;
    const wxString extension = wxFileName(path).GetExt();
    const a2dDocumentTemplateList templates = manager->GetDocTemplates();
    for (const auto& other : templates)
    {
        if (other.Get() == this || other->GetDocumentTypeName() != m_docTypeName)
            continue;
        a2dIOHandlerStrOut* handler = other->GetDocumentIOHandlerStrOut();
        if (!handler || !handler->CanSave(document))
            continue;
        if (path.empty() || other->GetDefaultExtension() == extension)
            return handler;
    }
    return nullptr;
}

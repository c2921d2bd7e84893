#include "QzDocumentTemplate.h"

#include "QzDocument.h"
#include "docview/a2dDocumentEvent.h"

wxIMPLEMENT_CLASS(QzDocumentTemplate, a2dDocumentTemplate);

QzDocumentTemplate::QzDocumentTemplate(const wxString& descr, const wxString& filter, const wxString& dir,
                                       const wxString& ext, const wxString& docTypeName,
                                       wxClassInfo* docClassInfo, a2dViewConnector* connector,
                                       a2dTemplateFlagMask flags, a2dIOHandlerStrIn* handlerIn,
                                       a2dIOHandlerStrOut* handlerOut)
    : a2dDocumentTemplate(descr, filter, dir, ext, docTypeName, docClassInfo, connector, flags, handlerIn,
                          handlerOut)
{
}

a2dDocument* QzDocumentTemplate::CreateDocument(const wxFileName& path, a2dDocumentFlagMask flags)
{
    if (!(flags & 1))
        return a2dDocumentTemplate::CreateDocument(path, flags);
    if (!m_docClassInfo)
        return nullptr;

    a2dDocument* document = new QzDocument();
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

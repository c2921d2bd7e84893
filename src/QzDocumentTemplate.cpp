#include "QzDocumentTemplate.h"

#include "QzDocument.h"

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

    return SetUpCreatedDocument(new QzDocument(), path, flags);
}

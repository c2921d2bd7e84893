// QzDocumentTemplate: the template of drawings (*.pvz) and element libraries (*.lib).
// A new-document request always gets a fresh QzDocument, whatever prototype the
// template holds.
#pragma once

#include "docview/a2dDocumentTemplate.h"

class QzDocumentTemplate : public a2dDocumentTemplate
{
    wxDECLARE_CLASS(QzDocumentTemplate);

public:
    QzDocumentTemplate(const wxString& descr, const wxString& filter, const wxString& dir, const wxString& ext,
                       const wxString& docTypeName, wxClassInfo* docClassInfo = nullptr,
                       a2dViewConnector* connector = nullptr,
                       a2dTemplateFlagMask flags = a2dTemplateFlagSet::DEFAULT,
                       a2dIOHandlerStrIn* handlerIn = nullptr, a2dIOHandlerStrOut* handlerOut = nullptr);

    // The new-document bit (1) of flags makes a QzDocument directly; otherwise the
    // kit's way (prototype clone or document class).
    a2dDocument* CreateDocument(const wxFileName& path, a2dDocumentFlagMask flags = 0) override;
};

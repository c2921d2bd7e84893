// a2dDocviewGlobal: the document/view framework's globals, through which documents,
// views, connectors and frames reach the document manager and report their errors;
// a2dDocviewModule creates them when the toolkit starts and deletes them at its end.
#pragma once

#include <wx/module.h>

#include "general/a2dGeneralGlobal.h"
#include "docview/a2dDocumentCommandProcessor.h"

class wxPrintPaperDatabase;

class a2dDocviewGlobal : public a2dGeneralGlobal
{
public:
    // Creates the default document manager (no undo limit) and logs reports at once.
    a2dDocviewGlobal();
    ~a2dDocviewGlobal() override;

    a2dDocumentCommandProcessor* GetDocviewCommandProcessor() const
    {
        return m_docviewCommandProcessor.Get();
    }
    // Installs manager (its current view is cleared) and releases the previous one;
    // null only releases.
    void SetDocviewCommandProcessor(a2dDocumentCommandProcessor* manager);

protected:
    // The recorded text travels in the a2dCommandEvent's message.
    void DoRecordText(wxObject* sender, const wxString& text) override;

    a2dSmrtPtr<a2dDocumentCommandProcessor> m_docviewCommandProcessor;
};

// Null before the framework starts and after it ends.
extern a2dDocviewGlobal* a2dTheDocviewGlobal;

class a2dDocviewModule : public wxModule
{
    wxDECLARE_DYNAMIC_CLASS(a2dDocviewModule);

public:
    a2dDocviewModule() = default;

    // The paper database when the toolkit has none, the globals with the default
    // document manager, and the shared empty object list.
    bool OnInit() override;
    void OnExit() override;

    wxPrintPaperDatabase* GetPrintPaperDatabase() const { return m_printPaperDatabase; }

protected:
    // The database this module made, or null.
    wxPrintPaperDatabase* m_printPaperDatabase = nullptr;
};

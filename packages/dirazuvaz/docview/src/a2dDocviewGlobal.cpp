#include "docview/a2dDocviewGlobal.h"
#include "docview/a2dCommandEvent.h"
#include "general/a2dObjectList.h"

#include <wx/paper.h>

a2dDocviewGlobal* a2dTheDocviewGlobal = nullptr;

wxIMPLEMENT_DYNAMIC_CLASS(a2dDocviewModule, wxModule);

a2dDocviewGlobal::a2dDocviewGlobal()
    : m_docviewCommandProcessor(new a2dDocumentCommandProcessor(0, true, -1))
{
    SetDirectLogging(true);
}

a2dDocviewGlobal::~a2dDocviewGlobal()
{
    m_docviewCommandProcessor = nullptr;
}

void a2dDocviewGlobal::SetDocviewCommandProcessor(a2dDocumentCommandProcessor* manager)
{
    if (manager)
        manager->ClearCurrentView(nullptr);
    m_docviewCommandProcessor = manager;
}

void a2dDocviewGlobal::DoRecordText(wxObject* sender, const wxString& text)
{
    a2dCommandEvent event(a2dEVT_RECORD_TEXT, nullptr);
    event.SetMessage(text);
    event.SetEventObject(sender);
    ProcessEvent(event);
}

bool a2dDocviewModule::OnInit()
{
    if (!wxThePrintPaperDatabase)
    {
        m_printPaperDatabase = new wxPrintPaperDatabase;
        m_printPaperDatabase->CreateDatabase();
        wxThePrintPaperDatabase = m_printPaperDatabase;
    }
    a2dTheDocviewGlobal = new a2dDocviewGlobal;
    wxNullRefObjectList = new a2dObjectList;
    return true;
}

void a2dDocviewModule::OnExit()
{
    delete wxNullRefObjectList;
    wxNullRefObjectList = nullptr;
    delete a2dTheDocviewGlobal;
    a2dTheDocviewGlobal = nullptr;
    // The toolkit's print module deletes the database that is current.
    if (m_printPaperDatabase != wxThePrintPaperDatabase)
        delete m_printPaperDatabase;
    m_printPaperDatabase = nullptr;
}

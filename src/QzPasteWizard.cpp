#include "QzPasteWizard.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "QzPasteAssignment.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

QzPasteWizard::QzPasteWizard(wxWindow* parent, int id, const wxBitmap& bitmap)
    : wxWizard(parent, id, _("Einfügen"), bitmap)
{
    m_page = new wxWizardPageSimple(this);
    m_text = new wxStaticText(m_page, wxID_ANY, wxEmptyString);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_text, 1, wxEXPAND | wxALL, 5);
    m_page->SetSizer(sizer);
    GetPageAreaSizer()->Add(m_page);
}

void QzPasteWizard::SetAssignment(QzPasteAssignment* assignment, const wxArrayString& kindNames)
{
    m_assignment = assignment;
    m_kindNames = kindNames;
    m_lines.clear();
    if (m_assignment)
        m_assignment->GetNichtZugewiesen(m_kindNames, m_lines);
    wxString text;
    for (const wxString& line : m_lines)
        text << line << wxS("\n");
    m_text->SetLabel(text);
}

bool QzPasteWizard::Run()
{
    wxCHECK_MSG(m_assignment, false, "no paste assignment");
    ShowPage(m_page);
    if (a2dGeneralGlobal::GetUiRunner()->ShowModal(*this) != wxID_OK)
        return false;
    m_assignment->ZuweisenFrei();
    return true;
}

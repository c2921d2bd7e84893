// QzPasteWizard: the conflict wizard of a paste merge, shared by both families. Its
// page lists the source's inputs and outputs that found no place in the target;
// finishing gives each a place (a free slot, else the slot of its own number), and
// cancelling abandons the paste. Runs through the UI runner. The pages on which the
// user assigns slot by slot come with the copy and paste subsystems.
#pragma once

#include <wx/arrstr.h>
#include <wx/wizard.h>

class QzPasteAssignment;
class wxStaticText;

class QzPasteWizard : public wxWizard
{
public:
    QzPasteWizard(wxWindow* parent, int id, const wxBitmap& bitmap);

    // The assignment the wizard completes (not owned) and the names of its kinds.
    void SetAssignment(QzPasteAssignment* assignment, const wxArrayString& kindNames);
    // Runs modally from the first page; true when finished, false when cancelled.
    bool Run();

    // The lines of the page: the unassigned slots.
    const wxArrayString& GetLines() const { return m_lines; }

private:
    QzPasteAssignment* m_assignment = nullptr;
    wxArrayString m_kindNames;
    wxArrayString m_lines;
    wxWizardPageSimple* m_page = nullptr;
    wxStaticText* m_text = nullptr;
};

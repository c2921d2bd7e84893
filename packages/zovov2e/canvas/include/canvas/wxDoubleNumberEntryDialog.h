// wxDoubleNumberEntryDialog: asks the user for one floating-point number within a
// closed range; wxGetDoubleNumberFromUser shows it through the installed UI runner.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class wxDoubleNumberEntryDialog : public wxDialog
{
    wxDECLARE_CLASS(wxDoubleNumberEntryDialog);
    wxDECLARE_EVENT_TABLE();

public:
    wxDoubleNumberEntryDialog(wxWindow* parent, const wxString& message, const wxString& prompt,
                              const wxString& caption, double value, double min, double max,
                              const wxPoint& pos = wxDefaultPosition);

    // The initial value; after OK the entered number; -1 after an entry out of range.
    double GetValue() const { return m_value; }

    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

protected:
    // Ends the dialog with code, also when it is not shown modally (a scripted runner
    // presses the buttons without a modal loop).
    void Finish(int code);

    wxTextCtrl* m_text;
    double m_value;
    double m_min;
    double m_max;
};

// Shows the dialog modally and answers the entered number, or the largest finite
// double (1.7976931348623157e308) for Cancel, a text that is not a number and a
// value out of range alike.
double wxGetDoubleNumberFromUser(const wxString& message, const wxString& prompt,
                                 const wxString& caption, double value = 0.0, double min = 0.0,
                                 double max = 100.0, wxWindow* parent = nullptr,
                                 const wxPoint& pos = wxDefaultPosition);

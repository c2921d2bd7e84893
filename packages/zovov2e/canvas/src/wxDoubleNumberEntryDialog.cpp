#include "canvas/wxDoubleNumberEntryDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cfloat>
#include <cmath>

#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

wxIMPLEMENT_CLASS(wxDoubleNumberEntryDialog, wxDialog);

wxBEGIN_EVENT_TABLE(wxDoubleNumberEntryDialog, wxDialog)
    EVT_BUTTON(wxID_OK, wxDoubleNumberEntryDialog::OnOK)
    EVT_BUTTON(wxID_CANCEL, wxDoubleNumberEntryDialog::OnCancel)
wxEND_EVENT_TABLE()

wxDoubleNumberEntryDialog::wxDoubleNumberEntryDialog(wxWindow* parent, const wxString& message,
                                                     const wxString& prompt, const wxString& caption,
                                                     double value, double min, double max,
                                                     const wxPoint& pos)
    : wxDialog(parent, wxID_ANY, caption, pos, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, wxS("dialog")),
      m_value(value), m_min(min), m_max(max)
{
    a2dBusyCursor busy;

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    top->Add(CreateTextSizer(message), 0, wxALL, 10);

    wxBoxSizer* input = new wxBoxSizer(wxHORIZONTAL);
    if (!prompt.empty())
        input->Add(new wxStaticText(this, wxID_ANY, prompt, wxDefaultPosition, wxDefaultSize, 0, wxS("staticText")),
                   0, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
    m_text = new wxTextCtrl(this, wxID_ANY, wxString::Format(wxS("%f"), value), wxDefaultPosition,
                                wxSize(140, wxDefaultCoord), 0, wxDefaultValidator, wxS("text"));
    input->Add(m_text, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 10);
    top->Add(input, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);

    if (wxSizer* buttons = CreateSeparatedButtonSizer(wxOK | wxCANCEL))
        top->Add(buttons, 0, wxEXPAND | wxALL, 12);

    SetSizer(top);
    top->SetSizeHints(this);
    top->Fit(this);
    Centre(wxBOTH);

    m_text->SetSelection(-1, -1);
    m_text->SetFocus();
}

void wxDoubleNumberEntryDialog::Finish(int code)
{
    SetReturnCode(code);
    if (IsModal())
        EndModal(code);
    else
        Hide();
}

void wxDoubleNumberEntryDialog::OnOK(wxCommandEvent&)
{
    // "nan" and "inf" pass the conversion but are no answer: a NaN would slip past
    // both bound checks.
    if (!m_text->GetValue().ToDouble(&m_value) || !std::isfinite(m_value))
    {
        Finish(wxID_CANCEL);
        return;
    }
    if (m_value < m_min || m_value > m_max)
    {
        m_value = -1;
        Finish(wxID_CANCEL);
        return;
    }
    Finish(wxID_OK);
}

void wxDoubleNumberEntryDialog::OnCancel(wxCommandEvent&)
{
    Finish(wxID_CANCEL);
}

double wxGetDoubleNumberFromUser(const wxString& message, const wxString& prompt, const wxString& caption,
                                 double value, double min, double max, wxWindow* parent, const wxPoint& pos)
{
    wxDoubleNumberEntryDialog dialog(parent, message, prompt, caption, value, min, max, pos);
    if (a2dGeneralGlobal::GetUiRunner()->ShowModal(dialog) == wxID_OK)
        return dialog.GetValue();
    return DBL_MAX;
}

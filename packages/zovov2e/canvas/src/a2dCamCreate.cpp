#include "canvas/a2dCamCreate.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_CLASS(a2dCamCreate, wxDialog);

wxBEGIN_EVENT_TABLE(a2dCamCreate, wxDialog)
    EVT_BUTTON(wxID_OK, a2dCamCreate::OnOK)
    EVT_BUTTON(wxID_CANCEL, a2dCamCreate::OnCancel)
wxEND_EVENT_TABLE()

a2dCamCreate::a2dCamCreate(wxWindow* parent, a2dHabitat* habitat, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style), m_habitat(habitat)
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, _("Name")), 0, wxLEFT | wxRIGHT | wxTOP, 10);
    m_name = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, wxS("name"));
    top->Add(m_name, 0, wxEXPAND | wxALL, 10);
    if (wxSizer* buttons = CreateSeparatedButtonSizer(wxOK | wxCANCEL))
        top->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizer(top);
    m_name->SetFocus();
}

void a2dCamCreate::Finish(int code)
{
    SetReturnCode(code);
    if (IsModal())
        EndModal(code);
    else
        Hide();
}

// A cameleon needs a name to be found again: without one the dialog stays open.
void a2dCamCreate::OnOK(wxCommandEvent&)
{
    const wxString name = m_name->GetValue().Strip(wxString::both);
    if (name.empty())
        return;
    m_cameleon = new a2dCameleon(name, 0.0, 0.0, m_habitat);
    m_cameleon->GetDiagram(true);
    Finish(wxID_OK);
}

void a2dCamCreate::OnCancel(wxCommandEvent&)
{
    Finish(wxID_CANCEL);
}

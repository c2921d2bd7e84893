#include "canvas/a2dVirtWireDlg.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "canvas/a2dVirtWire.h"

a2dVirtWireDlg::a2dVirtWireDlg(wxWindow* parent, a2dVirtWire* wire, const wxArrayString& choices)
    : wxDialog(parent, wxID_ANY, _("Wire-Name"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL, wxS("dialog")),
      m_wire(wire)
{
    m_topSizer = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, _("Wire-Name") + wxS(":"), wxDefaultPosition, wxDefaultSize, 0,
                              wxS("staticText")),
             0, wxALIGN_CENTER_VERTICAL);
    m_combo = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(130, -1), wxArrayString(),
                             wxCB_DROPDOWN, wxDefaultValidator, wxS("comboBox"));
    row->Add(m_combo, 0, wxALL, 5);
    m_topSizer->Add(row, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    m_buttons = new wxStdDialogButtonSizer();
    m_buttons->AddButton(new wxButton(this, wxID_OK, _("&OK")));
    m_buttons->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    m_buttons->AddButton(new wxButton(this, wxID_HELP, _("&Help")));
    m_buttons->Realize();
    m_topSizer->Add(m_buttons, 0, wxALL | wxEXPAND, 5);

    m_combo->Clear();
    m_combo->Append(choices);
    m_combo->SetValue(wire ? wire->GetVirtName() : wxString());

    SetSizerAndFit(m_topSizer);
    Layout();
    Centre(wxBOTH | wxCENTRE_ON_SCREEN);
}

wxString a2dVirtWireDlg::GetVirtName() const
{
    return m_combo->GetValue();
}

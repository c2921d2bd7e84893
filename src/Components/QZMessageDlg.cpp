#include "Components/QZMessageDlg.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(QZMessageDlg, wxDialog);

QZMessageDlg::QZMessageDlg(wxWindow* parent, const wxString& title, const wxString& message,
                           const wxString& details, long style, int detailsWidth)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
               style | wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER, "dialog")
{
    const int border = FromDIP(5);

    wxBoxSizer* mainSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(mainSizer);
    wxBoxSizer* top = new wxBoxSizer(wxHORIZONTAL);
    mainSizer->Add(top, 0, wxEXPAND, 0);

    // Always the error icon, whatever icon flag the style carries.
    top->Add(new wxStaticBitmap(this, wxID_ANY,
                                wxArtProvider::GetBitmap(wxART_ERROR, wxART_MESSAGE_BOX),
                                wxDefaultPosition, wxDefaultSize, 0, "staticBitmap"),
             0, wxALL, 2 * border);
    top->Add(new wxStaticText(this, wxID_STATIC, message, wxDefaultPosition, wxDefaultSize, 0,
                              "staticText"),
             1, wxRIGHT | wxTOP | wxBOTTOM, border);

    mainSizer->Add(new wxTextCtrl(this, wxID_STATIC, details, wxDefaultPosition,
                                  wxSize(detailsWidth, -1), wxTE_MULTILINE | wxTE_READONLY,
                                  wxDefaultValidator, "text"),
                   1, wxEXPAND | wxALL, border);

    wxStdDialogButtonSizer* buttons = new wxStdDialogButtonSizer();
    mainSizer->Add(buttons, 0, wxEXPAND | wxALL, border);
    wxButton* ok = new wxButton(this, wxID_OK, _("OK"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    buttons->AddButton(ok);
    buttons->Realize();

    ok->SetFocus();
    SetSizerAndFit(mainSizer);
    if (style & wxCENTRE)
        Centre(wxBOTH);
}

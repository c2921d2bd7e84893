// a2dCamCreate: asks for the name of a new cameleon and, on OK, makes it with an empty
// diagram appearance.
#pragma once

#include <wx/dialog.h>

#include "canvas/a2dCameleon.h"

class a2dHabitat;
class wxTextCtrl;

class a2dCamCreate : public wxDialog
{
    wxDECLARE_CLASS(a2dCamCreate);
    wxDECLARE_EVENT_TABLE();

public:
    // The name field is named "name".
    a2dCamCreate(wxWindow* parent, a2dHabitat* habitat, wxWindowID id, const wxString& title,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxDEFAULT_DIALOG_STYLE);

    // The cameleon made on OK, or null.
    a2dCameleon* GetCameleon() const { return m_cameleon.Get(); }

    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

protected:
    // Ends the dialog also when a scripted runner pressed the button without a modal loop.
    void Finish(int code);

    a2dHabitat* m_habitat;
    wxTextCtrl* m_name;
    a2dSmrtPtr<a2dCameleon> m_cameleon;
};

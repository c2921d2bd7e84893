// a2dVirtWireDlg: the modal dialog in which the user picks or types the name of a
// virtual wire; run through a2dElementDialogRunner.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxBoxSizer;
class wxComboBox;
class wxStdDialogButtonSizer;
class a2dVirtWire;

class a2dVirtWireDlg : public wxDialog
{
public:
    // The names of choices in the combo box, the wire's own name its value.
    a2dVirtWireDlg(wxWindow* parent, a2dVirtWire* wire, const wxArrayString& choices);

    // The text of the combo box: the chosen name.
    wxString GetVirtName() const;
    wxComboBox* GetComboBox() const { return m_combo; }

private:
    wxBoxSizer* m_topSizer = nullptr;
    wxStdDialogButtonSizer* m_buttons = nullptr;
    wxComboBox* m_combo = nullptr;
    a2dVirtWire* m_wire;
};

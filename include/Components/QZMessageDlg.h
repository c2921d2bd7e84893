// Error dialog for long reports.
#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

// Error icon, message, the details in a read-only scrolling text, and one OK button.
class QZMessageDlg : public wxDialog
{
public:
    // An empty dialog without buttons (run-time class creation only).
    QZMessageDlg() = default;
    // style: message-box flags; wxCENTRE centres the dialog. detailsWidth in pixels.
    QZMessageDlg(wxWindow* parent, const wxString& title, const wxString& message,
                 const wxString& details, long style, int detailsWidth);

private:
    wxDECLARE_DYNAMIC_CLASS(QZMessageDlg);
};

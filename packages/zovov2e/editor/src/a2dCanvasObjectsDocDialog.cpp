#include "editor/a2dCanvasObjectsDocDialog.h"

wxIMPLEMENT_CLASS(a2dCanvasObjectsDocDialog, wxDialog);

a2dCanvasObjectsDocDialog::a2dCanvasObjectsDocDialog(wxWindow* parent, const wxString& title, long style)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, style)
{
}

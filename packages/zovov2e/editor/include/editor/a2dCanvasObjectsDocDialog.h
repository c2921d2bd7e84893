// a2dCanvasObjectsDocDialog: the modeless structure dialog of the current canvas
// document. Its tree of the document's objects comes later.
#pragma once

#include <wx/dialog.h>

class a2dCanvasObjectsDocDialog : public wxDialog
{
    wxDECLARE_CLASS(a2dCanvasObjectsDocDialog);

public:
    a2dCanvasObjectsDocDialog(wxWindow* parent, const wxString& title = wxEmptyString,
                              long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
};

// a2dCanvasObjectsChooseDialog: lets the user choose one object of a list, optionally
// only those of one class.
#pragma once

#include <vector>

#include <wx/dialog.h>

#include "canvas/a2dCanvasObject.h"

class a2dCanvasObjectList;
class wxListBox;

class a2dCanvasObjectsChooseDialog : public wxDialog
{
    wxDECLARE_CLASS(a2dCanvasObjectsChooseDialog);
    wxDECLARE_EVENT_TABLE();

public:
    // Lists the objects of objects whose class name is classname (all for an empty
    // one); the list box is named "objects".
    a2dCanvasObjectsChooseDialog(wxWindow* parent, a2dCanvasObjectList* objects, const wxString& classname,
                                 long style, wxWindowID id, const wxString& title,
                                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // The chosen object after OK, or null.
    a2dCanvasObject* GetCanvasObject() const { return m_chosen.Get(); }

    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

protected:
    // Ends the dialog also when a scripted runner pressed the button without a modal loop.
    void Finish(int code);

    wxListBox* m_list;
    std::vector<a2dCanvasObjectPtr> m_objects;
    a2dCanvasObjectPtr m_chosen;
};

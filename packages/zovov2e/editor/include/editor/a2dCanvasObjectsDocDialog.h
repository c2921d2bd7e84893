// a2dCanvasObjectsDocDialog: the structure dialog of a canvas document. It lists by
// name the structures (objects with children) of the document's drawing, the root
// tagged "=>top"; the entry taken (double click, "Ok" or "Apply") is the chosen
// object. Modeless, "Apply" shows the chosen object in the active drawing part.
#pragma once

#include <wx/dialog.h>

#include <vector>

#include "general/a2dSmrtPtr.h"

class a2dCanvasDocument;
class a2dCanvasObject;
class wxListBox;
class wxStaticText;

class a2dCanvasObjectsDocDialog : public wxDialog
{
    wxDECLARE_CLASS(a2dCanvasObjectsDocDialog);

public:
    a2dCanvasObjectsDocDialog(wxWindow* parent, a2dCanvasDocument* document, bool modal,
                              long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, wxWindowID id = 10000,
                              const wxString& title = wxEmptyString, const wxPoint& position = wxDefaultPosition,
                              const wxSize& size = wxSize(400, 300));
    ~a2dCanvasObjectsDocDialog() override;

    // Lists the structures of document's drawing anew; none lists nothing. The
    // chosen object is none again.
    void Init(a2dCanvasDocument* document);
    // The object taken last, or none.
    a2dCanvasObject* GetCanvasObject() const { return m_chosen.Get(); }
    // The listed objects, in the order of the entries.
    const std::vector<a2dSmrtPtr<a2dCanvasObject>>& GetObjects() const { return m_objects; }
    wxListBox* GetList() const { return m_list; }
    // The selected entry's object becomes the chosen object; false without one.
    bool TakeSelection();

private:
    void OnTake(wxCommandEvent& event);
    void OnFirstButton(wxCommandEvent& event);
    void OnSecondButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void Apply();
    void Finish(int code);

    bool m_modal;
    wxListBox* m_list = nullptr;
    wxStaticText* m_count = nullptr;
    std::vector<a2dSmrtPtr<a2dCanvasObject>> m_objects;
    a2dSmrtPtr<a2dCanvasObject> m_chosen;
};

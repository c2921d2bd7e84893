#include "canvas/a2dCanvasObjectsChooseDialog.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "canvas/a2dCanvasObjectList.h"

wxIMPLEMENT_CLASS(a2dCanvasObjectsChooseDialog, wxDialog);

wxBEGIN_EVENT_TABLE(a2dCanvasObjectsChooseDialog, wxDialog)
    EVT_BUTTON(wxID_OK, a2dCanvasObjectsChooseDialog::OnOK)
    EVT_BUTTON(wxID_CANCEL, a2dCanvasObjectsChooseDialog::OnCancel)
wxEND_EVENT_TABLE()

a2dCanvasObjectsChooseDialog::a2dCanvasObjectsChooseDialog(wxWindow* parent, a2dCanvasObjectList* objects,
                                                           const wxString& classname, long style, wxWindowID id,
                                                           const wxString& title, const wxPoint& pos,
                                                           const wxSize& size)
    : wxDialog(parent, id, title, pos, size, style)
{
    wxArrayString names;
    if (objects && objects != wxNullCanvasObjectList)
        for (a2dCanvasObjectList::iterator it = objects->begin(); it != objects->end(); ++it)
        {
            a2dCanvasObject* object = it->Get();
            if (!object)
                continue;
            const wxString objectClass = object->GetClassInfo()->GetClassName();
            if (!classname.empty() && objectClass != classname)
                continue;
            m_objects.push_back(object);
            names.Add(object->GetName().empty() ? objectClass : object->GetName());
        }

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    m_list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, names, wxLB_SINGLE,
                           wxDefaultValidator, wxS("objects"));
    top->Add(m_list, 1, wxEXPAND | wxALL, 10);
    if (wxSizer* buttons = CreateSeparatedButtonSizer(wxOK | wxCANCEL))
        top->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizer(top);
    if (!m_objects.empty())
        m_list->SetSelection(0);
}

void a2dCanvasObjectsChooseDialog::Finish(int code)
{
    SetReturnCode(code);
    if (IsModal())
        EndModal(code);
    else
        Hide();
}

void a2dCanvasObjectsChooseDialog::OnOK(wxCommandEvent&)
{
    const int selection = m_list->GetSelection();
    m_chosen = selection >= 0 && size_t(selection) < m_objects.size() ? m_objects[size_t(selection)].Get() : nullptr;
    Finish(wxID_OK);
}

void a2dCanvasObjectsChooseDialog::OnCancel(wxCommandEvent&)
{
    m_chosen = nullptr;
    Finish(wxID_CANCEL);
}

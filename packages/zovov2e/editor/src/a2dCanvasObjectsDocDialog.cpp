#include "editor/a2dCanvasObjectsDocDialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <unordered_set>

#include "canvas/a2dCanvas.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dStyleCommands.h"
#include "editor/a2dCanvasDocument.h"

wxIMPLEMENT_CLASS(a2dCanvasObjectsDocDialog, wxDialog);

namespace
{
const wxWindowID idCount = 10001, idList = 10002, idFirst = 10003, idSecond = 10004;

// Every object under top (top too) that has children, depth first in child order.
void CollectStructures(a2dCanvasObject* top, std::vector<a2dSmrtPtr<a2dCanvasObject>>& found)
{
    std::unordered_set<const a2dCanvasObject*> seen;
    std::vector<a2dCanvasObject*> open{ top };
    while (!open.empty())
    {
        a2dCanvasObject* object = open.back();
        open.pop_back();
        const a2dCanvasObjectList* children = object ? object->GetChildObjectList() : nullptr;
        if (!children || children == wxNullCanvasObjectList || children->empty() || !seen.insert(object).second)
            continue;
        found.emplace_back(object);
        for (auto child = children->rbegin(); child != children->rend(); ++child)
            open.push_back(child->Get());
    }
}
} // namespace

a2dCanvasObjectsDocDialog::a2dCanvasObjectsDocDialog(wxWindow* parent, a2dCanvasDocument* document, bool modal,
                                                     long style, wxWindowID id, const wxString& title,
                                                     const wxPoint& position, const wxSize& size)
    : wxDialog(parent, id, title, position, size, style, wxS("dialog")), m_modal(modal)
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    m_count = new wxStaticText(this, idCount, _("Number of objects:"));
    top->Add(m_count, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_list = new wxListBox(this, idList, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE);
    m_list->SetToolTip(_("list of objects to choose from, Double click to choose."));
    top->Add(m_list, 1, wxEXPAND | wxALL, 1);
    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    wxButton* first = new wxButton(this, idFirst, modal ? _("Ok") : _("Hide"));
    wxButton* second = new wxButton(this, idSecond, modal ? _("Cancel") : _("Apply"));
    if (!modal)
        second->SetToolTip(_("Set this object as top in canvas"));
    buttons->Add(first, 0, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    buttons->Add(second, 0, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    top->Add(buttons, 0, wxEXPAND | wxALL, 1);
    SetSizer(top);
    m_list->Bind(wxEVT_LISTBOX_DCLICK, &a2dCanvasObjectsDocDialog::OnTake, this);
    first->Bind(wxEVT_BUTTON, &a2dCanvasObjectsDocDialog::OnFirstButton, this);
    second->Bind(wxEVT_BUTTON, &a2dCanvasObjectsDocDialog::OnSecondButton, this);
    Bind(wxEVT_CLOSE_WINDOW, &a2dCanvasObjectsDocDialog::OnClose, this);
    Init(document);
    Centre(wxBOTH);
}

a2dCanvasObjectsDocDialog::~a2dCanvasObjectsDocDialog() = default;

void a2dCanvasObjectsDocDialog::Init(a2dCanvasDocument* document)
{
    m_objects.clear();
    m_chosen = nullptr;
    a2dDrawing* drawing = document ? document->GetDrawing() : nullptr;
    a2dCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    if (root)
        CollectStructures(root, m_objects);
    wxArrayString names;
    for (const auto& object : m_objects)
        names.Add(object.Get() == root ? object->GetName() + "=>top" : object->GetName());
    m_list->Set(names);
    if (!m_objects.empty())
        m_list->SetSelection(0);
    m_count->SetLabel(wxString::Format(_("Number of structures: %ld"), long(m_objects.size())));
}

bool a2dCanvasObjectsDocDialog::TakeSelection()
{
    const int row = m_list->GetSelection();
    if (row == wxNOT_FOUND || row >= int(m_objects.size()))
        return false;
    m_chosen = m_objects[row];
    return true;
}

void a2dCanvasObjectsDocDialog::Apply()
{
    if (!TakeSelection())
        return;
    a2dDrawingPart* part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    a2dCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (!processor)
        return;
    a2dShowObjectRequest request;
    request.m_object = m_chosen;
    request.m_objectGiven = true;
    processor->Submit(new a2dCommand_SetShowObject(part, request), false);
    if (a2dCanvas* canvas = dynamic_cast<a2dCanvas*>(part->GetDisplayWindow()))
        canvas->ZoomToShowAll(true);
}

void a2dCanvasObjectsDocDialog::Finish(int code)
{
    if (IsModal())
        EndModal(code);
    else
    {
        SetReturnCode(code);
        Hide();
    }
}

void a2dCanvasObjectsDocDialog::OnTake(wxCommandEvent&)
{
    // Modal, the caller acts on the chosen object; modeless, it is shown at once.
    if (m_modal)
        TakeSelection();
    else
        Apply();
}

void a2dCanvasObjectsDocDialog::OnFirstButton(wxCommandEvent&)
{
    // "Ok" takes the entry for the caller; "Hide" only hides.
    if (m_modal)
        TakeSelection();
    Finish(wxID_OK);
}

void a2dCanvasObjectsDocDialog::OnSecondButton(wxCommandEvent&)
{
    if (m_modal)
        Finish(wxID_CANCEL);
    else
        Apply();
}

void a2dCanvasObjectsDocDialog::OnClose(wxCloseEvent&)
{
    Finish(wxID_CANCEL);
}

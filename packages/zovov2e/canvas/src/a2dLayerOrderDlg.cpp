#include "canvas/a2dLayerOrderDlg.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include <algorithm>
#include <utility>

#include "canvas/a2dLayers.h"

a2dLayerOrderDlg::a2dLayerOrderDlg(wxWindow* parent, a2dLayers* layers, const wxString& title, long style,
                                   const wxString& name)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, style, name)
{
    Build();
    Init(layers);
}

a2dLayerOrderDlg::a2dLayerOrderDlg() = default;

a2dLayerOrderDlg::~a2dLayerOrderDlg() = default;

void a2dLayerOrderDlg::Build()
{
    wxBoxSizer* top = new wxBoxSizer(wxHORIZONTAL);
    m_list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(200, 300));
    top->Add(m_list, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    wxButton* up = new wxButton(this, wxID_UP, _("Up"));
    wxButton* down = new wxButton(this, wxID_DOWN, _("Down"));
    buttons->Add(up, 0, wxALL, 5);
    buttons->Add(down, 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Close")), 0, wxALL, 5);
    top->Add(buttons, 0, wxALL, 5);
    SetSizerAndFit(top);
    up->Bind(wxEVT_BUTTON, &a2dLayerOrderDlg::OnUp, this);
    down->Bind(wxEVT_BUTTON, &a2dLayerOrderDlg::OnDown, this);
}

void a2dLayerOrderDlg::Init(a2dLayers* layers)
{
    if (!layers)
        return;
    m_layers = layers;
    Fill(wxNOT_FOUND);
}

void a2dLayerOrderDlg::Fill(int selection)
{
    m_rows.clear();
    if (!m_list || !m_layers)
        return;
    // By order number, then by index.
    std::vector<std::pair<wxUint16, wxUint16>> rows;
    for (const auto& entry : m_layers->GetLayerIndex())
        if (entry.second)
            rows.emplace_back(entry.second->GetOrder(), entry.first);
    std::sort(rows.begin(), rows.end());
    wxArrayString names;
    for (const auto& row : rows)
    {
        m_rows.push_back(row.second);
        names.Add(wxString::Format("%u  %s", unsigned(row.second), m_layers->GetName(row.second)));
    }
    m_list->Set(names);
    if (selection != wxNOT_FOUND && selection < int(m_rows.size()))
        m_list->SetSelection(selection);
}

bool a2dLayerOrderDlg::Move(int delta)
{
    if (!m_list || !m_layers)
        return false;
    const int row = m_list->GetSelection();
    const int target = row + delta;
    if (row == wxNOT_FOUND || target < 0 || target >= int(m_rows.size()))
        return false;
    std::swap(m_rows[row], m_rows[target]);
    // Equal order numbers could not be swapped: the whole order is numbered anew.
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_layers->SetOrder(m_rows[i], static_cast<wxUint16>(i));
    Fill(target);
    return true;
}

bool a2dLayerOrderDlg::MoveUp()
{
    return Move(-1);
}

bool a2dLayerOrderDlg::MoveDown()
{
    return Move(1);
}

void a2dLayerOrderDlg::OnUp(wxCommandEvent&)
{
    MoveUp();
}

void a2dLayerOrderDlg::OnDown(wxCommandEvent&)
{
    MoveDown();
}

#include "canvas/LayerPropertiesDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/intl.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "artbase/a2dFill.h"
#include "artbase/a2dStroke.h"
#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dLayers.h"

LayerPropertiesDialog::LayerPropertiesDialog() = default;

LayerPropertiesDialog::LayerPropertiesDialog(wxWindow* parent, a2dLayers* layers, bool onlyAvailable,
                                             const wxString& title, long style, const wxString& name)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, style, name), m_onlyAvailable(onlyAvailable)
{
    Build();
    Init(layers);
}

LayerPropertiesDialog::~LayerPropertiesDialog() = default;

void LayerPropertiesDialog::Build()
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    m_table = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxSize(520, 300));
    m_table->SetScrollRate(0, 10);
    top->Add(m_table, 1, wxEXPAND | wxALL, 5);
    top->Add(new wxButton(this, wxID_CANCEL, _("Close")), 0, wxALIGN_RIGHT | wxALL, 5);
    SetSizerAndFit(top);
}

void LayerPropertiesDialog::Init(a2dLayers* layers)
{
    if (!layers)
        return;
    m_layers = layers;
    Fill();
}

void LayerPropertiesDialog::Fill()
{
    m_rows.clear();
    if (!m_table || !m_layers)
        return;
    m_table->DestroyChildren();
    wxFlexGridSizer* grid = new wxFlexGridSizer(6, 2, 8);
    grid->AddGrowableCol(1);
    for (const wxString& heading : { _("Layer"), _("Name"), _("Visible"), _("Selectable"), _("Fill"), _("Stroke") })
        grid->Add(new wxStaticText(m_table, wxID_ANY, heading), 0, wxALIGN_CENTER_VERTICAL);
    for (const auto& entry : m_layers->GetLayerIndex())
    {
        a2dLayerInfo* info = entry.second.Get();
        if (!info || (m_onlyAvailable && !info->GetAvailable()))
            continue;
        Row row;
        row.layer = entry.first;
        row.name = new wxTextCtrl(m_table, wxID_ANY, info->GetName(), wxDefaultPosition, wxDefaultSize,
                                  wxTE_PROCESS_ENTER);
        row.visible = new wxCheckBox(m_table, wxID_ANY, wxEmptyString);
        row.visible->SetValue(info->GetVisible());
        row.selectable = new wxCheckBox(m_table, wxID_ANY, wxEmptyString);
        row.selectable->SetValue(info->GetSelectable());
        row.fill = new wxColourPickerCtrl(m_table, wxID_ANY, info->GetFill().GetColour());
        row.stroke = new wxColourPickerCtrl(m_table, wxID_ANY, info->GetStroke().GetColour());
        grid->Add(new wxStaticText(m_table, wxID_ANY, wxString::Format("%u", unsigned(row.layer))), 0,
                  wxALIGN_CENTER_VERTICAL);
        grid->Add(row.name, 1, wxEXPAND);
        grid->Add(row.visible, 0, wxALIGN_CENTER);
        grid->Add(row.selectable, 0, wxALIGN_CENTER);
        grid->Add(row.fill, 0);
        grid->Add(row.stroke, 0);
        row.name->Bind(wxEVT_TEXT_ENTER, &LayerPropertiesDialog::OnRowChanged, this);
        row.name->Bind(wxEVT_KILL_FOCUS, &LayerPropertiesDialog::OnRowChanged, this);
        row.visible->Bind(wxEVT_CHECKBOX, &LayerPropertiesDialog::OnRowChanged, this);
        row.selectable->Bind(wxEVT_CHECKBOX, &LayerPropertiesDialog::OnRowChanged, this);
        row.fill->Bind(wxEVT_COLOURPICKER_CHANGED, &LayerPropertiesDialog::OnRowChanged, this);
        row.stroke->Bind(wxEVT_COLOURPICKER_CHANGED, &LayerPropertiesDialog::OnRowChanged, this);
        m_rows.push_back(row);
    }
    m_table->SetSizer(grid);
    m_table->FitInside();
}

void LayerPropertiesDialog::Apply(size_t index)
{
    if (!m_layers || index >= m_rows.size())
        return;
    const Row& row = m_rows[index];
    a2dLayerInfo* info = m_layers->GetLayerInfo(row.layer);
    if (!info)
        return;
    if (row.name->GetValue() != info->GetName())
        m_layers->SetName(row.layer, row.name->GetValue());
    m_layers->SetVisible(row.layer, row.visible->GetValue());
    m_layers->SetSelectable(row.layer, row.selectable->GetValue());
    // Only the colour changes; style, width and pattern stay.
    a2dFill fill = info->GetFill();
    if (fill.GetColour() != row.fill->GetColour())
    {
        fill.SetColour(row.fill->GetColour());
        m_layers->SetFill(row.layer, fill);
    }
    a2dStroke stroke = info->GetStroke();
    if (stroke.GetColour() != row.stroke->GetColour())
    {
        stroke.SetColour(row.stroke->GetColour());
        m_layers->SetStroke(row.layer, stroke);
    }
}

void LayerPropertiesDialog::OnRowChanged(wxEvent& event)
{
    event.Skip();
    wxWindow* control = dynamic_cast<wxWindow*>(event.GetEventObject());
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        const Row& row = m_rows[i];
        if (control == row.name || control == row.visible || control == row.selectable || control == row.fill ||
            control == row.stroke)
        {
            Apply(i);
            return;
        }
    }
}

// a2dLayerOrderDlg: the layer order dialog, kept as one instance shared by all drawing
// processors: the layers of a table in their drawing order, moved up and down one
// place at a time; each move numbers the whole order anew.
#pragma once

#include <wx/dialog.h>

#include <vector>

#include "general/a2dSmrtPtr.h"

class a2dLayers;
class wxListBox;

class a2dLayerOrderDlg : public wxDialog
{
public:
    a2dLayerOrderDlg();
    a2dLayerOrderDlg(wxWindow* parent, a2dLayers* layers, const wxString& title,
                     long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
                     const wxString& name = wxS("layer_order_dlg"));
    ~a2dLayerOrderDlg() override;

    // Shows the layers of layers in their order; none leaves the dialog as it is.
    void Init(a2dLayers* layers);
    a2dLayers* GetLayers() const { return m_layers.Get(); }
    // The layer indexes in the order shown.
    const std::vector<wxUint16>& GetRows() const { return m_rows; }
    // The selected row one place earlier (later); false at the end or without a
    // selection.
    bool MoveUp();
    bool MoveDown();
    wxListBox* GetList() const { return m_list; }

private:
    void Build();
    void Fill(int selection);
    bool Move(int delta);
    void OnUp(wxCommandEvent& event);
    void OnDown(wxCommandEvent& event);

    a2dSmrtPtr<a2dLayers> m_layers;
    wxListBox* m_list = nullptr;
    std::vector<wxUint16> m_rows;
};

// The name the menu handler knows.
typedef a2dLayerOrderDlg a2dLayerOrderDialog;

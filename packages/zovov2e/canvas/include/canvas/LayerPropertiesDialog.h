// LayerPropertiesDialog: the layer properties dialog, kept as one instance shared by
// the processors: one row per layer of a layer table with its name, whether it is
// visible and selectable, and its fill and stroke colours. A change in a row goes to
// the table at once (a name when it is entered or the field is left).
#pragma once

#include <wx/dialog.h>

#include <vector>

#include "general/a2dSmrtPtr.h"

class a2dLayers;
class wxCheckBox;
class wxColourPickerCtrl;
class wxScrolledWindow;
class wxTextCtrl;

class LayerPropertiesDialog : public wxDialog
{
public:
    // The controls of one layer.
    struct Row
    {
        wxUint16 layer = 0;
        wxTextCtrl* name = nullptr;
        wxCheckBox* visible = nullptr;
        wxCheckBox* selectable = nullptr;
        wxColourPickerCtrl* fill = nullptr;
        wxColourPickerCtrl* stroke = nullptr;
    };

    LayerPropertiesDialog();
    // onlyAvailable: list only the layers that hold objects.
    LayerPropertiesDialog(wxWindow* parent, a2dLayers* layers, bool onlyAvailable, const wxString& title,
                          long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
                          const wxString& name = wxS("Layer_Properties_Dialog"));
    ~LayerPropertiesDialog() override;

    // Shows the layers of layers, by index; none leaves the dialog as it is.
    void Init(a2dLayers* layers);
    a2dLayers* GetLayers() const { return m_layers.Get(); }
    const std::vector<Row>& GetRows() const { return m_rows; }
    // Writes the values of row into the table.
    void Apply(size_t row);

private:
    void Build();
    void Fill();
    void OnRowChanged(wxEvent& event);

    a2dSmrtPtr<a2dLayers> m_layers;
    bool m_onlyAvailable = false;
    wxScrolledWindow* m_table = nullptr;
    std::vector<Row> m_rows;
};

// The layer order dialog: the layers in their order, moved by the buttons, the order
// numbers of the table written anew.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dLayerOrderDlg.h"
#include "canvas/a2dLayers.h"

#include <wx/button.h>
#include <wx/listbox.h>

#include <vector>

namespace
{
// Layers 0 to 3 with the order numbers 10, 5, 5 and 1.
a2dSmrtPtr<a2dLayers> Table()
{
    a2dSmrtPtr<a2dLayers> layers = new a2dLayers;
    const wxUint16 orders[] = { 10, 5, 5, 1 };
    for (wxUint16 index = 0; index < 4; ++index)
    {
        layers->GetLayerInfo(index)->SetName(wxString::Format("L%u", unsigned(index)));
        layers->SetOrder(index, orders[index]);
    }
    return layers;
}
} // namespace

TEST(a2dLayerOrderDlgTest, ButtonsMoveTheSelectedLayerAndNumberTheOrderAnew)
{
    a2dSmrtPtr<a2dLayers> layers = Table();
    a2dLayerOrderDialog* dialog = new a2dLayerOrderDialog(nullptr, nullptr, "Layer of Document");
    EXPECT_EQ(dialog->GetName(), "layer_order_dlg");
    EXPECT_TRUE(dialog->GetRows().empty());
    dialog->Init(layers.Get());
    EXPECT_EQ(dialog->GetRows(), (std::vector<wxUint16>{ 3, 1, 2, 0 }));
    EXPECT_EQ(dialog->GetList()->GetCount(), 4u);

    // Nothing selected, or at the edge: no move.
    EXPECT_FALSE(dialog->MoveUp());
    dialog->GetList()->SetSelection(0);
    EXPECT_FALSE(dialog->MoveUp());

    // Layer 2 one place up through its button: it comes before layer 1.
    dialog->GetList()->SetSelection(2);
    wxCommandEvent press(wxEVT_BUTTON, wxID_UP);
    press.SetEventObject(dialog->FindWindow(wxID_UP));
    dialog->FindWindow(wxID_UP)->GetEventHandler()->ProcessEvent(press);
    EXPECT_EQ(dialog->GetRows(), (std::vector<wxUint16>{ 3, 2, 1, 0 }));
    EXPECT_EQ(dialog->GetList()->GetSelection(), 1);
    EXPECT_EQ(layers->GetOrder(3), 0);
    EXPECT_EQ(layers->GetOrder(2), 1);
    EXPECT_EQ(layers->GetOrder(1), 2);
    EXPECT_EQ(layers->GetOrder(0), 3);

    // And down to the end.
    EXPECT_TRUE(dialog->MoveDown());
    EXPECT_TRUE(dialog->MoveDown());
    EXPECT_FALSE(dialog->MoveDown());
    EXPECT_EQ(dialog->GetRows(), (std::vector<wxUint16>{ 3, 1, 0, 2 }));
    EXPECT_EQ(layers->GetOrder(2), 3);

    // A missing table leaves what is shown.
    dialog->Init(nullptr);
    EXPECT_EQ(dialog->GetLayers(), layers.Get());
    EXPECT_EQ(dialog->GetRows().size(), 4u);
    dialog->Destroy();
}

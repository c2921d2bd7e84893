// The name dialog of virtual wires, built for real (not shown).
#include "testsupport/a2dTestSupport.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/stattext.h>

#include "canvas/a2dPinClass.h"
#include "canvas/a2dVirtWire.h"
#include "canvas/a2dVirtWireDlg.h"

TEST(a2dVirtWireDlgTest, BuildsTheComboWithTheChoicesAndTheThreeButtons)
{
    a2dCanvasObjectPtr parent = new a2dCanvasObject();
    a2dVirtWire* label = new a2dVirtWire(parent.Get(), "B", a2dPinClass::Standard);
    parent->Append(new a2dVirtWire(parent.Get(), "A", a2dPinClass::Standard));
    parent->Append(label);
    parent->Append(new a2dVirtWire(parent.Get(), "A", a2dPinClass::Standard));

    a2dVirtWireDlg* dialog = new a2dVirtWireDlg(nullptr, label, a2dVirtWire::GetNameChoices(*label));
    EXPECT_EQ(dialog->GetTitle(), "Wire-Name");
    EXPECT_EQ(dialog->GetVirtName(), "B");
    EXPECT_EQ(dialog->GetName(), "dialog");
    wxComboBox* combo = dynamic_cast<wxComboBox*>(dialog->FindWindow(wxS("comboBox")));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo, dialog->GetComboBox());
    ASSERT_EQ(combo->GetCount(), 2u);
    EXPECT_EQ(combo->GetString(0), "A");
    EXPECT_EQ(combo->GetString(1), "B");
    wxStaticText* text = dynamic_cast<wxStaticText*>(dialog->FindWindow(wxS("staticText")));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetLabel(), "Wire-Name:");
    for (int id : { wxID_OK, wxID_CANCEL, wxID_HELP })
        EXPECT_NE(dynamic_cast<wxButton*>(dialog->FindWindow(id)), nullptr) << id;
    EXPECT_EQ(wxID_OK, 5100);
    EXPECT_EQ(wxID_CANCEL, 5101);
    EXPECT_EQ(wxID_HELP, 5009);

    combo->SetValue("typed");
    EXPECT_EQ(dialog->GetVirtName(), "typed");
    dialog->Destroy();
}

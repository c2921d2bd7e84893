// The new-document dialog: the thirteen device types with their item texts, the
// preselection and the selection by type.
#include "testsupport/a2dTestSupport.h"

#include <wx/choice.h>

#include "Components/QZArrayString.h"
#include "QzNewDocumentDialog.h"

TEST(QzNewDocumentDialog, DeviceTypesAndSelection)
{
    QzNewDocumentDialog dialog(nullptr, 1);
    EXPECT_EQ(dialog.GetTitle(), QZ_TR("Neues Dokument"));
    EXPECT_EQ(dialog.GetName(), "dialog");
    wxChoice* choice = dialog.GetChoice();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetName(), "choice");
    EXPECT_NE(dialog.FindWindow(wxID_OK), nullptr);
    EXPECT_NE(dialog.FindWindow(wxID_CANCEL), nullptr);

    const char* const texts[] = {"KVX300",  "KVX500",       "MDK200",      "MDK200-MBUS", "CAN-GX8",
                                 "CAN-PW5", "CAN-HV4",      "CAN-HV4-MODB", "CAN-HV4-KNX", "KVX200",
                                 "KVX200-MODB", "CAN-PW7", "CAN-DV6"};
    ASSERT_EQ(choice->GetCount(), 13u);
    for (unsigned int item = 0; item < 13; ++item)
    {
        EXPECT_EQ(choice->GetString(item), texts[item]);
        const auto* data = static_cast<const QzNewDocumentDialog::DevClientData*>(choice->GetClientObject(item));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->m_devType, static_cast<int32_t>(item));
    }

    // KVX500 first.
    EXPECT_EQ(choice->GetStringSelection(), "KVX500");
    EXPECT_EQ(dialog.GetSelDevType(), 1);
    dialog.SetSelDevType(8);
    EXPECT_EQ(choice->GetStringSelection(), "CAN-HV4-KNX");
    EXPECT_EQ(dialog.GetSelDevType(), 8);
    // A type no item has leaves the selection.
    A2D_EXPECT_ASSERT(dialog.SetSelDevType(13), "Assert failure");
    EXPECT_EQ(dialog.GetSelDevType(), 8);
    choice->SetSelection(3);
    EXPECT_EQ(dialog.GetSelDevType(), 3);
}

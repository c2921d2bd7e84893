// QzNewDocumentDialog: asks for the device type of the controller a new drawing gets,
// out of the thirteen types of both controller families.
#pragma once

#include <wx/clntdata.h>
#include <wx/dialog.h>

#include <cstdint>

class wxChoice;

class QzNewDocumentDialog : public wxDialog
{
public:
    // The device type an item of the choice stands for.
    class DevClientData : public wxClientData
    {
    public:
        explicit DevClientData(int32_t devType) : m_devType(devType) {}
        int32_t m_devType;
    };

    // The dialog with the item of devType selected.
    QzNewDocumentDialog(wxWindow* parent, int32_t devType);

    // The device type of the selected item (-1 with none selected).
    int32_t GetSelDevType() const;
    // Selects the first item of devType; another type leaves the selection as it is.
    void SetSelDevType(int32_t devType);

    wxChoice* GetChoice() const { return m_choice; }

    // How many device types there are, and the item text of each.
    enum : int32_t { devTypeCount = 13 };
    static const char* DevTypeText(int32_t devType);

private:
    wxChoice* m_choice = nullptr;
};

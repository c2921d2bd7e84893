#include "QzNewDocumentDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "Components/QZArrayString.h"

namespace
{
const char* const DevTypeTexts[QzNewDocumentDialog::devTypeCount] = {
    "KVX300",  "KVX500",      "MDK200",  "MDK200-MBUS", "CAN-GX8", "CAN-PW5", "CAN-HV4",
    "CAN-HV4-MODB", "CAN-HV4-KNX", "KVX200", "KVX200-MODB", "CAN-PW7", "CAN-DV6"};
} // namespace

const char* QzNewDocumentDialog::DevTypeText(int32_t devType)
{
    return devType >= 0 && devType < devTypeCount ? DevTypeTexts[devType] : "";
}

QzNewDocumentDialog::QzNewDocumentDialog(wxWindow* parent, int32_t devType)
    : wxDialog(parent, wxID_ANY, QZ_TR("Neues Dokument"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               wxS("dialog"))
{
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    row->Add(new wxStaticText(this, wxID_ANY, QZ_TR("Gerätetyp:"), wxDefaultPosition, wxDefaultSize, 0,
                              wxS("staticText")),
             0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_choice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                            wxS("choice"));
    for (int32_t type = 0; type < devTypeCount; ++type)
        m_choice->Append(wxString::FromUTF8(DevTypeTexts[type]), new DevClientData(type));
    row->Add(m_choice, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);

    wxStdDialogButtonSizer* buttons = new wxStdDialogButtonSizer;
    wxButton* ok = new wxButton(this, wxID_OK, QZ_TR("OK"));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, QZ_TR("Abbrechen")));
    buttons->Realize();
    column->Add(buttons, 0, wxALL | wxEXPAND, 5);

    GetSizer()->Fit(this);
    Centre(wxBOTH);
    SetSelDevType(devType);
}

int32_t QzNewDocumentDialog::GetSelDevType() const
{
    const int selection = m_choice->GetSelection();
    if (selection == wxNOT_FOUND)
        return -1;
    const DevClientData* data = static_cast<const DevClientData*>(m_choice->GetClientObject(selection));
    return data ? data->m_devType : -1;
}

void QzNewDocumentDialog::SetSelDevType(int32_t devType)
{
    for (unsigned int item = 0; item < m_choice->GetCount(); ++item)
    {
        const DevClientData* data = static_cast<const DevClientData*>(m_choice->GetClientObject(item));
        if (data && data->m_devType == devType)
        {
            m_choice->SetSelection(static_cast<int>(item));
            return;
        }
    }
    wxFAIL_MSG("Assert failure");
}

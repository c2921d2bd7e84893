#include "QzPageSetupDialogData.h"

wxIMPLEMENT_DYNAMIC_CLASS(QzPageSetupDialogData, wxPageSetupDialogData);

QzPageSetupDialogData::QzPageSetupDialogData() = default;

QzPageSetupDialogData::QzPageSetupDialogData(const wxPageSetupDialogData& data) : wxPageSetupDialogData(data) {}

QzPageSetupDialogData::QzPageSetupDialogData(const wxPrintData& printData) : wxPageSetupDialogData(printData) {}

QzPageSetupDialogData::QzPageSetupDialogData(const QzPageSetupDialogData& other)
    : wxPageSetupDialogData(other)
{
    *this = other;
}

QzPageSetupDialogData& QzPageSetupDialogData::operator=(const QzPageSetupDialogData& other)
{
    if (this == &other)
        return *this;
    wxPageSetupDialogData::operator=(other);
    m_pagesX = other.m_pagesX;
    m_pagesY = other.m_pagesY;
    m_header = other.m_header;
    m_footer = other.m_footer;
    m_headerPosition = other.m_headerPosition;
    m_footerPosition = other.m_footerPosition;
    return *this;
}

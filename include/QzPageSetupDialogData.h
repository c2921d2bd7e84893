// QzPageSetupDialogData: the toolkit's page setup with the page grid, header and
// footer of a drawing. Margins and positions are in tenths of a millimetre, the paper
// in millimetres.
#pragma once

#include <wx/cmndata.h>

#include "QzDrawing.h"

class QzPageSetupDialogData : public wxPageSetupDialogData
{
    wxDECLARE_DYNAMIC_CLASS(QzPageSetupDialogData);

public:
    QzPageSetupDialogData();
    // Only the toolkit's part is taken.
    QzPageSetupDialogData(const wxPageSetupDialogData& data);
    QzPageSetupDialogData(const wxPrintData& printData);
    QzPageSetupDialogData(const QzPageSetupDialogData& other);

    QzPageSetupDialogData& operator=(const QzPageSetupDialogData& other);

    // Page counts of a new object: one page; the dialog takes them from the drawing.
    int m_pagesX = 1;
    int m_pagesY = 1;
    HeaderFooterData m_header{"header"};
    HeaderFooterData m_footer{"footer"};
    int m_headerPosition = 0;
    int m_footerPosition = 0;
};

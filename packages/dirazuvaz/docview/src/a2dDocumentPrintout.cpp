#include "docview/a2dDocumentPrintout.h"

#include <wx/dc.h>

wxIMPLEMENT_DYNAMIC_CLASS(a2dDocumentPrintout, wxPrintout);

a2dDocumentPrintout::a2dDocumentPrintout(a2dView* view, const wxString& title)
    : wxPrintout(title), m_printoutView(view)
{
}

bool a2dDocumentPrintout::OnBeginDocument(int startPage, int endPage)
{
    return wxPrintout::OnBeginDocument(startPage, endPage);
}

bool a2dDocumentPrintout::HasPage(int pageNum)
{
    return pageNum == 1;
}

bool a2dDocumentPrintout::OnPrintPage(int)
{
    wxDC* dc = GetDC();
    if (!dc)
        return true;

    int ppiScreenX = 0, ppiScreenY = 0;
    GetPPIScreen(&ppiScreenX, &ppiScreenY);
    int ppiPrinterX = 0, ppiPrinterY = 0;
    GetPPIPrinter(&ppiPrinterX, &ppiPrinterY);
    int pageWidth = 0, pageHeight = 0;
    GetPageSizePixels(&pageWidth, &pageHeight);
    int width = 0, height = 0;
    dc->GetSize(&width, &height);

    // An unknown resolution or page size leaves that factor at 1.
    const float resolution =
        ppiScreenX > 0 ? static_cast<float>(ppiPrinterX) / static_cast<float>(ppiScreenX) : 1.0f;
    const float page = pageWidth > 0 ? static_cast<float>(width) / static_cast<float>(pageWidth) : 1.0f;
    const float overall = page * resolution;
    dc->SetUserScale(overall, overall);

    if (a2dView* view = m_printoutView.Get())
        view->OnPrint(dc, nullptr);
    return true;
}

void a2dDocumentPrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo)
{
    *minPage = 1;
    *maxPage = 1;
    *selPageFrom = 1;
    *selPageTo = 1;
}

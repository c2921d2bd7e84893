#include "canvas/a2dDrawingPrintOut.h"

#include <wx/dcmemory.h>
#include <wx/generic/printps.h>

#include <algorithm>

#include "canvas/a2dDcDrawer.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"

bool a2dDrawingPrintOut::sm_printAsBitmap = true;

a2dDrawingPrintOut::a2dDrawingPrintOut(wxPageSetupDialogData* pageSetupData, a2dDrawingPart* drawingPart,
                                       const wxString& title, const wxString& footer, wxUint16 printType,
                                       bool drawFrame, bool stretch)
    : wxPrintout(title), m_pageSetupData(pageSetupData), m_printType(printType), m_drawingPart(drawingPart),
      m_title(title), m_footer(footer), m_drawFrame(drawFrame), m_stretch(stretch)
{
}

bool a2dDrawingPrintOut::OnBeginDocument(int startPage, int endPage)
{
    return wxPrintout::OnBeginDocument(startPage, endPage);
}

bool a2dDrawingPrintOut::HasPage(int page)
{
    return page == 1;
}

void a2dDrawingPrintOut::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo)
{
    *minPage = 1;
    *maxPage = 1;
    *selPageFrom = 1;
    *selPageTo = 1;
}

bool a2dDrawingPrintOut::OnPrintPage(int)
{
    wxCHECK_MSG(GetDC() && m_pageSetupData && m_drawingPart, true, "printout without device context, page setup or view");
    PrintPage(*this, m_pageSetupData, m_drawingPart, m_title, m_footer, m_printType == 22 || m_printType == 23,
              m_drawFrame, m_stretch);
    return true;
}

void a2dDrawingPrintOut::PrintPage(wxPrintout& printout, wxPageSetupDialogData* pageSetupData,
                                   a2dDrawingPart* drawingPart, const wxString& title, const wxString& footer,
                                   bool showVisible, bool drawFrame, bool stretch)
{
    wxDC* dc = printout.GetDC();
    wxCHECK_RET(dc && pageSetupData, "printout without device context or page setup");

    int w = 0, h = 0;
    dc->GetSize(&w, &h);
    int pageWidthMM = 0, pageHeightMM = 0;
    printout.GetPageSizeMM(&pageWidthMM, &pageHeightMM);
    const float px = pageWidthMM > 0 ? float(w) / float(pageWidthMM) : 0.0f;
    const float py = pageHeightMM > 0 ? float(h) / float(pageHeightMM) : 0.0f;

    const wxPoint topLeft = pageSetupData->GetMarginTopLeft();
    const wxPoint bottomRight = pageSetupData->GetMarginBottomRight();
    const int H = h - wxRound((topLeft.y + bottomRight.y) * py);
    const int W = w - wxRound((topLeft.x + bottomRight.x) * px);
    const int T = wxRound(topLeft.y * py);
    const int L = wxRound(topLeft.x * px);

    dc->SetBrush(*wxWHITE_BRUSH);
    dc->SetBackground(*wxWHITE_BRUSH);
    dc->Clear();
    dc->SetBackgroundMode(wxTRANSPARENT);
    dc->SetTextForeground(*wxBLACK);
    dc->SetBrush(*wxTRANSPARENT_BRUSH);

    // A font of 0 points is no font: a tiny device context still gets 1 point.
    const int S = std::max(1, int(h * 0.015));
    const wxFont titleFont(S, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString);
    const int footerSize = std::max(1, int(S * 0.5 + 0.5));
    const wxFont footerFont(footerSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                            wxEmptyString);
    if (!title.empty())
    {
        dc->SetFont(titleFont);
        wxCoord tw = 0, th = 0;
        dc->GetTextExtent(title, &tw, &th);
        dc->DrawText(title, w / 2 - tw / 2, S);
    }
    if (!footer.empty())
    {
        dc->SetFont(footerFont);
        dc->DrawText(footer, S, h - S - 2 * footerSize);
    }
    dc->SetBackgroundMode(wxSOLID);
    dc->SetFont(wxNullFont);

    // A page without size gives no scale for the margins, and margins that leave no
    // printable area leave no room: no picture then.
    if (pageWidthMM <= 0 || pageHeightMM <= 0 || W <= 0 || H <= 0 || !drawingPart)
        return;

    const bool memoryDC = dc->IsKindOf(wxCLASSINFO(wxMemoryDC));
    a2dDcDrawer* drawer = memoryDC || sm_printAsBitmap ? new a2dMemDcDrawer(W, H) : new a2dDcDrawer(W, H);
    const bool straight = memoryDC || !sm_printAsBitmap;
    drawer->SetKeepAspectRatio(!stretch);

    a2dSmrtPtr<a2dDrawingPart> copy = new a2dDrawingPart(*drawingPart);
    copy->SetEvtHandlerEnabled(false);
    copy->SetDrawer(drawer, false);
    copy->SetShowOrigin(false);
    copy->Update(a2dUPDATE_ALL);
    copy->SetGrid(false);
    copy->Update(a2dUPDATE_ALL);
    copy->SetShowObjectSilent(drawingPart->GetShowObject());
    copy->SetDrawStyle(drawingPart->GetDrawStyle());
    copy->UpdateAvailableLayers();

    a2dDrawer2D* shown = drawingPart->GetDrawer2D();
    if (shown)
        drawer->SetYaxis(shown->GetYaxis());
    if (showVisible && shown)
        drawer->SetMappingWidthHeight(shown->GetVisibleMinX(), shown->GetVisibleMinY(), shown->GetVisibleWidth(),
                                      shown->GetVisibleHeight());
    else
        copy->SetMappingShowAll();

    if (straight)
    {
        dc->SetDeviceOrigin(L, T);
        drawer->SetRenderDC(dc);
        copy->UpdateArea(0, 0, W, H, 0);
        drawer->SetRenderDC(nullptr);
    }
    else
    {
        copy->UpdateArea(0, 0, W, H, 0);
        wxBitmap picture = drawer->GetBuffer();
        copy = nullptr;
        if (picture.IsOk())
        {
            wxMemoryDC source;
            source.SelectObject(picture);
            dc->Blit(L, T, W, H, &source, 0, 0, wxCOPY, false);
            source.SelectObject(wxNullBitmap);
        }
    }

    if (drawFrame)
    {
        dc->SetDeviceOrigin(0, 0);
        dc->SetBrush(*wxTRANSPARENT_BRUSH);
        dc->SetPen(*wxRED_PEN);
        dc->DrawRectangle(L, T, W, H);
    }
}

wxPrintout* a2dDrawingPart::OnCreatePrintout(wxUint16 printType, wxPageSetupDialogData* pageSetupData)
{
    wxString title;
    if (m_printTitleFromDrawing)
    {
        a2dDrawing* drawing = GetDrawing();
        wxASSERT_MSG(drawing, "a2dDrawingPart prints the title of its drawing but shows none");
        if (drawing)
            title = drawing->GetDescription();
    }
    return new a2dDrawingPrintOut(pageSetupData, this, title, wxEmptyString, printType, false, false);
}

// ----------------------------------------------------------------------------
// a2dPrintFactory
// ----------------------------------------------------------------------------

wxPrinterBase* a2dPrintFactory::CreatePrinter(wxPrintDialogData* data)
{
    return new wxPostScriptPrinter(data);
}

wxPrintPreviewBase* a2dPrintFactory::CreatePrintPreview(wxPrintout* preview, wxPrintout* printout,
                                                        wxPrintDialogData* data)
{
    return new wxPostScriptPrintPreview(preview, printout, data);
}

wxPrintPreviewBase* a2dPrintFactory::CreatePrintPreview(wxPrintout* preview, wxPrintout* printout,
                                                        wxPrintData* data)
{
    return new wxPostScriptPrintPreview(preview, printout, data);
}

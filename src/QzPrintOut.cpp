#include "QzPrintOut.h"

#include "QzDrawingPart.h"
#include "QzView.h"

#include <wx/dcmemory.h>
#include <wx/print.h>

#include <algorithm>
#include <cmath>

#include "QzDisplaySwitches.h"
#include "QzDrawing.h"
#include "canvas/a2dDcDrawer.h"
#include "canvas/a2dDrawingPart.h"
#include "artbase/a2dFill.h"

bool QzShowPageNumbers = true;
bool QzShowPageGrid = true;
bool QzShowDrawingGrid = true;

namespace
{

int Trunc(double value)
{
    return static_cast<int>(value);
}

// Nearest integer, halves away from zero.
int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

QzPrintGeometry QzComputePrintGeometry(int W, int H, int Pw, int Ph, const wxRect& paper,
                                       const QzDrawing& drawing)
{
    QzPrintGeometry g;
    g.kx = Pw > 0 ? double(W) / Pw : 1.0;
    g.ky = Ph > 0 ? double(H) / Ph : 1.0;
    int pw = Trunc(drawing.m_pageWidth);
    int ph = Trunc(drawing.m_pageHeight);
    if (drawing.m_orientation == 2)
        std::swap(pw, ph);
    // A paper of no size gives no scale.
    g.pw = std::max(pw, 1);
    g.ph = std::max(ph, 1);
    g.sx = double(paper.width) / g.pw;
    g.sy = double(paper.height) / g.ph;
    g.ox = Trunc(paper.x * g.kx);
    g.oy = Trunc(paper.y * g.ky);
    g.L = drawing.m_marginTopLeft.x / 10.0;
    g.T = drawing.m_marginTopLeft.y / 10.0;
    g.R = drawing.m_marginBottomRight.x / 10.0;
    g.B = drawing.m_marginBottomRight.y / 10.0;
    g.x0 = g.ox + Trunc(Round(g.L * g.sx) * g.kx);
    g.y0 = g.oy + Trunc(Round(g.T * g.sy) * g.ky);
    g.aw = Trunc((paper.width - Round(g.sx * (g.R + g.L))) * g.kx);
    g.ah = Trunc((paper.height - Round(g.sy * (g.B + g.T))) * g.ky);
    return g;
}

bool QzPrintPageFitsBitmap(int W, int H)
{
    return (W <= 9921 && H <= 7016) || (W <= 7016 && H <= 9921);
}

int QzPrintLastPage(int printType, int pagesX, int pagesY, const std::function<bool(int)>& hasObjects)
{
    if (printType == QzPrintView || printType == QzPreviewView)
        return 1;
    int n = std::clamp(pagesX, 1, 15) * std::clamp(pagesY, 1, 15);
    while (n > 1 && !hasObjects(n))
        --n;
    return n;
}

int QzHeaderY(const QzPrintGeometry& g, int headerPosition)
{
    return g.oy + Trunc(headerPosition / 10.0 * g.sy * g.ky);
}

int QzFooterY(const QzPrintGeometry& g, int paperHeight, int footerPosition, int e)
{
    return Trunc(g.oy + paperHeight * g.ky - Trunc(footerPosition / 10.0 * g.sy * g.ky) - e);
}

int QzHeaderFooterLeftX(const QzPrintGeometry& g)
{
    return g.ox + Trunc(g.L * g.sx * g.kx);
}

int QzHeaderFooterMiddleX(const QzPrintGeometry& g, int Pw, int t)
{
    return Trunc(Pw * g.kx * 0.5 - t / 2);
}

int QzHeaderFooterRightX(const QzPrintGeometry& g, int W, int t)
{
    return W - Trunc(g.R * g.sx * g.kx) - t - g.ox;
}

int QzHeaderFooterPointSize(bool preview, int zoom, int printerPpiY, int screenPpiY)
{
    int size = 8;
    if (preview)
        size = 8 * zoom / 100;
    else if (printerPpiY > 0 && screenPpiY > 0)
        size = Trunc(8.0 * printerPpiY / screenPpiY);
    // A font of 0 points is no font.
    return std::max(size, 1);
}

namespace
{

void DrawHeaderFooter(wxPrintout& printout, wxDC& dc, const QzDrawing& drawing, const QzPrintGeometry& g,
                      int W, int Pw, const wxRect& paper, int page)
{
    int zoom = 100;
    if (printout.IsPreview() && printout.GetPreview())
        zoom = printout.GetPreview()->GetZoom();
    int printerX = 0, printerY = 0, screenX = 0, screenY = 0;
    printout.GetPPIPrinter(&printerX, &printerY);
    printout.GetPPIScreen(&screenX, &screenY);
    const wxFont font(QzHeaderFooterPointSize(printout.IsPreview(), zoom, printerY, screenY),
                      wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    dc.SetFont(font);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);

    const HeaderFooterData* parts[2] = {&drawing.m_header, &drawing.m_footer};
    for (int i = 0; i < 2; ++i)
    {
        const wxString* texts[3] = {&parts[i]->m_left, &parts[i]->m_middle, &parts[i]->m_right};
        for (int column = 0; column < 3; ++column)
        {
            wxString text = *texts[column];
            ExpandFields(text, page);
            if (text.empty())
                continue;
            wxCoord t = 0, e = 0;
            dc.GetTextExtent(text, &t, &e);
            const int x = column == 0   ? QzHeaderFooterLeftX(g)
                          : column == 1 ? QzHeaderFooterMiddleX(g, Pw, t)
                                        : QzHeaderFooterRightX(g, W, t);
            const int y = i == 0 ? QzHeaderY(g, drawing.m_headerPosition)
                                 : QzFooterY(g, paper.height, drawing.m_footerPosition, e);
            dc.DrawText(text, x, y);
        }
    }
    dc.SetFont(wxNullFont);
}

} // namespace

bool QzPrintDrawingPage(wxPrintout& printout, QzDrawingPart* part, int printType, int page, bool fitToPage)
{
    wxDC* dc = printout.GetDC();
    QzDrawing* drawing = part ? dynamic_cast<QzDrawing*>(part->GetDrawing()) : nullptr;
    // Nothing to print without the program's drawing.
    wxCHECK_MSG(drawing, false, "no drawing set to drawing part");
    if (!dc)
        return false;

    int W = 0, H = 0;
    dc->GetSize(&W, &H);
    int Pw = 0, Ph = 0;
    printout.GetPageSizePixels(&Pw, &Ph);
    const wxRect paper = printout.GetPaperRectPixels();
    const QzPrintGeometry g = QzComputePrintGeometry(W, H, Pw, Ph, paper, *drawing);

    dc->SetBackground(*wxWHITE_BRUSH);
    dc->SetBrush(*wxWHITE_BRUSH);
    dc->Clear();
    dc->SetTextForeground(*wxBLACK);
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->SetFont(*wxNORMAL_FONT);

    const bool memoryDC = dc->IsKindOf(wxCLASSINFO(wxMemoryDC));
    const bool straight = memoryDC || printout.IsPreview() || !QzPrintPageFitsBitmap(W, H);
    a2dDcDrawer* drawer = straight && !memoryDC && !printout.IsPreview() ? new a2dDcDrawer(W, H)
                                                                         : new a2dMemDcDrawer(W, H);
    drawer->SetKeepAspectRatio(!fitToPage);

    {
        QzDisplaySwitchesKeeper keep;
        QzShowPageGrid = false;
        QzShowPageNumbers = false;

        a2dSmrtPtr<QzDrawingPart> copy = new QzDrawingPart(*part);
        copy->SetEvtHandlerEnabled(false);
        copy->SetDrawer(drawer, false);
        copy->SetShowOrigin(false);
        copy->SetGrid(false);
        copy->SetShowObjectSilent(part->GetShowObject());
        copy->SetDrawStyle(part->GetDrawStyle());
        copy->UpdateAvailableLayers();
        a2dDrawer2D* shown = part->GetDrawer2D();
        if (shown)
            drawer->SetYaxis(shown->GetYaxis());

        drawer->SetMappingDeviceRect(g.x0, g.y0, std::max(g.aw, 1), std::max(g.ah, 1));
        if (printType == 1 || printType == QzPrintView || printType == QzPreviewView)
        {
            if (shown)
                drawer->SetMappingWidthHeight(shown->GetVisibleMinX(), shown->GetVisibleMinY(),
                                              shown->GetVisibleWidth(), shown->GetVisibleHeight());
        }
        else
        {
            const double units = drawing->GetUnitsScale() > 0 ? drawing->GetUnitsScale() : 1.0;
            const double w = drawing->GetUsableWidth() / units;
            const double h = drawing->GetUsableHeight() / units;
            const int across = std::clamp(drawing->m_pagesX, 1, 15);
            const int column = (page - 1) % across;
            const int row = (page - 1) / across;
            drawer->SetMappingWidthHeight(column * w, row * h, w, h);
        }

        copy->SetFill(a2dFill(*wxWHITE));
        if (straight)
            drawer->SetRenderDC(dc);
        drawer->BeginDraw();
        copy->PaintBackground(0, 0, W, H);
        copy->UpdateArea(g.x0, g.y0, g.aw + 1, g.ah + 1);
        drawer->EndDraw();
        if (straight)
            drawer->SetRenderDC(nullptr);
        else
        {
            const wxBitmap picture = drawer->GetBuffer();
            copy = nullptr;
            if (picture.IsOk())
            {
                wxMemoryDC source;
                source.SelectObject(const_cast<wxBitmap&>(picture));
                dc->Blit(0, 0, W, H, &source, 0, 0, wxCOPY, false);
                source.SelectObject(wxNullBitmap);
            }
        }
    }

    DrawHeaderFooter(printout, *dc, *drawing, g, W, Pw, paper, page);
    return true;
}

// ---------------------------------------------------------------- QzPrintOut

namespace
{

// The part as the program's; any other kind is a caller's mistake.
QzDrawingPart* ProgramPart(a2dDrawingPart* part)
{
    QzDrawingPart* program = dynamic_cast<QzDrawingPart*>(part);
    wxASSERT_MSG(program || !part, "wxStaticCast() used incorrectly");
    return program;
}

} // namespace

QzPrintOut::QzPrintOut(wxPageSetupDialogData* pageSetupData, a2dCanvasView* view, const wxString& title,
                       const wxString& fileName, wxUint16 printType, bool drawFrame, double,
                       bool fitToPage)
    : a2dViewPrintout(pageSetupData, view, title, fileName, printType, drawFrame, fitToPage),
      m_drawingPart(ProgramPart(view ? view->GetDrawingPart() : nullptr))
{
    wxASSERT_MSG(!view || dynamic_cast<QzView*>(view), "wxStaticCast() used incorrectly");
}

bool QzPrintOut::HasPage(int page)
{
    if (m_printKind == QzPrintView || m_printKind == QzPreviewView)
        return page <= 1;
    return page <= m_maxPage;
}

bool QzPrintOut::PageHasObjects(int page)
{
    wxCHECK_MSG(m_printKind != 1 && m_printKind != QzPrintView && m_printKind != QzPreviewView, true,
                "PageHasObjects hould not be called for those types of print");
    QzDrawing* drawing = m_drawingPart ? dynamic_cast<QzDrawing*>(m_drawingPart->GetDrawing()) : nullptr;
    return drawing && drawing->HasObjectsOnPage(page);
}

void QzPrintOut::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo)
{
    QzDrawing* drawing = m_drawingPart ? dynamic_cast<QzDrawing*>(m_drawingPart->GetDrawing()) : nullptr;
    m_maxPage = QzPrintLastPage(m_printKind, drawing ? drawing->m_pagesX : 1, drawing ? drawing->m_pagesY : 1,
                                [this](int page) { return PageHasObjects(page); });
    *minPage = *selPageFrom = 1;
    *maxPage = *selPageTo = m_maxPage;
}

bool QzPrintOut::OnPrintPage(int page)
{
    return QzPrintDrawingPage(*this, m_drawingPart, m_printKind, page, m_fitToPage);
}

// ---------------------------------------------------------------- QzDrawingPrintOut

QzDrawingPrintOut::QzDrawingPrintOut(wxPageSetupDialogData* pageSetupData, a2dDrawingPart* drawingPart,
                                     const wxString& title, const wxString& fileName, wxUint16 printType,
                                     bool drawFrame, double, bool fitToPage)
    : a2dDrawingPrintOut(pageSetupData, drawingPart, title, fileName, printType, drawFrame, fitToPage),
      m_drawingPart(ProgramPart(drawingPart))
{
}

bool QzDrawingPrintOut::HasPage(int page)
{
    if (m_printType == QzPrintView || m_printType == QzPreviewView)
        return page <= 1;
    return page <= m_maxPage;
}

bool QzDrawingPrintOut::PageHasObjects(int page)
{
    wxCHECK_MSG(m_printType != 1 && m_printType != QzPrintView && m_printType != QzPreviewView, true,
                "PageHasObjects hould not be called for those types of print");
    QzDrawing* drawing = m_drawingPart ? dynamic_cast<QzDrawing*>(m_drawingPart->GetDrawing()) : nullptr;
    return drawing && drawing->HasObjectsOnPage(page);
}

void QzDrawingPrintOut::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo)
{
    QzDrawing* drawing = m_drawingPart ? dynamic_cast<QzDrawing*>(m_drawingPart->GetDrawing()) : nullptr;
    m_maxPage = QzPrintLastPage(m_printType, drawing ? drawing->m_pagesX : 1, drawing ? drawing->m_pagesY : 1,
                                [this](int page) { return PageHasObjects(page); });
    *minPage = *selPageFrom = 1;
    *maxPage = *selPageTo = m_maxPage;
}

bool QzDrawingPrintOut::OnPrintPage(int page)
{
    return QzPrintDrawingPage(*this, m_drawingPart, m_printType, page, m_stretch);
}

// Printing of drawings: QzPrintOut prints through a view, QzDrawingPrintOut through
// a drawing part. Both cut the drawing into the pages of its page setup, leave out
// the empty pages at the end, draw each page inside the margins and add header and
// footer with their fields expanded.
#pragma once

#include <wx/gdicmn.h>

#include <functional>

#include "canvas/a2dDrawingPrintOut.h"
#include "editor/a2dCanvasView.h"

class QzDrawing;
class QzDrawingPart;
class a2dDrawingPart;

// Print kinds handed to the printouts.
enum
{
    QzPrintView = 3,
    QzPreviewView = 4,
    QzPrintDocument = 5,
    QzPreviewDocument = 6,
    QzPrintDrawing = 20,
    QzPreviewDrawing = 21
};

// --- page arithmetic, apart so that it is tested without a printer

// Where one page goes on the device, in device pixels.
struct QzPrintGeometry
{
    double kx = 1, ky = 1;  // device size / page size in pixels (the preview's zoom)
    int pw = 1, ph = 1;     // paper in the drawing's orientation, whole millimetres
    double sx = 1, sy = 1;  // pixels per millimetre
    int ox = 0, oy = 0;     // the paper's top-left corner
    double L = 0, T = 0, R = 0, B = 0;  // margins in millimetres
    int x0 = 0, y0 = 0, aw = 0, ah = 0; // the drawing area
};

// W × H the device context, Pw × Ph the page and paper the paper rectangle, in pixels.
QzPrintGeometry QzComputePrintGeometry(int W, int H, int Pw, int Ph, const wxRect& paper,
                                       const QzDrawing& drawing);
// Pages up to the size of an A3 sheet at 600 dots per inch, either way round, go
// through an off-screen bitmap.
bool QzPrintPageFitsBitmap(int W, int H);
// The last page offered: 1 for a view; else the last page of the grid with objects.
int QzPrintLastPage(int printType, int pagesX, int pagesY, const std::function<bool(int)>& hasObjects);

// Header and footer positions (t, e: the text's width and height).
int QzHeaderY(const QzPrintGeometry& g, int headerPosition);
int QzFooterY(const QzPrintGeometry& g, int paperHeight, int footerPosition, int e);
int QzHeaderFooterLeftX(const QzPrintGeometry& g);
int QzHeaderFooterMiddleX(const QzPrintGeometry& g, int Pw, int t);
int QzHeaderFooterRightX(const QzPrintGeometry& g, int W, int t);
// Point size of the header and footer font: 8 scaled to the preview's zoom in
// percent, or to the printer's resolution; at least 1.
int QzHeaderFooterPointSize(bool preview, int zoom, int printerPpiY, int screenPpiY);

// One page of the drawing that part shows onto the printout's device context.
// False, and nothing drawn, when the part shows no QzDrawing.
bool QzPrintDrawingPage(wxPrintout& printout, QzDrawingPart* part, int printType, int page,
                        bool fitToPage);

class QzPrintOut : public a2dViewPrintout
{
public:
    // The view's drawing part must be a QzDrawingPart; any other is a caller's
    // mistake and prints nothing.
    QzPrintOut(wxPageSetupDialogData* pageSetupData, a2dCanvasView* view, const wxString& title,
               const wxString& fileName, wxUint16 printType, bool drawFrame, double scaleLimit,
               bool fitToPage);

    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;
    bool PageHasObjects(int page);

protected:
    QzDrawingPart* m_drawingPart;
    int m_maxPage = 1;
};

class QzDrawingPrintOut : public a2dDrawingPrintOut
{
public:
    // A part that is not a QzDrawingPart is a caller's mistake and prints nothing.
    QzDrawingPrintOut(wxPageSetupDialogData* pageSetupData, a2dDrawingPart* drawingPart,
                      const wxString& title, const wxString& fileName, wxUint16 printType,
                      bool drawFrame, double scaleLimit, bool fitToPage);

    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;
    bool PageHasObjects(int page);

protected:
    // The part to print, the base's part when it is the program's.
    QzDrawingPart* m_drawingPart;
    int m_maxPage = 1;
};

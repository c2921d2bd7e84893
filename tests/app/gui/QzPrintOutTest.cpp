// Printing of drawings: page range, page geometry, header and footer positions,
// bitmap or straight drawing, the display switches, and pages printed on a memory
// device context.
#include "testsupport/a2dTestSupport.h"

#include <wx/dcmemory.h>

#include "QzDisplaySwitches.h"
#include "QzDrawing.h"
#include "QzHabitat.h"
#include "QzModule.h"
#include "QzPrintOut.h"
#include "canvas/a2dDcDrawer.h"
#include "QzDrawingPart.h"
#include "canvas/a2dRect.h"

namespace
{

// A 4 x 2 drawing with a black rectangle filling most of page 1 and a small one on
// page 3, shown by a drawing part.
struct PrintFixture
{
    PrintFixture()
    {
        drawing = new QzDrawing(wxEmptyString, GetHabitatKvx());
        big = new a2dRect(1000, 1000, 17000, 25000);
        big->SetFill(a2dFill(*wxBLACK));
        drawing->GetRootObject()->Append(big.Get());
        small = new a2dRect(2 * 19600 + 1000, 1000, 100, 100);
        drawing->GetRootObject()->Append(small.Get());
        part = new QzDrawingPart(800, 600, new a2dMemDcDrawer(800, 600));
        part->SetShowObject(drawing->GetRootObject());
    }

    a2dSmrtPtr<QzDrawing> drawing;
    a2dSmrtPtr<a2dRect> big;
    a2dSmrtPtr<a2dRect> small;
    a2dSmrtPtr<QzDrawingPart> part;
};

// A printout set up as the toolkit does for a printer page of W x H pixels.
void SetUpPage(wxPrintout& printout, wxDC& dc, int W, int H)
{
    printout.SetDC(&dc);
    printout.SetPageSizePixels(W, H);
    printout.SetPaperRectPixels(wxRect(0, 0, W, H));
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(96, 96);
}

} // namespace

TEST(QzPrintOutPages, PageRangeByPrintType)
{
    PrintFixture f;
    wxPageSetupDialogData data;
    struct Case
    {
        int type;
        int last;
    };
    for (const Case c : {Case{3, 1}, Case{4, 1}, Case{5, 3}, Case{6, 3}, Case{20, 3}, Case{21, 3}})
    {
        QzDrawingPrintOut printout(&data, f.part.Get(), "t", "f", c.type, false, 0, false);
        int minPage = 0, maxPage = 0, from = 0, to = 0;
        printout.GetPageInfo(&minPage, &maxPage, &from, &to);
        EXPECT_EQ(minPage, 1) << c.type;
        EXPECT_EQ(from, 1) << c.type;
        EXPECT_EQ(maxPage, c.last) << c.type;
        EXPECT_EQ(to, c.last) << c.type;
        // The empty page 2 before the last page with objects is offered.
        EXPECT_TRUE(printout.HasPage(c.last)) << c.type;
        EXPECT_FALSE(printout.HasPage(c.last + 1)) << c.type;
    }

    // Type 1 is a view's kind: asking for objects is a caller's mistake, and every
    // page of the grid counts.
    QzDrawingPrintOut kind1(&data, f.part.Get(), "t", "f", 1, false, 0, false);
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    A2D_EXPECT_ASSERT(kind1.GetPageInfo(&minPage, &maxPage, &from, &to),
                      "PageHasObjects hould not be called for those types of print");
    EXPECT_EQ(maxPage, 8);

    // An empty drawing prints one page.
    a2dSmrtPtr<QzDrawing> empty = new QzDrawing(wxEmptyString, GetHabitatKvx());
    a2dSmrtPtr<QzDrawingPart> emptyPart = new QzDrawingPart(800, 600, new a2dMemDcDrawer(800, 600));
    emptyPart->SetShowObject(empty->GetRootObject());
    QzDrawingPrintOut none(&data, emptyPart.Get(), "t", "f", 20, false, 0, false);
    none.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(maxPage, 1);
}

TEST(QzPrintOutPages, LastPageTable)
{
    auto onPages = [](std::initializer_list<int> pages)
    {
        std::vector<int> list(pages);
        return [list](int page) { return std::find(list.begin(), list.end(), page) != list.end(); };
    };
    EXPECT_EQ(QzPrintLastPage(3, 4, 2, onPages({8})), 1);
    EXPECT_EQ(QzPrintLastPage(4, 4, 2, onPages({8})), 1);
    EXPECT_EQ(QzPrintLastPage(5, 4, 2, onPages({1, 3})), 3);
    EXPECT_EQ(QzPrintLastPage(20, 4, 2, onPages({8})), 8);
    EXPECT_EQ(QzPrintLastPage(21, 4, 2, onPages({})), 1);
    EXPECT_EQ(QzPrintLastPage(6, 0, 0, onPages({})), 1);
}

TEST(QzPrintOutGeometry, PaperMarginsAndDrawingArea)
{
    a2dSmrtPtr<QzDrawing> drawing = new QzDrawing(wxEmptyString, GetHabitatKvx());
    // A4 upright on 2100 x 2970 pixels: 10 pixels per millimetre.
    QzPrintGeometry g = QzComputePrintGeometry(2100, 2970, 2100, 2970, wxRect(0, 0, 2100, 2970), *drawing);
    EXPECT_EQ(g.pw, 210);
    EXPECT_EQ(g.ph, 297);
    EXPECT_DOUBLE_EQ(g.sx, 10);
    EXPECT_DOUBLE_EQ(g.sy, 10);
    EXPECT_EQ(g.x0, 70);
    EXPECT_EQ(g.y0, 100);
    EXPECT_EQ(g.aw, 2100 - 140);
    EXPECT_EQ(g.ah, 2970 - 200);

    // Landscape takes the paper the other way round.
    drawing->m_orientation = 2;
    g = QzComputePrintGeometry(2970, 2100, 2970, 2100, wxRect(0, 0, 2970, 2100), *drawing);
    EXPECT_EQ(g.pw, 297);
    EXPECT_EQ(g.ph, 210);
    EXPECT_DOUBLE_EQ(g.sx, 10);

    // The preview at half size with an unprintable border of 20 pixels.
    drawing->m_orientation = 1;
    g = QzComputePrintGeometry(1050, 1485, 2100, 2970, wxRect(20, 20, 2060, 2930), *drawing);
    EXPECT_DOUBLE_EQ(g.kx, 0.5);
    EXPECT_EQ(g.ox, 10);
    EXPECT_EQ(g.oy, 10);

    // A paper without size divides by nothing.
    drawing->m_pageWidth = 0;
    g = QzComputePrintGeometry(100, 100, 100, 100, wxRect(0, 0, 100, 100), *drawing);
    EXPECT_EQ(g.pw, 1);
}

TEST(QzPrintOutGeometry, HeaderFooterPositionsAndFont)
{
    a2dSmrtPtr<QzDrawing> drawing = new QzDrawing(wxEmptyString, GetHabitatKvx());
    const QzPrintGeometry g =
        QzComputePrintGeometry(2100, 2970, 2100, 2970, wxRect(0, 0, 2100, 2970), *drawing);
    // Header 5 mm below the top, footer text's bottom 5 mm above the bottom edge.
    EXPECT_EQ(QzHeaderY(g, 50), 50);
    EXPECT_EQ(QzFooterY(g, 2970, 50, 30), 2970 - 50 - 30);
    EXPECT_EQ(QzHeaderFooterLeftX(g), 70);
    EXPECT_EQ(QzHeaderFooterMiddleX(g, 2100, 201), 1050 - 100);
    EXPECT_EQ(QzHeaderFooterRightX(g, 2100, 200), 2100 - 70 - 200);

    const QzPrintGeometry half =
        QzComputePrintGeometry(1050, 1485, 2100, 2970, wxRect(0, 0, 2100, 2970), *drawing);
    EXPECT_EQ(QzHeaderY(half, 50), 25);
    EXPECT_EQ(QzHeaderFooterMiddleX(half, 2100, 100), 525 - 50);
    EXPECT_EQ(QzHeaderFooterRightX(half, 1050, 100), 1050 - 35 - 100);

    EXPECT_EQ(QzHeaderFooterPointSize(true, 50, 600, 96), 4);
    EXPECT_EQ(QzHeaderFooterPointSize(true, 100, 600, 96), 8);
    EXPECT_EQ(QzHeaderFooterPointSize(false, 50, 600, 96), 50);
    EXPECT_EQ(QzHeaderFooterPointSize(false, 100, 96, 96), 8);
    EXPECT_EQ(QzHeaderFooterPointSize(true, 10, 600, 96), 1);
}

TEST(QzPrintOutGeometry, BitmapOrStraightByPageSize)
{
    EXPECT_TRUE(QzPrintPageFitsBitmap(9921, 7016));
    EXPECT_TRUE(QzPrintPageFitsBitmap(7016, 9921));
    EXPECT_FALSE(QzPrintPageFitsBitmap(9922, 7000));
    EXPECT_FALSE(QzPrintPageFitsBitmap(7017, 9921));
    EXPECT_TRUE(QzPrintPageFitsBitmap(100, 100));
}

TEST(QzPrintOutPrinting, PageOnMemoryContextKeepsSwitches)
{
    PrintFixture f;
    f.drawing->m_footer.m_left = "Seite $[Seite] von $[Seiten]";
    wxPageSetupDialogData data;
    QzDrawingPrintOut printout(&data, f.part.Get(), "t", "f", 20, false, 0, false);
    wxBitmap bitmap(420, 594);
    wxMemoryDC dc(bitmap);
    SetUpPage(printout, dc, 420, 594);

    QzShowPageNumbers = true;
    QzShowPageGrid = true;
    QzShowDrawingGrid = false;
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_TRUE(printout.OnPrintPage(1));
    EXPECT_TRUE(QzShowPageNumbers);
    EXPECT_TRUE(QzShowPageGrid);
    EXPECT_FALSE(QzShowDrawingGrid);
    QzShowDrawingGrid = true;
    dc.SelectObject(wxNullBitmap);

    const wxImage image = bitmap.ConvertToImage();
    // White outside the drawing area, the black rectangle in its middle.
    EXPECT_EQ(image.GetRed(2, 2), 255);
    EXPECT_EQ(image.GetGreen(2, 2), 255);
    EXPECT_LT(image.GetRed(210, 297), 64);
    // The footer's text leaves dark pixels near the bottom left.
    bool footer = false;
    for (int y = 594 - 40; y < 594 && !footer; ++y)
        for (int x = 14; x < 200 && !footer; ++x)
            footer = image.GetRed(x, y) < 128;
    EXPECT_TRUE(footer);
}

TEST(QzPrintOutPrinting, PartWithoutProgramDrawingPrintsNothing)
{
    a2dSmrtPtr<a2dDrawing> plain = new a2dDrawing;
    a2dSmrtPtr<QzDrawingPart> part = new QzDrawingPart(800, 600, new a2dMemDcDrawer(800, 600));
    part->SetShowObject(plain->GetRootObject());
    wxPageSetupDialogData data;
    QzDrawingPrintOut printout(&data, part.Get(), "t", "f", 20, false, 0, false);
    wxBitmap bitmap(100, 100);
    wxMemoryDC dc(bitmap);
    SetUpPage(printout, dc, 100, 100);
    A2D_EXPECT_ASSERT(EXPECT_FALSE(printout.OnPrintPage(1)), "no drawing set to drawing part");
}

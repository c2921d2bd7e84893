// Drawings: defaults, header and footer field codes, usable page size and page count.
#include "testsupport/a2dTestSupport.h"

#include <limits>

#include "QzDrawing.h"
#include "QzHabitat.h"
#include "QzModule.h"
#include "canvas/a2dRect.h"

namespace
{

// GUI names of another language than the stored German ones.
class EnglishFieldNames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* names[] = {"Page", "Pages", "Date", "Time", "File", "Path"};
        for (size_t i = 0; i < 6; ++i)
        {
            m_saved[i] = HeaderFooter_str[i];
            HeaderFooter_str[i] = names[i];
        }
    }
    void TearDown() override
    {
        for (size_t i = 0; i < 6; ++i)
            HeaderFooter_str[i] = m_saved[i];
    }

private:
    wxString m_saved[6];
};

} // namespace

TEST_F(EnglishFieldNames, StoredAndGuiFormBothWays)
{
    struct Case
    {
        const char* stored;
        const char* gui;
    };
    const Case cases[] = {
        {"", ""},
        {"a$$b$[Seite]c", "a$b&[Page]c"},
        {"100$$ $[Datum]", "100$ &[Date]"},
        {"$[Seite] / $[Seiten]", "&[Page] / &[Pages]"},
        {"$[Datei] ($[Pfad]) $[Zeit]", "&[File] (&[Path]) &[Time]"},
        {"A & B", "A & B"},
        {"&[Foo] x", "&[Foo] x"},
        {"Text &", "Text &"},
        {"Text &[", "Text &["},
        // A code in another language's words stays text.
        {"&[Seite]", "&[Seite]"},
        {"$$$$", "$$"},
        {"&&[Page", "&&[Page"},
    };
    for (const Case& c : cases)
    {
        wxString gui = wxString::FromUTF8(c.stored);
        ToGUIFormat(gui);
        EXPECT_EQ(gui, wxString::FromUTF8(c.gui)) << c.stored;
        wxString stored = wxString::FromUTF8(c.gui);
        FromGUIFormat(stored);
        EXPECT_EQ(stored, wxString::FromUTF8(c.stored)) << c.gui;
    }
}

TEST(QzDrawingFields, FieldTextsAndExpansion)
{
    EXPECT_EQ(GetFieldTextUni(0), "$[Seite]");
    EXPECT_EQ(GetFieldTextUni(5), "$[Pfad]");
    {
        a2dTest::AssertScope scope;
        EXPECT_TRUE(GetFieldTextUni(6).empty());
        EXPECT_TRUE(scope.Saw("field < ( sizeof(HeaderFooterUni_str) / sizeof(*HeaderFooterUni_str) )"));
    }

    a2dSmrtPtr<QzDrawing> drawing = new QzDrawing;
    EXPECT_EQ(drawing->m_header.m_middle, "$[Datei]");
    EXPECT_EQ(drawing->m_footer.m_middle, "$[Seite] / $[Seiten]");
    EXPECT_TRUE(drawing->m_header.m_left.empty() && drawing->m_footer.m_right.empty());
    EXPECT_EQ(drawing->m_header.m_name, "header");
    EXPECT_EQ(drawing->m_footer.m_name, "footer");

    // Without an active drawing one page; without a current document no names.
    wxString footer = drawing->m_footer.m_middle;
    ExpandFields(footer, 2);
    EXPECT_EQ(footer, "2 / 1");
    wxString header = "[$[Datei]|$[Pfad]] 5$$";
    ExpandFields(header, 1);
    EXPECT_EQ(header, "[|] 5$");
}

TEST(QzDrawingPages, DefaultsAndUsableSize)
{
    a2dSmrtPtr<QzDrawing> drawing = new QzDrawing(wxEmptyString, GetHabitatKvx());
    EXPECT_DOUBLE_EQ(drawing->m_pageWidth, 210);
    EXPECT_DOUBLE_EQ(drawing->m_pageHeight, 297);
    EXPECT_EQ(drawing->m_pagesX, 4);
    EXPECT_EQ(drawing->m_pagesY, 2);
    EXPECT_EQ(drawing->m_orientation, 1);
    EXPECT_EQ(drawing->m_marginTopLeft, wxPoint(70, 100));
    EXPECT_EQ(drawing->m_marginBottomRight, wxPoint(70, 100));
    EXPECT_EQ(drawing->m_headerPosition, 50);
    EXPECT_EQ(drawing->m_footerPosition, 50);
    EXPECT_DOUBLE_EQ(drawing->GetUsableWidth(), 196);
    EXPECT_DOUBLE_EQ(drawing->GetUsableHeight(), 277);
    drawing->m_orientation = 2;
    EXPECT_DOUBLE_EQ(drawing->GetUsableWidth(), 283);
    EXPECT_DOUBLE_EQ(drawing->GetUsableHeight(), 190);
    // Margins larger than the paper still leave a page of 1 mm.
    drawing->m_marginTopLeft = wxPoint(5000, 5000);
    EXPECT_DOUBLE_EQ(drawing->GetUsableWidth(), 1);
    EXPECT_DOUBLE_EQ(drawing->GetUsableHeight(), 1);
}

TEST(QzDrawingPages, PageCountFollowsTheLastPageWithObjects)
{
    a2dSmrtPtr<QzDrawing> drawing = new QzDrawing(wxEmptyString, GetHabitatKvx());
    ASSERT_DOUBLE_EQ(drawing->GetUnitsScale(), 0.01);
    EXPECT_EQ(drawing->GetPageCount(), 1);

    // Pages of 19600 x 27700 units: page 6 of 4 x 2 is column 1, row 1.
    a2dSmrtPtr<a2dRect> onSix = new a2dRect(25000, 30000, 100, 100);
    drawing->GetRootObject()->Append(onSix.Get());
    EXPECT_TRUE(drawing->HasObjectsOnPage(6));
    EXPECT_FALSE(drawing->HasObjectsOnPage(1));
    EXPECT_EQ(drawing->GetPageCount(), 6);

    // Touching the border of pages 1 and 2 counts for both.
    a2dSmrtPtr<QzDrawing> border = new QzDrawing(wxEmptyString, GetHabitatKvx());
    a2dSmrtPtr<a2dRect> across = new a2dRect(19500, 100, 200, 100);
    border->GetRootObject()->Append(across.Get());
    EXPECT_TRUE(border->HasObjectsOnPage(1));
    EXPECT_TRUE(border->HasObjectsOnPage(2));
    EXPECT_FALSE(border->HasObjectsOnPage(3));
    EXPECT_EQ(border->GetPageCount(), 2);

    // Page counts out of range (a damaged file) count as 1..15, never as a divisor 0.
    drawing->m_pagesX = 0;
    drawing->m_pagesY = -3;
    EXPECT_EQ(drawing->GetPageCount(), 1);
    drawing->m_pagesX = 400;
    drawing->m_pagesY = 2;
    // 15 across: the object lies on the second page of the second row.
    EXPECT_EQ(drawing->GetPageCount(), 17);
}

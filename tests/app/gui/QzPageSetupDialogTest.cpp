// Page setup data and dialog: copies of the data, limits by paper and orientation,
// reading of the fields, field codes inserted at the caret, line breaks, the texts'
// round trip, one decimal in the locale's form, and the previews' arithmetic.
#include "testsupport/a2dTestSupport.h"

#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/intl.h>
#include <wx/paper.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
#include <wx/valnum.h>

#include "QzHabitat.h"
#include "QzModule.h"
#include "QzPageSetupDialog.h"

namespace
{

void SelectA4(QzPageSetupDialog& dialog, bool landscape)
{
    for (size_t i = 0; i < wxThePrintPaperDatabase->GetCount(); ++i)
        if (wxThePrintPaperDatabase->Item(i)->GetId() == wxPAPER_A4)
            dialog.m_paper->SetSelection(static_cast<int>(i));
    dialog.m_orientation->SetSelection(landscape ? 1 : 0);
    dialog.UpdateLimits();
}

double MaxOf(wxTextCtrl* field)
{
    auto* validator = dynamic_cast<wxFloatingPointValidator<double>*>(field->GetValidator());
    return validator ? validator->GetMax() : -1;
}

void LoseFocus(wxTextCtrl* field)
{
    wxFocusEvent event(wxEVT_KILL_FOCUS, field->GetId());
    event.SetEventObject(field);
    field->ProcessWindowEvent(event);
}

void Click(QzPageSetupDialog& dialog, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    dialog.ProcessWindowEvent(event);
}

wxString Code(size_t index)
{
    wxString code = GetFieldTextUni(index);
    ToGUIFormat(code);
    return code;
}

} // namespace

TEST(QzPageSetupDialogData, CopiesTakeEveryField)
{
    QzPageSetupDialogData data;
    EXPECT_EQ(data.m_header.m_name, "header");
    EXPECT_EQ(data.m_footer.m_name, "footer");
    EXPECT_EQ(data.m_headerPosition, 0);
    data.m_pagesX = 3;
    data.m_pagesY = 5;
    data.m_header.m_left = "$[Seite]";
    data.m_footer.m_right = "r";
    data.m_headerPosition = 70;
    data.m_footerPosition = 80;
    data.SetMarginTopLeft(wxPoint(11, 12));
    QzPageSetupDialogData copy;
    copy = data;
    EXPECT_EQ(copy.m_pagesX, 3);
    EXPECT_EQ(copy.m_pagesY, 5);
    EXPECT_EQ(copy.m_header.m_left, "$[Seite]");
    EXPECT_EQ(copy.m_footer.m_right, "r");
    EXPECT_EQ(copy.m_headerPosition, 70);
    EXPECT_EQ(copy.m_footerPosition, 80);
    EXPECT_EQ(copy.GetMarginTopLeft(), wxPoint(11, 12));
    QzPageSetupDialogData constructed(data);
    EXPECT_EQ(constructed.m_header.m_left, "$[Seite]");
    // From the toolkit's part only.
    QzPageSetupDialogData base(static_cast<const wxPageSetupDialogData&>(data));
    EXPECT_EQ(base.GetMarginTopLeft(), wxPoint(11, 12));
    EXPECT_TRUE(base.m_header.m_left.empty());
    EXPECT_EQ(base.m_headerPosition, 0);
}

TEST(QzPageSetupDialog, A4LimitsSwapInLandscapeAndCutAtOnce)
{
    QzPageSetupDialog dialog(nullptr, nullptr);
    SelectA4(dialog, false);
    EXPECT_DOUBLE_EQ(MaxOf(dialog.m_left), 105.0);
    EXPECT_DOUBLE_EQ(MaxOf(dialog.m_right), 105.0);
    EXPECT_DOUBLE_EQ(MaxOf(dialog.m_top), 148.5);
    EXPECT_DOUBLE_EQ(MaxOf(dialog.m_headerPos), 148.5);
    EXPECT_DOUBLE_EQ(MaxOf(dialog.m_footerPos), 148.5);
    dialog.m_top->SetValue("140");
    SelectA4(dialog, true);
    EXPECT_DOUBLE_EQ(MaxOf(dialog.m_left), 148.5);
    EXPECT_DOUBLE_EQ(MaxOf(dialog.m_top), 105.0);
    EXPECT_EQ(dialog.m_top->GetValue(), "105");
    EXPECT_DOUBLE_EQ(dialog.GetFloatValue(dialog.m_bottom), 0.0);
    dialog.m_bottom->SetValue("500");
    EXPECT_DOUBLE_EQ(dialog.GetFloatValue(dialog.m_bottom), 105.0);
}

TEST(QzPageSetupDialog, NoPaperKeepsLimits)
{
    QzPageSetupDialog dialog(nullptr, nullptr);
    SelectA4(dialog, false);
    dialog.m_paper->SetSelection(wxNOT_FOUND);
    dialog.m_left->SetValue("500");
    dialog.UpdateLimits();
    EXPECT_DOUBLE_EQ(MaxOf(dialog.m_left), 105.0);
    EXPECT_EQ(dialog.m_left->GetValue(), "500");
    int W = 0, H = 0;
    EXPECT_FALSE(dialog.GetPaperSize(W, H));
    // The previews draw nothing and divide by nothing.
    wxBitmap bitmap(200, 200);
    wxMemoryDC dc(bitmap);
    dialog.DrawPagePreview(dc, wxSize(200, 200));
    dialog.DrawPageGridPreview(dc, wxSize(200, 200));
    dialog.DrawBandPreview(dc, wxSize(200, 200), true);
}

TEST(QzPageSetupDialog, PageCountsAreReadWithinTheirRange)
{
    QzPageSetupDialog dialog(nullptr, nullptr);
    struct Case
    {
        const char* text;
        long value;
    };
    for (const Case c : {Case{"0", 1}, Case{"", 1}, Case{"20", 15}, Case{"7", 7}, Case{" 3x", 3}, Case{"-2", 1}})
    {
        dialog.m_pagesX->SetValue(c.text);
        EXPECT_EQ(dialog.GetIntValue(dialog.m_pagesX), c.value) << c.text;
    }
}

TEST(QzPageSetupDialog, FieldCodeInsertedAtCaretAndOverSelection)
{
    QzPageSetupDialog dialog(nullptr, nullptr);
    wxTextCtrl* left = dialog.m_texts[0];
    left->SetValue("abc");
    left->SetInsertionPoint(2);
    LoseFocus(left);
    Click(dialog, QzPageSetupDialog::ID_HEADER_BUTTON + 2);
    EXPECT_EQ(left->GetValue(), "ab" + Code(2) + "c");
    EXPECT_EQ(left->GetInsertionPoint(), static_cast<long>(2 + Code(2).length()));
    wxString stored = left->GetValue();
    FromGUIFormat(stored);
    EXPECT_EQ(dialog.GetData().m_header.m_left, stored);

    for (auto range : {std::make_pair(1L, 3L), std::make_pair(3L, 1L)})
    {
        wxTextCtrl* right = dialog.m_texts[5];
        right->SetValue("abcd");
        right->SetSelection(range.first, range.second);
        LoseFocus(right);
        Click(dialog, QzPageSetupDialog::ID_FOOTER_BUTTON + 0);
        EXPECT_EQ(right->GetValue(), "a" + Code(0) + "d") << range.first;
    }

    // No field has lost the focus on the header page of a new dialog.
    QzPageSetupDialog fresh(nullptr, nullptr);
    A2D_EXPECT_ASSERT(Click(fresh, QzPageSetupDialog::ID_HEADER_BUTTON), "m_last_focus_header");
}

TEST(QzPageSetupDialog, ReturnSwallowedAndLineBreaksRemoved)
{
    QzPageSetupDialog dialog(nullptr, nullptr);
    for (int code : {int(WXK_RETURN), int(WXK_NUMPAD_ENTER), int('a')})
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.Skip(false);
        dialog.OnFieldKeyDown(key);
        EXPECT_EQ(key.GetSkipped(), code == 'a') << code;
    }
    dialog.m_texts[1]->SetValue("a\nb\r\nc");
    EXPECT_EQ(dialog.m_texts[1]->GetValue(), "abc");
    EXPECT_EQ(dialog.GetData().m_header.m_middle, "abc");
}

TEST(QzPageSetupDialog, DrawingRoundTripAndOneDecimal)
{
    a2dSmrtPtr<QzDrawing> drawing = new QzDrawing(wxEmptyString, GetHabitatKvx());
    drawing->m_header.m_left = "$[Seite] / $[Seiten]";
    drawing->m_footer.m_right = "100$$ $[Datum]";
    drawing->m_pagesX = 3;
    drawing->m_pagesY = 2;
    drawing->m_marginTopLeft = wxPoint(125, 100);
    drawing->m_headerPosition = 55;
    QzPageSetupDialog dialog(nullptr, nullptr, drawing.Get());
    ASSERT_TRUE(dialog.TransferDataToWindow());
    EXPECT_EQ(dialog.m_left->GetValue(), QzPageSetupShowMillimetres(12.5));
    EXPECT_EQ(dialog.m_pagesX->GetValue(), "3");
    wxString shown = drawing->m_header.m_left;
    ToGUIFormat(shown);
    EXPECT_EQ(dialog.m_texts[0]->GetValue(), shown);
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    const QzPageSetupDialogData& data = dialog.GetData();
    EXPECT_EQ(data.m_header.m_left, drawing->m_header.m_left);
    EXPECT_EQ(data.m_footer.m_right, drawing->m_footer.m_right);
    EXPECT_EQ(data.m_pagesX, 3);
    EXPECT_EQ(data.m_pagesY, 2);
    // 12.5 mm stays 125 tenths, and 5.5 mm 55.
    EXPECT_EQ(data.GetMarginTopLeft(), wxPoint(125, 100));
    EXPECT_EQ(data.m_headerPosition, 55);
    EXPECT_EQ(data.GetPrintData().GetOrientation(), wxPORTRAIT);
    EXPECT_EQ(data.GetPaperId(), wxPAPER_A4);
    EXPECT_EQ(data.GetPaperSize(), wxSize(210, 297));
}

TEST(QzPageSetupDialog, OneDecimalUnderDecimalComma)
{
    // The program's language object sets the locale the number formatter follows.
    wxLocale german(wxLANGUAGE_GERMAN, wxLOCALE_DONT_LOAD_DEFAULT);
    ASSERT_TRUE(german.IsOk());
    EXPECT_EQ(QzPageSetupReadTenths("12,5"), 125);
    EXPECT_EQ(QzPageSetupShowMillimetres(12.5), "12,5");
    EXPECT_EQ(QzPageSetupReadTenths("12"), 120);
    EXPECT_EQ(QzPageSetupReadTenths(""), 0);
    EXPECT_EQ(QzPageSetupReadTenths("x"), 0);

    a2dSmrtPtr<QzDrawing> drawing = new QzDrawing(wxEmptyString, GetHabitatKvx());
    QzPageSetupDialog dialog(nullptr, nullptr, drawing.Get());
    ASSERT_TRUE(dialog.TransferDataToWindow());
    EXPECT_EQ(dialog.m_left->GetValue(), "7,0");
    dialog.m_left->SetValue("12,5");
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.GetData().GetMarginTopLeft().x, 125);
}

TEST(QzPageSetupPreviews, GridSamplesAndBands)
{
    int GW = 0, GH = 0;
    // A4 upright, 4 x 2 pages in 400 x 200: the natural height 283 is cut to 200.
    ASSERT_TRUE(QzPageGridPreviewSize(400, 200, 4, 2, 2100, 2970, GW, GH));
    EXPECT_EQ(GH, 200);
    EXPECT_EQ(GW, static_cast<int>(400 / (283.0 / 200)));
    ASSERT_TRUE(QzPageGridPreviewSize(400, 400, 4, 1, 2100, 2970, GW, GH));
    EXPECT_EQ(GW, 400);
    EXPECT_EQ(GH, 141);
    EXPECT_FALSE(QzPageGridPreviewSize(400, 400, 4, 1, 0, 2970, GW, GH));

    EXPECT_EQ(QzPageGridPreviewSample(1), 9);
    EXPECT_EQ(QzPageGridPreviewSample(9), 9);
    EXPECT_EQ(QzPageGridPreviewSample(10), 99);
    EXPECT_EQ(QzPageGridPreviewSample(99), 99);
    EXPECT_EQ(QzPageGridPreviewSample(225), 999);

    EXPECT_EQ(QzPreviewThickness(2.0, 1000.0), 1);
    EXPECT_EQ(QzPreviewThickness(2.0, 0.5), 4);
    EXPECT_EQ(QzPreviewThickness(2.0, 0.0), 1);
}

TEST(QzPageSetupPreviews, OnePageWithoutLinesAndNoFocus)
{
    QzPageSetupDialog dialog(nullptr, nullptr);
    SelectA4(dialog, false);
    auto bluePixels = [&](const char* across, const char* down)
    {
        dialog.m_pagesX->SetValue(across);
        dialog.m_pagesY->SetValue(down);
        wxBitmap bitmap(300, 200);
        int count = 0;
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dialog.DrawPageGridPreview(dc, wxSize(300, 200));
        }
        const wxImage image = bitmap.ConvertToImage();
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                if (image.GetBlue(x, y) > 200 && image.GetRed(x, y) < 60 && image.GetGreen(x, y) < 60)
                    ++count;
        return count;
    };
    EXPECT_EQ(bluePixels("1", "1"), 0);
    EXPECT_GT(bluePixels("2", "2"), 0);
    EXPECT_FALSE(dialog.m_pagePreview->AcceptsFocus());
    EXPECT_FALSE(dialog.m_gridPreview->AcceptsFocus());
    EXPECT_FALSE(dialog.m_headerPreview->AcceptsFocus());
    EXPECT_FALSE(dialog.m_footerPreview->AcceptsFocus());
}

// QzPageSetupDialog ("Seite einrichten"): paper, orientation, margins, header and
// footer positions, page grid and header and footer texts of a drawing, with live
// previews. The result stays in the dialog's own data; the caller applies it.
#pragma once

#include <wx/printdlg.h>
#include <wx/scrolwin.h>

#include "QzPageSetupDialogData.h"

class wxComboBox;
class wxRadioBox;
class wxTextCtrl;
class wxPrintPaperType;

// --- reading and preview arithmetic, apart so that it is tested without windows

// The text read as strtol reads a decimal integer (no digits: 0).
long QzPageSetupReadInt(const wxString& text);
// A millimetre field in tenths of a millimetre: the number with its one decimal in
// the locale's form (12.5 gives 125); no number gives 0.
long QzPageSetupReadTenths(const wxString& text);
// A millimetre value shown with one decimal in the locale's form.
wxString QzPageSetupShowMillimetres(double millimetres);
// The page grid preview's grid in an area of AW × AH pixels: NX × NY pages of a
// paper of PW × PH; false when there is no paper.
bool QzPageGridPreviewSize(int AW, int AH, int NX, int NY, int PW, int PH, int& GW, int& GH);
// The widest page number of the grid: 9, 99 or 999.
int QzPageGridPreviewSample(int pages);
// A line of millimetres at K millimetres per pixel, at least one pixel.
int QzPreviewThickness(double millimetres, double K);

class QzPageSetupDialog : public wxPageSetupDialogBase
{
    wxDECLARE_CLASS(QzPageSetupDialog);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_PAPER_GROUP = 10,
        ID_ORIENTATION = 11,
        ID_PAPER = 14,
        ID_LEFT = 30,
        ID_RIGHT = 31,
        ID_TOP = 32,
        ID_BOTTOM = 33,
        ID_HEADER_POS = 10000,
        ID_FOOTER_POS = 10001,
        ID_PAGES_X = 10002,
        ID_PAGES_Y = 10003,
        ID_HEADER_LEFT = 10004,
        ID_FOOTER_RIGHT = 10009,
        ID_HEADER_BUTTON = 10010,
        ID_FOOTER_BUTTON = 10016,
        ID_LAST_BUTTON = 10021
    };

    // The preview windows: 1 page, 2 page grid, 3 header, 4 footer.
    class PrevCanvas : public wxScrolled<wxWindow>
    {
    public:
        PrevCanvas(wxWindow* parent, QzPageSetupDialog* dialog, int type, const wxPoint& pos,
                   const wxSize& size);
        bool AcceptsFocus() const override { return false; }
        void OnDraw(wxDC& dc) override;

        QzPageSetupDialog* m_dialog;
        int m_type;
    };

    QzPageSetupDialog(wxWindow* parent, wxPageSetupDialogData* data, QzDrawing* drawing);
    QzPageSetupDialog(wxWindow* parent, wxPageSetupDialogData* data);
    ~QzPageSetupDialog() override;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    wxPageSetupDialogData& GetPageSetupDialogData() override { return m_data; }
    QzPageSetupDialogData& GetData() { return m_data; }

    void CreateControls();
    bool FillFromDrawing(QzDrawing* drawing);
    void UpdateLimits();
    void CopyFieldTexts();
    // Field value clamped to its validator's range.
    long GetIntValue(wxTextCtrl* field) const;
    // Millimetres with one decimal, clamped to the validator's range.
    double GetFloatValue(wxTextCtrl* field) const;
    // The selected paper type, or none.
    wxPrintPaperType* GetSelectedPaper() const;
    // Page width and height in tenths of a millimetre in the chosen orientation;
    // false without a paper.
    bool GetPaperSize(int& PW, int& PH) const;

    void DrawPagePreview(wxDC& dc, const wxSize& client);
    void DrawPageGridPreview(wxDC& dc, const wxSize& client);
    void DrawBandPreview(wxDC& dc, const wxSize& client, bool header);

    void OnPaperChanged(wxCommandEvent& event);
    void OnOrientationChanged(wxCommandEvent& event);
    void OnMarginText(wxCommandEvent& event);
    void OnFieldText(wxCommandEvent& event);
    void OnPageCountText(wxCommandEvent& event);
    void OnFieldButton(wxCommandEvent& event);
    void OnFieldKeyDown(wxKeyEvent& event);
    void OnFieldKillFocus(wxFocusEvent& event);

    wxComboBox* m_paper = nullptr;
    wxRadioBox* m_orientation = nullptr;
    wxTextCtrl* m_left = nullptr;
    wxTextCtrl* m_right = nullptr;
    wxTextCtrl* m_top = nullptr;
    wxTextCtrl* m_bottom = nullptr;
    wxTextCtrl* m_headerPos = nullptr;
    wxTextCtrl* m_footerPos = nullptr;
    wxTextCtrl* m_pagesX = nullptr;
    wxTextCtrl* m_pagesY = nullptr;
    wxTextCtrl* m_texts[6] = {};
    PrevCanvas* m_pagePreview = nullptr;
    PrevCanvas* m_gridPreview = nullptr;
    PrevCanvas* m_headerPreview = nullptr;
    PrevCanvas* m_footerPreview = nullptr;

    QzPageSetupDialogData m_data;
    QzDrawing* m_drawing = nullptr;
    wxTextCtrl* m_last_focus_header = nullptr;
    wxTextCtrl* m_last_focus_footer = nullptr;
    long m_last_pos_header = 0;
    long m_last_pos_footer = 0;
    wxString m_last_sel_header;
    wxString m_last_sel_footer;

private:
    void Refresh(PrevCanvas* preview);
    void SetMillimetres(wxTextCtrl* field, double millimetres);
};

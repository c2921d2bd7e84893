#include "QzPageSetupDialog.h"

#include <wx/bmpbuttn.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/notebook.h>
#include <wx/numformatter.h>
#include <wx/paper.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valnum.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

wxIMPLEMENT_CLASS(QzPageSetupDialog, wxPageSetupDialogBase);

wxBEGIN_EVENT_TABLE(QzPageSetupDialog, wxPageSetupDialogBase)
    EVT_COMBOBOX(QzPageSetupDialog::ID_PAPER, QzPageSetupDialog::OnPaperChanged)
    EVT_RADIOBOX(QzPageSetupDialog::ID_ORIENTATION, QzPageSetupDialog::OnOrientationChanged)
    EVT_TEXT(QzPageSetupDialog::ID_LEFT, QzPageSetupDialog::OnMarginText)
    EVT_TEXT(QzPageSetupDialog::ID_RIGHT, QzPageSetupDialog::OnMarginText)
    EVT_TEXT(QzPageSetupDialog::ID_TOP, QzPageSetupDialog::OnMarginText)
    EVT_TEXT(QzPageSetupDialog::ID_BOTTOM, QzPageSetupDialog::OnMarginText)
    EVT_TEXT(QzPageSetupDialog::ID_HEADER_POS, QzPageSetupDialog::OnFieldText)
    EVT_TEXT(QzPageSetupDialog::ID_FOOTER_POS, QzPageSetupDialog::OnFieldText)
    EVT_TEXT(QzPageSetupDialog::ID_PAGES_X, QzPageSetupDialog::OnPageCountText)
    EVT_TEXT(QzPageSetupDialog::ID_PAGES_Y, QzPageSetupDialog::OnPageCountText)
    EVT_COMMAND_RANGE(QzPageSetupDialog::ID_HEADER_LEFT, QzPageSetupDialog::ID_FOOTER_RIGHT, wxEVT_TEXT,
                      QzPageSetupDialog::OnFieldText)
    EVT_COMMAND_RANGE(QzPageSetupDialog::ID_HEADER_BUTTON, QzPageSetupDialog::ID_LAST_BUTTON, wxEVT_BUTTON,
                      QzPageSetupDialog::OnFieldButton)
wxEND_EVENT_TABLE()

namespace
{

// The six field buttons, in the order of the field codes: page number, page count,
// date, time, file name, file path.
const char* const FieldIcon_page[] = {"16 16 2 1", "  c None", "# c #000000",
    "                ",
    "  ##########    ",
    "  #        ##   ",
    "  #         ##  ",
    "  #    #     #  ",
    "  #   ##     #  ",
    "  #  # #     #  ",
    "  #    #     #  ",
    "  #    #     #  ",
    "  #    #     #  ",
    "  #   ###    #  ",
    "  #          #  ",
    "  #          #  ",
    "  ############  ",
    "                ",
    "                ",
};
const char* const FieldIcon_pages[] = {"16 16 2 1", "  c None", "# c #000000",
    "                ",
    " #######        ",
    " #     ##       ",
    " #  ######      ",
    " #  #    ##     ",
    " #  # ##### #   ",
    " #  # #    ##   ",
    " #  # #  #  #   ",
    " ## # # ##  #   ",
    "  # # #  #  #   ",
    "  ### #  #  #   ",
    "    # # ### #   ",
    "    ### #   #   ",
    "      #######   ",
    "                ",
    "                ",
};
const char* const FieldIcon_date[] = {"16 16 2 1", "  c None", "# c #000000",
    "                ",
    "   #      #     ",
    " ############## ",
    " #   #    #   # ",
    " ############## ",
    " #            # ",
    " # ## ## ## # # ",
    " #            # ",
    " # ## ## ## # # ",
    " #            # ",
    " # ## ## ##   # ",
    " #            # ",
    " ############## ",
    "                ",
    "                ",
    "                ",
};
const char* const FieldIcon_time[] = {"16 16 2 1", "  c None", "# c #000000",
    "                ",
    "     ######     ",
    "   ##      ##   ",
    "  #    #     #  ",
    "  #    #     #  ",
    " #     #      # ",
    " #     #      # ",
    " #     #####  # ",
    " #            # ",
    " #            # ",
    "  #          #  ",
    "  #          #  ",
    "   ##      ##   ",
    "     ######     ",
    "                ",
    "                ",
};
const char* const FieldIcon_file[] = {"16 16 2 1", "  c None", "# c #000000",
    "                ",
    "   #######      ",
    "   #     ##     ",
    "   #     # #    ",
    "   #     ####   ",
    "   #        #   ",
    "   # ###### #   ",
    "   #        #   ",
    "   # ###### #   ",
    "   #        #   ",
    "   # ###### #   ",
    "   #        #   ",
    "   ##########   ",
    "                ",
    "                ",
    "                ",
};
const char* const FieldIcon_path[] = {"16 16 2 1", "  c None", "# c #000000",
    "                ",
    "                ",
    " #####          ",
    " #    #         ",
    " #     ######## ",
    " #            # ",
    " # ########## # ",
    " # #        # # ",
    " # #        # # ",
    " # #        # # ",
    " # #        # # ",
    " # ########## # ",
    " ############## ",
    "                ",
    "                ",
    "                ",
};

const char* const* const FieldIcons[6] = {FieldIcon_page, FieldIcon_pages, FieldIcon_date,
                                          FieldIcon_time, FieldIcon_file,  FieldIcon_path};

int Trunc(double value)
{
    return static_cast<int>(value);
}

using FloatValidator = wxFloatingPointValidator<double>;
using IntValidator = wxIntegerValidator<long>;

FloatValidator MillimetreValidator(double max = -1)
{
    FloatValidator validator(1, nullptr, wxNUM_VAL_DEFAULT);
    if (max >= 0)
        validator.SetRange(0, max);
    return validator;
}

} // namespace

// ---------------------------------------------------------------- reading

long QzPageSetupReadInt(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::strtol(bytes.data(), nullptr, 10);
}

long QzPageSetupReadTenths(const wxString& text)
{
    double value = 0;
    wxString trimmed = text;
    trimmed.Trim(true).Trim(false);
    if (!wxNumberFormatter::FromString(trimmed, &value) || !std::isfinite(value))
        return QzPageSetupReadInt(text) * 10;
    return std::lround(value * 10);
}

wxString QzPageSetupShowMillimetres(double millimetres)
{
    return wxNumberFormatter::ToString(millimetres, 1, wxNumberFormatter::Style_None);
}

bool QzPageGridPreviewSize(int AW, int AH, int NX, int NY, int PW, int PH, int& GW, int& GH)
{
    GW = GH = 0;
    if (PW <= 0 || PH <= 0 || NX < 1 || NY < 1 || AW < 1 || AH < 1)
        return false;
    const int CX = AW / NX;
    GW = AW;
    GH = Trunc(double(NY) * CX * PH / PW + 0.5);
    if (GH > AH && GH > 0)
    {
        GW = Trunc(AW / (double(GH) / AH));
        GH = AH;
    }
    return GW > 0 && GH > 0;
}

int QzPageGridPreviewSample(int pages)
{
    return pages <= 9 ? 9 : pages <= 99 ? 99 : 999;
}

int QzPreviewThickness(double millimetres, double K)
{
    if (!(K > 0))
        return 1;
    return std::max(1, Trunc(millimetres / K + 0.5));
}

// ---------------------------------------------------------------- previews

QzPageSetupDialog::PrevCanvas::PrevCanvas(wxWindow* parent, QzPageSetupDialog* dialog, int type,
                                          const wxPoint& pos, const wxSize& size)
    : wxScrolled<wxWindow>(parent, wxID_ANY, pos, size, wxFULL_REPAINT_ON_RESIZE, "panel"),
      m_dialog(dialog), m_type(type)
{
}

void QzPageSetupDialog::PrevCanvas::OnDraw(wxDC& dc)
{
    const wxSize client = GetClientSize();
    switch (m_type)
    {
        case 1: m_dialog->DrawPagePreview(dc, client); break;
        case 2: m_dialog->DrawPageGridPreview(dc, client); break;
        case 3: m_dialog->DrawBandPreview(dc, client, true); break;
        case 4: m_dialog->DrawBandPreview(dc, client, false); break;
        default: break;
    }
}

void QzPageSetupDialog::DrawPagePreview(wxDC& dc, const wxSize& client)
{
    dc.Clear();
    int PW = 0, PH = 0;
    // No paper: nothing to draw.
    if (!GetPaperSize(PW, PH) || client.x < 1 || client.y < 1)
        return;
    const int CW = client.x, CH = client.y;
    const int S = Trunc(std::min(CW, CH) / 100.0 * 80);
    const int X0 = (CW - S) / 2, Y0 = (CH - S) / 2;
    const double Q = double(PW) / PH;
    const bool landscape = m_orientation && m_orientation->GetSelection() == 1;
    int x, y, w, h;
    if ((Q > double(CW) / CH && PW > PH) || (CW > CH && landscape))
    {
        w = S;
        h = Trunc(S / Q);
        x = X0;
        y = Y0 + (S - h) / 2;
    }
    else
    {
        h = S;
        w = Trunc(S * Q);
        x = X0 + (S - w) / 2;
        y = Y0;
    }
    if (w < 1 || h < 1)
        return;
    const int D = m_pagePreview ? m_pagePreview->FromDIP(5) : 5;
    const int pen = m_pagePreview ? m_pagePreview->FromDIP(1) : 1;
    const wxColour grey(192, 192, 192), line(255, 180, 180);
    dc.SetPen(wxPen(grey, pen));
    dc.SetBrush(wxBrush(grey));
    dc.DrawRectangle(x + D, y + D, w, h);
    dc.SetPen(wxPen(*wxBLACK, pen));
    dc.SetBrush(*wxWHITE_BRUSH);
    const int PX = x - D, PY = y - D;
    dc.DrawRectangle(PX, PY, w, h);

    const double K = double(PW / 10) / w;
    auto pixels = [K](double mm) { return Trunc(mm / K + 0.5); };
    const int L = pixels(GetFloatValue(m_left)), T = pixels(GetFloatValue(m_top));
    const int R = pixels(GetFloatValue(m_right)), B = pixels(GetFloatValue(m_bottom));
    const int HH = pixels(GetFloatValue(m_headerPos)), FH = pixels(GetFloatValue(m_footerPos));
    const int G = QzPreviewThickness(2.0, K);
    dc.SetPen(wxPen(line, pen));
    dc.SetBrush(wxBrush(line));
    dc.DrawRectangle(PX + L, PY + HH, w - L - R, G);
    dc.DrawRectangle(PX + L, PY + h - G - FH, w - L - R, G);
    dc.SetPen(wxPen(*wxBLACK, pen, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(PX + L, PY + T, w - L - R, h - T - B);
}

void QzPageSetupDialog::DrawPageGridPreview(wxDC& dc, const wxSize& client)
{
    dc.Clear();
    int PW = 0, PH = 0;
    if (!GetPaperSize(PW, PH))
        return;
    const int NX = GetIntValue(m_pagesX), NY = GetIntValue(m_pagesY);
    const int CW = client.x, CH = client.y;
    int GW = 0, GH = 0;
    if (!QzPageGridPreviewSize(Trunc(CW / 100.0 * 80), Trunc(CH / 100.0 * 80), NX, NY, PW, PH, GW, GH))
        return;
    const int X0 = (CW - GW) / 2, Y0 = (CH - GH) / 2;
    const int pen = m_gridPreview ? m_gridPreview->FromDIP(1) : 1;
    dc.SetPen(wxPen(*wxBLACK, pen));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(X0, Y0, GW, GH);
    dc.SetPen(wxPen(wxColour(0, 0, 255), pen, wxPENSTYLE_DOT));
    for (int i = 1; i < NY; ++i)
    {
        const int y = Trunc(i * double(GH) / NY + Y0);
        dc.DrawLine(X0, y, X0 + GW, y);
    }
    for (int i = 1; i < NX; ++i)
    {
        const int x = Trunc(i * double(GW) / NX + X0);
        dc.DrawLine(x, Y0, x, Y0 + GH);
    }
    const wxString sample = wxString::Format("%d", QzPageGridPreviewSample(NX * NY));
    for (int size = 11; size >= 1; --size)
    {
        dc.SetFont(wxFont(size, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
        wxCoord tw = 0, th = 0;
        dc.GetTextExtent(sample, &tw, &th);
        if (tw + 3 < double(GW) / NX && th + 1 < double(GH) / NY)
            break;
    }
    dc.SetTextForeground(*wxBLACK);
    for (int j = 0; j < NY; ++j)
        for (int i = 0; i < NX; ++i)
            dc.DrawText(wxString::Format("%d", j * NX + i + 1), Trunc(i * double(GW) / NX + (X0 + 3)),
                        Trunc(j * double(GH) / NY + (Y0 + 1)));
}

void QzPageSetupDialog::DrawBandPreview(wxDC& dc, const wxSize& client, bool header)
{
    dc.Clear();
    int PW = 0, PH = 0;
    if (!GetPaperSize(PW, PH))
        return;
    wxWindow* window = header ? m_headerPreview : m_footerPreview;
    const int E10 = window ? window->FromDIP(10) : 10, E5 = window ? window->FromDIP(5) : 5;
    const int E1 = window ? window->FromDIP(1) : 1;
    const int CW = client.x, CH = client.y;
    const int PWP = Trunc(double(CW - E10 - E1));
    if (PWP < 1)
        return;
    const int X0 = (CW - PWP) / 2;
    const int PHP = Trunc(double(PWP) * PH / PW);
    const int top = header ? E10 : CH - PHP - E10;
    const wxColour grey(192, 192, 192);
    dc.SetPen(wxPen(grey, E1));
    dc.SetBrush(wxBrush(grey));
    dc.DrawRectangle(X0 + E5, top + E5, PWP, PHP);
    dc.SetPen(wxPen(*wxBLACK, E1));
    dc.SetBrush(*wxWHITE_BRUSH);
    const int PX = X0 - E5, PY = top - E5;
    dc.DrawRectangle(PX, PY, PWP, PHP);

    const double K = double(PW / 10) / PWP;
    auto pixels = [K](double mm) { return Trunc(mm / K + 0.5); };
    // As the other previews: the one decimal counts.
    const int L = pixels(GetFloatValue(m_left)), T = pixels(GetFloatValue(m_top));
    const int R = pixels(GetFloatValue(m_right)), B = pixels(GetFloatValue(m_bottom));
    const double HH = GetFloatValue(m_headerPos), FH = GetFloatValue(m_footerPos);

    wxFont font(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    font.SetPixelSize(wxSize(0, std::max(1, Trunc(PHP * (1.0 / 9) / ((PH / 10) / 25.4) + 0.5))));
    dc.SetFont(font);
    dc.SetPen(wxPen(*wxBLACK, E1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(PX + L, PY + T, PWP - R - L, PHP - B - T);
    dc.SetTextForeground(*wxBLACK);
    const HeaderFooterData& band = header ? m_data.m_header : m_data.m_footer;
    const wxString* texts[3] = {&band.m_left, &band.m_middle, &band.m_right};
    for (int column = 0; column < 3; ++column)
    {
        wxString text = *texts[column];
        ExpandFields(text, 1);
        wxCoord tw = 0, th = 0;
        dc.GetTextExtent(text, &tw, &th);
        const int y = header ? PY + pixels(HH) : PY + PHP - th - pixels(FH);
        const int x = column == 0 ? PX + L : column == 1 ? PX + PWP / 2 - tw / 2 : PX + PWP - tw - R;
        dc.DrawText(text, x, y);
    }
}

// ---------------------------------------------------------------- dialog

QzPageSetupDialog::QzPageSetupDialog(wxWindow* parent, wxPageSetupDialogData* data, QzDrawing* drawing)
    : wxPageSetupDialogBase(parent, -1, _("Seite einrichten"), wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL),
      m_drawing(drawing)
{
    if (data)
        static_cast<wxPageSetupDialogData&>(m_data) = *data;
    CreateControls();
}

QzPageSetupDialog::QzPageSetupDialog(wxWindow* parent, wxPageSetupDialogData* data)
    : QzPageSetupDialog(parent, data, nullptr)
{
}

QzPageSetupDialog::~QzPageSetupDialog()
{
    for (wxTextCtrl* field : m_texts)
    {
        if (!field)
            continue;
        field->Unbind(wxEVT_KEY_DOWN, &QzPageSetupDialog::OnFieldKeyDown, this);
        field->Unbind(wxEVT_KILL_FOCUS, &QzPageSetupDialog::OnFieldKillFocus, this);
    }
}

void QzPageSetupDialog::CreateControls()
{
    const int b = FromDIP(5);
    const wxSize numberSize(FromDIP(80), -1);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxNotebook* book = new wxNotebook(this, wxID_ANY);
    top->Add(book, 1, wxGROW | wxALL, b);

    auto numberField = [&](wxWindow* parent, wxSizer* sizer, const wxString& label, int id)
    {
        sizer->Add(new wxStaticText(parent, wxID_STATIC, label), 0, wxALIGN_CENTER_VERTICAL | wxALL, b);
        wxTextCtrl* field = new wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, numberSize);
        sizer->Add(field, 0, wxALL, b);
        return field;
    };

    // "Seite einrichten"
    wxPanel* page = new wxPanel(book, wxID_ANY);
    wxBoxSizer* pageSizer = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* settings = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* paperBox = new wxStaticBoxSizer(
        new wxStaticBox(page, ID_PAPER_GROUP, _("Papierformat")), wxVERTICAL);
    wxArrayString papers;
    if (wxThePrintPaperDatabase)
        for (size_t i = 0; i < wxThePrintPaperDatabase->GetCount(); ++i)
            papers.Add(wxGetTranslation(wxThePrintPaperDatabase->Item(i)->GetName()));
    m_paper = new wxComboBox(page, ID_PAPER, _("Papierformat"), wxDefaultPosition, wxDefaultSize, papers,
                             wxCB_READONLY);
    paperBox->Add(m_paper, 0, wxGROW | wxALL, b);
    settings->Add(paperBox, 0, wxGROW | wxALL, b);
    const wxString orientations[2] = {_("Hochformat"), _("Querformat")};
    m_orientation = new wxRadioBox(page, ID_ORIENTATION, _("Ausrichtung"), wxDefaultPosition, wxDefaultSize,
                                   2, orientations, 1, wxRA_SPECIFY_COLS);
    settings->Add(m_orientation, 0, wxGROW | wxALL, b);
    wxStaticBoxSizer* bandBox =
        new wxStaticBoxSizer(new wxStaticBox(page, wxID_ANY, _("Kopf-/Fußzeile (mm)")), wxHORIZONTAL);
    m_headerPos = numberField(page, bandBox, _("Kopfzeile:"), ID_HEADER_POS);
    m_footerPos = numberField(page, bandBox, _("Fußzeile:"), ID_FOOTER_POS);
    settings->Add(bandBox, 0, wxGROW | wxALL, b);
    wxStaticBoxSizer* marginBox =
        new wxStaticBoxSizer(new wxStaticBox(page, wxID_ANY, _("Seitenränder (mm)")), wxVERTICAL);
    wxFlexGridSizer* margins = new wxFlexGridSizer(4);
    m_left = numberField(page, margins, _("Links:"), ID_LEFT);
    m_right = numberField(page, margins, _("Rechts:"), ID_RIGHT);
    m_top = numberField(page, margins, _("Oben:"), ID_TOP);
    m_bottom = numberField(page, margins, _("Unten:"), ID_BOTTOM);
    marginBox->Add(margins, 0, wxGROW);
    settings->Add(marginBox, 0, wxGROW | wxALL, b);
    pageSizer->Add(settings, 0, wxGROW);
    m_pagePreview = new PrevCanvas(page, this, 1, wxDefaultPosition, wxSize(FromDIP(280), -1));
    pageSizer->Add(m_pagePreview, 1, wxGROW | wxALL, b);
    page->SetSizer(pageSizer);
    book->AddPage(page, _("Seite einrichten"));
    for (wxTextCtrl* field : {m_left, m_right, m_top, m_bottom, m_headerPos, m_footerPos})
        field->SetValidator(MillimetreValidator());

    // "Zeichenfläche"
    wxPanel* grid = new wxPanel(book, wxID_ANY);
    wxBoxSizer* gridSizer = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* countBox =
        new wxStaticBoxSizer(new wxStaticBox(grid, wxID_ANY, _("Seitenanzahl")), wxHORIZONTAL);
    m_pagesX = numberField(grid, countBox, _("Horizontal:"), ID_PAGES_X);
    m_pagesY = numberField(grid, countBox, _("Vertikal:"), ID_PAGES_Y);
    for (wxTextCtrl* field : {m_pagesX, m_pagesY})
    {
        IntValidator validator(nullptr);
        validator.SetRange(1, 15);
        field->SetValidator(validator);
    }
    gridSizer->Add(countBox, 0, wxGROW | wxALL, b);
    m_gridPreview = new PrevCanvas(grid, this, 2, wxDefaultPosition, FromDIP(wxSize(450, 285)));
    gridSizer->Add(m_gridPreview, 1, wxGROW | wxALL, b);
    grid->SetSizer(gridSizer);
    book->AddPage(grid, _("Zeichenfläche"));

    // "Kopfzeile" and "Fußzeile"
    const wxString tips[6] = {_("Seitennummer einfügen"), _("Anzahl der Seiten einfügen"), _("Datum einfügen"),
                              _("Uhrzeit einfügen"),      _("Dateiname einfügen"),         _("Dateipfad einfügen")};
    for (int band = 0; band < 2; ++band)
    {
        wxPanel* panel = new wxPanel(book, wxID_ANY);
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        wxBoxSizer* columns = new wxBoxSizer(wxHORIZONTAL);
        const wxString labels[3] = {_("Linker Bereich"), _("Mittlerer Bereich"), _("Rechter Bereich")};
        const long aligns[3] = {wxTE_LEFT, wxTE_CENTRE, wxTE_RIGHT};
        const long labelAligns[3] = {wxALIGN_LEFT, wxALIGN_CENTRE_HORIZONTAL, wxALIGN_RIGHT};
        for (int column = 0; column < 3; ++column)
        {
            wxBoxSizer* one = new wxBoxSizer(wxVERTICAL);
            one->Add(new wxStaticText(panel, wxID_STATIC, labels[column], wxDefaultPosition, wxDefaultSize,
                                      labelAligns[column]),
                     0, wxGROW | wxALL, b);
            wxTextCtrl* field = new wxTextCtrl(panel, ID_HEADER_LEFT + band * 3 + column, wxEmptyString,
                                               wxDefaultPosition, wxSize(-1, FromDIP(80)),
                                               wxTE_MULTILINE | aligns[column]);
            one->Add(field, 1, wxGROW | wxALL, b);
            columns->Add(one, 1, wxGROW);
            m_texts[band * 3 + column] = field;
            field->Bind(wxEVT_KEY_DOWN, &QzPageSetupDialog::OnFieldKeyDown, this);
            field->Bind(wxEVT_KILL_FOCUS, &QzPageSetupDialog::OnFieldKillFocus, this);
        }
        sizer->Add(columns, 0, wxGROW);
        wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
        for (int i = 0; i < 6; ++i)
        {
            wxBitmapButton* button = new wxBitmapButton(
                panel, (band == 0 ? ID_HEADER_BUTTON : ID_FOOTER_BUTTON) + i, wxBitmap(FieldIcons[i]));
            button->SetToolTip(tips[i]);
            buttons->Add(button, 0, wxALL, b);
        }
        sizer->Add(buttons, 0, wxALL, b);
        sizer->Add(new wxStaticText(panel, wxID_STATIC, _("Vorschau:")), 0, wxALL, b);
        PrevCanvas* preview = new PrevCanvas(panel, this, band == 0 ? 3 : 4, wxDefaultPosition,
                                             FromDIP(wxSize(450, 120)));
        (band == 0 ? m_headerPreview : m_footerPreview) = preview;
        sizer->Add(preview, 1, wxGROW | wxALL, b);
        panel->SetSizer(sizer);
        book->AddPage(panel, band == 0 ? _("Kopfzeile") : _("Fußzeile"));
    }

    const wxColour theme = book->GetThemeBackgroundColour();
    if (theme.IsOk())
        for (PrevCanvas* preview : {m_pagePreview, m_gridPreview, m_headerPreview, m_footerPreview})
            preview->SetBackgroundColour(theme);

    wxStdDialogButtonSizer* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_OK, _("OK")));
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Abbrechen")));
    buttons->Realize();
    top->Add(buttons, 0, wxGROW | wxALL, b);
    SetSizer(top);
    top->Fit(this);
}

void QzPageSetupDialog::Refresh(PrevCanvas* preview)
{
    if (preview)
        preview->Refresh(true);
}

void QzPageSetupDialog::SetMillimetres(wxTextCtrl* field, double millimetres)
{
    field->SetValue(QzPageSetupShowMillimetres(millimetres));
}

wxPrintPaperType* QzPageSetupDialog::GetSelectedPaper() const
{
    if (!m_paper || !wxThePrintPaperDatabase)
        return nullptr;
    const int selection = m_paper->GetSelection();
    if (selection < 0 || size_t(selection) >= wxThePrintPaperDatabase->GetCount())
        return nullptr;
    return wxThePrintPaperDatabase->Item(selection);
}

bool QzPageSetupDialog::GetPaperSize(int& PW, int& PH) const
{
    wxPrintPaperType* paper = GetSelectedPaper();
    if (!paper || paper->GetWidth() <= 0 || paper->GetHeight() <= 0)
        return false;
    PW = paper->GetWidth();
    PH = paper->GetHeight();
    if (m_orientation && m_orientation->GetSelection() == 1)
        std::swap(PW, PH);
    return true;
}

long QzPageSetupDialog::GetIntValue(wxTextCtrl* field) const
{
    long value = QzPageSetupReadInt(field->GetValue());
    if (IntValidator* validator = dynamic_cast<IntValidator*>(field->GetValidator()))
        value = std::clamp(value, validator->GetMin(), validator->GetMax());
    return value;
}

double QzPageSetupDialog::GetFloatValue(wxTextCtrl* field) const
{
    double value = QzPageSetupReadTenths(field->GetValue()) / 10.0;
    if (FloatValidator* validator = dynamic_cast<FloatValidator*>(field->GetValidator()))
        value = std::clamp(value, validator->GetMin(), validator->GetMax());
    return value;
}

namespace
{

void SelectPaper(wxComboBox* combo, const wxSize& tenths, wxPaperSize id)
{
    if (!wxThePrintPaperDatabase)
        return;
    wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(tenths);
    if (!paper && id != wxPAPER_NONE)
        paper = wxThePrintPaperDatabase->FindPaperType(id);
    if (!paper)
        return;
    for (size_t i = 0; i < wxThePrintPaperDatabase->GetCount(); ++i)
        if (wxThePrintPaperDatabase->Item(i) == paper)
            combo->SetSelection(static_cast<int>(i));
}

} // namespace

bool QzPageSetupDialog::TransferDataToWindow()
{
    if (m_drawing)
        return FillFromDrawing(m_drawing);
    SetMillimetres(m_left, m_data.GetMarginTopLeft().x / 10.0);
    SetMillimetres(m_top, m_data.GetMarginTopLeft().y / 10.0);
    SetMillimetres(m_right, m_data.GetMarginBottomRight().x / 10.0);
    SetMillimetres(m_bottom, m_data.GetMarginBottomRight().y / 10.0);
    m_orientation->SetSelection(m_data.GetPrintData().GetOrientation() == 1 ? 0 : 1);
    SelectPaper(m_paper, m_data.GetPaperSize() * 10, m_data.GetPaperId());
    SetMillimetres(m_headerPos, 0);
    SetMillimetres(m_footerPos, 0);
    UpdateLimits();
    return true;
}

bool QzPageSetupDialog::FillFromDrawing(QzDrawing* drawing)
{
    if (!drawing)
        return false;
    SetMillimetres(m_left, drawing->m_marginTopLeft.x / 10.0);
    SetMillimetres(m_top, drawing->m_marginTopLeft.y / 10.0);
    SetMillimetres(m_right, drawing->m_marginBottomRight.x / 10.0);
    SetMillimetres(m_bottom, drawing->m_marginBottomRight.y / 10.0);
    m_orientation->SetSelection(drawing->m_orientation == 1 ? 0 : 1);
    SelectPaper(m_paper,
                wxSize(static_cast<int>(drawing->m_pageWidth * 10), static_cast<int>(drawing->m_pageHeight * 10)),
                m_data.GetPaperId());
    SetMillimetres(m_headerPos, drawing->m_headerPosition / 10.0);
    SetMillimetres(m_footerPos, drawing->m_footerPosition / 10.0);
    m_pagesX->SetValue(wxString::Format("%d", drawing->m_pagesX));
    m_pagesY->SetValue(wxString::Format("%d", drawing->m_pagesY));
    m_data.m_header.m_left = drawing->m_header.m_left;
    m_data.m_header.m_middle = drawing->m_header.m_middle;
    m_data.m_header.m_right = drawing->m_header.m_right;
    m_data.m_footer.m_left = drawing->m_footer.m_left;
    m_data.m_footer.m_middle = drawing->m_footer.m_middle;
    m_data.m_footer.m_right = drawing->m_footer.m_right;
    const wxString* texts[6] = {&m_data.m_header.m_left, &m_data.m_header.m_middle, &m_data.m_header.m_right,
                                &m_data.m_footer.m_left, &m_data.m_footer.m_middle, &m_data.m_footer.m_right};
    for (int i = 0; i < 6; ++i)
    {
        wxString text = *texts[i];
        ToGUIFormat(text);
        m_texts[i]->ChangeValue(text);
    }
    m_texts[0]->SetFocus();
    m_texts[0]->SetInsertionPointEnd();
    m_texts[3]->SetFocus();
    m_texts[3]->SetInsertionPointEnd();
    UpdateLimits();
    return true;
}

void QzPageSetupDialog::UpdateLimits()
{
    int W = 0, H = 0;
    // Without a paper the limits stay as they are.
    if (!GetPaperSize(W, H))
        return;
    for (wxTextCtrl* field : {m_left, m_right})
        field->SetValidator(MillimetreValidator((W / 10) * 0.5));
    for (wxTextCtrl* field : {m_top, m_bottom, m_headerPos, m_footerPos})
        field->SetValidator(MillimetreValidator((H / 10) * 0.5));
    // Values beyond the new limits are cut at once; the one decimal is kept below them.
    for (wxTextCtrl* field : {m_left, m_right})
        if (QzPageSetupReadTenths(field->GetValue()) > (W / 20) * 10)
            field->SetValue(wxString::Format("%d", W / 20));
    for (wxTextCtrl* field : {m_top, m_bottom, m_headerPos, m_footerPos})
        if (QzPageSetupReadTenths(field->GetValue()) > (H / 20) * 10)
            field->SetValue(wxString::Format("%d", H / 20));
}

bool QzPageSetupDialog::TransferDataFromWindow()
{
    auto tenths = [this](wxTextCtrl* field) { return static_cast<int>(std::lround(GetFloatValue(field) * 10)); };
    m_data.SetMarginTopLeft(wxPoint(tenths(m_left), tenths(m_top)));
    m_data.SetMarginBottomRight(wxPoint(tenths(m_right), tenths(m_bottom)));
    m_data.GetPrintData().SetOrientation(m_orientation->GetSelection() == 1 ? wxLANDSCAPE : wxPORTRAIT);
    if (wxPrintPaperType* paper = GetSelectedPaper())
    {
        m_data.SetPaperSize(wxSize(paper->GetWidth() / 10, paper->GetHeight() / 10));
        m_data.SetPaperId(paper->GetId());
    }
    m_data.m_headerPosition = tenths(m_headerPos);
    m_data.m_footerPosition = tenths(m_footerPos);
    m_data.m_pagesX = GetIntValue(m_pagesX);
    m_data.m_pagesY = GetIntValue(m_pagesY);
    CopyFieldTexts();
    return true;
}

void QzPageSetupDialog::CopyFieldTexts()
{
    wxString* texts[6] = {&m_data.m_header.m_left, &m_data.m_header.m_middle, &m_data.m_header.m_right,
                          &m_data.m_footer.m_left, &m_data.m_footer.m_middle, &m_data.m_footer.m_right};
    for (int i = 0; i < 6; ++i)
    {
        if (!m_texts[i])
            continue;
        wxString text = m_texts[i]->GetValue();
        FromGUIFormat(text);
        *texts[i] = text;
    }
}

void QzPageSetupDialog::OnPaperChanged(wxCommandEvent&)
{
    UpdateLimits();
    Refresh(m_pagePreview);
}

void QzPageSetupDialog::OnOrientationChanged(wxCommandEvent&)
{
    UpdateLimits();
    Refresh(m_pagePreview);
}

void QzPageSetupDialog::OnMarginText(wxCommandEvent&)
{
    Refresh(m_pagePreview);
}

void QzPageSetupDialog::OnPageCountText(wxCommandEvent&)
{
    Refresh(m_gridPreview);
}

void QzPageSetupDialog::OnFieldText(wxCommandEvent& event)
{
    const int id = event.GetId();
    wxString text = event.GetString();
    const size_t removed = text.Replace("\n", wxEmptyString) + text.Replace("\r", wxEmptyString);
    if (removed && id >= ID_HEADER_LEFT && id <= ID_FOOTER_RIGHT && m_texts[id - ID_HEADER_LEFT])
        m_texts[id - ID_HEADER_LEFT]->ChangeValue(text);
    if (id == ID_HEADER_POS || id == ID_FOOTER_POS)
        Refresh(m_pagePreview);
    else if (id >= ID_HEADER_LEFT && id < ID_HEADER_LEFT + 3)
        Refresh(m_headerPreview);
    else if (id >= ID_HEADER_LEFT + 3 && id <= ID_FOOTER_RIGHT)
        Refresh(m_footerPreview);
    CopyFieldTexts();
}

void QzPageSetupDialog::OnFieldKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
        return;
    event.Skip();
}

void QzPageSetupDialog::OnFieldKillFocus(wxFocusEvent& event)
{
    wxTextCtrl* field = dynamic_cast<wxTextCtrl*>(event.GetEventObject());
    for (int i = 0; i < 6 && field; ++i)
    {
        if (m_texts[i] != field)
            continue;
        long from = 0, to = 0;
        field->GetSelection(&from, &to);
        const long position = from != to ? std::min(from, to) : field->GetInsertionPoint();
        const wxString selected = field->GetStringSelection();
        if (i < 3)
        {
            m_last_focus_header = field;
            m_last_pos_header = position;
            m_last_sel_header = selected;
        }
        else
        {
            m_last_focus_footer = field;
            m_last_pos_footer = position;
            m_last_sel_footer = selected;
        }
    }
    event.Skip();
}

void QzPageSetupDialog::OnFieldButton(wxCommandEvent& event)
{
    const int id = event.GetId();
    const bool header = id < ID_FOOTER_BUTTON;
    const size_t index = static_cast<size_t>(id - (header ? ID_HEADER_BUTTON : ID_FOOTER_BUTTON));
    wxString code = GetFieldTextUni(index);
    ToGUIFormat(code);
    wxTextCtrl* field = header ? m_last_focus_header : m_last_focus_footer;
    const long position = header ? m_last_pos_header : m_last_pos_footer;
    const wxString& selected = header ? m_last_sel_header : m_last_sel_footer;
    wxCHECK_RET(field, header ? "m_last_focus_header" : "m_last_focus_footer");
    wxString text = field->GetValue();
    const size_t at = std::min(static_cast<size_t>(std::max(position, 0L)), text.length());
    if (!selected.empty())
        text.erase(at, selected.length());
    text.insert(at, code);
    field->SetValue(text);
    field->SetFocus();
    field->SetInsertionPoint(static_cast<long>(at + code.length()));
}

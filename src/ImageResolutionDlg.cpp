#include "ImageResolutionDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "general/a2dGeneralGlobal.h"

wxIMPLEMENT_DYNAMIC_CLASS(ImageResolutionDlg, wxDialog);

wxBEGIN_EVENT_TABLE(ImageResolutionDlg, wxDialog)
    wx__DECLARE_EVT1(wxEVT_SPINCTRL, ImageResolutionDlg::ID_WIDTH, wxCommandEventHandler(ImageResolutionDlg::OnSizeChanged))
    EVT_TEXT(ImageResolutionDlg::ID_WIDTH, ImageResolutionDlg::OnSizeChanged)
    wx__DECLARE_EVT1(wxEVT_SPINCTRL, ImageResolutionDlg::ID_HEIGHT, wxCommandEventHandler(ImageResolutionDlg::OnSizeChanged))
    EVT_TEXT(ImageResolutionDlg::ID_HEIGHT, ImageResolutionDlg::OnSizeChanged)
    EVT_BUTTON(wxID_OK, ImageResolutionDlg::OnOK)
wxEND_EVENT_TABLE()

int ImageResolutionDlg::s_fixedSide = wxHORIZONTAL;
int ImageResolutionDlg::s_fixedWidth = 1024;
int ImageResolutionDlg::s_fixedHeight = -1;

namespace
{

// x + 0.5 cut towards zero.
int Round(double x)
{
    return static_cast<int>(x + 0.5);
}

} // namespace

ImageResolutionDlg::ImageResolutionDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                       const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style, "dialog");
    const int b = FromDIP(5);

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    wxStaticText* sizeLabel = new wxStaticText(this, wxID_STATIC, _("Größe:"));
    row->Add(sizeLabel, 0, wxALL, b);
    // At least as wide as the title.
    const int titleWidth =
        sizeLabel->GetTextExtent(_("Bildschirmausschnitt exportieren") + " " + _("Größe:")).GetWidth();
    row->Add(titleWidth + FromDIP(30), 0, 1);
    top->Add(row, 0, wxGROW);

    wxFlexGridSizer* grid = new wxFlexGridSizer(3, 0, 0);
    const wxString unit = wxGetTranslation("Pixel", "Pixel", 50);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Breite:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, b);
    m_widthCtrl = new wxSpinCtrl(this, ID_WIDTH, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 wxSP_ARROW_KEYS, 0, 10000, 800);
    grid->Add(m_widthCtrl, 0, wxGROW | wxALL, b);
    grid->Add(new wxStaticText(this, wxID_STATIC, unit), 0, wxALIGN_CENTER_VERTICAL | wxALL, b);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Höhe:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, b);
    m_heightCtrl = new wxSpinCtrl(this, ID_HEIGHT, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                  wxSP_ARROW_KEYS, 0, 10000, 600);
    grid->Add(m_heightCtrl, 0, wxGROW | wxALL, b);
    grid->Add(new wxStaticText(this, wxID_STATIC, unit), 0, wxALIGN_CENTER_VERTICAL | wxALL, b);
    top->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL);

    top->Add(new wxStaticLine(this, wxID_STATIC), 0, wxGROW | wxALL, b);
    wxStdDialogButtonSizer* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_OK));
    buttons->AddButton(new wxButton(this, wxID_CANCEL));
    buttons->Realize();
    top->Add(buttons, 0, wxGROW);

    SetSizer(top);
    Layout();
    top->Fit(this);
    Centre(wxBOTH);
}

void ImageResolutionDlg::SetArea(double w, double h)
{
    m_areaWidth = w;
    m_areaHeight = h;
    // An area without extent has no proportions.
    if (!(w > 0) || !(h > 0))
        return;
    if (w / 10000 > h / 10000)
    {
        m_widthCtrl->SetRange(m_widthCtrl->GetMin(), 10000);
        m_heightCtrl->SetRange(m_heightCtrl->GetMin(), Round(10000 * h / w));
        m_minWidth = 10;
        m_minHeight = Round(10 * h / w);
        if (m_minHeight <= 0)
        {
            m_minHeight = 1;
            m_minWidth = Round(w / h);
        }
    }
    else
    {
        m_widthCtrl->SetRange(m_widthCtrl->GetMin(), Round(10000 * w / h));
        m_heightCtrl->SetRange(m_heightCtrl->GetMin(), 10000);
        m_minWidth = Round(10 * w / h);
        m_minHeight = 10;
    }
    if (m_minWidth <= 0)
    {
        m_minWidth = 1;
        m_minHeight = Round(h / w);
    }

    if (s_fixedSide == wxHORIZONTAL && s_fixedWidth > 0)
    {
        m_fixedWidth = s_fixedWidth;
        m_fixedHeight = -1;
        m_fixedSide = wxHORIZONTAL;
        m_widthCtrl->SetValue(s_fixedWidth);
        m_heightCtrl->SetValue(Round(h / (w / s_fixedWidth)));
    }
    else if (s_fixedSide == wxVERTICAL && s_fixedHeight > 0)
    {
        m_fixedHeight = s_fixedHeight;
        m_fixedWidth = -1;
        m_fixedSide = wxVERTICAL;
        m_heightCtrl->SetValue(s_fixedHeight);
        m_widthCtrl->SetValue(Round(w / (h / s_fixedHeight)));
    }
}

void ImageResolutionDlg::OnSizeChanged(wxCommandEvent& event)
{
    if (!m_widthCtrl || !m_heightCtrl || !(m_areaWidth > 0) || !(m_areaHeight > 0))
        return;
    if (event.GetId() == ID_WIDTH)
    {
        const int v = m_widthCtrl->GetValue();
        m_fixedWidth = v;
        m_fixedHeight = -1;
        m_fixedSide = wxHORIZONTAL;
        // A side of 0 gives no proportion.
        if (v > 0)
            m_heightCtrl->SetValue(Round(m_areaHeight / (m_areaWidth / v)));
    }
    else if (event.GetId() == ID_HEIGHT)
    {
        const int v = m_heightCtrl->GetValue();
        m_fixedHeight = v;
        m_fixedWidth = -1;
        m_fixedSide = wxVERTICAL;
        if (v > 0)
            m_widthCtrl->SetValue(Round(m_areaWidth / (m_areaHeight / v)));
    }
}

void ImageResolutionDlg::OnOK(wxCommandEvent& event)
{
    if (m_widthCtrl->GetValue() >= m_minWidth && m_heightCtrl->GetValue() >= m_minHeight)
    {
        SetReturnCode(wxID_OK);
        s_fixedSide = m_fixedSide;
        s_fixedWidth = m_fixedWidth;
        s_fixedHeight = m_fixedHeight;
        event.Skip();
        return;
    }
    const wxString message =
        wxString::Format(_("Das Bild muss mindestes %i x %i Pixel groß sein."), m_minWidth, m_minHeight);
    a2dGeneralGlobal::GetUiRunner()->MessageBox(message, "Pelvo2", wxOK | wxCENTRE, nullptr);
}

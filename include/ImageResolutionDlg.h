// ImageResolutionDlg: the size in pixels of an exported image. The two sides keep
// the proportions of the exported area; the side fixed last is remembered for the
// next export of this program run.
#pragma once

#include <wx/dialog.h>

class wxSpinCtrl;
class wxSpinEvent;

class ImageResolutionDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(ImageResolutionDlg);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_WIDTH = 10001,
        ID_HEIGHT = 10002
    };

    ImageResolutionDlg() = default;
    ImageResolutionDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(-1, -1),
                       long style = wxDEFAULT_DIALOG_STYLE);

    // Ranges, smallest accepted size and start values for an area of w × h drawing units.
    void SetArea(double w, double h);

    void OnSizeChanged(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    wxSpinCtrl* m_widthCtrl = nullptr;
    wxSpinCtrl* m_heightCtrl = nullptr;
    double m_areaWidth = 0;
    double m_areaHeight = 0;
    int m_minWidth = 0;
    int m_minHeight = 0;
    int m_fixedWidth = -1;
    int m_fixedHeight = -1;
    int m_fixedSide = wxHORIZONTAL;

    // The choice of the last OK: fixed side (wxHORIZONTAL or wxVERTICAL), width, height.
    static int s_fixedSide;
    static int s_fixedWidth;
    static int s_fixedHeight;
};

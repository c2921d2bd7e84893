// a2dMeasureDlg: the measure dialog, kept as one instance shared by all drawing
// processors; made by class name. It listens to the communication events of the
// current drawing's command processor and of the central one. What its fields show
// of the measurements comes with the measure tool.
#pragma once

#include <wx/dialog.h>

#include "general/a2dObject.h"
#include "general/a2dSmrtPtr.h"

class a2dComEvent;
class a2dCommandProcessorEvent;
class a2dHabitat;
class wxButton;
class wxListBox;
class wxTextCtrl;

class a2dMeasureDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(a2dMeasureDlg);
    wxDECLARE_EVENT_TABLE();

public:
    // No window yet; only the connections to the processors that exist.
    a2dMeasureDlg();
    // The dialog with its controls.
    a2dMeasureDlg(a2dHabitat* habitat, wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxString& title = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxSize(400, 300), long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~a2dMeasureDlg() override;

    // Ids of the controls.
    enum
    {
        ID_X = 10001,
        ID_LIST = 10002,
        ID_HIDE = 10003,
        ID_CLEAR = 10004,
        ID_SUM = 10005,
        ID_Y = 10006,
    };

    a2dHabitat* GetHabitat() const { return m_habitat; }

protected:
    void OnCloseWindow(wxCloseEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnEnterX(wxCommandEvent& event);
    void OnUpdateX(wxUpdateUIEvent& event);
    void OnEnterY(wxCommandEvent& event);
    void OnUpdateY(wxUpdateUIEvent& event);
    void OnListSelect(wxCommandEvent& event);
    void OnUpdateList(wxUpdateUIEvent& event);
    void OnHide(wxCommandEvent& event);
    void OnClear(wxCommandEvent& event);
    void OnUpdateSum(wxUpdateUIEvent& event);
    void OnComEvent(a2dComEvent& event);
    void OnDoEvent(a2dCommandProcessorEvent& event);

    // Listens to the current drawing's processor and to the central one, when there.
    void ConnectProcessors();
    void DisconnectProcessors();

    a2dHabitat* m_habitat = nullptr;
    // The processors listened to; cleared when they go.
    a2dAutoZeroPtr<a2dObject> m_drawingProcessor;
    a2dAutoZeroPtr<a2dObject> m_centralProcessor;
    wxTextCtrl* m_x = nullptr;
    wxTextCtrl* m_y = nullptr;
    wxListBox* m_list = nullptr;
    wxButton* m_hide = nullptr;
    wxButton* m_clear = nullptr;
    wxTextCtrl* m_sum = nullptr;
};

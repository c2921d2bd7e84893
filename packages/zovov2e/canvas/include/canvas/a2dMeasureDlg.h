// a2dMeasureDlg: the measure dialog, one instance shared by all drawing processors and
// never modal. It listens to the measuring notifications of the active drawing's
// command processor: the start point shows in two editable fields, every measured
// point as one line with its offset, distance and angle from the start, and the
// length of the path through the measured points. Closing it only hides it.
#pragma once

#include <wx/dialog.h>

#include "artbase/a2dVertexList.h"
#include "general/a2dObject.h"
#include "general/a2dSmrtPtr.h"

class a2dComEvent;
class a2dCommandProcessorEvent;
class a2dCanvasCommandProcessor;
class a2dHabitat;
class wxButton;
class wxListBox;
class wxTextCtrl;

class a2dMeasureDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(a2dMeasureDlg);
    wxDECLARE_EVENT_TABLE();

public:
    // No window and no habitat yet; see Create.
    a2dMeasureDlg();
    // The dialog with its controls, listening to the processor of the drawing the
    // canvas globals' active drawing part shows.
    a2dMeasureDlg(a2dHabitat* habitat, wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxString& title = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxSize(400, 300), long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~a2dMeasureDlg() override;

    // The two-step form: as the full constructor, without a habitat.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
    {
        return Create(nullptr, parent, id, title, pos, size, style);
    }
    bool Create(a2dHabitat* habitat, wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxString& title = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300), long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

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
    // The processor listened to; null when it is gone.
    a2dCanvasCommandProcessor* GetProcessor() const;
    const a2dVertexList& GetMeasuredPoints() const { return *m_points; }

    // Appends the line of one measured point, relative to the start in the fields.
    void AppendPointLine(double x, double y);

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString& name) const;
    wxIcon GetIconResource(const wxString& name) const;

protected:
    void BuildControls();
    void OnCloseWindow(wxCloseEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnStartEntered(wxCommandEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);
    void OnListSelect(wxCommandEvent& event);
    void OnHide(wxCommandEvent& event);
    void OnClear(wxCommandEvent& event);
    void OnComEvent(a2dComEvent& event);
    void OnDoEvent(a2dCommandProcessorEvent& event);

    // Listens to the active drawing's processor (moved when the active drawing part
    // changes) and to the canvas globals.
    void ConnectProcessor();
    void DisconnectProcessor();
    // The start in the fields; a field that holds no number keeps the stored start.
    void ReadStart(double& x, double& y) const;
    void ShowSum();

    a2dHabitat* m_habitat = nullptr;
    // Held weakly: its drawing may close before the dialog.
    a2dAutoZeroPtr<a2dObject> m_processor;
    bool m_globalsConnected = false;
    a2dSmrtPtr<a2dVertexList> m_points;
    wxTextCtrl* m_x = nullptr;
    wxTextCtrl* m_y = nullptr;
    wxListBox* m_list = nullptr;
    wxButton* m_hide = nullptr;
    wxButton* m_clear = nullptr;
    wxTextCtrl* m_sum = nullptr;
};

#include "canvas/a2dMeasureDlg.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "docview/a2dDocviewGlobal.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dMeasureDlg, wxDialog);

typedef void (wxEvtHandler::*a2dMeasureComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*a2dMeasureCommandEventFunction)(a2dCommandProcessorEvent&);

wxBEGIN_EVENT_TABLE(a2dMeasureDlg, wxDialog)
    EVT_CLOSE(a2dMeasureDlg::OnCloseWindow)
    EVT_IDLE(a2dMeasureDlg::OnIdle)
    EVT_TEXT_ENTER(a2dMeasureDlg::ID_X, a2dMeasureDlg::OnEnterX)
    EVT_UPDATE_UI(a2dMeasureDlg::ID_X, a2dMeasureDlg::OnUpdateX)
    EVT_TEXT_ENTER(a2dMeasureDlg::ID_Y, a2dMeasureDlg::OnEnterY)
    EVT_UPDATE_UI(a2dMeasureDlg::ID_Y, a2dMeasureDlg::OnUpdateY)
    EVT_LISTBOX(a2dMeasureDlg::ID_LIST, a2dMeasureDlg::OnListSelect)
    EVT_UPDATE_UI(a2dMeasureDlg::ID_LIST, a2dMeasureDlg::OnUpdateList)
    EVT_BUTTON(a2dMeasureDlg::ID_HIDE, a2dMeasureDlg::OnHide)
    EVT_BUTTON(a2dMeasureDlg::ID_CLEAR, a2dMeasureDlg::OnClear)
    EVT_UPDATE_UI(a2dMeasureDlg::ID_SUM, a2dMeasureDlg::OnUpdateSum)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, wxEVENT_HANDLER_CAST(a2dMeasureComEventFunction, a2dMeasureDlg::OnComEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_DO, wxEVENT_HANDLER_CAST(a2dMeasureCommandEventFunction, a2dMeasureDlg::OnDoEvent))
    // Undo shows the measurements anew, as a do does.
    wx__DECLARE_EVT0(a2dEVT_COMMAND_UNDO, wxEVENT_HANDLER_CAST(a2dMeasureCommandEventFunction, a2dMeasureDlg::OnDoEvent))
wxEND_EVENT_TABLE()

a2dMeasureDlg::a2dMeasureDlg()
{
    ConnectProcessors();
}

a2dMeasureDlg::a2dMeasureDlg(a2dHabitat* habitat, wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style), m_habitat(habitat)
{
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* point = new wxBoxSizer(wxHORIZONTAL);
    m_x = new wxTextCtrl(this, ID_X, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    m_y = new wxTextCtrl(this, ID_Y, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    point->Add(m_x, 1, wxALL, 2);
    point->Add(m_y, 1, wxALL, 2);
    column->Add(point, 0, wxEXPAND);
    m_list = new wxListBox(this, ID_LIST);
    column->Add(m_list, 1, wxEXPAND | wxALL, 2);
    m_sum = new wxTextCtrl(this, ID_SUM, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    column->Add(m_sum, 0, wxEXPAND | wxALL, 2);
    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_hide = new wxButton(this, ID_HIDE, _("Hide"));
    m_clear = new wxButton(this, ID_CLEAR, _("Clear"));
    buttons->Add(m_hide, 0, wxALL, 2);
    buttons->Add(m_clear, 0, wxALL, 2);
    column->Add(buttons, 0, wxALIGN_CENTER);
    SetSizer(column);
    ConnectProcessors();
}

a2dMeasureDlg::~a2dMeasureDlg()
{
    DisconnectProcessors();
}

void a2dMeasureDlg::ConnectProcessors()
{
    a2dDrawingPart* part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    if (a2dCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr)
    {
        processor->ConnectEvent(wxEVT_COM_EVENT, this);
        m_drawingProcessor = processor;
    }
    if (a2dDocumentCommandProcessor* central =
            a2dTheDocviewGlobal ? a2dTheDocviewGlobal->GetDocviewCommandProcessor() : nullptr)
    {
        central->ConnectEvent(wxEVT_COM_EVENT, this);
        m_centralProcessor = central;
    }
}

void a2dMeasureDlg::DisconnectProcessors()
{
    if (a2dObject* processor = m_drawingProcessor.Get())
        processor->DisconnectEvent(wxEVT_COM_EVENT, this);
    if (a2dObject* central = m_centralProcessor.Get())
        central->DisconnectEvent(wxEVT_COM_EVENT, this);
    m_drawingProcessor = nullptr;
    m_centralProcessor = nullptr;
}

// The measurements shown, their entry and their list come with the measure tool;
// until then the handlers pass their events on.
void a2dMeasureDlg::OnCloseWindow(wxCloseEvent& event)
{
    event.Skip();
}

void a2dMeasureDlg::OnIdle(wxIdleEvent& event)
{
    event.Skip();
}

void a2dMeasureDlg::OnEnterX(wxCommandEvent& event)
{
    event.Skip();
}

void a2dMeasureDlg::OnUpdateX(wxUpdateUIEvent& event)
{
    event.Skip();
}

void a2dMeasureDlg::OnEnterY(wxCommandEvent& event)
{
    event.Skip();
}

void a2dMeasureDlg::OnUpdateY(wxUpdateUIEvent& event)
{
    event.Skip();
}

void a2dMeasureDlg::OnListSelect(wxCommandEvent& event)
{
    event.Skip();
}

void a2dMeasureDlg::OnUpdateList(wxUpdateUIEvent& event)
{
    event.Skip();
}

void a2dMeasureDlg::OnHide(wxCommandEvent& event)
{
    event.Skip();
}

void a2dMeasureDlg::OnClear(wxCommandEvent& event)
{
    event.Skip();
}

void a2dMeasureDlg::OnUpdateSum(wxUpdateUIEvent& event)
{
    event.Skip();
}

void a2dMeasureDlg::OnComEvent(a2dComEvent& event)
{
    event.Skip();
}

void a2dMeasureDlg::OnDoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

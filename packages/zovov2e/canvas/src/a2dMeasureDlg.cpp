#include "canvas/a2dMeasureDlg.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/icon.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <cmath>

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dNumberText.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dMeasureDlg, wxDialog);

typedef void (wxEvtHandler::*a2dMeasureComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*a2dMeasureCommandEventFunction)(a2dCommandProcessorEvent&);

wxBEGIN_EVENT_TABLE(a2dMeasureDlg, wxDialog)
    EVT_CLOSE(a2dMeasureDlg::OnCloseWindow)
    EVT_IDLE(a2dMeasureDlg::OnIdle)
    EVT_TEXT_ENTER(a2dMeasureDlg::ID_X, a2dMeasureDlg::OnStartEntered)
    EVT_TEXT_ENTER(a2dMeasureDlg::ID_Y, a2dMeasureDlg::OnStartEntered)
    EVT_UPDATE_UI(a2dMeasureDlg::ID_X, a2dMeasureDlg::OnUpdateUI)
    EVT_UPDATE_UI(a2dMeasureDlg::ID_Y, a2dMeasureDlg::OnUpdateUI)
    EVT_UPDATE_UI(a2dMeasureDlg::ID_LIST, a2dMeasureDlg::OnUpdateUI)
    EVT_UPDATE_UI(a2dMeasureDlg::ID_SUM, a2dMeasureDlg::OnUpdateUI)
    EVT_LISTBOX(a2dMeasureDlg::ID_LIST, a2dMeasureDlg::OnListSelect)
    EVT_BUTTON(a2dMeasureDlg::ID_HIDE, a2dMeasureDlg::OnHide)
    EVT_BUTTON(a2dMeasureDlg::ID_CLEAR, a2dMeasureDlg::OnClear)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, wxEVENT_HANDLER_CAST(a2dMeasureComEventFunction, a2dMeasureDlg::OnComEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_DO, wxEVENT_HANDLER_CAST(a2dMeasureCommandEventFunction, a2dMeasureDlg::OnDoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_UNDO,
                     wxEVENT_HANDLER_CAST(a2dMeasureCommandEventFunction, a2dMeasureDlg::OnDoEvent))
wxEND_EVENT_TABLE()

a2dMeasureDlg::a2dMeasureDlg()
    : m_points(new a2dVertexList)
{
}

a2dMeasureDlg::a2dMeasureDlg(a2dHabitat* habitat, wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style)
    : m_points(new a2dVertexList)
{
    Create(habitat, parent, id, title, pos, size, style);
}

bool a2dMeasureDlg::Create(a2dHabitat* habitat, wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style)
{
    m_habitat = habitat;
    ConnectProcessor();
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style, wxS("dialog")))
        return false;
    BuildControls();
    if (GetSizer())
    {
        GetSizer()->Fit(this);
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    return true;
}

a2dMeasureDlg::~a2dMeasureDlg()
{
    DisconnectProcessor();
    m_points = nullptr;
}

a2dCanvasCommandProcessor* a2dMeasureDlg::GetProcessor() const
{
    return dynamic_cast<a2dCanvasCommandProcessor*>(m_processor.Get());
}

wxBitmap a2dMeasureDlg::GetBitmapResource(const wxString&) const
{
    return wxNullBitmap;
}

wxIcon a2dMeasureDlg::GetIconResource(const wxString&) const
{
    return wxNullIcon;
}

void a2dMeasureDlg::BuildControls()
{
    m_x = nullptr;
    m_y = nullptr;
    m_list = nullptr;
    m_hide = nullptr;
    m_clear = nullptr;
    m_sum = nullptr;

    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);

    wxBoxSizer* start = new wxBoxSizer(wxHORIZONTAL);
    column->Add(start, 0, wxEXPAND | wxALL, 1);
    m_x = new wxTextCtrl(this, ID_X, _("0"), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER,
                         wxDefaultValidator, wxS("text"));
    m_x->SetHelpText(_("X of vertex"));
    m_x->SetToolTip(_("X of vertex"));
    start->Add(m_x, 1, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    m_y = new wxTextCtrl(this, ID_Y, _("0"), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER,
                         wxDefaultValidator, wxS("text"));
    m_y->SetHelpText(_("Y of vertex"));
    m_y->SetToolTip(_("Y of vertex"));
    start->Add(m_y, 1, wxALIGN_CENTER_VERTICAL | wxALL, 1);

    wxBoxSizer* points = new wxBoxSizer(wxHORIZONTAL);
    column->Add(points, 1, wxEXPAND | wxALL, 1);
    m_list = new wxListBox(this, ID_LIST, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE,
                           wxDefaultValidator, wxS("listBox"));
    m_list->SetHelpText(_("list of measured points"));
    m_list->SetToolTip(_("list of measured points"));
    points->Add(m_list, 1, wxEXPAND | wxALL, 1);

    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    column->Add(buttons, 0, wxEXPAND | wxALL, 1);
    m_hide = new wxButton(this, ID_HIDE, _("Hide"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                          wxS("button"));
    buttons->Add(m_hide, 0, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    m_clear = new wxButton(this, ID_CLEAR, _("Clear"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                           wxS("button"));
    m_clear->SetHelpText(_("Clear all measured points"));
    m_clear->SetToolTip(_("Clear all measured points"));
    buttons->Add(m_clear, 0, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    m_sum = new wxTextCtrl(this, ID_SUM, _("0"), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER | wxTE_READONLY,
                           wxDefaultValidator, wxS("text"));
    m_sum->SetHelpText(_("Sum of all measured points to rel start"));
    m_sum->SetToolTip(_("Sum of all measured points to rel start"));
    buttons->Add(m_sum, 1, wxALIGN_CENTER_VERTICAL | wxALL, 1);
}

void a2dMeasureDlg::ConnectProcessor()
{
    if (a2dCanvasGlobals && !m_globalsConnected)
    {
        a2dCanvasGlobals->ConnectEvent(wxEVT_COM_EVENT, this);
        m_globalsConnected = true;
    }
    a2dDrawingPart* part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    a2dCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (processor == m_processor.Get())
        return;
    if (a2dObject* previous = m_processor.Get())
        previous->DisconnectEvent(wxEVT_COM_EVENT, this);
    m_processor = processor;
    if (processor)
        processor->ConnectEvent(wxEVT_COM_EVENT, this);
}

void a2dMeasureDlg::DisconnectProcessor()
{
    if (a2dObject* processor = m_processor.Get())
        processor->DisconnectEvent(wxEVT_COM_EVENT, this);
    m_processor = nullptr;
    if (m_globalsConnected && a2dCanvasGlobals)
        a2dCanvasGlobals->DisconnectEvent(wxEVT_COM_EVENT, this);
    m_globalsConnected = false;
}

void a2dMeasureDlg::ReadStart(double& x, double& y) const
{
    a2dCanvasCommandProcessor* processor = GetProcessor();
    x = processor ? processor->GetMeasureX() : 0.0;
    y = processor ? processor->GetMeasureY() : 0.0;
    size_t consumed = 0;
    if (m_x)
    {
        const double value = a2dTextToDouble(m_x->GetValue(), &consumed);
        if (consumed > 0 && std::isfinite(value))
            x = value;
    }
    if (m_y)
    {
        const double value = a2dTextToDouble(m_y->GetValue(), &consumed);
        if (consumed > 0 && std::isfinite(value))
            y = value;
    }
}

void a2dMeasureDlg::AppendPointLine(double x, double y)
{
    double x0 = 0.0;
    double y0 = 0.0;
    ReadStart(x0, y0);
    const double dx = x - x0;
    const double dy = y - y0;
    const double l = std::sqrt(dx * dx + dy * dy);
    double angle = 0.0;
    if (l != 0.0)
    {
        angle = std::asin(dy / l) * 180.0 / M_PI;
        if (dx < 0.0)
            angle = 180.0 - angle;
    }
    const wxString line =
        a2dFormatC("(%lg, %lg) %s dx:%lg dy:%lg l:%lg angle:%lg", x, y, "non", dx, dy, l, angle);
    if (!m_list)
        return;
    m_list->Append(line);
    m_list->SetSelection(static_cast<int>(m_list->GetCount()) - 1);
}

void a2dMeasureDlg::ShowSum()
{
    if (m_sum)
        m_sum->SetValue(a2dFormatC("%lg", m_points->Length()));
}

void a2dMeasureDlg::OnCloseWindow(wxCloseEvent& event)
{
    if (event.CanVeto())
    {
        event.Veto();
        Show(false);
        return;
    }
    // The program ends: no one asks to see it again.
    Destroy();
}

void a2dMeasureDlg::OnIdle(wxIdleEvent& event)
{
    event.Skip();
}

void a2dMeasureDlg::OnUpdateUI(wxUpdateUIEvent& event)
{
    event.Skip();
}

void a2dMeasureDlg::OnListSelect(wxCommandEvent& event)
{
    event.Skip();
}

void a2dMeasureDlg::OnHide(wxCommandEvent&)
{
    Show(false);
}

void a2dMeasureDlg::OnStartEntered(wxCommandEvent&)
{
    double x = 0.0;
    double y = 0.0;
    ReadStart(x, y);
    if (a2dCanvasCommandProcessor* processor = GetProcessor())
        processor->StoreMeasureStart(x, y);
    if (m_list)
        m_list->Clear();
    for (const a2dVertexList::Item& point : *m_points)
        AppendPointLine(point->m_x, point->m_y);
    ShowSum();
}

void a2dMeasureDlg::OnClear(wxCommandEvent& event)
{
    if (m_list)
        m_list->Clear();
    m_points->clear();
    event.Skip();
}

void a2dMeasureDlg::OnComEvent(a2dComEvent& event)
{
    // The sources broadcast to every listener.
    event.Skip();
    if (!GetEvtHandlerEnabled())
        return;
    const int id = event.GetId();
    if (id == a2dCanvasGlobal::ActiveDrawingPartChangedId)
    {
        // Another view came to the front: its drawing's measurements are the ones shown.
        ConnectProcessor();
        return;
    }
    if (id == a2dDrawingPart::sig_changedShowObject || id == a2dCanvasCommandProcessor::MeasureClearId)
    {
        if (m_list)
            m_list->Clear();
        m_points->clear();
        return;
    }
    a2dCanvasCommandProcessor* processor = dynamic_cast<a2dCanvasCommandProcessor*>(event.GetEventObject());
    if (id == a2dCanvasCommandProcessor::MeasureStartId && processor)
    {
        if (m_x)
            m_x->SetValue(a2dFormatC("%lg", processor->GetMeasureX()));
        if (m_y)
            m_y->SetValue(a2dFormatC("%lg", processor->GetMeasureY()));
        return;
    }
    if (id == a2dCanvasCommandProcessor::MeasurePointId && processor)
    {
        a2dDrawing* drawing = processor->GetDrawing();
        a2dHabitat* habitat = drawing && drawing->GetHabitat() ? drawing->GetHabitat() : m_habitat;
        if (!habitat)
            return;
        const double x = habitat->GetLastPointMeasuredX();
        const double y = habitat->GetLastPointMeasuredY();
        m_points->push_back(new a2dLineSegment(x, y));
        ShowSum();
        AppendPointLine(x, y);
    }
}

void a2dMeasureDlg::OnDoEvent(a2dCommandProcessorEvent&)
{
}

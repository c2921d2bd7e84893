#include "canvas/a2dStToolContr.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <algorithm>

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvas.h"
#include "canvas/a2dCanvasSim.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDeleteTool.h"
#include "canvas/a2dDragTool.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dMovePinTool.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dCanvasGlobal.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"
#include "canvas/a2dCorridor.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dStTool.h"
#include "canvas/a2dStToolEvtHandler.h"
#include "canvas/a2dZoomTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

wxIMPLEMENT_CLASS(a2dStToolContr, a2dToolContr);
A2D_IMPLEMENT_PROPERTY_IDS(a2dStToolContr, a2dToolContr)

// Taken before the event table below is built, which reads them.
const int a2dStToolContr::Id_Undo = wxNewId();
const int a2dStToolContr::Id_Redo = wxNewId();
const int a2dStToolContr::Id_EndTool = wxNewId();
const int a2dStToolContr::Id_ZoomWindow = wxNewId();
const int a2dStToolContr::Id_ZoomOut = wxNewId();
const int a2dStToolContr::Id_ZoomUndo = wxNewId();
const int a2dStToolContr::Id_ZoomOut2x = wxNewId();
const int a2dStToolContr::Id_ZoomIn2x = wxNewId();
const int a2dStToolContr::Id_PanToXY = wxNewId();
const int a2dStToolContr::Id_EditProperties = wxNewId();

a2dPropertyIdBool* a2dStToolContr::PROPID_zoomfirst = nullptr;

void a2dStToolContr::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    PROPID_zoomfirst = new a2dPropertyIdBool("zoomfirst", 0, false);
    AddPropertyId(PROPID_zoomfirst);
}

namespace
{
struct a2dStToolContrIdsInit
{
    a2dStToolContrIdsInit() { a2dStToolContr::InitializePropertyIds(); }
};
a2dStToolContrIdsInit s_a2dStToolContrIdsInit;
} // namespace

const int a2dStToolContr::statusChangedSignal = wxNewEventType();

typedef void (wxEvtHandler::*a2dStContrComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*a2dStContrCommandEventFunction)(a2dCommandProcessorEvent&);

wxBEGIN_EVENT_TABLE(a2dStToolContr, a2dToolContr)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, wxEVENT_HANDLER_CAST(a2dStContrComEventFunction, a2dStToolContr::OnComEvent))
    EVT_MOUSE_EVENTS(a2dStToolContr::OnMouseEvent)
    EVT_MOUSE_CAPTURE_LOST(a2dStToolContr::OnMouseCaptureLost)
    EVT_CHAR(a2dStToolContr::OnChar)
    EVT_KEY_DOWN(a2dStToolContr::OnKeyDown)
    EVT_KEY_UP(a2dStToolContr::OnKeyUp)
    EVT_MENU(a2dStToolContr::Id_Undo, a2dStToolContr::OnUndo)
    EVT_MENU(a2dStToolContr::Id_Redo, a2dStToolContr::OnRedo)
    EVT_MENU(a2dStToolContr::Id_EndTool, a2dStToolContr::OnEndTool)
    EVT_MENU(a2dStToolContr::Id_ZoomWindow, a2dStToolContr::OnZoomWindow)
    EVT_MENU(a2dStToolContr::Id_ZoomUndo, a2dStToolContr::OnZoomUndo)
    EVT_MENU(a2dStToolContr::Id_ZoomOut, a2dStToolContr::OnZoomOut)
    EVT_MENU(a2dStToolContr::Id_PanToXY, a2dStToolContr::OnPanToXY)
    EVT_MENU(a2dStToolContr::Id_ZoomOut2x, a2dStToolContr::OnZoomOut2x)
    EVT_MENU(a2dStToolContr::Id_ZoomIn2x, a2dStToolContr::OnZoomIn2x)
    EVT_MENU(a2dStToolContr::Id_EditProperties, a2dStToolContr::OnEditProperties)
    wx__DECLARE_EVT0(a2dEVT_COMMAND_MENUSTRINGS,
                     wxEVENT_HANDLER_CAST(a2dStContrCommandEventFunction, a2dStToolContr::OnSetMenuStrings))
    // The base's idle handler, bound again: idle goes to the top tool only.
    EVT_IDLE(a2dStToolContr::OnIdle)
wxEND_EVENT_TABLE()

a2dStToolContr::a2dStToolContr(a2dDrawingPart* drawingPart, wxFrame* frame, bool statusToFrame)
    : a2dToolContr(drawingPart), m_statusToFrame(statusToFrame), m_frame(frame),
      m_statusStrings(statusFieldCount)
{
    SetDefaultToolEventHandler(new a2dStToolEvtHandler(this));
    SetDefaultToolEventHandlerFixedStyle(new a2dStToolFixedToolStyleEvtHandler(this));
    if (drawingPart)
        drawingPart->SetCursor(a2dCanvasCursor(a2dCursorId_Arrow));
    m_zoomTool = new a2dZoomTool(this);

    // Without a window toolkit running (wxBase programs) there is nothing to show a
    // menu on, and making one would fail.
    const wxAppConsole* app = wxAppConsole::GetInstance();
    if (!app || !app->IsGUI())
        return;
    m_mousemenu = new wxMenu(_("ZOOM"));
    m_mousemenu->Append(Id_EndTool, _("end tool"), wxEmptyString);
    m_mousemenu->AppendSeparator();
    m_mousemenu->Append(Id_Undo, _("undo"), wxEmptyString);
    m_mousemenu->Append(Id_Redo, _("redo"), wxEmptyString);
    m_mousemenu->AppendSeparator();
    m_mousemenu->Append(Id_ZoomWindow, _("Zoom Window"), wxEmptyString);
    m_mousemenu->Append(Id_ZoomUndo, _("Zoom Undo"), wxEmptyString);
    m_mousemenu->Append(Id_ZoomOut, _("Zoom out"), wxEmptyString);
    m_mousemenu->Append(Id_ZoomOut2x, _("Zoom out 2X"), wxEmptyString);
    m_mousemenu->Append(Id_ZoomIn2x, _("Zoom in 2X"), wxEmptyString);
    m_mousemenu->Append(Id_PanToXY, _("Pan to XY"), wxEmptyString);
    m_mousemenu->Append(Id_EditProperties, _("Edit Properties"), wxEmptyString);
}

a2dStToolContr::~a2dStToolContr()
{
    delete m_mousemenu;
    m_mousemenu = nullptr;
    // Busy tools abort while the part still leads to their drawing, so that their
    // groups are undone and closed there; only then the part is let go.
    PopAllTools(true);
    StopPanning();
    m_zoomTool = nullptr;
    m_topTool = nullptr;
    m_zoomstack.clear();
}

void a2dStToolContr::ClearStatusTexts()
{
    for (wxString& text : m_statusStrings)
        text.clear();
}

void a2dStToolContr::ReStart()
{
    PopAllTools(true);
    if (!m_topTool)
        return;
    m_topTool->SetCorridorFromDrawingPart();
    PushTool(m_topTool.Get());
}

bool a2dStToolContr::PushTool(a2dBaseTool* tool)
{
    ClearStatusTexts();
    wxASSERT_MSG(dynamic_cast<a2dStTool*>(tool), "Only a2dStTool can be pushed into a2dStToolContr");
    const bool pushed = a2dToolContr::PushTool(tool);
    SetStatusText(wxEmptyString, 3);
    return pushed;
}

bool a2dStToolContr::PopTool(a2dSmrtPtr<a2dBaseTool>& popped, bool abort)
{
    ClearStatusTexts();
    if (!a2dToolContr::PopTool(popped, abort))
        return false;
    if (a2dBaseTool* top = GetFirstTool())
    {
        if (top->GetStopTool())
        {
            a2dSmrtPtr<a2dBaseTool> stopped;
            a2dToolContr::PopTool(stopped, true);
        }
        ActivateTop(true);
    }
    if (!GetFirstTool())
    {
        if (m_topTool)
        {
            a2dToolContr::PushTool(m_topTool.Get());
            ActivateTop(true);
        }
        else if (a2dDrawingPart* part = GetDrawingPart())
            part->SetCursor(a2dCanvasCursor(a2dCursorId_Arrow));
    }
    SetStatusText(wxEmptyString, 3);
    return true;
}

bool a2dStToolContr::StartEditingObject(a2dCanvasObject* object)
{
    a2dSmrtPtr<a2dObjectEditTool> tool = new a2dObjectEditTool(this, 1, true);
    PushTool(tool.Get());
    tool->StartToEdit(object);
    return true;
}

bool a2dStToolContr::StartEditingObject(a2dCanvasObject* object, a2dIterC& ic)
{
    a2dSmrtPtr<a2dObjectEditTool> tool = new a2dObjectEditTool(this, ic, 1, true);
    PushTool(tool.Get());
    tool->StartToEdit(object);
    return true;
}

void a2dStToolContr::SetTopTool(a2dStTool* tool)
{
    m_topTool = tool;
    if (tool && !GetFirstTool())
        PushTool(tool);
}

a2dStTool* a2dStToolContr::GetTopTool() const
{
    return m_topTool.Get();
}

void a2dStToolContr::SetZoomTool(a2dStTool* tool)
{
    wxASSERT_MSG(dynamic_cast<a2dStTool*>(tool), "Only a2dStTool can be pushed into a2dStToolContr, and not NULL");
    m_zoomTool = tool;
}

a2dStTool* a2dStToolContr::GetZoomTool() const
{
    return m_zoomTool.Get();
}

void a2dStToolContr::SetPopupMenu(wxMenu* menu)
{
    if (menu == m_mousemenu)
        return;
    delete m_mousemenu;
    m_mousemenu = menu;
}

wxString a2dStToolContr::GetStatusText(int field) const
{
    if (field < 0 || field >= statusFieldCount)
        return wxString();
    return m_statusStrings[field];
}

void a2dStToolContr::SetStatusText(const wxString& text, int field)
{
    wxCHECK_RET(field >= 0 && field < statusFieldCount, "status field out of range");
    m_statusStrings[field] = text;
    m_statusStrings[0] = wxString::Format(wxS("%d : %d"), m_mouse_x, m_mouse_y);
    m_statusStrings[1].clear();
    if (a2dDrawingPart* part = GetDrawingPart())
    {
        double x = 0.0;
        double y = 0.0;
        part->DeviceToWorld(m_mouse_x, m_mouse_y, &x, &y);
        if (a2dDrawing* drawing = part->GetDrawing())
        {
            x *= drawing->GetUnitsScale();
            y *= drawing->GetUnitsScale();
        }
        const wxString format = m_numberFormat + wxS(" : ") + m_numberFormat;
        m_statusStrings[1] = wxString::Format(format, x, y);
    }
    a2dBaseTool* top = GetFirstTool();
    m_statusStrings[2] = top ? top->GetToolString() : wxString();

    if (!m_frame)
        return;
    if (!m_statusToFrame)
    {
        // The top tool may take it; otherwise the frame decides which fields it shows.
        a2dComEvent changed(this, statusChangedSignal);
        a2dSmrtPtr<a2dBaseTool> hold = top;
        if (!(top && top->ProcessEvent(changed)))
        {
            changed.Skip(false);
            m_frame->GetEventHandler()->ProcessEvent(changed);
        }
    }
    else if (m_frame->GetStatusBar())
        m_frame->SetStatusText(m_statusStrings[0] + wxS(" : ") + m_statusStrings[1] + wxS(" : ") + m_statusStrings[2], 0);
}

void a2dStToolContr::OnComEvent(a2dComEvent& event)
{
    event.Skip();
    a2dDrawingPart* part = GetDrawingPart();
    if (!part || !GetEvtHandlerEnabled() || event.GetEventObject() != part ||
        event.GetId() != a2dDrawingPart::sig_changedShowObject)
        return;
    a2dNamedProperty* value = event.GetProperty();
    a2dCanvasObject* shown = value ? dynamic_cast<a2dCanvasObject*>(value->GetRefObjectOrNull()) : nullptr;
    if (!shown)
    {
        // The zoom prototype must not keep the object that is no longer shown (and
        // with it the drawing) alive.
        if (m_zoomTool)
            m_zoomTool->SetParentObject(nullptr);
        return;
    }
    if (m_topTool)
    {
        a2dCorridor corridor;
        corridor.Push(shown);
        m_topTool->SetCorridor(corridor);
    }
    if (m_zoomTool)
        m_zoomTool->SetParentObject(shown);
}

// ----------------------------------------------------------------------------
// zooming
// ----------------------------------------------------------------------------

namespace
{
// Action lines are read by programs: numbers in the C locale, as "%f" writes them.
wxString CNumber(double value)
{
    return wxString::FromCDouble(value, 6);
}
} // namespace

void a2dStToolContr::GetClientSizeOfView(int& w, int& h) const
{
    w = 0;
    h = 0;
    a2dDrawingPart* part = GetDrawingPart();
    if (!part)
        return;
    if (wxWindow* window = part->GetDisplayWindow())
        window->GetClientSize(&w, &h);
    else if (a2dDrawer2D* drawer = part->GetDrawer2D())
    {
        const wxRect device = drawer->GetMappingDeviceRect();
        w = device.width;
        h = device.height;
    }
}

void a2dStToolContr::SetViewMapping(double x, double y, double uppX, double uppY)
{
    a2dDrawingPart* part = GetDrawingPart();
    if (!part || !part->GetDrawer2D())
        return;
    if (a2dCanvas* canvas = dynamic_cast<a2dCanvas*>(part->GetDisplayWindow()))
        canvas->SetMapping(x, y, uppX, uppY);
    else
    {
        part->SetMapping(x, y, uppX, uppY);
        part->Update(a2dUPDATE_ALL);
    }
}

void a2dStToolContr::MapArea(double x, double y, double w, double h)
{
    int cw = 0;
    int ch = 0;
    GetClientSizeOfView(cw, ch);
    const double e = ch != 0 ? h / ch : 0.0;
    const double f = cw != 0 ? w / cw : 0.0;
    const double upp = (e == 0.0 || f == 0.0) ? 1.0 : std::max(e, f);
    SetViewMapping(x, y, upp, upp);
}

void a2dStToolContr::RecordZoom()
{
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    if (!drawer)
        return;
    a2dTheGeneralGlobal->RecordText(this, wxS("%s"),
                                    wxS("zoom ") + CNumber(drawer->GetVisibleMinX()) + wxS(" ") +
                                        CNumber(drawer->GetVisibleMinY()) + wxS(" ") + CNumber(drawer->GetUppX()) +
                                        wxS(" ") + CNumber(drawer->GetUppY()) + wxS(" upp"));
}

void a2dStToolContr::Zoom(double x, double y, double uppX, double uppY)
{
    SetViewMapping(x, y, uppX, uppY);
    RecordZoom();
}

bool a2dStToolContr::ZoomBy(double factor, bool atMouse)
{
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    if (!drawer)
        return false;
    int w = 0;
    int h = 0;
    GetClientSizeOfView(w, h);
    const double uppX = drawer->GetUppX();
    const double uppY = drawer->GetUppY();
    // Out by 2 moves the corner back by half a window, in by 2 forward by a quarter.
    // The x term uses the width: the larger side would drift a tall window sideways.
    const double part_ = factor > 1.0 ? 0.5 : 0.25;
    double x = 0.0;
    double y = 0.0;
    if (atMouse)
    {
        part->DeviceToWorld(m_mouse_x, m_mouse_y, &x, &y);
        x -= w * uppX * part_;
        y -= h * uppY * part_;
    }
    else if (factor > 1.0)
    {
        x = drawer->GetVisibleMinX() - w * uppX * part_;
        y = drawer->GetVisibleMinY() - h * uppY * part_;
    }
    else
    {
        x = drawer->GetVisibleMinX() + w * uppX * part_;
        y = drawer->GetVisibleMinY() + h * uppY * part_;
    }
    Zoom(x, y, uppX * factor, uppY * factor);
    return true;
}

void a2dStToolContr::ZoomOut2()
{
    ZoomBy(2.0, false);
}

void a2dStToolContr::ZoomIn2()
{
    ZoomBy(0.5, false);
}

void a2dStToolContr::ZoomOut2AtMouse()
{
    ZoomBy(2.0, true);
}

void a2dStToolContr::ZoomIn2AtMouse()
{
    ZoomBy(0.5, true);
}

void a2dStToolContr::PanToMouse()
{
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    if (!drawer)
        return;
    double x = 0.0;
    double y = 0.0;
    part->DeviceToWorld(m_mouse_x, m_mouse_y, &x, &y);
    Zoom(x - drawer->GetVisibleWidth() * 0.5, y - drawer->GetVisibleHeight() * 0.5, drawer->GetUppX(),
         drawer->GetUppY());
}

void a2dStToolContr::Zoomout()
{
    a2dDrawingPart* part = GetDrawingPart();
    wxWindow* window = part ? part->GetDisplayWindow() : nullptr;
    if (a2dCanvas* canvas = dynamic_cast<a2dCanvas*>(window))
        canvas->ZoomToShowAll(m_zoomoutCentered);
    else if (dynamic_cast<a2dCanvasSim*>(window))
    {
        part->SetMappingShowAll();
        part->Update(a2dUPDATE_ALL);
    }
    else
        wxFAIL_MSG("Zoomout needs an a2dCanvas or a2dCanvasSim window");
    a2dTheGeneralGlobal->RecordText(this, wxS("%s"), wxS("zoomout"));
}

void a2dStToolContr::ZoomUndo()
{
    if (m_zoomstack.empty())
    {
        Zoomout();
        return;
    }
    const a2dBoundingBox box = *m_zoomstack.front();
    m_zoomstack.pop_front();
    MapArea(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight());
}

void a2dStToolContr::PushZoomArea(const a2dBoundingBox& box)
{
    m_zoomstack.push_front(std::make_unique<a2dBoundingBox>(box));
}

void a2dStToolContr::ZoomWindow()
{
    if (!m_zoomTool)
        return;
    a2dSmrtPtr<a2dStTool> zoom = dynamic_cast<a2dStTool*>(m_zoomTool->Clone(clone_deep));
    if (!zoom)
        return;
    PushTool(zoom.Get());
    zoom->SetOneShot();
}

void a2dStToolContr::SetZoomFirst(bool zoomFirst)
{
    if (zoomFirst && !GetFirstTool() && m_zoomTool)
        SetTopTool(m_zoomTool.Get());
}

bool a2dStToolContr::RotateNinety(bool clockwise)
{
    a2dStTool* top = dynamic_cast<a2dStTool*>(GetFirstTool());
    return top ? top->RotateNinety(clockwise) : false;
}

bool a2dStToolContr::TriggerReStart(wxUint16 reason)
{
    a2dObjectEditTool* edit = dynamic_cast<a2dObjectEditTool*>(GetFirstTool());
    if (!edit)
        return false;
    edit->TriggerReStartEdit(reason);
    return true;
}

// ----------------------------------------------------------------------------
// mouse and keys
// ----------------------------------------------------------------------------

void a2dStToolContr::StopPanning()
{
    if (!m_panning)
        return;
    m_panning = false;
    a2dDrawingPart* part = GetDrawingPart();
    if (wxWindow* window = part ? part->GetDisplayWindow() : nullptr)
        if (window->HasCapture())
            window->ReleaseMouse();
    if (part)
        part->PopCursor();
}

void a2dStToolContr::OnMouseEvent(wxMouseEvent& event)
{
    m_mouse_x = event.GetX();
    m_mouse_y = event.GetY();
    SetStatusText(wxEmptyString, 0);

    a2dDrawingPart* part = GetDrawingPart();
    wxWindow* window = part ? part->GetDisplayWindow() : nullptr;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN)
    {
        if (window && !window->HasFocus())
            window->SetFocus();
        event.Skip();
        return;
    }
    if (type == wxEVT_MOTION && m_panning && event.ButtonIsDown(wxMOUSE_BTN_ANY))
    {
        a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
        a2dCanvas* canvas = dynamic_cast<a2dCanvas*>(window);
        if (drawer && canvas && drawer->GetScaleX() != 0.0 && drawer->GetScaleY() != 0.0)
            canvas->ScrollBy((m_pan_prev_x - m_mouse_x) / drawer->GetScaleX(),
                             (m_pan_prev_y - m_mouse_y) / drawer->GetScaleY());
        m_pan_prev_x = m_mouse_x;
        m_pan_prev_y = m_mouse_y;
        return;
    }
    if (type == wxEVT_RIGHT_DOWN && !event.LeftIsDown() && !m_panning)
    {
        if (part)
            part->PushCursor(a2dCanvasCursor(a2dCursorId_Hand));
        m_panning = true;
        if (window && !window->HasCapture())
            window->CaptureMouse();
        m_pan_start_x = m_pan_prev_x = m_mouse_x;
        m_pan_start_y = m_pan_prev_y = m_mouse_y;
        return;
    }
    if (type == wxEVT_RIGHT_UP && m_panning)
    {
        StopPanning();
        if (m_pan_start_x == m_pan_prev_x && m_pan_start_y == m_pan_prev_y)
        {
            // A click: the tools get the release first.
            a2dSmrtPtr<a2dStToolContr> hold = this;
            event.Skip(false);
            const bool taken = ProcessEventByTools(event);
            if (!taken && !(m_options & 0x2) && m_mousemenu && window)
                a2dGeneralGlobal::GetUiRunner()->PopupMenu(window, m_mousemenu, event.GetPosition());
        }
        event.Skip(false);
        return;
    }
    event.Skip();
}

void a2dStToolContr::OnMouseCaptureLost(wxMouseCaptureLostEvent& event)
{
    // Nobody sends the release any more.
    if (m_panning)
    {
        m_panning = false;
        if (a2dDrawingPart* part = GetDrawingPart())
            part->PopCursor();
        return;
    }
    event.Skip();
}

void a2dStToolContr::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

a2dCanvasCommandProcessor* a2dStToolContr::GetViewCommandProcessor() const
{
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    return drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
}

a2dRestrictionEngine* a2dStToolContr::GetViewRestrictionEngine() const
{
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    a2dHabitat* habitat = drawing && drawing->GetHabitat() ? drawing->GetHabitat()
                                                           : (a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr);
    return habitat ? habitat->GetRestrictionEngine() : nullptr;
}

namespace
{
// The drag tool that Ctrl pushes and pops; a move-pin tool does not count.
bool IsCtrlDragTool(a2dBaseTool* tool)
{
    return dynamic_cast<a2dDragTool*>(tool) && !dynamic_cast<a2dMovePinTool*>(tool);
}
} // namespace

void a2dStToolContr::OnKeyDown(wxKeyEvent& event)
{
    if (m_options & 0x1)
    {
        event.Skip();
        return;
    }
    a2dSmrtPtr<a2dStToolContr> hold = this;
    a2dBaseTool* top = GetFirstTool();
    const bool busyTop = top && top->GetBusy();
    const int code = event.GetKeyCode();
    a2dCanvasCommandProcessor* processor = GetViewCommandProcessor();
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    a2dHabitat* habitat = drawing && drawing->GetHabitat() ? drawing->GetHabitat()
                                                           : (a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr);
    a2dConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : nullptr;

    if (code != 0 && code == m_snapSuspendKey)
    {
        if (a2dRestrictionEngine* engine = GetViewRestrictionEngine())
            engine->SetAltDown(true);
        return;
    }
    switch (code)
    {
    case WXK_ESCAPE:
    {
        a2dStTool* st = dynamic_cast<a2dStTool*>(top);
        if (top && (!st || st->AllowPop()))
        {
            a2dSmrtPtr<a2dBaseTool> popped;
            PopTool(popped, true);
        }
        SetStatusText(wxEmptyString, 3);
        return;
    }
    case 'R':
    case 'r':
        if (!busyTop && generator)
        {
            generator->NextRouteMethod();
            return;
        }
        break;
    case 'T':
    case 't':
        if (!busyTop && generator)
        {
            generator->SetNoEditCopies(!generator->GetNoEditCopies());
            return;
        }
        break;
    case 'Y':
    case 'y':
        if (event.ControlDown())
        {
            if (processor && processor->CanRedo())
                processor->Redo();
            return;
        }
        break;
    case 'Z':
    case 'z':
        if (event.ControlDown())
        {
            if (processor)
            {
                // The processor asks no one itself: a busy drawing tool vetoes.
                if (event.ShiftDown())
                {
                    if (processor->CanRedo())
                        processor->Redo();
                }
                else if (processor->CanUndo())
                    processor->Undo();
            }
            return;
        }
        if (!busyTop && m_zoomTool)
        {
            a2dSmrtPtr<a2dStTool> zoom =
                dynamic_cast<a2dStTool*>(m_zoomTool->Clone(clone_deep));
            if (zoom)
                PushTool(zoom.Get());
            return;
        }
        break;
    case WXK_CONTROL:
        if (!busyTop && !IsCtrlDragTool(top))
        {
            a2dSmrtPtr<a2dDragTool> drag = new a2dDragTool(this);
            PushTool(drag.Get());
            drag->SetOneShot();
        }
        return;
    case WXK_NUMPAD_ENTER:
        Zoomout();
        return;
    case WXK_NUMPAD_ADD:
        if (event.ControlDown())
            ZoomIn2AtMouse();
        else
            ZoomIn2();
        return;
    case WXK_NUMPAD_SUBTRACT:
        if (event.ControlDown())
            ZoomOut2AtMouse();
        else
            ZoomOut2();
        return;
    default:
        break;
    }
    event.Skip();
}

void a2dStToolContr::OnKeyUp(wxKeyEvent& event)
{
    a2dBaseTool* top = GetFirstTool();
    if ((m_options & 0x1) || !top || top->GetBusy())
    {
        event.Skip();
        return;
    }
    const int code = event.GetKeyCode();
    if (code != 0 && code == m_snapSuspendKey)
    {
        if (a2dRestrictionEngine* engine = GetViewRestrictionEngine())
            engine->SetAltDown(false);
        return;
    }
    if (code == WXK_CONTROL && IsCtrlDragTool(top))
    {
        a2dSmrtPtr<a2dStToolContr> hold = this;
        a2dSmrtPtr<a2dBaseTool> popped;
        PopTool(popped, true);
        return;
    }
    if (code == WXK_F1)
        return;
    event.Skip();
}

void a2dStToolContr::OnUndo(wxCommandEvent&)
{
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    if (a2dCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr)
        if (processor->CanUndo())
            processor->Undo();
}

void a2dStToolContr::OnRedo(wxCommandEvent&)
{
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    if (a2dCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr)
        if (processor->CanRedo())
            processor->Redo();
}

void a2dStToolContr::OnEndTool(wxCommandEvent&)
{
    a2dStTool* top = dynamic_cast<a2dStTool*>(GetFirstTool());
    if (GetFirstTool() && (!top || top->AllowPop()))
    {
        a2dSmrtPtr<a2dStToolContr> hold = this;
        a2dSmrtPtr<a2dBaseTool> popped;
        PopTool(popped, true);
    }
}

void a2dStToolContr::OnZoomWindow(wxCommandEvent&)
{
    ZoomWindow();
}

void a2dStToolContr::OnZoomUndo(wxCommandEvent&)
{
    ZoomUndo();
}

void a2dStToolContr::OnZoomOut(wxCommandEvent&)
{
    Zoomout();
}

void a2dStToolContr::OnPanToXY(wxCommandEvent&)
{
    PanToMouse();
}

void a2dStToolContr::OnZoomOut2x(wxCommandEvent&)
{
    ZoomOut2();
}

void a2dStToolContr::OnZoomIn2x(wxCommandEvent&)
{
    ZoomIn2();
}

void a2dStToolContr::OnEditProperties(wxCommandEvent&)
{
    a2dSmrtPtr<a2dStToolContr> hold = this;
    a2dSmrtPtr<a2dPropertyTool> tool = new a2dPropertyTool(this);
    if (!PushTool(tool.Get()))
        return;
    tool->SetOneShot();
    // As if the user pressed on the object under the pointer.
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.m_x = m_mouse_x;
    press.m_y = m_mouse_y;
    press.SetLeftDown(true);
    if (a2dDrawingPart* part = GetDrawingPart())
        press.SetEventObject(part->GetDisplayWindow());
    ProcessEvent(press);
}

void a2dStToolContr::OnSetMenuStrings(a2dCommandProcessorEvent& event)
{
    event.Skip();
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    a2dCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (!processor || event.GetEventObject() != processor || !m_mousemenu)
        return;
    if (m_mousemenu->FindItem(Id_Undo))
    {
        m_mousemenu->SetLabel(Id_Undo, event.GetUndoMenuLabel());
        m_mousemenu->Enable(Id_Undo, event.CanUndo());
    }
    if (m_mousemenu->FindItem(Id_Redo))
    {
        m_mousemenu->SetLabel(Id_Redo, event.GetRedoMenuLabel());
        m_mousemenu->Enable(Id_Redo, event.CanRedo());
    }
}

#include "canvas/a2dStToolContr.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include "canvas/a2dArtProvider.h"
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
    PopAllTools(true);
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
    wxASSERT_MSG(wxDynamicCast(tool, a2dStTool), "Only a2dStTool can be pushed into a2dStToolContr, and not NULL");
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
    a2dCanvasObject* shown = value ? wxDynamicCast(value->GetRefObjectOrNull(), a2dCanvasObject) : nullptr;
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

// Zooming, panning, the keys and the popup entries other than undo and redo come
// with the controller's view handling; until then they pass every event on.

void a2dStToolContr::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

void a2dStToolContr::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dStToolContr::OnKeyDown(wxKeyEvent& event)
{
    event.Skip();
}

void a2dStToolContr::OnKeyUp(wxKeyEvent& event)
{
    event.Skip();
}

void a2dStToolContr::OnUndo(wxCommandEvent&)
{
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    if (a2dCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr)
        processor->Undo();
}

void a2dStToolContr::OnRedo(wxCommandEvent&)
{
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    if (a2dCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr)
        processor->Redo();
}

void a2dStToolContr::OnEndTool(wxCommandEvent& event)
{
    event.Skip();
}

void a2dStToolContr::OnZoomWindow(wxCommandEvent& event)
{
    event.Skip();
}

void a2dStToolContr::OnZoomUndo(wxCommandEvent& event)
{
    event.Skip();
}

void a2dStToolContr::OnZoomOut(wxCommandEvent& event)
{
    event.Skip();
}

void a2dStToolContr::OnPanToXY(wxCommandEvent& event)
{
    event.Skip();
}

void a2dStToolContr::OnZoomOut2x(wxCommandEvent& event)
{
    event.Skip();
}

void a2dStToolContr::OnZoomIn2x(wxCommandEvent& event)
{
    event.Skip();
}

void a2dStToolContr::OnEditProperties(wxCommandEvent& event)
{
    event.Skip();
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

#include "canvas/a2dDragMultiTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"


typedef void (wxEvtHandler::*a2dComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*a2dCommandEventFunction)(a2dCommandProcessorEvent&);

wxIMPLEMENT_CLASS(a2dDragMultiTool, a2dStTool);
wxIMPLEMENT_CLASS(a2dDragMultiNewTool, a2dDragMultiTool);
wxIMPLEMENT_CLASS(a2dCopyMultiTool, a2dDragMultiTool);

a2dDragMultiTool::a2dDragMultiTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
}

a2dCopyMultiTool::a2dCopyMultiTool(a2dStToolContr* controller)
    : a2dDragMultiTool(controller)
{
}

a2dDragMultiNewTool::a2dDragMultiNewTool(a2dStToolContr* controller, const a2dCanvasObjectList& objects)
    : a2dDragMultiTool(controller)
{
    for (const a2dCanvasObjectPtr& object : objects)
        m_newObjects.push_back(object.Get());
}

a2dDragMultiNewTool::~a2dDragMultiNewTool() = default;

wxBEGIN_EVENT_TABLE(a2dDragMultiTool, a2dStTool)
    EVT_KEY_DOWN(a2dDragMultiTool::OnKeyDown)
    EVT_KEY_UP(a2dDragMultiTool::OnKeyUp)
    EVT_CHAR(a2dDragMultiTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDragMultiTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dDragMultiTool::OnKeyDown(wxKeyEvent& event)
{
    event.Skip();
}

void a2dDragMultiTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dDragMultiTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

wxBEGIN_EVENT_TABLE(a2dDragMultiNewTool, a2dDragMultiTool)
    EVT_ENTER_WINDOW(a2dDragMultiNewTool::OnEnterWindow)
    EVT_MOUSE_EVENTS(a2dDragMultiNewTool::OnMouseEvent)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, wxEVENT_HANDLER_CAST(a2dComEventFunction, a2dDragMultiNewTool::OnComEvent))
wxEND_EVENT_TABLE()

void a2dDragMultiNewTool::OnEnterWindow(wxMouseEvent& event)
{
    event.Skip();
}

void a2dDragMultiNewTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

void a2dDragMultiNewTool::OnComEvent(a2dComEvent& event)
{
    event.Skip();
}

wxBEGIN_EVENT_TABLE(a2dCopyMultiTool, a2dDragMultiTool)
    EVT_CHAR(a2dCopyMultiTool::OnChar)
    EVT_MOUSE_EVENTS(a2dCopyMultiTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dCopyMultiTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

// The release of an arrow key ends one keyboard move as one step.
void a2dDragMultiTool::OnKeyUp(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (GetActive() && m_busy && code >= WXK_LEFT && code <= WXK_DOWN)
        FinishBusyMode(true);
    else
        event.Skip();
}

void a2dCopyMultiTool::AdjustDragOffset(double& dx, double& dy)
{
    a2dLengthenCopyShift(dx, dy, m_minCopyDistance);
}

void a2dCopyMultiTool::OnChar(wxKeyEvent& event)
{
    if (!(m_busy && event.GetKeyCode() == WXK_SPACE))
        event.Skip();
}

void a2dDragMultiNewTool::AdjustRenderOptions()
{
    a2dDragMultiTool::AdjustRenderOptions();
    m_renderOriginal = false;
}

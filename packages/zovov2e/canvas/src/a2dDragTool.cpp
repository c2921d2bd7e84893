#include "canvas/a2dDragTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

#include "artbase/a2dStockStyles.h"

#include <cmath>

typedef void (wxEvtHandler::*a2dComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*a2dCommandEventFunction)(a2dCommandProcessorEvent&);

wxIMPLEMENT_CLASS(a2dDragTool, a2dStTool);
wxIMPLEMENT_CLASS(a2dDragOrgTool, a2dStTool);
wxIMPLEMENT_CLASS(a2dDragNewTool, a2dDragTool);
wxIMPLEMENT_CLASS(a2dCopyTool, a2dDragTool);

namespace
{
// Drag tools show the edit copy's outline with a red dotted pixel line.
void SetDragStyle(a2dBaseTool& tool)
{
    if (a2dStockTransparentFill)
        tool.SetFill(*a2dStockTransparentFill);
    tool.SetStroke(a2dStroke(wxColour(255, 0, 0), 1, a2dSTROKE_DOT));
}
} // namespace

a2dDragTool::a2dDragTool(a2dStToolContr* controller, bool, double, double)
    : a2dStTool(controller)
{
    SetDragStyle(*this);
}

a2dDragOrgTool::a2dDragOrgTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
    SetDragStyle(*this);
}

a2dDragNewTool::a2dDragNewTool(a2dStToolContr* controller, a2dCanvasObject* templateObject,
                               const a2dMenuIdItem& menu)
    : a2dDragTool(controller), m_template(templateObject)
{
    SetInitiatingMenu(&menu);
}

a2dDragNewTool::~a2dDragNewTool() = default;

a2dCopyTool::a2dCopyTool(a2dStToolContr* controller, bool, double, double)
    : a2dDragTool(controller)
{
}

wxBEGIN_EVENT_TABLE(a2dCopyTool, a2dDragTool)
    EVT_MOUSE_EVENTS(a2dCopyTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dCopyTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

wxBEGIN_EVENT_TABLE(a2dDragTool, a2dStTool)
    EVT_MOUSE_EVENTS(a2dDragTool::OnMouseEvent)
    EVT_CHAR(a2dDragTool::OnChar)
wxEND_EVENT_TABLE()

void a2dDragTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

void a2dDragTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

wxBEGIN_EVENT_TABLE(a2dDragOrgTool, a2dStTool)
    EVT_MOUSE_EVENTS(a2dDragOrgTool::OnMouseEvent)
    EVT_CHAR(a2dDragOrgTool::OnChar)
wxEND_EVENT_TABLE()

void a2dDragOrgTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

void a2dDragOrgTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

wxBEGIN_EVENT_TABLE(a2dDragNewTool, a2dDragTool)
    EVT_ENTER_WINDOW(a2dDragNewTool::OnEnterWindow)
    EVT_MOUSE_EVENTS(a2dDragNewTool::OnMouseEvent)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, wxEVENT_HANDLER_CAST(a2dComEventFunction, a2dDragNewTool::OnComEvent))
    EVT_CHAR(a2dDragNewTool::OnChar)
wxEND_EVENT_TABLE()

void a2dDragNewTool::OnEnterWindow(wxMouseEvent& event)
{
    event.Skip();
}

void a2dDragNewTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

void a2dDragNewTool::OnComEvent(a2dComEvent& event)
{
    event.Skip();
}

void a2dDragNewTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dLengthenCopyShift(double& dx, double& dy, double minimum)
{
    const double squared = dx * dx + dy * dy;
    if (squared >= minimum * minimum)
        return;
    if (dx == 0.0 && dy == 0.0)
    {
        dx = minimum;
        dy = minimum * 0.5;
        return;
    }
    const double length = std::sqrt(squared);
    dx = dx * minimum / length;
    dy = dy * minimum / length;
}

void a2dCopyTool::AdjustDragOffset(double& dx, double& dy)
{
    a2dLengthenCopyShift(dx, dy, m_copyMinDistance);
}

void a2dDragNewTool::AdjustRenderOptions()
{
    a2dDragTool::AdjustRenderOptions();
    m_renderOriginal = false;
}

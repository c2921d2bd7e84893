#include "canvas/a2dSelectTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

#include "canvas/a2dHabitat.h"

wxIMPLEMENT_CLASS(a2dSelectTool, a2dStTool);

a2dSelectTool::a2dSelectTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
    if (a2dHabitat* habitat = GetToolHabitat())
    {
        m_stroke = habitat->GetSelectStroke();
        m_fill = habitat->GetSelectFill();
    }
}

wxBEGIN_EVENT_TABLE(a2dSelectTool, a2dStTool)
    EVT_CHAR(a2dSelectTool::OnChar)
    EVT_MOUSE_EVENTS(a2dSelectTool::OnMouseEvent)
    EVT_KEY_DOWN(a2dSelectTool::OnKeyDown)
    EVT_KEY_UP(a2dSelectTool::OnKeyUp)
wxEND_EVENT_TABLE()

void a2dSelectTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dSelectTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

// Shift belongs to the selection gestures here: it must not switch on the stack
// tool's orthogonal snapping.
void a2dSelectTool::OnKeyDown(wxKeyEvent& event)
{
    if (!(GetActive() && event.ShiftDown()))
        event.Skip();
}

void a2dSelectTool::OnKeyUp(wxKeyEvent& event)
{
    if (!(GetActive() && event.ShiftDown()))
        event.Skip();
}

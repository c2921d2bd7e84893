#include "canvas/a2dMovePinTool.h"

#include "canvas/a2dPin.h"

// The record names a2dStTool, not a2dDragTool: the controller's Ctrl handling and
// other kind-of tests must not take a pin move for a drag.
wxIMPLEMENT_CLASS(a2dMovePinTool, a2dStTool);

wxBEGIN_EVENT_TABLE(a2dMovePinTool, a2dDragTool)
    EVT_MOUSE_EVENTS(a2dMovePinTool::OnMouseEvent)
    // The drag tool's character handler, bound again.
    EVT_CHAR(a2dMovePinTool::OnChar)
wxEND_EVENT_TABLE()

a2dMovePinTool::a2dMovePinTool(a2dStToolContr* controller, a2dPin* pin, double, double, bool)
    : a2dDragTool(controller), m_pin(pin)
{
}

a2dMovePinTool::~a2dMovePinTool() = default;

a2dPin* a2dMovePinTool::GetPin() const
{
    return wxDynamicCast(m_pin.Get(), a2dPin);
}

void a2dMovePinTool::AdjustRenderOptions()
{
    a2dDragTool::AdjustRenderOptions();
    m_renderOriginal = false;
}

void a2dMovePinTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

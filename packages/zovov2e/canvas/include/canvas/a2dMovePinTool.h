// a2dMovePinTool: moves one pin of an object, the wires joined to it following. The
// pin handle, dragging and rewiring come later. Its class record names a2dStTool as
// base: kind-of tests do not count it as a drag tool.
#pragma once

#include "canvas/a2dDragTool.h"

class a2dPin;

class a2dMovePinTool : public a2dDragTool
{
    wxDECLARE_CLASS(a2dMovePinTool);
    wxDECLARE_EVENT_TABLE();

public:
    // pin: the pin to move at world point (x, y), or none to take the pin under the
    // pointer; rewire: disconnect it from a non-wire partner first.
    explicit a2dMovePinTool(a2dStToolContr* controller, a2dPin* pin = nullptr, double x = 0.0, double y = 0.0,
                            bool rewire = false);
    ~a2dMovePinTool() override;
    bool IsInterruptible() const override { return !m_busy; }
    // The moved pin's object stays hidden while the tool works.
    void AdjustRenderOptions() override;

    a2dPin* GetPin() const;

protected:
    void OnMouseEvent(wxMouseEvent& event);

    a2dCanvasObjectPtr m_pin;
};

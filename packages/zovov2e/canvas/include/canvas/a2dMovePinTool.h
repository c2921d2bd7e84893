// a2dMovePinTool: moves or rewires one pin, in practice a wire end: a small square
// handle carrying a copy of the pin, linked into the pin's connections, is dragged
// with the machinery of a2dDragTool; on release the pin is connected to a pin found
// there. Its class record names a2dStTool as base: kind-of tests do not count it
// as a drag tool.
#pragma once

#include "canvas/a2dDragTool.h"

class a2dPin;
class a2dRectC;

class a2dMovePinTool : public a2dDragTool
{
    wxDECLARE_CLASS(a2dMovePinTool);
    wxDECLARE_EVENT_TABLE();

public:
    // pin: the pin to move from world point (x, y) at once, or none to wait for a
    // press on a pin; rewire: disconnect it from a non-wire partner first.
    explicit a2dMovePinTool(a2dStToolContr* controller, a2dPin* pin = nullptr, double x = 0.0, double y = 0.0,
                            bool rewire = false);
    ~a2dMovePinTool() override;
    bool IsInterruptible() const override { return !m_busy; }

    bool EnterBusyMode() override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    void AbortBusyMode() override;
    // A busy move is always aborted, whatever abort says.
    void FinishOrAbort(bool abort) override;
    // The moved pin's object stays hidden while the tool works.
    void AdjustRenderOptions() override;

    a2dPin* GetPin() const;

protected:
    void OnMouseEvent(wxMouseEvent& event);
    // The handle with its linked pin copy at the world point (x, y).
    void BuildHandle(double x, double y, bool styled);
    // Closes the tool's group and undoes it: a start that failed after changes.
    void UndoOpenGroup();

    a2dSmrtPtr<a2dPin> m_pin;
    a2dSmrtPtr<a2dRectC> m_handle;
    a2dSmrtPtr<a2dPin> m_handlePin;
};

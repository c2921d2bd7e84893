// a2dDrawWirePolylineLTool: draws a wire from pin to pin. A click on a pin (or on a
// point of a wire where a pin can be made) creates a wire through the connection
// generator of the pin's class; every further click adds a vertex, with a corner
// vertex in the orthogonal modes, and a click on a pin that accepts the free end
// connects it there and ends the wire. A double click or a right release ends it
// with a free end. All in one group "create connection".
#pragma once

#include "canvas/a2dDrawPolylineLTool.h"

class a2dPin;
class a2dPinClass;

class a2dDrawWirePolylineLTool : public a2dDrawPolylineLTool
{
    wxDECLARE_CLASS(a2dDrawWirePolylineLTool);
    wxDECLARE_EVENT_TABLE();

public:
    // Its own row of the group names, not the polygon tool's.
    wxString GetCommandGroupName() const override { return a2dStTool::GetCommandGroupName(); }
    explicit a2dDrawWirePolylineLTool(a2dStToolContr* controller);

    // Deactivated: the generator's pins go back to their normal state.
    void SetActive(bool active = true) override;
    // The pins restored, then the drawing tool's finishing with the group closed.
    void FinishBusyMode(bool closeCommandGroup = true) override;
    void AbortBusyMode() override;
    // Always the render options of render mode 3.
    void AdjustRenderOptions() override;

    // 0 direct, 1 orthogonal starting horizontally, 2 orthogonal starting vertically.
    void SetPolylineMode(int mode);
    int GetPolylineMode() const { return m_polylineMode; }
    // How the start pin's class is chosen: 0 the generator's answer, 1, 2 and 4 the
    // pin's own class; 3 and above 4 accept no start pin.
    void SetPinClassMode(int mode) { m_pinClassMode = mode; }
    int GetPinClassMode() const { return m_pinClassMode; }
    // A wire started or ended on a dynamic pin of another wire splits that wire.
    void SetSplitWires(bool split) { m_splitWires = split; }
    bool GetSplitWires() const { return m_splitWires; }

protected:
    void OnMouseEvent(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    // Whether a vertex may be undone: unlike the polygon's, even the first.
    void OnCanUndoEvent(a2dCommandProcessorEvent& event);
    void OnIdle(wxIdleEvent& event);

    // A "SetCursor" command never starts a plain polyline here.
    bool FollowsSetCursor() const override { return false; }

    // The point through the tool's own snap features.
    void SnapOwn(double& x, double& y) const;
    a2dPin* FindStartPin(double x, double y);
    // The moving end pin of the wire ("begin" when reversed), or of its edit copy.
    a2dPin* MovingEndPin(a2dCanvasObject* wire) const;
    void RestorePins();
    void StartWire();
    void RubberBand();
    void Hover();
    void AddVertexOrEnd();
    // The wire an ordinary object again, the generator's pins restored.
    void SettleWire();
    // Finish, or abort when the pointer is within the handle size of the start.
    void FinishOrAbortByStart();
    // Ends an attempt that opened the group but made no wire, or whose busy mode was
    // refused: the group is closed and undone.
    void UndoAttempt();
    // The pointer snapped, "end" recorded, the wire settled, then finished or aborted
    // by the start.
    void EndAtPointer();
    void RemoveRepeatedVertices();
    // A fresh edit copy without pins, its corner (when on) and its moving point
    // appended.
    void RenewWireCopy(double cornerX, double cornerY, double x, double y);
    // The moving end pin to the copy's moving point.
    void PinAtMovingPoint();
    // After an undo or redo of a vertex: the copy at the wire's last vertex.
    void RebuildEditCopy() override;

    int m_pinClassMode = 0;
    a2dPinClass* m_startPinClass = nullptr;
    a2dPinClass* m_endPinClass = nullptr;
    bool m_splitWires = true;
    int m_startPosX = 0;
    int m_startPosY = 0;
    int m_pressX = 0;
    int m_pressY = 0;
    bool m_ignoreNextLeftUp = false;
    a2dSmrtPtr<a2dLineSegment> m_corner;
    int m_polylineMode = 0;
    bool m_cornerOn = false;
    bool m_horizontalFirst = true;
    double m_cornerX = 0.0;
    double m_cornerY = 0.0;
};

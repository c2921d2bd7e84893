// a2dCopyTool: drags a copy of an object; the release adds the copy to the drawing
// in one group "Copy" and leaves the original where it is. The copy stays at least
// the minimum copy distance away from the original.
#pragma once

#include "canvas/a2dDragTool.h"

class a2dCopyTool : public a2dDragTool
{
    wxDECLARE_CLASS(a2dCopyTool);
    wxDECLARE_EVENT_TABLE();

public:
    // startNow: copy the topmost object at the world point (x, y) at once.
    explicit a2dCopyTool(a2dStToolContr* controller, bool startNow = false, double x = 0.0, double y = 0.0);

    bool EnterBusyMode() override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    bool CreateToolObjects() override;

    // A shift shorter than the minimum copy distance is lengthened to it along its
    // own direction (none: (m, m/2)), so that the copy never covers the original.
    void AdjustDragOffset(double& dx, double& dy) override;
    void SetCopyMinDistance(double distance) { m_copyMinDistance = distance; }
    double GetCopyMinDistance() const { return m_copyMinDistance; }
    // Clone options of the committed copy: 7 when shallow, else 0x84.
    void SetShallowClone(bool shallow) { m_shallowClone = shallow; }
    bool GetShallowClone() const { return m_shallowClone; }

protected:
    void OnMouseEvent(wxMouseEvent& event);
    // Starts copying the object at the world point; the copy is shown at once.
    bool StartCopy(double x, double y);

    bool m_shallowClone = true;
    // World units; the habitat's when the tool is made.
    double m_copyMinDistance = 5.0;
};

// a2dCopyMultiTool: adds copies of the selected objects to the drawing, makes them
// the selection and drags them like a2dDragMultiTool, all in one group "Copy
// multiple objects". The copies land at least the minimum copy distance away.
#pragma once

#include "canvas/a2dDragMultiTool.h"

class a2dCopyMultiTool : public a2dDragMultiTool
{
    wxDECLARE_CLASS(a2dCopyMultiTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dCopyMultiTool(a2dStToolContr* controller);

    // Copies the selection and starts dragging the copies with the copy of object
    // leading; false, the drawing unchanged, when it cannot start.
    bool StartDragging(int x, int y, a2dCanvasObject* object);

    // As a2dCopyTool's: a shift shorter than the minimum copy distance is lengthened.
    void AdjustDragOffset(double& dx, double& dy) override;
    void SetMinCopyDistance(double distance) { m_minCopyDistance = distance; }
    double GetMinCopyDistance() const { return m_minCopyDistance; }

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

    // World units; the habitat's when the tool is made.
    double m_minCopyDistance = 5.0;
};

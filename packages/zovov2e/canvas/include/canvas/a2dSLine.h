// a2dSLine: a straight line between two points. Its XML form, line ends and editing
// come with the canvas primitives.
#pragma once

#include "canvas/a2dCanvasObject.h"

class a2dSLine : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dSLine);

public:
    a2dSLine();
    // The points in the line's own coordinates; the line's matrix starts as identity.
    a2dSLine(double x1, double y1, double x2, double y2, double contourwidth = 0.0);
    a2dSLine(const a2dSLine& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    double GetX1() const { return m_x1; }
    double GetY1() const { return m_y1; }
    double GetX2() const { return m_x2; }
    double GetY2() const { return m_y2; }
    void SetPoints(double x1, double y1, double x2, double y2);
    void SetContourWidth(double width) override;
    double GetContourWidth() const override { return m_contourwidth; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;

    double m_x1 = 0.0;
    double m_y1 = 0.0;
    double m_x2 = 0.0;
    double m_y2 = 0.0;
    double m_contourwidth = 0.0;
};

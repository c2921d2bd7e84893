// a2dRect: a rectangle with optionally rounded corners, placed by its minimum corner.
// Its XML form, editing and contour outline come with the canvas primitives.
#pragma once

#include "canvas/a2dCanvasObject.h"

class a2dRect : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dRect);

public:
    a2dRect();
    // The minimum corner at (x, y); a negative radius rounds the corners inwards.
    a2dRect(double x, double y, double w, double h, double radius = 0.0, double contourwidth = 0.0);
    a2dRect(const a2dRect& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }
    void SetWidth(double w);
    void SetHeight(double h);
    double GetRadius() const { return m_radius; }
    void SetRadius(double radius);
    void SetContourWidth(double width) override;
    double GetContourWidth() const override { return m_contourwidth; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;

    double m_width = 0.0;
    double m_height = 0.0;
    double m_radius = 0.0;
    double m_contourwidth = 0.0;
};

// a2dArrow: the arrow head drawn at the ends of lines, polylines and wires. Its tip
// is at the origin and its body runs along the positive x axis: the barbs at
// (l1, +-b/2), the middle of the base at (l2, 0). l2 below l1 indents the base,
// l2 = l1 gives a triangle and l2 = 0 an open V.
#pragma once

#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasObject.h"

class a2dVpath;

class a2dArrow : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dArrow);

public:
    a2dArrow();
    // The local matrix becomes the translation (x, y).
    a2dArrow(double x, double y, double l1, double l2, double b, bool spline = false);
    a2dArrow(const a2dArrow& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    // Moves the arrow to (x, y) without snapping; both setters set it pending.
    void Set(double x, double y, double l1, double l2, double b, bool spline = false);
    void Set(double l1, double l2, double b, bool spline = false);

    double GetL1() const { return m_l1; }
    double GetL2() const { return m_l2; }
    double GetBase() const { return m_b; }
    bool GetSpline() const { return m_spline; }

    // One closed path over the four outline points, contour width 0.
    a2dCanvasObjectList* ConvertToVpaths(bool transform = true) override;
    // The four outline points; returnIsPolygon becomes true.
    a2dVertexList* GetAsVertexList(bool& returnIsPolygon, bool transform = true) const override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // (0, -b/2) to (l1, b/2): the base middle and the stroke do not widen it.
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    // The outline as a polygon, without spline, within the hit margin and the stroke.
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    // "l1" and "l2" are required.
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    // The tip, the barb (l1, b/2), the base middle and the barb (l1, -b/2).
    a2dVertexArray Outline() const;
    a2dVpath* MakePath() const;

    double m_l1 = 40.0;
    double m_l2 = 20.0;
    double m_b = 10.0;
    bool m_spline = false;
};

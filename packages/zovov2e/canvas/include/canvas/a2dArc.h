// a2dArc: a circular arc around the object's origin, from its start point
// counter-clockwise (y up) to the direction of its end point, drawn as a pie or as a
// chord, or as a band of a contour width. In edit mode 1 handles drag its radius and
// its two angles; Tab switches to the standard handles and back.
#pragma once

#include "canvas/a2dCanvasObject.h"

class a2dHandleMouseEvent;
class a2dVpath;

class a2dArc : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dArc);
    wxDECLARE_EVENT_TABLE();

public:
    a2dArc();
    // Centred at (xc, yc); angles in degrees.
    a2dArc(double xc, double yc, double radius, double start, double end, bool chord = false,
           double contourwidth = 0.0);
    // All points in the parent's frame; the end point only gives the end direction.
    a2dArc(double x1, double y1, double x2, double y2, double xc, double yc, bool chord, double contourwidth);
    a2dArc(const a2dArc& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    double GetX1() const { return m_x1; }
    double GetY1() const { return m_y1; }
    double GetX2() const { return m_x2; }
    double GetY2() const { return m_y2; }
    bool GetChord() const { return m_chord; }
    // Sets the object pending.
    void SetChord(bool chord);

    // The distance of the start point from the centre.
    double GetRadius() const;
    // Both points at that distance in their own directions; leaves pending to the caller,
    // as do the angle setters and SetFromThreePoints.
    void SetRadius(double radius);
    // Radians; 0 for a point at the centre.
    double GetStartAngle() const;
    double GetEndAngle() const;
    void SetStartAngle(double angle);
    // At the start point's distance.
    void SetEndAngle(double angle);
    // Counter-clockwise from start to end, in (0, 2 pi]; 2 pi when both points coincide.
    double GetSweep() const;
    // The point on the arc halfway through its sweep, in the object's frame.
    wxPoint2DDouble GetMidPoint() const;
    // The arc from (x1, y1) through (xm, ym) to (x2, y2), points in the parent's frame:
    // centre and matrix translation follow; the order turns when the middle point is not
    // on the counter-clockwise way.
    void SetFromThreePoints(double x1, double y1, double xm, double ym, double x2, double y2);

    void SetContourWidth(double width) override;
    double GetContourWidth() const override { return m_contourwidth; }

    // One vector path: the arc in steps of 2 pi / 128, a pie closed over the centre.
    a2dCanvasObjectList* ConvertToVpaths(bool transform = true) override;
    // That path cut into straight vertices; returnIsPolygon becomes true.
    a2dVertexList* GetAsVertexList(bool& returnIsPolygon, bool transform = true) const override;
    // Mode 1: the handles "_radius_", "startangle", "endangle" and the guide "around";
    // other modes the standard handles with rotation and skew.
    bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle) override;

    A2D_DECLARE_PROPERTY_IDS()
    static void InitializePropertyIds();
    static a2dPropertyIdDouble* PROPID_X1;
    static a2dPropertyIdDouble* PROPID_X2;
    static a2dPropertyIdDouble* PROPID_Y1;
    static a2dPropertyIdDouble* PROPID_Y2;
    static a2dPropertyIdDouble* PROPID_StartAngle;
    static a2dPropertyIdDouble* PROPID_EndAngle;
    static a2dPropertyIdBool* PROPID_Chord;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // The whole circle, grown by half the contour width unless flag bit 0 asks for the
    // bare shape.
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    // In the parent's frame only what the arc reaches: its ends, the centre and the
    // extremes of the mapped circle that lie on the arc.
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    // On the edit copy in mode 1: dragging a handle sets the radius or an angle
    // (snapped by the habitat's angle rules); the release submits it with the matrix as
    // one undo step.
    void OnHandleEvent(a2dHandleMouseEvent& event);
    void OnHandleEventEntry(wxEvent& event);
    // On the edit copy: Tab switches the edit mode between 0 and 1.
    void OnChar(wxKeyEvent& event);

    // The arc's path in the object's frame.
    a2dVpath* MakePath() const;

    bool m_chord = false;
    double m_x1 = 0.0;
    double m_y1 = 0.0;
    double m_x2 = 0.0;
    double m_y2 = 0.0;
    double m_contourwidth = 0.0;
};

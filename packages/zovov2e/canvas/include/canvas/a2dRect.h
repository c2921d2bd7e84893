// a2dRect: the rectangle from its origin to (width, height) with a rounding radius
// (positive rounds outward, negative cuts the corners inside the box) and a contour
// width (the outline becomes a band of that width). Edit modes 1 and 2 edit its
// size, rounding, rotation and skew by its own handles; mode 1 keeps the rounding in
// proportion to the smaller side.
#pragma once

#include "canvas/a2dWH.h"

class a2dHandleMouseEvent;

class a2dRect : public a2dWH
{
    wxDECLARE_DYNAMIC_CLASS(a2dRect);
    wxDECLARE_EVENT_TABLE();

public:
    a2dRect();
    // The origin at (x, y).
    a2dRect(double x, double y, double w, double h, double radius = 0.0, double contourwidth = 0.0);
    // The origin at point1; width and height towards point2 (either may be negative).
    a2dRect(const wxPoint2DDouble& point1, const wxPoint2DDouble& point2, double radius = 0.0,
            double contourwidth = 0.0);
    // The origin at the box's minimum corner.
    a2dRect(const a2dBoundingBox& box, double radius = 0.0, double contourwidth = 0.0);
    a2dRect(const a2dRect& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    double GetRadius() const { return m_radius; }
    void SetRadius(double radius);
    void SetContourWidth(double width) override;
    double GetContourWidth() const override { return m_contourwidth; }

    // Generated pins: "pinc" in the middle, "pin1" ... "pin8" around from the origin,
    // up the side x = 0 first; a name is added only while no unconnected pin has it.
    bool GeneratePins(a2dPinClass* pinClass, a2dConnectTask task, double x, double y,
                      double margin = 0.0) override;
    // The outline: four lines, the ring of a band, or with a radius four arcs between
    // them as a band of the contour width.
    a2dCanvasObjectList* ConvertToVpaths(bool transform = true) override;
    // The outline, arcs cut into lines within the habitat's accuracy; always closed.
    a2dVertexList* GetAsVertexList(bool& returnIsPolygon, bool transform = true) const override;
    // Modes 1 and 2: the guide "around", eight sizing handles, the rounding handle when
    // "AllowRounding" (true when the object carries no value), rotation and skew
    // handles when allowed. Other modes: the standard handles.
    bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle) override;

    A2D_DECLARE_PROPERTY_IDS()
    static void InitializePropertyIds();
    static a2dPropertyIdDouble* PROPID_Radius;
    static a2dPropertyIdBool* PROPID_AllowRounding;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // Flag bit 0 asks for the bare box; otherwise grown by an outward radius and by
    // half the contour width.
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    // The box, grown by an outward radius, picked within the hit margin, the stroke's
    // half width and the whole contour width.
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    // On the edit copy in modes 1 and 2: a drag resizes, rounds, turns or skews the
    // copy; the release submits matrix, size and radius as one undo step.
    void OnHandleEvent(a2dHandleMouseEvent& event);
    void OnHandleEventEntry(wxEvent& event);
    // Moves the copy's handles and guides to the current size.
    void PlaceEditChildren();

    // The outline's segments, in the object's frame or mapped through its matrix.
    a2dVpath* MakeOutline(bool transform) const;

    double m_radius = 0.0;
    double m_contourwidth = 0.0;
    // min(|width|, |height|) / radius while editing keeps the rounding in proportion.
    double m_roundingRatio = 1.0;
};

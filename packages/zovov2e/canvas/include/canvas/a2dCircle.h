// a2dCircle: the circle of a radius around the object's origin: a disc outlined by
// the stroke, or with a contour width a ring of that width centred on the circle. In
// edit mode 1 a handle on the circle drags its radius.
#pragma once

#include "canvas/a2dCanvasObject.h"

class a2dHandleMouseEvent;
class a2dVpath;

class a2dCircle : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dCircle);
    wxDECLARE_EVENT_TABLE();

public:
    a2dCircle();
    // Centred at (x, y).
    a2dCircle(double x, double y, double radius, double contourwidth = 0.0);
    a2dCircle(const a2dCircle& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    double GetRadius() const { return m_radius; }
    // Sets the object pending.
    void SetRadius(double radius);
    void SetContourWidth(double width) override;
    double GetContourWidth() const override { return m_contourwidth; }

    // "pinc" at the centre, "pin1" ... "pin8" around from the top, clockwise.
    bool GeneratePins(a2dPinClass* pinClass, a2dConnectTask task, double x, double y,
                      double margin = 0.0) override;
    // Two half circles; a ring runs round the outer circle and back round the inner one.
    a2dCanvasObjectList* ConvertToVpaths(bool transform = true) override;
    // That outline cut into lines within the habitat's accuracy; always closed.
    a2dVertexList* GetAsVertexList(bool& returnIsPolygon, bool transform = true) const override;
    // Mode 1: the handle "__radius__" and the guide "around"; other modes the standard
    // handles, without children, with rotation and skew.
    bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle) override;

    A2D_DECLARE_PROPERTY_IDS()
    static void InitializePropertyIds();
    static a2dPropertyIdDouble* PROPID_Radius;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // Grown by half the contour width unless flag bit 0 asks for the bare circle.
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    // The exact box of the mapped circle.
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    // A disc, or with a contour width a ring: nothing inside the ring is hit.
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    // "radius" is required.
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    // On the edit copy in mode 1: dragging "__radius__" sets the radius; the release
    // submits the matrix and the radius as one undo step.
    void OnHandleEvent(a2dHandleMouseEvent& event);
    void OnHandleEventEntry(wxEvent& event);

    a2dVpath* MakeOutline() const;

    double m_radius = 0.0;
    double m_contourwidth = 0.0;
};

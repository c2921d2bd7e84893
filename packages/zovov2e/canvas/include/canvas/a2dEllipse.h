// a2dEllipse: the axis-parallel ellipse of width by height centred on the object's
// origin, filled, or with a contour width a band along its outline. It is edited
// with the standard handles (the box handles of a2dWH in mode 1).
#pragma once

#include "canvas/a2dWHCenter.h"

class a2dVpath;

class a2dEllipse : public a2dWHCenter
{
    wxDECLARE_DYNAMIC_CLASS(a2dEllipse);

public:
    a2dEllipse();
    a2dEllipse(double xc, double yc, double width, double height, double contourwidth = 0.0);
    a2dEllipse(const a2dEllipse& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    void SetContourWidth(double width) override;
    double GetContourWidth() const override { return m_contourwidth; }

    // "pinc" at the centre, "pin1" ... "pin8" around from the top, clockwise.
    bool GeneratePins(a2dPinClass* pinClass, a2dConnectTask task, double x, double y,
                      double margin = 0.0) override;
    // 128 points of the outline from (width/2, 0), clockwise; the path carries the
    // contour width.
    a2dCanvasObjectList* ConvertToVpaths(bool transform = true) override;
    a2dVertexList* GetAsVertexList(bool& returnIsPolygon, bool transform = true) const override;
    // Every mode: the standard handles, without children, with rotation and skew.
    bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    // The exact box of the mapped ellipse.
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    // The ellipse whatever the contour width; never hit with a side of 0.
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    a2dVpath* MakeOutline() const;

    double m_contourwidth = 0.0;
};

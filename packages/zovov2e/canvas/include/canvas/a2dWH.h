// a2dWH: the abstract base of the objects described by a width and a height from their
// local origin; the shape spans (0, 0) to (width, height), either may be negative.
// Position, rotation and skew live in the local matrix. Edited with the standard
// handles, which in mode 1 scale, turn and skew the local matrix.
#pragma once

#include "canvas/a2dCanvasObject.h"

class a2dVpath;

class a2dWH : public a2dCanvasObject
{
    wxDECLARE_ABSTRACT_CLASS(a2dWH);
    wxDECLARE_EVENT_TABLE();

public:
    a2dWH() = default;
    // The local matrix becomes the translation (x, y).
    a2dWH(double x, double y, double width, double height);
    a2dWH(const a2dWH& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }
    // Both set the object pending.
    void SetWidth(double width);
    void SetHeight(double height);

    // Only with the SnapTo flag does anything snap to the object.
    bool RestrictToObject(a2dIterC& ic, const wxPoint2DDouble& pointToSnapTo, wxPoint2DDouble& bestPointSofar,
                          wxUint32 snapToWhat, double thresHoldWorld) override;
    // The closed outline of the box, with the object's styles and layer.
    a2dCanvasObjectList* ConvertToVpaths(bool transform = true) override;
    // The standard handles, without children, with rotation and skew.
    bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle) override;

    A2D_DECLARE_PROPERTY_IDS()
    static void InitializePropertyIds();
    static a2dPropertyIdDouble* PROPID_Width;
    static a2dPropertyIdDouble* PROPID_Height;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override = 0;
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    // The box, picked within the hit margin and the stroke's half width.
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    // "width" and "height" are required.
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    // On the edit copy in mode 1: the standard handles change the local matrix; each
    // release submits it to the edited object. Other modes and handles go on.
    void OnHandleEventEntry(wxEvent& event);

    // A new list holding one new vector path on segments (taken over), with the
    // object's stroke, fill and layer.
    a2dCanvasObjectList* PathList(a2dVpath* segments) const;

    double m_width = 0.0;
    double m_height = 0.0;
};

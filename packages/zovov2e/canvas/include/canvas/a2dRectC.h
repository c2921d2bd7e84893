// a2dRectC: a rectangle centred on its position, turned at construction, with a
// rounding radius (> 0 outward, < 0 inward). a2dOrigin: a cross that shows an origin,
// drawn while the kit-wide show-origins switch is on.
#pragma once

#include "canvas/a2dCanvasObject.h"

class a2dVpath;

class a2dRectC : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dRectC);

public:
    // 10 by 10, sharp corners.
    a2dRectC();
    // Turned by angle degrees about its centre (xc, yc).
    a2dRectC(double xc, double yc, double width, double height, double angle = 0.0, double radius = 0.0);
    a2dRectC(const a2dRectC& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    // The absolute rotation, the position (not snapped) and the sizes at once.
    void Set(double xc, double yc, double width, double height, double angle = 0.0, double radius = 0.0);
    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }
    double GetRadius() const { return m_radius; }

    // One closed path: four lines, or the rounded outline of a2dRect centred.
    a2dCanvasObjectList* ConvertToVpaths(bool transform = true) override;
    // The flattened outline, in the parent's frame; always closed.
    a2dVertexList* GetAsVertexList(bool& returnIsPolygon, bool transform = true) const override;

    A2D_DECLARE_PROPERTY_IDS()
    static void InitializePropertyIds();
    static a2dPropertyIdDouble* PROPID_Width;
    static a2dPropertyIdDouble* PROPID_Height;
    static a2dPropertyIdDouble* PROPID_Radius;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    // The outline's segments in the object's frame, or mapped through its matrix.
    a2dVpath* MakeOutline(bool transform) const;

    double m_width = 10.0;
    double m_height = 10.0;
    double m_radius = 0.0;
};

class a2dOrigin : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dOrigin);

public:
    // Half sizes from the class-wide defaults.
    a2dOrigin();
    a2dOrigin(double w, double h);
    a2dOrigin(const a2dOrigin& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    double GetWidth() const { return m_w; }
    double GetHeight() const { return m_h; }

    // Kit-wide: origins are drawn while on (on at start); a cameleon instance turns it
    // off while it draws its contents.
    static void SetShowOrigins(bool show) { sm_showOrigins = show; }
    static bool GetShowOrigins() { return sm_showOrigins; }
    // The half sizes of new origins (100, 100 at start).
    static void SetDefaultSize(double w, double h);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    // Every point that reaches it is a fill hit.
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;

    double m_w;
    double m_h;

private:
    static bool sm_showOrigins;
    static double sm_defaultW;
    static double sm_defaultH;
};

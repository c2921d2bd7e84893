// a2dDrawer2D: the drawer that a drawing part paints with: the current styles, the
// mapping between world and device, the transform stack, clipping and the drawing
// primitives. An abstract interface: the back-ends on the toolkit's device context
// and on AGG come with the drawing parts.
#pragma once

#include <wx/gdicmn.h>

#include <vector>

#include "artbase/a2dAffineMatrix.h"
#include "artbase/a2dBoundingBox.h"
#include "artbase/a2dFill.h"
#include "artbase/a2dFont.h"
#include "artbase/a2dStroke.h"
#include "artbase/a2dVertexList.h"
#include "general/a2dObject.h"

class a2dVpath;

// How the drawer paints; in the two fixed styles the current fill and stroke are
// kept whatever is set.
enum a2dDrawStyle
{
    a2dFILLED = 0,
    a2dWIREFRAME = 1,
    a2dWIREFRAME_ZERO_WIDTH = 2,
    a2dWIREFRAME_INVERT = 3,
    a2dWIREFRAME_INVERT_ZERO_WIDTH = 4,
    a2dFIX_STYLE = 5,
    a2dFIX_STYLE_INVERT = 6,
};

// How a pushed clip polygon combines with the current clipping region.
enum a2dBooleanClip
{
    a2dCLIP_AND = 0,
    a2dCLIP_OR = 1,
    a2dCLIP_XOR = 2,
    a2dCLIP_DIFF = 3,
    a2dCLIP_COPY = 4,
};

class a2dDrawer2D : public a2dObject
{
    wxDECLARE_ABSTRACT_CLASS(a2dDrawer2D);

public:
    a2dDrawer2D(int width = 100, int height = 100);
    a2dDrawer2D(const a2dDrawer2D& other);
    ~a2dDrawer2D() override;

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    // --- styles
    const a2dFill& GetDrawerFill() const { return m_currentfill; }
    const a2dStroke& GetDrawerStroke() const { return m_currentstroke; }
    // Nothing changes in the fixed draw styles or when fill shares the current data.
    void SetDrawerFill(const a2dFill& fill);
    void SetDrawerStroke(const a2dStroke& stroke);
    a2dDrawStyle GetDrawStyle() const { return m_drawstyle; }
    void SetDrawStyle(a2dDrawStyle style) { m_drawstyle = style; }
    bool IsFixedStyle() const { return m_drawstyle == a2dFIX_STYLE || m_drawstyle == a2dFIX_STYLE_INVERT; }
    // In a fixed style: saves fill, stroke and style and switches to a2dFILLED, so
    // that an object may draw in its own styles; once until ReStoreFixedStyle.
    void OverRuleFixedStyle();
    // Takes back what OverRuleFixedStyle saved; nothing without an overrule.
    void ReStoreFixedStyle();

    // --- mapping between world and device
    // x_dev = scale_x * x + offset_x, y_dev = scale_y * y + offset_y.
    const a2dAffineMatrix& GetUserToDeviceTransform() const { return m_usertodevice; }
    const a2dAffineMatrix& GetDeviceToUserTransform() const { return m_devicetouser; }
    // Refused (mapping unchanged) when it cannot be inverted.
    void SetUserToDeviceTransform(const a2dAffineMatrix& matrix);
    // (vx1, vy1) is the smallest visible world point, xpp and ypp world units per
    // pixel; with the y axis up the world point (vx1, vy1) is at the bottom.
    void SetMappingUpp(double vx1, double vy1, double xpp, double ypp);
    // True when world y grows upwards on the device.
    bool GetYaxis() const { return m_yaxis; }
    void SetYaxis(bool up);
    double GetScaleX() const { return m_usertodevice.GetValue(0, 0); }
    double GetScaleY() const { return m_usertodevice.GetValue(1, 1); }
    double GetOffsetX() const { return m_usertodevice.GetValue(2, 0); }
    double GetOffsetY() const { return m_usertodevice.GetValue(2, 1); }
    // floor(offset + scale * v + 0.5) per axis.
    int WorldToDeviceX(double x) const;
    int WorldToDeviceY(double y) const;
    double DeviceToWorldX(double x) const { return (x - GetOffsetX()) / GetScaleX(); }
    double DeviceToWorldY(double y) const { return (y - GetOffsetY()) / GetScaleY(); }
    // A world length in pixels along x.
    double WorldToDeviceXRel(double d) const { return d * GetScaleX(); }
    double DeviceToWorldXRel(double d) const { return d / GetScaleX(); }
    // The world box that the device shows.
    a2dBoundingBox GetVisibleBbox() const;

    // --- the current transform: user to world of what is drawn
    // current <- current * matrix (matrix is applied first).
    void PushTransform(const a2dAffineMatrix& matrix);
    void PopTransform();
    // Device pixels until the matching PopTransform: the current transform becomes
    // the identity and the drawer is in pixel mode.
    void PushIdentityTransform();
    const a2dAffineMatrix& GetTransform() const { return m_usertoworld; }
    // Replaces the current transform (the stack is left as it is).
    void SetTransform(const a2dAffineMatrix& matrix) { m_usertoworld = matrix; }
    size_t GetTransformDepth() const { return m_transformStack.size(); }

    // --- primitive threshold: objects smaller than this many pixels are skipped,
    // or drawn as their rectangle with the switch on
    wxUint16 GetPrimitiveThreshold() const { return m_primitiveThreshold; }
    void SetPrimitiveThreshold(wxUint16 pixels) { m_primitiveThreshold = pixels; }
    bool GetThresholdDrawRectangle() const { return m_thresholdDrawRectangle; }
    void SetThresholdDrawRectangle(bool draw) { m_thresholdDrawRectangle = draw; }

    // --- a 16-bit value of the back-end; rendering sets it to 0 when an object takes
    // its styles from the habitat
    wxUint16 GetStyleValue() const { return m_styleValue; }
    void SetStyleValue(wxUint16 value) { m_styleValue = value; }

    // --- drawing is suppressed while disabled
    bool GetDisableDrawing() const { return m_disableDrawing; }
    void SetDisableDrawing(bool disable) { m_disableDrawing = disable; }

    // --- pixel mode: lines are given in device pixels
    void BeginPixelMode() { ++m_pixelMode; }
    void EndPixelMode();
    bool GetPixelMode() const { return m_pixelMode > 0; }

    // --- clipping (polygon in the current user coordinates)
    void ExtendAndPushClippingRegion(a2dVertexList* points, bool spline = false,
                                     wxPolygonFillMode fillStyle = wxODDEVEN_RULE,
                                     a2dBooleanClip clipoperation = a2dCLIP_AND);
    void PopClippingRegion();
    size_t GetClippingDepth() const { return m_clipStack.size(); }
    // The device rectangle that clips now (the whole device without any clip).
    const wxRect& GetClippingBox() const { return m_clipbox; }

    // --- the font of DrawText
    const a2dFont& GetFont() const { return m_currentfont; }
    void SetFont(const a2dFont& font);
    // With the glyph switch on, fonts other than device fonts are drawn from glyphs of a
    // fixed device height of 1000, scaled to size.
    bool GetFontGlyphs() const { return m_fontGlyphs; }
    void SetFontGlyphs(bool on) { m_fontGlyphs = on; }

    // --- primitives (nothing while drawing is disabled), in world coordinates through
    // the current transform unless said otherwise
    // From the minimum corner. With pixelsize, width, height and radius are device
    // pixels and only (x, y) is mapped.
    void DrawRoundedRectangle(double x, double y, double width, double height, double radius,
                              bool pixelsize = false);
    // The same rectangle with its centre at (xc, yc).
    void DrawRoundedRectangleAtCentre(double xc, double yc, double width, double height, double radius,
                                      bool pixelsize = false);
    // In pixel mode device pixels.
    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawCircle(double x, double y, double radius);
    // Two diagonals of the width by height box centred on (x, y).
    void DrawXCross(double x, double y, double width, double height);
    // A vector path: closed sub-paths filled, stroked segments stroked.
    void DrawVpath(const a2dVpath& path);
    // One closed polygon, smoothed with spline; fillStyle wxODDEVEN_RULE (1) or
    // wxWINDING_RULE (2). Arc vertices are drawn as arcs.
    void DrawPolygon(const a2dVertexList* list, bool spline = false, wxPolygonFillMode fillStyle = wxODDEVEN_RULE);
    void DrawPolygon(const a2dVertexArray& points, bool spline = false, wxPolygonFillMode fillStyle = wxODDEVEN_RULE);
    // An open line through the vertices.
    void DrawLines(const a2dVertexList* list, bool spline = false);
    void DrawLines(const a2dVertexArray& points, bool spline = false);
    // The arc of the ellipse of width by height centred on (xc, yc), counter-clockwise
    // from start to end (degrees); filled as a pie, or with chord as a chord. Equal
    // angles give the whole ellipse.
    void DrawEllipticArc(double xc, double yc, double width, double height, double start, double end,
                         bool chord);
    // The arc around (xc, yc) from (x1, y1) to the direction of (x2, y2): its radius is
    // the start point's distance, equal points give the full circle, a radius below
    // 1e-6 draws nothing.
    void DrawArc(double x1, double y1, double x2, double y2, double xc, double yc, bool chord);
    // One line of text in the current font, placed at (x, y) by alignment (a2dTextAlignment
    // bits); with background its box is filled first.
    void DrawText(const wxString& text, double x, double y, int alignment = wxMINX | wxMINY,
                  bool background = true);

    // Half a device pixel in the current user coordinates: how closely curves are
    // followed when the drawer cuts them into lines.
    double GetUserAberration() const;

protected:
    // Back-end hooks. Each has a default that draws through simpler hooks, so a back-end
    // needs only the rectangle and the line.
    virtual void DoSetActiveFill() {}
    virtual void DoSetActiveStroke() {}
    virtual void DoSetActiveFont() {}
    virtual void DoSetClippingRegion() {}
    virtual void DoDrawRoundedRectangle(double x, double y, double width, double height,
                                        double radius) = 0;
    virtual void DoDrawLine(double x1, double y1, double x2, double y2) = 0;
    // A rounded square by default; back-ends with a circle of their own override it.
    virtual void DoDrawCircle(double x, double y, double radius);
    // A closed polygon; by default its outline as lines.
    virtual void DoDrawPolygon(const a2dVertexArray& points, wxPolygonFillMode fillStyle);
    // An open line; by default line by line.
    virtual void DoDrawLines(const a2dVertexArray& points);
    // By default every sub-path cut into lines: closed ones as polygons (winding rule),
    // open ones as lines.
    virtual void DoDrawVpath(const a2dVpath& path);
    // By default a polygon of the arc (with the centre for a pie).
    virtual void DoDrawEllipticArc(double xc, double yc, double width, double height, double start,
                                   double end, bool chord);
    // By default the box as a rectangle for the background and the font's outline as a
    // vector path; device fonts draw only the background.
    virtual void DoDrawText(const wxString& text, double x, double y, int alignment, bool background);

    int m_width;
    int m_height;
    a2dFill m_currentfill;
    a2dStroke m_currentstroke;
    a2dFont m_currentfont;
    bool m_fontGlyphs = false;
    a2dDrawStyle m_drawstyle = a2dFILLED;
    bool m_yaxis = false;
    a2dAffineMatrix m_usertodevice;
    a2dAffineMatrix m_devicetouser;
    a2dAffineMatrix m_usertoworld;
    std::vector<a2dAffineMatrix> m_transformStack;
    wxUint16 m_primitiveThreshold = 0;
    bool m_thresholdDrawRectangle = false;
    bool m_disableDrawing = false;
    wxUint16 m_styleValue = 0;
    int m_pixelMode = 0;
    wxRect m_clipbox;
    std::vector<wxRect> m_clipStack;
    // Transform stack depths at which PushIdentityTransform entered pixel mode.
    std::vector<size_t> m_identityDepths;
    bool m_overRuled = false;
    a2dFill m_overRuledFill;
    a2dStroke m_overRuledStroke;
    a2dDrawStyle m_overRuledStyle = a2dFILLED;
};

// A drawer that draws nothing: for boxes and hits where no view exists.
class a2dBlindDrawer2D : public a2dDrawer2D
{
    wxDECLARE_DYNAMIC_CLASS(a2dBlindDrawer2D);

public:
    a2dBlindDrawer2D(int width = 100, int height = 100);
    a2dBlindDrawer2D(const a2dBlindDrawer2D& other) = default;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoDrawRoundedRectangle(double, double, double, double, double) override {}
    void DoDrawLine(double, double, double, double) override {}
};

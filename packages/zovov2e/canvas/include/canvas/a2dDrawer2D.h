// a2dDrawer2D: the drawer that a drawing part paints with: the current styles, the
// mapping between world and device, the transform stack, clipping, the off-screen
// buffer and the drawing primitives. An abstract interface; the back-ends draw on a
// device context (a2dDcDrawer), on a memory bitmap (a2dMemDcDrawer) and with AGG
// (a2dAggDrawer).
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <functional>
#include <vector>

#include "artbase/a2dAffineMatrix.h"
#include "artbase/a2dBoundingBox.h"
#include "artbase/a2dFill.h"
#include "artbase/a2dFont.h"
#include "artbase/a2dStroke.h"
#include "artbase/a2dVertexList.h"
#include "general/a2dObject.h"

class a2dImageRGBA;
class a2dVpath;
class wxDC;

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
    // Ignored while a fixed style is in force: only ReStoreFixedStyle ends it.
    void SetDrawStyle(a2dDrawStyle style);
    bool IsFixedStyle() const { return m_drawstyle == a2dFIX_STYLE || m_drawstyle == a2dFIX_STYLE_INVERT; }
    // Styles 1 to 4 draw outlines only: a transparent fill and a black stroke.
    bool IsWireFrame() const { return m_drawstyle >= a2dWIREFRAME && m_drawstyle <= a2dWIREFRAME_INVERT_ZERO_WIDTH; }
    // Styles 3, 4 and 6 invert the pixels under the outlines they draw.
    bool IsInverting() const
    {
        return m_drawstyle == a2dWIREFRAME_INVERT || m_drawstyle == a2dWIREFRAME_INVERT_ZERO_WIDTH ||
               m_drawstyle == a2dFIX_STYLE_INVERT;
    }
    // In a fixed style: saves fill, stroke and style and switches to a2dFILLED, so
    // that an object may draw in its own styles; once until ReStoreFixedStyle.
    void OverRuleFixedStyle();
    // Takes back what OverRuleFixedStyle saved; without an overrule it ends the
    // fixed style (a2dFILLED), so that the next pass may choose its own style.
    void ReStoreFixedStyle();
    // Hands the current fill and stroke to the back-end again.
    void ResetStyle();

    // --- mapping between world and device
    // x_dev = scale_x * x + offset_x, y_dev = scale_y * y + offset_y.
    const a2dAffineMatrix& GetUserToDeviceTransform() const { return m_usertodevice; }
    const a2dAffineMatrix& GetDeviceToUserTransform() const { return m_devicetouser; }
    // Refused (mapping unchanged) when it cannot be inverted; the visible minimum and
    // the units per pixel follow the matrix.
    void SetUserToDeviceTransform(const a2dAffineMatrix& matrix);
    // The device rectangle that the visible world area maps onto; the whole buffer
    // until set. With remap the matrix follows at once, else at the next mapping.
    void SetMappingDeviceRect(int mapx, int mapy, int mapWidth, int mapHeight, bool remap = false);
    wxRect GetMappingDeviceRect() const { return wxRect(m_mapX, m_mapY, m_mapWidth, m_mapHeight); }
    // (vx1, vy1) is the smallest visible world point, xpp and ypp world units per
    // pixel; with the y axis up the world point (vx1, vy1) is at the bottom of the
    // device rectangle. Non-positive or non-finite units per pixel are refused.
    void SetMappingScale(double vx1, double vy1, double xpp, double ypp);
    void SetMappingUpp(double vx1, double vy1, double xpp, double ypp) { SetMappingScale(vx1, vy1, xpp, ypp); }
    // The world rectangle with its minimum corner at the device rectangle's origin:
    // units per pixel width / device width and height / device height, both the
    // larger one when the aspect ratio is kept, both 1 when either is 0.
    void SetMappingWidthHeight(double vx1, double vy1, double width, double height);
    // The box fills the device rectangle in its tighter direction and is centred in
    // the other (both 1 unit per pixel for an empty box).
    void SetMappingShowBox(const a2dBoundingBox& box);
    double GetVisibleMinX() const { return m_virt_minX; }
    double GetVisibleMinY() const { return m_virt_minY; }
    void SetVisibleMinX(double x) { SetMappingScale(x, m_virt_minY, m_xpp, m_ypp); }
    void SetVisibleMinY(double y) { SetMappingScale(m_virt_minX, y, m_xpp, m_ypp); }
    double GetUppX() const { return m_xpp; }
    double GetUppY() const { return m_ypp; }
    double GetVisibleWidth() const { return m_mapWidth * m_xpp; }
    double GetVisibleHeight() const { return m_mapHeight * m_ypp; }
    double GetVisibleMaxX() const { return m_virt_minX + GetVisibleWidth(); }
    double GetVisibleMaxY() const { return m_virt_minY + GetVisibleHeight(); }
    bool GetKeepAspectRatio() const { return m_keepAspectRatio; }
    void SetKeepAspectRatio(bool keep) { m_keepAspectRatio = keep; }
    // Whether a mapping was ever set on this drawer.
    bool GetMappingSet() const { return m_mappingSet; }
    // True when world y grows upwards on the device.
    bool GetYaxis() const { return m_yaxis; }
    void SetYaxis(bool up);

    // --- the mapping-change hold: unheld, every change sends the display window an
    // a2dComEvent (sig_changedMapping) and refreshes it; held, the changes are noted
    // and the last EndMappingChanges sends one event without refresh.
    void BeginMappingChanges() { ++m_mappingHold; }
    void EndMappingChanges();
    int GetMappingHold() const { return m_mappingHold; }
    static const int sig_changedMapping;

    // --- the window the buffer is shown in; held weakly, may be none
    wxWindow* GetDisplayWindow() const { return m_displayWindow.get(); }
    virtual void SetDisplayWindow(wxWindow* window) { m_displayWindow = window; }

    // --- the off-screen buffer
    // Resizes the buffer; the device rectangle follows while it was never set.
    virtual void SetBufferSize(int width, int height);
    int GetBufferWidth() const { return m_width; }
    int GetBufferHeight() const { return m_height; }
    // A copy of the buffer (shares its data where the back-end allows); null when
    // the back-end has no buffer.
    virtual wxBitmap GetBuffer() const { return wxNullBitmap; }
    // Bracket drawing into the buffer; they nest.
    virtual void BeginDraw() { ++m_beginDraw; }
    virtual void EndDraw();
    bool IsDrawing() const { return m_beginDraw > 0; }
    // Copies the buffer rectangle rect to dc, at rect's position minus offset.
    virtual void BlitBuffer(wxDC& dc, const wxRect& rect, const wxPoint& offset = wxPoint(0, 0));
    // Moves the buffer's pixels by dxy: positive right (or down with yshift), as
    // the toolkit's ScrollWindow; the uncovered strip keeps its old pixels.
    virtual void ShiftBuffer(int dxy, bool yshift);
    // Whether the back-end blends with alpha.
    virtual bool HasAlpha() const { return false; }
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
    // A device rectangle, clipped to the buffer, as the base of every pushed clip
    // polygon; DestroyClippingRegion gives the whole buffer back and drops them.
    void SetClippingRegionDev(int x, int y, int width, int height);
    void DestroyClippingRegion();
    // One pushed clip polygon in device coordinates.
    struct ClipPolygon
    {
        std::vector<wxRealPoint> m_points;
        wxPolygonFillMode m_fillRule;
        a2dBooleanClip m_operation;
    };
    // The device rectangle set by SetClippingRegionDev (the whole buffer without one)
    // and the polygons pushed on it, oldest first.
    const wxRect& GetClippingRegionDev() const { return m_clipDevice; }
    const std::vector<ClipPolygon>& GetClipPolygons() const { return m_clipPolygons; }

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
    // The axis-parallel ellipse of width by height centred on (xc, yc).
    void DrawEllipse(double xc, double yc, double width, double height);
    // Two diagonals of the width by height box centred on (x, y).
    void DrawXCross(double x, double y, double width, double height);
    // One pixel in the stroke colour.
    void DrawPoint(double x, double y);
    // A vector path: closed sub-paths filled, stroked segments stroked.
    void DrawVpath(const a2dVpath& path);
    // One closed polygon, smoothed with spline; fillStyle wxODDEVEN_RULE (1) or
    // wxWINDING_RULE (2). Arc vertices are drawn as arcs.
    void DrawPolygon(const a2dVertexList* list, bool spline = false, wxPolygonFillMode fillStyle = wxODDEVEN_RULE);
    void DrawPolygon(const a2dVertexArray& points, bool spline = false, wxPolygonFillMode fillStyle = wxODDEVEN_RULE);
    // All rings as one shape: one fill over all of them by fillStyle, every ring
    // stroked. Arc vertices are drawn as arcs.
    void DrawPolyPolygon(const std::vector<const a2dVertexList*>& rings, wxPolygonFillMode fillStyle = wxWINDING_RULE);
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
    // The image centred at (xc, yc), its pixels stretched to width by height; its top row
    // lies on the side that is up on the device. Opacity 255 is opaque, 0 invisible;
    // the image's own alpha or mask is kept. The inverting styles draw its outline.
    void DrawImage(const wxImage& image, double xc, double yc, double width, double height,
                   wxUint8 opacity = 255);
    // The RGBA buffer from its minimum corner (x, y), stretched to width by height; its
    // bottom row at y. Its alpha is multiplied by opacity; the inverting styles draw
    // its outline.
    void DrawImage(const a2dImageRGBA& image, double x, double y, double width, double height,
                   wxUint8 opacity = 255);

    // Half a device pixel in the current user coordinates: how closely curves are
    // followed when the drawer cuts them into lines.
    double GetUserAberration() const;

    // --- helpers of the back-ends
    // User coordinates to device pixels: the identity in pixel mode.
    a2dAffineMatrix GetUserToDevice() const;
    // The stroke width in device pixels; 0 for a hairline.
    double GetStrokeWidthDevice() const;
    // The fill and stroke in force: the wire frame styles draw a transparent fill and
    // a black stroke (of zero width for 2 and 4).
    a2dFill GetActiveFill() const;
    a2dStroke GetActiveStroke() const;

protected:
    // One outline in device pixels.
    typedef std::vector<wxRealPoint> DeviceContour;
    // Back-end hooks. Each has a default that draws through simpler hooks, so a back-end
    // needs only the rectangle and the line.
    virtual void DoSetActiveFill() {}
    virtual void DoSetActiveStroke() {}
    virtual void DoSetActiveFont() {}
    virtual void DoSetDrawStyle(a2dDrawStyle) {}
    // The clip rectangle or polygons changed (GetClippingRegionDev, GetClipPolygons).
    virtual void DoSetClippingRegion() {}
    // A mapping change came through.
    virtual void DoMappingChanged() {}
    virtual void DoDrawRoundedRectangle(double x, double y, double width, double height,
                                        double radius) = 0;
    virtual void DoDrawLine(double x1, double y1, double x2, double y2) = 0;
    // A rounded square by default; back-ends with a circle of their own override it.
    virtual void DoDrawCircle(double x, double y, double radius);
    // A line of length zero by default.
    virtual void DoDrawPoint(double x, double y);
    // A closed polygon; by default its outline as lines.
    virtual void DoDrawPolygon(const a2dVertexArray& points, wxPolygonFillMode fillStyle);
    // Closed rings filled as one shape; by default every ring as a polygon.
    virtual void DoDrawPolyPolygon(const std::vector<a2dVertexArray>& rings, wxPolygonFillMode fillStyle);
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
    // By default the image's rectangle in the current styles.
    virtual void DoDrawImage(const wxImage& image, double xc, double yc, double width, double height,
                             wxUint8 opacity);
    // The device pixels the image covers, within the clip: area and its straight RGBA
    // pixels, row by row, alpha already multiplied by opacity. False when nothing shows.
    bool ImageDevicePixels(const wxImage& image, double xc, double yc, double width, double height,
                           wxUint8 opacity, wxRect& area, std::vector<unsigned char>& rgba) const;
    // By default the buffer's rectangle in the current styles.
    virtual void DoDrawImageRGBA(const a2dImageRGBA& image, double x, double y, double width, double height,
                                 wxUint8 opacity);
    // The same device pixels for an RGBA buffer placed from its minimum corner.
    bool ImageDevicePixels(const a2dImageRGBA& image, double x, double y, double width, double height,
                           wxUint8 opacity, wxRect& area, std::vector<unsigned char>& rgba) const;

    // Device outlines of the primitives, from user coordinates, for back-ends that
    // draw every primitive as device outlines.
    DeviceContour RoundedRectangleOutline(double x, double y, double width, double height, double radius) const;
    DeviceContour DeviceOutline(const a2dVertexArray& points) const;
    // Each sub-path of a vector path cut into lines, in user coordinates, in order.
    void ForEachVpathContour(const a2dVpath& path,
                             const std::function<void(const a2dVertexArray&, bool closed)>& contour) const;
    // The same as device outlines, closed and open ones apart.
    void VpathDeviceContours(const a2dVpath& path, std::vector<DeviceContour>& closed,
                             std::vector<DeviceContour>& open) const;
    // The clip rectangle in force: the device clip cut by the pushed polygons' box.
    wxRect GetEffectiveClip() const { return m_clipbox.Intersect(m_clipDevice); }

    // Recomputes the matrix from the visible minimum, units per pixel, device
    // rectangle and y direction; then announces the change.
    void ComputeMapping();
    void MappingChanged();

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
    int m_mapX = 0;
    int m_mapY = 0;
    int m_mapWidth;
    int m_mapHeight;
    bool m_deviceRectSet = false;
    double m_virt_minX = 0.0;
    double m_virt_minY = 0.0;
    double m_xpp = 1.0;
    double m_ypp = 1.0;
    bool m_keepAspectRatio = true;
    bool m_mappingSet = false;
    int m_mappingHold = 0;
    bool m_mappingChangePending = false;
    wxWeakRef<wxWindow> m_displayWindow;
    int m_beginDraw = 0;
    wxRect m_clipDevice;
    std::vector<ClipPolygon> m_clipPolygons;
    std::vector<size_t> m_clipPolygonCounts;
};

// The base of the back-ends that draw every primitive as outlines in device pixels:
// each hook becomes one call of DrawDeviceShape.
class a2dDeviceOutlineDrawer : public a2dDrawer2D
{
    wxDECLARE_ABSTRACT_CLASS(a2dDeviceOutlineDrawer);

public:
    a2dDeviceOutlineDrawer(int width = 100, int height = 100);
    a2dDeviceOutlineDrawer(const a2dDeviceOutlineDrawer& other) = default;

protected:
    void DoDrawRoundedRectangle(double x, double y, double width, double height, double radius) override;
    void DoDrawLine(double x1, double y1, double x2, double y2) override;
    void DoDrawPolygon(const a2dVertexArray& points, wxPolygonFillMode fillStyle) override;
    void DoDrawPolyPolygon(const std::vector<a2dVertexArray>& rings, wxPolygonFillMode fillStyle) override;
    void DoDrawLines(const a2dVertexArray& points) override;
    // All closed sub-paths are filled together, so that holes stay open.
    void DoDrawVpath(const a2dVpath& path) override;
    // Closed contours are filled together by fillRule and stroked; open ones are stroked.
    virtual void DrawDeviceShape(const std::vector<DeviceContour>& contours, bool closed,
                                 wxPolygonFillMode fillRule) = 0;

    // Where a device font draws a line of text: the font at the height of the text's
    // box on the device, the top-left corner of the text in device pixels, the
    // baseline's angle in degrees counter-clockwise, and the device box it covers.
    struct DeviceFontText
    {
        wxFont m_font;
        wxRealPoint m_topLeft;
        double m_angle = 0.0;
        wxRect m_box;
    };
    // False when the current font is no device font, or the text would be too small
    // to read or larger than any device font.
    bool PlaceDeviceFontText(const wxString& text, double x, double y, int alignment, DeviceFontText& placed) const;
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

// Images placed by their minimum and maximum corners. a2dRectMM is their base: a
// rectangle from (minx, miny) to (maxx, maxy) in the object's own coordinates, with a
// rounding radius and a contour width. a2dImageMM shows a toolkit image stretched over
// it and keeps the pixels in a file beside the document; a2dRgbaImage shows an RGBA
// buffer over it and keeps no pixels in the document.
#pragma once

#include <wx/image.h>

#include "artbase/a2dImageRGBA.h"
#include "canvas/a2dCanvasObject.h"

class a2dDrawer2D;
class a2dHandleMouseEvent;

class a2dRectMM : public a2dCanvasObject
{
    wxDECLARE_ABSTRACT_CLASS(a2dRectMM);
    wxDECLARE_EVENT_TABLE();

public:
    // Everything 0, at the origin.
    a2dRectMM() = default;
    // At (x, y), the rectangle from (0, 0) to (w, h).
    a2dRectMM(double x, double y, double w, double h, double radius = 0.0, double contourwidth = 0.0);
    a2dRectMM(const a2dRectMM& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    double GetMinX() const { return m_minx; }
    double GetMinY() const { return m_miny; }
    double GetMaxX() const { return m_maxx; }
    double GetMaxY() const { return m_maxy; }
    // Both corners at once; the object becomes pending.
    void SetCorners(double minx, double miny, double maxx, double maxy);
    double GetRadius() const { return m_radius; }
    void SetRadius(double radius);
    double GetBorder() const { return m_border; }
    void SetBorder(double border) { m_border = border; }
    void SetContourWidth(double width) override;
    double GetContourWidth() const override { return m_contourwidth; }

    // "pinc" in the middle, "pin1" ... "pin8" around from the minimum corner, up the
    // side x = minx first.
    bool GeneratePins(a2dPinClass* pinClass, a2dConnectTask task, double x, double y,
                      double margin = 0.0) override;
    // The rectangle's outline, with the object's styles and layer.
    a2dCanvasObjectList* ConvertToVpaths(bool transform = true) override;
    // Mode 1: its own corner, side and rounding handles; other modes the standard ones.
    bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override = 0;
    // Flag bit 0 asks for the bare rectangle; otherwise grown by a positive radius and
    // by half a positive contour width.
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    // The rectangle grown by a positive radius, within the hit margin, the stroke's
    // extension and the contour width.
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    // Whether a stroke or fill other than the stock transparent ones is set.
    bool HasVisibleStyle() const;
    // The rectangle from the minimum corner, radius 0.
    void DrawFrame(a2dDrawer2D& drawer) const;

    // On the edit copy in mode 1: the handles drag corners, sides and rounding; the
    // release hands the result to the edited object.
    void OnHandleEvent(a2dHandleMouseEvent& event);
    void OnHandleEventEntry(wxEvent& event);
    // Places the copy's handles; the sides' middles from the size w by h.
    void PlaceHandles(double w, double h);

    double m_radius = 0.0;
    double m_contourwidth = 0.0;
    double m_minx = 0.0;
    double m_miny = 0.0;
    double m_maxx = 0.0;
    double m_maxy = 0.0;
    double m_border = 0.0;
};

class a2dImageMM : public a2dRectMM
{
    wxDECLARE_DYNAMIC_CLASS(a2dImageMM);

public:
    // 10 by 10 at the origin, a black 10 by 10 pixel image.
    a2dImageMM();
    // The image's pixel size at (x, y); pixels shared.
    a2dImageMM(double x, double y, const wxImage& image);
    a2dImageMM(const wxImage& image, double x, double y, double w, double h);
    // Without pixels.
    a2dImageMM(double x, double y, double w, double h);
    // Reads the file with type; a missing file is reported and gives a blank 100 by
    // 100 image. The size stays as given.
    a2dImageMM(const wxString& filename, wxBitmapType type, double x, double y, double w, double h);
    a2dImageMM(const a2dImageMM& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    const wxImage& GetImage() const { return m_image; }
    void SetImage(const wxImage& image);
    const wxString& GetFilename() const { return m_filename; }
    int GetImageType() const { return m_type; }
    // Names the file the pixels come from; with doread they are read now.
    void SetFilename(const wxString& filename, wxBitmapType type, bool doread = true);
    bool GetPatternOnTop() const { return m_patternontop; }
    void SetPatternOnTop(bool ontop);

    // One a2dRect per run of pixels of a row whose colour lies in [low, high], over
    // the object's rectangle (the image's top row at maxy). The caller owns the list.
    a2dCanvasObjectList* ColourRangeToRectangles(const wxColour& low, const wxColour& high, bool transform);

    bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // Hit anywhere in its box grown by the margin.
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    // Without a file name the pixels go to a file named like the object beside the
    // document, and that name is written as "filename".
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    wxImage m_image;
    wxString m_filename;
    int m_type = wxBITMAP_TYPE_PNG;
    bool m_patternontop = false;
};

class a2dRgbaImage : public a2dRectMM
{
    wxDECLARE_DYNAMIC_CLASS(a2dRgbaImage);
    wxDECLARE_EVENT_TABLE();

public:
    // No pixels; pattern under the pixels, opaque.
    a2dRgbaImage() = default;
    // The image's pixel size at (x, y); the buffer built from the image with alpha,
    // which is also the opacity.
    a2dRgbaImage(double x, double y, const wxImage& image, wxUint8 alpha);
    // A deep copy of the pixels.
    a2dRgbaImage(const a2dRgbaImage& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    const a2dImageRGBA& GetPixels() const { return m_pixels; }
    void SetPixels(const a2dImageRGBA& pixels);
    bool GetPatternOnTop() const { return m_patternontop; }
    void SetPatternOnTop(bool ontop);
    wxUint8 GetOpacity() const { return m_opacity; }
    void SetOpacity(wxUint8 opacity);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;

    a2dImageRGBA m_pixels;
    bool m_patternontop = false;
    wxUint8 m_opacity = 255;
};

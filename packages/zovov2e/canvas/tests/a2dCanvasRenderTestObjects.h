// A drawer that records its calls (every back-end hook; with m_decompose the hooks
// with a default also run it) and a rectangle object that draws and hits
// itself, for the render, box and hit tests.
#pragma once

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "artbase/a2dVpath.h"

#include <wx/string.h>

#include <algorithm>
#include <cmath>
#include <vector>

class RecordingDrawer : public a2dDrawer2D
{
public:
    struct Call
    {
        // "rect", "line", "polygon", "lines", "vpath", "ellipticarc", "text" or "image"
        wxString m_what;
        wxString m_tag;   // the object that drew, when it said so
        double m_x1, m_y1, m_x2, m_y2;
        const wxObjectRefData* m_fill;
        const wxObjectRefData* m_stroke;
        a2dAffineMatrix m_transform;
        bool m_pixel;
        a2dVertexArray m_points = {};
        int m_fillRule = 0;
        wxString m_text = {};
        double m_radius = 0.0;
        int m_alignment = 0;
        bool m_flag = false;  // chord of arcs, background of texts
        size_t m_segments = 0;
        bool m_glyphs = false;  // the glyph switch of the font
        wxColour m_strokeColour = {};
        wxColour m_fillColour = {};
        a2dDrawStyle m_style = a2dFILLED;
        wxImage m_image = {};
        std::vector<size_t> m_ringSizes = {};
    };

    RecordingDrawer(int w = 100, int h = 100) : a2dDrawer2D(w, h) {}

    std::vector<Call> m_calls;
    wxString m_tag;
    int m_clipChanges = 0;
    bool m_decompose = false;

    size_t Count(const wxString& what) const
    {
        size_t n = 0;
        for (const Call& call : m_calls)
            n += call.m_what == what ? 1 : 0;
        return n;
    }
    const Call* Find(const wxString& what) const
    {
        for (const Call& call : m_calls)
            if (call.m_what == what)
                return &call;
        return nullptr;
    }

    std::vector<wxString> Tags() const
    {
        std::vector<wxString> tags;
        for (const Call& call : m_calls)
            tags.push_back(call.m_tag);
        return tags;
    }

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }
    void DoSetClippingRegion() override { ++m_clipChanges; }
    void DoDrawRoundedRectangle(double x, double y, double w, double h, double radius) override
    {
        Record("rect", x, y, x + w, y + h).m_radius = radius;
    }
    void DoDrawLine(double x1, double y1, double x2, double y2) override { Record("line", x1, y1, x2, y2); }
    void DoDrawPolygon(const a2dVertexArray& points, wxPolygonFillMode fillStyle) override
    {
        Call& call = Record("polygon", 0, 0, 0, 0);
        call.m_points = points;
        call.m_fillRule = fillStyle;
        if (m_decompose)
            a2dDrawer2D::DoDrawPolygon(points, fillStyle);
    }
    void DoDrawPolyPolygon(const std::vector<a2dVertexArray>& rings, wxPolygonFillMode fillStyle) override
    {
        Call& call = Record("polypolygon", 0, 0, 0, 0);
        call.m_fillRule = fillStyle;
        for (const a2dVertexArray& ring : rings)
        {
            call.m_ringSizes.push_back(ring.size());
            call.m_points.insert(call.m_points.end(), ring.begin(), ring.end());
        }
        if (m_decompose)
            a2dDrawer2D::DoDrawPolyPolygon(rings, fillStyle);
    }
    void DoDrawLines(const a2dVertexArray& points) override
    {
        Record("lines", 0, 0, 0, 0).m_points = points;
        if (m_decompose)
            a2dDrawer2D::DoDrawLines(points);
    }
    void DoDrawVpath(const a2dVpath& path) override
    {
        Record("vpath", 0, 0, 0, 0).m_segments = path.size();
        if (m_decompose)
            a2dDrawer2D::DoDrawVpath(path);
    }
    void DoDrawEllipticArc(double xc, double yc, double w, double h, double start, double end, bool chord) override
    {
        Call& call = Record("ellipticarc", xc, yc, w, h);
        call.m_points = { { start, end } };
        call.m_flag = chord;
        if (m_decompose)
            a2dDrawer2D::DoDrawEllipticArc(xc, yc, w, h, start, end, chord);
    }
    void DoDrawText(const wxString& text, double x, double y, int alignment, bool background) override
    {
        Call& call = Record("text", x, y, x, y);
        call.m_text = text;
        call.m_alignment = alignment;
        call.m_flag = background;
        if (m_decompose)
            a2dDrawer2D::DoDrawText(text, x, y, alignment, background);
    }
    // "image": centre in x1, y1, width and height in x2, y2, opacity in m_radius.
    void DoDrawImage(const wxImage& image, double xc, double yc, double w, double h, wxUint8 opacity) override
    {
        Call& call = Record("image", xc, yc, w, h);
        call.m_radius = opacity;
        call.m_image = image;
    }
    // "imagergba": minimum corner in x1, y1, width and height in x2, y2, opacity in
    // m_radius.
    void DoDrawImageRGBA(const a2dImageRGBA&, double x, double y, double w, double h, wxUint8 opacity) override
    {
        Call& call = Record("imagergba", x, y, w, h);
        call.m_radius = opacity;
    }

private:
    Call& Record(const wxString& what, double x1, double y1, double x2, double y2)
    {
        m_calls.push_back(Call{ what, m_tag, x1, y1, x2, y2, m_currentfill.GetRefData(),
                                m_currentstroke.GetRefData(), m_usertoworld, GetPixelMode() });
        m_tag.clear();
        Call& call = m_calls.back();
        call.m_glyphs = m_fontGlyphs;
        call.m_strokeColour = m_currentstroke.GetColour();
        call.m_fillColour = m_currentfill.GetColour();
        call.m_style = m_drawstyle;
        return call;
    }
};

// A rectangle (0, 0)-(w, h) in its own coordinates. The fill is hit inside, the
// stroke within the stroke half width (plus 0.5) of an edge.
class RenderRect : public a2dCanvasObject
{
public:
    RenderRect(const wxString& name, double x, double y, double w, double h)
        : a2dCanvasObject(x, y), m_w(w), m_h(h)
    {
        SetName(name);
    }

    double m_w;
    double m_h;

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }
    a2dBoundingBox DoGetUnTransformedBbox(int) const override { return a2dBoundingBox(0, 0, m_w, m_h); }
    void DoRender(a2dIterC& ic, wxUint8) override
    {
        if (RecordingDrawer* drawer = dynamic_cast<RecordingDrawer*>(ic.GetDrawer2D()))
            drawer->m_tag = GetName();
        ic.GetDrawer2D()->DrawRoundedRectangle(0, 0, m_w, m_h, 0);
    }
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hit) override
    {
        const double x = hit.m_x, y = hit.m_y;
        const double edge = ic.GetTransformStrokeWidth() + 0.5;
        if (x < -edge || y < -edge || x > m_w + edge || y > m_h + edge)
            return false;
        const double d = std::min(std::min(std::fabs(x), std::fabs(y)),
                                  std::min(std::fabs(m_w - x), std::fabs(m_h - y)));
        hit.m_how.m_how = d <= edge ? a2dHit::hit_stroke : a2dHit::hit_fill;
        return true;
    }
};

// A drawing part that keeps the update areas it is given (clipped), by kind.
class RecordingPart : public a2dDrawingPart
{
public:
    using a2dDrawingPart::a2dDrawingPart;
    using a2dDrawingPart::AddPendingUpdateArea;

    std::vector<wxRect> m_areas[2];
    const std::vector<wxRect>& GetPendingUpdateAreas(bool overlay) const { return m_areas[overlay ? 1 : 0]; }

    void AddPendingUpdateArea(int x, int y, int w, int h, wxUint8 id) override
    {
        if (ClipToBuffer(x, y, w, h))
            m_areas[id ? 1 : 0].push_back(wxRect(x, y, w, h));
    }
};

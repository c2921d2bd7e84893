// A full redraw of a drawing part: 2,000 mixed objects (rectangles, rounded ones,
// circles, lines, polylines, polygons and, with an outline font, texts) on 4 layers
// into a 1000 x 800 AGG drawer
// with UpdateArea and draw-style mask 0x1, beside the same primitives rendered
// straight with AGG into the same kind of buffer in the same run (paths built
// before the clock starts). Prints both times and their ratio (goal: at most 1.5),
// and the time of the memory-bitmap drawer. Needs a display (xvfb-run will do).
// The font file may be given as the first argument; without a readable one the
// texts are left out.
#include "a2dBenchDisplay.h"

#include "artbase/a2dFont.h"
#include "artbase/a2dStockStyles.h"
#include "artbase/a2dVertexList.h"
#include "artbase/a2dVpath.h"
#include "canvas/a2dAggDrawer.h"
#include "canvas/a2dDcDrawer.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dLayers.h"

#include <agg_conv_stroke.h>
#include <agg_ellipse.h>
#include <agg_path_storage.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_rounded_rect.h>
#include <agg_scanline_u.h>

#include <wx/filename.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace
{
const int Width = 1000;
const int Height = 800;
const int ObjectCount = 2000;
const int Rounds = 10;

enum Kind
{
    rect,
    rounded,
    circle,
    line,
    polyline,
    polygon,
    text,
    kindCount
};

const char* const Text = "Pelvo 27";
const double TextSize = 12.0;
a2dFont TextFont;

struct Spec
{
    Kind kind;
    double x, y, w, h;
    wxColour fill, stroke;
    wxUint16 layer;
};

std::vector<Spec> MakeSpecs()
{
    const int kinds = TextFont.Ok() ? kindCount : text;
    std::vector<Spec> specs;
    unsigned state = 4711;
    auto next = [&](int range) {
        state = state * 1103515245u + 12345u;
        return static_cast<double>((state >> 16) % range);
    };
    for (int i = 0; i < ObjectCount; ++i)
    {
        Spec s;
        s.kind = static_cast<Kind>(i % kinds);
        s.x = next(Width - 60);
        s.y = next(Height - 60);
        s.w = 5 + next(50);
        s.h = 5 + next(50);
        s.fill = wxColour(next(256), next(256), next(256));
        s.stroke = wxColour(next(256), next(256), next(256));
        s.layer = static_cast<wxUint16>(1 + i % 4);
        specs.push_back(s);
    }
    return specs;
}

// The points of the open or closed zigzag that polylines and polygons use.
std::vector<wxRealPoint> Zigzag(const Spec& s)
{
    return { wxRealPoint(s.x, s.y), wxRealPoint(s.x + s.w, s.y + s.h / 3), wxRealPoint(s.x + s.w / 2, s.y + s.h),
             wxRealPoint(s.x, s.y + s.h / 2) };
}

// A canvas object that draws one spec through the drawer.
class BenchShape : public a2dCanvasObject
{
public:
    explicit BenchShape(const Spec& spec) : m_spec(spec)
    {
        SetLayer(spec.layer);
        SetFill(a2dFill(spec.fill));
        SetStroke(a2dStroke(spec.stroke, 1));
        for (const wxRealPoint& p : Zigzag(spec))
            m_points.push_back(new a2dLineSegment(p.x, p.y));
    }

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }
    a2dBoundingBox DoGetUnTransformedBbox(int) const override
    {
        if (m_spec.kind == text)
        {
            a2dBoundingBox box = TextFont.GetTextExtent(Text, wxMINX | wxMINY);
            box.Translate(m_spec.x, m_spec.y);
            return box;
        }
        if (m_spec.kind == circle)
            return a2dBoundingBox(m_spec.x - m_spec.w / 2, m_spec.y - m_spec.w / 2, m_spec.x + m_spec.w / 2,
                                  m_spec.y + m_spec.w / 2);
        return a2dBoundingBox(m_spec.x, m_spec.y, m_spec.x + m_spec.w, m_spec.y + m_spec.h);
    }
    void DoRender(a2dIterC& ic, wxUint8) override
    {
        a2dDrawer2D* d = ic.GetDrawer2D();
        const Spec& s = m_spec;
        switch (s.kind)
        {
        case rect: d->DrawRoundedRectangle(s.x, s.y, s.w, s.h, 0); break;
        case rounded: d->DrawRoundedRectangle(s.x, s.y, s.w, s.h, 4); break;
        case circle: d->DrawCircle(s.x, s.y, s.w / 2); break;
        case line: d->DrawLine(s.x, s.y, s.x + s.w, s.y + s.h); break;
        case polyline: d->DrawLines(&m_points); break;
        case polygon: d->DrawPolygon(&m_points); break;
        case text:
            d->SetFont(TextFont);
            d->DrawText(Text, s.x, s.y, wxMINX | wxMINY, false);
            break;
        default: break;
        }
    }

    Spec m_spec;
    a2dVertexList m_points;
};

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds per full redraw of the part.
double PartRedraw(a2dDrawingPart& part)
{
    part.UpdateArea(0, 0, Width, Height, 0);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Rounds; ++i)
        part.UpdateArea(0, 0, Width, Height, 0);
    return Seconds(start) / Rounds;
}

// The same primitives as prepared AGG paths: a fill path (may be empty) and a
// stroke path with their colours.
struct AggShape
{
    agg::path_storage fill;
    agg::path_storage stroke;
    bool filled;
    agg::rgba8 fillColour, strokeColour;
};

std::vector<AggShape> MakeAggShapes(const std::vector<Spec>& specs)
{
    std::vector<AggShape> shapes(specs.size());
    for (size_t i = 0; i < specs.size(); ++i)
    {
        const Spec& s = specs[i];
        AggShape& a = shapes[i];
        a.fillColour = agg::rgba8(s.fill.Red(), s.fill.Green(), s.fill.Blue());
        a.strokeColour = agg::rgba8(s.stroke.Red(), s.stroke.Green(), s.stroke.Blue());
        a.filled = s.kind == rect || s.kind == rounded || s.kind == circle || s.kind == polygon || s.kind == text;
        switch (s.kind)
        {
        case rect:
        case rounded:
        {
            agg::rounded_rect shape(s.x, s.y, s.x + s.w, s.y + s.h, s.kind == rounded ? 4 : 0);
            shape.normalize_radius();
            a.fill.concat_path(shape);
            break;
        }
        case circle:
        {
            agg::ellipse shape(s.x, s.y, s.w / 2, s.w / 2);
            a.fill.concat_path(shape);
            break;
        }
        case line:
            a.fill.move_to(s.x, s.y);
            a.fill.line_to(s.x + s.w, s.y + s.h);
            break;
        case polyline:
        case polygon:
        {
            bool first = true;
            for (const wxRealPoint& p : Zigzag(s))
            {
                if (first)
                    a.fill.move_to(p.x, p.y);
                else
                    a.fill.line_to(p.x, p.y);
                first = false;
            }
            if (s.kind == polygon)
                a.fill.close_polygon();
            break;
        }
        case text:
        {
            // The glyph outlines cut into lines as the drawer cuts them (half a pixel).
            a2dVpath glyphs;
            TextFont.GetVpath(Text, glyphs, s.x, s.y, wxMINX | wxMINY, false);
            for (size_t i = 0; i < glyphs.size(); ++i)
            {
                const a2dVpathSegment* seg = glyphs[i];
                if (seg->IsMove() || i == 0)
                    a.fill.move_to(seg->m_x1, seg->m_y1);
                else
                    glyphs.ForEachLinePoint(i, 0.5, 0, false, [&a](double x, double y) { a.fill.line_to(x, y); });
                if (seg->GetClose() != a2dVpathSegment::a2dPATHSEG_END_OPEN)
                    a.fill.close_polygon();
            }
            break;
        }
        default: break;
        }
    }
    return shapes;
}

double AggRedraw(const std::vector<AggShape>& shapes, std::vector<unsigned char>& pixels)
{
    agg::rendering_buffer buffer(pixels.data(), Width, Height, Width * 4);
    agg::pixfmt_rgba32 format(buffer);
    agg::renderer_base<agg::pixfmt_rgba32> base(format);
    agg::rasterizer_scanline_aa<> ras;
    agg::scanline_u8 sl;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < Rounds; ++round)
    {
        base.clear(agg::rgba8(255, 255, 255));
        for (const AggShape& shape : shapes)
        {
            agg::path_storage& path = const_cast<agg::path_storage&>(shape.fill);
            if (shape.filled)
            {
                ras.reset();
                ras.filling_rule(agg::fill_non_zero);
                ras.add_path(path);
                agg::render_scanlines_aa_solid(ras, sl, base, shape.fillColour);
            }
            agg::conv_stroke<agg::path_storage> outline(path);
            outline.width(1.0);
            ras.reset();
            ras.add_path(outline);
            agg::render_scanlines_aa_solid(ras, sl, base, shape.strokeColour);
        }
    }
    return Seconds(start) / Rounds;
}

a2dCanvasObjectPtr MakeScene(const std::vector<Spec>& specs, a2dDrawing* drawing)
{
    a2dSmrtPtr<a2dLayers> layers = new a2dLayers();
    for (wxUint16 layer = 0; layer <= 4; ++layer)
        layers->AddIfMissing(layer);
    drawing->SetLayerSetup(layers.Get());
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    top->SetRoot(drawing);
    for (const Spec& spec : specs)
    {
        BenchShape* shape = new BenchShape(spec);
        shape->SetRoot(drawing);
        top->Append(shape);
    }
    top->Update(a2dCanvasObject::updatemask_force);
    return top;
}

double RedrawWith(a2dDrawer2D* drawer, a2dCanvasObject* top)
{
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(Width, Height, drawer);
    part->SetShowObject(top);
    part->SetShowOrigin(false);
    part->SetDrawStyle(0x1);
    part->UpdateAvailableLayers();
    drawer->SetMappingScale(0, 0, 1, 1);
    const double seconds = PartRedraw(*part);
    part->SetShowObject(static_cast<a2dCanvasObject*>(nullptr));
    return seconds;
}
} // namespace

int main(int argc, char** argv)
{
    a2dBenchDisplay display(argc, argv, "a2dRenderBench");
    if (!display.Started())
        return 1;
    {
        const wxString fontFile = argc > 1 ? wxString(argv[1]) : wxString("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        if (wxFileName::IsFileReadable(fontFile))
            TextFont = a2dFont(fontFile, TextSize);
        if (!TextFont.Ok())
            std::printf("no outline font in %s: texts left out\n", static_cast<const char*>(fontFile.utf8_str()));
        const std::vector<Spec> specs = MakeSpecs();
        a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing();
        a2dCanvasObjectPtr top = MakeScene(specs, drawing.Get());

        const double agg = RedrawWith(new a2dAggDrawer(Width, Height), top.Get());
        const double memory = RedrawWith(new a2dMemDcDrawer(Width, Height), top.Get());

        const std::vector<AggShape> shapes = MakeAggShapes(specs);
        std::vector<unsigned char> pixels(static_cast<size_t>(Width) * Height * 4, 255);
        const double raw = AggRedraw(shapes, pixels);

        std::printf("%d objects on 4 layers, %d x %d, mean of %d full redraws\n", ObjectCount, Width, Height, Rounds);
        std::printf("a2dAggDrawer UpdateArea:   %8.2f ms\n", agg * 1000.0);
        std::printf("AGG straight, same shapes: %8.2f ms\n", raw * 1000.0);
        std::printf("ratio:                     %8.2f (goal <= 1.5)\n", raw > 0 ? agg / raw : 0.0);
        std::printf("a2dMemDcDrawer UpdateArea: %8.2f ms\n", memory * 1000.0);
    }
    TextFont = a2dFont();
    return 0;
}

#include "canvas/a2dAggDrawer.h"

#include "a2dPixelInvert.h"

#include <agg_alpha_mask_u8.h>
#include <agg_conv_dash.h>
#include <agg_conv_stroke.h>
#include <agg_image_accessors.h>
#include <agg_path_storage.h>
#include <agg_pixfmt_gray.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_u.h>
#include <agg_span_allocator.h>
#include <agg_span_gradient.h>
#include <agg_span_interpolator_linear.h>
#include <agg_span_pattern_rgba.h>

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

wxIMPLEMENT_DYNAMIC_CLASS(a2dAggDrawer, a2dDeviceOutlineDrawer);

namespace
{
typedef agg::pixfmt_rgba32 PixFmt;
typedef agg::renderer_base<PixFmt> RendererBase;
typedef agg::rasterizer_scanline_aa<> Rasterizer;

agg::rgba8 ColourOf(const wxColour& colour, unsigned char alpha)
{
    return agg::rgba8(colour.Red(), colour.Green(), colour.Blue(), alpha);
}

// What a fill paints with.
struct Paint
{
    enum Kind
    {
        solid,
        linear,
        radial,
        pattern
    } m_kind = solid;
    agg::rgba8 m_colour;
    agg::rgba8 m_colour2;
    agg::trans_affine m_gradient; // device to gradient space
    double m_length = 1.0;
    std::vector<unsigned char> m_pattern; // RGBA
    int m_patternWidth = 0;
    int m_patternHeight = 0;
};

// A hatch tile of 8 by 8 pixels: the lines in colour, the rest in background.
void HatchTile(a2dFillStyle style, const agg::rgba8& colour, const agg::rgba8& background, Paint& paint)
{
    const int n = 8;
    paint.m_patternWidth = paint.m_patternHeight = n;
    paint.m_pattern.assign(n * n * 4, 0);
    int kind = style;
    if (style >= a2dFILL_TWOCOL_BDIAGONAL_HATCH && style <= a2dFILL_TWOCOL_VERTICAL_HATCH)
        kind = style - (a2dFILL_TWOCOL_BDIAGONAL_HATCH - a2dFILL_BDIAGONAL_HATCH);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            bool on = false;
            switch (kind)
            {
            case a2dFILL_BDIAGONAL_HATCH: on = (x + y) % n == n - 1; break;
            case a2dFILL_FDIAGONAL_HATCH: on = x == y; break;
            case a2dFILL_CROSSDIAG_HATCH: on = x == y || (x + y) % n == n - 1; break;
            case a2dFILL_CROSS_HATCH: on = x == 0 || y == 0; break;
            case a2dFILL_HORIZONTAL_HATCH: on = y == 0; break;
            case a2dFILL_VERTICAL_HATCH: on = x == 0; break;
            default: break;
            }
            const agg::rgba8& c = on ? colour : background;
            unsigned char* p = &paint.m_pattern[(y * n + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
}

template <class Scanline>
void RenderPaint(Rasterizer& ras, Scanline& sl, RendererBase& base, const Paint& paint)
{
    switch (paint.m_kind)
    {
    case Paint::solid:
        agg::render_scanlines_aa_solid(ras, sl, base, paint.m_colour);
        break;
    case Paint::linear:
    case Paint::radial:
    {
        typedef agg::span_interpolator_linear<> Interpolator;
        typedef agg::gradient_linear_color<agg::rgba8> Colours;
        agg::trans_affine gradient = paint.m_gradient;
        Interpolator interpolator(gradient);
        Colours colours(paint.m_colour, paint.m_colour2);
        agg::span_allocator<agg::rgba8> allocator;
        if (paint.m_kind == Paint::linear)
        {
            agg::gradient_x shape;
            agg::span_gradient<agg::rgba8, Interpolator, agg::gradient_x, Colours> span(
                interpolator, shape, colours, 0.0, paint.m_length);
            agg::render_scanlines_aa(ras, sl, base, allocator, span);
        }
        else
        {
            agg::gradient_radial shape;
            agg::span_gradient<agg::rgba8, Interpolator, agg::gradient_radial, Colours> span(
                interpolator, shape, colours, 0.0, paint.m_length);
            agg::render_scanlines_aa(ras, sl, base, allocator, span);
        }
        break;
    }
    case Paint::pattern:
    {
        agg::rendering_buffer tileBuffer(const_cast<unsigned char*>(paint.m_pattern.data()), paint.m_patternWidth,
                                         paint.m_patternHeight, paint.m_patternWidth * 4);
        PixFmt tile(tileBuffer);
        typedef agg::image_accessor_wrap<PixFmt, agg::wrap_mode_repeat, agg::wrap_mode_repeat> Source;
        Source source(tile);
        agg::span_pattern_rgba<Source> span(source, 0, 0);
        agg::span_allocator<agg::rgba8> allocator;
        agg::render_scanlines_aa(ras, sl, base, allocator, span);
        break;
    }
    }
}

agg::line_join_e JoinOf(wxPenJoin join)
{
    switch (join)
    {
    case wxJOIN_BEVEL: return agg::bevel_join;
    case wxJOIN_MITER: return agg::miter_join;
    default: return agg::round_join;
    }
}

agg::line_cap_e CapOf(wxPenCap cap)
{
    switch (cap)
    {
    case wxCAP_PROJECTING: return agg::square_cap;
    case wxCAP_BUTT: return agg::butt_cap;
    default: return agg::round_cap;
    }
}

// Dash and gap lengths in units of the line width; empty for a solid line.
std::vector<double> DashesOf(a2dStrokeStyle style)
{
    switch (style)
    {
    case a2dSTROKE_DOT: return { 1.0, 2.0 };
    case a2dSTROKE_LONG_DASH: return { 7.0, 3.0 };
    case a2dSTROKE_SHORT_DASH: return { 3.0, 3.0 };
    case a2dSTROKE_DOT_DASH: return { 7.0, 3.0, 1.0, 3.0 };
    default: return {};
    }
}

void AddOutline(agg::path_storage& path, const std::vector<wxRealPoint>& points, bool closed)
{
    if (points.empty())
        return;
    bool first = true;
    for (const wxRealPoint& p : points)
    {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            continue;
        if (first)
            path.move_to(p.x, p.y);
        else
            path.line_to(p.x, p.y);
        first = false;
    }
    if (closed && !first)
        path.close_polygon();
}
} // namespace

a2dAggDrawer::a2dAggDrawer(int width, int height)
    : a2dDeviceOutlineDrawer(width, height)
{
    m_rgba.assign(static_cast<size_t>(std::max(0, width)) * std::max(0, height) * 4, 255);
}

a2dAggDrawer::a2dAggDrawer(const a2dAggDrawer& other)
    : a2dDeviceOutlineDrawer(other), m_rgba(other.m_rgba)
{
}

a2dAggDrawer::~a2dAggDrawer() = default;

a2dObject* a2dAggDrawer::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dAggDrawer(*this);
}

void a2dAggDrawer::SetBufferSize(int width, int height)
{
    const int oldWidth = m_width, oldHeight = m_height;
    std::vector<unsigned char> old;
    old.swap(m_rgba);
    a2dDrawer2D::SetBufferSize(width, height);
    m_rgba.assign(static_cast<size_t>(std::max(0, width)) * std::max(0, height) * 4, 255);
    // The part that both sizes share is kept.
    const int w = std::min(std::max(0, oldWidth), std::max(0, width));
    const int h = std::min(std::max(0, oldHeight), std::max(0, height));
    for (int y = 0; y < h; ++y)
        std::memcpy(&m_rgba[static_cast<size_t>(y) * width * 4], &old[static_cast<size_t>(y) * oldWidth * 4],
                    static_cast<size_t>(w) * 4);
    m_maskActive = false;
    m_mask.clear();
}

wxBitmap a2dAggDrawer::GetBuffer() const
{
    if (m_width <= 0 || m_height <= 0)
        return wxNullBitmap;
    wxImage image(m_width, m_height, false);
    unsigned char* rgb = image.GetData();
    const size_t count = static_cast<size_t>(m_width) * m_height;
    for (size_t i = 0; i < count; ++i)
    {
        rgb[i * 3] = m_rgba[i * 4];
        rgb[i * 3 + 1] = m_rgba[i * 4 + 1];
        rgb[i * 3 + 2] = m_rgba[i * 4 + 2];
    }
    return wxBitmap(image);
}

void a2dAggDrawer::BlitBuffer(wxDC& dc, const wxRect& rect, const wxPoint& offset)
{
    const wxRect area = rect.Intersect(wxRect(0, 0, m_width, m_height));
    if (area.IsEmpty())
        return;
    wxImage image(area.width, area.height, false);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < area.height; ++y)
    {
        const unsigned char* src = &m_rgba[(static_cast<size_t>(area.y + y) * m_width + area.x) * 4];
        unsigned char* dst = rgb + static_cast<size_t>(y) * area.width * 3;
        for (int x = 0; x < area.width; ++x)
        {
            dst[x * 3] = src[x * 4];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    dc.DrawBitmap(wxBitmap(image), area.x - offset.x, area.y - offset.y, false);
}

void a2dAggDrawer::ShiftBuffer(int dxy, bool yshift)
{
    if (dxy == 0 || m_width <= 0 || m_height <= 0)
        return;
    const size_t stride = static_cast<size_t>(m_width) * 4;
    if (yshift)
    {
        if (std::abs(dxy) >= m_height)
            return;
        const size_t rows = static_cast<size_t>(m_height - std::abs(dxy));
        if (dxy > 0)
            std::memmove(&m_rgba[dxy * stride], &m_rgba[0], rows * stride);
        else
            std::memmove(&m_rgba[0], &m_rgba[static_cast<size_t>(-dxy) * stride], rows * stride);
        return;
    }
    if (std::abs(dxy) >= m_width)
        return;
    const size_t moved = static_cast<size_t>(m_width - std::abs(dxy)) * 4;
    for (int y = 0; y < m_height; ++y)
    {
        unsigned char* row = &m_rgba[y * stride];
        if (dxy > 0)
            std::memmove(row + static_cast<size_t>(dxy) * 4, row, moved);
        else
            std::memmove(row, row + static_cast<size_t>(-dxy) * 4, moved);
    }
}

void a2dAggDrawer::DoSetClippingRegion()
{
    const std::vector<ClipPolygon>& polygons = GetClipPolygons();
    m_maskActive = !polygons.empty();
    if (!m_maskActive || m_width <= 0 || m_height <= 0)
        return;
    const size_t count = static_cast<size_t>(m_width) * m_height;
    m_mask.assign(count, 0);
    const wxRect clip = GetClippingRegionDev();
    for (int y = clip.y; y < clip.y + clip.height; ++y)
        std::memset(&m_mask[static_cast<size_t>(y) * m_width + clip.x], 255, clip.width);

    std::vector<unsigned char> shape(count);
    for (const ClipPolygon& polygon : polygons)
    {
        std::fill(shape.begin(), shape.end(), 0);
        agg::rendering_buffer buffer(shape.data(), m_width, m_height, m_width);
        agg::pixfmt_gray8 pixels(buffer);
        agg::renderer_base<agg::pixfmt_gray8> base(pixels);
        Rasterizer ras;
        ras.filling_rule(polygon.m_fillRule == wxWINDING_RULE ? agg::fill_non_zero : agg::fill_even_odd);
        agg::path_storage path;
        AddOutline(path, polygon.m_points, true);
        ras.add_path(path);
        agg::scanline_u8 sl;
        agg::render_scanlines_aa_solid(ras, sl, base, agg::gray8(255));
        for (size_t i = 0; i < count; ++i)
        {
            const unsigned m = m_mask[i], p = shape[i];
            unsigned v = m;
            switch (polygon.m_operation)
            {
            case a2dCLIP_AND: v = m * p / 255; break;
            case a2dCLIP_OR: v = std::max(m, p); break;
            case a2dCLIP_XOR: v = m > p ? m - p : p - m; break;
            case a2dCLIP_DIFF: v = m * (255 - p) / 255; break;
            case a2dCLIP_COPY: v = p; break;
            }
            m_mask[i] = static_cast<unsigned char>(v);
        }
    }
    // Nothing outside the device clip.
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (!clip.Contains(x, y))
                m_mask[static_cast<size_t>(y) * m_width + x] = 0;
}

void a2dAggDrawer::DoDrawImage(const wxImage& image, double xc, double yc, double width, double height,
                               wxUint8 opacity)
{
    wxRect area;
    std::vector<unsigned char> rgba;
    if (ImageDevicePixels(image, xc, yc, width, height, opacity, area, rgba))
        BlendDevicePixels(area, rgba);
}

void a2dAggDrawer::DoDrawImageRGBA(const a2dImageRGBA& image, double x, double y, double width, double height,
                                   wxUint8 opacity)
{
    wxRect area;
    std::vector<unsigned char> rgba;
    if (ImageDevicePixels(image, x, y, width, height, opacity, area, rgba))
        BlendDevicePixels(area, rgba);
}

void a2dAggDrawer::BlendDevicePixels(const wxRect& area, const std::vector<unsigned char>& rgba)
{
    for (int y = 0; y < area.height; ++y)
    {
        for (int x = 0; x < area.width; ++x)
        {
            const unsigned char* source = &rgba[(static_cast<size_t>(y) * area.width + x) * 4];
            const size_t at = static_cast<size_t>(area.y + y) * m_width + area.x + x;
            unsigned int a = source[3];
            if (m_maskActive)
                a = a * m_mask[at] / 255;
            if (a == 0)
                continue;
            unsigned char* target = &m_rgba[at * 4];
            for (int c = 0; c < 3; ++c)
                target[c] = static_cast<unsigned char>((source[c] * a + target[c] * (255 - a) + 127) / 255);
            target[3] = static_cast<unsigned char>(a + target[3] * (255 - a) / 255);
        }
    }
}

void a2dAggDrawer::DoDrawPoint(double x, double y)
{
    double dx, dy;
    GetUserToDevice().TransformPoint(x, y, dx, dy);
    if (IsInverting())
    {
        InvertOutline({ DeviceContour{ wxRealPoint(dx, dy) } }, false);
        return;
    }
    const a2dStroke stroke = GetActiveStroke();
    if (!stroke.GetRefData() || !a2dStroke::IsVisibleStyle(stroke.GetStyle()))
        return;
    // The pixel square that holds the point.
    const double px = std::floor(dx + 0.5), py = std::floor(dy + 0.5);
    const DeviceContour square{ wxRealPoint(px - 0.5, py - 0.5), wxRealPoint(px + 0.5, py - 0.5),
                                           wxRealPoint(px + 0.5, py + 0.5), wxRealPoint(px - 0.5, py + 0.5) };
    const a2dFill keep = m_currentfill;
    const a2dStroke keepStroke = m_currentstroke;
    const a2dDrawStyle style = m_drawstyle;
    m_drawstyle = a2dFILLED;
    m_currentfill = a2dFill(stroke.GetColour());
    m_currentfill.SetAlpha(stroke.GetAlpha());
    m_currentstroke = a2dStroke();
    DrawDeviceShape({ square }, true, wxODDEVEN_RULE);
    m_currentfill = keep;
    m_currentstroke = keepStroke;
    m_drawstyle = style;
}

void a2dAggDrawer::InvertOutline(const std::vector<DeviceContour>& contours, bool closed)
{
    unsigned char* data = m_rgba.data();
    const int width = m_width;
    a2dPixelInvert::ForEachOutlinePixel(contours, closed, GetEffectiveClip(), [&](int x, int y) {
        unsigned char* p = data + (static_cast<size_t>(y) * width + x) * 4;
        p[0] = 255 - p[0];
        p[1] = 255 - p[1];
        p[2] = 255 - p[2];
    });
}

void a2dAggDrawer::DrawDeviceShape(const std::vector<DeviceContour>& contours, bool closed, wxPolygonFillMode fillRule)
{
    size_t pointCount = 0;
    double minx = 0.0, maxx = 0.0, miny = 0.0, maxy = 0.0;
    for (const DeviceContour& contour : contours)
        for (const wxRealPoint& p : contour)
        {
            if (pointCount++ == 0)
            {
                minx = maxx = p.x;
                miny = maxy = p.y;
            }
            minx = std::min(minx, p.x);
            maxx = std::max(maxx, p.x);
            miny = std::min(miny, p.y);
            maxy = std::max(maxy, p.y);
        }
    if (pointCount == 0 || m_width <= 0 || m_height <= 0)
        return;
    if (IsInverting())
    {
        InvertOutline(contours, closed);
        return;
    }
    const wxRect clip = GetEffectiveClip();
    if (clip.IsEmpty())
        return;
    agg::rendering_buffer buffer(m_rgba.data(), m_width, m_height, m_width * 4);
    PixFmt pixels(buffer);
    RendererBase base(pixels);
    base.clip_box(clip.x, clip.y, clip.x + clip.width - 1, clip.y + clip.height - 1);
    agg::rendering_buffer maskBuffer;
    if (m_maskActive)
        maskBuffer.attach(m_mask.data(), m_width, m_height, m_width);
    agg::alpha_mask_gray8 mask(maskBuffer);

    auto render = [&](Rasterizer& ras, const Paint& paint) {
        if (m_maskActive)
        {
            agg::scanline_u8_am<agg::alpha_mask_gray8> sl(mask);
            RenderPaint(ras, sl, base, paint);
        }
        else
        {
            agg::scanline_u8 sl;
            RenderPaint(ras, sl, base, paint);
        }
    };

    agg::path_storage path;
    for (const DeviceContour& contour : contours)
        AddOutline(path, contour, closed);

    const a2dFill fill = GetActiveFill();
    const a2dFillStyle fillStyle = fill.GetStyle();
    const bool fills = closed && pointCount >= 3 && fill.GetRefData() && fill.GetType() != a2dFILL_NULL &&
                       fillStyle != a2dFILL_TRANSPARENT && fillStyle != a2dFILL_NULLFILL &&
                       fillStyle != a2dFILL_INHERIT && fillStyle != a2dFILL_LAYER && fill.GetFillEnabled();
    if (fills)
    {
        Paint paint;
        const unsigned char alpha = fill.GetAlpha();
        paint.m_colour = ColourOf(fill.GetColour(), alpha);
        paint.m_colour2 = ColourOf(fill.GetColour2(), alpha);
        const a2dAffineMatrix matrix = GetUserToDevice();
        if (fill.GetType() == a2dFILL_GRADIENT_FILL_LINEAR || fillStyle == a2dFILL_GRADIENT_FILL_XY_LINEAR)
        {
            double x1 = minx, y1 = miny, x2 = maxx, y2 = miny;
            const wxPoint2DDouble start = fill.GetStart(), stop = fill.GetStop();
            if (start != stop)
            {
                matrix.TransformPoint(start.m_x, start.m_y, x1, y1);
                matrix.TransformPoint(stop.m_x, stop.m_y, x2, y2);
            }
            paint.m_kind = Paint::linear;
            paint.m_length = std::max(1.0, std::hypot(x2 - x1, y2 - y1));
            paint.m_gradient = agg::trans_affine_rotation(std::atan2(y2 - y1, x2 - x1));
            paint.m_gradient *= agg::trans_affine_translation(x1, y1);
            paint.m_gradient.invert();
        }
        else if (fill.GetType() == a2dFILL_GRADIENT_FILL_RADIAL || fillStyle == a2dFILL_GRADIENT_FILL_XY_RADIAL ||
                 fillStyle == a2dFILL_GRADIENT_FILL_XY_DROP)
        {
            double cx = (minx + maxx) / 2.0, cy = (miny + maxy) / 2.0;
            double radius = std::hypot(maxx - minx, maxy - miny) / 2.0;
            if (fill.GetRadius() > 0.0)
            {
                const wxPoint2DDouble centre = fill.GetCenter();
                matrix.TransformPoint(centre.m_x, centre.m_y, cx, cy);
                radius = fill.GetRadius() * std::sqrt(std::fabs(matrix.GetValue(0, 0) * matrix.GetValue(1, 1)));
            }
            paint.m_kind = Paint::radial;
            paint.m_length = std::max(1.0, radius);
            // Colour 2 in the centre, colour 1 at the rim, as the device-context drawer.
            std::swap(paint.m_colour, paint.m_colour2);
            paint.m_gradient = agg::trans_affine_translation(cx, cy);
            paint.m_gradient.invert();
        }
        else if (fillStyle >= a2dFILL_BDIAGONAL_HATCH && fillStyle <= a2dFILL_VERTICAL_HATCH)
        {
            paint.m_kind = Paint::pattern;
            HatchTile(fillStyle, paint.m_colour, agg::rgba8(0, 0, 0, 0), paint);
        }
        else if (fillStyle >= a2dFILL_TWOCOL_BDIAGONAL_HATCH && fillStyle <= a2dFILL_TWOCOL_VERTICAL_HATCH)
        {
            paint.m_kind = Paint::pattern;
            HatchTile(fillStyle, paint.m_colour, paint.m_colour2, paint);
        }
        else if (fill.GetType() == a2dFILL_BITMAP && fill.GetStipple().IsOk())
        {
            const wxImage image = fill.GetStipple().ConvertToImage();
            if (image.IsOk() && image.GetWidth() > 0 && image.GetHeight() > 0)
            {
                paint.m_kind = Paint::pattern;
                paint.m_patternWidth = image.GetWidth();
                paint.m_patternHeight = image.GetHeight();
                paint.m_pattern.resize(static_cast<size_t>(paint.m_patternWidth) * paint.m_patternHeight * 4);
                const unsigned char* rgb = image.GetData();
                for (size_t i = 0; i < paint.m_pattern.size() / 4; ++i)
                {
                    paint.m_pattern[i * 4] = rgb[i * 3];
                    paint.m_pattern[i * 4 + 1] = rgb[i * 3 + 1];
                    paint.m_pattern[i * 4 + 2] = rgb[i * 3 + 2];
                    paint.m_pattern[i * 4 + 3] = image.HasAlpha() ? image.GetAlpha()[i] : alpha;
                }
            }
        }
        Rasterizer ras;
        ras.clip_box(clip.x - 1, clip.y - 1, clip.x + clip.width + 1, clip.y + clip.height + 1);
        ras.filling_rule(fillRule == wxWINDING_RULE ? agg::fill_non_zero : agg::fill_even_odd);
        ras.add_path(path);
        render(ras, paint);
    }

    const a2dStroke stroke = GetActiveStroke();
    if (!stroke.GetRefData() || stroke.GetType() == a2dSTROKE_NULL || !a2dStroke::IsVisibleStyle(stroke.GetStyle()))
        return;
    Paint paint;
    paint.m_colour = ColourOf(stroke.GetColour(), stroke.GetAlpha());
    const double width = std::max(1.0, GetStrokeWidthDevice());
    Rasterizer ras;
    ras.clip_box(clip.x - width - 1, clip.y - width - 1, clip.x + clip.width + width + 1,
                 clip.y + clip.height + width + 1);
    const std::vector<double> dashes = DashesOf(stroke.GetStyle());
    if (dashes.empty())
    {
        agg::conv_stroke<agg::path_storage> outline(path);
        outline.width(width);
        outline.line_join(JoinOf(stroke.GetJoin()));
        outline.line_cap(pointCount == 1 ? agg::square_cap : CapOf(stroke.GetCap()));
        ras.add_path(outline);
    }
    else
    {
        agg::conv_dash<agg::path_storage> dashed(path);
        for (size_t i = 0; i + 1 < dashes.size(); i += 2)
            dashed.add_dash(dashes[i] * width, dashes[i + 1] * width);
        agg::conv_stroke<agg::conv_dash<agg::path_storage>> outline(dashed);
        outline.width(width);
        outline.line_join(JoinOf(stroke.GetJoin()));
        outline.line_cap(agg::butt_cap);
        ras.add_path(outline);
    }
    render(ras, paint);
}

void a2dAggDrawer::DoDrawText(const wxString& text, double x, double y, int alignment, bool background)
{
    a2dDeviceOutlineDrawer::DoDrawText(text, x, y, alignment, background);
    const a2dStroke stroke = GetActiveStroke();
    if (IsInverting() || !stroke.GetRefData() || !a2dStroke::IsVisibleStyle(stroke.GetStyle()))
        return;
    DeviceFontText placed;
    if (!PlaceDeviceFontText(text, x, y, alignment, placed))
        return;
    // Hinting may reach a pixel or two past the box.
    wxRect area = placed.m_box.Inflate(2).Intersect(GetEffectiveClip());
    area.Intersect(wxRect(0, 0, m_width, m_height));
    if (area.IsEmpty())
        return;

    wxBitmap glyphs(area.width, area.height, 24);
    {
        wxMemoryDC dc(glyphs);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.SetFont(placed.m_font);
        dc.SetTextForeground(*wxWHITE);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        const int left = static_cast<int>(std::lround(placed.m_topLeft.x)) - area.x;
        const int top = static_cast<int>(std::lround(placed.m_topLeft.y)) - area.y;
        if (std::fabs(placed.m_angle) < 1e-9)
            dc.DrawText(text, left, top);
        else
            dc.DrawRotatedText(text, left, top, placed.m_angle);
    }
    const wxImage coverage = glyphs.ConvertToImage();
    if (!coverage.IsOk())
        return;

    agg::rendering_buffer buffer(m_rgba.data(), m_width, m_height, m_width * 4);
    PixFmt pixels(buffer);
    const agg::rgba8 colour = ColourOf(stroke.GetColour(), 255);
    const unsigned alpha = stroke.GetAlpha();
    const unsigned char* rgb = coverage.GetData();
    std::vector<agg::int8u> covers(area.width);
    for (int row = 0; row < area.height; ++row)
    {
        const int py = area.y + row;
        bool any = false;
        for (int column = 0; column < area.width; ++column)
        {
            const unsigned char* p = rgb + (static_cast<size_t>(row) * area.width + column) * 3;
            unsigned cover = (p[0] + p[1] + p[2]) / 3 * alpha / 255;
            if (m_maskActive)
                cover = cover * m_mask[static_cast<size_t>(py) * m_width + area.x + column] / 255;
            covers[column] = static_cast<agg::int8u>(cover);
            any = any || cover != 0;
        }
        if (any)
            pixels.blend_solid_hspan(area.x, py, static_cast<unsigned>(area.width), colour, covers.data());
    }
}

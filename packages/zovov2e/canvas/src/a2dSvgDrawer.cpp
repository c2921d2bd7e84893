#include "canvas/a2dSvgDrawer.h"

#include <wx/base64.h>
#include <wx/mstream.h>

#include <charconv>
#include <cmath>

#include "artbase/a2dVpath.h"
#include "xmlparse/a2dIOHandlerXMLWrite.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dSvgDrawer, a2dDrawer2D);

namespace
{
wxString Colour(const wxColour& colour)
{
    return wxString::Format("#%02x%02x%02x", colour.Red(), colour.Green(), colour.Blue());
}

wxString Escaped(const wxString& text)
{
    wxString out;
    a2dIOHandlerXMLWrite::AppendEscaped(out, text, true);
    return out;
}
} // namespace

a2dSvgDrawer::a2dSvgDrawer(int width, int height) : a2dDrawer2D(width, height)
{
}

a2dSvgDrawer::a2dSvgDrawer(const a2dSvgDrawer& other)
    : a2dDrawer2D(other), m_document(other.m_document), m_elements(other.m_elements)
{
}

a2dSvgDrawer::~a2dSvgDrawer() = default;

a2dObject* a2dSvgDrawer::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dSvgDrawer(*this);
}

wxString a2dSvgDrawer::Number(double value)
{
    if (!std::isfinite(value))
        return wxS("0");
    if (value == 0.0)
        value = 0.0; // no "-0"
    char text[64];
    const std::to_chars_result result = std::to_chars(text, text + sizeof(text), value);
    return wxString::FromAscii(text, result.ec == std::errc() ? result.ptr - text : 0);
}

a2dAffineMatrix a2dSvgDrawer::UserToDocument() const
{
    // In pixel mode the user coordinates are device pixels; otherwise the current
    // transform leads to world coordinates without a round trip through the device.
    if (GetPixelMode())
        return m_document * GetDeviceToUserTransform();
    return m_document * GetTransform();
}

wxString a2dSvgDrawer::TransformAttribute(const a2dAffineMatrix& m)
{
    if (m.IsIdentity())
        return wxString();
    return wxS(" transform=\"matrix(") + Number(m.GetValue(0, 0)) + wxS(' ') + Number(m.GetValue(0, 1)) + wxS(' ') +
           Number(m.GetValue(1, 0)) + wxS(' ') + Number(m.GetValue(1, 1)) + wxS(' ') + Number(m.GetValue(2, 0)) +
           wxS(' ') + Number(m.GetValue(2, 1)) + wxS(")\"");
}

bool a2dSvgDrawer::Visible(bool filled) const
{
    const a2dFill fill = GetActiveFill();
    const a2dStroke stroke = GetActiveStroke();
    const bool hasFill = filled && fill.GetType() != a2dFILL_NULL && fill.GetStyle() != a2dFILL_TRANSPARENT &&
                         fill.GetFillEnabled();
    const bool hasStroke = stroke.GetType() != a2dSTROKE_NULL && a2dStroke::IsVisibleStyle(stroke.GetStyle());
    return hasFill || hasStroke;
}

wxString a2dSvgDrawer::StyleAttributes(bool filled) const
{
    wxString out;
    const a2dFill fill = GetActiveFill();
    if (filled && fill.GetType() != a2dFILL_NULL && fill.GetStyle() != a2dFILL_TRANSPARENT && fill.GetFillEnabled())
    {
        out << wxS(" fill=\"") << Colour(fill.GetColour()) << wxS('"');
        if (fill.GetAlpha() != 255)
            out << wxS(" fill-opacity=\"") << Number(fill.GetAlpha() / 255.0) << wxS('"');
    }
    else
        out << wxS(" fill=\"none\"");
    const a2dStroke stroke = GetActiveStroke();
    if (stroke.GetType() != a2dSTROKE_NULL && a2dStroke::IsVisibleStyle(stroke.GetStyle()))
    {
        out << wxS(" stroke=\"") << Colour(stroke.GetColour()) << wxS('"');
        if (stroke.GetAlpha() != 255)
            out << wxS(" stroke-opacity=\"") << Number(stroke.GetAlpha() / 255.0) << wxS('"');
        // A hairline is one device pixel wide.
        double width = stroke.GetWidth();
        if (width <= 0.0)
            width = 1.0;
        if (stroke.GetWidth() <= 0.0 || stroke.GetPixelStroke())
            width *= GetUppX();
        out << wxS(" stroke-width=\"") << Number(width) << wxS('"');
    }
    else
        out << wxS(" stroke=\"none\"");
    return out;
}

wxString a2dSvgDrawer::Points(const a2dVertexArray& points) const
{
    const a2dAffineMatrix m = UserToDocument();
    wxString out;
    for (const wxPoint2DDouble& point : points)
    {
        double x, y;
        m.TransformPoint(point.m_x, point.m_y, x, y);
        if (!out.empty())
            out << wxS(' ');
        out << Number(x) << wxS(',') << Number(y);
    }
    return out;
}

void a2dSvgDrawer::Element(const wxString& text)
{
    m_elements << text << wxS('\n');
}

void a2dSvgDrawer::DoDrawRoundedRectangle(double x, double y, double width, double height, double radius)
{
    if (!Visible(true))
        return;
    if (width < 0.0)
    {
        x += width;
        width = -width;
    }
    if (height < 0.0)
    {
        y += height;
        height = -height;
    }
    const a2dAffineMatrix m = UserToDocument();
    if (m.GetValue(0, 1) == 0.0 && m.GetValue(1, 0) == 0.0)
    {
        // Axis-parallel: a rect in document coordinates.
        double x1, y1, x2, y2;
        m.TransformPoint(x, y, x1, y1);
        m.TransformPoint(x + width, y + height, x2, y2);
        wxString element = wxS("<rect x=\"") + Number(std::min(x1, x2)) + wxS("\" y=\"") + Number(std::min(y1, y2)) +
                           wxS("\" width=\"") + Number(std::fabs(x2 - x1)) + wxS("\" height=\"") +
                           Number(std::fabs(y2 - y1)) + wxS('"');
        const double r = std::min(std::fabs(radius), std::min(width, height) / 2.0);
        if (r > 0.0)
            element << wxS(" rx=\"") << Number(r * std::fabs(m.GetValue(0, 0))) << wxS("\" ry=\"")
                    << Number(r * std::fabs(m.GetValue(1, 1))) << wxS('"');
        Element(element + StyleAttributes(true) + wxS("/>"));
        return;
    }
    wxString element = wxS("<rect x=\"") + Number(x) + wxS("\" y=\"") + Number(y) + wxS("\" width=\"") +
                       Number(width) + wxS("\" height=\"") + Number(height) + wxS('"');
    if (radius != 0.0)
        element << wxS(" rx=\"") << Number(std::fabs(radius)) << wxS('"');
    Element(element + StyleAttributes(true) + TransformAttribute(m) + wxS("/>"));
}

void a2dSvgDrawer::DoDrawLine(double x1, double y1, double x2, double y2)
{
    if (!Visible(false))
        return;
    const a2dAffineMatrix m = UserToDocument();
    double dx1, dy1, dx2, dy2;
    m.TransformPoint(x1, y1, dx1, dy1);
    m.TransformPoint(x2, y2, dx2, dy2);
    Element(wxS("<line x1=\"") + Number(dx1) + wxS("\" y1=\"") + Number(dy1) + wxS("\" x2=\"") + Number(dx2) +
            wxS("\" y2=\"") + Number(dy2) + wxS('"') + StyleAttributes(false) + wxS("/>"));
}

void a2dSvgDrawer::DoDrawCircle(double x, double y, double radius)
{
    if (!Visible(true))
        return;
    const a2dAffineMatrix m = UserToDocument();
    Element(wxS("<circle cx=\"") + Number(x) + wxS("\" cy=\"") + Number(y) + wxS("\" r=\"") +
            Number(std::fabs(radius)) + wxS('"') + StyleAttributes(true) + TransformAttribute(m) + wxS("/>"));
}

void a2dSvgDrawer::DoDrawPolygon(const a2dVertexArray& points, wxPolygonFillMode fillStyle)
{
    if (points.empty() || !Visible(true))
        return;
    Element(wxS("<polygon points=\"") + Points(points) + wxS("\" fill-rule=\"") +
            (fillStyle == wxWINDING_RULE ? wxS("nonzero") : wxS("evenodd")) + wxS('"') + StyleAttributes(true) +
            wxS("/>"));
}

void a2dSvgDrawer::DoDrawPolyPolygon(const std::vector<a2dVertexArray>& rings, wxPolygonFillMode fillStyle)
{
    if (!Visible(true))
        return;
    wxString d;
    for (const a2dVertexArray& ring : rings)
    {
        if (ring.empty())
            continue;
        d << (d.empty() ? wxS("M") : wxS(" M")) << Points(ring) << wxS(" Z");
    }
    if (d.empty())
        return;
    Element(wxS("<path d=\"") + d + wxS("\" fill-rule=\"") +
            (fillStyle == wxWINDING_RULE ? wxS("nonzero") : wxS("evenodd")) + wxS('"') + StyleAttributes(true) +
            wxS("/>"));
}

void a2dSvgDrawer::DoDrawLines(const a2dVertexArray& points)
{
    if (points.empty() || !Visible(false))
        return;
    Element(wxS("<polyline points=\"") + Points(points) + wxS('"') + StyleAttributes(false) + wxS("/>"));
}

void a2dSvgDrawer::DoDrawVpath(const a2dVpath& path)
{
    // Closed sub-paths together as one filled path, so that holes stay open; open
    // ones stroked only.
    wxString closed, open;
    ForEachVpathContour(path, [&](const a2dVertexArray& contour, bool isClosed) {
        if (contour.empty())
            return;
        wxString& d = isClosed ? closed : open;
        d << (d.empty() ? wxS("M") : wxS(" M")) << Points(contour);
        if (isClosed)
            d << wxS(" Z");
    });
    if (!closed.empty() && Visible(true))
        Element(wxS("<path d=\"") + closed + wxS("\" fill-rule=\"nonzero\"") + StyleAttributes(true) + wxS("/>"));
    if (!open.empty() && Visible(false))
        Element(wxS("<path d=\"") + open + wxS('"') + StyleAttributes(false) + wxS("/>"));
}

void a2dSvgDrawer::DoDrawText(const wxString& text, double x, double y, int alignment, bool background)
{
    if (!m_currentfont.Ok() || text.empty())
        return;
    double width = 0.0, height = 0.0, descent = 0.0;
    a2dBoundingBox box = m_currentfont.GetTextExtent(text, alignment, &width, &height, &descent);
    if (background && box.GetValid())
        DoDrawRoundedRectangle(x + box.GetMinX(), y + box.GetMinY(), box.GetWidth(), box.GetHeight(), 0.0);
    if (!Visible(true))
        return;
    // SVG text runs with y down from its baseline; the box's bottom is the descent
    // below it.
    const double side = m_yaxis ? -1.0 : 1.0;
    const double baseX = x + (box.GetValid() ? box.GetMinX() : 0.0);
    const double baseY = y + (box.GetValid() ? (m_yaxis ? box.GetMinY() + descent : box.GetMaxY() - descent) : 0.0);
    const a2dAffineMatrix local(1.0, 0.0, 0.0, side, baseX, baseY);
    const a2dAffineMatrix m = UserToDocument() * local;
    wxString content;
    a2dIOHandlerXMLWrite::AppendEscaped(content, text, false);
    wxString family = m_currentfont.GetFontInfo().GetName();
    if (family.empty())
        family = wxS("sans-serif");
    Element(wxS("<text x=\"0\" y=\"0\" font-family=\"") + Escaped(family) + wxS("\" font-size=\"") +
            Number(m_currentfont.GetSize()) + wxS("\" xml:space=\"preserve\"") + StyleAttributes(true) +
            TransformAttribute(m) + wxS('>') + content + wxS("</text>"));
}

void a2dSvgDrawer::DoDrawImage(const wxImage& image, double xc, double yc, double width, double height,
                               wxUint8 opacity)
{
    if (!image.IsOk() || opacity == 0)
        return;
    wxMemoryOutputStream encoded;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG) || !const_cast<wxImage&>(image).SaveFile(encoded, wxBITMAP_TYPE_PNG))
    {
        a2dDrawer2D::DoDrawImage(image, xc, yc, width, height, opacity);
        return;
    }
    const size_t size = encoded.GetSize();
    std::vector<char> bytes(size);
    encoded.CopyTo(bytes.data(), size);
    // The top row lies on the side that is up: local y runs down from there.
    const double side = m_yaxis ? -1.0 : 1.0;
    const a2dAffineMatrix local(1.0, 0.0, 0.0, side, xc - std::fabs(width) / 2.0, yc - side * std::fabs(height) / 2.0);
    const a2dAffineMatrix m = UserToDocument() * local;
    wxString element = wxS("<image x=\"0\" y=\"0\" width=\"") + Number(std::fabs(width)) + wxS("\" height=\"") +
                       Number(std::fabs(height)) + wxS("\" preserveAspectRatio=\"none\"");
    if (opacity != 255)
        element << wxS(" opacity=\"") << Number(opacity / 255.0) << wxS('"');
    element << TransformAttribute(m) << wxS(" xlink:href=\"data:image/png;base64,")
            << wxBase64Encode(bytes.data(), size) << wxS("\"/>");
    Element(element);
}

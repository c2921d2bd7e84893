// The drawer's paths, polygons, arcs, pixel rectangles and texts, and how their
// back-end hooks fall back on simpler ones.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "artbase/a2dVertexList.h"
#include "artbase/a2dVpath.h"

#include <cmath>

namespace
{
double Radius(const wxPoint2DDouble& p, double cx, double cy)
{
    return std::hypot(p.m_x - cx, p.m_y - cy);
}
} // namespace

TEST(a2dDrawerPrimitivesTest, ArcsGoThroughTheEllipticArc)
{
    struct Case
    {
        double x1, y1, x2, y2;
        bool drawn;
        double start, end, size;
    };
    const Case cases[] = {
        { 10, 0, 0, 5, true, 0, 90, 20 },       // the end point gives only the direction
        { 0, 10, 0, 10, true, 0, 0, 20 },       // equal points: the full circle
        { 1e-7, 0, 0, 1, false, 0, 0, 0 },      // radius below 1e-6
        { -10, 0, 10, -1e-12, true, 180, -0.0, 20 },
    };
    for (const Case& c : cases)
    {
        RecordingDrawer drawer;
        drawer.DrawArc(c.x1, c.y1, c.x2, c.y2, 0, 0, true);
        ASSERT_EQ(drawer.Count("ellipticarc"), c.drawn ? 1u : 0u) << c.x1 << "," << c.y1;
        if (!c.drawn)
            continue;
        const RecordingDrawer::Call& call = *drawer.Find("ellipticarc");
        EXPECT_NEAR(call.m_x2, c.size, 1e-9);
        EXPECT_NEAR(call.m_y2, c.size, 1e-9);
        EXPECT_NEAR(call.m_points[0].m_x, c.start, 1e-6);
        EXPECT_NEAR(call.m_points[0].m_y, c.end, 1e-6);
        EXPECT_TRUE(call.m_flag);
    }
}

TEST(a2dDrawerPrimitivesTest, EllipticArcFallsBackOnAPolygon)
{
    struct Case
    {
        double start, end;
        bool chord;
        bool centre;
    };
    const Case cases[] = { { 0, 90, false, true }, { 0, 90, true, false }, { 30, 30, false, false } };
    for (const Case& c : cases)
    {
        RecordingDrawer drawer;
        drawer.m_decompose = true;
        drawer.DrawEllipticArc(5, 5, 20, 10, c.start, c.end, c.chord);
        const RecordingDrawer::Call* polygon = drawer.Find("polygon");
        ASSERT_NE(polygon, nullptr);
        const a2dVertexArray& points = polygon->m_points;
        ASSERT_GE(points.size(), 20u);
        EXPECT_EQ(points.back() == wxPoint2DDouble(5, 5), c.centre) << c.start << " " << c.chord;
        EXPECT_NEAR(points.front().m_x, 5 + 10 * std::cos(c.start * M_PI / 180), 1e-9);
        // The outline lies on the ellipse.
        for (size_t i = 0; i + (c.centre ? 1 : 0) < points.size(); ++i)
        {
            const double ex = (points[i].m_x - 5) / 10, ey = (points[i].m_y - 5) / 5;
            EXPECT_NEAR(ex * ex + ey * ey, 1.0, 1e-9);
        }
        EXPECT_EQ(drawer.Count("line"), points.size()); // the polygon's own fallback, closed
    }
}

TEST(a2dDrawerPrimitivesTest, PolygonsAndLinesFromVertexListsAndPoints)
{
    a2dVertexList list;
    list.push_back(new a2dLineSegment(0, 0));
    list.push_back(new a2dLineSegment(10, 0));
    list.push_back(new a2dArcSegment(0, 10, 10 * std::cos(M_PI / 4), 10 * std::sin(M_PI / 4)));

    RecordingDrawer drawer;
    drawer.DrawPolygon(&list, false, wxWINDING_RULE);
    drawer.DrawLines(&list);
    drawer.DrawPolygon(a2dVertexArray{ { 0, 0 }, { 1, 0 }, { 1, 1 } });
    drawer.DrawPolygon(&list, true);
    ASSERT_EQ(drawer.m_calls.size(), 4u);

    // The arc vertex is followed on its circle.
    const RecordingDrawer::Call& polygon = drawer.m_calls[0];
    EXPECT_EQ(polygon.m_what, "polygon");
    EXPECT_EQ(polygon.m_fillRule, wxWINDING_RULE);
    ASSERT_GT(polygon.m_points.size(), 10u);
    for (size_t i = 2; i < polygon.m_points.size(); ++i)
        EXPECT_NEAR(Radius(polygon.m_points[i], 0, 0), 10.0, 1e-9);
    EXPECT_EQ(drawer.m_calls[1].m_what, "lines");
    EXPECT_EQ(drawer.m_calls[1].m_points.size(), polygon.m_points.size());
    EXPECT_EQ(drawer.m_calls[2].m_points.size(), 3u);
    EXPECT_EQ(drawer.m_calls[2].m_fillRule, wxODDEVEN_RULE);
    // The spline cuts the corner at the origin.
    for (const wxPoint2DDouble& p : drawer.m_calls[3].m_points)
        EXPECT_FALSE(p.m_x == 0 && p.m_y == 0);

    // Without back-end polygons the outline is drawn line by line, closed.
    RecordingDrawer lines;
    lines.m_decompose = true;
    lines.DrawPolygon(a2dVertexArray{ { 0, 0 }, { 1, 0 }, { 1, 1 } });
    EXPECT_EQ(lines.Count("line"), 3u);
    lines.m_calls.clear();
    lines.DrawLines(a2dVertexArray{ { 0, 0 }, { 1, 0 }, { 1, 1 } });
    EXPECT_EQ(lines.Count("line"), 2u);

    // Nothing while drawing is disabled.
    RecordingDrawer disabled;
    disabled.SetDisableDrawing(true);
    disabled.DrawPolygon(&list);
    disabled.DrawArc(10, 0, 0, 10, 0, 0, false);
    disabled.DrawVpath(a2dVpath());
    EXPECT_TRUE(disabled.m_calls.empty());
}

TEST(a2dDrawerPrimitivesTest, VpathFallsBackOnPolygonsAndLinesPerSubPath)
{
    a2dVpath path;
    path.MoveTo(0, 0);
    path.LineTo(10, 0);
    path.ArcTo(0, 10, 10 * std::cos(M_PI / 4), 10 * std::sin(M_PI / 4));
    path.Close();
    path.MoveTo(20, 0);
    path.CBCurveTo(30, 0, 22, 5, 28, 5);

    RecordingDrawer drawer;
    drawer.m_decompose = true;
    drawer.DrawVpath(path);
    ASSERT_EQ(drawer.Count("vpath"), 1u);
    EXPECT_EQ(drawer.Find("vpath")->m_segments, path.size());
    const RecordingDrawer::Call* polygon = drawer.Find("polygon");
    const RecordingDrawer::Call* lines = drawer.Find("lines");
    ASSERT_TRUE(polygon && lines);
    EXPECT_EQ(polygon->m_fillRule, wxWINDING_RULE);
    EXPECT_EQ(polygon->m_points.front(), wxPoint2DDouble(0, 0));
    EXPECT_EQ(lines->m_points.front(), wxPoint2DDouble(20, 0));
    EXPECT_EQ(lines->m_points.back(), wxPoint2DDouble(30, 0));
    EXPECT_GT(lines->m_points.size(), 3u);
}

TEST(a2dDrawerPrimitivesTest, PixelRectanglesKeepTheirSizeAtTheMappedPoint)
{
    RecordingDrawer drawer(200, 100);
    drawer.SetMappingUpp(0, 0, 0.5, 0.5); // 2 pixels a world unit
    drawer.PushTransform(a2dAffineMatrix(10, 5));
    drawer.DrawRoundedRectangleAtCentre(0, 0, 8, 6, 1, true);
    drawer.DrawRoundedRectangle(0, 0, 8, 6, 0, false);
    drawer.DrawRoundedRectangleAtCentre(0, 0, 8, 6, 0, false);
    drawer.PopTransform();
    ASSERT_EQ(drawer.m_calls.size(), 3u);

    const RecordingDrawer::Call& pixel = drawer.m_calls[0];
    EXPECT_TRUE(pixel.m_pixel);
    EXPECT_TRUE(pixel.m_transform.IsIdentity());
    EXPECT_DOUBLE_EQ(pixel.m_x1, 16.0);
    EXPECT_DOUBLE_EQ(pixel.m_y1, 7.0);
    EXPECT_DOUBLE_EQ(pixel.m_x2, 24.0);
    EXPECT_DOUBLE_EQ(pixel.m_y2, 13.0);
    EXPECT_DOUBLE_EQ(pixel.m_radius, 1.0);
    EXPECT_FALSE(drawer.GetPixelMode());

    EXPECT_FALSE(drawer.m_calls[1].m_pixel);
    EXPECT_DOUBLE_EQ(drawer.m_calls[1].m_x1, 0.0);
    EXPECT_DOUBLE_EQ(drawer.m_calls[2].m_x1, -4.0);
    EXPECT_DOUBLE_EQ(drawer.m_calls[2].m_y2, 3.0);
}

TEST(a2dDrawerPrimitivesTest, TextUsesTheCurrentFont)
{
    RecordingDrawer drawer;
    drawer.DrawText("Hi", 1, 2, wxMINX | wxBASELINE, false);
    ASSERT_EQ(drawer.Count("text"), 1u);
    const RecordingDrawer::Call& call = *drawer.Find("text");
    EXPECT_EQ(call.m_text, "Hi");
    EXPECT_EQ(call.m_alignment, wxMINX | wxBASELINE);
    EXPECT_FALSE(call.m_flag);

    // An empty text draws nothing; a font without data draws nothing either.
    drawer.m_calls.clear();
    drawer.m_decompose = true;
    drawer.DrawText("", 0, 0);
    drawer.DrawText("Hi", 0, 0);
    EXPECT_EQ(drawer.Count("text"), 1u);
    EXPECT_EQ(drawer.Count("rect"), 0u);

    EXPECT_FALSE(drawer.GetFontGlyphs());
    drawer.SetFontGlyphs(true);
    EXPECT_TRUE(drawer.GetFontGlyphs());
}

// Vector paths: building, deep copies, transform, boxes, flattening within a tolerance,
// the kind names, and the polygon and polyline tests.
#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dVertexList.h"
#include "artbase/a2dVpath.h"

#include <cmath>
#include <functional>
#include <memory>

namespace
{
void ExpectBox(const a2dBoundingBox& box, double minx, double miny, double maxx, double maxy, double eps = 1e-9)
{
    ASSERT_TRUE(box.GetValid());
    EXPECT_NEAR(box.GetMinX(), minx, eps);
    EXPECT_NEAR(box.GetMinY(), miny, eps);
    EXPECT_NEAR(box.GetMaxX(), maxx, eps);
    EXPECT_NEAR(box.GetMaxY(), maxy, eps);
}

double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

double DistanceToPolyline(double px, double py, const a2dVertexList& list)
{
    double best = 1e300;
    for (size_t i = 1; i < list.size(); ++i)
        best = std::min(best, DistanceToSegment(px, py, list[i - 1]->m_x, list[i - 1]->m_y, list[i]->m_x,
                                                list[i]->m_y));
    return best;
}

// Largest distance of a dense sampling of curve(t), t in [0, 1], to the polyline.
double Deviation(const a2dVertexList& list, const std::function<void(double, double&, double&)>& curve)
{
    double worst = 0;
    for (int i = 0; i <= 2000; ++i)
    {
        double x, y;
        curve(i / 2000.0, x, y);
        worst = std::max(worst, DistanceToPolyline(x, y, list));
    }
    return worst;
}
} // namespace

TEST(a2dVpathTest, CopyClonesEverySegment)
{
    a2dVpath path;
    path.MoveTo(0, 0);
    path.QBCurveTo(10, 0, 5, 5, true);
    path.CBCurveTo(20, 0, 12, 5, 18, -5);
    path.ArcTo(30, 0, 25, 5);
    path.Close(a2dVpathSegment::a2dPATHSEG_END_CLOSED_NOSTROKE);
    path[1]->SetBin2(true);

    a2dVpath copy(path);
    ASSERT_EQ(copy.size(), 4u);
    for (size_t i = 0; i < copy.size(); ++i)
    {
        EXPECT_NE(copy[i], path[i]) << i;
        EXPECT_EQ(copy[i]->GetType(), path[i]->GetType()) << i;
        EXPECT_EQ(copy[i]->GetClose(), path[i]->GetClose()) << i;
        EXPECT_EQ(copy[i]->GetRefCount(), 1) << i;
    }
    EXPECT_EQ(copy[1]->GetType(), a2dVpathSegment::a2dPATHSEG_QBCURVETO_NOSTROKE);
    EXPECT_TRUE(copy[1]->GetBin2());
    EXPECT_EQ(static_cast<a2dVpathCBCurveSegment*>(copy[2])->m_y3, -5);
    EXPECT_EQ(copy[3]->GetClose(), a2dVpathSegment::a2dPATHSEG_END_CLOSED_NOSTROKE);

    static_cast<a2dVpathCBCurveSegment*>(copy[2])->m_x3 = 99;
    EXPECT_EQ(static_cast<a2dVpathCBCurveSegment*>(path[2])->m_x3, 18);

    a2dVpath assigned;
    assigned.LineTo(1, 1);
    assigned = path;
    ASSERT_EQ(assigned.size(), 4u);
    EXPECT_NE(assigned[0], path[0]);
}

TEST(a2dVpathTest, TransformMapsEveryPoint)
{
    a2dVpath path;
    path.MoveTo(1, 0);
    path.QBCurveTo(2, 0, 1, 1);
    path.CBCurveTo(3, 0, 2, 1, 3, 1);
    path.ArcTo(4, 0, 3.5, 0.5);
    a2dAffineMatrix m;
    m.Rotate(90);
    m.Translate(10, 0);
    path.Transform(m);
    EXPECT_NEAR(path[0]->m_x1, 10, 1e-9);
    EXPECT_NEAR(path[0]->m_y1, 1, 1e-9);
    const a2dVpathQBCurveSegment* q = static_cast<a2dVpathQBCurveSegment*>(path[1]);
    EXPECT_NEAR(q->m_x2, 9, 1e-9);
    EXPECT_NEAR(q->m_y2, 1, 1e-9);
    const a2dVpathCBCurveSegment* c = static_cast<a2dVpathCBCurveSegment*>(path[2]);
    EXPECT_NEAR(c->m_x3, 9, 1e-9);
    EXPECT_NEAR(c->m_y3, 3, 1e-9);
    const a2dVpathArcSegment* a = static_cast<a2dVpathArcSegment*>(path[3]);
    EXPECT_NEAR(a->m_x1, 10, 1e-9);
    EXPECT_NEAR(a->m_y1, 4, 1e-9);
    EXPECT_NEAR(a->m_x2, 9.5, 1e-9);
    EXPECT_NEAR(a->m_y2, 3.5, 1e-9);
}

TEST(a2dVpathTest, BoxOfPointsControlPointsAndArcCircles)
{
    EXPECT_FALSE(a2dVpath().GetBbox().GetValid());

    a2dVpath curves;
    curves.MoveTo(0, 0);
    curves.QBCurveTo(10, 0, 5, 8);
    curves.CBCurveTo(20, 0, 12, -3, 18, 2);
    ExpectBox(curves.GetBbox(), 0, -3, 20, 8);

    // A half circle of radius 5: the square around its circle counts.
    a2dVpath arc;
    arc.MoveTo(0, 0);
    arc.ArcTo(10, 0, 5, 5);
    ExpectBox(arc.GetBbox(), 0, -5, 10, 5);

    // Collinear: only the end and the middle point.
    a2dVpath straight;
    straight.MoveTo(0, 0);
    straight.ArcTo(10, 0, 4, 0);
    ExpectBox(straight.GetBbox(), 0, 0, 10, 0);

    a2dAffineMatrix shift(100, 50);
    ExpectBox(arc.GetBbox(shift), 100, 45, 110, 55);
}

TEST(a2dVpathTest, CurvesFlattenWithinTheTolerance)
{
    for (double aberration : { 1.0, 0.1, 0.001 })
    {
        a2dVpath path;
        path.MoveTo(0, 0);
        path.QBCurveTo(100, 0, 50, 80);
        std::unique_ptr<a2dVertexList> list(path.ConvertToVertexList(aberration));
        ASSERT_GE(list->size(), 3u);
        EXPECT_EQ(list->back()->m_x, 100);
        const a2dVpathQBCurveSegment* q = static_cast<a2dVpathQBCurveSegment*>(path[1]);
        EXPECT_LE(Deviation(*list, [q](double t, double& x, double& y) { q->PointAt(0, 0, t, x, y); }),
                  aberration * 1.0001)
            << "quadratic at " << aberration;

        a2dVpath cubic;
        cubic.MoveTo(0, 0);
        cubic.CBCurveTo(100, 0, 0, 100, 100, -100);
        std::unique_ptr<a2dVertexList> clist(cubic.ConvertToVertexList(aberration));
        const a2dVpathCBCurveSegment* c = static_cast<a2dVpathCBCurveSegment*>(cubic[1]);
        EXPECT_LE(Deviation(*clist, [c](double t, double& x, double& y) { c->PointAt(0, 0, t, x, y); }),
                  aberration * 1.0001)
            << "cubic at " << aberration;
        if (aberration < 0.01)
        {
            EXPECT_GT(clist->size(), 50u);
        }
    }

    // A fixed step count: 20 steps give 21 points with the start.
    a2dVpath path;
    path.MoveTo(0, 0);
    path.QBCurveTo(10, 0, 5, 5);
    int points = 0;
    path.ForEachLinePoint(1, 0.0, 20, true, [&](double, double) { ++points; });
    EXPECT_EQ(points, 21);
}

TEST(a2dVpathTest, ArcFlattensOntoItsCircle)
{
    for (double aberration : { 0.5, 0.01 })
    {
        a2dVpath path;
        path.MoveTo(10, 0);
        path.ArcTo(-10, 0, 0, -10); // clockwise through the lower half
        std::unique_ptr<a2dVertexList> list(path.ConvertToVertexList(aberration));
        ASSERT_GE(list->size(), 21u);
        EXPECT_EQ(list->back()->m_x, -10);
        for (size_t i = 1; i < list->size(); ++i)
        {
            const a2dLineSegment* p = (*list)[i];
            EXPECT_NEAR(std::hypot(p->m_x, p->m_y), 10, 1e-9) << i;
            EXPECT_LE(p->m_y, 1e-9) << "the arc runs through the lower half";
            const a2dLineSegment* prev = (*list)[i - 1];
            const double mx = (p->m_x + prev->m_x) / 2, my = (p->m_y + prev->m_y) / 2;
            EXPECT_LE(10 - std::hypot(mx, my), aberration + 1e-12);
        }
    }

    // An arc without a circle gives its end point only.
    a2dVpath flat;
    flat.MoveTo(0, 0);
    flat.ArcTo(10, 0, 5, 0);
    std::unique_ptr<a2dVertexList> list(flat.ConvertToVertexList(0.1));
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(list->back()->m_x, 10);
}

TEST(a2dVpathTest, ConvertToLinesKeepsNoStrokeEndKindAndFlags)
{
    a2dVpath path;
    path.MoveTo(0, 0);
    path.LineTo(5, 0);
    path.QBCurveTo(10, 0, 7.5, 3, true);
    path.Close(a2dVpathSegment::a2dPATHSEG_END_CLOSED_NOSTROKE);
    path.back()->SetBin(true);
    path.ArcTo(20, 0, 15, 5);
    path.Close(a2dVpathSegment::a2dPATHSEG_END_CLOSED);

    a2dVpathSegment* line = path[1];
    path.ConvertToLines(0.0, 0);
    // The straight segment is kept itself.
    EXPECT_EQ(path[1], line);
    size_t i = 2;
    for (; i < path.size() && path[i]->m_x1 < 10; ++i)
    {
        EXPECT_EQ(path[i]->GetType(), a2dVpathSegment::a2dPATHSEG_LINETO_NOSTROKE) << i;
        EXPECT_EQ(path[i]->GetClose(), a2dVpathSegment::a2dPATHSEG_END_OPEN) << i;
    }
    ASSERT_LT(i, path.size());
    EXPECT_EQ(i, 2u + 19u); // 20 steps by default
    EXPECT_EQ(path[i]->GetType(), a2dVpathSegment::a2dPATHSEG_LINETO_NOSTROKE);
    EXPECT_EQ(path[i]->GetClose(), a2dVpathSegment::a2dPATHSEG_END_CLOSED_NOSTROKE);
    EXPECT_TRUE(path[i]->GetBin());
    for (const auto& seg : path)
    {
        EXPECT_TRUE(seg->IsLine() || seg->IsMove());
    }
    EXPECT_EQ(path.back()->GetClose(), a2dVpathSegment::a2dPATHSEG_END_CLOSED);
    EXPECT_EQ(path.back()->GetType(), a2dVpathSegment::a2dPATHSEG_LINETO);
    EXPECT_EQ(path.back()->m_x1, 20);
}

TEST(a2dVpathTest, KindNamesAreBounded)
{
    const char* names[] = { "moveto", "lineto", "lineto_nostroke", "qb_curveto", "qb_curveto_nostroke",
                            "cb_curveto", "cb_curveto_nostroke", "arcto", "arcto_nostroke" };
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_EQ(a2dVpathSegment::GetTypeName(i), names[i]);
        a2dVpathSegment::a2dPATHSEG type = a2dVpathSegment::a2dPATHSEG_MOVETO;
        EXPECT_TRUE(a2dVpathSegment::FindType(names[i], type));
        EXPECT_EQ(int(type), i);
    }
    EXPECT_EQ(a2dVpathSegment::GetTypeName(9), "unknown");
    EXPECT_EQ(a2dVpathSegment::GetTypeName(-1), "unknown");
    a2dVpathSegment::a2dPATHSEG type = a2dVpathSegment::a2dPATHSEG_ARCTO;
    EXPECT_FALSE(a2dVpathSegment::FindType("curveto", type));
    EXPECT_EQ(type, a2dVpathSegment::a2dPATHSEG_ARCTO);

    EXPECT_EQ(a2dVpathSegment::GetCloseName(0), "open");
    EXPECT_EQ(a2dVpathSegment::GetCloseName(1), "closed");
    EXPECT_EQ(a2dVpathSegment::GetCloseName(2), "closed_nostroke");
    EXPECT_EQ(a2dVpathSegment::GetCloseName(3), "unknown");
    a2dVpathSegment::a2dPATHSEG_END close = a2dVpathSegment::a2dPATHSEG_END_OPEN;
    EXPECT_TRUE(a2dVpathSegment::FindClose("closed_nostroke", close));
    EXPECT_EQ(close, a2dVpathSegment::a2dPATHSEG_END_CLOSED_NOSTROKE);
    EXPECT_FALSE(a2dVpathSegment::FindClose("", close));
}

TEST(a2dVpathTest, PolygonAndPolylineTests)
{
    a2dVpath empty;
    EXPECT_TRUE(empty.IsPolygon());
    EXPECT_FALSE(empty.IsPolyline());

    a2dVpath rect;
    rect.MoveTo(0, 0);
    rect.LineTo(10, 0);
    rect.ArcTo(10, 10, 12, 5);
    rect.LineTo(0, 10);
    rect.Close();
    EXPECT_TRUE(rect.IsPolygon());
    EXPECT_FALSE(rect.IsPolyline());

    rect.Close(a2dVpathSegment::a2dPATHSEG_END_OPEN);
    EXPECT_FALSE(rect.IsPolygon());
    EXPECT_TRUE(rect.IsPolyline());

    rect.Close(a2dVpathSegment::a2dPATHSEG_END_CLOSED_NOSTROKE);
    EXPECT_FALSE(rect.IsPolygon());
    EXPECT_FALSE(rect.IsPolyline());

    a2dVpath curved;
    curved.MoveTo(0, 0);
    curved.QBCurveTo(10, 0, 5, 5);
    EXPECT_FALSE(curved.IsPolyline());

    a2dVpath twoMoves;
    twoMoves.MoveTo(0, 0);
    twoMoves.LineTo(1, 0);
    twoMoves.MoveTo(5, 5);
    twoMoves.LineTo(6, 5);
    EXPECT_FALSE(twoMoves.IsPolyline());

    a2dVpath unstroked;
    unstroked.MoveTo(0, 0);
    unstroked.LineTo(1, 0, true);
    EXPECT_FALSE(unstroked.IsPolyline());
}

TEST(a2dVpathTest, SegmentCountsAndMisuse)
{
    a2dVpathSegment* never = new a2dVpathSegment(0, 0);
    bool deleted = false;
    A2D_EXPECT_ASSERT(deleted = never->Release(), "a2dVpathSegment Own/Release not matched (extra Release calls)");
    EXPECT_TRUE(deleted);

    std::unique_ptr<a2dVpathSegment> wrongKind;
    A2D_EXPECT_ASSERT(wrongKind.reset(new a2dVpathSegment(1, 1, a2dVpathSegment::a2dPATHSEG_ARCTO)),
                      "curve and arc segments need their own class");
    EXPECT_EQ(wrongKind->GetType(), a2dVpathSegment::a2dPATHSEG_LINETO);

    a2dVpathArcSegment arc(1, 1, 2, 2);
    arc.SetNoStroke(true);
    EXPECT_EQ(arc.GetType(), a2dVpathSegment::a2dPATHSEG_ARCTO_NOSTROKE);
    EXPECT_TRUE(arc.GetNoStroke());
    a2dVpathSegment move(0, 0, a2dVpathSegment::a2dPATHSEG_MOVETO);
    move.SetNoStroke(true);
    EXPECT_EQ(move.GetType(), a2dVpathSegment::a2dPATHSEG_MOVETO);

    a2dVpath path;
    path.Close(); // nothing to close
    EXPECT_TRUE(path.empty());
}

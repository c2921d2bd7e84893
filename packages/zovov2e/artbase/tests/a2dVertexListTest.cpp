// Vertex lists: deep copies, counted vertices, insertion, transform, boxes of arcs,
// arcs to lines, moves that keep arcs round, conversion to a vector path.
#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dArcGeometry.h"
#include "artbase/a2dVertexList.h"
#include "artbase/a2dVpath.h"

#include <cmath>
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

// Square 0..10 whose last vertex is reached by an arc.
std::unique_ptr<a2dVertexList> Outline()
{
    auto list = std::make_unique<a2dVertexList>();
    list->push_back(new a2dLineSegment(0, 0));
    list->push_back(new a2dLineSegment(10, 0));
    list->push_back(new a2dLineSegment(10, 10));
    list->push_back(new a2dArcSegment(0, 10, 5, 15)); // half circle over the top edge
    return list;
}
} // namespace

TEST(a2dVertexListTest, CopyIsDeepAndKeepsKindsAndFlags)
{
    auto list = Outline();
    (*list)[1]->SetBin(true);
    (*list)[3]->SetBin2(true);

    a2dVertexList copy(*list);
    ASSERT_EQ(copy.size(), 4u);
    for (size_t i = 0; i < copy.size(); ++i)
    {
        EXPECT_NE(copy[i], (*list)[i]) << "vertex " << i << " shared";
        EXPECT_EQ(copy[i]->GetFlags(), (*list)[i]->GetFlags()) << i;
        EXPECT_EQ(copy[i]->GetRefCount(), 1) << i;
    }
    EXPECT_TRUE(copy[1]->GetBin());
    ASSERT_TRUE(copy[3]->GetArc());
    EXPECT_TRUE(copy[3]->GetBin2());
    EXPECT_EQ(static_cast<a2dArcSegment*>(copy[3])->m_x2, 5);

    // Changing the copy leaves the source alone, and the other way round.
    copy[0]->SetPoint(-1, -1);
    static_cast<a2dArcSegment*>(copy[3])->m_y2 = 99;
    list->push_back(new a2dLineSegment(3, 3));
    EXPECT_EQ((*list)[0]->m_x, 0);
    EXPECT_EQ(static_cast<a2dArcSegment*>((*list)[3])->m_y2, 15);
    EXPECT_EQ(copy.size(), 4u);

    a2dVertexList assigned;
    assigned.push_back(new a2dLineSegment(7, 7));
    assigned = copy;
    ASSERT_EQ(assigned.size(), 4u);
    EXPECT_NE(assigned[0], copy[0]);
    EXPECT_EQ(assigned[0]->m_x, -1);

    // Appending a list to itself doubles it with fresh copies.
    assigned.AppendCopies(assigned);
    ASSERT_EQ(assigned.size(), 8u);
    EXPECT_NE(assigned[4], assigned[0]);
    EXPECT_EQ(assigned[7]->m_x, 0);
}

TEST(a2dVertexListTest, VerticesAreCountedAndSurviveRemoval)
{
    a2dVertexList list;
    a2dSmrtPtr<a2dLineSegment> kept = new a2dLineSegment(1, 2);
    list.push_back(kept);
    EXPECT_EQ(kept->GetRefCount(), 2);
    EXPECT_EQ(list.IndexOf(kept), 0);
    EXPECT_TRUE(list.Remove(kept));
    EXPECT_FALSE(list.Remove(kept));
    EXPECT_EQ(kept->GetRefCount(), 1);
    EXPECT_EQ(list.IndexOf(kept), -1);
    EXPECT_EQ(list.IndexOf(nullptr), -1);

    // The very same vertex goes back.
    list.push_front(kept);
    EXPECT_EQ(list.front(), kept.Get());

    a2dLineSegment* loose = new a2dLineSegment();
    loose->Own();
    EXPECT_TRUE(loose->Release());

    // Never owned: one Release reports and deletes (once; the sanitizer sees any second time).
    a2dLineSegment* never = new a2dArcSegment(1, 1, 2, 2);
    bool deleted = false;
    A2D_EXPECT_ASSERT(deleted = never->Release(), "a2dLineSegment Own/Release not matched (extra Release calls)");
    EXPECT_TRUE(deleted);

    a2dVertexList* shared = new a2dVertexList();
    shared->Own();
    shared->Own();
    EXPECT_FALSE(shared->Release());
    EXPECT_TRUE(shared->Release());
}

TEST(a2dVertexListTest, InsertByIndex)
{
    a2dVertexList list;
    list.push_back(new a2dLineSegment(0, 0));
    list.push_back(new a2dLineSegment(2, 0));
    EXPECT_TRUE(list.Insert(1, new a2dLineSegment(1, 0)));
    EXPECT_TRUE(list.Insert(3, new a2dLineSegment(3, 0))); // index == size appends
    ASSERT_EQ(list.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(list[i]->m_x, double(i));

    a2dSmrtPtr<a2dLineSegment> extra = new a2dLineSegment(9, 9);
    bool inserted = true;
    A2D_EXPECT_ASSERT(inserted = list.Insert(5, extra), "index higher than list size");
    EXPECT_FALSE(inserted);
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(extra->GetRefCount(), 1);

    EXPECT_EQ(list.PreviousAround(0), 3u);
    EXPECT_EQ(list.NextAround(3), 0u);
    EXPECT_EQ(list.NextAround(1), 2u);
}

TEST(a2dVertexListTest, TransformMapsVerticesAndMiddlePoints)
{
    auto list = Outline();
    a2dAffineMatrix m;
    m.Rotate(90);
    m.Translate(100, 0);
    list->Transform(m);
    EXPECT_NEAR((*list)[1]->m_x, 100, 1e-9);
    EXPECT_NEAR((*list)[1]->m_y, 10, 1e-9);
    const a2dArcSegment* arc = static_cast<const a2dArcSegment*>((*list)[3]);
    EXPECT_NEAR(arc->m_x, 90, 1e-9);
    EXPECT_NEAR(arc->m_y, 0, 1e-9);
    EXPECT_NEAR(arc->m_x2, 85, 1e-9);
    EXPECT_NEAR(arc->m_y2, 5, 1e-9);
}

TEST(a2dVertexListTest, BoxCountsTheWholeArc)
{
    // The half circle of Outline reaches 5 above the square.
    auto list = Outline();
    ExpectBox(list->GetBbox(), 0, 0, 10, 15);

    // The first vertex's arc starts at the last vertex; here both coincide, which makes
    // the full circle over the diameter from the start to the middle point.
    a2dVertexList ring;
    ring.push_back(new a2dArcSegment(-10, 0, 10, 0));
    ring.push_back(new a2dLineSegment(-10, 0));
    ExpectBox(ring.GetBbox(), -10, -10, 10, 10);

    // Three-quarter arc: from (10, 0) counter-clockwise through (-10, 0) to (0, -10).
    a2dVertexList threeQuarter;
    threeQuarter.push_back(new a2dLineSegment(10, 0));
    threeQuarter.push_back(new a2dArcSegment(0, -10, -10, 0));
    ExpectBox(threeQuarter.GetBbox(), -10, -10, 10, 10);

    const double s = std::sqrt(0.5) * 10;
    // Clockwise quarter from (10, 0) through the -45 degree point to (0, -10).
    a2dVertexList quarter;
    quarter.push_back(new a2dLineSegment(10, 0));
    quarter.push_back(new a2dArcSegment(0, -10, s, -s));
    ExpectBox(quarter.GetBbox(), 0, -10, 10, 0);

    // Under a non-uniform scale and rotation the mapped arc's own extremes count.
    a2dAffineMatrix m;
    m.Scale(2, 1);
    m.Rotate(30);
    a2dBoundingBox mapped = list->GetBbox(m);
    // Compare with a dense sampling of the mapped outline.
    a2dBoundingBox sampled;
    for (int i = 0; i <= 3600; ++i)
    {
        const double a = M_PI * i / 3600.0;
        double x = 5 + 5 * std::cos(a), y = 10 + 5 * std::sin(a);
        m.TransformPoint(x, y);
        sampled.Expand(x, y);
    }
    for (int i = 0; i < 3; ++i)
    {
        double x = (*list)[i]->m_x, y = (*list)[i]->m_y;
        m.TransformPoint(x, y);
        sampled.Expand(x, y);
    }
    ExpectBox(mapped, sampled.GetMinX(), sampled.GetMinY(), sampled.GetMaxX(), sampled.GetMaxY(), 1e-4);

    // Collinear middle point: a straight segment, middle point included.
    a2dVertexList flat;
    flat.push_back(new a2dLineSegment(0, 0));
    flat.push_back(new a2dArcSegment(10, 0, 5, 0));
    ExpectBox(flat.GetBbox(), 0, 0, 10, 0);

    // An empty list gives the mapped origin.
    a2dVertexList empty;
    a2dAffineMatrix shift(3, 4);
    ExpectBox(empty.GetBbox(shift), 3, 4, 3, 4);
}

TEST(a2dVertexListTest, LengthCountsArcsAlongTheCircle)
{
    auto list = Outline();
    // 10 + 10 + half circle of radius 5.
    EXPECT_NEAR(list->Length(), 20 + M_PI * 5, 1e-9);
    EXPECT_EQ(a2dVertexList().Length(), 0);
}

TEST(a2dVertexListTest, ArcsToLinesStayWithinTheAberration)
{
    auto list = Outline();
    (*list)[3]->SetBin(true);
    ASSERT_TRUE(list->HasArcs());
    const double aberration = 0.01;
    list->ConvertToLines(aberration);
    EXPECT_FALSE(list->HasArcs());
    ASSERT_GT(list->size(), 4u + 19u);
    EXPECT_EQ(list->back()->m_x, 0);
    EXPECT_EQ(list->back()->m_y, 10);
    EXPECT_TRUE(list->back()->GetBin());
    // Every new vertex lies on the circle, every chord within the aberration.
    for (size_t i = 2; i < list->size(); ++i)
    {
        const a2dLineSegment* p = (*list)[i];
        EXPECT_NEAR(std::hypot(p->m_x - 5, p->m_y - 10), 5, 1e-9) << i;
        const a2dLineSegment* q = (*list)[i - 1];
        const double mx = (p->m_x + q->m_x) / 2, my = (p->m_y + q->m_y) / 2;
        EXPECT_LE(5 - std::hypot(mx - 5, my - 10), aberration + 1e-12) << i;
        EXPECT_GE(p->m_y, 10 - 1e-9) << "left the upper half at " << i;
    }
}

TEST(a2dVertexListTest, ArcStepRule)
{
    // Aberration at or above the radius: 45 degree steps, at least 20.
    EXPECT_EQ(a2dArcStepCount(10, M_PI, 1.0), 20);
    EXPECT_EQ(a2dArcStepCount(0.5, 2 * M_PI, 1.0), 20);
    // Fine aberration: steps of 2 acos((r - a) / r), with a floor of one degree.
    const double step = 2 * std::acos((1000.0 - 0.5) / 1000.0);
    EXPECT_EQ(a2dArcStepCount(1000, 2 * M_PI, 0.5), int(std::ceil(2 * M_PI / step)));
    EXPECT_EQ(a2dArcStepCount(1e6, 2 * M_PI, 1e-3), 360);
    // 0 means radius / 200.
    EXPECT_EQ(a2dArcStepCount(100, 2 * M_PI, 0), a2dArcStepCount(100, 2 * M_PI, 0.5));
    EXPECT_DOUBLE_EQ(a2dGetGlobalArcAberration(), 1.0);
}

TEST(a2dVertexListTest, MovingAVertexKeepsAdjacentArcsRound)
{
    // Two arcs meet at vertex 1; moving it must leave both arcs circular with the same
    // sweep, their middle points moved along.
    a2dVertexList list;
    list.push_back(new a2dLineSegment(0, 0));
    list.push_back(new a2dArcSegment(10, 0, 5, 5));
    list.push_back(new a2dArcSegment(20, 0, 15, -5));
    a2dCircleArc before1, before2;
    ASSERT_TRUE(static_cast<a2dArcSegment*>(list[1])->CalcArc(*list[0], before1));
    ASSERT_TRUE(static_cast<a2dArcSegment*>(list[2])->CalcArc(*list[1], before2));

    list.SetPointAdjustArcs(1, 10, 10, false);
    EXPECT_EQ(list[1]->m_x, 10);
    EXPECT_EQ(list[1]->m_y, 10);
    a2dCircleArc after1, after2;
    ASSERT_TRUE(static_cast<a2dArcSegment*>(list[1])->CalcArc(*list[0], after1));
    ASSERT_TRUE(static_cast<a2dArcSegment*>(list[2])->CalcArc(*list[1], after2));
    EXPECT_NEAR(after1.sweep, before1.sweep, 1e-9);
    EXPECT_NEAR(after2.sweep, before2.sweep, 1e-9);
    // The middle point still lies halfway along each arc.
    const a2dArcSegment* a1 = static_cast<a2dArcSegment*>(list[1]);
    double hx, hy;
    after1.PointAt(0.5, hx, hy);
    EXPECT_NEAR(a1->m_x2, hx, 1e-9);
    EXPECT_NEAR(a1->m_y2, hy, 1e-9);

    // By identity; a foreign vertex changes nothing.
    a2dSmrtPtr<a2dLineSegment> foreign = new a2dLineSegment();
    EXPECT_FALSE(list.SetPointAdjustArcs(foreign, 1, 1));
    EXPECT_TRUE(list.SetPointAdjustArcs(list[0], 0, -1));
    EXPECT_EQ(list[0]->m_y, -1);

    // Closed: moving the last vertex adjusts the first vertex's arc.
    a2dVertexList ring;
    ring.push_back(new a2dArcSegment(10, 0, 5, -5));
    ring.push_back(new a2dLineSegment(10, 10));
    ring.push_back(new a2dLineSegment(0, 0));
    ring.SetPointAdjustArcs(2, 0, 2, true);
    const a2dArcSegment* first = static_cast<a2dArcSegment*>(ring[0]);
    // Chord (0, 2)-(10, 0); the middle point keeps its place relative to it.
    EXPECT_NEAR(first->m_x2, 5 - 5 * 2 / 10.0, 1e-9);
    EXPECT_NEAR(first->m_y2, 1 - 5, 1e-9);
}

TEST(a2dVertexListTest, MiddlePointOntoTheBisector)
{
    a2dLineSegment prev(0, 0);
    a2dArcSegment arc(10, 0, 5, 5);
    arc.SetMiddleOnBisector(prev, 8, -3);
    EXPECT_DOUBLE_EQ(arc.m_x2, 5);
    EXPECT_DOUBLE_EQ(arc.m_y2, -3);

    a2dArcSegment degenerate(0, 0, 1, 1);
    degenerate.SetMiddleOnBisector(prev, 4, 2);
    EXPECT_EQ(degenerate.m_x2, 4);
    EXPECT_EQ(degenerate.m_y2, 2);
}

TEST(a2dVertexListTest, ConversionToAVectorPath)
{
    auto list = Outline();
    std::unique_ptr<a2dVpath> open(list->ConvertToVpath(true, false));
    ASSERT_EQ(open->size(), 4u);
    EXPECT_EQ((*open)[0]->GetType(), a2dVpathSegment::a2dPATHSEG_MOVETO);
    EXPECT_EQ((*open)[1]->GetType(), a2dVpathSegment::a2dPATHSEG_LINETO);
    EXPECT_EQ((*open)[3]->GetType(), a2dVpathSegment::a2dPATHSEG_ARCTO);
    EXPECT_EQ(static_cast<a2dVpathArcSegment*>((*open)[3])->m_y2, 15);
    EXPECT_EQ((*open)[3]->GetClose(), a2dVpathSegment::a2dPATHSEG_END_OPEN);

    std::unique_ptr<a2dVpath> closed(list->ConvertToVpath(true, true));
    EXPECT_EQ(closed->back()->GetClose(), a2dVpathSegment::a2dPATHSEG_END_CLOSED);
    EXPECT_TRUE(closed->IsPolygon());

    // A first vertex with an arc: the path starts at the last vertex to keep it.
    a2dVertexList ring;
    ring.push_back(new a2dArcSegment(10, 0, 5, -5));
    ring.push_back(new a2dLineSegment(10, 10));
    ring.push_back(new a2dLineSegment(0, 0));
    std::unique_ptr<a2dVpath> path(ring.ConvertToVpath(true, true));
    ASSERT_EQ(path->size(), 4u);
    EXPECT_EQ((*path)[0]->m_x1, 0);
    EXPECT_EQ((*path)[1]->GetType(), a2dVpathSegment::a2dPATHSEG_ARCTO);
    ExpectBox(path->GetBbox(), ring.GetBbox().GetMinX(), -5, 10, 10, 1e-9);

    // Without arcs: line points on the circle.
    std::unique_ptr<a2dVpath> lines(list->ConvertToVpath(false, false, 0.01));
    EXPECT_GT(lines->size(), 20u);
    for (const auto& seg : *lines)
        EXPECT_FALSE(seg->IsArc());
    EXPECT_EQ(lines->back()->m_x1, 0);
    EXPECT_EQ(lines->back()->m_y1, 10);

    std::unique_ptr<a2dVpath> none(a2dVertexList().ConvertToVpath());
    EXPECT_TRUE(none->empty());
}

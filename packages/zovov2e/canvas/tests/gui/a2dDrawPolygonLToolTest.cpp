// The polygon and polyline tools through window events: vertices by presses, a
// double click on the last vertex adds nothing, elsewhere it adds its point; a
// right release after the start ends a one-vertex polygon; undo of a vertex while
// drawing only from two vertices on; Tab cycles the overlay; the polyline takes its
// template's line ends; all in one group "Draw polygon".
#include "a2dDragToolTestSupport.h"

#include "canvas/a2dDrawPolygonLTool.h"
#include "canvas/a2dDrawPolylineLTool.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dPolylineL.h"

namespace
{
std::vector<wxPoint2DDouble> Vertices(a2dPolygonL* polygon)
{
    std::vector<wxPoint2DDouble> points;
    for (const auto& segment : *polygon->GetSegments())
        points.emplace_back(segment->m_x, segment->m_y);
    return points;
}
} // namespace

TEST(a2dDrawPolygonLToolTest, DoubleClickOnTheLastVertexAddsNothingElsewhereItAddsItsPoint)
{
    struct Case
    {
        double endX, endY;
        size_t vertices;
    } cases[] = { { 200, 150, 2 }, { 250, 120, 3 } };
    for (const Case& c : cases)
    {
        ToolFixture f;
        NoSnap(f);
        f.Push(new a2dDrawPolygonLTool(f.controller.Get()));
        f.Click(100, 150);
        f.Move(200, 150);
        f.Click(200, 150);
        f.Move(c.endX, c.endY);
        f.DoubleClick(c.endX, c.endY);
        const std::vector<a2dPolygonL*> polygons = LiveOf<a2dPolygonL>(f);
        ASSERT_EQ(polygons.size(), 2u) << c.endX; // the wire is one as well
        a2dPolygonL* polygon = dynamic_cast<a2dWirePolylineL*>(polygons[0]) ? polygons[1] : polygons[0];
        const std::vector<wxPoint2DDouble> points = Vertices(polygon);
        ASSERT_EQ(points.size(), c.vertices) << c.endX;
        EXPECT_NEAR(points[0].m_x, 100.0, 1e-9);
        EXPECT_NEAR(points[1].m_x, 200.0, 1e-9);
        EXPECT_FALSE(f.Top()->GetBusy());
        ASSERT_EQ(f.Groups(), std::vector<wxString>{ "Draw polygon" });
        f.Processor()->Undo();
        EXPECT_EQ(LiveOf<a2dPolygonL>(f).size(), 1u);
    }
}

TEST(a2dDrawPolygonLToolTest, RightReleaseAfterTheStartEndsAOneVertexPolygon)
{
    ToolFixture f;
    NoSnap(f);
    f.Push(new a2dDrawPolygonLTool(f.controller.Get()));
    f.Click(100, 150);
    f.RightPress(100, 150);
    f.RightRelease(100, 150);
    EXPECT_FALSE(f.Top()->GetBusy());
    int oneVertex = 0;
    for (a2dPolygonL* polygon : LiveOf<a2dPolygonL>(f))
        if (!dynamic_cast<a2dWirePolylineL*>(polygon))
            oneVertex += polygon->GetSegments()->size() == 1;
    EXPECT_EQ(oneVertex, 1);
}

TEST(a2dDrawPolygonLToolTest, UndoWhileDrawingOnlyFromTwoVerticesOn)
{
    ToolFixture f;
    NoSnap(f);
    f.Push(new a2dDrawPolygonLTool(f.controller.Get()));
    f.Click(100, 150);
    f.Move(150, 150);
    // One vertex: the undo is vetoed.
    EXPECT_FALSE(f.Processor()->CanUndo());
    f.Click(150, 150);
    f.Move(180, 160);
    EXPECT_TRUE(f.Processor()->CanUndo());
    f.Processor()->Undo();
    EXPECT_TRUE(f.Top()->GetBusy());
    // The shown copy was made again: the moving vertex follows on.
    a2dPolygonL* copy = dynamic_cast<a2dPolygonL*>(static_cast<a2dStTool*>(f.Top())->GetEditCopy());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetSegments()->size(), 2u);
    // The controller's Escape pops the tool with abort.
    f.Key(WXK_ESCAPE);
    EXPECT_EQ(f.Top(), nullptr);
    EXPECT_EQ(LiveOf<a2dPolygonL>(f).size(), 1u);
}

TEST(a2dDrawPolygonLToolTest, TabCyclesTheOverlayMode)
{
    ToolFixture f;
    NoSnap(f);
    a2dSmrtPtr<a2dDrawPolygonLTool> tool = new a2dDrawPolygonLTool(f.controller.Get());
    f.Push(tool.Get());
    f.Click(100, 150);
    f.Move(150, 180);
    std::vector<int> modes;
    for (int i = 0; i < 3; ++i)
    {
        f.Char(WXK_TAB);
        modes.push_back(tool->GetMode());
    }
    EXPECT_EQ(modes, (std::vector<int>{ 1, 2, 0 }));
    // Mode 1 shows the box of the shown polygon as an overlay.
    f.Char(WXK_TAB);
    f.Move(160, 190);
    f.Idle();
    int frames = 0;
    for (const a2dCanvasObjectPtr& child : *f.root->GetChildObjectList())
        if (!child->GetRelease() && dynamic_cast<a2dRect*>(child.Get()) && child->GetToolOwned())
            ++frames;
    EXPECT_EQ(frames, 1);
    f.Key(WXK_ESCAPE);
}

TEST(a2dDrawPolylineLToolTest, APolylineTakesItsTemplatesLineEnds)
{
    ToolFixture f;
    NoSnap(f);
    a2dSmrtPtr<a2dPolylineL> shape = new a2dPolylineL();
    a2dCanvasObjectPtr arrow = new a2dRect(0, 0, 4, 4);
    shape->SetEndObject(arrow.Get());
    // The template's ends, not the habitat's.
    a2dSmrtPtr<a2dDrawPolylineLTool> tool = new a2dDrawPolylineLTool(f.controller.Get(), shape.Get());
    tool->SetFollowHabitat(false);
    f.Push(tool.Get());
    f.Click(100, 150);
    f.Move(200, 150);
    f.DoubleClick(200, 150);
    a2dPolylineL* drawn = nullptr;
    for (a2dPolylineL* polyline : LiveOf<a2dPolylineL>(f))
        if (!dynamic_cast<a2dWirePolylineL*>(polyline))
            drawn = polyline;
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->GetSegments()->size(), 2u);
    EXPECT_TRUE(drawn->GetEndObject());
    EXPECT_EQ(f.Groups(), std::vector<wxString>{ "Draw polygon" });
}

// Without a template the polyline takes path type and contour width from the
// habitat (the width divided by the drawing's units scale), and follows their
// changes while it is drawn.
TEST(a2dDrawPolylineLToolTest, FollowsTheHabitatsPathTypeAndContourWidth)
{
    ToolFixture f;
    NoSnap(f);
    f.drawing->SetUnitsScale(2.0);
    f.Habitat()->SetPathType(1);
    f.Habitat()->SetContourWidth(a2dDistance(6.0));
    a2dSmrtPtr<a2dDrawPolylineLTool> tool = new a2dDrawPolylineLTool(f.controller.Get());
    ASSERT_TRUE(tool->GetTemplatePolyline());
    EXPECT_EQ(tool->GetTemplatePolyline()->GetPathType(), 1);
    EXPECT_DOUBLE_EQ(tool->GetTemplatePolyline()->GetContourWidth(), 3.0);
    f.Push(tool.Get());
    f.Click(100, 150);
    f.Move(200, 150);
    a2dPolylineL* drawn = dynamic_cast<a2dPolylineL*>(tool->GetOriginal());
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->GetPathType(), 1);
    EXPECT_DOUBLE_EQ(drawn->GetContourWidth(), 3.0);

    f.Habitat()->SetContourWidth(a2dDistance(10.0));
    f.Habitat()->SetPathType(2);
    for (a2dCanvasObject* object : { static_cast<a2dCanvasObject*>(drawn), tool->GetEditCopy() })
    {
        a2dPolylineL* polyline = dynamic_cast<a2dPolylineL*>(object);
        ASSERT_TRUE(polyline);
        EXPECT_DOUBLE_EQ(polyline->GetContourWidth(), 5.0);
        EXPECT_EQ(polyline->GetPathType(), 2);
    }
    f.DoubleClick(200, 150);
    EXPECT_EQ(f.Groups(), std::vector<wxString>{ "Draw polygon" });
    EXPECT_DOUBLE_EQ(drawn->GetContourWidth(), 5.0);
}

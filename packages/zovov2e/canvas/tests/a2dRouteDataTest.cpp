// Routing grid and grid route search: the size of the grid and when it is refused,
// how objects and wire segments occupy it, the cost-ordered queue, and the routes the
// search lays out (costs, ties, crossings, enclosed and outside goals, list order).
#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRouteData.h"
#include "canvas/a2dWirePolylineL.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{

typedef std::vector<wxPoint2DDouble> Points;

std::string Describe(const Points& points)
{
    std::string text;
    for (const wxPoint2DDouble& point : points)
        text += "(" + std::to_string(point.m_x) + ", " + std::to_string(point.m_y) + ") ";
    return text;
}

a2dVertexList* MakeList(const Points& points)
{
    a2dVertexList* list = new a2dVertexList;
    for (const wxPoint2DDouble& point : points)
        list->push_back(new a2dLineSegment(point.m_x, point.m_y));
    return list;
}

Points Vertices(const a2dPolygonL* object)
{
    Points points;
    for (const auto& vertex : *object->GetSegments())
        points.emplace_back(vertex->m_x, vertex->m_y);
    return points;
}

class a2dRouteGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a2dPinClass::InitializeStockClasses();
        m_cellSize = a2dRouteData::m_cellSize;
        a2dRouteData::m_cellSize = 4.0;
        m_drawing = new a2dDrawing;
        m_top = m_drawing->GetRootObject();
    }
    void TearDown() override { a2dRouteData::m_cellSize = m_cellSize; }

    // A point-sized object at the origin with a pin at (x, y): the object occupies only
    // the grid point at the origin, so its pin lies on free grid.
    a2dPin* Anchor(double x, double y)
    {
        a2dCanvasObject* object = new a2dCanvasObject(0, 0);
        m_top->Append(object);
        return object->AddPin("p", x, y, 0, a2dPinClass::Standard);
    }
    // A wire through points whose "begin" joins from and whose "end" joins to.
    a2dWirePolylineL* Wire(a2dPin* from, a2dPin* to, const Points& points)
    {
        a2dWirePolylineL* wire = new a2dWirePolylineL(MakeList(points));
        m_top->Append(wire);
        a2dPin* begin = wire->AddPin("begin", points.front().m_x, points.front().m_y, 0, a2dPinClass::Standard);
        a2dPin* end = wire->AddPin("end", points.back().m_x, points.back().m_y, 0, a2dPinClass::Standard);
        if (from)
            begin->ConnectTo(from);
        if (to)
            end->ConnectTo(to);
        return wire;
    }
    a2dPolylineL* Line(const Points& points)
    {
        a2dPolylineL* line = new a2dPolylineL(MakeList(points));
        m_top->Append(line);
        return line;
    }

    // Grid index of a world coordinate on a grid line.
    static int32_t GX(const a2dRouteData& grid, double x) { return int32_t(x / 4.0) - grid.GetMinX(); }
    static int32_t GY(const a2dRouteData& grid, double y) { return int32_t(y / 4.0) - grid.GetMinY(); }

    double m_cellSize = 0;
    a2dSmrtPtr<a2dDrawing> m_drawing;
    a2dCanvasObject* m_top = nullptr;
};

} // namespace

// ----------------------------------------------------------------------------
// the grid
// ----------------------------------------------------------------------------

TEST_F(a2dRouteGridTest, SizeFromTheChildrenWithMarginAndTheCellLimit)
{
    a2dCanvasObjectPtr empty = new a2dCanvasObject;
    a2dSmrtPtr<a2dRouteData> grid = new a2dRouteData(empty, false);
    ASSERT_TRUE(grid->IsValid());
    EXPECT_EQ(grid->GetWidth(), 10);
    EXPECT_EQ(grid->GetHeight(), 10);
    EXPECT_EQ(grid->GetMinX(), -5);
    EXPECT_EQ(grid->GetMaxY(), 5);

    struct Case
    {
        double width;
        double cellSize;
        bool valid;
    };
    const Case cases[] = {
        { 39960, 4, true },   // 10000 cells
        { 40004, 4, false },  // 10011 cells
        { 1e300, 4, false },  // beyond every grid-line number
        { std::numeric_limits<double>::infinity(), 4, false },
        { 100, 0, false },
        { 100, -4, false },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width);
        a2dRouteData::m_cellSize = c.cellSize;
        a2dCanvasObjectPtr parent = new a2dCanvasObject;
        parent->Append(new a2dRect(0, 0, c.width, 10));
        a2dSmrtPtr<a2dRouteData> sized = new a2dRouteData(parent, false);
        EXPECT_EQ(sized->IsValid(), c.valid);
        if (c.valid)
        {
            EXPECT_EQ(sized->GetWidth(), 10000);
        }
    }
    a2dRouteData::m_cellSize = 4;

    {
        a2dTest::AssertScope scope;
        a2dRouteData orphan(nullptr, false);
        EXPECT_FALSE(orphan.IsValid());
        EXPECT_TRUE(scope.Saw("parent object must be set"));
    }

    // A grid is never copied or written.
    EXPECT_EQ(grid->Clone(a2dObject::clone_deep), nullptr);
    EXPECT_EQ(wxString(grid->GetClassInfo()->GetClassName()), "a2dRouteData");
    EXPECT_EQ(wxCreateDynamicObject("a2dRouteData"), nullptr);
}

TEST_F(a2dRouteGridTest, InvalidGridLeavesTheWireAsItIs)
{
    a2dPin* a = Anchor(8, 8);
    a2dPin* b = Anchor(0, 8);
    a2dWirePolylineL* wire = Wire(a, b, { { 8, 8 }, { 0, 8 } });
    m_top->Append(new a2dRect(0, 0, 40004, 10));
    b->SetPosXY(16, 12);
    a2dVertexList* before = wire->GetSegments();

    a2dSmrtPtr<a2dRouteData> grid = new a2dRouteData(m_top, false);
    ASSERT_FALSE(grid->IsValid());
    for (bool inGrid : { false, true })
    {
        wire->SetInRouteGrid(inGrid);
        EXPECT_FALSE(grid->RerouteWire(wire, wire->FindEndPin(), wire->FindBeginPin(), true, false));
        EXPECT_EQ(wire->GetSegments(), before);
        EXPECT_EQ(wire->GetInRouteGrid(), inGrid);
    }
}

TEST_F(a2dRouteGridTest, BoxRuleCoversPointsInsideTheBoxWidenedByAQuarterCell)
{
    // Right edges 0.2 and 0.3 cells short of the line at x = 40.
    a2dRect* near = new a2dRect(0, 0, 39.2, 8);
    a2dRect* far = new a2dRect(0, 40, 38.8, 8);
    m_top->Append(near);
    m_top->Append(far);
    a2dCanvasObject* withPin = new a2dRect(100, 0, 8, 8);
    withPin->AddPin("far", 200, 200, 0, a2dPinClass::Standard);
    m_top->Append(withPin);

    a2dRouteData grid(m_top, false);
    ASSERT_TRUE(grid.IsValid());
    EXPECT_EQ(grid.GetHorizontalOccupation(GX(grid, 40), GY(grid, 4)), 1);
    EXPECT_EQ(grid.GetVerticalOccupation(GX(grid, 40), GY(grid, 4)), 1);
    EXPECT_EQ(grid.GetVerticalOccupation(GX(grid, 0), GY(grid, 0)), 1);
    EXPECT_FALSE(grid.IsVerticalOccupied(GX(grid, 44), GY(grid, 4)));
    EXPECT_TRUE(grid.IsVerticalOccupied(GX(grid, 36), GY(grid, 44)));
    EXPECT_FALSE(grid.IsVerticalOccupied(GX(grid, 40), GY(grid, 44)));
    EXPECT_FALSE(grid.IsHorizontalOccupied(GX(grid, 40), GY(grid, 44)));

    // A pin does not widen its object's routing box.
    const a2dBoundingBox box = a2dRouteData::GetRouteBox(withPin);
    EXPECT_DOUBLE_EQ(box.GetMaxX(), 108);
    EXPECT_DOUBLE_EQ(box.GetMaxY(), 8);
    EXPECT_EQ(grid.GetMaxX(), 32); // (108 + 20) / 4

    // Taking a box out and putting it back.
    grid.AddBoxOccupation(a2dBoundingBox(0, 0, 39.2, 8), -1);
    EXPECT_EQ(grid.GetVerticalOccupation(GX(grid, 40), GY(grid, 4)), 0);
    grid.AddBoxOccupation(a2dBoundingBox(0, 0, 39.2, 8), 1);
    EXPECT_EQ(grid.GetVerticalOccupation(GX(grid, 40), GY(grid, 4)), 1);
}

TEST_F(a2dRouteGridTest, SegmentRuleCountsSegmentsOnGridLinesOnly)
{
    Line({ { 1, 0 }, { 1, 20 } });   // to the line x = 0
    Line({ { 2, 40 }, { 2, 60 } });  // midway: nothing
    Line({ { 20, 0 }, { 40, 20 } }); // oblique: nothing
    Line({ { 60, 8 }, { 80, 8 } });  // horizontal
    a2dPolygonL* square = new a2dPolygonL(MakeList({ { 100, 0 }, { 120, 0 }, { 120, 20 }, { 100, 20 } }));
    m_top->Append(square);

    a2dRouteData grid(m_top, false);
    ASSERT_TRUE(grid.IsValid());
    for (double y : { 0, 4, 8, 12, 16, 20 })
    {
        EXPECT_EQ(grid.GetVerticalOccupation(GX(grid, 0), GY(grid, y)), 1) << y;
        EXPECT_EQ(grid.GetHorizontalOccupation(GX(grid, 0), GY(grid, y)), 0) << y;
    }
    for (double x : { 0, 4 })
        for (double y : { 40, 48, 60 })
            EXPECT_FALSE(grid.IsVerticalOccupied(GX(grid, x), GY(grid, y)) ||
                         grid.IsHorizontalOccupied(GX(grid, x), GY(grid, y)));
    EXPECT_FALSE(grid.IsVerticalOccupied(GX(grid, 28), GY(grid, 8)) ||
                 grid.IsHorizontalOccupied(GX(grid, 28), GY(grid, 8)));
    EXPECT_EQ(grid.GetHorizontalOccupation(GX(grid, 60), GY(grid, 8)), 1);
    EXPECT_EQ(grid.GetHorizontalOccupation(GX(grid, 80), GY(grid, 8)), 1);
    EXPECT_EQ(grid.GetVerticalOccupation(GX(grid, 72), GY(grid, 8)), 0);
    // The polygon's open outline counts, its area does not.
    EXPECT_EQ(grid.GetHorizontalOccupation(GX(grid, 108), GY(grid, 0)), 1);
    EXPECT_EQ(grid.GetVerticalOccupation(GX(grid, 120), GY(grid, 8)), 1);
    EXPECT_FALSE(grid.IsVerticalOccupied(GX(grid, 108), GY(grid, 8)) ||
                 grid.IsHorizontalOccupied(GX(grid, 108), GY(grid, 8)));

    // Flags go into all four records of the points, clamped to the grid.
    a2dSmrtPtr<a2dVertexList> outside = MakeList({ { -1000, 8 }, { 1000, 8 } });
    grid.FlagRoutePointsOnSegments(outside, a2dAffineMatrix(), a2dRouteData::ROUTE_OLDPATH);
    for (int dir = a2dRouteData::dir_min; dir <= a2dRouteData::dir_max; ++dir)
    {
        EXPECT_EQ(grid.GetRoutePoint(0, GY(grid, 8), dir).flags, a2dRouteData::ROUTE_OLDPATH);
        EXPECT_EQ(grid.GetRoutePoint(grid.GetWidth(), GY(grid, 8), dir).flags, a2dRouteData::ROUTE_OLDPATH);
    }
}

TEST_F(a2dRouteGridTest, WhichChildrenMakeTheGrid)
{
    // An object under edit counts by its edit copy unless the originals are asked for.
    a2dRect* edited = new a2dRect(0, 0, 8, 8);
    m_top->Append(edited);
    a2dCanvasObjectPtr copy = new a2dRect(200, 0, 8, 8);
    a2dCanvasObject::PROPID_Editcopy->SetPropertyToObject(edited, copy);
    // Tool objects are left out.
    a2dRect* tool = new a2dRect(-400, 0, 8, 8);
    tool->SetToolOwned(true);
    a2dCanvasObject::PROPID_ToolObject->SetPropertyToObject(tool, tool);
    m_top->Append(tool);
    // Wires waiting for the reroute are no obstacles and leave the grid.
    a2dWirePolylineL* waiting = Wire(nullptr, nullptr, { { 0, 40 }, { 40, 40 } });
    waiting->SetReroute(true);
    waiting->SetInRouteGrid(true);

    a2dRouteData copies(m_top, false);
    EXPECT_EQ(copies.GetMinX(), -5);
    EXPECT_EQ(copies.GetMaxX(), 57);
    EXPECT_TRUE(copies.IsVerticalOccupied(GX(copies, 204), GY(copies, 4)));
    EXPECT_FALSE(copies.IsVerticalOccupied(GX(copies, 4), GY(copies, 4)));
    EXPECT_FALSE(copies.IsHorizontalOccupied(GX(copies, 20), GY(copies, 40)));
    EXPECT_FALSE(waiting->GetInRouteGrid());

    a2dRouteData originals(m_top, true);
    EXPECT_EQ(originals.GetMaxX(), 15);
    EXPECT_TRUE(originals.IsVerticalOccupied(GX(originals, 4), GY(originals, 4)));
}

TEST_F(a2dRouteGridTest, AccessorsRefuseIndicesOutsideTheGrid)
{
    a2dRouteData grid(m_top, false);
    a2dTest::AssertScope scope;
    grid.GetVerticalOccupation(grid.GetWidth() + 1, 0) = 5;
    grid.GetHorizontalOccupation(0, -1) = 5;
    grid.GetRoutePoint(0, 0, a2dRouteData::dir_none).cost = 5;
    EXPECT_TRUE(scope.Saw("x >= 0 && x <= m_width"));
    EXPECT_TRUE(scope.Saw("y >= 0 && y <= m_height"));
    EXPECT_TRUE(scope.Saw("dir >= dir_min && dir <= dir_max"));
    EXPECT_EQ(grid.GetRoutePoint(0, 0, a2dRouteData::dir_xplus).cost, 0);

    a2dRouteQueue queue;
    grid.AddBorderPoint(queue, grid.GetRoutePoint(0, 0, 0), -1, 0, a2dRouteData::dir_xminus, 0);
    EXPECT_TRUE(scope.Saw("nextx >= 0 && nextx <= m_width"));
    EXPECT_TRUE(queue.IsEmpty());
}

// ----------------------------------------------------------------------------
// the queue
// ----------------------------------------------------------------------------

TEST(a2dRouteQueue, CheapestFirstAndTheLastAddedFirstAmongEqualCosts)
{
    a2dRouteQueue queue;
    EXPECT_TRUE(queue.IsEmpty());
    auto add = [&queue](int cost, int16_t id) {
        a2dBorderPoint point{};
        point.cost = cost;
        point.x = id;
        queue.Add(point);
    };
    add(3, 1);
    add(5, 2);
    add(3, 3);
    std::vector<int> order;
    while (!queue.IsEmpty())
    {
        order.push_back(queue.GetBest().x);
        queue.RemoveBest();
    }
    EXPECT_EQ(order, std::vector<int>({ 3, 1, 2 }));

    // A cost below the cheapest queued one does not become the cheapest.
    add(5, 1);
    add(3, 2);
    EXPECT_EQ(queue.GetBest().x, 1);
    queue.RemoveBest();
    queue.RemoveBest();

    // Several blocks, costs wrapping round the ring, removed elements reused.
    int cost = 1000;
    for (int round = 0; round < 3; ++round)
    {
        for (int i = 0; i < 3000; ++i)
            add(cost + i / 4, int16_t(i));
        std::vector<int> ids;
        while (!queue.IsEmpty())
        {
            ids.push_back(queue.GetBest().x);
            queue.RemoveBest();
        }
        std::vector<int> expected;
        for (int group = 0; group < 750; ++group)
            for (int k = 3; k >= 0; --k)
                expected.push_back(group * 4 + k);
        EXPECT_EQ(ids, expected);
        EXPECT_TRUE(queue.IsEmpty());
        cost += 300;
    }

    a2dTest::AssertScope scope;
    queue.GetBest();
    queue.RemoveBest();
    EXPECT_TRUE(scope.Saw("m_costring[ m_mincostindex ]"));
    EXPECT_TRUE(scope.Saw("obj"));
}

// ----------------------------------------------------------------------------
// the search
// ----------------------------------------------------------------------------

TEST_F(a2dRouteGridTest, CheapestRouteWinsTiesByTheGoalRecordQueuedLast)
{
    // Start at grid (7, 7), goal two cells right and one down: both one-bend routes
    // cost 19; the one that goes down first wins.
    a2dPin* a = Anchor(8, 8);
    a2dPin* b = Anchor(0, 8);
    a2dWirePolylineL* wire = Wire(a, b, { { 8, 8 }, { 0, 8 } });
    wire->SetReroute(true);
    b->SetPosXY(16, 12);
    a2dRouteData grid(m_top, false);
    ASSERT_TRUE(grid.IsValid());
    ASSERT_EQ(grid.GetMinX(), -5);

    wire->SetPending(false);
    ASSERT_TRUE(grid.RerouteWire(wire, wire->FindEndPin(), wire->FindBeginPin(), true, false));
    const a2dRoutePoint& goal = grid.GetRoutePoint(9, 8, a2dRouteData::dir_xplus);
    EXPECT_EQ(goal.cost, 19);
    EXPECT_TRUE(goal.flags & a2dRouteData::ROUTE_GOAL);
    EXPECT_EQ(Describe(Vertices(wire)), Describe({ { 8, 8 }, { 8, 12 }, { 16, 12 } }));
    EXPECT_TRUE(wire->GetPending());
    EXPECT_TRUE(wire->GetInRouteGrid());
    EXPECT_EQ(grid.GetHorizontalOccupation(8, 8), 1);
    EXPECT_EQ(grid.GetVerticalOccupation(7, 7), 1);

    // Again in the other order: the present course is followed at cost 1 a step, its
    // bend free, and its counts are taken out before they are added again.
    ASSERT_TRUE(grid.RerouteWire(wire, wire->FindEndPin(), wire->FindBeginPin(), false, false));
    EXPECT_EQ(grid.GetRoutePoint(9, 8, a2dRouteData::dir_xplus).cost, 3);
    EXPECT_EQ(Describe(Vertices(wire)), Describe({ { 16, 12 }, { 8, 12 }, { 8, 8 } }));
    EXPECT_EQ(grid.GetHorizontalOccupation(8, 8), 1);
    EXPECT_EQ(grid.GetVerticalOccupation(7, 7), 1);
}

TEST_F(a2dRouteGridTest, RerouteWithUndoGoesThroughTheDrawingsCommands)
{
    a2dPin* a = Anchor(8, 8);
    a2dPin* b = Anchor(0, 8);
    a2dWirePolylineL* wire = Wire(a, b, { { 8, 8 }, { 0, 8 } });
    wire->SetReroute(true);
    b->SetPosXY(16, 12);
    a2dRouteData grid(m_top, false);
    ASSERT_TRUE(grid.RerouteWire(wire, wire->FindEndPin(), wire->FindBeginPin(), true, true));
    EXPECT_EQ(Describe(Vertices(wire)), Describe({ { 8, 8 }, { 8, 12 }, { 16, 12 } }));
    m_drawing->GetCanvasCommandProcessor()->Undo();
    EXPECT_EQ(Describe(Vertices(wire)), Describe({ { 8, 8 }, { 0, 8 } }));
}

TEST_F(a2dRouteGridTest, CrossingAWireCostsTenAndNeverTurnsThere)
{
    Line({ { 8, 0 }, { 8, 40 } });
    struct Case
    {
        wxPoint2DDouble goal;
        int arrival;
        int cost;
        Points course;
    };
    const Case cases[] = {
        // Straight across: five steps of 3 and 10 for the crossing point.
        { { 20, 20 }, a2dRouteData::dir_xplus, 25, { { 0, 20 }, { 20, 20 } } },
        // A goal on the wire above the crossing: no turn on the crossing, no run along
        // the wire; the route comes in from the side.
        { { 8, 36 }, a2dRouteData::dir_xplus, 38, { { 0, 20 }, { 0, 36 }, { 8, 36 } } },
    };
    for (const Case& c : cases)
    {
        a2dPin* a = Anchor(0, 20);
        a2dPin* b = Anchor(-8, 20);
        a2dWirePolylineL* wire = Wire(a, b, { { 0, 20 }, { -8, 20 } });
        wire->SetReroute(true);
        b->SetPosXY(c.goal.m_x, c.goal.m_y);
        a2dRouteData grid(m_top, false);
        ASSERT_TRUE(grid.RerouteWire(wire, wire->FindEndPin(), wire->FindBeginPin(), true, false));
        EXPECT_EQ(grid.GetRoutePoint(GX(grid, c.goal.m_x), GY(grid, c.goal.m_y), c.arrival).cost, c.cost);
        EXPECT_EQ(Describe(Vertices(wire)), Describe(c.course));
        m_top->ReleaseChild(wire, false, false, true);
    }
}

TEST_F(a2dRouteGridTest, EnclosedGoalGivesTheStraightWireUnlessItsPinIsInternal)
{
    for (bool internal : { false, true })
    {
        SCOPED_TRACE(internal);
        a2dRect* block = new a2dRect(28, 8, 24, 24);
        m_top->Append(block);
        a2dPin* inside = block->AddPin("in", 12, 12, 0, a2dPinClass::Standard);
        inside->SetInternal(internal);
        a2dPin* a = Anchor(0, 20);
        a2dWirePolylineL* wire = Wire(a, nullptr, { { 0, 20 }, { -8, 20 } });
        wire->FindEndPin()->ConnectTo(inside);
        wire->SetReroute(true);
        a2dRouteData grid(m_top, false);
        wire->SetPending(false);

        EXPECT_EQ(grid.RerouteWire(wire, wire->FindEndPin(), wire->FindBeginPin(), true, false), internal);
        EXPECT_EQ(Describe(Vertices(wire)), Describe({ { 0, 20 }, { 40, 20 } }));
        EXPECT_EQ(wire->GetPending(), internal);
        EXPECT_TRUE(wire->GetInRouteGrid());
        // The straight wire is counted too; a freed box is counted again afterwards.
        EXPECT_EQ(grid.GetHorizontalOccupation(GX(grid, 20), GY(grid, 20)), 1);
        EXPECT_EQ(grid.GetVerticalOccupation(GX(grid, 36), GY(grid, 20)), 1);
        EXPECT_EQ(grid.GetHorizontalOccupation(GX(grid, 36), GY(grid, 20)), 2);
        m_top->ReleaseChild(wire, false, false, true);
        m_top->ReleaseChild(block, false, false, true);
    }
}

TEST_F(a2dRouteGridTest, StartOrGoalOutsideTheGridGivesTheStraightWire)
{
    for (bool goalOutside : { true, false })
    {
        SCOPED_TRACE(goalOutside);
        a2dPin* a = Anchor(0, 20);
        a2dPin* b = Anchor(-8, 20);
        a2dWirePolylineL* wire = Wire(a, b, { { 0, 20 }, { -8, 20 } });
        wire->SetReroute(true);
        wxPoint2DDouble start(0, 20);
        wxPoint2DDouble goal(-20, 40);
        if (goalOutside)
            goal = wxPoint2DDouble(5000, -3001);
        else
        {
            start = wxPoint2DDouble(-7000, 20);
            wire->FindBeginPin()->SetPosXY(start.m_x, start.m_y);
        }
        b->SetPosXY(goal.m_x, goal.m_y);
        a2dRouteData grid(m_top, false);
        EXPECT_FALSE(grid.RerouteWire(wire, wire->FindEndPin(), wire->FindBeginPin(), false, false));
        EXPECT_EQ(Describe(Vertices(wire)), Describe({ goal, start }));
        EXPECT_TRUE(wire->GetInRouteGrid());
        m_top->ReleaseChild(wire, false, false, true);
    }
}

TEST_F(a2dRouteGridTest, RerouteTakesTheWireOutOfTheCountsBeforeAddingItsNewCourse)
{
    a2dPin* a = Anchor(0, 20);
    a2dPin* b = Anchor(40, 20);
    a2dWirePolylineL* wire = Wire(a, b, { { 0, 20 }, { 40, 20 } });
    Line({ { 0, 20 }, { 40, 20 } });
    b->SetPosXY(40, 40);
    a2dRouteData grid(m_top, false);
    EXPECT_EQ(grid.GetHorizontalOccupation(GX(grid, 20), GY(grid, 20)), 2);

    // Counted in the grid: its old stretch is freed, but the other line still blocks
    // it, so the wire leaves vertically.
    wire->SetInRouteGrid(true);
    ASSERT_TRUE(grid.RerouteWire(wire, wire->FindEndPin(), wire->FindBeginPin(), true, false));
    EXPECT_EQ(grid.GetHorizontalOccupation(GX(grid, 20), GY(grid, 20)), 1);
    EXPECT_EQ(Describe(Vertices(wire)), Describe({ { 0, 20 }, { 0, 40 }, { 40, 40 } }));
    EXPECT_EQ(grid.GetHorizontalOccupation(GX(grid, 20), GY(grid, 40)), 1);
}

TEST_F(a2dRouteGridTest, RouteEndsOnTheWireItHangsOn)
{
    // The wire's begin hangs on a pin in the middle of another wire; its end's partner
    // moved. The search runs from the moved side and may end anywhere on that wire.
    a2dWirePolylineL* trunk = Wire(nullptr, nullptr, { { 40, 0 }, { 40, 40 } });
    a2dPin* middle = trunk->AddPin("dynamic", 40, 20, 1, a2dPinClass::Standard);
    a2dPin* b = Anchor(0, -20);
    // The present course lies far from the new route.
    a2dWirePolylineL* wire = Wire(middle, b, { { 40, 20 }, { 60, 20 }, { 60, -20 }, { 0, -20 } });
    wire->SetReroute(true);
    b->SetPosXY(0, 40);
    a2dRouteData grid(m_top, false);

    ASSERT_TRUE(grid.RerouteWire(wire, wire->FindEndPin(), wire->FindBeginPin(), true, false));
    // The end pin went onto its partner; the list still runs from begin to end.
    EXPECT_DOUBLE_EQ(wire->FindEndPin()->GetPosX(), 0);
    EXPECT_DOUBLE_EQ(wire->FindEndPin()->GetPosY(), 40);
    EXPECT_EQ(Describe(Vertices(wire)), Describe({ { 40, 20 }, { 40, 40 }, { 0, 40 } }));
    const a2dRoutePoint& reached = grid.GetRoutePoint(GX(grid, 40), GY(grid, 40), a2dRouteData::dir_xplus);
    EXPECT_TRUE(reached.flags & a2dRouteData::ROUTE_TARGETWIRE);
    EXPECT_EQ(reached.cost, 40);
}

TEST_F(a2dRouteGridTest, GoalBetweenGridPointsGetsACornerVertex)
{
    a2dPin* a = Anchor(0, 20);
    a2dPin* b = Anchor(-8, 20);
    a2dWirePolylineL* wire = Wire(a, b, { { 0, 20 }, { -8, 20 } });
    wire->SetReroute(true);
    b->SetPosXY(-21, 30);
    a2dRouteData grid(m_top, false);
    ASSERT_TRUE(grid.RerouteWire(wire, wire->FindEndPin(), wire->FindBeginPin(), false, false));
    // Along the present course, up at (-20, 20) to the first of the four points around
    // the goal, then a corner level with the goal.
    EXPECT_EQ(grid.GetRoutePoint(GX(grid, -20), GY(grid, 28), a2dRouteData::dir_yplus).cost, 27);
    EXPECT_EQ(Describe(Vertices(wire)), Describe({ { -21, 30 }, { -20, 30 }, { -20, 20 }, { 0, 20 } }));
}

TEST_F(a2dRouteGridTest, MovedWireKeepsItsCourseInItsOwnFrame)
{
    // The wire's vertices lie 100 to the left of where its matrix puts them.
    a2dPin* a = Anchor(8, 8);
    a2dPin* b = Anchor(0, 8);
    a2dWirePolylineL* wire = Wire(a, b, { { -92, 8 }, { -100, 8 } });
    wire->SetPosXY(100, 0);
    wire->SetReroute(true);
    b->SetPosXY(16, 12);
    a2dRouteData grid(m_top, false);
    ASSERT_TRUE(grid.RerouteWire(wire, wire->FindEndPin(), wire->FindBeginPin(), true, false));
    EXPECT_EQ(Describe(Vertices(wire)), Describe({ { -92, 8 }, { -92, 12 }, { -84, 12 } }));
    EXPECT_EQ(grid.GetHorizontalOccupation(8, 8), 1);
}

TEST_F(a2dRouteGridTest, RouteGoesAroundABlockInItsWay)
{
    a2dRect* block = new a2dRect(16, 8, 16, 24);
    m_top->Append(block);
    a2dPin* a = Anchor(0, 20);
    a2dPin* b = Anchor(-8, 20);
    a2dWirePolylineL* wire = Wire(a, b, { { 0, 20 }, { -8, 20 } });
    wire->SetReroute(true);
    b->SetPosXY(48, 20);
    a2dRouteData grid(m_top, false);
    ASSERT_TRUE(grid.RerouteWire(wire, wire->FindEndPin(), wire->FindBeginPin(), true, false));

    const Points course = Vertices(wire);
    ASSERT_GE(course.size(), 4u) << Describe(course);
    EXPECT_EQ(Describe({ course.front(), course.back() }), Describe({ { 0, 20 }, { 48, 20 } }));
    // No point of the course, walked in unit steps, lies inside the block.
    for (size_t i = 1; i < course.size(); ++i)
    {
        const wxPoint2DDouble from = course[i - 1], to = course[i];
        EXPECT_TRUE(from.m_x == to.m_x || from.m_y == to.m_y) << Describe(course);
        const double length = std::abs(to.m_x - from.m_x) + std::abs(to.m_y - from.m_y);
        for (double t = 0; t <= length; t += 1.0)
        {
            const double x = from.m_x + (to.m_x - from.m_x) * t / length;
            const double y = from.m_y + (to.m_y - from.m_y) * t / length;
            EXPECT_FALSE(x >= 16 && x <= 32 && y >= 8 && y <= 32) << Describe(course);
        }
    }
}

TEST_F(a2dRouteGridTest, LaterWireKeepsOffTheCourseOfAnEarlierOne)
{
    // Two wires leave the same point for goals on the same line; the first takes the
    // straight course, the second, routed on the same grid, must find another one. A
    // short line far off makes the grid large enough for both goals.
    Line({ { 60, 60 }, { 60, 64 } });
    a2dPin* a = Anchor(0, 20);
    a2dPin* b1 = Anchor(-8, 20);
    a2dPin* b2 = Anchor(-8, 24);
    a2dWirePolylineL* first = Wire(a, b1, { { 0, 20 }, { -8, 20 } });
    a2dWirePolylineL* second = Wire(a, b2, { { 0, 20 }, { -8, 24 } });
    first->SetReroute(true);
    second->SetReroute(true);
    b1->SetPosXY(40, 20);
    b2->SetPosXY(44, 20);
    a2dRouteData grid(m_top, false);
    ASSERT_TRUE(grid.RerouteWire(first, first->FindEndPin(), first->FindBeginPin(), true, false));
    EXPECT_EQ(Describe(Vertices(first)), Describe({ { 0, 20 }, { 40, 20 } }));
    ASSERT_TRUE(grid.RerouteWire(second, second->FindEndPin(), second->FindBeginPin(), true, false));

    // The first wire's run is counted once; the second runs beside it, not along it.
    for (double x = 4; x < 40; x += 4)
        EXPECT_EQ(grid.GetHorizontalOccupation(GX(grid, x), GY(grid, 20)), 1) << x;
    const Points course = Vertices(second);
    EXPECT_GE(course.size(), 4u) << Describe(course);
    EXPECT_EQ(Describe({ course.front(), course.back() }), Describe({ { 0, 20 }, { 44, 20 } }));
}

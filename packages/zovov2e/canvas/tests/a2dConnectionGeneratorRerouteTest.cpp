// Rerouting wires while the objects they join move: the route methods on a wire whose
// partner moved, dynamic pins following, the order of grid routing, and the reroute
// cycle with its edit copies, wire ends, commit commands, busy events and clean-up.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasTestObjects.h"

#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dWirePolylineL.h"
#include "general/a2dCommand.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dRefMap.h"

#include <functional>
#include <utility>
#include <vector>

namespace
{

typedef std::vector<std::pair<double, double>> Points;

Points PointsOf(const a2dPolygonL* polygon)
{
    Points points;
    for (const auto& vertex : *polygon->GetSegments())
        points.emplace_back(vertex->m_x, vertex->m_y);
    return points;
}

a2dVertexList* ListOf(const Points& points)
{
    a2dVertexList* list = new a2dVertexList;
    for (const auto& point : points)
        list->push_back(new a2dLineSegment(point.first, point.second));
    return list;
}

std::pair<double, double> PlaceOf(const a2dPin* pin)
{
    const wxPoint2DDouble at = pin->GetAbsXY();
    return { at.m_x, at.m_y };
}

a2dCanvasObjectList ListWith(std::initializer_list<a2dCanvasObject*> objects)
{
    a2dCanvasObjectList list;
    for (a2dCanvasObject* object : objects)
        list.push_back(object);
    return list;
}

// Whether any object of the tree below object (itself included) holds the property.
bool TreeHolds(a2dCanvasObject* object, const a2dPropertyId* id)
{
    if (object->FindProperty(id))
        return true;
    if (object->HasChildren())
        for (const a2dCanvasObjectPtr& child : *object->GetChildObjectList())
            if (child && TreeHolds(child, id))
                return true;
    return false;
}

class a2dRerouteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a2dPinClass::InitializeStockClasses();
        m_drawing = new a2dDrawing;
        m_top = m_drawing->GetRootObject();
        m_generator = new a2dConnectionGenerator;
    }

    // An object at (x, y) with the pin "p" at its origin, pointing along angle.
    a2dPin* Block(double x, double y, double angle = 0.0, a2dCanvasObject* parent = nullptr)
    {
        a2dCanvasObject* object = new a2dCanvasObject(x, y);
        (parent ? parent : m_top)->Append(object);
        a2dPin* pin = object->AddPin("p", 0, 0, 0, a2dPinClass::Standard);
        pin->SetRotation(angle);
        return pin;
    }
    // A wire from pin a to pin b through points (the first and last at the pins).
    a2dWirePolylineL* Wire(a2dPin* a, a2dPin* b, const Points& points = Points(),
                           a2dCanvasObject* parent = nullptr)
    {
        a2dWirePolylineL* wire =
            dynamic_cast<a2dWirePolylineL*>(m_generator->CreateConnectObject(parent ? parent : m_top, a, b));
        if (wire && !points.empty())
        {
            wire->SetSegments(ListOf(points));
            wire->AdjustPinsToShape(false);
        }
        return wire;
    }
    // Reroutes the drawing's own wires by method (no edit copies).
    void RouteInPlace(std::initializer_list<a2dWirePolylineL*> wires, a2dRouteMethod method, bool final)
    {
        m_generator->SetNoEditCopies(true);
        m_generator->SetRouteMethod(method);
        for (a2dWirePolylineL* wire : wires)
            m_generator->AddRerouteWire(wire, m_top);
        m_generator->PrepareForRerouteWires(nullptr, nullptr);
        m_generator->RerouteWires(final, true);
    }
    a2dCanvasCommandProcessor* Processor() const { return m_drawing->GetCanvasCommandProcessor(); }

    a2dSmrtPtr<a2dDrawing> m_drawing;
    a2dCanvasObject* m_top = nullptr;
    a2dSmrtPtr<a2dConnectionGenerator> m_generator;
};

// Counts the busy events of a processor.
struct BusyCounter
{
    explicit BusyCounter(a2dCommandProcessor* processor)
    {
        processor->Bind(a2dEVT_COMMAND_BEGINBUSY, [this](a2dCommandProcessorEvent& event) {
            ++begins;
            event.Skip();
        });
        processor->Bind(a2dEVT_COMMAND_ENDBUSY, [this](a2dCommandProcessorEvent& event) {
            ++ends;
            event.Skip();
        });
    }
    int begins = 0;
    int ends = 0;
};

} // namespace

// One wire from A (pointing +x) to B (pointing -x); one partner moves, and each method
// lays the wire its own way.
TEST_F(a2dRerouteTest, RouteMethodsBringTheWireToTheMovedPartner)
{
    const Points zigzag = { { 0, 0 }, { 50, 0 }, { 50, 50 }, { 100, 50 } };
    struct Case
    {
        a2dRouteMethod method;
        Points before;
        bool moveBegin;
        std::pair<double, double> to;
        Points after;
    };
    const Case cases[] = {
        { StraightSegment, zigzag, false, { 150, 80 }, { { 0, 0 }, { 150, 80 } } },
        { StraightSegment, zigzag, true, { -30, 20 }, { { -30, 20 }, { 100, 50 } } },
        { StraightEndSegment, zigzag, false, { 150, 80 }, { { 0, 0 }, { 50, 0 }, { 50, 50 }, { 150, 80 } } },
        { StraightEndSegment, zigzag, true, { -30, 20 }, { { -30, 20 }, { 50, 0 }, { 50, 50 }, { 100, 50 } } },
        { StraightEndSegmentUnlessPins, zigzag, false, { 150, 80 }, { { 0, 0 }, { 50, 0 }, { 50, 50 }, { 150, 80 } } },
        { StraightSegmentUnlessPins, zigzag, false, { 150, 80 }, { { 0, 0 }, { 50, 0 }, { 50, 50 }, { 150, 80 } } },
        // Manhattan paths out of the moved pin around to the other end's partner, the
        // clearance 100 from the start.
        { ManhattanSegments, zigzag, false, { 150, 80 }, { { 0, 0 }, { 50, 0 }, { 50, 80 }, { 150, 80 } } },
        { ManhattanSegments, zigzag, true, { -30, 20 }, { { -30, 20 }, { 70, 20 }, { 70, 50 }, { 100, 50 } } },
        { ManhattanEndSegments, zigzag, false, { 150, 80 }, { { 0, 0 }, { 50, 0 }, { 50, 80 }, { 150, 80 } } },
        { ManhattanEndSegments, zigzag, true, { -30, 20 }, { { -30, 20 }, { 70, 20 }, { 70, 50 }, { 100, 50 } } },
        // Horizontal end after a vertical run: the end stays horizontal.
        { ManhattanEndSegmentsStay, zigzag, false, { 150, 80 }, { { 0, 0 }, { 50, 0 }, { 50, 80 }, { 150, 80 } } },
        { ManhattanEndSegmentsStay, zigzag, true, { -30, 20 }, { { -30, 20 }, { 50, 20 }, { 50, 50 }, { 100, 50 } } },
        { ManhattanEndSegmentsConvertAndStay, zigzag, false, { 150, 80 },
          { { 0, 0 }, { 50, 0 }, { 50, 80 }, { 150, 80 } } },
        // A diagonal two-vertex wire gets a vertical and then a horizontal end.
        { ManhattanEndSegmentsConvertAndStay, { { 0, 0 }, { 100, 50 } }, false, { 120, 90 },
          { { 0, 0 }, { 0, 90 }, { 120, 90 } } },
        // After a slanted run the end follows the pin freely, or turns.
        { ManhattanEndSegmentsStay, { { 0, 0 }, { 50, 0 }, { 100, 50 } }, false, { 150, 80 },
          { { 0, 0 }, { 50, 0 }, { 150, 80 } } },
        { ManhattanEndSegmentsConvertAndStay, { { 0, 0 }, { 50, 0 }, { 100, 50 } }, false, { 150, 80 },
          { { 0, 0 }, { 50, 0 }, { 50, 80 }, { 150, 80 } } },
    };
    for (const Case& c : cases)
    {
        SetUp();
        a2dPin* a = Block(0, 0, 0);
        a2dPin* b = Block(c.before.back().first, c.before.back().second, 180);
        a2dWirePolylineL* wire = Wire(a, b, c.before);
        ASSERT_NE(wire, nullptr);
        a2dPin* moved = c.moveBegin ? a : b;
        moved->GetParent()->SetPosXY(c.to.first, c.to.second);

        A2D_EXPECT_NO_ASSERT(RouteInPlace({ wire }, c.method, false));
        EXPECT_EQ(PointsOf(wire), c.after) << m_generator->GetRouteMethodName();
        EXPECT_EQ(PlaceOf(wire->FindBeginPin()), PlaceOf(a)) << m_generator->GetRouteMethodName();
        EXPECT_EQ(PlaceOf(wire->FindEndPin()), PlaceOf(b)) << m_generator->GetRouteMethodName();
        EXPECT_EQ(wire->FindEndPin()->IsConnectedTo(b), b);
    }
}

TEST_F(a2dRerouteTest, FreeEndOfTheStayMethodIsTaggedAndFollows)
{
    a2dPin* a = Block(0, 0);
    a2dPin* b = Block(100, 50, 180);
    a2dWirePolylineL* wire = Wire(a, b, { { 0, 0 }, { 50, 0 }, { 100, 50 } });
    b->GetParent()->SetPosXY(150, 80);
    RouteInPlace({ wire }, ManhattanEndSegmentsStay, true);
    ASSERT_EQ(wire->GetNumberOfSegments(), 3u);
    EXPECT_TRUE(wire->GetSegments()->back()->GetBin());

    // The next move keeps the vertex following, whatever the run before it.
    b->GetParent()->SetPosXY(160, 20);
    RouteInPlace({ wire }, ManhattanEndSegmentsStay, true);
    EXPECT_EQ(PointsOf(wire), (Points{ { 0, 0 }, { 50, 0 }, { 160, 20 } }));
}

// The Manhattan end method replaces the last two vertices by a tagged path from the
// new end out to the partner; the next move takes only the tagged vertices away.
TEST_F(a2dRerouteTest, ManhattanEndSegmentsKeepTheWiresOwnRun)
{
    a2dPin* a = Block(0, 0);
    a2dPin* b = Block(100, 40, 180);
    a2dWirePolylineL* wire = Wire(a, b, { { 0, 0 }, { 20, 0 }, { 20, 40 }, { 60, 40 }, { 100, 40 } });
    b->GetParent()->SetPosXY(150, 80);
    RouteInPlace({ wire }, ManhattanEndSegments, true);
    EXPECT_EQ(PointsOf(wire), (Points{ { 0, 0 }, { 20, 0 }, { 20, 40 }, { 20, 80 }, { 150, 80 } }));
    std::vector<bool> tags;
    for (const auto& vertex : *wire->GetSegments())
        tags.push_back(vertex->GetBin());
    EXPECT_EQ(tags, (std::vector<bool>{ false, false, false, true, true }));

    b->GetParent()->SetPosXY(160, 20);
    RouteInPlace({ wire }, ManhattanEndSegments, true);
    EXPECT_EQ(PointsOf(wire), (Points{ { 0, 0 }, { 20, 0 }, { 20, 40 }, { 20, 20 }, { 160, 20 } }));
    EXPECT_EQ(PlaceOf(wire->FindEndPin()), PlaceOf(b));
}

TEST_F(a2dRerouteTest, DynamicPinFollowsItsPartnerAlongTheWireForEveryMethod)
{
    for (int method = 0; method <= ManhattanEndSegmentsConvertAndStay; ++method)
    {
        SetUp();
        a2dPin* a = Block(0, 0);
        a2dPin* b = Block(100, 0, 180);
        a2dWirePolylineL* wire = Wire(a, b);
        a2dPin* dynamic = wire->AddPin("dynamic", 50, 0, a2dPin::flag_dynamic, a2dPinClass::Standard);
        a2dPin* c = Block(50, 0);
        c->ConnectTo(dynamic);
        c->GetParent()->SetPosXY(70, 10);

        RouteInPlace({ wire }, static_cast<a2dRouteMethod>(method), false);
        EXPECT_EQ(PlaceOf(dynamic), std::make_pair(70.0, 0.0)) << a2dConnectionGenerator::GetRouteMethodName(method);
        EXPECT_EQ(PointsOf(wire), (Points{ { 0, 0 }, { 100, 0 } }))
            << a2dConnectionGenerator::GetRouteMethodName(method);
    }
}

TEST_F(a2dRerouteTest, WireOnTheMiddleOfAnotherIsGridRoutedAfterIt)
{
    a2dWirePolylineL* first = Wire(Block(0, 0), Block(100, 0, 180));
    a2dPin* middle = first->AddPin("dynamic", 50, 0, a2dPin::flag_dynamic, a2dPinClass::Standard);
    a2dWirePolylineL* second = Wire(Block(50, 50), middle);
    ASSERT_TRUE(first && second);

    m_generator->SetNoEditCopies(true);
    m_generator->SetRouteMethod(GridRouting);
    m_generator->AddRerouteWire(second, m_top);
    m_generator->AddRerouteWire(first, m_top);
    m_generator->PrepareForRerouteWires(nullptr, nullptr);

    EXPECT_EQ(first->GetRerouteLevel(), 0);
    EXPECT_EQ(second->GetRerouteLevel(), 1);
    EXPECT_TRUE(first->GetReroute() && second->GetReroute());
    ASSERT_EQ(m_generator->GetRoutedWires().size(), 2u);
    EXPECT_EQ(m_generator->GetRoutedWires().front(), first);
    EXPECT_EQ(m_generator->GetRoutedWires().back(), second);
}

// Wires hanging on each other's middle pins in a ring: the level passes end, and the
// wires are routed with the levels they stand at.
TEST_F(a2dRerouteTest, RingsOfWiresOnMiddlePinsEnd)
{
    for (bool selfRing : { false, true })
    {
        SetUp();
        a2dWirePolylineL* first = Wire(Block(0, 0), Block(100, 0, 180));
        a2dPin* firstMiddle = first->AddPin("dynamic", 50, 0, a2dPin::flag_dynamic, a2dPinClass::Standard);
        a2dWirePolylineL* second = Wire(Block(0, 100), Block(100, 100, 180));
        a2dPin* secondMiddle = second->AddPin("dynamic", 50, 100, a2dPin::flag_dynamic, a2dPinClass::Standard);
        // The end of the first hangs on the second (or on itself), the end of the second
        // on the first.
        first->FindEndPin()->Disconnect();
        first->FindEndPin()->ConnectTo(selfRing ? firstMiddle : secondMiddle);
        second->FindEndPin()->Disconnect();
        second->FindEndPin()->ConnectTo(firstMiddle);

        m_generator->SetRouteMethod(GridRouting);
        m_generator->SetNoEditCopies(true);
        m_generator->AddRerouteWire(first, m_top);
        m_generator->AddRerouteWire(second, m_top);
        A2D_EXPECT_NO_ASSERT(m_generator->PrepareForRerouteWires(nullptr, nullptr));
        EXPECT_TRUE(first->GetReroute() && second->GetReroute());
        A2D_EXPECT_NO_ASSERT(m_generator->RerouteWires(true, true));
        EXPECT_TRUE(m_generator->GetRoutedWires().empty());
        EXPECT_FALSE(first->GetReroute() || second->GetReroute());
    }
}

namespace
{
// Every segment runs along an axis, from the partner of "begin" to that of "end".
void ExpectRectilinearBetween(const a2dWirePolylineL* wire, const a2dPin* from, const a2dPin* to)
{
    const Points points = PointsOf(wire);
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points.front(), PlaceOf(from));
    EXPECT_EQ(points.back(), PlaceOf(to));
    for (size_t i = 1; i < points.size(); ++i)
        EXPECT_TRUE(points[i].first == points[i - 1].first || points[i].second == points[i - 1].second)
            << "segment " << i;
}
} // namespace

TEST_F(a2dRerouteTest, GridMethodLaysRectilinearRoutesAndTagsThemAsInTheGrid)
{
    a2dPin* a = Block(0, 0);
    a2dPin* b = Block(100, 48, 180);
    a2dWirePolylineL* wire = Wire(a, b, { { 0, 0 }, { 48, 0 }, { 48, 48 }, { 100, 48 } });
    b->GetParent()->SetPosXY(152, 80);
    RouteInPlace({ wire }, GridRouting, false);
    ExpectRectilinearBetween(wire, a, b);
    EXPECT_TRUE(wire->GetInRouteGrid());
    EXPECT_NE(m_generator->GetRouteData(), nullptr);
    // The end of the cycle lets the grid go.
    m_generator->RerouteWires(true, true);
    EXPECT_EQ(m_generator->GetRouteData(), nullptr);
    ExpectRectilinearBetween(wire, a, b);
}

TEST_F(a2dRerouteTest, GridMethodWithoutTheOtherEndPinStartsFromTheWiresFarVertex)
{
    a2dPin* b = Block(100, 48, 180);
    a2dWirePolylineL* wire = new a2dWirePolylineL(ListOf({ { 0, 0 }, { 48, 0 }, { 48, 48 }, { 100, 48 } }));
    m_top->Append(wire);
    wire->AddPin("end", 100, 48, 0, a2dPinClass::Standard)->ConnectTo(b);
    b->GetParent()->SetPosXY(152, 80);
    RouteInPlace({ wire }, GridRouting, false);
    const Points points = PointsOf(wire);
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(points.front(), (std::pair<double, double>(0, 0)));
    EXPECT_EQ(points.back(), PlaceOf(b));
    for (size_t i = 1; i < points.size(); ++i)
        EXPECT_TRUE(points[i].first == points[i - 1].first || points[i].second == points[i - 1].second);
    // Counted in the grid, so that later wires keep off it.
    EXPECT_TRUE(wire->GetInRouteGrid());
}

TEST_F(a2dRerouteTest, GridMethodWithRouteStraightLaysStraightWires)
{
    m_drawing->GetHabitat()->SetRouteStraight(true);
    a2dPin* a = Block(0, 0);
    a2dPin* b = Block(100, 50, 180);
    a2dWirePolylineL* wire = Wire(a, b, { { 0, 0 }, { 50, 0 }, { 50, 50 }, { 100, 50 } });
    b->GetParent()->SetPosXY(150, 80);
    RouteInPlace({ wire }, GridRouting, false);
    EXPECT_EQ(PointsOf(wire), (Points{ { 0, 0 }, { 150, 80 } }));
    EXPECT_TRUE(wire->GetInRouteGrid());
    m_drawing->GetHabitat()->SetRouteStraight(false);
}

// A drag as a tool runs it: the tool's copy of the dragged object is made through the
// same reference map, the copies of the wires follow it on every step, and the end of
// the drag writes them back to the drawing's wires through commands.
TEST_F(a2dRerouteTest, DragCycleRoutesEditCopiesAndCommitsThroughCommands)
{
    a2dPin* a = Block(0, 0);
    a->GetParent()->Rotate(90);
    a2dPin* m = Block(100, 0, 180);
    a2dCanvasObject* moved = m->GetParent();
    a2dSmrtPtr<a2dWirePolylineL> wire = Wire(a, m);
    a2dSmrtPtr<a2dRefMap> refs = new a2dRefMap;
    a2dCanvasObjectPtr dragged(dynamic_cast<a2dCanvasObject*>(moved->Clone(a2dObject::clone_childs, refs)));
    a2dCanvasObjectPtr holder = new a2dCanvasObject;
    holder->SetRoot(m_drawing.Get());
    a2dSmrtPtr<a2dBaseTool> tool = new a2dBaseTool;
    tool->SetParentObject(holder);
    BusyCounter busy(Processor());

    m_generator->SetRouteMethod(StraightEndSegment);
    m_generator->PrepareForRerouteWiresOfObjects(m_top, ListWith({ moved }), true, false, false, false, tool,
                                                 refs);
    EXPECT_EQ(busy.begins, 1);
    EXPECT_EQ(busy.ends, 1);
    ASSERT_EQ(m_generator->GetRerouteWires().size(), 1u);
    // The copy of the wire and a wire end standing for A, both shown by the tool.
    ASSERT_EQ(m_generator->GetRoutedWires().size(), 2u);
    a2dWirePolylineL* copy = dynamic_cast<a2dWirePolylineL*>(m_generator->GetRoutedWires().front());
    a2dWireEnd* end = dynamic_cast<a2dWireEnd*>(m_generator->GetRoutedWires().back());
    ASSERT_TRUE(copy && end);
    EXPECT_EQ(holder->GetChildObjectsCount(), 2u);
    EXPECT_EQ(copy->GetOriginal(), wire);
    EXPECT_EQ(a2dCanvasObject::PROPID_Editcopy->GetPropertyValue(wire).Get(), copy);
    EXPECT_TRUE(copy->GetEditingRender());
    EXPECT_FALSE(copy->GetEditable());
    EXPECT_EQ(end->GetOriginal(), a->GetParent());
    EXPECT_FALSE(moved->GetBin());
    // The copy hangs between the stand-in of A and the dragged copy.
    a2dPin* copyEnd = copy->FindEndPin();
    ASSERT_NE(copyEnd->IsConnectedTo(), nullptr);
    EXPECT_EQ(copyEnd->IsConnectedTo()->GetParent(), dragged);
    ASSERT_NE(copy->FindBeginPin()->IsConnectedTo(), nullptr);
    EXPECT_EQ(copy->FindBeginPin()->IsConnectedTo()->GetParent(), end);
    // The stand-in pin lies and points as A's pin does.
    EXPECT_EQ(PlaceOf(copy->FindBeginPin()->IsConnectedTo()), PlaceOf(a));
    EXPECT_NEAR(copy->FindBeginPin()->IsConnectedTo()->GetAbsAngle(), a->GetAbsAngle(), 1e-9);

    dragged->SetPosXY(100, 60);
    m_generator->RerouteWires(false, true);
    EXPECT_EQ(PointsOf(copy), (Points{ { 0, 0 }, { 100, 60 } }));
    EXPECT_EQ(PointsOf(wire), (Points{ { 0, 0 }, { 100, 0 } }));
    EXPECT_EQ(busy.begins, 2);
    EXPECT_EQ(busy.ends, 2);
    // Back to the wire of the drawing, pins included, and on again.
    m_generator->ResetPositionsToOrignals();
    EXPECT_EQ(PointsOf(copy), (Points{ { 0, 0 }, { 100, 0 } }));
    EXPECT_EQ(PlaceOf(copy->FindEndPin()), std::make_pair(100.0, 0.0));
    m_generator->RerouteWires(false, true);
    EXPECT_EQ(PointsOf(copy), (Points{ { 0, 0 }, { 100, 60 } }));

    // The tool moves the object itself at the end of the drag.
    moved->SetPosXY(100, 60);
    const size_t before = Processor()->GetCurrentGroup()->GetSubCommands().size();
    m_generator->RerouteWires(true, true);
    EXPECT_EQ(PointsOf(wire), (Points{ { 0, 0 }, { 100, 60 } }));
    EXPECT_EQ(PlaceOf(wire->FindEndPin()), std::make_pair(100.0, 60.0));
    EXPECT_EQ(wire->FindEndPin()->IsConnectedTo(m), m);
    // The vertices and both connected pins' places.
    EXPECT_EQ(Processor()->GetCurrentGroup()->GetSubCommands().size(), before + 3);
    EXPECT_TRUE(m_generator->GetRoutedWires().empty());
    EXPECT_TRUE(m_generator->GetRerouteWires().empty());
    EXPECT_FALSE(TreeHolds(wire, a2dCanvasObject::PROPID_Editcopy));
    EXPECT_EQ(busy.begins, busy.ends);

    // Undone, the wire lies where it was.
    Processor()->Undo();
    Processor()->Undo();
    Processor()->Undo();
    EXPECT_EQ(PointsOf(wire), (Points{ { 0, 0 }, { 100, 0 } }));
}

TEST_F(a2dRerouteTest, StepWithoutRerouteOnDragChangesNothingButBracketsBusyEvents)
{
    for (bool sendBusy : { true, false })
    {
        SetUp();
        a2dPin* a = Block(0, 0);
        a2dPin* m = Block(100, 0, 180);
        a2dWirePolylineL* wire = Wire(a, m);
        a2dSmrtPtr<a2dRefMap> refs = new a2dRefMap;
        a2dCanvasObjectPtr dragged(dynamic_cast<a2dCanvasObject*>(m->GetParent()->Clone(a2dObject::clone_childs, refs)));
        m_generator->SetRerouteOnDrag(false);
        m_generator->SetSendBusyEvents(sendBusy);
        m_generator->SetRouteMethod(StraightSegment);
        m_generator->PrepareForRerouteWiresOfObjects(m_top, ListWith({ m->GetParent() }), true, false, false,
                                                     false, nullptr, refs);
        a2dWirePolylineL* copy = dynamic_cast<a2dWirePolylineL*>(m_generator->GetRoutedWires().front());
        ASSERT_NE(copy, nullptr);
        dragged->SetPosXY(100, 60);

        BusyCounter busy(Processor());
        m_generator->RerouteWires(false, true);
        EXPECT_EQ(PointsOf(copy), (Points{ { 0, 0 }, { 100, 0 } }));
        EXPECT_EQ(PointsOf(wire), (Points{ { 0, 0 }, { 100, 0 } }));
        EXPECT_EQ(busy.begins, sendBusy ? 1 : 0);
        EXPECT_EQ(busy.ends, busy.begins);
        // Silenced events are heard again afterwards.
        Processor()->SendBusyEvent(true, nullptr);
        Processor()->SendBusyEvent(false, nullptr);
        EXPECT_EQ(busy.ends, sendBusy ? 2 : 1);
        // The end of the drag routes after all.
        m_generator->RerouteWires(true, true);
        EXPECT_EQ(PointsOf(wire), (Points{ { 0, 0 }, { 100, 60 } }));
    }
}

TEST_F(a2dRerouteTest, WithoutEditCopiesTheDrawingsWiresAreRoutedAndCommitted)
{
    a2dPin* a = Block(0, 0);
    a2dPin* m = Block(100, 0, 180);
    a2dWirePolylineL* wire = Wire(a, m);
    m_generator->SetNoEditCopies(true);
    m_generator->SetRouteMethod(StraightEndSegment);
    m_generator->PrepareForRerouteWiresOfObjects(m_top, ListWith({ m->GetParent() }), true, false, false, false,
                                                 nullptr, nullptr);
    ASSERT_EQ(m_generator->GetRoutedWires().size(), 1u);
    EXPECT_EQ(m_generator->GetRoutedWires().front(), wire);

    m->GetParent()->SetPosXY(100, 40);
    m_generator->RerouteWires(false, true);
    EXPECT_EQ(PointsOf(wire), (Points{ { 0, 0 }, { 100, 40 } }));
    const size_t before = Processor()->GetCurrentGroup()->GetSubCommands().size();
    m_generator->RerouteWires(true, true);
    EXPECT_EQ(PointsOf(wire), (Points{ { 0, 0 }, { 100, 40 } }));
    EXPECT_GT(Processor()->GetCurrentGroup()->GetSubCommands().size(), before);
    EXPECT_TRUE(m_generator->GetRoutedWires().empty());
}

TEST_F(a2dRerouteTest, MovedByProgramDirectJoinBecomesAnUndoableWire)
{
    a2dPin* q = Block(0, 0);
    a2dPin* m = Block(0, 0, 180);
    a2dCanvasObject* moved = m->GetParent();
    q->ConnectTo(m);
    const size_t children = m_top->GetChildObjectsCount();

    a2dCommandGroup* group = Processor()->CommandGroupBegin("move");
    moved->SetPosXY(60, 30);
    m_generator->SetRouteMethod(StraightEndSegment);
    m_generator->RerouteWiresOfMovedObjects(m_top, ListWith({ moved }));
    Processor()->CommandGroupEnd(group);

    EXPECT_EQ(m->IsConnectedTo(q), nullptr);
    ASSERT_EQ(m_top->GetChildObjectsCount(), children + 1);
    a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(m_top->GetChildObjectList()->back());
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(wire->FindBeginPin()->IsConnectedTo(m), m);
    EXPECT_EQ(wire->FindEndPin()->IsConnectedTo(q), q);
    EXPECT_EQ(PointsOf(wire), (Points{ { 60, 30 }, { 0, 0 } }));
    EXPECT_FALSE(TreeHolds(m_top, a2dCanvasObject::PROPID_Original));
    EXPECT_FALSE(TreeHolds(m_top, a2dCanvasObject::PROPID_Editcopy));

    // The whole move is one step: undone, the pins are joined directly again.
    Processor()->Undo();
    EXPECT_EQ(m->IsConnectedTo(q), q);
    EXPECT_TRUE(wire->GetRelease() || !m_top->GetChildObjectList()->FindObject(wire));
}

TEST_F(a2dRerouteTest, MovedByProgramWiresFollowAtBothEndsAndMovedWiresStay)
{
    a2dPin* first = Block(0, 0);
    a2dPin* second = Block(100, 0, 180);
    a2dPin* fixed = Block(0, 200);
    a2dWirePolylineL* between = Wire(first, second);
    a2dWirePolylineL* movedWire = Wire(fixed, Block(100, 200, 180));
    const a2dVertexList* movedWirePoints = movedWire->GetSegments();

    for (a2dCanvasObject* object : { first->GetParent(), second->GetParent() })
        object->SetPosXY(object->GetPosX(), object->GetPosY() + 50);
    movedWire->SetPosXY(0, 50);
    m_generator->SetRouteMethod(StraightEndSegment);
    m_generator->RerouteWiresOfMovedObjects(m_top,
                                            ListWith({ first->GetParent(), second->GetParent(), movedWire }));

    EXPECT_EQ(PointsOf(between), (Points{ { 0, 50 }, { 100, 50 } }));
    EXPECT_EQ(PlaceOf(between->FindBeginPin()), PlaceOf(first));
    EXPECT_EQ(PlaceOf(between->FindEndPin()), PlaceOf(second));
    EXPECT_EQ(movedWire->GetSegments(), movedWirePoints);
    EXPECT_EQ(PointsOf(movedWire), (Points{ { 0, 200 }, { 100, 200 } }));
    for (a2dCanvasObject* object : { first->GetParent(), second->GetParent(), static_cast<a2dCanvasObject*>(movedWire) })
    {
        EXPECT_FALSE(TreeHolds(object, a2dCanvasObject::PROPID_Editcopy));
        EXPECT_FALSE(TreeHolds(object, a2dCanvasObject::PROPID_Original));
    }
    EXPECT_FALSE(TreeHolds(m_top, a2dCanvasObject::PROPID_Original));
}

// A wire that the move shrinks to nothing between two single joins goes at the commit;
// one joined to more pins stays.
TEST_F(a2dRerouteTest, MovedByProgramGridRoutesAroundTheMovedObjectsThemselves)
{
    a2dPin* a = Block(0, 0);
    a2dPin* m = Block(100, 48, 180);
    a2dWirePolylineL* wire = Wire(a, m, { { 0, 0 }, { 48, 0 }, { 48, 48 }, { 100, 48 } });
    a2dCanvasObject* moved = m->GetParent();
    for (int step = 1; step <= 2; ++step)
    {
        moved->SetPosXY(100 + 52 * step, 48 + 32 * step);
        ASSERT_EQ(m_generator->GetRouteMethod(), GridRouting);
        m_generator->RerouteWiresOfMovedObjects(m_top, ListWith({ moved }));
        ExpectRectilinearBetween(wire, a, m);
        // No copy is left behind for the next grid to meet.
        EXPECT_FALSE(moved->FindProperty(a2dCanvasObject::PROPID_Editcopy));
        EXPECT_EQ(m_generator->GetRouteData(), nullptr);
    }
}

TEST_F(a2dRerouteTest, ZeroWireIsRemovedAtTheCommit)
{
    for (bool morePins : { false, true })
    {
        SetUp();
        a2dPin* m = Block(0, 0);
        a2dPin* q = Block(100, 0, 180);
        a2dWirePolylineL* wire = Wire(m, q);
        if (morePins)
            wire->FindEndPin()->ConnectTo(Block(100, 0));
        m->GetParent()->SetPosXY(100, 0);
        m_generator->SetRouteMethod(StraightSegment);
        m_generator->RerouteWiresOfMovedObjects(m_top, ListWith({ m->GetParent() }));

        const bool present = m_top->GetChildObjectList()->FindObject(wire) && !wire->GetRelease();
        EXPECT_EQ(present, morePins);
        if (!morePins)
        {
            EXPECT_EQ(m->IsConnectedTo(q), q);
        }
    }
}

TEST_F(a2dRerouteTest, LooseMiddlePinIsRemovedByTheCycle)
{
    a2dPin* a = Block(0, 0);
    a2dPin* m = Block(100, 0, 180);
    a2dWirePolylineL* wire = Wire(a, m);
    a2dPinPtr loose = wire->AddPin("dynamic", 50, 0, a2dPin::flag_dynamic, a2dPinClass::Standard);
    a2dPinPtr held = wire->AddPin("dynamic", 60, 0, a2dPin::flag_dynamic, a2dPinClass::Standard);
    held->ConnectTo(Block(60, 0));
    m->GetParent()->SetPosXY(100, 30);
    m_generator->SetRouteMethod(StraightEndSegment);
    const size_t before = Processor()->GetCurrentGroup()->GetSubCommands().size();
    m_generator->RerouteWiresOfMovedObjects(m_top, ListWith({ m->GetParent() }));
    EXPECT_TRUE(loose->GetRelease());
    EXPECT_FALSE(held->GetRelease());
    EXPECT_GT(Processor()->GetCurrentGroup()->GetSubCommands().size(), before);
}

TEST_F(a2dRerouteTest, WithoutCommandProcessorWiresAreCreatedAndTidiedDirectly)
{
    a2dCanvasObjectPtr top = new a2dCanvasObject;
    a2dPin* q = Block(0, 0, 0, top);
    a2dPin* m = Block(0, 0, 180, top);
    q->ConnectTo(m);
    m_generator->CreateWiresOnPins(top, ListWith({ m->GetParent() }), true, true);
    EXPECT_EQ(m->IsConnectedTo(q), nullptr);
    a2dSmrtPtr<a2dWirePolylineL> wire = dynamic_cast<a2dWirePolylineL*>(top->GetChildObjectList()->back());
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(wire->FindBeginPin()->IsConnectedTo(m), m);

    // A loose middle pin and the zero length go without commands.
    a2dPinPtr loose = wire->AddPin("dynamic", 0, 0, a2dPin::flag_dynamic, a2dPinClass::Standard);
    m_generator->AddRerouteWire(wire, top);
    m_generator->OptimizeRerouteWires(true);
    EXPECT_TRUE(loose->GetRelease());
    EXPECT_TRUE(wire->GetRelease());
    EXPECT_EQ(m->IsConnectedTo(q), q);
    EXPECT_TRUE(m_generator->GetRerouteWires().empty());
}

TEST_F(a2dRerouteTest, MissingParentEndsTheCycleStepsAfterTheAssertion)
{
    a2dPin* a = Block(0, 0);
    a2dPin* m = Block(100, 0, 180);
    a2dWirePolylineL* wire = Wire(a, m);
    m_generator->SetRouteMethod(StraightSegment);
    m_generator->AddRerouteWire(wire, nullptr);
    A2D_EXPECT_ASSERT(m_generator->PrepareForRerouteWires(nullptr, nullptr), "parent object must be set");
    const size_t routed = m_generator->GetRoutedWires().size();
    ASSERT_GT(routed, 0u);
    m->GetParent()->SetPosXY(100, 60);

    A2D_EXPECT_ASSERT(m_generator->RerouteWires(true, true), "parent object must be set");
    A2D_EXPECT_ASSERT(m_generator->OptimizeRerouteWires(true), "parent object must be set");
    A2D_EXPECT_ASSERT(m_generator->PrepareGridRoute(), "parent object must be set");
    EXPECT_EQ(m_generator->GetRoutedWires().size(), routed);
    EXPECT_EQ(m_generator->GetRerouteWires().size(), 1u);
    EXPECT_EQ(PointsOf(wire), (Points{ { 0, 0 }, { 100, 0 } }));
    // The cycle never ends here: the wire lets go of its copy.
    wire->RemoveProperty(a2dCanvasObject::PROPID_Editcopy);
}

// The unless-pins methods give the moved end of a wire whose middle also hangs on the
// moved pin a segment of its own; the other methods leave the wire.
TEST_F(a2dRerouteTest, UnlessPinsMethodsGiveTheMovedEndASegment)
{
    for (a2dRouteMethod method : { StraightEndSegmentUnlessPins, StraightEndSegment })
    {
        SetUp();
        a2dPin* q = Block(0, 0);
        a2dPin* m = Block(100, 0, 180);
        a2dWirePolylineL* wire = Wire(q, m, { { 0, 0 }, { 50, 0 }, { 100, 0 } });
        a2dPin* middle = wire->AddPin("dynamic", 75, 0, a2dPin::flag_dynamic, a2dPinClass::Standard);
        // The end comes first in the moved pin's list.
        wire->FindEndPin()->Disconnect(m);
        middle->ConnectTo(m);
        wire->FindEndPin()->ConnectTo(m);

        m_generator->SetRouteMethod(method);
        const size_t before = Processor()->GetCurrentGroup()->GetSubCommands().size();
        m_generator->CreateWiresOnPins(m_top, ListWith({ m->GetParent() }), true, true);
        const Points expected = method == StraightEndSegmentUnlessPins
                                    ? Points{ { 0, 0 }, { 50, 0 }, { 100, 0 }, { 100, 0 } }
                                    : Points{ { 0, 0 }, { 50, 0 }, { 100, 0 } };
        EXPECT_EQ(PointsOf(wire), expected);
        // The join on the middle became a wire of its own either way.
        EXPECT_EQ(middle->IsConnectedTo(m), nullptr);
        const size_t added = Processor()->GetCurrentGroup()->GetSubCommands().size() - before;
        EXPECT_GT(added, 0u);
    }
}

TEST_F(a2dRerouteTest, AutoConnectWireEndsJoinsTheChosenEnds)
{
    TestRect* left = new TestRect(-10, -5, 10, 10, "left");
    TestRect* right = new TestRect(100, -5, 10, 10, "right");
    m_top->Append(left);
    m_top->Append(right);
    a2dPin* out = left->AddPin("out", 10, 5, 0, a2dPinClass::Standard);
    a2dPin* in = right->AddPin("in", 0, 5, 0, a2dPinClass::Standard);
    a2dSmrtPtr<a2dWirePolylineL> free = new a2dWirePolylineL(ListOf({ { 0, 0 }, { 100, 0 } }));
    m_top->Append(free);
    free->AddPin("begin", 0, 0, 0, a2dPinClass::Standard);
    free->AddPin("end", 100, 0, 0, a2dPinClass::Standard);
    m_generator->AddRerouteWire(free, m_top);

    m_generator->AutoConnectWireEnds(free, false, true);
    EXPECT_EQ(free->FindBeginPin()->IsConnectedTo(), nullptr);
    EXPECT_EQ(free->FindEndPin()->IsConnectedTo(), in);
    m_generator->AutoConnectWireEnds(free, true, false);
    EXPECT_EQ(free->FindBeginPin()->IsConnectedTo(), out);
}

TEST_F(a2dRerouteTest, StraightMethodLeavesAWireWithoutVerticesOrOtherEndAlone)
{
    // Only a begin pin, no vertices: there is no far end to lay a straight wire to.
    a2dPin* a = Block(0, 0);
    a2dWirePolylineL* wire = new a2dWirePolylineL(new a2dVertexList);
    m_top->Append(wire);
    wire->AddPin("begin", 0, 0, 0, a2dPinClass::Standard)->ConnectTo(a);
    a->GetParent()->SetPosXY(30, 40);

    RouteInPlace({ wire }, StraightSegment, false);
    EXPECT_TRUE(wire->GetSegments()->empty());
}

// The stay method keeps a straight one-segment wire straight; the others lay it out
// rectilinear.
static void ExpectBetween(const a2dWirePolylineL* wire, const a2dPin* from, const a2dPin* to, a2dRouteMethod method)
{
    if (method != ManhattanEndSegmentsStay)
        return ExpectRectilinearBetween(wire, from, to);
    EXPECT_EQ(PointsOf(wire), (Points{ PlaceOf(from), PlaceOf(to) }));
}

// The orthogonal methods through the whole drag: edit copies with a wire end standing
// for the partner that stays, and the commit writing the course back undoably.
TEST_F(a2dRerouteTest, OrthogonalMethodsDragWithWireEndsAndCommit)
{
    for (a2dRouteMethod method :
         { ManhattanSegments, ManhattanEndSegments, ManhattanEndSegmentsStay, ManhattanEndSegmentsConvertAndStay })
    {
        SetUp();
        a2dPin* a = Block(0, 0);
        a2dPin* m = Block(100, 0, 180);
        a2dCanvasObject* moved = m->GetParent();
        a2dSmrtPtr<a2dWirePolylineL> wire = Wire(a, m);
        a2dSmrtPtr<a2dRefMap> refs = new a2dRefMap;
        a2dCanvasObjectPtr dragged(dynamic_cast<a2dCanvasObject*>(moved->Clone(a2dObject::clone_childs, refs)));
        a2dCanvasObjectPtr holder = new a2dCanvasObject;
        holder->SetRoot(m_drawing.Get());
        a2dSmrtPtr<a2dBaseTool> tool = new a2dBaseTool;
        tool->SetParentObject(holder);
        m_generator->SetRouteMethod(method);
        m_generator->PrepareForRerouteWiresOfObjects(m_top, ListWith({ moved }), true, false, false, false, tool,
                                                     refs);
        ASSERT_EQ(m_generator->GetRoutedWires().size(), 2u) << m_generator->GetRouteMethodName();
        a2dWirePolylineL* copy = dynamic_cast<a2dWirePolylineL*>(m_generator->GetRoutedWires().front());
        ASSERT_NE(copy, nullptr);

        for (double y : { 30.0, 60.0 })
        {
            SCOPED_TRACE(testing::Message() << m_generator->GetRouteMethodName() << " at y " << y);
            dragged->SetPosXY(160, y);
            m_generator->RerouteWires(false, true);
            ASSERT_NE(copy->FindEndPin()->IsConnectedTo(), nullptr);
            EXPECT_EQ(copy->FindEndPin()->IsConnectedTo()->GetParent(), dragged);
            ExpectBetween(copy, a, copy->FindEndPin()->IsConnectedTo(), method);
        }
        SCOPED_TRACE(m_generator->GetRouteMethodName());
        moved->SetPosXY(160, 60);
        const size_t before = Processor()->GetCurrentGroup()->GetSubCommands().size();
        m_generator->RerouteWires(true, true);
        ExpectBetween(wire, a, m, method);
        EXPECT_EQ(wire->FindEndPin()->IsConnectedTo(m), m);
        const size_t added = Processor()->GetCurrentGroup()->GetSubCommands().size() - before;
        EXPECT_GT(added, 0u);
        EXPECT_TRUE(m_generator->GetRoutedWires().empty());
        EXPECT_FALSE(TreeHolds(wire, a2dCanvasObject::PROPID_Editcopy));
        // Undone, the wire lies where it was.
        for (size_t i = 0; i < added; ++i)
            Processor()->Undo();
        EXPECT_EQ(PointsOf(wire), (Points{ { 0, 0 }, { 100, 0 } })) << m_generator->GetRouteMethodName();
    }
}

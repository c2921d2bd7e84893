// Wires: construction and copies, the XML form of their pin classes, end pins along
// the end segments, reversing, misplaced end pins, the generator a wire asks, the
// wire end placeholder, and the pins a polyline grows for wires.
#include "testsupport/a2dTestSupport.h"

#include <cmath>
#include <memory>
#include <vector>

#include "a2dCanvasXmlTestSupport.h"
#include "a2dPolyTestSupport.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dWirePolylineL.h"

using namespace a2dCanvasXmlTest;

namespace
{

a2dWirePolylineL* Wire(const a2dPolyTest::Points& points)
{
    return new a2dWirePolylineL(a2dPolyTest::MakeList(points));
}

// A class named for the test, in the global list while the test runs.
struct RegisteredClass
{
    explicit RegisteredClass(const char* name) : m_class(new a2dPinClass(name))
    {
        a2dPinClass::AllPinClasses().push_back(m_class);
    }
    ~RegisteredClass()
    {
        auto& all = a2dPinClass::AllPinClasses();
        all.erase(std::remove(all.begin(), all.end(), m_class), all.end());
        delete m_class;
    }
    a2dPinClass* m_class;
};

} // namespace

TEST(a2dWireTest, DefaultsAndCopies)
{
    a2dSmrtPtr<a2dWirePolylineL> wire = new a2dWirePolylineL();
    EXPECT_TRUE(wire->GetGeneratePins());
    EXPECT_TRUE(wire->IsConnect());
    EXPECT_TRUE(wire->NeedsUpdateWithConnected());
    EXPECT_EQ(wire->GetObjBeginClass(), nullptr);
    EXPECT_EQ(wire->GetObjEndClass(), nullptr);
    EXPECT_EQ(wire->GetWireBeginClass(), nullptr);
    EXPECT_EQ(wire->GetWireEndClass(), nullptr);

    wire->SetConnectionInfo(true, a2dPinClass::Any, a2dPinClass::Standard);
    wire->SetWireBeginClass(a2dPinClass::Standard);
    wire->SetRouteStraight(true);
    wire->SetReroute(true);
    wire->SetInRouteGrid(true);
    wire->SetRerouteLevel(3);
    wire->SetDraggable(false);
    a2dSmrtPtr<a2dWirePolylineL> copy(dynamic_cast<a2dWirePolylineL*>(wire->Clone(a2dObject::clone_deep)));
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->GetInverted());
    EXPECT_EQ(copy->GetObjBeginClass(), a2dPinClass::Any);
    EXPECT_EQ(copy->GetObjEndClass(), a2dPinClass::Standard);
    EXPECT_EQ(copy->GetWireBeginClass(), a2dPinClass::Standard);
    EXPECT_TRUE(copy->GetRouteStraight());
    EXPECT_FALSE(copy->GetReroute());
    EXPECT_FALSE(copy->GetInRouteGrid());
    EXPECT_EQ(copy->GetRerouteLevel(), 0);
    EXPECT_FALSE(copy->GetDraggable());

    a2dSmrtPtr<a2dWireEnd> end = new a2dWireEnd(3, 4);
    a2dSmrtPtr<a2dWireEnd> endCopy(dynamic_cast<a2dWireEnd*>(end->Clone(a2dObject::clone_deep)));
    ASSERT_TRUE(endCopy);
    EXPECT_EQ(endCopy->GetPosX(), 3);
    EXPECT_EQ(endCopy->GetClassInfo()->GetClassName(), wxString("a2dWireEnd"));
}

TEST(a2dWireTest, XmlKeepsThePinClasses)
{
    RegisteredClass signal("signalWire");
    a2dSmrtPtr<a2dWirePolylineL> wire = Wire({ { 0, 0 }, { 10, 0 } });
    wire->SetConnectionInfo(true, signal.m_class, signal.m_class);
    wire->SetWireBeginClass(a2dPinClass::Standard);
    wire->SetWireEndClass(signal.m_class);
    const std::string xml = SaveXml(*wire);
    EXPECT_NE(xml.find("invert=\"true\" pcobjbegin=\"signalWire\" pcwirebegin=\"standard\" pcwireend=\"signalWire\""),
              std::string::npos)
        << xml;

    a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(xml);
    a2dWirePolylineL* back = dynamic_cast<a2dWirePolylineL*>(loaded.Get());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();
    EXPECT_TRUE(back->GetInverted());
    EXPECT_EQ(back->GetObjBeginClass(), signal.m_class);
    EXPECT_EQ(back->GetObjEndClass(), nullptr);
    EXPECT_EQ(back->GetWireBeginClass(), a2dPinClass::Standard);
    EXPECT_EQ(back->GetWireEndClass(), signal.m_class);

    // A wire never made by a generator lacks classes: "standard" reloads quietly.
    a2dSmrtPtr<a2dWirePolylineL> plain = Wire({ { 0, 0 }, { 1, 0 } });
    const std::string plainXml = SaveXml(*plain);
    EXPECT_NE(plainXml.find("invert=\"false\" pcobjbegin=\"standard\""), std::string::npos) << plainXml;
    a2dSmrtPtr<a2dCanvasObject> plainBack = LoadXml(plainXml);
    ASSERT_TRUE(plainBack);
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();
}

TEST(a2dWireTest, XmlUnknownClassAndMissingAttributes)
{
    const char* head = "<o classname=\"a2dWirePolylineL\" ";
    a2dSmrtPtr<a2dCanvasObject> unknown =
        LoadXml(std::string(head) +
                "invert=\"false\" pcobjbegin=\"standard\" pcwirebegin=\"standard\" pcwireend=\"nosuch\"></o>");
    a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(unknown.Get());
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(wire->GetWireEndClass(), a2dPinClass::Standard);
    ASSERT_EQ(a2dGeneralGlobal::GetErrors().size(), 1u) << Reports();
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().front().GetErrorCode(), a2dError_NoPinClass.GetErrorCode());
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().front().GetErrorMessage(),
              "a2dWirePolylineL with name " + wire->GetName() +
                  " \n Pin class nosuch not found (replaced with Standard)");

    const char* missing[] = {
        "pcobjbegin=\"standard\" pcwirebegin=\"standard\" pcwireend=\"standard\"",
        "invert=\"true\" pcwirebegin=\"standard\" pcwireend=\"standard\"",
        "invert=\"true\" pcobjbegin=\"standard\" pcwireend=\"standard\"",
        "invert=\"true\" pcobjbegin=\"standard\" pcwirebegin=\"standard\"",
    };
    for (const char* attributes : missing)
    {
        SCOPED_TRACE(attributes);
        EXPECT_FALSE(LoadXml(std::string(head) + attributes + "></o>"));
    }
}

TEST(a2dWireTest, AlignEndPinsPointOutOfTheWire)
{
    a2dSmrtPtr<a2dWirePolylineL> wire = Wire({ { 0, 0 }, { 0, 10 }, { -20, 10 } });
    a2dPin* begin = wire->AddPin("begin", 5, 5, 0, a2dPinClass::Standard);
    a2dPin* end = wire->AddPin("end", 5, 5, 0, a2dPinClass::Standard);
    a2dPin* other = wire->AddPin("other", 5, 5, 0, a2dPinClass::Standard);
    wire->AlignEndPins();
    EXPECT_NEAR(begin->GetPosX(), 0, 1e-12);
    EXPECT_NEAR(begin->GetPosY(), 0, 1e-12);
    EXPECT_NEAR(begin->GetTransformMatrix().GetRotation(), -90, 1e-9);
    EXPECT_NEAR(end->GetPosX(), -20, 1e-12);
    EXPECT_NEAR(end->GetPosY(), 10, 1e-12);
    EXPECT_NEAR(std::fabs(end->GetTransformMatrix().GetRotation()), 180, 1e-9);
    EXPECT_EQ(other->GetPosX(), 5);
}

TEST(a2dWireTest, ReverseDirectionSwapsTheEndsAndKeepsArcs)
{
    a2dVertexList* points = new a2dVertexList();
    points->push_back(new a2dLineSegment(0, 0));
    points->push_back(new a2dLineSegment(10, 0));
    points->push_back(new a2dArcSegment(20, 10, 17, 3));
    points->push_back(new a2dLineSegment(20, 20));
    points->back()->SetBin(true);
    a2dSmrtPtr<a2dWirePolylineL> wire = new a2dWirePolylineL(points);
    a2dPin* begin = wire->AddPin("begin", 0, 0, 0, a2dPinClass::Standard);
    a2dPin* end = wire->AddPin("end", 20, 20, 0, a2dPinClass::Standard);
    a2dLineSegment* kept = (*points)[0];
    const double length = points->Length();

    wire->ReverseDirection();
    EXPECT_EQ(wire->FindBeginPin(), end);
    EXPECT_EQ(wire->FindEndPin(), begin);
    ASSERT_EQ(points->size(), 4u);
    EXPECT_EQ(wire->GetSegments(), points);
    const double expected[4][2] = { { 20, 20 }, { 20, 10 }, { 10, 0 }, { 0, 0 } };
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ((*points)[i]->m_x, expected[i][0]) << i;
        EXPECT_EQ((*points)[i]->m_y, expected[i][1]) << i;
    }
    // The arc now leads to (10, 0), through the same middle point.
    ASSERT_TRUE((*points)[2]->GetArc());
    EXPECT_EQ(static_cast<a2dArcSegment*>((*points)[2])->m_x2, 17);
    EXPECT_FALSE((*points)[1]->GetArc());
    EXPECT_TRUE((*points)[0]->GetBin());
    EXPECT_NEAR(points->Length(), length, 1e-9);
    EXPECT_FALSE(points->front()->GetArc());
    // A vertex whose kind stays is the same vertex.
    EXPECT_EQ((*points)[3], kept);
}

TEST(a2dWireTest, MisplacedEndPins)
{
    a2dCanvasObjectPtr box = new a2dCanvasObject();
    a2dPin* target = box->AddPin("t", 0, 0, 0, a2dPinClass::Standard);
    a2dSmrtPtr<a2dWirePolylineL> wire = Wire({ { 0, 0 }, { 10, 0 } });
    a2dPin* begin = wire->AddPin("begin", 0, 0, 0, a2dPinClass::Standard);
    wire->AddPin("end", 10, 0, 0, a2dPinClass::Standard);
    begin->ConnectTo(target);
    EXPECT_FALSE(wire->HasMisplacedEndPin());
    target->SetPosXY(1, 0);
    EXPECT_TRUE(wire->HasMisplacedEndPin());
}

TEST(a2dWireTest, GeneratePinsPossibleConnectionsAsksTheEndClassGenerator)
{
    struct Recording : public a2dConnectionGenerator
    {
        bool GeneratePins(a2dCanvasObject*, a2dPinClass*, a2dConnectTask task, double, double, double) override
        {
            m_tasks.push_back(task);
            return true;
        }
        std::vector<int> m_tasks;
    };
    std::unique_ptr<a2dPinClass> beginClass(new a2dPinClass("b"));
    std::unique_ptr<a2dPinClass> endClass(new a2dPinClass("e"));
    a2dSmrtPtr<Recording> forBegin = new Recording;
    a2dSmrtPtr<Recording> forEnd = new Recording;
    beginClass->SetConnectionGenerator(forBegin);
    endClass->SetConnectionGenerator(forEnd);
    a2dSmrtPtr<a2dWirePolylineL> wire = Wire({ { 0, 0 }, { 10, 0 } });
    wire->SetWireBeginClass(beginClass.get());
    wire->SetWireEndClass(endClass.get());

    EXPECT_TRUE(wire->GeneratePinsPossibleConnections(a2dPinClass::Any, a2dConnectTask_StartWire, 1, 0));
    EXPECT_TRUE(wire->GeneratePinsPossibleConnections(a2dPinClass::Any, a2dConnectTask_DragWireEnd, 1, 0));
    EXPECT_FALSE(wire->GeneratePinsPossibleConnections(a2dPinClass::Any, a2dConnectTask_MayConnect, 1, 0));
    EXPECT_EQ(forBegin->m_tasks, std::vector<int>{ a2dConnectTask_StartWire });
    EXPECT_EQ(forEnd->m_tasks, std::vector<int>{ a2dConnectTask_DragWireEnd });

    // A class without generator: reported, and no generator is reached through it.
    std::unique_ptr<a2dPinClass> bare(new a2dPinClass("bare"));
    wire->SetWireBeginClass(bare.get());
    bool answer = true;
    A2D_EXPECT_ASSERT(answer = wire->GeneratePinsPossibleConnections(bare.get(), a2dConnectTask_StartWire, 1, 0),
                      "pinclass connection generator not set");
    EXPECT_FALSE(answer);
    wire = nullptr;
}

namespace
{
// A wire in a drawing, so that its edits go through the drawing's history.
struct WireInDrawing
{
    explicit WireInDrawing(std::initializer_list<std::pair<double, double>> points)
        : m_drawing(new a2dDrawing), m_top(new a2dCanvasObject()), m_wire(Wire(points))
    {
        m_top->SetRoot(m_drawing);
        m_top->Append(m_wire);
    }
    a2dCanvasCommandProcessor* Commands() const { return m_drawing->GetCanvasCommandProcessor(); }
    wxPoint2DDouble Vertex(int index) const
    {
        double x = 0, y = 0;
        m_wire->GetPosXYSegment(index, x, y, true);
        return wxPoint2DDouble(x, y);
    }

    a2dSmrtPtr<a2dDrawing> m_drawing;
    a2dCanvasObjectPtr m_top;
    a2dWirePolylineL* m_wire;
};
} // namespace

TEST(a2dWireEditTest, MoveVertexKeepOrthogonalDragsTheNeighbour)
{
    WireInDrawing two({ { 0, 0 }, { 10, 0 } });
    two.m_wire->MoveVertexKeepOrthogonal(1, 0, 10, 5, true);
    EXPECT_EQ(two.Vertex(1), wxPoint2DDouble(10, 5));
    EXPECT_EQ(two.Vertex(0), wxPoint2DDouble(0, 0));

    // Horizontal segment 1-2: moving vertex 1 down takes vertex 2 along in y.
    WireInDrawing three({ { 0, 0 }, { 0, 10 }, { 20, 10 } });
    three.m_wire->MoveVertexKeepOrthogonal(1, 2, 3, 14, true);
    EXPECT_EQ(three.Vertex(1), wxPoint2DDouble(3, 14));
    EXPECT_EQ(three.Vertex(2), wxPoint2DDouble(20, 14));
    EXPECT_FALSE(three.m_wire->GetLastMoveVertical());
    // Vertical segment 0-1 now: moving vertex 1 takes vertex 0 along in x.
    WireInDrawing vertical({ { 0, 0 }, { 0, 10 }, { 20, 10 } });
    vertical.m_wire->MoveVertexKeepOrthogonal(1, 0, 5, 12, true);
    EXPECT_EQ(vertical.Vertex(0), wxPoint2DDouble(5, 0));
    EXPECT_TRUE(vertical.m_wire->GetLastMoveVertical());
    // One undo step per command: undoing twice puts both vertices back.
    vertical.Commands()->Undo();
    vertical.Commands()->Undo();
    EXPECT_EQ(vertical.Vertex(0), wxPoint2DDouble(0, 0));
    EXPECT_EQ(vertical.Vertex(1), wxPoint2DDouble(0, 10));
}

TEST(a2dWireEditTest, AdjustPinsToShapePutsTheEndPinsOnTheEndVertices)
{
    WireInDrawing wire({ { 0, 0 }, { 10, 0 }, { 10, 10 } });
    a2dPin* begin = wire.m_wire->AddPin("begin", 0, 0, 0, a2dPinClass::Standard);
    a2dPin* end = wire.m_wire->AddPin("end", 10, 10, 0, a2dPinClass::Standard);
    a2dPin* middle = wire.m_wire->AddPin("middle", 4, 4, 0, a2dPinClass::Standard);
    EXPECT_FALSE(wire.m_wire->AdjustPinsToShape(true));
    wire.m_wire->SetPosXYSegment(2, 10, 20);
    EXPECT_TRUE(wire.m_wire->AdjustPinsToShape(true));
    EXPECT_EQ(end->GetPosY(), 20);
    EXPECT_EQ(begin->GetPosX(), 0);
    EXPECT_EQ(middle->GetPosX(), 4);
    wire.Commands()->Undo();
    EXPECT_EQ(end->GetPosY(), 10);
}

namespace
{
// Offers the asking class itself for every task.
struct OfferingGenerator : public a2dConnectionGenerator
{
    a2dPinClass* GetPinClassForTask(a2dPinClass* pinClass, a2dConnectTask, a2dCanvasObject*, a2dPinClass*,
                                    a2dPin*) override
    {
        return pinClass;
    }
};

struct OfferingClass
{
    OfferingClass() : m_class(new a2dPinClass("offering")) { m_class->SetConnectionGenerator(new OfferingGenerator); }
    std::unique_ptr<a2dPinClass> m_class;
};

std::vector<std::pair<wxString, wxPoint2DDouble>> PinsOf(a2dCanvasObject& object)
{
    std::vector<std::pair<wxString, wxPoint2DDouble>> pins;
    for (const a2dCanvasObjectPtr& child : *object.GetChildObjectList())
        if (a2dPin* pin = dynamic_cast<a2dPin*>(child.Get()))
            pins.emplace_back(pin->GetName(), wxPoint2DDouble(pin->GetPosX(), pin->GetPosY()));
    return pins;
}
typedef std::vector<std::pair<wxString, wxPoint2DDouble>> NamedPoints;
} // namespace

TEST(a2dPolylinePinsTest, GeneratePinsMakesEndPinsAndADynamicPinOnTheNearestPoint)
{
    OfferingClass offering;
    a2dSmrtPtr<a2dPolylineL> line = new a2dPolylineL(a2dPolyTest::MakeList({ { 0, 0 }, { 10, 0 }, { 10, 10 } }));
    EXPECT_FALSE(line->GeneratePins(offering.m_class.get(), a2dConnectTask_MayConnect, 4, 1));
    EXPECT_FALSE(line->HasPins());

    line->SetGeneratePins(true);
    EXPECT_TRUE(line->GeneratePins(offering.m_class.get(), a2dConnectTask_MayConnect, 4, 1));
    EXPECT_EQ(PinsOf(*line), (NamedPoints{ { "begin", { 0, 0 } }, { "end", { 10, 10 } }, { "dynamic", { 4, 0 } } }));
    EXPECT_TRUE(line->HasPinNamed("dynamic")->IsDynamicPin());
    EXPECT_TRUE(line->GeneratePins(offering.m_class.get(), a2dConnectTask_MayConnect, 4, 1));
    EXPECT_EQ(PinsOf(*line), (NamedPoints{ { "begin", { 0, 0 } },
                                           { "end", { 10, 10 } },
                                           { "dynamic", { 4, 0 } },
                                           { "dynamic", { 4, 0 } } }));
}

TEST(a2dPolylinePinsTest, NearestPointAndAxisProjection)
{
    a2dSmrtPtr<a2dPolylineL> line = new a2dPolylineL(a2dPolyTest::MakeList({ { 0, 0 }, { 10, 0 } }));
    double x = 99, y = 99;
    ASSERT_TRUE(line->FindNearestPoint(nullptr, -5, 3, x, y));
    EXPECT_EQ(wxPoint2DDouble(x, y), wxPoint2DDouble(0, 0));
    ASSERT_TRUE(line->FindNearestPoint(nullptr, 4, 3, x, y));
    EXPECT_EQ(wxPoint2DDouble(x, y), wxPoint2DDouble(4, 0));
    EXPECT_FALSE(line->FindAxisProjection(nullptr, -5, 3, x, y));
    ASSERT_TRUE(line->FindAxisProjection(nullptr, 4, 3, x, y));
    EXPECT_EQ(wxPoint2DDouble(x, y), wxPoint2DDouble(4, 0));

    a2dSmrtPtr<a2dPolylineL> single = new a2dPolylineL(a2dPolyTest::MakeList({ { 0, 0 } }));
    x = y = 99;
    EXPECT_FALSE(single->FindNearestPoint(nullptr, 4, 3, x, y));
    EXPECT_EQ(x, 99);
}

TEST(a2dPolylinePinsTest, DynamicPinMovesToTheFirstOfEqualProjectionsWithOneCommand)
{
    WireInDrawing scene({ { 0, 0 }, { 10, 0 }, { 10, 10 } });
    a2dPin* pin = scene.m_wire->AddPin("dynamic", 5, 5, a2dPin::flag_dynamic, a2dPinClass::Standard);
    EXPECT_TRUE(scene.m_wire->MoveDynamicPinCloseTo(pin, wxPoint2DDouble(9, 1), false));
    EXPECT_EQ(wxPoint2DDouble(pin->GetPosX(), pin->GetPosY()), wxPoint2DDouble(9, 0));
    EXPECT_FALSE(scene.m_wire->MoveDynamicPinCloseTo(pin, wxPoint2DDouble(9, 1), true));
    EXPECT_FALSE(scene.Commands()->CanUndo());
    EXPECT_TRUE(scene.m_wire->MoveDynamicPinCloseTo(pin, wxPoint2DDouble(3, 2), true));
    EXPECT_EQ(pin->GetPosX(), 3);
    ASSERT_TRUE(scene.Commands()->Undo());
    EXPECT_EQ(pin->GetPosX(), 9);
    EXPECT_FALSE(scene.Commands()->CanUndo());
}

TEST(a2dWireTest, GeneratePinsOnlyForTheWireClassesAndAlongItsSegments)
{
    OfferingClass offering;
    std::unique_ptr<a2dPinClass> foreign(new a2dPinClass("foreign"));
    foreign->SetConnectionGenerator(new OfferingGenerator);
    a2dSmrtPtr<a2dWirePolylineL> wire = Wire({ { 0, 0 }, { 10, 0 }, { 20, 10 } });
    wire->SetWireBeginClass(offering.m_class.get());
    wire->SetWireEndClass(a2dPinClass::Standard);

    // A class that is none of the wire's: nothing.
    EXPECT_FALSE(wire->GeneratePins(foreign.get(), a2dConnectTask_MayConnect, 4, 0, 1));
    EXPECT_FALSE(wire->HasPins());
    // Far from the oblique segment: the end pins are made, no more.
    EXPECT_FALSE(wire->GeneratePins(offering.m_class.get(), a2dConnectTask_MayConnect, 15, 0, 1));
    EXPECT_EQ(PinsOf(*wire), (NamedPoints{ { "begin", { 0, 0 } }, { "end", { 20, 10 } } }));
    EXPECT_EQ(wire->FindEndPin()->GetPinClass(), a2dPinClass::Standard);

    // Beside the horizontal segment, within the margin: a dynamic pin on it.
    EXPECT_TRUE(wire->GeneratePins(offering.m_class.get(), a2dConnectTask_MayConnect, 4, 0.5, 1));
    a2dPin* dynamic = wire->HasPinNamed("dynamic");
    ASSERT_TRUE(dynamic);
    EXPECT_EQ(wxPoint2DDouble(dynamic->GetPosX(), dynamic->GetPosY()), wxPoint2DDouble(4, 0));
    EXPECT_TRUE(dynamic->IsDynamicPin());
    EXPECT_TRUE(dynamic->GetTemporaryPin());
    EXPECT_EQ(dynamic->GetPinClass(), offering.m_class.get());
    // A second request moves the temporary pin instead of making one.
    EXPECT_TRUE(wire->GeneratePins(offering.m_class.get(), a2dConnectTask_MayConnect, 7, 0.2, 1));
    EXPECT_EQ(PinsOf(*wire),
              (NamedPoints{ { "begin", { 0, 0 } }, { "end", { 20, 10 } }, { "dynamic", { 7, 0 } } }));
}

TEST(a2dWireEditTest, AdjustPinsToShapePutsDynamicPinsBackOnTheLine)
{
    WireInDrawing wire({ { 0, 0 }, { 10, 0 } });
    a2dPin* dynamic = wire.m_wire->AddPin("dynamic", 4, 3, a2dPin::flag_dynamic, a2dPinClass::Standard);
    EXPECT_TRUE(wire.m_wire->AdjustPinsToShape(true));
    EXPECT_EQ(wxPoint2DDouble(dynamic->GetPosX(), dynamic->GetPosY()), wxPoint2DDouble(4, 0));
    EXPECT_FALSE(wire.m_wire->AdjustPinsToShape(true));
    ASSERT_TRUE(wire.Commands()->Undo());
    EXPECT_EQ(dynamic->GetPosY(), 3);
}

TEST(a2dWireTest, GeneratedPinSnapsAlongItsSegmentWithTheWireTargetsAdded)
{
    // Snaps to multiples of 5, y then 0.25 higher, remembering what it was given.
    struct GridEngine : public a2dRestrictionEngine
    {
        bool RestrictPoint(double& x, double& y, wxUint32 snapMask, bool ignoreEngine) override
        {
            m_masks.push_back(snapMask);
            m_targets.push_back(GetSnapTargetFeatures());
            m_ignore = ignoreEngine;
            x = std::round(x / 5.0) * 5.0;
            y = std::round(y / 5.0) * 5.0 + 0.25;
            return true;
        }
        std::vector<wxUint32> m_masks, m_targets;
        bool m_ignore = false;
    };
    OfferingClass offering;
    a2dHabitat* habitat = new a2dHabitat;
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("snap", habitat);
    a2dSmrtPtr<GridEngine> engine = new GridEngine;
    engine->SetSnapTargetFeatures(0x1);
    habitat->SetRestrictionEngine(engine.Get());
    a2dSmrtPtr<a2dWirePolylineL> wire = Wire({ { 0, 0 }, { 20, 0 }, { 20, 20 } });
    wire->SetRoot(drawing.Get());
    wire->SetWireBeginClass(offering.m_class.get());
    wire->SetWireEndClass(a2dPinClass::Standard);

    // Horizontal: x snaps, the small step off the line is kept within the margin.
    EXPECT_TRUE(wire->GeneratePins(offering.m_class.get(), a2dConnectTask_MayConnect, 6, 0, 1));
    a2dPin* dynamic = wire->HasPinNamed("dynamic");
    ASSERT_TRUE(dynamic);
    EXPECT_EQ(wxPoint2DDouble(dynamic->GetPosX(), dynamic->GetPosY()), wxPoint2DDouble(5, 0.25));
    EXPECT_EQ(engine->m_masks, std::vector<wxUint32>{ 0x10030000 });
    EXPECT_EQ(engine->m_targets, std::vector<wxUint32>{ 0x401 });
    EXPECT_TRUE(engine->m_ignore);
    EXPECT_EQ(engine->GetSnapTargetFeatures(), 0x1u);
    // Beyond the margin the line's own coordinate stays.
    EXPECT_TRUE(wire->GeneratePins(offering.m_class.get(), a2dConnectTask_MayConnect, 12, 0, 0.1));
    EXPECT_EQ(wxPoint2DDouble(dynamic->GetPosX(), dynamic->GetPosY()), wxPoint2DDouble(10, 0));
    // Vertical: y snaps.
    EXPECT_TRUE(wire->GeneratePins(offering.m_class.get(), a2dConnectTask_MayConnect, 20, 8, 0.1));
    EXPECT_EQ(wxPoint2DDouble(dynamic->GetPosX(), dynamic->GetPosY()), wxPoint2DDouble(20, 10.25));
    habitat->SetRestrictionEngine(nullptr);
}

// A wire start asks with "anyPinClass" for the first class it connects to, "standard":
// a wire of the stock classes offers a pin of that class, a wire of class
// "anyPinClass" none, since a wire offers pins only in its own classes.
TEST(a2dWireTest, AWireStartGetsPinsOnlyOnWiresOfTheClassItAsksFor)
{
    ASSERT_TRUE(a2dPinClass::Any->GetConnectionGenerator());
    ASSERT_TRUE(a2dPinClass::Standard->GetConnectionGenerator());
    a2dSmrtPtr<a2dWirePolylineL> standard = Wire({ { 0, 0 }, { 10, 0 } });
    standard->SetWireBeginClass(a2dPinClass::Standard);
    standard->SetWireEndClass(a2dPinClass::Standard);
    EXPECT_TRUE(standard->GeneratePinsPossibleConnections(a2dPinClass::Any, a2dConnectTask_StartWire, 4, 0, 1));
    a2dPin* dynamic = standard->HasPinNamed("dynamic");
    ASSERT_TRUE(dynamic);
    EXPECT_EQ(dynamic->GetPinClass(), a2dPinClass::Standard);

    a2dSmrtPtr<a2dWirePolylineL> any = Wire({ { 0, 0 }, { 10, 0 } });
    any->SetWireBeginClass(a2dPinClass::Any);
    any->SetWireEndClass(a2dPinClass::Any);
    EXPECT_FALSE(any->GeneratePinsPossibleConnections(a2dPinClass::Any, a2dConnectTask_StartWire, 4, 0, 1));
    EXPECT_FALSE(any->HasPins());
}

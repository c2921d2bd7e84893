// Pins of canvas objects: adding and removing them, connecting them directly and
// through wires, undo of connections, and the searches along wires.
#include "testsupport/a2dTestSupport.h"

#include <memory>

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dWirePolylineL.h"

typedef a2dCanvasObjectFlags F;

namespace
{

// A w by h box from its origin; it is hit inside (half a unit around it) and
// generates one temporary pin where it is asked to.
class PinBox : public a2dCanvasObject
{
public:
    PinBox(const wxString& name, double x, double y, double w = 10.0, double h = 10.0)
        : a2dCanvasObject(x, y), m_w(w), m_h(h)
    {
        SetName(name);
    }
    PinBox(const PinBox& other, CloneOptions options, a2dRefMap* refs)
        : a2dCanvasObject(other, options, refs), m_w(other.m_w), m_h(other.m_h)
    {
    }

    bool GeneratePins(a2dPinClass* pinClass, a2dConnectTask task, double x, double y,
                      double) override
    {
        ++m_generateCalls;
        m_lastTask = task;
        a2dAffineMatrix inverse = GetTransformMatrix();
        inverse.Invert();
        inverse.TransformPoint(x, y);
        return AddPin("generated", x, y, a2dPin::flag_temporary | a2dPin::flag_dynamic, pinClass);
    }

    int m_generateCalls = 0;
    int m_lastTask = -1;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override
    {
        return new PinBox(*this, options, refs);
    }
    a2dBoundingBox DoGetUnTransformedBbox(int) const override
    {
        return a2dBoundingBox(0.0, 0.0, m_w, m_h);
    }
    bool DoIsHitWorld(a2dIterC&, a2dHitEvent& hit) override
    {
        if (hit.m_x < -0.5 || hit.m_y < -0.5 || hit.m_x > m_w + 0.5 || hit.m_y > m_h + 0.5)
            return false;
        hit.m_how.m_how = a2dHit::hit_fill;
        return true;
    }

    double m_w;
    double m_h;
};

// One drawing with a top object; every pin is of one class that connects to itself.
class a2dCanvasPinsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_class = std::make_unique<a2dPinClass>("standard");
        m_class->AddConnectable(m_class.get());
        a2dConnectionGenerator* generator = new a2dConnectionGenerator();
        // Wires made between the test's pins take the test's class at both ends.
        a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(generator->GetConnectObject());
        wire->SetWireBeginClass(m_class.get());
        wire->SetWireEndClass(m_class.get());
        m_class->SetConnectionGenerator(generator);
        m_drawing = new a2dDrawing;
        m_top = new a2dCanvasObject();
        m_top->SetRoot(m_drawing);
    }
    void TearDown() override
    {
        m_top = nullptr;
        m_drawing = nullptr;
    }

    PinBox* Box(const wxString& name, double x, double y)
    {
        PinBox* box = new PinBox(name, x, y);
        m_top->Append(box);
        return box;
    }
    // A straight wire in the top object from (x1, y1) to (x2, y2).
    a2dWirePolylineL* Wire(double x1, double y1, double x2, double y2)
    {
        a2dVertexList* points = new a2dVertexList();
        points->push_back(new a2dLineSegment(x1, y1));
        points->push_back(new a2dLineSegment(x2, y2));
        a2dWirePolylineL* wire = new a2dWirePolylineL(points);
        wire->AddPin("begin", x1, y1, 0, m_class.get());
        wire->AddPin("end", x2, y2, 0, m_class.get());
        m_top->Append(wire);
        return wire;
    }
    // Box "left" at (0, 0) with "out" on its right edge, box "right" at (rightX, 0)
    // with "in" on its left edge.
    struct Facing
    {
        PinBox* left;
        PinBox* right;
        a2dPin* out;
        a2dPin* in;
    };
    Facing FacingPins(double rightX = 10, bool withUndo = false)
    {
        PinBox* left = Box("left", 0, 0);
        PinBox* right = Box("right", rightX, 0);
        a2dPin* out = left->AddPin("out", 10, 5, 0, m_class.get(), withUndo);
        a2dPin* in = right->AddPin("in", 0, 5, 0, m_class.get(), withUndo);
        return { left, right, out, in };
    }
    a2dCanvasCommandProcessor* Commands() const { return m_drawing->GetCanvasCommandProcessor(); }
    // The visited flags the searches leave behind.
    void ClearBins()
    {
        for (const a2dCanvasObjectPtr& child : *m_top->GetChildObjectList())
        {
            child->SetBin(false);
            if (child->HasChildren())
                for (const a2dCanvasObjectPtr& pin : *child->GetChildObjectList())
                    pin->SetBin(false);
        }
    }

    // Declared first: the pins point to the class and must go before it.
    std::unique_ptr<a2dPinClass> m_class;
    a2dSmrtPtr<a2dDrawing> m_drawing;
    a2dCanvasObjectPtr m_top;
};

bool Contains(const a2dCanvasObjectList& list, const a2dCanvasObject* object)
{
    for (const a2dCanvasObjectPtr& entry : list)
        if (entry == object)
            return true;
    return false;
}

} // namespace

// ----------------------------------------------------------------------------
// pins of an object
// ----------------------------------------------------------------------------

TEST_F(a2dCanvasPinsTest, AddPinCopiesTheTemplateAndSetsTheModeBits)
{
    PinBox* box = Box("box", 5, 5);
    EXPECT_FALSE(box->HasPins());
    a2dPin* pin = box->AddPin("out", 10, 5, a2dPin::flag_dynamic | a2dPin::flag_temporary,
                              m_class.get());
    ASSERT_TRUE(pin);
    EXPECT_TRUE(box->HasPins());
    EXPECT_EQ(pin->GetName(), "out");
    EXPECT_EQ(pin->GetParent(), box);
    EXPECT_EQ(pin->GetPinClass(), m_class.get());
    EXPECT_EQ(pin->GetFlags(), a2dPin::flag_dynamic | a2dPin::flag_temporary);
    EXPECT_EQ(pin->GetFill().GetColour(), wxColour(0, 255, 0));
    EXPECT_NE(pin, m_class->GetPinTemplate());
    // Own coordinates on the pin, world coordinates through the parent.
    EXPECT_DOUBLE_EQ(pin->GetPosX(), 10.0);
    EXPECT_DOUBLE_EQ(pin->GetAbsX(), 15.0);
    EXPECT_DOUBLE_EQ(pin->GetAbsY(), 10.0);

    a2dPin* plain = box->AddPin("in", 0, 5, a2dPin::flag_value4, m_class.get());
    EXPECT_EQ(plain->GetFlags(), a2dPin::flag_value4);
    EXPECT_EQ(box->GetPinCount(), 2);

    a2dPin* none = pin;
    A2D_EXPECT_ASSERT(none = box->AddPin("bad", 0, 0, 0, nullptr), "pinClass may not be NULL");
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(box->GetPinCount(), 2);
}

TEST_F(a2dCanvasPinsTest, HasPinNamedMatchesWildcardsAndCanSkipConnectedPins)
{
    PinBox* box = Box("box", 0, 0);
    PinBox* other = Box("other", 10, 0);
    a2dPin* out1 = box->AddPin("out1", 10, 5, 0, m_class.get());
    a2dPin* out2 = box->AddPin("out2", 10, 8, 0, m_class.get());
    box->AddPin("in", 0, 5, 0, m_class.get());
    a2dPin* partner = other->AddPin("in", 0, 5, 0, m_class.get());
    out1->ConnectTo(partner);

    EXPECT_EQ(box->HasPinNamed("out*"), out1);
    EXPECT_EQ(box->HasPinNamed("out?"), out1);
    EXPECT_EQ(box->HasPinNamed("out*", true), out2);
    EXPECT_EQ(box->HasPinNamed("o?t2"), out2);
    EXPECT_EQ(box->HasPinNamed("x*"), nullptr);
    out2->SetRelease(true);
    EXPECT_EQ(box->HasPinNamed("out*", true), nullptr);
    EXPECT_EQ(box->GetPinCount(), 2);
}

TEST_F(a2dCanvasPinsTest, RemovingPinsUndoesTheirConnections)
{
    PinBox* box = Box("box", 0, 0);
    PinBox* other = Box("other", 10, 0);
    a2dPin* out = box->AddPin("out", 10, 5, 0, m_class.get());
    a2dPin* spare = box->AddPin("spare", 10, 8, 0, m_class.get());
    a2dPin* in = other->AddPin("in", 0, 5, 0, m_class.get());
    out->ConnectTo(in);

    // Only unconnected pins: the connected one stays, and so does the flag.
    box->RemovePins(true);
    EXPECT_FALSE(out->GetRelease());
    EXPECT_TRUE(spare->GetRelease());
    EXPECT_TRUE(box->HasPins());

    // All pins: flagged for release, still listed, no longer joined to anything.
    box->RemovePins();
    EXPECT_TRUE(out->GetRelease());
    EXPECT_EQ(box->GetChildObjectsCount(), 2u);
    EXPECT_FALSE(box->HasPins());
    EXPECT_EQ(in->IsConnectedTo(), nullptr);
    EXPECT_EQ(out->IsConnectedTo(), nullptr);

    // At once: out of the list.
    a2dPin* temporary = other->AddPin("temp", 0, 0, a2dPin::flag_temporary, m_class.get());
    other->RemovePins(false, true, true);
    EXPECT_EQ(other->IndexOf(temporary), -1);
    EXPECT_EQ(other->GetPinCount(), 1);
    EXPECT_TRUE(other->HasPins());
}

TEST_F(a2dCanvasPinsTest, ShowPinsAndTransparentPins)
{
    PinBox* box = Box("box", 0, 0);
    a2dPin* pin = box->AddPin("p", 0, 0, 0, m_class.get());
    box->ShowPins(false);
    EXPECT_FALSE(pin->GetVisible());
    box->SetPinsTransparent(true);
    EXPECT_TRUE(pin->GetRenderConnected());
    box->SetPinsTransparent(false);
    EXPECT_FALSE(pin->GetRenderConnected());
}

// ----------------------------------------------------------------------------
// connecting
// ----------------------------------------------------------------------------

TEST_F(a2dCanvasPinsTest, ConnectedPinsKnowEachOther)
{
    auto [left, right, out, in] = FacingPins();
    PinBox* far = Box("far", 30, 0);
    a2dPin* away = far->AddPin("in", 0, 5, 0, m_class.get());

    A2D_EXPECT_NO_ASSERT(left->ConnectPins(m_top, out, in));
    EXPECT_EQ(out->IsConnectedTo(in), in);
    EXPECT_EQ(in->IsConnectedTo(out), out);
    EXPECT_TRUE(left->IsConnected(false));
    EXPECT_TRUE(left->IsConnected(false, right));
    EXPECT_FALSE(left->IsConnected(false, far));
    EXPECT_FALSE(left->IsConnected(true));
    a2dCanvasObjectList connected;
    EXPECT_TRUE(right->GetConnected(&connected, false));
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_EQ(connected.front(), left);

    // Apart: reported, and connected all the same.
    A2D_EXPECT_ASSERT(left->ConnectPins(m_top, out, away), "two pins are not at same position");
    EXPECT_EQ(away->IsConnectedTo(out), out);

    in->Disconnect(out);
    EXPECT_EQ(out->IsConnectedTo(in), nullptr);
    EXPECT_EQ(out->IsConnectedTo(), away);
}

TEST_F(a2dCanvasPinsTest, MayConnectToFollowsTheGeneratorOfTheOwnClass)
{
    auto [left, right, out, in] = FacingPins();
    EXPECT_TRUE(out->MayConnectTo(in));

    a2dPinClass lonely("lonely");
    lonely.SetConnectionGenerator(new a2dConnectionGenerator());
    a2dPin* isolated = right->AddPin("isolated", 0, 5, 0, &lonely);
    // Nothing listed on the one side, standard listed on neither: no connection.
    EXPECT_FALSE(isolated->MayConnectTo(out));
    A2D_EXPECT_NO_ASSERT(EXPECT_TRUE(out->MayConnectTo(isolated)));
    right->RemovePins(false, false, true);
}

TEST_F(a2dCanvasPinsTest, ConnectWithJoinsCoincidingPins)
{
    auto [left, right, out, in] = FacingPins();
    right->AddPin("far", 10, 5, 0, m_class.get());

    EXPECT_FALSE(left->ConnectWith(m_top, left));
    left->SetDoConnect(false);
    EXPECT_FALSE(left->ConnectWith(m_top, right));
    left->SetDoConnect(true);

    EXPECT_TRUE(left->ConnectWith(m_top, right, wxEmptyString, 0.5));
    EXPECT_EQ(out->IsConnectedTo(in), in);
    EXPECT_EQ(out->GetConnectedPinsNr(), 1u);
}

TEST_F(a2dCanvasPinsTest, ConnectWithLeavesPinsThatAreBothConnectedElsewhere)
{
    auto [left, right, out, in] = FacingPins();
    PinBox* third = Box("third", 20, 0);
    a2dPin* elsewhere1 = third->AddPin("a", 0, 0, 0, m_class.get());
    a2dPin* elsewhere2 = third->AddPin("b", 0, 1, 0, m_class.get());
    out->ConnectTo(elsewhere1);
    in->ConnectTo(elsewhere2);

    // The rule allows it, so the answer is true, but nothing is joined.
    EXPECT_TRUE(left->ConnectWith(m_top, right, wxEmptyString, 0.5));
    EXPECT_EQ(out->IsConnectedTo(in), nullptr);

    // With one side free the connection is made.
    in->Disconnect(elsewhere2);
    EXPECT_TRUE(left->ConnectWith(m_top, right, wxEmptyString, 0.5));
    EXPECT_EQ(out->IsConnectedTo(in), in);
    EXPECT_EQ(out->IsConnectedTo(elsewhere1), elsewhere1);
}

TEST_F(a2dCanvasPinsTest, ConnectWithNamedPinApartCreatesAWire)
{
    auto [left, right, out, in] = FacingPins(40);
    const size_t before = m_top->GetChildObjectsCount();

    EXPECT_TRUE(left->ConnectWith(m_top, right, "in", 0.5));
    EXPECT_EQ(out->IsConnectedTo(in), nullptr);
    ASSERT_EQ(m_top->GetChildObjectsCount(), before + 1);
    a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(m_top->GetChildObjectList()->back());
    ASSERT_TRUE(wire);
    EXPECT_TRUE(wire->IsConnect());
    ASSERT_TRUE(wire->FindBeginPin() && wire->FindEndPin());
    EXPECT_EQ(wire->FindBeginPin()->IsConnectedTo(out), out);
    EXPECT_EQ(wire->FindEndPin()->IsConnectedTo(in), in);
    EXPECT_DOUBLE_EQ(wire->FindEndPin()->GetAbsX(), 40.0);
    EXPECT_EQ(wire->GetNumberOfSegments(), 2u);
    EXPECT_TRUE(left->IsConnected(true));

    // A name that no pin bears: nothing.
    EXPECT_FALSE(left->ConnectWith(m_top, right, "none", 0.5));
}

TEST_F(a2dCanvasPinsTest, ConnectOrCreateWireAndConnectWithAll)
{
    auto [left, right, out, in] = FacingPins();
    PinBox* far = Box("far", 50, 0);
    a2dPin* away = far->AddPin("in", 0, 5, 0, m_class.get());

    left->ConnectWithAll(m_top);
    EXPECT_EQ(out->IsConnectedTo(in), in);
    EXPECT_EQ(out->IsConnectedTo(away), nullptr);

    // Pins apart that are joined directly get a wire in place of the direct link.
    out->ConnectTo(away);
    const size_t before = m_top->GetChildObjectsCount();
    EXPECT_TRUE(left->ConnectOrCreateWire(m_top, out, away));
    EXPECT_EQ(m_top->GetChildObjectsCount(), before + 1);
    EXPECT_EQ(out->IsConnectedTo(away), nullptr);
    EXPECT_TRUE(far->IsConnected(true));
    // Already joined at the same place: nothing more.
    EXPECT_TRUE(left->ConnectOrCreateWire(m_top, out, in));
    EXPECT_EQ(m_top->GetChildObjectsCount(), before + 1);
}

TEST_F(a2dCanvasPinsTest, CreateWiresOnPinsReplacesDirectConnections)
{
    auto [left, right, out, in] = FacingPins();
    out->ConnectTo(in);

    EXPECT_TRUE(left->CreateWiresOnPins(m_top, true));
    EXPECT_EQ(out->IsConnectedTo(in), nullptr);
    a2dCanvasObjectList wires;
    EXPECT_TRUE(left->FindConnectedWires(&wires));
    ASSERT_EQ(wires.size(), 1u);
    ClearBins();

    // A wire's ends are left as they are.
    EXPECT_FALSE(left->CreateWiresOnPins(m_top, true));

    // Undo takes the wire away and brings the direct connection back.
    while (Commands()->CanUndo())
        Commands()->Undo();
    EXPECT_EQ(out->IsConnectedTo(in), in);
    EXPECT_EQ(out->GetConnectedPinsNr(), 1u);
    EXPECT_TRUE(wires.front()->GetRelease());
}

// ----------------------------------------------------------------------------
// undo and redo
// ----------------------------------------------------------------------------

TEST_F(a2dCanvasPinsTest, UndoAndRedoOfConnectAndDisconnect)
{
    auto [left, right, out, in] = FacingPins(10, true);
    ASSERT_EQ(left->IndexOf(out), 0);

    left->ConnectPins(m_top, out, in, true);
    EXPECT_EQ(out->IsConnectedTo(in), in);
    EXPECT_TRUE(Commands()->Undo());
    EXPECT_EQ(out->IsConnectedTo(), nullptr);
    EXPECT_EQ(in->IsConnectedTo(), nullptr);
    EXPECT_TRUE(Commands()->Redo());
    EXPECT_EQ(out->GetConnectedPinsNr(), 1u);
    EXPECT_EQ(in->GetConnectedPinsNr(), 1u);

    EXPECT_TRUE(left->DisConnectWith(right, wxEmptyString, true));
    EXPECT_EQ(out->IsConnectedTo(), nullptr);
    EXPECT_TRUE(Commands()->Undo());
    EXPECT_EQ(out->IsConnectedTo(in), in);
    EXPECT_TRUE(Commands()->Redo());
    EXPECT_EQ(in->IsConnectedTo(), nullptr);
    EXPECT_TRUE(Commands()->Undo());

    EXPECT_TRUE(right->DisConnectAt(in, true));
    EXPECT_EQ(out->IsConnectedTo(), nullptr);
    EXPECT_TRUE(Commands()->Undo());
    EXPECT_EQ(in->IsConnectedTo(out), out);
}

TEST_F(a2dCanvasPinsTest, UndoneAddedPinComesBackOnce)
{
    PinBox* box = Box("box", 0, 0);
    PinBox* other = Box("other", 10, 0);
    a2dPin* pin = box->AddPin("out", 10, 5, 0, m_class.get(), true);
    a2dPin* in = other->AddPin("in", 0, 5, 0, m_class.get());
    pin->ConnectTo(in);

    EXPECT_TRUE(Commands()->Undo());
    EXPECT_TRUE(pin->GetRelease());
    EXPECT_EQ(in->IsConnectedTo(), nullptr);
    EXPECT_EQ(box->GetPinCount(), 0);

    // Redo before the box was updated: the released entry is taken back, not doubled.
    EXPECT_TRUE(Commands()->Redo());
    EXPECT_FALSE(pin->GetRelease());
    EXPECT_EQ(box->GetChildObjectsCount(), 1u);
    EXPECT_EQ(pin->GetParent(), box);
}

TEST_F(a2dCanvasPinsTest, DisConnectWithoutOtherDisconnectsAllAndAnswersFalse)
{
    auto [left, right, out, in] = FacingPins();
    out->ConnectTo(in);
    EXPECT_FALSE(left->DisConnectWith());
    EXPECT_EQ(in->IsConnectedTo(), nullptr);
    out->ConnectTo(in);
    EXPECT_TRUE(right->DisConnectAll(true));
    EXPECT_EQ(in->IsConnectedTo(), nullptr);
    EXPECT_FALSE(right->DisConnectAt(nullptr));
}

// ----------------------------------------------------------------------------
// searches along wires
// ----------------------------------------------------------------------------

// left.out (10, 5) - w1 - (20, 5) - w2 - (30, 5) - w3 - (40, 5) right.in
class a2dCanvasPinsChainTest : public a2dCanvasPinsTest
{
protected:
    void SetUp() override
    {
        a2dCanvasPinsTest::SetUp();
        m_left = Box("left", 0, 0);
        m_right = Box("right", 40, 0);
        m_out = m_left->AddPin("out", 10, 5, 0, m_class.get());
        m_in = m_right->AddPin("in", 0, 5, 0, m_class.get());
        m_w1 = Wire(10, 5, 20, 5);
        m_w2 = Wire(20, 5, 30, 5);
        m_w3 = Wire(30, 5, 40, 5);
        m_out->ConnectTo(m_w1->FindBeginPin());
        m_w1->FindEndPin()->ConnectTo(m_w2->FindBeginPin());
        m_w2->FindEndPin()->ConnectTo(m_w3->FindBeginPin());
        m_w3->FindEndPin()->ConnectTo(m_in);
    }

    PinBox* m_left = nullptr;
    PinBox* m_right = nullptr;
    a2dPin* m_out = nullptr;
    a2dPin* m_in = nullptr;
    a2dWirePolylineL* m_w1 = nullptr;
    a2dWirePolylineL* m_w2 = nullptr;
    a2dWirePolylineL* m_w3 = nullptr;
};

TEST_F(a2dCanvasPinsChainTest, FindConnectedWiresThroughThreeWires)
{
    a2dCanvasObjectList wires;
    EXPECT_TRUE(m_left->FindConnectedWires(&wires));
    EXPECT_EQ(wires.size(), 3u);
    EXPECT_TRUE(Contains(wires, m_w1) && Contains(wires, m_w2) && Contains(wires, m_w3));
    EXPECT_FALSE(Contains(wires, m_left) || Contains(wires, m_right));
    ClearBins();

    // Only chains that end at a selected object.
    wires.clear();
    EXPECT_FALSE(m_left->FindConnectedWires(&wires, nullptr, true, true));
    EXPECT_TRUE(wires.empty());
    ClearBins();
    m_right->SetSelected(true);
    EXPECT_TRUE(m_left->FindConnectedWires(&wires, nullptr, true, true));
    EXPECT_EQ(wires.size(), 3u);
    ClearBins();

    // Stopping at a selected wire next to the start object.
    wires.clear();
    m_right->SetSelected(false);
    m_w1->SetSelected(true);
    EXPECT_TRUE(m_left->FindConnectedWires(&wires, nullptr, true, false, true));
    EXPECT_TRUE(wires.empty());
}

TEST_F(a2dCanvasPinsChainTest, FindConnectedPinsWalksWiresOnce)
{
    a2dCanvasObjectList pins;
    EXPECT_TRUE(m_left->FindConnectedPins(&pins));
    ASSERT_EQ(pins.size(), 1u);
    EXPECT_EQ(pins.front(), m_in);

    // The visited flags stay: a second search finds nothing.
    a2dCanvasObjectList again;
    EXPECT_FALSE(m_left->FindConnectedPins(&again));
    EXPECT_TRUE(again.empty());
    ClearBins();

    // Without walking wires the wire's pin itself is the answer.
    pins.clear();
    EXPECT_TRUE(m_left->FindConnectedPins(&pins, nullptr, false));
    ASSERT_EQ(pins.size(), 1u);
    EXPECT_EQ(pins.front(), m_w1->FindBeginPin());
    ClearBins();

    // Restricted to pins of another object.
    pins.clear();
    EXPECT_FALSE(m_left->FindConnectedPins(&pins, nullptr, true, nullptr, m_left));
    EXPECT_TRUE(pins.empty());
}

TEST_F(a2dCanvasPinsChainTest, FindWiresToPinsGivesTheChainAndTheStartPin)
{
    a2dCanvasObjectList wires;
    a2dPinPtr from;
    EXPECT_TRUE(m_left->FindWiresToPins(m_in, &wires, from));
    EXPECT_EQ(from, m_out);
    EXPECT_EQ(wires.size(), 3u);
    EXPECT_TRUE(m_w2->GetBin2());
}

TEST_F(a2dCanvasPinsChainTest, ConnectedWiresAreFoundAndSetPending)
{
    a2dCanvasObjectList connected;
    EXPECT_TRUE(m_left->GetConnected(&connected, true));
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_EQ(connected.front(), m_w1);
    m_w1->SetPending(false);
    EXPECT_TRUE(m_left->SetPendingConnected(true));
    EXPECT_TRUE(m_w1->GetPending());
}

TEST_F(a2dCanvasPinsChainTest, CleanWiresReportsWireToWireConnections)
{
    EXPECT_TRUE(m_top->CleanWires());
    // Only selected wires are looked at.
    EXPECT_FALSE(m_top->CleanWires(F::SELECTED));
    m_w1->SetSelected(true);
    EXPECT_TRUE(m_top->CleanWires(F::SELECTED));

    // Nothing is changed by the test.
    EXPECT_EQ(m_w1->FindEndPin()->IsConnectedTo(m_w2->FindBeginPin()), m_w2->FindBeginPin());

    m_w1->FindEndPin()->Disconnect();
    m_w2->FindEndPin()->Disconnect(m_w3->FindBeginPin());
    EXPECT_FALSE(m_top->CleanWires());
}

// ----------------------------------------------------------------------------
// pins generated for a connection
// ----------------------------------------------------------------------------

TEST_F(a2dCanvasPinsTest, FindPinToConnectGeneratesOnlyWhenAskedAndHit)
{
    PinBox* target = Box("target", 0, 0);
    PinBox* source = Box("source", 20, 0);
    a2dPin* probe = source->AddPin("probe", -15, 5, 0, m_class.get()); // at (5, 5)
    a2dIterC ic;

    EXPECT_FALSE(target->FindPinToConnect(ic, probe, 0.5, false));
    EXPECT_EQ(target->m_generateCalls, 0);
    EXPECT_EQ(target->GetPinCount(), 0);

    EXPECT_TRUE(target->FindPinToConnect(ic, probe, 0.5, true));
    EXPECT_EQ(target->m_lastTask, a2dConnectTask_MayConnect);
    a2dPin* generated = target->HasPinNamed("generated");
    ASSERT_TRUE(generated);
    EXPECT_TRUE(generated->GetTemporaryPin());
    EXPECT_DOUBLE_EQ(generated->GetAbsX(), 5.0);

    // A second probe replaces the temporary pin.
    EXPECT_TRUE(target->FindPinToConnect(ic, probe, 0.5, true));
    EXPECT_EQ(target->GetPinCount(), 1);

    // Off the object: no pin, and the old temporary one is gone.
    a2dPin* outside = source->AddPin("outside", 10, 5, 0, m_class.get()); // at (30, 5)
    EXPECT_FALSE(target->FindPinToConnect(ic, outside, 0.5, true));
    EXPECT_EQ(target->GetPinCount(), 0);
}

TEST_F(a2dCanvasPinsTest, ConnectWithAPinMakesAGeneratedPinPermanent)
{
    PinBox* target = Box("target", 0, 0);
    PinBox* source = Box("source", 20, 0);
    a2dPin* probe = source->AddPin("probe", -15, 5, 0, m_class.get());

    EXPECT_TRUE(target->ConnectWith(m_top, probe, 0.5));
    ASSERT_EQ(target->GetPinCount(), 2);
    a2dPin* permanent = nullptr;
    for (const a2dCanvasObjectPtr& child : *target->GetChildObjectList())
        if (a2dPin* pin = dynamic_cast<a2dPin*>(child.Get()))
            if (!pin->GetTemporaryPin())
                permanent = pin;
    ASSERT_TRUE(permanent);
    EXPECT_EQ(permanent->GetParent(), target);
    EXPECT_EQ(probe->IsConnectedTo(), nullptr);

    // The next time the permanent pin is there to connect to.
    EXPECT_TRUE(target->ConnectWith(m_top, probe, 0.5));
    EXPECT_EQ(probe->IsConnectedTo(permanent), permanent);

    // No pin of the target near the probe: no connection.
    a2dPin* outside = source->AddPin("outside", 10, 5, 0, m_class.get());
    EXPECT_FALSE(target->ConnectWith(m_top, outside, 0.5));
}

TEST_F(a2dCanvasPinsTest, PinGenerationNeedsAConnectionGenerator)
{
    PinBox* box = Box("box", 0, 0);
    a2dPinClass bare("bare");
    bool generated = true;
    A2D_EXPECT_ASSERT(generated = box->GeneratePinsPossibleConnections(&bare, a2dConnectTask_MayConnect,
                                                                       5, 5),
                      "pinclass connection generator not set");
    EXPECT_FALSE(generated);
    EXPECT_EQ(box->m_generateCalls, 0);

    // A generator that lets only wires generate pins.
    a2dConnectionGenerator* generator = m_class->GetConnectionGenerator();
    generator->SetGeneratePinsOnAnyObject(false);
    EXPECT_FALSE(box->GeneratePinsPossibleConnections(m_class.get(), a2dConnectTask_MayConnect, 5, 5));
    generator->SetGeneratePinsOnAnyObject(true);
    EXPECT_TRUE(box->GeneratePinsPossibleConnections(m_class.get(), a2dConnectTask_MayConnect, 5, 5));
    EXPECT_EQ(box->GetConnectTemplate(m_class.get(), nullptr, m_class.get()),
              generator->GetConnectObject());
}

TEST_F(a2dCanvasPinsTest, SetBinOnConnectablePinsFlagsPinsThatCouldJoin)
{
    PinBox* left = Box("left", 0, 0);
    PinBox* right = Box("right", 10, 0);
    a2dPin* out = left->AddPin("out", 10, 5, 0, m_class.get());
    a2dPin* top = left->AddPin("top", 5, 0, 0, m_class.get());
    right->AddPin("in", 0, 5, 0, m_class.get());
    a2dIterC ic;
    ic.SetHitMarginWorld(0.5);

    EXPECT_TRUE(left->SetBinOnConnectablePins(ic, right, false));
    EXPECT_TRUE(out->GetBin());
    EXPECT_FALSE(top->GetBin());
    // Already flagged: does not count again.
    EXPECT_FALSE(left->SetBinOnConnectablePins(ic, right, false));
}

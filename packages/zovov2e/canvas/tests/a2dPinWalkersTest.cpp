// The pin-connection walkers: finding pins near a point or a pin, generating pins where
// a wire could join, joining coinciding pins directly or through a wire, and the pin
// states around an editing task.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPort.h"
#include "canvas/a2dWalker_FindPinsToConnect.h"
#include "canvas/a2dWirePolylineL.h"

typedef a2dCanvasObjectFlags F;

namespace
{

// A 10 x 10 box hit inside; generates one temporary pin where it is asked to.
class Box : public a2dCanvasObject
{
public:
    Box(const wxString& name, double x, double y) : a2dCanvasObject(x, y) { SetName(name); }
    Box(const Box& other, CloneOptions options, a2dRefMap* refs) : a2dCanvasObject(other, options, refs) {}

    bool GeneratePins(a2dPinClass* pinClass, a2dConnectTask, double x, double y, double) override
    {
        a2dAffineMatrix inverse = GetTransformMatrix();
        inverse.Invert();
        inverse.TransformPoint(x, y);
        return AddPin("generated", x, y, a2dPin::flag_temporary | a2dPin::flag_dynamic, pinClass);
    }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override { return new Box(*this, options, refs); }
    a2dBoundingBox DoGetUnTransformedBbox(int) const override { return a2dBoundingBox(0, 0, 10, 10); }
    bool DoIsHitWorld(a2dIterC&, a2dHitEvent& hit) override
    {
        if (hit.m_x < 0 || hit.m_y < 0 || hit.m_x > 10 || hit.m_y > 10)
            return false;
        hit.m_how.m_how = a2dHit::hit_fill;
        return true;
    }
};

class a2dPinWalkersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_drawing = new a2dDrawing;
        m_top = new a2dCanvasObject();
        m_top->SetRoot(m_drawing);
        m_accur = m_top->GetHabitat()->ACCUR();
    }

    Box* AddBox(const wxString& name, double x, double y)
    {
        Box* box = new Box(name, x, y);
        m_top->Append(box);
        return box;
    }
    a2dPin* Pin(a2dCanvasObject* owner, const wxString& name, double x, double y, wxUint32 flags = 0)
    {
        return owner->AddPin(name, x, y, flags, a2dPinClass::Standard);
    }
    size_t WireCount() const
    {
        size_t count = 0;
        for (const a2dCanvasObjectPtr& child : *m_top->GetChildObjectList())
            if (child && !child->GetRelease() && child->IsConnect())
                ++count;
        return count;
    }

    a2dSmrtPtr<a2dDrawing> m_drawing;
    a2dCanvasObjectPtr m_top;
    double m_accur = 0;
};

} // namespace

TEST_F(a2dPinWalkersTest, FindPinsNearAPointStrictlyWithinTheMargin)
{
    Box* box = AddBox("box", 0, 0);
    a2dPin* right = Pin(box, "right", 10, 5);
    a2dPin* far = Pin(box, "far", 0, 0);
    far->SetRenderState(a2dPinStateCanConnect);

    const double margin = 0.5;
    a2dWalker_FindPinsToConnect atMargin(F::ALL, a2dPinClass::Standard, a2dConnectTask_WireEndAtPoint,
                                         10 + margin, 5, margin);
    EXPECT_FALSE(atMargin.Start(m_top));
    EXPECT_TRUE(atMargin.m_foundPins.empty());
    // Every examined pin is reset first, also a far one.
    EXPECT_EQ(far->GetRenderState(), a2dPinStateUnconnected);

    a2dWalker_FindPinsToConnect inside(F::ALL, a2dPinClass::Standard, a2dConnectTask_WireEndAtPoint,
                                       10 + margin * 0.999, 5, margin);
    EXPECT_TRUE(inside.Start(m_top));
    ASSERT_EQ(inside.m_foundPins.size(), 1u);
    EXPECT_EQ(inside.m_foundPins.front(), right);
    EXPECT_EQ(inside.m_resultPinClass, a2dPinClass::Standard);
    EXPECT_EQ(right->GetRenderState(), a2dPinStateCanConnect);

    // A task the walker does not know refuses the near pin.
    a2dWalker_FindPinsToConnect unknown(F::ALL, a2dPinClass::Standard, a2dConnectTask_None, 10, 5, margin);
    EXPECT_FALSE(unknown.Start(m_top));
    EXPECT_EQ(right->GetRenderState(), a2dPinStateCannotConnect);
}

TEST_F(a2dPinWalkersTest, StopAtFirstLeavesLaterPinsAsTheyWere)
{
    Box* first = AddBox("first", 0, 0);
    Box* second = AddBox("second", 10, 0);
    a2dPin* a = Pin(first, "a", 10, 5);
    a2dPin* b = Pin(second, "b", 0, 5);
    b->SetRenderState(a2dPinStateCannotConnect);
    a2dWalker_FindPinsToConnect walker(F::ALL, a2dPinClass::Standard, a2dConnectTask_WireEndAtPoint, 10, 5, 1);
    walker.m_stopAtFirst = true;
    EXPECT_TRUE(walker.Start(m_top));
    ASSERT_EQ(walker.m_foundPins.size(), 1u);
    EXPECT_EQ(walker.m_foundPins.front(), a);
    EXPECT_EQ(b->GetRenderState(), a2dPinStateCannotConnect);

    a2dWalker_FindPinsToConnect all(F::ALL, a2dPinClass::Standard, a2dConnectTask_WireEndAtPoint, 10, 5, 1);
    all.Start(m_top);
    EXPECT_EQ(all.m_foundPins.size(), 2u);
    all.Initialize();
    EXPECT_TRUE(all.m_foundPins.empty());
}

TEST_F(a2dPinWalkersTest, PinsNearAPinIncludeThePinItself)
{
    Box* first = AddBox("first", 0, 0);
    Box* second = AddBox("second", 10, 0);
    a2dPin* a = Pin(first, "a", 10, 5);
    a2dPin* b = Pin(second, "b", 0, 5);

    a2dWalker_FindPinsToConnectToPin near(F::ALL, a, a2dConnectTask_PinsNearPin, 1);
    EXPECT_TRUE(near.Start(m_top));
    ASSERT_EQ(near.m_foundPins.size(), 2u);
    EXPECT_EQ(near.m_foundPins.front(), a);
    EXPECT_EQ(near.m_foundPins.back(), b);

    // Another task finds nothing, yet answers true once a candidate was looked at.
    a2dWalker_FindPinsToConnectToPin other(F::ALL, a, a2dConnectTask_Search3, 1);
    EXPECT_TRUE(other.Start(m_top));
    EXPECT_TRUE(other.m_foundPins.empty());
}

TEST_F(a2dPinWalkersTest, GeneratePinsAnswersTrueForACandidateThatIsNotHit)
{
    Box* hit = AddBox("hit", 0, 0);
    Box* missed = AddBox("missed", 50, 0);
    // Held: a released pin leaves its parent at the next update.
    a2dPinPtr stale = Pin(missed, "stale", 0, 0, a2dPin::flag_temporary);
    a2dIterC ic;
    a2dWalker_GeneratePinsToConnect walker(F::ALL, a2dPinClass::Standard, a2dConnectTask_StartWire, 5, 5);
    EXPECT_TRUE(walker.Start(ic, m_top, true));
    EXPECT_TRUE(stale->GetRelease());
    a2dPin* generated = hit->HasPinNamed("generated");
    ASSERT_NE(generated, nullptr);
    EXPECT_NEAR(generated->GetAbsX(), 5, 1e-12);
    EXPECT_EQ(missed->HasPinNamed("generated"), nullptr);

    a2dWalker_GeneratePinsToConnect none(F::SELECTED, a2dPinClass::Standard, a2dConnectTask_StartWire, 5, 5);
    EXPECT_FALSE(none.Start(ic, m_top, true));
}

TEST_F(a2dPinWalkersTest, DraggedObjectShowsWhereItsPinsCouldJoin)
{
    Box* dragged = AddBox("dragged", 0, 0);
    Box* neighbour = AddBox("neighbour", 5, 0);
    Box* inside = AddBox("inside", 0, 0);
    a2dPin* pin = Pin(dragged, "p", 8, 5);
    Pin(neighbour, "q", 3, 5);
    // The neighbour lies partly over the dragged box, "inside" wholly in it.
    inside->SetPosXY(0, 0);
    a2dIterC ic;
    a2dWalker_GeneratePinsToConnectObject walker(F::ALL, dragged, a2dConnectTask_MayConnect);
    walker.Start(ic, m_top);
    EXPECT_EQ(pin->GetRenderState(), a2dPinStateConnectable);
    EXPECT_FALSE(pin->GetBin());
    EXPECT_EQ(inside->HasPinNamed("generated"), nullptr);

    // Not a direct child: false.
    a2dWalker_GeneratePinsToConnectObject stranger(F::ALL, pin, a2dConnectTask_MayConnect);
    EXPECT_FALSE(stranger.Start(ic, m_top));
}

TEST_F(a2dPinWalkersTest, EditCopyDoesNotJoinItsOriginal)
{
    Box* original = AddBox("original", 0, 0);
    Pin(original, "q", 8, 5);
    Box* copy = AddBox("copy", 0, 2);
    a2dPin* pin = Pin(copy, "p", 8, 3);
    copy->SetEditingRender(true);
    a2dCanvasObject::PROPID_Original->SetPropertyToObject(copy, a2dCanvasObjectPtr(original));
    a2dIterC ic;
    a2dWalker_GeneratePinsToConnectObject walker(F::ALL, copy, a2dConnectTask_MayConnect);
    walker.Start(ic, m_top);
    EXPECT_EQ(pin->GetRenderState(), a2dPinStateUnconnected);
    EXPECT_EQ(original->HasPinNamed("generated"), nullptr);
}

TEST_F(a2dPinWalkersTest, DirectJoinWithinAccuracyWireWithinMargin)
{
    Box* moved = AddBox("moved", 0, 0);
    Box* touching = AddBox("touching", 10, 0);
    Box* near = AddBox("near", 0, 20);
    a2dPin* out = Pin(moved, "out", 10, 5);
    a2dPin* in = Pin(touching, "in", 0, 5);
    a2dPin* low = Pin(moved, "low", 5, 10);
    a2dPin* top = Pin(near, "top", 5, -9.5);

    a2dWalker_ConnectToPinsObject walker(F::ALL, moved, a2dConnectTask_MayConnect, 1.0);
    EXPECT_TRUE(walker.Start(m_top, false));
    EXPECT_EQ(out->IsConnectedTo(in), in);
    EXPECT_EQ(in->GetRenderState(), a2dPinStateConnected);
    // Within the margin but not the accuracy: a new wire in between.
    EXPECT_EQ(low->IsConnectedTo(top), nullptr);
    EXPECT_EQ(WireCount(), 1u);
    a2dPin* lowPartner = low->IsConnectedTo();
    ASSERT_NE(lowPartner, nullptr);
    EXPECT_TRUE(lowPartner->GetParent()->IsConnect());
    a2dPin* topPartner = top->IsConnectedTo();
    ASSERT_NE(topPartner, nullptr);
    EXPECT_EQ(topPartner->GetParent(), lowPartner->GetParent());
}

TEST_F(a2dPinWalkersTest, WirePinsJoinOnlyWhenAsked)
{
    Box* box = AddBox("box", 0, 0);
    a2dPin* side = Pin(box, "side", 10, 5);
    a2dVertexList* points = new a2dVertexList();
    points->push_back(new a2dLineSegment(10, 5));
    points->push_back(new a2dLineSegment(30, 5));
    a2dWirePolylineL* wire = new a2dWirePolylineL(points);
    m_top->Append(wire);
    a2dPin* begin = wire->AddPin("begin", 10, 5, 0, a2dPinClass::Standard);
    wire->AddPin("end", 30, 5, 0, a2dPinClass::Standard);

    a2dWalker_ConnectToPinsObject walker(F::ALL, wire, a2dConnectTask_MayConnect, 1.0);
    walker.Start(m_top, false);
    EXPECT_EQ(begin->IsConnectedTo(), nullptr);
    walker.Start(m_top, true);
    EXPECT_EQ(begin->IsConnectedTo(side), side);
    EXPECT_EQ(begin->GetConnectedPinsNr(), 1u);
}

TEST_F(a2dPinWalkersTest, TwoOwnPinsOnEachOtherAreJoinedOnce)
{
    Box* box = AddBox("box", 0, 0);
    a2dPin* a = Pin(box, "a", 5, 5);
    a2dPin* b = Pin(box, "b", 5, 5);
    a2dWalker_ConnectToPinsObject walker(F::ALL, box, a2dConnectTask_MayConnect, 1.0);
    EXPECT_TRUE(walker.Start(m_top, false));
    EXPECT_EQ(a->GetConnectedPinsNr(), 1u);
    EXPECT_EQ(b->GetConnectedPinsNr(), 1u);
    EXPECT_EQ(WireCount(), 0u);
}

TEST_F(a2dPinWalkersTest, BeginAndEndStateKeepConnectedTemporaryPins)
{
    Box* first = AddBox("first", 0, 0);
    Box* second = AddBox("second", 10, 0);
    a2dPin* joined = Pin(first, "joined", 10, 5, a2dPin::flag_temporary);
    a2dPin* partner = Pin(second, "partner", 0, 5);
    a2dPinPtr loose = Pin(first, "loose", 0, 0, a2dPin::flag_temporary);
    joined->ConnectTo(partner);
    joined->SetRenderState(a2dPinStateCanConnect);

    a2dWalker_SetPinsToBeginState begin;
    EXPECT_TRUE(begin.Start(m_top));
    EXPECT_FALSE(joined->GetRelease());
    EXPECT_EQ(joined->GetRenderState(), a2dPinStateConnected);
    EXPECT_TRUE(loose->GetRelease());

    partner->SetRenderState(a2dPinStateCannotConnect);
    a2dWalker_SetPinsToEndState end;
    EXPECT_TRUE(end.Start(m_top));
    EXPECT_EQ(partner->GetRenderState(), a2dPinStateConnected);
}

// The begin state leaves alone the boxes whose pins it would not change, and still
// handles each kind of pin that needs it, whoever set its state.
TEST_F(a2dPinWalkersTest, BeginStateChangesOnlyTheBoxesThatNeedIt)
{
    Box* clean = AddBox("clean", 0, 0);
    a2dPin* cleanLoose = Pin(clean, "loose", 0, 5);
    a2dPin* cleanJoined = Pin(clean, "joined", 10, 5);
    Box* neighbour = AddBox("neighbour", 10, 0);
    a2dPin* neighbourPin = Pin(neighbour, "pin", 0, 5);
    cleanJoined->ConnectTo(neighbourPin);
    // Set by another walker and left behind.
    Box* offered = AddBox("offered", 30, 0);
    a2dPin* offeredPin = Pin(offered, "pin", 0, 5);
    offeredPin->SetRenderState(a2dPinStateCanConnect);
    // Temporary and unconnected, but showing the state its connections give.
    Box* generated = AddBox("generated", 50, 0);
    a2dPin* kept = Pin(generated, "kept", 0, 5);
    a2dPinPtr temporary = Pin(generated, "temporary", 5, 5, a2dPin::flag_temporary);
    // Every pin flagged for release while the object still says it has pins.
    Box* emptied = AddBox("emptied", 70, 0);
    a2dPinPtr released = Pin(emptied, "released", 0, 5);
    released->SetRelease(true);
    // A pin of a derived class, refused by another walker.
    Box* derived = AddBox("derived", 90, 0);
    a2dPinPtr parPin = new a2dParPin(a2dPinClass::Standard, 1, 1);
    derived->Append(parPin.Get());
    derived->SetSpecificFlags(true, F::HASPINS);
    parPin->SetRenderState(a2dPinStateCannotConnect);
    // Not taking part in connecting: left as it is.
    Box* apart = AddBox("apart", 110, 0);
    a2dPin* apartPin = Pin(apart, "pin", 0, 5);
    apartPin->SetRenderState(a2dPinStateConnectable);
    apart->SetDoConnect(false);

    for (const a2dCanvasObjectPtr& child : *m_top->GetChildObjectList())
    {
        child->SetPending(false);
        for (const a2dCanvasObjectPtr& pin : *child->GetChildObjectList())
            pin->SetPending(false);
    }

    a2dWalker_SetPinsToBeginState begin;
    EXPECT_TRUE(begin.Start(m_top));

    EXPECT_EQ(cleanLoose->GetRenderState(), a2dPinStateUnconnected);
    EXPECT_EQ(cleanJoined->GetRenderState(), a2dPinStateConnected);
    EXPECT_FALSE(cleanLoose->GetPending());
    EXPECT_FALSE(cleanJoined->GetPending());
    EXPECT_FALSE(clean->GetPending());
    EXPECT_TRUE(clean->HasPins());

    EXPECT_EQ(offeredPin->GetRenderState(), a2dPinStateUnconnected);
    EXPECT_TRUE(offeredPin->GetPending());

    EXPECT_TRUE(temporary->GetRelease());
    EXPECT_FALSE(kept->GetRelease());
    EXPECT_TRUE(generated->HasPins());

    EXPECT_FALSE(emptied->HasPins());

    EXPECT_EQ(parPin->GetRenderState(), a2dPinStateUnconnected);
    EXPECT_TRUE(parPin->GetPending());

    EXPECT_EQ(apartPin->GetRenderState(), a2dPinStateConnectable);
}

// The wires object joining pins each to each, the centred rectangle and the origin.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"

#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRectC.h"
#include "canvas/a2dWires.h"

#include <string>

namespace
{
struct Scene
{
    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<RecordingPart> part = new RecordingPart(200, 200, drawer);
    Scene() { drawer->SetUserToDeviceTransform(a2dAffineMatrix(1, 0, 0, 1, 0, 0)); }
};

// An object with one pin named name at (x, y).
a2dCanvasObject* WithPin(const wxString& name, double x, double y)
{
    a2dCanvasObject* object = new a2dCanvasObject();
    object->Append(new a2dPin(object, name, a2dPinClass::Standard, x, y));
    return object;
}

a2dPin* PinOf(a2dCanvasObject* object)
{
    return dynamic_cast<a2dPin*>(object->GetChildObjectList()->front());
}
} // namespace

TEST(a2dWiresTest, JoinsEveryPinToEveryOther)
{
    a2dCanvasObjectPtr a = WithPin("out", 10, 10);
    a2dCanvasObjectPtr b = WithPin("in", 50, 10);
    a2dCanvasObjectPtr c = WithPin("in", 30, 40);
    a2dSmrtPtr<a2dWires> wires = new a2dWires(a.Get(), "out");
    EXPECT_TRUE(wires->IsConnect());
    EXPECT_TRUE(wires->NeedsUpdateWhenConnected());
    EXPECT_FALSE(wires->GetDraggable());
    ASSERT_EQ(wires->GetPinCount(), 1);
    EXPECT_EQ(wires->HasPinNamed("pin1")->IsConnectedTo(PinOf(a.Get())), PinOf(a.Get()));

    Scene scene;
    a2dIterC ic(scene.part.Get(), 0);
    wires->Render(ic, a2dBoundingBox::_IN);
    EXPECT_EQ(scene.drawer->Count("line"), 0u);

    // Margin 0 never matches: every pin gets its own partner.
    EXPECT_TRUE(wires->ConnectWith(nullptr, PinOf(b.Get()), 0.0));
    EXPECT_TRUE(wires->ConnectWith(nullptr, PinOf(c.Get()), 0.0));
    EXPECT_EQ(wires->GetPinCount(), 3);
    EXPECT_TRUE(wires->HasPinNamed("pin3"));
    scene.drawer->m_calls.clear();
    wires->Render(ic, a2dBoundingBox::_IN);
    EXPECT_EQ(scene.drawer->Count("line"), 6u);

    // An own pin is refused.
    EXPECT_FALSE(wires->ConnectWith(nullptr, wires->HasPinNamed("pin2"), 5.0));
    EXPECT_EQ(wires->GetPinCount(), 3);
    wires->CreateLines();
    EXPECT_EQ(wires->GetChildObjectsCount(), 3u + 6u);

    // A copy starts empty at the origin.
    a2dSmrtPtr<a2dObject> copy(wires->Clone(a2dObject::clone_deep));
    a2dWires* copied = dynamic_cast<a2dWires*>(copy.Get());
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->GetChildObjectsCount(), 0u);
}

TEST(a2dWiresTest, ConnectWithByNameJoinsNearPinsOrAddsOne)
{
    a2dCanvasObjectPtr a = WithPin("out", 10, 10);
    a2dSmrtPtr<a2dWires> wires = new a2dWires(a.Get(), "out");
    a2dCanvasObjectPtr near = WithPin("in", 10, 10);
    EXPECT_TRUE(wires->ConnectWith(nullptr, near.Get(), "in", 1.0));
    EXPECT_EQ(wires->GetPinCount(), 1);
    EXPECT_TRUE(PinOf(near.Get())->IsConnectedTo());

    a2dCanvasObjectPtr far = WithPin("in", 80, 80);
    EXPECT_TRUE(wires->ConnectWith(nullptr, far.Get(), "in", 1.0));
    ASSERT_EQ(wires->GetPinCount(), 2);
    a2dPin* added = wires->HasPinNamed("pin2");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->GetAbsX(), 80.0);
    EXPECT_TRUE(added->IsConnectedTo(PinOf(far.Get())));

    // Without a name only pins within the margin are joined; none is added.
    a2dCanvasObjectPtr other = WithPin("x", 300, 300);
    EXPECT_FALSE(wires->ConnectWith(nullptr, other.Get(), wxEmptyString, 1.0));
    EXPECT_EQ(wires->GetPinCount(), 2);
}

TEST(a2dWiresTest, ConnectWithByNameJoinsAPinOffTheWirePinDirectlyAndNeverAtMarginZero)
{
    a2dCanvasObjectPtr a = WithPin("out", 10, 10);
    a2dSmrtPtr<a2dWires> wires = new a2dWires(a.Get(), "out");
    a2dPin* own = wires->HasPinNamed("pin1");
    ASSERT_TRUE(own);

    // Margin 0 matches nothing, not even a pin on the very spot: a new partner.
    a2dCanvasObjectPtr same = WithPin("in", 10, 10);
    EXPECT_TRUE(wires->ConnectWith(nullptr, same.Get(), "in", 0.0));
    EXPECT_EQ(wires->GetPinCount(), 2);
    EXPECT_FALSE(own->IsConnectedTo(PinOf(same.Get())));

    // Within the margin but not on the spot: joined to both wires pins there, without
    // complaint, no pin added; a second call joins nothing twice.
    a2dCanvasObjectPtr off = WithPin("in", 10.6, 9.7);
    A2D_EXPECT_NO_ASSERT(EXPECT_TRUE(wires->ConnectWith(nullptr, off.Get(), "in", 1.0)));
    EXPECT_EQ(wires->GetPinCount(), 2);
    EXPECT_EQ(own->IsConnectedTo(PinOf(off.Get())), PinOf(off.Get()));
    EXPECT_TRUE(wires->HasPinNamed("pin2")->IsConnectedTo(PinOf(off.Get())));
    EXPECT_EQ(PinOf(off.Get())->GetConnectedPinsNr(), 2u);
    A2D_EXPECT_NO_ASSERT(EXPECT_TRUE(wires->ConnectWith(nullptr, off.Get(), "in", 1.0)));
    EXPECT_EQ(PinOf(off.Get())->GetConnectedPinsNr(), 2u);
    EXPECT_EQ(own->GetConnectedPinsNr(), 2u);
}

TEST(a2dRectCTest, CentredBoxDrawingTurnAndXml)
{
    Scene scene;
    a2dSmrtPtr<a2dRectC> plain = new a2dRectC();
    EXPECT_EQ(plain->GetBbox(), a2dBoundingBox(-5, -5, 5, 5));
    a2dSmrtPtr<a2dRectC> rounded = new a2dRectC(0, 0, 10, 10, 0, 2);
    EXPECT_EQ(rounded->GetBbox(), a2dBoundingBox(-7, -7, 7, 7));
    a2dIterC ic(scene.part.Get(), 0);
    rounded->Render(ic, a2dBoundingBox::_IN);
    const RecordingDrawer::Call* rect = scene.drawer->Find("rect");
    ASSERT_TRUE(rect);
    EXPECT_DOUBLE_EQ(rect->m_x2 - rect->m_x1, 14.0);
    EXPECT_DOUBLE_EQ(rect->m_radius, 2.0);

    a2dSmrtPtr<a2dRectC> turned = new a2dRectC(20, 30, 40, 10, 90);
    const a2dBoundingBox& box = turned->GetBbox();
    EXPECT_NEAR(box.GetWidth(), 10.0, 1e-9);
    EXPECT_NEAR(box.GetHeight(), 40.0, 1e-9);
    EXPECT_NEAR(box.GetMinX(), 15.0, 1e-9);

    a2dSmrtPtr<a2dRectC> saved = new a2dRectC(0, 0, 30, 20, 0, -3);
    a2dSmrtPtr<a2dCanvasObject> loaded = a2dCanvasXmlTest::LoadXml(a2dCanvasXmlTest::SaveXml(*saved));
    a2dRectC* back = dynamic_cast<a2dRectC*>(loaded.Get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetWidth(), 30.0);
    EXPECT_EQ(back->GetHeight(), 20.0);
    EXPECT_EQ(back->GetRadius(), -3.0);
    EXPECT_FALSE(a2dCanvasXmlTest::LoadXml("<?xml version=\"1.0\"?>\n<o classname=\"a2dRectC\" height=\"2\"/>\n"));

    // The outline: four lines, or the rounded one centred.
    bool polygon = false;
    std::unique_ptr<a2dVertexList> points(plain->ConvertToVertexList(polygon));
    ASSERT_TRUE(points);
    EXPECT_TRUE(polygon);
    EXPECT_EQ(points->GetBbox(), a2dBoundingBox(-5, -5, 5, 5));
    points.reset(rounded->ConvertToVertexList(polygon));
    EXPECT_NEAR(points->GetBbox().GetMinX(), -7.0, 1e-6);
    EXPECT_NEAR(points->GetBbox().GetMaxX(), 7.0, 1e-6);
}

TEST(a2dOriginTest, BarsOfWholeUnitsWhileShownAndDefaultsAfterLoading)
{
    Scene scene;
    a2dSmrtPtr<a2dOrigin> origin = new a2dOrigin(2.7, 3.2);
    a2dIterC ic(scene.part.Get(), 0);
    origin->Render(ic, a2dBoundingBox::_IN);
    ASSERT_EQ(scene.drawer->Count("line"), 2u);
    EXPECT_EQ(scene.drawer->m_calls[0].m_x1, -2.0);
    EXPECT_EQ(scene.drawer->m_calls[0].m_x2, 2.0);
    EXPECT_EQ(scene.drawer->m_calls[1].m_y1, -3.0);
    EXPECT_EQ(scene.drawer->m_calls[1].m_y2, 3.0);

    scene.drawer->m_calls.clear();
    a2dOrigin::SetShowOrigins(false);
    origin->Render(ic, a2dBoundingBox::_IN);
    a2dOrigin::SetShowOrigins(true);
    EXPECT_TRUE(scene.drawer->m_calls.empty());

    a2dCanvasObjectPtr top = new a2dCanvasObject();
    top->Append(origin.Get());
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dIterC hitContext(part.Get(), 0);
    a2dHitEvent hit(2.5, -3);
    wxUint8 kinds = 0x2;
    EXPECT_EQ(top->IsHitWorldChildren(hitContext, kinds, hit), origin.Get());

    a2dSmrtPtr<a2dCanvasObject> loaded = a2dCanvasXmlTest::LoadXml(a2dCanvasXmlTest::SaveXml(*origin));
    a2dOrigin* back = dynamic_cast<a2dOrigin*>(loaded.Get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetWidth(), 100.0);
    EXPECT_EQ(back->GetHeight(), 100.0);
}

// The program's connection generator joins water and electric pins with their own wire
// templates (layers 4 and 5), signal pins with the signal wire (layer 3), refuses pins
// of different media, and makes the "qzport_" port of a new cameleon's pin.
#include "testsupport/a2dTestSupport.h"

#include "ElementConnectionGenerator.h"
#include "QzPinClasses.h"
#include "QzPort.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPort.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dWirePolylineL.h"

#include <algorithm>

namespace
{

// The pin classes and their generator are made once per process, as the start-up does.
ElementConnectionGenerator* Generator()
{
    if (!PinClass_QzWirePin)
        InitPinClassRules();
    return dynamic_cast<ElementConnectionGenerator*>(PinClass_QzWirePin->GetConnectionGenerator());
}

} // namespace

TEST(ElementConnectionGenerator, EachMediumGetsTheWireTemplateOfItsClass)
{
    ElementConnectionGenerator* generator = Generator();
    ASSERT_NE(generator, nullptr);
    a2dCanvasObject* const signalWire = generator->GetConnectObject();
    ASSERT_NE(signalWire, nullptr);

    struct Case
    {
        a2dPinClass* a;
        a2dPinClass* b;
        int layer; // -1: refused
    };
    const Case cases[] = {
        {PinClass_WaterPin, PinClass_WaterPin, 4},
        {PinClass_ElectricPin, PinClass_ElectricPin, 5},
        {PinClass_FunctionPinOut, PinClass_FunctionPinIn, 3},
        {PinClass_SensorPinOut, PinClass_OutputPinIn, 3},
        {PinClass_WaterPin, PinClass_ElectricPin, -1},
        {PinClass_ElectricPin, PinClass_WaterPin, -1},
        {PinClass_WaterPin, PinClass_FunctionPinIn, -1},
        {PinClass_FunctionPinIn, PinClass_WaterPin, -1},
    };
    for (const Case& c : cases)
    {
        const wxString label = c.a->GetName() + " " + c.b->GetName();
        a2dCanvasObjectPtr root = new a2dCanvasObject;
        a2dCanvasObjectPtr left = new a2dCanvasObject;
        a2dCanvasObjectPtr right = new a2dCanvasObject;
        root->Append(left);
        root->Append(right);
        a2dPin* pinA = left->AddPin(wxS("a"), 10, 20, 0, c.a);
        a2dPin* pinB = right->AddPin(wxS("b"), 90, 40, 0, c.b);
        ASSERT_TRUE(pinA && pinB) << label;

        a2dCanvasObject* made = generator->CreateConnectObject(root.Get(), pinA, pinB);
        // The signal template is back in place whatever was chosen.
        EXPECT_EQ(generator->GetConnectObject(), signalWire) << label;
        if (c.layer < 0)
        {
            EXPECT_EQ(made, nullptr) << label;
            EXPECT_EQ(pinA->GetConnectedPinsNr(), 0u) << label;
            EXPECT_EQ(pinB->GetConnectedPinsNr(), 0u) << label;
            continue;
        }
        a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(made);
        ASSERT_NE(wire, nullptr) << label;
        EXPECT_NE(made, signalWire) << label;
        EXPECT_NE(made, generator->GetWaterWire()) << label;
        EXPECT_NE(made, generator->GetElectricWire()) << label;
        EXPECT_EQ(wire->GetLayer(), c.layer) << label;
        const a2dCanvasObjectList* children = root->GetChildObjectList();
        EXPECT_NE(std::find(children->begin(), children->end(), a2dCanvasObjectPtr(made)), children->end()) << label;
        a2dPin* toA = pinA->IsConnectedTo();
        a2dPin* toB = pinB->IsConnectedTo();
        ASSERT_TRUE(toA && toB) << label;
        EXPECT_EQ(toA->GetParent(), made) << label;
        EXPECT_EQ(toB->GetParent(), made) << label;
        EXPECT_NEAR(toA->GetAbsXY().m_x, 10, 1e-9) << label;
        EXPECT_NEAR(toB->GetAbsXY().m_y, 40, 1e-9) << label;
        if (c.layer != 3)
        {
            EXPECT_EQ(wire->GetWireBeginClass(), c.a) << label;
            EXPECT_EQ(wire->GetWireEndClass(), c.a) << label;
        }
    }
    // The templates themselves are left alone.
    EXPECT_EQ(generator->GetWaterWire()->GetLayer(), 4);
    EXPECT_EQ(generator->GetElectricWire()->GetLayer(), 5);
    EXPECT_EQ(signalWire->GetLayer(), 3);
    EXPECT_FALSE(generator->GetWaterWire()->HasPins());
}

// Only one pin given: a water pin still gets the water wire, starting at the pin.
TEST(ElementConnectionGenerator, AWaterPinAloneGetsAWaterWire)
{
    ElementConnectionGenerator* generator = Generator();
    ASSERT_NE(generator, nullptr);
    a2dCanvasObjectPtr root = new a2dCanvasObject;
    a2dCanvasObjectPtr element = new a2dCanvasObject;
    root->Append(element);
    a2dPin* pin = element->AddPin(wxS("w"), 5, 5, 0, PinClass_WaterPin);
    ASSERT_NE(pin, nullptr);
    a2dCanvasObject* made = generator->CreateConnectObject(root.Get(), pin, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetLayer(), 4);
    ASSERT_NE(pin->IsConnectedTo(), nullptr);
    EXPECT_EQ(pin->IsConnectedTo()->GetParent(), made);
}

// A new cameleon's pin becomes a "qzport_" port of class "FunctionPinIn" at the
// pin's place, whatever the pin's own class.
TEST(ElementConnectionGenerator, PortAtPinIsAFunctionInputPortAtThePin)
{
    ElementConnectionGenerator* generator = Generator();
    ASSERT_NE(generator, nullptr);
    for (a2dPinClass* pinClass : {PinClass_WaterPin, PinClass_SensorPinOut, PinClass_QzWirePin})
    {
        a2dCanvasObjectPtr element = new a2dCanvasObject;
        element->SetPosXY(30, 40);
        a2dPin* pin = element->AddPin(wxS("p"), 7, -3, 0, pinClass);
        ASSERT_NE(pin, nullptr);
        a2dSmrtPtr<a2dPort> port = generator->CreatePortAtPin(pin);
        ASSERT_NE(port.Get(), nullptr) << pinClass->GetName();
        EXPECT_NE(dynamic_cast<QzPort*>(port.Get()), nullptr);
        EXPECT_EQ(port->GetName(), wxS("qzport_"));
        EXPECT_EQ(port->GetParPinClass(), PinClass_FunctionPinIn);
        ASSERT_NE(port->GetPin(), nullptr);
        EXPECT_EQ(port->GetPin()->GetPinClass(), PinClass_FunctionPinIn);
        EXPECT_NEAR(port->GetPosX(), pin->GetAbsXY().m_x, 1e-9);
        EXPECT_NEAR(port->GetPosY(), pin->GetAbsXY().m_y, 1e-9);
    }
}

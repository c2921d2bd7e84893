// Connection generators: the template wire and its direction between two pins or from
// one, one command per step with undo, the route method cycle, the variants' pin
// classes, partner tables and templates, ports at pins, the pin search around a pin,
// and the lists of wires to reroute.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dArrow.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPort.h"
#include "canvas/a2dWirePolylineL.h"
#include "general/a2dCommand.h"

namespace
{

class a2dGeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a2dPinClass::InitializeStockClasses();
        m_drawing = new a2dDrawing;
        m_top = m_drawing->GetRootObject();
    }

    // An object at (x, 0) with one pin of pinClass at its origin.
    a2dPin* PinAt(double x, a2dPinClass* pinClass, double y = 0)
    {
        a2dCanvasObject* object = new a2dCanvasObject(x, y);
        m_top->Append(object);
        return object->AddPin("p", 0, 0, 0, pinClass);
    }
    size_t Commands() const
    {
        return m_drawing->GetCanvasCommandProcessor()->GetCurrentGroup()->GetSubCommands().size();
    }

    a2dSmrtPtr<a2dDrawing> m_drawing;
    a2dCanvasObject* m_top = nullptr;
};

a2dWirePolylineL* AsWire(a2dCanvasObject* object)
{
    return dynamic_cast<a2dWirePolylineL*>(object);
}

} // namespace

TEST_F(a2dGeneratorTest, BaseTemplateJoinsStandardPinsFromThisToOther)
{
    a2dSmrtPtr<a2dConnectionGenerator> generator = new a2dConnectionGenerator;
    a2dWirePolylineL* templ = AsWire(generator->GetConnectObject());
    ASSERT_NE(templ, nullptr);
    EXPECT_EQ(templ->GetStroke().GetColour(), wxColour(170, 0, 170, 255));
    EXPECT_FLOAT_EQ(templ->GetStroke().GetWidth(), 2.0f);
    EXPECT_TRUE(templ->GetStroke().GetPixelStroke());
    EXPECT_EQ(templ->GetStroke().GetStyle(), a2dSTROKE_SOLID);
    EXPECT_EQ(templ->GetWireBeginClass(), a2dPinClass::Standard);
    EXPECT_EQ(templ->GetWireEndClass(), a2dPinClass::Standard);
    EXPECT_EQ(templ->GetEndObject(), nullptr);
    // Generators are neither copied nor stored.
    EXPECT_EQ(generator->Clone(a2dObject::clone_deep), nullptr);

    a2dPin* from = PinAt(0, a2dPinClass::Standard, 5);
    a2dPin* to = PinAt(40, a2dPinClass::Standard, 5);
    a2dWirePolylineL* wire = AsWire(generator->CreateConnectObject(m_top, from, to));
    ASSERT_NE(wire, nullptr);
    EXPECT_FALSE(generator->GetReverse());
    EXPECT_NE(wire, templ);
    EXPECT_EQ(m_top->GetChildObjectList()->back(), wire);
    ASSERT_EQ(wire->GetNumberOfSegments(), 2u);
    EXPECT_DOUBLE_EQ(wire->GetSegments()->front()->m_x, 0);
    EXPECT_DOUBLE_EQ(wire->GetSegments()->back()->m_x, 40);
    EXPECT_DOUBLE_EQ(wire->GetSegments()->back()->m_y, 5);
    ASSERT_TRUE(wire->FindBeginPin() && wire->FindEndPin());
    EXPECT_EQ(wire->FindBeginPin()->IsConnectedTo(from), from);
    EXPECT_EQ(wire->FindEndPin()->IsConnectedTo(to), to);
    EXPECT_EQ(wire->GetObjBeginClass(), a2dPinClass::Standard);
    EXPECT_FALSE(wire->GetInverted());
    // The template stays empty.
    EXPECT_EQ(templ->GetNumberOfSegments(), 0u);
}

TEST_F(a2dGeneratorTest, InOutOrientationTable)
{
    a2dSmrtPtr<a2dConnectionGeneratorInOut> generator = new a2dConnectionGeneratorInOut;
    a2dPinClass* input = a2dConnectionGeneratorInOut::Input;
    a2dPinClass* output = a2dConnectionGeneratorInOut::Output;
    ASSERT_TRUE(input && output);
    EXPECT_EQ(input->GetConnectionGenerator(), generator.Get());
    EXPECT_NE(a2dPinClass::FindPinClass("input"), nullptr);
    a2dWirePolylineL* templ = AsWire(generator->GetConnectObject());
    EXPECT_EQ(templ->GetStroke().GetColour(), wxColour(0, 50, 0, 255));
    EXPECT_EQ(templ->GetStroke().GetStyle(), a2dSTROKE_LONG_DASH);

    struct Case
    {
        a2dPinClass* thisClass;
        a2dPinClass* otherClass;
        bool made;
        bool reverse;
    };
    const Case cases[] = {
        { output, input, true, false },
        { input, output, true, true },
        { output, output, false, false },
    };
    for (const Case& c : cases)
    {
        a2dPin* pinThis = PinAt(0, c.thisClass);
        a2dPin* pinOther = PinAt(30, c.otherClass);
        const size_t before = m_top->GetChildObjectsCount();
        a2dWirePolylineL* wire = AsWire(generator->CreateConnectObject(m_top, pinThis, pinOther));
        EXPECT_EQ(wire != nullptr, c.made);
        if (!wire)
        {
            EXPECT_EQ(m_top->GetChildObjectsCount(), before);
            continue;
        }
        EXPECT_EQ(generator->GetReverse(), c.reverse);
        a2dPin* outputPin = c.reverse ? pinOther : pinThis;
        a2dPin* inputPin = c.reverse ? pinThis : pinOther;
        EXPECT_EQ(wire->FindBeginPin()->GetPinClass(), input);
        EXPECT_EQ(wire->FindEndPin()->GetPinClass(), output);
        EXPECT_EQ(wire->FindBeginPin()->IsConnectedTo(outputPin), outputPin);
        EXPECT_EQ(wire->FindEndPin()->IsConnectedTo(inputPin), inputPin);
        EXPECT_EQ(wire->GetInverted(), c.reverse);
        EXPECT_DOUBLE_EQ(wire->GetSegments()->front()->m_x, outputPin->GetAbsX());
    }

    // The template alone: chosen and oriented by one class.
    EXPECT_EQ(generator->GetConnectObjectForPinClasses(nullptr, output, nullptr, nullptr), templ);
    EXPECT_FALSE(generator->GetReverse());
    EXPECT_EQ(generator->GetConnectObjectForPinClasses(nullptr, input, nullptr, nullptr), templ);
    EXPECT_TRUE(generator->GetReverse());
    EXPECT_EQ(generator->GetConnectObjectForPinClasses(nullptr, nullptr, nullptr, output), templ);
    EXPECT_TRUE(generator->GetReverse());
    EXPECT_EQ(generator->GetConnectObjectForPinClasses(nullptr, a2dPinClass::Standard, nullptr, nullptr), nullptr);
}

TEST_F(a2dGeneratorTest, WireFromOnePinHasOneVertexAndOneConnectedEnd)
{
    a2dSmrtPtr<a2dConnectionGenerator> generator = new a2dConnectionGenerator;
    a2dPin* from = PinAt(7, a2dPinClass::Standard, 3);
    a2dWirePolylineL* wire = AsWire(generator->CreateConnectObject(m_top, from, nullptr));
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(wire->GetNumberOfSegments(), 1u);
    a2dPin* begin = wire->FindBeginPin();
    a2dPin* end = wire->FindEndPin();
    ASSERT_TRUE(begin && end);
    EXPECT_EQ(begin->IsConnectedTo(from), from);
    EXPECT_EQ(end->IsConnectedTo(), nullptr);
    EXPECT_DOUBLE_EQ(end->GetAbsX(), 7);
    EXPECT_DOUBLE_EQ(end->GetAbsY(), 3);

    // From the other side only: the pin takes the end.
    a2dPin* to = PinAt(20, a2dPinClass::Standard);
    wire = AsWire(generator->CreateConnectObject(m_top, nullptr, to));
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(wire->FindEndPin()->IsConnectedTo(to), to);
    EXPECT_EQ(wire->FindBeginPin()->IsConnectedTo(), nullptr);
}

TEST_F(a2dGeneratorTest, WithUndoEveryStepIsOneCommand)
{
    a2dSmrtPtr<a2dConnectionGenerator> generator = new a2dConnectionGenerator;
    a2dPin* from = PinAt(0, a2dPinClass::Standard);
    a2dPin* to = PinAt(30, a2dPinClass::Standard);

    const size_t before = Commands();
    a2dWirePolylineL* direct = AsWire(generator->CreateConnectObject(m_top, from, to, false));
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(Commands(), before);
    from->Disconnect(direct->FindBeginPin());
    to->Disconnect(direct->FindEndPin());

    a2dWirePolylineL* wire = AsWire(generator->CreateConnectObject(m_top, from, to, true));
    ASSERT_NE(wire, nullptr);
    // Add the wire; per pin a vertex, the wire's pin and the connection.
    EXPECT_EQ(Commands(), before + 7);
    EXPECT_EQ(wire->GetNumberOfSegments(), 2u);
    EXPECT_EQ(wire->FindBeginPin()->IsConnectedTo(from), from);
    a2dCanvasCommandProcessor* commands = m_drawing->GetCanvasCommandProcessor();
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(commands->Undo());
    EXPECT_EQ(from->IsConnectedTo(), nullptr);
    EXPECT_EQ(to->IsConnectedTo(), nullptr);
    EXPECT_TRUE(wire->GetRelease());
    EXPECT_EQ(wire->GetNumberOfSegments(), 0u);
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(commands->Redo());
    EXPECT_FALSE(wire->GetRelease());
    EXPECT_EQ(wire->GetNumberOfSegments(), 2u);
    ASSERT_NE(wire->FindEndPin(), nullptr);
    EXPECT_EQ(wire->FindEndPin()->IsConnectedTo(to), to);

    // A parent in no drawing has no history: the wire is made whole all the same.
    a2dSmrtPtr<a2dCanvasObject> loose = new a2dCanvasObject;
    a2dPin* a = loose->AddPin("a", 0, 0, 0, a2dPinClass::Standard);
    a2dWirePolylineL* made = AsWire(generator->CreateConnectObject(loose.Get(), a, nullptr, true));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->FindBeginPin() && made->FindEndPin());
    EXPECT_EQ(made->FindBeginPin()->IsConnectedTo(a), a);
}

TEST(a2dRouteMethodTest, CycleAndNames)
{
    a2dSmrtPtr<a2dConnectionGenerator> generator = new a2dConnectionGenerator;
    EXPECT_EQ(generator->GetRouteMethod(), GridRouting);
    for (int start = 0; start <= 8; ++start)
    {
        generator->SetRouteMethod(static_cast<a2dRouteMethod>(start));
        for (int i = 0; i < 9; ++i)
            generator->NextRouteMethod();
        EXPECT_EQ(generator->GetRouteMethod(), start);
    }
    generator->SetRouteMethod(StraightSegment);
    generator->NextRouteMethod();
    EXPECT_EQ(generator->GetRouteMethod(), StraightSegmentUnlessPins);
    generator->SetRouteMethod(GridRouting);
    generator->NextRouteMethod();
    EXPECT_EQ(generator->GetRouteMethod(), StraightEndSegment);
    generator->SetRouteMethod(static_cast<a2dRouteMethod>(42));
    EXPECT_EQ(generator->GetRouteMethodName(), "GridRouting");
    generator->NextRouteMethod();
    EXPECT_EQ(generator->GetRouteMethod(), StraightEndSegment);

    EXPECT_EQ(a2dConnectionGenerator::GetRouteMethodName(2), "GridRouting");
    EXPECT_EQ(a2dConnectionGenerator::GetRouteMethodName(9), "GridRouting");
    EXPECT_EQ(a2dConnectionGenerator::GetRouteMethodName(8), "ManhattanEndSegmentsConvertAndStay");
    EXPECT_EQ(a2dConnectionGenerator::GetRouteMethodName(-1), "GridRouting");
}

TEST(a2dGeneratorVariantsTest, PinClassesAndPartnerTables)
{
    a2dPinClass::InitializeStockClasses();
    a2dSmrtPtr<a2dConnectionGeneratorObjectWire> objectWire = new a2dConnectionGeneratorObjectWire;
    a2dSmrtPtr<a2dConnectionGeneratorDirectedFlow> flow = new a2dConnectionGeneratorDirectedFlow;
    typedef a2dConnectionGeneratorDirectedFlow F;

    EXPECT_EQ(a2dConnectionGeneratorObjectWire::Object->CanConnectTo(), a2dConnectionGeneratorObjectWire::Wire);
    EXPECT_EQ(objectWire->GetPinClassForTask(a2dConnectionGeneratorObjectWire::Wire, a2dConnectTask_PinsNearPin),
              a2dConnectionGeneratorObjectWire::Object);
    a2dWirePolylineL* owTemplate = AsWire(objectWire->GetConnectObject());
    EXPECT_EQ(owTemplate->GetWireBeginClass(), a2dConnectionGeneratorObjectWire::Wire);
    EXPECT_EQ(owTemplate->GetStroke().GetColour(), wxColour(100, 250, 100, 255));
    // Its end is an arrow head in the wire's stroke.
    const a2dArrow* head = dynamic_cast<const a2dArrow*>(owTemplate->GetEndObject());
    ASSERT_NE(head, nullptr);
    EXPECT_DOUBLE_EQ(head->GetL1(), 4.0);
    EXPECT_DOUBLE_EQ(head->GetL2(), 0.0);
    EXPECT_DOUBLE_EQ(head->GetBase(), 2.0);
    EXPECT_FALSE(head->GetSpline());
    EXPECT_EQ(head->GetStroke().GetColour(), wxColour(100, 250, 100, 255));

    // Connectable lists in their order; the first answers tasks 5, 6 and 10.
    ASSERT_EQ(F::ObjectInput->GetConnectables().size(), 2u);
    EXPECT_EQ(F::ObjectInput->GetConnectables()[0], F::WireOutput);
    EXPECT_EQ(F::ObjectInput->GetConnectables()[1], F::ObjectOutput);
    EXPECT_EQ(F::WireInput->GetConnectables()[0], F::ObjectOutput);
    EXPECT_EQ(F::WireInput->GetConnectables()[1], F::WireOutput);

    struct Case
    {
        a2dPinClass* pinClass;
        a2dConnectTask task;
        a2dPinClass* answer;
    };
    const Case cases[] = {
        { F::ObjectInput, a2dConnectTask_WireEndAtPoint, F::WireOutput },
        { F::ObjectOutput, a2dConnectTask_PinsNearPin, F::WireInput },
        { F::WireInput, a2dConnectTask_WireEndAtPoint, F::ObjectOutput },
        { F::WireOutput, a2dConnectTask_PinsNearPin, F::ObjectInput },
        { F::WireInput, a2dConnectTask_StartWire, F::ObjectOutput },
        { F::ObjectOutput, a2dConnectTask_MayConnect, F::WireInput },
        { F::ObjectOutput, a2dConnectTask_SearchClass, nullptr },
        { F::ObjectOutput, a2dConnectTask_None, nullptr },
        { a2dPinClass::Standard, a2dConnectTask_WireEndAtPoint, nullptr },
        { nullptr, a2dConnectTask_MayConnect, nullptr },
        { F::ObjectOutput, static_cast<a2dConnectTask>(11), nullptr },
    };
    for (const Case& c : cases)
        A2D_EXPECT_NO_ASSERT(EXPECT_EQ(flow->GetPinClassForTask(c.pinClass, c.task), c.answer)
                             << (c.pinClass ? c.pinClass->GetName() : wxString("null")) << " " << c.task);

    // A second construction registers a second set; lookups by name find the first.
    a2dPinClass* first = F::WireInput;
    a2dSmrtPtr<a2dConnectionGeneratorDirectedFlow> again = new a2dConnectionGeneratorDirectedFlow;
    EXPECT_NE(F::WireInput, first);
    EXPECT_NE(a2dPinClass::FindPinClass("wireinput"), F::WireInput);
}

TEST_F(a2dGeneratorTest, TwoFlowTakesFlowBsTemplateAndRestoresFlowAs)
{
    a2dSmrtPtr<a2dConnectionGeneratorTwoFlow> generator = new a2dConnectionGeneratorTwoFlow;
    typedef a2dConnectionGeneratorTwoFlow T;
    for (a2dConnectTask task : { a2dConnectTask_WireEndAtPoint, a2dConnectTask_PinsNearPin })
        EXPECT_EQ(generator->GetPinClassForTask(T::FlowBwireinput, task), T::FlowBoutput);
    a2dCanvasObject* flowA = generator->GetConnectObject();
    a2dWirePolylineL* flowB = AsWire(generator->GetConnectObjectFlowB());
    ASSERT_NE(flowB, nullptr);
    EXPECT_EQ(flowB->GetStroke().GetColour(), wxColour(25, 0, 25, 255));
    EXPECT_FLOAT_EQ(flowB->GetStroke().GetWidth(), 1.0f);

    a2dPin* out = PinAt(0, T::FlowBoutput);
    a2dPin* in = PinAt(10, T::FlowBinput);
    a2dWirePolylineL* wire = AsWire(generator->CreateConnectObject(m_top, out, in));
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(wire->GetWireBeginClass(), T::FlowBwireinput);
    EXPECT_EQ(wire->GetStroke().GetColour(), wxColour(25, 0, 25, 255));
    EXPECT_EQ(generator->GetConnectObject(), flowA);

    a2dPin* outA = PinAt(0, T::FlowAoutput);
    a2dPin* inA = PinAt(10, T::FlowAinput);
    wire = AsWire(generator->CreateConnectObject(m_top, outA, inA));
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(wire->GetStroke().GetColour(), wxColour(5, 250, 250, 255));
    // Flows never meet.
    EXPECT_EQ(generator->CreateConnectObject(m_top, outA, in), nullptr);
    EXPECT_EQ(generator->GetConnectObject(), flowA);
}

TEST_F(a2dGeneratorTest, PortAtPinPinSearchAndRerouteLists)
{
    a2dSmrtPtr<a2dConnectionGenerator> generator = new a2dConnectionGenerator;
    a2dPin* pin = PinAt(12, a2dPinClass::Standard, 4);
    a2dSmrtPtr<a2dPort> port = generator->CreatePortAtPin(pin, nullptr);
    ASSERT_NE(port.Get(), nullptr);
    EXPECT_EQ(port->GetName(), "1");
    EXPECT_DOUBLE_EQ(port->GetPosX(), 12);
    EXPECT_DOUBLE_EQ(port->GetPosY(), 4);
    EXPECT_EQ(port->GetParPinClass(), a2dPinClass::Standard);
    EXPECT_EQ(port->GetPin()->GetPinClass(), a2dPinClass::Standard);
    EXPECT_EQ(port->GetParent(), nullptr);

    // Another pin at the same place is found, never the pin itself.
    EXPECT_EQ(generator->FindPinsToConnectToPin(m_top, pin, a2dConnectTask_PinsNearPin, 1.0), nullptr);
    a2dPin* other = PinAt(12, a2dPinClass::Standard, 4);
    EXPECT_EQ(generator->FindPinsToConnectToPin(m_top, pin, a2dConnectTask_PinsNearPin, 1.0), other);

    a2dPin* found = generator->FindPinsToConnect(m_top, 12, 4, a2dPinClass::Standard, 1.0);
    EXPECT_TRUE(found == pin || found == other);
    EXPECT_EQ(generator->GetReturnPinClass(), a2dPinClass::Standard);
    EXPECT_EQ(generator->FindPinsToConnect(m_top, 100, 100, a2dPinClass::Standard, 1.0), nullptr);
    EXPECT_EQ(generator->GetReturnPinClass(), nullptr);

    a2dSmrtPtr<a2dWirePolylineL> wire = new a2dWirePolylineL;
    a2dSmrtPtr<a2dCanvasObject> plain = new a2dCanvasObject;
    generator->AddRerouteWire(plain.Get(), m_top);
    generator->AddRerouteWire(wire.Get(), m_top);
    EXPECT_EQ(generator->GetRerouteWires().size(), 1u);
    EXPECT_EQ(generator->GetParent(), m_top);
    a2dCanvasObjectList list;
    list.push_back(plain.Get());
    generator->SetRerouteWires(list, m_top);
    EXPECT_EQ(generator->GetRerouteWires().size(), 2u);
}

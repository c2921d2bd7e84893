// The cameleon commands on the selection: a cameleon made from selected blocks and
// wires in its four modes (ports where wires were cut, the instance wired to the
// former neighbours) and given back exactly by undo; instances cloned onto cameleons
// of their own; instances flattened into their diagrams' objects, and back.
#include "testsupport/a2dTestSupport.h"

#include "a2dCameleonMenuTestSupport.h"
#include "a2dCanvasXmlTestSupport.h"
#include "a2dPolyTestSupport.h"
#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCameleonCommands.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasMenuItems.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dCircle.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPort.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dWirePolylineL.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"
#include "general/a2dWalker_SetProperty.h"

#include <wx/regex.h>

#include <string>
#include <vector>

using namespace a2dCanvasXmlTest;

namespace
{
// Answers the name question with a fixed text and remembers what was asked.
class NameRunner : public a2dUiRunner
{
public:
    NameRunner() : m_previous(a2dGeneralGlobal::SetUiRunner(this)) {}
    ~NameRunner() override { a2dGeneralGlobal::SetUiRunner(m_previous); }

    wxString TextFromUser(const wxString& message, const wxString& caption, const wxString& defaultValue,
                          wxWindow* parent) override
    {
        ++m_asked;
        m_message = message;
        m_caption = caption;
        m_default = defaultValue;
        m_parent = parent;
        return m_answer;
    }

    wxString m_answer = wxS("made");
    wxString m_message, m_caption, m_default;
    wxWindow* m_parent = nullptr;
    int m_asked = 0;

private:
    a2dUiRunner* m_previous;
};

template <class T>
std::vector<T*> ChildrenOf(a2dCanvasObject* object, bool withReleased = false)
{
    std::vector<T*> found;
    if (object && object->GetChildObjectList())
        for (const auto& child : *object->GetChildObjectList())
            if (T* typed = dynamic_cast<T*>(child.Get()))
                if (withReleased || !typed->GetRelease())
                    found.push_back(typed);
    return found;
}

a2dCanvasObject* RootOf(a2dAppear* appearance)
{
    a2dDiagram* diagram = dynamic_cast<a2dDiagram*>(appearance);
    return diagram && diagram->GetDrawing() ? diagram->GetDrawing()->GetRootObject() : nullptr;
}

// Blocks (rectangles with pins) and wires in a drawing with an undo processor.
class a2dCameleonMaskCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a2dPinClass::InitializeStockClasses();
        m_drawing = new a2dDrawing(wxS("cameleons"));
        m_top = m_drawing->GetRootObject();
        a2dTheGeneralGlobal->ClearErrors();
    }

    // A 20 x 10 block at (x, y) with pin "left" at (0, 5) and "right" at (20, 5).
    a2dRect* Block(double x, double y, bool selected)
    {
        a2dRect* block = new a2dRect(x, y, 20, 10);
        m_top->Append(block);
        block->AddPin(wxS("left"), 0, 5, 0, a2dPinClass::Standard);
        block->AddPin(wxS("right"), 20, 5, 0, a2dPinClass::Standard);
        block->SetSelected(selected);
        return block;
    }
    // A wire from pin a to pin b, joined to both.
    a2dWirePolylineL* Wire(a2dPin* a, a2dPin* b, bool selected)
    {
        const wxPoint2DDouble from = a->GetAbsXY();
        const wxPoint2DDouble to = b->GetAbsXY();
        a2dWirePolylineL* wire =
            new a2dWirePolylineL(a2dPolyTest::MakeList({ { from.m_x, from.m_y }, { to.m_x, to.m_y } }));
        m_top->Append(wire);
        wire->AddPin(wxS("begin"), from.m_x, from.m_y, 0, a2dPinClass::Standard)->ConnectTo(a);
        wire->AddPin(wxS("end"), to.m_x, to.m_y, 0, a2dPinClass::Standard)->ConnectTo(b);
        wire->SetSelected(selected);
        return wire;
    }
    static a2dPin* PinOf(a2dCanvasObject* object, const wxString& name)
    {
        return dynamic_cast<a2dPin*>(object->HasPinNamed(name, false));
    }
    a2dCanvasCommandProcessor* Commands() const { return m_drawing->GetCanvasCommandProcessor(); }
    size_t SelectedBelow(a2dCanvasObject* object) const
    {
        size_t count = 0;
        if (object && object->GetChildObjectList())
            for (const auto& child : *object->GetChildObjectList())
                count += (child->GetSelected() ? 1 : 0) + SelectedBelow(child.Get());
        return count;
    }
    // The saved form of the parent. A save leaves its marks, so they go first; the
    // walk does not reach the layer setups of cameleon drawings, so a first save marks
    // them and both forms compared write them as references.
    std::string Saved() const
    {
        SaveXml(*m_top);
        a2dWalker_SetCheck(false).Start(m_top);
        return SaveXml(*m_top);
    }
    double Scale() const { return a2dCanvasGlobals->GetHabitat()->GetCameleonScale(); }

    // One selected block (a) whose right pin is wired to an unselected block (b); a
    // second, unselected wire leaves b. The scene of the cut-wire cases.
    void CutScene()
    {
        m_a = Block(0, 0, true);
        m_b = Block(60, 0, false);
        m_c = Block(120, 0, false);
        m_wire = Wire(PinOf(m_a, wxS("right")), PinOf(m_b, wxS("left")), false);
        Wire(PinOf(m_b, wxS("right")), PinOf(m_c, wxS("left")), false);
    }

    NameRunner m_runner;
    a2dSmrtPtr<a2dDrawing> m_drawing;
    a2dCanvasObject* m_top = nullptr;
    a2dRect* m_a = nullptr;
    a2dRect* m_b = nullptr;
    a2dRect* m_c = nullptr;
    a2dWirePolylineL* m_wire = nullptr;
};
} // namespace

// ----------------------------------------------------------------------------
// a cameleon from the selection
// ----------------------------------------------------------------------------

TEST_F(a2dCameleonMaskCommandsTest, BlocksWithTheirWireMoveWholeWithoutPort)
{
    a2dRect* a = Block(0, 0, true);
    a2dRect* b = Block(60, 0, true);
    a2dRect* away = Block(0, 100, false);
    a2dWirePolylineL* wire = Wire(PinOf(a, wxS("right")), PinOf(b, wxS("left")), true);

    a2dSmrtPtr<a2dCommand_CreateCameleonMask> command =
        new a2dCommand_CreateCameleonMask(m_top, wxEmptyString, a2dCanvasObjectFlags::SELECTED, 1);
    std::vector<a2dSmrtPtr<a2dCameleon>> announced;
    command->Bind(a2dEVT_CAMELEON_ADDED, [&](a2dCameleonEvent& event) {
        announced.push_back(event.GetCameleon());
        EXPECT_EQ(event.GetEventObject(), m_drawing.Get());
    });
    ASSERT_TRUE(Commands()->Submit(command.Get(), true));

    // The name question, proposing the next counter value.
    EXPECT_EQ(m_runner.m_asked, 1);
    EXPECT_EQ(m_runner.m_caption, "Create Cameleon");
    EXPECT_EQ(m_runner.m_message, "Give Name For Created Cameleon:");
    EXPECT_TRUE(wxRegEx(wxS("^cam_[0-9]+$")).Matches(m_runner.m_default)) << m_runner.m_default;
    EXPECT_EQ(m_runner.m_parent, nullptr);

    a2dCameleon* cameleon = command->GetCameleon();
    ASSERT_TRUE(cameleon);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].Get(), cameleon);
    EXPECT_EQ(cameleon->GetName(), "made");
    EXPECT_TRUE(cameleon->GetIgnoreLayer());
    EXPECT_FALSE(cameleon->GetTemplate());
    EXPECT_FALSE(cameleon->GetSymbol(false));

    // The three objects went into the diagram, still joined, no port; shifted so that
    // they start at (s, s).
    a2dCanvasObject* inside = RootOf(cameleon->GetDiagram(false));
    ASSERT_TRUE(inside);
    EXPECT_EQ(ChildrenOf<a2dCanvasObject>(inside).size(), 3u);
    EXPECT_TRUE(ChildrenOf<a2dPort>(inside).empty());
    EXPECT_EQ(inside->IndexOf(a), 0);
    EXPECT_EQ(inside->IndexOf(wire), 2);
    EXPECT_TRUE(PinOf(a, wxS("right"))->IsConnectedTo(wire->FindBeginPin()));
    EXPECT_TRUE(PinOf(b, wxS("left"))->IsConnectedTo(wire->FindEndPin()));
    const double s = 10.0 * Scale();
    const a2dBoundingBox box = inside->GetCalculatedBoundingBox(1);
    EXPECT_NEAR(box.GetMinX(), s, 1e-9);
    EXPECT_NEAR(box.GetMinY(), s, 1e-9);
    EXPECT_EQ(a->GetRoot(), cameleon->GetDiagram(false)->GetDrawing());

    // In the parent: the object left out and the instance, without pins.
    ASSERT_EQ(ChildrenOf<a2dCanvasObject>(m_top).size(), 2u);
    EXPECT_EQ(m_top->IndexOf(away), 0);
    a2dCameleonInst* instance = dynamic_cast<a2dCameleonInst*>(command->GetInstance());
    ASSERT_TRUE(instance);
    EXPECT_EQ(m_top->IndexOf(instance), 1);
    EXPECT_EQ(instance->GetName(), "ref1");
    EXPECT_EQ(instance->GetAppearance(), cameleon->GetDiagram(false));
    EXPECT_EQ(instance->GetRoot(), m_drawing.Get());
    EXPECT_TRUE(ChildrenOf<a2dParPin>(instance).empty());
    EXPECT_EQ(SelectedBelow(m_top), 0u);
}

TEST_F(a2dCameleonMaskCommandsTest, CutWireGetsAPortAndTheInstanceTakesItsEnd)
{
    CutScene();
    const wxPoint2DDouble at = PinOf(m_a, wxS("right"))->GetAbsXY();
    a2dPin* wireBegin = m_wire->FindBeginPin();

    a2dSmrtPtr<a2dCommand_CreateCameleonMask> command =
        new a2dCommand_CreateCameleonMask(m_top, wxS("given"), a2dCanvasObjectFlags::SELECTED, 1);
    ASSERT_TRUE(Commands()->Submit(command.Get(), true));
    a2dCameleon* cameleon = command->GetCameleon();
    ASSERT_TRUE(cameleon);
    // A given name wins over the answer.
    EXPECT_EQ(cameleon->GetName(), "given");

    a2dCanvasObject* inside = RootOf(cameleon->GetDiagram(false));
    const std::vector<a2dPort*> ports = ChildrenOf<a2dPort>(inside);
    ASSERT_EQ(ports.size(), 1u);
    a2dPort* port = ports[0];
    EXPECT_EQ(port->GetName(), "1");
    // Made at the inner pin and moved with the block.
    const double s = 10.0 * Scale();
    const a2dBoundingBox box = inside->GetCalculatedBoundingBox(1);
    EXPECT_NEAR(port->GetPosX() - m_a->GetPosX(), at.m_x, 1e-9);
    EXPECT_NEAR(port->GetPosY() - m_a->GetPosY(), at.m_y, 1e-9);
    EXPECT_NEAR(box.GetMinX(), s, 1e-9);
    a2dPin* inner = PinOf(m_a, wxS("right"));
    ASSERT_TRUE(port->GetPin());
    EXPECT_TRUE(inner->IsConnectedTo(port->GetPin()));
    EXPECT_FALSE(inner->IsConnectedTo(wireBegin));
    // The first instance took the connection over; the port forgot it.
    EXPECT_EQ(a2dPort::PROPID_wasConnectedTo->GetPropertyValue(port).Get(), nullptr);

    a2dCameleonInst* instance = dynamic_cast<a2dCameleonInst*>(command->GetInstance());
    ASSERT_TRUE(instance);
    const std::vector<a2dParPin*> pins = ChildrenOf<a2dParPin>(instance);
    ASSERT_EQ(pins.size(), 1u);
    EXPECT_EQ(pins[0]->GetPort(), port);
    EXPECT_TRUE(pins[0]->IsConnectedTo(wireBegin));
    EXPECT_EQ(wireBegin->GetConnectedPinsNr(), 1u);
    // The wire and the blocks outside stay.
    EXPECT_GE(m_top->IndexOf(m_wire), 0);
    EXPECT_GE(m_top->IndexOf(m_b), 0);
    EXPECT_EQ(SelectedBelow(m_top), 0u);
}

TEST_F(a2dCameleonMaskCommandsTest, OneInnerPinWithTwoOutsideJoinsGivesTwoPortsNamedOne)
{
    CutScene();
    // A second wire from the same pin of a to c.
    Wire(PinOf(m_a, wxS("right")), PinOf(m_c, wxS("left")), false);
    const std::string before = Saved();

    a2dSmrtPtr<a2dCommand_CreateCameleonMask> command =
        new a2dCommand_CreateCameleonMask(m_top, wxEmptyString, a2dCanvasObjectFlags::SELECTED, 0);
    ASSERT_TRUE(Commands()->Submit(command.Get(), true));
    a2dSymbol* symbol = command->GetCameleon()->GetSymbol(false);
    ASSERT_TRUE(symbol);
    const std::vector<a2dPort*> ports = ChildrenOf<a2dPort>(RootOf(symbol));
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_EQ(ports[0]->GetName(), "1");
    EXPECT_EQ(ports[1]->GetName(), "1");
    EXPECT_EQ(ChildrenOf<a2dParPin>(command->GetInstance()).size(), 2u);

    // Both cuts are joined again, in their old order.
    ASSERT_TRUE(Commands()->Undo());
    EXPECT_EQ(Saved(), before);
}

// Modes 0, 1 and 3 place an instance of the holding symbol, the diagram and the
// generated symbol; every mode leaves nothing selected and undoes exactly.
TEST_F(a2dCameleonMaskCommandsTest, ModesUndoToTheSavedFormAndRedo)
{
    struct Case
    {
        int mode;
        const char* holding; // class of the appearance that takes the objects
        bool generatedSymbol;
        bool instance;
    };
    const Case cases[] = {
        { 0, "a2dSymbol", false, true },
        { 1, "a2dDiagram", false, true },
        { 2, "a2dDiagram", false, false },
        { 3, "a2dDiagram", true, true },
        { 7, "a2dDiagram", false, false },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        SetUp();
        CutScene();
        a2dPin* wireBegin = m_wire->FindBeginPin();
        const std::string before = Saved();
        const size_t childrenBefore = ChildrenOf<a2dCanvasObject>(m_top).size();

        a2dSmrtPtr<a2dCommand_CreateCameleonMask> command =
            new a2dCommand_CreateCameleonMask(m_top, wxEmptyString, a2dCanvasObjectFlags::SELECTED, c.mode);
        ASSERT_TRUE(Commands()->Submit(command.Get(), true));
        a2dSmrtPtr<a2dCameleon> cameleon = command->GetCameleon();
        ASSERT_TRUE(cameleon);
        a2dAppear* holding = cameleon->FindAppearanceByClassName(c.holding);
        ASSERT_TRUE(holding);
        EXPECT_GE(RootOf(holding)->IndexOf(m_a), 0);
        EXPECT_EQ(cameleon->GetSymbol(false) != nullptr, c.mode == 0 || c.mode == 3);
        EXPECT_EQ(SelectedBelow(m_top), 0u);
        EXPECT_EQ(command->GetInstance() != nullptr, c.instance);
        if (c.instance)
        {
            a2dCameleonInst* instance = dynamic_cast<a2dCameleonInst*>(command->GetInstance());
            ASSERT_TRUE(instance);
            EXPECT_EQ(instance->GetAppearance(),
                      c.generatedSymbol ? cameleon->GetSymbol(false) : dynamic_cast<a2dDiagram*>(holding));
            const std::vector<a2dParPin*> pins = ChildrenOf<a2dParPin>(instance);
            ASSERT_EQ(pins.size(), 1u);
            EXPECT_TRUE(pins[0]->IsConnectedTo(wireBegin));
        }
        else
            EXPECT_EQ(wireBegin->GetConnectedPinsNr(), 0u);
        if (c.generatedSymbol)
        {
            // One port built from the diagram's port, and its frame.
            a2dCanvasObject* symbolRoot = RootOf(cameleon->GetSymbol(false));
            EXPECT_EQ(ChildrenOf<a2dPort>(symbolRoot).size(), 1u);
            EXPECT_EQ(ChildrenOf<a2dRect>(symbolRoot).size(), 1u);
        }
        if (c.mode == 2)
        {
            // A template; the parent got clones of all it holds, the port included,
            // lying where the contents lie; the cut wire stays cut.
            EXPECT_TRUE(cameleon->GetTemplate());
            const size_t held = ChildrenOf<a2dCanvasObject>(RootOf(holding)).size();
            EXPECT_EQ(held, 2u);
            EXPECT_EQ(ChildrenOf<a2dCanvasObject>(m_top).size(), childrenBefore - 1 + held);
            EXPECT_EQ(ChildrenOf<a2dPort>(m_top).size(), 1u);
            a2dBoundingBox clones;
            for (a2dCanvasObject* child : ChildrenOf<a2dCanvasObject>(m_top))
                if (child->GetRoot() == m_drawing.Get() && !dynamic_cast<a2dWirePolylineL*>(child) &&
                    child != m_b && child != m_c)
                    clones.Expand(child->GetCalculatedBoundingBox(1));
            EXPECT_NEAR(clones.GetMinX(), 10.0 * Scale(), 1e-9);
            EXPECT_NEAR(clones.GetMinY(), 10.0 * Scale(), 1e-9);
        }

        ASSERT_TRUE(Commands()->Undo());
        EXPECT_EQ(Saved(), before);
        EXPECT_TRUE(m_a->GetSelected());
        EXPECT_EQ(m_a->GetRoot(), m_drawing.Get());
        EXPECT_TRUE(PinOf(m_a, wxS("right"))->IsConnectedTo(wireBegin));
        EXPECT_EQ(wireBegin->GetConnectedPinsNr(), 1u);
        EXPECT_EQ(PinOf(m_a, wxS("right"))->GetConnectedPinsNr(), 1u);
        // Nothing of the cameleon is left in the parent.
        EXPECT_TRUE(ChildrenOf<a2dCameleonInst>(m_top, true).empty());
        EXPECT_TRUE(ChildrenOf<a2dPort>(m_top, true).empty());
        EXPECT_EQ(ChildrenOf<a2dCanvasObject>(m_top, true).size(), childrenBefore);

        // Redo makes a new cameleon of the same objects.
        ASSERT_TRUE(Commands()->Redo());
        ASSERT_TRUE(command->GetCameleon());
        EXPECT_NE(command->GetCameleon(), cameleon.Get());
        EXPECT_GE(RootOf(command->GetCameleon()->FindAppearanceByClassName(c.holding))->IndexOf(m_a), 0);
        EXPECT_EQ(m_top->IndexOf(m_a), -1);
        EXPECT_EQ(SelectedBelow(m_top), 0u);
        ASSERT_TRUE(Commands()->Undo());
        EXPECT_EQ(Saved(), before);
    }
}

namespace
{
// Makes ports without their pin.
class PinlessPortGenerator : public a2dConnectionGenerator
{
public:
    a2dPort* CreatePortAtPin(a2dPin*, a2dPin*) override { return new a2dPort(); }
};
} // namespace

TEST_F(a2dCameleonMaskCommandsTest, APortWithoutPinAssertsAndUndoStillJoins)
{
    a2dHabitat* habitat = a2dCanvasGlobals->GetHabitat();
    const a2dSmrtPtr<a2dConnectionGenerator> previous = habitat->GetConnectionGenerator();
    habitat->SetConnectionGenerator(new PinlessPortGenerator);
    CutScene();
    a2dPin* wireBegin = m_wire->FindBeginPin();
    const std::string before = Saved();

    a2dSmrtPtr<a2dCommand_CreateCameleonMask> command =
        new a2dCommand_CreateCameleonMask(m_top, wxEmptyString, a2dCanvasObjectFlags::SELECTED, 1);
    A2D_EXPECT_ASSERT(Commands()->Submit(command.Get(), true), "connect pin should not be NULL");
    habitat->SetConnectionGenerator(previous.Get());
    // The cut is made, the instance still takes the wire end.
    EXPECT_EQ(PinOf(m_a, wxS("right"))->GetConnectedPinsNr(), 0u);
    ASSERT_TRUE(command->GetInstance());
    const std::vector<a2dParPin*> pins = ChildrenOf<a2dParPin>(command->GetInstance());
    ASSERT_EQ(pins.size(), 1u);
    EXPECT_TRUE(pins[0]->IsConnectedTo(wireBegin));

    ASSERT_TRUE(Commands()->Undo());
    EXPECT_EQ(Saved(), before);
}

TEST_F(a2dCameleonMaskCommandsTest, ObjectsGoBackToTheirPlacesAmongOthers)
{
    a2dRect* first = Block(0, 0, false);
    a2dRect* second = Block(30, 0, true);
    a2dRect* third = Block(60, 0, false);
    a2dRect* fourth = Block(90, 0, true);
    // Released children do not count for the places (the update of Do removes them).
    a2dRect* released = Block(0, 50, false);
    released->SetRelease(true);
    const a2dCanvasObjectPtr hold = released;
    m_top->GetChildObjectList()->RemoveFirst(released);
    m_top->Insert(0, released, false);
    Wire(PinOf(second, wxS("right")), PinOf(third, wxS("left")), false);
    Wire(PinOf(third, wxS("right")), PinOf(fourth, wxS("left")), false);

    a2dSmrtPtr<a2dCommand_CreateCameleonMask> command =
        new a2dCommand_CreateCameleonMask(m_top, wxEmptyString, a2dCanvasObjectFlags::SELECTED, 3);
    ASSERT_TRUE(Commands()->Submit(command.Get(), true));
    EXPECT_EQ(command->GetPositions(), (std::vector<long>{ 1, 3 }));
    EXPECT_EQ(ChildrenOf<a2dParPin>(command->GetInstance()).size(), 2u);
    EXPECT_EQ(m_top->IndexOf(released), -1);
    const std::string done = Saved();
    ASSERT_TRUE(Commands()->Undo());
    EXPECT_EQ(m_top->IndexOf(first), 0);
    EXPECT_EQ(m_top->IndexOf(second), 1);
    EXPECT_EQ(m_top->IndexOf(third), 2);
    EXPECT_EQ(m_top->IndexOf(fourth), 3);
    EXPECT_TRUE(PinOf(fourth, wxS("left"))->IsConnectedTo(nullptr));
    // Redo and undo again reach the same two states.
    const std::string undone = Saved();
    ASSERT_TRUE(Commands()->Redo());
    EXPECT_EQ(ChildrenOf<a2dParPin>(command->GetInstance()).size(), 2u);
    ASSERT_TRUE(Commands()->Undo());
    EXPECT_EQ(Saved(), undone);
    EXPECT_NE(done, undone);
}

TEST_F(a2dCameleonMaskCommandsTest, NothingSelectedGivesAnEmptyCameleonAndAnInstance)
{
    Block(0, 0, false);
    m_runner.m_answer = wxEmptyString;
    a2dSmrtPtr<a2dCommand_CreateCameleonMask> command =
        new a2dCommand_CreateCameleonMask(m_top, wxEmptyString, a2dCanvasObjectFlags::SELECTED, 0);
    ASSERT_TRUE(Commands()->Submit(command.Get(), true));
    EXPECT_EQ(m_runner.m_asked, 1);
    ASSERT_TRUE(command->GetCameleon());
    // Cancel gives the empty name.
    EXPECT_EQ(command->GetCameleon()->GetName(), "");
    EXPECT_TRUE(ChildrenOf<a2dCanvasObject>(RootOf(command->GetCameleon()->GetSymbol(false))).empty());
    ASSERT_TRUE(command->GetInstance());
    EXPECT_TRUE(ChildrenOf<a2dParPin>(command->GetInstance()).empty());
}

TEST_F(a2dCameleonMaskCommandsTest, ACopyKeepsTheMode)
{
    CutScene();
    a2dSmrtPtr<a2dCommand_CreateCameleonMask> command =
        new a2dCommand_CreateCameleonMask(m_top, wxS("kept"), a2dCanvasObjectFlags::SELECTED, 3);
    a2dSmrtPtr<a2dCommand_CreateCameleonMask> copy(
        dynamic_cast<a2dCommand_CreateCameleonMask*>(command->Clone(a2dObject::clone_flat)));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetMode(), 3);
    ASSERT_TRUE(Commands()->Submit(copy.Get(), true));
    ASSERT_TRUE(copy->GetCameleon());
    EXPECT_EQ(copy->GetCameleon()->GetName(), "kept");
    EXPECT_TRUE(copy->GetCameleon()->GetSymbol(false));
    EXPECT_TRUE(copy->GetCameleon()->GetDiagram(false));
}

TEST_F(a2dCameleonMaskCommandsTest, AParentWithoutChildrenEndsBeforeTheQuestion)
{
    a2dSmrtPtr<a2dCanvasObject> empty = new a2dCanvasObject();
    a2dSmrtPtr<a2dCommand_CreateCameleonMask> command =
        new a2dCommand_CreateCameleonMask(empty.Get(), wxEmptyString, a2dCanvasObjectFlags::SELECTED, 1);
    EXPECT_TRUE(command->Do());
    EXPECT_EQ(m_runner.m_asked, 0);
    EXPECT_FALSE(command->GetCameleon());
    EXPECT_TRUE(command->Undo());
}

// ----------------------------------------------------------------------------
// cloning and flattening instances
// ----------------------------------------------------------------------------

namespace
{
// A cameleon whose diagram holds a rectangle, a circle and a rectangle, and a port "p"
// at (0, 0) when asked.
a2dSmrtPtr<a2dCameleon> ThreeObjectCameleon(bool withPort)
{
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon(wxS("three"));
    a2dDiagram* diagram = cameleon->GetDiagram(true);
    diagram->GetDrawing()->Append(new a2dRect(0, 0, 40, 20));
    diagram->GetDrawing()->Append(new a2dCircle(50, 10, 5));
    diagram->GetDrawing()->Append(new a2dRect(60, 0, 10, 10));
    if (withPort)
        diagram->GetDrawing()->Append(new a2dPort(diagram->GetDrawing()->GetRootObject(), 0, 0, wxS("p"),
                                                  a2dPinClass::Standard, a2dPinClass::Standard));
    return cameleon;
}
} // namespace

TEST_F(a2dCameleonMaskCommandsTest, CloneGivesEachInstanceItsOwnCameleon)
{
    a2dSmrtPtr<a2dCameleon> cameleon = ThreeObjectCameleon(false);
    a2dDiagram* diagram = cameleon->GetDiagram(false);
    a2dCameleonInst* first = new a2dCameleonInst(0, 0, diagram);
    a2dCameleonInst* second = new a2dCameleonInst(200, 100, diagram);
    m_top->Append(first);
    m_top->Append(second);
    a2dRect* plain = Block(0, 300, true);
    first->SetSelected(true);
    second->SetSelected(true);
    const double width = first->GetBbox().GetWidth();
    ASSERT_GT(width, 0.0);

    a2dSmrtPtr<a2dCommand_CloneCameleonFromInstMask> command =
        new a2dCommand_CloneCameleonFromInstMask(m_top, a2dCanvasObjectFlags::SELECTED);
    ASSERT_TRUE(Commands()->Submit(command.Get(), true));
    const std::vector<a2dCameleonInst*> all = ChildrenOf<a2dCameleonInst>(m_top);
    ASSERT_EQ(all.size(), 4u);
    // Only the instances stay listed.
    ASSERT_EQ(command->GetObjects()->size(), 2u);
    EXPECT_EQ(command->GetObjects()->front(), first);
    ASSERT_EQ(command->GetClones()->size(), 2u);
    a2dCameleonInst* copies[] = { all[2], all[3] };
    a2dCameleonInst* sources[] = { first, second };
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        a2dCameleonInst* copy = copies[i];
        EXPECT_EQ(command->GetClones()->IndexOf(copy), i);
        ASSERT_TRUE(copy->GetCameleon());
        EXPECT_NE(copy->GetCameleon(), cameleon.Get());
        EXPECT_NE(copy->GetAppearance(), diagram);
        EXPECT_NEAR(copy->GetPosX(), sources[i]->GetPosX() + width / 10.0, 1e-9);
        EXPECT_NEAR(copy->GetPosY(), sources[i]->GetPosY() + width / 10.0, 1e-9);
        EXPECT_TRUE(copy->GetSelected());
        EXPECT_FALSE(sources[i]->GetSelected());
    }
    EXPECT_NE(copies[0]->GetCameleon(), copies[1]->GetCameleon());
    EXPECT_TRUE(wxRegEx(wxS("^ref_[0-9]+$")).Matches(copies[0]->GetName())) << copies[0]->GetName();
    EXPECT_EQ(copies[0]->GetName(), copies[1]->GetName());
    EXPECT_TRUE(plain->GetSelected());

    // Undo flags the copies for release; redo makes new ones under a new name.
    const wxString firstName = copies[0]->GetName();
    a2dSmrtPtr<a2dCanvasObject> undone = copies[0];
    ASSERT_TRUE(Commands()->Undo());
    EXPECT_TRUE(copies[0]->GetRelease());
    EXPECT_TRUE(copies[1]->GetRelease());
    EXPECT_TRUE(command->GetObjects()->empty());
    first->SetSelected(true);
    ASSERT_TRUE(Commands()->Redo());
    ASSERT_EQ(command->GetClones()->size(), 1u);
    EXPECT_NE(command->GetClones()->front()->GetName(), firstName);
    EXPECT_EQ(command->GetClones()->IndexOf(undone.Get()), -1);
}

TEST_F(a2dCameleonMaskCommandsTest, CloneWithoutInstanceAddsNothing)
{
    Block(0, 0, true);
    a2dSmrtPtr<a2dCommand_CloneCameleonFromInstMask> command =
        new a2dCommand_CloneCameleonFromInstMask(m_top, a2dCanvasObjectFlags::SELECTED);
    ASSERT_TRUE(Commands()->Submit(command.Get(), true));
    EXPECT_EQ(ChildrenOf<a2dCanvasObject>(m_top).size(), 1u);
    EXPECT_TRUE(command->GetObjects()->empty());
    EXPECT_TRUE(command->GetClones()->empty());
}

TEST_F(a2dCameleonMaskCommandsTest, FlattenPutsTheDiagramObjectsAtTheInstanceAndUndoes)
{
    a2dSmrtPtr<a2dCameleon> cameleon = ThreeObjectCameleon(false);
    a2dRect* before1 = Block(0, 300, false);
    a2dCameleonInst* instance = new a2dCameleonInst(100, 50, cameleon->GetDiagram(false));
    m_top->Append(instance);
    a2dRect* selectedPlain = Block(0, 400, true);
    instance->SetSelected(true);
    const std::string before = Saved();

    a2dSmrtPtr<a2dCommand_FlattenCameleonMask> command =
        new a2dCommand_FlattenCameleonMask(m_top, a2dCanvasObjectFlags::SELECTED);
    ASSERT_TRUE(Commands()->Submit(command.Get(), true));
    EXPECT_TRUE(instance->GetRelease());
    EXPECT_FALSE(selectedPlain->GetRelease());
    EXPECT_EQ(command->GetPositions(), (std::vector<long>{ 1, 2 }));
    const std::vector<a2dCanvasObject*> children = ChildrenOf<a2dCanvasObject>(m_top);
    ASSERT_EQ(children.size(), 5u);
    EXPECT_EQ(children[0], before1);
    // The three copies, moved by the instance's position.
    ASSERT_TRUE(dynamic_cast<a2dRect*>(children[2]));
    ASSERT_TRUE(dynamic_cast<a2dCircle*>(children[3]));
    ASSERT_TRUE(dynamic_cast<a2dRect*>(children[4]));
    EXPECT_DOUBLE_EQ(children[2]->GetPosX(), 100.0);
    EXPECT_DOUBLE_EQ(children[2]->GetPosY(), 50.0);
    EXPECT_DOUBLE_EQ(children[3]->GetPosX(), 150.0);
    EXPECT_DOUBLE_EQ(children[4]->GetPosX(), 160.0);

    ASSERT_TRUE(Commands()->Undo());
    EXPECT_FALSE(instance->GetRelease());
    EXPECT_EQ(ChildrenOf<a2dCanvasObject>(m_top, true).size(), 3u);
    EXPECT_EQ(m_top->IndexOf(instance), 1);
    EXPECT_EQ(Saved(), before);
    EXPECT_TRUE(command->GetObjects()->empty());

    // Redo flattens again.
    ASSERT_TRUE(Commands()->Redo());
    EXPECT_TRUE(instance->GetRelease());
    EXPECT_EQ(ChildrenOf<a2dCanvasObject>(m_top).size(), 5u);
}

TEST_F(a2dCameleonMaskCommandsTest, FlattenUndoAfterTheDrawingRemovedTheInstance)
{
    a2dSmrtPtr<a2dCameleon> cameleon = ThreeObjectCameleon(true);
    Block(0, 300, false);
    a2dCameleonInst* instance = new a2dCameleonInst(100, 50, cameleon->GetDiagram(false));
    m_top->Append(instance);
    a2dRect* other = Block(0, 400, false);
    a2dParPin* pin = ChildrenOf<a2dParPin>(instance).at(0);
    a2dWirePolylineL* wire = Wire(pin, PinOf(other, wxS("left")), false);
    instance->SetSelected(true);
    const std::string before = Saved();
    a2dSmrtPtr<a2dCanvasObject> hold = instance;

    a2dSmrtPtr<a2dCommand_FlattenCameleonMask> command =
        new a2dCommand_FlattenCameleonMask(m_top, a2dCanvasObjectFlags::SELECTED);
    ASSERT_TRUE(Commands()->Submit(command.Get(), true));
    // Three objects and the port.
    EXPECT_EQ(ChildrenOf<a2dCanvasObject>(m_top).size(), 3u + 4u);
    m_top->RemoveReleasedChilds();
    EXPECT_EQ(m_top->IndexOf(instance), -1);
    EXPECT_FALSE(pin->IsConnectedTo(wire->FindBeginPin()));

    ASSERT_TRUE(Commands()->Undo());
    EXPECT_EQ(m_top->IndexOf(instance), 1);
    EXPECT_FALSE(instance->GetRelease());
    EXPECT_EQ(instance->GetRoot(), m_drawing.Get());
    EXPECT_TRUE(pin->IsConnectedTo(wire->FindBeginPin()));
    EXPECT_EQ(Saved(), before);
}

// ----------------------------------------------------------------------------
// the drawing menu
// ----------------------------------------------------------------------------

namespace
{
class MenuRunner : public a2dUiRunner
{
public:
    MenuRunner() : m_previous(a2dGeneralGlobal::SetUiRunner(this)) {}
    ~MenuRunner() override { a2dGeneralGlobal::SetUiRunner(m_previous); }
    wxString TextFromUser(const wxString&, const wxString&, const wxString& defaultValue, wxWindow*) override
    {
        return defaultValue;
    }

private:
    a2dUiRunner* m_previous;
};
typedef a2dCameleonMenuScene<MenuRunner> MenuScene;
} // namespace

TEST(a2dCameleonMaskMenuTest, SelectedItemsSubmitTheCommandsOnTheShownObject)
{
    a2dPinClass::InitializeStockClasses();
    struct Case
    {
        const a2dMenuIdItem& item;
        int mode;
    };
    const Case cases[] = {
        { CmdMenu_Selected_CameleonSymbol(), 0 },
        { CmdMenu_Selected_CameleonDiagram(), 1 },
        { CmdMenu_Selected_CameleonSymbolDiagram(), 3 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        MenuScene scene;
        a2dCanvasObject* top = scene.drawing->GetRootObject();
        a2dRect* rect = new a2dRect(0, 0, 10, 10);
        top->Append(rect);
        rect->SetSelected(true);
        EXPECT_TRUE(scene.Select(c.item));
        a2dCommand_CreateCameleonMask* command = dynamic_cast<a2dCommand_CreateCameleonMask*>(
            scene.drawing->GetCanvasCommandProcessor()->GetCurrentCommand());
        ASSERT_TRUE(command);
        EXPECT_EQ(command->GetMode(), c.mode);
        EXPECT_EQ(top->IndexOf(rect), -1);
        EXPECT_EQ(ChildrenOf<a2dCameleonInst>(top).size(), 1u);

        // Undo and redo drop the shown selection first; redo still takes the rectangle.
        a2dCanvasCommandProcessor* processor = scene.drawing->GetCanvasCommandProcessor();
        ASSERT_TRUE(processor->Undo());
        EXPECT_EQ(top->IndexOf(rect), 0);
        EXPECT_TRUE(rect->GetSelected());
        EXPECT_TRUE(ChildrenOf<a2dCameleonInst>(top).empty());
        ASSERT_TRUE(processor->Redo());
        EXPECT_EQ(top->IndexOf(rect), -1);
        ASSERT_TRUE(command->GetCameleon());
        EXPECT_GE(RootOf(command->GetCameleon()->FindAppearanceByClassName(c.mode == 0 ? "a2dSymbol" : "a2dDiagram"))
                      ->IndexOf(rect),
                  0);
    }

    {
        MenuScene scene;
        a2dCanvasObject* top = scene.drawing->GetRootObject();
        a2dSmrtPtr<a2dCameleon> cameleon = ThreeObjectCameleon(false);
        a2dCameleonInst* instance = new a2dCameleonInst(0, 0, cameleon->GetDiagram(false));
        top->Append(instance);
        instance->SetSelected(true);
        EXPECT_TRUE(scene.Select(CmdMenu_Selected_CloneCameleonFromInst()));
        EXPECT_TRUE(dynamic_cast<a2dCommand_CloneCameleonFromInstMask*>(
            scene.drawing->GetCanvasCommandProcessor()->GetCurrentCommand()));
        const std::vector<a2dCameleonInst*> instances = ChildrenOf<a2dCameleonInst>(top);
        ASSERT_EQ(instances.size(), 2u);
        instances[0]->SetSelected(true);
        instances[1]->SetSelected(false);
        EXPECT_TRUE(scene.Select(CmdMenu_Selected_FlattenCameleon()));
        EXPECT_TRUE(dynamic_cast<a2dCommand_FlattenCameleonMask*>(
            scene.drawing->GetCanvasCommandProcessor()->GetCurrentCommand()));
        EXPECT_TRUE(instance->GetRelease());
        EXPECT_FALSE(instances[1]->GetRelease());
    }
}

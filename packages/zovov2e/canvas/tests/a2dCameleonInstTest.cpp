// Cameleon instances and visible parameters: what an instance draws, its parameter
// pins following the ports, the copy rules, walks (also through a cameleon that
// contains itself), the XML form, the edit and replace commands, and the texts that
// show an instance's parameter values.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"
#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCameleonCommands.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPort.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dVisibleParameter.h"
#include "canvas/a2dWalker_FindCameleonInst.h"
#include "canvas/a2dWalker_SetRoot.h"
#include "general/a2dComEvent.h"
#include "general/a2dRefMap.h"

#include <string>
#include <vector>

using namespace a2dCanvasXmlTest;

namespace
{
a2dCanvasObject* Root(a2dDrawing* drawing)
{
    return drawing->GetRootObject();
}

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

a2dPort* AddPort(a2dDrawing* drawing, double x, double y, const wxString& name)
{
    a2dPort* port = new a2dPort(Root(drawing), x, y, name, a2dPinClass::Standard, a2dPinClass::Standard);
    drawing->Append(port);
    return port;
}

a2dParPin* PinNamed(a2dCanvasObject* instance, const wxString& name)
{
    for (a2dParPin* pin : ChildrenOf<a2dParPin>(instance))
        if (pin->GetName() == name)
            return pin;
    return nullptr;
}

// A cameleon with a symbol of two ports, "a" at (0, 0) and "b" at (10, 0).
struct Fixture
{
    Fixture()
    {
        a2dPinClass::InitializeStockClasses();
        cameleon = new a2dCameleon("c");
        symbol = cameleon->GetSymbol(true);
        a = AddPort(symbol->GetDrawing(), 0, 0, "a");
        b = AddPort(symbol->GetDrawing(), 10, 0, "b");
    }
    a2dSmrtPtr<a2dCameleon> cameleon;
    a2dSymbol* symbol;
    a2dPort* a;
    a2dPort* b;
};

// Counts the objects of a class the walk reaches.
class CountingWalker : public a2dWalkerIOHandler
{
public:
    explicit CountingWalker(const wxString& className) : m_className(className) {}
    bool WalkTask(wxObject*, wxObject* object, int event) override
    {
        if (event == a2dWalker_CanvasObjectStart && object->GetClassInfo()->GetClassName() == m_className)
            ++m_count;
        return event != a2dWalker_CanvasObjectAfterChildren;
    }
    wxString m_className;
    int m_count = 0;
};

class ExposedParameter : public a2dVisibleParameter
{
public:
    using a2dVisibleParameter::a2dVisibleParameter;
    using a2dVisibleParameter::DoEndEdit;
};
} // namespace

TEST(a2dCameleonInstTest, WithoutAppearanceACrossAPointAndNoHit)
{
    a2dSmrtPtr<a2dCameleonInst> instance = new a2dCameleonInst(10, 20, wxString("nothing"));
    EXPECT_EQ(instance->GetCameleon(), nullptr);
    EXPECT_EQ(instance->GetUnTransformedBbox(), a2dBoundingBox(0, 0));
    EXPECT_EQ(instance->PushInTest(nullptr), instance.Get());

    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, drawer);
    a2dIterC ic(part.Get(), 0);
    instance->Render(ic, 1);
    std::vector<RecordingDrawer::Call> lines;
    for (const auto& call : drawer->m_calls)
        if (call.m_what == "line")
            lines.push_back(call);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].m_pixel);
    // 7 pixels wide and high about the device point of the origin.
    EXPECT_DOUBLE_EQ(lines[0].m_x2 - lines[0].m_x1, 7.0);
    EXPECT_DOUBLE_EQ(lines[0].m_y1, lines[0].m_y2);
    EXPECT_DOUBLE_EQ(lines[1].m_y1 - lines[1].m_y2, 7.0);
    EXPECT_DOUBLE_EQ(lines[1].m_x1, lines[0].m_x1 + 3.0);

    a2dHitEvent hit(10, 20);
    ic.SetHitMarginWorld(5);
    EXPECT_EQ(instance->IsHitWorld(ic, hit), nullptr);
}

TEST(a2dCameleonInstTest, PinsFollowAddedMovedAndDeletedPorts)
{
    Fixture f;
    a2dSmrtPtr<a2dCameleonInst> instance = new a2dCameleonInst(100, 100, f.symbol);
    EXPECT_EQ(instance->GetCameleon(), f.cameleon.Get());
    ASSERT_EQ(ChildrenOf<a2dParPin>(instance.Get()).size(), 2u);
    a2dParPin* pinB = PinNamed(instance.Get(), "b");
    ASSERT_NE(pinB, nullptr);
    EXPECT_EQ(pinB->GetPort(), f.b);
    EXPECT_DOUBLE_EQ(pinB->GetPosX(), 10.0);
    a2dSmrtPtr<a2dPin> outside = new a2dPin(nullptr, "outside", a2dPinClass::Standard, 0, 0);
    pinB->ConnectTo(outside.Get());

    // The first check after loading or construction always synchronises.
    CountingWalker walker("none");
    instance->DependencyPending(walker);
    const wxDateTime synced = instance->GetSyncTime();
    EXPECT_TRUE(synced.IsValid());

    a2dPort* c = AddPort(f.symbol->GetDrawing(), 0, 30, "c");
    f.a->SetPosXY(0, 5, false);
    f.b->SetRelease(true);
    // Nothing happens until the cameleon is newer than the instance.
    f.cameleon->SetModificationTime(wxDateTime(1, wxDateTime::Jan, 2000));
    instance->DependencyPending(walker);
    EXPECT_EQ(PinNamed(instance.Get(), "c"), nullptr);

    f.cameleon->Touch();
    f.cameleon->SetModificationTime(f.cameleon->GetModificationTime() + wxTimeSpan::Hours(1));
    instance->DependencyPending(walker);
    a2dParPin* pinC = PinNamed(instance.Get(), "c");
    ASSERT_NE(pinC, nullptr);
    EXPECT_EQ(pinC->GetPort(), c);
    EXPECT_DOUBLE_EQ(pinC->GetPosY(), 30.0);
    EXPECT_DOUBLE_EQ(PinNamed(instance.Get(), "a")->GetPosY(), 5.0);
    EXPECT_EQ(PinNamed(instance.Get(), "b"), nullptr);
    EXPECT_TRUE(pinB->GetRelease());
    EXPECT_EQ(outside->IsConnectedTo(pinB), nullptr);
}

TEST(a2dCameleonInstTest, CopiesShareOrCloneTheCameleon)
{
    Fixture f;
    a2dSmrtPtr<a2dCameleonInst> instance = new a2dCameleonInst(0, 0, f.symbol);
    struct Case
    {
        a2dObject::CloneOptions options;
        bool withMap;
        bool ownCameleon;
    };
    const Case cases[] = {
        { a2dObject::clone_deep, true, true },
        { a2dObject::clone_deep, false, true },
        { a2dObject::clone_deep | 0x80, true, false },
        { a2dObject::clone_properties | a2dObject::clone_childs, true, false },
    };
    for (const Case& c : cases)
    {
        a2dSmrtPtr<a2dRefMap> refs = new a2dRefMap;
        a2dSmrtPtr<a2dCameleonInst> copy(
            dynamic_cast<a2dCameleonInst*>(instance->Clone(c.options, c.withMap ? refs.Get() : nullptr)));
        ASSERT_NE(copy.Get(), nullptr);
        refs->LinkReferences(true);
        ASSERT_NE(copy->GetCameleon(), nullptr) << c.options;
        EXPECT_EQ(copy->GetCameleon() != f.cameleon.Get(), c.ownCameleon) << c.options;
        a2dDiagram* shown = dynamic_cast<a2dDiagram*>(copy->GetAppearance());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetCameleon(), copy->GetCameleon());
        // Every live pin stands for a port of the appearance the copy shows.
        std::vector<a2dParPin*> pins = ChildrenOf<a2dParPin>(copy.Get());
        EXPECT_EQ(pins.size(), 2u) << c.options;
        for (a2dParPin* pin : pins)
            EXPECT_EQ(a2dCameleonInst::FindPortOfParPin(Root(shown->GetDrawing()), pin), pin->GetPort()) << c.options;
    }
}

TEST(a2dCameleonInstTest, OnlyTheFirstInstanceTakesTheFormerConnections)
{
    Fixture f;
    a2dSmrtPtr<a2dPin> outside = new a2dPin(nullptr, "outside", a2dPinClass::Standard, 0, 0);
    a2dPort::PROPID_wasConnectedTo->SetPropertyToObject(f.a, outside.Get());
    a2dSmrtPtr<a2dCameleonInst> first = new a2dCameleonInst(0, 0, f.symbol);
    a2dSmrtPtr<a2dCameleonInst> second = new a2dCameleonInst(50, 0, f.symbol);
    EXPECT_EQ(outside->IsConnectedTo(PinNamed(first.Get(), "a")), PinNamed(first.Get(), "a"));
    EXPECT_EQ(PinNamed(second.Get(), "a")->IsConnectedTo(nullptr), nullptr);
    EXPECT_FALSE(a2dPort::PROPID_wasConnectedTo->GetPropertyValue(f.a));
}

TEST(a2dCameleonInstTest, WalksEnterTheCameleonExceptToSetTheRoot)
{
    Fixture f;
    a2dSmrtPtr<a2dCameleon> other = new a2dCameleon("other");
    a2dDiagram* otherDiagram = other->GetDiagram(true);
    // An instance of f's cameleon lies in the diagram of the other cameleon.
    otherDiagram->GetDrawing()->Append(new a2dCameleonInst(0, 0, f.symbol));
    a2dSmrtPtr<a2dCanvasObject> top = new a2dCanvasObject;
    top->Append(new a2dCameleonInst(0, 0, other->GetDiagram(false)));

    a2dWalker_FindCameleonInst find(f.cameleon.Get());
    find.Start(top.Get());
    EXPECT_TRUE(find.m_found);
    a2dSmrtPtr<a2dCanvasObject> empty = new a2dCanvasObject;
    empty->Append(new a2dRect(0, 0, 1, 1));
    find.Initialize();
    find.Start(empty.Get());
    EXPECT_FALSE(find.m_found);

    CountingWalker count("a2dCameleon");
    count.Start(top.Get());
    EXPECT_EQ(count.m_count, 2);

    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("d");
    a2dWalker_SetRoot(drawing.Get()).Start(top.Get());
    EXPECT_EQ(top->GetRoot(), drawing.Get());
    EXPECT_EQ(Root(otherDiagram->GetDrawing())->GetRoot(), otherDiagram->GetDrawing());
}

TEST(a2dCameleonInstTest, ACameleonThatContainsItselfIsEnteredOnce)
{
    Fixture f;
    a2dDiagram* diagram = f.cameleon->GetDiagram(true);
    AddPort(diagram->GetDrawing(), 0, 0, "a");
    struct BreakCycle
    {
        // The instances inside hold the cameleon: let them go at the end.
        ~BreakCycle()
        {
            for (a2dDrawing* drawing : drawings)
                drawing->GetRootObject()->ReleaseChildObjects();
        }
        std::vector<a2dDrawing*> drawings;
    } breakCycle;
    breakCycle.drawings = { diagram->GetDrawing(), f.symbol->GetDrawing() };
    // Made by an edit or a crafted file: an instance inside its own cameleon.
    diagram->GetDrawing()->Append(new a2dCameleonInst(5, 5, diagram));
    f.symbol->GetDrawing()->Append(new a2dCameleonInst(5, 5, f.symbol));
    a2dSmrtPtr<a2dCameleonInst> outer = new a2dCameleonInst(0, 0, diagram);
    a2dSmrtPtr<a2dCameleonInst> onSymbol = new a2dCameleonInst(0, 0, f.symbol);

    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, drawer);
    a2dIterC ic(part.Get(), 0);
    for (a2dCameleonInst* instance : { outer.Get(), onSymbol.Get() })
    {
        instance->Update(a2dCanvasObject::updatemask_force);
        EXPECT_TRUE(instance->GetBbox().GetValid());
        instance->Render(ic, 1);
        a2dHitEvent hit(5, 5);
        instance->IsHitWorld(ic, hit);
        CountingWalker count("a2dCameleonInst");
        count.Start(instance);
        EXPECT_GE(count.m_count, 2);
        a2dWalker_FindCameleonInst find(f.cameleon.Get());
        find.Start(instance);
        EXPECT_TRUE(find.m_found);
    }
    // The inner instance is shown as its cross.
    EXPECT_GE(drawer->Count("line"), 2u);
    // A copy of the whole keeps working.
    a2dSmrtPtr<a2dObject> copy(outer->Clone(a2dObject::clone_deep));
    EXPECT_NE(copy.Get(), nullptr);
}

TEST(a2dCameleonInstTest, SavedWithItsCameleonAndReadBack)
{
    Fixture f;
    a2dSmrtPtr<a2dCanvasObject> top = new a2dCanvasObject;
    a2dCameleonInst* first = new a2dCameleonInst(0, 0, f.symbol);
    a2dCameleonInst* second = new a2dCameleonInst(40, 0, f.cameleon->GetDiagram(true));
    top->Append(first);
    top->Append(second);
    const std::string xml = SaveXml(*top);
    size_t count = 0;
    for (size_t at = xml.find("<cameleon"); at != std::string::npos; at = xml.find("<cameleon", at + 1))
        ++count;
    EXPECT_EQ(count, 1u) << xml;

    a2dSmrtPtr<a2dCanvasObject> back = LoadXml(xml);
    ASSERT_NE(back.Get(), nullptr) << Reports();
    std::vector<a2dCameleonInst*> instances = ChildrenOf<a2dCameleonInst>(back.Get());
    ASSERT_EQ(instances.size(), 2u);
    ASSERT_NE(instances[0]->GetCameleon(), nullptr) << Reports();
    EXPECT_EQ(instances[0]->GetCameleon(), instances[1]->GetCameleon());
    EXPECT_EQ(wxString(instances[0]->GetAppearance()->GetClassInfo()->GetClassName()), "a2dSymbol");
    EXPECT_EQ(wxString(instances[1]->GetAppearance()->GetClassInfo()->GetClassName()), "a2dDiagram");
    // A later link does nothing to an instance that has its appearance.
    EXPECT_FALSE(instances[0]->LinkReference(instances[1]->GetCameleon()));

    // Its saved pins are bound to the ports again at the first check.
    CountingWalker walker("none");
    instances[0]->DependencyPending(walker);
    a2dSymbol* symbol = dynamic_cast<a2dSymbol*>(instances[0]->GetAppearance());
    std::vector<a2dParPin*> pins = ChildrenOf<a2dParPin>(instances[0]);
    EXPECT_EQ(pins.size(), 2u);
    for (a2dParPin* pin : pins)
        EXPECT_NE(a2dCameleonInst::FindPortOfParPin(Root(symbol->GetDrawing()), pin), nullptr);
}

TEST(a2dCameleonInstTest, WrongClassIdsLeaveTheInstanceWithoutAppearance)
{
    const std::string xml =
        "<o classname=\"a2dCanvasObject\">"
        "<o classname=\"a2dRect\" id=\"700\" width=\"1\" height=\"1\"/>"
        "<o classname=\"a2dCameleonInst\" cameleon=\"700\" appearance=\"700\"/>"
        "<o classname=\"a2dCameleonInst\"><cameleon><o classname=\"a2dRect\" width=\"1\" height=\"1\"/></cameleon></o>"
        "</o>";
    a2dSmrtPtr<a2dCanvasObject> back;
    A2D_EXPECT_NO_ASSERT(back = LoadXml(xml));
    ASSERT_NE(back.Get(), nullptr);
    EXPECT_TRUE(Reports().Contains("cannot Link To: a2dRect")) << Reports();
    for (a2dCameleonInst* instance : ChildrenOf<a2dCameleonInst>(back.Get()))
    {
        EXPECT_EQ(instance->GetAppearance(), nullptr);
        EXPECT_EQ(instance->GetCameleon(), nullptr);
        instance->Update(a2dCanvasObject::updatemask_force);
    }
}

TEST(a2dCameleonInstTest, MakeReferencesUniqueFollowsTheNewCameleon)
{
    Fixture f;
    a2dSmrtPtr<a2dCameleonInst> instance = new a2dCameleonInst(0, 0, f.symbol);
    a2dSmrtPtr<a2dPin> outside = new a2dPin(nullptr, "outside", a2dPinClass::Standard, 0, 0);
    a2dParPin* pinA = PinNamed(instance.Get(), "a");
    pinA->ConnectTo(outside.Get());
    instance->MakeReferencesUnique();
    a2dCameleon* own = instance->GetCameleon();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, f.cameleon.Get());
    a2dSymbol* symbol = dynamic_cast<a2dSymbol*>(instance->GetAppearance());
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol, own->GetSymbol(false));
    EXPECT_EQ(PinNamed(instance.Get(), "a"), pinA);
    EXPECT_EQ(a2dCameleonInst::FindPortOfParPin(Root(symbol->GetDrawing()), pinA), pinA->GetPort());
    EXPECT_EQ(outside->IsConnectedTo(pinA), pinA);
    // A shallow copy finds its appearance by name again.
    a2dSmrtPtr<a2dObject> copy;
    A2D_EXPECT_NO_ASSERT(copy = instance->Clone(a2dObject::clone_childs));
}

TEST(a2dCameleonInstCommandTest, EditDoUndoRedoWithARenamedPort)
{
    a2dPinClass::InitializeStockClasses();
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("d");
    drawing->CreateCommandProcessor();
    a2dCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("c");
    a2dDiagram* diagram = cameleon->GetDiagram(true);
    AddPort(diagram->GetDrawing(), 0, 0, "a");
    AddPort(diagram->GetDrawing(), 0, 10, "b");
    a2dCameleonInst* instance = new a2dCameleonInst(0, 0, diagram);
    drawing->Append(instance);
    a2dCameleonInst* other = new a2dCameleonInst(50, 0, diagram);
    drawing->Append(other);
    instance->SetSelected(true);

    // The edit copy with its own cameleon: port "a" renamed, a rectangle added.
    a2dSmrtPtr<a2dCameleonInst> copy(dynamic_cast<a2dCameleonInst*>(instance->Clone(a2dObject::clone_deep)));
    a2dDiagram* edited = dynamic_cast<a2dDiagram*>(copy->GetAppearance());
    ASSERT_NE(edited, nullptr);
    ASSERT_NE(edited->GetDrawing(), diagram->GetDrawing());
    for (a2dPort* port : ChildrenOf<a2dPort>(Root(edited->GetDrawing())))
        if (port->GetName() == "a")
            port->SetName("a2");
    edited->GetDrawing()->Append(new a2dRect(0, 0, 3, 3));

    processor->Submit(new a2dCommand_CameleonInst(instance, copy.Get()), true);
    EXPECT_EQ(ChildrenOf<a2dRect>(Root(diagram->GetDrawing())).size(), 1u);
    EXPECT_NE(PinNamed(instance, "a2"), nullptr);
    EXPECT_EQ(PinNamed(instance, "a"), nullptr);
    EXPECT_TRUE(instance->GetSelected());
    // Every other instance of the cameleon follows at its next check.
    CountingWalker walker("none");
    other->DependencyPending(walker);

    processor->Undo();
    EXPECT_EQ(ChildrenOf<a2dRect>(Root(diagram->GetDrawing())).size(), 0u);
    EXPECT_NE(PinNamed(instance, "a"), nullptr);
    EXPECT_EQ(PinNamed(instance, "a2"), nullptr);

    processor->Redo();
    EXPECT_EQ(ChildrenOf<a2dRect>(Root(diagram->GetDrawing())).size(), 1u);
    EXPECT_NE(PinNamed(instance, "a2"), nullptr);
    other->DependencyPending(walker);
    EXPECT_EQ(ChildrenOf<a2dParPin>(other).size(), 2u);

    // The same object on both sides: only the snapshot is taken.
    a2dSmrtPtr<a2dCommand_CameleonInst> same = new a2dCommand_CameleonInst(instance, instance);
    EXPECT_TRUE(same->Do());
    EXPECT_EQ(ChildrenOf<a2dRect>(Root(diagram->GetDrawing())).size(), 1u);
    EXPECT_TRUE(instance->GetSelected());
}

namespace
{
// Confirms the edit after adding a rectangle to the edit copy's diagram.
class EditingHabitat : public a2dHabitat
{
public:
    bool EditCanvasObject(a2dObject* object, a2dCanvasObject* instance) override
    {
        ++m_calls;
        m_source = object;
        a2dCameleonInst* copy = dynamic_cast<a2dCameleonInst*>(instance);
        a2dDiagram* diagram = copy ? dynamic_cast<a2dDiagram*>(copy->GetAppearance()) : nullptr;
        if (diagram && m_confirm)
            diagram->GetDrawing()->Append(new a2dRect(0, 0, 3, 3));
        return m_confirm;
    }
    int m_calls = 0;
    bool m_confirm = true;
    a2dObject* m_source = nullptr;
};
} // namespace

TEST(a2dCameleonInstCommandTest, StartEditRunsTheHabitatsEditorAndSubmitsTheEdit)
{
    a2dPinClass::InitializeStockClasses();
    a2dSmrtPtr<EditingHabitat> habitat = new EditingHabitat;
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("d", habitat.Get());
    drawing->CreateCommandProcessor();
    a2dCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("c", 0, 0, habitat.Get());
    a2dDiagram* diagram = cameleon->GetDiagram(true);
    AddPort(diagram->GetDrawing(), 0, 0, "a");
    a2dCameleonInst* instance = new a2dCameleonInst(0, 0, diagram);
    drawing->Append(instance);

    a2dSmrtPtr<a2dCameleonInst> copy(dynamic_cast<a2dCameleonInst*>(
        instance->Clone(a2dObject::clone_deep | a2dCanvasObject::clone_setoriginal)));
    ASSERT_NE(copy.Get(), nullptr);
    copy->SetEditable(true);
    instance->SetEditing(true);
    EXPECT_TRUE(copy->DoStartEdit(0, 0));
    EXPECT_EQ(habitat->m_calls, 1);
    EXPECT_EQ(habitat->m_source, instance);
    EXPECT_FALSE(instance->GetEditing());
    EXPECT_TRUE(instance->GetSelected());
    EXPECT_EQ(ChildrenOf<a2dRect>(Root(diagram->GetDrawing())).size(), 1u);
    processor->Undo();
    EXPECT_EQ(ChildrenOf<a2dRect>(Root(diagram->GetDrawing())).size(), 0u);

    // Not editable: nothing happens.
    copy->SetEditable(false);
    EXPECT_FALSE(copy->DoStartEdit(0, 0));
    EXPECT_EQ(habitat->m_calls, 1);
}

TEST(a2dCameleonInstCommandTest, ReplaceMovesConnectionsByOrder)
{
    a2dPinClass::InitializeStockClasses();
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("d");
    drawing->CreateCommandProcessor();
    a2dCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    a2dSmrtPtr<a2dCameleon> three = new a2dCameleon("three");
    a2dDiagram* d3 = three->GetDiagram(true);
    for (const char* name : { "p", "q", "r" })
        AddPort(d3->GetDrawing(), 0, 0, name);
    a2dSmrtPtr<a2dCameleon> two = new a2dCameleon("two");
    a2dDiagram* d2 = two->GetDiagram(true);
    for (const char* name : { "x", "y" })
        AddPort(d2->GetDrawing(), 0, 0, name);
    a2dCameleonInst* camold = new a2dCameleonInst(0, 0, d3);
    a2dCameleonInst* camnew = new a2dCameleonInst(0, 0, d2);
    drawing->Append(camold);
    drawing->Append(camnew);
    std::vector<a2dSmrtPtr<a2dPin>> ends;
    for (a2dParPin* pin : ChildrenOf<a2dParPin>(camold))
    {
        ends.emplace_back(new a2dPin(nullptr, "end", a2dPinClass::Standard, 0, 0));
        pin->ConnectTo(ends.back().Get());
    }
    a2dSmrtPtr<a2dCommand_ReplaceCameleonInst> replace = new a2dCommand_ReplaceCameleonInst(camold, camnew);
    processor->Submit(replace.Get(), true);
    std::vector<a2dParPin*> newPins = ChildrenOf<a2dParPin>(camnew);
    EXPECT_EQ(ends[0]->IsConnectedTo(newPins[0]), newPins[0]);
    EXPECT_EQ(ends[1]->IsConnectedTo(newPins[1]), newPins[1]);
    EXPECT_EQ(ends[2]->IsConnectedTo(nullptr), nullptr);
    for (a2dParPin* pin : ChildrenOf<a2dParPin>(camold))
        EXPECT_EQ(pin->IsConnectedTo(nullptr), nullptr);

    // Undo does what Do does: the connections go back by order.
    ASSERT_NE(processor->GetCurrentCommand(), nullptr);
    replace->Undo();
    std::vector<a2dParPin*> oldPins = ChildrenOf<a2dParPin>(camold);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(ends[i]->IsConnectedTo(oldPins[i]), oldPins[i]) << i;
    // Only what the new instance held comes back: the third end stays loose.
    EXPECT_EQ(ends[2]->IsConnectedTo(nullptr), nullptr);
    for (a2dParPin* pin : newPins)
        EXPECT_EQ(pin->IsConnectedTo(nullptr), nullptr);
}

TEST(a2dVisibleParameterTest, ShowsNameAndValueWithTheFirstEditablePosition)
{
    a2dSmrtPtr<a2dHasParameters> parent = new a2dHasParameters;
    parent->AddDoubleParameter("gain", 2.5);
    parent->AddDoubleParameter("other", 1.0);
    a2dPropertyId* gain = parent->FindParameterId("gain");
    a2dSmrtPtr<a2dVisibleParameter> shown = new a2dVisibleParameter(parent.Get(), gain, 0, 0);
    EXPECT_EQ(shown->GetText(), "");
    shown->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(shown->GetText(), "gain = 2.5");
    EXPECT_EQ(shown->GetFirstEditable(), 7u);
    EXPECT_TRUE(shown->GetSubEditAsChild());

    shown->SetShowName(false);
    shown->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(shown->GetText(), "2.5");
    EXPECT_EQ(shown->GetFirstEditable(), 0u);

    // Change events: only its own id sets it pending.
    shown->Update(a2dCanvasObject::updatemask_force);
    shown->SetPending(false);
    a2dComEvent otherChange(parent.Get(), *parent->GetParameter("other"), a2dComEvent::sm_changedProperty);
    shown->ProcessEvent(otherChange);
    EXPECT_FALSE(shown->GetPending());
    a2dComEvent ownChange(parent.Get(), *parent->GetParameter(gain), a2dComEvent::sm_changedProperty);
    shown->ProcessEvent(ownChange);
    EXPECT_TRUE(shown->GetPending());

    // A parent without a value shows the prefix only.
    a2dSmrtPtr<a2dHasParameters> empty = new a2dHasParameters;
    empty->AddDoubleParameter("gain", 0.0);
    a2dSmrtPtr<a2dHasParameters> valueless = new a2dHasParameters;
    a2dSmrtPtr<a2dVisibleParameter> prefix = new a2dVisibleParameter(valueless.Get(), gain, 0, 0);
    prefix->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(prefix->GetText(), "gain = ");
}

TEST(a2dVisibleParameterTest, FileFormKeepsTheNameUntilAParentKnowsIt)
{
    a2dSmrtPtr<a2dHasParameters> parent = new a2dHasParameters;
    parent->AddDoubleParameter("gain", 2.5);
    a2dSmrtPtr<a2dVisibleParameter> shown = new a2dVisibleParameter(parent.Get(), parent->FindParameterId("gain"), 0, 0);
    std::string xml = SaveXml(*shown);
    EXPECT_NE(xml.find("showname=\"true\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("propertyId=\"gain\""), std::string::npos) << xml;
    shown->SetShowName(false);
    EXPECT_EQ(SaveXml(*shown).find("showname"), std::string::npos);

    // Read without its parent: the name stays, the text too, and it is written back.
    a2dSmrtPtr<a2dCanvasObject> back = LoadXml(xml);
    a2dVisibleParameter* loaded = dynamic_cast<a2dVisibleParameter*>(back.Get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->GetShowName());
    EXPECT_EQ(loaded->GetPropertyId(), nullptr);
    EXPECT_EQ(loaded->GetPropertyIdName(), "gain");
    loaded->Update(a2dCanvasObject::updatemask_force);
    EXPECT_NE(SaveXml(*loaded).find("propertyId=\"gain\""), std::string::npos);

    // Placed on an instance: resolved through the parent's own table.
    loaded->SetParentObject(parent.Get());
    EXPECT_EQ(loaded->GetPropertyId(), parent->FindParameterId("gain"));
    loaded->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(loaded->GetText(), "gain = 2.5");

}

TEST(a2dVisibleParameterTest, EndOfEditStoresTheValueAndInstancesGetCopies)
{
    a2dPinClass::InitializeStockClasses();
    a2dSmrtPtr<a2dHasParameters> parent = new a2dHasParameters;
    parent->AddDoubleParameter("gain", 2.5);
    a2dPropertyId* gain = parent->FindParameterId("gain");
    a2dSmrtPtr<ExposedParameter> shown = new ExposedParameter(parent.Get(), gain, 0, 0);
    shown->Update(a2dCanvasObject::updatemask_force);
    shown->SetText("gain = 7.25");
    shown->DoEndEdit();
    ASSERT_NE(parent->GetParameter(gain), nullptr);
    EXPECT_DOUBLE_EQ(parent->GetParameter(gain)->GetDouble(), 7.25);
    // Without a parent nothing is stored and nothing breaks.
    a2dSmrtPtr<ExposedParameter> loose = new ExposedParameter;
    loose->DoEndEdit();
    EXPECT_EQ(loose->GetText(), "not specified");

    // A symbol's visible parameters are copied onto each instance, with its values;
    // the cameleon's parameters flagged 0x200 are copied too.
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("c");
    cameleon->AddDoubleParameter("gain", 1.5);
    a2dPropertyId* camGain = cameleon->FindParameterId("gain");
    // Parameter ids made at run time carry the flag.
    EXPECT_TRUE(camGain->GetFlags() & 0x200);
    a2dSymbol* symbol = cameleon->GetSymbol(true);
    symbol->GetDrawing()->Append(new a2dVisibleParameter(cameleon.Get(), camGain, 0, 0));
    a2dSmrtPtr<a2dCameleonInst> instance = new a2dCameleonInst(0, 0, symbol);
    std::vector<a2dVisibleParameter*> copies = ChildrenOf<a2dVisibleParameter>(instance.Get());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->GetParent(), instance.Get());
    ASSERT_NE(instance->GetParameter(camGain), nullptr);
    copies[0]->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(copies[0]->GetText(), "gain = 1.5");
}

TEST(a2dCameleonInstTest, FlattenAndTakeDiagramFrom)
{
    a2dPinClass::InitializeStockClasses();
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("c");
    a2dDiagram* diagram = cameleon->GetDiagram(true);
    AddPort(diagram->GetDrawing(), 0, 0, "a");
    diagram->GetDrawing()->Append(new a2dRect(1, 2, 3, 3));
    a2dSmrtPtr<a2dCameleonInst> instance = new a2dCameleonInst(100, 50, diagram);

    // Clones of the contents, moved by the instance's position only.
    a2dSmrtPtr<a2dCanvasObject> parent = new a2dCanvasObject;
    instance->Flatten(parent.Get());
    std::vector<a2dRect*> rects = ChildrenOf<a2dRect>(parent.Get());
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_DOUBLE_EQ(rects[0]->GetPosX(), 101.0);
    EXPECT_DOUBLE_EQ(rects[0]->GetPosY(), 52.0);
    EXPECT_EQ(ChildrenOf<a2dPort>(parent.Get()).size(), 1u);

    // Another instance's diagram is taken over, its pins follow by name.
    a2dSmrtPtr<a2dCameleonInst> edited(dynamic_cast<a2dCameleonInst*>(instance->Clone(a2dObject::clone_deep)));
    a2dDiagram* editedDiagram = dynamic_cast<a2dDiagram*>(edited->GetAppearance());
    ASSERT_NE(editedDiagram, nullptr);
    AddPort(editedDiagram->GetDrawing(), 0, 20, "b");
    instance->TakeDiagramFrom(edited.Get());
    EXPECT_EQ(ChildrenOf<a2dPort>(Root(diagram->GetDrawing())).size(), 2u);
    EXPECT_NE(PinNamed(instance.Get(), "b"), nullptr);
    EXPECT_NE(PinNamed(instance.Get(), "a"), nullptr);
    instance->TakeDiagramFrom(instance.Get());
    EXPECT_EQ(ChildrenOf<a2dParPin>(instance.Get()).size(), 2u);
}

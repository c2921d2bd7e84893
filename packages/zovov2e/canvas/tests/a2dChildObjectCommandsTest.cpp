// Undoable child-object commands (add, add many, release, replace, move), the pin
// connection commands, the property command forms and the processor's add operations.
// Children are checked by identity, before and after the parent's update drops the
// entries flagged for release.
#include "testsupport/a2dTestSupport.h"

#include <algorithm>
#include <functional>

#include "a2dPolyTestSupport.h"
#include "canvas/a2dArc.h"
#include "canvas/a2dArrow.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dCanvasObjectReference.h"
#include "canvas/a2dCircle.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dEllipse.h"
#include "canvas/a2dEllipticArc.h"
#include "canvas/a2dEndsLine.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dImage.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRectC.h"
#include "canvas/a2dSLine.h"
#include "canvas/a2dStyleProperties.h"
#include "canvas/a2dText.h"
#include "canvas/a2dWirePolylineL.h"
#include "general/a2dCommand.h"

using a2dPolyTest::Points;
using a2dPolyTest::PointsOf;

namespace
{

typedef std::vector<a2dCanvasObject*> Objects;

class a2dChildObjectCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a2dPinClass::InitializeStockClasses();
        m_drawing = new a2dDrawing;
        m_top = m_drawing->GetRootObject();
    }

    a2dCanvasObject* Child(a2dCanvasObject* parent, const wxString& name)
    {
        a2dCanvasObject* object = new a2dCanvasObject;
        object->SetName(name);
        parent->Append(object);
        return object;
    }
    // The entries of parent as they are, flagged ones included.
    static Objects Entries(a2dCanvasObject* parent)
    {
        Objects entries;
        if (parent->GetChildObjectList() != wxNullCanvasObjectList)
            for (const a2dCanvasObjectPtr& child : *parent->GetChildObjectList())
                entries.push_back(child.Get());
        return entries;
    }
    // The parent's update: flagged entries leave the list.
    static void Update(a2dCanvasObject* parent) { parent->Update(a2dCanvasObject::updatemask_force); }

    a2dCanvasCommandProcessor* Commands() const { return m_drawing->GetCanvasCommandProcessor(); }

    // A wire through points with "begin" and "end" pins at its ends.
    a2dWirePolylineL* Wire(const Points& points)
    {
        a2dWirePolylineL* wire = new a2dWirePolylineL(a2dPolyTest::MakeList(points));
        m_top->Append(wire);
        wire->AddPin("begin", points.front().first, points.front().second, 0, a2dPinClass::Standard);
        wire->AddPin("end", points.back().first, points.back().second, 0, a2dPinClass::Standard);
        return wire;
    }

    a2dSmrtPtr<a2dDrawing> m_drawing;
    a2dCanvasObject* m_top = nullptr;
};

// ----------------------------------------------------------------------------
// add and release
// ----------------------------------------------------------------------------

TEST_F(a2dChildObjectCommandsTest, AddUndoneAndRedoneBeforeOrAfterTheUpdateIsListedOnce)
{
    for (bool updateBetween : {false, true})
    {
        SCOPED_TRACE(updateBetween ? "update between" : "no update");
        a2dCanvasObject* a = Child(m_top, "a");
        a2dSmrtPtr<a2dCanvasObject> added = new a2dCanvasObject;
        ASSERT_TRUE(Commands()->Submit(new a2dCommand_AddObject(m_top, added.Get())));
        EXPECT_EQ(Entries(m_top), (Objects{ a, added.Get() }));

        ASSERT_TRUE(Commands()->Undo());
        EXPECT_TRUE(added->GetRelease());
        if (updateBetween)
        {
            Update(m_top);
            EXPECT_EQ(Entries(m_top), (Objects{ a }));
        }
        ASSERT_TRUE(Commands()->Redo());
        EXPECT_FALSE(added->GetRelease());
        EXPECT_EQ(Entries(m_top), (Objects{ a, added.Get() }));
        Update(m_top);
        EXPECT_EQ(Entries(m_top), (Objects{ a, added.Get() }));

        m_top->ReleaseChildObjects();
        Commands()->ClearCommands();
    }
}

TEST_F(a2dChildObjectCommandsTest, AddingAReleasedObjectMakesItLiveAgain)
{
    a2dSmrtPtr<a2dCanvasObject> object = new a2dCanvasObject;
    object->SetRelease(true);
    a2dCommand_AddObject command(m_top, object.Get());
    EXPECT_TRUE(command.Do());
    EXPECT_FALSE(object->GetRelease());
    Update(m_top);
    EXPECT_EQ(Entries(m_top), (Objects{ object.Get() }));
}

TEST_F(a2dChildObjectCommandsTest, UndoOfAnAddDisconnectsItsPinsAndRedoLeavesThemSo)
{
    a2dCanvasObject* other = Child(m_top, "other");
    a2dPin* outer = other->AddPin("p", 0, 0, 0, a2dPinClass::Standard);
    a2dSmrtPtr<a2dCanvasObject> added = new a2dCanvasObject;
    a2dPin* pin = added->AddPin("p", 0, 0, 0, a2dPinClass::Standard);
    ASSERT_TRUE(Commands()->Submit(new a2dCommand_AddObject(m_top, added.Get())));
    pin->ConnectTo(outer);
    ASSERT_TRUE(Commands()->Undo());
    EXPECT_EQ(pin->GetConnectedPinsNr(), 0u);
    EXPECT_EQ(outer->GetConnectedPinsNr(), 0u);
    ASSERT_TRUE(Commands()->Redo());
    EXPECT_EQ(pin->GetConnectedPinsNr(), 0u);
    EXPECT_EQ(Entries(m_top), (Objects{ other, added.Get() }));
}

TEST_F(a2dChildObjectCommandsTest, ReleaseUndoneBeforeOrAfterTheUpdateComesBackInItsPlace)
{
    for (bool updateBetween : {false, true})
    {
        SCOPED_TRACE(updateBetween ? "update between" : "no update");
        a2dCanvasObject* a = Child(m_top, "a");
        a2dCanvasObject* b = Child(m_top, "b");
        a2dCanvasObject* c = Child(m_top, "c");
        ASSERT_TRUE(Commands()->Submit(new a2dCommand_ReleaseObject(m_top, b, true)));
        EXPECT_TRUE(b->GetRelease());
        EXPECT_EQ(Entries(m_top), (Objects{ a, b, c }));
        if (updateBetween)
        {
            Update(m_top);
            EXPECT_EQ(Entries(m_top), (Objects{ a, c }));
        }
        ASSERT_TRUE(Commands()->Undo());
        EXPECT_FALSE(b->GetRelease());
        EXPECT_EQ(Entries(m_top), (Objects{ a, b, c }));
        ASSERT_TRUE(Commands()->Redo());
        Update(m_top);
        EXPECT_EQ(Entries(m_top), (Objects{ a, c }));

        m_top->ReleaseChildObjects();
        Commands()->ClearCommands();
    }
}

TEST_F(a2dChildObjectCommandsTest, ReleaseFromOneParentOnlyAndItsUndoRestoresTheParentProperty)
{
    a2dCanvasObject* first = Child(m_top, "first");
    a2dCanvasObject* second = Child(m_top, "second");
    a2dSmrtPtr<a2dCanvasObject> shared = new a2dCanvasObject;
    first->Append(shared);
    second->Append(shared);

    // Without a former property the undo takes it away.
    ASSERT_TRUE(Commands()->Submit(new a2dCommand_ReleaseObject(first, shared.Get(), false)));
    EXPECT_EQ(a2dCanvasObject::PROPID_Parent->GetPropertyValue(shared.Get()).Get(), first);
    Update(first);
    Update(second);
    EXPECT_EQ(Entries(first), Objects{});
    EXPECT_EQ(Entries(second), (Objects{ shared.Get() }));
    ASSERT_TRUE(Commands()->Undo());
    EXPECT_EQ(Entries(first), (Objects{ shared.Get() }));
    EXPECT_EQ(shared->FindProperty(a2dCanvasObject::PROPID_Parent), nullptr);

    // A former property comes back as it was.
    a2dCanvasObject::PROPID_Parent->SetPropertyValue(shared.Get(), second);
    ASSERT_TRUE(Commands()->Submit(new a2dCommand_ReleaseObject(first, shared.Get(), false)));
    EXPECT_EQ(a2dCanvasObject::PROPID_Parent->GetPropertyValue(shared.Get()).Get(), first);
    ASSERT_TRUE(Commands()->Undo());
    EXPECT_EQ(a2dCanvasObject::PROPID_Parent->GetPropertyValue(shared.Get()).Get(), second);
    a2dCanvasObject::PROPID_Parent->RemovePropertyFromObject(shared.Get());

    // allParents: every parent drops it.
    ASSERT_TRUE(Commands()->Submit(new a2dCommand_ReleaseObject(first, shared.Get(), true)));
    Update(first);
    Update(second);
    EXPECT_EQ(Entries(first), Objects{});
    EXPECT_EQ(Entries(second), Objects{});
}

// Two wires end at one pin of an object: releasing the object joins the wires to
// each other; undoing the whole release (after the parent's update took the flagged
// entries away) gives back the object, its connections and both wires unchanged, and
// a redo takes them away again.
TEST_F(a2dChildObjectCommandsTest, ReleaseWithTwoWiresAtOnePinAndItsFullUndo)
{
    a2dCanvasObject* object = new a2dCanvasObject(10, 0);
    m_top->Append(object);
    a2dPin* middle = object->AddPin("p", 0, 0, 0, a2dPinClass::Standard);
    a2dSmrtPtr<a2dWirePolylineL> first = Wire({ { 0, 0 }, { 10, 0 } });
    a2dSmrtPtr<a2dWirePolylineL> second = Wire({ { 10, 0 }, { 20, 0 } });
    a2dPin* firstEnd = first->FindEndPin();
    a2dPin* secondBegin = second->FindBeginPin();
    middle->ConnectTo(firstEnd);
    middle->ConnectTo(secondBegin);
    Objects before = Entries(m_top);
    std::sort(before.begin(), before.end());

    a2dCommandGroup* group = Commands()->CommandGroupBegin(wxS("delete"));
    ASSERT_TRUE(Commands()->Submit(new a2dCommand_ReleaseObject(m_top, object, true)));
    Commands()->CommandGroupEnd(group);
    EXPECT_EQ(middle->GetConnectedPinsNr(), 0u);
    Update(m_top);
    EXPECT_EQ(m_top->IndexOf(object), -1);
    // The wires stay joined: merged into one that runs through the former pin.
    EXPECT_EQ(m_top->IndexOf(first.Get()), -1);
    EXPECT_EQ(PointsOf(*second->GetSegments()), (Points{ { 0, 0 }, { 10, 0 }, { 20, 0 } }));

    ASSERT_TRUE(Commands()->Undo());
    Update(m_top);
    // The same three objects; the wire merged away is appended again.
    Objects after = Entries(m_top);
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    EXPECT_FALSE(object->GetRelease());
    EXPECT_EQ(PointsOf(*first->GetSegments()), (Points{ { 0, 0 }, { 10, 0 } }));
    EXPECT_EQ(PointsOf(*second->GetSegments()), (Points{ { 10, 0 }, { 20, 0 } }));
    EXPECT_EQ(first->FindEndPin(), firstEnd);
    EXPECT_EQ(second->FindBeginPin(), secondBegin);
    EXPECT_EQ(middle->IsConnectedTo(firstEnd), firstEnd);
    EXPECT_EQ(middle->IsConnectedTo(secondBegin), secondBegin);
    EXPECT_EQ(middle->GetConnectedPinsNr(), 2u);
    EXPECT_EQ(firstEnd->IsConnectedTo(secondBegin), nullptr);
    EXPECT_EQ(firstEnd->GetConnectedPinsNr(), 1u);
    EXPECT_EQ(secondBegin->GetConnectedPinsNr(), 1u);

    ASSERT_TRUE(Commands()->Redo());
    Update(m_top);
    EXPECT_EQ(m_top->IndexOf(object), -1);
    EXPECT_EQ(middle->GetConnectedPinsNr(), 0u);
    EXPECT_EQ(PointsOf(*second->GetSegments()), (Points{ { 0, 0 }, { 10, 0 }, { 20, 0 } }));
}

// ----------------------------------------------------------------------------
// add many, replace, move
// ----------------------------------------------------------------------------

TEST_F(a2dChildObjectCommandsTest, AddObjectsUndoUnlinksEveryOccurrence)
{
    a2dCanvasObject* a = Child(m_top, "a");
    a2dSmrtPtr<a2dCanvasObject> x = new a2dCanvasObject;
    a2dSmrtPtr<a2dCanvasObject> y = new a2dCanvasObject;
    m_top->Append(x);
    a2dCanvasObjectList objects;
    objects.push_back(x.Get());
    objects.push_back(y.Get());
    a2dCommand_AddObjects* command = new a2dCommand_AddObjects(m_top, objects);
    // The command keeps its own copy of the list.
    objects.clear();
    ASSERT_TRUE(Commands()->Submit(command));
    EXPECT_EQ(Entries(m_top), (Objects{ a, x.Get(), x.Get(), y.Get() }));

    ASSERT_TRUE(Commands()->Undo());
    // Also the occurrence that was there before; no release flag is used.
    EXPECT_EQ(Entries(m_top), (Objects{ a }));
    EXPECT_FALSE(x->GetRelease());
    EXPECT_FALSE(y->GetRelease());

    ASSERT_TRUE(Commands()->Redo());
    Update(m_top);
    EXPECT_EQ(Entries(m_top), (Objects{ a, x.Get(), y.Get() }));
}

TEST_F(a2dChildObjectCommandsTest, ReplaceAndItsUndoAndRedoByIdentity)
{
    for (bool updateBetween : {false, true})
    {
        SCOPED_TRACE(updateBetween ? "update between" : "no update");
        // A flagged entry in front must not shift the place.
        a2dCanvasObject* gone = Child(m_top, "gone");
        gone->SetRelease(true);
        a2dCanvasObject* a = Child(m_top, "a");
        a2dCanvasObject* old = Child(m_top, "old");
        a2dCanvasObject* b = Child(m_top, "b");
        a2dSmrtPtr<a2dCanvasObject> keepOld = old;
        a2dSmrtPtr<a2dCanvasObject> replacement = new a2dCanvasObject;
        a2dCommand_ReplaceObject* command = new a2dCommand_ReplaceObject(m_top, old, replacement.Get());
        ASSERT_TRUE(Commands()->Submit(command));
        EXPECT_EQ(command->GetObject(), replacement.Get());
        EXPECT_TRUE(old->GetRelease());
        EXPECT_FALSE(replacement->GetRelease());
        if (updateBetween)
            Update(m_top);
        else
            EXPECT_EQ(Entries(m_top), (Objects{ gone, a, replacement.Get(), old, b }));

        ASSERT_TRUE(Commands()->Undo());
        EXPECT_EQ(command->GetObject(), old);
        EXPECT_FALSE(old->GetRelease());
        EXPECT_TRUE(replacement->GetRelease());
        Update(m_top);
        EXPECT_EQ(Entries(m_top), (Objects{ a, old, b }));

        ASSERT_TRUE(Commands()->Redo());
        EXPECT_FALSE(replacement->GetRelease());
        EXPECT_TRUE(old->GetRelease());
        if (!updateBetween)
        {
            // Redone before the update: the replacement's flagged entry is gone by now,
            // the old one is flagged.
            EXPECT_EQ(Entries(m_top), (Objects{ a, replacement.Get(), old, b }));
        }
        Update(m_top);
        EXPECT_EQ(Entries(m_top), (Objects{ a, replacement.Get(), b }));

        m_top->ReleaseChildObjects();
        Commands()->ClearCommands();
    }
}

TEST_F(a2dChildObjectCommandsTest, ReplaceUndoneBeforeTheUpdateRevivesTheOldEntry)
{
    a2dCanvasObject* a = Child(m_top, "a");
    a2dCanvasObject* old = Child(m_top, "old");
    a2dSmrtPtr<a2dCanvasObject> replacement = new a2dCanvasObject;
    ASSERT_TRUE(Commands()->Submit(new a2dCommand_ReplaceObject(m_top, old, replacement.Get())));
    ASSERT_TRUE(Commands()->Undo());
    // Nothing listed twice: the old entry lives again, the replacement is flagged.
    EXPECT_EQ(Entries(m_top), (Objects{ a, replacement.Get(), old }));
    ASSERT_TRUE(Commands()->Redo());
    EXPECT_EQ(Entries(m_top), (Objects{ a, replacement.Get(), old }));
    EXPECT_TRUE(old->GetRelease());
    EXPECT_FALSE(replacement->GetRelease());
    Update(m_top);
    EXPECT_EQ(Entries(m_top), (Objects{ a, replacement.Get() }));
}

TEST_F(a2dChildObjectCommandsTest, MoveLeavesTheSourceAtOnceAndUndoPutsItBackInItsPlace)
{
    a2dCanvasObject* source = Child(m_top, "source");
    a2dCanvasObject* target = Child(m_top, "target");
    a2dCanvasObject* a = Child(source, "a");
    a2dCanvasObject* moved = Child(source, "moved");
    a2dCanvasObject* b = Child(source, "b");
    a2dCanvasObject* t = Child(target, "t");
    a2dSmrtPtr<a2dCanvasObject> keep = moved;

    ASSERT_TRUE(Commands()->Submit(new a2dCommand_MoveObject(source, target, moved)));
    EXPECT_FALSE(moved->GetRelease());
    EXPECT_EQ(Entries(source), (Objects{ a, b }));
    EXPECT_EQ(Entries(target), (Objects{ t, moved }));
    Update(source);
    Update(target);
    EXPECT_EQ(Entries(target), (Objects{ t, moved }));

    ASSERT_TRUE(Commands()->Undo());
    EXPECT_EQ(Entries(source), (Objects{ a, moved, b }));
    EXPECT_EQ(Entries(target), (Objects{ t }));
    ASSERT_TRUE(Commands()->Redo());
    EXPECT_EQ(Entries(source), (Objects{ a, b }));
    EXPECT_EQ(Entries(target), (Objects{ t, moved }));
}

TEST_F(a2dChildObjectCommandsTest, MoveOfAnObjectNotInTheSourceIsUndoneWithoutJoiningIt)
{
    a2dCanvasObject* source = Child(m_top, "source");
    a2dCanvasObject* target = Child(m_top, "target");
    // Already in the target: undo takes the entry it added, the last one.
    a2dCanvasObject* stranger = Child(target, "stranger");
    a2dCanvasObject* t = Child(target, "t");
    ASSERT_TRUE(Commands()->Submit(new a2dCommand_MoveObject(source, target, stranger)));
    EXPECT_EQ(Entries(target), (Objects{ stranger, t, stranger }));
    ASSERT_TRUE(Commands()->Undo());
    EXPECT_EQ(Entries(target), (Objects{ stranger, t }));
    EXPECT_EQ(Entries(source), Objects{});
}

// ----------------------------------------------------------------------------
// pin commands
// ----------------------------------------------------------------------------

TEST_F(a2dChildObjectCommandsTest, PinCommandsUndoAndRedoLeaveOneConnection)
{
    a2dCanvasObject* left = Child(m_top, "left");
    a2dCanvasObject* right = Child(m_top, "right");
    a2dPin* pin1 = left->AddPin("p", 0, 0, 0, a2dPinClass::Standard);
    a2dPin* pin2 = right->AddPin("p", 0, 0, 0, a2dPinClass::Standard);

    ASSERT_TRUE(Commands()->Submit(new a2dCommand_ConnectPins(pin1, pin2)));
    EXPECT_EQ(pin1->IsConnectedTo(pin2), pin2);
    ASSERT_TRUE(Commands()->Undo());
    EXPECT_EQ(pin1->GetConnectedPinsNr(), 0u);
    EXPECT_EQ(pin2->GetConnectedPinsNr(), 0u);
    ASSERT_TRUE(Commands()->Redo());
    EXPECT_EQ(pin1->GetConnectedPinsNr(), 1u);
    EXPECT_EQ(pin2->GetConnectedPinsNr(), 1u);
    EXPECT_EQ(pin2->IsConnectedTo(pin1), pin1);

    ASSERT_TRUE(Commands()->Submit(new a2dCommand_DisConnectPins(pin2, pin1)));
    EXPECT_EQ(pin1->GetConnectedPinsNr(), 0u);
    ASSERT_TRUE(Commands()->Undo());
    EXPECT_EQ(pin1->GetConnectedPinsNr(), 1u);
    EXPECT_EQ(pin1->IsConnectedTo(pin2), pin2);
}

TEST_F(a2dChildObjectCommandsTest, PinRulesAreAssertedOnConnectOnly)
{
    // Pins without a class: no rule allows them to meet.
    a2dSmrtPtr<a2dPin> pin1 = new a2dPin(nullptr, "a", nullptr, 0, 0);
    a2dSmrtPtr<a2dPin> pin2 = new a2dPin(nullptr, "b", nullptr, 0, 0);
    a2dCommand_ConnectPins connect(pin1.Get(), pin2.Get());
    {
        a2dTest::AssertScope scope;
        EXPECT_TRUE(connect.Do());
        EXPECT_TRUE(scope.Saw("m_pin1->MayConnectTo( m_pin2 )"));
        EXPECT_TRUE(scope.Saw("m_pin2->MayConnectTo( m_pin1 )"));
    }
    EXPECT_EQ(pin1->IsConnectedTo(pin2.Get()), pin2.Get());

    // Undoing a disconnection reconnects them without asking the rules.
    a2dCommand_DisConnectPins disconnect(pin1.Get(), pin2.Get());
    EXPECT_TRUE(disconnect.Do());
    EXPECT_EQ(pin1->GetConnectedPinsNr(), 0u);
    EXPECT_TRUE(disconnect.Undo());
    EXPECT_EQ(pin1->IsConnectedTo(pin2.Get()), pin2.Get());
    pin1->Disconnect(nullptr);

    a2dTest::AssertScope scope;
    a2dCommand_ConnectPins none(nullptr, pin2.Get());
    EXPECT_TRUE(scope.Saw("pin1"));
    a2dCommand_DisConnectPins half(pin1.Get(), nullptr);
    EXPECT_TRUE(scope.Saw("pin2"));
}

// ----------------------------------------------------------------------------
// property command
// ----------------------------------------------------------------------------

TEST_F(a2dChildObjectCommandsTest, PropertyFormsDoAndUndo)
{
    struct Case
    {
        const char* name;
        std::function<a2dCommand*(a2dCanvasObject*)> make;
        std::function<bool(a2dCanvasObject*)> applied;
        std::function<bool(a2dCanvasObject*)> original;
    };
    a2dSmrtPtr<a2dCanvasObject> other = new a2dCanvasObject;
    a2dAffineMatrix moved;
    moved.Translate(5, 6);
    const Case cases[] = {
        {"object reference",
         [&](a2dCanvasObject* o) { return new a2dCommand_SetCanvasProperty(o, a2dCanvasObject::PROPID_Parent, other.Get()); },
         [&](a2dCanvasObject* o) { return a2dCanvasObject::PROPID_Parent->GetPropertyValue(o).Get() == other.Get(); },
         // It had none: undo removes it again.
         [](a2dCanvasObject* o) { return o->FindProperty(a2dCanvasObject::PROPID_Parent) == nullptr; }},
        {"matrix",
         [&](a2dCanvasObject* o) { return new a2dCommand_SetCanvasProperty(o, a2dCanvasObject::PROPID_TransformMatrix, moved); },
         [](a2dCanvasObject* o) { return o->GetPosX() == 5 && o->GetPosY() == 6; },
         [](a2dCanvasObject* o) { return o->GetPosX() == 1 && o->GetPosY() == 2; }},
        {"point",
         [](a2dCanvasObject* o) {
             return new a2dCommand_SetCanvasProperty(o, a2dCanvasObject::PROPID_Position, wxPoint2DDouble(7, 8), 3, true);
         },
         [](a2dCanvasObject* o) { return o->GetPosX() == 7 && o->GetPosY() == 8; },
         [](a2dCanvasObject* o) { return o->GetPosX() == 1 && o->GetPosY() == 2; }},
        {"fill",
         [](a2dCanvasObject* o) { return new a2dCommand_SetCanvasProperty(o, a2dCanvasObject::PROPID_Fill, a2dFill(*wxRED)); },
         [](a2dCanvasObject* o) { return o->GetFill().GetColour() == *wxRED; },
         [](a2dCanvasObject* o) { return o->GetFill().GetColour() == *wxGREEN; }},
        {"stroke",
         [](a2dCanvasObject* o) {
             return new a2dCommand_SetCanvasProperty(o, a2dCanvasObject::PROPID_Stroke, a2dStroke(*wxBLUE, 2.0));
         },
         [](a2dCanvasObject* o) { return o->GetStroke().GetColour() == *wxBLUE; },
         [](a2dCanvasObject* o) { return o->GetStroke().GetColour() == *wxCYAN; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        a2dCanvasObject* object = new a2dCanvasObject(1, 2);
        object->SetFill(a2dFill(*wxGREEN));
        object->SetStroke(a2dStroke(*wxCYAN));
        m_top->Append(object);
        ASSERT_TRUE(Commands()->Submit(c.make(object)));
        EXPECT_TRUE(c.applied(object));
        ASSERT_TRUE(Commands()->Undo());
        EXPECT_TRUE(c.original(object));
        ASSERT_TRUE(Commands()->Redo());
        EXPECT_TRUE(c.applied(object));
    }

    // The point form keeps its index and flag in the property it holds.
    a2dCommand_SetCanvasProperty point(other.Get(), a2dCanvasObject::PROPID_Position, wxPoint2DDouble(1, 1), 4, true);
    a2dPoint2DProperty* held = dynamic_cast<a2dPoint2DProperty*>(point.GetHeldProperty());
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetIndex(), 4);
    EXPECT_TRUE(held->GetFlag());
}

TEST_F(a2dChildObjectCommandsTest, PropertyCommandOfADestroyedObjectDoesNothing)
{
    a2dSmrtPtr<a2dCanvasObject> object = new a2dCanvasObject(1, 2);
    a2dSmrtPtr<a2dCommand> command =
        new a2dCommand_SetCanvasProperty(object.Get(), a2dCanvasObject::PROPID_Fill, a2dFill(*wxRED));
    object = nullptr;
    EXPECT_TRUE(command->Do());
    EXPECT_TRUE(command->Undo());
}

TEST_F(a2dChildObjectCommandsTest, PropertyTemplateBindsItsOwnCloneToEachObject)
{
    a2dCanvasObject* a = Child(m_top, "a");
    a2dCanvasObject* b = Child(m_top, "b");
    a2dSmrtPtr<a2dCommand_SetCanvasProperty> pattern =
        new a2dCommand_SetCanvasProperty(nullptr, a2dCanvasObject::PROPID_Parent, m_top);
    a2dSmrtPtr<a2dCommand> forA = pattern->CloneAndBind(a);
    a2dSmrtPtr<a2dCommand> forB = pattern->CloneAndBind(b);
    auto* boundA = dynamic_cast<a2dCommand_SetCanvasProperty*>(forA.Get());
    auto* boundB = dynamic_cast<a2dCommand_SetCanvasProperty*>(forB.Get());
    ASSERT_TRUE(boundA && boundB);
    EXPECT_EQ(boundA->GetTarget(), a);
    EXPECT_EQ(boundB->GetTarget(), b);
    EXPECT_EQ(boundA->GetPropertyId(), a2dCanvasObject::PROPID_Parent);
    EXPECT_NE(boundA->GetHeldProperty(), pattern->GetHeldProperty());
    EXPECT_NE(boundA->GetHeldProperty(), boundB->GetHeldProperty());

    // Many objects through the processor, as one step.
    a2dCanvasObjectList objects;
    objects.push_back(a);
    objects.push_back(b);
    ASSERT_TRUE(Commands()->SubmitMultiple(pattern->CloneAndBind(nullptr), &objects));
    EXPECT_EQ(a2dCanvasObject::PROPID_Parent->GetPropertyValue(a).Get(), m_top);
    EXPECT_EQ(a2dCanvasObject::PROPID_Parent->GetPropertyValue(b).Get(), m_top);
    ASSERT_TRUE(Commands()->Undo());
    EXPECT_EQ(a->FindProperty(a2dCanvasObject::PROPID_Parent), nullptr);
    EXPECT_EQ(b->FindProperty(a2dCanvasObject::PROPID_Parent), nullptr);

    // A command that has its object is no template, but is cloned all the same.
    a2dTest::AssertScope scope;
    a2dSmrtPtr<a2dCommand> again = boundA->CloneAndBind(b);
    EXPECT_TRUE(scope.Saw("!m_propRefObject"));
    EXPECT_NE(again.Get(), nullptr);
}

// ----------------------------------------------------------------------------
// adding through the processor
// ----------------------------------------------------------------------------

TEST_F(a2dChildObjectCommandsTest, AddCurrentWithUndoGoesToTheCurrentParentWithoutToTheRoot)
{
    a2dCanvasObject* group = Child(m_top, "group");
    a2dCanvasCommandProcessor* processor = Commands();
    // A property the processor holds is carried over; one it lacks is skipped.
    processor->SetProperty(a2dStringProperty(a2dObject::PROPID_Name, wxS("styled")));

    a2dCanvasObject* object = new a2dCanvasObject;
    const std::vector<const a2dPropertyId*> ids = { a2dObject::PROPID_Name, a2dCanvasObject::PROPID_Parent };
    EXPECT_EQ(processor->AddCurrent(object, true, &ids, group), object);
    EXPECT_EQ(processor->GetCurrentParent(), group);
    EXPECT_EQ(processor->GetCurrentCanvasObject(), object);
    EXPECT_EQ(Entries(group), (Objects{ object }));
    EXPECT_EQ(object->GetName(), wxS("styled"));
    EXPECT_EQ(object->FindProperty(a2dCanvasObject::PROPID_Parent), nullptr);
    ASSERT_TRUE(processor->Undo());
    EXPECT_TRUE(object->GetRelease());

    // Without undo: to the root, at the end or at the front; not in the history.
    processor->ClearCommands();
    a2dCanvasObject* last = new a2dCanvasObject;
    EXPECT_EQ(processor->AddCurrent(last, false), last);
    a2dCanvasObject* first = new a2dCanvasObject;
    processor->SetAppendObjects(false);
    EXPECT_EQ(processor->AddCurrent(first, false), first);
    EXPECT_EQ(Entries(m_top), (Objects{ first, group, last }));
    EXPECT_EQ(processor->GetCurrentParent(), group);
    EXPECT_FALSE(processor->CanUndo());
}

TEST_F(a2dChildObjectCommandsTest, AddCurrentAnnouncesCameleons)
{
    std::vector<a2dCameleon*> seen;
    m_drawing->Bind(a2dEVT_CAMELEON, [&](a2dCameleonEvent& event) {
        seen.push_back(event.GetCameleon());
        event.Skip();
    });
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("cam");
    Commands()->AddCurrent(new a2dCameleonInst(0, 0, cameleon->GetSymbol(true)), true);
    Commands()->AddCurrent(cameleon.Get(), true);
    Commands()->AddCurrent(new a2dCanvasObject, true);
    EXPECT_EQ(seen, (std::vector<a2dCameleon*>{ cameleon.Get(), cameleon.Get() }));
}

TEST_F(a2dChildObjectCommandsTest, TheEighteenAddOperations)
{
    a2dCanvasCommandProcessor* p = Commands();
    a2dSmrtPtr<a2dVertexList> points = a2dPolyTest::MakeList({ { 0, 0 }, { 10, 0 }, { 10, 10 } });
    // Referenced from outside the drawing: a reference to its own parent would loop.
    a2dSmrtPtr<a2dCanvasObject> referenced = new a2dCanvasObject;
    struct Case
    {
        const char* name;
        std::function<a2dCanvasObject*()> add;
        wxClassInfo* kind;
        double x;
        double y;
    };
    const Case cases[] = {
        {"object", [&] { return p->AddCanvasObject(1, 2); }, wxCLASSINFO(a2dCanvasObject), 1, 2},
        {"reference", [&] { return p->AddReference(3, 4, referenced.Get()); }, wxCLASSINFO(a2dCanvasObjectReference), 3, 4},
        {"origin", [&] { return p->AddOrigin(5, 6); }, wxCLASSINFO(a2dOrigin), 5, 6},
        {"handle", [&] { return p->AddHandle(7, 8, 3, 3, 0, 0); }, wxCLASSINFO(a2dHandle), 7, 8},
        {"centred rectangle", [&] { return p->AddRectC(9, 10, 4, 2, 0, 0); }, wxCLASSINFO(a2dRectC), 9, 10},
        {"arrow", [&] { return p->AddArrow(1, 1, 4, 3, 2, 0); }, wxCLASSINFO(a2dArrow), 1, 1},
        {"rectangle", [&] { return p->AddRect(2, 3, 4, 5, 0); }, wxCLASSINFO(a2dRect), 2, 3},
        {"circle", [&] { return p->AddCircle(4, 5, 6); }, wxCLASSINFO(a2dCircle), 4, 5},
        {"ellipse", [&] { return p->AddEllipse(6, 7, 8, 9); }, wxCLASSINFO(a2dEllipse), 6, 7},
        {"elliptic arc", [&] { return p->AddEllipticArc(1, 2, 8, 4, 0, 90); }, wxCLASSINFO(a2dEllipticArc), 1, 2},
        {"arc", [&] { return p->AddArc(3, 4, 5, 0, 90); }, wxCLASSINFO(a2dArc), 3, 4},
        {"line", [&] { return p->AddLine(0, 0, 10, 10); }, wxCLASSINFO(a2dSLine), 0, 0},
        {"ends line", [&] { return p->AddEndsLine(0, 0, 10, 10); }, wxCLASSINFO(a2dEndsLine), 0, 0},
        {"image", [&] { return p->AddImage(wxImage(4, 4), 5, 5, 4, 4); }, wxCLASSINFO(a2dImage), 5, 5},
        {"image file", [&] { return p->AddImage(wxS("missing.png"), wxBITMAP_TYPE_PNG, 6, 6, 4, 4); },
         wxCLASSINFO(a2dImage), 6, 6},
        {"text", [&] { return p->AddText(wxS("T"), 7, 7, 0, a2dFont()); }, wxCLASSINFO(a2dText), 7, 7},
        {"polygon", [&] { return p->AddPolygon(points.Get(), 0); }, wxCLASSINFO(a2dPolygonL), 0, 0},
        {"polyline", [&] { return p->AddPolyline(points.Get(), 0); }, wxCLASSINFO(a2dPolylineL), 0, 0},
    };
    for (bool withUndo : {true, false})
    {
        p->SetWithUndo(withUndo);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            p->ClearCommands();
            a2dCanvasObject* object = c.add();
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(object->GetClassInfo(), c.kind);
            EXPECT_EQ(p->GetCurrentCanvasObject(), object);
            EXPECT_EQ(m_top->GetChildObjectList()->back(), object);
            EXPECT_EQ(p->CanUndo(), withUndo);
            EXPECT_DOUBLE_EQ(object->GetPosX(), c.x);
            EXPECT_DOUBLE_EQ(object->GetPosY(), c.y);
        }
    }
    // The vertex list is shared with the new object.
    EXPECT_EQ(dynamic_cast<a2dPolylineL*>(p->GetCurrentCanvasObject())->GetSegments(), points.Get());
}

} // namespace

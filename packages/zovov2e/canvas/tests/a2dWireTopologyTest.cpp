// Splitting, joining and merging wires at pins, their commands, the clean-up of a wire
// after rerouting, and releasing an object on which wires end.
#include "testsupport/a2dTestSupport.h"

#include "a2dPolyTestSupport.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dWireCommands.h"
#include "canvas/a2dWirePolylineL.h"
#include "general/a2dCommand.h"
#include "general/a2dGeneralGlobal.h"

using a2dPolyTest::Points;
using a2dPolyTest::PointsOf;

namespace
{

class a2dWireTopologyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a2dPinClass::InitializeStockClasses();
        m_drawing = new a2dDrawing;
        m_top = m_drawing->GetRootObject();
    }

    // A wire through points with "begin" and "end" pins at its ends.
    a2dWirePolylineL* Wire(const Points& points)
    {
        a2dWirePolylineL* wire = new a2dWirePolylineL(a2dPolyTest::MakeList(points));
        m_top->Append(wire);
        wire->AddPin("begin", points.front().first, points.front().second, 0, a2dPinClass::Standard);
        wire->AddPin("end", points.back().first, points.back().second, 0, a2dPinClass::Standard);
        return wire;
    }
    // An object with one pin at (x, y).
    a2dPin* OuterPin(double x, double y)
    {
        a2dCanvasObject* object = new a2dCanvasObject(x, y);
        m_top->Append(object);
        return object->AddPin("p", 0, 0, 0, a2dPinClass::Standard);
    }
    size_t Live() const
    {
        size_t count = 0;
        for (const a2dCanvasObjectPtr& child : *m_top->GetChildObjectList())
            if (!child->GetRelease() && dynamic_cast<a2dWirePolylineL*>(child.Get()))
                ++count;
        return count;
    }
    bool Listed(a2dCanvasObject* object) const { return m_top->IndexOf(object) >= 0; }
    a2dCanvasCommandProcessor* Commands() const { return m_drawing->GetCanvasCommandProcessor(); }
    size_t CommandCount() const { return Commands()->GetCurrentGroup()->GetSubCommands().size(); }

    a2dSmrtPtr<a2dDrawing> m_drawing;
    a2dCanvasObject* m_top = nullptr;
};

} // namespace

TEST_F(a2dWireTopologyTest, SplitThreeVertexWireWithUndoAndRedo)
{
    a2dWirePolylineL* wire = Wire({ { 0, 0 }, { 10, 0 }, { 10, 10 } });
    a2dPin* oldEnd = wire->FindEndPin();
    a2dPin* split = wire->AddPin("dynamic", 10, 5, a2dPin::flag_dynamic, a2dPinClass::Standard);
    a2dWirePolylineL* third = Wire({ { 20, 5 }, { 10, 5 } });
    third->FindEndPin()->ConnectTo(split);
    a2dPin* thirdEnd = third->FindEndPin();

    a2dSmrtPtr<a2dCommand_SplitAtPin> command = new a2dCommand_SplitAtPin(m_top, split, 0.1);
    EXPECT_FALSE(command->CanUndo());
    Commands()->CommandGroupBegin(wxS("split"));
    ASSERT_TRUE(Commands()->Submit(command.Get()));
    Commands()->CommandGroupEnd(Commands()->GetCurrentGroup());

    a2dPin* made = command->GetNewPin();
    a2dWirePolylineL* second = command->GetNewWire();
    ASSERT_TRUE(made && second);
    EXPECT_EQ(PointsOf(*wire->GetSegments()), (Points{ { 0, 0 }, { 10, 0 }, { 10, 5 } }));
    EXPECT_EQ(PointsOf(*second->GetSegments()), (Points{ { 10, 5 }, { 10, 10 } }));
    EXPECT_EQ(split->GetName(), "end");
    EXPECT_EQ(made->GetName(), "begin");
    EXPECT_FALSE(split->GetDynamicPin());
    EXPECT_FALSE(made->GetDynamicPin());
    EXPECT_EQ(split->IsConnectedTo(made), made);
    EXPECT_EQ(split->IsConnectedTo(thirdEnd), thirdEnd);
    EXPECT_EQ(made->IsConnectedTo(thirdEnd), thirdEnd);
    EXPECT_EQ(oldEnd->GetParent(), second);
    EXPECT_EQ(second->FindEndPin(), oldEnd);
    EXPECT_EQ(wire->FindEndPin(), split);
    EXPECT_TRUE(Listed(second));

    // Undone with its group: one wire again.
    EXPECT_TRUE(Commands()->Undo());
    EXPECT_EQ(PointsOf(*wire->GetSegments()), (Points{ { 0, 0 }, { 10, 0 }, { 10, 10 } }));
    EXPECT_EQ(split->GetName(), "dynamic");
    EXPECT_TRUE(split->GetDynamicPin());
    EXPECT_EQ(wire->FindEndPin(), oldEnd);
    EXPECT_EQ(oldEnd->GetParent(), wire);
    EXPECT_FALSE(Listed(second));
    EXPECT_EQ(made->IsConnectedTo(), nullptr);
    EXPECT_EQ(split->IsConnectedTo(thirdEnd), thirdEnd);

    // Redone: the same second wire and new pin.
    EXPECT_TRUE(Commands()->Redo());
    EXPECT_EQ(command->GetNewWire(), second);
    EXPECT_EQ(command->GetNewPin(), made);
    EXPECT_TRUE(Listed(second));
    EXPECT_EQ(PointsOf(*second->GetSegments()), (Points{ { 10, 5 }, { 10, 10 } }));
    EXPECT_EQ(split->IsConnectedTo(made), made);
}

TEST_F(a2dWireTopologyTest, LoneSplitIsNotUndone)
{
    a2dWirePolylineL* wire = Wire({ { 0, 0 }, { 10, 0 } });
    a2dPin* split = wire->AddPin("dynamic", 5, 0, a2dPin::flag_dynamic, a2dPinClass::Standard);
    ASSERT_TRUE(Commands()->Submit(new a2dCommand_SplitAtPin(m_top, split, 0.1)));
    EXPECT_FALSE(Commands()->CanUndo());
    EXPECT_FALSE(Commands()->Undo());
    EXPECT_EQ(split->GetName(), "end");
    EXPECT_EQ(Live(), 2u);
}

TEST_F(a2dWireTopologyTest, SplitRefusals)
{
    a2dWirePolylineL* wire = Wire({ { 0, 0 }, { 10, 0 } });
    a2dWirePolylineL* other = Wire({ { 0, 5 }, { 10, 5 } });
    a2dPin* foreign = other->AddPin("dynamic", 5, 5, a2dPin::flag_dynamic, a2dPinClass::Standard);
    a2dPin* offLine = wire->AddPin("dynamic", 5, 3, a2dPin::flag_dynamic, a2dPinClass::Standard);
    const Points before = PointsOf(*wire->GetSegments());

    EXPECT_EQ(wire->SplitAtPin(m_top, wire->FindEndPin(), nullptr, nullptr, 0.1), nullptr);
    EXPECT_EQ(wire->SplitAtPin(m_top, offLine, nullptr, nullptr, 0.1), nullptr);
    // A pin of another wire: reported, and it stays where it is.
    A2D_EXPECT_ASSERT(EXPECT_EQ(wire->SplitAtPin(m_top, foreign, nullptr, nullptr, 0.1), nullptr),
                      "splitPin not part of wire");
    EXPECT_EQ(foreign->GetParent(), other);
    EXPECT_EQ(wire->IndexOf(foreign), -1);
    A2D_EXPECT_ASSERT(EXPECT_FALSE(wire->JoinAtPin(m_top, foreign, wire->FindEndPin())), "splitPin not part of wire");
    A2D_EXPECT_ASSERT(EXPECT_FALSE(wire->MergAtPin(m_top, other->FindEndPin(), wire->FindEndPin(), nullptr, nullptr)),
                      "splitPin not part of wire");
    EXPECT_EQ(PointsOf(*wire->GetSegments()), before);
    EXPECT_EQ(Live(), 2u);

    a2dSmrtPtr<a2dCommand_SplitAtPin> command = new a2dCommand_SplitAtPin(m_top, offLine, 0.1);
    EXPECT_FALSE(command->Do());
    EXPECT_EQ(command->GetNewWire(), nullptr);
}

TEST_F(a2dWireTopologyTest, BeginToBeginMergeAndItsUndo)
{
    a2dWirePolylineL* wire = Wire({ { 0, 0 }, { 10, 0 } });
    a2dWirePolylineL* other = Wire({ { 0, 0 }, { 0, -10 }, { -5, -10 } });
    a2dPin* begin1 = wire->FindBeginPin();
    a2dPin* begin2 = other->FindBeginPin();
    a2dPin* end2 = other->FindEndPin();
    begin1->ConnectTo(begin2);

    a2dSmrtPtr<a2dCommand_JoinAtPin> command = new a2dCommand_JoinAtPin(m_top, begin1, begin2);
    ASSERT_TRUE(command->Do());
    EXPECT_EQ(PointsOf(*wire->GetSegments()), (Points{ { -5, -10 }, { 0, -10 }, { 0, 0 }, { 10, 0 } }));
    EXPECT_EQ(end2->GetName(), "begin");
    EXPECT_EQ(end2->GetParent(), wire);
    EXPECT_EQ(wire->FindBeginPin(), end2);
    EXPECT_TRUE(other->GetRelease());
    EXPECT_FALSE(Listed(other));

    for (int round = 0; round < 2; ++round)
    {
        ASSERT_TRUE(command->Undo());
        EXPECT_EQ(PointsOf(*wire->GetSegments()), (Points{ { 0, 0 }, { 10, 0 } })) << round;
        EXPECT_EQ(end2->GetName(), "end");
        EXPECT_EQ(end2->GetParent(), other);
        EXPECT_EQ(wire->FindBeginPin(), begin1);
        EXPECT_FALSE(other->GetRelease());
        EXPECT_TRUE(Listed(other));
        EXPECT_EQ(begin1->IsConnectedTo(begin2), begin2);
        ASSERT_TRUE(command->Redo());
        EXPECT_EQ(wire->GetNumberOfSegments(), 4u);
    }
}

TEST_F(a2dWireTopologyTest, ZeroWireBetweenTwoEndsOfOnePin)
{
    a2dPin* outer = OuterPin(3, 3);
    a2dWirePolylineL* zero = Wire({ { 3, 3 }, { 3, 3 } });
    outer->ConnectTo(zero->FindBeginPin());
    outer->ConnectTo(zero->FindEndPin());

    a2dSmrtPtr<a2dCommand_RemoveZeroWire> command = new a2dCommand_RemoveZeroWire(m_top, zero);
    ASSERT_TRUE(command->Do());
    EXPECT_EQ(outer->GetConnectedPinsNr(), 0u);
    EXPECT_FALSE(Listed(zero));
    ASSERT_TRUE(command->Undo());
    EXPECT_TRUE(Listed(zero));
    EXPECT_EQ(outer->GetConnectedPinsNr(), 2u);
    EXPECT_EQ(zero->FindEndPin()->IsConnectedTo(outer), outer);

    // An end without a partner: reported, nothing changes.
    outer->Disconnect(zero->FindEndPin());
    a2dSmrtPtr<a2dCommand_RemoveZeroWire> refused = new a2dCommand_RemoveZeroWire(m_top, zero);
    A2D_EXPECT_ASSERT(EXPECT_FALSE(refused->Do()), "Can only be used with one connected pin");
    EXPECT_TRUE(Listed(zero));
    EXPECT_EQ(outer->IsConnectedTo(zero->FindBeginPin()), zero->FindBeginPin());
}

TEST_F(a2dWireTopologyTest, EliminateMatrixOnlyWhereAVertexListTakesIt)
{
    a2dWirePolylineL* wire = Wire({ { 0, 0 }, { 10, 0 } });
    wire->SetPosXY(5, 5);
    a2dSmrtPtr<a2dCommand_EliminateMatrix> command = new a2dCommand_EliminateMatrix(wire);
    ASSERT_TRUE(command->Do());
    EXPECT_TRUE(wire->GetTransformMatrix().IsIdentity());
    EXPECT_EQ(PointsOf(*wire->GetSegments()), (Points{ { 5, 5 }, { 15, 5 } }));
    EXPECT_DOUBLE_EQ(wire->FindEndPin()->GetPosX(), 15);
    ASSERT_TRUE(command->Undo());
    EXPECT_EQ(PointsOf(*wire->GetSegments()), (Points{ { 0, 0 }, { 10, 0 } }));
    EXPECT_DOUBLE_EQ(wire->GetPosX(), 5);
    EXPECT_DOUBLE_EQ(wire->FindEndPin()->GetPosX(), 10);

    // Identity: nothing either way.
    a2dWirePolylineL* plain = Wire({ { 0, 0 }, { 1, 0 } });
    a2dSmrtPtr<a2dCommand_EliminateMatrix> identity = new a2dCommand_EliminateMatrix(plain);
    EXPECT_TRUE(identity->Do());
    EXPECT_TRUE(identity->Undo());
    EXPECT_EQ(PointsOf(*plain->GetSegments()), (Points{ { 0, 0 }, { 1, 0 } }));

    // A rectangle has no vertex list to give the matrix back to.
    a2dSmrtPtr<a2dRect> rect = new a2dRect(2, 3, 4, 5);
    a2dSmrtPtr<a2dCommand_EliminateMatrix> refused = new a2dCommand_EliminateMatrix(rect.Get());
    A2D_EXPECT_ASSERT(EXPECT_FALSE(refused->Do()), "object without vertex list");
    EXPECT_DOUBLE_EQ(rect->GetPosX(), 2);
}

TEST_F(a2dWireTopologyTest, CleanUpTable)
{
    a2dStroke red(wxColour(255, 0, 0), 1, a2dSTROKE_SOLID);
    a2dStroke blue(wxColour(0, 0, 255), 1, a2dSTROKE_SOLID);
    struct Case
    {
        const char* what;
        Points second;
        bool secondBeginsAtW; // the second wire's begin meets W's end, else its end meets W's begin ...
        bool beginToBegin;
        bool removeZero;
        bool joinReversed;
        bool otherStroke;
        size_t liveAfter;
    };
    const Case cases[] = {
        { "end meets begin", { { 10, 0 }, { 20, 0 } }, true, false, true, true, false, 1 },
        { "begin to begin without joinReversed", { { 0, 0 }, { 0, 10 } }, false, true, true, false, false, 2 },
        { "begin to begin with joinReversed", { { 0, 0 }, { 0, 10 } }, false, true, true, true, false, 1 },
        { "other stroke", { { 10, 0 }, { 20, 0 } }, true, false, true, true, true, 2 },
        { "other stroke, zero length", { { 10, 0 }, { 10, 0 } }, true, false, false, true, true, 1 },
    };
    for (const Case& c : cases)
    {
        SetUp();
        a2dWirePolylineL* wire = Wire({ { 0, 0 }, { 10, 0 } });
        wire->SetStroke(red);
        a2dWirePolylineL* other = Wire(c.second);
        other->SetStroke(c.otherStroke ? blue : red);
        if (c.beginToBegin)
            wire->FindBeginPin()->ConnectTo(other->FindBeginPin());
        else
            wire->FindEndPin()->ConnectTo(other->FindBeginPin());
        wire->OptimizeRerouteWires(m_top, c.removeZero, c.joinReversed, false);
        EXPECT_EQ(Live(), c.liveAfter) << c.what;
        if (c.liveAfter == 1 && !c.beginToBegin && c.second.front() != c.second.back())
        {
            EXPECT_EQ(PointsOf(*wire->GetSegments()), (Points{ { 0, 0 }, { 10, 0 }, { 20, 0 } })) << c.what;
        }
    }
}

TEST_F(a2dWireTopologyTest, CleanUpOfZeroWiresLoosePinsAndJunctions)
{
    // A wire of 0.5e-6 between two objects goes; the objects meet directly.
    a2dPin* left = OuterPin(0, 0);
    a2dPin* right = OuterPin(0.5e-6, 0);
    a2dWirePolylineL* zero = Wire({ { 0, 0 }, { 0.5e-6, 0 } });
    left->ConnectTo(zero->FindBeginPin());
    right->ConnectTo(zero->FindEndPin());
    zero->OptimizeRerouteWires(m_top, false, true, false);
    EXPECT_TRUE(Listed(zero));
    EXPECT_EQ(left->IsConnectedTo(right), nullptr);
    zero->OptimizeRerouteWires(m_top, true, true, false);
    EXPECT_FALSE(Listed(zero));
    EXPECT_EQ(left->IsConnectedTo(right), right);

    // An unconnected inner pin goes, unconnected end pins stay.
    a2dWirePolylineL* wire = Wire({ { 0, 20 }, { 10, 20 } });
    a2dPin* loose = wire->AddPin("dynamic", 5, 20, a2dPin::flag_dynamic, a2dPinClass::Standard);
    wire->OptimizeRerouteWires(m_top, true, true, false);
    EXPECT_TRUE(loose->GetRelease());
    EXPECT_FALSE(wire->FindBeginPin()->GetRelease());
    EXPECT_FALSE(wire->FindEndPin()->GetRelease());

    // Three wires at one pin: never merged.
    a2dWirePolylineL* a = Wire({ { 0, 40 }, { 10, 40 } });
    a2dWirePolylineL* b = Wire({ { 10, 40 }, { 20, 40 } });
    a2dWirePolylineL* c = Wire({ { 10, 40 }, { 10, 50 } });
    a->FindEndPin()->ConnectTo(b->FindBeginPin());
    a->FindEndPin()->ConnectTo(c->FindBeginPin());
    a->OptimizeRerouteWires(m_top, true, true, false);
    EXPECT_TRUE(Listed(b));
    EXPECT_TRUE(Listed(c));
    EXPECT_EQ(a->GetNumberOfSegments(), 2u);
}

TEST_F(a2dWireTopologyTest, CleanUpWithUndoIsOneCommandPerChangeInStepOrder)
{
    a2dWirePolylineL* wire = Wire({ { 0, 0 }, { 10, 0 } });
    a2dPin* loose = wire->AddPin("dynamic", 5, 0, a2dPin::flag_dynamic, a2dPinClass::Standard);
    a2dWirePolylineL* other = Wire({ { 10, 0 }, { 20, 0 } });
    wire->FindEndPin()->ConnectTo(other->FindBeginPin());

    Commands()->CommandGroupBegin(wxS("tidy"));
    const size_t before = CommandCount();
    wire->OptimizeRerouteWires(m_top, true, true, true);
    a2dCommandGroup* group = Commands()->GetCurrentGroup();
    const a2dCommandList& steps = group->GetSubCommands();
    ASSERT_EQ(steps.size() - before, 2u);
    auto it = steps.begin();
    std::advance(it, before);
    EXPECT_NE(dynamic_cast<a2dCommand_ReleaseObject*>(it->Get()), nullptr);
    ++it;
    EXPECT_NE(dynamic_cast<a2dCommand_JoinAtPin*>(it->Get()), nullptr);
    Commands()->CommandGroupEnd(group);
    EXPECT_TRUE(loose->GetRelease());
    EXPECT_FALSE(Listed(other));
    EXPECT_EQ(wire->GetNumberOfSegments(), 3u);

    EXPECT_TRUE(Commands()->Undo());
    EXPECT_FALSE(loose->GetRelease());
    EXPECT_TRUE(Listed(other));
    EXPECT_EQ(wire->GetNumberOfSegments(), 2u);
    EXPECT_EQ(wire->FindEndPin()->IsConnectedTo(other->FindBeginPin()), other->FindBeginPin());
}

TEST_F(a2dWireTopologyTest, ReleasingAnObjectJoinsTheWiresThatMetAtItsPin)
{
    a2dPin* middle = OuterPin(10, 0);
    a2dCanvasObject* object = middle->GetParent();
    a2dWirePolylineL* first = Wire({ { 0, 0 }, { 10, 0 } });
    a2dWirePolylineL* second = Wire({ { 10, 0 }, { 20, 0 } });
    middle->ConnectTo(first->FindEndPin());
    middle->ConnectTo(second->FindBeginPin());

    a2dCommandGroup* group = Commands()->CommandGroupBegin(wxS("delete"));
    ASSERT_TRUE(Commands()->Submit(new a2dCommand_ReleaseObject(m_top, object, true)));
    Commands()->CommandGroupEnd(group);
    EXPECT_TRUE(object->GetRelease());
    EXPECT_EQ(middle->GetConnectedPinsNr(), 0u);
    // The two wires became one (the wire joined last takes the other in).
    EXPECT_FALSE(Listed(first));
    EXPECT_TRUE(Listed(second));
    EXPECT_EQ(PointsOf(*second->GetSegments()), (Points{ { 0, 0 }, { 10, 0 }, { 20, 0 } }));

    EXPECT_TRUE(Commands()->Undo());
    EXPECT_FALSE(object->GetRelease());
    EXPECT_TRUE(Listed(object));
    EXPECT_EQ(m_top->GetChildObjectsCount(), 3u);
    EXPECT_TRUE(Listed(first));
    EXPECT_EQ(PointsOf(*first->GetSegments()), (Points{ { 0, 0 }, { 10, 0 } }));
    EXPECT_EQ(PointsOf(*second->GetSegments()), (Points{ { 10, 0 }, { 20, 0 } }));
    EXPECT_EQ(middle->IsConnectedTo(first->FindEndPin()), first->FindEndPin());
    EXPECT_EQ(middle->IsConnectedTo(second->FindBeginPin()), second->FindBeginPin());
    EXPECT_EQ(first->FindEndPin()->IsConnectedTo(second->FindBeginPin()), nullptr);
}

TEST_F(a2dWireTopologyTest, ReleaseOfAnObjectNotInTheParentIsReportedAndUndoneToTheEnd)
{
    a2dSmrtPtr<a2dCanvasObject> stranger = new a2dCanvasObject;
    a2dSmrtPtr<a2dCommand_ReleaseObject> command = new a2dCommand_ReleaseObject(m_top, stranger.Get(), true);
    a2dTheGeneralGlobal->ClearErrors();
    EXPECT_TRUE(command->Do());
    EXPECT_TRUE(stranger->GetRelease());
    ASSERT_EQ(a2dGeneralGlobal::GetErrors().size(), 1u);
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().front().GetErrorMessage(),
              "could not release a2dCanvasObject in a2dCommand_ReleaseObject::Do");
    EXPECT_TRUE(command->Undo());
    EXPECT_EQ(m_top->GetChildObjectList()->back(), stranger.Get());

    // With allParents false the object names the one parent it leaves.
    a2dSmrtPtr<a2dCommand_ReleaseObject> one = new a2dCommand_ReleaseObject(m_top, stranger.Get(), false);
    EXPECT_TRUE(one->Do());
    EXPECT_EQ(a2dCanvasObject::PROPID_Parent->GetPropertyValue(stranger.Get()).Get(), m_top);
    EXPECT_TRUE(one->Undo());
    EXPECT_EQ(m_top->IndexOf(stranger.Get()), static_cast<int>(m_top->GetChildObjectsCount()) - 1);
    // The property refers back to the parent that lists the object.
    a2dCanvasObject::PROPID_Parent->RemovePropertyFromObject(stranger.Get());
}

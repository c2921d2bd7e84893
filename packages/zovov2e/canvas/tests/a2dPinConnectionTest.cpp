// Pin classes and their connection rules, the base connection generator's answers per
// connect task, and the connection model of pins: joining, both disconnects, copies,
// places, linked pins and automatic connection.
#include "testsupport/a2dTestSupport.h"

#include <memory>

#include "a2dCanvasTestObjects.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dWirePolylineL.h"
#include "general/a2dRefMap.h"

namespace
{

// Pin classes made for one test; deleted after the pins that point to them.
struct OwnClasses
{
    a2dPinClass* Make(const char* name)
    {
        m_classes.emplace_back(std::make_unique<a2dPinClass>(name));
        return m_classes.back().get();
    }
    std::vector<std::unique_ptr<a2dPinClass>> m_classes;
};

a2dHabitat* Habitat()
{
    return a2dCanvasGlobals->GetHabitat();
}

} // namespace

TEST(a2dPinClassTest, StockClassesAndTheirGenerator)
{
    ASSERT_NE(a2dPinClass::Standard, nullptr);
    ASSERT_NE(a2dPinClass::Any, nullptr);
    EXPECT_EQ(a2dPinClass::FindPinClass("standard"), a2dPinClass::Standard);
    EXPECT_EQ(a2dPinClass::FindPinClass("anyPinClass"), a2dPinClass::Any);
    EXPECT_EQ(a2dPinClass::FindPinClass("Standard"), nullptr);
    ASSERT_NE(Habitat(), nullptr);
    EXPECT_EQ(a2dPinClass::Standard->GetConnectionGenerator(), Habitat()->GetConnectionGenerator());
    EXPECT_EQ(a2dPinClass::Any->GetConnectionGenerator(), Habitat()->GetConnectionGenerator());
}

TEST(a2dPinClassTest, CanConnectToTable)
{
    OwnClasses own;
    a2dPinClass* empty = own.Make("empty");
    a2dPinClass* twice = own.Make("twice");
    a2dPinClass* other = own.Make("other");
    twice->AddConnectable(other);
    twice->AddConnectable(other);
    a2dPinClass* standard = a2dPinClass::Standard;
    a2dPinClass* any = a2dPinClass::Any;
    struct Case
    {
        a2dPinClass* asked;
        a2dPinClass* other;
        a2dPinClass* expected;
    };
    const Case cases[] = {
        { empty, nullptr, nullptr },   { empty, standard, nullptr },   { standard, nullptr, standard },
        { any, nullptr, standard },    { standard, any, nullptr },     { any, standard, standard },
        { standard, standard, standard }, { twice, other, other },     { twice, standard, nullptr },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.asked->GetName() + " / " + (c.other ? c.other->GetName() : wxString("null")));
        EXPECT_EQ(c.asked->CanConnectTo(c.other), c.expected);
    }
    EXPECT_EQ(twice->GetConnectables().size(), 2u);
    twice->RemoveConnectable(other);
    EXPECT_TRUE(twice->GetConnectables().empty());
}

TEST(a2dPinClassTest, TemplatesAreMadeOnceWithTheHabitatsPinSize)
{
    OwnClasses own;
    a2dPinClass* pinClass = own.Make("looks");
    a2dPin* first = pinClass->GetPinTemplate();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "templatePin");
    EXPECT_EQ(first->GetWidth(), Habitat()->GetPinSize());
    first->SetFill(wxColour(255, 0, 0));
    EXPECT_EQ(pinClass->GetPinTemplate(), first);
    EXPECT_EQ(first->GetFill().GetColour(), wxColour(255, 0, 0));
}

TEST(a2dConnectionGeneratorTest, BaseAnswersPerTask)
{
    OwnClasses own;
    a2dPinClass* empty = own.Make("empty");
    a2dPinClass* p = own.Make("p");
    a2dPinClass* q = own.Make("q");
    p->AddConnectable(q);
    a2dSmrtPtr<a2dConnectionGenerator> generator = new a2dConnectionGenerator;
    auto ask = [&](a2dPinClass* asked, int task, a2dPinClass* otherClass) {
        return generator->GetPinClassForTask(asked, static_cast<a2dConnectTask>(task), nullptr, otherClass);
    };
    // Task, answer for P with other class "empty" (not in P's list), answer for a class
    // with an empty list.
    struct Case
    {
        int task;
        a2dPinClass* forP;
        a2dPinClass* forEmpty;
    };
    const Case cases[] = {
        { -1, nullptr, nullptr }, { 0, nullptr, nullptr }, { 1, p, empty },       { 2, nullptr, nullptr },
        { 3, nullptr, nullptr },  { 4, nullptr, nullptr }, { 5, q, nullptr },     { 6, q, nullptr },
        { 7, nullptr, nullptr },  { 8, empty, empty },     { 9, nullptr, nullptr }, { 10, q, nullptr },
        { 11, nullptr, nullptr }, { 1000, nullptr, nullptr },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.task);
        EXPECT_EQ(ask(p, c.task, empty), c.forP);
        EXPECT_EQ(ask(empty, c.task, empty), c.forEmpty);
    }
    a2dPinClass* answer = nullptr;
    A2D_EXPECT_ASSERT(answer = ask(nullptr, 8, q), "pinClass cannot be NULL");
    EXPECT_EQ(answer, q);
    A2D_EXPECT_ASSERT(answer = ask(nullptr, 10, q), "pinClass cannot be NULL");
    EXPECT_EQ(answer, nullptr);
}

TEST(a2dConnectionGeneratorTest, GeneratePinsOnlyOnWiresWhenAsked)
{
    a2dSmrtPtr<a2dConnectionGenerator> generator = new a2dConnectionGenerator;
    generator->SetGeneratePinsOnAnyObject(false);
    struct Counting : public TestRect
    {
        using TestRect::TestRect;
        bool GeneratePins(a2dPinClass*, a2dConnectTask, double, double, double) override
        {
            ++m_calls;
            return true;
        }
        int m_calls = 0;
    };
    a2dSmrtPtr<Counting> rect = new Counting(0, 0, 10, 10);
    EXPECT_FALSE(generator->GeneratePins(rect, a2dPinClass::Standard, a2dConnectTask_MayConnect, 1, 1));
    EXPECT_EQ(rect->m_calls, 0);
    generator->SetGeneratePinsOnAnyObject(true);
    EXPECT_TRUE(generator->GeneratePins(rect, a2dPinClass::Standard, a2dConnectTask_MayConnect, 1, 1));
    EXPECT_EQ(rect->m_calls, 1);
}

TEST(a2dPinConnectTest, ConnectTwiceGivesTwoEntriesOnEachSide)
{
    a2dCanvasObjectPtr left = new TestRect(0, 0, 10, 10);
    a2dCanvasObjectPtr right = new TestRect(20, 0, 10, 10);
    a2dPin* a = left->AddPin("a", 10, 5, 0, a2dPinClass::Standard);
    a2dPin* b = right->AddPin("b", 0, 5, 0, a2dPinClass::Standard);
    a->ConnectTo(b);
    EXPECT_EQ(a->IsConnectedTo(b), b);
    EXPECT_EQ(b->IsConnectedTo(a), a);
    EXPECT_EQ(a->GetRenderState(), a2dPinStateConnected);
    EXPECT_EQ(b->GetRenderState(), a2dPinStateConnected);
    a->ConnectTo(b);
    EXPECT_EQ(a->GetConnectedPinsNr(), 2u);
    EXPECT_EQ(b->GetConnectedPinsNr(), 2u);
    A2D_EXPECT_ASSERT(a->ConnectTo(nullptr), "connect pin should not be NULL");
    A2D_EXPECT_ASSERT(a->ConnectTo(a), "connect pin should not be itself");
    EXPECT_EQ(a->GetConnectedPinsNr(), 2u);
}

TEST(a2dPinConnectTest, HardAndSoftDisconnect)
{
    a2dCanvasObjectPtr owner = new TestRect(0, 0, 10, 10);
    a2dPin* centre = owner->AddPin("centre", 5, 5, 0, a2dPinClass::Standard);
    std::vector<a2dPin*> partners;
    for (int i = 0; i < 3; ++i)
    {
        partners.push_back(owner->AddPin(wxString::Format("p%d", i), 5, 5, 0, a2dPinClass::Standard));
        centre->ConnectTo(partners.back());
    }
    // Hard: every entry goes on both sides.
    EXPECT_TRUE(centre->Disconnect(nullptr, true));
    EXPECT_TRUE(centre->GetConnectedPins().empty());
    for (a2dPin* partner : partners)
    {
        EXPECT_TRUE(partner->GetConnectedPins().empty());
        EXPECT_EQ(partner->GetRenderState(), a2dPinStateUnconnected);
    }
    EXPECT_FALSE(centre->Disconnect(nullptr, true));

    // Soft: entries become null; the next update drops them.
    for (a2dPin* partner : partners)
        centre->ConnectTo(partner);
    EXPECT_TRUE(centre->Disconnect(partners[1], false));
    EXPECT_EQ(centre->GetConnectedPins().size(), 3u);
    EXPECT_EQ(centre->GetConnectedPinsNr(), 2u);
    EXPECT_EQ(partners[1]->GetConnectedPins().size(), 1u);
    EXPECT_EQ(partners[1]->GetConnectedPinsNr(), 0u);
    EXPECT_TRUE(centre->Disconnect(nullptr, false));
    EXPECT_EQ(centre->GetConnectedPins().size(), 3u);
    EXPECT_EQ(centre->GetConnectedPinsNr(), 0u);
    EXPECT_EQ(centre->IsConnectedTo(), nullptr);
    centre->RemoveNullConnections();
    EXPECT_TRUE(centre->GetConnectedPins().empty());
}

TEST(a2dPinConnectTest, DestroyedPinLeavesNoPointerBehind)
{
    a2dCanvasObjectPtr keep = new TestRect(0, 0, 10, 10);
    a2dPin* kept = keep->AddPin("kept", 0, 0, 0, a2dPinClass::Standard);
    {
        a2dCanvasObjectPtr gone = new TestRect(0, 0, 10, 10);
        kept->ConnectTo(gone->AddPin("gone", 0, 0, 0, a2dPinClass::Standard));
    }
    EXPECT_EQ(kept->GetConnectedPinsNr(), 0u);
    EXPECT_EQ(kept->IsConnectedTo(), nullptr);
    EXPECT_EQ(kept->GetRenderState(), a2dPinStateUnconnected);
    EXPECT_EQ(kept->FindMisplacedPin(), nullptr);
    kept->Update(a2dCanvasObject::updatemask_force);
    EXPECT_TRUE(kept->GetConnectedPins().empty());
}

TEST(a2dPinConnectTest, ConstructionSizesAndParent)
{
    OwnClasses own;
    a2dPinClass* pinClass = own.Make("sized");
    a2dPin* look = new a2dPin(nullptr, "look", pinClass, 0, 0, 0, 7, 3);
    pinClass->SetPinTemplate(look);
    a2dCanvasObjectPtr owner = new TestRect(0, 0, 10, 10);
    EXPECT_FALSE(owner->CheckMask(a2dCanvasObjectFlags::HASPINS));
    a2dPinPtr pin = new a2dPin(owner, "p", pinClass, 1, 2, 90, 0, 5);
    EXPECT_EQ(pin->GetWidth(), 7);
    EXPECT_EQ(pin->GetHeight(), 5);
    EXPECT_TRUE(owner->CheckMask(a2dCanvasObjectFlags::HASPINS));
    EXPECT_EQ(pin->GetFlags(), a2dPin::flag_value4);
    EXPECT_NEAR(pin->GetPosX(), 1, 1e-12);
    EXPECT_NEAR(pin->GetAbsAngle(), 90, 1e-9);

    a2dCanvasObjectPtr other = new TestRect(0, 0, 10, 10);
    a2dPinPtr loose = new a2dPin(nullptr, "loose", pinClass, 0, 0);
    loose->SetParent(other);
    EXPECT_TRUE(other->CheckMask(a2dCanvasObjectFlags::HASPINS));

    a2dPinPtr standard = new a2dPin();
    EXPECT_EQ(standard->GetPinClass(), a2dPinClass::Standard);
    EXPECT_EQ(standard->GetWidth(), a2dPinClass::Standard->GetPinTemplate()->GetWidth());
    EXPECT_EQ(standard->GetRadius(), Habitat()->GetPin()->GetRadius());
}

TEST(a2dPinConnectTest, FlagsPlacesAndAngles)
{
    a2dCanvasObjectPtr owner = new TestRect(100, 0, 10, 10);
    owner->Rotate(90);
    a2dPin* pin = owner->AddPin("p", 0, 0, a2dPin::flag_dynamic, a2dPinClass::Standard);
    pin->SetFlags(a2dPin::flag_internal, false);
    EXPECT_EQ(pin->GetFlags(), 0u);
    pin->SetFlags(a2dPin::flag_internal | a2dPin::flag_temporary);
    EXPECT_TRUE(pin->GetInternal() && pin->GetTemporaryPin() && !pin->GetDynamicPin());

    pin->SetAbsXY(100, 7);
    EXPECT_NEAR(pin->GetAbsX(), 100, 1e-9);
    EXPECT_NEAR(pin->GetAbsY(), 7, 1e-9);
    EXPECT_NEAR(pin->GetAbsAngle(), 90, 1e-9);

    pin->Set(3, 4, 45, "renamed", true);
    EXPECT_EQ(pin->GetName(), "renamed");
    EXPECT_TRUE(pin->GetDynamicPin());
    EXPECT_NEAR(pin->GetPosX(), 3, 1e-12);
    EXPECT_NEAR(pin->GetAbsAngle(), 135, 1e-9);
    pin->Set(0, 0);
    EXPECT_EQ(pin->GetName(), "renamed");
    EXPECT_FALSE(pin->GetDynamicPin());
}

TEST(a2dPinConnectTest, SameLocationAtExactlyTheAccuracy)
{
    const double accur = Habitat()->ACCUR();
    a2dCanvasObjectPtr owner = new TestRect(0, 0, 10, 10);
    a2dPin* origin = owner->AddPin("o", 1, 1, 0, a2dPinClass::Standard);
    a2dPin* apart = owner->AddPin("apart", 1 + accur, 1, 0, a2dPinClass::Standard);
    a2dPin* close = owner->AddPin("close", 1 + accur / 2, 1, 0, a2dPinClass::Standard);
    EXPECT_FALSE(origin->IsSameLocation(apart));
    EXPECT_TRUE(origin->IsSameLocation(close));
    EXPECT_FALSE(origin->IsSameLocation(apart, accur));
    EXPECT_TRUE(origin->IsSameLocation(apart, 2 * accur));

    origin->ConnectTo(close);
    EXPECT_EQ(origin->FindMisplacedPin(), nullptr);
    a2dPin* far = owner->AddPin("far", 5, 1, 0, a2dPinClass::Standard);
    origin->ConnectTo(far);
    EXPECT_EQ(origin->FindMisplacedPin(), far);
}

TEST(a2dPinConnectTest, CopyReconnectsThroughTheReferenceMap)
{
    a2dCanvasObjectPtr group = new a2dCanvasObject();
    TestRect* left = new TestRect(0, 0, 10, 10, "left");
    TestRect* right = new TestRect(10, 0, 10, 10, "right");
    group->Append(left);
    group->Append(right);
    a2dPin* out = left->AddPin("out", 10, 5, 0, a2dPinClass::Standard);
    a2dPin* in = right->AddPin("in", 0, 5, 0, a2dPinClass::Standard);
    out->ConnectTo(in);

    a2dPinPtr loose(dynamic_cast<a2dPin*>(out->Clone(a2dObject::clone_deep)));
    EXPECT_TRUE(loose->GetConnectedPins().empty());

    a2dSmrtPtr<a2dRefMap> refs = new a2dRefMap;
    a2dCanvasObjectPtr copy(dynamic_cast<a2dCanvasObject*>(group->Clone(a2dObject::clone_deep, refs)));
    refs->LinkReferences();
    a2dPin* outCopy = copy->Find("left")->HasPinNamed("out");
    a2dPin* inCopy = copy->Find("right")->HasPinNamed("in");
    ASSERT_TRUE(outCopy && inCopy);
    EXPECT_EQ(outCopy->GetConnectedPins().size(), 1u);
    EXPECT_EQ(outCopy->IsConnectedTo(inCopy), inCopy);
    EXPECT_EQ(inCopy->GetConnectedPins().size(), 1u);
    // The originals keep only each other.
    EXPECT_EQ(out->GetConnectedPins().size(), 1u);
}

TEST(a2dPinConnectTest, LinkedPinsCommonPinsAndWirePartners)
{
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    TestRect* box = new TestRect(0, 0, 10, 10, "box");
    top->Append(box);
    a2dVertexList* points = new a2dVertexList();
    points->push_back(new a2dLineSegment(10, 5));
    points->push_back(new a2dLineSegment(20, 5));
    a2dWirePolylineL* wire = new a2dWirePolylineL(points);
    top->Append(wire);
    a2dPin* hub = box->AddPin("hub", 10, 5, 0, a2dPinClass::Standard);
    a2dPin* p1 = box->AddPin("p1", 10, 5, 0, a2dPinClass::Standard);
    a2dPin* w = wire->AddPin("begin", 10, 5, 0, a2dPinClass::Standard);
    hub->ConnectTo(p1);
    hub->ConnectTo(w);

    EXPECT_EQ(hub->FindWirePin(), w);
    EXPECT_EQ(hub->FindNonWirePin(), p1);
    EXPECT_EQ(hub->FindNonWirePin(a2dCanvasObjectFlags::SELECTED), nullptr);

    hub->ConnectLinkedPins(false);
    EXPECT_EQ(p1->IsConnectedTo(w), w);
    EXPECT_EQ(p1->GetConnectedPinsNr(), 2u);
    EXPECT_EQ(w->GetConnectedPinsNr(), 2u);

    a2dPin* fresh = box->AddPin("fresh", 10, 5, 0, a2dPinClass::Standard);
    fresh->ConnectPinsOf(hub, false);
    EXPECT_EQ(fresh->GetConnectedPinsNr(), 2u);
    EXPECT_EQ(fresh->IsConnectedTo(hub), nullptr);

    fresh->DisconnectCommonPins(hub);
    EXPECT_EQ(fresh->GetConnectedPinsNr(), 0u);
    EXPECT_EQ(p1->GetConnectedPinsNr(), 2u);
}

TEST(a2dPinConnectTest, MayConnectToFollowsTheOwnClassGenerator)
{
    OwnClasses own;
    a2dPinClass* lonely = own.Make("lonely");
    a2dPinClass* withoutGenerator = own.Make("withoutGenerator");
    withoutGenerator->AddConnectable(withoutGenerator);
    lonely->SetConnectionGenerator(new a2dConnectionGenerator);
    a2dCanvasObjectPtr owner = new TestRect(0, 0, 10, 10);
    a2dPin* a = owner->AddPin("a", 0, 0, 0, lonely);
    a2dPin* b = owner->AddPin("b", 0, 0, 0, withoutGenerator);
    a2dPin* c = owner->AddPin("c", 0, 0, 0, withoutGenerator);
    a2dPin* s = owner->AddPin("s", 0, 0, 0, a2dPinClass::Standard);
    // An empty list answers task 10 with null.
    bool may = true;
    A2D_EXPECT_NO_ASSERT(may = a->MayConnectTo(a));
    EXPECT_FALSE(may);
    A2D_EXPECT_ASSERT(may = b->MayConnectTo(c), "pinclass connection generator not set");
    EXPECT_FALSE(may);
    EXPECT_TRUE(s->MayConnectTo(s));
    a2dPin* y = owner->AddPin("y", 0, 0, 0, a2dPinClass::Any);
    A2D_EXPECT_ASSERT(s->MayConnectTo(y), "pinclass incompatible on both sides");
}

TEST(a2dPinConnectTest, AutoConnectJoinsTheFirstPinWithinTheMargin)
{
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    TestRect* left = new TestRect(0, 0, 10, 10, "left");
    TestRect* right = new TestRect(10.5, 0, 10, 10, "right");
    top->Append(left);
    top->Append(right);
    a2dPin* out = left->AddPin("out", 10, 5, 0, a2dPinClass::Standard);
    a2dPin* in = right->AddPin("in", 0, 5, 0, a2dPinClass::Standard);

    out->AutoConnect(top, 0.4);
    EXPECT_EQ(out->IsConnectedTo(), nullptr);
    out->AutoConnect(top, 1.0);
    EXPECT_EQ(out->IsConnectedTo(), in);
    // Connected and in place (within the accuracy): nothing more.
    in->SetPosXY(-0.5, 5);
    out->AutoConnect(top, 1.0);
    EXPECT_EQ(out->GetConnectedPinsNr(), 1u);
}

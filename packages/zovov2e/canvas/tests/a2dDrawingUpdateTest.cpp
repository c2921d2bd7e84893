// The update cycle of a drawing: the events each branch sends, in order, the layer
// counts and availability, the ignore switch, the idle handler's dependency pass
// and the bound on dependency cycles.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasTestObjects.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dBoudingBoxProperty.h"
#include "canvas/a2dCanvasPropertyIds.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dWirePolylineL.h"

#include <map>

namespace
{
// Depends on itself: every dependency pass makes it pending again.
class SelfDependent : public TestRect
{
public:
    void DependencyPending(a2dWalkerIOHandler&) override
    {
        ++m_passes;
        SetPending(true);
    }
    int m_passes = 0;
};

// Listens to a drawing as its drawing parts would: records what arrives and counts
// the objects per layer, before the update on the layers they had, after it on
// the layers they have.
struct Listener
{
    explicit Listener(a2dDrawing* drawing) : m_drawing(drawing)
    {
        drawing->Bind(a2dEVT_DRAWING_UPDATE, [this](a2dDrawingEvent& event) {
            m_log.push_back(wxString::Format("update %#x", event.GetUpdateHint()));
            if (event.GetUpdateHint() == (a2dUPDATE_LAYERS | a2dUPDATE_LAYERS_COUNT))
                Count(true);
            if (event.GetUpdateHint() == (a2dUPDATE_LAYERS | a2dUPDATE_LAYERS_AVAILABLE))
                Count(false);
            event.Skip();
        });
        drawing->Bind(wxEVT_COM_EVENT, [this](a2dComEvent& event) {
            if (event.GetId() == a2dDrawing::sm_changedLayerSetup)
                m_log.push_back("layer setup");
            if (event.GetId() == a2dDrawing::sm_changedLayerAvailability)
                m_log.push_back(wxString::Format("available %s", event.GetProperty()->StringValueRepresentation()));
            event.Skip();
        });
    }

    void Count(bool before)
    {
        a2dLayers* layers = m_drawing->GetLayerSetup();
        for (const auto& entry : layers->GetLayerIndex())
            entry.second->SetObjectCount(0);
        for (const auto& child : *m_drawing->GetRootObject()->GetChildObjectList())
        {
            if (child->GetRelease())
                continue;
            auto moved = m_oldLayers.find(child.Get());
            const wxUint16 layer = before && moved != m_oldLayers.end() ? moved->second : child->GetLayer();
            layers->GetLayerInfo(layer)->IncrementObjectCount();
            child->SetPending(false);
        }
        if (!before)
            m_oldLayers.clear();
    }

    a2dDrawing* m_drawing;
    std::vector<wxString> m_log;
    std::map<a2dCanvasObject*, wxUint16> m_oldLayers;
};

// A rectangle of its own class (without class information of its own) that counts
// the dependency checks it is given.
class CountingRect : public a2dRect
{
public:
    CountingRect() : a2dRect(0, 0, 4, 4) {}
    void DependencyPending(a2dWalkerIOHandler& handler) override
    {
        ++m_calls;
        a2dRect::DependencyPending(handler);
    }
    int m_calls = 0;
};

a2dSmrtPtr<a2dDrawing> DrawingWithLayers()
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    drawing->SetLayerSetup(new a2dLayers);
    return drawing;
}
} // namespace

TEST(a2dDrawingUpdateTest, NothingPendingSendsNothing)
{
    a2dSmrtPtr<a2dDrawing> drawing = DrawingWithLayers();
    drawing->SetUpdatesPending(false);
    Listener listener(drawing);
    EXPECT_FALSE(drawing->ProcessPendingObjects());
    wxIdleEvent idle;
    drawing->ProcessEvent(idle);
    EXPECT_TRUE(idle.GetSkipped());
    EXPECT_TRUE(listener.m_log.empty());
}

TEST(a2dDrawingUpdateTest, IgnoredChangesAreNotRecorded)
{
    a2dSmrtPtr<a2dDrawing> drawing = DrawingWithLayers();
    drawing->SetUpdatesPending(false);
    drawing->SetIgnorePendingObjects(true);
    drawing->Append(new TestRect(0, 0, 1, 1, "r"));
    drawing->SetUpdatesPending(true);
    EXPECT_FALSE(drawing->GetUpdatesPending());
    EXPECT_FALSE(drawing->ProcessPendingObjects());
    drawing->SetIgnorePendingObjects(false);
    EXPECT_FALSE(drawing->GetUpdatesPending());
}

TEST(a2dDrawingUpdateTest, LayerChangesRebuildTheViews)
{
    struct Case
    {
        const char* name;
        bool setupPending;
        std::vector<wxString> expected;
    };
    const Case cases[] = {
        {"layer setup pending", true, {"layer setup", "update 0x802", "update 0x4"}},
        {"one layer pending", false, {"update 0x802", "update 0x4"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        a2dSmrtPtr<a2dDrawing> drawing = DrawingWithLayers();
        drawing->Append(new TestRect(0, 0, 1, 1, "r"));
        a2dLayers* layers = drawing->GetLayerSetup();
        layers->GetLayerInfo(3);
        layers->SetPending(false);
        if (c.setupPending)
            layers->SetPending(true);
        else
            layers->GetLayerInfo(3)->SetPending(true);
        Listener listener(drawing);

        EXPECT_TRUE(drawing->ProcessPendingObjects());
        EXPECT_EQ(listener.m_log, c.expected);
        EXPECT_FALSE(drawing->GetUpdatesPending());
        EXPECT_FALSE(layers->GetPending());
        EXPECT_FALSE(drawing->GetRootObject()->Find("r")->GetPending());
    }
}

TEST(a2dDrawingUpdateTest, MovingTheLastObjectChangesAvailabilityInIndexOrder)
{
    a2dSmrtPtr<a2dDrawing> drawing = DrawingWithLayers();
    TestRect* rect = new TestRect(0, 0, 1, 1, "r");
    rect->SetLayer(5);
    drawing->Append(rect);
    // The new layer 5 is a layer change: processed first on its own.
    EXPECT_TRUE(drawing->ProcessPendingObjects());
    a2dCanvasObject::PROPID_BoundingBox->SetPropertyToObject(rect, a2dBoundingBox(0, 0, 1, 1));
    ASSERT_TRUE(rect->FindProperty(a2dCanvasObject::PROPID_BoundingBox));
    rect->SetPending(true);
    Listener listener(drawing);
    EXPECT_TRUE(drawing->ProcessPendingObjects());
    EXPECT_EQ(listener.m_log, (std::vector<wxString>{"update 0x802", "update 0x102", "update 0x202"}));
    EXPECT_TRUE(drawing->GetLayerSetup()->GetAvailable(5));
    EXPECT_FALSE(rect->FindProperty(a2dCanvasObject::PROPID_BoundingBox));

    listener.m_log.clear();
    listener.m_oldLayers[rect] = 5;
    rect->SetLayer(7);
    a2dLayers* layers = drawing->GetLayerSetup();
    layers->SetPending(false);
    layers->GetLayerInfo(7)->SetPending(false);
    EXPECT_TRUE(drawing->ProcessPendingObjects());
    EXPECT_EQ(listener.m_log, (std::vector<wxString>{"update 0x802", "update 0x102", "update 0x202", "available 5",
                                                     "available 7"}));
    EXPECT_FALSE(layers->GetAvailable(5));
    EXPECT_TRUE(layers->GetAvailable(7));
    EXPECT_EQ(layers->GetLayerInfo(7)->GetPreviousObjectCount(), 0u);
    EXPECT_EQ(layers->GetLayerInfo(7)->GetObjectCount(), 1u);
}

TEST(a2dDrawingUpdateTest, IdleProcessesPendingObjectsAndChecksDependenciesEveryFourSeconds)
{
    wxDateTime now(1, wxDateTime::Jan, 2026, 12, 0, 0);
    a2dDrawing::SetClock([&now] { return now; });
    a2dSmrtPtr<a2dDrawing> drawing = DrawingWithLayers();
    const wxDateTime start = now;
    EXPECT_EQ(drawing->GetLastDependencyCheck(), start);
    Listener listener(drawing);

    struct Step
    {
        int seconds;
        bool checked;
    };
    const Step steps[] = {{1, false}, {4, false}, {5, true}, {8, false}, {10, true}};
    wxDateTime lastCheck = start;
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.seconds);
        now = start + wxTimeSpan::Seconds(step.seconds);
        drawing->Append(new TestRect(0, 0, 1, 1));
        listener.m_log.clear();
        wxIdleEvent idle;
        drawing->ProcessEvent(idle);
        if (step.checked)
            lastCheck = now;
        EXPECT_EQ(drawing->GetLastDependencyCheck(), lastCheck);
        EXPECT_EQ(listener.m_log.back(), "update 0x28");
        EXPECT_TRUE(idle.GetSkipped());
    }
    a2dDrawing::SetClock(a2dDrawing::Clock());
}

TEST(a2dDrawingUpdateTest, DependencyCycleIsCutWithAWarning)
{
    a2dSmrtPtr<a2dDrawing> drawing = DrawingWithLayers();
    SelfDependent* looping = new SelfDependent;
    drawing->Append(looping);
    a2dTest::ClearLogs();
    drawing->CheckDependencies();
    EXPECT_EQ(looping->m_passes, a2dDrawing::maxDependencyPasses);
    EXPECT_TRUE(a2dTest::LogContains("stopped after 100 passes", wxLOG_Warning));
    EXPECT_TRUE(drawing->GetUpdatesPending());
}

TEST(a2dDrawingUpdateTest, TheEndOfAPassClearsFlagsAndOldBoxesAtEveryDepth)
{
    a2dSmrtPtr<a2dDrawing> drawing = DrawingWithLayers();
    TestRect* group = new TestRect(0, 0, 10, 10, "group");
    TestRect* child = new TestRect(1, 1, 5, 5, "child");
    TestRect* deep = new TestRect(2, 2, 1, 1, "deep");
    TestRect* sibling = new TestRect(20, 0, 1, 1, "sibling");
    child->Append(deep);
    group->Append(child);
    drawing->Append(group);
    drawing->Append(sibling);
    EXPECT_TRUE(drawing->ProcessPendingObjects());
    ASSERT_FALSE(drawing->GetUpdatesPending());

    // Old boxes on an object that is not pending as well: the removal is not limited
    // to pending objects.
    for (a2dCanvasObject* object : {static_cast<a2dCanvasObject*>(group), static_cast<a2dCanvasObject*>(deep),
                                    static_cast<a2dCanvasObject*>(sibling)})
        a2dCanvasObject::PROPID_BoundingBox->SetPropertyToObject(object, a2dBoundingBox(0, 0, 1, 1));
    deep->SetPending(true);
    deep->SetSelectPending(true);
    sibling->SetSelectPending(true);
    ASSERT_TRUE(drawing->GetUpdatesPending());

    EXPECT_TRUE(drawing->ProcessPendingObjects());
    EXPECT_FALSE(drawing->GetUpdatesPending());
    for (a2dCanvasObject* object : {static_cast<a2dCanvasObject*>(group), static_cast<a2dCanvasObject*>(child),
                                    static_cast<a2dCanvasObject*>(deep), static_cast<a2dCanvasObject*>(sibling)})
    {
        SCOPED_TRACE(object->GetName());
        EXPECT_FALSE(object->GetPending());
        EXPECT_FALSE(object->GetSelectPending());
        EXPECT_FALSE(object->FindProperty(a2dCanvasObject::PROPID_BoundingBox));
    }
    EXPECT_FALSE(drawing->GetLayerSetup()->GetPending());
}

// The walks of a pass leave out plain objects and pins with nothing to do; whatever
// has something to do, at any depth, is still reached.
TEST(a2dDrawingUpdateTest, PlainObjectsAndPinsWithSomethingToDoAreStillReached)
{
    a2dPinClass pinClass("standard");
    pinClass.AddConnectable(&pinClass);
    a2dSmrtPtr<a2dDrawing> drawing = DrawingWithLayers();
    a2dRect* first = new a2dRect(0, 0, 10, 10);
    a2dRect* second = new a2dRect(20, 0, 10, 10);
    a2dCanvasObject* group = new a2dCanvasObject(0, 40);
    a2dRect* inner = new a2dRect(0, 0, 10, 10);
    a2dVertexList* points = new a2dVertexList;
    points->push_back(new a2dLineSegment(0, 20));
    points->push_back(new a2dLineSegment(30, 20));
    a2dWirePolylineL* wire = new a2dWirePolylineL(points);
    a2dRect* quiet = new a2dRect(50, 0, 10, 10);
    drawing->Append(first);
    drawing->Append(second);
    drawing->Append(group);
    group->Append(inner);
    drawing->Append(wire);
    drawing->Append(quiet);
    a2dPin* firstPin = first->AddPin("out", 10, 5, 0, &pinClass);
    a2dPin* secondPin = second->AddPin("in", 0, 5, 0, &pinClass);
    a2dPin* innerPin = inner->AddPin("in", 0, 5, 0, &pinClass);
    a2dPin* wireBegin = wire->AddPin("begin", 0, 20, 0, &pinClass);
    wire->AddPin("end", 30, 20, 0, &pinClass);
    quiet->AddPin("in", 0, 5, 0, &pinClass);
    drawing->ProcessPendingObjects();
    ASSERT_FALSE(drawing->GetUpdatesPending());

    // The end of a pass: flags and old boxes of pins below objects that have none.
    firstPin->SetPending(true);
    secondPin->SetSelectPending(true);
    innerPin->SetPending(true);
    a2dCanvasObject::PROPID_BoundingBox->SetPropertyToObject(wireBegin, a2dBoundingBox(0, 0, 1, 1));
    a2dCanvasObject::PROPID_BoundingBox->SetPropertyToObject(quiet, a2dBoundingBox(0, 0, 1, 1));
    drawing->SetUpdatesPending(true);
    EXPECT_TRUE(drawing->ProcessPendingObjects());
    for (a2dCanvasObject* object : {static_cast<a2dCanvasObject*>(firstPin), static_cast<a2dCanvasObject*>(secondPin),
                                    static_cast<a2dCanvasObject*>(innerPin), static_cast<a2dCanvasObject*>(wireBegin),
                                    static_cast<a2dCanvasObject*>(quiet), static_cast<a2dCanvasObject*>(inner)})
    {
        SCOPED_TRACE(object->GetName());
        EXPECT_FALSE(object->GetPending());
        EXPECT_FALSE(object->GetSelectPending());
        EXPECT_FALSE(object->FindProperty(a2dCanvasObject::PROPID_BoundingBox));
    }

    // The dependency pass: a pending pin makes its highlighted owner pending, one or
    // two levels down; an object of a class of its own and an object linked for
    // rendering are checked even below and beside objects that need nothing; a link
    // that is not rendered is not entered, as before.
    first->SetHighLight(true);
    inner->SetHighLight(true);
    firstPin->SetPending(true);
    innerPin->SetPending(true);
    CountingRect* own = new CountingRect;
    second->Append(own);
    a2dSmrtPtr<CountingRect> rendered = new CountingRect;
    a2dSmrtPtr<CountingRect> notRendered = new CountingRect;
    quiet->AddProperty(new a2dCanvasObjectPtrProperty(a2dCanvasObject::PROPID_Objecttip, rendered.Get(), true, true));
    second->AddProperty(new a2dCanvasObjectPtrProperty(a2dCanvasObject::PROPID_Original, notRendered.Get()));
    for (a2dCanvasObject* object : {static_cast<a2dCanvasObject*>(own), static_cast<a2dCanvasObject*>(second),
                                    static_cast<a2dCanvasObject*>(quiet), static_cast<a2dCanvasObject*>(group)})
        object->SetPending(false);
    drawing->SetUpdatesPending(true);
    drawing->CheckDependencies();
    EXPECT_TRUE(first->GetPending());
    EXPECT_TRUE(inner->GetPending());
    EXPECT_FALSE(second->GetPending());
    EXPECT_FALSE(group->GetPending());
    EXPECT_GT(own->m_calls, 0);
    EXPECT_GT(rendered->m_calls, 0);
    EXPECT_EQ(notRendered->m_calls, 0);
}

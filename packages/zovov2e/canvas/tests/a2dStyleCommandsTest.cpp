// Commands on a drawing's editing settings (current stroke and fill, layer groups,
// cursor, shown object, pushing into groups, all layers) and on one object's style.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dStyleCommands.h"
#include "general/a2dComEvent.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

#include <cmath>
#include <vector>

namespace
{
// Counts the habitat's change notifications that reach the canvas globals.
struct HabitatEvents : wxEvtHandler
{
    HabitatEvents() { a2dCanvasGlobals->Bind(wxEVT_COM_EVENT, &HabitatEvents::On, this); }
    ~HabitatEvents() override { a2dCanvasGlobals->Unbind(wxEVT_COM_EVENT, &HabitatEvents::On, this); }
    void On(a2dComEvent& event)
    {
        ids.push_back(event.GetId());
        event.Skip();
    }
    std::vector<int> ids;
};

// A message box answered at once, remembered.
class QuietRunner : public a2dUiRunner
{
public:
    QuietRunner() : m_previous(a2dGeneralGlobal::SetUiRunner(this)) {}
    ~QuietRunner() override { a2dGeneralGlobal::SetUiRunner(m_previous); }
    int MessageBox(const wxString& message, const wxString&, long, wxWindow*) override
    {
        m_messages.push_back(message);
        return wxOK;
    }
    std::vector<wxString> m_messages;

private:
    a2dUiRunner* m_previous;
};

a2dCanvasObject* Child(a2dCanvasObject* parent, const wxString& name, int64_t id = 0)
{
    a2dCanvasObject* child = new a2dCanvasObject();
    child->SetName(name);
    if (id)
        child->SetId(id);
    parent->Append(child);
    return child;
}
} // namespace

TEST(a2dStyleCommandsTest, CurrentFillAndStrokeAlternateAndAnnounceEachChange)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing();
    a2dHabitat* habitat = drawing->GetHabitat();
    ASSERT_NE(habitat, nullptr);
    a2dCanvasCommandProcessor* processor = drawing->GetCommandProcessor();
    const a2dFill before = habitat->GetFill();
    const a2dStroke strokeBefore = habitat->GetStroke();
    HabitatEvents events;

    processor->Submit(new a2dCommand_SetFill(a2dFill(*wxRED)));
    EXPECT_EQ(habitat->GetFill().GetColour(), *wxRED);
    processor->Undo();
    EXPECT_EQ(habitat->GetFill().GetRefData(), before.GetRefData());
    EXPECT_EQ(events.ids, (std::vector<int>{ a2dHabitat::FillChangedId, a2dHabitat::FillChangedId }));

    events.ids.clear();
    processor->Submit(new a2dCommand_SetStrokeColour(*wxBLUE));
    EXPECT_EQ(habitat->GetStroke().GetColour(), *wxBLUE);
    // The former stroke's data was not changed in place.
    EXPECT_EQ(strokeBefore.GetColour(), wxColour(0, 255, 0));
    processor->Undo();
    EXPECT_EQ(habitat->GetStroke().GetColour(), wxColour(0, 255, 0));
    EXPECT_EQ(events.ids, (std::vector<int>{ a2dHabitat::StrokeChangedId, a2dHabitat::StrokeChangedId }));

    processor->Submit(new a2dCommand_SetFillColour(*wxCYAN));
    EXPECT_EQ(habitat->GetFill().GetColour(), *wxCYAN);
    EXPECT_EQ(habitat->GetFill().GetStyle(), a2dFILL_HORIZONTAL_HATCH);
}

TEST(a2dStyleCommandsTest, ClassNameDefaults)
{
    struct Case
    {
        const char* name;
        bool canUndo;
    };
    for (const Case& c : { Case{ "a2dCommand_SetStroke", true }, Case{ "a2dCommand_SetFill", true },
                           Case{ "a2dCommand_SetStrokeColour", true }, Case{ "a2dCommand_SetFillColour", true },
                           Case{ "a2dCommand_SetLayerGroup", false }, Case{ "a2dCommand_SetCursor", false } })
    {
        SCOPED_TRACE(c.name);
        a2dSmrtPtr<a2dCommand> command(dynamic_cast<a2dCommand*>(wxCreateDynamicObject(c.name)));
        ASSERT_TRUE(command);
        EXPECT_EQ(command->CanUndo(), c.canUndo);
    }
    a2dSmrtPtr<a2dCommand_SetStroke> stroke(
        dynamic_cast<a2dCommand_SetStroke*>(wxCreateDynamicObject("a2dCommand_SetStroke")));
    EXPECT_EQ(stroke->GetValue().GetRefData(), nullptr);
}

TEST(a2dStyleCommandsTest, LayerGroupsAreListsAndTheCommandSendsNoDoneEvent)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing();
    a2dHabitat* habitat = drawing->GetHabitat();
    a2dCanvasCommandProcessor* processor = drawing->GetCommandProcessor();
    habitat->GetGroupA().clear();
    habitat->GetGroupB().clear();
    processor->Submit(new a2dCommand_SetLayerGroup(a2dCommand_SetLayerGroup::SetGroupA, 0, a2dLayerGroup{ 3, 7 }));
    processor->Submit(new a2dCommand_SetLayerGroup(a2dCommand_SetLayerGroup::AddToGroupA, 7));
    processor->Submit(new a2dCommand_SetLayerGroup(a2dCommand_SetLayerGroup::AddToGroupB, 2));
    EXPECT_EQ(habitat->GetGroupA(), (a2dLayerGroup{ 3, 7, 7 }));
    EXPECT_EQ(habitat->GetGroupB(), (a2dLayerGroup{ 2 }));
    EXPECT_EQ(drawing->GetModifiedCount(), 0);
    processor->Submit(new a2dCommand_SetLayerGroup(a2dCommand_SetLayerGroup::ClearGroupA));
    EXPECT_TRUE(habitat->GetGroupA().empty());

    // The group's own operations.
    a2dLayerGroup group{ 3, 7, 12 };
    EXPECT_EQ(group.ToText(), "3 7 12 ");
    EXPECT_TRUE(group.InGroup(7));
    EXPECT_FALSE(group.InGroup(8));
    EXPECT_TRUE((a2dLayerGroup{ wxLAYER_ALL }).InGroup(8));
    EXPECT_FALSE(a2dLayerGroup().InGroup(0));
    a2dLayerGroup read{ 1 };
    EXPECT_TRUE(read.FromText("4\t x9 \n 5"));
    EXPECT_EQ(read, (a2dLayerGroup{ 1, 4, 0, 5 }));
    EXPECT_TRUE(read.FromText(""));
    EXPECT_TRUE(read.empty());
}

TEST(a2dStyleCommandsTest, CursorPositionsAbsoluteRelativeAndPolar)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing();
    a2dHabitat* habitat = drawing->GetHabitat();
    a2dCanvasCommandProcessor* processor = drawing->GetCommandProcessor();
    // No active drawing part: the pointer stays, the position is still kept.
    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    processor->Submit(new a2dCommand_SetCursor(5, 5));
    EXPECT_DOUBLE_EQ(habitat->GetCursorX(), 5);
    processor->Submit(new a2dCommand_SetCursor(90, 10, true, true));
    EXPECT_NEAR(habitat->GetCursorX(), 5, 1e-9);
    EXPECT_NEAR(habitat->GetCursorY(), 15, 1e-9);
    processor->Submit(new a2dCommand_SetCursor(1, 2, false, true));
    EXPECT_NEAR(habitat->GetCursorX(), 6, 1e-9);
    EXPECT_NEAR(habitat->GetCursorY(), 17, 1e-9);
    processor->Submit(new a2dCommand_SetCursor(180, 2, true, false));
    EXPECT_NEAR(habitat->GetCursorX(), -2, 1e-9);
    EXPECT_NEAR(habitat->GetCursorY(), 0, 1e-9);
}

TEST(a2dStyleCommandsTest, ShowObjectByIdNameSelectionOrObject)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing();
    a2dCanvasObject* root = drawing->GetRootObject();
    a2dCanvasObject* first = Child(root, "first", 11);
    a2dCanvasObject* second = Child(root, "second", 12);
    a2dCanvasObject* inner = Child(second, "inner");
    inner->SetSelected(true);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100);
    part->SetShowObject(root);
    a2dCanvasCommandProcessor* processor = drawing->GetCommandProcessor();

    // No flag: nothing changes, success.
    EXPECT_TRUE(processor->Submit(new a2dCommand_SetShowObject(part.Get(), a2dShowObjectRequest())));
    EXPECT_EQ(part->GetShowObject(), root);

    a2dShowObjectRequest byId;
    byId.m_idGiven = true;
    byId.m_id = 11;
    processor->Submit(new a2dCommand_SetShowObject(part.Get(), byId));
    EXPECT_EQ(part->GetShowObject(), first);

    a2dShowObjectRequest byName;
    byName.m_nameGiven = true;
    byName.m_name = "sec*";
    processor->Submit(new a2dCommand_SetShowObject(part.Get(), byName));
    EXPECT_EQ(part->GetShowObject(), second);
    // The children of the shown object lose their selection.
    EXPECT_FALSE(inner->GetSelected());

    a2dTheGeneralGlobal->ClearErrors();
    byName.m_name = "none";
    byName.m_id = 77;
    processor->Submit(new a2dCommand_SetShowObject(part.Get(), byName));
    EXPECT_EQ(part->GetShowObject(), second);
    ASSERT_EQ(a2dTheGeneralGlobal->GetErrors().size(), 1u);
    EXPECT_TRUE(a2dTheGeneralGlobal->GetErrors()[0].GetErrorMessage().Contains("77"));

    // The command outlives its part: it changes nothing then.
    a2dSmrtPtr<a2dCommand_SetShowObject> late = new a2dCommand_SetShowObject(part.Get(), byId);
    part = nullptr;
    EXPECT_FALSE(late->Do());
}

TEST(a2dStyleCommandsTest, PushIntoAGroupAndBackOut)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing();
    a2dCanvasObject* root = drawing->GetRootObject();
    a2dCanvasObject* group = Child(root, "group");
    group->SetPushin(true);
    Child(root, "plain")->SetPushin(false);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100);
    part->SetShowObject(root);
    a2dCanvasCommandProcessor* processor = drawing->GetCommandProcessor();
    QuietRunner runner;

    a2dPushIntoRequest plain;
    plain.m_nameGiven = true;
    plain.m_name = "plain";
    processor->Submit(new a2dCommand_PushInto(part.Get(), plain));
    EXPECT_EQ(part->GetShowObject(), root);
    ASSERT_EQ(runner.m_messages.size(), 1u);
    EXPECT_EQ(runner.m_messages[0], "Does not contain a group, unable to push into");

    a2dPushIntoRequest request;
    request.m_nameGiven = true;
    request.m_name = "group";
    processor->Submit(new a2dCommand_PushInto(part.Get(), request));
    EXPECT_EQ(runner.m_messages.size(), 1u);
    EXPECT_EQ(part->GetShowObject(), group);
    EXPECT_EQ(part->GetShowObjectStackSize(), 1u);
    processor->Undo();
    EXPECT_EQ(part->GetShowObject(), root);
    EXPECT_EQ(part->GetShowObjectStackSize(), 0u);
}

TEST(a2dStyleCommandsTest, LayersPropertyWalksTheIndexAndUndoRestoresEachLayer)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing();
    a2dSmrtPtr<a2dLayers> layers = new a2dLayers();
    // Indexes with gaps: 0, 5 and 10.
    for (wxUint16 index : { 0, 5, 10 })
        layers->GetLayerInfo(index);
    layers->GetLayerInfo(5)->SetVisible(false);
    drawing->SetLayerSetup(layers.Get());
    a2dLayers* setup = drawing->GetLayerSetup();
    a2dCanvasCommandProcessor* processor = drawing->GetCommandProcessor();

    processor->Submit(new a2dCommand_SetLayersProperty(setup, 0, true));
    for (wxUint16 index : { 0, 5, 10 })
        EXPECT_TRUE(setup->GetLayerInfo(index)->GetVisible()) << index;
    processor->Undo();
    EXPECT_TRUE(setup->GetLayerInfo(0)->GetVisible());
    EXPECT_FALSE(setup->GetLayerInfo(5)->GetVisible());
    EXPECT_TRUE(setup->GetLayerInfo(10)->GetVisible());

    processor->Submit(new a2dCommand_SetLayersProperty(setup, 3, false));
    EXPECT_FALSE(setup->GetLayerInfo(10)->GetFill().GetFillEnabled());
    processor->Undo();
    EXPECT_TRUE(setup->GetLayerInfo(10)->GetFill().GetFillEnabled());
}

TEST(a2dStyleCommandsTest, ObjectStyleChangesOnlyWhatWasGiven)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing();
    a2dCanvasObject* object = Child(drawing->GetRootObject(), "object");
    object->SetFill(a2dFill(*wxRED));
    object->SetStroke(a2dStroke(*wxGREEN, 1));
    a2dCanvasCommandProcessor* processor = drawing->GetCommandProcessor();

    processor->Submit(new a2dCommand_ChangeCanvasObjectStyle(object, a2dFill(*wxBLUE)));
    EXPECT_EQ(object->GetFill().GetColour(), *wxBLUE);
    EXPECT_EQ(object->GetStroke().GetColour(), *wxGREEN);
    processor->Undo();
    EXPECT_EQ(object->GetFill().GetColour(), *wxRED);

    processor->Submit(new a2dCommand_ChangeCanvasObjectStyle(object, a2dFill(*wxCYAN), a2dStroke(*wxBLACK, 2)));
    EXPECT_EQ(object->GetFill().GetColour(), *wxCYAN);
    EXPECT_EQ(object->GetStroke().GetColour(), *wxBLACK);
    processor->Undo();
    EXPECT_EQ(object->GetFill().GetColour(), *wxRED);
    EXPECT_EQ(object->GetStroke().GetColour(), *wxGREEN);
}

TEST(a2dStyleCommandsTest, VerticesOfTheCurrentObject)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing();
    a2dVertexList* points = new a2dVertexList();
    points->push_back(new a2dLineSegment(0, 0));
    points->push_back(new a2dLineSegment(10, 0));
    a2dPolygonL* polygon = new a2dPolygonL(points);
    polygon->SetPosXY(10, 0);
    drawing->GetRootObject()->Append(polygon);
    a2dCanvasCommandProcessor* processor = drawing->GetCommandProcessor();
    processor->SetCurrentCanvasObject(polygon);

    EXPECT_TRUE(processor->MoveSegmentOfCurrent(1, 10, 0));
    // Parent coordinates: the object is moved by (10, 0).
    EXPECT_DOUBLE_EQ(polygon->GetSegmentAtIndex(1)->m_x, 0);
    EXPECT_TRUE(processor->AddPointToCurrent(30, 5));
    ASSERT_EQ(polygon->GetSegments()->size(), 3u);
    EXPECT_DOUBLE_EQ(polygon->GetSegmentAtIndex(2)->m_x, 20);
    processor->Undo();
    EXPECT_EQ(polygon->GetSegments()->size(), 2u);
    processor->Undo();
    EXPECT_DOUBLE_EQ(polygon->GetSegmentAtIndex(1)->m_x, 10);
}

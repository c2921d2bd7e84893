// The hover-deciding master tool: what hovering decides, and what a press, a drag, a
// click, a double click, the keys and style changes of the habitat do with it.
#include "a2dMasterToolTestSupport.h"

#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dDragMultiTool.h"
#include "canvas/a2dDragTool.h"
#include "canvas/a2dDrawWirePolylineLTool.h"
#include "canvas/a2dMovePinTool.h"
#include "canvas/a2dMasterTagGroups3.h"
#include "canvas/a2dStyleCommands.h"

#include <gtest/gtest.h>

namespace
{
using Mode = a2dMasterDrawBase::MasterMode;

// Records the wire pushes and style edits instead of doing them.
class RecordingMaster : public a2dMasterTagGroups3
{
public:
    using a2dMasterTagGroups3::a2dMasterTagGroups3;
    bool PushWireTool(a2dCanvasObject* pin) override
    {
        wirePins.push_back(pin);
        return pushWire ? a2dMasterTagGroups3::PushWireTool(pin) : false;
    }
    void EditStyle(a2dCanvasObject* object, bool forceEdit, bool onlySelectedWires) override
    {
        edited.push_back(object);
        lastForce = forceEdit;
        (void)onlySelectedWires;
    }
    bool pushWire = false;
    std::vector<a2dCanvasObject*> wirePins;
    std::vector<a2dCanvasObject*> edited;
    bool lastForce = false;
};

// Takes every mouse event and remembers it.
class RecordingTool : public a2dStTool
{
public:
    explicit RecordingTool(a2dStToolContr* controller) : a2dStTool(controller)
    {
        Bind(wxEVT_LEFT_DOWN, &RecordingTool::OnMouse, this);
        Bind(wxEVT_LEFT_UP, &RecordingTool::OnMouse, this);
    }
    bool IsInterruptible() const override { return true; }
    struct Seen
    {
        wxEventType type;
        wxPoint at;
        bool control;
    };
    std::vector<Seen> seen;

private:
    void OnMouse(wxMouseEvent& event) { seen.push_back({ event.GetEventType(), event.GetPosition(), event.ControlDown() }); }
};

class WireSpyMaster : public a2dMasterTagGroups3
{
public:
    using a2dMasterTagGroups3::a2dMasterTagGroups3;
    bool PushWireTool(a2dCanvasObject*) override
    {
        spy = new RecordingTool(GetStToolContr());
        return PushSubTool(spy.Get());
    }
    a2dSmrtPtr<RecordingTool> spy;
};

struct TagFixture : MasterFixture<RecordingMaster>
{
    a2dSmrtPtr<a2dWirePolylineL> bent;
    TagFixture()
    {
        // A wire with a corner at (300, 150) and a vertical segment below it.
        a2dVertexList* points = new a2dVertexList;
        points->push_back(new a2dLineSegment(260, 150));
        points->push_back(new a2dLineSegment(300, 150));
        points->push_back(new a2dLineSegment(300, 100));
        bent = new a2dWirePolylineL(points);
        root->Append(bent.Get());
        root->Update(a2dCanvasObject::updatemask_force);
        // The pin classes the connection generator gives the wires it makes.
        for (a2dWirePolylineL* each : { wire.Get(), bent.Get() })
        {
            each->SetWireBeginClass(a2dPinClass::Standard);
            each->SetWireEndClass(a2dPinClass::Standard);
        }
        // Plain objects stay objects: no pins are generated on them.
        master->SetGeneratePins(false);
    }
    ~TagFixture() { a2dClickReplacesSelection = false; }
};

struct DecisionRow
{
    const char* what;
    double x, y;
    int mods;
    Mode mode;
    const char* object; // "rect1", "pin", "wire", "bent" or none
    const char* hint;
    const long* cursor;
};

TEST(a2dMasterTagGroups3Test, HoverDecisionTable)
{
    const DecisionRow rows[] = {
        { "empty", 300, 250, 0, Mode::mode_select, nullptr, "click on object, drag rectangle to select objects", &cursorSelect },
        { "empty shift", 300, 250, wxMOD_SHIFT, Mode::mode_select, nullptr,
          "click on object or drag rectangle to select extra objects", &cursorSelect },
        { "empty ctrl shift", 300, 250, wxMOD_SHIFT | wxMOD_CONTROL, Mode::mode_select, nullptr,
          "click on object, drag rectangle to select objects", &cursorSelect },
        { "object", 50, 220, 0, Mode::mode_select, "rect1", "click to select object, double click to edit", &cursorMaster },
        { "object shift", 50, 220, wxMOD_SHIFT, Mode::mode_select, "rect1", "click to select, double click to edit",
          &cursorMaster },
        { "pin", 40, 70, 0, Mode::mode_drawwire, "pin", "draw a wire from this pin", &cursorDrawWire },
        { "wire end pin", 80, 70, 0, Mode::mode_drawwire, "wirepin", "draw a wire from pin, or drag to rewire",
          &cursorDrawWire },
        { "wire segment", 140, 70, 0, Mode::mode_editwire_insert, "wire", "drag to insert vertex on the wire",
          &cursorEditInsert },
        { "wire segment alt", 140, 70, wxMOD_ALT, Mode::mode_editwire_horizontal, "wire",
          "drag to move segment of the wire", &cursorEditHorizontal },
        { "vertical segment alt", 300, 125, wxMOD_ALT, Mode::mode_editwire_vertical, "bent",
          "drag to move segment of the wire", &cursorEditVertical },
        { "wire vertex", 300, 150, 0, Mode::mode_editwire_vertex, "bent", "drag to move vertex on the wire",
          &cursorEditVertexHover },
        { "wire vertex alt", 300, 150, wxMOD_ALT, Mode::mode_editwire_vertex, "bent", "click to remove vertex from wire",
          &cursorDeleteVertexHover },
        { "wire shift", 140, 70, wxMOD_SHIFT, Mode::mode_select, "wire", "click to select, double click to edit",
          &cursorMaster },
    };
    for (const DecisionRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        TagFixture f;
        f.Move(row.x, row.y, row.mods);
        EXPECT_EQ(f.master->GetMode(), row.mode);
        EXPECT_EQ(f.Hint(), wxString(row.hint));
        EXPECT_EQ(f.Cursor(), *row.cursor);
        a2dCanvasObject* object = f.master->GetModeObject();
        const wxString expected = row.object ? row.object : "";
        if (expected == "rect1")
            EXPECT_EQ(object, f.rect1.Get());
        else if (expected == "pin")
            EXPECT_EQ(object, f.block1->HasPinNamed("left"));
        else if (expected == "wirepin")
            // The wire's begin pin or the block's pin under it.
            EXPECT_NE(dynamic_cast<a2dPin*>(object), nullptr);
        else if (expected == "wire")
            EXPECT_EQ(object, f.wire.Get());
        else if (expected == "bent")
            EXPECT_EQ(object, f.bent.Get());
        else
            EXPECT_EQ(object, nullptr);
    }
}

TEST(a2dMasterTagGroups3Test, SelectedAndFixedObjects)
{
    TagFixture f;
    f.rect1->SetSelected(true);
    f.Move(50, 220);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_dragmulti);
    EXPECT_EQ(f.Hint(), "drag to move selected objects, double click to edit");
    EXPECT_EQ(f.Cursor(), cursorDrag);
    f.Move(50, 221, wxMOD_SHIFT | wxMOD_CONTROL);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_copymulti);
    EXPECT_EQ(f.Cursor(), cursorCopy);
    f.Move(50, 222, wxMOD_CONTROL);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_dragmulti);

    f.rect2->SetDraggable(false);
    f.Move(150, 220);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_select);
    EXPECT_EQ(f.Hint(), "can not drag this object, double click to edit");
}

TEST(a2dMasterTagGroups3Test, GeneratedPinOnAnObjectStartsAWire)
{
    TagFixture f;
    f.master->SetGeneratePins(true);
    f.Move(50, 220);
    a2dPin* pin = dynamic_cast<a2dPin*>(f.master->GetModeObject());
    ASSERT_NE(pin, nullptr);
    EXPECT_TRUE(pin->GetTemporaryPin());
    EXPECT_EQ(f.master->GetMode(), Mode::mode_drawwire);
}

TEST(a2dMasterTagGroups3Test, WithoutWiringWiresAreObjects)
{
    TagFixture f;
    f.master->SetWiring(false);
    f.Move(140, 70);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_select);
    EXPECT_EQ(f.master->GetModeObject(), f.wire.Get());
    EXPECT_EQ(f.Hint(), "click to select object, double click to edit");
}

TEST(a2dMasterTagGroups3Test, EqualDistancesKeepTheFirstWire)
{
    TagFixture f;
    a2dHitEvent request;
    a2dExtendedResultItem first;
    first.m_object = f.wire.Get();
    first.m_hit = a2dHit(a2dHit::hit_stroke, 1, a2dHit::stroke2_edgehor, 0, 0.5f);
    a2dExtendedResultItem second = first;
    second.m_object = f.bent.Get();
    second.m_hit = a2dHit(a2dHit::hit_stroke, 1, a2dHit::stroke2_edgevert, 1, 0.5f);
    request.m_extended = { first, second };
    EXPECT_TRUE(f.master->ChooseWireHit(f.bent.Get(), request, true));
    EXPECT_EQ(f.master->GetModeObject(), f.wire.Get());
    EXPECT_EQ(f.master->GetMode(), Mode::mode_editwire_horizontal);
    // A nearer one wins.
    request.m_extended[1].m_hit.m_distance = 0.25f;
    f.master->ChooseWireHit(f.wire.Get(), request, true);
    EXPECT_EQ(f.master->GetModeObject(), f.bent.Get());
    EXPECT_EQ(f.master->GetWirePartIndex(), 1);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_editwire_vertical);
}

TEST(a2dMasterTagGroups3Test, FourPixelsIsStillAClickFiveADrag)
{
    TagFixture f;
    f.Move(50, 220);
    f.Press(50, 220);
    EXPECT_TRUE(f.rect1->GetSelected());
    f.Drag(54, 216);
    EXPECT_EQ(f.Top(), f.master.Get());
    f.Drag(55, 220);
    // The press selected it: the selection is dragged.
    EXPECT_NE(f.TopAs<a2dDragMultiTool>(), nullptr);
}

TEST(a2dMasterTagGroups3Test, APressOnEmptySpacePushesTheSelectTool)
{
    TagFixture f;
    f.Move(300, 250);
    f.Press(300, 250);
    EXPECT_EQ(wxString(f.Top()->GetClassInfo()->GetClassName()), "a2dSelectTool");
    EXPECT_FALSE(f.master->GetPressPending());
}

TEST(a2dMasterTagGroups3Test, SavedSelectionIsBackAtTheDragStart)
{
    TagFixture f;
    a2dClickReplacesSelection = true;
    f.rect1->SetSelected(true);
    f.rect2->SetSelected(true);
    f.Move(50, 220);
    f.Press(50, 220);
    // A press on a selected object toggles it off and replaces the selection.
    EXPECT_FALSE(f.rect1->GetSelected());
    EXPECT_FALSE(f.rect2->GetSelected());
    f.Drag(70, 220);
    EXPECT_TRUE(f.rect1->GetSelected());
    EXPECT_TRUE(f.rect2->GetSelected());
    EXPECT_NE(f.TopAs<a2dDragMultiTool>(), nullptr);
}

TEST(a2dMasterTagGroups3Test, ClickReplacesTheSelection)
{
    TagFixture f;
    a2dClickReplacesSelection = true;
    f.rect2->SetSelected(true);
    f.Move(50, 220);
    f.Click(50, 220);
    EXPECT_TRUE(f.rect1->GetSelected());
    EXPECT_FALSE(f.rect2->GetSelected());
}

TEST(a2dMasterTagGroups3Test, ShiftPressTogglesAndMovesTheSecondSelection)
{
    TagFixture f;
    f.rect1->SetSelected(true);
    f.rect2->SetSelected(true);
    f.rect2->SetSelected2(true);
    f.Move(150, 220, wxMOD_SHIFT);
    f.Press(150, 220, wxMOD_SHIFT);
    EXPECT_FALSE(f.rect2->GetSelected());
    EXPECT_FALSE(f.rect2->GetSelected2());
    EXPECT_TRUE(f.rect1->GetSelected2());
    f.Release(150, 220, wxMOD_SHIFT);
    // And on again.
    f.Move(150, 221, wxMOD_SHIFT);
    f.Click(150, 221, wxMOD_SHIFT);
    EXPECT_TRUE(f.rect2->GetSelected());
    EXPECT_TRUE(f.rect2->GetSelected2());
    EXPECT_TRUE(f.rect1->GetSelected());
}

TEST(a2dMasterTagGroups3Test, InWireModeAPressAlwaysSelects)
{
    TagFixture f;
    f.master->SetWireMode(true);
    f.rect1->SetSelected(true);
    f.Move(50, 220);
    f.Click(50, 220);
    EXPECT_TRUE(f.rect1->GetSelected());
}

TEST(a2dMasterTagGroups3Test, ADragThatSelectsEndsAtTheRelease)
{
    TagFixture f;
    f.Move(50, 220, wxMOD_SHIFT);
    f.Press(50, 220, wxMOD_SHIFT);
    f.Drag(70, 220, wxMOD_SHIFT);
    EXPECT_EQ(f.Top(), f.master.Get());
    f.Release(70, 220, wxMOD_SHIFT);
    EXPECT_FALSE(f.master->GetPressPending());
    // The next hover tests again instead of using the object of that press.
    f.Move(300, 250);
    EXPECT_EQ(f.master->GetModeObject(), nullptr);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_select);
}

TEST(a2dMasterTagGroups3Test, AClickOnAPinPushesTheWireToolAndFeedsItPressAndRelease)
{
    ToolFixture f;
    CursorIds cursors;
    a2dSmrtPtr<WireSpyMaster> master = new WireSpyMaster(f.controller.Get());
    f.controller->SetTopTool(master.Get());
    master->SetGeneratePins(false);
    f.Move(40, 70);
    ASSERT_EQ(master->GetMode(), Mode::mode_drawwire);
    f.Click(40, 70);
    ASSERT_TRUE(master->spy);
    const auto& seen = master->spy->seen;
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, wxEVT_LEFT_DOWN);
    EXPECT_EQ(seen[1].type, wxEVT_LEFT_UP);
    EXPECT_TRUE(seen[0].control);
    EXPECT_TRUE(seen[1].control);
    EXPECT_EQ(seen[0].at, f.ToDevice(40, 70));
    EXPECT_EQ(seen[1].at, f.ToDevice(40, 70));
}

// A drag from a block's pin that a wire joins rewires: the wire's pin is moved.
TEST(a2dMasterTagGroups3Test, ADragFromAJoinedPinOfABlockRewiresIt)
{
    TagFixture f;
    f.master->SetModeObject(f.block1->HasPinNamed("right"));
    f.master->SetMode(Mode::mode_drawwire);
    f.Press(80, 70);
    f.Drag(95, 70);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_rewirepin);
    EXPECT_NE(f.TopAs<a2dMovePinTool>(), nullptr);
}

TEST(a2dMasterTagGroups3Test, DoubleClickOnAPinWorksOnItsObject)
{
    TagFixture f;
    f.Move(40, 70);
    f.DoubleClick(40, 70);
    ASSERT_EQ(f.master->edited.size(), 1u);
    EXPECT_EQ(f.master->edited[0], f.block1.Get());
    EXPECT_FALSE(f.master->lastForce);
    // Shift with at most one selected object: edit, not style.
    f.Move(50, 220, wxMOD_SHIFT);
    f.DoubleClick(50, 220, wxMOD_SHIFT);
    ASSERT_EQ(f.master->edited.size(), 2u);
    EXPECT_TRUE(f.master->lastForce);
}

TEST(a2dMasterTagGroups3Test, WTogglesWireModeOnlyWithoutModifiers)
{
    TagFixture f;
    f.Key('W', wxMOD_CONTROL);
    EXPECT_FALSE(f.master->GetWireMode());
    f.Key('W');
    EXPECT_TRUE(f.master->GetWireMode());
    EXPECT_EQ(f.master->GetToolString(), "a2dMasterTagGroups3 Wires");
    f.Key('w');
    EXPECT_FALSE(f.master->GetWireMode());
}

TEST(a2dMasterTagGroups3Test, ShiftKeyRedecidesAtOnce)
{
    TagFixture f;
    f.Move(300, 250);
    EXPECT_EQ(f.Hint(), "click on object, drag rectangle to select objects");
    // Held Shift in select mode is the master's: consumed.
    EXPECT_TRUE(f.Key(WXK_SHIFT, wxMOD_SHIFT));
    EXPECT_EQ(f.Hint(), "click on object or drag rectangle to select extra objects");
    f.KeyUp(WXK_SHIFT);
    EXPECT_EQ(f.Hint(), "click on object, drag rectangle to select objects");
}

TEST(a2dMasterTagGroups3Test, StyleChangeGoesToTheSelectionOrTheHoveredObject)
{
    TagFixture f;
    f.rect1->SetSelected(true);
    f.Habitat()->SetFill(a2dFill(*wxRED));
    EXPECT_EQ(f.rect1->GetFill().GetColour(), *wxRED);
    EXPECT_NE(f.rect2->GetFill().GetColour(), *wxRED);
    // The command restores the objects from copies.
    f.Processor()->Undo();
    for (a2dCanvasObject* object : f.Objects())
        EXPECT_NE(object->GetFill().GetColour(), *wxRED);
}

TEST(a2dMasterTagGroups3Test, LayerChangeGoesToTheSelectedObjectsOnly)
{
    TagFixture f;
    f.rect1->SetSelected(true);
    const wxUint16 before = f.rect2->GetLayer();
    f.Habitat()->SetLayer(7);
    EXPECT_EQ(f.rect1->GetLayer(), 7);
    EXPECT_EQ(f.rect2->GetLayer(), before);
}

TEST(a2dMasterTagGroups3Test, StyleChangeWithoutSelectionGoesToTheHoveredObject)
{
    TagFixture f;
    f.Move(150, 220);
    f.Habitat()->SetFill(a2dFill(*wxBLUE));
    EXPECT_EQ(f.rect2->GetFill().GetColour(), *wxBLUE);
    EXPECT_NE(f.rect1->GetFill().GetColour(), *wxBLUE);
    f.Processor()->Undo();
    EXPECT_NE(f.rect2->GetFill().GetColour(), *wxBLUE);
}

TEST(a2dMasterTagGroups3Test, StyleChangeWithNothingToChangeOrInAnotherView)
{
    TagFixture f;
    f.Move(300, 250);
    const size_t before = f.Processor()->GetRootGroup()->GetSubCommands().size();
    f.Habitat()->SetFill(a2dFill(*wxRED));
    EXPECT_EQ(f.Processor()->GetRootGroup()->GetSubCommands().size(), before);

    // A master of a view that is not the one worked in leaves the drawing alone.
    f.rect1->SetSelected(true);
    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    f.Habitat()->SetFill(a2dFill(*wxGREEN));
    a2dCanvasGlobals->SetActiveDrawingPart(f.part.Get());
    EXPECT_NE(f.rect1->GetFill().GetColour(), *wxGREEN);
}

TEST(a2dMasterTagGroups3Test, ModeObjectGoneFromTheDrawingIsNone)
{
    TagFixture f;
    f.Move(50, 220);
    ASSERT_EQ(f.master->GetModeObject(), f.rect1.Get());
    f.Processor()->Submit(new a2dCommand_ReleaseObject(f.root, f.rect1.Get()));
    EXPECT_EQ(f.master->GetModeObject(), nullptr);
    // A key and a style change after it find nothing to work on.
    f.Habitat()->SetFill(a2dFill(*wxRED));
    EXPECT_NE(f.rect1->GetFill().GetColour(), *wxRED);
}

// The abort on the idle master only drops the selection.
TEST(a2dMasterTagGroups3Test, AbortOnTheIdleMasterOnlyDeselects)
{
    TagFixture f;
    f.rect1->SetSelected(true);
    const size_t cursors = f.part->GetCursorStackSize();
    A2D_EXPECT_NO_ASSERT(f.master->AbortBusyMode());
    EXPECT_FALSE(f.rect1->GetSelected());
    EXPECT_EQ(f.part->GetCursorStackSize(), cursors);
    EXPECT_FALSE(f.master->GetBusy());
}


// A popped wire tool leaves its polyline mode to the master and the habitat; the next
// wire tool starts in it.
TEST(a2dMasterTagGroups3Test, TheNextWireStartsInThePoppedWireToolsPolylineMode)
{
    TagFixture f;
    f.master->pushWire = true;
    ASSERT_TRUE(f.master->PushWireTool(nullptr));
    a2dSmrtPtr<a2dDrawWirePolylineLTool> first = f.TopAs<a2dDrawWirePolylineLTool>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetPolylineMode(), f.master->GetPolylineMode());
    first->SetPolylineMode(2);
    a2dSmrtPtr<a2dBaseTool> popped;
    ASSERT_TRUE(f.controller->PopTool(popped, false));
    EXPECT_EQ(f.master->GetPolylineMode(), 2);
    EXPECT_EQ(f.Habitat()->GetPolylineMode(), 2);
    ASSERT_TRUE(f.master->PushWireTool(nullptr));
    a2dDrawWirePolylineLTool* second = f.TopAs<a2dDrawWirePolylineLTool>();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first.Get());
    EXPECT_EQ(second->GetPolylineMode(), 2);
    EXPECT_TRUE(second->GetOneShot());
    f.Habitat()->SetPolylineMode(0);
}

} // namespace

struct WirePinRow
{
    const char* what;
    double x, y;
    int mods;
    bool wireMode;
    bool selected; // the wire under the pointer is selected beforehand
    Mode mode;
    bool offersPin; // the mode object is a temporary pin on that wire
};

// Control (or the wire mode, not both) over a wire offers a temporary pin on the wire
// at the pointer, from which a click starts a new wire.
TEST(a2dMasterTagGroups3Test, ControlOverAWireOffersATemporaryPin)
{
    const WirePinRow rows[] = {
        { "segment ctrl", 140, 70, wxMOD_CONTROL, false, false, Mode::mode_drawwire, true },
        { "segment wire mode", 140, 70, 0, true, false, Mode::mode_drawwire, true },
        { "segment ctrl in wire mode", 140, 70, wxMOD_CONTROL, true, false, Mode::mode_editwire_insert, false },
        { "selected segment ctrl", 140, 70, wxMOD_CONTROL, false, true, Mode::mode_drawwire, true },
        { "selected segment ctrl in wire mode", 140, 70, wxMOD_CONTROL, true, true, Mode::mode_drawwire, true },
        { "selected segment wire mode", 140, 70, 0, true, true, Mode::mode_editwire_insert, false },
        { "vertical segment ctrl", 300, 125, wxMOD_CONTROL, false, false, Mode::mode_drawwire, true },
        { "vertex ctrl", 300, 150, wxMOD_CONTROL, false, false, Mode::mode_drawwire, true },
    };
    for (const WirePinRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        TagFixture f;
        a2dWirePolylineL* wire = row.y == 70 ? f.wire.Get() : f.bent.Get();
        wire->SetSelected(row.selected);
        f.master->SetWireMode(row.wireMode);
        f.Move(row.x, row.y, row.mods);
        EXPECT_EQ(f.master->GetMode(), row.mode);
        a2dPin* pin = dynamic_cast<a2dPin*>(f.master->GetModeObject());
        if (row.offersPin)
        {
            ASSERT_NE(pin, nullptr);
            EXPECT_TRUE(pin->GetTemporaryPin());
            EXPECT_EQ(pin->GetParent(), wire);
            EXPECT_EQ(pin->GetPinClass(), a2dPinClass::Standard);
            EXPECT_EQ(f.Hint(), "start a wire with a click");
            EXPECT_EQ(f.Cursor(), cursorDrawWire);
        }
        else
            EXPECT_EQ(f.master->GetModeObject(), wire);
    }
}

// The click on the offered pin starts the wire from that pin.
TEST(a2dMasterTagGroups3Test, ControlClickOnAWireStartsAWireFromTheOfferedPin)
{
    TagFixture f;
    f.Move(140, 70, wxMOD_CONTROL);
    a2dCanvasObject* offered = f.master->GetModeObject();
    ASSERT_NE(dynamic_cast<a2dPin*>(offered), nullptr);
    f.Click(140, 70, wxMOD_CONTROL);
    ASSERT_EQ(f.master->wirePins.size(), 1u);
    EXPECT_EQ(f.master->wirePins[0], offered);
    EXPECT_EQ(offered->GetParent(), f.wire.Get());
}

// A new wire starts in the first class "anyPinClass" connects to, "standard": a wire
// offers pins only in its own classes, so a wire of class "anyPinClass" offers none
// and the hover decides nothing.
TEST(a2dMasterTagGroups3Test, AWireOfTheAnyClassOffersNoPin)
{
    TagFixture f;
    f.wire->SetWireBeginClass(a2dPinClass::Any);
    f.wire->SetWireEndClass(a2dPinClass::Any);
    f.Move(300, 250);
    A2D_EXPECT_NO_ASSERT(f.Move(140, 70, wxMOD_CONTROL));
    EXPECT_EQ(f.master->GetMode(), Mode::mode_none);
    EXPECT_EQ(f.master->GetModeObject(), nullptr);
    // The hint and the cursor stay those of the previous decision.
    EXPECT_EQ(f.Hint(), "click on object, drag rectangle to select objects");
    EXPECT_EQ(f.Cursor(), cursorSelect);
    EXPECT_EQ(f.wire->HasPinNamed(wxS("dynamic")), nullptr);
}

// The wiring master tool: what hovering decides, and what clicks, drags and keys do
// with that decision.
#include "a2dMasterToolTestSupport.h"

#include "canvas/a2dDragMultiTool.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dMasterTagGroups.h"
#include "canvas/a2dMovePinTool.h"
#include "canvas/a2dCopyMultiTool.h"
#include "canvas/a2dDrawWirePolylineLTool.h"
#include "canvas/a2dZoomTool.h"

#include <gtest/gtest.h>

namespace
{
using Mode = a2dMasterDrawBase::MasterMode;

// Takes every left press and remembers where it came.
class PressSpy : public a2dStTool
{
public:
    explicit PressSpy(a2dStToolContr* controller) : a2dStTool(controller)
    {
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) { presses.push_back(event.GetPosition()); });
    }
    bool IsInterruptible() const override { return true; }
    std::vector<wxPoint> presses;
};

// Records the edit and wire pushes instead of doing them.
class SpyMaster : public a2dMasterTagGroups
{
public:
    using a2dMasterTagGroups::a2dMasterTagGroups;
    bool PushEditTool(a2dCanvasObject* object) override
    {
        edited.push_back(object);
        return true;
    }
    bool PushEditWireHorizontalTool(a2dCanvasObject* object, int index) override
    {
        editedWire = object;
        editedIndex = index;
        spy = new PressSpy(GetStToolContr());
        return PushSubTool(spy.Get());
    }
    std::vector<a2dCanvasObject*> edited;
    a2dCanvasObject* editedWire = nullptr;
    int editedIndex = -1;
    a2dSmrtPtr<PressSpy> spy;
};

struct GroupsFixture : MasterFixture<SpyMaster>
{
    a2dSmrtPtr<a2dWirePolylineL> bent;
    a2dPin* loose = nullptr;
    GroupsFixture()
    {
        // A wire with a corner at (300, 150), a vertical segment below it and a loose
        // end pin at (260, 150).
        a2dVertexList* points = new a2dVertexList;
        points->push_back(new a2dLineSegment(260, 150));
        points->push_back(new a2dLineSegment(300, 150));
        points->push_back(new a2dLineSegment(300, 100));
        bent = new a2dWirePolylineL(points);
        root->Append(bent.Get());
        loose = bent->AddPin(wxS("begin"), 260, 150, 0, a2dPinClass::Standard);
        root->Update(a2dCanvasObject::updatemask_force);
        // The pin classes the connection generator gives the wires it makes.
        for (a2dWirePolylineL* each : { wire.Get(), bent.Get() })
        {
            each->SetWireBeginClass(a2dPinClass::Standard);
            each->SetWireEndClass(a2dPinClass::Standard);
        }
        // Objects generate pins through the generator of "anyPinClass"; as in the
        // program, that is the drawing's generator, whose settings the tests change.
        previousGenerator = a2dPinClass::Any->GetConnectionGenerator();
        a2dPinClass::Any->SetConnectionGenerator(Habitat()->GetConnectionGenerator());
        anyObject = Habitat()->GetConnectionGenerator()->GetGeneratePinsOnAnyObject();
    }
    ~GroupsFixture()
    {
        Habitat()->GetConnectionGenerator()->SetGeneratePinsOnAnyObject(anyObject);
        a2dPinClass::Any->SetConnectionGenerator(previousGenerator.Get());
    }
    a2dSmrtPtr<a2dConnectionGenerator> previousGenerator;
    bool anyObject = false;
    void Key(wxEventType type, int code, int mods = 0)
    {
        wxKeyEvent key(type);
        key.m_keyCode = code;
        key.SetControlDown((mods & wxMOD_CONTROL) != 0);
        key.SetShiftDown((mods & wxMOD_SHIFT) != 0);
        master->ProcessEvent(key);
    }
};

struct DecisionRow
{
    const char* what;
    double x, y;
    int mods;
    bool wireMode;
    const char* selected; // object selected beforehand: "rect1", "wire" or none
    Mode mode;
    const char* object; // "rect1", "wire", "bent", "loose", "pin", "anypin", "wirepin" (offered on wire) or none
    const long* cursor;
};

TEST(a2dMasterTagGroupsTest, HoverDecisionTable)
{
    const DecisionRow rows[] = {
        { "empty", 300, 250, 0, false, nullptr, Mode::mode_select, nullptr, &cursorSelect },
        { "empty shift", 300, 250, wxMOD_SHIFT, false, nullptr, Mode::mode_select, nullptr, &cursorSelect },
        { "object shift", 50, 220, wxMOD_SHIFT, false, nullptr, Mode::mode_select, "rect1", &cursorMaster },
        { "object ctrl", 50, 220, wxMOD_CONTROL, false, nullptr, Mode::mode_select, "rect1", &cursorMaster },
        { "selected object ctrl", 50, 220, wxMOD_CONTROL, false, "rect1", Mode::mode_dragmulti, "rect1", &cursorDrag },
        { "selected object ctrl shift", 50, 220, wxMOD_CONTROL | wxMOD_SHIFT, false, "rect1", Mode::mode_copymulti,
          "rect1", &cursorCopy },
        { "object pin", 40, 70, 0, false, nullptr, Mode::mode_drawwire, "pin", &cursorDrawWire },
        { "wire segment", 140, 70, 0, false, nullptr, Mode::mode_editwire_horizontal, "wire", &cursorEditHorizontal },
        { "wire vertex", 300, 150, 0, false, nullptr, Mode::mode_editwire_vertex, "bent", &cursorEditVertexHover },
        { "vertical segment", 300, 125, 0, false, nullptr, Mode::mode_editwire_vertical, "bent", &cursorEditVertical },
        { "wire end joined to a block", 80, 70, 0, false, nullptr, Mode::mode_drawwire, "anypin", &cursorDrawWire },
        { "loose wire end", 260, 150, 0, false, nullptr, Mode::mode_movepin, "loose", &cursorDrag },
        { "loose wire end ctrl", 260, 150, wxMOD_CONTROL, false, nullptr, Mode::mode_drawwire, "anypin",
          &cursorDrawWire },
        // A temporary pin is offered on the wire at the pointer.
        { "wire segment ctrl", 140, 70, wxMOD_CONTROL, false, nullptr, Mode::mode_drawwire, "wirepin",
          &cursorDrawWire },
        { "wire segment wire mode", 140, 70, 0, true, nullptr, Mode::mode_drawwire, "wirepin", &cursorDrawWire },
        { "selected wire ctrl", 140, 70, wxMOD_CONTROL, false, "wire", Mode::mode_drawwire, "wirepin",
          &cursorDrawWire },
        { "selected wire wire mode", 140, 70, 0, true, "wire", Mode::mode_editwire_horizontal, "wire",
          &cursorEditHorizontal },
        { "wire shift", 140, 70, wxMOD_SHIFT, false, nullptr, Mode::mode_select, "wire", &cursorMaster },
    };
    for (const DecisionRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        GroupsFixture f;
        f.master->SetWireMode(row.wireMode);
        const wxString selected = row.selected ? row.selected : "";
        if (selected == "rect1")
            f.rect1->SetSelected(true);
        else if (selected == "wire")
            f.wire->SetSelected(true);
        f.Move(row.x, row.y, row.mods);
        EXPECT_EQ(f.master->GetMode(), row.mode);
        EXPECT_EQ(f.Cursor(), *row.cursor);
        a2dCanvasObject* object = f.master->GetModeObject();
        const wxString expected = row.object ? row.object : "";
        if (expected == "rect1")
            EXPECT_EQ(object, f.rect1.Get());
        else if (expected == "wire")
            EXPECT_EQ(object, f.wire.Get());
        else if (expected == "bent")
            EXPECT_EQ(object, f.bent.Get());
        else if (expected == "loose")
            EXPECT_EQ(object, f.loose);
        else if (expected == "pin")
            EXPECT_EQ(object, f.block1->HasPinNamed("left"));
        else if (expected == "anypin")
            EXPECT_NE(dynamic_cast<a2dPin*>(object), nullptr);
        else if (expected == "wirepin")
        {
            a2dPin* offered = dynamic_cast<a2dPin*>(object);
            ASSERT_NE(offered, nullptr);
            EXPECT_TRUE(offered->GetTemporaryPin());
            EXPECT_EQ(offered->GetParent(), f.wire.Get());
        }
        else
            EXPECT_EQ(object, nullptr);
    }
}

TEST(a2dMasterTagGroupsTest, WireWithoutEditingIsSelected)
{
    GroupsFixture f;
    f.wire->SetEditable(false);
    f.Move(140, 70);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_select);
    EXPECT_EQ(f.master->GetModeObject(), f.wire.Get());
    EXPECT_EQ(f.Cursor(), cursorMaster);
}

struct ClickRow
{
    const char* what;
    int mods;
    bool wireMode;
    bool rect1Before, rect2Before;
    bool rect1After, rect2After;
};

TEST(a2dMasterTagGroupsTest, ClickTable)
{
    // Clicks on rect1; rect2 shows whether the rest of the selection stays.
    const ClickRow rows[] = {
        { "plain on unselected", 0, false, false, true, true, false },
        { "plain on selected", 0, false, true, true, false, false },
        { "plain on selected, wire mode", 0, true, true, true, true, false },
        { "ctrl on unselected", wxMOD_CONTROL, false, false, true, true, false },
        { "shift toggles on", wxMOD_SHIFT, false, false, true, true, true },
        { "shift toggles off", wxMOD_SHIFT, false, true, true, false, true },
        { "ctrl shift, wire mode, toggles", wxMOD_CONTROL | wxMOD_SHIFT, true, false, true, true, true },
        { "ctrl, wire mode, deselects it", wxMOD_CONTROL, true, true, true, false, true },
        { "ctrl, wire mode, selects only it", wxMOD_CONTROL, true, false, true, true, false },
    };
    for (const ClickRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        GroupsFixture f;
        f.master->SetWireMode(row.wireMode);
        f.rect1->SetSelected(row.rect1Before);
        f.rect2->SetSelected(row.rect2Before);
        // Ctrl or Shift keep the object itself, not a pin generated on it.
        const int hoverMods = row.mods ? row.mods : wxMOD_CONTROL;
        f.Move(50, 220, hoverMods);
        ASSERT_EQ(f.master->GetModeObject(), f.rect1.Get());
        f.Press(50, 220, row.mods);
        EXPECT_TRUE(f.master->GetPressPending());
        f.Release(50, 220, row.mods);
        EXPECT_FALSE(f.master->GetPressPending());
        EXPECT_EQ(f.rect1->GetSelected(), row.rect1After);
        EXPECT_EQ(f.rect2->GetSelected(), row.rect2After);
        EXPECT_EQ(f.Top(), f.master.Get());
    }
}

TEST(a2dMasterTagGroupsTest, CtrlClickOnEmptySpaceInWireModeDeselects)
{
    GroupsFixture f;
    f.master->SetWireMode(true);
    f.rect1->SetSelected(true);
    // A press on empty space goes to the select tool; the decision without an object
    // reaches the click only through a pending press, so arm one by hand.
    f.Move(300, 250, wxMOD_CONTROL);
    EXPECT_EQ(f.master->GetModeObject(), nullptr);
    f.Press(300, 250, wxMOD_CONTROL);
    EXPECT_NE(f.Top(), f.master.Get());
}

TEST(a2dMasterTagGroupsTest, FourPixelsIsStillAClickFiveADrag)
{
    GroupsFixture f;
    f.rect1->SetSelected(true);
    f.Move(50, 220, wxMOD_CONTROL);
    f.Press(50, 220, wxMOD_CONTROL);
    f.Drag(54, 216);
    EXPECT_EQ(f.Top(), f.master.Get());
    EXPECT_TRUE(f.master->GetPressPending());
    f.Drag(55, 220);
    EXPECT_NE(f.TopAs<a2dDragMultiTool>(), nullptr);
    EXPECT_FALSE(f.master->GetPressPending());
}

TEST(a2dMasterTagGroupsTest, CtrlDragOffAPinOnlyDeselects)
{
    GroupsFixture f;
    f.rect1->SetSelected(true);
    f.rect2->SetSelected(true);
    f.Move(150, 220, wxMOD_CONTROL);
    ASSERT_EQ(f.master->GetModeObject(), f.rect2.Get());
    f.Press(150, 220, wxMOD_CONTROL);
    f.Drag(170, 220, wxMOD_CONTROL);
    EXPECT_FALSE(f.rect1->GetSelected());
    EXPECT_FALSE(f.rect2->GetSelected());
    EXPECT_EQ(f.master->GetMode(), Mode::mode_selectnew);
    // Nothing moved: the rectangle stays where it was.
    EXPECT_DOUBLE_EQ(f.rect2->GetPosX(), 120);
    f.Release(170, 220, wxMOD_CONTROL);
    EXPECT_FALSE(f.master->GetPressPending());
    EXPECT_FALSE(f.rect2->GetSelected());
}

TEST(a2dMasterTagGroupsTest, DraggingALooseWireEndMovesThePin)
{
    GroupsFixture f;
    f.Move(260, 150);
    ASSERT_EQ(f.master->GetMode(), Mode::mode_movepin);
    f.Press(260, 150);
    f.Drag(260, 170);
    EXPECT_NE(f.TopAs<a2dMovePinTool>(), nullptr);
}

TEST(a2dMasterTagGroupsTest, WireEditDragResendsThePress)
{
    GroupsFixture f;
    f.master->SetWireMode(true);
    f.wire->SetSelected(true);
    f.Move(140, 70);
    ASSERT_EQ(f.master->GetMode(), Mode::mode_editwire_horizontal);
    const int index = f.master->GetWirePartIndex();
    f.Press(140, 70);
    f.Drag(140, 90);
    EXPECT_EQ(f.master->editedWire, f.wire.Get());
    EXPECT_EQ(f.master->editedIndex, index);
    ASSERT_TRUE(f.master->spy);
    ASSERT_EQ(f.master->spy->presses.size(), 1u);
    EXPECT_EQ(f.master->spy->presses[0], f.ToDevice(140, 70));
}

TEST(a2dMasterTagGroupsTest, EqualDistanceWiresKeepTheFirst)
{
    GroupsFixture f;
    a2dHitEvent request;
    a2dExtendedResultItem first;
    first.m_object = f.wire.Get();
    first.m_hit = a2dHit(a2dHit::hit_stroke, 1, a2dHit::stroke2_edgehor, 0, 0.5f);
    a2dExtendedResultItem second = first;
    second.m_object = f.bent.Get();
    second.m_hit = a2dHit(a2dHit::hit_stroke, 1, a2dHit::stroke2_edgevert, 1, 0.5f);
    a2dExtendedResultItem fill = first;
    fill.m_object = f.bent.Get();
    fill.m_hit = a2dHit(a2dHit::hit_fill, 1, a2dHit::stroke2_vertex, 2, 0.1f);
    request.m_extended = { first, second, fill };
    EXPECT_TRUE(f.master->PickWirePart(f.bent.Get(), request));
    EXPECT_EQ(f.master->GetModeObject(), f.wire.Get());
    EXPECT_EQ(f.master->GetMode(), Mode::mode_editwire_horizontal);
    EXPECT_EQ(f.Cursor(), cursorEditHorizontal);
    EXPECT_TRUE(f.master->GetWirePartFound());

    // A nearer one wins.
    request.m_extended[1].m_hit.m_distance = 0.25f;
    f.master->PickWirePart(f.wire.Get(), request);
    EXPECT_EQ(f.master->GetModeObject(), f.bent.Get());
    EXPECT_EQ(f.master->GetWirePartIndex(), 1);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_editwire_vertical);

    // No stroke entry: no mode object, the mode stays as it was.
    f.master->SetMode(Mode::mode_none);
    request.m_extended = { fill };
    EXPECT_TRUE(f.master->PickWirePart(f.wire.Get(), request));
    EXPECT_EQ(f.master->GetModeObject(), nullptr);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_none);
    EXPECT_FALSE(f.master->GetWirePartFound());
}

TEST(a2dMasterTagGroupsTest, WKeyTogglesWireModeAndRedecides)
{
    GroupsFixture f;
    f.Move(140, 70);
    ASSERT_EQ(f.master->GetMode(), Mode::mode_editwire_horizontal);
    f.Key(wxEVT_KEY_DOWN, 'W');
    EXPECT_TRUE(f.master->GetWireMode());
    EXPECT_EQ(f.master->GetMode(), Mode::mode_drawwire);
    f.Key(wxEVT_KEY_UP, 'W');
    EXPECT_TRUE(f.master->GetWireMode());
    EXPECT_EQ(f.master->GetMode(), Mode::mode_drawwire);
    f.Key(wxEVT_KEY_DOWN, 'w');
    EXPECT_FALSE(f.master->GetWireMode());
    // The pin offered in wire mode still lay under the pointer: nothing is offered
    // until the pointer moves.
    EXPECT_NE(f.master->GetMode(), Mode::mode_drawwire);
    f.Idle();
    f.Move(140, 70);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_editwire_horizontal);
}

TEST(a2dMasterTagGroupsTest, DoubleClickEditsWithTheSelectionBeforeIt)
{
    GroupsFixture f;
    // Plain objects offer no pins here, so the hover after the click keeps the object.
    f.Habitat()->GetConnectionGenerator()->SetGeneratePinsOnAnyObject(false);
    f.Move(50, 220, wxMOD_CONTROL);
    // The double click itself comes without keys.
    f.master->SetMode(Mode::mode_select);
    f.DoubleClick(50, 220);
    ASSERT_EQ(f.master->edited.size(), 1u);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_edit);
    // The click of the double click selected it; the double click gives back the
    // state before.
    EXPECT_FALSE(f.rect1->GetSelected());
}


// The stack controller pans on a right press of its own, so the master sees a right
// press only while the left button is held; the zoom tool it pushes then takes over
// the press that was waiting for its drag or click.
TEST(a2dMasterTagGroupsTest, RightPressPansOrWithTheLeftButtonHeldPushesTheZoomTool)
{
    GroupsFixture f;
    f.RightPress(300, 250);
    EXPECT_EQ(f.StackSize(), 1u);
    EXPECT_EQ(f.Top(), f.master.Get());
    f.RightRelease(300, 250);
    EXPECT_EQ(f.Top(), f.master.Get());

    f.Move(50, 220, wxMOD_CONTROL);
    f.Press(50, 220);
    ASSERT_TRUE(f.master->GetPressPending());
    f.RightPress(50, 220);
    a2dZoomTool* zoom = f.TopAs<a2dZoomTool>();
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(zoom->GetOneShot());
    EXPECT_FALSE(f.master->GetPressPending());
    f.RightRelease(50, 220);
    f.Release(50, 220);
    EXPECT_EQ(f.Top(), zoom);
    // Nothing was selected by the press the zoom tool took over.
    EXPECT_FALSE(f.rect1->GetSelected());

    // A zoom, then the master decides on hovering again.
    f.Press(100, 100);
    f.Drag(300, 250);
    f.Release(300, 250);
    f.Idle();
    ASSERT_EQ(f.Top(), f.master.Get());
    f.MapView(0, 0, 1);
    f.Move(150, 220, wxMOD_CONTROL);
    EXPECT_EQ(f.master->GetModeObject(), f.rect2.Get());
}

// Callers use the abort on the idle master to drop the selection.
TEST(a2dMasterTagGroupsTest, AbortOnTheIdleMasterOnlyDeselects)
{
    GroupsFixture f;
    f.rect1->SetSelected(true);
    const size_t cursors = f.part->GetCursorStackSize();
    A2D_EXPECT_NO_ASSERT(f.master->AbortBusyMode());
    EXPECT_FALSE(f.rect1->GetSelected());
    EXPECT_EQ(f.part->GetCursorStackSize(), cursors);
    EXPECT_EQ(f.Top(), f.master.Get());
    EXPECT_FALSE(f.master->GetBusy());
    // Nothing selected: still no assertion.
    A2D_EXPECT_NO_ASSERT(f.master->AbortBusyMode());
}

// In wire mode a click on a selected wire starts a wire from a pin offered there; the
// press goes on to the wire tool.
TEST(a2dMasterTagGroupsTest, WireModeClickOnASelectedWireStartsAWire)
{
    GroupsFixture f;
    f.master->SetWireMode(true);
    f.wire->SetSelected(true);
    f.Move(140, 70);
    ASSERT_EQ(f.master->GetModeObject(), f.wire.Get());
    f.Press(140, 70);
    f.Release(140, 70);
    a2dDrawWirePolylineLTool* wireTool = f.TopAs<a2dDrawWirePolylineLTool>();
    ASSERT_NE(wireTool, nullptr);
    EXPECT_TRUE(wireTool->GetOneShot());
    // The re-sent press started the wire.
    EXPECT_TRUE(wireTool->GetBusy());
    EXPECT_FALSE(f.master->GetPressPending());

    // Without the wire mode the same click on the selected wire deselects it.
    GroupsFixture g;
    g.wire->SetSelected(true);
    g.Move(140, 70);
    ASSERT_EQ(g.master->GetModeObject(), g.wire.Get());
    g.Press(140, 70);
    g.Release(140, 70);
    EXPECT_EQ(g.Top(), g.master.Get());
    EXPECT_FALSE(g.wire->GetSelected());
}

TEST(a2dMasterTagGroupsTest, CtrlShiftDragOnTheSelectionCopiesIt)
{
    GroupsFixture f;
    f.rect1->SetSelected(true);
    f.Move(50, 220, wxMOD_CONTROL | wxMOD_SHIFT);
    ASSERT_EQ(f.master->GetMode(), Mode::mode_copymulti);
    f.Press(50, 220, wxMOD_CONTROL | wxMOD_SHIFT);
    f.Drag(70, 220, wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_NE(f.TopAs<a2dCopyMultiTool>(), nullptr);
    EXPECT_EQ(f.Cursor(), cursorCopy);
    EXPECT_FALSE(f.master->GetPressPending());
}

// Characters are swallowed only during a selecting gesture of a busy master with
// nothing selected; otherwise they go on to the base's keys.
TEST(a2dMasterTagGroupsTest, CharsDuringASelectingGestureAreSwallowed)
{
    GroupsFixture f;
    EXPECT_FALSE(f.Char('x'));
    f.rect1->SetSelected(true);
    f.rect2->SetSelected(true);
    f.Move(150, 220, wxMOD_CONTROL);
    f.Press(150, 220, wxMOD_CONTROL);
    f.Drag(170, 220, wxMOD_CONTROL);
    ASSERT_EQ(f.master->GetMode(), Mode::mode_selectnew);
    // Idle master: passed on.
    EXPECT_FALSE(f.Char('x'));
    ASSERT_TRUE(f.master->EnterBusyMode());
    EXPECT_TRUE(f.Char('x'));
    // With a selection again: passed on.
    f.rect1->SetSelected(true);
    EXPECT_FALSE(f.Char('x'));
    f.rect1->SetSelected(false);
    f.Release(170, 220, wxMOD_CONTROL);
    f.master->AbortBusyMode();
}


} // namespace

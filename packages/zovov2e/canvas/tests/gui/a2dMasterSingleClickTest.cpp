// The single-click master tool: hovering decides as the hover-deciding master does,
// a click edits, a drag moves.
#include "a2dMasterToolTestSupport.h"

#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDragMultiTool.h"
#include "canvas/a2dDragTool.h"
#include "canvas/a2dDrawWirePolylineLTool.h"
#include "canvas/a2dMovePinTool.h"
#include "canvas/a2dMasterSingleClick.h"
#include "canvas/a2dStyleDialog.h"

#include <gtest/gtest.h>

namespace
{
using Mode = a2dMasterDrawBase::MasterMode;

class EditSpy : public a2dMasterSingleClick
{
public:
    using a2dMasterSingleClick::a2dMasterSingleClick;
    bool PushEditTool(a2dCanvasObject* object) override
    {
        edited.push_back(object);
        return true;
    }
    void EditStyle(a2dCanvasObject* object, bool forceEdit, bool) override
    {
        styled.push_back(object);
        forced.push_back(forceEdit);
    }
    std::vector<a2dCanvasObject*> edited;
    std::vector<a2dCanvasObject*> styled;
    std::vector<bool> forced;
};

struct SingleFixture : MasterFixture<EditSpy>
{
    bool anyObject = Habitat()->GetConnectionGenerator()->GetGeneratePinsOnAnyObject();
    a2dSmrtPtr<a2dConnectionGenerator> previousGenerator = a2dPinClass::Any->GetConnectionGenerator();
    SingleFixture()
    {
        // Objects generate pins through the generator of "anyPinClass"; as in the
        // program, that is the drawing's generator.
        a2dPinClass::Any->SetConnectionGenerator(Habitat()->GetConnectionGenerator());
        Habitat()->GetConnectionGenerator()->SetGeneratePinsOnAnyObject(false);
    }
    ~SingleFixture()
    {
        Habitat()->GetConnectionGenerator()->SetGeneratePinsOnAnyObject(anyObject);
        a2dPinClass::Any->SetConnectionGenerator(previousGenerator.Get());
    }
};
} // namespace

TEST(a2dMasterSingleClickTest, AClickOnAnUnselectedObjectEditsItWithoutSelecting)
{
    SingleFixture f;
    f.Move(50, 220);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_edit);
    EXPECT_EQ(f.master->GetModeObject(), f.rect1.Get());
    f.Click(50, 220);
    ASSERT_EQ(f.master->edited.size(), 1u);
    EXPECT_EQ(f.master->edited[0], f.rect1.Get());
    EXPECT_FALSE(f.rect1->GetSelected());
}

TEST(a2dMasterSingleClickTest, ADragMovesTheObjectWithTheDragTool)
{
    SingleFixture f;
    f.Move(50, 220);
    f.Press(50, 220);
    f.Drag(53, 223);
    EXPECT_EQ(f.Top(), f.master.Get());
    f.Drag(70, 220);
    EXPECT_NE(f.TopAs<a2dDragTool>(), nullptr);
    EXPECT_TRUE(f.master->edited.empty());
}

TEST(a2dMasterSingleClickTest, TheSelectionIsDragged)
{
    SingleFixture f;
    f.rect1->SetSelected(true);
    f.Move(50, 220);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_dragmulti);
    EXPECT_EQ(f.master->GetModeObject(), f.rect1.Get());
    f.Press(50, 220);
    f.Drag(80, 220);
    EXPECT_NE(f.TopAs<a2dDragMultiTool>(), nullptr);
}

// A double click edits; with Shift it opens the style dialog (here the modal one),
// except on an object with a fixed style, which is always edited.
TEST(a2dMasterSingleClickTest, DoubleClickEditsAndWithShiftOpensTheStyleDialog)
{
    SingleFixture f;
    f.master->SetModalStyleDialog(true);
    // The click of the double click edits already; the double click edits again.
    f.Move(150, 220);
    f.DoubleClick(150, 220);
    ASSERT_EQ(f.master->edited.size(), 2u);
    EXPECT_EQ(f.master->edited[1], f.rect2.Get());
    EXPECT_EQ(f.runner.dialogs, 0);

    f.Release(150, 220);
    f.Move(150, 220, wxMOD_SHIFT);
    f.DoubleClick(150, 220, wxMOD_SHIFT);
    EXPECT_EQ(f.master->edited.size(), 2u);
    EXPECT_EQ(f.runner.dialogs, 1);

    f.Release(150, 220, wxMOD_SHIFT);
    f.rect2->SetFixedStyle(true);
    f.Move(150, 220, wxMOD_SHIFT);
    f.DoubleClick(150, 220, wxMOD_SHIFT);
    EXPECT_EQ(f.master->edited.size(), 3u);
    EXPECT_EQ(f.runner.dialogs, 1);
}

// A fill or layer change of the habitat goes to the whole selection; the modal style
// dialog changes only the object double-clicked, even when it is selected.
TEST(a2dMasterSingleClickTest, HabitatChangesTheSelectionAndTheStyleDialogTheObject)
{
    SingleFixture f;
    f.master->SetModalStyleDialog(true);
    f.rect1->SetSelected(true);
    f.rect2->SetSelected(true);
    f.Move(150, 220, wxMOD_SHIFT);
    ASSERT_EQ(f.master->GetModeObject(), f.rect2.Get());
    f.Habitat()->SetFill(a2dFill(*wxBLUE));
    EXPECT_EQ(f.rect1->GetFill().GetColour(), *wxBLUE);
    EXPECT_EQ(f.rect2->GetFill().GetColour(), *wxBLUE);
    f.Habitat()->SetLayer(7);
    EXPECT_EQ(f.rect1->GetLayer(), 7);
    EXPECT_EQ(f.rect2->GetLayer(), 7);

    DialogRunner runner;
    runner.answer = [](wxDialog& dialog) {
        static_cast<a2dStyleDialog&>(dialog).SetFill(a2dFill(*wxRED));
        return wxID_OK;
    };
    f.DoubleClick(150, 220, wxMOD_SHIFT);
    EXPECT_EQ(runner.dialogs, 1);
    EXPECT_EQ(f.rect2->GetFill().GetColour(), *wxRED);
    EXPECT_EQ(f.rect1->GetFill().GetColour(), *wxBLUE);
}

// A drag from a block's pin that a wire joins rewires: the wire's pin is moved.
TEST(a2dMasterSingleClickTest, ADragFromAJoinedPinOfABlockRewiresIt)
{
    SingleFixture f;
    f.master->SetModeObject(f.block1->HasPinNamed("right"));
    f.master->SetMode(Mode::mode_drawwire);
    f.Press(80, 70);
    f.Drag(95, 70);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_rewirepin);
    EXPECT_NE(f.TopAs<a2dMovePinTool>(), nullptr);
}

TEST(a2dMasterSingleClickTest, AbortOnTheIdleMasterOnlyDeselects)
{
    SingleFixture f;
    f.rect2->SetSelected(true);
    const size_t cursors = f.part->GetCursorStackSize();
    A2D_EXPECT_NO_ASSERT(f.master->AbortBusyMode());
    EXPECT_FALSE(f.rect2->GetSelected());
    EXPECT_EQ(f.part->GetCursorStackSize(), cursors);
}

struct KeyedRow
{
    const char* what;
    int mods;
    bool wireMode;
    bool objectPins; // plain objects generate pins
    Mode mode;
    bool offersPin; // the mode object is a temporary pin on the object, else the object
    const char* hint;
    const long* cursor;
    bool selectedAfterClick;
};

// Over a selected object the keys decide as over any other object: Shift toggles the
// selection, Control (or the wire mode, not both) starts a wire from a pin the object
// offers there, and only without such a pin is the selection dragged.
TEST(a2dMasterSingleClickTest, KeysOverASelectedObject)
{
    const KeyedRow rows[] = {
        { "no keys", 0, false, true, Mode::mode_dragmulti, false, "drag to move selected objects", &cursorDrag,
          true },
        { "shift", wxMOD_SHIFT, false, true, Mode::mode_select, false, "click to select", &cursorMaster, false },
        { "ctrl shift", wxMOD_CONTROL | wxMOD_SHIFT, false, true, Mode::mode_select, false,
          "click to (de)select, double click for dlg", &cursorToggleSelect, false },
        { "ctrl, no pin offered", wxMOD_CONTROL, false, false, Mode::mode_dragmulti, false,
          "drag to move selected objects", &cursorDrag, true },
        { "ctrl, pin offered", wxMOD_CONTROL, false, true, Mode::mode_drawwire, true, "draw a wire from this pin",
          &cursorDrawWire, true },
        { "wire mode, pin offered", 0, true, true, Mode::mode_drawwire, true, "draw a wire from this pin",
          &cursorDrawWire, true },
        { "ctrl in wire mode", wxMOD_CONTROL, true, true, Mode::mode_dragmulti, false,
          "drag to move selected objects", &cursorDrag, true },
    };
    for (const KeyedRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        SingleFixture f;
        f.Habitat()->GetConnectionGenerator()->SetGeneratePinsOnAnyObject(row.objectPins);
        f.master->SetWireMode(row.wireMode);
        f.rect1->SetSelected(true);
        f.rect2->SetSelected(true);
        f.Move(50, 220, row.mods);
        EXPECT_EQ(f.master->GetMode(), row.mode);
        EXPECT_EQ(f.Hint(), wxString(row.hint));
        EXPECT_EQ(f.Cursor(), *row.cursor);
        a2dCanvasObject* object = f.master->GetModeObject();
        if (row.offersPin)
        {
            a2dPin* pin = dynamic_cast<a2dPin*>(object);
            ASSERT_NE(pin, nullptr);
            EXPECT_TRUE(pin->GetTemporaryPin());
            EXPECT_EQ(pin->GetParent(), f.rect1.Get());
        }
        else
            EXPECT_EQ(object, f.rect1.Get());

        // The click: a pin starts a wire (the wire tool then owns the selection); a
        // toggle changes only this object; a drag mode changes nothing.
        f.Click(50, 220, row.mods);
        EXPECT_TRUE(f.master->edited.empty());
        EXPECT_EQ(f.TopAs<a2dDrawWirePolylineLTool>() != nullptr, row.offersPin);
        if (row.offersPin)
            continue;
        EXPECT_EQ(f.rect1->GetSelected(), row.selectedAfterClick);
        EXPECT_TRUE(f.rect2->GetSelected());
    }
}

// Control over the selection without a pin there still drags the whole selection.
TEST(a2dMasterSingleClickTest, ControlDragWithoutAPinDragsTheSelection)
{
    SingleFixture f;
    f.rect1->SetSelected(true);
    f.rect2->SetSelected(true);
    f.Move(50, 220, wxMOD_CONTROL);
    f.Press(50, 220, wxMOD_CONTROL);
    f.Drag(80, 220, wxMOD_CONTROL);
    EXPECT_NE(f.TopAs<a2dDragMultiTool>(), nullptr);
}

// Control over a selected wire decides to edit it and leaves hint and cursor as they
// were; the click edits the wire.
TEST(a2dMasterSingleClickTest, ControlOverASelectedWireEditsIt)
{
    SingleFixture f;
    f.wire->SetSelected(true);
    f.Move(300, 250);
    const wxString hint = f.Hint();
    const long cursor = f.Cursor();
    f.Move(140, 70, wxMOD_CONTROL);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_edit);
    EXPECT_EQ(f.master->GetModeObject(), f.wire.Get());
    EXPECT_EQ(f.Hint(), hint);
    EXPECT_EQ(f.Cursor(), cursor);
    f.Click(140, 70, wxMOD_CONTROL);
    ASSERT_EQ(f.master->edited.size(), 1u);
    EXPECT_EQ(f.master->edited[0], f.wire.Get());
}

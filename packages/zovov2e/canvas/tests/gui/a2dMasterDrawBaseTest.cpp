// The master tool base: the mode a press carries out, the keys and the style editing
// on double click, all driven through window events.
#include "a2dMasterToolTestSupport.h"

#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDialogStyle.h"
#include "canvas/a2dDragMultiTool.h"
#include "canvas/a2dDragTool.h"
#include "canvas/a2dDrawWirePolylineLTool.h"
#include "canvas/a2dMovePinTool.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dSelectTool.h"
#include "canvas/a2dStyleDialog.h"
#include "canvas/a2dText.h"
#include "canvas/a2dTextPropDlgExt.h"
#include "canvas/a2dZoomTool.h"

#include <gtest/gtest.h>

namespace
{
using Mode = a2dMasterDrawBase::MasterMode;
using Fixture = MasterFixture<PlainMaster>;

struct PushRow
{
    Mode mode;
    const char* object; // "rect", "pin" or none
    const char* pushed;
    const long* cursor;  // tool cursor of the pushed tool, or none
};

a2dCanvasObject* ObjectOf(Fixture& f, const char* name)
{
    if (!name)
        return nullptr;
    if (wxString(name) == "pin")
        return f.block1->HasPinNamed("left");
    if (wxString(name) == "wire")
        return f.wire.Get();
    return f.rect1.Get();
}

TEST(a2dMasterDrawBaseTest, PressPushesTheToolOfTheModeOneShotWithItsCursor)
{
    const PushRow rows[] = {
        { Mode::mode_zoom, nullptr, "a2dZoomTool", nullptr },
        { Mode::mode_select, nullptr, "a2dSelectTool", nullptr },
        { Mode::mode_drag, "rect", "a2dDragTool", &cursorDrag },
        { Mode::mode_dragmulti, "rect", "a2dDragMultiTool", &cursorDrag },
        { Mode::mode_copy, "rect", "a2dCopyTool", &cursorDrag },
        { Mode::mode_copymulti, "rect", "a2dCopyMultiTool", &cursorCopy },
        { Mode::mode_drawwire, "pin", "a2dDrawWirePolylineLTool", nullptr },
        { Mode::mode_movepin, "pin", "a2dMovePinTool", &cursorDrag },
        { Mode::mode_editwire_segment, "wire", "a2dSimpleEditPolygonTool", &cursorEditSegment },
        { Mode::mode_editwire_horizontal, "wire", "a2dSimpleEditPolygonTool", &cursorEditHorizontal },
        { Mode::mode_editwire_vertical, "wire", "a2dSimpleEditPolygonTool", &cursorEditVertical },
        { Mode::mode_editwire_insert, "wire", "a2dSimpleEditPolygonTool", &cursorEditInsert },
        { Mode::mode_editwire_vertex, "wire", "a2dSimpleEditPolygonTool", &cursorEditVertex },
    };
    for (const PushRow& row : rows)
    {
        SCOPED_TRACE(row.pushed);
        Fixture f;
        f.master->SetMode(row.mode);
        f.master->SetModeObject(ObjectOf(f, row.object));
        f.Press(300, 150);
        a2dBaseTool* top = f.Top();
        ASSERT_NE(top, f.master.Get());
        EXPECT_EQ(top->GetClassInfo()->GetClassName(), wxString(row.pushed));
        EXPECT_TRUE(top->GetOneShot());
        if (row.cursor)
        {
            EXPECT_EQ(f.cursors.Of(top->GetToolCursor()), *row.cursor);
        }
        // The mode stays armed for the next press.
        EXPECT_EQ(f.master->GetMode(), row.mode);
    }
}

TEST(a2dMasterDrawBaseTest, SubToolsTakeTheMastersOptionAndStyles)
{
    Fixture f;
    f.master->SetSubToolOption(7);
    f.master->SetMode(Mode::mode_select);
    f.Press(300, 150);
    a2dSelectTool* select = f.TopAs<a2dSelectTool>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->GetSubToolOption(), 7);
    EXPECT_TRUE(select->GetShiftIsAdd());
    EXPECT_EQ(select->GetStroke().GetRefData(), f.master->GetSelectStroke().GetRefData());
}

TEST(a2dMasterDrawBaseTest, ModesWithoutActionPushNothingAndReset)
{
    for (int mode : { 1, 2, 5, 6, 11, 19, 20, 25 })
    {
        SCOPED_TRACE(mode);
        Fixture f;
        f.master->SetMode(mode);
        f.master->SetModeObject(f.rect1.Get());
        f.Press(300, 150);
        EXPECT_EQ(f.Top(), f.master.Get());
        EXPECT_EQ(f.master->GetMode(), Mode::mode_none);
    }
}

TEST(a2dMasterDrawBaseTest, RewireOfAPinWithoutWirePushesNothing)
{
    Fixture f;
    // block1's left pin has no wire.
    f.master->SetMode(Mode::mode_rewirepin);
    EXPECT_FALSE(f.master->PushRewirePinTool(f.block1->HasPinNamed("left")));
    EXPECT_EQ(f.master->GetMode(), Mode::mode_none);
    EXPECT_EQ(f.Top(), f.master.Get());
    // Its right pin is joined to the wire: the wire's pin is moved.
    EXPECT_TRUE(f.master->PushRewirePinTool(f.block1->HasPinNamed("right")));
    EXPECT_NE(f.TopAs<a2dMovePinTool>(), nullptr);
}

TEST(a2dMasterDrawBaseTest, AReleasedModeObjectCountsAsNone)
{
    Fixture f;
    f.master->SetMode(Mode::mode_drag);
    f.master->SetModeObject(f.rect1.Get());
    f.Processor()->Submit(new a2dCommand_ReleaseObject(f.root, f.rect1.Get()));
    EXPECT_EQ(f.master->GetModeObject(), nullptr);
    f.Press(300, 150);
    EXPECT_EQ(f.Top(), f.master.Get());
}

TEST(a2dMasterDrawBaseTest, RNineTimesComesBackToTheRouteMethod)
{
    Fixture f;
    a2dConnectionGenerator* generator = f.Habitat()->GetConnectionGenerator();
    const a2dRouteMethod start = generator->GetRouteMethod();
    f.Key('R');
    EXPECT_NE(generator->GetRouteMethod(), start);
    for (int i = 1; i < 9; ++i)
        f.Key('R');
    EXPECT_EQ(generator->GetRouteMethod(), start);
    // With a modifier R is not the master's.
    f.Key('R', wxMOD_SHIFT);
    EXPECT_EQ(generator->GetRouteMethod(), start);
}

TEST(a2dMasterDrawBaseTest, ZPushesTheZoomToolOnlyWithoutModifiers)
{
    Fixture f;
    f.Key('Z', wxMOD_ALT);
    EXPECT_EQ(f.Top(), f.master.Get());
    f.Key('Z');
    EXPECT_NE(f.TopAs<a2dZoomTool>(), nullptr);
    // Escape stops the top tool.
    f.Key(WXK_ESCAPE);
    f.Idle();
    EXPECT_EQ(f.Top(), f.master.Get());
}

TEST(a2dMasterDrawBaseTest, EscapePassedOnWhenSwitchedOff)
{
    Fixture f;
    f.master->SetEscapeStopsTool(false);
    f.Key('Z');
    ASSERT_NE(f.TopAs<a2dZoomTool>(), nullptr);
    f.Key(WXK_ESCAPE);
    EXPECT_NE(f.TopAs<a2dZoomTool>(), nullptr);
}

TEST(a2dMasterDrawBaseTest, NumberPadZoomsInAndOutUnlessShifted)
{
    Fixture f;
    const double upp = f.Drawer()->GetUppX();
    f.Key(WXK_NUMPAD_ADD, wxMOD_SHIFT);
    EXPECT_DOUBLE_EQ(f.Drawer()->GetUppX(), upp);
    f.Key(WXK_NUMPAD_ADD);
    EXPECT_DOUBLE_EQ(f.Drawer()->GetUppX(), upp / 2);
    f.Key(WXK_NUMPAD_SUBTRACT, wxMOD_CONTROL);
    EXPECT_DOUBLE_EQ(f.Drawer()->GetUppX(), upp);
}

TEST(a2dMasterDrawBaseTest, PAndOHeldWhileDown)
{
    Fixture f;
    f.Key('P');
    f.Key('O');
    EXPECT_TRUE(f.master->GetEditWireKeyDown());
    EXPECT_TRUE(f.master->GetMovePinKeyDown());
    f.KeyUp('P');
    f.KeyUp('O');
    EXPECT_FALSE(f.master->GetEditWireKeyDown());
    EXPECT_FALSE(f.master->GetMovePinKeyDown());
    f.Key('P', wxMOD_CONTROL);
    EXPECT_FALSE(f.master->GetEditWireKeyDown());
}

TEST(a2dMasterDrawBaseTest, ArrowKeysStartAKeyboardDragOnlyWithASelection)
{
    Fixture f;
    f.Key(WXK_RIGHT);
    EXPECT_EQ(f.Top(), f.master.Get());
    f.rect1->SetSelected(true);
    f.Key(WXK_RIGHT);
    EXPECT_NE(f.TopAs<a2dDragMultiTool>(), nullptr);
}

TEST(a2dMasterDrawBaseTest, DeleteRemovesTheSelectionUndoably)
{
    Fixture f;
    f.rect1->SetSelected(true);
    f.rect2->SetSelected(true);
    f.Char(WXK_DELETE);
    EXPECT_FALSE(f.Has(f.rect1.Get()));
    EXPECT_FALSE(f.Has(f.rect2.Get()));
    EXPECT_TRUE(f.Has(f.block1.Get()));
    f.Processor()->Undo();
    EXPECT_TRUE(f.Has(f.rect1.Get()));
    EXPECT_TRUE(f.Has(f.rect2.Get()));
}

TEST(a2dMasterDrawBaseTest, RotateNinetyNeedsASelection)
{
    Fixture f;
    const size_t before = f.Processor()->GetRootGroup()->GetSubCommands().size();
    EXPECT_FALSE(f.master->RotateNinety(true));
    EXPECT_EQ(f.Processor()->GetRootGroup()->GetSubCommands().size(), before);
    f.rect1->SetSelected(true);
    const a2dAffineMatrix start = f.rect1->GetTransformMatrix();
    EXPECT_TRUE(f.master->RotateNinety(true));
    EXPECT_NE(f.rect1->GetTransformMatrix(), start);
    f.Processor()->Undo();
    EXPECT_EQ(f.rect1->GetTransformMatrix(), start);
}

TEST(a2dMasterDrawBaseTest, LeftmostSelectedPrefersTheLowerTopOnEqualLeftEdges)
{
    Fixture f;
    a2dSmrtPtr<a2dRect> low = new a2dRect(20, 100, 10, 10);
    f.root->Append(low.Get());
    f.root->Update(a2dCanvasObject::updatemask_force);
    f.rect1->SetSelected(true);
    low->SetSelected(true);
    f.rect2->SetSelected(true);
    EXPECT_EQ(f.master->FindLeftmostSelected(), low.Get());
    low->SetSelected(false);
    EXPECT_EQ(f.master->FindLeftmostSelected(), f.rect1.Get());
}

TEST(a2dMasterDrawBaseTest, ZoomRectangleStyleFollowsTheDrawer)
{
    Fixture f;
    // The window's drawer has no alpha: a black dashed outline without fill.
    EXPECT_EQ(f.master->GetStroke().GetStyle(), a2dSTROKE_LONG_DASH);
    EXPECT_EQ(f.master->GetStroke().GetColour(), *wxBLACK);
    EXPECT_EQ(f.master->GetFill().GetStyle(), a2dFILL_TRANSPARENT);
}

// --- style editing on double click

TEST(a2dMasterDrawBaseTest, EditStyleEditsByDefaultAndForFixedStyles)
{
    for (bool styleEdit : { false, true })
    {
        SCOPED_TRACE(styleEdit);
        Fixture f;
        f.master->SetStyleEditOnDClick(styleEdit);
        f.rect1->SetFixedStyle(styleEdit);
        f.master->EditStyle(f.rect1.Get(), false, false);
        a2dObjectEditTool* edit = f.TopAs<a2dObjectEditTool>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(f.master->GetMode(), Mode::mode_edit);
        EXPECT_EQ(f.cursors.Of(edit->GetToolCursor()), cursorEditObject);
    }
}

TEST(a2dMasterDrawBaseTest, EditStyleLeavesAnUnselectedWireAlone)
{
    Fixture f;
    f.master->EditStyle(f.wire.Get(), false, true);
    EXPECT_EQ(f.Top(), f.master.Get());
    f.wire->SetSelected(true);
    f.master->EditStyle(f.wire.Get(), false, true);
    EXPECT_NE(f.TopAs<a2dObjectEditTool>(), nullptr);
}

TEST(a2dMasterDrawBaseTest, ModalStyleDialogChangesOneObjectUndoably)
{
    Fixture f;
    DialogRunner runner;
    const a2dFill red(*wxRED);
    runner.answer = [&](wxDialog& dialog) {
        if (auto* style = dynamic_cast<a2dStyleDialog*>(&dialog))
            style->SetFill(red);
        return wxID_OK;
    };
    f.master->SetStyleEditOnDClick(true);
    f.master->SetModalStyleDialog(true);
    const int modified = f.drawing->GetModifiedCount();
    f.master->EditStyle(f.rect1.Get(), false, false);
    EXPECT_EQ(runner.dialogs, 1);
    EXPECT_EQ(f.rect1->GetFill().GetColour(), *wxRED);
    EXPECT_NE(f.drawing->GetModifiedCount(), modified);
    f.Processor()->Undo();
    EXPECT_NE(f.rect1->GetFill().GetColour(), *wxRED);
}

TEST(a2dMasterDrawBaseTest, TextAwareStyleEditOfAnUnselectedObject)
{
    Fixture f;
    DialogRunner runner;
    const a2dFill green(*wxGREEN);
    bool withFill = false;
    runner.answer = [&](wxDialog& dialog) {
        auto* style = dynamic_cast<a2dDialogStyle*>(&dialog);
        if (!style)
            return wxID_CANCEL;
        withFill = style->GetWithFill();
        a2dExtFill fill;
        fill.Set(green);
        style->SetExtFill(fill);
        return wxID_OK;
    };
    f.master->SetStyleEditOnDClick(true);
    f.master->SetModalStyleDialog(true);
    f.master->SetTextStyleDialog(true);
    f.master->EditStyle(f.rect2.Get(), false, false);
    EXPECT_EQ(runner.dialogs, 1);
    EXPECT_TRUE(withFill);
    EXPECT_EQ(f.rect2->GetFill().GetColour(), *wxGREEN);
    EXPECT_NE(f.rect1->GetFill().GetColour(), *wxGREEN);
    // Left as it was, and no scratch flags remain.
    EXPECT_FALSE(f.rect2->GetSelected());
    for (a2dCanvasObject* object : f.Objects())
        EXPECT_FALSE(object->GetBin2());
    f.Processor()->Undo();
    EXPECT_NE(f.rect2->GetFill().GetColour(), *wxGREEN);
}

TEST(a2dMasterDrawBaseTest, TextAwareStyleEditWithNothingToGatherShowsNoDialog)
{
    Fixture f;
    DialogRunner runner;
    runner.answer = [](wxDialog&) { return wxID_OK; };
    f.master->SetStyleEditOnDClick(true);
    f.master->SetModalStyleDialog(true);
    f.master->SetTextStyleDialog(true);
    // A text that may not be restyled: nothing of its kind to gather.
    a2dSmrtPtr<a2dText> text = new a2dText("fixed");
    text->SetPosXY(300, 250);
    text->SetFixedStyle(false);
    text->SetSelectable(false);
    f.root->Append(text.Get());
    f.master->EditStyle(text.Get(), false, false);
    EXPECT_EQ(runner.dialogs, 0);
    for (a2dCanvasObject* object : f.Objects())
        EXPECT_FALSE(object->GetBin2());
}

// A text is restyled through the text property dialog, together with the other
// selected texts and none of the other objects.
TEST(a2dMasterDrawBaseTest, TextAwareStyleEditOfATextUsesTheTextDialog)
{
    Fixture f;
    DialogRunner runner;
    const a2dFill green(*wxGREEN);
    bool textDialog = false;
    runner.answer = [&](wxDialog& dialog) {
        auto* text = dynamic_cast<a2dTextPropDlgExt*>(&dialog);
        if (!text)
            return wxID_CANCEL;
        textDialog = true;
        a2dExtFill fill;
        fill.Set(green);
        text->SetExtFill(fill);
        return wxID_OK;
    };
    f.master->SetStyleEditOnDClick(true);
    f.master->SetModalStyleDialog(true);
    f.master->SetTextStyleDialog(true);
    a2dSmrtPtr<a2dText> picked = new a2dText("picked", 300, 250, a2dFont(10.0, wxFONTFAMILY_SWISS));
    a2dSmrtPtr<a2dText> other = new a2dText("other", 300, 150, a2dFont(10.0, wxFONTFAMILY_SWISS));
    a2dSmrtPtr<a2dText> unselected = new a2dText("left alone", 300, 100, a2dFont(10.0, wxFONTFAMILY_SWISS));
    for (a2dText* text : { picked.Get(), other.Get(), unselected.Get() })
    {
        text->SetFill(a2dFill(*wxBLUE));
        f.root->Append(text);
    }
    other->SetSelected(true);
    f.rect1->SetSelected(true);
    const size_t cursors = f.part->GetCursorStackSize();
    f.master->EditStyle(picked.Get(), false, false);
    EXPECT_EQ(runner.dialogs, 1);
    EXPECT_TRUE(textDialog);
    EXPECT_EQ(picked->GetFill().GetColour(), *wxGREEN);
    EXPECT_EQ(other->GetFill().GetColour(), *wxGREEN);
    EXPECT_NE(unselected->GetFill().GetColour(), *wxGREEN);
    EXPECT_NE(f.rect1->GetFill().GetColour(), *wxGREEN);
    EXPECT_FALSE(picked->GetSelected());
    EXPECT_EQ(f.part->GetCursorStackSize(), cursors);
    for (a2dCanvasObject* object : f.Objects())
        EXPECT_FALSE(object->GetBin2());
    f.Processor()->Undo();
    f.Processor()->Undo();
    EXPECT_EQ(picked->GetFill().GetColour(), *wxBLUE);
    EXPECT_EQ(other->GetFill().GetColour(), *wxBLUE);
}

} // namespace

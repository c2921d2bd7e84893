// Selection and flag commands: the four select modes with the primary choice, their
// undo, the one-object flag commands with their templates, flags of filtered children
// by box, and the mode bits of a pin.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dSelectCommands.h"
#include "general/a2dGeneralGlobal.h"

#include <functional>
#include <string>

typedef a2dCanvasObjectFlags F;

namespace
{
// A drawing whose root holds the named rectangles, in this order:
// far (10,0 5x5), tall (0,0 5x10), low (0,0 5x5) and fixed (20,0 5x5, not selectable).
struct SelectFixture
{
    SelectFixture()
    {
        drawing = new a2dDrawing;
        root = drawing->GetRootObject();
        far = Add(10, 0, 5, 5);
        tall = Add(0, 0, 5, 10);
        low = Add(0, 0, 5, 5);
        fixed = Add(20, 0, 5, 5);
        fixed->SetSelectable(false);
    }
    a2dCanvasObject* Add(double x, double y, double w, double h)
    {
        a2dCanvasObject* rect = new a2dRect(x, y, w, h);
        drawing->Append(rect);
        rect->Update(a2dCanvasObject::updatemask_force);
        return rect;
    }
    bool Submit(a2dCommand* command) { return drawing->GetCommandProcessor()->Submit(command, true); }
    // "s" selected, "p" also primary, "-" neither, per object in fixture order.
    std::string State() const
    {
        std::string state;
        for (a2dCanvasObject* object : { far, tall, low, fixed })
            state += object->GetSelected() ? (object->GetSelected2() ? 'p' : 's') : (object->GetSelected2() ? '2' : '-');
        return state;
    }
    void SetState(const std::string& state)
    {
        a2dCanvasObject* objects[] = { far, tall, low, fixed };
        for (size_t i = 0; i < 4; ++i)
        {
            objects[i]->SetSpecificFlags(state[i] == 's' || state[i] == 'p', F::SELECTED);
            objects[i]->SetSpecificFlags(state[i] == 'p', F::SELECTED2);
        }
    }

    a2dSmrtPtr<a2dDrawing> drawing;
    a2dCanvasObject* root;
    a2dCanvasObject* far;
    a2dCanvasObject* tall;
    a2dCanvasObject* low;
    a2dCanvasObject* fixed;
};

a2dCommand_Select::Args Mode(int mode, double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 0)
{
    a2dCommand_Select::Args args;
    args.mode = mode;
    args.x1 = x1;
    args.y1 = y1;
    args.x2 = x2;
    args.y2 = y2;
    return args;
}
} // namespace

TEST(a2dSelectCommandsTest, SelectModes)
{
    struct Case
    {
        const char* what;
        std::string before;
        a2dCommand_Select::Args args;
        std::string after;
        size_t recorded;
        std::string afterUndo;
    };
    const Case cases[] = {
        // The smallest minimum x, then the smaller maximum y: low, not the earlier
        // primary. Undo deselects every child; selected2 is not restored.
        { "select all: one primary chosen", "p---", Mode(0), "ssp-", 3, "--2-" },
        { "select all records the unselected only", "-s--", Mode(0), "ssp-", 3, "--2-" },
        { "deselect all", "ps-s", Mode(1), "---s", 3, "ss-s" },
        { "wholly inside the rectangle only", "----", Mode(2, -1, -1, 6, 6), "--p-", 1, "--2-" },
        { "rectangle corners in either order", "----", Mode(2, 6, 6, -1, -1), "--p-", 1, "--2-" },
        { "empty rectangle keeps the primary", "p---", Mode(2, 100, 100, 101, 101), "p---", 0, "p---" },
        { "not selectable: recorded, unchanged", "----", Mode(2, 19, -1, 26, 6), "----", 1, "----" },
        { "deselect in rectangle keeps the primary mark", "psss", Mode(3, 9, -1, 16, 6), "2sss", 1, "psss" },
        { "mode out of range", "p---", Mode(7), "p---", 0, "p---" },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        SelectFixture fixture;
        fixture.SetState(test.before);
        a2dSmrtPtr<a2dCommand_Select> command = new a2dCommand_Select(fixture.root, test.args);
        fixture.Submit(command.Get());
        EXPECT_EQ(fixture.State(), test.after);
        EXPECT_EQ(command->GetObjects().size(), test.recorded);
        if (test.args.mode <= 3)
        {
            command->Undo();
            EXPECT_EQ(fixture.State(), test.afterUndo);
        }
    }
}

TEST(a2dSelectCommandsTest, DeselectAllClearsTheParentAndSelectAllNotifies)
{
    SelectFixture fixture;
    fixture.root->SetSpecificFlags(true, F::SELECTED);
    fixture.Submit(new a2dCommand_Select(fixture.root, Mode(1)));
    EXPECT_FALSE(fixture.root->GetSelected());

    // A parent without children: nothing to do, no notification.
    int updates = 0;
    fixture.drawing->Bind(a2dEVT_DRAWING_UPDATE, [&](a2dDrawingEvent& event) {
        if (event.GetUpdateHint() == a2dUPDATE_ALL)
            ++updates;
        event.Skip();
    });
    a2dCanvasObject* leaf = fixture.far;
    EXPECT_TRUE(fixture.Submit(new a2dCommand_Select(leaf, Mode(0))));
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(fixture.Submit(new a2dCommand_Select(fixture.root, Mode(0))));
    EXPECT_EQ(updates, 1);
}

TEST(a2dSelectCommandsTest, LayerFilterSkipsObjectsOnUnselectableLayers)
{
    SelectFixture fixture;
    fixture.low->SetLayer(4);
    fixture.drawing->SetLayerSetup(new a2dLayers);
    fixture.drawing->GetLayerSetup()->SetSelectable(4, false);
    fixture.Submit(new a2dCommand_Select(fixture.root, Mode(0)));
    EXPECT_EQ(fixture.State(), "sp--");

    // The flag command leaves such an object alone, but undo and redo apply.
    a2dSmrtPtr<a2dCommand_SetSelectFlag> flag = new a2dCommand_SetSelectFlag(fixture.low, true);
    fixture.Submit(flag.Get());
    EXPECT_FALSE(fixture.low->GetSelected());
    flag->Undo();
    EXPECT_FALSE(fixture.low->GetSelected());
    fixture.low->SetSpecificFlags(true, F::SELECTED);
    flag->Redo();
    EXPECT_FALSE(fixture.low->GetSelected());
}

TEST(a2dSelectCommandsTest, SelectFlagUndoSwapsOrKeeps)
{
    SelectFixture fixture;
    a2dSmrtPtr<a2dCommand_SetSelectFlag> swap = new a2dCommand_SetSelectFlag(fixture.far, true, false);
    fixture.Submit(swap.Get());
    EXPECT_TRUE(fixture.far->GetSelected());
    swap->Undo();
    EXPECT_FALSE(fixture.far->GetSelected());
    swap->Redo();
    EXPECT_TRUE(fixture.far->GetSelected());

    a2dSmrtPtr<a2dCommand_SetSelectFlag> keep = new a2dCommand_SetSelectFlag(fixture.tall, true, true);
    fixture.Submit(keep.Get());
    keep->Undo();
    EXPECT_TRUE(fixture.tall->GetSelected());

    a2dSmrtPtr<a2dCommand_SetSelect2Flag> primary = new a2dCommand_SetSelect2Flag(fixture.low, true);
    fixture.Submit(primary.Get());
    EXPECT_TRUE(fixture.low->GetSelected2());
    EXPECT_FALSE(fixture.low->GetSelected());
    primary->Undo();
    EXPECT_FALSE(fixture.low->GetSelected2());

    // Not selectable: the flag stays.
    fixture.Submit(new a2dCommand_SetSelectFlag(fixture.fixed, true));
    EXPECT_FALSE(fixture.fixed->GetSelected());
}

TEST(a2dSelectCommandsTest, TemplatesBindAnObject)
{
    SelectFixture fixture;
    a2dSmrtPtr<a2dCommand_SetSelectFlag> pattern = new a2dCommand_SetSelectFlag(nullptr, true, true);
    a2dSmrtPtr<a2dCommand> bound = pattern->CloneAndBind(fixture.far);
    ASSERT_TRUE(bound);
    fixture.Submit(bound.Get());
    EXPECT_TRUE(fixture.far->GetSelected());
    // Bound commands do not keep their change on undo.
    bound->Undo();
    EXPECT_FALSE(fixture.far->GetSelected());

    a2dSmrtPtr<a2dCommand_SetSelect2Flag> pattern2 = new a2dCommand_SetSelect2Flag;
    a2dSmrtPtr<a2dCommand> bound2 = pattern2->CloneAndBind(fixture.tall);
    EXPECT_TRUE(dynamic_cast<a2dCommand_SetSelect2Flag*>(bound2.Get()));

    a2dSmrtPtr<a2dCommand_SetFlag> notTemplate = new a2dCommand_SetFlag(fixture.far);
    a2dSmrtPtr<a2dCommand> again;
    A2D_EXPECT_ASSERT(again = notTemplate->CloneAndBind(fixture.tall), "!m_canvasobject");
    EXPECT_TRUE(again);
}

TEST(a2dSelectCommandsTest, SetFlagUndoRestoresTheSelection)
{
    SelectFixture fixture;
    a2dSmrtPtr<a2dCommand_SetFlag> command = new a2dCommand_SetFlag(fixture.far, F::SELECTED, true);
    fixture.Submit(command.Get());
    EXPECT_TRUE(fixture.far->GetSelected());
    command->Undo();
    EXPECT_FALSE(fixture.far->GetSelected());
    command->Redo();
    EXPECT_TRUE(fixture.far->GetSelected());
}

TEST(a2dSelectCommandsTest, SelectObjectsNeedsAViewAndTakesTheBox)
{
    SelectFixture fixture;
    a2dCanvasCommandProcessor* processor = fixture.drawing->GetCanvasCommandProcessor();
    a2dTheGeneralGlobal->ClearErrors();
    a2dDrawingPart* previous = a2dCanvasGlobals->GetActiveDrawingPart();
    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    EXPECT_FALSE(processor->SelectObjects(-1, -1, 6, 11));
    EXPECT_EQ(a2dTheGeneralGlobal->GetLastError(), a2dError_NoView);
    EXPECT_EQ(fixture.State(), "----");

    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100);
    a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
    EXPECT_TRUE(processor->SelectObjects(-1, -1, 6, 11));
    EXPECT_EQ(fixture.State(), "-ss-");
    EXPECT_TRUE(processor->DeSelectObjects(-1, -1, 6, 6));
    EXPECT_EQ(fixture.State(), "-s--");
    a2dCanvasGlobals->SetActiveDrawingPart(previous);
}

TEST(a2dSelectCommandsTest, SetFlagsExclusiveUndoClearsOthers)
{
    SelectFixture fixture;
    fixture.SetState("s---");
    a2dSmrtPtr<a2dCommand_SetFlags> command =
        new a2dCommand_SetFlags(fixture.root, F::SELECTED, true, true, F::ALL, a2dBoundingBox(-1, -1, 6, 6));
    fixture.Submit(command.Get());
    EXPECT_EQ(fixture.State(), "s-s-");
    command->Undo();
    EXPECT_EQ(fixture.State(), "--s-");

    a2dSmrtPtr<a2dCommand_SetFlags> plain = new a2dCommand_SetFlags(fixture.root, F::SELECTED, true);
    // Every child, selectable or not.
    fixture.Submit(plain.Get());
    EXPECT_EQ(fixture.State(), "ssss");
    plain->Undo();
    EXPECT_EQ(fixture.State(), "--s-");
}

TEST(a2dSelectCommandsTest, PinFlagsFalseEmptiesTheWholeSet)
{
    a2dSmrtPtr<a2dPin> pin = new a2dPin;
    pin->SetFlags(a2dPin::flag_dynamic | a2dPin::flag_internal);
    a2dSmrtPtr<a2dCommand_SetPinFlags> command = new a2dCommand_SetPinFlags(pin.Get(), a2dPin::flag_dynamic, false);
    command->Do();
    EXPECT_EQ(pin->GetFlags(), 0u);
    command->Undo();
    EXPECT_EQ(pin->GetFlags(), wxUint32(a2dPin::flag_dynamic | a2dPin::flag_internal));
    EXPECT_EQ(&a2dCommand_SetPinFlags::Id(), &a2dCommand_SetFlag::Id());
}

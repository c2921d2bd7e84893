// The program's first tool event handler on a real canvas window: the undo and redo
// keys, the selection cleared when a tool is pushed, the habitat's changes reaching the
// top tool and the object it draws, the style of added objects, and the options that
// decide whether starting an edit changes the current style.
#include "../../../packages/zovov2e/canvas/tests/gui/a2dToolTestFixture.h"

#include "QzToolEvtHandler.h"
#include "canvas/a2dCopyMultiTool.h"
#include "canvas/a2dDragMultiTool.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dStyleCommands.h"
#include "canvas/a2dZoomTool.h"

namespace
{
// The tool fixture with this handler as the controller's first handler.
struct QzToolFixture : ToolFixture
{
    QzToolEvtHandler* handler = nullptr;

    explicit QzToolFixture(wxUint32 options = 14)
    {
        // Keys reach the tools and their handlers.
        controller->SetOptions(0x1);
        handler = new QzToolEvtHandler(controller.Get());
        handler->m_options = options;
        controller->SetDefaultToolEventHandler(handler);
    }

    a2dSmrtPtr<FixtureRectTool> PushRectTool()
    {
        a2dSmrtPtr<FixtureRectTool> tool = new FixtureRectTool(controller.Get());
        Push(tool.Get());
        return tool;
    }
    a2dSmrtPtr<a2dObjectEditTool> EditObject(a2dCanvasObject* object)
    {
        a2dSmrtPtr<a2dObjectEditTool> tool = new a2dObjectEditTool(controller.Get());
        Push(tool.Get());
        tool->StartToEdit(object);
        return tool;
    }
    size_t StyleCommands() const
    {
        size_t count = 0;
        std::function<void(a2dCommandGroup*)> walk = [&](a2dCommandGroup* group) {
            for (const auto& command : group->GetSubCommands())
            {
                count += dynamic_cast<a2dCommand_ChangeCanvasObjectStyle*>(command.Get()) != nullptr;
                if (a2dCommandGroup* inner = command->IsCommandGroup())
                    walk(inner);
            }
        };
        walk(Processor()->GetRootGroup());
        return count;
    }
};

const a2dFill kGreen(wxColour(0, 160, 0), a2dFILL_SOLID);
const a2dFill kBlue(wxColour(0, 0, 160), a2dFILL_SOLID);
const a2dStroke kRedStroke(wxColour(160, 0, 0), 2, a2dSTROKE_SOLID);
} // namespace

TEST(QzToolEvtHandlerTest, StartsWithOptions30AndServesItsController)
{
    ToolFixture f;
    a2dSmrtPtr<QzToolEvtHandler> handler = new QzToolEvtHandler(f.controller.Get());
    EXPECT_EQ(handler->m_options, 30u);
    EXPECT_EQ(handler->m_toolController, f.controller.Get());
}

// Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo (either case), everything else and
// every key while the tool draws goes on to the tool.
TEST(QzToolEvtHandlerTest, KeyTable)
{
    struct Case
    {
        int code;
        int mods;
        bool busy;
        int change; // -1 undone, +1 redone, 0 nothing
        bool consumed;
    } cases[] = {
        { 'Z', wxMOD_CONTROL, false, -1, true },
        { 'z', wxMOD_CONTROL, false, -1, true },
        { 'Z', wxMOD_CONTROL | wxMOD_SHIFT, false, +1, true },
        { 'z', wxMOD_CONTROL | wxMOD_SHIFT, false, +1, true },
        { 'Y', wxMOD_CONTROL, false, +1, true },
        { 'y', wxMOD_CONTROL, false, +1, true },
        { 'Y', wxMOD_CONTROL | wxMOD_SHIFT, false, +1, true },
        { 'Z', 0, false, 0, false },
        { 'Y', wxMOD_SHIFT, false, 0, false },
        { 'X', wxMOD_CONTROL, false, 0, false },
        { 'Z', wxMOD_CONTROL, true, 0, false },
        { 'Y', wxMOD_CONTROL, true, 0, false },
    };
    for (const Case& c : cases)
    {
        QzToolFixture f;
        a2dSmrtPtr<FixtureRectTool> tool = f.PushRectTool();
        f.Click(300, 100);
        ASSERT_EQ(f.Objects().size(), 6u);
        if (c.change > 0)
        {
            f.Processor()->Undo();
            ASSERT_EQ(f.Objects().size(), 5u);
        }
        const size_t before = f.Objects().size();
        if (c.busy)
            f.Press(300, 20);
        const size_t drawing = f.Objects().size();
        bool reached = false;
        tool->Bind(wxEVT_KEY_DOWN, [&](wxKeyEvent& event) {
            reached = true;
            event.Skip();
        });
        f.Key(c.code, c.mods);
        const std::string what = std::string(1, char(c.code)) + " mods " + std::to_string(c.mods) +
                                 (c.busy ? " busy" : "");
        EXPECT_EQ(reached, !c.consumed) << what;
        EXPECT_EQ(f.Objects().size(), c.busy ? drawing : before + c.change) << what;
        if (c.busy)
        {
            EXPECT_TRUE(tool->GetBusy()) << what;
            f.Key(WXK_ESCAPE);
        }
    }
}

// A pushed tool clears the selection where it works and marks what was selected
// (0x4000); the copy-multi, drag-multi and object edit tools keep it. The top tool
// never sees the signal.
TEST(QzToolEvtHandlerTest, PushingDeselectsExceptForTheThreeToolKinds)
{
    enum Kind { rect, zoom, dragMulti, copyMulti, edit };
    const struct Case
    {
        Kind kind;
        bool keeps;
    } cases[] = { { rect, false }, { zoom, false }, { dragMulti, true }, { copyMulti, true }, { edit, true } };
    for (const Case& c : cases)
    {
        QzToolFixture f;
        a2dSmrtPtr<FixtureRectTool> bottom = f.PushRectTool();
        bool bottomSawIt = false;
        bottom->Bind(wxEVT_COM_EVENT, [&](a2dComEvent& event) {
            bottomSawIt |= event.GetId() == a2dToolContr::ToolBeforePushId;
            event.Skip();
        });
        f.root->Update(a2dCanvasObject::updatemask_force);
        f.drawing->ProcessPendingObjects();
        f.rect1->SetSelected(true);
        ASSERT_FALSE(f.rect1->GetPending());

        a2dSmrtPtr<a2dStTool> tool;
        switch (c.kind)
        {
        case rect:
            tool = new FixtureRectTool(f.controller.Get());
            break;
        case zoom:
            tool = new a2dZoomTool(f.controller.Get());
            break;
        case dragMulti:
            tool = new a2dDragMultiTool(f.controller.Get());
            break;
        case copyMulti:
            tool = new a2dCopyMultiTool(f.controller.Get());
            break;
        case edit:
            tool = new a2dObjectEditTool(f.controller.Get());
            break;
        }
        f.Push(tool.Get());
        EXPECT_FALSE(bottomSawIt) << c.kind;
        EXPECT_EQ(f.rect1->GetSelected(), c.keeps) << c.kind;
        EXPECT_EQ(f.rect1->GetPending(), !c.keeps) << c.kind;
        EXPECT_FALSE(f.rect2->GetPending()) << c.kind;
        if (!c.keeps)
        {
            EXPECT_TRUE(f.drawing->GetUpdatesPending()) << c.kind;
        }
    }
}

// A fill chosen while a rectangle is drawn reaches the tool and the rectangle by one
// command inside the drawing's group: undo takes it with the rectangle, redo brings
// both back.
TEST(QzToolEvtHandlerTest, FillChangedWhileDrawingIsUndoable)
{
    QzToolFixture f;
    a2dSmrtPtr<FixtureRectTool> tool = f.PushRectTool();
    f.Press(300, 100);
    f.Drag(330, 130);
    a2dCanvasObjectPtr made = tool->GetOriginal();
    ASSERT_TRUE(made);
    f.Habitat()->SetFill(kGreen);
    EXPECT_EQ(tool->GetFill().GetColour(), kGreen.GetColour());
    EXPECT_EQ(made->GetFill().GetColour(), kGreen.GetColour());
    EXPECT_EQ(f.StyleCommands(), 1u);
    // The same fill data again changes nothing.
    f.Habitat()->SetFill(f.Habitat()->GetFill());
    EXPECT_EQ(f.StyleCommands(), 1u);
    f.Habitat()->SetStroke(kRedStroke);
    EXPECT_EQ(made->GetStroke().GetColour(), kRedStroke.GetColour());
    EXPECT_EQ(f.StyleCommands(), 2u);
    f.Release(330, 130);
    ASSERT_TRUE(f.Has(made.Get()));

    f.Key('Z', wxMOD_CONTROL);
    EXPECT_FALSE(f.Has(made.Get()));
    f.Key('Y', wxMOD_CONTROL);
    EXPECT_TRUE(f.Has(made.Get()));
    EXPECT_EQ(made->GetFill().GetColour(), kGreen.GetColour());

    // Not busy: the tool takes the fill, no command is made.
    f.Habitat()->SetFill(kBlue);
    EXPECT_EQ(tool->GetFill().GetColour(), kBlue.GetColour());
    EXPECT_EQ(made->GetFill().GetColour(), kGreen.GetColour());
    EXPECT_EQ(f.StyleCommands(), 2u);
}

// A busy edit tool keeps its style and that of the edited object: no command.
TEST(QzToolEvtHandlerTest, FillChangedWhileEditingChangesNothing)
{
    QzToolFixture f;
    f.rect1->SetFill(kBlue);
    a2dSmrtPtr<a2dObjectEditTool> edit = f.EditObject(f.rect1.Get());
    ASSERT_TRUE(edit->GetBusy());
    const a2dFill before = edit->GetFill();
    f.Habitat()->SetFill(kGreen);
    f.Habitat()->SetStroke(kRedStroke);
    EXPECT_TRUE(edit->GetFill().GetRefData() == before.GetRefData());
    EXPECT_EQ(f.rect1->GetFill().GetColour(), kBlue.GetColour());
    EXPECT_EQ(f.StyleCommands(), 0u);
}

// The habitat's layer moves the top tool and the object it draws or edits.
TEST(QzToolEvtHandlerTest, LayerChangeMovesTheCurrentObject)
{
    {
        QzToolFixture f;
        a2dSmrtPtr<FixtureRectTool> tool = f.PushRectTool();
        f.Press(300, 100);
        a2dCanvasObjectPtr made = tool->GetOriginal();
        ASSERT_TRUE(made);
        f.Habitat()->SetLayer(5, false);
        EXPECT_EQ(tool->GetLayer(), 5);
        EXPECT_EQ(made->GetLayer(), 5);
        f.Release(310, 110);
        // Idle: only the tool follows.
        f.Habitat()->SetLayer(6, false);
        EXPECT_EQ(tool->GetLayer(), 6);
        EXPECT_EQ(made->GetLayer(), 5);
    }
    {
        QzToolFixture f;
        a2dSmrtPtr<a2dObjectEditTool> edit = f.EditObject(f.rect2.Get());
        ASSERT_TRUE(edit->GetBusy());
        f.Habitat()->SetLayer(4, false);
        EXPECT_EQ(edit->GetLayer(), 4);
        EXPECT_EQ(f.rect2->GetLayer(), 4);
    }
}

// With 14 starting to edit leaves the current style alone; with 30 it becomes the
// edited object's.
TEST(QzToolEvtHandlerTest, Options14Versus30)
{
    for (wxUint32 options : { 14u, 30u })
    {
        QzToolFixture f(options);
        f.Habitat()->SetFill(kGreen);
        f.Habitat()->SetStroke(a2dStroke(wxColour(1, 2, 3), 1, a2dSTROKE_SOLID));
        f.Habitat()->SetLayer(2, false);
        f.rect1->SetFill(kBlue);
        f.rect1->SetStroke(kRedStroke);
        f.rect1->SetLayer(3);
        bool drawingSawIt = false;
        auto spy = [&](a2dComEvent& event) {
            drawingSawIt |= event.GetId() == a2dObjectEditTool::EditStartedId;
            event.Skip();
        };
        f.drawing->Bind(wxEVT_COM_EVENT, spy);
        a2dSmrtPtr<a2dObjectEditTool> edit = f.EditObject(f.rect1.Get());
        f.drawing->Unbind(wxEVT_COM_EVENT, spy);
        ASSERT_TRUE(edit->GetBusy());
        const bool takes = options == 30;
        EXPECT_EQ(f.Habitat()->GetFill().GetColour(), takes ? kBlue.GetColour() : kGreen.GetColour()) << options;
        EXPECT_EQ(f.Habitat()->GetStroke().GetColour(), takes ? kRedStroke.GetColour() : wxColour(1, 2, 3))
            << options;
        EXPECT_EQ(f.Habitat()->GetLayer(), takes ? 3 : 2) << options;
        EXPECT_EQ(drawingSawIt, takes) << options;
        if (takes)
        {
            EXPECT_EQ(edit->GetFill().GetColour(), kBlue.GetColour());
            EXPECT_EQ(edit->GetLayer(), 3);
            // Still switched on after the drawing had the signal.
            EXPECT_TRUE(edit->GetEvtHandlerEnabled());
        }
    }
}

// An added object takes the tool's stroke and layer, and its fill only when filled.
TEST(QzToolEvtHandlerTest, AddedObjectsTakeTheToolsStyle)
{
    for (bool filled : { true, false })
    {
        QzToolFixture f;
        a2dSmrtPtr<FixtureRectTool> tool = f.PushRectTool();
        tool->SetFill(kGreen);
        tool->SetStroke(kRedStroke);
        tool->SetLayer(3);
        tool->onNewObject = [&](a2dCanvasObject* object) {
            object->SetFill(kBlue);
            object->SetStroke(a2dStroke(wxColour(8, 8, 8), 1, a2dSTROKE_SOLID));
            object->SetLayer(7);
            object->SetFilled(filled);
        };
        f.Press(300, 100);
        a2dCanvasObjectPtr made = tool->GetOriginal();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetFill().GetColour(), filled ? kGreen.GetColour() : kBlue.GetColour()) << filled;
        EXPECT_EQ(made->GetStroke().GetColour(), kRedStroke.GetColour()) << filled;
        EXPECT_EQ(made->GetLayer(), 3) << filled;
        f.Release(320, 120);
    }
}

// Pushed, a drawing tool takes the canvas globals' own style; popped back to the top
// it takes it again and closes its open group.
TEST(QzToolEvtHandlerTest, DrawingToolTakesTheOwnHabitatsStyleOnPushAndPop)
{
    QzToolFixture f;
    a2dHabitat* own = a2dCanvasGlobals->GetHabitat();
    ASSERT_TRUE(own);
    const a2dFill savedFill = own->GetFill();
    const a2dStroke savedStroke = own->GetStroke();
    const wxUint16 savedLayer = own->GetLayer();
    own->SetFill(kGreen);
    own->SetLayer(9, false);
    a2dSmrtPtr<FixtureRectTool> tool = f.PushRectTool();
    EXPECT_EQ(tool->GetFill().GetColour(), kGreen.GetColour());
    EXPECT_EQ(tool->GetLayer(), 9);

    tool->SetFill(kBlue);
    tool->OpenCommandGroup(false);
    ASSERT_TRUE(tool->GetCommandGroup());
    a2dSmrtPtr<a2dZoomTool> zoom = new a2dZoomTool(f.controller.Get());
    f.Push(zoom.Get());
    a2dSmrtPtr<a2dBaseTool> popped;
    f.controller->PopTool(popped, true);
    EXPECT_EQ(tool->GetFill().GetColour(), kGreen.GetColour());
    EXPECT_FALSE(tool->GetCommandGroup());

    own->SetFill(savedFill);
    own->SetStroke(savedStroke);
    own->SetLayer(savedLayer, false);
}

// The line tool driven through the window's events.
#include "a2dToolTestFixture.h"

#include "canvas/a2dDrawLineTool.h"
#include "canvas/a2dEndsLine.h"

#include <wx/utils.h>

namespace
{
constexpr double freeX = 300.0;
constexpr double freeY = 150.0;

// Where the mouse pointer is, in the canvas's client pixels.
wxPoint PointerOn(ToolFixture& f)
{
    ToolFixture::Settle([] { return true; });
    return f.canvas->ScreenToClient(wxGetMousePosition());
}
} // namespace

TEST(a2dDrawLineToolTest, TwoPressesDrawALine)
{
    ToolFixture f;
    a2dSmrtPtr<a2dDrawLineTool> tool = new a2dDrawLineTool(f.controller.Get());
    f.Push(tool.Get());
    f.Click(freeX, freeY);
    a2dCanvasObjectPtr original = tool->GetOriginal();
    f.Move(freeX + 30, freeY + 40);
    a2dSLine* copy = dynamic_cast<a2dSLine*>(tool->GetEditCopy());
    ASSERT_TRUE(copy);
    EXPECT_DOUBLE_EQ(copy->GetLength(), 50.0);
    f.Click(freeX + 30, freeY + 40);
    a2dEndsLine* line = dynamic_cast<a2dEndsLine*>(original.Get());
    ASSERT_TRUE(line);
    EXPECT_TRUE(f.Has(line));
    EXPECT_DOUBLE_EQ(line->GetPosX1(), freeX);
    EXPECT_DOUBLE_EQ(line->GetPosY1(), freeY);
    EXPECT_DOUBLE_EQ(line->GetPosX2(), freeX + 30);
    EXPECT_DOUBLE_EQ(line->GetPosY2(), freeY + 40);
    EXPECT_EQ(f.Groups().back(), wxString("a2dDrawLineTool"));
}

TEST(a2dDrawLineToolTest, SecondPressAtTheFirstPointGivesLengthZero)
{
    ToolFixture f;
    a2dSmrtPtr<a2dDrawLineTool> tool = new a2dDrawLineTool(f.controller.Get());
    f.Push(tool.Get());
    f.Click(freeX, freeY);
    a2dCanvasObjectPtr original = tool->GetOriginal();
    f.Click(freeX, freeY);
    a2dSLine* line = dynamic_cast<a2dSLine*>(original.Get());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetLength(), 0.0);
}

// Ctrl+arrow moves the end only, a plain arrow the whole line; a letter moves nothing;
// each time the pointer lands on the end point.
TEST(a2dDrawLineToolTest, ArrowKeysMoveTheEndOrTheLineAndWarpThePointer)
{
    ToolFixture f;
    a2dSmrtPtr<a2dDrawLineTool> tool = new a2dDrawLineTool(f.controller.Get());
    f.Push(tool.Get());
    f.Click(freeX, freeY);
    f.Move(freeX + 10, freeY);

    f.Char(WXK_RIGHT, wxMOD_CONTROL);
    EXPECT_DOUBLE_EQ(tool->GetStartX(), freeX);
    EXPECT_DOUBLE_EQ(tool->GetEndX(), freeX + 11);
    EXPECT_EQ(PointerOn(f), f.ToDevice(freeX + 11, freeY));

    f.Char(WXK_RIGHT);
    EXPECT_DOUBLE_EQ(tool->GetStartX(), freeX + 1);
    EXPECT_DOUBLE_EQ(tool->GetEndX(), freeX + 12);
    a2dSLine* copy = dynamic_cast<a2dSLine*>(tool->GetEditCopy());
    ASSERT_TRUE(copy);
    EXPECT_DOUBLE_EQ(copy->GetPosX1(), freeX + 1);
    EXPECT_DOUBLE_EQ(copy->GetPosX2(), freeX + 12);

    f.Char(WXK_UP);
    EXPECT_DOUBLE_EQ(tool->GetEndY(), freeY + 1);

    // Moved away by hand, a letter brings the pointer back to the end point.
    f.canvas->WarpPointer(5, 5);
    f.Char('a');
    EXPECT_DOUBLE_EQ(tool->GetStartX(), freeX + 1);
    EXPECT_DOUBLE_EQ(tool->GetEndX(), freeX + 12);
    EXPECT_EQ(PointerOn(f), f.ToDevice(freeX + 12, freeY + 1));
}

TEST(a2dDrawLineToolTest, SpaceWhileIdleIsPassedOnAndFinishesWhileDrawing)
{
    ToolFixture f;
    a2dSmrtPtr<a2dDrawLineTool> tool = new a2dDrawLineTool(f.controller.Get());
    f.Push(tool.Get());
    f.Char(WXK_SPACE);
    EXPECT_FALSE(tool->GetBusy());
    f.Click(freeX, freeY);
    a2dCanvasObjectPtr original = tool->GetOriginal();
    f.Move(freeX + 5, freeY);
    f.Char(WXK_SPACE);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_TRUE(f.Has(original.Get()));
}

// The template's arrow heads carry the normalize flag: each new line scales its own
// copy once, the template's stay flagged and unscaled.
TEST(a2dDrawLineToolTest, ArrowHeadsAreNormalizedPerClone)
{
    ToolFixture f;
    f.drawing->SetNormalizeScale(3.0);
    a2dSmrtPtr<a2dEndsLine> templ = new a2dEndsLine();
    a2dCanvasObjectPtr arrow = new a2dRect(0, 0, 2, 2);
    arrow->SetSpecificFlags(true, a2dCanvasObjectFlags::SPARE2);
    templ->SetBeginObject(arrow.Get());
    // A pushed line tool takes the habitat's line ends (default tool event handler).
    f.Habitat()->SetLineBegin(arrow.Get());
    a2dSmrtPtr<a2dDrawLineTool> tool = new a2dDrawLineTool(f.controller.Get(), templ.Get());
    f.Push(tool.Get());

    std::vector<a2dEndsLine*> made;
    for (double y : { freeY, freeY + 50 })
    {
        f.Click(freeX, y);
        made.push_back(dynamic_cast<a2dEndsLine*>(tool->GetOriginal()));
        f.Move(freeX + 40, y);
        f.Click(freeX + 40, y);
    }
    ASSERT_EQ(made.size(), 2u);
    a2dCanvasObject* template_head = templ->GetBeginObject();
    EXPECT_TRUE(template_head->GetFlags() & a2dCanvasObjectFlags::SPARE2);
    EXPECT_DOUBLE_EQ(template_head->GetTransformMatrix().GetValue(0, 0), 1.0);
    a2dCanvasObject* first = made[0]->GetBeginObject();
    a2dCanvasObject* second = made[1]->GetBeginObject();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, template_head);
    EXPECT_NE(first, second);
    for (a2dCanvasObject* head : { first, second })
    {
        EXPECT_FALSE(head->GetFlags() & a2dCanvasObjectFlags::SPARE2);
        EXPECT_DOUBLE_EQ(head->GetTransformMatrix().GetValue(0, 0), 3.0);
        EXPECT_DOUBLE_EQ(head->GetTransformMatrix().GetValue(1, 1), 3.0);
    }
}

TEST(a2dDrawLineToolTest, SettersReachTheTemplate)
{
    ToolFixture f;
    a2dSmrtPtr<a2dDrawLineTool> tool = new a2dDrawLineTool(f.controller.Get());
    a2dCanvasObjectPtr head = new a2dRect(0, 0, 1, 1);
    tool->SetLineEnd(head.Get());
    tool->SetEndScaleX(2.5);
    tool->SetEndScaleY(1.5);
    EXPECT_EQ(tool->GetTemplateObject()->GetEndObject(), head.Get());
    EXPECT_EQ(tool->GetTemplateObject()->GetEndScaleX(), 2.5);
    EXPECT_EQ(tool->GetTemplateObject()->GetEndScaleY(), 1.5);
}

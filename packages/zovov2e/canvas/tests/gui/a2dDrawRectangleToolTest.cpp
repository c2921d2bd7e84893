// The rectangle, circle and ellipse tools driven through the window's events.
#include "a2dToolTestFixture.h"

#include "canvas/a2dStToolEvtHandler.h"

#include "canvas/a2dCircle.h"
#include "canvas/a2dDrawRectangleTool.h"
#include "canvas/a2dEllipse.h"

namespace
{
// A free area of the fixture's scene.
constexpr double freeX = 300.0;
constexpr double freeY = 150.0;

// The child of the root that is neither tool object nor one of the scene's.
template <class T>
T* NewObject(ToolFixture& f)
{
    T* found = nullptr;
    for (a2dCanvasObject* object : f.Objects())
        if (T* typed = dynamic_cast<T*>(object))
            if (typed != f.rect1.Get() && typed != f.rect2.Get() && typed != f.block1.Get() &&
                typed != f.block2.Get())
                found = typed;
    return found;
}
} // namespace

TEST(a2dDrawRectangleToolTest, DraggingUpAndLeftGivesNegativeSizeShownInTheStatus)
{
    ToolFixture f;
    a2dSmrtPtr<a2dDrawRectangleTool> tool = new a2dDrawRectangleTool(f.controller.Get());
    f.Push(tool.Get());
    f.Press(freeX, freeY);
    f.Release(freeX, freeY);
    ASSERT_TRUE(tool->GetBusy());
    f.Move(freeX - 10, freeY - 20);
    EXPECT_EQ(f.controller->GetStatusText(10), wxString::Format("%6.1f %6.1f", freeX, freeY));
    EXPECT_EQ(f.controller->GetStatusText(11), wxString("width =  -10.0 height =  -20.0"));
    f.Press(freeX - 10, freeY - 20);
    EXPECT_FALSE(tool->GetBusy());

    a2dRect* made = NewObject<a2dRect>(f);
    ASSERT_TRUE(made);
    EXPECT_DOUBLE_EQ(made->GetPosX(), freeX);
    EXPECT_DOUBLE_EQ(made->GetPosY(), freeY);
    EXPECT_DOUBLE_EQ(made->GetWidth(), -10.0);
    EXPECT_DOUBLE_EQ(made->GetHeight(), -20.0);
    EXPECT_TRUE(made->GetVisible());
    EXPECT_TRUE(made->GetSnapTo());
    ASSERT_FALSE(f.Groups().empty());
    EXPECT_EQ(f.Groups().back(), wxString("Draw Rectangle"));
}

TEST(a2dDrawRectangleToolTest, SecondPressOnTheFirstPointGivesZeroSize)
{
    ToolFixture f;
    a2dSmrtPtr<a2dDrawRectangleTool> tool = new a2dDrawRectangleTool(f.controller.Get());
    f.Push(tool.Get());
    f.Click(freeX, freeY);
    f.Click(freeX, freeY);
    a2dRect* made = NewObject<a2dRect>(f);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetWidth(), 0.0);
    EXPECT_EQ(made->GetHeight(), 0.0);
}

// The first press pushes a cursor of its own: every way out of the drawing takes it
// off again, so the part's cursor stack does not grow.
TEST(a2dDrawRectangleToolTest, CursorStackBalancedAfterFinishEscapeAndRefusal)
{
    ToolFixture f;
    a2dSmrtPtr<a2dDrawRectangleTool> tool = new a2dDrawRectangleTool(f.controller.Get());
    f.Push(tool.Get());
    const size_t pushed = f.part->GetCursorStackSize();

    f.Click(freeX, freeY);
    EXPECT_GT(f.part->GetCursorStackSize(), pushed);
    f.Move(freeX + 10, freeY + 10);
    f.Click(freeX + 10, freeY + 10);
    EXPECT_EQ(f.part->GetCursorStackSize(), pushed);

    f.Click(freeX, freeY);
    ASSERT_TRUE(tool->GetBusy());
    f.Key(WXK_ESCAPE);
    EXPECT_FALSE(tool->GetBusy());
    // Escape may also pop the tool, which takes its own cursor with it.
    EXPECT_EQ(f.part->GetCursorStackSize(), f.Top() == tool.Get() ? pushed : pushed - 1);

    if (f.Top() != tool.Get())
        f.Push(tool.Get());
    const size_t again = f.part->GetCursorStackSize();
    f.drawing->SetMayEdit(false);
    f.Click(freeX, freeY);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_EQ(f.part->GetCursorStackSize(), again);
    f.drawing->SetMayEdit(true);
}

TEST(a2dDrawRectangleToolTest, TemplateGivesStyleAndContourWidth)
{
    ToolFixture f;
    a2dSmrtPtr<a2dRect> templ = new a2dRect(0, 0, 0, 0, 2.0, 3.0);
    templ->SetFill(a2dFill(wxColour(1, 2, 3)));
    templ->SetLayer(4);
    a2dSmrtPtr<a2dDrawRectangleTool> tool = new a2dDrawRectangleTool(f.controller.Get(), templ.Get());
    EXPECT_EQ(tool->GetContourWidth(), 3.0);
    EXPECT_EQ(tool->GetLayer(), 4);
    // The template's style, not the habitat's: the handler leaves it alone.
    static_cast<a2dStToolEvtHandler*>(f.controller->GetDefaultToolEventHandler())->SetOptions(0);
    f.Push(tool.Get());
    f.Click(freeX, freeY);
    f.Move(freeX + 20, freeY + 10);
    f.Click(freeX + 20, freeY + 10);
    a2dRect* made = NewObject<a2dRect>(f);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetRadius(), 2.0);
    EXPECT_EQ(made->GetContourWidth(), 3.0);
    EXPECT_EQ(made->GetLayer(), 4);
    EXPECT_EQ(made->GetFill().GetColour(), wxColour(1, 2, 3));
}

TEST(a2dDrawRectangleToolTest, EscapeRemovesTheNewRectangle)
{
    ToolFixture f;
    a2dSmrtPtr<a2dDrawRectangleTool> tool = new a2dDrawRectangleTool(f.controller.Get());
    f.Push(tool.Get());
    const size_t before = f.Objects().size();
    f.Click(freeX, freeY);
    f.Move(freeX + 20, freeY + 10);
    f.Key(WXK_ESCAPE);
    EXPECT_EQ(f.Objects().size(), before);
}

// Circle modes: (mode, pointer offset from the start) -> radius, centre offset.
TEST(a2dDrawCircleToolTest, ModesShapeTheCircle)
{
    struct Case
    {
        int mode;
        double dx, dy;
        double radius, cx, cy;
    };
    const Case cases[] = {
        { 0, 10, 4, 5, 5, 5 },     // the square from the start point, pointer up right
        { 0, -10, -4, 5, -5, -5 }, // down left
        { 0, 4, -10, 5, 5, -5 },   // taller than wide
        { 1, 3, 4, 5, 0, 0 },      // centre and rim
        { 2, 6, 0, 3, 3, 0 },      // diameter
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        ToolFixture f;
        a2dSmrtPtr<a2dDrawCircleTool> tool = new a2dDrawCircleTool(f.controller.Get());
        tool->SetMode(c.mode);
        f.Push(tool.Get());
        f.Click(freeX, freeY);
        a2dCanvasObjectPtr original = tool->GetOriginal();
        f.Move(freeX + c.dx, freeY + c.dy);
        a2dCircle* copy = dynamic_cast<a2dCircle*>(tool->GetEditCopy());
        ASSERT_TRUE(copy);
        EXPECT_DOUBLE_EQ(copy->GetRadius(), c.radius);
        EXPECT_DOUBLE_EQ(copy->GetPosX(), freeX + c.cx);
        EXPECT_DOUBLE_EQ(copy->GetPosY(), freeY + c.cy);
        EXPECT_EQ(f.controller->GetStatusText(11), wxString::Format("radius = %6.1f", c.radius));
        f.Click(freeX + c.dx, freeY + c.dy);
        a2dCircle* made = dynamic_cast<a2dCircle*>(original.Get());
        ASSERT_TRUE(made);
        EXPECT_TRUE(f.Has(made));
        EXPECT_DOUBLE_EQ(made->GetRadius(), c.radius);
        EXPECT_DOUBLE_EQ(made->GetPosX(), freeX + c.cx);
        EXPECT_DOUBLE_EQ(made->GetPosY(), freeY + c.cy);
        EXPECT_EQ(f.Groups().back(), wxString("a2dDrawCircleTool"));
    }
}

TEST(a2dDrawCircleToolTest, RadiusFieldUsesTheUnitsScale)
{
    ToolFixture f;
    f.drawing->SetUnitsScale(2.0);
    a2dSmrtPtr<a2dDrawCircleTool> tool = new a2dDrawCircleTool(f.controller.Get());
    tool->SetMode(1);
    f.Push(tool.Get());
    f.Click(freeX, freeY);
    f.Move(freeX + 3, freeY + 4);
    EXPECT_EQ(f.controller->GetStatusText(11), wxString("radius =   10.0"));
    EXPECT_EQ(f.controller->GetStatusText(10), wxString::Format("%6.1f %6.1f", 2 * freeX, 2 * freeY));
}

TEST(a2dDrawCircleToolTest, TabCyclesModesWhileDrawingAndIsPassedOnWhileIdle)
{
    ToolFixture f;
    a2dSmrtPtr<a2dDrawCircleTool> tool = new a2dDrawCircleTool(f.controller.Get());
    f.Push(tool.Get());
    f.Char(WXK_TAB);
    EXPECT_EQ(tool->GetMode(), 0);

    f.Click(freeX, freeY);
    f.Move(freeX + 10, freeY + 4);
    EXPECT_DOUBLE_EQ(tool->GetRadius(), 5.0);
    const int expected[] = { 1, 2, 0 };
    const double radius[] = { std::sqrt(116.0), std::sqrt(116.0) / 2, 5.0 };
    for (int i = 0; i < 3; ++i)
    {
        f.Char(WXK_TAB);
        EXPECT_EQ(tool->GetMode(), expected[i]);
        // Reshaped at once, without a motion.
        EXPECT_DOUBLE_EQ(tool->GetRadius(), radius[i]);
    }
}

TEST(a2dDrawCircleToolTest, IdleShowsBoxLineAndDot)
{
    ToolFixture f;
    a2dSmrtPtr<a2dDrawCircleTool> tool = new a2dDrawCircleTool(f.controller.Get());
    f.Push(tool.Get());
    f.Click(freeX, freeY);
    f.Move(freeX + 10, freeY + 4);
    f.Idle();
    int overlays = 0;
    for (const a2dCanvasObjectPtr& child : *f.root->GetChildObjectList())
        if (child->GetToolOwned() && !child->GetRelease())
            ++overlays;
    EXPECT_GE(overlays, 3);
}

TEST(a2dDrawEllipseToolTest, ModesAndTab)
{
    ToolFixture f;
    a2dSmrtPtr<a2dDrawEllipseTool> tool = new a2dDrawEllipseTool(f.controller.Get());
    f.Push(tool.Get());
    f.Click(freeX, freeY);
    a2dCanvasObjectPtr original = tool->GetOriginal();
    f.Move(freeX + 4, freeY + 2);
    a2dEllipse* copy = dynamic_cast<a2dEllipse*>(tool->GetEditCopy());
    ASSERT_TRUE(copy);
    // Mode 0: centre and corner.
    EXPECT_DOUBLE_EQ(copy->GetPosX(), freeX);
    EXPECT_DOUBLE_EQ(copy->GetWidth(), 8.0);
    EXPECT_DOUBLE_EQ(copy->GetHeight(), 4.0);
    // Tab: corner and corner, reshaped at once.
    f.Char(WXK_TAB);
    EXPECT_EQ(tool->GetMode(), 1);
    EXPECT_DOUBLE_EQ(copy->GetPosX(), freeX + 2);
    EXPECT_DOUBLE_EQ(copy->GetPosY(), freeY + 1);
    EXPECT_DOUBLE_EQ(copy->GetWidth(), 4.0);
    EXPECT_DOUBLE_EQ(copy->GetHeight(), 2.0);
    EXPECT_EQ(f.controller->GetStatusText(11), wxString("width =    4.0 height =    2.0"));
    f.Char(WXK_TAB);
    EXPECT_EQ(tool->GetMode(), 0);
    f.Char(WXK_TAB);
    f.Click(freeX + 4, freeY + 2);
    a2dEllipse* made = dynamic_cast<a2dEllipse*>(original.Get());
    ASSERT_TRUE(made);
    EXPECT_TRUE(f.Has(made));
    EXPECT_DOUBLE_EQ(made->GetPosX(), freeX + 2);
    EXPECT_DOUBLE_EQ(made->GetPosY(), freeY + 1);
    EXPECT_DOUBLE_EQ(made->GetWidth(), 4.0);
    EXPECT_DOUBLE_EQ(made->GetHeight(), 2.0);
}

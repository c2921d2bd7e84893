// The rotate tool driven through the window's events.
#include "a2dToolTestFixture.h"

#include "canvas/a2dRotateTool.h"

namespace
{
void ExpectMatrixNear(const a2dAffineMatrix& a, const a2dAffineMatrix& b)
{
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r)
            EXPECT_NEAR(a.GetValue(c, r), b.GetValue(c, r), 1e-9) << c << "," << r;
}
} // namespace

TEST(a2dRotateToolTest, DragTurnsAboutThePressAndReleaseCommitsOneUndoStep)
{
    ToolFixture f;
    a2dSmrtPtr<a2dRotateTool> tool = new a2dRotateTool(f.controller.Get());
    f.Push(tool.Get());
    const a2dAffineMatrix start = f.rect1->GetTransformMatrix();
    f.Press(50, 220);
    ASSERT_TRUE(tool->GetBusy());
    EXPECT_EQ(tool->GetObject(), f.rect1.Get());
    f.Drag(50, 231);
    // A quarter turn about (50, 220): the origin (20, 200) goes to (70, 190).
    EXPECT_NEAR(f.rect1->GetPosX(), 70.0, 1e-9);
    EXPECT_NEAR(f.rect1->GetPosY(), 190.0, 1e-9);
    f.Idle();
    EXPECT_EQ(tool->GetAnnotation(), wxString("angle 90.000"));
    f.Release(50, 231);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_NEAR(f.rect1->GetPosX(), 70.0, 1e-9);
    ASSERT_FALSE(f.Groups().empty());
    EXPECT_EQ(f.Groups().back(), wxString("Rotate object"));

    f.Processor()->Undo();
    ExpectMatrixNear(f.rect1->GetTransformMatrix(), start);
}

TEST(a2dRotateToolTest, ShiftPutsTheCentreOnTheObject)
{
    ToolFixture f;
    a2dSmrtPtr<a2dRotateTool> tool = new a2dRotateTool(f.controller.Get());
    f.Push(tool.Get());
    f.Press(30, 210, wxMOD_SHIFT);
    EXPECT_DOUBLE_EQ(tool->GetCentreX(), 20.0);
    EXPECT_DOUBLE_EQ(tool->GetCentreY(), 200.0);
    f.Release(30, 210);
}

TEST(a2dRotateToolTest, ReleaseWithoutMotionSubmitsTheUnchangedMatrix)
{
    ToolFixture f;
    a2dSmrtPtr<a2dRotateTool> tool = new a2dRotateTool(f.controller.Get());
    f.Push(tool.Get());
    const a2dAffineMatrix start = f.rect1->GetTransformMatrix();
    const size_t groups = f.Groups().size();
    f.Click(40, 215);
    ExpectMatrixNear(f.rect1->GetTransformMatrix(), start);
    EXPECT_EQ(f.Groups().size(), groups + 1);
}

TEST(a2dRotateToolTest, AMotionKeepingTheDirectionTurnsAFullTurn)
{
    ToolFixture f;
    a2dSmrtPtr<a2dRotateTool> tool = new a2dRotateTool(f.controller.Get());
    f.Push(tool.Get());
    const a2dAffineMatrix start = f.rect1->GetTransformMatrix();
    f.Press(45, 212);
    f.Drag(57, 212);
    ExpectMatrixNear(f.rect1->GetTransformMatrix(), start);
    f.Drag(66, 212);
    ExpectMatrixNear(f.rect1->GetTransformMatrix(), start);
    f.Release(66, 212);
}

TEST(a2dRotateToolTest, SpaceRevertsAsAnUndoableCommand)
{
    ToolFixture f;
    a2dSmrtPtr<a2dRotateTool> tool = new a2dRotateTool(f.controller.Get());
    f.Push(tool.Get());
    const a2dAffineMatrix start = f.rect1->GetTransformMatrix();
    f.Press(52, 221);
    f.Drag(42, 221);
    EXPECT_GT(std::fabs(f.rect1->GetPosX() - 20.0), 1.0);
    f.Char(WXK_SPACE);
    EXPECT_FALSE(tool->GetBusy());
    ExpectMatrixNear(f.rect1->GetTransformMatrix(), start);
    EXPECT_EQ(f.Groups().back(), wxString("Rotate object"));
    f.Release(42, 221);
}

// The turning goes to the object itself; an abort gives it back the orientation it
// had at the press and leaves no undo step.
TEST(a2dRotateToolTest, AbortRestoresTheStartMatrix)
{
    ToolFixture f;
    a2dSmrtPtr<a2dRotateTool> tool = new a2dRotateTool(f.controller.Get());
    f.Push(tool.Get());
    const a2dAffineMatrix start = f.rect1->GetTransformMatrix();
    const size_t groups = f.Groups().size();
    f.Press(48, 218);
    f.Drag(48, 238);
    EXPECT_GT(std::fabs(f.rect1->GetPosX() - 20.0), 1.0);
    a2dSmrtPtr<a2dBaseTool> popped;
    f.controller->PopTool(popped, true);
    EXPECT_FALSE(tool->GetBusy());
    ExpectMatrixNear(f.rect1->GetTransformMatrix(), start);
    EXPECT_EQ(f.Groups().size(), groups);
}

TEST(a2dRotateToolTest, PressOnNothingOrOnAFixedObjectStaysIdle)
{
    ToolFixture f;
    a2dSmrtPtr<a2dRotateTool> tool = new a2dRotateTool(f.controller.Get());
    f.Push(tool.Get());
    f.Click(300, 150);
    EXPECT_FALSE(tool->GetBusy());
    f.rect1->SetDraggable(false);
    f.Click(50, 220);
    EXPECT_FALSE(tool->GetBusy());
}

TEST(a2dRotateToolTest, ArrowKeysTurnToFaceTheKeysDirection)
{
    ToolFixture f;
    a2dSmrtPtr<a2dRotateTool> tool = new a2dRotateTool(f.controller.Get());
    f.Push(tool.Get());
    f.Press(51, 219);
    f.Char(WXK_UP);
    EXPECT_DOUBLE_EQ(tool->GetAngle(), 90.0);
    f.Char(WXK_LEFT);
    EXPECT_DOUBLE_EQ(tool->GetAngle(), 180.0);
    f.Release(51, 219);
}

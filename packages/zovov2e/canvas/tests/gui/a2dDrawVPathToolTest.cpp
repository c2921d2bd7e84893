// The vector-path tool driven through the window's events.
#include "a2dToolTestFixture.h"

#include "canvas/a2dDrawVPathTool.h"
#include "canvas/a2dVectorPath.h"
#include "general/a2dCommandProcessorEvent.h"

#include <wx/utils.h>

namespace
{
struct PathScene
{
    ToolFixture f;
    a2dSmrtPtr<a2dDrawVPathTool> tool = new a2dDrawVPathTool(f.controller.Get());
    a2dCanvasObjectPtr original;

    PathScene() { f.Push(tool.Get()); }
    void Start(double x, double y)
    {
        f.Click(x, y);
        original = tool->GetOriginal();
    }
    const a2dVpath& Segments() const { return dynamic_cast<a2dVectorPath*>(original.Get())->GetSegments(); }
    const a2dVpathCBCurveSegment* Curve(size_t index) const
    {
        return dynamic_cast<const a2dVpathCBCurveSegment*>(Segments()[index]);
    }
};

void ExpectCurve(const a2dVpathCBCurveSegment* curve, double x, double y, double c1x, double c1y, double c2x,
                 double c2y)
{
    ASSERT_TRUE(curve);
    EXPECT_DOUBLE_EQ(curve->m_x1, x);
    EXPECT_DOUBLE_EQ(curve->m_y1, y);
    EXPECT_DOUBLE_EQ(curve->m_x2, c1x);
    EXPECT_DOUBLE_EQ(curve->m_y2, c1y);
    EXPECT_DOUBLE_EQ(curve->m_x3, c2x);
    EXPECT_DOUBLE_EQ(curve->m_y3, c2y);
}
} // namespace

TEST(a2dDrawVPathToolTest, AClickJoinsTheNextPointStraight)
{
    PathScene s;
    s.Start(300, 150);
    ASSERT_TRUE(s.tool->GetBusy());
    ASSERT_EQ(s.Segments().size(), 1u);
    EXPECT_TRUE(s.Segments()[0]->IsMove());
    s.f.Move(340, 170);
    s.f.Click(340, 170);
    ASSERT_EQ(s.Segments().size(), 2u);
    ExpectCurve(s.Curve(1), 340, 170, 300, 150, 300, 150);
    EXPECT_EQ(s.f.Groups().back(), wxString("Draw polygon"));
}

// Press at P, drag to Q, release, move to R, click: the segment ends at R with the
// first control point 2P - Q and the second Q.
TEST(a2dDrawVPathToolTest, ADraggedTangentMirrorsAboutThePress)
{
    PathScene s;
    s.Start(250, 150);
    s.f.Press(300, 150);
    EXPECT_TRUE(s.tool->GetAnchored());
    s.f.Drag(310, 170);
    // While dragging the end lies one unit right of and above the pointer.
    const a2dVpathCBCurveSegment* current = s.tool->GetCurrentSegment();
    ASSERT_TRUE(current);
    EXPECT_DOUBLE_EQ(current->m_x1, 311);
    EXPECT_DOUBLE_EQ(current->m_y1, 171);
    EXPECT_DOUBLE_EQ(current->m_x2, 290);
    EXPECT_DOUBLE_EQ(current->m_y2, 130);
    s.f.Idle();
    s.f.Release(310, 170);
    EXPECT_TRUE(s.tool->GetTangentFixed());
    EXPECT_EQ(s.Segments().size(), 1u);
    s.f.Move(350, 120);
    s.f.Click(350, 120);
    ASSERT_EQ(s.Segments().size(), 2u);
    ExpectCurve(s.Curve(1), 350, 120, 290, 130, 310, 170);
    EXPECT_FALSE(s.tool->GetTangentFixed());
    EXPECT_FALSE(s.tool->GetDragged());
}

TEST(a2dDrawVPathToolTest, ADoubleClickAfterACommitEndsWithTheCommittedSegments)
{
    PathScene s;
    s.Start(250, 150);
    s.f.Move(280, 150);
    s.f.Click(280, 150);
    s.f.Move(300, 180);
    s.f.Mouse(wxEVT_LEFT_DCLICK, 300, 180);
    EXPECT_FALSE(s.tool->GetBusy());
    EXPECT_TRUE(s.f.Has(s.original.Get()));
    EXPECT_EQ(s.Segments().size(), 2u);
}

TEST(a2dDrawVPathToolTest, AReleaseWithinTwoPixelsCommitsNothing)
{
    PathScene s;
    s.Start(250, 150);
    s.f.Move(252, 151);
    s.f.Click(252, 151);
    EXPECT_EQ(s.Segments().size(), 1u);
}

TEST(a2dDrawVPathToolTest, TabCyclesTheOverlayAndMovesNothing)
{
    PathScene s;
    s.Start(250, 150);
    s.f.Move(280, 160);
    const double x = s.tool->GetCurrentSegment()->m_x1;
    for (int expected : { 1, 2, 0 })
    {
        s.f.Char(WXK_TAB);
        EXPECT_EQ(s.tool->GetMode(), expected);
    }
    EXPECT_DOUBLE_EQ(s.tool->GetCurrentSegment()->m_x1, x);
    EXPECT_DOUBLE_EQ(s.tool->GetEditCopy()->GetPosX(), 0.0);
}

TEST(a2dDrawVPathToolTest, ArrowsMoveTheCurrentPointOrThePathAndThePointerFollows)
{
    PathScene s;
    s.Start(250, 150);
    s.f.Move(280, 160);
    s.f.Char(WXK_LEFT, wxMOD_CONTROL);
    EXPECT_DOUBLE_EQ(s.tool->GetCurrentSegment()->m_x1, 279);
    ToolFixture::Settle([] { return true; });
    EXPECT_EQ(s.f.canvas->ScreenToClient(wxGetMousePosition()), s.f.ToDevice(279, 160));

    s.f.Char(WXK_LEFT);
    // The whole edit copy moved and its matrix went into its segments.
    a2dVectorPath* copy = dynamic_cast<a2dVectorPath*>(s.tool->GetEditCopy());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->GetTransformMatrix().IsIdentity());
    EXPECT_DOUBLE_EQ(copy->GetSegments()[0]->m_x1, 249);
    EXPECT_DOUBLE_EQ(s.tool->GetCurrentSegment()->m_x1, 278);
    ToolFixture::Settle([] { return true; });
    EXPECT_EQ(s.f.canvas->ScreenToClient(wxGetMousePosition()), s.f.ToDevice(278, 160));
}

// An undo notification while drawing makes the edit copy again from the original and
// goes on from the same current segment.
TEST(a2dDrawVPathToolTest, AnUndoWhileDrawingRebuildsTheEditCopy)
{
    PathScene s;
    s.Start(250, 150);
    s.f.Move(280, 150);
    s.f.Click(280, 150);
    s.f.Move(300, 170);
    a2dCanvasObject* before = s.tool->GetEditCopy();
    a2dCommandProcessorEvent undo(a2dEVT_COMMAND_UNDO, nullptr);
    s.f.controller->ProcessEvent(undo);
    a2dVectorPath* copy = dynamic_cast<a2dVectorPath*>(s.tool->GetEditCopy());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, before);
    ASSERT_EQ(copy->GetSegments().size(), 3u);
    EXPECT_DOUBLE_EQ(copy->GetSegments()[2]->m_x1, 300);
    EXPECT_EQ(copy->GetSegments()[2], s.tool->GetCurrentSegment());
    s.f.Move(310, 175);
    EXPECT_DOUBLE_EQ(copy->GetSegments()[2]->m_x1, 310);
    s.f.Move(320, 175);
    s.f.Click(320, 175);
    EXPECT_EQ(s.Segments().size(), 3u);
}

// The arc and elliptic-arc tools driven through the window's events.
#include "a2dToolTestFixture.h"

#include "canvas/a2dArc.h"
#include "canvas/a2dDrawArcTool.h"
#include "canvas/a2dEllipticArc.h"

#include <cmath>

namespace
{
constexpr double freeX = 300.0;
constexpr double freeY = 150.0;

// In [0, 360).
double Degrees(double radians)
{
    const double degrees = radians * 180.0 / M_PI;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}
} // namespace

TEST(a2dDrawArcToolTest, DefaultsSpan45To315)
{
    ToolFixture f;
    a2dSmrtPtr<a2dDrawArcTool> tool = new a2dDrawArcTool(f.controller.Get());
    EXPECT_EQ(tool->GetStage(), 0);
    EXPECT_FALSE(tool->GetChord());
    f.Push(tool.Get());
    f.Click(freeX, freeY);
    a2dCanvasObjectPtr original = tool->GetOriginal();
    tool->SetMode(1);
    f.Move(freeX + 10, freeY);
    f.Click(freeX + 10, freeY);
    a2dArc* arc = dynamic_cast<a2dArc*>(original.Get());
    ASSERT_TRUE(arc);
    EXPECT_TRUE(f.Has(arc));
    EXPECT_NEAR(arc->GetRadius(), 10.0, 1e-9);
    EXPECT_NEAR(Degrees(arc->GetStartAngle()), 45.0, 1e-9);
    EXPECT_NEAR(Degrees(arc->GetEndAngle()), 315.0, 1e-9);
    EXPECT_EQ(f.Groups().back(), wxString("Draw Arc"));
}

// Return walks sizing, start angle, end angle and back; the stage angles reach the
// new arc on both ways of finishing.
TEST(a2dDrawArcToolTest, StagesSetTheAnglesOfTheNewArc)
{
    for (bool bySpace : { false, true })
    {
        SCOPED_TRACE(bySpace);
        ToolFixture f;
        a2dSmrtPtr<a2dDrawArcTool> tool = new a2dDrawArcTool(f.controller.Get());
        tool->SetMode(1);
        f.Push(tool.Get());
        f.Click(freeX, freeY);
        a2dCanvasObjectPtr original = tool->GetOriginal();
        f.Move(freeX + 20, freeY);
        f.Char(WXK_RETURN);
        EXPECT_EQ(tool->GetStage(), 1);
        // Straight up from the centre, the y axis pointing up.
        f.Move(freeX, freeY + 30);
        EXPECT_NEAR(tool->GetStartAngle(), 90.0, 1e-9);
        f.Char(WXK_RETURN);
        EXPECT_EQ(tool->GetStage(), 2);
        f.Move(freeX - 5, freeY);
        EXPECT_NEAR(tool->GetEndAngle(), 180.0, 1e-9);
        if (bySpace)
            f.Char(WXK_SPACE);
        else
            f.Click(freeX - 5, freeY);
        EXPECT_FALSE(tool->GetBusy());
        a2dArc* arc = dynamic_cast<a2dArc*>(original.Get());
        ASSERT_TRUE(arc);
        EXPECT_NEAR(arc->GetRadius(), 20.0, 1e-9);
        EXPECT_NEAR(Degrees(arc->GetStartAngle()), 90.0, 1e-9);
        EXPECT_NEAR(Degrees(arc->GetEndAngle()), 180.0, 1e-9);
        EXPECT_EQ(tool->GetStage(), bySpace ? 2 : 0);
        // The tool keeps the angles for the next arc.
        EXPECT_NEAR(tool->GetStartAngle(), 90.0, 1e-9);
    }
}

TEST(a2dDrawArcToolTest, ReturnThreeTimesComesBackToSizingAndIsPassedOnWhileIdle)
{
    ToolFixture f;
    a2dSmrtPtr<a2dDrawArcTool> tool = new a2dDrawArcTool(f.controller.Get());
    f.Push(tool.Get());
    f.Char(WXK_RETURN);
    EXPECT_EQ(tool->GetStage(), 0);
    f.Click(freeX, freeY);
    for (int expected : { 1, 2, 0 })
    {
        f.Char(WXK_RETURN);
        EXPECT_EQ(tool->GetStage(), expected);
    }
    // Back in sizing: motion sizes again.
    f.Move(freeX + 6, freeY);
    EXPECT_NEAR(dynamic_cast<a2dArc*>(tool->GetEditCopy())->GetRadius(), 3.0, 1e-9);
}

TEST(a2dDrawArcToolTest, ChordFlagMakesChordClosedArcs)
{
    ToolFixture f;
    a2dSmrtPtr<a2dDrawArcTool> tool = new a2dDrawArcTool(f.controller.Get());
    tool->SetChord(true);
    f.Push(tool.Get());
    f.Click(freeX, freeY);
    a2dCanvasObjectPtr original = tool->GetOriginal();
    f.Move(freeX + 10, freeY + 10);
    f.Click(freeX + 10, freeY + 10);
    a2dArc* arc = dynamic_cast<a2dArc*>(original.Get());
    ASSERT_TRUE(arc);
    EXPECT_TRUE(arc->GetChord());
}

TEST(a2dDrawEllipticArcToolTest, Mode1AndTheStageAngles)
{
    ToolFixture f;
    a2dSmrtPtr<a2dDrawEllipticArcTool> tool = new a2dDrawEllipticArcTool(f.controller.Get());
    tool->SetMode(1);
    f.Push(tool.Get());
    f.Click(freeX, freeY);
    a2dCanvasObjectPtr original = tool->GetOriginal();
    f.Move(freeX + 4, freeY + 2);
    a2dEllipticArc* copy = dynamic_cast<a2dEllipticArc*>(tool->GetEditCopy());
    ASSERT_TRUE(copy);
    EXPECT_DOUBLE_EQ(copy->GetWidth(), 4.0);
    EXPECT_DOUBLE_EQ(copy->GetHeight(), 2.0);
    EXPECT_DOUBLE_EQ(copy->GetPosX(), freeX + 2);
    EXPECT_DOUBLE_EQ(copy->GetPosY(), freeY + 1);
    f.Char(WXK_RETURN);
    f.Move(freeX + 2, freeY + 40);
    EXPECT_NEAR(copy->GetStart(), 90.0, 1e-9);
    f.Char(WXK_SPACE);
    a2dEllipticArc* arc = dynamic_cast<a2dEllipticArc*>(original.Get());
    ASSERT_TRUE(arc);
    EXPECT_TRUE(f.Has(arc));
    EXPECT_DOUBLE_EQ(arc->GetWidth(), 4.0);
    EXPECT_DOUBLE_EQ(arc->GetHeight(), 2.0);
    EXPECT_NEAR(arc->GetStart(), 90.0, 1e-9);
    EXPECT_NEAR(arc->GetEnd(), 315.0, 1e-9);
    EXPECT_EQ(f.Groups().back(), wxString("a2dDrawEllipticArcTool"));
}

TEST(a2dDrawEllipticArcToolTest, TemplateKeepsItsOwnChord)
{
    ToolFixture f;
    a2dSmrtPtr<a2dEllipticArc> templ = new a2dEllipticArc(0, 0, 10, 10, 0, 90, true, 0);
    a2dSmrtPtr<a2dDrawEllipticArcTool> tool = new a2dDrawEllipticArcTool(f.controller.Get(), templ.Get());
    tool->SetChord(false);
    f.Push(tool.Get());
    f.Click(freeX, freeY);
    a2dCanvasObjectPtr original = tool->GetOriginal();
    f.Move(freeX + 10, freeY + 10);
    f.Click(freeX + 10, freeY + 10);
    a2dEllipticArc* arc = dynamic_cast<a2dEllipticArc*>(original.Get());
    ASSERT_TRUE(arc);
    EXPECT_TRUE(arc->GetChord());
    // The tool's angles, not the template's.
    EXPECT_NEAR(arc->GetStart(), 45.0, 1e-9);
    EXPECT_NEAR(arc->GetEnd(), 315.0, 1e-9);
}

namespace
{
// Keeps the lines the tools record; the kit's own globals send them without text.
class RecordingGlobal : public a2dGeneralGlobal
{
public:
    std::vector<wxString> lines;

protected:
    void DoRecordText(wxObject*, const wxString& text) override { lines.push_back(text); }
};

struct RecordingScope
{
    a2dSmrtPtr<a2dGeneralGlobal> kept = a2dTheGeneralGlobal;
    a2dSmrtPtr<RecordingGlobal> recorder = new RecordingGlobal;
    RecordingScope() { a2dTheGeneralGlobal = recorder.Get(); }
    ~RecordingScope() { a2dTheGeneralGlobal = kept; }
};
} // namespace

// Both ways of finishing record the arc; Space on the elliptic arc pads the width
// with a blank instead of a sign, which a width never has.
TEST(a2dDrawArcToolTest, FinishedArcsAreRecorded)
{
    RecordingScope record;
    {
        ToolFixture f;
        a2dSmrtPtr<a2dDrawArcTool> tool = new a2dDrawArcTool(f.controller.Get());
        tool->SetMode(1);
        f.Push(tool.Get());
        f.Click(freeX, freeY);
        f.Move(freeX + 10, freeY);
        f.Click(freeX + 10, freeY);
        ASSERT_FALSE(record.recorder->lines.empty());
        EXPECT_EQ(record.recorder->lines.back(), wxString("arc 300.000000 150.000000 10.000000 45.000000 315.000000"));
    }
    {
        ToolFixture f;
        a2dSmrtPtr<a2dDrawEllipticArcTool> tool = new a2dDrawEllipticArcTool(f.controller.Get());
        tool->SetMode(1);
        f.Push(tool.Get());
        f.Click(freeX, freeY);
        f.Move(freeX + 4, freeY + 2);
        f.Char(WXK_SPACE);
        ASSERT_FALSE(record.recorder->lines.empty());
        EXPECT_EQ(record.recorder->lines.back(),
                  wxString("ellipticArc 302.000000 151.000000 4.000000 2.000000 45.000000 315.000000"));
        f.Click(freeX + 50, freeY);
        f.Move(freeX + 54, freeY + 2);
        f.Click(freeX + 54, freeY + 2);
        EXPECT_EQ(record.recorder->lines.back(),
                  wxString("ellipticArc 352.000000 151.000000 4.000000 2.000000 45.000000 315.000000"));
    }
}

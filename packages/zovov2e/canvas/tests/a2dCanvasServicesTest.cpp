// What the primitives need of the habitat, the drawing, the restriction engine and the
// drawing's commands: accuracies in world units, the template handle, angle snapping
// and the undoable move of a line's end point.
#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dArcGeometry.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dSLine.h"

#include <cmath>

TEST(a2dCanvasServicesTest, AccuraciesInWorldUnits)
{
    const double globalArc = a2dGetGlobalArcAberration();
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
    habitat->SetAberArcToPoly(0.5, 2.0);
    habitat->SetAberPolyToArc(3.0);
    EXPECT_DOUBLE_EQ(habitat->GetAberArcToPoly(), 1.0);
    EXPECT_DOUBLE_EQ(a2dGetGlobalArcAberration(), 1.0);

    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("d", habitat.Get());
    drawing->SetUnitsScale(4.0);
    a2dSmrtPtr<a2dSLine> line = new a2dSLine(0, 0, 1, 1);
    line->SetRoot(drawing.Get());
    EXPECT_DOUBLE_EQ(line->GetAberArcToPolyWorld(), 0.25);
    EXPECT_DOUBLE_EQ(line->GetAberPolyToArcWorld(), 0.75);

    // Outside any drawing: the global habitat and units scale 1.
    a2dSmrtPtr<a2dSLine> free = new a2dSLine(0, 0, 1, 1);
    ASSERT_NE(free->GetHabitat(), nullptr);
    EXPECT_EQ(free->GetHabitat(), a2dCanvasGlobals->GetHabitat());
    EXPECT_DOUBLE_EQ(free->GetUnitsScale(), 1.0);
    a2dSetGlobalArcAberration(globalArc);
}

TEST(a2dCanvasServicesTest, HandlesTakeTheTemplateSize)
{
    a2dHabitat* habitat = a2dCanvasGlobals->GetHabitat();
    ASSERT_NE(habitat, nullptr);
    a2dHandle* global = habitat->GetHandle();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->GetName(), "global");
    a2dSmrtPtr<a2dSLine> line = new a2dSLine(0, 0, 1, 1);
    a2dSmrtPtr<a2dHandle> sized = new a2dHandle(line.Get(), 0, 0, "a", 0, 4);
    EXPECT_DOUBLE_EQ(sized->GetWidth(), global->GetWidth());
    EXPECT_DOUBLE_EQ(sized->GetHeight(), 4.0);
}

TEST(a2dCanvasServicesTest, RestrictAngleToTheRotationStep)
{
    a2dSmrtPtr<a2dRestrictionEngine> engine = new a2dRestrictionEngine;
    engine->SetSnapTargetFeatures(0);
    double angle = 0.3;
    EXPECT_FALSE(engine->RestrictAngle(angle)); // no rule enabled
    engine->SetSnapTargetFeatures(a2dRestrictionEngine::snapToPointAngleMod);
    engine->SetRotationAngle(15);
    EXPECT_FALSE(engine->RestrictAngle(angle, a2dRestrictionEngine::snapToPointAngleModCustom));
    EXPECT_DOUBLE_EQ(angle, 0.3);
    EXPECT_TRUE(engine->RestrictAngle(angle));
    EXPECT_NEAR(angle, M_PI / 12, 1e-12);

    engine->SetRestrictPoint(3, 4);
    EXPECT_DOUBLE_EQ(engine->GetRestrictPointX(), 3.0);
    engine->PointToRestrictTo(5, 6);
    EXPECT_DOUBLE_EQ(engine->GetRestrictPointY(), 6.0);
}

TEST(a2dCanvasServicesTest, MovePointIsOneUndoableStep)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dSmrtPtr<a2dSLine> line = new a2dSLine(0, 0, 10, 0);
    line->SetRoot(drawing.Get());
    line->SetPosXY(10, 0, false);

    a2dCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    ASSERT_TRUE(processor->Submit(new a2dCommand_MovePoint(line.Get(), 5, 5, false)));
    EXPECT_DOUBLE_EQ(line->GetPosX2(false), 5.0);
    EXPECT_DOUBLE_EQ(line->GetPosY2(false), 5.0);
    ASSERT_TRUE(processor->Submit(new a2dCommand_MovePoint(line.Get(), 20, 20, true, true)));
    EXPECT_DOUBLE_EQ(line->GetPosX1(false), 10.0);
    EXPECT_DOUBLE_EQ(line->GetPosX1(), 20.0);

    ASSERT_TRUE(processor->Undo());
    EXPECT_DOUBLE_EQ(line->GetPosX1(false), 0.0);
    EXPECT_DOUBLE_EQ(line->GetPosY1(false), 0.0);
    ASSERT_TRUE(processor->Undo());
    EXPECT_DOUBLE_EQ(line->GetPosX2(false), 10.0);
    EXPECT_DOUBLE_EQ(line->GetPosY2(false), 0.0);
    ASSERT_TRUE(processor->Redo());
    EXPECT_DOUBLE_EQ(line->GetPosX2(false), 5.0);
}

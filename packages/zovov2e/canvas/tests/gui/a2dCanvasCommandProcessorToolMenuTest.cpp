// The drawing processor's busy cursor on the active drawing part.
#include "testsupport/a2dTestSupport.h"

#include "a2dArtDirTestSupport.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawingPart.h"
#include "general/a2dCommandProcessorEvent.h"

TEST(a2dCanvasCommandProcessorToolMenuTest, BusyEventsShowTheWaitCursorUnlessAPartHandledThem)
{
    // With an art directory the provider caches its cursors, so they compare as the same.
    a2dArtDirTest::ArtDirGuard artDir(a2dArtDirTest::BuildArtDir());
    a2dSmrtPtr<a2dArtProvider> previousArt = a2dCanvasGlobals->GetArtProvider();
    a2dCanvasGlobals->SetArtProvider(new a2dArtProvider);
    a2dDrawingPart* previous = a2dCanvasGlobals->GetActiveDrawingPart();
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100);
    a2dSmrtPtr<a2dCanvasCommandProcessor> processor = new a2dCanvasCommandProcessor;
    const wxCursor wait = a2dCanvasCursor(a2dCursorId_Wait);
    const wxCursor arrow = a2dCanvasCursor(a2dCursorId_Arrow);
    ASSERT_TRUE(wait.IsOk());
    part->PushCursor(arrow);
    a2dCanvasGlobals->SetActiveDrawingPart(part.Get());

    // Handled by a part: the cursor stays and the event travels on.
    a2dCommandProcessorEvent handled(a2dEVT_COMMAND_BEGINBUSY);
    handled.SetCursorHandled();
    EXPECT_FALSE(processor->ProcessEvent(handled));
    EXPECT_TRUE(handled.GetSkipped());
    EXPECT_TRUE(part->GetCursor().IsSameAs(arrow));

    a2dCommandProcessorEvent begin(a2dEVT_COMMAND_BEGINBUSY);
    EXPECT_FALSE(processor->ProcessEvent(begin));
    EXPECT_TRUE(part->GetCursor().IsSameAs(wait));
    EXPECT_EQ(part->GetCursorStackSize(), 1u);
    a2dCommandProcessorEvent end(a2dEVT_COMMAND_ENDBUSY);
    EXPECT_FALSE(processor->ProcessEvent(end));
    EXPECT_TRUE(part->GetCursor().IsSameAs(arrow));

    // Without an active part the event stops at the processor.
    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    a2dCommandProcessorEvent orphan(a2dEVT_COMMAND_BEGINBUSY);
    EXPECT_TRUE(processor->ProcessEvent(orphan));
    a2dCanvasGlobals->SetActiveDrawingPart(previous);
    a2dCanvasGlobals->SetArtProvider(previousArt.Get());
}

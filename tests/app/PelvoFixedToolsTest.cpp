// The paste tools' style event handler: every event goes on to the kit's handlers, and
// an added object that is no canvas object is a caller's mistake.
#include "testsupport/a2dTestSupport.h"

#include "PelvoFixedTools.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dStTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

#include <wx/event.h>

TEST(PelvoFixedTools, EveryEventIsPassedOnAndAddedObjectsAreChecked)
{
    a2dSmrtPtr<PelvoFixedTools> handler(new PelvoFixedTools(nullptr));
    // Nothing consumes an event: the tool behind the handler still sees it.
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = 'A';
    wxKeyEvent up(wxEVT_KEY_UP);
    a2dCommandProcessorEvent done(a2dEVT_COMMAND_DO, nullptr);
    a2dCommandProcessorEvent undone(a2dEVT_COMMAND_UNDO, nullptr);
    a2dCommandProcessorEvent redone(a2dEVT_COMMAND_REDO, nullptr);
    a2dSmrtPtr<a2dRect> rect = new a2dRect(0, 0, 10, 10);
    a2dComEvent added(nullptr, rect.Get(), a2dStTool::addObjectSignal);
    a2dComEvent other(nullptr, a2dComEvent::sm_changedProperty);
    for (wxEvent* event : std::initializer_list<wxEvent*>{ &down, &up, &done, &undone, &redone, &added, &other })
        A2D_EXPECT_NO_ASSERT(EXPECT_FALSE(handler->ProcessEvent(*event)) << event->GetEventType());

    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dComEvent wrong(nullptr, drawing.Get(), a2dStTool::addObjectSignal);
    A2D_EXPECT_ASSERT(EXPECT_FALSE(handler->ProcessEvent(wrong)), "no a2dCanvasObject");
}

TEST(PelvoFixedTools, IsNotMadeByClassName)
{
    EXPECT_EQ(wxClassInfo::FindClass("PelvoFixedTools"), nullptr);
}

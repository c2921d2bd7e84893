// What canvas objects show on the drawing part's window: the tip window on
// entering, the popup menu on a right press and the cursors of an edit copy.
#include "testsupport/a2dTestSupport.h"

#include "a2dArtDirTestSupport.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dIterC.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dObjectProperties.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/tipwin.h>

namespace
{
class RecordingRunner : public a2dUiRunner
{
public:
    bool PopupMenu(wxWindow* window, wxMenu* menu, const wxPoint& position) override
    {
        m_window = window;
        m_menu = menu;
        m_position = position;
        return true;
    }
    wxWindow* m_window = nullptr;
    wxMenu* m_menu = nullptr;
    wxPoint m_position;
};

// A frame shown as the display window of a drawing part.
struct WindowScene
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "canvas", wxPoint(10, 10), wxSize(300, 200));
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(300, 200);
    a2dCanvasObjectPtr object = new a2dCanvasObject(20, 30);

    WindowScene()
    {
        frame->Show();
        part->SetDisplayWindow(frame);
    }
    ~WindowScene()
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    bool Send(wxEventType type, int mouseX = 50, int mouseY = 60)
    {
        a2dIterC ic(part.Get(), 0);
        wxMouseEvent mouse(type == a2dEVT_OBJECT_POPUP ? wxEVT_RIGHT_DOWN : wxEVT_MOTION);
        mouse.SetPosition(wxPoint(mouseX, mouseY));
        a2dCanvasObjectMouseEvent event(&ic, object.Get(), type, 20, 30, mouse);
        return object->ProcessEvent(event);
    }
};
} // namespace

TEST(a2dCanvasObjectWindowTest, EnteringOpensATipWindowAndReplacesAnOpenOne)
{
    for (bool objectBox : { false, true })
    {
        SCOPED_TRACE(objectBox ? "object box" : "rectangle at the mouse");
        WindowScene scene;
        if (objectBox)
            scene.object->SetProperty(a2dTipWindowProperty(a2dCanvasObject::PROPID_TipWindow, nullptr, "tip", true));
        else
            scene.object->SetProperty(
                a2dTipWindowProperty(a2dCanvasObject::PROPID_TipWindow, nullptr, "tip", wxRect(5, 6, 40, 30)));
        a2dTipWindowProperty* property =
            dynamic_cast<a2dTipWindowProperty*>(scene.object->FindProperty(a2dCanvasObject::PROPID_TipWindow, 0));
        ASSERT_NE(property, nullptr);

        scene.Send(a2dEVT_OBJECT_ENTER);
        wxTipWindow* first = dynamic_cast<wxTipWindow*>(property->GetValue());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetParent(), scene.frame);

        // A second enter closes the first tip and opens a new one.
        wxWeakRef<wxWindow> firstAlive(first);
        scene.Send(a2dEVT_OBJECT_ENTER);
        wxTheApp->ProcessIdle();
        wxTipWindow* second = dynamic_cast<wxTipWindow*>(property->GetValue());
        ASSERT_NE(second, nullptr);
        EXPECT_FALSE(firstAlive && firstAlive->IsShown());

        // Leaving keeps the tip: it closes itself.
        scene.Send(a2dEVT_OBJECT_LEAVE);
        EXPECT_EQ(property->GetValue(), second);
    }
}

TEST(a2dCanvasObjectWindowTest, PopupMenuIsShownAtTheMousePosition)
{
    WindowScene scene;
    RecordingRunner runner;
    a2dUiRunner* previous = a2dGeneralGlobal::SetUiRunner(&runner);
    wxMenu menu;
    menu.Append(wxID_ANY, "item");

    // Without a menu property the request is left to others.
    EXPECT_FALSE(scene.Send(a2dEVT_OBJECT_POPUP));
    EXPECT_EQ(runner.m_menu, nullptr);

    scene.object->SetProperty(a2dMenuProperty(a2dCanvasObject::PROPID_PopupMenu, &menu));
    EXPECT_TRUE(scene.Send(a2dEVT_OBJECT_POPUP, 70, 80));
    EXPECT_EQ(runner.m_window, scene.frame);
    EXPECT_EQ(runner.m_menu, &menu);
    EXPECT_EQ(runner.m_position, wxPoint(70, 80));
    a2dGeneralGlobal::SetUiRunner(previous);
}

TEST(a2dCanvasObjectWindowTest, EditCopyShowsTheArtProvidersCursorsOnTheWindow)
{
    // With the build's cursor files, so that the provider caches what it answers.
    a2dArtDirTest::ArtDirGuard artDir(a2dArtDirTest::BuildArtDir());
    WindowScene scene;
    scene.object->SetEditable(true);
    scene.object->SetEditingRender(true);
    a2dSmrtPtr<a2dArtProvider> previous = a2dCanvasGlobals->GetArtProvider();
    a2dCanvasGlobals->SetArtProvider(new a2dArtProvider);
    a2dArtProvider* art = a2dCanvasGlobals->GetArtProvider();

    scene.Send(a2dEVT_OBJECT_ENTER);
    EXPECT_TRUE(art->GetCursor(a2dCursorId_ObjectEnter).IsOk());
    EXPECT_TRUE(scene.part->GetCursor().IsSameAs(art->GetCursor(a2dCursorId_ObjectEnter)));
    EXPECT_TRUE(scene.frame->GetCursor().IsSameAs(art->GetCursor(a2dCursorId_ObjectEnter)));

    scene.Send(a2dEVT_OBJECT_LEAVE);
    EXPECT_TRUE(scene.frame->GetCursor().IsSameAs(art->GetCursor(a2dCursorId_ObjectLeave)));
    EXPECT_EQ(scene.part->GetCursorStackSize(), 1u);

    // Pushing and popping shows each top in turn.
    scene.part->PushCursor(art->GetCursor(a2dCursorId_Drag));
    EXPECT_TRUE(scene.frame->GetCursor().IsSameAs(art->GetCursor(a2dCursorId_Drag)));
    scene.part->PopCursor();
    EXPECT_TRUE(scene.frame->GetCursor().IsSameAs(art->GetCursor(a2dCursorId_ObjectLeave)));
    a2dCanvasGlobals->SetArtProvider(previous.Get());
    scene.object->SetEditingRender(false);
}

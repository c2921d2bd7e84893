// The view canvas as the connector builds it: scroll maximum from the page setup,
// display settings, tool controller and master tool; the wheel table, the zoom limit,
// the scroll steps after mapping changes and resizing at the same scale. The preview
// canvas: wheel without effect, a left click hands a copy to the main frame.
#include "testsupport/a2dTestSupport.h"

#include <wx/frame.h>

#include "FrameApp.h"
#include "QzCommandProcessor.h"
#include "QzDocument.h"
#include "QzDrawing.h"
#include "QzDrawingPart.h"
#include "QzMaster12.h"
#include "QzHabitat.h"
#include "QzModule.h"
#include "QzNotebookConnector.h"
#include "QzToolEvtHandler.h"
#include "QzView.h"
#include "QzViewCanvas.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dStToolEvtHandler.h"

namespace
{

// Showing a drawing makes its habitat the canvas globals' current one: put it back.
struct GlobalHabitatKeeper
{
    GlobalHabitatKeeper() : saved(a2dCanvasGlobals->GetHabitat()) {}
    ~GlobalHabitatKeeper() { a2dCanvasGlobals->SetHabitat(saved.Get()); }
    a2dSmrtPtr<a2dHabitat> saved;
};

// A view of a document on a canvas built by the connector, in a frame of its own.
struct ViewCanvasFixture
{
    GlobalHabitatKeeper keepHabitat;

    ViewCanvasFixture()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxSize(600, 400));
        document = new QzDocument();
        view = new QzView();
        view->SetDocument(document.Get());
        drawing = new QzDrawing(wxEmptyString, GetHabitatKvx());
        drawing->m_pageWidth = 214;
        drawing->m_pageHeight = 300;
        drawing->m_marginTopLeft = wxPoint(70, 100);
        drawing->m_marginBottomRight = wxPoint(70, 100);
        drawing->m_pagesX = 4;
        drawing->m_pagesY = 2;
        part = new QzDrawingPart(600, 400);
        canvas = connector.CreateViewCanvas(view.Get(), part.Get(), drawing->GetRootObject(), frame);
        frame->Show();
        canvas->SetSize(500, 300);
    }
    ~ViewCanvasFixture()
    {
        if (a2dToolContr* controller = part->GetCanvasToolContr())
            controller->PopAllTools(true);
        view->SetClosed();
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }

    // Sends a wheel turn over (x, y) with the given keys.
    void Wheel(int rotation, bool alt, bool shift, bool ctrl, int x = 250, int y = 150)
    {
        wxMouseEvent event(wxEVT_MOUSEWHEEL);
        event.m_wheelRotation = rotation;
        event.m_wheelDelta = 120;
        event.m_altDown = alt;
        event.m_shiftDown = shift;
        event.m_controlDown = ctrl;
        event.m_x = x;
        event.m_y = y;
        event.SetEventObject(canvas);
        canvas->GetEventHandler()->ProcessEvent(event);
    }

    QzNotebookConnector connector;
    wxFrame* frame;
    a2dSmrtPtr<QzDocument> document;
    a2dSmrtPtr<QzView> view;
    a2dSmrtPtr<QzDrawing> drawing;
    a2dSmrtPtr<QzDrawingPart> part;
    QzViewCanvas* canvas;
};

} // namespace

TEST(QzViewCanvasBuild, ScrollMaximumSettingsAndTools)
{
    ViewCanvasFixture f;
    ASSERT_NE(f.canvas, nullptr);
    EXPECT_EQ(f.view->GetDisplayWindow(), f.canvas);
    EXPECT_EQ(f.canvas->GetDrawingPart(), f.part.Get());
    EXPECT_EQ(f.part->GetShowObject(), f.drawing->GetRootObject());
    EXPECT_EQ(f.canvas->GetDrawing(), f.drawing.Get());

    // 4 x 2 pages of 200 x 280 mm.
    EXPECT_DOUBLE_EQ(f.canvas->GetScrollMinimumX(), -1000);
    EXPECT_DOUBLE_EQ(f.canvas->GetScrollMinimumY(), -1000);
    EXPECT_DOUBLE_EQ(f.canvas->GetScrollMaximumX(), 81000);
    EXPECT_DOUBLE_EQ(f.canvas->GetScrollMaximumY(), 57000);
    EXPECT_TRUE(f.canvas->GetConfineToScrollMaximum());

    EXPECT_EQ(f.part->GetBorder(), 25);
    EXPECT_DOUBLE_EQ(f.part->GetMinUnitsPerPixel(), 0.2);
    EXPECT_EQ(f.part->GetFill().GetColour(), wxColour(220, 220, 220));
    EXPECT_EQ(f.part->GetGridStroke().GetColour(), wxColour(129, 129, 129));
    EXPECT_EQ(f.part->GetGridStroke().GetStyle(), a2dSTROKE_DOT);
    EXPECT_EQ(f.part->GetGridSize(), 0);
    EXPECT_DOUBLE_EQ(f.part->GetGridX(), 100);
    EXPECT_DOUBLE_EQ(f.part->GetGridY(), 100);
    EXPECT_TRUE(f.part->GetGrid());
    EXPECT_FALSE(f.part->GetGridAtFront());
    EXPECT_EQ(f.part->GetGridThreshold(), 5);
    EXPECT_FALSE(f.part->GetDrawer2D()->GetYaxis());
    EXPECT_EQ(a2dFont::GetLoadFlags(), 32);

    a2dStToolContr* controller = dynamic_cast<a2dStToolContr*>(f.part->GetCanvasToolContr());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetOptions() & 0x7u, 0x7u);
    EXPECT_EQ(controller->GetNumberFormat(), "%6.1f");
    EXPECT_TRUE(controller->GetSnap());
    EXPECT_TRUE(controller->GetSelectAtEnd());
    QzToolEvtHandler* toolHandler = dynamic_cast<QzToolEvtHandler*>(controller->GetDefaultToolEventHandler());
    ASSERT_NE(toolHandler, nullptr);
    EXPECT_EQ(toolHandler->m_options, 14u);
    EXPECT_NE(dynamic_cast<a2dStToolFixedToolStyleEvtHandler*>(controller->GetDefaultToolEventHandlerFixedStyle()),
              nullptr);
    QzMaster12* master = dynamic_cast<QzMaster12*>(controller->GetFirstTool());
    ASSERT_NE(master, nullptr);
    // The kit's wiring master by its class information too, in plain (not node) mode.
    EXPECT_TRUE(master->IsKindOf(wxCLASSINFO(a2dMasterTagGroups3)));
    EXPECT_FALSE(master->GetNodeMode());
    EXPECT_TRUE(master->GetWiring());
    EXPECT_EQ(controller->GetTopTool(), master);
    EXPECT_EQ(master->GetInitiatingMenu(), &QzCommandProcessor::CmdMenu_PushTool_Ma1());
    EXPECT_TRUE(master->GetEscapeStopsTool());
    EXPECT_TRUE(master->GetStyleEditOnDClick());
    EXPECT_TRUE(master->GetModalStyleDialog());
    EXPECT_FALSE(master->GetConnectAfterDrag());
    EXPECT_FALSE(master->GetMultiEditOnDClick());
}

TEST(QzViewCanvasWheel, WheelTable)
{
    ViewCanvasFixture f;
    f.part->SetMinUnitsPerPixel(0);
    auto map = [&]
    {
        f.canvas->SetMapping(10000, 10000, 10, 10);
        // The steps follow the mapping: a tenth of the visible area.
        a2dDrawer2D* drawer = f.part->GetDrawer2D();
        ASSERT_NEAR(f.canvas->GetScrollStepX(), drawer->GetVisibleWidth() / 10, 1e-6);
        ASSERT_NEAR(f.canvas->GetScrollStepY(), drawer->GetVisibleHeight() / 10, 1e-6);
    };

    // Zoom about the mouse: the world point under it stays.
    for (int rotation : {120, -120})
    {
        map();
        double wx, wy;
        f.part->DeviceToWorld(100, 80, &wx, &wy);
        f.Wheel(rotation, false, rotation > 0, rotation < 0, 100, 80);
        EXPECT_NEAR(f.canvas->GetUnitsPerPixelX(), rotation > 0 ? 6.6 : 15, 1e-9) << rotation;
        double after_x, after_y;
        f.part->DeviceToWorld(100, 80, &after_x, &after_y);
        EXPECT_NEAR(after_x, wx, 15) << rotation;
        EXPECT_NEAR(after_y, wy, 15) << rotation;
    }

    struct Case
    {
        bool shift, ctrl;
        int rotation;
        double dxSteps, dySteps;  // in scroll steps (1) or pages (10)
    };
    const Case cases[] = {
        {true, false, 120, -1, 0},  {true, false, -120, 1, 0},  {true, true, 120, -10, 0},
        {true, true, -120, 10, 0},  {false, false, 120, 0, -1}, {false, false, -120, 0, 1},
        {false, true, 120, 0, -10}, {false, true, -120, 0, 10},
    };
    for (const Case& c : cases)
    {
        map();
        const double x = f.canvas->GetVisibleMinX(), y = f.canvas->GetVisibleMinY();
        const double stepX = f.canvas->GetScrollStepX(), stepY = f.canvas->GetScrollStepY();
        f.Wheel(c.rotation, true, c.shift, c.ctrl);
        // Scrolling moves in whole pixels of 10 units.
        EXPECT_NEAR(f.canvas->GetVisibleMinX() - x, c.dxSteps * stepX, 10.0)
            << c.shift << c.ctrl << c.rotation;
        EXPECT_NEAR(f.canvas->GetVisibleMinY() - y, c.dySteps * stepY, 10.0)
            << c.shift << c.ctrl << c.rotation;
        EXPECT_NEAR(f.canvas->GetUnitsPerPixelX(), 10, 1e-9);
    }
}

TEST(QzViewCanvasWheel, ZoomingInStopsAtTheLimit)
{
    ViewCanvasFixture f;
    f.canvas->SetMapping(10000, 10000, 1, 1);
    for (int i = 0; i < 20; ++i)
        f.Wheel(120, false, false, false);
    EXPECT_DOUBLE_EQ(f.canvas->GetUnitsPerPixelX(), 0.2);
    EXPECT_DOUBLE_EQ(f.canvas->GetUnitsPerPixelY(), 0.2);
}

TEST(QzViewCanvasSize, LargerWindowShowsMoreAtTheSameScale)
{
    ViewCanvasFixture f;
    f.canvas->SetMapping(10000, 10000, 10, 10);
    const double x = f.canvas->GetVisibleMinX(), y = f.canvas->GetVisibleMinY();
    const double width = f.canvas->GetVisibleWidth();
    f.frame->SetSize(900, 700);
    f.canvas->SetSize(800, 600);
    wxSizeEvent size(f.canvas->GetSize(), f.canvas->GetId());
    size.SetEventObject(f.canvas);
    f.canvas->GetEventHandler()->ProcessEvent(size);
    EXPECT_DOUBLE_EQ(f.canvas->GetUnitsPerPixelX(), 10);
    EXPECT_DOUBLE_EQ(f.canvas->GetVisibleMinX(), x);
    EXPECT_DOUBLE_EQ(f.canvas->GetVisibleMinY(), y);
    EXPECT_GT(f.canvas->GetVisibleWidth(), width);
    int w, h;
    f.canvas->GetClientSize(&w, &h);
    EXPECT_GE(f.part->GetBufferWidth(), w);
    EXPECT_GE(f.part->GetBufferHeight(), h);
}

TEST(QzViewCanvasView, ClosingTheViewLetsTheToolsGo)
{
    ViewCanvasFixture f;
    a2dCanvasGlobals->SetActiveDrawingPart(f.part.Get(), false);
    a2dStToolContr* controller = dynamic_cast<a2dStToolContr*>(f.part->GetCanvasToolContr());
    ASSERT_NE(controller, nullptr);
    controller->SetTopTool(nullptr);
    a2dSmrtPtr<QzView> view = f.view;
    EXPECT_TRUE(view->Close(true));
    EXPECT_EQ(controller->GetFirstTool(), nullptr);
    EXPECT_EQ(f.part->GetShowObject(), nullptr);
    EXPECT_EQ(a2dCanvasGlobals->GetActiveDrawingPart(), nullptr);
    EXPECT_EQ(f.canvas->GetView(), nullptr);
}

TEST(QzPreviewCanvasTest, ClickHandsACopyWheelDoesNothing)
{
    FrameApp* frame = nullptr;
    {
        // Building the whole main frame outside the application may assert on its
        // menus; only the frame's pending element matters here.
        a2dTest::AssertScope menus;
        frame = new FrameApp();
    }
    wxWindow* previousTop = wxTheApp->GetTopWindow();
    wxTheApp->SetTopWindow(frame);
    QzPreviewCanvas* preview = new QzPreviewCanvas(frame, wxID_ANY, wxDefaultPosition, wxSize(100, 100));
    EXPECT_EQ(preview->m_drawingId, a2dDrawingId_noId());
    EXPECT_TRUE(preview->m_elementName.empty());

    auto click = [&](wxEventType type)
    {
        wxMouseEvent event(type);
        event.m_x = 10;
        event.m_y = 10;
        event.SetEventObject(preview);
        preview->GetEventHandler()->ProcessEvent(event);
    };
    // Nothing to hand on yet.
    click(wxEVT_LEFT_DOWN);
    EXPECT_EQ(frame->m_pendingElement.Get(), nullptr);

    a2dSmrtPtr<a2dRect> element = new a2dRect(0, 0, 100, 50);
    element->SetName("Pumpe");
    preview->m_previewObject = element.Get();
    preview->m_drawingId = a2dDrawingId_physical();
    preview->m_elementName = "Pumpe";
    for (wxEventType other : {wxEVT_RIGHT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION, wxEVT_LEFT_DCLICK})
        click(other);
    EXPECT_EQ(frame->m_pendingElement.Get(), nullptr);

    click(wxEVT_LEFT_DOWN);
    a2dRect* copy = dynamic_cast<a2dRect*>(frame->m_pendingElement.Get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, element.Get());
    EXPECT_EQ(frame->m_pendingDrawingId, a2dDrawingId_physical());
    EXPECT_EQ(frame->m_pendingName, "Pumpe");
    // The copy is not shared with the preview.
    copy->SetWidth(999);
    EXPECT_DOUBLE_EQ(element->GetWidth(), 100);

    // The wheel neither zooms nor scrolls.
    a2dDrawer2D* drawer = preview->GetDrawingPart()->GetDrawer2D();
    const double upp = drawer->GetUppX(), x = drawer->GetVisibleMinX(), y = drawer->GetVisibleMinY();
    for (bool alt : {false, true})
    {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelRotation = 120;
        wheel.m_wheelDelta = 120;
        wheel.m_altDown = alt;
        wheel.SetEventObject(preview);
        preview->GetEventHandler()->ProcessEvent(wheel);
    }
    EXPECT_DOUBLE_EQ(drawer->GetUppX(), upp);
    EXPECT_DOUBLE_EQ(drawer->GetVisibleMinX(), x);
    EXPECT_DOUBLE_EQ(drawer->GetVisibleMinY(), y);

    wxTheApp->SetTopWindow(previousTop);
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}

TEST(QzPreviewCanvasTest, ClassInformationWithoutCreationByName)
{
    // A window without parent cannot be made here: the class is known, not creatable.
    const wxClassInfo* info = wxClassInfo::FindClass("QzPreviewCanvas");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(a2dCanvas)));
    EXPECT_EQ(wxCreateDynamicObject("QzPreviewCanvas"), nullptr);

    wxObject* view = wxCreateDynamicObject("QzView");
    ASSERT_NE(dynamic_cast<QzView*>(view), nullptr);
    static_cast<QzView*>(view)->SetClosed();
}

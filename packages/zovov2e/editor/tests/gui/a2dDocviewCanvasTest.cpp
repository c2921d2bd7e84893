// The canvas of one view: it shows the root of the view's canvas document, follows a
// new document of its view, becomes the active drawing part on its view's
// activation, lets tools and object go when the view closes, and leaves the view
// without a window when it goes first.
#include "testsupport/a2dTestSupport.h"

#include <wx/frame.h>

#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dStToolContr.h"
#include "editor/a2dCanvasDocument.h"
#include "editor/a2dCanvasView.h"
#include "editor/a2dDocviewCanvas.h"

namespace
{

struct DocviewCanvasFixture
{
    DocviewCanvasFixture()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "view");
        document = new a2dCanvasDocument;
        view = new a2dCanvasView;
        view->SetDocument(document.Get());
        part = new a2dDrawingPart(200, 100);
        canvas = new a2dDocviewCanvas<a2dCanvas>(view.Get(), part.Get(), frame, wxID_ANY, wxDefaultPosition,
                                                 wxSize(200, 100));
    }
    ~DocviewCanvasFixture()
    {
        if (a2dCanvasGlobals && a2dCanvasGlobals->GetActiveDrawingPart() == part.Get())
            a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
        if (view->GetDisplayWindow())
            view->SetDisplayWindow(nullptr);
        view->SetClosed();
        if (frame)
            frame->Destroy();
    }

    wxFrame* frame;
    a2dSmrtPtr<a2dCanvasDocument> document;
    a2dSmrtPtr<a2dCanvasView> view;
    a2dSmrtPtr<a2dDrawingPart> part;
    a2dDocviewCanvas<a2dCanvas>* canvas;
};

} // namespace

TEST(a2dDocviewCanvasTest, ShowsTheDocumentAndFollowsANewOne)
{
    DocviewCanvasFixture f;
    EXPECT_EQ(f.view->GetDisplayWindow(), f.canvas);
    EXPECT_EQ(f.canvas->GetView(), f.view.Get());
    EXPECT_EQ(f.part->GetShowObject(), f.document->GetDrawing()->GetRootObject());

    a2dSmrtPtr<a2dCanvasDocument> other = new a2dCanvasDocument;
    f.view->SetDocument(other.Get());
    EXPECT_EQ(f.part->GetShowObject(), other->GetDrawing()->GetRootObject());
    f.view->SetDocument(f.document.Get());
}

TEST(a2dDocviewCanvasTest, ActivationMakesThePartActiveAndClosingLetsGo)
{
    DocviewCanvasFixture f;
    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    f.view->Activate(true);
    EXPECT_EQ(a2dCanvasGlobals->GetActiveDrawingPart(), f.part.Get());

    a2dSmrtPtr<a2dStToolContr> controller = new a2dStToolContr(f.part.Get());
    EXPECT_TRUE(f.view->Close(true));
    EXPECT_EQ(f.part->GetShowObject(), nullptr);
    EXPECT_EQ(a2dCanvasGlobals->GetActiveDrawingPart(), nullptr);
    EXPECT_EQ(f.canvas->GetView(), nullptr);
    EXPECT_EQ(controller->GetFirstTool(), nullptr);
}

TEST(a2dDocviewCanvasTest, AWindowGoingFirstLeavesTheViewWithout)
{
    DocviewCanvasFixture f;
    // A child window goes at once.
    f.canvas->Destroy();
    EXPECT_EQ(f.view->GetDisplayWindow(), nullptr);
}

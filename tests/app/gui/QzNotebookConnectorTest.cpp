// The notebook view connector: one notebook page per drawing with the sub-pages
// "Hydraulik" and "Programmierung" (in front), no page for an element library, the
// object each view shows (also for drawings without outside scheme or controller),
// the newer family's simulation bar, the logged failures and the views' release.
#include "testsupport/a2dTestSupport.h"

#include "AuiNotebookRegelungen.h"
#include "FrameApp.h"
#include "Kvx300/KVX300.h"
#include "Kvx500/KVX500.h"
#include "QzDocument.h"
#include "QzDocumentViews.h"
#include "QzDrawing.h"
#include "QzDrawingPart.h"
#include "QzHabitat.h"
#include "QzModule.h"
#include "QzNotebookConnector.h"
#include "QzTestDocuments.h"
#include "QzView.h"
#include "QzViewCanvas.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawingId.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dToolContr.h"
#include "docview/a2dDocumentCommandProcessor.h"
#include "docview/a2dDocviewGlobal.h"
#include "docview/a2dTemplateEvent.h"
#include "docview/a2dViewTemplate.h"

#include <wx/app.h>
#include <wx/translation.h>
#include <wx/panel.h>
#include <wx/toolbar.h>

namespace
{
const wxString kDocType = wxS("QzConnectorTestDrawing");

enum class Controller { none, older, newer };

// A drawing document as the program has it: the root's cameleon "outsideKVX" whose
// diagram holds the controller (when wanted). Without the cameleon the root holds a
// plain rectangle.
a2dSmrtPtr<QzDocument> MakeDocument(const wxString& path, bool withOutside, Controller kind)
{
    a2dSmrtPtr<QzDocument> document = new QzDocument;
    document->SetDocumentTypeName(kDocType);
    document->SetFilename(wxFileName(path));
    a2dCanvasObject* root = document->GetDrawing()->GetRootObject();
    if (!withOutside)
    {
        root->Append(new a2dRect(0, 0, 10, 10));
        return document;
    }
    a2dCameleon* cameleon = new a2dCameleon(wxS("outsideKVX"), 10, 30, GetHabitatOutKvx());
    root->Append(cameleon);
    a2dDiagram* diagram = new a2dDiagram(cameleon, 0, 0);
    diagram->SetName(wxS("The outside world"));
    cameleon->AddAppearance(diagram);
    diagram->GetDrawing()->SetDrawingId(a2dDrawingId_physical());
    a2dCanvasObject* outsideRoot = diagram->GetDrawing()->GetRootObject();
    if (kind == Controller::newer)
        outsideRoot->Append(new KVX500(0, 0, wxS("KVX500"), true));
    else if (kind == Controller::older)
        outsideRoot->Append(new KVX300(0, 0, wxS("KVX300"), true));
    return document;
}

// The main frame's menus assert outside the application; only its notebook and
// client size matter here.
FrameApp* MakeFrame()
{
    a2dTest::AssertScope menus;
    return new FrameApp;
}

struct ConnectorFixture
{
    FrameApp* frame = MakeFrame();
    a2dSmrtPtr<QzNotebookConnector> connector = new QzNotebookConnector;
    a2dSmrtPtr<a2dViewTemplate> viewTemplate;
    std::vector<a2dSmrtPtr<QzDocument>> documents;

    explicit ConnectorFixture(bool withTemplate = true)
    {
        connector->SetFrame(frame, frame->GetNotebook());
        if (withTemplate)
        {
            viewTemplate = new a2dViewTemplate(wxS("Drawing view"), kDocType, wxS("Drawing view"),
                                               CLASSINFO(QzView), connector.Get(), 61);
            connector->AddViewTemplate(viewTemplate.Get());
        }
        frame->Show();
    }
    ~ConnectorFixture()
    {
        for (const auto& document : documents)
        {
            document->Modify(false);
            document->Close(true);
        }
        connector->DisassociateViewTemplates();
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // As the document template announces a new or opened document.
    a2dView* Announce(QzDocument* document)
    {
        documents.push_back(document);
        a2dTemplateEvent event(document, wxEVT_POST_CREATE_DOCUMENT, 0, 61);
        connector->ProcessEvent(event);
        return event.GetView();
    }

    AuiNotebookRegelungen* Notebook() const { return frame->GetNotebook(); }
    QzDocumentViews* Page(size_t index = 0) const
    {
        return dynamic_cast<QzDocumentViews*>(Notebook()->GetPage(index));
    }
};

// The canvas of a sub-page: the page itself or the canvas in its panel.
using QzTest::CanvasOf;

a2dCanvasObject* ShownOn(wxWindow* subPage)
{
    QzViewCanvas* canvas = CanvasOf(subPage);
    return canvas && canvas->GetDrawingPart() ? canvas->GetDrawingPart()->GetShowObject() : nullptr;
}
} // namespace

TEST(QzNotebookConnectorTest, APageWithHydraulikAndProgrammierungInFront)
{
    ConnectorFixture f;
    a2dSmrtPtr<QzDocument> document = MakeDocument(wxS("/tmp/qz-connector/plan.pvz"), true, Controller::older);
    a2dView* last = f.Announce(document.Get());
    EXPECT_EQ(document->GetTitle(), wxS("plan"));
    ASSERT_EQ(f.Notebook()->GetPageCount(), 1u);
    EXPECT_EQ(f.Notebook()->GetPageText(0), wxS("plan"));
    EXPECT_EQ(f.Notebook()->GetPageToolTip(0), wxS("/tmp/qz-connector/plan.pvz"));
    QzDocumentViews* page = f.Page();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->GetPageCount(), 2u);
    EXPECT_EQ(page->GetPageText(0), wxS("Hydraulik"));
    EXPECT_EQ(page->GetPageText(1), wxS("Programmierung"));
    EXPECT_EQ(page->GetSelection(), 1);
    EXPECT_EQ(f.connector->m_viewTitle, wxS("Programmierung"));
    EXPECT_EQ(f.connector->m_showObject, nullptr);

    // Both are bare canvases of the older family's controller.
    QzDrawing* outside = QzNotebookConnector::GetOutsideDrawing(document.Get());
    Regler* controller = QzNotebookConnector::GetController(document.Get());
    ASSERT_TRUE(outside);
    ASSERT_TRUE(controller);
    ASSERT_TRUE(controller->GetDrawing());
    EXPECT_TRUE(dynamic_cast<QzViewCanvas*>(page->GetPage(0)));
    EXPECT_TRUE(dynamic_cast<QzViewCanvas*>(page->GetPage(1)));
    EXPECT_EQ(ShownOn(page->GetPage(0)), outside->GetRootObject());
    EXPECT_EQ(ShownOn(page->GetPage(1)), controller->GetDrawing()->GetRootObject());
    // The event carries the last view, shown on the front sub-page.
    ASSERT_TRUE(last);
    EXPECT_EQ(last->GetDisplayWindow(), CanvasOf(page->GetPage(1)));
}

TEST(QzNotebookConnectorTest, TheNewerFamilysProgramCarriesTheSimulationBar)
{
    ConnectorFixture f;
    a2dSmrtPtr<QzDocument> document = MakeDocument(wxS("/tmp/qz-connector/neu.pvz"), true, Controller::newer);
    f.Announce(document.Get());
    QzDocumentViews* page = f.Page();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->GetPageCount(), 2u);
    EXPECT_TRUE(dynamic_cast<QzViewCanvas*>(page->GetPage(0)));
    wxPanel* panel = dynamic_cast<wxPanel*>(page->GetPage(1));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetName(), wxS("panel"));
    ReglerZ7* controller = dynamic_cast<ReglerZ7*>(QzNotebookConnector::GetController(document.Get()));
    ASSERT_TRUE(controller);
    ASSERT_TRUE(controller->m_Simulation.GetToolbar());
    EXPECT_EQ(controller->m_Simulation.GetToolbar()->GetParent(), panel);
    EXPECT_EQ(ShownOn(panel), controller->GetDrawing()->GetRootObject());
}

TEST(QzNotebookConnectorTest, ALibraryGetsItsTitleAndNoPage)
{
    ConnectorFixture f;
    a2dSmrtPtr<QzDocument> library = MakeDocument(wxS("/tmp/qz-connector/elemente.lib"), true, Controller::none);
    library->m_purpose = 2;
    EXPECT_EQ(f.Announce(library.Get()), nullptr);
    EXPECT_EQ(library->GetTitle(), wxS("elemente"));
    EXPECT_EQ(f.Notebook()->GetPageCount(), 0u);
}

// Without the outside scheme or without a controller the view shows the document's
// shown object, else the root drawing's root object; nothing is dereferenced.
TEST(QzNotebookConnectorTest, DrawingsWithoutOutsideSchemeOrControllerShowTheDocumentsObject)
{
    struct Case
    {
        const char* name;
        bool outside;
        bool shownObject;
    } cases[] = {
        { "no outside", false, false },
        { "no outside, shown object", false, true },
        { "no controller", true, false },
        { "no controller, shown object", true, true },
    };
    for (const Case& c : cases)
    {
        ConnectorFixture f;
        a2dSmrtPtr<QzDocument> document = MakeDocument(wxS("/tmp/qz-connector/leer.pvz"), c.outside, Controller::none);
        a2dCanvasObject* root = document->GetDrawing()->GetRootObject();
        a2dCanvasObjectPtr shown = new a2dRect(1, 1, 5, 5);
        if (c.shownObject)
        {
            root->Append(shown.Get());
            document->SetShowObject(shown.Get());
        }
        A2D_EXPECT_NO_ASSERT(f.Announce(document.Get()));
        EXPECT_EQ(QzNotebookConnector::GetController(document.Get()), nullptr) << c.name;
        QzDocumentViews* page = f.Page();
        ASSERT_TRUE(page) << c.name;
        ASSERT_EQ(page->GetPageCount(), 2u) << c.name;
        a2dCanvasObject* fallback = c.shownObject ? shown.Get() : root;
        QzDrawing* outside = QzNotebookConnector::GetOutsideDrawing(document.Get());
        EXPECT_EQ(outside != nullptr, c.outside) << c.name;
        EXPECT_EQ(ShownOn(page->GetPage(0)), outside ? outside->GetRootObject() : fallback) << c.name;
        EXPECT_EQ(ShownOn(page->GetPage(1)), fallback) << c.name;
    }
    EXPECT_EQ(QzNotebookConnector::GetOutsideDrawing(nullptr), nullptr);
    EXPECT_EQ(QzNotebookConnector::GetController(nullptr), nullptr);
}

// A released controller is skipped; the first other one counts.
TEST(QzNotebookConnectorTest, GetControllerSkipsReleasedOnes)
{
    a2dSmrtPtr<QzDocument> document = MakeDocument(wxS("/tmp/qz-connector/zwei.pvz"), true, Controller::older);
    QzDrawing* outside = QzNotebookConnector::GetOutsideDrawing(document.Get());
    ASSERT_TRUE(outside);
    Regler* first = QzNotebookConnector::GetController(document.Get());
    ASSERT_TRUE(first);
    a2dSmrtPtr<KVX500> second = new KVX500(0, 0, wxS("KVX500"), true);
    outside->GetRootObject()->Append(second.Get());
    first->SetRelease(true);
    EXPECT_EQ(QzNotebookConnector::GetController(document.Get()), second.Get());
}

TEST(QzNotebookConnectorTest, WithoutViewTemplateThePageStaysEmptyAndItIsLogged)
{
    ConnectorFixture f(false);
    a2dTest::ClearLogs();
    a2dSmrtPtr<QzDocument> document = MakeDocument(wxS("/tmp/qz-connector/plan.pvz"), true, Controller::older);
    EXPECT_EQ(f.Announce(document.Get()), nullptr);
    ASSERT_EQ(f.Notebook()->GetPageCount(), 1u);
    ASSERT_TRUE(f.Page());
    EXPECT_EQ(f.Page()->GetPageCount(), 0u);
    EXPECT_TRUE(a2dTest::LogContains("No view available for this document in QzNotebookConnector"));
}

TEST(QzNotebookConnectorTest, APostCreateViewWithoutCanvasViewPlacesNothing)
{
    ConnectorFixture f;
    a2dTest::ClearLogs();
    a2dTemplateEvent event(wxEVT_POST_CREATE_VIEW, nullptr, 0, 0);
    f.connector->ProcessEvent(event);
    EXPECT_TRUE(a2dTest::LogContains("document was created, but no view available"));
    EXPECT_EQ(f.Notebook()->GetPageCount(), 0u);
}

// Closing the page: the tools stop, the canvases let their drawing go and the views close.
TEST(QzNotebookConnectorTest, ClosingThePageReleasesTheViews)
{
    ConnectorFixture f;
    a2dSmrtPtr<QzDocument> document = MakeDocument(wxS("/tmp/qz-connector/plan.pvz"), true, Controller::older);
    f.Announce(document.Get());
    QzDocumentViews* page = f.Page();
    ASSERT_TRUE(page);
    std::vector<a2dSmrtPtr<a2dView>> views;
    std::vector<a2dSmrtPtr<a2dDrawingPart>> parts;
    for (size_t i = 0; i < page->GetPageCount(); ++i)
    {
        QzViewCanvas* canvas = CanvasOf(page->GetPage(i));
        ASSERT_TRUE(canvas);
        views.push_back(canvas->GetView());
        parts.push_back(canvas->GetDrawingPart());
        ASSERT_TRUE(parts.back()->GetCanvasToolContr());
        EXPECT_GT(parts.back()->GetCanvasToolContr()->GetToolCount(), 0u);
    }
    f.Notebook()->m_closingPage = true;
    document->CloseViews();
    f.Notebook()->m_closingPage = false;
    for (size_t i = 0; i < views.size(); ++i)
    {
        EXPECT_TRUE(views[i]->IsClosed()) << i;
        EXPECT_EQ(views[i]->GetDisplayWindow(), nullptr) << i;
        if (a2dToolContr* controller = parts[i]->GetCanvasToolContr())
        {
            EXPECT_EQ(controller->GetToolCount(), 0u) << i;
        }
    }
}

// With the English catalogue the sub-pages carry the translations, and each still
// shows its own object: title and comparison both use the translation.
TEST(QzNotebookConnectorTest, TranslatedCaptionsStillChooseTheObjects)
{
    if (wxTranslations::Get())
        GTEST_SKIP() << "a catalogue is installed already";
    // Removed again however the test ends.
    struct Installed
    {
        ~Installed() { wxTranslations::Set(nullptr); }
    } installed;
    wxTranslations* translations = new wxTranslations;
    wxTranslations::Set(translations);
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(wxString(PELVO2_BUILD_ROOT) + "share/locale");
    translations->SetLanguage(wxLANGUAGE_ENGLISH_US);
    ASSERT_TRUE(translations->AddCatalog("pelvo2"));
    {
        ConnectorFixture f;
        a2dSmrtPtr<QzDocument> document = MakeDocument(wxS("/tmp/qz-connector/plan.pvz"), true, Controller::older);
        f.Announce(document.Get());
        QzDocumentViews* page = f.Page();
        ASSERT_TRUE(page);
        ASSERT_EQ(page->GetPageCount(), 2u);
        EXPECT_EQ(page->GetPageText(0), wxS("Hydraulics"));
        EXPECT_EQ(page->GetPageText(1), wxS("Programming"));
        Regler* controller = QzNotebookConnector::GetController(document.Get());
        ASSERT_TRUE(controller);
        EXPECT_EQ(ShownOn(page->GetPage(0)), QzNotebookConnector::GetOutsideDrawing(document.Get())->GetRootObject());
        EXPECT_EQ(ShownOn(page->GetPage(1)), controller->GetDrawing()->GetRootObject());
    }
}

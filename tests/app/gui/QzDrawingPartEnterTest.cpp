// Entering a drawing window with a library element waiting in the main frame: taken
// only by a window of its drawing kind whose view is active; a plain element is
// dragged in for the page's controller; a carrier of one controller is merged into
// a controller of its family (one undo takes it all back), inserts nothing into
// another family, and a carrier of several objects is dragged in on the hydraulic
// scheme only; a cancelled conflict wizard inserts nothing.
#include "testsupport/a2dTestSupport.h"

#include "FrameApp.h"
#include "Kvx300/KVX300.h"
#include "Kvx500/KVX500.h"
#include "Mavo.h"
#include "QzDocument.h"
#include "QzDragMultiNewTool.h"
#include "QzDrawing.h"
#include "QzDrawingPart.h"
#include "QzHabitat.h"
#include "QzMaster12.h"
#include "QzModule.h"
#include "QzNotebookConnector.h"
#include "QzView.h"
#include "QzViewCanvas.h"
#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDragNewTool.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dStToolContr.h"
#include "general/a2dCommand.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

namespace
{
struct GlobalHabitatKeeper
{
    GlobalHabitatKeeper() : saved(a2dCanvasGlobals->GetHabitat()) {}
    ~GlobalHabitatKeeper() { a2dCanvasGlobals->SetHabitat(saved.Get()); }
    a2dSmrtPtr<a2dHabitat> saved;
};

class WizardAnswer : public a2dUiRunner
{
public:
    WizardAnswer() : m_previous(a2dGeneralGlobal::SetUiRunner(this)) {}
    ~WizardAnswer() override { a2dGeneralGlobal::SetUiRunner(m_previous); }
    int ShowModal(wxDialog&) override
    {
        ++shown;
        return answer;
    }
    int shown = 0;
    int answer = wxID_CANCEL;

private:
    a2dUiRunner* m_previous;
};

QzPasteSlot Slot(int typ, const char* bez)
{
    QzPasteSlot slot;
    slot.m_Typ = typ;
    slot.m_Bez = bez;
    return slot;
}

// A library carrier as the library panel builds it: an instance of a template
// cameleon whose diagram holds the objects.
a2dSmrtPtr<a2dCameleonInst> Carrier(const std::vector<a2dCanvasObject*>& objects)
{
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon(wxS("element"), 0, 0, GetHabitatKvx());
    cameleon->SetTemplate(true);
    a2dDiagram* diagram = cameleon->GetDiagram(true);
    for (a2dCanvasObject* object : objects)
        diagram->GetDrawing()->GetRootObject()->Append(object);
    return new a2dCameleonInst(0, 0, diagram);
}

// A newer-family controller with two blocks in its program and one used input.
a2dSmrtPtr<KVX500> SourceController(const char* input)
{
    a2dSmrtPtr<KVX500> source = new KVX500(0, 0, wxS("KVX500"), true);
    source->GetDrawing()->GetRootObject()->Append(new a2dRect(0, 0, 10, 10));
    source->GetDrawing()->GetRootObject()->Append(new a2dRect(20, 0, 10, 10));
    source->GetIOs().Get(k500IOs::kindEingaenge) = { Slot(1, input) };
    return source;
}

// The main frame's menus assert outside the application; only its pending element
// matters here.
FrameApp* MakeFrame()
{
    a2dTest::AssertScope menus;
    return new FrameApp;
}

// The main frame and one drawing window showing drawing, built by the connector.
struct EnterFixture
{
    GlobalHabitatKeeper keepHabitat;
    FrameApp* frame = MakeFrame();
    QzNotebookConnector connector;
    a2dSmrtPtr<QzDocument> document = new QzDocument;
    a2dSmrtPtr<QzView> view = new QzView;
    a2dSmrtPtr<QzDrawingPart> part = new QzDrawingPart(600, 400);
    QzViewCanvas* canvas = nullptr;
    a2dDrawing* drawing;

    explicit EnterFixture(a2dDrawing* shown) : drawing(shown)
    {
        SetMainFrame(frame);
        connector.SetFrame(frame, frame->GetNotebook());
        view->SetDocument(document.Get());
        canvas = connector.CreateViewCanvas(view.Get(), part.Get(), drawing->GetRootObject(), frame);
        frame->Show();
        if (a2dRestrictionEngine* engine = drawing->GetHabitat()->GetRestrictionEngine())
            engine->SetSnap(false);
    }
    ~EnterFixture()
    {
        if (a2dToolContr* controller = part->GetCanvasToolContr())
            controller->PopAllTools(true);
        view->SetClosed();
        SetMainFrame(nullptr);
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }

    void Park(a2dCanvasObject* element, const a2dDrawingId& id)
    {
        frame->m_pendingElement = element;
        frame->m_pendingDrawingId = id;
    }
    // The enter event as the window delivers it; answers whether it was handled.
    bool Enter()
    {
        wxMouseEvent event(wxEVT_ENTER_WINDOW);
        event.SetEventObject(canvas);
        return canvas->GetEventHandler()->ProcessEvent(event);
    }
    // At the device point (x, y) of the window.
    void Mouse(wxEventType type, int x, int y)
    {
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = y;
        event.SetEventObject(canvas);
        canvas->GetEventHandler()->ProcessEvent(event);
    }
    void Place(int x, int y)
    {
        Mouse(wxEVT_MOTION, x, y);
        Mouse(wxEVT_LEFT_DOWN, x, y);
        Mouse(wxEVT_LEFT_UP, x, y);
    }
    a2dBaseTool* Top() const { return part->GetCanvasToolContr()->GetFirstTool(); }
    size_t Count() const
    {
        size_t count = 0;
        for (const a2dCanvasObjectPtr& child : *drawing->GetRootObject()->GetChildObjectList())
            if (child && !child->GetRelease() && !child->GetToolOwned())
                ++count;
        return count;
    }
};
} // namespace

TEST(QzDrawingPartEnter, TakenOnlyByTheActiveViewOfItsKindPlainElementForThePageController)
{
    a2dSmrtPtr<KVX500> target = new KVX500(0, 0, wxS("KVX500"), true);
    EnterFixture f(target->GetDrawing());
    a2dSmrtPtr<Mavo> element = new Mavo;
    element->Append(new a2dRect(0, 0, 10, 10));

    // Kind of the hydraulic scheme: the program window leaves it waiting.
    f.Park(element.Get(), a2dDrawingId_physical());
    f.view->Activate(true);
    EXPECT_FALSE(f.Enter());
    EXPECT_EQ(f.frame->m_pendingElement.Get(), element.Get());

    // Its kind, but an inactive view: waits, and the event ends here.
    f.Park(element.Get(), a2dDrawingId_Kvx500());
    f.view->Activate(false);
    EXPECT_TRUE(f.Enter());
    EXPECT_EQ(f.frame->m_pendingElement.Get(), element.Get());
    EXPECT_TRUE(dynamic_cast<QzMaster12*>(f.Top()));

    f.view->Activate(true);
    f.Enter();
    EXPECT_EQ(f.frame->m_pendingElement.Get(), nullptr);
    EXPECT_EQ(f.frame->m_pendingDrawingId.GetId(), a2dDrawingId_Kvx500().GetId());
    // It belongs to the page's controller before it is placed.
    EXPECT_EQ(element->GetRegler(), target.Get());
    a2dDragNewTool* tool = dynamic_cast<a2dDragNewTool*>(f.Top());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetTemplateObject(), element.Get());
    EXPECT_TRUE(tool->GetOneShot());
    EXPECT_TRUE(tool->GetCentreOnPointer());
    EXPECT_EQ(tool->GetStroke().GetColour(), wxColour(255, 0, 0));
    EXPECT_EQ(tool->GetFill().GetColour(), wxColour(192, 255, 255));
    EXPECT_EQ(tool->GetSnapSourceFeatures(), 0u);

    const size_t before = f.Count();
    f.Place(200, 150);
    EXPECT_EQ(f.Count(), before + 1);

    // An element with pins snaps by its pins.
    a2dSmrtPtr<a2dRect> pinned = new a2dRect(0, 0, 10, 10);
    pinned->AddPin(wxS("in"), 0, 5, 0, a2dPinClass::Standard);
    f.Park(pinned.Get(), a2dDrawingId_Kvx500());
    f.Enter();
    a2dDragNewTool* pinTool = dynamic_cast<a2dDragNewTool*>(f.Top());
    ASSERT_NE(pinTool, nullptr);
    EXPECT_EQ(pinTool->GetSnapSourceFeatures(), 0x400u);
}

TEST(QzDrawingPartEnter, CarrierOfOneControllerMergesAndOneUndoRestores)
{
    a2dSmrtPtr<KVX500> target = new KVX500(0, 0, wxS("KVX500"), true);
    target->GetIOs().Get(k500IOs::kindEingaenge) = { QzPasteSlot(), Slot(1, "Rücklauf") };
    const k500IOs before = target->GetIOs();
    a2dSmrtPtr<KVX500> source = SourceController("Vorlauf");
    EnterFixture f(target->GetDrawing());
    f.view->Activate(true);
    f.Park(Carrier({ source.Get() }).Get(), a2dDrawingId_Kvx500());
    f.Enter();

    EXPECT_EQ(f.frame->m_pendingElement.Get(), nullptr);
    EXPECT_TRUE(source->m_Transient);
    QzDragMultiNewTool* tool = dynamic_cast<QzDragMultiNewTool*>(f.Top());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetSourceController(), source.Get());
    EXPECT_EQ(tool->GetTargetController(), target.Get());
    EXPECT_EQ(tool->GetNewObjects().size(), 2u);
    // Merged at once, inside the tool's open group.
    EXPECT_EQ(target->GetIOs().Get(k500IOs::kindEingaenge), (QzPasteSlots{ Slot(1, "Vorlauf"), Slot(1, "Rücklauf") }));
    ASSERT_NE(tool->GetCommandGroup(), nullptr);
    EXPECT_EQ(tool->GetCommandGroup()->GetGroupName(), "paste objects and merge IOs");

    const size_t objects = f.Count();
    f.Place(250, 150);
    EXPECT_EQ(f.Count(), objects + 2);
    a2dCanvasCommandProcessor* processor = target->GetDrawing()->GetCanvasCommandProcessor();
    processor->Undo();
    EXPECT_EQ(f.Count(), objects);
    EXPECT_EQ(target->GetIOs(), before);
}

TEST(QzDrawingPartEnter, CarrierOfTheOtherFamilyOrOfSeveralObjectsInsertsNothingOnAProgramPage)
{
    struct Case
    {
        const char* name;
        bool olderPage;
        bool several;
    };
    for (const Case& c : { Case{ "newer carrier on an older page", true, false },
                           Case{ "several objects on a program page", false, true } })
    {
        SCOPED_TRACE(c.name);
        a2dSmrtPtr<Regler> target;
        if (c.olderPage)
            target = new KVX300(0, 0, wxS("KVX300"), true);
        else
            target = new KVX500(0, 0, wxS("KVX500"), true);
        a2dSmrtPtr<KVX500> source = SourceController("Vorlauf");
        std::vector<a2dCanvasObject*> objects = { source.Get() };
        if (c.several)
            objects.push_back(new a2dRect(50, 0, 10, 10));
        EnterFixture f(target->GetDrawing());
        f.view->Activate(true);
        f.Park(Carrier(objects).Get(), target->GetDrawing()->GetDrawingId());
        const size_t count = f.Count();
        f.Enter();
        EXPECT_EQ(f.frame->m_pendingElement.Get(), nullptr);
        EXPECT_TRUE(dynamic_cast<QzMaster12*>(f.Top()));
        EXPECT_EQ(f.Count(), count);
        EXPECT_FALSE(target->GetDrawing()->GetCanvasCommandProcessor()->CanUndo());
    }
}

TEST(QzDrawingPartEnter, SeveralObjectsFollowTogetherOnTheHydraulicScheme)
{
    a2dSmrtPtr<QzDrawing> scheme = new QzDrawing(wxS("Hydraulik"), GetHabitatOutKvx());
    scheme->SetDrawingId(a2dDrawingId_physical());
    EnterFixture f(scheme.Get());
    f.view->Activate(true);
    a2dSmrtPtr<KVX500> controller = SourceController("Vorlauf");
    f.Park(Carrier({ controller.Get(), new a2dRect(5000, 0, 1000, 1000) }).Get(), a2dDrawingId_physical());
    f.Enter();
    QzDragMultiNewTool* tool = dynamic_cast<QzDragMultiNewTool*>(f.Top());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetNewObjects().size(), 2u);
    EXPECT_EQ(tool->GetSourceController(), nullptr);
    EXPECT_EQ(tool->GetTargetController(), nullptr);
    EXPECT_EQ(tool->GetCommandGroup(), nullptr);
    const size_t count = f.Count();
    f.Place(300, 200);
    EXPECT_EQ(f.Count(), count + 2);
}

TEST(QzDrawingPartEnter, CancelledWizardLeavesThePage)
{
    WizardAnswer runner;
    a2dSmrtPtr<KVX500> target = new KVX500(0, 0, wxS("KVX500"), true);
    target->GetIOs().Get(k500IOs::kindEingaenge) = { Slot(1, "Rücklauf") };
    target->GetFunktionen().Add(1);
    const k500IOs before = target->GetIOs();
    a2dSmrtPtr<KVX500> source = SourceController("Vorlauf");
    source->GetFunktionen().Add(1);
    EnterFixture f(target->GetDrawing());
    f.view->Activate(true);
    f.Park(Carrier({ source.Get() }).Get(), a2dDrawingId_Kvx500());
    const size_t count = f.Count();
    f.Enter();
    EXPECT_EQ(runner.shown, 1);
    EXPECT_EQ(f.frame->m_pendingElement.Get(), nullptr);
    EXPECT_TRUE(dynamic_cast<QzMaster12*>(f.Top()));
    EXPECT_EQ(f.Count(), count);
    EXPECT_EQ(target->GetIOs(), before);
    EXPECT_FALSE(target->GetDrawing()->GetCanvasCommandProcessor()->CanUndo());
    // The source's renumbering stays.
    EXPECT_EQ(source->GetFunktionen().GetEintraege()[0].m_Id, 2);
}

TEST(QzDrawingPartEnter, OlderFamilyCarrierMergesAfterTheWizardIsFinished)
{
    WizardAnswer runner;
    runner.answer = wxID_OK;
    a2dSmrtPtr<KVX300> target = new KVX300(0, 0, wxS("KVX300"), true);
    target->GetIOs().m_Eingaenge = { Slot(1, "Rücklauf"), QzPasteSlot() };
    target->GetFunktionen().Add(1);
    const k300IOs before = target->GetIOs();
    a2dSmrtPtr<KVX300> source = new KVX300(0, 0, wxS("KVX300"), true);
    source->GetDrawing()->GetRootObject()->Append(new a2dRect(0, 0, 10, 10));
    source->GetIOs().m_Eingaenge = { Slot(1, "Vorlauf") };
    source->GetFunktionen().Add(1);
    EnterFixture f(target->GetDrawing());
    f.view->Activate(true);
    f.Park(Carrier({ source.Get() }).Get(), a2dDrawingId_Kvx300());
    f.Enter();

    EXPECT_EQ(runner.shown, 1);
    EXPECT_TRUE(source->m_Transient);
    EXPECT_EQ(source->GetFunktionen().GetEintraege()[0].m_Id, 2);
    QzDragMultiNewTool* tool = dynamic_cast<QzDragMultiNewTool*>(f.Top());
    ASSERT_NE(tool, nullptr);
    // Input 1 is taken: the wizard's answer puts the pasted one on the free input 2.
    EXPECT_EQ(target->GetIOs().m_Eingaenge, (QzPasteSlots{ Slot(1, "Rücklauf"), Slot(1, "Vorlauf") }));
    const size_t count = f.Count();
    f.Place(250, 150);
    EXPECT_EQ(f.Count(), count + 1);
    target->GetDrawing()->GetCanvasCommandProcessor()->Undo();
    EXPECT_EQ(f.Count(), count);
    EXPECT_EQ(target->GetIOs(), before);
}

TEST(QzDrawingPartEnter, NothingWaitingLetsTheEventPass)
{
    a2dSmrtPtr<KVX500> target = new KVX500(0, 0, wxS("KVX500"), true);
    EnterFixture f(target->GetDrawing());
    f.view->Activate(true);
    EXPECT_FALSE(f.Enter());
    EXPECT_TRUE(dynamic_cast<QzMaster12*>(f.Top()));
}

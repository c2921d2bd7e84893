// The central processor's own commands: closing documents drawings first, the
// enabling rules of its items, the display switches and the page setup taken from a
// drawing.
#include "testsupport/a2dTestSupport.h"

#include "ConfigPelvo.h"
#include "QzCommandProcessor.h"
#include "QzDisplaySwitches.h"
#include "QzDocument.h"
#include "QzDrawing.h"
#include "QzDrawingPart.h"
#include "QzPageSetupDialogData.h"
#include "QzMaster12.h"
#include "QzMaster3.h"
#include "Regler.h"
#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasMenuItems.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dMasterDrawBase.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dStToolContr.h"
#include "docview/a2dDocumentEvent.h"

#include <wx/cmndata.h>
#include <wx/paper.h>

namespace
{

a2dSmrtPtr<QzDocument> Document(int purpose, bool refuses)
{
    a2dSmrtPtr<QzDocument> document = new QzDocument;
    document->m_purpose = purpose;
    if (refuses)
        document->Bind(wxEVT_CLOSE_DOCUMENT, [](a2dCloseDocumentEvent& event) {
            if (event.CanVeto())
                event.Veto();
        });
    return document;
}

bool Holds(QzCommandProcessor& processor, a2dDocument* document)
{
    for (const auto& open : processor.GetDocuments())
        if (open.Get() == document)
            return true;
    return false;
}

struct UpdateState
{
    bool enabled;
    bool checked;
    bool enableSet;
    bool checkSet;
    bool handled;
};

UpdateState Update(QzCommandProcessor& processor, int id)
{
    wxUpdateUIEvent event(id);
    event.Enable(true);
    event.Check(true);
    const bool handled = processor.ProcessEvent(event);
    return { event.GetEnabled(), event.GetChecked(), event.GetSetEnabled(), event.GetSetChecked(), handled };
}

void Menu(QzCommandProcessor& processor, const a2dMenuIdItem& item)
{
    wxCommandEvent event(wxEVT_MENU, item.GetId());
    processor.ProcessEvent(event);
}

} // namespace

TEST(QzCommandProcessorClose, ARefusingDrawingStopsAllAndARefusingLibraryOnlyAnswersFalse)
{
    {
        QzCommandProcessor processor;
        a2dSmrtPtr<QzDocument> library = Document(2, false);
        a2dSmrtPtr<QzDocument> first = Document(1, true);
        a2dSmrtPtr<QzDocument> second = Document(1, false);
        processor.AddDocument(library.Get());
        processor.AddDocument(first.Get());
        processor.AddDocument(second.Get());
        EXPECT_FALSE(processor.CloseDocuments(false));
        // The drawing after the refusing one and the library, which comes last, stay.
        EXPECT_TRUE(Holds(processor, first.Get()));
        EXPECT_TRUE(Holds(processor, second.Get()));
        EXPECT_TRUE(Holds(processor, library.Get()));
        EXPECT_EQ(processor.GetCurrentDocument(), second.Get());
        // Force closes them all.
        EXPECT_TRUE(processor.CloseDocuments(true));
        EXPECT_TRUE(processor.GetDocuments().empty());
    }
    {
        QzCommandProcessor processor;
        a2dSmrtPtr<QzDocument> library = Document(2, true);
        a2dSmrtPtr<QzDocument> later = Document(2, false);
        a2dSmrtPtr<QzDocument> drawing = Document(1, false);
        processor.AddDocument(library.Get());
        processor.AddDocument(later.Get());
        processor.AddDocument(drawing.Get());
        processor.SetCurrentDocument(library.Get());
        EXPECT_FALSE(processor.CloseDocuments(false));
        EXPECT_FALSE(Holds(processor, drawing.Get()));
        EXPECT_FALSE(Holds(processor, later.Get()));
        EXPECT_TRUE(Holds(processor, library.Get()));
        EXPECT_EQ(processor.GetCurrentDocument(), nullptr);
        EXPECT_EQ(processor.GetCurrentView(), nullptr);
        processor.CloseDocuments(true);
    }
}

TEST(QzCommandProcessorClose, CloseAllThroughTheMenuClosesTheDrawings)
{
    QzCommandProcessor processor;
    a2dSmrtPtr<QzDocument> drawing = Document(1, false);
    a2dSmrtPtr<QzDocument> library = Document(2, false);
    processor.AddDocument(drawing.Get());
    processor.AddDocument(library.Get());
    Menu(processor, a2dDocumentCommandProcessor::CmdMenu_FileCloseAll());
    EXPECT_TRUE(processor.GetDocuments().empty());
}

TEST(QzCommandProcessorUpdate, CloseAndSaveAsFollowTheDocumentsOpen)
{
    QzCommandProcessor processor;
    const int close = a2dDocumentCommandProcessor::CmdMenu_FileClose().GetId();
    const int saveAs = a2dDocumentCommandProcessor::CmdMenu_FileSaveAs().GetId();
    const int closeAll = a2dDocumentCommandProcessor::CmdMenu_FileCloseAll().GetId();
    for (int id : { close, saveAs, closeAll })
        EXPECT_FALSE(Update(processor, id).enabled) << id;

    a2dSmrtPtr<QzDocument> drawing = Document(1, false);
    a2dSmrtPtr<QzDocument> library = Document(2, false);
    processor.AddDocument(drawing.Get());
    processor.AddDocument(library.Get());
    // A library is current: no closing or saving it under a new name.
    EXPECT_FALSE(Update(processor, close).enabled);
    EXPECT_FALSE(Update(processor, saveAs).enabled);
    EXPECT_TRUE(Update(processor, closeAll).enabled);
    processor.SetCurrentDocument(drawing.Get());
    EXPECT_TRUE(Update(processor, close).enabled);
    EXPECT_TRUE(Update(processor, saveAs).enabled);
    processor.CloseDocuments(true);
}

namespace
{

// A master tool as the modes push them; the program's masters derive alike.
class TestMaster : public a2dMasterDrawBase
{
public:
    using a2dMasterDrawBase::a2dMasterDrawBase;
};

struct ActivePartTest : ::testing::Test
{
    void SetUp() override
    {
        ConfigPelvo::Create();
        drawing = new a2dDrawing;
        part = new QzDrawingPart(100, 100);
        part->SetShowObject(drawing->GetRootObject());
        a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
        controller = new a2dStToolContr(part.Get());
    }
    void TearDown() override
    {
        controller->PopAllTools(true);
        a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
        ConfigPelvo::Destroy();
    }

    QzDisplaySwitchesKeeper switches;
    a2dSmrtPtr<a2dDrawing> drawing;
    a2dSmrtPtr<QzDrawingPart> part;
    a2dSmrtPtr<a2dStToolContr> controller;
    QzCommandProcessor processor;
};

} // namespace

TEST_F(ActivePartTest, UpdateRulesOfTheItems)
{
    using P = QzCommandProcessor;
    QzShowPageNumbers = true;
    QzShowPageGrid = false;
    QzShowDrawingGrid = true;
    a2dSmrtPtr<TestMaster> master = new TestMaster(controller.Get());
    master->SetInitiatingMenu(&P::CmdMenu_PushTool_Ma1());
    controller->PushTool(master.Get());

    struct Case
    {
        int id;
        bool enabled;
        bool checked;
    };
    // With a part but no canvas document: the document items are disabled, the
    // switches show their flags and keep the enabled state the event carried.
    const Case withPart[] = {
        { P::CmdMenu_PageText().GetId(), true, true },
        { P::CmdMenu_PageGrid().GetId(), true, false },
        { P::CmdMenu_SnapGridFineCoarse().GetId(), true, true },
        { P::CmdMenu_SwitchLateConnect().GetId(), true, false },
        { P::CmdMenu_PushTool_Ma1().GetId(), true, true },
        { P::CmdMenu_PushTool_MaSymbol1().GetId(), true, true },
        { P::CmdMenu_PushTool_Ma2().GetId(), true, false },
        { P::CmdMenu_PushTool_Ma3().GetId(), true, false },
        { P::CmdMenu_PushTool_MaSymbol3().GetId(), true, false },
        { P::CmdMenu_PushTool_QzPort().GetId(), true, false },
        { P::CmdMenu_ShowDiagramQz().GetId(), true, true },
        { P::CmdMenu_QzPrintDrawing().GetId(), false, true },
        { P::CmdMenu_QzPrintSetup().GetId(), false, true },
        { P::CmdMenu_ImageExport().GetId(), false, true },
        { CmdMenu_Selected_SetExtStyle().GetId(), false, true },
        { 6000, false, true },
        { 6009, false, true },
        { CmdMenu_Selected_Delete().GetId(), false, true },
    };
    for (const Case& c : withPart)
    {
        const UpdateState state = Update(processor, c.id);
        EXPECT_TRUE(state.handled) << c.id;
        EXPECT_EQ(state.enabled, c.enabled) << c.id;
        EXPECT_EQ(state.checked, c.checked) << c.id;
    }
    // A selected child enables deleting.
    a2dSmrtPtr<a2dRect> rect = new a2dRect(0, 0, 10, 10);
    drawing->Append(rect.Get());
    rect->SetSelected(true);
    EXPECT_TRUE(Update(processor, CmdMenu_Selected_Delete().GetId()).enabled);
    // 6004 has no rule here: not disabled for want of a document.
    EXPECT_TRUE(Update(processor, 6004).enabled);

    controller->PopAllTools(true);
    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    const int withoutPart[] = {
        P::CmdMenu_PageText().GetId(),         P::CmdMenu_SnapGridFineCoarse().GetId(),
        P::CmdMenu_SwitchLateConnect().GetId(), P::CmdMenu_PushTool_Ma1().GetId(),
        P::CmdMenu_PushTool_Ma3().GetId(),     P::CmdMenu_PushTool_ElectricPort().GetId(),
    };
    for (int id : withoutPart)
    {
        const UpdateState state = Update(processor, id);
        EXPECT_FALSE(state.enabled) << id;
        EXPECT_FALSE(state.checked) << id;
    }
    EXPECT_FALSE(Update(processor, P::CmdMenu_ShowDiagramQz().GetId()).enabled);
    EXPECT_FALSE(Update(processor, CmdMenu_Selected_Delete().GetId()).enabled);

    // A drawing part of the kit's own kind: the program's items are off, the
    // selection mode stays.
    a2dSmrtPtr<a2dDrawingPart> plain = new a2dDrawingPart(50, 50);
    plain->SetShowObject(drawing->GetRootObject());
    a2dCanvasGlobals->SetActiveDrawingPart(plain.Get());
    for (int id : {P::CmdMenu_PageText().GetId(), P::CmdMenu_SwitchLateConnect().GetId(),
                   P::CmdMenu_PushTool_Ma2().GetId(), P::CmdMenu_PushTool_WaterPort().GetId()})
    {
        const UpdateState state = Update(processor, id);
        EXPECT_FALSE(state.enabled) << id;
        EXPECT_FALSE(state.checked) << id;
    }
    for (int id : {P::CmdMenu_QzPrintSetup().GetId(), P::CmdMenu_QzPrintDrawing().GetId(),
                   P::CmdMenu_ImageExport().GetId(), P::CmdMenu_ShowDiagramQz().GetId()})
        EXPECT_FALSE(Update(processor, id).enabled) << id;
    EXPECT_TRUE(Update(processor, P::CmdMenu_PushTool_Ma1().GetId()).enabled);
    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
}

TEST_F(ActivePartTest, SnapGridToggledTwiceRestoresGridAndSettings)
{
    a2dHabitat* habitat = a2dCanvasGlobals->GetHabitat();
    a2dSmrtPtr<a2dRestrictionEngine> previous = habitat->GetRestrictionEngine();
    a2dSmrtPtr<a2dRestrictionEngine> engine = new a2dRestrictionEngine;
    habitat->SetRestrictionEngine(engine.Get());
    // As the start-up leaves it: coarse grid on.
    engine->SetSnapGrid(a2dDistance(1.0), a2dDistance(1.0));
    QzShowDrawingGrid = true;
    const a2dDistance gridX = engine->GetSnapGridX();
    const a2dDistance gridY = engine->GetSnapGridY();
    ConfigPelvo* config = ConfigPelvo::Get();
    config->m_showDrawingGrid = true;

    Menu(processor, QzCommandProcessor::CmdMenu_SnapGridFineCoarse());
    EXPECT_FALSE(QzShowDrawingGrid);
    EXPECT_FALSE(config->m_showDrawingGrid);
    EXPECT_DOUBLE_EQ(engine->GetSnapGridX().GetNumber(), 0.1);
    EXPECT_DOUBLE_EQ(engine->GetSnapGridY().GetNumber(), 0.1);

    Menu(processor, QzCommandProcessor::CmdMenu_SnapGridFineCoarse());
    EXPECT_TRUE(QzShowDrawingGrid);
    EXPECT_TRUE(config->m_showDrawingGrid);
    EXPECT_DOUBLE_EQ(engine->GetSnapGridX().GetNumber(), gridX.GetNumber());
    EXPECT_DOUBLE_EQ(engine->GetSnapGridY().GetNumber(), gridY.GetNumber());
    habitat->SetRestrictionEngine(previous.Get());
}

TEST_F(ActivePartTest, PageNumbersAndPageGridAreStoredInTheSettings)
{
    QzShowPageNumbers = true;
    QzShowPageGrid = true;
    Menu(processor, QzCommandProcessor::CmdMenu_PageText());
    Menu(processor, QzCommandProcessor::CmdMenu_PageGrid());
    EXPECT_FALSE(QzShowPageNumbers);
    EXPECT_FALSE(QzShowPageGrid);
    EXPECT_FALSE(ConfigPelvo::Get()->m_showPageNumbers);
    EXPECT_FALSE(ConfigPelvo::Get()->m_showPageGrid);

    // Without an active part nothing changes.
    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    Menu(processor, QzCommandProcessor::CmdMenu_PageText());
    EXPECT_FALSE(QzShowPageNumbers);
}

TEST_F(ActivePartTest, LateConnectChangesTheTopMasterNowAndLaterMastersThroughTheFlag)
{
    EXPECT_FALSE(processor.GetLateConnect());
    a2dSmrtPtr<TestMaster> master = new TestMaster(controller.Get());
    master->SetLateConnect(false);
    controller->PushTool(master.Get());
    Menu(processor, QzCommandProcessor::CmdMenu_SwitchLateConnect());
    EXPECT_TRUE(processor.GetLateConnect());
    EXPECT_TRUE(master->GetLateConnect());

    // No master on top: only the flag changes, for the masters pushed later.
    controller->PopAllTools(true);
    Menu(processor, QzCommandProcessor::CmdMenu_SwitchLateConnect());
    EXPECT_FALSE(processor.GetLateConnect());
    EXPECT_TRUE(master->GetLateConnect());
}

TEST(QzPageSetupFromDrawing, PaperBySizeElseTheNamedPaperElseUnchanged)
{
    a2dSmrtPtr<QzDrawing> drawing = new QzDrawing;
    drawing->m_orientation = 2;
    drawing->m_marginTopLeft = wxPoint(11, 12);
    drawing->m_marginBottomRight = wxPoint(13, 14);

    struct Case
    {
        double width, height;
        wxPaperSize before;
        wxPaperSize after;
        wxSize size;
    };
    const Case cases[] = {
        { 210, 297, wxPAPER_LETTER, wxPAPER_A4, wxSize(210, 297) },
        { 297, 420, wxPAPER_A4, wxPAPER_A3, wxSize(297, 420) },
        // No paper of that size: the paper the data names.
        { 123, 77, wxPAPER_A3, wxPAPER_A3, wxSize(297, 420) },
        // Nothing named either: paper and size as they were.
        { 123, 77, wxPAPER_NONE, wxPAPER_NONE, wxSize(55, 66) },
    };
    for (const Case& c : cases)
    {
        wxPageSetupDialogData data;
        data.GetPrintData().SetPaperId(c.before);
        data.SetPaperSize(wxSize(55, 66));
        data.GetPrintData().SetPaperId(c.before);
        drawing->m_pageWidth = c.width;
        drawing->m_pageHeight = c.height;
        QzPageSetupFromDrawing(*drawing, data);
        EXPECT_EQ(data.GetPrintData().GetPaperId(), c.after) << c.width;
        EXPECT_EQ(data.GetPaperSize(), c.size) << c.width;
        EXPECT_EQ(data.GetPrintData().GetOrientation(), wxLANDSCAPE);
        EXPECT_EQ(data.GetMarginTopLeft(), wxPoint(11, 12));
        EXPECT_EQ(data.GetMarginBottomRight(), wxPoint(13, 14));
    }

    // The program's data also takes the page grid and the header and footer positions.
    drawing->m_pagesX = 3;
    drawing->m_pagesY = 5;
    drawing->m_headerPosition = 41;
    drawing->m_footerPosition = 42;
    drawing->m_pageWidth = 210;
    drawing->m_pageHeight = 297;
    QzPageSetupDialogData data;
    QzPageSetupFromDrawing(*drawing, data);
    EXPECT_EQ(data.m_pagesX, 3);
    EXPECT_EQ(data.m_pagesY, 5);
    EXPECT_EQ(data.m_headerPosition, 41);
    EXPECT_EQ(data.m_footerPosition, 42);
    EXPECT_EQ(data.GetPrintData().GetPaperId(), wxPAPER_A4);
}

TEST_F(ActivePartTest, ModesPushTheirMasterWithItsSwitches)
{
    using P = QzCommandProcessor;
    struct Case
    {
        const a2dMenuIdItem& command;
        bool edit;             // QzMaster3, else QzMaster12
        const a2dMenuIdItem& carried;
        bool wiring;
        bool nodeMode;
        // Items checked afterwards besides the command's own.
        int twin;
    };
    const Case cases[] = {
        { P::CmdMenu_PushTool_Ma1(), false, P::CmdMenu_PushTool_Ma1(), true, false, P::CmdMenu_PushTool_MaSymbol1().GetId() },
        { P::CmdMenu_PushTool_Ma2(), false, P::CmdMenu_PushTool_Ma2(), true, true, 0 },
        { P::CmdMenu_PushTool_Ma3(), true, P::CmdMenu_PushTool_Ma3(), true, false, P::CmdMenu_PushTool_MaSymbol3().GetId() },
        { P::CmdMenu_PushTool_MaSymbol1(), false, P::CmdMenu_PushTool_Ma1(), false, false, P::CmdMenu_PushTool_Ma1().GetId() },
        { P::CmdMenu_PushTool_MaSymbol3(), true, P::CmdMenu_PushTool_Ma3(), false, false, P::CmdMenu_PushTool_Ma3().GetId() },
    };
    Menu(processor, P::CmdMenu_SwitchLateConnect());
    const bool lateConnect = processor.GetLateConnect();
    for (const Case& c : cases)
    {
        // A tool above the master goes as well.
        controller->PushTool(new TestMaster(controller.Get()));
        Menu(processor, c.command);
        a2dBaseTool* top = controller->GetFirstTool();
        ASSERT_NE(top, nullptr) << c.command.GetIdName();
        a2dMasterDrawBase* master = dynamic_cast<a2dMasterDrawBase*>(top);
        ASSERT_NE(master, nullptr);
        EXPECT_EQ(dynamic_cast<QzMaster3*>(top) != nullptr, c.edit) << c.command.GetIdName();
        EXPECT_EQ(top->GetInitiatingMenu(), &c.carried) << c.command.GetIdName();
        EXPECT_TRUE(master->GetStyleEditOnDClick());
        EXPECT_TRUE(master->GetModalStyleDialog());
        EXPECT_TRUE(master->GetEscapeStopsTool());
        EXPECT_EQ(master->GetLateConnect(), lateConnect);
        EXPECT_EQ(master->GetWiring(), c.wiring) << c.command.GetIdName();
        if (QzMaster12* master12 = dynamic_cast<QzMaster12*>(top))
        {
            EXPECT_EQ(master12->GetNodeMode(), c.nodeMode) << c.command.GetIdName();
        }
        EXPECT_TRUE(Update(processor, c.command.GetId()).checked) << c.command.GetIdName();
        if (c.twin)
        {
            EXPECT_TRUE(Update(processor, c.twin).checked) << c.command.GetIdName();
        }
    }

    // Without a stack tool controller nothing is pushed.
    controller->PopAllTools(true);
    a2dSmrtPtr<a2dDrawingPart> bare = new a2dDrawingPart(50, 50);
    a2dCanvasGlobals->SetActiveDrawingPart(bare.Get());
    Menu(processor, P::CmdMenu_PushTool_Ma1());
    EXPECT_EQ(controller->GetFirstTool(), nullptr);
    a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
}

namespace
{

class AnswerRunner : public a2dUiRunner
{
public:
    int MessageBox(const wxString& message, const wxString& caption, long, wxWindow*) override
    {
        m_messages.push_back(caption + ": " + message);
        return m_answer;
    }
    std::vector<wxString> m_messages;
    int m_answer = wxNO;
};

} // namespace

TEST_F(ActivePartTest, ShowDiagramByTheOwnerOfTheDrawing)
{
    AnswerRunner runner;
    a2dUiRunner* previous = a2dGeneralGlobal::SetUiRunner(&runner);
    using P = QzCommandProcessor;

    // A controller's drawing: back to its whole diagram.
    a2dSmrtPtr<Regler> regler = new Regler;
    a2dSmrtPtr<a2dDrawing> program = new a2dDrawing;
    program->SetParent(regler.Get());
    a2dSmrtPtr<a2dRect> rect = new a2dRect(0, 0, 10, 10);
    program->Append(rect.Get());
    part->SetShowObject(rect.Get());
    Menu(processor, P::CmdMenu_ShowDiagramQz());
    EXPECT_EQ(part->GetShowObject(), program->GetRootObject());
    EXPECT_TRUE(runner.m_messages.empty());
    program->SetParent(nullptr);

    // A cameleon's symbol: its diagram, created only when the user says yes.
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon(wxS("pumpe"));
    a2dSymbol* symbol = cameleon->GetSymbol(true);
    ASSERT_NE(symbol, nullptr);
    a2dCanvasObject* symbolRoot = symbol->GetDrawing()->GetRootObject();
    for (int answer : { wxNO, wxCANCEL })
    {
        part->SetShowObject(symbolRoot);
        runner.m_answer = answer;
        Menu(processor, P::CmdMenu_ShowDiagramQz());
        EXPECT_EQ(part->GetShowObject(), symbolRoot);
        EXPECT_EQ(cameleon->GetDiagram(false), nullptr);
    }
    ASSERT_EQ(runner.m_messages.size(), 2u);
    EXPECT_EQ(runner.m_messages[0], wxString("Diagram Creation: No Diagram found, Create it?:"));
    runner.m_answer = wxYES;
    Menu(processor, P::CmdMenu_ShowDiagramQz());
    a2dDiagram* diagram = cameleon->GetDiagram(false);
    ASSERT_NE(diagram, nullptr);
    EXPECT_EQ(part->GetShowObject(), diagram->GetDrawing()->GetRootObject());
    // Its diagram exists now: shown without asking.
    part->SetShowObject(symbolRoot);
    Menu(processor, P::CmdMenu_ShowDiagramQz());
    EXPECT_EQ(part->GetShowObject(), diagram->GetDrawing()->GetRootObject());
    EXPECT_EQ(runner.m_messages.size(), 3u);

    // Anything else: told so.
    part->SetShowObject(drawing->GetRootObject());
    Menu(processor, P::CmdMenu_ShowDiagramQz());
    EXPECT_EQ(runner.m_messages.back(), wxString("Set View: Does not contain appearance asked for"));
    EXPECT_EQ(part->GetShowObject(), drawing->GetRootObject());

    a2dGeneralGlobal::SetUiRunner(previous);
}

namespace
{

class CountingRunner : public a2dUiRunner
{
public:
    int ShowModal(wxDialog&) override
    {
        ++m_dialogs;
        return wxID_CANCEL;
    }
    wxString FileSelector(const wxString&, const wxString&, const wxString&, const wxString&, const wxString&, int,
                          wxWindow*) override
    {
        ++m_dialogs;
        return wxEmptyString;
    }
    int m_dialogs = 0;
};

} // namespace

TEST_F(ActivePartTest, ImageExportNeedsACanvasDocument)
{
    CountingRunner runner;
    a2dUiRunner* previous = a2dGeneralGlobal::SetUiRunner(&runner);
    Menu(processor, QzCommandProcessor::CmdMenu_ImageExport());
    EXPECT_EQ(runner.m_dialogs, 0);

    a2dSmrtPtr<QzDocument> document = Document(1, false);
    processor.AddDocument(document.Get());
    Menu(processor, QzCommandProcessor::CmdMenu_ImageExport());
    EXPECT_GE(runner.m_dialogs, 1);
    processor.CloseDocuments(true);
    a2dGeneralGlobal::SetUiRunner(previous);
}

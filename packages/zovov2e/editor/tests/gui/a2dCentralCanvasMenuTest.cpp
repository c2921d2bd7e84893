// The central processor's own canvas menu commands: preconditions, the dialogs shown
// and hidden in turn, the writer options, the export commands and the file selector.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvas.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasMenuItems.h"
#include "canvas/a2dCanvasObjectFlags.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/LayerPropertiesDialog.h"
#include "canvas/a2dLayerOrderDlg.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dFollowLinkDocDrawCam.h"
#include "canvas/a2dLinkTool.h"
#include "canvas/a2dMasterTagGroups3Link.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dToolContr.h"
#include "docview/a2dDocumentTemplate.h"
#include "docview/a2dDocviewGlobal.h"
#include "editor/a2dCanvasDocument.h"
#include "editor/a2dCanvasDocumentIOHandlerImage.h"
#include "editor/a2dCanvasObjectsDocDialog.h"
#include "editor/a2dCanvasView.h"
#include "editor/a2dCentralCanvasCommandProcessor.h"
#include "editor/a2dCentralCanvasCommands.h"
#include "editor/a2dCentralCanvasMenuItems.h"
#include "general/a2dCommandException.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dMenuIdItem.h"
#include "general/a2dPathList.h"
#include "general/a2dUiRunner.h"

#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/listbox.h>
#include <wx/clrpicker.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace
{
// Answers file selectors, message boxes and modal dialogs from queues.
class MenuRunner : public a2dUiRunner
{
public:
    struct FileRequest
    {
        wxString message, dir, extension, wildcard;
        int flags = 0;
    };
    wxString FileSelector(const wxString& message, const wxString& defaultDir, const wxString&,
                          const wxString& defaultExtension, const wxString& wildcard, int flags,
                          wxWindow*) override
    {
        m_files.push_back({ message, defaultDir, defaultExtension, wildcard, flags });
        if (m_fileAnswers.empty())
            return wxString();
        const wxString answer = m_fileAnswers.front();
        m_fileAnswers.pop_front();
        return answer;
    }
    int MessageBox(const wxString& message, const wxString& caption, long style, wxWindow*) override
    {
        m_messages.push_back(message);
        m_captions.push_back(caption);
        m_styles.push_back(style);
        return wxOK;
    }
    int ShowModal(wxDialog& dialog) override
    {
        m_modalTitles.push_back(dialog.GetTitle());
        return m_modal ? m_modal(dialog) : wxID_CANCEL;
    }
    // Plays the user's part in a modal dialog when set.
    std::function<int(wxDialog&)> m_modal;
    size_t Asked() const { return m_files.size() + m_messages.size() + m_modalTitles.size(); }

    std::deque<wxString> m_fileAnswers;
    std::vector<FileRequest> m_files;
    std::vector<wxString> m_messages, m_captions;
    std::vector<long> m_styles;
    std::vector<wxString> m_modalTitles;
};

class OtherDocument : public a2dDocument
{
};

// The central processor as document manager with a canvas document shown through a
// canvas view in a canvas window, whose drawing part is the active one.
struct MenuScene
{
    a2dSmrtPtr<a2dDocumentCommandProcessor> previous = a2dTheDocviewGlobal->GetDocviewCommandProcessor();
    a2dDrawingPart* previousPart = a2dCanvasGlobals->GetActiveDrawingPart();
    a2dUiRunner* previousRunner = nullptr;
    MenuRunner runner;
    a2dSmrtPtr<a2dCentralCanvasCommandProcessor> central = new a2dCentralCanvasCommandProcessor;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "menu");
    a2dCanvas* canvas = nullptr;
    a2dSmrtPtr<a2dCanvasDocument> document = new a2dCanvasDocument;
    a2dSmrtPtr<a2dCanvasView> view = new a2dCanvasView;
    a2dHabitat* habitat = a2dCanvasGlobals->GetHabitat();
    bool flags[4];

    MenuScene()
    {
        a2dTheDocviewGlobal->SetDocviewCommandProcessor(central.Get());
        previousRunner = a2dGeneralGlobal::SetUiRunner(&runner);
        a2dRect* rect = new a2dRect(0, 0, 200, 100);
        rect->SetFill(a2dFill(*wxRED));
        document->GetDrawing()->GetRootObject()->Append(rect);
        canvas = new a2dCanvas(frame, wxID_ANY, wxDefaultPosition, wxSize(200, 100));
        canvas->SetDrawing(document->GetDrawing());
        view->SetDocument(document.Get());
        view->SetDisplayWindow(canvas);
        central->SetCurrentView(view.Get());
        central->SetCurrentDocument(document.Get());
        a2dCanvasGlobals->SetActiveDrawingPart(Part());
        flags[0] = habitat->GetGdsIoSaveTextAsPolygon();
        flags[1] = habitat->GetKeyIoSaveTextAsPolygon();
        flags[2] = habitat->GetGdsIoSaveFromView();
        flags[3] = habitat->GetKeyIoSaveFromView();
        a2dTheGeneralGlobal->ClearErrors();
        a2dTest::ClearLogs();
    }
    ~MenuScene()
    {
        habitat->SetGdsIoSaveTextAsPolygon(flags[0]);
        habitat->SetKeyIoSaveTextAsPolygon(flags[1]);
        habitat->SetGdsIoSaveFromView(flags[2]);
        habitat->SetKeyIoSaveFromView(flags[3]);
        a2dCanvasGlobals->SetActiveDrawingPart(previousPart);
        central->ClearCurrentView(nullptr);
        central->DestroyDialogs();
        view->SetClosed();
        frame->Destroy();
        a2dGeneralGlobal::SetUiRunner(previousRunner);
        a2dTheDocviewGlobal->SetDocviewCommandProcessor(previous.Get());
        wxTheApp->ProcessIdle();
    }
    a2dDrawingPart* Part() const { return canvas->GetDrawingPart(); }
    // Sends the menu command; answers whether it was passed on.
    bool Menu(const a2dMenuIdItem& item)
    {
        wxCommandEvent event(wxEVT_MENU, item.GetId());
        central->ProcessEvent(event);
        return event.GetSkipped();
    }
    bool HabitatFlagsUnchanged() const
    {
        return habitat->GetGdsIoSaveTextAsPolygon() == flags[0] && habitat->GetKeyIoSaveTextAsPolygon() == flags[1] &&
               habitat->GetGdsIoSaveFromView() == flags[2] && habitat->GetKeyIoSaveFromView() == flags[3];
    }
};

// The 35 ids that OnMenu carries out itself (the other three are passed on).
std::vector<const a2dMenuIdItem*> OwnItems()
{
    return { &CmdMenu_ChangeCentralStyle(), &CmdMenu_GdsIoSaveTextAsPolygon(), &CmdMenu_KeyIoSaveTextAsPolygon(),
             &CmdMenu_SetGdsIoSaveFromView(), &CmdMenu_SetKeyIoSaveFromView(), &CmdMenu_SaveLayers(),
             &CmdMenu_SaveLayersHome(), &CmdMenu_SaveLayersLastDir(), &CmdMenu_SaveLayersCurrentDir(),
             &CmdMenu_LoadLayers(), &CmdMenu_LoadLayersHome(), &CmdMenu_LoadLayersLastDir(),
             &CmdMenu_LoadLayersCurrentDir(), &CmdMenu_GdsIoSaveFromView(), &CmdMenu_KeyIoSaveFromView(),
             &CmdMenu_SetLayersProperty(), &CmdMenu_ShowDlgLayers(), &CmdMenu_ShowDlgLayersDocument(),
             &CmdMenu_ShowDlgLayersGlobal(), &CmdMenu_ShowDlgLayerOrderDocument(),
             &CmdMenu_ShowDlgLayerOrderGlobal(), &CmdMenu_ShowDlgStructureDocument(),
             &CmdMenu_ShowDlgStructureDocumentModal(), &CmdMenu_ViewAsImage_Png(), &CmdMenu_ViewAsImage_Bmp(),
             &CmdMenu_DocumentAsImage_Png(), &CmdMenu_DocumentAsImage_Bmp(), &CmdMenu_ViewAsSvg(),
             &CmdMenu_PushTool_Link_OneShot(), &CmdMenu_PushTool_Link(), &CmdMenu_PushTool_FollowLinkDocDrawCam(),
             &CmdMenu_PushTool_Master3Link(), &CmdMenu_CreateViewSelected(),
             &a2dDocumentCommandProcessor::CmdMenu_FileImport(), &a2dDocumentCommandProcessor::CmdMenu_FileExport() };
}
} // namespace

TEST(a2dCentralCanvasMenuTest, AMissingPreconditionDropsEveryCommandSilently)
{
    MenuScene scene;
    wxWindow* plain = new wxWindow(scene.frame, wxID_ANY);
    a2dSmrtPtr<OtherDocument> other = new OtherDocument;
    a2dSmrtPtr<a2dCanvasDocument> lone = new a2dCanvasDocument;
    struct Case
    {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        { "no current document", [&] {
             scene.central->ClearCurrentView(nullptr);
             scene.central->SetCurrentDocument(nullptr);
         } },
        { "a document of another class", [&] {
             scene.central->ClearCurrentView(nullptr);
             scene.central->SetCurrentDocument(other.Get());
         } },
        { "a canvas document without a view", [&] {
             scene.central->ClearCurrentView(nullptr);
             scene.central->SetCurrentDocument(lone.Get());
         } },
        { "a view on a window that is not a canvas", [&] {
             scene.view->SetDisplayWindow(plain);
             scene.central->SetCurrentView(scene.view.Get());
             scene.central->SetCurrentDocument(scene.document.Get());
         } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.arrange();
        for (const a2dMenuIdItem* item : OwnItems())
        {
            SCOPED_TRACE(item->GetIdName().utf8_string());
            EXPECT_FALSE(scene.Menu(*item));
        }
        EXPECT_EQ(scene.runner.Asked(), 0u);
        EXPECT_TRUE(scene.HabitatFlagsUnchanged());
        EXPECT_EQ(scene.central->GetLayerDialog(), nullptr);
        EXPECT_EQ(scene.central->GetLayerOrderDialog(), nullptr);
        EXPECT_EQ(scene.central->GetStructureDialog(), nullptr);
        EXPECT_TRUE(a2dTest::Logs().empty());
    }
    scene.view->SetDisplayWindow(scene.canvas);
}

TEST(a2dCentralCanvasMenuTest, TheDialogsAreShownAndHiddenInTurnAndStayTheSame)
{
    MenuScene scene;
    EXPECT_FALSE(scene.Menu(CmdMenu_ShowDlgLayersDocument()));
    wxDialog* layers = scene.central->GetLayerDialog();
    ASSERT_NE(layers, nullptr);
    EXPECT_TRUE(layers->IsShown());
    EXPECT_EQ(layers->GetTitle(), "Layer of Document");
    EXPECT_EQ(layers->GetName(), "Layer_Properties_Dialog");
    scene.Menu(CmdMenu_ShowDlgLayersDocument());
    EXPECT_FALSE(layers->IsShown());
    scene.Menu(CmdMenu_ShowDlgLayersDocument());
    EXPECT_TRUE(layers->IsShown());
    // Global while shown hides the same dialog rather than switching it.
    scene.Menu(CmdMenu_ShowDlgLayersGlobal());
    EXPECT_EQ(scene.central->GetLayerDialog(), layers);
    EXPECT_FALSE(layers->IsShown());
    scene.Menu(CmdMenu_ShowDlgLayers());
    EXPECT_TRUE(layers->IsShown());

    scene.Menu(CmdMenu_ShowDlgLayerOrderDocument());
    wxDialog* order = scene.central->GetLayerOrderDialog();
    ASSERT_NE(order, nullptr);
    EXPECT_NE(order, layers);
    EXPECT_TRUE(order->IsShown());
    EXPECT_EQ(order->GetName(), "layer_order_dlg");
    scene.Menu(CmdMenu_ShowDlgLayerOrderGlobal());
    EXPECT_EQ(scene.central->GetLayerOrderDialog(), order);
    EXPECT_FALSE(order->IsShown());

    scene.Menu(CmdMenu_ShowDlgStructureDocument());
    ASSERT_NE(scene.central->GetStructureDialog(), nullptr);
    EXPECT_TRUE(scene.central->IsStructureDialogShown());
    EXPECT_EQ(scene.central->GetStructureDialog()->GetTitle(), "Choose Canvas Object");
    scene.Menu(CmdMenu_ShowDlgStructureDocument());
    EXPECT_FALSE(scene.central->IsStructureDialogShown());

    // The modal one runs through the UI runner and is gone afterwards.
    scene.Menu(CmdMenu_ShowDlgStructureDocumentModal());
    ASSERT_EQ(scene.runner.m_modalTitles.size(), 1u);
    EXPECT_EQ(scene.runner.m_modalTitles[0], "Choose Canvas Object");
}

TEST(a2dCentralCanvasMenuTest, WriterOptionsToggleTheHabitatWithoutGdsTemplates)
{
    MenuScene scene;
    const bool text = scene.habitat->GetGdsIoSaveTextAsPolygon();
    scene.Menu(CmdMenu_GdsIoSaveTextAsPolygon());
    EXPECT_EQ(scene.habitat->GetGdsIoSaveTextAsPolygon(), !text);
    const bool keyText = scene.habitat->GetKeyIoSaveTextAsPolygon();
    scene.Menu(CmdMenu_KeyIoSaveTextAsPolygon());
    EXPECT_EQ(scene.habitat->GetKeyIoSaveTextAsPolygon(), !keyText);

    struct Case
    {
        const a2dMenuIdItem& item;
        bool (a2dHabitat::*get)() const;
    } cases[] = {
        { CmdMenu_SetGdsIoSaveFromView(), &a2dHabitat::GetGdsIoSaveFromView },
        { CmdMenu_GdsIoSaveFromView(), &a2dHabitat::GetGdsIoSaveFromView },
        { CmdMenu_SetKeyIoSaveFromView(), &a2dHabitat::GetKeyIoSaveFromView },
        { CmdMenu_KeyIoSaveFromView(), &a2dHabitat::GetKeyIoSaveFromView },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.item.GetIdName().utf8_string());
        const bool before = (scene.habitat->*c.get)();
        scene.Menu(c.item);
        EXPECT_EQ((scene.habitat->*c.get)(), !before);
        scene.Menu(c.item);
        EXPECT_EQ((scene.habitat->*c.get)(), before);
    }
    EXPECT_EQ(a2dTheGeneralGlobal->GetErrors().size(), 0u);
}

TEST(a2dCentralCanvasMenuTest, SetFontIsPassedOnAndSetLayersPropertyIsTaken)
{
    MenuScene scene;
    a2dCanvasCommandProcessor* drawing = scene.document->GetDrawing()->GetCanvasCommandProcessor();
    int reached = 0;
    auto count = [&](wxCommandEvent&) { ++reached; };
    drawing->Bind(wxEVT_MENU, count, CmdMenu_SetFont().GetId());
    drawing->Bind(wxEVT_MENU, count, CmdMenu_SetLayersProperty().GetId());
    wxCommandEvent font(wxEVT_MENU, CmdMenu_SetFont().GetId());
    scene.central->ProcessEvent(font);
    EXPECT_EQ(reached, 1);
    wxCommandEvent layers(wxEVT_MENU, CmdMenu_SetLayersProperty().GetId());
    EXPECT_TRUE(scene.central->ProcessEvent(layers));
    EXPECT_EQ(reached, 1);
}

TEST(a2dCentralCanvasMenuTest, ANewViewWithoutASelectedChildSaysSo)
{
    MenuScene scene;
    EXPECT_FALSE(scene.Menu(CmdMenu_CreateViewSelected()));
    ASSERT_EQ(scene.runner.m_messages.size(), 1u);
    EXPECT_EQ(scene.runner.m_messages[0], "unable to view selected");
    EXPECT_EQ(scene.runner.m_captions[0], "create view");
    EXPECT_EQ(scene.runner.m_styles[0], wxOK | wxICON_INFORMATION);
}

TEST(a2dCentralCanvasMenuTest, TheLinkingMasterToolIsNotPushedOnAPlainController)
{
    MenuScene scene;
    a2dSmrtPtr<a2dToolContr> controller = new a2dToolContr(scene.Part());
    scene.Part()->SetCanvasToolContr(controller.Get());
    scene.Menu(CmdMenu_PushTool_Master3Link());
    EXPECT_EQ(controller->GetFirstTool(), nullptr);
    scene.Part()->SetCanvasToolContr(nullptr);
}

TEST(a2dCentralCanvasMenuTest, TheLinkRowsPushTheirToolsOnTheActiveStackController)
{
    MenuScene scene;
    a2dSmrtPtr<a2dStToolContr> controller = new a2dStToolContr(scene.Part());
    scene.Part()->SetCanvasToolContr(controller.Get());

    EXPECT_FALSE(scene.Menu(CmdMenu_PushTool_Link()));
    a2dLinkTool* link = dynamic_cast<a2dLinkTool*>(controller->GetFirstTool());
    ASSERT_TRUE(link);
    EXPECT_FALSE(link->GetOneShot());

    EXPECT_FALSE(scene.Menu(CmdMenu_PushTool_Link_OneShot()));
    a2dLinkTool* oneShot = dynamic_cast<a2dLinkTool*>(controller->GetFirstTool());
    ASSERT_TRUE(oneShot);
    EXPECT_NE(oneShot, link);
    EXPECT_TRUE(oneShot->GetOneShot());

    EXPECT_FALSE(scene.Menu(CmdMenu_PushTool_Master3Link()));
    a2dMasterTagGroups3Link* master = dynamic_cast<a2dMasterTagGroups3Link*>(controller->GetFirstTool());
    ASSERT_TRUE(master);
    EXPECT_TRUE(master->GetStyleEditOnDClick());
    EXPECT_TRUE(master->GetModalStyleDialog());
    EXPECT_TRUE(master->GetEditOnShiftDClick());
    EXPECT_FALSE(scene.Menu(CmdMenu_PushTool_FollowLinkDocDrawCam()));
    EXPECT_TRUE(dynamic_cast<a2dFollowLinkDocDrawCam*>(controller->GetFirstTool()));
    EXPECT_EQ(controller->GetToolCount(), 4u);
    EXPECT_EQ(scene.runner.Asked(), 0u);

    // Without an active part nothing is pushed.
    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    scene.Menu(CmdMenu_PushTool_Link());
    EXPECT_EQ(controller->GetToolCount(), 4u);

    controller->PopAllTools(true);
    scene.Part()->SetCanvasToolContr(nullptr);
}

TEST(a2dCentralCanvasMenuTest, EveryGetterMakesOneItemOfItsOwnName)
{
    std::set<int> ids;
#define A2D_CHECK_CENTRAL_ITEM(name)                                  \
    EXPECT_EQ(&name(), &name());                                      \
    EXPECT_EQ(name().GetIdName(), wxS(#name));                        \
    EXPECT_TRUE(ids.insert(name().GetId()).second) << #name;
    A2D_CENTRAL_CANVAS_MENU_ITEMS(A2D_CHECK_CENTRAL_ITEM)
#undef A2D_CHECK_CENTRAL_ITEM
    EXPECT_EQ(ids.size(), 31u);
}

TEST(a2dCentralCanvasMenuTest, CommandsAreMadeByNameOnAnObjectRecordAndTheExportsNeedAFile)
{
    for (const char* name : { "a2dCommand_GdsIoSaveTextAsPolygon", "a2dCommand_KeyIoSaveTextAsPolygon",
                              "a2dCommand_GdsIoSaveFromView", "a2dCommand_KeyIoSaveFromView",
                              "a2dCommand_ViewAsImage", "a2dCommand_ViewAsSvg" })
    {
        SCOPED_TRACE(name);
        wxClassInfo* info = wxClassInfo::FindClass(name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetBaseClass1(), wxCLASSINFO(a2dObject));
    }
    std::unique_ptr<wxObject> gds(wxCreateDynamicObject("a2dCommand_GdsIoSaveFromView"));
    auto* fromView = dynamic_cast<a2dCommand_GdsIoSaveFromView*>(gds.get());
    ASSERT_NE(fromView, nullptr);
    EXPECT_TRUE(fromView->GetOnOff());
    EXPECT_FALSE(fromView->CanUndo());
    EXPECT_EQ(fromView->GetCommandId()->GetName(), "GdsIoSaveFromView");

    for (const char* name : { "a2dCommand_ViewAsSvg", "a2dCommand_ViewAsImage" })
    {
        SCOPED_TRACE(name);
        try
        {
            std::unique_ptr<wxObject> made(wxCreateDynamicObject(name));
            ADD_FAILURE() << "made without a file";
        }
        catch (const a2dCommandException& error)
        {
            EXPECT_EQ(error.GetMessage(), "file argument must be set");
        }
    }
    EXPECT_EQ(a2dCommandId::GetCommandByName("ShowDlg").GetName(), "ShowDlg");
    EXPECT_EQ(a2dCommandId::GetCommandByName("ViewAsImage").GetName(), "ViewAsImage");
}

TEST(a2dCentralCanvasMenuTest, SaveFromViewUndoneRestoresAndSettersAnswerTheHabitat)
{
    MenuScene scene;
    a2dSmrtPtr<a2dCommand_GdsIoSaveFromView> command = new a2dCommand_GdsIoSaveFromView(true);
    EXPECT_TRUE(scene.central->Submit(command.Get(), true));
    EXPECT_TRUE(command->Undo());
    EXPECT_TRUE(command->GetOnOff());
    a2dSmrtPtr<a2dCommand_GdsIoSaveTextAsPolygon> text = new a2dCommand_GdsIoSaveTextAsPolygon(false);
    EXPECT_TRUE(scene.central->Submit(text.Get(), true));
    EXPECT_FALSE(text->Undo());
    EXPECT_TRUE(scene.HabitatFlagsUnchanged());

    for (bool stored : { false, true })
    {
        scene.habitat->SetGdsIoSaveFromView(stored);
        scene.habitat->SetKeyIoSaveFromView(!stored);
        EXPECT_EQ(scene.central->SetGdsIoSaveFromView(!stored), stored);
        EXPECT_EQ(scene.central->SetKeyIoSaveFromView(stored), !stored);
        EXPECT_EQ(scene.habitat->GetGdsIoSaveFromView(), stored);
    }
    EXPECT_TRUE(scene.central->SetGdsIoSaveTextAsPolygon(true));
    EXPECT_TRUE(scene.habitat->GetGdsIoSaveTextAsPolygon());
    EXPECT_TRUE(scene.central->SetKeyIoSaveTextAsPolygon(false));
    EXPECT_FALSE(scene.habitat->GetKeyIoSaveTextAsPolygon());
}

TEST(a2dCentralCanvasMenuTest, ExportsAnswerTheSaveAndReportAFailedOne)
{
    MenuScene scene;
    a2dTest::TempDir dir;
    const wxString missing = dir.File(wxS("nicht/da.png"));
    struct Case
    {
        const char* what;
        std::function<a2dCommand*()> make;
        bool saved;
        int error;
    } cases[] = {
        { "image", [&] { return new a2dCommand_ViewAsImage(a2dCommand_ViewAsImage::Args().file(dir.File("v.png"))); },
          true, a2dError_NoError.GetErrorCode() },
        { "image into a missing directory",
          [&] { return new a2dCommand_ViewAsImage(a2dCommand_ViewAsImage::Args().file(missing)); }, false,
          a2dError_SaveFile.GetErrorCode() },
        { "svg into a missing directory",
          [&] { return new a2dCommand_ViewAsSvg(a2dCommand_ViewAsSvg::Args().file(dir.File("nicht/da.svg"))); },
          false, a2dError_SaveFile.GetErrorCode() },
        { "svg without a name", [&] { return new a2dCommand_ViewAsSvg(a2dCommand_ViewAsSvg::Args().file("")); },
          false, a2dError_NotSpecified.GetErrorCode() },
        { "a name from code with an undefined variable",
          [&] { return new a2dCommand_ViewAsSvg(a2dCommand_ViewAsSvg::Args().file("@{gibtsnicht}/a.svg")); },
          false, a2dError_CouldNotEvaluatePath.GetErrorCode() },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        a2dTheGeneralGlobal->ClearErrors();
        a2dSmrtPtr<a2dCommand> command = c.make();
        {
            a2dTest::AssertScope asserts;
            EXPECT_FALSE(command->Do()) << "without a processor";
            EXPECT_TRUE(asserts.Saw(wxS("wxStaticCast() used incorrectly")));
        }
        command = c.make();
        scene.central->Submit(command.Get(), false);
        a2dTheGeneralGlobal->ClearErrors();
        EXPECT_EQ(command->Do(), c.saved);
        EXPECT_EQ(a2dTheGeneralGlobal->GetLastErrorCode(), c.error);
    }
    EXPECT_TRUE(wxFileExists(dir.File("v.png")));

    // Not a canvas document: false, nothing reported.
    a2dSmrtPtr<OtherDocument> other = new OtherDocument;
    scene.central->ClearCurrentView(nullptr);
    scene.central->SetCurrentDocument(other.Get());
    a2dTheGeneralGlobal->ClearErrors();
    a2dSmrtPtr<a2dCommand> svg = new a2dCommand_ViewAsSvg(a2dCommand_ViewAsSvg::Args().file(dir.File("x.svg")));
    scene.central->Submit(svg.Get(), false);
    EXPECT_FALSE(svg->Do());
    EXPECT_EQ(a2dTheGeneralGlobal->GetErrors().size(), 0u);
}

TEST(a2dCentralCanvasMenuTest, ChosenFileNamesAreTakenAsTheyAreNamesFromCodeExpand)
{
    MenuScene scene;
    a2dTest::TempDir dir;
    a2dSmrtPtr<a2dLayers> layers = new a2dLayers;
    scene.document->SetLayerSetup(layers.Get());
    const wxString odd = dir.File(wxS("lagen$HOME%x@{y}.cvg"));
    scene.runner.m_fileAnswers.push_back(odd);
    scene.Menu(CmdMenu_SaveLayersCurrentDir());
    ASSERT_EQ(scene.runner.m_files.size(), 1u);
    EXPECT_EQ(scene.runner.m_files[0].message, "Give Name of output Layer file");
    EXPECT_EQ(scene.runner.m_files[0].wildcard, "*.cvg");
    EXPECT_EQ(scene.runner.m_files[0].flags, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    EXPECT_TRUE(wxFileExists(odd));
    EXPECT_FALSE(a2dTest::LogContains(wxS("Could not expand")));

    scene.runner.m_fileAnswers.push_back(odd);
    scene.Menu(CmdMenu_LoadLayersCurrentDir());
    EXPECT_EQ(scene.runner.m_files[1].message, "Give Name of input Layer file");
    EXPECT_EQ(scene.runner.m_files[1].flags, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    EXPECT_NE(scene.document->GetLayerSetup(), layers.Get());
    EXPECT_NE(scene.document->GetLayerSetup(), nullptr);

    const wxString picture = dir.File(wxS("bild$1%.png"));
    scene.runner.m_fileAnswers.push_back(picture);
    scene.Menu(CmdMenu_DocumentAsImage_Png());
    EXPECT_EQ(scene.runner.m_files[2].message, "Give Name of output PNG file");
    EXPECT_EQ(scene.runner.m_files[2].dir, "");
    EXPECT_TRUE(wxFileExists(picture));

    const wxString svg = dir.File(wxS("plan$2@x.svg"));
    scene.runner.m_fileAnswers.push_back(svg);
    scene.Menu(CmdMenu_ViewAsSvg());
    EXPECT_EQ(scene.runner.m_files[3].message, "Give Name of output SVG file");
    EXPECT_EQ(scene.runner.m_files[3].flags, wxFD_SAVE);
    EXPECT_NE(a2dTest::ReadBytes(svg).find("<svg"), std::string::npos);

    // A cancelled selector: the operation reports the empty name, sent to the log.
    a2dTest::ClearLogs();
    scene.Menu(CmdMenu_ViewAsImage_Bmp());
    EXPECT_TRUE(a2dTest::LogContains(wxS("not in :.")));
    EXPECT_EQ(a2dTheGeneralGlobal->GetErrors().size(), 0u);

    // Names from code still expand.
    a2dTheGeneralGlobal->ClearErrors();
    EXPECT_FALSE(a2dCanvasDocument::SaveLayers(scene.document.Get(), wxFileName(wxS("@{gibtsnicht}/l.cvg"))));
    EXPECT_EQ(a2dTheGeneralGlobal->GetLastErrorCode(), a2dError_CouldNotEvaluatePath.GetErrorCode());
}

TEST(a2dCentralCanvasMenuTest, TheFileSelectorExpandsItsDirectoryOrWarnsWithoutAsking)
{
    MenuScene scene;
    a2dTheGeneralGlobal->SetVariableString(wxS("menuTestDir"), wxS("/tmp/anlagen"));
    scene.runner.m_fileAnswers.push_back(wxS("/tmp/a$b.cvg"));
    EXPECT_EQ(scene.central->AskFile("m", wxS("@{menuTestDir}"), "", "*.cvg", "*.cvg", wxFD_OPEN), "/tmp/a$b.cvg");
    ASSERT_EQ(scene.runner.m_files.size(), 1u);
    EXPECT_EQ(scene.runner.m_files[0].dir, "/tmp/anlagen");
    EXPECT_EQ(scene.central->AskFile("m"), "");
    EXPECT_EQ(scene.runner.m_files[1].dir, "");

    a2dTheGeneralGlobal->ClearErrors();
    EXPECT_EQ(scene.central->AskFile("m", wxS("@{gibtsnicht}")), "");
    EXPECT_EQ(scene.runner.m_files.size(), 2u);
    ASSERT_EQ(a2dTheGeneralGlobal->GetErrors().size(), 1u);
    EXPECT_TRUE(a2dTheGeneralGlobal->GetLastError().IsWarning());
    EXPECT_EQ(a2dTheGeneralGlobal->GetLastErrorCode(), a2dError_CouldNotEvaluatePath.GetErrorCode());
}

TEST(a2dCentralCanvasMenuTest, ImportAndExportHandTheViewsPartToTheTemplatesImageHandlers)
{
    MenuScene scene;
    a2dSmrtPtr<a2dCanvasDocumentIOHandlerImageIn> reader = new a2dCanvasDocumentIOHandlerImageIn;
    a2dSmrtPtr<a2dCanvasDocumentIOHandlerImageOut> writer = new a2dCanvasDocumentIOHandlerImageOut;
    a2dSmrtPtr<a2dDocumentTemplate> images =
        new a2dDocumentTemplate(wxS("Bild"), wxS("*.png"), wxEmptyString, wxS("png"), wxS("a2dCanvasDocument"),
                                CLASSINFO(a2dCanvasDocument), nullptr,
                                a2dTemplateFlagSet::IMPORT | a2dTemplateFlagSet::EXPORT | a2dTemplateFlagSet::VISIBLE,
                                reader.Get(), writer.Get());
    scene.central->AssociateDocTemplate(images.Get());
    ASSERT_NE(scene.Part()->GetShowObject(), nullptr);

    scene.Menu(a2dDocumentCommandProcessor::CmdMenu_FileImport());
    EXPECT_EQ(reader->GetDrawingPart(), scene.Part());
    scene.Menu(a2dDocumentCommandProcessor::CmdMenu_FileExport());
    EXPECT_EQ(writer->GetShowObject(), scene.Part()->GetShowObject());
    EXPECT_EQ(writer->GetBorder(), 5);
    EXPECT_TRUE(writer->GetBorderInPercent());
    reader->SetDrawingPart(nullptr);
    writer->SetShowObject(nullptr);
    scene.central->DisassociateDocTemplate(images.Get());
}

TEST(a2dCentralCanvasMenuTest, EachLayerFileItemStartsTheSelectorInItsOwnFolder)
{
    MenuScene scene;
    a2dTheGeneralGlobal->SetVariableString(wxS("layerFileApplication"), wxS("/tmp/menuTestLayers/application"));
    a2dTheGeneralGlobal->SetVariableString(wxS("lastLayerFileSavePath"), wxS("/tmp/menuTestLayers/last"));
    a2dTheGeneralGlobal->SetVariableString(wxS("layerFileSavePath"), wxS("/tmp/menuTestLayers/home"));
    wxString current = wxS("./");
    a2dPathList paths;
    ASSERT_TRUE(paths.ExpandPath(current));
    const struct
    {
        const a2dMenuIdItem* item;
        wxString dir;
    } cases[] = {
        { &CmdMenu_SaveLayers(), wxS("/tmp/menuTestLayers/application") },
        { &CmdMenu_SaveLayersLastDir(), wxS("/tmp/menuTestLayers/last") },
        { &CmdMenu_SaveLayersHome(), wxS("/tmp/menuTestLayers/home") },
        { &CmdMenu_SaveLayersCurrentDir(), current },
        { &CmdMenu_LoadLayers(), wxS("/tmp/menuTestLayers/application") },
        { &CmdMenu_LoadLayersLastDir(), wxS("/tmp/menuTestLayers/last") },
        { &CmdMenu_LoadLayersHome(), wxS("/tmp/menuTestLayers/home") },
        { &CmdMenu_LoadLayersCurrentDir(), current },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.item->GetIdName().utf8_string());
        const size_t asked = scene.runner.m_files.size();
        scene.Menu(*c.item);
        ASSERT_EQ(scene.runner.m_files.size(), asked + 1);
        EXPECT_EQ(scene.runner.m_files.back().dir, c.dir);
    }
}

namespace
{
const LayerPropertiesDialog::Row* RowOf(const LayerPropertiesDialog& dialog, wxUint16 layer)
{
    for (const LayerPropertiesDialog::Row& row : dialog.GetRows())
        if (row.layer == layer)
            return &row;
    return nullptr;
}
} // namespace

TEST(a2dCentralCanvasMenuTest, TheLayerDialogShowsTheTableLoadedAtEachShowingAndWritesItsRowsBack)
{
    MenuScene scene;
    a2dSmrtPtr<a2dLayers> layers = new a2dLayers;
    layers->SetName(3, "pumps");
    layers->SetVisible(3, false);
    layers->SetSelectable(3, true);
    layers->SetFill(3, a2dFill(*wxGREEN));
    layers->SetStroke(3, a2dStroke(*wxBLUE));
    scene.document->SetLayerSetup(layers.Get());

    scene.Menu(CmdMenu_ShowDlgLayersDocument());
    LayerPropertiesDialog* dialog = dynamic_cast<LayerPropertiesDialog*>(scene.central->GetLayerDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetLayers(), layers.Get());
    const LayerPropertiesDialog::Row* row = RowOf(*dialog, 3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name->GetValue(), "pumps");
    EXPECT_FALSE(row->visible->GetValue());
    EXPECT_TRUE(row->selectable->GetValue());
    EXPECT_EQ(row->fill->GetColour(), *wxGREEN);
    EXPECT_EQ(row->stroke->GetColour(), *wxBLUE);

    // Hidden, the table changes; shown again, the dialog reloads it.
    scene.Menu(CmdMenu_ShowDlgLayersDocument());
    layers->SetName(3, "valves");
    layers->SetVisible(3, true);
    layers->SetSelectable(3, false);
    layers->SetFill(3, a2dFill(*wxRED));
    scene.Menu(CmdMenu_ShowDlgLayersDocument());
    row = RowOf(*dialog, 3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name->GetValue(), "valves");
    EXPECT_TRUE(row->visible->GetValue());
    EXPECT_FALSE(row->selectable->GetValue());
    EXPECT_EQ(row->fill->GetColour(), *wxRED);

    // A row's values go back to the table; only the colour of the fill changes.
    row->name->ChangeValue("pipes");
    row->visible->SetValue(false);
    row->fill->SetColour(*wxCYAN);
    dialog->Apply(size_t(row - dialog->GetRows().data()));
    EXPECT_EQ(layers->GetName(3), "pipes");
    EXPECT_FALSE(layers->GetVisible(3));
    EXPECT_EQ(layers->GetFill(3).GetColour(), *wxCYAN);
    EXPECT_EQ(layers->GetFill(3).GetStyle(), a2dFill(*wxRED).GetStyle());

    // Global loads the habitat's table; a document without a table keeps what is shown.
    scene.Menu(CmdMenu_ShowDlgLayersGlobal());
    scene.Menu(CmdMenu_ShowDlgLayersGlobal());
    EXPECT_EQ(dialog->GetLayers(), scene.habitat->GetLayerSetup());
    scene.Menu(CmdMenu_ShowDlgLayersGlobal());
    scene.document->SetLayerSetup(nullptr);
    scene.Menu(CmdMenu_ShowDlgLayersDocument());
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetLayers(), scene.habitat->GetLayerSetup());
    // The order dialog loads the document's table before it shows.
    scene.document->SetLayerSetup(layers.Get());
    scene.Menu(CmdMenu_ShowDlgLayerOrderDocument());
    a2dLayerOrderDlg* order = dynamic_cast<a2dLayerOrderDlg*>(scene.central->GetLayerOrderDialog());
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->GetLayers(), layers.Get());
}

TEST(a2dCentralCanvasMenuTest, TheModalStructureDialogShowsTheObjectChosenOnOk)
{
    MenuScene scene;
    a2dCanvasObject* root = scene.document->GetDrawing()->GetRootObject();
    a2dCanvasObject* group = new a2dCanvasObject;
    group->SetName("pumps");
    group->Append(new a2dRect(0, 0, 10, 10));
    root->Append(group);
    a2dCanvasObject* shown = scene.Part()->GetShowObject();

    // Chosen, then cancelled: nothing changes.
    std::vector<wxString> entries;
    scene.runner.m_modal = [&](wxDialog& dialog) {
        a2dCanvasObjectsDocDialog& structure = dynamic_cast<a2dCanvasObjectsDocDialog&>(dialog);
        const wxArrayString strings = structure.GetList()->GetStrings();
        entries.assign(strings.begin(), strings.end());
        structure.GetList()->SetSelection(1);
        return wxID_CANCEL;
    };
    scene.Menu(CmdMenu_ShowDlgStructureDocumentModal());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].EndsWith("=>top"));
    EXPECT_EQ(entries[1], "pumps");
    EXPECT_EQ(scene.Part()->GetShowObject(), shown);

    // "Ok" takes the selected entry, which the row then shows.
    scene.runner.m_modal = [&](wxDialog& dialog) {
        a2dCanvasObjectsDocDialog& structure = dynamic_cast<a2dCanvasObjectsDocDialog&>(dialog);
        structure.GetList()->SetSelection(1);
        wxCommandEvent ok(wxEVT_BUTTON, 10003);
        ok.SetEventObject(structure.FindWindow(10003));
        structure.FindWindow(10003)->GetEventHandler()->ProcessEvent(ok);
        EXPECT_EQ(structure.GetCanvasObject(), group);
        return structure.GetReturnCode();
    };
    scene.Menu(CmdMenu_ShowDlgStructureDocumentModal());
    EXPECT_EQ(scene.Part()->GetShowObject(), group);
    scene.runner.m_modal = nullptr;

    // The modeless one lists the document's structures again at each showing.
    scene.Menu(CmdMenu_ShowDlgStructureDocument());
    a2dCanvasObjectsDocDialog* structure = scene.central->GetStructureDialog();
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(structure->GetObjects().size(), 2u);
    scene.Menu(CmdMenu_ShowDlgStructureDocument());
    a2dCanvasObject* second = new a2dCanvasObject;
    second->Append(new a2dRect(0, 0, 5, 5));
    root->Append(second);
    scene.Menu(CmdMenu_ShowDlgStructureDocument());
    EXPECT_EQ(structure->GetObjects().size(), 3u);
    // Closing the scene asks nothing.
    scene.document->Modify(false);
}

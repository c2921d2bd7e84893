// Document frames, view windows and the printout in real windows: the frames'
// re-entrancy guard, their window and view close, adopting the activated view,
// recent files, commands in menus and tool bars, what goes on to the document
// manager, and the printout's page scaling.
#include "../a2dDocviewTestObjects.h"

#include "docview/a2dCommandEvent.h"
#include "docview/a2dDocumentFrame.h"
#include "docview/a2dDocumentPrintout.h"
#include "docview/a2dViewWindow.h"
#include "general/a2dCommand.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>

#include <memory>

namespace
{

typedef a2dDocumentCommandProcessor DM;

// A command that counts how often it is done.
class CountingCommand : public a2dCommand
{
public:
    bool Do() override
    {
        ++m_done;
        return true;
    }
    bool Undo() override { return true; }
    int m_done = 0;

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new CountingCommand(*this); }
};

class FrameFixture : public DocviewFixture
{
protected:
    FrameFixture()
    {
        // A top window of its own, so that no frame of a test is the top window
        // unless the test makes it so.
        m_top = new wxFrame(nullptr, wxID_ANY, "top");
        wxTheApp->SetTopWindow(m_top);
        m_main = Keep(new a2dDocumentFrame(nullptr, wxID_ANY, "main"));

        m_in = new TestTextIn;
        m_out = new TestTextOut;
        m_connector = new a2dViewConnector;
        m_text = new a2dDocumentTemplate("Text", "*.txt", m_dir.Path(), "txt", "TextDoc",
                                         CLASSINFO(TestDocument), m_connector.Get(),
                                         a2dTemplateFlagSet::DEFAULT, m_in.Get(), m_out.Get());
        Manager()->AssociateDocTemplate(m_text);
        Manager()->AssociateViewTemplate(new a2dViewTemplate("Drawing view", "TextDoc", "Drawing",
                                                             CLASSINFO(TestView), m_connector.Get()));
        m_doc = new TestDocument;
        m_doc->SetDocumentTypeName("TextDoc");
    }

    ~FrameFixture() override
    {
        const a2dDocumentList docs = Manager()->GetDocuments();
        for (const auto& doc : docs)
            doc->Modify(false);
        Manager()->CloseDocuments(true);
        m_doc->Modify(false);
        m_doc->CloseViews();
        wxTheApp->ProcessIdle();
        for (auto& frame : m_frames)
            if (frame)
                delete frame.get();
        wxTheApp->SetTopWindow(nullptr);
        if (m_top)
            delete m_top.get();
        wxTheApp->ProcessIdle();
    }

    a2dDocumentFrame* Keep(a2dDocumentFrame* frame)
    {
        m_frames.emplace_back(frame);
        return frame;
    }

    // A view of m_doc, kept open by itself.
    a2dSmrtPtr<TestView> NewView()
    {
        a2dSmrtPtr<TestView> view(new TestView);
        view->SetDocument(m_doc);
        return view;
    }

    // A frame made for view, as a frame connector makes it.
    a2dDocumentFrame* ChildFrame(a2dView* view)
    {
        return Keep(new a2dDocumentFrame(false, m_main, view, wxID_ANY, "child"));
    }

    static bool Pending(wxWindow* window) { return wxPendingDelete.Member(window); }

    static bool Menu(wxEvtHandler* handler, int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        return handler->ProcessEvent(event);
    }

    wxWeakRef<wxFrame> m_top;
    a2dDocumentFrame* m_main = nullptr;
    std::vector<wxWeakRef<a2dDocumentFrame>> m_frames;
    a2dSmrtPtr<TestTextIn> m_in;
    a2dSmrtPtr<TestTextOut> m_out;
    a2dSmrtPtr<a2dViewConnector> m_connector;
    a2dSmrtPtr<a2dDocumentTemplate> m_text;
    a2dSmrtPtr<TestDocument> m_doc;
};

} // namespace

// ----------------------------------------------------------------------------
// the re-entrancy guard
// ----------------------------------------------------------------------------

TEST_F(FrameFixture, EventInProcessIsRefusedByEveryFrameEvenAfterNestedEvents)
{
    a2dDocumentFrame* first = m_main;
    a2dDocumentFrame* second = Keep(new a2dDocumentFrame(nullptr, wxID_ANY, "second"));
    const int outerId = wxWindow::NewControlId();
    const int innerId = wxWindow::NewControlId();

    struct Seen
    {
        int outerCalls = 0, innerCalls = 0;
        bool sameFrameAgain = true, otherFrame = true, innerHandled = false;
        bool outerInsideInner = true, innerInsideInner = true;
        bool outerAfterInner = true, innerAfterwards = false;
    };
    auto seen = std::make_shared<Seen>();
    wxCommandEvent* outer = nullptr;

    second->Bind(wxEVT_MENU, [&, seen](wxCommandEvent& inner) {
        ++seen->innerCalls;
        if (seen->innerCalls > 1)
            return;
        seen->outerInsideInner = first->ProcessEvent(*outer);
        seen->innerInsideInner = second->ProcessEvent(inner);
    }, innerId);
    first->Bind(wxEVT_MENU, [&, seen](wxCommandEvent& event) {
        ++seen->outerCalls;
        if (seen->outerCalls > 1)
            return;
        seen->sameFrameAgain = first->ProcessEvent(event);
        seen->otherFrame = second->ProcessEvent(event);
        wxCommandEvent inner(wxEVT_MENU, innerId);
        seen->innerHandled = second->ProcessEvent(inner);
        // The nested event is done; the outer one is still in process.
        seen->outerAfterInner = first->ProcessEvent(event);
        seen->innerAfterwards = second->ProcessEvent(inner);
    }, outerId);

    wxCommandEvent event(wxEVT_MENU, outerId);
    outer = &event;
    EXPECT_TRUE(first->ProcessEvent(event));
    EXPECT_EQ(seen->outerCalls, 1);
    EXPECT_FALSE(seen->sameFrameAgain);
    EXPECT_FALSE(seen->otherFrame);
    EXPECT_TRUE(seen->innerHandled);
    EXPECT_FALSE(seen->outerInsideInner);
    EXPECT_FALSE(seen->innerInsideInner);
    EXPECT_FALSE(seen->outerAfterInner);
    EXPECT_TRUE(seen->innerAfterwards);
    EXPECT_EQ(seen->innerCalls, 2);

    // Cleared on the way out.
    EXPECT_TRUE(first->ProcessEvent(event));
    EXPECT_EQ(seen->outerCalls, 2);
}

TEST_F(FrameFixture, UnhandledCommandsGoOnToTheManager)
{
    EXPECT_TRUE(Menu(m_main, DM::CmdMenu_FileNew().GetId()));
    EXPECT_EQ(Manager()->GetDocuments().size(), 1u);

    // Also when the frame connects the command, and from a child frame.
    m_main->ConnectCmdId(DM::CmdMenu_FileNew());
    EXPECT_TRUE(Menu(m_main, DM::CmdMenu_FileNew().GetId()));
    a2dSmrtPtr<TestView> view = NewView();
    a2dDocumentFrame* child = ChildFrame(view);
    EXPECT_TRUE(Menu(child, DM::CmdMenu_FileNew().GetId()));
    EXPECT_EQ(Manager()->GetDocuments().size(), 3u);
    view->Close(true);
}

// ----------------------------------------------------------------------------
// closing
// ----------------------------------------------------------------------------

TEST_F(FrameFixture, ChildFrameCloseRunsTheViewsClose)
{
    a2dSmrtPtr<TestView> view = NewView();
    a2dDocumentFrame* frame = ChildFrame(view);
    EXPECT_EQ(view->GetDisplayWindow(), frame);

    // The document refuses (its save question is cancelled): the frame stays.
    m_doc->Modify(true);
    m_runner.m_messageAnswers = { wxCANCEL };
    EXPECT_FALSE(frame->Close(false));
    EXPECT_FALSE(Pending(frame));
    EXPECT_FALSE(view->IsClosed());
    EXPECT_EQ(frame->GetView(), view.Get());

    m_doc->Modify(false);
    EXPECT_TRUE(frame->Close(false));
    EXPECT_TRUE(Pending(frame));
    EXPECT_TRUE(view->IsClosed());
    EXPECT_EQ(frame->GetView(), nullptr);
}

TEST_F(FrameFixture, CloseThatCannotBeVetoedClosesTheViewWithForce)
{
    a2dSmrtPtr<TestView> view = NewView();
    a2dDocumentFrame* frame = ChildFrame(view);
    view->m_vetoOwnClose = true;
    EXPECT_TRUE(frame->Close(true));
    EXPECT_TRUE(Pending(frame));
    EXPECT_TRUE(view->IsClosed());
    EXPECT_FALSE(view->m_lastCloseCanVeto);
    EXPECT_EQ(frame->GetView(), nullptr);
}

TEST_F(FrameFixture, ClosingTheViewClosesTheFrameMadeForIt)
{
    a2dSmrtPtr<TestView> view = NewView();
    a2dDocumentFrame* frame = ChildFrame(view);
    EXPECT_TRUE(view->Close(false));
    EXPECT_TRUE(Pending(frame));
    EXPECT_EQ(frame->GetView(), nullptr);

    a2dSmrtPtr<TestView> kept = NewView();
    a2dDocumentFrame* staying = ChildFrame(kept);
    staying->SetDestroyOnCloseView(false);
    const int held = kept->GetRefCount();
    EXPECT_TRUE(kept->Close(false));
    EXPECT_FALSE(Pending(staying));
    EXPECT_EQ(staying->GetView(), nullptr);
    EXPECT_EQ(kept->GetRefCount(), held - 2) << "the frame's and the view's own reference";
}

TEST_F(FrameFixture, ParentFrameCloseClosesTheDocuments)
{
    a2dSmrtPtr<a2dDocument> document;
    Manager()->FileNew(document);
    document->Modify(true);

    // Refused: the frame stays and so does the document.
    m_runner.m_messageAnswers = { wxCANCEL };
    EXPECT_FALSE(m_main->Close(false));
    EXPECT_FALSE(Pending(m_main));
    EXPECT_EQ(Manager()->GetDocuments().size(), 1u);

    // Agreed: documents and templates go; a frame that is not the top window stays.
    m_runner.m_messageAnswers = { wxNO };
    EXPECT_TRUE(m_main->Close(false));
    EXPECT_TRUE(Manager()->GetDocuments().empty());
    EXPECT_TRUE(Manager()->GetDocTemplates().empty());
    EXPECT_FALSE(Pending(m_main));
}

TEST_F(FrameFixture, TopParentFrameCloseExitsTheApplication)
{
    wxTheApp->SetTopWindow(m_main);
    a2dSmrtPtr<a2dDocument> document;
    Manager()->FileNew(document);
    EXPECT_TRUE(m_main->Close(false));
    EXPECT_TRUE(Pending(m_main));
    EXPECT_TRUE(Manager()->GetBusyExit());
    EXPECT_TRUE(Manager()->GetDocuments().empty());
    wxTheApp->SetTopWindow(m_top);
}

TEST_F(FrameFixture, ExitAndRecentFilesOnlyInParentFrames)
{
    a2dSmrtPtr<TestView> view = NewView();
    a2dDocumentFrame* child = ChildFrame(view);
    const wxString missing = m_dir.File("gone.txt");
    Manager()->AddFileToHistory(wxFileName(missing));

    EXPECT_TRUE(Menu(child, wxID_EXIT));
    EXPECT_FALSE(Pending(child));
    EXPECT_TRUE(Menu(child, wxID_FILE1));
    EXPECT_EQ(Manager()->GetHistoryFilesCount(), 1);
    EXPECT_EQ(ReportCount(), 0u);

    // A file that no longer exists is reported and dropped.
    EXPECT_TRUE(Menu(m_main, wxID_FILE1));
    EXPECT_EQ(Manager()->GetHistoryFilesCount(), 0);
    EXPECT_EQ(LastReportedCode(), a2dError_FileHistory.GetErrorCode());
    EXPECT_EQ(a2dTheDocviewGlobal->GetLastError().GetRawMessage(),
              "The file '" + missing +
                  "' doesn't exist and couldn't be opened.\nIt has been removed from the most recently used files list.");

    // An existing file opens with the entry's template.
    const wxString path = m_dir.File("here.txt");
    WriteBytes(path, "TXT\nrecent");
    Manager()->AddFileToHistory(wxFileName(path), m_text);
    EXPECT_TRUE(Menu(m_main, wxID_FILE1));
    ASSERT_EQ(Manager()->GetDocuments().size(), 1u);
    EXPECT_EQ(Manager()->GetDocuments()[0]->GetFilename().GetFullPath(), path);
    EXPECT_EQ(Manager()->GetHistoryFilesCount(), 1);

    // An existing file that no template takes is dropped as well.
    Manager()->AssociateDocTemplate(new a2dDocumentTemplate("Abc", "*.abc", m_dir.Path(), "abc", "TextDoc",
                                                            CLASSINFO(TestDocument), m_connector.Get()));
    const wxString strange = m_dir.File("strange.zzz");
    WriteBytes(strange, "no header");
    Manager()->AddFileToHistory(wxFileName(strange));
    EXPECT_TRUE(Menu(m_main, wxID_FILE1));
    EXPECT_EQ(Manager()->GetHistoryFilesCount(), 1);
    EXPECT_EQ(Manager()->GetHistoryFile(0), path);
    EXPECT_EQ(LastReportedCode(), a2dError_CouldNotCreateDocument.GetErrorCode());

    // Exit closes a parent frame with force.
    EXPECT_TRUE(Menu(m_main, wxID_EXIT));
    EXPECT_TRUE(Pending(m_main));
    view->Close(true);
}

// ----------------------------------------------------------------------------
// activation, title, drawing
// ----------------------------------------------------------------------------

TEST_F(FrameFixture, FrameAdoptsTheViewActivatedInsideIt)
{
    auto* window = new a2dDocumentViewWindow(m_main);
    a2dSmrtPtr<TestView> view = NewView();
    window->SetView(view);
    EXPECT_EQ(m_main->GetView(), view.Get());

    // A deactivation is ignored.
    a2dSmrtPtr<TestView> other = NewView();
    auto* second = new a2dDocumentViewWindow(m_main);
    second->SetView(other);
    EXPECT_EQ(m_main->GetView(), other.Get());
    view->Activate(false);
    EXPECT_EQ(m_main->GetView(), other.Get());

    // The document's name becomes the title.
    m_doc->SetTitle("Plan", false);
    m_doc->SetFilename(wxFileName(m_dir.File("plan.txt")), true);
    EXPECT_EQ(m_main->GetTitle(), "Plan");

    // The frame draws the view only when it is the view's display window.
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    m_main->OnDraw(&dc);
    EXPECT_EQ(other->m_draws, 0);
    other->SetDisplayWindow(m_main);
    m_main->OnDraw(&dc);
    EXPECT_EQ(other->m_draws, 1);

    m_main->SetView(nullptr);
    view->Close(true);
    other->Close(true);
}

TEST_F(FrameFixture, ViewWindowPassesEventsToAnOpenViewFirst)
{
    a2dSmrtPtr<TestView> view = NewView();
    auto* window = new a2dDocumentViewWindow(view, m_main);
    EXPECT_EQ(view->GetDisplayWindow(), window);
    EXPECT_TRUE(window->IsEnabled());

    const int id = wxWindow::NewControlId();
    auto viewCalls = std::make_shared<int>(0);
    auto windowCalls = std::make_shared<int>(0);
    view->Bind(wxEVT_MENU, [viewCalls](wxCommandEvent&) { ++*viewCalls; }, id);
    window->Bind(wxEVT_MENU, [windowCalls](wxCommandEvent&) { ++*windowCalls; }, id);
    EXPECT_TRUE(Menu(window->GetEventHandler(), id));
    EXPECT_EQ(*viewCalls, 1);
    EXPECT_EQ(*windowCalls, 0);

    // The view's own activation notice is not handed back to it.
    auto notices = std::make_shared<int>(0);
    view->Bind(wxEVT_ACTIVATE_VIEW_WINDOW, [notices](a2dViewEvent& event) {
        ++*notices;
        event.Skip();
    });
    a2dViewEvent notice(wxEVT_ACTIVATE_VIEW_WINDOW, true, view->GetId());
    notice.SetEventObject(view.Get());
    window->GetEventHandler()->ProcessEvent(notice);
    EXPECT_EQ(*notices, 0);

    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    window->OnDraw(&dc);
    EXPECT_EQ(view->m_draws, 1);

    // A closed view gets nothing.
    view->SetClosed();
    EXPECT_TRUE(Menu(window->GetEventHandler(), id));
    EXPECT_EQ(*viewCalls, 1);
    EXPECT_EQ(*windowCalls, 1);
}

TEST_F(FrameFixture, ViewWindowLetsGoOfItsClosingView)
{
    a2dSmrtPtr<TestView> view = NewView();
    auto* window = new a2dDocumentViewScrolledWindow(m_main);
    window->SetView(view);
    EXPECT_TRUE(view->GetActive());

    // The scrolled window's own drawing hook reaches the view.
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    static_cast<wxScrolledWindow*>(window)->OnDraw(dc);
    EXPECT_EQ(view->m_draws, 1);

    // A close notice of another view is reported; the window still lets go.
    a2dSmrtPtr<TestView> stranger = NewView();
    a2dCloseViewEvent foreign(stranger->GetId());
    foreign.SetEventObject(stranger.Get());
    view->SetEvtHandlerEnabled(false);
    A2D_EXPECT_ASSERT(window->GetEventHandler()->ProcessEvent(foreign),
                      "view in a2dCloseViewEvent not equal to m_view");
    view->SetEvtHandlerEnabled(true);
    EXPECT_EQ(window->GetView(), nullptr);

    window->SetView(view);
    EXPECT_TRUE(view->Close(false));
    EXPECT_EQ(window->GetView(), nullptr);
    stranger->Close(true);
}

// ----------------------------------------------------------------------------
// commands, menus, tool bars, connected events
// ----------------------------------------------------------------------------

TEST_F(FrameFixture, CommandMenusAndTools)
{
    auto* menu = new wxMenu;
    wxMenuBar* bar = new wxMenuBar;
    bar->Append(menu, "File");
    m_main->SetMenuBar(bar);

    m_main->AddCmdMenu(menu, DM::CmdMenu_FileSaveAs());
    wxMenuItem* item = menu->FindItem(DM::CmdMenu_FileSaveAs().GetId());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemLabel(), "Save &As");
    EXPECT_EQ(item->GetHelp(), "Save file with different Name");
    EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);

    a2dMenuIdItem radio("FrameTest_RadioCmd", "&Mode", "mode help", wxITEM_RADIO);
    m_main->AddCmdMenu(menu, radio);
    ASSERT_NE(menu->FindItem(radio.GetId()), nullptr);
    EXPECT_EQ(menu->FindItem(radio.GetId())->GetKind(), wxITEM_CHECK);

    m_main->AddCmdMenu(menu, new wxMenuItem(menu, wxID_ABOUT, "About"));
    EXPECT_NE(menu->FindItem(wxID_ABOUT), nullptr);

    m_main->RemoveCmdMenu(menu, DM::CmdMenu_FileSaveAs());
    EXPECT_EQ(menu->FindItem(DM::CmdMenu_FileSaveAs().GetId()), nullptr);
    m_main->RemoveCmdMenu(menu, radio);

    // Without a tool bar nothing happens; with one the tool is added even before
    // the bitmaps were initialised, which is reported.
    a2dMenuIdItem tool("FrameTest_ToolCmd", "&Tool\tCtrl-T", "tool help");
    tool.SetBitmaps(wxBitmapBundle(wxBitmap(16, 16)));
    A2D_EXPECT_NO_ASSERT(m_main->AddCmdToToolbar(tool));
    wxToolBar* toolbar = m_main->CreateToolBar();
    A2D_EXPECT_ASSERT(m_main->AddCmdToToolbar(tool),
                      "call a2dMenuIdItem::InitializeBitmaps() before using AddCmdToToolbar");
    const wxToolBarToolBase* added = toolbar->FindById(tool.GetId());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetLabel(), "Tool");
    EXPECT_EQ(added->GetShortHelp(), "tool help");
    EXPECT_TRUE(added->GetLongHelp().empty());
}

TEST_F(FrameFixture, ConnectedSinksSeeTheFramesEvents)
{
    const int id = wxWindow::NewControlId();
    wxEvtHandler sink;
    auto calls = std::make_shared<int>(0);
    sink.Bind(wxEVT_MENU, [calls](wxCommandEvent&) { ++*calls; }, id);

    m_main->ConnectEvent(wxEVT_MENU, &sink);
    m_main->ConnectEvent(wxEVT_MENU, &sink);
    EXPECT_TRUE(Menu(m_main, id));
    EXPECT_EQ(*calls, 1);

    EXPECT_TRUE(m_main->DisconnectEvent(wxEVT_MENU, &sink));
    EXPECT_FALSE(m_main->DisconnectEvent(wxEVT_MENU, &sink));
    Menu(m_main, id);
    EXPECT_EQ(*calls, 1);
}

TEST_F(FrameFixture, ExecuteCommandSubmitsACopyToTheManager)
{
    a2dSmrtPtr<CountingCommand> command(new CountingCommand);
    wxCommandEvent event(wxEVT_MENU, wxID_ANY);
    event.m_callbackUserData = command.Get();
    m_main->OnExecuteCommand(event);
    event.m_callbackUserData = nullptr;
    EXPECT_EQ(command->m_done, 0);
    a2dCommand* stored = Manager()->GetCurrentCommand();
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, command.Get());
    EXPECT_EQ(dynamic_cast<CountingCommand*>(stored)->m_done, 1);
}

// ----------------------------------------------------------------------------
// printout
// ----------------------------------------------------------------------------

TEST_F(FrameFixture, PrintoutPrintsOnePageScaledToTheContext)
{
    a2dSmrtPtr<TestView> view = NewView();
    std::unique_ptr<wxPrintout> created(view->OnCreatePrintout(3, nullptr));
    auto* printout = dynamic_cast<a2dDocumentPrintout*>(created.get());
    ASSERT_NE(printout, nullptr);
    EXPECT_EQ(printout->GetTitle(), "Printout");
    for (const char* name : { "a2dDocumentFrame", "a2dDocumentViewWindow", "a2dDocumentViewScrolledWindow" })
        EXPECT_NE(wxClassInfo::FindClass(name), nullptr) << name;
    EXPECT_EQ(printout->GetView(), view.Get());

    EXPECT_TRUE(printout->HasPage(1));
    EXPECT_FALSE(printout->HasPage(2));
    EXPECT_FALSE(printout->HasPage(0));
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    printout->GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(minPage, 1);
    EXPECT_EQ(maxPage, 1);
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 1);

    printout->SetPPIScreen(100, 100);
    printout->SetPPIPrinter(600, 600);
    printout->SetPageSizePixels(400, 560);
    struct Case
    {
        int contextWidth;
        double scale;
    };
    // On a printer the context is the page; a preview of half the width halves it.
    for (const Case& c : { Case{ 400, 6.0 }, Case{ 200, 3.0 } })
    {
        wxBitmap bitmap(c.contextWidth, 100);
        wxMemoryDC dc(bitmap);
        printout->SetDC(&dc);
        const int draws = view->m_draws;
        EXPECT_TRUE(printout->OnPrintPage(1));
        double x = 0, y = 0;
        dc.GetUserScale(&x, &y);
        EXPECT_DOUBLE_EQ(x, c.scale);
        EXPECT_DOUBLE_EQ(y, c.scale);
        EXPECT_EQ(view->m_draws, draws + 1);
        printout->SetDC(nullptr);
    }

    // A view that is gone is not drawn.
    view->Close(true);
    view = nullptr;
    EXPECT_EQ(printout->GetView(), nullptr);
    wxBitmap bitmap(50, 50);
    wxMemoryDC dc(bitmap);
    printout->SetDC(&dc);
    EXPECT_TRUE(printout->OnPrintPage(1));
    printout->SetDC(nullptr);
}

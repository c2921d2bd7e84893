// Views in real windows: the window and frame connectors place new views, and what
// a view sends to its display window climbs the window chain without coming back
// to the view.
#include "../a2dDocviewTestObjects.h"

#include "docview/a2dDocumentFrame.h"
#include "docview/a2dFrameViewConnector.h"
#include "docview/a2dViewWindow.h"
#include "docview/a2dWindowConnector.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include <memory>

namespace
{

struct WindowEventLog
{
    std::vector<wxEventType> types;
    std::vector<wxObject*> objects;
    std::vector<bool> values;
};

class WindowFixture : public DocviewFixture
{
protected:
    WindowFixture()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "views");
        m_doc = new TestDocument;
        m_doc->SetDocumentTypeName("TextDoc");
    }
    ~WindowFixture() override
    {
        m_doc->Modify(false);
        m_doc->CloseViews();
        for (auto& connector : m_connectors)
            connector->DisassociateViewTemplates();
        if (m_frame)
            delete m_frame.get();
        wxTheApp->ProcessIdle();
    }

    template <class Connector>
    Connector* Keep(Connector* connector)
    {
        m_connectors.push_back(connector);
        return connector;
    }

    a2dSmrtPtr<a2dViewTemplate> MakeViewTemplate(a2dViewConnector* connector,
                                                 const wxString& viewType = "Drawing")
    {
        return new a2dViewTemplate("View", "TextDoc", viewType, CLASSINFO(TestView), connector);
    }

    // Records what reaches handler of the given type, passing it on.
    template <class EventTag>
    std::shared_ptr<WindowEventLog> Watch(wxEvtHandler* handler, const EventTag& type)
    {
        auto log = std::make_shared<WindowEventLog>();
        handler->Bind(type, [log](wxEvent& event) {
            log->types.push_back(event.GetEventType());
            log->objects.push_back(event.GetEventObject());
            if (auto* viewEvent = dynamic_cast<a2dViewEvent*>(&event))
                log->values.push_back(viewEvent->GetActive() || viewEvent->GetEnable());
            event.Skip();
        });
        return log;
    }

    wxWeakRef<wxFrame> m_frame;
    a2dSmrtPtr<TestDocument> m_doc;
    std::vector<a2dSmrtPtr<a2dViewConnector>> m_connectors;
};

} // namespace

TEST_F(WindowFixture, WindowConnectorsShowNewViewsInTheirWindow)
{
    auto* plainWindow = new a2dDocumentViewWindow(m_frame);
    auto* plain = Keep(new a2dWindowViewConnector);
    plain->SetDisplayWindow(plainWindow);
    a2dView* first = MakeViewTemplate(plain)->CreateView(m_doc);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(plainWindow->GetView(), first);
    EXPECT_EQ(first->GetDisplayWindow(), plainWindow);
    EXPECT_TRUE(first->GetActive());

    auto* scrolledWindow = new a2dDocumentViewScrolledWindow(m_frame);
    auto* scrolled = Keep(new a2dScrolledWindowViewConnector);
    scrolled->SetDisplayWindow(scrolledWindow);
    a2dView* second = MakeViewTemplate(scrolled)->CreateView(m_doc);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(scrolledWindow->GetView(), second);
    EXPECT_EQ(second->GetDisplayWindow(), scrolledWindow);
    EXPECT_TRUE(scrolledWindow->HasFlag(wxHSCROLL));

    // The window takes the next view; the previous one lets go of the window.
    a2dView* third = MakeViewTemplate(plain)->CreateView(m_doc);
    EXPECT_EQ(plainWindow->GetView(), third);
    EXPECT_EQ(first->GetDisplayWindow(), nullptr);

    EXPECT_NE(wxClassInfo::FindClass("a2dWindowViewConnector"), nullptr);
    EXPECT_NE(wxClassInfo::FindClass("a2dScrolledWindowViewConnector"), nullptr);
}

TEST_F(WindowFixture, WindowConnectorWithoutWindowLeavesTheViewUnplaced)
{
    auto* connector = Keep(new a2dWindowViewConnector);
    a2dView* view = MakeViewTemplate(connector)->CreateView(m_doc);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDisplayWindow(), nullptr);
}

TEST_F(WindowFixture, FrameConnectorUsesTheFrameOrMakesChildFrames)
{
    auto* docFrame = new a2dDocumentFrame(m_frame, wxID_ANY, "documents");
    auto* connector = Keep(new a2dFrameViewConnector);
    connector->Bind(wxEVT_POST_CREATE_VIEW, &a2dFrameViewConnector::OnPostCreateView, connector);
    connector->Init(docFrame, false);
    a2dSmrtPtr<a2dViewTemplate> viewTemplate = MakeViewTemplate(connector, "Sheet");

    a2dView* first = viewTemplate->CreateView(m_doc);
    EXPECT_EQ(docFrame->GetView(), first);
    EXPECT_EQ(first->GetDisplayWindow(), docFrame);
    a2dView* second = viewTemplate->CreateView(m_doc);
    EXPECT_EQ(docFrame->GetView(), second);
    EXPECT_EQ(first->GetDisplayWindow(), nullptr);
    EXPECT_EQ(second->GetDisplayWindow(), docFrame);

    connector->Init(docFrame, true);
    a2dView* third = viewTemplate->CreateView(m_doc);
    auto* child = dynamic_cast<a2dDocumentFrame*>(third->GetDisplayWindow());
    ASSERT_NE(child, nullptr);
    EXPECT_NE(child, docFrame);
    EXPECT_EQ(child->GetView(), third);
    EXPECT_EQ(child->GetTitle(), "Sheet");
    EXPECT_EQ(child->GetParent(), docFrame);
    EXPECT_FALSE(child->IsParentFrame());
    EXPECT_TRUE(child->IsShown());
    EXPECT_EQ(docFrame->GetView(), second);

    m_doc->CloseViews();
    delete child;
    delete docFrame;
}

TEST_F(WindowFixture, ViewNoticesClimbTheWindowChain)
{
    auto* window = new a2dDocumentViewWindow(m_frame);
    auto* view = new TestView;
    view->SetDocument(m_doc);
    auto activations = Watch(m_frame, wxEVT_ACTIVATE_VIEW_WINDOW);
    auto names = Watch(m_frame, wxEVT_VIEW_FILENAME_CHANGED);
    auto titles = Watch(m_frame, wxEVT_VIEW_TITLE_CHANGED);
    auto enables = Watch(m_frame, wxEVT_ENABLE_VIEW);
    auto ownNames = Watch(view, wxEVT_VIEW_FILENAME_CHANGED);

    window->SetView(view);
    ASSERT_FALSE(activations->types.empty());
    EXPECT_EQ(activations->objects.back(), view);
    EXPECT_TRUE(activations->values.back());

    m_doc->SetFilename(wxFileName("/tmp/x.txt"), true);
    ASSERT_EQ(names->types.size(), 1u);
    EXPECT_EQ(names->objects[0], view);
    EXPECT_TRUE(ownNames->types.empty()) << "the notice does not come back to the view";
    m_doc->SetTitle("t", true);
    EXPECT_EQ(titles->types.size(), 1u);

    EXPECT_TRUE(view->SetViewEnabled(false));
    ASSERT_EQ(enables->types.size(), 1u);
    EXPECT_FALSE(enables->values[0]);
    EXPECT_TRUE(view->SetViewEnabled(true));
    EXPECT_EQ(enables->types.size(), 2u);

    // A window change deactivates and reactivates.
    const size_t before = activations->types.size();
    view->SetDisplayWindow(m_frame);
    ASSERT_EQ(activations->types.size(), before + 2);
    EXPECT_FALSE(activations->values[before]);
    EXPECT_TRUE(activations->values[before + 1]);
    view->SetDisplayWindow(window);
}

TEST_F(WindowFixture, DisplayWindowIsNotChangedWhileHandlingIsOff)
{
    auto* window = new a2dDocumentViewWindow(m_frame);
    auto* view = new TestView;
    view->SetDocument(m_doc);
    view->SetEvtHandlerEnabled(false);
    view->SetDisplayWindow(window);
    view->SetEvtHandlerEnabled(true);
    EXPECT_EQ(view->GetDisplayWindow(), nullptr);
    view->SetDisplayWindow(window);
    EXPECT_EQ(view->GetDisplayWindow(), window);
    view->Close(true);
}

TEST_F(WindowFixture, WindowChainMayVetoAClose)
{
    auto* window = new a2dDocumentViewWindow(m_frame);
    auto veto = std::make_shared<bool>(true);
    m_frame->Bind(wxEVT_CLOSE_VIEW, [veto](a2dCloseViewEvent& event) {
        if (*veto)
            event.Veto();
        event.Skip();
    });

    // Without connector the close goes to the display window.
    a2dSmrtPtr<TestView> bare(new TestView);
    bare->SetDocument(m_doc);
    bare->SetDisplayWindow(window);
    EXPECT_FALSE(bare->Close(false));
    EXPECT_FALSE(bare->IsClosed());
    EXPECT_EQ(bare->GetDisplayWindow(), window);
    EXPECT_TRUE(bare->Close(true)) << "a forced close ignores the veto";
    EXPECT_EQ(bare->GetDisplayWindow(), nullptr);

    // Through a connector the close reaches the window as well.
    auto* connector = Keep(new a2dViewConnector);
    a2dSmrtPtr<a2dView> placed(MakeViewTemplate(connector)->CreateView(m_doc));
    placed->SetDisplayWindow(window);
    EXPECT_FALSE(placed->Close(false));
    EXPECT_FALSE(placed->IsClosed());
    *veto = false;
    EXPECT_TRUE(placed->Close(false));
    EXPECT_TRUE(placed->IsClosed());
}

TEST_F(WindowFixture, WindowLetsGoOfItsViewWhenDestroyed)
{
    auto* window = new a2dDocumentViewWindow(m_frame);
    a2dSmrtPtr<TestView> view(new TestView);
    view->SetDocument(m_doc);
    window->SetView(view);
    EXPECT_EQ(view->GetRefCount(), 3);
    delete window;
    EXPECT_EQ(view->GetDisplayWindow(), nullptr);
    EXPECT_EQ(view->GetRefCount(), 2);
    view->Close(true);
}

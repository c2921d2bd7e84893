// Views without windows: attaching to documents, activation and enabling with their
// events, the reports and broadcasts of the document, and the close sequence in
// which the document and the view itself may veto.
#include "a2dDocviewTestObjects.h"

#include <memory>

namespace
{

struct ViewEventLog
{
    std::vector<wxEventType> types;
    std::vector<bool> flags;
    std::vector<a2dView*> views;
    std::vector<unsigned int> hints;
};

class ViewFixture : public DocviewFixture
{
protected:
    ViewFixture()
    {
        m_doc = new TestDocument;
        m_other = new TestDocument;
    }
    ~ViewFixture() override
    {
        // Views still open are closed without questions.
        m_doc->Modify(false);
        m_other->Modify(false);
        for (TestView* view : m_views)
            if (!view->IsClosed())
                view->Close(true);
    }

    // A new view, held open by itself until it is closed.
    TestView* NewView(a2dDocument* document = nullptr)
    {
        auto* view = new TestView;
        m_views.push_back(view);
        m_viewRefs.push_back(view);
        if (document)
            view->SetDocument(document);
        return view;
    }

    // Records events of the given types that handler processes, passing them on.
    template <class EventTag>
    void Record(wxEvtHandler* handler, const EventTag& type, std::shared_ptr<ViewEventLog> log)
    {
        auto record = [log](wxEvent& event) {
            log->types.push_back(event.GetEventType());
            if (auto* docEvent = dynamic_cast<a2dDocumentEvent*>(&event))
            {
                log->flags.push_back(docEvent->GetEnable());
                log->views.push_back(docEvent->GetView());
                log->hints.push_back(docEvent->GetUpdateHint());
            }
            else if (auto* viewEvent = dynamic_cast<a2dViewEvent*>(&event))
            {
                log->flags.push_back(viewEvent->GetEventType() == wxEVT_ENABLE_VIEW
                                         ? viewEvent->GetEnable()
                                         : viewEvent->GetActive());
                log->views.push_back(dynamic_cast<a2dView*>(event.GetEventObject()));
                log->hints.push_back(0);
            }
            event.Skip();
        };
        if (auto* object = dynamic_cast<a2dObject*>(handler))
            object->Bind(type, record);
        else
            handler->Bind(type, record);
    }

    a2dSmrtPtr<TestDocument> m_doc;
    a2dSmrtPtr<TestDocument> m_other;
    std::vector<TestView*> m_views;
    // Keep closed views inspectable until the end of the test.
    std::vector<a2dSmrtPtr<TestView>> m_viewRefs;
};

} // namespace

TEST_F(ViewFixture, NewViewKeepsItselfAlive)
{
    auto* view = new TestView;
    EXPECT_EQ(view->GetRefCount(), 1);
    EXPECT_FALSE(view->IsClosed());
    EXPECT_TRUE(view->GetViewEnabled());
    EXPECT_FALSE(view->GetActive());
    EXPECT_NE(view->GetId(), NewView()->GetId());

    const int destroyed = TestView::Destroyed();
    EXPECT_TRUE(view->Close(false));
    EXPECT_EQ(TestView::Destroyed(), destroyed + 1) << "the last reference went with the close";
}

TEST_F(ViewFixture, AttachingAndMovingBetweenDocuments)
{
    auto added = std::make_shared<ViewEventLog>();
    auto removed = std::make_shared<ViewEventLog>();
    auto setDocument = std::make_shared<ViewEventLog>();
    Record(m_doc.Get(), wxEVT_ADD_VIEW, added);
    Record(m_other.Get(), wxEVT_ADD_VIEW, added);
    Record(m_doc.Get(), wxEVT_REMOVE_VIEW, removed);
    TestView* view = NewView();
    Record(view, wxEVT_SET_DOCUMENT, setDocument);

    view->SetDocument(m_doc);
    EXPECT_EQ(view->GetDocument(), m_doc.Get());
    EXPECT_TRUE(view->GetActive());
    ASSERT_EQ(added->types.size(), 1u);
    EXPECT_FALSE(added->flags[0]) << "the view had no document before";
    EXPECT_EQ(added->views[0], view);
    EXPECT_EQ(m_doc->GetConnectedCount(wxEVT_UPDATE_VIEWS), 1u);
    EXPECT_EQ(m_doc->GetConnectedCount(wxEVT_DISCONNECT_ALL_VIEWS), 1u);

    view->SetDocument(m_doc);
    EXPECT_EQ(added->types.size(), 1u) << "the same document changes nothing";
    EXPECT_EQ(setDocument->types.size(), 1u);

    view->SetDocument(m_other);
    ASSERT_EQ(removed->types.size(), 1u);
    EXPECT_EQ(removed->views[0], view);
    ASSERT_EQ(added->types.size(), 2u);
    EXPECT_TRUE(added->flags[1]) << "moved from another document";
    EXPECT_EQ(m_doc->GetConnectedCount(wxEVT_UPDATE_VIEWS), 0u);
    EXPECT_EQ(m_other->GetConnectedCount(wxEVT_UPDATE_VIEWS), 1u);
    EXPECT_EQ(setDocument->types.size(), 2u);
    EXPECT_EQ(m_doc->GetRefCount(), 1) << "the view let go of the old document";
}

TEST_F(ViewFixture, ActivationReachesTheManagerAndTheView)
{
    auto managerLog = std::make_shared<ViewEventLog>();
    auto viewLog = std::make_shared<ViewEventLog>();
    Record(Manager(), wxEVT_ACTIVATE_VIEW, managerLog);
    TestView* view = NewView();
    Record(view, wxEVT_ACTIVATE_VIEW, viewLog);

    view->Activate(false);
    EXPECT_TRUE(managerLog->types.empty()) << "deactivating an inactive view sends nothing";

    view->Activate(true);
    view->Activate(true);
    ASSERT_EQ(managerLog->types.size(), 2u) << "activating is never skipped";
    EXPECT_TRUE(managerLog->flags[0]);
    EXPECT_EQ(managerLog->views[0], view);
    EXPECT_EQ(viewLog->types.size(), 2u);

    view->Activate(false);
    ASSERT_EQ(managerLog->types.size(), 3u);
    EXPECT_FALSE(managerLog->flags[2]);
    EXPECT_FALSE(view->GetActive());
}

TEST_F(ViewFixture, ReportListsTheOpenViews)
{
    TestView* first = NewView(m_doc);
    TestView* second = NewView(m_doc);
    NewView(m_other);
    a2dViewList views;
    m_doc->ReportViews(&views);
    ASSERT_EQ(views.size(), 2u);
    // The newest connection is served first.
    EXPECT_EQ(views[0].Get(), second);
    EXPECT_EQ(views[1].Get(), first);

    views.clear();
    second->Close(true);
    m_doc->CollectViews(&views);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].Get(), first);
}

TEST_F(ViewFixture, EnableBroadcastSkipsTheSenderAndDisabledViewsIgnoreUpdates)
{
    TestView* sender = NewView(m_doc);
    TestView* other = NewView(m_doc);
    auto updates = std::make_shared<ViewEventLog>();
    Record(other, wxEVT_UPDATE_VIEWS, updates);

    m_doc->EnableAllViews(false, sender);
    EXPECT_TRUE(sender->GetViewEnabled());
    EXPECT_FALSE(other->GetViewEnabled());

    m_doc->UpdateAllViews(nullptr, 7);
    EXPECT_TRUE(updates->types.empty()) << "a disabled view ignores updates";
    EXPECT_FALSE(other->SetViewEnabled(false)) << "no change";

    m_doc->EnableAllViews(true, sender);
    EXPECT_TRUE(other->GetViewEnabled());
    ASSERT_EQ(updates->types.size(), 1u) << "re-enabling updates the view";
    EXPECT_EQ(updates->hints[0], 0u);

    m_doc->UpdateAllViews(nullptr, 7);
    ASSERT_EQ(updates->types.size(), 2u);
    EXPECT_EQ(updates->hints[1], 7u);
}

TEST_F(ViewFixture, UpdateGoesThroughTheViewWithItsHints)
{
    TestView* view = NewView(m_doc);
    auto updates = std::make_shared<ViewEventLog>();
    Record(view, wxEVT_UPDATE_VIEWS, updates);
    view->Update(3, nullptr);
    ASSERT_EQ(updates->types.size(), 1u);
    EXPECT_EQ(updates->hints[0], 3u);
    EXPECT_EQ(updates->views[0], view);
}

// ----------------------------------------------------------------------------
// closing
// ----------------------------------------------------------------------------

TEST_F(ViewFixture, CloseDetachesAndReleases)
{
    auto removed = std::make_shared<ViewEventLog>();
    Record(m_doc.Get(), wxEVT_REMOVE_VIEW, removed);
    TestView* view = NewView(m_doc);
    EXPECT_EQ(m_doc->GetRefCount(), 2);

    EXPECT_TRUE(view->Close(false));
    EXPECT_TRUE(view->IsClosed());
    EXPECT_FALSE(view->GetActive());
    EXPECT_EQ(view->GetDocument(), nullptr);
    EXPECT_EQ(view->GetRefCount(), 1) << "only the test's reference is left";
    EXPECT_EQ(view->m_ownCloseEvents, 1);
    EXPECT_EQ(removed->types.size(), 1u);
    EXPECT_EQ(m_doc->GetRefCount(), 1);
    EXPECT_EQ(m_doc->GetConnectedCount(wxEVT_CLOSE_VIEW), 0u);
    EXPECT_EQ(m_doc->GetConnectedCount(wxEVT_DISCONNECT_ALL_VIEWS), 0u);

    const size_t events = removed->types.size();
    EXPECT_TRUE(view->Close(false)) << "closing a closed view";
    EXPECT_EQ(view->m_ownCloseEvents, 1);
    EXPECT_EQ(removed->types.size(), events);
}

TEST_F(ViewFixture, ViewVetoesItsOwnCloseUnlessForced)
{
    TestView* view = NewView(m_doc);
    view->m_vetoOwnClose = true;
    EXPECT_FALSE(view->Close(false));
    EXPECT_FALSE(view->IsClosed());
    EXPECT_EQ(view->GetDocument(), m_doc.Get());
    EXPECT_EQ(view->GetRefCount(), 2) << "still keeps itself alive";

    EXPECT_TRUE(view->Close(true));
    EXPECT_TRUE(view->IsClosed());
}

TEST_F(ViewFixture, DocumentAsksOnViewCloseAndCancelVetoes)
{
    TestView* view = NewView(m_doc);
    m_doc->Modify(true);
    m_runner.m_messageAnswers.push_back(wxCANCEL);
    EXPECT_FALSE(view->Close(false));
    EXPECT_FALSE(view->IsClosed());
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_runner.m_messages.size(), 1u);

    m_runner.m_messageAnswers.push_back(wxNO);
    EXPECT_TRUE(view->Close(false));
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(m_runner.m_messages.size(), 2u) << "after No nothing is left to ask";
}

TEST_F(ViewFixture, DocumentAsksOnlyWhenLastHolderOrAskingIsOn)
{
    m_doc->SetAskSaveOnViewClose(false);
    TestView* view = NewView(m_doc);
    m_doc->Modify(true);
    // The test and the view hold the document: no question.
    EXPECT_TRUE(view->Close(false));
    EXPECT_TRUE(m_runner.m_messages.empty());

    // Held by the view only: asked.
    auto* lonely = new TestDocument;
    lonely->SetAskSaveOnViewClose(false);
    TestView* last = NewView(lonely);
    lonely->Modify(true);
    m_runner.m_messageAnswers.push_back(wxNO);
    EXPECT_TRUE(last->Close(false));
    EXPECT_EQ(m_runner.m_messages.size(), 1u);
    m_doc->Modify(false);
}

TEST_F(ViewFixture, DisconnectAllClosesViewsWithForce)
{
    TestView* stubborn = NewView(m_doc);
    stubborn->m_vetoOwnClose = true;
    TestView* plain = NewView(m_doc);
    TestView* elsewhere = NewView(m_other);

    m_doc->CloseViews();
    EXPECT_TRUE(stubborn->IsClosed()) << "a forced close cannot be vetoed";
    EXPECT_TRUE(plain->IsClosed());
    EXPECT_FALSE(elsewhere->IsClosed());
    EXPECT_EQ(m_doc->GetRefCount(), 1);
}

TEST_F(ViewFixture, ClosingTheDocumentClosesItsViews)
{
    TestView* view = NewView(m_doc);
    EXPECT_TRUE(m_doc->Close(false));
    EXPECT_TRUE(view->IsClosed());
    EXPECT_EQ(view->GetDocument(), nullptr);
}

TEST_F(ViewFixture, CopiedViewDoesNotKeepItselfAlive)
{
    TestView* view = NewView(m_doc);
    auto* copy = new TestView(*view);
    EXPECT_EQ(copy->GetRefCount(), 0);
    EXPECT_EQ(copy->GetDocument(), m_doc.Get());
    EXPECT_FALSE(copy->IsClosed());
    EXPECT_NE(copy->GetId(), view->GetId());
    EXPECT_EQ(view->Clone(a2dObject::clone_deep), nullptr) << "views are not cloned";

    bool closed = false;
    A2D_EXPECT_ASSERT(closed = copy->Close(true), "m_keepalive == this");
    EXPECT_TRUE(closed);
    EXPECT_EQ(copy->GetDocument(), nullptr);
    delete copy;
}

TEST_F(ViewFixture, DetachingWithoutEvents)
{
    auto removed = std::make_shared<ViewEventLog>();
    Record(m_doc.Get(), wxEVT_REMOVE_VIEW, removed);
    TestView* view = NewView(m_doc);
    view->SetClosed();
    EXPECT_TRUE(view->IsClosed());
    EXPECT_EQ(view->GetDocument(), nullptr);
    EXPECT_TRUE(removed->types.empty());
    EXPECT_EQ(m_doc->GetConnectedCount(wxEVT_CLOSE_VIEW), 0u);
    EXPECT_EQ(m_doc->GetConnectedCount(wxEVT_DISCONNECT_ALL_VIEWS), 0u);
    EXPECT_EQ(view->GetRefCount(), 1);
}

// View templates and the base view connector: creating views, choosing the view
// template, the first view of a new document, and what happens to views when their
// document lets go of them.
#include "a2dDocviewTestObjects.h"

#include "docview/a2dTemplateEvent.h"

#include <memory>

namespace
{

struct TemplateEventLog
{
    std::vector<wxEventType> types;
    std::vector<a2dView*> views;
    std::vector<wxObject*> objects;
};

// A connector that records the template events it is sent before its own handlers
// run.
class WatchedConnector : public a2dViewConnector
{
public:
    WatchedConnector()
        : log(std::make_shared<TemplateEventLog>())
    {
        auto record = [log = log](a2dTemplateEvent& event) {
            log->types.push_back(event.GetEventType());
            log->views.push_back(event.GetView());
            log->objects.push_back(event.GetEventObject());
            event.Skip();
        };
        Bind(wxEVT_POST_CREATE_VIEW, record);
        Bind(wxEVT_DISCONNECT_VIEW, record);
        Bind(wxEVT_POST_CREATE_DOCUMENT, record);
    }
    std::shared_ptr<TemplateEventLog> log;
};

class ConnectorFixture : public DocviewFixture
{
protected:
    ConnectorFixture()
    {
        m_connector = new WatchedConnector;
        m_doc = new TestDocument;
        m_doc->SetDocumentTypeName("TextDoc");
        m_doc->SetFilename(wxFileName(m_dir.File("x.txt")));
    }
    ~ConnectorFixture() override
    {
        m_doc->Modify(false);
        a2dViewList views;
        m_doc->ReportViews(&views);
        for (auto& view : views)
            view->Close(true);
        // A connector and the view templates of its list hold each other.
        m_connector->DisassociateViewTemplates();
    }

    a2dSmrtPtr<a2dViewTemplate> MakeViewTemplate(const wxString& viewType,
                                                 const wxString& docType = "TextDoc",
                                                 wxClassInfo* info = CLASSINFO(TestView),
                                                 a2dTemplateFlagMask flags = a2dTemplateFlagSet::DEFAULT)
    {
        return new a2dViewTemplate("View " + viewType, docType, viewType, info, m_connector.Get(),
                                   flags);
    }

    a2dSmrtPtr<WatchedConnector> m_connector;
    a2dSmrtPtr<TestDocument> m_doc;
};

} // namespace

TEST_F(ConnectorFixture, ViewTemplateFlags)
{
    EXPECT_EQ(MakeViewTemplate("a", "TextDoc", nullptr, 64)->GetFlags(), 0x3Fu);
    a2dSmrtPtr<a2dViewTemplate> byDefault = MakeViewTemplate("a", "TextDoc", nullptr, 61);
    EXPECT_EQ(byDefault->GetFlags(), 0x3Du);
    EXPECT_FALSE(byDefault->GetFlag(a2dTemplateFlagSet::TAGGED));
    EXPECT_NE(byDefault->GetPageSetupData(), nullptr);
}

TEST_F(ConnectorFixture, ViewTemplateCreatesAttachesAndPlacesTheView)
{
    a2dSmrtPtr<a2dViewTemplate> viewTemplate = MakeViewTemplate("Drawing");
    a2dView* created = viewTemplate->CreateView(m_doc, 0x3D);
    auto* view = dynamic_cast<TestView*>(created);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDocument(), m_doc.Get());
    EXPECT_EQ(view->GetViewTypeName(), "Drawing");
    EXPECT_EQ(view->GetViewTemplate(), viewTemplate.Get());
    EXPECT_TRUE(view->GetActive());
    EXPECT_EQ(view->GetRefCount(), 1) << "only its own reference";
    EXPECT_EQ(view->m_createEvents, 1);
    EXPECT_EQ(view->m_createFlags, 0x3Du);
    EXPECT_EQ(view->m_createObject, viewTemplate.Get()) << "the template is the event object";

    ASSERT_EQ(m_connector->log->types.size(), 1u);
    EXPECT_EQ(m_connector->log->types[0], wxEVT_POST_CREATE_VIEW);
    EXPECT_EQ(m_connector->log->views[0], view);
    EXPECT_EQ(m_connector->log->objects[0], viewTemplate.Get());
}

TEST_F(ConnectorFixture, ViewTemplateWithoutUsableClassCreatesNothing)
{
    EXPECT_EQ(MakeViewTemplate("a", "TextDoc", nullptr)->CreateView(m_doc), nullptr);
    EXPECT_EQ(MakeViewTemplate("a", "TextDoc", CLASSINFO(a2dView))->CreateView(m_doc), nullptr);
    EXPECT_EQ(MakeViewTemplate("a", "TextDoc", CLASSINFO(TestDocument))->CreateView(m_doc), nullptr);
    EXPECT_TRUE(m_connector->log->types.empty());
}

TEST_F(ConnectorFixture, ConnectorChoosesAmongItsOwnOrTheManagersTemplates)
{
    a2dSmrtPtr<a2dViewTemplate> managers = MakeViewTemplate("Managers");
    a2dSmrtPtr<a2dViewTemplate> own = MakeViewTemplate("Own");
    Manager()->AssociateViewTemplate(managers);

    a2dView* view = m_connector->CreateView(m_doc);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetViewTemplate(), managers.Get()) << "an empty list means all of the manager's";

    m_connector->AddViewTemplate(own);
    m_connector->AssociateViewTemplate(own);
    EXPECT_EQ(m_connector->GetViewTemplates().size(), 1u) << "added once";
    view = m_connector->CreateView(m_doc);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetViewTemplate(), own.Get());

    EXPECT_EQ(m_connector->CreateView(m_doc, "Managers"), nullptr);
    EXPECT_TRUE(a2dTest::LogContains("No view available for this document in a2dViewConnector",
                                     wxLOG_Message));

    const int held = own->GetRefCount();
    m_connector->RemoveViewTemplate(own);
    EXPECT_TRUE(m_connector->GetViewTemplates().empty());
    EXPECT_EQ(own->GetRefCount(), held - 1) << "the list's reference is released";
}

TEST_F(ConnectorFixture, TemplateThatMakesNoViewIsLogged)
{
    a2dSmrtPtr<a2dViewTemplate> broken = MakeViewTemplate("Broken", "TextDoc", CLASSINFO(a2dView));
    m_connector->AddViewTemplate(broken);
    EXPECT_EQ(m_connector->CreateView(m_doc), nullptr);
    EXPECT_TRUE(a2dTest::LogContains("a2dViewConnector no view was created", wxLOG_Message));
}

TEST_F(ConnectorFixture, ViewTypeSelection)
{
    a2dSmrtPtr<a2dViewTemplate> zeta = MakeViewTemplate("Zeta");
    a2dSmrtPtr<a2dViewTemplate> alpha = MakeViewTemplate("Alpha");
    a2dSmrtPtr<a2dViewTemplate> foreign = MakeViewTemplate("Beta", "OtherDoc");
    a2dSmrtPtr<a2dViewTemplate> hidden = MakeViewTemplate("Hidden", "TextDoc", CLASSINFO(TestView), 0);
    a2dSmrtPtr<a2dViewTemplate> unnamed = MakeViewTemplate("");
    const a2dViewTemplateList list = { zeta, alpha, foreign, hidden, unnamed };
    a2dDocumentCommandProcessor* manager = Manager();

    EXPECT_EQ(manager->SelectViewType(m_doc, list, "Beta"), foreign.Get())
        << "by name nothing else is tested";
    EXPECT_EQ(manager->SelectViewType(m_doc, list, "Gamma"), nullptr);

    m_runner.m_choiceAnswers.push_back(0);
    EXPECT_EQ(manager->SelectViewType(m_doc, list, "", true, a2dTemplateFlagSet::VISIBLE), alpha.Get());
    ASSERT_EQ(m_runner.m_choices.size(), 1u);
    EXPECT_EQ(m_runner.m_choiceMessages[0], "Select a document view for the file x.txt");
    ASSERT_EQ(m_runner.m_choices[0].size(), 2u);
    EXPECT_EQ(m_runner.m_choices[0][0], "Alpha");
    EXPECT_EQ(m_runner.m_choices[0][1], "Zeta");

    m_runner.m_choiceAnswers.push_back(0);
    EXPECT_EQ(manager->SelectViewType(m_doc, list, "", false, a2dTemplateFlagSet::VISIBLE), zeta.Get())
        << "unsorted keeps the list order";

    m_runner.m_choiceAnswers.push_back(-1);
    EXPECT_EQ(manager->SelectViewType(m_doc, list, "", true, a2dTemplateFlagSet::VISIBLE), nullptr);

    const a2dViewTemplateList single = { foreign, alpha };
    EXPECT_EQ(manager->SelectViewType(m_doc, single, ""), alpha.Get()) << "one candidate, no dialog";
    EXPECT_EQ(m_runner.m_choices.size(), 3u);
}

TEST_F(ConnectorFixture, PostCreateDocumentMakesTheFirstView)
{
    Manager()->AssociateViewTemplate(MakeViewTemplate("Drawing"));
    a2dTemplateEvent event(m_doc.Get(), wxEVT_POST_CREATE_DOCUMENT, 0x3D, a2dTemplateFlagSet::DEFAULT, 0);
    EXPECT_TRUE(m_connector->ProcessEvent(event));
    ASSERT_NE(event.GetView(), nullptr);
    EXPECT_EQ(event.GetView()->GetDocument(), m_doc.Get());

    // Consumed also when no view could be made.
    a2dSmrtPtr<TestDocument> other(new TestDocument);
    other->SetDocumentTypeName("Unknown");
    a2dTemplateEvent none(other.Get(), wxEVT_POST_CREATE_DOCUMENT, 0, a2dTemplateFlagSet::DEFAULT, 0);
    EXPECT_TRUE(m_connector->ProcessEvent(none));
    EXPECT_EQ(none.GetView(), nullptr);
}

TEST_F(ConnectorFixture, DisconnectClosesOrOnlyDetaches)
{
    a2dSmrtPtr<a2dViewTemplate> viewTemplate = MakeViewTemplate("Drawing");
    a2dSmrtPtr<a2dView> closing(viewTemplate->CreateView(m_doc));
    auto* stubborn = dynamic_cast<TestView*>(closing.Get());
    ASSERT_NE(stubborn, nullptr);
    stubborn->m_vetoOwnClose = true;

    m_doc->CloseViews();
    EXPECT_TRUE(closing->IsClosed()) << "closed with force";
    ASSERT_EQ(m_connector->log->types.size(), 2u);
    EXPECT_EQ(m_connector->log->types[1], wxEVT_DISCONNECT_VIEW);
    EXPECT_EQ(m_connector->log->objects[1], closing.Get());

    int removes = 0;
    m_doc->Bind(wxEVT_REMOVE_VIEW, [&removes](a2dDocumentEvent& event) {
        ++removes;
        event.Skip();
    });
    m_connector->SetOnlyDisconnect(true);
    a2dSmrtPtr<a2dView> staying(viewTemplate->CreateView(m_doc));
    m_doc->CloseViews();
    EXPECT_FALSE(staying->IsClosed());
    EXPECT_EQ(staying->GetDocument(), nullptr);
    EXPECT_FALSE(staying->GetActive());
    EXPECT_EQ(removes, 2) << "once by the connector and once by the detach";
    EXPECT_EQ(m_doc->GetConnectedCount(wxEVT_DISCONNECT_ALL_VIEWS), 0u);
    staying->Close(true);
}

TEST_F(ConnectorFixture, CloseOfAViewGoesThroughItsConnector)
{
    int closes = 0;
    m_connector->Bind(wxEVT_CLOSE_VIEW, [&closes](a2dCloseViewEvent& event) {
        ++closes;
        event.Skip();
    });
    a2dSmrtPtr<a2dViewTemplate> viewTemplate = MakeViewTemplate("Drawing");
    a2dSmrtPtr<a2dView> view(viewTemplate->CreateView(m_doc));
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->Close(false));
    EXPECT_EQ(closes, 1);
}

TEST_F(ConnectorFixture, ConnectorCopyAndLifetime)
{
    m_connector->SetInitialPosition(wxPoint(5, 6));
    m_connector->SetInitialSize(wxSize(70, 80));
    m_connector->SetInitialStyle(0x10);
    m_connector->SetOnlyDisconnect(true);
    m_connector->AddViewTemplate(MakeViewTemplate("a"));
    a2dViewConnector copy(*m_connector);
    copy.SetNonDynamic();
    EXPECT_EQ(copy.GetInitialPosition(), wxPoint(5, 6));
    EXPECT_EQ(copy.GetInitialSize(), wxSize(70, 80));
    EXPECT_EQ(copy.GetInitialStyle(), 0x10);
    EXPECT_TRUE(copy.GetOnlyDisconnect());
    EXPECT_TRUE(copy.GetViewTemplates().empty());

    a2dViewConnector fresh;
    fresh.SetNonDynamic();
    EXPECT_EQ(fresh.GetInitialSize(), wxSize(300, 400));
    EXPECT_EQ(fresh.GetInitialStyle(), wxDEFAULT_FRAME_STYLE);
    a2dObject* clone = nullptr;
    A2D_EXPECT_ASSERT(clone = fresh.Clone(a2dObject::clone_deep), "a2dViewConnector can not be cloned");
    EXPECT_EQ(clone, nullptr);

    auto* held = new a2dViewConnector;
    held->Own();
    A2D_EXPECT_ASSERT(delete held, "deleting a2dViewConnector while referenced");

    auto* loose = new a2dViewTemplate("d", "T", "v");
    A2D_EXPECT_ASSERT(loose->Release(), "a2dViewTemplate::Release Negative reference count");
}

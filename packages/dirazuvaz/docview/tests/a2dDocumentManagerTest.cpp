// The document manager: choosing templates, creating and opening documents through
// the file dialog, failed loads, the open-document limit and reopening, the current
// document and view, closing documents, and registering documents built elsewhere.
#include "a2dManagerFixture.h"

#include "general/a2dCommand.h"

namespace
{

// A document that counts its reverts.
class RevertingDocument : public TestDocument
{
public:
    bool Revert() override
    {
        ++m_reverts;
        return true;
    }
    int m_reverts = 0;
};

} // namespace

// ----------------------------------------------------------------------------
// templates
// ----------------------------------------------------------------------------

TEST_F(ManagerFixture, NoMatchingTemplateAnswersWithoutDialog)
{
    EXPECT_ERROR(Manager()->CreateDocument("", 1, nullptr, wxFD_OPEN, a2dTemplateFlagSet::TAGGED),
                 a2dError_NoDocTemplateRef);
    EXPECT_ERROR(Manager()->CreateDocument("", 0, nullptr, wxFD_OPEN, a2dTemplateFlagSet::TAGGED),
                 a2dError_NoDocTemplateRef);
    Manager()->DisassociateDocTemplate(m_text);
    EXPECT_ERROR(Manager()->CreateDocument("", 1), a2dError_NoDocTemplateRef);
    EXPECT_TRUE(Manager()->GetDocuments().empty());
}

TEST_F(ManagerFixture, TemplateListsHoldEachTemplateOnce)
{
    Manager()->AssociateDocTemplate(m_text);
    Manager()->AssociateViewTemplate(m_drawing);
    EXPECT_EQ(Manager()->GetDocTemplates().size(), 1u);
    EXPECT_EQ(Manager()->GetViewTemplates().size(), 1u);
    const int held = m_text->GetRefCount();
    Manager()->DisassociateDocTemplate(m_text);
    EXPECT_EQ(m_text->GetRefCount(), held - 1);
    EXPECT_TRUE(Manager()->Clear(true));
    EXPECT_TRUE(Manager()->GetViewTemplates().empty());
}

TEST_F(ManagerFixture, NewDocumentGetsDefaultNamesAndItsFirstView)
{
    a2dSmrtPtr<a2dDocument> first, second;
    EXPECT_ERROR(Manager()->FileNew(first), a2dError_NoError);
    EXPECT_ERROR(Manager()->FileNew(second), a2dError_NoError);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetTitle(), "unnamed1");
    EXPECT_EQ(second->GetTitle(), "unnamed2");
    EXPECT_EQ(Manager()->GetDocuments().size(), 2u);
    EXPECT_EQ(Manager()->GetCurrentDocument(), second.Get());

    // The connector made a view, whose activation made it current.
    a2dView* view = Manager()->GetCurrentView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDocument(), second.Get());
    EXPECT_EQ(view->GetViewTypeName(), "Drawing");

    const std::vector<wxEventType> expected = { wxEVT_CURRENT_DOCUMENT_CHANGED, wxEVT_DOCUMENT_ADDED,
                                                wxEVT_CURRENT_DOCUMENT_CHANGED, wxEVT_DOCUMENT_ADDED };
    EXPECT_EQ(EventTypes(), expected);
    EXPECT_EQ(m_events->back().document, second.Get());
}

TEST_F(ManagerFixture, NewDocumentChoosesAmongDocumentTypes)
{
    // A second template of the same type is not offered.
    Manager()->AssociateDocTemplate(MakeTemplate("Text too", "*.txt", "txt", "TextDoc"));
    a2dSmrtPtr<a2dDocument> document;
    EXPECT_ERROR(Manager()->FileNew(document), a2dError_NoError);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->GetDocumentTemplate(), m_text.Get());
    EXPECT_TRUE(m_runner.m_choices.empty());

    a2dSmrtPtr<a2dDocumentTemplate> sheet = MakeTemplate("Sheet", "*.sht", "sht", "SheetDoc");
    Manager()->AssociateDocTemplate(sheet);
    m_runner.m_choiceAnswers = { 1 };
    EXPECT_ERROR(Manager()->FileNew(document), a2dError_NoError);
    ASSERT_EQ(m_runner.m_choices.size(), 1u);
    EXPECT_EQ(m_runner.m_choiceMessages[0], "Select a document template");
    ASSERT_EQ(m_runner.m_choices[0].size(), 2u);
    EXPECT_EQ(m_runner.m_choices[0][0], "Text");
    EXPECT_EQ(m_runner.m_choices[0][1], "Sheet");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->GetDocumentTemplate(), sheet.Get());

    // Cancelling the choice creates nothing and is reported.
    m_runner.m_choiceAnswers = { -1 };
    EXPECT_ERROR(Manager()->FileNew(document), a2dError_NoDocTemplateRef);
    EXPECT_FALSE(document);
    EXPECT_EQ(LastReportedCode(), Code(a2dError_NoDocTemplateRef));
    EXPECT_EQ(a2dTheDocviewGlobal->GetLastError().GetRawMessage(),
              "could not create document, a2dDocumentCommandProcessor::FileNew");
    EXPECT_EQ(Manager()->GetDocuments().size(), 2u);
}

TEST_F(ManagerFixture, SortedChoicesNeverOfferTemplatesOutsideTheMask)
{
    Manager()->AssociateDocTemplate(MakeTemplate("B", "*.b", "b", "BDoc"));
    Manager()->AssociateDocTemplate(MakeTemplate("A", "*.a", "a", "ADoc"));
    // Same description as a candidate, but not visible.
    Manager()->AssociateDocTemplate(MakeTemplate("A", "*.a", "a", "HiddenDoc", a2dTemplateFlagSet::LOAD));
    m_runner.m_choiceAnswers = { 0 };
    a2dDocumentTemplate* chosen = Manager()->SelectDocumentType(true, a2dTemplateFlagSet::VISIBLE);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->GetDocumentTypeName(), "ADoc");
    ASSERT_EQ(m_runner.m_choices.size(), 1u);
    EXPECT_EQ(m_runner.m_choices[0][0], "A");
    EXPECT_EQ(m_runner.m_choices[0][2], "Text");
}

// ----------------------------------------------------------------------------
// opening
// ----------------------------------------------------------------------------

TEST_F(ManagerFixture, OpenThroughTheFileDialogPicksTheTemplate)
{
    a2dSmrtPtr<a2dDocumentTemplate> abc = MakeTemplate("Abc", "*.abc", "abc", "TextDoc");
    Manager()->AssociateDocTemplate(abc);
    // Not offered: the file dialog lists only templates that may load.
    Manager()->AssociateDocTemplate(MakeTemplate("Hidden", "*.hid", "hid", "TextDoc", a2dTemplateFlagSet::VISIBLE));
    const wxString path = TextFile("picture.abc");

    // The chosen filter decides.
    AnswerFileDialog({ path }, 1);
    a2dSmrtPtr<a2dDocument> document;
    EXPECT_ERROR(Manager()->FileOpen(document, wxFileName()), a2dError_NoError);
    ASSERT_EQ(m_runner.m_fileDialogRequests.size(), 1u);
    const ScriptedRunner::FileDialogRequest& request = m_runner.m_fileDialogRequests[0];
    EXPECT_EQ(request.message, "File Open");
    EXPECT_EQ(request.wildcard, "Text (*.txt) |*.txt|Abc (*.abc) |*.abc");
    EXPECT_EQ(request.dir, m_dir.Path());
    EXPECT_EQ(request.flags, wxFD_OPEN);
    EXPECT_EQ(request.filterIndex, -1);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->GetDocumentTemplate(), abc.Get());
    EXPECT_EQ(dynamic_cast<TestDocument*>(document.Get())->m_text, "contents");
    EXPECT_EQ(document->GetFilename().GetFullPath(), path);
    EXPECT_EQ(Manager()->GetLastDirectory(), m_dir.Path());

    // The last template is preselected next time; without a reported filter the
    // first template that accepts the file is taken (here by its contents).
    AnswerFileDialog({ path });
    EXPECT_ERROR(Manager()->FileOpen(document, wxFileName()), a2dError_NoError);
    EXPECT_EQ(m_runner.m_fileDialogRequests[1].filterIndex, 1);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->GetDocumentTemplate(), m_text.Get());
    EXPECT_EQ(Manager()->GetDocuments().size(), 2u);
}

TEST_F(ManagerFixture, CancelledOrEmptyFileDialogOpensNothingAndReportsNothing)
{
    CancelFileDialog();
    a2dSmrtPtr<a2dDocument> document;
    EXPECT_ERROR(Manager()->FileOpen(document, wxFileName()), a2dError_Canceled);

    // A dialog that answers OK without a path is a cancel for the opener too.
    AnswerFileDialog({});
    wxString directory;
    wxArrayString paths;
    a2dDocumentTemplate* chosen = m_text.Get();
    EXPECT_ERROR(Manager()->SelectDocumentPath("t", Manager()->GetDocTemplates(), directory, 0, paths,
                                               chosen),
                 a2dError_NoSelection);
    EXPECT_EQ(chosen, nullptr);

    EXPECT_FALSE(document);
    EXPECT_TRUE(Manager()->GetDocuments().empty());
    EXPECT_EQ(ReportCount(), 0u);
    EXPECT_TRUE(m_events->empty());
}

TEST_F(ManagerFixture, ChosenFileThatDoesNotExistIsRefused)
{
    const wxString missing = m_dir.File("missing.txt");
    AnswerFileDialog({ missing });
    m_runner.m_messageAnswers = { wxOK };
    a2dSmrtPtr<a2dDocument> document;
    EXPECT_ERROR(Manager()->FileOpen(document, wxFileName()), a2dError_Canceled);
    ASSERT_EQ(m_runner.m_messages.size(), 1u);
    EXPECT_EQ(m_runner.m_messages[0], "Sorry, could not open the file: " + missing + "\n");
    EXPECT_EQ(m_runner.m_styles[0], wxOK | wxICON_EXCLAMATION);
    EXPECT_FALSE(m_runner.m_captions[0].empty());
    EXPECT_TRUE(Manager()->GetDocuments().empty());
}

TEST_F(ManagerFixture, SeveralViewTemplatesMakeTheUserChooseTheView)
{
    a2dSmrtPtr<a2dViewTemplate> sheet = new a2dViewTemplate("Sheet view", "TextDoc", "Sheet",
                                                            CLASSINFO(TestView), m_connector.Get());
    Manager()->AssociateViewTemplate(sheet);
    const wxString path = TextFile("two views.txt");
    m_runner.m_choiceAnswers = { 1 };
    a2dSmrtPtr<a2dDocument> document = OpenFile(path);
    ASSERT_EQ(m_runner.m_choices.size(), 1u);
    EXPECT_EQ(m_runner.m_choiceMessages[0], "Select a document view for the file two views.txt");
    EXPECT_EQ(m_runner.m_choices[0][0], "Drawing");
    EXPECT_EQ(m_runner.m_choices[0][1], "Sheet");
    ASSERT_NE(Manager()->GetCurrentView(), nullptr);
    EXPECT_EQ(Manager()->GetCurrentView()->GetViewTypeName(), "Sheet");
}

TEST_F(ManagerFixture, FailedLoadIsNeverAdded)
{
    const wxString path = m_dir.File("broken.txt");
    WriteBytes(path, "not a text document");
    const int destroyedBefore = TestDocument::Destroyed();

    // A view that a handler gives the document before the manager's own handler
    // runs is closed with it.
    auto seen = std::make_shared<std::vector<a2dSmrtPtr<TestView>>>();
    Manager()->Bind(wxEVT_DOCUMENT_LOAD_FAILED, [seen](a2dCommandEvent& event) {
        auto* view = new TestView;
        view->SetDocument(event.GetDocument());
        seen->push_back(view);
        event.Skip();
    });

    a2dSmrtPtr<a2dDocument> document;
    const a2dError error = Manager()->FileOpen(document, wxFileName(path));
    EXPECT_ERROR(error, a2dError_IOHandler);
    EXPECT_FALSE(document);
    EXPECT_TRUE(Manager()->GetDocuments().empty());
    EXPECT_EQ(Manager()->GetHistoryFilesCount(), 0);
    ASSERT_FALSE(m_events->empty());
    EXPECT_EQ(m_events->back().type, wxEVT_DOCUMENT_LOAD_FAILED);
    for (const ManagerEvent& event : *m_events)
        EXPECT_NE(event.type, wxEVT_DOCUMENT_ADDED);
    ASSERT_EQ(seen->size(), 1u);
    EXPECT_TRUE((*seen)[0]->IsClosed());
    EXPECT_EQ(TestDocument::Destroyed(), destroyedBefore + 1);
    // The view made the document current for a while; it is forgotten with it.
    EXPECT_EQ(Manager()->GetCurrentDocument(), nullptr);
    EXPECT_EQ(LastReportedCode(), Code(a2dError_IOHandler));
    EXPECT_EQ(a2dTheDocviewGlobal->GetLastError().GetRawMessage(),
              "could not create document, a2dDocumentCommandProcessor::FileOpen");
}

TEST_F(ManagerFixture, OpenWithoutTemplateIsReportedAsSuch)
{
    // With a single template every file goes to it; with two, one must accept it.
    Manager()->AssociateDocTemplate(MakeTemplate("Abc", "*.abc", "abc", "TextDoc"));
    a2dSmrtPtr<a2dDocument> document;
    const wxString path = m_dir.File("unknown.zzz");
    WriteBytes(path, "no header");
    EXPECT_ERROR(Manager()->FileOpen(document, wxFileName(path)), a2dError_NoDocTemplateRef);
    EXPECT_EQ(LastReportedCode(), Code(a2dError_CouldNotCreateDocument));
    EXPECT_EQ(a2dTheDocviewGlobal->GetLastError().GetRawMessage(),
              "No templates, could not create document, a2dDocumentCommandProcessor::FileOpen");
}

TEST_F(ManagerFixture, ReopeningAFileFollowsTheReopenSwitch)
{
    const wxString path = TextFile("once.txt");
    a2dSmrtPtr<a2dDocument> first = OpenFile(path);
    ASSERT_TRUE(first);
    a2dView* firstView = Manager()->GetCurrentView();
    a2dSmrtPtr<a2dDocument> second = OpenFile(path);
    EXPECT_NE(second.Get(), first.Get());
    EXPECT_EQ(Manager()->GetDocuments().size(), 2u);

    Manager()->SetAllowReopen(false);
    a2dSmrtPtr<a2dDocument> third;
    EXPECT_ERROR(Manager()->FileOpen(third, wxFileName(path)), a2dError_NoError);
    EXPECT_EQ(Manager()->GetDocuments().size(), 2u);
    // The first document with the file shows its first view.
    EXPECT_EQ(Manager()->GetCurrentView(), firstView);
    EXPECT_EQ(Manager()->GetCurrentDocument(), first.Get());
}

TEST_F(ManagerFixture, DocumentLimitClosesTheOldestUnlessItRefuses)
{
    Manager()->SetMaxDocsOpen(1);
    a2dSmrtPtr<a2dDocument> oldest = OpenFile(TextFile("a.txt"));
    ASSERT_TRUE(oldest);
    oldest->Modify(true);

    m_runner.m_messageAnswers = { wxCANCEL };
    a2dSmrtPtr<a2dDocument> document;
    EXPECT_ERROR(Manager()->FileNew(document), a2dError_ToManyOpen);
    EXPECT_FALSE(document);
    ASSERT_EQ(Manager()->GetDocuments().size(), 1u);
    EXPECT_EQ(Manager()->GetDocuments()[0].Get(), oldest.Get());

    m_runner.m_messageAnswers = { wxNO };
    EXPECT_ERROR(Manager()->FileNew(document), a2dError_NoError);
    ASSERT_EQ(Manager()->GetDocuments().size(), 1u);
    EXPECT_EQ(Manager()->GetDocuments()[0].Get(), document.Get());
    EXPECT_TRUE(oldest->IsClosed());
}

TEST_F(ManagerFixture, OpenPutsTheFileAtTheTopOfTheHistory)
{
    const wxString a = TextFile("a.txt");
    const wxString b = TextFile("b.txt");
    OpenFile(a);
    OpenFile(b);
    ASSERT_EQ(Manager()->GetHistoryFilesCount(), 2);
    EXPECT_EQ(Manager()->GetHistoryFile(0), b);
    EXPECT_EQ(Manager()->GetHistoryFile(1), a);
    EXPECT_EQ(Manager()->GetHistoryFileItem(0)->GetDocumentTemplate(), m_text.Get());

    A2D_EXPECT_ASSERT(EXPECT_EQ(Manager()->GetHistoryFileItem(2), nullptr),
                      "bad index in a2dFileHistory::GetHistoryFile");
    A2D_EXPECT_ASSERT(EXPECT_TRUE(Manager()->GetHistoryFile(5).empty()),
                      "bad index in a2dFileHistory::GetHistoryFile");
}

// ----------------------------------------------------------------------------
// current document and view
// ----------------------------------------------------------------------------

TEST_F(ManagerFixture, AddingAndRemovingDocumentsSendTheirEventsInOrder)
{
    a2dSmrtPtr<TestDocument> document(new TestDocument);
    Manager()->AddDocument(document);
    Manager()->AddDocument(document);
    const std::vector<wxEventType> added = { wxEVT_CURRENT_DOCUMENT_CHANGED, wxEVT_DOCUMENT_ADDED };
    EXPECT_EQ(EventTypes(), added);

    m_events->clear();
    Manager()->RemoveDocument(document);
    ASSERT_EQ(m_events->size(), 2u);
    EXPECT_EQ((*m_events)[0].type, wxEVT_CURRENT_DOCUMENT_CHANGED);
    EXPECT_EQ((*m_events)[0].document, nullptr);
    EXPECT_EQ((*m_events)[1].type, wxEVT_DOCUMENT_REMOVED);
    EXPECT_EQ((*m_events)[1].document, document.Get());
    EXPECT_EQ(document->GetRefCount(), 1);

    m_events->clear();
    Manager()->RemoveDocument(document);
    EXPECT_TRUE(m_events->empty());
}

TEST_F(ManagerFixture, CurrentViewRules)
{
    a2dSmrtPtr<a2dDocument> first = OpenFile(TextFile("a.txt"));
    a2dView* firstView = Manager()->GetCurrentView();
    a2dSmrtPtr<a2dDocument> second = OpenFile(TextFile("b.txt"));
    a2dView* secondView = Manager()->GetCurrentView();
    ASSERT_TRUE(firstView && secondView && firstView != secondView);
    EXPECT_FALSE(firstView->GetActive());

    // The current view only makes its document current again.
    Manager()->SetCurrentDocument(first);
    Manager()->SetCurrentView(secondView);
    EXPECT_EQ(Manager()->GetCurrentView(), secondView);
    EXPECT_EQ(Manager()->GetCurrentDocument(), second.Get());

    // Null keeps the current view, deactivated.
    Manager()->SetCurrentView(nullptr);
    EXPECT_EQ(Manager()->GetCurrentView(), secondView);
    EXPECT_FALSE(secondView->GetActive());

    // Activating another view makes it current; the manager hears its events.
    firstView->Activate(true);
    EXPECT_EQ(Manager()->GetCurrentView(), firstView);
    EXPECT_EQ(Manager()->GetCurrentDocument(), first.Get());
    auto titles = std::make_shared<int>(0);
    Manager()->Bind(wxEVT_DOCUMENT_TITLE_CHANGED, [titles](a2dDocumentEvent& event) {
        ++*titles;
        event.Skip();
    });
    first->SetTitle("renamed", true);
    EXPECT_EQ(*titles, 1);

    // A destroyed view is forgotten.
    firstView->Close(true);
    EXPECT_EQ(Manager()->GetCurrentView(), nullptr);
}

TEST_F(ManagerFixture, CurrentDocumentIsForgottenWhenItDies)
{
    {
        a2dSmrtPtr<TestDocument> loose(new TestDocument);
        auto* view = new TestView;
        view->SetDocument(loose);
        EXPECT_EQ(Manager()->GetCurrentDocument(), loose.Get());
        view->Close(true);
    }
    EXPECT_EQ(Manager()->GetCurrentDocument(), nullptr);
    EXPECT_FALSE(Manager()->FileSave());
}

TEST_F(ManagerFixture, CloseDocumentsKeepsThoseThatRefuse)
{
    a2dSmrtPtr<a2dDocument> refusing = OpenFile(TextFile("a.txt"));
    a2dSmrtPtr<a2dDocument> willing = OpenFile(TextFile("b.txt"));
    refusing->Modify(true);

    m_runner.m_messageAnswers = { wxCANCEL };
    EXPECT_FALSE(Manager()->CloseDocuments(false));
    ASSERT_EQ(Manager()->GetDocuments().size(), 1u);
    EXPECT_EQ(Manager()->GetDocuments()[0].Get(), refusing.Get());
    EXPECT_TRUE(willing->IsClosed());
    EXPECT_FALSE(refusing->IsClosed());

    // A forced close asks without cancel and closes all.
    m_runner.m_messageAnswers = { wxNO };
    EXPECT_TRUE(Manager()->CloseDocuments(true));
    EXPECT_TRUE(Manager()->GetDocuments().empty());
    EXPECT_EQ(Manager()->GetCurrentDocument(), nullptr);
    EXPECT_EQ(Manager()->GetCurrentView(), nullptr);
}

// ----------------------------------------------------------------------------
// documents built elsewhere
// ----------------------------------------------------------------------------

TEST_F(ManagerFixture, CreatedDocumentFindsItsTemplateByType)
{
    a2dSmrtPtr<RevertingDocument> document(new RevertingDocument);
    document->SetDocumentTypeName("TextDoc");
    document->SetFilename(wxFileName(m_dir.File("old.txt")));
    EXPECT_ERROR(Manager()->AddCreatedDocument(document, true, true), a2dError_NoError);
    EXPECT_EQ(document->GetDocumentTemplate(), m_text.Get());
    EXPECT_EQ(document->GetTitle(), "unnamed1");
    ASSERT_NE(document->GetCommandProcessor(), nullptr);
    EXPECT_EQ(Manager()->GetCurrentDocument(), document.Get());
    ASSERT_NE(Manager()->GetCurrentView(), nullptr) << "the post-create event made a view";
    EXPECT_EQ(Manager()->GetCurrentView()->GetDocument(), document.Get());

    EXPECT_TRUE(Manager()->FileRevert());
    EXPECT_EQ(document->m_reverts, 1);
}

TEST_F(ManagerFixture, CreatedDocumentWithoutTemplateIsNotAdded)
{
    a2dSmrtPtr<TestDocument> document(new TestDocument);
    document->SetDocumentTypeName("Nobody");
    A2D_EXPECT_ASSERT(EXPECT_ERROR(Manager()->AddCreatedDocument(document), a2dError_NoDocTemplateRef),
                      "Could not find template for document type name");
    EXPECT_TRUE(Manager()->GetDocuments().empty());
    EXPECT_EQ(document->GetDocumentTemplate(), nullptr);

    // A template of another type is reported and still used.
    a2dSmrtPtr<a2dDocumentTemplate> sheet = MakeTemplate("Sheet", "*.sht", "sht", "SheetDoc");
    document->SetDocumentTemplate(sheet);
    a2dView* view = nullptr;
    A2D_EXPECT_ASSERT(view = Manager()->AddDocumentAndView(document, "Drawing"),
                      "template DocumentTypeName different from document");
    EXPECT_EQ(document->GetDocumentTypeName(), "SheetDoc");
    EXPECT_EQ(Manager()->GetDocuments().size(), 1u);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetViewTypeName(), "Drawing");

    A2D_EXPECT_ASSERT(EXPECT_EQ(Manager()->CreateView(document, "NoSuchView"), nullptr),
                      "could not find template of given type");
}

TEST_F(ManagerFixture, NamesAndTitles)
{
    a2dDocumentCommandProcessor fresh;
    fresh.SetNonDynamic();
    wxString name;
    EXPECT_TRUE(fresh.MakeDefaultName(name));
    EXPECT_EQ(name, "unnamed1");
    fresh.MakeDefaultName(name);
    EXPECT_EQ(name, "unnamed2");

    const wxString app = wxAppConsole::GetInstance()->GetAppDisplayName();
    EXPECT_EQ(fresh.MakeFrameTitle(nullptr), app);
    a2dSmrtPtr<TestDocument> document(new TestDocument);
    document->SetTitle("plan");
    EXPECT_EQ(fresh.MakeFrameTitle(document, "*"), "plan - " + app);
    document->Modify(true);
    EXPECT_EQ(fresh.MakeFrameTitle(document, "*"), "plan* - " + app);
    document->Modify(false);
}

TEST_F(ManagerFixture, CopyTakesTemplatesAndHistoryButNoDocuments)
{
    const wxString path = TextFile("a.txt");
    OpenFile(path);
    Manager()->SetAllowReopen(false);
    a2dSmrtPtr<a2dDocumentCommandProcessor> copy(new a2dDocumentCommandProcessor(*Manager()));
    EXPECT_TRUE(copy->GetDocuments().empty());
    EXPECT_EQ(copy->GetDocTemplates().size(), 1u);
    EXPECT_EQ(copy->GetViewTemplates().size(), 1u);
    ASSERT_EQ(copy->GetHistoryFilesCount(), 1);
    EXPECT_EQ(copy->GetHistoryFile(0), path);
    EXPECT_EQ(copy->GetHistoryFileItem(0)->GetDocumentTemplate(), nullptr);
    EXPECT_FALSE(copy->GetAllowReopen());
    EXPECT_TRUE(copy->GetLastDirectory().empty());
    EXPECT_NE(copy->GetPageSetupData(), Manager()->GetPageSetupData());
}

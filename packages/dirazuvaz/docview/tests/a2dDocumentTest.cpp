// Documents: state and notifications, the close sequence with its veto, the save
// question, and loading and saving through the template's IO handlers, where a
// failed save never harms the file it was to replace.
#include "a2dDocviewTestObjects.h"

#include "docview/a2dDocumentEvent.h"
#include "general/a2dCommand.h"
#include "general/a2dCommandProcessorEvent.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

class DocumentFixture : public DocviewFixture
{
protected:
    DocumentFixture()
    {
        m_in = new TestTextIn;
        m_out = new TestTextOut;
        m_template = new a2dDocumentTemplate("Text", "*.txt", m_dir.Path(), "txt", "TextDoc",
                                             CLASSINFO(TestDocument), nullptr,
                                             a2dTemplateFlagSet::DEFAULT, m_in.Get(), m_out.Get());
        Manager()->AssociateDocTemplate(m_template);
        m_doc = NewDocument(wxFileName());
    }

    a2dSmrtPtr<TestDocument> NewDocument(const wxFileName& path)
    {
        a2dDocument* created = m_template->CreateDocument(path, 0);
        return a2dSmrtPtr<TestDocument>(dynamic_cast<TestDocument*>(created));
    }

    // Sends the open request as the document manager does.
    a2dDocumentEvent Open(const wxString& path)
    {
        a2dDocumentEvent event(wxEVT_OPEN_DOCUMENT, wxFileName(path), 0, 0);
        event.SetEventObject(m_doc.Get());
        m_doc->ProcessEvent(event);
        return event;
    }

    // A document that has been loaded from path (so saved once) and then changed.
    void LoadAndModify(const wxString& path, const wxString& newText)
    {
        WriteBytes(path, "TXT\nold contents");
        ASSERT_TRUE(Open(path).GetResult());
        m_doc->m_text = newText;
        m_doc->Modify(true);
    }

    a2dSmrtPtr<TestTextIn> m_in;
    a2dSmrtPtr<TestTextOut> m_out;
    a2dSmrtPtr<a2dDocumentTemplate> m_template;
    a2dSmrtPtr<TestDocument> m_doc;
};

// What a document processed of one event type; shared with the handler, which
// may run after the test's locals are gone (while the document is destroyed).
struct EventLog
{
    int count = 0;
    std::vector<wxString> fileNames;
    std::vector<unsigned int> hints;
    std::vector<int> ids;
};

template <class EventTag>
std::shared_ptr<EventLog> Count(a2dDocument* document, const EventTag& type)
{
    auto log = std::make_shared<EventLog>();
    document->Bind(type, [log](wxEvent& event) {
        ++log->count;
        if (auto* docEvent = dynamic_cast<a2dDocumentEvent*>(&event))
        {
            log->fileNames.push_back(docEvent->GetFileName().GetFullPath());
            log->hints.push_back(docEvent->GetUpdateHint());
        }
        log->ids.push_back(event.GetId());
        event.Skip();
    });
    return log;
}

} // namespace

// ----------------------------------------------------------------------------
// state and notifications
// ----------------------------------------------------------------------------

TEST_F(DocumentFixture, CreatedDocumentHasTemplateTypeAndProcessor)
{
    EXPECT_EQ(m_doc->GetDocumentTemplate(), m_template.Get());
    EXPECT_EQ(m_doc->GetDocumentTypeName(), "TextDoc");
    ASSERT_NE(m_doc->GetCommandProcessor(), nullptr);
    EXPECT_EQ(m_doc->GetCommandProcessor()->GetMaxCommands(), -1);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_FALSE(m_doc->IsClosed());
    EXPECT_TRUE(m_doc->GetAskSaveOnViewClose());
}

TEST_F(DocumentFixture, ModifyCountsAndAlwaysNotifies)
{
    auto changed = Count(m_doc.Get(), wxEVT_DOCUMENT_MODIFIED_CHANGED);
    m_doc->Modify(false);
    EXPECT_EQ(changed->count, 1) << "also sent when nothing changed";
    EXPECT_FALSE(m_doc->IsModified());
    m_doc->Modify(true);
    m_doc->Modify(true);
    EXPECT_TRUE(m_doc->IsModified());
    m_doc->Modify(false);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(changed->count, 4);
}

TEST_F(DocumentFixture, TitleAndFileNameNotifyOnlyWhenAsked)
{
    auto titles = Count(m_doc.Get(), wxEVT_DOCUMENT_TITLE_CHANGED);
    auto names = Count(m_doc.Get(), wxEVT_DOCUMENT_FILENAME_CHANGED);
    const wxFileName file(m_dir.File("a.txt"));

    m_doc->SetFilename(file);
    m_doc->SetTitle("quiet");
    EXPECT_EQ(titles->count, 0);
    EXPECT_EQ(names->count, 0);

    m_doc->SetFilename(file, true);
    ASSERT_EQ(names->count, 1);
    EXPECT_EQ(names->fileNames[0], file.GetFullPath());
    EXPECT_EQ(names->ids[0], m_doc->GetDocumentId());

    m_doc->SetTitle("loud", true);
    ASSERT_EQ(titles->count, 1);
    EXPECT_EQ(titles->fileNames[0], file.GetFullPath()) << "the title event carries the file name";
    EXPECT_EQ(titles->ids[0], m_doc->GetDocumentId());
    EXPECT_EQ(m_doc->GetTitle(), "loud");
}

TEST_F(DocumentFixture, PrintableNamePrefersTitleThenFullPath)
{
    EXPECT_EQ(m_doc->GetPrintableName(), "unnamed");
    const wxString path = m_dir.File("sub.txt");
    m_doc->SetFilename(wxFileName(path));
    EXPECT_EQ(m_doc->GetPrintableName(), path) << "directory included";
    m_doc->SetTitle("Title");
    EXPECT_EQ(m_doc->GetPrintableName(), "Title");
}

TEST_F(DocumentFixture, CopySharesProcessorAndHasNoTemplate)
{
    m_doc->SetTitle("T");
    m_doc->Modify(true);
    a2dSmrtPtr<a2dObject> copy(m_doc->Clone(a2dObject::clone_deep));
    auto* document = dynamic_cast<TestDocument*>(copy.Get());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetCommandProcessor(), m_doc->GetCommandProcessor());
    EXPECT_EQ(document->GetDocumentTemplate(), nullptr);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetTitle(), "T");
    EXPECT_EQ(document->GetDocumentTypeName(), "TextDoc");
    EXPECT_NE(document->GetDocumentId(), m_doc->GetDocumentId());
    EXPECT_NE(document->GetId(), m_doc->GetId());
    m_doc->Modify(false);
}

TEST_F(DocumentFixture, CommandProcessorEventsReachTheDocument)
{
    auto done = Count(m_doc.Get(), a2dEVT_COMMAND_DO);
    auto menuStrings = Count(m_doc.Get(), a2dEVT_COMMAND_MENUSTRINGS);
    a2dCommandProcessor* processor = m_doc->GetCommandProcessor();
    ASSERT_TRUE(processor->Submit(new NopCommand));
    EXPECT_EQ(done->count, 1);
    EXPECT_GE(menuStrings->count, 1);

    // A new processor stops feeding the document from the old one.
    a2dSmrtPtr<a2dCommandProcessor> old(processor);
    m_doc->CreateCommandProcessor();
    EXPECT_NE(m_doc->GetCommandProcessor(), old.Get());
    EXPECT_EQ(old->GetConnectedCount(a2dEVT_COMMAND_DO), 0u);
    EXPECT_EQ(m_doc->GetCommandProcessor()->GetConnectedCount(a2dEVT_COMMAND_UNDO), 1u);
    EXPECT_EQ(m_doc->GetCommandProcessor()->GetConnectedCount(a2dEVT_COMMAND_REDO), 1u);
}

// ----------------------------------------------------------------------------
// the save question
// ----------------------------------------------------------------------------

TEST_F(DocumentFixture, SaveQuestionIsNotAskedForUnmodifiedDocument)
{
    EXPECT_EQ(m_doc->SaveModifiedDialog(true), wxNO);
    EXPECT_TRUE(m_runner.m_messages.empty());
}

TEST_F(DocumentFixture, SaveQuestionAnswers)
{
    struct Case
    {
        const char* name;
        int answer;
        bool saveWorks;
        int expected;
        bool stillModified;
    };
    const Case cases[] = {
        { "yes, saved", wxYES, true, wxYES, false },
        { "yes, save failed", wxYES, false, wxCANCEL, true },
        { "no", wxNO, true, wxNO, false },
        { "cancel", wxCANCEL, true, wxCANCEL, true },
        { "other", wxOK, true, wxNO, true },
    };
    const wxString path = m_dir.File("q.txt");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_doc = NewDocument(wxFileName());
        LoadAndModify(path, "new");
        m_out->m_failAfter = c.saveWorks ? -1 : 0;
        m_runner.m_messageAnswers.push_back(c.answer);
        m_runner.m_messages.clear();
        m_runner.m_styles.clear();

        EXPECT_EQ(m_doc->SaveModifiedDialog(true), c.expected);
        ASSERT_EQ(m_runner.m_messages.size(), 1u);
        EXPECT_EQ(m_runner.m_messages[0], "Do you want to save changes to document " + path + "?");
        EXPECT_EQ(m_runner.m_styles[0], wxYES_NO | wxICON_QUESTION | wxCANCEL);
        EXPECT_EQ(m_doc->IsModified(), c.stillModified);
        if (c.answer == wxYES && c.saveWorks)
            EXPECT_EQ(ReadBytes(path), "TXT\nnew");
        else
            EXPECT_EQ(ReadBytes(path), "TXT\nold contents");
        m_doc->Modify(false);
    }
    m_out->m_failAfter = -1;
}

TEST_F(DocumentFixture, SaveQuestionNamesUnnamedDocumentAndUsesAppName)
{
    m_doc->Modify(true);
    m_runner.m_messageAnswers.push_back(wxNO);
    EXPECT_EQ(m_doc->SaveModifiedDialog(false), wxNO);
    ASSERT_EQ(m_runner.m_messages.size(), 1u);
    EXPECT_EQ(m_runner.m_messages[0], "Do you want to save changes to document unnamed?");
    EXPECT_EQ(m_runner.m_styles[0], wxYES_NO | wxICON_QUESTION) << "no Cancel button";
    const wxString appName = wxAppConsole::GetInstance()->GetAppName();
    EXPECT_EQ(m_runner.m_captions[0], appName.empty() ? wxString("Warning") : appName);
}

TEST_F(DocumentFixture, LastReleaseOfModifiedDocumentAsksOnceAndDeletes)
{
    const int destroyed = TestDocument::Destroyed();
    m_doc->Modify(true);
    m_runner.m_messageAnswers.push_back(wxNO);
    m_doc = nullptr;
    EXPECT_EQ(m_runner.m_messages.size(), 1u);
    EXPECT_EQ(TestDocument::Destroyed(), destroyed + 1);
}

// ----------------------------------------------------------------------------
// close
// ----------------------------------------------------------------------------

TEST_F(DocumentFixture, CloseRunsOnceAndClearsTheDocument)
{
    auto closes = Count(m_doc.Get(), wxEVT_CLOSE_DOCUMENT);
    auto disconnects = Count(m_doc.Get(), wxEVT_DISCONNECT_ALL_VIEWS);
    a2dCommandProcessor* processor = m_doc->GetCommandProcessor();
    ASSERT_TRUE(processor->Submit(new NopCommand));
    m_doc->m_text = "x";
    m_doc->Modify(true);
    m_runner.m_messageAnswers.push_back(wxNO);

    EXPECT_TRUE(m_doc->Close(false));
    EXPECT_TRUE(m_doc->IsClosed());
    EXPECT_EQ(closes->count, 1);
    ASSERT_EQ(closes->ids.size(), 1u);
    EXPECT_EQ(closes->ids[0], m_doc->GetDocumentId());
    EXPECT_EQ(disconnects->count, 1);
    EXPECT_EQ(m_doc->m_deleteContentsCalls, 1);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_FALSE(processor->CanUndo()) << "commands cleared";

    EXPECT_TRUE(m_doc->Close(false));
    EXPECT_EQ(closes->count, 1) << "a second close sends nothing";
}

TEST_F(DocumentFixture, CancelledSaveQuestionVetoesTheClose)
{
    m_doc->Modify(true);
    m_runner.m_messageAnswers.push_back(wxCANCEL);
    EXPECT_FALSE(m_doc->Close(false));
    EXPECT_FALSE(m_doc->IsClosed());
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_doc->m_deleteContentsCalls, 0);
    m_doc->Modify(false);
}

TEST_F(DocumentFixture, ForcedCloseAsksWithoutCancelAndCannotBeVetoed)
{
    m_doc->Modify(true);
    m_runner.m_messageAnswers.push_back(wxNO);
    m_doc->Bind(wxEVT_CLOSE_DOCUMENT, [](a2dCloseDocumentEvent& event) {
        EXPECT_FALSE(event.CanVeto());
        event.Skip();
    });
    EXPECT_TRUE(m_doc->Close(true));
    ASSERT_EQ(m_runner.m_styles.size(), 1u);
    EXPECT_EQ(m_runner.m_styles[0] & wxCANCEL, 0);
    EXPECT_TRUE(m_doc->IsClosed());
}

TEST_F(DocumentFixture, UnhandledRequestsFail)
{
    // With the document's handling off nothing processes its requests: the result
    // flag stays set, but the sender answers failure.
    m_doc->SetEvtHandlerEnabled(false);
    EXPECT_FALSE(m_doc->Close(false));
    EXPECT_FALSE(m_doc->IsClosed());
    EXPECT_FALSE(m_doc->SaveDocument());
    EXPECT_FALSE(m_doc->SaveAsDocument(wxFileName(m_dir.File("x.txt")), 0x02));
    m_doc->SetEvtHandlerEnabled(true);
    EXPECT_TRUE(DirectoryEntries(m_dir.Path()).empty());

    a2dDocumentEvent event(wxEVT_SAVE_DOCUMENT, wxFileName(), 0, 0);
    EXPECT_TRUE(event.GetResult());
}

// ----------------------------------------------------------------------------
// open and import
// ----------------------------------------------------------------------------

TEST_F(DocumentFixture, OpenLoadsThroughTheTemplateHandler)
{
    const wxString path = m_dir.File("in.txt");
    WriteBytes(path, "TXT\nhello");
    auto updates = Count(m_doc.Get(), wxEVT_UPDATE_VIEWS);
    auto postLoads = Count(m_doc.Get(), wxEVT_POST_LOAD_DOCUMENT);
    auto names = Count(m_doc.Get(), wxEVT_DOCUMENT_FILENAME_CHANGED);
    m_doc->Modify(true);
    m_runner.m_messageAnswers.push_back(wxNO);

    a2dDocumentEvent event = Open(path);
    EXPECT_TRUE(event.GetResult());
    EXPECT_EQ(m_doc->m_text, "hello");
    EXPECT_EQ(m_doc->GetFilename().GetFullPath(), path);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_TRUE(m_doc->GetSavedYet());
    EXPECT_EQ(postLoads->count, 1);
    EXPECT_EQ(names->count, 1);
    ASSERT_EQ(updates->count, 1);
    EXPECT_EQ(updates->hints[0], 4u);
    EXPECT_EQ(m_in->GetFileName().GetFullPath(), path);
    EXPECT_GT(m_runner.m_busyCalls, 0);
    EXPECT_EQ(ReportCount(), 0u);
}

TEST_F(DocumentFixture, OpenFailures)
{
    const wxString path = m_dir.File("in.txt");

    // The save question is cancelled.
    m_doc->Modify(true);
    m_runner.m_messageAnswers.push_back(wxCANCEL);
    a2dDocumentEvent cancelled = Open(path);
    EXPECT_FALSE(cancelled.GetResult());
    EXPECT_EQ(cancelled.GetError(), a2dError_Canceled);
    m_doc->Modify(false);

    // The file is missing.
    a2dDocumentEvent missing = Open(path);
    EXPECT_FALSE(missing.GetResult());
    EXPECT_EQ(missing.GetError(), a2dError_FileCouldNotOpen);
    EXPECT_EQ(LastReportedCode(), a2dError_FileCouldNotOpen.GetErrorCode());
    EXPECT_TRUE(a2dTest::LogContains("Sorry, could not open file " + path + " for loading"));
    EXPECT_TRUE(m_doc->GetFilename().GetFullPath().empty());

    // No template.
    WriteBytes(path, "TXT\nhello");
    m_doc->SetDocumentTemplate(nullptr);
    a2dDocumentEvent noTemplate = Open(path);
    EXPECT_FALSE(noTemplate.GetResult());
    EXPECT_EQ(noTemplate.GetError(), a2dError_NoDocTemplateRef);
    m_doc->SetDocumentTemplate(m_template);
}

TEST_F(DocumentFixture, FailedLoadStillTakesTheFileName)
{
    struct Case
    {
        const char* name;
        const char* bytes;
        bool failLoad;
        const a2dError* error;
    };
    const Case cases[] = {
        { "no handler accepts the file", "not text", false, &a2dError_IOHandler },
        { "the handler fails", "TXT\nabc", true, &a2dError_CouldNotLoad },
    };
    const wxString path = m_dir.File("bad.txt");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_doc = NewDocument(wxFileName());
        WriteBytes(path, c.bytes);
        m_in->m_failLoad = c.failLoad;
        auto postLoads = Count(m_doc.Get(), wxEVT_POST_LOAD_DOCUMENT);
        a2dDocumentEvent event = Open(path);
        EXPECT_FALSE(event.GetResult());
        EXPECT_EQ(event.GetError(), *c.error);
        EXPECT_EQ(m_doc->GetLastError(), *c.error);
        EXPECT_TRUE(a2dTest::LogContains("Sorry, could not Load file " + path));
        EXPECT_EQ(postLoads->count, 0);
        EXPECT_EQ(m_doc->GetFilename().GetFullPath(), path);
        EXPECT_TRUE(m_doc->GetSavedYet());
        EXPECT_FALSE(m_doc->IsModified());
    }
    m_in->m_failLoad = false;
}

TEST_F(DocumentFixture, ImportKeepsNameAndStateAndAlwaysUpdatesViews)
{
    const wxString path = m_dir.File("imp");
    WriteBytes(path + ".txt", "TXT\nimported");
    m_doc->SetFilename(wxFileName(m_dir.File("own.txt")));
    auto updates = Count(m_doc.Get(), wxEVT_UPDATE_VIEWS);

    EXPECT_TRUE(m_doc->Import(m_template, wxFileName(path)));
    EXPECT_EQ(m_doc->m_text, "imported") << "the default extension was appended";
    EXPECT_EQ(m_doc->GetFilename().GetFullPath(), m_dir.File("own.txt"));
    EXPECT_FALSE(m_doc->GetSavedYet());
    EXPECT_FALSE(m_doc->IsModified());
    ASSERT_EQ(updates->count, 1);
    EXPECT_EQ(updates->hints[0], 4u);

    m_in->m_failLoad = true;
    EXPECT_FALSE(m_doc->Import(m_template, wxFileName(path + ".txt")));
    EXPECT_EQ(updates->count, 2) << "views are updated after a failed import too";
    EXPECT_EQ(LastReportedCode(), a2dError_ImportFile.GetErrorCode());
    m_in->m_failLoad = false;
}

TEST_F(DocumentFixture, ImportFailures)
{
    a2dDocumentEvent noPath(wxEVT_IMPORT_DOCUMENT, wxFileName(), 0, 0);
    noPath.SetDocumentTemplate(m_template);
    noPath.SetEventObject(m_doc.Get());
    m_doc->ProcessEvent(noPath);
    EXPECT_FALSE(noPath.GetResult());
    EXPECT_EQ(noPath.GetError(), a2dError_CouldNotEvaluatePath);

    EXPECT_FALSE(m_doc->Import(nullptr, wxFileName(m_dir.File("a.txt"))));
    EXPECT_TRUE(a2dTest::LogContains("Sorry, no document template for " + m_dir.File("a.txt") +
                                     " import."));

    EXPECT_FALSE(m_doc->Import(m_template, wxFileName(m_dir.File("missing.txt"))));
    EXPECT_TRUE(a2dTest::LogContains("Sorry, could not open file " + m_dir.File("missing.txt") +
                                     " for import"));
}

// ----------------------------------------------------------------------------
// save, save as and export
// ----------------------------------------------------------------------------

TEST_F(DocumentFixture, SaveWritesModifiedDocumentToItsFile)
{
    const wxString path = m_dir.File("doc.txt");
    LoadAndModify(path, "changed");
    auto names = Count(m_doc.Get(), wxEVT_DOCUMENT_FILENAME_CHANGED);

    EXPECT_TRUE(m_doc->SaveDocument());
    EXPECT_EQ(ReadBytes(path), "TXT\nchanged");
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(names->count, 0) << "save does not announce the unchanged name";
    EXPECT_EQ(m_out->GetFileName().GetFullPath(), path);
    EXPECT_EQ(DirectoryEntries(m_dir.Path()).size(), 1u) << "no temporary file left";
}

TEST_F(DocumentFixture, SaveOfUnmodifiedSavedDocumentWritesNothing)
{
    const wxString path = m_dir.File("doc.txt");
    LoadAndModify(path, "changed");
    m_doc->Modify(false);
    EXPECT_FALSE(m_doc->SaveDocument());
    EXPECT_EQ(m_out->m_saves, 0);
    EXPECT_EQ(ReadBytes(path), "TXT\nold contents");
}

TEST_F(DocumentFixture, SaveOfNeverSavedDocumentGoesThroughSaveAs)
{
    m_doc->SetFilename(wxFileName(m_dir.File("draft.txt")));
    m_doc->m_text = "draft";
    const wxString chosen = m_dir.File("chosen");
    m_runner.m_fileAnswers.push_back(chosen);

    EXPECT_TRUE(m_doc->SaveDocument());
    ASSERT_EQ(m_runner.m_fileRequests.size(), 1u);
    const ScriptedRunner::FileRequest& request = m_runner.m_fileRequests[0];
    EXPECT_EQ(request.message, "Save as");
    EXPECT_EQ(request.dir, m_dir.Path());
    EXPECT_EQ(request.file, "draft.txt");
    EXPECT_EQ(request.extension, "txt");
    EXPECT_EQ(request.wildcard, "Text (*.txt) |*.txt");
    EXPECT_EQ(request.flags, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    EXPECT_EQ(ReadBytes(chosen + ".txt"), "TXT\ndraft");
    EXPECT_EQ(m_doc->GetFilename().GetFullPath(), chosen + ".txt");
    EXPECT_TRUE(m_doc->GetSavedYet());
}

TEST_F(DocumentFixture, SaveAsWithoutDialogAppendsDefaultExtension)
{
    auto names = Count(m_doc.Get(), wxEVT_DOCUMENT_FILENAME_CHANGED);
    m_doc->m_text = "body";
    m_doc->Modify(true);
    const wxString path = m_dir.File("named");

    EXPECT_TRUE(m_doc->SaveAsDocument(wxFileName(path), 0x02));
    EXPECT_TRUE(m_runner.m_fileRequests.empty());
    EXPECT_EQ(ReadBytes(path + ".txt"), "TXT\nbody");
    EXPECT_EQ(m_doc->GetFilename().GetFullPath(), path + ".txt");
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_TRUE(m_doc->GetSavedYet());
    ASSERT_EQ(names->count, 1);
    EXPECT_EQ(names->fileNames[0], path + ".txt");
}

TEST_F(DocumentFixture, SaveAsWithoutAnyNameWritesNothing)
{
    EXPECT_FALSE(m_doc->SaveAsDocument(wxFileName(), 0x02));
    EXPECT_TRUE(DirectoryEntries(m_dir.Path()).empty());
}

TEST_F(DocumentFixture, CancelledSaveAsKeepsTheFileName)
{
    const wxFileName before(m_dir.File("before.txt"));
    m_doc->SetFilename(before);
    m_runner.m_fileAnswers.push_back(wxString());
    EXPECT_FALSE(m_doc->SaveAsDocument());
    EXPECT_EQ(m_doc->GetFilename(), before);
    EXPECT_TRUE(DirectoryEntries(m_dir.Path()).empty());
}

TEST_F(DocumentFixture, SaveAsWithoutTemplateFails)
{
    m_doc->SetDocumentTemplate(nullptr);
    EXPECT_FALSE(m_doc->SaveAsDocument(wxFileName(m_dir.File("x.txt")), 0x02));
    EXPECT_EQ(LastReportedCode(), a2dError_NoDocTemplateRef.GetErrorCode());
}

// A save that fails, in any way, leaves the previous file as it was.
TEST_F(DocumentFixture, FailedSaveLeavesTheOldFileIntact)
{
    struct Case
    {
        const char* name;
        bool refuse;
        int failAfter;
        const a2dError* error;
    };
    const Case cases[] = {
        { "handler fails half way", false, 6, &a2dError_IOHandler },
        { "handler fails at once", false, 0, &a2dError_IOHandler },
        { "handler refuses the document", true, -1, &a2dError_IOHandler },
    };
    const wxString path = m_dir.File("keep.txt");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_doc = NewDocument(wxFileName());
        LoadAndModify(path, "a much longer new text that must never reach the file");
        ::chmod(path.fn_str(), 0640);
        m_out->m_refuse = c.refuse;
        m_out->m_failAfter = c.failAfter;

        EXPECT_FALSE(m_doc->SaveDocument());
        EXPECT_EQ(ReadBytes(path), "TXT\nold contents");
        EXPECT_EQ(DirectoryEntries(m_dir.Path()).size(), 1u) << "temporary file removed";
        EXPECT_TRUE(m_doc->IsModified());
        EXPECT_EQ(m_doc->GetLastError(), *c.error);
        EXPECT_TRUE(a2dTest::LogContains("Sorry, could not save document to file " + path));

        EXPECT_FALSE(m_doc->SaveAsDocument(wxFileName(path), 0x02));
        EXPECT_EQ(ReadBytes(path), "TXT\nold contents");

        struct stat info;
        ASSERT_EQ(::stat(path.fn_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0640u);
        m_doc->Modify(false);
    }
    m_out->m_refuse = false;
    m_out->m_failAfter = -1;
}

TEST_F(DocumentFixture, SuccessfulSaveKeepsPermissionBits)
{
    const wxString path = m_dir.File("mode.txt");
    LoadAndModify(path, "new");
    ASSERT_EQ(::chmod(path.fn_str(), 0604), 0);
    EXPECT_TRUE(m_doc->SaveDocument());
    struct stat info;
    ASSERT_EQ(::stat(path.fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    EXPECT_EQ(ReadBytes(path), "TXT\nnew");
}

TEST_F(DocumentFixture, ExportWritesThroughTheGivenTemplateOnly)
{
    a2dSmrtPtr<TestTextOut> exportOut(new TestTextOut);
    a2dSmrtPtr<a2dDocumentTemplate> exporter(
        new a2dDocumentTemplate("Export", "*.exp", m_dir.Path(), "exp", "TextDoc",
                                CLASSINFO(TestDocument), nullptr, a2dTemplateFlagSet::EXPORT,
                                nullptr, exportOut.Get()));
    const wxFileName own(m_dir.File("own.txt"));
    m_doc->SetFilename(own);
    m_doc->m_text = "data";
    m_doc->Modify(true);

    EXPECT_TRUE(m_doc->Export(exporter, wxFileName(m_dir.File("out"))));
    EXPECT_EQ(ReadBytes(m_dir.File("out.exp")), "TXT\ndata");
    EXPECT_EQ(exportOut->m_saves, 1);
    EXPECT_EQ(m_out->m_saves, 0);
    EXPECT_EQ(m_doc->GetFilename(), own);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_FALSE(m_doc->GetSavedYet());

    // Without a file name the document's own is used.
    EXPECT_TRUE(m_doc->Export(exporter));
    EXPECT_EQ(ReadBytes(own.GetFullPath()), "TXT\ndata");
    m_doc->Modify(false);
}

TEST_F(DocumentFixture, ExportFailures)
{
    // No output handler: nothing is written, an existing file stays.
    a2dSmrtPtr<a2dDocumentTemplate> noHandler(new a2dDocumentTemplate(
        "None", "*.none", m_dir.Path(), "none", "TextDoc", CLASSINFO(TestDocument)));
    const wxString existing = m_dir.File("old.none");
    WriteBytes(existing, "previous");
    a2dDocumentEvent event(wxEVT_EXPORT_DOCUMENT, wxFileName(existing), 0, 0);
    event.SetDocumentTemplate(noHandler);
    event.SetEventObject(m_doc.Get());
    m_doc->ProcessEvent(event);
    EXPECT_FALSE(event.GetResult());
    EXPECT_EQ(event.GetError(), a2dError_ExportFile);
    EXPECT_TRUE(a2dTest::LogContains("could not export document to file, no io handler " + existing));
    EXPECT_EQ(ReadBytes(existing), "previous");
    EXPECT_FALSE(m_doc->Export(noHandler, wxFileName(m_dir.File("fresh.none"))));
    EXPECT_FALSE(wxFileName::FileExists(m_dir.File("fresh.none")));

    // A handler that fails.
    m_out->m_failAfter = 2;
    EXPECT_FALSE(m_doc->Export(m_template, wxFileName(existing)));
    EXPECT_EQ(ReadBytes(existing), "previous");
    EXPECT_TRUE(a2dTest::LogContains("Sorry, could not export document to file " + existing));
    m_out->m_failAfter = -1;

    // No template, no path.
    EXPECT_FALSE(m_doc->Export(nullptr, wxFileName(existing)));
    EXPECT_TRUE(a2dTest::LogContains("Sorry, no document template for " + existing + " export."));
    EXPECT_FALSE(m_doc->Export(m_template, wxFileName()));
    EXPECT_EQ(DirectoryEntries(m_dir.Path()).size(), 1u);
}

// The document is written completely, but the new file cannot take the old one's
// place (a folder of that name turned up meanwhile): a failure, never a success.
TEST_F(DocumentFixture, FailedFinalCommitIsAFailure)
{
    struct
    {
        const char* name;
        std::function<bool(const wxString&)> write;
        const a2dError* error;
        const char* report;
    } const cases[] = {
        { "save as", [this](const wxString& path) { return m_doc->SaveAsDocument(wxFileName(path), 0x02); },
          &a2dError_SaveFile, "Sorry, could not save document to file " },
        { "export", [this](const wxString& path) { return m_doc->Export(m_template, wxFileName(path)); },
          &a2dError_ExportFile, "Sorry, could not export document to file " },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxString path = m_dir.File(wxString(c.name).BeforeFirst(' ') + ".txt");
        m_out->m_afterWriting = [path] { wxFileName::Mkdir(path); };
        m_doc->m_text = "data";
        m_doc->Modify(true);

        EXPECT_FALSE(c.write(path));
        EXPECT_EQ(m_doc->GetLastError(), *c.error);
        EXPECT_TRUE(a2dTest::LogContains(c.report + path));
        EXPECT_TRUE(m_doc->IsModified());
        EXPECT_FALSE(m_doc->GetSavedYet());
        EXPECT_TRUE(wxFileName::DirExists(path));
    }
    EXPECT_EQ(DirectoryEntries(m_dir.Path()).size(), 2u) << "temporary files removed";
    m_out->m_afterWriting = nullptr;
    m_doc->Modify(false);
}

TEST_F(DocumentFixture, SaveIntoMissingDirectoryReportsOpenFailure)
{
    const wxString path = m_dir.File("no/such/dir/file.txt");
    m_doc->Modify(true);
    EXPECT_FALSE(m_doc->SaveAsDocument(wxFileName(path), 0x02));
    EXPECT_EQ(LastReportedCode(), a2dError_FileCouldNotOpen.GetErrorCode());
    EXPECT_TRUE(a2dTest::LogContains("Sorry, could not open file " + path + " for saving"));
    m_doc->Modify(false);
}

// ----------------------------------------------------------------------------
// new documents
// ----------------------------------------------------------------------------

TEST_F(DocumentFixture, NewDocumentTakesTheManagersDefaultName)
{
    auto names = Count(m_doc.Get(), wxEVT_DOCUMENT_FILENAME_CHANGED);
    a2dDocumentEvent event(wxEVT_NEW_DOCUMENT, static_cast<a2dView*>(nullptr), true, 0);
    event.SetEventObject(m_doc.Get());
    EXPECT_TRUE(m_doc->ProcessEvent(event));
    EXPECT_EQ(m_doc->GetTitle(), "unnamed1");
    EXPECT_EQ(m_doc->GetFilename().GetFullPath(), "unnamed1");
    EXPECT_EQ(names->count, 1);

    a2dSmrtPtr<TestDocument> second = NewDocument(wxFileName());
    a2dDocumentEvent again(wxEVT_NEW_DOCUMENT, static_cast<a2dView*>(nullptr), true, 0);
    again.SetEventObject(second.Get());
    second->ProcessEvent(again);
    EXPECT_EQ(second->GetTitle(), "unnamed2");
}

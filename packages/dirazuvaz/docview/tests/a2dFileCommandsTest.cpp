// The document manager's file commands: the menu items and their dispatch, the
// enabling of the entries, save, save all and save as, the up-to-date check of an
// open file, import and export, exit, and printing through the UI runner.
#include "a2dManagerFixture.h"

#include "docview/a2dDocumentPrintout.h"
#include "general/a2dCommand.h"

#include <wx/cmndata.h>
#include <wx/event.h>

#include <sys/time.h>

namespace
{

// A manager whose preparation for exit runs a second exit, as a nested close would.
class NestedExitManager : public a2dDocumentCommandProcessor
{
public:
    void PrepareForExit() override
    {
        ++m_prepared;
        m_nestedAnswer = Exit(false);
    }
    int m_prepared = 0;
    bool m_nestedAnswer = false;
};

typedef a2dDocumentCommandProcessor DM;

bool Enabled(a2dDocumentCommandProcessor* manager, int id)
{
    wxUpdateUIEvent event(id);
    manager->ProcessEvent(event);
    return event.GetEnabled();
}

void Menu(a2dDocumentCommandProcessor* manager, const a2dMenuIdItem& item)
{
    wxCommandEvent event(wxEVT_MENU, item.GetId());
    manager->ProcessEvent(event);
}

// Sets the file's modification time, in seconds from now.
void Touch(const wxString& path, int secondsFromNow)
{
    struct timeval times[2];
    gettimeofday(&times[0], nullptr);
    times[0].tv_sec += secondsFromNow;
    times[1] = times[0];
    ASSERT_EQ(utimes(path.utf8_str(), times), 0);
}

} // namespace

// ----------------------------------------------------------------------------
// menu items
// ----------------------------------------------------------------------------

TEST(a2dFileCommandItems, LabelsHelpTextsAndNames)
{
    struct Expected
    {
        const a2dMenuIdItem& item;
        const char* name;
        const char* label;
        const char* help;
    };
    const Expected items[] = {
        { DM::CmdMenu_Exit(), "CmdMenu_Exit", "&Exit\tAlt-X", "Exit application" },
        { DM::CmdMenu_FileClose(), "CmdMenu_FileClose", "&Close", "Close current file" },
        { DM::CmdMenu_FileCloseAll(), "CmdMenu_FileCloseAll", "&Close All", "Close all open files" },
        { DM::CmdMenu_FileOpen(), "CmdMenu_FileOpen", "&Open", "Open existing file" },
        { DM::CmdMenu_FileNew(), "CmdMenu_FileNew", "&New", "Create new file" },
        { DM::CmdMenu_FileSave(), "CmdMenu_FileSave", "Save", "Save file" },
        { DM::CmdMenu_FileSaveAll(), "CmdMenu_FileSaveAll", "&Save All", "Save all open files" },
        { DM::CmdMenu_FileSaveAs(), "CmdMenu_FileSaveAs", "Save &As", "Save file with different Name" },
        { DM::CmdMenu_FileImport(), "CmdMenu_FileImport", "&Import", "Import file into current document" },
        { DM::CmdMenu_FileExport(), "CmdMenu_FileExport", "&Export", "Export file to formatX" },
        { DM::CmdMenu_FileRevert(), "CmdMenu_FileRevert", "&Revert", "reload file" },
        { DM::CmdMenu_CreateView(), "CmdMenu_CreateView", "&CreateView", "create a view on current document" },
        { DM::CmdMenu_Print(), "CmdMenu_Print", "Print", "&Print" },
        { DM::CmdMenu_Preview(), "CmdMenu_Preview", "Preview", "Preview" },
        { DM::CmdMenu_PrintView(), "CmdMenu_PrintView", "Print View", "Print View" },
        { DM::CmdMenu_PreviewView(), "CmdMenu_PreviewView", "Preview View", "Preview Print View" },
        { DM::CmdMenu_PrintDocument(), "CmdMenu_PrintDocument", "Print Document", "Print Document" },
        { DM::CmdMenu_PreviewDocument(), "CmdMenu_PreviewDocument", "Preview Document", "Preview Print Document" },
        { DM::CmdMenu_PrintSetup(), "CmdMenu_PrintSetup", "Print Setup", "Setup Print" },
        { DM::CmdMenu_EmptyDocument(), "CmdMenu_EmptyDocument", "Empty Document", "Remove contents of document" },
    };
    std::vector<int> ids;
    for (const Expected& expected : items)
    {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(expected.item.GetIdName(), expected.name);
        EXPECT_EQ(expected.item.GetLabel(), wxString::FromUTF8(expected.label));
        EXPECT_EQ(expected.item.GetHelp(), expected.help);
        EXPECT_EQ(expected.item.GetKind(), 0);
        EXPECT_EQ(&a2dMenuIdItem::GetItemByName(expected.name), &expected.item);
        ids.push_back(expected.item.GetId());
    }
    // Built in table order at program start: consecutive, distinct ids.
    for (size_t i = 1; i < ids.size(); ++i)
        EXPECT_EQ(ids[i], ids[i - 1] - 1);
}

// ----------------------------------------------------------------------------
// menu dispatch and enabling
// ----------------------------------------------------------------------------

TEST_F(ManagerFixture, MenuEntriesAreEnabledByTheDocumentState)
{
    const int always[] = { DM::CmdMenu_FileOpen().GetId(), DM::CmdMenu_FileNew().GetId() };
    const int withDocument[] = { DM::CmdMenu_FileClose().GetId(),  DM::CmdMenu_FileRevert().GetId(),
                                 DM::CmdMenu_FileSaveAs().GetId(), DM::CmdMenu_CreateView().GetId(),
                                 DM::CmdMenu_Print().GetId(),      DM::CmdMenu_Preview().GetId() };
    const int closeAll = DM::CmdMenu_FileCloseAll().GetId();
    const int save = DM::CmdMenu_FileSave().GetId();
    const int saveAll = DM::CmdMenu_FileSaveAll().GetId();

    for (int id : always)
        EXPECT_TRUE(Enabled(Manager(), id));
    for (int id : withDocument)
        EXPECT_FALSE(Enabled(Manager(), id)) << id;
    for (int id : { closeAll, save, saveAll, int(wxID_UNDO), int(wxID_REDO) })
        EXPECT_FALSE(Enabled(Manager(), id)) << id;

    a2dSmrtPtr<a2dDocument> first = OpenFile(TextFile("a.txt"));
    a2dSmrtPtr<a2dDocument> second = OpenFile(TextFile("b.txt"));
    for (int id : withDocument)
        EXPECT_TRUE(Enabled(Manager(), id)) << id;
    EXPECT_TRUE(Enabled(Manager(), closeAll));
    EXPECT_FALSE(Enabled(Manager(), save));
    EXPECT_FALSE(Enabled(Manager(), saveAll));

    // Any modified document enables save all; save follows the current one.
    first->Modify(true);
    EXPECT_TRUE(Enabled(Manager(), saveAll));
    EXPECT_FALSE(Enabled(Manager(), save));
    second->Modify(true);
    EXPECT_TRUE(Enabled(Manager(), save));

    ASSERT_TRUE(Manager()->SubmitToDocument(new NopCommand));
    EXPECT_TRUE(Enabled(Manager(), wxID_UNDO));
    EXPECT_FALSE(Enabled(Manager(), wxID_REDO));
    Manager()->GetCurrentDocumentCommandProcessor()->Undo();
    EXPECT_FALSE(Enabled(Manager(), wxID_UNDO));
    EXPECT_TRUE(Enabled(Manager(), wxID_REDO));

    // Labels are left alone.
    wxUpdateUIEvent event(save);
    Manager()->ProcessEvent(event);
    EXPECT_FALSE(event.GetSetText());
}

TEST_F(ManagerFixture, MenuCommandsRunTheirOperations)
{
    Menu(Manager(), DM::CmdMenu_FileNew());
    ASSERT_EQ(Manager()->GetDocuments().size(), 1u);
    TestDocument* document = Current();
    ASSERT_NE(document, nullptr);

    document->m_text = "something";
    a2dTheDocviewGlobal->ReportError(a2dError_NotSpecified, "queued");
    Menu(Manager(), DM::CmdMenu_EmptyDocument());
    EXPECT_EQ(document->m_deleteContentsCalls, 1);
    EXPECT_TRUE(document->m_text.empty());
    // Every command ends by flushing the error list.
    EXPECT_EQ(ReportCount(), 0u);

    Menu(Manager(), DM::CmdMenu_CreateView());
    a2dViewList views;
    document->ReportViews(&views);
    EXPECT_EQ(views.size(), 2u);

    // Open answered with Cancel reports nothing.
    CancelFileDialog();
    Menu(Manager(), DM::CmdMenu_FileOpen());
    EXPECT_EQ(ReportCount(), 0u);
    EXPECT_TRUE(a2dTheDocviewGlobal->GetErrorsAsString().empty());

    Menu(Manager(), DM::CmdMenu_FileClose());
    EXPECT_TRUE(Manager()->GetDocuments().empty());
    EXPECT_EQ(Manager()->GetCurrentDocument(), nullptr);
}

TEST_F(ManagerFixture, FilesOpenPassesTheDialogFlags)
{
    const wxString a = TextFile("a.txt");
    const wxString b = TextFile("b.txt");
    AnswerFileDialog({ a, b });
    EXPECT_ERROR(Manager()->FilesOpen(), a2dError_NoError);
    ASSERT_EQ(m_runner.m_fileDialogRequests.size(), 1u);
    EXPECT_EQ(m_runner.m_fileDialogRequests[0].flags, wxFD_OPEN | wxFD_MULTIPLE);
    ASSERT_EQ(Manager()->GetDocuments().size(), 2u);
    EXPECT_EQ(Manager()->GetDocuments()[0]->GetFilename().GetFullPath(), a);
    EXPECT_EQ(Manager()->GetDocuments()[1]->GetFilename().GetFullPath(), b);
    EXPECT_EQ(Manager()->GetHistoryFile(0), b);
}

// ----------------------------------------------------------------------------
// save, save as, save all, revert
// ----------------------------------------------------------------------------

TEST_F(ManagerFixture, SaveAndSaveAsUpdateHistoryAndDirectories)
{
    EXPECT_FALSE(Manager()->FileSave());
    EXPECT_FALSE(Manager()->FileSaveAs());
    EXPECT_FALSE(Manager()->FileRevert());

    const wxString path = TextFile("a.txt");
    OpenFile(path);
    TestDocument* document = Current();
    document->m_text = "changed";
    document->Modify(true);
    EXPECT_TRUE(Manager()->FileSave());
    EXPECT_EQ(ReadBytes(path), "TXT\nchanged");
    EXPECT_EQ(Manager()->GetLastDirectory(), m_dir.Path());
    EXPECT_EQ(Manager()->GetHistoryFile(0), path);
    EXPECT_EQ(Manager()->GetHistoryFileItem(0)->GetDocumentTemplate(), nullptr);
    // Nothing to save.
    EXPECT_FALSE(Manager()->FileSave());

    a2dTest::TempDir other;
    const wxString copy = other.File("copy.txt");
    EXPECT_TRUE(Manager()->FileSaveAs(wxFileName(copy), 2));
    EXPECT_EQ(ReadBytes(copy), "TXT\nchanged");
    EXPECT_EQ(Manager()->GetHistoryFile(0), copy);
    EXPECT_EQ(Manager()->GetHistoryFile(1), path);
    EXPECT_EQ(Manager()->GetLastDirectory(), other.Path());
    EXPECT_EQ(m_text->GetDirectory(), other.Path());

    // Cancelled save as changes nothing.
    m_runner.m_fileAnswers = { wxString() };
    EXPECT_FALSE(Manager()->FileSaveAs());
    EXPECT_EQ(Manager()->GetHistoryFile(0), copy);
}

TEST_F(ManagerFixture, SaveAllSavesEveryModifiedDocument)
{
    const wxString a = TextFile("a.txt");
    const wxString b = TextFile("b.txt");
    const wxString c = TextFile("c.txt");
    a2dSmrtPtr<a2dDocument> first = OpenFile(a);
    a2dSmrtPtr<a2dDocument> second = OpenFile(b);
    a2dSmrtPtr<a2dDocument> third = OpenFile(c);
    for (a2dDocument* doc : { first.Get(), third.Get() })
    {
        dynamic_cast<TestDocument*>(doc)->m_text = "new";
        doc->Modify(true);
    }
    const int savesBefore = m_out->m_saves;
    EXPECT_TRUE(Manager()->FileSaveAll());
    EXPECT_EQ(m_out->m_saves, savesBefore + 2);
    EXPECT_EQ(ReadBytes(a), "TXT\nnew");
    EXPECT_EQ(ReadBytes(b), "TXT\ncontents");
    EXPECT_EQ(ReadBytes(c), "TXT\nnew");
    EXPECT_FALSE(first->IsModified());
    EXPECT_EQ(Manager()->GetHistoryFile(0), c);
    EXPECT_EQ(Manager()->GetHistoryFile(1), a);

    // A failing save does not stop the others, and the answer stays true.
    first->Modify(true);
    third->Modify(true);
    m_out->m_failAfter = 2;
    EXPECT_TRUE(Manager()->FileSaveAll());
    EXPECT_EQ(ReadBytes(a), "TXT\nnew");
    EXPECT_TRUE(first->IsModified());
    EXPECT_TRUE(third->IsModified());
    m_out->m_failAfter = -1;
}

TEST_F(ManagerFixture, OpenCheckReopensOnlyFilesChangedOnDisk)
{
    const wxString path = TextFile("a.txt");
    Touch(path, -3600);
    a2dSmrtPtr<a2dDocument> open = OpenFile(path);

    // Up to date: the open document gets one more view, nothing is loaded.
    const int loads = m_in->m_loads;
    a2dSmrtPtr<a2dDocument> checked;
    EXPECT_ERROR(Manager()->FileOpenCheck(checked, wxFileName(path)), a2dError_NoError);
    EXPECT_EQ(checked.Get(), open.Get());
    EXPECT_EQ(m_in->m_loads, loads);
    EXPECT_EQ(Manager()->GetDocuments().size(), 1u);
    a2dViewList views;
    open->ReportViews(&views);
    EXPECT_EQ(views.size(), 2u);

    // Newer on disk: opened again.
    Touch(path, 3600);
    EXPECT_ERROR(Manager()->FileOpenCheck(checked, wxFileName(path)), a2dError_NoError);
    EXPECT_NE(checked.Get(), open.Get());
    EXPECT_EQ(Manager()->GetDocuments().size(), 2u);

    // Not open at all: opened.
    const wxString other = TextFile("b.txt");
    EXPECT_ERROR(Manager()->FileOpenCheck(checked, wxFileName(other)), a2dError_NoError);
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->GetFilename().GetFullPath(), other);

    // Without a name the user is asked.
    CancelFileDialog();
    A2D_EXPECT_ASSERT(EXPECT_ERROR(Manager()->FileOpenCheck(checked, wxFileName()), a2dError_Canceled),
                      "need a filename that is not empty");
    EXPECT_FALSE(checked);
}

// ----------------------------------------------------------------------------
// import and export
// ----------------------------------------------------------------------------

class TransferFixture : public ManagerFixture
{
protected:
    TransferFixture()
    {
        OpenFile(TextFile("a.txt", "document"));
        m_document = Current();
    }

    TestDocument* m_document = nullptr;
};

TEST_F(TransferFixture, WithoutCandidateTemplateNothingHappens)
{
    // The only template of this document type does not export.
    m_text->SetFlags(a2dTemplateFlagSet::VISIBLE | a2dTemplateFlagSet::LOAD);
    EXPECT_FALSE(Manager()->FileExport(wxFileName(m_dir.File("out.txt"))));
    EXPECT_EQ(LastReportedCode(), Code(a2dError_NoDocTemplateRef));
    EXPECT_EQ(a2dTheDocviewGlobal->GetLastError().GetRawMessage(),
              "Sorry, there is no document template for exporting this document.");
    EXPECT_FALSE(Manager()->FileImport(wxFileName(m_dir.File("in.txt"))));
    EXPECT_EQ(a2dTheDocviewGlobal->GetLastError().GetRawMessage(),
              "Sorry, there is no document template for importing this document.");

    // A template whose writer refuses the document is no candidate either.
    m_text->SetFlags(a2dTemplateFlagSet::DEFAULT);
    m_out->m_refuse = true;
    EXPECT_FALSE(Manager()->FileExport(wxFileName(m_dir.File("out.txt")), wxEmptyString, 2));
    m_out->m_refuse = false;
    EXPECT_FALSE(wxFileExists(m_dir.File("out.txt")));

    Manager()->FileClose(true);
    EXPECT_FALSE(Manager()->FileExport(wxFileName(m_dir.File("out.txt"))));
}

TEST_F(TransferFixture, SingleExportTemplateAsksForTheFileUnlessToldNotTo)
{
    a2dTest::TempDir target;
    const wxString wanted = target.File("drawing.txt");
    m_runner.m_fileAnswers = { wanted };
    EXPECT_TRUE(Manager()->FileExport(wxFileName(target.File("proposal.txt"))));
    ASSERT_EQ(m_runner.m_fileRequests.size(), 1u);
    const ScriptedRunner::FileRequest& request = m_runner.m_fileRequests[0];
    EXPECT_EQ(request.message, "Export as");
    EXPECT_EQ(request.dir, target.Path());
    EXPECT_EQ(request.file, "proposal");
    EXPECT_EQ(request.extension, "txt");
    EXPECT_EQ(request.wildcard, "*.txt");
    EXPECT_EQ(request.flags, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    EXPECT_EQ(ReadBytes(wanted), "TXT\ndocument");

    // A bare name starts in the template's directory with its extension.
    m_runner.m_fileAnswers = { wxString() };
    EXPECT_FALSE(Manager()->FileExport(wxFileName("bare")));
    EXPECT_EQ(m_runner.m_fileRequests[1].dir, m_dir.Path());
    EXPECT_EQ(m_runner.m_fileRequests[1].file, "bare");
    EXPECT_EQ(m_runner.m_fileRequests[1].extension, "txt");

    // Flag 2: no selector.
    const wxString direct = target.File("direct.txt");
    EXPECT_TRUE(Manager()->FileExport(wxFileName(direct), wxEmptyString, 2));
    EXPECT_EQ(m_runner.m_fileRequests.size(), 2u);
    EXPECT_EQ(ReadBytes(direct), "TXT\ndocument");
}

TEST_F(TransferFixture, SeveralExportTemplatesGoThroughTheFileDialog)
{
    a2dSmrtPtr<a2dDocumentTemplate> abc = MakeTemplate("Abc", "*.abc", "abc", "TextDoc");
    Manager()->AssociateDocTemplate(abc);
    a2dTest::TempDir target;
    const wxString chosen = target.File("picture.abc");

    AnswerFileDialog({ chosen }, 1);
    EXPECT_TRUE(Manager()->FileExport());
    ASSERT_EQ(m_runner.m_fileDialogRequests.size(), 1u);
    EXPECT_EQ(m_runner.m_fileDialogRequests[0].message, "Export File");
    EXPECT_EQ(m_runner.m_fileDialogRequests[0].flags, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    EXPECT_EQ(m_runner.m_fileDialogRequests[0].wildcard, "Text (*.txt) |*.txt|Abc (*.abc) |*.abc");
    EXPECT_EQ(ReadBytes(chosen), "TXT\ndocument");
    EXPECT_EQ(abc->GetDirectory(), target.Path());

    // The remembered template is preselected; a dialog that names no template
    // writes nothing.
    const wxString unnamed = target.File("unnamed.abc");
    AnswerFileDialog({ unnamed }, -1);
    EXPECT_FALSE(Manager()->FileExport());
    EXPECT_EQ(m_runner.m_fileDialogRequests[1].filterIndex, 1);
    EXPECT_EQ(m_runner.m_fileDialogRequests[1].dir, target.Path());
    EXPECT_FALSE(wxFileExists(unnamed));

    // Cancel reports nothing.
    CancelFileDialog();
    const size_t reports = ReportCount();
    EXPECT_FALSE(Manager()->FileExport());
    EXPECT_EQ(ReportCount(), reports);
}

TEST_F(TransferFixture, ImportReadsThroughTheChosenTemplate)
{
    const wxString source = TextFile("source.txt", "imported");
    m_runner.m_fileAnswers = { source };
    EXPECT_TRUE(Manager()->FileImport());
    ASSERT_EQ(m_runner.m_fileRequests.size(), 1u);
    const ScriptedRunner::FileRequest& request = m_runner.m_fileRequests[0];
    EXPECT_EQ(request.message, "File import");
    EXPECT_EQ(request.dir, m_dir.Path());
    EXPECT_EQ(request.extension, "txt");
    EXPECT_EQ(request.wildcard, "Text (*.txt) |*.txt");
    EXPECT_EQ(request.flags, wxFD_OPEN);
    EXPECT_EQ(m_document->m_text, "imported");

    // Several candidates and a file no template recognises: stopped.
    Manager()->AssociateDocTemplate(MakeTemplate("Abc", "*.abc", "abc", "TextDoc"));
    const wxString strange = m_dir.File("strange.zzz");
    WriteBytes(strange, "no header");
    AnswerFileDialog({ strange });
    EXPECT_FALSE(Manager()->FileImport());
    EXPECT_EQ(m_runner.m_fileDialogRequests[0].message, "File import");
    EXPECT_EQ(m_runner.m_fileDialogRequests[0].flags, wxFD_OPEN);
    EXPECT_EQ(m_document->m_text, "imported");

    // A chosen file that does not exist fails the dialog, which is reported.
    AnswerFileDialog({ m_dir.File("gone.txt") });
    m_runner.m_messageAnswers = { wxOK };
    EXPECT_FALSE(Manager()->FileImport());
    EXPECT_EQ(LastReportedCode(), Code(a2dError_IOHandler));
    EXPECT_EQ(a2dTheDocviewGlobal->GetLastError().GetRawMessage(),
              "suitable template I/O handler for import not available in document templates.");
}

// ----------------------------------------------------------------------------
// exit
// ----------------------------------------------------------------------------

TEST_F(ManagerFixture, ExitThatFailsCanBeTriedAgain)
{
    a2dSmrtPtr<a2dDocument> refusing = OpenFile(TextFile("a.txt"));
    OpenFile(TextFile("b.txt"));
    refusing->Modify(true);

    m_runner.m_messageAnswers = { wxCANCEL };
    EXPECT_FALSE(Manager()->Exit(false));
    EXPECT_FALSE(Manager()->GetBusyExit());
    EXPECT_EQ(Manager()->GetCurrentDocument(), refusing.Get());
    EXPECT_EQ(Manager()->GetDocTemplates().size(), 1u);

    m_runner.m_messageAnswers = { wxNO };
    EXPECT_TRUE(Manager()->Exit(false));
    EXPECT_TRUE(Manager()->GetBusyExit());
    EXPECT_TRUE(Manager()->GetDocuments().empty());
    EXPECT_TRUE(Manager()->GetDocTemplates().empty());
    EXPECT_TRUE(Manager()->GetViewTemplates().empty());
    // Busy from now on: a further exit answers at once.
    EXPECT_TRUE(Manager()->Exit(false));
}

TEST_F(DocviewFixture, SecondExitDuringTheFirstAnswersAtOnce)
{
    a2dSmrtPtr<NestedExitManager> manager(new NestedExitManager);
    EXPECT_TRUE(manager->Exit(true));
    EXPECT_EQ(manager->m_prepared, 1);
    EXPECT_TRUE(manager->m_nestedAnswer);
}

// ----------------------------------------------------------------------------
// printing
// ----------------------------------------------------------------------------

TEST_F(ManagerFixture, PrintAndPreviewNeedACurrentView)
{
    EXPECT_FALSE(Manager()->Print(3));
    EXPECT_FALSE(Manager()->Preview(4));
    EXPECT_TRUE(m_runner.m_printRequests.empty());
}

TEST_F(ManagerFixture, PrintUsesTheViewsPrintoutAndKeepsThePrintersSettings)
{
    OpenFile(TextFile("a.txt"));
    a2dView* view = Manager()->GetCurrentView();
    ASSERT_NE(view, nullptr);

    // The view template's settings come first.
    m_drawing->SetPageSetupData(new wxPageSetupDialogData);
    m_runner.m_printAnswers = { true };
    EXPECT_TRUE(Manager()->Print(3));
    ASSERT_EQ(m_runner.m_printRequests.size(), 1u);
    EXPECT_EQ(m_runner.m_printRequests[0].printoutClass, "a2dDocumentPrintout");
    EXPECT_EQ(m_runner.m_printRequests[0].printoutView, view);
    EXPECT_EQ(m_runner.m_printRequests[0].title, "Printout");
    EXPECT_TRUE(m_runner.m_printRequests[0].prompt);
    EXPECT_EQ(m_drawing->GetPageSetupData()->GetPrintData().GetNoCopies(), 3);
    EXPECT_NE(m_text->GetPageSetupData()->GetPrintData().GetNoCopies(), 3);

    // A cancelled print keeps the settings; without view settings the document
    // template's are used.
    m_drawing->SetPageSetupData(nullptr);
    m_runner.m_printCopies = 5;
    m_runner.m_printAnswers = { false, true };
    EXPECT_TRUE(Manager()->Print(5));
    EXPECT_NE(m_text->GetPageSetupData()->GetPrintData().GetNoCopies(), 5);
    EXPECT_TRUE(Manager()->Print(5));
    EXPECT_EQ(m_text->GetPageSetupData()->GetPrintData().GetNoCopies(), 5);
}

TEST_F(ManagerFixture, PreviewWithoutPrinterSaysSo)
{
    OpenFile(TextFile("a.txt"));
    m_runner.m_previewAnswers = { true, false };
    EXPECT_TRUE(Manager()->Preview(4));
    ASSERT_EQ(m_runner.m_previewRequests.size(), 2u);
    EXPECT_EQ(m_runner.m_previewRequests[0].title, "Print Preview");
    EXPECT_EQ(m_runner.m_previewRequests[0].printoutClass, "a2dDocumentPrintout");
    EXPECT_EQ(m_runner.m_previewRequests[1].printoutClass, "a2dDocumentPrintout");

    m_runner.m_messageAnswers = { wxOK };
    EXPECT_FALSE(Manager()->Preview(6));
    ASSERT_EQ(m_runner.m_messages.size(), 1u);
    EXPECT_EQ(m_runner.m_messages[0], "Sorry, print preview needs a printer to be installed.");
    EXPECT_EQ(m_runner.m_captions[0], "Message");
    EXPECT_EQ(m_runner.m_styles[0], wxOK | wxCENTRE);
}

TEST_F(ManagerFixture, PageSettingsFollowThePrintKind)
{
    // Templates start with a copy of the manager's settings; the view's has none here.
    m_drawing->SetPageSetupData(nullptr);
    wxPageSetupDialogData* own = Manager()->GetPageSetupData();
    for (int kind : { 3, 4, 5, 6, 9 })
        EXPECT_EQ(Manager()->GetPageSetupData(kind), own) << kind;

    OpenFile(TextFile("a.txt"));
    wxPageSetupDialogData* documentSettings = m_text->GetPageSetupData();
    ASSERT_NE(documentSettings, nullptr);
    EXPECT_EQ(Manager()->GetPageSetupData(3), own);
    EXPECT_EQ(Manager()->GetPageSetupData(5), documentSettings);
    EXPECT_EQ(Manager()->GetPageSetupData(6), documentSettings);
    EXPECT_EQ(Manager()->GetPageSetupData(9), documentSettings);
    EXPECT_EQ(Manager()->GetPageSetupData(4), own);

    auto* viewSettings = new wxPageSetupDialogData;
    m_drawing->SetPageSetupData(viewSettings);
    EXPECT_EQ(Manager()->GetPageSetupData(3), viewSettings);
    EXPECT_EQ(Manager()->GetPageSetupData(9), viewSettings);
    EXPECT_EQ(Manager()->GetPageSetupData(5), documentSettings);

    // Page setup changes the settings of its kind.
    m_drawing->SetPageSetupData(nullptr);
    EXPECT_TRUE(Manager()->PrintSetup(9));
    ASSERT_EQ(m_runner.m_pageSetups.size(), 1u);
    EXPECT_EQ(m_runner.m_pageSetups[0], documentSettings);
    EXPECT_EQ(documentSettings->GetMarginTopLeft(), wxPoint(7, 9));

    // The default settings come from a dialog on the manager's, which keep asking
    // for the defaults.
    m_runner.m_pageSetupMargin = wxPoint(1, 2);
    const wxPageSetupDialogData defaults = Manager()->GetDefaultPrintSettings();
    EXPECT_EQ(defaults.GetMarginTopLeft(), wxPoint(1, 2));
    EXPECT_TRUE(m_runner.m_pageSetupDefaultInfo.back());
    EXPECT_TRUE(own->GetDefaultInfo());
    EXPECT_NE(own->GetMarginTopLeft(), wxPoint(1, 2));
}

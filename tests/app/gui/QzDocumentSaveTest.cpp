// Opening and saving drawing documents: the save decisions, Save As with the file
// selector, the temporary file and its permission bits, failures on the way and the
// open errors.
#include "testsupport/a2dTestSupport.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "Components/QZArrayString.h"
#include "QzDocument.h"
#include "QzTempFileStream.h"
#include "a2dIOHandlerPelvo.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasObjectList.h"
#include "docview/a2dDocumentEvent.h"
#include "docview/a2dDocumentTemplate.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

namespace
{

// Answers the file selector from a script and records what was asked.
class ScriptedRunner : public a2dUiRunner
{
public:
    ScriptedRunner() { m_previous = a2dGeneralGlobal::SetUiRunner(this); }
    ~ScriptedRunner() override { a2dGeneralGlobal::SetUiRunner(m_previous); }

    int MessageBox(const wxString& message, const wxString&, long, wxWindow*) override
    {
        m_messages.push_back(message);
        return m_answer;
    }
    wxString FileSelector(const wxString& message, const wxString& defaultDir, const wxString& defaultFile,
                          const wxString& defaultExtension, const wxString& wildcard, int flags, wxWindow*) override
    {
        m_selectors.push_back(message + "|" + defaultDir + "|" + defaultFile + "|" + defaultExtension + "|" +
                              wildcard + "|" + wxString::Format("%d", flags));
        return m_path;
    }

    wxString m_path;
    int m_answer = wxNO;
    std::vector<wxString> m_messages;
    std::vector<wxString> m_selectors;

private:
    a2dUiRunner* m_previous = nullptr;
};

// Writes half of the document, then lets the stream fail, and says it succeeded.
class FailingWriter : public a2dIOHandlerPelvoOut
{
public:
    bool Save(wxOutputStream& stream, a2dObject*) override
    {
        stream.Write("<?xml version=\"1.0\"?>\n<pelvo", 28);
        stream.Reset(wxSTREAM_WRITE_ERROR);
        return true;
    }
};

a2dSmrtPtr<a2dDocumentTemplate> PelvoTemplate(const wxString& dir, a2dIOHandlerStrOut* writer = nullptr)
{
    return new a2dDocumentTemplate(wxS("Pelvo2 Zeichnung"), wxS("*.pvz"), dir, wxS("pvz"), wxS("QzDocument"),
                                   wxCLASSINFO(QzDocument), nullptr, a2dTemplateFlagSet::DEFAULT,
                                   new a2dIOHandlerPelvoIn, writer ? writer : new a2dIOHandlerPelvoOut);
}

a2dSmrtPtr<QzDocument> NewDocument(a2dDocumentTemplate* docTemplate)
{
    a2dSmrtPtr<QzDocument> document = new QzDocument;
    document->SetDocumentTemplate(docTemplate);
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon(wxS("outsideKVX"), 10, 30);
    document->GetDrawing()->GetRootObject()->Append(cameleon.Get());
    document->SetMainObject(cameleon.Get());
    return document;
}

bool Open(QzDocument* document, const wxString& path, a2dError* error = nullptr)
{
    a2dDocumentEvent event(wxEVT_OPEN_DOCUMENT, wxFileName(path), 0, 0);
    event.SetEventObject(document);
    document->ProcessEvent(event);
    if (error)
        *error = event.GetError();
    return event.GetResult();
}

int Mode(const wxString& path)
{
    struct stat info;
    return ::stat(path.fn_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

wxString Reported()
{
    wxString all;
    for (const a2dError& error : a2dGeneralGlobal::GetErrors())
        all += error.GetErrorMessage() + "|";
    return all;
}

wxString NotSaved(const wxString& path)
{
    return wxString::Format(QZ_TR("Die Datei %s konnte nicht gespeichert werden."), path);
}

} // namespace

TEST(QzDocumentSave, DecisionsAndSaveAs)
{
    a2dTest::TempDir temp;
    ScriptedRunner runner;
    a2dSmrtPtr<a2dDocumentTemplate> docTemplate = PelvoTemplate(temp.Path());
    a2dSmrtPtr<QzDocument> document = NewDocument(docTemplate.Get());

    // A new document goes to Save As; cancelling leaves it unsaved and changed.
    document->Modify(true);
    EXPECT_FALSE(document->SaveDocument());
    ASSERT_EQ(runner.m_selectors.size(), 1u);
    EXPECT_EQ(runner.m_selectors[0],
              QZ_TR("Speichern unter") + "|" + temp.Path() + "||pvz|Pelvo2 Zeichnung (*.pvz) |*.pvz|" +
                  wxString::Format("%d", wxFD_SAVE | wxFD_OVERWRITE_PROMPT));
    EXPECT_TRUE(document->IsModified());
    EXPECT_FALSE(document->GetSavedYet());

    // A name without extension gets the template's; the title is the name.
    runner.m_path = temp.File("plan");
    EXPECT_TRUE(document->SaveDocument());
    const wxString plan = temp.File("plan.pvz");
    EXPECT_TRUE(wxFileExists(plan));
    EXPECT_EQ(document->GetTitle(), "plan");
    EXPECT_EQ(document->GetFilename().GetFullPath(), plan);
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(document->GetSavedYet());
    EXPECT_TRUE(a2dTest::ReadBytes(plan).find("<title>plan</title>") != std::string::npos);

    // Unchanged and saved: nothing written, false, no error, no question.
    const std::string before = a2dTest::ReadBytes(plan);
    a2dGeneralGlobal::GetErrors().clear();
    ASSERT_TRUE(wxRemoveFile(plan));
    EXPECT_FALSE(document->SaveDocument());
    EXPECT_FALSE(wxFileExists(plan));
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reported();
    EXPECT_EQ(runner.m_selectors.size(), 2u);

    // Changed and saved: written to its file without a question.
    document->SetDescription(wxS("geändert"));
    document->Modify(true);
    EXPECT_TRUE(document->SaveDocument());
    EXPECT_EQ(runner.m_selectors.size(), 2u);
    EXPECT_TRUE(a2dTest::ReadBytes(plan).find("<desc>geändert</desc>") != std::string::npos);

    // A chosen name with an extension keeps it.
    runner.m_path = temp.File("anlage.xml");
    EXPECT_TRUE(document->SaveAsDocument());
    EXPECT_TRUE(wxFileExists(temp.File("anlage.xml")));
    EXPECT_EQ(document->GetTitle(), "anlage");
    // No temporary file is left beside the targets.
    wxArrayString files;
    wxDir::GetAllFiles(temp.Path(), &files);
    EXPECT_EQ(files.size(), 2u);
    document->Modify(false);
}

TEST(QzDocumentSave, PermissionBitsAndFailures)
{
    a2dTest::TempDir temp;
    ScriptedRunner runner;
    a2dSmrtPtr<a2dDocumentTemplate> docTemplate = PelvoTemplate(temp.Path());
    a2dSmrtPtr<QzDocument> document = NewDocument(docTemplate.Get());

    // A new file: 0666 less the umask.
    const mode_t mask = ::umask(022);
    const wxString plan = temp.File("plan.pvz");
    EXPECT_TRUE(document->SaveAsDocument(wxFileName(plan), 2));
    EXPECT_EQ(Mode(plan), 0644);
    // An existing file keeps its bits.
    ASSERT_EQ(::chmod(plan.fn_str(), 0600), 0);
    document->Modify(true);
    EXPECT_TRUE(document->SaveDocument());
    EXPECT_EQ(Mode(plan), 0600);
    ::umask(mask);

    // A stream that fails mid-write: reported, false, the target byte for byte.
    const std::string before = a2dTest::ReadBytes(plan);
    a2dSmrtPtr<a2dDocumentTemplate> failing = PelvoTemplate(temp.Path(), new FailingWriter);
    document->SetDocumentTemplate(failing.Get());
    document->Modify(true);
    a2dGeneralGlobal::GetErrors().clear();
    a2dDocumentEvent event(wxEVT_SAVE_DOCUMENT, wxFileName(plan), 0, 0);
    event.SetEventObject(document.Get());
    document->ProcessEvent(event);
    EXPECT_FALSE(event.GetResult());
    EXPECT_EQ(event.GetError().GetErrorCode(), a2dError_IOHandler.GetErrorCode());
    EXPECT_TRUE(Reported().Contains(NotSaved(plan))) << Reported();
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().back().GetErrorCode(), a2dError_SaveFile.GetErrorCode());
    EXPECT_EQ(a2dTest::ReadBytes(plan), before);
    EXPECT_TRUE(document->IsModified());
    wxArrayString files;
    wxDir::GetAllFiles(temp.Path(), &files);
    EXPECT_EQ(files.size(), 1u);

    // A directory that cannot be written: the temporary file cannot be made.
    const wxString locked = temp.File("locked");
    ASSERT_TRUE(wxFileName::Mkdir(locked, 0500));
    document->SetDocumentTemplate(docTemplate.Get());
    a2dGeneralGlobal::GetErrors().clear();
    if (::geteuid() != 0)
    {
        EXPECT_FALSE(document->SaveAsDocument(wxFileName(locked + "/x.pvz"), 2));
        EXPECT_TRUE(Reported().Contains(NotSaved(locked + "/x.pvz"))) << Reported();
        EXPECT_EQ(a2dGeneralGlobal::GetErrors().back().GetErrorCode(), a2dError_FileCouldNotOpen.GetErrorCode());
    }
    // A target that is a directory cannot be replaced.
    ASSERT_TRUE(wxFileName::Mkdir(temp.File("ordner.pvz")));
    a2dGeneralGlobal::GetErrors().clear();
    EXPECT_FALSE(document->SaveAsDocument(wxFileName(temp.File("ordner.pvz")), 2));
    EXPECT_FALSE(a2dGeneralGlobal::GetErrors().empty());
    document->Modify(false);
}

TEST(QzDocumentOpen, ErrorRowsAndSaveAfterAFailedLoad)
{
    a2dTest::TempDir temp;
    ScriptedRunner runner;
    a2dSmrtPtr<a2dDocumentTemplate> docTemplate = PelvoTemplate(temp.Path());

    // A file that does not exist.
    a2dSmrtPtr<QzDocument> missing = NewDocument(docTemplate.Get());
    a2dGeneralGlobal::GetErrors().clear();
    a2dError error;
    const wxString nowhere = temp.File("nowhere.pvz");
    EXPECT_FALSE(Open(missing.Get(), nowhere, &error));
    EXPECT_EQ(error.GetErrorCode(), a2dError_FileCouldNotOpen.GetErrorCode());
    EXPECT_EQ(Reported(), wxString::Format("Sorry, could not open file %s for loading|", nowhere));

    // A file no reader takes: no handler, the document's last error.
    const wxString text = temp.File("text.pvz");
    a2dTest::WriteBytes(text, "plain text, no drawing");
    a2dSmrtPtr<QzDocument> plain = NewDocument(docTemplate.Get());
    EXPECT_FALSE(Open(plain.Get(), text));

    // A file of a newer version: refused with the reader's message.
    a2dSmrtPtr<QzDocument> saved = NewDocument(docTemplate.Get());
    const wxString plan = temp.File("plan.pvz");
    ASSERT_TRUE(saved->SaveAsDocument(wxFileName(plan), 2));
    std::string bytes = a2dTest::ReadBytes(plan);
    const std::string newerBytes = bytes.replace(bytes.find("1.0.20"), 6, "1.0.21");
    const wxString newer = temp.File("newer.pvz");
    a2dTest::WriteBytes(newer, newerBytes);
    a2dSmrtPtr<QzDocument> refused = NewDocument(docTemplate.Get());
    // The template names a document after its file when it makes it.
    refused->SetFilename(wxFileName(newer));
    a2dGeneralGlobal::GetErrors().clear();
    EXPECT_FALSE(Open(refused.Get(), newer, &error));
    EXPECT_TRUE(Reported().Contains("1.0.21")) << Reported();

    // A damaged file: load errors, "bad stream", then the open's own report; the
    // name is kept, and a later Save asks for a name instead of overwriting it.
    const wxString damaged = temp.File("damaged.pvz");
    a2dTest::WriteBytes(damaged, a2dTest::ReadBytes(plan).substr(0, 400));
    a2dSmrtPtr<QzDocument> broken = NewDocument(docTemplate.Get());
    a2dGeneralGlobal::GetErrors().clear();
    EXPECT_FALSE(Open(broken.Get(), damaged, &error));
    EXPECT_EQ(error.GetErrorCode(), a2dError_CouldNotLoad.GetErrorCode());
    EXPECT_TRUE(Reported().Contains("bad stream|" + wxString::Format("Sorry, could not Load file %s|", damaged)))
        << Reported();
    EXPECT_EQ(broken->GetFilename().GetFullPath(), damaged);
    EXPECT_FALSE(broken->GetSavedYet());
    broken->Modify(true);
    runner.m_path.clear();
    EXPECT_FALSE(broken->SaveDocument());
    EXPECT_EQ(runner.m_selectors.size(), 1u);
    EXPECT_EQ(a2dTest::ReadBytes(damaged), a2dTest::ReadBytes(plan).substr(0, 400));
    broken->Modify(false);

    // A good file opens.
    a2dSmrtPtr<QzDocument> opened = NewDocument(docTemplate.Get());
    opened->GetDrawing()->GetRootObject()->ReleaseChildObjects();
    EXPECT_TRUE(Open(opened.Get(), plan));
    EXPECT_TRUE(opened->GetSavedYet());
    EXPECT_FALSE(opened->IsModified());
    EXPECT_NE(dynamic_cast<a2dCameleon*>(opened->GetMainObject()), nullptr);
}

TEST(QzDocumentLoad, StreamAndReaderFailures)
{
    a2dSmrtPtr<QzDocument> document = new QzDocument;
    struct Case
    {
        bool badStream;
        bool reader;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {true, true, {a2dError_ImportObject.GetErrorCode(), a2dError_CouldNotLoad.GetErrorCode()}},
        {false, false, {a2dError_IOHandler.GetErrorCode(), a2dError_CouldNotLoad.GetErrorCode()}},
        {false, true, {a2dError_CouldNotLoad.GetErrorCode(), a2dError_CouldNotLoad.GetErrorCode()}},
    };
    for (const Case& c : cases)
    {
        const std::string bytes = "<?xml version=\"1.0\"?><pelvo classname=\"QzDocument\"><oops/>";
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        if (c.badStream)
            stream.Reset(wxSTREAM_READ_ERROR);
        a2dSmrtPtr<a2dIOHandlerPelvoIn> reader = new a2dIOHandlerPelvoIn;
        a2dGeneralGlobal::GetErrors().clear();
        document->DoLoadDocument(stream, c.reader ? reader.Get() : nullptr);
        std::vector<int> codes;
        for (const a2dError& error : a2dGeneralGlobal::GetErrors())
            if (error.GetErrorCode() != a2dError_XMLparse.GetErrorCode())
                codes.push_back(error.GetErrorCode());
        EXPECT_EQ(codes, c.codes) << Reported();
        EXPECT_EQ(a2dGeneralGlobal::GetErrors().back().GetErrorMessage(), "bad stream");
        EXPECT_EQ(document->GetLastError().GetErrorCode(), a2dError_CouldNotLoad.GetErrorCode());
    }
}

TEST(QzTempFileStream, CommitDiscardAndReplace)
{
    a2dTest::TempDir temp;
    const wxString target = temp.File("ziel.pvz");
    {
        QzTempFileStream file(target);
        ASSERT_TRUE(file.IsOk());
        EXPECT_EQ(wxFileName(file.GetTempPath()).GetPath(), temp.Path());
        file.GetStream().Write("neu", 3);
        EXPECT_TRUE(file.Commit());
    }
    EXPECT_EQ(a2dTest::ReadBytes(target), "neu");
    wxString tempPath;
    {
        QzTempFileStream file(target);
        file.GetStream().Write("verworfen", 9);
        tempPath = file.GetTempPath();
        EXPECT_TRUE(wxFileExists(tempPath));
    }
    // Not committed: removed, the target as it was.
    EXPECT_FALSE(wxFileExists(tempPath));
    EXPECT_EQ(a2dTest::ReadBytes(target), "neu");

    a2dTest::WriteBytes(temp.File("neu"), "ersetzt");
    EXPECT_TRUE(QzReplaceFile(target, temp.File("neu")));
    EXPECT_EQ(a2dTest::ReadBytes(target), "ersetzt");
    a2dTest::ClearLogs();
    EXPECT_FALSE(QzReplaceFile(target, temp.File("fehlt")));
    EXPECT_TRUE(a2dTest::LogContains("Failed to replace file"));
}

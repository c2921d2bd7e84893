#include "a2dDocviewTestObjects.h"

#include "docview/a2dDocumentPrintout.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/print.h>

wxIMPLEMENT_DYNAMIC_CLASS(TestDocument, a2dDocument);
wxIMPLEMENT_DYNAMIC_CLASS(TestView, a2dView);

wxBEGIN_EVENT_TABLE(TestView, a2dView)
    EVT_CLOSE_VIEW(TestView::OnOwnClose)
    EVT_CREATE_VIEW(TestView::OnCreate)
wxEND_EVENT_TABLE()

namespace
{

const char header[] = "TXT\n";
const size_t headerSize = 4;

// Owns the docview globals for the whole program when nobody else made them.
class DocviewEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!a2dTheDocviewGlobal)
        {
            a2dTheDocviewGlobal = new a2dDocviewGlobal;
            m_owned = true;
        }
    }
    void TearDown() override
    {
        if (m_owned)
        {
            delete a2dTheDocviewGlobal;
            a2dTheDocviewGlobal = nullptr;
            m_owned = false;
        }
    }

private:
    bool m_owned = false;
};

::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new DocviewEnvironment);

} // namespace

bool TestTextIn::CanLoad(wxInputStream& stream, const a2dObject*, const wxClassInfo*)
{
    char start[headerSize] = {};
    stream.Read(start, headerSize);
    const bool ok = stream.LastRead() == headerSize && std::string(start, headerSize) == header;
    stream.SeekI(0, wxFromStart);
    return ok;
}

bool TestTextIn::Load(wxInputStream& stream, a2dObject* object)
{
    ++m_loads;
    TestDocument* document = dynamic_cast<TestDocument*>(object);
    if (!document || m_failLoad)
        return false;
    std::string bytes;
    char buffer[256];
    while (true)
    {
        stream.Read(buffer, sizeof(buffer));
        if (stream.LastRead() == 0)
            break;
        bytes.append(buffer, stream.LastRead());
    }
    if (bytes.compare(0, headerSize, header) != 0)
        return false;
    document->m_text = wxString::FromUTF8(bytes.substr(headerSize));
    return true;
}

bool TestTextOut::CanSave(const a2dObject* object)
{
    return !m_refuse && dynamic_cast<const TestDocument*>(object) != nullptr;
}

bool TestTextOut::Save(wxOutputStream& stream, a2dObject* object)
{
    ++m_saves;
    TestDocument* document = dynamic_cast<TestDocument*>(object);
    if (!document)
        return false;
    const std::string bytes = std::string(header) + document->m_text.utf8_string();
    if (m_failAfter >= 0)
    {
        stream.Write(bytes.data(), std::min(bytes.size(), static_cast<size_t>(m_failAfter)));
        return false;
    }
    stream.Write(bytes.data(), bytes.size());
    if (m_afterWriting)
        m_afterWriting();
    return stream.IsOk();
}

void TestView::OnOwnClose(a2dCloseViewEvent& event)
{
    ++m_ownCloseEvents;
    m_lastCloseCanVeto = event.CanVeto();
    if (m_vetoOwnClose)
        event.Veto();
}

void TestView::OnCreate(a2dViewEvent& event)
{
    ++m_createEvents;
    m_createFlags = event.GetFlags();
    m_createObject = event.GetEventObject();
}

int ScriptedRunner::MessageBox(const wxString& message, const wxString& caption, long style,
                               wxWindow*)
{
    m_messages.push_back(message);
    m_captions.push_back(caption);
    m_styles.push_back(style);
    if (m_messageAnswers.empty())
    {
        ADD_FAILURE() << "unexpected message box: " << message.utf8_string();
        return wxCANCEL;
    }
    const int answer = m_messageAnswers.front();
    m_messageAnswers.pop_front();
    return answer;
}

wxString ScriptedRunner::FileSelector(const wxString& message, const wxString& defaultDir,
                                      const wxString& defaultFile,
                                      const wxString& defaultExtension, const wxString& wildcard,
                                      int flags, wxWindow*)
{
    m_fileRequests.push_back(FileRequest{ message, defaultDir, defaultFile, defaultExtension,
                                          wildcard, flags });
    if (m_fileAnswers.empty())
    {
        ADD_FAILURE() << "unexpected file selector: " << message.utf8_string();
        return wxString();
    }
    const wxString answer = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    return answer;
}

int ScriptedRunner::FileDialog(const wxString& message, const wxString& defaultDir,
                               const wxString& defaultFile, const wxString& wildcard, int flags,
                               wxWindow*, const wxPoint&, int& filterIndex, wxArrayString& paths)
{
    m_fileDialogRequests.push_back(
        FileDialogRequest{ message, defaultDir, defaultFile, wildcard, flags, filterIndex });
    if (m_fileDialogAnswers.empty())
    {
        ADD_FAILURE() << "unexpected file dialog: " << message.utf8_string();
        return wxID_CANCEL;
    }
    const FileDialogAnswer answer = m_fileDialogAnswers.front();
    m_fileDialogAnswers.pop_front();
    if (answer.answer == wxID_OK)
    {
        for (const wxString& path : answer.paths)
            paths.Add(path);
        filterIndex = answer.filterIndex;
    }
    return answer.answer;
}

namespace
{

ScriptedRunner::PrintRequest Describe(wxPrintout* printout, wxWindow* parent, bool prompt,
                                      const wxString& title, wxPrintDialogData& data)
{
    ScriptedRunner::PrintRequest request;
    if (printout)
        request.printoutClass = printout->GetClassInfo()->GetClassName();
    if (auto* documentPrintout = dynamic_cast<a2dDocumentPrintout*>(printout))
        request.printoutView = documentPrintout->GetView();
    request.parent = parent;
    request.prompt = prompt;
    request.title = title;
    request.copies = data.GetPrintData().GetNoCopies();
    return request;
}

} // namespace

bool ScriptedRunner::Print(wxPrintout& printout, wxPrintDialogData& data, wxWindow* parent,
                           bool prompt)
{
    m_printRequests.push_back(Describe(&printout, parent, prompt, printout.GetTitle(), data));
    if (m_printAnswers.empty())
    {
        ADD_FAILURE() << "unexpected print";
        return false;
    }
    const bool answer = m_printAnswers.front();
    m_printAnswers.pop_front();
    if (answer)
        data.GetPrintData().SetNoCopies(m_printCopies);
    return answer;
}

bool ScriptedRunner::PrintPreview(wxPrintout* preview, wxPrintout* printing,
                                  wxPrintDialogData& data, const wxString& title, wxWindow* parent)
{
    m_previewRequests.push_back(Describe(preview, parent, false, title, data));
    m_previewRequests.push_back(Describe(printing, parent, false, title, data));
    delete preview;
    delete printing;
    if (m_previewAnswers.empty())
    {
        ADD_FAILURE() << "unexpected print preview";
        return false;
    }
    const bool answer = m_previewAnswers.front();
    m_previewAnswers.pop_front();
    return answer;
}

int ScriptedRunner::PageSetup(wxPageSetupDialogData& data, wxWindow*)
{
    m_pageSetups.push_back(&data);
    m_pageSetupDefaultInfo.push_back(data.GetDefaultInfo());
    data.SetMarginTopLeft(m_pageSetupMargin);
    return wxID_OK;
}

int ScriptedRunner::SingleChoiceIndex(const wxString& message, const wxString&,
                                      const wxArrayString& choices, wxWindow*, int, int, int)
{
    m_choiceMessages.push_back(message);
    m_choices.push_back(choices);
    if (m_choiceAnswers.empty())
    {
        ADD_FAILURE() << "unexpected choice: " << message.utf8_string();
        return -1;
    }
    const int answer = m_choiceAnswers.front();
    m_choiceAnswers.pop_front();
    return answer;
}

void ScriptedRunner::BeginBusyCursor()
{
    ++m_busyDepth;
    ++m_busyCalls;
}

void ScriptedRunner::EndBusyCursor()
{
    --m_busyDepth;
}

DocviewFixture::DocviewFixture()
{
    m_previousRunner = a2dGeneralGlobal::SetUiRunner(&m_runner);
    a2dTheDocviewGlobal->SetDocviewCommandProcessor(new a2dDocumentCommandProcessor);
    a2dTheDocviewGlobal->ClearErrors();
    a2dTest::ClearLogs();
}

DocviewFixture::~DocviewFixture()
{
    EXPECT_EQ(m_runner.m_busyDepth, 0) << "unbalanced busy cursor";
    EXPECT_TRUE(m_runner.m_messageAnswers.empty()) << "unused message box answers";
    EXPECT_TRUE(m_runner.m_fileAnswers.empty()) << "unused file selector answers";
    EXPECT_TRUE(m_runner.m_choiceAnswers.empty()) << "unused choice answers";
    EXPECT_TRUE(m_runner.m_fileDialogAnswers.empty()) << "unused file dialog answers";
    EXPECT_TRUE(m_runner.m_printAnswers.empty()) << "unused print answers";
    EXPECT_TRUE(m_runner.m_previewAnswers.empty()) << "unused preview answers";
    a2dTheDocviewGlobal->SetDocviewCommandProcessor(new a2dDocumentCommandProcessor);
    a2dTheDocviewGlobal->ClearErrors();
    a2dGeneralGlobal::SetUiRunner(m_previousRunner);
}

int DocviewFixture::LastReportedCode() const
{
    return a2dTheDocviewGlobal->GetLastErrorCode();
}

size_t DocviewFixture::ReportCount() const
{
    return a2dGeneralGlobal::GetErrors().size();
}

std::vector<wxString> DirectoryEntries(const wxString& directory)
{
    std::vector<wxString> names;
    wxDir dir(directory);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        names.push_back(name);
    return names;
}

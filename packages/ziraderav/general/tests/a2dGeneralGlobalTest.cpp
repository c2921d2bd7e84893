// The kit globals: error list and its delivery to the log, ignored kinds, variables,
// art and root directories, text recording and the module.
#include "testsupport/a2dTestSupport.h"

#include "a2dEnvGuard.h"
#include "a2dTestObjects.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/defs.h>
#include <wx/module.h>

#include <set>

namespace
{

// Answers message boxes from a script and remembers what it was asked.
class ScriptedUiRunner : public a2dUiRunner
{
public:
    int MessageBox(const wxString& message, const wxString& caption, long style,
                   wxWindow* parent) override
    {
        m_calls.push_back(Call{ message, caption, style, parent });
        return m_answer;
    }

    struct Call
    {
        wxString message;
        wxString caption;
        long style;
        wxWindow* parent;
    };
    std::vector<Call> m_calls;
    int m_answer = wxOK;
};

// Installs a scripted runner for its lifetime.
class ScopedUiRunner
{
public:
    ScopedUiRunner() : m_previous(a2dGeneralGlobal::SetUiRunner(&m_runner)) {}
    ~ScopedUiRunner() { a2dGeneralGlobal::SetUiRunner(m_previous); }
    ScriptedUiRunner& operator*() { return m_runner; }
    ScriptedUiRunner* operator->() { return &m_runner; }

private:
    ScriptedUiRunner m_runner;
    a2dUiRunner* m_previous;
};

// Reaches the protected direct-logging switch, as a richer globals object would.
class QueueingGlobal : public a2dGeneralGlobal
{
public:
    static void SetDirect(bool direct) { SetDirectLogging(direct); }
};

class GeneralGlobalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(a2dTheGeneralGlobal);
        a2dTheGeneralGlobal->ClearErrors();
        a2dTest::ClearLogs();
    }
    void TearDown() override
    {
        QueueingGlobal::SetDirect(true);
        a2dTheGeneralGlobal->ClearErrors();
    }

    a2dGeneralGlobal& G() { return *a2dTheGeneralGlobal; }

    size_t CountLogs(const wxString& text, wxLogLevel level)
    {
        size_t count = 0;
        for (const auto& record : a2dTest::Logs())
            if (record.msg == text && record.level == level)
                ++count;
        return count;
    }
};

} // namespace

TEST(a2dErrorTest, KindsHaveTheirNamesMessagesAndDistinctCodes)
{
    struct Kind
    {
        const a2dError* error;
        const char* name;
        const char* message;
    };
    const Kind kinds[] = {
        { &a2dError_NoError, "a2dError_NoError", "All Oke" },
        { &a2dError_CommandError, "a2dError_CommandError", "" },
        { &a2dError_NotSpecified, "a2dError_NotSpecified", "" },
        { &a2dError_CanceledFileDialog, "a2dError_CanceledFileDialog", "" },
        { &a2dError_FileCouldNotOpen, "a2dError_FileCouldNotOpen", "Sorry, could not open file for saving" },
        { &a2dError_CouldNotCreateDocument, "a2dError_CouldNotCreateDocument", "" },
        { &a2dError_NoDocTemplateRef, "a2dError_NoDocTemplateRef", "" },
        { &a2dError_DocumentsOpened, "a2dError_DocumentsOpened", "No template defined in a2dDocument::OnSaveAsDocument" },
        { &a2dError_SetEnv, "a2dError_SetEnv", "" },
        { &a2dError_GetEnv, "a2dError_GetEnv", "" },
        { &a2dError_GetVar, "a2dError_GetVar", "" },
        { &a2dError_SaveFile, "a2dError_SaveFile", "Sorry, could not save document to file" },
        { &a2dError_LoadFile, "a2dError_LoadFile", "Sorry, could not load file into document" },
        { &a2dError_ExportFile, "a2dError_ExportFile", "Sorry, could not export document to file" },
        { &a2dError_ImportFile, "a2dError_ImportFile", "bad stream" },
        { &a2dError_IOHandler, "a2dError_IOHandler", "suitable template I/O handler for loading not available in document templates" },
        { &a2dError_SaveObject, "a2dError_SaveObject", "I/O handler cannot save document" },
        { &a2dError_LoadObject, "a2dError_LoadObject", "I/O handler cannot load document" },
        { &a2dError_FileHistory, "a2dError_FileHistory", "" },
        { &a2dError_ImportObject, "a2dError_ImportObject", "" },
        { &a2dError_XMLparse, "a2dError_XMLparse", "" },
        { &a2dError_FileVersion, "a2dError_FileVersion", "Version of file does not fit document" },
        { &a2dError_LoadLayers, "a2dError_LoadLayers", "Could not load layers" },
        { &a2dError_property, "a2dError_property", "problems on property" },
        { &a2dError_NoView, "a2dError_NoView", "Not a a2dCanvasView View" },
        { &a2dError_NoDocument, "a2dError_NoDocument", "No document set for a2dCanvasView in a2dCentralCanvasCommandProcessor::SetShowObject()" },
        { &a2dError_NoController, "a2dError_NoController", "No controller set for current view" },
        { &a2dError_NoTool, "a2dError_NoTool", "No tool available" },
        { &a2dError_LinkRef, "a2dError_LinkRef", "" },
        { &a2dError_NoWrapper, "a2dError_NoWrapper", "" },
        { &a2dError_LinkPin, "a2dError_LinkPin", "" },
        { &a2dError_NoPinClass, "a2dError_NoPinClass", "" },
        { &a2dError_CouldNotEvaluatePath, "a2dError_CouldNotEvaluatePath", "" },
        { &a2dError_Canceled, "a2dError_Canceled", "" },
        { &a2dError_CouldNotLoad, "a2dError_CouldNotLoad", "I/O handler error during loading this format." },
        { &a2dError_NoSelection, "a2dError_NoSelection", "" },
        { &a2dError_ToManyOpen, "a2dError_ToManyOpen", "" },
        { &a2dError_canvasObjectRelease, "a2dError_canvasObjectRelease", "could not release a2dCanvasObject in a2dCommand_ReleaseObject::Do" },
    };
    ASSERT_EQ(sizeof(kinds) / sizeof(kinds[0]), 38u);
    std::set<int> codes;
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        EXPECT_EQ(kind.error->GetIdName(), kind.name);
        EXPECT_EQ(kind.error->GetRawMessage(), kind.message);
        EXPECT_FALSE(kind.error->IsWarning());
        EXPECT_EQ(kind.error->GetErrorCode(), a2dError::CodeOf(kind.name));
        codes.insert(kind.error->GetErrorCode());
    }
    EXPECT_EQ(codes.size(), 38u);
    // An empty name gives the code of the "no error" kind.
    EXPECT_EQ(a2dError().GetErrorCode(), a2dError_NoError.GetErrorCode());
}

TEST(a2dErrorTest, CopyKeepsCodeMessageAndFlagWhileAssignmentCopiesAll)
{
    a2dError original("a2dError_SaveFile", "text", true);
    original.m_extra = "extra";

    const a2dError copy(original);
    EXPECT_EQ(copy.GetErrorCode(), a2dError_SaveFile.GetErrorCode());
    EXPECT_EQ(copy.GetRawMessage(), "text");
    EXPECT_TRUE(copy.IsWarning());
    EXPECT_TRUE(copy.GetIdName().empty());
    EXPECT_TRUE(copy.m_extra.empty());

    a2dError assigned;
    assigned = original;
    EXPECT_EQ(assigned.GetIdName(), "a2dError_SaveFile");
    EXPECT_EQ(assigned.m_extra, "extra");
    EXPECT_EQ(assigned.GetErrorCode(), original.GetErrorCode());
    EXPECT_TRUE(assigned.IsWarning());
}

TEST_F(GeneralGlobalTest, EmptyListAnswersNoError)
{
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty());
    EXPECT_EQ(G().GetLastErrorCode(), a2dError_NoError.GetErrorCode());
    EXPECT_EQ(G().GetLastError().GetErrorCode(), a2dError_NoError.GetErrorCode());
    EXPECT_EQ(G().GetLastError().GetErrorMessage(), "All Oke");
    EXPECT_EQ(G().GetErrorsAsString(), "");
}

TEST_F(GeneralGlobalTest, ReportErrorQueuesACopyAndLogsItOnce)
{
    G().ReportError(a2dError_LoadFile);
    ASSERT_EQ(a2dGeneralGlobal::GetErrors().size(), 1u);
    EXPECT_EQ(G().GetLastErrorCode(), a2dError_LoadFile.GetErrorCode());
    EXPECT_EQ(G().GetLastError().GetErrorMessage(), "Sorry, could not load file into document");
    EXPECT_FALSE(G().GetLastError().IsWarning());
    EXPECT_EQ(CountLogs("Sorry, could not load file into document", wxLOG_Error), 1u);

    // Sending afterwards does not log it a second time, and empties the list.
    G().SendToLogTarget();
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty());
    EXPECT_EQ(CountLogs("Sorry, could not load file into document", wxLOG_Error), 1u);
}

TEST_F(GeneralGlobalTest, TextReplacesTheMessageAndListReadsAsText)
{
    G().ReportError(a2dError_SaveFile, "disk full");
    EXPECT_EQ(G().GetErrorsAsString(), "disk full.\n");
    EXPECT_EQ(G().GetLastErrorCode(), a2dError_SaveFile.GetErrorCode());

    G().ReportError(a2dError_LoadFile);
    EXPECT_EQ(G().GetErrorsAsString(), "disk full.\nSorry, could not load file into document.\n");
    // The kind itself keeps its default message.
    EXPECT_EQ(a2dError_SaveFile.GetRawMessage(), "Sorry, could not save document to file");
}

TEST_F(GeneralGlobalTest, WarningUsesTextOrDefaultMessageAndLogsAsWarning)
{
    G().ReportWarning(a2dError_FileVersion);
    G().ReportWarning(a2dError_NotSpecified, "check this");
    const a2dErrorVector& errors = a2dGeneralGlobal::GetErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].IsWarning());
    EXPECT_EQ(errors[0].GetErrorCode(), a2dError_FileVersion.GetErrorCode());
    EXPECT_EQ(errors[0].GetErrorMessage(), "Version of file does not fit document");
    EXPECT_EQ(errors[1].GetErrorMessage(), "check this");
    EXPECT_EQ(CountLogs("Version of file does not fit document", wxLOG_Warning), 1u);
    EXPECT_EQ(CountLogs("check this", wxLOG_Warning), 1u);

    // A queued record has no name; warning with it keeps its kind.
    const a2dError last = G().GetLastError();
    G().ReportWarning(last, "again");
    EXPECT_EQ(G().GetLastErrorCode(), a2dError_NotSpecified.GetErrorCode());
}

TEST_F(GeneralGlobalTest, IgnoredKindIsDroppedWithoutTrace)
{
    // A kind of the test's own, so that no other test loses its reports.
    const a2dError ignored("a2dError_TestIgnoredKind", "should never show");
    G().ReportError(a2dError_LoadFile);
    G().IgnoreError(ignored.GetErrorCode());
    G().IgnoreError(ignored.GetErrorCode());

    G().ReportError(ignored);
    G().ReportWarning(ignored, "nor this");
    G().ReportErrorFormatted(ignored, "nor %s", "that");
    ASSERT_EQ(a2dGeneralGlobal::GetErrors().size(), 1u);
    EXPECT_EQ(G().GetLastErrorCode(), a2dError_LoadFile.GetErrorCode());
    EXPECT_FALSE(a2dTest::LogContains("should never show"));
    EXPECT_FALSE(a2dTest::LogContains("nor "));

    // Another kind with the same name is the same kind.
    G().ReportError(a2dError("a2dError_TestIgnoredKind", "also dropped"));
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().size(), 1u);
}

TEST_F(GeneralGlobalTest, FormattedReportsTreatArgumentsAsPlainText)
{
    const wxString outside = "100%s %d %n";
    G().ReportErrorFormatted(a2dError_XMLparse, "bad value %s in line %d", outside, 7);
    EXPECT_EQ(G().GetLastError().GetErrorMessage(), "bad value 100%s %d %n in line 7");
    EXPECT_EQ(G().GetLastErrorCode(), a2dError_XMLparse.GetErrorCode());
    EXPECT_EQ(CountLogs("bad value 100%s %d %n in line 7", wxLOG_Error), 1u);

    G().ReportWarningFormatted(a2dError_NotSpecified, "%s", outside);
    EXPECT_EQ(G().GetLastError().GetErrorMessage(), outside);
    EXPECT_TRUE(G().GetLastError().IsWarning());

    G().ReportErrorF(a2dError_CouldNotEvaluatePath, "Could not expand %s", "%x");
    EXPECT_EQ(G().GetLastError().GetErrorMessage(), "Could not expand %x");
}

TEST_F(GeneralGlobalTest, WithoutDirectLoggingReportsReachTheLogWhenSent)
{
    QueueingGlobal::SetDirect(false);
    G().ReportError(a2dError_SaveFile, "first");
    G().ReportError(a2dError_LoadFile, "second");
    EXPECT_FALSE(a2dTest::LogContains("first"));

    G().SendToLogTarget();
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty());
    std::vector<wxString> logged;
    for (const auto& record : a2dTest::Logs())
        if (record.level == wxLOG_Error)
            logged.push_back(record.msg);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0], "first");
    EXPECT_EQ(logged[1], "second");
}

TEST_F(GeneralGlobalTest, DisabledLogStillQueues)
{
    {
        wxLogNull quiet;
        G().ReportError(a2dError_SaveFile, "quiet one");
    }
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().size(), 1u);
    EXPECT_FALSE(a2dTest::LogContains("quiet one"));
}

TEST_F(GeneralGlobalTest, DestroyingAnyGlobalsObjectEmptiesTheSharedList)
{
    G().ReportError(a2dError_SaveFile, "queued");
    {
        a2dSmrtPtr<a2dGeneralGlobal> other(new a2dGeneralGlobal);
        EXPECT_EQ(&other->GetErrors(), &G().GetErrors());
        EXPECT_EQ(other->GetLastErrorCode(), a2dError_SaveFile.GetErrorCode());
    }
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty());
}

TEST_F(GeneralGlobalTest, CloneIsNotImplemented)
{
    a2dObject* clone = G().Clone(a2dObject::clone_deep);
    EXPECT_EQ(clone, nullptr);
    EXPECT_TRUE(a2dTest::LogContains("Not implemented"));
}

// ----------------------------------------------------------------------------
// variables
// ----------------------------------------------------------------------------

namespace
{
class CountedStringProperty : public a2dStringProperty
{
public:
    CountedStringProperty(const wxString& value)
        : a2dStringProperty(a2dPropertyIdString::GetDummy(), value)
    {
    }
    ~CountedStringProperty() override { ++Destroyed(); }
    static int& Destroyed()
    {
        static int count = 0;
        return count;
    }
};
} // namespace

TEST_F(GeneralGlobalTest, SettingAVariableTwiceReplacesAndDeletesTheFirst)
{
    const int before = CountedStringProperty::Destroyed();
    EXPECT_FALSE(G().SetVariable("gg_twice", new CountedStringProperty("one")));
    EXPECT_TRUE(G().SetVariableString("gg_twice", "two"));
    EXPECT_EQ(CountedStringProperty::Destroyed(), before + 1);

    const wxString* text = G().GetVariableString("gg_twice");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "two");
    EXPECT_EQ(G().GetVariable("gg_twice")->GetId(), a2dPropertyIdString::GetDummy());
    EXPECT_EQ(G().GetVariable("gg_twice")->GetId()->GetName(), "__dummy__");
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty());
}

TEST_F(GeneralGlobalTest, UnknownOrNonTextVariableReportsGetVar)
{
    G().SetVariableDouble("gg_number", 2.5);
    EXPECT_EQ(G().GetVariableString("gg_no_such_variable"), nullptr);
    EXPECT_EQ(G().GetVariableString("gg_number"), nullptr);
    ASSERT_EQ(a2dGeneralGlobal::GetErrors().size(), 2u);
    EXPECT_EQ(G().GetLastErrorCode(), a2dError_GetVar.GetErrorCode());
    EXPECT_EQ(G().GetLastError().GetErrorMessage(), "wrong variable name, variable does not exist");

    // The map's own look-ups stay silent.
    G().ClearErrors();
    EXPECT_EQ(G().GetVariable("gg_no_such_variable"), nullptr);
    EXPECT_EQ(G().GetVariableClone("gg_no_such_variable"), nullptr);
    EXPECT_EQ(G().GetVariableRefObject("gg_no_such_variable"), nullptr);
    EXPECT_EQ(a2dGeneralGlobal::GetVariablesHash().GetVariableString("gg_no_such_variable"), nullptr);
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty());
}

// ----------------------------------------------------------------------------
// directories
// ----------------------------------------------------------------------------

namespace
{
class DirectoryTest : public GeneralGlobalTest
{
protected:
    void SetUp() override
    {
        GeneralGlobalTest::SetUp();
        // An empty text counts as no variable.
        G().SetVariableString("ZOVOV2E_ART", "");
        m_env.Unset("ZOVOV2E_ART");
        m_env.Unset("ZOVOV2E");
    }
    void TearDown() override
    {
        G().SetVariableString("ZOVOV2E_ART", "");
        GeneralGlobalTest::TearDown();
    }

    a2dEnvGuard m_env;
    ScopedUiRunner m_ui;
};
} // namespace

TEST_F(DirectoryTest, ArtDirectoryComesFromVariableEnvironmentOrRoot)
{
    struct Case
    {
        const char* variable; // kit variable "ZOVOV2E_ART"; null: left empty
        const char* art;      // environment "ZOVOV2E_ART"; null: unset
        const char* root;     // environment "ZOVOV2E"; null: unset
        bool withSeparator;
        const char* expected;
    };
    const Case cases[] = {
        { nullptr, nullptr, "/opt/kit", true, "/opt/kit/art/" },
        { nullptr, nullptr, "/opt/kit", false, "/opt/kit/art" },
        { nullptr, "", "/opt/kit", true, "/opt/kit/art/" },
        { nullptr, "/usr/share/kitart", "/opt/kit", true, "/usr/share/kitart/" },
        { nullptr, "/usr/share/kitart", nullptr, false, "/usr/share/kitart" },
        { "/home/u/art", "/usr/share/kitart", "/opt/kit", true, "/home/u/art/" },
        { "/home/u/art", nullptr, nullptr, false, "/home/u/art" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        G().SetVariableString("ZOVOV2E_ART", c.variable ? c.variable : "");
        if (c.art)
            m_env.Set("ZOVOV2E_ART", c.art);
        else
            m_env.Unset("ZOVOV2E_ART");
        if (c.root)
            m_env.Set("ZOVOV2E", c.root);
        else
            m_env.Unset("ZOVOV2E");
        EXPECT_EQ(G().GetArtDirFromEnvironment(c.withSeparator, false), c.expected);
    }
    EXPECT_TRUE(m_ui->m_calls.empty());
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty());
}

TEST_F(DirectoryTest, MissingArtDirectoryAsksUnlessSilent)
{
    EXPECT_EQ(G().GetArtDirFromEnvironment(true, true), "");
    EXPECT_TRUE(m_ui->m_calls.empty());

    EXPECT_EQ(G().GetArtDirFromEnvironment(true, false), "");
    ASSERT_EQ(m_ui->m_calls.size(), 1u);
    const ScriptedUiRunner::Call& call = m_ui->m_calls[0];
    EXPECT_EQ(call.caption, "environment error");
    EXPECT_EQ(call.message, "ZOVOV2E_ART or ZOVOV2E variable not set\nPlease set the ZOVOV2E "
                            "environment string to the correct dir.\n\nExample : ZOVOV2E=c:\\zoVov2E\n\n");
    EXPECT_EQ(call.style, wxOK);
    EXPECT_EQ(call.parent, nullptr);

    // An empty root is no root.
    m_env.Set("ZOVOV2E", "");
    EXPECT_EQ(G().GetArtDirFromEnvironment(false, true), "");
}

TEST_F(DirectoryTest, RootDirectoryIsTheEnvironmentDirectory)
{
    m_env.Set("ZOVOV2E", "/opt/kit");
    EXPECT_EQ(G().GetRootDirFromEnvironment(true), "/opt/kit/");
    EXPECT_EQ(G().GetRootDirFromEnvironment(false), "/opt/kit");
    m_env.Set("ZOVOV2E", "/opt/kit/");
    EXPECT_EQ(G().GetRootDirFromEnvironment(true), "/opt/kit/");
    EXPECT_TRUE(m_ui->m_calls.empty());

    m_env.Unset("ZOVOV2E");
    EXPECT_EQ(G().GetRootDirFromEnvironment(true), "");
    ASSERT_EQ(m_ui->m_calls.size(), 1u);
    EXPECT_EQ(m_ui->m_calls[0].caption, "environment error");
    EXPECT_EQ(m_ui->m_calls[0].message, " ZOVOV2E variable not set\nPlease set the ZOVOV2E environment "
                                        "string to the correct dir.\n\nExample : ZOVOV2E=c:\\zoVov2E\n\n");
}

TEST(a2dUiRunnerTest, InstallingAnswersThePreviousRunnerAndNullRestoresTheDefault)
{
    a2dUiRunner* standard = a2dGeneralGlobal::GetUiRunner();
    ASSERT_NE(standard, nullptr);
    ScriptedUiRunner first;
    ScriptedUiRunner second;
    EXPECT_EQ(a2dGeneralGlobal::SetUiRunner(&first), nullptr);
    EXPECT_EQ(a2dGeneralGlobal::GetUiRunner(), &first);
    EXPECT_EQ(a2dGeneralGlobal::SetUiRunner(&second), &first);
    EXPECT_EQ(a2dGeneralGlobal::SetUiRunner(nullptr), &second);
    EXPECT_EQ(a2dGeneralGlobal::GetUiRunner(), standard);
}

TEST(a2dGeneralGlobalConfigTest, ConfigurationPathStartsEmptyAndIsShared)
{
    a2dPathList& path = a2dGeneralGlobal::GetConfigPath();
    EXPECT_EQ(&path, &a2dGeneralGlobal::GetConfigPath());
    const size_t before = path.size();
    path.Add("/etc/kit-config-test");
    EXPECT_EQ(path.size(), before + 1);
    path.RemoveAt(path.size() - 1);
}

// ----------------------------------------------------------------------------
// text recording
// ----------------------------------------------------------------------------

TEST_F(GeneralGlobalTest, RecordTextSendsAnEventFromTheSender)
{
    std::vector<wxObject*> senders;
    std::vector<a2dCommand*> commands;
    auto handler = [&](a2dCommandProcessorEvent& event) {
        senders.push_back(event.GetEventObject());
        commands.push_back(event.GetCommand());
    };
    G().Bind(a2dEVT_RECORD_TEXT, handler);

    TestObject sender;
    G().RecordText(&sender, "moved %d objects by %s", 3, "100%s");
    G().RecordText("plain text");

    G().Unbind(a2dEVT_RECORD_TEXT, handler);
    G().RecordText("after unbinding");

    ASSERT_EQ(senders.size(), 2u);
    EXPECT_EQ(senders[0], &sender);
    EXPECT_EQ(senders[1], &G());
    EXPECT_EQ(commands[0], nullptr);
    EXPECT_EQ(commands[1], nullptr);
}

// ----------------------------------------------------------------------------
// module
// ----------------------------------------------------------------------------

TEST(a2dGeneralModuleTest, ModuleInstallsAndReleasesAPlainGlobalsObject)
{
    wxClassInfo* info = wxClassInfo::FindClass("a2dGeneralModule");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxModule)));

    // The test main's toolkit start ran the module already.
    ASSERT_TRUE(a2dTheGeneralGlobal);
    EXPECT_EQ(a2dTheGeneralGlobal->GetClassInfo(), wxCLASSINFO(a2dGeneralGlobal));

    a2dSmrtPtr<a2dGeneralGlobal> kept = a2dTheGeneralGlobal;
    a2dGeneralModule module;
    EXPECT_TRUE(module.OnInit());
    ASSERT_TRUE(a2dTheGeneralGlobal);
    EXPECT_NE(a2dTheGeneralGlobal.Get(), kept.Get());
    EXPECT_EQ(a2dTheGeneralGlobal->GetRefCount(), 1);
    EXPECT_FALSE(a2dTheGeneralGlobal->m_traceConnectedEvents);
    EXPECT_TRUE(a2dGeneralGlobal::GetDirectLogging());

    module.OnExit();
    EXPECT_FALSE(a2dTheGeneralGlobal);
    a2dTheGeneralGlobal = kept;
}

// Single-instance hand-over: the file list on the wire, the hand-over loop against a
// scripted running instance and clock, the server's answers, the privacy of the
// socket, and one hand-over between two processes.
#include "testsupport/a2dTestSupport.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "QzIPC.h"

using namespace std::chrono_literals;

namespace
{

wxArrayString Names(std::initializer_list<const char*> names)
{
    wxArrayString list;
    for (const char* name : names)
        list.Add(wxString::FromUTF8(name));
    return list;
}

class RecordingHost : public QzIpcHost
{
public:
    bool IsIpcBusy() const override { return m_busy; }
    void OnIpcExecute(const wxString& text) override
    {
        m_files.Clear();
        QzIpcSplitFiles(text, m_files);
        ++m_executes;
    }
    void QueueIpcOpenFiles() override { ++m_queued; }
    void RaiseIpcFrame() override { ++m_raised; }

    bool m_busy = false;
    wxArrayString m_files;
    int m_executes = 0;
    int m_queued = 0;
    int m_raised = 0;
};

// A server-side connection whose peer has the given user id.
class PeerConnection : public QzIpcConnection
{
public:
    // Not connected, so that the toolkit sends no farewell on destruction.
    PeerConnection(QzIpcHost* host, long uid) : QzIpcConnection(host), m_uid(uid)
    {
        SetConnected(false);
    }
    long GetPeerUid() const override { return m_uid; }

private:
    long m_uid;
};

struct Attempt
{
    bool connects = true;
    bool ownUser = true;
    const char* reply = "";
    bool executes = true;
};

class ScriptedLink : public QzIpcLink
{
public:
    explicit ScriptedLink(std::vector<Attempt> script) : m_script(std::move(script)) {}

    bool Connect() override
    {
        ++m_connects;
        m_current = Current();
        return m_current.connects;
    }
    bool PeerIsOwnUser() override { return m_current.ownUser; }
    wxString Request(const wxString& item) override
    {
        m_items.push_back(item);
        return m_current.reply;
    }
    bool Execute(const wxString& text) override
    {
        m_executed.push_back(text);
        return m_current.executes;
    }
    void Disconnect() override { ++m_disconnects; }

    int m_connects = 0;
    int m_disconnects = 0;
    std::vector<wxString> m_items;
    std::vector<wxString> m_executed;

private:
    // The last attempt of the script repeats.
    Attempt Current() const
    {
        const size_t i = static_cast<size_t>(m_connects - 1);
        return i < m_script.size() ? m_script[i] : m_script.back();
    }

    std::vector<Attempt> m_script;
    Attempt m_current;
};

class ScriptedClock : public QzIpcClock
{
public:
    std::chrono::steady_clock::time_point Now() override { return m_now; }
    void Sleep(std::chrono::milliseconds pause) override
    {
        m_pauses.push_back(pause);
        m_now += pause;
    }

    std::chrono::steady_clock::time_point m_now;
    std::vector<std::chrono::milliseconds> m_pauses;
};

} // namespace

TEST(QzIpcFileList, SplitTable)
{
    struct Case
    {
        const char* text;
        std::vector<const char*> names;
    };
    const Case cases[] = {
        {"a|b", {"a", "b"}},
        {"a||b", {"a", "", "b"}},
        {"a|", {"a"}},
        {"", {}},
        {"|a", {"", "a"}},
        {"/x/ä b.pvz", {"/x/ä b.pvz"}},
    };
    for (const Case& c : cases)
    {
        wxArrayString files;
        files.Add("stays");
        QzIpcSplitFiles(wxString::FromUTF8(c.text), files);
        ASSERT_EQ(files.size(), c.names.size() + 1) << c.text;
        for (size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(files[i + 1], wxString::FromUTF8(c.names[i])) << c.text;
    }
}

TEST(QzIpcFileList, JoinMakesNamesAbsoluteAndRefusesBars)
{
    const wxString cwd = wxGetCwd();
    wxString text;
    ASSERT_TRUE(QzIpcJoinFiles(Names({"/abs/a.pvz", "rel/b.pvz", "$HOME.pvz", "~x.pvz", ""}), text));
    EXPECT_EQ(text, "/abs/a.pvz|" + cwd + "/rel/b.pvz|" + cwd + "/$HOME.pvz|" + cwd + "/~x.pvz|");

    ASSERT_TRUE(QzIpcJoinFiles(Names({""}), text));
    EXPECT_EQ(text, "");
    ASSERT_TRUE(QzIpcJoinFiles(Names({}), text));
    EXPECT_EQ(text, "");

    EXPECT_FALSE(QzIpcJoinFiles(Names({"/a.pvz", "/b|c.pvz"}), text));
}

TEST(QzIpcHandOver, OutcomesAgainstScriptedInstance)
{
    struct Case
    {
        const char* what;
        std::vector<Attempt> script;
        QzHandOverOutcome outcome;
        int attempts;
        bool executed;
    };
    const Case cases[] = {
        {"OK at once", {{true, true, "OK"}}, QzHandOverOutcome::Quit, 1, true},
        {"busy", {{true, true, "busy"}}, QzHandOverOutcome::GoOnAlone, 1, false},
        {"nobody listens", {{false}}, QzHandOverOutcome::GoOnAlone, 1, false},
        {"silent, then OK", {{true, true, ""}, {true, true, "X"}, {true, true, "OK"}},
         QzHandOverOutcome::Quit, 3, true},
        {"silent, then gone", {{true, true, ""}, {false}}, QzHandOverOutcome::GoOnAlone, 2, false},
        // Nobody has the files once the time is up: this start keeps them.
        {"silent until the limit", {{true, true, ""}}, QzHandOverOutcome::GoOnAlone, 41, false},
        {"foreign user", {{true, false, "OK"}}, QzHandOverOutcome::GoOnAlone, 1, false},
        {"execute not sent", {{true, true, "OK", false}}, QzHandOverOutcome::GoOnAlone, 1, true},
    };
    for (const Case& c : cases)
    {
        ScriptedLink link(c.script);
        ScriptedClock clock;
        a2dTest::ClearLogs();
        EXPECT_EQ(QzIpcHandOver(Names({"/d/a.pvz", "/d/b.pvz"}), link, clock), c.outcome) << c.what;
        EXPECT_EQ(link.m_connects, c.attempts) << c.what;
        const int failedConnects = c.script.back().connects ? 0 : 1;
        EXPECT_EQ(link.m_disconnects, c.attempts - failedConnects) << c.what;
        EXPECT_EQ(static_cast<int>(clock.m_pauses.size()), c.attempts - 1) << c.what;
        for (auto pause : clock.m_pauses)
            EXPECT_EQ(pause, 500ms) << c.what;
        EXPECT_EQ(link.m_executed.size(), c.executed ? 1u : 0u) << c.what;
        for (const wxString& item : link.m_items)
            EXPECT_EQ(item, "/d/a.pvz|/d/b.pvz") << c.what;
        if (!link.m_executed.empty())
        {
            EXPECT_EQ(link.m_executed[0], "/d/a.pvz|/d/b.pvz") << c.what;
        }
    }
}

TEST(QzIpcHandOver, NameWithBarIsNotHandedOver)
{
    ScriptedLink link({{true, true, "OK"}});
    ScriptedClock clock;
    EXPECT_EQ(QzIpcHandOver(Names({"/d/a|b.pvz"}), link, clock), QzHandOverOutcome::GoOnAlone);
    EXPECT_EQ(link.m_connects, 0);
}

TEST(QzIpcServer, AnswersAndExecutes)
{
    RecordingHost host;
    QzIpcServer server(&host);
    EXPECT_EQ(server.OnAcceptConnection("IPC"), nullptr);
    EXPECT_EQ(server.OnAcceptConnection("ipc_cmd"), nullptr);
    wxConnectionBase* accepted = server.OnAcceptConnection("IPC_CMD");
    EXPECT_NE(dynamic_cast<QzIpcConnection*>(accepted), nullptr);
    if (accepted)
        accepted->SetConnected(false);
    delete accepted;

    const long me = QzIpcConnection::GetExpectedUid();
    PeerConnection own(&host, me);
    size_t size = wxNO_LEN;
    const void* reply = own.OnRequest("IPC_CMD", "/a.pvz", &size, wxIPC_TEXT);
    ASSERT_NE(reply, nullptr);
    EXPECT_STREQ(static_cast<const char*>(reply), "OK");
    EXPECT_EQ(size, wxNO_LEN);
    host.m_busy = true;
    reply = own.OnRequest("IPC_CMD", "/a.pvz", &size, wxIPC_TEXT);
    ASSERT_NE(reply, nullptr);
    EXPECT_STREQ(static_cast<const char*>(reply), "busy");

    EXPECT_TRUE(own.OnExec("IPC_CMD", "/a.pvz||/b.pvz"));
    EXPECT_EQ(host.m_files, Names({"/a.pvz", "", "/b.pvz"}));
    EXPECT_EQ(host.m_queued, 1);
    EXPECT_EQ(host.m_raised, 0);

    // An empty list only brings the running instance to the front.
    EXPECT_TRUE(own.OnExec("IPC_CMD", ""));
    EXPECT_EQ(host.m_executes, 1);
    EXPECT_EQ(host.m_queued, 1);
    EXPECT_EQ(host.m_raised, 1);

    // The UTF-8 execute data as the toolkit hands it on.
    const char data[] = "/x/\xc3\xa4.pvz";
    EXPECT_TRUE(own.OnExecute("IPC_CMD", data, sizeof(data), wxIPC_UTF8TEXT));
    EXPECT_EQ(host.m_files, Names({"/x/ä.pvz"}));
}

TEST(QzIpcServer, ForeignOrUnknownPeerGetsNoAnswer)
{
    RecordingHost host;
    const long me = QzIpcConnection::GetExpectedUid();
    for (long uid : {me + 1, -1L, 0L})
    {
        if (uid == me)
            continue;
        PeerConnection foreign(&host, uid);
        size_t size = wxNO_LEN;
        EXPECT_EQ(foreign.OnRequest("IPC_CMD", "/a.pvz", &size, wxIPC_TEXT), nullptr) << uid;
        EXPECT_FALSE(foreign.OnExec("IPC_CMD", "/a.pvz")) << uid;
        EXPECT_FALSE(foreign.OnExec("IPC_CMD", "")) << uid;
    }
    EXPECT_EQ(host.m_executes, 0);
    EXPECT_EQ(host.m_queued, 0);
    EXPECT_EQ(host.m_raised, 0);
    EXPECT_TRUE(host.m_files.empty());

    // A connection without a socket knows no peer.
    QzIpcConnection unconnected(&host);
    unconnected.SetConnected(false);
    EXPECT_EQ(unconnected.GetPeerUid(), -1);
    EXPECT_FALSE(unconnected.PeerIsOwnUser());
}

TEST(QzIpcServer, SocketIsPrivateToTheUser)
{
    a2dTest::TempDir dir;
    const wxString service = dir.File("Pelvo2_IPC");
    RecordingHost host;
    const mode_t previous = umask(0);
    {
        QzIpcServer server(&host);
        ASSERT_TRUE(server.Start(service));
        struct stat info;
        ASSERT_EQ(::stat(service.fn_str(), &info), 0);
        EXPECT_TRUE(S_ISSOCK(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
    umask(previous);
    // The server's socket goes with it.
    EXPECT_FALSE(wxFileName::Exists(service));
}

TEST(QzIpcServer, ServicePathBeyondSocketLimitFails)
{
    a2dTest::TempDir dir;
    const wxString service = dir.File(wxString(120, 'x'));
    RecordingHost host;
    QzIpcServer server(&host);
    EXPECT_FALSE(server.Start(service));
}

TEST(QzPipeClient, EveryOperationFails)
{
    a2dTest::AssertScope scope;
    QzPipeClient client;
    EXPECT_TRUE(scope.Saw("Not implemented for this platform."));
    EXPECT_FALSE(client.Connect("pipe", 5000));
    client.Disconnect();
    wxMemoryBuffer buffer;
    buffer.AppendByte('x');
    EXPECT_FALSE(client.Write(buffer));
    EXPECT_FALSE(client.Read(buffer));
    EXPECT_EQ(buffer.GetDataLen(), 1u);
    EXPECT_FALSE(client.WriteBytes("x", 1));
}

// ---------------------------------------------------------------- two processes

namespace
{

class ServerProcess
{
public:
    ServerProcess(const wxString& service, const wxString& output, const char* mode)
        : m_service(service)
    {
        const std::string s = service.ToStdString(), o = output.ToStdString();
        wxRemoveFile(ReadyFile());
        m_pid = fork();
        if (m_pid == 0)
        {
            execl(PELVO2_IPC_TEST_SERVER, PELVO2_IPC_TEST_SERVER, s.c_str(), o.c_str(), mode,
                  static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~ServerProcess()
    {
        if (m_pid > 0 && !m_ended)
        {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    bool WaitReady()
    {
        for (int i = 0; i < 200; ++i)
        {
            if (wxFileName::Exists(ReadyFile()))
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    // The server's exit status, or -1 when it did not end within ten seconds.
    int WaitEnd()
    {
        for (int i = 0; i < 200; ++i)
        {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
            {
                m_ended = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
            }
            std::this_thread::sleep_for(50ms);
        }
        return -1;
    }

private:
    // Made by the server once it listens.
    wxString ReadyFile() const { return m_service + ".ready"; }

    wxString m_service;
    pid_t m_pid = -1;
    bool m_ended = false;
};

} // namespace

TEST(QzIpcTwoProcesses, HandOverToRunningInstance)
{
    a2dTest::TempDir dir;
    const wxString service = dir.File("Pelvo2_IPC");
    const wxString output = dir.File("received.txt");

    {
        // Taken: the running instance gets the absolute names and this start quits.
        ServerProcess server(service, output, "ok");
        ASSERT_TRUE(server.WaitReady());
        QzIpcClientLink link(service);
        QzIpcClock clock;
        const wxString cwd = wxGetCwd();
        EXPECT_EQ(QzIpcHandOver(Names({"/d/a.pvz", "b.pvz"}), link, clock), QzHandOverOutcome::Quit);
        EXPECT_EQ(server.WaitEnd(), 0);
        EXPECT_EQ(a2dTest::ReadBytes(output), "open /d/a.pvz\nopen " + cwd.ToStdString() + "/b.pvz\n");
    }
    wxRemoveFile(output);
    {
        // An empty name: the running instance only comes to the front.
        ServerProcess server(service, output, "ok");
        ASSERT_TRUE(server.WaitReady());
        QzIpcClientLink link(service);
        QzIpcClock clock;
        EXPECT_EQ(QzIpcHandOver(Names({""}), link, clock), QzHandOverOutcome::Quit);
        EXPECT_EQ(server.WaitEnd(), 0);
        EXPECT_EQ(a2dTest::ReadBytes(output), "raise\n");
    }
    wxRemoveFile(output);
    {
        ServerProcess server(service, output, "busy");
        ASSERT_TRUE(server.WaitReady());
        QzIpcClientLink link(service);
        QzIpcClock clock;
        EXPECT_EQ(QzIpcHandOver(Names({"/d/a.pvz"}), link, clock), QzHandOverOutcome::GoOnAlone);
    }
    EXPECT_FALSE(wxFileName::FileExists(output));
}

TEST(QzIpcTwoProcesses, ForeignUserOnEitherEnd)
{
    a2dTest::TempDir dir;
    const wxString service = dir.File("Pelvo2_IPC");
    const wxString output = dir.File("received.txt");
    {
        // The running instance takes this start for another user's: no answer, and
        // once the time is up this start goes on alone.
        ServerProcess server(service, output, "foreign");
        ASSERT_TRUE(server.WaitReady());
        QzIpcClientLink link(service);
        QzIpcClock clock;
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_EQ(QzIpcHandOver(Names({"/d/a.pvz"}), link, clock, 1500ms),
                  QzHandOverOutcome::GoOnAlone);
        EXPECT_GE(std::chrono::steady_clock::now() - begin, 1500ms);
    }
    EXPECT_FALSE(wxFileName::FileExists(output));
    {
        // This start takes the running instance for another user's.
        ServerProcess server(service, output, "ok");
        ASSERT_TRUE(server.WaitReady());
        QzIpcConnection::SetExpectedUid(static_cast<long>(geteuid()) + 1);
        QzIpcClientLink link(service);
        QzIpcClock clock;
        EXPECT_EQ(QzIpcHandOver(Names({"/d/a.pvz"}), link, clock), QzHandOverOutcome::GoOnAlone);
        QzIpcConnection::SetExpectedUid(-1);
    }
    EXPECT_FALSE(wxFileName::FileExists(output));
}

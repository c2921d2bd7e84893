// A running instance for the hand-over tests: serves the hand-over socket and writes
// what it receives to a file, then ends.
//   QzIpcTestServer SERVICE OUTPUT [ok|busy|foreign]
// "busy" answers as with a modal dialog open; "foreign" takes every peer for
// another user's process. Ends after the first execute or after 30 seconds.
#include <wx/evtloop.h>
#include <wx/ffile.h>
#include <wx/init.h>
#include <wx/timer.h>

#include <unistd.h>

#include "QzIPC.h"

namespace
{

class StopTimer : public wxTimer
{
public:
    explicit StopTimer(int code) : m_code(code) {}
    void Notify() override
    {
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->ScheduleExit(m_code);
    }

private:
    int m_code;
};

class RecordingHost : public QzIpcHost
{
public:
    RecordingHost(const wxString& output, bool busy) : m_output(output), m_busy(busy) {}

    bool IsIpcBusy() const override { return m_busy; }
    void OnIpcExecute(const wxString& text) override
    {
        m_files.Clear();
        QzIpcSplitFiles(text, m_files);
    }
    void QueueIpcOpenFiles() override
    {
        wxString lines;
        for (const wxString& name : m_files)
            lines += "open " + name + "\n";
        Finish(lines);
    }
    void RaiseIpcFrame() override { Finish("raise\n"); }

private:
    void Finish(const wxString& lines)
    {
        wxFFile file(m_output, "wb");
        file.Write(lines, wxConvUTF8);
        file.Close();
        // Time for the peer's disconnect, which frees the connection.
        m_done.StartOnce(1000);
    }

    wxString m_output;
    bool m_busy;
    wxArrayString m_files;
    StopTimer m_done{0};
};

} // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk() || argc < 3)
        return 2;
    const wxString mode = argc > 3 ? wxString(argv[3]) : wxString("ok");
    if (mode == "foreign")
        QzIpcConnection::SetExpectedUid(static_cast<long>(geteuid()) + 1);
    RecordingHost host(wxString(argv[2], wxConvUTF8), mode == "busy");
    QzIpcServer server(&host);
    if (!server.Start(wxString(argv[1], wxConvUTF8)))
        return 3;
    // The socket file appears before the server listens: the tests wait for this one.
    wxFFile(wxString(argv[1], wxConvUTF8) + ".ready", "wb").Close();
    wxConsoleEventLoop loop;
    wxEventLoopActivator activate(&loop);
    StopTimer stop(1);
    stop.StartOnce(30000);
    return loop.Run();
}

// The bytes of a hand-over execute, as the toolkit hands them to the running
// instance: through QzIpcConnection::OnExecute and OnExec to the host, which splits
// the list into the files to open. The names read must give the text back.
#include "fuzzsupport/a2dFuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "QzIPC.h"

namespace
{

class RecordingOpener : public QzIpcHost
{
public:
    bool IsIpcBusy() const override { return false; }
    void OnIpcExecute(const wxString& text) override
    {
        m_text = text;
        m_files.Clear();
        QzIpcSplitFiles(text, m_files);
    }
    void QueueIpcOpenFiles() override { ++m_queued; }
    void RaiseIpcFrame() override { ++m_raised; }

    wxString m_text;
    wxArrayString m_files;
    int m_queued = 0;
    int m_raised = 0;
};

// A connection from a process of this user, without a socket.
class OwnPeerConnection : public QzIpcConnection
{
public:
    explicit OwnPeerConnection(QzIpcHost* host) : QzIpcConnection(host) { SetConnected(false); }
    long GetPeerUid() const override { return static_cast<long>(geteuid()); }
};

void Finding(const char* what)
{
    std::fprintf(stderr, "hand-over list read wrongly: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    a2dFuzz::Initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    a2dFuzz::BeginInput();
    RecordingOpener opener;
    OwnPeerConnection connection(&opener);
    if (!connection.OnExecute("IPC_CMD", data, size, wxIPC_UTF8TEXT))
        Finding("execute refused");
    if (opener.m_queued + opener.m_raised != 1)
        Finding("neither opened nor raised");
    if (opener.m_raised)
    {
        if (!opener.m_files.empty())
            Finding("names from an empty list");
        return 0;
    }
    wxString joined;
    for (size_t i = 0; i < opener.m_files.size(); ++i)
        joined += (i ? "|" : "") + opener.m_files[i];
    wxString expected = opener.m_text;
    if (expected.EndsWith("|"))
        expected.RemoveLast();
    if (joined != expected)
        Finding("names do not give the list back");
    return 0;
}

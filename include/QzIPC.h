// Single-instance hand-over: a later start of the program hands the files it was
// asked to open to the running instance over a user-private local socket. Also the
// pipe client of the simulation link, which this platform does not offer.
#pragma once

#include <wx/buffer.h>
#include <wx/sckipc.h>

#include <chrono>

// The running instance's side of a hand-over (the application object).
class QzIpcHost
{
public:
    virtual ~QzIpcHost() = default;

    // A modal dialog is open in the main frame: files are not taken now.
    virtual bool IsIpcBusy() const = 0;
    // Replaces the files waiting to be opened by the names in text.
    virtual void OnIpcExecute(const wxString& text) = 0;
    // Queues the open-files event.
    virtual void QueueIpcOpenFiles() = 0;
    // Restores the main frame from the iconised state and raises it.
    virtual void RaiseIpcFrame() = 0;
};

// "Pelvo2_IPC", "localhost", "IPC_CMD", "OK", "busy".
extern const char* const QzIpcServiceName;
extern const char* const QzIpcHostName;
extern const char* const QzIpcTopic;
extern const char* const QzIpcAnswerOk;
extern const char* const QzIpcAnswerBusy;

class QzIpcConnection : public wxTCPConnection
{
public:
    // host serves requests and executes; null on the client side.
    explicit QzIpcConnection(QzIpcHost* host = nullptr) : m_host(host) {}

    bool OnExec(const wxString& topic, const wxString& text) override;
    const void* OnRequest(const wxString& topic, const wxString& item, size_t* size,
                          wxIPCFormat format) override;

    // The user id of the process at the other end of the socket, or -1 when unknown.
    virtual long GetPeerUid() const;
    // The peer runs as this process's user. Checked on every request and execute:
    // the settings directory holding the socket may be shared by users.
    bool PeerIsOwnUser() const;

    // The user id peers must have: the effective user id unless a test sets another
    // (-1 restores it).
    static void SetExpectedUid(long uid);
    static long GetExpectedUid();

private:
    QzIpcHost* m_host;
    // The last reply; its bytes must outlive OnRequest.
    wxCharBuffer m_reply;
};

class QzIpcServer : public wxTCPServer
{
public:
    explicit QzIpcServer(QzIpcHost* host) : m_host(host) {}

    wxConnectionBase* OnAcceptConnection(const wxString& topic) override;

    // Serves on the local socket path, readable and writable by this user only.
    bool Start(const wxString& service);

private:
    QzIpcHost* m_host;
};

class QzIpcClient : public wxTCPClient
{
public:
    wxConnectionBase* OnMakeConnection() override;
};

// --- the file list on the wire: names joined with "|", nothing escaped

// Joins files for the wire. Every name is made absolute against the current
// directory (the other process resolves names against its own); an empty name
// stays empty. False when a name holds "|", which the wire cannot carry.
bool QzIpcJoinFiles(const wxArrayString& files, wxString& text);
// Appends the names of a received list to files: the parts between the "|"; a
// separator at the end adds no name.
void QzIpcSplitFiles(const wxString& text, wxArrayString& files);

// --- the hand-over of a later start

// One connection at a time to the running instance.
class QzIpcLink
{
public:
    virtual ~QzIpcLink() = default;
    // False when the running instance cannot be reached.
    virtual bool Connect() = 0;
    // The running instance is a process of this user.
    virtual bool PeerIsOwnUser() = 0;
    // The reply to a request with item; empty when there is none.
    virtual wxString Request(const wxString& item) = 0;
    virtual bool Execute(const wxString& text) = 0;
    virtual void Disconnect() = 0;
};

// The link over the local socket service.
class QzIpcClientLink : public QzIpcLink
{
public:
    explicit QzIpcClientLink(const wxString& service) : m_service(service) {}
    ~QzIpcClientLink() override { Disconnect(); }

    bool Connect() override;
    bool PeerIsOwnUser() override;
    wxString Request(const wxString& item) override;
    bool Execute(const wxString& text) override;
    void Disconnect() override;

private:
    wxString m_service;
    QzIpcClient m_client;
    QzIpcConnection* m_connection = nullptr;
};

// Time for the hand-over: a steady clock, as no event loop runs during it.
class QzIpcClock
{
public:
    virtual ~QzIpcClock() = default;
    virtual std::chrono::steady_clock::time_point Now();
    virtual void Sleep(std::chrono::milliseconds pause);
};

enum class QzHandOverOutcome
{
    Quit,      // the running instance took the files; this start ends
    GoOnAlone  // this start goes on as a second instance and opens them itself
};

// Asks the running instance to take files, every pause until the time limit runs
// out. Only a delivered list ends the start; a busy, unreachable, foreign or
// silent instance, or a name the wire cannot carry, lets this start go on alone.
QzHandOverOutcome QzIpcHandOver(const wxArrayString& files, QzIpcLink& link, QzIpcClock& clock,
                                std::chrono::milliseconds limit = std::chrono::milliseconds(20000),
                                std::chrono::milliseconds pause = std::chrono::milliseconds(500));

// --- the pipe client of the simulation link; this platform has no pipe: every
// operation fails

class QzPipeClientImpl
{
public:
    QzPipeClientImpl();
};

class QzPipeClient
{
public:
    QzPipeClient();
    ~QzPipeClient();
    QzPipeClient(const QzPipeClient&) = delete;
    QzPipeClient& operator=(const QzPipeClient&) = delete;

    bool Connect(const wxString& pipeName, int timeoutMs);
    void Disconnect();
    bool Write(const wxMemoryBuffer& buffer);
    bool Read(wxMemoryBuffer& buffer);
    bool WriteBytes(const void* data, size_t count);

private:
    QzPipeClientImpl* m_impl;
};

#include "QzIPC.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/socket.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

const char* const QzIpcServiceName = "Pelvo2_IPC";
const char* const QzIpcHostName = "localhost";
const char* const QzIpcTopic = "IPC_CMD";
const char* const QzIpcAnswerOk = "OK";
const char* const QzIpcAnswerBusy = "busy";

namespace
{

long g_expectedUid = -1;

long PeerUidOf(int fd)
{
    struct ucred credentials = {};
    socklen_t length = sizeof(credentials);
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof(credentials))
        return -1;
    return static_cast<long>(credentials.uid);
}

} // namespace

// ---------------------------------------------------------------- connection

void QzIpcConnection::SetExpectedUid(long uid)
{
    g_expectedUid = uid;
}

long QzIpcConnection::GetExpectedUid()
{
    return g_expectedUid >= 0 ? g_expectedUid : static_cast<long>(geteuid());
}

long QzIpcConnection::GetPeerUid() const
{
    if (!m_sock)
        return -1;
    return PeerUidOf(static_cast<int>(m_sock->GetSocket()));
}

bool QzIpcConnection::PeerIsOwnUser() const
{
    const long uid = GetPeerUid();
    return uid >= 0 && uid == GetExpectedUid();
}

const void* QzIpcConnection::OnRequest(const wxString&, const wxString&, size_t*, wxIPCFormat)
{
    // A foreign peer gets no answer at all.
    if (!m_host || !PeerIsOwnUser())
        return nullptr;
    const wxString answer = m_host->IsIpcBusy() ? QzIpcAnswerBusy : QzIpcAnswerOk;
    m_reply = answer.mb_str(wxConvLocal);
    return m_reply.data();
}

bool QzIpcConnection::OnExec(const wxString&, const wxString& text)
{
    if (!m_host || !PeerIsOwnUser())
        return false;
    if (!text.empty())
    {
        m_host->OnIpcExecute(text);
        m_host->QueueIpcOpenFiles();
    }
    else
        m_host->RaiseIpcFrame();
    return true;
}

// ---------------------------------------------------------------- server, client

wxConnectionBase* QzIpcServer::OnAcceptConnection(const wxString& topic)
{
    if (topic != QzIpcTopic)
        return nullptr;
    return new QzIpcConnection(m_host);
}

bool QzIpcServer::Start(const wxString& service)
{
    // The socket must be private to this user whatever the caller's umask.
    const mode_t previous = umask(077);
    const bool created = Create(service);
    umask(previous);
    if (!created)
        return false;
    struct stat info;
    const wxScopedCharBuffer path = service.fn_str();
    if (::stat(path.data(), &info) != 0)
        return false;
    return (info.st_mode & 0777) == 0600 || ::chmod(path.data(), 0600) == 0;
}

wxConnectionBase* QzIpcClient::OnMakeConnection()
{
    return new QzIpcConnection;
}

// ---------------------------------------------------------------- file list

bool QzIpcJoinFiles(const wxArrayString& files, wxString& text)
{
    text.clear();
    for (size_t i = 0; i < files.size(); ++i)
    {
        const wxString& entry = files[i];
        if (entry.find('|') != wxString::npos)
            return false;
        wxString name = entry;
        if (!entry.empty())
        {
            wxFileName file(entry);
            // Only the current directory: "~" and "$" are parts of names here.
            if (!file.IsAbsolute())
                file.Normalize(wxPATH_NORM_ABSOLUTE);
            name = file.GetFullPath();
        }
        if (i > 0)
            text += '|';
        text += name;
    }
    return true;
}

void QzIpcSplitFiles(const wxString& text, wxArrayString& files)
{
    wxString rest = text;
    while (!rest.empty())
    {
        const size_t bar = rest.find('|');
        if (bar == wxString::npos)
        {
            files.Add(rest);
            break;
        }
        files.Add(rest.substr(0, bar));
        rest = rest.substr(bar + 1);
    }
}

// ---------------------------------------------------------------- hand-over

bool QzIpcClientLink::Connect()
{
    Disconnect();
    wxConnectionBase* connection = m_client.MakeConnection(QzIpcHostName, m_service, QzIpcTopic);
    m_connection = dynamic_cast<QzIpcConnection*>(connection);
    if (!m_connection)
        delete connection;
    return m_connection != nullptr;
}

bool QzIpcClientLink::PeerIsOwnUser()
{
    return m_connection && m_connection->PeerIsOwnUser();
}

wxString QzIpcClientLink::Request(const wxString& item)
{
    if (!m_connection)
        return wxString();
    size_t size = 0;
    const void* data = m_connection->Request(item, &size, wxIPC_TEXT);
    if (!data)
        return wxString();
    const char* bytes = static_cast<const char*>(data);
    size_t length = 0;
    while (length < size && bytes[length])
        ++length;
    return wxString(bytes, wxConvLocal, length);
}

bool QzIpcClientLink::Execute(const wxString& text)
{
    if (!m_connection)
        return false;
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return m_connection->Execute(utf8.data(), utf8.length() + 1, wxIPC_UTF8TEXT);
}

void QzIpcClientLink::Disconnect()
{
    if (!m_connection)
        return;
    m_connection->Disconnect();
    delete m_connection;
    m_connection = nullptr;
}

std::chrono::steady_clock::time_point QzIpcClock::Now()
{
    return std::chrono::steady_clock::now();
}

void QzIpcClock::Sleep(std::chrono::milliseconds pause)
{
    std::this_thread::sleep_for(pause);
}

QzHandOverOutcome QzIpcHandOver(const wxArrayString& files, QzIpcLink& link, QzIpcClock& clock,
                                std::chrono::milliseconds limit, std::chrono::milliseconds pause)
{
    wxString text;
    if (!QzIpcJoinFiles(files, text))
        return QzHandOverOutcome::GoOnAlone;

    wxLogNull quiet;
    const auto deadline = clock.Now() + limit;
    for (;;)
    {
        if (!link.Connect())
            return QzHandOverOutcome::GoOnAlone;
        // Until the running instance says "OK" or "busy", nobody has the files.
        QzHandOverOutcome outcome = QzHandOverOutcome::GoOnAlone;
        bool end = false;
        if (!link.PeerIsOwnUser())
            end = true;
        else
        {
            const wxString reply = link.Request(text);
            if (reply == QzIpcAnswerBusy)
                end = true;
            else if (reply == QzIpcAnswerOk)
            {
                end = true;
                if (link.PeerIsOwnUser() && link.Execute(text))
                    outcome = QzHandOverOutcome::Quit;
            }
        }
        if (!end && clock.Now() >= deadline)
            end = true;
        if (!end)
            clock.Sleep(pause);
        link.Disconnect();
        if (end)
            return outcome;
    }
}

// ---------------------------------------------------------------- pipe client

QzPipeClientImpl::QzPipeClientImpl()
{
    wxFAIL_MSG("Not implemented for this platform.");
}

QzPipeClient::QzPipeClient() : m_impl(new QzPipeClientImpl) {}

QzPipeClient::~QzPipeClient()
{
    delete m_impl;
}

bool QzPipeClient::Connect(const wxString&, int)
{
    return false;
}

void QzPipeClient::Disconnect() {}

bool QzPipeClient::Write(const wxMemoryBuffer&)
{
    return false;
}

bool QzPipeClient::Read(wxMemoryBuffer&)
{
    return false;
}

bool QzPipeClient::WriteBytes(const void*, size_t)
{
    return false;
}

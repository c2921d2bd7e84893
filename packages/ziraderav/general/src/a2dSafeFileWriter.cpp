#include "general/a2dSafeFileWriter.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A buffered stream over the temporary file's descriptor. Write errors are kept in
// the stream's state and in the writer, so that Commit sees every one of them.
class a2dSafeFileWriter::Stream : public wxOutputStream
{
public:
    Stream(a2dSafeFileWriter& writer, int fd)
        : m_writer(writer), m_fd(fd)
    {
    }

    // Writes the buffer out; false on the first failure.
    bool FlushBuffer()
    {
        const char* data = m_buffer;
        size_t left = m_used;
        while (left > 0)
        {
            ssize_t written = ::write(m_fd, data, left);
            if (written < 0)
            {
                if (errno == EINTR)
                    continue;
                m_writer.Fail(errno);
                m_lasterror = wxSTREAM_WRITE_ERROR;
                m_used = 0;
                return false;
            }
            data += written;
            left -= static_cast<size_t>(written);
        }
        m_used = 0;
        return m_lasterror == wxSTREAM_NO_ERROR;
    }

    void Sync() override { FlushBuffer(); }

    bool IsSeekable() const override { return false; }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        if (m_lasterror != wxSTREAM_NO_ERROR)
            return 0;
        const char* data = static_cast<const char*>(buffer);
        size_t left = size;
        while (left > 0)
        {
            if (m_used == sizeof(m_buffer) && !FlushBuffer())
                return size - left;
            const size_t chunk = std::min(left, sizeof(m_buffer) - m_used);
            std::memcpy(m_buffer + m_used, data, chunk);
            m_used += chunk;
            data += chunk;
            left -= chunk;
        }
        return size;
    }

    wxFileOffset OnSysTell() const override { return wxInvalidOffset; }

private:
    a2dSafeFileWriter& m_writer;
    int m_fd;
    size_t m_used = 0;
    char m_buffer[64 * 1024];
};

namespace
{

// The file a path names: a symbolic link is followed, so that the link stays and its
// file is replaced.
wxString ResolveTarget(const wxString& path)
{
    struct stat info;
    if (::lstat(path.fn_str(), &info) == 0 && S_ISLNK(info.st_mode))
    {
        if (char* real = ::realpath(path.fn_str(), nullptr))
        {
            wxString resolved(real, *wxConvFileName);
            std::free(real);
            return resolved;
        }
    }
    return path;
}

// Makes sure the directory entry of the rename is on disk too.
void SyncDirectory(const wxString& directory)
{
    int fd = ::open(directory.empty() ? "." : static_cast<const char*>(directory.fn_str()),
                    O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

a2dSafeFileWriter::a2dSafeFileWriter(const wxString& path)
{
    if (path.empty())
    {
        Fail(ENOENT);
        return;
    }
    m_target = ResolveTarget(path);

    struct stat info;
    if (::stat(m_target.fn_str(), &info) == 0)
    {
        if (S_ISDIR(info.st_mode))
        {
            Fail(EISDIR);
            return;
        }
        // A file the user may not write is refused, as a direct open would refuse it.
        if (::access(m_target.fn_str(), W_OK) != 0)
        {
            Fail(errno);
            return;
        }
    }

    const wxFileName target(m_target);
    const wxString directory = target.GetPath();
    const wxString prefix = (directory.empty() ? wxString() : directory + wxFILE_SEP_PATH) + "." +
                            target.GetFullName() + ".";
    // The mode 0666 lets the umask decide the bits of a new file; an existing
    // target's bits are given to the file in Commit.
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const wxString candidate =
            prefix + wxString::Format("%ld%04x.tmp", static_cast<long>(::getpid()),
                                      static_cast<unsigned>(std::rand() & 0xffff));
        int fd = ::open(candidate.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
        {
            m_fd = fd;
            m_temp = candidate;
            m_stream = std::make_unique<Stream>(*this, fd);
            return;
        }
        if (errno != EEXIST)
        {
            Fail(errno);
            return;
        }
    }
    Fail(EEXIST);
}

a2dSafeFileWriter::~a2dSafeFileWriter()
{
    if (!m_committed)
        Discard();
}

void a2dSafeFileWriter::Fail(int error)
{
    if (!m_failed)
        m_errno = error;
    m_failed = true;
}

bool a2dSafeFileWriter::IsOk() const
{
    return m_fd >= 0 && !m_failed && m_stream && m_stream->IsOk();
}

wxOutputStream& a2dSafeFileWriter::GetStream()
{
    if (!m_stream)
    {
        // A stream that refuses every byte, so that callers need not test first.
        m_stream = std::make_unique<Stream>(*this, -1);
        m_stream->Reset(wxSTREAM_WRITE_ERROR);
    }
    return *m_stream;
}

void a2dSafeFileWriter::CloseAndRemoveTemp()
{
    if (m_fd >= 0)
    {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty())
    {
        ::unlink(m_temp.fn_str());
        m_temp.clear();
    }
}

void a2dSafeFileWriter::Discard()
{
    m_stream.reset();
    CloseAndRemoveTemp();
    m_failed = true;
}

bool a2dSafeFileWriter::Commit()
{
    if (m_committed)
        return true;
    if (m_fd < 0 || !m_stream)
    {
        Discard();
        return false;
    }
    bool ok = !m_failed && m_stream->GetLastError() == wxSTREAM_NO_ERROR && m_stream->FlushBuffer();
    if (ok && ::fsync(m_fd) != 0)
    {
        Fail(errno);
        ok = false;
    }
    if (ok)
    {
        // Where the file system keeps no permission bits this fails harmlessly.
        struct stat info;
        if (::stat(m_target.fn_str(), &info) == 0)
            ::fchmod(m_fd, info.st_mode & 07777);
    }
    m_stream.reset();
    if (ok)
    {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
        {
            Fail(errno);
            ok = false;
        }
    }
    if (ok && ::rename(m_temp.fn_str(), m_target.fn_str()) != 0)
    {
        Fail(errno);
        ok = false;
    }
    if (!ok)
    {
        CloseAndRemoveTemp();
        m_failed = true;
        return false;
    }
    m_temp.clear();
    m_committed = true;
    SyncDirectory(wxFileName(m_target).GetPath());
    return true;
}

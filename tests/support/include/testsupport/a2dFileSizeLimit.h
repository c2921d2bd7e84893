// Limits the size of files this process may write, for the lifetime of the object;
// writes beyond it fail with EFBIG instead of raising a signal. Tests use it to make
// a save fail part way.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace a2dTest
{

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        struct rlimit now = m_old;
        now.rlim_cur = limit;
        m_active = ::setrlimit(RLIMIT_FSIZE, &now) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set.
    bool Active() const { return m_active; }

private:
    struct rlimit m_old;
    void (*m_oldHandler)(int);
    bool m_active = false;
};

} // namespace a2dTest

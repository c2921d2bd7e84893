// Gives a test process its own HOME and XDG_CONFIG_HOME, so no test reads or
// writes the developer's files.
#pragma once

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <ftw.h>

namespace a2dTest
{

class TestHome
{
public:
    TestHome()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/pelvo2-home-XXXXXX";
        if (mkdtemp(tmpl.data()))
        {
            m_path = tmpl;
            setenv("HOME", m_path.c_str(), 1);
            setenv("XDG_CONFIG_HOME", (m_path + "/.config").c_str(), 1);
        }
    }
    ~TestHome()
    {
        if (!m_path.empty())
            nftw(m_path.c_str(), &RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    }

private:
    static int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
    {
        return ::remove(path);
    }
    std::string m_path;
};

} // namespace a2dTest

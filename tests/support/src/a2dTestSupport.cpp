#include "testsupport/a2dTestSupport.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <clocale>
#include <cstdlib>
#include <unistd.h>

namespace a2dTest
{

namespace
{

std::vector<RecordedAssert>& AssertStore()
{
    static std::vector<RecordedAssert> store;
    return store;
}

std::vector<RecordedLog>& LogStore()
{
    static std::vector<RecordedLog> store;
    return store;
}

int& ScopeDepth()
{
    static int depth = 0;
    return depth;
}

void RecordAssert(const wxString& file, int line, const wxString& func,
                  const wxString& cond, const wxString& msg)
{
    AssertStore().push_back(RecordedAssert{ file, line, func, cond, msg });
    if (ScopeDepth() == 0 && ::testing::UnitTest::GetInstance()->current_test_info())
    {
        ADD_FAILURE_AT(file.utf8_str().data(), line)
            << "unexpected assertion in " << func.utf8_string() << ": "
            << cond.utf8_string() << " " << msg.utf8_string();
    }
}

class RecordingLog : public wxLog
{
protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        LogStore().push_back(RecordedLog{ level, msg });
    }
};

} // namespace

void InstallRecorders()
{
    wxSetAssertHandler(RecordAssert);
    delete wxLog::SetActiveTarget(new RecordingLog);
    wxLog::SetLogLevel(wxLOG_Max);
    wxLog::SetVerbose(true);
}

const std::vector<RecordedAssert>& Asserts() { return AssertStore(); }
void ClearAsserts() { AssertStore().clear(); }
const std::vector<RecordedLog>& Logs() { return LogStore(); }
void ClearLogs() { LogStore().clear(); }

bool LogContains(const wxString& text, wxLogLevel level)
{
    for (const auto& rec : LogStore())
        if (rec.msg.Contains(text) && (level == (wxLogLevel)-1 || rec.level == level))
            return true;
    return false;
}

AssertScope::AssertScope()
    : m_first(AssertStore().size())
{
    ++ScopeDepth();
}

AssertScope::~AssertScope()
{
    --ScopeDepth();
}

bool AssertScope::Saw(const wxString& text) const
{
    const auto& all = AssertStore();
    for (size_t i = m_first; i < all.size(); ++i)
        if (all[i].msg.Contains(text) || all[i].cond.Contains(text))
            return true;
    return false;
}

size_t AssertScope::Count() const
{
    return AssertStore().size() - m_first;
}

wxString AssertScope::Describe() const
{
    wxString out;
    const auto& all = AssertStore();
    for (size_t i = m_first; i < all.size(); ++i)
        out << "[" << all[i].func << ": " << all[i].cond << " / " << all[i].msg << "] ";
    return out.empty() ? wxString("none") : out;
}

TempDir::TempDir()
{
    wxString base = wxFileName::GetTempDir();
    wxCharBuffer tmpl = (base + "/pelvo2-test-XXXXXX").fn_str();
    char* made = mkdtemp(tmpl.data());
    if (made)
        m_path = wxString(made, wxConvFile);
}

TempDir::~TempDir()
{
    if (!m_path.empty())
        wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
}

wxString TempDir::File(const wxString& name) const
{
    return m_path + "/" + name;
}

std::string ReadBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return std::string();
    std::string bytes;
    char buffer[4096];
    size_t got;
    while ((got = file.Read(buffer, sizeof(buffer))) > 0)
        bytes.append(buffer, got);
    return bytes;
}

void WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    ASSERT_TRUE(file.IsOpened());
    ASSERT_EQ(file.Write(bytes.data(), bytes.size()), bytes.size());
}

CommaLocale::CommaLocale()
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    m_old = old ? old : "C";
    for (const char* name : { "de_DE.UTF-8", "de_DE.utf8", "de_DE" })
    {
        if (std::setlocale(LC_NUMERIC, name))
        {
            m_active = true;
            break;
        }
    }
    if (!m_active)
        ADD_FAILURE() << "the decimal-comma locale de_DE.UTF-8 is not installed (scripts/setup.sh generates it)";
    else if (std::string(std::localeconv()->decimal_point) != ",")
        ADD_FAILURE() << "LC_NUMERIC " << std::setlocale(LC_NUMERIC, nullptr) << " writes no decimal comma";
}

CommaLocale::~CommaLocale()
{
    std::setlocale(LC_NUMERIC, m_old.c_str());
}

} // namespace a2dTest

#include "testsupport/a2dLeakSuppressions.h"

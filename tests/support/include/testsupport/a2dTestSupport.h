// Shared test support: recorded toolkit assertions and log messages, temporary
// directories, and a C-locale guard. Every test program links one of the two mains
// (wxBase only, or a wxApp under a display), which install the recorders.
#pragma once

#include <gtest/gtest.h>
#include <wx/string.h>
#include <wx/log.h>
#include <string>
#include <vector>

namespace a2dTest
{

struct RecordedAssert
{
    wxString file;
    int line = 0;
    wxString func;
    wxString cond;
    wxString msg;
};

struct RecordedLog
{
    wxLogLevel level = wxLOG_Message;
    wxString msg;
};

// Installs the assertion handler and the log target; called by both test mains.
void InstallRecorders();

// Every toolkit assertion seen since the last Clear.
const std::vector<RecordedAssert>& Asserts();
void ClearAsserts();

// Every log message seen since the last Clear.
const std::vector<RecordedLog>& Logs();
void ClearLogs();
bool LogContains(const wxString& text, wxLogLevel level = (wxLogLevel)-1);

// While a scope lives, assertions are expected and only recorded; outside of one an
// assertion fails the running test.
class AssertScope
{
public:
    AssertScope();
    ~AssertScope();
    // True when an assertion whose message or condition contains text was seen.
    bool Saw(const wxString& text) const;
    size_t Count() const;
    wxString Describe() const;

private:
    size_t m_first;
};

// A fresh directory below the system's temporary directory, removed with its
// contents when the object dies.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const wxString& Path() const { return m_path; }
    wxString File(const wxString& name) const;

private:
    wxString m_path;
};

// The whole file as bytes (empty when it cannot be read); WriteBytes fails the
// running test when the file cannot be written.
std::string ReadBytes(const wxString& path);
void WriteBytes(const wxString& path, const std::string& bytes);

// Switches LC_NUMERIC of the C library to the decimal-comma de_DE.UTF-8 locale for its
// lifetime. The test command generates that locale; where it is missing the test
// fails (a test meant for the comma must not pass in the C locale), and Active() is
// false.
class CommaLocale
{
public:
    CommaLocale();
    ~CommaLocale();
    bool Active() const { return m_active; }

private:
    std::string m_old;
    bool m_active = false;
};

} // namespace a2dTest

// Runs statement and expects a toolkit assertion whose message or condition contains text.
#define A2D_EXPECT_ASSERT(statement, text)                                         \
    do                                                                             \
    {                                                                              \
        ::a2dTest::AssertScope a2dAssertScope_;                                    \
        statement;                                                                 \
        EXPECT_TRUE(a2dAssertScope_.Saw(text))                                     \
            << "expected assertion '" << wxString(text).utf8_string()             \
            << "', saw: " << a2dAssertScope_.Describe().utf8_string();             \
    } while (0)

// Runs statement and expects no toolkit assertion at all.
#define A2D_EXPECT_NO_ASSERT(statement)                                            \
    do                                                                             \
    {                                                                              \
        ::a2dTest::AssertScope a2dAssertScope_;                                    \
        statement;                                                                 \
        EXPECT_EQ(a2dAssertScope_.Count(), 0u) << a2dAssertScope_.Describe().utf8_string(); \
    } while (0)

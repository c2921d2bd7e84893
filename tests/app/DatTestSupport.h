// Helpers of the function-data file tests: files in memory, images with a known
// content, and a runner that answers the file dialog and records error reports.
#pragma once

#include "testsupport/a2dFileSizeLimit.h"
#include "testsupport/a2dTestSupport.h"

#include "KVXDatDatei.h"

#include "general/a2dGeneralGlobal.h"
#include "QzUiRunner.h"

#include <wx/mstream.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace DatTest
{

// Byte i of a pattern that differs from line to line and from seed to seed.
inline unsigned char PatternByte(size_t i, uint32_t seed)
{
    uint32_t x = static_cast<uint32_t>(i) * 2654435761u + seed * 40503u;
    x ^= x >> 13;
    return static_cast<unsigned char>(x * 0x5bd1e995u >> 24);
}

// Fills the image from byte `from` with the pattern.
inline void FillPattern(DatEeprom& eeprom, uint32_t seed, int32_t from = 0)
{
    unsigned char* data = eeprom.GetData();
    for (int32_t i = from; i < eeprom.GetGroesse(); ++i)
        data[i] = PatternByte(static_cast<size_t>(i), seed);
}

inline std::vector<unsigned char> ImageOf(const DatEeprom& eeprom)
{
    const unsigned char* data = eeprom.GetData();
    return data ? std::vector<unsigned char>(data, data + eeprom.GetGroesse())
                : std::vector<unsigned char>();
}

// Writes file into a fresh directory and answers its bytes.
inline std::string WrittenBytes(DatDatei& file, wxString* error = nullptr)
{
    a2dTest::TempDir dir;
    const wxString path = dir.File("out.dat");
    wxString text;
    EXPECT_TRUE(file.Write(path, text)) << text.utf8_string();
    if (error)
        *error = text;
    return a2dTest::ReadBytes(path);
}

// Load's reading step over bytes.
inline bool ReadBytes(const std::string& bytes, DatDatei& file, wxString& error)
{
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    return file.Read(stream, error);
}

// Replaces every occurrence of from by to.
inline std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A binary header made of lines, the space line sized so that it takes 256 bytes.
inline std::string BinaryHeader(const std::vector<std::string>& lines)
{
    std::string head;
    for (const std::string& line : lines)
        head += line + "\r\n";
    const size_t rest = 256 - head.size() - 2 - 6;
    return head + std::string(rest, ' ') + "\r\nDATA\r\n";
}

// Answers the file dialog from a queue and records the reports it is given.
class Runner : public QzUiRunner
{
public:
    struct Report
    {
        wxString message, caption, details;
        long style = 0;
    };
    struct FileRequest
    {
        wxString message, dir, file, wildcard;
        int flags = 0;
    };

    Runner() { m_previous = a2dGeneralGlobal::SetUiRunner(this); }
    ~Runner() override { a2dGeneralGlobal::SetUiRunner(m_previous); }

    void MessageWithDetails(const wxString& message, const wxString& caption,
                            const wxString& details, long style, wxWindow*) override
    {
        m_reports.push_back({message, caption, details, style});
    }

    int FileDialog(const wxString& message, const wxString& defaultDir,
                   const wxString& defaultFile, const wxString& wildcard, int flags, wxWindow*,
                   const wxPoint&, int&, wxArrayString& paths) override
    {
        m_fileRequests.push_back({message, defaultDir, defaultFile, wildcard, flags});
        if (m_fileAnswers.empty())
            return wxID_CANCEL;
        paths.Add(m_fileAnswers.front());
        m_fileAnswers.pop_front();
        return wxID_OK;
    }

    std::vector<Report> m_reports;
    std::vector<FileRequest> m_fileRequests;
    // Each path answers one dialog with OK; an empty queue cancels.
    std::deque<wxString> m_fileAnswers;

private:
    a2dUiRunner* m_previous = nullptr;
};

} // namespace DatTest
